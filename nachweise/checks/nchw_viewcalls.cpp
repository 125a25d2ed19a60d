// The calls by which the update and the automatic extremisation reach the
// views of the checks window.
#include "nachweise/checks/nchw_viewcalls.h"

namespace {

Nchw_Update_View_Calls View_Calls = {};

}  // namespace

void Nchw_Set_Update_View_Calls(const Nchw_Update_View_Calls* calls) {
    View_Calls = calls ? *calls : Nchw_Update_View_Calls{};
}

const Nchw_Update_View_Calls& Nchw_Get_Update_View_Calls() { return View_Calls; }
