// The page scheme of the actions management sheet's right half: the page
// origin and area, the options of the sheet that the pages obey, the
// defaults the pages leave for new objects, the drop-down choice lists of
// the pages, the tree refresh after an edit, and the one entry through
// which the sheet hands a page's event (19 to 47) to the page shown.
//
// Every widget of every page is created once when the sheet is defined and
// afterwards only switched: 1 active, -1 shown greyed, 0 hidden. At most one
// of Einw_Current_Action, _Folder, _Loadcase and _Imperfection is set: the
// object whose page is shown.
#pragma once

#include "nachweise/actions/einw_model.h"

struct Einw_Args;

// ---- Event numbers of the page widgets (the sheet's return codes) ----------------
inline constexpr int EINW_EV_ACTION_NUMBER = 19;
inline constexpr int EINW_EV_ACTION_NAME = 20;
inline constexpr int EINW_EV_ACTION_KIND = 21;
inline constexpr int EINW_EV_ACTION_CATEGORY = 22;
inline constexpr int EINW_EV_FATIGUE = 23;
inline constexpr int EINW_EV_FOLDER_NAME = 24;
inline constexpr int EINW_EV_FOLDER_ACTION = 25;
inline constexpr int EINW_EV_FOLDER_TYPE = 26;
inline constexpr int EINW_EV_FOLDER_PARENT = 27;
inline constexpr int EINW_EV_BRIDGE_CATEGORY = 28;
inline constexpr int EINW_EV_LOADCASE_NUMBER = 29;
inline constexpr int EINW_EV_LOADCASE_NAME = 30;
inline constexpr int EINW_EV_LOADCASE_ACTION = 31;
inline constexpr int EINW_EV_NO_ACTION = 32;
inline constexpr int EINW_EV_FATIGUE_HINT = 33;
inline constexpr int EINW_EV_GROUP_MODE = 34;
inline constexpr int EINW_EV_GROUP_LETTER = 35;
inline constexpr int EINW_EV_LOADCASE_FOLDER = 36;
inline constexpr int EINW_EV_KLED_CLASS = 37;
inline constexpr int EINW_EV_KLED_HINT = 38;
inline constexpr int EINW_EV_IMPERF_NUMBER = 39;
inline constexpr int EINW_EV_IMPERF_NAME = 40;
inline constexpr int EINW_EV_IMPERF_TYPE = 41;
inline constexpr int EINW_EV_KLED_AUTO = 42;
inline constexpr int EINW_EV_EIGENMODE = 44;
inline constexpr int EINW_EV_ECCENTRICITY = 45;
inline constexpr int EINW_EV_CREEP = 46;
inline constexpr int EINW_EV_COLLECTIVE = 47;

// ---- Options of the sheet ------------------------------------------------------------
// Flag bits of the sheet's argument record that the pages obey.
inline constexpr int EINW_OPT_NO_ACTIONS = 0x2;        // actions neither added nor deleted
inline constexpr int EINW_OPT_NO_LOADCASES = 0x4;      // load cases likewise
inline constexpr int EINW_OPT_NO_IMPERFECTIONS = 0x8;  // imperfections likewise
inline constexpr int EINW_OPT_VIEW_NORMS = 0x20;       // the record lists the view norms offered
inline constexpr int EINW_OPT_GROUP_MODES = 0x40;      // ... the group modes offered
inline constexpr int EINW_OPT_NEED_ACTION = 0x80;      // a load case with an action keeps one
inline constexpr int EINW_OPT_PROTECTED = 0x200;       // the record names protected ids
inline constexpr int EINW_OPT_NO_FOLDERS = 0x400;      // folders neither added nor deleted
inline constexpr int EINW_OPT_FOLDER_TYPES = 0x800;    // ... the folder types offered
inline constexpr int EINW_PAGE_LIST_MAX = 32;          // values kept of one offered list

struct Einw_Page_Options {
    int flags;
    int group_mode_count;  // group modes offered for load cases (default 1, 2)
    int group_modes[EINW_PAGE_LIST_MAX];
    int folder_type_count;  // folder types offered (default 0, 1, 2)
    int folder_types[EINW_PAGE_LIST_MAX];
};
extern Einw_Page_Options Einw_Pages;

// Takes the flags and the offered lists of the sheet's record (none: flags
// 0 and the default lists; a list the flags do not announce is the default).
void Einw_Set_Page_Options(const Einw_Args* args);

// Where the pages lie: page x = sheet left + 72, page y = sheet top; every
// page position is relative to it. The sheet sets it when it defines the
// sheet and after the user moved it. A page's texts, lines and pictures are
// drawn onto the screen, not kept by the sheet: after a move the sheet shows
// the page again (Einw_Show_Current_Page, or the information page shown).
void Einw_Set_Page_Origin(int x, int y);
int Einw_Page_X();
int Einw_Page_Y();

