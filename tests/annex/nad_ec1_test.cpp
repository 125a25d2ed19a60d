// The EN 1991 wind and snow tables: definitions, value blocks of the shipped
// and the user's value files, mode, writer and saver, compare, copy, release.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "annex/nad_ec1.h"
#include "annex_fixture.h"
#include "kit/environment.h"
#include "kit/files.h"

namespace {

using annex_test::Env_Directory;
using annex_test::Text_Written;

const char* const DEFINITIONS =
    "Tabellen der Wind- und Schneelasten (typische Werte)\n"
    "#TAB3\n"
    "Windzonen\n"
    "Geschwindigkeitsdruck q_ref nach Windzone\n"
    "1 2 3 4 5 6 7 8\n"
    "3 2 QREF\n"
    "#TAB11\n"
    "ignoriert\n"
    "ignoriert\n"
    "0 0 0 0 0 0 0 0 1 1 X\n"
    "#TAB8\n"
    "Schneelastzonen\n"
    "Sockelwert s_k nach Zone\n"
    "0 0 0 0 1 1 0 0\n"
    "4 3 SK\n";

const char* const VALUES =
    "#NAD\n"
    "EC-Standardparameter\n"
    "1\n"
    "~DATA\n"
    "1 3 4\n"
    "\n"
    "~TAB3\n"
    "Standardwerte\n"
    " 0.500 0.650 0.800\n"
    " 0.390 0.500 0.650\n"
    "~TAB99\n"
    " 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
    "\n"
    "#NAD\n"
    "Deutschland NA 2010\n"
    "2\n"
    "~TAB5\n"
    "undefinierte Tabelle\n"
    " 1 2 3\n"
    "~TAB8\n"
    "Werte DE\n"
    " 0.65 0.85 1.10 1.40\n"
    " 0.65 0.85 1.10 1.40\n"
    " 0.65 0.85 1.10 1.40\n"
    "~TAB99\n"
    " 3 0 5 6 7\n"
    "#NAD\n"
    "Deutschland\n"
    "2\n"
    "~DATA\n"
    "1 5 6\n"
    "#NAD\n"
    "Oesterreich\n"
    "1\n"
    "~DATA\n"
    "1 9 9\n"
    "~TAB3\n"
    "AT\n"
    " 9 9 9\n"
    " 9 9 9\n";

// DATA with the definition and shipped value files.
class Ec1 : public ::testing::Test {
protected:
    Env_Directory data{"DATA"};
    NAD_EC1_Tables part{};
    NAD_EC1_Tables other{};

    void SetUp() override {
        ASSERT_EQ(mkdir(data.File("NAD").c_str(), 0755), 0);
        Kit_Write_File(data.File("NAD/WUSL-Tabs.def"), DEFINITIONS);
        Kit_Write_File(data.File("NAD/WUSL-Tabs.val"), VALUES);
    }
    void TearDown() override {
        NAD_Free_EC1_Tables(&part);
        NAD_Free_EC1_Tables(&other);
    }
    int Defined(const NAD_EC1_Tables& p) {
        int n = 0;
        for (const NAD_EC1_Table* t : p.tables)
            if (t) ++n;
        return n;
    }
};

TEST_F(Ec1, DefinitionsGiveZeroedTables) {
    part.mode = 7;
    part.selector_a = 8;
    part.selected[4] = 3;
    EXPECT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    EXPECT_EQ(Defined(part), 2);
    EXPECT_EQ(part.mode, 7);  // mode and selectors stay
    EXPECT_EQ(part.selector_a, 8);
    EXPECT_EQ(part.selected[4], 0);
    const NAD_EC1_Table* t3 = part.tables[2];
    const NAD_EC1_Table* t8 = part.tables[7];
    ASSERT_NE(t3, nullptr);
    ASSERT_NE(t8, nullptr);
    EXPECT_STREQ(t3->title, "Windzonen");
    EXPECT_STREQ(t3->description, "Geschwindigkeitsdruck q_ref nach Windzone");
    EXPECT_STREQ(t3->name, "QREF");
    EXPECT_EQ(t3->columns, 3);
    EXPECT_EQ(t3->rows, 2);
    EXPECT_EQ(t3->loaded, 0);
    EXPECT_EQ(t3->values_title, nullptr);
    const int first[4] = {1, 2, 3, 4}, second[4] = {4, 4, 7, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t3->first_group[i], first[i]);
        EXPECT_EQ(t3->second_group[i], second[i]);
    }
    for (int k = 0; k < 6; ++k) EXPECT_EQ(t3->values[k], 0.0);
    EXPECT_EQ(t8->columns * t8->rows, 12);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(t8->values[k], 0.0);
}

