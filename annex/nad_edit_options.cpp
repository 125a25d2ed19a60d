// The sheet "Darstellungsoptionen": two radio buttons (every rule, or
// optimised) and one radio button per rule entry with its service, the
// buttons "abbrechen" and "ok" from the strip NAD/Buttons.bmp.
#include "annex/nad_edit_options.h"

#include <string>

#include "annex/nad_apprules.h"
#include "annex/nad_selection.h"
#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rwbenv.h"

namespace {

constexpr int kEventList = 1;
constexpr int kEventButtons = 2;
constexpr int kEventClose = 9;

constexpr int kResultCancel = 1;
constexpr int kResultOk = 2;

constexpr int kWidth = 320;
constexpr int kEntryPitch = 18;

// Rows of the two buttons in NAD/Buttons.bmp (see make_buttons.py).
constexpr int kCancelRow = 61;
constexpr int kOkRow = 81;

NAD_Sheet_Centre Centre = {false, 0, 0};
bool Colours_Taken = false;
int Service_Grey = 0;
int Button_Light = 0;

int Result = 0;
int Always = 1;

void Fill_List(int area, NAD_Rule_Selection_Record* rules) {
    Area_Clear(area);
    Area_Add_Radio_Button(area, 30, 20, "alle Regeln darstellen", FONT_FLAG_SHADED_LIGHT | FONT_LIST, BLACK_CI, 0, &rules->optimised, &Always);
    Area_Add_Radio_Button(area, 30, 38, "Darstellung optimieren für"_cp, FONT_FLAG_SHADED_LIGHT | FONT_LIST, BLACK_CI, 1, &rules->optimised,
                          &Always);
    const int count = NAD_Get_App_Rule_Count();
    for (int i = 0; i < count; ++i) {
        const NAD_App_Rule* rule = NAD_Get_App_Rule(i);
        const int y = 58 + kEntryPitch * i;
        Area_Add_Radio_Button(area, 50, y, rule->display_name.c_str(), FONT_FLAG_BOLD | FONT_STANDARD, BLACK_CI, i, &rules->entry_index,
                              &rules->optimised);
        const std::string service = "(" + rule->service + ")";
        Area_Add_Text(area, 120, y, service.c_str(), FONT_FLAG_SHADED_LIGHT | FONT_LIST, Service_Grey, 0);
    }
    Area_Update(area);
}

void Fill_Buttons(int area) {
    Area_Clear(area);
    const std::string strip = NAD_Buttons_Path();
    Area_Add_Bitmap_Button(area, 240, 1, 20, 20, strip.c_str(), kCancelRow, Button_Light, 0, "abbrechen",
                           kResultCancel, &Result, &Always);
    Area_Add_Bitmap_Button(area, 262, 1, 20, 21, strip.c_str(), kOkRow, Button_Light, 0, "ok", kResultOk, &Result,
                           &Always);
    Area_Update(area);
}

}  // namespace

void NAD_Display_Options_Frame(int entries, int* x1, int* y1, int* x2, int* y2) {
    int height = kEntryPitch * entries + 130;
    if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
    NAD_Place_Sheet(&Centre, kWidth, height, x1, y1, x2, y2);
}

int NAD_Display_Options_Sheet() {
    // The running program's selection is made first, so that cancel gives
    // back what the editors saw before.
    NAD_Scan_Application_Rules();
    NAD_Get_Application_Number();
    NAD_Rule_Selection_Record* rules = NAD_Get_Rule_Selection();
    const int saved_active = rules->optimised;
    const int saved_current = rules->entry_index;
    if (!Colours_Taken) {
        Service_Grey = Nearest_RGB_Color(150, 150, 150);
        Button_Light = Nearest_RGB_Color(255, 251, 240);
        Colours_Taken = true;
    }
    const int count = NAD_Get_App_Rule_Count();
    if (count == 0) rules->optimised = 0;
    // An entry index from elsewhere that names no entry selects the first.
    if (count > 0 && (rules->entry_index < 0 || rules->entry_index >= count)) rules->entry_index = 0;

    int x1, y1, x2, y2;
    NAD_Display_Options_Frame(count, &x1, &y1, &x2, &y2);
    Centre.x = (x1 + x2 + 1) / 2;
    Centre.y = (y1 + y2 + 1) / 2;

    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 4, 1);
    Add_Escape_Area_to_PS(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, kEventList);
    const int list = Area_Create(x1 + 10, y1 + 39, x2 - 10, y2 - 35, 0, 1);
    Add_Escape_Area_to_PS(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, kEventButtons);
    const int buttons = Area_Create(x1 + 10, y2 - 28, x2 - 25, y2 - 7, 0, 0);
    Area_Set_Frameflag(buttons, 0);
    Set_Windows_Break_Button(kEventClose);
    Result = 0;
    Fill_List(list, rules);
    Fill_Buttons(buttons);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int event = 0;
    while (Result == 0) {
        event = Edit_Prop_Sheet();
        if (event == kEventList) {
            if (Area_Handle_Event(list)) Fill_List(list, rules);
        } else if (event == kEventButtons) {
            Area_Handle_Event(buttons);
        } else if (event == kEventClose || event == -1) {
            break;
        }
        // Esc over an area cancels; other keys do not outlive the sheet.
        if ((event == kEventList || event == kEventButtons) && hitkey() != -1 && getkey() == RWB_KEY_ESC) break;
    }

    Centre.x += dx;
    Centre.y += dy;
    Area_Delete(list);
    Area_Delete(buttons);
    Undefine_Prop_Sheet();

    if (Result != kResultOk) {
        rules->optimised = saved_active;
        rules->entry_index = saved_current;
        return 0;
    }
    const NAD_App_Rule* rule = rules->optimised ? NAD_Get_App_Rule(rules->entry_index) : nullptr;
    if (!rule) rules->optimised = 0;
    rules->part_mask = rule ? rule->part_mask : NAD_ALL_PARTS_MASK;
    rules->application_number = rule ? rule->application_number : 0;
    rules->show_all = rules->optimised ? 0 : 1;
    return 1;
}
