// Large working blocks (arenas and hash tables of a few megabytes and more)
// that are filled at once: taken in whole 2 MB units and, where the system
// offers it, backed by large pages, so that filling a block costs one page
// fault per 2 MB instead of one per 4 KB.
#pragma once

#include <cstddef>

// A block of at least `bytes` bytes, not zeroed; none when memory runs out
// or bytes is 0. Give it back with Big_Block_Free.
void* Big_Block_Alloc(std::size_t bytes);

// Big_Block_Alloc, zeroed.
void* Big_Block_Calloc(std::size_t bytes);

// Gives a block of Big_Block_Alloc or Big_Block_Calloc back; none is allowed.
void Big_Block_Free(void* block);
