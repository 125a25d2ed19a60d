// Load combinations of the panel: the design situations of LF1 .. LF6, the
// persistent/transient, seismic and equilibrium builders, storing with the
// duplicate test and the formula texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "nachweise/factors/fakt_lookup.h"
#include "panel/combinations.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "tests/panel/test_run.h"

namespace {

bool Equal_Gamma_G = false;

// Fixed Eurocode factors: G 1.35/1.00, Q 1.5/0, psi0 0.7 imposed, 0.5 snow,
// 0.6 wind; seismic psi2 0.3, 0.2, 0; the earthquake only in situation 4.
int Fake_Factors(const Fakt_Factor_Request* r, double* psi_dom, double* psi_sub, double* gamma_sup,
                 double* gamma_inf) {
    double d = 1, s = 1, gs = 0, gi = 0;
    const bool seismic = r->situation == FAKT_SITUATION_SEISMIC;
    if (r->action_kind == 1) {
        gs = seismic ? 1.0 : 1.35;
        gi = seismic ? 1.0 : (Equal_Gamma_G ? 1.35 : 1.0);
    } else if (r->action_kind == 2) {
        const double psi0 = r->psi_index == 1 ? 0.7 : r->psi_index == 7 ? 0.5 : 0.6;
        const double psi2 = r->psi_index == 1 ? 0.3 : r->psi_index == 7 ? 0.2 : 0.0;
        d = seismic ? psi2 : 1.0;
        s = seismic ? psi2 : psi0;
        gs = seismic ? 1.0 : 1.5;
        gi = seismic ? 1.0 : 0.0;
    } else if (seismic) {
        gs = gi = 1.0;
    }
    *psi_dom = d;
    *psi_sub = s;
    *gamma_sup = gs;
    *gamma_inf = gi;
    return 1;
}

struct Loads {
    int lf;
    double e;    // e_left = e_right, kN/m
    double f_v;  // kN
};

class Combinations : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        Fakt_Override_Hook = Fake_Factors;
        Equal_Gamma_G = false;
        for (Load_Case_Record& lc : Panel_Data.load_cases) lc.active = 0;
        Panel_Data.fastener_codes.imposed_duration_auto = 1;
        Empty_Combination_Table(&Panel_Data.design_table);
        Empty_Combination_Table(&Panel_Data.equilibrium_table);
    }
    void TearDown() override { Fakt_Override_Hook = nullptr; }

    static void Activate(std::initializer_list<Loads> loads) {
        for (const Loads& l : loads) {
            Load_Case_Record& lc = Panel_Data.load_cases[l.lf - 1];
            lc.active = 1;
            lc.e_left = lc.e_right = l.e;
            lc.f_v = l.f_v;
        }
    }
    // Formula texts of the used records, group by group, "|" between groups.
    static std::string Design_Rows() {
        std::string all;
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            if (!Panel_Data.design_table.groups[g].used) continue;
            if (!all.empty()) all += "|";
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                if (!Panel_Data.design_table.groups[g].records[r].used) continue;
                all += cp437::To_Utf8(Format_Combination_Formula(Panel_Data, g, r, 255)) + ";";
            }
        }
        return all;
    }
    static int Used(const Combination_Table& t) {
        int n = 0;
        for (const Combination_Group& g : t.groups)
            for (const Combination_Record& r : g.records) n += r.used;
        return n;
    }
};

