// A user's session on a virtual X server: the server, the program in its
// window, input through XTest, screenshots and the project file.
#include "kit/xsession.h"

#include "kit/xvfb.h"

// Before the X headers, whose macros (None, Bool) it would not survive.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Session {
    pid_t server = 0;
    pid_t manager = 0;
    std::vector<pid_t> desktop;  // panels and docks
    pid_t program = 0;
    int program_status = 0;
    bool program_reaped = false;
    pid_t followed = 0;  // a process of the program's own that shows a window too
    int display_number = -1;
    Display* display = nullptr;
    Window window = 0;
    int delay_ms = 0;
    std::string dir;  // the session's installation
    std::string error;
    KeyCode spare = 0;  // a key without symbols, for characters the keyboard lacks
};
Session S;

// What the window's bench chooses for the next start (empty: this build's
// program, the sample project).
struct Timing_Choice {
    std::string program;
    std::string project;
};
Timing_Choice Timing;

// Windows come and go while the tree is searched: an error of the server is
// noted, never the end of the test process.
int Note_X_Error(Display*, XErrorEvent*) { return 0; }

bool Fail(const std::string& why) {
    S.error = why;
    return false;
}

void Sleep_Ms(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Spawns argv with the environment given; stdout and stderr to the file
// (or /dev/null); close_fd (the parent's end of a pipe whose other end the
// child inherits) is closed in the child.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& out,
            const std::string& cwd, int close_fd = -1) {
    std::vector<char*> a;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    std::vector<char*> e;
    for (const std::string& s : env) e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (close_fd >= 0) posix_spawn_file_actions_addclose(&actions, close_fd);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const char* target = out.empty() ? "/dev/null" : out.c_str();
    posix_spawn_file_actions_addopen(&actions, 1, target, O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, a[0], &actions, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : 0;
}

std::vector<std::string> Environment_Without(const std::vector<std::string>& drop) {
    std::vector<std::string> env;
    for (char** p = environ; *p; ++p) {
        const std::string var = *p;
        const std::string name = var.substr(0, var.find('='));
        bool dropped = false;
        for (const std::string& d : drop) dropped = dropped || name == d;
        if (!dropped) env.push_back(var);
    }
    return env;
}

void End_Process(pid_t* pid, int signal_number) {
    if (*pid <= 0) return;
    kill(*pid, signal_number);
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < end) {
        if (waitpid(*pid, nullptr, WNOHANG) == *pid) {
            *pid = 0;
            return;
        }
        Sleep_Ms(10);
    }
    kill(*pid, SIGKILL);
    waitpid(*pid, nullptr, 0);
    *pid = 0;
}

std::string Display_Name() { return ":" + std::to_string(S.display_number); }

// The program's top window: a viewable window whose _NET_WM_PID is the
// program's, searched below the root (a window manager reparents it).
Window Find_Program_Window(Window w, Atom pid_atom) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(S.display, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        const long pid = count == 1 && format == 32 ? *reinterpret_cast<long*>(data) : -1;
        XFree(data);
        XWindowAttributes attributes;
        if ((pid == S.program || (S.followed > 0 && pid == S.followed)) && XGetWindowAttributes(S.display, w, &attributes) && attributes.map_state == IsViewable)
            return w;
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(S.display, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) found = Find_Program_Window(children[i], pid_atom);
    if (children) XFree(children);
    return found;
}

// The processor time the program used so far (clock ticks), -1 when it is
// gone.
long Program_Ticks(char* state) {
    std::ifstream f("/proc/" + std::to_string(S.program) + "/stat");
    std::string line;
    if (!std::getline(f, line)) return -1;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    std::vector<std::string> fields;
    while (rest >> field) fields.push_back(field);
    if (fields.size() < 13) return -1;
    *state = fields[0][0];
    return std::atol(fields[11].c_str()) + std::atol(fields[12].c_str());
}

bool Reap_Program() {
    if (S.program <= 0 || S.program_reaped) return S.program_reaped;
    int status = 0;
    if (waitpid(S.program, &status, WNOHANG) == S.program) {
        S.program_reaped = true;
        S.program_status = status;
    }
    return S.program_reaped;
}

// The program's window now: the program may open its window anew (a box
// before the sheet), so it is looked up before each use.
bool Current_Window() {
    if (!S.display) return Fail("kein X-Server");
    S.window = Find_Program_Window(DefaultRootWindow(S.display), XInternAtom(S.display, "_NET_WM_PID", False));
    return S.window ? true : Fail("kein Programmfenster");
}

