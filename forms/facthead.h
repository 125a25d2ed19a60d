// Headers of factor tables: the column descriptions of a table that lists
// one factor per column (symbol with index, unit, name), the header with a
// rule under it and the legend that spells out the factors' names, all
// drawn with the text widgets into the selected widget area.
#pragma once

// One column (200 bytes). Texts are cut to their fields, the terminating
// zero included.
struct Factor_Column {
    char name[100];    // "Welcher Faktor ?" by default
    char spare_1;
    char symbol[50];   // "???"
    char spare_2;
    char index[10];    // empty
    char spare_3;
    char unit[20];     // "???"
    char spare_4;
    int x;             // left edge relative to the table's x
    int spare_value;   // 6
    int width;         // 63
    int gap;           // to the next column, 5
};
static_assert(sizeof(Factor_Column) == 200, "a factor column takes 200 bytes");

struct Factor_Table {
    int spare_1;        // 0
    int left_offset;    // 0
    int spare_3;        // 0
    int spare_4;        // 1
    int spare_5;        // 1
    int spare_6;        // 0
    int spare_7;        // 0
    int count;          // columns in use
    Factor_Column* columns;
    int min_rule_end;   // -1: none
    // Columns the array holds (set by Factor_Table_Init); a column beyond
    // it is refused.
    int capacity;
};

// Record defaults and an array of n columns with their defaults (column i
// at x = 68 i); the count is 0, so added columns start from the left. The
// record must be zeroed or initialised before its first use (its array is
// reallocated). n below 1 frees the array.
void Factor_Table_Init(Factor_Table* table, int n);
// The same without touching the first two fields; the new array is
// reallocated from and stored through holder. When holder is the table's
// own array field the table may take n columns, otherwise the table keeps
// its array and capacity.
void Factor_Table_Init_Array(Factor_Table* table, int n, Factor_Column** holder);
// Appends a column right of the existing ones (x = left offset + 8 + the
// sum of width + gap) and returns it. Null, with nothing changed, when the
// array has no room left (see Factor_Table_Init).
Factor_Column* Factor_Table_Add_Column(Factor_Table* table, const char* name, const char* symbol,
                                       const char* index, const char* unit, int spare_value, int width,
                                       int gap);
// left offset + 8 + the sum of (width + gap) over the columns.
int Factor_Table_Width(const Factor_Table* table);
// Count 0, array freed.
void Factor_Table_Clear(Factor_Table* table);

// Header of n columns at (x, y): symbols bold at y - 31, units grey at
// y - 15, a rule at y - 9. Leaves the widget font at 4096 and the colour
// black.
void Factor_Table_Draw_Header(int x, int y, int n, const Factor_Column* columns);
// Header of a record: symbols at y - 31 with units at y - 15 when a column
// has a unit, else symbols alone at y - 16; centres 4 pixels further left;
// the rule reaches at least to the record's minimum rule end. Widget font
// and colour are restored afterwards.
void Factor_Table_Draw_Header_Of(int x, int y, const Factor_Table* table);
// Legend: one row (18 pixels apart) per column with a name, the symbol at x
// and the name at x + max(50, 6 len(index) + 8 len(symbol) + 5). Leaves the
// widget font at 4096 and the colour grey.
void Factor_Table_Draw_Names(int x, int y, int n, const Factor_Column* columns);
