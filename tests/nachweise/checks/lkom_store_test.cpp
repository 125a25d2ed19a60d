// The compact store of kept collectives: what is appended is read back in
// order (leading values of every sign, empty collectives, collectives across
// the arena's chunks, collectives coded against the one before), a clear
// empties it for reuse, bad input is refused.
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

// In order, a collective that shares its last codes with the one before
// is held as its first codes and the number shared: an odometer of codes
// (first code fastest, as a walk changes them) with wide collectives, empty
// ones, repeats and ones sharing a single code among them reads back whole,
// in order, at the position appended (each read at once) and in reverse
// order (each from the start of its chunk), across several chunks.
TEST(LkomStore, CollectivesSharingTheirLastCodesReadBackInAnyOrder) {
    Lkom_Store_Clear();
    Lkom_Store_In_Order(true);
    std::vector<Held> held;
    std::vector<std::int64_t> positions;
    int digits[6] = {};
    for (int i = 0; i < 1200000; ++i) {
        for (int d = 0; d < 6 && ++digits[d] == 5; ++d) digits[d] = 0;
        Held h{i / 100000, {}};
        for (int d = 0; d < 6; ++d)
            if (digits[d]) h.codes.push_back(static_cast<std::uint16_t>(6 * d + digits[d]));
        if (i % 1000 == 1) h.codes.push_back(300);                    // wide
        if (i % 1000 == 2) h.codes.assign(128, 7);                    // too many for bytes
        if (i % 1000 == 3) h.codes.clear();                           // empty
        if (i % 1000 == 10) h.codes = held.back().codes;              // a repeat: all shared
        if (i % 1000 == 11) h.codes = {1, 2, held.back().codes.back()};  // one shared
        held.push_back(h);
        const std::int64_t position = Lkom_Store_Append(h.leading, h.codes.data(), static_cast<int>(h.codes.size()));
        ASSERT_GE(position, 0);
        positions.push_back(position);
        int leading = 0, count = -1;
        const std::uint16_t* codes = nullptr;
        ASSERT_EQ(Lkom_Store_At(position, &leading, &codes, &count), 1);
        ASSERT_EQ((Held{leading, {codes, codes + count}}), h) << i;
    }
    // Some two bytes each: more than one chunk of 2 MB.
    EXPECT_GT(positions.back(), std::int64_t{2} << 20);
    EXPECT_EQ(Read_All(), held);
    for (size_t i = held.size(); i-- > 0;) {
        if (i % 997 != 0 && i + 1 != held.size()) continue;
        int leading = 0, count = -1;
        const std::uint16_t* codes = nullptr;
        ASSERT_EQ(Lkom_Store_At(positions[i], &leading, &codes, &count), 1);
        ASSERT_EQ((Held{leading, {codes, codes + count}}), held[i]) << i;
    }
    Lkom_Store_Free();
}

// The room a collective takes (hand count of the byte forms): {1, 2, 3, 4}
// in bytes is a count and four codes (5 bytes); repeated in order it is
// one byte (none of its own, four shared); {9, 2, 3, 4} then shares three
// and has one of its own (2 bytes); {7, 7, 7, 9, 3, 4} shares two with four
// of its own (the long form would take 7, plain 7); 40 codes sharing 35
// take 3 + 5. A clear ends the coding in order.
TEST(LkomStore, CollectivesInOrderTakeTheRoomCountedByHand) {
    const std::vector<std::uint16_t> first = {1, 2, 3, 4}, second = {9, 2, 3, 4}, third = {7, 7, 7, 9, 3, 4};
    std::vector<std::uint16_t> long_one(40, 5), long_two(40, 5);
    for (int k = 0; k < 5; ++k) long_two[k] = 6;
    const std::vector<std::uint16_t>* appended[] = {&first, &first, &second, &third, &long_one, &long_two, &first};
    Lkom_Store_Clear();
    Lkom_Store_In_Order(true);
    std::vector<std::int64_t> positions;
    for (const auto* c : appended) positions.push_back(Lkom_Store_Append(0, c->data(), static_cast<int>(c->size())));
    EXPECT_EQ(positions, (std::vector<std::int64_t>{0, 5, 6, 8, 15, 56, 64}));
    std::vector<Held> expected;
    for (const auto* c : appended) expected.push_back({0, *c});
    EXPECT_EQ(Read_All(), expected);
    Lkom_Store_Clear();
    positions.clear();
    for (int i = 0; i < 3; ++i) positions.push_back(Lkom_Store_Append(0, first.data(), 4));
    EXPECT_EQ(positions, (std::vector<std::int64_t>{0, 5, 10}));
    EXPECT_EQ(Read_All(), (std::vector<Held>(3, Held{0, first})));
    Lkom_Store_Free();
}

// A collective whose last codes are those of the one before but whose first
// code does not fit a byte is held wide, and the next one shares nothing
// with it (hand count): {1, 2, 3, 4} is 5 bytes, {300, 2, 3, 4} wide 3 + 2 x 4
// = 11, {1, 2, 3, 4} after it plain again (5), repeated one byte.
TEST(LkomStore, AWideFirstCodeBeforeSharedLastCodesIsHeldWide) {
    const std::vector<std::uint16_t> narrow = {1, 2, 3, 4}, wide = {300, 2, 3, 4};
    const std::vector<std::uint16_t>* appended[] = {&narrow, &wide, &narrow, &narrow};
    Lkom_Store_Clear();
    Lkom_Store_In_Order(true);
    std::vector<std::int64_t> positions;
    for (const auto* c : appended) positions.push_back(Lkom_Store_Append(0, c->data(), static_cast<int>(c->size())));
    EXPECT_EQ(positions, (std::vector<std::int64_t>{0, 5, 16, 21}));
    std::vector<Held> expected;
    for (const auto* c : appended) expected.push_back({0, *c});
    EXPECT_EQ(Read_All(), expected);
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
