// Timber values of the checks library: kmod by DIN 1052 and by the EN 1995
// part (table 3.1, wind averaging), the accidental and seismic tests, the
// kmod groups and the factors of the partial deflection checks.
#include <gtest/gtest.h>

#include "nachweise/checks/nchw_timber.h"
#include "tests/nachweise/checks/nchw_timber_fixture.h"

using namespace nchw_timber_test;

namespace {

Nchw_Factor_Record Row(int number, double psi_dom, double psi_sub, double gamma_sup, double gamma_inf) {
    return {number, psi_dom, psi_sub, gamma_sup, gamma_inf};
}

}  // namespace

TEST_F(NchwTimber, AnnexPartsHoldTheKmodAndKdefOfTheStandard) {
    NAD_EC5_Params defaults;
    NAD_Init_EC5(&defaults);
    for (const NAD_EC5_Params* part : {&defaults, &saved_ec5_}) {
        for (int c = 0; c < 5; ++c)
            for (int s = 0; s < 3; ++s) EXPECT_DOUBLE_EQ(part->k_mod[c][s], EN_KMOD[c][s]) << c << " " << s;
        for (int s = 0; s < 3; ++s) EXPECT_DOUBLE_EQ(part->k_def[s], EN_KDEF[s]);
    }
    // Without a part the recommended values hold.
    const Nchw_Timber_Annex_Values none = Nchw_Timber_Annex_Values_Of(nullptr);
    for (int c = 0; c < 5; ++c)
        for (int s = 0; s < 3; ++s) EXPECT_DOUBLE_EQ(none.k_mod[c][s], EN_KMOD[c][s]);
    for (int s = 0; s < 3; ++s) EXPECT_DOUBLE_EQ(none.k_def[s], EN_KDEF[s]);
    EXPECT_DOUBLE_EQ(none.gamma_1, 1.3);
    EXPECT_DOUBLE_EQ(none.gamma_2, 1.3);
    EXPECT_DOUBLE_EQ(none.gamma_a, 1.0);
    EXPECT_DOUBLE_EQ(none.gamma_fi, 1.0);
    EXPECT_EQ(none.net_deflection_mode, 1);
    EXPECT_EQ(none.wind_mean, 0);
}

TEST_F(NchwTimber, AnnexKmodByClassServiceClassAndWindAveraging) {
    struct Case {
        const char* what;
        int service_class;  // 0..2
        Action action;
        int averaging;
        double kmod;
    };
    const Case cases[] = {
        {"permanent, class 1", 0, {1, 1, 0, PERMANENT, 0}, 1, 0.60},
        {"imposed medium, class 2", 1, {1, 2, CATEGORY_A, MEDIUM, 0}, 1, 0.80},
        {"snow short, class 3", 2, {1, 2, SNOW, SHORT, 1}, 1, 0.70},
        {"wind automatic, class 1: mean of 0.90 and 1.10", 0, {1, 2, WIND, SHORT, 1}, 1, 1.00},
        {"wind automatic, class 3: mean of 0.70 and 0.90", 2, {1, 2, WIND, SHORT, 1}, 1, 0.80},
        {"wind automatic, averaging off", 0, {1, 2, WIND, SHORT, 1}, 0, 0.90},
        {"wind chosen by the user", 0, {1, 2, WIND, SHORT, 0}, 1, 0.90},
        {"wind category with another kind", 0, {1, 4, WIND, SHORT, 1}, 1, 0.90},
        {"class above very short", 0, {1, 2, CATEGORY_A, 5, 0}, 1, 0.0},
        {"service class out of range is the nearest", 7, {1, 2, CATEGORY_A, PERMANENT, 0}, 1, 0.50},
    };
    for (const Case& c : cases) {
        Nchw_Service_Class = c.service_class;
        NAD_Get_EC5()->kmod_short_mean_na1b = c.averaging;
        Add_Structure({c.action});
        EXPECT_NEAR(Nchw_Get_Annex_Kmod(&Nchw_Action_Table.rows[0]), c.kmod, 1e-12) << c.what;
    }
    EXPECT_EQ(Nchw_Get_Annex_Kmod(nullptr), 0.0);
}

