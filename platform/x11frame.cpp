// The window manager of an X display as the presenter asks it: whether one
// runs, the frame it gives a window, and the window's place as the
// program's choice. libX11 is the one SDL has loaded already.
#include "platform/x11frame.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <type_traits>

namespace {

// The calls of libX11 used here, found once.
struct X_Calls {
    decltype(&::XInternAtom) InternAtom;
    decltype(&::XGetWindowProperty) GetWindowProperty;
    decltype(&::XFree) Free;
    decltype(&::XSendEvent) SendEvent;
    decltype(&::XFlush) Flush;
    decltype(&::XGetWMNormalHints) GetWMNormalHints;
    decltype(&::XSetWMNormalHints) SetWMNormalHints;
    decltype(&::XAllocSizeHints) AllocSizeHints;
    decltype(&::XMoveWindow) MoveWindow;
    decltype(&::XDefaultRootWindow) Root;
};
X_Calls X = {};
int X_State = 0;  // 0 not tried, 1 found, -1 missing

bool X_Load() {
    if (X_State == 0) {
        X_State = -1;
        void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (library) {
            X_Calls found = {};
            bool all = true;
            auto take = [&](auto& slot, const char* name) {
                slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(library, name));
                all = all && slot;
            };
            take(found.InternAtom, "XInternAtom");
            take(found.GetWindowProperty, "XGetWindowProperty");
            take(found.Free, "XFree");
            take(found.SendEvent, "XSendEvent");
            take(found.Flush, "XFlush");
            take(found.GetWMNormalHints, "XGetWMNormalHints");
            take(found.SetWMNormalHints, "XSetWMNormalHints");
            take(found.AllocSizeHints, "XAllocSizeHints");
            take(found.MoveWindow, "XMoveWindow");
            take(found.Root, "XDefaultRootWindow");
            if (all) {
                X = found;
                X_State = 1;
            }
        }
    }
    return X_State == 1;
}

// SDL's call that names a window's display and X window, from the SDL
// the presenter has loaded; nullptr without it.
decltype(&::SDL_GetWindowWMInfo) Window_Info_Call() {
    static decltype(&::SDL_GetWindowWMInfo) call = [] {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        return sdl ? reinterpret_cast<decltype(&::SDL_GetWindowWMInfo)>(dlsym(sdl, "SDL_GetWindowWMInfo")) : nullptr;
    }();
    return call;
}

// The display and window of an SDL window on X; false elsewhere.
bool X_Window_Of(SDL_Window* window, Display** display, Window* xwindow) {
    const auto window_info = Window_Info_Call();
    if (!window || !window_info) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window_info(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    if (!X_Load()) return false;
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return *display != nullptr;
}

// The 32-bit values of a property of a window (at most max of them);
// their number, 0 when it is not there.
int Cardinals(Display* display, Window window, const char* name, Atom type, long* values, int max) {
    const Atom property = X.InternAtom(display, name, False);
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (X.GetWindowProperty(display, window, property, 0, max, False, type, &actual, &format, &count, &after,
                            &data) != Success || !data) {
        return 0;
    }
    int n = 0;
    if (actual == type && format == 32) {
        // Xlib hands 32-bit values of a property as longs.
        const long* got = reinterpret_cast<const long*>(data);
        for (; n < static_cast<int>(count) && n < max; ++n) values[n] = got[n];
    }
    X.Free(data);
    return n;
}

// The window the running window manager names on the root window (and
// on itself: a name left by a manager that ended names no window any
// more); None when no manager runs.
Window Manager_Check_Window(Display* display) {
    const Window root = X.Root(display);
    long check = 0, again = 0;
    if (Cardinals(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &check, 1) != 1 || check == 0) return None;
    if (Cardinals(display, static_cast<Window>(check), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &again, 1) != 1 ||
        again != check)
        return None;
    return static_cast<Window>(check);
}

// True when the window manager takes the request for a frame before the
// window shows.
bool Manager_Tells_Frame_Early(Display* display) {
    const Atom wanted = X.InternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    long atoms[512];
    const int n = Cardinals(display, X.Root(display), "_NET_SUPPORTED", XA_ATOM, atoms, 512);
    for (int i = 0; i < n; ++i)
        if (static_cast<Atom>(atoms[i]) == wanted) return true;
    return false;
}

}  // namespace

bool X11_Window_Manager_Runs(SDL_Window* window) {
    Display* display = nullptr;
    Window xwindow = None;
    return X_Window_Of(window, &display, &xwindow) && Manager_Check_Window(display) != None;
}

bool X11_Frame_Extents(SDL_Window* window, bool shown, int timeout_ms, Wt_Frame_Extents* extents) {
    Display* display = nullptr;
    Window xwindow = None;
    if (!X_Window_Of(window, &display, &xwindow) || Manager_Check_Window(display) == None) return false;
    long values[4] = {};
    if (!shown) {
        if (!Manager_Tells_Frame_Early(display)) return false;
        XEvent request;
        std::memset(&request, 0, sizeof request);
        request.xclient.type = ClientMessage;
        request.xclient.window = xwindow;
        request.xclient.message_type = X.InternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        request.xclient.format = 32;
        X.SendEvent(display, X.Root(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                    &request);
        X.Flush(display);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // Each look is a round trip: the manager's answer is there once it
        // has been given.
        if (Cardinals(display, xwindow, "_NET_FRAME_EXTENTS", XA_CARDINAL, values, 4) == 4) break;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (long v : values)
        if (v < 0 || v > 1000) return false;
    extents->left = static_cast<int>(values[0]);
    extents->right = static_cast<int>(values[1]);
    extents->top = static_cast<int>(values[2]);
    extents->bottom = static_cast<int>(values[3]);
    return true;
}

bool X11_Place_Frame(SDL_Window* window, int x, int y) {
    Display* display = nullptr;
    Window xwindow = None;
    if (!X_Window_Of(window, &display, &xwindow)) return false;
    // The position is the program's choice: a window manager keeps a
    // position the user gave as it is, even under a panel.
    if (XSizeHints* hints = X.AllocSizeHints()) {
        long supplied = 0;
        if (X.GetWMNormalHints(display, xwindow, hints, &supplied) == 0) hints->flags = 0;
        hints->flags = (hints->flags & ~USPosition) | PPosition;
        hints->x = x;
        hints->y = y;
        X.SetWMNormalHints(display, xwindow, hints);
        X.Free(hints);
    }
    // With the usual gravity the manager puts the frame's corner here.
    X.MoveWindow(display, xwindow, x, y);
    X.Flush(display);
    return true;
}
