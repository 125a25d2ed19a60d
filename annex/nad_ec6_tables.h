// The EN 1996 table of the output list and the two row flags of the EN 1996
// part that the table and the editor page follow.
#pragma once
#include <cstdio>

struct NAD_EC6_Params;

// Row flags: [0] the clause 2.4.3 block and the 2.4.4 row, [1] the
// accidental and earthquake rows (1 shown, 0 hidden).
extern int NAD_EC6_Row_Flags[2];

// Sets both flags. Where rows are chosen by rule strings, rows 0 and 1 of
// part 6 set them; otherwise [0] is set, and [1] for the application
// numbers 94 and 100.
void NAD_Set_EC6_Row_Flags();

// Writes the title block and the EN 1996-1-1 table of the annex in force
// into the open output list, with its layout calls. 0, or -1 after a failed
// write; nothing is written and 0 returned for a NULL file.
int NAD_Print_EC6_Table(FILE* file);

// The same for a given part; a NULL part writes nothing and gives 0.
int NAD_Print_EC6_Table_Of(FILE* file, const NAD_EC6_Params* part);