// The wind's class is one rule for the panel and the checks library
// (NAD_EC5_Wind_Duration_Class): "kurz/sehr kurz" with k_mod the mean of
// "kurz" 0.90 and "sehr kurz" 1.10 (service class 1: 1.00) only with the
// national rules, Table NA.1 and the switch of its index (b) all set;
// otherwise "kurz", 0.90. An annex edited to average with Table NA.1 off
// gives the checks library no 11 % more (1.00 / 0.90) than the panel.
TEST_F(NchwTimber, WindAveragesOnlyWhereTheAnnexGivesTheWindItsOwnClass) {
    Nchw_Service_Class = 0;
    for (int variant = 0; variant < 2; ++variant)
        for (int table = 0; table < 2; ++table)
            for (int mean = 0; mean < 2; ++mean) {
                SCOPED_TRACE(testing::Message() << variant << table << mean);
                NAD_EC5_Params& p = *NAD_Get_EC5();
                p.variant = variant;
                p.use_table_na1 = table;
                p.kmod_short_mean_na1b = mean;
                const bool own_class = variant && table && mean;
                EXPECT_EQ(NAD_EC5_Wind_Duration_Class(&p), own_class ? 5 : 3);
                EXPECT_EQ(Nchw_Timber_Annex_Values_Of(&p).wind_mean, own_class ? 1 : 0);
                Add_Structure({Action{1, 2, WIND, SHORT, 1}});
                EXPECT_NEAR(Nchw_Get_Annex_Kmod(&Nchw_Action_Table.rows[0]), own_class ? 1.00 : 0.90, 1e-12);
            }
    EXPECT_EQ(NAD_EC5_Wind_Duration_Class(nullptr), 3);
}

TEST_F(NchwTimber, DinKmodAndLargestKmodOfCollectiveEntries) {
    EXPECT_DOUBLE_EQ(Nchw_Get_Kmod(PERMANENT), 0.6);
    EXPECT_DOUBLE_EQ(Nchw_Get_Kmod(VERY_SHORT), 1.1);
    EXPECT_EQ(Nchw_Get_Kmod(5), 0.0);
    EXPECT_EQ(Nchw_Get_Kmod(-1), 0.0);

    Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 2, CATEGORY_A, MEDIUM, 0}, {3, 2, WIND, SHORT, 1}});
    const Nchw_Lkom_Entry entries[] = {
        {10, 0, 1.35, 1.0, 1.35}, {20, 0, 1.5, 1.0, 1.5}, {30, 0, 0.9, 1.0, 0.9}, {-1, 0, 1.0, 1.0, 1.0},
        {99, 0, 1.0, 1.0, 1.0}};
    EXPECT_DOUBLE_EQ(Nchw_Max_Kmod(5, entries), 0.9);
    EXPECT_DOUBLE_EQ(Nchw_Max_Annex_Kmod(5, entries), 1.0);  // wind averaged at service class 1
    EXPECT_DOUBLE_EQ(Nchw_Max_Kmod(2, entries), 0.8);
    EXPECT_EQ(Nchw_Max_Kmod(0, entries), 0.0);
    EXPECT_EQ(Nchw_Max_Annex_Kmod(1, nullptr), 0.0);
    EXPECT_EQ(Nchw_Max_Kmod(2, entries + 3), 0.0);  // imperfection and unknown load case skipped
}

