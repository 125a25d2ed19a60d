// What the two management sheets (actions and checks) share around their
// trees: the sheet placed about a remembered centre, the tree rectangle
// following a move of the sheet, and the tree item one row above or below
// the selection for the arrow keys.
#pragma once

#include "platform/treeview.h"

// A sheet of fixed size about its centre, remembered for the run of the
// program (the screen centre at the first call).
struct Manage_Frame {
    bool centre_known = false;
    int centre_x = 0, centre_y = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // as defined
    int dx = 0, dy = 0;                             // the user's displacement since
};

// Defines the sheet of width x height about the centre (moved onto the
// screen when it does not fit; the centre follows), and binds dx, dy to the
// user's displacement of it.
void Manage_Define_Centred_Sheet(Manage_Frame* frame, int width, int height, const char* title, int capacity);
// The centre follows the user's displacement (at the end of the run).
void Manage_Keep_Displacement(Manage_Frame* frame);

// Moves the descriptor's rectangle so that its top left corner is (x, y),
// keeps a remembered point inside it (else the centre), and redraws the
// tree when there is one.
void Manage_Move_Tree(TreeView_Descriptor* descriptor, int x, int y, TreeView* tree);

// The item in the row above (key Up) or below (key Down) the selection;
// none for other keys, without a selection or past the ends.
TreeView_Element* Manage_Tree_Step(TreeView* tree, int key);
