// Editor page of the EN 1992 part of a national annex in the three-column
// frame: the sections EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and
// EN 1992-2 (concrete bridges), their clause blocks chosen by the EN 1992
// row flags, every item bound to the caller's record.
#pragma once
#include "annex/nad_ec2.h"

// Sets the row flags, clears the caller's area and appends the page; with
// editable 0 every item that edits the part is greyed. An annex with its
// own rules (variant nonzero) shows "s. NA-DE" where its rules replace a
// value, and gets k and k_m of 6.4.2 (fire) set to 1.0 at every build.
// Publishes the area; returns 1 when the area was usable, else 0.
int NAD_Edit_EC2(int area, NAD_EC2_Params* part, int editable);

// Row of the three-column frame, EN 1992 variant.
int NAD_Draw_EC2_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                            const char* explanation, int font);
