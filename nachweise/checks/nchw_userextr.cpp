// The sheet that generates the factor rows of a user-defined extremisation
// rule from a combination rule, basis, check kind, combination kind, gamma_G
// set and the ticked actions or load cases of the selection list.
#include "nachweise/checks/nchw_userextr.h"

#include <cmath>

#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/nchw_combsel.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_selection.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/helpview.h"
#include "platform/menue.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

// Places of the sheet relative to its top left. The selection list keeps
// the place the selection handlers redraw (x + 193, y + 68 .. x + 572,
// y + 309); the lists stand one below the other at the left, each under its
// label (the combination-kind and gamma_G lists share the fourth place, at
// most one of them is usable), the picture and the standard and generate
// buttons under the selection list, cancel and help at the bottom left.
constexpr int SHEET_WIDTH = 592, SHEET_HEIGHT = 436;
constexpr int COL_X = 16, LIST_CHARS = 18;
constexpr int RULE_Y = 40, BASIS_Y = 162, KIND_Y = 220, FOURTH_Y = 278;
constexpr int PICTURE_X = 193, PICTURE_Y = 336;
constexpr int STANDARD_X = 290, STANDARD_Y = 336, GENERATE_X = 290, GENERATE_Y = 366;
constexpr int CANCEL_X = 16, HELP_X = 110, BOTTOM_BUTTON_Y = 402;
bool& Centre_Set = Nchw_Sheet_Places_Data.user_extr.known;
int& Centre_X = Nchw_Sheet_Places_Data.user_extr.x;
int& Centre_Y = Nchw_Sheet_Places_Data.user_extr.y;

// The standard button's picture: rows of 4 bytes, most significant bit
// leftmost.
constexpr int PICTURE_W = 32, PICTURE_H = 21, PICTURE_ROW = PICTURE_W / 8;
unsigned char Standard_Bits[PICTURE_H * PICTURE_ROW] = {};
RWB_Image Standard_Picture = {PICTURE_W, PICTURE_H, Standard_Bits, 0};
bool Standard_Made = false;

void Set_Bit(int x, int y) {
    if (x < 0 || x >= PICTURE_W || y < 0 || y >= PICTURE_H) return;
    Standard_Bits[y * PICTURE_ROW + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

bool Row_Has(const Nchw_Extr* rule, int number) {
    if (!rule || !rule->rows) return false;
    for (int i = 0; i < rule->row_count; ++i)
        if (rule->rows[i].number == number) return true;
    return false;
}

int Type_Rule_Mask(const Nchw_Check* check) { return check && check->type ? check->type->rule_mask : 0; }
int Type_Check_Kinds(const Nchw_Check* check) { return check && check->type ? check->type->check_kind : 0; }
int Type_Combinations(const Nchw_Check* check) { return check && check->type ? check->type->combination_mask : 0; }

const char* Caption(int basis) {
    return basis == 1 ? "Auswahl der an der Extremierung beteiligten Lastfälle"_cp
                      : "Auswahl der an der Extremierung beteiligten Einwirkungen"_cp;
}

}  // namespace

const RWB_Image* Nchw_Standard_Button_Picture() {
    if (Standard_Made) return &Standard_Picture;
    // A ring of radius 7 (two pixels thick) about the centre, open at the
    // top right, where an arrow head points back along it.
    const double cx = 15.5, cy = 10.0;
    for (int y = 0; y < PICTURE_H; ++y)
        for (int x = 0; x < PICTURE_W; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(-dy, dx) * 180.0 / 3.14159265358979;  // 0 right, 90 up
            if (r >= 5.6 && r <= 7.6 && !(angle > 20.0 && angle < 80.0)) Set_Bit(x, y);
        }
    // The head at the gap's upper end, pointing left along the ring.
    const int hx = 18, hy = 3;
    for (int i = 0; i < 5; ++i)
        for (int j = -i; j <= i; ++j) Set_Bit(hx + i, hy + j);
    Standard_Made = true;
    return &Standard_Picture;
}

int Nchw_Rule_Index(int rule_code) {
    for (int i = 0; i < 6; ++i)
        if (rule_code == (1 << i)) return i;
    return 0;
}

int Nchw_User_Extr_Check_Kind_Usable(int rule_index) { return rule_index < 2; }
int Nchw_User_Extr_Combination_Usable(int rule_index, int check_kind_index) {
    return rule_index < 2 && check_kind_index == 1;
}
int Nchw_User_Extr_Gamma_Usable(int rule_index, int check_kind_index) {
    return rule_index == 0 && check_kind_index == 0;
}

void Nchw_User_Extr_Initial_Ticks(const Nchw_Extr* rule) {
    const int basis = rule ? rule->basis[0] : 0;
    if (Nchw_Action_Table.rows)
        for (int i = 0; i < Nchw_Action_Table.count; ++i) {
            Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
            a.selected = basis == 1 ? 0 : Row_Has(rule, a.number);
        }
    if (Nchw_Loadcase_Table.rows)
        for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
            Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
            if (basis == 1) {
                l.selected = Row_Has(rule, l.number);
                if (l.selected && l.action_row) l.action_row->selected = 1;
            } else {
                l.selected = l.action_row && Row_Has(rule, l.action_row->number);
            }
        }
}

