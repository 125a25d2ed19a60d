// The window presenter under a virtual X server: it opens, shows a frame and
// turns the window system's events into the program's input. Skipped when
// no X server can be started.
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kit/files.h"
#include "kit/xvfb.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/message.h"
#include "platform/propsheet.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"
#include "platform/rwbclip.h"

#include <gtest/gtest.h>

extern char** environ;

namespace {

bool Wait_For_Child(pid_t pid, int seconds, int* status) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

int window_closes = 0;
int Note_Close() {
    ++window_closes;
    return 0x8000;
}

void Push(const SDL_Event& e) {
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
}

// Graphics mode in a window of 320 x 240 on the display, the frame's close
// not ending the process (close: the close handler, NULL none); true when
// the window presenter runs.
bool Open_Window(int display, int (*close)() = nullptr) {
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("WT_PRESENTER", "window", 1);
    setenv("WT_SCREEN", "320x240", 1);
    Wt_Set_Close_Ends_Process(0);
    if (close) RWBSetCloseFct(close);
    Init_Grafik_Mode();
    return Wt_Presenter_Kind() == WT_PRESENTER_WINDOW;
}

// Runs in a child process: returns 0 when everything held, else the number
// of the first check that failed.
int Window_Checks(int display) {
    if (!Open_Window(display, Note_Close)) return 1;
    pxFgc(RED_CI);
    pxRect(10, 10, 100, 50);
    pxText(20, 80, "Fenster", -1);
    pxFlsh();
    if (Wt_Presented_Pixel(50, 30) != RED_CI) return 2;

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 40;
    Push(e);
    for (int i = 0; i < 50 && !M_LEFT; ++i) Get_Mouse_Event();
    if (M_LEFT != 1 || M_XPOS != 30 || M_YPOS != 40) return 3;

    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_HOME;
    k.key.keysym.mod = KMOD_LCTRL;
    Push(k);
    if (getkey() != RWB_KEY_CTRL_HOME) return 4;
    k.key.keysym.sym = SDLK_F1;
    k.key.keysym.mod = KMOD_NONE;
    Push(k);
    if (getkey() != RWB_KEY_F1) return 5;

    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "\xC3\xA4");  // ä
    Push(t);
    if (getkey() != 0x84) return 6;

    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    if (GetRWBMessage(RWB_EV_KEY, nullptr) != 0) return 7;
    if (window_closes != 1) return 8;
    Exit_Grafik_Mode();
    return 0;
}

// The screen of the next virtual X server (width x height x depth).
std::string Xvfb_Screen = "640x480x24";

// Runs the checks in a child process under a virtual X server of its own;
// skips when none can be started.
void Run_Under_Xvfb(int (*checks)(int display)) {
    const char* xvfb = "/usr/bin/Xvfb";
    // The window's checks need the server: without it they fail, as the
    // real-window table does, rather than pass unseen.
    if (access(xvfb, X_OK) != 0) FAIL() << "Xvfb fehlt (scripts/deps.sh installiert es)";
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const std::string fd_text = std::to_string(pipe_fds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(xvfb), const_cast<char*>("-displayfd"), const_cast<char*>(fd_text.c_str()),
                    const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>(Xvfb_Screen.c_str()),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), nullptr};
    pid_t server = 0;
    const int spawned = posix_spawn(&server, xvfb, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    if (spawned != 0) {
        close(pipe_fds[0]);
        FAIL() << "Xvfb startet nicht";
    }
    // As long as the real-window table waits for its server.
    const int display = Kit_Read_Display(pipe_fds[0], server, 10);
    close(pipe_fds[0]);
    if (display < 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        FAIL() << "Xvfb nennt binnen 10 s keinen Bildschirm";
    }

    pid_t child = fork();
    if (child == 0) _exit(checks(display));
    int status = 0;
    const bool ended = Wait_For_Child(child, 60, &status);
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    ASSERT_TRUE(ended) << "Fenstertest hängt";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "Prüfung " << WEXITSTATUS(status) << " misslungen";
}

