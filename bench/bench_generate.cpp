// Figures for the generation of load collectives under Eurocode (eq. 6.10,
// leading action unfavourable), on one core:
//   3 permanent actions and 4 variable actions of 3 load cases each:
//     131 072 combinations examined, about 115 000 kept; goal under 0.3 s;
//   the same with 5 variable actions: 1.3 million examined, 1.15 million
//     kept; goal under 1.5 s and under 1 GB;
//   duplicate-heavy (psi_0 = 0, the same 1.3 million examined, a few
//     hundred kept); goal under 0.5 s;
// and the linear search of the holder's list that replaces the tree when
// none can be created, on the smaller structure. When python3 is there, the
// straightforward peer bench/generate_peer.py runs the first structure and
// the ratio of its processor time to this program's is printed (goal: at
// least 100); and the growth of the cost from the first structure to the
// second against kept x log(kept) (goal: at most 1). A first run can be had
// once per process only, and on a shared machine a single one says little:
// the ratio and the growth are also given for the least of this process's
// first run and those of a few fresh processes of this program (argument
// "first V FILE": the first run of 3 G + V Q alone, its processor time
// written to FILE).
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_report.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/rwbproc.h"

namespace {

Nchw_Check_Type Type = {};

const Lkom_Generation_Observer Quiet = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Permanent actions with one load case each (1.35 / 1.00), variable actions
// with three load cases each (1.5 / 0, psi_0 as given).
void Structure(int permanent, int variable, double psi0) {
    const int actions = permanent + variable;
    Nchw_Reset_Action_Table(actions);
    for (int a = 0; a < actions; ++a) Nchw_Add_Action_Item(a + 1, "Einwirkung", a < permanent ? 1 : 2, 0, 0, 2, 0);
    Nchw_Reset_Folder_Table(0);
    Nchw_Reset_Loadcase_Table(permanent + 3 * variable);
    int number = 1;
    for (int a = 0; a < permanent; ++a) Nchw_Add_Loadcase_Item(number++, "LF", a, 0);
    for (int a = permanent; a < actions; ++a)
        for (int i = 0; i < 3; ++i) Nchw_Add_Loadcase_Item(number++, "LF", a, 0);
    Nchw_Reset_Imperfection_Table(0);
    Nchw_Number_Alternative_Groups();

    Lkom_Load_Genrule_Settings(nullptr);
    Lkom_Prepare_Item_Arrays();
    Lkom_Factorisation = 2;
    Lkom_Factor_Basis = 1;
    for (int a = 0; a < actions; ++a) {
        Lkom_Factor_Row& r = Lkom_Action_Rows[a];
        r.has_factors = 1;
        if (a < permanent) {
            r.psi_dom = r.psi_sub = 1.0;
            r.gamma_sup = 1.35;
            r.gamma_inf = 1.0;
        } else {
            r.psi_dom = 1.0;
            r.psi_sub = psi0;
            r.gamma_sup = 1.5;
            r.gamma_inf = 0.0;
        }
    }
    Lkom_Rule_Index = 1;
    Lkom_Check_Kind = 0;
    Lkom_Combination_Kind = 0;
    Lkom_Leading_Unfavourable = 1;
}

struct Figure {
    double cpu = 0;  // processor seconds
    int kept = 0;
};
Figure Last;

// Processor seconds of the Python peer on the structure, or -1 when it
// cannot run (no python3, no script).
double Python_Peer(int permanent, int variable, double psi0, int* kept) {
    const std::string script = std::string(WT_SOURCE_DIR) + "/bench/generate_peer.py";
    char result[64];
    std::snprintf(result, sizeof result, "/tmp/generate_peer_%d.txt", static_cast<int>(getpid()));
    char p[16], v[16], q[16];
    std::snprintf(p, sizeof p, "%d", permanent);
    std::snprintf(v, sizeof v, "%d", variable);
    std::snprintf(q, sizeof q, "%.3f", psi0);
    const char* argv[] = {"python3", script.c_str(), p, v, q, result, nullptr};
    std::remove(result);
    if (RWBSpawnv(RWB_SPAWN_WAIT, "python3", argv) != 0) return -1;
    FILE* f = std::fopen(result, "r");
    if (!f) return -1;
    long long examined = 0;
    double seconds = -1;
    if (std::fscanf(f, "kept %d examined %lld seconds %lf", kept, &examined, &seconds) != 3) seconds = -1;
    std::fclose(f);
    std::remove(result);
    return seconds;
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); }

