// Tests of the application rules: the scan of the rule files below EXEC,
// the selection by application number and the row questions of the
// editors and tables. The scan runs once per process, so each test scans
// in a fresh one.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "annex/nad_apprules.h"
#include "annex_current_fixture.h"
#include "annex_fixture.h"
#include "kit/files.h"
#include "platform/cp437.h"
#include "platform/curob.h"

namespace {

using annex_test::In_Fresh_Process;

// EXEC with rule files: (subdirectory/file name, contents).
struct Rule_Tree {
    annex_test::Env_Directory exec{"EXEC"};
    void Add(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(exec.File(path)).parent_path());
        Kit_Write_File(exec.File(path), text);
    }
};

// Re-selects the running program's entry, as a new program number would.
int Select_For(int application_number) {
    Set_CurOb_Application_Number(application_number);
    NAD_Get_Rule_Selection()->application_number = -1;
    return NAD_Get_Application_Number();
}

TEST(Nad_App_Rules, ScanSelectionAndRowsOfTheExamples) {
    In_Fresh_Process([] {
        Rule_Tree tree;
        // Rule strings for parts 2 and 5 ...
        tree.Add("Alpha/APP0042.DEF", "#NAME " + cp437::From_Utf8("«Wandtafel»") +
                                          "\nText\n#NADS -1\n0 0 1101 0 0 11 0 0 0 0\n");
        // ... a part mask alone, the name matched without regard to case,
        // "#GROUP" replacing "#SERVICE" by the text on the line after it ...
        tree.Add("Beta/app0032.def", "#NADS 32\n#SERVICE " + cp437::From_Utf8("«Decke»") +
                                         "\n#GROUP " + cp437::From_Utf8("«nicht dies»") + "\n" +
                                         cp437::From_Utf8("«Holzbau»") + "\n");
        // ... files that are ignored: "#NADS" 0, no "#NADS", no number above
        // 0 in the name, a file beside the subdirectories.
        tree.Add("Gamma/APP0007.DEF", "#NADS 0\n#NAME «Null»\n");
        tree.Add("Gamma/APP0008.DEF", "#NAME «Ohne»\n#NADSX\n");
        tree.Add("Gamma/APP0000.DEF", "#NADS 5\n");
        tree.Add("Gamma/APPX.DEF", "#NADS 5\n");
        tree.Add("Gamma/APP-003.DEF", "#NADS 5\n");
        tree.Add("Gamma/README.TXT", "#NADS 5\n");
        tree.Add("APP0070.DEF", "#NADS 5\n");
        // A second entry of number 42: the first one counts.
        tree.Add("Delta/APP0042.DEF", "#NADS 4\n");
        // CR LF, words over several lines, a word "1", lower-case umlauts,
        // a number with more than four digits.
        tree.Add("Epsilon/APP00551.DEF", Kit_With_Crlf("#NAME " + cp437::From_Utf8("«wände»") +
                                                               "\n#NADS -1\n1 0\n0 111\n0 0 0 0\n0 0\n"));
        // Overlong texts are cut.
        tree.Add("Zeta/APP0060.DEF", "#NADS 2\n#NAME " + cp437::From_Utf8("«" + std::string(90, 'n') + "»") +
                                         "\n#SERVICE " + cp437::From_Utf8("«" + std::string(90, 's') + "»") + "\n");

        Set_CurOb_Application_Number(42);
        NAD_Scan_Application_Rules();

        ASSERT_EQ(NAD_Get_App_Rule_Count(), 5);
        const NAD_App_Rule& alpha = *NAD_Get_App_Rule(0);
        EXPECT_EQ(alpha.display_name, "WANDTAFEL");
        EXPECT_EQ(alpha.service, "Bauteil");
        EXPECT_EQ(alpha.part_mask, 36);
        EXPECT_EQ(alpha.has_rule_strings, 1);
        EXPECT_EQ(alpha.application_number, 42);
        for (int part = 0; part < NAD_RULE_PARTS; ++part)
            EXPECT_EQ(alpha.rule_strings[part], part == 2 ? "1101" : part == 5 ? "11" : "") << part;

        const NAD_App_Rule& beta = *NAD_Get_App_Rule(1);
        EXPECT_EQ(beta.display_name, "BETA");
        EXPECT_EQ(beta.service, "Holzbau");
        EXPECT_EQ(beta.part_mask, 32);
        EXPECT_EQ(beta.has_rule_strings, 0);
        EXPECT_EQ(beta.application_number, 32);

        EXPECT_EQ(NAD_Get_App_Rule(2)->application_number, 42);
        EXPECT_EQ(NAD_Get_App_Rule(2)->display_name, "DELTA");

        const NAD_App_Rule& epsilon = *NAD_Get_App_Rule(3);
        EXPECT_EQ(epsilon.application_number, 55);
        EXPECT_EQ(epsilon.display_name, cp437::From_Utf8("WÄNDE"));
        EXPECT_EQ(epsilon.part_mask, 1 | 8);
        EXPECT_EQ(epsilon.rule_strings[0], "1");
        EXPECT_EQ(epsilon.rule_strings[3], "111");

        const NAD_App_Rule& zeta = *NAD_Get_App_Rule(4);
        EXPECT_EQ(zeta.display_name, std::string(NAD_APP_TEXT_LENGTH, 'N'));
        EXPECT_EQ(zeta.service, std::string(NAD_APP_TEXT_LENGTH, 's'));
        EXPECT_EQ(NAD_Get_App_Rule(5), nullptr);

        // Program 42: the first entry with rule strings is in force.
        const NAD_Rule_Selection_Record& selection = *NAD_Get_Rule_Selection();
        EXPECT_EQ(selection.scanned, 1);
        EXPECT_EQ(selection.optimised, 1);
        EXPECT_EQ(selection.entry_index, 0);
        EXPECT_EQ(selection.part_mask, 36);
        EXPECT_EQ(selection.show_all, 0);
        EXPECT_EQ(NAD_Get_Application_Number(), 42);
        EXPECT_EQ(NAD_Rules_Apply(), 1);
        struct Row {
            int part, row, visible;
        };
        for (Row r : {Row{2, 2, 0}, Row{2, 0, 1}, Row{2, 1, 1}, Row{2, 3, 1}, Row{2, 4, 0}, Row{0, 7, 1},
                      Row{5, 1, 1}, Row{5, 2, 0}, Row{2, -1, 0}, Row{10, 0, 1}, Row{-1, 0, 1}}) {
            EXPECT_EQ(NAD_Rule_Row_Visible(r.part, r.row), r.visible) << r.part << " " << r.row;
        }

        // Program 32: a part mask alone; the callers choose rows by number.
        EXPECT_EQ(Select_For(32), 32);
        EXPECT_EQ(selection.part_mask, 32);
        EXPECT_EQ(selection.entry_index, 1);
        EXPECT_EQ(NAD_Rules_Apply(), 0);
        for (int row = 0; row < 40; ++row) EXPECT_EQ(NAD_Rule_Row_Visible(2, row), 1);

        // A program without an entry, and one without a number: all rules.
        for (int number : {99, 7, 0}) {
            EXPECT_EQ(Select_For(number), 0) << number;
            EXPECT_EQ(selection.optimised, 0);
            EXPECT_EQ(selection.part_mask, NAD_ALL_PARTS_MASK);
            EXPECT_EQ(selection.show_all, 1);
            EXPECT_EQ(NAD_Rules_Apply(), 1);
            EXPECT_EQ(NAD_Rule_Row_Visible(2, 2), 1);
        }

        // The scan is not repeated.
        tree.Add("Eta/APP0099.DEF", "#NADS 1\n");
        NAD_Scan_Application_Rules();
        EXPECT_EQ(NAD_Get_App_Rule_Count(), 5);
    });
}

