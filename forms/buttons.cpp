// Buttons of a page with their rollover records, the strip buttons for
// imports, clearing and browsing, tooltips, and the hover function that
// paints rollovers and tooltips over the page.
#include "forms/buttons.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "forms/areas/area.h"
#include "forms/widget.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/envtools.h"
#include "support/strtool.h"

namespace {

constexpr int kHandCursor = 18;
constexpr int kFrameHeight = 18;
constexpr int kBoldFlag = 0x10000;

Widget_Button Buttons[WIDGET_HOVER_MAX];
Widget_Tooltip Tooltips[WIDGET_HOVER_MAX];

// What the hover function has put on the screen: the saved rectangle and
// the pixels that were under it.
struct Hover_State {
    int shown = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<unsigned char> pixels;
};
Hover_State Tooltip_State;
Hover_State Button_State;
// The button last found under the pointer (a copy: the page may be built
// anew while its rollover is shown), and whether there is one.
Widget_Button Button_Under;
int Button_Under_Set = 0;

// Copies of the enabled value the import buttons read (one per button).
int Tool_Import_Enabled = 1;
int File_Import_Enabled = 1;

// The hover function is the one the widget layer installs for its layouts.
struct Install_Hover {
    Install_Hover() {
        if (!Widget_Hover_Function) Widget_Hover_Function = Reg_Draw_Button_Hover;
    }
} install_hover;

void Copy(char* to, std::size_t size, const char* from) {
    std::snprintf(to, size, "%s", from ? from : "");
}

struct Box {
    int x1, y1, x2, y2;
};

// The box of a button of width w and height h placed by the modes.
Box Place(int x, int y, int w, int h, int vertical, int horizontal) {
    Box b{};
    b.x1 = horizontal == 1 ? x - w : horizontal == 4 ? x - w / 2 : x;
    b.y1 = vertical == 2 ? y - h : vertical == 4 ? y - h / 2 : y;
    b.x2 = b.x1 + w;
    b.y2 = b.y1 + h;
    return b;
}

void Set_Last_Box(int x1, int y1, int x2, int y2, int enabled) {
    Widget_Last_Box = Widget_Box{x1, y1, x2, y2, enabled};
}

// A new rollover record of the page, or null when 100 are kept.
Widget_Button* New_Button() {
    if (Widget_Button_Count < 0) Widget_Button_Count = 0;
    if (Widget_Button_Count >= WIDGET_HOVER_MAX) return nullptr;
    Widget_Button* b = &Buttons[Widget_Button_Count++];
    std::memset(b, 0, sizeof *b);
    b->sheet_key = Widget_Sheet_Key;
    return b;
}

int Text_Width_Font0(const char* text) { return Str_Empty(text) ? 0 : Area_Text_Width_In_Font(text, 0); }

// The frame and text of the frame and text buttons: four lines from x1 to
// x1 + w - 1 and y1 to y1 + 18, the text centred in font 0.
void Add_Frame_And_Text(int area, int x1, int y1, int w, int frame_colour, int text_colour, const char* text,
                        int* text_x, int* text_y) {
    const int x2 = x1 + w - 1, y2 = y1 + kFrameHeight;
    Area_Add_Line(area, x1, y1, x2, y1, frame_colour);
    Area_Add_Line(area, x2, y1, x2, y2, frame_colour);
    Area_Add_Line(area, x2, y2, x1, y2, frame_colour);
    Area_Add_Line(area, x1, y2, x1, y1, frame_colour);
    const int t = Text_Width_Font0(text);
    *text_x = t == 0 ? x1 + (w - 1) / 2 : x1 + (w - 1 - (t + 3)) / 2;
    *text_y = y1 + 14;
    if (!Str_Empty(text)) Area_Add_Text(area, *text_x, *text_y, text, 0, text_colour, 0);
}

// The box of a frame or text button: x1 from the modes on w - 1.
Box Frame_Box(int x, int y, int w, int vertical, int horizontal) {
    Box b{};
    b.x1 = horizontal == 1 ? x + 1 - w : horizontal == 4 ? x - (w - 1) / 2 : x;
    b.y1 = vertical == 2 ? y - kFrameHeight : vertical == 4 ? y - kFrameHeight / 2 : y;
    b.x2 = b.x1 + w - 2;
    b.y2 = b.y1 + kFrameHeight;
    return b;
}

void Click(int area, int x1, int y1, int x2, int y2, int value, int* target) {
    if (Area_Add_Click_Area(area, x1, y1, x2, y2, value, target)) Area_Set_Click_Cursor(area, kHandCursor);
}

// ---- Screen helpers of the hover function -----------------------------------------------

int Deref(const int* p) { return p ? *p : 0; }

// Area coordinates to the screen and back, with the scroll offsets of the
// selected area read anew.
struct Mapping {
    int ox, oy;  // screen position of area point (0, 0)
};

Mapping Current_Mapping() {
    int sx = 0, sy = 0;
    Area_Inquire_Scroll(Widget_Area, &sx, &sy);
    Mapping m{};
    m.ox = Deref(Widget_Displacement_X) + Widget_Origin_X - sx;
    m.oy = Deref(Widget_Displacement_Y) + Widget_Origin_Y - sy;
    return m;
}

void Save(Hover_State& s, int x1, int y1, int x2, int y2) {
    int bytes = pxQSvR(x1, y1, x2, y2);
    if (bytes < 0) bytes = 0;
    if (s.pixels.size() < static_cast<std::size_t>(bytes)) s.pixels.resize(static_cast<std::size_t>(bytes));
    if (bytes > 0) pxSvRc(x1, y1, x2, y2, s.pixels.data());
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.shown = 1;
}

void Restore(Hover_State& s) {
    if (!s.pixels.empty()) pxStRc(s.x1, s.y1, s.x2, s.y2, s.pixels.data());
    s.shown = 0;
}

void Draw_Picture(const char* picture, int transparent, int x1, int y1, int x2, int y2) {
    int r, g, b;
    pxQCR(transparent, &r, &g, &b);
    pxDrawPartialTransparentDIB(picture, 0, 0, 32767, 32767, x1, y1, x2, y2, 201, -1, r, g, b);
}

void Draw_Tooltip(const Widget_Tooltip& t, const Mapping& m) {
    const int sx1 = t.x1 + m.ox, sx2 = t.x2 + m.ox;
    const int c = (sx1 + sx2) / 2;
    const int left = t.side == 3 ? c - t.width : c;
    const int right = t.side == 3 ? c : c + t.width;
    const int top = t.below ? t.y2 + m.oy + 5 : t.y1 + m.oy - 5 - t.height;
    const int bottom = top + t.height;
    Save(Tooltip_State, left, top, right, bottom);
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    const int grey = Nearest_Color_Index(64, 64, 64);
    pxFgc(grey);
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxSFnt(WIDGET_FONT_STANDARD);
    for (int k = 0; k < t.line_count; ++k) pxText(left + 3, top + 12 + 12 * k, t.lines[k], -1);
}

void Draw_Rollover(const Widget_Button& b, const Mapping& m) {
    const int X1 = b.x1 + m.ox, Y1 = b.y1 + m.oy, X2 = b.x2 + m.ox, Y2 = b.y2 + m.oy;
    if (!Str_Empty(b.rollover)) Draw_Picture(b.rollover, b.transparent, X1, Y1, X2, Y2);
    if (!Str_Empty(b.text)) {
        pxSFnt(b.font & ~kBoldFlag);
        pxFgc(b.text_colour);
        pxText(b.text_x + m.ox, b.text_y + m.oy, b.text, -1);
        if (b.font & kBoldFlag) pxText(b.text_x + m.ox + 1, b.text_y + m.oy, b.text, -1);
    }
}

bool Inside(int mx, int my, int x1, int y1, int x2, int y2) { return x1 < mx && mx < x2 && y1 < my && my < y2; }

}  // namespace

