// Generation dialog of load collectives: the sheet with its four tabs, the
// generation run from it with its progress line, the adoption modes and
// the adoption of the result into the check or a stored rule.
#include "nachweise/checks/lkom_dialog.h"

#include <cstdio>

#include "forms/areas/area.h"
#include "nachweise/checks/lkom_adopt_sheet.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/lkom_factor_table.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/checks/lkom_panes.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_selection.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_tree.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"

namespace {

void Say(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

void Free_Check_Lkoms(Nchw_Check* check) {
    while (check->lkom_head) Nchw_Free_Lkom(check->lkom_head);
}

bool Takes_Lkoms(const Nchw_Check* check) {
    const int mode = Lkom_Get_Walk_Inputs().calc_mode;
    return check && check->type && mode >= 0 && mode < 31 && (check->type->lkom_mask >> mode & 1);
}

Nchw_Check* Choose_Check() {
    Nchw_Check* preferred = Nchw_Current_Check;
    if (!preferred && Nchw_Current_Extr) preferred = Nchw_Current_Extr->check;
    if (!preferred && Nchw_Current_Lkom) preferred = Nchw_Current_Lkom->check;
    if (Takes_Lkoms(preferred)) return preferred;
    for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        if (Takes_Lkoms(c)) return c;
    return nullptr;
}

}  // namespace

int Lkom_Confirm_Long_Generation(double combinations, double rate) {
    const double seconds = rate > 0 ? combinations / rate : 0.0;
    if (!(seconds > LKOM_CONFIRM_SECONDS)) return 1;
    char cases[64], time[64];
    std::snprintf(cases, sizeof cases, "etwa %.0f Fälle und dauert voraussichtlich"_cp, combinations);
    if (seconds < 7200)
        std::snprintf(time, sizeof time, "%.0f Minuten. Trotzdem starten?", seconds / 60);
    else
        std::snprintf(time, sizeof time, "%.0f Stunden. Trotzdem starten?", seconds / 3600);
    Init_Message();
    Set_Message_Title("Generierung von Lastkollektiven");
    Set_Message_Symbol(MESSAGE_SYMBOL_QUESTION, 0, 0, 0);
    Fill_Message("Die Generierung untersucht");
    Fill_Message(cases);
    Fill_Message(time);
    return Answer_is_Yes(0) == 1 ? 1 : 0;
}

int Lkom_Dialog_Generate(int left, int top) {
    // Only the DIN 1055-100 and Eurocode passes count what they examine.
    const double expected = Lkom_Expected_Combinations();
    if (!Lkom_Confirm_Long_Generation(expected, Lkom_Combination_Rate())) return -1;
    const int rule_index = Lkom_Get_Loaded_Rule().rule_index;
    Lkom_Progress_Place& place = Lkom_Get_Progress_Place();
    place.progress_total = rule_index == 2 || rule_index == 3 ? 0.0 : expected;
    place.progress_x = left + 20;
    place.progress_y = top + 385;
    Lkom_Set_Generation_Observer(Lkom_Screen_Observer(1));
    Lkom_Generate_Keeping_Leading_Flags();
    Lkom_Set_Generation_Observer(nullptr);
    place.progress_x = -1;
    place.progress_total = 0.0;
    return N_GENERATED_LKOMS_EXIST;
}

Nchw_Genrule* Lkom_Adopt_Generated(Nchw_Check* check, int mode, Nchw_Genrule* edited) {
    if (!check || (mode != LKOM_ADOPT_NOW && mode != LKOM_ADOPT_STORE_RULE)) {
        Lkom_Reset_Generated_Holder();
        return nullptr;
    }
    // Nothing is taken over, and nothing given up, when not every generated
    // collective could be made a record.
    if (mode == LKOM_ADOPT_NOW && !Lkom_Make_Generated_List()) {
        Lkom_Reset_Generated_Holder();
        return nullptr;
    }
    if (!Lkom_Get_Dialog_Choices().keep_existing) Free_Check_Lkoms(check);
    if (mode == LKOM_ADOPT_STORE_RULE) {
        Lkom_Reset_Generated_Holder();
        return Lkom_Store_Genrule_Settings(check, edited);
    }
    Nchw_Check& holder = Lkom_Generated_Holder;
    if (!holder.lkom_head) {
        Lkom_Reset_Generated_Holder();
        return nullptr;
    }
    if (edited) Nchw_Free_Genrule(edited);
    int moved = 0;
    for (Nchw_Lkom* l = holder.lkom_head; l; l = l->next) {
        l->check = check;
        ++moved;
    }
    holder.lkom_head->prev = check->lkom_tail;
    if (check->lkom_tail)
        check->lkom_tail->next = holder.lkom_head;
    else
        check->lkom_head = holder.lkom_head;
    check->lkom_tail = holder.lkom_tail;
    check->lkom_count += moved;
    holder.lkom_head = holder.lkom_tail = nullptr;
    holder.lkom_count = 0;
    int number = 0;
    for (Nchw_Lkom* l = check->lkom_head; l; l = l->next) l->number = ++number;
    return nullptr;
}

// ---- The sheet "Generierung von Lastkollektiven" ---------------------------------

namespace {

constexpr int SHEET_WIDTH = 516;
constexpr int SHEET_HEIGHT = 404;

// Events of the main sheet.
constexpr int EVENT_OK = 2;
constexpr int EVENT_BREAK = 3;
constexpr int EVENT_MOVED = 4;
constexpr int EVENT_CHECK = 101;
constexpr int EVENT_RULE = 102;
constexpr int EVENT_CHECK_KIND = 103;
constexpr int EVENT_COMBINATION = 104;
constexpr int EVENT_SWITCH = 110;
constexpr int EVENT_LEADING = 120;
constexpr int EVENT_LEADING_AREA = 121;
constexpr int EVENT_FACTORS = 401;
constexpr int TAB_GENERAL = 1001;
constexpr int TAB_GROUPING = 1002;
constexpr int TAB_COLUMNS = 1003;
constexpr int TAB_FACTORS = 1004;

const char* const Rule_Names[4] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch"};

// Centre of the main sheet; the screen centre at the first call, then moved
// with the sheet.
int& Centre_X = Nchw_Sheet_Places_Data.generation.x;
int& Centre_Y = Nchw_Sheet_Places_Data.generation.y;

// Position (0..3) of a mask bit value 1, 2, 4, 8; 0 for anything else.
int Bit_Position(int value) {
    for (int i = 0; i < 4; ++i)
        if (value == 1 << i) return i;
    return 0;
}

int Count_Variable_Actions() {
    int n = 0;
    for (int i = 0; i < Nchw_Action_Table.count; ++i) {
        const int kind = Nchw_Action_Table.rows[i].kind;
        if (kind == 2 || kind == 3 || kind == 4) ++n;
    }
    return n;
}

// A list pane of the drag-and-drop tabs: its escape area, scrollable area
// and vertical slider, at sheet-relative corners.
struct Pane {
    int code;
    int x1, y1, x2, y2;
    int escape, area, slider;
};

// Handles and working values of one call of the dialog.
struct Dialog {
    int left = 0, top = 0;  // the sheet's corner as defined
    int dx = 0, dy = 0;     // how far the user moved it
    Nchw_Check* check = nullptr;
    int editing = 0;
    int check_pos = 0, rule_pos = 0, kind_pos = 0, comb_pos = 0;
    int comb_gamma = 0;  // 1 while the combination list shows the gamma_G sets
    int tab = TAB_GENERAL;
    int members[4] = {};
    int labels = -1, factors = -1;  // view areas
    int checks_list = 0, rule_list = 0, kind_list = 0, comb_list = 0;
    int box_no_imperfection = 0, box_signs = 0, box_several = 0, box_leading = 0, box_main = 0;
    int leading_escape = 0, leading_area = 0, leading_slider = 0;
    Pane panes[6] = {{LKOM_PANE_UNGROUPED, 20, 134, 160, 326, 0, 0, 0},
                     {LKOM_PANE_GROUP_FIRST, 200, 134, 330, 326, 0, 0, 0},
                     {LKOM_PANE_GROUP_SECOND, 360, 134, 485, 326, 0, 0, 0},
                     {LKOM_PANE_BOTH, 20, 110, 160, 326, 0, 0, 0},
                     {LKOM_PANE_UNFAVOURABLE, 190, 110, 330, 326, 0, 0, 0},
                     {LKOM_PANE_FAVOURABLE, 360, 110, 485, 326, 0, 0, 0}};
    int group_slider_area = 0, group_slider = 0;
    int factor_escape = 0;
    int ok = 0, stop = 0, help = 0;

