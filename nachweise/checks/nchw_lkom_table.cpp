// The assisted load-collective table sheet (the combination settings, the
// leading action and the ticked load cases from which a collective's rows
// are built) and the overview of a check's load collectives.
#include "nachweise/checks/nchw_lkom_table.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/nchw_add.h"
#include "nachweise/checks/nchw_assisted.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/checks/nchw_selection.h"
#include "nachweise/checks/nchw_userextr.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/menue.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/gui.h"
#include "support/numtool.h"
#include "support/strtool.h"
#include "support/txtkey.h"

namespace {

// ---- Collective table sheet ------------------------------------------------

// Places of the sheet relative to its top left. The selection list stands at
// the place the selection handlers redraw (NCHW_LIST_AREA_*); the lists
// stand one below the other at the left, the buttons under the selection
// list.
constexpr int COL_X = 16, LIST_CHARS = 18;
constexpr int RULE_Y = 46, LEAD_Y = 166, KIND_Y = 316, FOURTH_Y = 374;
constexpr int PICTURE_X = 193, PICTURE_Y = 336;
constexpr int STANDARD_X = 290, STANDARD_Y = 362;
constexpr int CREATE_X = 470, CREATE_Y = 340;
constexpr int CANCEL_X = 430, HELP_X = 520, BOTTOM_BUTTON_Y = 402;

bool& Table_Centre_Set = Nchw_Sheet_Places_Data.lkom_table.known;
int& Table_Centre_X = Nchw_Sheet_Places_Data.lkom_table.x;
int& Table_Centre_Y = Nchw_Sheet_Places_Data.lkom_table.y;

// Positions in the action table of the actions of kind above 1.
std::vector<int> Leading_Candidates() {
    std::vector<int> rows;
    if (Nchw_Action_Table.rows)
        for (int i = 0; i < Nchw_Action_Table.count; ++i)
            if (Nchw_Action_Table.rows[i].kind > 1) rows.push_back(i);
    return rows;
}

// List entry of the action with the table position; 0 when none has it.
int Leading_Entry_Of(int position) {
    const std::vector<int> rows = Leading_Candidates();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Nchw_Action_Table.rows[rows[i]].index == position) return static_cast<int>(i);
    return 0;
}

// Table position of the list entry's action; 0 without one.
int Leading_Position_Of(int entry) {
    const std::vector<int> rows = Leading_Candidates();
    if (entry < 0 || entry >= static_cast<int>(rows.size())) return 0;
    return Nchw_Action_Table.rows[rows[entry]].index;
}

// The rules where the leading value is a DIN 18800 switch, not an action.
bool Leading_Is_Switch(int rule_index) { return rule_index == 2 || rule_index == 3; }

const Nchw_Lkom_Entry* Row_Of(const Nchw_Lkom* lkom, int number) {
    if (!lkom || !lkom->entries) return nullptr;
    for (int i = 0; i < lkom->entry_count; ++i)
        if (lkom->entries[i].loadcase == number) return &lkom->entries[i];
    return nullptr;
}

// Virtual width of the selection list: its columns and the legend.
int List_Virtual_Width() {
    Nchw_Update_List_Column_Width();
    const int most = std::max(Nchw_Action_Table.count, Nchw_Loadcase_Table.count);
    int columns = (most + 13) / 14;
    if (Lkom_Calc_Mode == 2 && Nchw_Imperfection_Table.count > 0)
        columns += (Nchw_Imperfection_Table.count + 2 + 13) / 14;  // heading and gap row
    return columns * Nchw_List_Column_Width + 195;
}

}  // namespace

Nchw_Lkom_Table_Choice Nchw_Lkom_Table_Initial_Choice(const Nchw_Lkom* lkom) {
    Nchw_Lkom_Table_Choice c{};
    if (!lkom) return c;
    c.rule_index = Nchw_Rule_Index(lkom->rule[0]);
    if (Leading_Is_Switch(c.rule_index)) {
        c.din18800_entry = lkom->leading[0] == 1 ? 1 : 0;
        c.leading_entry = 0;
    } else {
        c.leading_entry = Leading_Entry_Of(lkom->leading[0]);
        c.din18800_entry = 0;
    }
    c.check_kind_index = Num_Clamp(lkom->check_kind[0] / 2, 0, 1);
    c.combination_index = Num_Clamp(lkom->combination_kind[0] / 2, 0, 2);
    c.gamma_set = Num_Clamp(lkom->gamma_set[0], 0, 2);
    return c;
}

