// The actions tree on the management sheet: its view descriptor and its
// event function, which shows the property page of the chosen item and
// keeps the open state of actions and folders.
#pragma once

#include "nachweise/actions/einw_tree.h"

// The event code of the tree on the management sheet.
inline constexpr int EINW_TREE_EVENT_CODE = 48;

// The descriptor the management sheet hands to the tree view (it lasts for
// the run) and whether the group "Lastfälle ohne Nachweis" is the chosen
// item, in one record; Einw_Tree_Descriptor is a reference to its field.
struct Einw_Tree_View_State {
    Tree_View_Descriptor descriptor{};
    bool unassigned_selected = false;
};
extern Tree_View_Descriptor& Einw_Tree_Descriptor;
// Empties the descriptor (no remembered point) and the group's choice, as
// at the program's start.
void Einw_Forget_Tree_View();
// Fills the descriptor for a sheet with that left edge, top and bottom: the
// tree area from (left + 11, top + 71) to (left + 324, bottom - 10), its
// centre, event code 48, the event function and the pictures; the
// remembered point is kept (clamped into the area) when the descriptor holds
// one, else it becomes the centre.
void Einw_Prepare_Tree_Descriptor(int sheet_left, int sheet_top, int sheet_bottom);

// Whether the group "Lastfälle ohne Nachweis" is the chosen item (set by
// the event function, cleared by its next event).
int Einw_Unassigned_Group_Selected();
void Einw_Clear_Unassigned_Group_Selection();

// The event function: a chosen item shows its object's page, the group of
// load cases without action its page, the root and the imperfection group
// the start page; opening or closing an action or a folder stores its open
// state. Only a toggle (and an event on no item) goes on to the view's own
// handling; a choice alone returns 0.
int Einw_Tree_Event(TreeView* tree, TreeView_Element* item, int mask, int extra);
