// Widget context: text measuring with markup runs, label widths, the layout
// stack and the call-always switch, the text and symbol widgets as the area
// items they add, and the colour bands. Expected widths are built from the
// area's own text measuring, the one metric widgets and drawing share.
#include "forms/widget.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rfont.h"

namespace {

// Width of a plain piece in the current font.
int W(const char* text) { return Area_Text_Width(text, static_cast<int>(std::strlen(text))); }

// Width of a plain piece in a font, the font selected as the widgets do.
int W_In(const char* text, int font) {
    Pop_RFont(font & ~WIDGET_FONT_STYLES);
    int w = W(text);
    Push_RFont();
    return w;
}

std::vector<Area_Item*> Items(int area, int kind = 0) {
    std::vector<Area_Item*> out;
    Area* a = Area_Get(area);
    for (Area_Item* i = a ? a->first : nullptr; i; i = i->next)
        if (kind == 0 || i->kind == kind) out.push_back(i);
    return out;
}

void Hover_Probe() {}

class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        Area_Delete_All();
        while (Widget_Layout_Count() > 0) Widget_Pop_Layout();
        area = Area_Create(0, 0, 600, 400, 0, 0);
        ASSERT_GE(area, 0);
        Widget_Select_Area(area);
    }
    void TearDown() override {
        while (Widget_Layout_Count() > 0) Widget_Pop_Layout();
        Widget_Hover_Function = nullptr;
        Widget_Select_Area(-1);
        Area_Delete_All();
    }
    int area = -1;
};

TEST_F(Widgets, EscapedTextCountsOnlyTheVisibleTextOfRuns) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"", 0},
        {"Rippe", W("Rippe")},
        {"x\xCE" "bYZ\xCE" "ry", W("x") + W("YZ") + W("y")},
        {"x\xCE" "bY\xCE" "ry", W("x") + W("y")},  // a one-character bold run adds nothing
        {"x\xCE" "BYZ\xCE" "Ry", W("x") + W("YZ") + W("y")},
        {"f\xCE" "\\1k\xCE" "r = 3", W("f") + W(" = 3")},
        {"\xCE" "C3 rot\xCE" "r", W("rot")},
        {"\xCE" "c12 gr\x81n\xCE" "r!!", W("gr\x81n") + W("!!")},
        {"\xCE" "C3rot\xCE" "rX", W("X")},            // no blank: no text
        {"a\xCE" "bZZ\xCE" "r", W("a") + W("ZZ")},     // one character after the run: the end
        {"a\xCE" "bZZ", W("a") + W("ZZ")},             // unclosed: measured by its code
        {"a\xCE" "C1 tief", W("a") + W("tief")},
        {"a\xCE" "iunten\xCE" "rb", W("a") + W("b")},  // other codes: nothing for the run
        {"a\xCE", W("a")},
        {"a\xCE" "C", W("a")},
    };
    for (const Case& c : cases) EXPECT_EQ(Measure_Escaped_Text(c.text), c.expected) << "case " << &c - cases;
    EXPECT_EQ(Measure_Escaped_Text(nullptr), 0);
    EXPECT_GT(W("x"), 0);
}

TEST_F(Widgets, LabelWidthAddsThreeAndTwoForStyledFontsAndKeepsTheFont) {
    Set_RFont(FONT_LIST);
    int before = Wt_Current_Font();
    struct Case {
        const char* text;
        int font;
        int expected;
    };
    const Case cases[] = {
        {"", FONT_STANDARD, 0},
        {"", FONT_STANDARD | WIDGET_FONT_BOLD, 2},
        {"", FONT_STANDARD | WIDGET_FONT_SHADED_LIGHT, 2},
        {"a", FONT_STANDARD, W_In("a", FONT_STANDARD) + 3},
        {"a", FONT_STANDARD | WIDGET_FONT_SHADED, W_In("a", FONT_STANDARD) + 5},
        {"Achse", FONT_SMALL, W_In("Achse", FONT_SMALL) + 3},
        {"\xCE" "iindex\xCE" "r", FONT_STANDARD | WIDGET_FONT_BOLD, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Measure_Label(c.text, c.font), c.expected) << c.text << " " << c.font;
        EXPECT_EQ(Wt_Current_Font(), before);
    }
    char names[3][12] = {"C24", "GL24h", "Fichte"};
    int widest = 0;
    for (auto& n : names) widest = std::max(widest, Measure_Label(n, FONT_STANDARD));
    EXPECT_EQ(Measure_Choice_Width(&names[0][0], 12, 3, FONT_STANDARD), widest / 8 * 8 + 33);
    EXPECT_EQ(Measure_Choice_Width(&names[0][0], 12, 0, FONT_STANDARD), 33);
    Set_RFont(FONT_STANDARD);
}

