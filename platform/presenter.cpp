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
#include "platform/x11frame.h"

namespace {

constexpr int DEFAULT_WIDTH = 1280;
constexpr int DEFAULT_HEIGHT = 1024;
constexpr int MIN_SIDE = 200;
constexpr int MAX_SIDE = 8192;

int kind = WT_PRESENTER_NONE;
std::deque<Wt_Input> queue;

SDL_Window* window = nullptr;
SDL_Cursor* cursors[8] = {};
// The present path: the frame is converted through the palette straight
// into the window's own surface, and only the rectangles that changed are
// sent to the display (no renderer: it would send the whole window at every
// present). The palette as last converted (its RGB, and its pixel values in
// the surface's format; valid once the whole frame was), the surface it was
// converted for, when the window was last presented, a change flushed but
// not yet presented (waiting for the next refresh), and the refresh's period.
std::uint32_t shown_lut[256];
std::uint32_t surface_lut[256];
SDL_Surface* shown_surface = nullptr;
bool shown_lut_valid = false;
unsigned long shown_palette_serial = 0;
std::chrono::steady_clock::time_point last_present;
bool present_pending = false;
std::chrono::microseconds refresh_period{16667};
long presents = 0;
long long pixels_uploaded = 0;
long long pixels_sent = 0;
bool close_requested = false;
// The window's frame shows its title (a window manager framed it, and it
// does not fill the display).
bool Title_Shown = false;
// A headless run stands for a frame whose title is seen, unless told.
int Headless_Title_Shown = 1;
// How long the window manager may take to tell the frame.
constexpr int FRAME_WAIT_MS = 1000;

// The smallest layout the program shows, the display seen last and the
// size the next start asks for by itself (a box alone).
int Minimum_Width = MIN_SIDE, Minimum_Height = MIN_SIDE;
int Display_Width = 0, Display_Height = 0;
int Requested_Width = 0, Requested_Height = 0, Requested_Less_When_Titled = 0;
// The rows the window opened now leaves out when its frame shows the title.
int Less_When_Titled = 0;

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
    if (window) Sdl.DestroyWindow(window);
    window = nullptr;
    shown_surface = nullptr;
    Title_Shown = false;
    Sdl.QuitSubSystem(SDL_INIT_VIDEO);
    Sdl.Quit();
}

