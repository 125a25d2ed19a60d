// Figures for the generation of load collectives over alternative groups,
// beside a distinct-only peer: Eurocode eq. (6.10), each variable action
// leading in turn, one permanent action with one load case and K variable
// actions with two alternative load cases each, the alternatives in folder
// groups (an alternative folder per action) or letter groups (at most ten),
// with and without two imperfections (calculation mode 2, one at a time,
// both signs). The peer is bench/generate_groups_peer.py (python3 through
// the spawn layer), which makes every distinct collective once in the
// program's order and keeps them in a list. For each structure: processor
// seconds of five first runs of this program (each in a fresh process, so
// that memory is fresh as in the program) and of five runs of the peer,
// min and median, the ratio of the medians and of the minima against the
// goal of 10 (50 at K = 12), the processor time per collective kept against
// one random memory access of this machine (a walk through a random cycle
// over 256 MB; goal at most 3 at K = 12), and the peak resident size; at the
// end the growth of the cost with the collectives kept against kept x
// log(kept) (goal at most 1). The
// combinations walked are those the enumerator produced; the others of
// those examined it passed over (each only repeats an earlier collective or
// is refused).
//
//   bench_generate_groups            every structure
//   bench_generate_groups N          structure N only (1 .. 8)
//   bench_generate_groups first N F  one run of structure N, figures to F
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/rwbproc.h"
#include "support/bigblock.h"

namespace {

Nchw_Check_Type Type = {};

const Lkom_Generation_Observer Quiet = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

struct Structure_Case {
    const char* what;
    int k;         // variable actions
    bool letter;   // letter groups, else folder groups
    bool imperfections;
    int expected;  // collectives kept, counted by hand
};

// Kept: per leading action 2 members unfavourable x 3^(k-1) for the others
// (favourable, or one of two members unfavourable) x 2 for the permanent
// load case, plus the 2 collectives of the permanent load case alone; with
// the imperfections all of it for none and each of +1, -1, +2, -2.
constexpr int Kept_By_Hand(int k, bool imperfections) {
    int three = 1;
    for (int i = 1; i < k; ++i) three *= 3;
    return (k * 4 * three + 2) * (imperfections ? 5 : 1);
}

const Structure_Case Cases[] = {
    {"folder groups, K = 8", 8, false, false, Kept_By_Hand(8, false)},
    {"folder groups, K = 10", 10, false, false, Kept_By_Hand(10, false)},
    {"folder groups, K = 12", 12, false, false, Kept_By_Hand(12, false)},
    {"letter groups, K = 8", 8, true, false, Kept_By_Hand(8, false)},
    {"letter groups, K = 10", 10, true, false, Kept_By_Hand(10, false)},
    {"folder groups, K = 8, imperfections", 8, false, true, Kept_By_Hand(8, true)},
    {"folder groups, K = 10, imperfections", 10, false, true, Kept_By_Hand(10, true)},
    {"letter groups, K = 9, imperfections", 9, true, true, Kept_By_Hand(9, true)},
};
constexpr int CASE_COUNT = static_cast<int>(sizeof Cases / sizeof Cases[0]);

void Hand_Over(const Structure_Case& c) {
    const int actions = 1 + c.k;
    Nchw_Reset_Action_Table(actions);
    for (int a = 0; a < actions; ++a) Nchw_Add_Action_Item(a + 1, "Einwirkung", a == 0 ? 1 : 2, 0, 0, 2, 0);
    Nchw_Reset_Folder_Table(c.letter ? 0 : c.k);
    if (!c.letter)
        for (int a = 1; a <= c.k; ++a) Nchw_Add_Folder_Item("Alternativ", a, -1, 1, a - 1);
    Nchw_Reset_Loadcase_Table(1 + 2 * c.k);
    Nchw_Add_Loadcase_Item(1, "G", 0, 0);
    for (int a = 1; a <= c.k; ++a)
        for (int i = 0; i < 2; ++i) Nchw_Add_Loadcase_Item(2 * a + i, "Q", a, c.letter ? a : -a);
    Nchw_Reset_Imperfection_Table(c.imperfections ? 2 : 0);
    if (c.imperfections)
        for (int i = 1; i <= 2; ++i) Nchw_Add_Imperfection_Item(i, "Schiefstellung");
    Nchw_Number_Alternative_Groups();

    Lkom_Load_Genrule_Settings(nullptr);
    Lkom_Prepare_Item_Arrays();
    Lkom_Factorisation = 2;
    Lkom_Factor_Basis = 1;
    for (int a = 0; a < actions; ++a) {
        Lkom_Factor_Row& r = Lkom_Action_Rows[a];
        r.has_factors = 1;
        r.psi_dom = 1.0;
        r.psi_sub = a == 0 ? 1.0 : 0.7;
        r.gamma_sup = a == 0 ? 1.35 : 1.5;
        r.gamma_inf = a == 0 ? 1.0 : 0.0;
    }
    for (int i = 0; i < Lkom_Get_Loaded_Rule().imperfection_row_count; ++i) {
        Lkom_Imperfection_Rows[i].has_factors = 1;
        Lkom_Imperfection_Rows[i].gamma_sup = 1.0;
    }
    Type.calculation_mode = c.imperfections ? 2 : 1;
    Lkom_Rule_Index = 1;
    Lkom_Check_Kind = 0;
    Lkom_Combination_Kind = 0;
    Lkom_Leading_Unfavourable = 1;
    Lkom_Allow_No_Imperfection = 1;
    Lkom_Allow_Several_Imperfections = 0;
    Lkom_Imperfection_Signs = 1;
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); }

