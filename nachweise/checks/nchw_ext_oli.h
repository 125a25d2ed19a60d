// Output-list tables of the extremisation rules of timber check types: the
// rows of a rule split into kmod groups (DIN 1052 and EN 1995), and the
// partial deflection checks with their modified combination factors (DIN
// 1052 w_Q,inst and w_fin - w_G,inst, creep, EN 1995 w_inst, w_fin and
// w_net,fin), written as "#SHOWTABLE" blocks into the open output list.
//
// Every function returns 0, or 1 when an argument is none or a write failed.
#pragma once

#include <cstdio>

#include "nachweise/factors/checks_records/nchw_model.h"

// Code 121 (DIN 1052 kmod) and 221 (EN 1995 kmod): the caller has written
// the table's head; per group its title line and every row of a group up
// to it, then the end of the table. When the working arrays cannot be
// allocated only the end of the table is written.
int Nchw_Print_Kmod_Groups(FILE* file, const Nchw_Extr* rule);
int Nchw_Print_Kmod_Groups_EC(FILE* file, const Nchw_Extr* rule);

// Code 122: the tables of parts A and B.
int Nchw_Print_Deflection_Rule_Two_Parts(FILE* file, const Nchw_Extr* rule, int check_number);
// Code 123: the rows with the gammas multiplied by (1 + k_def).
int Nchw_Print_Creep_Rule(FILE* file, const Nchw_Extr* rule, int check_number);
// Code 222: one table per option 1, 2, 3 of the check that is on (options
// holds at least three values; none: no table).
int Nchw_Print_Deflection_Rule_Three_Parts(FILE* file, const Nchw_Extr* rule, int check_number,
                                           const int* options);
