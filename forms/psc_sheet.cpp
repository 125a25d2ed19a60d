// The sheet of the named data-set store: three modes (store, load, edit)
// on a register, the list of the kind's records in a scrollable area, and
// the small rename sheet.
#include "forms/psc_sheet.h"

#include <cstring>
#include <string>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/fontwidths.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/shortedit.h"
#include "platform/sheetextra.h"
#include "support/txtkey.h"

namespace {

enum { kStore = 1, kLoad = 2, kEdit = 3 };
enum {
    kCancel = 1,
    kListStore = 2,
    kListOther = 3,
    kOk = 4,
    kName = 5,
    kSave = 11,
    kDelete = 22,
    kLoadButton = 21,
    kRename = 23,
    kTabStore = 10001,
    kTabLoad = 10002,
    kTabEdit = 10003,
};
constexpr int kWidth = 464;
constexpr int kFullHeight = 561;

int mode = kStore;
bool centres_set = false;
int centre_x = 0, centre_y = 0;
int rename_x = 0, rename_y = 0;
int clicked = -1;  // the entry a click area of the list set
int lowered = 0;   // how much lower than 561 pixels the sheet is

// The rename sheet; 1 when the entry got a new name.
int Rename_Sheet(int index) {
    Psc_Record* r = Psc_Entry(index);
    if (!r) return 0;
    int x1 = rename_x - 215, y1 = rename_y - 70, x2 = x1 + 429, y2 = y1 + 139;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    char name[PSC_TEXT_MAX + 1];
    std::snprintf(name, sizeof name, "%s", r->name);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Datensatz umbenennen", 3, 1);
    Set_Windows_Break_Button(1);
    // The old name, in bold (drawn twice a pixel apart), a space's width
    // after the label.
    const char* label = "neuer Name für"_cp;
    const int name_x = x1 + 23 + Standard_Font_Width(label, -1) + Standard_Font_Advance(' ');
    Draw_Funny_Text_to_PS(x1 + 23, y1 + 60, label, FONT_STANDARD, 2);
    Draw_Funny_Text_to_PS(name_x, y1 + 60, r->name, FONT_STANDARD, 2);
    Draw_Funny_Text_to_PS(name_x + 1, y1 + 60, r->name, FONT_STANDARD, 2);
    const int field = Add_Text_to_PS(x1 + 15, y1 + 69, PSC_TEXT_MAX, 0, name);
    Add_Single_Button_to_PS(x1 + 17, y1 + 112, 1, 1, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 389, y1 + 112, 1, 2, "", SYMBOLIC_OK_RASTER, 0);
    // The box is for the new name: the caret is in it at once, Enter
    // confirms, Esc cancels.
    Set_Windows_OK_Button(2);
    Set_Text_Field_Purpose_of_PS(field);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    do code = Edit_Prop_Sheet();
    while (code != 1 && code != 2);
    rename_x = x1 + 215 + dx;
    rename_y = y1 + 70 + dy;
    Undefine_Prop_Sheet();
    return code == 2 ? Psc_Rename_Entry(index, name) : 0;
}

bool Name_Given(const char* name) { return *Txt_Trim_Static(name) != '\0'; }

}  // namespace

void Psc_Draw_List(int area) {
    Area_Clear(area);
    const int d = lowered;
    if (mode == kStore) Area_Add_Bitmap(area, "Save_PSC_Data.bmp", 280, 170 - d, 400, 342 - d, WHITE_CI);
    else if (mode == kLoad) Area_Add_Bitmap(area, "Load_PSC_Data.bmp", 250, 210 - d, 388, 382 - d, WHITE_CI);
    else Area_Add_Bitmap(area, "Work_PSC_Data.bmp", 245, 220 - d, 400, 382 - d, WHITE_CI);
    Area_Pin_Last_Bitmap(area);
    const int selection = Nearest_RGB_Color(160, 224, 128);
    const int grey = Nearest_RGB_Color(130, 130, 130);
    int y = 24;
    for (int i = 0; i < Psc_Count(); ++i) {
        const Psc_Record* r = Psc_Entry(i);
        if (r->state <= 0) continue;
        const bool chosen = i == Psc_Selected();
        if (chosen) Area_Add_Rectangle(area, 9, y - 11, 290, y + 15, selection);
        Area_Add_Bitmap(area, "PSC_Entry.bmp", 12, y - 11, 28, y + 3, WHITE_CI);
        Area_Add_Text(area, 32, y, r->name, FONT_LIST | (chosen ? AREA_FONT_BOLD : AREA_FONT_SHADED),
                      BLACK_CI, 0);
        Area_Add_Click_Area(area, 9, y - 11, 290, y + 15, i, &clicked);
        Area_Add_Text(area, 32, y + 13, r->display, FONT_NOTE | (chosen ? 0 : AREA_FONT_SHADED),
                      chosen ? BLACK_CI : grey, 0);
        y += 31;
    }
    Area_Update(area);
}

