// Parameter headers and sets: exact text forms, reading with and without
// counts in the file, long guillemet texts, line search, array access, and
// truncated or garbled files.
#include "support/rwblib/rwbparam.h"

#include <gtest/gtest.h>

#include <charconv>

#include <clocale>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "kit/files.h"
#include "support/txtkey.h"

namespace {

const std::string O = "\xAE", C = "\xAF";

struct Set_Guard {
    Param_Set set;
    Set_Guard() { Param_Init_Set(&set); }
    ~Set_Guard() { Param_Free_Set(&set); }
};

struct Header_Guard {
    Param_Header header;
    Header_Guard() { Param_Init_Header(&header); }
    ~Header_Guard() { Param_Free_Header(&header); }
};

TEST(ParamHeader, WritesTheHeaderLineAndReadsItBack) {
    Header_Guard h;
    ASSERT_EQ(Param_Set_Header(31, 7, 0, "Wand", &h.header), 1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Param_Write_Header(f, &h.header), 1);
    EXPECT_EQ(Kit_Stream_Bytes(f), "0x1f 7 " + O + "Wand" + C + " 0 0\n");
    std::rewind(f);
    Header_Guard r;
    ASSERT_EQ(Param_Read_Header(f, &r.header), 1);
    EXPECT_EQ(r.header.kind, 31);
    EXPECT_EQ(r.header.id, 7);
    EXPECT_EQ(r.header.value, 0);
    EXPECT_STREQ(r.header.name, "Wand");
    EXPECT_EQ(r.header.comment, nullptr);
    std::fclose(f);
}

TEST(ParamHeader, ReadsKindsValuesAndCommentsOfEveryForm) {
    struct Case {
        std::string file;
        int kind, id, value;
        const char* name;
        const char* comment;
        std::string rest;  // what follows the header in the file
    } cases[] = {
        {"31 7 " + O + "Wand" + C + " 0 0\nX", 31, 7, 0, "Wand", nullptr, "X"},
        {"0xffffffff -2 " + O + C + " 0x10 0\r\nX", -1, -2, 16, "", nullptr, "X"},
        // A rest of the line without both numbers gives value and flag 0.
        {"0x3 1 " + O + "a b" + C + " 5\nX", 3, 1, 0, "a b", nullptr, "X"},
        {"0x3 1 " + O + "a" + C + " 4 1\nTXB5\n" + O + "ab\x01" "cd" + C + "\n#EOC\nX", 3, 1, 4, "a", "ab\ncd", "X"},
        // Lines before the end-of-comment line are skipped.
        {"0x3 1 " + O + "a" + C + " 4 1\nTXB2\n" + O + "ab" + C + "\njunk\n#EOC\nX", 3, 1, 4, "a", "ab", "X"},
    };
    for (const Case& c : cases) {
        FILE* f = Kit_Stream_Of(c.file);
        Header_Guard h;
        ASSERT_EQ(Param_Read_Header(f, &h.header), 1) << c.file;
        EXPECT_EQ(h.header.kind, c.kind) << c.file;
        EXPECT_EQ(h.header.id, c.id) << c.file;
        EXPECT_EQ(h.header.value, c.value) << c.file;
        EXPECT_STREQ(h.header.name, c.name) << c.file;
        if (c.comment) {
            EXPECT_STREQ(h.header.comment, c.comment) << c.file;
        } else {
            EXPECT_EQ(h.header.comment, nullptr) << c.file;
        }
        EXPECT_EQ(Kit_Stream_Rest(f), c.rest) << c.file;
        std::fclose(f);
    }
    for (const char* bad : {"", "0x1f", "Wand 7", "0x1f 99999999999 x"}) {
        FILE* f = Kit_Stream_Of(bad);
        Header_Guard h;
        EXPECT_EQ(Param_Read_Header(f, &h.header), 0) << bad;
        std::fclose(f);
    }
}

TEST(ParamHeader, CommentIsWrittenAsTextBlockAndReadsBack) {
    Header_Guard h;
    Param_Set_Header(2, 1, -3, nullptr, &h.header);
    Param_Set_Comment(Txb_Copy_N("erste\nzweite", 12), &h.header);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Param_Write_Header(f, &h.header), 1);
    std::fputs("NEXT\n", f);
    EXPECT_EQ(Kit_Stream_Bytes(f), "0x2 1 " + O + C + " -3 1\nTXB12\n" + O + "erste\x01zweite" + C + "\n#EOC\nNEXT\n");
    std::rewind(f);
    Header_Guard r;
    ASSERT_EQ(Param_Read_Header(f, &r.header), 1);
    EXPECT_STREQ(r.header.comment, "erste\nzweite");
    EXPECT_EQ(Kit_Stream_Rest(f), "NEXT\n");
    // A header that still holds texts gives them up on reading.
    std::rewind(f);
    ASSERT_EQ(Param_Read_Header(f, &r.header), 1);
    std::fclose(f);
}