const Widget_Button* Widget_Get_Button(int i) {
    return i >= 0 && i < Widget_Button_Count && i < WIDGET_HOVER_MAX ? &Buttons[i] : nullptr;
}

const Widget_Tooltip* Widget_Get_Tooltip(int i) {
    return i >= 0 && i < Widget_Tooltip_Count && i < WIDGET_HOVER_MAX ? &Tooltips[i] : nullptr;
}

// ---- Buttons with hover records ---------------------------------------------------------------

int Widget_Add_Hover_Picture_Button(int area, double x, double y, double h, double w, int vertical,
                                    int horizontal, const char* picture, const char* disabled_picture,
                                    const char* rollover_picture, const char* disabled_rollover_picture,
                                    int transparent, int value, int* target, int enabled) {
    if (!Widget_Hover_Active) return 0;
    const int wi = static_cast<int>(w), hi = static_cast<int>(h);
    const Box b = Place(static_cast<int>(x), static_cast<int>(y), wi, hi, vertical, horizontal);
    Set_Last_Box(b.x1, b.y1, b.x2, b.y2, enabled);
    const char* normal = enabled ? picture : disabled_picture;
    const char* rollover = enabled ? rollover_picture : disabled_rollover_picture;
    if (!Str_Empty(normal)) Area_Add_Bitmap(area, normal, b.x1, b.y1, b.x2, b.y2, transparent);
    if (enabled) Click(area, b.x1, b.y1, b.x2, b.y2, value, target);
    if (!Str_Empty(rollover)) {
        if (Widget_Button* r = New_Button()) {
            Copy(r->normal, sizeof r->normal, normal);
            Copy(r->rollover, sizeof r->rollover, rollover);
            r->x1 = b.x1;
            r->x2 = b.x2;
            r->y1 = b.y1;
            r->y2 = b.y2;
            r->transparent = transparent;
        }
    }
    return wi;
}

