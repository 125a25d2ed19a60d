// Rope effect: share factors by kind, members and rule set; the share of one
// mode (capped by F_ax/4 or by p times the mode's Johansen value, CNA
// uncapped); the governing mode with the shares added, embedding modes
// never carrying one; the timber-to-timber modes with the shares checked
// against EN 1995-1-1 (8.6)/(8.7) and 8.2.2(2) written out here; the
// one-formula form with the axial routine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "axial_test_util.h"
#include "connection_fixture.h"
#include "connections/vm_axial_din.h"
#include "connections/vm_axial_en.h"
#include "connections/vm_design.h"
#include "connections/vm_johansen.h"
#include "connections/vm_rope.h"

namespace {

class Rope : public Rule_Set {};

enum Rules { EN_DE, EN_REC, DIN };

// ---- Share factors --------------------------------------------------------

TEST_F(Rope, ShareFactorByKindMembersAndRuleSet) {
    const double U = VM_ROPE_UNCAPPED;
    struct Case {
        int kind, material_1, material_2, predrilled, resin;
        double en_de, en_rec, din;
    };
    const Case cases[] = {
        // nails: 15 % under EN; under DIN only with a gypsum-fibre head side
        {0, 0, 0, 0, 0, 0.15, 0.15, 0},
        {0, 4, 0, 0, 0, 0.15, 0.15, 0},
        {0, 9, 0, 0, 0, 0.15, 0.15, 0.5},
        {0, 0, 0, 1, 0, 0, 0, 0},         // predrilled nail
        {0, 9, 0, 1, 0, 0, 0, 0},
        {0, 13, 0, 0, 0, 0, 0, 0},        // LVL 13 head side: none
        {0, 17, 0, 0, 0, 0, 0, 0},        // beech glulam head side: none
        {0, -999, 0, 0, 0, 0, 0, 0},      // user-defined
        {0, -11, 0, 0, 0, 0.15, 0.15, 0}, // product LVL
        {0, 12, 0, 0, 0, 0.15, 0.15, 0},  // steel plate head side
        // staples: resin-coated only
        {1, 4, 0, 0, 0, 0, 0, 0},
        {1, 4, 0, 0, 1, 0.15, 0.15, 0.5},
        // screws of every family: the whole Johansen value; predrilled too
        {2, 0, 0, 0, 0, 1, 1, 1},
        {10, 0, 0, 1, 0, 1, 1, 1},
        {11, 4, 0, 0, 0, 1, 1, 1},
        {15, 0, 0, 0, 0, 1, 1, 1},
        {43, 0, 0, 0, 0, 1, 1, 1},
        {44, 0, 0, 0, 0, 1, 1, 1},
        // special nails: 50 % under EN; DIN: class 3 with heads A..C in
        // panels, LVL products and plates, the others in gypsum fibre only
        {16, 0, 0, 0, 0, 0.5, 0.5, 0},
        {22, 0, 0, 0, 0, 0.5, 0.5, 0},
        {22, 4, 0, 0, 0, 0.5, 0.5, 0.5},
        {24, 12, 0, 0, 0, 0.5, 0.5, 0.5},
        {24, -13, 0, 0, 0, 0.5, 0.5, 0.5},
        {24, 9, 0, 0, 0, 0.5, 0.5, 0.5},
        {21, 4, 0, 0, 0, 0.5, 0.5, 0},
        {42, 9, 0, 0, 0, 0.5, 0.5, 0.5},
        {23, 4, 0, 1, 0, 0, 0, 0},        // predrilled
        // bolts and bolted connectors 25 %, dowels and plain rings none
        {30, 0, 0, 0, 0, 0.25, 0.25, 0.25},
        {26, 0, 0, 0, 0, 0.25, 0.25, 0.25},
        {33, 0, 0, 0, 0, 0.25, 0.25, 0.25},
        {25, 0, 0, 0, 0, 0, 0, 0},
        {29, 0, 0, 0, 0, 0, 0, 0},
        {31, 0, 0, 0, 0, 0, 0, 0},
        // the approval nails
        {46, 0, 0, 0, 0, 0.4, 0.4, 0},
        {46, 9, 0, 0, 0, 0.4, 0.4, 0.5},
        {45, 0, 0, 0, 0, U, U, 0},
        {45, 0, 0, 1, 0, 0, 0, 0},
        // materials without rope effect in either rule set
        {5, 5, 0, 0, 0, 0, 0, 0},         // plasterboard head side
        {30, 5, 0, 0, 0, 0, 0, 0},
        {5, 10, 12, 0, 0, 0, 0, 0},       // Kerto on steel
        {5, 12, 11, 0, 0, 0, 0, 0},       // steel on Kerto
        {5, 10, 0, 0, 0, 1, 1, 1},        // Kerto on timber keeps it
        {-1, 0, 0, 0, 0, 0, 0, 0},
        {47, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        Vm_Connection c;
        Vm_Clear_Connection(&c);
        c.kind = k.kind;
        c.material_1 = k.material_1;
        c.material_2 = k.material_2;
        c.predrilled = k.predrilled;
        c.resin_coated = k.resin;
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " m1 " << k.material_1 << " m2 "
                                        << k.material_2 << " predrilled " << k.predrilled);
        Use_En(1);
        EXPECT_EQ(Vm_Get_Rope_Share_Factor(&c), k.en_de) << "German annex";
        Use_En(0);
        EXPECT_EQ(Vm_Get_Rope_Share_Factor(&c), k.en_rec) << "recommended values";
        Use_Din();
        EXPECT_EQ(Vm_Get_Rope_Share_Factor(&c), k.din) << "DIN 1052";
    }
    EXPECT_EQ(Vm_Get_Rope_Share_Factor(nullptr), 0);
}

// ---- The share of one mode -----------------------------------------------

TEST_F(Rope, ShareIsCappedByQuarterOfAxialOrByShareOfJohansenValue) {
    struct Case {
        double p, f_ax, f_johansen, share;
    };
    const Case cases[] = {
        {0.15, 1000, 1000, 150},      // nail, EN: p F_v governs
        {0.15, 1000, 2000, 250},      // F_ax/4 governs
        {0.5, 1000, 1000, 250},       // gypsum-fibre nail, DIN
        {0.25, 4000, 10, 2.5},        // bolt, tiny lateral value
        {0.25, 4000, 1e9, 1000},      // bolt, large lateral value
        {1.0, 800, 150, 150},         // screw: at most the whole Johansen value
        {0.0, 1000, 1000, 0},
        {VM_ROPE_UNCAPPED, 1000, 10, 600},  // CNA: 0.6 F_ax, above F_v
        {VM_ROPE_UNCAPPED, 1000, 0, 600},
        {0.15, 0, 1000, 0},
        {0.15, -100, 1000, 0},        // never negative
        {0.15, 1000, -5, 0},
        {-0.5, 1000, 1000, 0},        // a negative factor is no factor
        {0.15, NAN, 1000, 0},
        {0.15, 1000, INFINITY, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "p " << k.p << " F_ax " << k.f_ax << " F_v "
                                        << k.f_johansen);
        EXPECT_DOUBLE_EQ(Vm_Calc_Rope_Share(k.p, k.f_ax, k.f_johansen), k.share);
    }
}

TEST_F(Rope, EquationsCarryingTheRopeEffect) {
    for (int e = -1; e <= 32; ++e) {
        const bool hinge = (e >= 3 && e <= 6) || e == 9 || e == 10 || e == 12 || e == 14 ||
                           e == 15 || e == 17 || e == 18 || e == 20 || e == 22;
        EXPECT_EQ(Vm_Is_Rope_Effect_Equation(e), hinge ? 1 : 0) << e;
    }
}

// ---- The governing mode with the shares -----------------------------------

Vm_Mode_Set Set_Of(std::initializer_list<std::pair<int, double>> modes, double divisor = 1.0) {
    Vm_Mode_Set set{};
    for (const auto& m : modes) Vm_Mode_Set_Add(&set, m.first, m.second, divisor);
    return set;
}

TEST_F(Rope, GoverningModeWithShares) {
    struct Case {
        const char* what;
        Vm_Mode_Set set;
        double p, f_ax;
        int index;
        double johansen, share;
    };
    const Case cases[] = {
        // Without rope mode 6 governs; the embedding mode 1 is untouched by
        // the rope effect and governs once the hinge modes are raised.
        {"embedding takes over", Set_Of({{1, 1200}, {2, 1500}, {3, 1300}, {4, 1100}, {5, 1400}, {6, 1000}}),
         0.5, 2000, 0, 1200, 0},
        // capped by F_ax/4 on every hinge mode
        {"quarter of F_ax", Set_Of({{1, 3000}, {2, 3000}, {3, 1300}, {4, 1100}, {5, 1400}, {6, 1000}}),
         1.0, 400, 5, 1000, 100},
        // capped by p times each mode's own value: 6 (1000 + 150) below
        // 4 (1100 + 165)
        {"share of each mode", Set_Of({{1, 3000}, {2, 3000}, {3, 1300}, {4, 1100}, {5, 1400}, {6, 1000}}),
         0.15, 100000, 5, 1000, 150},
        // both capped by F_ax/4 = 140: 1140 vs 1160
        {"mixed caps", Set_Of({{3, 1020}, {6, 1000}}), 0.15, 560, 1, 1000, 140},
        // a mode with a larger Johansen value gets the larger share and may
        // stay above: 9 (900) and 10 (1000) with p = 1, F_ax/4 = 1e9: 1800
        // vs 2000 -> 9
        {"double shear", Set_Of({{7, 5000}, {8, 5000}, {9, 900}, {10, 1000}}), 1.0, 4e9, 2, 900, 900},
        // ties: the earlier entry
        {"tie", Set_Of({{3, 1000}, {6, 1000}}), 0.15, 1e6, 0, 1000, 150},
        {"tie with embedding", Set_Of({{12, 900}, {11, 1000}}), 1.0, 400, 0, 900, 100},
        // CNA: 0.6 F_ax on the hinge modes, not on the embedding mode
        {"uncapped", Set_Of({{13, 1600}, {14, 900}, {15, 950}}), VM_ROPE_UNCAPPED, 1000, 1, 900, 600},
        // no rope effect at all: the bare minimum
        {"no share", Set_Of({{1, 1200}, {6, 1000}}), 0.0, 2000, 1, 1000, 0},
        // a value that cannot be formed counts as nothing
        {"not finite", Set_Of({{1, 1200}, {6, NAN}}), 0.5, 2000, 1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        double johansen = -1, share = -1;
        EXPECT_EQ(Vm_Select_Mode_With_Rope(&k.set, k.p, k.f_ax, &johansen, &share), k.index);
        EXPECT_DOUBLE_EQ(johansen, k.johansen);
        EXPECT_DOUBLE_EQ(share, k.share);
        EXPECT_EQ(Vm_Select_Mode_With_Rope(&k.set, k.p, k.f_ax, nullptr, nullptr), k.index);
    }
    // Divisors: the partial factor of each mode weighs the sum.
    Vm_Mode_Set weighed{};
    Vm_Mode_Set_Add(&weighed, 1, 1250, 1.3);  // 961.5
    Vm_Mode_Set_Add(&weighed, 6, 900, 1.1);   // (900 + 200) / 1.1 = 1000
    double johansen = 0, share = 0;
    EXPECT_EQ(Vm_Select_Mode_With_Rope(&weighed, 1.0, 800, &johansen, &share), 0);
    EXPECT_EQ(Vm_Select_Mode_With_Rope(&weighed, 1.0, 240, &johansen, &share), 1);  // 960 / 1.1
    EXPECT_DOUBLE_EQ(share, 60);
    // Empty and NULL sets write nothing.
    Vm_Mode_Set empty{};
    johansen = share = -7;
    EXPECT_EQ(Vm_Select_Mode_With_Rope(&empty, 1, 100, &johansen, &share), -1);
    EXPECT_EQ(Vm_Select_Mode_With_Rope(nullptr, 1, 100, &johansen, &share), -1);
    EXPECT_EQ(johansen, -7);
    EXPECT_EQ(share, -7);
    // A full set drops further modes; a divisor of 0 counts as 1.
    Vm_Mode_Set full{};
    for (int i = 0; i < VM_MODE_SET_SIZE + 3; ++i) Vm_Mode_Set_Add(&full, 3, 100 + i, 0);
    EXPECT_EQ(full.count, VM_MODE_SET_SIZE);
    EXPECT_EQ(full.divisor[0], 1.0);
}

// ---- Timber to timber: EN 1995-1-1 (8.6), (8.7) with 8.2.2(2) --------------

double Fh0(double d, double rho) { return 0.082 * (1 - 0.01 * d) * rho; }
double My(double f_u, double d) { return 0.3 * f_u * std::pow(d, 2.6); }

// Johansen values of the modes in the standard's order (factors 1.05 and
// 1.15 where the standard has them, when en), and whether each carries
// F_ax/4.
struct Ref {
    double j[6];
    bool rope[6];
    int n;
};

Ref Reference(int shear, double fh1, double fh2, double t1, double t2, double d, double my,
              bool en) {
    const double b = fh2 / fh1;
    const double k1 = en ? 1.05 : 1.0, k2 = en ? 1.15 : 1.0;
    const double d_mode =
        k1 * fh1 * t1 * d / (2 + b) *
        (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * my / (fh1 * d * t1 * t1)) - b);
    const double f_mode = k2 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * my * fh1 * d);
    Ref r{};
    if (shear == 1) {
        const double x = t2 / t1;
        r.n = 6;
        r.j[0] = fh1 * t1 * d;
        r.j[1] = fh2 * t2 * d;
        r.j[2] = fh1 * t1 * d / (1 + b) *
                 (std::sqrt(b + 2 * b * b * (1 + x + x * x) + b * b * b * x * x) - b * (1 + x));
        r.j[3] = d_mode;
        r.j[4] = k1 * fh1 * t2 * d / (1 + 2 * b) *
                 (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * my / (fh1 * d * t2 * t2)) - b);
        r.j[5] = f_mode;
        for (int i = 2; i < 6; ++i) r.rope[i] = true;
    } else {
        r.n = 4;
        r.j[0] = fh1 * t1 * d;
        r.j[1] = 0.5 * fh2 * t2 * d;
        r.j[2] = d_mode;
        r.j[3] = f_mode;
        r.rope[2] = r.rope[3] = true;
    }
    return r;
}

