// Checks, extremisation rules, load collectives and generation rules: list
// links of the constructors, freeing, the exchange sort (with the order of
// equal numbers), counts and lookup, and the failure of an allocation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "nachweise/factors/checks_records/nchw_model.h"
#include "tests/nachweise/factors/nchw_fixture.h"

namespace {

using ModelList = NchwLibrary;

std::vector<Nchw_Check*> Checks() { return Walk(Nchw_Check_List.head, Nchw_Check_List.tail); }

Nchw_Check* New_Check(int number, int flags = 1) {
    Nchw_Check* c = Nchw_Create_Check();
    EXPECT_NE(c, nullptr);
    if (c) {
        c->number = number;
        c->flags = flags;
    }
    return c;
}

Nchw_Extr* Add_Extr(Nchw_Check* c, int number, bool first = false) {
    Nchw_Extr* r = first ? Nchw_Create_Extr_First(c) : Nchw_Create_Extr(c);
    EXPECT_NE(r, nullptr);
    if (r) {
        r->number = number;
        ++c->extr_count;
    }
    return r;
}

Nchw_Lkom* Add_Lkom(Nchw_Check* c, int number) {
    Nchw_Lkom* l = Nchw_Create_Lkom(c);
    EXPECT_NE(l, nullptr);
    if (l) {
        l->number = number;
        ++c->lkom_count;
    }
    return l;
}

Nchw_Genrule* Add_Genrule(Nchw_Check* c, int number) {
    Nchw_Genrule* g = Nchw_Create_Genrule(c);
    EXPECT_NE(g, nullptr);
    if (g) {
        g->number = number;
        ++c->genrule_count;
    }
    return g;
}

// ---- Constructors and freeing -------------------------------------------------

TEST_F(ModelList, ChecksAreAppendedHeadThenTail) {
    EXPECT_EQ(Nchw_Check_List.head, nullptr);
    Nchw_Check* a = New_Check(1);
    ASSERT_EQ(Checks(), (std::vector<Nchw_Check*>{a}));
    EXPECT_EQ(Nchw_Check_List.head, a);
    EXPECT_EQ(Nchw_Check_List.tail, a);
    EXPECT_EQ(a->extr_count + a->lkom_count + a->genrule_count, 0);
    EXPECT_EQ(a->extr_head, nullptr);
    EXPECT_EQ(a->lkom_head, nullptr);
    EXPECT_EQ(a->genrule_head, nullptr);
    EXPECT_EQ(a->comment, nullptr);
    Nchw_Check* b = New_Check(2);
    EXPECT_EQ(Checks(), (std::vector<Nchw_Check*>{a, b}));
    EXPECT_EQ(Nchw_Check_List.head, a);
    EXPECT_EQ(Nchw_Check_List.tail, b);
    EXPECT_EQ(Nchw_Count_Checks(), 2);
}

TEST_F(ModelList, RulesAtTheTailOrAtTheHead) {
    // (numbers of existing rules, add first?) -> order of numbers afterwards
    struct Case {
        std::vector<int> existing;
        bool first;
        std::vector<int> expected;
    } cases[] = {
        {{}, false, {9}}, {{}, true, {9}}, {{1, 2}, false, {1, 2, 9}}, {{1, 2}, true, {9, 1, 2}},
    };
    for (const Case& k : cases) {
        Nchw_Free_All_Checks();
        Nchw_Check* c = New_Check(1);
        for (int n : k.existing) Add_Extr(c, n);
        Nchw_Extr* added = Add_Extr(c, 9, k.first);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->check, c);
        EXPECT_EQ(added->auto_kind, 0);
        std::vector<int> got;
        for (Nchw_Extr* r : Walk(c->extr_head, c->extr_tail)) got.push_back(r->number);
        EXPECT_EQ(got, k.expected) << "first=" << k.first << " existing=" << k.existing.size();
    }
}

TEST_F(ModelList, NewGenerationRuleStartsWithStandardFactorisation) {
    Nchw_Check* c = New_Check(1);
    Nchw_Genrule* g = Nchw_Create_Genrule(c);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->factorisation_mode, 1);
    EXPECT_EQ(g->factorisation_detail, 1);
    EXPECT_EQ(g->entries, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g->user_row_count[i], 0);
        EXPECT_EQ(g->user_rows[i], nullptr);
    }
    EXPECT_EQ(g->check, c);
    EXPECT_EQ(c->genrule_tail, g);
}

