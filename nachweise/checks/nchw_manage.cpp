// The checks management sheet: opening with the host's configuration, the
// button bar with the host's buttons, the page widgets made once per run,
// the tree, the loop that dispatches the bar, the keys, the page edits and
// the tree events, and closing with the selection handed back.
#include "nachweise/checks/nchw_manage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "forms/comment_sheet.h"
#include "nachweise/actions/einw_lookup.h"
#include "nachweise/checks/lkom_dialog.h"
#include "nachweise/checks/lkom_generate.h"
#include "nachweise/checks/lkom_genrule.h"
#include "nachweise/actions/manage_frame.h"
#include "nachweise/checks/nchw_update.h"
#include "nachweise/checks/nchw_add.h"
#include "nachweise/checks/nchw_checks.h"
#include "nachweise/checks/nchw_delete.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_general_sheet.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/checks/nchw_lkom_table.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_types.h"
#include "nachweise/checks/nchw_userextr.h"
#include "nachweise/checks/nchw_views.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"
#include "platform/treeview.h"
#include "support/comment_wrap.h"
#include "support/gui.h"
#include "support/strtool.h"
#include "support/txtkey.h"

namespace {

constexpr int SHEET_CAPACITY = 120;

// Events of the sheet.
constexpr int EV_NEW_CHECK = 1;
constexpr int EV_NEW_EXTR = 2;
constexpr int EV_NEW_LKOM = 3;
constexpr int EV_SETTINGS = 4;
constexpr int EV_GENERATE = 5;
constexpr int EV_DELETE = 6;
constexpr int EV_STATUS = 7;
constexpr int EV_CANCEL = 8;
constexpr int EV_KEY = 9;
constexpr int EV_HELP = 10;
constexpr int EV_FINISH = 11;
constexpr int EV_MOVED = 12;
constexpr int EV_CHECK_NUMBER = 13;
constexpr int EV_COMMENT = 14;
constexpr int EV_CHECK_NAME = 15;
constexpr int EV_CHECK_ACTIVE = 16;
constexpr int EV_CHECK_HELP = 17;
constexpr int EV_CHECK_OPTIONS = 18;
constexpr int EV_SELECTION_MODE = 19;  // 19, 20, 21
constexpr int EV_SELECT_OBJECTS = 22;  // 22, 23, 24
constexpr int EV_EXTR_NUMBER = 25;
constexpr int EV_EXTR_NAME = 26;
constexpr int EV_EXTR_STANDARD = 27;
constexpr int EV_EXTR_USER = 28;
constexpr int EV_EXTR_MORE = 29;
constexpr int EV_EXTR_TABLE = 30;
constexpr int EV_GENRULE_NUMBER = 43;
constexpr int EV_GENRULE_NAME = 44;
constexpr int EV_GENRULE_LIST = 45;
constexpr int EV_GENRULE_EDIT = 46;
constexpr int EV_HOST_BUTTON = 47;  // 47 .. 50
constexpr int EV_TREE = 51;         // and above
constexpr int EV_BAR_MAX = 14;

// The bar: the picture under the buttons, the buttons' left edges and hints.
// The buttons take their faces from the picture.
constexpr int BAR_PICTURE_TOP = 38;
constexpr int BAR_PICTURE_WIDTH = 440;
constexpr int BAR_PICTURE_HEIGHT = 33;
struct Bar_Button {
    int offset;
    int event;
    const char* hint;
};
const Bar_Button BAR[] = {
    {11, EV_NEW_CHECK, "einen neuen\nNachweis erzeugen"},
    {47, EV_NEW_EXTR, "eine neue\nExtremierungsvorschrift\nhinzufügen"_cp},
    {83, EV_NEW_LKOM, "ein neues\nLastkollektiv\nhinzufügen"_cp},
    {119, EV_GENERATE, "Lastkollektive generieren"},
    {166, EV_COMMENT, "benutzerdefinierte\nAnmerkungen"},
    {202, EV_DELETE, "aktuelles Objekt\nlöschen"_cp},
    {249, EV_SETTINGS, "allgemeine Nachweiseinstellungen"},
    {285, EV_STATUS, "aktuellen\nZustand\nüberprüfen"_cp},
    {332, EV_CANCEL, "Nachweisbearbeitung\nabbrechen"},
    {368, EV_HELP, "Hilfe"},
    {404, EV_FINISH, "Ende Nachweise"},
};
// A 32 x 21 picture without bits: the button is a 36 x 25 face snapped
// from the screen.
const RWB_Image SNAPPED_FACE = {32, 21, nullptr, 0};

// Layout of the sheet below the bar: the tree on the left, the page
// rectangle on the right (page coordinates for its widgets).
constexpr int BODY_TOP = 78;
constexpr int TREE_LEFT = 11;
constexpr int TREE_RIGHT = 250;
constexpr int PAGE_LEFT = 257;

// ---- State of the run ----------------------------------------------------------------

struct Sheet_State {
    Manage_Frame frame;  // the remembered centre and the user's displacement
    TreeView_Colours saved_colours = {};
    Nchw_Manage_Config config = {};
    int buttons[EV_BAR_MAX + 1] = {};
    int left = 0, top = 0, right = 0, bottom = 0;  // the sheet as defined
    TreeView_Descriptor tree = {};
    int saved_stored_rules = 1;
    bool running = false;
};
Sheet_State S;

const Nchw_Manage_Config DEFAULT_CONFIG = {0, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};

// The page's number field as a whole number (a value that is no number
// keeps old).
int Field_Number(Nchw_Page_View& view, int old) {
    const double v = view.page.number;
    if (!std::isfinite(v)) return old;
    if (v > 2.0e9) return 2000000000;
    if (v < -2.0e9) return -2000000000;
    return static_cast<int>(std::trunc(v));
}

// Whether the page's name field differs from the object's name (a longer
// check name whose first 30 characters stand in the field is unchanged).
bool Name_Changed(Nchw_Page_View& view, const char* name) {
    const std::size_t room = sizeof view.page.name - 1;
    if (std::strlen(name) > room && std::strlen(view.page.name) == room)
        return std::strncmp(view.page.name, name, room) != 0;
    return std::strcmp(view.page.name, name) != 0;
}

// ---- Rebuilding the tree -------------------------------------------------------------

void Show_Item(int handle) {
    TreeView_Element* e = Nchw_Tree_Element(handle);
    if (Nchw_Tree && e) showTreeViewElement(Nchw_Tree, e, 1);
}

// The tree anew after a change of a number or name; the object's item
// becomes the selection. The sorting is the caller's.
void Rebuild(const int* item) {
    const int buffering = pxBuff(-1);
    Nchw_Clear_Tree(0);
    Nchw_Build_Tree(0);
    Nchw_Redraw_Tree();
    if (item) Show_Item(*item);
    pxBuff(buffering);
}

// Stable insertion sort of a check's generation rules by ascending number.
void Sort_Genrules(Nchw_Check* check) {
    std::vector<Nchw_Genrule*> rules;
    for (Nchw_Genrule* g = check->genrule_head; g; g = g->next) rules.push_back(g);
    for (std::size_t i = 1; i < rules.size(); ++i)
        for (std::size_t j = i; j > 0 && rules[j]->number < rules[j - 1]->number; --j) std::swap(rules[j], rules[j - 1]);
    Nchw_Genrule* prev = nullptr;
    for (Nchw_Genrule* g : rules) {
        g->prev = prev;
        if (prev) prev->next = g;
        prev = g;
    }
    if (prev) prev->next = nullptr;
    check->genrule_head = rules.empty() ? nullptr : rules.front();
    check->genrule_tail = prev;
}

// The number field into the object's number (truncated) and its selected
// number; false when it did not change.
template <class T>
bool Renumber(Nchw_Page_View& view, T* object, int* selected) {
    if (!object) return false;
    const int number = Field_Number(view, object->number);
    if (number == object->number) return false;
    object->number = number;
    *selected = number;
    return true;
}

// The name field into the object's name when it changed (apostrophes made
// grave accents), and the tree anew.
template <class T>
void Rename(Nchw_Page_View& view, T* object) {
    if (!object || !Name_Changed(view, object->name)) return;
    Einw_Replace_Apostrophes(view.page.name);
    std::snprintf(object->name, sizeof object->name, "%s", view.page.name);
    Rebuild(&object->tree_item);
}

// ---- Checks ----------------------------------------------------------------------------

void Check_Number(Nchw_Page_View& view) {
    Nchw_Check* c = Nchw_Current_Check;
    if (!c) return;
    if (!(view.page.number >= 1.0)) {
        view.page.number = 1.0;
        Nchw_Set_Activity(view.check_widgets.number_field, 1);
    }
    if (!Renumber(view, c, &Nchw_Selected_Numbers.check)) return;
    Nchw_Sort_Checks();
    Rebuild(&c->tree_item);
}


void Check_Comment() {
    Nchw_Check* c = Nchw_Current_Check;
    if (!c || !Nchw_Comments_Enabled) return;
    char title[128];
    std::snprintf(title, sizeof title, "Anmerkungen zum Nachweis %d: %s", c->number, Str_Trim(c->name).c_str());
    Comment_Sheet_Refuse_Next(COMMENT_UNKEPT);
    c->comment = Comment_Edit_Sheet(c->comment, title);
}

void Check_Active(Nchw_Page_View& view) {
    Nchw_Check* c = Nchw_Current_Check;
    if (!c) return;
    c->flags = view.page.active ? (c->flags | 1) : (c->flags & ~1);
    Nchw_Set_Activity(view.check_widgets.object_area, 0);
    Nchw_Draw_Check_Type_Info();
}

// ---- Extremisation rules ---------------------------------------------------------------

void Extr_Number(Nchw_Page_View& view) {
    Nchw_Extr* r = Nchw_Current_Extr;
    if (!Renumber(view, r, &Nchw_Selected_Numbers.extr)) return;
    if (r->check) Nchw_Sort_Extr_List(&r->check->extr_head, &r->check->extr_tail);
    Rebuild(&r->tree_item);
}


// "standard": the standard rows of the rule's check, taken after a question
// when they differ from the rule's rows.
void Extr_Standard(Nchw_Page_View& view) {
    Nchw_Extr* r = Nchw_Current_Extr;
    if (!r || r->table_mode == 1) return;
    r->table_mode = 1;
    int count = 0, rule = r->rule[0], basis = r->basis[0], kind = r->check_kind[0];
    int combination = r->combination_kind[0];
    Nchw_Factor_Record* rows = Nchw_Get_Check_Factor_Records(r->check, &count, &rule, &basis, &kind, &combination);
    if (!rows) count = 0;
    if (!Nchw_Compare_Factor_Records(rows, count, r->rows, r->rows ? r->row_count : 0)) {
        Nchw_Free_Block(rows);
        Nchw_Show_Extr_Page(r);
        return;
    }
    Init_Message();
    Fill_Message("Soll der Tabelleninhalt auf");
    Fill_Message("\"Standard\"");
    Fill_Message("zurückgesetzt werden?"_cp);
    if (Answer_is_Yes(1)) {
        Nchw_Free_Block(r->rows);
        r->rows = rows;
        r->row_count = count;
        r->rule[0] = r->rule[1] = rule;
        r->basis[0] = r->basis[1] = basis;
        r->check_kind[0] = r->check_kind[1] = kind;
        r->combination_kind[0] = r->combination_kind[1] = combination;
        r->gamma_set[0] = r->gamma_set[1] = 0;
        Nchw_Show_Extr_Page(r);
        return;
    }
    r->table_mode = 2;
    view.page.table_mode = 2;
    Nchw_Set_Activity(view.extr_widgets.standard_radio, 1);
    Nchw_Set_Activity(view.extr_widgets.user_radio, 1);
    Nchw_Free_Block(rows);
}

void Extr_User() {
    Nchw_Extr* r = Nchw_Current_Extr;
    if (!r || r->table_mode == 2) return;
    r->table_mode = 2;
    Nchw_Show_Extr_Page(r);
}

void Extr_More() {
    Nchw_Extr* r = Nchw_Current_Extr;
    if (!r || !r->check || !r->check->type) return;
    Nchw_Generate_User_Extr_Dialog(r->check, r);
    Nchw_Show_Extr_Page(r);
}

// The factor table into the rule's rows.
void Extr_Table(Nchw_Page_View& view) {
    Nchw_Extr* r = Nchw_Current_Extr;
    const int t = view.extr_widgets.table;
    if (!r || t <= 0) return;
    const int n = Inquire_Tabel_Length(t);
    Nchw_Factor_Record* rows = nullptr;
    if (n > 0) {
        std::vector<double> col[5];
        for (int c = 0; c < 5; ++c) {
            col[c].assign(static_cast<std::size_t>(n), 0.0);
            Get_Doub_Column_of_Tabel(t, c, col[c].data());
        }
        rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(static_cast<std::size_t>(n), sizeof *rows));
        if (!rows) {
            Nchw_Show_Alloc_Error("Extremierungstabelle kann nicht gespeichert werden!");
            return;
        }
        for (int i = 0; i < n; ++i) {
            const double number = std::isfinite(col[0][i]) ? std::fmax(-2.0e9, std::fmin(2.0e9, col[0][i])) : 0.0;
            rows[i] = {static_cast<int>(std::lround(number)), col[1][i], col[2][i], col[3][i], col[4][i]};
        }
    }
    Nchw_Free_Block(r->rows);
    r->rows = rows;
    r->row_count = rows ? n : 0;
}

