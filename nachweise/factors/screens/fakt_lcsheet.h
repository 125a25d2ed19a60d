// The sheet on which a user edits a per-load-case factor table: its menus
// (type, view, edit mode, selection), the factor page with one row per load
// case, and the note on the division of the main-lane surcharges.
#pragma once

struct Fakt_Loadcase_Factor_Table;

// Runs the sheet (title: the host's text) on the table, which is consumed:
// returns the table the user confirmed with OK (built from the working
// array, type as shown), or the prepared table after a break or when no
// load case exists (then the message "Es sind zur Zeit keine Lastfälle
// definiert!" is shown and no sheet opens).
Fakt_Loadcase_Factor_Table* Fakt_Edit_Loadcase_Factors(const char* host_title, Fakt_Loadcase_Factor_Table* table);

// Menu handler of the sheet: reads the chosen entry's code from
// MENUE_EXEC_DATA. 1, 2 view all / only active load cases; 3, 4 edit
// coefficients / factors; 5, 6 every load case active / inactive (view
// all); 7 reset to the standard table after a question (user-defined type
// with base factors only); 8 user-defined type.
void Fakt_Handle_Sheet_Menu();

// Builds the factor page into the area (cleared first).
void Fakt_Draw_Factor_Page(int area);

// The note on the lane division at x 15 from *y on (small font, 11 pixels a
// line; *y advances): three lines on the traffic loads when checks of the
// older bridge check types are in use and none of the annex-based ones, then
// always the two lines on the division.
void Fakt_Draw_Lane_Division_Note(int area, int* y);
// The note, when the type shown is standard.
void Fakt_Draw_Note_If_Standard(int area, int* y);
