// The generator's working state of generation rules: loading a rule's
// settings and factors, the standard factors of its check, storing the state
// back, the standard rule of a check, defaults and limits, and the factor
// tables of a rule in the checks file section.
#include "nachweise/checks/lkom_genrule.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "annex/nad_util.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/checks/lkom_results.h"
#include "nachweise/checks/nchw_combsel.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/cp437.h"

// ---- State -------------------------------------------------------------------

static Lkom_Grouping Lkom_Grouping_Data;
Lkom_Pane (&Lkom_Panes)[LKOM_PANE_COUNT] = Lkom_Grouping_Data.panes;
Lkom_List_Entry* (&Lkom_Pane_Lists)[LKOM_PANE_COUNT] = Lkom_Grouping_Data.pane_lists;
Lkom_List_Entry* (&Lkom_Column_Lists)[3] = Lkom_Grouping_Data.column_lists;
Lkom_List_Entry*& Lkom_Ungrouped_List = Lkom_Grouping_Data.ungrouped_list;

static Lkom_Loaded_Rule Lkom_Loaded_Rule_Data;
int& Lkom_Rule_Index = Lkom_Loaded_Rule_Data.rule_index;
int& Lkom_Check_Kind = Lkom_Loaded_Rule_Data.check_kind;
int& Lkom_Combination_Kind = Lkom_Loaded_Rule_Data.combination_kind;
int& Lkom_Allow_No_Imperfection = Lkom_Loaded_Rule_Data.allow_no_imperfection;
int& Lkom_Allow_Several_Imperfections = Lkom_Loaded_Rule_Data.allow_several_imperfections;
int& Lkom_Leading_Unfavourable = Lkom_Loaded_Rule_Data.leading_unfavourable;
int& Lkom_Main_Combinations = Lkom_Loaded_Rule_Data.main_combinations;
int& Lkom_Check_Index = Lkom_Loaded_Rule_Data.check_index;
int& Lkom_Factorisation = Lkom_Loaded_Rule_Data.factorisation;
int& Lkom_Situation = Lkom_Loaded_Rule_Data.situation;
int& Lkom_Factor_Basis = Lkom_Loaded_Rule_Data.factor_basis;
int& Lkom_Has_Accidental = Lkom_Loaded_Rule_Data.has_accidental;
int& Lkom_Has_Seismic = Lkom_Loaded_Rule_Data.has_seismic;

Lkom_Factor_Row*& Lkom_Loadcase_Rows = Lkom_Loaded_Rule_Data.loadcase_rows;
Lkom_Factor_Row*& Lkom_Action_Rows = Lkom_Loaded_Rule_Data.action_rows;
Lkom_Factor_Row*& Lkom_Imperfection_Rows = Lkom_Loaded_Rule_Data.imperfection_rows;

static Lkom_Genrule_Defaults Lkom_Genrule_Defaults_Data;
int& Lkom_Default_Allow_No_Imperfection = Lkom_Genrule_Defaults_Data.default_allow_no_imperfection;
int& Lkom_Default_Allow_Several_Imperfections = Lkom_Genrule_Defaults_Data.default_allow_several_imperfections;
int& Lkom_Default_Imperfection_Signs = Lkom_Genrule_Defaults_Data.default_imperfection_signs;
int& Lkom_Default_Leading_Unfavourable = Lkom_Genrule_Defaults_Data.default_leading_unfavourable;
int& Lkom_Default_Main_Combinations = Lkom_Genrule_Defaults_Data.default_main_combinations;

int& Lkom_Max_Collectives = Lkom_Genrule_Defaults_Data.max_collectives;
int& Lkom_Rule_Limit = Lkom_Genrule_Defaults_Data.rule_limit;
int& Lkom_Spare_Limit = Lkom_Genrule_Defaults_Data.spare_limit;
int& Lkom_Immediate_Limit = Lkom_Genrule_Defaults_Data.immediate_limit;

