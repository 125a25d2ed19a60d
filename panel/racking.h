// Racking check of the panel ("Scheibenbeanspruchung"): racking and
// vertical capacity per sheathing from fasteners, sheathing shear and
// buckling, the two sheathings combined, and the utilisation of one design
// combination.
#pragma once

#include "panel/paneldata.h"

struct Panel_Run_State;

// Error code of a panel narrower than H/4 (its text from the connection
// library).
inline constexpr int PANEL_ERROR_MIN_WIDTH = 75;

// Utilisation of design combination (group, record) of the run's panel; fills
// *result and writes the combined vertical capacity into the record's
// marker. Sets the group's k_mod first. Needs the fastener designs of the
// same combination. A capacity of 0 gives PANEL_UTILISATION_UNDEFINED and
// marks the run (Panel_Mark_Zero_Capacity).
double Compute_Racking_Utilisation(Panel_Run_State& run, int group, int record, Racking_Result* result);

// Whether the panel is narrower than a quarter of its height (W < H/4):
// it may not be counted as bracing (text 75 of the connection library).
bool Panel_Below_Minimum_Width(const Panel_Record& panel);

// "Tafelmindestbreite muss >= H/4 sein: B = 60.0 cm < H/4 = 65.0 cm" of
// the panel, code page 437, into out (size bytes).
void Minimum_Width_Text(const Panel_Record& panel, char* out, int size);

// Whether the racking capacity of sheathing s (0/1) is divided by 1.2: a
// horizontal joint in a panel not wider than H/2, without an annex or with
// the annex's switch for (NA.20) set. The check and the list's text ask
// here alike.
bool Racking_Joint_Reduction(const Panel_Record& panel, int s);

// Name of a mode code of Racking_Result: 0 "Verbindungsmittel",
// 1 "Schubbeanspruchung", 2 "Beulen", else "unbekannt".
const char* Racking_Mode_Name(int code);