TEST_F(ModelList, FreeingUnlinksAndCounts) {
    // Which of three records to free (or all), and the numbers left.
    struct Case {
        std::vector<int> free_positions;
        std::vector<int> left;
    } cases[] = {
        {{0}, {2, 3}}, {{1}, {1, 3}}, {{2}, {1, 2}}, {{0, 0, 0}, {}}, {{2, 1, 0}, {}},
    };
    for (const Case& k : cases) {
        Nchw_Free_All_Checks();
        Nchw_Check* c = New_Check(1);
        std::vector<Nchw_Extr*> rules;
        std::vector<Nchw_Lkom*> lkoms;
        std::vector<Nchw_Genrule*> genrules;
        for (int n = 1; n <= 3; ++n) {
            rules.push_back(Add_Extr(c, n));
            lkoms.push_back(Add_Lkom(c, n));
            genrules.push_back(Add_Genrule(c, n));
        }
        for (int pos : k.free_positions) {
            // Positions count in the current list.
            auto rs = Walk(c->extr_head, c->extr_tail);
            auto ls = Walk(c->lkom_head, c->lkom_tail);
            auto gs = Walk(c->genrule_head, c->genrule_tail);
            Free_Extr(rs.at(pos));
            Nchw_Free_Lkom(ls.at(pos));
            Nchw_Free_Genrule(gs.at(pos));
        }
        std::vector<int> r_left, l_left, g_left;
        for (auto* r : Walk(c->extr_head, c->extr_tail)) r_left.push_back(r->number);
        for (auto* l : Walk(c->lkom_head, c->lkom_tail)) l_left.push_back(l->number);
        for (auto* g : Walk(c->genrule_head, c->genrule_tail)) g_left.push_back(g->number);
        EXPECT_EQ(r_left, k.left);
        EXPECT_EQ(l_left, k.left);
        EXPECT_EQ(g_left, k.left);
        const int n = static_cast<int>(k.left.size());
        EXPECT_EQ(c->extr_count, n);
        EXPECT_EQ(c->lkom_count, n);
        EXPECT_EQ(c->genrule_count, n);
        if (n == 0) {
            EXPECT_EQ(c->lkom_head, nullptr);
            EXPECT_EQ(c->lkom_tail, nullptr);
            EXPECT_EQ(c->extr_tail, nullptr);
            EXPECT_EQ(c->genrule_tail, nullptr);
        }
    }
}

TEST_F(ModelList, FreeingTheLastCollectiveEmptiesTheList) {
    Nchw_Check* c = New_Check(1);
    Nchw_Lkom* l = Add_Lkom(c, 1);
    l->entry_count = 2;
    l->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(2, sizeof(Nchw_Lkom_Entry)));
    Nchw_Free_Lkom(l);
    EXPECT_EQ(c->lkom_head, nullptr);
    EXPECT_EQ(c->lkom_tail, nullptr);
    EXPECT_EQ(c->lkom_count, 0);
}

