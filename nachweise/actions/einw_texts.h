// The vocabulary of actions under the view norms: the names of the view
// norms, the captions of the kind and category buttons of the action page,
// and the one-line type text of a kind and category for the overview, the
// output list and the host accessors.
#pragma once

inline constexpr int EINW_VIEW_NORM_COUNT = 6;  // 0..5
inline constexpr int EINW_KIND_COUNT = 7;       // kinds 1..7
inline constexpr int EINW_CATEGORY_COUNT = 11;  // categories 1..11
inline constexpr int EINW_CAPTION_SIZE = 50;

// Name of a view norm in the view-options list, "?????" for any other number.
const char* Einw_View_Norm_Name(int view_norm);

// The captions of the action page's kind and category buttons and the
// buttons' handles, in one record (all empty at the start; the names below
// are references to its fields).
struct Einw_Caption_State {
    // Caption buffers of the kind buttons (index kind - 1) and category
    // buttons (index category - 1); a single blank marks a button without
    // meaning under the view norm. Empty until the first
    // Einw_Set_Action_Type_Texts.
    char kind_captions[EINW_KIND_COUNT][EINW_CAPTION_SIZE];
    char category_captions[EINW_CATEGORY_COUNT][EINW_CAPTION_SIZE];
    // Handles of the buttons (0: none); the page stores them before it
    // calls Einw_Set_Action_Type_Texts (1).
    int kind_buttons[EINW_KIND_COUNT];
    int category_buttons[EINW_CATEGORY_COUNT];
};

extern char (&Einw_Kind_Captions)[EINW_KIND_COUNT][EINW_CAPTION_SIZE];
extern char (&Einw_Category_Captions)[EINW_CATEGORY_COUNT][EINW_CAPTION_SIZE];
extern int (&Einw_Kind_Buttons)[EINW_KIND_COUNT];
extern int (&Einw_Category_Buttons)[EINW_CATEGORY_COUNT];

// Empties the captions and forgets the buttons, as at the program's start.
void Einw_Forget_Captions();

// Rewrites the eighteen captions for the current view norm (a norm outside
// 0..5 leaves them unchanged). With attach non-zero also binds each caption
// to its button (font 4096; kind 6 red, kind 7 blue, the others black).
void Einw_Set_Action_Type_Texts(int attach);

// The type text of the kind and category under the current view norm, in a
// static buffer that the next call rewrites; "????????" for a combination
// the norm does not know, empty under view norm 5 (bridges) and outside 0..5.
const char* Einw_Get_Action_Type_Text(int kind, int category);

// Forgets the captions' colours looked up in the palette (a new screen may
// have a new one), as at the program's start.
void Einw_Forget_Caption_Colours();