// ---- Collectives -----------------------------------------------------------------------

void Lkom_Number(Nchw_Page_View& view) {
    Nchw_Lkom* l = Nchw_Current_Lkom;
    if (!Renumber(view, l, &Nchw_Selected_Numbers.lkom)) return;
    if (l->check) Nchw_Sort_Lkom_List(&l->check->lkom_head, &l->check->lkom_tail);
    Rebuild(&l->tree_item);
}


// A copy of the current collective in its check, numbered one above the
// check's highest collective and named after its number.
void Lkom_Duplicate() {
    Nchw_Lkom* source = Nchw_Current_Lkom;
    if (!source || !source->check) return;
    Nchw_Check* check = source->check;
    int highest = source->number;
    for (const Nchw_Lkom* l = check->lkom_head; l; l = l->next)
        if (l->number > highest) highest = l->number;
    if (highest >= 2000000000) return;
    Nchw_Lkom_Entry* entries = nullptr;
    const int count = source->entries ? source->entry_count : 0;
    if (count > 0) {
        entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(static_cast<std::size_t>(count), sizeof *entries));
        if (!entries) {
            Nchw_Show_Alloc_Error("Lastkollektiv kann nicht dupliziert werden!");
            return;
        }
        std::memcpy(entries, source->entries, static_cast<std::size_t>(count) * sizeof *entries);
    }
    Nchw_Lkom* copy = Nchw_Create_Lkom(check);
    if (!copy) {
        Nchw_Free_Block(entries);
        return;
    }
    copy->number = highest + 1;
    char name[32];
    std::snprintf(name, sizeof name, "Lastkollektiv %d", copy->number);
    std::snprintf(copy->name, sizeof copy->name, "%-30.30s", name);
    for (int i = 0; i < 2; ++i) {
        copy->rule[i] = source->rule[i];
        copy->leading[i] = source->leading[i];
        copy->check_kind[i] = source->check_kind[i];
        copy->combination_kind[i] = source->combination_kind[i];
        copy->gamma_set[i] = source->gamma_set[i];
    }
    copy->entries = entries;
    copy->entry_count = entries ? count : 0;
    ++check->lkom_count;
    Nchw_Sort_Lkom_List(&check->lkom_head, &check->lkom_tail);
    Nchw_Selected_Numbers = {check->number, -1, copy->number, -1};
    Rebuild(&copy->tree_item);
    Nchw_Show_Lkom_Page(copy);
}

