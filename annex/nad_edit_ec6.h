// Editor page of the EN 1996 part of a national annex in the three-column
// frame: the partial factors of masonry, bound to the caller's record.
#pragma once
#include "annex/nad_ec6.h"

// Clears the caller's area and appends the section "EN 1996-1-1
// (Eurocode 6)": clause 2.4.3 with the persistent and transient factor
// (and, where the program needs them, the accidental and earthquake ones)
// and clause 2.4.4 with the serviceability factor. With editable 0 the
// fields are greyed. Publishes the area; returns 1 when the area was
// usable, else 0.
int NAD_Edit_EC6(int area, NAD_EC6_Params* part, int editable);

// Row of the three-column frame, EN 1996 variant.
int NAD_Draw_EC6_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                            const char* explanation, int font);