// Processor seconds of the generation of the structure with `variable`
// variable actions, nothing printed.
double Quiet_Run(int variable) {
    Structure(3, variable, 0.7);
    Lkom_Set_Generation_Limits(0, 2000000000, 2000, 100);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    Do_Generate_Lkoms();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    Lkom_Reset_Generated_Holder();
    return Seconds(after.ru_utime) - Seconds(before.ru_utime) + Seconds(after.ru_stime) - Seconds(before.ru_stime);
}

// The first run of the structure with `variable` variable actions in a
// fresh process of this program: its processor seconds, or -1.
double Fresh_First_Run(const char* self, int variable) {
    char result[64], v[16];
    std::snprintf(result, sizeof result, "/tmp/bench_generate_first_%d.txt", static_cast<int>(getpid()));
    std::snprintf(v, sizeof v, "%d", variable);
    const char* argv[] = {self, "first", v, result, nullptr};
    std::remove(result);
    if (RWBSpawnv(RWB_SPAWN_WAIT, self, argv) != 0) return -1;
    FILE* f = std::fopen(result, "r");
    if (!f) return -1;
    double seconds = -1;
    if (std::fscanf(f, "%lf", &seconds) != 1) seconds = -1;
    std::fclose(f);
    std::remove(result);
    return seconds;
}

// Generates with the tree (or with the linear search, when `linear`) up to
// `limit` collectives; prints the processor time in the program and in the
// system (mostly the first touch of fresh memory), the wall time (which on a
// busy machine says little) and the peak resident size. Returns the
// processor time, which the goal (0: none) is judged by.
double Generate(const char* what, int variable, double psi0, double goal, bool linear, int limit) {
    Structure(3, variable, psi0);
    Lkom_Set_Generation_Limits(0, limit, 2000, 100);
    if (linear) Nchw_Fail_Next_Allocations(1);  // no tree
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    Do_Generate_Lkoms();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const double user = Seconds(after.ru_utime) - Seconds(before.ru_utime);
    const double system = Seconds(after.ru_stime) - Seconds(before.ru_stime);
    const double cpu = user + system;
    std::printf("%s: %lld examined, %d kept, processor user %.3f s, system %.3f s, wall %.3f s, peak %ld MB%s\n",
                what, static_cast<long long>(Lkom_Generation_Results_Data.combinations_examined),
                N_GENERATED_LKOMS_EXIST, user, system, s,
                after.ru_maxrss / 1024, linear && Lkom_Tree_In_Use ? "  TREE USED" : "");
    Bench_Figure(what, cpu, "s processor", goal, goal > 0 ? BENCH_AT_MOST : BENCH_NO_GOAL);
    std::fflush(stdout);
    Last = {cpu, N_GENERATED_LKOMS_EXIST};
    Lkom_Reset_Generated_Holder();
    return cpu;
}

}  // namespace

