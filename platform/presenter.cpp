// Start and end of graphics mode, choice of the presenter, and the SDL2
// window presenter; the headless presenter's script is script.cpp.
#include "platform/presenter.h"


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"
#include "platform/script.h"
#include "platform/sdllib.h"

namespace {

constexpr int DEFAULT_WIDTH = 1280;
constexpr int DEFAULT_HEIGHT = 1024;
constexpr int MIN_SIDE = 200;
constexpr int MAX_SIDE = 8192;

int kind = WT_PRESENTER_NONE;
std::deque<Wt_Input> queue;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
std::vector<std::uint32_t> argb;
SDL_Cursor* cursors[8] = {};
bool close_requested = false;

// The smallest layout the program shows, the display seen last and the
// size the next start asks for by itself (a box alone).
int Minimum_Width = MIN_SIDE, Minimum_Height = MIN_SIDE;
int Display_Width = 0, Display_Height = 0;
int Requested_Width = 0, Requested_Height = 0;

// The size WT_SCREEN names into w, h; false (w, h untouched) when it is
// unset or names no size (said on standard error).
bool Screen_Size_From_Environment(int* w, int* h) {
    const char* s = RWBGetEnv("WT_SCREEN");
    if (!s || !*s) return false;
    int a = 0, b = 0;
    char tail = 0;
    if (std::sscanf(s, "%dx%d%c", &a, &b, &tail) == 2 && a >= MIN_SIDE && a <= MAX_SIDE && b >= MIN_SIDE &&
        b <= MAX_SIDE) {
        *w = a;
        *h = b;
        return true;
    }
    std::fprintf(stderr, "FEHLER: WT_SCREEN=\"%s\" ist keine Bildschirmgröße wie \"1280x1024\" (je Seite %d bis %d); "
                         "es gilt die Größe des Bildschirms (ohne Bildschirm %dx%d).\n", s, MIN_SIDE, MAX_SIDE,
                 DEFAULT_WIDTH, DEFAULT_HEIGHT);
    return false;
}

void Window_Close() {
    for (SDL_Cursor*& c : cursors) {
        if (c) Sdl.FreeCursor(c);
        c = nullptr;
    }
    if (texture) Sdl.DestroyTexture(texture);
    if (renderer) Sdl.DestroyRenderer(renderer);
    if (window) Sdl.DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    Sdl.QuitSubSystem(SDL_INIT_VIDEO);
    Sdl.Quit();
}

// Opens the window; quiet = no message when there is no display.
// Gives the window the program's icon; without its picture the window
// keeps the system's.
void Window_Set_Icon() {
    std::vector<std::uint32_t> argb;
    int size = 0;
    if (!Wt_Window_Icon(&argb, &size)) return;
    SDL_Surface* icon = Sdl.CreateRGBSurfaceWithFormatFrom(argb.data(), size, size, 32, size * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    Sdl.SetWindowIcon(window, icon);
    Sdl.FreeSurface(icon);
}

// A window nobody can see is no window: the user would wait for it.
bool Driver_Shows_Nothing() {
    const char* driver = Sdl.GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// The display's name for the messages: DISPLAY, else WAYLAND_DISPLAY.
std::string Display_Name() {
    const char* x11 = std::getenv("DISPLAY");
    if (x11 && *x11) return std::string("DISPLAY=\"") + x11 + "\"";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return std::string("WAYLAND_DISPLAY=\"") + wayland + "\"";
    return "SDL_VIDEODRIVER";
}

// Opens the window; quiet = no message when there is no display. The
// screen's size comes in w, h when given (WT_SCREEN or a box alone), else
// from the display, and the size chosen goes out in w, h. Returns 0,
// WT_NO_SCREEN, or WT_SCREEN_TOO_SMALL when the display cannot hold the
// minimum layout (nothing is opened then; Wt_Display_Size tells its size).
int Window_Open(bool quiet, bool size_given, int* w, int* h) {
    // Without a display to name and no driver chosen, SDL is not asked: its
    // drivers would say so in English before our own message.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver_asked = std::getenv("SDL_VIDEODRIVER");
    if ((!x11 || !*x11) && (!wayland || !*wayland) && (!driver_asked || !*driver_asked)) return WT_NO_SCREEN;
    // Only the drivers of the displays named are tried: another one would
    // say in English why it cannot run (Wayland without its runtime
    // directory) or show nothing (offscreen). A driver asked for by
    // SDL_VIDEODRIVER is SDL's to take.
    std::string drivers = driver_asked ? driver_asked : "";
    if (drivers.empty()) {
        if (x11 && *x11) drivers = "x11";
        if (wayland && *wayland) drivers += drivers.empty() ? "wayland" : ",wayland";
    }
    // SDL is loaded only now, when a window may be opened.
    const char* missing = "";
    if (!Sdl_Load(&missing)) {
        if (!quiet)
            std::fprintf(stderr, "FEHLER: Kein Fenster möglich: die Bibliothek SDL2 lässt sich nicht laden (%s).\n",
                         missing);
        return WT_NO_SCREEN;
    }
    Sdl.SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    // SDL's own reason is English; the user reads ours alone.
    if (Sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!quiet)
            std::fprintf(stderr, "FEHLER: Kein Bildschirm erreichbar: %s nennt keinen erreichbaren Bildschirm.\n",
                         Display_Name().c_str());
        Sdl.Quit();
        return WT_NO_SCREEN;
    }
    if (Driver_Shows_Nothing()) {
        if (!quiet)
            std::fprintf(stderr, "FEHLER: Kein Bildschirm erreichbar (Videotreiber \"%s\" zeigt nichts an).\n",
                         Sdl.GetCurrentVideoDriver());
        Sdl.QuitSubSystem(SDL_INIT_VIDEO);
        Sdl.Quit();
        return WT_NO_SCREEN;
    }
    SDL_Rect bounds{0, 0, 0, 0}, usable{0, 0, 0, 0};
    if (Sdl.GetDisplayBounds(0, &bounds) != 0) bounds = SDL_Rect{0, 0, 0, 0};
    if (Sdl.GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = bounds;
    Display_Width = bounds.w;
    Display_Height = bounds.h;
    Wt_Layout_Choice choice{*w, *h, 0, 0};
    if (!size_given) {
        choice = Wt_Choose_Layout(bounds.w, bounds.h, usable.w, usable.h, Minimum_Width, Minimum_Height);
        if (choice.refused) {
            Sdl.QuitSubSystem(SDL_INIT_VIDEO);
            Sdl.Quit();
            return WT_SCREEN_TOO_SMALL;
        }
    }
    const Uint32 flags = choice.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window = Sdl.CreateWindow("Wandtafel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, choice.width,
                              choice.height, flags);
    if (window && !size_given && !choice.full_screen) {
        // The window's frame takes room of its own: what is left must
        // still hold the layout, else the window covers the whole display.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (Sdl.GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top > 0 || left > 0)) {
            const Wt_Layout_Choice framed = Wt_Choose_Layout(bounds.w, bounds.h, usable.w - left - right,
                                                             usable.h - top - bottom, Minimum_Width,
                                                             Minimum_Height);
            if (!framed.refused && (framed.width != choice.width || framed.height != choice.height)) {
                choice = framed;
                if (choice.full_screen)
                    Sdl.SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
                else
                    Sdl.SetWindowSize(window, choice.width, choice.height);
            }
        }
    }
    if (window) Window_Set_Icon();
    if (window) renderer = Sdl.CreateRenderer(window, -1, 0);
    // The frame is shown 1:1, never scaled.
    if (renderer)
        texture = Sdl.CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, choice.width,
                                    choice.height);
    if (!texture) {
        if (!quiet) std::fprintf(stderr, "FEHLER: Das Fenster lässt sich auf %s nicht öffnen.\n", Display_Name().c_str());
        Window_Close();
        return WT_NO_SCREEN;
    }
    *w = choice.width;
    *h = choice.height;
    argb.assign(static_cast<std::size_t>(choice.width) * choice.height, 0);
    Sdl.StartTextInput();
    close_requested = false;
    return 0;
}

void Window_Render() {
    if (!texture) return;
    const std::uint8_t* frame = Wt_Presented_Frame();
    std::uint32_t lut[256];
    for (int i = 0; i < 256; ++i) lut[i] = 0xFF000000u | Wt_Palette_Rgb(i);
    for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = lut[frame[i]];
    Sdl.UpdateTexture(texture, nullptr, argb.data(), NPIXEL_X * 4);
    Sdl.RenderClear(renderer);
    // At the window's corner, pixel for pixel: a larger window shows a
    // margin, a smaller one cuts; nothing is scaled.
    const SDL_Rect place{0, 0, NPIXEL_X, NPIXEL_Y};
    Sdl.RenderCopy(renderer, texture, nullptr, &place);
    Sdl.RenderPresent(renderer);
}

int Special_Key(const SDL_Keysym& k) {
    const bool ctrl = (k.mod & KMOD_CTRL) != 0;
    const bool shift = (k.mod & KMOD_SHIFT) != 0;
    const bool alt = (k.mod & KMOD_ALT) != 0;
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
    Wt_Input in;
    switch (e.type) {
        case SDL_QUIT:
            close_requested = true;
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_requested = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Window_Render();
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
            int code = Special_Key(e.key.keysym);
            if (code < 0) return false;
            in.kind = WT_IN_KEY;
            in.key = code;
            break;
        }
        case SDL_TEXTINPUT: {
            std::string bytes = cp437::From_Utf8_Nearest(e.text.text);
            for (unsigned char b : bytes) {
                if (b < 32) continue;
                Wt_Input key;
                key.kind = WT_IN_KEY;
                key.key = b;
                queue.push_back(key);
            }
            return !bytes.empty();
        }
        default:
            return false;
    }
    queue.push_back(in);
    return true;
}