void Lkom_Create_Table() {
    Nchw_Lkom* l = Nchw_Current_Lkom;
    if (!l || !l->check || !l->check->type) return;
    Nchw_Create_Lkom_Table_Dialog(l->check->type, l);
    Nchw_Show_Lkom_Page(l);
}

// ---- Generation rules ------------------------------------------------------------------

void Genrule_Number(Nchw_Page_View& view) {
    Nchw_Genrule* g = Nchw_Current_Genrule;
    if (!Renumber(view, g, &Nchw_Selected_Numbers.genrule)) return;
    if (g->check) Sort_Genrules(g->check);
    Rebuild(&g->tree_item);
}


// The collectives the current generation rule gives, in the overview.
void Genrule_List() {
    Nchw_Genrule* g = Nchw_Current_Genrule;
    if (!g) return;
    Lkom_Load_Genrule_Settings(g);
    Lkom_Load_Genrule_Factors(g);
    Do_Generate_Lkoms();
    Lkom_Make_Generated_List();
    Nchw_Current_Lkom = Lkom_Generated_Holder.lkom_head;
    Nchw_Show_Lkom_Overview();
    Nchw_Current_Lkom = nullptr;
    Lkom_Reset_Generated_Holder();
}

// ---- The bar ---------------------------------------------------------------------------

