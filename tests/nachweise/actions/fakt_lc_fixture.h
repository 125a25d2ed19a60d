// Shared helpers of the per-load-case factor table tests: tables made by
// hand, their comparison, and bridge folders of the actions library.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "nachweise/actions/einw_handover.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/factors/fakt_lcfactors.h"

namespace fakt_test {

struct Entry {
    int number;
    double factor_1, factor_2;
};

// A table as the caller owns it (free it, or hand it to a function that
// consumes it).
inline Fakt_Loadcase_Factor_Table* Make_Table(int type, const std::vector<Entry>& entries) {
    auto* t = new Fakt_Loadcase_Factor_Table{static_cast<int>(entries.size()), type, nullptr};
    if (!entries.empty()) t->entries = new Fakt_Loadcase_Factor[entries.size()];
    for (std::size_t i = 0; i < entries.size(); ++i)
        t->entries[i] = {entries[i].number, entries[i].factor_1, entries[i].factor_2,
                         entries[i].factor_1 * entries[i].factor_2};
    return t;
}

// Type, numbers and both factors; the product is their product.
inline void Expect_Entries(const Fakt_Loadcase_Factor_Table* table, int type, const std::vector<Entry>& want) {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->type, type);
    ASSERT_EQ(table->count, static_cast<int>(want.size()));
    for (int i = 0; i < table->count; ++i) {
        SCOPED_TRACE(i);
        const Fakt_Loadcase_Factor& e = table->entries[i];
        EXPECT_EQ(e.number, want[static_cast<std::size_t>(i)].number);
        EXPECT_NEAR(e.factor_1, want[static_cast<std::size_t>(i)].factor_1, 1e-12);
        EXPECT_NEAR(e.factor_2, want[static_cast<std::size_t>(i)].factor_2, 1e-12);
        EXPECT_NEAR(e.product, e.factor_1 * e.factor_2, 1e-12);
    }
}

// Base psi 1 and gamma_F 1.5 for every category, 1.35 for the self weight
// 101, psi 0.6 for the temperature 110, nothing for the wind 112.
inline void Give_Base_Factors() {
    double psi[FAKT_BASE_FACTOR_COUNT], gamma[FAKT_BASE_FACTOR_COUNT];
    for (int i = 0; i < FAKT_BASE_FACTOR_COUNT; ++i) {
        psi[i] = 1.0;
        gamma[i] = 1.5;
    }
    gamma[101 - 101] = 1.35;
    psi[112 - 101] = 0.0;
    gamma[112 - 101] = 0.0;
    psi[110 - 101] = 0.6;
    Fakt_Set_Base_Factors(FAKT_BASE_FACTOR_COUNT, psi, gamma);
}

// A new folder of the bridge category (101 .. 127) under the action.
inline Einw_Folder* Bridge_Folder(Einw_Action* action, int category) {
    Einw_Folder* f = Einw_New_Folder();
    f->action = action;
    f->type = EINW_FOLDER_BRIDGE;
    f->bridge_category = category - 101;
    Einw_Store_Name(f->name, EINW_FOLDER_NAME_WIDTH, "Ordner");
    return f;
}

}  // namespace fakt_test
