// Compact store of kept collectives: an arena of bytes in chunks of fixed
// size; a collective never straddles two chunks. A collective whose codes
// all fit a byte (fewer than 128 of them) is [count][codes, one byte each],
// any other [0x80][count, 16 bits][codes, 16 bits each]. In order (see the
// header) a one-byte collective that shares its last codes with the one
// before it in its chunk is held as the number shared and its first p
// codes: [0x81 + 32 p + shared][p codes] for p up to 2 and up to 31 shared,
// else (three shared at least) [0xE1][shared][p][p codes]; the first
// collective of a chunk never is, so a chunk reads from its start. The
// leading values are held per run of collectives with the same value (a
// generation run changes it once per pass). A cursor is the byte position
// (chunk * CHUNK_BYTES + offset) of the next collective.
#include "nachweise/checks/lkom_store.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/bigblock.h"

namespace {

constexpr std::size_t CHUNK_BYTES = std::size_t{2} << 20;
// Positions stay below 2^32 (the index keeps them in 32 bits).
constexpr std::size_t MAX_CHUNKS = (std::size_t{1} << 32) / CHUNK_BYTES - 1;
constexpr int NARROW_MOST = 127;            // codes of a one-byte collective
constexpr std::uint8_t WIDE = 0x80;         // first byte of a wide collective
constexpr std::size_t WIDE_HEADER = 3;
constexpr std::uint8_t SHORT_SHARED = 0x81;  // first byte of a short shared one: + 32 p + shared
constexpr int SHORT_P_MOST = 2;
constexpr int SHORT_SHARED_MOST = 31;
constexpr std::uint8_t LONG_SHARED = 0xE1;   // first byte of a long shared one
constexpr int CODES_END = 128;               // the last codes appended end here
static_assert(CODES_END >= NARROW_MOST);

struct Leading_Run {
    std::int64_t first;  // position of its first collective
    int leading;
};

struct Store_Record {
    // Allocated chunks (kept by a clear for the next run), in a plain array
    // that outlives every destructor at the program's end.
    std::uint8_t* chunks[MAX_CHUNKS] = {};
    std::size_t chunk_count = 0;
    std::vector<std::size_t> filled;     // bytes used per chunk in use
    std::vector<Leading_Run> leadings;   // ascending positions
    std::size_t chunk = 0;               // chunk being filled
    std::size_t used = 0;                // bytes used in it
    int count = 0;
    bool any = false;                    // a chunk is in use
    std::uint16_t widened[NARROW_MOST];  // the codes of the last one-byte collective read
    std::uint16_t wide[0x10000];         // the codes of the last wide collective read
    // Coding against the collective before: the codes of the last one
    // appended end at CODES_END, so that an append that shares the last
    // ones with it writes only its first codes there.
    bool in_order = false;
    std::uint16_t last[CODES_END];
    int last_count = -1;                 // -1: none to share with (wide, or a new chunk)
    std::int64_t read_next = -1;         // the position after the last one read (widened holds it)
    int read_count = -1;                 // its codes in widened, -1 none
};

Store_Record Store;

// Chunk `index`: the first one in ordinary pages, so that a small run
// touches only the pages it fills; the others as large blocks.
std::uint8_t* New_Chunk(std::size_t index) {
    return static_cast<std::uint8_t*>(index == 0 ? std::malloc(CHUNK_BYTES) : Big_Block_Alloc(CHUNK_BYTES));
}

void Free_Chunk(std::size_t index, std::uint8_t* chunk) {
    if (index == 0)
        std::free(chunk);
    else
        Big_Block_Free(chunk);
}

// Room for `bytes` bytes: false when memory runs out.
bool Room(std::size_t bytes) {
    if (Store.any && Store.used + bytes <= CHUNK_BYTES) return true;
    const std::size_t next = Store.any ? Store.chunk + 1 : 0;
    if (next >= MAX_CHUNKS) return false;
    try {
        Store.filled.resize(next + 1);
        if (next == Store.chunk_count) {
            std::uint8_t* chunk = New_Chunk(next);
            if (!chunk) return false;
            Store.chunks[Store.chunk_count++] = chunk;
        }
    } catch (...) {
        return false;
    }
    if (Store.any) Store.filled[Store.chunk] = Store.used;
    assert(next < Store.chunk_count && bytes <= CHUNK_BYTES);
    Store.chunk = next;
    Store.used = 0;
    Store.filled[next] = 0;
    Store.any = true;
    return true;
}

// The leading value of the collective at `position`.
int Leading_At(std::int64_t position) {
    auto it = std::upper_bound(Store.leadings.begin(), Store.leadings.end(), position,
                               [](std::int64_t p, const Leading_Run& r) { return p < r.first; });
    return it == Store.leadings.begin() ? 0 : (it - 1)->leading;
}

std::size_t Read(std::int64_t position, const std::uint16_t** codes, int* count);

// The number of last codes of `codes` (count of them) equal to the last
// codes appended, at most `most` (no more than either count): four codes at
// a time where a word holds them in order.
int Shared_Ends(const std::uint16_t* codes, int count, int most) {
    const std::uint16_t* last = Store.last;
    int shared = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    while (most - shared >= 4) {
        std::uint64_t x, y;
        std::memcpy(&x, codes + (count - shared - 4), sizeof x);
        std::memcpy(&y, last + (CODES_END - shared - 4), sizeof y);
        // The last code of four is the highest of the word.
        if (x != y) return shared + __builtin_clzll(x ^ y) / 16;
        shared += 4;
    }
#endif
    while (shared < most && codes[count - 1 - shared] == last[CODES_END - 1 - shared]) ++shared;
    return shared;
}

// Reads the collectives of the chunk of `position` from its start up to it,
// so that the one before it is in widened.
void Read_Up_To(std::int64_t position) {
    std::int64_t at = position - static_cast<std::int64_t>(static_cast<std::size_t>(position) % CHUNK_BYTES);
    while (at < position) at += static_cast<std::int64_t>(Read(at, nullptr, nullptr));
}

// Reads the collective at `position` (in a chunk in use, within what is
// filled): its codes (widened when they are bytes) and count; returns its
// length in bytes.
std::size_t Read(std::int64_t position, const std::uint16_t** codes, int* count) {
    const std::uint8_t* at = Store.chunks[static_cast<std::size_t>(position) / CHUNK_BYTES] +
                             static_cast<std::size_t>(position) % CHUNK_BYTES;
    std::size_t bytes;
    if (at[0] < WIDE) {
        const int n = at[0];
        for (int k = 0; k < n; ++k) Store.widened[k] = at[1 + k];
        Store.read_count = n;
        bytes = 1 + static_cast<std::size_t>(n);
    } else if (at[0] == WIDE) {
        std::uint16_t n = 0;
        std::memcpy(&n, at + 1, sizeof n);
        std::memcpy(Store.wide, at + WIDE_HEADER, 2 * static_cast<std::size_t>(n));
        if (codes) *codes = Store.wide;
        if (count) *count = n;
        Store.read_count = -1;
        Store.read_next = position + static_cast<std::int64_t>(WIDE_HEADER + 2 * static_cast<std::size_t>(n));
        return WIDE_HEADER + 2 * static_cast<std::size_t>(n);
    } else {
        if (Store.read_next != position || Store.read_count < 0) Read_Up_To(position);
        int p, shared;
        std::size_t header;
        if (at[0] == LONG_SHARED) {
            shared = at[1];
            p = at[2];
            header = 3;
        } else {
            p = (at[0] - SHORT_SHARED) >> 5;
            shared = (at[0] - SHORT_SHARED) & 31;
            header = 1;
        }
        assert(Store.read_count >= shared && p + shared <= NARROW_MOST);
        std::memmove(Store.widened + p, Store.widened + (Store.read_count - shared), sizeof(std::uint16_t) * shared);
        for (int k = 0; k < p; ++k) Store.widened[k] = at[header + k];
        Store.read_count = p + shared;
        bytes = header + static_cast<std::size_t>(p);
    }
    if (codes) *codes = Store.widened;
    if (count) *count = Store.read_count;
    Store.read_next = position + static_cast<std::int64_t>(bytes);
    return bytes;
}

}  // namespace

