// The reset of a whole run: the panel's run record and every other piece of
// state one run leaves, the lower libraries' through their own resets.
#include "panel/run_reset.h"

#include <memory>

#include "catalogues/products.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_records.h"
#include "panel/paneldata.h"
#include "panel/run_state.h"
#include "support/projlock.h"

void Reset_Panel_Run(Panel_Run_State& run) {
    // The panel's own state.
    // Made anew in place: the record is too large for a temporary copy. The
    // run keeps the panel it was made for.
    Panel_Record& panel = run.panel();
    Panel_Run_Check_Writer(run, "der ganze Lauf");
    std::destroy_at(&run);
    std::construct_at(&run, panel);
    Set_Panel_Defaults(panel);
    Vm_Annex_EC5 = nullptr;
    // The lower libraries' run state, each through its own reset. The
    // product tables go after the panel's pointers into them.
    Vm_Reset_Run_State();
    Reset_Product_Tables();
    // A fresh process holds no project lock: the one a start took goes
    // (its lock file only while it is still the file locked).
    Lock_Release();
}
