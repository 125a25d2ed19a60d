// The window presenter's input: the window system's events (through SDL)
// turned into the program's input, the waits that keep the window
// answering, and the presenter's record for the screen (backend.h).
#pragma once
#include "platform/backend.h"

// The window presenter's record, to be installed (Wt_Install_Backend) once
// Window_Open (window.h) opened the window; forgets a close asked for
// before.
const Wt_Backend* Window_Backend();
