// Minimum spacings and edge and end distances: EN 1995-1-1 Tables 8.2 to
// 8.5, 8.7 and 8.8 with the German annex's additions and the recommended
// values, the DIN 1052 variants, panels and steel plates, LVL "Kerto",
// connectors with their bolts, angles in every quadrant, absent
// destinations and user-defined screws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connection_fixture.h"
#include "connections/vm_spacing.h"

namespace {

enum Rules { EN_DE, EN_REC, DIN };

const double S60 = std::sqrt(3.0) / 2.0;  // sin 60 degrees
const double Sin20 = std::sin(20.0 * 3.14159265358979 / 180.0);

struct Case {
    const char* what;
    Rules rules;
    int kind, predrilled, fitted, douglas, min_rule, type;
    double rho, d, d_b, alpha_deg, theta;
    double v[6];   // a1, a2, a3,t, a3,c, a4,t, a4,c in units of scale
    double scale;  // d for rows in multiples of d, 1 for rows in mm
    int code;
};

// Rows that follow the column of a table directly give the factors of d.
const Case Cases[] = {
    // ---- nails, Table 8.2 (German annex) --------------------------------
    {"nail d 4 along", EN_DE, 0, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, {10, 5, 15, 10, 5, 5}, 4, 2},
    {"nail d 4 across", EN_DE, 0, 0, 0, 0, 0, 0, 350, 4, 4, 90, 90, {5, 5, 10, 10, 7, 5}, 4, 2},
    {"nail d 4.99", EN_DE, 0, 0, 0, 0, 0, 0, 350, 4.99, 4.99, 0, 90, {10, 5, 15, 10, 5, 5}, 4.99, 2},
    {"nail d 5", EN_DE, 0, 0, 0, 0, 0, 0, 350, 5, 5, 0, 90, {12, 5, 15, 10, 5, 5}, 5, 2},
    {"nail d 5 across", EN_DE, 0, 0, 0, 0, 0, 0, 350, 5, 5, 90, 90, {5, 5, 10, 10, 10, 5}, 5, 2},
    {"nail rho 420", EN_DE, 0, 0, 0, 0, 0, 0, 420, 4, 4, 0, 90, {10, 5, 15, 10, 5, 5}, 4, 2},
    {"nail rho 420.01", EN_DE, 0, 0, 0, 0, 0, 0, 420.01, 4, 4, 0, 90, {15, 7, 20, 15, 7, 7}, 4, 2},
    {"nail rho 420.01 d 5 across", EN_DE, 0, 0, 0, 0, 0, 0, 420.01, 5, 5, 90, 90, {7, 7, 15, 15, 12, 7}, 5, 2},
    {"nail predrilled", EN_DE, 0, 1, 0, 0, 0, 0, 350, 4, 4, 0, 90, {5, 3, 12, 7, 3, 3}, 4, 2},
    {"nail predrilled d 6 across", EN_DE, 0, 1, 0, 0, 0, 0, 350, 6, 6, 90, 90, {4, 4, 7, 7, 7, 3}, 6, 2},
    {"special nail", EN_DE, 40, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, {10, 5, 15, 10, 5, 5}, 4, 2},
    // ---- nails, DIN 1052 --------------------------------------------------------
    {"DIN nail d 4.99 across", DIN, 0, 0, 0, 0, 0, 0, 350, 4.99, 4.99, 90, 90, {5, 5, 7, 7, 7, 5}, 4.99, 10},
    {"DIN nail d 5 across", DIN, 0, 0, 0, 0, 0, 0, 350, 5, 5, 90, 90, {5, 5, 10, 10, 10, 5}, 5, 10},
    {"DIN nail d 4 along", DIN, 0, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, {10, 5, 12, 7, 5, 5}, 4, 10},
    {"DIN nail predrilled", DIN, 0, 1, 0, 0, 0, 0, 350, 4, 4, 0, 90, {5, 3, 12, 7, 3, 3}, 4, 10},
    {"DIN nail predrilled across", DIN, 0, 1, 0, 0, 0, 0, 350, 4, 4, 90, 90, {3, 3, 7, 7, 5, 3}, 4, 10},
    // ---- panels and plates -----------------------------------------------------
    {"OSB x 0.85, a4,c 3d", EN_DE, 0, 0, 0, 0, 0, 4, 550, 3, 3, 0, 90, {12.75, 5.95, 20, 15, 7, 3}, 3, 2},
    {"OSB recommended values", EN_REC, 0, 0, 0, 0, 0, 4, 550, 3, 3, 0, 90, {12.75, 5.95, 20, 15, 7, 7}, 3, 2},
    {"particleboard a4,c 3d", EN_DE, 0, 0, 0, 0, 0, 7, 600, 3, 3, 0, 90, {12.75, 5.95, 20, 15, 7, 3}, 3, 2},
    {"DIN OSB", DIN, 0, 0, 0, 0, 0, 4, 550, 3, 3, 0, 90, {15, 7, 20, 15, 7, 7}, 3, 10},
    {"OSB predrilled", EN_DE, 0, 1, 0, 0, 0, 4, 550, 3, 3, 0, 90, {4.25, 2.55, 12, 7, 3, 3}, 3, 2},
    {"plasterboard a1 10d", EN_DE, 0, 0, 0, 0, 0, 5, 700, 2.5, 2.5, 0, 90, {8.5, 5.95, 20, 15, 7, 7}, 2.5, 2},
    {"steel plate x 0.7", EN_DE, 0, 0, 0, 0, 0, 12, 350, 4, 4, 0, 90, {7, 3.5, 15, 10, 5, 5}, 4, 2},
    {"aluminium plate x 0.7", EN_REC, 0, 0, 0, 0, 0, 16, 350, 4, 4, 0, 90, {7, 3.5, 15, 10, 5, 5}, 4, 2},
    {"DIN steel plate half a1", DIN, 0, 0, 0, 0, 0, 12, 350, 5, 5, 0, 90, {6, 5, 15, 10, 5, 5}, 5, 10},
    {"DIN steel plate a1 at least 5d", DIN, 0, 0, 0, 0, 0, 12, 350, 4, 4, 90, 90, {5, 5, 7, 7, 7, 5}, 4, 10},
    // ---- edge distances of the thinner-timber rule ----------------------------
    {"7d rule rho 350", EN_DE, 0, 0, 0, 0, 1, 0, 350, 4, 4, 0, 90, {10, 5, 15, 10, 10, 10}, 4, 2},
    {"7d rule rho 450", EN_DE, 0, 0, 0, 0, 1, 0, 450, 4, 4, 0, 90, {15, 7, 20, 15, 14, 14}, 4, 2},
    {"7d rule predrilled", EN_DE, 0, 1, 0, 0, 1, 0, 450, 4, 4, 0, 90, {5, 3, 12, 7, 3, 3}, 4, 2},
    // ---- screws ------------------------------------------------------------------
    {"user SPAX d 8 Douglas", EN_DE, 44, 0, 0, 1, 0, 0, 350, 8, 8, 0, 90, {18, 5, 22.5, 22.5, 5, 5}, 8, 2},
    {"user SPAX d 8", EN_DE, 44, 0, 0, 0, 0, 0, 350, 8, 8, 0, 90, {12, 5, 15, 15, 5, 5}, 8, 2},
    {"user SPAX predrilled", EN_DE, 44, 1, 0, 1, 0, 0, 350, 8, 8, 0, 90, {5, 3, 12, 7, 3, 3}, 8, 2},
    {"wood screw 6.01 predrilled", EN_DE, 5, 1, 0, 0, 0, 0, 350, 6.01, 6.01, 0, 90, {5, 3, 12, 7, 3, 3}, 6.01, 2},
    {"wood screw 6.01 not predrilled", EN_DE, 5, 0, 0, 0, 0, 0, 350, 6.01, 6.01, 0, 90, {12, 5, 15, 10, 5, 5}, 6.01, 2},
    {"wood screw 6.011 as bolt", EN_DE, 5, 1, 0, 0, 0, 0, 350, 6.011, 6.011, 0, 90,
     {30.055, 24.044, 80, 24.044, 18.033, 18.033}, 1, 4},
    {"wood screw as bolt, never fitted", DIN, 5, 1, 1, 0, 0, 0, 350, 8, 8, 0, 90, {40, 32, 80, 32, 24, 24}, 1, 9},
    {"approval screw always predrilled", EN_DE, 13, 0, 0, 0, 0, 0, 350, 8, 8, 0, 90, {5, 3, 12, 7, 3, 3}, 8, 2},
    {"CSA 4.5 as 4.0", EN_DE, 46, 0, 0, 0, 0, 0, 350, 4.5, 4.5, 0, 90, {10, 5, 15, 10, 5, 5}, 4, 2},
    {"CSA 4.1 as it is", EN_DE, 46, 0, 0, 0, 0, 0, 350, 4.1, 4.1, 0, 90, {10, 5, 15, 10, 5, 5}, 4.1, 2},
    {"CSA 5.1 as it is", EN_DE, 46, 0, 0, 0, 0, 0, 350, 5.1, 5.1, 0, 90, {12, 5, 15, 10, 5, 5}, 5.1, 2},
    // ---- Kerto ---------------------------------------------------------------------
    {"Kerto-S nail predrilled", EN_DE, 0, 1, 0, 0, 0, 10, 510, 4, 4, 0, 90, {10, 5, 15, 10, 5, 5}, 4, 2},
    {"Kerto-S nail DIN", DIN, 0, 0, 0, 0, 0, 10, 510, 4, 4, 0, 90, {10, 5, 15, 10, 5, 5}, 4, 10},
    {"Kerto-Q nail", EN_DE, 0, 0, 0, 0, 0, 11, 510, 4, 4, 0, 90, {7, 5, 7, 5, 3, 3}, 4, 2},
    {"Kerto-Q nail across", EN_DE, 0, 0, 0, 0, 0, 11, 510, 4, 4, 90, 90, {5, 5, 4, 5, 7, 3}, 4, 2},
    {"Kerto-S approval screw 6.1", EN_DE, 13, 0, 0, 0, 0, 10, 510, 6.1, 6.1, 0, 90, {12, 5, 15, 10, 5, 5}, 6.1, 2},
    {"Kerto-S approval screw 8 as bolt", EN_DE, 13, 0, 0, 0, 0, 10, 510, 8, 8, 0, 90, {56, 32, 105, 32, 24, 24}, 1, 4},
    {"Kerto-S bolt", EN_DE, 30, 0, 0, 0, 0, 10, 510, 12, 12, 0, 90, {84, 48, 105, 48, 36, 36}, 1, 4},
    {"Kerto-S bolt DIN", DIN, 30, 0, 0, 0, 0, 10, 510, 12, 12, 0, 90, {84, 48, 105, 48, 36, 36}, 1, 9},
    {"Kerto-Q bolt across", EN_DE, 30, 0, 0, 0, 0, 11, 510, 12, 12, 90, 90, {48, 48, 60, 48, 48, 36}, 1, 4},
    {"Kerto-S dowel across", EN_DE, 29, 0, 0, 0, 0, 10, 510, 12, 12, 90, 90, {48, 48, 105, 105, 48, 36}, 1, 4},
    {"Kerto-S dowel along", DIN, 29, 0, 0, 0, 0, 10, 510, 12, 12, 0, 90, {84, 48, 105, 36, 36, 36}, 1, 9},
    {"Kerto-Q dowel across", EN_DE, 29, 0, 0, 0, 0, 11, 510, 12, 12, 90, 90, {36, 36, 60, 48, 48, 36}, 1, 4},
    // ---- staples, Table 8.3 -------------------------------------------------------
    {"staple crown 29.99", EN_DE, 1, 0, 0, 0, 0, 0, 350, 2, 2, 0, 29.99, {20, 15, 20, 15, 15, 10}, 2, 3},
    {"staple crown 30", EN_DE, 1, 0, 0, 0, 0, 0, 350, 2, 2, 0, 30, {15, 15, 20, 15, 15, 10}, 2, 3},
    {"staple in OSB across", EN_DE, 1, 0, 0, 0, 0, 4, 600, 2, 2, 90, 30, {8.5, 12.75, 15, 15, 20, 10}, 2, 3},
    {"staple in Kerto x 0.85", EN_DE, 1, 0, 0, 0, 0, 10, 510, 2, 2, 0, 45, {12.75, 12.75, 20, 15, 15, 10}, 2, 3},
    {"DIN staple crown 30 across", DIN, 1, 0, 0, 0, 0, 0, 350, 2, 2, 90, 30, {10, 10, 15, 15, 15, 7.5}, 2, 13},
    {"DIN staple crown 20", DIN, 1, 0, 0, 0, 0, 4, 600, 2, 2, 0, 20, {20, 10, 20, 15, 10, 5 + 5 * Sin20}, 2, 13},
    // ---- bolts, Table 8.4 ----------------------------------------------------------
    {"bolt along", EN_DE, 30, 0, 0, 0, 0, 0, 380, 12, 12, 0, 90, {60, 48, 84, 48, 36, 36}, 1, 4},
    {"bolt across", EN_DE, 30, 0, 0, 0, 0, 0, 380, 12, 12, 90, 90, {48, 48, 84, 84, 48, 36}, 1, 4},
    {"bolt d 8: 80 mm", EN_REC, 30, 0, 0, 0, 0, 0, 380, 8, 8, 0, 90, {40, 32, 80, 32, 24, 24}, 1, 4},
    {"DIN bolt along", DIN, 30, 0, 0, 0, 0, 0, 380, 12, 12, 0, 90, {60, 48, 84, 48, 36, 36}, 1, 9},
    {"DIN bolt across", DIN, 30, 0, 0, 0, 0, 0, 380, 12, 12, 90, 90, {48, 48, 84, 84, 36, 36}, 1, 9},
    {"DIN bolt 60", DIN, 30, 0, 0, 0, 0, 0, 380, 12, 12, 60, 90, {48, 48, 84, 84 * S60, 36, 36}, 1, 9},
    {"DIN bolt 30: at least 4d", DIN, 30, 0, 0, 0, 0, 0, 380, 12, 12, 30, 90,
     {(3 + 2 * S60) * 12, 48, 84, 48, 36, 36}, 1, 9},
    // ---- dowels, Table 8.5 -------------------------------------------------------
    {"dowel along", EN_DE, 29, 0, 0, 0, 0, 0, 380, 12, 12, 0, 90, {60, 36, 84, 42, 36, 36}, 1, 5},
    {"dowel across", EN_DE, 29, 0, 0, 0, 0, 0, 380, 12, 12, 90, 90, {36, 36, 84, 84, 48, 36}, 1, 5},
    {"dowel d 10: 40 mm", EN_DE, 29, 0, 0, 0, 0, 0, 380, 10, 10, 0, 90, {50, 30, 80, 40, 30, 30}, 1, 5},
    {"fitted bolt as dowel", EN_DE, 30, 0, 1, 0, 0, 0, 380, 12, 12, 0, 90, {60, 36, 84, 42, 36, 36}, 1, 5},
    {"DIN dowel across", DIN, 29, 0, 0, 0, 0, 0, 380, 12, 12, 90, 90, {36, 36, 84, 84, 36, 36}, 1, 8},
    {"DIN dowel along", DIN, 29, 0, 0, 0, 0, 0, 380, 12, 12, 0, 90, {60, 36, 84, 36, 36, 36}, 1, 8},
    // ---- connectors with their bolts, Tables 8.7 / 8.8 -------------------------------
    {"ring A1", EN_DE, 25, 0, 0, 0, 0, 0, 380, 65, 12, 0, 90, {130, 78, 130, 78, 39, 39}, 1, 7},
    {"ring A1 DIN", DIN, 25, 0, 0, 0, 0, 0, 380, 65, 12, 0, 90, {130, 78, 130, 78, 39, 39}, 1, 18},
    {"shear plate B1", EN_REC, 31, 0, 0, 0, 0, 0, 380, 65, 12, 0, 90, {130, 78, 130, 78, 39, 39}, 1, 7},
    {"toothed C1 across", EN_DE, 26, 0, 0, 0, 0, 0, 380, 50, 12, 90, 90, {60, 60, 100, 84, 48, 36}, 1, 8},
    {"toothed C5 DIN across", DIN, 27, 0, 0, 0, 0, 0, 380, 50, 12, 90, 90, {60, 60, 100, 84, 40, 36}, 1, 20},
    {"toothed C2", EN_DE, 32, 0, 0, 0, 0, 0, 380, 50, 12, 0, 90, {75, 60, 100, 60, 36, 36}, 1, 8},
    {"toothed C10", EN_DE, 28, 0, 0, 0, 0, 0, 380, 50, 12, 0, 90, {100, 60, 100, 60, 36, 36}, 1, 9},
    {"toothed C11 DIN", DIN, 33, 0, 0, 0, 0, 0, 380, 50, 12, 0, 90, {100, 60, 100, 60, 36, 36}, 1, 21},
    {"bolt term governs", EN_DE, 26, 0, 0, 0, 0, 0, 380, 40, 16, 90, 90, {64, 64, 112, 112, 64, 48}, 1, 8},
    // ---- angles in every quadrant: the end or edge the load points at ----------------
    {"bolt 60", EN_DE, 30, 0, 0, 0, 0, 0, 380, 12, 12, 60, 90,
     {54, 48, 84, (1 + 6 * S60) * 12, (2 + 2 * S60) * 12, 36}, 1, 4},
    {"bolt 120", EN_DE, 30, 0, 0, 0, 0, 0, 380, 12, 12, 120, 90,
     {54, 48, 84, (1 + 6 * S60) * 12, (2 + 2 * S60) * 12, 36}, 1, 4},
    {"bolt 240", EN_DE, 30, 0, 0, 0, 0, 0, 380, 12, 12, 240, 90,
     {54, 48, 84, (1 + 6 * S60) * 12, (2 + 2 * S60) * 12, 36}, 1, 4},
    {"bolt 300", EN_DE, 30, 0, 0, 0, 0, 0, 380, 12, 12, 300, 90,
     {54, 48, 84, (1 + 6 * S60) * 12, (2 + 2 * S60) * 12, 36}, 1, 4},
    {"bolt -60", EN_DE, 30, 0, 0, 0, 0, 0, 380, 12, 12, -60, 90,
     {54, 48, 84, (1 + 6 * S60) * 12, (2 + 2 * S60) * 12, 36}, 1, 4},
    {"bolt 270", EN_DE, 30, 0, 0, 0, 0, 0, 380, 12, 12, 270, 90, {48, 48, 84, 84, 48, 36}, 1, 4},
    {"dowel 300", EN_DE, 29, 0, 0, 0, 0, 0, 380, 12, 12, 300, 90,
     {48, 36, 84, 84 * S60, (2 + 2 * S60) * 12, 36}, 1, 5},
    {"dowel 340", EN_DE, 29, 0, 0, 0, 0, 0, 380, 12, 12, 340, 90,
     {(3 + 2 * std::cos(20 * 3.14159265358979 / 180)) * 12, 36, 84, 42,
      (2 + 2 * Sin20) * 12 > 36 ? (2 + 2 * Sin20) * 12 : 36, 36}, 1, 5},
    {"ring 170", EN_DE, 25, 0, 0, 0, 0, 0, 380, 65, 12, 170, 90,
     {(1.2 + 0.8 * std::cos(10 * 3.14159265358979 / 180)) * 65, 78, 130, 78,
      (0.6 + 0.2 * std::sin(10 * 3.14159265358979 / 180)) * 65, 39}, 1, 7},
    {"nail 150", EN_DE, 0, 0, 0, 0, 0, 0, 350, 4, 4, 150, 90,
     {(5 + 5 * S60) * 4, 20, (10 + 5 * S60) * 4, 40, 24, 20}, 1, 2},
};

TEST(Spacings, TablesOfBothDesignCodes) {
    NAD_EC5_Params annex{};
    for (const Case& k : Cases) {
        SCOPED_TRACE(k.what);
        if (k.rules == DIN) {
            Vm_Annex_EC5 = nullptr;
        } else {
            NAD_Init_EC5(&annex);
            NAD_Set_EC5_Variant(&annex, k.rules == EN_DE ? 1 : 0);
            Vm_Annex_EC5 = &annex;
        }
        double v[6] = {-1, -1, -1, -1, -1, -1};
        const int code = Vm_Calc_Min_Spacings(k.kind, k.predrilled, k.fitted, k.douglas, k.min_rule,
                                              k.type, k.rho, k.d, k.d_b,
                                              k.alpha_deg * 3.14159265359 / 180.0, k.theta, &v[0],
                                              &v[1], &v[2], &v[3], &v[4], &v[5]);
        EXPECT_EQ(code, k.code);
        static const char* names[6] = {"a1", "a2", "a3,t", "a3,c", "a4,t", "a4,c"};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(v[i], k.v[i] * k.scale, 1e-9 * (1 + k.v[i] * k.scale)) << names[i];
    }
    Vm_Annex_EC5 = nullptr;
}

TEST(Spacings, AbsentDestinationsAndKindsWithoutRule) {
    Vm_Annex_EC5 = nullptr;
    double a2 = -1, a3t = -1, a3c = -1, a4t = -1, a4c = -1;
    EXPECT_EQ(Vm_Calc_Min_Spacings(0, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, nullptr, &a2, &a3t, &a3c,
                                   &a4t, &a4c),
              10);
    EXPECT_EQ(a2, 20);
    EXPECT_EQ(a3t, 48);
    EXPECT_EQ(a3c, 28);
    EXPECT_EQ(a4t, 20);
    EXPECT_EQ(a4c, 20);
    EXPECT_EQ(Vm_Calc_Min_Spacings(30, 0, 0, 0, 0, 0, 350, 12, 12, 0, 90, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr),
              9);
    // Kinds without a rule, and angles that are not numbers, write nothing.
    for (int kind : {-2, -1, 47, 1000}) {
        double v[6] = {-1, -1, -1, -1, -1, -1};
        EXPECT_EQ(Vm_Calc_Min_Spacings(kind, 0, 0, 0, 0, 0, 350, 4, 4, 0, 90, &v[0], &v[1], &v[2],
                                       &v[3], &v[4], &v[5]),
                  0)
            << kind;
        for (double x : v) EXPECT_EQ(x, -1);
    }
    double v[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Vm_Calc_Min_Spacings(0, 0, 0, 0, 0, 0, 350, 4, 4, NAN, 90, &v[0], &v[1], &v[2], &v[3],
                                   &v[4], &v[5]),
              0);
    EXPECT_EQ(Vm_Calc_Min_Spacings(30, 0, 0, 0, 0, 0, 350, 12, 12, INFINITY, 90, &v[0], &v[1],
                                   &v[2], &v[3], &v[4], &v[5]),
              0);
    for (double x : v) EXPECT_EQ(x, -1);
    // A huge angle is folded, not looped over.
    EXPECT_EQ(Vm_Calc_Min_Spacings(30, 0, 0, 0, 0, 0, 350, 12, 12, 1e300, 90, &v[0], &v[1], &v[2],
                                   &v[3], &v[4], &v[5]),
              9);
    for (double x : v) EXPECT_TRUE(std::isfinite(x));
}

TEST(Spacings, UserDefinedScrewBlocks) {
    Vm_User_Screw screw{};
    screw.d = 6;
    screw.spacing_rule = 1;
    const double across = 3.14159265359 / 2;
    double v[6] = {};
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings(screw, 0, 0, across, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 1);
    const double expected[6] = {30, 24, 72, 72, 42, 18};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i], expected[i], 1e-9) << i;
    // d below 4.01: a4,t with 2 sin; along the grain a2 = 3d.
    screw.d = 4;
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings(screw, 0, -10, across, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 1);
    EXPECT_NEAR(v[4], 20, 1e-9);
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings(screw, 0, 3, 0, nullptr, &v[1], nullptr, nullptr, &v[4], nullptr), 1);
    EXPECT_NEAR(v[1], 12, 1e-9);
    EXPECT_NEAR(v[4], 12, 1e-9);
    // Not applicable: flag, member, rule.
    double w[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings(screw, 1, 0, 0, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]), 0);
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings(screw, 0, 4, 0, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]), 0);
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings(screw, 0, -11, 0, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]), 0);
    screw.spacing_rule = 3;
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings(screw, 0, 0, 0, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]), 0);
    for (double x : w) EXPECT_EQ(x, -1);
    // The second rule set: spacing rules 2 and 3.
    screw.d = 8;
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings_B(screw, 0, 2, across, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 1);
    const double expected_b[6] = {40, 20, 96, 40, 56, 24};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i], expected_b[i], 1e-9) << i;
    screw.spacing_rule = 2;
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings_B(screw, 0, 0, 0, &v[0], nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings(screw, 0, 0, 0, &v[0], nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    screw.spacing_rule = 1;
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings_B(screw, 0, 0, 0, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]), 0);
    EXPECT_EQ(Vm_Calc_User_Screw_Spacings_B(screw, 1, 0, 0, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5]), 0);
}

}  // namespace
