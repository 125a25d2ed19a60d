// Railway-bridge templates of the load-structuring assistant: the initial
// answers of both templates, tracks without positions, the tracks as the
// factor kernel counts them, and the question pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nachweise/factors/fakt_block_fixture.h"
#include "tests/nachweise/assistant/assist_road_fixture.h"
#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/actions/einw_handover.h"
#include "platform/cp437.h"

namespace {

using bridge_test::Folder_Row;
using bridge_test::Folders;
using bridge_test::Loadcases_In;
using RailBridge = BridgeLibrary;

// The folders of a track and their load cases: UIC71, SW/0, SW/2.
void Expect_Track(int track, int first_folder, int action, int positions) {
    SCOPED_TRACE("Gleis " + std::to_string(track));
    const std::vector<Folder_Row> folders = Folders();
    ASSERT_GE(folders.size(), static_cast<std::size_t>(first_folder + 3));
    const std::string t = std::to_string(track);
    EXPECT_EQ(folders[first_folder - 1], (Folder_Row{"Gleis " + t, 21, 0, action}));
    const char* models[] = {"UIC71", "SW/0", "SW/2"};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(folders[first_folder + m],
                  (Folder_Row{std::string(models[m]) + "-Laststellungen Gleis " + t, 22 + m, first_folder, action}));
        const std::vector<std::string> names = Loadcases_In(first_folder + 1 + m);
        ASSERT_EQ(names.size(), static_cast<std::size_t>(positions));
        if (positions > 0) {
            EXPECT_EQ(names.front(), "Gleis " + t + ": " + models[m] + " (1)");
            EXPECT_EQ(names.back(), "Gleis " + t + ": " + models[m] + " (" + std::to_string(positions) + ")");
        }
    }
}

TEST_F(RailBridge, EC1InitialAnswers) {
    Assist_Generate_Rail_Bridge_EC1();
    EXPECT_EQ(Actions(), bridge_test::Initial_Actions());
    EXPECT_EQ(Einw_Folder_List.count, 16);
    EXPECT_EQ(Einw_Loadcase_List.count, 139);
    bridge_test::Expect_Bridge_Run();
    EXPECT_EQ(Loadcases_In(1), std::vector<std::string>{"Eg Hauptträger"_cp});
    const std::vector<Folder_Row> folders = Folders();
    EXPECT_EQ(folders[6], (Folder_Row{"Restflächenlasten (3.0 kN/m2)"_cp, 12, 0, 5}));
    EXPECT_EQ(folders[7], (Folder_Row{"Gehwegflächenlasten (5.0 kN/m2)"_cp, 13, 0, 5}));
    EXPECT_EQ(Loadcases_In(7), (std::vector<std::string>{"p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts",
                                                         "p=2.5 HT1, Feld2, links", "p=2.5 HT1, Feld2, rechts"}));
    EXPECT_EQ(Loadcases_In(8).size(), 4u);
    Expect_Track(1, 9, 5, 20);
    Expect_Track(2, 13, 5, 20);
}

TEST_F(RailBridge, DIN1072InitialAnswers) {
    Assist_Generate_Rail_Bridge_DIN1072();
    EXPECT_EQ(Einw_Action_List.count, 5);
    EXPECT_EQ(Einw_Folder_List.count, 15);
    EXPECT_EQ(Einw_Loadcase_List.count, 135);
    bridge_test::Expect_Bridge_Run();
    EXPECT_EQ(Loadcases_In(1), std::vector<std::string>{"Eg (HT)"});
    EXPECT_EQ(Folders()[6], (Folder_Row{"Restflächenlasten (3.0 kN/m2)"_cp, 12, 0, 5}));
    EXPECT_EQ(Loadcases_In(7), (std::vector<std::string>{"p=3.0 (Feld 1, links)", "p=3.0 (Feld 1, rechts)",
                                                         "p=3.0 (Feld 2, links)", "p=3.0 (Feld 2, rechts)"}));
    Expect_Track(1, 8, 5, 20);
    Expect_Track(2, 12, 5, 20);

    // More main girders do not multiply "Eg (HT)"; seismic load cases, the
    // footway and prestress without bond are not asked for.
    Clear();
    Assist_Bridge_Answers_Record& a = Assist_Rail_Bridge_DIN1072_Answers;
    a.main_girders = 3;
    a.seismic_cases = 2;
    a.switches[ASSIST_FOOTWAY] = 1;
    a.switches[ASSIST_PRESTRESS_UNBONDED] = 1;
    Assist_Generate_Rail_Bridge_DIN1072();
    EXPECT_EQ(Einw_Action_List.count, 5);
    EXPECT_EQ(Einw_Folder_List.count, 15);
    EXPECT_EQ(Loadcases_In(1), std::vector<std::string>{"Eg (HT)"});
}