bool Window_To_Root(int x, int y, int* rx, int* ry) {
    if (!Current_Window()) return false;
    Window child;
    if (!XTranslateCoordinates(S.display, S.window, DefaultRootWindow(S.display), x, y, rx, ry, &child))
        return Fail("Fensterkoordinaten nicht umrechenbar");
    return true;
}

void After_Event() {
    XSync(S.display, False);
    Sleep_Ms(S.delay_ms);
}

// The key code and whether Shift is needed for a key symbol; a symbol the
// keyboard lacks goes on the spare key.
bool Key_For(KeySym sym, KeyCode* code, bool* shift) {
    *shift = false;
    *code = XKeysymToKeycode(S.display, sym);
    if (*code) {
        if (XkbKeycodeToKeysym(S.display, *code, 0, 0) != sym) *shift = XkbKeycodeToKeysym(S.display, *code, 0, 1) == sym;
        if (XkbKeycodeToKeysym(S.display, *code, 0, 0) == sym || *shift) return true;
    }
    if (!S.spare) return Fail("keine freie Taste für ein Zeichen");
    KeySym both[2] = {sym, sym};
    XChangeKeyboardMapping(S.display, S.spare, 2, both, 1);
    XSync(S.display, False);
    // The clients see the new mapping before the key comes.
    Sleep_Ms(50);
    *code = S.spare;
    return true;
}

bool Press(KeyCode code, bool down) {
    if (!XTestFakeKeyEvent(S.display, code, down ? True : False, CurrentTime)) return Fail("XTest nimmt keine Taste");
    return true;
}

// One key with the modifiers held round it, as a person types it: each
// modifier goes down as a key of its own, the pause after it, then the key
// down and up, the pause, the modifiers up, the pause (with no pause
// everything goes at once).
bool Chord(const std::vector<KeyCode>& modifiers, KeyCode code) {
    for (KeyCode m : modifiers) {
        if (!Press(m, true)) return false;
        After_Event();
    }
    if (!Press(code, true) || !Press(code, false)) return false;
    if (!modifiers.empty()) After_Event();
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
        if (!Press(*m, false)) return false;
    After_Event();
    return true;
}

// The one reading of the display: the colours (0xRRGGBB) of the rectangle
// of the root window from (x, y), width x height, row after row; false
// when it cannot be read.
bool Read_Root_Rect(int x, int y, int width, int height, std::vector<long>* rgb) {
    if (!S.display) return Fail("kein X-Server");
    if (width < 1 || height < 1) return Fail("leeres Rechteck");
    XImage* image = XGetImage(S.display, DefaultRootWindow(S.display), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return Fail("Bildschirm nicht lesbar");
    rgb->resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            (*rgb)[static_cast<std::size_t>(j) * width + i] = static_cast<long>(XGetPixel(image, i, j) & 0xFFFFFF);
    XDestroyImage(image);
    return true;
}

}  // namespace

namespace {
bool Find_Spare_Key();
}  // namespace

const std::string& Xs_Error() { return S.error; }

void Xs_Set_Delay(int ms) { S.delay_ms = ms; }

bool Xs_Start_Server(int width, int height) {
    Xs_Stop();
    const char* xvfb = "/usr/bin/Xvfb";
    if (access(xvfb, X_OK) != 0) return Fail("Xvfb fehlt (scripts/deps.sh installiert es)");
    int fds[2];
    if (pipe(fds) != 0) return Fail("keine Pipe");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    S.server = Spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                     Environment_Without({}), "", "", fds[0]);
    close(fds[1]);
    if (!S.server) {
        close(fds[0]);
        return Fail("Xvfb startet nicht");
    }
    S.display_number = Kit_Read_Display(fds[0], S.server, 10);
    close(fds[0]);
    if (S.display_number < 0) {
        End_Process(&S.server, SIGTERM);
        return Fail("Xvfb nennt keinen Bildschirm");
    }
    XSetErrorHandler(Note_X_Error);
    S.display = XOpenDisplay(Display_Name().c_str());
    if (!S.display) return Fail("Xvfb lässt sich nicht öffnen");
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(S.display, &event_base, &error_base, &major, &minor))
        return Fail("Der X-Server kennt XTest nicht");
    return Find_Spare_Key();
}

