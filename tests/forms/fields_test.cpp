// Input fields: the items they add by state, the registrations of scaled
// doubles, int shadows and clamped doubles across rebuilds, dialog levels
// and releases, the limit messages, text fields, check boxes, radio buttons
// and choice fields.
#include "forms/fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "draw_screen.h"
#include "forms/picpopup.h"
#include "forms/widget.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

class Fields : public DrawScreen {
protected:
    void SetUp() override {
        DrawScreen::SetUp();
        area = Area_Create(0, 0, 800, 600, 0, 0);
        ASSERT_GE(area, 0);
        Rebuild();
        Field_Set_Dialog_Level(1);
    }
    void TearDown() override {
        // Everything registered by a test is released while its variables
        // (members of the fixture) still exist.
        Field_Set_Dialog_Level(0);
        Field_Release_Scaled();
        Field_Release_Ints(1);
        Field_Release_Clamps();
        DrawScreen::TearDown();
    }
    // A page built anew: the area cleared and selected.
    void Rebuild() {
        Area_Clear(area);
        Widget_Select_Area(area);
    }
    Area_Item* Field(size_t i = 0) {
        std::vector<Area_Item*> f = Items(area, AREA_NUMBER_FIELD);
        return i < f.size() ? f[i] : nullptr;
    }
    int area = -1;
    int state_editable = 1;
    double d[200] = {};
    int n[10] = {};
};

TEST_F(Fields, ScaledValueIsConvertedOnceWhileTheDialogIsOpen) {
    d[0] = 2.5;
    d[1] = 0.1;
    for (int pass = 0; pass < 10; ++pass) {
        Rebuild();
        EXPECT_EQ(Widget_Add_Scaled_Number(10, 20, &d[0], 1000, 1, &state_editable), 79);
        EXPECT_EQ(Widget_Add_Scaled_Number_Width(10, 40, &d[1], 1000, 6, 2, &state_editable), 63);
        EXPECT_EQ(d[0], 2500);
        EXPECT_DOUBLE_EQ(d[1], 100);
        ASSERT_NE(Field(), nullptr);
        EXPECT_EQ(Field()->number, &d[0]);
        EXPECT_STREQ(Field()->text, "%8.1f");
        EXPECT_STREQ(Field(1)->text, "%6.2f");
    }
    Field_Release_Scaled();
    EXPECT_EQ(d[0], 2.5);
    EXPECT_DOUBLE_EQ(d[1], 0.1);
    Field_Release_Scaled();  // released once only
    EXPECT_EQ(d[0], 2.5);
    // The next build after a release converts again (a dialog kept open).
    Rebuild();
    Widget_Add_Scaled_Number(10, 20, &d[0], 1000, 1, &state_editable);
    EXPECT_EQ(d[0], 2500);
    Field_Release_Scaled();
    EXPECT_EQ(d[0], 2.5);
}

TEST_F(Fields, FactorsThatDoNotConvertRegisterNothing) {
    const double factors[] = {1.0, 0.0, NAN, INFINITY};
    for (double f : factors) {
        SCOPED_TRACE(f);
        d[0] = 12.5;
        Rebuild();
        EXPECT_EQ(Widget_Add_Scaled_Number(10, 20, &d[0], f, 1, &state_editable), 79);
        EXPECT_EQ(d[0], 12.5);
        Field_Release_Scaled();
        EXPECT_EQ(d[0], 12.5);
    }
    // No area: no field and no registration.
    Widget_Select_Area(-1);
    d[0] = 3;
    EXPECT_EQ(Widget_Add_Scaled_Number(10, 20, &d[0], 10, 1, &state_editable), 0);
    EXPECT_EQ(d[0], 3);
    Field_Release_Scaled();
    EXPECT_EQ(d[0], 3);
}