int Psc_Store_Sheet(const char* kind, const char* title, void* record, Psc_Body_Reader reader,
                    Psc_Body_Writer writer) {
    Psc_Set_Caller(record, reader, writer);
    Psc_List(kind);
    if (!centres_set) {
        centre_x = rename_x = NPIXEL_X / 2;
        centre_y = rename_y = NPIXEL_Y / 2;
        centres_set = true;
    }
    const int height = NPIXEL_Y <= 600 ? NPIXEL_Y - 40 : kFullHeight;
    lowered = kFullHeight - height;
    const std::string name_of_title = title ? title : "";
    const std::string sheet_title = name_of_title + " speichern und laden";
    // The kind's name stands alone, so that the texts read right whatever
    // its gender and number ("Holzwerkstoff", "Lastschemata").
    const std::string headline = name_of_title + ": aktuell gespeichert";
    const std::string name_label = name_of_title + ": Bezeichnung zum Speichern";
    char name[PSC_TEXT_MAX + 1] = "";
    bool first_opening = true;
    int result = -1;
    while (result < 0) {
        int x = centre_x - kWidth / 2, y = centre_y - height / 2;
        int x2 = x + kWidth - 1, b = y + height - 1;
        Check_Prop_Sheet_Frames(&x, &y, &x2, &b);
        Define_Prop_Sheet(x, y, x2, b, 1, 0, sheet_title.c_str(), 12, 1);
        Set_Windows_Break_Button(kCancel);
        const int reg = Add_Register_to_PS(x + 11, y + 42, x + 453, b - 10, y + 66);
        const int tabs[3] = {Add_Member_to_Register(reg, x + 11, x + 85, 1, kTabStore),
                             Add_Member_to_Register(reg, x + 86, x + 155, 1, kTabLoad),
                             Add_Member_to_Register(reg, x + 156, x + 240, 1, kTabEdit)};
        Set_Selected_Register_Member(tabs[mode - 1]);
        const char* tab_label = "speichern       laden        bearbeiten";
        Draw_Funny_Text_to_PS(x + 21, y + 57, tab_label, FONT_STANDARD, 2);
        Draw_Funny_Text_to_PS(x + 22, y + 57, tab_label, FONT_STANDARD, 2);
        Draw_Funny_Text_to_PS(x + 22, y + 92, headline.c_str(), FONT_STANDARD, 2);
        const int list_bottom = mode == kStore ? b - 104 : b - 63;
        const int list_events = Add_Escape_Area_to_PS(x + 23, y + 103, x + 410, list_bottom, 0,
                                                      mode == kStore ? kListStore : kListOther);
        const int area = Area_Create(x + 23, y + 103, x + 423, list_bottom, 0, 1);
        int save = 0, load = 0, remove = 0, rename = 0, name_field = 0;
        if (mode == kStore) {
            Draw_Funny_Text_to_PS(x + 22, b - 82, name_label.c_str(), FONT_STANDARD, 2);
            name_field = Add_Text_to_PS(x + 23, b - 75, PSC_TEXT_MAX, kName, name);
            save = Add_Single_Button_to_PS(x + 334, b - 43, 1, kSave, " speichern", nullptr, 0);
        } else if (mode == kLoad) {
            load = Add_Single_Button_to_PS(x + 334, b - 43, 1, kLoadButton, "  laden   ", nullptr, 0);
        } else {
            remove = Add_Single_Button_to_PS(x + 271, b - 43, 1, kDelete, "", SYMBOLIC_REMOVE_RASTER, 0);
            rename = Add_Single_Button_to_PS(x + 304, b - 43, 1, kRename, "umbenennen", nullptr, 0);
        }
        Add_Single_Button_to_PS(x + 24, b - 43, 1, kCancel, "", SYMBOLIC_BREAK_RASTER, 0);
        const int ok = Add_Single_Button_to_PS(x + 410, b - 43, 1, kOk, "", SYMBOLIC_OK_RASTER, 0);
        auto activity = [&] {
            Change_Activity_PS(save, Name_Given(name) ? 1 : -1);
            Change_Activity_PS(load, Psc_Selected() >= 0 ? 1 : -1);
            Change_Activity_PS(remove, Psc_Selected() >= 0 ? 1 : -1);
            Change_Activity_PS(rename, Psc_Selected() >= 0 ? 1 : -1);
            Change_Activity_PS(ok, Psc_Unsaved() ? 1 : -1);
        };
        activity();
        // The first field has the keyboard focus at the first opening (the
        // name to store under, else the list); cancel and OK are the last
        // stops. The pointer stays where the user put it.
        if (first_opening) {
            Set_Focus_to_Item_of_PS(name_field ? name_field : list_events);
            first_opening = false;
        }
        Activate_Prop_Sheet();
        if (area >= 0) Psc_Draw_List(area);
        int dx = 0, dy = 0;
        Prop_Sheet_Displacement(&dx, &dy);
        int next_mode = mode;
        while (result < 0 && next_mode == mode) {
            const int code = Edit_Prop_Sheet();
            switch (code) {
                case kCancel:
                    result = 0;
                    break;
                case kTabStore: case kTabLoad: case kTabEdit:
                    next_mode = code - kTabStore + 1;
                    break;
                case kListStore:
                case kListOther:
                    clicked = -1;
                    if (area >= 0 && Area_Handle_Event(area) == 1 && clicked >= 0) {
                        Psc_Select(clicked);
                        if (mode == kStore) {
                            // The name as it is: blanks padding it would
                            // fill the field, and what is typed behind it
                            // would not fit.
                            std::snprintf(name, sizeof name, "%s", Psc_Entry(clicked)->name);
                            Change_Activity_PS(name_field, 1);  // shows the new name
                        }
                        Psc_Draw_List(area);
                    }
                    break;
                case kSave:
                    if (Name_Given(name) && Psc_Ask_Name(kind, name)) result = 0;
                    break;
                case kName:
                    // Return in the name field stores under the name typed,
                    // as " speichern" does (a name of blanks is refused with
                    // the store's message); Tab or a click only end the edit.
                    if (LAST_SHEET_EDIT_KEY == RWB_KEY_ENTER && Psc_Ask_Name(kind, name)) result = 0;
                    break;
                case kLoadButton:
                    if (Psc_Selected() >= 0 && Psc_Read_Record()) result = 1;
                    break;
                case kDelete:
                    Psc_Delete_Entry(Psc_Selected());
                    if (area >= 0) Psc_Draw_List(area);
                    break;
                case kRename:
                    if (Rename_Sheet(Psc_Selected()) && area >= 0) Psc_Draw_List(area);
                    break;
                case kOk:
                    if (Psc_Unsaved()) {
                        result = 0;
                        Psc_Rewrite_File(kind, nullptr);
                    }
                    break;
                default:
                    break;
            }
            // A key typed over the list is left for us: Esc leaves the sheet
            // as it does over every other part of it; other keys are dropped.
            if ((code == kListStore || code == kListOther) && result < 0 && hitkey() != -1 &&
                getkey() == RWB_KEY_ESC)
                result = 0;
            if (Wt_Frame_Closed() && result < 0) result = 0;
            activity();
        }
        centre_x = x + kWidth / 2 + dx;
        centre_y = y + height / 2 + dy;
        if (area >= 0) Area_Delete(area);
        Undefine_Prop_Sheet();
        mode = next_mode;
    }
    return result;
}
