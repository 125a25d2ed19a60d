// Compact index of kept collectives: an arena of unit sequences in chunks
// of fixed size (a chunk once taken never moves, so nothing is copied as the
// arena grows) and an open-addressing hash table (linear probing, at most
// three quarters full: eight slots share a cache line, so a longer probe
// costs little) over them, zeroed by the allocator rather than by a fill.
#include "nachweise/checks/lkom_index.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "support/bigblock.h"

namespace {

// Units per chunk; a sequence never straddles two chunks.
constexpr std::size_t CHUNK_UNITS = std::size_t{1} << 20;
// Offsets of the slots are 32-bit unit positions (chunk * CHUNK_UNITS + unit).
constexpr std::size_t MAX_CHUNKS = 4095;

struct Index_Record {
    std::uint16_t* chunks[MAX_CHUNKS] = {};
    std::size_t chunk_count = 0;  // chunks allocated (kept by a clear)
    std::size_t chunk = 0;        // chunk being filled
    std::size_t used = 0;         // units used in it
    // Per slot: 0 empty, else (hash << 32) | (unit position + 1).
    std::uint64_t* slots = nullptr;
    std::size_t slot_count = 0;
    int count = 0;
    std::size_t found_place = 0;  // the place Lkom_Index_Find remembered
    std::uint32_t found_tag = 0;
    bool place_open = false;
};

Index_Record Index;

std::uint64_t Hash(const std::uint16_t* units, int count) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(count);
    for (int i = 0; i < count; ++i) {
        h ^= units[i];
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    return h;
}

// Tables of this size and more are large blocks.
constexpr std::size_t BIG_TABLE = std::size_t{2} << 20;

void Free_Table(std::uint64_t* slots, std::size_t count) {
    if (count * sizeof(std::uint64_t) >= BIG_TABLE)
        Big_Block_Free(slots);
    else
        std::free(slots);
}

const std::uint16_t* At(std::uint64_t slot) {
    const std::size_t at = static_cast<std::size_t>(slot & 0xFFFFFFFFull) - 1;
    assert(at / CHUNK_UNITS < Index.chunk_count && at % CHUNK_UNITS < CHUNK_UNITS);
    return Index.chunks[at / CHUNK_UNITS] + at % CHUNK_UNITS;
}

bool Same(std::uint64_t slot, const std::uint16_t* units, int count) {
    const std::uint16_t* stored = At(slot);
    return stored[0] == count && std::memcmp(stored + 1, units, sizeof(std::uint16_t) * count) == 0;
}

// Grows the table to `size` slots (a power of two above twice the count).
// False when memory runs out.
bool Grow_To(std::size_t size) {
    // Small tables from the heap, large ones as large blocks.
    const bool big = size * sizeof(std::uint64_t) >= BIG_TABLE;
    auto* grown = static_cast<std::uint64_t*>(big ? Big_Block_Calloc(size * sizeof(std::uint64_t))
                                                  : std::calloc(size, sizeof(std::uint64_t)));
    if (!grown) return false;
    const std::size_t mask = size - 1;
    for (std::size_t s = 0; s < Index.slot_count; ++s) {
        const std::uint64_t slot = Index.slots[s];
        if (!slot) continue;
        std::size_t i = static_cast<std::size_t>(slot >> 32) & mask;
        while (grown[i]) i = (i + 1) & mask;
        grown[i] = slot;
    }
    Free_Table(Index.slots, Index.slot_count);
    Index.slots = grown;
    Index.slot_count = size;
    return true;
}

// Doubles the table (at least 1024 slots). False when memory runs out.
bool Grow() { return Grow_To(Index.slot_count ? 2 * Index.slot_count : 1024); }

// True when one more sequence would not fit and the table could not grow.
bool Full() {
    return (static_cast<std::size_t>(Index.count) + 1) * 4 > Index.slot_count * 3 && !Grow();
}

// Room for `units` units in the arena: their position, or -1 when memory
// runs out.
long long Room(std::size_t units) {
    if (Index.chunk_count == 0 || Index.used + units > CHUNK_UNITS) {
        const std::size_t next = Index.chunk_count == 0 ? 0 : Index.chunk + 1;
        if (next >= MAX_CHUNKS) return -1;
        if (next == Index.chunk_count) {
            auto* chunk = static_cast<std::uint16_t*>(Big_Block_Alloc(CHUNK_UNITS * sizeof(std::uint16_t)));
            if (!chunk) return -1;
            Index.chunks[Index.chunk_count++] = chunk;
        }
        Index.chunk = next;
        Index.used = 0;
    }
    return static_cast<long long>(Index.chunk * CHUNK_UNITS + Index.used);
}

}  // namespace

