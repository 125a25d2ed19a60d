// Buttons of a page (picture, framed text and text buttons, the import,
// clear and browse buttons), their rollover pictures and the tooltips of
// fields and buttons, painted by the hover function while a register
// dialog shows the page.
//
// Coordinates are area pixels. Horizontal mode 1: x is the right end, 4: the
// centre, else the left end; vertical mode 2: y is the bottom, 4: the
// middle, else the top. Sizes and positions given as doubles are truncated
// to int. Clicking an enabled button stores its value into *target.
//
// The buttons with hover records (hover picture, frame and text buttons)
// add nothing unless Widget_Hover_Active is set, i.e. inside a register
// dialog that pushed a layout for the page.
#pragma once

// The most hover records and tooltips one page keeps; more are drawn
// (buttons) or ignored (tooltips) without a record.
constexpr int WIDGET_HOVER_MAX = 100;
// Lines of a tooltip and their length.
constexpr int WIDGET_TOOLTIP_LINES = 5;
constexpr int WIDGET_TOOLTIP_LINE_MAX = 99;

// Rollover record of a button (names and text are copies).
struct Widget_Button {
    int sheet_key;               // Widget_Sheet_Key at creation
    char normal[100];            // drawn back when the pointer leaves; empty: pixels restored
    char rollover[100];          // drawn when the pointer enters; empty: none
    int x1, x2, y1, y2;          // sensitive rectangle, bounds excluded
    int transparent;             // colour index of the pictures' transparent colour
    char text[200];              // redrawn on entering; empty: none
    int font;                    // 0x10000: drawn twice, one pixel apart
    int text_x, text_y;          // baseline start
    int text_colour;
};

// Tooltip of the widget whose box it keeps.
struct Widget_Tooltip {
    int sheet_key;
    int x1, x2, y1, y2;
    int line_count;  // 1 .. 5
    char lines[WIDGET_TOOLTIP_LINES][WIDGET_TOOLTIP_LINE_MAX + 1];
    int width, height;  // of the tooltip box
    int below;          // 0: the box goes above the widget
    int side;           // 3: the box extends left of the widget's centre
};

// Records of the current page (Widget_Button_Count and
// Widget_Tooltip_Count of widget.h count them); index below the count,
// else null.
const Widget_Button* Widget_Get_Button(int i);
const Widget_Tooltip* Widget_Get_Tooltip(int i);

// ---- Buttons with hover records --------------------------------------------------
// A picture button: the box x1..x1 + w, y1..y1 + h placed by the modes
// (written to Widget_Last_Box with the enabled value). Enabled: the picture
// (when given) and a click area over the box; disabled: the disabled
// picture only. A record is kept when the rollover picture of the state
// (rollover or disabled rollover) is given. Returns w, 0 when nothing was
// added.
int Widget_Add_Hover_Picture_Button(int area, double x, double y, double h, double w, int vertical,
                                    int horizontal, const char* picture, const char* disabled_picture,
                                    const char* rollover_picture, const char* disabled_rollover_picture,
                                    int transparent, int value, int* target, int enabled);
// A framed text, 18 pixels high, the text centred in font 0; disabled in
// grey without a click area. Returns w, 0 when nothing was added.
int Widget_Add_Frame_Button(int area, double x, double y, double w, int vertical, int horizontal,
                            int text_colour, int frame_colour, const char* text, int value, int* target,
                            int enabled);
// A framed text on the text-button face, whose rollover face is drawn when
// the pointer enters. Returns w, 0 when nothing was added.
int Widget_Add_Text_Button(int area, double x, double y, double w, int vertical, int horizontal,
                           const char* text, int value, int* target, int enabled);

// ---- Buttons without hover records -------------------------------------------------
// Geometry as Widget_Add_Hover_Picture_Button; returns w (0 without an area).
int Widget_Add_Picture_Button(int area, double x, double y, double h, double w, int vertical, int horizontal,
                              const char* picture, const char* disabled_picture, int transparent, int value,
                              int* target, int enabled);
// Strip buttons on Widget_Area with their labels; nothing (0) without an
// area. Clear: the button at (x, y), the label after it; returns the
// label's width.
int Widget_Add_Clear_Button(int x, int y, const char* hover_text, int value, int* target, int* enabled);
// Import from the internal-forces tool: label (null: the default),
// the tool's name, then the button; greyed whatever *enabled says while
// the tool is not installed. Returns the width from x to the button's end.
int Widget_Add_Tool_Import_Button(int x, int y, const char* label, int value, int* target, int* enabled);
// Import from a text file: "<label> Datei ..." and the button; returns the
// width from x to the button's end.
int Widget_Add_File_Import_Button(int x, int y, const char* label, int value, int* target, int* enabled);
// The button that opens the file chooser, 38 x 38 at (x, y).
void Widget_Add_Browse_Button(int x, int y, int value, int* target, int* enabled);

// ---- Tooltips ---------------------------------------------------------------------------
// Attaches a tooltip to the widget of Widget_Last_Box (nothing unless
// Widget_Hover_Active and the box's enabled value is not 0): lines split at
// line feeds and after 99 characters, at most five; below 0 puts the box
// above the widget, side 3 left of its centre.
void Widget_Set_Hint(const char* text, int below, int side);

// ---- The hover function ------------------------------------------------------------------
// Paints the rollover picture of the button and the tooltip of the widget
// under the pointer on the screen (the pixels beneath are saved and put back
// when the pointer leaves). Installed as the call-always function of the
// sheets while a layout is held; register dialogs call it once before they
// build their sheet.
void Reg_Draw_Button_Hover();
