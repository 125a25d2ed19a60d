// The warning sheet that the annex named in a project was not found and
// which annex is in force instead, with the button that leads to the
// annex selection sheet.
#include "annex/nad_missing_warning.h"

#include <algorithm>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "annex/nad_selection.h"
#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "forms/widget.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/msgbox.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rwbenv.h"

namespace {

constexpr int kEventArea = 1;
constexpr int kEventEnd = 2;
constexpr int kHeight = 224;
constexpr int kMinWidth = 260;
constexpr int kTextFont = FONT_FLAG_SHADED_LIGHT | FONT_LIST;  // shaded list font
constexpr int kNameFont = FONT_FLAG_BOLD | FONT_LIST;  // bold
constexpr int kSelectRow = 20;      // row of the select button in NAD/Buttons.bmp
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 41;
constexpr int kButtonTop = 124;

NAD_Sheet_Centre Centre = {false, 0, 0};
int Select_Request = 0;
int Select_Enabled = 1;

// The sheet's texts at their baselines in the area; the two names stand on
// yellow boxes whose baselines are 11 below the boxes' tops 27 and 102.
struct Text_Row {
    int y;
    const char* text;
};
const Text_Row Rows[] = {
    {20, "Das mit dem Programm verknüpfte NAD"_cp},  {56, "kann nicht gefunden werden."},
    {79, "Um die Stabilität des Programms zu"_cp},   {95, "gewährleisten, wird auf das NAD"_cp},
    {131, "umgeschaltet. Wenn Sie dies"},            {147, "nicht wünschen, wählen Sie"_cp},
    {163, "bitte ein anderes NAD aus."},
};
constexpr int kMissingTop = 27;
constexpr int kInForceTop = 102;

// Where things go, from the widths of the texts in their fonts: the texts
// and name boxes from x = 10 to box_right, the button right of them (never
// over a text), the sheet as wide as that needs (at least 260).
struct Warning_Layout {
    int box_right;
    int button_x;
    int width;
};

Warning_Layout Layout_For(const char* missing) {
    int widest = 220;
    for (const Text_Row& row : Rows) widest = std::max(widest, Measure_Label(row.text, kTextFont));
    for (const char* name : {missing, NAD_Get_Name()}) widest = std::max(widest, Measure_Label(name, kNameFont) + 8);
    Warning_Layout layout{};
    layout.box_right = 10 + widest;
    layout.button_x = layout.box_right + 12;
    // The area from x1 + 10 to x2 - 10 holds the button and 10 pixels more.
    layout.width = std::max(kMinWidth, layout.button_x + kButtonWidth + 10 + 20);
    return layout;
}

// A name on its yellow box from (10, top) to (right, top + 15).
void Name_Box(int area, int top, int right, const char* name, int yellow) {
    Area_Add_Rectangle(area, 10, top, right, top + 15, yellow);
    Area_Add_Text(area, 14, top + 11, name, kNameFont, BLACK_CI, 0);
}

void Fill(int area, const char* missing, const Warning_Layout& layout) {
    const int yellow = Nearest_RGB_Color(232, 232, 0);
    Area_Clear(area);
    for (const Text_Row& row : Rows) Area_Add_Text(area, 10, row.y, row.text, kTextFont, BLACK_CI, 0);
    Name_Box(area, kMissingTop, layout.box_right, missing, yellow);
    Name_Box(area, kInForceTop, layout.box_right, NAD_Get_Name(), yellow);
    const std::string buttons = NAD_Buttons_Path();
    Area_Add_Bitmap_Button(area, layout.button_x, kButtonTop, kButtonWidth, kButtonHeight, buttons.c_str(),
                           kSelectRow, Area_Get_Background(area), 18, "Anwendungs-\ndokument\nauswählen"_cp, 1,
                           &Select_Request, &Select_Enabled);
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
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
    for (const char* line : lines) Fill_Message(line);
    Draw_Message();
}

}  // namespace

void NAD_Missing_Warning_Geometry(const char* missing_name, NAD_Warning_Geometry* g) {
    if (!g) return;
    const Warning_Layout layout = Layout_For(missing_name ? missing_name : "");
    NAD_Place_Sheet(&Centre, layout.width, kHeight, &g->x1, &g->y1, &g->x2, &g->y2);
    g->area_x1 = g->x1 + 10;
    g->area_y1 = g->y1 + 40;
    g->area_x2 = g->x2 - 10;
    g->area_y2 = g->y2 - 10;
    g->button_x1 = g->area_x1 + layout.button_x;
    g->button_y1 = g->area_y1 + kButtonTop;
    g->button_x2 = g->button_x1 + kButtonWidth - 1;
    g->button_y2 = g->button_y1 + kButtonHeight - 1;
}

void NAD_Show_Missing_Warning(const char* missing_name) {
    const char* missing = missing_name ? missing_name : "";
    // Before the screen is up (a project read at start-up) the sheet waits
    // for it when the start-up keeps its notices; else the message box
    // says it, as a sheet needs the screen.
    if (!Presenter_States(WT_SCREEN_IS_UP)) {
        if (!Wt_Hold_Notice(NAD_Show_Missing_Warning, missing)) Say_As_Lines(missing, true);
        return;
    }
    // The sheet is shown; whoever runs the program unseen reads it on the
    // console.
    if (Presenter_States(WT_CONSOLE_TAKES_NOTICES)) Say_As_Lines(missing, false);
    const Warning_Layout layout = Layout_For(missing);
    NAD_Warning_Geometry g{};
    NAD_Missing_Warning_Geometry(missing, &g);
    const int x1 = g.x1, y1 = g.y1, x2 = g.x2, y2 = g.y2;
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
    const int escape = Add_Escape_Area_to_PS(g.area_x1, g.area_y1, g.area_x2, g.area_y2, 0, kEventArea);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = Area_Create(g.area_x1, g.area_y1, g.area_x2, g.area_y2, 0, 0);
    Select_Request = 0;
    Fill(area, missing, layout);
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
