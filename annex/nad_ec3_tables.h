// The EN 1993 tables of the output list, one per standard (EN 1993-1-1 with
// EN 1993-1-2, -1-8, -1-5, -1-9 and -6), and the row flags of the EN 1993
// part that the tables and the editor page follow.
#pragma once
#include <cstdio>

struct NAD_EC3_Params;

// The row flags R0 .. R9 (1 shown, 0 hidden): R0 the partial factors of
// EN 1993-1-1 6.1(1), R1 the third factor γ_M2, R2 the long explanation of
// 6.1(1) and the EN 1993-1-8 section of the editor, R3 EN 1993-1-8, R4 the
// accidental situation, R5 6.3.2.2(2), R6 EN 1993-1-5, R7 EN 1993-1-9, R8
// EN 1993-6, R9 EN 1993-1-2.
constexpr int NAD_EC3_ROW_COUNT = 10;
extern int NAD_EC3_Row_Flags[NAD_EC3_ROW_COUNT];

// Sets R0 .. R9. Where rows are chosen by rule strings, row r of part 3 sets
// Rr. Otherwise the application number picks them (34 and 242: R0, R4; 150:
// R0 to R3; 151: R0, R1, R4, R5; 152 and 153: R0 to R2; 154: R0 to R2 and
// R6; any other none), and with every rule shown all ten are set.
void NAD_Set_EC3_Row_Flags();

// Writes the title block and the five tables of the EN 1993 part of the
// annex in force into the open output list, with their layout calls. 0, or
// -1 after a failed write; nothing is written and 0 returned for a NULL file.
int NAD_Print_EC3_Tables(FILE* file);

// The tables one by one (each sets the row flags first): EN 1993-1-1, and
// EN 1993-1-2 under R9; EN 1993-1-8 under R0 and R3; EN 1993-1-5 under R6;
// EN 1993-1-9 under R7; EN 1993-6 under R8. Results as above.
int NAD_Print_EC3_1_Table(FILE* file);
int NAD_Print_EC3_8_Table(FILE* file);
int NAD_Print_EC3_1_5_Table(FILE* file);
int NAD_Print_EC3_1_9_Table(FILE* file);
int NAD_Print_EC3_6_Table(FILE* file);

// NAD_Print_EC3_Tables for a given part; a NULL part writes nothing and
// gives 0.
int NAD_Print_EC3_Tables_Of(FILE* file, const NAD_EC3_Params* part);