struct Joint {
    double d, f_u, rho_1, rho_2, t1, t2;
};
const Joint Joints[] = {
    {12, 360, 350, 450, 8, 100},  {12, 360, 350, 450, 100, 6}, {12, 360, 450, 350, 30, 35},
    {12, 360, 350, 450, 40, 60},  {12, 360, 350, 450, 60, 40}, {12, 360, 350, 450, 200, 200},
    {16, 480, 380, 380, 50, 50},  {10, 360, 500, 320, 25, 120}, {8.5, 360, 350, 350, 18, 24},
};

TEST_F(Rope, TimberModesCarryTheirOwnShareAsEn8_2_2Says) {
    // p and F_ax chosen so that some modes are capped by F_ax/4, others by
    // p times their own value.
    struct Rule {
        double p, f_ax;
    };
    const Rule rules[] = {{0.15, 8000}, {0.25, 3000}, {1.0, 2000}, {0.5, 40000}, {0.0, 5000}};
    for (int din = 0; din <= 1; ++din) {
        if (din) Use_Din(); else Use_En(1);
        const double single_gamma[6] = {1.3, 1.3, 1.3, 1.2, 1.2, 1.1};
        const double double_gamma[4] = {1.3, 1.3, 1.2, 1.1};
        bool share_capped_by_p = false, share_capped_by_axial = false, embedding_governed = false;
        for (const Joint& jt : Joints) {
            for (int shear = 1; shear <= 2; ++shear) {
                for (const Rule& rule : rules) {
                    SCOPED_TRACE(testing::Message() << (din ? "DIN" : "EN") << " shear " << shear
                                                    << " t1 " << jt.t1 << " t2 " << jt.t2
                                                    << " p " << rule.p << " F_ax " << rule.f_ax);
                    const double fh1 = Fh0(jt.d, jt.rho_1), fh2 = Fh0(jt.d, jt.rho_2);
                    const Ref ref = Reference(shear, fh1, fh2, jt.t1, jt.t2, jt.d, My(jt.f_u, jt.d), !din);
                    int g = 0;
                    double best = 0, g_share = 0;
                    for (int i = 0; i < ref.n; ++i) {
                        const double share =
                            ref.rope[i] ? std::fmin(rule.f_ax / 4, rule.p * ref.j[i]) : 0.0;
                        const double gamma = din ? (shear == 1 ? single_gamma : double_gamma)[i] : 1.0;
                        const double v = (ref.j[i] + share) / gamma;
                        if (i == 0 || v < best) {
                            best = v;
                            g = i;
                            g_share = share;
                        }
                    }
                    Vm_Result r{};
                    r.rope_effect = 12345;  // an output only
                    Vm_Mode_Set modes{};
                    ASSERT_EQ(Vm_Calc_Johansen_Timber_Rope(1, shear, jt.d, 0, 90, 0, 0, 1, 0, 29, 0, 0,
                                                           jt.t1, jt.t2, jt.rho_1, jt.rho_2, 0, 0, 0, 0,
                                                           jt.f_u, nullptr, rule.p, rule.f_ax, &r, &modes),
                              0);
                    const int first = shear == 1 ? 1 : 7;
                    EXPECT_EQ(r.equation, g + first);
                    EXPECT_NEAR(r.f_v_rk_pin, ref.j[g], 1e-9 * ref.j[g]);
                    EXPECT_NEAR(r.rope_effect, g_share, 1e-9 * (1 + g_share));
                    if (!ref.rope[g]) {
                        EXPECT_EQ(r.rope_effect, 0.0);
                        if (rule.p > 0) embedding_governed = true;
                    } else if (g_share > 0) {
                        if (g_share < rule.f_ax / 4) share_capped_by_p = true;
                        else share_capped_by_axial = true;
                    }
                    // The modes handed back choose the same with the same F_ax
                    // and follow another F_ax like a new computation.
                    ASSERT_EQ(modes.count, ref.n);
                    double j = 0, s = 0;
                    EXPECT_EQ(modes.equation[Vm_Select_Mode_With_Rope(&modes, rule.p, rule.f_ax, &j, &s)],
                              r.equation);
                    Vm_Result again{};
                    Vm_Calc_Johansen_Timber_Rope(1, shear, jt.d, 0, 90, 0, 0, 1, 0, 29, 0, 0, jt.t1, jt.t2,
                                                 jt.rho_1, jt.rho_2, 0, 0, 0, 0, jt.f_u, nullptr, rule.p,
                                                 rule.f_ax / 3, &again, nullptr);
                    const int k = Vm_Select_Mode_With_Rope(&modes, rule.p, rule.f_ax / 3, &j, &s);
                    EXPECT_EQ(modes.equation[k], again.equation);
                    EXPECT_NEAR(j, again.f_v_rk_pin, 1e-9 * j);
                    EXPECT_NEAR(s, again.rope_effect, 1e-9 * (1 + s));
                    // Without a share the bare form is the plain Johansen result.
                    if (rule.p == 0) {
                        Vm_Result bare{};
                        Vm_Calc_Johansen_Timber_1(1, shear, jt.d, 0, 90, 0, 0, 1, 0, 29, 0, 0, jt.t1,
                                                  jt.t2, jt.rho_1, jt.rho_2, 0, 0, 0, 0, jt.f_u,
                                                  nullptr, &bare);
                        EXPECT_EQ(r.equation, bare.equation);
                        EXPECT_NEAR(r.f_v_rk_pin, bare.f_v_rk_pin, 1e-9 * bare.f_v_rk_pin);
                        EXPECT_EQ(r.gamma_m_pin, bare.gamma_m_pin);
                    }
                }
            }
        }
        EXPECT_TRUE(share_capped_by_p);
        EXPECT_TRUE(share_capped_by_axial);
        EXPECT_TRUE(embedding_governed);
    }
}