    int X(int x) const { return left + dx + x; }
    int Y(int y) const { return top + dy + y; }
    const Nchw_Check_Type* Type() const { return check ? check->type : nullptr; }
};

// The label area covers the tab's body from (10, 74) of the sheet.
constexpr int BODY_X = 10, BODY_Y = 74;

void Label(const Dialog& d, int x, int y, const char* text, bool usable = true) {
    Area_Add_Text(d.labels, x - BODY_X, y - BODY_Y, text, FONT_STANDARD, usable ? BLACK_CI : -6, 0);
}

Nchw_Check* Check_At(int position) {
    Nchw_Check* c = Nchw_Check_List.head;
    for (int i = 0; c && i < position; ++i) c = c->next;
    return c;
}

// ---- Lists of the tab "allgemein" -----------------------------------------------------

void Fill_Rule_List(Dialog& d, bool preset) {
    const Nchw_Check_Type* type = d.Type();
    const int mask = type ? type->rule_mask : 0;
    Truncate_Stringlist_of_PS(d.rule_list, 0, 0);
    for (int i = 0; i < 4; ++i) Fill_Stringlist_of_PS(d.rule_list, Rule_Names[i], (mask >> i & 1) ? BLACK_CI : RED_CI);
    if (preset) d.rule_pos = type ? Bit_Position(type->default_rule) : 0;
}

void Fill_Kind_List(Dialog& d, bool preset) {
    const Nchw_Check_Type* type = d.Type();
    const int mask = type ? type->check_kind : 0;
    Truncate_Stringlist_of_PS(d.kind_list, 0, 0);
    Fill_Stringlist_of_PS(d.kind_list, "Tragfähigkeit"_cp, (mask & 1) ? BLACK_CI : RED_CI);
    Fill_Stringlist_of_PS(d.kind_list, "Gebrauchstauglichkeit", (mask & 2) ? BLACK_CI : RED_CI);
    if (preset) d.kind_pos = type ? Bit_Position(type->default_check_kind) : 0;
    if (d.kind_pos != 1) d.kind_pos = 0;
}

// The combination kinds, or for the ultimate limit state of DIN 1055-100
// the gamma_G sets.
void Fill_Combination_List(Dialog& d, bool preset) {
    const Nchw_Check_Type* type = d.Type();
    Truncate_Stringlist_of_PS(d.comb_list, 0, 0);
    d.comb_gamma = d.rule_pos == 0 && d.kind_pos == 0;
    if (!d.comb_gamma) {
        const int mask = type ? type->combination_mask : 0;
        Fill_Stringlist_of_PS(d.comb_list, "selten", (mask & 1) ? BLACK_CI : RED_CI);
        Fill_Stringlist_of_PS(d.comb_list, "häufig"_cp, (mask & 2) ? BLACK_CI : RED_CI);
        Fill_Stringlist_of_PS(d.comb_list, "quasiständig"_cp, (mask & 4) ? BLACK_CI : RED_CI);
        if (preset) d.comb_pos = type ? Bit_Position(type->default_combination_kind) : 0;
        if (d.comb_pos > 2) d.comb_pos = 0;
        return;
    }
    if (type && type->default_combination_kind == 1) {
        Fill_Stringlist_of_PS(d.comb_list, "└(G) = 1.00 / 1.00"_cp, BLACK_CI);
        if (preset || d.comb_pos != 0) d.comb_pos = 0;
        return;
    }
    Fill_Stringlist_of_PS(d.comb_list, "└(G) = 1.00 / 1.35"_cp, BLACK_CI);
    Fill_Stringlist_of_PS(d.comb_list, "└(G) = 0.90 / 1.10"_cp, BLACK_CI);
    Fill_Stringlist_of_PS(d.comb_list, "└(G) = 0.95 / 1.05"_cp, BLACK_CI);
    if (preset) d.comb_pos = Nchw_Din1055_Gamma_G_Set - 1;
    if (d.comb_pos < 0 || d.comb_pos > 2) d.comb_pos = 0;
}

// ---- Tabs -----------------------------------------------------------------------------

// Every item of the four tabs hidden.
void Hide_All(Dialog& d) {
    const int items[] = {d.checks_list, d.rule_list, d.kind_list, d.comb_list, d.box_no_imperfection, d.box_signs,
                         d.box_several, d.box_leading, d.box_main, d.leading_escape, d.leading_area,
                         d.leading_slider, d.group_slider_area, d.group_slider, d.factor_escape};
    for (int handle : items) Change_Activity_PS(handle, 0);
    for (Pane& p : d.panes) {
        Change_Activity_PS(p.escape, 0);
        Change_Activity_PS(p.area, 0);
        Change_Activity_PS(p.slider, 0);
    }
    if (d.factors >= 0) Area_Set_Activity(d.factors, 0);
}

void Show_General(Dialog& d) {
    Label(d, 18, 94, "für den Nachweis"_cp);
    Label(d, 172, 94, "Überl.-Regel"_cp);
    Label(d, 320, 94, "Nachweistyp");
    Label(d, 320, 154, "Kombi-typ");
    const int rule = d.rule_pos;
    const bool leading_rule = rule == 0 || rule == 1;
    const int imperfections = Nchw_Imperfection_Table.count;
    Label(d, 38, 252, "Imperfektionen generieren", imperfections >= 1);
    Label(d, 38, 304, "können auch gleichzeitig wirken"_cp, imperfections >= 2);
    if (leading_rule) {
        Label(d, 38, 338, "Einwirkungen muß ungünstig wirken"_cp);
        Label(d, 290, 239, "folgende Einwirkungen können"_cp);
        Label(d, 290, 252, "führend werden:"_cp);
    } else if (rule == 2) {
        Label(d, 290, 239, "Nebenkombinationen für die"_cp);
        Label(d, 290, 252, "ausgew. Einwirkungen generieren");
    }
    Area_Update(d.labels);

    Change_Activity_PS(d.checks_list, d.editing ? -1 : 1);
    Change_Activity_PS(d.rule_list, 1);
    Change_Activity_PS(d.kind_list, leading_rule ? 1 : -1);
    Change_Activity_PS(d.comb_list, rule == 0 || (rule == 1 && d.kind_pos == 1) ? 1 : -1);
    Change_Activity_PS(d.box_no_imperfection, imperfections >= 1 ? 1 : -1);
    Change_Activity_PS(d.box_signs, imperfections >= 1 ? 1 : -1);
    Change_Activity_PS(d.box_several, imperfections >= 2 ? 1 : -1);
    Change_Activity_PS(d.box_leading, leading_rule ? 1 : 0);
    Change_Activity_PS(d.box_main, rule == 2 ? 1 : 0);
    const int list = rule == 3 ? -1 : 1;
    Change_Activity_PS(d.leading_escape, list);
    Change_Activity_PS(d.leading_area, list);
    Change_Activity_PS(d.leading_slider, list);
}

void Show_Grouping(Dialog& d) {
    Label(d, 20, 100, "unabhängig, einzeln"_cp);
    Label(d, 200, 100, "treten gleichwirkend nur gemeinsam auf");
    Label(d, 200, 122, "1-2");
    Label(d, 464, 122, "8-9");
    Label(d, 20, 345, "Drag and Drop");
    Area_Update(d.labels);
    Change_Activity_PS(d.group_slider_area, 1);
    Change_Activity_PS(d.group_slider, 1);
    for (int i = 0; i < 3; ++i) {
        Change_Activity_PS(d.panes[i].escape, 1);
        Change_Activity_PS(d.panes[i].area, 1);
        Change_Activity_PS(d.panes[i].slider, 1);
    }
}

void Show_Columns(Dialog& d) {
    Lkom_Apply_Columns();
    Label(d, 20, 100, "günstig und ungünstig"_cp);
    Label(d, 190, 100, "... immer ungünstig"_cp);
    Label(d, 360, 100, "... immer günstig"_cp);
    Label(d, 20, 345, "Verschieben Sie die Lastfälle von Fenster zu Fenster (Drag and Drop)"_cp);
    Area_Update(d.labels);
    for (int i = 3; i < 6; ++i) {
        Resize_Origin_of_Scrollable_Area_PS(d.panes[i].area, d.panes[i].x2 - d.panes[i].x1 + 1,
                                            Lkom_Pane_Content_Height(d.panes[i].code));
        Change_Activity_PS(d.panes[i].escape, 1);
        Change_Activity_PS(d.panes[i].area, 1);
        Change_Activity_PS(d.panes[i].slider, 1);
    }
}

// The dialog's choices into the loaded rule.
void Take_Choices(const Dialog& d, Lkom_Loaded_Rule& loaded) {
    loaded.check_index = d.check_pos;
    loaded.rule_index = d.rule_pos;
    loaded.check_kind = d.kind_pos;
    loaded.combination_kind = d.comb_pos;
}

void Show_Factors(Dialog& d, Lkom_Loaded_Rule& loaded) {
    Area_Update(d.labels);
    Take_Choices(d, loaded);
    if (loaded.factorisation == 1) Lkom_Apply_Standard_Factors();
    Change_Activity_PS(d.factor_escape, 1);
    if (d.factors >= 0) {
        Area_Set_Activity(d.factors, 1);
        Lkom_Draw_Factor_Table(d.factors);
    }
}

void Show_Tab(Dialog& d, Lkom_Loaded_Rule& loaded, int tab) {
    // Whatever was dragged before goes into the settings.
    Lkom_Apply_Columns();
    d.tab = tab;
    Hide_All(d);
    Area_Clear(d.labels);
    switch (tab) {
        case TAB_GROUPING: Show_Grouping(d); break;
        case TAB_COLUMNS: Show_Columns(d); break;
        case TAB_FACTORS: Show_Factors(d, loaded); break;
        default: Show_General(d); break;
    }
    pxFlsh();
}

// The pane areas follow the sheet.
void Register_Panes(const Dialog& d) {
    for (const Pane& p : d.panes) Lkom_Set_Pane_Area(p.code, p.area, d.X(p.x1), d.Y(p.y1), d.X(p.x2), d.Y(p.y2));
    Nchw_Selection_List& list = Nchw_Get_Selection_List();
    list.sheet_x = d.X(0);
    list.sheet_y = d.Y(0);
}

// ---- Building the sheet ------------------------------------------------------------------

void Build_Sheet(Dialog& d, Lkom_Loaded_Rule& loaded) {
    const int x1 = d.left, y1 = d.top, x2 = x1 + SHEET_WIDTH - 1, y2 = y1 + SHEET_HEIGHT - 1;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Generierung von Lastkollektiven", 99, 1);
    Set_Windows_Break_Button(EVENT_BREAK);
    Set_KeyboardBreakEvent_to_PS(EVENT_BREAK);
    Set_ShortKeyOK_Returnvalue(EVENT_OK);
    Set_MoveButton_ReturnCode(EVENT_MOVED);
    const char* caption = "Angaben zur Einschränkung der Anzahl der zu generierenden Lastkollektive"_cp;
    Draw_Funny_Text_to_PS(x1 + 20, y1 + 44, caption, -1, 0);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 44, caption, -1, 0);

