// Horizontal deflection of the panel head under the racking force, the sum
// of fastener slip, sheathing shear, stud strain and sill indentation:
// with design stiffnesses against H/100 ("Verformung Tragfähigkeit") and
// with mean stiffnesses against H/150 ("Verformung Gebrauchstauglichkeit").
// The fastener stiffnesses are those of the last fastener design. Two
// sheathings are two springs side by side, each with its own fasteners,
// spacing, joints, shear modulus and thickness (and at the ultimate limit
// state the mean of its own gamma_M and that of the ribs): their slip and
// shear stiffnesses add up. A stiffness of 0 gives
// PANEL_UTILISATION_UNDEFINED and marks the run. Each fills its whole result
// record (every member, whatever it held before).
#pragma once

#include "panel/paneldata.h"

struct Panel_Run_State;

// Design combination (group, record) of design_table; reads the record's
// mean_sill_stress of the sill check.
double Compute_ULS_Deformation(Panel_Run_State& run, int group, int record, Deformation_Result* result);
// Combination (group, record) of service_table.
double Compute_SLS_Deformation(Panel_Run_State& run, int group, int record, Deformation_Result* result);
