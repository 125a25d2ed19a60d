// The view-options sheet: a list of the offered view norms with the current
// one preselected (a drop-down list of the pages), cancel, help and OK.
#include "nachweise/actions/einw_viewopts.h"

#include "nachweise/actions/einw_manage.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_texts.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

constexpr int SHEET_W = 254;
constexpr int SHEET_H = 189;
constexpr int CODE_OK = 1;
constexpr int CODE_CANCEL = 2;
constexpr int CODE_LIST = 3;
constexpr int LIST_WIDTH = 21;
constexpr int LIST_ROWS = 6;

// Where the sheet stood last (its centre; unset: the screen's).
struct Place_State {
    bool known = false;
    int x = 0;
    int y = 0;
};
Place_State Place;

}  // namespace

int Einw_Show_View_Options_Page() {
    int count = 0;
    const int* norms = Einw_Offered_View_Norms(&count);
    if (!Place.known) {
        Place.x = NPIXEL_X / 2;
        Place.y = NPIXEL_Y / 2;
        Place.known = true;
    }
    int x1 = Place.x - SHEET_W / 2, y1 = Place.y - SHEET_H / 2;
    int x2 = x1 + SHEET_W - 1, y2 = y1 + SHEET_H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Place.x = (x1 + x2 + 1) / 2;
    Place.y = (y1 + y2 + 1) / 2;

    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Darstellungsoptionen", 5, 1);
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_Windows_OK_Button(CODE_OK);  // Enter confirms from the sheet's fields
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 44, "Die Eigenschaften der Einwirkungen", FONT_STANDARD, 0);
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 59, "werden dargestellt, wie sie nach", FONT_STANDARD, 0);
    int row = 0;
    for (int i = 0; i < count; ++i)
        if (norms[i] == Einw_Settings.view_norm) {
            row = i;
            break;
        }
    const int list = Einw_Add_Choice_List(x1 + 16, y1 + 68, CODE_LIST, LIST_WIDTH, LIST_ROWS, &row);
    for (int i = 0; i < count; ++i) Einw_Choice_Add(list, Einw_View_Norm_Name(norms[i]), BLACK_CI);
    Einw_Choice_Refresh(list);
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 115, "berücksichtigt werden."_cp, FONT_STANDARD, 0);
    Add_Single_Button_to_PS(x1 + 16, y2 - 38, 1, CODE_CANCEL, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + SHEET_W / 2 - 18, y2 - 38, 1, 0, 0, "XEINW_VIEW");
    Add_Single_Button_to_PS(x2 - 52, y2 - 38, 1, CODE_OK, "", SYMBOLIC_OK_RASTER, 0);
    // The choice of the norm, the sheet's one field, has the keyboard focus;
    // the buttons are the last stops.
    Set_Focus_to_Item_of_PS(list);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int code = CODE_CANCEL;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed() || code == -1) code = CODE_CANCEL;
        if (code == CODE_OK || code == CODE_CANCEL) break;
        if (code == CODE_LIST) Einw_Choice_Pick(list);
    }
    Undefine_Prop_Sheet();
    Place.x += dx;
    Place.y += dy;
    if (code != CODE_OK) return 0;

    Einw_Settings.view_norm = row >= 0 && row < count ? norms[row] : 0;
    Einw_Set_Action_Type_Texts(0);
    if (Einw_Current_Action) {
        Einw_Action* shown = Einw_Current_Action;
        Einw_Hide_Action_Page();
        Einw_Show_Action_Page(shown);
    }
    return 1;
}

void Einw_Forget_View_Options_Place() { Place = Place_State{}; }
