// Icon bars: drawing the icons in their frames and following the pointer
// over a bar with hover frames, hint boxes, sub-bars and the pressed frame.
#include "forms/iconbar.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/focusmark.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/busy.h"
#include "support/gui.h"

namespace {

// Event mask of the waits: pointer moves, a pressed left button, a key (it
// ends the following: the sheet takes it), and the stop flag so that a
// resting pointer still gives an event every 100 ms.
constexpr int WAIT_MASK = RWB_EV_STOP | RWB_EV_MOVE | RWB_EV_LEFT_DOWN | RWB_EV_KEY;
constexpr int WAIT_MS = 100;
// The hint shows once the pointer rests on an icon that it has lit for this
// long (wall time).
constexpr double HINT_DELAY_S = 1.0;
// An open sub-bar stays while the pointer travels towards it this long.
constexpr double SUB_BAR_GRACE_S = 1.0;
constexpr int HINT_FONT = FONT_STANDARD;
constexpr int SUB_BAR_STEPS = 4;
constexpr double SUB_BAR_STEP_S = 0.05;

struct Box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

int Clear_Background = 1;
bool Colours_Taken = false;
int White = 0;
int Grey = 0;

// The one hint box that can be shown.
Box Hint_Box;
bool Hint_Shown = false;

// Where the pointer stood when a key ended the following: the user types,
// so no hint shows again until the pointer has moved.
struct Typed_At {
    bool set = false;
    int x = 0, y = 0;
};
Typed_At Typed;

// A key waits: the following ends, whatever the pointer does, so that the
// sheet takes the key and draws what it does (the pointer resting on an
// icon would otherwise hold every key unseen until it moved).
bool Key_Ends_Following() {
    if (hitkey() < 0) return false;
    Typed = Typed_At{true, M_XPOS, M_YPOS};
    return true;
}

// The pointer rests where it stood when the user last typed.
bool Resting_Since_Typed() { return Typed.set && Typed.x == M_XPOS && Typed.y == M_YPOS; }

void Take_Colours() {
    if (Colours_Taken) return;
    White = Nearest_RGB_Color(255, 255, 255);
    Grey = Nearest_RGB_Color(158, 158, 158);
    Colours_Taken = true;
}

bool Within(int x, int y, const Box& b) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }
bool Strictly_Within(int x, int y, const Box& b) { return x > b.x1 && x < b.x2 && y > b.y1 && y < b.y2; }

Box Bar_Box(const Iconbar* bar) { return {bar->x1, bar->y1, bar->x2, bar->y2}; }

Box Icon_Box(const Iconbar* bar, const Iconbar_Item& icon) {
    const int x1 = bar->x1 + icon.x_offset, y1 = bar->y1 + icon.y_offset;
    return {x1, y1, x1 + icon.width - 1, y1 + icon.height - 1};
}

int Icon_Count(const Iconbar* bar) { return bar->icons && bar->count > 0 ? bar->count : 0; }

// The first active icon whose rectangle holds the point without its border.
const Iconbar_Item* Icon_At(const Iconbar* bar, int x, int y) {
    for (int i = 0; i < Icon_Count(bar); ++i) {
        const Iconbar_Item& icon = bar->icons[i];
        if (icon.state > 0 && Strictly_Within(x, y, Icon_Box(bar, icon))) return &icon;
    }
    return nullptr;
}

void Draw_Frame(const Iconbar* bar, const Iconbar_Item& icon, int kind) {
    Iconbar_Draw_Icon_Frame(bar->x1, bar->y1, &icon, bar->bitmap, kind);
    pxFlsh();
}

// ---- Hint box -------------------------------------------------------------------

void Hide_Hint() {
    if (!Hint_Shown) return;
    Restore_Screen_Rectangle(Hint_Box.x1, Hint_Box.y1, Hint_Box.x2, Hint_Box.y2);
    Hint_Shown = false;
}

