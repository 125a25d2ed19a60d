// Output-list tables of load collectives: the collectives of a check (or
// those a generation rule of it produced) as a compact table with one row
// per collective and one column per load case and imperfection while the
// columns fit, else as a long list of each collective's entries; timber
// checks show the design situation ("SV", "A ", "E "), kmod and gamma_M
// of every collective.
// Also the row-wise table of freshly generated collectives. The tests for
// accidental and seismic actions in a collective are those of
// nchw_timber.h (Nchw_Lkom_Has_Accidental_Action and
// Nchw_Lkom_Has_Seismic_Action).
#pragma once
#include <cstdio>

#include "nachweise/factors/checks_records/nchw_model.h"

// Writes the table of the collectives of the check record ("#SHOWTABLE"
// block): compact while the load-case columns (and, for a check type of
// calculation mode 2, the imperfection columns) number at most 24 for the
// codes 31 and 39, 22 for the timber codes 121, 125, 221, 225 and 25 for
// all others, else the long list. With a rule the check is the holder of
// generated collectives, numbered as the rule's check, and the caption
// names the rule and the check. Returns 1; 0 and nothing written when the
// file or the check or its type is none.
int Nchw_Print_Genrule_Lkoms(const Nchw_Check* check, const Nchw_Genrule* rule, FILE* file);

// Writes the row-wise table of the collectives from Nchw_Current_Lkom on
// (the holder of generated collectives after a generation), numbered 1, 2,
// ...; nothing without a current collective or file.
void Nchw_Print_Generated_Lkoms_Rowwise(FILE* file);