TEST_F(Fields, IntFieldsEditAShadowRoundedHalvesAwayFromZero) {
    struct Case {
        double shadow;
        int result;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.5, -1}, {0.49, 0}, {7, 7},
                 {1e12, INT_MAX}, {-1e12, INT_MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shadow);
        n[0] = 7;
        Rebuild();
        EXPECT_EQ(Widget_Add_Int_Number(10, 20, &n[0], 4, &state_editable), 47);
        Area_Item* f = Field();
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->text, "%4.0f");
        EXPECT_EQ(*f->number, 7.0);
        *f->number = c.shadow;  // the user's entry
        EXPECT_EQ(n[0], 7);     // the int waits for the rebuild or release
        Field_Release_Ints(1);
        EXPECT_EQ(n[0], c.result);
    }
    // A rebuild hands the edited shadow to the int and keeps the shadow.
    n[0] = 1;
    Rebuild();
    Widget_Add_Int_Number(10, 20, &n[0], 4, &state_editable);
    *Field()->number = 4.6;
    Rebuild();
    Widget_Add_Int_Number(10, 20, &n[0], 4, &state_editable);
    EXPECT_EQ(n[0], 5);
    EXPECT_EQ(*Field()->number, 4.6);
    // Kept registrations survive a release without dropping.
    Field_Release_Ints(0);
    EXPECT_EQ(Widget_Get_Int_Field(&n[0]), 5);
    Field_Release_Ints(1);
    EXPECT_EQ(Widget_Get_Int_Field(&n[0]), FIELD_NOT_REGISTERED);
}

TEST_F(Fields, IntRangeClampReachesTheIntAtTheNextRebuild) {
    n[0] = 5;
    Rebuild();
    Widget_Add_Int_Number_Range(10, 20, &n[0], 3, 1, 10, &state_editable);
    *Field()->number = 12;
    Rebuild();
    Widget_Add_Int_Number_Range(10, 20, &n[0], 3, 1, 10, &state_editable);
    EXPECT_EQ(n[0], 12);
    EXPECT_EQ(*Field()->number, 10);
    Rebuild();
    Widget_Add_Int_Number_Range(10, 20, &n[0], 3, 1, 10, &state_editable);
    EXPECT_EQ(n[0], 10);
    *Field()->number = -3;
    Field_Release_Ints(1);
    EXPECT_EQ(n[0], -3);  // the release takes the shadow as edited
    // Set and get reach a registered int from any level.
    Rebuild();
    Widget_Add_Int_Number(10, 20, &n[1], 3, &state_editable);
    Field_Set_Dialog_Level(2);
    Widget_Set_Int_Field(&n[1], 42);
    EXPECT_EQ(n[1], 42);
    EXPECT_EQ(Widget_Get_Int_Field(&n[1]), 42);
    Widget_Set_Int_Field(&n[2], 42);
    EXPECT_EQ(n[2], 0);
    EXPECT_EQ(Widget_Get_Int_Field(&n[2]), FIELD_NOT_REGISTERED);
    Field_Set_Dialog_Level(1);
    Field_Release_Ints(1);
    EXPECT_EQ(n[1], 42);  // the shadow was set too
}

TEST_F(Fields, LimitedNumberReportsAndClamps) {
    struct Case {
        double value, factor, minimum, maximum;
        int decimals;
        const char* name;
        const char* message;  // UTF-8 on standard error, "" none
        double shown;
    } cases[] = {
        {100.04, 1, 0, 100, 1, "Wandhöhe"_cp, "", 100},
        {100.06, 1, 0, 100, 1, "Wandhöhe"_cp, "HINWEIS: Wandhöhe darf den Wert 100.0 nicht überschreiten.", 100},
        {-0.06, 1, 0, 100, 1, "Wandhöhe"_cp, "HINWEIS: Wandhöhe darf den Wert 0.0 nicht unterschreiten.", 0},
        {-0.04, 1, 0, 100, 1, "Wandhöhe"_cp, "", 0},
        {50, 1, 0, 100, 1, "Wandhöhe"_cp, "", 50},
        {200, 1, 0, 100, 1, nullptr, "", 100},
        {0.2, 1000, 10, 150, 0, "Abstand", "HINWEIS: Abstand darf den Wert 150 nicht überschreiten.", 150},
        {7, 1, 12.5, 20, 2, "Dicke", "HINWEIS: Dicke darf den Wert 12.50 nicht unterschreiten.", 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        d[0] = c.value;
        Rebuild();
        testing::internal::CaptureStderr();
        int w = Widget_Add_Limited_Number(10, 20, &d[0], c.factor, 6, c.decimals, c.minimum, c.maximum, c.name,
                                          &state_editable);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(w, 63);
        EXPECT_DOUBLE_EQ(d[0], c.shown);
        if (c.message[0])
            EXPECT_EQ(err, std::string(c.message) + "\n");
        else
            EXPECT_EQ(err, "");
        Field_Release_Scaled();
    }
    EXPECT_DOUBLE_EQ(d[0], 12.5);
    // Scaled and clamped: the stored value is the limit in stored units.
    d[0] = 0.2;
    Rebuild();
    testing::internal::CaptureStderr();
    Widget_Add_Limited_Number(10, 20, &d[0], 1000, 6, 0, 10, 150, "Abstand", &state_editable);
    testing::internal::GetCapturedStderr();
    Field_Release_Scaled();
    EXPECT_DOUBLE_EQ(d[0], 0.15);
}

TEST_F(Fields, LimitMessageShowsTheNameAsText) {
    // A name is never a format: conversions in it are printed as they are.
    const char* names[] = {"Breite %s %n %d %%", "%999999999d", "100%"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        d[0] = 11;
        Rebuild();
        testing::internal::CaptureStderr();
        Widget_Add_Limited_Number(10, 20, &d[0], 1, 6, 2, 0, 10, name, &state_editable);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "HINWEIS: " + std::string(name) + " darf den Wert 10.00 nicht überschreiten.\n");
        EXPECT_EQ(d[0], 10);
    }
}