TEST_F(Rope, TimberModesEndingOnAMissingMemberCarryNoShare) {
    Use_En(1);
    Vm_Result r{};
    r.rope_effect = 77;
    Vm_Mode_Set modes{};
    modes.count = 3;
    // Member 2 without thickness: code 159, nothing formed.
    EXPECT_EQ(Vm_Calc_Johansen_Timber_Rope(1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40, 0, 350, 350, 0,
                                           0, 0, 0, 360, nullptr, 1.0, 1000, &r, &modes),
              159);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
    EXPECT_EQ(r.rope_effect, 0.0);
    EXPECT_EQ(modes.count, 0);
    // A shear-plane count without a rule: equation 7, nothing carried.
    r.rope_effect = 77;
    EXPECT_EQ(Vm_Calc_Johansen_Timber_Rope(1, 3, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40, 40, 350, 350, 0,
                                           0, 0, 0, 360, nullptr, 1.0, 1000, &r, &modes),
              0);
    EXPECT_EQ(r.equation, 7);
    EXPECT_EQ(r.f_v_rk_pin, 0.0);
    EXPECT_EQ(r.rope_effect, 0.0);
    EXPECT_EQ(Vm_Calc_Johansen_Timber_Rope(1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40, 40, 350, 350, 0,
                                           0, 0, 0, 360, nullptr, 1.0, 1000, nullptr, &modes),
              0);
}

