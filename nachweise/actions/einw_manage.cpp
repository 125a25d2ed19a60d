// The actions management sheet: opening with the host's options, the button
// row, the tree and the property pages, the loop that dispatches the
// buttons, keys and page edits, new objects with their names, numbers and
// ids, and closing with the remembered ids handed back.
#include "nachweise/actions/einw_manage.h"

#include <cstdio>
#include <cstring>

#include "forms/comment_sheet.h"
#include "nachweise/actions/einw_checks.h"
#include "nachweise/actions/einw_confirm.h"
#include "nachweise/actions/einw_handover.h"
#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_import_export.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_overview.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_pages_info.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "nachweise/actions/einw_sort.h"
#include "nachweise/actions/einw_texts.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/actions/einw_tree_event.h"
#include "nachweise/actions/einw_viewopts.h"
#include "nachweise/actions/manage_frame.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetcore.h"
#include "platform/treeview.h"
#include "support/comment_wrap.h"
#include "support/gui.h"

namespace {

constexpr int SHEET_W = 630;
constexpr int SHEET_H = 530;
constexpr int SHEET_CAPACITY = 400;
constexpr int LIST_MAX = EINW_PAGE_LIST_MAX;

// Return codes of the sheet.
constexpr int EV_SCHEMES = 1;
constexpr int EV_NEW_ACTION = 2;
constexpr int EV_NEW_LOADCASE = 3;
constexpr int EV_NEW_IMPERFECTION = 4;
constexpr int EV_DELETE = 5;
constexpr int EV_RENUMBER = 6;
constexpr int EV_NEW_FOLDER = 7;
constexpr int EV_OVERVIEW = 8;
constexpr int EV_CHECK = 9;
constexpr int EV_CANCEL = 10;
constexpr int EV_HELP = 11;
constexpr int EV_FINISH = 12;
constexpr int EV_IMPORT = 13;
constexpr int EV_GROUP_NAMES = 14;
constexpr int EV_MOVED = 15;
constexpr int EV_KEY = 16;
constexpr int EV_VIEW_OPTIONS = 17;
constexpr int EV_COMMENT = 18;
constexpr int EV_BUTTON_MAX = 18;

// ---- The button pictures: 32 x 21 rasters drawn once from line segments ----------------

constexpr int PIC_W = 32;
constexpr int PIC_H = 21;
constexpr int PIC_ROW = 4;  // bytes a row

struct Segment {
    signed char x1, y1, x2, y2;
};
struct Picture_Source {
    int event;
    const Segment* lines;
    int count;
};

// A small "+" in the top right corner marks the buttons that add objects.
#define PLUS {24, 3, 30, 3}, {27, 0, 27, 6}
constexpr Segment SAVE_LOAD[] = {{4, 1, 21, 1},  {4, 1, 4, 19},   {4, 19, 21, 19}, {21, 1, 21, 19},
                                 {8, 1, 8, 7},   {17, 1, 17, 7},  {8, 7, 17, 7},   {8, 12, 17, 12},
                                 {8, 15, 17, 15}, {26, 6, 26, 16}, {24, 14, 26, 16}, {28, 14, 26, 16}};
constexpr Segment NEW_ACTION[] = {{4, 16, 20, 16}, {4, 18, 20, 18}, {8, 3, 8, 14},   {5, 11, 8, 14},
                                  {11, 11, 8, 14}, {16, 3, 16, 14}, {13, 11, 16, 14}, {19, 11, 16, 14},
                                  PLUS};
constexpr Segment NEW_FOLDER[] = {{3, 6, 3, 18},  {3, 18, 22, 18}, {22, 18, 22, 8}, {22, 8, 11, 8},
                                  {11, 8, 9, 6},  {9, 6, 3, 6},    {3, 10, 22, 10}, PLUS};
constexpr Segment NEW_LOADCASE[] = {{3, 16, 21, 16}, {12, 3, 12, 14}, {9, 11, 12, 14}, {15, 11, 12, 14},
                                    {3, 18, 3, 20},   {21, 18, 21, 20}, PLUS};
constexpr Segment NEW_IMPERFECTION[] = {{6, 19, 10, 13}, {10, 13, 12, 6},  {12, 6, 13, 1},
                                        {3, 19, 9, 19},  {10, 1, 16, 1},   {6, 19, 6, 1}, PLUS};
constexpr Segment COMMENT[] = {{4, 2, 26, 2},   {26, 2, 26, 13}, {26, 13, 12, 13}, {12, 13, 7, 18},
                               {7, 18, 8, 13},  {8, 13, 4, 13},  {4, 13, 4, 2},    {8, 6, 22, 6},
                               {8, 9, 18, 9}};
constexpr Segment DELETE[] = {{8, 3, 23, 18}, {9, 3, 24, 18}, {23, 3, 8, 18}, {24, 3, 9, 18}};
constexpr Segment VIEW_OPTIONS[] = {{3, 10, 9, 5},   {9, 5, 22, 5},   {22, 5, 28, 10}, {28, 10, 22, 15},
                                    {22, 15, 9, 15}, {9, 15, 3, 10},  {14, 8, 17, 8},  {14, 12, 17, 12},
                                    {13, 9, 13, 11}, {18, 9, 18, 11}};
constexpr Segment OVERVIEW[] = {{3, 2, 28, 2},   {3, 2, 3, 19},   {28, 2, 28, 19}, {3, 19, 28, 19},
                                {3, 7, 28, 7},   {3, 11, 28, 11}, {3, 15, 28, 15}, {10, 2, 10, 19}};
constexpr Segment RENUMBER[] = {{4, 3, 6, 2},    {6, 2, 6, 8},    {4, 8, 8, 8},    {4, 11, 8, 11},
                                {8, 11, 8, 14},  {8, 14, 4, 17},  {4, 17, 8, 17},  {13, 5, 27, 5},
                                {13, 14, 27, 14}, {24, 8, 27, 5},  {24, 2, 27, 5}};
constexpr Segment GROUP_NAMES[] = {{3, 18, 8, 3},   {8, 3, 13, 18},  {5, 12, 11, 12}, {17, 3, 17, 18},
                                   {17, 3, 25, 3},  {25, 3, 27, 6},  {27, 6, 25, 10}, {17, 10, 25, 10},
                                   {25, 10, 28, 14}, {28, 14, 25, 18}, {25, 18, 17, 18}};
constexpr Segment CHECK[] = {{4, 11, 10, 17}, {4, 12, 10, 18}, {10, 17, 26, 3}, {10, 18, 27, 3}};
constexpr Segment HELP[] = {{11, 5, 14, 2},  {14, 2, 19, 2},  {19, 2, 22, 5},  {22, 5, 22, 8},
                            {22, 8, 16, 12}, {16, 12, 16, 15}, {16, 18, 16, 19}, {15, 18, 17, 19}};
constexpr Segment IMPORT[] = {{14, 9, 27, 9},  {14, 9, 14, 19}, {14, 19, 27, 19}, {27, 9, 27, 19},
                              {2, 4, 20, 4},   {20, 4, 20, 14}, {17, 11, 20, 14}, {23, 11, 20, 14}};
#undef PLUS

#define PIC(event, lines) {event, lines, static_cast<int>(sizeof lines / sizeof lines[0])}
constexpr Picture_Source PICTURE_SOURCES[] = {
    PIC(EV_SCHEMES, SAVE_LOAD),     PIC(EV_NEW_ACTION, NEW_ACTION), PIC(EV_NEW_FOLDER, NEW_FOLDER),
    PIC(EV_NEW_LOADCASE, NEW_LOADCASE), PIC(EV_NEW_IMPERFECTION, NEW_IMPERFECTION),
    PIC(EV_COMMENT, COMMENT),       PIC(EV_DELETE, DELETE),         PIC(EV_VIEW_OPTIONS, VIEW_OPTIONS),
    PIC(EV_OVERVIEW, OVERVIEW),     PIC(EV_RENUMBER, RENUMBER),     PIC(EV_GROUP_NAMES, GROUP_NAMES),
    PIC(EV_CHECK, CHECK),           PIC(EV_HELP, HELP),             PIC(EV_IMPORT, IMPORT),
};
#undef PIC

unsigned char Picture_Bits[EV_BUTTON_MAX + 1][PIC_H * PIC_ROW];
RWB_Image Pictures[EV_BUTTON_MAX + 1];
bool Pictures_Made = false;

void Set_Bit(unsigned char* bits, int x, int y) {
    if (x < 0 || x >= PIC_W || y < 0 || y >= PIC_H) return;
    bits[y * PIC_ROW + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

void Draw_Segment(unsigned char* bits, const Segment& s) {
    int x = s.x1, y = s.y1;
    const int dx = s.x2 > s.x1 ? s.x2 - s.x1 : s.x1 - s.x2;
    const int dy = s.y2 > s.y1 ? s.y1 - s.y2 : s.y2 - s.y1;
    const int sx = s.x1 < s.x2 ? 1 : -1, sy = s.y1 < s.y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set_Bit(bits, x, y);
        if (x == s.x2 && y == s.y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Make_Pictures() {
    if (Pictures_Made) return;
    for (const Picture_Source& p : PICTURE_SOURCES) {
        unsigned char* bits = Picture_Bits[p.event];
        std::memset(bits, 0, sizeof Picture_Bits[0]);
        for (int i = 0; i < p.count; ++i) Draw_Segment(bits, p.lines[i]);
        Pictures[p.event] = {PIC_W, PIC_H, bits, 0};
    }
    Pictures_Made = true;
}

const RWB_Image* Button_Picture(int event) {
    if (event == EV_CANCEL) return SYMBOLIC_BREAK_RASTER;
    if (event == EV_FINISH) return SYMBOLIC_OK_RASTER;
    return &Pictures[event];
}

// ---- The buttons -------------------------------------------------------------------------

struct Button_Row {
    int offset;
    int event;
    const char* hint;
};
const Button_Row BUTTONS[] = {
    {11, EV_SCHEMES, "speichern und laden"},
    {47, EV_NEW_ACTION, "eine neue\nEinwirkung\nhinzufügen"_cp},
    {83, EV_NEW_FOLDER, "einen neuen\nLastfallordner\nhinzufügen"_cp},
    {119, EV_NEW_LOADCASE, "einen neuen\nLastfall\nhinzufügen"_cp},
    {155, EV_NEW_IMPERFECTION, "eine neue\nImperfektion\nhinzufügen"_cp},
    {202, EV_COMMENT, "benutzerdefinierte\nAnmerkungen"},
    {238, EV_DELETE, "Objekt löschen"_cp},
    {284, EV_VIEW_OPTIONS, "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {320, EV_OVERVIEW, "aktuelle\nLastfalleigenschaften\nim Überblick"_cp},
    {356, EV_RENUMBER, "Objekte neu\ndurchnumerieren"},
    {392, EV_GROUP_NAMES, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
    {428, EV_CHECK, "Zustand überprüfen"_cp},
    {476, EV_CANCEL, "Bearbeitung\nabbrechen"},
    {512, EV_HELP, "Hilfe"},
    {548, EV_FINISH, "Bearbeitung\nbeenden"},
    {585, EV_IMPORT, "Lastfälle importieren"_cp},
};

// ---- State of the run --------------------------------------------------------------------

struct Sheet_State {
    Manage_Frame frame;  // the remembered centre and the user's displacement
    TreeView_Colours saved_colours = {};
    Einw_Args args = {};
    int view_norms[LIST_MAX] = {};
    int group_modes[LIST_MAX] = {};
    int folder_types[LIST_MAX] = {};
    int buttons[EV_BUTTON_MAX + 1] = {};
    int need_action = 0;  // switch of flag 0x80
    int left = 0, top = 0, bottom = 0;  // the sheet as defined
    bool running = false;
};
Sheet_State S;

// The assistant run at a start without actions (none until registered).
Einw_Assistant_Fct Assistant = nullptr;

constexpr int DEFAULT_VIEW_NORMS[] = {0, 1, 2, 3, 4, 5};
constexpr int DEFAULT_GROUP_MODES[] = {EINW_GROUP_ADDITIVE, EINW_GROUP_ALTERNATIVE};
constexpr int DEFAULT_FOLDER_TYPES[] = {EINW_FOLDER_ADDITIVE, EINW_FOLDER_ALTERNATIVE, EINW_FOLDER_BRIDGE};

// Copies an offered list of the host (when the flag announces it) or the
// default list into the sheet's own storage; the record then points there.
// A list without values, or a negative count, offers nothing.
template <std::size_t N>
void Take_List(bool given, int* count, int** list, int* storage, const int (&defaults)[N]) {
    const int* source = defaults;
    int n = static_cast<int>(N);
    if (given) {
        source = *list;
        n = *count;
        if (!source || n < 0) n = 0;
        if (n > LIST_MAX) n = LIST_MAX;
    }
    for (int i = 0; i < n; ++i) storage[i] = source[i];
    *count = n;
    *list = storage;
}

void Take_Options(const Einw_Args* options) {
    if (options) {
        S.args = *options;
    } else {
        S.args = {0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    }
    Einw_Args& a = S.args;
    Take_List((a.flags & EINW_OPT_VIEW_NORMS) != 0, &a.view_norm_count, &a.view_norms, S.view_norms,
              DEFAULT_VIEW_NORMS);
    Take_List((a.flags & EINW_OPT_GROUP_MODES) != 0, &a.group_mode_count, &a.group_modes, S.group_modes,
              DEFAULT_GROUP_MODES);
    Take_List((a.flags & EINW_OPT_FOLDER_TYPES) != 0, &a.folder_type_count, &a.folder_types, S.folder_types,
              DEFAULT_FOLDER_TYPES);
    if (!(a.flags & EINW_OPT_PROTECTED)) a.protected_action = a.protected_loadcase = a.protected_imperfection = -1;
}

bool Offered(const int* list, int count, int value) {
    for (int i = 0; i < count; ++i)
        if (list[i] == value) return true;
    return false;
}

// Whether the shown object may not be deleted (as its page reports it; the
// start page counts as protected).
int Shown_Protection() {
    const int flags = Einw_Pages.flags;
    if (Einw_Current_Action)
        return (flags & EINW_OPT_NO_ACTIONS) || Einw_Current_Action->id == Einw_Protected_Action_Id;
    if (Einw_Current_Folder) return (flags & EINW_OPT_NO_FOLDERS) != 0;
    if (Einw_Current_Loadcase)
        return (flags & EINW_OPT_NO_LOADCASES) || Einw_Current_Loadcase->id == Einw_Protected_Loadcase_Id;
    if (Einw_Current_Imperfection)
        return (flags & EINW_OPT_NO_IMPERFECTIONS) ||
               Einw_Current_Imperfection->id == Einw_Protected_Imperfection_Id;
    return Einw_Unassigned_Group_Selected() ? 0 : 1;
}

int Comment_Enabled() {
    if (Einw_Current_Action) return Einw_Comment_Flags[0];
    if (Einw_Current_Folder) return Einw_Comment_Flags[1];
    if (Einw_Current_Loadcase) return Einw_Comment_Flags[2];
    if (Einw_Current_Imperfection) return Einw_Comment_Flags[3];
    return 0;
}

void Set_Button(int event, bool active) { Change_Activity_PS(S.buttons[event], active ? 1 : -1); }

void Update_Buttons() {
    const int flags = S.args.flags;
    const bool any_case = Einw_Loadcase_List.count > 0;
    Set_Button(EV_NEW_FOLDER, !(flags & EINW_OPT_NO_FOLDERS));
    bool new_case = !(flags & EINW_OPT_NO_LOADCASES);
    if (S.need_action && !Einw_Current_Action && !Einw_Current_Loadcase && !Einw_Current_Folder) new_case = false;
    Set_Button(EV_NEW_LOADCASE, new_case);
    Set_Button(EV_DELETE, !Shown_Protection());
    Set_Button(EV_OVERVIEW, any_case);
    Set_Button(EV_RENUMBER, any_case || Einw_Action_List.count > 0 || Einw_Imperfection_List.count > 0);
    Set_Button(EV_CHECK, any_case);
    Set_Button(EV_COMMENT, Comment_Enabled() != 0);
}

// The handle of the shown page's widget that returns the code (the name
// fields), 0 when there is none.
int Widget_With_Code(int code) {
    const int sheet = Top_Sheet_Index();
    for (auto& [handle, item] : Items())
        if (item.sheet == sheet && item.code == code && item.activity == 1) return handle;
    return 0;
}

void Focus_Name_Field(int code) {
    const int field = Widget_With_Code(code);
    if (!field) return;
    Quick_Mark_Next_WinTextBuffer(field);
    Set_Forced_Next_Event_to_Prop_Sheet(field);
}

// ---- New objects ---------------------------------------------------------------------------

void Remember(int action, int loadcase, int imperfection) {
    Einw_Set_Selected_Action(action);
    Einw_Set_Selected_Loadcase(loadcase);
    Einw_Set_Selected_Imperfection(imperfection);
}

void New_Action() {
    Einw_Action* a = Einw_New_Action();
    if (!a) return;
    a->number = Einw_Next_Action_Number();
    a->id = Einw_Issue_Action_Id();
    Einw_Store_Name(a->name, EINW_NAME_WIDTH, "neue Einwirkung");
    a->kind = Einw_Action_List.count == 1 ? 1 : 2;
    a->category = Einw_Default_Category();
    a->open_state = EINW_OPEN;
    Remember(a->id, -1, -1);
    Einw_Refresh_Tree(&a->tree_item);
    Einw_Show_Action_Page(a);
    Focus_Name_Field(EINW_EV_ACTION_NAME);
}

void New_Loadcase() {
    Einw_Action* action = nullptr;
    Einw_Folder* folder = nullptr;
    if (Einw_Current_Action) {
        action = Einw_Current_Action;
    } else if (Einw_Current_Loadcase) {
        action = Einw_Current_Loadcase->action;
        folder = Einw_Current_Loadcase->folder;
    } else if (Einw_Current_Folder) {
        folder = Einw_Current_Folder;
        action = folder->action;
    }
    Einw_Loadcase* l = Einw_New_Loadcase();
    if (!l) return;
    l->number = Einw_Next_Loadcase_Number();
    l->id = Einw_Issue_Loadcase_Id();
    Einw_Store_Name(l->name, EINW_NAME_WIDTH, "neuer Lastfall");
    l->action = action;
    l->folder = folder;
    const int* modes = Einw_Pages.group_modes;
    const int count = Einw_Pages.group_mode_count;
    int mode = Einw_Default_Group_Mode();
    if (!Offered(modes, count, mode)) mode = count > 0 ? modes[0] : -1;
    const int letter = mode == EINW_GROUP_ALTERNATIVE ? Einw_Default_Group_Letter() : 1;
    l->group_mode = mode;
    l->group_letter = letter;
    Einw_Set_Default_Group(mode, letter);
    Remember(action ? action->id : -1, l->id, -1);
    Einw_Refresh_Tree(&l->tree_item);
    Einw_Show_Loadcase_Page(l);
    Focus_Name_Field(EINW_EV_LOADCASE_NAME);
}

void New_Imperfection() {
    Einw_Imperfection* m = Einw_New_Imperfection();
    if (!m) return;
    m->number = Einw_Next_Imperfection_Number();
    m->id = Einw_Issue_Imperfection_Id();
    Einw_Store_Name(m->name, EINW_NAME_WIDTH, "neue Imperfektion");
    m->type = 1;
    m->eccentricity = 0.0;
    m->creep = 2.5;
    m->eigenmode = 1;
    m->reserved = 1;
    m->entry_count = 0;
    Remember(-1, -1, m->id);
    Einw_Refresh_Tree(&m->tree_item);
    Einw_Show_Imperfection_Page(m);
    Focus_Name_Field(EINW_EV_IMPERF_NAME);
}

void New_Folder() {
    if (!Einw_Action_List.head) {
        Init_Message();
        Set_Message_Title("Hinweis");
        Set_Message_Symbol(MESSAGE_SYMBOL_INFO, 0, 0, 0);
        Fill_Message("Erzeugen Sie bitte zunächst eine Einwirkung"_cp);
        Draw_Message();
        return;
    }
    Einw_Action* action = nullptr;
    Einw_Folder* parent = nullptr;
    if (Einw_Current_Action) {
        action = Einw_Current_Action;
    } else if (Einw_Current_Folder) {
        parent = Einw_Current_Folder;
        action = parent->action;
    } else if (Einw_Current_Loadcase) {
        parent = Einw_Current_Loadcase->folder;
        action = Einw_Current_Loadcase->action;
    } else {
        action = Einw_Action_List.head;
    }
    Einw_Folder* f = Einw_New_Folder();
    if (!f) return;
    Einw_Store_Name(f->name, EINW_FOLDER_NAME_WIDTH, "Ordner für Lastfälle"_cp);
    f->action = action;
    f->parent = parent;
    const int* types = Einw_Pages.folder_types;
    const int count = Einw_Pages.folder_type_count;
    int type = Einw_Default_Folder_Type();
    if (!Offered(types, count, type) && count > 0) type = types[0];
    if (Einw_Settings.view_norm == 5) type = EINW_FOLDER_BRIDGE;
    f->type = type;
    f->open_state = EINW_OPEN;
    Remember(action ? action->id : -1, -1, -1);
    Einw_Refresh_Tree(&f->tree_item);
    Einw_Show_Folder_Page(f);
    Focus_Name_Field(EINW_EV_FOLDER_NAME);
}

// ---- Comments ------------------------------------------------------------------------------

void Copy_Without_Trailing_Blanks(char* out, std::size_t size, const char* name) {
    std::snprintf(out, size, "%s", name);
    std::size_t n = std::strlen(out);
    while (n > 0 && out[n - 1] == ' ') out[--n] = '\0';
}

void Edit_Comment() {
    char name[EINW_FOLDER_NAME_WIDTH + 1];
    char title[128];
    char** comment = nullptr;
    if (Einw_Current_Action && Einw_Comment_Flags[0]) {
        Copy_Without_Trailing_Blanks(name, sizeof name, Einw_Current_Action->name);
        std::snprintf(title, sizeof title, "Anmerkungen zur Einwirkung %d: %s", Einw_Current_Action->number, name);
        comment = &Einw_Current_Action->comment;
    } else if (Einw_Current_Folder && Einw_Comment_Flags[1]) {
        Copy_Without_Trailing_Blanks(name, sizeof name, Einw_Current_Folder->name);
        std::snprintf(title, sizeof title, "Anmerkungen zum Lastfallordner %s", name);
        comment = &Einw_Current_Folder->comment;
    } else if (Einw_Current_Loadcase && Einw_Comment_Flags[2]) {
        Copy_Without_Trailing_Blanks(name, sizeof name, Einw_Current_Loadcase->name);
        std::snprintf(title, sizeof title, "Anmerkungen zum Lastfall %d: %s", Einw_Current_Loadcase->number, name);
        comment = &Einw_Current_Loadcase->comment;
    } else if (Einw_Current_Imperfection && Einw_Comment_Flags[3]) {
        Copy_Without_Trailing_Blanks(name, sizeof name, Einw_Current_Imperfection->name);
        std::snprintf(title, sizeof title, "Anmerkungen zur Imperfektion %d: %s", Einw_Current_Imperfection->number,
                      name);
        comment = &Einw_Current_Imperfection->comment;
    }
    if (!comment) return;
    Comment_Sheet_Refuse_Next(COMMENT_UNKEPT);
    *comment = Comment_Edit_Sheet(*comment, title);
}

// ---- Keys ----------------------------------------------------------------------------------

// Shows the page of the object that owns the tree item.
void Show_Owner(TreeView* tree, TreeView_Element* item) {
    for (Einw_Action* a = Einw_Action_List.head; a; a = a->next)
        if (a->tree_item == item) {
            showTreeViewElement(tree, item, 1);
            Einw_Show_Action_Page(a);
            return;
        }
    for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
        if (f->tree_item == item) {
            showTreeViewElement(tree, item, 1);
            Einw_Show_Folder_Page(f);
            return;
        }
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        if (l->tree_item == item) {
            showTreeViewElement(tree, item, 1);
            Einw_Show_Loadcase_Page(l);
            return;
        }
    for (Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next)
        if (m->tree_item == item) {
            showTreeViewElement(tree, item, 1);
            Einw_Show_Imperfection_Page(m);
            return;
        }
}

void Take_Key() {
    if (hitkey() < 0) return;
    const int key = getkey();
    if (key == RWB_KEY_DEL) {
        // The key deletes only what the delete button would.
        if (!Shown_Protection()) Einw_Delete_Current_Object();
        return;
    }
    TreeView* tree = Einw_Settings.tree;
    if (TreeView_Element* item = Manage_Tree_Step(tree, key)) Show_Owner(tree, item);
}

// ---- Opening and closing -----------------------------------------------------------------

void Draw_Checks_Notice() {
    const int x = S.left + 364;
    const int y = S.top;
    pxDrawTransparentDIB("infospot.bmp", S.left + 532, y + 85, S.left + 532 + 63, y + 85 + 63, 201, -1, 0, 255,
                         255);
    Draw_Funny_Text_to_PS(x, y + 135, "Es sind bereits Nachweise definiert!", FONT_STANDARD, 1);
    const char* lines[] = {"Wenn Sie bei den Einwirkungen und",        "Lastfällen strukturelle oder inhaltliche"_cp,
                           "Änderungen vornehmen, sollten Sie die"_cp, "Extremalbildungsvorschriften und",
                           "Lastkollektive der bereits beschriebenen", "Nachweise überprüfen."_cp};
    int line_y = y + 155;
    for (const char* line : lines) {
        Draw_Funny_Text_to_PS(x, line_y, line, FONT_STANDARD, 0);
        line_y += 15;
    }
}

void Show_Selection_Or_Start() {
    TreeView* tree = Einw_Settings.tree;
    TreeView_Selection selection = {};
    if (tree && getTreeViewSelection(tree, &selection) && selection.item) {
        if (selection.scroll_item) showTreeViewElement(tree, selection.scroll_item, 0);
        Einw_Tree_Event(tree, selection.item, TREEVIEW_EV_SELECT, selection.row);
    } else {
        Einw_Show_Start_Page();
    }
}

void Open_Sheet() {
    Make_Pictures();
    const int flags = S.args.flags;
    const int buffering = pxBuff(-1);
    int right = 0;
    if (flags & EINW_OPT_FULL_SCREEN) {
        pxBgc(MENUE_CI);
        pxCls();
        S.left = 0;
        S.top = -30;
        right = NPIXEL_X - 1;
        S.bottom = NPIXEL_Y - 1;
        Define_Prop_Sheet(0, 0, right, S.bottom, 1, 130, "Verwaltung der Einwirkungen", SHEET_CAPACITY, -1);
        S.frame.dx = S.frame.dy = 0;
        Prop_Sheet_Displacement(&S.frame.dx, &S.frame.dy);
    } else {
        Manage_Define_Centred_Sheet(&S.frame, SHEET_W, SHEET_H, "Verwaltung der Einwirkungen", SHEET_CAPACITY);
        S.left = S.frame.left;
        S.top = S.frame.top;
        right = S.frame.right;
        S.bottom = S.frame.bottom;
    }
    Einw_Set_Page_Origin(S.left + 72, S.top);
    Einw_Clear_And_Frame_Page();

    const bool import = Einw_Import_Callback != nullptr;
    pxDrawTransparentDIB("Einwbuts.bmp", S.left + 10, S.top + 38, import ? right - 10 : S.left + 585, S.top + 70,
                         201, -1, 192, 192, 192);
    for (int& b : S.buttons) b = 0;
    for (const Button_Row& row : BUTTONS) {
        if (row.event == EV_IMPORT && !import) continue;
        const int b = Add_Single_Button_to_PS(S.left + row.offset, S.top + 38, 1, row.event, "",
                                              Button_Picture(row.event), 0);
        S.buttons[row.event] = b;
        Gui_Reset_Button(b, 0, row.hint);
    }
    int count = 0;
    Einw_Offered_View_Norms(&count);
    if (flags & EINW_OPT_NO_SCHEMES) Change_Activity_PS(S.buttons[EV_SCHEMES], -1);
    if (flags & EINW_OPT_NO_ACTIONS) Change_Activity_PS(S.buttons[EV_NEW_ACTION], -1);
    if (flags & EINW_OPT_NO_FOLDERS) Change_Activity_PS(S.buttons[EV_NEW_FOLDER], -1);
    if (flags & EINW_OPT_NO_LOADCASES) Change_Activity_PS(S.buttons[EV_NEW_LOADCASE], -1);
    if ((flags & EINW_OPT_NO_IMPERFECTIONS) || Einw_Imperfection_Types == 0)
        Change_Activity_PS(S.buttons[EV_NEW_IMPERFECTION], -1);
    Change_Activity_PS(S.buttons[EV_COMMENT], -1);
    if (count < 2) Change_Activity_PS(S.buttons[EV_VIEW_OPTIONS], -1);

    Einw_Add_Action_Widgets(S.left + 72, S.top);
    Einw_Add_Folder_Widgets(S.left + 72, S.top);
    Einw_Add_Loadcase_Widgets(S.left + 72, S.top);
    Einw_Add_Imperfection_Widgets(S.left + 72, S.top);

    Einw_Build_Tree(1);
    Einw_Prepare_Tree_Descriptor(S.left, S.top, S.bottom);
    TreeView_Colours colours = {};
    getTreeViewColours(&colours);
    colours.background = colours.text_background = Nearest_Color_Index(255, 251, 240);
    colours.frame = -4;
    setTreeViewColours(&colours);
    if (Einw_Settings.tree) {
        activateTreeView(Einw_Settings.tree, &Einw_Tree_Descriptor);
        setTreeViewActivity(Einw_Settings.tree, 1);
    }
    Einw_Refresh_Has_Loads();

    Set_Windows_Break_Button(EV_CANCEL);
    Set_MoveButton_ReturnCode(EV_MOVED);
    Set_KeyboardBreakEvent_to_PS(EV_KEY);
    Set_ShortKeyOK_Returnvalue(EV_FINISH);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    if (Nchw_Count_Checks() > 0) Draw_Checks_Notice();
    Show_Selection_Or_Start();
    if (!Einw_Action_List.head) {
        if (Assistant) Assistant();
        Einw_Set_Action_Type_Texts(0);
    }
    Einw_Derive_Kled_Classes();
}

void Sheet_Moved() {
    Manage_Move_Tree(&Einw_Tree_Descriptor, S.left + S.frame.dx + 11, S.top + S.frame.dy + 71, Einw_Settings.tree);
    Einw_Show_Current_Page();
}

void Rebuild_After_Import() {
    const int buffering = pxBuff(-1);
    Einw_Clear_Tree();
    Einw_Build_Tree(0);
    if (Einw_Settings.tree) redrawTreeView(Einw_Settings.tree);
    pxBuff(buffering);
}

void Dispatch(int event) {
    switch (event) {
        case EV_SCHEMES: Einw_Import_Export(); break;
        case EV_NEW_ACTION: New_Action(); break;
        case EV_NEW_LOADCASE: New_Loadcase(); break;
        case EV_NEW_IMPERFECTION: New_Imperfection(); break;
        case EV_DELETE:
            if (!Shown_Protection()) Einw_Delete_Current_Object();
            break;
        case EV_RENUMBER: Einw_Renumber_Objects(); break;
        case EV_NEW_FOLDER: New_Folder(); break;
        case EV_OVERVIEW: Einw_Show_Loadcase_Overview(); break;
        case EV_CHECK: Einw_Show_State_Check(); break;
        case EV_HELP: Helpview(Einw_Help_Key); break;
        case EV_IMPORT:
            if (Einw_Import_Callback) {
                Einw_Import_Callback();
                Rebuild_After_Import();
            }
            break;
        case EV_GROUP_NAMES: Einw_Edit_Group_Names(); break;
        case EV_MOVED: Sheet_Moved(); break;
        case EV_KEY: Take_Key(); break;
        case EV_VIEW_OPTIONS: Einw_Show_View_Options_Page(); break;
        case EV_COMMENT: Edit_Comment(); break;
        default: Einw_Page_Event(event); break;
    }
}

}  // namespace

const int* Einw_Offered_View_Norms(int* count) {
    if (!S.running) {
        if (count) *count = static_cast<int>(sizeof DEFAULT_VIEW_NORMS / sizeof DEFAULT_VIEW_NORMS[0]);
        return DEFAULT_VIEW_NORMS;
    }
    if (count) *count = S.args.view_norm_count;
    return S.args.view_norms;
}

int Einw_Manage_Actions(Einw_Args* options) {
    if (S.running) return 0;  // the sheet is modal: no second run inside the first
    getTreeViewColours(&S.saved_colours);

    Take_Options(options);
    Einw_Set_Page_Options(&S.args);
    Remember(S.args.select_action, S.args.select_loadcase, S.args.select_imperfection);
    Einw_Protected_Action_Id = S.args.protected_action;
    Einw_Protected_Loadcase_Id = S.args.protected_loadcase;
    Einw_Protected_Imperfection_Id = S.args.protected_imperfection;
    if (!Offered(S.args.view_norms, S.args.view_norm_count, Einw_Settings.view_norm))
        Einw_Settings.view_norm = S.args.view_norm_count > 0 ? S.args.view_norms[0] : -1;
    S.need_action = (S.args.flags & EINW_OPT_NEED_ACTION) ? 1 : 0;
    S.running = true;

    Open_Sheet();

    int event = EV_CANCEL;
    for (;;) {
        Update_Buttons();
        event = Edit_Prop_Sheet();
        Einw_Set_Page_Origin(S.left + S.frame.dx + 72, S.top + S.frame.dy);
        if (Wt_Frame_Closed() || event == -1) event = EV_CANCEL;
        if (event == EV_CANCEL || event == EV_FINISH) break;
        if (event > EINW_TREE_EVENT_CODE - 1) {
            if (Einw_Settings.tree) updateTreeView(Einw_Settings.tree, 0, 0, event);
            continue;
        }
        if (event <= 0) continue;
        Dispatch(event);
    }

    Manage_Keep_Displacement(&S.frame);
    Einw_Warn_Loadcase_Limit();
    Einw_Remove_Tree_Items(0);
    Einw_Hide_Current_Page();
    Undefine_Prop_Sheet();
    Einw_Choice_Reset();
    if (options && event == EV_FINISH) {
        options->select_action = Einw_Get_Selected_Action();
        options->select_loadcase = Einw_Get_Selected_Loadcase();
        options->select_imperfection = Einw_Get_Selected_Imperfection();
    }
    S.need_action = 0;
    Einw_Protected_Action_Id = Einw_Protected_Loadcase_Id = Einw_Protected_Imperfection_Id = -1;
    setTreeViewColours(&S.saved_colours);
    S.running = false;
    return event == EV_FINISH ? 1 : 0;
}

void Einw_Forget_Manage_Place() { S.frame = Manage_Frame{}; }

int Einw_Open_Manager() { return Einw_Manage_Actions(nullptr); }

void Einw_Set_Assistant(Einw_Assistant_Fct assistant) { Assistant = assistant; }