namespace {

// Notes a key code without symbols for characters the keyboard lacks (none
// when every code has symbols); true.
bool Find_Spare_Key() {
    S.spare = 0;
    int min_code = 0, max_code = 0, per = 0;
    XDisplayKeycodes(S.display, &min_code, &max_code);
    KeySym* map = XGetKeyboardMapping(S.display, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per);
    for (int c = max_code; c >= min_code && !S.spare; --c) {
        bool empty = true;
        for (int i = 0; i < per; ++i) empty = empty && map[(c - min_code) * per + i] == NoSymbol;
        if (empty) S.spare = static_cast<KeyCode>(c);
    }
    if (map) XFree(map);
    return true;
}

}  // namespace

bool Xs_Set_Keyboard_Layout(const std::string& layout) {
    if (!S.display) return Fail("kein X-Server");
    if (S.program > 0 || S.manager > 0) return Fail("Die Belegung wechselt vor dem Start der Programme");
    const char* setxkbmap = "/usr/bin/setxkbmap";
    if (access(setxkbmap, X_OK) != 0) return Fail("setxkbmap fehlt (scripts/deps.sh installiert es)");
    pid_t pid = Spawn({setxkbmap, "-display", Display_Name(), "-layout", layout}, Environment_Without({}), "", "");
    if (!pid) return Fail("setxkbmap startet nicht");
    int status = 0;
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (Clock::now() > end) {
            End_Process(&pid, SIGKILL);
            return Fail("setxkbmap endet nicht");
        }
        Sleep_Ms(20);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail("setxkbmap kennt die Belegung " + layout + " nicht");
    // The server's new map, read by a new connection (this one keeps the
    // map it read first), opened before the old one closes: a server left
    // without clients starts afresh, with its first map.
    Display* fresh = XOpenDisplay(Display_Name().c_str());
    if (!fresh) return Fail("Xvfb lässt sich nicht wieder öffnen");
    XCloseDisplay(S.display);
    S.display = fresh;
    return Find_Spare_Key();
}

namespace {

// Starts argv on the session's display, the one way every program of the
// session starts: the environment without DISPLAY and the names in `drop`,
// then DISPLAY and the settings in `extra`; stdout and stderr to the file
// `out` (or /dev/null), in cwd (or here). 0 when it cannot be started.
pid_t Start_On_Display(const std::vector<std::string>& argv, const std::vector<std::string>& drop,
                       const std::vector<std::string>& extra, const std::string& out, const std::string& cwd) {
    std::vector<std::string> names = drop;
    names.push_back("DISPLAY");
    std::vector<std::string> env = Environment_Without(names);
    env.push_back("DISPLAY=" + Display_Name());
    env.insert(env.end(), extra.begin(), extra.end());
    return Spawn(argv, env, out, cwd);
}

// Starts a program of the desktop (what: its name in the messages) into
// *pid and checks that it is still up half a second later; *pid is 0 when
// it did not start or ended at once.
bool Start_Desktop_Part(const std::vector<std::string>& argv, const std::string& what, pid_t* pid) {
    if (!S.display) return Fail("kein X-Server");
    *pid = Start_On_Display(argv, {}, {}, "", "");
    if (!*pid) return Fail(what + " startet nicht");
    Sleep_Ms(500);
    int status;
    if (waitpid(*pid, &status, WNOHANG) == *pid) {
        *pid = 0;
        return Fail(what + " endet gleich");
    }
    return true;
}

}  // namespace

bool Xs_Start_Window_Manager(const std::vector<std::string>& argv) {
    return Start_Desktop_Part(argv, "Fenstermanager " + argv[0], &S.manager);
}

bool Xs_Start_Desktop_Program(const std::vector<std::string>& argv) {
    S.desktop.push_back(0);
    return Start_Desktop_Part(argv, argv[0], &S.desktop.back());
}

// Up to max 32-bit values of a window's property into values; their number.
int Cardinals(Window w, const char* name, Atom type, long* values, int max) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(S.display, w, XInternAtom(S.display, name, False), 0, max, False, type, &actual,
                           &format, &count, &after, &data) != Success || !data)
        return 0;
    int n = 0;
    if (actual == type && format == 32)
        for (; n < static_cast<int>(count) && n < max; ++n) values[n] = reinterpret_cast<long*>(data)[n];
    XFree(data);
    return n;
}

