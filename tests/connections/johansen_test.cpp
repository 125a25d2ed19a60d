// Failure-mode equations of timber-to-timber joints, checked against the
// equations (8.6) and (8.7) of EN 1995-1-1 written out here, with the DIN
// 1052 partial factor of each mode, the rope-effect share, ties, the
// design-value form and the guards against zero divisors.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "connection_fixture.h"
#include "connections/vm_johansen.h"

namespace {

// ---- Reference: EN 1995-1-1, 8.2.2 ---------------------------------------
// Mode values in the order of the standard; F_ax,Rk / 4 = rope.
struct Modes {
    double v[6];
    int n;
};

// (8.6) a..f, single shear. With en_factors the 1.05 and 1.15 of the
// standard, without them the bare values.
Modes En_8_6(double fh1, double fh2, double t1, double t2, double d, double my, double rope,
             bool en_factors) {
    const double b = fh2 / fh1;
    const double k1 = en_factors ? 1.05 : 1.0;
    const double k2 = en_factors ? 1.15 : 1.0;
    Modes m{};
    m.n = 6;
    m.v[0] = fh1 * t1 * d;
    m.v[1] = fh2 * t2 * d;
    m.v[2] = fh1 * t1 * d / (1 + b) *
                 (std::sqrt(b + 2 * b * b * (1 + t2 / t1 + (t2 / t1) * (t2 / t1)) +
                            b * b * b * (t2 / t1) * (t2 / t1)) -
                  b * (1 + t2 / t1)) +
             rope;
    m.v[3] = k1 * fh1 * t1 * d / (2 + b) *
                 (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * my / (fh1 * d * t1 * t1)) - b) +
             rope;
    m.v[4] = k1 * fh1 * t2 * d / (1 + 2 * b) *
                 (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * my / (fh1 * d * t2 * t2)) -
                  b) +
             rope;
    m.v[5] = k2 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * my * fh1 * d) + rope;
    return m;
}

// (8.7) g, h, j, k, double shear.
Modes En_8_7(double fh1, double fh2, double t1, double t2, double d, double my, double rope,
             bool en_factors) {
    const double b = fh2 / fh1;
    const double k1 = en_factors ? 1.05 : 1.0;
    const double k2 = en_factors ? 1.15 : 1.0;
    Modes m{};
    m.n = 4;
    m.v[0] = fh1 * t1 * d;
    m.v[1] = 0.5 * fh2 * t2 * d;
    m.v[2] = k1 * fh1 * t1 * d / (2 + b) *
                 (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * my / (fh1 * d * t1 * t1)) - b) +
             rope;
    m.v[3] = k2 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * my * fh1 * d) + rope;
    return m;
}

// Index of the governing mode; weights divide each mode before comparing
// (DIN 1052: 1.3 for embedding, 1.2 for one hinge, 1.1 for two hinges).
int Governing(const Modes& m, const double* weights) {
    int best = 0;
    for (int i = 1; i < m.n; ++i)
        if (m.v[i] / weights[i] < m.v[best] / weights[best]) best = i;
    return best;
}

constexpr double No_Weights[6] = {1, 1, 1, 1, 1, 1};
constexpr double Din_Single[6] = {1.3, 1.3, 1.3, 1.2, 1.2, 1.1};
constexpr double Din_Double[4] = {1.3, 1.3, 1.2, 1.1};

// Embedding strength of a dowel along the grain, (8.32).
double Fh0(double d, double rho) { return 0.082 * (1 - 0.01 * d) * rho; }
double My_Dowel(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }

// ---- Production code -------------------------------------------------------

Vm_Result Run_1(int method, int shear_planes, double d, double t1, double t2, double rho_1,
                double rho_2, double f_u, double rope = 0.0, int kind = 29, double l = 0.0,
                int material_1 = 0, int material_2 = 0) {
    Vm_Result r{};
    r.rope_effect = rope;
    r.equation = 99;
    EXPECT_EQ(Vm_Calc_Johansen_Timber_1(method, shear_planes, d, l, 90, 0, 0, 1, 0, kind, 0, 0, t1,
                                        t2, rho_1, rho_2, material_1, material_2, 0, 0, f_u,
                                        nullptr, &r),
              0);
    return r;
}

struct Joint {
    double d, f_u, rho_1, rho_2, t1, t2;
};