TEST_F(Fields, LimitedNumberWithoutAreaStillClamps) {
    Widget_Select_Area(-1);
    d[0] = 500;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Widget_Add_Limited_Number(10, 20, &d[0], 2, 6, 1, 0, 300, "Last", &state_editable), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(d[0], 300);  // not converted, only clamped
    EXPECT_NE(err.find("300.0"), std::string::npos);
    Field_Release_Scaled();
    EXPECT_EQ(d[0], 300);
    // Width 0: no field, but the value is still registered and checked.
    Rebuild();
    d[1] = 2;
    EXPECT_EQ(Widget_Add_Limited_Number(10, 20, &d[1], 10, 0, 1, 0, 100, nullptr, &state_editable), 0);
    EXPECT_TRUE(Items(area, AREA_NUMBER_FIELD).empty());
    EXPECT_EQ(d[1], 20);
    Field_Release_Scaled();
    EXPECT_EQ(d[1], 2);
}

TEST_F(Fields, DensityFieldClampsWhileTheUserTypes) {
    int enabled = 1;
    d[0] = 1200;
    EXPECT_EQ(Widget_Add_Density_Field(10, 20, &d[0], &enabled), 79);
    Area_Item* f = Field();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x, 17);
    EXPECT_STREQ(f->text, "%8.1f");
    EXPECT_EQ(f->enabled, &enabled);
    ASSERT_EQ(f->on_number_change, &Widget_Clamp_Field);
    struct Case {
        double typed, kept;
    } cases[] = {{450, 500}, {2500, 2200}, {1200, 1200}, {500, 500}, {2200, 2200}, {499.99, 500}};
    for (const Case& c : cases) {
        *f->number = c.typed;
        f->on_number_change(f->number);
        EXPECT_EQ(d[0], c.kept) << c.typed;
    }
    // A rebuild keeps the one entry; unregistered values are left alone.
    Rebuild();
    Widget_Add_Density_Field(10, 20, &d[0], &enabled);
    d[1] = 50;
    Widget_Clamp_Field(&d[1]);
    EXPECT_EQ(d[1], 50);
    // Greyed text for a disabled field.
    enabled = 0;
    Rebuild();
    Widget_Add_Density_Field(10, 20, &d[0], &enabled);
    EXPECT_EQ(Field()->value, Nearest_RGB_Color(198, 195, 198));
    // After the release the field no longer clamps.
    Field_Release_Clamps();
    d[0] = 100;
    Widget_Clamp_Field(&d[0]);
    EXPECT_EQ(d[0], 100);
}

TEST_F(Fields, DeeperNestingThanFiveLevelsKeepsEveryLevelApart) {
    // Levels 1..7, each with its own value shown ten times larger.
    for (int level = 1; level <= 7; ++level) {
        Field_Set_Dialog_Level(level);
        d[level] = level;
        for (int pass = 0; pass < 3; ++pass) {
            Rebuild();
            Widget_Add_Scaled_Number(10, 20, &d[level], 10, 1, &state_editable);
            Widget_Add_Int_Number(10, 40, &n[level], 3, &state_editable);
        }
        EXPECT_EQ(d[level], 10 * level);
    }
    for (int level = 7; level >= 1; --level) {
        SCOPED_TRACE(level);
        Field_Release_Scaled();
        Field_Release_Ints(1);
        EXPECT_EQ(d[level], level);
        for (int below = 1; below < level; ++below) EXPECT_EQ(d[below], 10 * below);
        Field_Set_Dialog_Level(level - 1);
    }
    Field_Set_Dialog_Level(1);
}

