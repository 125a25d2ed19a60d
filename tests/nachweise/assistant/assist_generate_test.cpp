// Generators of the load-structuring assistant: the building and steel
// examples object by object, a two-storey house against the combination
// factors and load-duration classes of EN 1990 and the German annexes,
// rounding of counts, lane and runway bounds, the alternative groups and the
// shared rules of every run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/nachweise/checks/fakt_fixture.h"
#include "tests/nachweise/assistant/assist_fixture.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/assistant/assist_scheme.h"
#include "nachweise/factors/nad_transfer.h"
#include "platform/cp437.h"

namespace {

using namespace assist_test;
using Generate = AssistLibrary;

std::string Group_Text(unsigned g) { return Txt_Trim_Static(Einw_Get_Group_Name(g) + 3); }

void Building_Example() {
    Assist_Building_Answers_Record& a = Assist_Building_Answers;
    a.permanent = 2;
    a.imposed[0] = 1;
    a.lanes_30 = 2;
    a.cases_30[0] = 1;
    a.alternative_30[0] = 1;
    a.cases_30[1] = 2;
    a.alternative_30[1] = 0;
    a.weather.roof = 2;
    a.weather.snow = 3;
    a.weather.wind = 1;
    a.accidental = 2;
    a.seismic = 1;
    a.imperfections = 2;
}

TEST_F(Generate, BuildingExampleObjectByObject) {
    Building_Example();
    Einw_Set_Group_Name(5, "vom Benutzer");  // F: not used by the run
    Einw_Set_View_Norm(3, 3);
    Einw_Last_Imperfection_Id = 4;           // not reset by a run
    Assist_Generate_Building();

    const std::vector<Action_Row> actions = {
        {"ständige Lasten"_cp, 1, 1}, {"Nutzlasten (1)", 2, 1},   {"Verkehr 30 kN Fahrzeuge", 2, 4},
        {"Dachlasten", 2, 6},         {"Schneelasten", 2, 7},     {"Windlasten", 2, 8},
        {"Sonderlasten", 6, 1},       {"Erdbeben", 7, 1}};
    EXPECT_EQ(Actions(), actions);
    int n = 1;
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next, ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(a->id, n);
        EXPECT_EQ(a->number, n);
        EXPECT_EQ(std::strlen(a->name), 24u);
        EXPECT_EQ(a->open_state, EINW_OPEN);
        EXPECT_EQ(a->fatigue, 1);
        EXPECT_EQ(a->kled_auto, 1);
    }
    EXPECT_STREQ(Einw_Action_List.head->next->name, "Nutzlasten (1)          ");

    const std::vector<Loadcase_Row> loadcases = {
        {"Eigengewicht (1)", 1, 0, 1, 1},       {"Eigengewicht (2)", 1, 0, 1, 1},
        {"Nutzlasten (1/1)", 2, 0, 1, 1},       {"30 kN Fahrzeug (1/1)", 3, 1, 1, 1},
        {"30 kN Fahrzeug (2/1)", 3, 2, 1, 1},   {"30 kN Fahrzeug (2/2)", 3, 2, 1, 1},
        {"Dachlast (1)", 4, 0, 2, 1},           {"Dachlast (2)", 4, 0, 2, 1},
        {"Schneelast (1)", 5, 0, 2, 2},         {"Schneelast (2)", 5, 0, 2, 2},
        {"Schneelast (3)", 5, 0, 2, 2},         {"Windlast (1)", 6, 0, 2, 3},
        {"Sonderlast (1)", 7, 0, 2, 4},         {"Sonderlast (2)", 7, 0, 2, 4},
        {"Erdbebenlast (1)", 8, 0, 2, 5}};
    EXPECT_EQ(Loadcases(), loadcases);
    n = 1;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next, ++n) {
        EXPECT_EQ(l->id, n);
        EXPECT_EQ(l->number, n);
        EXPECT_EQ(std::strlen(l->name), 24u);
    }

    ASSERT_EQ(Einw_Folder_List.count, 2);
    const Einw_Folder* f1 = Einw_Folder_List.head;
    const Einw_Folder* f2 = f1->next;
    EXPECT_STREQ(f1->name, "Spur 1                         ");
    EXPECT_EQ(f1->type, EINW_FOLDER_ALTERNATIVE);
    EXPECT_EQ(f2->type, EINW_FOLDER_ADDITIVE);
    for (const Einw_Folder* f : {f1, f2}) {
        EXPECT_EQ(f->parent, nullptr);
        EXPECT_EQ(f->action, Einw_Action_List.head->next->next);
        EXPECT_EQ(f->open_state, EINW_OPEN);
    }

    const std::vector<std::string> groups = {"Dachlast-Stellungen", "unterschiedliche Schneefelder",
                                             "unterschiedliche Windrichtungen", "unterschiedliche Sonderlasten",
                                             "unterschiedliche Erdbebenlasten", "vom Benutzer"};
    for (unsigned g = 0; g < groups.size(); ++g) EXPECT_EQ(Group_Text(g), groups[g]) << g;
    EXPECT_EQ(std::strlen(Einw_Get_Group_Name(0)), 44u);  // prefix and 41 characters

    ASSERT_EQ(Einw_Imperfection_List.count, 2);
    n = 1;
    for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next, ++n) {
        EXPECT_EQ(Trim(m->name), "Imperfektion (" + std::to_string(n) + ")");
        EXPECT_EQ(m->number, n);
        EXPECT_EQ(m->id, 4 + n);
        EXPECT_EQ(m->type, 1);
        EXPECT_EQ(m->reserved, 1);
        EXPECT_EQ(m->eigenmode, 1);
        EXPECT_EQ(m->eccentricity, 0.0);
        EXPECT_EQ(m->creep, 2.5);
        EXPECT_EQ(m->entry_count, 0);
    }
    EXPECT_EQ(Einw_Settings.view_norm, 0);
    EXPECT_EQ(Einw_Imperfection_Types, 3);
}

