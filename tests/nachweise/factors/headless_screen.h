// Start of the headless screen for the tests that run sheets, pages and
// trees of the checks and actions libraries: graphics mode and fonts once
// per test program, with no event script of the caller's environment.
#pragma once
#include <cstdlib>

#include "kit/screen.h"
#include "platform/events.h"
#include "platform/presenter.h"
#include "platform/rfont.h"

inline void Start_Headless_Screen() {
    Kit_Start_Screen(nullptr);
}
