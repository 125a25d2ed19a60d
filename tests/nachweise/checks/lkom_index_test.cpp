// The compact index of kept collectives: new and known sequences, sequences
// that are prefixes of each other, growth of the table, clearing, bad input.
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

}  // namespace