namespace {

constexpr int NAME_WIDTH = 30;
constexpr int LOADCASE_ROWS = 0;  // indices of a rule's user rows
constexpr int ACTION_ROWS = 1;
constexpr int IMPERFECTION_ROWS = 2;

// ---- Lists ---------------------------------------------------------------------

// The grouping's lists are freed (all none afterwards).
void Free_Lists(Lkom_Grouping& grouping) {
    for (auto*& list : grouping.pane_lists) {
        Nchw_Free_Block(list);
        list = nullptr;
    }
    for (auto*& list : grouping.column_lists) {
        Nchw_Free_Block(list);
        list = nullptr;
    }
    Nchw_Free_Block(grouping.ungrouped_list);
    grouping.ungrouped_list = nullptr;
    grouping.list_capacity = 0;
}

// Every list anew with room for every load case and imperfection and the end
// entry; a list that cannot be allocated stays none and takes nothing.
void Allocate_Lists(Lkom_Grouping& grouping) {
    Free_Lists(grouping);
    grouping.list_capacity = Nchw_Loadcase_Table.count + Nchw_Imperfection_Table.count + 1;
    auto make = [&grouping] {
        return static_cast<Lkom_List_Entry*>(Nchw_Alloc_Block(grouping.list_capacity, sizeof(Lkom_List_Entry)));
    };
    for (auto*& list : grouping.pane_lists) list = make();
    for (auto*& list : grouping.column_lists) list = make();
    grouping.ungrouped_list = make();
}

// Appends before the end entry; nothing when the list is full or none.
void Append(const Lkom_Grouping& grouping, Lkom_List_Entry* list, int kind, void* item) {
    if (!list) return;
    int n = 0;
    while (n < grouping.list_capacity && list[n].kind != LKOM_ENTRY_END) ++n;
    if (n + 1 >= grouping.list_capacity) return;
    list[n] = {kind, item};
    list[n + 1] = {LKOM_ENTRY_END, nullptr};
}

bool Contains(const Lkom_Grouping& grouping, const Lkom_List_Entry* list, const void* item) {
    if (!list) return false;
    for (int n = 0; n < grouping.list_capacity && list[n].kind != LKOM_ENTRY_END; ++n)
        if (list[n].item == item) return true;
    return false;
}

// The first pane (1..9) whose list holds the item, else 0.
int Pane_Of(const Lkom_Grouping& grouping, const void* item) {
    for (int p = 0; p < LKOM_PANE_COUNT; ++p)
        if (Contains(grouping, grouping.pane_lists[p], item)) return p + 1;
    return 0;
}

int Valid_Setting(int setting) { return setting >= 1 && setting <= 3 ? setting : 3; }

int Valid_Pane(int pane) { return pane >= 1 && pane <= LKOM_PANE_COUNT ? pane : 0; }

// ---- Rows ------------------------------------------------------------------------

void Clear_Factors(Lkom_Factor_Row* row) {
    row->has_factors = 0;
    row->psi_dom = row->psi_sub = row->gamma_sup = row->gamma_inf = 0.0;
}

// Rows for count items, numbered and labelled by the callback; none for 0.
template <class Fill>
Lkom_Factor_Row* Make_Rows(int count, Fill fill) {
    if (count <= 0) return nullptr;
    auto* rows = static_cast<Lkom_Factor_Row*>(Nchw_Alloc_Block(count, sizeof(Lkom_Factor_Row)));
    if (!rows) return nullptr;
    for (int i = 0; i < count; ++i) fill(i, &rows[i]);
    return rows;
}

// The label without surrounding blanks.
void Set_Label(Lkom_Factor_Row* row, const char* label) {
    std::size_t n = strnlen(label, sizeof row->label - 1);
    std::size_t first = 0;
    while (first < n && label[first] == ' ') ++first;
    while (n > first && label[n - 1] == ' ') --n;
    std::memcpy(row->label, label + first, n - first);
    row->label[n - first] = '\0';
}

// The action row of the load case at the index, or none.
Lkom_Factor_Row* Action_Row_Of_Loadcase(const Lkom_Loaded_Rule& loaded, int index) {
    if (index < 0 || index >= Nchw_Loadcase_Table.count || !Nchw_Loadcase_Table.rows) return nullptr;
    const Nchw_Action_Item* action = Nchw_Loadcase_Table.rows[index].action_row;
    if (!action || action->index < 0 || action->index >= loaded.action_row_count || !loaded.action_rows) return nullptr;
    return &loaded.action_rows[action->index];
}

// Each working row takes flag and factors from the first stored row of its
// number; the others keep no factors.
void Match_Stored_Rows(Lkom_Factor_Row* rows, int count, const Nchw_Genrule_Factor_Row* stored, int stored_count) {
    for (int i = 0; i < count; ++i) {
        Clear_Factors(&rows[i]);
        for (int k = 0; stored && k < stored_count; ++k) {
            if (stored[k].number != rows[i].number) continue;
            rows[i].has_factors = stored[k].has_factors;
            rows[i].psi_dom = stored[k].psi_dom;
            rows[i].psi_sub = stored[k].psi_sub;
            rows[i].gamma_sup = stored[k].gamma_sup;
            rows[i].gamma_inf = stored[k].gamma_inf;
            break;
        }
    }
}

// Check-kind and combination-kind bits: 1 for index 0, else twice the index.
int Bit_Of_Index(int index) { return index == 0 ? 1 : 2 * index; }

// Rule bits 1, 2, 4, 8 of the rule indices 0 .. 3; 0 (no rows) for others.
int Rule_Bit(int index) { return index >= 0 && index <= 3 ? 1 << index : 0; }

bool Actions_Below_99_Only(int code) { return code == 71 || code == 72 || code == 81 || code == 82 || code == 124; }

// Sets the name, blank-padded to 30 characters.
void Set_Name(Nchw_Genrule* rule, const char* text) {
    std::size_t n = strnlen(text, NAME_WIDTH);
    std::memcpy(rule->name, text, n);
    std::memset(rule->name + n, ' ', NAME_WIDTH - n);
    rule->name[NAME_WIDTH] = '\0';
}

// Entries of every action (leading flag), load case and imperfection (state
// setting and pane by the callbacks), in table order; none when there is
// nothing to hold. False, with the allocation message, when memory runs out.
template <class Setting, class Pane>
bool Make_Entries(Nchw_Genrule_Entry** out, int* count, Setting item_setting, Pane item_pane) {
    const int n = Nchw_Action_Table.count + Nchw_Loadcase_Table.count + Nchw_Imperfection_Table.count;
    *out = nullptr;
    *count = 0;
    if (n <= 0) return true;
    auto* entries = static_cast<Nchw_Genrule_Entry*>(Nchw_Alloc_Block(n, sizeof(Nchw_Genrule_Entry)));
    if (!entries) {
        Nchw_Show_Alloc_Error("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
        return false;
    }
    int k = 0;
    for (int i = 0; i < Nchw_Action_Table.count; ++i) {
        const Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
        entries[k++] = {1, a.number, a.selected, 0};
    }
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        Nchw_Loadcase_Item* l = &Nchw_Loadcase_Table.rows[i];
        entries[k++] = {2, l->number, item_setting(l->state_setting), item_pane(static_cast<void*>(l))};
    }
    for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
        Nchw_Imperfection_Item* m = &Nchw_Imperfection_Table.rows[i];
        entries[k++] = {3, m->number, item_setting(m->state_setting), item_pane(static_cast<void*>(m))};
    }
    *out = entries;
    *count = k;
    return true;
}

