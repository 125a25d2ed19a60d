// Road-bridge templates of the load-structuring assistant and the blocks all
// bridge templates share: the initial answers object by object, switches
// and counts cleared, prestress and accidental blocks, the categories the
// factor kernel reads, a failing constructor, and the question pages with
// their lane rows, prestress row and rebuilds.
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <string>
#include <vector>

#include "tests/nachweise/factors/fakt_block_fixture.h"
#include "tests/nachweise/assistant/assist_road_fixture.h"
#include "nachweise/actions/einw_handover.h"
#include "nachweise/factors/fakt_category.h"
#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/fakt_situation.h"
#include "nachweise/assistant/assist_sheet.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/treeview.h"
#include "platform/cp437.h"

namespace {

using bridge_test::Folder_Row;
using bridge_test::Folders;
using bridge_test::Loadcases_In;
using RoadBridge = BridgeLibrary;

std::vector<std::string> Loadcase_Names() {
    std::vector<std::string> names;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        names.push_back(AssistLibrary::Trim(l->name));
    return names;
}

TEST_F(RoadBridge, EC1InitialAnswersObjectByObject) {
    Einw_Set_Group_Name(0, "bleibt");
    Einw_Last_Imperfection_Id = 7;
    Assist_Generate_Road_Bridge_EC1();

    EXPECT_EQ(Actions(), bridge_test::Initial_Actions());
    const std::vector<Folder_Row> folders = {{"G1", 0, 0, 1},
                                             {"G2", 1, 0, 1},
                                             {"mit nachträglichem Verbund"_cp, 5, 0, 2},
                                             {"wahrsch. Stützensenkung"_cp, 6, 0, 3},
                                             {"gleichmäßige Temperatur"_cp, 9, 0, 4},
                                             {"ungleichmäßige Temperatur"_cp, 10, 0, 4},
                                             {"Restflächenlasten (2.5 kN/m2)"_cp, 12, 0, 5},
                                             {"Gehwegflächenlasten (5.0 kN/m2)"_cp, 13, 0, 5},
                                             {"alternative Spuren", 14, 0, 5},
                                             {"Hauptspur 1", 15, 9, 5},
                                             {"Flächenüberlasten HS1"_cp, 16, 10, 5},
                                             {"Tandem-Laststellungen HS1", 17, 10, 5},
                                             {"LM3-Laststellungen HS1", 20, 10, 5},
                                             {"Hauptspur 2", 15, 9, 5},
                                             {"Flächenüberlasten HS2"_cp, 16, 14, 5},
                                             {"Tandem-Laststellungen HS2", 17, 14, 5},
                                             {"LM3-Laststellungen HS2", 20, 14, 5}};
    EXPECT_EQ(Folders(), folders);
    ASSERT_EQ(Einw_Loadcase_List.count, 103);
    bridge_test::Expect_Bridge_Run();

    EXPECT_EQ(Loadcases_In(1), std::vector<std::string>{"Eg Hauptträger"_cp});
    EXPECT_EQ(Loadcases_In(2), (std::vector<std::string>{"Eg Kappen", "Eg Belag"}));
    EXPECT_EQ(Loadcases_In(3), std::vector<std::string>{"Vorsp.m.ntr.Verbund 1"});
    EXPECT_EQ(Loadcases_In(4), (std::vector<std::string>{"wahrsch. Δs (Achse 1)"_cp, "wahrsch. Δs (Achse 2)"_cp,
                                                         "wahrsch. Δs (Achse 3)"_cp}));
    EXPECT_EQ(Loadcases_In(5), (std::vector<std::string>{"Temperatur T+", "Temperatur T-"}));
    EXPECT_EQ(Loadcases_In(6), (std::vector<std::string>{"Temperatur ΔT+"_cp, "Temperatur ΔT-"_cp}));
    EXPECT_EQ(Loadcases_In(7), (std::vector<std::string>{"p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts",
                                                         "p=2.5 HT1, Feld2, links", "p=2.5 HT1, Feld2, rechts"}));
    EXPECT_EQ(Loadcases_In(8), (std::vector<std::string>{"Gehweg (Feld 1, links)", "Gehweg (Feld 1, rechts)",
                                                         "Gehweg (Feld 2, links)", "Gehweg (Feld 2, rechts)"}));
    EXPECT_TRUE(Loadcases_In(9).empty());
    EXPECT_TRUE(Loadcases_In(10).empty());
    EXPECT_EQ(Loadcases_In(15), (std::vector<std::string>{"Überlast HS2 (Feld 1)"_cp, "Überlast HS2 (Feld 2)"_cp}));
    const std::vector<std::string> tandem = Loadcases_In(12);
    ASSERT_EQ(tandem.size(), 20u);
    EXPECT_EQ(tandem.front(), "HS1 (Tandem 1)");
    EXPECT_EQ(tandem.back(), "HS1 (Tandem 20)");
    EXPECT_EQ(Loadcases_In(17).size(), 20u);
    EXPECT_EQ(Trim(Einw_Loadcase_List.tail->name), "HS2 (LM3 20)");

    // The settlement and temperature names carry the byte the fonts show as Δ.
    const Einw_Loadcase* settlement = Einw_Loadcase_List.head->next->next->next->next;
    EXPECT_EQ(static_cast<unsigned char>(settlement->name[9]), 0xA3);

    // Only the temperature load cases are alternative (letter A), without
    // a group text.
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        const bool temperature = l->folder->bridge_category == 9 || l->folder->bridge_category == 10;
        EXPECT_EQ(l->group_mode, temperature ? EINW_GROUP_ALTERNATIVE : EINW_GROUP_ADDITIVE) << l->name;
        EXPECT_EQ(l->group_letter, 1);
    }
    EXPECT_EQ(Trim(Einw_Get_Group_Name(0) + 3), "bleibt");
    EXPECT_EQ(Trim(Einw_Get_Group_Name(1) + 3), "");
    EXPECT_EQ(Einw_Last_Imperfection_Id, 7);
}