    // The register with its four tabs, sized to their texts.
    const int reg = Add_Register_to_PS(x1 + 8, y1 + 52, x1 + 507, y1 + 356, y1 + 72);
    const struct {
        int code;
        const char* text;
    } tabs[4] = {{TAB_GENERAL, "allgemein"},
                 {TAB_FACTORS, "Faktorisierung"},
                 {TAB_GROUPING, "Lastfallgruppierungen"},
                 {TAB_COLUMNS, "Die Lastfälle wirken ..."_cp}};
    int tx = x1 + 10;
    for (int i = 0; i < 4; ++i) {
        const int w = Area_Text_Width_In_Font(tabs[i].text, FONT_STANDARD) + 16;
        d.members[i] = Add_Member_to_Register(reg, tx, tx + w, 1, tabs[i].code);
        Draw_Funny_Text_to_PS(tx + 8, y1 + 67, tabs[i].text, -1, 0);
        tx += w + 1;
    }
    Set_Selected_Register_Member(d.members[0]);

    d.labels = Area_Create(x1 + BODY_X, y1 + BODY_Y, x1 + 505, y1 + 354, 0, 0);
    if (d.labels >= 0) {
        Area_Set_Frameflag(d.labels, 0);
        Area_Set_Background(d.labels, -1);
    }

