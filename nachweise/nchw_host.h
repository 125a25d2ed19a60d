// Host interface of the checks library: calls other libraries make into it.
#pragma once

// Redraws the page of the current extremisation rule when the checks window
// shows one and returns 1; 0 when no rule page is shown.
int Nchw_Refresh_Extr_Page();
