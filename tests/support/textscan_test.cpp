// The token scans of the text kernel: per input the result, the value (kept
// on failure) and the next byte left in the stream, as fscanf reads them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "kit/environment.h"
#include "support/textread.h"

namespace {

enum Scan { INT, C_INT, LL_DEC, LL_C, DBL, DBL_FINITE, FLT, FLT_FINITE, LONG_XB, INT_V, INT_INFO, DEC_INT, DEC_DBL };

struct Case {
    Scan scan;
    const char* text;
    bool ok;
    double value;  // the value after the scan (KEPT on failure: unchanged)
    int next;      // the next byte in the stream, EOF at its end
};

constexpr double KEPT = -7.0;
constexpr double INF = std::numeric_limits<double>::infinity();

// Feeds the text through a temporary file and runs the scan; the value as a
// double, and the next byte left.
void Scan_Case(const Case& c, bool* ok, double* value, int* next) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(c.text, f);
    std::rewind(f);
    int i = static_cast<int>(KEPT);
    long l = static_cast<long>(KEPT);
    long long ll = static_cast<long long>(KEPT);
    double d = KEPT;
    float fl = static_cast<float>(KEPT);
    switch (c.scan) {
        case INT: *ok = Text_Scan_Int(f, &i); *value = i; break;
        case C_INT: *ok = Text_Scan_C_Int(f, &i); *value = i; break;
        case LL_DEC: *ok = Text_Scan_Long_Long(f, &ll, false); *value = static_cast<double>(ll); break;
        case LL_C: *ok = Text_Scan_Long_Long(f, &ll, true); *value = static_cast<double>(ll); break;
        case DBL: *ok = Text_Scan_Double(f, &d, false); *value = d; break;
        case DBL_FINITE: *ok = Text_Scan_Double(f, &d, true); *value = d; break;
        case FLT: *ok = Text_Scan_Float(f, &fl, false); *value = fl; break;
        case FLT_FINITE: *ok = Text_Scan_Float(f, &fl, true); *value = fl; break;
        case LONG_XB: *ok = Text_Scan_Long_After(f, "XB", &l); *value = static_cast<double>(l); break;
        case INT_V: *ok = Text_Scan_Int_After(f, " V:", &i); *value = i; break;
        case INT_INFO: *ok = Text_Scan_Int_Before(f, &i, "Info"); *value = i; break;
        case DEC_INT: *ok = Text_Scan_Decimal_Int(f, &i); *value = i; break;
        case DEC_DBL: *ok = Text_Scan_Decimal_Double(f, &d); *value = d; break;
    }
    *next = std::getc(f);
    std::fclose(f);
}

