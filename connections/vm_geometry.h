// Feasibility of a connection before any capacity is computed: member
// thicknesses against the splitting rule of nailed joints (DIN EN 1995-1-1
// (8.18) / (8.19), DIN 1052:2008 with its 24 mm minimum of solid timber),
// against the minima of the screw approvals and the embedment depth of
// connectors; diameters, the materials the screw approvals admit, densities
// and service classes of connectors, wood species and shear planes.
#pragma once
#include "connections/vm_records.h"

// 0 when the connection can be designed under the rule set in force
// (Vm_Annex_EC5), else the error code of the first rule that fails (texts:
// Vm_Get_Error_Text). Reads the member densities from the material
// catalogue and, for connectors, the embedment depth "he" of the chosen
// catalogue row. Pushes no code and changes nothing.
int Vm_Check_Connection_Geometry(Vm_Connection connection);
