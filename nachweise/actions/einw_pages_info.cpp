// The information pages of the actions management sheet and the sheet of
// the alternative groups' names.
#include "nachweise/actions/einw_pages_info.h"

#include <cstdio>
#include <cstring>

#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/gui.h"
#include "support/txtkey.h"

namespace {

constexpr int CODE_OK = 1;
constexpr int CODE_BREAK = 2;
constexpr int CODE_TABLE = 3;
constexpr int CODE_LETTER = 4;

// The group-name sheet's place for the run: its centre, set at first use.
// Where the group-names sheet stood last (its centre; unset: the screen's).
struct Place_State {
    bool set = false;
    int x = 0;
    int y = 0;
};
Place_State Place;

// The sheet is as wide as its table of 40 characters needs.
constexpr int SHEET_W = 430;
constexpr int SHEET_H = 236;
constexpr int VISIBLE_ROWS = 7;
constexpr int GROUP_TEXT_PIXELS = 250;

void Forget_Selection() {
    Einw_Set_Selected_Action(-1);
    Einw_Set_Selected_Loadcase(-1);
    Einw_Set_Selected_Imperfection(-1);
}

// An arrow of lines from (x1, y1) to its head at (x2, y2).
void Arrow(int x1, int y1, int x2, int y2) {
    Einw_Page_Line(x1, y1, x2, y2, BLACK_CI);
    const int dx = x2 > x1 ? -6 : x2 < x1 ? 6 : 0;
    const int dy = y2 > y1 ? -6 : y2 < y1 ? 6 : 0;
    if (dx && dy) {
        Einw_Page_Line(x2, y2, x2 + dx, y2, BLACK_CI);
        Einw_Page_Line(x2, y2, x2, y2 + dy, BLACK_CI);
    } else if (dx) {
        Einw_Page_Line(x2, y2, x2 + dx, y2 - 4, BLACK_CI);
        Einw_Page_Line(x2, y2, x2 + dx, y2 + 4, BLACK_CI);
    } else {
        Einw_Page_Line(x2, y2, x2 - 4, y2 + dy, BLACK_CI);
        Einw_Page_Line(x2, y2, x2 + 4, y2 + dy, BLACK_CI);
    }
}

void Fill_Letters(int table, int column) {
    static const char letters[EINW_GROUP_COUNT][2] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    const char* texts[EINW_GROUP_COUNT];
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) texts[g] = letters[g];
    Fill_Text_Column_of_Tabel(table, column, EINW_GROUP_COUNT, texts);
}

}  // namespace

