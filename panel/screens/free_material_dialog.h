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

// Writes the record's text form (version 2, 13 lines) at the file's
// position; 0 for no file or record, else 1. The record is unchanged.
int Write_Free_Material(FILE* file, Free_Material_Record* record);
// Reads one record's text form (version 1 or 2) from the file's position.
// A value that cannot be read (or is not finite) leaves its field as it
// was; 0 for no file or record, else 1.
int Read_Free_Material(FILE* file, Free_Material_Record* record);
