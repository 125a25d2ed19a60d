// Red-black tree of generated collectives: the order of collectives, the
// tree's invariants after every insertion for ascending, descending and
// random keys, rejection of duplicates, freeing without callbacks, and
// allocation failures of the tree and its nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "nachweise/checks/TreeCompare.h"
#include "tests/nachweise/factors/nchw_fixture.h"

namespace {

using LkomTree = NchwLibrary;

// A collective owned by the test: (load-case number, total) pairs.
struct Collective {
    Nchw_Lkom lkom{};
    std::vector<Nchw_Lkom_Entry> entries;

    Collective(std::initializer_list<std::pair<int, double>> list) {
        for (auto [lc, total] : list) entries.push_back({lc, 0, 1.0, total, total});
        Bind();
    }
    Collective(const Collective& o) : lkom(o.lkom), entries(o.entries) { Bind(); }
    Collective& operator=(const Collective& o) {
        lkom = o.lkom;
        entries = o.entries;
        Bind();
        return *this;
    }
    void Bind() {
        lkom.entry_count = static_cast<int>(entries.size());
        lkom.entries = entries.empty() ? nullptr : entries.data();
    }
};

int Sign(int v) { return (v > 0) - (v < 0); }

// ---- Order of collectives -------------------------------------------------

struct Compare_Case {
    const char* what;
    Collective a;
    Collective b;
    int expected;  // sign of compare(a, b)
};

TEST_F(LkomTree, OrderOfCollectivesAsTable) {
    // 2.301 - 2.3 rounds to slightly more than 0.001 in binary: a plain
    // comparison with 0.001 would call these two different.
    ASSERT_GT(2.301 - 2.3, 0.001);

    const std::vector<Compare_Case> cases = {
        {"both without entries", {}, {}, 0},
        {"total differs by 0.0005", {{1, 1.35}}, {{1, 1.3505}}, 0},
        {"total differs by 0.002", {{1, 1.35}}, {{1, 1.352}}, -1},
        {"total differs by 0.002, other way", {{1, 1.352}}, {{1, 1.35}}, 1},
        {"total differs by exactly 0.001", {{1, 1.0}}, {{1, 1.001}}, 0},
        {"exactly 0.001, rounding upwards", {{1, 2.301}}, {{1, 2.3}}, 0},
        {"just above the tolerance", {{1, 2.3}}, {{1, 2.3011}}, -1},
        {"two entries before three, whatever the numbers",
         {{9, 1}, {9, 1}},
         {{1, 1}, {1, 1}, {1, 1}},
         -1},
        {"[1,2] before [1,3]", {{1, 1}, {2, 1}}, {{1, 1}, {3, 1}}, -1},
        {"stored order matters", {{2, 1}, {1, 1}}, {{1, 1}, {2, 1}}, 1},
        {"numbers decide before an earlier total", {{1, 1.5}, {2, 1}}, {{1, 1.0}, {3, 1}}, -1},
        {"second total decides when the first is within tolerance",
         {{1, 1.0}, {2, 1.35}},
         {{1, 1.0005}, {2, 1.5}},
         -1},
        {"imperfection numbers are negative", {{-2, 1}}, {{-1, 1}}, -1},
        {"load-case numbers far apart do not overflow", {{-2000000000, 1}}, {{2000000000, 1}}, -1},
    };
    for (const Compare_Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sign(Lkom_Compare_Collectives(&c.a.lkom, &c.b.lkom)), c.expected);
        EXPECT_EQ(Sign(Lkom_Compare_Collectives(&c.b.lkom, &c.a.lkom)), -c.expected);
    }
}

TEST_F(LkomTree, PartialFactorsAndFlagsTakeNoPartInTheOrder) {
    Collective a{{1, 1.35}, {2, 1.05}};
    Collective b = a;
    b.entries[0].factor_1 = 0.7;
    b.entries[0].factor_2 = 9.0;
    b.entries[1].unfavourable = 1;
    EXPECT_EQ(Lkom_Compare_Collectives(&a.lkom, &b.lkom), 0);

    // A count without entry array, and no collective at all, are empty.
    Collective empty{};
    Nchw_Lkom broken{};
    broken.entry_count = 3;
    EXPECT_EQ(Lkom_Compare_Collectives(&broken, &empty.lkom), 0);
    EXPECT_EQ(Lkom_Compare_Collectives(nullptr, &empty.lkom), 0);
    EXPECT_LT(Lkom_Compare_Collectives(nullptr, &a.lkom), 0);
}

