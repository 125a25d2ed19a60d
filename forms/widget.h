// The widget context of the immediate-mode page calls (selected area, font,
// colours, the layout of the selected area on the screen), the stack of
// layouts, text measuring with markup runs, the text and symbol widgets and
// two small colour scales.
//
// Coordinates are area pixels with y as the text baseline. Every widget
// returns the pixel width it used, so callers chain widgets from left to
// right. Enabled flags are pointers to int: 0 draws the text greyed (a null
// pointer counts as enabled).
#pragma once

#include "forms/msglog.h"  // MSG_PRINTF
#include "platform/fontcodes.h"

// Font codes and flag bits above the window library's font code.
constexpr int WIDGET_FONT_STANDARD = FONT_STANDARD;
constexpr int WIDGET_FONT_SMALL = FONT_SMALL;
constexpr int WIDGET_FONT_BOLD = FONT_FLAG_BOLD;
constexpr int WIDGET_FONT_SHADED = FONT_FLAG_SHADED;
constexpr int WIDGET_FONT_SHADED_LIGHT = FONT_FLAG_SHADED_LIGHT;
constexpr int WIDGET_FONT_STYLES = 0x70000;  // a font with any of these is styled

constexpr int WIDGET_LAYOUT_MAX = 20;
constexpr int WIDGET_NO_ORIGIN = -1000;

// ---- The context (plain globals of the toolkit) ---------------------------------
extern int Widget_Area;        // area slot the widget calls add to; -1 none
extern int Widget_Font;        // font code with flag bits; 4096 initially
extern int Widget_Text_Color;  // colour index of texts and lines
extern int Widget_Background;  // colour index of filled shapes
extern int Widget_Sheet_Key;   // escape-area handle of the selected area's layout; -1
extern int Widget_Origin_X;    // sheet position of that layout; -1000 when none
extern int Widget_Origin_Y;
extern int* Widget_Displacement_X;  // the sheet's current displacement
extern int* Widget_Displacement_Y;
// Enabled pointers for items that are editable (1) or shown only (0),
// whatever the caller's flag says.
extern int Widget_Always_On;
extern int Widget_Always_Off;
// 1 while the hover function runs as the window library's call-always
// function (from the first layout push to the last pop).
extern int Widget_Hover_Active;

// Box of the last field or button added (area coordinates), with its
// enabled value; written by the field and button calls.
struct Widget_Box {
    int x1, y1, x2, y2;
    int enabled;
};
extern Widget_Box Widget_Last_Box;

// Counts of the hover buttons and tooltips registered for the current page
// (kept by the button calls); Widget_Select_Area sets both to 0.
extern int Widget_Button_Count;
extern int Widget_Tooltip_Count;
// Function installed as the call-always function while a layout is held
// (the button calls point it at their rollover and tooltip painter); none
// installs nothing but the switch.
extern void (*Widget_Hover_Function)();

// Where an area lies on the screen inside a property sheet.
struct Widget_Layout {
    int handle;  // escape-area handle of the area inside the sheet
    int area;    // area slot
    int x1, y1, x2, y2;  // screen rectangle when the sheet was defined
    int* dx;     // the sheet's current x displacement
    int* dy;     // the sheet's current y displacement
};

// ---- Context and layouts -------------------------------------------------------
// Makes the area the target of the widget calls and starts a page: font
// 4096, black text on white, buttons and tooltips forgotten; the origin,
// sheet key and displacement come from the last layout of the area (origin
// -1000 when there is none; key and displacement then stay as they were).
void Widget_Select_Area(int area);
int Widget_Get_Area();
void Widget_Set_Font(int font);
int Widget_Get_Font();
void Widget_Set_Color(int colour);
int Widget_Get_Color();
void Widget_Set_Background(int colour);
int Widget_Get_Background();

// Appends a layout (ignored when 20 are held); the first one switches the
// call-always function on.
void Widget_Push_Layout(int handle, int area, int x1, int y1, int x2, int y2, int* dx, int* dy);
// Drops the newest layout; with none left the call-always function is off.
void Widget_Pop_Layout();
// Call-always function on again (when a layout is held and on is nonzero)
// or off.
void Widget_Resume_Hover(int on);
int Widget_Layout_Count();
// Layout record i (0 the oldest), or null.
const Widget_Layout* Widget_Get_Layout(int i);
// The call-always switch (1 on) as this layer last set it and, when asked,
// the function it installed.
int Widget_Call_Always_State(void (**function)());

