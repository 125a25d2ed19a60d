// Output-list text of the check settings: what the factors of the tables
// mean, which combination rules and which national annex are in force, and
// for every active check its type, the service class, the user's comment,
// its options as a small graphic, its extremisation rules with their
// factor tables, its load collectives and its generation rules with the
// collectives each generates at the moment of printing. The print settings
// of the host interface (nchw_state.h) choose the parts and the bookmarks.
#pragma once
#include <cstdio>

#include "nachweise/factors/checks_records/nchw_model.h"

// Appends the text to the open output list. First hands the annex's EN
// 1990 factors to the factor tables, which brings every check up to date.
// Nothing is written and nothing refreshed when there is no check, or when
// Nchw_Print_Options, Nchw_Print_Rules and Nchw_Print_Objects are all 0.
// Every printed generation rule is generated afresh; the holder of
// generated collectives is left empty and Nchw_Current_Lkom none. Returns
// 0 (the result carries no meaning).
int Nchw_Print_Check_Settings(FILE* file);

// The objects hook of this output: called for every object of a check
// (type code, negated in the second round of the types 124, 214 and 224;
// check number, 0 on the closing call; the check's option values; object
// kind; object number, 0 on the opening and closing calls). Writes nothing.
void Nchw_Print_Check_Objects_Hook(FILE* file, int type_code, int check_number, const int* options, int object_kind,
                                   int object_number);

typedef void (*Nchw_Check_Objects_Hook)(FILE* file, int type_code, int check_number, const int* options,
                                        int object_kind, int object_number);

// The objects part of one check: for each object kind of its type the
// opening call, one call per object the check applies to (all rows of the
// host object table of the kind, or the explicit list), the closing call;
// the types 124, 214 and 224 repeat it with the negated code. The output
// passes Nchw_Print_Check_Objects_Hook.
void Nchw_Print_Check_Objects(FILE* file, const Nchw_Check* check, Nchw_Check_Objects_Hook hook);
