// The property page of a load-case folder: name, action, parent folder,
// folder type and bridge category; and the folder choice list shared with
// the load-case page.
#pragma once

#include "nachweise/actions/einw_model.h"

void Einw_Add_Folder_Widgets(int page_x, int page_y);
// Shows the folder's page; returns the protection flag.
int Einw_Show_Folder_Page(Einw_Folder* folder);
void Einw_Hide_Folder_Page();

// Fills a folder choice list (Einw_Add_Choice_List): first
// "kein Lastfallordner" (green), then every folder of the action in
// folder-list order, leaving out the excluded folder and its whole subtree.
// Every folder's running index is set to 0, an added folder's to its row.
// Returns the next row.
int Einw_Fill_Folder_List(int list, const Einw_Folder* excluded, const Einw_Action* action);

// The 27 bridge load categories of a bridge-specific folder, 0..26; NULL
// beyond.
const char* Einw_Bridge_Category_Text(int category);

// An event of the folder page; 1 when taken.
int Einw_Folder_Page_Event(int event);

// Puts the page's variables and widget handles back as at the program's
// start (the sheet is gone).
void Einw_Forget_Folder_Page();