TEST(WindowPresenter, OpensUnderAVirtualXServerAndTakesItsEvents) { Run_Under_Xvfb(Window_Checks); }

// In the window the clipboard is the X server's: a text the program puts
// there is the desktop's in UTF-8, and a text another program put there
// (CR LF line ends, a character code page 437 lacks) comes back in the code
// page with LF, that character left out and named.
int Clipboard_Checks(int display) {
    if (!Open_Window(display)) return 1;
    RWBSetClipboardText("Wand ä 3"_cp);
    char* desktop = SDL_GetClipboardText();
    const std::string put = desktop ? desktop : "";
    SDL_free(desktop);
    if (put != "Wand ä 3") return 2;
    if (SDL_SetClipboardText("Maß €\r\n2") != 0) return 3;
    char buffer[32];
    if (RWBGetClipboardText(buffer, sizeof buffer) != 6 || std::string(buffer) != "Maß \n2"_cp) return 4;
    if (Wt_Clipboard_Refused() != U"€") return 5;
    Exit_Grafik_Mode();
    return 0;
}

TEST(WindowPresenter, TheClipboardIsTheDesktopsInTheWindow) { Run_Under_Xvfb(Clipboard_Checks); }

// The layout a display allows, by hand: the minimum 1024 x 768; a display
// smaller on either side is refused; the room a window has on it is taken
// when it holds the minimum (never more than the display); when the
// desktop's panels leave less, the whole display, full screen.
TEST(WindowLayout, TheLayoutComesFromTheDisplaysRoom) {
    struct Case {
        const char* name;
        int display_w, display_h, room_w, room_h;
        Wt_Layout_Choice expected;
    } cases[] = {
        {"800 x 600", 800, 600, 800, 600, {0, 0, 0, 1}},
        {"1024 x 600 netbook", 1024, 600, 1024, 600, {0, 0, 0, 1}},
        {"portrait 768 x 1024", 768, 1024, 768, 1024, {0, 0, 0, 1}},
        {"1024 x 768", 1024, 768, 1024, 768, {1024, 768, 0, 0}},
        {"1366 x 768", 1366, 768, 1366, 768, {1366, 768, 0, 0}},
        {"1920 x 1080", 1920, 1080, 1920, 1080, {1920, 1080, 0, 0}},
        {"1280 x 1024", 1280, 1024, 1280, 1024, {1280, 1024, 0, 0}},
        // A panel of 28 pixels and a title bar of 30: the room is less.
        {"1920 x 1080 with panel", 1920, 1080, 1920, 1080 - 28 - 30, {1920, 1022, 0, 0}},
        // The same on a 1366 x 768 laptop leaves 710 rows: full screen.
        {"1366 x 768 with panel", 1366, 768, 1366, 768 - 28 - 30, {1366, 768, 1, 0}},
        {"1024 x 768 with panel", 1024, 768, 1024, 740, {1024, 768, 1, 0}},
        // Room reported larger than the display is capped at it.
        {"room beyond the display", 1024, 768, 1100, 800, {1024, 768, 0, 0}},
    };
    for (const Case& c : cases) {
        const Wt_Layout_Choice got = Wt_Choose_Layout(c.display_w, c.display_h, c.room_w, c.room_h, 1024, 768);
        EXPECT_EQ(got.refused, c.expected.refused) << c.name;
        if (c.expected.refused) continue;
        EXPECT_EQ(got.width, c.expected.width) << c.name;
        EXPECT_EQ(got.height, c.expected.height) << c.name;
        EXPECT_EQ(got.full_screen, c.expected.full_screen) << c.name;
    }
}