TEST_F(RoadBridge, DIN1072InitialAnswers) {
    Assist_Generate_Road_Bridge_DIN1072();
    EXPECT_EQ(Actions(), bridge_test::Initial_Actions());
    ASSERT_EQ(Einw_Loadcase_List.count, 59);
    bridge_test::Expect_Bridge_Run();
    const std::vector<Folder_Row> folders = Folders();
    ASSERT_EQ(folders.size(), 14u);
    EXPECT_EQ(folders[6], (Folder_Row{"Restflächenlasten (3.0 kN/m2)"_cp, 12, 0, 5}));
    EXPECT_EQ(folders[7], (Folder_Row{"alternative Spuren", 14, 0, 5}));
    EXPECT_EQ(folders[8], (Folder_Row{"Hauptspur 1", 15, 8, 5}));
    EXPECT_EQ(folders[10], (Folder_Row{"SLW-Laststellungen HS1", 17, 9, 5}));
    EXPECT_EQ(folders[12], (Folder_Row{"Flächenüberlasten HS2"_cp, 16, 12, 5}));
    EXPECT_EQ(Loadcases_In(1), std::vector<std::string>{"Eg (HT 1)"});
    EXPECT_EQ(Loadcases_In(7).front(), "p=3.0 HT1, Feld1, links");
    EXPECT_EQ(Loadcases_In(11).size(), 20u);
    EXPECT_EQ(Loadcases_In(11).back(), "HS1 (SLW 20)");
    EXPECT_EQ(Trim(Einw_Loadcase_List.tail->name), "HS2 (SLW 20)");
}

