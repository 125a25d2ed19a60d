// Property page of a load case, run headless: the widgets by the load
// case's place and the sheet's options, edits stored into the record, the
// no-action box, and an action list far longer than any fixed buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_pages_fixture.h"
#include "nachweise/actions/einw_file.h"

namespace {

using LoadcasePage = EinwPages;

// Activities of number, no-action box, action list, folder list, group-mode
// list and the ten letter buttons (all equal).
struct Shown {
    int number, no_action, action, folder, mode, letters;
    bool operator==(const Shown& o) const {
        return number == o.number && no_action == o.no_action && action == o.action && folder == o.folder &&
               mode == o.mode && letters == o.letters;
    }
};
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << s.number << " " << s.no_action << " " << s.action << " " << s.folder << " " << s.mode << " "
              << s.letters;
}

Shown Now() {
    std::vector<int> letters = EinwPages::Activities(EINW_EV_GROUP_LETTER);
    for (int a : letters) EXPECT_EQ(a, letters.front());
    return Shown{EinwPages::One(EINW_EV_LOADCASE_NUMBER)->activity, EinwPages::One(EINW_EV_NO_ACTION)->activity,
                 EinwPages::One(EINW_EV_LOADCASE_ACTION)->activity, EinwPages::One(EINW_EV_LOADCASE_FOLDER)->activity,
                 EinwPages::One(EINW_EV_GROUP_MODE)->activity, letters.front()};
}