bool Xs_Work_Area(int* x, int* y, int* width, int* height) {
    if (!S.display) return Fail("kein X-Server");
    long area[4];
    if (Cardinals(DefaultRootWindow(S.display), "_NET_WORKAREA", XA_CARDINAL, area, 4) != 4)
        return Fail("kein Arbeitsbereich genannt");
    *x = static_cast<int>(area[0]);
    *y = static_cast<int>(area[1]);
    *width = static_cast<int>(area[2]);
    *height = static_cast<int>(area[3]);
    return true;
}

bool Xs_Window_Frame(int* x, int* y, int* width, int* height, int* top) {
    if (!Current_Window()) return false;
    XWindowAttributes a;
    if (!XGetWindowAttributes(S.display, S.window, &a)) return Fail("Fenstergröße nicht lesbar");
    int rx = 0, ry = 0;
    Window child;
    if (!XTranslateCoordinates(S.display, S.window, DefaultRootWindow(S.display), 0, 0, &rx, &ry, &child))
        return Fail("Fensterkoordinaten nicht umrechenbar");
    long frame[4] = {0, 0, 0, 0};
    Cardinals(S.window, "_NET_FRAME_EXTENTS", XA_CARDINAL, frame, 4);
    *x = rx - static_cast<int>(frame[0]);
    *y = ry - static_cast<int>(frame[2]);
    *width = a.width + static_cast<int>(frame[0] + frame[1]);
    *height = a.height + static_cast<int>(frame[2] + frame[3]);
    *top = static_cast<int>(frame[2]);
    return true;
}

std::string Xs_Window_Title() {
    if (!Current_Window()) return "";
    const Atom utf8 = XInternAtom(S.display, "UTF8_STRING", False);
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(S.display, S.window, XInternAtom(S.display, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                           &actual, &format, &count, &after, &data) == Success && data) {
        if (actual == utf8 && format == 8) title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// The process of a viewable window titled so (UTF-8) that runs the
// program's executable; 0 when there is none.
static pid_t Program_Window_Titled(Window w, const std::string& title, Atom pid_atom, Atom name_atom, Atom utf8) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(S.display, w, &attributes) && attributes.map_state == IsViewable) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        std::string name;
        if (XGetWindowProperty(S.display, w, name_atom, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
                Success && data) {
            if (type == utf8 && format == 8) name.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        data = nullptr;
        long pid = 0;
        if (name == title && XGetWindowProperty(S.display, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                                                &count, &after, &data) == Success && data) {
            pid = count == 1 && format == 32 ? *reinterpret_cast<long*>(data) : 0;
            XFree(data);
        }
        std::error_code ec;
        if (pid > 0 && fs::equivalent(fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec), WT_PROGRAM_PATH, ec))
            return static_cast<pid_t>(pid);
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(S.display, w, &root, &parent, &children, &n)) return 0;
    pid_t found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) found = Program_Window_Titled(children[i], title, pid_atom, name_atom, utf8);
    if (children) XFree(children);
    return found;
}

bool Xs_Follow_Window(const std::string& title, int seconds) {
    if (!S.display) return Fail("kein X-Server");
    const Atom pid_atom = XInternAtom(S.display, "_NET_WM_PID", False);
    const Atom name_atom = XInternAtom(S.display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(S.display, "UTF8_STRING", False);
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        XSync(S.display, False);
        if (const pid_t pid = Program_Window_Titled(DefaultRootWindow(S.display), title, pid_atom, name_atom, utf8)) {
            S.followed = pid;
            // Drawn: its corner is no longer the empty window's black.
            while (Clock::now() < end && Current_Window() && Xs_Pixel(2, 2) <= 0) Sleep_Ms(50);
            Sleep_Ms(300);
            return Current_Window();
        }
        Sleep_Ms(50);
    }
    return Fail("Kein Fenster des Programms mit dem Titel \"" + title + "\"");
}

// Files Xs_Put_In_Project places beside the sample before the next start.
static std::vector<std::pair<std::string, std::string>> Files_Before_Start;

void Xs_Put_In_Project(const std::string& name, const std::string& content) {
    Files_Before_Start.emplace_back(name, content);
}

namespace {
bool Launch_Program(int seconds);
}  // namespace