// Dowels of different sizes and member thicknesses: between them every
// mode governs somewhere.
const Joint Joints[] = {
    {12, 360, 350, 450, 8, 100},   {12, 360, 350, 450, 100, 6},  {12, 360, 450, 350, 30, 35},
    {12, 360, 350, 450, 40, 60},   {12, 360, 350, 450, 60, 40},  {12, 360, 350, 450, 200, 200},
    {16, 480, 380, 380, 50, 50},   {10, 360, 500, 320, 25, 120}, {20, 400, 420, 350, 80, 45},
    {8.5, 360, 350, 350, 18, 24},  {24, 360, 380, 460, 140, 100}, {12, 360, 380, 380, 45, 55},
};

class Johansen : public Rule_Set {
protected:
};

TEST_F(Johansen, SingleShearMatchesEquation86UnderEn) {
    Use_En(1);
    std::set<int> governing;
    for (const Joint& j : Joints) {
        SCOPED_TRACE("t1 " + std::to_string(j.t1) + " t2 " + std::to_string(j.t2));
        const double fh1 = Fh0(j.d, j.rho_1), fh2 = Fh0(j.d, j.rho_2);
        const Modes ref = En_8_6(fh1, fh2, j.t1, j.t2, j.d, My_Dowel(j.f_u, j.d), 0, true);
        const int g = Governing(ref, No_Weights);
        const Vm_Result r = Run_1(1, 1, j.d, j.t1, j.t2, j.rho_1, j.rho_2, j.f_u);
        EXPECT_NEAR(r.f_v_rk_pin, ref.v[g], 1e-6 * ref.v[g]);
        EXPECT_EQ(r.equation, g + 1);
        EXPECT_NEAR(r.beta, fh2 / fh1, 1e-12);
        EXPECT_EQ(r.gamma_m_pin, annex.gamma_m_connections);
        EXPECT_EQ(r.reduction, 1.0);
        governing.insert(g + 1);
    }
    EXPECT_GE(governing.size(), 5u) << "the joints must exercise most modes";
}

TEST_F(Johansen, DoubleShearMatchesEquation87UnderEn) {
    Use_En(0);
    std::set<int> governing;
    for (const Joint& j : Joints) {
        const double fh1 = Fh0(j.d, j.rho_1), fh2 = Fh0(j.d, j.rho_2);
        const Modes ref = En_8_7(fh1, fh2, j.t1, j.t2, j.d, My_Dowel(j.f_u, j.d), 0, true);
        const int g = Governing(ref, No_Weights);
        const Vm_Result r = Run_1(1, 2, j.d, j.t1, j.t2, j.rho_1, j.rho_2, j.f_u);
        EXPECT_NEAR(r.f_v_rk_pin, ref.v[g], 1e-6 * ref.v[g]);
        EXPECT_EQ(r.equation, g + 7);
        governing.insert(g + 7);
    }
    EXPECT_EQ(governing.size(), 4u);
}

TEST_F(Johansen, DinWeighsEachModeByItsPartialFactor) {
    Use_Din();
    bool weighting_mattered = false;
    for (const Joint& j : Joints) {
        for (int shear = 1; shear <= 2; ++shear) {
            SCOPED_TRACE("shear " + std::to_string(shear) + " t1 " + std::to_string(j.t1));
            const double fh1 = Fh0(j.d, j.rho_1), fh2 = Fh0(j.d, j.rho_2);
            const double my = My_Dowel(j.f_u, j.d);
            const Modes ref = shear == 1 ? En_8_6(fh1, fh2, j.t1, j.t2, j.d, my, 0, false)
                                         : En_8_7(fh1, fh2, j.t1, j.t2, j.d, my, 0, false);
            const int g = Governing(ref, shear == 1 ? Din_Single : Din_Double);
            if (g != Governing(ref, No_Weights)) weighting_mattered = true;
            const Vm_Result r = Run_1(1, shear, j.d, j.t1, j.t2, j.rho_1, j.rho_2, j.f_u);
            const int equation = g + (shear == 1 ? 1 : 7);
            EXPECT_NEAR(r.f_v_rk_pin, ref.v[g], 1e-6 * ref.v[g]);
            EXPECT_EQ(r.equation, equation);
            EXPECT_EQ(r.gamma_m_pin, (shear == 1 ? Din_Single : Din_Double)[g]);
        }
    }
    EXPECT_TRUE(weighting_mattered) << "some joint must change its mode by the weighting";
}