TEST_F(RailBridge, ATrackWithoutPositionsKeepsItsFolders) {
    Assist_Bridge_Answers_Record& a = Assist_Rail_Bridge_EC1_Answers;
    a.lanes = 3;
    for (int m = 0; m < 3; ++m) a.positions[m][1] = 0;
    a.positions[1][2] = 1.5;  // two SW/0 positions on track 3
    a.positions[0][2] = 0;
    a.positions[2][2] = -1;
    Assist_Generate_Rail_Bridge_EC1();
    bridge_test::Expect_Bridge_Run();
    Expect_Track(2, 13, 5, 0);
    const std::vector<Folder_Row> folders = Folders();
    ASSERT_EQ(folders.size(), 20u);
    EXPECT_EQ(Loadcases_In(19), (std::vector<std::string>{"Gleis 3: SW/0 (1)", "Gleis 3: SW/0 (2)"}));
    EXPECT_TRUE(Loadcases_In(18).empty());
    EXPECT_TRUE(Loadcases_In(20).empty());
}

// The tracks are the folders of category 122; the positions lie in the
// folders 123 to 125 under them, which the per-load-case factor tables
// divide by.
TEST_F(RailBridge, TracksAsTheChecksLibrarySeesThem) {
    Assist_Rail_Bridge_EC1_Answers.lanes = 3;
    Assist_Generate_Rail_Bridge_EC1();
    Einw_Hand_Over_To_Checks(0);
    EXPECT_EQ(Einw_Count_Folders_Of_Category(122), 3);
    for (int code = 123; code <= 125; ++code) {
        EXPECT_EQ(Einw_Count_Folders_Of_Category(code), 3) << code;
        EXPECT_EQ(Einw_Count_Loadcases_Of_Category(code), 60) << code;
    }
    EXPECT_EQ(Einw_Count_Loadcases_Of_Category(122), 0);
}

