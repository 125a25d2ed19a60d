// Size factors, k_mod, k_def, densities and the crack factor of the timber
// grade library under both design codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "catalogues/free_material.h"
#include "catalogues/holzgueten.h"
#include "code_fixture.h"

namespace {

class Factors : public Design_Code {};

double Strength_Fm(int type, int grade, double t, double u, double* k_h) {
    double fm = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Strengths(type, grade, 1, 6, t, u, &fm, nullptr, nullptr, nullptr, nullptr, k_h), 1);
    return fm;
}

TEST_F(Factors, SolidTimberSizeFactorOnlyUnderEn) {
    Use_En();
    double kh = UNTOUCHED;
    EXPECT_NEAR(Strength_Fm(0, 5, 100, 100, &kh), 24000 * std::pow(1.5, 0.2), 1e-9);
    EXPECT_NEAR(kh, 1.0845, 1e-4);
    EXPECT_NEAR(Strength_Fm(0, 5, 100, 100, &kh), 26028, 1.0);
    kh = UNTOUCHED;
    EXPECT_DOUBLE_EQ(Strength_Fm(0, 5, 150, 80, &kh), 24000);
    EXPECT_DOUBLE_EQ(kh, 1.0);
    kh = UNTOUCHED;
    EXPECT_DOUBLE_EQ(Strength_Fm(0, 5, 151, 100, &kh), 24000);
    EXPECT_DOUBLE_EQ(kh, UNTOUCHED);
    EXPECT_DOUBLE_EQ(Strength_Fm(0, 5, 100, 100, nullptr), 24000);
    kh = UNTOUCHED;
    EXPECT_NEAR(Strength_Fm(0, 5, 20, 10, &kh), 24000 * 1.3, 1e-9);  // capped
    EXPECT_DOUBLE_EQ(kh, 1.3);
    Use_Din();
    kh = UNTOUCHED;
    EXPECT_DOUBLE_EQ(Strength_Fm(0, 5, 100, 100, &kh), 24000);
    EXPECT_DOUBLE_EQ(kh, UNTOUCHED);
}

TEST_F(Factors, SizeFactorRaisesTensionAlongTheGrainOnly) {
    Use_En();
    double ft = 0, kh = 0;
    ASSERT_EQ(Mat_Get_Strengths(0, 5, 1, 8, 100, 100, nullptr, &ft, nullptr, nullptr, nullptr, &kh), 1);
    EXPECT_NEAR(ft, 14500 * kh, 1e-9);
    ASSERT_EQ(Mat_Get_Strengths(0, 5, 1, 9, 100, 100, nullptr, &ft, nullptr, nullptr, nullptr, &kh), 1);
    EXPECT_DOUBLE_EQ(ft, 400);  // f_t,90 keeps its value
    ASSERT_EQ(Mat_Get_Strengths(2, 2, 1, 7, 300, 100, nullptr, &ft, nullptr, nullptr, nullptr, &kh), 1);
    EXPECT_DOUBLE_EQ(ft, 500);
}