void Lkom_Index_Clear() {
    Index.place_open = false;
    if (Index.slots) std::memset(Index.slots, 0, Index.slot_count * sizeof(std::uint64_t));
    Index.chunk = 0;
    Index.used = 0;
    Index.count = 0;
}

int Lkom_Index_Insert(const std::uint16_t* units, int count) {
    if (!units || count <= 0 || count > 0xFFFF) return -1;
    return Lkom_Index_Insert_Hashed(units, count, Hash(units, count));
}

int Lkom_Index_Insert_Hashed(const std::uint16_t* units, int count, std::uint64_t hash) {
    if (!units || count <= 0 || count > 0xFFFF) return -1;
    if (Full()) return -1;
    const auto h = static_cast<std::uint32_t>(hash ^ hash >> 32);
    const std::size_t mask = Index.slot_count - 1;
    std::size_t i = h & mask;
    while (const std::uint64_t slot = Index.slots[i]) {
        if (static_cast<std::uint32_t>(slot >> 32) == h && Same(slot, units, count)) return 0;
        i = (i + 1) & mask;
    }
    const long long position = Room(1 + static_cast<std::size_t>(count));
    if (position < 0) return -1;
    assert(Index.chunk < Index.chunk_count && Index.used + 1 + static_cast<std::size_t>(count) <= CHUNK_UNITS);
    assert(i < Index.slot_count);
    std::uint16_t* out = Index.chunks[Index.chunk] + Index.used;
    out[0] = static_cast<std::uint16_t>(count);
    for (int k = 0; k < count; ++k) out[1 + k] = units[k];
    Index.used += 1 + static_cast<std::size_t>(count);
    Index.slots[i] = (static_cast<std::uint64_t>(h) << 32) | static_cast<std::uint64_t>(position + 1);
    ++Index.count;
    return 1;
}

int Lkom_Index_Find(std::uint64_t hash, int (*same)(void* context, std::uint32_t ref), void* context) {
    Index.place_open = false;
    if (!same) return -1;
    if (Full()) return -1;
    const auto h = static_cast<std::uint32_t>(hash ^ hash >> 32);
    const std::size_t mask = Index.slot_count - 1;
    std::size_t i = h & mask;
    while (const std::uint64_t slot = Index.slots[i]) {
        if (static_cast<std::uint32_t>(slot >> 32) == h &&
            same(context, static_cast<std::uint32_t>((slot & 0xFFFFFFFFull) - 1)))
            return 1;
        i = (i + 1) & mask;
    }
    Index.found_place = i;
    Index.found_tag = h;
    Index.place_open = true;
    return 0;
}

void Lkom_Index_Add(std::uint32_t ref) {
    if (!Index.place_open || ref == 0xFFFFFFFFu) return;
    assert(Index.found_place < Index.slot_count && Index.slots[Index.found_place] == 0);
    Index.place_open = false;
    Index.slots[Index.found_place] = (static_cast<std::uint64_t>(Index.found_tag) << 32) | (static_cast<std::uint64_t>(ref) + 1);
    ++Index.count;
}

void Lkom_Index_Prefetch(std::uint64_t hash) {
    if (!Index.slots) return;
    const auto h = static_cast<std::uint32_t>(hash ^ hash >> 32);
    __builtin_prefetch(&Index.slots[h & (Index.slot_count - 1)]);
}

bool Lkom_Index_Reserve(int expected) {
    if (expected <= 0) return true;
    std::size_t size = Index.slot_count ? Index.slot_count : 1024;
    while (size / 4 * 3 < static_cast<std::size_t>(expected)) size *= 2;
    return size == Index.slot_count || Grow_To(size);
}

int Lkom_Index_Count() { return Index.count; }

void Lkom_Index_Free() {
    for (std::size_t c = 0; c < Index.chunk_count; ++c) Big_Block_Free(Index.chunks[c]);
    Index.chunk_count = 0;
    Index.chunk = 0;
    Index.used = 0;
    Free_Table(Index.slots, Index.slot_count);
    Index.slots = nullptr;
    Index.slot_count = 0;
    Index.count = 0;
    Index.place_open = false;
}
