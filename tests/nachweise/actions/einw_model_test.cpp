// Actions library model: constructors and their defaults, allocation
// failures, ids and numbers, freeing, alternative groups, settings, the
// codes handed to the checks library and the load-duration rule.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/actions/einw_hooks.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "platform/treeview.h"

namespace {

using EinwModel = EinwLibrary;

TEST_F(EinwModel, ConstructorsAppendWithTheirDefaults) {
    Einw_Action* a1 = Einw_New_Action();
    Einw_Action* a2 = Einw_New_Action();
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a2, nullptr);
    // The first action into an empty list is permanent-duration, later ones medium.
    EXPECT_EQ(a1->kled_class, 0);
    EXPECT_EQ(a2->kled_class, 2);
    for (const Einw_Action* a : {a1, a2}) {
        EXPECT_EQ(a->fatigue, 1);
        EXPECT_EQ(a->kled_auto, 1);
        EXPECT_EQ(a->open_state, EINW_OPEN);
        EXPECT_EQ(a->comment, nullptr);
        EXPECT_EQ(a->number, 0);
        EXPECT_EQ(std::strlen(a->name), 24u);
    }
    EXPECT_EQ(Walk(Einw_Action_List.head, Einw_Action_List.tail), (std::vector<Einw_Action*>{a1, a2}));
    EXPECT_EQ(Einw_Action_List.count, 2);

    Einw_Folder* f = Einw_New_Folder();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type, EINW_FOLDER_ADDITIVE);
    EXPECT_EQ(f->bridge_category, 0);
    EXPECT_EQ(f->parent, nullptr);
    EXPECT_EQ(f->open_state, EINW_OPEN);
    EXPECT_EQ(std::strlen(f->name), 31u);

    Einw_Loadcase* l = Einw_New_Loadcase();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->host_data, nullptr);  // the default hook makes none
    EXPECT_EQ(l->has_loads, 0);
    EXPECT_EQ(l->has_load_pictures, 0);
    EXPECT_EQ(l->folder, nullptr);
    EXPECT_EQ(l->group_mode, EINW_GROUP_ADDITIVE);

    Einw_Imperfection* m = Einw_New_Imperfection();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->reserved, 1);
    EXPECT_EQ(m->eigenmode, 1);
    EXPECT_EQ(m->eccentricity, 0.0);
    EXPECT_EQ(m->creep, 2.5);
    EXPECT_EQ(m->entries, nullptr);
    EXPECT_EQ(m->entry_count, 0);

    EXPECT_EQ(Walk(Einw_Folder_List.head, Einw_Folder_List.tail).size(), 1u);
    EXPECT_EQ(Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail).size(), 1u);
    EXPECT_EQ(Walk(Einw_Imperfection_List.head, Einw_Imperfection_List.tail).size(), 1u);
}

TEST_F(EinwModel, FailedAllocationShowsTheMessageAndLeavesTheListsAlone) {
    struct Case {
        const char* what;
        const char* line;
    } cases[] = {
        {"action", "Einwirkung kann nicht erzeugt werden"},
        {"folder", "Ordner kann nicht erzeugt werden"},
        {"loadcase", "Lastfall kann nicht erzeugt werden"},
        {"imperfection", "Imperfektion kann nicht erzeugt werden"},
    };
    Einw_Action* a = Action(1, "G");
    Folder("F", a);
    Loadcase(1, "LF", a);
    Imperfection(1, "I");
    for (const Case& k : cases) {
        Nchw_Fail_Next_Allocations(1);
        testing::internal::CaptureStderr();
        const void* made = nullptr;
        std::string w = k.what;
        if (w == "action") made = Einw_New_Action();
        if (w == "folder") made = Einw_New_Folder();
        if (w == "loadcase") made = Einw_New_Loadcase();
        if (w == "imperfection") made = Einw_New_Imperfection();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(made, nullptr) << w;
        EXPECT_NE(err.find("Speicherallokierungsfehler"), std::string::npos) << w << ": " << err;
        EXPECT_NE(err.find("Sorry"), std::string::npos) << w << ": " << err;
        EXPECT_NE(err.find(k.line), std::string::npos) << w << ": " << err;
        EXPECT_EQ(Walk(Einw_Action_List.head, Einw_Action_List.tail).size(), 1u) << w;
        EXPECT_EQ(Walk(Einw_Folder_List.head, Einw_Folder_List.tail).size(), 1u) << w;
        EXPECT_EQ(Walk(Einw_Loadcase_List.head, Einw_Loadcase_List.tail).size(), 1u) << w;
        EXPECT_EQ(Walk(Einw_Imperfection_List.head, Einw_Imperfection_List.tail).size(), 1u) << w;
        EXPECT_EQ(Einw_Action_List.count + Einw_Folder_List.count + Einw_Loadcase_List.count +
                      Einw_Imperfection_List.count,
                  4)
            << w;
    }
    // The next allocation succeeds again, and a failed action does not
    // count as "the list was empty" for the next one's duration class.
    EXPECT_EQ(Einw_New_Action()->kled_class, 2);
}

