// The red-black tree that indexes the load collectives kept by a generation
// run, and the total order of collectives it is sorted by. The tree only
// points at collectives; it never owns or frees them. A collective equal to
// one in the tree (same entry count, same load-case numbers in the same
// order, totals within 0.001) is rejected, so one search down the tree
// tells whether a candidate is new. A collective must not change (entries,
// their count or their array) while the tree indexes it.
#pragma once

#include "nachweise/factors/checks_records/nchw_model.h"

struct Lkom_Tree_Node {
    Nchw_Lkom* key;  // the collective indexed by this node
    int info;        // 0; handed to the destroy-info callback
    int red;         // 1 red, 0 black
    Lkom_Tree_Node* left;
    Lkom_Tree_Node* right;
    Lkom_Tree_Node* parent;
    // Copies of the key's entry count and entries, so that a search under
    // Lkom_Compare_Collectives reads the entries without the collective.
    int entry_count;
    const Nchw_Lkom_Entry* entries;
};

struct Lkom_Tree {
    int equal_keys_allowed;  // 0: a key equal to one in the tree is rejected
    int n_nodes;             // successful insertions
    int (*compare)(const Nchw_Lkom* a, const Nchw_Lkom* b);
    void (*destroy_key)(Nchw_Lkom* key);  // optional, called when freeing
    void (*destroy_info)(int info);       // optional, called when freeing
    Lkom_Tree_Node* root;                 // root sentinel; the real root is root->left
    Lkom_Tree_Node* nil;                  // shared sentinel for every missing child
    Lkom_Tree_Node root_node;
    Lkom_Tree_Node nil_node;
};

// The tree of the generation run in progress, or none.
extern Lkom_Tree* LKOM_RBTree;

// Results of RBTreeInsert.
inline constexpr int LKOM_TREE_REJECTED = 0;  // equal to a key in the tree
inline constexpr int LKOM_TREE_INSERTED = 1;
inline constexpr int LKOM_TREE_UNINDEXED = 2;  // new, but no node could be made

// Total order of collectives: by entry count, then by the load-case numbers
// position by position (stored order), then by the total factors position
// by position, where totals that differ by no more than 0.001 are equal.
// Negative, 0 or positive as a orders before, equal to or after b. The
// partial factors and the flag word of an entry take no part. A missing
// collective or entry array counts as a collective without entries.
int Lkom_Compare_Collectives(const Nchw_Lkom* a, const Nchw_Lkom* b);

// A new empty tree ordered by Lkom_Compare_Collectives, equal keys not
// allowed, no destroy callbacks; none when memory runs out (the generation
// then searches its list linearly). Does not touch LKOM_RBTree.
Lkom_Tree* Lkom_Create_Tree();

// Inserts the collective. LKOM_TREE_REJECTED when an equal key is in the
// tree (and equal keys are not allowed): the tree is unchanged.
// LKOM_TREE_INSERTED when a node was added (n_nodes grows by one).
// LKOM_TREE_UNINDEXED when the collective is new but its node could not be
// allocated: the caller keeps it unindexed, n_nodes stays. The duplicate
// search runs before the allocation, so a shortage of memory never lets a
// duplicate through. Without a tree the result is LKOM_TREE_UNINDEXED.
int RBTreeInsert(Lkom_Tree* tree, Nchw_Lkom* lkom);

// Frees the subtree of the node, children first (left, right, node),
// calling the destroy callbacks that are set for each node's key and info.
// Nothing for the nil node or none.
void Lkom_Free_Tree_Nodes(Lkom_Tree* tree, Lkom_Tree_Node* node);

// Frees every node and the tree record; clears LKOM_RBTree when it pointed
// at this tree. The indexed collectives stay untouched (no callbacks set).
void Lkom_Free_Tree(Lkom_Tree* tree);

// Prints "Assertion Failed: <text>" through the message printer when the
// condition is 0; never stops anything.
void Lkom_Print_Assertion(int condition, const char* text);
