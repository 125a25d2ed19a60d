// Combination enumerator of the generation: the walk sequences of small
// load structures (free load cases, a group of load cases, a group with a
// folder member, imperfections with and without both signs), groups with
// high numbers, the end of a walk, and random structures against a model of
// the walk written from its definition.
#include "nachweise/checks/lkom_enumerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/nachweise/factors/nchw_fixture.h"

namespace {

struct Folder {
    int parent;    // own index of the parent, -1 none
    int category;  // 0 additive, 1 alternative
};

struct Loadcase {
    int number;
    int group_code;  // 0 free, 1..10 letter group (or any positive), -1 - folder
};

class LkomEnumerator : public NchwLibrary {
protected:
    void SetUp() override {
        NchwLibrary::SetUp();
        Lkom_Calc_Mode = 1;
        Lkom_Imperfection_Signs = 0;
    }
    void TearDown() override {
        Lkom_Calc_Mode = 0;
        Lkom_Imperfection_Signs = 0;
        NchwLibrary::TearDown();
    }

    // Hands over one action, the folders (own index = position), the load
    // cases and the imperfections 1..n, and numbers the groups.
    static void Hand_Over(const std::vector<Folder>& folders,
                          const std::vector<Loadcase>& loadcases, int imperfections) {
        Nchw_Reset_Action_Table(1);
        Nchw_Add_Action_Item(1, "Verkehr", 2, 0, 0, 2, 0);
        Nchw_Reset_Folder_Table(static_cast<int>(folders.size()));
        for (size_t i = 0; i < folders.size(); ++i)
            Nchw_Add_Folder_Item("Ordner", 0, folders[i].parent, folders[i].category,
                                 static_cast<int>(i));
        Nchw_Reset_Loadcase_Table(static_cast<int>(loadcases.size()));
        for (const Loadcase& l : loadcases) Nchw_Add_Loadcase_Item(l.number, "LF", 0, l.group_code);
        Nchw_Reset_Imperfection_Table(imperfections);
        for (int i = 1; i <= imperfections; ++i) Nchw_Add_Imperfection_Item(i, "Schiefstellung");
        Nchw_Number_Alternative_Groups();
        ASSERT_EQ(Nchw_Folder_Table.count, static_cast<int>(folders.size()));
        ASSERT_EQ(Nchw_Loadcase_Table.count, static_cast<int>(loadcases.size()));
    }

    // A random structure drawn with pick and handed over: fewer than
    // folder_range folders (each under an earlier one or none, additive or
    // alternative), least_loadcases and fewer than loadcase_range more load
    // cases (free, in one of three letter groups or in a folder), fewer than
    // imperfection_range imperfections, calculation mode 1 or 2, with
    // imperfection signs or without.
    template <class Pick>
    static void Hand_Over_Random(Pick& pick, int folder_range, int least_loadcases, int loadcase_range,
                                 int imperfection_range, std::vector<Folder>* folders,
                                 std::vector<Loadcase>* loadcases) {
        folders->assign(static_cast<size_t>(pick(folder_range)), Folder{});
        for (size_t i = 0; i < folders->size(); ++i)
            (*folders)[i] = {i > 0 && pick(2) ? pick(static_cast<int>(i)) : -1, pick(2)};
        loadcases->assign(static_cast<size_t>(least_loadcases + pick(loadcase_range)), Loadcase{});
        for (size_t i = 0; i < loadcases->size(); ++i) {
            const int kind = pick(3);
            const int code = kind == 0 || (kind == 2 && folders->empty()) ? 0
                             : kind == 1                                  ? 1 + pick(3)
                                                                          : -1 - pick(static_cast<int>(folders->size()));
            (*loadcases)[i] = {static_cast<int>(i) + 1, code};
        }
        Hand_Over(*folders, *loadcases, pick(imperfection_range));
        Lkom_Calc_Mode = 1 + pick(2);
        Lkom_Imperfection_Signs = pick(2);
    }
};

// One combination: load-case states, then the chosen flags of the folders,
// then per imperfection its state and sign.
using Combination = std::vector<int>;

Combination Current() {
    Combination c;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i)
        c.push_back(Nchw_Loadcase_Table.rows[i].current_state);
    for (int i = 0; i < Nchw_Folder_Table.count; ++i) c.push_back(Nchw_Folder_Table.rows[i].parent);
    for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
        c.push_back(Nchw_Imperfection_Table.rows[i].current_state);
        c.push_back(Nchw_Imperfection_Table.rows[i].sign);
    }
    return c;
}

