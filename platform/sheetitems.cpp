// Items of the property sheets: buttons, help buttons, escape areas,
// registers, number and text fields with step buttons, radio buttons, string
// lists, tables and scrollable areas with sliders. Each is drawn from its
// record and bound to the caller's variables, which the item writes when the
// user changes it.
#include "platform/sheetitems.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/shortedit.h"

namespace {

constexpr int ITEM_FONT = FONT_STANDARD;
constexpr int LIST_ROW = 16;
constexpr int TABLE_ROW = 18;
constexpr int SLIDER = 17;
constexpr int STEP_W = 11;

int Width_Of(const char* text, int n = -1) {
    if (!text || !*text) return 0;
    int x1, y1, x2, y2;
    pxQTxX(text, n, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

int Width_In_Font(const char* text) {
    Pop_RFont(ITEM_FONT);
    int w = Width_Of(text);
    Push_RFont();
    return w;
}

int Digit_Cell() { return Width_In_Font("0") + 1; }
int Char_Cell() { return Width_In_Font("X") + 1; }

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

Sheet* Sheet_Of(const Sheet_Item& it) {
    std::vector<Sheet>& s = Sheets();
    if (it.sheet < 0 || static_cast<std::size_t>(it.sheet) >= s.size()) return nullptr;
    return &s[static_cast<std::size_t>(it.sheet)];
}

bool Sheet_Shown(const Sheet_Item& it) {
    const Sheet* s = Sheet_Of(it);
    return s && s->active;
}

// Shows what was drawn when the item's sheet is on screen.
void Show(const Sheet_Item& it) {
    if (Sheet_Shown(it)) pxFlsh();
}

void Fill(int colour, int x1, int y1, int x2, int y2) {
    int keep = pxQFgc();
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
    pxFgc(keep);
}

// Waits until the left button is up; true when it went up inside the
// rectangle. With a press drawing function the item is shown pressed while
// the pointer is inside.
template <typename Draw>
bool Track_Release(int x1, int y1, int x2, int y2, Draw draw) {
    bool inside = Inside(M_XPOS, M_YPOS, x1, y1, x2, y2);
    draw(inside);
    pxFlsh();
    while (M_LEFT && !Wt_Frame_Closed()) {
        RWB_Message m;
        InitRWBMessage(&m);
        int ev = GetRWBMessage(RWB_EV_LEFT_UP | RWB_EV_MOVE, &m);
        if (ev == 0 && Wt_Frame_Closed()) break;
        bool now = Inside(M_XPOS, M_YPOS, x1, y1, x2, y2);
        if (now != inside) {
            inside = now;
            draw(inside);
            pxFlsh();
        }
    }
    bool result = Inside(M_XPOS, M_YPOS, x1, y1, x2, y2) && !Wt_Frame_Closed();
    draw(false);
    pxFlsh();
    return result;
}

// ---- Buttons ---------------------------------------------------------------------

void Draw_Button(Sheet_Item& it, bool pressed) {
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    bool greyed = it.activity != 1;
    bool flat = it.action_state == 0 || it.html_style || !it.frame;
    int keep = pxQFgc();
    int off = pressed ? 1 : 0;
    if (!it.face.empty()) {
        // Snapped face: put the pixels back.
        int w = x2 - x1 + 1, h = y2 - y1 + 1;
        if (static_cast<int>(it.face.size()) == w * h)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) Wt_Put_Pixel(x1 + x, y1 + y, it.face[static_cast<std::size_t>(y * w + x)]);
    } else {
        pxFgc(it.html_style ? -1 : it.face_colour);
        pxRect(x1, y1, x2, y2);
        if (it.picture) {
            Draw_Symbol(it.picture, x1 + 2 + off, y1 + 2 + off, x2 - 2 + off, y2 - 2 + off, greyed);
        } else if (!it.text.empty()) {
            Pop_RFont(ITEM_FONT);
            std::vector<std::string> lines = Lines_Of(it.text);
            int n = static_cast<int>(lines.size());
            int top = y1 + ((y2 - y1 + 1) - 14 * n) / 2 + 11;
            pxFgc(greyed ? -6 : it.text_colour);
            for (int i = 0; i < n; ++i) {
                int w = Width_Of(lines[static_cast<std::size_t>(i)].c_str());
                int tx = x1 + ((x2 - x1 + 1) - w) / 2 + off;
                pxText(tx, top + 14 * i + off, lines[static_cast<std::size_t>(i)].c_str(), -1);
            }
            Push_RFont();
        }
    }
    if (!flat || pressed) Draw_Edge(x1, y1, x2, y2, !pressed, it.picture || !it.text.empty() ? 2 : 1);
    if (it.connected) {
        Pop_RFont(it.connected_font);
        int w = Width_Of(it.connected);
        if (it.connected_ground != -10000) Fill(it.connected_ground, x2 + 4, y1, x2 + 8 + w, y2);
        pxFgc(greyed ? -6 : it.connected_colour);
        pxText(x2 + 6, (y1 + y2) / 2 + 5, it.connected, -1);
        Push_RFont();
    }
    pxFgc(keep);
}

void Button_Size(Sheet_Item& it) {
    int w = 36, h = 25;
    if (it.picture) {
        w = it.picture->Width + 4;
        h = it.picture->Height + 4;
    } else if (!it.text.empty()) {
        Pop_RFont(ITEM_FONT);
        int widest = 0;
        std::vector<std::string> lines = Lines_Of(it.text);
        for (const std::string& l : lines) widest = std::max(widest, Width_Of(l.c_str()));
        Push_RFont();
        w = widest + (it.html_style ? 10 : 16);
        h = it.html_style ? 18 : std::max(25, 14 * static_cast<int>(lines.size()) + 10);
    }
    it.x2 = it.x1 + w - 1;
    it.y2 = it.y1 + h - 1;
}

// ---- Fields ------------------------------------------------------------------------

void Draw_Step_Buttons(const Sheet_Item& it, int pressed) {
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    int keep = pxQFgc();
    int mid = (y1 + y2) / 2;
    for (int k = 0; k < 2; ++k) {
        int by1 = k == 0 ? y1 : mid + 1, by2 = k == 0 ? mid : y2;
        int bx1 = x2 + 2, bx2 = x2 + 1 + STEP_W;
        Fill(-5, bx1, by1, bx2, by2);
        Draw_Edge(bx1, by1, bx2, by2, pressed != k + 1, 1);
        pxFgc(it.activity == 1 ? BLACK_CI : -6);
        int cx = (bx1 + bx2) / 2, cy = (by1 + by2) / 2;
        for (int r = 0; r < 3; ++r) {
            int yy = k == 0 ? cy - 1 + r : cy + 1 - r;
            pxLine(cx - r, yy, cx + r, yy);
        }
    }
    pxFgc(keep);
}

void Draw_Field(Sheet_Item& it) {
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    Wt_Draw_Field(x1, y1, x2, y2, Item_Field_Text(it), it.activity != 1);
    if (it.kind == SI_FLOAT && it.has_step) Draw_Step_Buttons(it, 0);
}

// Which step button the point is on: 1 up, 2 down, 0 none.
int Step_Hit(const Sheet_Item& it, int x, int y) {
    if (it.kind != SI_FLOAT || !it.has_step) return 0;
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    if (x < x2 + 2 || x > x2 + 1 + STEP_W || y < y1 || y > y2) return 0;
    return y <= (y1 + y2) / 2 ? 1 : 2;
}

double Keep_In_Limits(const Sheet_Item& it, double v) {
    if (!it.has_step) return v;
    if (v < it.step_min) v = it.step_min;
    if (v > it.step_max) v = it.step_max;
    return v;
}

// ---- Toggles and radio buttons ---------------------------------------------------------

void Draw_Toggle(Sheet_Item& it) {
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    bool greyed = it.activity != 1;
    bool on = it.variable && *it.variable == it.on_value;
    int keep = pxQFgc();
    if (it.kind == SI_TOGGLE) {
        Fill(greyed ? -1 : WHITE_CI, x1, y1, x1 + 12, y1 + 12);
        Draw_Edge(x1, y1, x1 + 12, y1 + 12, false, 2);
        if (on) {
            pxFgc(greyed ? -6 : BLACK_CI);
            pxTkLn(x1 + 3, y1 + 6, x1 + 5, y1 + 9, 2);
            pxTkLn(x1 + 5, y1 + 9, x1 + 9, y1 + 3, 2);
        }
    } else {
        int cx = x1 + 6, cy = y1 + 6;
        pxFgc(greyed ? -1 : WHITE_CI);
        for (int dy = -5; dy <= 5; ++dy) {
            int half = static_cast<int>(std::sqrt(25.0 - dy * dy) + 0.5);
            pxLine(cx - half, cy + dy, cx + half, cy + dy);
        }
        pxFgc(-3);
        for (int a = 0; a < 48; ++a) {
            double t = a * 3.14159265358979 / 24;
            pxDot(cx + static_cast<int>(std::lround(6 * std::cos(t))), cy + static_cast<int>(std::lround(6 * std::sin(t))));
        }
        if (on) {
            pxFgc(greyed ? -6 : BLACK_CI);
            pxRect(cx - 2, cy - 2, cx + 2, cy + 2);
        }
    }
    if (!it.label.empty()) {
        Pop_RFont(ITEM_FONT);
        pxFgc(greyed ? -6 : -9);
        pxText(x1 + 18, y1 + 11, it.label.c_str(), -1);
        Push_RFont();
    }
    pxFgc(keep);
}

// ---- Scroll thumbs ------------------------------------------------------------------

// A scroll thumb: mid grey with a dark border, so that it stands out from
// the light trough and from the sheet's background.
void Draw_Thumb(int x1, int y1, int x2, int y2) {
    if (x1 > x2 || y1 > y2) return;
    Fill(-15, x1, y1, x2, y2);
    int keep = pxQFgc();
    pxFgc(-3);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y2, x2, y2);
    pxLine(x1, y1, x1, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(keep);
}

// ---- String lists ------------------------------------------------------------------

int List_Count(const Sheet_Item& it) { return static_cast<int>(it.entries.size()); }

void Keep_List_First_Row(Sheet_Item& it) {
    int most = std::max(0, List_Count(it) - it.rows);
    it.first_row = std::clamp(it.first_row, 0, most);
}

void Draw_List(Sheet_Item& it) {
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    bool greyed = it.activity != 1;
    int keep = pxQFgc();
    Keep_List_First_Row(it);
    Fill(greyed ? -1 : WHITE_CI, x1, y1, x2, y2);
    if (it.frame) Draw_Edge(x1, y1, x2, y2, false, 2);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    // Rows are cut two pixels before the scroll strip.
    pxView(std::max(x1 + 2, vx1), std::max(y1 + 2, vy1), std::min(x2 - SLIDER - 2, vx2), std::min(y2 - 2, vy2));
    Pop_RFont(ITEM_FONT);
    for (int r = 0; r < it.rows; ++r) {
        int row = it.first_row + r;
        if (row >= List_Count(it)) break;
        int top = y1 + 2 + r * LIST_ROW;
        bool chosen = it.position && *it.position == row;
        if (chosen) Fill(greyed ? -6 : -8, x1 + 2, top, x2 - SLIDER, top + LIST_ROW - 1);
        // The chosen row of a greyed list keeps white text on its grey bar.
        pxFgc(chosen ? WHITE_CI : (greyed ? -6 : it.colours[static_cast<std::size_t>(row)]));
        pxText(x1 + 5, top + 12, it.entries[static_cast<std::size_t>(row)].c_str(), -1);
    }
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    // Scroll strip: an arrow box at each end (a press on the upper half
    // scrolls up, on the lower half down) and between them a thumb that
    // shows which part of the rows is visible.
    int sx1 = x2 - SLIDER + 1, sx2 = x2 - 2;
    int ty1 = y1 + 2, ty2 = y2 - 2;
    Fill(-5, sx1, ty1, sx2, ty2);
    int box = std::min(SLIDER - 2, (ty2 - ty1 + 1) / 2);
    Draw_Edge(sx1, ty1, sx2, ty1 + box - 1, true, 1);
    Draw_Edge(sx1, ty2 - box + 1, sx2, ty2, true, 1);
    bool can = List_Count(it) > it.rows && !greyed;
    pxFgc(can ? BLACK_CI : -6);
    int cx = (sx1 + sx2) / 2;
    int up = ty1 + (box - 4) / 2, down = ty2 - (box - 4) / 2;
    for (int r = 0; r < 4; ++r) {
        pxLine(cx - r, up + r, cx + r, up + r);
        pxLine(cx - r, down - r, cx + r, down - r);
    }
    int trough = (ty2 - box) - (ty1 + box) - 1;
    if (can && trough >= 6) {
        int count = List_Count(it);
        int length = std::max(6, trough * it.rows / count);
        int start = (trough - length) * it.first_row / std::max(1, count - it.rows);
        Draw_Thumb(sx1 + 1, ty1 + box + 1 + start, sx2 - 1, ty1 + box + start + length);
    }
    pxFgc(keep);
}

// ---- Registers ---------------------------------------------------------------------

void Draw_Register(Sheet_Item& reg) {
    int x1, y1, x2, y2;
    Item_Rect(reg, &x1, &y1, &x2, &y2);
    int top = reg.tab_bottom + (y1 - reg.y1);
    Draw_Edge(x1, top, x2, y2, true, 2);
    // The selected tab joins the body: raised edge around it, no line below.
    if (Sheet_Item* m = Find_Item(reg.selected)) {
        int mx1, my1, mx2, my2;
        Item_Rect(*m, &mx1, &my1, &mx2, &my2);
        int keep = pxQFgc();
        pxFgc(-2);
        pxLine(mx1, my1, mx2, my1);
        pxLine(mx1, my1, mx1, top);
        pxFgc(-3);
        pxLine(mx2, my1, mx2, top);
        pxFgc(-1);
        if (mx2 - 1 >= mx1 + 1) pxRect(mx1 + 1, top, mx2 - 1, top + 1);
        pxFgc(keep);
    }
}

// Removes the edge of a tab that is no longer selected.
void Clear_Tab(const Sheet_Item& m) {
    int mx1, my1, mx2, my2;
    Item_Rect(m, &mx1, &my1, &mx2, &my2);
    int keep = pxQFgc();
    pxFgc(-1);
    pxLine(mx1, my1, mx2, my1);
    pxLine(mx1, my1, mx1, my2);
    pxLine(mx2, my1, mx2, my2);
    pxFgc(keep);
}

// ---- Scrollable areas and sliders ------------------------------------------------------

Sheet_Item* Area_Of(const Sheet_Item& slider) { return Find_Item(slider.owner); }

void Keep_Scroll(Sheet_Item& a) {
    int vw = a.x2 - a.x1, vh = a.y2 - a.y1;
    a.scroll_x = std::clamp(a.scroll_x, 0, std::max(0, a.content_w - vw));
    a.scroll_y = std::clamp(a.scroll_y, 0, std::max(0, a.content_h - vh));
}

void Slider_Rect(const Sheet_Item& s, int* x1, int* y1, int* x2, int* y2) {
    Sheet_Item* a = Find_Item(s.owner);
    if (!a) {
        *x1 = *y1 = 0;
        *x2 = *y2 = -1;
        return;
    }
    int ax1, ay1, ax2, ay2;
    Item_Rect(*a, &ax1, &ay1, &ax2, &ay2);
    if (s.kind == SI_VSLIDER) {
        *x1 = ax2 + 1;
        *x2 = ax2 + SLIDER;
        *y1 = ay1;
        *y2 = ay2;
    } else {
        *x1 = ax1;
        *x2 = ax2;
        *y1 = ay2 + 1;
        *y2 = ay2 + SLIDER;
    }
}

// Thumb of a slider along its trough: start and length in pixels.
void Thumb(const Sheet_Item& s, const Sheet_Item& a, int trough, int* start, int* length) {
    bool v = s.kind == SI_VSLIDER;
    int visible = v ? a.y2 - a.y1 : a.x2 - a.x1;
    int content = v ? a.content_h : a.content_w;
    int scroll = v ? a.scroll_y : a.scroll_x;
    if (content <= visible || content <= 0) {
        *start = 0;
        *length = trough;
        return;
    }
    *length = std::max(8, static_cast<int>(static_cast<long long>(trough) * visible / content));
    int range = content - visible;
    *start = static_cast<int>(static_cast<long long>(trough - *length) * scroll / range);
}

void Draw_Slider(Sheet_Item& s) {
    Sheet_Item* a = Area_Of(s);
    if (!a) return;
    int x1, y1, x2, y2;
    Slider_Rect(s, &x1, &y1, &x2, &y2);
    bool v = s.kind == SI_VSLIDER;
    bool greyed = s.activity != 1;
    int keep = pxQFgc();
    Fill(-5, x1, y1, x2, y2);
    // Arrow boxes at both ends.
    int len = v ? y2 - y1 + 1 : x2 - x1 + 1;
    int box = std::min(SLIDER, len / 2);
    int bx[2][4] = {{x1, y1, v ? x2 : x1 + box - 1, v ? y1 + box - 1 : y2},
                    {v ? x1 : x2 - box + 1, v ? y2 - box + 1 : y1, x2, y2}};
    for (int k = 0; k < 2; ++k) {
        Fill(-5, bx[k][0], bx[k][1], bx[k][2], bx[k][3]);
        Draw_Edge(bx[k][0], bx[k][1], bx[k][2], bx[k][3], true, 1);
        pxFgc(greyed ? -6 : BLACK_CI);
        int cx = (bx[k][0] + bx[k][2]) / 2, cy = (bx[k][1] + bx[k][3]) / 2;
        for (int r = 0; r < 4; ++r) {
            int d = k == 0 ? -2 + r : 2 - r;
            if (v) pxLine(cx - r, cy + d, cx + r, cy + d);
            else pxLine(cx + d, cy - r, cx + d, cy + r);
        }
    }
    if (!greyed) {
        int trough = len - 2 * box;
        int start, length;
        Thumb(s, *a, trough, &start, &length);
        if (v) Draw_Thumb(x1 + 1, y1 + box + start, x2 - 1, y1 + box + start + length - 1);
        else Draw_Thumb(x1 + box + start, y1 + 1, x1 + box + start + length - 1, y2 - 1);
    }
    pxFgc(keep);
}

void Draw_Area(Sheet_Item& a) {
    if (a.activity != 1 || !a.callback) return;
    int x1, y1, x2, y2;
    Item_Rect(a, &x1, &y1, &x2, &y2);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    a.callback(a.handle, a.scroll_x, a.scroll_y, x1, y1, x2, y2, a.record);
    pxView(vx1, vy1, vx2, vy2);
}

// Scrolls the area by dx, dy pixels, redraws it and its sliders.
void Scroll_Area(Sheet_Item& a, int dx, int dy) {
    int ox = a.scroll_x, oy = a.scroll_y;
    a.scroll_x += dx;
    a.scroll_y += dy;
    Keep_Scroll(a);
    if (a.scroll_x == ox && a.scroll_y == oy) return;
    Draw_Area(a);
    for (int h : {a.vslider, a.hslider})
        if (Sheet_Item* s = Find_Item(h)) Draw_Slider(*s);
    pxFlsh();
}

// A press on a slider: arrows step, the trough pages, the thumb is dragged.
void Slider_Press(Sheet_Item& s, int x, int y) {
    Sheet_Item* a = Area_Of(s);
    if (!a || s.activity != 1) return;
    int x1, y1, x2, y2;
    Slider_Rect(s, &x1, &y1, &x2, &y2);
    bool v = s.kind == SI_VSLIDER;
    int len = v ? y2 - y1 + 1 : x2 - x1 + 1;
    int box = std::min(SLIDER, len / 2);
    int pos = v ? y - y1 : x - x1;
    int visible = v ? a->y2 - a->y1 : a->x2 - a->x1;
    int step = std::max(1, static_cast<int>(std::lround(s.speed * visible)));
    int trough = len - 2 * box;
    int start, length;
    Thumb(s, *a, trough, &start, &length);
    auto scroll = [&](int d) { Scroll_Area(*a, v ? 0 : d, v ? d : 0); };
    if (pos < box) scroll(-step);
    else if (pos >= len - box) scroll(step);
    else if (pos - box < start) scroll(-visible);
    else if (pos - box >= start + length) scroll(visible);
    else {
        // Drag the thumb.
        int grab = v ? y : x;
        int scroll0 = v ? a->scroll_y : a->scroll_x;
        int content = v ? a->content_h : a->content_w;
        int range = std::max(0, content - visible);
        while (M_LEFT && !Wt_Frame_Closed()) {
            RWB_Message m;
            InitRWBMessage(&m);
            GetRWBMessage(RWB_EV_LEFT_UP | RWB_EV_MOVE, &m);
            if (trough - length <= 0 || range == 0) continue;
            int moved = (v ? M_YPOS : M_XPOS) - grab;
            int target = scroll0 + static_cast<int>(static_cast<long long>(moved) * range / (trough - length));
            int now = v ? a->scroll_y : a->scroll_x;
            scroll(target - now);
        }
        return;
    }
    // Arrows and trough: wait for the release.
    while (M_LEFT && !Wt_Frame_Closed()) {
        RWB_Message m;
        InitRWBMessage(&m);
        GetRWBMessage(RWB_EV_LEFT_UP, &m);
    }
}

// ---- Tables --------------------------------------------------------------------------

int Column_Width(const Table_Column& c) { return c.width * Char_Cell() + 8; }

int Table_Rows(const Sheet_Item& t) {
    std::size_t n = 0;
    for (const Table_Column& c : t.columns) n = std::max(n, c.is_text ? c.texts.size() : c.values.size());
    return static_cast<int>(n);
}

void Table_Size(Sheet_Item& t) {
    int w = 0;
    for (const Table_Column& c : t.columns) w += Column_Width(c);
    t.x2 = t.x1 + std::max(w, 20) + SLIDER;
    t.y2 = t.y1 + TABLE_ROW + t.rows * TABLE_ROW + 3;
}

std::string Cell_Text(const Table_Column& c, int row) {
    if (c.is_text) return row < static_cast<int>(c.texts.size()) ? c.texts[static_cast<std::size_t>(row)] : "";
    if (row >= static_cast<int>(c.values.size())) return "";
    return Wt_Format_Number(c.format.c_str(), c.values[static_cast<std::size_t>(row)]);
}

void Draw_Table(Sheet_Item& t) {
    int x1, y1, x2, y2;
    Item_Rect(t, &x1, &y1, &x2, &y2);
    bool greyed = t.activity != 1;
    int keep = pxQFgc();
    t.row_count = Table_Rows(t);
    t.first_row = std::clamp(t.first_row, 0, std::max(0, t.row_count - t.rows));
    Fill(greyed ? -1 : WHITE_CI, x1, y1, x2, y2);
    Draw_Edge(x1, y1, x2, y2, false, 1);
    Pop_RFont(ITEM_FONT);
    int cx = x1 + 1;
    for (const Table_Column& c : t.columns) {
        int w = Column_Width(c);
        Fill(-5, cx, y1 + 1, cx + w - 1, y1 + TABLE_ROW);
        Draw_Edge(cx, y1 + 1, cx + w - 1, y1 + TABLE_ROW, true, 1);
        // Texts are cut at their column's right edge.
        int vx1, vy1, vx2, vy2;
        pxQVwp(&vx1, &vy1, &vx2, &vy2);
        pxView(std::max(cx, vx1), vy1, std::min(cx + w - 3, vx2), vy2);
        pxFgc(greyed ? -6 : -7);
        pxText(cx + 4, y1 + 14, c.header.c_str(), -1);
        pxView(vx1, vy1, vx2, vy2);
        for (int r = 0; r < t.rows; ++r) {
            int row = t.first_row + r;
            if (row >= t.row_count) break;
            int top = y1 + 1 + TABLE_ROW * (r + 1);
            pxFgc(-4);
            pxLine(cx, top + TABLE_ROW - 1, cx + w - 1, top + TABLE_ROW - 1);
            pxLine(cx + w - 1, top, cx + w - 1, top + TABLE_ROW - 1);
            pxFgc(greyed ? -6 : BLACK_CI);
            pxView(std::max(cx, vx1), vy1, std::min(cx + w - 3, vx2), vy2);
            pxText(cx + 4, top + 13, Cell_Text(c, row).c_str(), -1);
            pxView(vx1, vy1, vx2, vy2);
        }
        cx += w;
    }
    Push_RFont();
    pxFgc(keep);
}

bool Table_Press(Sheet_Item& t, int x, int y, int* code) {
    int x1, y1, x2, y2;
    Item_Rect(t, &x1, &y1, &x2, &y2);
    // The strip at the right scrolls by rows.
    if (x > x2 - SLIDER) {
        int mid = (y1 + y2) / 2;
        t.first_row += y <= mid ? -1 : 1;
        Draw_Table(t);
        pxFlsh();
        while (M_LEFT && !Wt_Frame_Closed()) {
            RWB_Message m;
            InitRWBMessage(&m);
            GetRWBMessage(RWB_EV_LEFT_UP, &m);
        }
        return false;
    }
    int r = (y - y1 - 1) / TABLE_ROW - 1;
    if (r < 0) return false;
    int row = t.first_row + r;
    if (row >= Table_Rows(t)) return false;
    int cx = x1 + 1;
    for (std::size_t k = 0; k < t.columns.size(); ++k) {
        Table_Column& c = t.columns[k];
        int w = Column_Width(c);
        if (x >= cx && x < cx + w) {
            while (M_LEFT && !Wt_Frame_Closed()) {
                RWB_Message m;
                InitRWBMessage(&m);
                GetRWBMessage(RWB_EV_LEFT_UP, &m);
            }
            int top = y1 + 1 + TABLE_ROW * (r + 1);
            std::string text = Cell_Text(c, row);
            Line_Edit_End end = Wt_Edit_Line(cx, top, cx + w - 2, top + TABLE_ROW - 2, &text,
                                             c.is_text ? c.width : 40, !c.is_text, 0);
            bool taken = end != EDIT_ESC && end != EDIT_CLOSED;
            if (taken) {
                if (c.is_text) {
                    if (static_cast<int>(c.texts.size()) <= row) c.texts.resize(static_cast<std::size_t>(row) + 1);
                    c.texts[static_cast<std::size_t>(row)] = text;
                } else {
                    double v;
                    if (static_cast<int>(c.values.size()) <= row) c.values.resize(static_cast<std::size_t>(row) + 1, 0.0);
                    if (!Wt_Number_Text_Ambiguous(text) && Wt_Parse_Number(text, &v))
                        c.values[static_cast<std::size_t>(row)] = v;
                    else if (text != Cell_Text(c, row))
                        Wt_Refuse_Number_Text(nullptr, text.c_str(), nullptr, Cell_Text(c, row).c_str());
                }
            }
            Draw_Table(t);
            pxFlsh();
            if (!taken) return false;
            *code = c.code != SHEET_NO_CODE ? c.code : t.code;
            return true;
        }
        cx += w;
    }
    return false;
}

}  // namespace

std::string Item_Field_Text(const Sheet_Item& it) {
    if (it.kind == SI_FLOAT) return it.value ? Wt_Format_Number(it.format.c_str(), *it.value) : std::string();
    if (it.kind == SI_TEXT) return it.buffer ? std::string(it.buffer) : std::string();
    return std::string();
}

// ---- The edit loop's side --------------------------------------------------------

void Draw_Item(Sheet_Item& it) {
    if (it.activity == 0) return;
    switch (it.kind) {
        case SI_BUTTON:
        case SI_HELP: Draw_Button(it, false); break;
        case SI_ESCAPE:
            if (it.frame_flag) {
                int x1, y1, x2, y2;
                Item_Rect(it, &x1, &y1, &x2, &y2);
                Draw_Edge(x1 - 2, y1 - 2, x2 + 2, y2 + 2, false, 2);
            }
            break;
        case SI_FLOAT:
        case SI_TEXT: Draw_Field(it); break;
        case SI_TOGGLE:
        case SI_RADIO: Draw_Toggle(it); break;
        case SI_LIST: Draw_List(it); break;
        case SI_REGISTER: Draw_Register(it); break;
        case SI_MEMBER: break;
        case SI_AREA: Draw_Area(it); break;
        case SI_VSLIDER:
        case SI_HSLIDER: Draw_Slider(it); break;
        case SI_TABLE: Draw_Table(it); break;
    }
}

bool Item_On_Step(const Sheet_Item& it, int x, int y) { return Step_Hit(it, x, y) != 0; }

bool Item_Takes_Press(const Sheet_Item& it) {
    return it.kind != SI_ESCAPE && it.kind != SI_REGISTER && it.kind != SI_AREA;
}

bool Item_Hit(const Sheet_Item& it, int x, int y) {
    int x1, y1, x2, y2;
    if (it.kind == SI_VSLIDER || it.kind == SI_HSLIDER) {
        Slider_Rect(it, &x1, &y1, &x2, &y2);
        return Inside(x, y, x1, y1, x2, y2);
    }
    Item_Rect(it, &x1, &y1, &x2, &y2);
    if (it.kind == SI_TOGGLE || it.kind == SI_RADIO) {
        int w = it.label.empty() ? 12 : 18 + Width_In_Font(it.label.c_str());
        return Inside(x, y, x1, y1, x1 + w, y1 + 12);
    }
    if (Step_Hit(it, x, y)) return true;
    return Inside(x, y, x1, y1, x2, y2);
}

bool Item_Edit(Sheet_Item& it, int first_key, int* code) {
    if (it.activity != 1 || (it.kind != SI_FLOAT && it.kind != SI_TEXT)) return false;
    if (it.kind == SI_FLOAT && !it.value) return false;
    if (it.kind == SI_TEXT && !it.buffer) return false;
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    std::string text = Item_Field_Text(it);
    int capacity = it.kind == SI_FLOAT ? 40 : it.capacity;
    Line_Edit_End end = Wt_Edit_Line(x1, y1, x2, y2, &text, capacity, it.kind == SI_FLOAT, first_key);
    bool taken = end != EDIT_ESC && end != EDIT_CLOSED;
    if (taken) {
        if (it.kind == SI_FLOAT) {
            double v;
            if (!Wt_Number_Text_Ambiguous(text) && Wt_Parse_Number(text, &v))
                *it.value = Keep_In_Limits(it, v);
            else if (text != Item_Field_Text(it))
                Wt_Refuse_Number_Text(it.label.c_str(), text.c_str(), nullptr, Item_Field_Text(it).c_str());
        } else {
            std::memcpy(it.buffer, text.c_str(), text.size() + 1);
        }
    }
    Draw_Field(it);
    pxFlsh();
    if (!taken) return false;
    *code = it.code;
    return true;
}

bool Item_Press(Sheet_Item& it, int x, int y, int* code) {
    if (it.activity != 1) return false;
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    switch (it.kind) {
        case SI_BUTTON:
        case SI_HELP: {
            bool show_press = it.action_state != 0;
            bool up_inside = Track_Release(x1, y1, x2, y2, [&](bool pressed) { Draw_Button(it, pressed && show_press); });
            if (!up_inside) return false;
            if (it.kind == SI_HELP && !it.key.empty()) {
                Helpview(it.key.c_str());
                return false;
            }
            *code = it.kind == SI_HELP ? 0 : it.code;
            return true;
        }
        case SI_FLOAT:
        case SI_TEXT: {
            int step = Step_Hit(it, x, y);
            if (step) {
                if (!it.value) return false;
                double v = *it.value + (step == 1 ? it.step : -it.step);
                *it.value = Keep_In_Limits(it, v);
                Draw_Field(it);
                Draw_Step_Buttons(it, step);
                pxFlsh();
                while (M_LEFT && !Wt_Frame_Closed()) {
                    RWB_Message m;
                    InitRWBMessage(&m);
                    GetRWBMessage(RWB_EV_LEFT_UP, &m);
                }
                Draw_Step_Buttons(it, 0);
                pxFlsh();
                *code = it.code;
                return true;
            }
            while (M_LEFT && !Wt_Frame_Closed()) {
                RWB_Message m;
                InitRWBMessage(&m);
                GetRWBMessage(RWB_EV_LEFT_UP, &m);
            }
            return Item_Edit(it, 0, code);
        }
        case SI_TOGGLE:
        case SI_RADIO: {
            if (!it.variable) return false;
            if (it.kind == SI_TOGGLE) *it.variable = *it.variable == it.on_value ? 0 : it.on_value;
            else *it.variable = it.on_value;
            // Every item bound to the same int shows the change.
            for (auto& [handle, other] : Items())
                if (other.sheet == it.sheet && other.variable == it.variable &&
                    (other.kind == SI_TOGGLE || other.kind == SI_RADIO))
                    Draw_Toggle(other);
            pxFlsh();
            while (M_LEFT && !Wt_Frame_Closed()) {
                RWB_Message m;
                InitRWBMessage(&m);
                GetRWBMessage(RWB_EV_LEFT_UP, &m);
            }
            *code = it.code;
            return true;
        }
        case SI_LIST: {
            while (M_LEFT && !Wt_Frame_Closed()) {
                RWB_Message m;
                InitRWBMessage(&m);
                GetRWBMessage(RWB_EV_LEFT_UP, &m);
            }
            if (x > x2 - SLIDER) {
                it.first_row += y <= (y1 + y2) / 2 ? -1 : 1;
                Draw_List(it);
                pxFlsh();
                return false;
            }
            int row = it.first_row + (y - y1 - 2) / LIST_ROW;
            if (y < y1 + 2 || row >= List_Count(it) || (y - y1 - 2) / LIST_ROW >= it.rows) return false;
            if (it.position) *it.position = row;
            Draw_List(it);
            pxFlsh();
            *code = it.code;
            return true;
        }
        case SI_MEMBER: {
            while (M_LEFT && !Wt_Frame_Closed()) {
                RWB_Message m;
                InitRWBMessage(&m);
                GetRWBMessage(RWB_EV_LEFT_UP, &m);
            }
            Set_Selected_Register_Member(it.handle);
            *code = it.code;
            return true;
        }
        case SI_VSLIDER:
        case SI_HSLIDER: Slider_Press(it, x, y); return false;
        case SI_TABLE: return Table_Press(it, x, y, code);
        default: return false;
    }
}

// ---- Keyboard focus --------------------------------------------------------------

namespace {

// The item can take keys: shown usable and bound to what it edits.
bool Item_Usable(const Sheet_Item& it) {
    if (it.activity != 1 || it.sheet < 0) return false;
    switch (it.kind) {
        case SI_BUTTON:
        case SI_HELP:
        case SI_LIST:
        case SI_MEMBER: return true;
        case SI_FLOAT: return it.value != nullptr;
        case SI_TEXT: return it.buffer != nullptr;
        case SI_TOGGLE:
        case SI_RADIO: return it.variable != nullptr;
        case SI_ESCAPE: return it.tab_stop != 0;
        default: return false;
    }
}

// A radio group (the radio buttons bound to one int) is one stop, as on
// the pages of a form area: the button chosen, or the group's first usable
// one while none is.
bool Radio_Stop(const Sheet_Item& it) {
    if (*it.variable == it.on_value) return true;
    const Sheet_Item* first = nullptr;
    for (const auto& [handle, o] : Items()) {
        if (o.sheet != it.sheet || o.kind != SI_RADIO || o.variable != it.variable || !Item_Usable(o)) continue;
        if (*o.variable == o.on_value) return false;
        if (!first) first = &o;
    }
    return first == &it;
}

}  // namespace

bool Item_Focusable(const Sheet_Item& it) {
    return Item_Usable(it) && (it.kind != SI_RADIO || Radio_Stop(it));
}

namespace {

// The box the focus mark surrounds (platform/focusmark.h): a button, field
// or list as drawn (a number field with its step buttons), a check box or
// radio button with its label, the inside of a register tab, the frame of
// an escape area that is a stop of its own. False for other escape areas
// (their controls show the focus).
bool Focus_Box(const Sheet_Item& it, int* x1, int* y1, int* x2, int* y2) {
    Item_Rect(it, x1, y1, x2, y2);
    switch (it.kind) {
        case SI_BUTTON:
        case SI_HELP:
        case SI_FLOAT:
        case SI_TEXT:
        case SI_LIST:
            if (it.kind == SI_FLOAT && it.has_step) *x2 += STEP_W + 1;
            return true;
        case SI_TOGGLE:
        case SI_RADIO: {
            // The box of 13 pixels and the label's ink (its baseline 11
            // below the box's top).
            *y2 = *y1 + 12;
            if (it.label.empty()) {
                *x2 = *x1 + 12;
                return true;
            }
            *x2 = *x1 + 18 + Width_In_Font(it.label.c_str());
            Pop_RFont(ITEM_FONT);
            int top = 0, bottom = 0;
            const bool ink = Wt_Text_Ink(it.label.c_str(), static_cast<int>(it.label.size()), &top, &bottom);
            Push_RFont();
            if (ink) {
                *y2 = std::max(*y2, *y1 + 11 + bottom);
                *y1 = std::min(*y1, *y1 + 11 + top);
            }
            return true;
        }
        case SI_MEMBER:
            *x1 += 6;
            *y1 += 6;
            *x2 -= 6;
            *y2 -= 5;
            return *x2 > *x1 && *y2 > *y1;
        case SI_ESCAPE: {
            // A stop of its own: its frame, moved as the area is.
            if (!it.own_frame) return false;
            const int dx = *x1 - it.x1, dy = *y1 - it.y1;
            *x1 = it.frame_x1 + dx;
            *y1 = it.frame_y1 + dy;
            *x2 = it.frame_x2 + dx;
            *y2 = it.frame_y2 + dy;
            return true;
        }
        default: return false;
    }
}

// Chooses the other item and gives it the focus; its code ends the edit.
void Choose_Neighbour(Sheet_Item& from, Sheet_Item& to, int* code) {
    Sheet* s = Sheet_Of(from);
    if (to.kind == SI_RADIO) {
        *to.variable = to.on_value;
        for (auto& [handle, other] : Items())
            if (other.sheet == to.sheet && other.variable == to.variable &&
                (other.kind == SI_TOGGLE || other.kind == SI_RADIO))
                Draw_Toggle(other);
    } else {
        Set_Selected_Register_Member(to.handle);
    }
    if (s) s->focus = to.handle;
    Show_Sheet_Focus();
    *code = to.code;
}

// The usable neighbour of a radio button in its group (the radio buttons
// bound to the same int) or of a tab in its register, in the order added.
Sheet_Item* Neighbour(const Sheet_Item& it, int step) {
    Sheet_Item* before = nullptr;
    bool passed = false;
    for (auto& [handle, o] : Items()) {
        if (&o == &it) {
            if (step < 0) return before;
            passed = true;
            continue;
        }
        if (o.sheet != it.sheet || o.kind != it.kind || !Item_Usable(o)) continue;
        if (it.kind == SI_RADIO && o.variable != it.variable) continue;
        if (it.kind == SI_MEMBER && o.owner != it.owner) continue;
        if (passed) return &o;
        before = &o;
    }
    return nullptr;
}

}  // namespace

bool Item_Key(Sheet_Item& it, int key, int* code) {
    *code = SHEET_NO_CODE;
    const bool space = key == ' ', enter = key == RWB_KEY_ENTER;
    const bool back = key == RWB_KEY_UP || key == RWB_KEY_LEFT;
    const bool on = key == RWB_KEY_DOWN || key == RWB_KEY_RIGHT;
    switch (it.kind) {
        case SI_BUTTON:
        case SI_HELP:
            if (!space && !enter) return false;
            getkey();
            // Shown pressed for a moment, as a click shows it.
            if (it.action_state != 0) {
                Draw_Button(it, true);
                Show(it);
                RWBSleep(60);
                Draw_Button(it, false);
                Show(it);
            }
            if (it.kind == SI_HELP && !it.key.empty()) {
                Helpview(it.key.c_str());
                return true;
            }
            *code = it.kind == SI_HELP ? 0 : it.code;
            return true;
        case SI_TOGGLE:
            if (!space) return false;
            getkey();
            *it.variable = *it.variable == it.on_value ? 0 : it.on_value;
            for (auto& [handle, other] : Items())
                if (other.sheet == it.sheet && other.variable == it.variable &&
                    (other.kind == SI_TOGGLE || other.kind == SI_RADIO))
                    Draw_Toggle(other);
            Show(it);
            *code = it.code;
            return true;
        case SI_RADIO:
            if (space) {
                getkey();
                Choose_Neighbour(it, it, code);
                Show(it);
                return true;
            }
            if (!back && !on) return false;
            getkey();
            if (Sheet_Item* n = Neighbour(it, back ? -1 : 1)) Choose_Neighbour(it, *n, code);
            Show(it);
            return true;
        case SI_MEMBER:
            // Enter stays the sheet's OK (a tab clicked last keeps the focus).
            if (space) {
                getkey();
                Choose_Neighbour(it, it, code);
                return true;
            }
            if (key != RWB_KEY_LEFT && key != RWB_KEY_RIGHT) return false;
            getkey();
            if (Sheet_Item* n = Neighbour(it, key == RWB_KEY_LEFT ? -1 : 1)) Choose_Neighbour(it, *n, code);
            return true;
        case SI_LIST: {
            if (key != RWB_KEY_UP && key != RWB_KEY_DOWN) return false;
            getkey();
            if (!it.position || List_Count(it) == 0) return true;
            const int row = std::clamp(*it.position + (key == RWB_KEY_UP ? -1 : 1), 0, List_Count(it) - 1);
            if (row == *it.position) return true;
            *it.position = row;
            if (row < it.first_row) it.first_row = row;
            if (row >= it.first_row + it.rows) it.first_row = row - it.rows + 1;
            Keep_List_First_Row(it);
            Draw_List(it);
            Show(it);
            *code = it.code;
            return true;
        }
        default: return false;
    }
}

void Forget_Sheet_Focus(Sheet& s) { Focus_Mark_Forget(s.focus_mark); }

void Show_Sheet_Focus() {
    Sheet* s = Top_Sheet();
    if (!s || !s->active) return;
    const Sheet_Item* it = s->focus ? Find_Item(s->focus) : nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool marked = it && it->sheet == Top_Sheet_Index() && Item_Focusable(*it) && Focus_Box(*it, &x1, &y1, &x2, &y2);
    if (marked) Focus_Mark_Show(s->focus_mark, x1, y1, x2, y2);
    else Focus_Mark_Hide(s->focus_mark);
    pxFlsh();
}

bool Item_Wheel(Sheet_Item& it, int steps) {
    if (it.activity != 1 || steps == 0) return false;
    if (it.kind == SI_LIST) {
        int before = it.first_row;
        it.first_row -= steps;
        Keep_List_First_Row(it);
        if (it.first_row == before) return false;
        Draw_List(it);
        pxFlsh();
        return true;
    }
    if (it.kind == SI_AREA) {
        // A page that is taller than its area moves by the step of its
        // slider's arrows (three lines when it has none) per wheel step.
        const int visible = it.y2 - it.y1;
        if (it.content_h <= visible) return false;
        const Sheet_Item* slider = Find_Item(it.vslider);
        const double speed = slider && slider->kind == SI_VSLIDER ? slider->speed : 0.0;
        const int step = speed > 0 ? std::max(1, static_cast<int>(std::lround(speed * visible))) : 48;
        const int before = it.scroll_y;
        Scroll_Area(it, 0, -steps * step);
        return it.scroll_y != before;
    }
    if (it.kind == SI_TABLE) {
        int before = it.first_row;
        it.first_row = std::clamp(it.first_row - steps, 0, std::max(0, Table_Rows(it) - it.rows));
        if (it.first_row == before) return false;
        Draw_Table(it);
        pxFlsh();
        return true;
    }
    return false;
}

void Redraw_Sheet(int index) {
    std::vector<Sheet>& s = Sheets();
    if (index < 0 || static_cast<std::size_t>(index) >= s.size()) return;
    Sheet& sheet = s[static_cast<std::size_t>(index)];
    Draw_Sheet_Body(sheet);
    for (const Sheet_Decoration& d : sheet.decorations) Draw_Decoration(sheet, d);
    for (auto& [handle, it] : Items())
        if (it.sheet == index) Draw_Item(it);
}

// ---- Public calls: buttons -----------------------------------------------------------

int Add_Single_Button_to_PS(int x, int y, int frame, int code, const char* text, const RWB_Image* picture,
                            int flags) {
    (void)flags;
    Sheet_Item* it = New_Item(SI_BUTTON, true, "Add_Single_Button_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->frame = frame;
    it->code = code;
    it->text = text ? text : "";
    it->picture = picture;
    Button_Size(*it);
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return it->handle;
}

int Add_HTMLStyle_Button_to_PS(int x, int y, int code, const char* text) {
    Sheet_Item* it = New_Item(SI_BUTTON, true, "Add_HTMLStyle_Button_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->code = code;
    it->text = text ? text : "";
    it->html_style = 1;
    it->text_colour = -9;
    Button_Size(*it);
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return it->handle;
}

int Add_Help_to_PS(int x, int y, int frame, int a, int b, const char* topic) {
    (void)a;
    (void)b;
    extern const RWB_Image Help_Image;
    Sheet_Item* it = New_Item(SI_HELP, true, "Add_Help_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->frame = frame;
    it->picture = &Help_Image;
    it->key = topic ? topic : "";
    Button_Size(*it);
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return it->handle;
}

void Set_Comment_to_Button_PS(int handle, const char* text) {
    if (Sheet_Item* it = Find_Item(handle)) it->comment = text ? text : "";
}

void Set_TextStyle_of_Button_PS(int handle, int frame, int bold, int text_colour, int face_colour) {
    (void)bold;
    Sheet_Item* it = Find_Item(handle);
    if (!it || it->kind != SI_BUTTON) return;
    it->frame = frame;
    it->text_colour = text_colour;
    it->face_colour = face_colour;
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
}

void Add_Connected_Text_to_Button_of_PS(int handle, const char* buffer, int font, int colour, int ground) {
    Sheet_Item* it = Find_Item(handle);
    if (!it || (it->kind != SI_BUTTON && it->kind != SI_RADIO && it->kind != SI_TOGGLE)) return;
    if (it->kind != SI_BUTTON) {
        it->label = buffer ? buffer : "";
        return;
    }
    it->connected = buffer;
    it->connected_font = font;
    it->connected_colour = colour;
    it->connected_ground = ground;
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
}

void Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy) {
    // The pointer stays where the user put it: the item takes the keyboard
    // focus instead.
    (void)dx;
    (void)dy;
    Set_Focus_to_Item_of_PS(handle);
}

void Set_Focus_to_Item_of_PS(int handle) {
    Sheet_Item* it = Find_Item(handle);
    if (!it || !Item_Focusable(*it)) return;
    Sheet* s = Sheet_Of(*it);
    if (!s) return;
    s->focus = handle;
    s->focus_entered = false;
    if (it->sheet == Top_Sheet_Index()) Show_Sheet_Focus();
}

int Inquire_Focus_of_PS() {
    const Sheet* s = Top_Sheet();
    return s ? s->focus : 0;
}

void Change_Action_State_PS(int handle, int state) {
    if (Sheet_Item* it = Find_Item(handle)) it->action_state = state;
}

void Reset_Button_Frame(int handle) {
    Sheet_Item* it = Find_Item(handle);
    if (!it || (it->kind != SI_BUTTON && it->kind != SI_HELP) || it->activity == 0) return;
    if (!it->face.empty()) {
        Draw_Button(*it, false);
    } else if (it->action_state != 0 && it->frame && !it->html_style) {
        // Only the edge: what lies under the button stays (it may become
        // its face).
        int x1, y1, x2, y2;
        Item_Rect(*it, &x1, &y1, &x2, &y2);
        Draw_Edge(x1, y1, x2, y2, true, it->picture || !it->text.empty() ? 2 : 1);
    }
    Show(*it);
}

void Snap_Colored_Layout_of_Single_Button(int handle) {
    Sheet_Item* it = Find_Item(handle);
    if (!it || it->kind != SI_BUTTON) return;
    int x1, y1, x2, y2;
    Item_Rect(*it, &x1, &y1, &x2, &y2);
    it->face.clear();
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            int p = Wt_Pixel(x, y);
            it->face.push_back(static_cast<std::uint8_t>(p < 0 ? 0 : p));
        }
}

int ActivState_of_Button_PS(int handle) {
    Sheet_Item* it = Find_Item(handle);
    return it && it->activity == 1 && it->sheet == Top_Sheet_Index() ? 1 : 0;
}

void Change_Activity_PS(int handle, int state) {
    Sheet_Item* it = Find_Item(handle);
    if (!it) return;
    if (state != 1 && state != -1) state = state == 0 ? 0 : 1;
    int before = it->activity;
    it->activity = state;
    if (!Sheet_Shown(*it)) return;
    if (state == 0 && before != 0 && it->kind != SI_ESCAPE && it->kind != SI_AREA && it->kind != SI_MEMBER &&
        it->kind != SI_REGISTER) {
        // Hidden: the sheet's background takes its place.
        int x1, y1, x2, y2;
        if (it->kind == SI_VSLIDER || it->kind == SI_HSLIDER) Slider_Rect(*it, &x1, &y1, &x2, &y2);
        else Item_Rect(*it, &x1, &y1, &x2, &y2);
        if (it->kind == SI_FLOAT && it->has_step) x2 += STEP_W + 1;
        if (it->kind == SI_TOGGLE || it->kind == SI_RADIO) {
            x2 = x1 + (it->label.empty() ? 12 : 18 + Width_In_Font(it->label.c_str()));
            y2 = y1 + 12;
        }
        Fill(-1, x1, y1, x2, y2);
    } else {
        Draw_Item(*it);
        // An area drawn again (scrolled, say) shows its sliders' thumbs at
        // their places in the same frame, not one frame behind.
        if (it->kind == SI_AREA)
            for (int h : {it->vslider, it->hslider})
                if (Sheet_Item* s = Find_Item(h); s && Sheet_Shown(*s)) Draw_Item(*s);
    }
    // The focus mark follows: drawn anew, or taken away from a control
    // that can no longer have it.
    if (const Sheet* top = Top_Sheet(); top && top->focus == handle) Show_Sheet_Focus();
    pxFlsh();
}

// ---- Escape areas ----------------------------------------------------------------------

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int frame, int code) {
    Sheet_Item* it = New_Item(SI_ESCAPE, false, "Add_Escape_Area_to_PS");
    if (!it) return 0;
    it->x1 = std::min(x1, x2);
    it->y1 = std::min(y1, y2);
    it->x2 = std::max(x1, x2);
    it->y2 = std::max(y1, y2);
    it->frame_flag = frame;
    it->code = code;
    if (frame && Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return it->handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int handle, int on) {
    Sheet_Item* it = Find_Item(handle);
    if (it && it->kind == SI_ESCAPE) it->move_events = on ? 1 : 0;
}

void Set_Escape_Area_to_TabStop(int handle, int on) {
    Sheet_Item* it = Find_Item(handle);
    if (it && it->kind == SI_ESCAPE) it->tab_stop = on ? 1 : 0;
}

void Set_Escape_Area_Focus_Frame(int handle, int x1, int y1, int x2, int y2) {
    Sheet_Item* it = Find_Item(handle);
    if (!it || it->kind != SI_ESCAPE) return;
    it->tab_stop = 1;
    it->own_frame = true;
    it->frame_x1 = x1;
    it->frame_y1 = y1;
    it->frame_x2 = x2;
    it->frame_y2 = y2;
    if (const Sheet* top = Top_Sheet(); top && top->focus == handle) Show_Sheet_Focus();
}

int Sheet_Focus_Framed() {
    const Sheet* s = Top_Sheet();
    const Sheet_Item* it = s && s->focus ? Find_Item(s->focus) : nullptr;
    return it && it->sheet == Top_Sheet_Index() && it->kind == SI_ESCAPE && it->own_frame && Item_Focusable(*it)
               ? 1
               : 0;
}

// ---- Registers -----------------------------------------------------------------------

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom) {
    Sheet_Item* it = New_Item(SI_REGISTER, true, "Add_Register_to_PS");
    if (!it) return 0;
    it->x1 = x1;
    it->y1 = y1;
    it->x2 = x2;
    it->y2 = y2;
    it->tab_bottom = tab_bottom;
    Draw_Item(*it);
    Show(*it);
    return it->handle;
}

int Add_Member_to_Register(int register_handle, int x1, int x2, int activity, int code) {
    Sheet_Item* reg = Find_Item(register_handle);
    if (!reg || reg->kind != SI_REGISTER) {
        std::fprintf(stderr, "Add_Member_to_Register: kein Register %d, der Reiter wird nicht angelegt\n",
                     register_handle);
        return 0;
    }
    int ry1 = reg->y1, rtab = reg->tab_bottom, owner = reg->handle;
    Sheet_Item* it = New_Item(SI_MEMBER, false, "Add_Member_to_Register");
    if (!it) return 0;
    it->owner = owner;
    it->x1 = x1;
    it->x2 = x2;
    it->y1 = ry1;
    it->y2 = rtab;
    it->activity = activity ? 1 : -1;
    it->code = code;
    return it->handle;
}

void Set_Selected_Register_Member(int member) {
    Sheet_Item* m = Find_Item(member);
    if (!m || m->kind != SI_MEMBER) return;
    Sheet_Item* reg = Find_Item(m->owner);
    if (!reg) return;
    if (Sheet_Item* old = Find_Item(reg->selected))
        if (old->handle != member) Clear_Tab(*old);
    reg->selected = member;
    Draw_Register(*reg);
    Show(*reg);
}

// ---- Fields ---------------------------------------------------------------------------

int Add_Float_to_PS(int x, int y, int width, int code, const char* format, double* value) {
    Sheet_Item* it = New_Item(SI_FLOAT, true, "Add_Float_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->width = std::max(1, width);
    it->x2 = x + it->width * Digit_Cell() + 8;
    it->y2 = y + 19;
    it->code = code;
    it->format = format ? format : "%g";
    it->value = value;
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return it->handle;
}

int Add_SingleStep_to_Float(int field, double min, double step, double max) {
    Sheet_Item* it = Find_Item(field);
    if (!it || it->kind != SI_FLOAT) return 0;
    it->has_step = true;
    it->step_min = std::min(min, max);
    it->step_max = std::max(min, max);
    it->step = step;
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return 1;
}

int Add_Text_to_PS(int x, int y, int width, int code, char* buffer) {
    Sheet_Item* it = New_Item(SI_TEXT, true, "Add_Text_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->width = std::max(1, width);
    it->capacity = it->width;
    it->x2 = x + it->width * Char_Cell() + 8;
    it->y2 = y + 19;
    it->code = code;
    it->buffer = buffer;
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return it->handle;
}

void Set_Text_Button_to_ScrollMode(int handle, int capacity) {
    Sheet_Item* it = Find_Item(handle);
    if (it && it->kind == SI_TEXT && capacity > 0) it->capacity = capacity;
}

int Add_Alternativ_Button_to_PS(int x, int y, int* variable, const RWB_Image* layout, int frame, int active,
                                int value, int code) {
    (void)layout;
    (void)frame;
    Sheet_Item* it = New_Item(SI_RADIO, true, "Add_Alternativ_Button_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->x2 = x + 12;
    it->y2 = y + 12;
    it->variable = variable;
    it->on_value = value;
    it->code = code;
    it->activity = active ? 1 : -1;
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return it->handle;
}

// ---- String lists ----------------------------------------------------------------------

int Add_Stringlist_to_PS(int x, int y, int frame, int code, int width, int rows, int capacity, int* position) {
    Sheet_Item* it = New_Item(SI_LIST, true, "Add_Stringlist_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->frame = frame;
    it->code = code;
    it->width = std::max(1, width);
    it->rows = std::max(1, rows);
    it->list_capacity = std::max(0, capacity);
    it->position = position;
    it->x2 = x + it->width * Char_Cell() + 8 + SLIDER;
    it->y2 = y + it->rows * LIST_ROW + 3;
    if (Sheet_Shown(*it)) {
        Draw_Item(*it);
        Show(*it);
    }
    return it->handle;
}

int Fill_Stringlist_of_PS(int list, const char* text, int colour) {
    Sheet_Item* it = Find_Item(list);
    if (!it || it->kind != SI_LIST) return -1;
    if (List_Count(*it) >= it->list_capacity) {
        std::fprintf(stderr, "Fill_Stringlist_of_PS: die Liste ist mit %d Zeilen voll\n", it->list_capacity);
        return -1;
    }
    it->entries.emplace_back(text ? text : "");
    it->colours.push_back(colour);
    if (Sheet_Shown(*it) && it->activity != 0) {
        Draw_List(*it);
        Show(*it);
    }
    return List_Count(*it) - 1;
}

void Truncate_Stringlist_of_PS(int list, int count, int reserve) {
    (void)reserve;
    Sheet_Item* it = Find_Item(list);
    if (!it || it->kind != SI_LIST) return;
    if (count < 0) count = 0;
    if (count < List_Count(*it)) {
        it->entries.resize(static_cast<std::size_t>(count));
        it->colours.resize(static_cast<std::size_t>(count));
    }
    if (Sheet_Shown(*it) && it->activity != 0) {
        Draw_List(*it);
        Show(*it);
    }
}

void Resize_Stringlist_of_PS(int list, int capacity) {
    Sheet_Item* it = Find_Item(list);
    if (!it || it->kind != SI_LIST) return;
    it->list_capacity = std::max(0, capacity);
    Truncate_Stringlist_of_PS(list, it->list_capacity, 0);
}

// ---- Tables ----------------------------------------------------------------------------

namespace {
Table_Column* Column(int table, int column, Sheet_Item** owner = nullptr) {
    Sheet_Item* it = Find_Item(table);
    if (!it || it->kind != SI_TABLE || column < 0 || static_cast<std::size_t>(column) >= it->columns.size())
        return nullptr;
    if (owner) *owner = it;
    return &it->columns[static_cast<std::size_t>(column)];
}

void Redraw_Table(Sheet_Item* it) {
    if (it && Sheet_Shown(*it) && it->activity != 0) {
        Draw_Table(*it);
        Show(*it);
    }
}

int Add_Column(int table, const char* header, int width, const char* format, bool text) {
    Sheet_Item* it = Find_Item(table);
    if (!it || it->kind != SI_TABLE) return -1;
    Table_Column c;
    c.is_text = text;
    c.header = header ? header : "";
    c.width = std::max(1, width);
    if (format) c.format = format;
    it->columns.push_back(c);
    Table_Size(*it);
    Redraw_Table(it);
    return static_cast<int>(it->columns.size()) - 1;
}
}  // namespace

int Add_Tabel_to_PS(int x, int y, int rows, int code) {
    Sheet_Item* it = New_Item(SI_TABLE, true, "Add_Tabel_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->rows = std::max(1, rows);
    it->code = code;
    Table_Size(*it);
    return it->handle;
}

int Add_Doub_Column_to_Tabel(int table, const char* header, int width, const char* format) {
    return Add_Column(table, header, width, format ? format : "%g", false);
}

int Add_Text_Column_to_Tabel(int table, const char* header, int width) {
    return Add_Column(table, header, width, nullptr, true);
}

void Set_Tabel_Column_ReturnCode(int table, int column, int code) {
    if (Table_Column* c = Column(table, column)) c->code = code;
}

void Fill_Doub_Column_of_Tabel(int table, int column, int count, const double* values) {
    Sheet_Item* it = nullptr;
    Table_Column* c = Column(table, column, &it);
    if (!c || c->is_text || count < 0 || (count > 0 && !values)) return;
    c->values.assign(values, values + count);
    Redraw_Table(it);
}

void Fill_Text_Column_of_Tabel(int table, int column, int count, const char* const* texts) {
    Sheet_Item* it = nullptr;
    Table_Column* c = Column(table, column, &it);
    if (!c || !c->is_text || count < 0 || (count > 0 && !texts)) return;
    c->texts.clear();
    for (int i = 0; i < count; ++i) {
        std::string t = texts[i] ? texts[i] : "";
        if (static_cast<int>(t.size()) > c->width) t.resize(static_cast<std::size_t>(c->width));
        c->texts.push_back(t);
    }
    Redraw_Table(it);
}

int Get_Doub_Column_of_Tabel(int table, int column, double* values) {
    Sheet_Item* it = nullptr;
    Table_Column* c = Column(table, column, &it);
    if (!c || c->is_text) return 0;
    int rows = Table_Rows(*it);
    for (int r = 0; r < rows && values; ++r)
        values[r] = r < static_cast<int>(c->values.size()) ? c->values[static_cast<std::size_t>(r)] : 0.0;
    return rows;
}

int Get_Text_Column_of_Tabel(int table, int column, char* texts, int size) {
    Sheet_Item* it = nullptr;
    Table_Column* c = Column(table, column, &it);
    if (!c || !c->is_text || size < 1) return 0;
    int rows = Table_Rows(*it);
    for (int r = 0; r < rows && texts; ++r) {
        std::string t = r < static_cast<int>(c->texts.size()) ? c->texts[static_cast<std::size_t>(r)] : "";
        std::size_t n = std::min(t.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(texts + static_cast<std::size_t>(r) * static_cast<std::size_t>(size), t.data(), n);
        texts[static_cast<std::size_t>(r) * static_cast<std::size_t>(size) + n] = '\0';
    }
    return rows;
}

void Destroy_Tabel_Contents(int table) {
    Sheet_Item* it = Find_Item(table);
    if (!it || it->kind != SI_TABLE) return;
    for (Table_Column& c : it->columns) {
        c.values.clear();
        c.texts.clear();
    }
    it->first_row = 0;
    Redraw_Table(it);
}

void Re_Check_Tabel(int table) { Redraw_Table(Find_Item(table)); }

int Inquire_Tabel_Length(int table) {
    Sheet_Item* it = Find_Item(table);
    return it && it->kind == SI_TABLE ? Table_Rows(*it) : 0;
}

// ---- Scrollable areas --------------------------------------------------------------------

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int frame, int a, int b, int c,
                              RWB_Area_Callback callback, void* record, int d) {
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    Sheet_Item* it = New_Item(SI_AREA, false, "Add_Scrollable_Area_to_PS");
    if (!it) return 0;
    it->x1 = std::min(x1, x2);
    it->y1 = std::min(y1, y2);
    it->x2 = std::max(x1, x2);
    it->y2 = std::max(y1, y2);
    it->frame_flag = frame;
    it->callback = callback;
    it->record = record;
    it->activity = -1;
    return it->handle;
}

namespace {
int Add_Slider(int area, Sheet_Item_Kind kind, const char* caller) {
    Sheet_Item* a = Find_Item(area);
    if (!a || a->kind != SI_AREA) {
        std::fprintf(stderr, "%s: kein Rollbereich %d, der Schieber wird nicht angelegt\n", caller, area);
        return 0;
    }
    int owner = a->handle;
    Sheet_Item* it = New_Item(kind, false, caller);
    if (!it) return 0;
    it->owner = owner;
    it->activity = -1;
    Sheet_Item* area_item = Find_Item(owner);
    if (kind == SI_VSLIDER) area_item->vslider = it->handle;
    else area_item->hslider = it->handle;
    return it->handle;
}
}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d) {
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    return Add_Slider(area, SI_VSLIDER, "Add_VSlider_to_Scrollable_Area");
}

int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d) {
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    return Add_Slider(area, SI_HSLIDER, "Add_HSlider_to_Scrollable_Area");
}

void Set_VSlider_Speed(int slider, double speed, double reserve) {
    (void)reserve;
    Sheet_Item* it = Find_Item(slider);
    if (it && it->kind == SI_VSLIDER && speed > 0 && speed <= 1) it->speed = speed;
}

void Set_HSlider_Speed(int slider, double speed, double reserve) {
    (void)reserve;
    Sheet_Item* it = Find_Item(slider);
    if (it && it->kind == SI_HSLIDER && speed > 0 && speed <= 1) it->speed = speed;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height) {
    Sheet_Item* it = Find_Item(area);
    if (!it || it->kind != SI_AREA) return;
    it->content_w = std::max(0, content_width);
    it->content_h = std::max(0, content_height);
    Keep_Scroll(*it);
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
    Sheet_Item* it = Find_Item(area);
    if (!it || it->kind != SI_AREA) return;
    it->scroll_x = x;
    it->scroll_y = y;
    Keep_Scroll(*it);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
    Sheet_Item* it = Find_Item(area);
    int sx = 0, sy = 0;
    if (it && it->kind == SI_AREA) {
        sx = it->scroll_x;
        sy = it->scroll_y;
    }
    if (x) *x = sx;
    if (y) *y = sy;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    Sheet_Item* it = Find_Item(area);
    if (it && it->kind == SI_AREA) it->frame_flag = flag;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c, int d) {
    (void)a;
    (void)b;
    (void)c;
    (void)d;
    Sheet_Item* it = Find_Item(area);
    if (!it || it->kind != SI_AREA) return;
    // The rectangle is given on the screen as the sheet lies now.
    const Sheet* s = Sheet_Of(*it);
    it->base_dx = s ? s->dx : 0;
    it->base_dy = s ? s->dy : 0;
    it->x1 = std::min(x1, x2);
    it->y1 = std::min(y1, y2);
    it->x2 = std::max(x1, x2);
    it->y2 = std::max(y1, y2);
    Keep_Scroll(*it);
}

// ---- Geometry for the layout check ---------------------------------------------------

bool Item_Extent(const Sheet_Item& it, int* x1, int* y1, int* x2, int* y2) {
    if (it.activity == 0) return false;
    if (it.kind == SI_VSLIDER || it.kind == SI_HSLIDER) {
        Slider_Rect(it, x1, y1, x2, y2);
        return *x1 <= *x2;
    }
    Item_Rect(it, x1, y1, x2, y2);
    switch (it.kind) {
        case SI_FLOAT:
            if (it.has_step) *x2 += 1 + STEP_W;
            break;
        case SI_TOGGLE:
        case SI_RADIO:
            *x2 = *x1 + (it.label.empty() ? 12 : 18 + Item_Text_Width(it.label.c_str()));
            *y2 = *y1 + 12;
            break;
        case SI_BUTTON:
        case SI_HELP:
            if (it.connected && *it.connected) {
                Pop_RFont(it.connected_font);
                *x2 += 6 + Width_Of(it.connected);
                Push_RFont();
            }
            break;
        case SI_ESCAPE:
            if (it.frame_flag) {
                *x1 -= 2;
                *y1 -= 2;
                *x2 += 2;
                *y2 += 2;
            }
            break;
        default: break;
    }
    return true;
}

bool Item_Text_Band(const Sheet_Item& it, int* left, int* right) {
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    switch (it.kind) {
        case SI_FLOAT:
        case SI_TEXT:
            *left = x1 + 4;
            *right = x2 - 1;
            return true;
        case SI_LIST:
            *left = x1 + 5;
            *right = x2 - SLIDER - 2;
            return true;
        default: return false;
    }
}

int Item_Text_Width(const char* text) { return Width_In_Font(text); }

int Table_Column_Pixels(const Table_Column& c) { return Column_Width(c); }

std::string Table_Cell_Text(const Table_Column& c, int row) { return Cell_Text(c, row); }
