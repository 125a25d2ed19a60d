// Pop-up lists of choice fields (texts) and picture choices (cells of a
// bitmap strip): geometry, drawing and the modal event loop.
#include "forms/areas/area_popup.h"

#include <algorithm>
#include <cstring>

#include "forms/areas/area.h"
#include "forms/areas/area_draw.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/shortedit.h"

namespace {

const unsigned char kScrollUp[26] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82,
                                     0x08, 0x87, 0x08, 0x8F, 0x88, 0x9F, 0xC8, 0xBF, 0xE8,
                                     0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char kScrollDown[26] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80,
                                       0x08, 0xBF, 0xE8, 0x9F, 0xC8, 0x8F, 0x88, 0x87, 0x08,
                                       0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char kOpenMarker[22] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0,
                                       0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0,
                                       0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00};

bool colours_ready = false;
int black = 0, background = 0, highlight = 0, track = 0, white = 0, red = 0;

void Ensure_Colours() {
    if (colours_ready) return;
    black = Nearest_Color_Index(0, 0, 0);
    background = Nearest_RGB_Color(235, 255, 255);
    highlight = Nearest_Color_Index(0, 80, 150);
    track = Nearest_RGB_Color(201, 237, 237);
    white = Nearest_RGB_Color(255, 255, 255);
    red = Nearest_Color_Index(255, 0, 0);
    colours_ready = true;
}

// Scroll bar and first row for the highlighted entry c.
void Start_Rows(Popup_State* p) {
    int H = p->B - p->T;
    p->c = std::clamp(p->c, 0, p->n - 1);
    p->f = p->o = p->t = 0;
    p->s = 0;
    if (p->r < p->n) {
        p->t = std::max(6, p->r * (H - 32) / p->n);
        p->s = static_cast<float>(H - 32 - p->t) / static_cast<float>(p->n - p->r);
        p->f = std::clamp(p->c - p->r / 2, 0, p->n - p->r);
    }
}

void Set_Thumb(Popup_State* p) {
    p->o = (p->t && p->f) ? static_cast<int>(p->f * p->s + 0.5f) : 0;
}

bool Inside(const Popup_State* p, int x, int y) {
    return p->L < x && x < p->R && p->T < y && y < p->B;
}

void Dashed_Frame(int x1, int y1, int x2, int y2) {
    pxFgc(black);
    pxSULn(0xAAAAAAAAu);
    pxLine(x1, y1, x2, y1);
    pxSULn(0xAAAAAAAAu);
    pxLine(x2, y1, x2, y2);
    pxSULn(0xAAAAAAAAu);
    pxLine(x2, y2, x1, y2);
    pxSULn(0xAAAAAAAAu);
    pxLine(x1, y2, x1, y1);
    pxSLn(0);
}

void Draw_Scroll_Bar(const Popup_State* p) {
    if (!p->t) return;
    int R = p->R, T = p->T, B = p->B;
    pxFgc(background);
    pxRect(R - 15, T + 1, R - 1, B - 1);
    pxFgc(black);
    Area_Draw_Glyph(kScrollUp, R - 15, T + 3, R - 3, T + 15);
    Area_Draw_Glyph(kScrollDown, R - 15, B - 15, R - 3, B - 3);
    pxFgc(track);
    pxRect(R - 13, T + 16, R - 5, B - 16);
    int y1 = T + 16 + p->o, y2 = T + 16 + p->o + p->t;
    pxFgc(background);
    pxRect(R - 15, y1, R - 3, y2);
    pxFgc(black);
    pxLine(R - 15, y1, R - 3, y1);
    pxLine(R - 3, y1, R - 3, y2);
    pxLine(R - 3, y2, R - 15, y2);
    pxLine(R - 15, y2, R - 15, y1);
}

void Draw_Frame_And_Ground(const Popup_State* p) {
    pxFgc(background);
    pxRect(p->L, p->T, p->R, p->B);
    Dashed_Frame(p->L, p->T, p->R, p->B);
}