void Nchw_User_Extr_Standard_Ticks() {
    if (!Nchw_Action_Table.rows) return;
    for (int i = 0; i < Nchw_Action_Table.count; ++i)
        Nchw_Action_Table.rows[i].selected = Nchw_Action_Table.rows[i].kind < 99;
}

void Nchw_Store_User_Extr(Nchw_Check* check, Nchw_Extr* rule, int rule_index, int basis, int check_kind_index,
                          int combination_index, int gamma_set) {
    if (!rule) return;
    rule->rule[0] = 1 << (rule_index >= 0 && rule_index < 6 ? rule_index : 0);
    rule->basis[0] = basis;
    rule->check_kind[0] = check_kind_index > 0 ? 2 * check_kind_index : 1;
    rule->combination_kind[0] = combination_index > 0 ? 2 * combination_index : 1;
    rule->gamma_set[0] = gamma_set;
    Nchw_Free_Block(rule->rows);
    rule->rows = nullptr;
    rule->row_count = 0;
    int count = 0;
    rule->rows = Nchw_Build_User_Factor_Records(check, &count, rule->rule[0], basis, rule->check_kind[0],
                                                rule->combination_kind[0], gamma_set);
    rule->row_count = rule->rows ? count : 0;
}

int Nchw_Generate_User_Extr_Dialog(Nchw_Check* check, Nchw_Extr* rule) {
    if (!rule) return 0;
    if (!Centre_Set) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Set = true;
    }
    int x1 = Centre_X - SHEET_WIDTH / 2, y1 = Centre_Y - SHEET_HEIGHT / 2;
    int x2 = x1 + SHEET_WIDTH, y2 = y1 + SHEET_HEIGHT;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, "Generierung benutzerdefinierter Extremierungsvorschriften", 200, 1);

    int rule_index = Nchw_Rule_Index(rule->rule[0]);
    int basis = rule->basis[0] == 1 ? 1 : 0;
    int kind_index = rule->check_kind[0] / 2;
    int comb_index = rule->combination_kind[0] / 2;
    int gamma = rule->gamma_set[0];
    const int rules_mask = Type_Rule_Mask(check), kinds = Type_Check_Kinds(check),
              combinations = Type_Combinations(check);

    Draw_Funny_Text_to_PS(x1 + COL_X, y1 + RULE_Y - 6, "Überlagerungsregel:"_cp, -1, 0);
    Draw_Funny_Text_to_PS(x1 + COL_X, y1 + BASIS_Y - 6, "Überlagerungsbasis:"_cp, -1, 0);
    Draw_Funny_Text_to_PS(x1 + COL_X, y1 + KIND_Y - 6, "Nachweistyp:", -1, 0);
    Draw_Funny_Text_to_PS(x1 + COL_X, y1 + FOURTH_Y - 6, "Kombinationstyp:", -1, 0);
    Draw_Funny_Text_to_PS(x1 + NCHW_LIST_AREA_X1, y1 + NCHW_LIST_AREA_Y1 - 6, Caption(basis), -1, 0);

    static const char* const rule_names[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072",
                                             "Brückenbau"};
    const int rule_list =
        Add_Stringlist_to_PS(x1 + COL_X, y1 + RULE_Y, 1, NCHW_UEXTR_RULE, LIST_CHARS, 6, 6, &rule_index);
    for (int i = 0; i < 6; ++i)
        Fill_Stringlist_of_PS(rule_list, i == 5 ? "Brückenbau"_cp : rule_names[i],
                              (rules_mask & (1 << i)) ? BLACK_CI : RED_CI);
    const int basis_list =
        Add_Stringlist_to_PS(x1 + COL_X, y1 + BASIS_Y, 1, NCHW_UEXTR_BASIS, LIST_CHARS, 2, 2, &basis);
    Fill_Stringlist_of_PS(basis_list, "Einwirkungen", BLACK_CI);
    Fill_Stringlist_of_PS(basis_list, "Lastfälle"_cp, BLACK_CI);
    const int kind_list =
        Add_Stringlist_to_PS(x1 + COL_X, y1 + KIND_Y, 1, NCHW_UEXTR_CHECK_KIND, LIST_CHARS, 2, 2, &kind_index);
    Fill_Stringlist_of_PS(kind_list, "Tragfähigkeit"_cp, (kinds & 1) ? BLACK_CI : RED_CI);
    Fill_Stringlist_of_PS(kind_list, "Gebrauchstauglichkeit", (kinds & 2) ? BLACK_CI : RED_CI);
    const int comb_list = Add_Stringlist_to_PS(x1 + COL_X, y1 + FOURTH_Y, 1, NCHW_UEXTR_COMBINATION, LIST_CHARS,
                                               3, 3, &comb_index);
    Fill_Stringlist_of_PS(comb_list, "selten", (combinations & 1) ? BLACK_CI : RED_CI);
    Fill_Stringlist_of_PS(comb_list, "häufig"_cp, (combinations & 2) ? BLACK_CI : RED_CI);
    Fill_Stringlist_of_PS(comb_list, "quasiständig"_cp, (combinations & 4) ? BLACK_CI : RED_CI);
    // gamma_G sets; the first byte is the environment's gamma glyph.
    const int gamma_list =
        Add_Stringlist_to_PS(x1 + COL_X, y1 + FOURTH_Y, 1, NCHW_UEXTR_GAMMA, LIST_CHARS, 3, 3, &gamma);
    Fill_Stringlist_of_PS(gamma_list, "\xC0(G) = 1.00 / 1.35", BLACK_CI);
    Fill_Stringlist_of_PS(gamma_list, "\xC0(G) = 0.90 / 1.10", BLACK_CI);
    Fill_Stringlist_of_PS(gamma_list, "\xC0(G) = 0.95 / 1.05", BLACK_CI);

    // The selection list.
    Nchw_List_Basis = basis;
    Nchw_List_Variable_Only = 0;
    Nchw_List_Rows_Per_Column = 14;
    Lkom_Calc_Mode = 0;
    Nchw_List_Scroll_Offset = 0;
    Nchw_Get_Selection_List().sheet_x = x1;
    Nchw_Get_Selection_List().sheet_y = y1;
    Nchw_Update_List_Column_Width();
    const int most = Nchw_Action_Table.count > Nchw_Loadcase_Table.count ? Nchw_Action_Table.count
                                                                          : Nchw_Loadcase_Table.count;
    const int columns = (most + 13) / 14;
    const int area = Nchw_Add_Selection_List_Area(x1, y1, NCHW_UEXTR_LIST, columns * Nchw_List_Column_Width + 15);

    Add_Single_Button_to_PS(x1 + STANDARD_X, y1 + STANDARD_Y, 1, NCHW_UEXTR_STANDARD, "",
                            Nchw_Standard_Button_Picture(), 0);
    Draw_Funny_Text_to_PS(x1 + STANDARD_X + 44, y1 + STANDARD_Y + 10, "alle Einstellungen", -1, 0);
    Draw_Funny_Text_to_PS(x1 + STANDARD_X + 44, y1 + STANDARD_Y + 22, "auf Standard setzen", -1, 0);
    Add_Single_Button_to_PS(x1 + GENERATE_X, y1 + GENERATE_Y, 1, NCHW_UEXTR_GENERATE,
                            "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + CANCEL_X, y1 + BOTTOM_BUTTON_Y, 1, NCHW_UEXTR_CANCEL, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + HELP_X, y1 + BOTTOM_BUTTON_Y, 1, NCHW_UEXTR_HELP, "Hilfe", nullptr, 0);
    Set_Windows_Break_Button(NCHW_UEXTR_CANCEL);
    Set_MoveButton_ReturnCode(NCHW_UEXTR_MOVED);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    const int base_x = x1, base_y = y1;

    Nchw_User_Extr_Initial_Ticks(rule);
    auto set_usability = [&]() {
        Change_Activity_PS(kind_list, Nchw_User_Extr_Check_Kind_Usable(rule_index) ? 1 : -1);
        // The fourth place shows the usable list of the two, else the
        // combination kinds greyed; the hidden one goes first.
        const bool comb = Nchw_User_Extr_Combination_Usable(rule_index, kind_index) != 0;
        const bool gamma_usable = Nchw_User_Extr_Gamma_Usable(rule_index, kind_index) != 0;
        if (gamma_usable) {
            Change_Activity_PS(comb_list, 0);
            Change_Activity_PS(gamma_list, 1);
        } else {
            Change_Activity_PS(gamma_list, 0);
            Change_Activity_PS(comb_list, comb ? 1 : -1);
        }
        Change_Activity_PS(basis_list, (rules_mask & (16 | 32)) ? -1 : 1);
    };
    Activate_Prop_Sheet();
    pxDrawTransparentDIB("nchwexud.bmp", x1 + PICTURE_X, y1 + PICTURE_Y, x1 + STANDARD_X - 8, y2 - 8, 201, -1, 192,
                         192, 192);
    set_usability();
    Change_Activity_PS(area, 1);

    int prev_rule = rule_index, prev_kind = kind_index, prev_comb = comb_index;
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        x1 = base_x + dx;
        y1 = base_y + dy;
        const int ax1 = x1 + NCHW_LIST_AREA_X1, ay1 = y1 + NCHW_LIST_AREA_Y1;
        const int ax2 = x1 + NCHW_LIST_AREA_X2, ay2 = y1 + NCHW_LIST_AREA_Y2;
        Nchw_Get_Selection_List().sheet_x = x1;
        Nchw_Get_Selection_List().sheet_y = y1;
        if (code == NCHW_UEXTR_CANCEL || code == NCHW_UEXTR_GENERATE || code < 0) break;
        // A choice the type allows is kept (and the lists follow it);
        // otherwise the hint, and the previous choice comes back.
        auto take = [&](int mask, int& value, int& previous, int list) {
            if (mask & (1 << value)) {
                previous = value;
                set_usability();
            } else {
                Nchw_Show_Not_Allowed_Hint(check);
                value = previous;
                Change_Activity_PS(list, 1);
            }
        };
        if (code == NCHW_UEXTR_RULE) {
            take(rules_mask, rule_index, prev_rule, rule_list);
        } else if (code == NCHW_UEXTR_CHECK_KIND) {
            take(kinds, kind_index, prev_kind, kind_list);
        } else if (code == NCHW_UEXTR_COMBINATION) {
            take(combinations, comb_index, prev_comb, comb_list);
        } else if (code == NCHW_UEXTR_BASIS || code == NCHW_UEXTR_STANDARD) {
            if (code == NCHW_UEXTR_STANDARD) {
                rule_index = prev_rule = Nchw_Rule_Index(rule->rule[0]);
                basis = rule->basis[1] == 1 ? 1 : 0;
                kind_index = prev_kind = rule->check_kind[1] / 2;
                comb_index = prev_comb = rule->combination_kind[1] / 2;
                gamma = 0;
                set_usability();
                Change_Activity_PS(rule_list, 1);
                Change_Activity_PS(basis_list, (rules_mask & (16 | 32)) ? -1 : 1);
                Nchw_User_Extr_Standard_Ticks();
            }
            pxFgc(Nearest_Color_Index(192, 192, 192));
            pxRect(ax1, ay1 - 18, ax2, ay1 - 3);
            Draw_Funny_Text_to_PS(ax1, ay1 - 6, Caption(basis), -1, 0);
            Nchw_List_Basis = basis;
            Nchw_Update_List_Column_Width();
            Nchw_Redraw_Selection_List(ax1, ay1, ax2, ay2);
        } else if (code == NCHW_UEXTR_LIST) {
            // The right button opens the sheets' menu of the selection
            // handlers, the left one ticks. The area also reports a key
            // pressed over it: Esc there cancels the sheet as anywhere else,
            // other keys are dropped and tick nothing.
            if (M_RIGHT) {
                Menue_Manager(&Nchw_Selection_Menu);
            } else if (M_LEFT) {
                Nchw_Track_Selection_Click(ax1, ay1, ax2, ay2);
            } else if (hitkey() >= 0 && getkey() == RWB_KEY_ESC) {
                code = NCHW_UEXTR_CANCEL;
                break;
            }
        } else if (code == NCHW_UEXTR_HELP) {
            Helpview("XNCHW_UDEFEXTR");
        }
    }
    Centre_X = base_x + dx + SHEET_WIDTH / 2;
    Centre_Y = base_y + dy + SHEET_HEIGHT / 2;
    Undefine_Prop_Sheet();
    if (code == NCHW_UEXTR_GENERATE)
        Nchw_Store_User_Extr(check, rule, rule_index, basis, kind_index, comb_index, gamma);
    return 0;
}
