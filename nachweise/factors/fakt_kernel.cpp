// The factor kernel for bridge actions: dispatch over check-type codes, the
// compiled members of the ultimate and serviceability limit states, the
// settings-factor member and the tables on the compiled psi groups, the
// members and tables on the bridge values of the annex in force, and the
// dispatcher's fixed tables.
#include "nachweise/factors/fakt_kernel.h"

#include "annex/nad_current.h"
#include "annex/nad_ec0.h"
#include "annex/nad_ec2.h"
#include "nachweise/factors/fakt_situation.h"
#include "nachweise/factors/checks_records/nchw_items.h"

#include <initializer_list>

const Fakt_Check_Settings Fakt_Default_Check_Settings = {0, 0, 0};

namespace {

struct Quad {
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

constexpr Quad U{1, 1, 1, 1};
constexpr Quad V{1, 1, 1, 0};
constexpr Quad C{1, 1, 0, 0};
constexpr Quad Z{0, 0, 0, 0};

// The parameter block at the program's start.
constexpr Fakt_Parameter_Block START_BLOCK = {
    0,
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5, 1.3, 1.5, 1.5, 1.15, 1.0, 1.15, 1.15},
    {{{1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0},
      {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
      {0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
      {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
      {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
      {0.8, 0.8, 0.8, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
     {{1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0},
      {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
      {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
      {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
      {0.8, 0, 1, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
     {{1.35, 1, 1.5, 1, 1, 1.5, 1.45, 0, 1.5, 0, 0, 0},
      {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
      {0.8, 0.8, 0, 1, 1, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
      {0.8, 0.8, 0.8, 0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
      {1, 1, 1, 0, 1, 0.8, 1, 1, 1, 1, 1, 0.6, 0.8}}},
    {0.8, 0.8, 0.8},
    {0, 0, 0},
    {0.8, 0.7, 0.6},
    {1.05, 1.1},
    {0.95, 0.9},
    0.4,
    0.6,
    1.0,
    4,
    10,
};

struct Working_State {
    int count_108 = 0;
    int count_122 = 0;
    double working_sup[2] = {1.05, 1.1};
    double working_inf[2] = {0.95, 0.9};
    double working_one[2] = {1.0, 1.0};
};

// The parameter block in force and the working values the factors are
// computed with.
struct Kernel_State {
    Fakt_Parameter_Block block = START_BLOCK;
    Working_State state;
};
Kernel_State Kernel;

int Index() {
    const int i = Kernel.block.parameter_index;
    return i >= 0 && i <= 2 ? i : 0;
}
const Fakt_Parameter_Set& Set() { return Kernel.block.sets[Index()]; }
const double* Group(int g) {
    const Fakt_Parameter_Set& s = Set();
    switch (g) {
        case 0: return s.psi_group_0;
        case 1: return s.psi_group_1;
        case 2: return s.psi_group_2;
        default: return s.psi_group_3;
    }
}

bool Outside(int category) { return category <= 100 || category >= 128; }
bool Is_Lane(int category) { return (category >= 112 && category <= 118) || (category >= 123 && category <= 125); }

// Group position of a lane or temperature category for the current index;
// -1 where the category gives no factors with that index.
int Lane_Position(int category) {
    const int index = Index();
    switch (category) {
        case 110:
        case 111: return 12;
        case 112: return 11;
        case 113:
        case 115:
        case 116:
        case 117: return index == 0 ? 1 : -1;
        case 114: return index == 0 ? 1 : index == 1 ? 0 : 5;
        case 118: return index == 0 ? 0 : -1;
        case 123:
        case 124:
        case 125: return index == 2 ? category - 123 : -1;
        default: return -1;
    }
}

enum Situation_Kind { PERSISTENT, ACCIDENTAL, SEISMIC };

Quad Compiled_Ultimate(Situation_Kind kind, int category) {
    const Fakt_Parameter_Set& s = Set();
    const double* g = kind == PERSISTENT ? s.gamma_set_a : s.gamma_set_b;
    const auto pair = [&](int k, double gs, double gi) -> Quad {
        if (k < 0) return Z;
        switch (kind) {
            case PERSISTENT: return {1, Group(0)[k], gs, gi};
            case ACCIDENTAL: return {Group(1)[k], Group(2)[k], gs, gi};
            default: return {Group(2)[k], Group(2)[k], gs, gi};
        }
    };
    if (Outside(category)) return kind == SEISMIC ? Quad{1, 1, 1.5, 1.0} : Quad{0, 0, 1.5, 1.0};
    switch (category) {
        case 101:
        case 102:
        case 103: return {1, 1, g[0], g[1]};
        case 104: return {1, 1, g[2], g[3]};
        case 105:
        case 106:
        case 126:
        case 127: return {1, 1, g[4], g[4]};
        case 107:
            if (Kernel.state.count_108 > 0) return Z;
            [[fallthrough]];
        case 108: return {1, 1, g[5] * Kernel.block.settlement_reduction, 0};
        case 109:
        case 121:
        case 122: return Z;
        case 110:
        case 111: {
            const double gs = g[8] * Kernel.block.temperature_reduction, gi = g[9] * Kernel.block.temperature_reduction;
            if (kind == PERSISTENT) return {1, Kernel.block.temperature_psi[Index()], gs, gi};
            return pair(12, gs, gi);
        }
        case 112: return pair(11, g[10], g[11]);
        case 119:
            if (kind == PERSISTENT) return {0, 0, g[6], g[7]};
            return {1, 1, g[10], g[10]};
        case 120: return kind == ACCIDENTAL ? Quad{1, 1, g[10], g[10]} : Quad{0, 0, g[10], g[10]};
        default:  // lanes 113 to 118, 123 to 125
            if (category == 114 && Index() == 0) return pair(Lane_Position(category), g[6] * 0.5, g[7] * 0.5);
            return pair(Lane_Position(category), g[6], g[7]);
    }
}

enum Service_Kind { GROUP_2, GROUPS_1_2, GROUPS_3_1, GROUP_0 };

Quad Compiled_Service(Service_Kind kind, int prestress_argument, bool alternative, int category) {
    if (alternative) {
        if (category == 102 || category == 103 || (category >= 113 && category <= 118) ||
            (category >= 123 && category <= 125))
            return Z;
        if (category == 106) return {1, 1, 1.1, 0.95};
    }
    const auto pair = [&](int k, double gs) -> Quad {
        if (k < 0) return Z;
        switch (kind) {
            case GROUP_2: return {Group(2)[k], Group(2)[k], gs, 0};
            case GROUPS_1_2: return {Group(1)[k], Group(2)[k], gs, 0};
            case GROUPS_3_1: return {Group(3)[k], Group(1)[k], gs, 0};
            default: return {1, Group(0)[k], gs, 0};
        }
    };
    if (Outside(category)) return U;
    switch (category) {
        case 101:
        case 102:
        case 103:
        case 104:
        case 127: return U;
        case 105:
        case 126: return prestress_argument ? U : Quad{1, 1, Kernel.state.working_sup[0], Kernel.state.working_inf[0]};
        case 106: return prestress_argument ? U : Quad{1, 1, Kernel.state.working_sup[1], Kernel.state.working_inf[1]};
        case 107: return V;
        case 108:
        case 120:
        case 121:
        case 122: return Z;
        case 109: return kind == GROUP_0 ? C : Z;
        case 110:
        case 111:
            if (kind == GROUP_0) return {1, Kernel.block.temperature_psi_2[Index()], 1, 0};
            return pair(12, 1);
        case 119: return kind == GROUP_2 ? Z : C;
        default:  // 112 and the lanes
            return pair(Lane_Position(category), category == 114 && Index() == 0 ? 0.5 : 1);
    }
}

Quad Settings_Factor_Member(int check_type, const Fakt_Check_Settings& settings, int category) {
    if (Index() == 1) return Z;
    const double f = check_type == 63 ? 1.0 : settings.selector == 1 ? 1.4 : settings.selector == 2 ? 1.75 : 1.0;
    switch (category) {
        case 101:
        case 102:
        case 103:
        case 104:
        case 107:
        case 127: return U;
        case 105: return {1, 1, Kernel.state.working_sup[0], Kernel.state.working_sup[0]};
        case 106: return {1, 1, Kernel.state.working_sup[1], Kernel.state.working_sup[1]};
        case 126: return {1, 1, Kernel.state.working_sup[0], Kernel.state.working_inf[0]};
        case 110:
        case 111: return {Group(1)[12], Group(1)[12], 1, 1};
        case 121: return {1, 1, f, 0};
        case 123: return V;
        default: return Z;
    }
}

// Check type 342.
Quad Table_342(int category) {
    const bool foot = Index() == 1;
    if ((category >= 100 && category <= 104) || category == 107 || category == 127 || category == 128)
        return foot ? Z : U;
    if (foot && (category == 105 || category == 106 || category == 126 || category == 110 || category == 111 ||
                 category == 112))
        return Z;
    switch (category) {
        case 105: return {1, 1, Kernel.state.working_sup[0], Kernel.state.working_sup[0]};
        case 106: return {1, 1, Kernel.state.working_sup[1], Kernel.state.working_sup[1]};
        case 126: return {1, 1, Kernel.state.working_sup[0], Kernel.state.working_inf[0]};
        case 110:
        case 111: return {Group(1)[12], Group(1)[12], 1, 1};
        case 112: return {Group(1)[11], Group(2)[11], 1, 0};
        default: break;
    }
    const bool road_lane = category >= 113 && category <= 118 && Index() == 0;
    const bool rail_lane = category >= 123 && category <= 125 && Index() == 2;
    if (road_lane || rail_lane) {
        const int k = Lane_Position(category);
        return {Group(1)[k], Group(2)[k], category == 114 ? 0.5 : 1, 0};
    }
    return Z;
}

// Check type 360.
Quad Table_360(int category) {
    switch (category) {
        case 101:
        case 104:
        case 105:
        case 106:
        case 126:
        case 127: return U;
        case 107: return V;
        case 110:
        case 111: return {Group(3)[12], Group(1)[12], 0, 0};
        case 112: return {Group(3)[11], Group(1)[11], 1, 0};
        case 113:
        case 114:
        case 115:
        case 116:
        case 117: return {Group(3)[1], Group(1)[1], 0, 0};
        case 118: return {Group(3)[0], Group(1)[0], 0, 0};
        case 119: return C;
        default: return Z;
    }
}

// Check type 364.
Quad Table_364(int category) {
    if (category == 100 || (category >= 102 && category <= 105) || (category >= 126 && category <= 128)) return U;
    if (category == 106) return C;
    if (category == 107) return V;
    if (category >= 110 && category <= 112) return {Group(2)[12 - (category == 112)], Group(2)[12 - (category == 112)], 1, 0};
    if (Is_Lane(category)) {
        const int k = Lane_Position(category);
        if (k < 0) return Z;
        return {Group(2)[k], Group(2)[k], category == 114 && Index() == 0 ? 0.5 : 1, 0};
    }
    return Z;
}


bool In(int category, std::initializer_list<int> list) {
    for (int c : list)
        if (c == category) return true;
    return false;
}
bool In_Range(int category, int low, int high) { return category >= low && category <= high; }
// Lane rows of the fixed tables: 113, 115 to 118 and 122 to 125.
bool Fixed_Lane(int category) {
    return category == 113 || In_Range(category, 115, 118) || In_Range(category, 122, 125);
}

// The dispatcher's fixed tables, before the lane rule.
Quad Fixed_Row(int check_type, int category) {
    switch (check_type) {
        case 1: case 2: case 3: case 311:
            if (In_Range(category, 101, 104) || category == 107 || category == 127) return U;
            if (In(category, {105, 106, 126})) return {1, 1, 0.9, 0.9};
            if (category == 108) return {1, 1, 0.4, 0};
            if (In(category, {109, 119})) return C;
            if (In(category, {112, 114, 120}) || Fixed_Lane(category)) return V;
            return Z;
        case 301: case 317:
            if (In_Range(category, 101, 104)) return {1, 1, 1.75, 1};
            if (In(category, {105, 106, 126, 127})) return U;
            if (category == 107 && Kernel.state.count_108 > 0) return Z;
            if (In(category, {107, 108})) return {1, 1, 0.4, 0};
            if (category == 109) return C;
            if (In(category, {110, 111})) return {1, 1, 0.6, 0};
            if (In(category, {112, 114, 120}) || Fixed_Lane(category)) return {1, 1, 1.75, 0};
            if (category == 119) return V;
            return Z;
        case 312:
            if (In_Range(category, 101, 104) || In(category, {108, 109, 112, 113, 114})) return C;
            if (In(category, {105, 106, 126, 127})) return U;
            if (category == 107) return V;
            return Z;
        case 316:
            if (In_Range(category, 101, 106) || In(category, {126, 127})) return U;
            if (In(category, {107, 114}) || Fixed_Lane(category)) return V;
            if (In(category, {108, 109, 112, 120})) return C;
            return Z;
        case 321:
            if (In(category, {101, 105, 106, 126, 127})) return U;
            if (In_Range(category, 102, 104) || In_Range(category, 110, 112) || In(category, {114, 119, 120}))
                return C;
            if (In(category, {113, 117, 118})) return C;
            return Z;
        case 322:
            if (In_Range(category, 101, 103) || In(category, {105, 106, 126, 127})) return U;
            if (In(category, {104, 110, 111, 112, 114, 120, 113})) return C;
            if (category == 119) return {0, 1, 0, 0};
            return Z;
        case 323:
            if (In_Range(category, 101, 103) || In(category, {105, 106, 126, 127})) return U;
            if (In(category, {104, 112})) return C;
            if (category == 107) return {1, 0, 1, 0};
            if (category == 108) return {1, 0, 0.4, 0};
            if (In(category, {113, 114})) return {1, 1, 0.5, 0};
            if (Fixed_Lane(category)) return {1, 0, 0.5, 0};
            if (category == 120) return V;
            return Z;
        case 324:
            if (In_Range(category, 101, 106) || In(category, {126, 127})) return U;
            if (In(category, {107, 111, 112, 114, 120}) || Fixed_Lane(category)) return V;
            if (category == 108) return {1, 1, 0.4, 0};
            if (category == 110) return C;
            return Z;
        default:  // 999
            if (In_Range(category, 101, 106) || In(category, {126, 127})) return U;
            if (In(category, {107, 110, 111, 112, 114}) || Fixed_Lane(category)) return V;
            if (In(category, {108, 109, 120})) return C;
            return Z;
    }
}

// The lane rule of the fixed tables: 113 none on footbridges, 115 to 118 on
// road bridges only (117 and 118 as 113 in table 321), 122 to 125 on
// railway bridges only.
Quad Fixed_Table(int check_type, int category) {
    const int index = Index();
    const bool like_113 = category == 113 || (check_type == 321 && In(category, {117, 118}));
    if (like_113 && index == 1) return Z;
    if (!like_113 && In_Range(category, 115, 118) && index != 0) return Z;
    if (In_Range(category, 122, 125) && index != 2) return Z;
    return Fixed_Row(check_type, category);
}


Situation_Kind Kind_Of_Situation() {
    return Fakt_Design_Situation == 2 ? SEISMIC : Fakt_Design_Situation == 1 ? ACCIDENTAL : PERSISTENT;
}

// ---- Members and tables on the bridge values of the annex in force ----------

struct Pair {
    double sup, inf;
};

// Bridge rows of the partial factors in the annex's EN 1990 part.
enum Annex_Gamma_Row {
    ROW_PERMANENT = 0,     // "ständige Lasten"
    ROW_PRESTRESS = 1,     // "Vorspannung linear"
    ROW_SETTLEMENT = 4,    // "Setzung linear"
    ROW_ROAD = 6,          // "Straßenverkehr"
    ROW_FOOT = 7,          // "Fußgängerverkehr"
    ROW_RAIL = 8,          // "Schienenverkehr Lastgruppe 11 bis 31"
    ROW_VARIABLE = 10,     // "veränderliche Lasten"
    ROW_TEMPERATURE = 12,  // "Temperatur"
    ROW_ACCIDENTAL = 13,   // accidental actions
    ROW_SEISMIC = 14,      // "Erdbeben"
};
constexpr int SITUATION_SERVICEABILITY = 3;

// The annex values of one answer: the EN 1990 part and the number of load
// cases of category 122 (loaded tracks).
struct Annex {
    const NAD_EC0_Params& ec0;

    double Value(int number) const { return ec0.values[number - 1]; }
    Pair G(int situation, int row) const {
        return {Value(NAD_EC0_Bridge_Gamma(situation, row, 0)), Value(NAD_EC0_Bridge_Gamma(situation, row, 1))};
    }
    // Railway factor a for the loaded tracks; no load case of category 122
    // counts as three or more.
    double Track_Factor() const {
        const int n = Kernel.state.count_122;
        return Value(NAD_EC0_Track_Factor(n <= 0 || n >= 3 ? 3 : n));
    }
    // psi0, psi1, psi2 of a psi row (value number of its psi0). A negative
    // psi1 in the railway rows marks the factor a of the loaded tracks; it
    // stands for that factor, never for a negative combination factor.
    double Psi0(int row) const { return Value(row); }
    double Psi1(int row) const {
        const double v = Value(row + 1);
        return v < 0 ? Track_Factor() : v;
    }
    double Psi2(int row) const { return Value(row + 2); }
};

// Row of the partial factors of a category; -1 for none.
int Annex_Gamma_Row(int category) {
    switch (category) {
        case 101: case 102: case 103: return ROW_PERMANENT;
        case 104: case 112: return ROW_VARIABLE;
        case 105: case 106: case 126: case 127: return ROW_PRESTRESS;
        case 107: case 108: return ROW_SETTLEMENT;
        case 110: case 111: return ROW_TEMPERATURE;
        case 113: case 115: case 116: case 117: case 118: return ROW_ROAD;
        case 114: return Index() == 2 ? ROW_VARIABLE : ROW_FOOT;
        case 119: return ROW_SEISMIC;
        case 120: return ROW_ACCIDENTAL;
        case 123: case 124: case 125: return ROW_RAIL;
        default: return -1;
    }
}

// Value number of psi0 of the category's psi row for the current index;
// 0 where the category has no row with that index. every_index takes the
// road lanes 113 .. 118 with every index.
int Annex_Psi_Row(int category, bool every_index = false) {
    const int index = Index();
    const bool road = index == 0 || every_index;
    switch (category) {
        case 110:
        case 111:
            return index == 0 ? NAD_EC0_Road_Psi(11, 0) : index == 1 ? NAD_EC0_Foot_Psi(4, 0) : NAD_EC0_Rail_Psi(28, 0);
        case 112:
            return index == 0 ? NAD_EC0_Road_Psi(8, 0) : index == 1 ? NAD_EC0_Foot_Psi(3, 0) : NAD_EC0_Rail_Psi(26, 0);
        case 113:
        case 115:
        case 116:
        case 117: return road ? NAD_EC0_Road_Psi(1, 0) : 0;
        case 118: return road ? NAD_EC0_Road_Psi(0, 0) : 0;
        case 114:
            return index == 0 ? NAD_EC0_Road_Psi(2, 0) : index == 1 ? NAD_EC0_Foot_Psi(0, 0) : NAD_EC0_Rail_Psi(6, 0);
        case 123:
        case 124:
        case 125: return index == 2 ? NAD_EC0_Rail_Psi(category - 123, 0) : 0;
        default: return 0;
    }
}

Quad With(double psi_dom, double psi_sub, Pair g) { return {psi_dom, psi_sub, g.sup, g.inf}; }

// Ultimate limit state: persistent, accidental or seismic member, with the
// partial factors of its own situation.
Quad Annex_Ultimate(const Annex& a, Situation_Kind kind, int category) {
    if (Outside(category)) return {0, 0, 1.5, 1.0};
    const int situation = kind == PERSISTENT ? 0 : kind == ACCIDENTAL ? 1 : 2;
    const int gamma_row = Annex_Gamma_Row(category);
    const Pair g = gamma_row >= 0 ? a.G(situation, gamma_row) : Pair{0, 0};
    const auto psi_pair = [&](int row, Pair gamma) -> Quad {
        if (row <= 0) return Z;
        switch (kind) {
            case PERSISTENT: return With(1, a.Psi0(row), gamma);
            case ACCIDENTAL: return With(a.Psi1(row), a.Psi2(row), gamma);
            default: return With(a.Psi2(row), a.Psi2(row), gamma);
        }
    };
    switch (category) {
        case 101: case 102: case 103: case 104: case 105: case 106: case 126: case 127:
            return With(1, 1, g);
        case 107:
            if (Kernel.state.count_108 > 0) return Z;
            [[fallthrough]];
        case 108: return {1, 1, g.sup * Kernel.block.settlement_reduction, g.inf * Kernel.block.settlement_reduction};
        case 109: case 121: case 122: return Z;
        case 110:
        case 111:
            return psi_pair(Annex_Psi_Row(category),
                            {g.sup * Kernel.block.temperature_reduction, g.inf * Kernel.block.temperature_reduction});
        case 119: return kind == PERSISTENT ? With(0, 0, g) : With(1, 1, g);
        case 120: return kind == ACCIDENTAL ? With(1, 1, g) : With(0, 0, g);
        default:  // 112 and the lanes
            return psi_pair(Annex_Psi_Row(category), g);
    }
}

enum Annex_Service_Member { MEMBER_A, MEMBER_B, MEMBER_C };

// Serviceability members A (variant 0, 1), B (variant 0, 1; types 0 .. 3)
// and C (variant 0, 1), with the partial factors of the serviceability
// situation. Variant 0 scales the prestress by the EN 1992 part's factors
// (working pairs of Fakt_Refresh_Annex_Parameters).
Quad Annex_Service(const Annex& a, Annex_Service_Member member, int variant, int type, int category) {
    if (category < 101 || category > 127) return U;
    const int gamma_row = Annex_Gamma_Row(category);
    const Pair g = gamma_row >= 0 ? a.G(SITUATION_SERVICEABILITY, gamma_row) : Pair{0, 0};
    const bool b = member == MEMBER_B, c1 = member == MEMBER_C && variant == 1;
    switch (category) {
        case 108: case 109: case 119: case 120: case 121: case 122: return Z;
        case 101: case 102: case 103:
            if ((b && type == 1) || c1) return Z;
            return With(1, 1, g);
        case 104: case 127: return With(1, 1, g);
        case 107:
            if (b && type == 2 && Index() != 2) return Z;
            return With(1, 1, g);
        case 105:
        case 126:
            if (variant == 0) return {1, 1, g.sup * Kernel.state.working_sup[0], g.inf * Kernel.state.working_inf[0]};
            return With(1, 1, g);
        case 106:
            if (c1) return {1, 1, 1.05, 0.95};
            if (variant == 0) return {1, 1, g.sup * Kernel.state.working_sup[1], g.inf * Kernel.state.working_inf[1]};
            return With(1, 1, g);
        default: break;
    }
    // 110 to 118 and 123 to 125.
    const bool lane = Is_Lane(category) && category != 112;
    const bool road_lane = lane && category <= 118;
    if (member == MEMBER_A) {
        const int row = Annex_Psi_Row(category);
        return row > 0 ? With(1, a.Psi0(row), g) : Z;
    }
    if (member == MEMBER_C) {
        if (c1 && lane) return Z;
        const int row = Annex_Psi_Row(category);
        if (row <= 0) return Z;
        if (category >= 123) return With(a.Track_Factor(), a.Psi2(row), g);
        return With(a.Psi1(row), a.Psi2(row), g);
    }
    // Member B.
    const auto psi2_pair = [&](int row) -> Quad { return row > 0 ? With(a.Psi2(row), a.Psi2(row), g) : Z; };
    // Partial factors of the fixed lane coefficients of types 2 and 3.
    const auto lane_gamma = [&]() -> Pair {
        if (road_lane) return Index() == 0 || category == 113 || category == 114 ? g : Pair{0, 0};
        return Index() == 2 ? g : Pair{0, 0};
    };
    switch (type) {
        case 0:
            return psi2_pair(Annex_Psi_Row(category, variant == 1 && category == 113));
        case 1:
            if (lane) return Z;
            return psi2_pair(Annex_Psi_Row(category));
        case 2:
            if (category == 110 || category == 111) return Index() == 2 ? psi2_pair(Annex_Psi_Row(category)) : Z;
            if (category == 112) return psi2_pair(Annex_Psi_Row(category));
            if (road_lane) return With(0.3, 0.3, lane_gamma());
            return With(0.2, 0.2, lane_gamma());
        default:  // type 3
            if (!lane) return psi2_pair(Annex_Psi_Row(category));
            if (road_lane) return With(0.5, 0.5, lane_gamma());
            return Z;
    }
}

// Check type 93.
Quad Table_93(const Annex& a, int category) {
    if (Index() == 1) return Z;
    if (In_Range(category, 101, 104) || category == 107 || category == 127) return U;
    switch (category) {
        case 105: return {1, 1, Kernel.state.working_sup[0], Kernel.state.working_sup[0]};
        case 106: return {1, 1, Kernel.state.working_sup[1], Kernel.state.working_sup[1]};
        case 126: return {1, 1, Kernel.state.working_sup[0], Kernel.state.working_inf[0]};
        case 110:
        case 111: {
            if (Index() != 0 && Index() != 2) return Z;
            const double psi1 = a.Psi1(Annex_Psi_Row(category));
            return {psi1, psi1, 1, 1};
        }
        case 121:
        case 123: return V;
        default: return Z;
    }
}

// Check type 542, after Fakt_Refresh_Annex_Parameters. The lane
// coefficients 0.3 and 0.7 become 1.0 under an EN 1992 part with national
// rules (variant not 0).
Quad Table_542(const Annex& a, int category) {
    if (In_Range(category, 100, 104) || In(category, {107, 127, 128})) return U;
    switch (category) {
        case 105: return {1, 1, Kernel.state.working_sup[0], Kernel.state.working_sup[0]};
        case 106: return {1, 1, Kernel.state.working_sup[1], Kernel.state.working_sup[1]};
        case 126: return {1, 1, Kernel.state.working_sup[0], Kernel.state.working_inf[0]};
        case 110:
        case 111: {
            const double psi1 = a.Psi1(Annex_Psi_Row(category));
            return {psi1, psi1, 1, 1};
        }
        case 112: {
            const int row = Annex_Psi_Row(category);
            return {a.Psi1(row), a.Psi2(row), 1, 0};
        }
        default: break;
    }
    if (!Is_Lane(category)) return Z;
    const int row = Annex_Psi_Row(category);
    if (row <= 0) return Z;
    const NAD_EC2_Params* ec2 = NAD_Get_EC2();
    const bool national = ec2 && ec2->variant != 0;
    const double c03 = national ? 1.0 : 0.3, c07 = national ? 1.0 : 0.7;
    double c = 1.0;
    if (category == 114) c = Index() == 0 ? c03 * 0.5 : c03;
    else if (category == 118) c = c07;
    else if (category <= 117) c = c03;
    return {a.Psi1(row), a.Psi2(row), c, 0};
}

// Check type 564, after Fakt_Refresh_Annex_Parameters.
Quad Table_564(const Annex& a, int category) {
    const auto g = [&](int row) { return a.G(SITUATION_SERVICEABILITY, row); };
    switch (category) {
        case 100: case 127: case 128: return U;
        case 102: case 103: return With(1, 1, g(ROW_PERMANENT));
        case 104: return With(1, 1, g(ROW_VARIABLE));
        case 105: return {1, 1, g(ROW_PRESTRESS).sup, g(ROW_PRESTRESS).sup};
        case 106: return C;
        case 107: return With(1, 1, g(ROW_SETTLEMENT));
        case 126: return With(1, 1, g(ROW_PRESTRESS));
        default: break;
    }
    if (In_Range(category, 110, 118) || In_Range(category, 123, 125)) {
        const int row = Annex_Psi_Row(category);
        if (row <= 0) return Z;
        return With(a.Psi2(row), a.Psi2(row), g(Annex_Gamma_Row(category)));
    }
    return Z;
}

// Check types 571 and 572: the member chosen by the settings mode (and, for
// 572, the parameter index). False where nothing is written.
bool Routed_Service(const Annex& a, int check_type, int mode, int category, Quad* out) {
    const bool rail = Index() == 2;
    if (check_type == 571) {
        switch (mode) {
            case 1: *out = Annex_Service(a, MEMBER_B, 0, 2, category); return true;
            case 2: *out = Annex_Service(a, MEMBER_B, 0, 1, category); return true;
            case 3: *out = Annex_Service(a, MEMBER_A, 0, 0, category); return true;
            case 4:
                *out = rail ? Annex_Service(a, MEMBER_B, 0, 2, category) : Annex_Service(a, MEMBER_A, 0, 0, category);
                return true;
            default: return false;
        }
    }
    if (!rail) {
        switch (mode) {
            case 1: *out = Annex_Service(a, MEMBER_B, 0, 0, category); return true;
            case 2:
            case 5: *out = Annex_Service(a, MEMBER_B, 0, 3, category); return true;
            case 3: *out = Annex_Service(a, MEMBER_B, 0, 1, category); return true;
            case 4: *out = Annex_Service(a, MEMBER_A, 0, 0, category); return true;
            default: return false;
        }
    }
    switch (mode) {
        case 1:
        case 2: *out = Annex_Service(a, MEMBER_C, 0, 0, category); return true;
        case 3: *out = Annex_Service(a, MEMBER_C, 1, 0, category); return true;
        case 4: *out = Annex_Service(a, MEMBER_A, 0, 0, category); return true;
        case 5: *out = Annex_Service(a, MEMBER_B, 0, 2, category); return true;
        default: return false;
    }
}

// The check types answered from the annex; false where nothing is written
// (no EN 1990 part, or a 571/572 mode without a member).
bool Annex_Dispatch(int check_type, int category, const Fakt_Check_Settings& settings, Quad* out) {
    const NAD_EC0_Params* ec0 = NAD_Get_EC0();
    if (!ec0) {
        // Check type 93 answers zeros without an EN 1990 part.
        if (check_type != 93) return false;
        *out = Z;
        return true;
    }
    const Annex a{*ec0};
    switch (check_type) {
        case 91: *out = Annex_Ultimate(a, Kind_Of_Situation(), category); return true;
        case 531: case 536: *out = Annex_Ultimate(a, PERSISTENT, category); return true;
        case 532: case 537: *out = Annex_Ultimate(a, ACCIDENTAL, category); return true;
        case 533: case 538: *out = Annex_Ultimate(a, SEISMIC, category); return true;
        case 93: *out = Table_93(a, category); return true;
        default: break;
    }
    // Serviceability members and tables: prestress factors of the EN 1992 part.
    Fakt_Refresh_Annex_Parameters();
    switch (check_type) {
        case 94: case 550: *out = Annex_Service(a, MEMBER_A, 0, 0, category); return true;
        case 561: *out = Annex_Service(a, MEMBER_A, 1, 0, category); return true;
        case 562: *out = Annex_Service(a, MEMBER_B, 1, 0, category); return true;
        case 92: case 551: *out = Annex_Service(a, MEMBER_C, 0, 0, category); return true;
        case 542: *out = Table_542(a, category); return true;
        case 564: *out = Table_564(a, category); return true;
        default: return Routed_Service(a, check_type, settings.mode, category, out);
    }
}

// Answers the check type; false where the check type writes nothing.
bool Dispatch(int check_type, int category, const Fakt_Check_Settings& settings, Quad* out) {
    const bool alternative = settings.mode == 2;
    switch (check_type) {
        case 61: *out = Compiled_Ultimate(Kind_Of_Situation(), category); return true;
        case 331:
        case 336: *out = Compiled_Ultimate(PERSISTENT, category); return true;
        case 332:
        case 337: *out = Compiled_Ultimate(ACCIDENTAL, category); return true;
        case 333:
        case 338: *out = Compiled_Ultimate(SEISMIC, category); return true;
        case 62:
        case 353: *out = Compiled_Service(GROUPS_1_2, 0, false, category); return true;
        case 372: *out = Compiled_Service(GROUPS_1_2, 0, alternative, category); return true;
        case 380: *out = Compiled_Service(GROUPS_1_2, 1, false, category); return true;
        case 355: *out = Compiled_Service(GROUP_2, 0, false, category); return true;
        case 373: *out = Compiled_Service(GROUP_2, 0, alternative, category); return true;
        case 362: *out = Compiled_Service(GROUP_2, 1, false, category); return true;
        case 352:
        case 371:
            Fakt_Refresh_Annex_Parameters();
            *out = Compiled_Service(GROUPS_3_1, 0, check_type == 371 && alternative, category);
            return true;
        case 64:
        case 341:
        case 361:
        case 363:
        case 541: *out = Compiled_Service(GROUPS_3_1, 1, false, category); return true;
        case 350:
        case 351: *out = Compiled_Service(GROUP_0, 0, false, category); return true;
        case 63:
        case 343:
        case 543: *out = Settings_Factor_Member(check_type, settings, category); return true;
        case 342: *out = Table_342(category); return true;
        case 360: *out = Table_360(category); return true;
        case 364: *out = Table_364(category); return true;
        case 1: case 2: case 3: case 311:
        case 301: case 312: case 316: case 317: case 321: case 322: case 323: case 324: case 999:
            *out = Fixed_Table(check_type, category);
            return true;
        case 91: case 531: case 536: case 532: case 537: case 533: case 538:
        case 94: case 550: case 561: case 562: case 92: case 551: case 571: case 572:
        case 93: case 542: case 564:
            return Annex_Dispatch(check_type, category, settings, out);
        default: *out = V; return true;
    }
}

}  // namespace

int Fakt_Count_Category_Load_Cases(int category) {
    if (!Nchw_Loadcase_Table.rows) return 0;
    int n = 0;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        const Nchw_Folder_Item* folder = Nchw_Loadcase_Table.rows[i].folder_row;
        if (folder && folder->category == category) ++n;
    }
    return n;
}

namespace {

// The nearest folder of category 122 above a folder (not the folder itself);
// none when there is none. The walk is bounded by the number of folders, so
// a broken chain of parents cannot loop.
const Nchw_Folder_Item* Track_Folder_Above(const Nchw_Folder_Item* folder) {
    const int bound = Nchw_Folder_Table.rows ? Nchw_Folder_Table.count : 0;
    int steps = 0;
    for (const Nchw_Folder_Item* f = folder->parent_row; f && steps <= bound; f = f->parent_row, ++steps)
        if (f->category == 122) return f;
    return nullptr;
}

}  // namespace

int Fakt_Count_Loaded_Tracks() {
    const Nchw_Loadcase_Item* rows = Nchw_Loadcase_Table.rows;
    const int n = rows ? Nchw_Loadcase_Table.count : 0;
    const Nchw_Folder_Item* folders = Nchw_Folder_Table.rows;
    const int folder_count = folders ? Nchw_Folder_Table.count : 0;
    int tracks = 0;
    for (int i = 0; i < n; ++i)
        if (rows[i].folder_row && rows[i].folder_row->category == 122) ++tracks;
    // A track folder with load cases in folders below it counts once.
    for (int k = 0; k < folder_count; ++k) {
        if (folders[k].category != 122) continue;
        for (int i = 0; i < n; ++i) {
            const Nchw_Folder_Item* folder = rows[i].folder_row;
            if (folder && folder->category != 122 && Track_Folder_Above(folder) == &folders[k]) {
                ++tracks;
                break;
            }
        }
    }
    return tracks;
}

int Fakt_Refresh_Parameters() {
    Kernel.state.count_122 = Fakt_Count_Loaded_Tracks();
    Kernel.state.working_sup[0] = Kernel.block.prestress_sup[0];
    Kernel.state.working_sup[1] = Kernel.block.prestress_sup[1];
    Kernel.state.working_inf[0] = Kernel.block.prestress_inf[0];
    Kernel.state.working_inf[1] = Kernel.block.prestress_inf[1];
    Kernel.state.working_one[0] = Kernel.state.working_one[1] = 1.0;
    if (Index() == 2 && Kernel.state.count_122 >= 1) {
        const int tracks = Kernel.state.count_122 < 3 ? Kernel.state.count_122 : 3;
        Kernel.block.sets[2].psi_group_1[0] = Kernel.block.railway_a[tracks - 1];
        Kernel.block.sets[2].psi_group_1[6] = Kernel.block.railway_a[tracks - 1];
    }
    return Kernel.state.count_122;
}

void Fakt_Refresh_Annex_Parameters() {
    Kernel.state.count_122 = Fakt_Count_Loaded_Tracks();
    const NAD_EC2_Params* ec2 = NAD_Get_EC2();
    if (!ec2) return;
    Kernel.state.working_sup[0] = ec2->r_sup_pre;
    Kernel.state.working_sup[1] = ec2->r_sup_post;
    Kernel.state.working_inf[0] = ec2->r_inf_pre;
    Kernel.state.working_inf[1] = ec2->r_inf_post;
    Kernel.state.working_one[0] = Kernel.state.working_one[1] = 1.0;
}

void Fakt_Set_Parameter_Block(const Fakt_Parameter_Block* block) {
    if (block) Kernel.block = *block;
}

void Fakt_Get_Action_Factors(int check_type, int category, const Fakt_Check_Settings* settings, double* psi_dom,
                             double* psi_sub, double* gamma_sup, double* gamma_inf) {
    Kernel.state.count_108 = Fakt_Count_Category_Load_Cases(108);
    Fakt_Refresh_Parameters();
    Quad q{};
    if (!Dispatch(check_type, category, settings ? *settings : Fakt_Default_Check_Settings, &q)) return;
    if (psi_dom) *psi_dom = q.psi_dom;
    if (psi_sub) *psi_sub = q.psi_sub;
    if (gamma_sup) *gamma_sup = q.gamma_sup;
    if (gamma_inf) *gamma_inf = q.gamma_inf;
}

void Fakt_Forget_Kernel() { Kernel = Kernel_State{}; }