void Free_User_Tables(Nchw_Genrule* rule) {
    for (int t = 0; t < 3; ++t) {
        Nchw_Free_Block(rule->user_rows[t]);
        rule->user_rows[t] = nullptr;
        rule->user_row_count[t] = 0;
    }
}

// A copy of the working rows as stored rows; none for none or 0 rows, and
// when memory runs out (the flag is then cleared).
Nchw_Genrule_Factor_Row* Copy_Rows(const Lkom_Factor_Row* rows, int count, bool* ok) {
    if (!rows || count <= 0) return nullptr;
    auto* copy = static_cast<Nchw_Genrule_Factor_Row*>(Nchw_Alloc_Block(count, sizeof(Nchw_Genrule_Factor_Row)));
    if (!copy) {
        *ok = false;
        return nullptr;
    }
    for (int i = 0; i < count; ++i)
        copy[i] = {rows[i].number, rows[i].has_factors, rows[i].psi_dom, rows[i].psi_sub, rows[i].gamma_sup,
                   rows[i].gamma_inf};
    return copy;
}

}  // namespace

// The workers of the interface below, each on the records it is handed.
static void Apply_Standard(Lkom_Loaded_Rule& loaded);
static void Store_Factor_Tables(const Lkom_Loaded_Rule& loaded, Nchw_Genrule* rule);

// ---- Defaults and limits -------------------------------------------------------

void Lkom_Set_Genrule_Defaults(int no_imperfection, int several_imperfections, int signs, int leading_unfavourable,
                               int main_combinations) {
    Lkom_Genrule_Defaults& defaults = Lkom_Genrule_Defaults_Data;
    defaults.default_allow_no_imperfection = no_imperfection;
    defaults.default_allow_several_imperfections = several_imperfections;
    defaults.default_imperfection_signs = signs;
    defaults.default_leading_unfavourable = leading_unfavourable;
    defaults.default_main_combinations = main_combinations;
}

void Lkom_Get_Genrule_Defaults(int* no_imperfection, int* several_imperfections, int* signs,
                               int* leading_unfavourable, int* main_combinations) {
    const Lkom_Genrule_Defaults& defaults = Lkom_Genrule_Defaults_Data;
    if (no_imperfection) *no_imperfection = defaults.default_allow_no_imperfection;
    if (several_imperfections) *several_imperfections = defaults.default_allow_several_imperfections;
    if (signs) *signs = defaults.default_imperfection_signs;
    if (leading_unfavourable) *leading_unfavourable = defaults.default_leading_unfavourable;
    if (main_combinations) *main_combinations = defaults.default_main_combinations;
}

void Lkom_Set_Generation_Limits(int rule_limit, int maximum, int spare, int immediate) {
    Lkom_Genrule_Defaults& defaults = Lkom_Genrule_Defaults_Data;
    defaults.max_collectives = maximum;
    defaults.spare_limit = spare < maximum ? spare : maximum;
    defaults.immediate_limit = immediate < defaults.spare_limit ? immediate : defaults.spare_limit;
    if (rule_limit <= 0)
        defaults.rule_limit = rule_limit;
    else
        defaults.rule_limit = rule_limit > defaults.immediate_limit ? rule_limit : defaults.immediate_limit;
}

void Lkom_Get_Generation_Limits(int* rule_limit, int* maximum, int* spare, int* immediate) {
    const Lkom_Genrule_Defaults& defaults = Lkom_Genrule_Defaults_Data;
    if (rule_limit) *rule_limit = defaults.rule_limit;
    if (maximum) *maximum = defaults.max_collectives;
    if (spare) *spare = defaults.spare_limit;
    if (immediate) *immediate = defaults.immediate_limit;
}

