// Output-list text of the load structure: the table of the alternative
// groups' texts and the stripe graphic of the tree of actions, folders, load
// cases and imperfections with how each is combined.
#pragma once
#include <cstdio>

struct Einw_Folder;

// Writes the group table (when any group has a text) and the stripe graphic;
// the caller closes the graphic block.
void Einw_Write_Structure_Output(FILE* file);
// Rows of one folder, its sub-folders and its load cases.
void Einw_Write_Folder_Graphic(FILE* file, Einw_Folder* folder, int x, int is_last);
// How the elements of a folder are combined; "additiv" for none. Static buffer.
const char* Einw_Get_Folder_Mode_Text(const Einw_Folder* folder);
// Name of a bridge load category 0..26, " ??? " otherwise.
const char* Einw_Bridge_Category_Name(int category);
