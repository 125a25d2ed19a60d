// The error and hint codes of the connection design (Vm_Code). The values are
// those kept in Vm_Error_List, Vm_Hint_List and Vm_Result::hint_code and
// passed to the output list; connections/vm_texts.cpp holds their German
// texts. Error and hint codes are two separate lists, so an error and a hint
// may share a number. Routines keep returning and storing them as int.
#pragma once

enum Vm_Code : int {
    VM_CODE_NONE = 0,  // no finding

    // Errors: the design of the connection stops.
    VM_ERROR_DIAMETER_TOO_SMALL = 4,       // "Durchmesser des Verbindungsmittels <= 0" (set below 3 mm)
    VM_ERROR_LENGTH_BELOW_MIN = 5,         // fastener shorter than 10 / 20 mm (no text)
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
    VM_ERROR_PEN_IN_MEMBER_2 = 85,         // point ends inside member 2 (no text)
    VM_ERROR_PEN_SHORT_IN_MEMBER_2 = 86,   // point short in member 2 (no text)
    VM_ERROR_PEN_IN_SIDE_MEMBER_3 = 87,    // point in the second side member (no text)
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
    VM_HINT_PEN_IN_MEMBER_1 = 84,          // point stays in member 1 (no text)
    VM_HINT_PEN_THROUGH = 88,              // point leaves the last member (no text)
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
};
