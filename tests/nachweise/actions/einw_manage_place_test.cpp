// Where the actions management sheet opens: about the screen's centre at
// first, where the user dragged it on the next run, and about the centre
// again after the library's reset (a new project, a new test).
#include <gtest/gtest.h>

#include <string>

#include "nachweise/actions/einw_manage.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_reset.h"
#include "platform/pixel.h"
#include "tests/nachweise/actions/einw_sheet_fixture.h"

namespace {

class EinwManagePlace : public EinwSheetScreen {
protected:
    void TearDown() override {
        Einw_Reset_Library();
        EinwSheetScreen::TearDown();
    }
    // The sheet is 630 x 530 pixels; its "Bearbeitung beenden" button
    // stands 548 pixels right of its left edge and 38 below its top, 36 x 25
    // pixels large.
    static int Left() { return NPIXEL_X / 2 - 315; }
    static int Top() { return NPIXEL_Y / 2 - 265; }
    static std::string Finish_At(int dx, int dy) {
        return "click " + std::to_string(Left() + dx + 548 + 18) + " " + std::to_string(Top() + dy + 38 + 12) + "\n";
    }
    // Runs the sheet on the script; 1 when it ended with the finish button.
    static int Run(const std::string& script) {
        Script(script, "place");
        Einw_Args args = {0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
        return Einw_Manage_Actions(&args);
    }
    static void One_Action() { Action(1, "Eigengewicht", 1, 11); }
};

TEST_F(EinwManagePlace, OpensWhereTheUserLeftItUntilTheReset) {
    One_Action();
    // Dragged by its title bar 40 pixels right and 30 down, then finished
    // there.
    const int x = Left() + 200, y = Top() + 10;
    ASSERT_EQ(Run("press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x + 20) + " " +
                  std::to_string(y + 15) + "\nrelease " + std::to_string(x + 40) + " " + std::to_string(y + 30) +
                  "\n" + Finish_At(40, 30)),
              1);
    // The next run opens it there: its finish button where the drag left it,
    // none at the centred place.
    EXPECT_EQ(Run(Finish_At(40, 30)), 1);
    EXPECT_EQ(Run(Finish_At(0, 0)), 0);
    // After the reset about the centre again.
    Einw_Reset_Library();
    One_Action();
    EXPECT_EQ(Run(Finish_At(0, 0)), 1);
}

}  // namespace