// Where the framed window stands, by hand: in the middle of the work
// area, counted from the work area's own corner (a panel at the top or a
// dock at the left moves it), never left of or above that corner.
TEST(WindowLayout, TheFramedWindowStandsInTheWorkArea) {
    struct Case {
        const char* name;
        int ax, ay, aw, ah, fw, fh;
        int x, y;
    } cases[] = {
        // 1920 x 1080, panel of 30 at the top: a frame filling the rest
        // stands right under the panel.
        {"top panel, filled", 0, 30, 1920, 1050, 1920, 1050, 0, 30},
        // 48 px dock at the left of 1366 x 768.
        {"left dock, filled", 48, 0, 1318, 768, 1318, 768, 48, 0},
        // A box of 400 x 200 in the same work areas: (1920 - 400) / 2 = 760,
        // 30 + (1050 - 200) / 2 = 455; 48 + (1318 - 400) / 2 = 507,
        // (768 - 200) / 2 = 284.
        {"top panel, box", 0, 30, 1920, 1050, 400, 200, 760, 455},
        {"left dock, box", 48, 0, 1318, 768, 400, 200, 507, 284},
        // Larger than the work area: its corner, not a negative margin.
        {"too large", 48, 30, 1000, 700, 1100, 800, 48, 30},
    };
    for (const Case& c : cases) {
        const Wt_Frame_Place got = Wt_Place_Frame(c.ax, c.ay, c.aw, c.ah, c.fw, c.fh);
        EXPECT_EQ(got.x, c.x) << c.name;
        EXPECT_EQ(got.y, c.y) << c.name;
    }
}

// The window's screen is the display's size without WT_SCREEN (a display
// of the virtual server with no window manager: all of it is room), shown
// 1:1: a pixel drawn at the screen's last column is the window's last
// column. A display below the minimum opens nothing and names its size.
int Display_Size_Checks(int display) {
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("WT_PRESENTER");
    unsetenv("WT_SCREEN");
    Wt_Set_Close_Ends_Process(0);
    Wt_Set_Minimum_Layout(1024, 768);
    int want_w = 0, want_h = 0;
    std::sscanf(Xvfb_Screen.c_str(), "%dx%d", &want_w, &want_h);
    const int result = Init_Grafik_Mode();
    if (want_w < 1024 || want_h < 768) {
        if (result != WT_SCREEN_TOO_SMALL) return 1;
        if (Wt_Presenter_Kind() != WT_PRESENTER_NONE) return 2;
        int w = 0, h = 0;
        Wt_Display_Size(&w, &h);
        if (w != want_w || h != want_h) return 3;
        return 0;
    }
    if (result != 0 || Wt_Presenter_Kind() != WT_PRESENTER_WINDOW) return 4;
    if (NPIXEL_X != want_w || NPIXEL_Y != want_h) return 5;
    SDL_Window* window = SDL_GetWindowFromID(1);
    int ww = 0, wh = 0;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    if (ww != want_w || wh != want_h) return 6;
    // WT_SCREEN still decides when set.
    Exit_Grafik_Mode();
    setenv("WT_SCREEN", "1100x800", 1);
    if (Init_Grafik_Mode() != 0 || NPIXEL_X != 1100 || NPIXEL_Y != 800) return 7;
    Exit_Grafik_Mode();
    return 0;
}

TEST(WindowLayout, WithoutWtScreenTheWindowTakesTheDisplaysSize) {
    for (const char* screen : {"800x600x24", "1024x768x24", "1366x768x24", "1920x1080x24"}) {
        SCOPED_TRACE(screen);
        Xvfb_Screen = screen;
        Run_Under_Xvfb(Display_Size_Checks);
        if (testing::Test::HasFatalFailure()) break;
    }
    Xvfb_Screen = "640x480x24";
}

// The close handler's question: the answer it got, the processor time the
// process used while the question waited, and that it waited.
int close_answer = 99;
double cpu_while_waiting = -1;
double Process_Seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
int Ask_On_Close() {
    Init_Message();
    Fill_Message("Bearbeitungszustand speichern?");
    close_answer = Answer_Yes_No_Back(1);
    return close_answer < 0 ? RWB_CLOSE_REFUSE : RWB_CLOSE_ACCEPT;
}
// While the question waits, a second thread measures the processor time of
// one second and then presses the key.
std::thread Answer_Later(SDL_Keycode key) {
    return std::thread([key] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const double start = Process_Seconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        cpu_while_waiting = Process_Seconds() - start;
        SDL_Event k{};
        k.type = SDL_KEYDOWN;
        k.key.keysym.sym = key;
        Push(k);
    });
}