int Window_Pump(int timeout_ms) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        SDL_Event e;
        while (Sdl.PollEvent(&e)) Take_Sdl_Event(e);
        // The request is taken once: while the close handler asks its
        // question the wait waits for the answer instead of seeing the
        // same request again and again. Input that came before it is
        // handed out first: the close acts on what was typed.
        if (close_requested && queue.empty()) {
            close_requested = false;
            return WT_PUMP_CLOSED;
        }
        if (!queue.empty()) return WT_PUMP_INPUT;
        if (timeout_ms == 0) return WT_PUMP_NONE;
        int wait = -1;
        if (timeout_ms > 0) {
            auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            wait = timeout_ms - static_cast<int>(spent.count());
            if (wait <= 0) return WT_PUMP_NONE;
        }
        int got = wait < 0 ? Sdl.WaitEvent(&e) : Sdl.WaitEventTimeout(&e, wait);
        if (got) Take_Sdl_Event(e);
    }
}

}  // namespace

std::deque<Wt_Input>& Wt_Input_Queue() { return queue; }

bool Wt_Window_Icon(std::vector<std::uint32_t>* argb, int* size) {
    constexpr int MARK_WIDTH = 20;
    Wt_Bitmap mark;
    if (Wt_Read_Bmp("SniQ7.bmp", &mark) != WT_BMP_OK || mark.width < MARK_WIDTH || mark.height < 1 ||
        mark.height > MARK_WIDTH)
        return false;
    const int top = (MARK_WIDTH - mark.height) / 2;
    argb->assign(static_cast<std::size_t>(MARK_WIDTH) * MARK_WIDTH, 0);
    for (int y = 0; y < mark.height; ++y)
        for (int x = 0; x < MARK_WIDTH; ++x) {
            const std::uint32_t rgb = mark.rgb[static_cast<std::size_t>(y) * mark.width + x] & 0xFFFFFFu;
            if (rgb != 0xFFFFFFu) (*argb)[static_cast<std::size_t>(top + y) * MARK_WIDTH + x] = 0xFF000000u | rgb;
        }
    *size = MARK_WIDTH;
    return true;
}

