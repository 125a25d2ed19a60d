// The headless screen of the dialog tests: the 1280 x 1024 screen of the
// main-screen tests, started once per test program (modules keep the colour
// indices they once looked up), with the program's pictures.
#pragma once
#include <cstdlib>

#include "kit/screen.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

namespace panel_test {

inline void Start_Dialog_Screen() {
    Kit_Start_Screen("1280x1024", KIT_SHEETS | KIT_PICTURES);
}

}  // namespace panel_test