// ---- Lists --------------------------------------------------------------------------

void Lkom_Free_Lists() { Free_Lists(Lkom_Grouping_Data); }

int Lkom_List_Capacity() { return Lkom_Grouping_Data.list_capacity; }

void Lkom_Reset_Grouping() {
    Free_Lists(Lkom_Grouping_Data);
    Lkom_Grouping_Data = Lkom_Grouping{};
}

void Lkom_Reset_Loaded_Rule() {
    Nchw_Free_Block(Lkom_Loaded_Rule_Data.loadcase_rows);
    Nchw_Free_Block(Lkom_Loaded_Rule_Data.action_rows);
    Nchw_Free_Block(Lkom_Loaded_Rule_Data.imperfection_rows);
    Lkom_Loaded_Rule_Data = Lkom_Loaded_Rule{};
}

void Lkom_Reset_Genrule_Defaults() { Lkom_Genrule_Defaults_Data = Lkom_Genrule_Defaults{}; }

Lkom_Grouping& Lkom_Get_Grouping() { return Lkom_Grouping_Data; }

Lkom_Loaded_Rule& Lkom_Get_Loaded_Rule() { return Lkom_Loaded_Rule_Data; }

Lkom_Genrule_Defaults& Lkom_Get_Defaults_Record() { return Lkom_Genrule_Defaults_Data; }

// ---- Loading -----------------------------------------------------------------------

// Lkom_Load_Genrule_Settings on the grouping and the loaded rule given.
static void Load_Settings(Lkom_Grouping& grouping, Lkom_Loaded_Rule& loaded, const Nchw_Genrule* rule) {
    Allocate_Lists(grouping);
    for (Lkom_Pane& pane : grouping.panes) pane.state_setting = 3;

    for (int i = 0; i < Nchw_Action_Table.count; ++i) {
        Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
        a.selected = (a.kind == 2 || a.kind == 4) ? 1 : 0;
    }
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
        l.state_setting = 3;
        l.pane = 0;
    }
    for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
        Nchw_Imperfection_Item& m = Nchw_Imperfection_Table.rows[i];
        m.state_setting = 3;
        m.pane = 0;
    }

    // Applies the rule's entries (when there is one) and places every item.
    if (rule) {
        for (int e = 0; rule->entries && e < rule->entry_count; ++e) {
            const Nchw_Genrule_Entry& entry = rule->entries[e];
            if (entry.kind == 1) {
                if (Nchw_Action_Item* a = Nchw_Find_Action_Item(entry.number)) a->selected = entry.setting != 0;
            } else if (entry.kind == 2) {
                if (Nchw_Loadcase_Item* l = Nchw_Find_Loadcase_Item(entry.number)) {
                    l->state_setting = Valid_Setting(entry.setting);
                    l->pane = Valid_Pane(entry.pane);
                }
            } else if (entry.kind == 3) {
                if (Nchw_Imperfection_Item* m = Nchw_Find_Imperfection_Item(entry.number)) {
                    m->state_setting = Valid_Setting(entry.setting);
                    m->pane = Valid_Pane(entry.pane);
                }
            }
        }
    }

    // Items by pane; a pane takes the setting of the last item placed in it.
    auto place = [&grouping](int kind, void* item, int pane, int setting) {
        if (pane >= 1 && pane <= LKOM_PANE_COUNT) {
            grouping.panes[pane - 1].state_setting = setting;
            Append(grouping, grouping.pane_lists[pane - 1], kind, item);
        } else {
            Append(grouping, grouping.ungrouped_list, kind, item);
        }
    };
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
        place(LKOM_ENTRY_LOADCASE, &l, l.pane, l.state_setting);
    }
    for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
        Nchw_Imperfection_Item& m = Nchw_Imperfection_Table.rows[i];
        place(LKOM_ENTRY_IMPERFECTION, &m, m.pane, m.state_setting);
    }

    // Columns: the non-empty panes by their setting, then the ungrouped items
    // by their own.
    for (int p = 0; p < LKOM_PANE_COUNT; ++p) {
        if (!grouping.pane_lists[p] || grouping.pane_lists[p][0].kind == LKOM_ENTRY_END) continue;
        Append(grouping, grouping.column_lists[Valid_Setting(grouping.panes[p].state_setting) - 1], LKOM_ENTRY_PANE,
               &grouping.panes[p]);
    }
    for (int n = 0;
         grouping.ungrouped_list && n < grouping.list_capacity && grouping.ungrouped_list[n].kind != LKOM_ENTRY_END;
         ++n) {
        const Lkom_List_Entry& entry = grouping.ungrouped_list[n];
        const int setting = entry.kind == LKOM_ENTRY_LOADCASE
                                ? static_cast<Nchw_Loadcase_Item*>(entry.item)->state_setting
                                : static_cast<Nchw_Imperfection_Item*>(entry.item)->state_setting;
        Append(grouping, grouping.column_lists[Valid_Setting(setting) - 1], entry.kind, entry.item);
    }

    if (!rule) return;
    loaded.check_index = Nchw_Index_Of_Check(rule->check);
    loaded.rule_index = rule->rule_index;
    loaded.check_kind = rule->check_kind_index;
    loaded.combination_kind = rule->combination_kind_index;
    loaded.allow_no_imperfection = rule->allow_no_imperfection;
    loaded.allow_several_imperfections = rule->allow_several_imperfections;
    loaded.leading_unfavourable = rule->leading_unfavourable;
    loaded.main_combinations = rule->main_combinations;
    Lkom_Imperfection_Signs = rule->imperfection_signs;
}

