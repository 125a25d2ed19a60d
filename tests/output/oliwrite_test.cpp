// The paragraph writer and its header, trailer, tab, graphic and picture
// writers: exact bytes of each case, and every output parsed back.
#include "output/oliwrite.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kit/files.h"
#include "oli_fixture.h"
#include "output/olireader.h"
#include "platform/cp437.h"

namespace {

const std::string H0 = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string END0 = "#END_OF_TEXT\n0x0\n-1\n";

struct Writer_Case {
    const char* name;
    std::function<void(FILE*)> run;
    std::string expected;
    int paragraphs;  // of the one block written
};

std::string Tab_Lines(int n) {
    std::string lines;
    char buffer[64];
    for (int i = 0; i < n; ++i) {
        std::snprintf(buffer, sizeof buffer, "2 %g\n", i * 0.5);
        lines += buffer;
    }
    return lines;
}

TEST(ParagraphWriter, CasesGiveTheirExactBlocks) {
    static double many[150];
    for (int i = 0; i < 150; ++i) many[i] = i * 0.5;
    static const double one_tab[] = {1.06};
    static const double three[] = {3.0};
    static const double two[] = {1.0, 2.0};
    const Writer_Case cases[] = {
        {"two texts in one block",
         [](FILE* f) {
             OliText_Printf(f, "a\n");
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         H0 + " a\n b\n" + END0, 1},
        {"kind change writes 0x4 and a new header",
         [](FILE* f) {
             OliText_Printf(f, "a\n");
             OliText_Set_Kind(5);
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         H0 + " a\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n b\n" + END0, 2},
        {"indent before the end writes 0x1000",
         [](FILE* f) {
             OliText_Printf(f, "a\n");
             OliText_Add_Indent(0.1);
             OliText_End(f);
         },
         H0 + " a\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n", 1},
        {"indent between texts goes into the trailer",
         [](FILE* f) {
             OliText_Printf(f, "a\n");
             OliText_Add_Indent(0.1);
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         H0 + " a\n#END_OF_TEXT\n0x1004\n2 0.1\n0x0\n4\n-1\n b\n" + END0, 2},
        {"space before the first text goes into the header",
         [](FILE* f) {
             OliText_Add_Indent(0.1);
             OliText_Printf(f, "a\n");
             OliText_End(f);
         },
         "\n#SHOWPARA\n0x10\n4\n2 0.1\n-1\n a\n" + END0, 1},
        {"an open line is continued without a blank",
         [](FILE* f) {
             OliText_Printf(f, "a");
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         H0 + " ab\n" + END0, 1},
        {"the end closes an open line",
         [](FILE* f) {
             OliText_Printf(f, "a");
             OliText_End(f);
         },
         H0 + " a\n" + END0, 1},
        {"a format change closes an open line",
         [](FILE* f) {
             OliText_Printf(f, "a");
             OliText_Set_Kind(3);
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         H0 + " a\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n b\n" + END0, 2},
        {"a new paragraph forces the trailer",
         [](FILE* f) {
             OliText_Printf(f, "a\n");
             OliText_New_Paragraph();
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         H0 + " a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n" + END0, 2},
        {"an empty text opens the block without a line",
         [](FILE* f) {
             OliText_Printf(f, "%s", "");
             OliText_End(f);
         },
         H0 + END0, 1},
        {"a newline alone is a blank line",
         [](FILE* f) {
             OliText_Printf(f, "\n");
             OliText_Printf(f, "a\n\nb\n");
             OliText_End(f);
         },
         H0 + " \n a\n \n b\n" + END0, 1},
        {"150 tabs keep 100",
         [](FILE* f) {
             OliText_Set_Kind(7);
             OliText_Set_Tabs(2, nullptr, many, 150);
             OliText_Printf(f, "x\n");
             OliText_End(f);
         },
         "\n#SHOWPARA\n0x40\n7\n0x0 100\n" + Tab_Lines(100) + "-1\n x\n" + END0, 1},
        {"the heading tab is in centimetres",
         [](FILE* f) {
             OliText_Set_Kind(5);
             OliText_Set_Tabs(17, nullptr, one_tab, 1);
             OliText_Printf(f, "%s\n", "╬@1.╬tA"_cp);
             OliText_End(f);
         },
         std::string("\n#SHOWPARA\n0x40\n5\n0x0 1\n1 1.06\n-1\n ") + "╬@1.╬tA"_cp + "\n" + END0,
         1},
        {"equally spaced tabs",
         [](FILE* f) {
             OliText_Set_Tab_Distance(2, 1.5);
             OliText_Printf(f, "a\n");
             OliText_End(f);
         },
         "\n#SHOWPARA\n0x40\n4\n0x2\n2 1.5\n-1\n a\n" + END0, 1},
        {"cleared tabs write an empty list",
         [](FILE* f) {
             OliText_Set_Tabs(50, nullptr, three, 1);
             OliText_Printf(f, "a\n");
             OliText_Clear_Tabs();
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 3\n-1\n a\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n" +
             END0,
         2},
        {"the same tabs again change nothing",
         [](FILE* f) {
             OliText_Set_Tabs(2, nullptr, two, 2);
             OliText_Printf(f, "a\n");
             OliText_Set_Tabs(2, nullptr, two, 2);
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 1\n2 2\n-1\n a\n b\n" + END0, 1},
        {"a marked end carries 0x2000",
         [](FILE* f) {
             OliText_Printf(f, "a\n");
             OliText_Force_Header_Flags();
             OliText_End(f);
         },
         H0 + " a\n#END_OF_TEXT\n0x2000\n-1\n", 1},
        {"a marked text forces a trailer with 0x2000",
         [](FILE* f) {
             OliText_Printf(f, "a\n");
             OliText_Force_Header_Flags();
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         H0 + " a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n" + END0, 2},
        {"formats that both carry 0x80 join with 0x100",
         [](FILE* f) {
             OliText_Set_Options(0x80 | 0x1);
             OliText_Printf(f, "a\n");
             OliText_Set_Kind(3);
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x104\n0x80\n3\n-1\n b\n"
         "#END_OF_TEXT\n0x100\n-1\n",
         2},
        {"margins, line factor and further length",
         [](FILE* f) {
             OliText_Set_Left_Margin(1.4);
             OliText_Set_Line_Factor(1.5);
             OliText_Set_Extra_Length(0.3);
             OliText_Printf(f, "a\n");
             OliText_End(f);
         },
         "\n#SHOWPARA\n0xc20\n4\n2 1.4 2 0\n1.5\n2 0.3\n-1\n a\n" + END0, 1},
        {"the end resets the format for the next block",
         [](FILE* f) {
             OliText_Set_Kind(5);
             OliText_Printf(f, "a\n");
             OliText_End(f);
             OliText_Printf(f, "b\n");
             OliText_End(f);
         },
         "\n#SHOWPARA\n0x0\n5\n-1\n a\n" + END0 + H0 + " b\n" + END0, 1},
        {"a percent sign of a text stays",
         [](FILE* f) {
             OliText_Printf(f, "%s\n", "100% Holz");
             OliText_End(f);
         },
         H0 + " 100% Holz\n" + END0, 1},
    };
    for (const Writer_Case& c : cases) {
        Oli_Capture out;
        c.run(out.File());
        std::string text = out.Text();
        EXPECT_EQ(text, c.expected) << c.name;
        Oli_Document doc = Parse_Back(text);
        ASSERT_FALSE(doc.blocks.empty()) << c.name;
        EXPECT_EQ(doc.blocks[0].type, OLI_BLOCK_SHOWPARA) << c.name;
        EXPECT_EQ(static_cast<int>(doc.blocks[0].paragraphs.size()), c.paragraphs) << c.name;
        EXPECT_EQ(OliText_Get_State(), 1) << c.name;
    }
}

TEST(ParagraphWriter, ParsedParagraphsCarryTheFormat) {
    Oli_Capture out;
    FILE* f = out.File();
    static const double tabs[] = {0.0, 8.5};
    OliText_Set_Kind(7);
    OliText_Set_Tabs(2, nullptr, tabs, 2);
    OliText_Printf(f, "%s\n", "a╬tb"_cp);
    OliText_Add_Indent(0.38);
    OliText_Set_Kind(4);
    OliText_Set_Tab_Distance(2, 1.25);
    OliText_Printf(f, "x\ny\n");
    OliText_End(f);
    Oli_Document doc = Parse_Back(out.Text());
    ASSERT_EQ(doc.blocks.size(), 1u);
    const std::vector<Oli_Paragraph>& p = doc.blocks[0].paragraphs;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kind, 7);
    EXPECT_EQ(p[0].tab_mode, 0);
    ASSERT_EQ(p[0].tabs.size(), 2u);
    EXPECT_EQ(p[0].tabs[1].unit, 2);
    EXPECT_DOUBLE_EQ(p[0].tabs[1].position, 8.5);
    EXPECT_EQ(p[0].lines, std::vector<std::string>{"a╬tb"_cp});
    EXPECT_EQ(p[0].trailer_flags, 0x1004);
    EXPECT_DOUBLE_EQ(p[0].trailer_space, 0.38);
    EXPECT_EQ(p[1].kind, 4);
    EXPECT_EQ(p[1].tab_mode, 2);
    EXPECT_DOUBLE_EQ(p[1].tab_distance.position, 1.25);
    EXPECT_EQ(p[1].lines, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(p[1].trailer_flags, 0);
}

TEST(ParagraphWriter, LongTextsAreWrittenWhole) {
    // A text of 1000 characters or more used to be dropped without a word.
    for (std::size_t n : {998u, 999u, 1000u, 5000u}) {
        Oli_Capture out;
        std::string text(n, 'x');
        EXPECT_EQ(OliText_Printf(out.File(), "%s\n", text.c_str()), 0) << n;
        OliText_End(out.File());
        EXPECT_EQ(out.Text(), H0 + " " + text + "\n" + END0) << n;
    }
}

TEST(ParagraphWriter, ErrorsAndTheNullFile) {
    Oli_Capture out;
    EXPECT_EQ(OliText_Printf(nullptr, "a\n"), -1);
    EXPECT_EQ(OliText_End(out.File()), -1);  // state 0: initialised, nothing written
    EXPECT_EQ(OliText_Get_State(), 1);
    EXPECT_EQ(OliText_End(out.File()), -1);  // no open block
    OliText_Printf(out.File(), "a\n");
    EXPECT_EQ(OliText_End(nullptr), -1);     // the block is given up
    EXPECT_EQ(OliText_Get_State(), 1);
    EXPECT_EQ(out.Text(), H0 + " a\n");
}

TEST(ParagraphWriter, AFailedHeaderLeavesNoBlockOpen) {
    Oli_Capture out;
    {
        // "\n#SHOWPARA\n", "0x0\n" and "4\n" go through, "-1\n" fails.
        Failing_Stdio failing(3);
        EXPECT_EQ(OliText_Printf(out.File(), "a\n"), -1);
        EXPECT_EQ(OliText_Get_State(), 1);
    }
    {
        Failing_Stdio failing(0);
        EXPECT_EQ(OliText_Printf(out.File(), "a\n"), -1);
        EXPECT_EQ(OliText_Get_State(), 1);
        EXPECT_EQ(OliText_Write_Picture(out.File(), 0, 0, "x.bmp", nullptr), -1);
        EXPECT_EQ(OliText_Write_Tab_List(out.File(), 2, nullptr, nullptr, 0), 0);
    }
    EXPECT_EQ(OliText_Printf(out.File(), "b\n"), 0);
    EXPECT_EQ(OliText_End(out.File()), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n" + H0 + " b\n" + END0);
}

TEST(ParagraphWriter, TabsSetBeforeTheFirstTextAreKept) {
    // The tab setters initialise the writer, so the first text of the run
    // does not drop them.
    Oli_Capture out;
    static const double tab[] = {2.0};
    OliText_Set_Tabs(2, nullptr, tab, 1);
    OliText_Printf(out.File(), "a\n");
    OliText_End(out.File());
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 2\n-1\n a\n" + END0);
}

TEST(Documents, ClosingEndsTheOpenBlockAndTheNextStartsClean) {
    OliText_Reset();
    FILE* first = std::tmpfile();
    FILE* second = std::tmpfile();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(Oli_Begin_Document(first), 0);
    OliText_Set_Kind(5);
    OliText_Printf(first, "Titel");
    EXPECT_EQ(Oli_End_Document(first), 0);
    EXPECT_EQ(OliText_Get_State(), 0);
    // A document left with an open block is not continued by the next one.
    ASSERT_EQ(Oli_Begin_Document(first), 0);
    OliText_Printf(first, "offen\n");
    ASSERT_EQ(Oli_Begin_Document(second), 0);
    OliText_Printf(second, "neu\n");
    EXPECT_EQ(Oli_End_Document(second), 0);
    EXPECT_EQ(Oli_End_Document(second), 0);  // nothing open: nothing written

    auto text_of = [](FILE* f) {
        std::rewind(f);
        std::string t;
        int c;
        while ((c = std::fgetc(f)) != EOF) t += static_cast<char>(c);
        return t;
    };
    const std::string start = "#OLI_SETFLAGS\n0x380\n#OLI_SETLAYOUT\n0x1013\n";
    std::string one = text_of(first);
    std::string two = text_of(second);
    std::fclose(first);
    std::fclose(second);
    EXPECT_EQ(one, start + "\n#SHOWPARA\n0x0\n5\n-1\n Titel\n" + END0 + start + H0 + " offen\n");
    EXPECT_EQ(two, start + H0 + " neu\n" + END0);
    Oli_Document doc = Parse_Back(two);
    ASSERT_EQ(doc.blocks.size(), 3u);
    EXPECT_EQ(doc.blocks[0].layout.number, 0x380);
    EXPECT_EQ(doc.blocks[1].layout.number, 0x1013);
    EXPECT_EQ(Oli_Begin_Document(nullptr), -1);
}

TEST(ParagraphWriter, NumbersStayInTheCFormUnderAGermanLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    Oli_Capture out;
    OliText_Add_Indent(0.5);
    OliText_Printf(out.File(), "b = %.1f m\n", 0.5);
    OliText_Set_Left_Margin(0.5);
    OliText_Printf(out.File(), "x\n");
    OliText_End(out.File());
    std::string short_text = Oli_Format_Short("%.2f", 0.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_STREQ(probe, "0,5");  // the locale is really in force
    std::string text = out.Text();
    EXPECT_EQ(text, "\n#SHOWPARA\n0x10\n4\n2 0.5\n-1\n b = 0.5 m\n#END_OF_TEXT\n0x4\n0x20\n4\n"
                    "2 0.5 2 0\n-1\n x\n" + END0);
    EXPECT_EQ(text.find("0,5"), std::string::npos);
    EXPECT_EQ(short_text, "0.50");
}

int Write_A(FILE* f, void*) { return std::fprintf(f, "A\n") >= 0; }
int Write_B(FILE* f, void*) { return std::fprintf(f, "B\n") >= 0; }
int Write_Tabs(FILE* f, void*) { return std::fprintf(f, "0x0 0\n") >= 0; }
int Refuse(FILE*, void*) { return 0; }

TEST(HeaderParts, HeaderBitsFollowTheContents) {
    struct Case {
        const char* name;
        std::function<void(Oli_Paragraph_Format*)> set;
        std::string expected;
    } cases[] = {
        {"default", [](Oli_Paragraph_Format*) {}, "0x0\n4\n"},
        {"passed and stored bits", [](Oli_Paragraph_Format* f) { f->options = 0x1 | 0x8 | 0x4 | 0x1000 | 0x2000 | 0x10; },
         "0x300c\n4\n"},
        {"callbacks", [](Oli_Paragraph_Format* f) { f->first_writer = Write_A; f->second_writer = Write_B; },
         "0x3\nA\nB\n4\n"},
        {"space, unit flags 1", [](Oli_Paragraph_Format* f) { f->space_before = 0.25; f->space_unit = 1; },
         "0x10\n4\n1 0.25\n"},
        {"space, unit flags 0", [](Oli_Paragraph_Format* f) { f->space_before = -0.5; f->space_unit = 0; },
         "0x10\n4\n4 -0.5\n"},
        {"right margin only", [](Oli_Paragraph_Format* f) { f->right_margin = 2.5; f->left_unit = 3; },
         "0x20\n4\n2 0 2 2.5\n"},
        {"tab writer", [](Oli_Paragraph_Format* f) { f->tab_writer = Write_Tabs; f->kind = 7; },
         "0x40\n7\n0x0 0\n"},
        {"integers", [](Oli_Paragraph_Format* f) { f->integers[1] = -3; }, "0x200\n4\n0 -3\n"},
        {"all derived", [](Oli_Paragraph_Format* f) {
             f->space_before = 0.1; f->left_margin = 1; f->line_factor = 0.9;
             f->extra_length = 2; f->integers[0] = 1; f->options = 0x100; },
         "0xf30\n4\n2 0.1\n2 1 2 0\n0.9\n2 2\n1 0\n"},
    };
    for (const Case& c : cases) {
        Oli_Capture out;
        Oli_Paragraph_Format format;
        c.set(&format);
        EXPECT_EQ(OliText_Write_Para(out.File(), &format, 0), 0) << c.name;
        EXPECT_EQ(out.Text(), c.expected) << c.name;
    }
    Oli_Capture out;
    EXPECT_EQ(OliText_Write_Para_Block(out.File(), nullptr), 0);
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n");
    Oli_Paragraph_Format refused;
    refused.tab_writer = Refuse;
    EXPECT_EQ(OliText_Write_Para(out.File(), &refused, 0), -1);
    EXPECT_EQ(OliText_Write_Para(nullptr, nullptr, 1), -1);
}

TEST(SmallTextTools, SixDecimalNumbersAndMarkupLengths) {
    struct Number { double value; const char* want; } numbers[] = {
        {0.0, "0.000000"}, {-0.0, "0.000000"}, {-0.0000001, "0.000000"}, {1.5, "1.500000"},
        {-2.25, "-2.250000"}, {1e12, "1000000000000.000000"},
    };
    for (const auto& n : numbers) EXPECT_EQ(Oli_F6(n.value), n.want) << n.value;
    struct Text { std::string text; int want; } texts[] = {
        {"", 0}, {"abc", 3}, {"\xCE" "Habc\xCE" "r", 3}, {"a\xCE{L 0 1 }b", 2}, {"a\r\n", 1},
    };
    for (const auto& t : texts) EXPECT_EQ(Oli_Length(t.text), t.want) << t.text;
}

TEST(HeaderParts, TrailersTabsAndSmallLines) {
    Oli_Paragraph_Trailer marked;
    marked.options = 0x2000;
    marked.value = 0.2;
    Oli_Paragraph_Trailer stale;
    stale.options = 0x4 | 0x1000;
    Oli_Paragraph_Trailer unit1;
    unit1.options = 0x1000 | 0x4;
    unit1.value = 0.5;
    unit1.unit = 1;
    Oli_Paragraph_Trailer space;
    space.value = 0.3;
    Oli_Paragraph_Format kind5;
    kind5.kind = 5;
    static const double pos[] = {1.0, 2.5};
    static const int kinds[] = {17, 50};
    struct Case {
        const char* name;
        std::function<int(FILE*)> run;
        std::string expected;
        int result;
    } cases[] = {
        {"trailer, another follows", [](FILE* f) { return OliText_Write_Trailer(f, nullptr, 0); }, "0x4\n", 0},
        {"trailer, last", [](FILE* f) { return OliText_Write_Trailer(f, nullptr, 1); }, "0x0\n-1\n", 0},
        {"trailer with value", [&](FILE* f) { return OliText_Write_Trailer(f, &marked, 0); },
         "0x3004\n2 0.2\n", 0},
        {"stale bits cleared", [&](FILE* f) { return OliText_Write_Trailer(f, &stale, 1); }, "0x0\n-1\n", 0},
        {"final trailer", [&](FILE* f) { return OliText_Write_Final_Trailer(f, &unit1); },
         "0x1000\n1 0.5\n-1\n", 0},
        {"final trailer, none", [](FILE* f) { return OliText_Write_Final_Trailer(f, nullptr); }, "0x0\n-1\n", 0},
        {"trailer and header, none", [](FILE* f) { return OliText_Write_Trailer_And_Header(f, nullptr, nullptr); },
         "0x4\n0x0\n4\n", 0},
        {"trailer and header", [&](FILE* f) { return OliText_Write_Trailer_And_Header(f, &space, &kind5); },
         "0x1004\n2 0.3\n0x0\n5\n", 0},
        {"minus one", [](FILE* f) { return OliText_Write_Minus_One(f); }, "-1\n", 0},
        {"end of text", [](FILE* f) { return OliText_Write_End_Of_Text(f); }, "#END_OF_TEXT\n", 0},
        {"zero", [](FILE* f) { return OliText_Write_Zero(f); }, "0\n\n", 0},
        {"tab list", [](FILE* f) { return OliText_Write_Tab_List(f, 2, nullptr, pos, 2); },
         "0x0 2\n2 1\n2 2.5\n", 1},
        {"tab list kinds", [](FILE* f) { return OliText_Write_Tab_List(f, 2, kinds, pos, 2); },
         "0x0 2\n1 1\n2 2.5\n", 1},
        {"tab list negative count", [](FILE* f) { return OliText_Write_Tab_List(f, 2, nullptr, pos, -3); },
         "0x0 0\n", 1},
        {"tab list without positions", [](FILE* f) { return OliText_Write_Tab_List(f, 2, nullptr, nullptr, 2); },
         "0x0 0\n", 1},
        {"tab distance", [](FILE* f) { return OliText_Write_Tab_Distance(f, 17, 0.5); }, "0x2\n1 0.5\n", 1},
    };
    for (const Case& c : cases) {
        Oli_Capture out;
        EXPECT_EQ(c.run(out.File()), c.result) << c.name;
        EXPECT_EQ(out.Text(), c.expected) << c.name;
    }
    EXPECT_EQ(OliText_Write_Trailer(nullptr, nullptr, 1), -1);
    EXPECT_EQ(OliText_Write_Zero(nullptr), -1);
    EXPECT_EQ(OliText_Write_Tab_Distance(nullptr, 2, 1.0), 0);
}

int Caption_Group(FILE* f, void*) { return std::fprintf(f, "1 0 0\n Bild\n") >= 0; }

TEST(HeaderParts, GraphicHeadersParseBack) {
    {
        Oli_Capture out;
        ASSERT_EQ(OliText_Write_Grafic_Header(out.File(), nullptr), 0);
        EXPECT_EQ(out.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
        std::fprintf(out.File(), " 1 0 0 1 1\n");
        OliText_Write_Zero(out.File());
        Oli_Document doc = Parse_Back(out.Text());
        ASSERT_EQ(doc.blocks.size(), 1u);
        const Oli_Graphic_Block& g = *doc.blocks[0].graphic;
        EXPECT_EQ(g.kind, 1);
        EXPECT_FALSE(g.has_flags);
        EXPECT_DOUBLE_EQ(g.frame[1], 10.0);
        EXPECT_EQ(g.end_code, 0);
        ASSERT_EQ(g.opcodes.size(), 1u);
        EXPECT_EQ(g.opcodes[0].code, 1);
        EXPECT_EQ(doc.tail, std::vector<std::string>{""});
    }
    {
        Oli_Grafic_Header h;
        h.options = 0x10000;
        h.kind = 3;
        h.further[0] = 1; h.further[1] = 2; h.further[2] = 3; h.further[3] = 4;
        h.frame[0] = 0; h.frame[1] = 16.3; h.frame[2] = 4.5; h.frame[3] = -0.0;
        h.caption_writers[1] = Caption_Group;
        Oli_Capture out;
        ASSERT_EQ(OliText_Write_Grafic_Header(out.File(), &h), 0);
        EXPECT_EQ(out.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n1 0 0\n Bild\n-999 65536 3\n1 2 3 4\n"
                              "0 16.3 4.5 0\n50\n");
        OliText_Write_Minus_One(out.File());
        Oli_Document doc = Parse_Back(out.Text());
        ASSERT_EQ(doc.blocks.size(), 1u);
        const Oli_Graphic_Block& g = *doc.blocks[0].graphic;
        EXPECT_TRUE(g.has_flags);
        EXPECT_EQ(g.flags, 0x10000);
        EXPECT_EQ(g.kind, 3);
        EXPECT_TRUE(g.has_further);
        EXPECT_DOUBLE_EQ(g.further[3], 4.0);
        EXPECT_DOUBLE_EQ(g.frame[2], 4.5);
        EXPECT_TRUE(g.has_kind3_value);
        EXPECT_DOUBLE_EQ(g.kind3_value, 50.0);
        EXPECT_EQ(g.captions[1], std::vector<std::string>{"Bild"});
        EXPECT_EQ(g.end_code, -1);
    }
    Oli_Grafic_Header refused;
    refused.caption_writers[0] = Refuse;
    Oli_Capture out;
    EXPECT_EQ(OliText_Write_Grafic_Header(out.File(), &refused), -1);
    EXPECT_EQ(OliText_Write_Grafic_Header(nullptr, nullptr), -1);
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(PictureLine, EmbeddedBytesComeIn64ByteLines) {
    const Kit_Scratch scratch("wt_oli");
    std::string bytes;
    for (int i = 0; i < 130; ++i) bytes += static_cast<char>(255 - i);
    const std::string path = scratch.Write("logo.bin", bytes);

    Oli_Picture_Options options;
    options.options = 0x1000;
    Oli_Capture out;
    std::fprintf(out.File(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    ASSERT_EQ(OliText_Write_Picture(out.File(), 1.0, -0.0, path.c_str(), &options), 0);
    std::string expected = "75 4096 1 0 \xAE.bin\xAF\n{" + Hex(bytes.substr(0, 64)) + "\n" +
                           Hex(bytes.substr(64, 64)) + "\n" + Hex(bytes.substr(128)) + "}\n";
    std::string text = out.Text();
    EXPECT_EQ(text.substr(text.find("75 ")), expected);
    OliText_Write_Zero(out.File());
    Oli_Document doc = Parse_Back(out.Text());
    ASSERT_EQ(doc.blocks.size(), 1u);
    ASSERT_EQ(doc.blocks[0].graphic->opcodes.size(), 1u);
    const Oli_Opcode& op = doc.blocks[0].graphic->opcodes[0];
    EXPECT_EQ(op.code, 75);
    EXPECT_EQ(op.text, ".bin");
    EXPECT_TRUE(op.has_data);
    EXPECT_EQ(std::string(op.data.begin(), op.data.end()), bytes);
}

TEST(PictureLine, OptionsNamesAndFailures) {
    Oli_Picture_Options extras;
    extras.options = 0x33;
    Oli_Picture_Options embedded;
    embedded.options = 0x1000;
    struct Case {
        const char* name;
        const char* path;
        const Oli_Picture_Options* options;
        int result;
        std::string expected;
    } cases[] = {
        {"defaults", "C:\\Bilder\\a.bmp", nullptr, 0, "75 0 0.5 2 \xAE" "C:\\Bilder\\a.bmp\xAF\n"},
        {"all extras", "a.bmp", &extras, 0, "75 51 0.5 2 300 1 1 10 10 \xAE" "a.bmp\xAF\n"},
        {"missing picture writes nothing", "/nonexistent/x.bmp", &embedded, -1, ""},
        {"no path", nullptr, nullptr, -1, ""},
    };
    for (const Case& c : cases) {
        Oli_Capture out;
        EXPECT_EQ(OliText_Write_Picture(out.File(), 0.5, 2.0, c.path, c.options), c.result) << c.name;
        EXPECT_EQ(out.Text(), c.expected) << c.name;
    }
    // Embedding a picture without an extension names nothing.
    const Kit_Scratch scratch("wt_oli");
    const std::string path = scratch.Write("logo", "\xAB");
    Oli_Capture out;
    EXPECT_EQ(OliText_Write_Picture(out.File(), 0, 0, path.c_str(), &embedded), 0);
    EXPECT_EQ(out.Text(), "75 4096 0 0 \xAE\xAF\n{ab}\n");
}

TEST(PictureInfo, WriteAndReadBack) {
    Oli_Picture_Info info;
    Oli_Picture_Info_Defaults(&info);
    std::snprintf(info.name, sizeof info.name, "Schnitt A-A.bmp");
    info.width = 1200;
    info.height = 800;
    info.resolution = 300;
    info.real_width = 10.16;
    info.real_height = -0.0;
    Oli_Capture out;
    ASSERT_EQ(Oli_Write_Picture_Info(out.File(), &info), 1);
    EXPECT_EQ(out.Text(),
              "OLI_GRAPHIC_Picture_Info\n\xAESchnitt A-A.bmp\xAF\n1200 800\n300\n10.1600 0.0000\n");
    std::rewind(out.File());
    Oli_Picture_Info back;
    ASSERT_EQ(Oli_Read_Picture_Info(out.File(), &back), 1);
    EXPECT_STREQ(back.name, "Schnitt A-A.bmp");
    EXPECT_EQ(back.width, 1200);
    EXPECT_EQ(back.height, 800);
    EXPECT_EQ(back.resolution, 300);
    EXPECT_DOUBLE_EQ(back.real_width, 10.16);

    Oli_Capture defaults;
    ASSERT_EQ(Oli_Write_Picture_Info(defaults.File(), nullptr), 1);
    EXPECT_EQ(defaults.Text(), "OLI_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");
    EXPECT_EQ(Oli_Write_Picture_Info(nullptr, &info), 0);
    Failing_Stdio failing(2);
    EXPECT_EQ(Oli_Write_Picture_Info(defaults.File(), &info), 0);
}

TEST(PictureInfo, NamesKeepNineteenCharactersAndBadRecordsGiveDefaults) {
    struct Case {
        const char* name;
        std::string text;
        int result;
        const char* picture_name;
        int width;
    } cases[] = {
        {"long name", "OLI_GRAPHIC_Picture_Info\n\xAE" "ABCDEFGHIJKLMNOPQRSTUVWXY\xAF\n5 6\n72\n1.5 2.5\n",
         1, "ABCDEFGHIJKLMNOPQRS", 5},
        {"crlf and blanks", "  OLI_GRAPHIC_Picture_Info\r\n \xAE" "a b\xAF\r\n5 6\r\n72\r\n1.5 2.5\r\n", 1, "a b", 5},
        {"truncated", "OLI_GRAPHIC_Picture_Info\n\xAE" "a\xAF\n5 6\n", 0, "???", 0},
        {"wrong keyword", "OLI_GRAPHIC_Picture\n\xAE" "a\xAF\n5 6\n72\n1 2\n", 0, "???", 0},
        {"bad number", "OLI_GRAPHIC_Picture_Info\n\xAE" "a\xAF\n5x 6\n72\n1 2\n", 0, "???", 0},
        {"empty name", "OLI_GRAPHIC_Picture_Info\n\xAE\xAF\n5 6\n72\n1 2\n", 0, "???", 0},
        {"no guillemets", "OLI_GRAPHIC_Picture_Info\na\n5 6\n72\n1 2\n", 0, "???", 0},
        {"decimal comma", "OLI_GRAPHIC_Picture_Info\n\xAE" "a\xAF\n5 6\n72\n1,5 2\n", 0, "???", 0},
        {"empty", "", 0, "???", 0},
        {"long keyword", std::string(500, 'O'), 0, "???", 0},
        // 1e100 written out in 101 digits: longer than a number word, so no
        // number (it was once cut to 79 digits and read as 1e78).
        {"over-long number", "OLI_GRAPHIC_Picture_Info\n\xAE" "a\xAF\n5 6\n72\n1" + std::string(100, '0') + " 2\n", 0,
         "???", 0},
    };
    for (const Case& c : cases) {
        FILE* file = std::tmpfile();
        std::fwrite(c.text.data(), 1, c.text.size(), file);
        std::rewind(file);
        Oli_Picture_Info info;
        std::memset(&info, 0x55, sizeof info);
        EXPECT_EQ(Oli_Read_Picture_Info(file, &info), c.result) << c.name;
        std::fclose(file);
        EXPECT_LT(std::strlen(info.name), static_cast<std::size_t>(OLI_PICTURE_NAME_SIZE));
        EXPECT_STREQ(info.name, c.picture_name) << c.name;
        EXPECT_EQ(info.width, c.width) << c.name;
        if (!c.result) {
            EXPECT_EQ(info.resolution, 300) << c.name;
            EXPECT_EQ(info.real_width, 0.0) << c.name;
        }
    }
    Oli_Picture_Info info;
    EXPECT_EQ(Oli_Read_Picture_Info(nullptr, &info), 0);
    EXPECT_STREQ(info.name, "???");
}

TEST(TextTools, SignsShortTextsAndPlainText) {
    struct Sign {
        float a, b;
        const char* not_above;
        const char* not_below;
    } signs[] = {
        {1.0f, 2.0f, "<", "<"},
        {2.0f, 2.0f, "≤"_cp, "≥"_cp},
        {3.0f, 2.0f, ">", ">"},
    };
    for (const Sign& s : signs) {
        EXPECT_STREQ(Oli_Sign_Not_Above(s.a, s.b), s.not_above);
        EXPECT_STREQ(Oli_Sign_Not_Below(s.a, s.b), s.not_below);
    }
    EXPECT_STREQ(Oli_Format_Short("%d kN", 12), "12 kN");
    EXPECT_STREQ(Oli_Format_Short("%s", std::string(99, 'x').c_str()), std::string(99, 'x').c_str());
    EXPECT_STREQ(Oli_Format_Short("%s", std::string(100, 'x').c_str()), "");

    struct Plain {
        std::string in;
        int strip, convert;
        std::string out;
    } plains[] = {
        {"f╬\\m,k╬r = 2"_cp, 1, 0, "fm,k = 2"},
        {"a ╬{╬L 0 -1 -1 1.0 1.0 } b"_cp, 1, 0, "a  b"},
        {"a╬{╬R 3\nb"_cp, 1, 0, "a\nb"},
        {"ab╬"_cp, 1, 0, "ab"},
        {"Größe ╬b!!"_cp, 1, 1, "Gr\xF6\xDF" "e !!"},
        {"╬b"_cp, 0, 1, "+b"},
        {"\x0F\x14\x15\x9F\xB3\xC4\xD5\xDF\xFF\xB2\xAE", 0, 1, "\xA4\xB6\xA7\x83\xA6-i\xB7 _\xAB"},
        {"\x81\x84\x94\x8E\x99\x9A\xE6\xF8\xFD", 0, 1, "\xFC\xE4\xF6\xC4\xD6\xDC\xB5\xB0\xB2"},
    };
    for (const Plain& p : plains) {
        std::string buffer = p.in;
        EXPECT_EQ(std::string(Oli_Plain_Text(buffer.data(), p.strip, p.convert)), p.out)
            << cp437::To_Utf8(p.in);
    }
    EXPECT_EQ(Oli_Plain_Text(nullptr, 1, 1), nullptr);
}

}  // namespace
