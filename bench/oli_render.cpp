// Rendering time of a whole printout: an output list of 20 pages with three
// drawings each (goal: under 3 s) followed by three plot files of 2000
// entities each, every one on a page of its own, into one PDF.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "output/olipdf.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"

namespace {

std::string List_Text() {
    std::string list;
    for (int page = 0; page < 20; ++page) {
        list += "#SHOWPARA\n0x0\n5\n-1\n Seite " + std::to_string(page + 1) + ": Nachweise\n#END_OF_TEXT\n0x0\n-1\n";
        for (int d = 0; d < 3; ++d) {
            list += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 16 0 7\n 6 0.02\n";
            for (int k = 0; k < 60; ++k) {
                char line[160];
                std::snprintf(line, sizeof line,
                              " 20 %d\n 24 %d 1 %d 3\n 1 %d 0 %d 6\n 8 6\n 9 %d 4 %d 4 210 \xAE%d\xAF\n", k % 65,
                              k % 15, k % 15 + 1, k % 16, (k + 3) % 16, k % 15, k % 15, k);
                list += line;
            }
            list += " -1\n";
        }
        list += "#NEWPAGE\n";
    }
    return list;
}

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

int main() {
    const std::string list = "/tmp/oli_render_bench.oli";
    FILE* f = std::fopen(list.c_str(), "w");
    if (!f) return 1;
    std::string text = List_Text();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    std::vector<std::string> plots;
    for (int i = 1; i <= 3; ++i) {
        plots.push_back("/tmp/oli_render_bench0" + std::to_string(i) + ".SPF");
        if (!Write_Plot(plots.back(), 2000)) return 1;
    }
    Oli_Render_Report report;
    auto start = std::chrono::steady_clock::now();
    int rc = Oli_Render_Pdf(list.c_str(), "/tmp/oli_render_bench.pdf", &report);
    double list_s = Seconds_Since(start);
    std::printf("Ausgabeliste: %d Seiten mit 60 Zeichnungen in %.3f s (Ergebnis %d, Ziel unter 3 s)\n", report.pages,
                list_s, rc);
    Oli_Render_Report all;
    start = std::chrono::steady_clock::now();
    int rc_all = Oli_Render_With_Plots_Pdf(list.c_str(), plots, "/tmp/oli_render_bench.pdf", &all);
    double all_s = Seconds_Since(start);
    std::printf("mit 3 Plotdateien zu je 2000 Elementen: %d Seiten in %.3f s (Ergebnis %d)\n", all.pages, all_s,
                rc_all);
    std::remove(list.c_str());
    std::remove("/tmp/oli_render_bench.pdf");
    for (const std::string& p : plots) std::remove(p.c_str());
    return list_s < 3.0 && rc == OLI_RENDER_OK && rc_all == OLI_RENDER_OK ? 0 : 1;
}