// The delete button and key act unless an automatic rule is shown or the
// page forbids deleting.
bool Delete_Allowed(Nchw_Page_View& view) {
    if (Nchw_Current_Extr && Nchw_Current_Extr->auto_kind != 0) return false;
    return view.delete_allowed != 0;
}

bool Comment_Allowed() { return Nchw_Current_Check && Nchw_Comments_Enabled; }

void Update_Buttons(Nchw_Page_View& view) {
    Nchw_Set_Activity(S.buttons[EV_DELETE], Delete_Allowed(view) ? 1 : -1);
    Nchw_Set_Activity(S.buttons[EV_COMMENT], Comment_Allowed() ? 1 : -1);
}

void Add_Bar() {
    pxDrawTransparentDIB("nchwbuts.bmp", S.left + 10, S.top + BAR_PICTURE_TOP, S.left + 10 + BAR_PICTURE_WIDTH - 1,
                         S.top + BAR_PICTURE_TOP + BAR_PICTURE_HEIGHT - 1, 201, -1, 192, 192, 192);
    for (int& b : S.buttons) b = 0;
    for (const Bar_Button& row : BAR) {
        const int b = Add_Single_Button_to_PS(S.left + row.offset, S.top + NCHW_MANAGE_BAR_TOP, 1, row.event, "",
                                              &SNAPPED_FACE, 0);
        S.buttons[row.event] = b;
        Gui_Reset_Button(b, 1, row.hint);
    }
    const int flags = S.config.flags;
    if (flags & NCHW_MANAGE_NO_NEW_CHECK) Nchw_Set_Activity(S.buttons[EV_NEW_CHECK], -1);
    if (flags & NCHW_MANAGE_NO_NEW_EXTR) Nchw_Set_Activity(S.buttons[EV_NEW_EXTR], -1);
    if (flags & NCHW_MANAGE_NO_NEW_LKOM) Nchw_Set_Activity(S.buttons[EV_NEW_LKOM], -1);
    if (flags & NCHW_MANAGE_NO_GENERATION) Nchw_Set_Activity(S.buttons[EV_GENERATE], -1);
    if (Nchw_Settings_Flags == 0) Nchw_Set_Activity(S.buttons[EV_SETTINGS], -1);

    // The host's buttons at the right end, after a double line.
    const Nchw_Host_Values& host_values = Nchw_Get_Host_Values();
    const int count = host_values.sheet_button_count;
    const int n = count < 0 ? 0 : std::min(count, NCHW_MAX_SHEET_BUTTONS);
    if (n == 0) return;
    const int first = S.right - 46 - NCHW_MANAGE_HOST_PITCH * (n - 1);
    Draw_Funny_Line_to_PS(4, first - 8, S.top + BAR_PICTURE_TOP, first - 8, S.top + BAR_PICTURE_TOP + 30);
    Draw_Funny_Line_to_PS(4, first - 5, S.top + BAR_PICTURE_TOP, first - 5, S.top + BAR_PICTURE_TOP + 30);
    for (int i = 0; i < n; ++i) {
        const int x = first + NCHW_MANAGE_HOST_PITCH * i;
        const int y = S.top + NCHW_MANAGE_BAR_TOP;
        const Nchw_Sheet_Button& host = host_values.sheet_buttons[i];
        pxDrawTransparentDIB(host.picture, x, y, x + 35, y + 24, 201, -1, 192, 192, 192);
        const int b = Add_Single_Button_to_PS(x, y, 1, EV_HOST_BUTTON + i, "", &SNAPPED_FACE, 0);
        Gui_Reset_Button(b, 1, host.hint);
    }
}

// ---- The pages' widgets ------------------------------------------------------------------

