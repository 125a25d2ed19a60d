// The annex tables of the output list: the exact text of the EN 1990,
// EN 1992, EN 1993 and EN 1996 tables of the shipped German annex, the rows
// chosen by the application rules, the value forms of the national variant,
// and the cases without a part or with a failing file. The annex library
// prepares itself and scans the rules once per process, so each test runs in
// a fresh one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "annex/nad_apprules.h"
#include "annex/nad_current.h"
#include "annex/nad_ec0.h"
#include "annex/nad_ec0_tables.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec2_tables.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec3_tables.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec6_tables.h"
#include "annex_current_fixture.h"
#include "annex_fixture.h"
#include "kit/files.h"
#include "platform/cp437.h"
#include "platform/curob.h"

namespace {

using annex_test::In_Fresh_Process;

// The expected text of a golden file (UTF-8 on disk) as CP437 bytes.
std::string Golden(const char* name) {
    const std::string text =
        Kit_Read_File(std::string(WT_SOURCE_DIR) + "/tests/annex/data/nad_tables/" + name);
    EXPECT_FALSE(text.empty()) << name;
    return cp437::From_Utf8(text);
}

std::string Printed(int (*printer)(FILE*), int expected_result = 0) {
    return annex_test::Text_Written([&](FILE* file) { EXPECT_EQ(printer(file), expected_result); });
}

// The lines of a text, for messages that show where two texts part.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(cp437::To_Utf8(line));
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(cp437::To_Utf8(line));
    return lines;
}

#define EXPECT_TEXT(actual, expected) EXPECT_EQ(Lines(actual), Lines(expected))

// The scratch directories with the shipped annexes, rule files of a few
// programs, and "Deutschland" in force.
struct German_Annex {
    annex_test::Annex_Directories dirs;
    explicit German_Annex(const std::vector<std::pair<std::string, std::string>>& rule_files = {}) {
        for (const auto& [path, text] : rule_files) {
            std::filesystem::create_directories(std::filesystem::path(dirs.exec.File(path)).parent_path());
            Kit_Write_File(dirs.exec.File(path), text);
        }
        Kit_Stderr_Of([] { NAD_Get_EC5(); });
        NAD_Set_Current_Name("Deutschland");
        Kit_Stderr_Of([] { EXPECT_EQ(NAD_Activate(), 1); });
        EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    }
};

// Makes the program with this application number the running one.
void Select_Program(int number) {
    Set_CurOb_Application_Number(number);
    NAD_Get_Rule_Selection()->application_number = -1;
    NAD_Get_Application_Number();
}

// A rule file whose rule strings are given for parts 0 .. 9.
std::pair<std::string, std::string> Rule_File(int number, const std::vector<std::string>& parts) {
    std::string text = "#NADS -1\n";
    for (int p = 0; p < 10; ++p) text += (p ? " " : "") + (p < static_cast<int>(parts.size()) ? parts[p] : "0");
    return {"P" + std::to_string(number) + "/APP0" + std::to_string(number) + ".DEF", text + "\n"};
}

// A rule file with a part mask alone: the application number decides.
std::pair<std::string, std::string> Mask_File(int number) {
    return {"M" + std::to_string(number) + "/APP0" + std::to_string(number) + ".DEF", "#NADS 623\n"};
}

// A file that takes no writes.
struct Read_Only_File {
    FILE* file = std::fopen("/dev/null", "r");
    ~Read_Only_File() {
        if (file) std::fclose(file);
    }
};

int Count_Of(const std::string& text, const char* utf8) { return annex_test::Count_Of(text, cp437::From_Utf8(utf8)); }

// ---- EN 1990 ------------------------------------------------------------------

