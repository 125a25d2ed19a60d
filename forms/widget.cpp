// The widget context, the layout stack, text measuring with markup runs,
// the text and symbol widgets and the colour bands.
#include "forms/widget.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "forms/areas/area.h"
#include "forms/widgetdraw.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/numtool.h"
#include "support/strtool.h"

int Widget_Area = -1;
int Widget_Font = WIDGET_FONT_STANDARD;
int Widget_Text_Color = BLACK_CI;
int Widget_Background = WHITE_CI;
int Widget_Sheet_Key = -1;
int Widget_Origin_X = WIDGET_NO_ORIGIN;
int Widget_Origin_Y = WIDGET_NO_ORIGIN;
int* Widget_Displacement_X = nullptr;
int* Widget_Displacement_Y = nullptr;
int Widget_Always_On = 1;
int Widget_Always_Off = 0;
int Widget_Hover_Active = 0;
Widget_Box Widget_Last_Box = {0, 0, 0, 0, 0};
int Widget_Button_Count = 0;
int Widget_Tooltip_Count = 0;
void (*Widget_Hover_Function)() = nullptr;

namespace {

constexpr unsigned char kMarkup = 0xCE;
constexpr int kFormatMax = 255;

Widget_Layout Layouts[WIDGET_LAYOUT_MAX];
int Layout_Count = 0;

// What this layer last gave the window library as its call-always
// function and switch.
void (*Call_Always_Function)() = nullptr;
int Call_Always_On = 0;

void Define_Call_Always(void (*function)()) {
    Call_Always_Function = function;
    Define_Call_Allways_Function(function);
}

void Activate_Call_Always(int on) {
    Call_Always_On = on ? 1 : 0;
    Activate_Call_Allways_Function(Call_Always_On);
}

// Colour bands.
struct Band_Table {
    int colour[3];
};
Band_Table Band_A = {{-1, -1, -1}};
Band_Table Band_B = {{-1, -1, -1}};
double Band_Base = 10.0;
double Band_Step = 20.0;

bool Styled(int font) { return (font & WIDGET_FONT_STYLES) != 0; }

// Width of a text with markup in a font, measured with the font selected
// and the previous font selected again afterwards.
int Width_In(const char* text, int font) {
    Pop_RFont(font & ~WIDGET_FONT_STYLES);
    int w = Measure_Escaped_Text(text);
    Push_RFont();
    return w;
}

int Text_Colour(const int* enabled) {
    if (enabled && *enabled == 0) return Nearest_RGB_Color(198, 195, 198);
    return Widget_Text_Color;
}

void Add_Text(int x, int y, const char* text, int font, const int* enabled) {
    Area_Add_Text(Widget_Area, x, y, text ? text : "", font, Text_Colour(enabled), 0);
}

void Band_Fill_If_Needed() {
    if (Band_A.colour[0] == -1 || Band_B.colour[0] == -1) Widget_Band_Colors_Init();
}

int Band_Color(const Band_Table& t, int value) {
    double v = value;
    if (v >= Band_Base + 2.0 * Band_Step) return t.colour[2];
    if (v >= Band_Base + Band_Step) return t.colour[1];
    return t.colour[0];
}

void Band_Set(Band_Table& t, int index, int colour) {
    Band_Fill_If_Needed();
    if (index > 2) index = 2;
    if (index < 0) index = 0;
    t.colour[index] = colour;
}

// Measurements of a symbol with an index, in the fonts of Widget_Add_Symbol.
struct Symbol_Width {
    int w1;     // width of the symbol part
    int total;  // with the index
};

Symbol_Width Measure_Symbol(const char* symbol, const char* index, int b) {
    int w = Width_In(symbol, WIDGET_FONT_STANDARD);
    Symbol_Width r;
    r.w1 = w > 0 ? w + 3 + 2 * b : 2 * b;
    r.total = r.w1;
    if (!Str_Empty(index)) {
        int w2 = Width_In(index, WIDGET_FONT_SMALL);
        r.total += w2 > 0 ? w2 + 4 + 2 * b : 1 + 2 * b;
    }
    return r;
}

int Symbol(int x, int y, const char* symbol, const char* index, const int* enabled) {
    int b = (Widget_Font & WIDGET_FONT_BOLD) ? 1 : 0;
    Symbol_Width m = Measure_Symbol(symbol, index, b);
    Add_Text(x, y, symbol, b ? (FONT_FLAG_BOLD | FONT_STANDARD) : WIDGET_FONT_STANDARD, enabled);
    if (!Str_Empty(index)) Add_Text(x + m.w1 + 1, y + 1, index, b ? (FONT_FLAG_BOLD | FONT_SMALL) : WIDGET_FONT_SMALL, enabled);
    return m.total;
}

int Aligned_Symbol(int x, int y, const char* symbol, const char* index, int vertical,
                   int horizontal, const int* enabled) {
    int s = Styled(Widget_Font) ? 1 : 0;
    int w = Width_In(symbol, WIDGET_FONT_STANDARD);
    int w1 = 2 * s + (w > 0 ? w + 3 : 0);
    int total = w1;
    if (!Str_Empty(index)) {
        int w2 = Width_In(index, WIDGET_FONT_SMALL);
        total = w1 - 2 + 2 * s + (w2 > 0 ? w2 + 6 : 3);
    }
    if (horizontal == 1) x -= total;
    else if (horizontal == 4) x -= Num_Half(total);
    if (vertical == 0) y += 9;
    else if (vertical == 4) y += 5;
    int styles = Widget_Font & WIDGET_FONT_STYLES;
    Add_Text(x, y, symbol, styles + WIDGET_FONT_STANDARD, enabled);
    if (!Str_Empty(index)) Add_Text(x + w1 + 1, y + 1, index, styles + WIDGET_FONT_SMALL, enabled);
    return total;
}

int Link(int x, int y, const char* text, int value, int* target, const int* enabled) {
    int w = Measure_Label(text, Widget_Font);
    Add_Text(x, y, text, Widget_Font, enabled);
    if (enabled && *enabled) {
        if (Area_Add_Click_Area(Widget_Area, x, y - 10, x + w, y, value, target))
            Area_Set_Click_Cursor(Widget_Area, 18);
    }
    return w;
}

int Shaded_Width(const char* text, int font) {
    if (Str_Empty(text)) return 2;
    return Width_In(text, font) + 5;
}

}  // namespace

