// Pointer arrays: growth, storing beyond the count, insertion, removal,
// sorting with absent items and the searches' positions.
#include "support/rwblib/ptrarr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int Compare_Ints(const void* a, const void* b) {
    int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    return (x > y) - (x < y);
}

// item_ref and key_ref are the addresses of the slot and of the key.
int Compare_Int_Refs(const void* item_ref, const void* key_ref) {
    const int* item = *static_cast<const int* const*>(item_ref);
    const int* key = *static_cast<const int* const*>(key_ref);
    return (*item > *key) - (*item < *key);
}

int Same_Int(const void* item, const void* key) {
    return item && *static_cast<const int*>(item) == *static_cast<const int*>(key);
}

// Every slot at or beyond the count holds NULL.
void Expect_Clear_Tail(const Ptrarr& a) {
    for (int i = a.count; i < a.capacity; ++i) EXPECT_EQ(a.items[i], nullptr) << "slot " << i;
}

TEST(Ptrarr, GrowsByTheLargerOfNeededAndCapacityPlusTen) {
    int v = 1;
    struct Case { int initial, index, capacity_after; } cases[] = {
        {0, 0, 10}, {1, 10, 11}, {5, 3, 5}, {5, 5, 15}, {2, 40, 41},
    };
    for (const auto& c : cases) {
        Ptrarr* a = Ptrarr_Create(c.initial);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Ptrarr_Capacity(a), c.initial);
        EXPECT_EQ(Ptrarr_Set(a, c.index, &v), nullptr);
        EXPECT_EQ(Ptrarr_Capacity(a), c.capacity_after) << c.initial << "/" << c.index;
        EXPECT_EQ(Ptrarr_Count(a), c.index + 1);
        EXPECT_EQ(Ptrarr_Get(a, c.index), &v);
        Expect_Clear_Tail(*a);
        Ptrarr_Destroy(a);
    }
}

TEST(Ptrarr, SetBeyondCountLeavesGapsAndReturnsPrevious) {
    int v[3] = {1, 2, 3};
    Ptrarr a;
    ASSERT_EQ(Ptrarr_Init(&a, 0), 1);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(Ptrarr_Set(&a, 5, &v[0]), nullptr);
    EXPECT_EQ(Ptrarr_Count(&a), 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Ptrarr_Get(&a, i), nullptr);
    EXPECT_EQ(Ptrarr_Set(&a, 5, &v[1]), &v[0]);
    EXPECT_EQ(Ptrarr_Set(&a, 2, &v[2]), nullptr);
    EXPECT_EQ(Ptrarr_Count(&a), 6);
    EXPECT_EQ(Ptrarr_Set(&a, -1, &v[0]), nullptr);
    EXPECT_EQ(Ptrarr_Get(&a, -1), nullptr);
    EXPECT_EQ(Ptrarr_Get(&a, 6), nullptr);
    EXPECT_EQ(Ptrarr_Count(&a), 6);
    Ptrarr_Clear(&a);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(Ptrarr_Count(&a), 0);
    EXPECT_EQ(Ptrarr_Capacity(&a), 0);
}

TEST(Ptrarr, InsertMovesUpOrStoresBeyondCount) {
    int v[5] = {0, 1, 2, 3, 4};
    Ptrarr* a = Ptrarr_Create(3);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Ptrarr_Insert(a, i, &v[i]), &v[i]);
    // Full table: insertion in the middle grows it by ten.
    EXPECT_EQ(Ptrarr_Insert(a, 1, &v[3]), &v[3]);
    EXPECT_EQ(Ptrarr_Capacity(a), 13);
    std::vector<void*> want = {&v[0], &v[3], &v[1], &v[2]};
    ASSERT_EQ(Ptrarr_Count(a), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Ptrarr_Get(a, i), want[i]);
    // Beyond the count the item goes to its index, not to the end.
    EXPECT_EQ(Ptrarr_Insert(a, 7, &v[4]), &v[4]);
    EXPECT_EQ(Ptrarr_Count(a), 8);
    EXPECT_EQ(Ptrarr_Get(a, 7), &v[4]);
    EXPECT_EQ(Ptrarr_Get(a, 4), nullptr);
    EXPECT_EQ(Ptrarr_Insert(a, -2, &v[0]), nullptr);
    Expect_Clear_Tail(*a);
    Ptrarr_Destroy(a);
}

TEST(Ptrarr, RemoveClosesTheGapAndClearsTheFreedSlot) {
    int v[4] = {0, 1, 2, 3};
    Ptrarr* a = Ptrarr_Create(0);
    for (int i = 0; i < 4; ++i) Ptrarr_Set(a, i, &v[i]);
    EXPECT_EQ(Ptrarr_Remove(a, 1), &v[1]);
    ASSERT_EQ(Ptrarr_Count(a), 3);
    EXPECT_EQ(Ptrarr_Get(a, 1), &v[2]);
    EXPECT_EQ(Ptrarr_Get(a, 2), &v[3]);
    EXPECT_EQ(Ptrarr_Remove(a, 2), &v[3]);
    EXPECT_EQ(a->items[2], nullptr);
    EXPECT_EQ(a->items[3], nullptr);
    EXPECT_EQ(Ptrarr_Remove(a, 2), nullptr);
    EXPECT_EQ(Ptrarr_Remove(a, -1), nullptr);
    EXPECT_EQ(Ptrarr_Count(a), 2);
    Ptrarr_Destroy(a);
}