Wt_Layout_Choice Wt_Choose_Layout(int display_width, int display_height, int room_width, int room_height,
                                  int minimum_width, int minimum_height) {
    Wt_Layout_Choice choice{0, 0, 0, 0};
    if (display_width < minimum_width || display_height < minimum_height) {
        choice.refused = 1;
        return choice;
    }
    if (room_width >= minimum_width && room_height >= minimum_height) {
        // The room a window has, never more than the display.
        choice.width = std::min(room_width, display_width);
        choice.height = std::min(room_height, display_height);
        return choice;
    }
    // The desktop's panels leave too little: the whole display.
    choice.width = display_width;
    choice.height = display_height;
    choice.full_screen = 1;
    return choice;
}

void Wt_Set_Minimum_Layout(int width, int height) {
    Minimum_Width = std::max(1, width);
    Minimum_Height = std::max(1, height);
}

void Wt_Display_Size(int* width, int* height) {
    if (width) *width = Display_Width;
    if (height) *height = Display_Height;
}

void Wt_Request_Screen_Size(int width, int height) {
    Requested_Width = std::clamp(width, 1, MAX_SIDE);
    Requested_Height = std::clamp(height, 1, MAX_SIDE);
}

int Init_Grafik_Mode() {
    if (kind == WT_PRESENTER_WINDOW) Window_Close();
    kind = WT_PRESENTER_NONE;
    Display_Width = Display_Height = 0;
    int w = DEFAULT_WIDTH, h = DEFAULT_HEIGHT;
    bool size_given = false;
    if (Requested_Width > 0) {
        w = Requested_Width;
        h = Requested_Height;
        Requested_Width = Requested_Height = 0;
        size_given = true;
    } else {
        size_given = Screen_Size_From_Environment(&w, &h);
    }

    queue.clear();
    // The wheel's switch belongs to the start-up (Env_Start_Up turns it on
    // before graphics mode starts): the reset of the input keeps it.
    const int wheel = Wt_MouseWheel_Activity();
    Wt_Events_Reset();
    Set_MouseWheel_Activity(wheel);
    Wt_Fonts_Reset();
    Script_Clear();

    const char* choice = RWBGetEnv("WT_PRESENTER");
    std::string want = choice ? choice : "";
    if (!want.empty() && want != "headless" && want != "window") {
        std::fprintf(stderr, "FEHLER: WT_PRESENTER=\"%s\" ist weder \"headless\" noch \"window\".\n", want.c_str());
        want.clear();
    }
    int opened = WT_NO_SCREEN;
    if (want != "headless") opened = Window_Open(want.empty(), size_given, &w, &h);
    if (opened == 0) {
        kind = WT_PRESENTER_WINDOW;
    } else if (opened == WT_SCREEN_TOO_SMALL || want == "window") {
        // A display too small for the layout, or a window asked for and
        // none to be had: going on without one would run unseen and never
        // end. The caller says so.
        if (opened != WT_SCREEN_TOO_SMALL)
            std::fprintf(stderr,
                         "FEHLER: WT_PRESENTER=window verlangt ein Fenster, aber es ist kein Bildschirm "
                         "erreichbar (DISPLAY oder WAYLAND_DISPLAY fehlt oder ist nicht erreichbar).\n"
                         "Ohne Bildschirm läuft das Programm nur mit WT_PRESENTER=headless und einem "
                         "Ereignisskript (WT_EVENT_SCRIPT).\n");
        Wt_Screen_Reset(w, h);
        pxFlsh();
        return opened == WT_SCREEN_TOO_SMALL ? WT_SCREEN_TOO_SMALL : WT_NO_SCREEN;
    }
    Wt_Screen_Reset(w, h);
    if (kind == WT_PRESENTER_NONE) {
        kind = WT_PRESENTER_HEADLESS;
        const char* script = RWBGetEnv("WT_EVENT_SCRIPT");
        if (script && *script) Script_Load_File(script);
    }
    pxFlsh();
    return 0;
}

