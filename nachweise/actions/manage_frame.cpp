// The sheet about its centre, the tree following the sheet, and the arrow
// keys' step through the tree, shared by the management sheets.
#include "nachweise/actions/manage_frame.h"

#include <algorithm>

#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

void Manage_Define_Centred_Sheet(Manage_Frame* frame, int width, int height, const char* title, int capacity) {
    Manage_Frame& f = *frame;
    if (!f.centre_known) {
        f.centre_x = NPIXEL_X / 2;
        f.centre_y = NPIXEL_Y / 2;
        f.centre_known = true;
    }
    int x1 = f.centre_x - width / 2, x2 = x1 + width - 1;
    int y1 = f.centre_y - height / 2, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    f.centre_x = x1 + width / 2;
    f.centre_y = y1 + height / 2;
    f.left = x1;
    f.top = y1;
    f.right = x2;
    f.bottom = y2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, title, capacity, 1);
    f.dx = f.dy = 0;
    Prop_Sheet_Displacement(&f.dx, &f.dy);
}

void Manage_Keep_Displacement(Manage_Frame* frame) {
    frame->centre_x += frame->dx;
    frame->centre_y += frame->dy;
}

void Manage_Move_Tree(TreeView_Descriptor* descriptor, int x, int y, TreeView* tree) {
    TreeView_Descriptor& d = *descriptor;
    const int shift_x = x - d.left;
    const int shift_y = y - d.top;
    d.left += shift_x;
    d.right += shift_x;
    d.top += shift_y;
    d.bottom += shift_y;
    d.centre_x = (d.left + d.right) / 2;
    d.centre_y = (d.top + d.bottom) / 2;
    d.flags &= ~0x8000;
    if (d.flags & TREEVIEW_DESC_POINT) {
        d.point_x = std::clamp(d.point_x, d.left, std::max(d.left, d.right));
        d.point_y = std::clamp(d.point_y, d.top, std::max(d.top, d.bottom));
    } else {
        d.point_x = d.centre_x;
        d.point_y = d.centre_y;
    }
    if (tree) redrawTreeViewEx(tree, &d);
}

TreeView_Element* Manage_Tree_Step(TreeView* tree, int key) {
    if (!tree || (key != RWB_KEY_UP && key != RWB_KEY_DOWN)) return nullptr;
    TreeView_Selection selection = {};
    if (!getTreeViewSelection(tree, &selection)) return nullptr;
    const int row = selection.row + (key == RWB_KEY_UP ? -1 : 1);
    return row < 0 ? nullptr : getTreeViewElementAtPosition(tree, row);
}
