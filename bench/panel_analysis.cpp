// Figures for the panel analysis with the real connection design: a full
// design table (6 groups x 40 combinations, goal under 0.5 ms per analysis)
// and a typical table of 10 combinations (goal under 1 ms), every check on;
// each also with every fastener design made anew (the memo of one analysis
// off), with the number of designs made and served.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_design.h"
#include "panel/analysis.h"
#include "panel/paneldata.h"
#include "panel/sheathing_capacity.h"

namespace {

NAD_EC5_Params Annex;

// The default panel (two OSB sheathings, staples) on C24, design loads.
void Panel_With(int groups, int records) {
    Set_Panel_Defaults();
    Panel_Data.header.rib_material = Panel_Data.header.chord_material = 0;
    Panel_Data.header.inner_rib_material = Panel_Data.header.bottom_chord_material = 0;
    Apply_Derived_Values();
    Panel_Data.input_mode = 0;
    const int classes[6] = {0, 1, 2, 3, 4, 6};
    for (int g = 0; g < groups; ++g) {
        Combination_Group& group = Panel_Data.design_table.groups[g];
        group.used = 1;
        group.duration_class = classes[g];
        for (int r = 0; r < records; ++r) {
            Combination_Record& c = group.records[r];
            c.used = 1;
            c.duration_class = classes[g];
            c.e_left = 5.0 + r * 0.1;
            c.e_right = 6.0 + r * 0.1;
            c.values_a[0] = 2.0;
            c.values_a[1] = 1.0;
            c.f_v = 8.0 + 0.2 * r;
        }
    }
    Combination_Group& service = Panel_Data.service_table.groups[0];
    service.used = 1;
    service.records[0].used = 1;
    service.records[0].f_v = 6.0;
}

void Time_Analyses(const char* what, double goal_ms) {
    double u[7];
    double total = 0;
    int code = Compute_Panel_Checks(-1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        code = Compute_Panel_Checks(-1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %8.3f ms  max %8.3f ms  (goal < %g ms: %s)  code %d  total %.3f\n", what,
                times[times.size() / 2], times.back(), goal_ms, times[times.size() / 2] < goal_ms ? "met" : "MISSED",
                code, total);
}

// goal_without_ms: the goal before the memo, for the run that designs anew.
void Measure(const char* what, int groups, int records, double goal_ms, double goal_without_ms) {
    Panel_With(groups, records);
    Time_Analyses(what, goal_ms);
    std::printf("  fastener designs: %d made, %d served\n", Fastener_Memo_Designs(), Fastener_Memo_Hits());
    Fastener_Memo_Enabled = false;
    Time_Analyses("  the same, every design made anew", goal_without_ms);
    Fastener_Memo_Enabled = true;
}

}  // namespace

int main() {
    Panel_Connection_Design = Vm_Design_Connection;
    NAD_Init_EC5(&Annex);
    Vm_Annex_EC5 = &Annex;
    Measure("full design table, 6 x 40 combinations", 6, 40, 0.5, 5.0);
    Measure("typical table, 10 combinations", 1, 10, 1.0, 1.0);
    Vm_Annex_EC5 = nullptr;
    Measure("full design table, DIN 1052", 6, 40, 0.5, 5.0);
    return 0;
}
