// Assisted collective rows: a small EN 1990 load structure checked by hand,
// the table choice by situation and rule, the fatigue and annex psi rules,
// the warnings, and the bridge rows through the factor kernel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/nchw_assisted.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "platform/cp437.h"

namespace {

using nchw_factor_test::Action;

// One load case: number, action position, unfavourable flag.
struct Case {
    int number;
    int action;
    int unfavourable;
};

struct Rows {
    Nchw_Lkom_Entry* rows = nullptr;
    int count = -1;
    Rows() = default;
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows() { Nchw_Free_Block(rows); }
};

class NchwAssisted : public NchwFactors {
protected:
    Nchw_Check_Type type{};
    void SetUp() override {
        NchwFactors::SetUp();
        saved_mode_ = Lkom_Calc_Mode;
        Lkom_Calc_Mode = 1;
        Nchw_Assist_Check = nullptr;
        type.code = 200;
        type.lkom_mask = 2;
        type.default_combination_kind = 1;
        type.characteristic_factor = 1.0;
    }
    void TearDown() override {
        Lkom_Calc_Mode = saved_mode_;
        Nchw_Assist_Check = nullptr;
        NchwFactors::TearDown();
    }
    // Actions, then the load cases, all ticked.
    static void Structure(const std::vector<Action>& actions, const std::vector<Case>& cases) {
        nchw_factor_test::Add_Actions(actions);
        Nchw_Reset_Loadcase_Table(static_cast<int>(cases.size()));
        for (const Case& c : cases) Nchw_Add_Loadcase_Item(c.number, "LF", c.action, 0);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Nchw_Loadcase_Table.rows[i].selected = 1;
            Nchw_Loadcase_Table.rows[i].unfavourable = cases[i].unfavourable;
        }
    }
    void Make(Rows* r, int rule, int leading, int check_kind = 1, int combination_kind = 1, int gamma_set = 0) {
        r->rows = Nchw_Make_Assisted_Lkom_Rows(&type, &r->count, rule, leading, check_kind, combination_kind,
                                               gamma_set);
    }
    bool Said(const std::string& line) const {
        for (const auto& m : Messages())
            for (const std::string& l : m.lines)
                if (l == line) return true;
        return false;
    }

private:
    int saved_mode_ = 0;
};

// Permanent G (position 0), imposed load category A (1), snow (2), wind (3)
// under EN 1990, ultimate limit state, snow leading, build-time factors:
// G unfavourable 1.35, G favourable 1.00, Q 0.7 x 1.5, snow 1.0 x 1.5,
// wind 0.6 x 1.5.
TEST_F(NchwAssisted, Eurocode1990RowsOfASmallStructureByHand) {
    Structure({{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 2, 6, 0}, {4, 2, 7, 0}},
              {{1, 0, 1}, {2, 0, 0}, {3, 1, 1}, {4, 2, 1}, {5, 3, 1}});
    Rows r;
    Make(&r, 2, 2);
    struct Expected {
        int number, flag;
        double psi, gamma, total;
    };
    const std::vector<Expected> expected = {
        {1, 1, 1.0, 1.35, 1.35}, {2, 0, 1.0, 1.0, 1.0}, {3, 1, 0.7, 1.5, 1.05},
        {4, 1, 1.0, 1.5, 1.5},   {5, 1, 0.6, 1.5, 0.9},
    };
    ASSERT_EQ(r.count, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.rows[i].loadcase, expected[i].number) << i;
        EXPECT_EQ(r.rows[i].unfavourable, expected[i].flag) << i;
        EXPECT_DOUBLE_EQ(r.rows[i].factor_1, expected[i].psi) << i;
        EXPECT_DOUBLE_EQ(r.rows[i].factor_2, expected[i].gamma) << i;
        EXPECT_DOUBLE_EQ(r.rows[i].total, expected[i].total) << i;
    }
    EXPECT_TRUE(Messages().empty());
}

