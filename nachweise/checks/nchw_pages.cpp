// The object pages of the checks window: the page frame shared by all
// pages, the start page, the pages of a check, an extremisation rule, a
// load collective and a generation rule, the collective table and the
// object-selection lists of the check page.
#include "nachweise/checks/nchw_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/nchw_extrem.h"
#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_viewcalls.h"
#include "nachweise/checks/nchw_views.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/treeview.h"
#include "support/gui.h"
#include "support/strtool.h"
#include "support/txtkey.h"

static Nchw_Page_Config Nchw_Page_Config_Data;
static Nchw_Page_View Nchw_Page_View_Data;

void Nchw_Reset_Page_Config() { Nchw_Page_Config_Data = Nchw_Page_Config{}; }
void Nchw_Reset_Page_View() { Nchw_Page_View_Data = Nchw_Page_View{}; }
Nchw_Page_Config& Nchw_Get_Page_Config() { return Nchw_Page_Config_Data; }
Nchw_Page_View& Nchw_Get_Page_View() { return Nchw_Page_View_Data; }

namespace {

enum Page { PAGE_NONE, PAGE_START, PAGE_CHECK, PAGE_EXTR, PAGE_LKOM, PAGE_GENRULE };
Page Shown = PAGE_NONE;

// Rows of the collective table that fit below the page's headings.
constexpr int TABLE_ROWS = 9;

int Colour(int& cache, int r, int g, int b) {
    if (cache < 0) cache = Nearest_Color_Index(r, g, b);
    return cache;
}
int Grey_Cache = -1, Red_Cache = -1, White_Cache = -1, Black_Cache = -1;
int Grey() { return Colour(Grey_Cache, 140, 140, 140); }
int Red() { return Colour(Red_Cache, 255, 0, 0); }
int White() { return Colour(White_Cache, 255, 255, 255); }
int Black() { return Colour(Black_Cache, 0, 0, 0); }

void Text(const Nchw_Page_Config& place, int x, int y, const char* text, int colour = -1) {
    if (!text) return;
    const int keep = pxQFgc();
    pxFgc(colour < 0 ? Black() : colour);
    pxText(place.page_left + x, place.page_top + y, text, -1);
    pxFgc(keep);
}

void Line(const Nchw_Page_Config& place, int x1, int y1, int x2, int y2, int colour) {
    const int keep = pxQFgc();
    pxFgc(colour);
    pxLine(place.page_left + x1, place.page_top + y1, place.page_left + x2, place.page_top + y2);
    pxFgc(keep);
}

void Box(const Nchw_Page_Config& place, int x1, int y1, int x2, int y2, int colour) {
    const int keep = pxQFgc();
    pxFgc(colour);
    pxRect(place.page_left + x1, place.page_top + y1, place.page_left + x2, place.page_top + y2);
    pxFgc(keep);
}

void Clear_Area(const Nchw_Page_Config& place) {
    Box(place, 0, 0, NCHW_PAGE_WIDTH - 1, NCHW_PAGE_HEIGHT - 1, GetRWBColor(-1));
}

// Hides the page in front, clears the page area and draws the frame with
// the two headings.
void Open_Page(Nchw_Page_View& view, const Nchw_Page_Config& place, Page page, const char* heading,
               const char* frame_heading) {
    switch (Shown) {
        case PAGE_CHECK: Nchw_Hide_Check_Page(); break;
        case PAGE_EXTR: Nchw_Hide_Extr_Page(); break;
        case PAGE_LKOM: Nchw_Hide_Lkom_Page(); break;
        case PAGE_GENRULE: Nchw_Hide_Genrule_Page(); break;
        default: Clear_Area(place); break;
    }
    Shown = page;
    view.page = {};
    Draw_Funny_Area_to_PS(5, place.page_left + 4, place.page_top + 10, place.page_left + NCHW_PAGE_WIDTH - 4,
                          place.page_top + NCHW_PAGE_HEIGHT - 4, 0);
    if (heading) Text(place, 12, 14, heading);
    if (frame_heading) Text(place, 12, 60, frame_heading);
}

// The object's number and name into the page's fields and the fields on.
void Load_Fields(Nchw_Page_View& view, int number_field, int name_field, int number, const char* name) {
    view.page.number = number;
    std::snprintf(view.page.name, sizeof view.page.name, "%.30s", name ? name : "");
    Nchw_Set_Activity(number_field, 1);
    Nchw_Set_Activity(name_field, 1);
}

// The numbers of the page's object (its check's number too, so that a
// rebuild finds the object below it) and the delete permission of its kind.
void Close_Page(Nchw_Page_View& view, const Nchw_Page_Config& place, int kind, int check, int extr, int lkom,
                int genrule) {
    Nchw_Selected_Numbers = {check, extr, lkom, genrule};
    view.delete_allowed = place.page_delete_permission[kind];
}

const char* Rule_Text(int code) {
    switch (code) {
        case 1: return "DIN 1055-100";
        case 2: return "Eurocode";
        case 4: return "DIN 18800";
        case 8: return "\"charakteristisch\"";
        case 16: return "DIN 1072";
        case 32: return "Brückenbau"_cp;
        default: return "";
    }
}

// The combination rule in force of an extremisation rule: its own, or the
// check type's standard rule while its own names none.
int Rule_In_Force(const Nchw_Extr* rule) {
    if (*Rule_Text(rule->rule[0])) return rule->rule[0];
    const Nchw_Check* check = rule->check;
    return check && check->type ? check->type->default_rule : rule->rule[0];
}

// The neighbour of the current collective (next or previous).
Nchw_Lkom* Neighbour(bool next) {
    const Nchw_Lkom* l = Nchw_Current_Lkom;
    return l ? (next ? l->next : l->prev) : nullptr;
}

void Fill_Lkom_Table(Nchw_Page_View& view, const Nchw_Lkom* lkom) {
    const int t = view.lkom_widgets.table;
    if (t <= 0) return;
    const int n = lkom ? lkom->entry_count : 0;
    std::vector<double> number(n), total(n), psi(n), gamma(n);
    for (int i = 0; i < n; ++i) {
        const Nchw_Lkom_Entry& e = lkom->entries[i];
        number[i] = e.loadcase;
        total[i] = e.total;
        psi[i] = e.factor_1;
        gamma[i] = e.factor_2;
    }
    Destroy_Tabel_Contents(t);
    Fill_Doub_Column_of_Tabel(t, view.lkom_widgets.column[0], n, number.data());
    Fill_Doub_Column_of_Tabel(t, view.lkom_widgets.column[1], n, total.data());
    Fill_Doub_Column_of_Tabel(t, view.lkom_widgets.column[2], n, psi.data());
    Fill_Doub_Column_of_Tabel(t, view.lkom_widgets.column[3], n, gamma.data());
}

// The rule's rows into the sheet's table (columns number, psi dom, psi
// sub, gamma sup, gamma inf).
void Fill_Extr_Table(Nchw_Page_View& view, const Nchw_Extr* rule) {
    const int t = view.extr_widgets.table;
    if (t <= 0) return;
    const int n = rule->rows ? rule->row_count : 0;
    std::vector<double> col[5];
    for (int i = 0; i < n; ++i) {
        const Nchw_Factor_Record& r = rule->rows[i];
        const double v[5] = {static_cast<double>(r.number), r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf};
        for (int c = 0; c < 5; ++c) col[c].push_back(v[c]);
    }
    Destroy_Tabel_Contents(t);
    for (int c = 0; c < 5; ++c) Fill_Doub_Column_of_Tabel(t, c, n, col[c].data());
}

void Set_Lkom_Activities(Nchw_Page_View& view) {
    if (view.lkom_column_mode < 0 || view.lkom_column_mode > 3) view.lkom_column_mode = 0;
    const int mode = view.lkom_column_mode;
    Nchw_Lkom_Page_Widgets& w = view.lkom_widgets;
    // Columns: 1 editable, 2 drawn in the highlight colour (it follows), 0
    // neither.
    view.page.lkom_columns[0] = mode != 0 ? 1 : 0;
    view.page.lkom_columns[1] = (mode == 2 || mode == 3) ? 1 : (mode == 1 ? 2 : 0);
    view.page.lkom_columns[2] = mode == 1 ? 1 : (mode == 2 ? 2 : 0);
    view.page.lkom_columns[3] = mode == 1 ? 1 : (mode == 3 ? 2 : 0);
    Nchw_Set_Activity(w.table, mode != 0 ? 1 : -1);
    Nchw_Set_Activity(w.next_button, Neighbour(true) ? 1 : -1);
    Nchw_Set_Activity(w.previous_button, Neighbour(false) ? 1 : -1);
    Nchw_Set_Activity(w.duplicate_button, 1);
    Nchw_Set_Activity(w.overview_button, 1);
    Nchw_Set_Activity(w.generate_button, 1);
    Nchw_Set_Activity(w.no_edit_button, mode != 0 ? 1 : -1);
    for (int m = 1; m <= 3; ++m) Nchw_Set_Activity(w.mode_button[m - 1], mode == m ? -1 : 1);
}

void Hide_Lkom_Widgets(Nchw_Page_View& view) {
    Nchw_Lkom_Page_Widgets& w = view.lkom_widgets;
    for (int h : {w.number_field, w.name_field, w.table, w.next_button, w.previous_button, w.duplicate_button, w.overview_button, w.generate_button,
                  w.no_edit_button, w.mode_button[0], w.mode_button[1], w.mode_button[2]})
        Nchw_Set_Activity(h, 0);
}

}  // namespace

