// The kind codes shared by the catalogues, the connection design, the panel
// analysis, its output list and the dialogs: material types (Mat_Type) and
// fastener kinds (VmKat_Kind). The values are those stored in project files
// and passed between the modules; records keep them in int fields.
#pragma once

// Material type codes.
enum Mat_Type : int {
    MAT_NADELHOLZ = 0,            // "Nadelholz", solid softwood C14..C50
    MAT_LAUBHOLZ = 1,             // "Laubholz", solid hardwood D
    MAT_BSH_EC = 2,               // "Brettschicht EC", GL20h..GL32c
    MAT_BSH_DIN = 3,              // "Brettschicht DIN", GL24h (BS11)..GL36c (BS18)
    MAT_OSB = 4,                  // "OSB"
    MAT_GIPSKARTON = 5,           // "Gipskarton"
    MAT_SPERRHOLZ = 6,            // "Sperrholz"
    MAT_SPANPLATTE = 7,           // "Spanplatte"
    MAT_FASERPLATTE = 8,          // "Faserplatte"
    MAT_FERMACELL = 9,            // "Fermacell"
    MAT_KERTO_S = 10,             // "Kerto-S"
    MAT_KERTO_Q = 11,             // "Kerto-Q"
    MAT_STAHLBLECH = 12,          // "Stahlblech"
    MAT_FURNIERSCHICHTHOLZ = 13,  // "Furnierschichtholz", softwood rows
    MAT_FREI = 14,                // "Frei", user-defined
    MAT_OHNE = 15,                // "Ohne"
    MAT_ALUBLECH = 16,            // "Aluminiumblech"
    MAT_GL75 = 17,                // "Baubuche GL75"
    MAT_BAUBUCHE_PLATTE = 18,     // "Baubuche Platte"
    MAT_STEICO_LVL = 19,          // "Steico LVL"
    MAT_NADELHOLZ_OHNE_KLASSE = -10,  // solid softwood without a grade (as C24)
    MAT_STEICO_GLVL = -11,        // LVL product of the product catalogue
    MAT_STEICO_WALL = -12,        // wall-stud product, grade = product index
    MAT_STEICO_JOIST = -13,       // I-joist product, grade = product index
    MAT_BENUTZER = -999,          // user-defined, like 14
};

// Fastener kinds. Wood screws and special nails are named by withdrawal
// class (digit 1..3) and head class (letter).
enum VmKat_Kind : int {
    VMKAT_OHNE_VERBUND = -2,      // "ohne Verbund", no connection
    VMKAT_KLEBEVERBINDUNG = -1,   // "Klebeverbindung", glued
    VMKAT_NAIL = 0,
    VMKAT_STAPLE = 1,
    VMKAT_SCREW_1A = 2,
    VMKAT_SCREW_1B = 3,
    VMKAT_SCREW_1C = 4,
    VMKAT_SCREW_2A = 5,
    VMKAT_SCREW_2B = 6,
    VMKAT_SCREW_2C = 7,
    VMKAT_SCREW_3A = 8,
    VMKAT_SCREW_3B = 9,
    VMKAT_SCREW_3C = 10,
    VMKAT_SPAX_COUNTERSUNK = 11,       // countersunk head, partly threaded
    VMKAT_SPAX_WASHER_HEAD = 12,       // washer head, partly threaded
    VMKAT_SPAX_FULL_THREAD = 13,       // countersunk head, fully threaded
    VMKAT_ASSY_CYLINDER_HEAD = 14,
    VMKAT_ASSY_COUNTERSUNK = 15,
    VMKAT_SPECIAL_NAIL_1A = 16,
    VMKAT_SPECIAL_NAIL_1B = 17,
    VMKAT_SPECIAL_NAIL_1C = 18,
    VMKAT_SPECIAL_NAIL_2A = 19,
    VMKAT_SPECIAL_NAIL_2B = 20,
    VMKAT_SPECIAL_NAIL_2C = 21,
    VMKAT_SPECIAL_NAIL_3A = 22,
    VMKAT_SPECIAL_NAIL_3B = 23,
    VMKAT_SPECIAL_NAIL_3C = 24,
    VMKAT_RING_A1 = 25,                // ring connector
    VMKAT_TOOTHED_C1 = 26,             // toothed-plate connectors
    VMKAT_TOOTHED_C5 = 27,
    VMKAT_TOOTHED_C10 = 28,
    VMKAT_DOWEL = 29,
    VMKAT_BOLT = 30,
    VMKAT_SHEAR_PLATE_B1 = 31,
    VMKAT_TOOTHED_C2 = 32,
    VMKAT_TOOTHED_C11 = 33,
    VMKAT_SPECIAL_NAIL_1D = 34,
    VMKAT_SPECIAL_NAIL_1E = 35,
    VMKAT_SPECIAL_NAIL_1F = 36,
    VMKAT_SPECIAL_NAIL_2D = 37,
    VMKAT_SPECIAL_NAIL_2E = 38,
    VMKAT_SPECIAL_NAIL_2F = 39,
    VMKAT_SPECIAL_NAIL_3D = 40,
    VMKAT_SPECIAL_NAIL_3E = 41,
    VMKAT_SPECIAL_NAIL_3F = 42,
    VMKAT_USER_ASSY = 43,              // user-defined ASSY screw
    VMKAT_USER_SPAX = 44,              // user-defined SPAX screw
    VMKAT_SIMPSON_CNA = 45,            // counted among the special nails
    VMKAT_SIMPSON_CSA = 46,
};
