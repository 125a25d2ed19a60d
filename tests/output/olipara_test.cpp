// Paragraphs, lines, titles, tab texts, check comparisons, column lists and
// the markup rewriting of the output list, in both format generations.
// The reader's record Oli_Paragraph must be declared before the function of
// the same name.
#include "oli_events.h"
#include "output/olipara.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kit/environment.h"
#include "kit/files.h"
#include "oli_fixture.h"
#include "output/oliheads.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"

namespace {

using Events = std::vector<std::string>;

std::string S(const char* text) { return text; }

class Paragraphs : public ::testing::Test {
protected:
    void SetUp() override {
        Oli_Reset_Writer_State();
        Oli_Reset_Paragraph_State();
        OliText_Reset();
        Oli_Set_Format_Version(338);
    }
    void TearDown() override { Oli_Set_Format_Version(338); }

    Events Written() { return Oli_Events(Parse_Back(out.Text())); }

    Oli_Capture out;
};

// ---- Paragraph preparation -----------------------------------------------------

struct Prepare_Case {
    const char* name;
    int trim;
    std::string input;
    std::string prepared;
};

TEST_F(Paragraphs, PreparedTextTrimsZerosAndRaisesUnits) {
    const Prepare_Case cases[] = {
        {"trailing zeros", 1, "a = 12.500 m, b = 3.0 m, c = 1.10 m", "a = 12.5 m, b = 3 m, c = 1.1 m"},
        {"inner zero stays", 1, "3.05 und 100.0", "3.05 und 100"},
        {"zeros with a unit", 1, "F = 12.00 kN", "F = 12 kN"},
        {"dots that are not decimals stay", 1, ".50 x. 5. a.0 0.b", ".50 x. 5. a.0 0.b"},
        {"trimming off", 0, "12.500", "12.500"},
        {"squared unit", 0, "A = 12 cm\xFD", S("A = 12 cm") + "╬/2╬r"_cp},
        {"cubed unit keeps bold", 0, S("╬bW = 3 cm"_cp) + "\xFA" + " groß╬r"_cp,
         S("╬bW = 3 cm╬/3╬r╬b groß╬r"_cp)},
        {"underline re-opened", 0, S("╬uA = 5 cm"_cp) + "\xFD" + "╬r"_cp,
         S("╬uA = 5 cm╬/2╬r╬u╬r"_cp)},
        {"several attributes in their order", 0, S("╬b╬u m"_cp) + "\xFD",
         S("╬b╬u m╬/2╬r╬u╬b"_cp)},
        {"closed attribute not re-opened", 0, S("╬bX╬r m"_cp) + "\xFD", S("╬bX╬r m╬/2╬r"_cp)},
        {"trimming before the units", 1, "W = 2.50 cm\xFA", S("W = 2.5 cm") + "╬/3╬r"_cp},
    };
    for (const Prepare_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Oli_Set_Trim_Zeros(c.trim);
        EXPECT_EQ(Oli_Paragraph(nullptr, "%s", c.input.c_str()), 0);
        EXPECT_EQ(Oli_Paragraph_Buffer(), c.prepared);
    }
    EXPECT_EQ(out.Text(), "");
}

// Many units in one text: the rewriting grows the text well beyond its
// formatted length and nothing of the end may be lost.
TEST_F(Paragraphs, ManyUnitsAreAllRewritten) {
    std::string input, prepared;
    for (int i = 0; i < 12; ++i) {
        input += "╬bA"_cp + std::to_string(i) + " = " + std::to_string(i) + " cm\xFD ";
        prepared += "╬bA"_cp + std::to_string(i) + " = " + std::to_string(i) + " cm" +
                    "╬/2╬r╬b"_cp + " ";
    }
    input += "Ende";
    prepared += "Ende";
    Oli_Paragraph(out.File(), "%s", input.c_str());
    EXPECT_EQ(Oli_Paragraph_Buffer(), prepared);
    const Events expected = {"para 7", "| " + prepared};
    EXPECT_EQ(Written(), expected);
}

// ---- Both generations ---------------------------------------------------------

struct Writer_Case {
    const char* name;
    std::function<void(FILE*)> run;
    std::string table_text;  // exact bytes in the table generation
    Events para_events;      // events in the paragraph generation
};

TEST_F(Paragraphs, WritersInBothGenerations) {
    const std::string y60 = "#OLI_SETYPOSITIONCM\n1 -0.601133\n";
    const Writer_Case cases[] = {
        {"paragraph", [](FILE* f) { Oli_Paragraph(f, "Wand %d", 2); },
         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Wand 2\n#END_OF_TEXT\n" + y60,
         {"para 7", "| Wand 2"}},
        {"paragraph of two lines",
         [](FILE* f) { Oli_Paragraph(f, "a\n#b\n"); },
         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n #b\n#END_OF_TEXT\n" + y60,
         {"para 7", "| a", "| #b"}},
        {"empty paragraph", [](FILE* f) { Oli_Paragraph(f, "%s", ""); },
         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \n#END_OF_TEXT\n" + y60, {"para 7", "| "}},
        {"underlined heading text gets an empty line",
         [](FILE* f) { Oli_Paragraph(f, "%s", "╬_Beplankung╬r"_cp); },
         S("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬_Beplankung╬r\n \n#END_OF_TEXT\n"_cp) +
             "#OLI_SETYPOSITIONCM\n1 -0.38\n" + y60,
         {"para 7", S("| ╬_Beplankung╬r"_cp)}},
        {"line has no end of text", [](FILE* f) { Oli_Line(f, "Zeile"); },
         "#SHOWTABLE\n 0 0 1\n Zeile\n 0 0 0 0\n#OLI_SETYPOSITIONCM\n1 -0.85\n",
         {"para 3", "| Zeile"}},
        {"line with an inner line end stays one caption",
         [](FILE* f) { Oli_Line(f, "a\nb\n"); },
         "#SHOWTABLE\n 0 0 1\n a b\n 0 0 0 0\n#OLI_SETYPOSITIONCM\n1 -0.85\n",
         {"para 3", "| a", "| b"}},
        {"title", [](FILE* f) { Oli_Title_Line(f, "Titel %d", 1); },
         "#SHOWTABLE\n 1 0 0\n Titel 1\n 0 0 0 0\n#OLI_SETYPOSITIONCM\n1 -0.9\n",
         {"para 5", "| Titel 1"}},
    };
    for (int version : {334, 338}) {
        for (const Writer_Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(version));
            OliText_Reset();
            Oli_Set_Format_Version(version);
            Oli_Capture capture;
            c.run(capture.File());
            std::string text = capture.Text();
            if (version == 334) EXPECT_EQ(text, c.table_text);
            else EXPECT_EQ(Oli_Events(Parse_Back(text)), c.para_events);
            Parse_Back(text);
        }
    }
}

// A "%" in a text handed over as a text is never taken as a format.
TEST_F(Paragraphs, PercentInUserTextStaysLiteral) {
    const char* name = "Holz 100% %s %n trocken";
    for (int version : {334, 338}) {
        SCOPED_TRACE(version);
        OliText_Reset();
        Oli_Set_Format_Version(version);
        Oli_Capture capture;
        FILE* f = capture.File();
        Oli_Paragraph(f, "%s", name);
        Oli_Line(f, name);
        Oli_Title_Line(f, "%s", name);
        Oli_Paragraph_Keep(f, name, 1);
        Oli_Tab_Text(f, 5.0, name);
        Oli_Check_Line(f, name, 1.0, "<=", 2.0, 2, name, name, name);
        Oli_Columns3(0, 10, 20);
        Oli_Column_Row3(f, name, name, "%s", name);
        Oli_End_Columns(f);
        std::string text = capture.Text();
        Parse_Back(text);
        std::size_t count = 0;
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + 1))
            ++count;
        EXPECT_EQ(count, 11u);
    }
    EXPECT_STREQ(Oli_Comparison_Text(1.0, 2.0, 1, 0.0, 0, "x%s", "%"),
                 S("1.0 % < 2.0 %  ⇒ x%s = 1.0 %"_cp).c_str());
}