void Nchw_Set_Activity(int handle, int state) {
    if (handle > 0) Change_Activity_PS(handle, state);
}

int Nchw_Extr_Table_Variant(int basis, int rule_code) {
    const int heads = rule_code == 8 ? 2 : rule_code == 4 ? 1 : 0;
    return 3 * (basis == 1 ? 1 : 0) + heads;
}

const char* Nchw_Extr_Rule_Text(const Nchw_Extr* rule) {
    if (!rule) return "";
    return Rule_Text(Rule_In_Force(rule));
}

const char* Nchw_Auto_Kind_Text(int auto_kind) {
    switch (auto_kind) {
        case 1: return "automatisch, ständig und vorübergehend"_cp;
        case 2: return "automatisch, außergewöhnlich"_cp;
        case 4: return "automatisch, Norddeutsche Tiefebene";
        case 8: return "automatisch, Erdbeben";
        default: return "";
    }
}

int Nchw_Genrule_Result_Text(const Nchw_Genrule* rule, char* text, int size) {
    if (!text || size <= 0) return 0;
    const int count = rule ? rule->generated_count : 0;
    const long long magnitude = std::llabs(static_cast<long long>(count));
    const int rule_limit = Lkom_Get_Defaults_Record().rule_limit;
    if (rule_limit > 0 && magnitude > rule_limit) {
        std::snprintf(text, static_cast<size_t>(size), "%s", "zu viele Lastkollektive");
        return 1;
    }
    if (count < 0)
        std::snprintf(text, static_cast<size_t>(size), "über %lld Lastkollektive"_cp, magnitude);
    else
        std::snprintf(text, static_cast<size_t>(size), "%d Lastkollektive", count);
    return 0;
}