TEST_F(LoadcasePage, WidgetsByPlaceNormAndOptions) {
    Einw_Action* a = Action(1, "G");
    Einw_Folder* f = Folder("F", a);
    Einw_Loadcase* additive = Loadcase(1, "add", a);
    Einw_Loadcase* alternative = Loadcase(2, "alt", a);
    alternative->group_mode = EINW_GROUP_ALTERNATIVE;
    Einw_Loadcase* in_folder = Loadcase(3, "im Ordner", a, f);
    in_folder->group_mode = EINW_GROUP_ALTERNATIVE;
    Einw_Loadcase* loose = Loadcase(4, "ohne", nullptr);
    struct Case {
        const char* what;
        Einw_Loadcase* loadcase;
        int norm;
        int flags;
        Shown shown;
    } cases[] = {
        {"additive", additive, 0, 0, {1, 1, 1, 1, 1, -1}},
        {"alternative", alternative, 0, 0, {1, 1, 1, 1, 1, 1}},
        {"in a folder", in_folder, 0, 0, {1, 1, 1, 1, 0, 0}},
        {"without action", loose, 0, 0, {1, 1, -1, -1, -1, -1}},
        {"bridges", alternative, 5, 0, {1, 1, 1, 1, 0, 0}},
        {"action required, has one", additive, 0, EINW_OPT_NEED_ACTION, {1, -1, 1, 1, 1, -1}},
        {"action required, has none", loose, 0, EINW_OPT_NEED_ACTION, {1, 1, -1, -1, -1, -1}},
        {"no folders", additive, 0, EINW_OPT_NO_FOLDERS, {1, 1, 1, -1, 1, -1}},
    };
    Open();
    for (const Case& c : cases) {
        Einw_Set_View_Norm(c.norm, 3);
        Einw_Args args = {c.flags, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
        Einw_Set_Page_Options(&args);
        EXPECT_EQ(Einw_Show_Loadcase_Page(c.loadcase), 0) << c.what;
        EXPECT_EQ(Now(), c.shown) << c.what;
    }
    // The remembered selection and the protection.
    Einw_Set_Page_Options(nullptr);
    Einw_Show_Loadcase_Page(in_folder);
    EXPECT_EQ(Einw_Get_Selected_Loadcase(), in_folder->id);
    EXPECT_EQ(Einw_Get_Selected_Action(), a->id);
    Einw_Protected_Loadcase_Id = in_folder->id;
    EXPECT_EQ(Einw_Show_Loadcase_Page(in_folder), 1);
    Einw_Args args = {EINW_OPT_NO_LOADCASES, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    Einw_Set_Page_Options(&args);
    EXPECT_EQ(Einw_Show_Loadcase_Page(additive), 1);
}

TEST_F(LoadcasePage, NoActionBoxGivesTheActionBackButNotTheFolder) {
    Action(1, "G");
    Einw_Action* a2 = Action(2, "Q");
    Folder("eins", a2);
    Folder("zwei", a2);
    Einw_Folder* third = Folder("drei", a2);
    Einw_Loadcase* l = Loadcase(7, "Verkehr", a2, third);
    Open();
    Einw_Show_Loadcase_Page(l);
    std::string err = Run(Click(One(EINW_EV_NO_ACTION)));
    EXPECT_EQ(l->action, nullptr);
    EXPECT_EQ(l->folder, nullptr);
    EXPECT_NE(err.find("nicht berücksichtigt werden!"), std::string::npos) << err;
    EXPECT_EQ(Einw_Get_Selected_Action(), -1);
    err = Run(Click(One(EINW_EV_NO_ACTION)));
    EXPECT_EQ(l->action, a2);
    EXPECT_EQ(l->folder, nullptr);
    EXPECT_EQ(err.find("Warnung"), std::string::npos) << err;
}

TEST_F(LoadcasePage, EditsOfNumberNameActionFolderAndGroup) {
    Einw_Action* a = Action(1, "G");
    Einw_Action* b = Action(2, "Q");
    Einw_Folder* fa = Folder("bei G", a);
    Einw_Folder* fb = Folder("bei Q", b);
    Einw_Loadcase* l = Loadcase(4, "x", a, fa);
    Einw_Loadcase* k = Loadcase(6, "y", a);
    Open();
    Einw_Show_Loadcase_Page(l);

    Run(Type(EINW_EV_LOADCASE_NUMBER, "9"));
    EXPECT_EQ(l->number, 9);
    EXPECT_EQ(Einw_Loadcase_List.head, k);
    Run(Type(EINW_EV_LOADCASE_NUMBER, "-1"));
    EXPECT_EQ(l->number, 9);
    Run(Type(EINW_EV_LOADCASE_NAME, "Wind 'links'"));
    EXPECT_EQ(std::string(l->name), "Wind `links`            ");

    // Another action: the folder goes; the folder list follows the action.
    Run(Pick(EINW_EV_LOADCASE_ACTION, 1));
    EXPECT_EQ(l->action, b);
    EXPECT_EQ(l->folder, nullptr);
    const int folders = One(EINW_EV_LOADCASE_FOLDER)->handle;
    ASSERT_EQ(Einw_Choice_Count(folders), 2);
    EXPECT_STREQ(Einw_Choice_Text(folders, 1), "bei Q");
    Run(Pick(EINW_EV_LOADCASE_FOLDER, 1));
    EXPECT_EQ(l->folder, fb);
    EXPECT_EQ(One(EINW_EV_GROUP_MODE)->activity, 0);
    Run(Pick(EINW_EV_LOADCASE_FOLDER, 0));
    EXPECT_EQ(l->folder, nullptr);

    // Alternative in group C; both become the defaults of new load cases.
    EXPECT_EQ(Activities(EINW_EV_GROUP_LETTER).front(), -1);
    Run(Pick(EINW_EV_GROUP_MODE, 1));
    EXPECT_EQ(l->group_mode, EINW_GROUP_ALTERNATIVE);
    EXPECT_EQ(Activities(EINW_EV_GROUP_LETTER).front(), 1);
    Run(Click(With_Code(EINW_EV_GROUP_LETTER)[2]));
    EXPECT_EQ(l->group_letter, 3);
    EXPECT_EQ(Einw_Default_Group_Mode(), EINW_GROUP_ALTERNATIVE);
    EXPECT_EQ(Einw_Default_Group_Letter(), 3);
    Einw_Set_Default_Group(1, 1);
}

TEST_F(LoadcasePage, ActionListFarBeyondAnyFixedBuffer) {
    char name[40];
    for (int i = 1; i <= 200; ++i) {
        std::snprintf(name, sizeof name, "Einwirkung lang %08d", i);
        Action(1000 + i, name);
    }
    Einw_Loadcase* l = Loadcase(1, "x", Einw_Action_List.head);
    Open();
    Einw_Show_Loadcase_Page(l);
    const int actions = One(EINW_EV_LOADCASE_ACTION)->handle;
    ASSERT_EQ(Einw_Choice_Count(actions), 200);
    EXPECT_STREQ(Einw_Choice_Text(actions, 199), "1200: Einwirkung lang 00000200");
    Run(Pick(EINW_EV_LOADCASE_ACTION, 190));
    ASSERT_NE(l->action, nullptr);
    EXPECT_EQ(l->action->number, 1191);
}

}  // namespace