TEST_F(Fields, MoreThanNinetyNineRegistrationsConvertEachValueOnce) {
    for (int i = 0; i < 150; ++i) d[i] = i + 1;
    for (int pass = 0; pass < 3; ++pass) {
        Rebuild();
        for (int i = 0; i < 150; ++i) Widget_Add_Scaled_Number(10, 20 + 20 * i, &d[i], 2, 0, &state_editable);
    }
    for (int i = 0; i < 150; ++i) ASSERT_EQ(d[i], 2.0 * (i + 1)) << i;
    Field_Release_Scaled();
    for (int i = 0; i < 150; ++i) ASSERT_EQ(d[i], i + 1) << i;
}

TEST_F(Fields, ClosingALevelReleasesWhatItLeftRegistered) {
    Field_Set_Dialog_Level(2);
    d[0] = 3;
    n[0] = 1;
    Rebuild();
    Widget_Add_Scaled_Number(10, 20, &d[0], 100, 1, &state_editable);
    Widget_Add_Int_Number(10, 40, &n[0], 3, &state_editable);
    *Field(1)->number = 8.5;
    EXPECT_EQ(d[0], 300);
    Field_Set_Dialog_Level(1);
    EXPECT_EQ(d[0], 3);
    EXPECT_EQ(n[0], 9);
    EXPECT_EQ(Widget_Get_Int_Field(&n[0]), FIELD_NOT_REGISTERED);
}

TEST_F(Fields, NumberFieldLooksByState) {
    const int text = Nearest_RGB_Color(0, 0, 120);
    const int grey = Nearest_RGB_Color(198, 195, 198);
    const int box = Nearest_RGB_Color(220, 220, 220);
    struct Case {
        int state;
        int colour;
        int* enabled;
        bool filled;
    } cases[] = {
        {1, text, &Widget_Always_On, false},
        {-1, Shade_Color(text, 40), &Widget_Always_Off, true},
        {0, grey, &Widget_Always_Off, false},
        {5, grey, &Widget_Always_Off, false},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.state);
        Rebuild();
        Widget_Set_Color(text);
        Widget_Set_Font(WIDGET_FONT_STANDARD | WIDGET_FONT_BOLD);
        d[0] = 4;
        EXPECT_EQ(Widget_Add_Number(30, 50, &d[0], 6, 2, &c.state), 63);
        Area_Item* f = Field();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->x, 37);
        EXPECT_EQ(f->y, 50);
        EXPECT_EQ(f->value, c.colour);
        EXPECT_EQ(f->enabled, c.enabled);
        EXPECT_EQ(f->font, 0);  // only the style bits of the widget font
        std::vector<Area_Item*> rects = Items(area, AREA_RECTANGLE);
        ASSERT_EQ(rects.size(), c.filled ? 1u : 0u);
        if (c.filled) {
            EXPECT_EQ(rects[0]->value, box);
            EXPECT_EQ(std::min(rects[0]->x, rects[0]->x2), 30);
            EXPECT_EQ(std::max(rects[0]->x, rects[0]->x2), 93);
            EXPECT_EQ(std::min(rects[0]->y, rects[0]->y2), 37);
            EXPECT_EQ(std::max(rects[0]->y, rects[0]->y2), 55);
            EXPECT_EQ(Widget_Background, box);  // not set back
        }
        EXPECT_EQ(Widget_Last_Box.x1, 30);
        EXPECT_EQ(Widget_Last_Box.y1, 37);
        EXPECT_EQ(Widget_Last_Box.x2, 93);
        EXPECT_EQ(Widget_Last_Box.y2, 55);
        EXPECT_EQ(Widget_Last_Box.enabled, c.state);
    }
    // A coloured field shows its colour in place of the text colour.
    Rebuild();
    const int red = Nearest_RGB_Color(200, 0, 0);
    int read_only = -1;
    Widget_Add_Colored_Number(0, 20, &d[0], 4, 0, red, &state_editable);
    Widget_Add_Colored_Number(0, 40, &d[0], 4, 0, red, &read_only);
    EXPECT_EQ(Field(0)->value, red);
    EXPECT_EQ(Field(1)->value, Shade_Color(red, 40));
    // Width 0 or no area: nothing.
    Rebuild();
    EXPECT_EQ(Widget_Add_Number(0, 20, &d[0], 0, 1, &state_editable), 0);
    Widget_Select_Area(-1);
    EXPECT_EQ(Widget_Add_Number(0, 20, &d[0], 5, 1, &state_editable), 0);
    Widget_Select_Area(area);
    EXPECT_TRUE(Items(area).empty());
}

