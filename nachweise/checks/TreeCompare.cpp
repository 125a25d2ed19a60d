// Red-black tree of the collectives kept by a generation run: creation,
// insertion with rejection of equal keys, freeing, and the total order of
// collectives. Classic layout with a root sentinel (the real root is its
// left child) and one shared nil sentinel.
#include "nachweise/checks/TreeCompare.h"

#include <climits>

#include "platform/message.h"

Lkom_Tree* LKOM_RBTree = nullptr;

namespace {

// Totals closer than this are the same factor. The small excess keeps a
// difference of exactly 0.001 equal when the subtraction rounds upwards
// (2.301 - 2.3 gives 0.0010000000000000009).
constexpr double TOTAL_TOLERANCE = 0.001 + 1e-12;

int Clamped_Difference(long long a, long long b) {
    long long d = a - b;
    if (d < INT_MIN) return INT_MIN;
    if (d > INT_MAX) return INT_MAX;
    return static_cast<int>(d);
}

int Entry_Count(const Nchw_Lkom* lkom) {
    if (!lkom || !lkom->entries || lkom->entry_count < 0) return 0;
    return lkom->entry_count;
}

void Left_Rotate(Lkom_Tree* tree, Lkom_Tree_Node* x) {
    Lkom_Tree_Node* nil = tree->nil;
    Lkom_Tree_Node* y = x->right;
    x->right = y->left;
    if (y->left != nil) y->left->parent = x;
    y->parent = x->parent;
    if (x == x->parent->left)
        x->parent->left = y;
    else
        x->parent->right = y;
    y->left = x;
    x->parent = y;
    Lkom_Print_Assertion(!nil->red, "nil_node not red in LeftRotate");
}

void Right_Rotate(Lkom_Tree* tree, Lkom_Tree_Node* y) {
    Lkom_Tree_Node* nil = tree->nil;
    Lkom_Tree_Node* x = y->left;
    y->left = x->right;
    if (x->right != nil) x->right->parent = y;
    x->parent = y->parent;
    if (y == y->parent->left)
        y->parent->left = x;
    else
        y->parent->right = x;
    x->right = y;
    y->parent = x;
    Lkom_Print_Assertion(!nil->red, "nil_node not red in RightRotate");
}

// Restores the red-black properties above the new red node x.
void Insert_Fixup(Lkom_Tree* tree, Lkom_Tree_Node* x) {
    while (x->parent->red) {
        Lkom_Tree_Node* parent = x->parent;
        Lkom_Tree_Node* grand = parent->parent;
        if (parent == grand->left) {
            Lkom_Tree_Node* uncle = grand->right;
            if (uncle->red) {
                parent->red = 0;
                uncle->red = 0;
                grand->red = 1;
                x = grand;
            } else {
                if (x == parent->right) {
                    x = parent;
                    Left_Rotate(tree, x);
                }
                x->parent->red = 0;
                x->parent->parent->red = 1;
                Right_Rotate(tree, x->parent->parent);
            }
        } else {
            Lkom_Tree_Node* uncle = grand->left;
            if (uncle->red) {
                parent->red = 0;
                uncle->red = 0;
                grand->red = 1;
                x = grand;
            } else {
                if (x == parent->left) {
                    x = parent;
                    Right_Rotate(tree, x);
                }
                x->parent->red = 0;
                x->parent->parent->red = 1;
                Left_Rotate(tree, x->parent->parent);
            }
        }
    }
}

int Compare_Entries(int na, const Nchw_Lkom_Entry* a, int nb, const Nchw_Lkom_Entry* b) {
    if (na != nb) return Clamped_Difference(na, nb);
    for (int i = 0; i < na; ++i) {
        if (a[i].loadcase != b[i].loadcase) return Clamped_Difference(a[i].loadcase, b[i].loadcase);
    }
    for (int i = 0; i < na; ++i) {
        double d = a[i].total - b[i].total;
        if (d < -TOTAL_TOLERANCE) return -1;
        if (d > TOTAL_TOLERANCE) return 1;
    }
    return 0;
}

// The tree's comparison of a node with a new key. Under the order of
// collectives it reads the entries that the node keeps (one memory access
// less per level of the search).
int Compare_Node(const Lkom_Tree* tree, const Lkom_Tree_Node* node, const Nchw_Lkom* key,
                 int key_count) {
    if (tree->compare == Lkom_Compare_Collectives)
        return Compare_Entries(node->entry_count, node->entries, key_count,
                               key_count ? key->entries : nullptr);
    return tree->compare(node->key, key);
}

}  // namespace