// The whole walk; stops the test after `limit` combinations.
std::vector<Combination> Walk_All(size_t limit = 100000) {
    std::vector<Combination> walk;
    EXPECT_EQ(Lkom_Next_Combination(1), 1);
    walk.push_back(Current());
    while (Lkom_Next_Combination(0)) {
        walk.push_back(Current());
        if (walk.size() > limit) {
            ADD_FAILURE() << "walk does not end";
            break;
        }
    }
    return walk;
}

std::string Text(const std::vector<Combination>& walk) {
    std::string s;
    for (const Combination& c : walk) {
        s += "(";
        for (size_t i = 0; i < c.size(); ++i) s += (i ? "," : "") + std::to_string(c[i]);
        s += ")";
    }
    return s;
}

// ---- Walk sequences of small structures ---------------------------------

TEST_F(LkomEnumerator, TwoFreeLoadcases) {
    Hand_Over({}, {{1, 0}, {2, 0}}, 0);
    EXPECT_EQ(Text(Walk_All()), "(1,1)(2,1)(1,2)(2,2)");
    EXPECT_EQ(Lkom_Group_Count, 0);
}

TEST_F(LkomEnumerator, GroupOfThreeAndAFreeLoadcase) {
    // Table order F, A, B, C; A, B and C in letter group 1.
    Hand_Over({}, {{10, 0}, {11, 1}, {12, 1}, {13, 1}}, 0);
    EXPECT_EQ(Text(Walk_All()),
              "(1,1,0,0)(2,1,0,0)(1,2,0,0)(2,2,0,0)"
              "(1,0,1,0)(2,0,1,0)(1,0,2,0)(2,0,2,0)"
              "(1,0,0,1)(2,0,0,1)(1,0,0,2)(2,0,0,2)");
    EXPECT_EQ(Lkom_Group_Count, 1);
}

TEST_F(LkomEnumerator, GroupWithALoadcaseAndAFolderMember) {
    // Alternative folder P holds load case L and the additive folder D,
    // which holds X and Y: L and D are the two members of P's group.
    Hand_Over({{-1, 1}, {0, 0}}, {{1, -1}, {2, -2}, {3, -2}}, 0);
    ASSERT_EQ(Nchw_Loadcase_Table.rows[0].group, 11);
    ASSERT_EQ(Nchw_Folder_Table.rows[1].group, 11);
    // Columns: L, X, Y, chosen flag of P (no member), chosen flag of D.
    EXPECT_EQ(Text(Walk_All()),
              "(1,-1,-1,1,0)(2,-1,-1,1,0)"
              "(0,1,1,1,1)(0,2,1,1,1)(0,1,2,1,1)(0,2,2,1,1)");
}

TEST_F(LkomEnumerator, NestedGroupInsideAnUnchosenFolder) {
    // Alternative folder P holds L and the additive folder D; inside D the
    // load cases A and B form letter group 2. While L is chosen, the whole
    // of D is off, yet group 2 still turns over.
    Hand_Over({{-1, 1}, {0, 0}}, {{1, -1}, {2, 2}, {3, 2}}, 0);
    // Replace the folder link of A and B: letter group and folder at once.
    Nchw_Loadcase_Table.rows[1].folder_row = &Nchw_Folder_Table.rows[1];
    Nchw_Loadcase_Table.rows[2].folder_row = &Nchw_Folder_Table.rows[1];
    EXPECT_EQ(Text(Walk_All()),
              "(1,-1,0,1,0)(2,-1,0,1,0)"  // L chosen, A chosen in group 2
              "(1,0,-1,1,0)(2,0,-1,1,0)"  // L chosen, B chosen in group 2
              "(0,1,0,1,1)(0,2,0,1,1)"    // D chosen, A acts
              "(0,0,1,1,1)(0,0,2,1,1)");  // D chosen, B acts
}

TEST_F(LkomEnumerator, GroupsWithHighNumbersAreAlternativesToo) {
    // Letter codes beyond 250: the members still act one at a time.
    Hand_Over({}, {{1, 300}, {2, 300}, {3, 0}}, 0);
    std::vector<Combination> walk = Walk_All();
    EXPECT_EQ(Text(walk), "(1,0,1)(2,0,1)(1,0,2)(2,0,2)(0,1,1)(0,2,1)(0,1,2)(0,2,2)");

    // 251 alternative folders: the last gets group 261 and holds two load
    // cases, which are alternatives like in any other group.
    std::vector<Folder> folders(251, Folder{-1, 1});
    Hand_Over(folders, {{1, -251}, {2, -251}}, 0);
    ASSERT_EQ(Nchw_Highest_Group, 261);
    ASSERT_EQ(Nchw_Loadcase_Table.rows[0].group, 261);
    walk = Walk_All();
    ASSERT_EQ(walk.size(), 4u);
    for (const Combination& c : walk) EXPECT_EQ((c[0] != 0) + (c[1] != 0), 1) << Text({c});
    EXPECT_EQ(Lkom_Group_Count, 1);
}

