// Property pages of actions and folders, run headless: the widgets each view
// norm offers, edits stored into the records, numbers refused, the
// warnings of special and seismic loads, the load-duration class, the
// folder's parent list and its action, choice lists far longer than any
// fixed buffer would hold, and the category rows under view norm 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_pages_fixture.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/pixel.h"

namespace {

using ActionPage = EinwPages;
using FolderPage = EinwPages;

TEST_F(ActionPage, WidgetsOfEachViewNorm) {
    // Kind buttons 1..7, then category buttons 1..11 for an action of kind 2
    // and for one of kind 1: 1 active, -1 greyed.
    struct Case {
        int norm;
        std::vector<int> kinds;
        std::vector<int> categories_kind2;
        std::vector<int> categories_kind1;
    } cases[] = {
        {0, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {1, {1, 1, -1, -1, -1, 1, -1}, {1, 1, 1, -1, -1, -1, 1, 1, -1, -1, 1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {2, {1, 1, -1, -1, -1, 1, -1}, std::vector<int>(11, -1), std::vector<int>(11, -1)},
        {3, {1, 1, -1, 1, -1, -1, -1}, std::vector<int>(11, -1), std::vector<int>(11, -1)},
        {4, {1, 1, -1, -1, -1, -1, -1}, std::vector<int>(11, -1), std::vector<int>(11, -1)},
        {5, {1, 1, -1, -1, 1, 1, -1}, std::vector<int>(11, -1), std::vector<int>(11, -1)},
    };
    Einw_Action* variable = Action(7, "Schnee", 2, 7);
    Einw_Action* permanent = Action(1, "Eigengewicht", 1, 11);
    Open();
    for (const Case& c : cases) {
        Einw_Set_View_Norm(c.norm, 3);
        EXPECT_EQ(Einw_Show_Action_Page(variable), 0) << c.norm;
        EXPECT_EQ(Activities(EINW_EV_ACTION_KIND), c.kinds) << c.norm;
        EXPECT_EQ(Activities(EINW_EV_ACTION_CATEGORY), c.categories_kind2) << c.norm;
        Einw_Show_Action_Page(permanent);
        EXPECT_EQ(Activities(EINW_EV_ACTION_CATEGORY), c.categories_kind1) << c.norm;
    }
    // The fields hold the action; other pages stay hidden.
    Einw_Set_View_Norm(0, 3);
    Einw_Show_Action_Page(variable);
    EXPECT_EQ(Einw_Current_Action, variable);
    EXPECT_DOUBLE_EQ(*One(EINW_EV_ACTION_NUMBER)->value, 7.0);
    EXPECT_STREQ(One(EINW_EV_ACTION_NAME)->buffer, "Schnee");
    EXPECT_EQ(One(EINW_EV_ACTION_NAME)->activity, 1);
    EXPECT_EQ(One(EINW_EV_FOLDER_NAME)->activity, 0);
    EXPECT_EQ(One(EINW_EV_LOADCASE_NAME)->activity, 0);
    EXPECT_EQ(Einw_Get_Selected_Action(), variable->id);
    EXPECT_EQ(Einw_Default_Category(), 7);
    // Protected by the sheet's options or by its id.
    Einw_Protected_Action_Id = permanent->id;
    EXPECT_EQ(Einw_Show_Action_Page(permanent), 1);
    EXPECT_EQ(Einw_Show_Action_Page(variable), 0);
    Einw_Args args = {EINW_OPT_NO_ACTIONS, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Einw_Set_Page_Options(&args);
    EXPECT_EQ(Einw_Show_Action_Page(variable), 1);
    // Showing a folder hides the action page.
    Einw_Show_Folder_Page(Folder("F", variable));
    EXPECT_EQ(Einw_Current_Action, nullptr);
    EXPECT_EQ(Activities(EINW_EV_ACTION_KIND), std::vector<int>(7, 0));
}

// Under view norm 0 every category caption ends inside the page, and the
// group labels beside the rows stand apart from the captions of their rows:
// the ink of a row with a label falls into two runs, that of other rows
// into one (a run ends at 8 columns without ink).
TEST_F(ActionPage, NormZeroCaptionsAndGroupLabelsStandApartInsideThePage) {
    Einw_Action* v = Action(2, "Nutzlast", 2, 2);
    Open();
    Einw_Set_View_Norm(0, 3);
    Einw_Show_Action_Page(v);
    const int page_x = LEFT + 72;
    const int ground = Wt_Pixel(page_x + 300, TOP + 500);
    const std::vector<Sheet_Item*> rows = With_Code(EINW_EV_ACTION_CATEGORY);
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t c = 0; c < rows.size(); ++c) {
        int x1, y1, x2, y2;
        Item_Rect(*rows[c], &x1, &y1, &x2, &y2);
        std::vector<bool> ink;
        for (int x = x2 + 1; x <= page_x + 545; ++x) {
            bool any = false;
            for (int y = y1 + 1; y <= y1 + 12; ++y) any = any || Wt_Pixel(x, y) != ground;
            ink.push_back(any);
        }
        int runs = 0, empty = 8, last = -1;
        for (std::size_t i = 0; i < ink.size(); ++i) {
            if (ink[i]) {
                if (empty >= 8) ++runs;
                empty = 0;
                last = static_cast<int>(i);
            } else {
                ++empty;
            }
        }
        EXPECT_LE(x2 + 1 + last, page_x + 541) << "Zeile " << c + 1;
        EXPECT_EQ(runs, c == 2 || c == 5 ? 2 : 1) << "Zeile " << c + 1;
    }
}

// A category that does not apply to the action's kind under the view norm
// shows no choice, while the action keeps it; once the kind takes
// categories the stored one shows again.
TEST_F(ActionPage, CategoryThatDoesNotApplyShowsNoChoice) {
    struct Case {
        int norm, kind, category;
        bool shown;
    } cases[] = {
        {0, 1, 7, false}, {0, 4, 7, false}, {0, 4, 9, true}, {0, 2, 7, true},
        {1, 6, 8, false}, {1, 2, 8, true},  {1, 2, 4, false}, {2, 2, 7, false}, {5, 2, 7, false},
    };
    Einw_Action* a = Action(1, "Eigengewicht", 1, 7);
    Open();
    auto chosen = [] {
        std::vector<int> on;
        for (const Sheet_Item* it : With_Code(EINW_EV_ACTION_CATEGORY))
            if (it->variable && *it->variable == it->on_value) on.push_back(it->on_value);
        return on;
    };
    for (const Case& k : cases) {
        Einw_Set_View_Norm(k.norm, 3);
        a->kind = k.kind;
        a->category = k.category;
        Einw_Show_Action_Page(a);
        EXPECT_EQ(chosen(), k.shown ? std::vector<int>{k.category} : std::vector<int>{}) << k.norm << " " << k.kind;
        EXPECT_EQ(a->category, k.category);
    }
    // The permanent action made variable: snow shows again.
    Einw_Set_View_Norm(0, 3);
    a->kind = 1;
    a->category = 7;
    Einw_Show_Action_Page(a);
    Run(Click(With_Code(EINW_EV_ACTION_KIND)[1]));
    EXPECT_EQ(a->kind, 2);
    EXPECT_EQ(chosen(), std::vector<int>{7});
}

TEST_F(ActionPage, NumberAndNameEdits) {
    Einw_Action* a = Action(5, "Wind");
    Einw_Action* b = Action(8, "Schnee");
    Open();
    Einw_Build_Tree(1);
    Einw_Show_Action_Page(a);
    // Numbers of 0 or less come back silently; too large or no numbers are
    // refused with a message; the same number changes nothing.
    struct Case {
        const char* typed;
        bool message;
    } refused[] = {{"-3", false}, {"0", false}, {"0.5", false}, {"5", false}, {"100000", true}, {"1e300", true}};
    for (const Case& c : refused) {
        std::string err = Run(Type(EINW_EV_ACTION_NUMBER, c.typed));
        EXPECT_EQ(a->number, 5) << c.typed;
        EXPECT_DOUBLE_EQ(*One(EINW_EV_ACTION_NUMBER)->value, 5.0) << c.typed;
        EXPECT_EQ(err.find("Die eingegebene Nummer ist ungültig!") != std::string::npos, c.message) << c.typed << err;
        EXPECT_EQ(Einw_Action_List.head, a) << c.typed;
    }
    // A new number re-sorts the list; fractions are cut.
    Run(Type(EINW_EV_ACTION_NUMBER, "12.9"));
    EXPECT_EQ(a->number, 12);
    EXPECT_EQ(Einw_Action_List.head, b);
    EXPECT_EQ(Einw_Action_List.tail, a);

    // Apostrophes become grave accents; the name is stored padded.
    Run(Type(EINW_EV_ACTION_NAME, "Wind 'quer'"));
    EXPECT_EQ(std::string(a->name), "Wind `quer`             ");
    // The tree is built anew with the action's item shown and chosen.
    ASSERT_NE(a->tree_item, nullptr);
    EXPECT_STREQ(a->tree_item->item.text, "12: Wind `quer`");
    TreeView_Selection chosen = {};
    ASSERT_TRUE(getTreeViewSelection(Einw_Settings.tree, &chosen));
    EXPECT_EQ(chosen.item, a->tree_item);
    EXPECT_EQ(getTreeViewElementAtPosition(Einw_Settings.tree, 1), b->tree_item);  // sorted by number
}

TEST_F(ActionPage, SpecialAndSeismicWarningsOncePerChange) {
    Einw_Action* a = Action(1, "Anprall", 2, 11);
    Open();
    const char* special = "Sonderlasten sind der Untersuchung";
    const char* seismic = "Erdbebenlasten sind der Untersuchung";
    struct Case {
        int norm;
        int kind;
        const char* warning;  // none: no warning
        int kind_after;
    } cases[] = {
        {0, 6, special, 6}, {0, 6, nullptr, 6},  // the same kind again: nothing
        {0, 7, seismic, 7}, {1, 6, special, 6}, {2, 2, nullptr, 2}, {2, 6, special, 6},
        {3, 6, nullptr, 2},  // kind 6 is greyed under DIN 1045: the click does nothing
        {1, 7, nullptr, 2},  // seismic only under norm 0
    };
    for (const Case& c : cases) {
        Einw_Set_View_Norm(c.norm, 3);
        if (c.kind_after == 2) a->kind = 2;
        Einw_Show_Action_Page(a);
        std::string err = Run(Click(With_Code(EINW_EV_ACTION_KIND)[c.kind - 1]));
        EXPECT_EQ(a->kind, c.kind_after) << c.norm << " " << c.kind;
        const int specials = err.find(special) != std::string::npos;
        const int seismics = err.find(seismic) != std::string::npos;
        EXPECT_EQ(specials, c.warning == special) << c.norm << " " << c.kind << err;
        EXPECT_EQ(seismics, c.warning == seismic) << c.norm << " " << c.kind << err;
    }
    // A kind change re-derives the automatic class: seismic is very short.
    Einw_Set_View_Norm(0, 3);
    a->kind = 2;
    a->kled_auto = 1;
    Einw_Show_Action_Page(a);
    Run(Click(With_Code(EINW_EV_ACTION_KIND)[6]));
    EXPECT_EQ(a->kled_class, 4);
}

TEST_F(ActionPage, CategoryAndLoadDurationClass) {
    Einw_Fatigue_Switch = 1;
    Einw_Kled_Switch = 1;
    Einw_Action* a = Action(3, "Schnee", 2, 7);
    a->kled_auto = 1;
    Open();
    Einw_Show_Action_Page(a);
    EXPECT_EQ(One(EINW_EV_KLED_CLASS)->activity, -1);  // automatic: the list is greyed
    EXPECT_EQ(One(EINW_EV_FATIGUE)->activity, 1);

    // Snow to wind: short either way; wind back to snow is medium with the
    // snow switch.
    Run(Click(With_Code(EINW_EV_ACTION_CATEGORY)[7]));
    EXPECT_EQ(a->category, 8);
    EXPECT_EQ(a->kled_class, 3);
    EXPECT_EQ(Einw_Default_Category(), 8);
    Nchw_Snow_Switch = 1;
    Run(Click(With_Code(EINW_EV_ACTION_CATEGORY)[6]));
    EXPECT_EQ(a->kled_class, 2);

    // Automatic off: the list is usable and its choice stored; categories
    // no longer change the class.
    Run(Click(One(EINW_EV_KLED_AUTO)));
    EXPECT_EQ(a->kled_auto, 0);
    EXPECT_EQ(One(EINW_EV_KLED_CLASS)->activity, 1);
    Run(Pick(EINW_EV_KLED_CLASS, 4, 5));
    EXPECT_EQ(a->kled_class, 4);
    Run(Click(With_Code(EINW_EV_ACTION_CATEGORY)[2]));
    EXPECT_EQ(a->category, 3);
    EXPECT_EQ(a->kled_class, 4);
    // Automatic on again derives at once (storage rooms: long).
    Run(Click(One(EINW_EV_KLED_AUTO)));
    EXPECT_EQ(a->kled_class, 1);
    EXPECT_EQ(One(EINW_EV_KLED_CLASS)->activity, -1);

    Run(Click(One(EINW_EV_FATIGUE)));
    EXPECT_EQ(a->fatigue, 0);
    std::string err = Run(Click(One(EINW_EV_KLED_HINT)) + Click(One(EINW_EV_FATIGUE_HINT)));
    EXPECT_NE(err.find("Klasse der Lasteinwirkungsdauer (KLED) zu."), std::string::npos) << err;
    EXPECT_NE(err.find("Ermüdungsrelevanz nach Eurocode 2"), std::string::npos) << err;

    // No KLED widgets under the bridge norm.
    Einw_Set_View_Norm(5, 3);
    Einw_Show_Action_Page(a);
    EXPECT_EQ(One(EINW_EV_KLED_AUTO)->activity, 0);
    EXPECT_EQ(One(EINW_EV_FATIGUE)->activity, 0);
}

TEST_F(FolderPage, ParentListLeavesOutTheFolderItsSubtreeAndOtherActions) {
    Einw_Action* a = Action(1, "G");
    Einw_Action* b = Action(2, "Q");
    Einw_Folder* top = Folder("oben", a);
    Einw_Folder* mine = Folder("mein Ordner", a, top);
    Einw_Folder* child = Folder("Kind", a, mine);
    Einw_Folder* grandchild = Folder("Enkel", a, child);
    Einw_Folder* sibling = Folder("daneben", a, top);
    Folder("fremd", b);
    Open();
    Einw_Show_Folder_Page(mine);
    const int list = One(EINW_EV_FOLDER_PARENT)->handle;
    ASSERT_EQ(Einw_Choice_Count(list), 3);
    EXPECT_STREQ(Einw_Choice_Text(list, 0), "kein Lastfallordner");
    EXPECT_STREQ(Einw_Choice_Text(list, 1), "oben");
    EXPECT_STREQ(Einw_Choice_Text(list, 2), "daneben");
    EXPECT_EQ(child->running_index, 0);
    EXPECT_EQ(grandchild->running_index, 0);
    EXPECT_EQ(top->running_index, 1);

    // A new parent; choosing it again changes nothing; "kein" takes it out.
    Run(Pick(EINW_EV_FOLDER_PARENT, 2));
    EXPECT_EQ(mine->parent, sibling);
    Run(Pick(EINW_EV_FOLDER_PARENT, 0));
    EXPECT_EQ(mine->parent, nullptr);
    EXPECT_EQ(child->parent, mine);

    // A damaged parent chain (a cycle) does not hang the list.
    top->parent = sibling;
    sibling->parent = top;
    EXPECT_EQ(Einw_Fill_Folder_List(list, mine, a), 3);
}

TEST_F(FolderPage, AnotherActionTakesTheWholeSubtree) {
    Einw_Action* a = Action(1, "G");
    Einw_Action* b = Action(2, "Q");
    Einw_Folder* top = Folder("oben", a);
    Einw_Folder* mine = Folder("mein Ordner", a, top);
    Einw_Folder* child = Folder("Kind", a, mine);
    Einw_Loadcase* in_child = Loadcase(1, "x", a, child);
    Einw_Loadcase* in_mine = Loadcase(2, "y", a, mine);
    Open();
    Einw_Show_Folder_Page(mine);
    Run(Pick(EINW_EV_FOLDER_ACTION, 1));
    EXPECT_EQ(mine->action, b);
    EXPECT_EQ(mine->parent, nullptr);
    EXPECT_EQ(child->action, b);
    EXPECT_EQ(child->parent, mine);
    EXPECT_EQ(in_child->action, b);
    EXPECT_EQ(in_mine->action, b);
    EXPECT_EQ(top->action, a);
    EXPECT_EQ(Einw_Current_Folder, mine);
    EXPECT_EQ(Einw_Get_Selected_Action(), b->id);
    // The same action again changes nothing.
    mine->parent = top;
    Run(Pick(EINW_EV_FOLDER_ACTION, 1));
    EXPECT_EQ(mine->parent, top);
}

TEST_F(FolderPage, TypesOfferedAndBridgeCategory) {
    Einw_Action* a = Action(1, "G");
    Einw_Folder* f = Folder("F", a, nullptr, EINW_FOLDER_SPLIT);
    int types[2] = {EINW_FOLDER_ALTERNATIVE, EINW_FOLDER_BRIDGE};
    Einw_Args args = {EINW_OPT_FOLDER_TYPES | EINW_OPT_NO_FOLDERS, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 2, types};
    Einw_Set_Page_Options(&args);
    Open();
    // A type not offered shows the first offered and stays the folder's own.
    EXPECT_EQ(Einw_Show_Folder_Page(f), 1);  // folders cannot be deleted
    const int list = One(EINW_EV_FOLDER_TYPE)->handle;
    ASSERT_EQ(Einw_Choice_Count(list), 2);
    EXPECT_STREQ(Einw_Choice_Text(list, 0), "allgemein alternativ");
    EXPECT_EQ(f->type, EINW_FOLDER_SPLIT);
    EXPECT_EQ(One(EINW_EV_BRIDGE_CATEGORY)->activity, -1);
    // Bridge-specific: the category list opens, its choice is stored.
    Run(Pick(EINW_EV_FOLDER_TYPE, 1));
    EXPECT_EQ(f->type, EINW_FOLDER_BRIDGE);
    EXPECT_EQ(Einw_Default_Folder_Type(), EINW_FOLDER_BRIDGE);
    EXPECT_EQ(One(EINW_EV_BRIDGE_CATEGORY)->activity, 1);
    Run(Pick(EINW_EV_BRIDGE_CATEGORY, 15, 13));
    EXPECT_EQ(f->bridge_category, 15);
    EXPECT_EQ(Einw_Category_Code(f), 116);
    EXPECT_STREQ(Einw_Bridge_Category_Text(26), "externe Vorspannung");
    EXPECT_EQ(Einw_Bridge_Category_Text(27), nullptr);
    // Under the bridge norm the type is fixed.
    Einw_Set_View_Norm(5, 3);
    f->type = EINW_FOLDER_ADDITIVE;
    Einw_Show_Folder_Page(f);
    EXPECT_EQ(One(EINW_EV_FOLDER_TYPE)->activity, 0);
    EXPECT_EQ(One(EINW_EV_BRIDGE_CATEGORY)->activity, 1);
}

TEST_F(FolderPage, ChoiceListsFarBeyondAnyFixedBuffer) {
    // 150 actions of full-width names give labels of about 4500 bytes, 140
    // folders of full-width names about 4400.
    char name[40];
    for (int i = 1; i <= 150; ++i) {
        std::snprintf(name, sizeof name, "Einwirkung Nummer %06d", i);
        Action(i, name);
    }
    Einw_Action* last = Einw_Action_List.tail;
    for (int i = 1; i <= 140; ++i) {
        std::snprintf(name, sizeof name, "Lastfallordner Nummer %09d", i);
        Folder(name, last);
    }
    Einw_Folder* mine = Einw_New_Folder();
    Einw_Store_Name(mine->name, EINW_FOLDER_NAME_WIDTH, "mein Ordner");
    mine->action = Einw_Action_List.head;
    Open();
    Einw_Show_Folder_Page(mine);
    const int actions = One(EINW_EV_FOLDER_ACTION)->handle;
    ASSERT_EQ(Einw_Choice_Count(actions), 150);
    EXPECT_STREQ(Einw_Choice_Text(actions, 149), "150: Einwirkung Nummer 000150");
    Run(Pick(EINW_EV_FOLDER_ACTION, 149));
    ASSERT_EQ(mine->action, last);

    // Now its parent list holds every folder of the last action.
    const int parents = One(EINW_EV_FOLDER_PARENT)->handle;
    ASSERT_EQ(Einw_Choice_Count(parents), 141);
    Run(Pick(EINW_EV_FOLDER_PARENT, 137));
    ASSERT_NE(mine->parent, nullptr);
    EXPECT_EQ(std::string(mine->parent->name), "Lastfallordner Nummer 000000137");
}

}  // namespace