TEST_F(Johansen, RopeEffectOnlyOnModesWithAHinge) {
    // After the caller adds the rope share back, the result is EN 1995's
    // minimum with F_ax,Rk/4 on modes c to f and j, k only.
    Use_En(1);
    const double rope = 450.0;
    for (const Joint& j : Joints) {
        const double fh1 = Fh0(j.d, j.rho_1), fh2 = Fh0(j.d, j.rho_2);
        const double my = My_Dowel(j.f_u, j.d);
        const Modes single = En_8_6(fh1, fh2, j.t1, j.t2, j.d, my, rope, true);
        const Modes dbl = En_8_7(fh1, fh2, j.t1, j.t2, j.d, my, rope, true);
        const int gs = Governing(single, No_Weights);
        const int gd = Governing(dbl, No_Weights);
        const Vm_Result rs = Run_1(1, 1, j.d, j.t1, j.t2, j.rho_1, j.rho_2, j.f_u, rope);
        const Vm_Result rd = Run_1(1, 2, j.d, j.t1, j.t2, j.rho_1, j.rho_2, j.f_u, rope);
        EXPECT_NEAR(rs.f_v_rk_pin + rope, single.v[gs], 1e-6 * single.v[gs]);
        EXPECT_EQ(rs.equation, gs + 1);
        EXPECT_NEAR(rd.f_v_rk_pin + rope, dbl.v[gd], 1e-6 * dbl.v[gd]);
        EXPECT_EQ(rd.equation, gd + 7);
    }
}

TEST_F(Johansen, AnnexFactorDoesNotChangeTheCharacteristicValue) {
    Use_En(1);
    const Joint& j = Joints[3];
    const Vm_Result base = Run_1(1, 1, j.d, j.t1, j.t2, j.rho_1, j.rho_2, j.f_u);
    annex.gamma_m_connections = 1.4;
    const Vm_Result other = Run_1(1, 1, j.d, j.t1, j.t2, j.rho_1, j.rho_2, j.f_u);
    EXPECT_NEAR(other.f_v_rk_pin, base.f_v_rk_pin, 1e-9 * base.f_v_rk_pin);
    EXPECT_EQ(other.gamma_m_pin, 1.4);
    // The design-value method (2) has partial factor 1 and no 1.05 / 1.15.
    const Vm_Result bare = Run_1(2, 1, j.d, j.t1, j.t2, j.rho_1, j.rho_2, j.f_u);
    const Modes ref = En_8_6(Fh0(j.d, j.rho_1), Fh0(j.d, j.rho_2), j.t1, j.t2, j.d,
                             My_Dowel(j.f_u, j.d), 0, false);
    EXPECT_NEAR(bare.f_v_rk_pin, ref.v[Governing(ref, No_Weights)], 1e-6 * base.f_v_rk_pin);
    EXPECT_EQ(bare.gamma_m_pin, 1.0);
}

TEST_F(Johansen, TiesGoToTheLowerEquation) {
    // f_h t1 d = 0.5 f_h t2 d with t2 = 2 t1: modes 7 and 8 are equal and
    // smaller than 9 and 10.
    for (int variant = -1; variant <= 1; ++variant) {
        if (variant < 0) Use_Din();
        else Use_En(variant);
        const Vm_Result r = Run_1(1, 2, 12, 5, 10, 400, 400, 360);
        EXPECT_EQ(r.equation, 7);
        EXPECT_NEAR(r.f_v_rk_pin, Fh0(12, 400) * 5 * 12, 1e-9);
        Vm_Result d{};
        Vm_Calc_Johansen_Timber_2(1.3, 1.3, 1.1, 0.9, 0.9, 2, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 5,
                                  10, 400, 400, 0, 0, 0, 0, 360, nullptr, &d);
        EXPECT_EQ(d.equation_d, 7);
    }
}