TEST(Nad_EC0_Tables, BuildingAndBridgeTablesByRuleRowAndShowAll) {
    In_Fresh_Process([] {
        German_Annex annex({Rule_File(601, {"1"}), Rule_File(602, {"01"}), Rule_File(603, {"00"}),
                            Rule_File(604, {"11"})});
        const std::string buildings = Golden("ec0_buildings.txt");
        const std::string bridges = Golden("ec0_bridges.txt");

        Select_Program(601);
        EXPECT_TEXT(Printed(NAD_Print_EC0_Tables), buildings);

        // Bridges only: the heading of the national annexes comes first while
        // not every rule is shown, and is left out when every rule is.
        Select_Program(602);
        ASSERT_EQ(NAD_Get_Rule_Selection()->show_all, 0);
        EXPECT_TEXT(Printed(NAD_Print_EC0_Tables), bridges);
        const std::string heading = "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"_cp;
        ASSERT_NE(bridges.find(heading), std::string::npos);
        std::string without_heading = bridges;
        without_heading.erase(bridges.find(heading), heading.size());
        NAD_Get_Rule_Selection()->show_all = 1;
        EXPECT_TEXT(Printed(NAD_Print_EC0_Tables), without_heading);

        Select_Program(603);
        EXPECT_EQ(Printed(NAD_Print_EC0_Tables), "");
        Select_Program(604);
        EXPECT_TEXT(Printed(NAD_Print_EC0_Tables), buildings + bridges);
    });
}

TEST(Nad_EC0_Tables, SituationRowsValueFormsAndMissingPart) {
    In_Fresh_Process([] {
        German_Annex annex({Rule_File(601, {"1"}), Rule_File(602, {"01"})});
        Select_Program(601);
        const std::string text = Printed(NAD_Print_EC0_Tables);
        // The accidental table ends with its own row, the earthquake table
        // has the earthquake row in place of it; six rows each.
        const std::string accidental = "  der außergewöhnlichen Bemessungssituation\n"_cp;
        const std::string earthquake = "  der Erdbebenbemessungssituation\n";
        for (const bool is_accidental : {true, false}) {
            const std::size_t at = text.find(is_accidental ? accidental : earthquake);
            ASSERT_NE(at, std::string::npos);
            const std::string block = text.substr(at, text.find("#END_OF_TEXT", at) - at);
            EXPECT_EQ(annex_test::Count_Of(block, "\n"), 1 + 2 + 1 + 6) << block;
            EXPECT_EQ(Count_Of(block, "außergewöhnliche Einwirkungen"), is_accidental ? 1 : 0);
            EXPECT_EQ(Count_Of(block, "Erdbeben "), is_accidental ? 0 : 1);
        }

        // 1.5 is " 1.50" in the factor tables and "1.50" in the line of the
        // factor a; a value that would show as -0.00 shows as 0.00.
        NAD_EC0_Params* part = NAD_Get_EC0();
        part->values[NAD_EC0_Building_Gamma(0, 3, 0) - 1] = 1.5;
        part->values[NAD_EC0_Building_Gamma(0, 3, 1) - 1] = -0.001;
        part->values[NAD_EC0_Track_Factor(1) - 1] = 1.5;
        EXPECT_NE(Printed(NAD_Print_EC0_Tables).find(" Zwang                              1.50  0.00\n"),
                  std::string::npos);
        Select_Program(602);
        const std::string bridges = Printed(NAD_Print_EC0_Tables);
        EXPECT_NE(bridges.find(" ╬Ha ╬r 1.50 wenn nur 1 Gleis belastet wird\n"_cp), std::string::npos);
        // Bridge rows 11, 13 and 14 are not printed: 12 rows per situation.
        EXPECT_EQ(Count_Of(bridges, " Temperatur                             "), 4);
        EXPECT_EQ(Count_Of(bridges, " Vorspannung linear                     "), 4);

        // Without a part or a file nothing is written.
        EXPECT_EQ(annex_test::Text_Written([](FILE* f) { EXPECT_EQ(NAD_Print_EC0_Tables_Of(f, nullptr), 0); }), "");
        EXPECT_EQ(NAD_Print_EC0_Tables(nullptr), 0);
        Read_Only_File failing;
        EXPECT_EQ(NAD_Print_EC0_Tables(failing.file), -1);
    });
}

