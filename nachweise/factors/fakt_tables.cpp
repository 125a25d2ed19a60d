// The compiled-in factor tables with their build-time values and the
// directory of names and control words.
#include "nachweise/factors/fakt_tables.h"

#include <cstring>

// Build-time values. psi: index 1 .. 11; gamma: action kind 1 .. 6.
Nchw_Factor_Table_Set Nchw_Factor_Tables = {
    // DIN18800_psi_H
    {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
    // DIN18800_psi_N
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    // Eurocode_psi_2E
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5},
    // Eurocode_psi_2
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5},
    // Eurocode_psi_1
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7},
    // Eurocode_psi_0
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8},
    // Eurocode_psi_X
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    // DIN1045_psi_mued
    {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0},
    // DIN1045_psi_2snow
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5},
    // DIN1045_psi_1snow
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7},
    // DIN1045_psi_0snow
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8},
    // DIN1045_psi_2
    {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5},
    // DIN1045_psi_1
    {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7},
    // DIN1045_psi_0
    {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8},
    // DIN1045_psi_X
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},

    // DIN18800_gamma_sup1_spec, _inf1_spec, _sup1_norm, _inf1_norm
    {1, 1, 1, 1, 1, 1},
    {1, 0, 0, 0, 1, 0},
    {1.35, 1.5, 1.5, 1.5, 1.2, 0},
    {1, 0, 0, 0, 1, 0},
    // Eurocode_gamma_sup1_serv, _inf1_serv, _sup1_seis, _inf1_seis
    {1, 1, 1, 1, 1, 0},
    {1, 0, 1, 0, 1, 0},
    {1, 1, 1, 1, 1, 1},
    {1, 0, 1, 0, 1, 1},
    // Eurocode_gamma_sup1_spec, _inf1_spec, _sup1_norm, _inf1_norm
    {1, 1, 1, 1, 1, 1},
    {1, 0, 1, 0, 1, 1},
    {1.35, 1.5, 1.35, 1, 1, 0},
    {1, 0, 0, 0, 1, 0},
    // DIN1045_gamma_sup1_linear_mued, _inf1_linear_mued
    {1, 1, 0, 1, 1, 0},
    {1, 0, 0, 1, 1, 0},
    // DIN1045_gamma_sup1_linear_spe2, _inf1_linear_spe2
    {1, 1, 1, 1, 1, 1},
    {1, 0, 0, 0, 1, 1},
    // DIN1045_gamma_sup1_nonlin_nor2, _sup1_linear_nor2, _inf1_linear_nor2
    {1.05, 1.5, 1.35, 1.5, 1, 0},
    {1.05, 1.5, 1.35, 1, 1, 0},
    {0.95, 0, 0, 0, 1, 0},
    // DIN1045_gamma_sup1_linear_spe1, _inf1_linear_spe1
    {1, 1, 1, 1, 1, 1},
    {1, 0, 1, 0, 1, 1},
    // DIN1045_gamma_sup1_nonlin_nor1, _sup1_linear_nor1, _inf1_linear_nor1
    {1.1, 1.5, 1.35, 1.5, 1, 0},
    {1.1, 1.5, 1.35, 1, 1, 0},
    {0.9, 0, 0, 0, 1, 0},
    // DIN1045_gamma_sup1_linear_spec, _inf1_linear_spec
    {1, 1, 1, 1, 1, 1},
    {1, 0, 1, 0, 1, 1},
    // DIN1045_gamma_sup1_nonlin_norm, _sup1_linear_norm, _inf1_linear_norm
    {1.35, 1.5, 1.35, 1.5, 1, 0},
    {1.35, 1.5, 1.35, 1, 1, 0},
    {1, 0, 0, 0, 1, 0},
    // gamma_altenorm_NCHW002_sup, _NCHW001_sup, _allways_sup, _allways_inf
    {1, 0.8, 0.8, 1, 1, 0.8},
    {1, 1, 1, 0.5714, 1, 1},
    {1, 1, 1, 1, 1, 1},
    {1, 0, 0, 0, 0, 0},
    // gamma_inf_gebrauch_allways, gamma_sup_gebrauch_allways
    {1, 0, 0, 0, 1, 0},
    {1, 1, 1, 1, 1, 0},
};

const double Fakt_Zero_Table[FAKT_PSI_COUNT] = {};

#define FAKT_PSI(name) {#name, #name ":", Nchw_Factor_Tables.name, FAKT_PSI_COUNT}
#define FAKT_PSI_HANDOVER(name) {#name, nullptr, Nchw_Factor_Tables.name, FAKT_PSI_COUNT}
#define FAKT_GAMMA(name) {#name, #name ":", Nchw_Factor_Tables.name, FAKT_GAMMA_COUNT}
#define FAKT_GAMMA_HANDOVER(name) {#name, nullptr, Nchw_Factor_Tables.name, FAKT_GAMMA_COUNT}

