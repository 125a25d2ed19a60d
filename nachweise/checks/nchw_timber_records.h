// Timber records of the combination tables in the checks block of an
// analysis program's input: per extremisation rule or load collective of a
// timber check type the material partial factor gamma_M and kmod, the kmod
// cases of a rule, and the partial deflection checks with their creep
// factors. The block writer picks the writer by the check type's code and
// hands over the flag word, which is written as the second number of each
// header.
//
// Every writer returns 0, or 1 when an argument is none or a write failed.
#pragma once

#include <cstdio>

#include "nachweise/factors/checks_records/nchw_model.h"

// ---- Extremisation rules -------------------------------------------------------

// Code 121 (DIN 1052): with an accidental or seismic action one parameter
// record with the factors of that situation (accidental wins); otherwise one
// case per kmod group, case n holding every row whose kmod is at most the
// n-th smallest value. When the working arrays cannot be allocated nothing
// is written for the rule.
int Nchw_Write_Extr_Kmod_Groups(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags);
// Code 221 (EN 1995) likewise, with kmod and gamma_M of the annex in force.
int Nchw_Write_Extr_Kmod_Groups_EC(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags);
// Code 122 (DIN 1052 8.3): parts A (w_Q,inst) and B (w_fin - w_G,inst).
int Nchw_Write_Extr_Deflection_Two_Parts(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags);
// Code 123: the rows with the gammas multiplied by (1 + k_def); no end line.
int Nchw_Write_Extr_Creep(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags);
// Code 222 (EN 1995): parts A (w_inst), B (w_fin) and C (w_net,fin), each
// only when the check's option 1, 2 resp. 3 is on, numbered among those on.
int Nchw_Write_Extr_Deflection_Three_Parts(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule,
                                           int flags);
// Code 224 (fire): gamma_M,fi, kmod 1.00, gamma_M,fi.
int Nchw_Write_Extr_Unit_Kmod(FILE* file, const Nchw_Check* check, const Nchw_Extr* rule, int flags);

// ---- Load collectives ----------------------------------------------------------------

// Codes 121 and 125: gamma_M of the collective's design situation and the
// largest DIN kmod of its load cases.
int Nchw_Write_Lkom_Kmod(FILE* file, const Nchw_Check* check, const Nchw_Lkom* lkom, int flags);
// Codes 221 and 225: the largest EN 1995 kmod; gamma_M,A with an accidental
// load case, else gamma_M of solid timber and glulam.
int Nchw_Write_Lkom_Kmod_EC(FILE* file, const Nchw_Check* check, const Nchw_Lkom* lkom, int flags);
// Code 224: gamma_M,fi, kmod 1.00, gamma_M,fi.
int Nchw_Write_Lkom_Unit_Kmod(FILE* file, const Nchw_Check* check, const Nchw_Lkom* lkom, int flags);