// ---- One formula: the share with the axial routine -------------------------

TEST_F(Rope, OneFormulaTakesTheAxialCapacityOfTheRuleSet) {
    // EN nail d 4, dk 10 in C24 with 48 mm penetration: F_ax,Rk = 470.4 N.
    Use_En(1);
    struct Case {
        double F_v, share;
    };
    for (const Case& k : {Case{1000, 470.4 / 4}, Case{500, 75}}) {
        Vm_Connection c = Axial_Connection(0, 4, 10);
        Vm_Result r = Axial_Result();
        EXPECT_NEAR(Vm_Calc_Rope_Effect(c, k.F_v, 48, 2.5, &r), k.share, 1e-9);
        EXPECT_NEAR(r.rope_effect, k.share, 1e-9);
        EXPECT_NEAR(r.f_ax_rk, 470.4, 1e-9);
    }
    // DIN: a nail with a softwood head side gets nothing, and the axial
    // routine is not asked (its fields keep their marks).
    Use_Din();
    {
        Vm_Connection c = Axial_Connection(0, 3, 9);
        Vm_Result r = Axial_Result();
        r.rope_effect = kSentinel;
        EXPECT_EQ(Vm_Calc_Rope_Effect(c, 1000, 45, 2.5, &r), 0.0);
        EXPECT_EQ(r.rope_effect, kSentinel);
        EXPECT_EQ(r.f_ax_rd, kSentinel);
        EXPECT_EQ(r.withdrawal_parameter, kSentinel);
    }
    // ... with a gypsum-fibre head side half of F_v at most.
    {
        Vm_Connection c = Axial_Connection(0, 3, 9);
        Set_Member_1(&c, 9, 1150, 12.5);
        c.material_2 = 0;
        c.grade_2 = 5;
        Vm_Result probe = Axial_Result(1150, 350);
        const double f_ax = Vm_Calc_Axial_Capacity_DIN(c, 45, 2.5, &probe);
        ASSERT_GT(f_ax, 0);
        for (double F_v : {100.0, 1e6}) {
            Vm_Result r = Axial_Result(1150, 350);
            const double expected = std::fmin(f_ax / 4, 0.5 * F_v);
            EXPECT_NEAR(Vm_Calc_Rope_Effect(c, F_v, 45, 2.5, &r), expected, 1e-9);
            EXPECT_NEAR(r.rope_effect, expected, 1e-9);
        }
    }
    // A staple without resin coating: 0, the result untouched.
    Use_En(1);
    {
        Vm_Connection c = Axial_Connection(1, 1.5, 11);
        Vm_Result r = Axial_Result();
        r.rope_effect = kSentinel;
        EXPECT_EQ(Vm_Calc_Rope_Effect(c, 1000, 40, 2.5, &r), 0.0);
        EXPECT_EQ(r.rope_effect, kSentinel);
        EXPECT_EQ(r.f_ax_rd, kSentinel);
    }
    // CNA under EN: 0.6 F_ax whatever F_v is, through the EN routine.
    {
        Vm_Connection c = Axial_Connection(45, 4, 0);
        c.l_ef = 50;
        c.material_1 = 12;
        c.t1 = 3;
        Vm_Result probe = Axial_Result();
        const double f_ax = Vm_Calc_Axial_Capacity_EC5(c, 60, 2.5, &probe);
        ASSERT_GT(f_ax, 0);
        Vm_Result r = Axial_Result();
        EXPECT_NEAR(Vm_Calc_Rope_Effect(c, 1.0, 60, 2.5, &r), 0.6 * f_ax, 1e-9);
        EXPECT_GT(r.rope_effect, 1.0);
    }
    EXPECT_EQ(Vm_Calc_Rope_Effect(Axial_Connection(0, 4, 10), 1000, 48, 2.5, nullptr), 0.0);
}

