// Figures of the program's main job on the shipped sample project, in one
// run, headless: start-up with the catalogues, the annexes and the project
// file; the analysis of the sample panel and that of a full design table
// of 6 x 40 combinations, each also with every fastener design made anew
// (the memo of one analysis off); one connection design; the output list
// with its three drawings, plot files and PDF (the output set); the list's
// PDF alone; what the preview waits for before its page 1 (the list and
// plot files of the full design table staged); and the whole main job in one call (Run_Main_Job: read,
// normalise, analyse, the output set), as the link test runs it. Then the program itself as a fresh process, as the user
// starts it: its processor time for the whole main job and for the start
// alone (up to its first screen, then ended).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bench_install.h"
#include "bench/bench_program.h"
#include "tests/panel/full_design_table.h"
#include "bench/bench_report.h"
#include "connections/vm_design.h"
#include "output/olipdf.h"
#include "panel/analysis.h"
#include "panel/run_state.h"
#include "panel/main.h"
#include "panel/main_job.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/sheathing_capacity.h"
#include "panel/screens/startup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Median of runs of the step, in milliseconds.
double Median_Ms(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Report(const char* what, double ms, double goal_ms) { Bench_Figure(what, ms, "ms", goal_ms); }

int Analyse(double* total) {
    double u[7];
    return Compute_Panel_Checks(Panel_Screens_Run(), -1, -1, -1, -1, total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
}

// The analysis of the panel as it stands, then the same with every
// fastener design made anew (the figure before the memo of one analysis).
void Report_Analysis(const char* what, int runs, double goal_ms, double goal_without_ms) {
    double total = 0;
    int code = 0;
    Report(what, Median_Ms(runs, [&] { code = Analyse(&total); }), goal_ms);
    std::printf("  Ergebnis %d, größte Ausnutzung %.3f, Bemessungen %d gerechnet, %d wiederverwendet\n", code,
                total, Fastener_Memo_Designs(Panel_Screens_Run()), Fastener_Memo_Hits(Panel_Screens_Run()));
    Panel_Screens_Run().fastener_memo.enabled = false;
    Report("  dieselbe, jede Bemessung neu gerechnet", Median_Ms(runs, [&] { code = Analyse(&total); }),
           goal_without_ms);
    Panel_Screens_Run().fastener_memo.enabled = true;
}

// The sample panel with a full design table entered by hand.
void Fill_Design_Table() { Fill_Full_Design_Table(Panel_Data, {0, 1, 2, 3, 4, 6}); }

// The program without a screen as a fresh process, in a project directory
// of its own below root (dir_name), with the event script given (empty: the
// program starts, shows its first screen and ends, as a script that is
// exhausted ends it): the processor time (user and system) of the program
// in seconds, -1 when it could not be run or did not end normally.
double Program_Seconds(const std::string& root, const std::string& source, const char* dir_name,
                       const std::string& events) {
    std::error_code ec;
    const std::string dir = root + "/" + dir_name;
    fs::create_directories(dir, ec);
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(source + "/data/sample/" + f, dir + "/" + f, fs::copy_options::overwrite_existing, ec);
    const std::string script = dir + ".txt";
    std::ofstream(script) << events;
    std::fflush(stdout);
    return Bench_Program_Seconds(
        Bench_Start_Program(Bench_Program(), dir, {"WT_EVENT_SCRIPT=" + script, "WT_SCREEN=1280x1024"}));
}

// The main job of scripts/run.sh: the utilisation tab and its picture, the
// preview (list, plot files, PDF) and its picture, the end without saving.
double Main_Job_Seconds(const std::string& root, const std::string& source) {
    const std::string dir = root + "/hauptlauf";
    std::ostringstream events;
    events << "wait 50\nmove 311 30\nwait 100\nclick 311 30\nwait 100\nsnapshot " << dir
           << "/W1_01_Ausnutzungen.png\nmove 1039 27\nwait 300\nclick 1039 27\nwait 200\nsnapshot " << dir
           << "/W1_01_Vorschau.png\nwait 50\n";
    return Program_Seconds(root, source, "hauptlauf", events.str());
}

// Stages the preview's list and plot files once and removes them again;
// the staging's result.
int Stage_Preview_Once() {
    Oli_Preview preview;
    const int code = Stage_Output_Preview(Panel_Screens_Run(), &preview);
    std::error_code ec;
    fs::remove(preview.list, ec);
    for (const std::string& plot : preview.plots) fs::remove(plot, ec);
    return code;
}

// The preview in a window waits for less: the analysis kept, the list's
// head and its plot files written (the check chapters are written while
// page 1 shows). The time until the preview may begin; the set's files
// are removed once the list is written.
double Stream_Preview_Front_Ms(int* code) {
    Oli_Preview preview;
    const auto t0 = Clock::now();
    *code = Stream_Output_Preview(Panel_Screens_Run(), &preview);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    Output_Preview_Written();
    std::error_code ec;
    fs::remove(preview.list, ec);
    for (const std::string& plot : preview.plots) fs::remove(plot, ec);
    return ms;
}

}  // namespace

int Run(int argc, char** argv) {
    const std::string source = Bench_Source(argc, argv, __FILE__);
    const std::string root = Bench_Install(source, "main_job_bench");
    if (root.empty()) {
        std::fprintf(stderr, "Kein Arbeitsverzeichnis\n");
        return 1;
    }
    std::error_code ec;
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        fs::copy_file(source + "/data/sample/" + f, root + "/work/" + f, ec);

    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    auto t0 = Clock::now();
    if (Panel_Start_Up(5, args) != 1) {
        std::fprintf(stderr, "Start abgebrochen\n");
        return 1;
    }
    Report("Start mit Katalogen, Anhang und Projektdatei",
           std::chrono::duration<double, std::milli>(Clock::now() - t0).count(), 200);

    Report_Analysis("Analyse der Beispieltafel", 100, 0.05, 1);
    int code = 0;

    Vm_Connection connection{};
    Fill_Panel_Connection(Panel_Data, &connection, 0, 2, 0, 0);
    Vm_Result result{};
    Report("Eine Verbindungsbemessung", Median_Ms(1000, [&] { Vm_Design_Connection(connection, &result); }) , 0.02);

    // The whole set: list, plot files and the PDF, read and laid out once.
    Report("Ausgabesatz: Liste, drei Plotdateien und PDF",
           Median_Ms(5, [&] { code = Write_Output_List(Panel_Screens_Run()); }), 500);
    Oli_Render_Report report{};
    const std::string pdf = root + "/work/W1_01.pdf";
    Report("PDF der Ausgabeliste", Median_Ms(3, [&] { Oli_Render_Pdf(Panel_Screens_Run().identity.output_list_path, pdf.c_str(), &report); }),
           3000);
    Report("Hauptlauf in einem Aufruf: lesen, normalisieren, rechnen, Liste, Plots, PDF",
           Median_Ms(3, [&] { code = Run_Main_Job(Panel_Screens_Run(), MAIN_JOB_OUTPUT, nullptr); }), 3500);

    Run_Main_Job(Panel_Screens_Run(), MAIN_JOB_READ, nullptr);
    Fill_Design_Table();
    Report_Analysis("Analyse von 6 x 40 Bemessungskombinationen", 50, 0.25, 5);
    // What the preview waits for before its page 1: the list and its plot
    // files of the full design table staged (the analysis kept, the PDF
    // and the syncs come after page 1). Each staged set is abandoned.
    Report("Vorschau bis zur Liste: Liste und Plotdateien von 6 x 40 Kombinationen gestaged",
           Median_Ms(9, [&] { code = Stage_Preview_Once(); }), 40);
    std::vector<double> fronts;
    for (int i = 0; i < 9; ++i) fronts.push_back(Stream_Preview_Front_Ms(&code));
    std::sort(fronts.begin(), fronts.end());
    Report("Vorschau im Fenster bis zum Anfang der Liste: Kopf und Plotdateien von 6 x 40 Kombinationen",
           fronts[fronts.size() / 2], 15);

    // The program as the user starts it, each a fresh process: the whole
    // main job, and the start alone (command line to the first screen).
    // Both are processor time, so a busy machine raises them less than the
    // wall clock; the load is printed with the figures.
    // A busy machine scatters one process's time widely: each run of the
    // bench takes the median of three programs, so that the figure's
    // median is that of fifteen.
    std::vector<double> jobs;
    for (int i = 0; i < 3; ++i)
        if (const double job = Main_Job_Seconds(root, source); job >= 0) jobs.push_back(job);
    if (jobs.size() < 3) {
        std::printf("Hauptlauf ohne Bildschirm: Programm nicht gelaufen\n");
    } else {
        std::sort(jobs.begin(), jobs.end());
        Bench_Figure("Hauptlauf ohne Bildschirm (Prozessorzeit, Median je 3 Programme)", jobs[1], "s", 0.15);
    }
    const double start = Program_Seconds(root, source, "start", "");
    if (start < 0)
        std::printf("Start allein: Programm nicht gelaufen\n");
    else
        Bench_Figure("Start allein bis zum ersten Bild (Prozessorzeit)", start, "s", 0.08);

    fs::current_path(source, ec);
    fs::remove_all(root, ec);
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