// ---- Hiding ------------------------------------------------------------------------------

void Nchw_Hide_Check_Page() {
    Nchw_Page_View& view = Nchw_Page_View_Data;
    Nchw_Check_Page_Widgets& w = view.check_widgets;
    for (int h : {w.number_field, w.name_field, w.active_box, w.help_button, w.options_button, w.object_area})
        Nchw_Set_Activity(h, 0);
    for (int k = 0; k < NCHW_MAX_OBJECT_KINDS; ++k) {
        Nchw_Set_Activity(w.mode_list[k], 0);
        Nchw_Set_Activity(w.select_button[k], 0);
    }
    Clear_Area(Nchw_Page_Config_Data);
    Nchw_Current_Check = nullptr;
    if (Shown == PAGE_CHECK) Shown = PAGE_NONE;
}

void Nchw_Hide_Extr_Page() {
    Nchw_Page_View& view = Nchw_Page_View_Data;
    Nchw_Extr_Page_Widgets& w = view.extr_widgets;
    for (int h : {w.number_field, w.name_field, w.standard_radio, w.user_radio, w.table, w.table_button})
        Nchw_Set_Activity(h, 0);
    for (int h : w.tables) Nchw_Set_Activity(h, 0);
    Clear_Area(Nchw_Page_Config_Data);
    Nchw_Current_Extr = nullptr;
    if (Shown == PAGE_EXTR) Shown = PAGE_NONE;
}

void Nchw_Hide_Lkom_Page() {
    Hide_Lkom_Widgets(Nchw_Page_View_Data);
    Clear_Area(Nchw_Page_Config_Data);
    Nchw_Current_Lkom = nullptr;
    if (Shown == PAGE_LKOM) Shown = PAGE_NONE;
}

