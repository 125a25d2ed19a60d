// The error and hint codes of the connection design (Vm_Code). The values are
// those kept in Vm_Error_List, Vm_Hint_List and Vm_Result::hint_code and
// passed to the output list; connections/vm_texts.cpp holds their German
// texts. Error and hint codes are two separate lists, so an error and a hint
// may share a number. Routines keep returning and storing them as int.
#pragma once

enum Vm_Code : int {
    VM_CODE_NONE = 0,  // no finding

    // Errors: the design of the connection stops.
    VM_ERROR_DIAMETER_TOO_SMALL = 4,       // approval screw diameter below 3 mm
    VM_ERROR_LENGTH_BELOW_MIN = 5,         // approval screw shorter than 10 (SPAX) / 20 mm (ASSY)
    VM_ERROR_TOO_SHORT = 6,                // "Verbindungsmittel ist zu kurz"
    VM_ERROR_TOO_SHORT_DOUBLE_SHEAR = 7,   // "... zu kurz für zweischnittige Verbindung"
    VM_ERROR_DEPTH_BELOW_4D = 8,           // "Einschlagtiefe < 4 d"
    VM_ERROR_PLATE_SINGLE_SHEAR_ONLY = 10, // nails, screws, staples with plates: single shear only
    VM_ERROR_STEEL_TO_STEEL = 12,          // "Stahl-Stahl-Verbindungen können nicht nachgewiesen werden"
    VM_ERROR_SIDE_SPLIT_14D = 14,          // side member too thin for splitting, 8.19 / (218)
    VM_ERROR_SIDE_2_SPLIT_14D = 15,        // side member 2 too thin for splitting, 8.19 / (218)
    VM_ERROR_MIDDLE_SPLIT_14D = 16,        // middle member too thin for splitting, 8.19 / (218)
    VM_ERROR_SIDE_SPLIT_7D = 18,           // side member too thin for splitting, 8.18 / (219)
    VM_ERROR_SIDE_2_SPLIT_7D = 19,         // side member 2 too thin for splitting, 8.18 / (219)
    VM_ERROR_MIDDLE_SPLIT_7D = 20,         // middle member too thin for splitting, 8.18 / (219)
    VM_ERROR_SIDE_MEMBER_MIN_24 = 21,      // "Mindestholzdicke (24mm) des Seitenholz unterschritten"
    VM_ERROR_MIDDLE_MEMBER_MIN_24 = 24,    // "Mindestholzdicke (24mm) des Mittenholz unterschritten"
    VM_ERROR_SIDE_MEMBER_MIN_HE = 25,      // side member thinner than 2.25 he
    VM_ERROR_MIDDLE_MEMBER_MIN_HE = 26,    // middle member thinner than 3.75 he
    VM_ERROR_SPAX_PLASTERBOARD = 27,       // SPAX screws with plasterboard not allowed
    VM_ERROR_SPAX_FERMACELL = 28,          // SPAX screws with Fermacell not allowed
    VM_ERROR_ASSY_PLASTERBOARD = 29,       // ASSY screws with plasterboard not allowed
    VM_ERROR_ASSY_PANEL_HEAD_SIDE = 30,    // panels only on the screw head's side
    VM_ERROR_ASSY_FERMACELL = 31,          // ASSY screws with Fermacell not allowed
    VM_ERROR_CYLINDER_HEAD_PLATE = 32,     // no force-fit to a steel plate with cylinder or washer heads
    VM_ERROR_SPAX_TIMBER_MIN_1_2D = 33,    // ETA-12/0114 4.2: timber at least 1.2 d
    VM_ERROR_WASHER_REQUIRED = 34,         // panels with screws >= 12 mm need washers
    VM_ERROR_ASSY_TIMBER_MIN_1_2D = 35,    // ETA-11/0190 A.1.3.2: timber at least 1.2 d
    VM_ERROR_SPAX_SIDE_MIN_30 = 36,        // Z-9.1-449: side member without predrilling >= 30 mm
    VM_ERROR_SPAX_SIDE_MIN_40 = 37,
    VM_ERROR_SPAX_SIDE_MIN_80 = 38,
    VM_ERROR_SPAX_MIDDLE_MIN_30 = 39,      // Z-9.1-449: middle member without predrilling >= 30 mm
    VM_ERROR_SPAX_MIDDLE_MIN_40 = 40,
    VM_ERROR_SPAX_MIDDLE_MIN_80 = 41,
    VM_ERROR_SPECIAL_DOWEL_DENSITY = 44,   // special-design dowels: density below 500 kg/m3
    VM_ERROR_SPECIAL_DOWEL_MATERIAL = 45,  // special-design dowels: solid timber, glulam or LVL only
    VM_ERROR_ASSY_SIDE_MIN_24 = 47,        // ETA-11/0190 A.2.4.2: side member >= 24 mm
    VM_ERROR_ASSY_MIDDLE_MIN_24 = 48,      // ETA-11/0190 A.2.4.2: middle member >= 24 mm
    VM_ERROR_ASSY_SIDE_MIN_30 = 49,
    VM_ERROR_ASSY_SIDE_MIN_40 = 50,
    VM_ERROR_ASSY_SIDE_MIN_80 = 51,
    VM_ERROR_ASSY_MIDDLE_MIN_30 = 53,
    VM_ERROR_ASSY_MIDDLE_MIN_40 = 54,
    VM_ERROR_ASSY_MIDDLE_MIN_80 = 55,
    VM_ERROR_ASSY_SPECIES_8MM = 57,        // screws >= 8 mm only in spruce, fir or pine
    VM_ERROR_SPAX_SPECIES_8MM = 58,        // the same for SPAX screws
    VM_ERROR_ASSY_SERVICE_CLASS_D_OVER_4 = 59,  // d > 4 only in service classes 1 and 2
    VM_ERROR_ASSY_SERVICE_CLASS_D_UP_TO_4 = 60, // d <= 4 only in service class 1
    VM_ERROR_SPAX_HARDWOOD = 63,           // SPAX screws in hardwood only predrilled
    VM_ERROR_PLATE_HEAD_SIDE = 64,         // ETA-12/0114: panels and plates on the head side only
    VM_ERROR_MIN_THICKNESS_ETA = 65,       // "Mindestdicke gemäß ETA-12/0114, 4.2.2 unterschritten"
    VM_ERROR_ALU_RING_SERVICE_CLASS = 81,  // aluminium ring and shear-plate connectors: classes 1, 2 only
    VM_ERROR_FUK_ZERO = 82,                // "fuk = 0"
    VM_ERROR_PEN_IN_MEMBER_2 = 85,         // point ends inside member 2
    VM_ERROR_PEN_SHORT_IN_MEMBER_2 = 86,   // point ends in member 2 near its far side
    VM_ERROR_PEN_IN_SIDE_MEMBER_3 = 87,    // point in the second side member
    VM_ERROR_SPECIAL_NAIL_ANNEX = 89,      // "Berechnung von Sondernägeln nur mit NAD möglich"
    VM_ERROR_PRESSED_DOWEL_HARDWOOD = 97,  // pressed-in dowels not allowed with hardwood
    VM_ERROR_PENETRATION_BELOW_8D = 137,   // penetration depth should be at least 8 d
    VM_ERROR_FV_RK_UNKNOWN = 157,          // "Fv,Rk nicht ermittelbar"
    VM_ERROR_EMBED_MEMBER_1_UNKNOWN = 158, // bearing strength of the side member not determinable
    VM_ERROR_EMBED_MEMBER_2_UNKNOWN = 159, // bearing strength of the middle member not determinable
    VM_ERROR_NO_ALU_FACTORS = 160,         // aluminium member while Vm_Alu_Factors is NULL
    // Inputs the design cannot work with (Vm_Design_Connection checks them
    // first; the result record is then all zeros).
    VM_ERROR_DIAMETER = 161,               // fastener diameter not above 0
    VM_ERROR_LENGTH = 162,                 // fastener length not above 0
    VM_ERROR_TENSILE_STRENGTH = 163,       // tensile strength not above 0
    VM_ERROR_NOT_A_NUMBER = 164,           // an input is no finite number
    VM_ERROR_WASHER = 165,                 // washer diameter no finite number
    VM_ERROR_ANNEX_GAMMA = 166,            // annex gamma_M of connections not above 0
    VM_ERROR_OSB_CLASS_3 = 167,            // OSB in service class 3

