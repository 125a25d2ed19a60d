// The actions management sheet run headless: the buttons the host's flags
// leave, new objects with their names, numbers and ids, the keys, the
// protection of the delete button and the Delete key, the ids handed back
// on finishing, and the view norm the sheet falls back to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_sheet_fixture.h"
#include "nachweise/actions/einw_manage.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_tree.h"
#include "tests/nachweise/assistant/assist_fixture.h"
#include "nachweise/actions/einw_handover.h"
#include "nachweise/assistant/assist_building.h"
#include "nachweise/assistant/assist_registry.h"
#include "nachweise/assistant/assist_sheet.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/sheetcore.h"
#include "platform/treeview.h"

namespace {

class EinwManage : public EinwSheetScreen {
protected:
    void SetUp() override {
        EinwSheetScreen::SetUp();
        Assist_Install();  // as a host offering the assistant does at start-up
        Observer() = nullptr;
        Einw_Set_Import_Callback(nullptr);
        Einw_Set_Comment_Flags(0, 0, 0, 0);
    }
    void TearDown() override {
        Observer() = nullptr;
        if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
        Einw_Settings.tree = nullptr;
        EinwSheetScreen::TearDown();
    }

    // Where the sheet lies when it opens first (the screen centre).
    static int Left() { return NPIXEL_X / 2 - 315; }
    static int Top() { return NPIXEL_Y / 2 - 265; }
    // A click on the button at that offset of the button row.
    static std::string Button(int offset) {
        return "click " + std::to_string(Left() + offset + 18) + " " + std::to_string(Top() + 50) + "\n";
    }
    static std::string Finish() { return Button(548); }
    // A pointer move over the title bar: the observer runs.
    static std::string Probe() {
        return "move " + std::to_string(Left() + 300) + " " + std::to_string(Top() + 10) + "\n";
    }
    static std::string Cancel() { return Button(476); }

    // Called while the sheet waits after an event that ended no edit.
    static std::function<void()>& Observer() {
        static std::function<void()> f;
        return f;
    }
    static void Observe() {
        if (Observer()) Observer()();
    }

    // Runs the sheet with the script; returns what went to standard error.
    static std::string Run(Einw_Args* args, const std::string& script, int* result = nullptr) {
        Script(script, "verwaltung");
        Define_Call_Allways_Function(Observe);
        Activate_Call_Allways_Function(1);
        testing::internal::CaptureStderr();
        const int r = Einw_Manage_Actions(args);
        if (result) *result = r;
        Activate_Call_Allways_Function(0);
        return testing::internal::GetCapturedStderr();
    }