// ---- Context and layouts -------------------------------------------------------

void Widget_Select_Area(int area) {
    Widget_Area = area;
    Widget_Font = WIDGET_FONT_STANDARD;
    Widget_Text_Color = Nearest_Color_Index(0, 0, 0);
    Widget_Background = Nearest_Color_Index(255, 255, 255);
    Widget_Button_Count = 0;
    Widget_Tooltip_Count = 0;
    Widget_Origin_X = WIDGET_NO_ORIGIN;
    Widget_Origin_Y = WIDGET_NO_ORIGIN;
    for (int i = 0; i < Layout_Count; ++i) {
        const Widget_Layout& l = Layouts[i];
        if (l.area != area) continue;
        Widget_Sheet_Key = l.handle;
        Widget_Origin_X = l.x1;
        Widget_Origin_Y = l.y1;
        Widget_Displacement_X = l.dx;
        Widget_Displacement_Y = l.dy;
    }
}

int Widget_Get_Area() { return Widget_Area; }
void Widget_Set_Font(int font) { Widget_Font = font; }
int Widget_Get_Font() { return Widget_Font; }
void Widget_Set_Color(int colour) { Widget_Text_Color = colour; }
int Widget_Get_Color() { return Widget_Text_Color; }
void Widget_Set_Background(int colour) { Widget_Background = colour; }
int Widget_Get_Background() { return Widget_Background; }

void Widget_Push_Layout(int handle, int area, int x1, int y1, int x2, int y2, int* dx, int* dy) {
    if (Layout_Count >= WIDGET_LAYOUT_MAX) return;
    Layouts[Layout_Count++] = Widget_Layout{handle, area, x1, y1, x2, y2, dx, dy};
    if (Layout_Count == 1) {
        Define_Call_Always(Widget_Hover_Function);
        Activate_Call_Always(1);
        Widget_Hover_Active = 1;
    }
}

void Widget_Pop_Layout() {
    if (Layout_Count > 0) --Layout_Count;
    if (Layout_Count == 0) {
        Activate_Call_Always(0);
        Widget_Hover_Active = 0;
    }
}

void Widget_Resume_Hover(int on) { Activate_Call_Always(on && Widget_Hover_Active ? 1 : 0); }

int Widget_Layout_Count() { return Layout_Count; }

const Widget_Layout* Widget_Get_Layout(int i) {
    if (i < 0 || i >= Layout_Count) return nullptr;
    return &Layouts[i];
}

int Widget_Call_Always_State(void (**function)()) {
    if (function) *function = Call_Always_Function;
    return Call_Always_On;
}

// ---- Measuring -----------------------------------------------------------------

