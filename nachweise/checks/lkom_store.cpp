// Compact store of kept collectives: an arena of 16-bit units in chunks of
// fixed size; a collective is [count][leading, low half][leading, high
// half][codes ...] and never straddles two chunks. A cursor is the unit
// position (chunk * CHUNK_UNITS + unit) of the next collective.
#include "nachweise/checks/lkom_store.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/bigblock.h"

namespace {

constexpr std::size_t CHUNK_UNITS = std::size_t{1} << 20;
constexpr std::size_t HEADER_UNITS = 3;
// Positions stay below 2^32 (the index keeps them in 32 bits).
constexpr std::size_t MAX_CHUNKS = 4095;

struct Store_Record {
    // Allocated chunks (kept by a clear for the next run), in a plain array
    // that outlives every destructor at the program's end.
    std::uint16_t* chunks[MAX_CHUNKS] = {};
    std::size_t chunk_count = 0;
    std::vector<std::size_t> filled;     // units used per chunk in use
    std::size_t chunk = 0;               // chunk being filled
    std::size_t used = 0;                // units used in it
    int count = 0;
    bool any = false;                    // a chunk is in use
};

Store_Record Store;

// Room for `units` units: false when memory runs out.
bool Room(std::size_t units) {
    if (Store.any && Store.used + units <= CHUNK_UNITS) return true;
    const std::size_t next = Store.any ? Store.chunk + 1 : 0;
    if (next >= MAX_CHUNKS) return false;
    try {
        Store.filled.resize(next + 1);
        if (next == Store.chunk_count) {
            auto* chunk = static_cast<std::uint16_t*>(Big_Block_Alloc(CHUNK_UNITS * sizeof(std::uint16_t)));
            if (!chunk) return false;
            Store.chunks[Store.chunk_count++] = chunk;
        }
    } catch (...) {
        return false;
    }
    if (Store.any) Store.filled[Store.chunk] = Store.used;
    Store.chunk = next;
    Store.used = 0;
    Store.filled[next] = 0;
    Store.any = true;
    return true;
}

}  // namespace

void Lkom_Store_Clear() {
    Store.chunk = 0;
    Store.used = 0;
    Store.count = 0;
    Store.any = false;
    Store.filled.clear();
}

std::int64_t Lkom_Store_Append(int leading, const std::uint16_t* codes, int count) {
    if (count < 0 || count > 0xFFFF || (count > 0 && !codes)) return -1;
    const std::size_t units = HEADER_UNITS + static_cast<std::size_t>(count);
    if (!Room(units)) return -1;
    const auto position = static_cast<std::int64_t>(Store.chunk * CHUNK_UNITS + Store.used);
    std::uint16_t* out = Store.chunks[Store.chunk] + Store.used;
    const auto bits = static_cast<std::uint32_t>(leading);
    out[0] = static_cast<std::uint16_t>(count);
    out[1] = static_cast<std::uint16_t>(bits & 0xFFFFu);
    out[2] = static_cast<std::uint16_t>(bits >> 16);
    for (int k = 0; k < count; ++k) out[HEADER_UNITS + static_cast<std::size_t>(k)] = codes[k];
    Store.used += units;
    Store.filled[Store.chunk] = Store.used;
    ++Store.count;
    return position;
}

int Lkom_Store_At(std::int64_t position, int* leading, const std::uint16_t** codes, int* count) {
    if (position < 0 || !Store.any) return 0;
    const std::size_t chunk = static_cast<std::size_t>(position) / CHUNK_UNITS;
    const std::size_t unit = static_cast<std::size_t>(position) % CHUNK_UNITS;
    if (chunk > Store.chunk || unit + HEADER_UNITS > Store.filled[chunk]) return 0;
    const std::uint16_t* at = Store.chunks[chunk] + unit;
    if (leading)
        *leading = static_cast<int>(static_cast<std::uint32_t>(at[1]) | static_cast<std::uint32_t>(at[2]) << 16);
    if (codes) *codes = at + HEADER_UNITS;
    if (count) *count = at[0];
    return 1;
}

int Lkom_Store_Count() { return Store.count; }

int Lkom_Store_Next(std::int64_t* cursor, int* leading, const std::uint16_t** codes, int* count) {
    if (!cursor || *cursor < 0 || !Store.any) return 0;
    std::size_t chunk = static_cast<std::size_t>(*cursor) / CHUNK_UNITS;
    std::size_t unit = static_cast<std::size_t>(*cursor) % CHUNK_UNITS;
    // A chunk read to its end goes on at the start of the next one.
    while (chunk <= Store.chunk && unit >= Store.filled[chunk]) {
        ++chunk;
        unit = 0;
    }
    if (chunk > Store.chunk) return 0;
    const std::uint16_t* at = Store.chunks[chunk] + unit;
    const int n = at[0];
    if (leading)
        *leading = static_cast<int>(static_cast<std::uint32_t>(at[1]) | static_cast<std::uint32_t>(at[2]) << 16);
    if (codes) *codes = at + HEADER_UNITS;
    if (count) *count = n;
    *cursor = static_cast<std::int64_t>(chunk * CHUNK_UNITS + unit + HEADER_UNITS + static_cast<std::size_t>(n));
    return 1;
}

void Lkom_Store_Free() {
    for (std::size_t c = 0; c < Store.chunk_count; ++c) {
        Big_Block_Free(Store.chunks[c]);
        Store.chunks[c] = nullptr;
    }
    Store.chunk_count = 0;
    Lkom_Store_Clear();
    Store.filled.shrink_to_fit();
}
