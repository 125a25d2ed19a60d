// The EN 1990 part of a national annex: defaults, section writer and reader,
// compare and copy.
#include "annex/nad_ec0.h"

#include <cmath>
#include <cstring>

#include "annex/nad_util.h"

namespace {

constexpr int BUILDING_SITUATIONS = 4;
constexpr int BUILDING_ROWS = 7;
constexpr int BUILDING_CATEGORIES = 12;
constexpr int BRIDGE_SITUATIONS = 4;
constexpr int BRIDGE_ROWS = 15;
constexpr int ROAD_ROWS = 14;
constexpr int FOOT_ROWS = 7;
constexpr int RAIL_ROWS = 31;
constexpr int BRIDGE_ACCIDENTAL_ROW = 13;
constexpr int BRIDGE_SEISMIC_ROW = 14;
constexpr int ROAD_TRAFFIC_ROW = 6;  // "Straßenverkehr"
constexpr int FOOT_TRAFFIC_ROW = 7;  // "Fußgängerverkehr", missing up to version 3

// Buildings, gamma_sup / gamma_inf by situation and row.
constexpr double BUILDING_GAMMA[BUILDING_SITUATIONS][BUILDING_ROWS][2] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
};

// Buildings, psi0 psi1 psi2 psi2E by category.
constexpr double BUILDING_PSI[BUILDING_CATEGORIES][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

// Bridges, persistent and transient situation.
constexpr double BRIDGE_GAMMA_PERSISTENT[BRIDGE_ROWS][2] = {
    {1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0}, {1.35, 0}, {1.5, 0}, {1.5, 0},
    {1.45, 0},   {1.2, 0},   {1.5, 0},   {1.5, 0},   {1.5, 0}, {0, 0},    {0, 0},
};
// Bridges, accidental, seismic and serviceability situations.
constexpr double BRIDGE_GAMMA_OTHER[BRIDGE_ROWS][2] = {
    {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 0},
    {1.0, 0},   {1.0, 0},   {1.0, 0},   {1.0, 0},   {1.0, 0}, {0, 0},   {0, 0},
};

constexpr double ROAD_PSI[ROAD_ROWS][3] = {
    {0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0},     {0, 0.4, 0}, {0, 0, 0},
    {0, 0, 0},       {0.6, 0.2, 0}, {0.8, 0, 0},   {1.0, 0, 0},  {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0},
};

constexpr double FOOT_PSI[FOOT_ROWS][3] = {
    {0.4, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0},
};

// Railway bridges; a negative psi1 marks the factor a of the loaded tracks.
constexpr double RAIL_PSI[RAIL_ROWS][3] = {
    {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1.0, 0},   {1.0, 0, 0},   {1.0, 1.0, 0},  {1.0, 0.8, 0},
    {0.8, 0.5, 0},  {1.0, 1.0, 0},  {0.8, -0.2, 0}, {0.8, 0.5, 0}, {0.8, 0.8, 0}, {0.8, 0.8, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0}, {0.8, 0.8, 0}, {0.8, 0.7, 0},
    {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0}, {0.8, 0.7, 0}, {0.8, 0.6, 0},
    {0.8, 0.5, 0},  {0.8, 0.5, 0},  {0.75, 0.5, 0}, {1.0, 0, 0},   {0.6, 0.6, 0.5}, {0.8, 0, 0},
    {1.0, 0, 1.0},
};

constexpr double TRACK_FACTOR[3] = {0.8, 0.7, 0.6};

double& V(NAD_EC0_Params& p, int number) { return p.values[number - 1]; }
double V(const NAD_EC0_Params& p, int number) { return p.values[number - 1]; }

// Reads values in order; after the first one that cannot be read nothing is
// read any more.
struct Value_Reader {
    FILE* file;
    NAD_EC0_Params& p;
    bool ok = true;

    void Read(int number) {
        double v;
        if (ok && NAD_Scan_Double(file, &v)) V(p, number) = v;
        else ok = false;
    }
    void Pair(int first) {
        Read(first);
        Read(first + 1);
    }
    void Triple(int first) {
        Read(first);
        Read(first + 1);
        Read(first + 2);
    }
};

}  // namespace

