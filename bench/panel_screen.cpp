// Figures for switching the main screen to the utilisation tab, headless:
// the analysis of every combination and check and the drawing of the page
// up to the shown frame, for a panel of 200 x 240 cm with two OSB sheathings
// and three design combinations. The goal is under 30 ms. A second argument
// names a PNG file that receives the page as shown.
#include "bench/bench_report.h"
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bench_install.h"
#include "forms/areas/area.h"
#include "panel/screens/main_sheet.h"
#include "panel/paneldata.h"
#include "panel/screens/startup.h"
#include "panel/screens/utilisation_page.h"
#include "platform/curob.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/snapshot.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int RUNS = 40;
constexpr double GOAL_MS = 30.0;

double Ms_Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Design loads of a wall panel in a storey: line loads from the floor above,
// point loads on the ribs and the racking force of wind, in three
// combinations of the classes "mittel" and "kurz".
void Load_Sample_Panel() {
    Panel_Data.input_mode = 0;
    struct Row {
        int group, duration_class;
        double f_v, e_left, e_right, f_c_edge, f_c_inner;
    };
    const Row rows[] = {
        {0, 2, 0.0, 18.0, 18.0, 4.0, 3.0},
        {1, 3, 9.5, 12.0, 12.0, 2.5, 2.0},
        {1, 3, 11.0, 6.0, 9.0, 1.5, 1.0},
    };
    int next[PANEL_GROUPS] = {};
    for (const Row& r : rows) {
        Combination_Group& g = Panel_Data.design_table.groups[r.group];
        g.used = 1;
        g.duration_class = r.duration_class;
        Combination_Record& c = g.records[next[r.group]++];
        c.used = 1;
        c.duration_class = r.duration_class;
        c.f_v = r.f_v;
        c.e_left = r.e_left;
        c.e_right = r.e_right;
        c.values_a[0] = r.f_c_edge;
        c.values_a[1] = r.f_c_inner;
    }
}

}  // namespace

int Run(int argc, char** argv) {
    const std::string source = Bench_Source(argc, argv, __FILE__);
    const std::string png = argc > 2 ? argv[2] : "";
    setenv("WT_SCREEN", "1280x1024", 1);
    const std::string root = Bench_Install(source, "panel_screen_bench");
    if (root.empty()) {
        std::fprintf(stderr, "Kein Arbeitsverzeichnis\n");
        return 1;
    }
    std::error_code ec;

    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    if (Panel_Start_Up(5, args) != 1) {
        std::fprintf(stderr, "Start abgebrochen\n");
        return 1;
    }
    Load_Sample_Panel();
    // The page area of the main sheet.
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 220, 1);
    const int area = Area_Create(9, 55, NPIXEL_X - 14, NPIXEL_Y - 13, 0, 0);
    Activate_Prop_Sheet();

    std::vector<double> times;
    for (int run = 0; run < RUNS; ++run) {
        const auto t0 = Clock::now();
        Area_Clear(area);
        Draw_Utilisation_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFlsh();
        times.push_back(Ms_Since(t0));
    }
    if (!png.empty()) Wt_Snapshot_Png(png.c_str());
    const int checks = Panel_Data.check_list.count;
    Area_Delete(area);
    On_Frame_Close();
    fs::current_path(source, ec);
    fs::remove_all(root, ec);

    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("Median von %d Runden, %d Nachweise\n", RUNS, checks);
    Bench_Figure("Wechsel zur Ausnutzungskarte (Analyse und Zeichnen)", median, "ms", GOAL_MS);
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
