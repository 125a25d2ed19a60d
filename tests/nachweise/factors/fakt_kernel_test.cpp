// The factor kernel for bridge actions on the compiled parameter block:
// dispatch over check-type codes, the compiled members and their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nachweise/factors/fakt_block_fixture.h"
#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/fakt_situation.h"

namespace {

struct Four {
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

using fakt_test::Set_Category_Counts;

Four Ask(int check_type, int category, const Fakt_Check_Settings* settings = nullptr) {
    Four f{-7, -7, -7, -7};
    Fakt_Get_Action_Factors(check_type, category, settings, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
    return f;
}

void Expect_Four(const Four& got, const Four& want) {
    EXPECT_DOUBLE_EQ(got.psi_dom, want.psi_dom);
    EXPECT_DOUBLE_EQ(got.psi_sub, want.psi_sub);
    EXPECT_DOUBLE_EQ(got.gamma_sup, want.gamma_sup);
    EXPECT_DOUBLE_EQ(got.gamma_inf, want.gamma_inf);
}

// The build-time block with a given index (the block is copied from a
// call-free default: index 0 is what the program starts with).
class FaktKernel : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Category_Counts(0, 0);
        saved_situation_ = Fakt_Design_Situation;
    }
    void TearDown() override {
        Set_Category_Counts(0, 0);
        Fakt_Design_Situation = saved_situation_;
    }
    int saved_situation_ = -1;
};

struct Case {
    int check_type;
    int category;
    Four want;
};

void Run_Cases(const std::vector<Case>& cases, const Fakt_Check_Settings* settings = nullptr) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.check_type) + " / " + std::to_string(c.category));
        Expect_Four(Ask(c.check_type, c.category, settings), c.want);
    }
}

TEST_F(FaktKernel, DispatchGivesEachCodeItsMember) {
    Fakt_Design_Situation = -1;
    Run_Cases({
        // Persistent member (road set): self weight, main lane, tandem,
        // footway, wind, possible settlement.
        {331, 101, {1, 1, 1.35, 1.0}},
        {336, 116, {1, 0.4, 1.5, 0}},
        {331, 118, {1, 0.75, 1.5, 0}},
        {331, 114, {1, 0.4, 0.75, 0}},
        {331, 112, {1, 0.3, 1.5, 0}},
        {331, 108, {1, 1, 0.4, 0}},
        {331, 100, {0, 0, 1.5, 1.0}},
        {331, 110, {1, 0.8, 1.35 * 0.6, 0}},
        {61, 101, {1, 1, 1.35, 1.0}},
        // Accidental member: gamma_set_b, pair (g1, g2).
        {332, 116, {0.4, 0.2, 1, 0}},
        {337, 120, {1, 1, 1, 1}},
        {332, 110, {0.6, 0.5, 0.6, 0}},
        // Seismic member: (g2, g2), outside 1, 1.
        {333, 116, {0.2, 0.2, 1, 0}},
        {338, 128, {1, 1, 1.5, 1.0}},
        {333, 120, {0, 0, 1, 1}},
        // Serviceability members.
        {62, 116, {0.4, 0.2, 1, 0}},
        {353, 105, {1, 1, 1.05, 0.95}},
        {380, 105, {1, 1, 1, 1}},
        {355, 106, {1, 1, 1.1, 0.9}},
        {362, 112, {0, 0, 1, 0}},
        {355, 119, {0, 0, 0, 0}},
        {64, 116, {0.8, 0.4, 1, 0}},
        {341, 114, {0.8, 0.4, 0.5, 0}},
        {541, 119, {1, 1, 0, 0}},
        {352, 116, {0.8, 0.4, 1, 0}},
        {371, 118, {0.8, 0.75, 1, 0}},
        {361, 105, {1, 1, 1, 1}},
        {363, 116, {0.8, 0.4, 1, 0}},
        {350, 110, {1, 0, 1, 0}},
        {351, 109, {1, 1, 0, 0}},
        {351, 107, {1, 1, 1, 0}},
        // Settings-factor member without settings: factor 1.0.
        {63, 121, {1, 1, 1, 0}},
        {343, 105, {1, 1, 1.05, 1.05}},
        // Tables on the compiled groups.
        {342, 112, {0.5, 0, 1, 0}},
        {342, 114, {0.4, 0.2, 0.5, 0}},
        {360, 118, {0.8, 0.75, 0, 0}},
        {364, 112, {0, 0, 1, 0}},
        {364, 101, {0, 0, 0, 0}},
        {364, 106, {1, 1, 0, 0}},
        // Codes without a row of their own.
        {7, 101, {1, 1, 1, 0}},
        {7, 50, {1, 1, 1, 0}},
        {400, 125, {1, 1, 1, 0}},
    });
}

