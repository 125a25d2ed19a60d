// Design situations of the panel's six load cases LF1 .. LF6 and the load
// combinations built from them: the persistent/transient and seismic
// combinations of the design table, the static-equilibrium combinations for
// the anchor forces, storing with the duplicate test and grouping by
// load-duration class, and the formula text of a stored combination.
#pragma once

#include "panel/paneldata.h"

// Fills factor request, factors and load-duration class of the six load
// cases for a design situation (1 persistent/transient, 2 accidental,
// 4 seismic). Variant 2 gives the fixed equilibrium factors without lookup;
// any other variant asks the factor lookup after the annex's EN 1990
// factors (with the panel's altitude choice for snow) have been handed over.
// LF3 takes class 2 when imposed_auto is nonzero, else imposed_class; the
// wind LF5 takes Wind_Duration_Class().
int Set_Design_Situations(Panel_Record& panel, int situation, int variant, int imposed_auto, int imposed_class);

// Load-duration class of the wind load case under the annex in force
// (Vm_Annex_EC5): NAD_EC5_Wind_Duration_Class, the rule the checks library
// takes as well.
int Wind_Duration_Class();

// Empties a combination table as before every rebuild: groups unused with
// key 0 and k_mod 0; records unused, values 0, slots -1, factors 0.
// position, the further values and the marker are kept.
void Empty_Combination_Table(Combination_Table* table);

// Store one candidate (a record with used, seismic, duration_class, the five
// values, slots and both factor arrays) unless an identical one is already
// filed under the candidate's class. Class 6 is filed under key 4 in the
// design table and never counts as a duplicate. 1 when stored, 0 when it was
// a duplicate or found no free group or record.
int Store_Design_Combination(Panel_Record& panel, const Combination_Record* candidate);
int Store_Equilibrium_Combination(Panel_Record& panel, const Combination_Record* candidate);

// Builders; each returns the number of combinations it stored.
int Build_ULS_Combinations(Panel_Record& panel);
int Build_Seismic_Combinations(Panel_Record& panel);
int Build_Accidental_Combinations(Panel_Record& panel);
int Build_Equilibrium_Combinations(Panel_Record& panel);
int Build_Equilibrium_Seismic_Combinations(Panel_Record& panel);
int Build_Seismic_If_Earthquake(Panel_Record& panel);
int Build_Equilibrium_Seismic_If_Earthquake(Panel_Record& panel);

// Formula text of record index (0..39) of group (0..5) of the design table,
// e.g. "1.35*LF2 + 1.00*1.50*LF3 / mittel", at most size - 1 characters, in
// a static buffer valid until the next call. Empty for indices out of range.
const char* Format_Combination_Formula(const Panel_Record& panel, int group, int index, int size);
// The same for the equilibrium table: "%.2lf*LF%d" terms, no suffix.
const char* Format_Equilibrium_Formula(const Panel_Record& panel, int group, int index, int size);