void Show_Hint(const char* hint, int x, int y) {
    Hide_Hint();
    if (!hint || !*hint) return;
    std::vector<std::string> lines;
    for (const char* p = hint;;) {
        const char* end = std::strchr(p, '\n');
        lines.emplace_back(p, end ? static_cast<std::size_t>(end - p) : std::strlen(p));
        if (!end) break;
        p = end + 1;
    }
    Take_Colours();
    Pop_RFont(HINT_FONT);
    int widest = 0;
    for (const std::string& line : lines) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        pxQTxX(line.c_str(), static_cast<int>(line.size()), &x1, &y1, &x2, &y2);
        widest = std::max(widest, x2 - x1);
    }
    const int w = widest + 10;
    const int h = static_cast<int>(lines.size()) * RFONT_HEIGHT + 5;
    Box b{x, y + 20, x + w, y + 20 + h};
    if (b.x2 >= NPIXEL_X - 4) {
        const int shift = b.x2 - (NPIXEL_X - 5);
        b.x1 -= shift;
        b.x2 -= shift;
    }
    if (b.y2 >= NPIXEL_Y - 4) {
        const int shift = b.y2 - (NPIXEL_Y - 5);
        b.y1 -= shift;
        b.y2 -= shift;
    }
    const int colour = pxQFgc();
    if (Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2) != 0) {
        Push_RFont();
        return;
    }
    pxFgc(White);
    pxRect(b.x1, b.y1, b.x2, b.y2);
    Gui_Line(BLACK_CI, b.x1, b.y1, b.x2, b.y1);
    Gui_Line(BLACK_CI, b.x2, b.y1, b.x2, b.y2);
    Gui_Line(BLACK_CI, b.x2, b.y2, b.x1, b.y2);
    Gui_Line(BLACK_CI, b.x1, b.y2, b.x1, b.y1);
    for (std::size_t k = 0; k < lines.size(); ++k)
        pxText(b.x1 + 5, b.y1 + static_cast<int>(k + 1) * RFONT_HEIGHT, lines[k].c_str(),
               static_cast<int>(lines[k].size()));
    pxFgc(colour);
    Push_RFont();
    Hint_Box = b;
    Hint_Shown = true;
    pxFlsh();
}

// ---- Sub-bars -------------------------------------------------------------------

// Opens the sub-bar with its drop-down animation.
// Returns false (nothing drawn) when the screen under it cannot be saved.
bool Open_Sub_Bar(const Iconbar* sub, Box* saved) {
    const Box s{sub->x1 - 7, sub->y1 - 2, sub->x2 + 7, sub->y2 + 2};
    if (Save_Screen_Rectangle(s.x1, s.y1, s.x2, s.y2) != 0) return false;
    *saved = s;
    Take_Colours();
    const int colour = pxQFgc();
    for (int k = 1; k <= SUB_BAR_STEPS; ++k) {
        const int yk = s.y1 + (s.y2 - s.y1) * k / SUB_BAR_STEPS;
        pxFgc(GetRWBColor(-1));
        pxRect(s.x1, s.y1 + 1, s.x2, yk);
        Gui_Line(-15, s.x1 + 1, yk - 1, s.x2 - 1, yk - 1);
        Gui_Line(-15, s.x2 - 1, s.y1 + 1, s.x2 - 1, yk - 1);
        Gui_Line(-15, s.x1, s.y1, s.x2, s.y1);
        Gui_Line(-3, s.x1, yk, s.x2, yk);
        Gui_Line(-3, s.x2, s.y1, s.x2, yk);
        Gui_Line(-2, s.x1 + 1, s.y1 + 1, s.x1 + 1, s.y2 - 1);
        Gui_Line(Grey, s.x1 + 1, s.y1 + 1, s.x2 - 2, s.y1 + 1);
        Gui_Line(Grey, s.x1 + 1, s.y1 + 2, s.x2 - 2, s.y1 + 2);
        pxFlsh();
        Wait_Seconds(SUB_BAR_STEP_S);
    }
    pxFgc(colour);
    Iconbar_Draw(sub);
    pxFlsh();
    return true;
}

// ---- Following the pointer over one icon --------------------------------------------

struct Hover_End {
    bool clicked = false;  // the icon itself was clicked
    int result = 0;        // id of the clicked icon, or a sub-bar's result
};