int Widget_Add_Frame_Button(int area, double x, double y, double w, int vertical, int horizontal,
                            int text_colour, int frame_colour, const char* text, int value, int* target,
                            int enabled) {
    if (!Widget_Hover_Active) return 0;
    const int wi = static_cast<int>(w);
    const Box b = Frame_Box(static_cast<int>(x), static_cast<int>(y), wi, vertical, horizontal);
    if (enabled) {
        Click(area, b.x1, b.y1, b.x1 + wi - 1, b.y1 + kFrameHeight, value, target);
    } else {
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        text_colour = Nearest_RGB_Color(198, 195, 198);
    }
    int tx = 0, ty = 0;
    Add_Frame_And_Text(area, b.x1, b.y1, wi, frame_colour, text_colour, text, &tx, &ty);
    if (!Str_Empty(text)) {
        if (Widget_Button* r = New_Button()) {
            r->transparent = WHITE_CI;
            Copy(r->text, sizeof r->text, text);
            r->font = enabled ? kBoldFlag : 0;
            r->text_x = tx;
            r->text_y = ty;
            r->text_colour = text_colour;
            r->x1 = b.x1;
            r->x2 = b.x2;
            r->y1 = b.y1;
            r->y2 = b.y2;
        }
    }
    Set_Last_Box(b.x1, b.y1, b.x2, b.y2, enabled);
    return wi;
}

int Widget_Add_Text_Button(int area, double x, double y, double w, int vertical, int horizontal,
                           const char* text, int value, int* target, int enabled) {
    if (!Widget_Hover_Active) return 0;
    const int wi = static_cast<int>(w);
    const Box b = Frame_Box(static_cast<int>(x), static_cast<int>(y), wi, vertical, horizontal);
    const int white = Nearest_Color_Index(255, 255, 255);
    int frame_colour, text_colour;
    const char* normal;
    const char* rollover;
    if (enabled) {
        Area_Add_Bitmap(area, "textbuttonbg.bmp", b.x1, b.y1, b.x1 + wi - 1, b.y1 + kFrameHeight, white);
        Click(area, b.x1, b.y1, b.x1 + wi - 1, b.y1 + kFrameHeight, value, target);
        frame_colour = Nearest_RGB_Color(144, 144, 144);
        text_colour = BLACK_CI;
        normal = "TextButtonBg.bmp";
        rollover = "TextButtonBg_ro.bmp";
    } else {
        Area_Add_Bitmap(area, "TextButtonBgInaktive.bmp", b.x1, b.y1, b.x1 + wi - 1, b.y1 + kFrameHeight, white);
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        text_colour = Nearest_RGB_Color(198, 195, 198);
        normal = "TextButtonBgInaktive.bmp";
        rollover = "TextButtonBgInaktive_ro.bmp";
    }
    int tx = 0, ty = 0;
    Add_Frame_And_Text(area, b.x1, b.y1, wi, frame_colour, text_colour, text, &tx, &ty);
    if (Widget_Button* r = New_Button()) {
        Copy(r->normal, sizeof r->normal, normal);
        Copy(r->rollover, sizeof r->rollover, rollover);
        r->transparent = white;
        Copy(r->text, sizeof r->text, text);
        r->font = enabled ? kBoldFlag : 0;
        r->text_x = tx;
        r->text_y = ty;
        r->text_colour = text_colour;
        r->x1 = b.x1;
        r->x2 = b.x2;
        r->y1 = b.y1;
        r->y2 = b.y2;
    }
    Set_Last_Box(b.x1, b.y1, b.x2, b.y2, enabled);
    return wi;
}