// The window's close box asks; the question's Esc (as its close box) goes
// back and the window stays; Enter takes the default and the window closes.
// While the question waits the process rests as an ordinary box does.
int Close_Question_Checks(int display) {
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("WT_PRESENTER", "window", 1);
    setenv("WT_SCREEN", "640x480", 1);
    Wt_Set_Close_Ends_Process(0);
    RWBSetCloseFct(Ask_On_Close);
    Init_Grafik_Mode();
    if (Wt_Presenter_Kind() != WT_PRESENTER_WINDOW) return 1;
    Init_RFont();
    Init_Prop_Sheets();
    const struct {
        SDL_Keycode key;
        int answer;
        int closed;
    } rounds[] = {{SDLK_ESCAPE, -1, 0}, {SDLK_RETURN, 1, 1}};
    int check = 2;
    for (const auto& r : rounds) {
        close_answer = 99;
        cpu_while_waiting = -1;
        SDL_Event q{};
        q.type = SDL_WINDOWEVENT;
        q.window.event = SDL_WINDOWEVENT_CLOSE;
        q.window.windowID = 1;
        Push(q);
        std::thread answer = Answer_Later(r.key);
        GetRWBMessage(RWB_EV_KEY | RWB_EV_STOP, nullptr);
        answer.join();
        if (close_answer != r.answer) return check;
        if (Wt_Frame_Closed() != r.closed) return check + 1;
        // A busy loop would use the whole second.
        if (cpu_while_waiting < 0 || cpu_while_waiting > 0.3) return check + 2;
        check += 3;
    }
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0;
}

TEST(WindowPresenter, TheCloseQuestionWaitsWithoutBusyLoopAndEscGoesBack) { Run_Under_Xvfb(Close_Question_Checks); }

// Presents, pixels converted and pixels sent to the display since the
// last call.
void Present_Steps(long* presents, long long* pixels, long long* sent = nullptr) {
    static long last_presents = 0;
    static long long last_pixels = 0, last_sent = 0;
    long p = 0;
    long long u = 0, d = 0;
    Presenter_Counts(&p, &u, &d);
    *presents = p - last_presents;
    *pixels = u - last_pixels;
    if (sent) *sent = d - last_sent;
    last_presents = p;
    last_pixels = u;
    last_sent = d;
}

// A look for input after the display's refresh (at most 1/20 s here).
void Look_After_Refresh() {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    hitkey();
}

