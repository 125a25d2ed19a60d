// Actions library lookups: first match by number, "none" results, labels,
// group and info accessors with bounded buffers, action choice entries and
// the propagation of a folder's action.
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/nachweise/actions/einw_fixture.h"
#include "forms/areas/area.h"
#include "kit/screen.h"
#include "nachweise/actions/einw_lookup.h"
#include "platform/cp437.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

namespace {

using EinwLookup = EinwLibrary;

TEST_F(EinwLookup, FirstMatchAndNoneResults) {
    Einw_Loadcase* l1 = Loadcase(7, "erster");
    Einw_Loadcase* l2 = Loadcase(7, "zweiter");
    Loadcase(9, "dritter");
    Einw_Imperfection* m = Imperfection(7, "Imp");
    l1->id = 11;
    l2->id = 12;

    EXPECT_EQ(Einw_Get_Object_Id_By_Number(EINW_KIND_LOADCASE, 7), 11);
    EXPECT_EQ(Einw_Get_Object_Id_By_Number(EINW_KIND_IMPERFECTION, 7), m->id);
    EXPECT_EQ(Einw_Get_Object_Id_By_Number(EINW_KIND_LOADCASE, 8), 0);
    EXPECT_EQ(Einw_Get_Object_Number(EINW_KIND_LOADCASE, 12), 7);
    EXPECT_EQ(Einw_Get_Object_Number(EINW_KIND_LOADCASE, 99), 0);
    EXPECT_EQ(Einw_Get_Object_Position(EINW_KIND_LOADCASE, 12), 1);
    EXPECT_EQ(Einw_Get_Object_Position(EINW_KIND_LOADCASE, 99), -1);
    EXPECT_EQ(Einw_Get_Object_Id_At(EINW_KIND_LOADCASE, 0), 11);
    EXPECT_EQ(Einw_Get_Object_Id_At(EINW_KIND_LOADCASE, 3), -1);
    EXPECT_EQ(Einw_Get_Object_Id_At(EINW_KIND_LOADCASE, -1), -1);
    EXPECT_EQ(Einw_Find_Object(EINW_KIND_LOADCASE, 12), l2);
    EXPECT_EQ(Einw_Find_Object(EINW_KIND_IMPERFECTION, 12), nullptr);
    EXPECT_EQ(Einw_Count_Objects(EINW_KIND_LOADCASE), 3);
    EXPECT_EQ(Einw_Count_Objects(EINW_KIND_IMPERFECTION), 1);

    // Any other kind gives the "none" result of each lookup.
    for (int kind : {0, 3, -1}) {
        EXPECT_EQ(Einw_Count_Objects(kind), 0);
        EXPECT_EQ(Einw_Get_Object_Position(kind, 11), -1);
        EXPECT_EQ(Einw_Get_Object_Id_At(kind, 0), -1);
        EXPECT_EQ(Einw_Get_Object_Id_By_Number(kind, 7), 0);
        EXPECT_EQ(Einw_Get_Object_Number(kind, 11), 0);
        EXPECT_EQ(Einw_Find_Object(kind, 11), nullptr);
    }

    int na = -1, nl = -1, ni = -1;
    Einw_Get_Counts(&na, &nl, &ni);
    EXPECT_EQ(na, 0);
    EXPECT_EQ(nl, 3);
    EXPECT_EQ(ni, 1);
    EXPECT_EQ(Einw_Get_Action_At(0), nullptr);
}

TEST_F(EinwLookup, ActionAccessors) {
    Einw_Action* a = Action(4, "Schnee", 2, 7);
    Action(5, "Wind", 2, 8);
    Einw_Loadcase* with = Loadcase(1, "S", a);
    Einw_Loadcase* without = Loadcase(2, "frei");
    with->host_data = nullptr;
    a->comment = nullptr;
    EXPECT_EQ(Einw_Get_Action_At(1)->number, 5);
    EXPECT_EQ(Einw_Get_Action_At(2), nullptr);
    EXPECT_EQ(Einw_Get_Loadcase_Action_Id(with->id), a->id);
    EXPECT_EQ(Einw_Get_Loadcase_Action_Id(without->id), 0);
    EXPECT_EQ(Einw_Get_Loadcase_Action_Id(99), 0);

    int number = -7, kind = -7, category = -7;
    EXPECT_EQ(Einw_Get_Action_Info(99, &number, &kind, &category), 0);
    EXPECT_EQ(number + kind + category, -21);  // untouched
    EXPECT_EQ(Einw_Get_Action_Info(a->id, &number, &kind, &category), 1);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(category, 7);
    EXPECT_EQ(Einw_Get_Action_Comment(a->id), nullptr);
    EXPECT_EQ(Einw_Get_Loadcase_Comment(99), nullptr);
    EXPECT_EQ(Einw_Get_Loadcase_Host_Data(99), nullptr);
}

TEST_F(EinwLookup, LabelsAreTrimmedAndCut) {
    Einw_Loadcase* l = Loadcase(12345, "ABCDEFGHIJKLMNOPQRSTUVWX");  // 24 characters
    Einw_Build_Loadcase_Labels(l);
    EXPECT_EQ(std::string(l->list_label), "12345: ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(std::strlen(l->list_label), 30u);
    // The number label has room for four characters.
    EXPECT_STREQ(l->number_label, "1234");

    Einw_Imperfection* m = Imperfection(3, "  Vorkrümmung "_cp);
    Einw_Build_Imperfection_Labels(m);
    EXPECT_STREQ(m->list_label, "3: Vorkrümmung"_cp);
    EXPECT_STREQ(m->number_label, "  3");
}

TEST_F(EinwLookup, GroupOfALoadCase) {
    Einw_Action* a = Action(1, "Q");
    Einw_Folder* bridge = Folder("Brücke"_cp, a, nullptr, EINW_FOLDER_BRIDGE);
    bridge->bridge_category = 15;
    Einw_Folder* alternative = Folder("alt", a, nullptr, EINW_FOLDER_ALTERNATIVE);
    alternative->bridge_category = 15;
    Einw_Loadcase* in_bridge = Loadcase(1, "LM1", a, bridge);
    Einw_Loadcase* in_alt = Loadcase(2, "alt", a, alternative);
    Einw_Loadcase* free_case = Loadcase(3, "frei", a);
    free_case->group_mode = EINW_GROUP_ALTERNATIVE;
    free_case->group_letter = 4;

    const char* label = nullptr;
    int number = 0, mode = 0, letter = 0;
    EXPECT_EQ(Einw_Get_Loadcase_Group(in_bridge->id, &label, &number, &mode, &letter), 1);
    EXPECT_STREQ(label, "1: LM1");
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(letter, 15);
    Einw_Get_Loadcase_Group(in_alt->id, &label, &number, &mode, &letter);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(letter, 0);
    Einw_Get_Loadcase_Group(free_case->id, &label, &number, &mode, &letter);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(letter, 4);
    number = mode = letter = -5;
    EXPECT_EQ(Einw_Get_Loadcase_Group(99, &label, &number, &mode, &letter), 0);
    EXPECT_EQ(number + mode + letter, -15);

    EXPECT_EQ(Einw_Get_Imperfection_Info(99, &label, &number, &mode), 0);
    EXPECT_STREQ(label, " ??? ");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(mode, 0);
    Einw_Imperfection* m = Imperfection(6, "Schief");
    m->type = 2;
    EXPECT_EQ(Einw_Get_Imperfection_Info(m->id, &label, &number, &mode), 1);
    EXPECT_STREQ(label, "6: Schief");
    EXPECT_EQ(number, 6);
    EXPECT_EQ(mode, 2);
}

TEST_F(EinwLookup, LoadcaseInfoStaysInsideTheGivenBuffers) {
    Einw_Action* a = Action(8, "Wind", 2, 8);
    Einw_Folder* alternative = Folder("Richtungen", a, nullptr, EINW_FOLDER_ALTERNATIVE);
    Einw_Loadcase* in_folder = Loadcase(21, "Wind von links", a, alternative);
    Einw_Loadcase* without = Loadcase(22, "ohne");
    without->group_mode = EINW_GROUP_ALTERNATIVE;
    without->group_letter = 2;

    // Buffers of 8 bytes with guard bytes behind them.
    struct Guarded {
        char text[8];
        char guard[8];
    } name, action_name, type_text;
    for (Guarded* g : {&name, &action_name, &type_text}) std::memset(g, '#', sizeof *g);
    int number = 0, ga = 0, gb = 0, action_number = 0;
    EXPECT_EQ(Einw_Get_Loadcase_Info(in_folder->id, &number, name.text, 8, &ga, &gb, &action_number,
                                     action_name.text, 8, type_text.text, 8),
              1);
    EXPECT_EQ(number, 21);
    EXPECT_EQ(ga, 2);
    EXPECT_EQ(gb, 99);
    EXPECT_EQ(action_number, 8);
    EXPECT_STREQ(name.text, "Wind vo");
    EXPECT_STREQ(action_name.text, "Wind   ");  // untrimmed
    EXPECT_STREQ(type_text.text, "verände"_cp);
    for (Guarded* g : {&name, &action_name, &type_text})
        EXPECT_EQ(std::string(g->guard, 8), std::string(8, '#'));

    char big_name[64], big_action[64], big_type[128];
    Einw_Get_Loadcase_Info(without->id, &number, big_name, 64, &ga, &gb, &action_number, big_action, 64, big_type,
                           128);
    EXPECT_EQ(ga, 2);
    EXPECT_EQ(gb, 2);
    EXPECT_EQ(action_number, 0);
    EXPECT_EQ(std::string(big_name), "ohne                    ");
    EXPECT_STREQ(big_action, "keine Zuordnung");
    EXPECT_STREQ(big_type, "wird bei den Nachweisen nicht berücksichtigt"_cp);

    number = ga = gb = action_number = 5;
    EXPECT_EQ(Einw_Get_Loadcase_Info(99, &number, big_name, 64, &ga, &gb, &action_number, big_action, 64,
                                     big_type, 128),
              0);
    EXPECT_EQ(number + ga + gb + action_number, 0);
    EXPECT_STREQ(big_name, "");
    EXPECT_STREQ(big_type, "");
    // Outputs left out are skipped.
    EXPECT_EQ(Einw_Get_Loadcase_Info(in_folder->id, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0,
                                     nullptr, 0),
              1);
}

TEST_F(EinwLookup, FolderIndexLookups) {
    Einw_Action* a = Action(1, "G");
    Einw_Folder* f1 = Folder("eins", a);
    Einw_Folder* f2 = Folder("zwei", a);
    Einw_Renumber_Folders();
    EXPECT_EQ(Einw_Get_Folder_Index(f2), 2);
    EXPECT_EQ(Einw_Get_Folder_Index(nullptr), 0);
    EXPECT_EQ(Einw_Find_Folder_By_Index(1), f1);
    EXPECT_EQ(Einw_Find_Folder_By_Index(0), nullptr);
    EXPECT_EQ(Einw_Find_Folder_By_Index(3), nullptr);
}

TEST_F(EinwLookup, ActionChoiceEntries) {
    int count = -1;
    EXPECT_EQ(Einw_Make_Action_Choice(&count, 0), nullptr);
    EXPECT_EQ(count, 0);
    Action(1, "G");
    Action(2, "Q");
    const Area_Choice_Entry* e = Einw_Make_Action_Choice(&count, 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::string(e[0].text).substr(0, 1), "G");
    EXPECT_EQ(std::string(e[1].text).substr(0, 1), "Q");
    EXPECT_STREQ(e[2].text, "(keine Zuordnung)");
    EXPECT_NE(e[2].colour, e[0].colour);
    Einw_Make_Action_Choice(&count, 0);
    EXPECT_EQ(count, 2);
}

TEST_F(EinwLookup, NumberAndNameListsOfASheet) {
    Kit_Start_Screen(nullptr);
    Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Test", 2, 0);
    int position = 0;
    int list = Add_Stringlist_to_PS(20, 40, 1, 5, 20, 5, 30, &position);
    ASSERT_NE(list, 0);
    Loadcase(1, "a");
    Loadcase(2, "b");
    Loadcase(3, "c");
    Imperfection(1, "i");
    // Room for the numbers and the row "neu": the list is full afterwards.
    EXPECT_EQ(Einw_Fill_Number_List(EINW_KIND_LOADCASE, list, 1, 1), 3);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, "x", 0), -1);
    // Without "neu" one row stays free.
    EXPECT_EQ(Einw_Fill_Number_List(EINW_KIND_LOADCASE, list, 1, 0), 3);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, "x", 0), 3);
    EXPECT_STREQ(Einw_Loadcase_List.tail->number_label, "  3");
    // Names: exactly as many rows as objects.
    EXPECT_EQ(Einw_Fill_Name_List(EINW_KIND_IMPERFECTION, list, -1), 1);
    EXPECT_EQ(Fill_Stringlist_of_PS(list, "x", 0), -1);
    EXPECT_STREQ(Einw_Imperfection_List.head->list_label, "1: i");
    EXPECT_EQ(Einw_Fill_Name_List(7, list, 1), 0);
    Undefine_Prop_Sheet();
}