// ---- Defaults the pages leave for new objects ---------------------------------------
int Einw_Default_Category();     // category of the action shown last (11 at start)
int Einw_Default_Folder_Type();  // type chosen last (0 at start)
int Einw_Default_Group_Mode();   // group mode chosen last (1 at start)
int Einw_Default_Group_Letter(); // group letter chosen last (1 at start)
void Einw_Set_Default_Group(int mode, int letter);
void Einw_Pages_Set_Default_Category(int category);
void Einw_Pages_Set_Default_Folder_Type(int type);

// Text of an offered folder type or group mode: 0 "allgemein additiv",
// 1 "allgemein alternativ", 2 "brückenbauspezifisch", 999 "aufteilen",
// resp. 1 "additiv", 2 "alternativ", 999 "aufteilen"; "?????" otherwise.
const char* Einw_Folder_Type_Text(int type);
const char* Einw_Group_Mode_Text(int mode);

// ---- Drawing on the page ---------------------------------------------------------------
// Fills (263, 73)-(545, bottom) of the page with the sheet background.
void Einw_Clear_Page_Area(int bottom);
// Clears down to 478 and frames the page area (261, 71)-(547, 520).
void Einw_Clear_And_Frame_Page();
// Text with its baseline at the page position; bold draws it once more one
// pixel to the right. A text that would cross the page's right edge is
// drawn in a narrower font.
void Einw_Page_Text(int x, int y, const char* text, int font, int colour, int bold);
// Text ending at the page position x.
void Einw_Page_Text_Right(int x, int y, const char* text, int font, int colour);
void Einw_Page_Line(int x1, int y1, int x2, int y2, int colour);
// Picture number 0..9 of the actions tree, its top left at the page position.
void Einw_Page_Picture(int picture, int x, int y);
// The grey (140, 140, 140) of inactive texts.
int Einw_Page_Grey();

// ---- Choice lists ------------------------------------------------------------------------
// A drop-down list: a small button at the page position that shows the
// chosen row beside it; a click on it opens the list of all rows (rows
// visible, scrolling beyond) and a chosen row is stored into *position
// before the sheet returns the code. Any number of rows of any length.
// Returns the list's handle (the button's), 0 when the sheet refused it.
int Einw_Add_Choice_List(int x, int y, int code, int width, int rows, int* position);
// Empties the list.
void Einw_Choice_Clear(int list);
// Appends a row (a copy of the text) in the colour; returns its position.
int Einw_Choice_Add(int list, const char* text, int colour);
int Einw_Choice_Count(int list);
// Text of a row, NULL outside the list.
const char* Einw_Choice_Text(int list, int row);
// Shows the row at *position again (after the variable changed).
void Einw_Choice_Refresh(int list);
// Opens the list as a click on the button does; 1 when a row was chosen
// (stored into *position), 0 when it was left without a choice.
int Einw_Choice_Pick(int list);
// Forgets every choice list (the sheet is gone).
void Einw_Choice_Reset();

// Puts the page scheme back as at the program's start: the default options,
// the origin (0, 0), the start defaults for new objects, no choice list and
// the grey looked up again (a new screen may have a new palette).
void Einw_Forget_Pages();

// Fills a choice list with "%d: %s" (number, trimmed name) of every action
// in list order; returns the number of rows.
int Einw_Fill_Action_Choice(int list);
// Row of the action in that list: its 0-based list position, -1 when it is
// not in the list, 0 for none.
int Einw_Action_Row(const Einw_Action* action);
// Row of an offered value (folder type, group mode) that a page shows: the
// value's first row when offered, else 0 for the first offered value; -1
// for an empty list. *shown gets the value of the row (-1 for none).
int Einw_Offered_Row(const int* offered, int count, int value, int* shown);
// Fills a choice list with the texts of offered values.
void Einw_Fill_Offered_Choice(int list, const int* offered, int count, const char* (*text)(int));

// ---- Edits ------------------------------------------------------------------------------
// The number typed into the number field (handle field, bound to *value):
// 1 with *number set to the value truncated toward zero when it differs
// from *number; 0 when it equals it or was refused. A value of 0 or less
// silently puts the old number back into the field; a value above 99999 or
// one that is not finite is refused with a message and the old number is
// put back.
int Einw_Take_Number(int field, double* value, int* number);

// The name typed into a page's name field (buffer typed) for a name field
// of the width: when it differs from the stored name (both trimmed), every
// apostrophe becomes a grave accent, the name is stored padded and the tree
// is built anew showing *item. 1 when the name was taken.
int Einw_Take_Name(char* typed, char* name, int width, TreeView_Element* const* item);

// Rebuilds the actions tree (clear, build, redraw) with buffered drawing and
// then shows the item that *item holds after the build (the object's tree
// item field; none: nothing is shown). Nothing without a tree.
void Einw_Refresh_Tree(TreeView_Element* const* item);

// Hides the page of the current object, whichever it is.
void Einw_Hide_Current_Page();
// Shows the page of the current object again (start page without one).
void Einw_Show_Current_Page();

// An event of the sheet (19 to 47) for the page shown: 1 when a page took
// it, 0 when it is no event of the shown page.
int Einw_Page_Event(int event);
