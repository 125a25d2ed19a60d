// Hand-over of the load structure into the checks library's item tables,
// counts by category, the host's load cases and the load-case limit warning.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/actions/einw_handover.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "tests/nachweise/factors/headless_screen.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/host.h"
#include "platform/rfont.h"
#include "support/gui.h"
#include "kit/state.h"

namespace {

class EinwHandOver : public EinwLibrary {
protected:
    void SetUp() override {
        EinwLibrary::SetUp();
        NchwLibrary_Clear();
        Einw_Set_Loadcase_Limit(-1, "");
        Asked.clear();
    }
    void TearDown() override {
        NchwLibrary_Clear();
        Einw_Set_Loadcase_Limit(-1, "");
        EinwLibrary::TearDown();
    }
    static void NchwLibrary_Clear() {
        Nchw_Reset_Action_Table(0);
        Nchw_Reset_Folder_Table(0);
        Nchw_Reset_Loadcase_Table(0);
        Nchw_Reset_Imperfection_Table(0);
    }
    static std::string Trimmed(const char* name) {
        std::string s(name);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }

    // Ids the has-loads callback was asked for, in order; even ids carry loads.
    static std::vector<int> Asked;
    static int Loads_Of_Even_Ids(int id) {
        Asked.push_back(id);
        return id % 2 == 0 ? 2 : 0;
    }
};
std::vector<int> EinwHandOver::Asked;

// Three actions of the kinds that change code on the way, folders with a
// stale running index, load cases of every group road and one without
// action, and an imperfection.
TEST_F(EinwHandOver, FillsTheItemTablesInTheLibrarysOrder) {
    Einw_Action* g = Action(10, "Eigengewicht", 1, 1);
    Einw_Action* acc = Action(20, "Anprall", 6, 2);
    Einw_Action* quake = Action(30, "Erdbeben", 7, 8);
    Action(40, "Vorspannung", 5, 11);
    g->kled_class = 0;
    acc->fatigue = 0;
    acc->kled_auto = 0;
    acc->kled_class = 4;

    Einw_Folder* alt = Folder("Varianten", g, nullptr, EINW_FOLDER_ALTERNATIVE);
    Einw_Folder* bridge = Folder("Verkehr", acc, nullptr, EINW_FOLDER_BRIDGE);
    bridge->bridge_category = 15;
    Einw_Folder* inner = Folder("Spur 1", acc, bridge, EINW_FOLDER_BRIDGE);
    inner->bridge_category = 15;
    for (Einw_Folder* f : {alt, bridge, inner}) f->running_index = 77;  // left by a reader

    Loadcase(1, "G1", g, alt);
    Loadcase(2, "ohne", nullptr);
    Einw_Loadcase* letter = Loadcase(3, "Gruppe C", acc);
    letter->group_mode = EINW_GROUP_ALTERNATIVE;
    letter->group_letter = 3;
    Loadcase(4, "Spur", acc, bridge);
    Einw_Loadcase* split = Loadcase(5, "aufteilen", quake);
    split->group_mode = EINW_GROUP_SPLIT;
    Loadcase(6, "innen", acc, inner);
    Imperfection(4, "Vorkruemmung");

    Einw_Hand_Over_To_Checks(0);

    // Actions in list order with their codes: kind 6 -> 99, 7 -> 100, 5 stays.
    ASSERT_EQ(Nchw_Action_Table.count, 4);
    struct ActionRow {
        int number, kind, psi, fatigue, duration, automatic;
        const char* label;
    } actions[] = {{10, 1, 0, 1, 0, 1, "10: Eigengewicht"},
                   {20, 99, 1, 0, 4, 0, "20: Anprall"},
                   {30, 100, 7, 1, 2, 1, "30: Erdbeben"},
                   {40, 5, 10, 1, 2, 1, "40: Vorspannung"}};
    for (int i = 0; i < 4; ++i) {
        const Nchw_Action_Item& r = Nchw_Action_Table.rows[i];
        EXPECT_EQ(r.number, actions[i].number) << i;
        EXPECT_EQ(r.kind, actions[i].kind) << i;
        EXPECT_EQ(r.psi_index, actions[i].psi) << i;
        EXPECT_EQ(r.fatigue, actions[i].fatigue) << i;
        EXPECT_EQ(r.duration_class, actions[i].duration) << i;
        EXPECT_EQ(r.duration_auto, actions[i].automatic) << i;
        EXPECT_STREQ(r.label, actions[i].label) << i;
    }

    // Folders renumbered 1, 2, 3 and handed over by position.
    EXPECT_EQ(alt->running_index, 1);
    EXPECT_EQ(inner->running_index, 3);
    ASSERT_EQ(Nchw_Folder_Table.count, 3);
    Nchw_Folder_Item* rows = Nchw_Folder_Table.rows;
    EXPECT_STREQ(rows[0].name, "Varianten");
    EXPECT_EQ(rows[0].category, 1);
    EXPECT_EQ(rows[1].category, 116);
    EXPECT_EQ(rows[2].category, 116);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i].own_index, i);
    EXPECT_EQ(rows[0].action_row, &Nchw_Action_Table.rows[0]);
    EXPECT_EQ(rows[1].action_row, &Nchw_Action_Table.rows[1]);
    EXPECT_EQ(rows[2].action_row, &Nchw_Action_Table.rows[1]);
    EXPECT_EQ(rows[0].parent_row, nullptr);
    EXPECT_EQ(rows[1].parent_row, nullptr);
    EXPECT_EQ(rows[2].parent_row, &rows[1]);

    // Load cases: the one without action is left out, the table is made for all six.
    EXPECT_EQ(Nchw_Loadcase_Table.capacity, 6);
    ASSERT_EQ(Nchw_Loadcase_Table.count, 5);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(2), nullptr);
    Nchw_Loadcase_Item* l1 = Nchw_Find_Loadcase_Item(1);
    Nchw_Loadcase_Item* l3 = Nchw_Find_Loadcase_Item(3);
    Nchw_Loadcase_Item* l4 = Nchw_Find_Loadcase_Item(4);
    Nchw_Loadcase_Item* l5 = Nchw_Find_Loadcase_Item(5);
    Nchw_Loadcase_Item* l6 = Nchw_Find_Loadcase_Item(6);
    ASSERT_TRUE(l1 && l3 && l4 && l5 && l6);
    EXPECT_EQ(l1->folder_row, &rows[0]);
    EXPECT_EQ(l1->group, 11);  // the alternative folder's group number
    EXPECT_EQ(l3->folder_row, nullptr);
    EXPECT_EQ(l3->group, 3);   // letter C outside any folder
    EXPECT_EQ(l4->folder_row, &rows[1]);
    EXPECT_EQ(l6->folder_row, &rows[2]);
    EXPECT_EQ(l5->group, 0);   // split mode counts as additive
    EXPECT_EQ(l5->action_row, &Nchw_Action_Table.rows[2]);
    EXPECT_STREQ(l3->label, "3: Gruppe C");

    ASSERT_EQ(Nchw_Imperfection_Table.count, 1);
    EXPECT_EQ(Nchw_Imperfection_Table.rows[0].number, 4);
    EXPECT_STREQ(Nchw_Imperfection_Table.rows[0].label, "-4: Vorkruemmung");
    EXPECT_EQ(Nchw_Highest_Group, 11);

    // Bridge category 15 counts as 116 for folders and the load cases in them.
    EXPECT_EQ(Einw_Count_Folders_Of_Category(116), 2);
    EXPECT_EQ(Einw_Count_Loadcases_Of_Category(116), 2);
    EXPECT_EQ(Einw_Count_Folders_Of_Category(1), 1);
    EXPECT_EQ(Einw_Count_Loadcases_Of_Category(1), 1);
    // Load cases without folder never count, not even for the additive code.
    EXPECT_EQ(Einw_Count_Folders_Of_Category(0), 0);
    EXPECT_EQ(Einw_Count_Loadcases_Of_Category(0), 0);
}