void Lkom_Load_Genrule_Settings(const Nchw_Genrule* rule) {
    Load_Settings(Lkom_Grouping_Data, Lkom_Loaded_Rule_Data, rule);
}

// Lkom_Prepare_Item_Arrays on the loaded rule given.
static void Prepare_Rows(Lkom_Loaded_Rule& loaded) {
    Nchw_Free_Block(loaded.loadcase_rows);
    Nchw_Free_Block(loaded.action_rows);
    Nchw_Free_Block(loaded.imperfection_rows);

    loaded.loadcase_rows = Make_Rows(Nchw_Loadcase_Table.count, [](int i, Lkom_Factor_Row* row) {
        row->number = Nchw_Loadcase_Table.rows[i].number;
        Set_Label(row, Nchw_Loadcase_Table.rows[i].label);
    });
    loaded.loadcase_row_count = loaded.loadcase_rows ? Nchw_Loadcase_Table.count : 0;
    loaded.action_rows = Make_Rows(Nchw_Action_Table.count, [](int i, Lkom_Factor_Row* row) {
        row->number = Nchw_Action_Table.rows[i].number;
        Set_Label(row, Nchw_Action_Table.rows[i].label);
    });
    loaded.action_row_count = loaded.action_rows ? Nchw_Action_Table.count : 0;
    loaded.imperfection_rows = Make_Rows(Nchw_Imperfection_Table.count, [](int i, Lkom_Factor_Row* row) {
        row->number = Nchw_Imperfection_Table.rows[i].number;
        Set_Label(row, Nchw_Imperfection_Table.rows[i].label);
    });
    loaded.imperfection_row_count = loaded.imperfection_rows ? Nchw_Imperfection_Table.count : 0;

    loaded.has_accidental = 0;
    loaded.has_seismic = 0;
    for (int i = 0; i < Nchw_Action_Table.count; ++i) {
        if (Nchw_Action_Table.rows[i].kind == 99) loaded.has_accidental = 1;
        if (Nchw_Action_Table.rows[i].kind == 100) loaded.has_seismic = 1;
    }
}

void Lkom_Prepare_Item_Arrays() { Prepare_Rows(Lkom_Loaded_Rule_Data); }

// Lkom_Load_Genrule_Factors on the loaded rule given.
static void Load_Factors(Lkom_Loaded_Rule& loaded, const Nchw_Genrule* rule) {
    if (rule && rule->factorisation_mode == 2) {
        loaded.factorisation = 2;
        loaded.factor_basis = rule->factorisation_detail;
        loaded.situation = 0;
        Match_Stored_Rows(loaded.loadcase_rows, loaded.loadcase_row_count, rule->user_rows[LOADCASE_ROWS],
                          rule->user_row_count[LOADCASE_ROWS]);
        Match_Stored_Rows(loaded.action_rows, loaded.action_row_count, rule->user_rows[ACTION_ROWS],
                          rule->user_row_count[ACTION_ROWS]);
        Match_Stored_Rows(loaded.imperfection_rows, loaded.imperfection_row_count, rule->user_rows[IMPERFECTION_ROWS],
                          rule->user_row_count[IMPERFECTION_ROWS]);
        return;
    }
    loaded.factorisation = 1;
    loaded.situation = rule ? rule->factorisation_detail : 0;
    loaded.factor_basis = 1;
    if ((loaded.situation == 1 && !loaded.has_accidental) || (loaded.situation == 2 && !loaded.has_seismic) ||
        loaded.situation < 0 || loaded.situation > 2)
        loaded.situation = 0;
    Apply_Standard(loaded);
}

void Lkom_Load_Genrule_Factors(const Nchw_Genrule* rule) { Load_Factors(Lkom_Loaded_Rule_Data, rule); }