TEST_F(Ec1, CrlfDefinitionsReadTheSame) {
    Kit_Write_File(data.File("NAD/WUSL-Tabs.def"), Kit_With_Crlf(DEFINITIONS));
    EXPECT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    ASSERT_NE(part.tables[2], nullptr);
    EXPECT_STREQ(part.tables[2]->title, "Windzonen");
    EXPECT_STREQ(part.tables[7]->name, "SK");
}

TEST_F(Ec1, BrokenOrUnsafeDefinitionIsAFaultAndDefinesNoTable) {
    const std::string good = "#TAB3\nA\nB\n1 2 3 4 5 6 7 8\n3 2 QREF\n";
    const std::string later = "#TAB8\nC\nD\n0 0 0 0 1 1 0 0\n4 3 SK\n";
    struct Case {
        const char* name;
        std::string bad;
    };
    const Case cases[] = {
        {"letters in the numbers", "#TAB5\nT\nD\n1 2 x 4 5 6 7 8\n2 2 N\n"},
        {"negative columns", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n-1 3 N\n"},
        {"negative rows", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n3 -2 N\n"},
        {"zero rows", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n3 0 N\n"},
        {"huge product", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n1000 1000 N\n"},
        {"beyond int", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n4294967299 1 N\n"},
        {"overflowing difference", "#TAB5\nT\nD\n-2147483647 2 3 4 2147483647 6 7 8\n2 2 N\n"},
        {"missing name at the end", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n2 2\n"},
        {"missing description at the end", "#TAB5\nT"},
        {"a group of three", "#TAB5\nT\nD\n1 2 3\n4 5 6 7 8\n2 2 N\n"},
        {"a number surplus", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8 9\n2 2 N\n"},
        {"a word after the name", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n2 2 N M\n"},
        {"a stray row", "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n2 2 N\n7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool at_end = std::strstr(c.name, "at the end") != nullptr;
        Kit_Write_File(data.File("NAD/WUSL-Tabs.def"), good + c.bad + (at_end ? "" : later));
        NAD_EC1_Tables p{};
        EXPECT_EQ(NAD_Read_EC1_Definitions(&p), 0);
        for (const NAD_EC1_Table* t : p.tables) EXPECT_EQ(t, nullptr);
        std::string file;
        int line = -1;
        EXPECT_EQ(NAD_EC1_Damaged(&file, &line, nullptr), 1);
        EXPECT_NE(file.find("WUSL-Tabs.def"), std::string::npos);
        EXPECT_GT(line, 5);  // in the bad definition, after the good one's five lines
        NAD_Free_EC1_Tables(&p);
    }
    // The largest size still taken, and a table defined twice.
    Kit_Write_File(data.File("NAD/WUSL-Tabs.def"),
                good + "#TAB5\nT\nD\n1 2 3 4 5 6 7 8\n100 1000 BIG\n" + "#TAB3\nA2\nB2\n0 0 0 0 0 0 0 0\n1 1 Q2\n");
    EXPECT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    ASSERT_NE(part.tables[4], nullptr);
    EXPECT_EQ(part.tables[4]->values[100 * 1000 - 1], 0.0);
    EXPECT_STREQ(part.tables[2]->name, "Q2");
}

TEST_F(Ec1, MissingDefinitionFileLeavesThePart) {
    std::remove(data.File("NAD/WUSL-Tabs.def").c_str());
    part.selected[0] = 4;
    EXPECT_EQ(NAD_Read_EC1_Definitions(&part), 0);
    EXPECT_EQ(part.selected[0], 4);
    // Selectors still come from the value files.
    NAD_Init_EC1(&part);
    EXPECT_EQ(part.selector_a, 3);
    EXPECT_EQ(part.selector_b, 4);
}

TEST_F(Ec1, StandardBlockAndSelections) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    NAD_Init_EC1(&part);
    EXPECT_EQ(part.mode, 1);
    EXPECT_EQ(part.selector_a, 3);
    EXPECT_EQ(part.selector_b, 4);
    const NAD_EC1_Table* t3 = part.tables[2];
    EXPECT_EQ(t3->loaded, 1);
    EXPECT_STREQ(t3->values_title, "Standardwerte");
    const double expect[6] = {0.5, 0.65, 0.8, 0.39, 0.5, 0.65};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(t3->values[k], expect[k]);
    EXPECT_EQ(part.tables[7]->loaded, 0);
    // Twelve selections given: the first ten land in slots 0..9.
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i) EXPECT_EQ(part.selected[i], i + 1);
}

TEST_F(Ec1, SelectionCounts) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    struct Case {
        const char* line;
        int expect[NAD_EC1_TABLE_COUNT];
    };
    const Case cases[] = {
        {" 12 0 1 2 3 4 5 6 7 8 9 10 11 12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {" 10 0 1 2 3 4 5 6 7 8 9 10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {" 3 0 5 6 7", {5, 6, 7, -1, -1, -1, -1, -1, -1, -1}},
        {" 0 0", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (int& s : part.selected) s = -1;
        FILE* file = annex_test::File_Of(std::string("~TAB99\n") + c.line + "\n~DATA\n1 7 8\n");
        EXPECT_EQ(NAD_Read_EC1_Block(file, &part), 0);
        std::fclose(file);
        for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i) EXPECT_EQ(part.selected[i], c.expect[i]) << i;
        EXPECT_EQ(part.selector_a, 7);  // the block goes on after the selections
        EXPECT_EQ(part.selector_b, 8);
    }
}

TEST_F(Ec1, AnnexBlocksMatchByPrefixAndLaterOnesOverride) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    NAD_Init_EC1(&part);
    EXPECT_EQ(NAD_Load_EC1_Values(0, "Deutschland", &part), 2);
    EXPECT_EQ(part.mode, 2);
    EXPECT_EQ(part.selector_a, 5);  // the block "Deutschland" after "Deutschland NA 2010"
    EXPECT_EQ(part.selector_b, 6);
    const NAD_EC1_Table* t8 = part.tables[7];
    EXPECT_EQ(t8->loaded, 1);
    EXPECT_STREQ(t8->values_title, "Werte DE");
    EXPECT_DOUBLE_EQ(t8->values[3], 1.40);
    EXPECT_DOUBLE_EQ(t8->values[11], 1.40);
    const int selected[10] = {5, 6, 7, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(part.selected[i], selected[i]) << i;
    // Table 3 of the standard block survives; the Austrian block is not read.
    EXPECT_STREQ(part.tables[2]->values_title, "Standardwerte");
    EXPECT_EQ(NAD_Find_EC1_Block(data.File("NAD/none.val").c_str(), "Deutschland", &part), 0);
    EXPECT_EQ(NAD_Load_EC1_Values(0, "Schweiz", &part), 0);
    EXPECT_EQ(part.selector_a, 5);
}

TEST_F(Ec1, CrlfValueFileReadsTheSame) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    ASSERT_EQ(NAD_Read_EC1_Definitions(&other), 2);
    NAD_Init_EC1(&part);
    NAD_Load_EC1_Values(0, "Deutschland", &part);
    Kit_Write_File(data.File("NAD/WUSL-Tabs.val"), Kit_With_Crlf(VALUES));
    NAD_Init_EC1(&other);
    NAD_Load_EC1_Values(0, "Deutschland", &other);
    EXPECT_EQ(NAD_Compare_EC1(&part, &other), 0);
    EXPECT_EQ(other.mode, part.mode);
    EXPECT_STREQ(other.tables[7]->values_title, "Werte DE");
    EXPECT_STREQ(other.tables[2]->values_title, "Standardwerte");
}

TEST_F(Ec1, ABlockEndsAtItsNadLine) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    NAD_Init_EC1(&part);
    FILE* file = annex_test::File_Of("~TAB3\nneu\n 1 2 3\n 4 5 6\n~DATA\n1 7 8\n#NAD\nnext\n");
    EXPECT_EQ(NAD_Read_EC1_Block(file, &part), 1);
    char line[16];
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "next\n");  // the block ends at "#NAD", which is consumed
    std::fclose(file);
    EXPECT_STREQ(part.tables[2]->values_title, "neu");
    EXPECT_DOUBLE_EQ(part.tables[2]->values[5], 6.0);
    EXPECT_EQ(part.selector_a, 7);
}

// A block is read in whole rows: a value missing, surplus, shifted to the
// next row, not a number, not finite or negative, a row of the wrong count
// or a line belonging to no keyword is a fault of its line, and nothing of
// the block is taken (not even what stood before the fault).
TEST_F(Ec1, ADamagedBlockIsAFaultOfItsLineAndChangesNothing) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    NAD_Init_EC1(&part);
    const struct {
        const char* name;
        const char* body;
        int line;
    } cases[] = {
        // Table 3 is 3 columns x 2 rows.
        {"value missing", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 3\n 4 5\n", 6},
        {"value surplus", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 3 4\n 5 6 7\n", 5},
        {"row missing", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 3\n~TAB99\n 0 0\n", 6},
        {"row surplus", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 3\n 4 5 6\n 7 8 9\n", 7},
        {"shifted to one row", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 3 4 5 6\n", 5},
        {"letters", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 x\n 4 5 6\n", 5},
        {"not finite", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 inf\n 4 5 6\n", 5},
        {"not a number", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 nan\n 4 5 6\n", 5},
        {"negative", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 -0.5\n 4 5 6\n", 5},
        {"selector missing", "~TAB99\n 0 0\n~DATA\n1 7\n", 4},
        {"selector surplus", "~TAB99\n 0 0\n~DATA\n1 7 8 9\n", 4},
        {"selector not whole", "~DATA\n1 7.5 8\n", 2},
        {"selection surplus", "~DATA\n1 7 8\n~TAB99\n 3 0 5 6 7 8\n", 4},
        {"selection missing", "~DATA\n1 7 8\n~TAB99\n 3 0 5 6\n", 4},
        {"selection count negative", "~DATA\n1 7 8\n~TAB99\n -4 0 5 6 7\n", 4},
        {"selection letters", "~DATA\n1 7 8\n~TAB99\n 3 0 5 x 7\n", 4},
        {"stray row", "~DATA\n1 7 8\n 1 2 3\n", 3},
        {"keyword with more", "~DATA 1 7 8\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_EC1_Forget_Value_Fault();
        const int a = part.selector_a, b = part.selector_b, first = part.selected[0];
        FILE* file = annex_test::File_Of(c.body);
        EXPECT_EQ(NAD_Read_EC1_Block(file, &part), -1);
        std::fclose(file);
        EXPECT_EQ(part.selector_a, a);
        EXPECT_EQ(part.selector_b, b);
        EXPECT_EQ(part.selected[0], first);
        EXPECT_STREQ(part.tables[2]->values_title, "Standardwerte");
        EXPECT_DOUBLE_EQ(part.tables[2]->values[0], 0.5);
        int line = -1;
        std::string reason;
        EXPECT_EQ(NAD_EC1_Damaged(nullptr, &line, &reason), 1);
        EXPECT_EQ(line, c.line) << reason;
        EXPECT_FALSE(reason.empty());
    }
    NAD_EC1_Forget_Value_Fault();
    EXPECT_EQ(NAD_EC1_Damaged(nullptr, nullptr, nullptr), 0);
}

TEST_F(Ec1, ExtremeFiguresKeepTheMessageShort) {
    // Every figure a damaged file may hold, where a value, a selector, a
    // selection, a stray row or a number of a definition stands: the reason
    // stays one short line of the message box.
    const std::string figures[] = {
        "1e308", "-1e308", "1e-308", "-1e-308", "4.9e-324", "2.5e-310", "99999999999999999999",
        "18446744073709551616", "1e309", std::string(400, '9'), "-" + std::string(320, '7'),
        "0." + std::string(340, '0') + "1", std::string(300, 'x'), std::string(150, '9'),
        "-" + std::string(150, '7'), std::string(150, 'x'),
    };
    const struct {
        const char* name;
        const char* head;
        const char* tail;
    } places[] = {
        {"table value", "~DATA\n1 7 8\n~TAB3\nT\n 1 2 ", "\n 4 5 6\n"},
        {"selector", "~DATA\n1 ", " 8\n"},
        {"selection", "~DATA\n1 7 8\n~TAB99\n 3 0 5 ", " 7\n"},
        {"selection count", "~DATA\n1 7 8\n~TAB99\n ", " 0 5 6 7\n"},
        {"stray row", "~DATA\n1 7 8\n ", "\n"},
        {"line before the first block", "", "\n"},
    };
    constexpr std::size_t BOUND = 100;
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    NAD_Init_EC1(&part);
    for (const auto& place : places)
        for (const std::string& figure : figures) {
            SCOPED_TRACE(std::string(place.name) + " = " + figure.substr(0, 30));
            NAD_EC1_Forget_Value_Fault();
            FILE* file = annex_test::File_Of(place.head + figure + place.tail);
            const int got = NAD_Read_EC1_Block(file, &part);
            std::fclose(file);
            if (got != -1) continue;  // taken: nothing to say
            std::string reason;
            ASSERT_EQ(NAD_EC1_Damaged(nullptr, nullptr, &reason), 1);
            EXPECT_FALSE(reason.empty());
            EXPECT_LE(reason.size(), BOUND) << reason.substr(0, 200);
        }
    NAD_EC1_Forget_Value_Fault();
    for (const std::string& figure : figures) {
        SCOPED_TRACE("definition = " + figure.substr(0, 30));
        Kit_Write_File(data.File("NAD/WUSL-Tabs.def"), "#TAB5\nT\nD\n1 2 " + figure + " 4 5 6 7 8\n2 2 N\n");
        NAD_EC1_Tables p{};
        NAD_Read_EC1_Definitions(&p);
        std::string reason;
        if (NAD_EC1_Damaged(nullptr, nullptr, &reason)) {
            EXPECT_LE(reason.size(), BOUND) << reason.substr(0, 200);
        }
        NAD_Free_EC1_Tables(&p);
    }
}

TEST_F(Ec1, ModeFollowsTheVariant) {
    Kit_Write_File(data.File("NAD/WUSL-Tabs.def"), std::string(DEFINITIONS) + "#TAB9\nT9\nD9\n0 0 0 0 0 0 0 0\n2 1 N9\n");
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 3);
    FILE* file = annex_test::File_Of("~TAB8\nW8\n 1 2 3 4\n 5 6 7 8\n 9 10 11 12\n~TAB9\nW9\n 1 2\n");
    NAD_Read_EC1_Block(file, &part);
    std::fclose(file);
    ASSERT_EQ(part.tables[8]->loaded, 1);
    EXPECT_EQ(NAD_Set_EC1_Mode(&part, 1), part.tables[8]);
    EXPECT_EQ(part.mode, 2);
    EXPECT_EQ(part.tables[8]->loaded, 0);
    EXPECT_EQ(part.tables[8]->values_title, nullptr);
    EXPECT_EQ(part.tables[7]->loaded, 1);
    EXPECT_EQ(NAD_Set_EC1_Mode(&part, 0), part.tables[7]);
    EXPECT_EQ(part.mode, 1);
    EXPECT_EQ(part.tables[7]->loaded, 0);
    NAD_EC1_Tables empty{};
    EXPECT_EQ(NAD_Set_EC1_Mode(&empty, 1), nullptr);
    EXPECT_EQ(empty.mode, 2);
}

TEST_F(Ec1, WriterFormatAndReadBack) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    NAD_Init_EC1(&part);
    part.tables[2]->values[1] = -0.0001;  // no "-0.000" in the file
    std::string text = Text_Written([this](FILE* f) { EXPECT_EQ(NAD_Write_EC1_Values(f, &part), 0); });
    EXPECT_EQ(text,
              "~DATA\n1 3 4\n\n"
              "~TAB3\nStandardwerte\n  0.500  0.000  0.800\n  0.390  0.500  0.650\n\n"
              "~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 10\n\n");
    ASSERT_EQ(NAD_Read_EC1_Definitions(&other), 2);
    Kit_Write_File(data.File("NAD/back.val"), "#NAD\nWieder\n1\n" + text);
    EXPECT_EQ(NAD_Find_EC1_Block(data.File("NAD/back.val").c_str(), "Wieder", &other), 1);
    EXPECT_EQ(NAD_Compare_EC1(&part, &other), 0);
    EXPECT_EQ(NAD_Write_EC1_Values(nullptr, &part), 1);
}

TEST_F(Ec1, GermanLocaleWritesPoints) {
    annex_test::German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no German locale on this system";
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    ASSERT_EQ(NAD_Read_EC1_Definitions(&other), 2);
    NAD_Init_EC1(&part);
    std::string text = Text_Written([this](FILE* f) { NAD_Write_EC1_Values(f, &part); });
    EXPECT_NE(text.find("0.650"), std::string::npos);
    EXPECT_EQ(text.find(','), std::string::npos);
    Kit_Write_File(data.File("NAD/back.val"), "#NAD\nWieder\n1\n" + text);
    NAD_Find_EC1_Block(data.File("NAD/back.val").c_str(), "Wieder", &other);
    EXPECT_EQ(NAD_Compare_EC1(&part, &other), 0);
}

TEST_F(Ec1, UserValuesSavedWholeAndAppended) {
    Env_Directory desk("ZOZU");
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    NAD_Init_EC1(&part);
    part.mode = 2;
    EXPECT_EQ(NAD_Save_EC1_User_Values(0, "Meine NA", &part), 1);
    std::string first = Kit_Read_File(desk.File("WUSL-NADs.def"));
    EXPECT_EQ(first.substr(0, 24), "#NAD\nMeine NA\n2\n\n~DATA\n1");
    part.selector_b = 9;
    EXPECT_EQ(NAD_Save_EC1_User_Values(1, "Zweite", &part), 1);
    std::string both = Kit_Read_File(desk.File("WUSL-NADs.def"));
    EXPECT_EQ(both.substr(0, first.size()), first);
    ASSERT_EQ(NAD_Read_EC1_Definitions(&other), 2);
    EXPECT_EQ(NAD_Load_EC1_Values(1, "Zweite", &other), 1);
    EXPECT_EQ(other.selector_b, 9);
    EXPECT_EQ(NAD_Compare_EC1(&part, &other), 0);
    EXPECT_EQ(NAD_Load_EC1_Values(1, "Meine", &other), 1);
    EXPECT_EQ(other.selector_b, 4);

    // An old file without a final line break: the new block still starts
    // on a line of its own.
    Kit_Write_File(desk.File("WUSL-NADs.def"), "#NAD\nAlt\n1\n~DATA\n1 2 2");
    EXPECT_EQ(NAD_Save_EC1_User_Values(1, "Neu", &part), 1);
    EXPECT_EQ(NAD_Load_EC1_Values(1, "Neu", &other), 1);
    EXPECT_EQ(other.selector_b, 9);
    const std::string start = "#NAD\nAlt\n1\n~DATA\n1 2 2\n#NAD\nNeu\n";
    EXPECT_EQ(Kit_Read_File(desk.File("WUSL-NADs.def")).substr(0, start.size()), start);
    // No scratch files stay behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(desk.Path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(Ec1, UserValuesWithoutDesk) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    {
        Env_Directory desk("ZOZU");
        setenv("ZOZU", (desk.Path() + "/missing").c_str(), 1);
        EXPECT_EQ(NAD_Save_EC1_User_Values(0, "X", &part), 0);
    }
    const Kit_Env no_zozu("ZOZU", nullptr);
    EXPECT_EQ(NAD_Save_EC1_User_Values(0, "X", &part), 0);
    EXPECT_EQ(NAD_Load_EC1_Values(1, "X", &part), 0);
}

TEST_F(Ec1, CompareAndCopy) {
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    ASSERT_EQ(NAD_Read_EC1_Definitions(&other), 2);
    NAD_Init_EC1(&part);
    NAD_Init_EC1(&other);
    other.mode = 5;
    EXPECT_EQ(NAD_Compare_EC1(&part, &other), 0);
    struct Case {
        const char* name;
        void (*change)(NAD_EC1_Tables&);
        int expect;
    };
    const Case cases[] = {
        {"value by 0.00005", [](NAD_EC1_Tables& p) { p.tables[2]->values[4] += 0.00005; }, 0},
        {"value by 0.001", [](NAD_EC1_Tables& p) { p.tables[2]->values[4] += 0.001; }, 1},
        {"loaded flag", [](NAD_EC1_Tables& p) { p.tables[7]->loaded = 1; }, 1},
        {"selector A", [](NAD_EC1_Tables& p) { p.selector_a = 1; }, 1},
        {"selector B", [](NAD_EC1_Tables& p) { p.selector_b = 1; }, 1},
        {"selected entry", [](NAD_EC1_Tables& p) { p.selected[9] = 0; }, 1},
        {"mode", [](NAD_EC1_Tables& p) { p.mode = 9; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_Copy_EC1(&other, &part);
        other.tables[7]->loaded = 0;
        part.tables[7]->loaded = 0;
        EXPECT_EQ(NAD_Compare_EC1(&part, &other), 0);
        c.change(other);
        EXPECT_EQ(NAD_Compare_EC1(&part, &other), c.expect);
        EXPECT_EQ(NAD_Compare_EC1(&other, &part), c.expect);
    }

    // Copy: values and selections come over, the mode stays; a table the
    // source has not loaded is not loaded in the destination.
    NAD_Init_EC1(&part);
    part.mode = 1;
    other.mode = 2;
    other.tables[7]->loaded = 1;
    part.selector_a = 11;
    NAD_Copy_EC1(&other, &part);
    EXPECT_EQ(other.mode, 2);
    EXPECT_EQ(other.selector_a, 11);
    EXPECT_STREQ(other.tables[2]->values_title, "benutzerdefiniert, editierbar");
    EXPECT_EQ(other.tables[2]->loaded, 1);
    EXPECT_DOUBLE_EQ(other.tables[2]->values[5], 0.65);
    EXPECT_EQ(other.tables[7]->loaded, 0);
    EXPECT_EQ(NAD_Compare_EC1(&part, &other), 0);
    NAD_Copy_EC1(&other, nullptr);
    NAD_Copy_EC1(nullptr, &part);

    NAD_Free_EC1_Tables(&other);
    for (const NAD_EC1_Table* t : other.tables) EXPECT_EQ(t, nullptr);
}

TEST_F(Ec1, SurvivesTruncatedAndGarbledFiles) {
    for (const std::string& m : annex_test::Mutations(DEFINITIONS, 300)) {
        Kit_Write_File(data.File("NAD/WUSL-Tabs.def"), m);
        NAD_EC1_Tables p{};
        int n = NAD_Read_EC1_Definitions(&p);
        ASSERT_TRUE(n >= 0 && n <= NAD_EC1_TABLE_COUNT);
        for (const NAD_EC1_Table* t : p.tables) {
            if (!t) continue;
            ASSERT_TRUE(t->columns >= 1 && t->rows >= 1 && t->values && t->title && t->name);
        }
        NAD_Free_EC1_Tables(&p);
    }
    Kit_Write_File(data.File("NAD/WUSL-Tabs.def"), DEFINITIONS);
    ASSERT_EQ(NAD_Read_EC1_Definitions(&part), 2);
    for (const std::string& m : annex_test::Mutations(VALUES, 400)) {
        Kit_Write_File(data.File("NAD/WUSL-Tabs.val"), m);
        NAD_Init_EC1(&part);
        NAD_Load_EC1_Values(0, "Deutschland", &part);
        for (const NAD_EC1_Table* t : part.tables) {
            if (!t || !t->loaded) continue;
            ASSERT_NE(t->values_title, nullptr);
        }
    }
}

}  // namespace
