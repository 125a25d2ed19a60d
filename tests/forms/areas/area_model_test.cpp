// Scrollable view areas as data: slots, items, extent, scroll position.
#include "forms/areas/area.h"
#include "platform/propsheet.h"
#include "support/urto.h"
#include "area_screen.h"
#include "platform/fontcodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class AreaModel : public ::testing::Test {
protected:
    void SetUp() override {
        Area_Test_Start_Screen();
        Area_Delete_All();
        Area_Test_Open_Sheet();
    }
    void TearDown() override {
        Area_Delete_All();
        Undefine_Prop_Sheet();
    }
};

int Count_Items(int area) {
    Area* a = Area_Get(area);
    int n = 0;
    for (Area_Item* i = a ? a->first : nullptr; i; i = i->next) ++n;
    return n;
}

TEST_F(AreaModel, TwentyFirstAreaIsRefusedAndMinusOneIsIgnoredEverywhere) {
    for (int i = 0; i < AREA_COUNT; ++i) ASSERT_EQ(Area_Create(0, 0, 100, 100, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Area_Create(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(Area_Reserve(), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("maximale Anzahl Scrollable_View_Areas erreicht\n"), std::string::npos);

    int v = 0, en = 1;
    double d = 1;
    char buf[] = "abc";
    Area_Choice_Entry entries[] = {{0, "a"}};
    for (int bad : {-1, 20, 1000}) {
        EXPECT_EQ(Area_Get(bad), nullptr);
        EXPECT_EQ(Area_Get_Background(bad), -1);
        EXPECT_EQ(Area_Add_Text(bad, 0, 0, "x", FONT_STANDARD, 0, 0), 0);
        EXPECT_EQ(Area_Add_Check_Box(bad, 0, 0, "x", FONT_STANDARD, 0, &v, &en), 0);
        EXPECT_EQ(Area_Add_Number_Field(bad, 0, 0, &d, "%5.1f", FONT_STANDARD, 0, &en), 0);
        EXPECT_EQ(Area_Add_Text_Field(bad, 0, 0, buf, FONT_STANDARD, 0, &en), 0);
        EXPECT_EQ(Area_Add_Choice_Field(bad, 0, 0, entries, FONT_STANDARD, 5, 1, &v, &en), 0);
        EXPECT_EQ(Area_Add_Click_Area(bad, 0, 0, 5, 5, 1, &v), 0);
        EXPECT_EQ(Area_Add_Marker(bad, 1), 0);
        Area_Update(bad);
        Area_Clear(bad);
        Area_Set_Activity(bad, 0);
        int dx = 5, dy = 5;
        Area_Scroll_By(bad, &dx, &dy);
        EXPECT_EQ(dx, 0);
        int w = 7, h = 7;
        Area_Get_Extent(bad, &w, &h);
        EXPECT_EQ(w, 0);
        Area_Delete(bad);
    }
    // A freed slot is as bad as a number out of range, and is the next one taken.
    Area_Delete(7);
    EXPECT_EQ(Area_Get_Background(7), -1);
    EXPECT_EQ(Area_Add_Text(7, 0, 0, "x", FONT_STANDARD, 0, 0), 0);
    EXPECT_EQ(Area_Create(0, 0, 100, 100, 0, 0), 7);
}

TEST_F(AreaModel, CreationSetsDefaultsAndReducesForSliders) {
    int a = Area_Create(10, 20, 310, 220, 1, 1);
    Area* r = Area_Get(a);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x2, 293);
    EXPECT_EQ(r->y2, 203);
    EXPECT_EQ(r->frame_flag, 1);
    EXPECT_EQ(r->active, 1);
    EXPECT_NE(r->vslider, 0);
    EXPECT_NE(r->hslider, 0);
    EXPECT_EQ(Area_Get_Background(a), Nearest_Color_Index(255, 251, 240));
    int b = Area_Create(10, 20, 310, 220, 0, 1);
    EXPECT_EQ(Area_Get(b)->y2, 220);
    EXPECT_EQ(Area_Get(b)->hslider, 0);

    int reserved = Area_Reserve();
    Area* rr = Area_Get(reserved);
    EXPECT_EQ(rr->handle, AREA_HANDLE_RESERVED);
    EXPECT_EQ(rr->active, 0);
    EXPECT_EQ(Area_Add_Text(reserved, 5, 20, "vorab", FONT_STANDARD, 0, 0), 1);
    Area_Attach(reserved, 0, 0, 200, 100, 0, 1);
    EXPECT_NE(rr->handle, AREA_HANDLE_RESERVED);
    EXPECT_EQ(rr->active, 1);
    EXPECT_EQ(rr->x2, 183);
    EXPECT_EQ(Count_Items(reserved), 1);
    EXPECT_EQ(rr->content_height, 30);
    // Attaching an attached area does nothing.
    int handle = rr->handle;
    Area_Attach(reserved, 0, 0, 50, 50, 0, 0);
    EXPECT_EQ(rr->handle, handle);
    EXPECT_EQ(rr->x2, 183);
}

// Extent after one item in an empty area.
TEST_F(AreaModel, ExtentGrowsPerItemKind) {
    const char* text = "Wandtafel";
    int tw = Area_Text_Width_In_Font(text, FONT_STANDARD);
    ASSERT_GT(tw, 0);
    int st = 0, en = 1;
    double d = 12.5;
    char field[] = "Holz";
    Area_Choice_Entry entries[] = {{0, "eins"}, {0, "zwei"}};
    static const unsigned char bits[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    static const Area_Mask mask = {12, 2, 2, bits};
    static int image = 0;
    char editor[64] = "Text";
    char number_text[64];
    std::snprintf(number_text, sizeof number_text, "%7.2f", d);
    int nw = Area_Text_Width_In_Font(number_text, 0);

    struct Case {
        const char* name;
        int (*add)(int area, void* ctx);
        int want_w, want_h;
    };
    struct Ctx {
        const char* text;
        int* st;
        int* en;
        double* d;
        char* field;
        Area_Choice_Entry* entries;
        char* editor;
    } ctx{text, &st, &en, &d, field, entries, editor};
    Case cases[] = {
        {"text", [](int a, void* c) { return Area_Add_Text(a, 20, 30, static_cast<Ctx*>(c)->text, FONT_STANDARD, 0, 0); },
         20 + tw + 10, 40},
        {"text right-aligned", [](int a, void* c) { return Area_Add_Text(a, 200, 30, static_cast<Ctx*>(c)->text, FONT_STANDARD, 0, 1); },
         210, 40},
        {"line", [](int a, void*) { return Area_Add_Line(a, 50, 60, 5, 6, 0); }, 60, 70},
        {"bitmap", [](int a, void*) { return Area_Add_Bitmap(a, "x.bmp", 5, 6, 40, 80, 0); }, 50, 90},
        {"user drawing", [](int a, void*) { return Area_Add_User_Drawing(a, 5, 6, 40, 80, nullptr, [](int, int, int, int, void*) {}); }, 50, 90},
        {"mask", [](int a, void*) { return Area_Add_Mask(a, 10, 20, &mask, 0); }, 10 + 11 + 10, 20 + 1 + 10},
        {"boxed text 0", [](int a, void* c) { return Area_Add_Boxed_Text(a, 20, 30, static_cast<Ctx*>(c)->text, FONT_STANDARD, 0, 0); },
         20 + tw + 10, 40},
        {"boxed text 270", [](int a, void* c) { return Area_Add_Boxed_Text(a, 20, 30, static_cast<Ctx*>(c)->text, FONT_STANDARD, 0, 270); },
         30, 30 + tw + 10},
        {"boxed text 90", [](int a, void* c) { return Area_Add_Boxed_Text(a, 20, 30, static_cast<Ctx*>(c)->text, FONT_STANDARD, 0, 90); },
         30, 40},
        {"check box", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Check_Box(a, 20, 30, x->text, FONT_STANDARD, 0, x->st, x->en); },
         20 + tw + 10, 40},
        {"check box without text", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Check_Box(a, 20, 30, nullptr, FONT_STANDARD, 0, x->st, x->en); },
         30, 40},
        {"radio button", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Radio_Button(a, 20, 30, x->text, FONT_STANDARD, 0, 2, x->st, x->en); },
         20 + tw + 10, 40},
        {"list entry right-aligned", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_List_Entry(a, 200, 30, x->text, FONT_STANDARD, 0, 1, 5, 3, x->st); },
         210, 40},
        {"number field", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Number_Field(a, 20, 30, x->d, "%7.2f", 0x11000, 0, x->en); },
         20 + nw + 10, 40},
        {"rectangle", [](int a, void*) { return Area_Add_Rectangle(a, 40, 50, 5, 6, 0); }, 40, 50},
        {"click area", [](int a, void* c) { return Area_Add_Click_Area(a, 10, 10, 300, 400, 1, static_cast<Ctx*>(c)->st); }, 310, 20},
        {"marker", [](int a, void*) { return Area_Add_Marker(a, 4); }, 0, 0},
        {"image", [](int a, void*) { return Area_Add_Image(a, &image, 5, 6, 40, 80, 0); }, 50, 90},
        {"text field", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Text_Field(a, 20, 30, x->field, FONT_STANDARD, 0, x->en); },
         20 + Area_Text_Width_In_Font("Holz", FONT_STANDARD) + 10, 40},
        {"choice field", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Choice_Field(a, 20, 30, x->entries, FONT_STANDARD, 6, 2, x->st, x->en); },
         20 + 6 * Area_Cell_Width() + 10, 40},
        {"picture choice", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Picture_Choice(a, 20, 30, "s.bmp", 40, 30, 3, 0, x->st, x->en); },
         20 + 40 + 31, 30 + 30 + 16},
        {"bitmap button", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Bitmap_Button(a, 20, 30, 24, 22, "b.bmp", 0, 0, 0, nullptr, 1, x->st, x->en); },
         44, 52},
        {"text editor", [](int a, void* c) { Ctx* x = static_cast<Ctx*>(c); return Area_Add_Text_Editor(a, 5, 6, 200, 100, x->editor, 60, 0, 0, 1, x->en); },
         204, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int a = Area_Create(0, 0, 100, 100, 0, 0);
        ASSERT_EQ(c.add(a, &ctx), 1);
        int w = -1, h = -1;
        Area_Get_Extent(a, &w, &h);
        EXPECT_EQ(w, c.want_w);
        EXPECT_EQ(h, c.want_h);
        Area_Delete(a);
    }
}

