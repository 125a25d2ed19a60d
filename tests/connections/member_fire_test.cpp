// Size and stability factors, member design strengths, crack factor,
// direction codes and the fire-design values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad_current.h"
#include "catalogues/holzgueten.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_fire.h"
#include "connections/vm_member.h"
#include "annex_scope.h"

namespace {

constexpr int kC24 = 5;  // grade row of C24 (rho_k 350)

struct Grade_Values { double f_m = 0, f_t = 0, f_c = 0, f_v = 0, k_h = 0; };
Grade_Values Grade(int type, int grade, int service_class, int direction, double t1, double t2) {
    Grade_Values g;
    Mat_Get_Strengths(type, grade, service_class, direction, t1, t2, &g.f_m, &g.f_t, &g.f_c,
                      &g.f_v, nullptr, &g.k_h);
    return g;
}

TEST(SizeFactor, GlulamExponentByRuleSet) {
    struct Case { bool annex; double h; double kh; };
    const Case cases[] = {
        {true, 600, 1.0},  {true, 1200, 1.0}, {true, 100, 1.1}, {true, 400, std::pow(1.5, 0.1)},
        {false, 400, std::pow(1.5, 0.14)}, {false, 100, 1.1}, {true, 1.0, 1.0}, {true, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + (c.annex ? " EN" : " DIN"));
        Annex_Scope scope(c.annex);
        EXPECT_NEAR(Vm_Calc_Kh_600(c.h), c.kh, 1e-12);
        EXPECT_NEAR(Vm_Get_Kh(MAT_BSH_EC, 0, c.h), c.kh, 1e-12);
        EXPECT_NEAR(Vm_Get_Kh(MAT_BSH_DIN, 0, c.h), c.kh, 1e-12);
    }
}

TEST(SizeFactor, ByMaterialType) {
    Annex_Scope en(true);
    struct Case { int type; int grade; double h; double kh; };
    const Case cases[] = {
        {MAT_NADELHOLZ, kC24, 100, std::pow(1.5, 0.2)},
        {MAT_NADELHOLZ, kC24, 30, 1.3},
        {MAT_NADELHOLZ, kC24, 160, 1.0},
        {MAT_KERTO_S, 0, 200, std::pow(1.5, 0.12)},
        {MAT_KERTO_Q, 0, 600, std::pow(0.5, 0.12)},  // below 1 beyond 300
        {MAT_STEICO_LVL, 0, 200, std::pow(1.5, 0.15)},
        {MAT_STEICO_GLVL, 0, 20, 1.2},
        {MAT_BAUBUCHE_PLATTE, 0, 200, 1.0},
        {MAT_BAUBUCHE_PLATTE, 0, 600, std::pow(0.5, 0.12)},
        {MAT_BAUBUCHE_PLATTE, 0, 1000, 1.0},
        {MAT_GL75, 0, 300, Mat_Get_Kh_Glulam(300)},
        {MAT_OSB, 0, 20, 1.0},
        {MAT_KERTO_S, 0, 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " h " + std::to_string(c.h));
        EXPECT_NEAR(Vm_Get_Kh(c.type, c.grade, c.h), c.kh, 1e-12);
    }
    EXPECT_DOUBLE_EQ(Vm_Calc_Kh_300(30, 0.2), 1.2);
    EXPECT_DOUBLE_EQ(Vm_Calc_Kh_300(0.5, 0.2), 1.0);
}

TEST(SizeFactor, DenseHardwoodHasNone) {
    // Solid timber of rho_k <= 700 kg/m³ and h < 150 mm gains
    // k_h = min((150 / h)^0.2, 1.3); a denser one keeps k_h = 1. Of the
    // hardwood grades, D60 (row 6, rho_k 700) is the last that gains:
    // (150 / 100)^0.2 = 1.0845; D70 (row 7, rho_k 800) gains nothing.
    Annex_Scope en(true);
    struct Case { int grade; double rho_k; double kh; };
    const Case cases[] = {{6, 700, 1.0844717711976986}, {7, 800, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        double rho = 0;
        ASSERT_EQ(Mat_Get_Density(MAT_LAUBHOLZ, c.grade, 100, &rho, nullptr), 1);
        ASSERT_EQ(rho, c.rho_k);
        EXPECT_NEAR(Vm_Get_Kh(MAT_LAUBHOLZ, c.grade, 100), c.kh, 1e-12);
    }
    EXPECT_NEAR(std::pow(1.5, 0.2), 1.0844717711976986, 1e-15);
}

// k_crit of a 10 x 40 cm beam, f_m,k 24, E_0,05 7400, G_05 460 (N/mm²).
double Kcrit_Chain(double l_ef, double factor) {
    const double h = 0.4, b = 0.1;
    const double alpha = 0.281;  // h/b = 4, a breakpoint of the torsion table
    const double p = 7400 * (h * b * b * b / 12) * 460 * (alpha * h * b * b * b) * factor;
    const double sigma = 3.14159265359 * std::sqrt(p) / (l_ef * b * h * h / 6);
    const double lam = std::sqrt(24 / sigma);
    return lam <= 0.75 ? 1.0 : lam <= 1.4 ? 1.56 - 0.75 * lam : 1 / (lam * lam);
}

TEST(Kcrit, ThreeBranchesAndTorsionInterpolation) {
    // Short, middle and long spans land in the three branches.
    for (double l_ef : {2.0, 8.0, 30.0}) {
        SCOPED_TRACE(l_ef);
        EXPECT_NEAR(Vm_Calc_Kcrit(0, 10, 40, l_ef, 24, 7400, 460), Kcrit_Chain(l_ef, 1), 1e-12);
        EXPECT_NEAR(Vm_Calc_Kcrit(0, 40, 10, l_ef, 24, 7400, 460), Kcrit_Chain(l_ef, 1), 1e-12);
    }
    EXPECT_EQ(Kcrit_Chain(2.0, 1), 1.0);
    EXPECT_GT(Kcrit_Chain(8.0, 1), 1 / 1.96);
    EXPECT_LT(Kcrit_Chain(8.0, 1), 1.0);
    EXPECT_LT(Kcrit_Chain(30.0, 1), 1 / 1.96);

    // h/b = 5: alpha halfway between 0.281 and 0.299.
    const double h = 0.5, b = 0.1, alpha = 0.29;
    const double p = 7400 * (h * b * b * b / 12) * 460 * (alpha * h * b * b * b);
    const double lam = std::sqrt(24 / (3.14159265359 * std::sqrt(p) / (30 * b * h * h / 6)));
    EXPECT_NEAR(Vm_Calc_Kcrit(0, 10, 50, 30, 24, 7400, 460), 1 / (lam * lam), 1e-12);

    // The annex part's slenderness factor multiplies the stiffness product.
    NAD_EC5_Params* annex = NAD_Get_EC5();
    const double saved = annex->ltb_slenderness_factor;
    annex->ltb_slenderness_factor = 1.4;
    EXPECT_NEAR(Vm_Calc_Kcrit(1, 10, 40, 8, 24, 7400, 460), Kcrit_Chain(8, 1.4), 1e-12);
    EXPECT_NEAR(Vm_Calc_Kcrit(0, 10, 40, 8, 24, 7400, 460), Kcrit_Chain(8, 1), 1e-12);
    annex->ltb_slenderness_factor = saved;

    EXPECT_EQ(Vm_Calc_Kcrit(0, 0, 40, 8, 24, 7400, 460), 0.0);
    EXPECT_EQ(Vm_Calc_Kcrit(0, 10, 40, 8, 24, 0, 460), 0.0);
}

TEST(Kc, ValuesAndMaterial) {
    double i = 0, lambda = 0, lambda_rel = 0, k = 0;
    const double kc = Vm_Calc_Kc_Values(7400, 21, 0.2, 3000, 100, &i, &lambda, &lambda_rel, &k);
    const double ei = 100 / std::sqrt(12.0), el = 3000 / ei;
    const double er = el / 3.14159265359 * std::sqrt(21 / 7400.0);
    const double ek = 0.5 * (1 + 0.2 * (er - 0.3) + er * er);
    EXPECT_NEAR(i, ei, 1e-12);
    EXPECT_NEAR(lambda, el, 1e-9);
    EXPECT_NEAR(lambda_rel, er, 1e-12);
    EXPECT_NEAR(k, ek, 1e-12);
    EXPECT_NEAR(kc, 1 / (ek + std::sqrt(ek * ek - er * er)), 1e-12);
    EXPECT_EQ(Vm_Calc_Kc_Values(7400, 21, 0.2, 100, 100, nullptr, nullptr, nullptr, nullptr), 1.0);
    EXPECT_EQ(Vm_Calc_Kc_Values(0, 21, 0.2, 3000, 100, &i, nullptr, nullptr, nullptr), -1.0);

    // Material: E_0,05 and f_c,0,k of C24 along the grain, beta_c 0.2.
    double e05 = 0;
    Mat_Get_Stiffness(MAT_NADELHOLZ, kC24, 6, 100, nullptr, nullptr, &e05, nullptr);
    const Grade_Values g = Grade(MAT_NADELHOLZ, kC24, 2, 6, 100, 100);
    ASSERT_GT(e05, 0);
    EXPECT_NEAR(Vm_Calc_Kc_Material(MAT_NADELHOLZ, kC24, 3000, 100, 100, nullptr, nullptr,
                                    nullptr, nullptr),
                Vm_Calc_Kc_Values(e05 / 1000, g.f_c / 1000, 0.2, 3000, 100, nullptr, nullptr,
                                  nullptr, nullptr),
                1e-12);
    EXPECT_EQ(Vm_Calc_Kc_Material(MAT_STAHLBLECH, 0, 3000, 100, 100, nullptr, nullptr, nullptr,
                                  nullptr),
              -1.0);
}

TEST(SectionStrip, AddsAStripAndSkipsNullValues) {
    double i = 100, z = 2, s = 50, a = 25;
    Vm_Add_Section_Strip(&i, &z, &s, &a, 1, 3, 4, 2.5);
    EXPECT_NEAR(i, 102, 1e-12);
    EXPECT_NEAR(z, 2, 1e-12);
    EXPECT_NEAR(s, 62, 1e-12);
    EXPECT_NEAR(a, 31, 1e-12);
    double area = 0;
    Vm_Add_Section_Strip(nullptr, nullptr, nullptr, &area, 1, 3, 4, 2.5);
    EXPECT_NEAR(area, 6, 1e-12);
    Vm_Add_Section_Strip(nullptr, nullptr, nullptr, nullptr, 1, 3, 4, 1);  // must not crash
}

TEST(MemberStrength, DesignValuesFromTheGradeLibrary) {
    Annex_Scope en(true);
    const Grade_Values g = Grade(MAT_NADELHOLZ, kC24, 2, 6, 100, 200);
    ASSERT_GT(g.f_m, 0);
    double kh = -1;
    EXPECT_NEAR(Vm_Calc_Fm_D(MAT_NADELHOLZ, kC24, 6, 100, 200, 0.9, 1.3, &kh),
                g.f_m * 0.9 / 1.3 / 1000, 1e-12);
    EXPECT_EQ(kh, g.k_h);
    EXPECT_NEAR(Vm_Calc_Ft_D(7, 7, MAT_NADELHOLZ, kC24, 6, 100, 200, 0.9, 1.3, nullptr),
                g.f_t * 0.9 / 1.3 / 1000, 1e-12);
    const Grade_Values g1 = Grade(MAT_NADELHOLZ, kC24, 1, 6, 100, 100);
    EXPECT_NEAR(Vm_Calc_Fc_D(MAT_NADELHOLZ, kC24, 1, 7, 100, 0.9, 1.3),
                g1.f_c * 0.9 / 1.3 / 1000, 1e-12);
    EXPECT_EQ(Vm_Calc_Fm_D(MAT_NADELHOLZ, kC24, 6, 100, 200, 0.9, 0, nullptr), -1.0);
}

TEST(MemberStrength, ShearByAnnexVariant) {
    // expected: -1 the grade library's value, else a fixed value in kN/m²
    struct Case { int variant; int type; int dir; double factor; double fixed; };
    const Case cases[] = {
        {-1, MAT_NADELHOLZ, 6, 1, -1}, {0, MAT_NADELHOLZ, 6, 0.67, -1},
        {1, MAT_NADELHOLZ, 6, 1, 4000}, {0, MAT_BSH_EC, 6, 0.67, -1},
        {1, MAT_BSH_EC, 6, 1, 3500},    {1, MAT_BSH_DIN, 6, 1, 3500},
        {1, MAT_OSB, 2, 1, -1},         {0, MAT_OSB, 2, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " type " + std::to_string(c.type));
        Annex_Scope scope(c.variant >= 0);
        if (c.variant >= 0) scope.annex.variant = c.variant;
        const double t = c.type == MAT_OSB ? 20 : 100;
        const int grade = c.type == MAT_NADELHOLZ ? kC24 : 0;
        const double f_v = Grade(c.type, grade, 2, c.dir, t, t).f_v;
        ASSERT_GT(f_v, 0);
        const double expected = c.fixed > 0 ? c.fixed : f_v * c.factor;
        EXPECT_NEAR(Vm_Calc_Fv_D(c.type, grade, c.dir, t, 1.0, 2.0), expected / 2 / 1000, 1e-12);
    }
}

TEST(MemberStrength, TensionReducedBySwitchAndKind) {
    struct Case { int annex_switch; int kind; int reduce_nails; double factor; };
    const Case cases[] = {
        {-1, 30, 0, 1 / 1.5}, {-1, 1, 0, 0.4},  {-1, 29, 0, 0.4},   {-1, 0, 1, 0.4},
        {-1, 0, 0, 1 / 1.5},  {-1, 20, 1, 0.4}, {-1, 20, 0, 1 / 1.5}, {1, 30, 0, 1 / 1.5},
        {1, 1, 0, 0.4},       {0, 30, 0, 1.0},  {0, 1, 1, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.annex_switch) + " kind " + std::to_string(c.kind));
        Annex_Scope scope(c.annex_switch >= 0);
        scope.annex.use_na816_tension_reduction = c.annex_switch;
        const double ft = Grade(MAT_NADELHOLZ, kC24, 2, 6, 100, 100).f_t / 1000;
        ASSERT_GT(ft, 0);
        EXPECT_NEAR(Vm_Get_Ft_Reduced(c.kind, c.reduce_nails, MAT_NADELHOLZ, kC24, 6, 100, 100,
                                      nullptr),
                    ft * c.factor, 1e-12);
        EXPECT_NEAR(Vm_Calc_Ft_Reduced_D(c.kind, c.reduce_nails, MAT_NADELHOLZ, kC24, 6, 100,
                                         100, 0.9, 1.3, nullptr),
                    ft * c.factor * 0.9 / 1.3, 1e-12);
    }
}

TEST(MemberStrength, CrackFactorByMode) {
    struct Case { int mode; int type; double fv; double kcr; };
    const Case cases[] = {
        {0, 0, 4.0, 0.5},  {0, 1, 4.0, 0.67}, {0, 2, 4.0, 0.625}, {0, 3, 4.0, 0.625},
        {0, 4, 4.0, 1.0},  {2, 0, 4.0, 0.5},  {0, 0, 0.0, 0.4},   {1, 0, 4.0, 0.4},
        {1, -10, 4.0, 0.4}, {1, 4, 4.0, 0.3}, {-1, 0, 4.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " type " + std::to_string(c.type));
        Annex_Scope scope(c.mode >= 0);
        scope.annex.k_cr_mode = c.mode;
        scope.annex.k_cr_solid_glulam = 0.4;
        scope.annex.k_cr_other = 0.3;
        EXPECT_NEAR(Vm_Get_Kcr(c.type, c.fv), c.kcr, 1e-12);
    }
}

TEST(MemberStrength, DirectionCodesAndUnitySizeFactor) {
    struct Case { int type; double x; int code; };
    const Case cases[] = {
        {0, 0, 6}, {3, 0.5, 6}, {17, 0, 6}, {2, 1, 7}, {1, -1, 7}, {4, 0, 2}, {6, 2, 3},
        {5, 0, 2}, {7, 0, 5}, {11, 9, 5}, {18, 0, 5}, {19, 0, 5}, {-11, 0, 5}, {12, 0, -1},
        {-10, 0, -1}, {16, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Vm_Get_Strength_Direction_Code(c.type, c.x), c.code)
        << c.type << " " << c.x;
    EXPECT_EQ(Vm_Get_Kh_Unity(0, 50), 1.0);
    EXPECT_EQ(Vm_Get_Kh_Unity(2, 100), 1.0);
}

TEST(Fire, KfiByType) {
    struct Case { int type; double kfi; };
    const Case cases[] = {
        {0, 1.25}, {1, 1.25}, {2, 1.15}, {11, 1.15}, {17, 1.1}, {19, 1.1}, {-11, 1.1},
        {-13, 1.1}, {-10, 1.0}, {-1, 1.0}, {12, 1.0}, {16, 1.0}, {20, 1.0}, {-14, 1.0},
    };
    for (const Case& c : cases) EXPECT_EQ(Vm_Get_Kfi(c.type), c.kfi) << c.type;
}

TEST(Fire, K0AndCharringDepth) {
    struct K0 { int prot; double t; double t_ch; double k0; };
    for (K0 c : {K0{0, 10, 30, 0.5}, K0{1, 10, 30, 1 / 3.0}, K0{1, 25, 30, 25 / 30.0},
                 K0{1, 25, 10, 1.0}, K0{1, 10, 10, 0.5}, K0{0, 25, 30, 1.0}}) {
        EXPECT_NEAR(Vm_Calc_K0(c.prot, c.t, c.t_ch), c.k0, 1e-12) << c.t << " " << c.t_ch;
    }
    struct Def { double t; double t_f; double t_ch; double def; };
    const Def cases[] = {
        {30, 0, 0, 0.8 * 30 + 7},               // unprotected, t >= 20
        {10, 0, 0, 0.8 * 10 + 3.5},             // unprotected, t < 20
        {25, 30, 30, 7 * 25 / 30.0 + 25},       // protection holds to the end of charring start
        {60, 40, 25, 7 * 1 + 0.8 * 15 + (25 - 0.8 * 1.5 * 15) / 2},
    };
    for (const Def& c : cases) {
        EXPECT_NEAR(Vm_Calc_Char_Depth_Ef(0.8, c.t, c.t_f, c.t_ch, 1.5, 2), c.def, 1e-12)
            << c.t << " " << c.t_ch;
    }
    EXPECT_EQ(Vm_Calc_Char_Depth_Ef(0.8, 60, 40, 25, 1.5, 0), -1.0);
}

TEST(Fire, KmodOfTheResidualSection) {
    struct Case { int exposure; double d_ef; double expected; };
    const Case cases[] = {
        {0, 0.02, 1 - 0.44 / (225 * 0.06 * 0.16)},
        {1, 0.02, 1 - (0.06 + 2 * 0.18) / (225 * 0.06 * 0.18)},
        {3, 0.02, 1 - (0.06 + 2 * 0.18) / (225 * 0.06 * 0.18)},
        {2, 0.02, 1 - (0.16 + 2 * 0.08) / (225 * 0.16 * 0.08)},
        {4, 0.02, 1 - (0.16 + 2 * 0.08) / (225 * 0.16 * 0.08)},
        {0, 0.06, 0.001},
        {0, 0.2, 0.001},   // both sides burnt through: no residual section
        {1, 0.3, 0.001},
        {9, 0.02, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exposure) + " " + std::to_string(c.d_ef));
        const double v = Vm_Calc_Kmod_Fi(c.exposure, c.d_ef, 0.1, 0.2);
        EXPECT_NEAR(v, c.expected, 1e-12);
        EXPECT_LE(v, 1.0);
    }
    EXPECT_EQ(Vm_Calc_Product_By_Option(0, 2, 3), 150.0);
    EXPECT_EQ(Vm_Calc_Product_By_Option(1, 2, 3), 180.0);
    EXPECT_EQ(Vm_Calc_Product_By_Option(2, 2, 3), 0.0);
}

}  // namespace