    // Tab "allgemein": the four lists.
    const int checks = Nchw_Count_Checks();
    d.checks_list = Add_Stringlist_to_PS(x1 + 18, y1 + 100, 1, EVENT_CHECK, 13, 4, checks > 0 ? checks : 1, &d.check_pos);
    for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        Fill_Stringlist_of_PS(d.checks_list, c->name, Takes_Lkoms(c) ? BLACK_CI : RED_CI);
    d.rule_list = Add_Stringlist_to_PS(x1 + 172, y1 + 100, 1, EVENT_RULE, 14, 4, 4, &d.rule_pos);
    d.kind_list = Add_Stringlist_to_PS(x1 + 320, y1 + 100, 1, EVENT_CHECK_KIND, 18, 2, 2, &d.kind_pos);
    d.comb_list = Add_Stringlist_to_PS(x1 + 320, y1 + 160, 1, EVENT_COMBINATION, 18, 3, 3, &d.comb_pos);

    // The switches; the leading-unfavourable and main-combinations boxes
    // share their place.
    d.box_no_imperfection =
        Add_Toggle_to_PS(x1 + 20, y1 + 228, EVENT_SWITCH, "Lastkollektive auch ohne", &loaded.allow_no_imperfection);
    d.box_signs =
        Add_Toggle_to_PS(x1 + 20, y1 + 260, EVENT_SWITCH, "Imperfektionen (+/-) ansetzen",
                         &Lkom_Get_Walk_Inputs().imperfection_signs);
    d.box_several = Add_Toggle_to_PS(x1 + 20, y1 + 280, EVENT_SWITCH, "unterschiedliche Imperfektionen",
                                     &loaded.allow_several_imperfections);
    d.box_leading = Add_Toggle_to_PS(x1 + 20, y1 + 314, EVENT_SWITCH, "mindestens ein Lastfall der führenden"_cp,
                                     &loaded.leading_unfavourable);
    d.box_main =
        Add_Toggle_to_PS(x1 + 20, y1 + 314, EVENT_SWITCH, "Hauptkombinationen generieren", &loaded.main_combinations);

