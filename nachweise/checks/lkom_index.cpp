// Compact index of kept collectives: an arena of unit sequences and an
// open-addressing hash table (linear probing, at most half full) over them.
#include "nachweise/checks/lkom_index.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

struct Index_Record {
    // Sequences one after the other: the unit count, then the units.
    std::vector<std::uint16_t> arena;
    // Per slot: 0 empty, else (hash high 32 bits << 32) | (arena offset + 1).
    std::vector<std::uint64_t> slots;
    int count = 0;
};

Index_Record Index;

std::uint32_t Hash(const std::uint16_t* units, int count) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(count);
    for (int i = 0; i < count; ++i) {
        h ^= units[i];
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
}

bool Same(std::uint64_t slot, const std::uint16_t* units, int count) {
    const std::size_t at = static_cast<std::size_t>(slot & 0xFFFFFFFFull) - 1;
    const std::uint16_t* stored = Index.arena.data() + at;
    return stored[0] == count && std::memcmp(stored + 1, units, sizeof(std::uint16_t) * count) == 0;
}

// Doubles the table (at least 1024 slots). False when memory runs out.
bool Grow() {
    const std::size_t size = Index.slots.empty() ? 1024 : 2 * Index.slots.size();
    std::vector<std::uint64_t> grown;
    try {
        grown.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::size_t mask = size - 1;
    for (std::uint64_t slot : Index.slots) {
        if (!slot) continue;
        std::size_t i = static_cast<std::size_t>(slot >> 32) & mask;
        while (grown[i]) i = (i + 1) & mask;
        grown[i] = slot;
    }
    Index.slots.swap(grown);
    return true;
}

}  // namespace

void Lkom_Index_Clear() {
    Index.arena.clear();
    std::fill(Index.slots.begin(), Index.slots.end(), 0);
    Index.count = 0;
}

int Lkom_Index_Insert(const std::uint16_t* units, int count) {
    if (!units || count <= 0 || count > 0xFFFF) return -1;
    if (2 * (static_cast<std::size_t>(Index.count) + 1) > Index.slots.size() && !Grow()) return -1;
    const std::uint32_t h = Hash(units, count);
    const std::size_t mask = Index.slots.size() - 1;
    std::size_t i = h & mask;
    while (const std::uint64_t slot = Index.slots[i]) {
        if (static_cast<std::uint32_t>(slot >> 32) == h && Same(slot, units, count)) return 0;
        i = (i + 1) & mask;
    }
    const std::size_t offset = Index.arena.size();
    if (offset + 1 + static_cast<std::size_t>(count) >= 0xFFFFFFFFull) return -1;
    try {
        Index.arena.push_back(static_cast<std::uint16_t>(count));
        Index.arena.insert(Index.arena.end(), units, units + count);
    } catch (const std::bad_alloc&) {
        Index.arena.resize(offset);
        return -1;
    }
    Index.slots[i] = (static_cast<std::uint64_t>(h) << 32) | static_cast<std::uint64_t>(offset + 1);
    ++Index.count;
    return 1;
}

int Lkom_Index_Count() { return Index.count; }

void Lkom_Index_Free() {
    std::vector<std::uint16_t>().swap(Index.arena);
    std::vector<std::uint64_t>().swap(Index.slots);
    Index.count = 0;
}
