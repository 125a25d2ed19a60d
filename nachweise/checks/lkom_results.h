// The results of the last generation of load collectives: the holder of
// the generated collectives, their number, whether the tree indexed them,
// the combinations examined and walked and the speed measured; one record
// with its reset. The generation (lkom_generate.h) writes them; the
// generation rules and the dialogs read them.
#pragma once

#include <cstdint>

#include "nachweise/factors/checks_records/nchw_model.h"

// The holder of generated collectives: a check in no list of checks, named
// "<automatisch generiert>", that holds the collectives of the last run in
// the order kept (lkom_count is their number); its type is the type of the
// rule's check. Cleared before the first reset. A run that indexes its
// collectives compactly keeps them compactly too (a few bytes each): its
// collective list then stays empty until Lkom_Make_Generated_List makes the
// records; Lkom_Each_Generated reads them without making the list.
extern Nchw_Check& Lkom_Generated_Holder;

// Result of the last run: the number of collectives kept; one more when the
// run ended because a candidate could not be created; Lkom_Max_Collectives
// + 1 when the limit ended it (one more than the maximum is then kept).
extern int& N_GENERATED_LKOMS_EXIST;

// 1 while the run indexes its collectives in the tree; 0 when it searches
// the holder's list (no tree could be created, or a node could not).
extern int& Lkom_Tree_In_Use;

// The results of the last run in one record, the names above its fields:
// at program start an empty holder not yet named (holder_ready 0).
struct Lkom_Generation_Results {
    Nchw_Check generated_holder = {};
    bool holder_ready = false;
    int generated_count = 0;
    int tree_in_use = 0;
    // Combinations the per-leading-action passes of the last run examined
    // (DIN 1055-100 and Eurocode; the other rules do not count), and of
    // those the combinations the walk produced (the others it passed over
    // because they could only repeat an earlier collective or are refused).
    std::int64_t combinations_examined = 0;
    std::int64_t combinations_walked = 0;
    // Combinations examined per second in the last run long enough to
    // tell (Lkom_Combination_Rate); a million before any.
    double combination_rate = 1000000.0;
};
extern Lkom_Generation_Results Lkom_Generation_Results_Data;
// Frees the holder's collectives and the compact store and puts the
// results back to their program-start values.
void Lkom_Reset_Generation_Results();
