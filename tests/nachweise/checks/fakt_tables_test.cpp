// The compiled-in factor tables: build-time values, names and control
// words of all fifty, and how a factor-file line finds its table.
#include <set>
#include <string>
#include <vector>

#include "tests/nachweise/checks/fakt_fixture.h"

namespace {

struct Expected_Table {
    const char* name;
    const char* control_word;  // nullptr: written only by the hand-over
    std::vector<double> values;
};

// psi tables: psi index 1 .. 11; gamma tables: action kind 1 .. 6.
const Expected_Table EXPECTED[] = {
    {"DIN18800_psi_H", "DIN18800_psi_H:", {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}},
    {"DIN18800_psi_N", "DIN18800_psi_N:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"Eurocode_psi_2E", nullptr, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5}},
    {"Eurocode_psi_2", "Eurocode_psi_2:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {"Eurocode_psi_1", "Eurocode_psi_1:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7}},
    {"Eurocode_psi_0", "Eurocode_psi_0:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"Eurocode_psi_X", "Eurocode_psi_X:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN1045_psi_mued", "DIN1045_psi_mued:", {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0}},
    {"DIN1045_psi_2snow", "DIN1045_psi_2snow:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5}},
    {"DIN1045_psi_1snow", "DIN1045_psi_1snow:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_0snow", "DIN1045_psi_0snow:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_2", "DIN1045_psi_2:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {"DIN1045_psi_1", "DIN1045_psi_1:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_0", "DIN1045_psi_0:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_X", "DIN1045_psi_X:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN18800_gamma_sup1_spec", "DIN18800_gamma_sup1_spec:", {1, 1, 1, 1, 1, 1}},
    {"DIN18800_gamma_inf1_spec", "DIN18800_gamma_inf1_spec:", {1, 0, 0, 0, 1, 0}},
    {"DIN18800_gamma_sup1_norm", "DIN18800_gamma_sup1_norm:", {1.35, 1.5, 1.5, 1.5, 1.2, 0}},
    {"DIN18800_gamma_inf1_norm", "DIN18800_gamma_inf1_norm:", {1, 0, 0, 0, 1, 0}},
    {"Eurocode_gamma_sup1_serv", nullptr, {1, 1, 1, 1, 1, 0}},
    {"Eurocode_gamma_inf1_serv", nullptr, {1, 0, 1, 0, 1, 0}},
    {"Eurocode_gamma_sup1_seis", nullptr, {1, 1, 1, 1, 1, 1}},
    {"Eurocode_gamma_inf1_seis", nullptr, {1, 0, 1, 0, 1, 1}},
    {"Eurocode_gamma_sup1_spec", "Eurocode_gamma_sup1_spec:", {1, 1, 1, 1, 1, 1}},
    {"Eurocode_gamma_inf1_spec", "Eurocode_gamma_inf1_spec:", {1, 0, 1, 0, 1, 1}},
    {"Eurocode_gamma_sup1_norm", "Eurocode_gamma_sup1_norm:", {1.35, 1.5, 1.35, 1, 1, 0}},
    {"Eurocode_gamma_inf1_norm", "Eurocode_gamma_inf1_norm:", {1, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_mued", "DIN1045_gamma_sup1_linear_mued:", {1, 1, 0, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_mued", "DIN1045_gamma_inf1_linear_mued:", {1, 0, 0, 1, 1, 0}},
    {"DIN1045_gamma_sup1_linear_spe2", "DIN1045_gamma_sup1_linear_spe2:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_spe2", "DIN1045_gamma_inf1_linear_spe2:", {1, 0, 0, 0, 1, 1}},
    {"DIN1045_gamma_sup1_nonlin_nor2", "DIN1045_gamma_sup1_nonlin_nor2:", {1.05, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor2", "DIN1045_gamma_sup1_linear_nor2:", {1.05, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_nor2", "DIN1045_gamma_inf1_linear_nor2:", {0.95, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_spe1", "DIN1045_gamma_sup1_linear_spe1:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_spe1", "DIN1045_gamma_inf1_linear_spe1:", {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_nonlin_nor1", "DIN1045_gamma_sup1_nonlin_nor1:", {1.1, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor1", "DIN1045_gamma_sup1_linear_nor1:", {1.1, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_nor1", "DIN1045_gamma_inf1_linear_nor1:", {0.9, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_sup1_linear_spec:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_spec", "DIN1045_gamma_inf1_linear_spec:", {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_nonlin_norm", "DIN1045_gamma_sup1_nonlin_norm:", {1.35, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_sup1_linear_norm", "DIN1045_gamma_sup1_linear_norm:", {1.35, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_norm", "DIN1045_gamma_inf1_linear_norm:", {1, 0, 0, 0, 1, 0}},
    {"gamma_altenorm_NCHW002_sup", "gamma_altenorm_NCHW002_sup:", {1, 0.8, 0.8, 1, 1, 0.8}},
    {"gamma_altenorm_NCHW001_sup", "gamma_altenorm_NCHW001_sup:", {1, 1, 1, 0.5714, 1, 1}},
    {"gamma_altenorm_allways_sup", "gamma_altenorm_allways_sup:", {1, 1, 1, 1, 1, 1}},
    {"gamma_altenorm_allways_inf", "gamma_altenorm_allways_inf:", {1, 0, 0, 0, 0, 0}},
    {"gamma_inf_gebrauch_allways", "gamma_inf_gebrauch_allways:", {1, 0, 0, 0, 1, 0}},
    {"gamma_sup_gebrauch_allways", "gamma_sup_gebrauch_allways:", {1, 1, 1, 1, 1, 0}},
};

TEST_F(FaktTables, AllFiftyTablesCarryTheirBuildTimeValuesUnderTheirNames) {
    ASSERT_EQ(std::size(EXPECTED), static_cast<std::size_t>(FAKT_TABLE_COUNT));
    int control_words = 0;
    for (const Expected_Table& expected : EXPECTED) {
        SCOPED_TRACE(expected.name);
        const Fakt_Table_Entry* table = Fakt_Find_Table(expected.name);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->count, static_cast<int>(expected.values.size()));
        for (int i = 0; i < table->count; ++i) EXPECT_DOUBLE_EQ(table->values[i], expected.values[i]) << "entry " << i + 1;
        if (expected.control_word) {
            ++control_words;
            ASSERT_NE(table->control_word, nullptr);
            EXPECT_STREQ(table->control_word, expected.control_word);
            // A factor-file line with the control word reaches this table.
            const std::string line = std::string(expected.control_word) + " 1 2 3";
            EXPECT_EQ(Fakt_Match_Control_Word(line.c_str()), table);
        } else {
            EXPECT_EQ(table->control_word, nullptr);
        }
    }
    EXPECT_EQ(control_words, FAKT_CONTROL_WORD_COUNT);
}

TEST_F(FaktTables, EveryTableHasItsOwnStorage) {
    // Fifty distinct tables, none overlapping another: writing one leaves
    // all others as they were.
    std::set<const double*> starts;
    std::set<std::string> names;
    int psi = 0, gamma = 0;
    for (const Fakt_Table_Entry& entry : Fakt_Table_Directory) {
        starts.insert(entry.values);
        names.insert(entry.name);
        (entry.count == FAKT_PSI_COUNT ? psi : gamma) += 1;
    }
    EXPECT_EQ(starts.size(), 50u);
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(psi, 15);
    EXPECT_EQ(gamma, 35);
    for (const Fakt_Table_Entry& written : Fakt_Table_Directory) {
        for (int i = 0; i < written.count; ++i) written.values[i] = -7.0;
        for (const Fakt_Table_Entry& other : Fakt_Table_Directory) {
            if (&other == &written) continue;
            for (int i = 0; i < other.count; ++i)
                ASSERT_NE(other.values[i], -7.0) << written.name << " overlaps " << other.name;
        }
        Nchw_Factor_Tables = fakt_test::Build_Time_Tables;
    }
}

TEST_F(FaktTables, ControlWordMatchesOnlyWithItsColon) {
    struct Case {
        const char* line;
        const char* table;  // nullptr: no table
    };
    const Case cases[] = {
        {"DIN1045_psi_0snow: 0.7 0.7 1 0.7 0.7 0 0.7 0.6 0.6 1 0.8", "DIN1045_psi_0snow"},
        {"DIN1045_psi_0: 0.7 0.7 1 0.7 0.7 0 0.5 0.6 0.6 1 0.8", "DIN1045_psi_0"},
        {"DIN1045_psi_0:0.7", "DIN1045_psi_0"},
        {"DIN1045_psi_0 0.7", nullptr},             // no colon
        {" DIN1045_psi_0: 0.7", nullptr},           // leading blank
        {"din1045_psi_0: 0.7", nullptr},            // exact case
        {"Eurocode_psi_2E: 0.3", nullptr},          // hand-over table: no control word
        {"Eurocode_gamma_sup1_serv: 1", nullptr},
        {"Eurocode_psi_2: 0.3", "Eurocode_psi_2"},
        {"DIN1045_gamma_sup1_nonlin_norm: 1", "DIN1045_gamma_sup1_nonlin_norm"},
        {"DIN1045_gamma_sup1_linear_norm: 1", "DIN1045_gamma_sup1_linear_norm"},
        {"gamma_altenorm_allways_inf:", "gamma_altenorm_allways_inf"},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Fakt_Table_Entry* found = Fakt_Match_Control_Word(c.line);
        if (!c.table) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_STREQ(found->name, c.table);
        }
    }
    EXPECT_EQ(Fakt_Match_Control_Word(nullptr), nullptr);
    EXPECT_EQ(Fakt_Find_Table(nullptr), nullptr);
    EXPECT_EQ(Fakt_Find_Table("Eurocode_psi_0:"), nullptr);
    EXPECT_EQ(Fakt_Find_Table("Eurocode_psi_3"), nullptr);
}

TEST_F(FaktTables, ZeroTableHoldsZeros) {
    for (int i = 0; i < FAKT_PSI_COUNT; ++i) EXPECT_EQ(Fakt_Zero_Table[i], 0.0);
}

}  // namespace