// With the screen's measure in the host's record (as the program's start-up
// puts it there), the hand-over measures the labels in the screen's standard
// font, whatever font the caller has selected; the measure of the current
// font is the selected one's.
TEST_F(EinwHandOver, LabelsAreMeasuredInTheStandardFont) {
    Start_Headless_Screen();
    auto standard_width = [](const char* text) {
        Pop_RFont(FONT_STANDARD);
        int x1, y1, x2, y2;
        pxQTxX(text, -1, &x1, &y1, &x2, &y2);
        Push_RFont();
        return x2 - x1;
    };
    Einw_Action* wind = Action(7, "Wind aus Westen", 4, 6);
    Action(8, "G", 1, 1);
    Loadcase(1, "Sog", wind);
    Host_Services services = Kit_Host_Services();
    services.label_width_standard = Gui_Text_Width_Standard;
    services.label_width_current = Gui_Text_Width;
    const Kit_Host_Scope scope(services);
    Pop_RFont(FONT_TITLE);
    int x1, y1, x2, y2;
    pxQTxX("Imperfektionen", -1, &x1, &y1, &x2, &y2);
    EXPECT_EQ(Gui_Text_Width("Imperfektionen"), x2 - x1);
    EXPECT_EQ(Gui_Text_Width_Standard("Imperfektionen"), standard_width("Imperfektionen"));
    EXPECT_NE(x2 - x1, standard_width("Imperfektionen")) << "the title font is another";
    EXPECT_EQ(Wt_Current_Font(), FONT_TITLE) << "the caller's font stays selected";
    Einw_Hand_Over_To_Checks(0);
    Push_RFont();
    const int action = standard_width("7: Wind aus Westen");
    EXPECT_GT(action, standard_width("8: G"));
    EXPECT_EQ(Nchw_Action_Label_Width, action);
    EXPECT_EQ(Nchw_Loadcase_Label_Width, standard_width("1: Sog"));
}

