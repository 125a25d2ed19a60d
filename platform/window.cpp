// The window presenter's window: opening it for the desktop, its surface
// brought up to the frame buffer rectangle by rectangle, the pointer.
#include "platform/window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/pixel.h"
#include "platform/sdllib.h"
#include "platform/winlayout.h"
#include "platform/x11frame.h"

namespace {

SDL_Window* window = nullptr;
SDL_Cursor* cursors[8] = {};
// The present path: the frame is converted through the palette straight
// into the window's own surface, and only the rectangles that changed are
// sent to the display (no renderer: it would send the whole window at every
// present). The palette as last converted (its RGB, and its pixel values in
// the surface's format; valid once the whole frame was), the surface it was
// converted for, when the window was last presented, a change flushed but
// not yet presented (waiting for the next refresh), whether the user's input
// came since the last present (its answer is not held back), and the
// refresh's period.
std::uint32_t shown_lut[256];
std::uint32_t surface_lut[256];
SDL_Surface* shown_surface = nullptr;
bool shown_lut_valid = false;
unsigned long shown_palette_serial = 0;
std::chrono::steady_clock::time_point last_present;
bool present_pending = false;
bool input_unanswered = false;
std::chrono::microseconds refresh_period{16667};
long presents = 0;
long long pixels_uploaded = 0;
long long pixels_sent = 0;
// The window's frame shows its title (a window manager framed it, and it
// does not fill the display).
bool Title_Shown = false;
// How long the window manager may take to tell the frame.
constexpr int FRAME_WAIT_MS = 1000;
// What the window was opened for (its smallest layout, the rows a given
// size loses to a title).
Window_Wish Wish;

// The window's surface, made anew by SDL when the window's size changed
// (NULL when it cannot be had: no window can be shown).
SDL_Surface* Window_Surface() {
    if (!window) return nullptr;
    SDL_Surface* surface = Sdl.GetWindowSurface(window);
    if (!surface || !surface->pixels || surface->format->BytesPerPixel < 2) return nullptr;
    return surface;
}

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
                         Wish.minimum_width, Wish.minimum_height);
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

}  // namespace

Window_Opened Window_Open(const Window_Wish& wish, int* w, int* h, int* display_width, int* display_height) {
    Wish = wish;
    const bool quiet = wish.quiet, size_given = wish.size_given;
    // Without a display to name and no driver chosen, SDL is not asked: its
    // drivers would say so in English before our own message.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver_asked = std::getenv("SDL_VIDEODRIVER");
    if ((!x11 || !*x11) && (!wayland || !*wayland) && (!driver_asked || !*driver_asked)) return WINDOW_NO_SCREEN;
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
        return WINDOW_NO_SCREEN;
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
        return WINDOW_NO_SCREEN;
    }
    if (Driver_Shows_Nothing()) {
        if (!quiet)
            std::fprintf(stderr, "FEHLER: Kein Bildschirm erreichbar (Videotreiber \"%s\" zeigt nichts an).\n",
                         Sdl.GetCurrentVideoDriver());
        Sdl.QuitSubSystem(SDL_INIT_VIDEO);
        Sdl.Quit();
        return WINDOW_NO_SCREEN;
    }
    SDL_Rect bounds{0, 0, 0, 0}, usable{0, 0, 0, 0};
    if (Sdl.GetDisplayBounds(0, &bounds) != 0) bounds = SDL_Rect{0, 0, 0, 0};
    if (Sdl.GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = bounds;
    *display_width = bounds.w;
    *display_height = bounds.h;
    Wt_Layout_Choice choice{*w, *h, 0, 0};
    if (!size_given) {
        choice = Wt_Choose_Layout(bounds.w, bounds.h, usable.w, usable.h, Wish.minimum_width, Wish.minimum_height);
        if (choice.refused) {
            Sdl.QuitSubSystem(SDL_INIT_VIDEO);
            Sdl.Quit();
            return WINDOW_TOO_SMALL;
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
        } else if (frame.top > 0 && Wish.less_when_titled > 0 && choice.height > Wish.less_when_titled) {
            choice.height -= Wish.less_when_titled;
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
        return WINDOW_NO_SCREEN;
    }
    *w = choice.width;
    *h = choice.height;
    shown_lut_valid = false;
    present_pending = false;
    SDL_DisplayMode mode{};
    if (Sdl.GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate >= 20 && mode.refresh_rate <= 500)
        refresh_period = std::chrono::microseconds(1000000 / mode.refresh_rate);
    Sdl.StartTextInput();
    return WINDOW_OPEN;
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

void Window_Render(bool again) {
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
    input_unanswered = false;
    last_present = std::chrono::steady_clock::now();
    Sdl.UpdateWindowSurfaceRects(window, sent.data(), static_cast<int>(sent.size()));
}

void Window_Show() {
    if (!Wt_Frame_Changes_Pending()) return;
    // At most once per refresh of the display: a change flushed sooner
    // waits for the next look for input (Window_Present_Due), unless it is
    // the first answer to the user's input: a key pressed just after the
    // last frame does not wait for the next refresh as well.
    if (input_unanswered || std::chrono::steady_clock::now() - last_present >= refresh_period) Window_Render();
    else present_pending = true;
}

void Window_Input_Came() { input_unanswered = true; }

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

void Window_Set_Cursor(int shape) {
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

void Window_Warp(int x, int y) {
    if (!window) return;
    // The frame stands 1:1 at the window's corner.
    Sdl.WarpMouseInWindow(window, x, y);
}

void Window_Set_Title(const char* utf8) {
    if (!window) return;
    Sdl.SetWindowTitle(window, utf8 && *utf8 ? utf8 : "Wandtafel");
}

void Window_Set_Clipboard(const char* utf8) {
    if (Sdl.WasInit(SDL_INIT_VIDEO)) Sdl.SetClipboardText(utf8 ? utf8 : "");
}

bool Window_Clipboard(std::string* utf8) {
    if (!Sdl.WasInit(SDL_INIT_VIDEO) || !Sdl.HasClipboardText()) return false;
    char* text = Sdl.GetClipboardText();
    if (!text) return false;
    *utf8 = text;
    Sdl.free(text);
    return true;
}

bool Window_Title_Shown() { return Title_Shown; }

void Window_Counts(long* presented, long long* uploaded, long long* sent) {
    if (presented) *presented = presents;
    if (uploaded) *uploaded = pixels_uploaded;
    if (sent) *sent = pixels_sent;
}
