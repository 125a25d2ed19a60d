// The property page of an imperfection: number, name, manual or eigenvalue
// type, and for an eigenvalue imperfection its mode, eccentricity, creep
// coefficient and the load collective of the creep-producing permanent load.
#pragma once

#include "nachweise/actions/einw_model.h"

void Einw_Add_Imperfection_Widgets(int page_x, int page_y);
// Shows the imperfection's page; returns the protection flag.
int Einw_Show_Imperfection_Page(Einw_Imperfection* imperfection);
void Einw_Hide_Imperfection_Page();

// An event of the imperfection page; 1 when taken.
int Einw_Imperfection_Page_Event(int event);

// Puts the page's variables and widget handles back and the eigenvalue hint
// unshown, as at the program's start (the sheet is gone).
void Einw_Forget_Imperfection_Page();
