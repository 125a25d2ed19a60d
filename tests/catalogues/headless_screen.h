// Starts graphics mode headless once per test program, for the tests that
// add items to areas and sheets.
#pragma once
#include <cstdlib>

#include "kit/screen.h"
#include "platform/presenter.h"
#include "platform/rfont.h"

inline void Start_Headless_Screen() {
    Kit_Start_Screen(nullptr);
}