int Measure_Escaped_Text(const char* text) {
    if (!text) return 0;
    int sum = 0;
    const char* p = text;
    for (;;) {
        const char* open = std::strchr(p, static_cast<char>(kMarkup));
        if (!open) return sum + Area_Text_Width(p, static_cast<int>(std::strlen(p)));
        sum += Area_Text_Width(p, static_cast<int>(open - p));
        const char* code = open + 1;
        if (!*code) return sum;
        const char* close = std::strchr(code + 1, static_cast<char>(kMarkup));
        const char* end = close ? close : code + std::strlen(code);
        const char* run = code + 1;  // the run's text after its code letter
        int run_length = static_cast<int>(end - run);
        switch (*code) {
            case 'C':
            case 'c': {
                const char* blank = static_cast<const char*>(std::memchr(run, ' ', run_length));
                if (blank && blank + 1 < end)
                    sum += Area_Text_Width(blank + 1, static_cast<int>(end - blank - 1));
                break;
            }
            case 'B':
            case 'b':
                if (run_length >= 2) sum += Area_Text_Width(run, run_length);
                break;
            default:
                break;
        }
        // Measuring goes on two characters after the closing byte, when there
        // are at least two.
        if (!close || !close[1] || !close[2]) return sum;
        p = close + 2;
    }
}

int Measure_Label(const char* text, int font) {
    int w = Width_In(text, font);
    int styled = Styled(font) ? 2 : 0;
    return w > 0 ? w + 3 + styled : styled;
}

int Measure_Choice_Width(const char* texts, int stride, int count, int font) {
    int widest = 0;
    for (int i = 0; texts && i < count; ++i) {
        int w = Measure_Label(texts + static_cast<long>(i) * stride, font);
        if (w > widest) widest = w;
    }
    return widest / 8 * 8 + 33;
}

// ---- Text widgets ----------------------------------------------------------------

int Widget_Add_Sheet_Text(int x, int y, const char* text, int* enabled) {
    int w = Measure_Label(text, Widget_Font);
    Add_Text(x, y, text, Widget_Font, enabled);
    return w;
}

int Widget_Add_Text(int x, int y, const char* text, int* enabled) {
    if (Widget_Area < 0) return 0;
    return Widget_Add_Sheet_Text(x, y, text, enabled);
}

