// The window presenter's input: SDL's events become the program's keys,
// presses and wheel steps; the waits present a change waiting for the
// display's refresh.
#include "platform/wininput.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/events.h"
#include "platform/sdllib.h"
#include "platform/window.h"

namespace {

// The window's close box was pressed (or the session ends) and the
// program was not yet told.
bool close_requested = false;
// The modifier keys held as of the last event taken from SDL (-1: none
// taken yet): SDL's own state runs ahead of the events still queued.
int stream_modifiers = -1;
// The modifier keys the X server stated with its last key or pointer
// event, before that event (-1: none stated, as on other displays). SDL
// drops now and then the release of a modifier that comes in a burst with
// the next key (typed at once after a capital) and holds Shift pressed
// from then on; the server's word is what was held.
int server_modifiers = -1;

// Shift 1, Ctrl 2, Alt 4 of an SDL modifier state.
int Modifier_Bits(int m) {
    return ((m & KMOD_SHIFT) ? 1 : 0) | ((m & KMOD_CTRL) ? 2 : 0) | ((m & KMOD_ALT) ? 4 : 0);
}

// Shift 1, Ctrl 2, Alt 4 of the state of an X event (Alt is Mod1).
int X_Modifier_Bits(unsigned int state) {
    return ((state & ShiftMask) ? 1 : 0) | ((state & ControlMask) ? 2 : 0) | ((state & Mod1Mask) ? 4 : 0);
}

// The bit (Modifier_Bits) of a modifier key itself, 0 for other keys.
int Modifier_Key_Bit(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 1;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 2;
        case SDLK_LALT:
        case SDLK_RALT: return 4;
        default: return 0;
    }
}

// Takes the state of an X key or pointer event SDL passes on before its
// own event of it; false for any other.
bool Take_Server_State(const SDL_SysWMmsg* msg) {
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = msg->msg.x11.event;
    switch (x.type) {
        case KeyPress:
        case KeyRelease: server_modifiers = X_Modifier_Bits(x.xkey.state); return true;
        case ButtonPress:
        case ButtonRelease: server_modifiers = X_Modifier_Bits(x.xbutton.state); return true;
        case MotionNotify: server_modifiers = X_Modifier_Bits(x.xmotion.state); return true;
        default: return false;
    }
}

// The modifiers held after an SDL key event: the server's state before
// it, changed by the key when it is a modifier itself; SDL's own without
// the server's word.
int Key_Event_Modifiers(const SDL_KeyboardEvent& k) {
    if (server_modifiers < 0) return Modifier_Bits(k.keysym.mod);
    const int bit = Modifier_Key_Bit(k.keysym.sym);
    if (!bit) return server_modifiers;
    return k.type == SDL_KEYDOWN ? server_modifiers | bit : server_modifiers & ~bit;
}

// The program's code of a key that types no text (events.h), or -1; mods
// are the modifiers held (Modifier_Bits).
int Special_Key(const SDL_Keysym& k, int mods) {
    const bool ctrl = (mods & 2) != 0;
    const bool shift = (mods & 1) != 0;
    const bool alt = (mods & 4) != 0;
    switch (k.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return RWB_KEY_ENTER;
        case SDLK_ESCAPE: return RWB_KEY_ESC;
        case SDLK_BACKSPACE: return RWB_KEY_BACKSPACE;
        case SDLK_TAB: return shift ? RWB_KEY_SHIFT_TAB : RWB_KEY_TAB;
        case SDLK_HOME: return ctrl ? RWB_KEY_CTRL_HOME : RWB_KEY_HOME;
        case SDLK_END: return ctrl ? RWB_KEY_CTRL_END : RWB_KEY_END;
        case SDLK_PAGEUP: return ctrl ? RWB_KEY_CTRL_PGUP : RWB_KEY_PGUP;
        case SDLK_PAGEDOWN: return ctrl ? RWB_KEY_CTRL_PGDN : RWB_KEY_PGDN;
        case SDLK_LEFT: return ctrl ? RWB_KEY_CTRL_LEFT : RWB_KEY_LEFT;
        case SDLK_RIGHT: return ctrl ? RWB_KEY_CTRL_RIGHT : RWB_KEY_RIGHT;
        case SDLK_UP: return RWB_KEY_UP;
        case SDLK_DOWN: return alt ? RWB_KEY_ALT_DOWN : RWB_KEY_DOWN;
        case SDLK_INSERT: return RWB_KEY_INS;
        case SDLK_DELETE: return RWB_KEY_DEL;
        case SDLK_F11: return RWB_KEY_F11;
        case SDLK_F12: return RWB_KEY_F12;
        default: break;
    }
    if (k.sym >= SDLK_F1 && k.sym <= SDLK_F10) return RWB_KEY_F1 + (k.sym - SDLK_F1);
    if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z) return k.sym - SDLK_a + 1;
    return -1;
}