TEST(TextScan, ValueResultAndNextByte) {
    const Case cases[] = {
        // Exact-stop scans: only the number's bytes are taken, the byte
        // after it stays; no hexadecimal, inf or nan.
        {DEC_INT, " \n-17;", true, -17, ';'},
        {DEC_INT, "+2147483647 ", true, INT_MAX, ' '},
        {DEC_INT, "2147483648 ", false, KEPT, ' '},
        {DEC_INT, "0x1F", true, 0, 'x'},
        {DEC_INT, "-x", false, KEPT, 'x'},
        {DEC_INT, "", false, KEPT, EOF},
        {DEC_DBL, "\t-2.5e3,", true, -2500.0, ','},
        {DEC_DBL, ".5 ", true, 0.5, ' '},
        {DEC_DBL, "1e;", false, KEPT, ';'},
        {DEC_DBL, "inf ", false, KEPT, 'i'},
        {DEC_DBL, "1e999 ", false, KEPT, ' '},
        {DEC_DBL, "-.;", false, KEPT, ';'},
        // Decimal int with the int range.
        {INT, "42 x", true, 42, ' '},
        {INT, "  \n\t-17\n", true, -17, '\n'},
        {INT, "2147483647,", true, INT_MAX, ','},
        {INT, "-2147483648,", true, INT_MIN, ','},
        {INT, "2147483648,", false, KEPT, ','},
        {INT, "-2147483649;", false, KEPT, ';'},
        {INT, "99999999999999999999x", false, KEPT, 'x'},
        {INT, "0x1F", true, 0, 'x'},
        {INT, "+a", false, KEPT, 'a'},
        {INT, "- 5", false, KEPT, ' '},
        {INT, "-", false, KEPT, EOF},
        {INT, "", false, KEPT, EOF},
        {INT, " \n ", false, KEPT, EOF},
        {INT, "abc", false, KEPT, 'a'},
        {INT, "inf", false, KEPT, 'i'},
        // Int as C writes it: hex, octal, the low 32 bits beyond the range.
        {C_INT, "0x1F;", true, 31, ';'},
        {C_INT, "-0x10 ", true, -16, ' '},
        {C_INT, "017 ", true, 15, ' '},
        {C_INT, "08 ", true, 0, '8'},
        {C_INT, "0xg", true, 0, 'g'},
        {C_INT, "4294967297 ", true, 1, ' '},
        {C_INT, "+a", false, KEPT, 'a'},
        {C_INT, "", false, KEPT, EOF},
        // Long long, decimal or with the C prefixes; the limit beyond range.
        {LL_DEC, "0xFFFFFFFF ", true, 0, 'x'},
        {LL_C, "0xFFFFFFFF ", true, 4294967295.0, ' '},
        {LL_C, "\n 010;", true, 8, ';'},
        {LL_DEC, "\n 010;", true, 10, ';'},
        {LL_DEC, "9223372036854775808;", true, static_cast<double>(LLONG_MAX), ';'},
        {LL_C, "-", false, KEPT, EOF},
        {LL_DEC, "x1", false, KEPT, 'x'},
        // Double: exponent, inf and nan text, a half number, hex floats.
        {DBL, "1.5e3;", true, 1500, ';'},
        {DBL, " \n-0.25 ", true, -0.25, ' '},
        {DBL, "1,5", true, 1, ','},
        {DBL, "1e;", true, 1, ';'},
        {DBL, "100ergs", true, 100, 'r'},
        {DBL, "0x1p4;", true, 16, ';'},
        {DBL, "inf ", true, INF, ' '},
        {DBL_FINITE, "inf ", false, KEPT, ' '},
        {DBL_FINITE, "-infinity;", false, KEPT, ';'},
        {DBL_FINITE, "nan;", false, KEPT, ';'},
        {DBL_FINITE, "2 ", true, 2, ' '},
        {DBL_FINITE, ".;", false, KEPT, ';'},
        {DBL_FINITE, "-x", false, KEPT, 'x'},
        {DBL_FINITE, "", false, KEPT, EOF},
        {DBL_FINITE, "abc", false, KEPT, 'a'},
        // Float: a double beyond its range is infinite.
        {FLT, "2.5 ", true, 2.5, ' '},
        {FLT, "1e39 ", true, INF, ' '},
        {FLT_FINITE, "1e39 ", false, KEPT, ' '},
        {FLT_FINITE, "\t-3\n", true, -3, '\n'},
        {FLT_FINITE, "+", false, KEPT, EOF},
        // A literal before the number: it skips no white space of its own;
        // the bytes matched are consumed when the rest fails.
        {LONG_XB, "XB12 ", true, 12, ' '},
        {LONG_XB, "XB \n12 ", true, 12, ' '},
        {LONG_XB, "XC12", false, KEPT, 'C'},
        {LONG_XB, " XB12", false, KEPT, ' '},
        {LONG_XB, "XBx", false, KEPT, 'x'},
        {LONG_XB, "XB99999999999999999999 ", true, static_cast<double>(LONG_MAX), ' '},
        {INT_V, "\n V:3\n", true, 3, '\n'},
        {INT_V, "V:-4 ", true, -4, ' '},
        {INT_V, " V-3", false, KEPT, '-'},
        // A literal after the number, to be matched in whole.
        {INT_INFO, " 4 Info x", true, 4, ' '},
        {INT_INFO, "4\nInfo", true, 4, EOF},
        {INT_INFO, "4Info", true, 4, EOF},
        {INT_INFO, "4 Inf x", false, KEPT, ' '},
        {INT_INFO, "4 x", false, KEPT, 'x'},
        {INT_INFO, "x Info", false, KEPT, 'x'},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        double value = 0;
        int next = 0;
        Scan_Case(c, &ok, &value, &next);
        EXPECT_EQ(ok, c.ok) << c.scan << " '" << c.text << "'";
        EXPECT_EQ(value, c.value) << c.scan << " '" << c.text << "'";
        EXPECT_EQ(next, c.next) << c.scan << " '" << c.text << "'";
    }
}

