// The row flags of the EN 1992 part: from the rule strings of the running
// program's entry, or from its application number where its entry has a part
// mask alone; the show-all case sets every flag but R30. The rule scan runs
// once per process, so the cases run in a fresh one.
#include "annex/nad_ec2_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "annex/nad_apprules.h"
#include "annex_current_fixture.h"
#include "annex_fixture.h"
#include "kit/files.h"
#include "platform/curob.h"

namespace {

std::set<int> Rows_For(int application_number, int show_all = -1) {
    Set_CurOb_Application_Number(application_number);
    NAD_Get_Rule_Selection()->application_number = -1;
    NAD_Get_Application_Number();
    if (show_all >= 0) NAD_Get_Rule_Selection()->show_all = show_all;
    NAD_Set_EC2_Row_Flags();
    std::set<int> rows;
    for (int r = 0; r < NAD_EC2_ROW_COUNT; ++r) {
        EXPECT_TRUE(NAD_EC2_Row_Flags[r] == 0 || NAD_EC2_Row_Flags[r] == 1) << r;
        if (NAD_EC2_Row_Flags[r]) rows.insert(r);
    }
    return rows;
}

TEST(Nad_Ec2_Rows, FlagsByApplicationNumberAndRuleStrings) {
    annex_test::In_Fresh_Process([] {
        annex_test::Env_Directory exec{"EXEC"};
        auto add = [&exec](const std::string& path, const std::string& text) {
            std::filesystem::create_directories(std::filesystem::path(exec.File(path)).parent_path());
            Kit_Write_File(exec.File(path), text);
        };
        for (int number : {32, 84, 94, 114, 115, 220, 242, 219})
            add("M" + std::to_string(number) + "/APP0" + std::to_string(number) + ".DEF", "#NADS 32\n");
        add("R1/APP0501.DEF", "#NADS -1\n0 0 1010000000000000000000000000001 0 0 0 0 0 0 0\n");
        add("R2/APP0502.DEF", "#NADS -1\n0 0 11 0 0 0 0 0 0 0\n");  // R30 set when R30 and R31 are not

        std::set<int> all;
        for (int r = 0; r < NAD_EC2_ROW_COUNT; ++r) all.insert(r);
        std::set<int> all_but_30 = all;
        all_but_30.erase(30);
        struct Case {
            int number;
            int show_all;  // -1: as the selection leaves it
            std::set<int> rows;
        };
        const Case cases[] = {
            {32, -1, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
            {84, -1, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
            {94, -1, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
            {114, -1, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
            {115, -1, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
            {220, -1, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}},
            {242, -1, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}},
            {219, -1, {0, 2, 30}},
            {219, 1, all},
            {114, 1, all_but_30},  // R30 keeps its cleared value
            {501, -1, {0, 2, 30}},
            {502, -1, {0, 1, 30}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.number);
            EXPECT_EQ(Rows_For(c.number, c.show_all), c.rows);
        }
    });
}

}  // namespace
