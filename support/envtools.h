// The environment's tool programs: the plan-editing tool, the internal-forces
// selection tool with the import of its result file, the component-selection
// tool with its result file, the photo viewer, and one file taken out of an
// archive by the archiver 7za. The tools are started from the directory
// named by EXEC with an argument vector (never through a shell); while a
// tool's window is open a busy box is shown and the program waits for it.
// A tool that is not installed is named in a message and the call fails.
#pragma once
#include "support/rwblib/rwbexport.h"

// Result of the last component selection (one record of this file).
struct Env_Selection {
    int value_1;
    int value_2;
    int archived;       // non-zero: the component's data lie in an archive
    char text_1[40];    // component name
    char text_2[40];
    char text_3[40];
    char text_4[260];   // component file without extension ("%s.EX2")
    char text_5[40];
    char text_6[40];
    char text_7[260];   // archive of the component (when archived)
};

// One record of the internal-forces import.
struct BeamCut_Result {
    int id;
    float value;
    float* values;  // BeamCut_Values_Per_Record forces
    char* text_1;   // texts of the record, NULL when empty
    char* text_2;
    char* text_3;   // the five info texts, NULL when absent or empty
    char* text_4;
    char* text_5;
    char* text_6;
    char* text_7;
};

// State of the last import.
extern int BeamCut_Result_Count;
extern int BeamCut_Values_Per_Record;
extern int BeamCut_Import_Done;  // set only when every record was read

// Limits of a result file; larger counts are a format error.
inline constexpr int BEAMCUT_MAX_RECORDS = 100000;
inline constexpr int BEAMCUT_MAX_VALUES = 1000;
// Cuts of one multi-cut import.
inline constexpr int BEAMCUT_MAX_CUTS = 16;

// ---- Starting the tools ---------------------------------------------------------

// Starts the plan-editing tool with the name (and the extra argument when not
// NULL) and waits until its window closes: 1. 0 when its window is already
// open (a message says so), EXEC is not set, or the tool is not installed (a
// message names it).
int Env_Edit_Plan_With_Arg(const char* name, const char* extra);
int Env_Edit_Plan(const char* name);
// 1 when the internal-forces tool exists under EXEC and may be executed.
int BeamCut_Selector_Installed();
// Starts the internal-forces tool with the component file, the four ints and,
// when count is not 0, the count and (for a positive count) the count texts
// of the list; waits until its window closes: 1, else 0 as Env_Edit_Plan.
int BeamCut_Run_Selector(const char* component_file, int a, int b, int c, int d, int count,
                         const char* const* texts);
// Runs the component-selection tool for the component type and reads its
// result file "Selvoran.tmp" in TEMP (then removed). The selection record, or
// NULL when the tool did not run or TEMP or the file is missing. Texts longer
// than their fields are cut.
Env_Selection* Env_Select_Component(int type);

// ---- Importing internal forces ----------------------------------------------------

// Imports the result of the internal-forces tool run on the component (NULL:
// the remembered one after a question, or a new selection) for n cuts: the
// number of records, 0 on any failure. More than 16 cuts are refused.
int Import_BeamCutMultiResults0(Env_Selection* component, int a, int b, int c, int d, int n,
                                const char* const* texts);
int BeamCut_Import_Multi_Select(int a, int b, int c, int d, int n, const char* const* texts);
// The same for the single import.
int BeamCut_Import_Results(Env_Selection* component, int a, int b, int c, int d);
int BeamCut_Import_Results_Select(int a, int b, int c, int d);

// Fields of record i of the last import; 0, 0.0 or NULL when no import is
// done or i is out of range. BeamCut_Get_Values copies the record's values
// and returns their number (0 then).
int BeamCut_Get_Id(int i);
float BeamCut_Get_Value(int i);
int BeamCut_Get_Values(int i, float* destination);
const char* BeamCut_Get_Text_1(int i);
const char* BeamCut_Get_Text_2(int i);
const char* BeamCut_Get_Text_3(int i);
const char* BeamCut_Get_Text_4(int i);
const char* BeamCut_Get_Text_5(int i);
const char* BeamCut_Get_Text_6(int i);
const char* BeamCut_Get_Text_7(int i);
// The export object / the number of records of cut i of the last multi-cut
// import; NULL / 0 when no import is done or i is out of range.
Export_Object* BeamCut_Get_Export_Object(int cut);
int BeamCut_Get_Cut_Count(int cut);
// Text 4 of the remembered component, NULL when there is none.
const char* BeamCut_Get_Component_File();
// Frees the records; no import remains.
void BeamCut_Free_Results();
// BeamCut_Free_Results and the export objects of the cuts.
void BeamCut_Free_All();

// ---- Photo viewer and archive ------------------------------------------------------

// Starts the photo viewer with the text, or brings its window forward when
// it still runs; a message when EXEC is unknown or the viewer is missing.
void Env_Show_Photo_Viewer(const char* text);
// Takes the member out of the archive into the directory with the archiver
// (its output goes to "7zprot.txt" in TEMP): 0 extracted, 1 archive not
// readable, 2 directory not writable, 3 EXEC not set, 4 TEMP not set, 5 the
// archiver failed or is not installed (a message names it).
int Env_Extract_From_Archive(const char* archive, const char* member, const char* directory);

// ---- For tests ---------------------------------------------------------------------

// Replaces the window lookup (FindRWBWindow) and the pause (RWBSleep) of the
// waits; NULL restores either.
void Env_Tool_Set_Test_Hooks(int (*find_window)(const char* title, int n), void (*sleep_ms)(int ms));