TEST_F(ModelList, RuleWithoutCheckIsFreedWithAConsoleLine) {
    Nchw_Check* c = New_Check(1);
    Nchw_Extr* kept = Add_Extr(c, 1);
    auto* orphan = static_cast<Nchw_Extr*>(Nchw_Alloc_Block(1, sizeof(Nchw_Extr)));
    ASSERT_NE(orphan, nullptr);
    orphan->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(3, sizeof(Nchw_Factor_Record)));
    testing::internal::CaptureStdout();
    Free_Extr(orphan);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Free_Extr: keine Nachweiszuordnung\n");
    // The check's list is untouched.
    EXPECT_EQ(Walk(c->extr_head, c->extr_tail), (std::vector<Nchw_Extr*>{kept}));
    EXPECT_EQ(c->extr_count, 1);
    // Collectives and generation rules without a check are freed silently.
    testing::internal::CaptureStdout();
    Nchw_Free_Lkom(static_cast<Nchw_Lkom*>(Nchw_Alloc_Block(1, sizeof(Nchw_Lkom))));
    Nchw_Free_Genrule(static_cast<Nchw_Genrule*>(Nchw_Alloc_Block(1, sizeof(Nchw_Genrule))));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ModelList, FreeingAllEmptiesTheListAndTheCurrentObjects) {
    for (int n = 1; n <= 3; ++n) {
        Nchw_Check* c = New_Check(n);
        c->comment = static_cast<char*>(Nchw_Alloc_Block(20, 1));
        std::strcpy(c->comment, "Bemerkung");
        c->selection_mode[1] = 2;
        c->object_list[1] = static_cast<int*>(Nchw_Alloc_Block(3, sizeof(int)));
        c->object_list[1][0] = 2;
        Nchw_Extr* r = Add_Extr(c, 1);
        r->row_count = 2;
        r->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(2, sizeof(Nchw_Factor_Record)));
        Nchw_Lkom* l = Add_Lkom(c, 1);
        l->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(4, sizeof(Nchw_Lkom_Entry)));
        Nchw_Genrule* g = Add_Genrule(c, 1);
        g->entries = static_cast<Nchw_Genrule_Entry*>(Nchw_Alloc_Block(4, sizeof(Nchw_Genrule_Entry)));
        for (int i = 0; i < 3; ++i)
            g->user_rows[i] = static_cast<Nchw_Genrule_Factor_Row*>(
                Nchw_Alloc_Block(2, sizeof(Nchw_Genrule_Factor_Row)));
        Nchw_Current_Check = c;
        Nchw_Current_Extr = r;
        Nchw_Current_Lkom = l;
        Nchw_Current_Genrule = g;
    }
    Nchw_Free_All_Checks();  // the sanitizer build reports anything left
    EXPECT_EQ(Nchw_Check_List.head, nullptr);
    EXPECT_EQ(Nchw_Check_List.tail, nullptr);
    EXPECT_EQ(Nchw_Count_Checks(), 0);
    EXPECT_EQ(Nchw_Current_Check, nullptr);
    EXPECT_EQ(Nchw_Current_Extr, nullptr);
    EXPECT_EQ(Nchw_Current_Lkom, nullptr);
    EXPECT_EQ(Nchw_Current_Genrule, nullptr);
    // The library is usable again.
    Nchw_Check* again = New_Check(5);
    EXPECT_EQ(Checks(), (std::vector<Nchw_Check*>{again}));
}

TEST_F(ModelList, FailedAllocationShowsTheBoxAndLinksNothing) {
    struct Case {
        const char* what;
        const char* line;
    } cases[] = {
        {"check", "Nachweis kann nicht erzeugt werden!"},
        {"extr", "Extremierung kann nicht erzeugt werden!"},
        {"extr_first", "Extremierung kann nicht erzeugt werden!"},
        {"lkom", "Lastkollektiv kann nicht erzeugt werden!"},
        {"genrule", "Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!"},
    };
    for (const Case& k : cases) {
        Nchw_Free_All_Checks();
        Nchw_Check* c = New_Check(1);
        Add_Extr(c, 1);
        Add_Lkom(c, 1);
        Add_Genrule(c, 1);
        Nchw_Fail_Next_Allocations(1);
        testing::internal::CaptureStderr();
        const void* made = nullptr;
        std::string w = k.what;
        if (w == "check") made = Nchw_Create_Check();
        if (w == "extr") made = Nchw_Create_Extr(c);
        if (w == "extr_first") made = Nchw_Create_Extr_First(c);
        if (w == "lkom") made = Nchw_Create_Lkom(c);
        if (w == "genrule") made = Nchw_Create_Genrule(c);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(made, nullptr) << k.what;
        EXPECT_NE(err.find("Speicherallokierungsfehler"), std::string::npos) << k.what << ": " << err;
        EXPECT_NE(err.find(k.line), std::string::npos) << k.what << ": " << err;
        // Nothing was linked.
        EXPECT_EQ(Checks().size(), 1u) << k.what;
        EXPECT_EQ(Walk(c->extr_head, c->extr_tail).size(), 1u) << k.what;
        EXPECT_EQ(Walk(c->lkom_head, c->lkom_tail).size(), 1u) << k.what;
        EXPECT_EQ(Walk(c->genrule_head, c->genrule_tail).size(), 1u) << k.what;
        // The next allocation succeeds again.
        EXPECT_NE(Nchw_Create_Lkom(c), nullptr);
    }
}