void Nchw_Lkom_Table_Initial_Ticks(const Nchw_Lkom* lkom) {
    if (Nchw_Loadcase_Table.rows)
        for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
            Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
            const Nchw_Lkom_Entry* row = Row_Of(lkom, l.number);
            l.selected = row != nullptr;
            l.unfavourable = row ? row->unfavourable : 1;
        }
    if (Lkom_Calc_Mode == 2 && Nchw_Imperfection_Table.rows)
        for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
            Nchw_Imperfection_Item& m = Nchw_Imperfection_Table.rows[i];
            m.selected = Row_Of(lkom, -m.number) != nullptr;
        }
}

int Nchw_Store_Lkom_Table(const Nchw_Check_Type* type, Nchw_Lkom* lkom, const Nchw_Lkom_Table_Choice& c) {
    if (!lkom) return 0;
    const int rule_index = Num_Clamp(c.rule_index, 0, 5);
    lkom->rule[0] = 1 << rule_index;
    lkom->check_kind[0] = c.check_kind_index > 0 ? 2 * c.check_kind_index : 1;
    lkom->combination_kind[0] = c.combination_index > 0 ? 2 * c.combination_index : 1;
    lkom->gamma_set[0] = c.gamma_set;
    // The bridge rules take psi_dom for the action whose table position is
    // the leading value, so they keep the chosen action like the first two.
    lkom->leading[0] = Leading_Is_Switch(rule_index) ? (c.din18800_entry == 1 ? 1 : 0)
                                                       : Leading_Position_Of(c.leading_entry);
    Nchw_Free_Block(lkom->entries);
    lkom->entries = nullptr;
    lkom->entry_count = 0;
    int count = 0;
    Nchw_Assist_Check = lkom->check;
    Nchw_Lkom_Entry* rows =
        Nchw_Get_Assisted_Lkom_Rows(type, &count, lkom->rule[0], lkom->leading[0], lkom->check_kind[0],
                                    lkom->combination_kind[0], lkom->gamma_set[0]);
    Nchw_Assist_Check = nullptr;
    lkom->entries = rows;
    lkom->entry_count = rows ? count : 0;
    return rows ? 1 : 0;
}