TEST_F(RoadBridge, NothingChosenLeavesTheTrafficActionWithItsTwoFolders) {
    for (Assist_Bridge_Answers_Record* a : {&Assist_Road_Bridge_EC1_Answers, &Assist_Road_Bridge_DIN1072_Answers}) {
        for (int& s : a->switches) s = 0;
        a->lanes = 0;
        a->fields = 0;
        a->main_girders = 0;
    }
    struct Case {
        void (*generate)();
        const char* rest;
    } cases[] = {{Assist_Generate_Road_Bridge_EC1, "Restflächenlasten (2.5 kN/m2)"_cp},
                 {Assist_Generate_Road_Bridge_DIN1072, "Restflächenlasten (3.0 kN/m2)"_cp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        Clear();
        Einw_Set_View_Norm(0, 3);
        c.generate();
        EXPECT_EQ(Actions(), (std::vector<Action_Row>{{"Verkehrslasten", 2, 5}}));
        EXPECT_EQ(Folders(), (std::vector<Folder_Row>{{c.rest, 12, 0, 1}, {"alternative Spuren", 14, 0, 1}}));
        EXPECT_EQ(Einw_Loadcase_List.count, 0);
        EXPECT_EQ(Einw_Settings.view_norm, 5);
    }
}

TEST_F(RoadBridge, PrestressFoldersFollowTheSwitchesOfferedByTheTemplate) {
    struct Case {
        Assist_Bridge_Switch which;
        bool ec1;
        const char* folder;  // none: no prestress action
        int category;
        const char* first;
    } cases[] = {
        {ASSIST_PRESTRESS_IMMEDIATE, true, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund 1"},
        {ASSIST_PRESTRESS_UNBONDED, true, "ohne Verbund", 25, "Vorsp. ohne Verbund 1"},
        {ASSIST_PRESTRESS_EXTERNAL, true, "Extern", 26, "Vorspannung extern 1"},
        {ASSIST_PRESTRESS_IMMEDIATE, false, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund 1"},
        // Not offered by DIN 1072: a set switch creates nothing.
        {ASSIST_PRESTRESS_UNBONDED, false, nullptr, 0, nullptr},
        {ASSIST_PRESTRESS_EXTERNAL, false, nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.which) + (c.ec1 ? " EC1" : " DIN 1072"));
        Clear();
        bridge_test::Reset_Answers();
        Assist_Bridge_Answers_Record& a = c.ec1 ? Assist_Road_Bridge_EC1_Answers : Assist_Road_Bridge_DIN1072_Answers;
        a.switches[ASSIST_PRESTRESS_SUBSEQUENT] = 0;
        a.switches[c.which] = 1;
        a.prestress_cases = 2.5;  // three load cases
        c.ec1 ? Assist_Generate_Road_Bridge_EC1() : Assist_Generate_Road_Bridge_DIN1072();
        const std::vector<Action_Row> actions = Actions();
        ASSERT_GE(actions.size(), 2u);
        if (!c.folder) {
            EXPECT_NE(actions[1].name, "Vorspannung");
            continue;
        }
        EXPECT_EQ(actions[1], (Action_Row{"Vorspannung", 5, 10}));
        EXPECT_EQ(Folders()[2], (Folder_Row{c.folder, c.category, 0, 2}));
        const std::vector<std::string> names = Loadcases_In(3);
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0], c.first);
    }
}

TEST_F(RoadBridge, AccidentalAndSeismicLoadCases) {
    struct Case {
        bool ec1;
        double seismic, accidental;
        std::vector<Folder_Row> folders;  // of the accidental action
        std::vector<std::string> loadcases;
    } cases[] = {
        {true,
         2,
         1,
         {{"Lasten aus Erdbeben", 18, 0, 6}, {"Sonderlasten", 19, 0, 6}},
         {"Erdbeben (1)", "Erdbeben (2)", "Sonderlast (1)"}},
        {true, 0.2, 0, {{"Lasten aus Erdbeben", 18, 0, 6}}, {"Erdbeben (1)"}},
        {false, 2, 1, {{"Sonderlasten", 19, 0, 6}}, {"Sonderlast (1)"}},
        // Seismic load cases are not asked for under DIN 1072.
        {false, 2, 0, {}, {}},
        {true, -1, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seismic) + "/" + std::to_string(c.accidental) + (c.ec1 ? " EC1" : ""));
        Clear();
        Assist_Bridge_Answers_Record& a = c.ec1 ? Assist_Road_Bridge_EC1_Answers : Assist_Road_Bridge_DIN1072_Answers;
        a.seismic_cases = c.seismic;
        a.accidental_cases = c.accidental;
        c.ec1 ? Assist_Generate_Road_Bridge_EC1() : Assist_Generate_Road_Bridge_DIN1072();
        std::vector<Folder_Row> folders;
        for (const Folder_Row& f : Folders())
            if (f.action == 6) folders.push_back(f);
        EXPECT_EQ(folders, c.folders);
        if (c.folders.empty()) {
            EXPECT_EQ(Einw_Action_List.count, 5);
            continue;
        }
        ASSERT_EQ(Einw_Action_List.count, 6);
        EXPECT_STREQ(Einw_Action_List.tail->name, "außergewöhnliche Lasten "_cp);
        EXPECT_EQ(Einw_Action_List.tail->kind, 6);
        EXPECT_EQ(Einw_Action_List.tail->category, 11);
        EXPECT_EQ(Einw_Action_List.tail->kled_class, 4);  // very short
        std::vector<std::string> names = Loadcase_Names();
        names.erase(names.begin(), names.end() - static_cast<long>(c.loadcases.size()));
        EXPECT_EQ(names, c.loadcases);
    }
}

