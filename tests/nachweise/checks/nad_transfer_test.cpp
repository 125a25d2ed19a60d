// Hand-over of the annex's EN 1990 factors: which value of the annex lands
// in which entry of the Eurocode tables, the snow row by the checks
// library's switch and by the panel's altitude choice, repeated calls,
// values of a factor file replaced, and a user annex read from its file
// reaching the panel's lookup.
#include <cstring>
#include <memory>
#include <string>

#include "annex/nad_file.h"
#include "tests/nachweise/checks/fakt_fixture.h"
#include "nachweise/factors/checks_records/nchw_items.h"

namespace {

// Value numbers of the annex's building block (1-based): gamma of
// situation s (0 persistent, 1 accidental, 2 seismic, 3 serviceability),
// row r (0 permanent .. 4 prestress, 5 accidental, 6 earthquake), sup/inf;
// psi of category k (0 .. 11), psi0 / psi1 / psi2 / psi2E.
constexpr int G(int s, int r, int inf) { return 1 + 14 * s + 2 * r + inf; }
constexpr int P(int k, int j) { return 57 + 4 * k + j; }

// Gamma value n becomes 1 + n / 100, psi value n becomes n / 1000: every
// value of the block distinct and nonzero.
double Unique(int n) { return n <= 56 ? 1.0 + n / 100.0 : n / 1000.0; }

void Fill_Unique(NAD_EC0_Params* ec0) {
    for (int n = 1; n <= 104; ++n) ec0->values[n - 1] = Unique(n);
}

struct Gamma_Mapping {
    const char* table;
    int slot[6];  // value number per action kind 1 .. 6; 0: the entry gets 0
};

// Which annex value feeds which entry of the Eurocode gamma tables.
const Gamma_Mapping GAMMA_MAPPING[] = {
    {"Eurocode_gamma_sup1_norm", {G(0, 0, 0), G(0, 1, 0), G(0, 2, 0), G(0, 3, 0), G(0, 4, 0), 0}},
    {"Eurocode_gamma_inf1_norm", {G(0, 0, 1), G(0, 1, 1), G(0, 2, 1), G(0, 3, 1), G(0, 4, 1), 0}},
    {"Eurocode_gamma_sup1_spec", {G(1, 0, 0), G(1, 1, 0), G(1, 2, 0), G(1, 3, 0), G(1, 4, 0), G(1, 5, 0)}},
    {"Eurocode_gamma_inf1_spec", {G(1, 0, 1), G(1, 1, 1), G(1, 2, 1), G(1, 3, 1), G(1, 4, 1), G(1, 5, 0)}},
    {"Eurocode_gamma_sup1_seis", {G(2, 0, 0), G(2, 1, 0), G(2, 2, 0), G(2, 3, 0), G(2, 4, 0), G(2, 6, 0)}},
    {"Eurocode_gamma_inf1_seis", {G(2, 0, 1), G(2, 1, 1), G(2, 2, 1), G(2, 3, 1), G(2, 4, 1), G(2, 6, 0)}},
    {"Eurocode_gamma_sup1_serv", {G(3, 0, 0), G(3, 1, 0), G(3, 2, 0), G(3, 3, 0), G(3, 4, 0), 0}},
    {"Eurocode_gamma_inf1_serv", {G(3, 0, 1), G(3, 1, 1), G(3, 2, 1), G(3, 3, 1), G(3, 4, 1), 0}},
};

// Category of psi index 1 .. 11 (snow by the chosen altitude).
int Category(int psi_index, bool high) {
    const int low_snow[11] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11};
    return psi_index == 7 && high ? 7 : low_snow[psi_index - 1];
}

const char* const PSI_TABLES[4] = {"Eurocode_psi_0", "Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_psi_2E"};

bool Is_Handed_Over(const char* name) {
    for (const Gamma_Mapping& m : GAMMA_MAPPING)
        if (std::strcmp(m.table, name) == 0) return true;
    for (const char* psi : PSI_TABLES)
        if (std::strcmp(psi, name) == 0) return true;
    return false;
}