// One row up (-1) or down (+1) with the highlight; false at the end.
bool Scroll_Row(Popup_State* p, int step) {
    if (step < 0 && p->f <= 0) return false;
    if (step > 0 && p->f >= p->n - p->r) return false;
    p->f += step;
    p->c += step;
    Set_Thumb(p);
    return true;
}

// The modal loop common to both lists.
template <class Draw>
int Run_List(Popup_State* p, int* selected, Draw draw) {
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(p->L, p->T, p->R, p->B);
    Save_Screen_Rectangle(p->L, p->T, p->R, p->B);
    // The pointer stays where the user put it: the list opens with the
    // current entry highlighted, the pointer highlights what it moves onto.
    draw();
    LAST_SHEET_EDIT_KEY = 0;

    int result = 0;
    RWB_Message message;
    for (;;) {
        InitRWBMessage(&message);
        // A key already in the buffer raises no event of its own: it is the
        // next one typed.
        int event = Wt_Buffered_Key() >= 0 ? RWB_EV_KEY : GetRWBMessage(0x14022, &message);
        // The window is to close: the highlighted entry is taken as Enter
        // takes it; the close waits for that (the caller defers it) and
        // then asks with the choice in place.
        if (Wt_Frame_Closed() || Wt_Close_Pending()) {
            *selected = p->c;
            result = 1;
            LAST_SHEET_EDIT_KEY = RWB_KEY_ENTER;
            break;
        }
        if (event & RWB_EV_KEY) {
            int key = getkey();
            if (key == RWB_KEY_UP || key == RWB_KEY_DOWN) {
                p->c = std::clamp(p->c + (key == RWB_KEY_UP ? -1 : 1), 0, p->n - 1);
                if (p->c >= p->f + p->r) ++p->f;
                if (p->c < p->f) --p->f;
                p->f = std::clamp(p->f, 0, std::max(0, p->n - p->r));
                Set_Thumb(p);
                p->hot = 1;  // the keys light the entry wherever the pointer is
                draw();
                continue;
            }
            // Enter takes the highlighted entry, and so does Tab (or
            // Shift+Tab) on its way to the next control; a key of the sheet
            // (Ctrl+S, F1, a tab switch) takes it as Enter does and stays for
            // the sheet, which acts on the choice. Esc and any other key
            // close the list without a choice.
            const bool sheet_key = (key > 0 && key < 32 && key != RWB_KEY_BACKSPACE && key != RWB_KEY_TAB &&
                                    key != RWB_KEY_ENTER && key != RWB_KEY_ESC) ||
                                   key == RWB_KEY_F1 || key == RWB_KEY_CTRL_PGDN || key == RWB_KEY_CTRL_PGUP;
            if (key == RWB_KEY_ENTER || key == RWB_KEY_TAB || key == RWB_KEY_SHIFT_TAB || sheet_key) {
                *selected = p->c;
                result = 1;
                LAST_SHEET_EDIT_KEY = sheet_key ? RWB_KEY_ENTER : key;
                if (sheet_key) Wt_Unget_Key(key);
            }
            break;
        }
        int mx = M_XPOS, my = M_YPOS;
        bool handled = false;
        bool inside = Inside(p, mx, my);
        if (p->picture) {
            if (p->hot != (inside ? 1 : 0)) {
                p->hot = inside ? 1 : 0;
                draw();
            }
        }
        if (inside) {
            if (M_SCROLL) {
                if (p->t) {
                    if (M_SCROLL < 0) Scroll_Row(p, 1);
                    else Scroll_Row(p, -1);
                    draw();
                }
                M_SCROLL = 0;
                handled = true;
            } else if (mx < p->R - 14 || !p->t) {
                int c = std::clamp((my - p->T - 2) / p->pitch + p->f, 0, p->n - 1);
                if (c != p->c) {
                    p->c = c;
                    draw();
                }
            } else if (M_LEFT && mx < p->R - 3) {
                handled = true;
                if (my <= p->T + 14 || (p->B - 14 <= my && my < p->B - 3)) {
                    int step = my <= p->T + 14 ? -1 : 1;
                    while (M_LEFT && !Wt_Frame_Closed()) {
                        if (Scroll_Row(p, step)) draw();
                        RWBSleep(100);
                        Get_Mouse_Event();
                    }
                } else if (my < p->T + 16 + p->o) {
                    p->c -= p->f;
                    p->f = 0;
                    Set_Thumb(p);
                    draw();
                    Wait_Left_Release();
                } else if (my > p->T + 16 + p->o + p->t) {
                    p->c += p->n - p->r - p->f;
                    p->f = p->n - p->r;
                    Set_Thumb(p);
                    draw();
                    Wait_Left_Release();
                } else {
                    int press_y = my, press_o = p->o;
                    while (M_LEFT && !Wt_Frame_Closed()) {
                        int f = static_cast<int>(((M_YPOS - press_y + press_o) - 0.5f) / p->s);
                        f = std::clamp(f, 0, p->n - p->r);
                        if (f != p->f) {
                            p->c += f - p->f;
                            p->f = f;
                            Set_Thumb(p);
                            draw();
                        }
                        Get_Mouse_Event();
                    }
                }
            }
        } else {
            M_SCROLL = 0;
        }
        if (!handled && M_LEFT) {
            Wait_Left_Release();
            if (inside) *selected = p->c;
            break;
        }
    }

    Restore_Screen_Rectangle(p->L, p->T, p->R, p->B);
    pxView(vx1, vy1, vx2, vy2);
    return result;
}

