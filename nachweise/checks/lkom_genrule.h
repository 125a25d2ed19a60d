// The generator's working state of load-collective generation rules: a rule
// is loaded into the settings of the item tables, the grouping panes, three
// arrays of factor rows and a set of scalar settings; the generation and
// the generation dialog work on that state, and storing writes it back
// into a rule. Also the standard rule of a check, the library-wide
// defaults of new rules and the limits of a generation, and the text of a
// rule's factor tables inside the checks file section.
//
// Order of a generation from a stored rule: Lkom_Load_Genrule_Settings,
// Lkom_Prepare_Item_Arrays (after every change of the item tables),
// Lkom_Load_Genrule_Factors, the generation, optionally
// Lkom_Store_Genrule_Settings, then the reset of the holder of generated
// collectives.
#pragma once

#include <cstdio>

#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/factors/checks_records/nchw_model.h"

// ---- Working state ---------------------------------------------------------

// One factor row of the working state.
struct Lkom_Factor_Row {
    int number;        // action, load-case or imperfection number
    int has_factors;   // 0/1
    char label[32];    // the item's label without surrounding blanks
    double psi_dom;
    double psi_sub;
    double gamma_sup;
    double gamma_inf;
};

inline constexpr int LKOM_PANE_COUNT = 9;

// A grouping pane.
struct Lkom_Pane {
    int index;          // 0 .. 8 for panes 1 .. 9
    int state_setting;  // 1 favourable, 2 unfavourable, 3 both; 3 after a load
    const char* label;  // "Gruppierung 1" .. "Gruppierung 9"
};

// Kinds of Lkom_List_Entry.
inline constexpr int LKOM_ENTRY_END = 0;
inline constexpr int LKOM_ENTRY_PANE = 1;
inline constexpr int LKOM_ENTRY_LOADCASE = 2;
inline constexpr int LKOM_ENTRY_IMPERFECTION = 3;

// One entry of a pane list, a column list or the ungrouped list; an entry
// of kind LKOM_ENTRY_END ends the list.
struct Lkom_List_Entry {
    int kind;
    void* item;  // Lkom_Pane, Nchw_Loadcase_Item or Nchw_Imperfection_Item
};

// Columns of the dialog.
inline constexpr int LKOM_COLUMN_FAVOURABLE = 0;
inline constexpr int LKOM_COLUMN_UNFAVOURABLE = 1;
inline constexpr int LKOM_COLUMN_BOTH = 2;

// The panes and their lists (pane p at p - 1); the columns; the items in no
// pane. Each list has room for every load case and imperfection and its end
// entry; none before the first load.
extern Lkom_Pane (&Lkom_Panes)[LKOM_PANE_COUNT];
extern Lkom_List_Entry* (&Lkom_Pane_Lists)[LKOM_PANE_COUNT];
extern Lkom_List_Entry* (&Lkom_Column_Lists)[3];
extern Lkom_List_Entry*& Lkom_Ungrouped_List;

// The panes, their lists and the lists' room in one record; the names above
// are its fields. At program start: the panes "Gruppierung 1" .. 9 with
// both states, no lists.
struct Lkom_Grouping {
    Lkom_Pane panes[LKOM_PANE_COUNT] = {
        {0, 3, "Gruppierung 1"}, {1, 3, "Gruppierung 2"}, {2, 3, "Gruppierung 3"},
        {3, 3, "Gruppierung 4"}, {4, 3, "Gruppierung 5"}, {5, 3, "Gruppierung 6"},
        {6, 3, "Gruppierung 7"}, {7, 3, "Gruppierung 8"}, {8, 3, "Gruppierung 9"}};
    Lkom_List_Entry* pane_lists[LKOM_PANE_COUNT] = {};
    Lkom_List_Entry* column_lists[3] = {};
    Lkom_List_Entry* ungrouped_list = nullptr;
    int list_capacity = 0;
};
// Frees the lists and puts the panes back to their program-start state.
void Lkom_Reset_Grouping();

// Frees the thirteen lists (all none afterwards); nothing without lists.
void Lkom_Free_Lists();
// Room of each list in entries, the end entry included (0 without lists).
int Lkom_List_Capacity();

