// Compact index of kept collectives: an arena of unit sequences in chunks
// of fixed size (a chunk once taken never moves, so nothing is copied as the
// arena grows) and an open-addressing hash table (linear probing, at most
// three quarters full: eight slots share a cache line, so a longer probe
// costs little) over them, zeroed by the allocator rather than by a fill.
// Exact keys go to a directory of high parts (open addressing, at most half
// full, the last one found remembered), each with a small open-addressing
// table of 16-bit slots (low part + 1, 0 empty) that doubles when three
// quarters full; those tables are blocks of a power-of-two size cut from
// chunks of 2 MB, and a block given up by a doubling is reused by the next
// table of its size (the first chunk in ordinary pages, the others large
// blocks). The chunks stay from one run to the next. The keys of a run and
// those of its current pass are two such sets, each with its own chunks.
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

// ---- Exact keys ----

constexpr std::size_t KEY_CHUNK_BYTES = std::size_t{2} << 20;
constexpr std::size_t KEY_MAX_CHUNKS = 4096;
constexpr int KEY_FIRST_BITS = 3;   // a new table has 8 slots
constexpr int KEY_MOST_BITS = 17;   // 0xFFFE keys at most three quarters full
constexpr std::size_t KEY_NONE = ~std::size_t{0};

struct Key_Table {
    std::uint64_t high;
    std::uint16_t* slots;  // none: the directory slot is empty
    std::uint32_t count;
    std::uint32_t bits;    // 2^bits slots
};

struct Keys_Record {
    std::uint8_t* chunks[KEY_MAX_CHUNKS] = {};
    std::size_t chunk_count = 0;  // chunks allocated (kept by a clear)
    std::size_t chunk = 0;        // chunk being cut
    std::size_t used = 0;         // bytes cut from it
    std::uint16_t* free_blocks[KEY_MOST_BITS + 1] = {};  // per size: blocks given up
    Key_Table* directory = nullptr;
    std::size_t directory_size = 0;
    std::size_t directory_used = 0;
    std::size_t last = KEY_NONE;  // directory slot of the last high part found
    std::uint64_t last_high = 0;
    int count = 0;
};

// The run's keys, and the keys of the current pass (emptied by each pass).
Keys_Record Run_Keys;
Keys_Record Pass_Keys;
int Pass_Keys_Before = 0;  // keys of the run's earlier passes

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ x >> 31;
}

std::size_t Slot_Of(std::uint16_t value, std::uint32_t bits) {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(value) * 0x9E3779B1u) >> (32 - bits));
}

// A zeroed block of 2^bits slots, or none when memory runs out.
std::uint16_t* Take_Block(Keys_Record& keys, std::uint32_t bits) {
    const std::size_t bytes = sizeof(std::uint16_t) << bits;
    std::uint16_t* block = keys.free_blocks[bits];
    if (block) {
        std::memcpy(&keys.free_blocks[bits], block, sizeof block);
    } else {
        if (keys.chunk_count == 0 || keys.used + bytes > KEY_CHUNK_BYTES) {
            const std::size_t next = keys.chunk_count == 0 ? 0 : keys.chunk + 1;
            if (next >= KEY_MAX_CHUNKS) return nullptr;
            if (next == keys.chunk_count) {
                // The first chunk in ordinary pages: a small run touches
                // only the pages its tables take.
                auto* chunk = static_cast<std::uint8_t*>(next == 0 ? std::malloc(KEY_CHUNK_BYTES)
                                                                   : Big_Block_Alloc(KEY_CHUNK_BYTES));
                if (!chunk) return nullptr;
                keys.chunks[keys.chunk_count++] = chunk;
            }
            keys.chunk = next;
            keys.used = 0;
        }
        assert(keys.chunk < keys.chunk_count && keys.used + bytes <= KEY_CHUNK_BYTES);
        block = reinterpret_cast<std::uint16_t*>(keys.chunks[keys.chunk] + keys.used);
        keys.used += bytes;
    }
    std::memset(block, 0, bytes);
    return block;
}

// Keeps a block for the next table of its size.
void Give_Block(Keys_Record& keys, std::uint16_t* block, std::uint32_t bits) {
    std::memcpy(block, &keys.free_blocks[bits], sizeof block);
    keys.free_blocks[bits] = block;
}

// Doubles the directory (at least 1024 slots). False when memory runs out.
bool Grow_Directory(Keys_Record& keys) {
    const std::size_t size = keys.directory_size ? 2 * keys.directory_size : 1024;
    auto* grown = static_cast<Key_Table*>(std::calloc(size, sizeof(Key_Table)));
    if (!grown) return false;
    const std::size_t mask = size - 1;
    for (std::size_t d = 0; d < keys.directory_size; ++d) {
        const Key_Table& t = keys.directory[d];
        if (!t.slots) continue;
        std::size_t i = Mix(t.high) & mask;
        while (grown[i].slots) i = (i + 1) & mask;
        grown[i] = t;
    }
    std::free(keys.directory);
    keys.directory = grown;
    keys.directory_size = size;
    keys.last = KEY_NONE;
    return true;
}