int Widget_Add_Text_Format(int x, int y, const char* format, ...) {
    if (Widget_Area < 0 || !format) return 0;
    char buffer[kFormatMax + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return Widget_Add_Sheet_Text(x, y, buffer, &Widget_Always_On);
}

int Widget_Add_Centred_Text(int x, int y, const char* text, int* enabled) {
    int w = Measure_Label(text, Widget_Font);
    Add_Text(x - Num_Half(w), y, text, Widget_Font, enabled);
    return w;
}

int Widget_Add_Layout_Centred_Text(int y, const char* text, int* enabled) {
    if (Widget_Area < 0 || Widget_Area >= Layout_Count) return 0;
    const Widget_Layout& l = Layouts[Widget_Area];
    int centre = (l.x1 + l.x2) / 2;
    return Widget_Add_Centred_Text(centre, y, text, enabled);
}

int Widget_Add_Aligned_Text(int x, int y, const char* text, int vertical, int horizontal,
                            int* enabled) {
    if (Widget_Area < 0) return 0;
    int w = Measure_Label(text, Widget_Font);
    if (horizontal == 1) x -= w;
    else if (horizontal == 4) x -= Num_Half(w);
    if (vertical == 0) y += 9;
    else if (vertical == 4) y += 5;
    Add_Text(x, y, text, Widget_Font, enabled);
    return w;
}

int Widget_Add_Shaded_Text(int x, int y, const char* text, int* enabled) {
    if (Widget_Area < 0) return 0;
    int w = Shaded_Width(text, Widget_Font);
    Add_Text(x, y, text, Widget_Font | WIDGET_FONT_SHADED, enabled);
    return w;
}

int Widget_Add_Shaded_Text_Format(int x, int y, const char* format, ...) {
    if (Widget_Area < 0 || !format) return 0;
    char buffer[kFormatMax + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return Widget_Add_Shaded_Text(x, y, buffer, &Widget_Always_On);
}

int Widget_Add_Small_Text(int x, int y, const char* text, int* enabled) {
    if (Widget_Area < 0) return 0;
    int w = Measure_Label(text, (Widget_Font & ~WIDGET_FONT_STYLES) | 2);
    Add_Text(x, y, text, Widget_Font | 2, enabled);
    return w;
}

int Widget_Add_Small_Bold_Text(int x, int y, const char* text, int* enabled) {
    if (Widget_Area < 0) return 0;
    int w = Shaded_Width(text, (Widget_Font & ~WIDGET_FONT_STYLES) | 2);
    Add_Text(x, y, text, Widget_Font | 0x10002, enabled);
    return w;
}

int Widget_Add_Text_Link(int x, int y, const char* text, int value, int* target, int* enabled) {
    return Link(x, y, text, value, target, enabled);
}

int Widget_Add_Link_Label(int x, int y, const char* text, int value, int* target, int* enabled) {
    if (Widget_Area < 0) return 0;
    return Link(x, y, text, value, target, enabled);
}

int Widget_Add_Symbol(int x, int y, const char* symbol, const char* index, int* enabled) {
    return Symbol(x, y, symbol, index, enabled);
}

int Widget_Add_Symbol_Label(int x, int y, const char* symbol, const char* index, int* enabled) {
    if (Widget_Area < 0) return 0;
    return Symbol(x, y, symbol, index, enabled);
}

int Widget_Add_Bold_Symbol_Label(int x, int y, const char* symbol, const char* index,
                                 int* enabled) {
    if (Widget_Area < 0) return 0;
    int font = Widget_Font;
    Widget_Font |= WIDGET_FONT_BOLD;
    int w = Symbol(x, y, symbol, index, enabled);
    Widget_Font = font;
    return w;
}

int Widget_Add_Aligned_Symbol(int x, int y, const char* symbol, const char* index, int vertical,
                              int horizontal, int* enabled) {
    return Aligned_Symbol(x, y, symbol, index, vertical, horizontal, enabled);
}

int Widget_Add_Aligned_Symbol_Label(int x, int y, const char* symbol, const char* index,
                                    int vertical, int horizontal, int* enabled) {
    if (Widget_Area < 0) return 0;
    return Aligned_Symbol(x, y, symbol, index, vertical, horizontal, enabled);
}

int Widget_Add_Symbol_With_Exponent(int x, int y, const char* symbol, const char* index,
                                    const char* exponent, int* enabled) {
    if (Widget_Area < 0) return 0;
    int r = Symbol(x, y, symbol, index, enabled);
    if (Str_Empty(exponent)) return r;
    int b = (Widget_Font & WIDGET_FONT_BOLD) ? 1 : 0;
    int k = Str_Empty(index) ? 0 : 1;
    int w3 = Width_In(exponent, WIDGET_FONT_SMALL);
    Add_Text(x + r - k, y - 5, exponent, b ? (FONT_FLAG_BOLD | FONT_SMALL) : WIDGET_FONT_SMALL, enabled);
    return r + 2 * b + (w3 > 0 ? w3 + 3 : 0) - k;
}

int Widget_Add_Underlined_Text(int x, int y, const char* text, int* enabled) {
    if (Widget_Area < 0) return 0;
    int w = Measure_Label(text, Widget_Font);
    Widget_Add_Line(x - 2, y + 3, x + 2 + w, y + 3);
    Add_Text(x, y, text, Widget_Font, enabled);
    return w + 4;
}

int Widget_Add_Boxed_Text(int x, int y, const char* text, int* enabled) {
    if (Widget_Area < 0) return 0;
    int w = Measure_Label(text, Widget_Font);
    Widget_Fill_Rect(x - 3, y + 5, x + 3 + w, y - 12);
    Add_Text(x, y, text, Widget_Font, enabled);
    return w + 6;
}

int Widget_Add_Boxed_Shaded_Text(int x, int y, const char* text, int* enabled) {
    if (Widget_Area < 0) return 0;
    int label = Measure_Label(text, Widget_Font);
    int w = Str_Empty(text) ? 8 : Width_In(text, Widget_Font) + 11;
    Widget_Fill_Rect(x - 3, y + 5, x + 3 + label, y - 12);
    Add_Text(x, y, text, Widget_Font | WIDGET_FONT_SHADED, enabled);
    return w;
}

// ---- Colour bands ------------------------------------------------------------------

void Widget_Band_Reset() {
    Band_Base = 10.0;
    Band_Step = 20.0;
}

void Widget_Set_Band_Base(double base) { Band_Base = base; }
void Widget_Set_Band_Step(double step) { Band_Step = step; }

int Widget_Band_Start(int level) { return static_cast<int>(level * Band_Step + Band_Base); }

void Widget_Band_Colors_Init() {
    Band_A = {{BLACK_CI, Nearest_Color_Index(100, 72, 49), Nearest_Color_Index(0, 0, 150)}};
    Band_B = {{BLACK_CI, Nearest_Color_Index(132, 97, 66), Nearest_Color_Index(64, 128, 192)}};
}

void Widget_Set_Band_Color_A(int index, int colour) { Band_Set(Band_A, index, colour); }
void Widget_Set_Band_Color_B(int index, int colour) { Band_Set(Band_B, index, colour); }

int Widget_Band_Color_A(int value) {
    Band_Fill_If_Needed();
    return Band_Color(Band_A, value);
}

int Widget_Band_Color_B(int value) {
    Band_Fill_If_Needed();
    return Band_Color(Band_B, value);
}