TEST_F(Widgets, LayoutStackHoldsTwentyAndTheLastPopSwitchesHoverOff) {
    Widget_Hover_Function = Hover_Probe;
    int dx[21], dy[21];
    EXPECT_EQ(Widget_Hover_Active, 0);
    for (int i = 0; i < 21; ++i) {
        Widget_Push_Layout(100 + i, i % 5, 10 * i, 20 * i, 10 * i + 50, 20 * i + 50, &dx[i], &dy[i]);
        void (*installed)() = nullptr;
        EXPECT_EQ(Widget_Call_Always_State(&installed), 1);
        EXPECT_EQ(installed, &Hover_Probe);
        EXPECT_EQ(Widget_Hover_Active, 1);
    }
    EXPECT_EQ(Widget_Layout_Count(), 20);
    EXPECT_EQ(Widget_Get_Layout(19)->handle, 119);
    EXPECT_EQ(Widget_Get_Layout(20), nullptr);

    // The area takes its origin, key and displacement from its last layout.
    Widget_Select_Area(3);
    EXPECT_EQ(Widget_Sheet_Key, 118);
    EXPECT_EQ(Widget_Origin_X, 180);
    EXPECT_EQ(Widget_Origin_Y, 360);
    EXPECT_EQ(Widget_Displacement_X, &dx[18]);
    EXPECT_EQ(Widget_Displacement_Y, &dy[18]);
    // An area without a layout: origin -1000, key and pointers kept.
    Widget_Select_Area(7);
    EXPECT_EQ(Widget_Origin_X, WIDGET_NO_ORIGIN);
    EXPECT_EQ(Widget_Origin_Y, WIDGET_NO_ORIGIN);
    EXPECT_EQ(Widget_Sheet_Key, 118);
    EXPECT_EQ(Widget_Displacement_X, &dx[18]);

    Widget_Resume_Hover(0);
    EXPECT_EQ(Widget_Call_Always_State(nullptr), 0);
    Widget_Resume_Hover(1);
    EXPECT_EQ(Widget_Call_Always_State(nullptr), 1);

    for (int i = 0; i < 21; ++i) {
        Widget_Pop_Layout();
        int left = i < 19 ? 19 - i : 0;
        EXPECT_EQ(Widget_Layout_Count(), left);
        EXPECT_EQ(Widget_Call_Always_State(nullptr), left > 0 ? 1 : 0);
        EXPECT_EQ(Widget_Hover_Active, left > 0 ? 1 : 0);
    }
    // Without a layout hover cannot be resumed.
    Widget_Resume_Hover(1);
    EXPECT_EQ(Widget_Call_Always_State(nullptr), 0);
}

