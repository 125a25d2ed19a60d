// Shared helpers of the actions library tests: an empty library with its
// start settings before and after each test, and small builders.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "nachweise/actions/einw_model.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"

class EinwLibrary : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // The library as at the program's start (as every test of the program
    // starts, see module_state.cpp): also between the cases of one test.
    static void Clear() {
        Nchw_Fail_Next_Allocations(0);
        Einw_Forget_Library();
        Nchw_Snow_Switch = 0;
    }

    static Einw_Action* Action(int number, const char* name, int kind = 2, int category = 1) {
        Einw_Action* a = Einw_New_Action();
        a->id = Einw_Issue_Action_Id();
        a->number = number;
        a->kind = kind;
        a->category = category;
        Einw_Store_Name(a->name, EINW_NAME_WIDTH, name);
        return a;
    }
    static Einw_Folder* Folder(const char* name, Einw_Action* action, Einw_Folder* parent = nullptr, int type = 0) {
        Einw_Folder* f = Einw_New_Folder();
        f->action = action;
        f->parent = parent;
        f->type = type;
        Einw_Store_Name(f->name, EINW_FOLDER_NAME_WIDTH, name);
        return f;
    }
    static Einw_Loadcase* Loadcase(int number, const char* name, Einw_Action* action = nullptr,
                                   Einw_Folder* folder = nullptr) {
        Einw_Loadcase* l = Einw_New_Loadcase();
        l->id = Einw_Issue_Loadcase_Id();
        l->number = number;
        l->action = action;
        l->folder = folder;
        Einw_Store_Name(l->name, EINW_NAME_WIDTH, name);
        return l;
    }
    static Einw_Imperfection* Imperfection(int number, const char* name) {
        Einw_Imperfection* m = Einw_New_Imperfection();
        m->id = Einw_Issue_Imperfection_Id();
        m->number = number;
        Einw_Store_Name(m->name, EINW_NAME_WIDTH, name);
        return m;
    }
};