void Nchw_Hide_Genrule_Page() {
    Nchw_Page_View& view = Nchw_Page_View_Data;
    Nchw_Genrule_Page_Widgets& w = view.genrule_widgets;
    for (int h : {w.number_field, w.name_field, w.list_button, w.edit_button}) Nchw_Set_Activity(h, 0);
    Clear_Area(Nchw_Page_Config_Data);
    Nchw_Current_Genrule = nullptr;
    if (Shown == PAGE_GENRULE) Shown = PAGE_NONE;
}

// ---- Start page --------------------------------------------------------------------------

void Nchw_Show_Start_Page() {
    const Nchw_Page_Config& place = Nchw_Page_Config_Data;
    Nchw_Page_View& view = Nchw_Page_View_Data;
    Open_Page(view, place, PAGE_START, nullptr, nullptr);
    Draw_TreeViewImage(Nchw_Tree_Picture(NCHW_KIND_CHECK), place.page_left + 30, place.page_top + 40, -1);
    Line(place, 45, 40, 70, 40, Black());
    Line(place, 45, 40, 52, 36, Black());
    Line(place, 45, 40, 52, 44, Black());
    Text(place, 80, 34, "Klicken Sie auf den nebenstehend");
    Text(place, 80, 50, "dargestellten Button, um einen");
    Text(place, 80, 66, "neuen Nachweis zu erzeugen.");
    if (Nchw_Check_List.head) {
        Line(place, 10, 150, 40, 150, Black());
        Line(place, 10, 150, 17, 146, Black());
        Line(place, 10, 150, 17, 154, Black());
        Text(place, 50, 130, "Klicken Sie im Baumfenster auf einen");
        Text(place, 50, 146, "der bereits eingerichteten Nachweise,");
        Text(place, 50, 162, "um dessen Eigenschaften zu bearbeiten.");
    }
    Nchw_Selected_Numbers = {-1, -1, -1, -1};
    view.delete_allowed = 0;
}

// ---- Check page --------------------------------------------------------------------------

void Nchw_Show_Check_Page(Nchw_Check* check) {
    const Nchw_Page_Config& place = Nchw_Page_Config_Data;
    Nchw_Page_View& view = Nchw_Page_View_Data;
    if (!check) return Nchw_Show_Start_Page();
    Open_Page(view, place, PAGE_CHECK, "Nachweis   (Nummer und Bezeichnung)", "Nachweis");
    Nchw_Check_Page_Widgets& w = view.check_widgets;
    const Nchw_Check_Type* type = check->type;
    Load_Fields(view, w.number_field, w.name_field, check->number, check->name);
    view.page.active = check->flags & 1;
    Nchw_Set_Activity(w.active_box, 1);
    Nchw_Set_Activity(w.help_button, 1);
    Text(place, 40, 86, "aktiviert");
    Text(place, 12, 110, "Typ:");
    if (type) Text(place, 50, 110, Str_Trim(type->name).c_str());
    Text(place, 12, 134, "optionale Einstellungen");
    Nchw_Set_Activity(w.options_button, type && type->option_count > 0 ? 1 : -1);

    const int kinds = type ? std::min(type->object_kind_count, NCHW_MAX_OBJECT_KINDS) : 0;
    if (kinds > 0 && !place.object_selection_off) {
        Text(place, 12, 160, "Der Nachweis wird geführt ......."_cp);
        const bool fixed = (type->code == 48 || type->code == 98) && kinds == 1;
        // The lists stand in reverse order of the kinds, the last at the top.
        for (int slot = 0; slot < kinds; ++slot) {
            const int kind = kinds - 1 - slot;
            view.page.list_kind[slot] = kind;
            view.page.list_position[slot] = fixed ? 0 : std::clamp(check->selection_mode[kind], 0, 2);
            const std::string plural = Str_Trim(type->object_kind_name[kind]);
            char entry[3][64];
            std::snprintf(entry[0], sizeof entry[0], "für alle %s"_cp, plural.c_str());
            std::snprintf(entry[1], sizeof entry[1], "nicht für %s"_cp, plural.c_str());
            std::snprintf(entry[2], sizeof entry[2], "für ausgewählte %s"_cp, plural.c_str());
            const int list = w.mode_list[slot];
            if (list > 0) {
                Truncate_Stringlist_of_PS(list, 0, 0);
                for (int e = 0; e < (fixed ? 1 : 3); ++e) Fill_Stringlist_of_PS(list, entry[e], -1);
            }
            for (int e = 0; e < 3; ++e) std::snprintf(view.page.list_text[slot][e], 64, "%.63s", entry[e]);
            Nchw_Set_Activity(list, fixed ? -1 : 1);
            Nchw_Set_Activity(w.select_button[slot], !fixed && view.page.list_position[slot] == 2 ? 1 : -1);
        }
        view.page.list_count = kinds;
    }
    Nchw_Current_Check = check;
    if (Nchw_Info_Panel.x2 > Nchw_Info_Panel.x1) {
        // The info panel stands right below the object lists shown (below
        // the options line without them), so it keeps room for all its lines.
        const int shown = kinds > 0 && !place.object_selection_off ? kinds : 0;
        Nchw_Info_Panel.y1 = place.page_top + (shown > 0 ? 168 + 26 * shown : 146);
        Nchw_Draw_Check_Type_Info();
    }
    Close_Page(view, place, 1, check->number, -1, -1, -1);
}

