// The EN 1990 tables of the output list: partial safety factors of the four
// design situations and the combination factors, for buildings and for
// bridges, each set as the application rules of the running program ask.
#pragma once
#include <cstdio>

struct NAD_EC0_Params;

// Writes the tables of the EN 1990 part of the annex in force into the open
// output list: the building tables when rule row 0 of part 0 is shown, the
// bridge tables (road, foot and railway bridges with the factor a) when row
// 1 is, each with its layout calls. 0, or -1 after a failed write; nothing
// is written and 0 returned for a NULL file.
int NAD_Print_EC0_Tables(FILE* file);

// The same for a given part; a NULL part writes nothing and gives 0.
int NAD_Print_EC0_Tables_Of(FILE* file, const NAD_EC0_Params* part);