TEST_F(AreaModel, RightAlignedTextEndsAtItsX) {
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    const char* text = "Breite";
    int tw = Area_Text_Width_In_Font(text, FONT_STANDARD);
    Area_Add_Text(a, 200, 30, text, FONT_STANDARD, 3, 1);
    Area_Item* item = Area_Get(a)->last;
    EXPECT_EQ(item->x, 200 - tw);
    EXPECT_EQ(item->x2, 0);
    // Extent never shrinks: a smaller item keeps the larger size.
    Area_Add_Line(a, 0, 0, 5, 5, 1);
    int w, h;
    Area_Get_Extent(a, &w, &h);
    EXPECT_EQ(w, 210);
    EXPECT_EQ(h, 40);
}

TEST_F(AreaModel, FontFlagsBecomeStyles) {
    struct Case {
        int font;
        int style;
    } cases[] = {
        {FONT_STANDARD, 0},
        {FONT_STANDARD | AREA_FONT_BOLD, 1},
        {FONT_STANDARD | AREA_FONT_SHADED, 2},
        {FONT_STANDARD | AREA_FONT_SHADED_LIGHT, 3},
        {FONT_STANDARD | AREA_FONT_SHADED | AREA_FONT_SHADED_LIGHT | AREA_FONT_BOLD, 2},
        {FONT_STANDARD | AREA_FONT_SHADED_LIGHT | AREA_FONT_BOLD, 3},
    };
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    for (const Case& c : cases) {
        Area_Add_Text(a, 0, 20, "x", c.font, 0, 0);
        EXPECT_EQ(Area_Get(a)->last->x2, c.style) << std::hex << c.font;
        EXPECT_EQ(Area_Get(a)->last->font, FONT_STANDARD);
    }
    // Fields also drop the 0x1000 bit; check boxes keep the font code.
    double d = 0;
    int en = 1, st = 0;
    char buf[] = "ab";
    Area_Add_Number_Field(a, 0, 20, &d, "%4.1f", 0x11002, 0, &en);
    EXPECT_EQ(Area_Get(a)->last->font, 2);
    EXPECT_EQ(Area_Get(a)->last->x2, 1);
    EXPECT_EQ(Area_Get(a)->last->extra, 4);
    Area_Add_Text_Field(a, 0, 20, buf, 0x1002, 0, &en);
    EXPECT_EQ(Area_Get(a)->last->font, 2);
    EXPECT_EQ(Area_Get(a)->last->x2, 0);
    Area_Add_Check_Box(a, 0, 20, "c", 0x11002, 0, &st, &en);
    EXPECT_EQ(Area_Get(a)->last->font, 0x1002);
    EXPECT_EQ(Area_Get(a)->last->x2, 1);
}