void Exit_Grafik_Mode() {
    if (kind == WT_PRESENTER_WINDOW) Window_Close();
    kind = WT_PRESENTER_NONE;
}

int Wt_Presenter_Kind() { return kind; }

int Presenter_Pump(int timeout_ms) {
    if (kind == WT_PRESENTER_WINDOW) return Window_Pump(timeout_ms);
    return Script_Pump(timeout_ms);
}

int Presenter_Close_Is_Final() {
    if (kind == WT_PRESENTER_WINDOW) return 0;
    return Script_Used_Up();
}

void Presenter_Show() {
    if (kind == WT_PRESENTER_WINDOW) Window_Render();
}

void Presenter_Set_Cursor(int shape) {
    if (kind != WT_PRESENTER_WINDOW) return;
    struct Map {
        int shape;
        SDL_SystemCursor sdl;
    };
    static constexpr Map MAP[] = {
        {0, SDL_SYSTEM_CURSOR_ARROW},   {1, SDL_SYSTEM_CURSOR_CROSSHAIR}, {2, SDL_SYSTEM_CURSOR_IBEAM},
        {3, SDL_SYSTEM_CURSOR_SIZEALL}, {4, SDL_SYSTEM_CURSOR_SIZENS},    {5, SDL_SYSTEM_CURSOR_SIZEWE},
        {6, SDL_SYSTEM_CURSOR_WAIT},    {18, SDL_SYSTEM_CURSOR_HAND},
    };
    int slot = 0;
    for (int i = 0; i < 8; ++i)
        if (MAP[i].shape == shape) slot = i;
    if (!cursors[slot]) cursors[slot] = Sdl.CreateSystemCursor(MAP[slot].sdl);
    if (cursors[slot]) Sdl.SetCursor(cursors[slot]);
}

void Presenter_Warp(int x, int y) {
    if (kind != WT_PRESENTER_WINDOW || !window) return;
    // The frame stands 1:1 at the window's corner.
    Sdl.WarpMouseInWindow(window, x, y);
}

int Presenter_Modifiers() {
    if (kind != WT_PRESENTER_WINDOW) return 0;
    SDL_Keymod m = Sdl.GetModState();
    return ((m & KMOD_SHIFT) ? 1 : 0) | ((m & KMOD_CTRL) ? 2 : 0) | ((m & KMOD_ALT) ? 4 : 0);
}

void Presenter_Idle(int ms) {
    if (ms <= 0) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (kind != WT_PRESENTER_WINDOW) {
        std::this_thread::sleep_until(end);
        return;
    }
    // Keep the window answering: the system's events are collected (SDL keeps
    // them until the next wait takes them).
    while (std::chrono::steady_clock::now() < end) {
        Sdl.PumpEvents();
        auto left = end - std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(10)));
    }
}

int Wt_Load_Event_Script(const char* path) { return Script_Load_File(path); }

int Wt_Load_Event_Script_Text(const std::string& text, const char* name) { return Script_Load_Text(text, name); }

int Wt_Pop_Scripted_Answer() {
    if (kind == WT_PRESENTER_WINDOW) return -1;
    return Script_Next_Answer();
}