TEST_F(Combinations, PermanentImposedAndWindGiveTenRowsInTheirGroups) {
    Activate({{2, 5.0, 0.0}, {3, 3.0, 0.0}, {5, 0.0, 10.0}});
    EXPECT_EQ(Build_ULS_Combinations(Panel_Data), 10);
    EXPECT_EQ(Design_Rows(),
              "1.35*LF2 / ständig;1.00*LF2 / ständig;|"
              "1.35*LF2 + 1.00*1.50*LF3 / mittel;1.00*LF2 + 1.00*1.50*LF3 / mittel;|"
              "1.35*LF2 + 1.00*1.50*LF3 + 0.60*1.50*LF5 / kurz;1.00*LF2 + 1.00*1.50*LF3 + 0.60*1.50*LF5 / kurz;"
              "1.35*LF2 + 1.00*1.50*LF5 / kurz;1.35*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz;"
              "1.00*LF2 + 1.00*1.50*LF5 / kurz;1.00*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 / kurz;");
    const Combination_Table& t = Panel_Data.design_table;
    EXPECT_EQ(t.groups[0].duration_class, 0);
    EXPECT_EQ(t.groups[1].duration_class, 2);
    EXPECT_EQ(t.groups[2].duration_class, 3);
    const Combination_Record& r = t.groups[2].records[0];
    EXPECT_DOUBLE_EQ(r.e_left, 1.35 * 5 + 1.5 * 3);
    EXPECT_DOUBLE_EQ(r.e_right, 1.35 * 5 + 1.5 * 3);
    EXPECT_DOUBLE_EQ(r.f_v, 0.6 * 1.5 * 10);
    EXPECT_EQ(r.seismic, 0);
    const int slots[6] = {1, 2, 4, -1, -1, -1};
    EXPECT_TRUE(std::equal(slots, slots + 6, r.slots));
    EXPECT_DOUBLE_EQ(r.factor_a[0], 1.35);  // LF1 carries G though inactive
    EXPECT_DOUBLE_EQ(r.factor_b[4], 0.6);
    EXPECT_DOUBLE_EQ(t.groups[2].records[2].f_v, 15.0);
}

TEST_F(Combinations, PermanentAloneGivesTwoRowsOrOneWithEqualFactors) {
    Activate({{1, 2.0, 0.0}});
    EXPECT_EQ(Build_ULS_Combinations(Panel_Data), 2);
    EXPECT_EQ(Design_Rows(), "1.35*LF1 / ständig;1.00*LF1 / ständig;");
    EXPECT_DOUBLE_EQ(Panel_Data.design_table.groups[0].records[1].e_left, 2.0);

    Empty_Combination_Table(&Panel_Data.design_table);
    Equal_Gamma_G = true;
    EXPECT_EQ(Build_ULS_Combinations(Panel_Data), 1);
    EXPECT_EQ(Used(Panel_Data.design_table), 1);
}

TEST_F(Combinations, AllOtherVariableActionsAccompanyTheLeadingOne) {
    Activate({{2, 5.0, 0.0}, {3, 3.0, 0.0}, {4, 2.0, 0.0}, {5, 1.0, 0.0}});
    Build_ULS_Combinations(Panel_Data);
    // Single-accompanying rows first, in their order; the rows with two
    // accompanying actions follow at the end of the class-3 group.
    const Combination_Group& g3 = Panel_Data.design_table.groups[2];
    ASSERT_EQ(g3.duration_class, 3);
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 2, 0, 255), "1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz");
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 2, 1, 255), "1.35*LF2 + 1.00*1.50*LF3 + 0.60*1.50*LF5 / kurz");
    EXPECT_EQ(Used(Panel_Data.design_table), 26);
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 2, 16, 255),
                 "1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 + 0.60*1.50*LF5 / kurz");
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 2, 21, 255),
                 "1.00*LF2 + 1.00*1.50*LF5 + 0.70*1.50*LF3 + 0.50*1.50*LF4 / kurz");

    double largest = 0;
    for (const Combination_Group& g : Panel_Data.design_table.groups)
        for (const Combination_Record& r : g.records)
            if (r.used) largest = std::max(largest, r.e_left);
    // Snow leads: 1.35 G + 1.5 S + 1.5 * 0.7 Q + 1.5 * 0.6 W.
    const double by_hand = 1.35 * 5 + 1.5 * 2 + 1.5 * 0.7 * 3 + 1.5 * 0.6 * 1;
    EXPECT_NEAR(largest, by_hand, 1e-12);
}