TEST_F(Fields, LabelledAndSymbolFieldsChainLabelFieldAndUnit) {
    const int label = Measure_Label("Höhe"_cp, WIDGET_FONT_STANDARD);
    const int unit = Measure_Label("mm", WIDGET_FONT_STANDARD);
    d[0] = 2;
    int w = Widget_Add_Labelled_Number(10, 20, "Höhe"_cp, &d[0], 6, 1, "mm", &state_editable);
    EXPECT_EQ(w, label + 3 + 63 + 3 + unit);
    EXPECT_EQ(Field()->x, 10 + label + 3 + 7);
    std::vector<Area_Item*> texts = Items(area, AREA_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1]->x, 10 + label + 3 + 63 + 3);
    // State 0 greys the label; no label puts the field at x.
    Rebuild();
    int off = 0;
    EXPECT_EQ(Widget_Add_Labelled_Number(10, 20, "", &d[0], 6, 1, nullptr, &off), 63);
    EXPECT_EQ(Field()->x, 17);
    Rebuild();
    Widget_Add_Labelled_Number(10, 20, "b", &d[0], 6, 1, nullptr, &off);
    EXPECT_EQ(Items(area, AREA_TEXT)[0]->value, Nearest_RGB_Color(198, 195, 198));
    // The symbol field converts its value.
    Rebuild();
    d[1] = 1.5;
    w = Widget_Add_Symbol_Number(10, 20, "f", "m,k", &d[1], 10, 6, 2, "N/mm²"_cp, &state_editable);
    EXPECT_GT(w, 63);
    EXPECT_EQ(d[1], 15);
    Field_Release_Scaled();
    EXPECT_EQ(d[1], 1.5);
}

TEST_F(Fields, TextFieldsPadAndMeasure) {
    char a[8] = "abc";
    char b[8] = "abcdefg";
    EXPECT_GT(Widget_Add_Padded_Text_Field(10, 20, a, 5, &state_editable), 16);
    EXPECT_STREQ(a, "abc  ");
    Widget_Add_Padded_Text_Field(10, 40, b, 5, &state_editable);
    EXPECT_STREQ(b, "abcde");
    std::vector<Area_Item*> f = Items(area, AREA_TEXT_FIELD);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0]->x, 17);
    EXPECT_EQ(f[0]->extra, 5);  // capacity: the padded length
    char empty[4] = "";
    Widget_Last_Box.enabled = 77;
    EXPECT_EQ(Widget_Add_Text_Field(10, 60, empty, &state_editable), 13);
    EXPECT_EQ(Widget_Last_Box.x2, 23);
    EXPECT_EQ(Widget_Last_Box.enabled, 77);
    char c[12] = "Fichte";
    EXPECT_EQ(Widget_Add_Text_Field(10, 80, c, &state_editable), Area_Text_Width_In_Font("Fichte", 0) + 16);
    char e[12] = "ab";
    EXPECT_EQ(Widget_Add_Text_Field_Width(10, 100, e, 8, 4, &state_editable), 4 * 8 + 19);
    EXPECT_STREQ(e, "ab      ");
    Widget_Select_Area(-1);
    EXPECT_EQ(Widget_Add_Text_Field(10, 60, c, &state_editable), 0);
}