TEST_F(FaktKernel, FixedTables) {
    Run_Cases({
        {1, 101, {1, 1, 1, 1}},        {2, 105, {1, 1, 0.9, 0.9}},  {3, 108, {1, 1, 0.4, 0}},
        {311, 119, {1, 1, 0, 0}},      {1, 113, {1, 1, 1, 0}},      {1, 100, {0, 0, 0, 0}},
        {1, 124, {0, 0, 0, 0}},        {301, 102, {1, 1, 1.75, 1}}, {317, 110, {1, 1, 0.6, 0}},
        {301, 116, {1, 1, 1.75, 0}},   {301, 119, {1, 1, 1, 0}},    {312, 113, {1, 1, 0, 0}},
        {312, 107, {1, 1, 1, 0}},      {312, 110, {0, 0, 0, 0}},    {316, 114, {1, 1, 1, 0}},
        {316, 112, {1, 1, 0, 0}},      {321, 117, {1, 1, 0, 0}},    {321, 115, {0, 0, 0, 0}},
        {321, 101, {1, 1, 1, 1}},      {322, 119, {0, 1, 0, 0}},    {322, 116, {0, 0, 0, 0}},
        {323, 107, {1, 0, 1, 0}},      {323, 108, {1, 0, 0.4, 0}},  {323, 114, {1, 1, 0.5, 0}},
        {323, 116, {1, 0, 0.5, 0}},    {324, 110, {1, 1, 0, 0}},    {324, 111, {1, 1, 1, 0}},
        {999, 110, {1, 1, 1, 0}},      {999, 119, {0, 0, 0, 0}},    {999, 120, {1, 1, 0, 0}},
    });
    Set_Category_Counts(1, 0);
    Expect_Four(Ask(301, 107), {0, 0, 0, 0});
    Expect_Four(Ask(1, 107), {1, 1, 1, 1});
}

TEST_F(FaktKernel, DesignSituationSelectsTheMemberOf61) {
    const std::vector<std::pair<int, Four>> cases = {
        {-1, {0, 0, 1.5, 1.5}},  // persistent: 120 not combined
        {0, {0, 0, 1.5, 1.5}},
        {1, {1, 1, 1, 1}},
        {2, {0, 0, 1, 1}},
    };
    for (const auto& [situation, want] : cases) {
        SCOPED_TRACE(situation);
        Fakt_Design_Situation = situation;
        Expect_Four(Ask(61, 120), want);
    }
    Fakt_Design_Situation = 2;
    Expect_Four(Ask(61, 100), {1, 1, 1.5, 1.0});
}

TEST_F(FaktKernel, SettlementGivesWayToPossibleSettlement) {
    Expect_Four(Ask(331, 107), {1, 1, 0.4, 0});
    Set_Category_Counts(1, 0);
    Expect_Four(Ask(331, 107), {0, 0, 0, 0});
    Expect_Four(Ask(331, 108), {1, 1, 0.4, 0});
}

TEST_F(FaktKernel, SettingsSelectFactorAndAlternativeTreatment) {
    const Fakt_Check_Settings f14{0, 0, 1}, f175{0, 0, 2};
    Expect_Four(Ask(343, 121, &f14), {1, 1, 1.4, 0});
    Expect_Four(Ask(543, 121, &f175), {1, 1, 1.75, 0});
    Expect_Four(Ask(63, 121, &f175), {1, 1, 1.0, 0});
    const Fakt_Check_Settings alternative{2, 0, 0}, plain{1, 0, 0};
    Expect_Four(Ask(372, 116, &alternative), {0, 0, 0, 0});
    Expect_Four(Ask(372, 116, &plain), {0.4, 0.2, 1, 0});
    Expect_Four(Ask(373, 106, &alternative), {1, 1, 1.1, 0.95});
    Expect_Four(Ask(373, 104, &alternative), {1, 1, 1, 1});
    // Without alternative treatment check type 353 ignores the mode.
    Expect_Four(Ask(353, 116, &alternative), {0.4, 0.2, 1, 0});
}

TEST_F(FaktKernel, NullOutputsAreSkipped) {
    double gamma_sup = -1;
    Fakt_Get_Action_Factors(331, 101, nullptr, nullptr, nullptr, &gamma_sup, nullptr);
    EXPECT_DOUBLE_EQ(gamma_sup, 1.35);
}

