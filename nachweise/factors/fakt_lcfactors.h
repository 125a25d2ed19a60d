// Per-load-case factor tables: for every load case of a check a combination
// coefficient psi and a partial factor gamma_F whose product is the load
// case's factor; their text form, the standard table from per-category base
// factors (the main-lane surcharges divided by the number of alternative
// lanes), and the working array and state that the editing sheet works on.
// Everything works on the checks library's load-case table, which the
// actions library's hand-over fills; a load case's selected flag there is
// its entry's active flag.
#pragma once
#include <cstdio>

struct Fakt_Loadcase_Factor {
    int number;       // load-case number
    double factor_1;  // psi
    double factor_2;  // gamma_F
    double product;   // factor_1 * factor_2
};

inline constexpr int FAKT_TABLE_USER_DEFINED = 0;
inline constexpr int FAKT_TABLE_STANDARD = 1;

// A table on the heap, owned by the caller (free it with
// Fakt_Free_Loadcase_Factor_Table).
struct Fakt_Loadcase_Factor_Table {
    int count;
    int type;                       // FAKT_TABLE_*
    Fakt_Loadcase_Factor* entries;  // count entries; none for 0
};

// Base factors per bridge category 101 .. 130.
inline constexpr int FAKT_BASE_FACTOR_COUNT = 30;
// Most entries a table read from a file may announce.
inline constexpr int FAKT_MAX_TABLE_ENTRIES = 100000;

// State of the editing sheet (all 0 at start).
struct Fakt_Sheet_State_Record {
    int type_shown;  // FAKT_TABLE_*
    int edit_mode;   // 0 coefficients (psi, gamma_F), 1 factors (the product)
    int view;        // 0 all load cases, 1 only active ones
    int centre_x, centre_y;
    int centre_set;
};
extern Fakt_Sheet_State_Record Fakt_Sheet_State;

// The load structure the tables read: the hand-over that refills the
// checks library's load-case table (argument: only loaded load cases) and the
// counts of folders and of load cases of a category. The actions library
// registers its operations at start-up (Einw_Register_With_Factors); while a
// slot is NULL the table is read as it stands and the count is 0.
typedef void (*Fakt_Hand_Over_Fct)(int only_loaded);
typedef int (*Fakt_Category_Count_Fct)(int code);
void Fakt_Set_Load_Structure(Fakt_Hand_Over_Fct hand_over, Fakt_Category_Count_Fct count_folders,
                             Fakt_Category_Count_Fct count_loadcases);

// Copies the first min(n, 30) base psi and gamma_F values (nothing for
// n <= 0 or NULL arrays) and records that base factors exist, which makes
// the standard type available.
void Fakt_Set_Base_Factors(int n, const double* base_psi, const double* base_gamma);
// 1 once base factors were given.
int Fakt_Have_Base_Factors();
// Forgets the base factors, empties the working array and puts the editing
// sheet's state back (all 0): as at the program's start. The registered
// load structure stays.
void Fakt_Forget_Loadcase_Factors();

// The standard table, or NULL while no base factors were given: hands the
// load structure over, refills the working array with no factors, then
// gives each load case whose folder has a category c in 101 .. 130 base
// psi[c] and base gamma_F[c] divided by the number of folders of category
// 116 (c = 117), of load cases of category 118 (c = 118) or of load cases of
// its own category (c = 123 .. 125), each at least 1; a load case is active
// when its product is above 0. A new table of the active entries, type 1.
Fakt_Loadcase_Factor_Table* Fakt_Make_Standard_Loadcase_Factors();

// Refills the working array for the load-case table: every entry the load
// case's number with factors 0, every load case inactive; then each load
// case whose number stands in the table (first matching entry) takes its two
// factors, their product, and becomes active.
void Fakt_Fill_Work_Factors(const Fakt_Loadcase_Factor_Table* table);

// Frees the old table (NULL allowed) and returns a new one with the entries
// of the active load cases in load-case order and the type shown.
Fakt_Loadcase_Factor_Table* Fakt_New_Loadcase_Factor_Table(Fakt_Loadcase_Factor_Table* old);

// Consumes the table and returns the one to edit: hands the load structure
// over; a user-defined table fills the working array and is rebuilt from it
// (type shown user-defined); a standard table, or none while base factors
// exist, becomes a new standard table (type shown standard); any other
// table, or none without base factors, gives NULL with every load case
// inactive (type shown user-defined).
Fakt_Loadcase_Factor_Table* Fakt_Prepare_Table(Fakt_Loadcase_Factor_Table* table);

// Keeps the active working entries consistent. Coefficient mode: a psi or
// gamma_F of 0 becomes 1, the product follows. Factor mode: a product of 0
// becomes 1; below 1 it goes into psi (gamma_F 1), otherwise into gamma_F
// (psi 1).
void Fakt_Normalise_Work_Factors();

// The working array: one entry per row of the load-case table, in its
// order (pointers stay valid until the next refill).
int Fakt_Work_Factor_Count();
Fakt_Loadcase_Factor* Fakt_Work_Factors();

// Writes " %d %d\n" (count, type), then " %d %.2f %.2f\n" per entry (number,
// psi, gamma_F). 0 on success, 1 for a NULL file or table or a write error.
int Fakt_Write_Loadcase_Factor_Table(FILE* file, const Fakt_Loadcase_Factor_Table* table);

// Frees the old table (NULL allowed) and reads one: NULL when the count and
// type cannot be read or the count is negative or above
// FAKT_MAX_TABLE_ENTRIES; then up to count entries (number, psi, gamma_F),
// the product recomputed. An entry that cannot be read ends the table: it
// keeps the entries read before. A count of 0 gives a table without entries.
Fakt_Loadcase_Factor_Table* Fakt_Read_Loadcase_Factor_Table(FILE* file, Fakt_Loadcase_Factor_Table* old);

// Frees the entries and the table (NULL allowed).
void Fakt_Free_Loadcase_Factor_Table(Fakt_Loadcase_Factor_Table* table);

// Frees the table; type 1 returns a new standard table and shows the
// standard type (user-defined and NULL while no base factors exist); any
// other type shows user-defined and returns NULL.
Fakt_Loadcase_Factor_Table* Fakt_Reset_Loadcase_Factor_Table(Fakt_Loadcase_Factor_Table* table, int type);