// Copies of the loaded rule's fields: rule index 0 DIN 1055-100, 1 Eurocode,
// 2 DIN 18800, 3 characteristic; check kind 0 ultimate limit state, 1
// serviceability; combination kind (serviceability: 0 rare, 1 frequent, 2
// quasi-permanent; DIN 1055-100 ultimate limit state: the gamma_G set 0..2).
extern int& Lkom_Rule_Index;
extern int& Lkom_Check_Kind;
extern int& Lkom_Combination_Kind;
// The rule's switches (0/1). The switch of imperfections with both signs is
// the enumerator's Lkom_Imperfection_Signs.
extern int& Lkom_Allow_No_Imperfection;
extern int& Lkom_Allow_Several_Imperfections;
extern int& Lkom_Leading_Unfavourable;
extern int& Lkom_Main_Combinations;
// Position of the rule's check in the checks list (0 = first check).
extern int& Lkom_Check_Index;
// 1 standard, 2 user-defined factors.
extern int& Lkom_Factorisation;
// Design situation of standard factors: 0 persistent and transient, 1
// accidental, 2 seismic.
extern int& Lkom_Situation;
// 1: factors per action (a load case reads its action's row); otherwise per
// load case.
extern int& Lkom_Factor_Basis;
// 1 when the action table holds an accidental (99) / seismic (100) action.
extern int& Lkom_Has_Accidental;
extern int& Lkom_Has_Seismic;

// Factor rows: one per load case, per action and per imperfection, in table
// order; their counts are fields of the record below.
extern Lkom_Factor_Row*& Lkom_Loadcase_Rows;
extern Lkom_Factor_Row*& Lkom_Action_Rows;
extern Lkom_Factor_Row*& Lkom_Imperfection_Rows;

// The loaded rule's copies and factor rows in one record; the names above
// are its fields, at their program-start values.
struct Lkom_Loaded_Rule {
    int rule_index = 0;
    int check_kind = 0;
    int combination_kind = 0;
    int allow_no_imperfection = 0;
    int allow_several_imperfections = 0;
    int leading_unfavourable = 1;
    int main_combinations = 1;
    int check_index = 0;
    int factorisation = 1;
    int situation = 0;
    int factor_basis = 1;
    int has_accidental = 0;
    int has_seismic = 0;
    Lkom_Factor_Row* loadcase_rows = nullptr;
    int loadcase_row_count = 0;
    Lkom_Factor_Row* action_rows = nullptr;
    int action_row_count = 0;
    Lkom_Factor_Row* imperfection_rows = nullptr;
    int imperfection_row_count = 0;
};
// Frees the factor rows and puts the copies back to their program-start
// values.
void Lkom_Reset_Loaded_Rule();

// ---- Defaults and limits ---------------------------------------------------

// The five switches given to new rules (0, 0, 0, 1, 1 at program start).
extern int& Lkom_Default_Allow_No_Imperfection;
extern int& Lkom_Default_Allow_Several_Imperfections;
extern int& Lkom_Default_Imperfection_Signs;
extern int& Lkom_Default_Leading_Unfavourable;
extern int& Lkom_Default_Main_Combinations;

// A generation stops as soon as it has kept more than Lkom_Max_Collectives
// (3000); the dialog offers to save a rule instead of generating up to
// Lkom_Rule_Limit (3000; 0 or less: never) and to generate at once up to
// Lkom_Immediate_Limit (100); Lkom_Spare_Limit (2000) is only kept.
extern int& Lkom_Max_Collectives;
extern int& Lkom_Rule_Limit;
extern int& Lkom_Spare_Limit;
extern int& Lkom_Immediate_Limit;

// The defaults and limits in one record; the names above are its fields,
// at their program-start values.
struct Lkom_Genrule_Defaults {
    int default_allow_no_imperfection = 0;
    int default_allow_several_imperfections = 0;
    int default_imperfection_signs = 0;
    int default_leading_unfavourable = 1;
    int default_main_combinations = 1;
    int max_collectives = 3000;
    int rule_limit = 3000;
    int spare_limit = 2000;
    int immediate_limit = 100;
};
// Puts the defaults and limits back to their program-start values.
void Lkom_Reset_Genrule_Defaults();

