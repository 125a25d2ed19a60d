// The object selection sheet of a check, run headless: ticking by button
// and by click, OK and cancel, a kind without objects, the columns.
#include <string>
#include <vector>

#include "tests/nachweise/checks/nchw_add_fixture.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_objsheet.h"
#include "platform/pixel.h"

namespace {

class NchwObjSheet : public NchwWindow {
protected:
    void SetUp() override {
        NchwWindow::SetUp();
        Nchw_Reset_Host_Objects(2, 50);
        for (int n : {5, 3, 7}) Nchw_Add_Host_Object(2, n, "Stab");
    }
    void TearDown() override {
        Nchw_Reset_Host_Objects(2, 0);
        Nchw_Get_Page_Config().object_selection_dialog = nullptr;
        NchwWindow::TearDown();
    }
    static int* List(std::vector<int> numbers) {
        int* l = static_cast<int*>(Nchw_Alloc_Block(numbers.size() + 1, sizeof(int)));
        l[0] = static_cast<int>(numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i) l[i + 1] = numbers[i];
        return l;
    }
    static std::vector<int> Numbers(const int* l) {
        return l ? std::vector<int>(l + 1, l + 1 + l[0]) : std::vector<int>{};
    }
    // The sheet's top left at the screen centre.
    static int X1() { return NPIXEL_X / 2 - NCHW_OBJSHEET_HALF_WIDTH; }
    static int Y1() { return NPIXEL_Y / 2 - NCHW_OBJSHEET_HALF_UP; }
    static std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::string Button(int dx) { return Click(X1() + dx + 12, Y1() + 39 + 10); }
    static std::string Row(int i) { return Click(X1() + 11 + 40, Y1() + 71 + 12 + NCHW_OBJECT_ROW_HEIGHT * i); }
    static std::string Ok() { return Button(461); }
    static std::string Cancel() { return Button(399); }
};

TEST_F(NchwObjSheet, OkCollectsTheTickedRowsInTableOrder) {
    // All ticked, then the second row (3) unticked by a click.
    Script((Button(9) + Row(1) + Ok()).c_str());
    int* result = Nchw_Select_Objects_Dialog(2, "Stäbe                ", List({3}));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Numbers(result), (std::vector<int>{5, 7}));
    Nchw_Free_Block(result);

    // Invert of the ticked list row 3, then nothing ticked at all: none.
    Script((Button(269) + Button(143) + Ok()).c_str());
    result = Nchw_Select_Objects_Dialog(2, "Stäbe", List({3}));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, nullptr);
}

TEST_F(NchwObjSheet, CancelReturnsTheListUnchangedAndThePageHookKeepsIt) {
    int* given = List({7, 5});
    Script((Button(9) + Cancel()).c_str());
    int* result = Nchw_Select_Objects_Dialog(2, "Stäbe", given);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, given);
    EXPECT_EQ(Numbers(result), (std::vector<int>{7, 5}));

    // The page's hook leaves the freeing of the old list to the page.
    Nchw_Install_Object_Selection_Sheet();
    ASSERT_NE(Nchw_Get_Page_Config().object_selection_dialog, nullptr);
    Script((Row(0) + Ok()).c_str());
    int* chosen = Nchw_Get_Page_Config().object_selection_dialog(2, "Stäbe", given);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Numbers(chosen), (std::vector<int>{7}));  // 5 unticked by the click
    EXPECT_EQ(Numbers(given), (std::vector<int>{7, 5}));  // still ours
    Nchw_Free_Block(chosen);
    Nchw_Free_Block(given);
}

TEST_F(NchwObjSheet, KindWithoutObjectsSaysSoAndLeavesTheList) {
    Nchw_Reset_Host_Objects(4, 10);
    int* given = List({1});
    Script("");
    int* result = Nchw_Select_Objects_Dialog(4, "Anschlüsse"_cp, given);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(Says(said, "Es existieren aktuell keine"));
    EXPECT_TRUE(Says(said, "Nachweisobjekte vom Typ"));
    EXPECT_TRUE(Says(said, "Anschlüsse"_cp));
    EXPECT_EQ(Nchw_Select_Objects_Dialog(9, "x", given), nullptr);
    EXPECT_EQ(Numbers(given), (std::vector<int>{1}));
    Nchw_Free_Block(given);
    Nchw_Reset_Host_Objects(4, 0);
}

TEST_F(NchwObjSheet, FortyFiveObjectsMakeThreeColumns) {
    Nchw_Reset_Host_Objects(2, 50);
    for (int n = 1; n <= 45; ++n) Nchw_Add_Host_Object(2, n, "S");
    Nchw_Object_Kind = 2;
    EXPECT_EQ(Nchw_Object_Columns(45), 3);
    EXPECT_EQ(Nchw_Object_Columns(40), 2);
    EXPECT_EQ(Nchw_Object_Columns(0), 0);
    const int w = 100;
    EXPECT_EQ(Nchw_Object_Row_At(40, 12, w), 0);
    EXPECT_EQ(Nchw_Object_Row_At(40 + w, 12 + 19 * NCHW_OBJECT_ROW_HEIGHT, w), 39);
    EXPECT_EQ(Nchw_Object_Row_At(40 + 2 * w, 12 + 4 * NCHW_OBJECT_ROW_HEIGHT, w), 44);
    EXPECT_EQ(Nchw_Object_Row_At(40 + 2 * w, 12 + 5 * NCHW_OBJECT_ROW_HEIGHT, w), -1);
    EXPECT_EQ(Nchw_Object_Row_At(5, 12, w), -1);
    Nchw_Set_All_Objects(1);
    Nchw_Set_All_Objects(2);
    EXPECT_EQ(Nchw_Collect_Selected_Objects(), nullptr);
}

}  // namespace
