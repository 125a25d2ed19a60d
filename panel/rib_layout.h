// The one layout of the ribs of a panel: how many there are and where
// their axes stand. The analysis (stud forces, racking, sill and
// deformation checks), the rib count of the record, the output list and
// both drawings (the list's elevation and the ribs page) take it from here.
//
// The outer ribs stand at the ends of the axis width W ("Breite (Achse)"),
// the overhangs lie outside it. Of n = int(W / a + 1.5) ribs (at least 2)
// the inner ones follow the left outer rib at the rib spacing a; the last
// bay takes what is left, between 0.5 a and 1.5 a.
#pragma once

// Most ribs a layout has (the range the input check allows).
inline constexpr int RIB_LAYOUT_MAX = 1001;

// Rib count for axis width W and spacing a (cm); 2 when W or a is not a
// positive number.
int Rib_Layout_Count(double W, double a);

// Axis of rib k (0 .. count - 1) in cm from the left outer rib's axis:
// k a, the last one W. 0 for k out of range.
double Rib_Layout_Position(double W, double a, int k);

// The largest and the smallest distance between neighbouring axes (cm).
double Rib_Layout_Largest_Bay(double W, double a);
double Rib_Layout_Smallest_Bay(double W, double a);

// "4 Rippen, Achsabstände 2 x 62.5 cm + 75.0 cm" for axis width W and
// spacing a, code page 437, into out (size bytes). The same for a panel
// record: panel_ribs.h.
void Rib_Layout_Text(double W, double a, char* out, int size);
