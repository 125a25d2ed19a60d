// Checks of the timber frame for one design combination: bearing of the
// studs on the sill ("Schwellenpressung"), buckling of the compression
// chord ("Druckgurt") and of the edge and inner studs ("Vertikale Rippen
// außen/innen"). Each fills its whole result record (every member, whatever
// it held before) and returns the utilisation;
// they use the group's kmod_ribs and gamma_m[2] of the fastener designs of
// the same combination, the sill check also the record's marker of the
// racking check. A capacity of 0 gives PANEL_UTILISATION_UNDEFINED and
// marks the run.
#pragma once

#include "panel/paneldata.h"

struct Panel_Run_State;

// Why the sill check raises f_c,90,d by the factor 1.2: not at all, by the
// rule (DIN 1052 without an annex part, or the annex's switch for the sill
// of a panel), or for a sill of LVL in service class 1.
enum Sill_Raise { SILL_RAISE_NONE, SILL_RAISE_RULE, SILL_RAISE_LVL };
int Sill_Bearing_Raise(const Panel_Record& panel);

// Also writes the record's mean_sill_stress.
double Compute_Sill_Utilisation(Panel_Run_State& run, int group, int record, Sill_Result* result);
double Compute_Chord_Utilisation(Panel_Run_State& run, int group, int record, Chord_Result* result);
double Compute_Outer_Stud_Utilisation(Panel_Run_State& run, int group, int record, Stud_Result* result);
// 0 and nothing written with fewer than three ribs.
double Compute_Inner_Stud_Utilisation(Panel_Run_State& run, int group, int record, Stud_Result* result);

// Whether a is larger than b by more than their rounding (two forces, two
// utilisations): a difference below 1e-9 of the larger magnitude is a tie
// (the two sides of a symmetric panel under a symmetric load differ by the
// last bits of a double only, and those bits follow the input's digits).
// Of values that tie, the first found holds: a choice (the edge rib, the
// inner rib, the side of a mirrored load, an anchor's row, the governing
// combination) takes a later one only when this is true. False when either
// is not a number; an infinite a is larger than every finite b.
bool Panel_Larger_Beyond_Rounding(double a, double b);

// Support forces (kN) of the chord on the ribs under the line load q1 (left
// end) .. q2 (right end) in kN/m, ribs from left to right at the axes of
// the panel's rib layout (Panel_Rib_Position; spread evenly when there are
// more than the chord solver takes), the chord continuous over them.
// Returns the number of ribs written (at least 2), or 0 when the panel
// gives no rib positions or capacity is too small.
int Panel_Rib_Forces(Panel_Run_State& run, double q1, double q2, double* forces, int capacity);