bool Xs_Start_Program(int seconds) {
    if (!S.display) return Fail("kein X-Server");
    char tmpl[] = "/tmp/wt-xsession-XXXXXX";
    if (!mkdtemp(tmpl)) return Fail("kein Sitzungsverzeichnis");
    S.dir = tmpl;
    const fs::path root = S.dir;
    const fs::path source = WT_SOURCE_DIR;
    std::error_code ec;
    // The sample installation as the program's environment lays it out:
    // EXEC with the private data directory and the pictures, DATA with the
    // shipped annexes, TEMP, the desk directory ZOZU, and the project.
    for (const char* d : {"exec/Q7-Vndrl", "data", "temp", "zozu/NADS", "projekt"})
        fs::create_directories(root / d, ec);
    fs::create_directory_symlink(source / "data", root / "exec/Q7-Vndrl/DATA", ec);
    for (const auto& entry : fs::directory_iterator(source / "data/bitmaps", ec))
        if (entry.path().extension() == ".bmp") fs::create_symlink(entry.path(), root / "exec" / entry.path().filename(), ec);
    fs::copy(source / "data/NAD", root / "data/NAD", fs::copy_options::recursive, ec);
    const fs::path project = Timing.project.empty() ? source / "data/sample" : fs::path(Timing.project);
    fs::copy_file(project / "W1_01.inp", root / "projekt" / "W1_01.inp", ec);
    // A position without title file is one of the projects a test wants.
    if (!ec && fs::exists(project / "W1_01.txt")) fs::copy_file(project / "W1_01.txt", root / "projekt" / "W1_01.txt", ec);
    if (ec) return Fail("Beispielinstallation nicht angelegt: " + ec.message());
    for (const auto& [name, content] : Files_Before_Start) {
        std::ofstream f(root / "projekt" / name, std::ios::binary);
        f << content;
        if (!f.flush()) return Fail("Datei " + name + " nicht angelegt");
    }
    Files_Before_Start.clear();
    return Launch_Program(seconds);
}

bool Xs_Start_Program_Again(int seconds) {
    if (!S.display) return Fail("kein X-Server");
    if (S.dir.empty()) return Fail("keine Sitzung, in der das Programm lief");
    if (S.program > 0 && !Reap_Program()) return Fail("Das Programm läuft noch");
    S.program = 0;
    S.window = 0;
    return Launch_Program(seconds);
}

namespace {

// Starts the program on the session's installation and waits for its
// window, as Xs_Start_Program says.
bool Launch_Program(int seconds) {
    const fs::path root = S.dir;
    // Only what the user's environment holds: the presenter, the screen size
    // and the test suite's video driver are the program's own choice.
    S.program = Start_On_Display(
        {Timing.program.empty() ? WT_PROGRAM_PATH : Timing.program, "W1", "0", "1", "0"},
        {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "WT_PRESENTER", "WT_SCREEN", "WT_EVENT_SCRIPT", "EXEC", "DATA", "TEMP",
         "ZOZU"},
        {"EXEC=" + (root / "exec").string(), "DATA=" + (root / "data").string(), "TEMP=" + (root / "temp").string(),
         "ZOZU=" + (root / "zozu").string()},
        (root / "stderr.txt").string(), (root / "projekt").string());
    S.program_reaped = false;
    if (!S.program) return Fail("Das Programm startet nicht");
    const Atom pid_atom = XInternAtom(S.display, "_NET_WM_PID", False);
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end && !S.window) {
        if (Reap_Program()) return Fail("Das Programm endet ohne Fenster: " + Xs_Program_Stderr());
        S.window = Find_Program_Window(DefaultRootWindow(S.display), pid_atom);
        if (!S.window) Sleep_Ms(50);
    }
    if (!S.window) return Fail("Das Fenster des Programms erscheint nicht");
    // The sheet is drawn (the tab strip's corner is no longer the empty
    // window's black), and the program waits for input.
    while (Clock::now() < end && Current_Window() && Xs_Pixel(2, 2) <= 0) Sleep_Ms(50);
    if (!Xs_Settle(seconds)) return false;
    Sleep_Ms(200);
    if (!Xs_Settle(seconds)) return false;
    return Current_Window() ? true : Fail("Das Fenster des Programms ist wieder fort");
}

}  // namespace

bool Xs_Settle(int seconds) {
    if (!S.display) return Fail("kein X-Server");
    XSync(S.display, False);
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    long last = -2;
    int quiet = 0;
    while (Clock::now() < end) {
        if (Reap_Program()) return true;
        char state = '?';
        const long ticks = Program_Ticks(&state);
        if (ticks < 0) return true;
        quiet = ticks == last && state == 'S' ? quiet + 1 : 0;
        // Four looks 50 ms apart without processor time: it waits for input.
        if (quiet >= 4) return true;
        last = ticks;
        Sleep_Ms(50);
    }
    return Fail("Das Programm kommt nicht zur Ruhe");
}