TEST_F(Widgets, SelectAreaStartsAPage) {
    Widget_Set_Font(FONT_SMALL | WIDGET_FONT_BOLD);
    Widget_Set_Color(12);
    Widget_Set_Background(3);
    Widget_Button_Count = 5;
    Widget_Tooltip_Count = 2;
    Widget_Select_Area(area);
    EXPECT_EQ(Widget_Get_Area(), area);
    EXPECT_EQ(Widget_Get_Font(), FONT_STANDARD);
    EXPECT_EQ(Widget_Get_Color(), Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(Widget_Get_Background(), Nearest_Color_Index(255, 255, 255));
    EXPECT_EQ(Widget_Button_Count, 0);
    EXPECT_EQ(Widget_Tooltip_Count, 0);
}

TEST_F(Widgets, NothingIsAddedWithoutAnArea) {
    int on = 1, target = 0;
    Widget_Select_Area(-1);
    const int results[] = {
        Widget_Add_Text(5, 20, "Text", &on),
        Widget_Add_Text_Format(5, 20, "%d", 3),
        Widget_Add_Layout_Centred_Text(20, "Mitte", &on),
        Widget_Add_Aligned_Text(5, 20, "Text", 0, 1, &on),
        Widget_Add_Shaded_Text(5, 20, "Text", &on),
        Widget_Add_Shaded_Text_Format(5, 20, "%s", "Text"),
        Widget_Add_Small_Text(5, 20, "Text", &on),
        Widget_Add_Small_Bold_Text(5, 20, "Text", &on),
        Widget_Add_Link_Label(5, 20, "Text", 1, &target, &on),
        Widget_Add_Symbol_Label(5, 20, "f", "m,k", &on),
        Widget_Add_Bold_Symbol_Label(5, 20, "f", "m,k", &on),
        Widget_Add_Aligned_Symbol_Label(5, 20, "f", "m,k", 0, 1, &on),
        Widget_Add_Symbol_With_Exponent(5, 20, "f", "m,k", "2", &on),
        Widget_Add_Underlined_Text(5, 20, "Text", &on),
        Widget_Add_Boxed_Text(5, 20, "Text", &on),
        Widget_Add_Boxed_Shaded_Text(5, 20, "Text", &on),
    };
    for (int r : results) EXPECT_EQ(r, 0);
    EXPECT_TRUE(Items(area).empty());
}

TEST_F(Widgets, TextWidgetsAddTheirItemsAndReturnTheWidthUsed) {
    int on = 1, off = 0;
    int grey = Nearest_RGB_Color(198, 195, 198);
    int black = Widget_Get_Color();
    int before = Wt_Current_Font();

    int label = Measure_Label("Breite", FONT_STANDARD);
    EXPECT_EQ(Widget_Add_Text(10, 30, "Breite", &on), label);
    EXPECT_EQ(Widget_Add_Text(10, 50, "Breite", &off), label);
    EXPECT_EQ(Widget_Add_Sheet_Text(10, 70, "Breite", nullptr), label);
    auto texts = Items(area, AREA_TEXT);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->x, 10);
    EXPECT_EQ(texts[0]->y, 30);
    EXPECT_EQ(texts[0]->font, FONT_STANDARD);
    EXPECT_EQ(texts[0]->value, black);
    EXPECT_EQ(texts[1]->value, grey);
    EXPECT_EQ(texts[2]->value, black);
    EXPECT_EQ(Wt_Current_Font(), before);

    // Shaded, small and boxed forms.
    Area_Clear(area);
    int w = W_In("Last", FONT_STANDARD);
    EXPECT_EQ(Widget_Add_Shaded_Text(0, 20, "Last", &on), w + 5);
    EXPECT_EQ(Widget_Add_Shaded_Text(0, 20, "", &on), 2);
    EXPECT_EQ(Widget_Add_Small_Text(0, 20, "Last", &on), W_In("Last", FONT_SMALL) + 3);
    EXPECT_EQ(Widget_Add_Small_Bold_Text(0, 20, "Last", &on), W_In("Last", FONT_SMALL) + 5);
    EXPECT_EQ(Widget_Add_Boxed_Shaded_Text(0, 20, "Last", &on), w + 11);
    EXPECT_EQ(Widget_Add_Boxed_Shaded_Text(0, 20, "", &on), 8);
    texts = Items(area, AREA_TEXT);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0]->x2, 2);  // shaded
    EXPECT_EQ(texts[2]->font, FONT_SMALL);
    EXPECT_EQ(texts[3]->font, FONT_SMALL);
    EXPECT_EQ(texts[3]->x2, 1);  // bold

    // Underlined: a line 3 pixels below from x - 2 to x + 2 + label width.
    Area_Clear(area);
    EXPECT_EQ(Widget_Add_Underlined_Text(40, 60, "Breite", &on), label + 4);
    auto lines = Items(area, AREA_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x, 38);
    EXPECT_EQ(lines[0]->y, 63);
    EXPECT_EQ(lines[0]->x2, 42 + label);
    EXPECT_EQ(lines[0]->y2, 63);
    // Boxed: a filled box in the background colour behind the text.
    Widget_Set_Background(7);
    EXPECT_EQ(Widget_Add_Boxed_Text(40, 60, "Breite", &on), label + 6);
    auto boxes = Items(area, AREA_RECTANGLE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x, 37);
    EXPECT_EQ(boxes[0]->y, 65);
    EXPECT_EQ(boxes[0]->x2, 43 + label);
    EXPECT_EQ(boxes[0]->y2, 48);
    EXPECT_EQ(boxes[0]->value, 7);
    EXPECT_EQ(Wt_Current_Font(), before);
}

