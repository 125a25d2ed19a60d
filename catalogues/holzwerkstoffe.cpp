// Rows of the wood-based panels and engineered products: stiffness and
// strength by grade, stress direction and thickness band (EN 12369-1 boards,
// plywood classes, gypsum boards, LVL and beech products), and the LVL size
// routines. All values in kN/m² (N/mm² x 1000).
#include "catalogues/holzwerkstoffe.h"

#include <algorithm>
#include <cmath>

#include "catalogues/holzgueten.h"
#include "support/numtool.h"

namespace {

constexpr double NONE = -1.0;  // value not part of the result

struct Stiffness_Out {
    double* e;
    double* g;
    double* e05;
    double* g05;
    void Set(double e_mean, double g_mean, double e_05, double g_05 = NONE) const {
        Num_Store(e, e_mean);
        Num_Store(g, g_mean);
        Num_Store(e05, e_05);
        if (g_05 != NONE) Num_Store(g05, g_05);
    }
};

struct Strength_Out {
    double* fm;
    double* ft;
    double* fc;
    double* fv;
    double* fc90;
    // NONE leaves an output unwritten.
    void Set(double m, double t, double c, double v, double c90) const {
        if (m != NONE) Num_Store(fm, m);
        if (t != NONE) Num_Store(ft, t);
        if (c != NONE) Num_Store(fc, c);
        if (v != NONE) Num_Store(fv, v);
        if (c90 != NONE) Num_Store(fc90, c90);
    }
};

constexpr double TWO_THIRDS = 2.0 / 3.0;

// Particleboard thickness band: 6 < t <= 13, <= 20, <= 25, <= 32, <= 40,
// <= 50 give 0..5; any other thickness -1.
int Particleboard_Band(double t) {
    if (t <= 6.0 || t > 50.0) return -1;
    if (t <= 13.0) return 0;
    if (t <= 20.0) return 1;
    if (t <= 25.0) return 2;
    if (t <= 32.0) return 3;
    if (t <= 40.0) return 4;
    return 5;
}

// Particleboard P4..P7 (EN 12369-1) by grade and band.
const double PB_E_PLATE[4][6] = {
    {3200000, 2900000, 2700000, 2400000, 2100000, 1800000},
    {3500000, 3300000, 3000000, 2600000, 2400000, 2100000},
    {4400000, 4100000, 3500000, 3300000, 3100000, 2800000},
    {4600000, 4200000, 4000000, 3900000, 3500000, 3200000}};
const double PB_G_PLATE[6] = {200000, 200000, 200000, 100000, 100000, 100000};
const double PB_E_INPLANE[4][6] = {
    {1800000, 1700000, 1600000, 1400000, 1200000, 1100000},
    {2000000, 1900000, 1800000, 1500000, 1400000, 1300000},
    {2500000, 2400000, 2100000, 1900000, 1800000, 1700000},
    {2600000, 2500000, 2400000, 2300000, 2100000, 2000000}};
const double PB_G_INPLANE[4][6] = {
    {860000, 830000, 770000, 680000, 600000, 550000},
    {960000, 930000, 860000, 750000, 690000, 660000},
    {1200000, 1150000, 1050000, 950000, 900000, 880000},
    {1250000, 1200000, 1150000, 1100000, 1050000, 1000000}};
const double PB_FM_PLATE[4][6] = {{14200, 12500, 10800, 9200, 7500, 5800},
                                  {15000, 13300, 11700, 10000, 8300, 7500},
                                  {16500, 15000, 13300, 12500, 11700, 10000},
                                  {18300, 16700, 15400, 14200, 13300, 12500}};
const double PB_FT[4][6] = {{8900, 7900, 6900, 6100, 5000, 4400},
                            {9400, 8500, 7400, 6600, 5600, 5600},
                            {10500, 9500, 8500, 8300, 7800, 7500},
                            {11500, 10600, 9800, 9400, 9000, 8000}};
const double PB_FC[4][6] = {{12000, 11100, 9600, 9000, 7600, 6100},
                            {12700, 11800, 10300, 9800, 8500, 7800},
                            {14100, 13300, 12800, 12200, 11900, 10400},
                            {15500, 14700, 13700, 13500, 13200, 13000}};
const double PB_FV_PLATE[4][6] = {{1800, 1600, 1400, 1200, 1100, 1000},
                                  {1900, 1700, 1500, 1300, 1200, 1000},
                                  {1900, 1700, 1700, 1700, 1700, 1700},
                                  {2400, 2200, 2000, 1900, 1900, 1800}};
const double PB_FV_INPLANE[4][6] = {{6600, 6100, 5500, 4800, 4400, 4200},
                                    {7000, 6500, 5900, 5200, 4800, 4400},
                                    {7800, 7300, 6800, 6500, 6000, 5500},
                                    {8600, 8100, 7900, 7400, 7200, 7000}};
const double PB_FC90_PLATE[6] = {10000, 10000, 10000, 8000, 6000, 6000};

// Plywood classes F20/10 .. F60/10; direction groups 0 | 1 | 2, 5 | 3.
const double PLY_E[6][4] = {{4000000, 2000000, 4000000, 3000000},
                            {3000000, 2500000, 4000000, 3000000},
                            {5500000, 1500000, 4500000, 2500000},
                            {6000000, 4000000, 4400000, 4700000},
                            {7000000, 2500000, 5500000, 3650000},
                            {9000000, 1000000, 5500000, 3700000}};
const double PLY_G[6][4] = {{35000, 25000, 350000, 350000},     {35000, 25000, 350000, 350000},
                            {25000, 25000, 500000, 500000},     {150000, 150000, 600000, 600000},
                            {150000, 200000, 600000, 700000},   {200000, 200000, 700000, 700000}};
// Strength direction groups 0, 8 | 1, 4, 9 | 2 | 3, 5.
const double PLY_FM[6][4] = {{20000, 10000, 9000, 7000},   {20000, 15000, 8000, 7000},
                             {25000, 10000, 22000, 14000}, {40000, 30000, 29000, 31000},
                             {50000, 25000, 36000, 24000}, {60000, 10000, 36000, 24000}};
const double PLY_FT[6][4] = {{15000, 7000, 9000, 7000},    {13000, 7000, 8000, 7000},
                             {18000, 9000, 18000, 9000},   {29000, 31000, 29000, 31000},
                             {36000, 24000, 36000, 24000}, {36000, 24000, 36000, 24000}};
const double PLY_FC[6][4] = {{9000, 10000, 15000, 10000},  {8000, 13000, 13000, 13000},
                             {18000, 9000, 18000, 9000},   {21000, 22000, 21000, 22000},
                             {36000, 17000, 36000, 17000}, {36000, 18000, 26000, 18000}};
const double PLY_FV[6][4] = {{900, 600, 3500, 3500},     {1000, 700, 4000, 4000},
                             {1100, 650, 8000, 8000},    {2200, 2200, 9500, 9500},
                             {2200, 2500, 9500, 11000},  {2500, 2500, 11000, 11000}};
const double PLY_FC90[6][4] = {{4000, 4000, 4000, 4000},   {4000, 4000, 4000, 4000},
                               {6500, 6500, 4000, 4000},   {9000, 9000, 9000, 9000},
                               {9000, 10000, 9000, 4000},  {10000, 10000, 10000, 10000}};

int Plywood_Strength_Group(int direction) {
    switch (direction) {
        case 0:
        case 8: return 0;
        case 1:
        case 4:
        case 9: return 1;
        case 2: return 2;
        case 3:
        case 5: return 3;
        default: return -1;
    }
}

// Direction groups of the LVL rows.
bool Lvl_Edge(int d) { return d == 0 || d == 2 || d == 5 || d == 8; }
bool Lvl_Flat(int d) { return d == 1 || d == 3 || d == 4 || d == 9; }

int Osb_Stiffness(int grade, int direction, const Stiffness_Out& o) {
    if (!Num_In_Range(grade, 0, 2)) return 0;
    const bool g4 = grade == 2;
    switch (direction) {
        case 0: o.Set(g4 ? 6780000 : 4930000, g4 ? 60000 : 50000, g4 ? 5763000 : 4190500); break;
        case 1: o.Set(g4 ? 2680000 : 1980000, g4 ? 60000 : 50000, g4 ? 2278000 : 1683000); break;
        case 2:
        case 5: o.Set(g4 ? 4300000 : 3800000, g4 ? 1090000 : 1080000, g4 ? 3655000 : 3230000); break;
        case 3: o.Set(g4 ? 3200000 : 3000000, g4 ? 1090000 : 1080000, g4 ? 2720000 : 2550000); break;
        default: break;
    }
    return 1;
}

int Gypsum_Stiffness(int grade, int direction, const Stiffness_Out& o) {
    if (!Num_In_Range(grade, 0, 2)) return 0;
    switch (direction) {
        case 0: o.Set(2800000, 700000, 2520000); break;
        case 1: o.Set(2200000, 700000, 1980000); break;
        case 2: o.Set(1200000, 700000, 1080000); break;
        case 3:
        case 5: o.Set(1000000, 700000, 900000); break;
        default: break;
    }
    return 1;
}

int Plywood_Stiffness(int grade, int direction, const Stiffness_Out& o) {
    if (!Num_In_Range(grade, 0, 5)) return 0;
    int group = -1;
    switch (direction) {
        case 0: group = 0; break;
        case 1: group = 1; break;
        case 2:
        case 5: group = 2; break;
        case 3: group = 3; break;
        default: break;
    }
    if (group >= 0) {
        const double e = PLY_E[grade][group];
        o.Set(e, PLY_G[grade][group], 0.8 * e);
    }
    return 1;
}

int Particleboard_Stiffness(int grade, int direction, double t, const Stiffness_Out& o) {
    if (!Num_In_Range(grade, 0, 3)) return 0;
    const int band = Particleboard_Band(t);
    if (band < 0) return 1;
    if (direction == 4) {
        const double e = PB_E_PLATE[grade][band];
        o.Set(e, PB_G_PLATE[band], 0.8 * e);
    } else if (direction == 5) {
        const double e = PB_E_INPLANE[grade][band];
        o.Set(e, PB_G_INPLANE[grade][band], 0.8 * e);
    }
    return 1;
}

int Fibreboard_Stiffness(int grade, int direction, double t, const Stiffness_Out& o) {
    if (!Num_In_Range(grade, 0, 1)) return 0;
    if (direction != 4 && direction != 5) return 1;
    const bool plate = direction == 4;
    if (grade == 0) {
        if (t > 3.5 && t <= 5.5) o.Set(4800000, plate ? 200000 : 2000000, 3840000);
        else o.Set(4600000, plate ? 200000 : 1900000, 3680000);
    } else {
        if (t <= 10.0) o.Set(3100000, plate ? 100000 : 1300000, 2480000);
        else o.Set(2900000, plate ? 100000 : 1200000, 2320000);
    }
    return 1;
}

int Kerto_Stiffness(int type, int grade, int direction, const Stiffness_Out& o) {
    double e, e05;
    if (type == MAT_KERTO_S) {
        if (grade != 0) return 0;
        e = 13800000, e05 = 11600000;
    } else {
        if (!Num_In_Range(grade, 0, 1)) return 0;
        e = grade == 0 ? 10000000 : 10500000;
        e05 = grade == 0 ? 8300000 : 8800000;
    }
    if (Lvl_Edge(direction)) o.Set(e, 600000, e05, TWO_THIRDS * 600000);
    else if (Lvl_Flat(direction)) o.Set(e, 380000, e05, TWO_THIRDS * 380000);
    return 1;
}

int Beech_Board_Stiffness(int grade, int direction, double t, const Stiffness_Out& o) {
    if (!Num_In_Range(grade, 0, 2)) return 0;
    const bool parallel = direction == 2 || direction == 5 || direction == 8;
    const bool perpendicular = direction == 3 || direction == 9;
    const bool flat = direction == 4 || direction == 6;
    if (grade <= 1) {
        if (parallel) o.Set(16800000, 760000, 14900000, TWO_THIRDS * 760000);
        else if (perpendicular) o.Set(470000, 760000, 14900000, TWO_THIRDS * 760000);
        else if (flat) o.Set(16800000, 850000, 14900000, TWO_THIRDS * 850000);
        return 1;
    }
    if (perpendicular) {
        if (t < 24.1) o.Set(3500000, 820000, 10900000, TWO_THIRDS * 820000);
        else o.Set(2000000, 820000, 11800000, TWO_THIRDS * 820000);
        return 1;
    }
    if (!parallel && !flat) return 1;
    const double g = parallel ? 820000 : 430000;
    if (t < 24.1) o.Set(11800000, g, 10900000, TWO_THIRDS * g);
    else if (t >= 26.9) o.Set(12800000, g, 11800000, TWO_THIRDS * g);
    return 1;
}

int Steico_Lvl_Stiffness(int type, int grade, int direction, const Stiffness_Out& o) {
    if (type == MAT_STEICO_GLVL ? grade != 0 : !Num_In_Range(grade, 0, 2)) return 0;
    const bool parallel = direction == 2 || direction == 5 || direction == 8;
    const bool perpendicular = direction == 3 || direction == 9;
    const bool flat = direction == 4 || direction == 6;
    if (grade == 0) {
        if (parallel) o.Set(14000000, 600000, 12000000, 400000);
        else if (perpendicular) o.Set(430000, 600000, 12000000, 400000);
        else if (flat) o.Set(14000000, 560000, 12000000, TWO_THIRDS * 560000);
    } else {
        const double e = grade == 1 ? 10000000 : 10600000;
        const double e90 = grade == 1 ? 3500000 : 3000000;
        if (parallel) o.Set(e, 600000, 9000000, 400000);
        else if (perpendicular) o.Set(e90, 600000, 9000000, 400000);
        else if (flat) o.Set(e, 150000, 9000000, 100000);
    }
    return 1;
}

// OSB/2, OSB/3 (grades 0, 1) and OSB/4 (grade 2), EN 12369-1.
int Osb_Strengths(int grade, int direction, double t, const Strength_Out& o) {
    if (!Num_In_Range(grade, 0, 2)) return 0;
    Num_Store(o.fc90, 10000);
    int band = -1;
    if (t > 6.0 && t <= 10.0) band = 0;
    else if (t > 10.0 && t <= 18.0) band = 1;
    else if (t > 18.0 && t <= 25.0) band = 2;
    if (band < 0) return 1;
    const bool g4 = grade == 2;
    static const double fm0[2][3] = {{18000, 16400, 14800}, {24500, 23000, 21000}};
    static const double fm90[2][3] = {{9000, 8200, 7400}, {13000, 12200, 11400}};
    static const double ft0[2][3] = {{9900, 9400, 9000}, {11900, 11400, 10900}};
    static const double ft90[2][3] = {{7200, 7000, 6800}, {8500, 8200, 8000}};
    static const double fc0[2][3] = {{15900, 15400, 14800}, {18100, 17600, 17000}};
    static const double fc90[2][3] = {{12900, 12700, 12400}, {14300, 14000, 13700}};
    const int k = g4 ? 1 : 0;
    const double planar = g4 ? 1100 : 1000;
    const double panel = g4 ? 6900 : 6800;
    switch (direction) {
        case 0:
        case 8: o.Set(fm0[k][band], ft0[k][band], fc0[k][band], planar, NONE); break;
        case 1:
        case 4:
        case 9: o.Set(fm90[k][band], ft90[k][band], fc90[k][band], planar, NONE); break;
        case 2: o.Set(ft0[k][band], ft0[k][band], fc0[k][band], panel, NONE); break;
        case 3:
        case 5: o.Set(ft90[k][band], ft90[k][band], fc90[k][band], panel, NONE); break;
        default: break;
    }
    return 1;
}

int Gypsum_Strengths(int grade, int direction, double t, const Strength_Out& o) {
    if (!Num_In_Range(grade, 0, 2)) return 0;
    int band = -1;
    const bool first_band_closed = direction == 0 || direction == 9;
    if (first_band_closed ? (t >= 12.0 && t <= 13.0) : (t > 12.0 && t <= 13.0)) band = 0;
    else if (t > 14.5 && t <= 15.5) band = 1;
    else if (t > 17.5 && t <= 18.5) band = 2;
    if (band < 0) return 1;
    const double fc_a = grade == 0 ? 3500 : 5500;  // directions 0, 9, 2, 8
    const double fc_b = grade == 0 ? 4200 : 4800;  // directions 1, 4, 3, 5
    const double fc90_plate = grade == 0 ? 3500 : 5500;
    static const double ft_par[3] = {1700, 1400, 1100};
    switch (direction) {
        case 0:
        case 9: {
            static const double fm[3] = {6500, 5400, 4200};
            o.Set(fm[band], ft_par[band], fc_a, 0, fc90_plate);
            break;
        }
        case 1:
        case 4: {
            static const double fm[3] = {2000, 1800, 1500};
            o.Set(fm[band], 700, fc_b, 0, fc90_plate);
            break;
        }
        case 2:
        case 8: {
            static const double fm[3] = {4000, 3800, 3600};
            o.Set(fm[band], ft_par[band], fc_a, 1000, 500);
            break;
        }
        case 3:
        case 5: {
            static const double fm[3] = {2000, 1700, 1400};
            o.Set(fm[band], 700, fc_b, 1000, 500);
            break;
        }
        default: break;
    }
    return 1;
}

int Plywood_Strengths(int grade, int direction, const Strength_Out& o) {
    if (!Num_In_Range(grade, 0, 5)) return 0;
    const int g = Plywood_Strength_Group(direction);
    if (g >= 0)
        o.Set(PLY_FM[grade][g], PLY_FT[grade][g], PLY_FC[grade][g], PLY_FV[grade][g],
              PLY_FC90[grade][g]);
    return 1;
}

// Hardboard (grade 0) and medium board (grade 1), EN 12369-1.
int Fibreboard_Strengths(int grade, int direction, double t, const Strength_Out& o) {
    if (!Num_In_Range(grade, 0, 1)) return 0;
    const bool plate = direction == 0 || direction == 1 || direction == 4 || direction == 9;
    const bool inplane = direction == 5 || direction == 8;
    if (!plate && !inplane) return 1;
    if (grade == 0) {
        if (t > 3.5 && t <= 5.5) o.Set(plate ? 35000 : 26000, 26000, 27000, plate ? 3000 : 18000, 12000);
        else o.Set(plate ? 32000 : 23000, 23000, 24000, plate ? 2500 : 16000, 12000);
    } else {
        // Planar shear of medium board above 10 mm: 0.25 N/mm².
        if (t <= 10.0) o.Set(plate ? 17000 : 9000, 9000, 9000, plate ? 300 : 5500, 8000);
        else o.Set(plate ? 15000 : 8000, 8000, 8000, plate ? 250 : 4500, 8000);
    }
    return 1;
}

int Gypsum_Fibre_Strengths(int grade, int direction, const Strength_Out& o) {
    if (!Num_In_Range(grade, 0, 4)) return 0;
    static const double fm_plate[5] = {4600, 4300, 4000, 3600, 3000};
    static const double fv_plate[5] = {1900, 1800, 1700, 1600, 1400};
    static const double fm_inplane[5] = {4300, 4200, 4100, 4000, 3800};
    static const double ft_inplane[5] = {2500, 2400, 2400, 2300, 2100};
    static const double fv_inplane[5] = {3700, 3600, 3500, 3400, 3200};
    if (direction == 0 || direction == 1 || direction == 4 || direction == 9)
        o.Set(fm_plate[grade], 0, 0, fv_plate[grade], NONE);
    else if (direction == 5 || direction == 8)
        o.Set(fm_inplane[grade], ft_inplane[grade], 8500, fv_inplane[grade], NONE);
    return 1;
}

int Kerto_Strengths(int type, int grade, int direction, const Strength_Out& o) {
    if (type == MAT_KERTO_S) {
        if (grade != 0) return 0;
        if (Lvl_Edge(direction)) o.Set(44000, 35000, 35000, 4200, 6000);
        else if (Lvl_Flat(direction)) o.Set(50000, 35000, 35000, 2300, 2200);
        else if (direction == 6 || direction == 7) Num_Store(o.fc90, 6000);
        return 1;
    }
    if (!Num_In_Range(grade, 0, 1)) return 0;
    const double ftc = grade == 0 ? 19000 : 26000;
    if (Lvl_Edge(direction)) o.Set(grade == 0 ? 28000 : 32000, ftc, ftc, 4500, 9000);
    else if (Lvl_Flat(direction)) o.Set(grade == 0 ? 32000 : 36000, ftc, ftc, 1300, 2200);
    else if (direction == 6 || direction == 7) Num_Store(o.fc90, 9000);
    return 1;
}

int Beech_Board_Strengths(int grade, int service_class, int direction, double t,
                          const Strength_Out& o) {
    if (!Num_In_Range(grade, 0, 2)) return 0;
    const bool sc1 = service_class == 1;
    const bool edge = Lvl_Edge(direction);
    const bool flat = Lvl_Flat(direction);
    if (!edge && !flat) return 1;
    if (grade <= 1) {
        o.Set(edge ? 75000 : 80000, 60000, sc1 ? 69000 : 57500, 8000,
              edge ? (sc1 ? 16800 : 14000) : (sc1 ? 12000 : 10000));
        return 1;
    }
    const double fv = edge ? 7800 : 3800;
    if (t <= 24.1)
        o.Set(edge ? 54000 : 70000, 46000, sc1 ? 68400 : 57000, fv, sc1 ? 48000 : 40000);
    else if (t >= 26.9)
        o.Set(edge ? 59000 : 75000, 49000, sc1 ? 74400 : 62000, fv, sc1 ? 26400 : 22000);
    else
        Num_Store(o.fv, fv);
    return 1;
}

int Steico_Lvl_Strengths(int type, int grade, int direction, const Strength_Out& o) {
    if (type == MAT_STEICO_GLVL ? grade != 0 : !Num_In_Range(grade, 0, 2)) return 0;
    const bool flat = Lvl_Flat(direction);
    const bool edge = Lvl_Edge(direction);
    const bool member = direction == 6;
    switch (grade) {
        case 0:
            if (edge || member) o.Set(44000, 36000, 40000, 4600, 7500);
            else if (flat) o.Set(50000, 36000, 40000, 2600, 3600);
            break;
        case 1:
            if (edge || member) o.Set(30000, 21000, 26000, 4600, 9000);
            else if (flat) o.Set(32000, 21000, 26000, 1100, 4000);
            break;
        default:
            if (edge) o.Set(32000, 21000, 30000, 4600, 9000);
            else if (member) o.Set(32000, 22000, 30000, 4600, 9000);
            else if (flat) o.Set(36000, 21000, 30000, 1100, 4000);
            break;
    }
    return 1;
}

}  // namespace