// The tables each combination reads, seen through tables of distinct values
// on a variable action that leads (position 1) and one that accompanies (2).
TEST_F(NchwAssisted, TableChoiceByRuleKindAndSituation) {
    struct Row {
        int code, rule, check_kind, combination_kind, gamma_set, calc_mode, snow, extra_kind;
        const char *gamma_sup, *psi_lead, *psi_acc;
    };
    const std::vector<Row> table = {
        {200, 1, 1, 2, 0, 1, 0, 0, "DIN1045_gamma_sup1_linear_norm", "DIN1045_psi_X", "DIN1045_psi_0"},
        {200, 1, 1, 2, 1, 2, 0, 0, "DIN1045_gamma_sup1_nonlin_nor1", "DIN1045_psi_X", "DIN1045_psi_0"},
        {200, 1, 1, 2, 2, 1, 1, 0, "DIN1045_gamma_sup1_linear_nor2", "DIN1045_psi_X", "DIN1045_psi_0snow"},
        {200, 1, 1, 1, 0, 1, 0, 0, "DIN1045_gamma_sup1_linear_mued", "DIN1045_psi_mued", "DIN1045_psi_mued"},
        {71, 1, 1, 2, 0, 1, 0, 0, "DIN1045_gamma_sup1_linear_spec", "DIN1045_psi_1", "DIN1045_psi_2"},
        {81, 1, 1, 2, 0, 1, 1, 0, "DIN1045_gamma_sup1_linear_spec", "DIN1045_psi_2snow", "DIN1045_psi_2snow"},
        {200, 1, 1, 2, 1, 1, 0, 99, "DIN1045_gamma_sup1_linear_spe1", "DIN1045_psi_1", "DIN1045_psi_2"},
        {200, 1, 1, 2, 0, 1, 0, 100, "DIN1045_gamma_sup1_linear_spec", "DIN1045_psi_2", "DIN1045_psi_2"},
        {200, 1, 2, 4, 0, 1, 1, 0, "gamma_sup_gebrauch_allways", "DIN1045_psi_2snow", "DIN1045_psi_2snow"},
        {200, 1, 2, 2, 0, 1, 0, 0, "gamma_sup_gebrauch_allways", "DIN1045_psi_1", "DIN1045_psi_2"},
        {200, 2, 1, 1, 0, 1, 0, 0, "Eurocode_gamma_sup1_norm", "Eurocode_psi_X", "Eurocode_psi_0"},
        {200, 2, 1, 1, 0, 1, 0, 99, "Eurocode_gamma_sup1_spec", "Eurocode_psi_1", "Eurocode_psi_2"},
        {200, 2, 1, 1, 0, 1, 0, 100, "Eurocode_gamma_sup1_seis", "Eurocode_psi_2E", "Eurocode_psi_2E"},
        {224, 2, 1, 1, 0, 1, 0, 0, "Eurocode_gamma_sup1_spec", "Eurocode_psi_1", "Eurocode_psi_2"},
        {200, 2, 2, 1, 0, 1, 0, 0, "Eurocode_gamma_sup1_serv", "Eurocode_psi_X", "Eurocode_psi_0"},
        {200, 2, 2, 4, 0, 1, 0, 0, "Eurocode_gamma_sup1_serv", "Eurocode_psi_2", "Eurocode_psi_2"},
        {200, 4, 1, 1, 0, 1, 0, 99, "DIN18800_gamma_sup1_spec", "DIN18800_psi_H", "DIN18800_psi_H"},
    };
    NAD_Get_EC1()->selector_a = 1;
    NAD_Get_EC1()->selector_b = 1;
    for (const Row& row : table) {
        nchw_factor_test::Make_Tables_Distinct();
        Structure({{1, 1, 0, 0}, {2, 2, 3, 0}, {3, 2, 4, 0}, {4, row.extra_kind ? row.extra_kind : 3, 0, 0}},
                  {{1, 1, 1}, {2, 2, 1}});
        if (row.extra_kind) {
            Nchw_Reset_Loadcase_Table(3);
            Nchw_Add_Loadcase_Item(1, "LF", 1, 0);
            Nchw_Add_Loadcase_Item(2, "LF", 2, 0);
            Nchw_Add_Loadcase_Item(3, "LF", 3, 0);
            for (int i = 0; i < 3; ++i) Nchw_Loadcase_Table.rows[i].selected = 1;
        }
        type.code = row.code;
        type.default_combination_kind = row.combination_kind;
        Lkom_Calc_Mode = row.calc_mode;
        Nchw_Snow_Switch = row.snow;
        const std::string where = std::string(row.gamma_sup) + " " + row.psi_lead + " code " + std::to_string(row.code);
        Rows r;
        Make(&r, row.rule, 1, row.check_kind, row.combination_kind, row.gamma_set);
        ASSERT_GE(r.count, 2) << where;
        const double gamma = nchw_factor_test::Table(row.gamma_sup)[1];
        EXPECT_DOUBLE_EQ(r.rows[0].factor_2, gamma) << where;
        EXPECT_DOUBLE_EQ(r.rows[0].factor_1, nchw_factor_test::Table(row.psi_lead)[3]) << where;
        EXPECT_DOUBLE_EQ(r.rows[1].factor_1, nchw_factor_test::Table(row.psi_acc)[4]) << where;
        EXPECT_DOUBLE_EQ(r.rows[1].total, r.rows[1].factor_1 * r.rows[1].factor_2) << where;
        Nchw_Snow_Switch = 0;
    }
}

