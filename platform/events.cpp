// Mouse state, keyboard buffer, event waits, timers and the close handler.
#include "platform/events.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/snapshot.h"

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int TIMER_PERIOD_MS = 100;
constexpr int STOP_WAIT_MS = 100;
constexpr int MOUSE_POLL_MS = 10;

struct Rect {
    int x1, y1, x2, y2;
};
struct Point {
    int x, y;
};

std::deque<int> keys;
bool closed = false;
bool closing = false;
bool close_ends_process = true;
int close_exit_status = 1;
int (*close_handler)() = nullptr;
int timer_on = 0;
Clock::time_point last_tick;
bool wheel_on = false;
std::vector<Rect> restrictions;
std::vector<Point> saved_positions;
int last_key = 0;
int last_wheel = 0;
long keys_taken = 0;
int press_clicks = 1;
// The modifier keys held when the input taken last came (-1: not said).
int taken_modifiers = -1;
// While an editor holds typed text, a close request waits until the text
// is taken (close_pending); the next wait then closes.
int close_defer = 0;
bool close_pending = false;

// The look taken while the program waits (Wt_Set_Wait_Watch).
int (*watch_look)() = nullptr;
void (*watch_tell)() = nullptr;
int watch_period_ms = 0;
Clock::time_point watch_next;
bool watch_looking = false;
bool watch_telling = false;
bool watch_news = false;
// News not yet announced to a wait with the stop flag (which then ends at
// once, once, so that its caller may let it be told).
bool watch_news_fresh = false;

void Confine(int* x, int* y) {
    if (restrictions.empty()) return;
    const Rect& r = restrictions.back();
    *x = std::clamp(*x, r.x1, r.x2);
    *y = std::clamp(*y, r.y1, r.y2);
}

// Hands one input to the program's state; returns its event bit (0 for
// input that is no event: snapshots, a wheel while wheel events are off).
int Apply(const Wt_Input& in) {
    if (in.modifiers >= 0) taken_modifiers = in.modifiers;
    if (in.has_position) {
        int x = in.x, y = in.y;
        Confine(&x, &y);
        M_XPOS = x;
        M_YPOS = y;
    }
    switch (in.kind) {
        case WT_IN_MOVE: return RWB_EV_MOVE;
        case WT_IN_PRESS:
            if (in.button == 2) {
                M_RIGHT = 1;
                return RWB_EV_RIGHT_DOWN;
            }
            M_LEFT = 1;
            press_clicks = in.clicks;
            return RWB_EV_LEFT_DOWN;
        case WT_IN_RELEASE:
            if (in.button == 2) {
                M_RIGHT = 0;
                return RWB_EV_RIGHT_UP;
            }
            M_LEFT = 0;
            return RWB_EV_LEFT_UP;
        case WT_IN_WHEEL:
            if (!wheel_on) return 0;
            M_SCROLL += in.wheel;
            last_wheel = in.wheel;
            return RWB_EV_WHEEL;
        case WT_IN_KEY:
            keys.push_back(in.key);
            last_key = in.key;
            return RWB_EV_KEY;
        case WT_IN_SNAPSHOT:
            Wt_Show_If_Unbuffered();
            Wt_Snapshot_Png(in.path.c_str());
            return 0;
    }
    return 0;
}

int Take_One() {
    std::deque<Wt_Input>& q = Wt_Input_Queue();
    Wt_Input in = std::move(q.front());
    q.pop_front();
    return Apply(in);
}

void Fill(RWB_Message* m, int type) {
    if (!m) return;
    int wait = m->Wait_Ms;
    *m = RWB_Message{};
    m->Wait_Ms = wait;
    m->Type = type;
    m->X = M_XPOS;
    m->Y = M_YPOS;
    m->Buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
    if (type == RWB_EV_KEY) m->Key = last_key;
    if (type == RWB_EV_WHEEL) m->Wheel = last_wheel;
}

int Ms_Until(Clock::time_point t) {
    auto d = std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count();
    return d < 0 ? 0 : static_cast<int>(std::min<long long>(d, 1 << 30));
}

bool Is_Mouse_Event(int bit) {
    return bit & (RWB_EV_LEFT_UP | RWB_EV_LEFT_DOWN | RWB_EV_RIGHT_UP | RWB_EV_RIGHT_DOWN | RWB_EV_MOVE | RWB_EV_WHEEL);
}

// Takes the look of the watch when it is due.
void Watch_If_Due() {
    if (!watch_look || watch_looking) return;
    const Clock::time_point now = Clock::now();
    if (now < watch_next) return;
    watch_next = now + std::chrono::milliseconds(watch_period_ms);
    watch_looking = true;
    if (watch_look()) watch_news = watch_news_fresh = true;
    watch_looking = false;
}