TEST(ParamSet, WritesCountsIntsDoublesAndTextsLineByLine) {
    Set_Guard s;
    ASSERT_EQ(Param_Resize_Set(&s.set, 2, 1, 1), 1);
    s.set.ints[0] = 3;
    s.set.ints[1] = -4;
    s.set.doubles[0] = 1234.5;
    s.set.strings[0] = strdup("Rippe");
    FILE* f = std::tmpfile();
    ASSERT_EQ(Param_Write_Set(f, &s.set), 1);
    EXPECT_EQ(Kit_Stream_Bytes(f), "2 1 1\n 3 -4\n 1.234500e+003\n" + O + "Rippe" + C + "\n");
    std::fclose(f);

    Set_Guard empty;
    f = std::tmpfile();
    ASSERT_EQ(Param_Write_Set(f, &empty.set), 1);
    EXPECT_EQ(Kit_Stream_Bytes(f), "0 0 0\n");
    std::fclose(f);
}

TEST(ParamSet, DoublesHaveSevenDigitsAThreeDigitExponentAndNoNegativeZero) {
    struct Case { double v; const char* text; } cases[] = {
        {-0.0, " 0.000000e+000"}, {1e-300, " 1.000000e-300"}, {-2.5e-7, " -2.500000e-007"},
        {0.1, " 1.000000e-001"}, {123456789.0, " 1.234568e+008"},
    };
    // The process locale must not change the decimal point.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const Case& c : cases) {
        Set_Guard s;
        Param_Resize_Set(&s.set, 0, 1, 0);
        s.set.doubles[0] = c.v;
        FILE* f = std::tmpfile();
        ASSERT_EQ(Param_Write_Set(f, &s.set), 1);
        EXPECT_EQ(Kit_Stream_Bytes(f), std::string("0 1 0\n") + c.text + "\n");
        std::rewind(f);
        Set_Guard r;
        ASSERT_EQ(Param_Read_Set(f, 0, 0, 0, &r.set, 1), 1);
        // The expected value is parsed in the C form, whatever the locale.
        const char* text = c.text + 1;
        double want = 0;
        std::from_chars(text, text + std::strlen(text), want);
        EXPECT_DOUBLE_EQ(r.set.doubles[0], want) << c.text;
        std::fclose(f);
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ParamSet, RoundTripKeepsEveryEntry) {
    Set_Guard s;
    const int ints[] = {1, 0, -7, 2147483647};
    const double doubles[] = {0.5, -1e10, 3.25};
    const char* const texts[] = {"a", nullptr, "ä ö ü"};
    ASSERT_EQ(Param_Put_Arrays(&s.set, ints, nullptr, 4, nullptr, doubles, nullptr, 3, nullptr, texts, nullptr, 3,
                               nullptr), 1);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Param_Write_Set(f, &s.set), 1);
    std::rewind(f);
    Set_Guard r;
    ASSERT_EQ(Param_Read_Set(f, 0, 0, 0, &r.set, 1), 1);
    ASSERT_EQ(r.set.n_ints, 4);
    ASSERT_EQ(r.set.n_doubles, 3);
    ASSERT_EQ(r.set.n_strings, 3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.set.ints[i], ints[i]);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(r.set.doubles[i], doubles[i]);
    EXPECT_STREQ(r.set.strings[0], "a");
    EXPECT_EQ(r.set.strings[1], nullptr);  // «» reads back as no text
    EXPECT_STREQ(r.set.strings[2], "ä ö ü");
    std::fclose(f);
}