// The pointer lit an icon without a sub-bar: until it leaves the icon or
// presses the button.
Hover_End Hover_Plain(const Iconbar* bar, const Iconbar_Item& icon, RWB_Message* m) {
    Hover_End end;
    const Box box = Icon_Box(bar, icon);
    const double started = Wt_Monotonic_Seconds();
    int last_x = M_XPOS, last_y = M_YPOS;
    bool rested = false;
    // The event that lit the icon may be the press itself (the pointer
    // came and the button went down before the bar looked): it counts.
    bool first = true;
    for (;;) {
        if (!first || !M_LEFT) GetRWBMessage(WAIT_MASK, m);
        first = false;
        if (Wt_Frame_Closed() || !Within(M_XPOS, M_YPOS, box)) break;
        if (M_LEFT) {
            end.clicked = true;
            end.result = icon.id;
            break;
        }
        if (Key_Ends_Following()) break;
        if (!rested && !Resting_Since_Typed() && M_XPOS == last_x && M_YPOS == last_y &&
            Wt_Monotonic_Seconds() - started >= HINT_DELAY_S) {
            Show_Hint(icon.hint, M_XPOS, M_YPOS);
            rested = true;
        }
        last_x = M_XPOS;
        last_y = M_YPOS;
    }
    return end;
}

// The pointer lit an icon with a sub-bar: the sub-bar opens below it and
// stays while the pointer heads for it, runs while the pointer is in it, and
// stays wherever the pointer goes once the icon was clicked (armed).
Hover_End Hover_With_Sub_Bar(const Iconbar* bar, const Iconbar_Item& icon, RWB_Message* m, Box* sub_saved,
                             bool* sub_open) {
    Hover_End end;
    const Iconbar* sub = icon.sub_bar;
    const Box box = Icon_Box(bar, icon);
    *sub_open = Open_Sub_Bar(sub, sub_saved);
    Timer_Start(SUB_BAR_GRACE_S);
    bool armed = false;
    int last_y = M_YPOS;
    // Pressed on the icon in the event that lit it: armed at once.
    if (M_LEFT && Within(M_XPOS, M_YPOS, box)) {
        Wait_Left_Release();
        armed = true;
    }
    for (;;) {
        if (Wt_Frame_Closed()) break;
        if (Strictly_Within(M_XPOS, M_YPOS, Bar_Box(sub))) {
            const int result = Iconbar_Run(sub);
            if (result != 0) {
                end.result = result;
                break;
            }
            last_y = M_YPOS;
        }
        GetRWBMessage(WAIT_MASK, m);
        if (Wt_Frame_Closed() || Key_Ends_Following()) break;
        const bool outside = !Within(M_XPOS, M_YPOS, box);
        if (!armed && outside) {
            if (M_YPOS < last_y || M_XPOS < sub->x1 - 7 || M_XPOS > sub->x2 + 7) break;
            if (Timer_Expired()) break;
        }
        if (M_LEFT) {
            if (armed && outside) break;
            Wait_Left_Release();
            armed = true;
        }
        last_y = M_YPOS;
    }
    return end;
}

}  // namespace

// ---- Drawing ----------------------------------------------------------------------

void Iconbar_Set_Clear_Background(int flag) { Clear_Background = flag; }

void Iconbar_Draw_Icon_Frame(int x1, int y1, const Iconbar_Item* icon, const char* bitmap, int kind) {
    if (!icon) return;
    if (icon->state <= 0) kind = ICONBAR_FRAME_INACTIVE;
    int sx = icon->normal_x, sy = icon->normal_y;
    switch (kind) {
        case ICONBAR_FRAME_HOVER:
            sx = icon->hover_x;
            sy = icon->hover_y;
            break;
        case ICONBAR_FRAME_PRESSED:
            sx = icon->pressed_x;
            sy = icon->pressed_y;
            break;
        case ICONBAR_FRAME_INACTIVE:
            sx = icon->inactive_x;
            sy = icon->inactive_y;
            break;
        default: break;
    }
    const int dx1 = x1 + icon->x_offset, dy1 = y1 + icon->y_offset;
    const int dx2 = dx1 + icon->width - 1, dy2 = dy1 + icon->height - 1;
    if (Clear_Background) {
        const int colour = pxQFgc();
        pxFgc(GetRWBColor(-1));
        pxRect(dx1, dy1, dx2, dy2);
        pxFgc(colour);
    }
    if (bitmap)
        pxDrawPartialTransparentDIB(bitmap, sx, sy, sx + icon->width - 1, sy + icon->height - 1, dx1, dy1, dx2, dy2,
                                    201, -1, 192, 192, 192);
}