TEST_F(LkomEnumerator, ImperfectionsWithAndWithoutBothSigns) {
    Lkom_Calc_Mode = 2;
    Hand_Over({}, {}, 2);
    Lkom_Imperfection_Signs = 1;
    // Columns: state and sign of the first, then of the second imperfection.
    EXPECT_EQ(Text(Walk_All()),
              "(1,1,1,1)"
              "(2,1,1,1)(2,-1,1,1)"
              "(1,1,2,1)(1,1,2,-1)"
              "(2,1,2,1)(2,-1,2,1)(2,1,2,-1)(2,-1,2,-1)");
    Lkom_Imperfection_Signs = 0;
    EXPECT_EQ(Text(Walk_All()), "(1,1,1,1)(2,1,1,1)(1,1,2,1)(2,1,2,1)");
}

TEST_F(LkomEnumerator, EachImperfectionPatternStartsTheLoadcasesAfresh) {
    Lkom_Calc_Mode = 2;
    Hand_Over({}, {{1, 0}, {2, 1}, {3, 1}}, 1);
    EXPECT_EQ(Text(Walk_All()),
              "(1,1,0,1,1)(2,1,0,1,1)(1,2,0,1,1)(2,2,0,1,1)"
              "(1,0,1,1,1)(2,0,1,1,1)(1,0,2,1,1)(2,0,2,1,1)"
              "(1,1,0,2,1)(2,1,0,2,1)(1,2,0,2,1)(2,2,0,2,1)"
              "(1,0,1,2,1)(2,0,1,2,1)(1,0,2,2,1)(2,0,2,2,1)");
}

TEST_F(LkomEnumerator, OtherCalculationModesNeverChangeAnImperfection) {
    Hand_Over({}, {{1, 0}}, 2);
    Lkom_Imperfection_Signs = 1;
    for (int mode : {0, 1, 3}) {
        SCOPED_TRACE(mode);
        Lkom_Calc_Mode = mode;
        Nchw_Imperfection_Table.rows[0].sign = 7;
        EXPECT_EQ(Text(Walk_All()), "(1,1,1,1,1)(2,1,1,1,1)");
    }
}

// ---- End of a walk ------------------------------------------------------

TEST_F(LkomEnumerator, WalkEndsAndStaysEnded) {
    Hand_Over({}, {{1, 0}, {2, 0}}, 0);
    EXPECT_EQ(Lkom_Next_Combination(0), 0) << "advance without a restart";

    ASSERT_EQ(Walk_All().size(), 4u);
    EXPECT_EQ(Lkom_Next_Combination(0), 0);
    EXPECT_EQ(Lkom_Next_Combination(0), 0);

    // The tables are handed over anew in the middle of a walk: it ends.
    EXPECT_EQ(Lkom_Next_Combination(1), 1);
    EXPECT_EQ(Lkom_Next_Combination(0), 1);
    Hand_Over({}, {{1, 0}}, 0);
    EXPECT_EQ(Lkom_Next_Combination(0), 0);
    EXPECT_EQ(Lkom_Next_Combination(1), 1);
    EXPECT_EQ(Lkom_Next_Combination(0), 1);
    EXPECT_EQ(Lkom_Next_Combination(0), 0);

    // Empty tables: one combination without anything.
    Hand_Over({}, {}, 0);
    EXPECT_EQ(Walk_All().size(), 1u);
}

TEST_F(LkomEnumerator, FolderLinksInACircleDoNotHang) {
    Hand_Over({{-1, 1}, {-1, 1}}, {{1, -1}, {2, -2}}, 0);
    // Corrupt links: each alternative folder the other's parent and member.
    Nchw_Folder_Item* f = Nchw_Folder_Table.rows;
    f[0].parent_row = &f[1];
    f[1].parent_row = &f[0];
    f[0].group = 12;
    f[1].group = 11;
    std::vector<Combination> walk = Walk_All();
    EXPECT_EQ(walk.size(), 4u) << Text(walk);
}

// ---- Random structures against a model ----------------------------------

// The walk written from its definition: imperfection sets slowest (first
// imperfection fastest), then the sign patterns of the acting ones, then
// the choices of group members (lowest group fastest), then the states of
// the acting load cases (first of the table fastest).
struct Model {
    struct Member {
        int folder;
        int index;
    };
    std::vector<std::vector<Member>> groups;  // ascending group numbers
    std::vector<Combination> walk;

