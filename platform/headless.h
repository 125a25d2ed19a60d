// The headless presenter: no window; the input comes from the event script
// (script.h), a pause sleeps, and nothing is shown but the snapshots the
// script asks for.
#pragma once
#include "platform/backend.h"

// The headless presenter's record, to be installed (Wt_Install_Backend).
const Wt_Backend* Headless_Backend();
