// Racking check of the panel ("Scheibenbeanspruchung"): racking and
// vertical capacity per sheathing from fasteners, sheathing shear and
// buckling, the two sheathings combined, and the utilisation of one design
// combination.
#pragma once

#include "panel/paneldata.h"

// Utilisation of design combination (group, record) of Panel_Data; fills
// *result and writes the combined vertical capacity into the record's
// marker. Sets the group's k_mod first. Needs the fastener designs of the
// same combination. A capacity of 0 gives PANEL_UTILISATION_UNDEFINED and
// marks the run (Panel_Mark_Zero_Capacity).
double Compute_Racking_Utilisation(int group, int record, Racking_Result* result);

// Name of a mode code of Racking_Result: 0 "Verbindungsmittel",
// 1 "Schubbeanspruchung", 2 "Beulen", else "unbekannt".
const char* Racking_Mode_Name(int code);
