// The annex tables of the output list: the EN 1995 part of the annex in force
// as a block of tables under "Ausgewählte Nachweisparameter des nationalen
// Anhangs", the counts of the checks in use per Eurocode part, and the tables
// of every part whose checks are in use.
//
// The counts come from the checks library, which stands above the output
// library: it registers its counter here (NAD_Set_Check_Count_Function with
// Nchw_Count_Checks_Of_Type). Without a registered counter no check is in use,
// as in the wall-panel program, whose checks list stays empty. The tables of
// the EN 1990, EN 1992, EN 1993 and EN 1996 parts are those of the annex
// library (NAD_Print_EC0_Tables, NAD_Print_EC2_Table, NAD_Print_EC3_Tables,
// NAD_Print_EC6_Table), in force from the start; NAD_Set_Part_Table_Printers
// puts others in their place.
#pragma once
#include <cstdio>

// Writes the EN 1995 part of the annex in force into the open output list:
// the tables that NAD_Set_EC5_Row_Flags switches on, with their layout calls.
// Nothing is written when no EN 1995 part is in force. Stops at the first
// write that fails. 0, or -1 for a NULL file or a write error.
int NAD_Print_EC5_Table(FILE* file);

// ---- Checks in use ----------------------------------------------------------

// Number of checks in use of a check-type code.
typedef int (*NAD_Check_Count_Function)(int check_type_code);
// Registers the counter of the checks library; NULL: no check is in use.
void NAD_Set_Check_Count_Function(NAD_Check_Count_Function count);

// Checks in use, summed over the check-type codes of a part: concrete 41 to
// 44, 47 to 49, 81, 82, 91 to 94, 97 to 99; steel 211 to 213; timber 221,
// 222, 224, 225; masonry none (always 0); others 988, 989, 998, 999.
int NAD_Count_EC2_Checks();
int NAD_Count_EC3_Checks();
int NAD_Count_EC5_Checks();
int NAD_Count_EC6_Checks();
int NAD_Count_Other_Checks();

// ---- Tables of the parts ----------------------------------------------------

// A printer of annex tables into an open output list.
typedef int (*NAD_Table_Printer)(FILE* file);

// The printers of the other parts; a NULL member prints nothing and gives 0.
struct NAD_Part_Table_Printers {
    NAD_Table_Printer ec0 = nullptr;         // EN 1990 load-factor tables (buildings and bridges)
    NAD_Table_Printer ec2 = nullptr;         // EN 1992
    NAD_Table_Printer ec3 = nullptr;         // EN 1993
    NAD_Table_Printer ec6 = nullptr;         // EN 1996
};
// Registers the printers (copied) in place of the annex library's; NULL:
// none.
void NAD_Set_Part_Table_Printers(const NAD_Part_Table_Printers* printers);

// When checks of EN 1992, EN 1993, EN 1995 or EN 1996 are in use, writes the
// EN 1990 load-factor tables and returns the printer's result; otherwise
// writes nothing and returns 0.
int NAD_Print_EC0_Table_If_Checks(FILE* file);

// Writes, in this order and each only when checks of its part are in use,
// the EN 1992, EN 1993, EN 1995 and EN 1996 tables. 0, or -1 when the EN
// 1995 table could not be written (the others are written nevertheless).
int NAD_Print_Part_Tables(FILE* file);
