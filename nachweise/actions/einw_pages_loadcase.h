// The property page of a load case: number, name, its action or none, its
// folder, and outside folders its group mode and alternative group.
#pragma once

#include "nachweise/actions/einw_model.h"

void Einw_Add_Loadcase_Widgets(int page_x, int page_y);
// Shows the load case's page; returns the protection flag.
int Einw_Show_Loadcase_Page(Einw_Loadcase* loadcase);
void Einw_Hide_Loadcase_Page();

// An event of the load-case page; 1 when taken.
int Einw_Loadcase_Page_Event(int event);

// Puts the page's variables and widget handles back as at the program's
// start (the sheet is gone).
void Einw_Forget_Loadcase_Page();