TEST_F(Generate, GroupsFollowTheAlternativeSwitches) {
    Building_Example();
    Assist_Building_Answers.weather.roof_alternative = 0;
    Assist_Generate_Building();
    const std::vector<Loadcase_Row> got = Loadcases();
    ASSERT_EQ(got.size(), 15u);
    EXPECT_EQ(got[6], (Loadcase_Row{"Dachlast (1)", 4, 0, 1, 1}));
    EXPECT_EQ(got[8], (Loadcase_Row{"Schneelast (1)", 5, 0, 2, 1}));
    EXPECT_EQ(got[14], (Loadcase_Row{"Erdbebenlast (1)", 8, 0, 2, 4}));
    EXPECT_EQ(Group_Text(0), "unterschiedliche Schneefelder");
}

// A timber house of two storeys: self weight, residential floors, snow below
// NN + 1000 m and two wind directions. The action categories select the
// rows of EN 1990 Table A.1.1 with the German annex (DIN EN 1990/NA), and the
// derived load-duration classes are those of the German annex to EN 1995-1-1.
class House : public Generate {
protected:
    void SetUp() override {
        Generate::SetUp();
        fakt_test::Annex_Environment::Get();
        Nchw_Snow_Switch = 0;
        NAD_Set_Snow_Above_1000m(0);
        NAD_Transfer_EC0_Factors();
    }
    void TearDown() override {
        Nchw_Factor_Tables = fakt_test::Build_Time_Tables;
        Nchw_Snow_Switch = 0;
        Generate::TearDown();
    }
};