// Lkom_Apply_Standard_Factors on the loaded rule given.
static void Apply_Standard(Lkom_Loaded_Rule& loaded) {
    Nchw_Check* check = Nchw_Check_List.head;
    for (int i = 0; check && i < loaded.check_index; ++i) check = check->next;

    const int rule_bit = Rule_Bit(loaded.rule_index);
    const int check_kind_bit = Bit_Of_Index(loaded.check_kind);
    const int combination_kind_bit = Bit_Of_Index(loaded.combination_kind);
    const int action_count = loaded.action_row_count < Nchw_Action_Table.count ? loaded.action_row_count
                                                                              : Nchw_Action_Table.count;

    Nchw_Factor_Record* records = nullptr;
    int record_count = 0;
    double m = 1.0;
    if (check && check->type) {
        const Nchw_Check_Type& type = *check->type;
        if (rule_bit == 8) m = type.characteristic_factor;

        // The action rows keep the selection while the wanted actions are
        // selected for the factor records.
        for (int i = 0; i < action_count; ++i) {
            Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
            loaded.action_rows[i].has_factors = a.selected;
            if (Actions_Below_99_Only(type.code))
                a.selected = a.kind < 99;
            else
                a.selected = a.kind < 99 || (a.kind == 99 && loaded.situation == 1) ||
                             (a.kind == 100 && loaded.situation == 2);
        }
        const int quiet = Nchw_Quiet_Factor_Warnings;
        Nchw_Quiet_Factor_Warnings = 1;
        records = Nchw_Build_User_Factor_Records(check, &record_count, rule_bit, NCHW_BASIS_ACTIONS, check_kind_bit,
                                                 combination_kind_bit, loaded.combination_kind);
        Nchw_Quiet_Factor_Warnings = quiet;

        // Non-linear DIN 1055-100 analyses take their own gamma_sup for
        // restraint actions.
        if (rule_bit == 1 && loaded.situation == 0 && type.calculation_mode == 2) {
            for (int r = 0; records && r < record_count; ++r) {
                const Nchw_Action_Item* a = Nchw_Find_Action_Item(records[r].number);
                if (a && a->selected && a->kind == 4)
                    records[r].gamma_sup = Nchw_Factor_Tables.DIN1045_gamma_sup1_nonlin_norm[3];
            }
        }
    }

    for (int i = 0; i < action_count; ++i) {
        Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
        Lkom_Factor_Row& row = loaded.action_rows[i];
        if (check && check->type) a.selected = row.has_factors;
        Clear_Factors(&row);
        for (int r = 0; records && r < record_count; ++r) {
            if (records[r].number != a.number) continue;
            row.has_factors = 1;
            row.psi_dom = records[r].psi_dom;
            row.psi_sub = records[r].psi_sub;
            row.gamma_sup = records[r].gamma_sup * m;
            row.gamma_inf = records[r].gamma_inf * m;
            break;
        }
    }
    for (int i = action_count; i < loaded.action_row_count; ++i) Clear_Factors(&loaded.action_rows[i]);
    Nchw_Free_Block(records);

    for (int i = 0; i < loaded.loadcase_row_count; ++i) {
        Lkom_Factor_Row& row = loaded.loadcase_rows[i];
        const Lkom_Factor_Row* from = Action_Row_Of_Loadcase(loaded, i);
        if (!from) {
            Clear_Factors(&row);
            continue;
        }
        row.has_factors = from->has_factors;
        row.psi_dom = from->psi_dom;
        row.psi_sub = from->psi_sub;
        row.gamma_sup = from->gamma_sup;
        row.gamma_inf = from->gamma_inf;
    }

    loaded.factor_basis = 1;
    for (int i = 0; i < loaded.imperfection_row_count; ++i) {
        Lkom_Factor_Row& row = loaded.imperfection_rows[i];
        row.has_factors = 1;
        row.psi_dom = row.psi_sub = row.gamma_sup = row.gamma_inf = 1.0;
    }
}

void Lkom_Apply_Standard_Factors() { Apply_Standard(Lkom_Loaded_Rule_Data); }

// Lkom_Get_User_Factors from the loaded rule given.
static void User_Factors(const Lkom_Loaded_Rule& loaded, int loadcase_index, double* psi_dom, double* psi_sub,
                         double* gamma_sup, double* gamma_inf) {
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    const Lkom_Factor_Row* row = nullptr;
    if (loadcase_index >= 0 && loadcase_index < loaded.loadcase_row_count && loaded.loadcase_rows)
        row = loaded.factor_basis == 1 ? Action_Row_Of_Loadcase(loaded, loadcase_index)
                                       : &loaded.loadcase_rows[loadcase_index];
    if (row && row->has_factors == 1) {
        values[0] = row->psi_dom;
        values[1] = row->psi_sub;
        values[2] = row->gamma_sup;
        values[3] = row->gamma_inf;
    }
    if (psi_dom) *psi_dom = values[0];
    if (psi_sub) *psi_sub = values[1];
    if (gamma_sup) *gamma_sup = values[2];
    if (gamma_inf) *gamma_inf = values[3];
}

void Lkom_Get_User_Factors(int loadcase_index, double* psi_dom, double* psi_sub, double* gamma_sup,
                           double* gamma_inf) {
    User_Factors(Lkom_Loaded_Rule_Data, loadcase_index, psi_dom, psi_sub, gamma_sup, gamma_inf);
}

// ---- Storing -----------------------------------------------------------------------

