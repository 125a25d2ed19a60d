// The choice of a check type from the catalogue's tree ("#STRUCTURE"): the
// sheet that offers the tree with the card of the chosen type, and the
// drawing of the tree into a scrollable area.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_types.h"

// Return codes of the sheet (590 x 385 around its remembered centre).
inline constexpr int NCHW_TYPESEL_OK = 1;
inline constexpr int NCHW_TYPESEL_CANCEL = 2;
inline constexpr int NCHW_TYPESEL_TREE = 3;
inline constexpr int NCHW_TYPESEL_WIDTH = 590;
inline constexpr int NCHW_TYPESEL_HEIGHT = 385;
// The tree's area: its offset in the sheet and its size.
inline constexpr int NCHW_TYPESEL_AREA_X = 10;
inline constexpr int NCHW_TYPESEL_AREA_Y = 30;
inline constexpr int NCHW_TYPESEL_AREA_WIDTH = 314;
inline constexpr int NCHW_TYPESEL_AREA_HEIGHT = 305;
// Content position of the top level's texts and the first row's top.
inline constexpr int NCHW_TYPESEL_TREE_X = 32;
inline constexpr int NCHW_TYPESEL_TREE_Y = 34;
inline constexpr int NCHW_TYPESEL_ROW = 14;

// The node selected in the tree, kept from one call of the sheet to the
// next, is the catalogue's type_tree_selected (nchw_types.h): it lives and
// dies with the tree.

// 1 when the catalogue read last offers its types in a tree (the
// catalogue's catalogue_structured): then a check's type is chosen in the
// tree.
int Nchw_Catalogue_Has_Chapters();

// Draws the node and its following siblings into the area, one row of 14
// pixels each, top at y, text at x, the symbol 13 and a heading's
// open/closed box 28 pixels left of the text; below an open node its
// children 14 pixels further right. Each row is a click area that stores
// the row's number in *row_target; Nchw_Type_Tree_Row gives its node.
// Returns the top of the next free row.
int Nchw_Draw_Type_Tree(int area, int x, int y, Nchw_Type_Tree_Node* node);
// Where the rows drawn since the last Nchw_Clear_Type_Tree_Rows send their
// number, and the node of row number n (none for a number not drawn).
void Nchw_Clear_Type_Tree_Rows(int* row_target);
Nchw_Type_Tree_Node* Nchw_Type_Tree_Row(int n);

// The sheet "einen neuen Nachweis hinzufügen" with the tree: a click on a
// row selects its node (a heading opens or closes) and shows the card of
// its type on the right; OK is usable only while a type node is selected.
// OK returns the catalogue type of the selected node's code and sets *code
// to it; cancel, the close box, or a code that no catalogue type has give
// none and *code 0.
Nchw_Check_Type* Nchw_Select_Check_Type_Dialog(int* code);
