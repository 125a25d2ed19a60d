// Catalogue entries in areas: the shipped picture of every fastener kind in
// its box, and the coded choice field with its colours and selected code.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogues/screens/catalogue_fields.h"
#include "catalogues/vmkat.h"
#include "forms/areas/area.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "tests/catalogues/code_fixture.h"
#include "tests/catalogues/headless_screen.h"

namespace {

// ---- Items added to an area ----

class Fastener_Area : public Design_Code {
protected:
    int area = -1;
    void SetUp() override {
        Start_Headless_Screen();
        // The areas live on a sheet: an invisible one over the screen.
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, -2);
        Area_Delete_All();
        area = Area_Create(0, 0, 400, 300, 0, 0);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Area_Delete_All();
        Undefine_Prop_Sheet();
        Design_Code::TearDown();
    }
    int Count_Items() const {
        int n = 0;
        for (Area_Item* i = Area_Get(area)->first; i; i = i->next) ++n;
        return n;
    }
    Area_Item* Last() const { return Area_Get(area)->last; }
};

// Width, height and bits per pixel of a BMP file, or false.
bool Read_Bmp_Header(const std::string& path, int* w, int* h, int* bpp) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[30] = {};
    const bool ok = std::fread(head, 1, sizeof head, f) == sizeof head;
    std::fclose(f);
    if (!ok || head[0] != 'B' || head[1] != 'M') return false;
    auto i32 = [&](int at) {
        return static_cast<std::int32_t>(head[at] | head[at + 1] << 8 | head[at + 2] << 16 |
                                         static_cast<std::uint32_t>(head[at + 3]) << 24);
    };
    *w = i32(18);
    *h = i32(22);
    *bpp = head[28] | head[29] << 8;
    return true;
}

TEST_F(Fastener_Area, PicturesByKindAreShippedAndAddedInTheirBox) {
    struct Case {
        int kind;
        const char* file;
    };
    const Case cases[] = {
        {0, "Nagel.bmp"},
        {2, "Schraube.bmp"},
        {10, "Schraube.bmp"},
        {11, "SPAX_Teil_Senk.bmp"},
        {12, "SPAX_Teil_Teller.bmp"},
        {13, "SPAX_Voll.bmp"},
        {14, "SPAX_Voll.bmp"},
        {15, "SPAX_Voll.bmp"},
        {16, "SonderNagel.bmp"},
        {24, "SonderNagel.bmp"},
        {34, "SonderNagel.bmp"},
        {42, "SonderNagel.bmp"},
        {45, "SonderNagel.bmp"},
        {46, "SonderNagel.bmp"},
        {25, "Ringduebel_A1.bmp"},
        {26, "Scheibenduebel_C1.bmp"},
        {27, "Scheibenduebel_C5.bmp"},
        {28, "Scheibenduebel_C10.bmp"},
        {29, "Stabduebel_G10.bmp"},
        {30, "Bolzen.bmp"},
        {31, "Scheibenduebel_B1.bmp"},
        {32, "Scheibenduebel_C2.bmp"},
        {33, "Scheibenduebel_C11.bmp"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(VmKat_Add_Fastener_Picture(c.kind, area, 20, 30, 7), 1) << c.kind;
        const Area_Item* item = Last();
        EXPECT_EQ(item->kind, AREA_BITMAP);
        EXPECT_STREQ(item->text, c.file) << c.kind;
        EXPECT_EQ(item->x, 20);
        EXPECT_EQ(item->y, 30);
        EXPECT_EQ(item->x2, 20 + 153);
        EXPECT_EQ(item->y2, 30 + 100);
        EXPECT_EQ(item->value, 7);

        int w = 0, h = 0, bpp = 0;
        const std::string path = std::string(WT_SOURCE_DIR) + "/data/bitmaps/" + c.file;
        ASSERT_TRUE(Read_Bmp_Header(path, &w, &h, &bpp)) << path;
        EXPECT_EQ(w, VMKAT_PICTURE_WIDTH) << c.file;
        EXPECT_EQ(std::abs(h), VMKAT_PICTURE_HEIGHT) << c.file;
        EXPECT_TRUE(bpp == 8 || bpp == 24) << c.file;
    }
    const int before = Count_Items();
    for (int kind : {1, 43, 44, -1, -2, -3, 47, INT_MIN, INT_MAX})
        EXPECT_EQ(VmKat_Add_Fastener_Picture(kind, area, 0, 0, 0), -1) << kind;
    EXPECT_EQ(Count_Items(), before);
}

TEST_F(Fastener_Area, CodedChoiceCopiesColoursAndReturnsTheSelectedCode) {
    const VmKat_Coded_Entry coded[3] = {{11, "a", 40}, {12, "b", 50}, {13, "c", 60}};
    Area_Choice_Entry choices[3] = {{0, "A"}, {0, "B"}, {0, "C"}};
    int selected = 1, enabled = 1;
    EXPECT_EQ(VmKat_Add_Coded_Choice(area, 5, 20, coded, choices, FONT_STANDARD, 8, 3, &selected, &enabled), 50);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(choices[i].colour, 11 + i);
    EXPECT_STREQ(choices[0].text, "A") << "the texts stay the caller's";
    const Area_Item* item = Last();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, AREA_CHOICE_FIELD);
    EXPECT_EQ(item->entries, choices);
    EXPECT_EQ(item->state, &selected);
    EXPECT_EQ(item->flags, 3);

    // Refused: nothing added, -1.
    const int before = Count_Items();
    std::vector<VmKat_Coded_Entry> many(101, VmKat_Coded_Entry{1, "x", 9});
    std::vector<Area_Choice_Entry> many_choices(101, Area_Choice_Entry{0, "x"});
    int sel0 = 0;
    EXPECT_EQ(VmKat_Add_Coded_Choice(area, 0, 0, many.data(), many_choices.data(), FONT_STANDARD, 8, 100, &sel0, &enabled), -1);
    EXPECT_EQ(many_choices[0].colour, 0) << "colours are not touched when refused";
    EXPECT_EQ(VmKat_Add_Coded_Choice(area, 0, 0, coded, choices, FONT_STANDARD, 8, 3, nullptr, &enabled), -1);
    for (int bad : {-1, 3, INT_MIN}) {
        int sel = bad;
        EXPECT_EQ(VmKat_Add_Coded_Choice(area, 0, 0, coded, choices, FONT_STANDARD, 8, 3, &sel, &enabled), -1);
    }
    int sel = 0;
    EXPECT_EQ(VmKat_Add_Coded_Choice(area, 0, 0, coded, choices, FONT_STANDARD, 8, 0, &sel, &enabled), -1);
    EXPECT_EQ(VmKat_Add_Coded_Choice(area, 0, 0, nullptr, choices, FONT_STANDARD, 8, 3, &sel, &enabled), -1);
    EXPECT_EQ(VmKat_Add_Coded_Choice(area, 0, 0, coded, nullptr, FONT_STANDARD, 8, 3, &sel, &enabled), -1);
    EXPECT_EQ(Count_Items(), before);
    // 99 entries are still accepted.
    EXPECT_EQ(VmKat_Add_Coded_Choice(area, 0, 0, many.data(), many_choices.data(), FONT_STANDARD, 8, 99, &sel0, &enabled), 9);
}

}  // namespace