// ---- EN 1992 ------------------------------------------------------------------

TEST(Nad_EC2_Tables, GermanAnnexWithEveryRowAndWithoutAnOwnList) {
    In_Fresh_Process([] {
        German_Annex annex({Mask_File(219)});
        // No program entry: every rule is shown.
        EXPECT_TEXT(Printed(NAD_Print_EC2_Table), Golden("ec2_germany_all.txt"));
        // A program without its own list: R0, R2, R30; no fire or bridge table.
        Select_Program(219);
        EXPECT_TEXT(Printed(NAD_Print_EC2_Table), Golden("ec2_no_own_list.txt"));
        // The EN 1992-1-1 table alone begins with its own heading.
        const std::string details = Printed(NAD_Print_EC2_Details);
        EXPECT_EQ(details.rfind("#SHOWTABLE\n0 0 1\n DIN EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n", 0), 0u);
        EXPECT_NE(Golden("ec2_no_own_list.txt").find(details), std::string::npos);

        // Without a part or a file nothing is written.
        EXPECT_EQ(annex_test::Text_Written([](FILE* f) { EXPECT_EQ(NAD_Print_EC2_Table_Of(f, nullptr), 0); }), "");
        EXPECT_EQ(annex_test::Text_Written([](FILE* f) { EXPECT_EQ(NAD_Print_EC2_Details_Of(f, nullptr), 0); }),
                  "");
        EXPECT_EQ(NAD_Print_EC2_Table(nullptr), 0);
        Read_Only_File failing;
        EXPECT_EQ(NAD_Print_EC2_Table(failing.file), -1);
    });
}

TEST(Nad_EC2_Tables, ValueFormsByModeAndVariant) {
    In_Fresh_Process([] {
        German_Annex annex;  // every row shown
        NAD_EC2_Params* p = NAD_Get_EC2();
        struct Row {
            const char* national;  // variant nonzero, formula mode
            const char* formula;   // variant 0, formula mode
            const char* plain;     // fixed-value mode
            int NAD_EC2_Params::*mode;
        };
        const Row rows[] = {
            {" 5.8.3.1(1)   λ╬\\lim╬r s. NA-DE                 Grenzwert",
             " 5.8.3.1(1)   λ╬\\lim╬r = 16.00 / n╬/1/2╬r           Grenzwert",
             " 5.8.3.1(1)   λ╬\\lim╬r = 16.00                  Grenzwert", &NAD_EC2_Params::sel_lambda_lim},
            {" 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               Mindestbewehrung",
             " 9.2.1.1(1)   A╬\\s,min╬r =  0.26 f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n                     ≥ 0.0013 "
             "b╬\\t╬r d          Mindestbewehrung",
             " 9.2.1.1(1)   A╬\\s,min╬r = 0.26  cm²            Mindestbewehrung", &NAD_EC2_Params::sel_as_min_beam},
            {" 9.2.2(5)     ρ╬\\w,min╬r s. NA-DE               Mindestbewehrungsgrad",
             " 9.2.2(5)     ρ╬\\w,min╬r = 0.080 f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   Mindestbewehrungsgrad",
             " 9.2.2(5)     ρ╬\\w,min╬r = 0.080                Mindestbewehrungsgrad", &NAD_EC2_Params::sel_rho_w_min},
            {" 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              Vertikale",
             " 9.6.2(1)     A╬\\s,vmin╬r = 0.002 A╬\\c╬r            Vertikale",
             " 9.6.2(1)     A╬\\s,vmin╬r = 0.00                Vertikale", &NAD_EC2_Params::sel_as_vmin_wall},
        };
        p->lambda_lim_factor = 16.0;
        p->as_vmin_wall = 0.002;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.formula);
            p->variant = 1;
            p->*row.mode = NAD_EC2_FORMULA_FACTOR;
            EXPECT_EQ(Count_Of(Printed(NAD_Print_EC2_Details), row.national), 1);
            p->variant = 0;
            EXPECT_EQ(Count_Of(Printed(NAD_Print_EC2_Details), row.formula), 1);
            for (int variant : {0, 1}) {
                p->variant = variant;
                p->*row.mode = NAD_EC2_FIXED_VALUE;
                EXPECT_EQ(Count_Of(Printed(NAD_Print_EC2_Details), row.plain), 1);
            }
        }
        // k_p of unreinforced concrete: "s. NA-DE" under a variant whatever
        // the modes are.
        p->variant = 1;
        EXPECT_EQ(Count_Of(Printed(NAD_Print_EC2_Details), " 12.6.3(2)    k╬\\p╬r s. NA-DE "), 1);
        p->variant = 0;
        EXPECT_EQ(Count_Of(Printed(NAD_Print_EC2_Details), " 12.6.3(2)    k╬\\p╬r = 1.50 "), 1);

        // The lower bound of the columns' A_s,min from above 0.0001 on, in
        // both tables.
        for (double bound : {0.0, 0.0001, 0.00011, 0.004}) {
            SCOPED_TRACE(bound);
            p->column_lower_bound = bound;
            p->bridge_min_reinforcement_lower = bound;
            const std::string text = Printed(NAD_Print_EC2_Table);
            EXPECT_EQ(Count_Of(text, "\n                     ≥ "), bound > 0.0001 ? 2 : 0);
            EXPECT_EQ(Count_Of(text, "        Mindestbewehrung für Stützen [cm²]\n"), 2);
        }
    });
}

