// Reinforcing-bar screens of the concrete library: the sheet "Bew.fläche
// Stabstahl" that adds up the area of a set of bars, the concrete and steel
// grade selectors of a page and the dialogs of a freely defined grade.
#pragma once

struct Beton_Grade;
struct Bst_Grade;
struct Grade_List;

// The sheet "Bew.fläche Stabstahl": nine bar counts (6 .. 28 mm) kept from
// one use to the next; the total area in m² when confirmed, -1 when
// cancelled.
double Bst_Area_Sheet();
// The nine counts of the sheet (positions 0 .. 8 of Bst_Diameters).
double* Bst_Area_Sheet_Counts();

// Grade selectors of a page, rebuilt with it (heights below the choice).
int Beton_Add_Grade_Selector(int area, int x, int y, Beton_Grade* record, const Grade_List* list, int* selected);
int Beton_Add_Grade_Choice_Block(int area, int x, int y, Beton_Grade* record, const Grade_List* list,
                                 int* selected);
// 0, 23 for the link, or the block's height for the inline free definition.
int Bst_Add_Grade_Selector(int area, int x, int y, Bst_Grade* record, const Grade_List* list, int* selected);
// The record reset to C25/30 (BSt 500 (A)) and edited in a one-page
// dialog; 1 confirmed (the edits stay), 0 cancelled (the reset values stay).
int Beton_Free_Definition_Dialog(Beton_Grade* record);
int Bst_Free_Definition_Dialog(Bst_Grade* record);