bool Xs_Key(const std::string& combo) {
    if (!S.display) return Fail("kein X-Server");
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = combo.find('+', start);
        // "plus" alone or at the end is the key itself.
        if (plus == std::string::npos || plus == combo.size() - 1) {
            parts.push_back(combo.substr(start));
            break;
        }
        parts.push_back(combo.substr(start, plus - start));
        start = plus + 1;
    }
    std::vector<KeyCode> modifiers;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string& m = parts[i];
        const KeySym sym = m == "ctrl"    ? XK_Control_L
                           : m == "shift" ? XK_Shift_L
                           : m == "alt"   ? XK_Alt_L
                           : m == "altgr" ? XK_ISO_Level3_Shift
                                          : NoSymbol;
        if (sym == NoSymbol) return Fail("unbekannte Umschalttaste " + m);
        const KeyCode code = XKeysymToKeycode(S.display, sym);
        if (!code) return Fail("Die Tastatur hat keine Umschalttaste " + m);
        modifiers.push_back(code);
    }
    KeySym sym = XStringToKeysym(parts.back().c_str());
    if (sym == NoSymbol) return Fail("unbekannte Taste " + parts.back());
    KeyCode code;
    bool shift;
    if (!Key_For(sym, &code, &shift)) return false;
    if (shift) modifiers.push_back(XKeysymToKeycode(S.display, XK_Shift_L));
    return Chord(modifiers, code);
}

bool Xs_Type(const std::string& utf8) {
    if (!S.display) return Fail("kein X-Server");
    std::size_t i = 0;
    while (i < utf8.size()) {
        // One UTF-8 sequence into its code point.
        unsigned long cp = static_cast<unsigned char>(utf8[i]);
        int more = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
        if (more) cp &= 0x3Fu >> more;
        ++i;
        for (; more > 0 && i < utf8.size(); --more, ++i) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
        KeySym sym = cp == ' ' ? XK_space : cp < 0x100 ? cp : 0x01000000ul | cp;
        if (cp == '\n') sym = XK_Return;
        KeyCode code;
        bool shift;
        if (!Key_For(sym, &code, &shift)) return false;
        std::vector<KeyCode> modifiers;
        if (shift) modifiers.push_back(XKeysymToKeycode(S.display, XK_Shift_L));
        if (!Chord(modifiers, code)) return false;
    }
    return true;
}

bool Xs_Move(int x, int y) {
    int rx, ry;
    if (!Window_To_Root(x, y, &rx, &ry)) return false;
    XTestFakeMotionEvent(S.display, DefaultScreen(S.display), rx, ry, CurrentTime);
    After_Event();
    return true;
}

bool Xs_Put_Pointer(int x, int y) {
    if (!S.display) return Fail("kein X-Server");
    XTestFakeMotionEvent(S.display, DefaultScreen(S.display), x, y, CurrentTime);
    After_Event();
    return true;
}

bool Xs_Click(int x, int y, int clicks) {
    int rx, ry;
    if (!Window_To_Root(x, y, &rx, &ry)) return false;
    XTestFakeMotionEvent(S.display, DefaultScreen(S.display), rx, ry, CurrentTime);
    XSync(S.display, False);
    for (int c = 0; c < clicks; ++c) {
        XTestFakeButtonEvent(S.display, 1, True, CurrentTime);
        XTestFakeButtonEvent(S.display, 1, False, CurrentTime);
        XSync(S.display, False);
        // The clicks of a double click follow each other closely.
        if (c + 1 < clicks) Sleep_Ms(std::min(S.delay_ms, 60));
    }
    After_Event();
    return true;
}