// ---- Cutting at 255 characters -----------------------------------------------

TEST_F(Paragraphs, CutNeverSplitsAMarkupPair) {
    struct Cut_Case {
        std::string text;
        std::string kept;
    };
    const std::string x253(253, 'x'), x254(254, 'x');
    const Cut_Case cases[] = {
        {x254 + "╬bfett"_cp, x254},                      // 0xCE would be the 255th byte
        {x253 + "╬bfett"_cp, x253 + "╬b"_cp},            // the pair fits whole
        {x254 + "y" + "╬b"_cp, x254 + "y"},              // the cut falls before the pair
        {std::string(300, 'z'), std::string(255, 'z')},
    };
    for (const Cut_Case& c : cases) {
        Oli_Paragraph(nullptr, "%s", c.text.c_str());
        EXPECT_EQ(Oli_Paragraph_Buffer(), c.kept);
        Oli_Capture capture;
        Oli_Line(capture.File(), std::string(c.text).c_str());  // Oli_Line takes the text whole
        Oli_Line_Forced(capture.File(), "%s", c.text.c_str());
        Events lines = Oli_Filter(Oli_Events(Parse_Back(capture.Text())), "| ");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "| " + c.kept);
    }
    char buffer[8] = "a\xFD";
    Oli_Replace_Keep_Markup(buffer, "\xFD", "╬/2╬r"_cp, 3);
    EXPECT_STREQ(buffer, "a");  // not "a" and a lone 0xCE
    std::string cut = "ab" + S("╬b"_cp);
    Oli_Cut_Text(&cut, 3);
    EXPECT_EQ(cut, "ab");
}

