// Shared helpers of the load-structuring assistant tests: an empty template
// registry and the answers at their initial values before and after each
// test, and the created objects as rows.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/assistant/assist_building.h"
#include "nachweise/assistant/assist_registry.h"
#include "nachweise/assistant/assist_scheme.h"
#include "nachweise/assistant/assist_steel.h"
#include "support/txtkey.h"

namespace assist_test {

// The assistant's registry, answers and run (group counter 0) as at its
// start, whatever ran before.
inline void Reset() {
    Assist_Reset_Registry();
    Assist_Begin_Run();
    Assist_Reset_Building_Answers();
    Assist_Reset_Steel_Answers();
    Einw_Last_Imperfection_Id = 0;
}

inline std::string Trim(const char* text) { return Txt_Trim_Static(text); }

struct Action_Row {
    std::string name;
    int kind, category;
    bool operator==(const Action_Row&) const = default;
};

template <class T>
int Position(const Einw_List<T>& list, const T* object) {
    int n = 1;
    for (const T* o = list.head; o; o = o->next, ++n)
        if (o == object) return n;
    return 0;
}

inline std::vector<Action_Row> Actions() {
    std::vector<Action_Row> rows;
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next)
        rows.push_back({Trim(a->name), a->kind, a->category});
    return rows;
}

// name, action position, folder position (0 none), group mode, letter
struct Loadcase_Row {
    std::string name;
    int action, folder, mode, letter;
    bool operator==(const Loadcase_Row&) const = default;
};

inline std::vector<Loadcase_Row> Loadcases() {
    std::vector<Loadcase_Row> rows;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        rows.push_back({Trim(l->name), Position(Einw_Action_List, l->action), Position(Einw_Folder_List, l->folder),
                        l->group_mode, l->group_letter});
    return rows;
}

inline void PrintTo(const Action_Row& r, std::ostream* os) {
    *os << "{" << r.name << ", " << r.kind << ", " << r.category << "}";
}
inline void PrintTo(const Loadcase_Row& r, std::ostream* os) {
    *os << "{" << r.name << ", a" << r.action << ", f" << r.folder << ", " << r.mode << "/" << r.letter << "}";
}

}  // namespace assist_test

class AssistLibrary : public EinwLibrary {
public:
    using Action_Row = assist_test::Action_Row;
    using Loadcase_Row = assist_test::Loadcase_Row;
    static std::string Trim(const char* text) { return assist_test::Trim(text); }
    static int Action_Position(const Einw_Action* a) { return assist_test::Position(Einw_Action_List, a); }
    static int Folder_Position(const Einw_Folder* f) { return assist_test::Position(Einw_Folder_List, f); }
    static std::vector<Action_Row> Actions() { return assist_test::Actions(); }
    static std::vector<Loadcase_Row> Loadcases() { return assist_test::Loadcases(); }

protected:
    void SetUp() override {
        EinwLibrary::SetUp();
        assist_test::Reset();
    }
    void TearDown() override {
        assist_test::Reset();
        EinwLibrary::TearDown();
    }
};
