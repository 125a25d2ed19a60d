// The fastener dialog of a sheathing: not built yet, the panel stays as it is.
#include "panel/fastener_dialog.h"

int Fastener_Dialog(Panel_Record* panel, int sheathing) {
    (void)panel;
    (void)sheathing;
    return 0;
}