// A text that reaches the limit is counted (and the last one kept), so
// that a writer of lists can tell that a text of its lost its end; a
// shorter one is not. Lengths 254, 255 and 300 around the limit of 255.
TEST_F(Paragraphs, ATextAtTheLimitIsCountedNotCutInSilence) {
    const struct {
        std::size_t length;
        int counted;
    } cases[] = {{0, 0}, {254, 0}, {255, 1}, {256, 1}, {300, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'q');
        const int before = Oli_Texts_At_Limit();
        Oli_Paragraph(nullptr, "%s", text.c_str());
        EXPECT_EQ(Oli_Texts_At_Limit() - before, c.counted);
        if (c.counted) {
            EXPECT_EQ(Oli_Last_Text_At_Limit(), text);
        }
    }
}

// Paragraphs captured while they are prepared (also for no file) and
// written again as prepared: the same blocks as the paragraphs themselves,
// the units not rewritten twice, a "%" kept.
TEST_F(Paragraphs, CapturedParagraphsWriteAsTheParagraphsDo) {
    std::vector<std::string> texts;
    Oli_Capture_Paragraphs(&texts);
    Oli_Paragraph(nullptr, "A = %d cm\xFD", 12);
    Oli_Paragraph(nullptr, "%s", "100 % ╬bfett╬r"_cp);
    Oli_Capture_Paragraphs(nullptr);
    Oli_Paragraph(nullptr, "%s", "nicht mehr");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], S("A = 12 cm") + "╬/2╬r"_cp);
    Oli_Capture direct, again;
    Oli_Paragraph(direct.File(), "A = %d cm\xFD", 12);
    Oli_Paragraph(direct.File(), "%s", "100 % ╬bfett╬r"_cp);
    Oli_Reset_Paragraph_State();
    OliText_Reset();
    for (const std::string& t : texts) EXPECT_EQ(Oli_Paragraph_Prepared(again.File(), t), 0);
    EXPECT_EQ(again.Text(), direct.Text());
    EXPECT_EQ(Oli_Paragraph_Prepared(nullptr, "x"), 0);
}

// ---- Lines, version line, tab texts -------------------------------------------

TEST_F(Paragraphs, LineSwitchAndResults) {
    FILE* f = out.File();
    EXPECT_EQ(Oli_Line_If_Enabled(nullptr, "abc%d", 1), 4);
    EXPECT_EQ(Oli_Title_Line(nullptr, "%s", "Titel"), 5);
    EXPECT_EQ(Oli_Set_Line_Switch(0), 1);
    EXPECT_EQ(Oli_Line_If_Enabled(f, "weg"), 0);
    EXPECT_EQ(Oli_Line_Forced(f, "da %d", 1), 4);
    EXPECT_EQ(Oli_Get_Line_Switch(), 0);
    Oli_Set_Line_Switch(1);
    EXPECT_EQ(Oli_Line_If_Enabled(f, "auch"), 4);
    EXPECT_EQ(Oli_Line(nullptr, "x"), -1);
    const Events expected = {"para 3", "| da 1", "para 3", "| auch"};
    EXPECT_EQ(Written(), expected);
}