struct Run_Figures {
    double cpu = -1;  // processor seconds, -1 none
    int kept = 0;
    long long examined = 0;
    long long walked = 0;
    long peak_mb = 0;
};

// One run of structure `index` in this process.
Run_Figures Run_Once(int index) {
    Hand_Over(Cases[index]);
    Lkom_Set_Generation_Limits(0, 2000000000, 2000, 100);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    Do_Generate_Lkoms();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    Run_Figures f;
    f.cpu = Seconds(after.ru_utime) - Seconds(before.ru_utime) + Seconds(after.ru_stime) - Seconds(before.ru_stime);
    f.kept = N_GENERATED_LKOMS_EXIST;
    f.examined = static_cast<long long>(Lkom_Generation_Results_Data.combinations_examined);
    f.walked = static_cast<long long>(Lkom_Generation_Results_Data.combinations_walked);
    f.peak_mb = after.ru_maxrss / 1024;
    Lkom_Reset_Generated_Holder();
    return f;
}

// The first run of structure `index` in a fresh process of this program.
Run_Figures Fresh_First_Run(const char* self, int index) {
    char result[64], n[16];
    std::snprintf(result, sizeof result, "/tmp/bench_generate_groups_%d.txt", static_cast<int>(getpid()));
    std::snprintf(n, sizeof n, "%d", index + 1);
    const char* argv[] = {self, "first", n, result, nullptr};
    std::remove(result);
    Run_Figures f;
    if (RWBSpawnv(RWB_SPAWN_WAIT, self, argv) != 0) return f;
    FILE* in = std::fopen(result, "r");
    if (!in) return f;
    if (std::fscanf(in, "%lf %d %lld %lld %ld", &f.cpu, &f.kept, &f.examined, &f.walked, &f.peak_mb) != 5)
        f.cpu = -1;
    std::fclose(in);
    std::remove(result);
    return f;
}

// One run of the peer on structure `index`: processor seconds, or -1 when
// it cannot run (no python3, no script).
double Peer_Run(int index, int* kept) {
    const std::string script = std::string(WT_SOURCE_DIR) + "/bench/generate_groups_peer.py";
    char result[64], k[16];
    std::snprintf(result, sizeof result, "/tmp/generate_groups_peer_%d.txt", static_cast<int>(getpid()));
    std::snprintf(k, sizeof k, "%d", Cases[index].k);
    const char* argv[] = {"python3", script.c_str(), k, Cases[index].imperfections ? "1" : "0", result, nullptr};
    std::remove(result);
    if (RWBSpawnv(RWB_SPAWN_WAIT, "python3", argv) != 0) return -1;
    FILE* in = std::fopen(result, "r");
    if (!in) return -1;
    double seconds = -1;
    if (std::fscanf(in, "kept %d seconds %lf", kept, &seconds) != 2) seconds = -1;
    std::fclose(in);
    std::remove(result);
    return seconds;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

constexpr int RUNS = 5;

// Seconds of one random memory access: a walk through one random cycle
// over 64 M slots (256 MB, far beyond the caches, in large pages where the
// system has them, as the generation's large blocks), each step a load
// whose address is the value before; -1 without the memory. Measured after
// the first runs, whose peak it would otherwise raise.
double Random_Access_Seconds() {
    const std::uint32_t n = std::uint32_t{1} << 26;
    auto* next = static_cast<std::uint32_t*>(Big_Block_Alloc(sizeof(std::uint32_t) * n));
    if (!next) return -1;
    // Sattolo's shuffle: one cycle through every slot.
    for (std::uint32_t i = 0; i < n; ++i) next[i] = i;
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (std::uint32_t i = n - 1; i > 0; --i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const auto j = static_cast<std::uint32_t>((state >> 33) % i);
        std::swap(next[i], next[j]);
    }
    const long steps = 8000000;
    std::uint32_t at = 0;
    double least = -1;
    for (int round = 0; round < 3; ++round) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        for (long s = 0; s < steps; ++s) at = next[at];
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const double t = (Seconds(after.ru_utime) - Seconds(before.ru_utime)) / static_cast<double>(steps);
        if (least < 0 || t < least) least = t;
    }
    // The walk's end keeps the loop from being left out.
    if (at == n) std::printf(" ");
    Big_Block_Free(next);
    return least;
}


struct Case_Figures {
    double min = -1, median = -1;
    int kept = 0;
    bool measured = false;
};