    // Hints: the design goes on.
    VM_HINT_TOO_SHORT = 6,                 // fastener does not reach deep enough into the member
    VM_HINT_TOO_LONG = 11,                 // fastener passes through the outer side member
    VM_HINT_PEN_IN_MEMBER_1 = 84,          // point stays in member 1
    VM_HINT_PEN_THROUGH = 88,              // point leaves the last member
    VM_HINT_ASSY_TIMBER_MIN_6 = 142,       // ETA-11/0190 A.1.3.2: timber should be >= 6 mm
    VM_HINT_ASSY_TIMBER_MIN_8 = 143,       // ETA-11/0190 A.1.3.2: timber should be >= 8 mm
    VM_HINT_SPAX_TIMBER_MIN_6 = 144,       // ETA-12/0114 4.2.2: timber should be >= 6 mm
    VM_HINT_SPAX_TIMBER_MIN_8 = 145,       // ETA-12/0114 4.2.2: timber should be >= 8 mm
    VM_HINT_TIMBER_1_MIN_1_2D = 146,       // member 1 should be >= 1.2 d
    VM_HINT_TIMBER_2_MIN_1_2D = 147,       // member 2 should be >= 1.2 d
    VM_HINT_PREDRILLED_SMOOTH_NAIL = 148,  // predrilled smooth nails: no withdrawal
    VM_HINT_SMOOTH_NAIL_DEPTH_8D = 149,    // smooth nails: penetration should be >= 8 d
    VM_HINT_PROFILED_NAIL_DEPTH_6D = 150,  // profiled nails: penetration should be >= 6 d
    VM_HINT_STAPLE_DEPTH_12D = 151,        // staples: penetration should be >= 12 d
    VM_HINT_SCREW_DEPTH_6D = 152,          // screws: least penetration 6 d
    VM_HINT_STAPLE_RESIN_LENGTH = 153,     // staples: only the resin-coated length counts for Rax
    VM_HINT_NAIL_DEPTH_12D = 154,          // DIN 1052: smooth and class-1 nails need 12 d for Rax
    VM_HINT_SPECIAL_NAIL_DEPTH_8D = 155,   // DIN 1052: class 2 and 3 special nails need 8 d for Rax
    VM_HINT_DEPTH_CAPPED_20D = 156,        // DIN 1052: lef limited to 20 d for Rax
    VM_HINT_FERMACELL_INCREASE = 1000,     // Fermacell approval: F_v,Rk may be raised along the edge
    VM_HINT_SPECIAL_NAIL_INCREASE = 1001,  // class-3 special nails: F_v,Rk may be raised
    VM_HINT_PREDRILLED_NAIL = 1007,        // predrilled nails: no withdrawal
    VM_HINT_K90_SET_TO_1 = 1008,           // DIN 1052 12.3(4): k90 = 1 for the bearing strength
    VM_HINT_F1K_THIRD = 1009,              // f1k reduced to 1/3 Rax
    VM_HINT_RAX_70_PERCENT = 1010,         // Rax reduced to 70 %
    VM_HINT_SPAX_ANGLE_30 = 1013,          // Rax 0: screw angle below 30 (ETA-12/0114)
    VM_HINT_SPAX_ANGLE_15 = 1014,          // Rax 0: screw angle below 15 (ETA-12/0114)
    VM_HINT_ASSY_ANGLE_30 = 1015,          // Rax 0: screw angle below 30 (ETA-11/0190)
    // Codes with a text that no routine of the connection design sets (the
    // fastener dialog shows some of the hints beside its options); named so
    // that a new check takes the existing number. Where a number also has a
    // hint text, the hint says the same.
    VM_ERROR_STAPLE_D_1_5_TO_2 = 1,        // staple diameter 1.5..2 mm
    VM_ERROR_STAPLE_D_1_0_TO_1_6 = 2,      // staple diameter 1.0..1.6 mm
    VM_ERROR_STAPLE_SINGLE_SHEAR_ONLY = 3, // staples only in single shear
    VM_ERROR_SCREW_DEPTH_BELOW_4D = 9,     // "Einschraubtiefe < 4 d"
    VM_ERROR_TOO_LONG = 11,                // "Verbindungsmittel ist zu lang"
    VM_ERROR_TIMBER_SPLIT_7D = 13,         // timber too thin for splitting, 8.18
    VM_ERROR_TIMBER_SPLIT_14D = 17,        // timber too thin for splitting, 8.19
    VM_ERROR_SPACING_A1 = 22,              // "Mindestabstand a1 unterschritten"
    VM_ERROR_SPACING_A2 = 23,              // spacing a2 across the grain (also a hint)
    VM_ERROR_NO_EN_APPROVAL = 42,          // no approval for DIN EN 1995 yet
    VM_ERROR_NO_EN_APPROVAL_2 = 43,        // the same text
    VM_ERROR_EDGE_E1 = 46,                 // end distances e1c, e1t
    VM_ERROR_ASSY_SIDE_MIN_100 = 52,       // ETA-11/0190 A.2.4.2: side member >= 100 mm
    VM_ERROR_ASSY_MIDDLE_MIN_100 = 56,     // ETA-11/0190 A.2.4.2: middle member >= 100 mm
    VM_ERROR_ASSY_OSB_MIN_12 = 61,         // ETA-11/0190 A.2.4.2: OSB >= 12 mm
    VM_ERROR_ASSY_PARTICLEBOARD_MIN_13 = 62, // ETA-11/0190 A.2.4.2: particleboard >= 13 mm
    VM_ERROR_STAPLE_D_1_TO_2 = 66,         // staple diameter 1..2 mm
    VM_ERROR_RIB_RATIO = 67,               // one-sided sheathing: rib width/height >= 0.25
    VM_ERROR_AV_STAPLES = 68,              // av <= 150 mm with staples
    VM_ERROR_AV_NAILS = 69,                // av <= 150 mm with nails
    VM_ERROR_AV_SCREWS = 70,               // av <= 200 mm with screws
    VM_ERROR_SCREW_D_MIN_4 = 71,           // screw diameter >= 4.0 mm
    VM_ERROR_SCREWS_IN_FERMACELL = 72,     // screwed joints in Fermacell not allowed
    VM_ERROR_NAIL_SPACING_20D = 73,        // "Nagelabstand < 20 d"
    VM_ERROR_NAIL_SPACING_A1 = 74,         // "Nagelabstand a1 zu klein"
    VM_ERROR_PANEL_WIDTH_H_4 = 75,         // panel width >= H/4
    VM_ERROR_LOAD_ED_5 = 76,               // design load Ed <= 5.0 kN/m
    VM_ERROR_FASTENER_TOO_SHORT = 77,      // "Verbindungsmittel zu kurz"
    VM_ERROR_VERTICAL_RIB_NARROW = 78,     // vertical rib too narrow
    VM_ERROR_HORIZONTAL_RIB_NARROW = 79,   // horizontal rib too narrow
    VM_ERROR_SPACING_A2_EN = 80,           // spacing a2 across the grain (EN wording only)
    VM_ERROR_AREA_ZERO = 83,               // "A = 0"
    VM_ERROR_SIDE_MEMBER_SHORT = 90,       // "Seitenholz zu kurz"
    VM_ERROR_EDGE_A4_TC = 91,              // edge distance a4,tc: member not high enough
    VM_ERROR_SPLITTING = 92,               // side member too thin or nail too thick
    VM_ERROR_STAGGERED_ROWS_ODD = 93,      // staggered layout: odd number of rows
    VM_ERROR_GROUPED_COLUMNS_EVEN = 94,    // grouped layout: even number of columns
    VM_ERROR_STAGGERED_COLUMNS_3 = 95,     // staggered layout: more than 2 columns
    VM_ERROR_TWO_PER_JOINT_HALF = 96,      // at least 2 fasteners per joint half
    VM_ERROR_PRESSED_DOWEL_HARDWOOD_2 = 98,  // the text of 97
    VM_ERROR_PRESSED_DOWEL_HARDWOOD_3 = 99,
    VM_ERROR_PRESSED_DOWEL_HARDWOOD_4 = 100,
    VM_ERROR_PRESSED_DOWEL_HARDWOOD_5 = 101,
    VM_ERROR_NAIL_SPACING_LONG = 102,      // nail spacings too large (side member too long)
    VM_ERROR_RAFTER_LOW = 103,             // rafter not high enough for the fasteners
    VM_ERROR_NAIL_SPACING_HIGH = 104,      // nail spacings too large, side member too high
    VM_ERROR_SHORT_OR_THICK = 105,         // fastener too short or side member too thick
    VM_ERROR_MIDDLE_MEMBER_THIN = 106,     // "Mindestdicke des Mittelholz unterschritten"
    VM_ERROR_DOWEL_HIGH = 107,             // "Dübel zu hoch"
    VM_ERROR_SIDE_THIN_NAIL_THICK = 108,   // side member too thin or nail too thick
    VM_ERROR_SIDE_MEMBER_24 = 109,         // side member below 24 mm
    VM_ERROR_EDGE_A3_T = 110,              // loaded end distance a3,t
    VM_ERROR_EDGE_A3_C = 111,              // unloaded end distance a3,c
    VM_ERROR_EDGE_A4_T = 112,              // loaded edge distance a4,t
    VM_ERROR_EDGE_A4_C = 113,              // unloaded edge distance a4,c
    VM_ERROR_END_DISTANCES = 114,          // end distances a3c, a3t (DIN: a1c, a1t)
    VM_ERROR_EDGE_DISTANCES = 115,         // edge distances a2c, a2t
    VM_ERROR_COLLAR_SPACING_A1 = 116,      // spacing a1 at the collar beam
    VM_ERROR_COLLAR_EDGE = 117,            // edge distances at the collar beam
    VM_ERROR_RAFTER_EDGE = 118,            // edge distances at the rafter
    VM_ERROR_NO_LOAD_COMBINATION = 119,    // enter at least one valid load combination
    VM_ERROR_COLLAR_FEW_FASTENERS = 120,   // too few fasteners at the collar beam joint
    VM_ERROR_RAFTER_FEW_FASTENERS = 121,   // too few fasteners at the rafter joint
    VM_ERROR_SIDE_1_LOW = 122,             // "Seitenholz 1 nicht hoch genug"
    VM_ERROR_SIDE_2_LOW = 123,             // "Seitenholz 2 nicht hoch genug"
    VM_ERROR_WEB_NARROW = 124,             // "Der Steg ist zu schmal"
    VM_ERROR_PLATE_MIN_3MM = 125,          // steel plate below 3 mm
    VM_ERROR_PLATE_EDGE_E2_E3 = 126,       // plate edge distance e2 or e3 too small
    VM_ERROR_D_MIN_4MM = 127,              // "Mindestdurchmesser 4mm unterschritten"
    VM_ERROR_FAX_K_MIN_RHO = 128,          // f_ax,k >= 50E-6 rho²
    VM_ERROR_D_AT_LEAST_4MM = 129,         // "Der Durchmesser muss >= 4mm sein"
    VM_ERROR_LEF_MIN_8D = 130,             // lef >= 8 d
    VM_ERROR_FAX_K_MIN_4_5 = 131,          // f_ax,k >= 4.5
    VM_ERROR_THREE_LAYERS = 132,           // must pass at least 3 layers
    VM_ERROR_ALU_DOWEL_CLASS_3 = 134,      // aluminium dowels not in service class 3
    VM_ERROR_RIGHT_SIDE_LOW = 135,         // right side member not high enough
    VM_ERROR_MIDDLE_LOW = 136,             // "Mittenholz nicht hoch genug"
    VM_ERROR_PENETRATION_BELOW_4D = 138,   // "Achtung! Eindringtiefe ist < 4d"
    VM_ERROR_NOTE_NA_16 = 139,             // "DIN EN 1995-1-1, NA:2013 8.4 (NA.16) beachten"
    VM_ERROR_TIMBER_MIN_12D = 140,         // 8.7.2(2): timber should be >= 12 d
    VM_ERROR_TIMBER_MIN_12D_2 = 141,       // the same text

