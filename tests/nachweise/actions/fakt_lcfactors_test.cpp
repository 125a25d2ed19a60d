// Per-load-case factor tables: the standard table from the base factors
// with the division of the main-lane surcharges, the working array and its
// normalisation, preparing and resetting tables, and the text form with a
// reader that survives truncated and garbled files.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "tests/nachweise/actions/fakt_lc_fixture.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/factors/fakt_lcfactors.h"
#include "nachweise/factors/checks_records/nchw_items.h"

namespace {

using fakt_test::Bridge_Folder;
using fakt_test::Entry;
using fakt_test::Expect_Entries;
using fakt_test::Give_Base_Factors;
using fakt_test::Make_Table;


class FaktLoadcaseFactors : public EinwLibrary {
protected:
    void SetUp() override {
        EinwLibrary::SetUp();
        Einw_Register_With_Factors();  // as a host does at start-up
        saved_ = Fakt_Sheet_State;
        Fakt_Sheet_State.edit_mode = 0;
    }
    void TearDown() override {
        Fakt_Sheet_State = saved_;
        EinwLibrary::TearDown();
        Nchw_Reset_Loadcase_Table(0);
    }
    Fakt_Sheet_State_Record saved_{};
};

// Every test starts without base factors (see module_state.cpp).
TEST_F(FaktLoadcaseFactors, WithoutBaseFactorsThereIsNoStandardType) {
    ASSERT_EQ(Fakt_Have_Base_Factors(), 0);
    Einw_Action* a = Action(1, "Verkehr");
    Loadcase(1, "LF", a, Bridge_Folder(a, 116));
    EXPECT_EQ(Fakt_Make_Standard_Loadcase_Factors(), nullptr);
    EXPECT_EQ(Fakt_Prepare_Table(nullptr), nullptr);
    EXPECT_EQ(Fakt_Sheet_State.type_shown, FAKT_TABLE_USER_DEFINED);
    EXPECT_EQ(Fakt_Reset_Loadcase_Factor_Table(Make_Table(0, {{1, 1, 1}}), FAKT_TABLE_STANDARD), nullptr);
    EXPECT_EQ(Fakt_Sheet_State.type_shown, FAKT_TABLE_USER_DEFINED);
    // n <= 0 gives nothing.
    const double one = 1.0;
    Fakt_Set_Base_Factors(0, &one, &one);
    EXPECT_EQ(Fakt_Have_Base_Factors(), 0);
}

TEST_F(FaktLoadcaseFactors, StandardTableDividesTheMainLaneSurcharges) {
    Give_Base_Factors();
    Einw_Action* a = Action(1, "Brücke");
    Loadcase(1, "Eigengewicht", a, Bridge_Folder(a, 101));
    Einw_Folder* tandem = Bridge_Folder(a, 118);
    Loadcase(2, "Tandem 1", a, tandem);
    Loadcase(3, "Tandem 2", a, tandem);
    Loadcase(4, "Flächenüberlast", a, Bridge_Folder(a, 117));
    Loadcase(5, "Wind", a, Bridge_Folder(a, 112));  // base factors 0
    Loadcase(6, "ohne Ordner", a);
    Einw_Folder* uic = Bridge_Folder(a, 123);
    for (int n = 7; n <= 9; ++n) Loadcase(n, "UIC", a, uic);
    Loadcase(10, "Temperatur", a, Bridge_Folder(a, 110));

    Fakt_Loadcase_Factor_Table* t = Fakt_Make_Standard_Loadcase_Factors();
    Expect_Entries(t, FAKT_TABLE_STANDARD,
                   {{1, 1, 1.35}, {2, 1, 0.75}, {3, 1, 0.75}, {4, 1, 1.5},  // no folder of 116: full factor
                    {7, 1, 0.5}, {8, 1, 0.5}, {9, 1, 0.5}, {10, 0.6, 1.5}});
    Fakt_Free_Loadcase_Factor_Table(t);
    // Absent load cases are inactive in the load-case table.
    EXPECT_EQ(Nchw_Find_Loadcase_Item(5)->selected, 0);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(6)->selected, 0);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(2)->selected, 1);

    // Two alternative main lanes divide the surcharge 117 by two.
    Bridge_Folder(a, 116);
    Bridge_Folder(a, 116);
    t = Fakt_Make_Standard_Loadcase_Factors();
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->entries[3].factor_2, 0.75);
    Fakt_Free_Loadcase_Factor_Table(t);
}