// ---- Invariants -----------------------------------------------------------

struct Tree_Facts {
    std::string error;  // empty when every invariant holds
    int nodes = 0;
    int height = 0;
};

// Walks the subtree; returns its black height, or -1 after an error.
int Check_Subtree(const Lkom_Tree* tree, const Lkom_Tree_Node* node, const Lkom_Tree_Node* parent,
                  int depth, std::vector<const Nchw_Lkom*>& in_order, Tree_Facts& facts) {
    if (node == tree->nil) {
        facts.height = std::max(facts.height, depth);
        return 1;
    }
    if (!node) {
        facts.error = "missing child pointer";
        return -1;
    }
    if (node->parent != parent) {
        facts.error = "wrong parent link";
        return -1;
    }
    if (node->info != 0) {
        facts.error = "info word not 0";
        return -1;
    }
    if (node->red && (node->left->red || node->right->red)) {
        facts.error = "red node with a red child";
        return -1;
    }
    ++facts.nodes;
    int left = Check_Subtree(tree, node->left, node, depth + 1, in_order, facts);
    if (left < 0) return -1;
    in_order.push_back(node->key);
    int right = Check_Subtree(tree, node->right, node, depth + 1, in_order, facts);
    if (right < 0) return -1;
    if (left != right) {
        facts.error = "black heights differ";
        return -1;
    }
    return left + (node->red ? 0 : 1);
}

// The test's own validator of every red-black property of the tree.
Tree_Facts Validate(const Lkom_Tree* tree) {
    Tree_Facts facts;
    const Lkom_Tree_Node* nil = tree->nil;
    const Lkom_Tree_Node* root = tree->root;
    if (nil != &tree->nil_node || root != &tree->root_node)
        facts.error = "sentinels not embedded";
    else if (nil->red)
        facts.error = "nil node red";
    else if (root->red)
        facts.error = "root sentinel red";
    else if (root->right != nil || root->parent != nil)
        facts.error = "root sentinel links";
    else if (root->left->red)
        facts.error = "real root red";
    if (!facts.error.empty()) return facts;
    std::vector<const Nchw_Lkom*> in_order;
    if (Check_Subtree(tree, root->left, root, 0, in_order, facts) < 0) return facts;
    for (size_t i = 1; i < in_order.size(); ++i) {
        if (tree->compare(in_order[i - 1], in_order[i]) >= 0) {
            facts.error = "in-order walk not ascending at " + std::to_string(i);
            return facts;
        }
    }
    if (facts.nodes != tree->n_nodes) facts.error = "n_nodes differs from the nodes";
    return facts;
}

// Builds n distinct collectives whose order exercises every level of the
// comparison: entry count, load-case numbers, totals.
std::vector<Collective> Distinct_Keys(int n) {
    std::vector<Collective> keys;
    for (int i = 0; keys.size() < static_cast<size_t>(n); ++i) {
        int count = 1 + i % 3;
        Collective c{};
        for (int k = 0; k < count; ++k)
            c.entries.push_back({1 + (i / 3) % 7 + k, 0, 1.0, 1.0, 1.0});
        c.entries[count - 1].total = 1.0 + 0.05 * (i / 21);
        c.Bind();
        keys.push_back(c);
    }
    std::sort(keys.begin(), keys.end(), [](const Collective& a, const Collective& b) {
        return Lkom_Compare_Collectives(&a.lkom, &b.lkom) < 0;
    });
    for (size_t i = 1; i < keys.size(); ++i)
        EXPECT_NE(Lkom_Compare_Collectives(&keys[i - 1].lkom, &keys[i].lkom), 0) << "key " << i;
    return keys;
}