TEST_F(NchwTimber, AccidentalAndSeismicTestsNoteTheActionFound) {
    Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 100, 0, VERY_SHORT, 0}, {3, 99, 0, SHORT, 0}, {4, 99, 0, LONG, 0}});
    Nchw_Extr* by_actions = Rule(1, "A", 0, {Row(1, 1, 1, 1, 1), Row(2, 1, 1, 1, 1), Row(3, 1, 1, 1, 1),
                                             Row(4, 1, 1, 1, 1)});
    EXPECT_EQ(Nchw_Extr_Has_Seismic_Action(by_actions), 1);
    EXPECT_EQ(Nchw_Extr_Special_Action, &Nchw_Action_Table.rows[1]);
    EXPECT_DOUBLE_EQ(Nchw_Extr_Seismic_Kmod, 1.1);
    EXPECT_EQ(Nchw_Extr_Has_Accidental_Action(by_actions), 1);
    EXPECT_EQ(Nchw_Extr_Special_Action, &Nchw_Action_Table.rows[2]);  // the first accidental row
    EXPECT_DOUBLE_EQ(Nchw_Extr_Accidental_Kmod, 0.9);

    // Rows on the load-case basis are read through their load cases.
    Nchw_Extr* by_loadcases = Rule(2, "L", 1, {Row(10, 1, 1, 1, 1), Row(40, 1, 1, 1, 1)});
    EXPECT_EQ(Nchw_Extr_Has_Accidental_Action(by_loadcases), 1);
    EXPECT_DOUBLE_EQ(Nchw_Extr_Accidental_Kmod, 0.7);
    EXPECT_EQ(Nchw_Extr_Has_Seismic_Action(by_loadcases), 0);
    // A load-case number read as an action number finds nothing.
    Nchw_Extr* wrong_basis = Rule(3, "W", 0, {Row(40, 1, 1, 1, 1)});
    EXPECT_EQ(Nchw_Extr_Has_Accidental_Action(wrong_basis), 0);
    EXPECT_EQ(Nchw_Extr_Has_Accidental_Action(nullptr), 0);
    EXPECT_EQ(Nchw_Extr_Has_Seismic_Action(Rule(4, "E", 0, {})), 0);

    Nchw_Lkom* both = Lkom(1, "LK", {{10, 1, 1}, {20, 1, 1}, {30, 1, 1}});
    EXPECT_EQ(Nchw_Lkom_Has_Accidental_Action(both), 1);
    EXPECT_EQ(Nchw_Lkom_Has_Seismic_Action(both), 1);
    Nchw_Lkom* plain = Lkom(2, "LK", {{10, 1, 1}, {-3, 1, 1}});
    EXPECT_EQ(Nchw_Lkom_Has_Accidental_Action(plain), 0);
    EXPECT_EQ(Nchw_Lkom_Has_Seismic_Action(plain), 0);
    EXPECT_EQ(Nchw_Lkom_Has_Seismic_Action(Lkom(3, "LK", {})), 0);
    EXPECT_EQ(Nchw_Lkom_Has_Accidental_Action(nullptr), 0);
}