TEST(Ptrarr, ResizeCutsCountAndClearsNewSlots) {
    int v[6] = {0, 1, 2, 3, 4, 5};
    Ptrarr* a = Ptrarr_Create(0);
    for (int i = 0; i < 6; ++i) Ptrarr_Set(a, i, &v[i]);
    EXPECT_EQ(Ptrarr_Resize(a, 4), 1);
    EXPECT_EQ(Ptrarr_Capacity(a), 4);
    EXPECT_EQ(Ptrarr_Count(a), 4);
    EXPECT_EQ(Ptrarr_Resize(a, 20), 1);
    EXPECT_EQ(Ptrarr_Count(a), 4);
    EXPECT_EQ(Ptrarr_Get(a, 3), &v[3]);
    Expect_Clear_Tail(*a);
    EXPECT_EQ(Ptrarr_Resize(a, 0), 1);
    EXPECT_EQ(a->items, nullptr);
    EXPECT_EQ(Ptrarr_Count(a), 0);
    Ptrarr_Destroy(a);
}

TEST(Ptrarr, SortPutsAbsentItemsLast) {
    int v[4] = {30, 10, 20, 10};
    Ptrarr* a = Ptrarr_Create(0);
    Ptrarr_Set(a, 0, &v[0]);
    Ptrarr_Set(a, 2, &v[1]);  // position 1 holds NULL
    Ptrarr_Set(a, 3, &v[2]);
    Ptrarr_Set(a, 5, &v[3]);  // position 4 holds NULL
    Ptrarr_Sort(a, Compare_Ints);
    ASSERT_EQ(Ptrarr_Count(a), 6);
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(Ptrarr_Get(a, i), nullptr) << i;
        got.push_back(*static_cast<int*>(Ptrarr_Get(a, i)));
    }
    EXPECT_EQ(got, (std::vector<int>{10, 10, 20, 30}));
    EXPECT_EQ(Ptrarr_Get(a, 4), nullptr);
    EXPECT_EQ(Ptrarr_Get(a, 5), nullptr);
    Ptrarr_Destroy(a);
}

TEST(Ptrarr, BinarySearchGivesMatchOrInsertionPoint) {
    int v[5] = {10, 20, 30, 40, 50};
    Ptrarr* a = Ptrarr_Create(0);
    int pos = -7;
    int k = 25;
    EXPECT_EQ(Ptrarr_Bsearch(a, &k, Compare_Int_Refs, &pos), nullptr);
    EXPECT_EQ(pos, 0);
    for (int i = 0; i < 5; ++i) Ptrarr_Set(a, i, &v[i]);
    struct Case { int key, position; bool found; } cases[] = {
        {5, 0, false}, {10, 0, true}, {15, 1, false}, {20, 1, true}, {30, 2, true},
        {35, 3, false}, {40, 3, true}, {45, 4, false}, {50, 4, true}, {99, 5, false},
    };
    for (const auto& c : cases) {
        pos = -7;
        void* r = Ptrarr_Bsearch(a, &c.key, Compare_Int_Refs, &pos);
        EXPECT_EQ(pos, c.position) << c.key;
        if (c.found) {
            ASSERT_NE(r, nullptr) << c.key;
            EXPECT_EQ(*static_cast<int*>(r), c.key);
        } else {
            EXPECT_EQ(r, nullptr) << c.key;
        }
    }
    int k2 = 33;
    Ptrarr_Bsearch(a, &k2, Compare_Int_Refs, &pos);
    Ptrarr_Insert(a, pos, &k2);
    for (int i = 1; i < Ptrarr_Count(a); ++i)
        EXPECT_LT(*static_cast<int*>(Ptrarr_Get(a, i - 1)), *static_cast<int*>(Ptrarr_Get(a, i)));
    Ptrarr_Destroy(a);
}

TEST(Ptrarr, LinearSearchesGiveFirstMatchOrCount) {
    int v[4] = {7, 3, 7, 1};
    Ptrarr* a = Ptrarr_Create(0);
    int pos = -1;
    int k = 7;
    EXPECT_EQ(Ptrarr_Find(a, &k, Compare_Int_Refs, &pos), nullptr);
    EXPECT_EQ(pos, 0);
    for (int i = 0; i < 4; ++i) Ptrarr_Set(a, i, &v[i]);
    EXPECT_EQ(Ptrarr_Find(a, &k, Compare_Int_Refs, &pos), &v[0]);
    EXPECT_EQ(pos, 0);
    k = 1;
    EXPECT_EQ(Ptrarr_Find_Item(a, &k, Same_Int, &pos), &v[3]);
    EXPECT_EQ(pos, 3);
    k = 4;
    EXPECT_EQ(Ptrarr_Find(a, &k, Compare_Int_Refs, &pos), nullptr);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(Ptrarr_Find_Item(a, &k, Same_Int, &pos), nullptr);
    EXPECT_EQ(pos, 4);
    Ptrarr_Destroy(a);
}

}  // namespace
