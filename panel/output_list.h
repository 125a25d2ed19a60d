// The output list of the panel: the calculation document the engineer files.
// Runs the analysis, then writes the contents line and title, the remarks,
// the input data (system, sheathings and fasteners), the load tables, the
// drawings, the design code with its annex table, the fastener capacities,
// the check chapters, the anchor forces and the summary into
// Output_List_Path.
#pragma once
#include <cstdio>

// Writes the output list of the panel. 0 when the list was written; the
// non-zero code of Compute_Panel_Checks when the analysis failed (nothing is
// written then); OUTPUT_LIST_WRITE_ERROR when the file could not be opened or
// written (the message "Die Druckliste kann nicht erzeugt werden!" is shown
// and no list is left behind; an older list stays as it was).
int Write_Output_List();

// The result of Write_Output_List when the list could not be written.
inline constexpr int OUTPUT_LIST_WRITE_ERROR = -1;

// Writes the whole document of the last analysis (Panel_Data's results and
// combination tables) into an open file; total is the largest utilisation
// of all checks. Builds the equilibrium combinations when their anchor
// forces are asked for. 0, or -1 when a write failed.
int Write_Output_Document(FILE* file, double total);

// The system paragraphs of the input-data chapter: ribs, chords, panel size
// and overhangs.
void Write_System_Description(FILE* file);