TEST(ParamSet, ReadsOnlyTheCountsTheCallerAnnounces) {
    // Counts (-1, 3, -1): one count in the file, that of the doubles; five
    // doubles are read and three kept.
    FILE* f = Kit_Stream_Of("5\n 1.0 2.0 3.0 4.0 5.0\nNEXT");
    Set_Guard s;
    ASSERT_EQ(Param_Read_Set(f, -1, 3, -1, &s.set, 0), 1);
    EXPECT_EQ(s.set.n_ints, 0);
    ASSERT_EQ(s.set.n_doubles, 3);
    EXPECT_EQ(s.set.n_strings, 0);
    EXPECT_DOUBLE_EQ(s.set.doubles[0], 1.0);
    EXPECT_DOUBLE_EQ(s.set.doubles[2], 3.0);
    EXPECT_EQ(Kit_Stream_Rest(f), "\nNEXT");
    std::fclose(f);

    // Given counts size the set without flag 0; entries the file lacks stay 0.
    f = Kit_Stream_Of("1 0 2\n 9\n" + O + "x" + C + "\n" + O + "y" + C + "\n");
    Set_Guard t;
    ASSERT_EQ(Param_Read_Set(f, 3, 0, 1, &t.set, 0), 1);
    ASSERT_EQ(t.set.n_ints, 3);
    EXPECT_EQ(t.set.ints[0], 9);
    EXPECT_EQ(t.set.ints[2], 0);
    ASSERT_EQ(t.set.n_strings, 1);
    EXPECT_STREQ(t.set.strings[0], "x");
    std::fclose(f);
}

TEST(ParamSet, MissingOrBadCountsAndValuesFail) {
    struct Case { std::string file; int flags; } cases[] = {
        {"", 1},                    // no counts at all
        {"1 1", 1},                 // third count missing
        {"-1 0 0\n", 1},            // negative count
        {"100001 0 0\n", 1},        // more than a set may hold
        {"2 0 0\n 1\n", 1},         // an int missing
        {"0 2 0\n 1.0 x\n", 1},     // a double missing
        {"1 0 0\n 99999999999\n", 0},  // an int that does not fit
    };
    for (const Case& c : cases) {
        FILE* f = Kit_Stream_Of(c.file);
        Set_Guard s;
        EXPECT_EQ(Param_Read_Set(f, 0, 0, 0, &s.set, c.flags), 0) << c.file;
        std::fclose(f);
    }
    // A missing opening guillemet is an empty text, not a failure.
    FILE* f = Kit_Stream_Of("0 0 2\nz" + O + "b" + C + "\n");
    Set_Guard s;
    EXPECT_EQ(Param_Read_Set(f, 0, 0, 0, &s.set, 1), 1);
    EXPECT_EQ(s.set.strings[0], nullptr);
    EXPECT_STREQ(s.set.strings[1], "b");
    std::fclose(f);
}

TEST(ParamText, LongGuillemetTextKeepsNinetyNineBytesAndTheFileStaysInStep) {
    const std::string long_text(120, 'L');
    FILE* f = Kit_Stream_Of("0 0 2\n" + O + long_text + C + "\n" + O + "zwei" + C + "\n");
    Set_Guard s;
    ASSERT_EQ(Param_Read_Set(f, 0, 0, 0, &s.set, 1), 1);
    EXPECT_EQ(std::string(s.set.strings[0]), std::string(99, 'L'));
    EXPECT_STREQ(s.set.strings[1], "zwei");
    std::fclose(f);

    char buffer[PARAM_GUILLEMET_BUFFER];
    struct Case { std::string file; int n; std::string text; } cases[] = {
        {" \t\n" + O + "abc" + C, 3, "abc"},
        {O + C, 0, ""},
        {"x" + O + "abc" + C, 0, ""},
        {O + "ohne Ende", 9, "ohne Ende"},
        {O + std::string(99, 'a') + C, 99, std::string(99, 'a')},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        FILE* g = Kit_Stream_Of(c.file);
        EXPECT_EQ(Param_Read_Guillemets(g, buffer), c.n) << c.file;
        EXPECT_EQ(std::string(buffer), c.text) << c.file;
        std::fclose(g);
    }
}

