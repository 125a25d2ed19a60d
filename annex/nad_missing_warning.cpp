// The warning sheet that the annex named in a project was not found and
// which annex is in force instead, with the button that leads to the
// annex selection sheet.
#include "annex/nad_missing_warning.h"

#include <string>

#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "annex/nad_selection.h"
#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rwbenv.h"

namespace {

constexpr int kEventArea = 1;
constexpr int kEventEnd = 2;
constexpr int kWidth = 260;
constexpr int kHeight = 224;
constexpr int kTextFont = FONT_FLAG_SHADED_LIGHT | FONT_LIST;  // shaded list font
constexpr int kNameFont = FONT_FLAG_BOLD | FONT_LIST;  // bold
constexpr int kSelectRow = 20;      // row of the select button in NAD/Buttons.bmp

NAD_Sheet_Centre Centre = {false, 0, 0};
int Select_Request = 0;
int Select_Enabled = 1;

// A name on its yellow box from (10, top) to (230, top + 15).
void Name_Box(int area, int top, const char* name, int yellow) {
    Area_Add_Rectangle(area, 10, top, 230, top + 15, yellow);
    Area_Add_Text(area, 14, top + 11, name, kNameFont, BLACK_CI, 0);
}

void Fill(int area, const char* missing) {
    const int yellow = Nearest_RGB_Color(232, 232, 0);
    auto text = [area](int y, const char* t) { Area_Add_Text(area, 10, y, t, kTextFont, BLACK_CI, 0); };
    Area_Clear(area);
    text(20, "Das mit dem Programm verknüpfte NAD"_cp);
    Name_Box(area, 27, missing, yellow);
    text(56, "kann nicht gefunden werden.");
    text(79, "Um die Stabilität des Programms zu"_cp);
    text(95, "gewährleisten, wird auf das NAD"_cp);
    Name_Box(area, 102, NAD_Get_Name(), yellow);
    text(131, "umgeschaltet. Wenn Sie dies");
    text(147, "nicht wünschen, wählen Sie"_cp);
    text(163, "bitte ein anderes NAD aus.");
    const std::string buttons = NAD_Buttons_Path();
    Area_Add_Bitmap_Button(area, 173, 124, 40, 41, buttons.c_str(), kSelectRow, Area_Get_Background(area), 18,
                           "Anwendungs-\ndokument\nauswählen", 1, &Select_Request, &Select_Enabled);
    Area_Update(area);
}

// What the sheet says, as lines: shown as a message box while no screen
// is up, and echoed on standard error by a headless run.
void Say_As_Lines(const char* missing, bool as_box) {
    const std::string missing_line = "«"_cp + std::string(missing) + "»"_cp;
    const std::string in_force_line = "«"_cp + std::string(NAD_Get_Name()) + "»"_cp;
    const char* const lines[] = {
        "Das mit dem Programm verknüpfte NAD"_cp,
        missing_line.c_str(),
        "kann nicht gefunden werden.",
        "Um die Stabilität des Programms zu"_cp,
        "gewährleisten, wird auf das NAD"_cp,
        in_force_line.c_str(),
        "umgeschaltet.",
    };
    const int count = static_cast<int>(sizeof lines / sizeof lines[0]);
    if (!as_box) {
        Wt_Echo_Message_Box("Warnung", lines, count);
        return;
    }
    Init_Message();
    Set_Message_Title("Warnung");
    for (const char* line : lines) Fill_Message(line);
    Draw_Message();
}

}  // namespace

void NAD_Show_Missing_Warning(const char* missing_name) {
    const char* missing = missing_name ? missing_name : "";
    // Before the screen is up (a project read at start-up) the message box
    // says it; a sheet needs the screen.
    if (Wt_Presenter_Kind() == WT_PRESENTER_NONE) {
        Say_As_Lines(missing, true);
        return;
    }
    if (Wt_Presenter_Kind() == WT_PRESENTER_HEADLESS) Say_As_Lines(missing, false);
    int x1, y1, x2, y2;
    NAD_Place_Sheet(&Centre, kWidth, kHeight, &x1, &y1, &x2, &y2);
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
    const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, kEventArea);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Area_Create(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
    Select_Request = 0;
    Fill(area, missing);
    // Enter ends the sheet; so do Esc, the close box and a closed frame.
    Set_Windows_OK_Button(kEventEnd);
    Set_Windows_Break_Button(kEventEnd);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    for (;;) {
        const int event = Edit_Prop_Sheet();
        if (event == kEventEnd) break;
        if (event != kEventArea) continue;
        if (Area_Handle_Event(area) && Select_Request) break;
        // A key typed over the area is left for us: Enter and Esc end the
        // sheet, others are dropped so that none outlives it.
        if (hitkey() != -1) {
            const int key = getkey();
            if (key == RWB_KEY_ENTER || key == RWB_KEY_ESC) break;
        }
    }
    Area_Delete(area);
    Undefine_Prop_Sheet();
    if (Select_Request) NAD_Selection_Sheet();
}