void Add_Check_Widgets(Nchw_Page_View& view, int x, int y) {
    Nchw_Check_Page_Widgets& w = view.check_widgets;
    w = {};
    w.number_field = Add_Float_to_PS(x + 12, y + 22, 4, EV_CHECK_NUMBER, "%4.0f", &view.page.number);
    w.name_field = Add_Text_to_PS(x + 64, y + 22, 30, EV_CHECK_NAME, view.page.name);
    w.active_box = Add_Toggle_to_PS(x + 20, y + 75, EV_CHECK_ACTIVE, "", &view.page.active);
    w.help_button = Add_Single_Button_to_PS(x + 372, y + 96, 1, EV_CHECK_HELP, "", SYMBOLIC_HELP_RASTER, 0);
    w.options_button = Add_Single_Button_to_PS(x + 200, y + 116, 1, EV_CHECK_OPTIONS, "", SYMBOLIC_MORE_RASTER, 0);
    for (int slot = 0; slot < NCHW_MAX_OBJECT_KINDS; ++slot) {
        const int row = y + 168 + 26 * slot;
        w.mode_event[slot] = EV_SELECTION_MODE + slot;
        w.select_event[slot] = EV_SELECT_OBJECTS + slot;
        w.mode_list[slot] =
            Add_Stringlist_to_PS(x + 12, row, 1, w.mode_event[slot], 28, 1, 3, &view.page.list_position[slot]);
        w.select_button[slot] =
            Add_Single_Button_to_PS(x + 372, row - 4, 1, w.select_event[slot], "", SYMBOLIC_MORE_RASTER, 0);
    }
    w.object_area = Add_Scrollable_Area_to_PS(x + 8, y + 250, x + NCHW_PAGE_WIDTH - 8, y + NCHW_PAGE_HEIGHT - 6, 1, 0,
                                              0, 0, nullptr, nullptr, 0);
    Nchw_Info_Panel = {x + 8, y + 250, x + NCHW_PAGE_WIDTH - 8, y + NCHW_PAGE_HEIGHT - 6};
}

void Add_Extr_Widgets(Nchw_Page_View& view, int x, int y) {
    Nchw_Extr_Page_Widgets& w = view.extr_widgets;
    w = {};
    w.number_field = Add_Float_to_PS(x + 12, y + 22, 4, EV_EXTR_NUMBER, "%4.0f", &view.page.number);
    w.name_field = Add_Text_to_PS(x + 64, y + 22, 30, EV_EXTR_NAME, view.page.name);
    w.standard_radio =
        Add_Alternativ_Button_to_PS(x + 50, y + 130, &view.page.table_mode, RADIO_BUTTON_LAYOUT, 0, 1, 1, EV_EXTR_STANDARD);
    w.user_radio =
        Add_Alternativ_Button_to_PS(x + 150, y + 130, &view.page.table_mode, RADIO_BUTTON_LAYOUT, 0, 1, 2, EV_EXTR_USER);
    w.table_button = Add_Single_Button_to_PS(x + 372, y + 150, 1, EV_EXTR_MORE, "", SYMBOLIC_MORE_RASTER, 0);
    // One table per basis and heading set, all at the same place; the page
    // shows the one of its rule.
    for (int basis = 0; basis < 2; ++basis)
        for (int heads = 0; heads < 3; ++heads) {
            static const char* const psi[3][2] = {{"ψdom"_cp, "ψsub"_cp}, {"ψNK"_cp, "ψHK"_cp}, {"", ""}};
            const int t = Add_Tabel_to_PS(x + 8, y + 174, 8, EV_EXTR_TABLE);
            Add_Doub_Column_to_Tabel(t, basis == 1 ? "Lf." : "Einw.", 4, "%3.0f");
            Add_Doub_Column_to_Tabel(t, psi[heads][0], 5, "%4.2f");
            Add_Doub_Column_to_Tabel(t, psi[heads][1], 5, "%4.2f");
            Add_Doub_Column_to_Tabel(t, "γsup"_cp, 5, "%4.2f");
            Add_Doub_Column_to_Tabel(t, "γinf"_cp, 5, "%4.2f");
            w.tables[3 * basis + heads] = t;
        }
    w.table = w.tables[0];
}

void Add_Genrule_Widgets(Nchw_Page_View& view, int x, int y) {
    Nchw_Genrule_Page_Widgets& w = view.genrule_widgets;
    w = {};
    w.number_field = Add_Float_to_PS(x + 12, y + 22, 4, EV_GENRULE_NUMBER, "%3.0f", &view.page.number);
    w.name_field = Add_Text_to_PS(x + 64, y + 22, 30, EV_GENRULE_NAME, view.page.name);
    w.list_button = Add_Single_Button_to_PS(x + 150, y + 205, 1, EV_GENRULE_LIST, "Lastkollektive\nauflisten", nullptr, 1);
    w.edit_button = Add_Single_Button_to_PS(x + 150, y + 255, 1, EV_GENRULE_EDIT,
                                            "Generierungsvorschrift\nbearbeiten", nullptr, 1);
}

void Hide_All_Widgets(Nchw_Page_View& view) {
    for (int h : {view.check_widgets.number_field, view.check_widgets.name_field, view.check_widgets.active_box,
                  view.check_widgets.help_button, view.check_widgets.options_button, view.check_widgets.object_area,
                  view.extr_widgets.number_field, view.extr_widgets.name_field, view.extr_widgets.standard_radio,
                  view.extr_widgets.user_radio, view.extr_widgets.table, view.extr_widgets.table_button,
                  view.genrule_widgets.number_field, view.genrule_widgets.name_field, view.genrule_widgets.list_button,
                  view.genrule_widgets.edit_button})
        Nchw_Set_Activity(h, 0);
    for (int h : view.extr_widgets.tables) Nchw_Set_Activity(h, 0);
    for (int slot = 0; slot < NCHW_MAX_OBJECT_KINDS; ++slot) {
        Nchw_Set_Activity(view.check_widgets.mode_list[slot], 0);
        Nchw_Set_Activity(view.check_widgets.select_button[slot], 0);
    }
}

// ---- Keys ------------------------------------------------------------------------------

void Take_Key(Nchw_Page_View& view) {
    if (hitkey() < 0) return;
    const int key = getkey();
    if (key == RWB_KEY_DEL) {
        if (Delete_Allowed(view)) Nchw_Delete_Current_Object();
        return;
    }
    TreeView_Element* item = Manage_Tree_Step(Nchw_Tree, key);
    if (!item) return;
    showTreeViewElement(Nchw_Tree, item, 1);
    Nchw_Tree_Event(Nchw_Tree, item, TREEVIEW_EV_SELECT, 0);
}