TEST_F(RoadBridge, CountsRoundUpAndLanesAreBoundedToTheirRoom) {
    Assist_Bridge_Answers_Record& a = Assist_Road_Bridge_EC1_Answers;
    a.fields = 1.2;  // two fields
    a.main_girders = 2;
    a.bearing_axes = 0.5;  // one axis
    a.lanes = 12;          // nine lanes
    for (auto& kind : a.positions)
        for (double& p : kind) p = 0;
    a.positions[0][8] = 1;  // one tandem position in lane 9
    Assist_Generate_Road_Bridge_EC1();
    bridge_test::Expect_Bridge_Run();
    EXPECT_EQ(Einw_Count_Folders_Of_Category(101 + 15), 9);
    EXPECT_EQ(Loadcases_In(4), std::vector<std::string>{"wahrsch. Δs (Achse 1)"_cp});
    EXPECT_EQ(Loadcases_In(7), (std::vector<std::string>{"p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts",
                                                         "p=2.5 HT1, Feld2, links", "p=2.5 HT1, Feld2, rechts",
                                                         "p=2.5 HT2, Feld1, links", "p=2.5 HT2, Feld1, rechts",
                                                         "p=2.5 HT2, Feld2, links", "p=2.5 HT2, Feld2, rechts"}));
    EXPECT_EQ(Trim(Einw_Loadcase_List.tail->name), "HS9 (Tandem 1)");
    // 3 + 1 + 1 + 4 permanent to temperature, 8 residual, 4 footway, 9 lanes
    // with 2 overloads, one tandem position.
    EXPECT_EQ(Einw_Loadcase_List.count, 9 + 8 + 4 + 18 + 1);
}

TEST_F(RoadBridge, WindAndTheFurtherPermanentFolders) {
    Assist_Bridge_Answers_Record& a = Assist_Road_Bridge_EC1_Answers;
    a.switches[ASSIST_G1] = 0;
    a.switches[ASSIST_G3] = 1;
    a.switches[ASSIST_EARTH_PRESSURE] = 1;
    a.switches[ASSIST_SETTLEMENT_PROBABLE] = 0;
    a.switches[ASSIST_SETTLEMENT_POSSIBLE] = 1;
    a.switches[ASSIST_BEARING_CHANGE] = 1;
    a.switches[ASSIST_WIND] = 1;
    a.bearing_axes = 2;
    Assist_Generate_Road_Bridge_EC1();
    const std::vector<Folder_Row> folders = Folders();
    ASSERT_GE(folders.size(), 10u);
    const std::vector<Folder_Row> first = {{"G2", 1, 0, 1},
                                           {"G3", 2, 0, 1},
                                           {"horizontaler Erddruck", 3, 0, 1},
                                           {"mit nachträglichem Verbund"_cp, 5, 0, 2},
                                           {"mögliche Stützensenkung"_cp, 7, 0, 3},
                                           {"Lagerwechsel", 8, 0, 3},
                                           {"gleichmäßige Temperatur"_cp, 9, 0, 4},
                                           {"ungleichmäßige Temperatur"_cp, 10, 0, 4},
                                           {"alternative Windlasten", 11, 0, 5}};
    EXPECT_EQ(std::vector<Folder_Row>(folders.begin(), folders.begin() + 9), first);
    EXPECT_EQ(Loadcases_In(2), std::vector<std::string>{"Eg Lärmschutzwand"_cp});
    EXPECT_EQ(Loadcases_In(3), std::vector<std::string>{"aus EG Boden + Auflast"});
    EXPECT_EQ(Loadcases_In(5), (std::vector<std::string>{"mögliche Δs (Achse 1)"_cp, "mögliche Δs (Achse 2)"_cp}));
    EXPECT_EQ(Loadcases_In(6), (std::vector<std::string>{"Lagerwechsel (Achse 1)", "Lagerwechsel (Achse 2)"}));
    EXPECT_EQ(Loadcases_In(9), (std::vector<std::string>{"Wind von links", "Wind von rechts"}));
    const Einw_Action* wind = Einw_Action_List.head->next->next->next->next;
    EXPECT_EQ(Trim(wind->name), "Windlasten");
    EXPECT_EQ(wind->category, 8);
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (l->action != wind) continue;
        EXPECT_EQ(l->group_mode, EINW_GROUP_ALTERNATIVE);
    }

    // Earth pressure is not offered under DIN 1072.
    Clear();
    Assist_Road_Bridge_DIN1072_Answers.switches[ASSIST_G1] = 0;
    Assist_Road_Bridge_DIN1072_Answers.switches[ASSIST_G2] = 0;
    Assist_Road_Bridge_DIN1072_Answers.switches[ASSIST_EARTH_PRESSURE] = 1;
    Assist_Generate_Road_Bridge_DIN1072();
    EXPECT_EQ(Trim(Einw_Action_List.head->name), "Vorspannung");
}