// The window's surface, made anew by SDL when the window's size changed
// (NULL when it cannot be had: no window can be shown).
SDL_Surface* Window_Surface() {
    if (!window) return nullptr;
    SDL_Surface* surface = Sdl.GetWindowSurface(window);
    if (!surface || !surface->pixels || surface->format->BytesPerPixel < 2) return nullptr;
    return surface;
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

// The layout once the frame is known: the room the work area leaves
// around the frame; the window takes that size (or the whole display when
// it is too small).
Wt_Layout_Choice Framed_Layout(const Wt_Layout_Choice& choice, const SDL_Rect& bounds, const SDL_Rect& usable,
                               const Wt_Frame_Extents& frame) {
    const Wt_Layout_Choice framed =
        Wt_Choose_Layout(bounds.w, bounds.h, usable.w - frame.left - frame.right, usable.h - frame.top - frame.bottom,
                         Minimum_Width, Minimum_Height);
    if (framed.refused || (framed.width == choice.width && framed.height == choice.height &&
                           framed.full_screen == choice.full_screen))
        return choice;
    if (framed.full_screen)
        Sdl.SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    else
        Sdl.SetWindowSize(window, framed.width, framed.height);
    return framed;
}

// The window with its frame in the middle of the work area, its corner
// never left of or above the work area's.
void Place_In_Work_Area(const SDL_Rect& usable, const Wt_Layout_Choice& choice, const Wt_Frame_Extents& frame) {
    const Wt_Frame_Place place = Wt_Place_Frame(usable.x, usable.y, usable.w, usable.h,
                                                choice.width + frame.left + frame.right,
                                                choice.height + frame.top + frame.bottom);
    if (!X11_Place_Frame(window, place.x, place.y))
        Sdl.SetWindowPosition(window, place.x + frame.left, place.y + frame.top);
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
    // The window's surface is the display's own (on X11 shared memory put
    // rectangle by rectangle), never a texture of a 3D renderer: that would
    // draw and send the whole window at each present, and without a
    // graphics card costs the processor more than the program's own work.
    Sdl.SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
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
    // Hidden until its size and place are known: the window manager tells
    // the frame it will add, and the window with its frame must lie in the
    // room the desktop's panels leave (the work area, from its origin).
    const Uint32 flags = SDL_WINDOW_HIDDEN | (choice.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = Sdl.CreateWindow("Wandtafel", usable.x, usable.y, choice.width, choice.height, flags);
    Wt_Frame_Extents frame{0, 0, 0, 0};
    bool framed = false;
    // The size and place for the frame: the room the work area leaves
    // around it, or a size given less the title bar the frame shows.
    const auto fit = [&] {
        if (!size_given) {
            choice = Framed_Layout(choice, bounds, usable, frame);
        } else if (frame.top > 0 && Less_When_Titled > 0 && choice.height > Less_When_Titled) {
            choice.height -= Less_When_Titled;
            Sdl.SetWindowSize(window, choice.width, choice.height);
        }
        if (!choice.full_screen) Place_In_Work_Area(usable, choice, frame);
    };
    if (window && !choice.full_screen) {
        framed = X11_Frame_Extents(window, false, FRAME_WAIT_MS, &frame);
        if (framed) fit();
        else Place_In_Work_Area(usable, choice, frame);
    }
    if (window) Sdl.ShowWindow(window);
    // A window manager that tells the frame only once the window shows:
    // the size and place follow then.
    if (window && !choice.full_screen && !framed && X11_Window_Manager_Runs(window)) {
        framed = X11_Frame_Extents(window, true, FRAME_WAIT_MS, &frame);
        if (framed) fit();
    }
    Title_Shown = window && !choice.full_screen && framed && frame.top > 0;
    if (window) Window_Set_Icon();
    // The frame is shown 1:1, never scaled, through the window's surface.
    if (!window || !Window_Surface()) {
        if (!quiet) std::fprintf(stderr, "FEHLER: Das Fenster lässt sich auf %s nicht öffnen.\n", Display_Name().c_str());
        Window_Close();
        return WT_NO_SCREEN;
    }
    *w = choice.width;
    *h = choice.height;
    shown_lut_valid = false;
    present_pending = false;
    SDL_DisplayMode mode{};
    if (Sdl.GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate >= 20 && mode.refresh_rate <= 500)
        refresh_period = std::chrono::microseconds(1000000 / mode.refresh_rate);
    Sdl.StartTextInput();
    close_requested = false;
    return 0;
}

// Converts the rectangle of the frame shown through the palette into the
// window's surface (pixels of 2, 3 or 4 bytes, in the machine's order).
void Convert_Rect(SDL_Surface* surface, const std::uint8_t* frame, const Wt_Frame_Rect& r) {
    const int bytes = surface->format->BytesPerPixel;
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = r.y1; y <= r.y2; ++y) {
        const std::uint8_t* in = frame + static_cast<std::size_t>(y) * NPIXEL_X;
        std::uint8_t* out = base + static_cast<std::size_t>(y) * surface->pitch;
        if (bytes == 4) {
            auto* row = reinterpret_cast<std::uint32_t*>(out);
            for (int x = r.x1; x <= r.x2; ++x) row[x] = surface_lut[in[x]];
        } else {
            for (int x = r.x1; x <= r.x2; ++x) std::memcpy(out + static_cast<std::size_t>(x) * bytes, &surface_lut[in[x]], bytes);
        }
    }
}

// The pixels of the frame whose palette entries changed since the last
// conversion, as one rectangle round them (none: y2 < 0).
Wt_Frame_Rect Recoloured(const std::uint8_t* frame, const bool changed[256]) {
    Wt_Frame_Rect box{NPIXEL_X, 0, -1, -1};
    for (int y = 0; y < NPIXEL_Y; ++y) {
        const std::uint8_t* row = frame + static_cast<std::size_t>(y) * NPIXEL_X;
        int first = -1, last = -1;
        for (int x = 0; x < NPIXEL_X; ++x)
            if (changed[row[x]]) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        if (box.y2 < 0) box.y1 = y;
        box.y2 = y;
        box.x1 = std::min(box.x1, first);
        box.x2 = std::max(box.x2, last);
    }
    return box;
}

// Brings the window up to the frame shown: only the rectangles the flushes
// changed (and the pixels of palette entries that changed) are converted
// and sent to the display; nothing is presented when nothing changed,
// unless again (the window was uncovered or resized) asks for the whole
// window to be sent again.
void Window_Render(bool again = false) {
    SDL_Surface* surface = Window_Surface();
    if (!surface) return;
    present_pending = false;
    const std::uint8_t* frame = Wt_Presented_Frame();
    std::vector<Wt_Frame_Rect> rects;
    // A surface made anew (the window's size changed) holds nothing yet.
    bool whole = Wt_Take_Frame_Changes(&rects) || !shown_lut_valid || surface != shown_surface;
    if (whole || Wt_Palette_Serial() != shown_palette_serial) {
        bool changed[256] = {};
        bool any = false;
        for (int i = 0; i < 256; ++i) {
            const std::uint32_t c = 0xFF000000u | Wt_Palette_Rgb(i);
            if (c != shown_lut[i] || surface != shown_surface) {
                changed[i] = any = true;
                surface_lut[i] = Sdl.MapRGB(surface->format, (c >> 16) & 255, (c >> 8) & 255, c & 255);
            }
            shown_lut[i] = c;
        }
        shown_palette_serial = Wt_Palette_Serial();
        if (!whole && any) {
            const Wt_Frame_Rect box = Recoloured(frame, changed);
            if (box.y2 >= 0) Wt_Add_Frame_Rect(&rects, box);
        }
    }
    std::vector<SDL_Rect> sent;
    if (whole) {
        // The frame stands at the window's corner, pixel for pixel: a larger
        // window shows a black margin, a smaller one cuts; nothing is scaled.
        const int w = std::min(NPIXEL_X, surface->w), h = std::min(NPIXEL_Y, surface->h);
        rects.assign(1, Wt_Frame_Rect{0, 0, w - 1, h - 1});
        if (surface->w > w) {
            const SDL_Rect right{w, 0, surface->w - w, surface->h};
            Sdl.FillRect(surface, &right, Sdl.MapRGB(surface->format, 0, 0, 0));
        }
        if (surface->h > h) {
            const SDL_Rect below{0, h, w, surface->h - h};
            Sdl.FillRect(surface, &below, Sdl.MapRGB(surface->format, 0, 0, 0));
        }
        shown_lut_valid = true;
        shown_surface = surface;
    }
    if (rects.empty() && !again) return;
    for (Wt_Frame_Rect r : rects) {
        r.x2 = std::min(r.x2, surface->w - 1);
        r.y2 = std::min(r.y2, surface->h - 1);
        if (r.x2 < r.x1 || r.y2 < r.y1) continue;
        Convert_Rect(surface, frame, r);
        pixels_uploaded += static_cast<long long>(r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1);
        sent.push_back(SDL_Rect{r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1});
    }
    // The whole window (its margin too) when it was made anew or uncovered:
    // the surface holds it already converted.
    if (whole || again) sent.assign(1, SDL_Rect{0, 0, surface->w, surface->h});
    for (const SDL_Rect& r : sent) pixels_sent += static_cast<long long>(r.w) * r.h;
    ++presents;
    last_present = std::chrono::steady_clock::now();
    Sdl.UpdateWindowSurfaceRects(window, sent.data(), static_cast<int>(sent.size()));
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
            int code = Special_Key(e.key.keysym);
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
                queue.push_back(key);
            }
            return !keys.empty();
        }
        default:
            return false;
    }
    queue.push_back(in);
    return true;
}