int Mat_Get_Panel_Stiffness(int type, int grade, int direction, double t, double* e_mean,
                            double* g_mean, double* e_05, double* g_05) {
    const Stiffness_Out o{e_mean, g_mean, e_05, g_05};
    switch (type) {
        case MAT_OSB: return Osb_Stiffness(grade, direction, o);
        case MAT_GIPSKARTON: return Gypsum_Stiffness(grade, direction, o);
        case MAT_SPERRHOLZ: return Plywood_Stiffness(grade, direction, o);
        case MAT_SPANPLATTE: return Particleboard_Stiffness(grade, direction, t, o);
        case MAT_FASERPLATTE: return Fibreboard_Stiffness(grade, direction, t, o);
        case MAT_FERMACELL:
            if (!Num_In_Range(grade, 0, 4)) return 0;
            if (direction == 4 || direction == 5) o.Set(3800000, 1600000, 0);
            return 1;
        case MAT_KERTO_S:
        case MAT_KERTO_Q: return Kerto_Stiffness(type, grade, direction, o);
        case MAT_BAUBUCHE_PLATTE: return Beech_Board_Stiffness(grade, direction, t, o);
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL: return Steico_Lvl_Stiffness(type, grade, direction, o);
        default: return 0;
    }
}

int Mat_Get_Panel_Strengths(int type, int grade, int service_class, int direction, double t,
                            double* f_m, double* f_t, double* f_c, double* f_v, double* f_c90) {
    const Strength_Out o{f_m, f_t, f_c, f_v, f_c90};
    switch (type) {
        case MAT_OSB: return Osb_Strengths(grade, direction, t, o);
        case MAT_GIPSKARTON: return Gypsum_Strengths(grade, direction, t, o);
        case MAT_SPERRHOLZ: return Plywood_Strengths(grade, direction, o);
        case MAT_SPANPLATTE:
            if (!Num_In_Range(grade, 0, 3)) return 0;
            Mat_Get_Particleboard_Strengths(grade, direction, f_m, t, f_t, f_c, f_v, f_c90);
            return 1;
        case MAT_FASERPLATTE: return Fibreboard_Strengths(grade, direction, t, o);
        case MAT_FERMACELL: return Gypsum_Fibre_Strengths(grade, direction, o);
        case MAT_KERTO_S:
        case MAT_KERTO_Q: return Kerto_Strengths(type, grade, direction, o);
        case MAT_BAUBUCHE_PLATTE: return Beech_Board_Strengths(grade, service_class, direction, t, o);
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL: return Steico_Lvl_Strengths(type, grade, direction, o);
        default: return 0;
    }
}