// The folders' codes as the checks library gets them, and what the factor
// kernel makes of them for a road bridge (build-time parameters, persistent
// and transient design situation of the ultimate limit state).
TEST_F(RoadBridge, TheFactorKernelReadsTheCategories) {
    fakt_test::Parameter_Index_Scope road(0);
    Assist_Road_Bridge_EC1_Answers.switches[ASSIST_WIND] = 1;
    Assist_Road_Bridge_EC1_Answers.seismic_cases = 1;
    Assist_Road_Bridge_EC1_Answers.accidental_cases = 1;
    Assist_Generate_Road_Bridge_EC1();
    Einw_Hand_Over_To_Checks(0);

    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) {
        const int code = Einw_Category_Code(f);
        EXPECT_GE(code, 101) << f->name;
        EXPECT_LE(code, 127) << f->name;
        const bool alternative =
            code == 110 || code == 111 || code == 115 || code == 118 || code == 119 || code == 120 || code == 121;
        EXPECT_EQ(Fakt_Is_Alternative_Category(code), alternative ? 1 : 0) << f->name;
    }
    EXPECT_EQ(Einw_Count_Folders_Of_Category(116), 2);     // main lanes
    EXPECT_EQ(Einw_Count_Loadcases_Of_Category(118), 40);  // tandem positions
    EXPECT_EQ(Fakt_Count_Category_Load_Cases(118), 40);
    EXPECT_EQ(Fakt_Get_Category_Situation(Einw_Category_Code(Einw_Folder_List.tail->prev)), 2);  // seismic
    EXPECT_EQ(Fakt_Get_Category_Situation(Einw_Category_Code(Einw_Folder_List.tail)), 1);        // accidental

    struct Want {
        int code;
        double psi_dom, psi_sub, gamma_sup, gamma_inf;
    } want[] = {
        {101, 1, 1, 1.35, 1.0},    // G1: self weight
        {102, 1, 1, 1.35, 1.0},    // G2: surfacing and caps
        {113, 1, 0.4, 1.5, 0.0},   // residual-area UDL
        {118, 1, 0.75, 1.5, 0.0},  // tandem system
    };
    for (const Want& w : want) {
        SCOPED_TRACE(w.code);
        EXPECT_GT(Einw_Count_Loadcases_Of_Category(w.code), 0);
        double f[4];
        Fakt_Get_Action_Factors(331, w.code, nullptr, &f[0], &f[1], &f[2], &f[3]);
        EXPECT_DOUBLE_EQ(f[0], w.psi_dom);
        EXPECT_DOUBLE_EQ(f[1], w.psi_sub);
        EXPECT_DOUBLE_EQ(f[2], w.gamma_sup);
        EXPECT_DOUBLE_EQ(f[3], w.gamma_inf);
    }
}

