// The session kit itself: the program comes up in its real window on a
// virtual X server of the user's size, takes a click and typed digits sent
// through the server, saves by Ctrl+S and ends by the close box; the project
// file read back holds what was typed. A machine where no X server starts
// fails here.
#include <algorithm>
#include <string>
#include <vector>

#include "kit/xsession.h"
#include "realwindow/project_fields.h"

#include <gtest/gtest.h>

namespace {

struct Size {
    int width, height;
};

class Session : public testing::TestWithParam<Size> {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_P(Session, TypedWidthIsSavedByCtrlSAndTheCloseBoxEndsWithoutQuestion) {
    const Size size = GetParam();
    ASSERT_TRUE(Xs_Start_Server(size.width, size.height)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    // The sample as shipped: 250 cm wide.
    ASSERT_EQ(Project_Field(Xs_Read_Project(), WIDTH_FIELD), "250.000");
    Xs_Set_Delay(20);
    // "Breite" stands at the page's top whatever the window's size.
    ASSERT_TRUE(Xs_Click(372, 71)) << Xs_Error();
    // The kit's own check waits for the field's editor; the table of
    // sequences types on at once.
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    ASSERT_TRUE(Xs_Type("211")) << Xs_Error();
    ASSERT_TRUE(Xs_Key("Return")) << Xs_Error();
    ASSERT_TRUE(Xs_Key("ctrl+s")) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    EXPECT_EQ(Project_Field(Xs_Read_Project(), WIDTH_FIELD), "211.000") << Xs_Program_Stderr();
    // Saved: the close box ends the program without a question.
    ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
    EXPECT_EQ(Xs_Wait_Program_End(), 1) << Xs_Program_Stderr();
}

INSTANTIATE_TEST_SUITE_P(Displays, Session, testing::Values(Size{1024, 768}, Size{1366, 768}, Size{1920, 1080}),
                         [](const testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace

// The window bench's page checksum: equal for the same picture, different
// whenever any pixel of the area differs, read the same way after the
// picture changed. The change is a small one: with the field's editor
// already open, one more digit typed changes a few pixels of one place, as
// two pages of one table differ in a few digits; a read of some columns
// alone (every 15 % of the width, 8 pixels wide, as the bench once read)
// misses it, the checksum does not.
TEST(SessionChecksum, TellsPicturesApartByEveryPixel) {
    constexpr int W = 1024, H = 700;
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    auto Read = [](std::vector<long>* pixels, unsigned long long* sum) {
        ASSERT_TRUE(Xs_Read_Rect(0, 0, W, H, pixels)) << Xs_Error();
        ASSERT_TRUE(Xs_Rect_Checksum(0, 0, W, H, sum)) << Xs_Error();
    };
    // "Breite" at the page's top: its editor opened, one digit typed.
    ASSERT_TRUE(Xs_Click(372, 71)) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    ASSERT_TRUE(Xs_Type("2")) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    std::vector<long> first, again, typed;
    unsigned long long first_sum = 0, again_sum = 0, typed_sum = 0;
    Read(&first, &first_sum);
    Read(&again, &again_sum);
    ASSERT_EQ(first, again) << "the window changed on its own";
    EXPECT_EQ(first_sum, again_sum);
    // One more digit into the open editor.
    ASSERT_TRUE(Xs_Type("7")) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    Read(&typed, &typed_sum);
    ASSERT_EQ(typed.size(), first.size());
    long differing = 0;
    int left = W, right = -1;
    bool in_old_columns = false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == first[i]) continue;
        ++differing;
        const int x = static_cast<int>(i % W);
        left = std::min(left, x);
        right = std::max(right, x);
        for (const int percent : {15, 30, 45, 60})
            if (x >= W * percent / 100 && x < W * percent / 100 + 8) in_old_columns = true;
    }
    ASSERT_GT(differing, 0) << "the typed digit changed nothing on the screen";
    // The picture is the small change it is meant to be.
    EXPECT_LT(right - left, 40) << "pixels differ from x " << left << " to " << right;
    EXPECT_FALSE(in_old_columns) << "the digit fell into a column the old read took: the test would not tell";
    EXPECT_NE(typed_sum, first_sum) << differing << " pixels differ";
}
