// Figures for the set-up of the wall panel's design situations, which runs
// before every analysis (every redraw of the utilisation tab): the
// hand-over of the annex's EN 1990 factors plus the lookup of the panel's
// six actions. Goal: under 20 µs per set-up.
#include "bench/bench_report.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/nad_current.h"
#include "nachweise/factors/fakt_lookup.h"
#include "nachweise/factors/nad_transfer.h"

namespace {

constexpr double GOAL_MICROSECONDS = 20.0;

// The panel's six requests: self weight, permanent loads, imposed loads,
// snow, wind, earthquake.
constexpr int KIND[6] = {1, 1, 2, 2, 2, 6};
constexpr int PSI_INDEX[6] = {1, 1, 1, 7, 8, 11};

double Sink = 0;  // keeps the factors from being optimised away

void Set_Up_Design_Situations(int situation, int above_1000m) {
    NAD_Set_Snow_Above_1000m(above_1000m);
    NAD_Transfer_EC0_Factors();
    for (int a = 0; a < 6; ++a) {
        const Fakt_Factor_Request request{221, 1, 2, 1, situation, KIND[a], PSI_INDEX[a], 0, 0, nullptr};
        double f[4];
        Fakt_Get_Request_Factors(&request, &f[0], &f[1], &f[2], &f[3]);
        Sink += f[0] + f[1] + f[2] + f[3];
    }
}

}  // namespace

int Run(int, char**) {
    if (!std::getenv("WT_PRESENTER")) setenv("WT_PRESENTER", "headless", 1);
    // The shipped annexes of this source tree, unless DATA is set.
    if (!std::getenv("DATA")) {
        const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
        if (std::filesystem::is_directory(data / "NAD")) setenv("DATA", data.c_str(), 1);
    }
    // The first call prepares the annex library (registry, file of the
    // annex in force); that is start-up work, not part of the figure.
    Set_Up_Design_Situations(1, 0);
    std::printf("annex in force: %s\n", NAD_Get_Name());

    constexpr int ROUNDS = 200000;
    double best = 1e30;
    for (int batch = 0; batch < 5; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ROUNDS; ++i) Set_Up_Design_Situations(1 << (i % 3), i & 1);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        const double each = us / ROUNDS;
        if (each < best) best = each;
    }
    std::printf("%d set-ups (hand-over + 6 lookups) per batch, best of 5 batches (checksum %.1f)\n", ROUNDS, Sink);
    Bench_Figure("one set-up of the design situations", best, "us", GOAL_MICROSECONDS);
    return best < GOAL_MICROSECONDS ? 0 : 1;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