void Nchw_Set_Object_Selection_Mode(int event) {
    const Nchw_Page_Config& place = Nchw_Page_Config_Data;
    Nchw_Page_View& view = Nchw_Page_View_Data;
    Nchw_Check* check = Nchw_Current_Check;
    if (place.object_selection_off || !check) return;
    for (int slot = 0; slot < view.page.list_count; ++slot) {
        if (view.check_widgets.mode_event[slot] != event) continue;
        const int kind = view.page.list_kind[slot];
        const int mode = view.page.list_position[slot];
        if (mode < 0 || mode > 2 || (check->type && (check->type->code == 48 || check->type->code == 98) &&
                                     view.page.list_count == 1))
            return;
        check->selection_mode[kind] = mode;
        Nchw_Set_Activity(view.check_widgets.select_button[slot], mode == 2 ? 1 : -1);
        return;
    }
}

void Nchw_Select_Check_Objects(int event) {
    const Nchw_Page_Config& place = Nchw_Page_Config_Data;
    Nchw_Page_View& view = Nchw_Page_View_Data;
    Nchw_Check* check = Nchw_Current_Check;
    if (place.object_selection_off || !check || !place.object_selection_dialog) return;
    for (int slot = 0; slot < view.page.list_count; ++slot) {
        if (view.check_widgets.select_event[slot] != event) continue;
        const int kind = view.page.list_kind[slot];
        if (!check->type) return;
        int* chosen = place.object_selection_dialog(check->type->object_kind_index[kind],
                                                   check->type->object_kind_name[kind], check->object_list[kind]);
        if (chosen == check->object_list[kind]) return;
        std::free(check->object_list[kind]);
        check->object_list[kind] = chosen;
        return;
    }
}

// ---- Extremisation-rule page -------------------------------------------------------------