// Footbridges and railways: the build-time block with another index; the
// railway factor a for the number of tracks goes into psi_group_1 of set 2.
TEST(FaktKernelBlock, IndexSelectsSetAndRailwayFactor) {
    Set_Category_Counts(0, 0);
    {
        fakt_test::Parameter_Index_Scope foot(1);
        Expect_Four(Ask(331, 114), {1, 0.4, 1.5, 0});  // footway at position 0
        Expect_Four(Ask(331, 116), {0, 0, 0, 0});      // road lanes only on road bridges
        Expect_Four(Ask(63, 101), {0, 0, 0, 0});       // settings member: nothing on footbridges
    }
    {
        fakt_test::Parameter_Index_Scope rail(2);
        Expect_Four(Ask(331, 124), {1, 0.8, 1.45, 0});
        Expect_Four(Ask(331, 108), {1, 1, 1.5 * 0.4, 0});
        const std::vector<std::pair<int, double>> tracks = {{1, 0.8}, {2, 0.7}, {3, 0.6}, {5, 0.6}};
        for (const auto& [n, a] : tracks) {
            SCOPED_TRACE(n);
            Set_Category_Counts(0, n);
            EXPECT_EQ(Fakt_Refresh_Parameters(), n);
            // Accidental member reads psi_group_1: position 0 is UIC71 (123).
            Expect_Four(Ask(332, 123), {a, 0, 1, 0});
        }
    }
    // Back to the build-time road block.
    Set_Category_Counts(0, 0);
    Expect_Four(Ask(331, 118), {1, 0.75, 1.5, 0});
}

// The counts come from the checks library's load-case table: load cases
// whose folder has the category.
TEST(FaktKernelBlock, CountsFollowTheLoadcaseTable) {
    fakt_test::Set_Bridge_Loadcases({101, 108, 122, 108, 116});
    EXPECT_EQ(Fakt_Count_Category_Load_Cases(108), 2);
    EXPECT_EQ(Fakt_Count_Category_Load_Cases(122), 1);
    EXPECT_EQ(Fakt_Count_Category_Load_Cases(107), 0);
    EXPECT_EQ(Fakt_Refresh_Parameters(), 1);
    Expect_Four(Ask(331, 107), {0, 0, 0, 0});
    Nchw_Reset_Loadcase_Table(0);
    EXPECT_EQ(Fakt_Count_Category_Load_Cases(108), 0);
    Expect_Four(Ask(331, 107), {1, 1, 0.4, 0});
    Set_Category_Counts(0, 0);
}

}  // namespace

// The loaded tracks over folder trees built by hand: a load case directly
// in a folder of category 122 is one track; a track folder whose load cases
// lie deeper counts once, however many positions it holds.
TEST(FaktKernelBlock, LoadedTracksCountOverTheFolderTree) {
    struct Folder {
        int parent;  // own index of the parent, -1 none
        int category;
    };
    struct Tree_Case {
        const char* what;
        std::vector<Folder> folders;       // own index = position
        std::vector<int> loadcase_folders;  // folder of each load case
        int tracks;
    };
    const std::vector<Tree_Case> cases = {
        {"positions one level below one track", {{-1, 122}, {0, 123}, {0, 124}}, {1, 1, 1, 2, 2}, 1},
        {"two tracks with positions", {{-1, 122}, {0, 123}, {-1, 122}, {2, 123}, {2, 125}}, {1, 1, 3, 4}, 2},
        {"tracks as load cases of one folder", {{-1, 122}}, {0, 0}, 2},
        {"a track without positions counts nothing", {{-1, 122}, {0, 123}, {-1, 122}, {2, 123}}, {3, 3}, 1},
        {"two levels below the track", {{-1, 122}, {0, 1}, {1, 123}}, {2, 2, 2}, 1},
        {"a track folder inside a track folder", {{-1, 122}, {0, 122}, {0, 123}}, {1, 2}, 2},
        {"no track folder", {{-1, 108}, {0, 123}}, {0, 1}, 0},
    };
    for (const Tree_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Nchw_Reset_Action_Table(1);
        Nchw_Add_Action_Item(1, "Verkehr", 2, 0, 0, 0, 0);
        Nchw_Reset_Folder_Table(static_cast<int>(c.folders.size()));
        for (std::size_t k = 0; k < c.folders.size(); ++k)
            Nchw_Add_Folder_Item("Ordner", 0, c.folders[k].parent, c.folders[k].category, static_cast<int>(k));
        Nchw_Reset_Loadcase_Table(static_cast<int>(c.loadcase_folders.size()));
        for (std::size_t i = 0; i < c.loadcase_folders.size(); ++i)
            Nchw_Add_Loadcase_Item(static_cast<int>(i) + 1, "Lastfall", 0, -1 - c.loadcase_folders[i]);
        Nchw_Number_Alternative_Groups();
        EXPECT_EQ(Fakt_Count_Loaded_Tracks(), c.tracks);
    }
    Set_Category_Counts(0, 0);
}