TEST(Nad_EC2_Tables, BridgeProgramsShowTheBridgeFactors) {
    In_Fresh_Process([] {
        German_Annex annex({Mask_File(114), Mask_File(94)});
        NAD_EC2_Params* p = NAD_Get_EC2();
        p->gamma_c_bridge[NAD_EC2_ACCIDENTAL] = 1.25;
        p->gamma_s_bridge[NAD_EC2_ACCIDENTAL] = 1.05;
        const char* accidental_bridge = "γ╬\\c╬r = 1.25   γ╬\\s╬r = 1.05         außergewöhnliche";
        const char* accidental_building = "γ╬\\c╬r = 1.30   γ╬\\s╬r = 1.00         außergewöhnliche";
        // 114: no building rows (R30), the bridges' rows and table (R31).
        Select_Program(114);
        std::string text = Printed(NAD_Print_EC2_Table);
        EXPECT_EQ(Count_Of(text, accidental_bridge), 1);
        EXPECT_EQ(Count_Of(text, accidental_building), 0);
        EXPECT_EQ(Count_Of(text, " 5.10.9(1)P "), 1);
        EXPECT_EQ(Count_Of(text, " DIN EN 1992-2 (EC 2, Betonbrücken)\n"), 1);
        EXPECT_EQ(Count_Of(text, " 3.1.6(1)P "), 0);
        EXPECT_EQ(Count_Of(text, " DIN EN 1992-1-2 "), 0);
        // 94: a building program.
        Select_Program(94);
        text = Printed(NAD_Print_EC2_Table);
        EXPECT_EQ(Count_Of(text, accidental_building), 1);
        EXPECT_EQ(Count_Of(text, accidental_bridge), 0);
        EXPECT_EQ(Count_Of(text, " 5.10.9(1)P "), 0);
        EXPECT_EQ(Count_Of(text, " DIN EN 1992-2 "), 0);
    });
}

// ---- EN 1993 ------------------------------------------------------------------