// Milliseconds until a change waiting for the next refresh is presented
// (presented now when it is due); -1 when none waits.
int Window_Present_Due() {
    if (!present_pending) return -1;
    const auto due = last_present + refresh_period;
    const auto now = std::chrono::steady_clock::now();
    if (now >= due) {
        Window_Render();
        return -1;
    }
    return std::max(1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count()));
}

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
        // A change waiting for the refresh is not left behind by the wait.
        if (due > 0) wait = wait < 0 ? due : std::min(wait, due);
        int got = wait < 0 ? Sdl.WaitEvent(&e) : Sdl.WaitEventTimeout(&e, wait);
        if (got) Take_Sdl_Event(e);
    }
}

}  // namespace

std::deque<Wt_Input>& Wt_Input_Queue() { return queue; }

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

Wt_Frame_Place Wt_Place_Frame(int area_x, int area_y, int area_width, int area_height, int frame_width,
                              int frame_height) {
    return Wt_Frame_Place{area_x + std::max(0, (area_width - frame_width) / 2),
                          area_y + std::max(0, (area_height - frame_height) / 2)};
}

int Wt_Frame_Shows_Title() {
    if (kind == WT_PRESENTER_WINDOW) return Title_Shown ? 1 : 0;
    return kind == WT_PRESENTER_HEADLESS ? Headless_Title_Shown : 0;
}

