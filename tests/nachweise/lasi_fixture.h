// Shared helpers of the load-structuring assistant tests: an empty actions
// library, an empty template registry and the answers at their initial
// values before and after each test; the created objects as rows.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "einw_fixture.h"
#include "nachweise/lasi_building.h"
#include "nachweise/lasi_registry.h"
#include "nachweise/lasi_steel.h"
#include "support/txtkey.h"

class AssistLibrary : public EinwLibrary {
protected:
    void SetUp() override {
        EinwLibrary::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        EinwLibrary::TearDown();
    }
    static void Reset() {
        Assist_Reset_Registry();
        Assist_Reset_Building_Answers();
        Assist_Reset_Steel_Answers();
        Einw_Last_Imperfection_Id = 0;
    }

public:
    static std::string Trim(const char* text) { return Txt_Trim_Static(text); }

    struct Action_Row {
        std::string name;
        int kind, category;
        bool operator==(const Action_Row&) const = default;
    };
    static std::vector<Action_Row> Actions() {
        std::vector<Action_Row> rows;
        for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next)
            rows.push_back({Trim(a->name), a->kind, a->category});
        return rows;
    }
    static int Action_Position(const Einw_Action* action) {
        int n = 1;
        for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next, ++n)
            if (a == action) return n;
        return 0;
    }
    static int Folder_Position(const Einw_Folder* folder) {
        int n = 1;
        for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next, ++n)
            if (f == folder) return n;
        return 0;
    }
    // name, action position, folder position (0 none), group mode, letter
    struct Loadcase_Row {
        std::string name;
        int action, folder, mode, letter;
        bool operator==(const Loadcase_Row&) const = default;
    };
    static std::vector<Loadcase_Row> Loadcases() {
        std::vector<Loadcase_Row> rows;
        for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
            rows.push_back({Trim(l->name), Action_Position(l->action), Folder_Position(l->folder), l->group_mode,
                            l->group_letter});
        return rows;
    }
};

inline void PrintTo(const AssistLibrary::Action_Row& r, std::ostream* os) {
    *os << "{" << r.name << ", " << r.kind << ", " << r.category << "}";
}
inline void PrintTo(const AssistLibrary::Loadcase_Row& r, std::ostream* os) {
    *os << "{" << r.name << ", a" << r.action << ", f" << r.folder << ", " << r.mode << "/" << r.letter << "}";
}
