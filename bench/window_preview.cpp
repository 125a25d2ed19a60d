// Figures of the preview in a real window, as the user sees them: the
// program started as the user starts it (no presenter chosen, no screen
// size given) on a virtual X server of 1280 x 1024, "Vorschau" clicked
// through the X server, the screen read back (XGetImage) and the project
// directory watched. The project is the sample with a full design table of
// 6 x 40 combinations (a list of some 90 pages). Per run (a fresh process
// each): click to page 1 on the screen; whether page 1 stood in its final
// place at once (its left edge then and after the PDF); the longest answer
// of a key (Bild ab every 100 ms while the rest is laid out and the PDF
// written: key sent to the screen changed); click to the PDF in place
// while paging, in wall time and in the program's processor time. Beside
// them the same figures headless in this process, and the whole headless
// main job (start, preview, end) as a fresh process: the goal of the
// window's processor time from click to PDF is at most 1.5 times that.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "bench/bench_install.h"
#include "bench/bench_report.h"
#include "output/olipdf.h"
#include "output/screens/oliview.h"
#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/screens/output_preview.h"
#include "panel/screens/screen_run.h"
#include "panel/screens/startup.h"
#include "platform/events.h"
#include "platform/presenter.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int RUNS = 3;
constexpr int PREVIEW_X = 1039, PREVIEW_Y = 27;  // the icon "Vorschau" on a 1280 x 1024 screen
constexpr int CLICK_AFTER_START_MS = 300;
// A user paging on steadily: Bild ab every 100 ms (or once the last one
// was answered, when that takes longer).
constexpr int KEY_EVERY_MS = 100;
constexpr double PAGE_ONE_GOAL_MS = 100.0;
constexpr double KEY_GOAL_MS = 50.0;
constexpr double CPU_RATIO_GOAL = 1.5;

double Ms_Since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The processor time (user and system, all its threads, ended ones
// included) of the process so far, in seconds; -1 when it cannot be read.
double Process_Cpu_Seconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1.0;
    // Fields after the name: state is field 3; utime 14 and stime 15.
    std::vector<std::string> fields;
    std::size_t at = close + 2;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        fields.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (fields.size() < 13) return -1.0;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (std::strtod(fields[11].c_str(), nullptr) + std::strtod(fields[12].c_str(), nullptr)) / ticks;
}

// A virtual X server of its own (-displayfd), 1280 x 1024.
struct X_Server {
    pid_t pid = -1;
    int display = -1;
};

bool Start_X_Server(X_Server* x) {
    const char* xvfb = "/usr/bin/Xvfb";
    int fds[2];
    if (access(xvfb, X_OK) != 0 || pipe(fds) != 0) return false;
    const std::string fd_text = std::to_string(fds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(xvfb), const_cast<char*>("-displayfd"), const_cast<char*>(fd_text.c_str()),
                    const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1280x1024x24"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), nullptr};
    const int spawned = posix_spawn(&x->pid, xvfb, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) return false;
    x->display = std::atoi(number.c_str());
    return true;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The program in the directory with the environment as a user has it (no
// presenter, screen size or event script chosen) on the display; extra
// settings added.
pid_t Start_Program(const std::string& program, const std::string& dir, const std::vector<std::string>& extra) {
    std::vector<std::string> settings = extra;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        bool drop = false;
        for (const char* name : {"WT_PRESENTER=", "WT_SCREEN=", "WT_EVENT_SCRIPT=", "SDL_VIDEODRIVER=", "DISPLAY="})
            drop = drop || s.rfind(name, 0) == 0;
        if (!drop) settings.push_back(s);
    }
    std::vector<char*> envp;
    for (std::string& s : settings) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// ---- The screen, read back through the X server ----

unsigned long Pixel(Display* d, int x, int y) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

// A checksum of the rectangle's pixels.
unsigned long long Area_Sum(Display* d, int x, int y, int w, int h) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long long sum = 1469598103934665603ull;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) sum = (sum ^ (XGetPixel(image, i, j) & 0xFFFFFF)) * 1099511628211ull;
    XDestroyImage(image);
    return sum;
}

// The first column of the row from x on that is not the viewer's grey
// ground: the left edge of the page (-1 none within 400 pixels).
int Page_Left(Display* d, int x, int y) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 400, 1, AllPlanes, ZPixmap);
    if (!image) return -1;
    int left = -1;
    for (int i = 0; i < 400 && left < 0; ++i)
        if ((XGetPixel(image, i, 0) & 0xFFFFFF) != 0x808080) left = x + i;
    XDestroyImage(image);
    return left;
}

