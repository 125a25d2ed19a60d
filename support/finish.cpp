// The finish sheet: asks whether the editing state is to be saved when the
// user ends editing.
#include "support/finish.h"

#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"

namespace {
constexpr int kOk = 1;
constexpr int kToggle = 2;
constexpr int kBreak = 3;
}  // namespace

int Ask_Finish_Editing() {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int save = 1;
    Define_Prop_Sheet(cx - 115, cy - 57, cx + 114, cy + 57, 1, 0, "BEARBEITUNG BEENDEN", 4, 1);
    Set_Windows_Break_Button(kBreak);
    Set_Windows_OK_Button(kOk);  // Enter confirms, as the OK it had the focus on did
    Draw_Funny_Text_to_PS(cx - 82, cy - 7, "Bearbeitungszustand", FONT_STANDARD, 2);
    Draw_Funny_Text_to_PS(cx - 25, cy + 9, "speichern", FONT_STANDARD, 2);
    // The box first in the Tab order, the buttons last.
    const int box = Add_Toggle_to_PS(cx + 53, cy, kToggle, "", &save);
    Add_Single_Button_to_PS(cx + 70, cy + 29, 1, kOk, "", SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(cx - 11, cy + 30, 1, 0, 0, "FINISH_BTN_000");
    Add_Single_Button_to_PS(cx - 94, cy + 29, 1, kBreak, "", SYMBOLIC_BREAK_RASTER, 0);
    // The box has the keyboard focus (Space turns saving off); the pointer
    // stays.
    Set_Focus_to_Item_of_PS(box);
    Activate_Prop_Sheet();
    int code = 0;
    do {
        code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed() && code != kOk) code = kBreak;
    } while (code != kOk && code != kBreak);
    Undefine_Prop_Sheet();
    return code == kOk ? (save ? 1 : 0) : -1;
}