TEST_F(Johansen, DesignValueForm) {
    for (int variant = -1; variant <= 1; ++variant) {
        if (variant < 0) Use_Din();
        else Use_En(variant);
        for (const Joint& j : Joints) {
            for (int shear = 1; shear <= 2; ++shear) {
                const double k1 = 0.8, k2 = 0.9, g1 = 1.3, g2 = 1.25, gc = 1.1;
                const double fh1 = k1 * Fh0(j.d, j.rho_1) / g1, fh2 = k2 * Fh0(j.d, j.rho_2) / g2;
                const double my = My_Dowel(j.f_u, j.d) / gc;
                const Modes ref = shear == 1 ? En_8_6(fh1, fh2, j.t1, j.t2, j.d, my, 0, false)
                                             : En_8_7(fh1, fh2, j.t1, j.t2, j.d, my, 0, false);
                const int g = Governing(ref, No_Weights);
                Vm_Result r{};
                r.rope_effect = 1000;  // not part of the design values
                EXPECT_EQ(Vm_Calc_Johansen_Timber_2(g1, g2, gc, k1, k2, shear, j.d, 0, 90, 0, 0, 1,
                                                    0, 29, 0, 0, j.t1, j.t2, j.rho_1, j.rho_2, 0, 0,
                                                    0, 0, j.f_u, nullptr, &r),
                          0);
                EXPECT_NEAR(r.f_v_rd_pin, ref.v[g], 1e-6 * ref.v[g]);
                EXPECT_EQ(r.equation_d, g + (shear == 1 ? 1 : 7));
                EXPECT_NEAR(r.m_y_d, my, 1e-9 * my);
                EXPECT_NEAR(r.f_h1_d, fh1, 1e-12);
                EXPECT_NEAR(r.beta, fh2 / fh1, 1e-12);
                EXPECT_EQ(r.reduction, 1.0);
                EXPECT_EQ(r.f_v_rk_pin, 0.0);
            }
        }
    }
    EXPECT_EQ(Vm_Calc_Johansen_Timber_2(1.3, 1.3, 1.1, 1, 1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 30,
                                        30, 400, 400, 0, 0, 0, 0, 360, nullptr, nullptr),
              0);
}

TEST_F(Johansen, NailPenetrationDecidesTheShearKind) {
    Use_Din();
    // Double shear asked, but the nail (d = 4, t1 = 30, t2 = 50, l = 70)
    // ends in member 2: single shear with t2,ef = 40.
    const double fh = 0.082 * 380 * std::pow(4, -0.3);
    const double my = 0.3 * 600 * std::pow(4, 2.6);
    const Modes ref = En_8_6(fh, fh, 30, 40, 4, my, 0, false);
    const int g = Governing(ref, Din_Single);
    const Vm_Result r = Run_1(1, 2, 4, 30, 50, 380, 420, 600, 0, 0, 70);
    EXPECT_EQ(r.equation, g + 1);
    EXPECT_NEAR(r.f_v_rk_pin, ref.v[g], 1e-6 * ref.v[g]);
    // Long enough for both shear planes: double shear with t2.
    const Modes ref2 = En_8_7(fh, fh, 30, 50, 4, my, 0, false);
    const int g2 = Governing(ref2, Din_Double);
    const Vm_Result r2 = Run_1(1, 2, 4, 30, 50, 380, 420, 600, 0, 0, 100);
    EXPECT_EQ(r2.equation, g2 + 7);
    EXPECT_NEAR(r2.f_v_rk_pin, ref2.v[g2], 1e-6 * ref2.v[g2]);
}

TEST_F(Johansen, OtherShearPlaneCountsGiveEquation7WithNothing) {
    Use_Din();
    Vm_Result r = Run_1(1, 3, 12, 40, 40, 380, 380, 360);
    EXPECT_EQ(r.equation, 7);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
    EXPECT_EQ(r.gamma_m_pin, 1.3);
    Use_En(1);
    r = Run_1(1, 0, 12, 40, 40, 380, 380, 360);
    EXPECT_EQ(r.equation, 7);
    EXPECT_EQ(r.gamma_m_pin, annex.gamma_m_connections);
    r = Run_1(2, 3, 12, 40, 40, 380, 380, 360);
    EXPECT_EQ(r.gamma_m_pin, 1.0);
    // A nail with one anchoring member keeps single shear.
    r = Run_1(1, 3, 4, 30, 50, 380, 380, 600, 0, 0, 70);
    EXPECT_GE(r.equation, 1);
    EXPECT_LE(r.equation, 6);
    EXPECT_GT(r.f_v_rk_pin, 0.0);
}