TEST_F(NchwTimber, KmodGroupsGiveEveryDistinctValueItsGroup) {
    // Five classes and wind averaged to 1.00: six values at service class 1.
    Add_Structure({{1, 1, 0, PERMANENT, 0},
                   {2, 2, CATEGORY_A, MEDIUM, 0},
                   {3, 2, SNOW, SHORT, 0},
                   {4, 2, WIND, SHORT, 1},
                   {5, 2, CATEGORY_A, LONG, 0},
                   {6, 2, CATEGORY_A, VERY_SHORT, 0},
                   {7, 2, CATEGORY_A, PERMANENT, 0}});
    Nchw_Extr* rule = Rule(1, "K", 0,
                           {Row(4, 1, 1, 1, 1), Row(1, 1, 1, 1, 1), Row(2, 1, 1, 1, 1), Row(3, 1, 1, 1, 1),
                            Row(5, 1, 1, 1, 1), Row(6, 1, 1, 1, 1), Row(7, 1, 1, 1, 1)});
    Nchw_Kmod_Groups g;
    ASSERT_EQ(Nchw_Form_Kmod_Groups(rule, NCHW_KMOD_ANNEX, &g), 0);
    ASSERT_EQ(g.count, 6);
    const double values[6] = {0.6, 0.7, 0.8, 0.9, 1.0, 1.1};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(g.group_kmod[i], values[i], 1e-12);
    const int row_groups[7] = {5, 1, 3, 4, 2, 6, 1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g.row_group[i], row_groups[i]) << "row " << i;
    EXPECT_EQ(Nchw_Kmod_Case_Rows(g, 1), 2);
    EXPECT_EQ(Nchw_Kmod_Case_Rows(g, 6), 7);
    Nchw_Free_Kmod_Groups(&g);

    // Under DIN 1052 wind keeps its class: five groups.
    ASSERT_EQ(Nchw_Form_Kmod_Groups(rule, NCHW_KMOD_DIN, &g), 0);
    EXPECT_EQ(g.count, 5);
    Nchw_Free_Kmod_Groups(&g);

    // Values within 0.0001 are one group; an unknown action counts 0.01; a
    // kmod of 0 belongs to no group.
    Nchw_Kmod_Table[LONG] = 0.60005;
    Nchw_Kmod_Table[MEDIUM] = 0.0;
    Nchw_Extr* near = Rule(2, "N", 0, {Row(1, 1, 1, 1, 1), Row(5, 1, 1, 1, 1), Row(2, 1, 1, 1, 1), Row(9, 1, 1, 1, 1)});
    ASSERT_EQ(Nchw_Form_Kmod_Groups(near, NCHW_KMOD_DIN, &g), 0);
    ASSERT_EQ(g.count, 2);
    EXPECT_NEAR(g.group_kmod[0], 0.01, 1e-12);
    EXPECT_NEAR(g.group_kmod[1], 0.6, 1e-12);
    EXPECT_EQ(g.row_group[0], 2);
    EXPECT_EQ(g.row_group[1], 2);
    EXPECT_EQ(g.row_group[2], 0);
    EXPECT_EQ(g.row_group[3], 1);
    EXPECT_EQ(Nchw_Kmod_Case_Rows(g, 2), 3);
    Nchw_Free_Kmod_Groups(&g);

    ASSERT_EQ(Nchw_Form_Kmod_Groups(Rule(3, "E", 0, {}), NCHW_KMOD_DIN, &g), 0);
    EXPECT_EQ(g.count, 0);
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Nchw_Form_Kmod_Groups(rule, NCHW_KMOD_DIN, &g), 1);
    EXPECT_EQ(g.row_kmod, nullptr);
    EXPECT_EQ(g.count, 0);
}

