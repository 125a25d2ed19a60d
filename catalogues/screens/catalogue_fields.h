// Catalogue entries on the screen: the picture of a fastener kind and a
// coded choice field in an area, and the aluminium and steel grades in a
// sheet's string list.
#pragma once

struct Area_Choice_Entry;
struct VmKat_Coded_Entry;

// Adds the kind's picture (VmKat_Fastener_Picture_File) to the area in the
// box x, y .. x + 153, y + 100 with the transparent colour; the result of
// Area_Add_Bitmap, or -1 when the kind has no picture (nothing added).
int VmKat_Add_Fastener_Picture(int kind, int area, int x, int y, int transparent);

// For count < 100, a selection variable and a selection 0..count-1: copies
// the colour of each coded entry into the choice entry at the same position
// (the choice texts are the caller's), adds the choice field with the other
// arguments through Area_Add_Choice_Field and returns the code of the
// selected coded entry. Otherwise -1 and nothing is added.
int VmKat_Add_Coded_Choice(int area, int x, int y, const VmKat_Coded_Entry* coded,
                           Area_Choice_Entry* choices, int font, int width_chars, int count,
                           int* selected, int* enabled);

// Appends the alloy text of every id (for an id without a row "?????") to
// the sheet's string list in black; returns the last position whose id is
// the selected one, 0 when none is (and without ids).
int Alu_Fill_List(int list, const int* ids, int count, int selected);

// Appends the name of every id (for an id without a row "?????") to the
// sheet's string list in black; returns the last position whose id is the
// selected one, 0 when none is (and without ids).
int Stahl_Fill_List(int list, const int* ids, int count, int selected);
