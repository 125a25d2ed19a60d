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
    r.analysis = Compute_Panel_Checks(run, -1, -1, -1, -1, &r.total, &r.racking, &r.sill, &r.chord, &r.outer,
                                      &r.inner, &r.uls, &r.sls);
    if (upto < MAIN_JOB_OUTPUT) return r.analysis;
    r.output = Write_Output_List(run);
    return r.analysis != 0 ? r.analysis : r.output;
}