    // The leading actions: the selection list in one column.
    Nchw_Selection_List& list = Nchw_Get_Selection_List();
    list.basis = 0;
    list.variable_only = 1;
    list.rows_per_column = 99999;
    list.scroll_offset = 0;
    list.scroll_offset_y = 0;
    Nchw_Update_List_Column_Width();
    d.leading_escape = Add_Escape_Area_to_PS(x1 + 290, y1 + 258, x1 + 485, y1 + 350, 0, EVENT_LEADING);
    d.leading_area = Add_Scrollable_Area_to_PS(x1 + 290, y1 + 258, x1 + 485, y1 + 350, 1, 0, 0, 0,
                                               Nchw_Selection_List_Callback, nullptr, 0);
    d.leading_slider = Add_VSlider_to_Scrollable_Area(d.leading_area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(d.leading_area, 195,
                                        21 + NCHW_LIST_ROW_HEIGHT * Count_Variable_Actions() + 10);

    // The panes of the two drag-and-drop tabs and the slider over the
    // grouping panes.
    static const int pane_events[6] = {301, 302, 303, 201, 202, 203};
    for (int i = 0; i < 6; ++i) {
        Pane& p = d.panes[i];
        p.escape = Add_Escape_Area_to_PS(x1 + p.x1, y1 + p.y1, x1 + p.x2, y1 + p.y2, 0, pane_events[i]);
        p.area = Add_Scrollable_Area_to_PS(x1 + p.x1, y1 + p.y1, x1 + p.x2, y1 + p.y2, 1, 0, 0, 0,
                                           Lkom_Pane_Draw_Callback, nullptr, 0);
        p.slider = Add_VSlider_to_Scrollable_Area(p.area, 0, 0, 0, 0);
        Resize_Origin_of_Scrollable_Area_PS(p.area, p.x2 - p.x1 + 1, Lkom_Pane_Content_Height(p.code));
        Lkom_Set_Pane_Slider(p.code, p.slider);
    }
    d.group_slider_area = Add_Scrollable_Area_to_PS(x1 + 228, y1 + 108, x1 + 455, y1 + 109, 0, 0, 0, 0,
                                                    Lkom_Pane_Slider_Callback, nullptr, 0);
    d.group_slider = Add_HSlider_to_Scrollable_Area(d.group_slider_area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(d.group_slider_area, 228 + LKOM_PANE_SLIDER_RANGE, 2);
    Set_Scrollable_Area_PS(d.group_slider_area, Lkom_Slider_Position(Lkom_First_Visible_Pane), 0);
    Lkom_Set_Slider_Area(d.group_slider_area);

    // The factor table.
    d.factor_escape = Add_Escape_Area_to_PS(x1 + 14, y1 + 80, x1 + 500, y1 + 350, 0, EVENT_FACTORS);
    d.factors = Area_Create(x1 + 14, y1 + 80, x1 + 500, y1 + 350, 0, 1);

    d.ok = Add_Single_Button_to_PS(x2 - 52, y2 - 40, 1, EVENT_OK, "", SYMBOLIC_OK_RASTER, 0);
    d.stop = Add_Single_Button_to_PS(x1 + 16, y2 - 40, 1, EVENT_BREAK, "", SYMBOLIC_BREAK_RASTER, 0);
    d.help = Add_Help_to_PS((x1 + x2) / 2 - 18, y2 - 40, 1, 0, 0, "LKOM_GENERATION");
    Prop_Sheet_Displacement(&d.dx, &d.dy);
}

// A choice in the lists of the tab "allgemein": a check that cannot take
// collectives and red entries are refused; the lists below a changed one
// are filled anew with their presets.
void Take_List_Event(Dialog& d, int code, int* previous_check) {
    const Nchw_Check_Type* type = d.Type();
    switch (code) {
        case EVENT_CHECK: {
            Nchw_Check* chosen = Check_At(d.check_pos);
            if (!chosen || !Takes_Lkoms(chosen)) {
                const char* lines[] = {"Dem soeben ausgewählten Nachweis"_cp, "kann im aktuellen Rechenmodus",
                                       "kein Lastkollektiv zugeordnet werden!"};
                Say(lines, 3);
                d.check_pos = *previous_check;
                break;
            }
            *previous_check = d.check_pos;
            d.check = chosen;
            Fill_Rule_List(d, true);
            Fill_Kind_List(d, true);
            Fill_Combination_List(d, true);
            break;
        }
        case EVENT_RULE:
            if (!type || !(type->rule_mask >> d.rule_pos & 1)) {
                Nchw_Show_Not_Allowed_Hint(d.check);
                d.rule_pos = type ? Bit_Position(type->default_rule) : 0;
            }
            Fill_Combination_List(d, true);
            break;
        case EVENT_CHECK_KIND:
            if (!type || !(type->check_kind >> d.kind_pos & 1)) {
                Nchw_Show_Not_Allowed_Hint(d.check);
                Fill_Kind_List(d, true);
            }
            Fill_Combination_List(d, true);
            break;
        case EVENT_COMBINATION:
            if (!d.comb_gamma && (!type || !(type->combination_mask >> d.comb_pos & 1))) {
                Nchw_Show_Not_Allowed_Hint(d.check);
                d.comb_pos = type ? Bit_Position(type->default_combination_kind) : 0;
                if (d.comb_pos > 2) d.comb_pos = 0;
            }
            break;
        default: break;
    }
}

// The event of an escape area (a list, a pane, the factor table) that a
// key or another button rather than a left press caused: Enter and Esc act
// as OK and break; other keys are dropped (0, nothing to do) unless the
// area takes them (the factor table).
int Redirected_Key(int code, bool area_takes_keys) {
    if (M_LEFT) return code;
    const int key = hitkey();
    if (key == 13 || key == 27) {
        getkey();
        return key == 13 ? EVENT_OK : EVENT_BREAK;
    }
    if (area_takes_keys) return code;
    if (key >= 0) getkey();
    return 0;
}

// After adoption: the tree anew, the rule's item and page when a rule
// remains, else the check's.
void Show_Result(Nchw_Check* check, Nchw_Genrule* rule) {
    if (!Nchw_Manager_Open) return;
    Nchw_Clear_Tree(0);
    Nchw_Build_Tree(0);
    if (Nchw_Tree) {
        redrawTreeView(Nchw_Tree);
        if (TreeView_Element* e = Nchw_Tree_Element(rule ? rule->tree_item : check->tree_item))
            showTreeViewElement(Nchw_Tree, e, 1);
    }
    if (rule)
        Nchw_Show_Genrule_Page(rule);
    else
        Nchw_Show_Check_Page(check);
}

}  // namespace

int Lkom_Edit_Generation_Dialog(Nchw_Genrule* rule) {
    Nchw_Check* check = rule ? rule->check : Choose_Check();
    if (!check || !Takes_Lkoms(check)) {
        if (!rule) {
            const char* lines[] = {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                                   "Lastkollektiv zugeordnet werden kann."};
            Say(lines, 3);
            return -1;
        }
        if (!check) return -1;
    }
    Dialog d;
    d.check = check;
    d.editing = rule ? 1 : 0;
    d.check_pos = Nchw_Index_Of_Check(check);
    Lkom_Loaded_Rule& loaded = Lkom_Get_Loaded_Rule();
    const Lkom_Genrule_Defaults& defaults = Lkom_Get_Defaults_Record();
    loaded.check_index = d.check_pos;

    // The working state: the lists, the settings of the rule or the
    // defaults of a new one, the factor rows.
    Lkom_Alloc_Lists();
    Lkom_Load_Genrule_Settings(rule);
    if (!rule) {
        const int code = check->type ? check->type->code : 0;
        loaded.allow_no_imperfection =
            Nchw_Imperfection_Table.count == 0 ? 1 : defaults.default_allow_no_imperfection;
        loaded.allow_several_imperfections = defaults.default_allow_several_imperfections;
        Lkom_Get_Walk_Inputs().imperfection_signs = defaults.default_imperfection_signs;
        loaded.leading_unfavourable = code == 121 || code == 125 ? 0 : defaults.default_leading_unfavourable;
        loaded.main_combinations = defaults.default_main_combinations;
    }
    Lkom_Prepare_Item_Arrays();

    const int buffering = pxBuff(-1);
    if (Centre_X < 0) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
    }
    int x1 = Centre_X - 258, y1 = Centre_Y - 202, x2 = Centre_X + 258, y2 = Centre_Y + 201;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    d.left = x1;
    d.top = y1;
    Build_Sheet(d, loaded);
    Fill_Rule_List(d, true);
    Fill_Kind_List(d, true);
    if (rule) {
        d.rule_pos = loaded.rule_index >= 0 && loaded.rule_index < 4 ? loaded.rule_index : 0;
        d.kind_pos = loaded.check_kind == 1 ? 1 : 0;
    }
    Fill_Combination_List(d, !rule);
    if (rule) {
        // A stored kind the list no longer offers falls back to the first.
        const int offered = d.comb_gamma && check->type && check->type->default_combination_kind == 1 ? 1 : 3;
        d.comb_pos = loaded.combination_kind >= 0 && loaded.combination_kind < offered ? loaded.combination_kind : 0;
        Lkom_Load_Genrule_Factors(rule);
    } else {
        loaded.factorisation = 1;
        loaded.situation = 0;
        Take_Choices(d, loaded);
        Lkom_Apply_Standard_Factors();
    }
    Activate_Prop_Sheet();
    Register_Panes(d);
    Show_Tab(d, loaded, TAB_GENERAL);
    pxBuff(buffering);

