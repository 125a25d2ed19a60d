// Hover tracking of an area and the hint box near the pointer.
#include "forms/areas/area_hover.h"

#include <algorithm>
#include <cstring>

#include "forms/areas/area.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

namespace {

struct Hint_Box {
    int shown;
    int x1, y1, x2, y2;
};
Hint_Box hint = {};
bool colours_ready = false;
int white = 0, black = 0;

void Ensure_Colours() {
    if (colours_ready) return;
    white = Nearest_RGB_Color(255, 255, 255);
    black = Nearest_RGB_Color(0, 0, 0);
    colours_ready = true;
}

struct Rect {
    int x1, y1, x2, y2;
    bool Holds(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// A short key is waiting whose setting is on, or a key the sheet acts on
// wherever the pointer is (its Esc, Enter and F1). Buffered only: only
// keys already in the buffer count, none of the input still to come.
bool Short_Key_Waiting(bool buffered_only) {
    int key = buffered_only ? Wt_Buffered_Key() : hitkey();
    if (key == -1) return false;
    if (Sheet_Takes_Key(key)) return true;
    return (key == RWB_KEY_ESC && Area_Short_Key_Setting(AREA_KEY_ESC)) ||
           (key == RWB_KEY_ENTER && Area_Short_Key_Setting(AREA_KEY_ENTER)) ||
           (key == RWB_KEY_F1 && Area_Short_Key_Setting(AREA_KEY_F1));
}

// Something the caller must handle, whatever the pointer does (see
// Short_Key_Waiting for buffered_only).
bool Must_Return(const Area* a, bool buffered_only = false) {
    if (Wt_Frame_Closed()) return true;
    if (a->hover_stop && *a->hover_stop) return true;
    if (M_LEFT || M_SCROLL || getkeymask() == 1) return true;
    // A key typed ends the tracking with or without the key exit: the
    // sheet takes it and draws what it does, a hint box or not (held here,
    // it would act unseen until the pointer moved).
    if ((buffered_only ? Wt_Buffered_Key() : hitkey()) != -1) return true;
    if (a->hover_right_exit && M_RIGHT) return true;
    return Short_Key_Waiting(buffered_only);
}

// One frame of a bitmap button's strip row, clipped to the area.
void Draw_Button_Frame(const Area_Item* it, int frame, const Rect& screen, int X, int Y, int X2,
                       int Y2) {
    int width = it->x2 - it->x;
    int height = it->y2 - it->y;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(screen.x1, screen.y1, screen.x2, screen.y2);
    int r, g, b;
    pxQCR(it->flags, &r, &g, &b);
    pxDrawPartialTransparentDIB(it->text, frame * width, it->extra, (frame + 1) * width - 1,
                                it->extra + height - 1, X, Y, X2 - 1, Y2 - 1, 201, -1, r, g, b);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

}  // namespace

void Area_Hint_Box(const char* text, int show) {
    if (!text) return;
    Ensure_Colours();
    if (!show) {
        if (hint.shown) {
            Restore_Screen_Rectangle(hint.x1, hint.y1, hint.x2, hint.y2);
            hint.shown = 0;
            pxFlsh();
        }
        return;
    }
    if (hint.shown) Area_Hint_Box(text, 0);
    Pop_RFont(AREA_FONT_STANDARD);
    int widest = 0, lines = 0;
    for (const char* p = text;; ++lines) {
        const char* end = std::strchr(p, '\n');
        int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (n > 0) pxQTxX(p, n, &x1, &y1, &x2, &y2);
        widest = std::max(widest, x2 - x1);
        if (!end) {
            ++lines;
            break;
        }
        p = end + 1;
    }
    int h = RFONT_HEIGHT;
    int x = M_XPOS, y = M_YPOS + 20;
    int x2 = x + widest + 10, y2 = y + h * lines + 5;
    if (x2 >= NPIXEL_X - 8) {
        x2 = NPIXEL_X - 9;
        x = x2 - widest - 10;
    }
    if (y2 >= NPIXEL_Y - 8) {
        y2 = NPIXEL_Y - 9;
        y = y2 - (h * lines + 5);
    }
    Save_Screen_Rectangle(x, y, x2, y2);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(white);
    pxRect(x, y, x2, y2);
    pxFgc(black);
    pxLine(x, y, x2, y);
    pxLine(x2, y, x2, y2);
    pxLine(x2, y2, x, y2);
    pxLine(x, y2, x, y);
    int i = 0;
    for (const char* p = text;; ++i) {
        const char* end = std::strchr(p, '\n');
        int n = end ? static_cast<int>(end - p) : static_cast<int>(std::strlen(p));
        if (n > 0) pxText(x + 5, y + h * (i + 1), p, n);
        if (!end) break;
        p = end + 1;
    }
    pxView(vx1, vy1, vx2, vy2);
    Push_RFont();
    hint = Hint_Box{1, x, y, x2, y2};
    pxFlsh();
}

int Area_Hint_Box_Shown(int* x1, int* y1, int* x2, int* y2) {
    if (x1) *x1 = hint.x1;
    if (y1) *y1 = hint.y1;
    if (x2) *x2 = hint.x2;
    if (y2) *y2 = hint.y2;
    return hint.shown;
}

void Area_Hover_Loop(int area) {
    Area* a = Area_Get(area);
    if (!a || a->handle == AREA_HANDLE_RESERVED) return;
    RWB_Message message;
    InitRWBMessage(&message);
    if (a->hover_stop) message.Wait_Ms = 100;

    int dx = 0, dy = 0, ox = 0, oy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(a->handle, &ox, &oy);
    Rect screen{dx + a->x1, dy + a->y1, dx + a->x2, dy + a->y2};
    Rect tracking = screen;
    if (a->hover_region)
        tracking = Rect{screen.x1 + a->hover_x1 - ox, screen.y1 + a->hover_y1 - oy,
                        screen.x1 + a->hover_x2 - ox, screen.y1 + a->hover_y2 - oy};

    // Keys always end the wait: the sheet's own keys end the tracking.
    int mask = 0x94022;
    if (a->hover_right_exit) mask += 8;
    if (a->hover_stop) mask += RWB_EV_STOP;

    for (;;) {
        if (a->hover_stop && *a->hover_stop) return;
        // What is already there (a key typed meanwhile) is not waited past:
        // the wait would take the next event from the caller.
        if (Must_Return(a, true)) return;
        GetRWBMessage(mask, &message);
        if (!tracking.Holds(M_XPOS, M_YPOS) || Must_Return(a)) return;

        for (const Area_Item* it = a->first; it; it = it->next) {
            bool button = it->kind == AREA_BITMAP_BUTTON && *it->enabled != 0;
            bool click = it->kind == AREA_CLICK_AREA && (it->extra != 0 || it->text);
            if (!button && !click) continue;
            int X = screen.x1 + it->x - ox, Y = screen.y1 + it->y - oy;
            int X2 = screen.x1 + it->x2 - ox, Y2 = screen.y1 + it->y2 - oy;
            Rect box{X, Y, X2, Y2};
            if (!box.Holds(M_XPOS, M_YPOS)) continue;

            int cursor = button ? it->value : it->extra;
            const char* text = button ? it->text2 : it->text;
            if (button) Draw_Button_Frame(it, 2, screen, X, Y, X2, Y2);
            if (cursor) setMouseCursor(cursor);
            if (text) Area_Hint_Box(text, 1);
            while (box.Holds(M_XPOS, M_YPOS) && screen.Holds(M_XPOS, M_YPOS) && !Must_Return(a))
                GetRWBMessage(mask, &message);
            if (text) Area_Hint_Box(text, 0);
            if (button) Draw_Button_Frame(it, 1, screen, X, Y, X2, Y2);
            if (cursor) setMouseCursor(0);
            if (M_SCROLL || getkeymask() == 1 || Wt_Frame_Closed()) return;
        }
        // What ended the wait over an item is not waited past.
        if (!tracking.Holds(M_XPOS, M_YPOS) || Must_Return(a)) return;
    }
}

void Area_Track_Hover(int area) {
    if (Area_Get(area)) Area_Hover_Loop(area);
}

void Area_Hover_Forget_Colours() { colours_ready = false; }