TEST_F(Johansen, YieldMomentsAndDiameters) {
    Use_Din();
    // A bolt of 20 mm in a clearance hole is embedded at 21 mm; with the
    // thread diameter its yield moment uses 18.5 mm.
    Vm_Result r{};
    Vm_Calc_Johansen_Timber_1(1, 1, 20, 0, 90, 0, 0, 0, 1, 30, 0, 0, 80, 80, 400, 400, 0, 0, 0, 0,
                              400, nullptr, &r);
    EXPECT_NEAR(r.f_h1_k, 0.082 * 0.79 * 400, 1e-9);
    EXPECT_NEAR(r.m_y_rk, 0.3 * 400 * std::pow(18.5, 2.6), 1e-6);
    Vm_Calc_Johansen_Timber_1(1, 1, 20, 0, 90, 0, 0, 1, 0, 30, 0, 0, 80, 80, 400, 400, 0, 0, 0, 0,
                              400, nullptr, &r);
    EXPECT_NEAR(r.f_h1_k, 0.082 * 0.80 * 400, 1e-9);
    EXPECT_NEAR(r.m_y_rk, 0.3 * 400 * std::pow(20, 2.6), 1e-6);
    // Special nail 46.
    EXPECT_EQ(Run_1(1, 1, 4.0, 20, 60, 380, 380, 600, 0, 46, 80).m_y_rk, 3500);
    EXPECT_EQ(Run_1(1, 1, 4.1, 20, 60, 380, 380, 600, 0, 46, 80).m_y_rk, 5000);
    // Wood screws 0.15 f_u d^2.6 in both forms.
    EXPECT_NEAR(Run_1(1, 1, 6, 20, 60, 380, 380, 500, 0, 3, 80).m_y_rk,
                0.15 * 500 * std::pow(6, 2.6), 1e-6);
    Vm_Calc_Johansen_Timber_2(1.3, 1.3, 1.1, 1, 1, 1, 6, 80, 90, 0, 0, 1, 0, 3, 0, 0, 20, 60, 380,
                              380, 0, 0, 0, 0, 500, nullptr, &r);
    EXPECT_NEAR(r.m_y_d, 0.15 * 500 * std::pow(6, 2.6) / 1.1, 1e-6);
    // Stainless approval screw without an annex part: no yield moment, so
    // the two-hinge mode is 0 and governs.
    Vm_Result s{};
    Vm_Calc_Johansen_Timber_1(1, 1, 6, 0, 90, 0, 1, 1, 0, 11, 0, 0, 30, 60, 380, 380, 0, 0, 0, 0,
                              400, nullptr, &s);
    EXPECT_EQ(s.m_y_rk, 0.0);
    EXPECT_EQ(s.f_v_rk_pin, 0.0);
    EXPECT_EQ(s.equation, 6);
    Vm_Calc_Johansen_Timber_1(1, 2, 6, 0, 90, 0, 1, 1, 0, 12, 0, 0, 30, 60, 380, 380, 0, 0, 0, 0,
                              400, nullptr, &s);
    EXPECT_EQ(s.equation, 10);
}

TEST_F(Johansen, StaplesInGypsumFibreboard) {
    Use_Din();
    for (double d : {1.8, 1.5}) {
        // t1 = 12.5, t2 = 60, l = 50: single shear with 37.5 mm in member 2.
        const double fh1 = 7 * std::pow(d, -0.7) * std::pow(12.5, 0.9);
        const double fh2 = 0.082 * 400 * std::pow(d, -0.3);
        const Modes ref = En_8_6(fh1, fh2, 12.5, 37.5, d, 150 * d * d * d, 0, false);
        const int g = Governing(ref, Din_Single);
        const double factor = d > 1.5 ? 1.5 / d : 1.0;
        const Vm_Result r = Run_1(1, 1, d, 12.5, 60, 1150, 400, 800, 0, 1, 50, 9, 0);
        EXPECT_NEAR(r.f_v_rk_pin, ref.v[g] * factor, 1e-6 * ref.v[g]) << d;
        Vm_Result rd{};
        Vm_Calc_Johansen_Timber_2(1.3, 1.3, 1.1, 1.0, 1.0, 1, d, 50, 90, 0, 0, 1, 0, 1, 0, 0, 12.5,
                                  60, 1150, 400, 9, 0, 0, 0, 800, nullptr, &rd);
        const Modes refd = En_8_6(fh1 / 1.3, fh2 / 1.3, 12.5, 37.5, d, 150 * d * d * d / 1.1, 0, false);
        EXPECT_NEAR(rd.f_v_rd_pin, refd.v[Governing(refd, No_Weights)] * factor, 1e-6 * ref.v[g]);
    }
}