TEST_F(ModelList, NoCheckGivesNoRecord) {
    EXPECT_EQ(Nchw_Create_Extr(nullptr), nullptr);
    EXPECT_EQ(Nchw_Create_Extr_First(nullptr), nullptr);
    EXPECT_EQ(Nchw_Create_Lkom(nullptr), nullptr);
    EXPECT_EQ(Nchw_Create_Genrule(nullptr), nullptr);
    Free_Extr(nullptr);
    Nchw_Free_Lkom(nullptr);
    Nchw_Free_Genrule(nullptr);
}

// ---- Sorting ------------------------------------------------------------------------

// A node's number and its creation tag, to see where equal numbers end up.
using Tagged = std::pair<int, int>;

// The exchange sort as first written: on every exchange it starts again at
// the head. The library's quadratic sort must give exactly this order.
std::vector<Tagged> Restarting_Sort(std::vector<Tagged> v) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i < v.size() && !exchanged; ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j)
                if (v[j].first < v[i].first) {
                    std::swap(v[i], v[j]);
                    exchanged = true;
                    break;
                }
    }
    return v;
}

// Builds a list of one kind with the numbers, sorts it and returns the
// numbers with their creation tags, after checking every link.
std::vector<Tagged> Sort_Kind(int kind, const std::vector<int>& numbers) {
    Nchw_Free_All_Checks();
    std::vector<Tagged> out;
    if (kind == 0) {
        std::vector<Nchw_Check*> made;
        for (int n : numbers) made.push_back(New_Check(n));
        Nchw_Sort_Checks();
        for (Nchw_Check* c : Checks())
            out.push_back({c->number, static_cast<int>(std::find(made.begin(), made.end(), c) - made.begin())});
    } else if (kind == 1) {
        Nchw_Check* c = New_Check(1);
        std::vector<Nchw_Extr*> made;
        for (int n : numbers) made.push_back(Add_Extr(c, n));
        Nchw_Sort_Extr_List(&c->extr_head, &c->extr_tail);
        for (Nchw_Extr* r : Walk(c->extr_head, c->extr_tail))
            out.push_back({r->number, static_cast<int>(std::find(made.begin(), made.end(), r) - made.begin())});
    } else {
        Nchw_Check* c = New_Check(1);
        std::vector<Nchw_Lkom*> made;
        for (int n : numbers) made.push_back(Add_Lkom(c, n));
        Nchw_Sort_Lkom_List(&c->lkom_head, &c->lkom_tail);
        for (Nchw_Lkom* l : Walk(c->lkom_head, c->lkom_tail))
            out.push_back({l->number, static_cast<int>(std::find(made.begin(), made.end(), l) - made.begin())});
    }
    return out;
}

TEST_F(ModelList, SortGivesAscendingNumbersAndTheExchangeOrderOfEquals) {
    // numbers as created (the tag is the position) -> expected (number, tag)
    struct Case {
        std::vector<int> numbers;
        std::vector<Tagged> expected;
    } cases[] = {
        {{3, 1, 2}, {{1, 1}, {2, 2}, {3, 0}}},
        {{7}, {{7, 0}}},
        {{}, {}},
        {{1, 2, 3}, {{1, 0}, {2, 1}, {3, 2}}},
        {{3, 2, 1}, {{1, 2}, {2, 1}, {3, 0}}},
        // Equal numbers: an exchange with the smaller 1 carries 2a behind 2b.
        {{2, 2, 1}, {{1, 2}, {2, 1}, {2, 0}}},
        {{1, 2, 2}, {{1, 0}, {2, 1}, {2, 2}}},
        {{5, -1, 5, 0}, {{-1, 1}, {0, 3}, {5, 2}, {5, 0}}},
    };
    for (int kind = 0; kind < 3; ++kind)
        for (const Case& k : cases)
            EXPECT_EQ(Sort_Kind(kind, k.numbers), k.expected) << "kind " << kind << ", " << k.numbers.size() << " nodes";
}

