// Deleting objects of the actions library: an action (its load cases stay,
// without action and folder), a folder with its sub-folders and all their
// load cases, a load case, an imperfection, and every load case without
// action. Each unlinks the records, lowers the counts and frees them with
// their comments, host data (through the free hooks, once per record) and
// imperfection entries. Deletion is final; last issued ids stay.
//
// The records' tree items are not touched: the caller clears the actions
// tree before and rebuilds it after. No current object is left pointing to
// a freed record; when the deleted object itself was the current one of its
// kind, the neighbour that the function returns becomes current.
#pragma once

#include "nachweise/actions/einw_model.h"

// Deletes, recursively, every sub-folder of the folder (folder-list order;
// each one's next is taken only after its own subtree is gone) and then
// every load case in the folder; the folder itself stays. A damaged parent
// chain (a cycle) is cut at the folder being worked on instead of deleting
// it from within.
void Einw_Delete_Folder_Contents(Einw_Folder* folder);

// Each returns the next object of the list, else the previous one, else
// none (taken once the object's contents are gone).
// The action: its load cases lose action and folder, each of its folders is
// deleted with its contents.
Einw_Action* Einw_Delete_Action(Einw_Action* action);
// The folder with its contents.
Einw_Folder* Einw_Delete_Folder(Einw_Folder* folder);
Einw_Loadcase* Einw_Delete_Loadcase(Einw_Loadcase* loadcase);
Einw_Imperfection* Einw_Delete_Imperfection(Einw_Imperfection* imperfection);

// Deletes every load case without action, whatever its folder; returns how
// many.
int Einw_Delete_Unassigned_Loadcases();