// ---- Buttons without hover records ------------------------------------------------------------

int Widget_Add_Picture_Button(int area, double x, double y, double h, double w, int vertical, int horizontal,
                              const char* picture, const char* disabled_picture, int transparent, int value,
                              int* target, int enabled) {
    if (!Area_Get(area)) return 0;
    const int wi = static_cast<int>(w), hi = static_cast<int>(h);
    const Box b = Place(static_cast<int>(x), static_cast<int>(y), wi, hi, vertical, horizontal);
    Set_Last_Box(b.x1, b.y1, b.x2, b.y2, enabled);
    if (enabled) {
        if (!Str_Empty(picture)) Area_Add_Bitmap(area, picture, b.x1, b.y1, b.x2, b.y2, transparent);
        Click(area, b.x1, b.y1, b.x2, b.y2, value, target);
    } else if (!Str_Empty(disabled_picture)) {
        Area_Add_Bitmap(area, disabled_picture, b.x1, b.y1, b.x2, b.y2, transparent);
    }
    return wi;
}

int Widget_Add_Clear_Button(int x, int y, const char* hover_text, int value, int* target, int* enabled) {
    if (Widget_Area < 0) return 0;
    Area_Add_Bitmap_Button(Widget_Area, x, y, 51, 36, "SniGrImportButton.bmp", 36,
                           Nearest_Color_Index(198, 222, 228), kHandCursor, hover_text, value, target, enabled);
    return Widget_Add_Sheet_Text(x + 51, y + 12, ".... alle Lastkollektive löschen"_cp, enabled);
}

int Widget_Add_Tool_Import_Button(int x, int y, const char* label, int value, int* target, int* enabled) {
    if (Widget_Area < 0) return 0;
    Tool_Import_Enabled = enabled ? *enabled : 1;
    if (!BeamCut_Selector_Installed()) Tool_Import_Enabled = 0;
    if (Str_Empty(label)) label = "Lagergrößen importieren aus "_cp;
    const int L = x + Widget_Add_Sheet_Text(x, y, label, &Tool_Import_Enabled);
    if (Tool_Import_Enabled)
        Area_Add_Bitmap(Widget_Area, "SniQ7.bmp", L, y - 12, L + 55, y + 2, Nearest_Color_Index(255, 255, 255));
    else
        Widget_Add_Sheet_Text(L, y, "Q7-", &Tool_Import_Enabled);
    const int end = L + 21 + Widget_Add_Sheet_Text(L + 21, y, "Programmen ...", &Tool_Import_Enabled);
    const int bx = end + 3;
    Area_Add_Bitmap_Button(Widget_Area, bx, y - 23, 51, 33, "SniGrImportButton.bmp", 0,
                           Nearest_Color_Index(255, 255, 255), kHandCursor, "Werte aus RWB-Bauteil\nimportieren",
                           value, target, &Tool_Import_Enabled);
    return bx + 51 - x;
}

int Widget_Add_File_Import_Button(int x, int y, const char* label, int value, int* target, int* enabled) {
    if (Widget_Area < 0) return 0;
    File_Import_Enabled = enabled ? *enabled : 1;
    if (Str_Empty(label)) label = "Lastkollektive importieren aus";
    char text[256];
    std::snprintf(text, sizeof text, "%s Datei ...", label);
    const int bx = x + Widget_Add_Sheet_Text(x, y, text, &File_Import_Enabled) + 3;
    Area_Add_Bitmap_Button(Widget_Area, bx, y - 16, 51, 36, "SniGrImportButton.bmp", 76,
                           Nearest_Color_Index(255, 255, 255), kHandCursor, "Werte aus ASCII-Datei\nimportieren",
                           value, target, &File_Import_Enabled);
    return bx + 51 - x;
}

void Widget_Add_Browse_Button(int x, int y, int value, int* target, int* enabled) {
    if (Widget_Area < 0) return;
    Area_Add_Bitmap_Button(Widget_Area, x, y, 38, 38, "deskbuts.bmp", 250, Nearest_Color_Index(255, 251, 240),
                           kHandCursor, "Aufruf Explorer um Datei zu finden", value, target, enabled);
}

// ---- Tooltips -----------------------------------------------------------------------------------

