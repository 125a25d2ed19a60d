// The spacing and edge-distance rules of the sheathing fasteners on the
// frame members: the minimum spacing a1 along the member, the room the
// rows need across it (a2 between rows, a4 to the edges), the staple
// diameter, the largest spacing and the 20 d of gypsum board. One rule for
// the analysis (which fails the racking check on any of them) and for the
// fastener dialog (which colours its cells and names the first problem).
// No screen: the texts are formed here, the callers show them.
#pragma once

#include "connections/vm_records.h"
#include "panel/paneldata.h"

// One sheathing on one frame member, as the rules need it.
struct Spacing_Case {
    int annex;                // 1: EN 1995-1-1 with the annex in force, 0: DIN 1052
    int kind;                 // stored fastener kind (VmKat_Kind)
    double d;                 // fastener diameter, mm
    double spacing;           // a_v, mm
    int rows;                 // rows of fasteners, 1..9
    int sheathing_material;   // Mat_Type of the sheathing
    double member_width;      // b of the member, cm
    double member_depth;      // h of the member, cm
    int horizontal;           // 1 for a chord, 0 for a rib
    double a_sheathing[6];    // minimum values in the sheathing (mm): a1, a2, a3,t, a3,c, a4,t, a4,c
    double a_member[6];       // the same in the member
};

// What the rules say of one case. Every length in mm.
struct Spacing_Verdict {
    int code;                 // the problem shown, 0 for none (texts through Vm_Get_Error_Text)
    int cells_shown;          // 0: wood screws more than 200 mm apart show no spacing cells
    double a_sheathing[6];    // the sheathing's values as shown (a1 is 20 d under DIN 1052)
    double a1_required;       // the larger a1 of sheathing and member
    double width;             // room across the member: 10 x min(b, h)
    double edge_need;         // edge distances of one row: a4,t + max(a4,t sheathing, a4,t member)
    double row_space;         // room for a2 between two rows: (width - edge_need) / (rows - 1); 999999 for one row
    int warn_sheathing[6];    // 1 where a cell of the sheathing is shown in the warning colour
    int warn_member[6];
};

// The verdict of one case. Rules, later ones replacing earlier ones as the
// problem named: a2 of sheathing or member larger than row_space (rows > 1,
// 23); edge_need larger than width (79 for a chord, 78 for a rib), else a1:
// under DIN 1052 20 d, under the annex the larger of the design's a1 in
// sheathing and member (EN 1995-1-1 Tables 8.2/8.3, panels x 0.85),
// larger than a_v (22); staples of d outside 1..2 mm (66) or a_v > 150
// (68); nails a_v > 150 (69); gypsum board with a_v < 20 d (73).
void Judge_Fastener_Spacings(const Spacing_Case& c, Spacing_Verdict* v);

// Spacing_Fault, the first problem of the rules on a sheathing, is part
// of the panel record (paneldata.h).

// The case of sheathing s (0/1) of the panel on frame member `member`
// (0..3) with that member's design r.
void Panel_Spacing_Case(const Panel_Record& panel, int s, int member, const Vm_Result& r, Spacing_Case* c);

// Judges sheathing s (0/1) of the panel on its four frame members with the
// four designs (results[k] of member k: spacing_1 in the sheathing,
// spacing_2 in the member) and the annex in force (Vm_Annex_EC5). Writes
// each member's required a1 into results[k].required_spacing and the first
// problem in member order into fault (code 0 when there is none); codes,
// when given, receives each member's problem code (0 for none).
void Judge_Sheathing_Spacings(const Panel_Record& panel, int s, Vm_Result results[4], Spacing_Fault* fault, int codes[4]);

// "Beplankung 1, Gurt oben: Horizontale Rippe zu schmal (Randabstände
// 54.9 mm > Breite 50.0 mm)" in code page 437 into out (size bytes); ""
// for no fault.
void Spacing_Fault_Text(const Spacing_Fault& fault, char* out, int size);

// Name of a frame member 0..3 ("Rippen außen" .. "Gurt unten"), CP437.
const char* Frame_Member_Name(int member);