int Lkom_Compare_Collectives(const Nchw_Lkom* a, const Nchw_Lkom* b) {
    const int na = Entry_Count(a);
    const int nb = Entry_Count(b);
    return Compare_Entries(na, na ? a->entries : nullptr, nb, nb ? b->entries : nullptr);
}

Lkom_Tree* Lkom_Create_Tree() {
    auto* tree = static_cast<Lkom_Tree*>(Nchw_Alloc_Block(1, sizeof(Lkom_Tree)));
    if (!tree) return nullptr;
    tree->equal_keys_allowed = 0;
    tree->n_nodes = 0;
    tree->compare = Lkom_Compare_Collectives;
    tree->destroy_key = nullptr;
    tree->destroy_info = nullptr;
    tree->nil = &tree->nil_node;
    tree->root = &tree->root_node;
    Lkom_Tree_Node* nil = tree->nil;
    nil->key = nullptr;
    nil->info = 0;
    nil->red = 0;
    nil->left = nil->right = nil->parent = nil;
    Lkom_Tree_Node* root = tree->root;
    root->key = nullptr;
    root->info = 0;
    root->red = 0;
    root->left = root->right = root->parent = nil;
    return tree;
}

int RBTreeInsert(Lkom_Tree* tree, Nchw_Lkom* lkom) {
    if (!tree) return LKOM_TREE_UNINDEXED;
    Lkom_Tree_Node* nil = tree->nil;

    // Search for the place first: an equal key ends the insertion before
    // anything is allocated.
    Lkom_Tree_Node* y = tree->root;
    Lkom_Tree_Node* x = tree->root->left;
    int last = 0;  // compare(y.key, new) of the last step
    const int count = Entry_Count(lkom);
    while (x != nil) {
        y = x;
        last = Compare_Node(tree, x, lkom, count);
        if (last > 0) {
            x = x->left;
        } else if (last == 0 && !tree->equal_keys_allowed) {
            return LKOM_TREE_REJECTED;
        } else {
            x = x->right;
        }
    }

    auto* node = static_cast<Lkom_Tree_Node*>(Nchw_Alloc_Block(1, sizeof(Lkom_Tree_Node)));
    if (!node) return LKOM_TREE_UNINDEXED;
    node->key = lkom;
    node->info = 0;
    node->entry_count = count;
    node->entries = count ? lkom->entries : nullptr;
    node->left = node->right = nil;
    node->parent = y;
    if (y == tree->root || last > 0)
        y->left = node;
    else
        y->right = node;
    Lkom_Print_Assertion(!nil->red, "nil_node not red in TreeInsertHelp");

    ++tree->n_nodes;
    node->red = 1;
    Insert_Fixup(tree, node);
    tree->root->left->red = 0;
    Lkom_Print_Assertion(!nil->red, "nil_node not red in RBTreeInsert");
    Lkom_Print_Assertion(!tree->root->red, "root not red in RBTreeInsert");
    return LKOM_TREE_INSERTED;
}

void Lkom_Free_Tree_Nodes(Lkom_Tree* tree, Lkom_Tree_Node* node) {
    if (!tree || !node || node == tree->nil) return;
    Lkom_Free_Tree_Nodes(tree, node->left);
    Lkom_Free_Tree_Nodes(tree, node->right);
    if (tree->destroy_key) tree->destroy_key(node->key);
    if (tree->destroy_info) tree->destroy_info(node->info);
    Nchw_Free_Block(node);
}

void Lkom_Free_Tree(Lkom_Tree* tree) {
    if (!tree) return;
    Lkom_Free_Tree_Nodes(tree, tree->root->left);
    if (LKOM_RBTree == tree) LKOM_RBTree = nullptr;
    Nchw_Free_Block(tree);
}

void Lkom_Print_Assertion(int condition, const char* text) {
    if (!condition) PrintMessage("Assertion Failed: %s\n", text ? text : "");
}