// The pointer moved onto the place (as a hand does, a while before), then
// pressed and released there; returns when the press is sent.
void Point_At(Display* d, int x, int y) {
    XTestFakeMotionEvent(d, 0, x, y, CurrentTime);
    XFlush(d);
}

void Click(Display* d) {
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

void Key(Display* d, KeySym sym) {
    const KeyCode code = XKeysymToKeycode(d, sym);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    XFlush(d);
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The viewer's grey ground left of the page, and the strip of its tool row
// with the page counter.
constexpr int GROUND_X = 20, GROUND_Y = 300;
constexpr int COUNTER_X = 18, COUNTER_Y = 40, COUNTER_W = 432, COUNTER_H = 24;

struct Window_Run {
    double page_one_ms = -1, page_one_cpu_ms = -1;
    int left_first = -1, left_last = -1;
    double longest_key_ms = -1;
    int keys = 0;
    double pdf_ms = -1, pdf_cpu_s = -1;
};

// One fresh program in the window: started, "Vorschau" clicked once its
// first screen stands, Bild ab every 100 ms until the PDF is in place.
Window_Run Run_In_Window(const std::string& program, const std::string& dir, int display) {
    Window_Run run;
    Display* d = XOpenDisplay((":" + std::to_string(display)).c_str());
    if (!d) return run;
    const pid_t pid = Start_Program(program, dir, {"DISPLAY=:" + std::to_string(display)});
    const std::string pdf = dir + "/W1_01.pdf";
    // The first screen: the icon's pixel set and unchanged for a while.
    unsigned long long last = 0;
    auto stable_since = Clock::now();
    const auto start = Clock::now();
    while (Ms_Since(start) < 20000) {
        const unsigned long long now = Area_Sum(d, PREVIEW_X - 16, PREVIEW_Y - 16, 32, 32);
        if (now != last) {
            last = now;
            stable_since = Clock::now();
        } else if (Pixel(d, PREVIEW_X, PREVIEW_Y) != 0 && Ms_Since(stable_since) > CLICK_AFTER_START_MS) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Point_At(d, PREVIEW_X, PREVIEW_Y);
    std::this_thread::sleep_for(std::chrono::milliseconds(CLICK_AFTER_START_MS));
    const double cpu0 = Process_Cpu_Seconds(pid);
    const auto t0 = Clock::now();
    Click(d);
    while (Ms_Since(t0) < 20000 && Pixel(d, GROUND_X, GROUND_Y) != 0x808080)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    run.page_one_ms = Ms_Since(t0);
    run.page_one_cpu_ms = (Process_Cpu_Seconds(pid) - cpu0) * 1e3;
    run.left_first = Page_Left(d, GROUND_X, GROUND_Y);
    // Bild ab until the PDF stands in the directory: each answer is the
    // time from the key to the counter's change on the screen; a key sent
    // before the PDF was there counts, however long its answer takes.
    double longest = 0.0;
    auto Note_Pdf = [&] {
        if (run.pdf_ms >= 0 || !Exists(pdf)) return;
        run.pdf_ms = Ms_Since(t0);
        run.pdf_cpu_s = Process_Cpu_Seconds(pid) - cpu0;
    };
    while (run.pdf_ms < 0 && Ms_Since(t0) < 60000) {
        const unsigned long long before = Area_Sum(d, COUNTER_X, COUNTER_Y, COUNTER_W, COUNTER_H);
        const auto k0 = Clock::now();
        Key(d, XK_Next);
        while (Ms_Since(k0) < 3000 && Area_Sum(d, COUNTER_X, COUNTER_Y, COUNTER_W, COUNTER_H) == before) {
            Note_Pdf();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        longest = std::max(longest, Ms_Since(k0));
        ++run.keys;
        while (Ms_Since(k0) < KEY_EVERY_MS) {
            Note_Pdf();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Note_Pdf();
    }
    run.longest_key_ms = run.keys > 0 ? longest : -1;
    Key(d, XK_Home);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run.left_last = Page_Left(d, GROUND_X, GROUND_Y);
    XCloseDisplay(d);
    Stop(pid);
    return run;
}

// The headless program as a fresh process with the event script: its
// processor time in seconds (-1 when it did not end normally).
double Headless_Seconds(const std::string& program, const std::string& dir, const std::string& events) {
    const std::string script = dir + "/../headless_events.txt";
    std::ofstream(script) << events;
    const pid_t pid = Start_Program(program, dir,
                                    {"WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", "WT_SCREEN=1280x1024",
                                     "WT_EVENT_SCRIPT=" + script});
    if (pid < 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 1) return -1;
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// The sample with a full design table of 6 x 40 combinations, saved as the
// project file of the working directory.
bool Make_Long_Project(const std::string& source, const std::string& work) {
    std::error_code ec;
    for (const char* f : {"W1_01.inp", "W1_01.txt"}) fs::copy_file(source + "/data/sample/" + f, work + "/" + f, ec);
    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    if (Panel_Start_Up(5, args) != 1) return false;
    Panel_Data.input_mode = 0;
    // Duration classes the project file holds (the analysis bench's table
    // takes 6 as well, which the file refuses).
    const int classes[PANEL_GROUPS] = {0, 1, 2, 3, 4, 0};
    for (int g = 0; g < PANEL_GROUPS; ++g) {
        Combination_Group& group = Panel_Data.design_table.groups[g];
        group.used = 1;
        group.duration_class = classes[g];
        for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
            Combination_Record& c = group.records[r];
            c.used = 1;
            c.duration_class = classes[g];
            c.e_left = 5.0 + 0.1 * r;
            c.e_right = 6.0 + 0.1 * r;
            c.f_v = 8.0 + 0.2 * r;
        }
    }
    Normalise_Panel_Data(Panel_Screens_Run());
    if (Write_Data_File(Panel_Screens_Run(), 0) != 0) return false;
    // Read back as the program will: a file it calls damaged is no bench.
    Read_Data_File(Panel_Screens_Run());
    return !Panel_Screens_Run().project_file.damaged;
}

int Close_Viewer_Only() { return RWB_CLOSE_ACCEPT; }

// The headless figures of the same list in this process: click to page 1,
// the longest key wait while the rest is made (as the list viewer's bench
// counts it), click to the set in place, while Bild ab comes every 20 ms.
void Headless_In_Process(double* page_one_ms, double* key_ms, double* pdf_ms) {
    std::string script = "move 400 400\n";
    for (int i = 0; i < 150; ++i) script += "wait 20\nkey PgDn\n";
    std::vector<double> page, key, pdf;
    for (int run = 0; run < RUNS; ++run) {
        Wt_Set_Close_Ends_Process(0);
        RWBSetCloseFct(Close_Viewer_Only);
        Wt_Events_Reset();
        Wt_Load_Event_Script_Text(script, "bench");
        const double t0 = Wt_Monotonic_Seconds();
        Preview_Output_List(0);
        const Oli_Viewer_Timing t = Oli_Viewer_Last_Timing();
        // A viewer whose script ran out first left its set to be finished.
        Oli_View_Finish_Pending();
        page.push_back((t.first_frame - t0) * 1e3);
        if (t.finished > 0) pdf.push_back((t.finished - t0) * 1e3);
        double gap = 0.0, last = t.first_frame, answer = 0.0;
        for (double look : t.looks) {
            if (t.finished > 0 && look >= t.finished) break;
            gap = std::max(gap, look - last);
            last = std::max(last, look);
        }
        for (double a : t.answers) answer = std::max(answer, a);
        key.push_back((gap + answer) * 1e3);
    }
    *page_one_ms = Median(page);
    *key_ms = Median(key);
    *pdf_ms = Median(pdf);
}

}  // namespace

int main(int argc, char** argv) {
    Bench_Say_Load();
    const std::string source = Bench_Source(argc, argv, __FILE__);
    const std::string root = Bench_Install(source, "window_preview_bench");
    if (root.empty()) return 1;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // WT_BENCH_PROGRAM names another build of the program (the previous
    // release) to time in its place.
    const char* other = std::getenv("WT_BENCH_PROGRAM");
    const std::string program =
        other && *other ? other : (self.parent_path().parent_path() / "panel" / "wandtafel").string();
    setenv("WT_SCREEN", "1280x1024", 1);
    if (!Make_Long_Project(source, root + "/work")) {
        std::printf("Projekt mit 6 x 40 Kombinationen: nicht angelegt\n");
        return 1;
    }
    std::printf("Programm: %s\n", program.c_str());
    // Headless, in this process (the program's own code, this build).
    double h_page = -1, h_key = -1, h_pdf = -1;
    // Another build's program has no headless figures in this process.
    if (!(other && *other)) Headless_In_Process(&h_page, &h_key, &h_pdf);
    Oli_Render_Report report;
    Oli_Printout* printout = Oli_Printout_Read(Panel_Screens_Run().identity.output_list_path, {}, &report);
    std::printf("Liste: %d Seiten\n", printout ? Oli_Printout_Pages(printout) : 0);
    Oli_Printout_Free(printout);
    // The whole headless main job as a fresh process: start, the preview's
    // click, its set in place, the end.
    std::vector<double> jobs;
    for (int i = 0; i < RUNS; ++i) {
        const std::string dir = root + "/headless" + std::to_string(i);
        fs::create_directories(dir, ec);
        for (const char* f : {"W1_01.inp", "W1_01.txt"})
            fs::copy_file(root + "/work/" + f, dir + "/" + f, fs::copy_options::overwrite_existing, ec);
        const double s = Headless_Seconds(program, dir, "wait 300\nmove 1039 27\nclick 1039 27\nwait 100\n");
        if (s >= 0) jobs.push_back(s);
    }
    const double job_s = Median(jobs);
    X_Server x;
    if (!Start_X_Server(&x)) {
        std::printf("Kein virtueller X-Server (Xvfb): keine Zahlen im Fenster\n");
        return 0;
    }
    std::vector<double> page, page_cpu, key, pdf, pdf_cpu;
    int moved = 0;
    for (int i = 0; i < RUNS; ++i) {
        const std::string dir = root + "/fenster" + std::to_string(i);
        fs::create_directories(dir, ec);
        for (const char* f : {"W1_01.inp", "W1_01.txt"})
            fs::copy_file(root + "/work/" + f, dir + "/" + f, fs::copy_options::overwrite_existing, ec);
        const Window_Run r = Run_In_Window(program, dir, x.display);
        std::printf("  Lauf %d: Seite 1 %.0f ms (Prozessor %.0f ms), Seite links %d/%d, %d Tasten, längste %.0f ms, "
                    "PDF %.0f ms (Prozessor %.2f s)\n",
                    i + 1, r.page_one_ms, r.page_one_cpu_ms, r.left_first, r.left_last, r.keys, r.longest_key_ms,
                    r.pdf_ms, r.pdf_cpu_s);
        if (r.page_one_ms >= 0) page.push_back(r.page_one_ms), page_cpu.push_back(r.page_one_cpu_ms);
        if (r.longest_key_ms >= 0) key.push_back(r.longest_key_ms);
        if (r.pdf_ms >= 0) pdf.push_back(r.pdf_ms), pdf_cpu.push_back(r.pdf_cpu_s);
        if (r.left_first != r.left_last) ++moved;
    }
    Stop(x.pid);
    std::printf("Im Fenster (Median von %d neuen Prozessen)          ohne Bildschirm (dieser Lauf)\n", RUNS);
    std::printf("  Klick bis Seite 1        %8.1f ms (Ziel %.0f)   %8.1f ms\n", Median(page), PAGE_ONE_GOAL_MS, h_page);
    std::printf("  Klick bis Seite 1, Prozessorzeit %8.1f ms\n", Median(page_cpu));
    std::printf("  Seite 1 an ihrem Platz   %s\n", moved == 0 ? "ja (kein Sprung)" : "nein (sprang)");
    std::printf("  längste Tastenantwort    %8.1f ms (Ziel %.0f)   %8.1f ms\n", Median(key), KEY_GOAL_MS, h_key);
    std::printf("  Klick bis PDF beim Blättern %8.1f ms            %8.1f ms\n", Median(pdf), h_pdf);
    std::printf("  Prozessorzeit Klick bis PDF %6.2f s; ganzer Hauptlauf ohne Bildschirm %6.2f s; Verhältnis %.2f "
                "(Ziel höchstens %.1f)\n",
                Median(pdf_cpu), job_s, job_s > 0 ? Median(pdf_cpu) / job_s : -1.0, CPU_RATIO_GOAL);
    Bench_Say_Load();
    fs::current_path(source, ec);
    fs::remove_all(root, ec);
    return 0;
}
