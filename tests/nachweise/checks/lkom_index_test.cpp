// The compact index of kept collectives: new and known sequences, sequences
// that are prefixes of each other, growth of the table, clearing, bad input;
// exact keys, their tables and directory.
#include "nachweise/checks/lkom_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

int Insert(const std::vector<std::uint16_t>& units) {
    return Lkom_Index_Insert(units.data(), static_cast<int>(units.size()));
}

TEST(LkomIndex, KnownSequencesAreFoundNewOnesKept) {
    Lkom_Index_Clear();
    struct Step {
        std::vector<std::uint16_t> units;
        int result;
    };
    const Step steps[] = {
        {{1, 2, 3}, 1},  {{1, 2, 3}, 0},     {{1, 2}, 1},       {{1, 2, 3, 0}, 1}, {{3, 2, 1}, 1},
        {{0}, 1},        {{0, 0}, 1},        {{0}, 0},          {{65534}, 1},      {{1, 2}, 0},
    };
    int count = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(Insert(s.units), s.result) << s.units.size();
        count += s.result;
        EXPECT_EQ(Lkom_Index_Count(), count);
    }
    EXPECT_EQ(Lkom_Index_Insert(nullptr, 2), -1);
    const std::uint16_t one = 1;
    EXPECT_EQ(Lkom_Index_Insert(&one, 0), -1);
    EXPECT_EQ(Lkom_Index_Count(), count);
    Lkom_Index_Clear();
    EXPECT_EQ(Lkom_Index_Count(), 0);
    EXPECT_EQ(Insert({1, 2, 3}), 1);
    Lkom_Index_Free();
}

// Far more sequences than the first table holds: every one is found again
// after the table has grown many times.
TEST(LkomIndex, EverySequenceIsFoundAfterGrowth) {
    Lkom_Index_Clear();
    const int n = 50000;
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(Insert({static_cast<std::uint16_t>(i & 0xFFF), static_cast<std::uint16_t>(i >> 12)}), 1) << i;
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(Insert({static_cast<std::uint16_t>(i & 0xFFF), static_cast<std::uint16_t>(i >> 12)}), 0) << i;
    EXPECT_EQ(Lkom_Index_Count(), n);
    Lkom_Index_Free();
    EXPECT_EQ(Lkom_Index_Count(), 0);
    EXPECT_EQ(Insert({7}), 1);
    Lkom_Index_Free();
}

// Long sequences fill several chunks of the arena: a sequence never
// straddles two, and each is found again after the arena has moved on.
TEST(LkomIndex, LongSequencesSpanningSeveralChunksAreFoundAgain) {
    Lkom_Index_Clear();
    const int n = 3000, length = 1000;
    std::vector<std::uint16_t> units(length);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < n; ++i) {
            for (int u = 0; u < length; ++u) units[u] = static_cast<std::uint16_t>((i * 7 + u) & 0xFFFF);
            ASSERT_EQ(Insert(units), round == 0 ? 1 : 0) << i;
        }
    EXPECT_EQ(Lkom_Index_Count(), n);
    Lkom_Index_Clear();
    EXPECT_EQ(Insert(units), 1);
    Lkom_Index_Free();
}

// Sequences kept by the caller: the index holds references and asks the
// caller whether an entry of an equal hash is the sequence looked for. A
// hash shared by different sequences (the worst hash) still tells them
// apart; a reserved table and growth keep every reference.
std::vector<std::vector<std::uint16_t>> Kept_Outside;
const std::vector<std::uint16_t>* Looked_For = nullptr;

int Same_Outside(void*, std::uint32_t ref) {
    return ref < Kept_Outside.size() && Kept_Outside[ref] == *Looked_For ? 1 : 0;
}

// 1 new (then added), 0 known.
int Find_Or_Add(const std::vector<std::uint16_t>& units, std::uint64_t hash) {
    Looked_For = &units;
    const int r = Lkom_Index_Find(hash, Same_Outside, nullptr);
    if (r != 0) return r == 1 ? 0 : -1;
    Kept_Outside.push_back(units);
    Lkom_Index_Add(static_cast<std::uint32_t>(Kept_Outside.size() - 1));
    return 1;
}

TEST(LkomIndex, ReferencesToSequencesKeptOutsideAreFound) {
    for (const bool reserve : {false, true}) {
        SCOPED_TRACE(reserve);
        Lkom_Index_Clear();
        Kept_Outside.clear();
        if (reserve) {
            EXPECT_TRUE(Lkom_Index_Reserve(5000));
        }
        struct Step {
            std::vector<std::uint16_t> units;
            std::uint64_t hash;
            int result;
        };
        const Step steps[] = {
            {{1, 2, 3}, 42, 1}, {{1, 2, 3}, 42, 0}, {{3, 2, 1}, 42, 1},  // one hash, two sequences
            {{3, 2, 1}, 42, 0}, {{1, 2}, 42, 1},    {{1, 2, 3}, 42, 0}, {{9}, 7, 1}, {{9}, 7, 0},
        };
        for (const Step& s : steps) EXPECT_EQ(Find_Or_Add(s.units, s.hash), s.result);
        EXPECT_EQ(Lkom_Index_Count(), 4);
        // An add without a find before it changes nothing.
        Lkom_Index_Add(99);
        EXPECT_EQ(Lkom_Index_Count(), 4);
        // Many more, the table growing (or not) on the way; all found again.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 20000; ++i) {
                const std::uint64_t hash = 1000003ull * static_cast<std::uint64_t>(i);
                ASSERT_EQ(Find_Or_Add({static_cast<std::uint16_t>(i), 0xFFFE}, hash), round == 0 ? 1 : 0);
            }
        }
        EXPECT_EQ(Lkom_Index_Count(), 20004);
    }
    EXPECT_EQ(Lkom_Index_Find(1, nullptr, nullptr), -1);
    Lkom_Index_Free();
    Kept_Outside.clear();
}