Case_Figures Measure(const char* self, int index) {
    const Structure_Case& c = Cases[index];
    std::vector<double> own, peer;
    Run_Figures last;
    for (int r = 0; r < RUNS; ++r) {
        last = Fresh_First_Run(self, index);
        if (last.cpu < 0) break;
        own.push_back(last.cpu);
    }
    int peer_kept = 0;
    for (int r = 0; r < RUNS; ++r) {
        const double s = Peer_Run(index, &peer_kept);
        if (s < 0) break;
        peer.push_back(s);
    }
    Case_Figures out;
    if (own.empty()) {
        std::printf("%-38s this program could not be run afresh\n", c.what);
        return out;
    }
    out.min = *std::min_element(own.begin(), own.end());
    out.median = Median(own);
    out.kept = last.kept;
    out.measured = true;
    std::printf("%-38s %9d kept%s, %lld examined, %lld of them walked (%.2f per kept)\n", c.what, last.kept,
                last.kept == c.expected ? "" : " (BY HAND OTHERS)", last.examined, last.walked,
                last.kept > 0 ? static_cast<double>(last.walked) / last.kept : 0.0);
    std::printf("  peak %ld MB\n", last.peak_mb);
    if (own.size() == static_cast<size_t>(RUNS))
        std::printf("%s\n", Bench_Fresh_State_Line("  processor time", out.min, out.median, "s", 0, BENCH_NO_GOAL).c_str());
    else
        std::printf("  processor time of %zu first runs: min %.3f s, median %.3f s\n", own.size(), out.min, out.median);
    if (peer.empty()) {
        std::printf("%-38s peer not run (no python3 or no bench/generate_groups_peer.py)\n", "");
    } else {
        const double pmin = *std::min_element(peer.begin(), peer.end()), pmed = Median(peer);
        std::printf("  %d kept by the peer%s, %zu runs: min %.3f s, median %.3f s\n", peer_kept,
                    peer_kept == last.kept ? "" : " (KEPT DIFFERS)", peer.size(), pmin, pmed);
        // Faster than the peer: the ratio of the minima (the best) and of
        // the medians; at K = 12 the goal is 50, else 10.
        const double goal = c.k == 12 ? 50 : 10;
        std::printf("%s\n", Bench_Fresh_State_Line("  faster than the peer", out.min > 0 ? pmin / out.min : 0.0,
                                                  out.median > 0 ? pmed / out.median : 0.0, "x", goal, BENCH_AT_LEAST)
                                 .c_str());
    }
    std::fflush(stdout);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Type.calculation_mode = 1;
    Type.default_rule = 2;
    Type.default_check_kind = 1;
    Type.default_combination_kind = 1;
    Nchw_Check* check = Nchw_Create_Check();
    if (!check) return 1;
    check->type = &Type;
    Lkom_Set_Generation_Observer(&Quiet);

    if (argc > 3 && std::string(argv[1]) == "first") {
        const int index = std::atoi(argv[2]) - 1;
        if (index < 0 || index >= CASE_COUNT) return 1;
        const Run_Figures f = Run_Once(index);
        FILE* out = std::fopen(argv[3], "w");
        if (!out) return 1;
        std::fprintf(out, "%.6f %d %lld %lld %ld\n", f.cpu, f.kept, f.examined, f.walked, f.peak_mb);
        std::fclose(out);
        Nchw_Free_All_Checks();
        return 0;
    }
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    // Every figure: five first runs, each a fresh process of this program.
    Bench_Say_Load();
    Case_Figures figures[CASE_COUNT];
    for (int i = 0; i < CASE_COUNT; ++i)
        if (!only || only == i + 1) figures[i] = Measure(argv[0], i);
    // Processor time per collective kept against one random memory access
    // (goal at K = 12: at most 3).
    const double access = Random_Access_Seconds();
    if (access > 0) {
        std::printf("one random memory access: %.1f ns; processor time per collective kept against it:\n", access * 1e9);
        for (int i = 0; i < CASE_COUNT; ++i) {
            const Case_Figures& f = figures[i];
            if (!f.measured || f.kept <= 0) continue;
            const double one = access * f.kept;
            std::printf("%s\n", Bench_Fresh_State_Line(Cases[i].what, f.min / one, f.median / one, "x",
                                                      Cases[i].k == 12 ? 3 : 0,
                                                      Cases[i].k == 12 ? BENCH_AT_MOST : BENCH_NO_GOAL)
                                     .c_str());
        }
    }
    // Growth of the cost over the folder groups, K = 8 to 10 and 10 to 12.
    for (int i = 0; i + 1 < 3; ++i) {
        const Case_Figures& a = figures[i];
        const Case_Figures& b = figures[i + 1];
        if (a.median <= 0 || b.median <= 0 || a.kept < 2 || b.kept < 2) continue;
        const double scale = (b.kept * std::log(b.kept)) / (a.kept * std::log(a.kept));
        char what[96];
        std::snprintf(what, sizeof what, "cost growth %d to %d kept against kept x log(kept)", a.kept, b.kept);
        std::printf("%s\n", Bench_Fresh_State_Line(what, (b.min / a.min) / scale, (b.median / a.median) / scale, "", 1.0)
                                 .c_str());
    }
    Bench_Say_Load();
    Nchw_Free_All_Checks();
    return 0;
}
