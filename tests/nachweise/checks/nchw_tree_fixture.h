// Checks tree tests: an empty library with the checks window open, check
// types made by hand, and the tree read back row by row.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/nachweise/factors/nchw_fixture.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/checks/nchw_add.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_tree.h"
#include "nachweise/checks/nchw_update.h"
#include "platform/treeview.h"

class NchwTree : public NchwLibrary {
protected:
    void SetUp() override {
        NchwLibrary::SetUp();
        Reset_Tree();
        Nchw_Add_Forget();  // a window run before left its collective table dialog installed
        Nchw_Set_Manager_Open(1);
    }
    void TearDown() override {
        Nchw_Set_Manager_Open(0);
        Reset_Tree();
        NchwLibrary::TearDown();
    }
    static void Reset_Tree() {
        if (Nchw_Tree) deleteTreeView(Nchw_Tree);
        Nchw_Tree = nullptr;
        Nchw_Tree_Root = nullptr;
        Nchw_Selected_Numbers = {-1, -1, -1, -1};
        Nchw_Check_Type_Filter = nullptr;
        Nchw_Manager_Open = 0;
    }

    Nchw_Check_Type type_a{};
    Nchw_Check_Type type_121{};

    Nchw_Check* Check(int number, const char* name, Nchw_Check_Type* type = nullptr, int state = 2) {
        Nchw_Check* c = Nchw_Create_Check();
        c->number = number;
        std::snprintf(c->name, sizeof c->name, "%-50s", name);
        c->tree_state = state;
        c->type = type ? type : &type_a;
        if (!type_a.code) type_a.code = 7;
        return c;
    }
    // Numbers and names a new rule, collective or generation rule and counts
    // it in its check.
    template <class T>
    static T* Named(T* o, Nchw_Check* c, int number, const char* name, int& count) {
        o->number = number;
        o->check = c;
        std::snprintf(o->name, sizeof o->name, "%-30s", name);
        ++count;
        return o;
    }
    static Nchw_Extr* Extr(Nchw_Check* c, int number, const char* name) {
        return Named(Nchw_Create_Extr(c), c, number, name, c->extr_count);
    }
    static Nchw_Lkom* Lkom(Nchw_Check* c, int number, const char* name) {
        return Named(Nchw_Create_Lkom(c), c, number, name, c->lkom_count);
    }
    static Nchw_Genrule* Genrule(Nchw_Check* c, int number, const char* name) {
        return Named(Nchw_Create_Genrule(c), c, number, name, c->genrule_count);
    }

    struct Row {
        std::string text;
        int kind;
        int flags;
        void* object;
        bool operator==(const Row&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& os, const Row& r) {
        return os << "{" << r.text << ", " << r.kind << ", 0x" << std::hex << r.flags << std::dec << "}";
    }
    // The visible rows in order.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (int r = 0; Nchw_Tree; ++r) {
            TreeView_Element* e = getTreeViewElementAtPosition(Nchw_Tree, r);
            if (!e) break;
            EXPECT_EQ(e->item.picture, e->item.picture2);
            EXPECT_EQ(e->item.object, e->item.data);
            rows.push_back({e->item.text ? e->item.text : "", e->item.picture, e->item.flags, e->item.object});
        }
        return rows;
    }
    static TreeView_Element* Selected() {
        TreeView_Selection s{};
        return Nchw_Tree && getTreeViewSelection(Nchw_Tree, &s) ? s.item : nullptr;
    }
};