TEST_F(FaktTables, HandOverMapsRowsAndCategoriesToKindsAndPsiIndices) {
    Fill_Unique(NAD_Get_EC0());
    struct Altitude {
        int snow_switch;
        int above_1000m;
    };
    for (const Altitude a : {Altitude{0, 0}, Altitude{1, 0}, Altitude{0, 1}, Altitude{1, 1}}) {
        SCOPED_TRACE("switch " + std::to_string(a.snow_switch) + " altitude " + std::to_string(a.above_1000m));
        Nchw_Factor_Tables = fakt_test::Build_Time_Tables;
        Nchw_Snow_Switch = a.snow_switch;
        NAD_Set_Snow_Above_1000m(a.above_1000m);
        EXPECT_EQ(NAD_Transfer_EC0_Factors(), 0);

        for (const Gamma_Mapping& m : GAMMA_MAPPING) {
            const Fakt_Table_Entry* table = Fakt_Find_Table(m.table);
            ASSERT_NE(table, nullptr) << m.table;
            for (int k = 0; k < 6; ++k)
                EXPECT_DOUBLE_EQ(table->values[k], m.slot[k] ? Unique(m.slot[k]) : 0.0) << m.table << " kind " << k + 1;
        }
        const bool high = a.snow_switch || a.above_1000m;
        for (int j = 0; j < 4; ++j) {
            const Fakt_Table_Entry* table = Fakt_Find_Table(PSI_TABLES[j]);
            ASSERT_NE(table, nullptr);
            for (int i = 1; i <= 11; ++i)
                EXPECT_DOUBLE_EQ(table->values[i - 1], Unique(P(Category(i, high), j)))
                    << PSI_TABLES[j] << " psi index " << i;
        }
        // No other table changes.
        const Nchw_Factor_Table_Set& before = fakt_test::Build_Time_Tables;
        for (const Fakt_Table_Entry& entry : Fakt_Table_Directory) {
            if (Is_Handed_Over(entry.name)) continue;
            const double* old = reinterpret_cast<const double*>(
                reinterpret_cast<const char*>(&before) +
                (reinterpret_cast<const char*>(entry.values) - reinterpret_cast<const char*>(&Nchw_Factor_Tables)));
            for (int i = 0; i < entry.count; ++i) EXPECT_EQ(entry.values[i], old[i]) << entry.name << " " << i;
        }
    }
}