TEST_F(House, CategoriesFactorsAndLoadDurations) {
    Assist_Building_Answers_Record& a = Assist_Building_Answers;
    a.permanent = 1;
    a.imposed[0] = 2;  // ground and upper floor
    a.weather.snow = 1;
    a.weather.wind = 2;
    a.weather.wind_alternative = 1;
    Assist_Generate_Building();

    struct Want {
        const char* name;
        int kind, category;
        double psi0, psi1, psi2;
        int kled;  // 0 permanent, 2 medium, 3 short
    };
    const Want want[] = {{"ständige Lasten"_cp, 1, 1, -1, -1, -1, 0},
                         {"Nutzlasten (1)", 2, 1, 0.7, 0.5, 0.3, 2},
                         {"Schneelasten", 2, 7, 0.5, 0.2, 0.0, 3},
                         {"Windlasten", 2, 8, 0.6, 0.2, 0.0, 3}};
    const Einw_Action* action = Einw_Action_List.head;
    for (const Want& w : want) {
        SCOPED_TRACE(w.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(Trim(action->name), w.name);
        EXPECT_EQ(action->kind, w.kind);
        EXPECT_EQ(action->category, w.category);
        EXPECT_EQ(action->kled_class, w.kled);
        if (w.psi0 >= 0) {
            const int psi = action->category - 1;
            EXPECT_DOUBLE_EQ(Nchw_Factor_Tables.Eurocode_psi_0[psi], w.psi0);
            EXPECT_DOUBLE_EQ(Nchw_Factor_Tables.Eurocode_psi_1[psi], w.psi1);
            EXPECT_DOUBLE_EQ(Nchw_Factor_Tables.Eurocode_psi_2[psi], w.psi2);
        }
        action = action->next;
    }
    EXPECT_EQ(action, nullptr);
    const std::vector<Loadcase_Row> loadcases = {{"Eigengewicht (1)", 1, 0, 1, 1}, {"Nutzlasten (1/1)", 2, 0, 1, 1},
                                                 {"Nutzlasten (1/2)", 2, 0, 1, 1}, {"Schneelast (1)", 3, 0, 2, 1},
                                                 {"Windlast (1)", 4, 0, 2, 2},     {"Windlast (2)", 4, 0, 2, 2}};
    EXPECT_EQ(Loadcases(), loadcases);
}

TEST_F(Generate, EveryNewActionCarriesItsDerivedLoadDuration) {
    // Storage, settlement, liquid and prestress would otherwise keep the
    // medium class the constructor gives every later action.
    Assist_Building_Answers_Record& a = Assist_Building_Answers;
    a.imposed[2] = 1;
    a.settlement = 1;
    a.liquid_machine = 1;
    a.restraint_temperature = 1;
    a.restraint_settlement = 1;
    a.prestress = 1;
    a.seismic = 1;
    Assist_Generate_Building();
    const int want[] = {1, 0, 0, 2, 0, 0, 4};  // long, permanent, permanent, medium, permanent, permanent, very short
    int i = 0;
    for (const Einw_Action* x = Einw_Action_List.head; x; x = x->next, ++i) {
        ASSERT_LT(i, 7);
        EXPECT_EQ(x->kled_class, want[i]) << Trim(x->name);
    }
    EXPECT_EQ(i, 7);
}

TEST_F(Generate, CountsAreRoundedUpAndBounded) {
    struct Case {
        double answer;
        int loadcases;
    } cases[] = {{0.5, 1}, {0.3, 1}, {1.2, 2}, {1.0, 1}, {0.0, 0}, {-2.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Clear();
        Assist_Reset_Building_Answers();
        Assist_Building_Answers.temperature = c.answer;
        Assist_Generate_Building();
        EXPECT_EQ(Einw_Action_List.count, c.loadcases > 0 ? 1 : 0);
        EXPECT_EQ(Einw_Loadcase_List.count, c.loadcases);
    }
    EXPECT_EQ(Assist_Count(1e300), 100000);
    EXPECT_EQ(Assist_Count(-0.0), 0);
    EXPECT_EQ(Assist_Lane_Count(12), 9);
}

TEST_F(Generate, AllAnswersZeroCreateNothing) {
    Einw_Set_Group_Name(0, "bleibt");
    Einw_Set_View_Norm(4, 3);
    Assist_Generate_Building();
    EXPECT_EQ(Einw_Action_List.count + Einw_Folder_List.count + Einw_Loadcase_List.count +
                  Einw_Imperfection_List.count,
              0);
    EXPECT_EQ(Group_Text(0), "bleibt");
    EXPECT_EQ(Einw_Settings.view_norm, 0);
}

TEST_F(Generate, HeavyVehiclesAndManyLanes) {
    Assist_Building_Answers_Record& a = Assist_Building_Answers;
    a.lanes_160 = 12;  // room for nine lanes
    for (double& c : a.cases_160) c = 1;
    a.alternative_160[8] = 0;
    Assist_Generate_Building();
    ASSERT_EQ(Einw_Action_List.count, 1);
    // The name of 25 characters keeps the 24 of its field.
    EXPECT_STREQ(Einw_Action_List.head->name, "Verkehr 160 kN Fahrzeuge");
    EXPECT_EQ(Einw_Action_List.head->category, 5);
    EXPECT_EQ(Einw_Folder_List.count, 9);
    EXPECT_EQ(Einw_Folder_List.tail->type, EINW_FOLDER_ADDITIVE);
    EXPECT_EQ(Einw_Loadcase_List.count, 9);
    EXPECT_EQ(Trim(Einw_Loadcase_List.tail->name), "160 kN Fahrzeug (9/1)");
}

TEST_F(Generate, AnEleventhGroupReusesTheLastSlot) {
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Assist_Form_Group(("G" + std::to_string(i)).c_str()), i < 10 ? i + 1 : 10);
    Assist_Begin_Run();
    EXPECT_EQ(Group_Text(9), "G10");
    EXPECT_EQ(Assist_Form_Group("neu"), 1);
}

TEST_F(Generate, AFailedConstructorStopsTheRun) {
    Building_Example();
    Nchw_Fail_Next_Allocations(1);
    testing::internal::CaptureStderr();
    Assist_Generate_Building();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Speicherallokierungsfehler"), std::string::npos) << said;
    EXPECT_EQ(Einw_Action_List.count + Einw_Loadcase_List.count + Einw_Imperfection_List.count, 0);
    EXPECT_TRUE(Assist_Run_Stopped());
    EXPECT_EQ(Einw_Settings.view_norm, 0);
}

TEST_F(Generate, LoadCasesAndImperfectionsThatAreThereKeepTheirIdsAndNumbers) {
    Einw_Loadcase* lonely = Loadcase(3, "ohne Einwirkung");
    Imperfection(2, "Schiefstellung");
    Assist_Building_Answers.permanent = 1;
    Assist_Building_Answers.imperfections = 1;
    Assist_Generate_Building();
    ASSERT_EQ(Einw_Loadcase_List.count, 2);
    const Einw_Loadcase* made = Einw_Loadcase_List.tail;
    EXPECT_EQ(lonely->id, 1);
    EXPECT_EQ(made->id, 2);
    EXPECT_EQ(made->number, 4);
    EXPECT_EQ(Einw_Action_List.head->id, 1);
    const Einw_Imperfection* m = Einw_Imperfection_List.tail;
    EXPECT_EQ(Trim(m->name), "Imperfektion (1)");
    EXPECT_EQ(m->number, 3);
    EXPECT_EQ(m->id, 2);
}

void Steel_Example() {
    Assist_Steel_Answers_Record& a = Assist_Steel_Answers;
    a.permanent = 1;
    a.general_traffic = 2;
    a.runways = 3;
    a.positions[0] = 2;
    a.positions[1] = 0;
    a.positions[2] = 1;
    a.weather.roof = 1;
    a.weather.snow = 1;
    a.weather.snow_alternative = 0;
    a.weather.wind = 1;
    a.temperature = 1;
    a.settlement = 1;
    a.accidental = 1;
    a.imperfections = 1;
}

TEST_F(Generate, SteelExampleWithASkippedRunway) {
    Steel_Example();
    Einw_Set_View_Norm(0, 3);
    Assist_Generate_Steel_DIN18800();
    const std::vector<Action_Row> actions = {
        {"ständige Lasten"_cp, 1, 1}, {"allg. Verkehrslasten", 2, 3}, {"Kranbahn 1", 2, 11},
        {"Kranbahn 3", 2, 11},        {"Dachlasten", 2, 6},           {"Schneelasten", 2, 7},
        {"Windlasten", 2, 8},         {"Temperatur", 2, 9},           {"Baugrundsetzungen", 2, 10},
        {"Sonderlasten", 6, 11}};
    EXPECT_EQ(Actions(), actions);
    EXPECT_STREQ(Einw_Action_List.head->next->name, "allg. Verkehrslasten    ");
    const std::vector<Loadcase_Row> loadcases = {
        {"Eigengewicht (1)", 1, 0, 1, 1}, {"Verkehr (1)", 2, 0, 1, 1},      {"Verkehr (2)", 2, 0, 1, 1},
        {"Kranbahn (1/1)", 3, 1, 1, 1},   {"Kranbahn (1/2)", 3, 1, 1, 1},   {"Kranbahn (3/1)", 4, 2, 1, 1},
        {"Dachlast (1)", 5, 0, 2, 1},     {"Schneelast (1)", 6, 0, 1, 1},   {"Windlast (1)", 7, 0, 2, 2},
        {"Temperatur (1)", 8, 0, 1, 1},   {"Baugrundsetzung (1)", 9, 0, 1, 1}, {"Sonderlast (1)", 10, 0, 2, 3}};
    EXPECT_EQ(Loadcases(), loadcases);
    ASSERT_EQ(Einw_Folder_List.count, 2);
    EXPECT_EQ(Trim(Einw_Folder_List.head->name), "alt. Stellungen Kranbahn 1");
    EXPECT_EQ(Trim(Einw_Folder_List.tail->name), "alt. Stellungen Kranbahn 3");
    EXPECT_EQ(Einw_Folder_List.head->type, EINW_FOLDER_ALTERNATIVE);
    EXPECT_EQ(Group_Text(0), "unterschiedliche Dachlast-Stellungen");
    EXPECT_EQ(Group_Text(1), "unterschiedliche Windrichtungen");
    EXPECT_EQ(Group_Text(2), "unterschiedliche Sonderlasten");
    EXPECT_EQ(Einw_Imperfection_List.count, 1);
    EXPECT_EQ(Einw_Settings.view_norm, 2);
    EXPECT_EQ(Einw_Action_List.tail->kled_class, 4);  // accidental: very short
}

TEST_F(Generate, SteelRunwayCounts) {
    // The initial answers: positions 10 each but no runway.
    Assist_Generate_Steel_DIN18800();
    EXPECT_EQ(Einw_Action_List.count + Einw_Loadcase_List.count + Einw_Folder_List.count, 0);
    EXPECT_EQ(Einw_Settings.view_norm, 2);

    struct Case {
        double runways;
        int actions;
    } cases[] = {{2.5, 3}, {12, 9}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runways);
        Clear();
        Assist_Reset_Steel_Answers();
        Assist_Steel_Answers.runways = c.runways;
        Assist_Generate_Steel_DIN18800();
        EXPECT_EQ(Einw_Action_List.count, c.actions);
        EXPECT_EQ(Einw_Loadcase_List.count, 10 * c.actions);
    }
}

}  // namespace
