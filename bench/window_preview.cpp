// Figures of the preview in a real window, as the user sees them: the
// program started as the user starts it (no presenter chosen, no screen
// size given) on a virtual X server of 1024 x 768 and of 1920 x 1080 (a
// laptop's screen and a full-HD one) by the test kit's X session
// (tests/kit/xsession.h), "Vorschau" clicked through the X server, the
// screen read back and the project directory watched. The project is the
// sample with a full design table of 6 x 40 combinations (a list of some
// 390 pages). Per size and run (a fresh server and process each): click to
// page 1 on the screen; whether page 1 stood in its final place at once
// (its left edge then and after the PDF); the longest answer of a key
// (Bild ab every 100 ms while the rest is laid out and the PDF written: key
// sent to the page area changed on the screen, as the user sees the page
// turn; goal two refreshes of the display), and the answers of the keys
// after the PDF is in place (their median); click to the PDF in place
// while paging, in wall time and in the program's processor time. Every
// figure is taken on the machine as it is and again with busy processes
// on half its processors (started and stopped by the bench; WT_BENCH_BUSY
// gives their number), as on a busy desktop. Beside them the same figures of the previous release in the
// same run (WT_BENCH_PREVIOUS names its program), by turns, and headless in
// this process at the same screen size; and the whole headless main job
// (start, preview, end) as a fresh process at that size, its processor
// time and its largest memory: the goal of the window's processor time
// from click to PDF is at most 1.3 times that. Each run's line names the
// machine's load.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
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
#include "bench/bench_program.h"
#include "bench/bench_report.h"
#include "tests/panel/full_design_table.h"
#include "kit/xsession.h"
#include "output/olipdf.h"
#include "output/olipdf_fontlock.h"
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

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Fresh processes per figure (their median): the same PDF takes its worker
// from 1.6 to 2.5 s of processor time from one process to the next on a
// shared machine, so three runs let one slow pair decide the ratio
// (WT_BENCH_RUNS another number).
const int RUNS = std::getenv("WT_BENCH_RUNS") ? std::max(1, std::atoi(std::getenv("WT_BENCH_RUNS"))) : 5;
// The screens timed.
struct Screen_Size {
    int width, height;
};
constexpr Screen_Size SIZES[] = {{1024, 768}, {1920, 1080}};
// The icon "Vorschau": the icon bar stands at the screen's right edge
// (1039 on a screen 1280 wide).
constexpr int PREVIEW_FROM_RIGHT = 1280 - 1039, PREVIEW_Y = 27;
// Keys sent after the PDF is in place: the answers the ones before are
// measured against.
constexpr int KEYS_AFTER = 8;
constexpr int CLICK_AFTER_START_MS = 300;
// A user paging on steadily: Bild ab every 100 ms (or once the last one
// was answered, when that takes longer).
constexpr int KEY_EVERY_MS = 100;
constexpr double PAGE_ONE_GOAL_MS = 100.0;
// Two refreshes of a 60-Hz display.
constexpr double KEY_GOAL_MS = 33.0;
constexpr double CPU_RATIO_GOAL = 1.3;

double Ms_Since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// ---- The screen, read back through the X server (the kit's session) ----

