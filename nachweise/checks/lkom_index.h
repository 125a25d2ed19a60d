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

// Sequences the caller keeps: the index then holds a 32-bit reference per
// sequence (chosen by the caller) in place of a copy. Lkom_Index_Find looks
// for a sequence of `hash` that `same` (called with `context` and the
// reference of each entry of an equal hash) declares equal: 1 found, 0 not
// there (its place is remembered), -1 when memory ran out (the index is
// unchanged). Lkom_Index_Add then puts the new sequence's reference in the
// remembered place (only directly after a Lkom_Index_Find that gave 0). One
// index holds either copies or references.
int Lkom_Index_Find(std::uint64_t hash, int (*same)(void* context, std::uint32_t ref), void* context);
void Lkom_Index_Add(std::uint32_t ref);

// Tells the processor that a search for `hash` follows soon (a hint that
// lets the table's memory come while other work is done).
void Lkom_Index_Prefetch(std::uint64_t hash);

// Makes room for `expected` sequences in all (a hint: more still fit), so
// that the table need not grow on the way there; false when memory runs out
// (the index is unchanged and still usable).
bool Lkom_Index_Reserve(int expected);

// Exact keys: where every collective of a run has a distinct 64-bit number
// (its entries as digits of a mixed radix), the index holds the numbers
// themselves and needs no sequence to compare. A key is high << 16 | low
// with low below LKOM_INDEX_LOW_MOST: the keys of one high part share a
// small table of 16-bit slots, found through a directory of high parts, so
// that keys whose high parts repeat (the digits a walk changes fastest in
// the low part) are looked up in memory that stays in the cache. 1 when
// the key was new and is now in the index, 0 when it was there already,
// -1 when memory ran out or the low part is too large (the index is
// unchanged). One run uses either keys or sequences.
inline constexpr std::uint64_t LKOM_INDEX_LOW_MOST = 0xFFFF;
int Lkom_Index_Key_Insert(std::uint64_t key);

// Keys of one pass of a run, apart from the run's keys: where the caller
// knows that a key of a pass can equal no key of another pass, it puts the
// key here (Lkom_Index_Key_Insert's results) and Lkom_Index_New_Pass
// empties these keys at the start of each pass, so that their tables stay
// as small as one pass needs and their memory is used again. The count of
// the index goes on counting the keys of the passes before.
int Lkom_Index_Pass_Key_Insert(std::uint64_t key);
void Lkom_Index_New_Pass();

// Number of sequences (or keys) in the index.
int Lkom_Index_Count();

// Ends a run: gives the memory of the sequences' table back (it is sized
// by the run) and empties the index of keys, whose memory stays for the
// next run.
void Lkom_Index_End_Run();

// Gives the index's memory back.
void Lkom_Index_Free();
