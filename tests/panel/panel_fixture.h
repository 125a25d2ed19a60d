// Helpers of the panel tests: a scratch annex environment (DATA with the
// shipped annexes, an empty ZOZU) made once per test program, a scratch
// project directory that is the working directory while a test runs, whole
// files, what the program told the user on standard error, and the German
// numeric locale.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "catalogues/vm_annex.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "tests/panel/test_run.h"

namespace panel_test {

using German_Numbers = Kit_German_Numbers;

// DATA and ZOZU for the annex library, for the whole test program.
struct Annex_Environment {
    static void Ensure() { Kit_Annex_Data(); }
};

// The first UTF-8 multi-byte sequence in text (2 to 4 bytes, lead byte and
// continuation bytes as UTF-8 has them), with some context; "" when there
// is none. Output lists hold code page 437 only.
inline std::string First_Utf8_Sequence(const std::string& text) {
    const auto cont = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int n = 0;
        if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c >= 0xE0 && c <= 0xEF) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        bool all = n > 0;
        for (int k = 1; k <= n && all; ++k) all = cont(i + k);
        if (all) {
            const std::size_t from = i < 30 ? 0 : i - 30;
            return text.substr(from, 60);
        }
    }
    return "";
}

// Every group and row of both combination tables marked in use, so that
// every value of the tables is one the analysis reads and checks.
inline void Use_Every_Combination(Panel_Record& record) {
    for (Combination_Table* table : {&record.service_table, &record.design_table})
        for (Combination_Group& group : table->groups) {
            group.used = 1;
            for (Combination_Record& row : group.records) row.used = 1;
        }
}

// A scratch directory as the working directory, with Test_Run().identity.project_file_path
// naming "W1_03.inp" in it; the old working directory comes back after.
// Every output list (*.oli) a test leaves in it is scanned for UTF-8: the
// lists are code page 437, a UTF-8 sequence there is a literal written
// without its conversion.
class Project_Directory {
public:
    Project_Directory() {
        Annex_Environment::Ensure();
        std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s", "W1_03.inp");
    }
    ~Project_Directory() {
        for (const std::string& name : scratch_.Names()) {
            if (std::filesystem::path(name).extension() != ".oli") continue;
            const std::string found = First_Utf8_Sequence(Kit_Read_File(scratch_.File(name)));
            EXPECT_EQ(found, "") << name << " holds UTF-8 (the list is code page 437)";
        }
        Vm_Annex_EC5 = nullptr;
    }
    const std::string& Path() const { return scratch_.path(); }
    // Number of entries in the directory.
    int File_Count() const { return static_cast<int>(scratch_.Names().size()); }

private:
    const Kit_Scratch scratch_{"panel_test"};
    const Kit_Working_Dir working_dir_{scratch_.path()};
};

}  // namespace panel_test
