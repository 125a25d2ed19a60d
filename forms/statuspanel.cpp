// Status panel and busy message.
#include "forms/statuspanel.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "forms/areas/area.h"
#include "forms/picpopup.h"
#include "forms/widget.h"
#include "forms/widgetdraw.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/busy.h"
#include "support/numtool.h"
#include "support/strtool.h"

namespace {

// ---- Status panel ----------------------------------------------------------------

struct Line_State {
    int value = 0;
    int maximum = 0;
    char text[STATUS_TEXT_MAX + 1] = {};
};

struct Panel_State {
    int enabled = 1;
    Status_Panel* panel = nullptr;  // the open panel, none when closed
    int area = -1;
    int bar_colour = 0;
    int background = 0;
    Line_State lines[STATUS_LINES_MAX];
    bool centre_set = false;
    int cx = 0, cy = 0;
    int width = 200;       // width of the open panel as its sheet was made
    int shift_x = 0;       // bound to the sheet's displacement
    int shift_y = 0;
};
Panel_State Status;

// ---- Busy message ------------------------------------------------------------------

struct Busy_State {
    int shown = 0;
    char show_text[BUSY_TEXT_MAX + 1] = {};
    char update_text[BUSY_TEXT_MAX + 1] = {};
};
Busy_State Busy;

bool Line_Ok(int line) { return static_cast<unsigned>(line) < static_cast<unsigned>(STATUS_LINES_MAX); }

int Held_Count(int n) { return std::clamp(n, 0, STATUS_LINES_MAX); }

void Redraw_If_Shown() {
    if (Status.panel && Status.enabled) Status_Draw();
}

void Draw_Line(int i, int y, int w) {
    const Line_State& s = Status.lines[i];
    const Status_Line& r = Status.panel->lines[i];
    Widget_Font = WIDGET_FONT_STANDARD;
    Widget_Text_Color = s.maximum > 0 ? BLACK_CI : Nearest_RGB_Color(120, 120, 120);
    Widget_Add_Text(20, y, r.caption, &Widget_Always_On);

    if (s.maximum <= 0) {
        Widget_Text_Color = Nearest_RGB_Color(80, 80, 80);
        Widget_Add_Frame(20, y + 7, w - 40, y + 22);
        Widget_Background = Nearest_RGB_Color(225, 225, 225);
        Widget_Fill_Rect(22, y + 9, w - 42, y + 20);
        return;
    }

    if (s.text[0]) {
        Widget_Font = WIDGET_FONT_SMALL;
        Widget_Add_Aligned_Text((w - 60) / 2 + 20, y, s.text, 2, 4, &Widget_Always_On);
    }
    char counter[64];
    if (r.style == 1)
        std::snprintf(counter, sizeof counter, "%d von maximal %d", s.value, s.maximum);
    else
        std::snprintf(counter, sizeof counter, "%d von %d", s.value, s.maximum);
    Widget_Font = 0;
    Widget_Add_Aligned_Text(w - 40, y, counter, 2, 1, &Widget_Always_On);

    Widget_Background = Nearest_RGB_Color(255, 255, 225);
    Widget_Fill_Rect(20, y + 7, w - 40, y + 22);
    Widget_Text_Color = BLACK_CI;
    Widget_Add_Frame(20, y + 7, w - 40, y + 22);

    // The bar stays on its ground whatever value the caller set.
    double fraction = static_cast<double>(s.value) / s.maximum;
    fraction = std::clamp(fraction, 0.0, 1.0);
    int length = Num_Round_Half_Away(fraction * (w - 64));
    for (int j = 0; j < 7; ++j) {
        Widget_Background = j == 0 ? Status.bar_colour : Shade_Color(Status.bar_colour, 10.0 * j);
        Widget_Fill_Rect(22, y + 9 + j, length + 22, y + 20 - j);
    }
}

}  // namespace

// ---- Status panel ----------------------------------------------------------------

void Status_Init_Record(Status_Panel* panel, int line_count) {
    if (!panel) return;
    panel->title[0] = '\0';
    panel->second_text[0] = '\0';
    panel->width = -1;
    panel->line_count = Held_Count(line_count);
    for (int i = 0; i < panel->line_count; ++i) {
        panel->lines[i].caption[0] = '\0';
        panel->lines[i].maximum = 0;
        panel->lines[i].style = 0;
    }
}

void Status_Enable() { Status.enabled = 1; }
void Status_Disable() { Status.enabled = 0; }

