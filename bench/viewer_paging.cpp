// Figures of the list viewer: the processor time of showing page 1, 100 and
// 1000 of lists of about 1000 pages (sections of headings, running text,
// tables and free text; the same with a long remarks text ahead; one table
// over all pages), each page laid out from its kept start, beside the goal
// (under 20 ms, the same for every page) and beside the former way (laid out
// from page 1); the time to read and lay out such a list whole; the time
// the user waits from opening the viewer on it to page 1 on the screen
// (goal under 200 ms); the largest time a key or a wheel step waits for its
// answer while the rest of such a list is laid out and its PDF written
// (goal under 50 ms); the first click of a fresh process (the sample's
// preview and the long list opened) to page 1 on the screen (goal under
// 50 ms); and the time from the preview's click on the shipped sample to
// the set in place. Each figure: minimum and median of five first runs,
// each on a list read anew (the first click: five fresh processes).
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bench_report.h"
#include "bench/bench_install.h"
// The renderer's paragraph record before the writer's function of that name.
#include "output/olipdf.h"
#include "output/screens/oliview.h"
#include "output/oliheads.h"
#include "output/olipara.h"
#include "output/olitable.h"
#include "output/oliwrite.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/screens/output_preview.h"
#include "panel/screens/startup.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "support/urto.h"

