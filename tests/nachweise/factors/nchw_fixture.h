// Shared helpers of the checks library tests: an empty library before and
// after each test, and a check of the links of a doubly linked list.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"

class NchwLibrary : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        Nchw_Fail_Next_Allocations(0);
        Nchw_Free_All_Checks();
        Nchw_Reset_Action_Table(0);
        Nchw_Reset_Folder_Table(0);
        Nchw_Reset_Loadcase_Table(0);
        Nchw_Reset_Imperfection_Table(0);
    }
};

// The nodes from head to tail; fails the test when a back link, the head's
// previous or the tail's next pointer is wrong.
template <class T>
std::vector<T*> Walk(T* head, T* tail) {
    std::vector<T*> nodes;
    T* prev = nullptr;
    for (T* n = head; n; n = n->next) {
        EXPECT_EQ(n->prev, prev) << "back link at position " << nodes.size();
        nodes.push_back(n);
        prev = n;
        if (nodes.size() > 10000) {
            ADD_FAILURE() << "list does not end";
            break;
        }
    }
    EXPECT_EQ(tail, prev) << "tail is not the last node";
    return nodes;
}
