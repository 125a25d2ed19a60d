// Update of all checks after the factors changed.
#include "nachweise/checks/nchw_update.h"

#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_extrem.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_host.h"
#include "nachweise/factors/nad_transfer.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_objects.h"

namespace {

// New standard rows for every rule of table mode 1; 1 when some rule's rows
// differ from its old ones.
int Refresh_Standard_Rules(Nchw_Check* check) {
    int changed = 0;
    for (Nchw_Extr* rule = check->extr_head; rule; rule = rule->next) {
        if (rule->table_mode != 1) continue;
        Nchw_Factor_Record* old_rows = rule->rows;
        const int old_count = rule->row_count;
        int count = 0;
        // Rows that cannot be formed report no rule: the old one stays.
        int combination_rule = rule->rule[0];
        Nchw_Factor_Record* rows =
            Nchw_Get_Check_Factor_Records(check, &count, &combination_rule, nullptr, nullptr, nullptr);
        rule->rows = rows;
        rule->row_count = rows ? count : 0;
        rule->rule[0] = rule->rule[1] = combination_rule;
        if (!changed) changed = Nchw_Compare_Factor_Records(old_rows, old_count, rule->rows, rule->row_count);
        Nchw_Free_Block(old_rows);
    }
    return changed;
}

// Runs every generation rule of the check and stores what it generated.
void Regenerate(Nchw_Check* check) {
    for (Nchw_Genrule* rule = check->genrule_head; rule; rule = rule->next) {
        Lkom_Load_Genrule_Settings(rule);
        Lkom_Prepare_Item_Arrays();
        Lkom_Load_Genrule_Factors(rule);
        Lkom_Generate_Keeping_Leading_Flags();
        Lkom_Store_Genrule_Settings(check, rule);
        Lkom_Reset_Generated_Holder();
    }
}

// Drops vanished host objects from the check's explicit object lists.
void Filter_Object_Lists(Nchw_Check* check) {
    const int kinds = check->type->object_kind_count;
    for (int i = 0; i < kinds && i < NCHW_MAX_OBJECT_KINDS; ++i)
        if (check->selection_mode[i] == 2)
            check->object_list[i] = Nchw_Filter_Object_List(check->object_list[i], check->type->object_kind_index[i]);
}

}  // namespace

int Nchw_Update_All_Checks() {
    // A host that never handed its load structure over has no load cases:
    // nothing to rebuild (the wall-panel program's start-up road).
    if (Nchw_Loadcase_Table.count == 0) return 0;
    const Nchw_Update_View_Calls& views = Nchw_Get_Update_View_Calls();
    if (views.clear_tree) views.clear_tree(1);
    int result = 0;
    for (Nchw_Check* check = Nchw_Check_List.head; check; check = check->next) {
        if (Nchw_Uses_Auto_Extr(check)) {
            Nchw_Make_Auto_Extr_Rules(check);
        } else {
            const int changed = Refresh_Standard_Rules(check);
            if (!result) result = changed;
        }
        if (check->genrule_head) {
            Regenerate(check);
            result = 1;
        }
        if (check->type) Filter_Object_Lists(check);
    }
    if (views.build_tree) views.build_tree(0);
    if (views.redraw_tree) views.redraw_tree();
    return result;
}

void Nchw_Update_Checks() { Nchw_Update_All_Checks(); }

namespace {

int Refresh_After_Transfer() {
    Nchw_Update_All_Checks();
    return Nchw_Refresh_Extr_Page();
}

}  // namespace

void Nchw_Install_Factor_Refresh() { NAD_Set_Transfer_Refresh(Refresh_After_Transfer); }

int Nchw_Transfer_Factors() {
    Nchw_Install_Factor_Refresh();
    return NAD_Transfer_EC0_Factors();
}