TEST_F(AreaModel, NullBoundVariablesAreRefused) {
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    int v = 0, en = 1;
    double d = 0;
    char buf[] = "x";
    Area_Choice_Entry entries[] = {{0, "a"}};
    testing::internal::CaptureStdout();
    struct Case {
        const char* name;
        int result;
    } cases[] = {
        {"check state", Area_Add_Check_Box(a, 0, 0, "x", FONT_STANDARD, 0, nullptr, &en)},
        {"check enabled", Area_Add_Check_Box(a, 0, 0, "x", FONT_STANDARD, 0, &v, nullptr)},
        {"radio state", Area_Add_Radio_Button(a, 0, 0, "x", FONT_STANDARD, 0, 1, nullptr, &en)},
        {"list selection", Area_Add_List_Entry(a, 0, 0, "x", FONT_STANDARD, 0, 0, 1, 1, nullptr)},
        {"number", Area_Add_Number_Field(a, 0, 0, nullptr, "%5.1f", FONT_STANDARD, 0, &en)},
        {"number enabled", Area_Add_Number_Field(a, 0, 0, &d, "%5.1f", FONT_STANDARD, 0, nullptr)},
        {"number format null", Area_Add_Number_Field(a, 0, 0, &d, nullptr, FONT_STANDARD, 0, &en)},
        {"number format %s", Area_Add_Number_Field(a, 0, 0, &d, "%s", FONT_STANDARD, 0, &en)},
        {"number format %d", Area_Add_Number_Field(a, 0, 0, &d, "%5d", FONT_STANDARD, 0, &en)},
        {"number format two", Area_Add_Number_Field(a, 0, 0, &d, "%f %f", FONT_STANDARD, 0, &en)},
        {"number format %n", Area_Add_Number_Field(a, 0, 0, &d, "%n", FONT_STANDARD, 0, &en)},
        {"click target", Area_Add_Click_Area(a, 0, 0, 5, 5, 1, nullptr)},
        {"text buffer", Area_Add_Text_Field(a, 0, 0, nullptr, FONT_STANDARD, 0, &en)},
        {"text enabled", Area_Add_Text_Field(a, 0, 0, buf, FONT_STANDARD, 0, nullptr)},
        {"choice entries", Area_Add_Choice_Field(a, 0, 0, nullptr, FONT_STANDARD, 5, 1, &v, &en)},
        {"choice count", Area_Add_Choice_Field(a, 0, 0, entries, FONT_STANDARD, 5, 0, &v, &en)},
        {"choice selected", Area_Add_Choice_Field(a, 0, 0, entries, FONT_STANDARD, 5, 1, nullptr, &en)},
        {"picture selected", Area_Add_Picture_Choice(a, 0, 0, "s.bmp", 5, 5, 2, 0, nullptr, &en)},
        {"button target", Area_Add_Bitmap_Button(a, 0, 0, 5, 5, "b.bmp", 0, 0, 0, nullptr, 1, nullptr, &en)},
        {"button strip", Area_Add_Bitmap_Button(a, 0, 0, 5, 5, nullptr, 0, 0, 0, nullptr, 1, &v, &en)},
        {"editor text", Area_Add_Text_Editor(a, 0, 0, 5, 5, nullptr, 10, 0, 0, 0, &en)},
        {"text null", Area_Add_Text(a, 0, 0, nullptr, FONT_STANDARD, 0, 0)},
        {"user drawing null", Area_Add_User_Drawing(a, 0, 0, 5, 5, nullptr, nullptr)},
        {"mask null", Area_Add_Mask(a, 0, 0, nullptr, 0)},
    };
    std::string out = testing::internal::GetCapturedStdout();
    for (const Case& c : cases) EXPECT_EQ(c.result, 0) << c.name;
    EXPECT_EQ(Count_Items(a), 0);
    int w, h;
    Area_Get_Extent(a, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_NE(out.find("Area_Add_Number_Field"), std::string::npos);
    // Valid formats with text, flags and %% around the one conversion.
    EXPECT_EQ(Area_Add_Number_Field(a, 0, 0, &d, "%-+8.3e %%", FONT_STANDARD, 0, &en), 1);
    EXPECT_EQ(Area_Add_Number_Field(a, 0, 0, &d, "l = %6.1lf m", FONT_STANDARD, 0, &en), 1);
}

TEST_F(AreaModel, SelectedIndexOutsideTheListBecomesZero) {
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    int en = 1;
    Area_Choice_Entry entries[] = {{0, "a"}, {0, "b"}, {0, "c"}};
    struct Case {
        int selected, want;
    } cases[] = {{-1, 0}, {0, 0}, {2, 2}, {3, 0}, {100, 0}};
    for (const Case& c : cases) {
        int sel = c.selected;
        Area_Add_Choice_Field(a, 0, 20, entries, FONT_STANDARD, 5, 3, &sel, &en);
        EXPECT_EQ(sel, c.want) << "choice " << c.selected;
        sel = c.selected;
        Area_Add_Picture_Choice(a, 0, 20, "s.bmp", 10, 10, 3, 0, &sel, &en);
        EXPECT_EQ(sel, c.want) << "picture " << c.selected;
    }
}

TEST_F(AreaModel, TextFieldCapacityAndVisibleWidth) {
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    int en = 1;
    char buf[] = "Nadelholz";  // 9 characters
    Area_Add_Text_Field(a, 0, 20, buf, FONT_STANDARD, 0, &en);
    Area_Item* item = Area_Get(a)->last;
    EXPECT_EQ(item->extra, 9);
    EXPECT_EQ(item->y2, 9);
    EXPECT_EQ(item->text, buf);  // the caller's buffer, not a copy
    Area_Set_Text_Field_Width(a, 20);
    EXPECT_EQ(item->y2, 9);
    Area_Set_Text_Field_Width(a, 6);
    EXPECT_EQ(item->y2, 6);
    // A long text is limited to what the field editor can hold.
    std::string long_text(700, 'a');
    Area_Add_Text_Field(a, 0, 20, long_text.data(), FONT_STANDARD, 0, &en);
    EXPECT_EQ(Area_Get(a)->last->extra, AREA_TEXT_FIELD_MAX);
    EXPECT_EQ(long_text.size(), 700u);  // the caller's text is untouched
}

TEST_F(AreaModel, LastItemOperationsOnlyTouchTheirKind) {
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    int v = 0, en = 1;
    Area_Add_Bitmap(a, "b.bmp", 0, 0, 10, 10, 0);
    Area_Item* bitmap = Area_Get(a)->last;
    Area_Set_Click_Cursor(a, 18);
    Area_Set_Inactive_Text(a, "aus");
    Area_Set_Text_Field_Width(a, 3);
    EXPECT_EQ(bitmap->extra, 0);
    EXPECT_EQ(bitmap->text2, nullptr);
    Area_Pin_Last_Bitmap(a);
    EXPECT_EQ(bitmap->extra, 1);

    Area_Add_Click_Area(a, 0, 0, 10, 10, 4, &v);
    Area_Item* click = Area_Get(a)->last;
    Area_Pin_Last_Bitmap(a);
    EXPECT_EQ(bitmap->extra, 1);
    Area_Set_Click_Cursor(a, 18);
    Area_Set_Click_Hint(a, "Hinweis", FONT_SMALL, 7, 1);
    EXPECT_EQ(click->extra, 18);
    EXPECT_STREQ(click->text, "Hinweis");
    EXPECT_EQ(click->font, FONT_SMALL);
    EXPECT_EQ(click->value, 7);
    EXPECT_EQ(click->flags, 16);
    Area_Set_Click_Hint(a, "Zweiter", FONT_STANDARD, 1, 0);  // replaces, the first copy is freed
    EXPECT_STREQ(click->text, "Zweiter");
    EXPECT_EQ(click->flags, 0);

    static int on_image = 1, off_image = 2;
    Area_Set_Check_Images(a, &on_image, &off_image);
    EXPECT_EQ(click->data, nullptr);
    Area_Add_Radio_Button(a, 20, 20, "r", FONT_STANDARD, 0, 3, &v, &en);
    Area_Set_Check_Images(a, &on_image, &off_image);
    EXPECT_EQ(Area_Get(a)->last->data, &on_image);
    EXPECT_EQ(Area_Get(a)->last->data2, &off_image);
    EXPECT_EQ(Area_Get(a)->last->extra, 3);

    static double* seen_number = nullptr;
    Area_Number_Callback number_cb = [](double* d) { seen_number = d; };
    Area_Int_Callback int_cb = [](int) {};
    Area_Set_Change_Callback(a, number_cb);  // radio button: wrong kind
    EXPECT_EQ(Area_Get(a)->last->on_number_change, nullptr);
    Area_Set_Change_Callback(a, int_cb);
    EXPECT_EQ(Area_Get(a)->last->on_change, int_cb);
    double d = 2;
    Area_Add_Number_Field(a, 0, 40, &d, "%5.2f", FONT_STANDARD, 0, &en);
    Area_Set_Change_Callback(a, int_cb);
    EXPECT_EQ(Area_Get(a)->last->on_change, nullptr);
    Area_Set_Change_Callback(a, number_cb);
    Area_Get(a)->last->on_number_change(Area_Get(a)->last->number);
    EXPECT_EQ(seen_number, &d);
    Area_Set_Inactive_Text(a, "---");
    EXPECT_STREQ(Area_Get(a)->last->text2, "---");

    char text[80] = "Bemerkung";
    Area_Add_Text_Editor(a, 0, 50, 200, 120, text, 79, 1, 2, 1, &en);
    Area_Item* ed = Area_Get(a)->last;
    auto* state = static_cast<Area_Editor*>(ed->data2);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->font, FONT_LIST);
    EXPECT_EQ(state->line_capacity, 50);
    EXPECT_EQ(state->length, 9);
    EXPECT_EQ(state->capacity, 79);
    EXPECT_EQ(state->first_visible_line, 0);
    EXPECT_EQ(state->selection_start, nullptr);
    EXPECT_EQ(state->owner, ed);
    Area_Set_Editor_Font(a, 0);
    EXPECT_EQ(state->font, 0);
}