TEST_F(FaktTables, SnowRowOfTheDefaultAnnexByAltitude) {
    struct Case {
        int snow_switch, above_1000m;
        double psi[4];  // psi0, psi1, psi2, psi2E of psi index 7
    };
    const Case cases[] = {
        {0, 0, {0.5, 0.2, 0.0, 0.5}},
        {1, 0, {0.7, 0.5, 0.2, 0.5}},
        {0, 1, {0.7, 0.5, 0.2, 0.5}},
        {1, 1, {0.7, 0.5, 0.2, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("switch " + std::to_string(c.snow_switch) + " altitude " + std::to_string(c.above_1000m));
        Nchw_Snow_Switch = c.snow_switch;
        NAD_Set_Snow_Above_1000m(c.above_1000m);
        NAD_Transfer_EC0_Factors();
        for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(Fakt_Find_Table(PSI_TABLES[j])->values[6], c.psi[j]) << PSI_TABLES[j];
    }
    // The choice is taken back before the next hand-over.
    NAD_Set_Snow_Above_1000m(0);
    Nchw_Snow_Switch = 0;
    NAD_Transfer_EC0_Factors();
    EXPECT_DOUBLE_EQ(Nchw_Factor_Tables.Eurocode_psi_0[6], 0.5);
}

TEST_F(FaktTables, AccidentalActionTakesItsUnfavourableFactorBothWays) {
    NAD_EC0_Params* ec0 = NAD_Get_EC0();
    ec0->values[G(1, 5, 0) - 1] = 1.1;  // accidental situation, accidental row
    ec0->values[G(1, 5, 1) - 1] = 0.4;
    ec0->values[G(2, 6, 0) - 1] = 1.2;  // seismic situation, earthquake row
    ec0->values[G(2, 6, 1) - 1] = 0.3;
    ec0->values[G(0, 5, 0) - 1] = 1.5;  // rows that feed nothing
    ec0->values[G(0, 6, 0) - 1] = 1.5;
    ec0->values[G(3, 5, 0) - 1] = 1.5;
    NAD_Transfer_EC0_Factors();
    const Nchw_Factor_Table_Set& t = Nchw_Factor_Tables;
    EXPECT_DOUBLE_EQ(t.Eurocode_gamma_sup1_spec[5], 1.1);
    EXPECT_DOUBLE_EQ(t.Eurocode_gamma_inf1_spec[5], 1.1);
    EXPECT_DOUBLE_EQ(t.Eurocode_gamma_sup1_seis[5], 1.2);
    EXPECT_DOUBLE_EQ(t.Eurocode_gamma_inf1_seis[5], 1.2);
    EXPECT_EQ(t.Eurocode_gamma_sup1_norm[5], 0.0);
    EXPECT_EQ(t.Eurocode_gamma_inf1_norm[5], 0.0);
    EXPECT_EQ(t.Eurocode_gamma_sup1_serv[5], 0.0);
    // An accidental action under the persistent situation does not apply.
    Fakt_Factor_Request request{221, 1, 2, 1, 1, 6, 11, 0, 0, nullptr};
    double out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Fakt_Get_Request_Factors(&request, &out[0], &out[1], &out[2], &out[3]), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

TEST_F(FaktTables, SecondHandOverChangesNothing) {
    Fill_Unique(NAD_Get_EC0());
    Nchw_Snow_Switch = 1;
    NAD_Transfer_EC0_Factors();
    const Nchw_Factor_Table_Set first = Nchw_Factor_Tables;
    NAD_Transfer_EC0_Factors();
    EXPECT_EQ(std::memcmp(&first, &Nchw_Factor_Tables, sizeof first), 0);
}

TEST_F(FaktTables, HandOverReplacesWhatTheFactorFileWrote) {
    // What a factor file writes: every value of its tables.
    for (const char* line : {"Eurocode_psi_0:", "Eurocode_gamma_sup1_norm:", "Eurocode_gamma_inf1_spec:",
                              "Eurocode_psi_X:", "DIN1045_psi_0:"}) {
        const Fakt_Table_Entry* table = Fakt_Match_Control_Word(line);
        ASSERT_NE(table, nullptr) << line;
        for (int i = 0; i < table->count; ++i) table->values[i] = 0.99;
    }
    NAD_Transfer_EC0_Factors();
    const Nchw_Factor_Table_Set& t = Nchw_Factor_Tables;
    const double psi_0[11] = {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8};
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(t.Eurocode_psi_0[i], psi_0[i]) << i;
    const double sup_norm[6] = {1.35, 1.5, 1.35, 1.0, 1.0, 0.0};
    const double inf_spec[6] = {1.0, 0.0, 0.0, 0.0, 1.0, 1.0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(t.Eurocode_gamma_sup1_norm[k], sup_norm[k]) << k;
        EXPECT_DOUBLE_EQ(t.Eurocode_gamma_inf1_spec[k], inf_spec[k]) << k;
    }
    // Tables the hand-over does not write keep the file's values.
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_X[0], 0.99);
    EXPECT_DOUBLE_EQ(t.DIN1045_psi_0[0], 0.99);
}

TEST_F(FaktTables, HandOverReturnsWithEmptyChecksLibrary) {
    ASSERT_EQ(Nchw_Loadcase_Table.count, 0);
    EXPECT_EQ(NAD_Transfer_EC0_Factors(), 0);
}

// A user annex with its own persistent gamma_G,sup, read from its file and
// put in force, reaches the lookup of the panel's self weight.
TEST_F(FaktTables, UserAnnexFromItsFileReachesThePanelLookup) {
    auto record = std::make_unique<NAD_Record>();
    std::memset(record.get(), 0, sizeof *record);
    NAD_Reset_Record(record.get());
    std::strcpy(record->name, "Testanhang");
    record->flag_index = 3;
    record->ec0.values[G(0, 0, 0) - 1] = 1.40;  // persistent, permanent, sup
    record->ec0.values[G(1, 1, 0) - 1] = 1.20;  // accidental, variable, sup
    record->ec0.values[P(8, 0) - 1] = 0.65;     // wind psi0
    ASSERT_EQ(NAD_Save_User_File(1, record.get()), 1);
    NAD_Build_List();
    NAD_Set_Current_Name("Testanhang");
    ASSERT_EQ(NAD_Activate(), 1);
    ASSERT_STREQ(NAD_Get_Name(), "Testanhang");

    struct Case {
        int situation, kind, psi_index;
        double want[4];
    };
    const Case cases[] = {
        {1, 1, 1, {1, 1, 1.40, 1.0}},  // self weight
        {1, 2, 8, {1, 0.65, 1.5, 0}},  // wind
        {2, 2, 1, {0.5, 0.3, 1.20, 0}},
    };
    NAD_Transfer_EC0_Factors();
    for (const Case& c : cases) {
        Fakt_Factor_Request request{221, 1, 2, 1, c.situation, c.kind, c.psi_index, 0, 0, nullptr};
        double out[4];
        EXPECT_EQ(Fakt_Get_Request_Factors(&request, &out[0], &out[1], &out[2], &out[3]), 1);
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(out[i], c.want[i]) << "situation " << c.situation << " " << i;
    }

    // Back to "Deutschland": the next hand-over follows the annex in force.
    ASSERT_EQ(NAD_Save_User_File(1, nullptr), 1);
    NAD_Build_List();
    NAD_Set_Current_Name("Deutschland");
    ASSERT_EQ(NAD_Activate(), 1);
    NAD_Transfer_EC0_Factors();
    EXPECT_DOUBLE_EQ(Nchw_Factor_Tables.Eurocode_gamma_sup1_norm[0], 1.35);
    EXPECT_DOUBLE_EQ(Nchw_Factor_Tables.Eurocode_psi_0[7], 0.6);
}

}  // namespace