// Lkom_Store_Genrule_Settings from the grouping, the loaded rule and the limits given.
static Nchw_Genrule* Store_Settings(const Lkom_Grouping& grouping, const Lkom_Loaded_Rule& loaded,
                                    const Lkom_Genrule_Defaults& defaults, Nchw_Check* check, Nchw_Genrule* rule) {
    if (!rule && !check) return nullptr;
    // The entries first, so that a rule is changed only as a whole.
    Nchw_Genrule_Entry* entries;
    int entry_count;
    if (!Make_Entries(&entries, &entry_count, [](int setting) { return setting; },
                      [&grouping](const void* item) { return Pane_Of(grouping, item); }))
        return nullptr;

    bool is_new = false;
    if (!rule) {
        const int number = Nchw_Max_Genrule_Number(check) + 1;
        rule = Nchw_Create_Genrule(check);
        if (!rule) {
            Nchw_Free_Block(entries);
            return nullptr;
        }
        is_new = true;
        rule->number = number;
        char name[48];
        std::snprintf(name, sizeof name, "Generierungsvorschrift %d", number);
        Set_Name(rule, name);
    }
    Nchw_Free_Block(rule->entries);
    rule->entries = entries;
    rule->entry_count = entry_count;

    rule->generated_count =
        N_GENERATED_LKOMS_EXIST > defaults.max_collectives ? -N_GENERATED_LKOMS_EXIST : N_GENERATED_LKOMS_EXIST;
    rule->rule_index = loaded.rule_index;
    rule->check_kind_index = loaded.check_kind;
    rule->combination_kind_index = loaded.combination_kind;
    rule->allow_no_imperfection = loaded.allow_no_imperfection;
    rule->allow_several_imperfections = loaded.allow_several_imperfections;
    rule->imperfection_signs = Lkom_Imperfection_Signs;
    rule->leading_unfavourable = loaded.leading_unfavourable;
    rule->main_combinations = loaded.main_combinations;
    if (check) rule->check = check;

    Store_Factor_Tables(loaded, rule);
    if (is_new) ++check->genrule_count;
    return rule;
}

Nchw_Genrule* Lkom_Store_Genrule_Settings(Nchw_Check* check, Nchw_Genrule* rule) {
    return Store_Settings(Lkom_Grouping_Data, Lkom_Loaded_Rule_Data, Lkom_Genrule_Defaults_Data, check, rule);
}

// Lkom_Store_Genrule_Factor_Tables from the loaded rule given.
static void Store_Factor_Tables(const Lkom_Loaded_Rule& loaded, Nchw_Genrule* rule) {
    if (!rule) return;
    Free_User_Tables(rule);
    rule->factorisation_mode = loaded.factorisation;
    if (loaded.factorisation != 2) {
        rule->factorisation_detail = loaded.situation;
        return;
    }
    rule->factorisation_detail = loaded.factor_basis;
    bool ok = true;
    const Lkom_Factor_Row* rows[3] = {loaded.loadcase_rows, loaded.action_rows, loaded.imperfection_rows};
    const int counts[3] = {loaded.loadcase_row_count, loaded.action_row_count, loaded.imperfection_row_count};
    for (int t = 0; t < 3; ++t) {
        rule->user_rows[t] = Copy_Rows(rows[t], counts[t], &ok);
        rule->user_row_count[t] = rule->user_rows[t] ? counts[t] : 0;
    }
    if (!ok) Nchw_Show_Alloc_Error("Faktoren der Generierungsvorschrift können nicht gespeichert werden!"_cp);
}

void Lkom_Store_Genrule_Factor_Tables(Nchw_Genrule* rule) { Store_Factor_Tables(Lkom_Loaded_Rule_Data, rule); }

// Lkom_Create_Standard_Genrule with the defaults given.
static Nchw_Genrule* Create_Standard(const Lkom_Genrule_Defaults& defaults, Nchw_Check* check) {
    if (!check) return nullptr;
    Nchw_Genrule_Entry* entries;
    int entry_count;
    if (!Make_Entries(&entries, &entry_count, [](int) { return 3; }, [](const void*) { return 0; })) return nullptr;
    Nchw_Genrule* rule = Nchw_Create_Genrule(check);
    if (!rule) {
        Nchw_Free_Block(entries);
        return nullptr;
    }
    rule->number = 1;
    Set_Name(rule, "Standardgenerierungsvorschrift");
    rule->generated_count = 0;
    rule->check = check;

    // A default the rule cannot express leaves the field 0.
    rule->rule_index = 0;
    rule->check_kind_index = 0;
    rule->combination_kind_index = 0;
    if (const Nchw_Check_Type* type = check->type) {
        switch (type->default_rule) {
            case 1: rule->rule_index = 0; break;
            case 2: rule->rule_index = 1; break;
            case 4: rule->rule_index = 2; break;
            case 8: rule->rule_index = 3; break;
            default: break;
        }
        if (type->default_check_kind == 2) rule->check_kind_index = 1;
        switch (type->default_combination_kind) {
            case 2: rule->combination_kind_index = 1; break;
            case 4: rule->combination_kind_index = 2; break;
            default: break;
        }
    }
    if (rule->rule_index == 0 && rule->check_kind_index == 0) {
        const int set = Nchw_Din1055_Gamma_G_Set - 1;
        rule->combination_kind_index = set >= 0 && set <= 2 ? set : 0;
    }

    rule->allow_no_imperfection = defaults.default_allow_no_imperfection;
    rule->allow_several_imperfections = defaults.default_allow_several_imperfections;
    rule->imperfection_signs = defaults.default_imperfection_signs;
    rule->leading_unfavourable = defaults.default_leading_unfavourable;
    rule->main_combinations = defaults.default_main_combinations;

    // Every action that is not permanent leads, whatever the flags of the
    // action table say at this moment (right after a hand-over they are all
    // 0, which would let the permanent actions lead too): a generation of
    // the rule then leaves the flags that its stored copy runs with later.
    // The action entries come first, in action-table order.
    for (int i = 0; i < entry_count && i < Nchw_Action_Table.count; ++i)
        entries[i].setting = Nchw_Action_Table.rows[i].kind != 1 ? 1 : 0;

    rule->entries = entries;
    rule->entry_count = entry_count;
    rule->factorisation_mode = 1;
    rule->factorisation_detail = 0;
    ++check->genrule_count;
    return rule;
}

