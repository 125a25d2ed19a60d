// The editing sheet of per-load-case factor tables with its menus, the
// factor page and the lane-division note.
#include "nachweise/factors/screens/fakt_lcsheet.h"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "nachweise/factors/fakt_lcfactors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/menue.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

constexpr int SHEET_WIDTH = 450;
constexpr int SHEET_HEIGHT = 440;

// Events of the sheet.
constexpr int EVENT_OK = 1;
constexpr int EVENT_BREAK = 2;
constexpr int EVENT_PAGE = 3;
constexpr int EVENT_VIEW_MENU = 11;
constexpr int EVENT_EDIT_MENU = 12;
constexpr int EVENT_SELECT_MENU = 13;
constexpr int EVENT_TYPE_MENU = 14;

// Menu codes.
enum {
    MENU_VIEW_ALL = 1,
    MENU_VIEW_ACTIVE = 2,
    MENU_EDIT_COEFFICIENTS = 3,
    MENU_EDIT_FACTORS = 4,
    MENU_ALL_ACTIVE = 5,
    MENU_ALL_INACTIVE = 6,
    MENU_TYPE_STANDARD = 7,
    MENU_TYPE_USER = 8,
};

struct Sheet_Colours {
    int header = 0;
    int grey = 0;
    int note = 0;
};
Sheet_Colours Colours;

// View drawn last (-1: none yet), to scroll back when it changes.
int Drawn_View = -1;

// Bindings of the page's items.
int Enabled_On = 1;
int Enabled_Off = 0;
double Inactive_Zero = 0.0;

MENUE_ENTRY Type_Entries[] = {
    {"standard", 1, nullptr, " ", MENU_TYPE_STANDARD, Fakt_Handle_Sheet_Menu},
    {"benutzerdefiniert", 1, nullptr, " ", MENU_TYPE_USER, Fakt_Handle_Sheet_Menu},
};
MENUE_ENTRY View_Entries[] = {
    {"alle Lastfälle anzeigen"_cp, 1, nullptr, " ", MENU_VIEW_ALL, Fakt_Handle_Sheet_Menu},
    {"nur aktivierte Lastfälle anzeigen"_cp, 1, nullptr, " ", MENU_VIEW_ACTIVE, Fakt_Handle_Sheet_Menu},
};
MENUE_ENTRY Edit_Entries[] = {
    {"Beiwerte editieren", 1, nullptr, " ", MENU_EDIT_COEFFICIENTS, Fakt_Handle_Sheet_Menu},
    {"Faktoren editieren", 1, nullptr, " ", MENU_EDIT_FACTORS, Fakt_Handle_Sheet_Menu},
};
MENUE_ENTRY Select_Entries[] = {
    {"alle Lastfälle aktivieren"_cp, 1, nullptr, " ", MENU_ALL_ACTIVE, Fakt_Handle_Sheet_Menu},
    {"alle Lastfälle deaktivieren"_cp, 1, nullptr, " ", MENU_ALL_INACTIVE, Fakt_Handle_Sheet_Menu},
};
MENUE Type_Menu{2, 17, 1, 0, 1, Type_Entries};
MENUE View_Menu{2, 33, 1, 0, 1, View_Entries};
MENUE Edit_Menu{2, 18, 1, 0, 1, Edit_Entries};
MENUE Select_Menu{2, 27, 1, 0, 1, Select_Entries};

bool User_Defined() { return Fakt_Sheet_State.type_shown == FAKT_TABLE_USER_DEFINED; }

// Load cases that have a working entry.
int Row_Count() {
    const int n = Nchw_Loadcase_Count(), w = Fakt_Work_Factor_Count();
    return n < w ? n : w;
}

void Set_All_Active(int active) {
    for (int i = 0; i < Nchw_Loadcase_Count(); ++i) Nchw_Loadcase_Table.rows[i].selected = active;
}

void Ask_Reset_To_Standard() {
    if (!User_Defined() || !Fakt_Have_Base_Factors()) return;
    Init_Message();
    Fill_Message("Auf \"standard\" zurücksetzen?"_cp);
    if (!Answer_is_Yes(1)) return;
    // The standard table fills the working array and the active flags.
    Fakt_Loadcase_Factor_Table* standard = Fakt_Make_Standard_Loadcase_Factors();
    if (!standard) return;
    Fakt_Sheet_State.type_shown = standard->type;
    Fakt_Sheet_State.view = 1;
    Fakt_Free_Loadcase_Factor_Table(standard);
}

