// The table writer of the output list: one "#SHOWTABLE" block per table from
// column records that point at the caller's data, with captions, the rule
// positions, up to three header lines (group headings, column headings,
// units), the shown data rows, an optional sum row, the legend of the note
// marks used (the note register, output/olinotes.h) and footnotes; the
// options record of the rarer arguments.
//
// Every write goes through the fprintf slot of the stdio table in force
// (RWB_STDIO_FCT); numbers are written in the C numeric form. Texts of the
// caller (captions, headings, cells, footnotes) are written as texts, never
// used as formats; their line ends are written as blanks. Header lines and
// cells have no length limit: long ones are written whole.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the writer's values are static.
#pragma once
#include <cstdio>

// One column of a table (the caller's array, made by Oli_Alloc_Table_Columns).
struct Oli_Column {
    // Text centred over a group of columns; "=" continues the group of the
    // column before; empty: no group text.
    char group_text[100];
    // Column heading (markup allowed); a leading '-' left-aligns it, a
    // leading '+' right-aligns it (the sign is not written); else centred.
    char heading[75];
    // "ZZ" running row number; "TXT" prefix text column (a kind longer than
    // three characters carries the unit from its fifth character: "TXT kN");
    // "CHAR" one character per row; "GEW" prefix reinforcement records
    // (Oli_Rebar_Record, output/olicells.h); anything else: a number column
    // whose kind text is its unit.
    char kind[45];
    int width;           // field width in characters; the writer widens it
    // Decimals of a number column; the slot size of a text column when larger
    // than width; for "ZZ" the number of the first row (below 1 counts as 1).
    int decimals;
    const void* data;    // the rows' values (double[], text slots, char[], records)
    int stride;          // > 0: bytes between consecutive rows; else contiguous
    double factor;       // multiplies a number column's values shown and summed
    int underline_mode;  // extreme rows underlined (below)
    int bold_mode;       // extreme rows bold (below)
    const int* bold_rows;  // per row: non-zero makes the cell bold
    int sum_row;         // non-zero: the column's sum in a closing sum row
    const int* note_keys;  // per row: key of the note register
    int rule_after;      // non-zero: a vertical rule after this column (never the last)
};
// Extreme rows of underline_mode and bold_mode (number columns, shown rows,
// ±2e100 and ±3e100 skipped, ties to the first row):
//   0 none; -1 smallest value; -2 smallest absolute value; 2 largest absolute
//   value; 3 smallest and largest absolute value; 1 and any other value:
//   largest value.

// Reallocates *array to n records with the defaults (no group text, heading
// "Nr", kind "ZZ", width 4, decimals 0, no data, stride -1, factor 1.0, no
// marks, no sum, no notes, rule_after 1) and records n as the allocated
// column count of the writer. Returns the new array (also stored in *array).
// n below 1 frees the array (NULL) and records 0. Free the array with
// Alloc_Free (support/urto.h). Ends the program when memory runs out.
Oli_Column* Oli_Alloc_Table_Columns(int n, Oli_Column** array);

// 1 for a number column, 0 for "ZZ", "CHAR", "TXT..." and "GEW..." (and NULL).
int Oli_Column_Is_Number(const Oli_Column* column);

// Display width of a heading: 0 for NULL; else MT_String_Length minus the
// truncated 0.2 x the number of characters set as index or exponent (between
// "╬\" or "╬/" and the next "╬r"; markup codes are not counted).
int Oli_Text_Display_Width(const char* text);

// ---- Writer values -------------------------------------------------------------

// Row count from which tables may break across pages (100 at start): the
// flags word 0x280 is set for such a table and stays after it.
void Oli_Set_Break_Rows(int n);

// ---- Tables --------------------------------------------------------------------

// Flag word of OliTabelle.
inline constexpr int OLI_TABLE_NO_UNITS = 0x1;        // no unit line
inline constexpr int OLI_TABLE_DROP_ZERO_ROWS = 0x2;  // rows whose number cells all show 0
inline constexpr int OLI_TABLE_NO_STEPS = 0x4;        // no vertical steps around the block
inline constexpr int OLI_TABLE_EXTENSION = 0x8;       // control line gets " 0 0 0 0 0 0 0 2"
inline constexpr int OLI_TABLE_CHANGES = 0x10;        // first, last and changing rows only
inline constexpr int OLI_TABLE_WIDEST = 0x20;         // number columns as wide as their widest value
inline constexpr int OLI_TABLE_BREAKS = 0x40;         // may break across pages (0x280, then 0x380)
inline constexpr int OLI_TABLE_FIXED_WIDTH = 0x80;    // width not widened by heading and unit
inline constexpr int OLI_TABLE_EXTREMES = 0x100;      // rows holding a column's extreme only
inline constexpr int OLI_TABLE_REVERSE = 0x200;       // rows in reverse order
inline constexpr int OLI_TABLE_NO_BREAKS = 0x400;     // flags word 0x380 for the table

// Writes one table. columns: column_count records (at most the allocated
// count); row_shown, row_rule: optional per-row arrays (0 hides the row; a
// rule under the row); extreme: table-wide extreme cells among the number
// columns (0 none; above the column count the largest cell, also the
// smallest for 9999 and 999999; below minus the column count the smallest;
// bold for 999, -999 and 999999, else underlined; 1 .. column count the
// largest cell of that column, minus that the smallest, underlined);
// caption_counts (int[3]) and captions (flat, group after group) optional;
// footnotes: footnote_count texts written under the table.
// Rows: with 0x10 or 0x100 only the rows the change and extreme rules pick
// (with 0x100 alone the first and the last row only when they hold an
// extreme); a row_shown entry of 0 hides the row whatever the rules chose.
// Returns 0 when the table was written (or there was nothing to write: a
// column or row count below 1); -1 for a NULL file, a write error, or a table
// refused because it has more columns than allocated (then a message is
// logged, nothing is written and the program goes on).
int OliTabelle(FILE* file, int column_count, int row_count, const Oli_Column* columns,
               const int* row_shown, const int* row_rule, int extreme, int flags,
               const int* caption_counts, const char* const* captions, int footnote_count,
               const char* const* footnotes);

// The rarer arguments of a table.
struct Oli_Table_Options {
    int flags;
    int* row_shown;           // per row, 0 hides the row (owned after _Init)
    const int* row_rule;      // per row, a rule under the row
    const int* row_gap_rule;  // per row, an extra line with a rule after the row
    int key_column;           // number column whose unchanged value marks changes (0x10), -1 none
    int footnote_count;
    const char* const* footnotes;
};

// flags 0, row_shown a new array of row_count ones (none for a count below
// 1), no rules, key column -1, no footnotes.
void Oli_Table_Options_Init(Oli_Table_Options* options, int row_count);
// Frees row_shown.
void Oli_Table_Options_Free(Oli_Table_Options* options);
// OliTabelle with the options' arrays, flags and footnotes, no extreme cells
// and no captions; the key column and the gap rules hold only for this call.
// NULL options: a default options record. Note the order: rows, then columns.
int Oli_Table_With_Options(FILE* file, int row_count, int column_count, const Oli_Column* columns,
                           const Oli_Table_Options* options);

// Puts the writer's values (allocated column count, break rows, key column,
// gap rules) back to their start values; the note register is not touched.
void Oli_Reset_Table_Writer();