TEST_F(EinwHandOver, GroupCodeFollowsTheFolderPosition) {
    // A letter-3 load case outside a folder arrives with group 3; the same in
    // the second folder of the list arrives in that folder.
    Einw_Action* a = Action(1, "Q");
    Folder("erster", a);
    Einw_Folder* second = Folder("zweiter", a);
    Einw_Loadcase* l = Loadcase(1, "LF", a);
    l->group_mode = EINW_GROUP_ALTERNATIVE;
    l->group_letter = 3;
    Einw_Hand_Over_To_Checks(0);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(1)->group, 3);
    EXPECT_EQ(Einw_Group_Code(l), 3);

    l->folder = second;
    Einw_Hand_Over_To_Checks(0);
    EXPECT_EQ(Einw_Group_Code(l), -2);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(1)->folder_row, &Nchw_Folder_Table.rows[1]);
}

TEST_F(EinwHandOver, AFolderWithoutActionDoesNotShiftTheOthers) {
    // The checks library drops the folder without action; the load case of
    // the folder behind it still finds its own folder by position.
    Einw_Action* a = Action(1, "Q");
    Folder("lose", nullptr);
    Einw_Folder* kept = Folder("Schnee", a);
    Loadcase(7, "S", a, kept);
    Einw_Hand_Over_To_Checks(0);
    ASSERT_EQ(Nchw_Folder_Table.count, 1);
    EXPECT_STREQ(Nchw_Folder_Table.rows[0].name, "Schnee");
    EXPECT_EQ(Nchw_Find_Loadcase_Item(7)->folder_row, &Nchw_Folder_Table.rows[0]);
}