TEST_F(AreaModel, EditorTextLongerThanItsCapacityIsCut) {
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    int en = 1;
    char text[16] = "0123456789";
    Area_Add_Text_Editor(a, 0, 0, 50, 50, text, 4, 0, 0, 0, &en);
    EXPECT_STREQ(text, "0123");
    EXPECT_EQ(static_cast<Area_Editor*>(Area_Get(a)->last->data2)->length, 4);
}

TEST_F(AreaModel, RemoveFromMarker) {
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    Area_Add_Text(a, 0, 20, "eins", FONT_STANDARD, 0, 0);
    Area_Add_Marker(a, 5);
    Area_Add_Text(a, 0, 40, "zwei", FONT_STANDARD, 0, 0);
    Area_Add_Marker(a, 6);
    Area_Add_Line(a, 0, 0, 500, 500, 0);
    int w0, h0;
    Area_Get_Extent(a, &w0, &h0);

    Area_Remove_From_Marker(a, 99);  // unknown key
    EXPECT_EQ(Count_Items(a), 5);

    Area_Item* first = Area_Get(a)->first;
    Area_Remove_From_Marker(a, 5);
    EXPECT_EQ(Count_Items(a), 1);
    EXPECT_EQ(Area_Get(a)->last, first);
    int w, h;
    Area_Get_Extent(a, &w, &h);
    EXPECT_EQ(w, w0);  // the extent is not recomputed
    EXPECT_EQ(h, h0);
    Area_Add_Text(a, 0, 60, "drei", FONT_STANDARD, 0, 0);
    EXPECT_EQ(first->next, Area_Get(a)->last);
    EXPECT_STREQ(first->next->text, "drei");

    Area_Add_Marker(a, 1);
    Area_Remove_From_Marker(a, 7);
    Area_Get(a)->first->kind = AREA_MARKER;  // a marker first in the list
    Area_Get(a)->first->extra = 9;
    Alloc_Free(&Area_Get(a)->first->text);
    Area_Remove_From_Marker(a, 9);
    EXPECT_EQ(Area_Get(a)->first, nullptr);
    EXPECT_EQ(Area_Get(a)->last, nullptr);
}

