// Host interface of the checks library: calls other libraries make into it.
#pragma once

#include "nachweise/actions/einw_tree.h"

// Redraws the page of the current extremisation rule when the checks window
// shows one and returns 1; 0 when no rule page is shown.
int Nchw_Refresh_Extr_Page();

// The tree picture of a load collective with its colours set up, for hosts
// that draw it in their own lists.
const Tree_Image* Nchw_Get_Lkom_Image();