bool Xs_Close_Box() {
    if (!Current_Window()) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = S.window;
    e.xclient.message_type = XInternAtom(S.display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(S.display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(S.display, S.window, False, NoEventMask, &e)) return Fail("Schließen nicht gesendet");
    After_Event();
    return true;
}

bool Xs_Screenshot(const std::string& png_path) {
    if (!S.display) return Fail("kein X-Server");
    XWindowAttributes a;
    XGetWindowAttributes(S.display, DefaultRootWindow(S.display), &a);
    std::vector<long> screen;
    if (!Read_Root_Rect(0, 0, a.width, a.height, &screen)) return false;
    std::vector<png_byte> rgb(screen.size() * 3);
    for (std::size_t i = 0; i < screen.size(); ++i) {
        rgb[i * 3] = static_cast<png_byte>((screen[i] >> 16) & 0xFF);
        rgb[i * 3 + 1] = static_cast<png_byte>((screen[i] >> 8) & 0xFF);
        rgb[i * 3 + 2] = static_cast<png_byte>(screen[i] & 0xFF);
    }
    std::error_code ec;
    fs::create_directories(fs::path(png_path).parent_path(), ec);
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(a.width);
    out.height = static_cast<png_uint_32>(a.height);
    out.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&out, png_path.c_str(), 0, rgb.data(), 0, nullptr))
        return Fail("PNG nicht geschrieben: " + png_path);
    return true;
}

long Xs_Pixel(int x, int y) {
    std::vector<long> rgb;
    return Xs_Read_Rect(x, y, 1, 1, &rgb) ? rgb[0] : -1;
}

long Xs_Count_Colour(int x, int y, int width, int height, long rgb) {
    std::vector<long> seen;
    if (!Xs_Read_Rect(x, y, width, height, &seen)) return -1;
    long count = 0;
    for (long c : seen) count += c == rgb;
    return count;
}

bool Xs_Program_Running() { return S.program > 0 && !Reap_Program(); }

int Xs_Wait_Program_End(int seconds) {
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end && !Reap_Program()) Sleep_Ms(20);
    if (!S.program_reaped) {
        kill(S.program, SIGKILL);
        waitpid(S.program, nullptr, 0);
        S.program_reaped = true;
        S.error = "Das Programm endet nicht";
        return -1;
    }
    if (!WIFEXITED(S.program_status)) return -2;
    return WEXITSTATUS(S.program_status);
}

std::string Xs_Project_Dir() { return S.dir + "/projekt"; }

