// Starts graphics mode headless once per test program, for the tests that
// add items to areas and sheets.
#pragma once
#include <cstdlib>

#include "platform/presenter.h"
#include "platform/rfont.h"

inline void Start_Headless_Screen() {
    static bool started = false;
    if (started) return;
    setenv("WT_PRESENTER", "headless", 1);
    unsetenv("WT_EVENT_SCRIPT");
    Init_Grafik_Mode();
    Init_RFont();
    started = true;
}