Nchw_Genrule* Lkom_Create_Standard_Genrule(Nchw_Check* check) {
    return Create_Standard(Lkom_Genrule_Defaults_Data, check);
}

// ---- Factor tables in the checks file section ---------------------------------

int Lkom_Write_Genrule_Factors(FILE* file, const Nchw_Genrule* rule) {
    if (!file || !rule) return 0;
    int failed = NAD_Fprintf(file, "%d %d %d %d %d\n", rule->user_row_count[LOADCASE_ROWS],
                             rule->user_row_count[ACTION_ROWS], rule->factorisation_mode, rule->factorisation_detail,
                             rule->user_row_count[IMPERFECTION_ROWS]);
    const int order[3] = {ACTION_ROWS, LOADCASE_ROWS, IMPERFECTION_ROWS};
    for (int t : order) {
        const Nchw_Genrule_Factor_Row* rows = rule->user_rows[t];
        for (int i = 0; rows && i < rule->user_row_count[t]; ++i) {
            const Nchw_Genrule_Factor_Row& r = rows[i];
            failed |= NAD_Fprintf(file, " %d %d %f %f %f %f\n", r.number, r.has_factors,
                                  NAD_No_Negative_Zero(r.psi_dom, 6), NAD_No_Negative_Zero(r.psi_sub, 6),
                                  NAD_No_Negative_Zero(r.gamma_sup, 6), NAD_No_Negative_Zero(r.gamma_inf, 6));
        }
    }
    return failed || std::ferror(file) ? 0 : 1;
}

int Lkom_Read_Genrule_Factors(FILE* file, Nchw_Genrule* rule) {
    if (!rule) return 0;
    Free_User_Tables(rule);
    rule->factorisation_mode = 1;
    rule->factorisation_detail = 1;
    if (!file) return 0;

    int header[5];
    for (int& value : header)
        if (!NAD_Scan_Int(file, &value)) return 0;
    if (header[0] < 0 || header[1] < 0 || header[4] < 0) return 0;
    rule->factorisation_mode = header[2];
    rule->factorisation_detail = header[3];

    // Rows are gathered as they are read, so that a count the file does not
    // back up allocates nothing.
    const int order[3] = {ACTION_ROWS, LOADCASE_ROWS, IMPERFECTION_ROWS};
    const int counts[3] = {header[1], header[0], header[4]};
    for (int k = 0; k < 3; ++k) {
        std::vector<Nchw_Genrule_Factor_Row> rows;
        bool complete = true;
        for (int i = 0; i < counts[k]; ++i) {
            Nchw_Genrule_Factor_Row r{};
            if (!NAD_Scan_Int(file, &r.number) || !NAD_Scan_Int(file, &r.has_factors) ||
                !NAD_Scan_Double(file, &r.psi_dom) || !NAD_Scan_Double(file, &r.psi_sub) ||
                !NAD_Scan_Double(file, &r.gamma_sup) || !NAD_Scan_Double(file, &r.gamma_inf)) {
                complete = false;
                break;
            }
            rows.push_back(r);
        }
        const int t = order[k];
        if (!rows.empty()) {
            auto* block = static_cast<Nchw_Genrule_Factor_Row*>(
                Nchw_Alloc_Block(rows.size(), sizeof(Nchw_Genrule_Factor_Row)));
            if (!block) {
                Nchw_Show_Alloc_Error("Faktoren der Generierungsvorschrift können nicht gelesen werden!"_cp);
                return 0;
            }
            std::memcpy(block, rows.data(), rows.size() * sizeof(Nchw_Genrule_Factor_Row));
            rule->user_rows[t] = block;
            rule->user_row_count[t] = static_cast<int>(rows.size());
        }
        if (!complete) return 0;
    }
    return 1;
}