std::string Xs_Read_Project() {
    std::ifstream f(Xs_Project_Dir() + "/W1_01.inp", std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

std::string Xs_Program_Stderr() {
    std::ifstream f(S.dir + "/stderr.txt", std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

namespace {

// The shared-memory picture the checksum reads the screen into (the X
// server copies the rectangle straight into it: no transfer over the
// socket); none where the server has no shared memory for this client.
struct Shared_Picture {
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    int width = 0, height = 0;
    bool refused = false;
} Shm;

void Drop_Shared_Picture() {
    if (Shm.image) {
        if (S.display) XShmDetach(S.display, &Shm.segment);
        XDestroyImage(Shm.image);
        shmdt(Shm.segment.shmaddr);
    }
    Shm = Shared_Picture{};
}

// The shared picture of width x height for the session's display, made on
// first use; nullptr where shared memory is not to be had.
XImage* Shared_Picture_Of(int width, int height) {
    if (Shm.refused) return nullptr;
    if (Shm.image && Shm.width == width && Shm.height == height) return Shm.image;
    Drop_Shared_Picture();
    if (!XShmQueryExtension(S.display)) {
        Shm.refused = true;
        return nullptr;
    }
    const int screen = DefaultScreen(S.display);
    XImage* image = XShmCreateImage(S.display, DefaultVisual(S.display, screen),
                                    static_cast<unsigned>(DefaultDepth(S.display, screen)), ZPixmap, nullptr,
                                    &Shm.segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) {
        Shm.refused = true;
        return nullptr;
    }
    const int id = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height),
                          IPC_CREAT | 0600);
    void* address = id >= 0 ? shmat(id, nullptr, 0) : reinterpret_cast<void*>(-1);
    // Marked for removal at once: gone with the last detach, also when the
    // bench is killed.
    if (id >= 0) shmctl(id, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) {
        XDestroyImage(image);
        Shm.refused = true;
        return nullptr;
    }
    Shm.segment.shmid = id;
    Shm.segment.shmaddr = image->data = static_cast<char*>(address);
    Shm.segment.readOnly = False;
    if (!XShmAttach(S.display, &Shm.segment)) {
        XDestroyImage(image);
        shmdt(address);
        Shm = Shared_Picture{};
        Shm.refused = true;
        return nullptr;
    }
    XSync(S.display, False);
    Shm.image = image;
    Shm.width = width;
    Shm.height = height;
    return image;
}

}  // namespace

void Xs_Stop() {
    if (S.program > 0 && !S.program_reaped) {
        End_Process(&S.program, SIGTERM);
    }
    S.program = 0;
    S.program_reaped = false;
    if (S.followed > 0) kill(S.followed, SIGTERM);
    S.followed = 0;
    S.window = 0;
    Drop_Shared_Picture();
    if (S.display) XCloseDisplay(S.display);
    S.display = nullptr;
    for (pid_t& p : S.desktop) End_Process(&p, SIGTERM);
    S.desktop.clear();
    End_Process(&S.manager, SIGTERM);
    End_Process(&S.server, SIGTERM);
    S.display_number = -1;
    S.spare = 0;
    if (!S.dir.empty()) {
        std::error_code ec;
        fs::remove_all(S.dir, ec);
    }
    S.dir.clear();
}

void Xs_Stop_After_Test() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    if (S.display && info && testing::Test::HasFailure()) {
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        const std::string path = "realwindow-failures/" + name + ".png";
        if (Xs_Screenshot(path)) std::fprintf(stderr, "Bildschirm bei Fehler: %s\n", path.c_str());
    }
    Xs_Stop();
}

// ---- Timing the program as the user sees it (the window's bench) ----

void Xs_Set_Program(const std::string& path) { Timing.program = path; }

std::string Xs_Program_Path() { return Timing.program.empty() ? WT_PROGRAM_PATH : Timing.program; }

void Xs_Set_Project_Source(const std::string& dir) { Timing.project = dir; }

double Xs_Program_Cpu_Seconds() {
    if (S.program <= 0 || S.program_reaped) return -1.0;
    char state = '?';
    const long ticks = Program_Ticks(&state);
    return ticks < 0 ? -1.0 : static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool Xs_Read_Rect(int x, int y, int width, int height, std::vector<long>* rgb) {
    int rx, ry;
    if (width < 1 || height < 1) return Fail("leeres Rechteck");
    return Window_To_Root(x, y, &rx, &ry) && Read_Root_Rect(rx, ry, width, height, rgb);
}

bool Xs_Rect_Checksum(int x, int y, int width, int height, unsigned long long* sum) {
    int rx, ry;
    if (width < 1 || height < 1) return Fail("leeres Rechteck");
    if (!S.display) return Fail("kein X-Server");
    if (!Window_To_Root(x, y, &rx, &ry)) return false;
    XImage* shared = Shared_Picture_Of(width, height);
    XImage* image = nullptr;
    if (shared && XShmGetImage(S.display, DefaultRootWindow(S.display), shared, rx, ry, AllPlanes))
        image = shared;
    else
        image = XGetImage(S.display, DefaultRootWindow(S.display), rx, ry, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return Fail("Bildschirm nicht lesbar");
    // The rows' bytes of the picture (without a row's padding), 64 bits at a
    // time where they fit.
    const std::size_t row_bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(image->bits_per_pixel) / 8;
    unsigned long long h = 1469598103934665603ull;
    for (int j = 0; j < height; ++j) {
        const unsigned char* row =
            reinterpret_cast<const unsigned char*>(image->data) + static_cast<std::size_t>(j) * image->bytes_per_line;
        std::size_t i = 0;
        for (; i + 8 <= row_bytes; i += 8) {
            unsigned long long word;
            std::memcpy(&word, row + i, 8);
            h = (h ^ word) * 1099511628211ull;
        }
        for (; i < row_bytes; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    if (image != shared) XDestroyImage(image);
    *sum = h;
    return true;
}

int Xs_Run_Without_Screen(const std::string& project, const std::string& script, const std::string& events,
                          const std::string& errors, int seconds) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(project).parent_path();
    std::ofstream(script) << events;
    std::vector<std::string> env = {"WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", "WT_SCREEN=1280x1024",
                                    "WT_EVENT_SCRIPT=" + script, "EXEC=" + (root / "exec").string(),
                                    "DATA=" + (root / "data").string(), "TEMP=" + (root / "temp").string(),
                                    "ZOZU=" + (root / "zozu").string()};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool own = false;
        for (const char* name : {"WT_", "SDL_", "DISPLAY=", "EXEC=", "DATA=", "TEMP=", "ZOZU=", "WAYLAND_DISPLAY="})
            own = own || v.rfind(name, 0) == 0;
        if (!own) env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = Xs_Program_Path(), a1 = "W1", a2 = "0", a3 = "1", a4 = "0";
    char* argv[] = {program.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errors.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    const fs::path before = fs::current_path();
    fs::current_path(project);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    fs::current_path(before);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    for (int i = 0; i < seconds * 20; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}