TEST_F(Combinations, DuplicateTestAndFullTable) {
    Combination_Record c{};
    c.used = 1;
    for (int& s : c.slots) s = -1;
    c.slots[0] = 1;
    c.factor_a[1] = 1.35;
    c.factor_b[1] = 1.0;
    c.duration_class = 3;
    EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), 1);
    c.e_left = 99;  // values are not compared
    EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), 0);
    c.factor_b[1] = 0.9999999;  // factors are compared exactly
    EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), 1);

    c.duration_class = 6;  // accidental: filed under 4, never a duplicate
    EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), 1);
    EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), 1);
    const Combination_Group& g = Panel_Data.design_table.groups[1];
    EXPECT_EQ(g.duration_class, 4);
    EXPECT_EQ(g.records[1].seismic, 1);
    EXPECT_EQ(g.records[1].duration_class, 4);

    Empty_Combination_Table(&Panel_Data.design_table);
    for (int n = 0; n < PANEL_GROUP_RECORDS + 1; ++n) {
        c.duration_class = 0;
        c.factor_a[1] = 1.0 + n;
        EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), n < PANEL_GROUP_RECORDS ? 1 : 0) << n;
    }
    for (int cls : {1, 2, 3, 4, 5}) {
        c.duration_class = cls;
        EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), 1) << cls;
    }
    c.duration_class = 7;
    EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), 0);
    EXPECT_EQ(Used(Panel_Data.design_table), PANEL_GROUP_RECORDS + 5);
}

// A combination is the same whatever the order of its summands: LF2 + LF3
// + LF5 and LF2 + LF5 + LF3 with the same factors are one row; other factors
// or other load cases are not.
TEST_F(Combinations, SummandsInAnotherOrderAreTheSameCombination) {
    struct Case {
        const char* what;
        std::vector<int> slots;
        double factor_5;
        int stored;
    };
    const Case cases[] = {
        {"first", {1, 2, 4}, 0.9, 1},
        {"summands swapped", {1, 4, 2}, 0.9, 0},
        {"all reversed", {4, 2, 1}, 0.9, 0},
        {"other factor", {1, 4, 2}, 0.6, 1},
        {"other load case", {1, 4, 3}, 0.9, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Combination_Record c{};
        c.used = 1;
        c.duration_class = 3;
        for (int& slot : c.slots) slot = -1;
        for (std::size_t i = 0; i < k.slots.size(); ++i) {
            c.slots[i] = k.slots[i];
            c.factor_a[k.slots[i]] = 1.5;
            c.factor_b[k.slots[i]] = 1.0;
        }
        c.factor_a[1] = 1.35;
        c.factor_b[4] = k.factor_5;
        EXPECT_EQ(Store_Design_Combination(Panel_Data, &c), k.stored);
        EXPECT_EQ(Store_Equilibrium_Combination(Panel_Data, &c), k.stored);
    }
}

TEST_F(Combinations, DurationClassesOfTheLoadCases) {
    Activate({{2, 5.0, 0.0}, {3, 3.0, 0.0}, {4, 2.0, 0.0}});
    Build_ULS_Combinations(Panel_Data);
    // LF3 leading with LF4 accompanying is filed under snow's class 3.
    EXPECT_EQ(Panel_Data.design_table.groups[2].duration_class, 3);
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 2, 0, 255), "1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz");

    struct Case {
        int snow_high, imposed_auto, imposed_class, lf3, lf4;
    } const cases[] = {{0, 1, 5, 2, 3}, {0, 0, 1, 1, 3}, {1, 0, 3, 3, 2}};
    for (const Case& k : cases) {
        Panel_Data.fastener_codes.snow_above_1000m = k.snow_high;
        Set_Design_Situations(Panel_Data, 1, 1, k.imposed_auto, k.imposed_class);
        EXPECT_EQ(Panel_Data.load_cases[2].duration_class, k.lf3);
        EXPECT_EQ(Panel_Data.load_cases[3].duration_class, k.lf4);
        EXPECT_EQ(Panel_Data.load_cases[0].duration_class, 0);
        EXPECT_EQ(Panel_Data.load_cases[4].duration_class, 3);
        EXPECT_EQ(Panel_Data.load_cases[5].duration_class, 4);
    }
    const Fakt_Factor_Request& r = Panel_Data.load_cases[3].factor_request;
    EXPECT_EQ(r.check_type, 221);
    EXPECT_EQ(r.rule, FAKT_RULE_EUROCODE);
    EXPECT_EQ(r.action_kind, 2);
    EXPECT_EQ(r.psi_index, 7);
    EXPECT_EQ(Panel_Data.load_cases[5].factor_request.psi_index, 11);
    // The earthquake drops out of the persistent situation.
    EXPECT_EQ(Panel_Data.load_cases[5].gamma_sup, 0.0);
    EXPECT_EQ(Panel_Data.load_cases[5].psi_acc, 0.0);
}