TEST_F(NchwTimber, DeflectionFactorsFollowDin1052AndEn1995) {
    // EN 1990 / DIN 1055-100 category A: psi0 0.7, psi2 0.3; k_def 0.6 (service class 1).
    Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 2, CATEGORY_A, MEDIUM, 0}});
    Nchw_Extr* rule = Rule(1, "D", 0, {Row(1, 1.0, 1.0, 1.35, 1.0), Row(2, 1.0, 0.7, 1.5, 0.0), Row(9, 1.0, 0.7, 1.0, 0.0)});
    const Nchw_Timber_Annex_Values en = Nchw_Get_Timber_Annex_Values();
    struct Case {
        const char* what;
        int part;
        int row;
        int net_mode;
        Nchw_Factor_Record expected;
        double psi2;
        int kind;
    };
    const Case cases[] = {
        {"DIN A permanent: zero", NCHW_PART_DIN_A, 0, 1, Row(1, 0, 0, 0, 0), 1.0, NCHW_ROW_PERMANENT},
        {"DIN A variable: as is", NCHW_PART_DIN_A, 1, 1, Row(2, 1.0, 0.7, 1.5, 0.0), 0.3, NCHW_ROW_OTHER},
        {"DIN B permanent: k_def", NCHW_PART_DIN_B, 0, 1, Row(1, 0.6, 0.6, 1.35, 1.0), 1.0, NCHW_ROW_PERMANENT},
        {"DIN B variable: + psi2 k_def", NCHW_PART_DIN_B, 1, 1, Row(2, 1.18, 0.88, 1.5, 0.0), 0.3, NCHW_ROW_OTHER},
        {"DIN B unknown: + k_def", NCHW_PART_DIN_B, 2, 1, Row(9, 1.6, 1.3, 1.0, 0.0), 1.0, NCHW_ROW_OTHER},
        {"DIN creep: gammas (1 + k_def)", NCHW_PART_DIN_CREEP, 0, 1, Row(1, 1.0, 1.0, 2.16, 1.6), 1.0,
         NCHW_ROW_PERMANENT},
        {"EN A: as is", NCHW_PART_EC_A, 1, 1, Row(2, 1.0, 0.7, 1.5, 0.0), 0.3, NCHW_ROW_OTHER},
        {"EN B (2.3): 1 + k_def", NCHW_PART_EC_B, 0, 1, Row(1, 1.6, 1.6, 1.35, 1.0), 1.0, NCHW_ROW_PERMANENT},
        {"EN B (2.4), (2.5): 1 + psi2 k_def, psi0 + psi2 k_def", NCHW_PART_EC_B, 1, 1, Row(2, 1.18, 0.88, 1.5, 0.0),
         0.3, NCHW_ROW_OTHER},
        {"EN B unknown: psi2 1", NCHW_PART_EC_B, 2, 1, Row(9, 1.6, 1.3, 1.0, 0.0), 1.0, NCHW_ROW_OTHER},
        {"EN C mode 1 as B", NCHW_PART_EC_C, 1, 1, Row(2, 1.18, 0.88, 1.5, 0.0), 0.3, NCHW_ROW_OTHER},
        {"EN C mode 2 variable: psi2, gammas (1 + k_def)", NCHW_PART_EC_C, 1, 2, Row(2, 0.3, 0.3, 2.4, 0.0), 0.3,
         NCHW_ROW_OTHER},
        {"EN C mode 2 permanent", NCHW_PART_EC_C, 0, 2, Row(1, 1.0, 1.0, 2.16, 1.6), 1.0, NCHW_ROW_PERMANENT},
    };
    for (const Case& c : cases) {
        Nchw_Timber_Annex_Values values = en;
        values.net_deflection_mode = c.net_mode;
        Nchw_Factor_Record out{};
        double psi2 = -1;
        EXPECT_EQ(Nchw_Partial_Check_Row(rule, c.row, c.part, values, &out, &psi2), c.kind) << c.what;
        EXPECT_EQ(out.number, c.expected.number) << c.what;
        EXPECT_NEAR(out.psi_dom, c.expected.psi_dom, 1e-12) << c.what;
        EXPECT_NEAR(out.psi_sub, c.expected.psi_sub, 1e-12) << c.what;
        EXPECT_NEAR(out.gamma_sup, c.expected.gamma_sup, 1e-12) << c.what;
        EXPECT_NEAR(out.gamma_inf, c.expected.gamma_inf, 1e-12) << c.what;
        EXPECT_NEAR(psi2, c.psi2, 1e-12) << c.what;
    }
    // k_def of EN 1995 follows the service class: class 2 0.8.
    Nchw_Service_Class = 1;
    Nchw_Factor_Record out{};
    Nchw_Partial_Check_Row(rule, 1, NCHW_PART_EC_B, en, &out, nullptr);
    EXPECT_NEAR(out.psi_dom, 1.24, 1e-12);
    EXPECT_NEAR(out.psi_sub, 0.94, 1e-12);
    EXPECT_EQ(Nchw_Partial_Check_Row(rule, 3, NCHW_PART_EC_B, en, &out, nullptr), 0);
    EXPECT_EQ(Nchw_Partial_Check_Row(rule, 0, 99, en, &out, nullptr), 0);
}

TEST_F(NchwTimber, TimberSettingsAreHandedOutByAddress) {
    int* service_class = nullptr;
    int* standard_gamma_m = nullptr;
    double* kmod = nullptr;
    double* kdef = nullptr;
    double* limit_6 = nullptr;
    Nchw_Get_Timber_Settings(&service_class, &standard_gamma_m, nullptr, nullptr, nullptr, nullptr, nullptr, &kmod,
                             &kdef, nullptr, nullptr, nullptr, nullptr, nullptr, &limit_6);
    EXPECT_EQ(service_class, &Nchw_Service_Class);
    EXPECT_EQ(standard_gamma_m, &Nchw_Standard_Gamma_M);
    EXPECT_EQ(kmod, Nchw_Kmod_Table);
    EXPECT_EQ(kdef, &Nchw_Kdef);
    EXPECT_EQ(limit_6, &Nchw_Deflection_Limits[5]);
}