    // Activity of the sheet's button with the code (-2 when there is none).
    static int Activity(int code) {
        const int sheet = Top_Sheet_Index();
        for (auto& [handle, it] : Items())
            if (it.sheet == sheet && it.code == code && it.picture) return it.activity;
        return -2;
    }
    static Einw_Args Args(int flags) {
        return {flags, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    }
};

TEST_F(EinwManage, NewObjectsGetTheirNamesNumbersAndIds) {
    // Without any action a new folder is refused with the message; then an
    // action (the only one: permanent), a second action, a load case under
    // it, a folder under it and an imperfection.
    Einw_Pages_Set_Default_Category(7);
    int result = -1;
    const std::string err = Run(nullptr,
                                Button(83) + Button(47) + "type Eigenlast\nkey Enter\n" + Button(47) + "key Enter\n" +
                                    Button(119) + "key Enter\n" + Button(47) + "key Enter\n" + Button(155) +
                                    "key Enter\n" + Finish(),
                                &result);
    EXPECT_EQ(result, 1);
    EXPECT_NE(err.find("Erzeugen Sie bitte zunächst eine Einwirkung"), std::string::npos) << err;
    ASSERT_EQ(Einw_Action_List.count, 3);
    const Einw_Action* first = Einw_Action_List.head;
    const Einw_Action* second = first->next;
    EXPECT_EQ(std::string(first->name), "Eigenlast               ");
    EXPECT_EQ(first->kind, 1);
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(std::string(second->name), "neue Einwirkung         ");
    EXPECT_EQ(second->kind, 2);
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(second->id, first->id + 1);
    EXPECT_EQ(second->open_state, EINW_OPEN);
    ASSERT_EQ(Einw_Loadcase_List.count, 1);
    const Einw_Loadcase* l = Einw_Loadcase_List.head;
    EXPECT_EQ(std::string(l->name), "neuer Lastfall          ");
    EXPECT_EQ(l->number, 1);
    EXPECT_EQ(l->action, second);
    EXPECT_EQ(l->folder, nullptr);
    EXPECT_EQ(l->group_mode, EINW_GROUP_ADDITIVE);
    ASSERT_EQ(Einw_Imperfection_List.count, 1);
    const Einw_Imperfection* m = Einw_Imperfection_List.head;
    EXPECT_EQ(std::string(m->name), "neue Imperfektion       ");
    EXPECT_EQ(m->type, 1);
    EXPECT_DOUBLE_EQ(m->creep, 2.5);
    EXPECT_EQ(m->eigenmode, 1);
    // The imperfection was shown last: only its id is remembered.
    EXPECT_EQ(Einw_Get_Selected_Imperfection(), m->id);
    EXPECT_EQ(Einw_Get_Selected_Action(), -1);
}

TEST_F(EinwManage, FoldersTakeTheCurrentActionOrTheFirst) {
    Einw_Action* a = Action(1, "Eigengewicht", 1, 11);
    Einw_Action* b = Action(2, "Schnee", 2, 7);
    Einw_Args args = Args(0);
    args.select_action = b->id;
    Run(&args, Button(83) + "key Enter\n" + Finish());
    ASSERT_EQ(Einw_Folder_List.count, 1);
    const Einw_Folder* f = Einw_Folder_List.head;
    EXPECT_EQ(std::string(f->name), "Ordner für Lastfälle           "_cp);
    EXPECT_EQ(f->action, b);
    EXPECT_EQ(f->parent, nullptr);
    EXPECT_EQ(args.select_action, b->id);
    (void)a;
}

TEST_F(EinwManage, FlagsGreyTheButtons) {
    Einw_Action* a = Action(1, "Eigengewicht", 1, 11);
    Loadcase(1, "Eigengewicht", a);
    // 0x2: no new action, and no delete on any action page.
    {
        Einw_Args args = Args(EINW_OPT_NO_ACTIONS);
        args.select_action = a->id;
        std::vector<int> seen;
        Observer() = [&] { seen = {Activity(2), Activity(5)}; };
        Run(&args, Probe() + Button(47) + Button(238) + Finish());
        EXPECT_EQ(seen, (std::vector<int>{-1, -1}));
        EXPECT_EQ(Einw_Action_List.count, 1);
    }
    // 0x80: no new load case until an action is current.
    {
        Einw_Args args = Args(EINW_OPT_NEED_ACTION);
        std::vector<int> seen;
        Observer() = [&] { seen.push_back(Activity(3)); };
        Run(&args, Probe() + Button(119) + Finish());
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), -1);
        EXPECT_EQ(Einw_Loadcase_List.count, 1);
        args.select_action = a->id;
        seen.clear();
        int result = -1;
        const std::string err = Run(&args, Probe() + Button(119) + "key Enter\n" + Finish(), &result);
        EXPECT_EQ(result, 1) << err;
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), 1);
        EXPECT_EQ(Einw_Loadcase_List.count, 2);
    }
}

TEST_F(EinwManage, ViewNormFallsBackToTheFirstOffered) {
    int norms[] = {3, 1};
    Einw_Args args = Args(EINW_OPT_VIEW_NORMS);
    args.view_norm_count = 2;
    args.view_norms = norms;
    Einw_Set_View_Norm(0, 3);
    Run(&args, Cancel());
    EXPECT_EQ(Einw_Settings.view_norm, 3);
    Einw_Set_View_Norm(1, 3);
    Run(&args, Cancel());
    EXPECT_EQ(Einw_Settings.view_norm, 1);
    // One offered norm: the view-options button is inactive.
    args.view_norm_count = 1;
    int seen = 0;
    Observer() = [&] { seen = Activity(17); };
    Run(&args, Probe() + Cancel());
    EXPECT_EQ(seen, -1);
}

TEST_F(EinwManage, KeysMoveTheSelectionAndDeleteOnlyWhatIsNotProtected) {
    Einw_Action* a = Action(1, "Eigengewicht", 1, 11);
    Einw_Loadcase* l1 = Loadcase(1, "G1", a);
    Einw_Loadcase* l2 = Loadcase(2, "G2", a);
    Einw_Args args = Args(EINW_OPT_PROTECTED);
    args.select_loadcase = l1->id;
    args.select_action = a->id;
    args.protected_loadcase = l2->id;
    // Down to the protected load case: Delete does nothing there; the down
    // key on the last row changes nothing.
    int result = -1;
    std::string err = Run(&args, "key down\nkey down\nkey delete\n" + Finish(), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Einw_Loadcase_List.count, 2);
    EXPECT_EQ(args.select_loadcase, l2->id);
    // Up to the first load case: Delete asks and removes it.
    err = Run(&args, "answer yes\nkey up\nkey delete\n" + Cancel(), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Einw_Loadcase_List.count, 1) << err;
    EXPECT_EQ(args.select_loadcase, l2->id);  // cancel leaves the record alone
    (void)l1;
}

