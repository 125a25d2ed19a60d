// Steel and bolt grades: table selection by the high word, yield strength by
// thickness, design strengths, defaults and user-defined grades.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "catalogues/zorvextr/stguete.h"

namespace {

class Steel : public ::testing::Test {
protected:
    void SetUp() override { Stahl_Clear_User_Grades(); }
    void TearDown() override { Stahl_Clear_User_Grades(); }
    static Stahl_Grade_Row Row(int id, const char* name, double f_y) {
        Stahl_Grade_Row r = Stahl_Grades_EN[5];
        r.id = id;
        r.name = name;
        r.f_y1 = f_y;
        r.f_y2 = f_y - 20;
        return r;
    }
};

TEST_F(Steel, TablesAndNames) {
    for (int i = 0; i < STAHL_GRADE_COUNT; ++i) {
        EXPECT_EQ(Stahl_Get_Grade(i), &Stahl_Grades_DIN[i]);
        EXPECT_EQ(Stahl_Get_Grade(STAHL_EN_TABLE | i), &Stahl_Grades_EN[i]);
        EXPECT_EQ(Stahl_Grades_EN[i].id, i);
        EXPECT_EQ(Stahl_Grades_DIN[i].id, i);
        for (const Stahl_Grade_Row* r : {&Stahl_Grades_EN[i], &Stahl_Grades_DIN[i]}) {
            EXPECT_DOUBLE_EQ(r->e, 210000);
            EXPECT_DOUBLE_EQ(r->g, 81000);
            EXPECT_LE(r->f_y2, r->f_y1) << i;
            EXPECT_LT(r->f_y1, r->f_u) << i;
        }
    }
    EXPECT_STREQ(Stahl_Get_Grade_Name(5), "S235 (St37)");
    EXPECT_STREQ(Stahl_Get_Grade_Name(0x10005), "S235");
    EXPECT_STREQ(Stahl_Get_Grade_Name(7), "S355 (St52)");
    EXPECT_STREQ(Stahl_Get_Grade_Name(0x10007), "S355");
    EXPECT_STREQ(Stahl_Get_Grade_Name(27), "FK 8.8");
    EXPECT_STREQ(Stahl_Get_Grade_Name(43), "S550GD");
    // Any high word but 1 selects the DIN 18800 values.
    EXPECT_STREQ(Stahl_Get_Grade_Name(0x20005), "S235 (St37)");
    double g = 0;
    EXPECT_DOUBLE_EQ(Stahl_Get_E(3, &g), 210000);
    EXPECT_DOUBLE_EQ(g, 81000);
    EXPECT_DOUBLE_EQ(Stahl_Get_E(3, nullptr), 210000);
}

TEST_F(Steel, YieldStrengthByThicknessAndCode) {
    struct Case {
        int id;
        double t;
        double f_y;
    };
    const Case cases[] = {
        {0, 40, 240},       {0, 40.5, 215},      {0x10000, 40, 235},  {0x10000, 41, 215},
        {7, 10, 360},       {0x10007, 10, 355},  {7, 80, 335},        {4, 40, 360},
        {0x10004, 40, 355}, {27, 1, 640},        {27, 80, 640},       {27, 200, 640},
        {28, 30, 900},      {6, 40, 275},        {0x10006, 40, 275},  {6, 40.001, 255},
        {44, 10, 240},      {0x1002C, 10, 235},  {44, 50, 215},       {12, -1, 460},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Stahl_Get_Fy(c.id, c.t), c.f_y) << std::hex << c.id << " t " << c.t;
}

TEST_F(Steel, DesignStrengths) {
    Stahl_Design_Strengths s{};
    EXPECT_EQ(Stahl_Get_Design_Strengths(0x10005, 50, 1.1, &s), 1);
    EXPECT_NEAR(s.value[0], 195.45, 0.005);
    EXPECT_NEAR(s.value[1], 195.45, 0.005);
    EXPECT_NEAR(s.value[2], 112.85, 0.005);
    EXPECT_NEAR(s.value[3], 195.45, 0.005);
    EXPECT_DOUBLE_EQ(s.value[2], 215.0 / 1.1 / std::sqrt(3.0));

    for (double gamma : {0.0, -0.0, double(NAN), double(INFINITY)}) {
        Stahl_Design_Strengths z{{7, 7, 7, 7}};
        EXPECT_EQ(Stahl_Get_Design_Strengths(0x10005, 50, gamma, &z), 1);
        for (double v : z.value) EXPECT_EQ(v, 0.0) << gamma;
    }
    // Result 1 for built-in rows and every user id, 0 otherwise; the record
    // is written with the default values all the same.
    Stahl_Design_Strengths d{};
    EXPECT_EQ(Stahl_Get_Design_Strengths(43, 10, 1.0, &d), 1);
    EXPECT_EQ(Stahl_Get_Design_Strengths(0x8009, 10, 1.0, &d), 1) << "user id never added";
    EXPECT_DOUBLE_EQ(d.value[0], 240);
    EXPECT_EQ(Stahl_Get_Design_Strengths(44, 10, 1.0, &d), 0);
    EXPECT_DOUBLE_EQ(d.value[0], 240);
    EXPECT_EQ(Stahl_Get_Design_Strengths(0x1002C, 10, 2.0, &d), 0);
    EXPECT_DOUBLE_EQ(d.value[0], 117.5);
    EXPECT_EQ(Stahl_Get_Design_Strengths(5, 10, 1.0, nullptr), 0);
}

TEST_F(Steel, DefaultsOfEachTable) {
    EXPECT_EQ(Stahl_Get_Grade(44), &Stahl_Default_DIN);
    EXPECT_EQ(Stahl_Get_Grade(0x1002C), &Stahl_Default_EN);
    EXPECT_EQ(Stahl_Get_Default_Grade(1), &Stahl_Default_EN);
    EXPECT_EQ(Stahl_Get_Default_Grade(0), &Stahl_Default_DIN);
    EXPECT_EQ(Stahl_Get_Default_Grade(2), &Stahl_Default_DIN);
    for (const Stahl_Grade_Row* d : {&Stahl_Default_EN, &Stahl_Default_DIN}) {
        EXPECT_EQ(d->id, 44);
        EXPECT_STREQ(d->name, "?????");
        EXPECT_DOUBLE_EQ(d->f_y2, 215);
        EXPECT_DOUBLE_EQ(d->t1, 40);
        EXPECT_DOUBLE_EQ(d->t2, 100);
        EXPECT_DOUBLE_EQ(d->f_u, 360);
        EXPECT_DOUBLE_EQ(d->alpha_w, 0.95);
    }
    EXPECT_DOUBLE_EQ(Stahl_Default_EN.f_y1, 235);
    EXPECT_DOUBLE_EQ(Stahl_Default_DIN.f_y1, 240);
    for (int id : {44, 0xFFFF, 0x7FFF, -1, INT_MAX, 0x8001}) {
        EXPECT_STREQ(Stahl_Get_Grade_Name(id), "?????") << id;
        EXPECT_TRUE(std::isfinite(Stahl_Get_Fy(id, 10)));
    }
    EXPECT_EQ(Stahl_Get_User_Grade(0), &Stahl_Default_EN);
}

TEST_F(Steel, UserGrades) {
    EXPECT_EQ(Stahl_Set_User_Grade(nullptr), 0);
    char name[16] = "S690QL";
    Stahl_Grade_Row r = Row(5, name, 690);
    EXPECT_EQ(Stahl_Set_User_Grade(&r), 0x8005);
    std::strcpy(name, "XXXX");
    EXPECT_STREQ(Stahl_Get_Grade_Name(0x8005), "S690QL") << "the name is copied";
    EXPECT_STREQ(Stahl_Get_Grade_Name(0x18005), "S690QL") << "user rows in either table";
    EXPECT_DOUBLE_EQ(Stahl_Get_Fy(0x8005, 10), 690);
    EXPECT_STREQ(Stahl_Get_Grade_Name(5), "S235 (St37)");

    r = Row(0x8005, "S690Q", 650);
    EXPECT_EQ(Stahl_Set_User_Grade(&r), 0x8005);
    EXPECT_EQ(Stahl_Get_User_Count(), 1);
    EXPECT_STREQ(Stahl_Get_Grade_Name(0x8005), "S690Q");

    for (int n = 6; n <= 15; ++n) {
        r = Row(n, nullptr, 300 + n);
        ASSERT_EQ(Stahl_Set_User_Grade(&r), n | 0x8000);
    }
    EXPECT_EQ(Stahl_Get_User_Count(), 11);
    EXPECT_EQ(Stahl_Get_User_Capacity(), 20);
    EXPECT_STREQ(Stahl_Get_Grade_Name(0x8006), "?????");

    // Storing a row of the catalogue itself again.
    EXPECT_EQ(Stahl_Set_User_Grade(Stahl_Get_Grade(0x8005)), 0x8005);
    EXPECT_STREQ(Stahl_Get_Grade_Name(0x8005), "S690Q");

    EXPECT_EQ(Stahl_Remove_User_Grade(0x8005), 1);
    EXPECT_EQ(Stahl_Remove_User_Grade(0x8005), 0);
    ASSERT_EQ(Stahl_Get_User_Count(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Stahl_Get_User_Grade(i)->id, (6 + i) | 0x8000);
    EXPECT_EQ(Stahl_Get_Grade(0x8005), &Stahl_Default_DIN);
    EXPECT_EQ(Stahl_Get_Grade(0x18005), &Stahl_Default_EN);

    Stahl_Clear_User_Grades();
    EXPECT_EQ(Stahl_Get_User_Count(), 0);
    EXPECT_EQ(Stahl_Get_User_Capacity(), 20);
}

}  // namespace