void Status_Open(Status_Panel* panel) {
    if (!Status.enabled || !panel) return;
    if (Status.panel) Status_Close();

    Status.panel = panel;
    Status.bar_colour = Nearest_RGB_Color(0, 88, 176);
    Status.background = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < STATUS_LINES_MAX; ++i) {
        Status.lines[i].value = 0;
        Status.lines[i].text[0] = '\0';
        Status.lines[i].maximum = panel->lines[i].maximum;
    }
    if (!Status.centre_set) {
        Status.cx = NPIXEL_X / 2;
        Status.cy = NPIXEL_Y / 2;
        Status.centre_set = true;
    }
    const int buffer = pxBuff(-1);

    int w = std::max(panel->width, 200);
    w = std::min(w, NPIXEL_X - 44);
    int h = std::min(48 * Held_Count(panel->line_count) + 31, NPIXEL_Y - 87);
    Status.width = w;

    int x1 = Status.cx - (w + 14) / 2;
    int y1 = Status.cy - (h + 42) / 2;
    int x2 = x1 + w + 13;
    int y2 = y1 + h + 41;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Status.cx = x1 + (w + 14) / 2;
    Status.cy = y1 + (h + 42) / 2;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, panel->title, 40, 1);
    Status.area = Area_Create(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Prop_Sheet_Displacement(&Status.shift_x, &Status.shift_y);
}

int Status_Is_Open() { return Status.panel && Status.enabled ? 1 : 0; }

void Status_Set_Text(int line, const char* text) {
    if (!Line_Ok(line) || !text) return;
    Str_Copy_Cut(Status.lines[line].text, sizeof Status.lines[line].text, text);
    Redraw_If_Shown();
}

void Status_Set_Max(int line, int maximum) {
    if (!Line_Ok(line)) return;
    Status.lines[line].maximum = maximum;
    Status.lines[line].value = 0;
    Redraw_If_Shown();
}

void Status_Step(int line) {
    if (!Line_Ok(line) || Status.lines[line].maximum <= 0) return;
    ++Status.lines[line].value;
    Redraw_If_Shown();
}

void Status_Step_Text(int line, const char* text) {
    if (!Line_Ok(line)) return;
    if (text) Str_Copy_Cut(Status.lines[line].text, sizeof Status.lines[line].text, text);
    if (Status.lines[line].maximum <= 0) return;
    ++Status.lines[line].value;
    Redraw_If_Shown();
}

void Status_Set_Value(int line, int value) {
    if (!Line_Ok(line) || Status.lines[line].maximum <= 0) return;
    Status.lines[line].value = value;
    Redraw_If_Shown();
}

int Status_Get_Value(int line) {
    if (!Line_Ok(line)) return -1;
    return Status.lines[line].value;
}

void Status_Disable_Line(int line) {
    if (!Line_Ok(line)) return;
    Status.lines[line].value = 0;
    Status.lines[line].maximum = -1;
    Redraw_If_Shown();
}

void Status_Close() {
    // The sheet goes whatever the switch says: left behind, it would be
    // taken for the caller's own sheet by the next removal.
    if (Status.panel) {
        if (Status.area >= 0) Area_Delete(Status.area);
        Undefine_Prop_Sheet();
    }
    Status.area = -1;
    Status.panel = nullptr;
}

void Status_Draw() {
    if (!Status.panel || !Status.enabled || Status.area < 0) return;
    const int area = Status.area;
    const int w = Status.width;
    Area_Clear(area);
    Widget_Select_Area(area);
    Area_Set_Background(area, Status.background);
    const int n = Held_Count(Status.panel->line_count);
    for (int i = 0; i < n; ++i) Draw_Line(i, 30 + 47 * i, w);
    Area_Set_Activity(area, 1);
    Area_Update(area);
}

// ---- Busy message ------------------------------------------------------------------

void Busy_Draw(const char* text) {
    if (!text) text = "";
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!Busy.shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i) Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Anim_Start_Thread(cx - 48, cy - 62);
    }
    pxFgc(GetRWBColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(WIDGET_FONT_SMALL);
    pxBTxt(cx, cy + 53, cx, cy + 53, text, static_cast<int>(std::strlen(text)), 210);
    pxFlsh();
    Busy.shown = 1;
}

void Busy_Show(const char* format, ...) {
    if (!Msg_Output_Is_On() || !format) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(Busy.show_text, sizeof Busy.show_text, format, args);
    va_end(args);
    Busy_Draw(Busy.show_text);
    Anim_Busy_Step();
}

void Busy_Update(const char* format, ...) {
    if (!Msg_Output_Is_On() || !Busy.shown || !format) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(Busy.update_text, sizeof Busy.update_text, format, args);
    va_end(args);
    Busy_Draw(Busy.update_text);
    Anim_Busy_Step();
}

void Busy_Close() {
    // Closed even while the output is off: a message left open would keep
    // its animation and its box on the screen for good.
    if (!Busy.shown) return;
    Anim_Stop_Thread();
    Quit_Message();
    Busy.shown = 0;
}