TEST_F(LkomTree, NewTreeHasItsInitialState) {
    Lkom_Tree* tree = Lkom_Create_Tree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->equal_keys_allowed, 0);
    EXPECT_EQ(tree->n_nodes, 0);
    EXPECT_EQ(tree->compare, &Lkom_Compare_Collectives);
    EXPECT_EQ(tree->destroy_key, nullptr);
    EXPECT_EQ(tree->destroy_info, nullptr);
    EXPECT_EQ(tree->nil->left, tree->nil);
    EXPECT_EQ(tree->nil->right, tree->nil);
    EXPECT_EQ(tree->nil->parent, tree->nil);
    EXPECT_EQ(tree->root->left, tree->nil);
    EXPECT_EQ(tree->root->key, nullptr);
    EXPECT_EQ(Validate(tree).error, "");
    Lkom_Free_Tree(tree);
}

TEST_F(LkomTree, InvariantsHoldAfterEveryInsertion) {
    const int n = 1200;
    std::vector<Collective> keys = Distinct_Keys(n);
    std::vector<int> ascending(n);
    for (int i = 0; i < n; ++i) ascending[i] = i;
    std::vector<int> descending(ascending.rbegin(), ascending.rend());
    std::vector<int> random = ascending;
    std::shuffle(random.begin(), random.end(), std::mt19937(4711));

    const std::pair<const char*, std::vector<int>*> orders[] = {
        {"ascending", &ascending}, {"descending", &descending}, {"random", &random}};
    for (auto [name, order] : orders) {
        SCOPED_TRACE(name);
        Lkom_Tree* tree = Lkom_Create_Tree();
        ASSERT_NE(tree, nullptr);
        testing::internal::CaptureStderr();
        int inserted = 0;
        for (int i : *order) {
            ASSERT_EQ(RBTreeInsert(tree, &keys[i].lkom), LKOM_TREE_INSERTED) << "key " << i;
            ++inserted;
            Tree_Facts facts = Validate(tree);
            ASSERT_EQ(facts.error, "") << "after " << inserted << " insertions";
            ASSERT_EQ(facts.nodes, inserted);
            // Balanced: no path more than twice as long as the black height allows.
            ASSERT_LE(facts.height, 2 * std::log2(inserted + 1.0) + 1e-9)
                << "after " << inserted << " insertions";
        }
        // Every key again (another object, equal content) is rejected.
        for (int i = 0; i < n; i += 37) {
            Collective copy = keys[i];
            copy.entries.back().total += 0.0004;
            EXPECT_EQ(RBTreeInsert(tree, &copy.lkom), LKOM_TREE_REJECTED) << "key " << i;
        }
        EXPECT_EQ(tree->n_nodes, n);
        EXPECT_EQ(Validate(tree).error, "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an assertion was printed";
        Lkom_Free_Tree(tree);
    }
}

TEST_F(LkomTree, RandomCandidatesAgreeWithALinearSearch) {
    // Candidates with repeats, as a generation produces them; totals on a
    // grid of 0.05 so that "within 0.001" is an equivalence.
    std::mt19937 rng(12345);
    Lkom_Tree* tree = Lkom_Create_Tree();
    ASSERT_NE(tree, nullptr);
    std::vector<Collective> candidates;
    candidates.reserve(3000);
    std::vector<const Collective*> kept;
    for (int i = 0; i < 3000; ++i) {
        Collective c{};
        int count = static_cast<int>(rng() % 4);
        for (int k = 0; k < count; ++k) {
            double total = 1.0 + 0.05 * static_cast<int>(rng() % 4) + (rng() % 2 ? 0.0004 : 0.0);
            c.entries.push_back({static_cast<int>(rng() % 4) + 1, 0, 1.0, total, total});
        }
        c.Bind();
        candidates.push_back(c);
        const Collective& cand = candidates.back();
        bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const Collective* k) {
            return Lkom_Compare_Collectives(&k->lkom, &cand.lkom) == 0;
        });
        int result = RBTreeInsert(tree, const_cast<Nchw_Lkom*>(&cand.lkom));
        ASSERT_EQ(result, duplicate ? LKOM_TREE_REJECTED : LKOM_TREE_INSERTED) << "candidate " << i;
        if (!duplicate) kept.push_back(&cand);
        ASSERT_EQ(Validate(tree).error, "") << "candidate " << i;
    }
    EXPECT_EQ(tree->n_nodes, static_cast<int>(kept.size()));
    EXPECT_GT(kept.size(), 100u);
    EXPECT_LT(kept.size(), 2000u);
    Lkom_Free_Tree(tree);
}

