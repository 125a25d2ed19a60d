// The headless presenter: no window; the input comes from the event script
// (script.h), a pause sleeps, and nothing is shown but the snapshots the
// script asks for.
#pragma once
#include "platform/backend.h"

// The headless presenter's record, to be installed (Wt_Install_Backend)
// while its screen is up. Nobody watches its frame (no WT_FRAME_IS_WATCHED):
// nothing is drawn or made ready ahead for it.
const Wt_Backend* Headless_Backend();
// watched non-zero: from now on the headless screen stands for a frame
// someone watches (WT_FRAME_IS_WATCHED), so that a test sees, under its
// script, what a window does ahead of its user; 0 (the default) ends it.
// Takes effect at once when the headless screen is up.
void Headless_Set_Watched(int watched);
// The same presenter while no screen is up (before graphics mode starts and
// after it ended): the script's input and answers, and no frame.
const Wt_Backend* Headless_Backend_Without_Screen();
