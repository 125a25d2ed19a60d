// Figures of the list viewer: the processor time of showing page 1, 100 and
// 1000 of lists of about 1000 pages (sections of headings, running text,
// tables and free text; the same with a long remarks text ahead; one table
// over all pages), each page laid out from its kept start, beside the goal
// (under 20 ms, the same for every page) and beside the former way (laid out
// from page 1); the time to read and lay out such a list whole; the time
// the user waits from opening the viewer on it to page 1 on the screen
// (goal under 200 ms); and the time from the preview's click on the shipped
// sample (output set written, read and laid out once) to page 1 on the
// screen, beside the goal (under 150 ms), and to the set in place. Each
// figure: minimum and median of five first runs, each on a list read anew.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
    std::vector<double> frame_ms;
    Figure whole = Five_Runs([] { Wt_Load_Event_Script_Text("key Esc\n", "bench"); }, [&] {
        const double t0 = Wt_Monotonic_Seconds();
        Quick_OLI_View("Bench", list.c_str());
        frame_ms.push_back((Oli_Viewer_First_Frame_Time() - t0) * 1e3);
    }, false);
    std::sort(frame_ms.begin(), frame_ms.end());
    Print("  Öffnen bis Seite 1 am Schirm (Uhr)", {frame_ms.front(), frame_ms[frame_ms.size() / 2]}, 200.0, nullptr);
    std::printf("  danach Umbruch und PDF-Datei (Uhrzeit):  Median %8.2f ms\n",
                whole.median - frame_ms[frame_ms.size() / 2]);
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
    std::vector<double> frame_ms;
    Figure whole = Five_Runs([] { Wt_Load_Event_Script_Text("key Esc\n", "bench"); }, [&] {
        const double t0 = Wt_Monotonic_Seconds();
        Preview_Output_List(0);
        frame_ms.push_back((Oli_Viewer_First_Frame_Time() - t0) * 1e3);
    }, false);
    std::sort(frame_ms.begin(), frame_ms.end());
    std::printf("Beispiel W1_01 (Liste mit drei Zeichnungen)\n");
    Print("  Klick bis Seite 1 am Schirm (Uhr)", {frame_ms.front(), frame_ms[frame_ms.size() / 2]}, 150.0, nullptr);
    std::printf("  Klick bis Satz an seinem Platz (Uhr)  min %8.2f ms  Median %8.2f ms\n", whole.min, whole.median);
    fs::current_path(source, ec);
    fs::remove_all(root, ec);
}

}  // namespace

int main(int argc, char** argv) {
    // Each figure: five runs, each on a state made anew (the list read
    // again), in one process.
    Bench_Say_Load();
    const std::string source = Bench_Source(argc, argv, __FILE__);
    // The sample's start-up also starts the screen (headless) for the viewer.
    Sample_Page_One(source);
    const std::string list = "/tmp/viewer_paging_bench_" + std::to_string(::getpid()) + ".oli";
    // A section fills about a page; the remarks some 100 pages more.
    if (!Write_Long_List(list, 1000, 0, 0)) return 1;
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
