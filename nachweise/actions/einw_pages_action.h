// The property page of an action: number, name, kind and category under the
// view norm, the fatigue flag and the load-duration class (KLED) with their
// hints.
#pragma once

#include "nachweise/actions/einw_model.h"

// Creates the page's widgets on the sheet being defined (hidden), binds the
// kind and category captions, clears the page area; current action none.
// It is the first of the four page builders a sheet calls: it forgets the
// choice lists of any earlier sheet.
void Einw_Add_Action_Widgets(int page_x, int page_y);
// Shows the action's page (hiding any other page); returns the protection
// flag: 1 when the sheet must not let the action be deleted.
int Einw_Show_Action_Page(Einw_Action* action);
void Einw_Hide_Action_Page();

// Edits of the shown action (events 21, 22, 42, 23, 37, 33, 38).
void Einw_Set_Action_Kind();
void Einw_Set_Action_Category();
void Einw_Set_Kled_Auto();
void Einw_Set_Fatigue_Flag();
void Einw_Set_Kled_Class();
void Einw_Show_Fatigue_Hint();
void Einw_Show_Kled_Hint();

// An event of the action page; 1 when taken.
int Einw_Action_Page_Event(int event);

// Puts the page's variables, widget handles and caption fonts back as at the
// program's start (the sheet is gone).
void Einw_Forget_Action_Page();