// The wind keeps the class the annex in force gives it in every builder:
// "kurz/sehr kurz" (5) only under the national rules that apply Table NA.1
// with its index (b) (the class-5 switch), "kurz" (3) under the
// recommended values, with either switch clear and without an annex part. A combination takes the largest
// class of its load cases: snow (3) leading with the wind accompanying is
// filed under the wind's class, snow alone under 3.
TEST_F(Combinations, WindKeepsTheClassOfTheAnnexInEveryBuilder) {
    struct Case {
        const char* annex;
        bool in_force;
        int variant, table_na1, switch_set;
        int wind_class;
        const char* name;
    } const cases[] = {
        {"no annex part (DIN 1052)", false, 1, 1, 1, 3, "kurz"},
        {"recommended values", true, 0, 1, 1, 3, "kurz"},
        {"national rules, switch clear", true, 1, 1, 0, 3, "kurz"},
        {"national rules, Table NA.1 not applied", true, 1, 0, 1, 3, "kurz"},
        {"national rules, switch set", true, 1, 1, 1, 5, "kurz/sehr kurz"},
    };
    NAD_EC5_Params annex{};
    NAD_Init_EC5(&annex);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.annex);
        SetUp();
        annex.variant = k.variant;
        annex.use_table_na1 = k.table_na1;
        annex.kmod_short_mean_na1b = k.switch_set;
        Vm_Annex_EC5 = k.in_force ? &annex : nullptr;
        Activate({{2, 5.0, 0.0}, {4, 2.0, 0.0}, {5, 0.0, 10.0}});
        // The other class, as an annex in force before left it.
        Panel_Data.load_cases[4].duration_class = k.wind_class == 5 ? 3 : 5;
        EXPECT_EQ(Wind_Duration_Class(), k.wind_class);

        Build_ULS_Combinations(Panel_Data);
        EXPECT_EQ(Panel_Data.load_cases[4].duration_class, k.wind_class);
        const std::string name = " / " + std::string(k.name);
        const std::string rows = Design_Rows();
        for (const char* row : {"1.35*LF2 + 1.00*1.50*LF5", "1.35*LF2 + 1.00*1.50*LF4 + 0.60*1.50*LF5",
                                "1.00*LF2 + 1.00*1.50*LF5 + 0.50*1.50*LF4"})
            EXPECT_NE(rows.find(row + name + ";"), std::string::npos) << row << "\n" << rows;
        EXPECT_NE(rows.find("1.35*LF2 + 1.00*1.50*LF4 / kurz;"), std::string::npos) << rows;
        // Every row with the wind in the group of its class.
        for (const Combination_Group& g : Panel_Data.design_table.groups)
            for (const Combination_Record& r : g.records)
                if (r.used && r.factor_a[4] > 0) {
                    EXPECT_EQ(g.duration_class, k.wind_class);
                }

        Build_Equilibrium_Combinations(Panel_Data);
        EXPECT_EQ(Panel_Data.load_cases[4].duration_class, k.wind_class);
        int wind_rows = 0;
        for (const Combination_Group& g : Panel_Data.equilibrium_table.groups)
            for (const Combination_Record& r : g.records)
                if (r.used && r.factor_a[4] > 0) {
                    ++wind_rows;
                    EXPECT_EQ(g.duration_class, k.wind_class);
                }
        EXPECT_GT(wind_rows, 0);

        Panel_Data.load_cases[5].active = 1;
        Build_Seismic_Combinations(Panel_Data);
        Build_Equilibrium_Seismic_Combinations(Panel_Data);
        EXPECT_EQ(Panel_Data.load_cases[4].duration_class, k.wind_class);
    }
    Vm_Annex_EC5 = nullptr;
}

