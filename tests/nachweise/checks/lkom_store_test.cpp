// The compact store of kept collectives: what is appended is read back in
// order (leading values of every sign, empty collectives, collectives across
// the arena's chunks), a clear empties it for reuse, bad input is refused.
#include "nachweise/checks/lkom_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Held {
    int leading;
    std::vector<std::uint16_t> codes;
    bool operator==(const Held&) const = default;
};

std::vector<Held> Read_All() {
    std::vector<Held> out;
    std::int64_t cursor = 0;
    int leading = 0, count = 0;
    const std::uint16_t* codes = nullptr;
    while (Lkom_Store_Next(&cursor, &leading, &codes, &count)) out.push_back({leading, {codes, codes + count}});
    return out;
}

// 1 when appended (at a position that reads it back), 0 when refused.
int Append(const Held& h) {
    const std::int64_t position = Lkom_Store_Append(h.leading, h.codes.data(), static_cast<int>(h.codes.size()));
    if (position < 0) return 0;
    int leading = 0, count = -1;
    const std::uint16_t* codes = nullptr;
    if (!Lkom_Store_At(position, &leading, &codes, &count)) return -1;
    return Held{leading, {codes, codes + count}} == h ? 1 : -1;
}

TEST(LkomStore, WhatIsAppendedIsReadBackInOrder) {
    Lkom_Store_Clear();
    // Codes that fit a byte are held as bytes: the edges of that form.
    Held most_bytes{5, {}}, too_many{5, {}};
    for (int k = 0; k < 127; ++k) most_bytes.codes.push_back(static_cast<std::uint16_t>(255 - k));
    too_many.codes.assign(128, 1);
    const std::vector<Held> held = {
        {0, {1, 2, 3}}, {-1, {65534}}, {2147483647, {}}, {-2147483647 - 1, {0, 0, 7}}, {5, {9}},
        most_bytes, too_many, {5, {255}}, {5, {256, 0}}, {6, {}}, {5, {0, 255}},
    };
    for (const Held& h : held) EXPECT_EQ(Append(h), 1);
    EXPECT_EQ(Lkom_Store_Count(), 11);
    EXPECT_EQ(Read_All(), held);
    // Reading again from the start gives the same; the end stays the end.
    EXPECT_EQ(Read_All(), held);
    std::int64_t cursor = 0;
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Lkom_Store_Next(&cursor, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Lkom_Store_Next(&cursor, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Lkom_Store_Next(&cursor, nullptr, nullptr, nullptr), 0);
}

TEST(LkomStore, ManyCollectivesRunAcrossChunksAndAClearStartsAgain) {
    for (int round = 0; round < 2; ++round) {
        Lkom_Store_Clear();
        // Some five megabytes: several chunks, each collective whole in one.
        std::vector<Held> held;
        for (int i = 0; i < 150000; ++i) {
            Held h{i % 7 - 3, {}};
            // Every third one in bytes.
            for (int k = 0; k < 1 + i % 37; ++k)
                h.codes.push_back(static_cast<std::uint16_t>(i % 3 == 0 ? (i + k) % 256 : i * 31 + k));
            held.push_back(h);
            ASSERT_EQ(Append(h), 1);
        }
        EXPECT_EQ(Lkom_Store_Count(), 150000);
        EXPECT_EQ(Read_All(), held);
    }
    Lkom_Store_Free();
    EXPECT_EQ(Lkom_Store_Count(), 0);
    EXPECT_TRUE(Read_All().empty());
    EXPECT_EQ(Append({4, {1}}), 1);
    EXPECT_EQ(Read_All(), (std::vector<Held>{{4, {1}}}));
    Lkom_Store_Free();
}

TEST(LkomStore, BadInputIsRefusedAndChangesNothing) {
    Lkom_Store_Clear();
    const std::uint16_t one = 1;
    EXPECT_EQ(Lkom_Store_Append(1, nullptr, 2), -1);
    EXPECT_EQ(Lkom_Store_Append(1, &one, -1), -1);
    EXPECT_EQ(Lkom_Store_Append(1, &one, 0x10000), -1);
    EXPECT_EQ(Lkom_Store_At(0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Lkom_Store_At(-1, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Lkom_Store_Count(), 0);
    EXPECT_TRUE(Read_All().empty());
    EXPECT_EQ(Lkom_Store_Next(nullptr, nullptr, nullptr, nullptr), 0);
    std::int64_t bad = -5;
    EXPECT_EQ(Lkom_Store_Next(&bad, nullptr, nullptr, nullptr), 0);
    Lkom_Store_Free();
}

}  // namespace