TEST(ParamText, DelimitedTextsAreBoundedAndWrittenSoTheyReadBack) {
    char buffer[8];
    FILE* f = Kit_Stream_Of("  [abcdefghij] [x]");
    EXPECT_EQ(Param_Read_Delimited(f, buffer, 8, '[', ']'), 7);
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_EQ(Param_Read_Delimited(f, buffer, 8, '[', ']'), 1);
    EXPECT_STREQ(buffer, "x");
    EXPECT_EQ(Param_Read_Delimited(f, buffer, 0, '[', ']'), -1);
    EXPECT_EQ(Param_Read_Delimited(f, nullptr, 8, '[', ']'), -1);
    EXPECT_EQ(Param_Read_Delimited(nullptr, buffer, 8, '[', ']'), -1);
    std::fclose(f);

    // A closing byte inside the text must not end it early on reading.
    f = std::tmpfile();
    EXPECT_EQ(Param_Write_Guillemets(f, ("a" + C + "b").c_str()), 0);
    EXPECT_EQ(Param_Write_Delimited(f, "x\"y", '"', '"'), 0);
    EXPECT_EQ(Param_Write_Guillemets(f, nullptr), 0);
    EXPECT_EQ(Kit_Stream_Bytes(f), O + "a\"b" + C + "\"x'y\"" + O + C);
    std::fclose(f);
    EXPECT_EQ(Param_Write_Guillemets(nullptr, "a"), 1);
}

TEST(ParamText, WritersReportAFailedWrite) {
    FILE* f = std::fopen("/dev/null", "r");  // writing to it fails
    ASSERT_NE(f, nullptr);
    Set_Guard s;
    Param_Resize_Set(&s.set, 1, 1, 1);
    Header_Guard h;
    Param_Set_Header(1, 1, 1, "n", &h.header);
    std::setvbuf(f, nullptr, _IONBF, 0);
    EXPECT_EQ(Param_Write_Set(f, &s.set), 0);
    EXPECT_EQ(Param_Write_Header(f, &h.header), 0);
    EXPECT_EQ(Param_Write_Guillemets(f, "x"), 1);
    std::fclose(f);
}

TEST(ParamText, FindLineExaminesEveryLineOnceWhateverItsLength) {
    const std::string text = "#RBQ_HEADER";
    struct Case { std::string file; int found; std::string rest; } cases[] = {
        {"#RBQ\n#RBQ_HEAD\n#RBQ_HEADER x\nnext\n", 1, "next\n"},
        // A line longer than 100 bytes that holds the text beyond its start.
        {std::string(150, 'a') + "#RBQ_HEADER\n#RBQ_HEADER\nnext", 1, "next"},
        {"x#RBQ_HEADER\n", 0, ""},
        {"#RBQ_HEADER", 1, ""},
        {"#RBQ_HEADER\r\nnext", 1, "next"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        FILE* f = Kit_Stream_Of(c.file);
        EXPECT_EQ(Param_Find_Line(f, text.c_str(), 0), c.found) << c.file;
        if (c.found) {
            EXPECT_EQ(Kit_Stream_Rest(f), c.rest) << c.file;
        }
        std::fclose(f);
    }
    // Only the first 100 bytes of the text are compared.
    const std::string long_text = std::string(100, 'k') + "Z";
    FILE* f = Kit_Stream_Of(std::string(100, 'k') + "Y\nrest");
    EXPECT_EQ(Param_Find_Line(f, long_text.c_str(), 1), 1);
    EXPECT_EQ(Kit_Stream_Rest(f), "rest");
    // Rewind starts again from the first line; an empty text is never found.
    EXPECT_EQ(Param_Find_Line(f, "kk", 0), 0);
    EXPECT_EQ(Param_Find_Line(f, "kk", 1), 1);
    EXPECT_EQ(Param_Find_Line(f, "", 1), 0);
    std::fclose(f);
}

TEST(ParamText, ReadLineAndSkipLine) {
    FILE* f = Kit_Stream_Of("abcdef\r\n\nxy");
    char buffer[4];
    EXPECT_EQ(Param_Read_Line(f, buffer, 4), 4);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(Param_Read_Line(f, buffer, 4), 1);
    EXPECT_EQ(Param_Read_Line(f, buffer, 4), 3);
    EXPECT_STREQ(buffer, "xy");
    EXPECT_EQ(Param_Read_Line(f, nullptr, 4), -1);
    EXPECT_EQ(Param_Read_Line(f, buffer, 0), -1);
    EXPECT_EQ(Param_Read_Line(nullptr, buffer, 4), 1);
    std::rewind(f);
    EXPECT_EQ(Param_Skip_Line(f), '\n');
    EXPECT_EQ(Param_Skip_Blanks(f), 'x');
    EXPECT_EQ(Param_Skip_Line(f), EOF);
    std::fclose(f);
}

TEST(ParamText, TrimAndCopyTrimmed) {
    struct Case { const char* source; int size, flags; const char* result; } cases[] = {
        {"  ab  ", 8, 3 | 4, "ab     "},
        {"  ab  ", 8, 1, "ab  "},
        {"  ab  ", 8, 2, "  ab"},
        {"  ab  ", 4, 3, "a"},  // the first 3 bytes "  a", trimmed
        {"\t x \n", 10, 3, "x"},
        {nullptr, 4, 4, "   "},
        {"abcdef", 1, 4, ""},
    };
    for (const Case& c : cases) {
        char out[16];
        int n = Param_Copy_Trimmed(c.source, out, c.size, c.flags);
        EXPECT_STREQ(out, c.result) << (c.source ? c.source : "NULL") << " " << c.flags;
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.result)));
    }
    EXPECT_EQ(Param_Copy_Trimmed("x", nullptr, 4, 0), 0);
    EXPECT_EQ(Param_Trim(nullptr, 3), 0);
}

