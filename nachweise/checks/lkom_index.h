// Compact index of the collectives a generation run has kept: each
// collective as a short sequence of 16-bit units (one per entry: the entry's
// load-case number and its total, coded by the generation so that equal
// units mean equal entries under the order of collectives), held in one
// growing arena and found through an open-addressing hash table. A search
// costs a hash and, on a hit, one comparison of units; nothing is allocated
// per collective. The index lives within one run.
#pragma once

#include <cstdint>

// Empties the index for a new run (keeps its memory).
void Lkom_Index_Clear();

// Inserts the sequence of `count` units (count 1 or more): 1 when it was new
// and is now in the index, 0 when an equal sequence was in it already, -1
// when memory ran out (the index is unchanged and stays usable for
// searches).
int Lkom_Index_Insert(const std::uint16_t* units, int count);

// Lkom_Index_Insert with the sequence's hash given by the caller: any
// 64-bit value that is a function of the sequence alone (equal sequences,
// equal hashes). One index takes the hashes of one function only.
int Lkom_Index_Insert_Hashed(const std::uint16_t* units, int count, std::uint64_t hash);

// Number of sequences in the index.
int Lkom_Index_Count();

// Gives the index's memory back.
void Lkom_Index_Free();