void Lkom_Store_Clear() {
    Store.in_order = false;
    Store.last_count = -1;
    Store.read_next = -1;
    Store.read_count = -1;
    Store.chunk = 0;
    Store.used = 0;
    Store.count = 0;
    Store.any = false;
    Store.filled.clear();
    Store.leadings.clear();
}

void Lkom_Store_In_Order(bool on) {
    Store.in_order = on;
    Store.last_count = -1;
}

std::int64_t Lkom_Store_Append(int leading, const std::uint16_t* codes, int count) {
    if (count < 0 || count > 0xFFFF || (count > 0 && !codes)) return -1;
    // Room for the wide form; a one-byte collective takes less of it.
    const std::size_t wide_bytes = WIDE_HEADER + 2 * static_cast<std::size_t>(count);
    if (!Room(wide_bytes)) return -1;
    const auto position = static_cast<std::int64_t>(Store.chunk * CHUNK_BYTES + Store.used);
    if (Store.leadings.empty() || Store.leadings.back().leading != leading) {
        try {
            Store.leadings.push_back({position, leading});
        } catch (...) {
            return -1;
        }
    }
    assert(Store.chunk < Store.chunk_count && Store.used + wide_bytes <= CHUNK_BYTES);
    assert(Store.chunk < Store.filled.size());
    std::uint8_t* out = Store.chunks[Store.chunk] + Store.used;
    std::size_t bytes = wide_bytes;
    int shared = 0;  // last codes shared with the collective before, in this chunk
    bool narrow = false;
    if (count <= NARROW_MOST) {
        if (Store.in_order && Store.used > 0 && Store.last_count >= 0)
            shared = Shared_Ends(codes, count, std::min(count, Store.last_count));
        // The shared codes fit a byte (the one before is a one-byte one).
        unsigned high = 0;
        for (int k = 0; k < count - shared; ++k) high |= codes[k];
        narrow = high >> 8 == 0;
    }
    if (narrow) {
        const int p = count - shared;
        if (Store.in_order) {
            std::uint16_t* last = Store.last + (CODES_END - count);
            for (int k = 0; k < p; ++k) last[k] = codes[k];
            Store.last_count = count;
        }
        int header = 1, written = p;
        if (shared >= 1 && p <= SHORT_P_MOST && shared <= SHORT_SHARED_MOST) {
            out[0] = static_cast<std::uint8_t>(SHORT_SHARED + 32 * p + shared);
        } else if (shared >= 3) {
            out[0] = LONG_SHARED;
            out[1] = static_cast<std::uint8_t>(shared);
            out[2] = static_cast<std::uint8_t>(p);
            header = 3;
        } else {
            out[0] = static_cast<std::uint8_t>(count);
            written = count;
        }
        for (int k = 0; k < written; ++k) out[header + k] = static_cast<std::uint8_t>(codes[k]);
        bytes = static_cast<std::size_t>(header + written);
    } else {
        Store.last_count = -1;
        out[0] = WIDE;
        const auto n = static_cast<std::uint16_t>(count);
        std::memcpy(out + 1, &n, sizeof n);
        std::memcpy(out + WIDE_HEADER, codes, 2 * static_cast<std::size_t>(count));
    }
    Store.used += bytes;
    Store.filled[Store.chunk] = Store.used;
    ++Store.count;
    return position;
}

