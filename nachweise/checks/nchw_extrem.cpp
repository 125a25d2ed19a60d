// Automatic extremisation rules of Eurocode ultimate-limit-state checks.
#include "nachweise/checks/nchw_extrem.h"

#include <cstdio>

#include "nachweise/checks/nchw_combsel.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_viewcalls.h"

namespace {

// Design situations of Nchw_Auto_Extr_Situations and of a rule's automatic
// kind.
constexpr int PERSISTENT = 1;
constexpr int ACCIDENTAL = 2;
constexpr int NORTH_GERMAN_PLAIN = 4;
constexpr int SEISMIC = 8;

constexpr int ACCIDENTAL_KIND = 99;
constexpr int SEISMIC_KIND = 100;
// A snow action: variable (kind 2) with the psi index of snow.
constexpr int VARIABLE_KIND = 2;
constexpr int SNOW_PSI_INDEX = 6;

constexpr int EUROCODE = 2;
constexpr int EUROCODE_GROUP = 32;

bool Has_Action_Of_Kind(int kind) {
    for (int i = 0; i < Nchw_Action_Table.count; ++i)
        if (Nchw_Action_Table.rows[i].kind == kind) return true;
    return false;
}

// Number of the last snow action in table order; false without one.
bool Last_Snow_Action(int* number) {
    bool found = false;
    for (int i = 0; i < Nchw_Action_Table.count; ++i) {
        const Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
        if (a.kind == VARIABLE_KIND && a.psi_index == SNOW_PSI_INDEX) {
            *number = a.number;
            found = true;
        }
    }
    return found;
}

// Selects the actions of kinds 1 to 5 and, when not 0, of the extra kind.
void Select_Actions(int extra_kind) {
    for (int i = 0; i < Nchw_Action_Table.count; ++i) {
        Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
        a.selected = (a.kind >= 1 && a.kind <= 5) || (extra_kind != 0 && a.kind == extra_kind) ? 1 : 0;
    }
}

void Set_Pair(int (&pair)[2], int value) { pair[0] = pair[1] = value; }

// Makes the automatic rule of the situation at the head of the check's
// rules from the actions selected now; none when it cannot be created.
Nchw_Extr* Make_Rule(Nchw_Check* check, int auto_kind, const char* name) {
    Nchw_Extr* rule = Nchw_Create_Extr_First(check);
    if (!rule) return nullptr;
    ++check->extr_count;
    std::snprintf(rule->name, sizeof rule->name, "%-30s", name);
    rule->table_mode = 1;
    rule->auto_kind = auto_kind;
    Set_Pair(rule->rule, EUROCODE);
    Set_Pair(rule->basis, NCHW_BASIS_ACTIONS);
    Set_Pair(rule->check_kind, 1);
    Set_Pair(rule->combination_kind, 0);
    Set_Pair(rule->gamma_set, 0);
    rule->tree_item = 0;
    int count = 0;
    rule->rows = Nchw_Build_User_Factor_Records(check, &count, EUROCODE, NCHW_BASIS_ACTIONS, 1, 0, 0);
    rule->row_count = rule->rows ? count : 0;
    return rule;
}

}  // namespace

int Nchw_Uses_Auto_Extr(const Nchw_Check* check) {
    if (!(Nchw_Settings_Flags & EUROCODE_GROUP) || !check || !check->type) return 0;
    const Nchw_Check_Type& type = *check->type;
    if (type.check_kind != 1 || type.rule_mask != EUROCODE || !(type.calculation_mode & 1)) return 0;
    if (type.code == 81 || type.code == 82 || type.code == 43 || type.code == 224) return 0;
    return Nchw_Auto_Extr_Situations != 0 ? 1 : 0;
}

void Nchw_Make_Auto_Extr_Rules(Nchw_Check* check) {
    if (!check) return;
    if (Nchw_Current_Extr) {
        if (Nchw_Get_Update_View_Calls().hide_extr_page) Nchw_Get_Update_View_Calls().hide_extr_page();
        Nchw_Current_Extr = nullptr;
    }
    for (Nchw_Extr* rule = check->extr_head; rule;) {
        Nchw_Extr* next = rule->next;
        if (rule->table_mode == 1) Free_Extr(rule);
        rule = next;
    }

    const int quiet = Nchw_Quiet_Factor_Warnings;
    Nchw_Quiet_Factor_Warnings = 1;
    const int situations = Nchw_Auto_Extr_Situations;

    if ((situations & SEISMIC) && Has_Action_Of_Kind(SEISMIC_KIND)) {
        Select_Actions(SEISMIC_KIND);
        Make_Rule(check, SEISMIC, "automatisch (Erdbeben)");
    }
    int snow = 0;
    if ((situations & NORTH_GERMAN_PLAIN) && Last_Snow_Action(&snow)) {
        Select_Actions(0);
        const int ndt_mode = Nchw_NdT_Mode;
        Nchw_NdT_Mode = 1;
        Nchw_Extr* rule = Make_Rule(check, NORTH_GERMAN_PLAIN, "automatisch (NdT)");
        Nchw_NdT_Mode = ndt_mode;
        for (int i = 0; rule && i < rule->row_count; ++i) {
            Nchw_Factor_Record& row = rule->rows[i];
            if (row.number != snow) continue;
            row.gamma_sup = NCHW_NDT_GAMMA_SUP;
            row.gamma_inf = NCHW_NDT_GAMMA_INF;
            row.psi_dom = row.psi_sub = NCHW_NDT_PSI;
        }
    }
    if ((situations & ACCIDENTAL) && Has_Action_Of_Kind(ACCIDENTAL_KIND)) {
        Select_Actions(ACCIDENTAL_KIND);
        Make_Rule(check, ACCIDENTAL, "automatisch (ag Bs)");
    }
    if (situations & PERSISTENT) {
        Select_Actions(0);
        Make_Rule(check, PERSISTENT, "automatisch (suv Bs)");
    }

    int number = 0;
    for (Nchw_Extr* rule = check->extr_head; rule; rule = rule->next) rule->number = ++number;
    Nchw_Quiet_Factor_Warnings = quiet;
}
