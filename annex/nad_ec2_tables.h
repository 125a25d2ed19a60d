// The EN 1992 tables of the output list: EN 1992-1-1 with the rows that the
// row flags of the EN 1992 part show, EN 1992-1-2 and EN 1992-2 when their
// flags are set.
#pragma once
#include <cstdio>

struct NAD_EC2_Params;

// Writes the title block and the tables of the EN 1992 part of the annex in
// force into the open output list, with their layout calls: EN 1992-1-1,
// then EN 1992-1-2 under row flag 27 and EN 1992-2 under row flag 31. The row
// flags are set first (NAD_Set_EC2_Row_Flags). 0, or -1 after a failed
// write; nothing is written and 0 returned for a NULL file.
int NAD_Print_EC2_Table(FILE* file);

// The EN 1992-1-1 table alone: its heading with the designation and the
// annex name, and its rows. Results as above.
int NAD_Print_EC2_Details(FILE* file);

// The same for a given part; a NULL part writes nothing and gives 0.
int NAD_Print_EC2_Table_Of(FILE* file, const NAD_EC2_Params* part);
int NAD_Print_EC2_Details_Of(FILE* file, const NAD_EC2_Params* part);