TEST_F(Factors, GlulamSizeFactorByCode) {
    double kh = UNTOUCHED;
    Use_Din();
    EXPECT_NEAR(Strength_Fm(2, 2, 300, 100, &kh), 24000 * 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(kh, 1.1);
    Use_En();
    EXPECT_NEAR(Strength_Fm(2, 2, 300, 100, &kh), 24000 * std::pow(2.0, 0.1), 1e-9);
    EXPECT_NEAR(kh, 1.0718, 1e-4);
    EXPECT_NEAR(Strength_Fm(3, 0, 100, 300, &kh), 24000 * std::pow(2.0, 0.1), 1e-9);
    kh = UNTOUCHED;
    EXPECT_DOUBLE_EQ(Strength_Fm(2, 2, 600, 100, &kh), 24000);
    EXPECT_DOUBLE_EQ(kh, UNTOUCHED);
}

TEST_F(Factors, GlulamShearStrengthByCodeAndCrackMode) {
    double fv = 0;
    Use_Din();
    Mat_Get_Strengths(3, 2, 1, 6, 200, 200, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(fv, 2500);
    Use_En();
    Mat_Get_Strengths(3, 2, 1, 6, 200, 200, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(fv, 3200);
    annex.k_cr_mode = 2;
    Mat_Get_Strengths(3, 2, 1, 6, 200, 200, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(fv, 3500);
    Mat_Get_Strengths(2, 0, 1, 6, 200, 200, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(fv, 3500);
}

TEST_F(Factors, LaminatedBeechStrengths) {
    Use_En();
    double fm = 0, ft = 0, fc = 0, fv = 0, fc90 = 0, kh = 0;
    ASSERT_EQ(Mat_Get_Strengths(17, 0, 1, 6, 300, 100, &fm, &ft, &fc, &fv, &fc90, &kh), 1);
    EXPECT_NEAR(kh, std::pow(6.0, 0.1), 1e-12);
    EXPECT_NEAR(kh, 1.196, 1e-3);
    EXPECT_NEAR(fm, 75000 * kh, 1e-9);
    EXPECT_NEAR(ft, 60000 * std::pow(2.0, 0.1), 1e-9);
    EXPECT_NEAR(fv, 4500 * 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(fc, 59400);
    EXPECT_DOUBLE_EQ(fc90, 14800);
    ASSERT_EQ(Mat_Get_Strengths(17, 1, 2, 7, 100, 100, &fm, &ft, &fc, &fv, &fc90, nullptr), 1);
    EXPECT_DOUBLE_EQ(ft, 1500);
    EXPECT_NEAR(fc, (0.892 + 0.09) * 49500, 1e-9);
    EXPECT_DOUBLE_EQ(fc90, 12300);
    kh = UNTOUCHED;
    ASSERT_EQ(Mat_Get_Strengths(17, 1, 2, 6, 100, 1, &fm, nullptr, nullptr, nullptr, nullptr, &kh), 1);
    EXPECT_DOUBLE_EQ(kh, 1.0);
    EXPECT_DOUBLE_EQ(fm, 75000);
    EXPECT_DOUBLE_EQ(Mat_Get_Fc90(17, 0, 1, 0), 14800);
    EXPECT_DOUBLE_EQ(Mat_Get_Fc90(17, 0, 3, 0), 12300);
    EXPECT_DOUBLE_EQ(Mat_Get_Fc90(17, 2, 1, 0), 0);
}

TEST_F(Factors, LaminatedBeechSizeRoutines) {
    EXPECT_NEAR(Mat_Get_Kh_Glulam(300), std::pow(2.0, 0.1), 1e-12);
    EXPECT_DOUBLE_EQ(Mat_Get_Kh_Glulam(50), 1.2);
    EXPECT_DOUBLE_EQ(Mat_Get_Kh_Glulam(1), 1.0);
    EXPECT_NEAR(Mat_Get_Kh_Glulam(1200), std::pow(0.5, 0.1), 1e-12);  // below 1 above 600
    EXPECT_NEAR(Mat_Get_Kh_Shear_GL75(300), std::pow(2.0, 0.13), 1e-12);
    EXPECT_DOUBLE_EQ(Mat_Get_Kh_Shear_GL75(0), 1.0);
    EXPECT_NEAR(Mat_Get_Kh_GL75(300, 200), std::pow(2.0, 0.1), 1e-12);
    EXPECT_DOUBLE_EQ(Mat_Get_Kh_GL75(300, 1), 1.0);
    EXPECT_NEAR(Mat_Get_GL75_Height_Factor(0, 50), 0.937, 1e-12);
    EXPECT_DOUBLE_EQ(Mat_Get_GL75_Height_Factor(0, 200), 1.0);
    EXPECT_DOUBLE_EQ(Mat_Get_GL75_Height_Factor(1, 400), 1.2);  // r = 1.252 >= 1.18
    EXPECT_NEAR(Mat_Get_GL75_Height_Factor(1, 50), 0.937 * 1.2, 1e-12);
}

TEST_F(Factors, KmodClassFiveSwitch) {
    double k = 0;
    Use_En();
    annex.kmod_short_mean_na1b = 1;
    ASSERT_EQ(Mat_Get_Kmod(6, 0, 1, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 1.0);
    annex.kmod_short_mean_na1b = 0;
    ASSERT_EQ(Mat_Get_Kmod(6, 0, 1, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.9);
    Use_Din();
    ASSERT_EQ(Mat_Get_Kmod(6, 0, 1, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 1.0);
}

TEST_F(Factors, KmodTableRows) {
    struct Case { bool en; int type; int grade; int sc; int dc; int found; double k; };
    const Case cases[] = {
        {true, 0, 5, 1, 0, 1, 0.6},   {true, 2, 3, 3, 3, 1, 0.7},    {true, -10, 0, 2, 4, 1, 1.1},
        {true, 0, 5, 1, 8, 0, 0},     {true, 0, 5, 4, 0, 0, 0},      {true, 4, 0, 1, 2, 1, 0.65},
        {true, 4, 0, 2, 2, 0, 0},     {true, 4, 2, 2, 3, 1, 0.7},    {true, 4, 3, 1, 0, 0, 0},
        {true, 5, 9, 2, 0, 1, 0.15},  {true, 9, 0, 1, 7, 1, 1.1},    {true, 7, 1, 2, 3, 1, 0.6},
        {true, 7, 3, 2, 3, 1, 0.7},   {true, 7, 4, 1, 0, 0, 0},      {false, 7, 3, 2, 3, 1, 0.6},
        {false, 7, 0, 2, 6, 0, 0},    {false, 8, 0, 2, 7, 0, 0},     {true, 8, 0, 2, 7, 1, 0.8},
        {true, 8, 1, 1, 2, 1, 0.6},   {true, 8, 2, 1, 2, 0, 0},      {true, 12, 0, 1, 0, 0, 0},
        {true, 13, 0, 1, 0, 0, 0},    {true, 16, 0, 1, 0, 0, 0},     {true, 18, 0, 2, 3, 1, 0.9},
        // Medium fibreboard in service class 2: short and instantaneous only.
        {true, 8, 1, 2, 0, 0, 0},     {true, 8, 1, 2, 2, 0, 0},      {true, 8, 1, 2, 3, 1, 0.45},
        {false, 8, 1, 2, 4, 1, 0.8},  {false, 8, 1, 2, 5, 1, 0.625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.en ? "EN" : "DIN") << " type " << c.type << " grade "
                                        << c.grade << " sc " << c.sc << " class " << c.dc);
        Use(c.en);
        double k = UNTOUCHED;
        EXPECT_EQ(Mat_Get_Kmod(c.type, c.grade, c.sc, c.dc, &k, nullptr), c.found);
        EXPECT_DOUBLE_EQ(k, c.found ? c.k : UNTOUCHED);
    }
}

TEST_F(Factors, KmodServiceClassZeroAndProducts) {
    Use_En();
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, -10, -11}) {
        double k = UNTOUCHED;
        EXPECT_EQ(Mat_Get_Kmod(type, 0, 0, 2, &k, nullptr), 1) << type;
        EXPECT_DOUBLE_EQ(k, 1.0) << type;
    }
    double k = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Kmod(-12, 3, 0, 2, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.0);
    EXPECT_EQ(Mat_Get_Kmod(-13, 3, 2, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.6);  // class 5 counts as "kurz" without the switch
    annex.kmod_short_mean_na1b = 1;
    EXPECT_EQ(Mat_Get_Kmod(-13, 3, 2, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.75);
    // The LVL family answers service class 3 with 0, not found.
    k = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Kmod(19, 0, 3, 1, &k, nullptr), 0);
    EXPECT_DOUBLE_EQ(k, 0.0);
}

TEST_F(Factors, KmodOfUserMaterial) {
    Use_Din();
    double k = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Kmod(-999, 0, 1, 2, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.2);
    k = UNTOUCHED;
    EXPECT_EQ(Mat_Get_Kmod(0, 14, 2, 0, &k, nullptr), 1);  // grade 14 takes the user path
    EXPECT_DOUBLE_EQ(k, 0.2);

    Free_Material_Record rec{};
    const double table[3][5] = {{0.3, 0.4, 0.5, 0.6, 0.9}, {0.2, 0.3, 0.4, 0.5, 0.7}, {0.1, 0.2, 0.3, 0.4, 0.6}};
    std::memcpy(rec.k_mod, table, sizeof table);
    struct Case { int sc; int dc; int found; double k; };
    const Case cases[] = {{1, 0, 1, 0.3}, {2, 4, 1, 0.7}, {3, 3, 1, 0.4}, {2, 5, 1, 0.6},
                          {1, 6, 1, 0.9}, {3, 7, 1, 0.6}, {1, 8, 0, 0},   {4, 0, 0, 0},
                          {-1, 0, 0, 0},  {0, 3, 1, 1.0}, {1, -1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sc " << c.sc << " class " << c.dc);
        k = UNTOUCHED;
        EXPECT_EQ(Mat_Get_Kmod(14, 0, c.sc, c.dc, &k, &rec), c.found);
        EXPECT_DOUBLE_EQ(k, c.found ? c.k : UNTOUCHED);
    }
    // Under EN without the switch class 5 is "kurz"; with it (Table NA.1
    // (b)) the mean of "kurz" and "sehr kurz": (0.5 + 0.7) / 2 = 0.6.
    Use_En();
    EXPECT_EQ(Mat_Get_Kmod(-999, 0, 2, 5, &k, &rec), 1);
    EXPECT_DOUBLE_EQ(k, 0.5);
    annex.kmod_short_mean_na1b = 1;
    EXPECT_EQ(Mat_Get_Kmod(-999, 0, 2, 5, &k, &rec), 1);
    EXPECT_DOUBLE_EQ(k, 0.6);
}

TEST_F(Factors, Kdef) {
    struct Case { bool en; int type; int grade; int sc; double k; };
    const Case cases[] = {
        {true, 0, 5, 3, 2.0},  {true, 6, 0, 3, 2.5},  {true, 4, 1, 1, 1.5},  {true, 4, 2, 2, 2.25},
        {true, 4, 0, 1, 2.25}, {true, 4, 0, 2, 2.25}, {true, 4, 1, 3, 0.0},  {true, 5, 0, 2, 4.0},
        {true, 7, 2, 1, 1.5},  {false, 7, 2, 1, 2.25}, {true, 7, 1, 2, 3.0}, {true, 8, 0, 2, 3.0},
        {true, 8, 1, 1, 3.0},  {true, 9, 0, 1, 0.0},  {true, -10, 0, 1, 0.0}, {true, -12, 0, 2, 0.8},
        {true, 0, 5, 0, 0.0},  {true, 0, 5, 4, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " grade " << c.grade << " sc " << c.sc);
        Use(c.en);
        double k = UNTOUCHED;
        EXPECT_EQ(Mat_Get_Kdef(c.type, c.grade, c.sc, &k), 1);
        EXPECT_DOUBLE_EQ(k, c.k);
    }
}

TEST_F(Factors, Densities) {
    struct Case { int type; int grade; double t; int found; double rho; };
    const Case cases[] = {
        {7, 0, 6, 1, 0},     {7, 0, 6.5, 1, 650}, {7, 1, 13, 1, 650}, {7, 2, 13.5, 1, 600},
        {7, 3, 32, 1, 550},  {7, 3, 50, 1, 500},  {7, 3, 51, 1, 0},   {7, 4, 20, 0, 0},
        {8, 0, 5.5, 1, 850}, {8, 0, 3.5, 1, 800}, {8, 1, 10, 1, 650}, {8, 1, 10.5, 1, 600},
        {4, 2, 0, 1, 550},   {5, 0, 0, 1, 680},   {5, 2, 0, 1, 800},  {6, 1, 0, 1, 350},
        {6, 2, 0, 1, 400},   {6, 5, 0, 1, 600},   {6, 6, 0, 0, 0},    {9, 4, 0, 1, 1150},
        {-10, 0, 0, 1, 350}, {-13, 40, 0, 1, 480}, {18, 2, 0, 1, 730}, {12, 7, 0, 1, 78500},
        {16, 0, 0, 1, 27000}, {13, 5, 0, 0, 0},   {15, 0, 0, 0, 0},   {14, 0, 0, 0, 0},
        {2, 13, 0, 1, 400},  {3, 8, 0, 0, 0},     {17, 1, 0, 1, 730},
    };
    Use_En();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " grade " << c.grade << " t " << c.t);
        double rho = UNTOUCHED;
        EXPECT_EQ(Mat_Get_Density(c.type, c.grade, c.t, &rho, nullptr), c.found);
        EXPECT_DOUBLE_EQ(rho, c.found ? c.rho : UNTOUCHED);
    }
    Free_Material_Record rec{};
    rec.density = 512;
    double rho = 0;
    EXPECT_EQ(Mat_Get_Density(4, -999, 12, &rho, &rec), 1);
    EXPECT_DOUBLE_EQ(rho, 512);
    Use_Din();
    EXPECT_EQ(Mat_Get_Density(-10, 0, 0, &rho, nullptr), 1);
    EXPECT_DOUBLE_EQ(rho, 350);
}

TEST_F(Factors, CrackFactor) {
    Use_Din();
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(0, 5, 100, 100), 1.0);
    Use_En();
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(0, 5, 100, 100), 0.67);
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(3, 0, 100, 100), 0.67);
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(6, 0, 100, 100), 1.0);
    annex.k_cr_solid_glulam = 0.5;
    annex.k_cr_other = 0.9;
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(1, 0, 100, 100), 0.5);
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(17, 0, 100, 100), 0.9);
    annex.k_cr_mode = 2;
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(0, 5, 100, 100), 2.0 / 4.0);   // C24 f_v 4.0
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(0, 0, 100, 100), 2.0 / 3.0);   // C14 f_v 3.0
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(-10, 0, 100, 100), 2.0 / 4.0); // valued as C24
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(2, 4, 100, 100), 2.5 / 3.5);
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(1, 2, 100, 100), 0.5);
    EXPECT_DOUBLE_EQ(Mat_Get_Kcr(10, 0, 100, 100), 0.9);
    // A softwood grade outside the table has no shear strength: no division.
    const double k = Mat_Get_Kcr(0, 99, 100, 100);
    EXPECT_TRUE(std::isfinite(k));
    EXPECT_DOUBLE_EQ(k, 0.5);
}

