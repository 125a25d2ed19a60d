// The full design table the benchmarks and the tests of long lists load
// the panel with: every group and every combination used, line loads and
// horizontal force rising with the combination's number.
#pragma once
#include "panel/paneldata.h"

// Fills the panel's design table (design loads entered) with the groups'
// duration classes `classes`.
inline void Fill_Full_Design_Table(Panel_Record& panel, const int (&classes)[PANEL_GROUPS]) {
    panel.input_mode = 0;
    for (int g = 0; g < PANEL_GROUPS; ++g) {
        Combination_Group& group = panel.design_table.groups[g];
        group.used = 1;
        group.duration_class = classes[g];
        for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
            Combination_Record& c = group.records[r];
            c.used = 1;
            c.duration_class = classes[g];
            c.e_left = 5.0 + 0.1 * r;
            c.e_right = 6.0 + 0.1 * r;
            c.f_v = 8.0 + 0.2 * r;
        }
    }
}