// Milliseconds until the next look is due (at least 1), -1 without a watch.
int Ms_Until_Watch() {
    if (!watch_look || watch_looking) return -1;
    return std::max(1, Ms_Until(watch_next));
}

// News of the watch that a wait with the stop flag has not yet ended for;
// taken by the call.
bool Take_Fresh_News() {
    const bool fresh = watch_news_fresh && watch_news && watch_tell;
    watch_news_fresh = false;
    return fresh;
}

// Presenter_Pump with the watch's looks taken while it waits: the wait is
// cut into pieces no longer than the time to the next look, and its result
// is the presenter's as for the whole wait; with end_on_news it ends with
// WT_PUMP_NONE as soon as a look brings news to tell.
int Pump(int timeout_ms, bool end_on_news = false) {
    const Clock::time_point start = Clock::now();
    for (;;) {
        Watch_If_Due();
        if (end_on_news && watch_news_fresh) return WT_PUMP_NONE;
        const int until_watch = Ms_Until_Watch();
        if (until_watch < 0 || timeout_ms == 0) return Presenter_Pump(timeout_ms);
        int slice = until_watch;
        if (timeout_ms > 0) {
            const int left = timeout_ms - static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                               Clock::now() - start).count());
            if (left <= 0) return WT_PUMP_NONE;
            if (left <= slice) return Presenter_Pump(left);
        }
        const int r = Presenter_Pump(slice);
        if (r != WT_PUMP_NONE) return r;
    }
}

}  // namespace

// ---- The frame ---------------------------------------------------------------

void RWBSetCloseFct(int (*handler)()) { close_handler = handler; }

void Wt_Set_Close_Ends_Process(int on) { close_ends_process = on != 0; }

int Wt_Frame_Closed() { return closed ? 1 : 0; }

void Wt_Set_Close_Exit_Status(int status) { close_exit_status = status; }

void Wt_Close_Frame() {
    if (closing || closed) return;
    if (close_defer > 0) {
        close_pending = true;
        return;
    }
    close_pending = false;
    closing = true;
    const int answer = close_handler ? close_handler() : RWB_CLOSE_ACCEPT;
    closing = false;
    M_LEFT = 0;
    M_RIGHT = 0;
    // The user asked to close and then chose to go on: the frame stays. A
    // headless run whose script is used up ends all the same.
    if (answer == RWB_CLOSE_REFUSE && !Presenter_Close_Is_Final()) return;
    closed = true;
    if (close_ends_process) {
        std::fflush(nullptr);
        std::exit(close_exit_status);
    }
}

void Wt_Defer_Close(int step) {
    close_defer = std::max(0, close_defer + step);
}

// Once nothing defers it any more the close comes at the next wait: it no
// longer waits for anyone.
int Wt_Close_Pending() { return close_pending && close_defer > 0 ? 1 : 0; }

void Wt_Give_Up_Pending_Close() { close_pending = false; }

int Wt_Press_Clicks() { return press_clicks; }

namespace {
// A close that waited for an editor's text comes now, at the next wait.
void Close_If_Pending() {
    if (close_pending && close_defer == 0 && !closed) Wt_Close_Frame();
}
}  // namespace

void Wt_Events_Reset() {
    close_defer = 0;
    close_pending = false;
    press_clicks = 1;
    taken_modifiers = -1;
    Wt_Input_Queue().clear();
    keys.clear();
    closed = false;
    closing = false;
    timer_on = 0;
    wheel_on = false;
    restrictions.clear();
    saved_positions.clear();
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
    Wt_Set_Wait_Watch(nullptr, nullptr, 0);
}

void Wt_Set_Wait_Watch(int (*look)(), void (*tell)(), int period_ms) {
    watch_look = look;
    watch_tell = look ? tell : nullptr;
    watch_period_ms = std::max(1, period_ms);
    watch_next = Clock::now() + std::chrono::milliseconds(watch_period_ms);
    watch_news = watch_news_fresh = false;
}

bool Wt_Wait_Watch_Tell() {
    if (!watch_news || watch_telling) return false;
    watch_news = watch_news_fresh = false;
    if (!watch_tell) return false;
    watch_telling = true;
    watch_tell();
    watch_telling = false;
    return true;
}

// ---- Events --------------------------------------------------------------------

void InitRWBMessage(RWB_Message* message) {
    if (message) *message = RWB_Message{};
}

