// The output list of the panel: the calculation document the engineer files.
// Runs the analysis, then writes the contents line and title, the remarks,
// the input data (system, sheathings and fasteners), the load tables, the
// drawings, the design code with its annex table, the fastener capacities,
// the check chapters, the anchor forces and the summary into
// the run's output_list_path.
#pragma once

struct Panel_Record;
#include <cstdio>

struct Panel_Run_State;

// Writes the output set of the panel: the list, the plot files of its
// drawings and the PDF of both, each complete under a temporary name first
// and all put in place only when every one is complete. 0 when the set was
// written; the non-zero code of Compute_Panel_Checks when the analysis
// failed (nothing is written then); OUTPUT_LIST_WRITE_ERROR when a file
// could not be written: one message "Die Druckliste kann nicht erzeugt
// werden!" names that file and the reason (e.g. a full disk), no temporary
// is left behind and the files of the last preview stay as they were.
int Write_Output_List(Panel_Run_State& run);

// The same set from the analysis the run keeps (run.checks), without
// analysing anew: the main job's, which analysed the panel as it stands
// just before. A run that keeps no analysis over every combination with
// every check analyses first. Results as Write_Output_List.
int Write_Analysed_Output_List(Panel_Run_State& run);

// The same set for the preview (panel/screens/output_preview.h): the
// analysis, then the list and plot files under their staging names; the
// preview gets their names and their bytes as written (Oli_Preview::written:
// the viewer reads nothing back), the PDF's staging and final names and the call
// that puts the set in place once the PDF is written (or abandons it and
// says why). 0 when staged; the analysis's code (nothing written);
// OUTPUT_LIST_WRITE_ERROR when a file could not be written (said in a
// message) or preview is NULL.
struct Oli_Preview;
int Stage_Output_Preview(Panel_Run_State& run, Oli_Preview* preview);
// The same, returned once the list's head and its plot files are written:
// the rest of the list is written meanwhile on a thread of its own, and the
// preview reads the list as it grows (Oli_Written::growing), so that its
// page 1 shows before the last check chapter is written. A file that fails
// before the return is said as by Stage_Output_Preview (nothing shown); one
// that fails after it is named by the preview's finish (the set abandoned,
// the files of the last preview left as they were). Until the writer is
// joined (Output_Preview_Written, or the preview's place or finish) the
// run is shared as run_state.h says: the writer owns its analysis and
// output fields, the caller may read the identity and the panel and writes
// none of them (an analysis, read, save or reset of the run on another
// thread ends the program with a message), and the lock's look between
// the viewer's events keeps its own two fields; the caller calls
// Output_Preview_Written once the preview's viewer is closed. The writer
// runs at the caller's priority until the viewer has read page 1
// (the preview's page_one_read), then below it.
int Stream_Output_Preview(Panel_Run_State& run, Oli_Preview* preview);
// Waits until the list of the last Stream_Output_Preview is written (at
// once when it is or there was none).
void Output_Preview_Written();

// At a start: completes the output set that a killed run left half in
// place (see output_set.h); its OUTPUT_SET_* result. A set that could not
// be completed (a file of it lost, its marker damaged or not naming every
// file) is kept for Show_Output_Set_Recovery.
int Recover_Output_Set(Panel_Run_State& run);
// Says, once, what the last recovery could not complete ("Ausgabe
// unvollständig"): the marker, the files lost or not named, and whether the
// old set stayed whole; nothing after a recovery that completed its set or
// found none.
void Show_Output_Set_Recovery(Panel_Run_State& run);

// The result of Write_Output_List when the list could not be written.
inline constexpr int OUTPUT_LIST_WRITE_ERROR = -1;

// Writes the whole document of the last analysis (the run's panel: its results and
// combination tables) into an open file; total is the largest utilisation
// of all checks. Builds the equilibrium combinations when their anchor
// forces are asked for. 0, or -1 when a write failed.
int Write_Output_Document(Panel_Run_State& run, FILE* file, double total);

// The system paragraphs of the input-data chapter: ribs, chords, panel size
// and overhangs.
void Write_System_Description(const Panel_Record& panel, FILE* file);
