// The view-options sheet opened from the management sheet, run headless:
// OK takes the chosen norm, rewrites the captions and shows the action page
// again; cancel changes nothing; the norms are those the host offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_sheet_fixture.h"
#include "nachweise/actions/einw_manage.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_texts.h"
#include "nachweise/actions/einw_tree.h"
#include "platform/pixel.h"
#include "platform/sheetcore.h"
#include "platform/treeview.h"

namespace {

class EinwViewOptions : public EinwSheetScreen {
protected:
    void TearDown() override {
        if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
        Einw_Settings.tree = nullptr;
        EinwSheetScreen::TearDown();
    }
    static std::string Click(int x, int y) {
        return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    // The view-options button of the management sheet at the screen centre.
    static std::string Open_Options() { return Click(NPIXEL_X / 2 - 315 + 284 + 18, NPIXEL_Y / 2 - 265 + 50); }
    static std::string Finish() { return Click(NPIXEL_X / 2 - 315 + 548 + 18, NPIXEL_Y / 2 - 265 + 50); }
    // The options sheet's corner, its drop-down row and its two buttons.
    static int X1() { return NPIXEL_X / 2 - 127; }
    static int Y1() { return NPIXEL_Y / 2 - 94; }
    static std::string Pick(int row) {
        return Click(X1() + 16 + 18, Y1() + 68 + 12) + Click(X1() + 16 + 39 + 20, Y1() + 68 + 26 + 2 + 16 * row + 8);
    }
    static std::string Ok() { return Click(X1() + 253 - 52 + 18, Y1() + 188 - 38 + 12); }
    static std::string Cancel() { return Click(X1() + 16 + 18, Y1() + 188 - 38 + 12); }

    // Activities of the action page's category buttons, in order.
    static std::vector<int> Category_Activities() {
        std::vector<int> a;
        for (auto& [handle, it] : Items())
            if (it.sheet >= 0 && it.code == EINW_EV_ACTION_CATEGORY) a.push_back(it.activity);
        return a;
    }
};

TEST_F(EinwViewOptions, OkTakesTheChosenNormCancelKeepsIt) {
    Einw_Action* a = Action(1, "Schnee", 2, 7);
    Einw_Args args = {0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    struct Case {
        std::string script;
        int norm_after;
    } cases[] = {
        {Open_Options() + Pick(2) + Ok(), 2},      // DIN 18800
        {Open_Options() + Pick(1) + Cancel(), 2},  // nothing changes
        {Open_Options() + Pick(0) + Ok(), 0},
    };
    for (const Case& c : cases) {
        Script(c.script + Finish(), "optionen");
        EXPECT_EQ(Einw_Manage_Actions(&args), 1);
        EXPECT_EQ(Einw_Settings.view_norm, c.norm_after) << c.script;
    }
}

TEST_F(EinwViewOptions, CaptionsFollowTheNormWhileThePageIsShown) {
    Einw_Action* a = Action(1, "Schnee", 2, 7);
    Einw_Args args = {0, a->id, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    // Caption of category 7 and the category buttons' activities whenever
    // the management sheet waits.
    static std::string caption;
    static std::vector<int> activities;
    caption.clear();
    activities.clear();
    Define_Call_Allways_Function([] {
        caption = Einw_Category_Captions[6];
        activities = Category_Activities();
    });
    Activate_Call_Allways_Function(1);
    const std::string probe = "move " + std::to_string(NPIXEL_X / 2) + " " + std::to_string(NPIXEL_Y / 2 - 255) + "\n";
    Script(probe + Open_Options() + Pick(2) + Ok() + probe + Finish(), "beschriftung");
    Einw_Set_View_Norm(0, 3);
    EXPECT_EQ(Einw_Manage_Actions(&args), 1);
    // No categories under DIN 18800: blank captions, the buttons greyed on
    // the page shown again.
    EXPECT_EQ(caption, " ");
    EXPECT_EQ(activities, std::vector<int>(11, -1));
}

TEST_F(EinwViewOptions, OnlyTheOfferedNormsAreListed) {
    Action(1, "Wind", 2, 8);
    int norms[] = {4, 1};
    Einw_Args args = {EINW_OPT_VIEW_NORMS, -1, -1, -1, -1, -1, -1, 2, norms, 0, nullptr, 0, nullptr};
    Einw_Set_View_Norm(1, 3);
    Script(Open_Options() + Pick(0) + Ok() + Finish(), "angebot");
    EXPECT_EQ(Einw_Manage_Actions(&args), 1);
    EXPECT_EQ(Einw_Settings.view_norm, 4);
}

}  // namespace
