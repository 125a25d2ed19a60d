// Highlighted and zooming rectangles, progress bars, the deadline timer, the
// sand clock and the busy animation.
#include "support/busy.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/gui.h"

namespace {

// NaN as 0; infinities stay.
double Nan_To_Zero(double v) { return std::isnan(v) ? 0.0 : v; }

void Fill(int colour, int x1, int y1, int x2, int y2) {
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

// ---- Highlighted rectangle ----------------------------------------------------

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Rect Anim_Saved_Rect;
bool Anim_Rect_Saved = false;

// ---- Zoom ----------------------------------------------------------------------

constexpr int ZOOM_STEPS = 10;
constexpr int ZOOM_PAUSE_MS = 15;
constexpr int ZOOM_COLOUR = 100;
int Zoom_Steps = ZOOM_STEPS;
int Zoom_Pause_Ms = ZOOM_PAUSE_MS;

// from + t * (to - from) / (steps + 1), the difference as a float, truncated.
int Zoom_Coordinate(int from, int to, int t, int steps) {
    const float difference = static_cast<float>(to - from);
    return static_cast<int>(static_cast<float>(from) + static_cast<float>(t) * difference / static_cast<float>(steps + 1));
}

// ---- Progress bars ---------------------------------------------------------------

struct Progress_Bar {
    int in_use = 0;
    int x = 0, y = 0, width = 0;
    int framed = 0;
    int filled = 0;
    double delay = 0.0;
};

Progress_Bar Bars[PROGRESS_SLOTS];

struct Progress_Colours {
    int shade[4];
    int deep;
    int black;
    int light_edge;
    int ground;
};
Progress_Colours Colours;

void Take_Progress_Colours() {
    Colours.shade[0] = Nearest_RGB_Color(32, 96, 192);
    Colours.shade[1] = Nearest_RGB_Color(0, 127, 207);
    Colours.shade[2] = Nearest_RGB_Color(113, 175, 229);
    Colours.shade[3] = Nearest_RGB_Color(166, 202, 240);
    Colours.deep = Nearest_RGB_Color(32, 64, 128);
    Colours.black = Nearest_RGB_Color(0, 0, 0);
    Colours.light_edge = Nearest_RGB_Color(255, 251, 240);
    Colours.ground = Nearest_RGB_Color(235, 245, 225);
}

// The screen rectangle a framed bar saves.
Rect Framed_Rect(const Progress_Bar& b) { return {b.x - 10, b.y - 10, b.x + b.width + 20, b.y + 28}; }

Progress_Bar* Open_Bar(int slot) {
    if (slot < 0 || slot >= PROGRESS_SLOTS || !Bars[slot].in_use) return nullptr;
    return &Bars[slot];
}

// ---- Timer and sand clock ----------------------------------------------------------

double Timer_Deadline = 0.0;

constexpr const char* SAND_CLOCK_PICTURE = "animsandclock.bmp";
constexpr int SAND_W = 31, SAND_H = 61, SAND_FRAMES = 12;
constexpr double SAND_STEP_S = 0.05;
struct Sand_Clock {
    int frame = 0;
    int x = 0, y = 0;
    int background = 0;
    double deadline = 0.0;
};
Sand_Clock Sand;

// ---- Busy animation ------------------------------------------------------------------

constexpr const char* ANIMATION_PICTURE = "Anima2.bmp";
constexpr int ANIM_SIZE = 84, ANIM_PITCH = 85, ANIM_FRAMES = 12;
constexpr double ANIM_STEP_S = 0.1;

int Anim_Run_Flag = 0;
int Anim_X = 0, Anim_Y = 0;
int Anim_Frame = 0;
double Anim_Deadline = 0.0;
std::vector<unsigned char> Anim_Background;

void Anim_Draw_Picture() {
    const int x2 = Anim_X + ANIM_SIZE - 1, y2 = Anim_Y + ANIM_SIZE - 1;
    const int previous = pxBuff(-1);
    pxStRc(Anim_X, Anim_Y, x2, y2, Anim_Background.data());
    const int sx = 1 + ANIM_PITCH * Anim_Frame;
    pxDrawPartialTransparentDIB(ANIMATION_PICTURE, sx, 1, sx + ANIM_SIZE - 1, ANIM_SIZE, Anim_X, Anim_Y, x2, y2, 201, -1,
                                255, 255, 0);
    pxBuff(previous);
    pxFlsh();
    Anim_Frame = (Anim_Frame + 1) % ANIM_FRAMES;
    Anim_Deadline = Wt_Monotonic_Seconds() + ANIM_STEP_S;
}

}  // namespace

// ---- Highlighted and zooming rectangles ------------------------------------------

void Anim_Highlight_Rect(int x1, int y1, int x2, int y2) {
    if (Anim_Rect_Saved) Anim_Restore_Rect();
    Anim_Saved_Rect = {x1, y1, x2, y2};
    Anim_Rect_Saved = Save_Screen_Rectangle(x1, y1, x2, y2) == 0;
    const int colour = pxQFgc();
    Fill(GetRWBColor(-1), x1, y1, x2, y2);
    pxFgc(colour);
}

void Anim_Restore_Rect() {
    if (!Anim_Rect_Saved) return;
    const Rect& r = Anim_Saved_Rect;
    Restore_Screen_Rectangle(r.x1, r.y1, r.x2, r.y2);
    Anim_Rect_Saved = false;
}

void Anim_Set_Zoom_Speed(int steps, int pause_ms) {
    if (steps < 0) {
        Zoom_Steps = ZOOM_STEPS;
        Zoom_Pause_Ms = ZOOM_PAUSE_MS;
        return;
    }
    Zoom_Steps = steps;
    Zoom_Pause_Ms = pause_ms;
}

void Anim_Zoom_Rect(int from_x1, int from_y1, int from_x2, int from_y2, int to_x1, int to_y1, int to_x2, int to_y2) {
    if (Zoom_Steps < 0) return;
    const int colour = pxQFgc();
    pxFgc(ZOOM_COLOUR);
    pxSBop(3);
    for (int t = 0; t <= Zoom_Steps; ++t) {
        const int x1 = Zoom_Coordinate(from_x1, to_x1, t, Zoom_Steps);
        const int y1 = Zoom_Coordinate(from_y1, to_y1, t, Zoom_Steps);
        const int x2 = Zoom_Coordinate(from_x2, to_x2, t, Zoom_Steps);
        const int y2 = Zoom_Coordinate(from_y2, to_y2, t, Zoom_Steps);
        pxFrame(x1, y1, x2, y2);
        pxFlsh();
        if (Zoom_Pause_Ms > 0) RWBSleep(Zoom_Pause_Ms);
        pxFrame(x1, y1, x2, y2);
    }
    pxSBop(0);
    pxFgc(colour);
    // Shows the last frame erased, not left standing until the next flush.
    pxFlsh();
}

// ---- Progress bars ---------------------------------------------------------------

int Progress_Open(int x, int y, int width, int framed) {
    int slot = 0;
    while (slot < PROGRESS_SLOTS && Bars[slot].in_use) ++slot;
    if (slot == PROGRESS_SLOTS) return -1;
    Progress_Bar& b = Bars[slot];
    b = Progress_Bar{};
    b.in_use = 1;
    b.x = x;
    b.y = y;
    b.width = std::max(width, 0);
    b.framed = framed ? 1 : 0;

    const int colour = pxQFgc();
    if (b.framed) {
        const Rect r = Framed_Rect(b);
        // A framed bar keeps its own save, so closing it never puts back a
        // rectangle saved for something else.
        if (Save_Screen_Rectangle(r.x1, r.y1, r.x2, r.y2) != 0) b.framed = 0;
        Fill(GetRWBColor(-1), r.x1, r.y1, r.x2, r.y2);
        Draw_Prop_Sheet_Box(b.x - 10, b.y - 10, b.x + b.width + 10, b.y + 18);
    }
    Take_Progress_Colours();
    Fill(Colours.ground, b.x, b.y, b.x + b.width, b.y + 7);
    Gui_Line(Colours.black, b.x - 1, b.y - 1, b.x + b.width, b.y - 1);
    Gui_Line(Colours.black, b.x - 1, b.y - 1, b.x - 1, b.y + 7);
    Gui_Line(Colours.light_edge, b.x, b.y + 8, b.x + b.width + 1, b.y + 8);
    Gui_Line(Colours.light_edge, b.x + b.width + 1, b.y, b.x + b.width + 1, b.y + 7);
    pxFgc(colour);
    return slot;
}

void Progress_Set(int slot, double fraction) {
    Progress_Bar* b = Open_Bar(slot);
    if (!b) return;
    const double want = static_cast<double>(b->width) * Nan_To_Zero(fraction);
    int filled = 0;
    if (want >= b->width) filled = b->width;
    else if (want > 0) filled = static_cast<int>(want);
    if (filled == b->filled) return;

    const int colour = pxQFgc();
    const int x = b->x, y = b->y;
    if (filled > b->filled) {
        const int from = x + b->filled, to = x + filled;
        const int rows[7] = {Colours.shade[0], Colours.shade[1], Colours.shade[2], Colours.shade[3],
                             Colours.shade[2], Colours.shade[1], Colours.shade[0]};
        for (int k = 0; k < 7; ++k) Gui_Line(rows[k], from, y + k, to, y + k);
        Gui_Line(Colours.deep, from, y + 7, to, y + 7);
        Gui_Line(Colours.black, to, y, to, y + 7);
    } else {
        Fill(Colours.ground, x + filled, y, x + b->filled, y + 7);
        // The end mark moves to the new end; an empty bar looks as when opened.
        if (filled > 0) Gui_Line(Colours.black, x + filled, y, x + filled, y + 7);
    }
    pxFgc(colour);
    b->filled = filled;
    pxFlsh();
    if (b->delay > 0) Wait_Seconds(b->delay);
}

void Progress_Set_Delay(int slot, double seconds) {
    Progress_Bar* b = Open_Bar(slot);
    if (!b) return;
    b->delay = seconds > 0 ? seconds : 0.0;
}

void Progress_Close(int slot) {
    Progress_Bar* b = Open_Bar(slot);
    if (!b) return;
    if (b->framed) {
        const Rect r = Framed_Rect(*b);
        Restore_Screen_Rectangle(r.x1, r.y1, r.x2, r.y2);
    } else {
        const int colour = pxQFgc();
        Fill(GetRWBColor(-1), b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
        pxFgc(colour);
    }
    *b = Progress_Bar{};
}

// ---- Deadline timer ------------------------------------------------------------

void Timer_Start(double seconds) { Timer_Deadline = Wt_Monotonic_Seconds() + Nan_To_Zero(seconds); }

int Timer_Expired() { return Wt_Monotonic_Seconds() >= Timer_Deadline ? 1 : 0; }

// ---- Sand clock ----------------------------------------------------------------------

void Anim_Sand_Clock_Start(int x, int y, int background) {
    Sand.frame = 0;
    Sand.x = x;
    Sand.y = y;
    Sand.background = background;
    Sand.deadline = Wt_Monotonic_Seconds();
}

void Anim_Sand_Clock_Step() {
    const double now = Wt_Monotonic_Seconds();
    if (now < Sand.deadline) return;
    const int colour = pxQFgc();
    Fill(Sand.background, Sand.x, Sand.y, Sand.x + SAND_W, Sand.y + SAND_H);
    pxFgc(colour);
    const int sx = SAND_W * Sand.frame;
    pxDrawPartialTransparentDIB(SAND_CLOCK_PICTURE, sx, 0, sx + SAND_W - 1, SAND_H - 1, Sand.x, Sand.y,
                                Sand.x + SAND_W, Sand.y + SAND_H, 201, -1, 192, 192, 192);
    pxFlsh();
    Sand.frame = (Sand.frame + 1) % SAND_FRAMES;
    Sand.deadline = now + SAND_STEP_S;
}

// ---- Busy animation ----------------------------------------------------------------

void Anim_Start_Thread(int x, int y) {
    if (Anim_Run_Flag) Anim_Stop_Thread();
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    Anim_X = x;
    Anim_Y = y;
    const int x2 = x + ANIM_SIZE - 1, y2 = y + ANIM_SIZE - 1;
    Anim_Background.assign(static_cast<std::size_t>(std::max(pxQSvR(x, y, x2, y2), 0)), 0);
    pxSvRc(x, y, x2, y2, Anim_Background.data());
    Anim_Frame = 0;
    Anim_Run_Flag = 1;
    Anim_Draw_Picture();
}

void Anim_Busy_Step() {
    if (!Anim_Run_Flag || Wt_Monotonic_Seconds() < Anim_Deadline) return;
    Anim_Draw_Picture();
}

void Anim_Stop_Thread() {
    if (!Anim_Run_Flag) return;
    Anim_Run_Flag = 0;
    pxStRc(Anim_X, Anim_Y, Anim_X + ANIM_SIZE - 1, Anim_Y + ANIM_SIZE - 1, Anim_Background.data());
    pxFlsh();
    Anim_Background.clear();
}

int Anim_Is_Running() { return Anim_Run_Flag; }