double Mat_Get_Panel_Fc90(int type, int grade, int service_class, int orientation) {
    const bool sc1 = service_class == 1;
    switch (type) {
        case MAT_OSB: return Num_In_Range(grade, 0, 2) ? 10000 : 0;
        case MAT_SPERRHOLZ:
            if (Num_In_Range(grade, 0, 2)) return 4000;
            if (grade == 3) return 9000;
            if (grade == 4) return orientation == 1 ? 10000 : 9000;
            if (grade == 5) return 10000;
            return 0;
        case MAT_SPANPLATTE: {
            // Thickness 0 lies in no band: particleboard has no value here.
            double fc90 = 0;
            if (Num_In_Range(grade, 0, 3))
                Mat_Get_Particleboard_Strengths(grade, 4, nullptr, 0.0, nullptr, nullptr, nullptr,
                                                &fc90);
            return fc90;
        }
        case MAT_FASERPLATTE:
            if (grade == 0) return 12000;
            if (grade == 1) return 8000;
            return 0;
        case MAT_FERMACELL: {
            double fc = 0;
            Mat_Get_Panel_Strengths(MAT_FERMACELL, grade, service_class, 4, 0.0, nullptr, nullptr,
                                    &fc, nullptr, nullptr);
            return fc;
        }
        case MAT_KERTO_S: return grade == 0 ? 6000 : 0;
        case MAT_KERTO_Q: return Num_In_Range(grade, 0, 1) ? 9000 : 0;
        case MAT_BAUBUCHE_PLATTE:
            if (Num_In_Range(grade, 0, 1)) return sc1 ? 16800 : 14000;
            if (grade == 2) return sc1 ? 48000 : 40000;
            return 0;
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL: {
            const bool upright = orientation == 1;
            if (grade == 0) return upright ? 40000 : 7500;
            if (type == MAT_STEICO_GLVL) return 0;
            if (grade == 1) return upright ? 26000 : 9000;
            if (grade == 2) return upright ? 30000 : 9000;
            return 0;
        }
        default: return 0;
    }
}