void Draw_Open_Marker(int x1, int y1, int x2, int y2) {
    pxFgc(red);
    Area_Draw_Glyph(kOpenMarker, x1, y1, x2, y2);
}

}  // namespace

void Popup_Choice_Geometry(int X, int Y, const Area_Item* item, Popup_State* p) {
    int n = std::max(1, item->flags);
    int pw = item->extra;
    int H = 13 * n + 6;
    int W = pw + 32 + (pw % 2 ? 1 : 0);
    *p = Popup_State{};
    p->n = n;
    p->r = n;
    p->pitch = 13;
    p->L = X - 7;
    p->R = p->L + W;
    if (H < NPIXEL_Y - Y - 30) {
        p->T = Y + 5;
    } else if (H < Y - 30) {
        p->T = Y - H - 13;
    } else if (NPIXEL_Y - Y < Y) {
        p->r = std::max(1, (Y - 48) / 13);
        H = 13 * p->r + 6;
        p->T = Y - H - 13;
    } else {
        p->r = std::max(1, (NPIXEL_Y - Y - 48) / 13);
        H = 13 * p->r + 6;
        p->T = Y + 5;
    }
    p->B = p->T + H;
    p->c = item->state ? *item->state : 0;
    Start_Rows(p);
    Set_Thumb(p);
}

void Popup_Picture_Geometry(int area_top, int area_bottom, int X, int Y, const Area_Item* item,
                            Popup_State* p) {
    int w = item->x2, h = item->y2;
    int n = std::max(1, item->flags);
    int F = h + 5 + (h % 2 ? 0 : 1);
    int P = std::max(1, h + 4);
    int H = n * P + 6;
    int W = w + 20 + (w % 2 ? 1 : 0);
    *p = Popup_State{};
    p->n = n;
    p->r = n;
    p->pitch = P;
    p->picture = 1;
    p->L = X;
    p->R = X + W;
    int D = area_bottom - Y - F;
    int U = Y - area_top;
    if (H < D - 7) {
        p->T = Y + F;
    } else if (H < U - 15) {
        p->T = Y - H;
    } else if (D < U - 8) {
        p->r = std::max(1, (U - 33) / P);
        H = P * p->r + 6;
        p->T = Y - H;
    } else {
        p->r = std::max(1, (D - 25) / P);
        H = P * p->r + 6;
        p->T = Y + F;
    }
    if (3 * p->r < n) {
        int k = (NPIXEL_Y - Y - P - 10) / P;
        if (k > p->r) {
            p->r = std::min(k, n / 2);
            H = P * p->r + 6;
            p->T = Y + F;
        }
    }
    p->r = std::min(p->r, n);
    p->B = p->T + H;
    p->c = item->state ? *item->state : 0;
    Start_Rows(p);
    Set_Thumb(p);
}

