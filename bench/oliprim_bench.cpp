// Figures for the drawing primitives: 10^5 primitives (lines, filled
// polygons, rectangles, centred texts, dimensions' turned texts) drawn into
// both targets at once, a plot file and a graphic block of an output list,
// as the panel drawings do. The goal is well under 0.5 s (buffered writes).
#include "bench/bench_report.h"
#include <chrono>
#include <cstdio>

#include "output/oligraf.h"
#include "output/oliprim.h"
#include "output/uoliplot.h"

int Run(int, char**) {
    constexpr int COUNT = 100000;
    FILE* plot = std::tmpfile();
    FILE* list = std::tmpfile();
    if (!plot || !list) {
        std::fprintf(stderr, "no temporary files\n");
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    Plot_Open(plot, -10, -10, 1010, 1010, 0.01, 0.0, "Benchmark");
    Plot_Set_Filling(5);
    Plot_Set_Pen(1);
    Plot_Begin_Oli_Graphic(list, -10, -10, 1010, 1010, 0.015, 0.0, nullptr);
    for (int i = 0; i < COUNT; ++i) {
        double x = (i % 1000) * 1.0, y = (i / 1000) * 10.0;
        switch (i % 5) {
        case 0: Plot_Line(x, y, x + 5, y + 7); break;
        case 1: {
            const double xs[4] = {x, x + 4, x + 4, x}, ys[4] = {y, y, y + 6, y + 6};
            Plot_Filled_Polygon(4, xs, ys);
            break;
        }
        case 2: Plot_Rectangle(x, y, x + 3, y + 2); break;
        case 3: Plot_Text_Centred(x, y, "240"); break;
        default: Plot_Text_Centred_Angle(x, y, "5"); break;
        }
    }
    Plot_Graphic_Printf(" -1\n");
    Plot_Release_Graphic_File(list);
    std::fflush(list);
    long list_size = std::ftell(list);
    std::fflush(plot);
    long plot_size = std::ftell(plot);
    int closed = Plot_Close();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char what[96];
    std::snprintf(what, sizeof what, "%d primitives into plot file and graphic block", COUNT);
    Bench_Figure(what, seconds, "s", 0.5);
    std::printf("plot file %ld bytes, graphic block %ld bytes, plot closed with %d\n", plot_size,
                list_size, closed);
    std::fclose(list);
    return closed == 0 ? 0 : 1;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