namespace {

namespace fs = std::filesystem;

constexpr int RUNS = 5;
// The click a user makes comes this long after the first screen of the
// program at the earliest (the fresh process's click waits as long).
constexpr int CLICK_AFTER_START_MS = 300;
constexpr double PAGE_ONE_GOAL_MS = 50.0;
constexpr double KEY_GOAL_MS = 50.0;
// The variable that makes the bench a fresh process of one first click:
// "sample" (the preview's click) or the path of a list to open.
constexpr const char* FIRST_CLICK_VARIABLE = "WT_BENCH_FIRST_CLICK";
constexpr const char* FIRST_CLICK_TAG = "@first-click";
constexpr double VIEWER_DPI = 145.0;  // page width in the viewer on a 1280 x 1024 screen

double Cpu_Ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Wall_Ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Figure {
    double min = 0.0, median = 0.0;
};

// The bench closes the viewer by ending its script; the frame's close then
// ends the viewer only, not the process.
int Close_Viewer_Only() { return RWB_CLOSE_ACCEPT; }

// A script for the next viewer, the frame open again: the viewer ends when
// the script is used up and its work is done.
void Next_Script(const std::string& script) {
    Wt_Set_Close_Ends_Process(0);
    RWBSetCloseFct(Close_Viewer_Only);
    Wt_Events_Reset();
    Set_MouseWheel_Activity(1);
    Wt_Load_Event_Script_Text(script, "bench");
}

// Five runs of the step (after its preparation, which is not timed).
Figure Five_Runs(const std::function<void()>& prepare, const std::function<void()>& step, bool cpu) {
    std::vector<double> times;
    for (int i = 0; i < RUNS; ++i) {
        prepare();
        const double t0 = cpu ? Cpu_Ms() : Wall_Ms();
        step();
        times.push_back((cpu ? Cpu_Ms() : Wall_Ms()) - t0);
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

void Print(const char* what, const Figure& now, double goal_ms, const Figure* former) {
    std::printf("%s", Bench_Fresh_State_Line(what, now.min, now.median, "ms", goal_ms).c_str());
    if (former) std::printf("   bisher min %8.2f ms  Median %8.2f ms", former->min, former->median);
    std::printf("\n");
}

// A table of rows rows written by the table writer.
void Write_Table(FILE* file, int rows, int seed) {
    std::vector<double> n(rows), m(rows);
    for (int i = 0; i < rows; ++i) {
        n[i] = 0.25 * (i + seed);
        m[i] = -1.5 + i * 0.125;
    }
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(3, &cols);
    std::snprintf(cols[1].heading, sizeof cols[1].heading, "%s", "N");
    std::snprintf(cols[1].kind, sizeof cols[1].kind, "%s", "kN");
    cols[1].width = 8;
    cols[1].decimals = 2;
    cols[1].data = n.data();
    std::snprintf(cols[2].heading, sizeof cols[2].heading, "%s", "M");
    std::snprintf(cols[2].kind, sizeof cols[2].kind, "%s", "kNm");
    cols[2].width = 8;
    cols[2].decimals = 3;
    cols[2].data = m.data();
    OliTabelle(file, 3, rows, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Alloc_Free(&cols);
}

// The list of sections (remarks_lines > 0: a remarks text of that many
// lines ahead of them; table_rows > 0: one table of that many rows after
// them).
bool Write_Long_List(const std::string& path, int sections, int remarks_lines, int table_rows) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    Oli_Reset_Table_Writer();
    Oli_Reset_Writer_State();
    Oli_Reset_Paragraph_State();
    Oli_Init_Headings(3, 1, 0);
    if (remarks_lines > 0) {
        std::fputs("#SHOWTEXT\n ╬HVorbemerkungen\n"_cp, file);
        for (int i = 0; i < remarks_lines; ++i)
            std::fprintf(file, " Zeile %d der Vorbemerkungen: Annahmen zu Lasten, Baustoffen und Ausführung\n"_cp, i);
        std::fputs("#END_OF_TEXT\n", file);
    }
    for (int s = 0; s < sections; ++s) {
        Oli_Heading(file, 1, "Wandtafel W%d: Nachweise", s + 1);
        Oli_Heading(file, 2, "%s", "Beanspruchung");
        for (int k = 0; k < 4; ++k)
            Oli_Paragraph(file, "%s",
                          "Die Größe der Einwirkung folgt aus der Überlagerung; Maße in cm², "
                          "Materialsicherheitsbeiwert 1.30, Kombinationsbeiwert 0.70, Summe der Kräfte 12.5 kN; "
                          "die Tragfähigkeit der Beplankung folgt aus dem Verbindungsmittelabstand."_cp);
        Oli_Heading(file, 2, "%s", "Schnittgrößen"_cp);
        Write_Table(file, 40, s);
    }
    if (table_rows > 0) {
        Oli_Heading(file, 1, "%s", "Schnittgrößen aller Kombinationen"_cp);
        Write_Table(file, table_rows, 0);
    }
    Oli_Close_Bookmarks(file);
    return std::fclose(file) == 0;
}

// The largest wait of a key: a key pressed just after the viewer looked
// for input waits until it looks again, and then for its answer. So the
// figure of a run is the longest stretch without a look between the first
// frame and the end of the work, plus the longest answer of a key or wheel
// step taken meanwhile.
double Largest_Key_Wait_Ms(const Oli_Viewer_Timing& t) {
    if (t.finished <= 0.0) return -1.0;
    double last = t.first_frame, gap = 0.0, answer = 0.0;
    for (double look : t.looks) {
        if (look >= t.finished) break;
        gap = std::max(gap, look - last);
        last = std::max(last, look);
    }
    // The first look after the work was done answers a key pressed in it.
    double after = t.finished;
    for (double look : t.looks)
        if (look >= t.finished) {
            after = look;
            break;
        }
    gap = std::max(gap, after - last);
    for (double a : t.answers) answer = std::max(answer, a);
    return (gap + answer) * 1e3;
}

// Five runs of the viewer on the list while the user pages on: Bild ab
// and a wheel step in turn every 20 ms (key repeat), over the page area.
void Key_Answers(const std::string& list) {
    std::string script = "move 400 400\n";
    for (int i = 0; i < 150; ++i) script += i % 2 ? "wait 20\nwheel -1\n" : "wait 20\nkey PgDn\n";
    std::vector<double> waits;
    for (int run = 0; run < RUNS; ++run) {
        Next_Script(script);
        Quick_OLI_View("Bench", list.c_str());
        const double wait = Largest_Key_Wait_Ms(Oli_Viewer_Last_Timing());
        if (wait >= 0.0) waits.push_back(wait);
    }
    if (waits.empty()) {
        std::printf("  Tastenantwort: keine Messung (Viewer ohne Abschluss)\n");
        return;
    }
    std::sort(waits.begin(), waits.end());
    Print("  Tastenantwort während Umbruch und PDF (größte)", {waits.front(), waits[waits.size() / 2]}, KEY_GOAL_MS,
          nullptr);
}

// Paging figures of the list at pages 1, 100 and 1000 (the last page when
// it has fewer).
void Paging(const char* name, const std::string& list) {
    Oli_Printout* printout = Oli_Printout_Read(list.c_str(), {}, nullptr);
    if (!printout) {
        std::printf("%s: nicht lesbar\n", name);
        return;
    }
    const int pages = Oli_Printout_Pages(printout);
    Oli_Printout_Free(printout);
    printout = nullptr;
    std::printf("%s: %d Seiten\n", name, pages);
    Oli_Page_Picture picture;
    std::vector<double> read_ms;  // the viewer's opening: read and laid out once
    for (int page : {1, 100, 1000}) {
        page = std::min(page, pages);
        auto prepare = [&] {
            Oli_Printout_Free(printout);
            const double t0 = Wall_Ms();
            printout = Oli_Printout_Read(list.c_str(), {}, nullptr);
            read_ms.push_back(Wall_Ms() - t0);
        };
        Figure now = Five_Runs(prepare, [&] { Oli_Printout_Picture(printout, page, VIEWER_DPI, &picture); }, true);
        Figure former = Five_Runs(
            prepare, [&] { Oli_Printout_Picture_From_Start(printout, page, VIEWER_DPI, &picture); }, true);
        char what[64];
        std::snprintf(what, sizeof what, "  Seite %d (Prozessorzeit)", page);
        Print(what, now, 20.0, &former);
    }
    std::sort(read_ms.begin(), read_ms.end());
    std::printf("  ganz gelesen und umbrochen (Uhrzeit): Median %.1f ms\n", read_ms[read_ms.size() / 2]);
    Oli_Printout_Free(printout);
    // What the user waits for: from the call of the viewer to its first
    // frame on the screen (page 1 laid out and shown first; the rest of the
    // layout and the PDF follow it and are not part of the figure).
    // Nobody closes it: the viewer ends once its work is done and the
    // script is used up.
    std::vector<double> frame_ms;
    Figure whole = Five_Runs([] { Next_Script(""); }, [&] {
        const double t0 = Wt_Monotonic_Seconds();
        Quick_OLI_View("Bench", list.c_str());
        frame_ms.push_back((Oli_Viewer_First_Frame_Time() - t0) * 1e3);
    }, false);
    std::sort(frame_ms.begin(), frame_ms.end());
    Print("  Öffnen bis Seite 1 am Schirm (Uhr)", {frame_ms.front(), frame_ms[frame_ms.size() / 2]}, 200.0, nullptr);
    std::printf("  danach Umbruch und PDF-Datei (Uhrzeit):  Median %8.2f ms\n",
                whole.median - frame_ms[frame_ms.size() / 2]);
    Key_Answers(list);
    std::remove(Oli_Pdf_Path(list.c_str()).c_str());
}

// Page 1 of the sample's preview, from the click.
void Sample_Page_One(const std::string& source) {
    const std::string root = Bench_Install(source, "viewer_paging_bench");
    if (root.empty()) {
        std::printf("Beispiel: kein Arbeitsverzeichnis\n");
        return;
    }
    std::error_code ec;
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(source + "/data/sample/" + f, root + "/work/" + f, ec);
    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    if (Panel_Start_Up(5, args) != 1) {
        std::printf("Beispiel: Start abgebrochen\n");
        return;
    }
    // The preview's click as the main sheet makes it: the set written, read
    // and laid out once, page 1 on the screen, then the rest, the PDF and the
    // set put in place; the viewer closes at once (Esc).
    Figure whole = Five_Runs([] { Next_Script(""); }, [&] { Preview_Output_List(0); }, false);
    std::printf("Beispiel W1_01 (Liste mit drei Zeichnungen)\n");
    std::printf("  Klick bis Satz an seinem Platz (Uhr)  min %8.2f ms  Median %8.2f ms\n", whole.min, whole.median);
    fs::current_path(source, ec);
    fs::remove_all(root, ec);
}

// A fresh process: the program's start-up with the sample, the user's
// pause, then one click (the sample's preview, or the list opened) and the
// time to page 1 on the screen. 0 when it was measured.
int First_Click_Run(const std::string& source, const char* what) {
    const std::string root = Bench_Install(source, "viewer_first_click");
    if (root.empty()) return 1;
    std::error_code ec;
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(source + "/data/sample/" + f, root + "/work/" + f, ec);
    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    int rc = 1;
    if (Panel_Start_Up(5, args) == 1) {
        ::usleep(CLICK_AFTER_START_MS * 1000);
        // Closed at once: only page 1 is timed.
        Wt_Load_Event_Script_Text("key Esc\n", "bench");
        const double t0 = Wt_Monotonic_Seconds();
        if (std::strcmp(what, "sample") == 0) Preview_Output_List(0);
        else Quick_OLI_View("Bench", what);
        std::printf("%s\t%.17g\n", FIRST_CLICK_TAG, (Oli_Viewer_First_Frame_Time() - t0) * 1e3);
        rc = 0;
    }
    std::fflush(stdout);
    fs::current_path(source, ec);
    fs::remove_all(root, ec);
    return rc;
}

// The first click of five fresh processes of this bench (what: see
// FIRST_CLICK_VARIABLE).
void First_Click(char** argv, const std::string& what, const char* name) {
    std::vector<double> ms;
    for (int run = 0; run < RUNS; ++run) {
        int status = 0;
        const std::string out = bench_report::Run_Once(argv, &status, FIRST_CLICK_VARIABLE, what.c_str());
        const std::size_t at = out.find(FIRST_CLICK_TAG);
        if (at != std::string::npos) ms.push_back(std::strtod(out.c_str() + at + std::strlen(FIRST_CLICK_TAG) + 1, nullptr));
    }
    if (ms.empty()) {
        std::printf("%s: keine Messung (der neue Prozess lief nicht)\n", name);
        return;
    }
    std::sort(ms.begin(), ms.end());
    char what_line[128];
    std::snprintf(what_line, sizeof what_line, "  Erster Klick bis Seite 1 (neuer Prozess)%s",
                  ms.size() == static_cast<std::size_t>(RUNS) ? "" : " (nicht alle Läufe)");
    std::printf("%s\n", name);
    Print(what_line, {ms.front(), ms[ms.size() / 2]}, PAGE_ONE_GOAL_MS, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* what = std::getenv(FIRST_CLICK_VARIABLE)) {
        unsetenv(FIRST_CLICK_VARIABLE);
        return First_Click_Run(Bench_Source(argc, argv, __FILE__), what);
    }
    // Each figure: five runs, each on a state made anew (the list read
    // again), in one process.
    Bench_Say_Load();
    const std::string source = Bench_Source(argc, argv, __FILE__);
    // The sample's start-up also starts the screen (headless) for the viewer.
    Sample_Page_One(source);
    const std::string list = "/tmp/viewer_paging_bench_" + std::to_string(::getpid()) + ".oli";
    // A section fills about a page; the remarks some 100 pages more.
    if (!Write_Long_List(list, 1000, 0, 0)) return 1;
    First_Click(argv, "sample", "Beispiel W1_01, Vorschau");
    First_Click(argv, list, "Liste aus Abschnitten, geöffnet");
    Paging("Liste aus Abschnitten", list);
    if (!Write_Long_List(list, 1000, 6000, 0)) return 1;
    Paging("dieselbe mit langen Vorbemerkungen", list);
    // One table of 62 000 rows over about 1000 pages.
    if (!Write_Long_List(list, 0, 0, 62000)) return 1;
    Paging("eine Tabelle über alle Seiten", list);
    std::remove(list.c_str());
    Bench_Say_Load();
    return 0;
}