TEST_F(AreaModel, ClearingFreesEveryOwnCopyButNotTheCallersBuffers) {
    int a = Area_Create(0, 0, 100, 100, 0, 0);
    int base = Alloc_Get_Count();
    int v = 0, en = 1;
    double d = 0;
    char field[] = "Feld";
    char editor[40] = "Editor";
    Area_Choice_Entry entries[] = {{0, "a"}};
    Area_Add_Text(a, 0, 20, "t", FONT_STANDARD, 0, 0);
    Area_Add_Bitmap(a, "b.bmp", 0, 0, 5, 5, 0);
    Area_Add_Boxed_Text(a, 0, 20, "b", FONT_STANDARD, 0, 90);
    Area_Add_Check_Box(a, 0, 20, "c", FONT_STANDARD, 0, &v, &en);
    Area_Add_Radio_Button(a, 0, 20, "r", FONT_STANDARD, 0, 1, &v, &en);
    Area_Add_List_Entry(a, 0, 20, "l", FONT_STANDARD, 0, 0, 1, 1, &v);
    Area_Add_Number_Field(a, 0, 20, &d, "%5.1f", FONT_STANDARD, 0, &en);
    Area_Set_Inactive_Text(a, "inaktiv");
    Area_Add_Click_Area(a, 0, 0, 5, 5, 1, &v);
    Area_Set_Click_Hint(a, "Hinweis", FONT_STANDARD, 0, 1);
    Area_Add_Marker(a, 1);
    Area_Add_Text_Field(a, 0, 20, field, FONT_STANDARD, 0, &en);
    Area_Set_Inactive_Text(a, "aus");
    Area_Add_Choice_Field(a, 0, 20, entries, FONT_STANDARD, 4, 1, &v, &en);
    Area_Add_Picture_Choice(a, 0, 20, "p.bmp", 5, 5, 1, 0, &v, &en);
    Area_Add_Bitmap_Button(a, 0, 0, 5, 5, "s.bmp", 0, 0, 0, "hover", 1, &v, &en);
    Area_Add_Text_Editor(a, 0, 0, 50, 50, editor, 39, 0, 0, 1, &en);
    EXPECT_GT(Alloc_Get_Count(), base);
    Area_Clear(a);
    EXPECT_EQ(Alloc_Get_Count(), base);
    EXPECT_STREQ(field, "Feld");
    EXPECT_STREQ(editor, "Editor");
    EXPECT_EQ(Count_Items(a), 0);
    int w, h;
    Area_Get_Extent(a, &w, &h);
    EXPECT_EQ(w + h, 0);
    EXPECT_NE(Area_Get(a), nullptr);  // the slot stays
}