    int previous_check = d.check_pos;
    int mode = -1;
    for (;;) {
        int code = Edit_Prop_Sheet();
        Register_Panes(d);
        if (code == EVENT_LEADING || code == EVENT_LEADING_AREA || (code >= 201 && code <= 203) ||
            (code >= 301 && code <= 303) || code == EVENT_FACTORS)
            code = Redirected_Key(code, code == EVENT_FACTORS);
        if (code == EVENT_BREAK || code < 0 || Wt_Frame_Closed()) break;
        switch (code) {
            case TAB_GENERAL: case TAB_GROUPING: case TAB_COLUMNS: case TAB_FACTORS:
                Show_Tab(d, loaded, code);
                continue;
            case EVENT_CHECK: case EVENT_RULE: case EVENT_CHECK_KIND: case EVENT_COMBINATION:
                Take_List_Event(d, code, &previous_check);
                Show_Tab(d, loaded, TAB_GENERAL);
                continue;
            case EVENT_LEADING: case EVENT_LEADING_AREA:
                Nchw_Track_Selection_Click(d.X(290), d.Y(258), d.X(485), d.Y(350));
                continue;
            case EVENT_FACTORS:
                if (d.factors >= 0) Lkom_Factor_Table_Event(d.factors);
                continue;
            default: break;
        }
        if (code >= 201 && code <= 203) {
            Lkom_Drag_List_Entry(LKOM_PANE_BOTH + code - 201);
            continue;
        }
        if (code >= 301 && code <= 303) {
            Lkom_Drag_List_Entry(LKOM_PANE_UNGROUPED + code - 301);
            continue;
        }
        if (code != EVENT_OK) continue;

        // OK: generate with the progress line in the sheet.
        Take_Choices(d, loaded);
        Lkom_Apply_Columns();
        if (loaded.factorisation == 1) Lkom_Apply_Standard_Factors();
        Change_Activity_PS(d.ok, 0);
        Change_Activity_PS(d.stop, 0);
        Change_Activity_PS(d.help, 0);
        const int n = Lkom_Dialog_Generate(d.X(0), d.Y(0));
        Change_Activity_PS(d.ok, 1);
        Change_Activity_PS(d.stop, 1);
        Change_Activity_PS(d.help, 1);
        if (n < 0) continue;  // a long run not started
        mode = Lkom_Adoption_Sheet(d.check, n, d.editing);
        if (mode >= 0) break;
        Lkom_Reset_Generated_Holder();
    }
    Centre_X = d.X(SHEET_WIDTH / 2);
    Centre_Y = d.Y(SHEET_HEIGHT / 2);
    if (d.factors >= 0) Area_Delete(d.factors);
    if (d.labels >= 0) Area_Delete(d.labels);
    Lkom_Forget_Pane_Areas();
    Undefine_Prop_Sheet();
    Nchw_Get_Selection_List().variable_only = 0;
    if (mode < 0) {
        Lkom_Reset_Generated_Holder();
        Lkom_Free_Lists();
        return -1;
    }
    Nchw_Genrule* remaining = Lkom_Adopt_Generated(d.check, mode, rule);
    Lkom_Free_Lists();
    Show_Result(d.check, remaining);
    return mode;
}