TEST(ParamSet, AccessOutsideTheSetGivesNeutralValues) {
    Set_Guard s;
    Param_Resize_Set(&s.set, 1, 1, 2);
    s.set.ints[0] = 5;
    s.set.doubles[0] = 2.5;
    s.set.strings[1] = strdup("t");
    EXPECT_EQ(Param_Get_String(&s.set, -1), Param_Empty_String);
    EXPECT_EQ(Param_Get_String(&s.set, 0), Param_Empty_String);
    EXPECT_EQ(Param_Get_String(nullptr, 0), Param_Empty_String);
    EXPECT_STREQ(Param_Get_String(&s.set, 1), "t");
    EXPECT_EQ(Param_Get_Int(&s.set, 1), 0);
    EXPECT_EQ(Param_Get_Int(&s.set, 0), 5);
    EXPECT_EQ(Param_Get_Double(&s.set, -1), 0.0);
    EXPECT_EQ(Param_Get_Double(nullptr, 0), 0.0);

    int io[3];
    const int idef[3] = {7, 8, 9};
    double dout[2];
    const char* sout[3];
    const char* const sdef[3] = {"d0", "d1", "d2"};
    EXPECT_EQ(Param_Get_Arrays(&s.set, io, idef, 3, dout, nullptr, 2, sout, sdef, 3), 1);
    EXPECT_EQ(io[0], 5);
    EXPECT_EQ(io[1], 8);
    EXPECT_EQ(io[2], 9);
    EXPECT_EQ(dout[0], 2.5);
    EXPECT_EQ(dout[1], 0.0);
    EXPECT_EQ(sout[0], Param_Empty_String);
    EXPECT_EQ(sout[1], s.set.strings[1]);  // the set's own text
    EXPECT_STREQ(sout[2], "d2");
}

TEST(ParamSet, PutArraysThroughIndexMapsGrowsButNeverShrinks) {
    Set_Guard s;
    Param_Resize_Set(&s.set, 6, 0, 3);
    s.set.strings[2] = strdup("alt");
    const int ints[] = {10, 20, 30};
    const int source_map[] = {2, -1, 0};
    const int destination_map[] = {1, 4, -1};
    ASSERT_EQ(Param_Put_Arrays(&s.set, ints, source_map, 3, destination_map, nullptr, nullptr, 0, nullptr, nullptr,
                               nullptr, 0, nullptr), 1);
    EXPECT_EQ(s.set.n_ints, 6);
    EXPECT_EQ(s.set.ints[1], 30);
    EXPECT_EQ(s.set.ints[4], 0);  // negative source position skipped

    const double doubles[] = {1.5, 2.5};
    const int far[] = {7, 3};
    ASSERT_EQ(Param_Put_Arrays(&s.set, nullptr, nullptr, 0, nullptr, doubles, nullptr, 2, far, nullptr, nullptr, 0,
                               nullptr), 1);
    ASSERT_EQ(s.set.n_doubles, 8);
    EXPECT_EQ(s.set.doubles[7], 1.5);
    EXPECT_EQ(s.set.doubles[3], 2.5);
    EXPECT_EQ(s.set.doubles[0], 0.0);

    // Texts: a negative source position or a NULL source stores none.
    const char* const texts[] = {"neu", nullptr};
    const int text_source[] = {-1, 0, 1};
    const int text_destination[] = {2, 0, 1};
    ASSERT_EQ(Param_Put_Arrays(&s.set, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, text_source,
                               3, text_destination), 1);
    EXPECT_EQ(s.set.strings[2], nullptr);
    EXPECT_STREQ(s.set.strings[0], "neu");
    EXPECT_EQ(s.set.strings[1], nullptr);
    EXPECT_EQ(s.set.n_strings, 3);
    EXPECT_EQ(Param_Put_Arrays(nullptr, ints, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                               nullptr), 0);
}