// The first column of the row from x on that is not the viewer's grey
// ground: the left edge of the page (-1 none within 400 pixels).
int Page_Left(int x, int y) {
    std::vector<long> rgb;
    if (!Xs_Read_Rect(x, y, 400, 1, &rgb)) return -1;
    for (int i = 0; i < 400; ++i)
        if (rgb[static_cast<std::size_t>(i)] != 0x808080) return x + i;
    return -1;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The viewer's grey ground left of the page.
constexpr int GROUND_X = 20, GROUND_Y = 300;

// A checksum of the page area as the user sees it: every pixel from the
// area's top to near its bottom (a turned page may differ from the last in
// a few digits only, as the pages of the combinations of one chapter do:
// samples of the area miss them; the page counter above the area changes
// for other reasons as well: the end of the layout names the page count).
// Read through shared memory in a few milliseconds at full HD.
unsigned long long Page_Area_Sum(Screen_Size size) {
    constexpr int TOP = 90, BOTTOM_MARGIN = 40, SIDE = 20;
    unsigned long long sum = 0;
    Xs_Rect_Checksum(SIDE, TOP, size.width - 2 * SIDE, size.height - TOP - BOTTOM_MARGIN, &sum);
    return sum;
}

struct Window_Run {
    double page_one_ms = -1, page_one_cpu_ms = -1;
    int left_first = -1, left_last = -1;
    double longest_key_ms = -1;
    double first_key_ms = -1;  // the first Bild ab after page 1
    int keys = 0;
    double after_key_ms = -1;  // median answer once the PDF is in place
    double pdf_ms = -1, pdf_cpu_s = -1;
};

// Sends Bild ab and waits until the page area changes on the screen:
// the milliseconds it took (3000 at most); note is called meanwhile. The
// time is that of the start of the read that first saw the change (the
// server copies the screen when it takes the request), so the time a read
// takes to come back adds nothing, only the gap since the read before it.
template <class Note>
double Page_Down(Screen_Size size, Note note) {
    const unsigned long long before = Page_Area_Sum(size);
    const auto k0 = Clock::now();
    Xs_Key("Next");
    double took = -1.0;
    while (took < 0 && Ms_Since(k0) < 3000) {
        const double at = Ms_Since(k0);
        if (Page_Area_Sum(size) != before) took = at;
        note();
        if (took < 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (took < 0) took = Ms_Since(k0);
    while (Ms_Since(k0) < KEY_EVERY_MS) {
        note();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    note();
    return took;
}

// One fresh program in the window on a server of its own: started on the
// project of the directory, "Vorschau" clicked once it rests, Bild ab every
// 100 ms until the PDF is in place. program "" is this build's.
Window_Run Run_In_Window(const std::string& program, const std::string& project, Screen_Size size) {
    Window_Run run;
    Xs_Set_Program(program);
    Xs_Set_Project_Source(project);
    const int preview_x = size.width - PREVIEW_FROM_RIGHT;
    if (!Xs_Start_Server(size.width, size.height) || !Xs_Start_Program()) {
        std::printf("  kein Lauf im Fenster: %s\n", Xs_Error().c_str());
        Xs_Stop();
        return run;
    }
    const std::string pdf = Xs_Project_Dir() + "/W1_01.pdf";
    // The pointer on the icon a while before, as a hand moves.
    Xs_Move(preview_x, PREVIEW_Y);
    std::this_thread::sleep_for(std::chrono::milliseconds(CLICK_AFTER_START_MS));
    const double cpu0 = Xs_Program_Cpu_Seconds();
    const auto t0 = Clock::now();
    Xs_Click(preview_x, PREVIEW_Y);
    while (Ms_Since(t0) < 20000 && Xs_Pixel(GROUND_X, GROUND_Y) != 0x808080)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    run.page_one_ms = Ms_Since(t0);
    run.page_one_cpu_ms = (Xs_Program_Cpu_Seconds() - cpu0) * 1e3;
    run.left_first = Page_Left(GROUND_X, GROUND_Y);
    // Bild ab until the PDF stands in the directory: each answer is the
    // time from the key to the counter's change on the screen; a key sent
    // before the PDF was there counts, however long its answer takes.
    double longest = 0.0;
    auto Note_Pdf = [&] {
        if (run.pdf_ms >= 0 || !Exists(pdf)) return;
        run.pdf_ms = Ms_Since(t0);
        run.pdf_cpu_s = Xs_Program_Cpu_Seconds() - cpu0;
    };
    while (run.pdf_ms < 0 && Ms_Since(t0) < 60000) {
        const double took = Page_Down(size, Note_Pdf);
        if (run.keys == 0) run.first_key_ms = took;
        longest = std::max(longest, took);
        ++run.keys;
    }
    run.longest_key_ms = run.keys > 0 ? longest : -1;
    // The same keys once the work is done.
    std::vector<double> after;
    for (int i = 0; i < KEYS_AFTER && run.pdf_ms >= 0; ++i) after.push_back(Page_Down(size, [] {}));
    run.after_key_ms = Median(after);
    Xs_Key("Home");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run.left_last = Page_Left(GROUND_X, GROUND_Y);
    Xs_Stop();
    return run;
}

// The headless program as a fresh process with the event script, in the
// directory with the environment as a user has it (no presenter, screen
// size, event script or display chosen) but for the headless main job's: its
// processor time in seconds (-1 when it did not end normally) and its
// largest resident memory in MB.
double Headless_Seconds(const std::string& program, const std::string& dir, const std::string& events,
                        Screen_Size size, double* memory_mb) {
    const std::string script = dir + "/../headless_events.txt";
    std::ofstream(script) << events;
    const std::string screen = "WT_SCREEN=" + std::to_string(size.width) + "x" + std::to_string(size.height);
    const pid_t pid = Bench_Start_Program(program, dir,
                                          {"WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", screen,
                                           "WT_EVENT_SCRIPT=" + script},
                                          {"DISPLAY"});
    return Bench_Program_Seconds(pid, memory_mb);
}

// Busy processes on half the machine's processors, as other programs on a
// busy desktop: each a loop of its own, started and stopped by the bench.
std::vector<pid_t> Start_Busy_Processes() {
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // WT_BENCH_BUSY: as many busy processes instead (one per processor: a
    // desktop whose every processor is taken).
    const char* count = std::getenv("WT_BENCH_BUSY");
    const long wanted = count ? std::max(1L, std::atol(count)) : std::max(1L, processors / 2);
    std::vector<pid_t> busy;
    for (long i = 0; i < wanted; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            // Only a loop: nothing a forked copy of a threaded process may not do.
            volatile unsigned long spin = 0;
            for (;;) spin = spin + 1;
        }
        if (pid > 0) busy.push_back(pid);
    }
    return busy;
}

void Stop_Busy_Processes(std::vector<pid_t>* busy) {
    for (const pid_t pid : *busy) kill(pid, SIGKILL);
    for (const pid_t pid : *busy) waitpid(pid, nullptr, 0);
    busy->clear();
}

// The sample with a full design table of 6 x 40 combinations, saved as the
// project file of the working directory.
bool Make_Long_Project(const std::string& source, const std::string& work) {
    std::error_code ec;
    for (const char* f : {"W1_01.inp", "W1_01.txt"}) fs::copy_file(source + "/data/sample/" + f, work + "/" + f, ec);
    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    if (Panel_Start_Up(5, args) != 1) return false;
    // Duration classes the project file holds (the analysis bench's table
    // takes 6 as well, which the file refuses).
    Fill_Full_Design_Table(Panel_Data, {0, 1, 2, 3, 4, 0});
    Normalise_Panel_Data(Panel_Screens_Run());
    if (Write_Data_File(Panel_Screens_Run(), 0) != 0) return false;
    // Read back as the program will: a file it calls damaged is no bench.
    Read_Data_File(Panel_Screens_Run());
    return !Panel_Screens_Run().project_file.damaged;
}

int Close_Viewer_Only() { return RWB_CLOSE_ACCEPT; }

// The headless figures of the same list in this process on a screen of the
// size: click to page 1, the longest key wait while the rest is made (as
// the list viewer's bench counts it), click to the set in place, while
// Bild ab comes every 20 ms.
void Headless_In_Process(Screen_Size size, double* page_one_ms, double* key_ms, double* pdf_ms) {
    Exit_Grafik_Mode();
    Wt_Request_Screen_Size(size.width, size.height);
    Init_Grafik_Mode();
    std::string script = "move 400 400\n";
    for (int i = 0; i < 150; ++i) script += "wait 20\nkey PgDn\n";
    std::vector<double> page, key, pdf;
    olipdf::Font_Lock_Reset_Figures();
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
    // How long the threads kept each other out of cairo's text (all runs).
    const olipdf::Font_Lock_Figures f = olipdf::Font_Lock_Read_Figures();
    std::printf("  Schriftsperre ohne Bildschirm: längste Haltezeit PDF %.2f ms (Prozessorzeit %.2f ms), "
                "Bildschirm %.2f ms; längstes Warten des Bildschirms %.2f ms; Abschluss des PDF %.1f ms\n",
                f.worker_hold_ns / 1e6, f.worker_hold_cpu_ns / 1e6, f.other_hold_ns / 1e6, f.other_wait_ns / 1e6,
                f.finish_ns / 1e6);
}

// The figures of one program: its runs in the window (medians) and its
// whole headless main job.
struct Program_Figures {
    std::vector<double> page, page_cpu, key, first_key, after_key, pdf, pdf_cpu;
    int runs = 0, moved = 0;
    double job_s = -1.0, job_mb = -1.0;
    std::string load;  // the machine's load over its runs (first and last)
};

// The whole headless main job of the program as a fresh process, RUNS
// times: start, the preview's click, its set in place, the end (median of
// its processor time in seconds; memory_mb the median of its largest
// resident memory).
double Headless_Job(const std::string& program, const std::string& root, const std::string& tag, Screen_Size size,
                    double* memory_mb) {
    std::error_code ec;
    std::vector<double> jobs, memory;
    for (int i = 0; i < RUNS; ++i) {
        const std::string dir = root + "/" + tag + std::to_string(i);
        fs::create_directories(dir, ec);
        for (const char* f : {"W1_01.inp", "W1_01.txt"})
            fs::copy_file(root + "/work/" + f, dir + "/" + f, fs::copy_options::overwrite_existing, ec);
        const std::string icon = std::to_string(size.width - PREVIEW_FROM_RIGHT) + " " + std::to_string(PREVIEW_Y);
        double mb = -1.0;
        const double s =
            Headless_Seconds(program, dir, "wait 300\nmove " + icon + "\nclick " + icon + "\nwait 100\n", size, &mb);
        if (s >= 0) jobs.push_back(s), memory.push_back(mb);
    }
    *memory_mb = Median(memory);
    return Median(jobs);
}

// The machine's load now (the first three figures of /proc/loadavg).
std::string Load_Now() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a.empty() ? std::string("?") : a + " " + b + " " + c;
}

void Take_Run(const char* name, int number, const Window_Run& r, Program_Figures* f) {
    std::printf("  %s, Lauf %d: Seite 1 %.0f ms (Prozessor %.0f ms), Seite links %d/%d, %d Tasten, erste %.0f ms, "
                "längste %.0f ms, danach %.0f ms, PDF %.0f ms (Prozessor %.2f s); Last %s\n",
                name, number, r.page_one_ms, r.page_one_cpu_ms, r.left_first, r.left_last, r.keys, r.first_key_ms,
                r.longest_key_ms, r.after_key_ms, r.pdf_ms, r.pdf_cpu_s, Load_Now().c_str());
    if (r.page_one_ms < 0) return;
    ++f->runs;
    f->page.push_back(r.page_one_ms);
    f->page_cpu.push_back(r.page_one_cpu_ms);
    if (r.longest_key_ms >= 0) f->key.push_back(r.longest_key_ms);
    if (r.first_key_ms >= 0) f->first_key.push_back(r.first_key_ms);
    if (r.after_key_ms >= 0) f->after_key.push_back(r.after_key_ms);
    if (r.pdf_ms >= 0) f->pdf.push_back(r.pdf_ms), f->pdf_cpu.push_back(r.pdf_cpu_s);
    if (r.left_first != r.left_last) ++f->moved;
}

// A figure of the table: "-" where there is none.
std::string Cell(double value, const char* unit, int decimals = 1) {
    if (value < 0) return "-";
    char text[48];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

// One row of the table on the console (UTF-8): the label padded to 34
// characters, not bytes, so that rows with umlauts line up.
void Row(const char* what, const std::vector<std::string>& cells, const std::string& goal) {
    int characters = 0;
    for (const char* c = what; *c; ++c) characters += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
    const int pad = characters < 34 ? 34 - characters : 0;
    std::printf("  %s%*s", what, pad, "");
    for (const std::string& cell : cells) std::printf(" %15s", cell.c_str());
    std::printf("   %s\n", goal.c_str());
}

double Ratio(const Program_Figures& f) {
    const double cpu = Median(f.pdf_cpu);
    return cpu >= 0 && f.job_s > 0 ? cpu / f.job_s : -1.0;
}


}  // namespace

int main(int argc, char** argv) {
    Bench_Say_Load();
    const std::string source = Bench_Source(argc, argv, __FILE__);
    const std::string root = Bench_Install(source, "window_preview_bench");
    if (root.empty()) return 1;
    std::error_code ec;
    const std::string program = Bench_Program();
    // WT_BENCH_PREVIOUS names the program of the previous release: timed
    // beside this build's, run for run.
    const char* previous_env = std::getenv("WT_BENCH_PREVIOUS");
    const std::string previous = previous_env && *previous_env ? previous_env : "";
    setenv("WT_SCREEN", "1280x1024", 1);
    if (!Make_Long_Project(source, root + "/work")) {
        std::printf("Projekt mit 6 x 40 Kombinationen: nicht angelegt\n");
        return 1;
    }
    std::printf("Programm: %s\n", program.c_str());
    if (!previous.empty()) std::printf("Vorige Ausgabe: %s\n", previous.c_str());
    const bool with_previous = !previous.empty();
    bool any = false;
    // The machine as it is, then with busy processes beside the program.
    const char* LOADS[] = {"ruhig", "belastet"};
    // WT_BENCH_SCREEN (e.g. "1920x1080") times that one of the sizes alone.
    const char* only = std::getenv("WT_BENCH_SCREEN");
    for (const Screen_Size size : SIZES) {
        if (only && *only && std::to_string(size.width) + "x" + std::to_string(size.height) != only) continue;
        std::printf("\nBildschirm %d x %d (Last %s)\n", size.width, size.height, Load_Now().c_str());
        // Headless, in this process (the program's own code, this build).
        double h_page = -1, h_key = -1, h_pdf = -1;
        Headless_In_Process(size, &h_page, &h_key, &h_pdf);
        if (size.width == SIZES[0].width) {
            // The list the headless runs wrote.
            Oli_Render_Report report;
            Oli_Printout* printout = Oli_Printout_Read(Panel_Screens_Run().identity.output_list_path, {}, &report);
            std::printf("Liste: %d Seiten\n", printout ? Oli_Printout_Pages(printout) : 0);
            Oli_Printout_Free(printout);
        }
        Program_Figures now[2], before[2];
        const std::string project = root + "/work";
        for (int load = 0; load < 2; ++load) {
            std::vector<pid_t> busy;
            if (load == 1) busy = Start_Busy_Processes();
            if (load == 1) std::printf(" mit %zu Prozessen in Dauerschleife:\n", busy.size());
            now[load].load = before[load].load = Load_Now();
            const std::string tag = std::to_string(size.width) + "_" + LOADS[load] + "_";
            now[load].job_s = Headless_Job(program, root, tag + "ohne", size, &now[load].job_mb);
            if (with_previous)
                before[load].job_s = Headless_Job(previous, root, tag + "vorher_ohne", size, &before[load].job_mb);
            // In the window: this build and the previous release by turns,
            // each run a fresh server and program (the kit's session, this
            // build's program unless another is named).
            for (int i = 0; i < RUNS; ++i) {
                Take_Run("im Fenster", i + 1, Run_In_Window("", project, size), &now[load]);
                if (with_previous)
                    Take_Run("vorige Ausgabe", i + 1, Run_In_Window(previous, project, size), &before[load]);
            }
            now[load].load += " bis " + Load_Now();
            before[load].load = now[load].load;
            Stop_Busy_Processes(&busy);
        }
        Xs_Set_Program("");
        Xs_Set_Project_Source("");
        if (now[0].runs == 0) {
            std::printf("Keine Zahlen im Fenster (kein virtueller X-Server?)\n");
            continue;
        }
        any = true;
        // The columns: this build and the previous release by turns, on
        // the machine as it is and with the busy processes.
        auto Cells = [&](auto figure) {
            std::vector<std::string> cells;
            for (int load = 0; load < 2; ++load) {
                cells.push_back(figure(now[load]));
                cells.push_back(with_previous ? figure(before[load]) : std::string("-"));
            }
            return cells;
        };
        auto Ms = [](double v) { return Cell(v, "ms"); };
        char goal[64];
        std::printf("Median von %d neuen Prozessen, %d x %d; Last ruhig %s, belastet %s\n", RUNS, size.width,
                    size.height, now[0].load.c_str(), now[1].load.c_str());
        Row("", {"neu ruhig", "vorige ruhig", "neu belastet", "vorige belastet"}, "Ziel");
        std::snprintf(goal, sizeof goal, "%.0f ms", PAGE_ONE_GOAL_MS);
        Row("Klick bis Seite 1", Cells([&](const Program_Figures& f) { return Ms(Median(f.page)); }), goal);
        Row("Klick bis Seite 1, Prozessorzeit", Cells([&](const Program_Figures& f) { return Ms(Median(f.page_cpu)); }),
            "");
        Row("Seite 1 an ihrem Platz",
            Cells([&](const Program_Figures& f) {
                return f.runs == 0 ? std::string("-") : f.moved == 0 ? std::string("ja") : std::string("nein (sprang)");
            }),
            "");
        std::snprintf(goal, sizeof goal, "%.0f ms", KEY_GOAL_MS);
        Row("erste Tastenantwort nach Seite 1", Cells([&](const Program_Figures& f) { return Ms(Median(f.first_key)); }),
            goal);
        Row("längste Tastenantwort", Cells([&](const Program_Figures& f) { return Ms(Median(f.key)); }), goal);
        Row("längste Tastenantwort, höchste",
            Cells([&](const Program_Figures& f) {
                return Ms(f.key.empty() ? -1.0 : *std::max_element(f.key.begin(), f.key.end()));
            }),
            goal);
        Row("Tastenantwort nach dem PDF", Cells([&](const Program_Figures& f) { return Ms(Median(f.after_key)); }), "");
        Row("Klick bis PDF beim Blättern", Cells([&](const Program_Figures& f) { return Ms(Median(f.pdf)); }), "");
        Row("Prozessorzeit Klick bis PDF",
            Cells([&](const Program_Figures& f) { return Cell(Median(f.pdf_cpu), "s", 2); }), "");
        Row("ganzer Hauptlauf ohne Bildschirm", Cells([&](const Program_Figures& f) { return Cell(f.job_s, "s", 2); }),
            "");
        Row("sein größter Speicher", Cells([&](const Program_Figures& f) { return Cell(f.job_mb, "MB", 0); }), "");
        std::snprintf(goal, sizeof goal, "höchstens %.1f", CPU_RATIO_GOAL);
        Row("Verhältnis Prozessorzeit", Cells([&](const Program_Figures& f) { return Cell(Ratio(f), "", 2); }), goal);
        std::printf("  ohne Bildschirm in diesem Prozess: Seite 1 %s, längste Tastenantwort %s, PDF %s\n",
                    Ms(h_page).c_str(), Ms(h_key).c_str(), Ms(h_pdf).c_str());
        Bench_Say_Load();
    }
    fs::current_path(source, ec);
    fs::remove_all(root, ec);
    return any ? 0 : 1;
}
