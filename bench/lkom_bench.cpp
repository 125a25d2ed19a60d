// Figures for the generation of load collectives: the combination
// enumerator over 24 free load cases (2^24 combinations; goal: under 0.5 s
// on one core), over a structure with alternative folders, and the
// red-black tree with a million distinct collectives and a million
// duplicates.
#include "bench/bench_report.h"
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "nachweise/checks/TreeCompare.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"

namespace {

double Seconds_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// free load cases, then `folders` alternative folders of `per_folder` load
// cases each; no imperfections.
void Hand_Over(int free_loadcases, int folders, int per_folder) {
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(1, "Verkehr", 2, 0, 0, 2, 0);
    Nchw_Reset_Folder_Table(folders);
    for (int f = 0; f < folders; ++f) Nchw_Add_Folder_Item("Alternativ", 0, -1, 1, f);
    Nchw_Reset_Loadcase_Table(free_loadcases + folders * per_folder);
    int number = 1;
    for (int i = 0; i < free_loadcases; ++i) Nchw_Add_Loadcase_Item(number++, "LF", 0, 0);
    for (int f = 0; f < folders; ++f)
        for (int i = 0; i < per_folder; ++i) Nchw_Add_Loadcase_Item(number++, "LF", 0, -1 - f);
    Nchw_Reset_Imperfection_Table(0);
    Nchw_Number_Alternative_Groups();
}

void Walk(const char* what, std::uint64_t expected, double goal_s) {
    Lkom_Calc_Mode = 1;
    auto start = std::chrono::steady_clock::now();
    std::uint64_t count = 0;
    std::uint64_t unfavourable = 0;  // keeps the walk from being optimised away
    if (Lkom_Next_Combination(1)) {
        do {
            ++count;
            unfavourable += Nchw_Loadcase_Table.rows[0].current_state == 2;
        } while (Lkom_Next_Combination(0));
    }
    double s = Seconds_Since(start);
    std::printf("%s: %llu combinations (expected %llu), %.1f ns each%s\n", what,
                static_cast<unsigned long long>(count), static_cast<unsigned long long>(expected),
                count ? 1e9 * s / static_cast<double>(count) : 0.0,
                count == expected && unfavourable * 2 <= count + 1 ? "" : "  WRONG");
    Bench_Figure(what, s, "s", goal_s, goal_s > 0 ? BENCH_AT_MOST : BENCH_NO_GOAL);
}

void Tree(int n) {
    // n distinct collectives of three entries, inserted in a scrambled order.
    std::vector<Nchw_Lkom_Entry> entries(3 * static_cast<size_t>(n));
    std::vector<Nchw_Lkom> lkoms(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int k = static_cast<int>((static_cast<std::uint64_t>(i) * 2654435761u) %
                                 static_cast<unsigned>(n));
        for (int e = 0; e < 3; ++e) {
            double total = 1.0 + 0.05 * ((k >> (6 * e)) & 63);
            entries[3 * i + e] = {e + 1 + (k >> 18), 0, 1.0, total, total};
        }
        lkoms[i] = {};
        lkoms[i].entry_count = 3;
        lkoms[i].entries = &entries[3 * i];
    }
    Lkom_Tree* tree = Lkom_Create_Tree();
    if (!tree) {
        std::printf("tree: no memory\n");
        return;
    }
    auto start = std::chrono::steady_clock::now();
    int inserted = 0;
    for (int i = 0; i < n; ++i) inserted += RBTreeInsert(tree, &lkoms[i]) == LKOM_TREE_INSERTED;
    double s_new = Seconds_Since(start);
    start = std::chrono::steady_clock::now();
    int rejected = 0;
    for (int i = 0; i < n; ++i) rejected += RBTreeInsert(tree, &lkoms[i]) == LKOM_TREE_REJECTED;
    double s_dup = Seconds_Since(start);
    start = std::chrono::steady_clock::now();
    Lkom_Free_Tree(tree);
    double s_free = Seconds_Since(start);
    std::printf("tree: %d distinct (%d kept), %d duplicates (%d rejected)\n", n, inserted, n, rejected);
    Bench_Figure("tree: distinct inserted", s_new, "s", 0, BENCH_NO_GOAL);
    Bench_Figure("tree: duplicates rejected", s_dup, "s", 0, BENCH_NO_GOAL);
    Bench_Figure("tree: freed", s_free, "s", 0, BENCH_NO_GOAL);
}

// Collectives as a generation keeps them: 2^bits candidates over `bits`
// load cases in walk order (first load case fastest, totals 1.0 or 1.35),
// each collective and its entries allocated on their own.
void Tree_In_Walk_Order(int bits) {
    Nchw_Check* holder = Nchw_Create_Check();
    if (!holder) return;
    const int n = 1 << bits;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        Nchw_Lkom* l = Nchw_Create_Lkom(holder);
        if (!l) break;
        l->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(bits, sizeof(Nchw_Lkom_Entry)));
        l->entry_count = bits;
        for (int e = 0; e < bits; ++e) {
            double total = (i >> e) & 1 ? 1.35 : 1.0;
            l->entries[e] = {e + 1, 0, 1.0, total, total};
        }
    }
    double s_make = Seconds_Since(start);
    Lkom_Tree* tree = Lkom_Create_Tree();
    start = std::chrono::steady_clock::now();
    int inserted = 0;
    for (Nchw_Lkom* l = holder->lkom_head; l; l = l->next)
        inserted += RBTreeInsert(tree, l) == LKOM_TREE_INSERTED;
    double s_new = Seconds_Since(start);
    start = std::chrono::steady_clock::now();
    int rejected = 0;
    for (Nchw_Lkom* l = holder->lkom_head; l; l = l->next)
        rejected += RBTreeInsert(tree, l) == LKOM_TREE_REJECTED;
    double s_dup = Seconds_Since(start);
    Lkom_Free_Tree(tree);
    Nchw_Free_All_Checks();
    std::printf("tree, walk order, %d entries: %d collectives (%d kept, %d rejected again)\n", bits, n, inserted,
                rejected);
    Bench_Figure("tree, walk order: collectives made", s_make, "s", 0, BENCH_NO_GOAL);
    Bench_Figure("tree, walk order: inserted", s_new, "s", 0, BENCH_NO_GOAL);
    Bench_Figure("tree, walk order: inserted again", s_dup, "s", 0, BENCH_NO_GOAL);
}

}  // namespace

int Run(int, char**) {
    Hand_Over(24, 0, 0);
    Walk("24 free load cases", std::uint64_t{1} << 24, 0.5);
    Hand_Over(12, 4, 3);
    Walk("12 free, 4 alternative folders of 3", (std::uint64_t{1} << 16) * 81, 0);
    Hand_Over(0, 0, 0);
    Tree(1000000);
    Tree_In_Walk_Order(20);
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