void Popup_Draw_Choice_List(const Popup_State* p, int X, const Area_Item* item) {
    Ensure_Colours();
    int previous = pxBuff(-1);
    Draw_Frame_And_Ground(p);
    Pop_RFont(item->font);
    for (int i = 0; i < p->r && p->f + i < p->n; ++i) {
        const Area_Choice_Entry& e = item->entries[p->f + i];
        int base = p->T + 13 * (i + 1);
        if (p->f + i == p->c) {
            pxFgc(highlight);
            pxRect(p->L + 2, base - 11, p->R - 2, base + 3);
            pxFgc(background);
        } else {
            pxFgc(e.colour);
        }
        if (e.text) pxText(X, base, e.text, static_cast<int>(std::strlen(e.text)));
    }
    Push_RFont();
    Draw_Scroll_Bar(p);
    pxBuff(previous);
    pxFlsh();
}

void Popup_Draw_Picture_List(const Popup_State* p, const Area_Item* item) {
    Ensure_Colours();
    int w = item->x2, h = item->y2;
    int previous = pxBuff(-1);
    Draw_Frame_And_Ground(p);
    for (int i = 0; i < p->r && p->f + i < p->n; ++i) {
        int top = p->T + p->pitch * i;
        int cell = p->f + i;
        bool lit = cell == p->c && p->hot;
        if (lit) {
            pxFgc(white);
            pxRect(p->L + 3, top + 3, p->L + 3 + w, top + 3 + h);
        }
        pxDrawPartialTransparentDIB(item->text, 0, cell * h, w, cell * h + h, p->L + 3, top + 3,
                                    p->L + w + 2, top + h + 2, 201, -1, 255, 255, 255);
        if (lit) {
            pxFgc(highlight);
            for (int y : {top + 1, top + 2, top + h + 3, top + h + 4}) pxLine(p->L + 1, y, p->L + w + 4, y);
            for (int x : {p->L + 1, p->L + 2, p->L + w + 3, p->L + w + 4}) pxLine(x, top + 1, x, top + h + 4);
        }
    }
    Draw_Scroll_Bar(p);
    pxBuff(previous);
    pxFlsh();
}

int Popup_Choice_List(int X, int Y, Area_Item* item) {
    if (!item || item->kind != AREA_CHOICE_FIELD || !item->state || !item->entries) return 0;
    Ensure_Colours();
    Popup_State p;
    Popup_Choice_Geometry(X, Y, item, &p);
    Draw_Open_Marker(p.R - 14, Y - 9, p.R - 4, Y + 1);
    return Run_List(&p, item->state, [&] { Popup_Draw_Choice_List(&p, X, item); });
}

int Popup_Picture_List(int area_top, int area_bottom, int X, int Y, Area_Item* item) {
    if (!item || item->kind != AREA_PICTURE_CHOICE || !item->state || !item->text) return 0;
    Ensure_Colours();
    Popup_State p;
    Popup_Picture_Geometry(area_top, area_bottom, X, Y, item, &p);
    p.hot = 1;
    // The marker glyph has 11 rows: Y + 4 .. Y + 14.
    Draw_Open_Marker(p.R - 14, Y + 4, p.R - 4, Y + 14);
    return Run_List(&p, item->state, [&] { Popup_Draw_Picture_List(&p, item); });
}

void Popup_Forget_Colours() { colours_ready = false; }