TEST_F(Paragraphs, VersionLineStandsRightOfTheText) {
    {
        const Kit_Env_Dir exec("EXEC");
        ASSERT_EQ(mkdir(exec.File("Prog").c_str(), 0700), 0);
        Kit_Write_File(exec.File("Prog/VERSION"), "Version 2.31\nUpdate <47\n");
        FILE* f = out.File();
        Oli_Set_Left_Margin(f, 1.0);
        Oli_Set_Line_Switch(0);
        Oli_Version_Line(f, "Prog");
        Oli_Version_Line(f, "wände"_cp);
    }
    // 1 - 12 x 0.13333 + 17 + 1 and 1 - 18 x 0.13333 + 17 + 1.
    const Events expected = {"margins 1 0",     "margins 17.4 0", "para 3",
                             "| Version 2.47",  "margins 1 0",    "margins 16.6 0",
                             "para 3",          S("| WÄNDE Version: ???"_cp), "margins 1 0"};
    Events events = Written();
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].rfind("margins", 0) == 0 && expected[i] != "margins 1 0") {
            double left = std::stod(events[i].substr(8));
            EXPECT_NEAR(left, std::stod(expected[i].substr(8)), 1e-3) << i;
        } else {
            EXPECT_EQ(events[i], expected[i]) << i;
        }
    }
    EXPECT_EQ(Oli_Get_Line_Switch(), 0);
}

TEST_F(Paragraphs, TabTextsAndSkippedLines) {
    FILE* f = out.File();
    Oli_Set_Paragraph_Kind(4);
    Oli_Set_Format_Version(334);  // tab texts use the paragraph writer in any generation
    Oli_Tab_Printf(f, 12.5, "%.2f kN", 3.25);
    Oli_Skip_Lines(nullptr, 2);
    Oli_Tab_Text(f, 3, "frei");
    const Events expected = {"para 4 tabs 2:12.5", "| 3.25 kN",
                             "para 4 space 0.76 tabs 2:3", "| frei"};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Oli_Tab_Text(nullptr, 3, "x"), -1);
}

// ---- Comparisons ------------------------------------------------------------------

struct Check_Case {
    const char* relation;
    double a, b;
    int decimals;
    int held;
    std::string line;
    bool mark;
};

TEST_F(Paragraphs, CheckLineRelations) {
    const std::string bad = "╬b"_cp;
    const Check_Case cases[] = {
        {"<=", 1.004, 1.0, 2, 1, S("N 1.00 = 1.00╬r kN ok"_cp), false},  // rounds to equal
        {"<=", 1.006, 1.0, 2, 0, "N " + bad + "1.01 > 1.00╬r kN "_cp + bad + "zu groß"_cp, true},
        {"=<", 0.5, 1.0, 1, 1, S("N 0.5 < 1.0╬r kN ok"_cp), false},
        {">=", 1.0, 1.0, 1, 1, S("N 1.0 = 1.0╬r kN ok"_cp), false},
        {">=", 0.994, 1.0, 2, 0, "N " + bad + "0.99 < 1.00╬r kN "_cp + bad + "zu groß"_cp, true},
        {"=>", 2.0, 1.0, 0, 1, S("N 2 > 1╬r kN ok"_cp), false},
        {"<", 1.0, 1.0, 1, 0, "N " + bad + "1.0 = 1.0╬r kN "_cp + bad + "zu groß"_cp, true},
        {"<", 0.5, 1.0, 1, 1, S("N 0.5 < 1.0╬r kN ok"_cp), false},
        {">", 1.0, 0.5, 1, 1, S("N 1.0 > 0.5╬r kN ok"_cp), false},
        {">", 0.5, 1.0, 1, 0, "N " + bad + "0.5 < 1.0╬r kN "_cp + bad + "zu groß"_cp, true},
        {"==", 1.0, 1.0, 1, 0, "N " + bad + "1.0 = 1.0╬r kN "_cp + bad + "zu groß"_cp, true},
    };
    for (const Check_Case& c : cases) {
        SCOPED_TRACE(std::string(c.relation) + " " + std::to_string(c.a));
        Oli_Reset_Writer_State();
        OliText_Reset();
        Oli_Capture capture;
        EXPECT_EQ(Oli_Check_Line(capture.File(), "N", c.a, c.relation, c.b, c.decimals, "kN", "ok",
                                 "zu groß"_cp),
                  c.held);
        Events expected = {"reserve 0.76", "para 7", "| " + c.line};
        if (c.mark) {
            for (const char* e : {"y 1 -0.38", "margins 17 0", "para 7"}) expected.push_back(e);
            expected.push_back(S("| ╬b!!"_cp));
            expected.push_back("margins 0 0");
        }
        EXPECT_EQ(Oli_Events(Parse_Back(capture.Text())), expected);
        EXPECT_EQ(Oli_Check_Line(nullptr, "N", c.a, c.relation, c.b, c.decimals, "kN", "ok",
                                 nullptr),
                  c.held);
    }
    // Without a text for the failure there is no mark.
    Oli_Capture capture;
    EXPECT_EQ(Oli_Check_Line(capture.File(), nullptr, 2.0, nullptr, 1.0, 1, nullptr, nullptr,
                             nullptr),
              0);
    const Events expected = {"reserve 0.76", "para 7", " " + bad + "2.0 > 1.0╬r  "_cp + bad};
    Events events = Oli_Events(Parse_Back(capture.Text()));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], "| " + expected[2]);
}

