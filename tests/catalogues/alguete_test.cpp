// Aluminium alloys: the built-in rows, the fallback for ids without a row,
// and the user-defined alloys (replace by number, growth, removal order,
// copied alloy texts).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "catalogues/alguete.h"
#include "platform/cp437.h"

namespace {

class Aluminium : public ::testing::Test {
protected:
    void SetUp() override { Alu_Reset_User_Alloys(); }
    void TearDown() override { Alu_Reset_User_Alloys(); }
    static Alu_Grade_Row Row(int id, const char* alloy, double f_u) {
        Alu_Grade_Row r = Alu_Alloys[0];
        r.id = id;
        r.name = "Eigene";
        r.alloy = alloy;
        r.f_u = f_u;
        return r;
    }
};

TEST_F(Aluminium, BuiltInRowsAndTheirTexts) {
    for (int id = 0; id < ALU_ALLOY_COUNT; ++id) {
        const Alu_Grade_Row* r = Alu_Get_Alloy(id);
        ASSERT_EQ(r, &Alu_Alloys[id]);
        EXPECT_EQ(r->id, id);
        for (const char* t : {r->name, r->alloy, r->temper, r->buckling_class}) ASSERT_NE(t, nullptr);
        // The name starts with the alloy's own designation.
        const std::string alloy = std::string(r->alloy).substr(0, 4);
        EXPECT_EQ(std::string(r->name).substr(0, 4), alloy) << id;
        EXPECT_DOUBLE_EQ(r->e, 70000);
        EXPECT_DOUBLE_EQ(r->g, 27000);
        EXPECT_LT(r->t_from, r->t_to) << id;
        EXPECT_LT(r->f_o, r->f_u) << id;
        EXPECT_LE(r->f_o_haz, r->f_o) << id;
        EXPECT_TRUE(!std::strcmp(r->buckling_class, "A") || !std::strcmp(r->buckling_class, "B"));
    }
    EXPECT_STREQ(Alu_Get_Name(0), "3004 H14");
    EXPECT_STREQ(Alu_Get_Name(96), "6082 T6 (T)");
    EXPECT_STREQ(Alu_Get_Temper(96), "T6, transversal");
    EXPECT_STREQ(Alu_Get_Temper(92), "H112, längs"_cp);
    EXPECT_STREQ(Alu_Get_Name(30), "5083 O/H111 ≤ 50"_cp);
    EXPECT_STREQ(Alu_Get_Alloy_Text(13), "5005/5005A");
    EXPECT_DOUBLE_EQ(Alu_Get_Fo(45), 280);
    EXPECT_DOUBLE_EQ(Alu_Get_Fu(45), 350);
    EXPECT_DOUBLE_EQ(Alu_Get_T_From(31), 50.001);
    EXPECT_DOUBLE_EQ(Alu_Get_T_To(86), 150);
    // The rows of 6005A carry that alloy in their alloy text as well.
    for (int id = 75; id <= 79; ++id) {
        EXPECT_EQ(std::string(Alu_Get_Name(id)).substr(0, 5), "6005A");
        EXPECT_STREQ(Alu_Get_Alloy_Text(id), "6005A") << id;
    }
    // The high word does not select anything: the low 16 bits are the row.
    EXPECT_STREQ(Alu_Get_Name(0x10005), Alu_Get_Name(5));
    EXPECT_STREQ(Alu_Get_Name(INT_MIN), Alu_Get_Name(0));
}

TEST_F(Aluminium, IdsWithoutARowTakeTheDefault) {
    const Alu_Grade_Row* d = Alu_Get_Default_Alloy();
    EXPECT_EQ(d, &Alu_Default_Alloy);
    EXPECT_EQ(d->id, 97);
    for (int id : {97, 200, 0x7FFF, 0x8005, 0x8000, -1, INT_MAX, 0x1FFFF}) {
        EXPECT_EQ(Alu_Get_Alloy(id), d) << id;
        EXPECT_STREQ(Alu_Get_Name(id), "?????");
        EXPECT_STREQ(Alu_Get_Alloy_Text(id), "?????");
        EXPECT_STREQ(Alu_Get_Temper(id), "?????");
        EXPECT_DOUBLE_EQ(Alu_Get_T_From(id), 0);
        EXPECT_DOUBLE_EQ(Alu_Get_T_To(id), 10);
        EXPECT_DOUBLE_EQ(Alu_Get_Fo(id), 180);
        EXPECT_DOUBLE_EQ(Alu_Get_Fu(id), 220);
    }
}

TEST_F(Aluminium, UserAlloysReplaceByNumberGrowByTenAndKeepOrder) {
    EXPECT_EQ(Alu_Set_User_Alloy(nullptr), 0);
    Alu_Grade_Row r = Row(5, "AW-5", 111);
    EXPECT_EQ(Alu_Set_User_Alloy(&r), 0x8005);
    EXPECT_EQ(Alu_Get_User_Count(), 1);
    EXPECT_DOUBLE_EQ(Alu_Get_Fu(0x8005), 111);
    // The number comes from the low 15 bits, whatever else the id holds.
    r = Row(0x8005, "AW-5b", 122);
    EXPECT_EQ(Alu_Set_User_Alloy(&r), 0x8005);
    EXPECT_EQ(Alu_Get_User_Count(), 1) << "same number replaces";
    EXPECT_DOUBLE_EQ(Alu_Get_Fu(0x8005), 122);
    EXPECT_STREQ(Alu_Get_Alloy_Text(0x8005), "AW-5b");
    EXPECT_DOUBLE_EQ(Alu_Get_Fu(5), Alu_Alloys[5].f_u) << "row 5 of the table is untouched";
    EXPECT_DOUBLE_EQ(Alu_Get_Fu(0x8006), 220) << "never added";

    EXPECT_EQ(Alu_Get_User_Capacity(), 10);
    for (int n = 6; n <= 14; ++n) {
        r = Row(n, "AW", 100 + n);
        ASSERT_EQ(Alu_Set_User_Alloy(&r), n | 0x8000);
    }
    EXPECT_EQ(Alu_Get_User_Count(), 10);
    EXPECT_EQ(Alu_Get_User_Capacity(), 10);
    r = Row(15, "AW", 115);
    EXPECT_EQ(Alu_Set_User_Alloy(&r), 0x800F);
    EXPECT_EQ(Alu_Get_User_Count(), 11);
    EXPECT_EQ(Alu_Get_User_Capacity(), 20) << "the eleventh alloy grows the array to 20";
    for (int n = 5; n <= 15; ++n) EXPECT_DOUBLE_EQ(Alu_Get_Fu(n | 0x8000), n == 5 ? 122 : 100 + n);

    // Removal closes the gap and keeps the order of the rest.
    EXPECT_EQ(Alu_Remove_User_Alloy(0x8005), 1);
    EXPECT_EQ(Alu_Remove_User_Alloy(0x8005), 0);
    EXPECT_EQ(Alu_Remove_User_Alloy(0x8063), 0);
    EXPECT_EQ(Alu_Get_User_Count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Alu_Get_User_Alloy(i)->id, (6 + i) | 0x8000);
    EXPECT_EQ(Alu_Get_User_Alloy(10), &Alu_Default_Alloy);
    EXPECT_EQ(Alu_Get_User_Alloy(-1), &Alu_Default_Alloy);

    Alu_Clear_User_Alloys();
    EXPECT_EQ(Alu_Get_User_Count(), 0);
    EXPECT_EQ(Alu_Get_User_Capacity(), 20) << "storage stays";
    EXPECT_STREQ(Alu_Get_Name(0x8006), "?????");
}

TEST_F(Aluminium, RemovingTheFirstOfThreeKeepsTheOtherTwoInOrder) {
    for (int n : {1, 2, 3}) {
        Alu_Grade_Row r = Row(n, "AW", n);
        Alu_Set_User_Alloy(&r);
    }
    EXPECT_EQ(Alu_Remove_User_Alloy(1 | 0x8000), 1);
    ASSERT_EQ(Alu_Get_User_Count(), 2);
    EXPECT_EQ(Alu_Get_User_Alloy(0)->id, 0x8002);
    EXPECT_EQ(Alu_Get_User_Alloy(1)->id, 0x8003);
}

TEST_F(Aluminium, AlloyTextIsCopiedAndARowOfTheCatalogueCanBeStoredAgain) {
    char alloy[16] = "AW-1";
    Alu_Grade_Row r = Row(1, alloy, 150);
    r.name = nullptr;
    Alu_Set_User_Alloy(&r);
    std::strcpy(alloy, "XXXX");
    EXPECT_STREQ(Alu_Get_Alloy_Text(0x8001), "AW-1") << "the catalogue keeps its own copy";
    EXPECT_STREQ(Alu_Get_Name(0x8001), "?????") << "a row without a name reads as unknown";

    r = Row(2, nullptr, 160);
    Alu_Set_User_Alloy(&r);
    EXPECT_STREQ(Alu_Get_Alloy_Text(0x8002), "?????");

    // Handing back a row of the user array itself (the sanitizer build
    // catches a read of the released text).
    EXPECT_EQ(Alu_Set_User_Alloy(Alu_Get_Alloy(0x8001)), 0x8001);
    EXPECT_STREQ(Alu_Get_Alloy_Text(0x8001), "AW-1");
    for (int n = 3; n <= 12; ++n) {
        Alu_Grade_Row copy = *Alu_Get_User_Alloy(0);
        copy.id = n;
        ASSERT_EQ(Alu_Set_User_Alloy(&copy), n | 0x8000);
    }
    EXPECT_EQ(Alu_Get_User_Count(), 12);
    EXPECT_STREQ(Alu_Get_Alloy_Text(0x800C), "AW-1");
}

TEST_F(Aluminium, IdAtPosition) {
    const int ids[3] = {4, 0x8001, 96};
    EXPECT_EQ(Alu_Id_At(0, ids, 3), 4);
    EXPECT_EQ(Alu_Id_At(2, ids, 3), 96);
    for (int pos : {-1, 3, INT_MAX, INT_MIN}) EXPECT_EQ(Alu_Id_At(pos, ids, 3), 0);
    EXPECT_EQ(Alu_Id_At(0, nullptr, 3), 0);
    EXPECT_EQ(Alu_Id_At(0, ids, 0), 0);
}

}  // namespace