TEST_F(NchwAssisted, ScanStopsAtTheSecondSeismicLoadCase) {
    nchw_factor_test::Make_Tables_Distinct();
    Structure({{1, 100, 0, 0}, {2, 99, 0, 0}}, {{1, 0, 1}, {2, 0, 1}, {3, 1, 1}});
    Rows r;
    Make(&r, 2, 0);
    ASSERT_EQ(r.count, 3);
    EXPECT_DOUBLE_EQ(r.rows[2].factor_2, nchw_factor_test::Table("Eurocode_gamma_sup1_seis")[5]);
    EXPECT_TRUE(Said("eine \"Erdbeben-Bemessungssituation\"!"));
    EXPECT_FALSE(Said("Einwirkungen vom Typ \"Sonderlast\" bewirken"));
}

TEST_F(NchwAssisted, TwoLoadCasesOfOneAccidentalActionWarnOfMoreThanOne) {
    Structure({{1, 99, 0, 0}}, {{1, 0, 1}, {2, 0, 1}});
    Rows r;
    Make(&r, 4, 0);
    EXPECT_EQ(r.count, 2);
    EXPECT_TRUE(Said("eine \"außergewöhnliche Kombination\"!"_cp));
    EXPECT_TRUE(Said("Sonderlasteinwirkung"));
    EXPECT_TRUE(Said("ausgewählt !?!"));
}

TEST_F(NchwAssisted, QuietSwitchSilencesSituationsButNotZeroFactors) {
    // Roof load (psi index 5) accompanying in the accidental combination of
    // DIN 1055-100: psi2 = 0, total 0.
    Structure({{1, 99, 0, 0}, {2, 2, 5, 0}}, {{1, 0, 1}, {2, 1, 1}});
    Nchw_Quiet_Factor_Warnings = 1;
    Rows r;
    Make(&r, 1, 0, 1, 1, 0);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.rows[1].total, 0.0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].lines[1], "ergeben sich einige Faktoren zu 0!");
    EXPECT_EQ(Messages()[0].title, "");
}

TEST_F(NchwAssisted, PsiIndexElevenAndUnknownKindsGiveNoRow) {
    Structure({{1, 2, 0, 0}, {2, 2, 0, 0}, {3, 7, 0, 0}}, {{1, 0, 1}, {2, 1, 1}, {3, 2, 1}});
    Nchw_Action_Table.rows[1].psi_index = 11;
    Rows r;
    Make(&r, 2, 0);
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.rows[0].loadcase, 1);
}

TEST_F(NchwAssisted, CharacteristicFactorMultipliesGamma) {
    nchw_factor_test::Make_Tables_Distinct();
    Structure({{1, 1, 0, 0}, {2, 2, 3, 0}}, {{1, 0, 1}, {2, 1, 1}});
    type.characteristic_factor = 1.35;
    for (int code : {1, 2, 5}) {
        type.code = code;
        const char* sup = code == 1 ? "gamma_altenorm_NCHW001_sup"
                          : code == 2 ? "gamma_altenorm_NCHW002_sup"
                                      : "gamma_altenorm_allways_sup";
        Rows r;
        Make(&r, 8, 0);
        ASSERT_EQ(r.count, 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(r.rows[i].factor_1, 1.0);
            EXPECT_DOUBLE_EQ(r.rows[i].factor_2, 1.35 * nchw_factor_test::Table(sup)[i]) << code;
        }
    }
}

TEST_F(NchwAssisted, FatigueRowsTakePsiOneAndSkipTheZeroWarning) {
    Structure({{1, 2, 0, 1}, {2, 2, 0, 0}, {3, 99, 0, 0}}, {{1, 0, 1}, {2, 1, 1}, {3, 2, 1}});
    type.code = 43;
    Rows r;
    Make(&r, 2, 1);
    ASSERT_EQ(r.count, 3);
    const auto& t = Nchw_Factor_Tables;
    EXPECT_DOUBLE_EQ(r.rows[0].factor_1, 1.0);
    EXPECT_DOUBLE_EQ(r.rows[0].total, r.rows[0].factor_2);
    EXPECT_DOUBLE_EQ(r.rows[1].factor_1, t.Eurocode_psi_1[0]);
    EXPECT_TRUE(Said("beim Ermüdungsnachweis"_cp));
    EXPECT_FALSE(Said("ergeben sich einige Faktoren zu 0!"));
}

