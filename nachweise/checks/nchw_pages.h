// The object pages right of the checks tree: the start page and the pages
// of a check, an extremisation rule, a load collective and a generation
// rule; the collective table with its column edit modes, the stepping to
// the neighbouring collective and the object-selection lists of the check
// page. Each page hides the one in front, draws itself into the page
// rectangle and makes its object current.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/treeview.h"

// The page rectangle: 426 x 411 pixels, right of the tree (wide enough for
// the collective page's buttons in the sheets' font).
inline constexpr int NCHW_PAGE_WIDTH = 426;
inline constexpr int NCHW_PAGE_HEIGHT = 411;

// Sets the column edit mode (the page view's lkom_column_mode) (0..3; others give 0) and, with the collective
// page in front, the activity of its table and mode buttons.
void Nchw_Set_Lkom_Column_Mode(int mode);

// Event codes of the collective page's widgets (the management sheet's
// event numbers).
inline constexpr int NCHW_EV_LKOM_NUMBER = 31;
inline constexpr int NCHW_EV_LKOM_NAME = 32;
inline constexpr int NCHW_EV_LKOM_NEXT = 33;
inline constexpr int NCHW_EV_LKOM_PREVIOUS = 34;
inline constexpr int NCHW_EV_LKOM_DUPLICATE = 35;
inline constexpr int NCHW_EV_LKOM_OVERVIEW = 36;
inline constexpr int NCHW_EV_LKOM_NO_EDIT = 37;
inline constexpr int NCHW_EV_LKOM_GENERATE = 38;
inline constexpr int NCHW_EV_LKOM_MODE = 39;  // 39, 40, 41: modes 1, 2, 3
inline constexpr int NCHW_EV_LKOM_TABLE = 42;

// Widget handles of the pages (0: none; a page skips widgets it has not
// got). The management sheet makes those of the check, rule and
// generation-rule pages: the number fields bound to the page state's
// number, the name fields to its name, the active box to its active, the
// rule's radio buttons to its table_mode; the check page's lists are bound
// to its list_position and end the edit with mode_event, the buttons
// beside them with select_event; its object area starts greyed.
struct Nchw_Check_Page_Widgets {
    int number_field, name_field, active_box, help_button, options_button, object_area;
    int mode_list[NCHW_MAX_OBJECT_KINDS];
    int select_button[NCHW_MAX_OBJECT_KINDS];
    int mode_event[NCHW_MAX_OBJECT_KINDS];
    int select_event[NCHW_MAX_OBJECT_KINDS];
};
// The rule page's factor table stands in one variant per basis (0
// actions, 1 load cases) and heading set (0 dom/sub, 1 DIN 18800 NK/HK, 2
// characteristic: no psi headings), each with its headings in its heading
// row; `table` is the variant shown (or the only table when no variants
// were made).
inline constexpr int NCHW_EXTR_TABLE_VARIANTS = 6;
// Index of the variant for a rule's basis and combination rule code.
int Nchw_Extr_Table_Variant(int basis, int rule_code);
struct Nchw_Extr_Page_Widgets {
    int number_field, name_field, standard_radio, user_radio, table, table_button;
    int tables[NCHW_EXTR_TABLE_VARIANTS];
};
struct Nchw_Genrule_Page_Widgets {
    int number_field, name_field, list_button, edit_button;
};

// What the page shown holds: the fields of the check page, its lists
// (slot 0 at the top: the last object kind) with their entries, the rule
// page's type text (none while the radio buttons show the mode), the
// activity of its "standard" button and its table (1 active, -1 greyed),
// whether its psi columns are hidden, the collective columns (load case,
// factor, psi, gamma: 1 editable, 2 drawn in the highlight colour, 0
// neither) and the generation rule's result line.
struct Nchw_Page_State {
    double number;
    char name[31];
    int active;
    int list_count;
    int list_kind[NCHW_MAX_OBJECT_KINDS];
    int list_position[NCHW_MAX_OBJECT_KINDS];
    char list_text[NCHW_MAX_OBJECT_KINDS][3][64];
    const char* type_text;
    int table_mode;
    int standard_active;
    int table_editable;
    int psi_hidden;
    int lkom_columns[4];
    char result_text[64];
};

// The object selection of a check (installed by the dialog that provides
// it): object kind index, plural name and current list (count, then
// numbers) -> the list to store (a new heap list, or the current one for
// no change). None: the selection button does nothing.
using Nchw_Object_Selection_Function = int* (*)(int kind_index, const char* plural, int* current);