// The factor a of the loaded tracks follows the number of tracks the
// template built, although their load cases lie one folder below the track
// folders: one track must get the factor of one track (0.8 on the built-in
// railway block), never the factor of three or more (0.6).
TEST_F(RailBridge, RailwayFactorFollowsTheTracksOfTheTemplate) {
    fakt_test::Parameter_Index_Scope rail(2);
    const double factor[3] = {0.8, 0.7, 0.6};
    for (int tracks = 1; tracks <= 3; ++tracks) {
        SCOPED_TRACE(tracks);
        Einw_Free_All();
        Assist_Reset_Rail_Bridge_Answers();
        Assist_Rail_Bridge_EC1_Answers.lanes = tracks;
        Assist_Generate_Rail_Bridge_EC1();
        Einw_Hand_Over_To_Checks(0);
        EXPECT_EQ(Fakt_Count_Loaded_Tracks(), tracks);
        EXPECT_EQ(Fakt_Refresh_Parameters(), tracks);
        double psi_dom = -1;
        Fakt_Get_Action_Factors(332, 123, nullptr, &psi_dom, nullptr, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(psi_dom, factor[tracks - 1]);
    }
    Nchw_Reset_Loadcase_Table(0);
    Nchw_Reset_Folder_Table(0);
}

// A page left with huge counts of girders and fields: the load cases per
// girder and field stay within the bound instead of running for hours.
TEST_F(RailBridge, HugeGirderAndFieldCountsBuildTheBoundedLoadCases) {
    Assist_Rail_Bridge_EC1_Answers.main_girders = 1e9;
    Assist_Rail_Bridge_EC1_Answers.fields = 1e9;
    Assist_Generate_Rail_Bridge_EC1();
    bridge_test::Expect_Bridge_Run();
    const std::vector<std::string> rest = Loadcases_In(7);
    ASSERT_EQ(rest.size(), 2u * 99u * 5u);
    EXPECT_EQ(rest.back(), "p=2.5 HT99, Feld5, recht");  // names hold 24 characters
}

TEST_F(RailBridge, RegisteredInTheirSlots) {
    Assist_Register_All();
    struct Want {
        int slot;
        const char* name;
        Assist_Page_Fct page;
        Assist_Generator_Fct generate;
    } want[] = {
        {1, "Straßenbrücken (EC1/FB101)"_cp, Assist_Page_Road_Bridge_EC1, Assist_Generate_Road_Bridge_EC1},
        {3, "Eisenbahnbrücken (EC1/FB101)"_cp, Assist_Page_Rail_Bridge_EC1, Assist_Generate_Rail_Bridge_EC1},
        {4, "Straßenbrücken (DIN 1072)"_cp, Assist_Page_Road_Bridge_DIN1072, Assist_Generate_Road_Bridge_DIN1072},
        {5, "Gehwegbrücken (DIN 1072)"_cp, Assist_Page_Footbridge_DIN1072, Assist_Generate_Footbridge_DIN1072},
        {6, "Gehwegbrücken (EC1/FB101)"_cp, Assist_Page_Footbridge_EC1, Assist_Generate_Footbridge_EC1},
        {7, "Eisenbahnbrücken (DIN 1072)"_cp, Assist_Page_Rail_Bridge_DIN1072, Assist_Generate_Rail_Bridge_DIN1072},
    };
    for (const Want& w : want) {
        SCOPED_TRACE(w.slot);
        EXPECT_STREQ(Assist_Templates[w.slot].name, w.name);
        EXPECT_EQ(Assist_Templates[w.slot].page, w.page);
        EXPECT_EQ(Assist_Templates[w.slot].generate, w.generate);
        EXPECT_EQ(Assist_Templates[w.slot].enabled, 0);
    }
    EXPECT_STREQ(Assist_Templates[9].name, " ");
}

using RailPage = BridgePage;

TEST_F(RailPage, PositionRowsPerTrackAndTheBoxesOfEachTemplate) {
    Assist_Page_Rail_Bridge_EC1(area, 1);
    EXPECT_EQ(Y("Anzahl Gleise"), 100);
    const char* kinds[] = {"UIC71", "SW/0", "SW/2"};
    for (int m = 0; m < 3; ++m)
        for (int t = 1; t <= 2; ++t) {
            const std::string text = std::string("Anzahl ") + kinds[m] + "-Stellungen in Spur " + std::to_string(t);
            EXPECT_EQ(Y(text), 122 + m * (18 + 28) + (t - 1) * 18) << text;
        }
    const int heading = 122 + 2 * 46 + 18 + 28;
    EXPECT_EQ(Y("Folgende Lastarten werden berücksichtigt"_cp), heading);
    EXPECT_EQ(Boxes().size(), 14u);
    EXPECT_EQ(Y("Anzahl Vorspannungslastfälle"_cp), heading + 21 + 13 * 18 + 28);
    EXPECT_EQ(Y("Anzahl Erdbebenlastfälle"_cp), heading + 21 + 13 * 18 + 46);

    Area_Clear(area);
    Assist_Rail_Bridge_DIN1072_Answers.lanes = 0;
    Assist_Page_Rail_Bridge_DIN1072(area, 1);
    EXPECT_EQ(Y("Folgende Lastarten werden berücksichtigt"_cp), 152);
    EXPECT_EQ(Y("Anzahl UIC71-Stellungen in Spur 1"), -1);
    EXPECT_EQ(Boxes(), bridge_test::Boxes_DIN1072(false));
    EXPECT_EQ(Y("Anzahl Vorspannungslastfälle"_cp), 173 + 9 * 18 + 18);
    EXPECT_EQ(Y("Anzahl Erdbebenlastfälle"_cp), -1);

    // A track count changed on the page rebuilds it with its rows.
    Mark();
    Assist_Rail_Bridge_DIN1072_Answers.lanes = 1;
    Assist_Page_Rail_Bridge_DIN1072(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Y("Anzahl SW/2-Stellungen in Spur 1"), 122 + 2 * 28);
    EXPECT_EQ(Y("Folgende Lastarten werden berücksichtigt"_cp), 122 + 3 * 28);
}

}  // namespace