TEST_F(ModelList, SortMatchesTheRestartingExchangeOnRandomLists) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        int n = static_cast<int>(random() % 12);
        std::vector<int> numbers;
        for (int i = 0; i < n; ++i) numbers.push_back(static_cast<int>(random() % 5));
        std::vector<Tagged> tagged;
        for (int i = 0; i < n; ++i) tagged.push_back({numbers[i], i});
        std::vector<Tagged> want = Restarting_Sort(tagged);
        for (int kind = 0; kind < 3; ++kind)
            ASSERT_EQ(Sort_Kind(kind, numbers), want) << "round " << round << " kind " << kind;
    }
}

TEST_F(ModelList, SortKeepsHeadAndTailOfACheck) {
    Nchw_Check* c = New_Check(1);
    for (int n : {4, 3, 2, 1}) Add_Extr(c, n);
    Nchw_Sort_Extr_List(&c->extr_head, &c->extr_tail);
    EXPECT_EQ(c->extr_head->number, 1);
    EXPECT_EQ(c->extr_tail->number, 4);
    EXPECT_EQ(c->extr_head->prev, nullptr);
    EXPECT_EQ(c->extr_tail->next, nullptr);
    // Missing head or tail addresses are ignored.
    Nchw_Sort_Extr_List(nullptr, &c->extr_tail);
    Nchw_Sort_Lkom_List(&c->lkom_head, nullptr);
}

// ---- Counts and lookup -------------------------------------------------------------

TEST_F(ModelList, IndexOfCheckIsZeroForTheFirstAndForAForeignRecord) {
    Nchw_Check* a = New_Check(1);
    Nchw_Check* b = New_Check(2);
    Nchw_Check* c = New_Check(3);
    Nchw_Check foreign{};
    EXPECT_EQ(Nchw_Index_Of_Check(a), 0);
    EXPECT_EQ(Nchw_Index_Of_Check(b), 1);
    EXPECT_EQ(Nchw_Index_Of_Check(c), 2);
    EXPECT_EQ(Nchw_Index_Of_Check(&foreign), 0);
    EXPECT_EQ(Nchw_Index_Of_Check(nullptr), 0);
}

TEST_F(ModelList, CountsByActivityTypeAndMode) {
    Nchw_Check_Type timber{}, concrete{}, both{}, none{};
    timber.code = 221;
    timber.calculation_mode = 1;
    concrete.code = 43;
    concrete.calculation_mode = 2;
    both.code = 221;
    both.calculation_mode = 3;
    none.code = 121;
    none.calculation_mode = 0;
    // (type, flags)
    struct Made {
        Nchw_Check_Type* type;
        int flags;
    } made[] = {
        {&timber, 1}, {&timber, 0}, {&timber, 2}, {&concrete, 1}, {&both, 1}, {&none, 1}, {nullptr, 1},
    };
    for (const Made& m : made) New_Check(1, m.flags)->type = m.type;

    EXPECT_EQ(Nchw_Count_Checks(), 7);
    EXPECT_EQ(Nchw_Count_Active_Checks(), 5);  // bit 0 only: flags 2 is not active
    struct Of_Type {
        int code, count;
    } of_type[] = {{221, 3}, {43, 1}, {121, 1}, {999, 0}};
    for (const Of_Type& t : of_type) EXPECT_EQ(Nchw_Count_Checks_Of_Type(t.code), t.count) << t.code;

    int linear = -1, nonlinear = -1;
    Nchw_Count_Checks_By_Mode(&linear, &nonlinear);
    EXPECT_EQ(linear, 4);     // timber x3 (mode 1) and both (mode 3)
    EXPECT_EQ(nonlinear, 2);  // concrete (2) and both (3)
    Nchw_Count_Checks_By_Mode(nullptr, &nonlinear);
    Nchw_Count_Checks_By_Mode(&linear, nullptr);
    EXPECT_EQ(linear, 4);
}

TEST_F(ModelList, HighestGenerationRuleNumber) {
    EXPECT_EQ(Nchw_Max_Genrule_Number(nullptr), 0);
    Nchw_Check* c = New_Check(1);
    EXPECT_EQ(Nchw_Max_Genrule_Number(c), 0);
    for (int n : {2, 7, 3}) Add_Genrule(c, n);
    EXPECT_EQ(Nchw_Max_Genrule_Number(c), 7);
}

}  // namespace
