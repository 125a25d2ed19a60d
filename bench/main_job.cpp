// Figures of the program's main job on the shipped sample project, in one
// run, headless: start-up with the catalogues, the annexes and the project
// file; the analysis of the sample panel and that of a full design table
// of 6 x 40 combinations, each also with every fastener design made anew
// (the memo of one analysis off); one connection design; the output list
// with its three drawings, plot files and PDF (the output set); and the
// list's PDF alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bench_install.h"
#include "bench/bench_report.h"
#include "connections/vm_design.h"
#include "output/olipdf.h"
#include "panel/analysis.h"
#include "panel/main.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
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
    return Compute_Panel_Checks(-1, -1, -1, -1, total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
}

// The analysis of the panel as it stands, then the same with every
// fastener design made anew (the figure before the memo of one analysis).
void Report_Analysis(const char* what, int runs, double goal_ms, double goal_without_ms) {
    double total = 0;
    int code = 0;
    Report(what, Median_Ms(runs, [&] { code = Analyse(&total); }), goal_ms);
    std::printf("  Ergebnis %d, größte Ausnutzung %.3f, Bemessungen %d gerechnet, %d wiederverwendet\n", code,
                total, Fastener_Memo_Designs(), Fastener_Memo_Hits());
    Fastener_Memo_Enabled = false;
    Report("  dieselbe, jede Bemessung neu gerechnet", Median_Ms(runs, [&] { code = Analyse(&total); }),
           goal_without_ms);
    Fastener_Memo_Enabled = true;
}

// The sample panel with a full design table entered by hand.
void Fill_Design_Table() {
    Panel_Data.input_mode = 0;
    const int classes[PANEL_GROUPS] = {0, 1, 2, 3, 4, 6};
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
    Fill_Panel_Connection(&connection, 0, 2, 0, 0);
    Vm_Result result{};
    Report("Eine Verbindungsbemessung", Median_Ms(1000, [&] { Vm_Design_Connection(connection, &result); }) , 0.02);

    // The whole set: list, plot files and the PDF, read and laid out once.
    Report("Ausgabesatz: Liste, drei Plotdateien und PDF",
           Median_Ms(5, [&] { code = Write_Output_List(); }), 500);
    Oli_Render_Report report{};
    const std::string pdf = root + "/work/W1_01.pdf";
    Report("PDF der Ausgabeliste", Median_Ms(3, [&] { Oli_Render_Pdf(Output_List_Path, pdf.c_str(), &report); }),
           3000);

    Read_Data_File();
    Fill_Design_Table();
    Report_Analysis("Analyse von 6 x 40 Bemessungskombinationen", 50, 0.25, 5);

    fs::current_path(source, ec);
    fs::remove_all(root, ec);
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