TEST_F(RoadBridge, AFailedConstructorStopsTheRun) {
    // A folder that cannot be made: nothing after it is created, although
    // memory would be there again.
    Assist_Begin_Run();
    Einw_Action* a = Assist_Add_Action("Probe", 2, 1);
    ASSERT_NE(a, nullptr);
    Nchw_Fail_Next_Allocations(1);
    testing::internal::CaptureStderr();
    Einw_Folder* f = Assist_Bridge_Folder("Ordner", a, 3, nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(f, nullptr);
    Nchw_Fail_Next_Allocations(0);
    Assist_Bridge_Loadcase(a, f, "Lastfall");
    Assist_Bridge_Left_Right(a, f, "%d links", "%d rechts", false, &Assist_Road_Bridge_EC1_Answers);
    EXPECT_EQ(Assist_Bridge_Folder("Ordner", a, 3, nullptr), nullptr);
    EXPECT_TRUE(Assist_Run_Stopped());
    EXPECT_EQ(Einw_Folder_List.count + Einw_Loadcase_List.count, 0);

    // The first action of a generator fails.
    Clear();
    Nchw_Fail_Next_Allocations(1);
    testing::internal::CaptureStderr();
    Assist_Generate_Road_Bridge_EC1();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Speicherallokierungsfehler"), std::string::npos);
    EXPECT_EQ(Einw_Action_List.count + Einw_Folder_List.count + Einw_Loadcase_List.count, 0);
    EXPECT_EQ(Einw_Settings.view_norm, 5);
}

TEST_F(RoadBridge, ANameIsNeverAFormat) {
    Assist_Begin_Run();
    Einw_Action* a = Assist_Add_Action("Probe", 2, 1);
    Einw_Folder* f = Assist_Bridge_Folder("Ordner", a, 3, nullptr);
    Assist_Bridge_Loadcase(a, f, "100% %s %n");
    ASSERT_EQ(Einw_Loadcase_List.count, 1);
    EXPECT_EQ(Trim(Einw_Loadcase_List.head->name), "100% %s %n");
}

// ---- Question pages ------------------------------------------------------------------

using RoadPage = BridgePage;

TEST_F(RoadPage, EC1LayoutWithTwoLanes) {
    Assist_Page_Road_Bridge_EC1(area, 1);
    EXPECT_EQ(Y("Basiskennwerte der Brücke"_cp), 25);
    const char* base[] = {"Anzahl Hauptträger"_cp, "Anzahl Lagerachsen", "Anzahl Felder", "Anzahl Spuren"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Y(base[i]), 46 + 18 * i) << base[i];
        ASSERT_NE(Field_At(46 + 18 * i), nullptr);
        EXPECT_EQ(Field_At(46 + 18 * i)->x, 140);
    }
    EXPECT_EQ(Y("Anzahl Tandem-Stellungen in Spur 1"), 122);
    EXPECT_EQ(Y("Anzahl Tandem-Stellungen in Spur 2"), 140);
    EXPECT_EQ(Field_At(140)->x, 235);
    EXPECT_EQ(Field_At(140)->number, &Assist_Road_Bridge_EC1_Answers.positions[0][1]);
    EXPECT_EQ(Y("Anzahl LM3-Stellungen in Spur 1"), 168);
    EXPECT_EQ(Y("Anzahl LM3-Stellungen in Spur 2"), 186);
    EXPECT_EQ(Y("Folgende Lastarten werden berücksichtigt"_cp), 214);
    EXPECT_EQ(Boxes(), bridge_test::Boxes_EC1());
    EXPECT_EQ(Y("Eigengewicht G1", AREA_CHECK_BOX), 235);
    EXPECT_EQ(Item("Eigengewicht G1", AREA_CHECK_BOX)->x, 30);
    EXPECT_EQ(Item("Eigengewicht G1", AREA_CHECK_BOX)->state, &Assist_Road_Bridge_EC1_Answers.switches[ASSIST_G1]);
    const int last = 235 + 13 * 18;
    EXPECT_EQ(Y("Gehwegflächenlasten"_cp, AREA_CHECK_BOX), last);
    EXPECT_EQ(Y("Anzahl Vorspannungslastfälle"_cp), last + 28);
    EXPECT_EQ(Y("Anzahl Erdbebenlastfälle"_cp), last + 46);
    EXPECT_EQ(Y("Anzahl Sonderlastfälle"_cp), last + 64);
    EXPECT_EQ(Field_At(last + 64)->x, 199);
    // Every label ends before its field and the content's right edge.
    for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
        if (i->kind == AREA_TEXT && i->x == 10 && i->y > 25) {
            const Area_Item* field = Field_At(i->y);
            if (field) {
                EXPECT_LT(10 + Area_Text_Width_In_Font(i->text, i->font), field->x - 7) << i->text;
            }
        }
}

TEST_F(RoadPage, TwelveLanesShowNine) {
    Assist_Page_Road_Bridge_EC1(area, 1);
    Mark();
    Assist_Road_Bridge_EC1_Answers.lanes = 12;
    Assist_Page_Road_Bridge_EC1(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Assist_Road_Bridge_EC1_Answers.lanes, 9.0);
    EXPECT_EQ(Assist_Road_Bridge_EC1_Answers.lanes_shown, 9);
    EXPECT_EQ(Y("Anzahl Tandem-Stellungen in Spur 9"), 122 + 8 * 18);
    EXPECT_EQ(Y("Anzahl Tandem-Stellungen in Spur 10"), -1);
    EXPECT_EQ(Y("Anzahl LM3-Stellungen in Spur 1"), 122 + 8 * 18 + 28);
    EXPECT_EQ(Y("Anzahl LM3-Stellungen in Spur 9"), 122 + 16 * 18 + 28);
    EXPECT_EQ(Count(AREA_NUMBER_FIELD), 4 + 18 + 3);
    // The count field shows nine.
    ASSERT_NE(Field_At(100), nullptr);
    EXPECT_EQ(*Field_At(100)->number, 9.0);

    // Nine again: nothing to rebuild.
    Mark();
    Assist_Page_Road_Bridge_EC1(area, 0);
    EXPECT_TRUE(Marked());
}

