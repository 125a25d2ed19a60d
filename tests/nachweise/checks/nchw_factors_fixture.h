// Shared helpers of the factor-file and factor-row tests: the build-time
// tables, empty item tables, the general settings at their defaults, the
// two switches of the row builders off, and a message sink that records
// every message instead of showing it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "tests/nachweise/checks/fakt_fixture.h"
#include "kit/files.h"
#include "nachweise/factors/fakt_situation.h"
#include "nachweise/checks/nchw_combsel.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/checks/nchw_types.h"
#include "tests/nachweise/factors/nchw_fixture.h"
#include "platform/curob.h"

namespace nchw_factor_test {

struct Recorded_Message {
    int kind;
    std::string title;  // "" without title
    std::vector<std::string> lines;
};

inline std::vector<Recorded_Message>& Messages() {
    static std::vector<Recorded_Message> messages;
    return messages;
}

inline void Record(int kind, const char* title, const char* const* lines, int count) {
    Recorded_Message m{kind, title ? title : "", {}};
    for (int i = 0; i < count; ++i) m.lines.emplace_back(lines[i] ? lines[i] : "");
    Messages().push_back(m);
}

// One action as the hand-over adds it.
struct Action {
    int number;
    int kind;       // 1..5, 99, 100
    int psi_index;  // 0..10
    int fatigue;
};

inline void Add_Actions(const std::vector<Action>& actions) {
    Nchw_Reset_Action_Table(static_cast<int>(actions.size()));
    for (const Action& a : actions) Nchw_Add_Action_Item(a.number, "E", a.kind, a.psi_index, a.fatigue, 0, 0);
}

inline void Select_All_Actions() {
    for (int i = 0; i < Nchw_Action_Table.count; ++i) Nchw_Action_Table.rows[i].selected = 1;
}

inline void Select_All_Loadcases() {
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) Nchw_Loadcase_Table.rows[i].selected = 1;
}

}  // namespace nchw_factor_test

// Tables, item tables, settings and switches as at program start; messages
// recorded. Tests make their check types on the fixture and their checks
// with Make_Check.
class NchwFactors : public FaktTables {
protected:
    void SetUp() override {
        FaktTables::SetUp();
        NchwLibrary_Clear();
        nchw_factor_test::Messages().clear();
        old_sink_ = Nchw_Set_Message_Sink(nchw_factor_test::Record);
        Nchw_Quiet_Factor_Warnings = 0;
        Nchw_NdT_Mode = 0;
        Nchw_Din1055_Gamma_G_Set = 1;
        Fakt_Design_Situation = -1;
        Set_CurOb_Application_Number(0);
    }
    void TearDown() override {
        Nchw_Set_Message_Sink(old_sink_);
        Nchw_Quiet_Factor_Warnings = 0;
        Nchw_NdT_Mode = 0;
        Nchw_Din1055_Gamma_G_Set = 1;
        Fakt_Design_Situation = -1;
        Set_CurOb_Application_Number(0);
        NchwLibrary_Clear();
        FaktTables::TearDown();
    }
    // The checks library emptied as its own fixture does it.
    static void NchwLibrary_Clear() {
        struct Library : NchwLibrary {
            using NchwLibrary::Clear;
        };
        Library::Clear();
    }

    // A check of a type with the code, default rule, check kind and
    // combination kind; extremisation allowed in calculation mode 0.
    Nchw_Check* Make_Check(int code, int rule, int check_kind, int combination_kind) {
        Nchw_Check_Type& type = types_.emplace_back();
        type = Nchw_Check_Type{};
        type.code = code;
        type.default_rule = rule;
        type.default_check_kind = check_kind;
        type.default_combination_kind = combination_kind;
        type.extr_mask = 1;
        Nchw_Check* check = Nchw_Create_Check();
        check->type = &type;
        return check;
    }

    static const std::vector<nchw_factor_test::Recorded_Message>& Messages() {
        return nchw_factor_test::Messages();
    }

private:
    Nchw_Message_Sink old_sink_ = nullptr;
    std::deque<Nchw_Check_Type> types_;
};

