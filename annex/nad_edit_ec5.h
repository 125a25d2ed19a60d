// Editor page of the EN 1995 part of a national annex: sections with
// pictures of the standard's tables and number fields laid over them
// (partial factors, k_mod, k_def, deflection limits, crack factor, torsion,
// the third serviceability check, lateral-torsional buckling), then the
// clause table "EN 1995-1-1 (Eurocode 5, Grundnorm)" in the three-column
// frame, every item bound to the caller's record.
#pragma once
#include "annex/nad_ec5.h"

// Clears the caller's area and appends the sections that the EN 1995 row
// flags show. With editable 0 every item that edits the part is greyed; the
// k_cr fields of the crack-factor section also while k_cr_mode is 2.
// Publishes the area; returns 1 when the area was usable, else 0.
int NAD_Edit_EC5(int area, NAD_EC5_Params* part, int editable);

// Drawing of the picture items: picture 1 to 9 (data points to its number)
// of the strip NAD/EC5VumboNads.bmp with its upper left corner at (x, y);
// nothing for any other number.
void NAD_Draw_EC5_Picture(int x, int y, int x2, int y2, void* picture);

// Change of the check box of clause 6.1.7: k_cr_mode of the part being
// edited becomes 2 (the German annex's rule) when state is nonzero, else 1.
void NAD_EC5_K_Cr_Changed(int state);

// Row of the clause table (three-column frame, EN 1995 variant).
int NAD_Draw_EC5_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                            const char* explanation, int font);
