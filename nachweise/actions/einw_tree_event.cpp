// The actions tree on the management sheet: its descriptor and its event
// function, which shows the page of the chosen object.
#include "nachweise/actions/einw_tree_event.h"

#include <algorithm>

#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_pages_info.h"
#include "nachweise/actions/einw_pages_loadcase.h"

static Einw_Tree_View_State Einw_Tree_View;
Tree_View_Descriptor& Einw_Tree_Descriptor = Einw_Tree_View.descriptor;

namespace {

// The stored open state after a toggle of an item whose flags were as given.
int Toggled_State(int flags) { return (flags & TREEVIEW_OPEN) ? EINW_CLOSED : EINW_OPEN; }

}  // namespace

void Einw_Prepare_Tree_Descriptor(int sheet_left, int sheet_top, int sheet_bottom) {
    Tree_View_Descriptor& d = Einw_Tree_Descriptor;
    d.flags = 0x4AC60;
    d.left = sheet_left + 11;
    d.top = sheet_top + 71;
    d.right = sheet_left + 324;
    d.bottom = sheet_bottom - 10;
    d.centre_x = (d.left + d.right) / 2;
    d.centre_y = (d.top + d.bottom) / 2;
    setTreeViewImages(&d, EINW_PIC_COUNT, &Einw_Tree_Image_Map[0][0], EINW_PIC_COUNT, Einw_Tree_Images);
    if (d.flags & TREEVIEW_DESC_POINT) {
        d.point_x = std::clamp(d.point_x, d.left, std::max(d.left, d.right));
        d.point_y = std::clamp(d.point_y, d.top, std::max(d.top, d.bottom));
    } else {
        d.point_x = d.centre_x;
        d.point_y = d.centre_y;
    }
    d.flags |= 0x8000;
    d.event_code = EINW_TREE_EVENT_CODE;
    d.event_fct = Einw_Tree_Event;
}

int Einw_Unassigned_Group_Selected() { return Einw_Tree_View.unassigned_selected ? 1 : 0; }

void Einw_Clear_Unassigned_Group_Selection() { Einw_Tree_View.unassigned_selected = false; }

void Einw_Forget_Tree_View() { Einw_Tree_View = Einw_Tree_View_State{}; }

int Einw_Tree_Event(TreeView* tree, TreeView_Element* item, int mask, int extra) {
    Einw_Tree_View.unassigned_selected = false;
    if (!(mask & (TREEVIEW_EV_SELECT | TREEVIEW_EV_TOGGLE)) || !item)
        return Default_TreeView_Check_Event_Fct(tree, item, mask, extra);
    const TreeView_Selection selection = {item, item, 0};
    setTreeViewSelection(tree, &selection);

    // The item's record is read before a page is shown: showing may rebuild
    // the tree.
    const Tree_Item record = item->item;
    const bool toggle = (mask & TREEVIEW_EV_TOGGLE) != 0;
    if (record.object) {
        switch (record.picture) {
            case EINW_PIC_ACTION: {
                Einw_Action* action = static_cast<Einw_Action*>(record.object);
                if (toggle) action->open_state = Toggled_State(record.flags);
                Einw_Show_Action_Page(action);
                break;
            }
            case EINW_PIC_FOLDER: {
                Einw_Folder* folder = static_cast<Einw_Folder*>(record.object);
                if (toggle) folder->open_state = Toggled_State(record.flags);
                Einw_Show_Folder_Page(folder);
                break;
            }
            case EINW_PIC_LOADCASE:
            case EINW_PIC_UNASSIGNED_CASE:
            case EINW_PIC_LOADED_CASE:
                Einw_Show_Loadcase_Page(static_cast<Einw_Loadcase*>(record.object));
                break;
            case EINW_PIC_IMPERFECTION:
                Einw_Show_Imperfection_Page(static_cast<Einw_Imperfection*>(record.object));
                break;
            default:
                break;
        }
    } else if (record.picture == EINW_PIC_UNASSIGNED_GROUP) {
        Einw_Tree_View.unassigned_selected = true;
        Einw_Show_Unassigned_Page();
    } else {
        Einw_Show_Start_Page();
    }
    return toggle ? Default_TreeView_Check_Event_Fct(tree, item, mask, extra) : 0;
}