// A literal that is no plain text (a '%' in it, or too long) is refused
// before any byte is read.
TEST(TextScan, LiteralRefusedUnread) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("%d 5 Info", f);
    std::rewind(f);
    long l = 9;
    int i = 9;
    EXPECT_FALSE(Text_Scan_Long_After(f, "%d", &l));
    EXPECT_FALSE(Text_Scan_Int_After(f, std::string(32, 'x').c_str(), &i));
    EXPECT_FALSE(Text_Scan_Int_Before(f, &i, "In%fo"));
    EXPECT_FALSE(Text_Scan_Int_Before(f, &i, nullptr));
    EXPECT_EQ(l, 9);
    EXPECT_EQ(i, 9);
    EXPECT_EQ(std::getc(f), '%');
    std::fclose(f);
}

// The numbers are read in the C locale whatever the process locale is.
TEST(TextScan, DecimalPointUnderGermanLocale) {
    Kit_German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("1.5 2.25,", f);
    std::rewind(f);
    double d = 0;
    float fl = 0;
    EXPECT_TRUE(Text_Scan_Double(f, &d, true));
    EXPECT_TRUE(Text_Scan_Float(f, &fl, true));
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(fl, 2.25f);
    EXPECT_EQ(std::getc(f), ',');
    std::fclose(f);
}

}  // namespace