struct Compare_Case {
    double a, b;
    int decimals;
    double tolerance;
    int plain;
    int with_tolerance;
};

TEST_F(Paragraphs, ComparisonCharactersWithTolerance) {
    const Compare_Case cases[] = {
        {1.001, 1.0, 2, 0.1, '=', '='},   {1.2, 1.0, 2, 0.1, '>', '>'},
        {1.0, 1.05, 2, 0.1, '<', 0xF7},   {1.0, 1.1, 2, 0.1, '<', 0xF7},
        {1.0, 1.2, 2, 0.1, '<', '<'},     {-0.004, 0.0, 2, 0.0, '=', '='},
        {2.0, 2.4, 0, 0.0, '=', '='},     {2.0, 2.6, 0, 0.5, '<', 0xF7},
    };
    for (const Compare_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ(Oli_Compare_Char(c.a, c.b, c.decimals), c.plain);
        EXPECT_EQ(Oli_Compare_Char_Tol(c.a, c.b, c.decimals, c.tolerance), c.with_tolerance);
    }
}

TEST_F(Paragraphs, ComparisonAndRelationTexts) {
    struct Text_Case {
        double a, b;
        double tolerance;
        int type;
        const char* name;
        const char* unit;
        std::string expected;
    };
    const Text_Case cases[] = {
        {1.0, 1.05, 0.1, 0, "M", "kNm", S("1.00 kNm ≈ 1.05 kNm  ⇒ M = 1.00 kNm"_cp)},
        {1.0, 1.05, 0.1, 3, "M", "kNm", S("1.00 kNm ≈ 1.05 kNm  ⇒ M = 1.05 kNm"_cp)},
        {1.0, 1.05, 0.1, 2, "M", "kNm", S("1.00 kNm ≈ 1.05 kNm"_cp)},
        {2.0, 1.0, 0.0, 2, "M", nullptr, S("2.00 > 1.00  ⇒ M = 2.00 "_cp)},
        {2.0, 1.0, 0.0, 4, "M", "", S("2.00 > 1.00  ⇒ M = 1.00 "_cp)},
        {2.0, 1.0, 0.0, 0, "M", "kN", "2.00 kN > 1.00 kN"},
        {-0.001, 0.0, 0.0, 0, nullptr, "kN", "0.00 kN = 0.00 kN"},
    };
    for (const Text_Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(S(Oli_Comparison_Text(c.a, c.b, 2, c.tolerance, c.type, c.name, c.unit)),
                  c.expected);
    }
    char buffer[OLI_RELATION_TEXT_SIZE];
    EXPECT_STREQ(Oli_Relation_Text("M", 3.0, "<=", 2.0, 1, buffer), "3.0 > 2.0  ⇒  M = 2.0"_cp);
    EXPECT_STREQ(Oli_Relation_Text("M", 1.0, "<=", 2.0, 1, buffer), "1.0 < 2.0");
    std::string long_name(400, 'n');
    Oli_Relation_Text(long_name.c_str(), 3.0, "<", 2.0, 1, buffer);
    EXPECT_EQ(std::string(buffer).size(), 255u);
}

// ---- Column lists ---------------------------------------------------------------

