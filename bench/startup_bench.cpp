// Figures for the start-up of the panel program, headless: from the command
// line to the first drawn screen (a sheet over the whole frame shown), with
// the nine fastener catalogue files read from the repository's data, the
// annexes, the default panel and graphics mode. The goal is under 200 ms.
// Each run forgets the catalogues first so that every file is read again.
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
#include "catalogues/vmdat.h"
#include "panel/screens/startup.h"
#include "platform/curob.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int RUNS = 15;
constexpr double GOAL_MS = 200.0;

double Ms_Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

}  // namespace

int Run(int argc, char** argv) {
    const std::string source = Bench_Source(argc, argv, __FILE__);
    const std::string root = Bench_Install(source, "startup_bench");
    if (root.empty()) {
        std::fprintf(stderr, "Kein Arbeitsverzeichnis\n");
        return 1;
    }
    std::error_code ec;

    std::vector<double> times;
    int records = 0;
    for (int run = 0; run < RUNS; ++run) {
        VmKat_Forget_Catalogues();
        Set_CurOb_Privat_Datapath((root + "/data").c_str());
        char a0[] = "wandtafel", a1[] = "W1", a2[] = "x", a3[] = "3", a4[] = "y";
        char* args[] = {a0, a1, a2, a3, a4, nullptr};
        const auto t0 = Clock::now();
        if (Panel_Start_Up(5, args) != 1) {
            std::fprintf(stderr, "Start abgebrochen\n");
            return 1;
        }
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 0, "Wandtafel", 0, 0);
        Activate_Prop_Sheet();
        times.push_back(Ms_Since(t0));
        records = VmKat_Get_Record_Count(0);
        On_Frame_Close();
    }
    fs::current_path(source, ec);
    fs::remove_all(root, ec);

    // The first start of the process is the one a user waits for; the
    // later ones find the system's caches warm.
    const double first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("Nagelkatalog mit %d Zeilen\n", records);
    Bench_Figure("Start bis zum ersten Bild, erster im Prozess", first, "ms", GOAL_MS);
    Bench_Figure("Start bis zum ersten Bild, Median der weiteren", times[times.size() / 2], "ms", GOAL_MS);
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
