// Adding extremisation rules, load collectives and checks to the checks.
#include "nachweise/checks/nchw_add.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_extrem.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/checks/nchw_typesel.h"
#include "nachweise/checks/nchw_views.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/treeview.h"
#include "support/txtkey.h"

void (*Nchw_Lkom_Table_Dialog)(Nchw_Lkom* lkom) = nullptr;

namespace {

void Padded(const char* format, double number, char* text, int size) {
    if (!text || size <= 0) return;
    char head[64];
    std::snprintf(head, sizeof head, format, number);
    std::snprintf(text, static_cast<std::size_t>(size), "%-30.30s", head);
}

void Copy_Name(char* to, std::size_t size, const char* name) {
    std::snprintf(to, size, "%.*s", static_cast<int>(size - 1), name ? name : "");
}

// Rebuilds the tree while the window is open and marks the object's item.
void Rebuild_And_Mark(const int* item) {
    Nchw_Clear_Tree(0);
    Nchw_Build_Tree(0);
    if (!Nchw_Tree) return;
    redrawTreeView(Nchw_Tree);
    if (TreeView_Element* e = Nchw_Tree_Element(*item)) showTreeViewElement(Nchw_Tree, e, 1);
}

// Numbers and names the rule and gives it the check's standard rows with
// their settings in both copies.
void Fill_Rule(Nchw_Extr* rule, int number, const char* name, int table_mode, int gamma_set) {
    int count = 0, rule_code = 0, basis = 0, kind = 0, combination = 0;
    Nchw_Factor_Record* rows =
        Nchw_Get_Check_Factor_Records(rule->check, &count, &rule_code, &basis, &kind, &combination);
    rule->number = number;
    Copy_Name(rule->name, sizeof rule->name, name);
    rule->auto_kind = 0;
    rule->table_mode = table_mode;
    rule->rows = rows;
    rule->row_count = rows ? count : 0;
    rule->rule[0] = rule->rule[1] = rule_code;
    rule->basis[0] = rule->basis[1] = basis;
    rule->check_kind[0] = rule->check_kind[1] = kind;
    rule->combination_kind[0] = rule->combination_kind[1] = combination;
    rule->gamma_set[0] = rule->gamma_set[1] = gamma_set;
    rule->tree_item = 0;
}

bool Blank(const char* text) {
    if (!text) return true;
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}

}  // namespace

Nchw_Check* Nchw_Front_Check() {
    if (Nchw_Current_Check) return Nchw_Current_Check;
    if (Nchw_Current_Extr && Nchw_Current_Extr->check) return Nchw_Current_Extr->check;
    if (Nchw_Current_Lkom && Nchw_Current_Lkom->check) return Nchw_Current_Lkom->check;
    if (Nchw_Current_Genrule && Nchw_Current_Genrule->check) return Nchw_Current_Genrule->check;
    return Nchw_Check_List.head;
}

int Nchw_Propose_Extr_Number(const Nchw_Check* check) {
    int highest = 0;
    for (const Nchw_Extr* e = check ? check->extr_head : nullptr; e; e = e->next)
        if (e->number > highest) highest = e->number;
    return highest + 1;
}

int Nchw_Propose_Lkom_Number(const Nchw_Check* check) {
    int highest = 0;
    for (const Nchw_Lkom* l = check ? check->lkom_head : nullptr; l; l = l->next)
        if (l->number > highest) highest = l->number;
    return highest + 1;
}

int Nchw_Propose_Check_Number() {
    int highest = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        if (c->number > highest) highest = c->number;
    return highest + 1;
}

void Nchw_Propose_Extr_Name(double number, char* text, int size) { Padded("Extremierung %.0f", number, text, size); }
void Nchw_Propose_Lkom_Name(double number, char* text, int size) { Padded("Lastkollektiv %.0f", number, text, size); }

Nchw_Extr* Nchw_Append_User_Extr(Nchw_Check* check, int number, const char* name) {
    if (!check) return nullptr;
    Nchw_Extr* rule = Nchw_Create_Extr(check);
    if (!rule) return nullptr;  // the constructor has said so
    Fill_Rule(rule, number, name, Nchw_Auto_Extr_Situations ? 2 : 1, Nchw_Din1055_Gamma_G_Set - 1);
    ++check->extr_count;
    Nchw_Sort_Extr_List(&check->extr_head, &check->extr_tail);
    if (Nchw_Manager_Open) {
        Rebuild_And_Mark(&rule->tree_item);
        Nchw_Show_Extr_Page(rule);
    }
    return rule;
}