// Exact keys (high << 16 | low): equal keys are found, any other key is
// new, whether it differs in the high or the low part; the largest low
// part is taken, a larger one refused without change; a clear empties the
// index for the next run.
TEST(LkomIndex, ExactKeysAreFoundNewOnesKept) {
    Lkom_Index_Clear();
    struct Step {
        std::uint64_t key;
        int result;
    };
    const Step steps[] = {
        {0, 1},       {0, 0},        {1, 1},        {0x10000, 1},          {0x10001, 1},
        {0x10000, 0}, {0xFFFE, 1},   {0xFFFF, -1},  {0x1FFFF, -1},         {~std::uint64_t{0} - 1, 1},
        {1, 0},       {0x1FFFE, 1},  {0x1FFFE, 0},  {~std::uint64_t{0} - 1, 0},
    };
    int count = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(Lkom_Index_Key_Insert(s.key), s.result) << s.key;
        count += s.result > 0 ? 1 : 0;
        EXPECT_EQ(Lkom_Index_Count(), count);
    }
    Lkom_Index_End_Run();
    EXPECT_EQ(Lkom_Index_Count(), 0);
    EXPECT_EQ(Lkom_Index_Key_Insert(0x10000), 1);
    Lkom_Index_Clear();
    EXPECT_EQ(Lkom_Index_Key_Insert(0x10000), 1);
    Lkom_Index_Free();
}

// The keys of a pass beside the run's keys: each set finds only its own
// keys; a new pass empties the pass's keys (found new again, on the memory
// the pass before used) and leaves the run's; the count counts every key
// put in since the run began (by hand: 2 run keys, 3 + 2 pass keys).
TEST(LkomIndex, KeysOfAPassAreApartAndEmptiedByTheNextPass) {
    Lkom_Index_Clear();
    EXPECT_EQ(Lkom_Index_Key_Insert(0x10005), 1);
    EXPECT_EQ(Lkom_Index_Pass_Key_Insert(0x10005), 1);  // the other set
    EXPECT_EQ(Lkom_Index_Pass_Key_Insert(0x20005), 1);
    EXPECT_EQ(Lkom_Index_Pass_Key_Insert(0x20005), 0);
    EXPECT_EQ(Lkom_Index_Pass_Key_Insert(7), 1);
    EXPECT_EQ(Lkom_Index_Key_Insert(0x10005), 0);
    EXPECT_EQ(Lkom_Index_Count(), 4);
    Lkom_Index_New_Pass();
    EXPECT_EQ(Lkom_Index_Count(), 4);
    EXPECT_EQ(Lkom_Index_Pass_Key_Insert(0x20005), 1);
    EXPECT_EQ(Lkom_Index_Pass_Key_Insert(0x10005), 1);
    EXPECT_EQ(Lkom_Index_Key_Insert(0x10005), 0);
    EXPECT_EQ(Lkom_Index_Key_Insert(0x20005), 1);
    EXPECT_EQ(Lkom_Index_Count(), 7);
    Lkom_Index_End_Run();
    EXPECT_EQ(Lkom_Index_Count(), 0);
    EXPECT_EQ(Lkom_Index_Pass_Key_Insert(0x20005), 1);
    Lkom_Index_Free();
}

// Every low part under one high part (the largest table), and 40 000 high
// parts visited in turn with three low parts each (the directory grows
// while the last high part found is remembered): every key is found again,
// in two runs on the memory the first one left.
TEST(LkomIndex, EveryExactKeyIsFoundAfterGrowthInEveryRun) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Lkom_Index_Clear();
        for (std::uint64_t low = 0; low < LKOM_INDEX_LOW_MOST; ++low) ASSERT_EQ(Lkom_Index_Key_Insert(7 << 16 | low), 1);
        for (std::uint64_t low = 0; low < LKOM_INDEX_LOW_MOST; ++low) ASSERT_EQ(Lkom_Index_Key_Insert(7 << 16 | low), 0);
        const std::uint64_t highs = 40000;
        for (int round = 0; round < 2; ++round)
            for (std::uint64_t low = 0; low < 3; ++low)
                for (std::uint64_t h = 0; h < highs; ++h) {
                    const std::uint64_t high = (h + 8) * 0x9E3779B97Full & 0xFFFFFFFFFFFFull;
                    ASSERT_EQ(Lkom_Index_Key_Insert(high << 16 | low * 0x5555), round == 0 ? 1 : 0) << h;
                }
        EXPECT_EQ(Lkom_Index_Count(), static_cast<int>(LKOM_INDEX_LOW_MOST + 3 * highs));
        Lkom_Index_End_Run();
    }
    Lkom_Index_Free();
}

}  // namespace