void NAD_Init_EC0(NAD_EC0_Params* part) {
    if (!part) return;
    std::memset(part, 0, sizeof *part);
    NAD_EC0_Params& p = *part;
    for (int s = 0; s < BUILDING_SITUATIONS; ++s)
        for (int r = 0; r < BUILDING_ROWS; ++r)
            for (int i = 0; i < 2; ++i) V(p, NAD_EC0_Building_Gamma(s, r, i)) = BUILDING_GAMMA[s][r][i];
    for (int k = 0; k < BUILDING_CATEGORIES; ++k)
        for (int j = 0; j < 4; ++j) V(p, NAD_EC0_Building_Psi(k, j)) = BUILDING_PSI[k][j];
    for (int s = 0; s < BRIDGE_SITUATIONS; ++s)
        for (int r = 0; r < BRIDGE_ROWS; ++r)
            for (int i = 0; i < 2; ++i)
                V(p, NAD_EC0_Bridge_Gamma(s, r, i)) = s == 0 ? BRIDGE_GAMMA_PERSISTENT[r][i] : BRIDGE_GAMMA_OTHER[r][i];
    // The accidental and the seismic action act with 1.0 in their own design
    // situation, as on buildings; a factor 0 there would drop them.
    for (int i = 0; i < 2; ++i) {
        V(p, NAD_EC0_Bridge_Gamma(1, BRIDGE_ACCIDENTAL_ROW, i)) = 1.0;
        V(p, NAD_EC0_Bridge_Gamma(2, BRIDGE_SEISMIC_ROW, i)) = 1.0;
    }
    for (int r = 0; r < ROAD_ROWS; ++r)
        for (int j = 0; j < 3; ++j) V(p, NAD_EC0_Road_Psi(r, j)) = ROAD_PSI[r][j];
    for (int r = 0; r < FOOT_ROWS; ++r)
        for (int j = 0; j < 3; ++j) V(p, NAD_EC0_Foot_Psi(r, j)) = FOOT_PSI[r][j];
    for (int r = 0; r < RAIL_ROWS; ++r)
        for (int j = 0; j < 3; ++j) V(p, NAD_EC0_Rail_Psi(r, j)) = RAIL_PSI[r][j];
    for (int t = 1; t <= 3; ++t) V(p, NAD_EC0_Track_Factor(t)) = TRACK_FACTOR[t - 1];
}

int NAD_Write_EC0(FILE* file, const NAD_EC0_Params* part) {
    if (!file || !part) return 1;
    const NAD_EC0_Params& p = *part;
    auto v = [&p](int number) { return NAD_No_Negative_Zero(V(p, number), 2); };
    for (int s = 0; s < BUILDING_SITUATIONS; ++s)
        for (int r = 0; r < BUILDING_ROWS; ++r) {
            int n = NAD_EC0_Building_Gamma(s, r, 0);
            if (NAD_Fprintf(file, " %.2f %.2f\n", v(n), v(n + 1))) return 1;
        }
    for (int k = 0; k < BUILDING_CATEGORIES; ++k) {
        int n = NAD_EC0_Building_Psi(k, 0);
        if (NAD_Fprintf(file, " %.2f %.2f %.2f\n", v(n), v(n + 1), v(n + 2))) return 1;
    }
    if (NAD_Fprintf(file, " %d\n", NAD_EC0_VERSION)) return 1;
    for (int s = 0; s < BRIDGE_SITUATIONS; ++s)
        for (int r = 0; r < BRIDGE_ROWS; ++r) {
            int n = NAD_EC0_Bridge_Gamma(s, r, 0);
            if (NAD_Fprintf(file, " %.2f %.2f\n", v(n), v(n + 1))) return 1;
        }
    // Road, foot and railway bridges and the track factors lie one after
    // the other as triples.
    for (int n = NAD_EC0_Road_Psi(0, 0); n <= NAD_EC0_Track_Factor(1); n += 3)
        if (NAD_Fprintf(file, " %.2f %.2f %.2f\n", v(n), v(n + 1), v(n + 2))) return 1;
    for (int k = 0; k < BUILDING_CATEGORIES; ++k)
        if (NAD_Fprintf(file, " %.2f", v(NAD_EC0_Building_Psi(k, 3)))) return 1;
    return 0;
}

