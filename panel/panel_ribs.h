// The rib layout (rib_layout.h) of the panel given: its axis width
// panel_width and its rib spacing rib_spacing.
#pragma once

struct Panel_Record;

int Panel_Rib_Count(const Panel_Record& panel);
double Panel_Rib_Position(const Panel_Record& panel, int k);
double Panel_Largest_Bay(const Panel_Record& panel);
double Panel_Smallest_Bay(const Panel_Record& panel);

// "4 Rippen, Achsabstände 2 x 62.5 cm + 75.0 cm" for the panel, code page
// 437, into out (size bytes).
void Panel_Rib_Layout_Text(const Panel_Record& panel, char* out, int size);
