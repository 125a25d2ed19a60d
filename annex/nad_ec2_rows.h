// Which rows of the EN 1992 part are shown: 33 row flags set from the
// application rules of the running program. The editor page and the annex
// tables of the output list both follow them.
#pragma once

constexpr int NAD_EC2_ROW_COUNT = 33;

// The row flags R0 .. R32 (1 shown, 0 hidden).
extern int NAD_EC2_Row_Flags[NAD_EC2_ROW_COUNT];

// Sets R0 .. R32. Where rows are chosen by rule strings, row r of part 2
// sets Rr, and R30 is set when neither R30 nor R31 is. Otherwise the
// application number picks the rows (R30 shown, R31 hidden, except for 114
// and 115, which show R31 instead), and with every rule shown every flag but
// R30 is set.
void NAD_Set_EC2_Row_Flags();