int Run(int argc, char** argv) {
    // An argument 1 .. 4 runs that figure only.
    const bool first_only = argc > 3 && std::string(argv[1]) == "first";
    const int only = argc > 1 && !first_only ? std::atoi(argv[1]) : 0;
    Type.calculation_mode = 1;
    Type.default_rule = 2;
    Type.default_check_kind = 1;
    Type.default_combination_kind = 1;
    Nchw_Check* check = Nchw_Create_Check();
    if (!check) return 1;
    check->type = &Type;
    Lkom_Set_Generation_Observer(&Quiet);

    if (first_only) {
        const double seconds = Quiet_Run(std::atoi(argv[2]));
        FILE* f = std::fopen(argv[3], "w");
        if (!f) return 1;
        std::fprintf(f, "%.6f\n", seconds);
        std::fclose(f);
        Nchw_Free_All_Checks();
        return 0;
    }

    const int all = 2000000000;
    // The first run touches fresh memory, which costs this machine's system
    // dearly (a page fault for every 4 KB); the second run of the same
    // structure takes the memory the first one gave back.
    Figure small_first, small_again, large_first, large_again;
    // The least processor time of the first runs of each structure: this
    // process's and those of FRESH_RUNS fresh ones.
    constexpr int FRESH_RUNS = 4;
    double small_least = 0, large_least = 0;
    int small_runs = 0, large_runs = 0;
    auto least_first = [&argv](int variable, double own, int* runs) {
        double least = own;
        *runs = 1;
        for (int r = 0; r < FRESH_RUNS; ++r) {
            const double seconds = Fresh_First_Run(argv[0], variable);
            if (seconds <= 0) break;
            least = std::min(least, seconds);
            ++*runs;
        }
        return least;
    };
    if (!only || only == 1) {
        Generate("3 G + 4 Q x 3 load cases", 4, 0.7, 0.3, false, all);
        small_first = Last;
        Generate("  the same again, memory reused", 4, 0.7, 0.3, false, all);
        small_again = Last;
        small_least = least_first(4, small_first.cpu, &small_runs);
        int peer_kept = 0;
        const double peer = Python_Peer(3, 4, 0.7, &peer_kept);
        if (peer < 0) {
            std::printf("Python peer: not run (no python3 or no bench/generate_peer.py)\n");
        } else {
            std::printf("Python peer 3 G + 4 Q x 3 load cases: %d kept, processor %.3f s%s\n", peer_kept, peer,
                        peer_kept == small_first.kept ? "" : "  KEPT DIFFERS");
            Bench_Figure("  this program faster than the peer, first run", small_first.cpu > 0 ? peer / small_first.cpu : 0.0,
                         "x", 100, BENCH_AT_LEAST);
            Bench_Figure("  the same, memory reused", small_again.cpu > 0 ? peer / small_again.cpu : 0.0, "x", 100,
                         BENCH_AT_LEAST);
            std::printf("  (least of %d first runs in this run: %.4f s)\n", small_runs, small_least);
            Bench_Figure("  the same, least of those first runs", small_least > 0 ? peer / small_least : 0.0, "x", 100,
                         BENCH_AT_LEAST);
        }
        std::fflush(stdout);
    }
    if (!only || only == 2) {
        Generate("3 G + 5 Q x 3 load cases (peak also < 1 GB)", 5, 0.7, 1.5, false, all);
        large_first = Last;
        Bench_Figure("  first run: kept collectives per second", large_first.cpu > 0 ? large_first.kept / large_first.cpu : 0.0,
                     "1/s", 1000000, BENCH_AT_LEAST);
        Generate("  the same again, memory reused", 5, 0.7, 1.5, false, all);
        large_again = Last;
    }
    if (!only && small_first.kept > 1 && large_first.kept > 1 && small_least > 0) {
        large_least = least_first(5, large_first.cpu, &large_runs);
        const double k1 = small_first.kept, k2 = large_first.kept;
        const double scale = (k2 * std::log(k2)) / (k1 * std::log(k1));
        std::printf("cost growth from %d to %d kept against kept x log(kept):\n", small_first.kept, large_first.kept);
        Bench_Figure("  first runs", (large_first.cpu / small_first.cpu) / scale, "", 1.0);
        // On a shared machine a single first run says little.
        std::printf("  (least of %d and %d first runs in this run: %.4f s, %.4f s)\n", small_runs, large_runs,
                    small_least, large_least);
        Bench_Figure("  least of those first runs", (large_least / small_least) / scale, "", 1.0);
        if (small_again.cpu > 0 && large_again.cpu > 0)
            Bench_Figure("  with memory reused", (large_again.cpu / small_again.cpu) / scale, "", 1.0);
    }
    if (!only || only == 3) Generate("3 G + 5 Q x 3 load cases, psi_0 = 0", 5, 0.0, 0.5, false, all);
    if (!only || only == 4) {
        // The linear search compares each candidate with every collective
        // kept before it: a whole run of the smaller structure would take
        // minutes, so both stop after the first 20 000 collectives.
        const int part = 20000;
        const double tree = Generate("3 G + 4 Q x 3, tree, first 20 000", 4, 0.7, 0, false, part);
        const double linear = Generate("3 G + 4 Q x 3, linear search, first 20 000", 4, 0.7, 0, true, part);
        Bench_Figure("linear search / tree, first 20 000 of the smaller structure", tree > 0 ? linear / tree : 0.0,
                     "x", 0, BENCH_NO_GOAL);
    }
    Nchw_Free_All_Checks();
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
