// The timber grade tables against the published standards: EN 338:2016
// (softwood and hardwood under EN 1995), EN 14080:2013 (glulam), DIN
// 1052:2008 (softwood, hardwood and glulam under DIN 1052) and EN 1194 for
// the shear strength of the DIN glulam classes under EN 1995.
#include <gtest/gtest.h>

#include "catalogues/holzgueten.h"
#include "code_fixture.h"

namespace {

struct Standard_Row {
    const char* source;
    bool en;
    int type;
    int grade;
    // N/mm² and kg/m³ as the standard prints them.
    double e0_mean, e90_mean, g_mean, rho_k, f_m, f_t0, f_c0, f_c90, f_v;
};

const Standard_Row Standard_Rows[] = {
    {"EN 338:2016 C16", true, 0, 1, 8000, 270, 500, 310, 16, 8.5, 17, 2.2, 3.2},
    {"EN 338:2016 C24", true, 0, 5, 11000, 370, 690, 350, 24, 14.5, 21, 2.5, 4.0},
    {"EN 338:2016 C30", true, 0, 7, 12000, 400, 750, 380, 30, 19, 24, 2.7, 4.0},
    {"DIN 1052:2008 C24", false, 0, 5, 11000, 370, 690, 350, 24, 14, 21, 2.5, 2.0},
    {"DIN 1052:2008 C30", false, 0, 7, 12000, 400, 750, 380, 30, 18, 23, 2.7, 2.0},
    {"EN 338:2016 D30", true, 1, 2, 11000, 730, 690, 530, 30, 18, 24, 5.3, 3.9},
    {"EN 338:2016 D50", true, 1, 5, 14000, 930, 880, 620, 50, 30, 30, 6.2, 4.5},
    {"EN 338:2016 D70", true, 1, 7, 20000, 1330, 1250, 800, 70, 42, 36, 12.0, 5.0},
    {"DIN 1052:2008 D40", false, 1, 2, 11000, 750, 700, 590, 40, 24, 26, 8.8, 3.8},
    {"DIN 1052:2008 D50", false, 1, 3, 14000, 930, 880, 650, 50, 30, 29, 9.7, 4.6},
    {"EN 14080:2013 GL22h", true, 2, 1, 10500, 300, 650, 370, 22, 17.6, 22, 2.5, 3.5},
    {"EN 14080:2013 GL24h", true, 2, 2, 11500, 300, 650, 385, 24, 19.2, 24, 2.5, 3.5},
    {"EN 14080:2013 GL28c", true, 2, 11, 12500, 300, 650, 390, 28, 19.5, 24, 2.5, 3.5},
    {"EN 14080:2013 GL24h under DIN", false, 2, 2, 11500, 300, 650, 385, 24, 19.2, 24, 2.5, 3.5},
    {"DIN 1052:2008 GL28h", false, 3, 2, 12600, 420, 780, 410, 28, 19.5, 26.5, 3.0, 2.5},
    {"DIN 1052:2008 GL36c", false, 3, 7, 14700, 460, 850, 430, 36, 22.5, 29, 3.3, 2.5},
    {"EN 1194 GL28h under EN 1995", true, 3, 2, 12600, 420, 780, 410, 28, 19.5, 26.5, 3.0, 3.2},
    {"EN 1194 GL36h under EN 1995", true, 3, 6, 14700, 490, 910, 450, 36, 26, 31, 3.6, 4.3},
};

class Grade_Tables : public Design_Code {};

TEST_F(Grade_Tables, CharacteristicValuesFollowTheStandards) {
    for (const Standard_Row& row : Standard_Rows) {
        SCOPED_TRACE(row.source);
        Use(row.en);
        double e = 0, g = 0, e90 = 0, rho = 0;
        ASSERT_EQ(Mat_Get_Stiffness(row.type, row.grade, 6, 0.0, &e, &g, nullptr, nullptr), 1);
        EXPECT_DOUBLE_EQ(e, row.e0_mean * 1000);
        EXPECT_DOUBLE_EQ(g, row.g_mean * 1000);
        ASSERT_EQ(Mat_Get_E90(row.type, row.grade, &e90), 1);
        EXPECT_DOUBLE_EQ(e90, row.e90_mean * 1000);
        ASSERT_EQ(Mat_Get_Density(row.type, row.grade, 0.0, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, row.rho_k);
        double fm = 0, ft = 0, fc = 0, fv = 0, fc90 = 0;
        ASSERT_EQ(Mat_Get_Strengths(row.type, row.grade, 1, 6, 200, 200, &fm, &ft, &fc, &fv,
                                    &fc90, nullptr),
                  1);
        EXPECT_DOUBLE_EQ(fm, row.f_m * 1000);
        EXPECT_DOUBLE_EQ(ft, row.f_t0 * 1000);
        EXPECT_DOUBLE_EQ(fc, row.f_c0 * 1000);
        EXPECT_DOUBLE_EQ(fc90, row.f_c90 * 1000);
        EXPECT_DOUBLE_EQ(fv, row.f_v * 1000);
        EXPECT_DOUBLE_EQ(Mat_Get_Fc90(row.type, row.grade, 1, 0), row.f_c90 * 1000);
    }
}

TEST_F(Grade_Tables, FifthPercentileStiffnessByFamily) {
    Use_En();
    double e05 = 0, g05 = 0;
    ASSERT_EQ(Mat_Get_Stiffness(0, 5, 6, 0, nullptr, nullptr, &e05, &g05), 1);
    EXPECT_NEAR(e05, 11000000.0 * 2 / 3, 1e-6);  // EN 338 C24: E_0,05 7.4 kN/mm²
    EXPECT_NEAR(g05, 690000.0 * 2 / 3, 1e-6);
    ASSERT_EQ(Mat_Get_Stiffness(1, 5, 6, 0, nullptr, nullptr, &e05, &g05), 1);
    EXPECT_NEAR(e05, 14000000.0 * 5 / 6, 1e-6);
    EXPECT_NEAR(g05, 880000.0 * 2 / 3, 1e-6);
    ASSERT_EQ(Mat_Get_Stiffness(2, 2, 6, 0, nullptr, nullptr, &e05, &g05), 1);
    EXPECT_NEAR(e05, 11500000.0 * 5 / 6, 1e-6);  // EN 14080 GL24h: 9.6 kN/mm²
    EXPECT_NEAR(g05, 650000.0 * 5 / 6, 1e-6);
    ASSERT_EQ(Mat_Get_Stiffness(17, 1, 6, 0, nullptr, nullptr, &e05, &g05), 1);
    EXPECT_NEAR(e05, 16800000.0 * 5 / 6, 1e-6);
    EXPECT_NEAR(g05, 760000.0 * 2 / 3, 1e-6);
}

TEST_F(Grade_Tables, TableSizesAndNames) {
    EXPECT_STREQ(Mat_Softwood_EC5[0].name, "C14");
    EXPECT_STREQ(Mat_Softwood_DIN[11].name, "C50");
    EXPECT_STREQ(Mat_Hardwood_EC5[7].name, "D70");
    EXPECT_STREQ(Mat_Hardwood_DIN[0].name, "D30");
    EXPECT_STREQ(Mat_Glulam_EC[13].name, "GL32c");
    EXPECT_STREQ(Mat_Glulam_DIN[7].name, "GL36c (BS18)");
    EXPECT_STREQ(Mat_GL75[1].name, "GL75 hochkant");
}

TEST_F(Grade_Tables, SoftwoodDiffersBetweenCodes) {
    double fv = 0, ft = 0;
    Use_En();
    ASSERT_EQ(Mat_Get_Strengths(0, 5, 1, 6, 200, 200, nullptr, &ft, nullptr, &fv, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(fv, 4000);
    EXPECT_DOUBLE_EQ(ft, 14500);
    Use_Din();
    ASSERT_EQ(Mat_Get_Strengths(0, 5, 1, 6, 200, 200, nullptr, &ft, nullptr, &fv, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(fv, 2000);
    EXPECT_DOUBLE_EQ(ft, 14000);
}

TEST_F(Grade_Tables, D60ExistsOnlyUnderEn) {
    double rho = UNTOUCHED, e = UNTOUCHED;
    Use_En();
    EXPECT_EQ(Mat_Get_Density(1, 6, 0, &rho, nullptr), 1);
    EXPECT_DOUBLE_EQ(rho, 700);
    EXPECT_DOUBLE_EQ(Mat_Get_Unit_Weight(1, 6), 8.4);
    EXPECT_DOUBLE_EQ(Mat_Get_Fc90(1, 6, 1, 0), 10500);
    Use_Din();
    rho = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Density(1, 6, 0, &rho, nullptr), 0);
    EXPECT_DOUBLE_EQ(rho, UNTOUCHED);
    EXPECT_DOUBLE_EQ(Mat_Get_Unit_Weight(1, 6), 0.0);
    EXPECT_EQ(Mat_Get_Stiffness(1, 6, 6, 0, &e, nullptr, nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(e, UNTOUCHED);
    EXPECT_DOUBLE_EQ(Mat_Get_Fc90(1, 6, 1, 0), 0.0);
    // The DIN table's D60 is its grade 4.
    EXPECT_EQ(Mat_Get_Density(1, 4, 0, &rho, nullptr), 1);
    EXPECT_DOUBLE_EQ(rho, 700);
}

TEST_F(Grade_Tables, VeneerLayeredWoodReadsTheSoftwoodRowsWithinTheTable) {
    Use_En();
    double e = 0, fm = 0;
    ASSERT_EQ(Mat_Get_Stiffness(13, 11, 6, 0, &e, nullptr, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(e, 16000000);
    ASSERT_EQ(Mat_Get_Strengths(13, 5, 1, 6, 200, 200, &fm, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(fm, 24000);
    e = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Stiffness(13, 12, 6, 0, &e, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Mat_Get_E90(13, 12, &e), 0);
    EXPECT_DOUBLE_EQ(e, UNTOUCHED);
    EXPECT_DOUBLE_EQ(Mat_Get_Fc90(13, 100000, 1, 0), 0.0);
}

TEST_F(Grade_Tables, UnitWeights) {
    struct Case { bool en; int type; int grade; double expected; };
    const Case cases[] = {
        {true, 0, 5, 4.2}, {true, 0, 7, 4.6}, {true, 0, 8, 4.8}, {true, 0, 11, 5.5},
        {true, 0, 12, 0.0}, {false, 1, 5, 7.0}, {true, 1, 7, 8.4}, {true, 2, 3, 4.45},
        {true, 2, 13, 4.4}, {true, 2, 14, 0.0}, {false, 3, 7, 4.2}, {true, 4, 2, 8.0},
        {true, 4, 3, 0.0}, {true, 13, 57, 8.0}, {true, 6, 5, 7.0}, {true, 8, 1, 10.0},
        {true, 11, 1, 5.1}, {true, 19, 2, 5.3}, {true, -11, 1, 0.0}, {true, -10, 5, 0.0},
        {true, 12, 0, 0.0}, {true, -999, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " grade " << c.grade);
        Use(c.en);
        EXPECT_DOUBLE_EQ(Mat_Get_Unit_Weight(c.type, c.grade), c.expected);
    }
}

TEST_F(Grade_Tables, UnitWeightOfTheProductKindsIsPerMetre) {
    // Wall stud 45/160: (2 * 45 * 39 * 5 + 82 * 6 * 9) / 10^6 kN/m.
    EXPECT_NEAR(Mat_Get_Unit_Weight(-12, 0), 0.021978, 1e-12);
    EXPECT_DOUBLE_EQ(Mat_Get_Unit_Weight(-12, 8), 0.0);
    EXPECT_DOUBLE_EQ(Mat_Get_Unit_Weight(-12, -1), 0.0);
    // Joist 60/450 (index 21) is weighed like the others.
    EXPECT_NEAR(Mat_Get_Unit_Weight(-13, 21), (2 * 60 * 39 * 5 + 372 * 6 * 9) / 1e6, 1e-12);
    EXPECT_DOUBLE_EQ(Mat_Get_Unit_Weight(-13, 23), 0.0);
}

}  // namespace
