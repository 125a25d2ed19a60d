// Minimum spacings and edge and end distances of dowel-type fasteners and
// connectors in one timber or panel member: DIN EN 1995-1-1 Tables 8.2 to
// 8.5, 8.7 and 8.8 with the additions of the German annex while an EN 1995
// part is in force (Vm_Annex_EC5), the DIN 1052:2008 rules without one; the
// approval rules of LVL "Kerto" members and of user-defined screws.
//
// The six values travel in the order a1 (parallel to the grain), a2
// (perpendicular), a3,t (loaded end), a3,c (unloaded end), a4,t (loaded
// edge), a4,c (unloaded edge), in mm.
#pragma once
#include "connections/vm_records.h"

// The six minimum values for the fastener kind in a member of material_type
// with density rho_k [kg/m³]: d the fastener diameter (connectors: dc),
// d_b the bolt diameter of a connector (callers pass d for other kinds),
// alpha the load-grain angle of the member [rad], theta the staple crown
// angle [degrees]. Absent (NULL) destinations are skipped. Returns the
// number of the table the values follow: with an annex part 2 nails and
// screws treated as nails, 3 staples, 4 bolts (and every bolt or dowel in
// "Kerto"), 5 dowels and fitted bolts, 7 / 8 / 9 ring and shear-plate /
// toothed-plate C1, C2, C5 / toothed-plate C10, C11 connectors; without one
// 10, 13, 9, 8 and 18 / 20 / 21. 0 (nothing written) for kinds outside
// 0..46 and angles or diameters that are not finite.
int Vm_Calc_Min_Spacings(int kind, int predrilled, int fitted_hole, int species_douglas,
                         int min_thickness_rule, int material_type, double rho_k, double d,
                         double d_b, double alpha, double theta, double* a1, double* a2,
                         double* a3t, double* a3c, double* a4t, double* a4c);

// Spacings of a user-defined screw in a timber member (material 0..3 or -10)
// when flag is 0 and the block's spacing_rule is 1 or 2: a1 = 5d,
// a2 = (3 + |sin a|) d, a3,t = a3,c = 12d, a4,t = (3 + 2 |sin a|) d
// (d < 4.01) or (3 + 4 |sin a|) d, a4,c = 3d, with d the block's diameter and
// a the angle [rad]. Returns 1 when written, else 0 (nothing written).
int Vm_Calc_User_Screw_Spacings(Vm_User_Screw screw, int flag, int material_type, double angle,
                                double* a1, double* a2, double* a3t, double* a3c, double* a4t,
                                double* a4c);
// The same for spacing_rule 2 or 3 with a1 = 5d, a2 = 2.5d, a3,t = 12d,
// a3,c = 5d, a4,t as above, a4,c = 3d.
int Vm_Calc_User_Screw_Spacings_B(Vm_User_Screw screw, int flag, int material_type,
                                  double angle, double* a1, double* a2, double* a3t,
                                  double* a3c, double* a4t, double* a4c);
