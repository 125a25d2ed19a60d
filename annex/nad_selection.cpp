// The annex selection sheet: the registry's annexes as rows with their
// flags, a click making an annex current, OK or cancel followed by the
// activation, the external annex editor started from the sheet's button
// strip; the flag cells of NAD/EuroFlags.bmp.
#include "annex/nad_selection.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "annex/nad_util.h"
#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rwbenv.h"
#include "platform/rwbproc.h"
#include "support/gui.h"

namespace {

// Events of the sheet.
constexpr int kEventList = 1;
constexpr int kEventOk = 2;
constexpr int kEventCancel = 3;
constexpr int kEventStrip = 4;
constexpr int kEventMore = 5;

// The sheet is wide enough for its title beside the close box; what stands
// at its right edge moves with it.
constexpr int kExtra = 36;
constexpr int kSheetWidth = 290 + kExtra;
constexpr int kSheetHeight = 289;
constexpr int kRowStep = 25;
constexpr int kNameWidthMax = 180;
constexpr int kNameBufferChars = 50;  // the row's name buffer holds 51 bytes
constexpr int kNameFont = FONT_FLAG_BOLD | FONT_STANDARD;     // bold standard font

// Flag strip: cells of 26 x 19 stacked from the top; cell 17 stands for
// any cell number of 20 and above.
constexpr int kFlagCellHeight = 19;
constexpr int kFlagCellLast = 20;
constexpr int kFlagCellFallback = 17;

// Rows of the button pictures in NAD/Buttons.bmp (see make_buttons.py).
constexpr int kMarkRow = 0;
constexpr int kEditorRow = 10;

NAD_Sheet_Centre Centre = {false, 0, 0};
// Registry index the user clicked since the list was drawn last; -1 none.
int Clicked_Entry = -1;
int Edit_Request = 0;
int Mark_Enabled = 0;
int Editor_Enabled = 1;
// Flag indices of the rows, read by the rows' drawing callbacks.
int Row_Flags[NAD_MAX_LIST_ENTRIES];
// The colours, taken once.
bool Colours_Taken = false;
int Row_White = 0, Built_In_Blue = 0;

std::string Strip_Path(const char* base) {
    std::string path = base ? std::string(base) + RWB_PATH_SEP : std::string();
    return path + "NAD" + RWB_PATH_SEP + "EuroFlags.bmp";
}

void Draw_Strip_Cell(const std::string& path, int n, int x, int y) {
    pxDrawPartialTransparentDIB(path.c_str(), 0, kFlagCellHeight * n, 25, kFlagCellHeight * n + 18, x, y, x + 24,
                                y + 18, 201, -1, 255, 251, 240);
}

std::string Editor_Path() {
    const char* exec = RWBGetEnv("EXEC");
    return std::string(exec ? exec : "") + RWB_PATH_SEP + "Annexor";
}

// The registry name shortened with "..." until it fits the row: at most
// 180 pixels in the standard font and the 50 characters of the row's
// buffer. Ends for any name: at worst only "..." is left.
std::string Shortened(const char* name) {
    std::string full = name ? name : "";
    std::string shown = full;
    std::size_t keep = full.size();
    auto too_long = [&] {
        return shown.size() > static_cast<std::size_t>(kNameBufferChars) ||
               Gui_Text_Width_In_Font(shown.c_str(), FONT_STANDARD) > kNameWidthMax;
    };
    while (keep > 0 && too_long()) {
        --keep;
        shown = full.substr(0, keep) + "...";
    }
    return shown;
}

// The strip above the list: "Auswahl:", the dimmed mark and the editor
// button, which tells when the editor is not installed.
void Draw_Strip(int area) {
    Area_Clear(area);
    Area_Add_Text(area, 3, 13, "Auswahl:", FONT_STANDARD, BLACK_CI, 0);
    const int key = Nearest_RGB_Color(212, 208, 200);
    const std::string buttons = NAD_Buttons_Path();
    Area_Add_Bitmap_Button(area, 206 + kExtra, 6, 42, 8, buttons.c_str(), kMarkRow, key, 0, nullptr, 0, &Mark_Enabled,
                           &Mark_Enabled);
    const bool installed = access(Editor_Path().c_str(), X_OK) == 0;
    Area_Add_Bitmap_Button(area, 251 + kExtra, 7, 9, 7, buttons.c_str(), kEditorRow, key, 18,
                           installed ? "Anwendungs-\ndokumente\nbearbeiten"
                                     : "Das Programm zum Bearbeiten\nder Anwendungsdokumente\nist nicht installiert",
                           1, &Edit_Request, &Editor_Enabled);
    Area_Update(area);
}

// Starts the annex editor with the current name and waits for its end;
// the registry is read again whether or not it could be started, and a
// start that failed is said.
void Run_Editor() {
    const std::string program = Editor_Path();
    const std::string name = NAD_Prepare_Name();
    const char* argv[] = {program.c_str(), name.c_str(), nullptr};
    const int status = RWBGetEnv("EXEC") ? RWBSpawnv(RWB_SPAWN_WAIT, program.c_str(), argv) : -1;
    NAD_Build_List();
    if (status < 0) {
        Init_Message();
        Set_Message_Title("Nationale Anwendungsdokumente");
        Fill_Message("Das Programm zum Bearbeiten der Anwendungsdokumente ist nicht installiert.");
        Fill_Message("Bitte wenden Sie sich an Ihren Systembetreuer.");
        Fill_Message("Die Liste bleibt unverändert."_cp);
        Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 1, 0, 0);
        Draw_Message();
    }
}