TEST_F(RoadPage, RebuildsOnlyForLanesAndBondedPrestress) {
    Assist_Bridge_Answers_Record& a = Assist_Road_Bridge_EC1_Answers;
    Assist_Page_Road_Bridge_EC1(area, 1);
    const int last_box = 235 + 13 * 18;
    Mark();
    // Counts and other switches leave the page as it is.
    a.fields = 5;
    a.switches[ASSIST_WIND] = 1;
    a.switches[ASSIST_PRESTRESS_UNBONDED] = 1;
    Assist_Page_Road_Bridge_EC1(area, 0);
    EXPECT_TRUE(Marked());
    // Immediate bond beside subsequent bond: still bonded.
    a.switches[ASSIST_PRESTRESS_IMMEDIATE] = 1;
    Assist_Page_Road_Bridge_EC1(area, 0);
    EXPECT_TRUE(Marked());

    // Both bonded boxes cleared: the count row goes, the next rows move up.
    a.switches[ASSIST_PRESTRESS_IMMEDIATE] = 0;
    a.switches[ASSIST_PRESTRESS_SUBSEQUENT] = 0;
    Assist_Page_Road_Bridge_EC1(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Y("Anzahl Vorspannungslastfälle"_cp), -1);
    EXPECT_EQ(Y("Anzahl Erdbebenlastfälle"_cp), last_box + 28);
    EXPECT_EQ(Y("Anzahl Sonderlastfälle"_cp), last_box + 46);

    // Prestress without bond alone still creates its folder with the count.
    Clear();
    Assist_Generate_Road_Bridge_EC1();
    EXPECT_EQ(Folders()[2], (Folder_Row{"ohne Verbund", 25, 0, 2}));
    EXPECT_EQ(Loadcases_In(3), std::vector<std::string>{"Vorsp. ohne Verbund 1"});

    Mark();
    a.switches[ASSIST_PRESTRESS_IMMEDIATE] = 1;
    Assist_Page_Road_Bridge_EC1(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Y("Anzahl Vorspannungslastfälle"_cp), last_box + 28);
    ASSERT_NE(Field_At(last_box + 28), nullptr);
    EXPECT_EQ(*Field_At(last_box + 28)->enabled, 1);

    // No lanes: the heading stands at its own place.
    Mark();
    a.lanes = 0;
    Assist_Page_Road_Bridge_EC1(area, 0);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Y("Folgende Lastarten werden berücksichtigt"_cp), 142);
}

// Main girders times fields is bounded: every count the templates build
// with, and the page that shows the bound beside the fields and the
// bounded counts in the fields.
TEST(BridgeCounts, GirdersTimesFieldsIsBounded) {
    struct Case {
        double girders, fields;
        int want_girders, want_fields;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {1, 2, 1, 2},         {10, 50, 10, 50},    {10, 51, 10, 50},   {25, 20, 25, 20},
        {99, 99, 99, 5},      {1e9, 1e9, 99, 5},   {0, 1e9, 0, 99},    {nan, 7, 0, 7},
        {-3, -1, 0, 0},       {2.2, 3.5, 3, 4},    {7, nan, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.girders) + " x " + std::to_string(c.fields));
        Assist_Bridge_Answers_Record a{};
        a.main_girders = c.girders;
        a.fields = c.fields;
        int girders = -1, fields = -1;
        Assist_Bridge_Girders_Fields(&a, &girders, &fields);
        EXPECT_EQ(girders, c.want_girders);
        EXPECT_EQ(fields, c.want_fields);
        EXPECT_LE(girders * (fields > 0 ? fields : 1), ASSIST_GIRDER_FIELD_BOUND);
    }
}

TEST_F(RoadPage, TheBoundOfGirdersTimesFieldsStandsBesideTheFields) {
    Assist_Bridge_Answers_Record& a = Assist_Road_Bridge_EC1_Answers;
    Assist_Page_Road_Bridge_EC1(area, 1);
    const Area_Item* note = Item("(HT∙Felder ≤ 500)"_cp);
    ASSERT_NE(note, nullptr);
    // The dot is byte 0xF9, the multiplication dot the help file writes
    // ("k_mod ∙ fk"); 0xFA, the middle dot of the plain code page, is
    // drawn as "³" by the program's fonts. "≤" is 0xF3.
    ASSERT_EQ(std::strlen(note->text), 17u);
    EXPECT_EQ(static_cast<unsigned char>(note->text[3]), 0xF9);
    EXPECT_EQ(static_cast<unsigned char>(note->text[11]), 0xF3);
    EXPECT_EQ(std::strchr(note->text, static_cast<char>(0xFA)), nullptr);
    EXPECT_EQ(cp437::To_Utf8(note->text), "(HT\u2219Felder \u2264 500)");
    EXPECT_EQ(note->y, Y("Anzahl Felder"));
    const Area_Item* field = Field_At(82);
    ASSERT_NE(field, nullptr);
    // Right of the field's box (two digits and its margin), inside the page.
    const int field_right = field->x + Area_Text_Width_In_Font("99", field->font) + 6;
    EXPECT_GT(note->x, field_right);
    EXPECT_LE(note->x + Area_Text_Width_In_Font(note->text, note->font), ASSIST_PAGE_RIGHT);

    // Counts typed beyond the bound show bounded at the next event.
    a.main_girders = 40;
    a.fields = 30;
    Assist_Page_Road_Bridge_EC1(area, 0);
    EXPECT_EQ(a.main_girders, 40.0);
    EXPECT_EQ(a.fields, 12.0);
    EXPECT_EQ(*Field_At(82)->number, 12.0);
}

