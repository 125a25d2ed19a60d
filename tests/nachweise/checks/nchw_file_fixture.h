// Shared helpers of the tests of the checks file sections and the checks
// block: a small catalogue in the private data directory, the general
// settings and the host values put back after each test, checks made from
// a few lines, and the text a writer writes.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "nachweise/checks/nchw_file.h"
#include "nachweise/checks/nchw_objects.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "nachweise/checks/nchw_state.h"
#include "nachweise/checks/nchw_types.h"
#include "tests/nachweise/checks/nchw_factors_fixture.h"
#include "tests/nachweise/checks/nchw_settings_saver.h"
#include "tests/nachweise/checks/nchw_timber_fixture.h"
#include "platform/cp437.h"

namespace nchw_file_test {

// Type 17: linear, a radio group of index 3 (values 1, 2), a check box of
// index 5 and a text line, object kinds 2 ("Stäbe") and 4 ("Knoten").
// Type 18: nonlinear, no options, one object kind 6. Type 19: no statement
// on the calculation mode, no object kinds. Type 224: timber in fire.
inline const char* CATALOGUE = R"(«»
17 1 1 1 3 1 7 1 15 2 1
«Biegung» «Biegenachweis» «HILFE_17»
0 0 0
3 A 0 4 1 # 20 «Knopf eins»
3 A 1 4 2 # 20 «Knopf zwei»
5 L 1 # 10 «Kästchen»
6 T 5 2 0 «Überschrift»
-1
2 2 0 «Stäbe» 4 0 «Knoten»
1.0

18 1 3 3 2 2 6 4 1 1 2
«Verformung» «» «»
0 0 0
-1
1 6 0 «Querschnitte»
1.0

19 1 1 1 1 1 0 0 4 4 0
«Stabilität» «» «»
0 0 0
-1
0
1.0

224 4 1 1 1 1 0 0 2 2 1
«Holz Brand» «» «»
0 0 0
-1
0
1.0
)";

using nchw_timber_test::Written;

// A file holding the bytes, open for reading; the caller closes it.
inline FILE* File_Of(const std::string& bytes) {
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

inline std::vector<Nchw_Check*> Checks() {
    std::vector<Nchw_Check*> checks;
    for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) checks.push_back(c);
    return checks;
}

inline std::string Padded(const std::string& text, std::size_t width) {
    std::string s = text.substr(0, width);
    s.resize(width, ' ');
    return s;
}

}  // namespace nchw_file_test

// The private data directory with the catalogue; settings and host values
// as at program start before and after each test.
class NchwFile : public NchwPrivateData {
protected:
    void SetUp() override {
        NchwPrivateData::SetUp();
        Nchw_Forget_Host_Objects();
        Nchw_Unload_Catalogue();
        Nchw_Set_Def_File_Name(nullptr);
        Write_File(cp437::From_Utf8(nchw_file_test::CATALOGUE), "nachweis.def");
        Write_File("", "nachweis.val");
        Save_Settings();
    }
    void TearDown() override {
        Restore_Settings();
        Nchw_Unload_Catalogue();
        NchwPrivateData::TearDown();
    }

    // A check of the catalogue type with the code, active, named and
    // numbered, its options at the type's defaults.
    static Nchw_Check* Add_Check(int number, int code, const char* name) {
        Nchw_Ensure_Catalogue();
        Nchw_Check* c = Nchw_Create_Check();
        c->number = number;
        c->flags = 1;
        c->type = Nchw_Find_Check_Type(code);
        std::snprintf(c->name, sizeof c->name, "%s", nchw_file_test::Padded(name, 50).c_str());
        if (c->type)
            for (int s = 0; s < NCHW_MAX_OPTIONS; ++s) c->options[s] = c->type->options[s].default_value;
        return c;
    }

    static Nchw_Extr* Add_Extr(Nchw_Check* c, int number, const char* name,
                               const std::vector<Nchw_Factor_Record>& rows) {
        Nchw_Extr* r = Nchw_Create_Extr(c);
        ++c->extr_count;
        r->number = number;
        std::snprintf(r->name, sizeof r->name, "%s", nchw_file_test::Padded(name, 30).c_str());
        r->table_mode = 2;
        r->rule[0] = r->rule[1] = 2;
        r->check_kind[0] = r->check_kind[1] = 1;
        if (!rows.empty()) {
            r->rows = static_cast<Nchw_Factor_Record*>(Nchw_Alloc_Block(rows.size(), sizeof(Nchw_Factor_Record)));
            std::memcpy(r->rows, rows.data(), rows.size() * sizeof(Nchw_Factor_Record));
            r->row_count = static_cast<int>(rows.size());
        }
        return r;
    }

    static Nchw_Lkom* Add_Lkom(Nchw_Check* c, int number, const char* name, const std::vector<Nchw_Lkom_Entry>& entries) {
        Nchw_Lkom* k = Nchw_Create_Lkom(c);
        ++c->lkom_count;
        k->number = number;
        std::snprintf(k->name, sizeof k->name, "%s", nchw_file_test::Padded(name, 30).c_str());
        k->rule[0] = k->rule[1] = 2;
        k->check_kind[0] = k->check_kind[1] = 1;
        if (!entries.empty()) {
            k->entries = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(entries.size(), sizeof(Nchw_Lkom_Entry)));
            std::memcpy(k->entries, entries.data(), entries.size() * sizeof(Nchw_Lkom_Entry));
            k->entry_count = static_cast<int>(entries.size());
        }
        return k;
    }

    static int* Object_List(const std::vector<int>& numbers) {
        auto* list = static_cast<int*>(Nchw_Alloc_Block(numbers.size() + 1, sizeof(int)));
        list[0] = static_cast<int>(numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) list[i + 1] = numbers[i];
        return list;
    }

private:
    Nchw_Saved_Settings saved_{};
    void Save_Settings() { saved_.Save(); }
    void Restore_Settings() { saved_.Restore(); }
};