TEST(Nad_App_Rules, WithoutRuleFilesEveryRowIsShown) {
    In_Fresh_Process([] {
        Rule_Tree tree;
        Set_CurOb_Application_Number(42);
        // Before any scan, and after a scan of an EXEC without rule files.
        EXPECT_EQ(NAD_Rule_Row_Visible(2, 2), 1);
        EXPECT_EQ(NAD_Rules_Apply(), 1);
        NAD_Scan_Application_Rules();
        EXPECT_EQ(NAD_Get_Rule_Selection()->scanned, 1);
        EXPECT_EQ(NAD_Get_App_Rule_Count(), 0);
        EXPECT_EQ(NAD_Get_Application_Number(), 0);
        EXPECT_EQ(NAD_Get_Rule_Selection()->part_mask, NAD_ALL_PARTS_MASK);
        EXPECT_EQ(NAD_Rule_Row_Visible(5, 100), 1);
    });
}

TEST(Nad_App_Rules, AtMostThreeHundredEntriesAndGarbledFilesAreReadSafely) {
    In_Fresh_Process([] {
        Rule_Tree tree;
        const std::string text = "#NAME " + cp437::From_Utf8("«Wandtafel»") + "\n#SERVICE " +
                                 cp437::From_Utf8("«Wand»") + "\n#NADS -1\n0 0 1101 0 0 11 0 0 0 0\n#GROUP\n" +
                                 cp437::From_Utf8("«Holz»") + "\n";
        // Each fuzz input as the rule file of its own program number.
        std::vector<std::string> inputs = annex_test::Mutations(text, 200);
        int number = 1;
        for (const std::string& input : inputs) {
            char path[48];
            std::snprintf(path, sizeof path, "D%04d/APP%04d.DEF", number, number);
            tree.Add(path, input);
            ++number;
        }
        // Valid files beyond: the table ends at 300 entries.
        for (int i = 0; i < 300; ++i) {
            char path[32];
            std::snprintf(path, sizeof path, "Z%04d/APP%04d.DEF", i, 5000 + i);
            tree.Add(path, "#NADS 4\n");
        }
        Set_CurOb_Application_Number(1);
        NAD_Scan_Application_Rules();
        ASSERT_EQ(NAD_Get_App_Rule_Count(), NAD_MAX_APP_RULES);
        for (int i = 0; i < NAD_Get_App_Rule_Count(); ++i) {
            const NAD_App_Rule& rule = *NAD_Get_App_Rule(i);
            EXPECT_LE(rule.display_name.size(), static_cast<std::size_t>(NAD_APP_TEXT_LENGTH));
            EXPECT_LE(rule.service.size(), static_cast<std::size_t>(NAD_APP_TEXT_LENGTH));
            EXPECT_FALSE(rule.service.empty());
            EXPECT_FALSE(rule.display_name.empty());
            for (const std::string& rules : rule.rule_strings)
                EXPECT_LE(rules.size(), static_cast<std::size_t>(NAD_RULE_STRING_LENGTH));
        }
        // Whatever entry is in force, the row questions answer.
        for (int i = 0; i < NAD_Get_App_Rule_Count(); i += 7) {
            Select_For(NAD_Get_App_Rule(i)->application_number);
            for (int part = -1; part <= NAD_RULE_PARTS; ++part)
                for (int row = -1; row < 300; row += 13) {
                    int visible = NAD_Rule_Row_Visible(part, row);
                    EXPECT_TRUE(visible == 0 || visible == 1);
                }
        }
    });
}

}  // namespace
