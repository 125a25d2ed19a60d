// Shared helpers of the factor-kernel tests: the build-time parameter block
// (road, foot and railway sets as the kernel starts with them), a scope that
// puts it in force with another index, and the checks library's load-case
// table filled with load cases of given bridge categories.
#pragma once
#include <vector>

#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/checks_records/nchw_items.h"

namespace fakt_test {

inline Fakt_Parameter_Block Build_Time_Block() {
    Fakt_Parameter_Block block{};
    block.sets[0] = {{1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0},
                     {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
                     {0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
                     {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
                     {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
                     {0.8, 0.8, 0.8, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}};
    block.sets[1] = {{1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0},
                     {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
                     {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                     {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
                     {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
                     {0.8, 0, 1, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}};
    block.sets[2] = {{1.35, 1, 1.5, 1, 1, 1.5, 1.45, 0, 1.5, 0, 0, 0},
                     {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0},
                     {0.8, 0.8, 0, 1, 1, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
                     {0.8, 0.8, 0.8, 0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
                     {1, 1, 1, 0, 1, 0.8, 1, 1, 1, 1, 1, 0.6, 0.8}};
    const double unread[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5, 1.3, 1.5, 1.5, 1.15, 1.0, 1.15, 1.15};
    for (int i = 0; i < 19; ++i) block.unread[i] = unread[i];
    for (int i = 0; i < 3; ++i) block.temperature_psi[i] = 0.8;
    block.railway_a[0] = 0.8;
    block.railway_a[1] = 0.7;
    block.railway_a[2] = 0.6;
    block.prestress_sup[0] = 1.05;
    block.prestress_sup[1] = 1.1;
    block.prestress_inf[0] = 0.95;
    block.prestress_inf[1] = 0.9;
    block.settlement_reduction = 0.4;
    block.temperature_reduction = 0.6;
    block.one = 1.0;
    block.four = 4;
    block.ten = 10;
    return block;
}

// The build-time block with the index for the scope; the build-time block
// with index 0 again afterwards.
class Parameter_Index_Scope {
public:
    explicit Parameter_Index_Scope(int index) {
        Fakt_Parameter_Block block = Build_Time_Block();
        block.parameter_index = index;
        Fakt_Set_Parameter_Block(&block);
    }
    ~Parameter_Index_Scope() {
        const Fakt_Parameter_Block block = Build_Time_Block();
        Fakt_Set_Parameter_Block(&block);
    }
    Parameter_Index_Scope(const Parameter_Index_Scope&) = delete;
    Parameter_Index_Scope& operator=(const Parameter_Index_Scope&) = delete;
};

// One action, one folder per load case with the load case's category, load
// cases numbered 1, 2, ... in the checks library's tables.
inline void Set_Bridge_Loadcases(const std::vector<int>& categories) {
    const int n = static_cast<int>(categories.size());
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(1, "Brücke", 2, 0, 0, 0, 0);
    Nchw_Reset_Folder_Table(n);
    for (int i = 0; i < n; ++i) Nchw_Add_Folder_Item("Ordner", 0, -1, categories[i], i);
    Nchw_Reset_Loadcase_Table(n);
    for (int i = 0; i < n; ++i) Nchw_Add_Loadcase_Item(i + 1, "Lastfall", 0, -1 - i);
}

// n108 load cases of category 108 and n122 of category 122.
inline void Set_Category_Counts(int n108, int n122) {
    std::vector<int> categories(static_cast<std::size_t>(n108), 108);
    categories.insert(categories.end(), static_cast<std::size_t>(n122), 122);
    Set_Bridge_Loadcases(categories);
}

}  // namespace fakt_test
