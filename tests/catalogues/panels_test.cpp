// Wood-based panels and engineered products: thickness bands, direction
// rows and the LVL routines, which are the same under both design codes.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogues/holzgueten.h"
#include "catalogues/holzwerkstoffe.h"
#include "code_fixture.h"

namespace {

struct Strengths {
    int found;
    double fm = UNTOUCHED, ft = UNTOUCHED, fc = UNTOUCHED, fv = UNTOUCHED, fc90 = UNTOUCHED,
           kh = UNTOUCHED;
};

Strengths Get(int type, int grade, int direction, double t, int service_class = 1) {
    Strengths s;
    s.found = Mat_Get_Strengths(type, grade, service_class, direction, t, 0.0, &s.fm, &s.ft, &s.fc,
                                &s.fv, &s.fc90, &s.kh);
    return s;
}

class Panels : public Design_Code {
protected:
    void SetUp() override { Use_En(); }
};

// Each case is checked under both codes: no panel value depends on the code.
struct Strength_Case {
    const char* what;
    int type, grade, direction;
    double t;
    double fm, ft, fc, fv, fc90;  // UNTOUCHED: not part of the result
};

const Strength_Case Strength_Cases[] = {
    {"OSB/3 in-plane, lowest band", 4, 1, 5, 10, 7200, 7200, 12900, 6800, 10000},
    {"OSB/3 in-plane, middle band", 4, 1, 5, 10.5, 7000, 7000, 12700, 6800, 10000},
    {"OSB/3 beyond 25 mm", 4, 1, 5, 25.5, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, 10000},
    {"OSB/3 as member", 4, 1, 6, 12, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, 10000},
    {"OSB/4 plate parallel", 4, 2, 0, 22, 21000, 10900, 17000, 1100, 10000},
    {"OSB/2 in-plane parallel", 4, 0, 2, 15, 9400, 9400, 15400, 6800, 10000},
    {"P4 at 6 mm", 7, 0, 0, 6, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"P4 plate at 28 mm", 7, 0, 1, 28, 9200, 6100, 9000, 1200, 8000},
    {"P4 in-plane at 28 mm", 7, 0, 5, 28, 6100, 6100, 9000, 4800, 9000},
    {"P7 in-plane at 50 mm", 7, 3, 8, 50, 8000, 8000, 13000, 7000, 13000},
    {"P5 direction 2", 7, 1, 2, 16, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"GKB at 12 mm, plate parallel", 5, 0, 0, 12, 6500, 1700, 3500, 0, 3500},
    {"GKB at 12 mm, direction 9", 5, 0, 9, 12, 6500, 1700, 3500, 0, 3500},
    {"GKB at 12 mm, direction 1", 5, 0, 1, 12, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"GKB at 12 mm, direction 5", 5, 0, 5, 12, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"GKB at 12.5 mm, direction 5", 5, 0, 5, 12.5, 2000, 700, 4200, 1000, 500},
    {"GKF at 15 mm, direction 4", 5, 1, 4, 15, 1800, 700, 4800, 0, 5500},
    {"GKB at 14 mm", 5, 0, 0, 14, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"F25/10 direction 1", 6, 2, 1, 12, 10000, 9000, 9000, 650, 6500},
    {"F50/25 direction 3", 6, 4, 3, 12, 24000, 24000, 17000, 11000, 4000},
    {"F20/10 as member", 6, 0, 7, 12, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"Hardboard 5 mm in-plane", 8, 0, 5, 5, 26000, 26000, 27000, 18000, 12000},
    {"Medium board 12 mm plate", 8, 1, 4, 12, 15000, 8000, 8000, 250, 8000},
    {"Medium board 8 mm plate", 8, 1, 0, 8, 17000, 9000, 9000, 300, 8000},
    {"Gypsum fibre 12.5 mm plate", 9, 1, 1, 12.5, 4300, 0, 0, 1800, UNTOUCHED},
    {"Gypsum fibre 25 mm in-plane", 9, 4, 5, 25, 3800, 2100, 8500, 3200, UNTOUCHED},
    {"Kerto-Q 27-69 as member", 11, 1, 6, 40, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, 9000},
    {"Kerto-S flatwise", 10, 0, 4, 40, 50000, 35000, 35000, 2300, 2200},
    {"Beech Q board at 25 mm", 18, 2, 5, 25, UNTOUCHED, UNTOUCHED, UNTOUCHED, 7800, UNTOUCHED},
    {"Beech Q board at 24.1 mm", 18, 2, 1, 24.1, 70000, 46000, 68400, 3800, 48000},
    {"Beech Q board at 26.9 mm", 18, 2, 2, 26.9, 59000, 49000, 74400, 7800, 26400},
    {"Beech S board as member", 18, 0, 6, 40, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"LVL X t>=27 as member", 19, 2, 6, 40, 32000, 22000, 30000, 4600, 9000},
    {"LVL R flatwise", 19, 0, 9, 40, 50000, 36000, 40000, 2600, 3600},
    {"GLVL R as member", -11, 0, 6, 40, 44000, 36000, 40000, 4600, 7500},
    {"LVL X t<=24 direction 7", 19, 1, 7, 20, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
};

TEST_F(Panels, StrengthRowsByBandAndDirection) {
    for (bool en : {true, false}) {
        Use(en);
        for (const Strength_Case& c : Strength_Cases) {
            SCOPED_TRACE(testing::Message() << c.what << (en ? " (EN)" : " (DIN)"));
            const Strengths s = Get(c.type, c.grade, c.direction, c.t);
            EXPECT_EQ(s.found, 1);
            EXPECT_DOUBLE_EQ(s.fm, c.fm);
            EXPECT_DOUBLE_EQ(s.ft, c.ft);
            EXPECT_DOUBLE_EQ(s.fc, c.fc);
            EXPECT_DOUBLE_EQ(s.fv, c.fv);
            EXPECT_DOUBLE_EQ(s.fc90, c.fc90);
            EXPECT_DOUBLE_EQ(s.kh, UNTOUCHED);
        }
    }
}

TEST_F(Panels, BeechBoardDependsOnServiceClass) {
    const Strengths s1 = Get(18, 0, 0, 40, 1);
    EXPECT_DOUBLE_EQ(s1.fc, 69000);
    EXPECT_DOUBLE_EQ(s1.fc90, 16800);
    const Strengths s2 = Get(18, 0, 0, 40, 2);
    EXPECT_DOUBLE_EQ(s2.fc, 57500);
    EXPECT_DOUBLE_EQ(s2.fc90, 14000);
}

struct Stiffness_Case {
    const char* what;
    int type, grade, direction;
    double t;
    double e, g, e05, g05;
};

const double T = 2.0 / 3.0;
const Stiffness_Case Stiffness_Cases[] = {
    {"OSB/3 in-plane", 4, 1, 5, 12, 3800000, 1080000, 3230000, UNTOUCHED},
    {"OSB/4 plate perpendicular", 4, 2, 1, 12, 2680000, 60000, 2278000, UNTOUCHED},
    {"OSB as member", 4, 1, 6, 12, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"GKF in-plane", 5, 1, 5, 12.5, 1000000, 700000, 900000, UNTOUCHED},
    {"F40/30 in-plane", 6, 3, 5, 12, 4400000, 600000, 0.8 * 4400000, UNTOUCHED},
    {"P4 in-plane at 28 mm", 7, 0, 5, 28, 1400000, 680000, 0.8 * 1400000, UNTOUCHED},
    {"P6 plate at 10 mm", 7, 2, 4, 10, 4400000, 200000, 0.8 * 4400000, UNTOUCHED},
    {"P4 at 6 mm", 7, 0, 5, 6, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"Hardboard 4 mm in-plane", 8, 0, 5, 4, 4800000, 2000000, 3840000, UNTOUCHED},
    {"Medium board 12 mm plate", 8, 1, 4, 12, 2900000, 100000, 2320000, UNTOUCHED},
    {"Gypsum fibre", 9, 2, 5, 15, 3800000, 1600000, 0, UNTOUCHED},
    {"Kerto-S edgewise", 10, 0, 5, 40, 13800000, 600000, 11600000, T * 600000},
    {"Kerto-S flatwise", 10, 0, 9, 40, 13800000, 380000, 11600000, T * 380000},
    {"Kerto-Q 27-69 flatwise", 11, 1, 4, 40, 10500000, 380000, 8800000, T * 380000},
    {"Beech S board perpendicular", 18, 1, 9, 40, 470000, 760000, 14900000, T * 760000},
    {"Beech Q board E_90 at 25 mm", 18, 2, 3, 25, 2000000, 820000, 11800000, T * 820000},
    {"Beech Q board in-plane at 25 mm", 18, 2, 5, 25, UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    {"Beech Q board in-plane at 26.9 mm", 18, 2, 5, 26.9, 12800000, 820000, 11800000, T * 820000},
    {"Beech Q board as member at 20 mm", 18, 2, 6, 20, 11800000, 430000, 10900000, T * 430000},
    {"LVL X t<=24 perpendicular", 19, 1, 3, 20, 3500000, 600000, 9000000, 400000},
    {"GLVL R as member", -11, 0, 6, 40, 14000000, 560000, 12000000, T * 560000},
};

TEST_F(Panels, StiffnessRows) {
    for (const Stiffness_Case& c : Stiffness_Cases) {
        SCOPED_TRACE(c.what);
        double e = UNTOUCHED, g = UNTOUCHED, e05 = UNTOUCHED, g05 = UNTOUCHED;
        EXPECT_EQ(Mat_Get_Stiffness(c.type, c.grade, c.direction, c.t, &e, &g, &e05, &g05), 1);
        EXPECT_DOUBLE_EQ(e, c.e);
        EXPECT_DOUBLE_EQ(g, c.g);
        EXPECT_DOUBLE_EQ(e05, c.e05);
        EXPECT_DOUBLE_EQ(g05, c.g05);
    }
}

TEST_F(Panels, Fc90ByTypeAndOrientation) {
    struct Case { int type, grade, sc, orientation; double expected; };
    const Case cases[] = {
        {4, 0, 1, 0, 10000}, {4, 3, 1, 0, 0},     {6, 2, 1, 0, 4000},  {6, 4, 1, 1, 10000},
        {6, 4, 1, 0, 9000},  {6, 6, 1, 0, 0},     {7, 0, 1, 0, 0},     {7, 3, 1, 1, 0},
        {8, 1, 2, 0, 8000},  {9, 0, 1, 0, 0},     {10, 0, 1, 0, 6000}, {11, 1, 2, 0, 9000},
        {18, 1, 1, 0, 16800}, {18, 2, 2, 0, 40000}, {19, 0, 1, 1, 40000}, {19, 0, 1, 0, 7500},
        {-11, 1, 1, 1, 0},   {19, 2, 2, 1, 30000}, {5, 0, 1, 0, 0},     {12, 0, 1, 0, 0},
        {16, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " grade " << c.grade);
        EXPECT_DOUBLE_EQ(Mat_Get_Fc90(c.type, c.grade, c.sc, c.orientation), c.expected);
    }
}

TEST_F(Panels, ParticleboardRoutine) {
    double fm = UNTOUCHED, ft = UNTOUCHED, fc = UNTOUCHED, fv = UNTOUCHED, fc90 = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Particleboard_Strengths(1, 4, &fm, 13, &ft, &fc, &fv, &fc90), 1);
    EXPECT_DOUBLE_EQ(fm, 15000);
    EXPECT_DOUBLE_EQ(fv, 1900);
    fm = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Particleboard_Strengths(4, 4, &fm, 13, &ft, &fc, &fv, &fc90), 0);
    EXPECT_EQ(Mat_Get_Particleboard_Strengths(-1, 4, &fm, 13, &ft, &fc, &fv, &fc90), 0);
    EXPECT_EQ(Mat_Get_Particleboard_Strengths(0, 4, &fm, 50.5, &ft, &fc, &fv, &fc90), 0);
    EXPECT_DOUBLE_EQ(fm, UNTOUCHED);
}

TEST_F(Panels, LvlBySize) {
    double fm = UNTOUCHED, ft = UNTOUCHED, fc = UNTOUCHED, fv = UNTOUCHED, fc90 = UNTOUCHED;
    for (int d = -1; d <= 10; ++d)
        EXPECT_EQ(Mat_Get_LVL_Strengths_By_Size(1, d, 200, 300, 0, 3000, &fm, &ft, &fc, &fv, &fc90), 0) << d;
    EXPECT_DOUBLE_EQ(fm, UNTOUCHED);
    EXPECT_EQ(Mat_Get_LVL_Strengths_By_Size(0, 7, 200, 300, 0, 3000, &fm, &ft, &fc, &fv, &fc90), 0);

    ASSERT_EQ(Mat_Get_LVL_Strengths_By_Size(0, 5, 200, 300, 0, 600, &fm, &ft, &fc, &fv, &fc90), 1);
    EXPECT_NEAR(fm, 44000, 1e-9);
    EXPECT_NEAR(ft, 36000 * std::pow(3000.0 / 840.0, 0.075), 1e-9);  // l raised to 840
    EXPECT_DOUBLE_EQ(fc, 40000);
    EXPECT_DOUBLE_EQ(fv, 4600);
    EXPECT_DOUBLE_EQ(fc90, 7500);

    ASSERT_EQ(Mat_Get_LVL_Strengths_By_Size(0, 4, 600, 0, 100, 3000, &fm, &ft, &fc, &fv, &fc90), 1);
    const double o = 600;
    EXPECT_NEAR(fm, std::min(50 * std::pow(300 / o, 0.15), 36 / (1 - 100 / o)) * 1000, 1e-9);
    EXPECT_NEAR(fv, 2.45 * std::pow(0.5, 0.25) * 1000, 1e-9);
    EXPECT_DOUBLE_EQ(fc90, 3600);

    ASSERT_EQ(Mat_Get_LVL_Strengths_By_Size(0, 6, 100, 150, 0, 3000, &fm, &ft, &fc, &fv, &fc90), 1);
    EXPECT_NEAR(fm, 44000 * std::pow(2.0, 0.15), 1e-9);
    EXPECT_NEAR(ft, 36000 * std::pow(10.0, 0.075), 1e-9);  // from o = 300

    // Sizes that make the formulas meaningless give nothing rather than
    // infinite or negative strengths.
    fm = UNTOUCHED;
    EXPECT_EQ(Mat_Get_LVL_Strengths_By_Size(0, 0, 200, 0, 0, 3000, &fm, &ft, &fc, &fv, &fc90), 0);
    EXPECT_EQ(Mat_Get_LVL_Strengths_By_Size(0, 1, 200, 300, 300, 3000, &fm, &ft, &fc, &fv, &fc90), 0);
    EXPECT_EQ(Mat_Get_LVL_Strengths_By_Size(0, 1, 200, 300, 400, 3000, &fm, &ft, &fc, &fv, &fc90), 0);
    EXPECT_DOUBLE_EQ(fm, UNTOUCHED);
}

TEST_F(Panels, SmallRoutines) {
    EXPECT_DOUBLE_EQ(Mat_Get_Kl_LVL(3000), 1.0);
    EXPECT_DOUBLE_EQ(Mat_Get_Kl_LVL(100), 1.1);
    EXPECT_NEAR(Mat_Get_Kl_LVL(6000), std::pow(0.5, 0.06), 1e-12);
    EXPECT_DOUBLE_EQ(Mat_Get_Kl_LVL(0), 1.0);
    for (int type : {-11, 10, 11, 18, 19}) EXPECT_EQ(Mat_Is_LVL(type), 1) << type;
    for (int type : {-12, 0, 2, 4, 17, 20}) EXPECT_EQ(Mat_Is_LVL(type), 0) << type;
    EXPECT_DOUBLE_EQ(Mat_Get_Panel_Min_Thickness(5), 12);
    EXPECT_DOUBLE_EQ(Mat_Get_Panel_Min_Thickness(8), 3.5);
    EXPECT_DOUBLE_EQ(Mat_Get_Panel_Min_Thickness(9), 3);
    EXPECT_DOUBLE_EQ(Mat_Get_Panel_Max_Thickness(4), 25);
    EXPECT_DOUBLE_EQ(Mat_Get_Panel_Max_Thickness(5), 18.5);
    EXPECT_DOUBLE_EQ(Mat_Get_Panel_Max_Thickness(7), 50);
    EXPECT_DOUBLE_EQ(Mat_Get_Panel_Max_Thickness(6), 999);
}

}  // namespace