TEST_F(Widgets, AlignedTextMovesByTheModes) {
    int on = 1;
    // Centring rounds half the label width away from zero.
    for (const char* text : {"a", "ab", "abc", "abcd"}) {
        int label = Measure_Label(text, FONT_STANDARD);
        struct Case {
            int vertical, horizontal, x, y;
        };
        const Case cases[] = {
            {0, 1, 100 - label, 59},
            {4, 4, 100 - (label + 1) / 2, 55},
            {2, 0, 100, 50},
            {7, 3, 100, 50},
        };
        for (const Case& c : cases) {
            Area_Clear(area);
            EXPECT_EQ(Widget_Add_Aligned_Text(100, 50, text, c.vertical, c.horizontal, &on), label);
            auto texts = Items(area, AREA_TEXT);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]->x, c.x) << text << " mode " << c.horizontal;
            EXPECT_EQ(texts[0]->y, c.y);
        }
        Area_Clear(area);
        Widget_Add_Centred_Text(100, 50, text, &on);
        EXPECT_EQ(Items(area, AREA_TEXT)[0]->x, 100 - (label + 1) / 2);
    }
}

TEST_F(Widgets, SymbolsWithIndexAndExponent) {
    int on = 1;
    const char* no_width = "\xCE" "iu\xCE" "r";  // an index that measures 0
    int ws = W_In("f", FONT_STANDARD);
    int wi = W_In("m,k", FONT_SMALL);
    int we = W_In("2", FONT_SMALL);
    struct Case {
        const char* index;
        int bold;
        int expected;
    };
    const Case cases[] = {
        {nullptr, 0, ws + 3},
        {"", 0, ws + 3},
        {"m,k", 0, ws + 3 + wi + 4},
        {no_width, 0, ws + 3 + 1},
        {"", 1, ws + 5},
        {"m,k", 1, ws + 5 + wi + 6},
        {no_width, 1, ws + 5 + 3},
    };
    for (const Case& c : cases) {
        Area_Clear(area);
        Widget_Set_Font(c.bold ? FONT_STANDARD | WIDGET_FONT_BOLD : FONT_STANDARD);
        EXPECT_EQ(Widget_Add_Symbol(20, 40, "f", c.index, &on), c.expected);
        auto texts = Items(area, AREA_TEXT);
        bool has_index = c.index && c.index[0];
        ASSERT_EQ(texts.size(), has_index ? 2u : 1u);
        EXPECT_EQ(texts[0]->font, FONT_STANDARD);
        EXPECT_EQ(texts[0]->x2, c.bold);
        if (has_index) {
            EXPECT_EQ(texts[1]->x, 20 + ws + 3 + 2 * c.bold + 1);
            EXPECT_EQ(texts[1]->y, 41);
            EXPECT_EQ(texts[1]->font, FONT_SMALL);
        }
    }
    Widget_Set_Font(FONT_STANDARD);
    EXPECT_EQ(Widget_Add_Bold_Symbol_Label(0, 40, "f", "m,k", &on), ws + 5 + wi + 6);
    EXPECT_EQ(Widget_Get_Font(), FONT_STANDARD);

    // Exponent: above right, one pixel back over an index.
    Area_Clear(area);
    int r = ws + 3 + wi + 4;
    EXPECT_EQ(Widget_Add_Symbol_With_Exponent(20, 40, "f", "m,k", "2", &on), r + we + 3 - 1);
    auto texts = Items(area, AREA_TEXT);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2]->x, 20 + r - 1);
    EXPECT_EQ(texts[2]->y, 35);
    Area_Clear(area);
    EXPECT_EQ(Widget_Add_Symbol_With_Exponent(20, 40, "f", "", "2", &on), ws + 3 + we + 3);
    EXPECT_EQ(Widget_Add_Symbol_With_Exponent(20, 40, "f", "", "", &on), ws + 3);

    // Aligned symbol: total width with the index, moved by the modes.
    Area_Clear(area);
    int total = (ws + 3) - 2 + (wi + 6);
    EXPECT_EQ(Widget_Add_Aligned_Symbol(100, 50, "f", "m,k", 4, 1, &on), total);
    texts = Items(area, AREA_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->x, 100 - total);
    EXPECT_EQ(texts[0]->y, 55);
    EXPECT_EQ(texts[1]->x, 100 - total + ws + 3 + 1);
    EXPECT_EQ(texts[1]->y, 56);
}

TEST_F(Widgets, LinksStoreTheirValueOnlyWhileEnabled) {
    int on = 1, off = 0, target = 0;
    int label = Measure_Label("Material", FONT_STANDARD);
    EXPECT_EQ(Widget_Add_Text_Link(30, 80, "Material", 4, &target, &on), label);
    EXPECT_EQ(Widget_Add_Link_Label(30, 100, "Material", 5, &target, &off), label);
    auto clicks = Items(area, AREA_CLICK_AREA);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->x, 30);
    EXPECT_EQ(clicks[0]->y, 70);
    EXPECT_EQ(clicks[0]->x2, 30 + label);
    EXPECT_EQ(clicks[0]->y2, 80);
    EXPECT_EQ(clicks[0]->value2, 4);
    EXPECT_EQ(clicks[0]->target, &target);
    EXPECT_EQ(clicks[0]->extra, 18);
    EXPECT_EQ(Items(area, AREA_TEXT).size(), 2u);
}

