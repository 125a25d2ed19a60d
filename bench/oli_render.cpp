// Rendering time of the plot pages of a printout: three plot files of 2000
// entities each, every one on a page of its own, into one PDF after a short
// list (the list of 20 pages with its drawings: olipdf_bench); and of a
// graphic block of 32 000 and 64 000 lines without an opcode number (each
// skipped and named in the report: the time should double, not quadruple).
#include "bench/bench_report.h"
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "output/olipdf.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"

namespace {

// A plot of a 500 x 300 frame at 1:25 with areas, lines and texts.
bool Write_Plot(const std::string& path, int n) {
    Plot_Reset_State();
    FILE* file = Plot_Create_File(path.c_str());
    if (!file) return false;
    Plot_Open(file, 0, 0, 500, 300, 0.04, 0.0, "Ansicht M 1:%d", 25);
    Plot_Set_Font(2);
    for (int k = 0; k < n / 4; ++k) {
        double x = (k * 37) % 480, y = (k * 53) % 280;
        Plot_Set_Filling(k % 8);
        Plot_Rectangle(x, y, x + 15, y + 10);
        Plot_Filled_Circle(x + 5, y + 5, 4);
        Plot_Line(x, y, x + 20, y + 20);
        Plot_Text(x, y, "Rippe");
    }
    return Plot_Close() == PLOT_OK;
}

double Seconds_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int Run(int, char**) {
    const std::string list = "/tmp/oli_render_bench.oli";
    FILE* f = std::fopen(list.c_str(), "w");
    if (!f) return 1;
    std::fputs("#SHOWTEXT\n Zeichnungen der Wandtafel\n#END_OF_TEXT\n", f);
    std::fclose(f);
    std::vector<std::string> plots;
    for (int i = 1; i <= 3; ++i) {
        plots.push_back("/tmp/oli_render_bench0" + std::to_string(i) + ".SPF");
        if (!Write_Plot(plots.back(), 2000)) return 1;
    }
    Oli_Render_Report report;
    auto start = std::chrono::steady_clock::now();
    int rc = Oli_Render_With_Plots_Pdf(list.c_str(), plots, "/tmp/oli_render_bench.pdf", &report);
    double s = Seconds_Since(start);
    std::printf("3 Plotdateien zu je 2000 Elementen: %d Seiten (Ergebnis %d)\n", report.pages, rc);
    Bench_Figure("3 Plotdateien zu je 2000 Elementen", s, "s", 0, BENCH_NO_GOAL);
    for (int lines : {32000, 64000}) {
        f = std::fopen(list.c_str(), "w");
        if (!f) return 1;
        std::fputs("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n", f);
        for (int k = 0; k < lines; ++k) std::fputs(" x 1 2 3 4\n", f);
        std::fputs(" -1\n", f);
        std::fclose(f);
        Oli_Render_Report faults;
        start = std::chrono::steady_clock::now();
        int frc = Oli_Render_Pdf(list.c_str(), "/tmp/oli_render_bench.pdf", &faults);
        const double seconds = Seconds_Since(start);
        char what[96];
        std::snprintf(what, sizeof what, "Grafik mit %d Zeilen ohne Befehlsnummer (Ergebnis %d, %zu Meldungen)", lines,
                      frc, faults.warnings.size());
        Bench_Figure(what, seconds, "s", 0, BENCH_NO_GOAL);
    }
    std::remove(list.c_str());
    std::remove("/tmp/oli_render_bench.pdf");
    for (const std::string& p : plots) std::remove(p.c_str());
    return rc == OLI_RENDER_OK ? 0 : 1;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