void Iconbar_Draw_Icon(int x1, int y1, const Iconbar_Item* icon, const char* bitmap) {
    Iconbar_Draw_Icon_Frame(x1, y1, icon, bitmap, ICONBAR_FRAME_NORMAL);
}

namespace {

// The keyboard focus among the icons: one bar at a time, the icon's index
// (-1 none).
const Iconbar* Focus_Bar = nullptr;
int Focus_Icon = -1;

// The focus mark round the focused icon (on the screen while shown).
Focus_Mark Mark;

// True while the sheet's keyboard focus is on the bar's escape area.
bool Bar_Has_Focus(const Iconbar* bar) { return Inquire_Focus_of_PS() != 0 && Sheet_Focus_Holds(bar->x1, bar->y1); }

// Indices of the icons that can be pressed.
std::vector<int> Usable_Icons(const Iconbar* bar) {
    std::vector<int> usable;
    for (int i = 0; i < Icon_Count(bar); ++i)
        if (bar->icons[i].state > 0) usable.push_back(i);
    return usable;
}

}  // namespace

void Iconbar_Draw(const Iconbar* bar) {
    if (!bar) return;
    for (int i = 0; i < Icon_Count(bar); ++i) Iconbar_Draw_Icon(bar->x1, bar->y1, &bar->icons[i], bar->bitmap);
    if (bar != Focus_Bar) return;
    // The sheet's focus went elsewhere: the bar forgets its icon.
    if (!Bar_Has_Focus(bar)) Focus_Icon = -1;
    // The focus mark round the focused icon while the sheet's focus is on
    // the bar; taken away from where it was.
    if (Focus_Icon >= 0 && Focus_Icon < Icon_Count(bar) && bar->icons[Focus_Icon].state > 0) {
        const Box b = Icon_Box(bar, bar->icons[Focus_Icon]);
        Focus_Mark_Show(Mark, b.x1, b.y1, b.x2, b.y2);
    } else {
        Focus_Mark_Hide(Mark);
    }
}

int Iconbar_Handle_Key(const Iconbar* bar) {
    if (!bar) return -1;
    const int key = hitkey();
    if (key < 0) return -1;
    if (Focus_Bar != bar) {
        Focus_Mark_Hide(Mark);
        Focus_Bar = bar;
        Focus_Icon = -1;
    }
    // Entered anew by Tab, or the sheet's focus is elsewhere: no icon yet.
    if (Sheet_Focus_Entered() || !Bar_Has_Focus(bar)) Focus_Icon = -1;
    const std::vector<int> usable = Usable_Icons(bar);
    const int n = static_cast<int>(usable.size());
    int k = -1;
    for (int i = 0; i < n; ++i)
        if (usable[static_cast<std::size_t>(i)] == Focus_Icon) k = i;
    auto show = [&](int place) {
        Focus_Icon = place >= 0 ? usable[static_cast<std::size_t>(place)] : -1;
        Iconbar_Draw(bar);
        Iconbar_Show_Focus_Hint(bar);
        pxFlsh();
    };
    if (key == RWB_KEY_TAB || key == RWB_KEY_SHIFT_TAB) {
        getkey();
        const int step = key == RWB_KEY_TAB ? 1 : -1;
        const bool leaving = n == 0 || (k >= 0 && ((step > 0 && k == n - 1) || (step < 0 && k == 0)));
        if (leaving && Sheet_Focus_Pass(step)) {
            show(-1);
            return 0;
        }
        if (n > 0) show(k < 0 ? (step > 0 ? 0 : n - 1) : (k + step + n) % n);
        return 0;
    }
    if (k < 0) return -1;
    if (key == RWB_KEY_LEFT || key == RWB_KEY_RIGHT) {
        getkey();
        show(std::clamp(k + (key == RWB_KEY_LEFT ? -1 : 1), 0, n - 1));
        return 0;
    }
    if (key != ' ' && key != RWB_KEY_ENTER) return -1;
    getkey();
    // Shown pressed for a moment, as a click shows it.
    const Iconbar_Item& icon = bar->icons[Focus_Icon];
    Draw_Frame(bar, icon, ICONBAR_FRAME_PRESSED);
    RWBSleep(60);
    Draw_Frame(bar, icon, ICONBAR_FRAME_NORMAL);
    return icon.id;
}

