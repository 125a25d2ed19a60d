// Which tables of the EN 1995 part are shown: one switch per table, set from
// the application rules of the running program. The annex tables of the
// output list and the editor page of the EN 1995 part both follow them.
#pragma once

// Entries of NAD_EC5_Row_Flags; entry 0 is not used.
enum NAD_EC5_Row {
    NAD_EC5_ROW_K_SHAPE = 1,           // shape factor k_shape (torsion)
    NAD_EC5_ROW_CLAUSES = 2,           // clauses and partial factors per material
    NAD_EC5_ROW_NET_DEFLECTION = 3,    // net final deflection
    NAD_EC5_ROW_K_CR = 4,              // crack factor k_cr
    NAD_EC5_ROW_DEFLECTION_LIMITS = 5, // deflection limits
    NAD_EC5_ROW_K_DEF = 6,             // deformation factors k_def
    NAD_EC5_ROW_K_MOD = 7,             // modification factors k_mod
    NAD_EC5_ROW_MATERIAL = 8,          // partial factors per design situation
    // Factor of NCI to 6.3.3(2); it also puts the material factors beside
    // the k_mod, k_def and deflection tables.
    NAD_EC5_ROW_LTB = 9,
    NAD_EC5_ROW_COUNT = 10
};

// The switches (1 shown, 0 hidden); all 1 until NAD_Set_EC5_Row_Flags runs.
extern int NAD_EC5_Row_Flags[NAD_EC5_ROW_COUNT];

// Sets entries 1 to 9 from the rule selection in force (the rule scan runs
// first when it has not yet). Where rows are chosen by rule strings, row i of
// part 5 switches entry 9 - i (rows 0 to 8). Otherwise, unless every rule is
// shown, the application number decides: 220 and 242 show every table but
// the clause table, and the k_shape table only for 242; 73 to 76 show the
// clause table alone; any other number shows everything.
void NAD_Set_EC5_Row_Flags();