TEST_F(EinwModel, IdsAreLastIssuedPlusOneAndRestartAfterFreeingWhileTheSelectionStays) {
    EXPECT_EQ(Einw_Issue_Loadcase_Id(), 1);
    EXPECT_EQ(Einw_Issue_Loadcase_Id(), 2);
    Einw_Last_Action_Id = 41;
    EXPECT_EQ(Einw_Issue_Action_Id(), 42);
    EXPECT_EQ(Einw_Last_Action_Id, 42);
    EXPECT_EQ(Einw_Issue_Imperfection_Id(), 1);

    Einw_Set_Selected_Action(42);
    Einw_Set_Selected_Loadcase(2);
    EXPECT_EQ(Einw_Set_Selected_Imperfection(1), -1);  // returns the previous value
    Einw_Set_Group_Name(2, "Kran");
    Einw_Free_All();
    EXPECT_EQ(Einw_Last_Action_Id, 0);
    EXPECT_EQ(Einw_Last_Loadcase_Id, 0);
    EXPECT_EQ(Einw_Last_Imperfection_Id, 0);
    EXPECT_EQ(Einw_Issue_Loadcase_Id(), 1);
    EXPECT_EQ(Einw_Get_Selected_Action(), 42);
    EXPECT_EQ(Einw_Get_Selected_Loadcase(), 2);
    EXPECT_EQ(Einw_Get_Selected_Imperfection(), 1);
    EXPECT_STREQ(Einw_Get_Group_Name(2), "C: Kran");
}

TEST_F(EinwModel, NewNumbersFollowTheHighestOfTheList) {
    EXPECT_EQ(Einw_Next_Loadcase_Number(), 1);
    Loadcase(7, "a");
    Loadcase(3, "b");
    Loadcase(7, "c");
    EXPECT_EQ(Einw_Next_Loadcase_Number(), 8);
    Loadcase(-5, "d");
    EXPECT_EQ(Einw_Next_Loadcase_Number(), 8);
    Imperfection(-4, "i");  // a list of negative numbers goes on from its highest
    EXPECT_EQ(Einw_Next_Imperfection_Number(), -3);
    EXPECT_EQ(Einw_Next_Action_Number(), 1);
}

TEST_F(EinwModel, FreeAllReleasesCommentsHostDataEntriesAndTreeItems) {
    // Run under the leak checker: everything below must be released.
    TreeView* tree = newTreeView();
    ASSERT_NE(tree, nullptr);
    Einw_Settings.tree = tree;
    Einw_Action* a = Action(1, "G");
    a->comment = static_cast<char*>(std::malloc(8));
    std::strcpy(a->comment, "Dach");
    Einw_Folder* f = Folder("F", a);
    f->comment = static_cast<char*>(std::calloc(1, 4));
    Einw_Loadcase* l = Loadcase(1, "LF", a, f);
    l->host_data = std::malloc(32);
    l->comment = static_cast<char*>(std::calloc(1, 4));
    Einw_Imperfection* m = Imperfection(1, "I");
    m->host_data = std::malloc(16);
    m->entries = static_cast<Einw_Imperfection_Entry*>(Nchw_Alloc_Block(3, sizeof(Einw_Imperfection_Entry)));
    m->entry_count = 3;

    TreeView_Item item{"x", 0, nullptr, 0, 0, nullptr};
    TreeView_Element* root = addTreeViewItem(tree, nullptr, &item);
    a->tree_item = addTreeViewItem(tree, root, &item);
    f->tree_item = addTreeViewItem(tree, a->tree_item, &item);
    l->tree_item = addTreeViewItem(tree, f->tree_item, &item);
    m->tree_item = addTreeViewItem(tree, root, &item);
    Einw_Current_Loadcase = l;

    Einw_Free_All();
    EXPECT_EQ(Einw_Action_List.head, nullptr);
    EXPECT_EQ(Einw_Folder_List.tail, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.count, 0);
    EXPECT_EQ(Einw_Imperfection_List.count, 0);
    EXPECT_EQ(Einw_Current_Loadcase, nullptr);
    // Only the root stays in the tree; it has no children any more.
    EXPECT_EQ(getTreeViewElementAtPosition(tree, 0), root);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, 1), nullptr);
    deleteTreeView(tree);
    Einw_Settings.tree = nullptr;
}