TEST_F(RoadPage, DIN1072Layout) {
    Assist_Page_Road_Bridge_DIN1072(area, 1);
    EXPECT_EQ(Y("Anzahl SLW-Stellungen in Spur 1"), 122);
    EXPECT_EQ(Y("Anzahl SLW-Stellungen in Spur 2"), 140);
    EXPECT_EQ(Y("Folgende Lastarten werden berücksichtigt"_cp), 168);
    EXPECT_EQ(Boxes(), bridge_test::Boxes_DIN1072(false));
    const int last = 189 + 9 * 18;
    EXPECT_EQ(Y("Windlasten", AREA_CHECK_BOX), last);
    EXPECT_EQ(Y("Anzahl Vorspannungslastfälle"_cp), last + 18);
    EXPECT_EQ(Y("Anzahl Erdbebenlastfälle"_cp), -1);
    EXPECT_EQ(Y("Anzahl Sonderlastfälle"_cp), last + 36);

    Area_Clear(area);
    Assist_Road_Bridge_DIN1072_Answers.lanes = -3;
    Assist_Page_Road_Bridge_DIN1072(area, 1);
    EXPECT_EQ(Y("Folgende Lastarten werden berücksichtigt"_cp), 132);
    EXPECT_EQ(Count(AREA_NUMBER_FIELD), 4 + 2);
}

}  // namespace

// ---- The road-bridge template in the assistant's sheet, run headless ------------------

class RoadSheet : public EinwPages {
protected:
    void SetUp() override {
        EinwPages::SetUp();
        assist_test::Reset();
        bridge_test::Reset_Answers();
        Assist_Reset_Sheet_Centre();
        x0 = NPIXEL_X / 2 - ASSIST_HALF_WIDTH;
        y0 = NPIXEL_Y / 2 - ASSIST_HALF_HEIGHT;
    }
    void TearDown() override {
        Assist_Reset_Sheet_Centre();
        bridge_test::Reset_Answers();
        assist_test::Reset();
        EinwPages::TearDown();
    }
    std::string Click(int dx, int dy) const {
        return "click " + std::to_string(x0 + dx) + " " + std::to_string(y0 + dy) + "\n";
    }
    std::string Next() const { return Click(196 + 18, 371 + 12); }
    std::string Done() const { return Click(217 + 18, 378 + 12); }
    // The number field of the page at content (x, y).
    std::string Field(int x, int y) const { return Click(24 + x + 6, 53 + y - 4) + "wait 50\n"; }
    void Run(const std::string& script) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        ASSERT_EQ(Wt_Load_Event_Script_Text(script, "bruecke"), 0);
        Assist_Load_Structuring_Sheet();
    }
    int x0 = 0, y0 = 0;
};

TEST_F(RoadSheet, TwelveLanesTypedOnThePageGiveNineMainLanes) {
    Assist_Templates[1].enabled = 1;
    Assist_Road_Bridge_EC1_Answers.lanes = 0;
    Run(Next() + Field(140, 100) + "type 12\nkey Enter\nwait 50\n" + Done());
    EXPECT_EQ(Assist_Chosen_Template, &Assist_Templates[1]);
    EXPECT_EQ(Assist_Road_Bridge_EC1_Answers.lanes, 9.0);
    EXPECT_EQ(Assist_Road_Bridge_EC1_Answers.lanes_shown, 9);
    EXPECT_EQ(Einw_Count_Folders_Of_Category(116), 9);
    EXPECT_EQ(Einw_Loadcase_List.count, 3 + 1 + 3 + 4 + 4 + 4 + 9 * (2 + 20 + 20));
    EXPECT_EQ(Einw_Settings.view_norm, 5);
    ASSERT_NE(Einw_Settings.tree, nullptr);
    EXPECT_NE(Einw_Loadcase_List.tail->tree_item, nullptr);
}