int Mat_Get_Particleboard_Strengths(int grade, int direction, double* f_m, double t,
                                    double* f_t, double* f_c, double* f_v, double* f_c90) {
    if (!Num_In_Range(grade, 0, 3)) return 0;
    const int band = Particleboard_Band(t);
    if (band < 0) return 0;
    const bool plate = direction == 0 || direction == 1 || direction == 4 || direction == 9;
    const bool inplane = direction == 5 || direction == 8;
    const double ft = PB_FT[grade][band];
    const double fc = PB_FC[grade][band];
    if (plate) {
        Num_Store(f_m, PB_FM_PLATE[grade][band]);
        Num_Store(f_t, ft);
        Num_Store(f_c, fc);
        Num_Store(f_v, PB_FV_PLATE[grade][band]);
        Num_Store(f_c90, PB_FC90_PLATE[band]);
        return 1;
    }
    if (inplane) {
        Num_Store(f_m, ft);
        Num_Store(f_t, ft);
        Num_Store(f_c, fc);
        Num_Store(f_v, PB_FV_INPLANE[grade][band]);
        Num_Store(f_c90, fc);
        return 1;
    }
    return 0;
}

int Mat_Get_LVL_Strengths_By_Size(int sw, int direction, double b, double c, double e,
                                  double l, double* f_m, double* f_t, double* f_c, double* f_v,
                                  double* f_c90) {
    if (sw != 0) return 0;
    if (!(Num_In_Range(direction, 0, 6) || direction == 8 || direction == 9)) return 0;
    const double o = std::max(b, 300.0);
    const double lp = std::max(l, 840.0);
    const double ft = 36.0 * std::pow(3000.0 / lp, 0.075);
    if (Lvl_Flat(direction)) {
        // A cut-out as deep as the member leaves no flatwise bending capacity.
        const double rest = 1.0 - e / o;
        if (!(rest > 0.0)) return 0;
        const double fm = std::min(50.0 * std::pow(300.0 / o, 0.15), ft / rest);
        Num_Store(f_m, fm * 1000.0);
        Num_Store(f_t, ft * 1000.0);
        Num_Store(f_c, 40000.0);
        Num_Store(f_v, std::min(2.45 * std::pow(300.0 / o, 0.25), 2.6) * 1000.0);
        Num_Store(f_c90, 3600.0);
        return 1;
    }
    if (!(c > 0.0)) return 0;
    const double fm = 44.0 * std::pow(300.0 / c, 0.15);
    Num_Store(f_m, fm * 1000.0);
    if (direction == 6) Num_Store(f_t, 36.0 * std::pow(3000.0 / o, 0.075) * 1000.0);
    else Num_Store(f_t, ft * 1000.0);
    Num_Store(f_c, 40000.0);
    Num_Store(f_v, 4600.0);
    Num_Store(f_c90, 7500.0);
    return 1;
}

double Mat_Get_Kl_LVL(double l) {
    if (!(l > 0.0)) return 1.0;
    return std::min(std::pow(3000.0 / l, 0.06), 1.1);
}

int Mat_Is_LVL(int type) {
    return (type == MAT_STEICO_GLVL || type == MAT_KERTO_S || type == MAT_KERTO_Q ||
            type == MAT_BAUBUCHE_PLATTE || type == MAT_STEICO_LVL)
               ? 1
               : 0;
}

double Mat_Get_Panel_Min_Thickness(int type) {
    switch (type) {
        case MAT_OSB: return 6;
        case MAT_GIPSKARTON: return 12;
        case MAT_SPERRHOLZ: return 3;
        case MAT_SPANPLATTE: return 6;
        case MAT_FASERPLATTE: return 3.5;
        default: return 3;
    }
}

double Mat_Get_Panel_Max_Thickness(int type) {
    switch (type) {
        case MAT_OSB: return 25;
        case MAT_GIPSKARTON: return 18.5;
        case MAT_SPANPLATTE: return 50;
        default: return 999;
    }
}