const Fakt_Table_Entry Fakt_Table_Directory[FAKT_TABLE_COUNT] = {
    FAKT_PSI(DIN18800_psi_H),
    FAKT_PSI(DIN18800_psi_N),
    FAKT_PSI_HANDOVER(Eurocode_psi_2E),
    FAKT_PSI(Eurocode_psi_2),
    FAKT_PSI(Eurocode_psi_1),
    FAKT_PSI(Eurocode_psi_0),
    FAKT_PSI(Eurocode_psi_X),
    FAKT_PSI(DIN1045_psi_mued),
    FAKT_PSI(DIN1045_psi_2snow),
    FAKT_PSI(DIN1045_psi_1snow),
    FAKT_PSI(DIN1045_psi_0snow),
    FAKT_PSI(DIN1045_psi_2),
    FAKT_PSI(DIN1045_psi_1),
    FAKT_PSI(DIN1045_psi_0),
    FAKT_PSI(DIN1045_psi_X),
    FAKT_GAMMA(DIN18800_gamma_sup1_spec),
    FAKT_GAMMA(DIN18800_gamma_inf1_spec),
    FAKT_GAMMA(DIN18800_gamma_sup1_norm),
    FAKT_GAMMA(DIN18800_gamma_inf1_norm),
    FAKT_GAMMA_HANDOVER(Eurocode_gamma_sup1_serv),
    FAKT_GAMMA_HANDOVER(Eurocode_gamma_inf1_serv),
    FAKT_GAMMA_HANDOVER(Eurocode_gamma_sup1_seis),
    FAKT_GAMMA_HANDOVER(Eurocode_gamma_inf1_seis),
    FAKT_GAMMA(Eurocode_gamma_sup1_spec),
    FAKT_GAMMA(Eurocode_gamma_inf1_spec),
    FAKT_GAMMA(Eurocode_gamma_sup1_norm),
    FAKT_GAMMA(Eurocode_gamma_inf1_norm),
    FAKT_GAMMA(DIN1045_gamma_sup1_linear_mued),
    FAKT_GAMMA(DIN1045_gamma_inf1_linear_mued),
    FAKT_GAMMA(DIN1045_gamma_sup1_linear_spe2),
    FAKT_GAMMA(DIN1045_gamma_inf1_linear_spe2),
    FAKT_GAMMA(DIN1045_gamma_sup1_nonlin_nor2),
    FAKT_GAMMA(DIN1045_gamma_sup1_linear_nor2),
    FAKT_GAMMA(DIN1045_gamma_inf1_linear_nor2),
    FAKT_GAMMA(DIN1045_gamma_sup1_linear_spe1),
    FAKT_GAMMA(DIN1045_gamma_inf1_linear_spe1),
    FAKT_GAMMA(DIN1045_gamma_sup1_nonlin_nor1),
    FAKT_GAMMA(DIN1045_gamma_sup1_linear_nor1),
    FAKT_GAMMA(DIN1045_gamma_inf1_linear_nor1),
    FAKT_GAMMA(DIN1045_gamma_sup1_linear_spec),
    FAKT_GAMMA(DIN1045_gamma_inf1_linear_spec),
    FAKT_GAMMA(DIN1045_gamma_sup1_nonlin_norm),
    FAKT_GAMMA(DIN1045_gamma_sup1_linear_norm),
    FAKT_GAMMA(DIN1045_gamma_inf1_linear_norm),
    FAKT_GAMMA(gamma_altenorm_NCHW002_sup),
    FAKT_GAMMA(gamma_altenorm_NCHW001_sup),
    FAKT_GAMMA(gamma_altenorm_allways_sup),
    FAKT_GAMMA(gamma_altenorm_allways_inf),
    FAKT_GAMMA(gamma_inf_gebrauch_allways),
    FAKT_GAMMA(gamma_sup_gebrauch_allways),
};

#undef FAKT_PSI
#undef FAKT_PSI_HANDOVER
#undef FAKT_GAMMA
#undef FAKT_GAMMA_HANDOVER

const Fakt_Table_Entry* Fakt_Find_Table(const char* name) {
    if (!name) return nullptr;
    for (const Fakt_Table_Entry& entry : Fakt_Table_Directory)
        if (std::strcmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

const Fakt_Table_Entry* Fakt_Match_Control_Word(const char* line) {
    if (!line) return nullptr;
    // Every control word ends in its colon, so at most one can begin a line.
    for (const Fakt_Table_Entry& entry : Fakt_Table_Directory)
        if (entry.control_word && std::strncmp(line, entry.control_word, std::strlen(entry.control_word)) == 0)
            return &entry;
    return nullptr;
}
