// The table switches of the EN 1995 part: set from the rule strings of the
// running program's entry, from its application number where its entry has
// a part mask alone, or all on. The rule scan runs once per process, so the
// cases run in a fresh one.
#include "annex/nad_ec5_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "annex/nad_apprules.h"
#include "annex_current_fixture.h"
#include "annex_fixture.h"
#include "kit/files.h"
#include "platform/curob.h"

namespace {

using Flags = std::array<int, NAD_EC5_ROW_COUNT>;

Flags Flags_For(int application_number, int show_all = -1) {
    Set_CurOb_Application_Number(application_number);
    NAD_Get_Rule_Selection()->application_number = -1;
    NAD_Get_Application_Number();
    if (show_all >= 0) NAD_Get_Rule_Selection()->show_all = show_all;
    NAD_EC5_Row_Flags[0] = 7;  // entry 0 is not used: it stays
    NAD_Set_EC5_Row_Flags();
    Flags flags;
    for (int i = 0; i < NAD_EC5_ROW_COUNT; ++i) flags[static_cast<std::size_t>(i)] = NAD_EC5_Row_Flags[i];
    return flags;
}

TEST(Nad_Ec5_Rows, SwitchesByRuleStringsAndByApplicationNumber) {
    annex_test::In_Fresh_Process([] {
        for (int i = 0; i < NAD_EC5_ROW_COUNT; ++i) EXPECT_EQ(NAD_EC5_Row_Flags[i], 1) << i;

        annex_test::Env_Directory exec{"EXEC"};
        auto add = [&exec](const std::string& path, const std::string& text) {
            std::filesystem::create_directories(std::filesystem::path(exec.File(path)).parent_path());
            Kit_Write_File(exec.File(path), text);
        };
        for (int number : {73, 74, 76, 77, 220, 242, 219})
            add("M" + std::to_string(number) + "/APP0" + std::to_string(number) + ".DEF", "#NADS 32\n");
        add("R1/APP0501.DEF", "#NADS -1\n0 0 0 0 0 101010101 0 0 0 0\n");
        add("R2/APP0502.DEF", "#NADS -1\n0 0 0 0 0 11 0 0 0 0\n");  // rows beyond the string are hidden
        add("R3/APP0503.DEF", "#NADS -1\n0 0 1 0 0 0 0 0 0 0\n");   // no rule string for part 5

        struct Case {
            int number;
            int show_all;  // -1: as the selection leaves it
            Flags flags;   // entries 0 .. 9
        };
        const Flags all = {7, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        const Flags clauses_only = {7, 0, 1, 0, 0, 0, 0, 0, 0, 0};
        const Case cases[] = {
            {74, -1, clauses_only},
            {73, -1, clauses_only},
            {76, -1, clauses_only},
            {77, -1, all},
            {219, -1, all},
            {220, -1, {7, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
            {242, -1, {7, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
            {74, 1, all},   // every rule shown
            {999, -1, all}, // no entry: every row visible
            {501, -1, {7, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
            {502, -1, {7, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
            {503, -1, all},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.number);
            EXPECT_EQ(Flags_For(c.number, c.show_all), c.flags);
        }
        // Switched off by one program, on again for the next.
        Flags_For(74);
        EXPECT_EQ(Flags_For(77), all);
    });
}

}  // namespace