int Nchw_Create_Lkom_Table_Dialog(Nchw_Check_Type* type, Nchw_Lkom* lkom) {
    if (!lkom) return 0;
    if (!Table_Centre_Set) {
        Table_Centre_X = NPIXEL_X / 2;
        Table_Centre_Y = NPIXEL_Y / 2;
        Table_Centre_Set = true;
    }
    int x1 = Table_Centre_X - NCHW_LTAB_WIDTH / 2, y1 = Table_Centre_Y - NCHW_LTAB_HEIGHT / 2;
    int x2 = x1 + NCHW_LTAB_WIDTH, y2 = y1 + NCHW_LTAB_HEIGHT;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, "Programmgestütze Erzeugung von Lastkollektiv-Tabellen"_cp, 200, 1);

    Nchw_Lkom_Table_Choice c = Nchw_Lkom_Table_Initial_Choice(lkom);
    const int rules_mask = type ? type->rule_mask : 0, kinds = type ? type->check_kind : 0,
              combinations = type ? type->combination_mask : 0;

    Draw_Funny_Text_to_PS(x1 + COL_X, y1 + RULE_Y - 6, "Überlagerungsregel:"_cp, -1, 0);
    Draw_Funny_Text_to_PS(x1 + COL_X, y1 + LEAD_Y - 6, "führende Einwirkung:"_cp, -1, 0);
    Draw_Funny_Text_to_PS(x1 + COL_X, y1 + KIND_Y - 6, "Nachweistyp:", -1, 0);
    Draw_Funny_Text_to_PS(x1 + COL_X, y1 + FOURTH_Y - 6, "Kombinationstyp:", -1, 0);
    Draw_Funny_Text_to_PS(x1 + NCHW_LIST_AREA_X1, y1 + NCHW_LIST_AREA_Y1 - 6,
                          "Auswahl der am Lastkollektiv beteiligten Lastfälle"_cp, -1, 0);

    static const char* const rule_names[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch",
                                             "DIN 1072", "Brückenbau"};
    const int rule_list =
        Add_Stringlist_to_PS(x1 + COL_X, y1 + RULE_Y, 1, NCHW_LTAB_RULE, LIST_CHARS, 6, 6, &c.rule_index);
    for (int i = 0; i < 6; ++i)
        Fill_Stringlist_of_PS(rule_list, i == 5 ? "Brückenbau"_cp : rule_names[i],
                              (rules_mask & (1 << i)) ? BLACK_CI : RED_CI);
    const std::vector<int> candidates = Leading_Candidates();
    const int lead_capacity = std::max(1, static_cast<int>(candidates.size()));
    const int lead_list =
        Add_Stringlist_to_PS(x1 + COL_X, y1 + LEAD_Y, 1, 0, LIST_CHARS, 8, lead_capacity, &c.leading_entry);
    for (int row : candidates) Fill_Stringlist_of_PS(lead_list, Nchw_Action_Table.rows[row].label, BLACK_CI);
    const int kind_list = Add_Stringlist_to_PS(x1 + COL_X, y1 + KIND_Y, 1, NCHW_LTAB_CHECK_KIND, LIST_CHARS, 2, 2,
                                               &c.check_kind_index);
    Fill_Stringlist_of_PS(kind_list, "Tragfähigkeit"_cp, (kinds & 1) ? BLACK_CI : RED_CI);
    Fill_Stringlist_of_PS(kind_list, "Gebrauchstauglichkeit", (kinds & 2) ? BLACK_CI : RED_CI);
    // The fourth place: combination kind, gamma_G set or DIN 18800 combination.
    const int comb_list = Add_Stringlist_to_PS(x1 + COL_X, y1 + FOURTH_Y, 1, NCHW_LTAB_COMBINATION, LIST_CHARS, 3,
                                               3, &c.combination_index);
    Fill_Stringlist_of_PS(comb_list, "selten", (combinations & 1) ? BLACK_CI : RED_CI);
    Fill_Stringlist_of_PS(comb_list, "häufig"_cp, (combinations & 2) ? BLACK_CI : RED_CI);
    Fill_Stringlist_of_PS(comb_list, "quasiständig"_cp, (combinations & 4) ? BLACK_CI : RED_CI);
    const int gamma_list =
        Add_Stringlist_to_PS(x1 + COL_X, y1 + FOURTH_Y, 1, 0, LIST_CHARS, 3, 3, &c.gamma_set);
    Fill_Stringlist_of_PS(gamma_list, "└(G) = 1.00 / 1.35"_cp, BLACK_CI);
    Fill_Stringlist_of_PS(gamma_list, "└(G) = 0.90 / 1.10"_cp, BLACK_CI);
    Fill_Stringlist_of_PS(gamma_list, "└(G) = 0.95 / 1.05"_cp, BLACK_CI);
    const int din_list =
        Add_Stringlist_to_PS(x1 + COL_X, y1 + FOURTH_Y, 1, 0, LIST_CHARS, 3, 2, &c.din18800_entry);
    Fill_Stringlist_of_PS(din_list, "Hauptkombination", BLACK_CI);
    Fill_Stringlist_of_PS(din_list, "Nebenkombination", BLACK_CI);

    // The selection list of the load cases (and imperfections in mode 2).
    Nchw_List_Basis = 1;
    Nchw_List_Variable_Only = 0;
    Nchw_List_Rows_Per_Column = 14;
    Lkom_Calc_Mode = type && type->calculation_mode == 2 ? 2 : 1;
    // The table kind only hides the symbols while this sheet is open.
    const int previous_table_kind = Nchw_List_Table_Kind;
    Nchw_List_Table_Kind = c.rule_index;
    Nchw_Get_Selection_List().sheet_x = x1;
    Nchw_Get_Selection_List().sheet_y = y1;
    const int area = Nchw_Add_Selection_List_Area(x1, y1, NCHW_LTAB_LIST, List_Virtual_Width());

    Draw_Funny_Text_to_PS(x1 + STANDARD_X, y1 + STANDARD_Y - 10, "Grundeinstellungen", -1, 0);
    Draw_Funny_Line_to_PS(1, x1 + STANDARD_X, y1 + STANDARD_Y - 6, x1 + CREATE_X - 12, y1 + STANDARD_Y - 6);
    const int standard = Add_Single_Button_to_PS(x1 + STANDARD_X, y1 + STANDARD_Y, 1, NCHW_LTAB_STANDARD, "",
                                                 Nchw_Standard_Button_Picture(), 0);
    Set_Comment_to_Button_PS(standard, "Standard");
    Draw_Funny_Text_to_PS(x1 + STANDARD_X + 44, y1 + STANDARD_Y + 16, "auf Standard setzen", -1, 0);
    const int create = Add_Single_Button_to_PS(x1 + CREATE_X, y1 + CREATE_Y, 1, NCHW_LTAB_CREATE,
                                               "Tabelle\nerzeugen", nullptr, 0);
    Set_Comment_to_Button_PS(create, "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    Add_Single_Button_to_PS(x1 + CANCEL_X, y1 + BOTTOM_BUTTON_Y, 1, NCHW_LTAB_CANCEL, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + HELP_X, y1 + BOTTOM_BUTTON_Y, 1, NCHW_LTAB_HELP, "Hilfe", nullptr, 0);
    Set_Windows_Break_Button(NCHW_LTAB_CANCEL);
    Set_MoveButton_ReturnCode(NCHW_LTAB_MOVED);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    const int base_x = x1, base_y = y1;

    Nchw_Lkom_Table_Initial_Ticks(lkom);
    // One list of the fourth place is usable at a time; without one the
    // combination list stands greyed there. Hidden lists first, so the shown
    // one is drawn last.
    auto set_usability = [&]() {
        Change_Activity_PS(lead_list, Leading_Is_Switch(c.rule_index) ? -1 : 1);
        Change_Activity_PS(kind_list, Nchw_User_Extr_Check_Kind_Usable(c.rule_index) ? 1 : -1);
        const bool comb = Nchw_User_Extr_Combination_Usable(c.rule_index, c.check_kind_index) != 0;
        const bool gamma = Nchw_User_Extr_Gamma_Usable(c.rule_index, c.check_kind_index) != 0;
        const bool din = c.rule_index == 2;
        if (!comb && (gamma || din)) Change_Activity_PS(comb_list, 0);
        if (!gamma) Change_Activity_PS(gamma_list, 0);
        if (!din) Change_Activity_PS(din_list, 0);
        if (gamma) Change_Activity_PS(gamma_list, 1);
        else if (din) Change_Activity_PS(din_list, 1);
        else Change_Activity_PS(comb_list, comb ? 1 : -1);
    };
    Activate_Prop_Sheet();
    pxDrawTransparentDIB("nchwexud.bmp", x1 + PICTURE_X, y1 + PICTURE_Y, x1 + STANDARD_X - 8, y2 - 8, 201, -1, 192,
                         192, 192);
    set_usability();
    Change_Activity_PS(area, 1);

    int prev_rule = c.rule_index, prev_kind = c.check_kind_index, prev_comb = c.combination_index;
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        x1 = base_x + dx;
        y1 = base_y + dy;
        const int ax1 = x1 + NCHW_LIST_AREA_X1, ay1 = y1 + NCHW_LIST_AREA_Y1;
        const int ax2 = x1 + NCHW_LIST_AREA_X2, ay2 = y1 + NCHW_LIST_AREA_Y2;
        Nchw_Get_Selection_List().sheet_x = x1;
        Nchw_Get_Selection_List().sheet_y = y1;
        if (code == NCHW_LTAB_CANCEL || code == NCHW_LTAB_CREATE || code < 0) break;
        auto redraw_list = [&]() {
            Nchw_List_Table_Kind = c.rule_index;
            Resize_Origin_of_Scrollable_Area_PS(area, List_Virtual_Width(), NCHW_LIST_AREA_Y2 - NCHW_LIST_AREA_Y1);
            Nchw_Redraw_Selection_List(ax1, ay1, ax2, ay2);
        };
        // A choice the type allows is kept; otherwise the hint, and the
        // previous choice comes back.
        auto take = [&](int mask, int& value, int& previous, int list) {
            if (mask & (1 << value)) {
                previous = value;
                return true;
            }
            Nchw_Show_Not_Allowed_Hint(lkom->check);
            value = previous;
            Change_Activity_PS(list, 1);
            return false;
        };
        if (code == NCHW_LTAB_RULE) {
            if (take(rules_mask, c.rule_index, prev_rule, rule_list)) {
                set_usability();
                redraw_list();
            }
        } else if (code == NCHW_LTAB_CHECK_KIND) {
            if (take(kinds, c.check_kind_index, prev_kind, kind_list)) set_usability();
        } else if (code == NCHW_LTAB_COMBINATION) {
            take(combinations, c.combination_index, prev_comb, comb_list);
        } else if (code == NCHW_LTAB_STANDARD) {
            c.rule_index = prev_rule = Nchw_Rule_Index(lkom->rule[0]);
            c.check_kind_index = prev_kind = Num_Clamp(lkom->check_kind[1] / 2, 0, 1);
            c.combination_index = prev_comb = Num_Clamp(lkom->combination_kind[1] / 2, 0, 2);
            c.gamma_set = 0;
            Change_Activity_PS(rule_list, 1);
            set_usability();
            redraw_list();
        } else if (code == NCHW_LTAB_LIST) {
            // The area also reports a key pressed over it: Esc cancels the
            // sheet as anywhere else, other keys tick nothing.
            if (M_RIGHT) {
                Menue_Manager(&Nchw_Selection_Menu);
            } else if (M_LEFT) {
                Nchw_Track_Selection_Click(ax1, ay1, ax2, ay2);
            } else if (hitkey() >= 0 && getkey() == RWB_KEY_ESC) {
                code = NCHW_LTAB_CANCEL;
                break;
            }
        } else if (code == NCHW_LTAB_HELP) {
            Helpview("XNCHW_UDEFLKOM");
        }
    }
    Table_Centre_X = base_x + dx + NCHW_LTAB_WIDTH / 2;
    Table_Centre_Y = base_y + dy + NCHW_LTAB_HEIGHT / 2;
    Undefine_Prop_Sheet();
    Nchw_List_Table_Kind = previous_table_kind;
    if (code != NCHW_LTAB_CREATE) return 0;
    return Nchw_Store_Lkom_Table(type, lkom, c);
}