TEST_F(Combinations, SeismicRowsAndTheirFormulas) {
    Activate({{1, 1.0, 0.0}, {2, 5.0, 0.0}, {3, 3.0, 0.0}, {5, 0.0, 10.0}});
    Panel_Data.load_cases[5].f_v = 7.0;  // LF6 counts though inactive
    EXPECT_EQ(Build_Seismic_Combinations(Panel_Data), 2);
    const Combination_Group& g = Panel_Data.design_table.groups[0];
    EXPECT_EQ(g.duration_class, 4);
    EXPECT_EQ(g.records[0].seismic, 1);
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 0, 0, 255), "LF1 + LF2 + 1.00*LF6 / Erdbeben");
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 0, 1, 255), "LF1 + LF2 + 1.00*LF6 + 0.30*LF3 / Erdbeben");
    EXPECT_DOUBLE_EQ(g.records[1].e_left, 1.0 + 5.0 + 0.3 * 3.0);
    EXPECT_DOUBLE_EQ(g.records[1].f_v, 7.0);
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 0, 1, 10), "LF1 + LF2");
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 6, 0, 255), "");

    // Without a qualifying variable action the same row is stored twice.
    Empty_Combination_Table(&Panel_Data.design_table);
    Panel_Data.load_cases[2].active = 0;
    EXPECT_EQ(Build_Seismic_Combinations(Panel_Data), 2);
    EXPECT_STREQ(Format_Combination_Formula(Panel_Data, 0, 1, 255), "LF1 + LF2 + 1.00*LF6 / Erdbeben");

    EXPECT_EQ(Build_Seismic_If_Earthquake(Panel_Data), 0);
    EXPECT_EQ(Build_Accidental_Combinations(Panel_Data), 0);
}

TEST_F(Combinations, EquilibriumRowsTakeFixedFactors) {
    Fakt_Override_Hook = nullptr;  // no lookup is made for these
    Activate({{2, 5.0, 0.0}, {3, 3.0, 0.0}, {5, 0.0, 10.0}, {6, 0.0, 4.0}});
    Build_Equilibrium_Combinations(Panel_Data);
    std::vector<std::string> rows;
    for (int g = 0; g < PANEL_GROUPS; ++g)
        for (int r = 0; r < PANEL_GROUP_RECORDS; ++r)
            if (Panel_Data.equilibrium_table.groups[g].records[r].used)
                rows.push_back(Format_Equilibrium_Formula(Panel_Data, g, r, 255));
    const std::vector<std::string> expected = {
        "1.10*LF2", "0.90*LF2",  // class 0
        "1.10*LF2 + 1.50*LF3", "0.90*LF2 + 1.50*LF3",  // class 2
        "1.10*LF2 + 1.50*LF3 + 1.50*LF5", "0.90*LF2 + 1.50*LF3 + 1.50*LF5",
        // LF5 leading with LF3 is the row above in another order: not again.
        "1.10*LF2 + 1.50*LF5", "0.90*LF2 + 1.50*LF5"};
    EXPECT_EQ(rows, expected);
    const Combination_Record& r = Panel_Data.equilibrium_table.groups[2].records[0];
    EXPECT_EQ(r.seismic, 1);
    EXPECT_DOUBLE_EQ(r.e_left, 1.1 * 5 + 1.5 * 3);
    EXPECT_DOUBLE_EQ(r.f_v, 15.0);
    EXPECT_DOUBLE_EQ(r.factor_b[4], 1.0);

}

