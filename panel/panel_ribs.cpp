// The rib layout of the panel of Panel_Data.
#include "panel/panel_ribs.h"

#include "panel/paneldata.h"
#include "panel/rib_layout.h"

int Panel_Rib_Count() {
    return Rib_Layout_Count(Panel_Data.header.panel_width, Panel_Data.header.rib_spacing);
}

double Panel_Rib_Position(int k) {
    return Rib_Layout_Position(Panel_Data.header.panel_width, Panel_Data.header.rib_spacing, k);
}

double Panel_Largest_Bay() {
    return Rib_Layout_Largest_Bay(Panel_Data.header.panel_width, Panel_Data.header.rib_spacing);
}

double Panel_Smallest_Bay() {
    return Rib_Layout_Smallest_Bay(Panel_Data.header.panel_width, Panel_Data.header.rib_spacing);
}

void Panel_Rib_Layout_Text(char* out, int size) {
    Rib_Layout_Text(Panel_Data.header.panel_width, Panel_Data.header.rib_spacing, out, size);
}
