// The hand-over of the load structure to the checks library's item tables,
// the counts of folders and load cases by category, and the small interface
// through which a host with load pictures of its own creates, marks and
// removes load cases and sets a limit on their number.
#pragma once

// Refills the checks library's four item tables and numbers its alternative
// groups: asks the has-loads callback (when set) for every load case, hands
// over the actions, renumbers the folders' running indices and hands over
// the folders, then the load cases (never one without action; with
// only_loaded non-zero none whose has-loads answer is 0; the table is still
// made for the whole list), then the imperfections.
void Einw_Hand_Over_To_Checks(int only_loaded);

// Folders whose Einw_Category_Code equals the code.
int Einw_Count_Folders_Of_Category(int code);
// Load cases lying in a folder whose Einw_Category_Code equals the code
// (load cases without folder never count).
int Einw_Count_Loadcases_Of_Category(int code);

// Registers the hand-over and the two counts with the per-load-case factor
// tables (Fakt_Set_Load_Structure). A host calls it once at start-up.
void Einw_Register_With_Factors();

// Creates a load case for the host and returns its id (0, which no load case
// has, when it cannot be created): next id, number one more than the highest
// in the list (at least 1), name padded to 24 characters, has load pictures
// 1 and has loads as given, additive without folder; action: the one at the
// 0-based position (0 or below: the first), none beyond the list.
int Einw_Add_Host_Loadcase(int action_position, const char* name, int has_loads);
// Mode 1 clears the load case's has-load-pictures flag; any other mode
// deletes the load case (the current load case becomes none when it was
// this one; the tree is not touched). An unknown id does nothing.
void Einw_Remove_Host_Loadcase(int id, int mode);
// Sets the load case's has-load-pictures flag; nothing for an unknown id.
void Einw_Mark_Loadcase_Loaded(int id);

// Stores the limit (-1: none) and the host program's name (at most 43
// characters kept; none counts as empty).
void Einw_Set_Loadcase_Limit(int limit, const char* program_name);
// With a limit of 0 or more and more load cases than the limit: a box
// titled "Warnung" that says so. Nothing is refused or removed.
void Einw_Warn_Loadcase_Limit();