int Einw_Show_Unassigned_Page() {
    Einw_Hide_Current_Page();
    Einw_Clear_And_Frame_Page();
    Einw_Page_Picture(EINW_PIC_UNASSIGNED_GROUP, 290, 145);
    Einw_Page_Text(320, 145, "Dieser Ordner enthält Lastfälle"_cp, FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(320, 160, "ohne Einwirkungszuordnung. Diese", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(320, 175, "werden von den Nachweisen ignoriert.", FONT_STANDARD, BLACK_CI, 0);
    static const char* const lines[6] = {
        "Klicken Sie auf das Mülleimersymbol,"_cp, "um den Ordner mit all seinen Last-",
        "fällen zu löschen. Bedenken Sie, dass"_cp, "dabei gegebenenfalls auch die den",
        "Lastfällen zugeordneten Lastbilder"_cp, "verloren gehen."};
    for (int i = 0; i < 6; ++i) Einw_Page_Text(290, 220 + 15 * i, lines[i], FONT_STANDARD, BLACK_CI, 0);
    Forget_Selection();
    return 0;
}

int Einw_Show_Start_Page() {
    Einw_Hide_Current_Page();
    Einw_Clear_And_Frame_Page();
    Einw_Page_Picture(EINW_PIC_ACTION, 305, 145);
    Einw_Page_Text(328, 145, "Klicken Sie auf den nebenstehend", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(328, 160, "dargestellten Button, um eine", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(328, 175, "neue Einwirkung zu erzeugen.", FONT_STANDARD, BLACK_CI, 0);
    // Towards the new-action button at the top left of the sheet.
    Arrow(300, 150, 270, 150);
    Einw_Page_Line(270, 150, 270, 80, BLACK_CI);
    Arrow(270, 80, 270, 74);
    if (Einw_Action_List.count > 0) {
        Einw_Page_Text(290, 220, "Klicken Sie im Baumfenster auf", FONT_STANDARD, BLACK_CI, 0);
        Einw_Page_Text(290, 235, "eine der bereits eingerichteten", FONT_STANDARD, BLACK_CI, 0);
        Einw_Page_Text(290, 250, "Einwirkungen, um ihre Eigenschaften", FONT_STANDARD, BLACK_CI, 0);
        Einw_Page_Text(290, 265, "zu bearbeiten.", FONT_STANDARD, BLACK_CI, 0);
        // Towards the tree left of the page.
        Arrow(285, 242, 265, 242);
    }
    Forget_Selection();
    return 1;
}

int Einw_Edit_Group_Names() {
    if (!Place.set) {
        Place.x = NPIXEL_X / 2;
        Place.y = NPIXEL_Y / 2;
        Place.set = true;
    }
    const int buffering = pxBuff(-1);
    int x1 = Place.x - SHEET_W / 2, y1 = Place.y - SHEET_H / 2;
    int x2 = x1 + SHEET_W - 1, y2 = y1 + SHEET_H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Place.x = x1 + SHEET_W / 2;
    Place.y = y1 + SHEET_H / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bezeichnungen der alternativen Gruppen", 5, 1);
    Set_Windows_Break_Button(CODE_BREAK);
    Set_Windows_OK_Button(CODE_OK);  // Enter confirms the names as they stand

    const int table = Add_Tabel_to_PS(x1 + 10, y1 + 32, VISIBLE_ROWS, CODE_TABLE);
    const int letters = Add_Text_Column_to_Tabel(table, "", 1);
    const int texts = Add_Text_Column_to_Tabel(table, "", EINW_GROUP_TEXT_WIDTH - 1);
    Set_Tabel_Column_ReturnCode(table, letters, CODE_LETTER);
    Fill_Letters(table, letters);
    const char* current[EINW_GROUP_COUNT];
    for (int g = 0; g < EINW_GROUP_COUNT; ++g) current[g] = Einw_Get_Group_Name(static_cast<unsigned>(g)) + 3;
    Fill_Text_Column_of_Tabel(table, texts, EINW_GROUP_COUNT, current);

    Add_Single_Button_to_PS(x1 + 19, y2 - 40, 1, CODE_BREAK, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + SHEET_W / 2 - 18, y2 - 40, 1, 0, 0, "XEINW_ALTGROUPTEXT");
    Add_Single_Button_to_PS(x2 - 55, y2 - 40, 1, CODE_OK, "", SYMBOLIC_OK_RASTER, 0);
    // The table, the sheet's field, takes no keyboard focus; no button has
    // it either (a Return must not cancel): Tab leads to the buttons.
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int code = CODE_BREAK;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed() || code == -1) code = CODE_BREAK;
        if (code == CODE_OK || code == CODE_BREAK) break;
        if (code == CODE_LETTER) Fill_Letters(table, letters);  // the letters are not edited
    }
    char rows[EINW_GROUP_COUNT][EINW_GROUP_SLOT];
    std::memset(rows, 0, sizeof rows);
    const int n = code == CODE_OK ? Get_Text_Column_of_Tabel(table, texts, &rows[0][0], EINW_GROUP_SLOT) : 0;
    Undefine_Prop_Sheet();
    Place.x += dx;
    Place.y += dy;
    if (code != CODE_OK) return 0;

    for (int g = 0; g < EINW_GROUP_COUNT && g < n; ++g) {
        Einw_Set_Group_Name(static_cast<unsigned>(g), Txt_Trim_Static(rows[g]));
        char* slot = Einw_Group_Names[g];
        std::size_t length = std::strlen(slot);
        while (length > 3 && Gui_Text_Width_In_Font(slot, FONT_STANDARD) > GROUP_TEXT_PIXELS) slot[--length] = '\0';
    }
    if (Einw_Current_Loadcase) Einw_Show_Loadcase_Page(Einw_Current_Loadcase);
    return 1;
}

void Einw_Forget_Info_Place() { Place = Place_State{}; }