TEST_F(Paragraphs, ColumnListsLayOutTheirRows) {
    FILE* f = out.File();
    Oli_Columns3(0, 10, 20);  // first column at the margin
    Oli_Column_Text(f, "a");
    Oli_Column_Text(f, "%d", 2);
    Oli_Column_Text(f, "c");
    Oli_Column_Row3(f, "d", "e", "%.1f", 0.5);
    Oli_End_Columns(f);
    Oli_Set_Column_Kind(4);
    Oli_Columns2(2, 12);  // both behind a tab
    Oli_Column_Text(f, "x");
    Oli_Column_Text(f, "y");
    Oli_End_Columns(f);
    EXPECT_EQ(Oli_Column_Text(f, "verloren"), -1);  // no list open
    const Events expected = {
        "para 7 tabs 2:10,2:20", S("| a╬t2╬tc"_cp), S("| d╬te╬t0.5"_cp),
        "para 4 tabs 2:2,2:12",  S("| ╬tx╬ty"_cp),
    };
    EXPECT_EQ(Written(), expected);
}

TEST_F(Paragraphs, NewLayoutWhileAListIsOpenEndsTheOldList) {
    FILE* f = out.File();
    Oli_Columns2(0, 5);
    Oli_Column_Text(f, "a");
    Oli_Columns3(0, 5, 10);
    Oli_Column_Row3(f, "x", "y", "z");
    Oli_End_Columns(f);
    const Events expected = {"para 7 tabs 2:5", "| a", "para 7 tabs 2:5,2:10",
                             S("| x╬ty╬tz"_cp)};
    EXPECT_EQ(Written(), expected);
    // The old list's block is ended before the new list opens its own.
    EXPECT_NE(out.Text().find(" a\n#END_OF_TEXT\n0x0\n-1\n\n#SHOWPARA\n"), std::string::npos);
    Oli_Columns(0, nullptr);
    EXPECT_EQ(Oli_Column_Text(f, "x"), -1);
}

TEST_F(Paragraphs, ColumnComparisonAndCheck) {
    FILE* f = out.File();
    Oli_Columns3(0, 10, 30);
    Oli_Column_Comparison(f, "Schub", "%s", "%.2f", 1.5, '<', "%.2f", 2.0);
    Oli_Column_Check(f, "Druck", "", "%.2f", 2.5, '>', "%.1f", 2.0, 0, "nicht erfüllt"_cp);
    Oli_Column_Check(f, "Zug", "", "%.2f", 0.5, '<', "%.1f", 2.0, 1, "nie");
    Oli_End_Columns(f);
    const Events expected = {
        "para 7 tabs 2:10,2:30 then -1.69",
        S("| Schub╬t%s╬t1.50 < 2.00"_cp),
        S("| Druck╬t╬t╬b2.50 > 2.0╬b  nicht erfüllt"_cp),
        "para 7 left 17 tabs 2:10,2:30",
        S("| ╬b!!"_cp),
        "para 7 tabs 2:10,2:30",
        S("| Zug╬t╬t0.50 < 2.0"_cp),
    };
    EXPECT_EQ(Written(), expected);
}

TEST_F(Paragraphs, AbbreviationListsInRowsAndColumns) {
    std::vector<std::string> legends;
    std::vector<Oli_Column_List_Entry> entries;
    const char* abbreviations[] = {"A", "Ed", "f╬\\m,k╬r"_cp, "k"};
    for (int i = 0; i < 4; ++i) {
        // 44, 45, 47 and 44 display characters: three fit a line of 160.
        legends.push_back(std::string(abbreviations[i]) + "╬r - "_cp + std::string(40, 'e') + "╬r"_cp);
    }
    for (int i = 0; i < 4; ++i)
        entries.push_back({legends[i].c_str(), abbreviations[i], "Erklärung %d"_cp});
    FILE* f = out.File();
    Oli_Write_Column_List_Entries(f, 0, entries.data(), 4);
    Oli_Set_Left_Margin(f, 8.5);  // half the line: 80 characters
    Oli_Write_Column_List_Entries(f, 0, entries.data(), 2);
    Oli_Set_Left_Margin(f, 0);
    Oli_Write_Column_List_Entries(f, 1, entries.data(), 2);
    EXPECT_EQ(Oli_Get_Column_Kind(), 3);
    EXPECT_EQ(Oli_Write_Column_List_Entries(f, 0, entries.data(), 0), -1);
    Events events = Written();
    const std::string sep = "     ";
    const Events expected = {
        "para 3", "| " + legends[0] + sep + legends[1] + sep + legends[2] + "  ",
        "para 3", "| " + legends[3] + "  ",
        "y 1 0.4",
        "margins 8.5 0",
        "para 3", "| " + legends[0] + "  ",
        "para 3", "| " + legends[1] + "  ",
        "y 1 0.4",
        "margins 0 0",
        "para 3 tabs 2:3", S("| A╬tErklärung %d"_cp), S("| Ed╬tErklärung %d"_cp),
    };
    EXPECT_EQ(events, expected);
}

