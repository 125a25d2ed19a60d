// The reset of a whole run: the panel's run record and every other piece of
// state one run leaves, the lower libraries' through their own resets.
#include "panel/run_reset.h"

#include "catalogues/products.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_records.h"
#include "panel/input_rules.h"
#include "panel/matfactors.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/result_tables.h"
#include "panel/run_state.h"
#include "panel/sheathing_capacity.h"
#include "panel/verdict.h"

void Reset_Panel_Run() {
    // The panel's own state.
    Panel_Run_Data = Panel_Run_State{};
    Set_Panel_Defaults();
    Forget_Project_File_Read();
    Forget_Fastener_Memo();
    Close_Run_Memos();
    Input_Forget_Notes();
    Clear_Eccentricity_Flag();
    Panel_Verdict_Reason_Override = nullptr;
    Vm_Annex_EC5 = nullptr;
    // The lower libraries' run state, each through its own reset. The
    // product tables go after the panel's pointers into them.
    Vm_Reset_Run_State();
    Reset_Product_Tables();
}