// ---- Opening ---------------------------------------------------------------------------

void Take_Config(Nchw_Page_Config& place, const Nchw_Manage_Config* config) {
    S.config = config ? *config : DEFAULT_CONFIG;
    Nchw_Selected_Numbers = {S.config.select_check, S.config.select_extr, S.config.select_lkom,
                             S.config.select_genrule};
    Nchw_Check_Type_Filter = S.config.type_filter;
    for (int k = 0; k < 5; ++k) place.page_delete_permission[k] = k == 0 ? 0 : 1;
    place.object_selection_off = (S.config.flags & NCHW_MANAGE_NO_OBJECT_SELECTION) ? 1 : 0;
    if (S.config.flags & NCHW_MANAGE_NO_ALTITUDE_EUROCODE) Nchw_Settings_Flags &= 30;
    Lkom_Dialog_Choices& choices = Lkom_Get_Dialog_Choices();
    S.saved_stored_rules = choices.stored_rules_allowed;
    choices.stored_rules_allowed = (S.config.flags & NCHW_MANAGE_NO_STORED_RULES) ? 0 : 1;
}

void Define_Sheet(Nchw_Page_Config& place) {
    if (S.config.flags & NCHW_MANAGE_FULL_SCREEN) {
        pxBgc(MENUE_CI);
        pxCls();
        S.left = 0;
        S.top = 0;
        S.right = NPIXEL_X - 1;
        S.bottom = NPIXEL_Y - 1;
        Define_Prop_Sheet(S.left, S.top, S.right, S.bottom, 1, 130, "Verwaltung der Nachweise", SHEET_CAPACITY, -1);
        S.frame.dx = S.frame.dy = 0;
        Prop_Sheet_Displacement(&S.frame.dx, &S.frame.dy);
    } else {
        Manage_Define_Centred_Sheet(&S.frame, NCHW_MANAGE_WIDTH, NCHW_MANAGE_HEIGHT, "Verwaltung der Nachweise",
                                    SHEET_CAPACITY);
        S.left = S.frame.left;
        S.top = S.frame.top;
        S.right = S.frame.right;
        S.bottom = S.frame.bottom;
    }
    place.page_left = S.left + PAGE_LEFT;
    place.page_top = S.top + BODY_TOP;
}

// The page rectangle and the info panel follow a move of the sheet.
void Follow_Sheet(Nchw_Page_Config& place) {
    const int x = S.left + S.frame.dx + PAGE_LEFT, y = S.top + S.frame.dy + BODY_TOP;
    if (Nchw_Info_Panel.x2 > Nchw_Info_Panel.x1) {
        const int sx = x - place.page_left, sy = y - place.page_top;
        Nchw_Info_Panel = {Nchw_Info_Panel.x1 + sx, Nchw_Info_Panel.y1 + sy, Nchw_Info_Panel.x2 + sx,
                           Nchw_Info_Panel.y2 + sy};
    }
    place.page_left = x;
    place.page_top = y;
}

void Attach_Tree() {
    Nchw_Build_Tree(1);
    TreeView_Descriptor& d = S.tree;
    d = {};
    d.left = S.left + TREE_LEFT;
    d.top = S.top + BODY_TOP;
    d.right = S.left + TREE_RIGHT;
    d.bottom = S.bottom - 10;
    d.centre_x = d.point_x = (d.left + d.right) / 2;
    d.centre_y = d.point_y = (d.top + d.bottom) / 2;
    d.event_code = EV_TREE;
    d.event_fct = Nchw_Tree_Event;
    setTreeViewImages(&d, NCHW_KIND_COUNT, Nchw_Tree_Image_Map, NCHW_KIND_COUNT, Nchw_Tree_Images);
    TreeView_Colours colours = {};
    getTreeViewColours(&colours);
    colours.background = colours.text_background = Nearest_Color_Index(255, 251, 240);
    setTreeViewColours(&colours);
    if (Nchw_Tree) {
        activateTreeView(Nchw_Tree, &d);
        setTreeViewActivity(Nchw_Tree, 1);
    }
}

// Below the start page's texts: why actions and load cases come first.
void Draw_Start_Information(Nchw_Page_Config& place) {
    const int x = place.page_left + 12, y = place.page_top + 96;
    pxDrawTransparentDIB("infospot.bmp", place.page_left + 346, y + 84, place.page_left + 409, y + 147, 201, -1, 0,
                         255, 255);
    static const char* const LINES[] = {"Da den einzelnen Nachweisen Extremierungen",
                                        "und Lastkollektive zugeordnet werden müssen,"_cp,
                                        "die auf bestehende Einwirkungen und Lastfälle"_cp,
                                        "Bezug nehmen, ist es unbedingt sinnvoll,",
                                        "zunächst Einwirkungen und Lastfälle komplett"_cp,
                                        "zu beschreiben."};
    int line_y = y + 100;
    for (const char* line : LINES) {
        Draw_Funny_Text_to_PS(x, line_y, line, FONT_STANDARD, 0);
        line_y += 16;
    }
    Draw_Funny_Text_to_PS(x, line_y + 16, "Weitere Informationen zu diesem Themenbereich:", FONT_STANDARD, 0);
    Draw_Funny_Text_to_PS(x, line_y + 32, "siehe Online-Hilfe", FONT_STANDARD, 1);
}