Nchw_Lkom* Nchw_Append_User_Lkom(Nchw_Check* check, int number, const char* name) {
    if (!check) return nullptr;
    Nchw_Lkom* lkom = Nchw_Create_Lkom(check);
    if (!lkom) return nullptr;
    const Nchw_Check_Type* type = check->type;
    lkom->number = number;
    Copy_Name(lkom->name, sizeof lkom->name, name);
    const int rule_code = type ? type->default_rule : 0;
    lkom->rule[0] = lkom->rule[1] = rule_code;
    lkom->check_kind[0] = lkom->check_kind[1] = type ? type->default_check_kind : 0;
    lkom->combination_kind[0] = lkom->combination_kind[1] = type ? type->default_combination_kind : 0;
    lkom->gamma_set[0] = lkom->gamma_set[1] = Nchw_Din1055_Gamma_G_Set - 1;
    const int leading = rule_code == 4 && Nchw_Variable_Action_Count <= 1 ? 1 : 0;
    lkom->leading[0] = lkom->leading[1] = leading;
    if (Nchw_Lkom_Table_Dialog) Nchw_Lkom_Table_Dialog(lkom);
    ++check->lkom_count;
    Nchw_Sort_Lkom_List(&check->lkom_head, &check->lkom_tail);
    if (Nchw_Manager_Open) {
        Rebuild_And_Mark(&lkom->tree_item);
        Nchw_Show_Lkom_Page(lkom);
    }
    return lkom;
}

Nchw_Check* Nchw_Add_Check(Nchw_Check_Type* type, double number, const char* name) {
    if (!type) return nullptr;
    Nchw_Check* check = Nchw_Create_Check();
    if (!check) return nullptr;
    check->type = type;
    if (Blank(name)) Copy_Name(check->name, sizeof check->name, type->name);
    else Copy_Name(check->name, sizeof check->name, name);
    const double whole = std::isfinite(number) ? std::trunc(number) : 0.0;
    if (!(whole >= 1.0)) {
        Init_Message();
        Fill_Message("Nachweisnummer muß"_cp);
        Fill_Message("größer als 0 sein!"_cp);
        Draw_Message();
        check->number = 1;
    } else {
        check->number = whole > 2147483647.0 ? 2147483647 : static_cast<int>(whole);
    }
    for (int i = 0; i < NCHW_MAX_OPTIONS; ++i) check->options[i] = type->options[i].default_value;
    check->flags = 1;
    for (int k = 0; k < NCHW_MAX_OBJECT_KINDS; ++k) check->selection_mode[k] = 0;
    check->tree_state = 2;
    check->tree_item = 0;

    Nchw_Clear_Tree(1);
    Nchw_Sort_Checks();
    Nchw_Clear_Tree(0);

    bool rebuild = true;
    if (type->extr_mask & 1) {
        if (Nchw_Uses_Auto_Extr(check)) {
            Nchw_Make_Auto_Extr_Rules(check);
        } else if (Nchw_Extr* rule = Nchw_Create_Extr(check)) {
            char standard[31];
            std::snprintf(standard, sizeof standard, "%-30.30s", "Standardkombination");
            Fill_Rule(rule, 1, standard, 1, 0);
            check->extr_count = 1;
        } else {
            rebuild = false;
        }
    } else if (Nchw_Auto_Standard_Genrule) {
        if (Nchw_Genrule* rule = Lkom_Create_Standard_Genrule(check)) {
            Lkom_Load_Genrule_Settings(rule);
            Lkom_Prepare_Item_Arrays();
            Lkom_Load_Genrule_Factors(rule);
            Do_Generate_Lkoms();
            Lkom_Store_Genrule_Settings(check, rule);
            Lkom_Reset_Generated_Holder();
            ++check->genrule_count;
            rule->tree_item = 0;
        }
    }

    if (rebuild) Nchw_Build_Tree(0);
    if (Nchw_Manager_Open && Nchw_Tree) {
        redrawTreeView(Nchw_Tree);
        if (TreeView_Element* e = Nchw_Tree_Element(check->tree_item)) showTreeViewElement(Nchw_Tree, e, 1);
    }
    Nchw_Show_Check_Page(check);
    return check;
}

namespace {

// What differs between the two sheets.
struct Add_Sheet {
    int (*allows)(const Nchw_Check_Type* type);
    int (*propose_number)(const Nchw_Check* check);
    void (*propose_name)(double number, char* text, int size);
    const char* title;
    const char* help;
    const char* none[3];
    const char* refused[4];
    int centre_x, centre_y;
    bool centre_set;
};

Add_Sheet Extr_Sheet = {Nchw_Type_Allows_Extr, Nchw_Propose_Extr_Number, Nchw_Propose_Extr_Name,
                        "eine neue Extremierung hinzufügen"_cp, "XNCHW_NEWEXTR",
                        {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
                         "Extremierung zugeordnet werden kann."},
                        {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                         "keine Extremalbildungsvorschrift", "zugeordnet werden!"},
                        0, 0, false};
Add_Sheet Lkom_Sheet = {Nchw_Type_Allows_Lkom, Nchw_Propose_Lkom_Number, Nchw_Propose_Lkom_Name,
                        "ein neues Lastkollektiv hinzufügen"_cp, "XNCHW_NEWLKOM",
                        {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                         "Lastkollektiv zugeordnet werden kann."},
                        {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                         "kein Lastkollektiv zugeordnet werden!", nullptr},
                        0, 0, false};

void Say(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i)
        if (lines[i]) Fill_Message(lines[i]);
    Draw_Message();
}