// The seismic equilibrium rows: G with the fixed 1.00 / 0.95, the
// earthquake 1.00, and every variable action with its psi_2 of the seismic
// situation (EN 1990, 6.4.3.4, (6.12b): G + A_Ed + sum psi_2,i Q_k,i): the
// imposed load 0.30 (category A), the wind 0 (it drops out, its F_v
// with it). The formula prints the factor each load case was taken with.
TEST_F(Combinations, SeismicEquilibriumRowsTakeTheVariableActionsWithPsi2) {
    Activate({{2, 5.0, 0.0}, {3, 3.0, 0.0}, {5, 0.0, 10.0}, {6, 0.0, 4.0}});
    EXPECT_EQ(Build_Equilibrium_Seismic_If_Earthquake(Panel_Data), 4);
    const Combination_Group& g = Panel_Data.equilibrium_table.groups[0];
    EXPECT_EQ(g.duration_class, 7);
    EXPECT_STREQ(Format_Equilibrium_Formula(Panel_Data, 0, 0, 255), "1.00*LF2 + 1.00*LF6");
    EXPECT_STREQ(Format_Equilibrium_Formula(Panel_Data, 0, 1, 255), "1.00*LF2 + 1.00*LF6 + 0.30*LF3");
    EXPECT_STREQ(Format_Equilibrium_Formula(Panel_Data, 0, 2, 255), "0.95*LF2 + 1.00*LF6");
    EXPECT_STREQ(Format_Equilibrium_Formula(Panel_Data, 0, 3, 255), "0.95*LF2 + 1.00*LF6 + 0.30*LF3");
    EXPECT_DOUBLE_EQ(g.records[1].e_left, 1.0 * 5 + 0.3 * 3);  // 5.90 kN/m
    EXPECT_DOUBLE_EQ(g.records[2].e_left, 0.95 * 5);
    EXPECT_DOUBLE_EQ(g.records[3].e_left, 0.95 * 5 + 0.3 * 3);  // 5.65 kN/m
    EXPECT_DOUBLE_EQ(g.records[3].f_v, 4.0);                    // the earthquake's alone
}

TEST_F(Combinations, SnowAboveThousandMetresTakesItsOwnFactor) {
    Fakt_Override_Hook = nullptr;  // the factor tables after the annex hand-over
    Activate({{2, 5.0, 0.0}, {3, 3.0, 0.0}, {4, 2.0, 0.0}});
    struct Case {
        unsigned high;
        const char* formula;
    } const cases[] = {{0, "1.35*LF2 + 1.00*1.50*LF3 + 0.50*1.50*LF4 / kurz"},
                       {1, "1.35*LF2 + 1.00*1.50*LF3 + 0.70*1.50*LF4 / mittel"}};
    for (const Case& k : cases) {
        Panel_Data.fastener_codes.snow_above_1000m = k.high;
        Empty_Combination_Table(&Panel_Data.design_table);
        Build_ULS_Combinations(Panel_Data);
        bool found = false;
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r)
                found = found || std::string(Format_Combination_Formula(Panel_Data, g, r, 255)) == k.formula;
        EXPECT_TRUE(found) << k.formula;
    }
    Panel_Data.fastener_codes.snow_above_1000m = 0;
    Set_Design_Situations(Panel_Data, 1, 1, 1, 2);
}

TEST_F(Combinations, ReadingTheProjectGivesTheLoadCasesTheirFactors) {
    Test_Run().identity.project_file_path[0] = '\0';
    Read_Data_File(Test_Run());
    for (const Load_Case_Record& lc : Panel_Data.load_cases) {
        EXPECT_EQ(lc.factor_request.check_type, 221);
        EXPECT_EQ(lc.factor_request.situation, 1);
    }
    EXPECT_DOUBLE_EQ(Panel_Data.load_cases[1].gamma_sup, 1.35);
    EXPECT_DOUBLE_EQ(Panel_Data.load_cases[4].psi_acc, 0.6);
}

}  // namespace