// The token readers of the keyword formats over inputs with line ends, zero
// and code page bytes, vertical white space, a missing end and over-long
// tokens: the result, the text kept, whether it was cut or closed, and the
// next byte left in the stream.
namespace words {

FILE* Stream(const std::string& bytes) {
    FILE* f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

struct Word_Case {
    const char* name;
    std::string text;
    std::size_t keep;
    Text_Space space;
    bool end_stays;
    bool ok;
    std::string word;
    bool cut;
    int next;
};

TEST(TextScan, WordKeptCutAndTheByteAfterIt) {
    const Word_Case cases[] = {
        {"blanks and CR LF before", " \t\r\nabc def", 10, TEXT_SPACE_LINE, false, true, "abc", false, 'd'},
        {"end left in the file", "abc def", 10, TEXT_SPACE_LINE, true, true, "abc", false, ' '},
        {"CR ends a word", "ab\r\ncd", 10, TEXT_SPACE_LINE, true, true, "ab", false, '\r'},
        {"no end at the end of the file", "  last", 10, TEXT_SPACE_LINE, true, true, "last", false, EOF},
        {"only white space", " \r\n\t", 10, TEXT_SPACE_LINE, false, false, "", false, EOF},
        {"empty file", "", 10, TEXT_SPACE_C, false, false, "", false, EOF},
        {"VT is part of a word of the line kind", "a\vb c", 10, TEXT_SPACE_LINE, false, true, "a\vb", false, 'c'},
        {"VT and FF are white space of the C kind", "\v\fa\vb", 10, TEXT_SPACE_C, true, true, "a", false, '\v'},
        {"zero and code page bytes belong to the word", std::string("a\0\x81\xe1 x", 6), 10, TEXT_SPACE_C, false,
         true, std::string("a\0\x81\xe1", 4), false, 'x'},
        {"longer than kept: consumed whole", "1234567 9", 4, TEXT_SPACE_LINE, true, true, "1234", true, ' '},
        {"exactly as long as kept", "1234 9", 4, TEXT_SPACE_LINE, false, true, "1234", false, '9'},
        {"NUL and control bytes are white space of the control kind", std::string("\0\x1f a\x01", 5), 10,
         TEXT_SPACE_CONTROL, true, true, "a", false, 0x01},
        {"0x20 ends and 0x21 belongs to a word of the control kind", "!# \x7f", 10, TEXT_SPACE_CONTROL, false, true,
         "!#", false, 0x7f},
    };
    for (const Word_Case& c : cases) {
        SCOPED_TRACE(c.name);
        FILE* f = Stream(c.text);
        ASSERT_NE(f, nullptr);
        std::string word = "old";
        bool cut = !c.cut;
        EXPECT_EQ(Text_Scan_Word(f, &word, c.keep, c.space, c.end_stays, &cut), c.ok);
        EXPECT_EQ(word, c.word);
        EXPECT_EQ(cut, c.cut);
        EXPECT_EQ(std::getc(f), c.next);
        std::fclose(f);
    }
}

struct Delimited_Case {
    const char* name;
    std::string text;
    std::size_t keep;
    Text_Long_Line long_text;
    Text_Space space;
    bool other_stays;
    long result;
    std::string kept;
    bool closed;
    int next;
};

TEST(TextScan, DelimitedTextKeptCutOrSplit) {
    const Delimited_Case cases[] = {
        {"text after line ends", "\r\n \xae" "Wand\xaf" "x", 10, TEXT_LONG_CUT, TEXT_SPACE_LINE, false, 4, "Wand",
         true, 'x'},
        {"empty text", "\xae\xaf" "x", 10, TEXT_LONG_CUT, TEXT_SPACE_LINE, false, 0, "", true, 'x'},
        {"line ends inside belong to the text", "\xae" "a\r\nb\xaf", 10, TEXT_LONG_CUT, TEXT_SPACE_LINE, false, 4,
         "a\r\nb", true, EOF},
        {"no closing byte: up to the end", "\xae" "abc", 10, TEXT_LONG_CUT, TEXT_SPACE_LINE, false, 3, "abc", false,
         EOF},
        {"other byte consumed", "  x\xae" "a\xaf", 10, TEXT_LONG_CUT, TEXT_SPACE_LINE, false, -1, "", false, 0xAE},
        {"other byte left", "  x\xae" "a\xaf", 10, TEXT_LONG_CUT, TEXT_SPACE_LINE, true, -1, "", false, 'x'},
        {"FF skipped only by the C kind", "\f\xae" "a\xaf", 10, TEXT_LONG_CUT, TEXT_SPACE_LINE, true, -1, "", false,
         '\f'},
        {"FF skipped by the C kind", "\f\xae" "a\xaf" "y", 10, TEXT_LONG_CUT, TEXT_SPACE_C, true, 1, "a", true, 'y'},
        {"zero byte kept", std::string("\xae" "a\0b\xaf", 5), 10, TEXT_LONG_CUT, TEXT_SPACE_LINE, false, 3,
         std::string("a\0b", 3), true, EOF},
        {"cut: the rest up to the close dropped", "\xae" "abcdef\xaf" "z", 3, TEXT_LONG_CUT, TEXT_SPACE_LINE, false, 6,
         "abc", true, 'z'},
        {"split: the rest stays", "\xae" "abcdef\xaf" "z", 3, TEXT_LONG_SPLIT, TEXT_SPACE_LINE, false, 3, "abc",
         false, 'd'},
        {"split: a close right after the kept bytes consumed", "\xae" "abc\xaf" "z", 3, TEXT_LONG_SPLIT,
         TEXT_SPACE_LINE, false, 3, "abc", true, 'z'},
        {"end of the file before any byte", "  ", 3, TEXT_LONG_CUT, TEXT_SPACE_LINE, true, -1, "", false, EOF},
    };
    for (const Delimited_Case& c : cases) {
        SCOPED_TRACE(c.name);
        FILE* f = Stream(c.text);
        ASSERT_NE(f, nullptr);
        std::string kept = "old";
        bool closed = !c.closed;
        EXPECT_EQ(Text_Scan_Delimited(f, 0xAE, 0xAF, &kept, c.keep, c.long_text, c.space, c.other_stays, &closed),
                  c.result);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(std::getc(f), c.next);
        std::fclose(f);
    }
}

TEST(TextScan, SkipLineStopsAtItsEndOrTheStopByte) {
    struct Skip_Case {
        const char* text;
        int stop;
        int ended;
        int next;
    };
    const Skip_Case cases[] = {
        {"abc\r\nx", EOF, '\n', 'x'},       // the CR is skipped with the line
        {"ab\xae" "c\nx", 0xAE, 0xAE, 0xAE},  // the stop byte stays
        {"ab\nc\xae", 0xAE, '\n', 'c'},     // not beyond the line's end
        {"abc", 0xAE, EOF, EOF},            // no end
        {"", EOF, EOF, EOF},
    };
    for (const Skip_Case& c : cases) {
        SCOPED_TRACE(c.text);
        FILE* f = Stream(c.text);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Text_Skip_Line(f, c.stop), c.ended);
        EXPECT_EQ(std::getc(f), c.next);
        std::fclose(f);
    }
    FILE* f = Stream(" \v\r\n\tq");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Text_Skip_Space(f, TEXT_SPACE_LINE), '\v');
    EXPECT_EQ(Text_Peek_After_Space(f, TEXT_SPACE_LINE), 'q');
    EXPECT_EQ(std::getc(f), 'q');
    EXPECT_EQ(Text_Peek_After_Space(f, TEXT_SPACE_C), EOF);
    std::fclose(f);
}

}  // namespace words