// The design-value method takes the rope share per failure mode with design
// values, as the characteristic choice does: M12 bolt (4.6, clearance hole,
// embedded as 13 mm) in double shear between C24 side members of 30 mm and a
// C24 middle member of 60 mm, washers 44 mm, load along the grain, k_mod 0.9,
// gamma_M 1.3. EN 1995-1-1 (8.7) with f_h,d = 0.9 f_h,k / 1.3 and M_y,d =
// M_y,Rk / 1.3 (beta 1, no 1.05 / 1.15); F_ax,Rd = 0.9 * 3 * 2.5 * pi/4
// (44² - 13²) / 1.3; a bolt's share min(F_ax,Rd / 4, 25 % of the mode).
TEST_F(Rope, DesignValueMethodTakesTheShareOfEachMode) {
    Use_En(1);
    Vm_Connection c = Axial_Connection(30, 12, 0);
    c.d1 = 12;
    c.bolt_d = 12;
    c.f_uk = 400;
    c.washer_diameter = 44;
    c.t1 = 30;
    c.t2 = 60;
    c.length = c.l_ef = 120;
    c.shear_planes = 2;
    c.method = 2;
    c.rope_effect = 1;
    c.gamma_m_connection = 1.3;
    c.service_class_1 = c.service_class_2 = 1;
    c.load_duration = 2;
    c.kmod_given = 0.9;
    Vm_Result r{};
    ASSERT_EQ(Vm_Design_Connection(c, &r), 0);

    const double d = 12, t1 = 30, t2 = 60;
    const double fh = 0.9 * 0.082 * (1 - 0.13) * 350 / 1.3;
    const double my = 0.3 * 400 * std::pow(12.0, 2.6) / 1.3;
    const double f_ax_d = 0.9 * 3 * 2.5 * 0.7853981633975 * (44 * 44 - 13 * 13) / 1.3;
    const auto with_share = [&](double j) { return j + std::min(f_ax_d / 4, 0.25 * j); };
    const double g = fh * t1 * d;
    const double h = 0.5 * fh * t2 * d;
    const double j = fh * t1 * d / 3 * (std::sqrt(4 + 12 * my / (fh * d * t1 * t1)) - 1);
    const double k = std::sqrt(2 * my * fh * d);
    const double expected = std::min({g, h, with_share(j), with_share(k)});
    EXPECT_NEAR(r.f_v_rd, expected, 1e-6 * expected);
    EXPECT_EQ(expected, with_share(j));  // the case this joint shows
    EXPECT_EQ(r.equation_d, 9);
}

}  // namespace