TEST_F(LkomTree, SameCollectiveTwiceIsRejected) {
    Lkom_Tree* tree = Lkom_Create_Tree();
    ASSERT_NE(tree, nullptr);
    Collective a{{1, 1.35}};
    EXPECT_EQ(RBTreeInsert(tree, &a.lkom), LKOM_TREE_INSERTED);
    EXPECT_EQ(RBTreeInsert(tree, &a.lkom), LKOM_TREE_REJECTED);
    EXPECT_EQ(tree->n_nodes, 1);
    EXPECT_EQ(tree->root->left->key, &a.lkom);
    EXPECT_EQ(tree->root->left->left, tree->nil);
    EXPECT_EQ(tree->root->left->right, tree->nil);

    // With equal keys allowed the equal key goes to the right.
    tree->equal_keys_allowed = 1;
    Collective b = a;
    EXPECT_EQ(RBTreeInsert(tree, &b.lkom), LKOM_TREE_INSERTED);
    EXPECT_EQ(tree->n_nodes, 2);
    EXPECT_EQ(tree->root->left->right->key, &b.lkom);
    Lkom_Free_Tree(tree);
}

int By_Number(const Nchw_Lkom* a, const Nchw_Lkom* b) {
    return (a->number > b->number) - (a->number < b->number);
}

TEST_F(LkomTree, AnotherInstalledOrderIsUsed) {
    // Ordered by number, collectives of equal content are different keys
    // and equal numbers are duplicates.
    Lkom_Tree* tree = Lkom_Create_Tree();
    ASSERT_NE(tree, nullptr);
    tree->compare = By_Number;
    std::vector<Collective> keys(50, Collective{{1, 1.0}});
    for (int i = 0; i < 50; ++i) keys[i].lkom.number = (i * 17) % 50;
    for (Collective& k : keys) ASSERT_EQ(RBTreeInsert(tree, &k.lkom), LKOM_TREE_INSERTED);
    Collective again{{2, 2.0}};
    again.lkom.number = 17;
    EXPECT_EQ(RBTreeInsert(tree, &again.lkom), LKOM_TREE_REJECTED);
    EXPECT_EQ(Validate(tree).error, "");
    EXPECT_EQ(tree->n_nodes, 50);
    Lkom_Free_Tree(tree);
}

// ---- Freeing --------------------------------------------------------------

std::vector<int> Destroyed;
void Record_Key(Nchw_Lkom* key) { Destroyed.push_back(key->number); }
void Record_Info(int info) { Destroyed.push_back(1000 + info); }

TEST_F(LkomTree, FreeingLeavesTheCollectivesOfTheHolderIntact) {
    Nchw_Check* check = Nchw_Create_Check();
    ASSERT_NE(check, nullptr);
    for (int i = 1; i <= 20; ++i) {
        Nchw_Lkom* l = Nchw_Create_Lkom(check);
        ASSERT_NE(l, nullptr);
        l->number = i;
        l->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(1, sizeof(Nchw_Lkom_Entry)));
        ASSERT_NE(l->entries, nullptr);
        l->entry_count = 1;
        l->entries[0] = {i, 0, 1.0, 1.5, 1.5};
        ++check->lkom_count;
    }
    LKOM_RBTree = Lkom_Create_Tree();
    ASSERT_NE(LKOM_RBTree, nullptr);
    for (Nchw_Lkom* l = check->lkom_head; l; l = l->next)
        ASSERT_EQ(RBTreeInsert(LKOM_RBTree, l), LKOM_TREE_INSERTED);
    Lkom_Free_Tree(LKOM_RBTree);
    EXPECT_EQ(LKOM_RBTree, nullptr);

    std::vector<Nchw_Lkom*> list = Walk(check->lkom_head, check->lkom_tail);
    ASSERT_EQ(list.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(list[i]->entry_count, 1);
        EXPECT_EQ(list[i]->entries[0].loadcase, i + 1);
        EXPECT_EQ(list[i]->entries[0].total, 1.5);
    }
}

