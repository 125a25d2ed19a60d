// The stud and joist product tables, their lookups and areas, and the k_mod
// tables of board materials.
#include <gtest/gtest.h>

#include <string>

#include "catalogues/products.h"
#include "forms/areas/area.h"

namespace {

TEST(Products, TablesAreBuiltOnceWithTheFirstScale) {
    Stud_Catalogue* wall = Get_Wall_Stud_Catalogue(1000);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Get_Wall_Stud_Catalogue(1), wall);
    EXPECT_STREQ(wall->name, "Steico Wall");
    EXPECT_EQ(wall->count, 8);
    EXPECT_EQ(wall->scale, 1000);
    EXPECT_DOUBLE_EQ(wall->material_values[4], 11000.0 * 1000);
    EXPECT_DOUBLE_EQ(wall->material_values[12], 5300.0 * 1000);
    EXPECT_DOUBLE_EQ(wall->material_values[STUD_WEB_THICKNESS], 6);
    EXPECT_DOUBLE_EQ(wall->material_values[STUD_WEB_DENSITY], 900);
    EXPECT_STREQ(wall->rows[0].name, "SW LVL,HB 45/160");
    EXPECT_DOUBLE_EQ(wall->rows[7].e_mean, 10636.0 * 1000);
    EXPECT_DOUBLE_EQ(wall->rows[7].gyration_radius, 119);

    Stud_Catalogue* joist = Get_Joist_Catalogue(1000);
    EXPECT_EQ(Get_Joist_Catalogue(5), joist);
    EXPECT_STREQ(joist->name, "Steico Joist");
    ASSERT_EQ(joist->count, 23);
    EXPECT_DOUBLE_EQ(joist->material_values[5], 11600.0 * 1000);
    for (int k = 0; k < joist->count; ++k) {
        const Stud_Product& p = joist->rows[k];
        EXPECT_EQ(p.index, k);
        EXPECT_DOUBLE_EQ(p.flange_thickness, 39);
        EXPECT_DOUBLE_EQ(p.web_height, p.height - 78) << p.name;
        const std::string size = std::to_string(static_cast<int>(p.width)) + "/" +
                                 std::to_string(static_cast<int>(p.height));
        EXPECT_EQ(std::string(p.name), "SJ LVL,HB " + size);
    }
    // The table keeps its stored order: indices live in project files.
    EXPECT_STREQ(joist->rows[20].name, "SJ LVL,HB 45/160");
    EXPECT_DOUBLE_EQ(joist->rows[20].e_mean, 14252.0 * 1000);
    EXPECT_STREQ(joist->rows[22].name, "SJ LVL,HB 60/500");
}

TEST(Products, FindBySize) {
    const Stud_Catalogue* joist = Get_Joist_Catalogue(1000);
    EXPECT_EQ(Find_Catalogue_Product(joist, 300, 90), 15);
    EXPECT_EQ(Find_Catalogue_Product(joist, 300, 100), 3);
    EXPECT_EQ(Find_Catalogue_Product(joist, 310, 90), -1);
    EXPECT_EQ(Find_Catalogue_Product(joist, 300, 90.99), 15);
    EXPECT_EQ(Find_Catalogue_Product(joist, 300, 91), 3);
    EXPECT_EQ(Find_Catalogue_Product(joist, 301, 90), -1);
    EXPECT_EQ(Find_Catalogue_Product(joist, 160, 45), 20);
    EXPECT_EQ(Find_Catalogue_Product(nullptr, 300, 90), -1);
}

TEST(Products, Areas) {
    const Stud_Catalogue* wall = Get_Wall_Stud_Catalogue(1000);
    double a1 = 0, a2 = 0, a3 = 0;
    Catalogue_Bearing_Areas(wall, 0, 10, 50, &a1, &a2, &a3);
    EXPECT_DOUBLE_EQ(a1, 8106);
    EXPECT_DOUBLE_EQ(a2, 9666);
    EXPECT_DOUBLE_EQ(a3, 2 * 39 * 105 + 1476);
    Catalogue_Bearing_Areas(wall, 0, 10, 10, nullptr, &a2, nullptr);
    EXPECT_DOUBLE_EQ(a2, 8106);
    a1 = -1;
    Catalogue_Bearing_Areas(wall, 8, 10, 10, &a1, nullptr, nullptr);
    Catalogue_Bearing_Areas(wall, -1, 10, 10, &a1, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(a1, -1);
    EXPECT_DOUBLE_EQ(Catalogue_Flange_Area(wall, 4), 2 * 39 * 60);
    EXPECT_DOUBLE_EQ(Catalogue_Flange_Area(wall, 8), 0);
    EXPECT_DOUBLE_EQ(Catalogue_Mass_Per_Length(wall, 0), 2 * 39 * 45 * 480.0 + 82 * 6 * 900.0);
    EXPECT_DOUBLE_EQ(Catalogue_Mass_Per_Length(wall, 99), 0);
}

TEST(Products, NameLists) {
    int width = 0, count = 0;
    const Area_Choice_Entry* joists = List_Joist_Names(&width, &count, 3);
    ASSERT_NE(joists, nullptr);
    EXPECT_EQ(width, 16);
    ASSERT_EQ(count, 23);
    EXPECT_STREQ(joists[0].text, "SJ LVL,HB 45/200");
    EXPECT_STREQ(joists[20].text, "SJ LVL,HB 45/160");
    EXPECT_STREQ(joists[22].text, "SJ LVL,HB 60/500");
    // The second call gives the same list in the colour of that call.
    EXPECT_EQ(List_Joist_Names(&width, &count, 9), joists);
    for (int k = 0; k < count; ++k) EXPECT_EQ(joists[k].colour, 9) << k;

    const Area_Choice_Entry* walls = List_Wall_Stud_Names(&width, &count, 5);
    ASSERT_EQ(count, 8);
    EXPECT_EQ(width, 16);
    EXPECT_STREQ(walls[7].text, "SW LVL,HB 60/300");
    EXPECT_EQ(walls[7].colour, 5);
    EXPECT_NE(static_cast<const void*>(walls), static_cast<const void*>(joists));
}

TEST(Products, BoardKmod) {
    struct Case { int sc, dc; double board, product; };
    const Case cases[] = {{1, 0, 0.3, 0.6},  {1, 5, 0.975, 1.0}, {1, 7, 1.1, 1.1}, {2, 3, 0.6, 0.9},
                          {2, 5, 0.75, 1.0}, {2, 6, 1.1, 1.1},   {3, 0, 0, 0},     {0, 2, 0, 0},
                          {1, 8, 0, 0},      {2, -1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sc " << c.sc << " class " << c.dc);
        EXPECT_DOUBLE_EQ(Get_Kmod_Board(c.sc, c.dc), c.board);
        EXPECT_DOUBLE_EQ(Get_Kmod_Product_A(c.sc, c.dc), c.product);
        EXPECT_DOUBLE_EQ(Get_Kmod_Product_B(c.sc, c.dc), c.product);
    }
}

}  // namespace
