// Sorting the action and load-case lists by number, numbering the load
// cases of a folder subtree, and renumbering chosen object kinds from 1 in
// the order of the actions tree, with its dialog "Objekte neu
// durchnumerieren".
#pragma once

#include "nachweise/actions/einw_model.h"

// Ascending numbers, in place. The order follows the exchange sort: for each
// position from the head, every later element with a strictly smaller
// number is exchanged into it. Equal numbers are never exchanged with each
// other, but an exchange with a smaller element can carry one past its
// equals: numbers 2a, 2b, 1 give 1, 2b, 2a. Head and tail follow; nothing
// else of the records changes, and none is moved in memory.
void Einw_Sort_Actions();
void Einw_Sort_Loadcases();
void Einw_Sort_Imperfections();

// Numbers the load cases of the folder's subtree from *counter on and leaves
// *counter at the next free number: first every sub-folder (folder-list
// order, each with its own subtree), then the folder's own load cases in
// load-case list order. A damaged parent chain (a cycle) is not followed
// back into a folder already being numbered.
void Einw_Number_Folder_Loadcases(Einw_Folder* folder, int* counter);

// The renumbering that the dialog confirms, for each kind chosen (non-zero):
// actions 1, 2, 3 ... in list order; load cases per action in list order
// (its top folders in folder-list order with their subtrees, then its load
// cases without folder), then the load cases without action in list order;
// imperfections 1, 2, 3 ... in list order. The load-case list is sorted
// afterwards; the action list keeps its order.
void Einw_Renumber_Kinds(int actions, int loadcases, int imperfections);

// The dialog: each kind's box is ticked and usable while its list holds an
// object. On OK the chosen kinds are renumbered (Einw_Renumber_Kinds) and 1
// is returned: the caller then rebuilds the actions tree and shows the
// current object's page again. Break, Esc or a closed frame change nothing
// and give 0. The dialog remembers where the user left it for the run.
int Einw_Renumber_Objects();

// Forgets where the renumbering sheet stood: the next one opens in the
// screen's centre, as at the program's start.
void Einw_Forget_Sort_Place();