Nchw_Check* Check_At(int position) {
    int k = 0;
    for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        if (k++ == position) return c;
    return nullptr;
}

// Runs the sheet; the chosen check, number and name on OK, else none.
Nchw_Check* Run_Add_Sheet(Add_Sheet& sheet, int* number, char* name, int name_size) {
    Nchw_Check* preselected = nullptr;
    const Nchw_Check* front = Nchw_Front_Check();
    if (front && sheet.allows(front->type)) preselected = const_cast<Nchw_Check*>(front);
    for (Nchw_Check* c = Nchw_Check_List.head; c && !preselected; c = c->next)
        if (sheet.allows(c->type)) preselected = c;
    if (!preselected) {
        Say(sheet.none, 3);
        return nullptr;
    }
    if (!sheet.centre_set) {
        sheet.centre_x = NPIXEL_X / 2;
        sheet.centre_y = NPIXEL_Y / 2;
        sheet.centre_set = true;
    }
    double value = sheet.propose_number(front);
    char text[31];
    sheet.propose_name(value, text, sizeof text);
    int position = Nchw_Index_Of_Check(preselected);
    const int preselected_position = position;

    int x1 = sheet.centre_x - NCHW_ADD_HALF_WIDTH, y1 = sheet.centre_y - NCHW_ADD_HALF_HEIGHT;
    int x2 = x1 + NCHW_ADD_WIDTH - 1, y2 = y1 + 186;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, sheet.title, 50, 1);
    Draw_Funny_Text_to_PS(x1 + 12, y1 + 44, "Nummer", -1, 0);
    Add_Float_to_PS(x1 + 70, y1 + 30, 5, 0, "%5.0f", &value);
    Draw_Funny_Text_to_PS(x1 + 12, y1 + 72, "Bezeichnung", -1, 0);
    const int field = Add_Text_to_PS(x1 + 100, y1 + 58, 20, 0, text);
    Set_Text_Button_to_ScrollMode(field, 30);
    Draw_Funny_Text_to_PS(x1 + 12, y1 + 100, "für den Nachweis"_cp, -1, 0);
    const int list = Add_Stringlist_to_PS(x1 + 12, y1 + 106, 1, NCHW_ADD_CHECK_LIST, 30, 2, Nchw_Count_Checks(), &position);
    const int red = Nearest_Color_Index(255, 0, 0);
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
        char row[64];
        std::snprintf(row, sizeof row, "%d: %s", c->number, Txt_Trim_Static(c->name));
        Fill_Stringlist_of_PS(list, row, sheet.allows(c->type) ? BLACK_CI : red);
    }
    Add_Single_Button_to_PS(x1 + 12, y2 - 34, 1, NCHW_ADD_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 120, y2 - 34, 1, 0, 0, sheet.help);
    Add_Single_Button_to_PS(x2 - 48, y2 - 34, 1, NCHW_ADD_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();

    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == NCHW_ADD_CHECK_LIST) {
            const Nchw_Check* chosen = Check_At(position);
            if (!chosen || !sheet.allows(chosen->type)) {
                Say(sheet.refused, 4);
                position = preselected_position;
                Change_Activity_PS(list, 1);
            }
            continue;
        }
        if (code == NCHW_ADD_OK || code == NCHW_ADD_CANCEL || code < 0) break;
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Undefine_Prop_Sheet();
    sheet.centre_x += dx;
    sheet.centre_y += dy;
    Nchw_Check* chosen = Check_At(position);
    if (code != NCHW_ADD_OK || !chosen || !sheet.allows(chosen->type)) return nullptr;
    const double whole = std::isfinite(value) ? std::trunc(value) : 0.0;
    *number = whole > 2147483647.0 ? 2147483647 : whole < -2147483647.0 ? -2147483647 : static_cast<int>(whole);
    Copy_Name(name, static_cast<std::size_t>(name_size), text);
    return chosen;
}

}  // namespace

int Nchw_Add_Extr_Dialog() {
    int number = 0;
    char name[31];
    Nchw_Check* check = Run_Add_Sheet(Extr_Sheet, &number, name, sizeof name);
    return check && Nchw_Append_User_Extr(check, number, name) ? 1 : 0;
}