namespace {
void Run_Table_Dialog(Nchw_Lkom* lkom) {
    if (lkom && lkom->check) Nchw_Create_Lkom_Table_Dialog(lkom->check->type, lkom);
}
}  // namespace

void Nchw_Install_Lkom_Table_Dialog() { Nchw_Lkom_Table_Dialog = Run_Table_Dialog; }

// ---- Overview ------------------------------------------------------------------

namespace {

constexpr int CELL = 35;          // column width per load case
constexpr int ROW = 18;           // row distance per collective
constexpr int FIRST_COLUMN = 140; // left edge of the first load-case column
constexpr int FIRST_ROW = 58;     // baseline of the first collective
constexpr int TITLE_STRIP = 24;
constexpr int SLIDER = 17;
constexpr int OVERVIEW_MOVED = 2;
constexpr int OVERVIEW_CLOSED = 1;

bool& Overview_Centre_Set = Nchw_Sheet_Places_Data.lkom_overview.known;
int& Overview_Centre_X = Nchw_Sheet_Places_Data.lkom_overview.x;
int& Overview_Centre_Y = Nchw_Sheet_Places_Data.lkom_overview.y;

bool Imperfections_Shown(const Nchw_Check* check) {
    return check && check->type && check->type->calculation_mode == 2 && Nchw_Imperfection_Table.rows;
}

int Imperfection_Count(const Nchw_Check* check) {
    return Imperfections_Shown(check) ? Nchw_Imperfection_Table.count : 0;
}

// Collectives in the check's list (the list, not the kept count, is drawn).
int Collective_Count(const Nchw_Check* check) {
    int n = 0;
    for (const Nchw_Lkom* k = check ? check->lkom_head : nullptr; k; k = k->next) ++n;
    return n;
}

// Bottom of the grid (below the last collective) in content coordinates.
int Grid_Bottom(const Nchw_Check* check) { return FIRST_ROW - ROW + 5 + ROW * Collective_Count(check); }

void Centre_Text(int x1, int x2, int baseline, const char* text) {
    const int w = Gui_Text_Width(text);
    pxText((x1 + x2 - w) / 2, baseline, text, -1);
}

// The table with its content origin at (ox, oy).
void Draw_Overview(const Nchw_Check* check, int ox, int oy) {
    const int dark_blue = Nearest_Color_Index(0, 0, 100), red = Nearest_Color_Index(200, 0, 0),
              grey = Nearest_Color_Index(200, 200, 200);
    const int cases = Nchw_Loadcase_Count(), imperfections = Imperfection_Count(check);
    const int columns = cases + imperfections;
    const int right = ox + FIRST_COLUMN + CELL * columns;
    const int header_top = oy + FIRST_ROW - 2 * ROW, bottom = oy + Grid_Bottom(check);

    Pop_RFont(FONT_HEADING);
    pxFgc(dark_blue);
    pxText(ox + 10, oy + 20, "Faktoren", -1);
    pxFgc(BLACK_CI);
    if (cases > 2) pxText(ox + FIRST_COLUMN + 4, oy + 16, "Lastfälle ...."_cp, -1);
    if (imperfections > 0) {
        pxFgc(red);
        pxText(ox + FIRST_COLUMN + CELL * cases + 4, oy + 16, "Imperfektionen ....", -1);
    }
    // Column heads: load-case numbers in bold, imperfections as "-%d" in red.
    char text[32];
    for (int i = 0; i < cases; ++i) {
        std::snprintf(text, sizeof text, "%d", Nchw_Loadcase_Table.rows[i].number);
        pxFgc(BLACK_CI);
        Centre_Text(ox + FIRST_COLUMN + CELL * i, ox + FIRST_COLUMN + CELL * (i + 1), oy + FIRST_ROW - ROW, text);
    }
    for (int i = 0; i < imperfections; ++i) {
        std::snprintf(text, sizeof text, "-%d", Nchw_Imperfection_Table.rows[i].number);
        pxFgc(red);
        const int cx = ox + FIRST_COLUMN + CELL * (cases + i);
        Centre_Text(cx, cx + CELL, oy + FIRST_ROW - ROW, text);
    }
    // Collective names in bold, one row each.
    int y = oy + FIRST_ROW;
    pxFgc(BLACK_CI);
    for (const Nchw_Lkom* k = check->lkom_head; k; k = k->next, y += ROW)
        pxText(ox + 10, y, Str_Trim_Right(k->name).c_str(), -1);
    Push_RFont();

    // Cells: the total factor, or a light grey line without a row.
    Pop_RFont(FONT_STANDARD);
    y = oy + FIRST_ROW;
    for (const Nchw_Lkom* k = check->lkom_head; k; k = k->next, y += ROW)
        for (int col = 0; col < columns; ++col) {
            const int number = col < cases ? Nchw_Loadcase_Table.rows[col].number
                                           : -Nchw_Imperfection_Table.rows[col - cases].number;
            const int cx = ox + FIRST_COLUMN + CELL * col;
            const Nchw_Lkom_Entry* row = Row_Of(k, number);
            if (row) {
                std::snprintf(text, sizeof text, "%.2f", row->total);
                pxFgc(dark_blue);
                Centre_Text(cx, cx + CELL, y, text);
            } else {
                pxFgc(grey);
                pxLine(cx + 8, y - 4, cx + CELL - 8, y - 4);
            }
        }
    // Grid lines.
    pxFgc(BLACK_CI);
    for (int r = 0, n = Collective_Count(check); r <= n; ++r) {
        const int line_y = oy + FIRST_ROW - ROW + 5 + ROW * r;
        pxLine(ox + 6, line_y, right, line_y);
    }
    for (int col = 0; col <= columns; ++col)
        pxLine(ox + FIRST_COLUMN + CELL * col, header_top, ox + FIRST_COLUMN + CELL * col, bottom);
    // Labels written downwards below their columns.
    for (int col = 0; col < columns; ++col) {
        const char* label = col < cases ? Nchw_Loadcase_Table.rows[col].label
                                        : Nchw_Imperfection_Table.rows[col - cases].label;
        pxFgc(col < cases ? BLACK_CI : red);
        const int cx = ox + FIRST_COLUMN + CELL * col + CELL / 2 - 6;
        pxBTxt(cx, bottom + 8, cx, bottom + 8, label, -1, 1024);
    }
    Push_RFont();
}

struct Overview_Record {
    const Nchw_Check* check;
    int background;
};

void Overview_Callback(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* data) {
    const Overview_Record* record = static_cast<const Overview_Record*>(data);
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    pxFgc(record->background);
    pxRect(x1, y1, x2, y2);
    Draw_Overview(record->check, x1 - scroll_x, y1 - scroll_y);
    pxView(vx1, vy1, vx2, vy2);
}

}  // namespace