void Wt_Set_Headless_Title_Shown(int shown) { Headless_Title_Shown = shown ? 1 : 0; }

void Wt_Set_Minimum_Layout(int width, int height) {
    Minimum_Width = std::max(1, width);
    Minimum_Height = std::max(1, height);
}

void Wt_Display_Size(int* width, int* height) {
    if (width) *width = Display_Width;
    if (height) *height = Display_Height;
}

void Wt_Request_Screen_Size(int width, int height, int less_when_titled) {
    Requested_Width = std::clamp(width, 1, MAX_SIDE);
    Requested_Height = std::clamp(height, 1, MAX_SIDE);
    Requested_Less_When_Titled = std::clamp(less_when_titled, 0, Requested_Height - 1);
}

int Init_Grafik_Mode() {
    if (kind == WT_PRESENTER_WINDOW) Window_Close();
    kind = WT_PRESENTER_NONE;
    Display_Width = Display_Height = 0;
    Less_When_Titled = 0;
    int w = DEFAULT_WIDTH, h = DEFAULT_HEIGHT;
    bool size_given = false;
    if (Requested_Width > 0) {
        w = Requested_Width;
        h = Requested_Height;
        Less_When_Titled = Requested_Less_When_Titled;
        Requested_Width = Requested_Height = Requested_Less_When_Titled = 0;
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

void Presenter_Counts(long* presented, long long* uploaded, long long* sent) {
    if (presented) *presented = presents;
    if (uploaded) *uploaded = pixels_uploaded;
    if (sent) *sent = pixels_sent;
}

void Presenter_Show() {
    if (kind != WT_PRESENTER_WINDOW || !Wt_Frame_Changes_Pending()) return;
    // At most once per refresh of the display: a change flushed sooner
    // waits for the next look for input (Window_Present_Due).
    if (std::chrono::steady_clock::now() - last_present >= refresh_period) Window_Render();
    else present_pending = true;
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
    // A new pointer shape comes with what the program drew for it (a busy
    // pointer before long work): a change waiting for the refresh shows now.
    if (present_pending) Window_Render();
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
        Window_Present_Due();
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