TEST(Nad_EC3_Tables, RowFlagsByApplicationAndRules) {
    In_Fresh_Process([] {
        std::vector<std::pair<std::string, std::string>> files;
        for (int number : {34, 242, 150, 151, 152, 153, 154, 219}) files.push_back(Mask_File(number));
        files.push_back(Rule_File(501, {"0", "0", "0", "1000000011"}));
        German_Annex annex(files);
        struct Case {
            int number;
            int show_all;  // -1: as the selection leaves it
            std::set<int> rows;
        };
        const Case cases[] = {
            {34, -1, {0, 4}},    {242, -1, {0, 4}},     {150, -1, {0, 1, 2, 3}},
            {151, -1, {0, 1, 4, 5}}, {152, -1, {0, 1, 2}}, {153, -1, {0, 1, 2}},
            {154, -1, {0, 1, 2, 6}}, {219, -1, {}},        {219, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
            {501, -1, {0, 8, 9}},    {501, 1, {0, 8, 9}},  // rule strings: show-all does not apply
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.number);
            Select_Program(c.number);
            if (c.show_all >= 0) NAD_Get_Rule_Selection()->show_all = c.show_all;
            NAD_Set_EC3_Row_Flags();
            std::set<int> rows;
            for (int r = 0; r < NAD_EC3_ROW_COUNT; ++r)
                if (NAD_EC3_Row_Flags[r]) rows.insert(r);
            EXPECT_EQ(rows, c.rows);
        }
    });
}