// Order: no imperfection, several imperfections, both signs, leading
// unfavourable, main combinations.
void Lkom_Set_Genrule_Defaults(int no_imperfection, int several_imperfections, int signs,
                               int leading_unfavourable, int main_combinations);
// Each pointer may be none.
void Lkom_Get_Genrule_Defaults(int* no_imperfection, int* several_imperfections, int* signs,
                               int* leading_unfavourable, int* main_combinations);

// Maximum = maximum; spare = min(spare, maximum); immediate = min(immediate,
// spare); rule limit = the rule limit when it is 0 or less, else at least
// the immediate limit.
void Lkom_Set_Generation_Limits(int rule_limit, int maximum, int spare, int immediate);
// Each pointer may be none.
void Lkom_Get_Generation_Limits(int* rule_limit, int* maximum, int* spare, int* immediate);

// ---- The records of the working state ---------------------------------------

// The three records above, for the library's own files: a function of
// this header or of another file fetches the record it works on once and
// hands it to its helpers. Each lives as long as the program; its reset is
// the one named with its struct.
Lkom_Grouping& Lkom_Get_Grouping();
Lkom_Loaded_Rule& Lkom_Get_Loaded_Rule();
Lkom_Genrule_Defaults& Lkom_Get_Defaults_Record();

// ---- Loading and storing ---------------------------------------------------

// Loads the rule's settings into the working state: the leading flags of the
// actions (without a rule: 1 for kinds 2 and 4), the state settings and
// panes of load cases and imperfections (without a rule: 3 and none), the
// pane and column lists and the scalar settings. Entries whose number is not
// in the tables are skipped. A pane takes the state setting of the last
// item placed in it.
void Lkom_Load_Genrule_Settings(const Nchw_Genrule* rule);

// Builds the three factor-row arrays anew from the item tables (numbers,
// labels, no factors) and sets Lkom_Has_Accidental and Lkom_Has_Seismic.
void Lkom_Prepare_Item_Arrays();

// Fills the factor rows from the rule: standard factors of its check, or
// its stored user-defined rows matched by number.
void Lkom_Load_Genrule_Factors(const Nchw_Genrule* rule);

// Fills the factor rows with the standard factors of the check at
// Lkom_Check_Index for the loaded rule index, check kind, combination kind
// and situation; imperfection rows get 1.0 throughout; the basis becomes 1.
void Lkom_Apply_Standard_Factors();

// The four factors of the load case at the index of the load-case rows
// (through its action's row with basis 1); zeros for an index outside the
// rows or a row without factors. Output pointers may be none.
void Lkom_Get_User_Factors(int loadcase_index, double* psi_dom, double* psi_sub, double* gamma_sup,
                           double* gamma_inf);

// Stores the working state into the rule, or without a rule into a new rule
// at the end of the check's list ("Generierungsvorschrift %d" with the
// highest number + 1); records the number generated (negated above
// Lkom_Max_Collectives). Returns the rule, or none when no rule could be
// made.
Nchw_Genrule* Lkom_Store_Genrule_Settings(Nchw_Check* check, Nchw_Genrule* rule);

// Stores the factorisation into the rule: the situation with standard
// factors, the basis and a copy of the three row arrays with user-defined
// factors.
void Lkom_Store_Genrule_Factor_Tables(Nchw_Genrule* rule);

// Appends the check's standard rule "Standardgenerierungsvorschrift"
// (number 1) made from the check type's defaults and the library defaults;
// none when it cannot be made.
Nchw_Genrule* Lkom_Create_Standard_Genrule(Nchw_Check* check);

// ---- Factor tables in the checks file section ------------------------------

// Writes "%d %d %d %d %d\n" (load-case rows, action rows, factorisation,
// situation or basis, imperfection rows), then the action, load-case and
// imperfection rows " %d %d %f %f %f %f\n". 1 when the stream shows no
// error, else 0.
int Lkom_Write_Genrule_Factors(FILE* file, const Nchw_Genrule* rule);

// Frees the rule's tables (counts 0, factorisation and situation 1) and
// reads them as written. 1 when all was read; 0 on a short or damaged
// header (no rows) or row (the rows before it stay, counted). Negative
// counts are refused.
int Lkom_Read_Genrule_Factors(FILE* file, Nchw_Genrule* rule);