// The user scrolls the sheet; the remembered position follows only through
// the area's operations.
void User_Scrolls(int area, int x, int y) { Set_Scrollable_Area_PS(Area_Get(area)->handle, x, y); }

void Build_Rows(int area, int rows) {
    Area_Clear(area);
    for (int i = 0; i < rows; ++i) Area_Add_Text(area, 5, 20 + 20 * i, "Zeile", FONT_STANDARD, 0, 0);
    Area_Update(area);
}

TEST_F(AreaModel, RebuildKeepsTheScrollPosition) {
    int a = Area_Create(0, 0, 200, 100, 0, 1);
    Build_Rows(a, 50);  // content height 20 + 980 + 10 = 1010
    User_Scrolls(a, 0, 300);
    Build_Rows(a, 50);
    int x, y;
    Area_Inquire_Scroll(a, &x, &y);
    EXPECT_EQ(y, 300);
    EXPECT_EQ(Area_Get(a)->scroll_y, 300);
    // Less content: the nearest position the sheet allows.
    Build_Rows(a, 10);  // content height 210, visible 100
    Area_Inquire_Scroll(a, &x, &y);
    EXPECT_EQ(y, 110);
    EXPECT_EQ(Area_Get(a)->scroll_y, 110);
}

TEST_F(AreaModel, InactiveAreaKeepsTheRememberedPosition) {
    int a = Area_Create(0, 0, 200, 100, 0, 1);
    Build_Rows(a, 50);
    User_Scrolls(a, 0, 200);
    Area_Save_Scroll(a);
    Area_Set_Activity(a, 0);
    User_Scrolls(a, 0, 400);
    Area_Clear(a);
    EXPECT_EQ(Area_Get(a)->scroll_y, 200);
    Build_Rows(a, 50);  // still inactive: publishes the remembered position
    int x, y;
    Area_Inquire_Scroll(a, &x, &y);
    EXPECT_EQ(y, 200);
}

