// Host object tables: labels and widths of handed-over objects, the
// existence query, collecting ticked rows, and filtering explicit object
// lists against a table (vanished objects dropped, empty
// result none, lists kept when there is nothing to judge them by or no
// memory for the new one).
#include "nachweise/checks/nchw_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nachweise/factors/checks_records/nchw_model.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "platform/cp437.h"

namespace {

class HostObjects : public NchwLibrary {
protected:
    void SetUp() override {
        NchwLibrary::SetUp();
        Clear_Tables();
    }
    void TearDown() override {
        Clear_Tables();
        NchwLibrary::TearDown();
    }
    static void Clear_Tables() {
        for (int k = 0; k < NCHW_HOST_OBJECT_KINDS; ++k) {
            Nchw_Reset_Host_Objects(k, 0);
            Nchw_Host_Object_Tables[k].handed_over = 0;
        }
        Nchw_Object_Kind = 0;
    }
    static void Hand_Over(int kind, const std::vector<int>& numbers, int capacity = -1) {
        Nchw_Reset_Host_Objects(kind, capacity < 0 ? static_cast<int>(numbers.size()) : capacity);
        for (int n : numbers) Nchw_Add_Host_Object(kind, n, "  Stab  ");
    }
};

// A list block as the checks library keeps it: count, then the numbers.
int* Make_List(const std::vector<int>& numbers) {
    auto* list = static_cast<int*>(Nchw_Alloc_Block(numbers.size() + 1, sizeof(int)));
    list[0] = static_cast<int>(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) list[i + 1] = numbers[i];
    return list;
}

std::vector<int> Numbers(const int* list) {
    std::vector<int> v;
    if (list)
        for (int i = 1; i <= list[0]; ++i) v.push_back(list[i]);
    return v;
}

TEST_F(HostObjects, LabelsWidthsAndRoom) {
    Nchw_Reset_Host_Objects(2, 2);
    Nchw_Add_Host_Object(2, 7, "  Stütze links  "_cp);
    Nchw_Add_Host_Object(2, 12345, "Ein sehr langer Name eines Bauteils");
    Nchw_Add_Host_Object(2, 8, "kein Platz");  // table full
    const Nchw_Host_Object_Table& t = Nchw_Host_Object_Tables[2];
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(std::string(t.rows[0].label), "7: Stütze links"_cp);
    EXPECT_EQ(std::string(t.rows[1].label), "12345: Ein sehr langer Name ei");
    EXPECT_EQ(std::string(t.rows[1].label).size(), 30u);
    EXPECT_EQ(t.rows[0].selected, 0);
    EXPECT_GT(t.widest_label, 0);
    EXPECT_EQ(Nchw_Object_Exists(8, 2), 0);

    // Kinds outside 0..8 are ignored everywhere.
    for (int kind : {-1, 9}) {
        Nchw_Reset_Host_Objects(kind, 3);
        Nchw_Add_Host_Object(kind, 1, "x");
        EXPECT_EQ(Nchw_Object_Exists(1, kind), 0);
    }
    // A reset frees the rows and starts anew.
    Nchw_Reset_Host_Objects(2, 1);
    EXPECT_EQ(Nchw_Host_Object_Tables[2].count, 0);
    EXPECT_EQ(Nchw_Host_Object_Tables[2].widest_label, 0);
    EXPECT_EQ(Nchw_Object_Exists(7, 2), 0);
}

TEST_F(HostObjects, Exists) {
    Hand_Over(4, {5, 3, 7});
    struct Case {
        int number, kind, expected;
    } cases[] = {{5, 4, 1}, {7, 4, 1}, {4, 4, 0}, {5, 3, 0}, {5, -1, 0}, {5, 9, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Nchw_Object_Exists(c.number, c.kind), c.expected) << c.number << " of kind " << c.kind;
}

TEST_F(HostObjects, CollectTickedRowsInTableOrder) {
    Hand_Over(1, {5, 3, 7});
    Nchw_Object_Kind = 1;
    EXPECT_EQ(Nchw_Collect_Selected_Objects(), nullptr);  // nothing ticked
    Nchw_Host_Object_Tables[1].rows[2].selected = 1;
    Nchw_Host_Object_Tables[1].rows[0].selected = 1;
    int* list = Nchw_Collect_Selected_Objects();
    EXPECT_EQ(Numbers(list), (std::vector<int>{5, 7}));
    Nchw_Free_Block(list);
    Nchw_Object_Kind = 2;  // a kind without rows
    EXPECT_EQ(Nchw_Collect_Selected_Objects(), nullptr);
}

TEST_F(HostObjects, FilterAgainstTheTable) {
    struct Case {
        const char* title;
        std::vector<int> table;  // numbers handed over
        int capacity;            // -1: as many as numbers
        std::vector<int> list;
        std::vector<int> expected;  // empty: none
    } cases[] = {
        {"vanished dropped", {5, 3, 7}, -1, {3, 9, 5}, {3, 5}},
        {"empty table", {}, 4, {3, 9, 5}, {}},
        {"handed over without rows", {}, 0, {3}, {}},
        {"nothing left", {1, 2}, -1, {3, 4}, {}},
        {"repeated number once", {3, 4}, -1, {4, 4, 3}, {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Hand_Over(6, c.table, c.capacity);
        Nchw_Object_Kind = 0;
        int* result = Nchw_Filter_Object_List(Make_List(c.list), 6);  // the old list is freed
        EXPECT_EQ(Nchw_Object_Kind, 6);
        if (c.expected.empty())
            EXPECT_EQ(result, nullptr);
        else
            EXPECT_EQ(Numbers(result), c.expected);
        // The rows of the kept numbers stay ticked, the others not.
        const Nchw_Host_Object_Table& t = Nchw_Host_Object_Tables[6];
        for (int i = 0; i < t.count; ++i) {
            bool kept = false;
            for (int n : c.expected) kept = kept || n == t.rows[i].number;
            EXPECT_EQ(t.rows[i].selected, kept ? 1 : 0);
        }
        Nchw_Free_Block(result);
    }
    Hand_Over(6, {1});
    EXPECT_EQ(Nchw_Filter_Object_List(nullptr, 6), nullptr);
}

TEST_F(HostObjects, FilterKeepsListsItCannotJudgeOrRemake) {
    // A kind the host never handed over, a kind outside 0..8, and a table
    // whose rows could not be allocated: the list comes back as it was.
    Nchw_Fail_Next_Allocations(1);
    Nchw_Reset_Host_Objects(5, 3);
    EXPECT_EQ(Nchw_Host_Object_Tables[5].handed_over, 0);
    for (int kind : {2, 5, -1, 9}) {
        int* list = Make_List({3, 9});
        int* result = Nchw_Filter_Object_List(list, kind);
        EXPECT_EQ(result, list) << "kind " << kind;
        EXPECT_EQ(Numbers(result), (std::vector<int>{3, 9}));
        Nchw_Free_Block(result);
    }
    // No memory for the new list: the old one stays whole.
    Hand_Over(3, {9, 3});
    int* list = Make_List({3, 9, 11});
    Nchw_Fail_Next_Allocations(1);
    int* result = Nchw_Filter_Object_List(list, 3);
    EXPECT_EQ(result, list);
    EXPECT_EQ(Numbers(result), (std::vector<int>{3, 9, 11}));
    Nchw_Free_Block(result);
}

}  // namespace
