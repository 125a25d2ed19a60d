// Figures for the actions library: sorting 5 000 load cases given in reverse
// order (goal: under 0.5 s) and the hand-over of 50 actions, 500 folders and
// 5 000 load cases into the checks library's item tables (goal: under
// 10 ms).
#include "bench/bench_report.h"
#include <chrono>
#include <cstdio>

#include "nachweise/actions/einw_handover.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_sort.h"
#include "nachweise/factors/checks_records/nchw_items.h"

namespace {

double Seconds_Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Loadcase(int number, Einw_Action* action, Einw_Folder* folder) {
    Einw_Loadcase* l = Einw_New_Loadcase();
    l->id = Einw_Issue_Loadcase_Id();
    l->number = number;
    l->action = action;
    l->folder = folder;
    Einw_Store_Name(l->name, EINW_NAME_WIDTH, "Lastfall");
}

void Sort(int n) {
    Einw_Free_All();
    for (int i = n; i >= 1; --i) Loadcase(i, nullptr, nullptr);
    auto start = std::chrono::steady_clock::now();
    Einw_Sort_Loadcases();
    double s = Seconds_Since(start);
    bool sorted = true;
    int expected = 1;
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) sorted = sorted && l->number == expected++;
    Bench_Figure("sort 5000 load cases given in reverse order", s, "s", 0.5);
    if (!(sorted && expected == n + 1)) std::printf("  WRONG\n");
}

// Every action holds ten folders (every second one alternative, every
// third one nested in the folder before it) of ten load cases each.
void Hand_Over(int actions, int folders_per_action, int loadcases_per_folder) {
    Einw_Free_All();
    int number = 1;
    for (int a = 0; a < actions; ++a) {
        Einw_Action* action = Einw_New_Action();
        action->id = Einw_Issue_Action_Id();
        action->number = a + 1;
        action->kind = 1 + a % 7;
        action->category = 1 + a % 11;
        Einw_Store_Name(action->name, EINW_NAME_WIDTH, "Einwirkung");
        Einw_Folder* previous = nullptr;
        for (int f = 0; f < folders_per_action; ++f) {
            Einw_Folder* folder = Einw_New_Folder();
            folder->action = action;
            folder->type = f % 2;
            folder->parent = f % 3 == 2 ? previous : nullptr;
            Einw_Store_Name(folder->name, EINW_FOLDER_NAME_WIDTH, "Ordner");
            for (int l = 0; l < loadcases_per_folder; ++l) Loadcase(number++, action, folder);
            previous = folder;
        }
    }
    // The first run fills the caches (fonts of the label widths); the figure
    // is the best of ten further runs.
    Einw_Hand_Over_To_Checks(0);
    double best = 1e9;
    for (int run = 0; run < 10; ++run) {
        auto start = std::chrono::steady_clock::now();
        Einw_Hand_Over_To_Checks(0);
        double s = Seconds_Since(start);
        if (s < best) best = s;
    }
    bool complete = Nchw_Action_Table.count == actions &&
                    Nchw_Folder_Table.count == actions * folders_per_action &&
                    Nchw_Loadcase_Table.count == actions * folders_per_action * loadcases_per_folder;
    Bench_Figure("hand-over of 50 actions, 500 folders, 5000 load cases", best, "s", 0.010);
    if (!complete) std::printf("  WRONG\n");
}

}  // namespace

int Run(int, char**) {
    Sort(5000);
    Hand_Over(50, 10, 10);
    Einw_Free_All();
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