void Say_Nothing_Defined(const char* what) {
    Init_Message();
    Fill_Message("Es sind aktuell");
    Fill_Message("(noch) keine");
    Fill_Message(what);
    Fill_Message("definiert!");
    Draw_Message();
}

void Show_Selected_Page() {
    TreeView_Selection selection = {};
    if (Nchw_Tree && getTreeViewSelection(Nchw_Tree, &selection) && selection.item &&
        selection.item->item.object) {
        void* object = selection.item->item.object;
        switch (selection.item->item.picture) {
            case NCHW_KIND_CHECK: Nchw_Show_Check_Page(static_cast<Nchw_Check*>(object)); return;
            case NCHW_KIND_EXTR: Nchw_Show_Extr_Page(static_cast<Nchw_Extr*>(object)); return;
            case NCHW_KIND_LKOM: Nchw_Show_Lkom_Page(static_cast<Nchw_Lkom*>(object)); return;
            case NCHW_KIND_GENRULE: Nchw_Show_Genrule_Page(static_cast<Nchw_Genrule*>(object)); return;
            default: break;
        }
    }
    Nchw_Show_Start_Page();
}

// ---- Events ----------------------------------------------------------------------------

void Sheet_Moved() {
    Manage_Move_Tree(&S.tree, S.left + S.frame.dx + TREE_LEFT, S.top + S.frame.dy + BODY_TOP, Nchw_Tree);
}

void Host_Button(int index) {
    const Nchw_Host_Values& host_values = Nchw_Get_Host_Values();
    if (index < host_values.sheet_button_count && index < NCHW_MAX_SHEET_BUTTONS &&
        host_values.sheet_buttons[index].function)
        host_values.sheet_buttons[index].function();
    Nchw_Transfer_Factors();
}

void Dispatch(Nchw_Page_View& view, int event) {
    switch (event) {
        case EV_NEW_CHECK: Nchw_Add_Check_Dialog(); break;
        case EV_NEW_EXTR: Nchw_Add_Extr_Dialog(); break;
        case EV_NEW_LKOM: Nchw_Add_Lkom_Dialog(); break;
        case EV_SETTINGS:
            Nchw_General_Settings_Sheet();
            Nchw_Transfer_Factors();
            break;
        case EV_GENERATE: Lkom_Edit_Generation_Dialog(nullptr); break;
        case EV_DELETE:
            if (Delete_Allowed(view)) Nchw_Delete_Current_Object();
            break;
        case EV_STATUS: Nchw_Show_Check_Status(); break;
        case EV_KEY: Take_Key(view); break;
        case EV_HELP: Helpview(Nchw_Help_Key); break;
        case EV_MOVED: Sheet_Moved(); break;
        case EV_CHECK_NUMBER: Check_Number(view); break;
        case EV_COMMENT: Check_Comment(); break;
        case EV_CHECK_NAME: Rename(view, Nchw_Current_Check); break;
        case EV_CHECK_ACTIVE: Check_Active(view); break;
        case EV_CHECK_HELP:
            if (Nchw_Current_Check && Nchw_Current_Check->type)
                Helpview(Str_Trim(Nchw_Current_Check->type->help_topic).c_str());
            break;
        case EV_CHECK_OPTIONS:
            if (Nchw_Current_Check && Nchw_Current_Check->type && Nchw_Current_Check->type->option_count > 0)
                Nchw_Edit_Check_Options(Nchw_Current_Check->type, Nchw_Current_Check->options);
            break;
        case EV_SELECTION_MODE:
        case EV_SELECTION_MODE + 1:
        case EV_SELECTION_MODE + 2: Nchw_Set_Object_Selection_Mode(event); break;
        case EV_SELECT_OBJECTS:
        case EV_SELECT_OBJECTS + 1:
        case EV_SELECT_OBJECTS + 2: Nchw_Select_Check_Objects(event); break;
        case EV_EXTR_NUMBER: Extr_Number(view); break;
        case EV_EXTR_NAME: Rename(view, Nchw_Current_Extr); break;
        case EV_EXTR_STANDARD: Extr_Standard(view); break;
        case EV_EXTR_USER: Extr_User(); break;
        case EV_EXTR_MORE: Extr_More(); break;
        case EV_EXTR_TABLE: Extr_Table(view); break;
        case NCHW_EV_LKOM_NUMBER: Lkom_Number(view); break;
        case NCHW_EV_LKOM_NAME: Rename(view, Nchw_Current_Lkom); break;
        case NCHW_EV_LKOM_NEXT: Nchw_Goto_Adjacent_Lkom(1); break;
        case NCHW_EV_LKOM_PREVIOUS: Nchw_Goto_Adjacent_Lkom(0); break;
        case NCHW_EV_LKOM_DUPLICATE: Lkom_Duplicate(); break;
        case NCHW_EV_LKOM_OVERVIEW: Nchw_Show_Lkom_Overview(); break;
        case NCHW_EV_LKOM_NO_EDIT: Nchw_Set_Lkom_Column_Mode(0); break;
        case NCHW_EV_LKOM_GENERATE: Lkom_Create_Table(); break;
        case NCHW_EV_LKOM_MODE:
        case NCHW_EV_LKOM_MODE + 1:
        case NCHW_EV_LKOM_MODE + 2: Nchw_Set_Lkom_Column_Mode(event - NCHW_EV_LKOM_MODE + 1); break;
        case NCHW_EV_LKOM_TABLE: Nchw_Store_Lkom_Table(); break;
        case EV_GENRULE_NUMBER: Genrule_Number(view); break;
        case EV_GENRULE_NAME: Rename(view, Nchw_Current_Genrule); break;
        case EV_GENRULE_LIST: Genrule_List(); break;
        case EV_GENRULE_EDIT: Lkom_Edit_Generation_Dialog(Nchw_Current_Genrule); break;
        case EV_HOST_BUTTON:
        case EV_HOST_BUTTON + 1:
        case EV_HOST_BUTTON + 2:
        case EV_HOST_BUTTON + 3: Host_Button(event - EV_HOST_BUTTON); break;
        default:
            if (event >= EV_TREE && Nchw_Tree) updateTreeView(Nchw_Tree, 0, 0, event);
            break;
    }
}