TEST_F(EinwHandOver, OnlyLoadedAsksTheCallbackAndLeavesOutUnloadedCases) {
    Einw_Action* a = Action(1, "Q");
    for (int n = 1; n <= 5; ++n) Loadcase(n * 10, "LF", n == 4 ? nullptr : a);
    Einw_Set_Has_Loads_Callback(Loads_Of_Even_Ids);

    Einw_Hand_Over_To_Checks(1);
    EXPECT_EQ(Asked, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Einw_Loadcase_List.head->next->has_loads, 2);
    EXPECT_EQ(Nchw_Loadcase_Table.capacity, 5);
    // Id 2 is loaded; id 4 is loaded but has no action.
    ASSERT_EQ(Nchw_Loadcase_Table.count, 1);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].number, 20);

    Asked.clear();
    Einw_Hand_Over_To_Checks(0);
    EXPECT_EQ(Asked.size(), 5u);
    EXPECT_EQ(Nchw_Loadcase_Table.count, 4);
}

TEST_F(EinwHandOver, EmptyStructureGivesEmptyTables) {
    Nchw_Reset_Loadcase_Table(3);
    Nchw_Add_Action_Item(1, "alt", 2, 0, 0, 0, 0);
    Einw_Hand_Over_To_Checks(0);
    EXPECT_EQ(Nchw_Action_Table.count, 0);
    EXPECT_EQ(Nchw_Folder_Table.count, 0);
    EXPECT_EQ(Nchw_Loadcase_Table.count, 0);
    EXPECT_EQ(Nchw_Loadcase_Table.rows, nullptr);
    EXPECT_EQ(Nchw_Imperfection_Table.count, 0);
}

// ---- Host interface -----------------------------------------------------------------

TEST_F(EinwHandOver, HostLoadcaseTakesTheNextIdNumberAndTheChosenAction) {
    Einw_Action* first = Action(1, "G");
    Einw_Action* second = Action(2, "Q");

    int id = Einw_Add_Host_Loadcase(-1, "Wind", 1);
    EXPECT_EQ(id, 1);
    Einw_Loadcase* l = Einw_Loadcase_List.tail;
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->id, 1);
    EXPECT_EQ(l->number, 1);
    EXPECT_STREQ(l->name, "Wind                    ");
    EXPECT_EQ(l->action, first);
    EXPECT_EQ(l->folder, nullptr);
    EXPECT_EQ(l->group_mode, EINW_GROUP_ADDITIVE);
    EXPECT_EQ(l->group_letter, 1);
    EXPECT_EQ(l->has_load_pictures, 1);
    EXPECT_EQ(l->has_loads, 1);

    struct Case {
        int position;
        Einw_Action* action;
    } cases[] = {{0, first}, {1, second}, {2, nullptr}, {INT_MAX, nullptr}, {INT_MIN, first}};
    Loadcase(40, "hoch");  // the next numbers continue above 40
    int expected_number = 41;
    for (const Case& c : cases) {
        int made = Einw_Add_Host_Loadcase(c.position, "Lastfall mit einem viel zu langen Namen", 0);
        EXPECT_EQ(made, Einw_Last_Loadcase_Id) << c.position;
        EXPECT_EQ(Einw_Loadcase_List.tail->action, c.action) << c.position;
        EXPECT_EQ(Einw_Loadcase_List.tail->number, expected_number++) << c.position;
        EXPECT_EQ(std::strlen(Einw_Loadcase_List.tail->name), 24u);
        EXPECT_EQ(Einw_Loadcase_List.tail->has_loads, 0);
    }

    // A number at the top of the range is not exceeded.
    Einw_Loadcase_List.tail->number = INT_MAX;
    Einw_Add_Host_Loadcase(0, "x", 0);
    EXPECT_EQ(Einw_Loadcase_List.tail->number, INT_MAX);
}

TEST_F(EinwHandOver, HostLoadcaseIntoAnEmptyStructureAndAFailedAllocation) {
    // Without actions the load case has none; numbers start at 1 even when
    // all others are negative.
    Loadcase(-5, "neg");
    int id = Einw_Add_Host_Loadcase(0, nullptr, 0);
    EXPECT_EQ(Einw_Loadcase_List.tail->action, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.tail->number, 1);
    EXPECT_EQ(Einw_Loadcase_List.tail->id, id);

    testing::internal::CaptureStderr();
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Einw_Add_Host_Loadcase(0, "x", 0), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Lastfall kann nicht erzeugt werden"), std::string::npos) << err;
    EXPECT_EQ(Einw_Loadcase_List.count, 2);
    EXPECT_EQ(Einw_Last_Loadcase_Id, id);  // no id used up
}