// The window is presented only when the frame changed, with only the
// changed pixels converted and sent to the display (never the whole window
// for a small change), at most once per refresh; a change flushed too soon
// after the last present shows at the next look for input, unless it
// answers the user's input.
int Present_Checks(int display) {
    constexpr int BLUE_CI = 9;  // (0, 0, 255) of the fixed palette
    if (!Open_Window(display)) return 1;
    long presents = 0;
    long long pixels = 0, sent = 0;
    Look_After_Refresh();
    Present_Steps(&presents, &pixels, &sent);
    // The first frame is the whole screen: 320 x 240 = 76800 pixels (sent
    // once more when the window was uncovered).
    if (presents < 1 || pixels != 76800 || sent < 76800 || sent % 76800 != 0) return 2;
    // A square of 10 x 10: one present of 100 pixels, 100 sent.
    pxFgc(RED_CI);
    pxRect(10, 10, 19, 19);
    pxFlsh();
    Look_After_Refresh();
    Present_Steps(&presents, &pixels, &sent);
    if (presents != 1 || pixels != 100 || sent != 100) return 3;
    // The same square drawn and flushed again and again: nothing changed.
    for (int i = 0; i < 20; ++i) {
        pxRect(10, 10, 19, 19);
        pxFlsh();
        hitkey();
    }
    // A new palette entry that no pixel uses changes nothing either.
    Nearest_RGB_Color(1, 2, 3);
    pxFlsh();
    Look_After_Refresh();
    Present_Steps(&presents, &pixels);
    if (presents != 0 || pixels != 0) return 4;
    // Two squares far apart: two rectangles of 4 pixels, not the 40 x 40
    // round both.
    pxFgc(BLUE_CI);
    pxRect(100, 100, 101, 101);
    pxRect(139, 139, 140, 140);
    pxFlsh();
    Look_After_Refresh();
    Present_Steps(&presents, &pixels, &sent);
    if (presents != 1 || pixels != 8 || sent != 8) return 5;
    // 200 changes flushed at once, each with a look for input: at most one
    // present per refresh (60 Hz or slower here: at most one per 16 ms),
    // and the last change is shown after the next refresh.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) {
        pxFgc(i % 2 ? RED_CI : BLUE_CI);
        pxRect(200, 200, 201, 201);
        pxFlsh();
        hitkey();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Present_Steps(&presents, &pixels);
    if (presents > ms / 16.0 + 2) return 6;
    Look_After_Refresh();
    Present_Steps(&presents, &pixels, &sent);
    if (presents != 1 || pixels != 4 || sent != 4) return 7;
    // A key pressed just after a frame was shown (the look above showed
    // the last change): the frame answering it is shown at once, not a
    // refresh later; a change flushed right after that answer waits for
    // the refresh again (checked when it came within 10 ms).
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_PAGEDOWN;
    Push(k);
    if (getkey() != RWB_KEY_PGDN) return 8;
    pxFgc(BLUE_CI);
    pxRect(200, 200, 201, 201);
    pxFlsh();
    const auto answered = std::chrono::steady_clock::now();
    Present_Steps(&presents, &pixels);
    if (presents != 1 || pixels != 4) return 9;
    pxFgc(RED_CI);
    pxRect(200, 200, 201, 201);
    pxFlsh();
    Present_Steps(&presents, &pixels);
    if (presents != 0 && std::chrono::steady_clock::now() - answered < std::chrono::milliseconds(10)) return 10;
    const long second = presents;
    const long long second_pixels = pixels;
    Look_After_Refresh();
    Present_Steps(&presents, &pixels);
    if (second + presents != 1 || second_pixels + pixels != 4) return 11;
    Exit_Grafik_Mode();
    return 0;
}

TEST(WindowPresenter, PresentsOnlyWhatChangedAtMostOncePerRefreshButAnswersAKeyAtOnce) { Run_Under_Xvfb(Present_Checks); }

// The window's icon is the program's mark: the first 20 columns of its
// 15 rows centred on a square of 20 x 20 (2 rows above, 3 below), every
// pixel of the mark but its white opaque in the mark's colour, the rest
// transparent.
TEST(WindowPresenter, TheIconIsTheProgramsMarkWithItsWhiteTransparent) {
    std::vector<std::uint32_t> argb;
    int size = 0;
    Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
    Wt_Bitmap mark;
    ASSERT_EQ(Wt_Read_Bmp("SniQ7.bmp", &mark), WT_BMP_OK);
    ASSERT_EQ(mark.height, 15);
    ASSERT_TRUE(Wt_Window_Icon(&argb, &size));
    ASSERT_EQ(size, 20);
    ASSERT_EQ(argb.size(), 400u);
    int opaque = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y) * 20 + x];
            const bool in_mark = y >= 2 && y < 17;
            const std::uint32_t rgb = in_mark ? mark.rgb[static_cast<std::size_t>(y - 2) * mark.width + x] & 0xFFFFFFu
                                              : 0xFFFFFFu;
            if (rgb == 0xFFFFFFu) {
                EXPECT_EQ(p >> 24, 0u) << x << "," << y;
            } else {
                EXPECT_EQ(p, 0xFF000000u | rgb) << x << "," << y;
                ++opaque;
            }
        }
    EXPECT_GT(opaque, 20) << "the mark is drawn";
}

}  // namespace
