// The calls by which the update of all checks and the automatic
// extremisation reach the views of the checks window, which installs them.
#pragma once

// What the update and the automatic extremisation ask of the checks window:
// remove the check items from the checks tree (redraw when asked), rebuild
// the tree (rebuild: delete the old tree first), redraw the tree view and
// hide the page of the current extremisation rule. The window installs
// them; a call that is none is skipped, so that without the window the
// views are left alone.
struct Nchw_Update_View_Calls {
    void (*clear_tree)(int redraw);
    void (*build_tree)(int rebuild);
    void (*redraw_tree)();
    void (*hide_extr_page)();
};

// Installs the calls (copied); none removes them.
void Nchw_Set_Update_View_Calls(const Nchw_Update_View_Calls* calls);
// The calls in force (every member none when none are installed).
const Nchw_Update_View_Calls& Nchw_Get_Update_View_Calls();