// The annex before (step -1) or after (1) the chosen one in the list
// becomes the chosen one; at the list's ends it stays.
void Step_Selection(int step) {
    const std::string current = NAD_Prepare_Name();
    const int count = std::min(NAD_List_Count(), NAD_MAX_LIST_ENTRIES);
    int at = -1;
    for (int i = 0; i < count && at < 0; ++i)
        if (const char* name = NAD_List_Name(i); name && current == name) at = i;
    const int next = at < 0 ? 0 : std::clamp(at + step, 0, count - 1);
    if (const char* name = NAD_List_Name(next)) NAD_Set_Current_Name(name);
}

}  // namespace

std::string NAD_Buttons_Path() { return std::string("NAD") + RWB_PATH_SEP + "Buttons.bmp"; }

void NAD_Place_Sheet(NAD_Sheet_Centre* centre, int width, int height, int* x1, int* y1, int* x2, int* y2) {
    if (!centre->set) {
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
        centre->set = true;
    }
    *x1 = centre->x - width / 2;
    *y1 = centre->y - height / 2;
    *x2 = *x1 + width - 1;
    *y2 = *y1 + height - 1;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

void NAD_Draw_Flag_Cell(int x1, int y1, int x2, int y2, int value, int cell) {
    const int n = cell >= kFlagCellLast || cell < 0 ? kFlagCellFallback : cell;
    const std::string path = Strip_Path(nullptr);
    pxDrawPartialTransparentDIB(path.c_str(), 0, kFlagCellHeight * n, 25, kFlagCellHeight * n + 18, x1, y1, x2,
                                y2, value, -1, 255, 251, 240);
}

void NAD_Draw_List_Flag(int x1, int y1, int, int, void* data) {
    const char* base = RWBGetEnv("DATA");
    if (!base || !data) return;
    Draw_Strip_Cell(Strip_Path(base), *static_cast<const int*>(data), x1, y1);
}

void NAD_Draw_Current_Flag(int x, int y) {
    const char* base = RWBGetEnv("DATA");
    if (!base) return;
    Draw_Strip_Cell(Strip_Path(base), NAD_Get_Flag_Index(), x, y);
}

void NAD_Draw_Selection_List(int area) {
    if (!Colours_Taken) {
        Row_White = Nearest_RGB_Color(255, 255, 255);
        Built_In_Blue = Nearest_RGB_Color(0, 100, 150);
        Colours_Taken = true;
    }
    if (Clicked_Entry >= 0) {
        if (const char* name = NAD_List_Name(Clicked_Entry)) NAD_Set_Current_Name(name);
        Clicked_Entry = -1;
    }
    const std::string current = NAD_Prepare_Name();
    Area_Clear(area);
    int remembered = 0;
    const int count = NAD_List_Count();
    for (int i = 0; i < count && i < NAD_MAX_LIST_ENTRIES; ++i) {
        const int y = 5 + kRowStep * i;
        const char* name = NAD_List_Name(i);
        if (current == name) {
            Area_Add_Rectangle(area, 2, y - 1, 240 + kExtra, y + 23, Row_White);
            Area_Add_Line(area, 2, y - 1, 240 + kExtra, y - 1, BLACK_CI);
            Area_Add_Line(area, 240 + kExtra, y - 1, 240 + kExtra, y + 23, BLACK_CI);
            Area_Add_Line(area, 240 + kExtra, y + 23, 2, y + 23, BLACK_CI);
            Area_Add_Line(area, 2, y + 23, 2, y - 1, BLACK_CI);
            remembered = y + kRowStep;
        }
        Row_Flags[i] = NAD_List_Flag_Index(i);
        Area_Add_User_Drawing(area, 5, y + 2, 220, y + 27, &Row_Flags[i], NAD_Draw_List_Flag);
        Area_Add_Text(area, 37, y + 14, Shortened(name).c_str(), kNameFont, i < 2 ? Built_In_Blue : BLACK_CI, 0);
        Area_Add_Click_Area(area, 2, y - 1, 220 + kExtra, y + 23, i, &Clicked_Entry);
    }
    Area_Scroll_Into_View(area, 0, remembered - 35, 100, remembered + 35);
    Area_Update(area);
}

int NAD_Selection_Sheet() {
    const char* built = NAD_Build_List();
    const std::string kept = built ? built : "";
    const bool had_name = built != nullptr;
    // Without a screen there is nothing to choose from: the current annex
    // is put in force as after cancel.
    if (!Presenter_States(WT_SCREEN_IS_UP)) return NAD_Activate();
    int x1, y1, x2, y2;
    NAD_Place_Sheet(&Centre, kSheetWidth, kSheetHeight, &x1, &y1, &x2, &y2);
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    // Esc, the close box and a closed frame count as cancel.
    Set_Windows_Break_Button(kEventCancel);
    // The Tab order is the order of adding: the list, the editor's button
    // (where it is installed), help, then OK and cancel as the last stops.
    const int list_escape = Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260 + kExtra, y2 - 37, 0, kEventList);
    // The list is a stop of its own, framed while it has the focus; Up and
    // Down choose in it.
    Set_Escape_Area_Focus_Frame(list_escape, x1 + 12, y1 + 60, x1 + 275 + kExtra, y2 - 37);
    const int list = Area_Create(x1 + 12, y1 + 60, x1 + 275 + kExtra, y2 - 37, 0, 1);
    // Enter takes the annex chosen, wherever the pointer is.
    Set_Windows_OK_Button(kEventOk);
    // The annex editor's button in the button row between help and OK,
    // clear of the list and its scroll bar: only where the editor is
    // installed (the strip's button says when it is not).
    if (access(Editor_Path().c_str(), X_OK) == 0)
        Add_Single_Button_to_PS(x1 + 200 + kExtra, y1 + 261, 0, kEventMore, "", SYMBOLIC_MORE_RASTER, 0);
    Add_Help_to_PS(x1 + 133 + kExtra / 2, y1 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x1 + 250 + kExtra, y1 + 261, 1, kEventOk, "", SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, kEventCancel, "", SYMBOLIC_BREAK_RASTER, 0);

    const int strip_escape = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275 + kExtra, y1 + 50, 0, kEventStrip);
    Set_Escape_Area_to_MouseMoveEvent(strip_escape, 1);
    const int strip = Area_Create(x1 + 12, y1 + 35, x1 + 275 + kExtra, y1 + 50, 0, 0);
    Area_Set_Frameflag(strip, 0);
    Area_Set_Background(strip, GetRWBColor(-1));
    Edit_Request = 0;
    Clicked_Entry = -1;
    Draw_Strip(strip);
    NAD_Draw_Selection_List(list);
    // The list, the first stop, has the keyboard focus: Up and Down choose
    // and Enter takes the annex chosen.
    Set_Focus_to_Item_of_PS(list_escape);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int event = 0;
    do {
        event = Edit_Prop_Sheet();
        const int key = event == kEventList && !M_LEFT ? hitkey() : -1;
        if (key == RWB_KEY_UP || key == RWB_KEY_DOWN) {
            getkey();
            Step_Selection(key == RWB_KEY_UP ? -1 : 1);
            NAD_Draw_Selection_List(list);
        } else if (event == kEventMore) {
            Run_Editor();
            NAD_Draw_Selection_List(list);
        } else if (event == kEventList) {
            if (Area_Handle_Event(list)) NAD_Draw_Selection_List(list);
        } else if (event == kEventStrip) {
            if (Area_Handle_Event(strip) && Edit_Request) {
                Run_Editor();
                NAD_Draw_Selection_List(list);
                Edit_Request = 0;
            }
        }
        // A key handed over and left unused is dropped by the sheet's next
        // edit (Esc is the sheet's cancel before any area sees it); keys
        // typed after it stay for the sheet.
    } while (event != kEventOk && event != kEventCancel);

    Centre.x += dx;
    Centre.y += dy;
    Area_Delete(list);
    Area_Delete(strip);
    Undefine_Prop_Sheet();
    if (event == kEventCancel) NAD_Set_Current_Name(had_name ? kept.c_str() : nullptr);
    // The user chose the annex: the project's missing one is answered.
    if (event == kEventOk) NAD_Forget_Project_Missing_Annex();
    NAD_Trace("\nSELECT: Preparing %s ...\n", NAD_Prepare_Name());
    return NAD_Activate();
}
