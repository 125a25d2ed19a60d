// The sheet "Freies Material" of a sheathing of a user-defined material,
// opened by the main sheet when the sheathing page asks for it. For now it
// has no page: it leaves the panel as it is.
#pragma once

#include "panel/paneldata.h"

// Runs the sheet for sheathing 0 or 1 of the panel; returns 0.
int Free_Material_Dialog(Panel_Record* panel, int sheathing);
