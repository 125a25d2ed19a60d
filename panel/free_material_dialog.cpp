// The free-material sheet of a sheathing: not built yet, the panel stays as
// it is.
#include "panel/free_material_dialog.h"

int Free_Material_Dialog(Panel_Record* panel, int sheathing) {
    (void)panel;
    (void)sheathing;
    return 0;
}