TEST_F(AreaModel, ScrollByClampsAndReturnsTheMovement) {
    struct Case {
        const char* name;
        int rows;  // content height 20 * rows + 10
        int start_y, dy, want_y, want_dy;
    } cases[] = {
        {"up beyond the top", 50, 20, -50, 0, -20},
        {"down inside", 50, 20, 100, 120, 100},
        {"down beyond the end", 50, 850, 100, 910, 60},
        {"content shorter than the area", 3, 0, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int a = Area_Create(0, 0, 200, 100, 0, 1);
        Build_Rows(a, c.rows);
        User_Scrolls(a, 0, c.start_y);
        int dx = 30, dy = c.dy;
        Area_Scroll_By(a, &dx, &dy);
        EXPECT_EQ(dy, c.want_dy);
        EXPECT_EQ(dx, 0);  // no horizontal slider: no movement
        EXPECT_EQ(Area_Get(a)->scroll_y, c.want_y);
        Area_Delete(a);
    }
    // Rebuilt narrower than the area while scrolled: back to 0, dx the way there.
    int a = Area_Create(0, 0, 200, 100, 1, 0);
    Area_Add_Line(a, 0, 0, 600, 10, 0);
    Area_Update(a);
    User_Scrolls(a, 20, 0);
    Area_Clear(a);
    Area_Add_Line(a, 0, 0, 50, 10, 0);
    int dx = 5, dy = 0;
    Area_Scroll_By(a, &dx, &dy);
    EXPECT_EQ(Area_Get(a)->scroll_x, 0);
    EXPECT_EQ(dx, -20);
}

TEST_F(AreaModel, ScrollFractions) {
    int a = Area_Create(0, 0, 200, 100, 0, 1);  // no horizontal slider
    Build_Rows(a, 50);                          // range 1010 - 100 = 910
    Area_Set_Scroll_Fraction(a, 0.5, -1);
    EXPECT_EQ(Area_Get(a)->scroll_x, 0);
    EXPECT_EQ(Area_Get(a)->scroll_y, 0);
    Area_Set_Scroll_Fraction(a, -1, 0.5);
    EXPECT_EQ(Area_Get(a)->scroll_y, 455);
    Area_Set_Scroll_Fraction(a, -1, 7.0);
    EXPECT_EQ(Area_Get(a)->scroll_y, 910);
    Area_Set_Scroll_Fraction(a, -1, 0.3333);
    EXPECT_EQ(Area_Get(a)->scroll_y, 303);  // truncated
    double fx = -1, fy = -1;
    Area_Get_Scroll_Fraction(a, &fx, &fy);
    EXPECT_EQ(fx, 0);
    EXPECT_DOUBLE_EQ(fy, 303.0 / 910.0);
    Area_Update(a);
    int x, y;
    Area_Inquire_Scroll(a, &x, &y);
    EXPECT_EQ(y, 303);
    // Content within the area: no range, fraction 0.
    Build_Rows(a, 2);
    Area_Get_Scroll_Fraction(a, &fx, &fy);
    EXPECT_EQ(fy, 0);
}

TEST_F(AreaModel, ReshapeStoresSheetCornersWithoutSliderReduction) {
    int a = Area_Create(0, 0, 200, 100, 1, 1);
    Area_Reshape(a, 50, 60, 250, 360);
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Area* r = Area_Get(a);
    EXPECT_EQ(r->x1, 50 - dx);
    EXPECT_EQ(r->y1, 60 - dy);
    EXPECT_EQ(r->x2, 250 - dx);
    EXPECT_EQ(r->y2, 360 - dy);
    int w, h;
    Area_Get_Visible_Size(a, &w, &h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 300);
}

}  // namespace
