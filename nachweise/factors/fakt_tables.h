// The compiled-in tables of partial safety factors gamma and combination
// factors psi of the rule sets DIN 1055-100 (tables DIN1045_*), Eurocode,
// DIN 18800 and characteristic values (tables gamma_altenorm_*), and the
// directory through which each table is reached by its name or by the
// control word of the factor file "nachweis.val".
//
// Three writers act on the tables, the last one wins: the build-time values
// below, the factor file of the checks library, and the hand-over of the
// annex's EN 1990 factors (NAD_Transfer_EC0_Factors), which writes the
// Eurocode tables at every set-up of design situations.
#pragma once

// Entries of a psi table (psi index 1 .. 11 at 0 .. 10): 1 residential and
// office areas, 2 assembly and shopping areas, 3 storage, 4 vehicles up to
// 30 kN, 5 vehicles up to 160 kN, 6 roofs, 7 snow and ice, 8 wind,
// 9 temperature, 10 foundation settlements, 11 other actions.
inline constexpr int FAKT_PSI_COUNT = 11;
// Entries of a gamma table (action kind 1 .. 6 at 0 .. 5): 1 permanent,
// 2 variable, 3 fluid pressure and machine loads, 4 restraint, 5 prestress,
// 6 accidental (seismic actions share it).
inline constexpr int FAKT_GAMMA_COUNT = 6;
// Tables in all, and those of them that carry a control word.
inline constexpr int FAKT_TABLE_COUNT = 50;
inline constexpr int FAKT_CONTROL_WORD_COUNT = 45;

// The tables, each named as the factor file names it (without the colon).
struct Nchw_Factor_Table_Set {
    // psi tables
    double DIN18800_psi_H[FAKT_PSI_COUNT];
    double DIN18800_psi_N[FAKT_PSI_COUNT];
    double Eurocode_psi_2E[FAKT_PSI_COUNT];  // seismic psi2; hand-over only
    double Eurocode_psi_2[FAKT_PSI_COUNT];
    double Eurocode_psi_1[FAKT_PSI_COUNT];
    double Eurocode_psi_0[FAKT_PSI_COUNT];
    double Eurocode_psi_X[FAKT_PSI_COUNT];
    double DIN1045_psi_mued[FAKT_PSI_COUNT];
    double DIN1045_psi_2snow[FAKT_PSI_COUNT];
    double DIN1045_psi_1snow[FAKT_PSI_COUNT];
    double DIN1045_psi_0snow[FAKT_PSI_COUNT];
    double DIN1045_psi_2[FAKT_PSI_COUNT];
    double DIN1045_psi_1[FAKT_PSI_COUNT];
    double DIN1045_psi_0[FAKT_PSI_COUNT];
    double DIN1045_psi_X[FAKT_PSI_COUNT];
    // gamma tables
    double DIN18800_gamma_sup1_spec[FAKT_GAMMA_COUNT];
    double DIN18800_gamma_inf1_spec[FAKT_GAMMA_COUNT];
    double DIN18800_gamma_sup1_norm[FAKT_GAMMA_COUNT];
    double DIN18800_gamma_inf1_norm[FAKT_GAMMA_COUNT];
    double Eurocode_gamma_sup1_serv[FAKT_GAMMA_COUNT];  // hand-over only
    double Eurocode_gamma_inf1_serv[FAKT_GAMMA_COUNT];  // hand-over only
    double Eurocode_gamma_sup1_seis[FAKT_GAMMA_COUNT];  // hand-over only
    double Eurocode_gamma_inf1_seis[FAKT_GAMMA_COUNT];  // hand-over only
    double Eurocode_gamma_sup1_spec[FAKT_GAMMA_COUNT];
    double Eurocode_gamma_inf1_spec[FAKT_GAMMA_COUNT];
    double Eurocode_gamma_sup1_norm[FAKT_GAMMA_COUNT];
    double Eurocode_gamma_inf1_norm[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_linear_mued[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_inf1_linear_mued[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_linear_spe2[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_inf1_linear_spe2[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_nonlin_nor2[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_linear_nor2[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_inf1_linear_nor2[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_linear_spe1[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_inf1_linear_spe1[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_nonlin_nor1[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_linear_nor1[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_inf1_linear_nor1[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_linear_spec[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_inf1_linear_spec[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_nonlin_norm[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_sup1_linear_norm[FAKT_GAMMA_COUNT];
    double DIN1045_gamma_inf1_linear_norm[FAKT_GAMMA_COUNT];
    double gamma_altenorm_NCHW002_sup[FAKT_GAMMA_COUNT];
    double gamma_altenorm_NCHW001_sup[FAKT_GAMMA_COUNT];
    double gamma_altenorm_allways_sup[FAKT_GAMMA_COUNT];
    double gamma_altenorm_allways_inf[FAKT_GAMMA_COUNT];
    double gamma_inf_gebrauch_allways[FAKT_GAMMA_COUNT];
    double gamma_sup_gebrauch_allways[FAKT_GAMMA_COUNT];
};

// The tables in force; they hold their build-time values from program start.
extern Nchw_Factor_Table_Set Nchw_Factor_Tables;

// Zeros, selected where a combination has no factors; nothing writes it.
extern const double Fakt_Zero_Table[FAKT_PSI_COUNT];

// One table of the directory.
struct Fakt_Table_Entry {
    const char* name;          // the table's name, e.g. "Eurocode_psi_0"
    const char* control_word;  // e.g. "Eurocode_psi_0:"; nullptr: hand-over only
    double* values;            // into Nchw_Factor_Tables
    int count;                 // FAKT_PSI_COUNT or FAKT_GAMMA_COUNT
};

// All FAKT_TABLE_COUNT tables in the order of Nchw_Factor_Table_Set.
extern const Fakt_Table_Entry Fakt_Table_Directory[FAKT_TABLE_COUNT];

// The table of that name (without colon); nullptr for an unknown name or
// nullptr.
const Fakt_Table_Entry* Fakt_Find_Table(const char* name);

// The table whose control word (colon included) the line begins with, as
// the factor file's reader matches its lines: "DIN1045_psi_0snow: ..." is
// the table DIN1045_psi_0snow, never DIN1045_psi_0. nullptr when no control
// word begins the line (a leading blank included) or for nullptr.
const Fakt_Table_Entry* Fakt_Match_Control_Word(const char* line);
