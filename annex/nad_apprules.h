// Application rules of the annex library: the rule files APP<n>.DEF in the
// subdirectories of the environment's program directory EXEC tell, per
// program of the environment, which Eurocode parts and which rows of their
// editors and tables matter to it. The table of rule entries, scanned once,
// and the selection in force (the running program's entry, or all rules).
#pragma once
#include <string>

// Eurocode parts 0..9 (index = the part's number: 0 EN 1990, 1 EN 1991,
// 2 EN 1992, 3 EN 1993, 5 EN 1995, 6 EN 1996, 9 EN 1999).
inline constexpr int NAD_RULE_PARTS = 10;
// Largest number of rule entries; further files are not taken.
inline constexpr int NAD_MAX_APP_RULES = 300;
// Display name and service keep at most this many characters.
inline constexpr int NAD_APP_TEXT_LENGTH = 54;
// A rule string keeps at most this many rows.
inline constexpr int NAD_RULE_STRING_LENGTH = 255;
// Part mask of every part of the annex record (bits 0, 1, 2, 3, 5, 6, 9).
inline constexpr int NAD_ALL_PARTS_MASK = 623;

// One rule file. A rule string holds one character per row of its part's
// editor and tables: '0' hides the row, any other character shows it, rows
// beyond the end are hidden. An empty rule string: the file gives none.
struct NAD_App_Rule {
    std::string display_name;  // "#NAME", else the subdirectory's name; in capitals
    std::string service;       // "#SERVICE" or "#GROUP", else "Bauteil"
    std::string rule_strings[NAD_RULE_PARTS];
    int part_mask = 0;           // bit i set when part i matters
    int application_number = 0;  // from the file name
    int has_rule_strings = 0;    // 1 when the file's "#NADS" number was negative
};

// The selection in force. The display options of the annex editors change
// optimised, entry_index, application_number, part_mask and show_all.
struct NAD_Rule_Selection_Record {
    int scanned = 0;              // 1 after a completed scan
    int optimised = 0;            // 1: the entry's rules are in force
    int entry_index = 0;          // the entry in force (0 when none)
    int application_number = -1;  // -1 until determined; 0 without an entry
    int part_mask = NAD_ALL_PARTS_MASK;
    int show_all = 1;             // 1: every row is shown
};

// The one-time scan of EXEC/<directory>/APP*.DEF (names matched without
// regard to case) and the selection of the running program's entry by its
// application number (CurOb_Application_Number). Returns at once after a
// run that found EXEC; while EXEC is not set it does nothing and is tried
// again at the next call. A file that does not open, or whose "#NADS"
// number is 0 or missing, is skipped.
void NAD_Scan_Application_Rules();

// The running program's application number when it has a rule entry, else 0.
// While none is determined yet, the selection is made now.
int NAD_Get_Application_Number();

// 1 when the row of the part is to be shown, 0 when the rule string of the
// entry in force hides it (or the row is negative).
int NAD_Rule_Row_Visible(int part, int row);

// 1 when rows are chosen by rule strings (no entry in force, or an entry
// with rule strings); 0 when the entry in force has only a part mask.
int NAD_Rules_Apply();

// The rule table, in the order of the scan (subdirectories and files in the
// order of their names). NULL for an index outside 0 .. count - 1.
int NAD_Get_App_Rule_Count();
const NAD_App_Rule* NAD_Get_App_Rule(int index);

// The selection in force, for the display options of the annex editors.
NAD_Rule_Selection_Record* NAD_Get_Rule_Selection();