int Iconbar_Focused_Icon(const Iconbar* bar) {
    return bar && bar == Focus_Bar && Focus_Icon >= 0 && Focus_Icon < Icon_Count(bar) && Bar_Has_Focus(bar)
               ? bar->icons[Focus_Icon].id
               : 0;
}

void Iconbar_Show_Focus_Hint(const Iconbar* bar) {
    Hide_Hint();
    if (!Iconbar_Focused_Icon(bar) || bar->icons[Focus_Icon].state <= 0) return;
    const Iconbar_Item& icon = bar->icons[Focus_Icon];
    // Show_Hint puts the box 20 pixels below the point given: here just
    // below the focus mark.
    const Box b = Icon_Box(bar, icon);
    Show_Hint(icon.hint, b.x1, b.y2 + FOCUS_MARK_WIDTH + 1 - 20);
}

void Iconbar_Hide_Focus_Hint() { Hide_Hint(); }

// ---- Following the pointer --------------------------------------------------------

int Iconbar_Run(const Iconbar* bar) {
    const int timer_before = RWBSetTimer(1);
    RWB_Message m;
    InitRWBMessage(&m);
    m.Wait_Ms = WAIT_MS;
    int result = 0;
    if (bar) {
        // A press already taken by the caller (the pointer came into the
        // bar and the button went down at once) is looked at before the
        // next event: a quick click is never lost.
        bool first = true;
        for (;;) {
            if (Wt_Frame_Closed()) break;
            if (!Within(M_XPOS, M_YPOS, Bar_Box(bar))) {
                Wait_Left_Release();
                break;
            }
            if (!first || !M_LEFT) GetRWBMessage(WAIT_MASK, &m);
            first = false;
            if (Wt_Frame_Closed()) break;
            if (!M_LEFT && Key_Ends_Following()) break;
            const Iconbar_Item* icon = Icon_At(bar, M_XPOS, M_YPOS);
            if (icon) {
                Draw_Frame(bar, *icon, ICONBAR_FRAME_HOVER);
                Box sub_saved;
                bool sub_open = false;
                const Hover_End end = icon->sub_bar ? Hover_With_Sub_Bar(bar, *icon, &m, &sub_saved, &sub_open)
                                                    : Hover_Plain(bar, *icon, &m);
                // Only what this hover opened is put back: a sub-bar run
                // inside a sub-bar leaves its parent's sub-bar standing.
                if (sub_open) Restore_Screen_Rectangle(sub_saved.x1, sub_saved.y1, sub_saved.x2, sub_saved.y2);
                Hide_Hint();
                if (end.clicked) {
                    Draw_Frame(bar, *icon, ICONBAR_FRAME_PRESSED);
                    Wait_Left_Release();
                    Draw_Frame(bar, *icon, ICONBAR_FRAME_NORMAL);
                    result = end.result;
                    break;
                }
                if (end.result != 0) result = end.result;
                Draw_Frame(bar, *icon, ICONBAR_FRAME_NORMAL);
                // A key ended the following: the sheet takes it.
                if (end.result == 0 && !M_LEFT && hitkey() >= 0) break;
            }
            if (M_LEFT) {
                Wait_Left_Release();
                break;
            }
        }
    }
    RWBSetTimer(timer_before);
    return result;
}

void Iconbar_Forget_Colours() {
    Colours_Taken = false;
    Typed = Typed_At{};
    Focus_Bar = nullptr;
    Focus_Icon = -1;
    Focus_Mark_Forget(Mark);
}
