// The headless presenter: no window; the input comes from the event script
// (script.h), a pause sleeps, and nothing is shown but the snapshots the
// script asks for.
#pragma once
#include "platform/backend.h"

// The headless presenter's record, to be installed (Wt_Install_Backend)
// while its screen is up.
const Wt_Backend* Headless_Backend();
// The same presenter while no screen is up (before graphics mode starts and
// after it ended): the script's input and answers, and no frame.
const Wt_Backend* Headless_Backend_Without_Screen();