    Model() {
        std::vector<int> numbers;
        auto add = [&](int g, Member m) {
            if (g <= 0) return;
            size_t k = 0;
            while (k < numbers.size() && numbers[k] < g) ++k;
            if (k == numbers.size() || numbers[k] != g) {
                numbers.insert(numbers.begin() + k, g);
                groups.insert(groups.begin() + k, std::vector<Member>{});
            }
            groups[k].push_back(m);
        };
        for (int i = 0; i < Nchw_Loadcase_Table.count; ++i)
            add(Nchw_Loadcase_Table.rows[i].group, {0, i});
        for (int i = 0; i < Nchw_Folder_Table.count; ++i)
            add(Nchw_Folder_Table.rows[i].group, {1, i});

        const int m = Lkom_Calc_Mode == 2 ? Nchw_Imperfection_Table.count : 0;
        for (unsigned set = 0; set < (1u << m); ++set) {
            int acting = 0;
            for (int i = 0; i < m; ++i) acting += (set >> i) & 1;
            unsigned patterns = Lkom_Imperfection_Signs ? 1u << acting : 1u;
            for (unsigned signs = 0; signs < patterns; ++signs) Choices(set, signs);
        }
    }

    void Choices(unsigned set, unsigned signs) {
        std::vector<size_t> choice(groups.size(), 0);
        for (;;) {
            States(choice, set, signs);
            size_t g = 0;
            while (g < groups.size() && choice[g] + 1 == groups[g].size()) choice[g++] = 0;
            if (g == groups.size()) return;
            ++choice[g];
        }
    }

    bool Chosen(const std::vector<size_t>& choice, int folder, int index) const {
        for (size_t g = 0; g < groups.size(); ++g)
            for (size_t k = 0; k < groups[g].size(); ++k)
                if (groups[g][k].folder == folder && groups[g][k].index == index)
                    return k == choice[g];
        return true;  // no member of any group
    }

    void States(const std::vector<size_t>& choice, unsigned set, unsigned signs) {
        const int n = Nchw_Loadcase_Table.count;
        std::vector<int> base(n);  // 1 acting, 0 unchosen member, -1 in an unchosen folder
        std::vector<int> digits;
        for (int i = 0; i < n; ++i) {
            base[i] = Chosen(choice, 0, i) ? 1 : 0;
            for (const Nchw_Folder_Item* f = Nchw_Loadcase_Table.rows[i].folder_row; f;
                 f = f->parent_row) {
                if (f->group != 0 &&
                    !Chosen(choice, 1, static_cast<int>(f - Nchw_Folder_Table.rows))) {
                    base[i] = -base[i];
                    break;
                }
            }
            if (base[i] > 0) digits.push_back(i);
        }
        for (unsigned bits = 0; bits < (1u << digits.size()); ++bits) {
            Combination c = base;
            for (size_t d = 0; d < digits.size(); ++d) c[digits[d]] = 1 + ((bits >> d) & 1);
            for (int i = 0; i < Nchw_Folder_Table.count; ++i) c.push_back(Chosen(choice, 1, i));
            int acting = 0;
            for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
                bool on = Lkom_Calc_Mode == 2 && ((set >> i) & 1);
                c.push_back(on ? 2 : 1);
                c.push_back(on && ((signs >> acting) & 1) ? -1 : 1);
                acting += on;
            }
            walk.push_back(c);
        }
    }
};

// The count of a walk: the sum over the choices of group members of 2^n,
// times the imperfection patterns in calculation mode 2.
std::uint64_t Formula(const Model& model) {
    std::uint64_t sum = 0;
    std::vector<size_t> choice(model.groups.size(), 0);
    for (;;) {
        int acting = 0;
        for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
            bool on = model.Chosen(choice, 0, i);
            for (const Nchw_Folder_Item* f = Nchw_Loadcase_Table.rows[i].folder_row; f && on;
                 f = f->parent_row)
                if (f->group != 0 &&
                    !model.Chosen(choice, 1, static_cast<int>(f - Nchw_Folder_Table.rows)))
                    on = false;
            acting += on;
        }
        sum += std::uint64_t{1} << acting;
        size_t g = 0;
        while (g < model.groups.size() && choice[g] + 1 == model.groups[g].size()) choice[g++] = 0;
        if (g == model.groups.size()) break;
        ++choice[g];
    }
    std::uint64_t patterns = 1;
    if (Lkom_Calc_Mode == 2)
        for (int i = 0; i < Nchw_Imperfection_Table.count; ++i)
            patterns *= Lkom_Imperfection_Signs ? 3 : 2;
    return sum * patterns;
}