void Nchw_Show_Extr_Page(Nchw_Extr* rule) {
    const Nchw_Page_Config& place = Nchw_Page_Config_Data;
    Nchw_Page_View& view = Nchw_Page_View_Data;
    if (!rule) return Nchw_Show_Start_Page();
    Open_Page(view, place, PAGE_EXTR, "Extremierungsvorschrift   (Nummer und Bezeichnung)", "Extremierungsvorschrift");
    Nchw_Extr_Page_Widgets& w = view.extr_widgets;
    const Nchw_Check* check = rule->check;
    Load_Fields(view, w.number_field, w.name_field, rule->number, rule->name);
    Text(place, 12, 86, "zum Nachweis:");
    if (check) Text(place, 110, 86, Str_Trim(check->name).c_str());
    Text(place, 12, 104, "Überlagerungsregel:"_cp);
    Text(place, 150, 104, Nchw_Extr_Rule_Text(rule));
    Text(place, 12, 122, "formuliert auf der Basis von");
    Text(place, 200, 122, rule->basis[0] == 1 ? "Lastfällen"_cp : "Einwirkungen");
    Text(place, 12, 140, "Typ:");

    if (!Nchw_Auto_Extr_Situations) rule->auto_kind = 0;
    view.page.type_text = nullptr;
    if (Nchw_Auto_Extr_Situations && rule->auto_kind) {
        rule->table_mode = 1;
        view.page.type_text = Nchw_Auto_Kind_Text(rule->auto_kind);
        Text(place, 50, 140, view.page.type_text);
        Nchw_Set_Activity(w.standard_radio, 0);
        Nchw_Set_Activity(w.user_radio, 0);
    } else {
        const bool automatic = check && Nchw_Uses_Auto_Extr(check);
        if (automatic) rule->table_mode = 2;
        view.page.standard_active = automatic ? -1 : 1;
        Nchw_Set_Activity(w.standard_radio, view.page.standard_active);
        Nchw_Set_Activity(w.user_radio, 1);
        Text(place, 66, 140, "standard");
        Text(place, 166, 140, "benutzerdefiniert");
    }
    // Only mode 1 takes the standard rows; any other mode keeps the rule's
    // own table, so that is the choice the radio buttons show.
    view.page.table_mode = rule->table_mode == 1 ? 1 : 2;

    // The table whose heading row names its columns by basis and rule; the
    // psi columns go for the characteristic rule.
    const int rule_code = Rule_In_Force(rule);
    const bool characteristic = rule_code == 8;
    view.page.psi_hidden = characteristic ? 1 : 0;
    for (int h : w.tables) Nchw_Set_Activity(h, 0);
    if (const int t = w.tables[Nchw_Extr_Table_Variant(rule->basis[0], rule_code)]) w.table = t;
    Fill_Extr_Table(view, rule);
    const int editable = rule->table_mode == 1 ? -1 : 1;
    Nchw_Set_Activity(w.table, 1);
    Nchw_Set_Activity(w.table_button, editable);
    view.page.table_editable = editable;
    if (characteristic) {
        // Across the two psi columns only, below the heading row: the table
        // stands at (8, 174), its number column 4 and each psi column 5
        // characters wide.
        const int cell = Gui_Text_Width_In_Font("X", FONT_STANDARD) + 1;
        const int left = 8 + 1 + 4 * cell + 8, right = left + 2 * (5 * cell + 8) - 2;
        for (int i = 0; i < 9; ++i) Line(place, left + 2, 200 + 14 * i, right - 2, 200 + 14 * i, Grey());
    }

    Nchw_Current_Extr = rule;
    Close_Page(view, place, 2, check ? check->number : -1, rule->number, -1, -1);
}

// ---- Collective page ---------------------------------------------------------------------

void Nchw_Edit_Lkom_Table_Sheet(int x, int y) {
    Nchw_Page_View& view = Nchw_Page_View_Data;
    Nchw_Lkom_Page_Widgets& w = view.lkom_widgets;
    if (w.table > 0) return;
    w.number_field = Add_Float_to_PS(x + 12, y + 22, 4, NCHW_EV_LKOM_NUMBER, "%4.0f", &view.page.number);
    w.name_field = Add_Text_to_PS(x + 64, y + 22, 30, NCHW_EV_LKOM_NAME, view.page.name);
    w.table = Add_Tabel_to_PS(x + 8, y + 84, TABLE_ROWS, NCHW_EV_LKOM_TABLE);
    w.column[0] = Add_Doub_Column_to_Tabel(w.table, "Lastf.", 4, "%3.0f");
    w.column[1] = Add_Doub_Column_to_Tabel(w.table, "Faktor", 5, "%5.3f");
    w.column[2] = Add_Doub_Column_to_Tabel(w.table, "ψ"_cp, 5, "%5.3f");
    w.column[3] = Add_Doub_Column_to_Tabel(w.table, "γ"_cp, 5, "%5.3f");
    auto button = [](int bx, int by, int code, const char* text) {
        return Add_Single_Button_to_PS(bx, by, 1, code, text, nullptr, 1);
    };
    // Right of the table the stepping, the copy and the overview; below it
    // (and below those) the column edit modes and the assisted filling.
    w.next_button = button(x + 212, y + 84, NCHW_EV_LKOM_NEXT, "nächstes\nLastkollektiv\nbearbeiten"_cp);
    w.previous_button = button(x + 212, y + 138, NCHW_EV_LKOM_PREVIOUS, "vorangegangenes\nLastkollektiv\nbearbeiten");
    w.duplicate_button = button(x + 212, y + 192, NCHW_EV_LKOM_DUPLICATE, "Lastkollektiv duplizieren");
    w.overview_button = button(x + 212, y + 220, NCHW_EV_LKOM_OVERVIEW,
                               "Übersicht über alle\nLastkollektive zum\naktuellen Nachweis"_cp);
    w.no_edit_button = button(x + 8, y + 274, NCHW_EV_LKOM_NO_EDIT, "Tabelle nicht bearbeiten");
    w.generate_button = button(x + 212, y + 318, NCHW_EV_LKOM_GENERATE, "Tabelleninhalt (neu) erzeugen");
    static const char* const MODE_TEXT[3] = {"ψ/γ-Spalten bearbeiten"_cp,
                                             "Faktor-Spalte bearbeiten\n(mit Auswirkung auf ψ)"_cp,
                                             "Faktor-Spalte bearbeiten\n(mit Auswirkung auf γ)"_cp};
    static const int MODE_X[3] = {8, 8, 212};
    static const int MODE_Y[3] = {302, 330, 276};
    for (int m = 0; m < 3; ++m)
        w.mode_button[m] = button(x + MODE_X[m], y + MODE_Y[m], NCHW_EV_LKOM_MODE + m, MODE_TEXT[m]);
    Hide_Lkom_Widgets(view);
}

