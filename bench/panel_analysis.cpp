// Figures for the panel analysis with the real connection design: the
// shipped sample panel (goal at most 0.05 ms per analysis), a full design
// table (6 groups x 40 combinations, goal at most 0.25 ms) and a typical
// table of 10 combinations (goal under 1 ms), every check on, with the
// input check's share of an analysis (goal at most 5 %); each also with
// every fastener design made anew (the memo of one analysis off), with the
// number of designs made and served.
// One argument, "beispiel", "tabelle" or "klein", runs only the sample
// panel, the full table or the typical table with the annex, each analysis
// 200 times and untimed beyond that: the run for a profiler (valgrind --tool=callgrind
// --toggle-collect=Compute_Panel_Checks*, WT_BENCH_FIRST_RUN=1).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "annex/nad_ec5.h"
#include "bench/bench_install.h"
#include "bench/bench_report.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_design.h"
#include "panel/analysis.h"
#include "panel/run_state.h"
#include "panel/input_check.h"
#include "panel/paneldata.h"
#include "panel/sheathing_capacity.h"
#include "panel/screens/startup.h"

namespace {

NAD_EC5_Params Annex;

// The default panel (two OSB sheathings, staples) on C24, design loads.
void Panel_With(int groups, int records) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.header.rib_material = Panel_Data.header.chord_material = 0;
    Panel_Data.header.inner_rib_material = Panel_Data.header.bottom_chord_material = 0;
    Apply_Derived_Values(Panel_Data);
    Panel_Data.input_mode = 0;
    const int classes[6] = {0, 1, 2, 3, 4, 6};
    for (int g = 0; g < groups; ++g) {
        Combination_Group& group = Panel_Data.design_table.groups[g];
        group.used = 1;
        group.duration_class = classes[g];
        for (int r = 0; r < records; ++r) {
            Combination_Record& c = group.records[r];
            c.used = 1;
            c.duration_class = classes[g];
            c.e_left = 5.0 + r * 0.1;
            c.e_right = 6.0 + r * 0.1;
            c.values_a[0] = 2.0;
            c.values_a[1] = 1.0;
            c.f_v = 8.0 + 0.2 * r;
        }
    }
    Combination_Group& service = Panel_Data.service_table.groups[0];
    service.used = 1;
    service.records[0].used = 1;
    service.records[0].f_v = 6.0;
}

// The median of 200 analyses after a first one; the input check's share of
// an analysis beside it.
double Time_Analyses(const char* what, double goal_ms) {
    double u[7];
    double total = 0;
    int code = Compute_Panel_Checks(Panel_Screens_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        code = Compute_Panel_Checks(Panel_Screens_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    Bench_Figure(what, median, "ms", goal_ms);
    std::printf("  Ergebnis %d, größte Ausnutzung %.3f\n", code, total);
    return median;
}

// The input check before every analysis, in per cent of the analysis.
void Time_Input_Check(double analysis_ms) {
    std::vector<double> times;
    int code = 0;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < 10; ++k) code |= Panel_Input_Check(Panel_Screens_Run());
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                        10);
    }
    std::sort(times.begin(), times.end());
    Bench_Figure("  davon die Prüfung der Eingaben", 100.0 * times[times.size() / 2] / analysis_ms, "%", 5.0);
    if (code) std::printf("  Eingaben abgelehnt: %s\n", Panel_Input_Fault_Text(Panel_Screens_Run()));
}

// goal_without_ms: the goal before the memo, for the run that designs anew.
void Measure(const char* what, int groups, int records, double goal_ms, double goal_without_ms) {
    Panel_With(groups, records);
    Time_Input_Check(Time_Analyses(what, goal_ms));
    std::printf("  Verbindungsbemessungen: %d gerechnet, %d wiederverwendet\n", Fastener_Memo_Designs(Panel_Screens_Run()),
                Fastener_Memo_Hits(Panel_Screens_Run()));
    Panel_Screens_Run().fastener_memo.enabled = false;
    Time_Analyses("  dieselbe, jede Bemessung neu gerechnet", goal_without_ms);
    Panel_Screens_Run().fastener_memo.enabled = true;
}

// The shipped sample project read as the program starts up (its annex,
// its catalogues); false when it cannot be installed or read.
bool Sample_Panel(std::string* root) {
    const std::string source = Bench_Source(0, nullptr, __FILE__);
    *root = Bench_Install(source, "panel_analysis_bench");
    if (root->empty()) return false;
    std::error_code ec;
    for (const char* f : {"W1_01.inp", "W1_01.txt"})
        std::filesystem::copy_file(source + "/data/sample/" + f, *root + "/work/" + f, ec);
    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    return Panel_Start_Up(5, args) == 1;
}

void Remove_Install(const std::string& root) {
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    if (!root.empty()) std::filesystem::remove_all(root, ec);
}

int Run(int argc, char** argv) {
    const char* only = argc > 1 ? argv[1] : "";
    const bool table_only = std::strcmp(only, "tabelle") == 0 || std::strcmp(only, "klein") == 0;
    if (!table_only) {
        std::string root;
        if (!Sample_Panel(&root)) {
            std::fprintf(stderr, "Beispieltafel nicht gelesen (Installation oder Start abgebrochen)\n");
            Remove_Install(root);
            return 1;
        }
        Panel_Screens_Run().fastener_memo.design = Vm_Design_Connection;
        if (std::strcmp(only, "beispiel") == 0) {
            Time_Analyses("Analyse der Beispieltafel", 0.05);
            Remove_Install(root);
            return 0;
        }
        Time_Input_Check(Time_Analyses("Analyse der Beispieltafel", 0.05));
        std::printf("  Verbindungsbemessungen: %d gerechnet, %d wiederverwendet\n", Fastener_Memo_Designs(Panel_Screens_Run()),
                    Fastener_Memo_Hits(Panel_Screens_Run()));
        Remove_Install(root);
    }
    Panel_Screens_Run().fastener_memo.design = Vm_Design_Connection;
    NAD_Init_EC5(&Annex);
    Vm_Annex_EC5 = &Annex;
    if (std::strcmp(only, "tabelle") == 0) {
        Panel_With(6, 40);
        Time_Analyses("volle Bemessungstabelle, 6 x 40 Kombinationen", 0.25);
        return 0;
    }
    if (std::strcmp(only, "klein") == 0) {
        Panel_With(1, 10);
        Time_Analyses("übliche Tabelle, 10 Kombinationen", 1.0);
        return 0;
    }
    Measure("volle Bemessungstabelle, 6 x 40 Kombinationen", 6, 40, 0.25, 5.0);
    Measure("übliche Tabelle, 10 Kombinationen", 1, 10, 1.0, 1.0);
    Vm_Annex_EC5 = nullptr;
    Measure("volle Bemessungstabelle, DIN 1052", 6, 40, 0.25, 5.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