// ---- Closing ---------------------------------------------------------------------------

void Close_Sheet(Nchw_Page_Config& place, Nchw_Page_View& view, Nchw_Manage_Config* config, int event) {
    if (config && event == EV_FINISH) {
        config->select_check = Nchw_Selected_Numbers.check;
        config->select_extr = Nchw_Selected_Numbers.extr;
        config->select_lkom = Nchw_Selected_Numbers.lkom;
    }
    Nchw_Hide_Check_Page();
    Nchw_Hide_Extr_Page();
    Nchw_Hide_Lkom_Page();
    Nchw_Hide_Genrule_Page();
    Nchw_Clear_Tree(0);
    Undefine_Prop_Sheet();
    Nchw_Set_Manager_Open(0);
    Lkom_Set_Generation_Observer(nullptr);
    setTreeViewColours(&S.saved_colours);
    view.check_widgets = {};
    view.extr_widgets = {};
    view.genrule_widgets = {};
    view.lkom_widgets = {};
    Nchw_Info_Panel = {};
    place.object_selection_off = 0;
    Nchw_Check_Type_Filter = nullptr;
    for (int k = 0; k < 5; ++k) place.page_delete_permission[k] = k == 0 ? 0 : 1;
    view.delete_allowed = 0;
    Lkom_Get_Dialog_Choices().stored_rules_allowed = S.saved_stored_rules;
    for (int& b : S.buttons) b = 0;
    S.running = false;
}

}  // namespace

int Nchw_Manage_Button_Offset(int event) {
    for (const Bar_Button& row : BAR)
        if (row.event == event) return row.offset;
    return -1;
}

int Nchw_Manage_Checks(Nchw_Manage_Config* config) {
    if (S.running) return 0;  // the sheet is modal: no second run inside the first
    if (!Nchw_Catalogue_Loaded && !Nchw_Read_Def_File()) return 0;
    Nchw_Page_Config& place = Nchw_Get_Page_Config();
    Nchw_Page_View& view = Nchw_Get_Page_View();
    getTreeViewColours(&S.saved_colours);
    Take_Config(place, config);
    S.running = true;

    const int buffering = pxBuff(-1);
    Define_Sheet(place);
    Add_Bar();
    Add_Check_Widgets(view, place.page_left, place.page_top);
    Add_Extr_Widgets(view, place.page_left, place.page_top);
    view.lkom_widgets = {};
    Nchw_Edit_Lkom_Table_Sheet(place.page_left, place.page_top);
    Add_Genrule_Widgets(view, place.page_left, place.page_top);
    Hide_All_Widgets(view);
    Nchw_Set_Lkom_Column_Mode(view.lkom_column_mode);

    Nchw_Set_Manager_Open(1);
    Attach_Tree();
    Lkom_Set_Generation_Observer(Lkom_Screen_Observer(1));
    Nchw_Install_Lkom_Table_Dialog();
    Nchw_Transfer_Factors();
    Lkom_Prepare_Item_Arrays();
    Set_Windows_Break_Button(EV_CANCEL);
    Set_MoveButton_ReturnCode(EV_MOVED);
    Set_KeyboardBreakEvent_to_PS(EV_KEY);
    Set_ShortKeyOK_Returnvalue(EV_FINISH);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    int event = EV_CANCEL;
    if (Nchw_Action_Table.count <= 0) {
        Say_Nothing_Defined("Einwirkungen");
        Close_Sheet(place, view, config, event);
        return 0;
    }
    if (Nchw_Loadcase_Table.count <= 0) {
        Say_Nothing_Defined("Lastfälle"_cp);
        Close_Sheet(place, view, config, event);
        return 0;
    }
    if (S.config.flags & NCHW_MANAGE_NO_ALTITUDE_EUROCODE) Nchw_Snow_Switch = 0;
    Show_Selected_Page();
    if (!Nchw_Current_Check && !Nchw_Current_Extr && !Nchw_Current_Lkom && !Nchw_Current_Genrule)
        Draw_Start_Information(place);
    if (!Nchw_Check_List.head) Nchw_General_Settings_Sheet();

    for (;;) {
        Update_Buttons(view);
        event = Edit_Prop_Sheet();
        Follow_Sheet(place);
        if (event == -1 || Wt_Frame_Closed()) event = EV_CANCEL;
        if (event == EV_CANCEL || event == EV_FINISH) break;
        Dispatch(view, event);
    }
    Manage_Keep_Displacement(&S.frame);
    Nchw_Warn_Lkom_Limit();
    Close_Sheet(place, view, config, event);
    return event == EV_FINISH ? 1 : 0;
}

int Nchw_Manage_Checks_Default() { return Nchw_Manage_Checks(nullptr); }

void Nchw_Forget_Manage_Place() { S.frame = Manage_Frame{}; }