// Counting over a part of the choices of group members takes the rest as
// their average: exact where every choice lets the same load cases act.
TEST_F(LkomEnumerator, CountOverPartOfTheChoicesEstimatesTheRest) {
    // Group of three and a free load case: 3 x 2^2.
    Hand_Over({}, {{1, 0}, {2, 1}, {3, 1}, {4, 1}}, 0);
    EXPECT_EQ(Lkom_Count_Combinations_Of_Walk(0), 12.0);
    EXPECT_EQ(Lkom_Count_Combinations_Of_Walk(1), 12.0);
    // L against folder D with X and Y: 2^1 + 2^2, the first choice alone
    // gives 2 x 2^1.
    Hand_Over({{-1, 1}, {0, 0}}, {{1, -1}, {2, -2}, {3, -2}}, 0);
    EXPECT_EQ(Lkom_Count_Combinations_Of_Walk(0), 6.0);
    EXPECT_EQ(Lkom_Count_Combinations_Of_Walk(1), 4.0);
    // Imperfections multiply in calculation mode 2 only.
    Hand_Over({}, {{1, 0}}, 2);
    Lkom_Calc_Mode = 2;
    Lkom_Imperfection_Signs = 1;
    EXPECT_EQ(Lkom_Count_Combinations_Of_Walk(0), 2.0 * 9.0);
    Lkom_Imperfection_Signs = 0;
    EXPECT_EQ(Lkom_Count_Combinations_Of_Walk(0), 2.0 * 4.0);
    Lkom_Calc_Mode = 1;
    EXPECT_EQ(Lkom_Count_Combinations_Of_Walk(0), 2.0);
}

TEST_F(LkomEnumerator, RandomStructuresFollowTheModel) {
    std::mt19937 rng(2024);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int with_groups = 0, with_folder_members = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<Folder> folders;
        std::vector<Loadcase> loadcases;
        Hand_Over_Random(pick, 5, 0, 7, 4, &folders, &loadcases);

        Model model;
        with_groups += !model.groups.empty();
        for (int i = 0; i < Nchw_Folder_Table.count; ++i)
            with_folder_members += Nchw_Folder_Table.rows[i].group > 0;
        std::vector<Combination> walk = Walk_All();
        ASSERT_EQ(walk.size(), Formula(model)) << "round " << round;
        // The count without walking: the same number, and the walk after
        // it starts afresh.
        ASSERT_EQ(Lkom_Count_Combinations_Of_Walk(0), static_cast<double>(walk.size())) << "round " << round;
        ASSERT_EQ(Lkom_Next_Combination(0), 0);
        ASSERT_EQ(Text(walk), Text(model.walk)) << "round " << round;
        ASSERT_EQ(Lkom_Group_Count, static_cast<int>(model.groups.size()));
    }
    EXPECT_GT(with_groups, 100);
    EXPECT_GT(with_folder_members, 30);
}

// The acting load cases are those in state 1 or 2 in table order, and an
// advance that says it changed only the first k of them left the list and
// the states of the others as they were (and changed one of the first k).
TEST_F(LkomEnumerator, AnAdvanceTellsWhichActingLoadcasesItChanged) {
    std::mt19937 rng(7);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int partial = 0, whole = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<Folder> folders;
        std::vector<Loadcase> loadcases;
        Hand_Over_Random(pick, 4, 1, 7, 3, &folders, &loadcases);
        auto acting = [] {
            const int* rows = nullptr;
            const int n = Lkom_Acting_Loadcases(&rows);
            return std::vector<int>(rows, rows + n);
        };
        ASSERT_EQ(Lkom_Next_Combination(1), 1);
        EXPECT_EQ(Lkom_Changed_Digits(), -1);
        std::vector<int> before = acting();
        Combination states = Current();
        for (int step = 0; Lkom_Next_Combination(0); ++step) {
            ASSERT_LT(step, 100000);
            const std::vector<int> now = acting();
            std::vector<int> expected;
            for (int i = 0; i < Nchw_Loadcase_Table.count; ++i)
                if (Nchw_Loadcase_Table.rows[i].current_state > 0) expected.push_back(i);
            ASSERT_EQ(now, expected) << "round " << round;
            const int k = Lkom_Changed_Digits();
            const Combination next = Current();
            if (k >= 1) {
                ++partial;
                ASSERT_EQ(now, before) << "round " << round;
                ASSERT_LE(k, static_cast<int>(now.size()));
                bool changed = false;
                for (size_t d = 0; d < now.size(); ++d) {
                    const size_t i = static_cast<size_t>(now[d]);
                    if (static_cast<int>(d) >= k) {
                        ASSERT_EQ(next[i], states[i]) << "round " << round;
                    }
                    changed = changed || next[i] != states[i];
                }
                EXPECT_TRUE(changed);
                // Nothing else changed: folders and imperfections stand.
                for (size_t i = static_cast<size_t>(Nchw_Loadcase_Table.count); i < next.size(); ++i)
                    ASSERT_EQ(next[i], states[i]) << "round " << round;
            } else {
                ASSERT_EQ(k, -1);
                ++whole;
            }
            before = now;
            states = next;
        }
        EXPECT_EQ(Lkom_Changed_Digits(), -1) << "after the end";
    }
    EXPECT_GT(partial, 1000);
    EXPECT_GT(whole, 100);
}

}  // namespace