TEST_F(NchwAssisted, AnnexPsiChoiceOnlyOnTheLeadingAction) {
    Structure({{1, 2, 0, 0}, {2, 2, 0, 0}, {3, 2, 7, 0}}, {{1, 0, 1}, {2, 1, 1}, {3, 2, 1}});
    const auto& t = Nchw_Factor_Tables;
    for (int selector : {1, 2}) {
        NAD_Get_EC1()->selector_a = selector;
        NAD_Get_EC1()->selector_b = 1;
        for (int code : {214, 200}) {
            type.code = code;
            Rows r;
            Make(&r, 2, 0);
            ASSERT_EQ(r.count, 3);
            const bool chosen = selector == 2 && code == 214;
            const double lead = code == 214 ? t.Eurocode_psi_1[0] : t.Eurocode_psi_X[0];
            EXPECT_DOUBLE_EQ(r.rows[0].factor_1, chosen ? t.Eurocode_psi_2[0] : lead) << code << selector;
            EXPECT_DOUBLE_EQ(r.rows[0].total, r.rows[0].factor_1 * r.rows[0].factor_2);
            const double acc = code == 214 ? t.Eurocode_psi_2[0] : t.Eurocode_psi_0[0];
            EXPECT_DOUBLE_EQ(r.rows[1].factor_1, acc) << code << selector;
            const double wind = code == 214 ? t.Eurocode_psi_2[7] : t.Eurocode_psi_0[7];
            EXPECT_DOUBLE_EQ(r.rows[2].factor_1, wind) << code << selector;
        }
    }
}

TEST_F(NchwAssisted, CombinationsWithoutTablesGiveNone) {
    Structure({{1, 2, 0, 0}}, {{1, 0, 1}});
    type.default_combination_kind = 2;  // the fatigue tables take no gamma set
    struct Bad {
        int rule, check_kind, combination_kind, gamma_set;
    };
    for (const Bad& b : std::vector<Bad>{{1, 1, 2, 3}, {1, 2, 3, 0}, {2, 2, 8, 0}, {2, 3, 1, 0}, {64, 1, 1, 0}}) {
        Rows r;
        Make(&r, b.rule, 0, b.check_kind, b.combination_kind, b.gamma_set);
        EXPECT_EQ(r.rows, nullptr) << b.rule << " " << b.check_kind;
        EXPECT_EQ(r.count, 0);
    }
    Nchw_Loadcase_Table.rows[0].selected = 0;
    Rows none;
    Make(&none, 2, 0);
    EXPECT_EQ(none.rows, nullptr);
    EXPECT_EQ(none.count, 0);
}

TEST_F(NchwAssisted, ImperfectionsTakePartInModeTwo) {
    Structure({{1, 1, 0, 0}}, {{1, 0, 1}});
    Nchw_Reset_Imperfection_Table(2);
    Nchw_Add_Imperfection_Item(3, "Schiefstellung");
    Nchw_Add_Imperfection_Item(4, "Vorkrümmung"_cp);
    Nchw_Imperfection_Table.rows[1].selected = 1;
    for (int mode : {1, 2}) {
        Lkom_Calc_Mode = mode;
        Rows r;
        r.rows = Nchw_Build_Lkom_Rows_From_Tables(2, 0, Nchw_Factor_Tables.Eurocode_gamma_inf1_norm,
                                                  Nchw_Factor_Tables.Eurocode_gamma_sup1_norm,
                                                  Nchw_Factor_Tables.Eurocode_psi_X, Nchw_Factor_Tables.Eurocode_psi_0,
                                                  &r.count, 1.0);
        ASSERT_EQ(r.count, mode == 2 ? 2 : 1);
        if (mode == 2) {
            EXPECT_EQ(r.rows[1].loadcase, -4);
            EXPECT_EQ(r.rows[1].total, 1.0);
        }
    }
}

TEST_F(NchwAssisted, HostEntryNeedsTheCollectiveBitOfTheCalculationMode) {
    Structure({{1, 1, 0, 0}}, {{1, 0, 1}});
    type.lkom_mask = 4;
    Rows r;
    r.rows = Nchw_Get_Assisted_Lkom_Rows(&type, &r.count, 2, 0, 1, 1, 0);
    EXPECT_EQ(r.rows, nullptr);
    EXPECT_EQ(r.count, 0);
    Lkom_Calc_Mode = 2;
    Rows s;
    s.rows = Nchw_Get_Assisted_Lkom_Rows(&type, &s.count, 2, 0, 1, 1, 0);
    EXPECT_EQ(s.count, 1);
}

