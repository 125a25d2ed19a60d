// The program's main job in one sequence (main_job.h).
#include "panel/main_job.h"

#include "panel/analysis.h"
#include "panel/output_list.h"
#include "panel/position_title.h"
#include "panel/projfile.h"
#include "panel/run_state.h"

int Run_Main_Job(Panel_Run_State& run, Main_Job_Stage upto, Main_Job_Result* result) {
    Main_Job_Result own;
    Main_Job_Result& r = result ? *result : own;
    Read_Data_File(run);
    Read_Position_Title(run);
    // The panel as the analysis sees it; a screen shows it so from here.
    Normalise_Panel_Data(run);
    if (upto < MAIN_JOB_ANALYSE) return 0;
    r.analysis = Analyse_Panel(run);
    r.checks = run.checks;
    if (upto < MAIN_JOB_OUTPUT) return r.analysis;
    // The list of that analysis: the panel is not analysed again.
    r.output = Write_Analysed_Output_List(run);
    return r.analysis != 0 ? r.analysis : r.output;
}