void Nchw_Lkom_Overview_Size(const Nchw_Check* check, int* width, int* height) {
    int w = std::max(550, CELL * Nchw_Loadcase_Count() + 150) + CELL * Imperfection_Count(check);
    char title[160];
    Nchw_Lkom_Overview_Title(check, title, sizeof title);
    int tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
    Pop_RFont(FONT_TITLE);
    pxQTxX(title, -1, &tx1, &ty1, &tx2, &ty2);
    Push_RFont();
    w = std::max(w, tx2 - tx1 + 40);
    int h = Nchw_Loadcase_Label_Width + ROW * Collective_Count(check) + 135;
    w = std::min(w, NPIXEL_X - 15);
    h = std::min(h, NPIXEL_Y - 15);
    if (width) *width = w;
    if (height) *height = h;
}

void Nchw_Lkom_Overview_Title(const Nchw_Check* check, char* text, int size) {
    if (!text || size <= 0) return;
    if (check && check->number >= 1)
        std::snprintf(text, static_cast<std::size_t>(size), "%s%s", "Übersicht über alle Lastkollektive zum Nachweis: "_cp,
                      Str_Trim_Right(check->name).c_str());
    else
        std::snprintf(text, static_cast<std::size_t>(size), "%s",
                      "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen"_cp);
}