TEST_F(EinwLookup, ApostrophesBecomeGraveAccents) {
    char text[] = "Lastfall 'Wind' o'";
    Einw_Replace_Apostrophes(text);
    EXPECT_STREQ(text, "Lastfall `Wind` o`");
    Einw_Replace_Apostrophes(nullptr);
}

TEST_F(EinwLookup, FolderActionReachesSubfoldersAndTheirLoadcases) {
    Einw_Action* old_action = Action(1, "alt");
    Einw_Action* new_action = Action(2, "neu");
    Einw_Folder* top = Folder("top", old_action);
    Einw_Folder* mid = Folder("mid", old_action, top);
    Einw_Folder* deep = Folder("deep", old_action, mid);
    Einw_Folder* other = Folder("other", old_action);
    Einw_Loadcase* l_top = Loadcase(1, "a", old_action, top);
    Einw_Loadcase* l_deep = Loadcase(2, "b", old_action, deep);
    Einw_Loadcase* l_other = Loadcase(3, "c", old_action, other);
    top->action = new_action;
    Einw_Propagate_Folder_Action(top);
    EXPECT_EQ(mid->action, new_action);
    EXPECT_EQ(deep->action, new_action);
    EXPECT_EQ(l_top->action, new_action);
    EXPECT_EQ(l_deep->action, new_action);
    EXPECT_EQ(other->action, old_action);
    EXPECT_EQ(l_other->action, old_action);

    // A damaged parent chain (a cycle) ends instead of recursing for ever.
    top->parent = deep;
    Einw_Propagate_Folder_Action(mid);
    Einw_Propagate_Folder_Action(nullptr);
    top->parent = nullptr;
}

}  // namespace