TEST_F(FaktLoadcaseFactors, WorkArrayTakesMatchingNumbersOnly) {
    Einw_Action* a = Action(1, "A");
    Loadcase(3, "drei", a);
    Loadcase(5, "fünf", a);
    Fakt_Free_Loadcase_Factor_Table(Fakt_Prepare_Table(nullptr));  // hands the load structure over
    Fakt_Fill_Work_Factors(nullptr);
    Fakt_Loadcase_Factor_Table* none = Make_Table(0, {{4, 0.8, 1.5}, {6, 1, 1}});
    Fakt_Fill_Work_Factors(none);
    ASSERT_EQ(Fakt_Work_Factor_Count(), 2);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].selected, 0);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].selected, 0);
    EXPECT_EQ(Fakt_Work_Factors()[1].number, 5);
    EXPECT_EQ(Fakt_Work_Factors()[1].factor_1, 0.0);
    // The first matching entry counts.
    Fakt_Loadcase_Factor_Table* some = Make_Table(0, {{5, 0.8, 1.5}, {5, 0.5, 1}});
    Fakt_Fill_Work_Factors(some);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].selected, 1);
    EXPECT_DOUBLE_EQ(Fakt_Work_Factors()[1].product, 1.2);
    Fakt_Sheet_State.type_shown = FAKT_TABLE_USER_DEFINED;
    Fakt_Loadcase_Factor_Table* made = Fakt_New_Loadcase_Factor_Table(some);  // frees some
    Expect_Entries(made, FAKT_TABLE_USER_DEFINED, {{5, 0.8, 1.5}});
    Fakt_Free_Loadcase_Factor_Table(made);
    Fakt_Free_Loadcase_Factor_Table(none);
}

TEST_F(FaktLoadcaseFactors, NormalisationInBothModes) {
    Einw_Action* a = Action(1, "A");
    for (int n = 1; n <= 5; ++n) Loadcase(n, "LF", a);
    Fakt_Free_Loadcase_Factor_Table(Fakt_Prepare_Table(nullptr));
    struct Case {
        int mode;
        double f1, f2, product;    // given
        double w1, w2, wproduct;  // after
    } cases[] = {
        {1, 0, 0, 0.8, 0.8, 1, 0.8},
        {1, 0, 0, 1.35, 1, 1.35, 1.35},
        {1, 0.3, 0.2, 0, 1, 1, 1},
        {1, 2, 2, 1.0, 1, 1, 1},
        {0, 0, 1.5, 0, 1, 1.5, 1.5},
        {0, 0.7, 0, 9, 0.7, 1, 0.7},
        {0, 0, 0, 0, 1, 1, 1},
        {0, 0.8, 1.35, 0, 0.8, 1.35, 1.08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.product));
        Fakt_Fill_Work_Factors(nullptr);
        Nchw_Loadcase_Table.rows[0].selected = 1;
        Fakt_Loadcase_Factor& e = Fakt_Work_Factors()[0];
        e = {1, c.f1, c.f2, c.product};
        Fakt_Sheet_State.edit_mode = c.mode;
        Fakt_Normalise_Work_Factors();
        EXPECT_DOUBLE_EQ(e.factor_1, c.w1);
        EXPECT_DOUBLE_EQ(e.factor_2, c.w2);
        EXPECT_DOUBLE_EQ(e.product, c.wproduct);
        // Inactive entries stay as they are.
        EXPECT_EQ(Fakt_Work_Factors()[1].factor_1, 0.0);
        EXPECT_EQ(Fakt_Work_Factors()[1].product, 0.0);
    }
}

TEST_F(FaktLoadcaseFactors, PrepareAndResetByType) {
    Give_Base_Factors();
    Einw_Action* a = Action(1, "Brücke");
    Loadcase(1, "Eigengewicht", a, Bridge_Folder(a, 101));
    Loadcase(2, "Spur", a, Bridge_Folder(a, 116));

    // A user-defined table is rebuilt from the working array: entries of
    // load cases that no longer exist are dropped.
    Fakt_Loadcase_Factor_Table* t = Fakt_Prepare_Table(Make_Table(0, {{2, 0.8, 1.2}, {9, 1, 1}}));
    Expect_Entries(t, FAKT_TABLE_USER_DEFINED, {{2, 0.8, 1.2}});
    EXPECT_EQ(Fakt_Sheet_State.type_shown, FAKT_TABLE_USER_DEFINED);
    // A standard table is made anew from the base factors.
    Fakt_Free_Loadcase_Factor_Table(t);
    t = Fakt_Prepare_Table(Make_Table(1, {{2, 0.1, 0.1}}));
    Expect_Entries(t, FAKT_TABLE_STANDARD, {{1, 1, 1.35}, {2, 1, 1.5}});
    EXPECT_EQ(Fakt_Sheet_State.type_shown, FAKT_TABLE_STANDARD);
    // Any other type gives none, user-defined.
    Fakt_Free_Loadcase_Factor_Table(t);
    t = Fakt_Prepare_Table(Make_Table(7, {{2, 1, 1}}));
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(Fakt_Sheet_State.type_shown, FAKT_TABLE_USER_DEFINED);
    EXPECT_EQ(Nchw_Find_Loadcase_Item(2)->selected, 0);
    // None: a standard table while base factors exist.
    t = Fakt_Prepare_Table(nullptr);
    Expect_Entries(t, FAKT_TABLE_STANDARD, {{1, 1, 1.35}, {2, 1, 1.5}});

    t = Fakt_Reset_Loadcase_Factor_Table(t, FAKT_TABLE_USER_DEFINED);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(Fakt_Sheet_State.type_shown, FAKT_TABLE_USER_DEFINED);
    t = Fakt_Reset_Loadcase_Factor_Table(nullptr, FAKT_TABLE_STANDARD);
    Expect_Entries(t, FAKT_TABLE_STANDARD, {{1, 1, 1.35}, {2, 1, 1.5}});
    EXPECT_EQ(Fakt_Sheet_State.type_shown, FAKT_TABLE_STANDARD);
    Fakt_Free_Loadcase_Factor_Table(t);
}