void Nchw_Set_Lkom_Column_Mode(int mode) {
    Nchw_Page_View& view = Nchw_Page_View_Data;
    view.lkom_column_mode = mode >= 0 && mode <= 3 ? mode : 0;
    if (Shown == PAGE_LKOM) Set_Lkom_Activities(view);
}

void Nchw_Show_Lkom_Page(Nchw_Lkom* lkom) {
    const Nchw_Page_Config& place = Nchw_Page_Config_Data;
    Nchw_Page_View& view = Nchw_Page_View_Data;
    if (!lkom) return Nchw_Show_Start_Page();
    Open_Page(view, place, PAGE_LKOM, "Lastkollektiv   (Nummer und Bezeichnung)", "Lastkollektiv");
    const Nchw_Check* check = lkom->check;
    Load_Fields(view, view.lkom_widgets.number_field, view.lkom_widgets.name_field, lkom->number, lkom->name);
    Text(place, 12, 76, "zum Nachweis:");
    if (check) Text(place, 110, 76, Str_Trim(check->name).c_str());
    Nchw_Current_Lkom = lkom;
    Fill_Lkom_Table(view, lkom);
    Set_Lkom_Activities(view);
    Close_Page(view, place, 3, check ? check->number : -1, -1, lkom->number, -1);
}

void Nchw_Store_Lkom_Table() {
    Nchw_Page_View& view = Nchw_Page_View_Data;
    Nchw_Lkom* lkom = Nchw_Current_Lkom;
    const Nchw_Lkom_Page_Widgets& w = view.lkom_widgets;
    if (!lkom || w.table <= 0) return;
    const int n = Inquire_Tabel_Length(w.table);
    Nchw_Free_Block(lkom->entries);
    lkom->entries = nullptr;
    lkom->entry_count = 0;
    if (n > 0) {
        std::vector<double> number(n), total(n), psi(n), gamma(n);
        // A column shorter than the table reads as zeros.
        Get_Doub_Column_of_Tabel(w.table, w.column[0], number.data());
        Get_Doub_Column_of_Tabel(w.table, w.column[1], total.data());
        Get_Doub_Column_of_Tabel(w.table, w.column[2], psi.data());
        Get_Doub_Column_of_Tabel(w.table, w.column[3], gamma.data());
        auto* entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(static_cast<size_t>(n), sizeof(Nchw_Lkom_Entry)));
        if (entries) {
            for (int i = 0; i < n; ++i) {
                Nchw_Lkom_Entry& e = entries[i];
                const double lc = std::isfinite(number[i]) ? std::clamp(number[i], -2.0e9, 2.0e9) : 0.0;
                e.loadcase = static_cast<int>(std::lround(lc));
                e.unfavourable = 0;
                double p = psi[i], g = gamma[i], t = total[i];
                switch (view.lkom_column_mode) {
                    case 1: t = p * g; break;
                    case 2:
                        if (g == 0.0) {
                            g = 1.0;
                            p = t;
                        } else {
                            p = t / g;
                        }
                        break;
                    case 3:
                        if (p == 0.0) {
                            p = 1.0;
                            g = t;
                        } else {
                            g = t / p;
                        }
                        break;
                    default: break;
                }
                e.factor_1 = p;
                e.factor_2 = g;
                e.total = t;
            }
            lkom->entries = entries;
            lkom->entry_count = n;
        } else {
            Nchw_Show_Alloc_Error("Lastkollektiv kann nicht gespeichert werden!");
        }
    }
    Fill_Lkom_Table(view, lkom);
}

