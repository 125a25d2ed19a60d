// The checks tree: the checks under the root "Nachweise", each with its
// extremisation rules, load collectives and generation rules; the four
// compiled-in item pictures with their colours, the mark colours of the
// selection lists, the selection that survives a rebuild, the type filter
// of the host and the tree's event function.
#pragma once

#include <vector>

#include "nachweise/actions/einw_tree.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/treeview.h"

// Item kinds (also the picture numbers) and flags.
inline constexpr int NCHW_KIND_CHECK = 0;  // and the root
inline constexpr int NCHW_KIND_EXTR = 1;
inline constexpr int NCHW_KIND_LKOM = 2;
inline constexpr int NCHW_KIND_GENRULE = 3;
inline constexpr int NCHW_KIND_COUNT = 4;
inline constexpr int NCHW_ITEM_ROOT = 0x8002;
inline constexpr int NCHW_ITEM_CHECK = 0x8000;  // OR the check's tree state
inline constexpr int NCHW_ITEM_OBJECT = 0x8010;

// The view (none while there is none) and its root item.
extern TreeView*& Nchw_Tree;
extern TreeView_Element*& Nchw_Tree_Root;
// Set by the management sheet while it is open: only then is the tree built
// or drawn.
extern int& Nchw_Manager_Open;

// Numbers of the selected objects (-1 none); a rebuild selects the item
// they name.
struct Nchw_Selected_Numbers_Record {
    int check;
    int extr;
    int lkom;
    int genrule;
};
extern Nchw_Selected_Numbers_Record& Nchw_Selected_Numbers;

// The host's filter of check-type codes (none: every type is shown); 0
// rejects a code.
using Nchw_Check_Type_Filter_Function = int (*)(int code);
extern Nchw_Check_Type_Filter_Function& Nchw_Check_Type_Filter;

// The view above, its filter and selection, and the elements behind the
// handles of the records in one record; the names above are its fields.
// At program start: no view, the window closed, nothing selected (-1), no
// filter.
struct Nchw_Tree_View {
    TreeView* tree = nullptr;
    TreeView_Element* tree_root = nullptr;
    int manager_open = 0;
    Nchw_Selected_Numbers_Record selected_numbers = {-1, -1, -1, -1};
    Nchw_Check_Type_Filter_Function check_type_filter = nullptr;
    std::vector<TreeView_Element*> elements;        // handle = index + 1
    std::vector<TreeView_Element*> check_elements;  // the check items
};
// Deletes the view (the records' handles are cleared) and puts the record
// back to its program-start state.
void Nchw_Reset_Tree_View();
// 1 when the filter accepts the check's type (a check without type too).
int Nchw_Check_Shown(const Nchw_Check* check);

// Opening and closing the checks window for the tree (Nchw_Set_Manager_Open)
// and the view's event function (Nchw_Tree_Event) are the pages' (see
// nchw_pages.h): they show the pages.

// The four pictures in kind order and the map of (kind x 4 states) to
// picture, for setTreeViewImages.
extern const Tree_Image* const Nchw_Tree_Images[NCHW_KIND_COUNT];
extern const int Nchw_Tree_Image_Map[NCHW_KIND_COUNT * 4];
// The picture of a kind with its colours computed; none outside 0..3.
const Tree_Image* Nchw_Tree_Picture(int kind);

// The element behind an item handle stored in a record (none for 0 or a
// handle of a tree that is gone).
TreeView_Element* Nchw_Tree_Element(int handle);

// Builds the tree from the checks list (see the file's top); nothing while
// Nchw_Manager_Open is 0. rebuild: the old view is deleted and a new one
// made; else the view is reused (made when there is none). A failure to
// make the view or its root says "Can't create NCHWTREEROOT" on the console
// and leaves Nchw_Tree 0.
void Nchw_Build_Tree(int rebuild);
// Clears the selection and removes the items of the checks with all below
// them (the view and its root stay); redraws when asked. Nothing while
// Nchw_Manager_Open is 0.
void Nchw_Clear_Tree(int redraw);
void Nchw_Redraw_Tree();

// Colour tables of the pictures, each computed once for the run.
void Nchw_Init_Check_Tree_Colours();
void Nchw_Init_Extr_Tree_Colours();
void Nchw_Init_Lkom_Tree_Colours();
void Nchw_Init_Genrule_Tree_Colours();
void Nchw_Ensure_Extr_Tree_Colours();
void Nchw_Ensure_Lkom_Tree_Colours();
void Nchw_Ensure_Genrule_Tree_Colours();

// The colours the tree and the lists looked up in the palette, in one
// record: the mark colours of the selection lists' symbols, each set
// computed once (black and yellow; light grey; black, blue and white; red
// and white) with whether each set was computed, and
// the palettes of the tree pictures per kind with whether each was
// resolved. All -1 and not computed at program start; after a new palette
// they are looked up again once reset.
inline constexpr int NCHW_TREE_PLANES = 7;
struct Nchw_Tree_Colours {
    int mark_yellow[2] = {-1, -1};
    int mark_grey[1] = {-1};
    int mark_blue[3] = {-1, -1, -1};
    int mark_red[2] = {-1, -1};
    bool yellow_done = false, grey_done = false, blue_done = false, red_done = false;
    int palettes[NCHW_KIND_COUNT][NCHW_TREE_PLANES] = {
        {-1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1}};
    bool resolved[NCHW_KIND_COUNT] = {};
};
// Forgets every colour looked up (all computed anew when next needed).
void Nchw_Reset_Tree_Colours();
// The record as it stands (the lists read the mark colours from it).
const Nchw_Tree_Colours& Nchw_Get_Tree_Colours();
void Nchw_Init_Mark_Colours_Yellow();
void Nchw_Init_Mark_Colours_Grey();
void Nchw_Init_Mark_Colours_Blue();
void Nchw_Init_Mark_Colours_Red();