void Widget_Set_Hint(const char* text, int below, int side) {
    if (!Widget_Hover_Active || Widget_Last_Box.enabled == 0 || !text) return;
    if (Widget_Tooltip_Count < 0) Widget_Tooltip_Count = 0;
    if (Widget_Tooltip_Count >= WIDGET_HOVER_MAX) return;
    Widget_Tooltip& t = Tooltips[Widget_Tooltip_Count];
    std::memset(&t, 0, sizeof t);
    // Lines end at a line feed and after 99 characters (a line feed right
    // after a full line ends that line).
    int line = 0, length = 0;
    bool full = false;
    for (const char* p = text; *p && line < WIDGET_TOOLTIP_LINES; ++p) {
        if (*p == '\n') {
            ++line;
            full = false;
            length = 0;
            continue;
        }
        if (full) {
            ++line;
            full = false;
            if (line >= WIDGET_TOOLTIP_LINES) break;
        }
        t.lines[line][length++] = *p;
        if (length == WIDGET_TOOLTIP_LINE_MAX) {
            full = true;
            length = 0;
        }
    }
    t.line_count = line < WIDGET_TOOLTIP_LINES ? line + 1 : WIDGET_TOOLTIP_LINES;
    int widest = 0;
    Pop_RFont(WIDGET_FONT_STANDARD);
    for (int k = 0; k < t.line_count; ++k) {
        if (!t.lines[k][0]) continue;
        int x1, y1, x2, y2;
        pxQTxX(t.lines[k], -1, &x1, &y1, &x2, &y2);
        if (x2 - x1 + 3 > widest) widest = x2 - x1 + 3;
    }
    Push_RFont();
    t.height = 12 * t.line_count + 6;
    t.width = widest + 6;
    t.sheet_key = Widget_Sheet_Key;
    t.x1 = Widget_Last_Box.x1;
    t.x2 = Widget_Last_Box.x2;
    t.y1 = Widget_Last_Box.y1;
    t.y2 = Widget_Last_Box.y2;
    t.below = below;
    t.side = side;
    ++Widget_Tooltip_Count;
}

// ---- The hover function ---------------------------------------------------------------------------

void Reg_Draw_Button_Hover() {
    const int keep_colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_RFont(WIDGET_FONT_STANDARD);
    bool changed = false;

    // Tooltips: the first one under the pointer is shown; a shown one stays
    // while the pointer is over any of them.
    const int tooltips = Widget_Tooltip_Count < WIDGET_HOVER_MAX ? Widget_Tooltip_Count : WIDGET_HOVER_MAX;
    bool in_tooltip = false;
    for (int i = 0; i < tooltips; ++i) {
        const Widget_Tooltip& t = Tooltips[i];
        if (ActivState_of_Button_PS(t.sheet_key) != 1) continue;
        const Mapping m = Current_Mapping();
        if (!Inside(M_XPOS - m.ox, M_YPOS - m.oy, t.x1, t.y1, t.x2, t.y2)) continue;
        in_tooltip = true;
        if (!Tooltip_State.shown) {
            Draw_Tooltip(t, m);
            changed = true;
        }
        break;
    }
    if (!in_tooltip && Tooltip_State.shown) {
        Restore(Tooltip_State);
        changed = true;
    }

    // Buttons: every record under the pointer is remembered; the first
    // rollover stays until the pointer has left them all.
    const int buttons = Widget_Button_Count < WIDGET_HOVER_MAX ? Widget_Button_Count : WIDGET_HOVER_MAX;
    bool in_button = false;
    Mapping shown_at{};
    for (int i = 0; i < buttons; ++i) {
        const Widget_Button& b = Buttons[i];
        if (ActivState_of_Button_PS(b.sheet_key) != 1) continue;
        const Mapping m = Current_Mapping();
        if (!Inside(M_XPOS - m.ox, M_YPOS - m.oy, b.x1, b.y1, b.x2, b.y2)) continue;
        in_button = true;
        Button_Under = b;
        Button_Under_Set = 1;
        if (!Button_State.shown) {
            Save(Button_State, b.x1 + m.ox, b.y1 + m.oy, b.x2 + m.ox, b.y2 + m.oy);
            shown_at = m;
            Draw_Rollover(b, shown_at);
            changed = true;
        }
    }
    if (!in_button && Button_State.shown) {
        if (Button_Under_Set && !Str_Empty(Button_Under.normal))
            Draw_Picture(Button_Under.normal, Button_Under.transparent, Button_State.x1, Button_State.y1,
                         Button_State.x2, Button_State.y2);
        else
            Restore(Button_State);
        Button_State.shown = 0;
        Button_Under_Set = 0;
        changed = true;
    }

    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(keep_colour);
    if (changed) pxFlsh();
}
