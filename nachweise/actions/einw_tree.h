// The actions tree: the load structure as one tree view under the root
// "Gesamte Belastung" (actions with their folder subtrees and load cases,
// the group "Imperfektionen", the group "Lastfälle ohne Nachweis"), the ten
// compiled-in item pictures with their palettes, the view descriptor of the
// management sheet, the restoring of the remembered selection after a
// rebuild. The event function and the descriptor: einw_tree_event.h.
#pragma once

#include "nachweise/actions/einw_model.h"
#include "platform/treeview.h"

// The records handed to the tree views (the checks library's tree uses them
// too).
using Tree_Item = TreeView_Item;
using Tree_Image = TreeView_Image;
using Tree_View_Descriptor = TreeView_Descriptor;

// Picture numbers of the items.
inline constexpr int EINW_PIC_ACTION = 0;
inline constexpr int EINW_PIC_LOADCASE = 1;           // without load pictures
inline constexpr int EINW_PIC_IMPERFECTION = 2;
inline constexpr int EINW_PIC_ROOT = 3;
inline constexpr int EINW_PIC_UNASSIGNED_CASE = 4;    // load case without action
inline constexpr int EINW_PIC_FOLDER = 5;
inline constexpr int EINW_PIC_SPARE = 6;              // used by no item
inline constexpr int EINW_PIC_IMPERFECTION_GROUP = 7;
inline constexpr int EINW_PIC_UNASSIGNED_GROUP = 8;
inline constexpr int EINW_PIC_LOADED_CASE = 9;        // with load pictures
inline constexpr int EINW_PIC_COUNT = 10;

// Item flags: root and groups open, load cases and imperfections leaves,
// actions and folders EINW_ITEM_BRANCH OR their stored open state.
inline constexpr int EINW_ITEM_BRANCH = 0x8000;
inline constexpr int EINW_ITEM_GROUP = 0x8002;
inline constexpr int EINW_ITEM_LEAF = 0x8010;

// The ten pictures in picture-number order (22 x 19 pixels each) and the map
// of picture number and item state to picture (row n holds n four times).
extern const Tree_Image* const Einw_Tree_Images[EINW_PIC_COUNT];
extern const int Einw_Tree_Image_Map[EINW_PIC_COUNT][4];

// Resolve a picture's palette to the nearest colour indices, once for the
// run (each sets its own flag).
void Einw_Init_Action_Icon_Colours();
void Einw_Init_Root_Icon_Colours();
void Einw_Init_Unassigned_Case_Icon_Colours();
void Einw_Init_Folder_Icon_Colours();
void Einw_Init_Spare_Icon_Colours();
void Einw_Init_Imperfection_Group_Icon_Colours();
void Einw_Init_Unassigned_Group_Icon_Colours();
void Einw_Init_Loaded_Case_Icon_Colours();
// The same for any picture number (pictures 1 and 2 included); numbers
// outside 0..9 do nothing.
void Einw_Ensure_Picture_Colours(int number);
// The picture of a number with its palette resolved; none outside 0..9.
const Tree_Image* Einw_Tree_Picture(int number);
// Pictures 0 and 9 with their palettes resolved.
const Tree_Image* Einw_Get_Action_Icon();
const Tree_Image* Einw_Get_Loaded_Case_Icon();

// Builds the tree. create_new 1: the old view is deleted and a new one made;
// 0: the view is reused (made when there is none) and must have been
// cleared. Returns showTreeViewElement of the restored selection, 0 when
// nothing was selected. When the view or the root cannot be made, the
// console says "Can't create EINWTREEROOT" and the tree handle becomes 0.
int Einw_Build_Tree(int create_new);
// Removes the items of load cases, actions (with their folders),
// imperfections and the two groups, clears the selection and redraws.
void Einw_Clear_Tree();
// The same removal; redraws only when redraw is not 0.
void Einw_Remove_Tree_Items(int redraw);
// Adds the folder under parent_item, then its sub-folders (recursively, in
// folder-list order) and then its load cases.
void Einw_Add_Folder_Subtree(TreeView* tree, TreeView_Element* parent_item, Einw_Folder* folder);

// The root and the two group items (none while they do not exist).
TreeView_Element* Einw_Tree_Root_Item();
TreeView_Element* Einw_Imperfection_Group_Item();
TreeView_Element* Einw_Unassigned_Group_Item();

// Forgets the tree built last (its items belong to a view that is gone) and
// the pictures' colours (looked up again in the palette of the next
// screen): as at the program's start.
void Einw_Forget_Tree();