TEST_F(EinwManage, AnEmptyStructureRunsTheAssistantFirst) {
    // No template offered: the assistant shows nothing, the start page stays.
    assist_test::Reset();
    Assist_Reset_Sheet_Centre();
    int result = -1;
    Run(nullptr, Finish(), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Einw_Action_List.count, 0);
    // With the building template offered, the first clicks go to the
    // assistant, which creates the structure before the sheet takes events.
    for (int i = 0; i < ASSIST_SLOTS; ++i) Assist_Templates[i].enabled = 0;
    Assist_Templates[0].enabled = 1;
    const int x0 = NPIXEL_X / 2 - ASSIST_HALF_WIDTH, y0 = NPIXEL_Y / 2 - ASSIST_HALF_HEIGHT;
    auto at = [&](int dx, int dy) { return "click " + std::to_string(x0 + dx) + " " + std::to_string(y0 + dy) + "\n"; };
    Assist_Building_Answers.permanent = 1;
    const std::string err = Run(nullptr, at(196 + 18, 371 + 12) + at(217 + 18, 378 + 12) + Finish(), &result);
    EXPECT_EQ(result, 1);
    EXPECT_GT(Einw_Action_List.count, 0) << err;
    assist_test::Reset();
}

TEST_F(EinwManage, TheLoadCaseLimitOnlyWarnsOnClosing) {
    Einw_Action* a = Action(1, "Eigengewicht", 1, 11);
    Loadcase(1, "G1", a);
    Einw_Args args = Args(0);
    args.select_action = a->id;
    Einw_Set_Loadcase_Limit(1, "Testprogramm");
    const std::string err = Run(&args, Button(119) + "key Enter\n" + Finish());
    Einw_Set_Loadcase_Limit(-1, nullptr);
    EXPECT_EQ(Einw_Loadcase_List.count, 2);
    EXPECT_NE(err.find("Warnung"), std::string::npos) << err;
}

TEST_F(EinwManage, FullScreenAndThePictures) {
    Action(1, "Eigengewicht", 1, 11);
    Einw_Args args = Args(EINW_OPT_FULL_SCREEN);
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    Observer() = [&] { Sheet_Rect(*Top_Sheet(), &x1, &y1, &x2, &y2); };
    // Buttons stand 30 pixels higher than on the small sheet.
    Run(&args, "move 300 5\nclick " + std::to_string(548 + 18) + " " + std::to_string(-30 + 50) + "\n");
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, NPIXEL_X - 1);
    EXPECT_EQ(y2, NPIXEL_Y - 1);
    EXPECT_EQ(pxDrawTransparentDIB("Einwbuts.bmp", 0, 0, 610, 33, 201, -1, 192, 192, 192), WT_BMP_OK);
    EXPECT_EQ(pxDrawTransparentDIB("infospot.bmp", 0, 0, 64, 64, 201, -1, 0, 255, 255), WT_BMP_OK);
}

int Imports = 0;
void Count_Import() { ++Imports; }

TEST_F(EinwManage, CommentAndImportButtons) {
    Einw_Action* a = Action(1, "Eigengewicht", 1, 11);
    Einw_Loadcase* l = Loadcase(1, "G1", a);
    Einw_Set_Comment_Flags(1, 0, 0, 0);
    struct Case {
        int action, loadcase;
        int comment;  // activity of the comment button
    } cases[] = {{a->id, -1, 1}, {-1, l->id, -1}};
    for (const Case& c : cases) {
        Einw_Args args = Args(0);
        args.select_action = c.action;
        args.select_loadcase = c.loadcase;
        int seen = -3, import = -3;
        Observer() = [&] {
            seen = Activity(18);
            import = Activity(13);
        };
        Run(&args, Probe() + Finish());
        EXPECT_EQ(seen, c.comment) << c.action;
        EXPECT_EQ(import, -2);  // no import button without the host's callback
    }
    // With the callback the import button is there and calls it.
    Einw_Set_Import_Callback(Count_Import);
    Imports = 0;
    Run(nullptr, Button(585) + Finish());
    Einw_Set_Import_Callback(nullptr);
    EXPECT_EQ(Imports, 1);
}

}  // namespace