TEST_F(Johansen, ZeroDivisorsEndWithTheEmbeddingCode) {
    Use_Din();
    Vm_Result r{};
    r.equation = 42;
    r.beta = 3;
    // Plasterboard has no embedding strength for a dowel.
    EXPECT_EQ(Vm_Calc_Johansen_Timber_1(1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 15, 60, 0, 400, 5,
                                        0, 0, 0, 360, nullptr, &r),
              158);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
    EXPECT_EQ(r.hint_code, 158);
    EXPECT_EQ(r.equation, 42);
    EXPECT_EQ(r.beta, 3);
    EXPECT_EQ(Vm_Calc_Johansen_Timber_1(1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 60, 15, 400, 0, 0,
                                        8, 0, 0, 360, nullptr, &r),
              159);
    // A member thickness of 0.
    EXPECT_EQ(Vm_Calc_Johansen_Timber_1(1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 0, 60, 400, 400, 0,
                                        0, 0, 0, 360, nullptr, &r),
              158);
    EXPECT_EQ(Vm_Calc_Johansen_Timber_1(1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 60, 0, 400, 400, 0,
                                        0, 0, 0, 360, nullptr, &r),
              159);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
    // Design values: a partial factor or k_mod of 0 leaves no strength.
    r.equation_d = 42;
    EXPECT_EQ(Vm_Calc_Johansen_Timber_2(0, 1.3, 1.1, 1, 1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40,
                                        40, 400, 400, 0, 0, 0, 0, 360, nullptr, &r),
              158);
    EXPECT_EQ(r.f_v_rd_pin, 0.0);
    EXPECT_EQ(r.equation_d, 42);
    EXPECT_EQ(Vm_Calc_Johansen_Timber_2(1.3, 1.3, 1.1, 1, 0, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40,
                                        40, 400, 400, 0, 0, 0, 0, 360, nullptr, &r),
              159);
    EXPECT_EQ(Vm_Calc_Johansen_Timber_2(1.3, 1.3, 1.1, 1, 1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40,
                                        40, 400, 0, 0, 8, 0, 0, 360, nullptr, &r),
              159);
    // No NULL result crash, nothing computed.
    EXPECT_EQ(Vm_Calc_Johansen_Timber_1(1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 0, 0, 0, 0, 5, 5, 0,
                                        0, 360, nullptr, nullptr),
              0);
    // Every field stays finite whatever comes in.
    for (double d : {0.0, -3.0, 1e-12})
        for (double t : {0.0, 1e-12, 40.0}) {
            Vm_Result x{};
            Vm_Calc_Johansen_Timber_1(1, 1, d, 50, 90, 0, 0, 1, 0, 0, 0, 0, t, t, 400, 400, 0, 0, 0,
                                      0, 600, nullptr, &x);
            Vm_Calc_Johansen_Timber_2(1.3, 1.3, 1.1, 1, 1, 1, d, 50, 90, 0, 0, 1, 0, 0, 0, 0, t, t,
                                      400, 400, 0, 0, 0, 0, 600, nullptr, &x);
            for (double v : {x.f_v_rk_pin, x.f_v_rd_pin, x.beta, x.m_y_rk, x.f_h1_k, x.f_h2_k,
                             x.m_y_d, x.f_h1_d, x.f_h2_d})
                EXPECT_TRUE(std::isfinite(v)) << d << " " << t;
        }
}

TEST(Johansen_Rules, MinimumThicknessesAndHelpers) {
    EXPECT_EQ(Vm_Calc_Min_Thickness_Nail(3, 400), 21);
    EXPECT_NEAR(Vm_Calc_Min_Thickness_Nail(6, 420), (78 - 30) * 420 / 400.0, 1e-12);
    EXPECT_EQ(Vm_Calc_Min_Thickness_Nail_Split(3, 400), 42);
    EXPECT_NEAR(Vm_Calc_Min_Thickness_Nail_Split(8, 500), 74 * 500 / 200.0, 1e-12);
    EXPECT_EQ(Vm_Calc_Sqrt_Ratio(8, 2), 2);
    EXPECT_EQ(Vm_Calc_Sqrt_Ratio(8, 1e-18), 0);
    EXPECT_EQ(Vm_Calc_Sqrt_Ratio(-8, 2), 0);
    EXPECT_EQ(Vm_Calc_Factor_Sqrt_Product(3, 2, 8, 2), 6);
    EXPECT_EQ(Vm_Calc_Factor_Sqrt_Product(3, 2, 8, 0), 0);
}

}  // namespace