TEST_F(LkomTree, FreeingCallsTheCallbacksThatAreSetChildrenFirst) {
    Lkom_Tree* tree = Lkom_Create_Tree();
    ASSERT_NE(tree, nullptr);
    std::vector<Collective> keys;
    keys.reserve(7);
    for (int i = 1; i <= 7; ++i) {
        keys.push_back(Collective{{i, 1.0}});
        keys.back().lkom.number = i;
    }
    for (Collective& k : keys) ASSERT_EQ(RBTreeInsert(tree, &k.lkom), LKOM_TREE_INSERTED);
    // Ascending insertion of 1..7 gives root 2 with children 1 and 4, and 4
    // with children 3 and 6, 6 with 5 and 7.
    ASSERT_EQ(tree->root->left->key->number, 2);
    tree->destroy_key = Record_Key;
    tree->destroy_info = Record_Info;
    Destroyed.clear();
    Lkom_Free_Tree_Nodes(tree, tree->nil);
    Lkom_Free_Tree_Nodes(tree, nullptr);
    EXPECT_TRUE(Destroyed.empty());
    Lkom_Free_Tree(tree);
    const std::vector<int> expected = {1,    1000, 3,    1000, 5,    1000, 7,
                                       1000, 6,    1000, 4,    1000, 2,    1000};
    EXPECT_EQ(Destroyed, expected);
}

// ---- Allocation failures and assertions ----------------------------------

TEST_F(LkomTree, FailedNodeAllocationKeepsTheCandidateUnindexed) {
    Lkom_Tree* tree = Lkom_Create_Tree();
    ASSERT_NE(tree, nullptr);
    Collective a{{1, 1.0}}, b{{2, 1.0}}, b_again{{2, 1.0}}, c{{3, 1.0}};
    ASSERT_EQ(RBTreeInsert(tree, &a.lkom), LKOM_TREE_INSERTED);

    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(RBTreeInsert(tree, &b.lkom), LKOM_TREE_UNINDEXED);
    EXPECT_EQ(tree->n_nodes, 1);
    EXPECT_EQ(Validate(tree).error, "");

    // A duplicate is found before anything is allocated.
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(RBTreeInsert(tree, &a.lkom), LKOM_TREE_REJECTED);
    Nchw_Fail_Next_Allocations(0);

    // The unindexed candidate is not in the tree: its equal goes in.
    EXPECT_EQ(RBTreeInsert(tree, &b_again.lkom), LKOM_TREE_INSERTED);
    EXPECT_EQ(RBTreeInsert(tree, &c.lkom), LKOM_TREE_INSERTED);
    EXPECT_EQ(tree->n_nodes, 3);
    EXPECT_EQ(Validate(tree).error, "");
    Lkom_Free_Tree(tree);

    EXPECT_EQ(RBTreeInsert(nullptr, &a.lkom), LKOM_TREE_UNINDEXED);
}

TEST_F(LkomTree, FailedTreeAllocationGivesNoTree) {
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Lkom_Create_Tree(), nullptr);
    Lkom_Free_Tree(nullptr);  // harmless
}

TEST_F(LkomTree, AssertionTextGoesToTheMessagePrinter) {
    testing::internal::CaptureStderr();
    Lkom_Print_Assertion(1, "never shown");
    Lkom_Print_Assertion(0, "nil_node not red in LeftRotate");
    Lkom_Print_Assertion(0, "50%s and %d stay text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assertion Failed: nil_node not red in LeftRotate\n"
              "Assertion Failed: 50%s and %d stay text\n");
}

}  // namespace