// ---- What a walk passes over ----------------------------------------------------

namespace {

struct Skip_Case {
    const char* what;
    std::vector<unsigned char> loadcase_flags;  // F, A, B
    std::vector<unsigned char> imperfection_flags;
    int calc_mode;
    bool refuse_none;  // the pattern callback refuses the set without imperfections
    std::vector<std::int64_t> positions;  // of the combinations walked
    std::int64_t end;                     // the walk's length
};

int Refuse_None(void*) {
    for (int k = 0; k < Nchw_Imperfection_Table.count; ++k)
        if (Nchw_Imperfection_Table.rows[k].current_state == 2) return 1;
    return 0;
}

}  // namespace

// A free load case F and a letter group of A and B (table order F, A, B):
// the walk without skips is (F, A) in the states 11, 21, 12, 22 (positions
// 0 to 3), then (F, B) likewise (4 to 7). In calculation mode 2 with two
// imperfections and both signs, each of the sets none, 1+, 1-, 2+, 2-,
// (1+,2+), (1-,2+), (1+,2-), (1-,2-) repeats those 8 (72 in all). A
// combination with a variable load case in state 2 and no leading one in
// state 2 is passed over (by hand from the states at each position).
TEST_F(LkomEnumerator, SkipsPassOverWhatTheirFlagsSayAndKeepThePositions) {
    const unsigned char stand_in = LKOM_STAND_IN | LKOM_SILENT_FAVOURABLE;
    const unsigned char silent = LKOM_SILENT_FAVOURABLE;
    const std::vector<Skip_Case> cases = {
        {"no flags: everything", {0, 0, 0}, {}, 1, false, {0, 1, 2, 3, 4, 5, 6, 7}, 8},
        {"B silent, A stands in: B only unfavourable", {0, stand_in, silent}, {}, 1, false, {0, 1, 2, 3, 6, 7}, 8},
        {"A cannot stand in: nothing passed over", {0, silent, silent}, {}, 1, false, {0, 1, 2, 3, 4, 5, 6, 7}, 8},
        {"F only unfavourable", {LKOM_ONLY_UNFAVOURABLE, 0, 0}, {}, 1, false, {1, 3, 5, 7}, 8},
        {"F only favourable, B silent after A", {LKOM_ONLY_FAVOURABLE, stand_in, silent}, {}, 1, false, {0, 2, 6}, 8},
        {"B silent and only favourable: its whole block repeats A's",
         {0, stand_in, silent | LKOM_ONLY_FAVOURABLE}, {}, 1, false, {0, 1, 2, 3}, 8},
        {"F in neither state: nothing walked", {LKOM_ONLY_FAVOURABLE | LKOM_ONLY_UNFAVOURABLE, 0, 0}, {}, 1, false, {},
         8},
        {"imperfection 1 one sign, 2 never", {LKOM_ONLY_FAVOURABLE, 0, 0}, {LKOM_IMP_ONE_SIGN, LKOM_IMP_NEVER}, 2,
         false, {0, 2, 4, 6, 8, 10, 12, 14}, 72},
        {"imperfection 2 always, the set without any refused", {LKOM_ONLY_FAVOURABLE, 0, 0}, {0, LKOM_IMP_ALWAYS}, 2,
         true, {24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70}, 72},
        // (F, B) 12 and 22 have B unfavourable without A.
        {"A leads, B variable", {0, LKOM_LEADS, LKOM_VARIABLE}, {}, 1, false, {0, 1, 2, 3, 4, 5}, 8},
        {"A variable, B leads", {0, LKOM_VARIABLE, LKOM_LEADS}, {}, 1, false, {0, 1, 4, 5, 6, 7}, 8},
        // 21 refused in both blocks, and 22 where A is not chosen.
        {"F variable, A leads", {LKOM_VARIABLE, LKOM_LEADS, 0}, {}, 1, false, {0, 2, 3, 4, 6}, 8},
        // F stays unfavourable: only A unfavourable leads; B's block has none.
        {"F variable and only unfavourable, A leads", {LKOM_VARIABLE | LKOM_ONLY_UNFAVOURABLE, LKOM_LEADS, 0}, {}, 1,
         false, {3}, 8},
        {"F variable, none leads: only what has F favourable", {LKOM_VARIABLE, 0, 0}, {}, 1, false, {0, 2, 4, 6}, 8},
        {"F leads and is variable: nothing refused", {LKOM_VARIABLE | LKOM_LEADS, 0, 0}, {}, 1, false,
         {0, 1, 2, 3, 4, 5, 6, 7}, 8},
    };
    for (const Skip_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hand_Over({}, {{1, 0}, {2, 1}, {3, 1}}, c.calc_mode == 2 ? 2 : 0);
        Lkom_Calc_Mode = c.calc_mode;
        Lkom_Imperfection_Signs = 1;
        // The walk without skips, for the combination at each position.
        const std::vector<Combination> whole = Walk_All();
        ASSERT_EQ(static_cast<std::int64_t>(whole.size()), c.end);
        EXPECT_EQ(Lkom_Walk_Position(), c.end);
        const Lkom_Walk_Skips skips = {c.loadcase_flags.data(),
                                       c.imperfection_flags.empty() ? nullptr : c.imperfection_flags.data(),
                                       c.refuse_none ? Refuse_None : nullptr, nullptr};
        Lkom_Set_Walk_Skips(&skips);
        std::vector<std::int64_t> positions;
        for (int more = Lkom_Next_Combination(1); more; more = Lkom_Next_Combination(0)) {
            const std::int64_t p = Lkom_Walk_Position();
            ASSERT_TRUE(p >= 0 && p < c.end);
            EXPECT_EQ(Current(), whole[static_cast<size_t>(p)]) << "position " << p;
            positions.push_back(p);
            ASSERT_LE(positions.size(), whole.size());
        }
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(Lkom_Walk_Position(), c.end);
        Lkom_Set_Walk_Skips(nullptr);
    }
}

