// The rib layout (rib_layout.h) of the panel of Panel_Data: its axis width
// panel_width and its rib spacing rib_spacing.
#pragma once

int Panel_Rib_Count();
double Panel_Rib_Position(int k);
double Panel_Largest_Bay();
double Panel_Smallest_Bay();

// "4 Rippen, Achsabstände 2 x 62.5 cm + 75.0 cm" for the panel, code page
// 437, into out (size bytes).
void Panel_Rib_Layout_Text(char* out, int size);