// ---- Text form -----------------------------------------------------------------------

std::string Write_Text(const Fakt_Loadcase_Factor_Table* table) {
    FILE* f = tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(Fakt_Write_Loadcase_Factor_Table(f, table), 0);
    std::string text(static_cast<std::size_t>(ftell(f)), '\0');
    rewind(f);
    EXPECT_EQ(fread(text.data(), 1, text.size(), f), text.size());
    fclose(f);
    return text;
}

Fakt_Loadcase_Factor_Table* Read_Text(const std::string& text, Fakt_Loadcase_Factor_Table* old = nullptr) {
    FILE* f = tmpfile();
    if (!text.empty()) fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    Fakt_Loadcase_Factor_Table* t = Fakt_Read_Loadcase_Factor_Table(f, old);
    fclose(f);
    return t;
}

TEST(FaktLoadcaseFactorText, RoundTripKeepsTwoDecimals) {
    Fakt_Loadcase_Factor_Table* t = Make_Table(0, {{3, 0.8, 1.35}, {7, 1.234, 0.5}, {12, -0.001, 1.0}});
    const std::string text = Write_Text(t);
    EXPECT_EQ(text, " 3 0\n 3 0.80 1.35\n 7 1.23 0.50\n 12 0.00 1.00\n");
    Fakt_Loadcase_Factor_Table* back = Read_Text(text, t);  // the old table is freed
    Expect_Entries(back, 0, {{3, 0.8, 1.35}, {7, 1.23, 0.5}, {12, 0, 1}});
    Fakt_Free_Loadcase_Factor_Table(back);

    Fakt_Loadcase_Factor_Table* empty = Make_Table(1, {});
    EXPECT_EQ(Write_Text(empty), " 0 1\n");
    Fakt_Loadcase_Factor_Table* back_empty = Read_Text(" 0 1\n", empty);
    Expect_Entries(back_empty, 1, {});
    EXPECT_EQ(back_empty->entries, nullptr);
    Fakt_Free_Loadcase_Factor_Table(back_empty);
    EXPECT_EQ(Fakt_Write_Loadcase_Factor_Table(nullptr, nullptr), 1);
}

TEST(FaktLoadcaseFactorText, BadHeadersAndShortFiles) {
    struct Case {
        const char* text;
        bool table;
        std::vector<Entry> entries;
    } cases[] = {
        {"", false, {}},
        {" 2", false, {}},
        {"zwei 1", false, {}},
        {" -1 0\n", false, {}},
        {" 2000000000 1\n 1 1 1\n", false, {}},
        {" 99999999999 1\n", false, {}},
        {" 2.5 1\n", false, {}},
        {" 3 0\n 1 0.50 2.00\n 2 0.5", true, {{1, 0.5, 2}}},  // an early end cuts the table
        {" 2 0\r\n 1 0.50 2.00\r\n 4 1.00 1.35\r\n", true, {{1, 0.5, 2}, {4, 1, 1.35}}},
        {" 2 1\n 1 nan 1\n 2 1 1\n", true, {}},
        {" 2 1\n 1.5 1 1\n", true, {}},
        {" 1 0\n 5 1 1 7 7 7\n", true, {{5, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fakt_Loadcase_Factor_Table* t = Read_Text(c.text);
        if (!c.table) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        Expect_Entries(t, t ? t->type : 0, c.entries);
        Fakt_Free_Loadcase_Factor_Table(t);
    }
}

TEST(FaktLoadcaseFactorText, TruncatedAndGarbledFilesDoNotCrash) {
    const std::string good = " 4 0\n 1 0.80 1.35\n 2 1.00 1.50\n 3 0.60 1.50\n 4 0.20 1.00\n";
    const std::string garbage = "-e+.9x\r\n \t0123456789";
    unsigned seed = 12345;
    for (std::size_t cut = 0; cut <= good.size(); ++cut) {
        Fakt_Loadcase_Factor_Table* t = Read_Text(good.substr(0, cut));
        if (t) {
            EXPECT_LE(t->count, 4);
        }
        Fakt_Free_Loadcase_Factor_Table(t);
    }
    for (int round = 0; round < 500; ++round) {
        std::string text = good;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            const std::size_t at = (seed >> 8) % text.size();
            text[at] = garbage[(seed >> 20) % garbage.size()];
        }
        Fakt_Loadcase_Factor_Table* t = Read_Text(text);
        if (t) {
            EXPECT_GE(t->count, 0);
            EXPECT_LE(t->count, FAKT_MAX_TABLE_ENTRIES);
            for (int i = 0; i < t->count; ++i) EXPECT_NEAR(t->entries[i].product, t->entries[i].factor_1 * t->entries[i].factor_2, 1e-9);
        }
        Fakt_Free_Loadcase_Factor_Table(t);
    }
}

}  // namespace
