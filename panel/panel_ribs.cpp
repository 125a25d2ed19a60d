// The rib layout of a panel record.
#include "panel/panel_ribs.h"

#include "panel/paneldata.h"
#include "panel/rib_layout.h"

int Panel_Rib_Count(const Panel_Record& panel) {
    return Rib_Layout_Count(panel.header.panel_width, panel.header.rib_spacing);
}

double Panel_Rib_Position(const Panel_Record& panel, int k) {
    return Rib_Layout_Position(panel.header.panel_width, panel.header.rib_spacing, k);
}

double Panel_Largest_Bay(const Panel_Record& panel) {
    return Rib_Layout_Largest_Bay(panel.header.panel_width, panel.header.rib_spacing);
}

double Panel_Smallest_Bay(const Panel_Record& panel) {
    return Rib_Layout_Smallest_Bay(panel.header.panel_width, panel.header.rib_spacing);
}

void Panel_Rib_Layout_Text(const Panel_Record& panel, char* out, int size) {
    Rib_Layout_Text(panel.header.panel_width, panel.header.rib_spacing, out, size);
}
