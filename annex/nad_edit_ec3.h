// Editor page of the EN 1993 part of a national annex in the three-column
// frame: EN 1993-1-1 with EN 1993-1-2 from the first sub-record, EN 1993-1-8,
// -1-5, -1-9 and -6 from the second, sections and rows chosen by ten row
// flags from the application rules.
#pragma once
#include "annex/nad_ec3.h"

// Clears the caller's area, appends both sub-editors from y 20 and
// publishes the area; with editable 0 every item that edits the part is
// greyed. Returns 1 when the area was usable, else 0.
int NAD_Edit_EC3(int area, NAD_EC3_Params* part, int editable);

// The sub-editors: append their sections from *y (the y of the first
// section's check box) and store the y that follows.
void NAD_Edit_EC3_1(int area, int* y, NAD_EC3_1_Params* sub, int editable);
void NAD_Edit_EC3_8(int area, int* y, NAD_EC3_8_Params* sub, int editable);

// Rows of the three-column frame, EN 1993-1-1 and EN 1993-1-8 variants.
int NAD_Draw_EC3_1_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                              const char* explanation, int font);
int NAD_Draw_EC3_8_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                              const char* explanation, int font);
