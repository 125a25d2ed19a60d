// Factor rows of chosen combination settings: the rows of the selected
// actions or load cases for a combination rule, check kind, combination
// kind and gamma_G set given as arguments (user-defined extremisation
// rules, automatic extremisation, generation rules), with the tables of the
// design situation that the selected accidental and seismic actions bring
// about, and the warnings about them.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"

// 1: the tables of the accidental design situation are chosen whatever the
// selection holds (snow load of the North German Plain); 0 at program start.
extern int Nchw_NdT_Mode;

// The rows of the selected actions (basis 0) or load cases (any other
// basis) for rule 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800 or 8
// characteristic; check kind 1 ultimate limit state or 2 serviceability;
// combination kind 1 rare, 2 frequent, 4 quasi-permanent (serviceability);
// gamma_g_set 0 (1.00 / 1.35), 1 (0.90 / 1.10) or 2 (0.95 / 1.05) for the
// DIN 1055-100 ultimate limit state. Every selected entry yields a row, also
// one whose factors are 0. A check type with a bridge rule as its default
// gives its bridge rows instead (Nchw_Collect_Bridge_Factor_Records with
// keep_all set; the arguments are not used). Messages go through
// Nchw_Factor_Warning. The count is set to 0 first and to the number of rows
// at the end; unsupported arguments give none and no message.
Nchw_Factor_Record* Nchw_Build_User_Factor_Records(const Nchw_Check* check, int* count, int rule, int basis,
                                                   int check_kind, int combination_kind, int gamma_g_set);