TEST_F(EinwHandOver, RemoveModeOneUnmarksOtherModesDelete) {
    Einw_Action* a = Action(1, "G");
    int keep = Einw_Add_Host_Loadcase(0, "eins", 1);
    int gone = Einw_Add_Host_Loadcase(0, "zwei", 1);
    Einw_Loadcase* gone_record = Einw_Loadcase_List.tail;
    gone_record->comment = strdup("Anmerkung");  // freed with the record
    Einw_Current_Loadcase = gone_record;

    Einw_Remove_Host_Loadcase(keep, 1);
    EXPECT_EQ(Einw_Loadcase_List.count, 2);
    EXPECT_EQ(Einw_Loadcase_List.head->has_load_pictures, 0);
    Einw_Mark_Loadcase_Loaded(keep);
    EXPECT_EQ(Einw_Loadcase_List.head->has_load_pictures, 1);

    for (int mode : {0, 2}) {
        Einw_Remove_Host_Loadcase(gone, mode);  // the second time: unknown id
        ASSERT_EQ(Einw_Loadcase_List.count, 1) << mode;
        EXPECT_EQ(Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail).size(), 1u);
        EXPECT_EQ(Einw_Loadcase_List.head->id, keep);
        EXPECT_EQ(Einw_Current_Loadcase, nullptr);  // not its neighbour
    }
    Einw_Remove_Host_Loadcase(999, 1);
    Einw_Mark_Loadcase_Loaded(999);
    EXPECT_EQ(Einw_Loadcase_List.head->action, a);

    // Ids are not reused.
    EXPECT_EQ(Einw_Add_Host_Loadcase(0, "drei", 0), gone + 1);
}

TEST_F(EinwHandOver, LimitWarningOnlyAboveTheLimit) {
    Einw_Set_Loadcase_Limit(3, "STAB2D");
    struct Case {
        int limit;
        int loadcases;
        bool warns;
    } cases[] = {{3, 4, true}, {3, 3, false}, {-1, 4, false}, {0, 1, true}, {0, 0, false}};
    for (const Case& c : cases) {
        Clear();
        Einw_Set_Loadcase_Limit(c.limit, "STAB2D");
        for (int n = 0; n < c.loadcases; ++n) Loadcase(n + 1, "LF");
        testing::internal::CaptureStderr();
        Einw_Warn_Loadcase_Limit();
        std::string err = testing::internal::GetCapturedStderr();
        if (!c.warns) {
            EXPECT_EQ(err, "") << c.limit << " " << c.loadcases;
            continue;
        }
        std::string second = "Lastfälle auf maximal " + std::to_string(c.limit) + ". Es sind aktuell " +
                             std::to_string(c.loadcases) + " Lastfälle definiert.";
        std::string want = "== Warnung ==\n"
                           "Das Programm STAB2D beschränkt die mögliche Anzahl der\n" +
                           second +
                           "\n"
                           "Bitte reduzieren Sie die Anzahl der Lastfälle, um einen\n"
                           "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.\n";
        EXPECT_NE(err.find(want), std::string::npos) << err;
        // Nothing is removed.
        EXPECT_EQ(Einw_Loadcase_List.count, c.loadcases);
    }
}

TEST_F(EinwHandOver, ProgramNameIsCutTo43Characters) {
    const std::string long_name(60, 'P');
    Einw_Set_Loadcase_Limit(7, long_name.c_str());
    EXPECT_EQ(Einw_Loadcase_Limit, 7);
    EXPECT_EQ(std::string(Einw_Host_Program_Name), long_name.substr(0, 43));
    Einw_Set_Loadcase_Limit(-1, nullptr);
    EXPECT_STREQ(Einw_Host_Program_Name, "");
}

}  // namespace