// Turns one SDL event into input; true when something was queued.
bool Take_Sdl_Event(const SDL_Event& e) {
    // A key event states the modifiers held after it; every input carries
    // those held when it came.
    if (stream_modifiers < 0) stream_modifiers = Modifier_Bits(Sdl.GetModState());
    if (e.type == SDL_SYSWMEVENT) {
        // A pointer event comes with the keys held at it.
        if (Take_Server_State(e.syswm.msg) && e.syswm.msg->msg.x11.event.type != KeyPress &&
            e.syswm.msg->msg.x11.event.type != KeyRelease)
            stream_modifiers = server_modifiers;
        return false;
    }
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) stream_modifiers = Key_Event_Modifiers(e.key);
    Wt_Input in;
    in.modifiers = stream_modifiers;
    switch (e.type) {
        case SDL_QUIT:
            close_requested = true;
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_requested = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Window_Render(true);
            return false;
        case SDL_MOUSEMOTION:
            in.kind = WT_IN_MOVE;
            in.has_position = true;
            in.x = e.motion.x;
            in.y = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return false;
            in.kind = e.type == SDL_MOUSEBUTTONDOWN ? WT_IN_PRESS : WT_IN_RELEASE;
            in.has_position = true;
            in.x = e.button.x;
            in.y = e.button.y;
            in.button = e.button.button == SDL_BUTTON_LEFT ? 1 : 2;
            in.clicks = e.button.clicks > 0 ? e.button.clicks : 1;
            break;
        case SDL_MOUSEWHEEL:
            in.kind = WT_IN_WHEEL;
            in.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (in.wheel == 0) return false;
            break;
        case SDL_KEYDOWN: {
            int code = Special_Key(e.key.keysym, stream_modifiers);
            if (code < 0) return false;
            in.kind = WT_IN_KEY;
            in.key = code;
            break;
        }
        case SDL_TEXTINPUT: {
            const std::vector<int> keys = Wt_Typed_Keys(e.text.text);
            for (int code : keys) {
                Wt_Input key;
                key.kind = WT_IN_KEY;
                key.key = code;
                key.modifiers = stream_modifiers;
                Wt_Input_Queue().push_back(key);
            }
            if (!keys.empty()) Window_Input_Came();
            return !keys.empty();
        }
        default:
            return false;
    }
    // A move alone asks for no answer (a tip follows it in its own time).
    if (in.kind != WT_IN_MOVE) Window_Input_Came();
    Wt_Input_Queue().push_back(in);
    return true;
}

// Presenter_Pump for the window: the events SDL holds, then a wait for more
// that presents a change waiting for the refresh when it is due.
int Window_Pump(int timeout_ms) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        SDL_Event e;
        while (Sdl.PollEvent(&e)) Take_Sdl_Event(e);
        const int due = Window_Present_Due();
        // The request is taken once: while the close handler asks its
        // question the wait waits for the answer instead of seeing the
        // same request again and again. Input that came before it is
        // handed out first: the close acts on what was typed.
        if (close_requested && Wt_Input_Queue().empty()) {
            close_requested = false;
            return WT_PUMP_CLOSED;
        }
        if (!Wt_Input_Queue().empty()) return WT_PUMP_INPUT;
        if (timeout_ms == 0) return WT_PUMP_NONE;
        int wait = -1;
        if (timeout_ms > 0) {
            auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            wait = timeout_ms - static_cast<int>(spent.count());
            if (wait <= 0) return WT_PUMP_NONE;
        }
        // A change waiting for the refresh is not left behind by the wait.
        if (due > 0) wait = wait < 0 ? due : std::min(wait, due);
        int got = wait < 0 ? Sdl.WaitEvent(&e) : Sdl.WaitEventTimeout(&e, wait);
        if (got) Take_Sdl_Event(e);
    }
}

// The window's close box is the user's: the close handler may refuse it.
int Close_Is_Final() { return 0; }

// Shift 1, Ctrl 2, Alt 4 as held after the last event taken.
int Modifiers() { return stream_modifiers >= 0 ? stream_modifiers : Modifier_Bits(Sdl.GetModState()); }

// A pause of ms milliseconds in which the window keeps answering.
void Idle(int ms) {
    if (ms <= 0) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Keep the window answering: the system's events are collected (SDL keeps
    // them until the next wait takes them).
    while (std::chrono::steady_clock::now() < end) {
        Sdl.PumpEvents();
        Window_Present_Due();
        auto left = end - std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(10)));
    }
}

// The user answers a message's question in the window: nothing scripted.
int Scripted_Answer() { return -1; }

// The user watches the frame and answers on it.
const Wt_Backend WINDOW = {Window_Pump, Close_Is_Final, Window_Show, Window_Set_Cursor, Window_Warp, Modifiers, Idle,
                           Scripted_Answer, Window_Set_Title, Window_Set_Clipboard, Window_Clipboard,
                           WT_SCREEN_IS_UP | WT_USER_ANSWERS_ON_SCREEN | WT_FRAME_IS_WATCHED};

}  // namespace

const Wt_Backend* Window_Backend() {
    close_requested = false;
    stream_modifiers = -1;
    server_modifiers = -1;
    // On X the server's events come along (Take_Server_State).
    const char* driver = Sdl.GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) Sdl.EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return &WINDOW;
}
