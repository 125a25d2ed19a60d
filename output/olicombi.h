// Further table services of the output list: the transposed table (every
// quantity a row: name, unit, then its values side by side), the combination
// table (a formula of factors and load-case names per load combination,
// written as a table; the formulas stay available afterwards) and the cell
// marks that draw a rule or a rectangle inside the current table line.
//
// Every write goes through the fprintf slot of the stdio table in force
// (RWB_STDIO_FCT); numbers in the C numeric form.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the stored formulas are static.
#pragma once
#include <cstdio>

// ---- Transposed table ------------------------------------------------------------

// One row of a transposed table (the caller's array).
struct Oli_Transposed_Row {
    char name[45];   // row title
    char kind[15];   // kind as in Oli_Column: "GEW" prefix records, else the unit
    int width;
    int decimals;
    const void* data;  // the row's values, contiguous (as an Oli_Column's data)
    double factor;
};

// Writes the table: the bold names, the units, then value_count cells per
// row, all cells as wide as the widest; a rule under every row but the last.
// Nothing for a NULL file, a count below 1 or no rows. 0, or -1 for a NULL
// file or a write error.
int Oli_Transposed_Table(FILE* file, int row_count, int value_count, const Oli_Transposed_Row* rows);

// ---- Combination table -----------------------------------------------------------

// One load combination: two factors per load case.
struct Oli_Combination {
    char* name;          // NULL = none; a heap text (Alloc_Strdup) owned by the set
    int situation;       // handed to the set's situation_name
    double* factors_a;   // case_count factors, printed first
    double* factors_b;   // case_count factors, printed second
};

struct Oli_Combination_Set {
    int extra_control;       // non-zero: flag word 9 instead of 1 (control-line addition)
    int without_names;       // 0: a "Bezeichnung" column with the names
    int without_situations;  // 0: a "Bemessungssit." column with the situations' names
    int case_count;
    int* case_numbers;       // the cases' numbers; -1 leaves a case out of every formula
    int combination_count;
    Oli_Combination* combinations;
    const char* (*situation_name)(int situation);  // none: "???"
    const char* (*case_name)(int case_index);      // none: "Lf" and the case number
};

// Allocates and fills the set for n cases and m combinations: no extra
// control, without names, with situations, case numbers 1 .. n, every factor
// 1.0, no names, situation 0, no callbacks. Ends the program when memory runs
// out.
void Oli_Combination_Set_Init(int case_count, int combination_count, Oli_Combination_Set* set);
// Frees the case numbers, every combination's name and factor arrays and the
// combinations; both counts become 0.
void Oli_Combination_Set_Free(Oli_Combination_Set* set);

// Builds the formula of every combination and keeps them (the formulas of
// the last call are replaced); with a file writes the table "LK",
// ["Bezeichnung"], ["Bemessungssit."], "Faktorisierung" and ends with the
// flags word 0x380.
// A formula joins, case by case, the groups of cases with the same factor
// pair: the factors other than 1 in their short form, each followed by a
// raised dot, then the group's case names joined by "+", in parentheses when
// the group has more than one case and a factor other than 1; groups are
// joined by "+". A case with a factor 0 or the number -1 is left out.
// Formulas are kept to at most 74 bytes and names to 29 bytes: a longer text
// is cut at a character boundary (never inside a markup pair) and ends with
// "...". 0, or -1 for a NULL set, or a write error.
int Oli_Write_Combination_Table(FILE* file, const Oli_Combination_Set* set);
// The kept formula of combination i, or "???" when i is not one of the last
// table's combinations.
const char* Oli_Combination_Formula(int i);

// ---- Cell marks -------------------------------------------------------------------
// Written into the current line of a table body; each returns the write's
// result (negative on an error), or 0 and nothing for a NULL file.
// Heights and the second point's coordinates are fractions of the line,
// clamped to 0 .. 1.

// " ╬{╬L 0 a b c d } ": a line from (a, b) to (c, d).
int Oli_Cell_Line(FILE* file, double a, double b, double c, double d);
// " ╬{╬L 0 -1 -1 y y }": a rule across the line at height y.
int Oli_Cell_Rule(FILE* file, double y);
// Two rules, at y - 0.1 and y + 0.1 (y clamped first).
int Oli_Cell_Double_Rule(FILE* file, double y);
// " ╬{╬R code a b c d } ": a filled rectangle; code = colour (0 for a colour
// of 65 or more) plus 0xF00 when flag is set; c and d written smaller first.
int Oli_Cell_Box(FILE* file, int flag, int colour, double a, double b, double c, double d);
// " ╬{╬R code -1 -1 -1 -1} ": the rectangle over the whole line.
int Oli_Cell_Box_Full(FILE* file, int flag, int colour);