int Nchw_Show_Lkom_Overview() {
    if (!Nchw_Current_Lkom || !Nchw_Current_Lkom->check) return 0;
    const Nchw_Check* check = Nchw_Current_Lkom->check;
    if (!Overview_Centre_Set) {
        Overview_Centre_X = NPIXEL_X / 2;
        Overview_Centre_Y = NPIXEL_Y / 2;
        Overview_Centre_Set = true;
    }
    int width = 0, height = 0;
    Nchw_Lkom_Overview_Size(check, &width, &height);
    int x1 = Overview_Centre_X - width / 2, y1 = Overview_Centre_Y - height / 2;
    int x2 = x1 + width, y2 = y1 + height;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    char title[160];
    Nchw_Lkom_Overview_Title(check, title, sizeof title);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, title, 4, 1);

    Overview_Record record{check, WHITE_CI};
    const int ax1 = x1 + 4, ay1 = y1 + TITLE_STRIP, ax2 = x2 - 4 - SLIDER, ay2 = y2 - 4 - SLIDER;
    const int area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 0, 0, 0, 0, Overview_Callback, &record, 0);
    Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    const int content_width = FIRST_COLUMN + CELL * (Nchw_Loadcase_Count() + Imperfection_Count(check)) + 20;
    const int content_height = Grid_Bottom(check) + Nchw_Loadcase_Label_Width + 24;
    Resize_Origin_of_Scrollable_Area_PS(area, content_width, content_height);
    Set_Windows_Break_Button(OVERVIEW_CLOSED);
    Set_MoveButton_ReturnCode(OVERVIEW_MOVED);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    Change_Activity_PS(area, 1);
    // Anything but a move closes the overview (the close box, Esc, or a
    // sheet that can no longer be edited).
    while (Edit_Prop_Sheet() == OVERVIEW_MOVED) {
    }
    Overview_Centre_X = x1 + dx + (x2 - x1) / 2;
    Overview_Centre_Y = y1 + dy + (y2 - y1) / 2;
    Undefine_Prop_Sheet();
    return 1;
}
