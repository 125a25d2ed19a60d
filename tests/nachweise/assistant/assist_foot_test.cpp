// Footbridge templates of the load-structuring assistant: the initial
// answers of both templates, the footway switch, the G1 load cases per main
// girder, and the question pages with their pending rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/nachweise/assistant/assist_road_fixture.h"
#include "platform/cp437.h"

namespace {

using bridge_test::Folder_Row;
using bridge_test::Folders;
using bridge_test::Loadcases_In;
using Footbridge = BridgeLibrary;

struct Template {
    const char* name;
    void (*generate)();
    Assist_Bridge_Answers_Record* answers;
};
const Template Templates[] = {
    {"DIN 1072", Assist_Generate_Footbridge_DIN1072, &Assist_Footbridge_DIN1072_Answers},
    {"EC1", Assist_Generate_Footbridge_EC1, &Assist_Footbridge_EC1_Answers},
};

TEST_F(Footbridge, InitialAnswersOfEitherTemplate) {
    for (const Template& t : Templates) {
        SCOPED_TRACE(t.name);
        Clear();
        t.generate();
        EXPECT_EQ(Actions(), bridge_test::Initial_Actions());
        EXPECT_EQ(Einw_Folder_List.count, 7);
        EXPECT_EQ(Einw_Loadcase_List.count, 15);
        bridge_test::Expect_Bridge_Run();
        EXPECT_EQ(Folders().back(), (Folder_Row{"Gehwegflächenlasten (5.0 kN/m2)"_cp, 13, 0, 5}));
        EXPECT_EQ(Loadcases_In(7), (std::vector<std::string>{"Gehweg HT1 Feld1 links", "Gehweg HT1 Feld1 rechts",
                                                             "Gehweg HT1 Feld2 links", "Gehweg HT1 Feld2 rechts"}));
    }
}

TEST_F(Footbridge, WithoutFootwayTheTrafficActionHasNoFolder) {
    for (const Template& t : Templates) {
        SCOPED_TRACE(t.name);
        Clear();
        for (int& s : t.answers->switches) s = 0;
        t.generate();
        EXPECT_EQ(Actions(), (std::vector<Action_Row>{{"Verkehrslasten", 2, 5}}));
        EXPECT_EQ(Einw_Folder_List.count, 0);
        EXPECT_EQ(Einw_Loadcase_List.count, 0);
        EXPECT_EQ(Einw_Settings.view_norm, 5);
    }
}

TEST_F(Footbridge, MainGirders) {
    struct Case {
        const Template& t;
        std::vector<std::string> g1;
        std::string last_footway;
    } cases[] = {{Templates[0], {"Eg (HT 1)", "Eg (HT 2)"}, "Gehweg HT2 Feld2 rechts"},
                 {Templates[1], {"Eg Hauptträger"_cp}, "Gehweg HT2 Feld2 rechts"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t.name);
        Clear();
        c.t.answers->main_girders = 2;
        c.t.generate();
        EXPECT_EQ(Loadcases_In(1), c.g1);
        EXPECT_EQ(Loadcases_In(7).size(), 8u);
        EXPECT_EQ(Loadcases_In(7).back(), c.last_footway);
    }
}

TEST_F(Footbridge, EC1OffersEarthPressureSeismicAndUnbondedPrestress) {
    for (const Template& t : Templates) {
        SCOPED_TRACE(t.name);
        Clear();
        t.answers->switches[ASSIST_EARTH_PRESSURE] = 1;
        t.answers->switches[ASSIST_PRESTRESS_EXTERNAL] = 1;
        t.answers->seismic_cases = 1;
        t.generate();
        const bool ec1 = t.answers == &Assist_Footbridge_EC1_Answers;
        std::vector<std::string> names;
        for (const Folder_Row& f : Folders()) names.push_back(f.name);
        auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
        EXPECT_EQ(has("horizontaler Erddruck"), ec1);
        EXPECT_EQ(has("Extern"), ec1);
        EXPECT_EQ(has("Lasten aus Erdbeben"), ec1);
        EXPECT_EQ(Einw_Action_List.count, ec1 ? 6 : 5);
    }
}

using FootPage = BridgePage;

TEST_F(FootPage, LayoutWithoutLanes) {
    Assist_Page_Footbridge_DIN1072(area, 1);
    EXPECT_EQ(Y("Anzahl Hauptträger"_cp), 46);
    EXPECT_EQ(Y("Anzahl Felder"), 82);
    EXPECT_EQ(Y("Anzahl Spuren"), -1);
    EXPECT_EQ(Y("Folgende Lastarten werden berücksichtigt"_cp), 110);
    EXPECT_EQ(Y("Eigengewicht G1", AREA_CHECK_BOX), 131);
    EXPECT_EQ(Boxes(), bridge_test::Boxes_DIN1072(true));
    const int last = 131 + 10 * 18;
    EXPECT_EQ(Y("Anzahl Vorspannungslastfälle"_cp), last + 28);
    EXPECT_EQ(Y("Anzahl Sonderlastfälle"_cp), last + 46);
    EXPECT_EQ(Count(AREA_NUMBER_FIELD), 3 + 2);

    Area_Clear(area);
    Assist_Page_Footbridge_EC1(area, 1);
    EXPECT_EQ(Boxes().size(), 14u);
    EXPECT_EQ(Y("Anzahl Erdbebenlastfälle"_cp), 131 + 13 * 18 + 46);
}

TEST_F(FootPage, TheEC1PageIsRebuiltAtItsFirstEvent) {
    struct Case {
        void (*page)(int, int);
        bool first_rebuilds;
    } cases[] = {{Assist_Page_Footbridge_DIN1072, false}, {Assist_Page_Footbridge_EC1, true}};
    for (const Case& c : cases) {
        Area_Clear(area);
        c.page(area, 1);
        Mark();
        c.page(area, 0);
        EXPECT_EQ(Marked(), !c.first_rebuilds);
        Mark();
        c.page(area, 0);
        EXPECT_TRUE(Marked());
    }
    // The bonded prestress choice rebuilds either page.
    Assist_Footbridge_EC1_Answers.switches[ASSIST_PRESTRESS_SUBSEQUENT] = 0;
    Assist_Page_Footbridge_EC1(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Y("Anzahl Vorspannungslastfälle"_cp), -1);
    EXPECT_EQ(Y("Anzahl Erdbebenlastfälle"_cp), 131 + 13 * 18 + 28);
}

}  // namespace
