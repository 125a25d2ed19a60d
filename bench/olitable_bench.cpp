// Figures for the table writer on a long result table: 5000 rows of 10
// number columns read through a stride from one array of records, written
// with the flags 0x2 (drop zero rows) and 0x10 (first, last and changing rows
// only), as the result tables of the output list do. The goal is under
// 200 ms per table. For comparison the same table is written with every row
// shown.
#include "bench/bench_report.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "output/olitable.h"
#include "support/urto.h"

namespace {

constexpr int ROWS = 5000;
constexpr int COLUMNS = 10;
constexpr int RUNS = 10;

using Clock = std::chrono::steady_clock;

double Ms_Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// One row of results: a position and ten values, as a result record holds them.
struct Record {
    double x;
    double values[COLUMNS];
    int flags;
};

double Best_Of(int runs, const Oli_Column* cols, int flags, long* bytes) {
    double best = 1e30;
    for (int run = 0; run < runs; ++run) {
        FILE* file = std::tmpfile();
        if (!file) return -1;
        Clock::time_point t0 = Clock::now();
        OliTabelle(file, COLUMNS + 1, ROWS, cols, nullptr, nullptr, 0, flags, nullptr, nullptr, 0, nullptr);
        best = std::min(best, Ms_Since(t0));
        std::fflush(file);
        *bytes = std::ftell(file);
        std::fclose(file);
    }
    return best;
}

}  // namespace

int Run(int, char**) {
    std::vector<Record> records(ROWS);
    for (int r = 0; r < ROWS; ++r) {
        Record& rec = records[static_cast<std::size_t>(r)];
        rec.x = r * 0.01;
        for (int k = 0; k < COLUMNS; ++k) {
            // smooth curves with a few sign changes, zero stretches and plateaus
            double v = std::sin(r * (k + 1) * 0.0013) * (100.0 + 10 * k);
            if (k % 3 == 0 && r % 500 < 50) v = 0.0;
            if (k % 4 == 1) v = std::round(v / 25.0) * 25.0;
            rec.values[k] = v;
        }
        rec.flags = 0;
    }
    Oli_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(COLUMNS + 1, &cols);
    for (int k = 0; k < COLUMNS; ++k) {
        Oli_Column& c = cols[k + 1];
        std::snprintf(c.heading, sizeof c.heading, "V%d", k + 1);
        std::snprintf(c.kind, sizeof c.kind, "kN");
        c.width = 8;
        c.decimals = 2;
        c.data = &records[0].values[k];
        c.stride = static_cast<int>(sizeof(Record));
    }
    long bytes = 0;
    double changes = Best_Of(RUNS, cols, OLI_TABLE_DROP_ZERO_ROWS | OLI_TABLE_CHANGES, &bytes);
    std::printf("table of %d rows x %d strided columns: best of %d, %ld bytes\n", ROWS, COLUMNS, RUNS, bytes);
    Bench_Figure("  flags 0x2|0x10", changes, "ms", 200.0);
    double all = Best_Of(3, cols, OLI_TABLE_DROP_ZERO_ROWS, &bytes);
    std::printf("the same table with every row shown: best of 3, %ld bytes\n", bytes);
    Bench_Figure("  flag 0x2", all, "ms", 0, BENCH_NO_GOAL);
    Alloc_Free(&cols);
    return changes < 200.0 ? 0 : 1;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
