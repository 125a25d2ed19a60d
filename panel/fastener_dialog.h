// The fastener dialog "Verbindungsmittel" of one sheathing, opened by the
// main sheet when the sheathing page asks for it. For now it has no page:
// it leaves the panel as it is.
#pragma once

#include "panel/paneldata.h"

// Runs the dialog for sheathing 0 or 1 of the panel; returns 0.
int Fastener_Dialog(Panel_Record* panel, int sheathing);