TEST_F(EinwModel, GroupNamesKeepTheirPrefixAndAtMost41Characters) {
    EXPECT_STREQ(Einw_Get_Group_Name(0), "A: ");
    EXPECT_STREQ(Einw_Get_Group_Name(9), "J: ");
    EXPECT_STREQ(Einw_Get_Group_Name(10), "");
    std::string long_text(60, 'x');
    for (int i = 0; i < 60; ++i) long_text[static_cast<std::size_t>(i)] = static_cast<char>('a' + i % 26);
    EXPECT_EQ(Einw_Set_Group_Name(3, long_text.c_str()), 1);
    EXPECT_EQ(std::string(Einw_Get_Group_Name(3)), "D: " + long_text.substr(0, 41));
    EXPECT_EQ(Einw_Set_Group_Name(10, "nichts"), 0);
    EXPECT_EQ(Einw_Set_Group_Name(4, nullptr), 1);
    EXPECT_STREQ(Einw_Get_Group_Name(4), "E: ");
    EXPECT_EQ(Einw_Set_Group_Name(3, "kurz"), 1);
    EXPECT_STREQ(Einw_Get_Group_Name(3), "D: kurz");
}

TEST_F(EinwModel, SettingsAreStoredAndTextsCut) {
    Einw_Set_Help_Key("XEINW_OWN");
    EXPECT_STREQ(Einw_Help_Key, "XEINW_OWN");
    Einw_Set_Help_Key(nullptr);
    EXPECT_STREQ(Einw_Help_Key, "XEINW_OWN");
    std::string longer(70, 'K');
    Einw_Set_Help_Key(longer.c_str());
    EXPECT_EQ(std::string(Einw_Help_Key), longer.substr(0, 49));
    Einw_Set_Help_Key("XEINW_GLOBAL");

    Einw_Set_View_Norm(4, 1);
    EXPECT_EQ(Einw_Settings.view_norm, 4);
    EXPECT_EQ(Einw_Imperfection_Types, 1);
    Einw_Set_Comment_Flags(1, 0, 1, 0);
    EXPECT_EQ(Einw_Comment_Flags[0] + 2 * Einw_Comment_Flags[1] + 4 * Einw_Comment_Flags[2] +
                  8 * Einw_Comment_Flags[3],
              5);
    Einw_Set_Comment_Flags(0, 0, 0, 0);
}

std::vector<int> Asked_Ids;
int Loads_Of(int id) {
    Asked_Ids.push_back(id);
    return id * 10;
}

TEST_F(EinwModel, HasLoadsAnswersAreAskedInListOrder) {
    Einw_Refresh_Has_Loads();  // no callback: nothing happens
    Einw_Loadcase* l1 = Loadcase(1, "a");
    Einw_Loadcase* l2 = Loadcase(2, "b");
    l1->id = 5;
    l2->id = 3;
    Einw_Refresh_Has_Loads();
    EXPECT_EQ(l1->has_loads, 0);
    Asked_Ids.clear();
    EXPECT_EQ(Einw_Set_Has_Loads_Callback(Loads_Of), &Loads_Of);
    Einw_Refresh_Has_Loads();
    EXPECT_EQ(Asked_Ids, (std::vector<int>{5, 3}));
    EXPECT_EQ(l1->has_loads, 50);
    EXPECT_EQ(l2->has_loads, 30);
}

