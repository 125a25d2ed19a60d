// Tests on fastener kinds and material types (1 when the argument is in the
// set, else 0; no side effects), a tabulated screw diameter, the screw-in
// limit by diameter and the copying of a user-defined screw block into a
// connection.
//
// Kinds: 0 nail, 1 staple, 2..10 wood screws, 11..13 and 44 SPAX, 14, 15 and
// 43 ASSY, 16..24, 34..42, 45, 46 special nails, 25..28 and 31..33
// connectors, 29 dowel, 30 bolt. Vm_Is_Wood_Screw, Vm_Is_Special_Nail_Kind,
// Vm_Is_I_Joist_Product, Vm_Is_Timber_Or_Glulam, Vm_Is_Solid_Timber and
// Vm_Is_Glulam are shared with the catalogues (catalogues/vm_annex.h).
#pragma once
#include "catalogues/vm_annex.h"
#include "connections/vm_records.h"

// 11..13 and 44.
int Vm_Is_SPAX_Screw(int kind);
// 14, 15 and 43.
int Vm_Is_ASSY_Screw(int kind);
// 11..15, 43 and 44: the SPAX and ASSY screws with their approvals.
int Vm_Is_Approval_Screw(int kind);
// 0 and the special nails.
int Vm_Is_Nail(int kind);
// 0, 2..24 and 34..46.
int Vm_Is_Nail_Or_Screw(int kind);
// 0..24 and 34..46.
int Vm_Is_Nail_Staple_Or_Screw(int kind);
int Vm_Is_Nail_Staple_Or_Screw_Copy(int kind);
// 25..28 and 31..33.
int Vm_Is_Connector(int kind);
// 1 for the screws: wood screws through the ASSY countersunk screw and the
// user's ASSY and SPAX screws, else 0.
int Vm_Is_Screw_Kind(int kind);
// 1 for the ring and toothed-plate connectors of the range A1..C10, else 0.
int Vm_Is_Ring_Or_Toothed_Connector(int kind);
// 1 for the toothed plates C1..C10 and C11, else 0.
int Vm_Is_Toothed_Plate(int kind);
// 13, 14, 15; 43 with assy_code 1..3; 44 with spax_code 1 or 2.
int Vm_Is_Fully_Threaded_Screw(int kind, int assy_code, int spax_code);
// 11, 13, 15; 43 with head_code 0..3; 44 with head_code 2 or 4.
int Vm_Is_Countersunk_Screw(int kind, int head_code);
// Steel and aluminium plates: 12 and 16.
int Vm_Is_Metal_Plate(int type);
// 4, 5, 7, 8, 9.
int Vm_Is_Board_Material(int type);
// 4..11, 18, 19 and -13..-10.
int Vm_Is_Panel_Or_Product_Material(int type);
// -11, 10, 11, 17, 18, 19.
int Vm_Is_LVL_Material(int type);
// -11 and 19: the LVL products built in upright or flat.
int Vm_Is_Steico_LVL(int type);

// Tabulated diameter of a screw of nominal diameter d (matched within 0.1
// against 4, 4.5, 5, 6, 7, 8, 10, 12, 14), by variant 1 or any other; -1
// for any other d.
double Vm_Get_Screw_Table_Diameter(int variant, double d);
// Screw kinds 2..15, 43, 44: 30 when d > 6.001, else 0; 0 for other kinds.
int Vm_Get_Screw_Limit_By_Diameter(int kind, double d);

// Kind 43 (44): the main fields take steel_kind, washer_diameter (the
// block's when its washer is set, else -1), d, d1, dk, length,
// axis_grain_angle and l_ef of user_screw_assy (user_screw_spax); other
// kinds stay unchanged. Returns the connection (NULL stays NULL).
Vm_Connection* Vm_Apply_User_Screw_Assy(Vm_Connection* connection);
Vm_Connection* Vm_Apply_User_Screw_Spax(Vm_Connection* connection);
