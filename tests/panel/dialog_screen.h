// The headless screen of the dialog tests: the 1280 x 1024 screen of the
// main-screen tests, started once per test program (modules keep the colour
// indices they once looked up), with the program's pictures.
#pragma once
#include <cstdlib>

#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

namespace panel_test {

inline void Start_Dialog_Screen() {
    setenv("WT_PRESENTER", "headless", 1);
    setenv("WT_SCREEN", "1280x1024", 1);
    unsetenv("WT_EVENT_SCRIPT");
    Wt_Set_Close_Ends_Process(0);
    RWBSetCloseFct(nullptr);
    if (Wt_Presenter_Kind() == WT_PRESENTER_NONE || NPIXEL_X != 1280 || NPIXEL_Y != 1024) {
        Init_Grafik_Mode();
        Init_RFont();
    }
    Init_Prop_Sheets();
    Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
}

}  // namespace panel_test