TEST_F(Widgets, FormattedTextsAreCutTo255Characters) {
    std::string long_text(1000, 'q');
    Widget_Add_Text_Format(0, 20, "%s", long_text.c_str());
    Widget_Add_Shaded_Text_Format(0, 40, "%s %d%%", "Ausnutzung", 87);
    auto texts = Items(area, AREA_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(std::string(texts[0]->text), std::string(255, 'q'));
    EXPECT_STREQ(texts[1]->text, "Ausnutzung 87%");
}

TEST_F(Widgets, LayoutCentredTextUsesTheLayoutAtTheAreasSlot) {
    int on = 1, dx = 0, dy = 0;
    EXPECT_EQ(Widget_Add_Layout_Centred_Text(30, "Mitte", &on), 0);  // no layout at the slot
    for (int i = 0; i <= area; ++i) Widget_Push_Layout(1, i, 100, 0, 301, 50, &dx, &dy);
    int label = Measure_Label("Mitte", FONT_STANDARD);
    EXPECT_EQ(Widget_Add_Layout_Centred_Text(30, "Mitte", &on), label);
    auto texts = Items(area, AREA_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->x, 200 - (label + 1) / 2);
    EXPECT_EQ(texts[0]->y, 30);
}

// Garbled markup and style codes: measured and drawn without reading past
// the text's end (checked by the sanitizer builds).
TEST_F(Widgets, GarbledMarkupIsMeasuredAndDrawnSafely) {
    const char alphabet[] = {'\xCE', 'C', 'c', 'B', 'b', 'r', ' ', '1', '2', '^', 'p', 'x', '\n', '%'};
    std::mt19937 random(1052);
    std::uniform_int_distribution<int> pick(0, sizeof alphabet - 1), length(0, 24);
    int channel = Msg_Open_Channel();
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
        EXPECT_GE(Measure_Escaped_Text(text.c_str()), 0);
        EXPECT_GE(Measure_Label(text.c_str(), FONT_STANDARD | WIDGET_FONT_BOLD), 0);
        Msg_Draw_Markup_Line(0, 20, text.c_str());
        Msg_Log_In_Mode(MSG_MODE_BOX, "%s", text.c_str());
        Msg_Log_To_Channel("%s", text.c_str());
        if (n % 100 == 0) Area_Clear(area);
    }
    Msg_Close_Channel(channel);
    Msg_Set_Output_Mode(MSG_MODE_PRINT);
}

TEST_F(Widgets, ColourBandsSplitAtBasePlusSteps) {
    Widget_Band_Reset();
    Widget_Band_Colors_Init();
    int a1 = Nearest_Color_Index(100, 72, 49), a2 = Nearest_Color_Index(0, 0, 150);
    int b1 = Nearest_Color_Index(132, 97, 66), b2 = Nearest_Color_Index(64, 128, 192);
    struct Case {
        int value, a, b;
    };
    const Case cases[] = {
        {-5, BLACK_CI, BLACK_CI}, {29, BLACK_CI, BLACK_CI}, {30, a1, b1},
        {49, a1, b1},            {50, a2, b2},            {1000, a2, b2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Widget_Band_Color_A(c.value), c.a) << c.value;
        EXPECT_EQ(Widget_Band_Color_B(c.value), c.b) << c.value;
    }
    EXPECT_EQ(Widget_Band_Start(2), 50);
    Widget_Set_Band_Base(0.5);
    Widget_Set_Band_Step(2.25);
    EXPECT_EQ(Widget_Band_Start(3), 7);
    EXPECT_EQ(Widget_Band_Start(-1), -1);  // -1.75 truncated toward zero
    EXPECT_EQ(Widget_Band_Color_A(5), a2);
    Widget_Set_Band_Color_A(9, 42);
    Widget_Set_Band_Color_B(-3, 43);
    EXPECT_EQ(Widget_Band_Color_A(5), 42);
    EXPECT_EQ(Widget_Band_Color_B(0), 43);
    Widget_Band_Reset();
    Widget_Band_Colors_Init();
}

}  // namespace