// Some checks of the types in the list are in use.
bool Any_Checks_Of(std::initializer_list<int> types) {
    for (int t : types)
        if (Nchw_Count_Checks_Of_Type(t) > 0) return true;
    return false;
}

// Working state of the page's fields before an edit, to undo edits that
// the standard type does not take.
struct Snapshot {
    std::vector<Fakt_Loadcase_Factor> work;
    std::vector<int> active;
};
Snapshot Take_Snapshot() {
    Snapshot s;
    const Fakt_Loadcase_Factor* w = Fakt_Work_Factors();
    if (w) s.work.assign(w, w + Fakt_Work_Factor_Count());
    for (int i = 0; i < Nchw_Loadcase_Count(); ++i) s.active.push_back(Nchw_Loadcase_Table.rows[i].selected);
    return s;
}
void Restore_Snapshot(const Snapshot& s) {
    Fakt_Loadcase_Factor* w = Fakt_Work_Factors();
    if (w && static_cast<int>(s.work.size()) == Fakt_Work_Factor_Count())
        for (std::size_t i = 0; i < s.work.size(); ++i) w[i] = s.work[i];
    if (static_cast<int>(s.active.size()) == Nchw_Loadcase_Count())
        for (std::size_t i = 0; i < s.active.size(); ++i) Nchw_Loadcase_Table.rows[i].selected = s.active[i];
}

void Run_Menu(MENUE* menu) {
    // Only a user-defined table can be edited or selected.
    const int editable = User_Defined() ? 1 : 0;
    for (MENUE_ENTRY* e : {&Edit_Entries[0], &Edit_Entries[1], &Select_Entries[0], &Select_Entries[1]})
        e->Active = editable;
    Type_Entries[0].Active = Fakt_Have_Base_Factors();
    Menue_Manager(menu);
}

// The menu bar: a flat button over each word of "Typ   Ansicht   Bearbeiten
// Auswahl", at the words' places.
void Add_Menu_Bar(int x1, int y1) {
    struct Word {
        const char* text;
        int event;
    };
    const Word words[] = {{"Typ", EVENT_TYPE_MENU},
                          {"Ansicht", EVENT_VIEW_MENU},
                          {"Bearbeiten", EVENT_EDIT_MENU},
                          {"Auswahl", EVENT_SELECT_MENU}};
    const int gap = Area_Text_Width_In_Font("   ", FONT_STANDARD);
    int x = x1 + 10;
    for (const Word& w : words) {
        Add_HTMLStyle_Button_to_PS(x, y1 + 30, w.event, w.text);
        x += Area_Text_Width_In_Font(w.text, FONT_STANDARD) + gap;
    }
}

}  // namespace

void Fakt_Handle_Sheet_Menu() {
    switch (MENUE_EXEC_DATA) {
        case MENU_VIEW_ALL: Fakt_Sheet_State.view = 0; break;
        case MENU_VIEW_ACTIVE: Fakt_Sheet_State.view = 1; break;
        case MENU_EDIT_COEFFICIENTS: Fakt_Sheet_State.edit_mode = 0; break;
        case MENU_EDIT_FACTORS: Fakt_Sheet_State.edit_mode = 1; break;
        case MENU_ALL_ACTIVE:
        case MENU_ALL_INACTIVE:
            Set_All_Active(MENUE_EXEC_DATA == MENU_ALL_ACTIVE ? 1 : 0);
            Fakt_Sheet_State.view = 0;
            break;
        case MENU_TYPE_STANDARD: Ask_Reset_To_Standard(); break;
        case MENU_TYPE_USER: Fakt_Sheet_State.type_shown = FAKT_TABLE_USER_DEFINED; break;
        default: break;
    }
}

void Fakt_Draw_Lane_Division_Note(int area, int* y) {
    if (!y) return;
    const bool older_ultimate = Any_Checks_Of({331, 332, 333, 336, 337, 338, 341}) &&
                                !Any_Checks_Of({531, 532, 533, 536, 537, 538, 541});
    const bool older_service =
        Any_Checks_Of({342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373, 380}) &&
        !Any_Checks_Of({542, 543, 550, 551, 560, 561, 562, 564, 571, 572});
    const char* lines[5];
    int n = 0;
    if (older_ultimate || older_service) {
        lines[n++] = "Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten"_cp;
        lines[n++] = "ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten";
        lines[n++] = "zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen."_cp;
    }
    lines[n++] = "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte";
    lines[n++] = "der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert."_cp;
    for (int i = 0; i < n; ++i) {
        *y += 11;
        Area_Add_Text(area, 15, *y, lines[i], FONT_SMALL, Colours.note, 0);
    }
}

