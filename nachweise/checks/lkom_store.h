// Compact store of the collectives a generation run has kept: each
// collective as its leading value and the codes of its entries (16-bit
// units the generation decodes into entries; a byte each where they fit),
// appended in the order kept to an arena of fixed chunks (nothing is
// allocated per collective, nothing moves as the arena grows) and read back
// in that order.
#pragma once

#include <cstdint>

// Empties the store (keeps its memory) and ends the coding against the
// collective before (Lkom_Store_In_Order).
void Lkom_Store_Clear();

// With `on`, a collective appended from now on whose codes share their last
// ones with the collective appended before it is held as its own first codes
// and the number it shares (a run of a walk changes the first entries
// fastest, so most collectives take a few bytes). Reading in order stays as
// fast; Lkom_Store_At of such a collective reads its chunk from the start.
void Lkom_Store_In_Order(bool on);

// Appends a collective of `count` codes (0 .. 65535) with its leading value:
// its position (0 or more, the cursor that reads it), -1 when memory ran out
// (the store is unchanged).
std::int64_t Lkom_Store_Append(int leading, const std::uint16_t* codes, int count);

// The collective at a position Lkom_Store_Append returned: its leading
// value and codes (valid until the next call of the store); 1, or 0 for a
// position that holds none.
int Lkom_Store_At(std::int64_t position, int* leading, const std::uint16_t** codes, int* count);

// Number of collectives in the store.
int Lkom_Store_Count();

// Reading in the order appended: a cursor starts at 0; each call gives the
// next collective's leading value and codes (valid until the next call of
// the store) and returns 1, or 0 after the last one.
int Lkom_Store_Next(std::int64_t* cursor, int* leading, const std::uint16_t** codes, int* count);

// Gives the store's memory back.
void Lkom_Store_Free();