// ---- Markup tests ------------------------------------------------------------------

TEST_F(Paragraphs, MarkupOpenAtPosition) {
    struct Open_Case {
        std::string text;
        const char* code;
        int position;
        int expected;
    };
    const Open_Case cases[] = {
        {"╬bab"_cp, "╬b"_cp, 3, 1},         {"╬ba╬rb"_cp, "╬b"_cp, 5, 0},
        {"╬ba╬rb╬bc"_cp, "╬b"_cp, 8, 1},    {"╬ba╬rb╬bc"_cp, "╬b"_cp, 6, 0},
        {"a╬b"_cp, "╬b"_cp, 1, 0},          {"╬bab"_cp, "b", 3, 0},
        {"m╬/2"_cp, "╬/"_cp, 3, 1},         {"m╬\\2"_cp, "╬/"_cp, 3, 0},
    };
    for (const Open_Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Oli_Markup_Open_At(c.text.c_str(), c.code, c.position), c.expected);
    }
    std::string t = "╬\\i╬/e╬_h╬bb╬ss x"_cp;
    int end = static_cast<int>(t.size());
    EXPECT_EQ(Oli_In_Index(t.c_str(), end) + Oli_In_Exponent(t.c_str(), end) +
                  Oli_In_Heading_Underline(t.c_str(), end) + Oli_In_Bold(t.c_str(), end) +
                  Oli_In_S(t.c_str(), end),
              5);
    EXPECT_EQ(Oli_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Oli_Trimmed_Length("   "), 0);
    EXPECT_EQ(Oli_Trimmed_Length(nullptr), 0);
}

// A number reads the same in a paragraph as in a table cell: fixed-point
// conversions round half away from zero on fifteen significant digits, as
// formatNumber does (printf would give 2.67, 0.12, 11.812 and, for -7.875
// formed one bit short, -7.87); widths, flags and the other conversions
// stay as printf writes them.
TEST_F(Paragraphs, FixedPointNumbersRoundAsTheTablesDo) {
    Oli_Set_Trim_Zeros(0);
    const struct {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"%.2lf", 2.675, "2.68"},
        {"%.2f", 0.125, "0.13"},
        {"%.3lf kN", 11.8125, "11.813 kN"},
        {"%.2lf", -(0.7 * 11.25), "-7.88"},
        {"%.0lf", 2.5, "3"},
        {"%.0lf", -0.4, "0"},
        {"%8.2f|", -3.14159, "   -3.14|"},
        {"%-8.1f|", 2.25, "2.3     |"},
        {"%+.1f", 2.25, "+2.3"},
        {"%06.2f", -1.005, "-01.01"},
        {"%f", 1.5, "1.500000"},
        {"%.1e", 12345.0, "1.2e+04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Oli_Paragraph(nullptr, c.format, c.value);
        EXPECT_EQ(Oli_Paragraph_Buffer(), std::string(c.expected));
    }
    Oli_Paragraph(nullptr, "%d %s %5.1lf %u %c %ld %%", -3, "x", 7.25, 4u, 'z', 123456789L);
    EXPECT_EQ(Oli_Paragraph_Buffer(), std::string("-3 x   7.3 4 z 123456789 %"));
}

TEST_F(Paragraphs, NumbersInTheCFormUnderAGermanLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    Oli_Paragraph(out.File(), "%.2f", 1.5);
    std::string comparison = Oli_Comparison_Text(1.5, 2.5, 1, 0.0, 0, nullptr, nullptr);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(Oli_Paragraph_Buffer(), S("1.50"));
    EXPECT_EQ(comparison, "1.5 < 2.5");
}

}  // namespace
