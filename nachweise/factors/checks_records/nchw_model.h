// The checks library's object model: checks with their extremisation rules,
// load collectives and generation rules, each kind in a doubly linked list
// with a head and a tail; the list of all checks; the objects whose page is
// shown; constructors, freeing, sorting, counting and lookup. The records
// of a check type and of factor rows are declared here because the model's
// records hold and free them.
// The checks' records live below the checks library, in the factors'
// folder checks_records/, because the factors and every library above share
// them.
#pragma once
#include <cstddef>

// ---- Records held by the model -----------------------------------------

// One option button of a check type's option sheet.
struct Nchw_Option_Button {
    int index;           // position number from 1; a radio group shares it
    int kind;            // 1 check box, 2 radio button, 3 text line, 0 none
    int group;           // radio group
    int value_or_font;   // radio: value of the button; text line: font code
    int default_value;   // value a new check takes for this slot
    int controlling;     // index of the option that enables it, 0 none
    int condition_2;     // second number of the condition (kept)
    int x_indent;
    int y_offset;
    char text[64];
};

inline constexpr int NCHW_MAX_OPTIONS = 20;
inline constexpr int NCHW_MAX_OBJECT_KINDS = 3;

// A check type of the catalogue "nachweis.def".
struct Nchw_Check_Type {
    char name[51];           // blank-padded to 50
    char description[71];
    char help_topic[30];
    int code;                // the "interne Nummer"
    int material_mask;
    int extr_mask;           // bit m: extremisation rules in calculation mode m
    int lkom_mask;           // bit m: load collectives in calculation mode m
    int option_count;
    int check_kind;          // 1 ULS, 2 SLS, 3 either
    int default_check_kind;
    int combination_mask;
    int default_combination_kind;
    int rule_mask;           // 1 DIN 1055-100, 2 EC, 4 DIN 18800, 8 char., 16, 32
    int default_rule;
    int calculation_mode;    // 1 linear, 2 nonlinear, other: no statement
    int kept[3];
    int object_kind_count;   // 0..3
    int object_kind_index[NCHW_MAX_OBJECT_KINDS];
    int object_kind_value[NCHW_MAX_OBJECT_KINDS];
    char object_kind_name[NCHW_MAX_OBJECT_KINDS][40];
    int option_sheet_height;
    int option_sheet_width;
    double characteristic_factor;
    Nchw_Option_Button options[NCHW_MAX_OPTIONS];
    Nchw_Check_Type* prev;
    Nchw_Check_Type* next;
};

// One row of an extremisation table.
struct Nchw_Factor_Record {
    int number;  // action number, or load-case number for bridge checks
    double psi_dom;
    double psi_sub;
    double gamma_sup;
    double gamma_inf;
};

// One factor row of a user-defined factorisation of a generation rule.
struct Nchw_Genrule_Factor_Row {
    int number;
    int has_factors;
    double psi_dom;
    double psi_sub;
    double gamma_sup;
    double gamma_inf;
};

// ---- The model's records -------------------------------------------------

struct Nchw_Check;

// Extremisation rule. Each setting is a pair: the value in force, then a copy.
struct Nchw_Extr {
    char name[31];
    int number;
    int row_count;
    int table_mode;          // 1 standard, 2 user-defined
    int auto_kind;           // 0 user; 1, 2, 4, 8 automatic by design situation
    int rule[2];             // combination rule code 1, 2, 4, 8, 16, 32
    int basis[2];            // 0 actions, 1 load cases
    int check_kind[2];       // 1 ULS, 2 SLS
    int combination_kind[2]; // 1 rare, 2 frequent, 4 quasi-permanent, 0 n/a
    int gamma_set[2];
    Nchw_Check* check;
    Nchw_Factor_Record* rows;  // owned, row_count rows
    int tree_item;
    Nchw_Extr* prev;
    Nchw_Extr* next;
};

// One load case of a load collective.
struct Nchw_Lkom_Entry {
    int loadcase;      // load-case number, or an imperfection number negated
    int unfavourable;  // 1 unfavourable, 0 favourable
    double factor_1;   // psi
    double factor_2;   // gamma
    double total;      // factor_1 * factor_2 (not saved)
};

// Load collective. Each setting is a pair: the value in force, then a copy.
struct Nchw_Lkom {
    char name[31];
    int number;
    int entry_count;
    int rule[2];
    int leading[2];          // leading action position, or DIN 18800 switch
    int check_kind[2];
    int combination_kind[2];
    int gamma_set[2];
    Nchw_Check* check;
    Nchw_Lkom_Entry* entries;  // owned, entry_count entries
    int tree_item;
    Nchw_Lkom* prev;
    Nchw_Lkom* next;
};

// One action, load case or imperfection of a generation rule.
struct Nchw_Genrule_Entry {
    int kind;     // 1 action, 2 load case, 3 imperfection
    int number;
    int setting;  // action: may lead; others: 1 favourable, 2 unfavourable, 3 both
    int pane;     // grouping pane 1..9, 0 none
};

// Load-collective generation rule.
struct Nchw_Genrule {
    char name[31];
    int number;
    int generated_count;     // negated when the generation hit its limit
    int entry_count;
    int user_row_count[3];   // per load case, per action, per imperfection
    int factorisation_mode;  // 1 standard, 2 user-defined
    int factorisation_detail;
    int rule_index;          // 0 DIN 1055-100, 1 EC, 2 DIN 18800, 3 characteristic
    int check_kind_index;    // 0 ULS, 1 SLS
    int combination_kind_index;
    int allow_no_imperfection;
    int allow_several_imperfections;
    int imperfection_signs;
    int leading_unfavourable;
    int main_combinations;
    Nchw_Genrule_Entry* entries;             // owned, entry_count entries
    Nchw_Genrule_Factor_Row* user_rows[3];   // owned, user_row_count[i] rows
    Nchw_Check* check;
    int tree_item;
    Nchw_Genrule* prev;
    Nchw_Genrule* next;
};