TEST_F(Fields, CheckBoxesAndRadioButtons) {
    int on = 1, off = 0, read_only = -1, disabled = 0;
    EXPECT_EQ(Widget_Add_Check_Box(10, 20, "", &off, &state_editable), 13);
    const int label = Measure_Label("Zweiseitig", WIDGET_FONT_STANDARD);
    EXPECT_EQ(Widget_Add_Check_Box(10, 40, "Zweiseitig", &on, &state_editable), 20 + label);
    std::vector<Area_Item*> boxes = Items(area, AREA_CHECK_BOX);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1]->x, 30);
    EXPECT_EQ(boxes[0]->x2, 0);  // the area keeps the bold flag here
    EXPECT_NE(boxes[1]->x2, 0);
    EXPECT_EQ(Widget_Last_Box.x2, 30 + label);
    EXPECT_EQ(Widget_Last_Box.enabled, 1);
    // Read-only: shown plain once more, not editable; disabled: grey, not bold.
    Rebuild();
    Widget_Add_Check_Box(10, 20, "Zweiseitig", &on, &read_only);
    EXPECT_EQ(Items(area, AREA_CHECK_BOX)[0]->enabled, &Widget_Always_Off);
    EXPECT_EQ(Items(area, AREA_TEXT).size(), 1u);
    Rebuild();
    Widget_Add_Check_Box(10, 20, "Zweiseitig", &on, &disabled);
    EXPECT_EQ(Items(area, AREA_CHECK_BOX)[0]->x2, 0);
    // On the page's cream background the box gets a white square.
    Rebuild();
    const int cream = Nearest_RGB_Color(255, 251, 240);
    Widget_Set_Background(cream);
    Widget_Add_Check_Box(10, 20, "x", &on, &state_editable);
    std::vector<Area_Item*> rects = Items(area, AREA_RECTANGLE);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->value, Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(Widget_Background, cream);

    Rebuild();
    int selected = 2, enabled = 1;
    EXPECT_EQ(Widget_Add_Radio_Button(10, 20, "", 1, &selected, &enabled), 13);
    Widget_Add_Radio_Button(10, 40, "Nadelholz", 2, &selected, &enabled);
    std::vector<Area_Item*> radios = Items(area, AREA_RADIO_BUTTON);
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_EQ(radios[0]->x2, 0);
    EXPECT_NE(radios[1]->x2, 0);
    Widget_Select_Area(-1);
    EXPECT_EQ(Widget_Add_Radio_Button(10, 20, "a", 1, &selected, &enabled), 0);
    EXPECT_EQ(Widget_Add_Check_Box(10, 20, "a", &on, &state_editable), 0);
}

TEST_F(Fields, ChoiceFieldEntriesStayValidAcrossRebuilds) {
    char texts[3][12] = {"C24", "GL24h", "Baubuche"};
    const int colours[3] = {Nearest_RGB_Color(200, 0, 0), Nearest_RGB_Color(0, 200, 0), Nearest_RGB_Color(0, 0, 200)};
    int selected = 1;
    EXPECT_EQ(Widget_Add_Choice(10, 20, texts[0], nullptr, 1, 3, &selected, &state_editable), 0);
    EXPECT_EQ(Widget_Add_Choice(10, 20, texts[0], nullptr, 12, 0, &selected, &state_editable), 0);
    EXPECT_TRUE(Items(area).empty());
    const int width = Measure_Choice_Width(texts[0], 12, 3, Widget_Font);
    for (int pass = 0; pass < 20; ++pass) {
        Rebuild();
        EXPECT_EQ(Widget_Add_Choice(10, 20, texts[0], pass % 2 ? colours : nullptr, 12, 3, &selected,
                                    &state_editable),
                  width);
        EXPECT_EQ(Widget_Last_Box.x2, 10 + width);
        Widget_Add_Choice(10, 50, texts[0], colours, 12, 2, &selected, &state_editable);
    }
    std::vector<Area_Item*> c = Items(area, AREA_CHOICE_FIELD);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->x, 17);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c[0]->entries[i].text, texts[i]);
        EXPECT_EQ(c[0]->entries[i].colour, colours[i]);  // the last pass gave colours
    }
    EXPECT_EQ(c[1]->entries[1].text, texts[1]);
    // Read-only: the grey box and the lighter colour for every entry.
    Rebuild();
    int read_only = -1;
    Widget_Add_Choice(10, 20, texts[0], nullptr, 12, 3, &selected, &read_only);
    std::vector<Area_Item*> rects = Items(area, AREA_RECTANGLE);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(std::max(rects[0]->x, rects[0]->x2), 10 + width - 1);
    c = Items(area, AREA_CHOICE_FIELD);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->entries[2].colour, Shade_Color(Widget_Text_Color, 40));
    EXPECT_EQ(c[0]->enabled, &Widget_Always_Off);
}

}  // namespace
