// Aluminium and steel grades in a sheet's string list: one row per id, the
// position of the selected id.
#include <gtest/gtest.h>

#include <climits>

#include "catalogues/alguete.h"
#include "catalogues/screens/catalogue_fields.h"
#include "catalogues/zorvextr/stguete.h"
#include "tests/catalogues/headless_screen.h"
#include "platform/propsheet.h"

namespace {

class Sheet_Lists : public ::testing::Test {
protected:
    int position = 0;
    int list = 0;
    void SetUp() override {
        Start_Headless_Screen();
        Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Test", 2, 0);
        list = Add_Stringlist_to_PS(20, 40, 1, 5, 20, 5, 10, &position);
        ASSERT_NE(list, 0);
    }
    void TearDown() override { Undefine_Prop_Sheet(); }
    // Rows the list holds: the position the next row would take.
    int Rows() {
        const int next = Fill_Stringlist_of_PS(list, "x", 0);
        Truncate_Stringlist_of_PS(list, next, 0);
        return next;
    }
};

TEST_F(Sheet_Lists, AluminiumIdsAndTheSelectedPosition) {
    const int ids[4] = {0, 3, 200, 3};
    EXPECT_EQ(Alu_Fill_List(list, ids, 4, 3), 3) << "the last position of the selected id";
    EXPECT_EQ(Rows(), 4);
    Truncate_Stringlist_of_PS(list, 0, 0);
    EXPECT_EQ(Alu_Fill_List(list, ids, 4, 96), 0) << "not in the ids";
    Truncate_Stringlist_of_PS(list, 0, 0);
    EXPECT_EQ(Alu_Fill_List(list, ids, 2, 3), 1);
    EXPECT_EQ(Rows(), 2);
    Truncate_Stringlist_of_PS(list, 0, 0);
    EXPECT_EQ(Alu_Fill_List(list, nullptr, 4, 3), 0);
    EXPECT_EQ(Alu_Fill_List(list, ids, 0, 0), 0);
    EXPECT_EQ(Alu_Fill_List(list, ids, -5, 0), 0);
    EXPECT_EQ(Rows(), 0) << "nothing appended without ids";
}

TEST_F(Sheet_Lists, SteelIdsAndTheSelectedPosition) {
    const int ids[3] = {0x10005, 7, INT_MAX};
    EXPECT_EQ(Stahl_Fill_List(list, ids, 3, 7), 1);
    EXPECT_EQ(Rows(), 3);
    Truncate_Stringlist_of_PS(list, 0, 0);
    EXPECT_EQ(Stahl_Fill_List(list, ids, 3, 5), 0);
    EXPECT_EQ(Stahl_Fill_List(list, nullptr, 3, 5), 0);
    // A list that is full takes no more rows; nothing is written past it.
    Truncate_Stringlist_of_PS(list, 0, 0);
    const int many[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Stahl_Fill_List(list, many, 12, 11), 11) << "positions count in the ids";
    EXPECT_EQ(Fill_Stringlist_of_PS(list, "y", 0), -1) << "the list is full";
    testing::internal::GetCapturedStderr();
    Truncate_Stringlist_of_PS(list, 9, 0);
    EXPECT_EQ(Rows(), 9);
}

}  // namespace