// A design check.
struct Nchw_Check {
    char name[51];
    char* comment;                             // owned heap text or none
    int number;                                // sort key of the checks list
    int flags;                                 // bit 0: active
    int selection_mode[NCHW_MAX_OBJECT_KINDS]; // 0 all, 1 none, 2 explicit list
    int* object_list[NCHW_MAX_OBJECT_KINDS];   // owned: count, then numbers
    int options[NCHW_MAX_OPTIONS];
    int extr_count;
    int lkom_count;
    int genrule_count;
    int tree_state;                            // 2 open, 0 closed
    Nchw_Check_Type* type;
    Nchw_Extr* extr_head;
    Nchw_Extr* extr_tail;
    Nchw_Lkom* lkom_head;
    Nchw_Lkom* lkom_tail;
    Nchw_Genrule* genrule_head;
    Nchw_Genrule* genrule_tail;
    int tree_item;
    Nchw_Check* prev;
    Nchw_Check* next;
};

struct Nchw_Check_List_Record {
    Nchw_Check* head;
    Nchw_Check* tail;
};

// All checks, in list order (ascending numbers after sorting).
extern Nchw_Check_List_Record Nchw_Check_List;

// The object whose page is shown, or none; at most one is set at a time.
extern Nchw_Check* Nchw_Current_Check;
extern Nchw_Extr* Nchw_Current_Extr;
extern Nchw_Lkom* Nchw_Current_Lkom;
extern Nchw_Genrule* Nchw_Current_Genrule;

// ---- Constructors ----------------------------------------------------------
// Each allocates a cleared record and links it in. The counts of the check
// are the caller's to raise. When memory runs out a message box titled
// "Speicherallokierungsfehler" names the object, nothing is linked and the
// result is none; so is it for a missing check.

// Appends a check at the tail of the list (number 0, no lists).
Nchw_Check* Nchw_Create_Check();
// Appends an extremisation rule at the tail of the check's rules; its check
// is set.
Nchw_Extr* Nchw_Create_Extr(Nchw_Check* check);
// As Nchw_Create_Extr, inserted at the head of the check's rules.
Nchw_Extr* Nchw_Create_Extr_First(Nchw_Check* check);
// Appends a load collective at the tail of the check's collectives; its
// check is set.
Nchw_Lkom* Nchw_Create_Lkom(Nchw_Check* check);
// Appends a generation rule at the tail of the check's rules (factorisation
// mode 1, detail 1); its check is set.
Nchw_Genrule* Nchw_Create_Genrule(Nchw_Check* check);

// ---- Freeing ---------------------------------------------------------------
// Each frees what the record owns, unlinks it from its check (fixing head and
// tail, lowering the check's count) and frees it. A record without a check is
// freed without unlinking; for a rule this prints a console line.

void Free_Extr(Nchw_Extr* rule);
void Nchw_Free_Lkom(Nchw_Lkom* lkom);
void Nchw_Free_Genrule(Nchw_Genrule* rule);
// Frees every check with all it owns, empties the list and clears the four
// current-object pointers.
void Nchw_Free_All_Checks();

// ---- Sorting ---------------------------------------------------------------
// Ascending numbers. The order follows the exchange sort: for each position
// from the head, every later node with a strictly smaller number is exchanged
// into it. Equal numbers are never exchanged with each other, but an exchange
// with a smaller node can carry a node past its equals: numbers 2a, 2b, 1
// give 1, 2b, 2a. Head and tail are updated; the records stay where they are.

void Nchw_Sort_Checks();
void Nchw_Sort_Extr_List(Nchw_Extr** head, Nchw_Extr** tail);
void Nchw_Sort_Lkom_List(Nchw_Lkom** head, Nchw_Lkom** tail);

// ---- Counting and lookup ---------------------------------------------------

int Nchw_Count_Checks();
// Checks whose flags have bit 0 set.
int Nchw_Count_Active_Checks();
// 0-based position of the check in the list; 0 also for a check not in it.
int Nchw_Index_Of_Check(const Nchw_Check* check);
// Highest number among the check's generation rules; 0 without rules or check.
int Nchw_Max_Genrule_Number(const Nchw_Check* check);
// Checks whose type has the code and whose flags are not 0.
int Nchw_Count_Checks_Of_Type(int code);
// Checks whose type's calculation mode is 1 or 3 (linear), and 2 or 3
// (nonlinear); either pointer may be none.
void Nchw_Count_Checks_By_Mode(int* linear, int* nonlinear);
// Records of a list linked through next, counted from head (0 for none).
template <class T>
int Nchw_List_Length(const T* head) {
    int n = 0;
    for (const T* r = head; r; r = r->next) ++n;
    return n;
}

// ---- Allocation of the checks library ------------------------------------

// Cleared block of count * size bytes, or none when memory runs out. Blocks
// are freed with Nchw_Free_Block.
void* Nchw_Alloc_Block(std::size_t count, std::size_t size);
void Nchw_Free_Block(void* block);
// Shows the message box titled "Speicherallokierungsfehler" with one line.
void Nchw_Show_Alloc_Error(const char* line);
// For tests: the next n allocations of Nchw_Alloc_Block fail (0 ends it).
void Nchw_Fail_Next_Allocations(int n);
