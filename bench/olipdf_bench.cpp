// Rendering time of an output list of 20 pages with three drawings each
// (goal: under 3 s).
#include "bench/bench_report.h"
#include <chrono>
#include <cstdio>
#include <string>

#include "output/olipdf.h"
#include "output/olireader.h"

int Run(int, char**) {
    std::string list;
    for (int page = 0; page < 20; ++page) {
        list += "#SHOWPARA\n0x0\n5\n-1\n Seite " + std::to_string(page + 1) + ": Nachweise der Wandtafel\n#END_OF_TEXT\n0x0\n-1\n";
        for (int d = 0; d < 3; ++d) {
            list += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 16 0 7\n 6 0.02\n";
            for (int k = 0; k < 60; ++k) {
                char line[160];
                std::snprintf(line, sizeof line, " 20 %d\n 24 %d 1 %d 3\n 1 %d 0 %d 6\n 9 %d 4 %d 4 210 \xAE%d\xAF\n",
                              k % 65, k % 15, k % 15 + 1, k % 16, (k + 3) % 16, k % 15, k % 15, k);
                list += line;
            }
            list += " 18 4 1 1 5 1 5 6 1 6 \n -1\n";
        }
        list += "#NEWPAGE\n";
    }
    Oli_Document document;
    Oli_Read_Error error;
    Oli_Read_Document_Text(list.data(), list.size(), &document, &error);
    auto start = std::chrono::steady_clock::now();
    Oli_Render_Report report;
    int rc = Oli_Render_Document_Pdf(document, "/tmp/olipdf_bench.pdf", &report);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d Seiten (Ergebnis %d)\n", report.pages, rc);
    Bench_Figure("PDF von 20 Seiten mit je 3 Grafiken", s, "s", 3.0);
    std::remove("/tmp/olipdf_bench.pdf");
    return s < 3.0 ? 0 : 1;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