int GetRWBMessage(int mask, RWB_Message* message) {
    Wt_Show_If_Unbuffered();
    Close_If_Pending();
    if (closed || close_pending) {
        Fill(message, 0);
        return 0;
    }
    if ((mask & ~RWB_EV_STOP) == RWB_EV_LEFT_UP && !M_LEFT) {
        Fill(message, 0);
        return 0;
    }
    const bool stop = (mask & RWB_EV_STOP) != 0;
    const bool no_wait = message && message->Wait_Ms < 0;
    bool looked = false;
    const int stop_ms = (message && message->Wait_Ms > 0) ? message->Wait_Ms : STOP_WAIT_MS;
    const Clock::time_point stop_at = Clock::now() + std::chrono::milliseconds(stop_ms);
    std::deque<Wt_Input>& q = Wt_Input_Queue();
    for (;;) {
        while (!q.empty()) {
            int bit = Take_One();
            if (bit & mask) {
                Fill(message, bit);
                return bit;
            }
        }
        if (no_wait) {
            // One look at what the presenter holds now, never a wait.
            if (!looked) {
                looked = true;
                const int r = Pump(0);
                if (r == WT_PUMP_CLOSED) Wt_Close_Frame();
                else if (r == WT_PUMP_INPUT) continue;
            }
            Fill(message, 0);
            return 0;
        }
        const Clock::time_point now = Clock::now();
        const Clock::time_point tick_at = last_tick + std::chrono::milliseconds(TIMER_PERIOD_MS);
        if (timer_on && now >= tick_at) {
            last_tick = now;
            Fill(message, RWB_EV_TIMER);
            return RWB_EV_TIMER;
        }
        // News of the watch ends a wait with the stop flag early, once:
        // its caller's sheet tells it then, not a stop time later.
        if (stop && (now >= stop_at || Take_Fresh_News())) {
            Fill(message, 0);
            return 0;
        }
        int timeout = -1;
        if (timer_on) timeout = Ms_Until(tick_at);
        if (stop) timeout = timeout < 0 ? Ms_Until(stop_at) : std::min(timeout, Ms_Until(stop_at));
        if (timeout == 0) timeout = 1;
        if (Pump(timeout, stop) == WT_PUMP_CLOSED) {
            Wt_Close_Frame();
            Fill(message, 0);
            return 0;
        }
    }
}

void Get_Mouse_Event() {
    Wt_Show_If_Unbuffered();
    Close_If_Pending();
    if (closed) return;
    std::deque<Wt_Input>& q = Wt_Input_Queue();
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(MOUSE_POLL_MS);
    for (;;) {
        while (!q.empty())
            if (Is_Mouse_Event(Take_One())) return;
        int left = Ms_Until(end);
        if (left <= 0) return;
        int r = Pump(left);
        if (r == WT_PUMP_CLOSED) {
            Wt_Close_Frame();
            return;
        }
        if (r == WT_PUMP_NONE) return;
    }
}

int Wt_Typed_Byte(int key) {
    if (key >= 32 && key <= 255 && key != 127) return key;
    if (key >= RWB_KEY_TYPED_LOW && key < RWB_KEY_TYPED_LOW + 32) return key - RWB_KEY_TYPED_LOW;
    return -1;
}

char32_t Wt_Refused_Char(int key) {
    return key > RWB_KEY_REFUSED && key <= RWB_KEY_REFUSED + 0x10FFFF ? static_cast<char32_t>(key - RWB_KEY_REFUSED)
                                                                       : 0;
}

std::vector<int> Wt_Typed_Keys(const std::string& text) {
    std::vector<int> keys;
    for (char32_t c : cp437::Code_Points(text)) {
        if (c < 0x20 || c == 0x7F) continue;
        const std::string bytes = cp437::Typed_Bytes(c);
        if (bytes.empty()) keys.push_back(RWB_KEY_REFUSED + static_cast<int>(c));
        for (unsigned char b : bytes) keys.push_back(b < 32 ? RWB_KEY_TYPED_LOW + b : b);
    }
    return keys;
}

namespace {

// Takes what the presenter holds, without waiting; false once the frame is
// closed or its close was asked for (then handled).
bool Look_Without_Wait() {
    Close_If_Pending();
    if (closed) return false;
    if (Pump(0) == WT_PUMP_CLOSED) {
        Wt_Close_Frame();
        return false;
    }
    return true;
}

}  // namespace

int Wt_Input_Waiting() {
    if (!keys.empty()) return 1;
    if (!Look_Without_Wait()) return 1;
    for (const Wt_Input& in : Wt_Input_Queue())
        if (in.kind != WT_IN_MOVE) return 1;
    return 0;
}