TEST_F(EinwModel, CodesHandedToTheChecksLibrary) {
    Einw_Action* a = Action(1, "Q");
    Einw_Folder* additive = Folder("add", a, nullptr, EINW_FOLDER_ADDITIVE);
    Einw_Folder* alternative = Folder("alt", a, additive, EINW_FOLDER_ALTERNATIVE);
    Einw_Folder* bridge = Folder("br", a, nullptr, EINW_FOLDER_BRIDGE);
    bridge->bridge_category = 15;
    Einw_Folder* split = Folder("split", a, nullptr, EINW_FOLDER_SPLIT);
    split->bridge_category = 2;
    EXPECT_EQ(Einw_Category_Code(additive), 0);
    EXPECT_EQ(Einw_Category_Code(alternative), 1);
    EXPECT_EQ(Einw_Category_Code(bridge), 116);
    EXPECT_EQ(Einw_Category_Code(split), 103);

    Einw_Renumber_Folders();
    Einw_Loadcase* in_folder = Loadcase(1, "a", a, alternative);
    Einw_Loadcase* group_c = Loadcase(2, "b", a);
    group_c->group_mode = EINW_GROUP_ALTERNATIVE;
    group_c->group_letter = 3;
    Einw_Loadcase* additive_case = Loadcase(3, "c", a);
    additive_case->group_letter = 4;  // ignored without mode 2
    EXPECT_EQ(Einw_Group_Code(in_folder), -2);
    EXPECT_EQ(Einw_Group_Code(group_c), 3);
    EXPECT_EQ(Einw_Group_Code(additive_case), 0);
}

TEST_F(EinwModel, LoadDurationRuleWithTheSnowSwitch) {
    struct Case {
        int kind, category, snow, expected;
    } cases[] = {
        {1, 7, 0, 0},  {3, 1, 0, 0},  {5, 8, 0, 0},  {2, 3, 0, 1},  {2, 4, 0, 2},  {2, 5, 0, 2},
        {2, 9, 0, 2},  {2, 6, 0, 3},  {2, 8, 0, 3},  {2, 7, 0, 3},  {2, 7, 1, 2},  {2, 7, -1, 3},
        {2, 7, 2, 3},  {2, 10, 0, 0}, {2, 1, 0, 2},  {2, 2, 0, 2},  {2, 11, 0, 2}, {2, 0, 0, 2},
        {4, 10, 0, 0}, {4, 9, 0, 2},  {4, 11, 0, 2}, {6, 1, 0, 4},  {7, 1, 0, 4},  {0, 1, 0, 2},
        {8, 1, 0, 2},  {2, 8, 1, 3},
    };
    for (const Case& c : cases) {
        Nchw_Snow_Switch = c.snow;
        EXPECT_EQ(Einw_Derived_Kled_Class(c.kind, c.category), c.expected)
            << "kind " << c.kind << " category " << c.category << " snow " << c.snow;
    }

    // Only actions with the automatic flag follow the rule.
    Nchw_Snow_Switch = 0;
    Einw_Action* automatic = Action(1, "S", 2, 7);
    Einw_Action* fixed = Action(2, "S fest", 2, 7);
    fixed->kled_auto = 0;
    fixed->kled_class = 1;
    Einw_Derive_Kled_Classes();
    EXPECT_EQ(automatic->kled_class, 3);
    EXPECT_EQ(fixed->kled_class, 1);
    Nchw_Snow_Switch = 1;
    Einw_Derive_Kled_Classes();
    EXPECT_EQ(automatic->kled_class, 2);
    EXPECT_EQ(fixed->kled_class, 1);
}

TEST_F(EinwModel, DefaultHooksMakeNoDataAndReleaseWhatTheyAreGiven) {
    EXPECT_EQ(Assist_New_Loadcase_Data(), nullptr);
    EXPECT_EQ(Assist_New_Imperfection_Data(), nullptr);
    Assist_Free_Loadcase_Data(nullptr);
    Assist_Free_Imperfection_Data(nullptr);
    Assist_Free_Loadcase_Data(std::malloc(10));  // the leak checker sees it released
    Assist_Free_Imperfection_Data(std::malloc(10));
    Assist_No_Actions_Section(nullptr);
}

}  // namespace