    VM_HINT_SCREW_ROPE_INCREASE = 1002,    // screws: F_v,Rk may be raised by the rope effect
    VM_HINT_BOLT_ROPE_INCREASE = 1003,     // bolts: F_v,Rk may be raised by the rope effect
    VM_HINT_NAILS_IN_ROW_REDUCED = 1004,   // 8.3.1.1(8): nails in a row along the grain reduced
    VM_HINT_ASSY_DOUGLAS_SPACING = 1005,   // ETA-11/0190: Douglas fir, spacings along the grain +50 %
    VM_HINT_ASSY_SPECIES_8MM = 1006,       // ETA-11/0190: d >= 8 unpredrilled only spruce, fir, pine
    VM_HINT_SIDE_MIN_24_ZERO = 1011,       // side member below 24 mm: F_v,Rk = 0
    VM_HINT_PREDRILL_CORE_70 = 1012,       // hole not above the core diameter: f_ax,k at 70 %
    VM_HINT_NO_WASHER_HEAD_ZERO = 1016,    // panels without washers: head pull-through 0
    VM_HINT_THREAD_DIN_7998 = 1017,        // DIN 7998 thread affects the axial capacity
    VM_HINT_MIN_THICKNESS_8_18 = 1018,     // minimum thickness may follow 8.18 / (219)
    VM_HINT_SPACING_A1 = 1019,             // "Minimaler Abstand a1 unterschritten"
    VM_HINT_SPAX_SPECIES_8MM = 1020,       // ETA-12/0114: d >= 8 unpredrilled only spruce, fir, pine
    VM_HINT_SPAX_DOUGLAS_SPACING = 1021,   // ETA-12/0114: Douglas fir, spacings along the grain +50 %
    VM_HINT_FHEAD_K_MIN_RHO = 1022,        // f_head,k >= 100E-6 rho²
};
