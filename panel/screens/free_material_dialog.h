// The sheet "Freies Material" of a sheathing of a user-defined material,
// opened by the main sheet when the sheathing page asks for it, and the
// text form of one material record in the named data-set store (kind
// "HOLZWERKSTOFF").
#pragma once

#include <cstdio>

#include "panel/paneldata.h"

// Runs the sheet for sheathing 0 or 1 of the panel on a working copy of
// free_materials[sheathing]; OK writes the copy back, cancel drops it (a
// material loaded from the store included). Returns 0.
int Free_Material_Dialog(Panel_Record* panel, int sheathing);
// Forgets where the user moved the dialog: it opens centred again, as after
// start-up (for a caller that changed the screen, such as a test).
void Free_Material_Dialog_Forget_Place();

// Writes the record's text form (version 2, 13 lines) at the file's
// position; 0 for no file or record, else 1. The record is unchanged.
int Write_Free_Material(FILE* file, Free_Material_Record* record);
// Reads one record's text form (version 1 or 2) from the file's position to
// its end in whole rows: the version, the type and density, the name, four
// rows of six stiffnesses and strengths, three rows of five k_mod, the three
// k_def, gamma_M and (version 2) the formula switch with its four
// coefficients. A row missing or surplus, a value missing, surplus, not a
// finite number or outside the range of its field in the sheet is a fault:
// the record stays as it was, the fault goes to Psc_Body_Fault with its
// line and reason, and 0 is returned. 0 also for no file or record; 1 when
// read whole.
int Read_Free_Material(FILE* file, Free_Material_Record* record);
