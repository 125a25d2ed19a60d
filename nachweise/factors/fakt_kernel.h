// The factor kernel for bridge actions: the four factors of a bridge action
// category (101 .. 127) for a check type, from the compiled parameter block
// (road bridges, footbridges, railway bridges) or the annex in force.
#pragma once

// Settings of the asking check, handed to the kernel (all zero by default).
struct Fakt_Check_Settings {
    int mode;      // check types 371 .. 373, 571, 572
    int kept;      // not read by the kernel
    int selector;  // check types 343, 543: 1 factor 1.4, 2 factor 1.75
};

// All zero: what the lookup hands over when a request carries no settings.
extern const Fakt_Check_Settings Fakt_Default_Check_Settings;

// One parameter set: gamma pairs (sup, inf) and four groups of psi values.
struct Fakt_Parameter_Set {
    double gamma_set_a[12];
    double gamma_set_b[12];
    double psi_group_0[13];
    double psi_group_1[13];
    double psi_group_2[13];
    double psi_group_3[13];
};

// The compiled parameter block; index 0 road, 1 footbridges, 2 railways.
struct Fakt_Parameter_Block {
    int parameter_index;
    double unread[19];
    Fakt_Parameter_Set sets[3];
    double temperature_psi[3];
    double temperature_psi_2[3];
    double railway_a[3];  // 1, 2, 3 or more loaded tracks
    double prestress_sup[2];
    double prestress_inf[2];
    double settlement_reduction;
    double temperature_reduction;
    double one;
    int four;
    int ten;
};

// Writes psi_dom, psi_sub, gamma_sup and gamma_inf of the category for the
// check type; a NULL output is skipped. Settings may be NULL (the defaults).
// Check types without a row of their own give 1, 1, 1, 0.
void Fakt_Get_Action_Factors(int check_type, int category, const Fakt_Check_Settings* settings, double* psi_dom,
                             double* psi_sub, double* gamma_sup, double* gamma_inf);

// Counts the load cases of category 122 and returns the count; points the
// kernel at the set of the block's index and resets the working prestress
// pairs. With index 2 and such load cases the railway factor a for that
// number of tracks goes into psi_group_1[0] and [6] of set 2 (and stays).
int Fakt_Refresh_Parameters();

// Working prestress pairs from the four prestress factors of the annex's
// EN 1992 part in force (unchanged without one).
void Fakt_Refresh_Annex_Parameters();

// Replaces the whole parameter block (NULL is ignored).
void Fakt_Set_Parameter_Block(const Fakt_Parameter_Block* block);
// Puts the parameter block and the working values back as at the program's
// start.
void Fakt_Forget_Kernel();

// Number of load cases in the checks library's load-case table whose folder
// has the category.
int Fakt_Count_Category_Load_Cases(int category);

// Number of loaded tracks for the railway factor a: every load case whose
// own folder has category 122 is one track; a folder of category 122 whose
// load cases lie in folders below it (the positions of the load models on
// that track) is one track when any load case lies below it. A folder of
// category 122 without any load case below it counts nothing.
int Fakt_Count_Loaded_Tracks();