int Lkom_Store_At(std::int64_t position, int* leading, const std::uint16_t** codes, int* count) {
    if (position < 0 || !Store.any) return 0;
    const std::size_t chunk = static_cast<std::size_t>(position) / CHUNK_BYTES;
    const std::size_t offset = static_cast<std::size_t>(position) % CHUNK_BYTES;
    if (chunk > Store.chunk || offset >= Store.filled[chunk]) return 0;
    assert(chunk < Store.chunk_count);
    const std::size_t bytes = Read(position, codes, count);
    assert(offset + bytes <= Store.filled[chunk]);
    (void)bytes;
    if (leading) *leading = Leading_At(position);
    return 1;
}

int Lkom_Store_Count() { return Store.count; }

int Lkom_Store_Next(std::int64_t* cursor, int* leading, const std::uint16_t** codes, int* count) {
    if (!cursor || *cursor < 0 || !Store.any) return 0;
    std::size_t chunk = static_cast<std::size_t>(*cursor) / CHUNK_BYTES;
    std::size_t offset = static_cast<std::size_t>(*cursor) % CHUNK_BYTES;
    // A chunk read to its end goes on at the start of the next one.
    while (chunk <= Store.chunk && offset >= Store.filled[chunk]) {
        ++chunk;
        offset = 0;
    }
    if (chunk > Store.chunk) return 0;
    assert(chunk < Store.chunk_count && chunk < Store.filled.size());
    const auto position = static_cast<std::int64_t>(chunk * CHUNK_BYTES + offset);
    const std::size_t bytes = Read(position, codes, count);
    assert(offset + bytes <= Store.filled[chunk]);
    if (leading) *leading = Leading_At(position);
    *cursor = position + static_cast<std::int64_t>(bytes);
    return 1;
}

void Lkom_Store_Free() {
    for (std::size_t c = 0; c < Store.chunk_count; ++c) {
        Free_Chunk(c, Store.chunks[c]);
        Store.chunks[c] = nullptr;
    }
    Store.chunk_count = 0;
    Lkom_Store_Clear();
    Store.filled.shrink_to_fit();
    Store.leadings.shrink_to_fit();
}