TEST_F(Factors, DensityFactorAndTensionPerpendicular) {
    Use_En();
    EXPECT_DOUBLE_EQ(Mat_Get_Density_Factor(1, 0), 0.55);   // D18 475
    EXPECT_DOUBLE_EQ(Mat_Get_Density_Factor(1, 8), 0.8);
    EXPECT_DOUBLE_EQ(Mat_Get_Density_Factor(2, 0), 0.7);
    EXPECT_DOUBLE_EQ(Mat_Get_Density_Factor(2, 14), 0.8);
    EXPECT_DOUBLE_EQ(Mat_Get_Density_Factor(0, 5), 0.8);
    EXPECT_DOUBLE_EQ(Mat_Get_Density_Factor(18, 1), 0.7);
    EXPECT_DOUBLE_EQ(Mat_Get_Density_Factor(17, -999), 0.7);
    EXPECT_DOUBLE_EQ(Mat_Get_Density_Factor(-999, 0), 0.8);
    EXPECT_DOUBLE_EQ(Mat_Get_Ft90(1, 0), 0.6);
    EXPECT_DOUBLE_EQ(Mat_Get_Ft90(19, 1), 4.0);
    EXPECT_DOUBLE_EQ(Mat_Get_Ft90(-11, 0), 3.6);
    EXPECT_DOUBLE_EQ(Mat_Get_Ft90(17, 1), 1.5);
    EXPECT_DOUBLE_EQ(Mat_Get_Ft90(4, 1), 0.0);
    Use_Din();
    EXPECT_DOUBLE_EQ(Mat_Get_Ft90(1, 0), 0.5);
}

}  // namespace