TEST(ParamSet, ResizeCopyClearAndHasValues) {
    Set_Guard s;
    ASSERT_EQ(Param_Resize_Set(&s.set, 2, -3, 3), 1);
    EXPECT_EQ(s.set.n_doubles, 0);
    EXPECT_EQ(s.set.doubles, nullptr);
    EXPECT_EQ(Param_Has_Values(&s.set), 0);
    s.set.strings[2] = strdup("weg");
    EXPECT_EQ(Param_Has_Values(&s.set), 1);
    ASSERT_EQ(Param_Resize_Set(&s.set, 4, 1, 2), 1);  // the third text is released
    EXPECT_EQ(s.set.ints[3], 0);
    EXPECT_EQ(s.set.strings[1], nullptr);
    EXPECT_EQ(Param_Has_Values(&s.set), 0);
    s.set.doubles[0] = -1.0;
    s.set.strings[0] = strdup("bleibt");

    Set_Guard copy;
    Param_Resize_Set(&copy.set, 9, 9, 9);
    ASSERT_EQ(Param_Copy_Set(&copy.set, &s.set), 1);
    EXPECT_EQ(copy.set.n_ints, 4);
    EXPECT_NE(copy.set.strings[0], s.set.strings[0]);
    EXPECT_STREQ(copy.set.strings[0], "bleibt");
    EXPECT_EQ(copy.set.doubles[0], -1.0);

    Param_Clear_Set(&s.set);
    EXPECT_EQ(s.set.n_strings, 2);
    EXPECT_EQ(s.set.strings[0], nullptr);
    EXPECT_EQ(Param_Has_Values(&s.set), 0);
    EXPECT_EQ(Param_Copy_Set(&copy.set, nullptr), 1);
    EXPECT_EQ(copy.set.n_ints + copy.set.n_doubles + copy.set.n_strings, 0);
    ASSERT_EQ(Param_Resize_Set(&s.set, 0, 0, 0), 1);
    EXPECT_EQ(s.set.ints, nullptr);
    EXPECT_EQ(s.set.strings, nullptr);
}

TEST(ParamFuzz, TruncatedAndGarbledFilesNeverCrash) {
    // A valid file of two headers with sets, garbled and cut at random.
    Header_Guard h;
    Param_Set_Header(0x1f, 7, 3, "Wand", &h.header);
    Param_Set_Comment(Txb_Copy_N("Kommentar\nzweite Zeile", 22), &h.header);
    Set_Guard s;
    const int ints[] = {1, 2, 3};
    const double doubles[] = {0.25, -8e5};
    const char* const texts[] = {"eins", "zwei"};
    Param_Put_Arrays(&s.set, ints, nullptr, 3, nullptr, doubles, nullptr, 2, nullptr, texts, nullptr, 2, nullptr);
    FILE* f = std::tmpfile();
    for (int i = 0; i < 2; ++i) {
        Param_Write_Header(f, &h.header);
        Param_Write_Set(f, &s.set);
    }
    const std::string valid = Kit_Stream_Bytes(f);
    std::fclose(f);

    std::mt19937 rng(12345);
    const char garbage[] = {'\xAE', '\xAF', '\n', '\r', ' ', '-', '9', 'x', '#', '|', '\0', 'T'};
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = valid.substr(0, rng() % (valid.size() + 1));
        int flips = static_cast<int>(rng() % 4);
        for (int k = 0; k < flips && !bytes.empty(); ++k)
            bytes[rng() % bytes.size()] = garbage[rng() % sizeof garbage];
        FILE* g = Kit_Stream_Of(bytes);
        for (int i = 0; i < 3; ++i) {
            Header_Guard r;
            Param_Read_Header(g, &r.header);
            Set_Guard t;
            Param_Read_Set(g, 0, static_cast<int>(rng() % 3) - 1, 0, &t.set, static_cast<int>(rng() % 2));
            for (int k = -1; k <= t.set.n_strings; ++k) ASSERT_NE(Param_Get_String(&t.set, k), nullptr);
        }
        std::rewind(g);
        Param_Find_Line(g, "#EOC", 0);
        char line[16];
        Param_Read_Line(g, line, sizeof line);
        std::fclose(g);
    }
}

}  // namespace
