// The program's heap, set up once at start for a run that allocates and
// frees large blocks (screen buffers, page images, the output list).
#pragma once

#include <cstddef>

// Sets the allocator up for the program's run, before the run allocates
// much: one heap for all threads, blocks up to 64 MB taken from it (a block
// freed is used again instead of unmapped and mapped anew), and the heap
// grown at once by `reserve` bytes that the system may back with large
// pages (a fresh page costs a fault each; a large one counts 512). Only the
// first call acts; with a sanitizer's allocator it does nothing. Memory use
// stays what the run touches: the reserve is address space until used.
void Wt_Prepare_Heap(std::size_t reserve = 24u << 20);

// Fresh zeroed memory of size bytes mapped for a large picture, the pages
// of its first present bytes (all by default) present at once, the others
// given on first touch (large ones where the system has them); released
// with munmap(memory, size). nullptr when it cannot be mapped.
void* Wt_Map_Pages(std::size_t size, std::size_t present = static_cast<std::size_t>(-1));

// Makes the pages of memory mapped by Wt_Map_Pages present (from memory on,
// size bytes), their content kept: a thread of its own calls it ahead of
// the drawing that will touch them. Pages already present cost nothing.
void Wt_Make_Pages_Present(void* memory, std::size_t size);