void Nchw_Goto_Adjacent_Lkom(int next) {
    Nchw_Lkom* target = Neighbour(next != 0);
    if (!target) return;
    TreeView_Element* e = Nchw_Tree_Element(target->tree_item);
    if (Nchw_Tree && e) showTreeViewElement(Nchw_Tree, e, 1);
    Nchw_Show_Lkom_Page(target);
}

// ---- Generation-rule page ----------------------------------------------------------------

void Nchw_Show_Genrule_Page(Nchw_Genrule* rule) {
    const Nchw_Page_Config& place = Nchw_Page_Config_Data;
    Nchw_Page_View& view = Nchw_Page_View_Data;
    if (!rule) return Nchw_Show_Start_Page();
    Open_Page(view, place, PAGE_GENRULE, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)",
              "Lastkollektiv-Generierungsvorschrift");
    Nchw_Genrule_Page_Widgets& w = view.genrule_widgets;
    const Nchw_Check* check = rule->check;
    Load_Fields(view, w.number_field, w.name_field, rule->number, rule->name);
    Text(place, 12, 86, "für den Nachweis:"_cp);
    if (check) Text(place, 130, 86, Str_Trim(check->name).c_str());
    Text(place, 12, 120, "Entsprechend der aktuellen optionalen");
    Text(place, 12, 136, "Einstellungen der Generierungsvorschrift");
    Text(place, 12, 152, "ergeben sich");
    const bool too_many = Nchw_Genrule_Result_Text(rule, view.page.result_text, sizeof view.page.result_text) != 0;
    if (too_many) Box(place, 10, 160, 200, 180, Red());
    Text(place, 12, 176, view.page.result_text, too_many ? White() : -1);
    pxDrawTransparentDIB("nchwrule.bmp", place.page_left + 12, place.page_top + 200, place.page_left + 131,
                         place.page_top + 299, 201, -1, 192, 192, 192);
    Nchw_Set_Activity(w.list_button, 1);
    Nchw_Set_Activity(w.edit_button, 1);
    Nchw_Current_Genrule = rule;
    Close_Page(view, place, 4, check ? check->number : -1, -1, -1, rule->number);
}

// ---- The checks window's tree and its pages ----------------------------------

void Nchw_Set_Manager_Open(int open) {
    if (open) {
        Nchw_Manager_Open = 1;
        const Nchw_Update_View_Calls calls = {Nchw_Clear_Tree, Nchw_Build_Tree, Nchw_Redraw_Tree, Nchw_Hide_Extr_Page};
        Nchw_Set_Update_View_Calls(&calls);
        return;
    }
    Nchw_Clear_Tree(0);
    Nchw_Manager_Open = 0;
    Nchw_Set_Update_View_Calls(nullptr);
}

int Nchw_Tree_Event(TreeView* tree, TreeView_Element* item, int mask, int extra) {
    if (!(mask & (TREEVIEW_EV_SELECT | TREEVIEW_EV_TOGGLE)) || !item)
        return Default_TreeView_Check_Event_Fct(tree, item, mask, extra);
    const TreeView_Selection selection = {item, item, 0};
    setTreeViewSelection(tree, &selection);

    // The record is read before a page is shown: showing may rebuild the
    // tree.
    const Tree_Item record = item->item;
    const bool toggle = (mask & TREEVIEW_EV_TOGGLE) != 0;
    if (!record.object) {
        Nchw_Show_Start_Page();
    } else {
        switch (record.picture) {
            case NCHW_KIND_CHECK: {
                Nchw_Check* check = static_cast<Nchw_Check*>(record.object);
                if (toggle) check->tree_state = (record.flags & TREEVIEW_OPEN) ? 0 : 2;
                Nchw_Show_Check_Page(check);
                break;
            }
            case NCHW_KIND_EXTR: Nchw_Show_Extr_Page(static_cast<Nchw_Extr*>(record.object)); break;
            case NCHW_KIND_LKOM: Nchw_Show_Lkom_Page(static_cast<Nchw_Lkom*>(record.object)); break;
            case NCHW_KIND_GENRULE: Nchw_Show_Genrule_Page(static_cast<Nchw_Genrule*>(record.object)); break;
            default: Nchw_Show_Start_Page(); break;
        }
    }
    return toggle ? Default_TreeView_Check_Event_Fct(tree, item, mask, extra) : 0;
}
