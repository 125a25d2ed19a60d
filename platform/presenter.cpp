// Start and end of graphics mode and the choice of the presenter: the SDL
// window (window.cpp, wininput.cpp, x11frame.cpp) or the headless run of an
// event script (headless.cpp, script.cpp), installed behind the screen's
// socket (backend.h).
#include "platform/presenter.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/events.h"
#include "platform/headless.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"
#include "platform/script.h"
#include "platform/window.h"
#include "platform/wininput.h"

namespace {

constexpr int DEFAULT_WIDTH = 1280;
constexpr int DEFAULT_HEIGHT = 1024;
constexpr int MIN_SIDE = 200;
constexpr int MAX_SIDE = 8192;

int kind = WT_PRESENTER_NONE;
// A headless run stands for a frame whose title is seen, unless told.
int Headless_Title_Shown = 1;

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

// Without the window the script is the presenter (also before graphics
// mode starts and after it ended: a script loaded then is taken), its
// screen up while graphics mode runs headless.
void Install_Headless() {
    Wt_Install_Backend(kind == WT_PRESENTER_HEADLESS ? Headless_Backend() : Headless_Backend_Without_Screen());
}

}  // namespace

int Wt_Frame_Shows_Title() {
    if (kind == WT_PRESENTER_WINDOW) return Window_Title_Shown() ? 1 : 0;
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
    Install_Headless();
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

    Wt_Input_Queue().clear();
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
    if (want != "headless") {
        Window_Wish wish;
        wish.quiet = want.empty();
        wish.size_given = size_given;
        wish.less_when_titled = Less_When_Titled;
        wish.minimum_width = Minimum_Width;
        wish.minimum_height = Minimum_Height;
        const Window_Opened got = Window_Open(wish, &w, &h, &Display_Width, &Display_Height);
        opened = got == WINDOW_OPEN ? 0 : got == WINDOW_TOO_SMALL ? WT_SCREEN_TOO_SMALL : WT_NO_SCREEN;
    }
    if (opened == 0) {
        kind = WT_PRESENTER_WINDOW;
        Wt_Install_Backend(Window_Backend());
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
        Install_Headless();
        const char* script = RWBGetEnv("WT_EVENT_SCRIPT");
        if (script && *script) Script_Load_File(script);
    }
    pxFlsh();
    return 0;
}

void Exit_Grafik_Mode() {
    if (kind == WT_PRESENTER_WINDOW) Window_Close();
    kind = WT_PRESENTER_NONE;
    Install_Headless();
}

int Wt_Presenter_Kind() { return kind; }

void Presenter_Counts(long* presented, long long* uploaded, long long* sent) { Window_Counts(presented, uploaded, sent); }

int Wt_Load_Event_Script(const char* path) {
    if (kind != WT_PRESENTER_WINDOW) Install_Headless();
    return Script_Load_File(path);
}

int Wt_Load_Event_Script_Text(const std::string& text, const char* name) {
    if (kind != WT_PRESENTER_WINDOW) Install_Headless();
    return Script_Load_Text(text, name);
}

int Wt_Pop_Scripted_Answer() { return Presenter_Scripted_Answer(); }