// Where the management sheet puts the page rectangle, what its
// configuration allows (deleting per kind of page: start, check, rule,
// collective, generation rule; the object-selection switch, set: the check
// page has no object lists) and the object selection in one record, at
// its program-start values.
struct Nchw_Page_Config {
    int page_left = 0;
    int page_top = 0;
    int page_delete_permission[5] = {0, 1, 1, 1, 1};
    int object_selection_off = 0;
    Nchw_Object_Selection_Function object_selection_dialog = nullptr;
};
// Puts the page's place, permissions and object selection back to their
// program-start values.
void Nchw_Reset_Page_Config();
// The record, for the management sheet that places the page and sets what
// its configuration allows.
Nchw_Page_Config& Nchw_Get_Page_Config();

// Widget handles of the collective page (0 until Nchw_Edit_Lkom_Table_Sheet).
struct Nchw_Lkom_Page_Widgets {
    int number_field, name_field;
    int table;
    int column[4];  // load case, factor, psi, gamma
    int next_button, previous_button, duplicate_button, overview_button;
    int generate_button, no_edit_button, mode_button[3];
};

// The page shown: the delete permission in force, the column mode, the
// widget handles of every page and the page's state in one record (all 0
// at program start).
struct Nchw_Page_View {
    int delete_allowed = 0;  // the sheet's delete permission in force (set by every page)
    // Column edit mode of the collective table: 0 nothing editable; 1 psi
    // and gamma editable, the factor follows; 2 the factor editable, psi
    // follows; 3 the factor editable, gamma follows.
    int lkom_column_mode = 0;
    Nchw_Lkom_Page_Widgets lkom_widgets = {};
    Nchw_Check_Page_Widgets check_widgets = {};
    Nchw_Extr_Page_Widgets extr_widgets = {};
    Nchw_Genrule_Page_Widgets genrule_widgets = {};
    Nchw_Page_State page = {};
};
// Forgets the page shown: every handle and field 0 again.
void Nchw_Reset_Page_View();
// The record, for the management sheet that makes the pages' widgets and
// binds them to the page's state.
Nchw_Page_View& Nchw_Get_Page_View();

// Change_Activity_PS for an item that was made (handle > 0); nothing else.
void Nchw_Set_Activity(int handle, int state);
void Nchw_Show_Start_Page();
void Nchw_Show_Check_Page(Nchw_Check* check);
void Nchw_Show_Extr_Page(Nchw_Extr* rule);
void Nchw_Show_Lkom_Page(Nchw_Lkom* lkom);
void Nchw_Show_Genrule_Page(Nchw_Genrule* rule);
// Each deactivates its page's widgets, clears the page area and clears its
// current-object pointer.
void Nchw_Hide_Check_Page();
void Nchw_Hide_Extr_Page();
void Nchw_Hide_Lkom_Page();
void Nchw_Hide_Genrule_Page();

// Creates the widgets of the collective page at the sheet position (once).
void Nchw_Edit_Lkom_Table_Sheet(int x, int y);
// Copies the collective table into Nchw_Current_Lkom by the column edit
// mode and refills the table from the stored entries.
void Nchw_Store_Lkom_Table();
// Selects the next (next not 0) or previous collective of the current one
// in the tree and shows its page.
void Nchw_Goto_Adjacent_Lkom(int next);

// The object-selection lists of the check page (event: the list's or the
// button's event code).
void Nchw_Set_Object_Selection_Mode(int event);
void Nchw_Select_Check_Objects(int event);

// Texts of the pages: the automatic kind of a rule ("" for 0 and unknown
// kinds), and the result line of a generation rule against the limit
// Lkom_Rule_Limit (1 when it is the "too many" warning).
const char* Nchw_Auto_Kind_Text(int auto_kind);
// The text after "Überlagerungsregel:" on a rule's page: the name of the
// rule's combination rule, or of its check type's standard rule while the
// rule names none; "" when neither names a known rule.
const char* Nchw_Extr_Rule_Text(const Nchw_Extr* rule);
int Nchw_Genrule_Result_Text(const Nchw_Genrule* rule, char* text, int size);

// ---- The checks window's tree and its pages ----------------------------------

// Opens or closes the checks window for the tree: sets Nchw_Manager_Open
// and installs (open) or removes (closed) the calls by which the update
// reaches the tree and the rule page. Closing removes the items first.
void Nchw_Set_Manager_Open(int open);

// Event function of the tree view: select or toggle shows the page of the
// item's object; a toggle of a check records its branch's new state and
// hands the event to the view's own handling.
int Nchw_Tree_Event(TreeView* tree, TreeView_Element* item, int mask, int extra);