int Nchw_Add_Lkom_Dialog() {
    int number = 0;
    char name[31];
    Nchw_Check* check = Run_Add_Sheet(Lkom_Sheet, &number, name, sizeof name);
    return check && Nchw_Append_User_Lkom(check, number, name) ? 1 : 0;
}

namespace {
bool& Check_Centre_Set = Nchw_Sheet_Places_Data.add_check.known;
int& Check_Centre_X = Nchw_Sheet_Places_Data.add_check.x;
int& Check_Centre_Y = Nchw_Sheet_Places_Data.add_check.y;
}  // namespace

void Nchw_Add_Forget() {
    Nchw_Lkom_Table_Dialog = nullptr;
    Extr_Sheet.centre_set = false;
    Lkom_Sheet.centre_set = false;
    Check_Centre_Set = false;
}

int Nchw_Add_Check_Dialog() {
    Nchw_Ensure_Catalogue();
    if (!Check_Centre_Set) {
        Check_Centre_X = NPIXEL_X / 2;
        Check_Centre_Y = NPIXEL_Y / 2;
        Check_Centre_Set = true;
    }
    double number = Nchw_Propose_Check_Number();
    char name[31];
    std::snprintf(name, sizeof name, "%-30.30s", " ");
    // A catalogue with a tree of its types offers them there instead.
    if (Nchw_Catalogue_Has_Chapters()) {
        int code = 0;
        Nchw_Check_Type* type = Nchw_Select_Check_Type_Dialog(&code);
        return type && Nchw_Add_Check(type, number, name) ? 1 : 0;
    }
    int position = 0;
    int x1 = Check_Centre_X - 172, y1 = Check_Centre_Y - 185;
    int x2 = Check_Centre_X + 172, y2 = Check_Centre_Y + 184;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, "einen neuen Nachweis hinzufügen"_cp, 50, 1);
    Draw_Funny_Text_to_PS(x1 + 17, y1 + 58, "Zuordnung zum Nachweistyp", -1, 1);
    Draw_Funny_Text_to_PS(x1 + 17, y1 + 109, "Nummer und Bezeichung des neuen Nachweises", -1, 0);
    Add_Float_to_PS(x1 + 18, y1 + 116, 4, 0, "%4.0f", &number);
    const int field = Add_Text_to_PS(x1 + 74, y1 + 116, 30, 0, name);
    Set_Text_Button_to_ScrollMode(field, 50);
    int count = 0;
    for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next)
        if (!Nchw_Check_Type_Filter || Nchw_Check_Type_Filter(t->code)) ++count;
    const int list = Add_Stringlist_to_PS(x1 + 18, y1 + 65, 1, NCHW_ADD_CHECK_TYPE_LIST, 40, 18,
                                          count > 0 ? count : 1, &position);
    for (const Nchw_Check_Type* t = Nchw_Check_Type_List.head; t; t = t->next)
        if (!Nchw_Check_Type_Filter || Nchw_Check_Type_Filter(t->code))
            Fill_Stringlist_of_PS(list, Txt_Trim_Static(t->name), BLACK_CI);
    Add_Single_Button_to_PS(x1 + 299, y1 + 99, 1, NCHW_ADD_CHECK_TAKE_NAME,
                            "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\nübernehmen"_cp, nullptr, 0);
    Add_Single_Button_to_PS(x1 + 305, y2 - 28, 1, NCHW_ADD_CHECK_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 15, y2 - 28, 1, NCHW_ADD_CHECK_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 161, y2 - 28, 1, 0, 0, "XNCHW_NEWNCHW");
    // The list of check types has the keyboard focus (arrows choose); the
    // pointer stays.
    Set_Focus_to_Item_of_PS(list);
    Activate_Prop_Sheet();
    Nchw_Draw_Check_Type_Card(x1 + 18, y1 + 147, x1 + 330, y1 + 326, position);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == NCHW_ADD_CHECK_TYPE_LIST) {
            Nchw_Draw_Check_Type_Card(x1 + 18, y1 + 147, x1 + 330, y1 + 326, position);
        } else if (code == NCHW_ADD_CHECK_TAKE_NAME) {
            if (const Nchw_Check_Type* t = Nchw_Filtered_Check_Type(position))
                std::snprintf(name, sizeof name, "%-30.30s", Txt_Trim_Static(t->name));
            Change_Activity_PS(field, 1);
        } else if (code == NCHW_ADD_CHECK_OK || code == NCHW_ADD_CHECK_CANCEL || code < 0) {
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Undefine_Prop_Sheet();
    Check_Centre_X = x1 + 172 + dx;
    Check_Centre_Y = y1 + 185 + dy;
    if (code != NCHW_ADD_CHECK_OK) return 0;
    return Nchw_Add_Check(Nchw_Filtered_Check_Type(position), number, name) ? 1 : 0;
}