// Whether a walk takes its skips: not without skips, yes with them, not
// when it has more load cases than its positions allow (61 free ones).
TEST_F(LkomEnumerator, AWalkTellsWhetherItTakesItsSkips) {
    for (int n : {3, 61}) {
        SCOPED_TRACE(n);
        std::vector<Loadcase> loadcases;
        for (int i = 1; i <= n; ++i) loadcases.push_back({i, 0});
        Hand_Over({}, loadcases, 0);
        Lkom_Set_Walk_Skips(nullptr);
        ASSERT_EQ(Lkom_Next_Combination(1), 1);
        EXPECT_EQ(Lkom_Walk_Takes_Skips(), 0);
        const std::vector<unsigned char> flags(static_cast<size_t>(n), 0);
        const Lkom_Walk_Skips skips = {flags.data(), nullptr, nullptr, nullptr};
        Lkom_Set_Walk_Skips(&skips);
        ASSERT_EQ(Lkom_Next_Combination(1), 1);
        EXPECT_EQ(Lkom_Walk_Takes_Skips(), n <= 60 ? 1 : 0);
        Lkom_Set_Walk_Skips(nullptr);
    }
}

// Random structures with load cases flagged leading or variable among other
// flags: the walk is the walk with the other flags alone less the
// combinations in which no leading load case is in state 2 while a variable
// one is (taken from the states of each), in the same order; the count of
// combinations walked says as many, and an advance within a choice of
// members tells the acting load cases it changed.
TEST_F(LkomEnumerator, LeadingAndVariableFlagsPassOverWhatTheRuleRefuses) {
    std::mt19937 rng(23);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int refused = 0, jumps = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<Folder> folders;
        std::vector<Loadcase> loadcases;
        Hand_Over_Random(pick, 3, 1, 8, 2, &folders, &loadcases);
        std::vector<unsigned char> other(loadcases.size()), flags(loadcases.size());
        for (size_t i = 0; i < loadcases.size(); ++i) {
            other[i] = static_cast<unsigned char>(round % 2 ? pick(16) : 0);
            const int rule = pick(4);  // 0 none, 1 leads, 2 variable, 3 both
            flags[i] = static_cast<unsigned char>(other[i] | (rule & 1 ? LKOM_LEADS : 0) | (rule & 2 ? LKOM_VARIABLE : 0));
        }
        const std::vector<unsigned char> imp_flags(static_cast<size_t>(Nchw_Imperfection_Table.count), 0);
        auto refused_by_rule = [&](const Combination& c) {
            bool leads = false, variable = false;
            for (size_t i = 0; i < loadcases.size(); ++i) {
                if (c[i] != 2) continue;
                leads = leads || (flags[i] & LKOM_LEADS);
                variable = variable || (flags[i] & LKOM_VARIABLE);
            }
            return variable && !leads;
        };
        // The walk with the other flags, less what the rule refuses.
        Lkom_Walk_Skips skips = {other.data(), imp_flags.data(), nullptr, nullptr};
        Lkom_Set_Walk_Skips(&skips);
        std::vector<std::int64_t> expected;
        std::vector<Combination> at_expected;
        for (int more = Lkom_Next_Combination(1); more; more = Lkom_Next_Combination(0)) {
            const Combination c = Current();
            if (refused_by_rule(c)) {
                ++refused;
                continue;
            }
            expected.push_back(Lkom_Walk_Position());
            at_expected.push_back(c);
        }
        const std::int64_t end = Lkom_Walk_Position();
        skips.loadcases = flags.data();
        Lkom_Set_Walk_Skips(&skips);
        std::vector<std::int64_t> positions;
        Combination before;
        std::vector<int> acting_before;
        for (int more = Lkom_Next_Combination(1); more; more = Lkom_Next_Combination(0)) {
            ASSERT_LT(positions.size(), expected.size()) << "round " << round;
            const Combination c = Current();
            EXPECT_EQ(c, at_expected[positions.size()]) << "round " << round;
            const int* rows = nullptr;
            const int acting_count = Lkom_Acting_Loadcases(&rows);
            const std::vector<int> acting(rows, rows + acting_count);
            const int k = Lkom_Changed_Digits();
            if (k >= 1) {
                ASSERT_EQ(acting, acting_before) << "round " << round;
                for (size_t d = static_cast<size_t>(k); d < acting.size(); ++d)
                    EXPECT_EQ(c[static_cast<size_t>(acting[d])], before[static_cast<size_t>(acting[d])]) << "round " << round;
                if (Lkom_Walk_Position() > positions.back() + 1) ++jumps;
            }
            positions.push_back(Lkom_Walk_Position());
            before = c;
            acting_before = acting;
        }
        EXPECT_EQ(positions, expected) << "round " << round;
        EXPECT_EQ(Lkom_Walk_Position(), end) << "round " << round;
        EXPECT_EQ(Lkom_Count_Walked_Combinations(0), static_cast<double>(expected.size())) << "round " << round;
        Lkom_Set_Walk_Skips(nullptr);
    }
    // The rule had something to refuse, and the walk jumped over it.
    EXPECT_GT(refused, 1000);
    EXPECT_GT(jumps, 100);
}