TEST(Nad_EC3_Tables, GermanAnnexTablesPerApplication) {
    In_Fresh_Process([] {
        German_Annex annex({Mask_File(150), Mask_File(151), Mask_File(219)});
        EXPECT_TEXT(Printed(NAD_Print_EC3_Tables), Golden("ec3_germany_all.txt"));

        // The EN 1993-1-8 table needs R0 and R3: shown for 150, not for 151.
        Select_Program(150);
        std::string text = Printed(NAD_Print_EC3_Tables);
        EXPECT_EQ(Count_Of(text, " DIN EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland\n"), 1);
        EXPECT_EQ(Count_Of(text, "γ╬\\M2╬r"), 1);
        EXPECT_EQ(Count_Of(text, "außergewöhnliche Situation"), 0);
        Select_Program(151);
        text = Printed(NAD_Print_EC3_Tables);
        EXPECT_EQ(Count_Of(text, "Anschlüsse"), 0);
        EXPECT_EQ(Count_Of(text, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"),
                  1);
        EXPECT_EQ(Count_Of(text, "γ╬\\M2╬r     = 1.15 "), 1);  // accidental γ_M2 (R1)
        EXPECT_EQ(Count_Of(text, "bzw. Beanspruchbarkeit"), 0);  // long explanation only with R2
        EXPECT_EQ(Count_Of(text, "              von χ╬\\LT╬r ansetzen              Allgemeiner Fall\n"), 1);
        NAD_Get_EC3()->part1.chi_lt_modification = 0;
        EXPECT_EQ(Count_Of(Printed(NAD_Print_EC3_Tables),
                           "              von χ╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"),
                  1);
        NAD_Get_EC3()->part1.chi_lt_modification = 1;

        // Without any flag: the title, the EN 1993-1-1 heading and the column
        // line only.
        Select_Program(219);
        const std::string empty_table = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                                        " Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n";
        text = Printed(NAD_Print_EC3_Tables);
        ASSERT_GE(text.size(), empty_table.size());
        EXPECT_EQ(text.substr(text.size() - empty_table.size()), empty_table);
        EXPECT_EQ(Count_Of(text, "#SHOWTABLE"), 3);
        EXPECT_EQ(Printed(NAD_Print_EC3_8_Table), "");
        EXPECT_EQ(Printed(NAD_Print_EC3_6_Table), "");

        // Each table on its own, under its flags.
        Select_Program(150);
        EXPECT_EQ(Count_Of(Printed(NAD_Print_EC3_8_Table), "#SHOWTABLE"), 2);
        EXPECT_EQ(Printed(NAD_Print_EC3_1_9_Table), "");
        NAD_Get_Rule_Selection()->show_all = 1;
        const std::string all = Golden("ec3_germany_all.txt");
        for (int (*table)(FILE*) : {NAD_Print_EC3_1_Table, NAD_Print_EC3_8_Table, NAD_Print_EC3_1_5_Table,
                                    NAD_Print_EC3_1_9_Table, NAD_Print_EC3_6_Table}) {
            const std::string one = Printed(table);
            EXPECT_FALSE(one.empty());
            EXPECT_NE(all.find(one), std::string::npos) << cp437::To_Utf8(one);
        }

        EXPECT_EQ(annex_test::Text_Written([](FILE* f) { EXPECT_EQ(NAD_Print_EC3_Tables_Of(f, nullptr), 0); }), "");
        EXPECT_EQ(NAD_Print_EC3_Tables(nullptr), 0);
        Read_Only_File failing;
        EXPECT_EQ(NAD_Print_EC3_Tables(failing.file), -1);
    });
}

// ---- EN 1996 ------------------------------------------------------------------

TEST(Nad_EC6_Table, RowsByApplicationAndRules) {
    In_Fresh_Process([] {
        German_Annex annex({Mask_File(94), Mask_File(100), Mask_File(219), Rule_File(501, {"0", "0", "0", "0", "0",
                                                                                          "0", "01"}),
                            Rule_File(502, {"0", "0", "0", "0", "0", "0", "1"})});
        Select_Program(94);
        EXPECT_TEXT(Printed(NAD_Print_EC6_Table), Golden("ec6_germany_94.txt"));
        struct Case {
            int number;
            int a, b;
        };
        for (const Case& c : {Case{94, 1, 1}, Case{100, 1, 1}, Case{219, 1, 0}, Case{501, 0, 1}, Case{502, 1, 0}}) {
            SCOPED_TRACE(c.number);
            Select_Program(c.number);
            const std::string text = Printed(NAD_Print_EC6_Table);
            EXPECT_EQ(NAD_EC6_Row_Flags[0], c.a);
            EXPECT_EQ(NAD_EC6_Row_Flags[1], c.b);
            EXPECT_EQ(Count_Of(text, " 2.4.3 "), c.a);
            EXPECT_EQ(Count_Of(text, " 2.4.4        γ╬\\M╬r = 1.00  "), c.a);
            EXPECT_EQ(Count_Of(text, "- außergewöhnliche Bemessungssituation\n"), c.a && c.b ? 1 : 0);
            EXPECT_EQ(Count_Of(text, "- Erdbeben-Bemessungssituation\n"), c.a && c.b ? 1 : 0);
            if (!c.a) {
                // Three headings and the column line only.
                const std::string column_line = " Kapitel      Wert                          Bedeutung\n#END_OF_TEXT\n";
                EXPECT_EQ(Count_Of(text, "#SHOWTABLE"), 3);
                ASSERT_GE(text.size(), column_line.size());
                EXPECT_EQ(text.substr(text.size() - column_line.size()), column_line);
            }
        }
        // 1.5 left-aligned in five places.
        Select_Program(219);
        NAD_Get_EC6()->gamma_m_persistent = 1.5;
        EXPECT_EQ(Count_Of(Printed(NAD_Print_EC6_Table), "γ╬\\M╬r = 1.50                     - ständige"), 1);

        EXPECT_EQ(annex_test::Text_Written([](FILE* f) { EXPECT_EQ(NAD_Print_EC6_Table_Of(f, nullptr), 0); }), "");
        EXPECT_EQ(NAD_Print_EC6_Table(nullptr), 0);
        Read_Only_File failing;
        EXPECT_EQ(NAD_Print_EC6_Table(failing.file), -1);
    });
}

// ---- Numbers ------------------------------------------------------------------

TEST(Nad_Tables_Numbers, PointsUnderAGermanLocale) {
    {
        annex_test::German_Numbers probe;
        if (!probe.Active()) GTEST_SKIP() << "no German locale on this system";
    }
    In_Fresh_Process([] {
        German_Annex annex({Rule_File(601, {"1"}), Mask_File(94)});
        annex_test::German_Numbers german;
        ASSERT_TRUE(german.Active());  // present in the parent: present here
        Select_Program(601);
        EXPECT_TEXT(Printed(NAD_Print_EC0_Tables), Golden("ec0_buildings.txt"));
        Select_Program(94);
        EXPECT_TEXT(Printed(NAD_Print_EC6_Table), Golden("ec6_germany_94.txt"));
    });
}

}  // namespace