int hitkey() {
    Wt_Show_If_Unbuffered();
    if (!keys.empty()) return keys.front();
    if (!Look_Without_Wait()) return -1;
    // A key behind a press, a release or a wheel step is not waiting yet:
    // the pointer's event comes first (a click and the digits typed right
    // after it are the click's field's).
    std::deque<Wt_Input>& q = Wt_Input_Queue();
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (it->kind == WT_IN_PRESS || it->kind == WT_IN_RELEASE || it->kind == WT_IN_WHEEL) break;
        if (it->kind == WT_IN_KEY) {
            int code = it->key;
            q.erase(it);
            keys.push_back(code);
            return code;
        }
    }
    return -1;
}

int getkey() {
    Wt_Show_If_Unbuffered();
    std::deque<Wt_Input>& q = Wt_Input_Queue();
    for (;;) {
        if (!keys.empty()) {
            int code = keys.front();
            keys.pop_front();
            ++keys_taken;
            return code;
        }
        Close_If_Pending();
        if (closed || close_pending) return RWB_KEY_ESC;
        if (!q.empty()) {
            Take_One();
            continue;
        }
        if (Pump(-1) == WT_PUMP_CLOSED) Wt_Close_Frame();
    }
}

// While input waits, the program is still acting on what it took: the
// keys held then count, not the ones held now (a click followed at once by
// a capital is no click with Shift). With nothing waiting, as held now.
int getkeymask() {
    if (taken_modifiers >= 0 && !Wt_Input_Queue().empty()) return taken_modifiers;
    return Presenter_Modifiers();
}

long Wt_Keys_Taken() { return keys_taken; }

int Wt_Buffered_Key() { return keys.empty() ? -1 : keys.front(); }

void Wt_Hand_Back_Press(int x, int y, int button) {
    Wt_Input in;
    in.kind = WT_IN_PRESS;
    in.has_position = true;
    in.x = x;
    in.y = y;
    in.button = button == 2 ? 2 : 1;
    Wt_Input_Queue().push_front(in);
}

void Wt_Unget_Key(int key) {
    if (key > 0) keys.push_front(key);
}

// ---- Mouse pointer ----------------------------------------------------------------

void setMouseCursor(int shape) { Presenter_Set_Cursor(shape); }

void msStCu(int x, int y) {
    Confine(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    Presenter_Warp(x, y);
}

int msStat(int* x, int* y) {
    if (x) *x = M_XPOS;
    if (y) *y = M_YPOS;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void Save_Mouse_Position() { saved_positions.push_back({M_XPOS, M_YPOS}); }

void Restore_Mouse_Position() {
    if (saved_positions.empty()) return;
    Point p = saved_positions.back();
    saved_positions.pop_back();
    msStCu(p.x, p.y);
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    restrictions.push_back({x1, y1, x2, y2});
    int x = M_XPOS, y = M_YPOS;
    Confine(&x, &y);
    if (x != M_XPOS || y != M_YPOS) msStCu(x, y);
}

void Push_Mouse_Move_Restriction() {
    if (!restrictions.empty()) restrictions.pop_back();
}

void Init_Mouse_Move_Restriction() { restrictions.clear(); }

void Set_MouseWheel_Activity(int on) { wheel_on = on != 0; }

int Wt_MouseWheel_Activity() { return wheel_on ? 1 : 0; }

// ---- Time ---------------------------------------------------------------------------

int RWBSetTimer(int on) {
    int previous = timer_on;
    timer_on = on ? 1 : 0;
    if (timer_on && !previous) last_tick = Clock::now();
    return previous;
}

void RWBSleep(int ms) {
    Wt_Show_If_Unbuffered();
    if (!watch_look || watch_looking) {
        Presenter_Idle(ms);
        return;
    }
    // In pieces no longer than the time to the watch's next look.
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(0, ms));
    for (;;) {
        Watch_If_Due();
        const int left = Ms_Until(end);
        if (left <= 0) return;
        const int until_watch = Ms_Until_Watch();
        Presenter_Idle(until_watch < 0 ? left : std::min(left, until_watch));
    }
}

void Wait_Seconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        Wt_Show_If_Unbuffered();
        return;
    }
    RWBSleep(static_cast<int>(std::min(seconds * 1000.0 + 0.5, 3600000.0)));
}

void Wait_Left_Release() {
    while (M_LEFT && !Wt_Frame_Closed()) Get_Mouse_Event();
}

double Wt_Monotonic_Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
