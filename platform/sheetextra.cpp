// Sheet items without a name of the environment: the yes/no toggle, the
// remove and help pictures.
#include "platform/sheetextra.h"

#include "platform/pixel.h"
#include "platform/sheetcore.h"
#include "platform/sheetitems.h"

extern const RWB_Image Remove_Image;
extern const RWB_Image Help_Image;
const RWB_Image* const SYMBOLIC_REMOVE_RASTER = &Remove_Image;
const RWB_Image* const SYMBOLIC_HELP_RASTER = &Help_Image;

int Add_Toggle_to_PS(int x, int y, int code, const char* label, int* value) {
    Sheet_Item* it = New_Item(SI_TOGGLE, true, "Add_Toggle_to_PS");
    if (!it) return 0;
    it->x1 = x;
    it->y1 = y;
    it->x2 = x + 12;
    it->y2 = y + 12;
    it->code = code;
    it->label = label ? label : "";
    it->variable = value;
    it->on_value = 1;
    Sheet* s = Top_Sheet();
    if (s && s->active) {
        Draw_Item(*it);
        pxFlsh();
    }
    return it->handle;
}
