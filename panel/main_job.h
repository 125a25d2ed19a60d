// The program's main job, spelled once: read the project (its file and the
// position's title), normalise the panel, analyse it, write the output set
// (the list, its plot files and the PDF). The start runs it as far as the
// reading; the preview runs the output set's part itself; the link test
// and the bench run it whole.
#pragma once

#include "panel/run_state.h"

// How far Run_Main_Job goes: each stage includes those before it.
enum Main_Job_Stage {
    MAIN_JOB_READ = 1,  // read the project file and the title, normalise
    MAIN_JOB_ANALYSE,   // and analyse the panel
    MAIN_JOB_OUTPUT,    // and write its output set
};

// What the main job found: the analysis's code (Compute_Panel_Checks) and
// what it came to (the run's outcome of its one analysis: per check the
// utilisation of the last combination examined and the largest, the
// total), the output set's code (Write_Output_List). A stage not reached
// leaves its fields as they are.
struct Main_Job_Result {
    int analysis = 0;
    Panel_Check_Outcome checks;
    int output = 0;
};

// Runs the main job on the run up to and including the stage. Reading
// says what it finds in the project file as the reader does (the run's
// project_file record tells damaged or empty), and the job goes on with
// what was read; the panel is analysed once, and the output set is written
// from that analysis (whether it is written after the analysis's code is
// Write_Output_List's rule). Returns 0 when
// every stage run succeeded, else the first non-zero code of the analysis
// (see Compute_Panel_Checks) or of the output set (Write_Output_List);
// result may be NULL.
int Run_Main_Job(Panel_Run_State& run, Main_Job_Stage upto, Main_Job_Result* result);