TEST_F(NchwAssisted, BridgeRowsOnlyWhileACheckIsFilled) {
    Set_CurOb_Application_Number(114);
    Structure({{1, 1, 0, 0}, {2, 2, 10, 0}, {3, 2, 10, 0}}, {});
    Nchw_Reset_Folder_Table(2);
    Nchw_Add_Folder_Item("Eigengewicht", 0, -1, 127, 0);
    Nchw_Add_Folder_Item("Verkehr", 1, -1, 101, 1);
    Nchw_Reset_Loadcase_Table(4);
    Nchw_Add_Loadcase_Item(1, "G", 0, -1);
    Nchw_Add_Loadcase_Item(2, "LM1", 1, -2);
    Nchw_Add_Loadcase_Item(3, "ohne", 2, 0);
    Nchw_Add_Loadcase_Item(4, "nicht", 2, 0);
    for (int i = 0; i < 3; ++i) Nchw_Loadcase_Table.rows[i].selected = 1;
    Nchw_Loadcase_Table.rows[0].unfavourable = 0;
    type.code = 91;
    for (int rule : {16, 32}) {
        Rows none;
        Make(&none, rule, 1);
        EXPECT_EQ(none.rows, nullptr);
        EXPECT_EQ(none.count, 0);
    }
    Nchw_Check check{};
    Nchw_Assist_Check = &check;
    Rows r;
    Make(&r, 32, 1);
    ASSERT_EQ(r.count, 3);
    double pd, ps, gs, gi;
    Fakt_Get_Action_Factors(91, 127, nullptr, &pd, &ps, &gs, &gi);
    EXPECT_EQ(r.rows[0].unfavourable, 0);
    EXPECT_DOUBLE_EQ(r.rows[0].factor_2, gi);
    EXPECT_DOUBLE_EQ(r.rows[0].factor_1, ps);
    Fakt_Get_Action_Factors(91, 101, nullptr, &pd, &ps, &gs, &gi);
    EXPECT_EQ(r.rows[1].unfavourable, 1);
    EXPECT_DOUBLE_EQ(r.rows[1].factor_1, pd);
    EXPECT_DOUBLE_EQ(r.rows[1].total, pd * gs);
    EXPECT_EQ(r.rows[2].loadcase, 3);
    EXPECT_EQ(r.rows[2].unfavourable, 1);
    EXPECT_EQ(r.rows[2].total, 0.0);

    // The entry for hosts builds the same rows only while a check is filled.
    Rows assisted;
    assisted.rows = Nchw_Build_Lkom_Rows_If_Assisted(&type, &assisted.count, 1);
    EXPECT_EQ(assisted.count, 3);
    ASSERT_NE(assisted.rows, nullptr);
    EXPECT_DOUBLE_EQ(assisted.rows[1].total, r.rows[1].total);
    Nchw_Assist_Check = nullptr;
    Rows idle;
    idle.rows = Nchw_Build_Lkom_Rows_If_Assisted(&type, &idle.count, 1);
    EXPECT_EQ(idle.rows, nullptr);
    EXPECT_EQ(idle.count, 0);
}

}  // namespace

namespace {

TEST_F(NchwAssisted, ServiceabilityWithAnAccidentalLoadCaseWarnsUnderItsTitle) {
    Structure({{1, 99, 0, 0}, {2, 2, 0, 0}}, {{1, 0, 1}, {2, 1, 1}});
    for (int rule : {1, 2}) {
        nchw_factor_test::Messages().clear();
        Rows r;
        Make(&r, rule, 1, 2, 2);
        EXPECT_EQ(r.count, 2) << rule;
        ASSERT_FALSE(Messages().empty()) << rule;
        EXPECT_EQ(Messages()[0].title, "Warnung");
        EXPECT_EQ(Messages()[0].lines[1], "Gebrauchstauglichkeitsnachweis");
    }
}

TEST_F(NchwAssisted, FailedAllocationSaysSoAndGivesNone) {
    Structure({{1, 1, 0, 0}}, {{1, 0, 1}});
    Nchw_Fail_Next_Allocations(1);
    Rows r;
    Make(&r, 2, 0);
    EXPECT_EQ(r.rows, nullptr);
    EXPECT_EQ(r.count, 0);
    Nchw_Fail_Next_Allocations(0);
}

}  // namespace