// The directory slot of a high part, made (with an empty table) when it is
// not there; KEY_NONE when memory runs out.
std::size_t Table_Of(Keys_Record& keys, std::uint64_t high) {
    if (keys.last != KEY_NONE && keys.last_high == high) return keys.last;
    if ((keys.directory_used + 1) * 2 > keys.directory_size && !Grow_Directory(keys)) {
        // A full directory still finds the high parts it has.
        if (!keys.directory) return KEY_NONE;
    }
    const std::size_t mask = keys.directory_size - 1;
    std::size_t i = Mix(high) & mask;
    while (keys.directory[i].slots) {
        if (keys.directory[i].high == high) break;
        i = (i + 1) & mask;
    }
    if (!keys.directory[i].slots) {
        if ((keys.directory_used + 1) * 2 > keys.directory_size) return KEY_NONE;
        std::uint16_t* slots = Take_Block(keys, KEY_FIRST_BITS);
        if (!slots) return KEY_NONE;
        keys.directory[i] = {high, slots, 0, KEY_FIRST_BITS};
        ++keys.directory_used;
    }
    keys.last = i;
    keys.last_high = high;
    return i;
}

// Doubles a table. False when memory runs out (the table is unchanged).
bool Grow_Table(Keys_Record& keys, Key_Table& t) {
    const std::uint32_t bits = t.bits + 1;
    if (bits > KEY_MOST_BITS) return false;
    std::uint16_t* grown = Take_Block(keys, bits);
    if (!grown) return false;
    const std::size_t mask = (std::size_t{1} << bits) - 1;
    const std::size_t old = std::size_t{1} << t.bits;
    for (std::size_t s = 0; s < old; ++s) {
        const std::uint16_t v = t.slots[s];
        if (!v) continue;
        std::size_t i = Slot_Of(v, bits);
        while (grown[i]) i = (i + 1) & mask;
        grown[i] = v;
    }
    Give_Block(keys, t.slots, t.bits);
    t.slots = grown;
    t.bits = bits;
    return true;
}

void Clear_Keys(Keys_Record& keys) {
    if (keys.directory) std::memset(keys.directory, 0, keys.directory_size * sizeof(Key_Table));
    keys.directory_used = 0;
    keys.chunk = 0;
    keys.used = 0;
    for (auto& b : keys.free_blocks) b = nullptr;
    keys.last = KEY_NONE;
    keys.count = 0;
}

void Free_Keys(Keys_Record& keys) {
    Clear_Keys(keys);
    for (std::size_t c = 0; c < keys.chunk_count; ++c) {
        if (c == 0)
            std::free(keys.chunks[c]);
        else
            Big_Block_Free(keys.chunks[c]);
        keys.chunks[c] = nullptr;
    }
    keys.chunk_count = 0;
    std::free(keys.directory);
    keys.directory = nullptr;
    keys.directory_size = 0;
}

// Gives the sequences' memory back.
void Free_Sequences() {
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

}  // namespace

namespace {

int Key_Insert(Keys_Record& keys, std::uint64_t key) {
    const std::uint64_t low = key & 0xFFFF;
    if (low >= LKOM_INDEX_LOW_MOST) return -1;
    const auto value = static_cast<std::uint16_t>(low + 1);
    const std::size_t d = Table_Of(keys, key >> 16);
    if (d == KEY_NONE) return -1;
    Key_Table& t = keys.directory[d];
    std::size_t mask = (std::size_t{1} << t.bits) - 1;
    std::size_t i = Slot_Of(value, t.bits);
    while (const std::uint16_t v = t.slots[i]) {
        if (v == value) return 0;
        i = (i + 1) & mask;
    }
    if ((static_cast<std::size_t>(t.count) + 1) * 4 > (mask + 1) * 3) {
        if (!Grow_Table(keys, t)) return -1;
        mask = (std::size_t{1} << t.bits) - 1;
        i = Slot_Of(value, t.bits);
        while (t.slots[i]) i = (i + 1) & mask;
    }
    t.slots[i] = value;
    ++t.count;
    ++keys.count;
    return 1;
}

}  // namespace

int Lkom_Index_Key_Insert(std::uint64_t key) { return Key_Insert(Run_Keys, key); }

int Lkom_Index_Pass_Key_Insert(std::uint64_t key) { return Key_Insert(Pass_Keys, key); }

void Lkom_Index_New_Pass() {
    Pass_Keys_Before += Pass_Keys.count;
    Clear_Keys(Pass_Keys);
}

void Lkom_Index_End_Run() {
    Free_Sequences();
    Clear_Keys(Run_Keys);
    Clear_Keys(Pass_Keys);
    Pass_Keys_Before = 0;
}

void Lkom_Index_Clear() {
    Clear_Keys(Run_Keys);
    Clear_Keys(Pass_Keys);
    Pass_Keys_Before = 0;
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

int Lkom_Index_Count() { return Index.count + Run_Keys.count + Pass_Keys_Before + Pass_Keys.count; }

void Lkom_Index_Free() {
    Free_Sequences();
    Free_Keys(Run_Keys);
    Free_Keys(Pass_Keys);
    Pass_Keys_Before = 0;
}