// Random structures and flags: every combination walked with skips is the
// one at its position in the walk without them, positions rise, the walk
// ends at the whole walk's length, and flags that allow nothing to be
// passed over pass nothing over.
TEST_F(LkomEnumerator, SkipsOfRandomStructuresKeepTheOrderOfTheWalk) {
    std::mt19937 rng(11);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 300; ++round) {
        std::vector<Folder> folders;
        std::vector<Loadcase> loadcases;
        Hand_Over_Random(pick, 4, 1, 7, 3, &folders, &loadcases);
        const std::vector<Combination> whole = Walk_All();
        std::vector<unsigned char> lc_flags(loadcases.size()), imp_flags(static_cast<size_t>(Nchw_Imperfection_Table.count));
        const bool inert = round % 3 == 0;  // silent flags without stand-ins only
        for (auto& f : lc_flags) f = static_cast<unsigned char>(inert ? pick(2) * LKOM_SILENT_FAVOURABLE : pick(16));
        for (auto& f : imp_flags) f = static_cast<unsigned char>(inert ? 0 : pick(8));
        const Lkom_Walk_Skips skips = {lc_flags.data(), imp_flags.data(), nullptr, nullptr};
        Lkom_Set_Walk_Skips(&skips);
        std::int64_t last = -1;
        size_t walked = 0;
        for (int more = Lkom_Next_Combination(1); more; more = Lkom_Next_Combination(0)) {
            const std::int64_t p = Lkom_Walk_Position();
            ASSERT_GT(p, last) << "round " << round;
            ASSERT_LT(p, static_cast<std::int64_t>(whole.size())) << "round " << round;
            ASSERT_EQ(Current(), whole[static_cast<size_t>(p)]) << "round " << round << " position " << p;
            last = p;
            ++walked;
        }
        EXPECT_EQ(Lkom_Walk_Position(), static_cast<std::int64_t>(whole.size())) << "round " << round;
        // Flags without stand-ins pass over nothing, unless a member folder
        // brings no load case (it repeats the first member then).
        std::vector<int> filled(folders.size(), 0);
        for (const Loadcase& l : loadcases) {
            int f = l.group_code < 0 ? -1 - l.group_code : -1;
            for (size_t steps = 0; f >= 0 && steps <= folders.size(); ++steps, f = folders[static_cast<size_t>(f)].parent)
                filled[static_cast<size_t>(f)] = 1;
        }
        const bool every_folder_filled = std::find(filled.begin(), filled.end(), 0) == filled.end();
        if (inert && every_folder_filled) {
            EXPECT_EQ(walked, whole.size()) << "round " << round;
        }
        Lkom_Set_Walk_Skips(nullptr);
    }
}