namespace nchw_factor_test {

// Rows built by a test; freed with the checks library's allocator.
struct Rows {
    Nchw_Factor_Record* rows = nullptr;
    int count = -1;
    Rows() = default;
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows() { Nchw_Free_Block(rows); }
};

inline const double* Table(const char* name) {
    const Fakt_Table_Entry* entry = Fakt_Find_Table(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry ? entry->values : Fakt_Zero_Table;
}

// Gives every table values of its own, all positive: entry i of the t-th
// table of the directory holds 1 + t + (i + 1) / 100. A row then shows by
// its values which tables were chosen.
inline void Make_Tables_Distinct() {
    for (int t = 0; t < FAKT_TABLE_COUNT; ++t)
        for (int i = 0; i < Fakt_Table_Directory[t].count; ++i)
            Fakt_Table_Directory[t].values[i] = 1 + t + (i + 1) / 100.0;
}

// The four tables of a combination by name.
struct Names {
    const char* psi_dom;
    const char* psi_sub;
    const char* gamma_sup;
    const char* gamma_inf;
};

// The row of an action under the named tables: gamma at the gamma index,
// psi at the psi index for kinds 2 and 4, else 1.0.
inline Nchw_Factor_Record Expected_Row(const Action& a, const Names& n) {
    const int g = a.kind == 99 || a.kind == 100 ? 5 : a.kind - 1;
    const bool variable = a.kind == 2 || a.kind == 4;
    return {a.number, variable ? Table(n.psi_dom)[a.psi_index] : 1.0,
            variable ? Table(n.psi_sub)[a.psi_index] : 1.0, Table(n.gamma_sup)[g], Table(n.gamma_inf)[g]};
}

inline void Expect_Rows(const Nchw_Factor_Record* rows, int count, const std::vector<Nchw_Factor_Record>& expected,
                        const std::string& where) {
    ASSERT_EQ(count, static_cast<int>(expected.size())) << where;
    ASSERT_NE(rows, nullptr) << where;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(rows[i].number, expected[i].number) << where << " row " << i;
        EXPECT_EQ(rows[i].psi_dom, expected[i].psi_dom) << where << " row " << i;
        EXPECT_EQ(rows[i].psi_sub, expected[i].psi_sub) << where << " row " << i;
        EXPECT_EQ(rows[i].gamma_sup, expected[i].gamma_sup) << where << " row " << i;
        EXPECT_EQ(rows[i].gamma_inf, expected[i].gamma_inf) << where << " row " << i;
    }
}

}  // namespace nchw_factor_test

// The factor fixture with a private data directory of its own (a scratch
// directory), and the factor file name at its default.
class NchwPrivateData : public NchwFactors {
protected:
    void SetUp() override {
        NchwFactors::SetUp();
        const char* old = CurOb_Privat_Datapath();
        had_old_ = old != nullptr;
        if (had_old_) old_ = old;
        Set_CurOb_Privat_Datapath(dir_.c_str());
        Nchw_Set_Val_File_Name(nullptr);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(had_old_ ? old_.c_str() : nullptr);
        Nchw_Set_Val_File_Name(nullptr);
        NchwFactors::TearDown();
    }
    // Writes the bytes as the file of that name in the directory.
    void Write_File(const std::string& bytes, const char* name) const { scratch_.Write(name, bytes); }
    // The lines of every console message so far.
    static std::vector<std::string> Console_Lines() {
        std::vector<std::string> lines;
        for (const auto& m : Messages())
            if (m.kind == NCHW_MESSAGE_CONSOLE) lines.insert(lines.end(), m.lines.begin(), m.lines.end());
        return lines;
    }
    const Kit_Scratch scratch_{"nchw_data"};
    const std::string dir_ = scratch_.path();

private:
    std::string old_;
    bool had_old_ = false;
};

// The check-type catalogue read from the private data directory: no
// catalogue, tree, colours or file name set before and after each test.
class NchwCatalogue : public NchwPrivateData {
protected:
    void SetUp() override {
        NchwPrivateData::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        NchwPrivateData::TearDown();
    }
    static void Reset() {
        Nchw_Unload_Catalogue();
        Nchw_Free_Type_Tree();
        std::memset(Nchw_Type_Colours, 0, sizeof Nchw_Type_Colours);
        Nchw_Set_Def_File_Name(nullptr);
    }
};
