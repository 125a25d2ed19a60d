// The factor lookup: the wall panel's six actions in its three design
// situations, the decision table of every rule set, NULL request and
// outputs, action kinds and psi indices out of the ordinary, the result
// rule and the override hook.
#include <cmath>
#include <string>

#include "tests/nachweise/checks/fakt_fixture.h"
#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/checks_records/nchw_model.h"

namespace {

struct Four {
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

Fakt_Factor_Request Request(int rule, int check_kind, int situation, int variant, int kind, int psi_index,
                            int check_type = 221, int flags = 0) {
    return Fakt_Factor_Request{check_type, check_kind, rule, variant, situation, kind, psi_index, 0, flags, nullptr};
}

int Ask(const Fakt_Factor_Request* request, Four* out) {
    return Fakt_Get_Request_Factors(request, &out->psi_dom, &out->psi_sub, &out->gamma_sup, &out->gamma_inf);
}

void Expect_Four(const Four& got, const Four& want) {
    EXPECT_NEAR(got.psi_dom, want.psi_dom, 1e-12);
    EXPECT_NEAR(got.psi_sub, want.psi_sub, 1e-12);
    EXPECT_NEAR(got.gamma_sup, want.gamma_sup, 1e-12);
    EXPECT_NEAR(got.gamma_inf, want.gamma_inf, 1e-12);
}

// The wall panel's six actions: action kind and psi index.
struct Action {
    const char* name;
    int kind;
    int psi_index;
};
const Action SELF_WEIGHT{"self weight", 1, 1};
const Action PERMANENT{"permanent", 1, 1};
const Action IMPOSED_A{"imposed A", 2, 1};
const Action SNOW{"snow", 2, 7};
const Action WIND{"wind", 2, 8};
const Action EARTHQUAKE{"earthquake", 6, 11};

struct Panel_Case {
    int situation;
    bool above_1000m;
    Action action;
    int result;
    Four want;
};

// Expected factors of the German annex (DIN EN 1990/NA, tables NA.A.1.1
// and NA.A.1.2(B); seismic psi2 of snow 0.5).
const Panel_Case PANEL_CASES[] = {
    // persistent and transient: psi0, gamma_G 1.35 / 1.0, gamma_Q 1.5 / 0
    {1, false, SELF_WEIGHT, 1, {1, 1, 1.35, 1.0}},
    {1, false, PERMANENT, 1, {1, 1, 1.35, 1.0}},
    {1, false, IMPOSED_A, 1, {1, 0.7, 1.5, 0}},
    {1, false, SNOW, 1, {1, 0.5, 1.5, 0}},
    {1, false, WIND, 1, {1, 0.6, 1.5, 0}},
    {1, false, EARTHQUAKE, 0, {0, 0, 0, 0}},
    // accidental: psi1 leading, psi2 accompanying, gamma 1.0
    {2, false, SELF_WEIGHT, 1, {1, 1, 1.0, 1.0}},
    {2, false, PERMANENT, 1, {1, 1, 1.0, 1.0}},
    {2, false, IMPOSED_A, 1, {0.5, 0.3, 1.0, 0}},
    {2, false, SNOW, 1, {0.2, 0, 1.0, 0}},
    {2, false, WIND, 1, {0.2, 0, 1.0, 0}},
    {2, false, EARTHQUAKE, 1, {1, 1, 1.0, 1.0}},
    // seismic: psi2E twice, gamma 1.0; wind drops out, and the earthquake
    // action (kind 6) is not taken from here
    {4, false, SELF_WEIGHT, 1, {1, 1, 1.0, 1.0}},
    {4, false, PERMANENT, 1, {1, 1, 1.0, 1.0}},
    {4, false, IMPOSED_A, 1, {0.3, 0.3, 1.0, 0}},
    {4, false, SNOW, 1, {0.5, 0.5, 1.0, 0}},
    {4, false, WIND, 0, {0, 0, 0, 0}},
    {4, false, EARTHQUAKE, 0, {0, 0, 0, 0}},
    // above NN + 1000 m: snow psi0 0.7, psi1 0.5, psi2 0.2
    {1, true, SNOW, 1, {1, 0.7, 1.5, 0}},
    {2, true, SNOW, 1, {0.5, 0.2, 1.0, 0}},
    {4, true, SNOW, 1, {0.5, 0.5, 1.0, 0}},
    {1, true, IMPOSED_A, 1, {1, 0.7, 1.5, 0}},
    {2, true, WIND, 1, {0.2, 0, 1.0, 0}},
};

TEST_F(FaktTables, PanelActionsAfterTheHandOverOfTheDefaultAnnex) {
    ASSERT_STREQ(NAD_Get_Name(), "Deutschland");
    for (const Panel_Case& c : PANEL_CASES) {
        SCOPED_TRACE(std::string(c.action.name) + " situation " + std::to_string(c.situation) +
                     (c.above_1000m ? " above 1000 m" : ""));
        NAD_Set_Snow_Above_1000m(c.above_1000m ? 1 : 0);
        NAD_Transfer_EC0_Factors();
        // The panel's request: check type 221, ULS, Eurocode, variant 1.
        const Fakt_Factor_Request request = Request(2, 1, c.situation, 1, c.action.kind, c.action.psi_index);
        Four got{-1, -1, -1, -1};
        EXPECT_EQ(Ask(&request, &got), c.result);
        Expect_Four(got, c.want);
    }
}

// ---- The decision table ---------------------------------------------------

// Marks every table with its own values: entry e of directory table t holds
// 100 * (t + 1) + e + 1, so a factor tells which table it came from.
void Mark_Tables() {
    for (int t = 0; t < FAKT_TABLE_COUNT; ++t)
        for (int e = 0; e < Fakt_Table_Directory[t].count; ++e)
            Fakt_Table_Directory[t].values[e] = 100.0 * (t + 1) + e + 1;
}

// The table a marked factor came from at that entry; "zero" for 0.
std::string Table_Of(double value, int entry) {
    if (value == 0.0) return "zero";
    const int t = static_cast<int>(value / 100.0) - 1;
    const int e = static_cast<int>(std::lround(value - 100.0 * (t + 1))) - 1;
    if (t < 0 || t >= FAKT_TABLE_COUNT || e != entry) return "?" + std::to_string(value);
    return Fakt_Table_Directory[t].name;
}

struct Decision_Case {
    int rule, check_kind, situation, variant, check_type, flags;
    const char* psi_dom;  // table names; "zero" for the zero table
    const char* psi_sub;
    const char* gamma_sup;
    const char* gamma_inf;
};

const Decision_Case DECISIONS[] = {
    // DIN 1055-100, ultimate limit state
    {1, 1, 1, 1, 0, 0, "DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_norm", "DIN1045_gamma_inf1_linear_norm"},
    {1, 1, 16, 1, 0, 0, "DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_norm", "DIN1045_gamma_inf1_linear_norm"},
    {1, 1, 1, 2, 0, 0, "DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_nor1", "DIN1045_gamma_inf1_linear_nor1"},
    {1, 1, 1, 4, 0, 0, "DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_nor2", "DIN1045_gamma_inf1_linear_nor2"},
    {1, 1, 1, 8 + 2, 0, 0, "DIN1045_psi_X", "DIN1045_psi_0", "DIN1045_gamma_sup1_linear_nor1", "DIN1045_gamma_inf1_linear_nor1"},
    {1, 1, 1, 1, 0, 1, "DIN1045_psi_X", "DIN1045_psi_0snow", "DIN1045_gamma_sup1_linear_norm", "DIN1045_gamma_inf1_linear_norm"},
    {1, 1, 1, 2, 33, 1, "DIN1045_psi_mued", "DIN1045_psi_mued", "DIN1045_gamma_sup1_linear_mued", "DIN1045_gamma_inf1_linear_mued"},
    {1, 1, 1, 2, 71, 0, "DIN1045_psi_1", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_inf1_linear_spec"},
    {1, 1, 16, 4, 72, 0, "DIN1045_psi_1", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_inf1_linear_spec"},
    {1, 1, 1, 1, 124, 1, "DIN1045_psi_1snow", "DIN1045_psi_2snow", "DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_inf1_linear_spec"},
    {1, 1, 2, 1, 0, 0, "DIN1045_psi_1", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_inf1_linear_spec"},
    {1, 1, 2, 2, 0, 0, "DIN1045_psi_1", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spe1", "DIN1045_gamma_inf1_linear_spe1"},
    {1, 1, 2, 4, 0, 1, "DIN1045_psi_1snow", "DIN1045_psi_2snow", "DIN1045_gamma_sup1_linear_spe2", "DIN1045_gamma_inf1_linear_spe2"},
    {1, 1, 4, 1, 0, 0, "DIN1045_psi_2", "DIN1045_psi_2", "DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_inf1_linear_spec"},
    {1, 1, 4, 2, 0, 1, "DIN1045_psi_2snow", "DIN1045_psi_2snow", "DIN1045_gamma_sup1_linear_spe1", "DIN1045_gamma_inf1_linear_spe1"},
    {1, 1, 8, 1, 0, 0, "zero", "zero", "zero", "zero"},
    {1, 1, 3, 1, 0, 0, "zero", "zero", "zero", "zero"},
    // DIN 1055-100, serviceability
    {1, 2, 1, 1, 0, 0, "DIN1045_psi_X", "DIN1045_psi_0", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"},
    {1, 2, 1, 1, 0, 1, "DIN1045_psi_X", "DIN1045_psi_0snow", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"},
    {1, 2, 1, 2, 0, 0, "DIN1045_psi_1", "DIN1045_psi_2", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"},
    {1, 2, 1, 4, 0, 1, "DIN1045_psi_2snow", "DIN1045_psi_2snow", "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways"},
    {1, 2, 1, 3, 0, 0, "zero", "zero", "zero", "zero"},
    {1, 2, 2, 1, 0, 0, "zero", "zero", "zero", "zero"},
    {1, 2, 16, 1, 0, 0, "zero", "zero", "zero", "zero"},
    // Eurocode, ultimate limit state (no snow tables of its own)
    {2, 1, 1, 1, 221, 1, "Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm"},
    {2, 1, 1, 2, 0, 0, "Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm"},
    {2, 1, 1, 1, 43, 0, "Eurocode_psi_X", "Eurocode_psi_X", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"},
    {2, 1, 1, 1, 43, 65536, "Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"},
    {2, 1, 2, 1, 0, 0, "Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec"},
    {2, 1, 16, 1, 0, 0, "Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec"},
    {2, 1, 4, 1, 0, 0, "Eurocode_psi_2E", "Eurocode_psi_2E", "Eurocode_gamma_sup1_seis", "Eurocode_gamma_inf1_seis"},
    {2, 1, 8, 1, 0, 0, "zero", "zero", "zero", "zero"},
    // Eurocode, serviceability
    {2, 2, 1, 1, 0, 0, "Eurocode_psi_X", "Eurocode_psi_0", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"},
    {2, 2, 1, 2, 0, 0, "Eurocode_psi_1", "Eurocode_psi_2", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"},
    {2, 2, 1, 4, 0, 0, "Eurocode_psi_2", "Eurocode_psi_2", "Eurocode_gamma_sup1_serv", "Eurocode_gamma_inf1_serv"},
    {2, 2, 1, 0, 0, 0, "zero", "zero", "zero", "zero"},
    {2, 2, 2, 1, 0, 0, "zero", "zero", "zero", "zero"},
    // DIN 18800
    {4, 1, 1, 1, 0, 0, "DIN18800_psi_N", "DIN18800_psi_H", "DIN18800_gamma_sup1_norm", "DIN18800_gamma_inf1_norm"},
    {4, 2, 1, 4, 0, 1, "DIN18800_psi_N", "DIN18800_psi_H", "DIN18800_gamma_sup1_norm", "DIN18800_gamma_inf1_norm"},
    {4, 1, 2, 1, 0, 0, "DIN18800_psi_H", "DIN18800_psi_H", "DIN18800_gamma_sup1_spec", "DIN18800_gamma_inf1_spec"},
    {4, 2, 2, 1, 0, 0, "zero", "zero", "zero", "zero"},
    {4, 1, 4, 1, 0, 0, "zero", "zero", "zero", "zero"},
    {4, 2, 8, 1, 0, 0, "zero", "zero", "zero", "zero"},
    // characteristic values
    {8, 1, 1, 1, 1, 0, "DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_NCHW001_sup", "gamma_altenorm_allways_inf"},
    {8, 2, 4, 1, 2, 0, "DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_NCHW002_sup", "gamma_altenorm_allways_inf"},
    {8, 1, 8, 1, 221, 0, "DIN1045_psi_X", "DIN1045_psi_X", "gamma_altenorm_allways_sup", "gamma_altenorm_allways_inf"},
    // no such rule set
    {3, 1, 1, 1, 0, 0, "zero", "zero", "zero", "zero"},
    {0, 1, 1, 1, 0, 0, "zero", "zero", "zero", "zero"},
};

TEST_F(FaktTables, DecisionTableChoosesTheFourTables) {
    Mark_Tables();
    // A variable action of psi index 3: the psi tables at entry 3, the
    // gamma tables at action kind 2.
    for (const Decision_Case& d : DECISIONS) {
        SCOPED_TRACE("rule " + std::to_string(d.rule) + " kind " + std::to_string(d.check_kind) + " situation " +
                     std::to_string(d.situation) + " variant " + std::to_string(d.variant) + " type " +
                     std::to_string(d.check_type) + " flags " + std::to_string(d.flags));
        const Fakt_Factor_Request request = Request(d.rule, d.check_kind, d.situation, d.variant, 2, 3, d.check_type, d.flags);
        Four got{-1, -1, -1, -1};
        const int result = Ask(&request, &got);
        EXPECT_EQ(Table_Of(got.psi_dom, 2), d.psi_dom);
        EXPECT_EQ(Table_Of(got.psi_sub, 2), d.psi_sub);
        EXPECT_EQ(Table_Of(got.gamma_sup, 1), d.gamma_sup);
        EXPECT_EQ(Table_Of(got.gamma_inf, 1), d.gamma_inf);
        EXPECT_EQ(result, std::string(d.psi_dom) == "zero" ? 0 : 1);
    }
}

// ---- Requests out of the ordinary -----------------------------------------

TEST_F(FaktTables, NullRequestIsTheDefaultRequest) {
    Four got{-1, -1, -1, -1};
    EXPECT_EQ(Fakt_Get_Request_Factors(nullptr, &got.psi_dom, &got.psi_sub, &got.gamma_sup, &got.gamma_inf), 1);
    Expect_Four(got, {1.0, 0.7, 1.5, 0});
    Four looked{-1, -1, -1, -1};
    EXPECT_EQ(Fakt_Lookup_Request_Factors(nullptr, &looked.psi_dom, &looked.psi_sub, &looked.gamma_sup, &looked.gamma_inf), 1);
    Expect_Four(looked, {1.0, 0.7, 1.5, 0});
    EXPECT_EQ(Fakt_Default_Request.check_type, 0);
    EXPECT_EQ(Fakt_Default_Request.category, -1);
    EXPECT_EQ(Fakt_Default_Request.settings, nullptr);
}

TEST_F(FaktTables, NullOutputsAreSkippedAndTheOthersWritten) {
    NAD_Transfer_EC0_Factors();
    const Fakt_Factor_Request request = Request(2, 1, 1, 1, 2, 7);  // snow, persistent
    const double want[4] = {1, 0.5, 1.5, 0};
    for (int skipped = 0; skipped < 4; ++skipped) {
        SCOPED_TRACE(skipped);
        double out[4] = {-1, -1, -1, -1};
        double* p[4] = {&out[0], &out[1], &out[2], &out[3]};
        p[skipped] = nullptr;
        EXPECT_EQ(Fakt_Get_Request_Factors(&request, p[0], p[1], p[2], p[3]), 1);
        EXPECT_EQ(Fakt_Lookup_Request_Factors(&request, p[0], p[1], p[2], p[3]), 1);
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(out[i], i == skipped ? -1 : want[i]) << i;
    }
    EXPECT_EQ(Fakt_Get_Request_Factors(&request, nullptr, nullptr, nullptr, nullptr), 1);
    // A request that does not apply writes zeros over what stood there.
    const Fakt_Factor_Request dropped = Request(2, 1, 8, 1, 2, 7);
    double out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Fakt_Get_Request_Factors(&dropped, &out[0], &out[1], &out[2], &out[3]), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

TEST_F(FaktTables, ActionKindsAndPsiIndicesOutOfTheOrdinary) {
    NAD_Transfer_EC0_Factors();
    struct Case {
        int rule, situation, kind, psi_index;
        int result;
        Four want;
    };
    const Case cases[] = {
        // kind 7 and kinds above 98 take the entries of kind 6
        {2, 2, 7, 1, 0, {0, 0, 0, 0}},      // seismic action in the accidental situation
        {2, 4, 7, 1, 1, {1, 1, 1, 1}},      // ... in the seismic situation: gamma of kind 6
        {2, 4, 6, 1, 0, {0, 0, 0, 0}},      // accidental action in the seismic situation
        {2, 2, 99, 1, 1, {1, 1, 1, 1}},
        {2, 1, 99, 1, 0, {0, 0, 0, 0}},     // kind 6 has gamma 0 in the persistent situation
        {2, 2, 98, 1, 0, {0, 0, 0, 0}},     // kinds 8 .. 98 have no factors
        {2, 2, 8, 1, 0, {0, 0, 0, 0}},
        {2, 1, 0, 1, 0, {0, 0, 0, 0}},
        {2, 1, -1, 1, 0, {0, 0, 0, 0}},
        // psi index only for kinds 2 and 4
        {2, 1, 2, 0, 0, {0, 0, 0, 0}},
        {2, 1, 2, 12, 0, {0, 0, 0, 0}},
        {2, 1, 4, 0, 0, {0, 0, 0, 0}},
        {2, 1, 4, 11, 1, {1, 0.8, 1.0, 0}},  // restraint: other actions' psi0, gamma 1.0 / 0
        {2, 1, 1, 0, 1, {1, 1, 1.35, 1.0}},  // permanent: the psi index is ignored
        {2, 1, 1, 12, 1, {1, 1, 1.35, 1.0}},
        {2, 1, 3, 99, 1, {1, 1, 1.35, 0}},   // fluid pressure
        {2, 1, 5, 0, 1, {1, 1, 1.0, 1.0}},   // prestress
        // situation 8 gives zeros under every table rule
        {1, 8, 1, 1, 0, {0, 0, 0, 0}},
        {2, 8, 1, 1, 0, {0, 0, 0, 0}},
        {4, 8, 1, 1, 0, {0, 0, 0, 0}},
        {1, 8, 2, 1, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rule " + std::to_string(c.rule) + " situation " + std::to_string(c.situation) + " kind " +
                     std::to_string(c.kind) + " psi " + std::to_string(c.psi_index));
        const Fakt_Factor_Request request = Request(c.rule, 1, c.situation, 1, c.kind, c.psi_index);
        Four got{-1, -1, -1, -1};
        EXPECT_EQ(Ask(&request, &got), c.result);
        Expect_Four(got, c.want);
    }
}

TEST_F(FaktTables, SnowFlagTakesTheSnowTablesOfDin1055) {
    // Rule 1, ultimate state, psi index 7: accompanying psi 0.7 instead of 0.5.
    Fakt_Factor_Request request = Request(1, 1, 1, 1, 2, 7, 0, 0);
    Four got{};
    EXPECT_EQ(Ask(&request, &got), 1);
    Expect_Four(got, {1, 0.5, 1.5, 0});
    request.flags = FAKT_FLAG_SNOW;
    EXPECT_EQ(Ask(&request, &got), 1);
    Expect_Four(got, {1, 0.7, 1.5, 0});
}

TEST_F(FaktTables, APsiTableZeroAtAnIndexDropsTheAction) {
    NAD_Transfer_EC0_Factors();
    struct Case {
        const char* table;  // zeroed at psi index 1
        int check_kind, situation, variant;
    };
    const Case cases[] = {
        {"Eurocode_psi_2E", 1, 4, 1},  // seismic: psi2E leads and accompanies
        {"Eurocode_psi_2", 2, 1, 4},   // quasi-permanent combination
        {"DIN1045_psi_2", 2, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const int rule = std::string(c.table).rfind("Eurocode", 0) == 0 ? 2 : 1;
        const Fakt_Factor_Request imposed = Request(rule, c.check_kind, c.situation, c.variant, 2, 1);
        const Fakt_Factor_Request storage = Request(rule, c.check_kind, c.situation, c.variant, 2, 3);
        Four got{};
        ASSERT_EQ(Ask(&imposed, &got), 1);
        Fakt_Find_Table(c.table)->values[0] = 0.0;
        got = {-1, -1, -1, -1};
        EXPECT_EQ(Ask(&imposed, &got), 0);
        Expect_Four(got, {0, 0, 0, 0});
        // Other indices stay.
        EXPECT_EQ(Ask(&storage, &got), 1);
        EXPECT_GT(got.gamma_sup, 0.0);
        Nchw_Factor_Tables = fakt_test::Build_Time_Tables;
        NAD_Transfer_EC0_Factors();
    }
    // Both gamma zero drop the psis: a gamma table zero at kind 1.
    Nchw_Factor_Tables.Eurocode_gamma_sup1_norm[0] = 0.0;
    Nchw_Factor_Tables.Eurocode_gamma_inf1_norm[0] = 0.0;
    const Fakt_Factor_Request permanent = Request(2, 1, 1, 1, 1, 1);
    Four got{-1, -1, -1, -1};
    EXPECT_EQ(Ask(&permanent, &got), 0);
    Expect_Four(got, {0, 0, 0, 0});
    // One gamma zero is no drop: a variable action is favourable with 0,
    // and a permanent action with gamma_sup 0 still acts favourably.
    const Fakt_Factor_Request imposed = Request(2, 1, 1, 1, 2, 1);
    EXPECT_EQ(Ask(&imposed, &got), 1);
    Nchw_Factor_Tables.Eurocode_gamma_inf1_norm[0] = 0.9;
    EXPECT_EQ(Ask(&permanent, &got), 1);
    Expect_Four(got, {1, 1, 0, 0.9});
}

TEST_F(FaktTables, AnnexSelectorsMakeTheLeadingActionCountAsAccompanying) {
    NAD_Transfer_EC0_Factors();
    struct Case {
        int check_type, selector_a, selector_b, psi_index;
        double psi_dom;  // psi_sub is psi2 of the index throughout
    };
    const Case cases[] = {
        {81, 2, 2, 1, 0.3},   // selector A: psi2 leads
        {81, 1, 2, 1, 0.5},   // psi1
        {82, 2, 1, 2, 0.6},
        {224, 1, 1, 3, 0.9},
        {224, 2, 1, 8, 0.2},  // wind follows selector B alone
        {81, 1, 2, 8, 0.0},   // wind with selector B: psi2 0 leads, the action drops
        {221, 2, 2, 1, 1.0},  // other check types: untouched (psi_X, accompanying psi0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.check_type) + " A " + std::to_string(c.selector_a) + " B " +
                     std::to_string(c.selector_b) + " psi " + std::to_string(c.psi_index));
        NAD_Get_EC1()->selector_a = c.selector_a;
        NAD_Get_EC1()->selector_b = c.selector_b;
        const Fakt_Factor_Request request = Request(2, 1, 1, 1, 2, c.psi_index, c.check_type);
        Four got{};
        Ask(&request, &got);
        EXPECT_NEAR(got.psi_dom, c.psi_dom, 1e-12);
    }
}

TEST_F(FaktTables, BridgeRulesGoToTheKernelAboveCategory100) {
    for (int rule : {16, 32}) {
        for (int category : {-1, 0, 100}) {
            SCOPED_TRACE(std::to_string(rule) + " / " + std::to_string(category));
            Fakt_Factor_Request request = Request(rule, 1, 1, 1, 1, 1, 331);
            request.category = category;
            Four got{-1, -1, -1, -1};
            EXPECT_EQ(Ask(&request, &got), 0);
            Expect_Four(got, {0, 0, 0, 0});
        }
        // Above 100 the kernel answers, through the result rule.
        for (int category : {101, 112, 127}) {
            SCOPED_TRACE(std::to_string(rule) + " / " + std::to_string(category));
            Fakt_Factor_Request request = Request(rule, 1, 1, 1, 1, 1, 331);
            request.category = category;
            Four kernel{};
            Fakt_Get_Action_Factors(331, category, nullptr, &kernel.psi_dom, &kernel.psi_sub, &kernel.gamma_sup,
                                    &kernel.gamma_inf);
            const bool drops = (kernel.psi_dom == 0 && kernel.psi_sub == 0) || (kernel.gamma_sup == 0 && kernel.gamma_inf == 0);
            Four got{-1, -1, -1, -1};
            EXPECT_EQ(Ask(&request, &got), drops ? 0 : 1);
            Expect_Four(got, drops ? Four{0, 0, 0, 0} : kernel);
        }
    }
}

// ---- Override hook and request preparation -------------------------------

const Fakt_Factor_Request* Hook_Saw = nullptr;
Four Hook_Answer{};
int Hook_Result = 1;

int Test_Hook(const Fakt_Factor_Request* request, double* psi_dom, double* psi_sub, double* gamma_sup,
              double* gamma_inf) {
    Hook_Saw = request;
    *psi_dom = Hook_Answer.psi_dom;
    *psi_sub = Hook_Answer.psi_sub;
    *gamma_sup = Hook_Answer.gamma_sup;
    *gamma_inf = Hook_Answer.gamma_inf;
    return Hook_Result;
}

TEST_F(FaktTables, OverrideHookAnswersThroughTheResultRule) {
    Fakt_Override_Hook = Test_Hook;
    struct Case {
        Four answer;
        int result;
        int want_result;
        Four want;
    };
    const Case cases[] = {
        {{0.9, 0.8, 1.4, 0.9}, 1, 1, {0.9, 0.8, 1.4, 0.9}},
        {{0, 0, 1.35, 1.0}, 1, 0, {0, 0, 0, 0}},    // both psi zero
        {{1, 0.7, 0, 0}, 1, 0, {0, 0, 0, 0}},       // both gamma zero
        {{1, 0.7, 0, 0.9}, 1, 1, {1, 0.7, 0, 0.9}}, // one gamma zero
        {{0, 0.7, 1.5, 0}, 1, 1, {0, 0.7, 1.5, 0}}, // one psi zero
        {{0, 0, 1.35, 1.0}, 0, 0, {0, 0, 1.35, 1.0}},  // a zero result is taken as it is
    };
    for (const Case& c : cases) {
        Hook_Answer = c.answer;
        Hook_Result = c.result;
        Hook_Saw = nullptr;
        Four got{-1, -1, -1, -1};
        EXPECT_EQ(Fakt_Get_Request_Factors(nullptr, &got.psi_dom, &got.psi_sub, &got.gamma_sup, &got.gamma_inf),
                  c.want_result);
        Expect_Four(got, c.want);
        EXPECT_EQ(Hook_Saw, &Fakt_Default_Request);
    }
    // The lookup itself does not ask the hook.
    Four got{};
    EXPECT_EQ(Fakt_Lookup_Request_Factors(nullptr, &got.psi_dom, &got.psi_sub, &got.gamma_sup, &got.gamma_inf), 1);
    Expect_Four(got, {1.0, 0.7, 1.5, 0});
}

TEST_F(FaktTables, RequestVariantFollowsTheChecksSettings) {
    EXPECT_EQ(Fakt_Set_Request_Variant(nullptr, nullptr), 0);
    struct Case {
        bool with_check;
        int snow, selector;  // option 1 and 3 of the check, or the library settings
        int check_kind, variant, flags;
        int want_variant, want_flags;
    };
    const Case cases[] = {
        {false, 0, 1, 1, 2, 1, 1, 0},
        {false, 1, 2, 1, 1, 0, 2, 1},
        {false, 0, 3, 1, 0x10 | 1, 65536 | 1, 0x10 | 4, 65536},
        {true, 1, 3, 1, 2, 0, 4, 1},
        {true, 0, 7, 1, 4, 1, 1, 0},
        {true, 1, 2, 2, 4, 0, 4, 1},  // serviceability keeps its combination
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Nchw_Check check{};
        Nchw_Check* record = nullptr;
        if (c.with_check) {
            check.options[0] = c.snow;
            check.options[2] = c.selector;
            record = &check;
            Nchw_Snow_Switch = !c.snow;  // the library settings are not read
            Nchw_Din1055_Gamma_G_Set = 2;
        } else {
            Nchw_Snow_Switch = c.snow;
            Nchw_Din1055_Gamma_G_Set = c.selector;
        }
        Fakt_Factor_Request request = Request(1, c.check_kind, 1, c.variant, 2, 1, 0, c.flags);
        EXPECT_EQ(Fakt_Set_Request_Variant(&request, record), 1);
        EXPECT_EQ(request.variant, c.want_variant);
        EXPECT_EQ(request.flags, c.want_flags);
    }
    Nchw_Din1055_Gamma_G_Set = 1;
}

}  // namespace