// ---- Measuring -----------------------------------------------------------------
// Width of a text with markup runs (0xCE, a code letter, the run, 0xCE and
// one more letter) in the current font: C runs count their text after the
// first blank, B runs their text when it has two characters or more, other
// runs nothing.
int Measure_Escaped_Text(const char* text);
// Label width: the text's width in the font without its style bits, plus 3
// for a non-empty width, plus 2 for a styled font.
int Measure_Label(const char* text, int font);
// Width of a choice field for count texts at texts + i * stride (bytes):
// (widest label width div 8) * 8 + 33.
int Measure_Choice_Width(const char* texts, int stride, int count, int font);

// ---- Text widgets ----------------------------------------------------------------
// Those documented "needs an area" are building blocks that composite
// widgets call after making sure of the area; every other one adds nothing
// and returns 0 while no area is selected.

// Text in Widget_Font; returns the label width.
int Widget_Add_Text(int x, int y, const char* text, int* enabled);
// As Widget_Add_Text; needs an area.
int Widget_Add_Sheet_Text(int x, int y, const char* text, int* enabled);
// Formatted text (at most 255 characters), always enabled.
int Widget_Add_Text_Format(int x, int y, const char* format, ...) MSG_PRINTF(3, 4);
// Text centred on x; needs an area.
int Widget_Add_Centred_Text(int x, int y, const char* text, int* enabled);
// Text centred on the midpoint of the layout record whose position in the
// stack is the selected area's slot; 0 when there is no such record.
int Widget_Add_Layout_Centred_Text(int y, const char* text, int* enabled);
// Horizontal mode 1: x is the right end, 4: the centre, else the left end;
// vertical mode 0: baseline y + 9, 4: y + 5, else y.
int Widget_Add_Aligned_Text(int x, int y, const char* text, int vertical, int horizontal,
                            int* enabled);
// Text in the shaded style; returns 2 for an empty text, else its width + 5.
int Widget_Add_Shaded_Text(int x, int y, const char* text, int* enabled);
int Widget_Add_Shaded_Text_Format(int x, int y, const char* format, ...) MSG_PRINTF(3, 4);
// Text in the small variant of Widget_Font.
int Widget_Add_Small_Text(int x, int y, const char* text, int* enabled);
int Widget_Add_Small_Bold_Text(int x, int y, const char* text, int* enabled);
// Text that, while enabled, stores value into *target when clicked (hand
// cursor). The first needs an area.
int Widget_Add_Text_Link(int x, int y, const char* text, int value, int* target, int* enabled);
int Widget_Add_Link_Label(int x, int y, const char* text, int value, int* target, int* enabled);
// A symbol in the standard font with an index in the small font below
// right of it; needs an area.
int Widget_Add_Symbol(int x, int y, const char* symbol, const char* index, int* enabled);
int Widget_Add_Symbol_Label(int x, int y, const char* symbol, const char* index, int* enabled);
int Widget_Add_Bold_Symbol_Label(int x, int y, const char* symbol, const char* index,
                                 int* enabled);
// Symbol and index placed by the modes of Widget_Add_Aligned_Text on their
// total width; the first needs an area.
int Widget_Add_Aligned_Symbol(int x, int y, const char* symbol, const char* index, int vertical,
                              int horizontal, int* enabled);
int Widget_Add_Aligned_Symbol_Label(int x, int y, const char* symbol, const char* index,
                                    int vertical, int horizontal, int* enabled);
// Symbol and index with an exponent above right.
int Widget_Add_Symbol_With_Exponent(int x, int y, const char* symbol, const char* index,
                                    const char* exponent, int* enabled);
// Text with a line 3 pixels below the baseline; label width + 4.
int Widget_Add_Underlined_Text(int x, int y, const char* text, int* enabled);
// Text on a box in Widget_Background; label width + 6.
int Widget_Add_Boxed_Text(int x, int y, const char* text, int* enabled);
// Shaded text on that box; 8 for an empty text, else its width + 11.
int Widget_Add_Boxed_Shaded_Text(int x, int y, const char* text, int* enabled);

// ---- Colour bands ------------------------------------------------------------------
// Two scales of three colours over a value: entry 0 below base + step,
// entry 1 below base + 2 * step, else entry 2 (base 10, step 20 initially).
void Widget_Band_Reset();
void Widget_Set_Band_Base(double base);
void Widget_Set_Band_Step(double step);
// level * step + base, truncated toward zero.
int Widget_Band_Start(int level);
void Widget_Band_Colors_Init();
// Entry index (0..2; larger: 2, smaller: 0) of the scale.
void Widget_Set_Band_Color_A(int index, int colour);
void Widget_Set_Band_Color_B(int index, int colour);
int Widget_Band_Color_A(int value);
int Widget_Band_Color_B(int value);