void Fakt_Draw_Note_If_Standard(int area, int* y) {
    if (Fakt_Sheet_State.type_shown == FAKT_TABLE_STANDARD) Fakt_Draw_Lane_Division_Note(area, y);
}

void Fakt_Draw_Factor_Page(int area) {
    Area_Clear(area);
    const bool standard = !User_Defined();
    int y = 24;
    Area_Add_Rectangle(area, 15, y - 15, 400, y + 5, Colours.header);
    Area_Add_Text(area, 20, y, standard ? "Typ: standard" : "Typ: benutzerdefiniert", FONT_STANDARD | AREA_FONT_BOLD,
                  WHITE_CI, 0);
    if (standard) {
        y += 4;
        Fakt_Draw_Note_If_Standard(area, &y);
        y += 16;
        Area_Add_Text(area, 15, y, "Beim Standardtyp sind die Faktoren nicht editierbar.", FONT_STANDARD, BLACK_CI, 0);
        Fakt_Sheet_State.edit_mode = 0;
    }
    // Column headings.
    y += 26;
    Area_Add_Text(area, 15, y, "Lastfall", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, 245, y, "ψ"_cp, FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, 301, y, "γ"_cp, FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Text(area, 301 + Area_Text_Width_In_Font("γ"_cp, FONT_STANDARD), y + 3, "F", FONT_SMALL, BLACK_CI, 0);
    Area_Add_Text(area, 352, y, "Faktor", FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Line(area, 15, y + 5, 420, y + 5, BLACK_CI);
    Area_Add_Line(area, 15, y + 7, 420, y + 7, BLACK_CI);
    y += 10;

    // One row per load case.
    int* coefficients = standard || Fakt_Sheet_State.edit_mode != 0 ? &Enabled_Off : &Enabled_On;
    int* factors = standard || Fakt_Sheet_State.edit_mode == 0 ? &Enabled_Off : &Enabled_On;
    int* boxes = standard ? &Enabled_Off : &Enabled_On;
    Fakt_Loadcase_Factor* work = Fakt_Work_Factors();
    for (int i = 0; i < Row_Count(); ++i) {
        Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
        if (!l.selected && Fakt_Sheet_State.view == 1) continue;
        y += 18;
        Area_Add_Check_Box(area, 35, y, l.label, FONT_STANDARD, BLACK_CI, &l.selected, boxes);
        Fakt_Loadcase_Factor& e = work[i];
        const bool active = l.selected != 0;
        Area_Add_Number_Field(area, 232, y, active ? &e.factor_1 : &Inactive_Zero, "%4.2f", FONT_STANDARD,
                              BLACK_CI, active ? coefficients : &Enabled_Off);
        Area_Add_Text(area, 276, y, "x", FONT_STANDARD, active ? BLACK_CI : Colours.grey, 0);
        Area_Add_Number_Field(area, 292, y, active ? &e.factor_2 : &Inactive_Zero, "%4.2f", FONT_STANDARD,
                              BLACK_CI, active ? coefficients : &Enabled_Off);
        Area_Add_Text(area, 334, y, "=", FONT_STANDARD, active ? BLACK_CI : Colours.grey, 0);
        Area_Add_Number_Field(area, 352, y, active ? &e.product : &Inactive_Zero, "%4.2f", FONT_STANDARD, BLACK_CI,
                              active ? factors : &Enabled_Off);
    }
    if (Drawn_View != Fakt_Sheet_State.view) Area_Set_Scroll_Fraction(area, 0, 0);
    Drawn_View = Fakt_Sheet_State.view;
    Area_Update(area);
}

Fakt_Loadcase_Factor_Table* Fakt_Edit_Loadcase_Factors(const char* host_title, Fakt_Loadcase_Factor_Table* table) {
    if (!Fakt_Sheet_State.centre_set) {
        Fakt_Sheet_State.centre_x = NPIXEL_X / 2;
        Fakt_Sheet_State.centre_y = NPIXEL_Y / 2;
        Fakt_Sheet_State.centre_set = 1;
    }
    Fakt_Loadcase_Factor_Table* prepared = Fakt_Prepare_Table(table);
    if (Nchw_Loadcase_Count() == 0) {
        Init_Message();
        Fill_Message("Es sind zur Zeit keine Lastfälle definiert!"_cp);
        Draw_Message();
        return prepared;
    }
    // Looked up at every opening: the palette may have been set up anew.
    Colours.header = Nearest_Color_Index(70, 120, 180);
    Colours.grey = Nearest_Color_Index(180, 180, 180);
    Colours.note = Nearest_Color_Index(100, 160, 180);

    const int buffering = pxBuff(-1);
    int x1 = Fakt_Sheet_State.centre_x - SHEET_WIDTH / 2, y1 = Fakt_Sheet_State.centre_y - SHEET_HEIGHT / 2;
    int x2 = x1 + SHEET_WIDTH - 1, y2 = y1 + SHEET_HEIGHT - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Fakt_Sheet_State.centre_x = x1 + SHEET_WIDTH / 2;
    Fakt_Sheet_State.centre_y = y1 + SHEET_HEIGHT / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, host_title ? host_title : "", 15, 1);
    Set_Windows_Break_Button(EVENT_BREAK);
    Set_Windows_OK_Button(EVENT_OK);  // Enter confirms, wherever the pointer is
    // The page first in the Tab order, then the menus, the buttons last.
    const int events = Add_Escape_Area_to_PS(x1 + 10, y1 + 55, x2 - 10, y2 - 45, 0, EVENT_PAGE);
    Add_Menu_Bar(x1, y1);
    Add_Single_Button_to_PS(x1 + 14, y2 - 35, 1, EVENT_BREAK, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + SHEET_WIDTH / 2 - 18, y2 - 35, 1, 0, 0, "kus_fb");
    Add_Single_Button_to_PS(x2 - 50, y2 - 35, 1, EVENT_OK, "", SYMBOLIC_OK_RASTER, 0);
    // Keys reach the page's controls wherever the pointer is; the page's
    // first control has the keyboard focus first; the pointer stays.
    Set_KeyboardBreakEvent_to_PS(EVENT_PAGE);
    Set_Escape_Area_to_TabStop(events, 1);
    Set_Focus_to_Item_of_PS(events);
    const int area = Area_Create(x1 + 10, y1 + 55, x2 - 10, y2 - 45, 0, 1);
    if (Area* a = Area_Get(area)) a->focus = 1;
    Drawn_View = -1;
    Fakt_Normalise_Work_Factors();
    if (area >= 0) Fakt_Draw_Factor_Page(area);
    Activate_Prop_Sheet();
    if (area >= 0) Area_Update(area);
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int code = EVENT_BREAK;
    for (;;) {
        code = Edit_Prop_Sheet();
        // A closed frame leaves the sheet as a break does.
        if ((Wt_Frame_Closed() && code != EVENT_OK) || code == -1) code = EVENT_BREAK;
        if (code == EVENT_OK || code == EVENT_BREAK) break;
        bool changed = false;
        switch (code) {
            case EVENT_TYPE_MENU: Run_Menu(&Type_Menu); changed = true; break;
            case EVENT_VIEW_MENU: Run_Menu(&View_Menu); changed = true; break;
            case EVENT_EDIT_MENU: Run_Menu(&Edit_Menu); changed = true; break;
            case EVENT_SELECT_MENU: Run_Menu(&Select_Menu); changed = true; break;
            case EVENT_PAGE:
                if (area >= 0) {
                    const Snapshot before = Take_Snapshot();
                    if (Area_Handle_Event(area)) {
                        // The standard type takes no edits.
                        if (!User_Defined()) Restore_Snapshot(before);
                        changed = true;
                    }
                }
                break;
            default: break;
        }
        if (changed) {
            Fakt_Normalise_Work_Factors();
            if (area >= 0) Fakt_Draw_Factor_Page(area);
        }
    }
    Fakt_Sheet_State.centre_x += dx;
    Fakt_Sheet_State.centre_y += dy;
    if (area >= 0) Area_Delete(area);
    Undefine_Prop_Sheet();
    if (code == EVENT_OK) return Fakt_New_Loadcase_Factor_Table(prepared);
    return prepared;
}
