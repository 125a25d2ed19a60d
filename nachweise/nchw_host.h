// Host interface of the checks library: calls other libraries make into it.
#pragma once

// Redraws the page of the current extremisation rule when the checks window
// shows one and returns its result; 0 when no page is shown. The checks
// window is not part of this program, so no page is ever shown.
int Nchw_Refresh_Extr_Page();