int NAD_Read_EC0(FILE* file, NAD_EC0_Params* part, int from_annex_file) {
    if (!file || !part) return 0;
    int title_number = 1;
    if (!from_annex_file) {
        title_number = 0;
        if (NAD_Find_Parameter_Title(file, " Lastfaktoren", "#NAD", &title_number) != 1) {
            NAD_Trace(" EC0:            (failed)");
            return 0;
        }
    }
    NAD_Trace(" EC0: version=%2d  (ok)\n", title_number);
    Value_Reader r{file, *part};
    for (int s = 0; s < (title_number > 0 ? BUILDING_SITUATIONS : 1); ++s)
        for (int row = 0; row < BUILDING_ROWS; ++row) r.Pair(NAD_EC0_Building_Gamma(s, row, 0));
    for (int k = 0; k < BUILDING_CATEGORIES; ++k) r.Triple(NAD_EC0_Building_Psi(k, 0));
    if (!r.ok) return 0;
    part->version = 2;
    if (!NAD_Scan_Int(file, &part->version)) return 0;
    const int version = part->version;
    for (int s = 0; s < BRIDGE_SITUATIONS; ++s) {
        if (version > 3) {
            for (int row = 0; row < BRIDGE_ROWS; ++row) r.Pair(NAD_EC0_Bridge_Gamma(s, row, 0));
            continue;
        }
        for (int row = 0; row < BRIDGE_ROWS; ++row)
            if (row != FOOT_TRAFFIC_ROW) r.Pair(NAD_EC0_Bridge_Gamma(s, row, 0));
        if (!r.ok) break;
        for (int i = 0; i < 2; ++i)
            V(*part, NAD_EC0_Bridge_Gamma(s, FOOT_TRAFFIC_ROW, i)) = V(*part, NAD_EC0_Bridge_Gamma(s, ROAD_TRAFFIC_ROW, i));
    }
    // Files saved before the accidental and the seismic action of bridges
    // acted in their own design situation carry 0 / 0 there, which would
    // drop the action from that situation: they get the 1.0 / 1.0 of the
    // shipped annexes. No annex drops these actions on purpose. A section
    // cut short before them leaves them as they were.
    const int own_situation[2][2] = {{1, BRIDGE_ACCIDENTAL_ROW}, {2, BRIDGE_SEISMIC_ROW}};
    for (const auto& [situation, row] : own_situation) {
        if (!r.ok) break;
        double& sup = V(*part, NAD_EC0_Bridge_Gamma(situation, row, 0));
        double& inf = V(*part, NAD_EC0_Bridge_Gamma(situation, row, 1));
        if (sup == 0.0 && inf == 0.0) sup = inf = 1.0;
    }
    for (int n = NAD_EC0_Road_Psi(0, 0); n <= NAD_EC0_Track_Factor(1); n += 3) r.Triple(n);
    if (version >= 5)
        for (int k = 0; k < BUILDING_CATEGORIES; ++k) r.Read(NAD_EC0_Building_Psi(k, 3));
    return r.ok ? 1 : 0;
}

int NAD_Compare_EC0(const NAD_EC0_Params* a, const NAD_EC0_Params* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    for (int i = 0; i < NAD_EC0_VALUE_COUNT; ++i)
        if (NAD_Values_Differ(a->values[i], b->values[i])) return 1;
    return 0;
}

void NAD_Copy_EC0(NAD_EC0_Params* destination, const NAD_EC0_Params* source) {
    if (!destination || !source || destination == source) return;
    std::memcpy(destination->values, source->values, sizeof destination->values);
}
