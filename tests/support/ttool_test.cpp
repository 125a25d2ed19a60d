// String, angle and bit tools, the ring of substring buffers and blank coding.
#include "support/ttool.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/urto.h"

namespace {

TEST(TtoolAngles, NormalisationIntoBothRanges) {
    struct Case { double in, to360, to180; } cases[] = {
        {-30, 330, -30},  {720, 0, 0},       {360, 0, 0},     {0, 0, 0},
        {180, 180, -180}, {-190, 170, 170},  {-180, 180, -180}, {540, 180, -180},
        {359.5, 359.5, -0.5}, {-720.25, 359.75, -0.25}, {1e-12, 1e-12, 1e-12},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Ttool_Norm_Angle_360(c.in), c.to360, 1e-9) << c.in;
        EXPECT_NEAR(Ttool_Norm_Angle_180(c.in), c.to180, 1e-9) << c.in;
    }
    // Tiny negative angles must not come back as 360 or 180 themselves.
    for (double a : {-1e-20, -1e-14, -360.0 - 1e-13}) {
        double r = Ttool_Norm_Angle_360(a);
        EXPECT_GE(r, 0.0) << a;
        EXPECT_LT(r, 360.0) << a;
        double s = Ttool_Norm_Angle_180(a + 180.0);
        EXPECT_GE(s, -180.0) << a;
        EXPECT_LT(s, 180.0) << a;
    }
    EXPECT_FALSE(std::signbit(Ttool_Norm_Angle_360(-0.0)));
}

TEST(TtoolBits, LowestAndHighestBitAndModulo32) {
    int mask = 0;
    EXPECT_EQ(Ttool_Set_Bit(&mask, 0), 1);
    EXPECT_EQ(mask, 1);
    EXPECT_EQ(Ttool_Set_Bit(&mask, 31), 1);
    EXPECT_EQ(mask, static_cast<int>(0x80000001u));
    EXPECT_EQ(Ttool_Test_Bit(mask, 31), 1);
    EXPECT_EQ(Ttool_Test_Bit(mask, 0), 1);
    EXPECT_EQ(Ttool_Test_Bit(mask, 30), 0);
    EXPECT_EQ(Ttool_Test_Bit(mask, 63), 1);  // 63 mod 32 = 31
    EXPECT_EQ(Ttool_Test_Bit(2, 33), 1);     // tests bit 1
    EXPECT_EQ(Ttool_Test_Bit(mask, -1), 1);  // -1 mod 32 = 31
    EXPECT_EQ(Ttool_Clear_Bit(&mask, 31), 1);
    EXPECT_EQ(mask, 1);
    Ttool_Set_Bit_To(0, &mask, 32);  // bit 0
    EXPECT_EQ(mask, 0);
    Ttool_Set_Bit_To(7, &mask, 31);
    EXPECT_EQ(mask, INT_MIN);
    int all = -1;
    Ttool_Clear_Bit(&all, 31);
    EXPECT_EQ(all, INT_MAX);
    EXPECT_EQ(Ttool_Set_Bit(nullptr, 3), 0);
    EXPECT_EQ(Ttool_Clear_Bit(nullptr, 3), 0);
    Ttool_Set_Bit_To(1, nullptr, 3);
}

TEST(TtoolArrays, ExtremesFirstOfEqualsAndUnwrittenOutputs) {
    const double v[] = {4, -2, 9, -2, 9};
    int lo = -7, hi = -7;
    Ttool_Min_Max_Index(5, v, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);
    lo = hi = -7;
    Ttool_Min_Max_Index(0, v, &lo, &hi);
    Ttool_Min_Max_Index(-3, v, &lo, &hi);
    Ttool_Min_Max_Index(3, nullptr, &lo, &hi);
    EXPECT_EQ(lo, -7);
    EXPECT_EQ(hi, -7);
    const double outside[] = {1e200, 1e201};
    Ttool_Min_Max_Index(2, outside, &lo, nullptr);
    EXPECT_EQ(lo, -7);
    Ttool_Min_Max_Index(5, v, nullptr, &hi);
    EXPECT_EQ(hi, 2);

    int idx = -1;
    EXPECT_EQ(Ttool_Min_Value(v, 5, &idx), -2);
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(Ttool_Max_Value(v, 5, &idx), 9);
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(Ttool_Min_Value(v, 0, &idx), 1e31);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(Ttool_Max_Value(v, -1, &idx), -1e31);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(Ttool_Min_Value(v, 5, nullptr), -2);

    double a = 1, b = 2;
    Ttool_Swap(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    Ttool_Swap(&a, nullptr);
}

TEST(TtoolArrays, TrapezoidFromResultant) {
    struct Case { double F, e, L, start, end; } cases[] = {
        {10, 2, 4, 2.5, 2.5},      // centred: uniform
        {10, 1, 3, 20.0 / 3, 0},   // third point: triangle
        {10, 2, 3, 0, 20.0 / 3},
        {10, 2, 0, 0, 0},          // no length
        {10, 2, 9e-6, 0, 0},
        {10, 2, -9e-6, 0, 0},
    };
    for (const auto& c : cases) {
        double s = -1, t = -1;
        Ttool_Trapezoid_From_Resultant(&s, &t, c.F, c.e, c.L);
        EXPECT_NEAR(s, c.start, 1e-12) << c.e << " " << c.L;
        EXPECT_NEAR(t, c.end, 1e-12) << c.e << " " << c.L;
        EXPECT_NEAR((s + t) / 2 * c.L, c.L > 1e-5 ? c.F : 0.0, 1e-9);
    }
}

TEST(TtoolStrings, TrimPadAndFind) {
    struct Trim { const char* in; const char* out; int removed; } trims[] = {
        {"Nagel  ", "Nagel", 2}, {"Nagel", "Nagel", 0}, {"", "", 0},
        {"   ", "", 3},          {"a\t", "a\t", 0},     {" a b ", " a b", 1},
    };
    for (const auto& t : trims) {
        char buf[16];
        std::strcpy(buf, t.in);
        EXPECT_EQ(Ttool_Trim_Right(buf), t.removed) << t.in;
        EXPECT_STREQ(buf, t.out);
    }
    EXPECT_EQ(Ttool_Trim_Right(nullptr), 0);

    char pad[8] = "ab";
    EXPECT_STREQ(Ttool_Pad_Right(pad, 5), "ab   ");
    std::strcpy(pad, "abcdef");
    EXPECT_STREQ(Ttool_Pad_Right(pad, 3), "abc");
    EXPECT_STREQ(Ttool_Pad_Right(pad, 0), "");
    std::strcpy(pad, "xy");
    EXPECT_STREQ(Ttool_Pad_Right(pad, -1), "xy");
    EXPECT_EQ(Ttool_Pad_Right(nullptr, 4), nullptr);

    struct Find { int start; const char* text; const char* pattern; int result; } finds[] = {
        {0, "abc", " ", -1}, {7, "abc", " ", 0}, {3, "abc", " ", -1}, {3, "abc", "", 3},
        {0, "a b a b", "b", 2}, {3, "a b a b", "b", 6}, {-5, "a b", "b", 2},
        {0, nullptr, "b", -1}, {0, "abc", nullptr, -1},
    };
    for (const auto& f : finds)
        EXPECT_EQ(Ttool_Find_From(f.start, f.text, f.pattern), f.result)
            << f.start << " " << (f.text ? f.text : "NULL");
}

TEST(TtoolStrings, BlankCodingRoundTrip) {
    const char* plain = "Fichte C24\r\nneue Güte  "_cp;
    char buf[64];
    std::strcpy(buf, plain);
    int n = static_cast<int>(std::strlen(plain));
    EXPECT_EQ(Ttool_Encode_Blanks(buf), n);
    EXPECT_EQ(std::strpbrk(buf, " \r\n"), nullptr);
    EXPECT_EQ(static_cast<unsigned char>(buf[6]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(buf[10]), 0xFC);
    EXPECT_EQ(static_cast<unsigned char>(buf[11]), 0xFD);
    EXPECT_EQ(static_cast<unsigned char>(buf[18]), 0x81);  // ü untouched
    EXPECT_EQ(Ttool_Decode_Blanks(buf), n);
    EXPECT_STREQ(buf, plain);
    // Other high bytes are left alone both ways.
    std::strcpy(buf, "\xFB\xFF\xE1");
    EXPECT_EQ(Ttool_Decode_Blanks(buf), 3);
    EXPECT_STREQ(buf, "\xFB\xFF\xE1");
    EXPECT_EQ(Ttool_Encode_Blanks(nullptr), 0);
    EXPECT_EQ(Ttool_Decode_Blanks(nullptr), 0);
}

TEST(TtoolStrings, CollapseAndReplace) {
    char buf[32] = "  a \t b  ";
    EXPECT_EQ(Ttool_Collapse_Blanks(buf), buf);
    EXPECT_STREQ(buf, " a b ");
    EXPECT_EQ(Ttool_Collapse_Blanks(nullptr), nullptr);
    const char* original = "x\n\n y";
    char* copy = Ttool_Collapse_Blanks_Copy(original);
    EXPECT_STREQ(copy, "x y");
    EXPECT_STREQ(original, "x\n\n y");
    Mem_Free("test", 0, "copy", copy);
    EXPECT_EQ(Ttool_Collapse_Blanks_Copy(nullptr), nullptr);

    char list[] = "a;b;c";
    int count = -1;
    char* r = Ttool_Replace_Char(list, ";", "--", &count);
    EXPECT_STREQ(r, "a--b--c");
    EXPECT_EQ(count, 2);
    EXPECT_NE(r, list);
    Mem_Free("test", 0, "r", r);
    char none[] = "abc";
    EXPECT_EQ(Ttool_Replace_Char(none, ";", "--", &count), none);
    EXPECT_EQ(count, 0);
    char empty[] = "";
    EXPECT_EQ(Ttool_Replace_Char(empty, ";", "--", &count), empty);
    r = Ttool_Replace_Char(list, "a", "", &count);  // removal
    EXPECT_STREQ(r, ";b;c");
    Mem_Free("test", 0, "r", r);
    count = -1;
    EXPECT_EQ(Ttool_Replace_Char(nullptr, ";", "--", &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Ttool_Replace_Char(none, nullptr, "--", nullptr), none);
}

TEST(TtoolSubstrings, LeftRightMid) {
    struct Case { char* got; const char* want; } cases[] = {
        {Ttool_Mid("abcdef", 2, 10), "cdef"}, {Ttool_Mid("abcdef", 5, 10), "f"},
        {Ttool_Mid("abcdef", 1, 2), "bc"},    {Ttool_Mid("abcdef", 0, 0), ""},
        {Ttool_Right("abc", 5), "abc"},       {Ttool_Right("abc", 2), "bc"},
        {Ttool_Left("abc", 0), ""},           {Ttool_Left("abc", 2), "ab"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.got, c.want);
    EXPECT_EQ(Ttool_Mid("abcdef", 6, 1), nullptr);
    EXPECT_EQ(Ttool_Mid("abcdef", -1, 1), nullptr);
    EXPECT_EQ(Ttool_Mid(nullptr, 0, 1), nullptr);
    EXPECT_STREQ(Ttool_Left("abc", -4), "");
    EXPECT_STREQ(Ttool_Right("abc", -4), "");
    EXPECT_STREQ(Ttool_Left(nullptr, 3), "");
    EXPECT_STREQ(Ttool_Right(nullptr, 3), "");
    EXPECT_STREQ(Ttool_Mid("abc", 1, -2), "");
}

TEST(TtoolSubstrings, RingOfEightBuffersNinthOverwritesFirst) {
    const char* texts[8] = {"Schwelle", "Rippe 1", "Rippe 2", "Rähm"_cp,
                            "Beplankung", "Nagel", "Klammer", "Schraube"};
    char* results[8];
    for (int i = 0; i < 8; ++i) results[i] = Ttool_Left(texts[i], 100);
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(results[i], texts[i]) << i;  // all eight alive
    char* ninth = Ttool_Right("Anker", 2);
    EXPECT_EQ(ninth, results[0]);  // shorter text: the first buffer is reused
    EXPECT_STREQ(results[0], "er");
    for (int i = 1; i < 8; ++i) EXPECT_STREQ(results[i], texts[i]) << i;
}

TEST(TtoolSubstrings, FreeResultReleasesOnlyBuffersItsSlotMade) {
    // A fresh buffer of the slot is released; the slot makes a new one later.
    char* grown = Ttool_Left("ein sehr langer Text, länger als alle vorher"_cp, 200);
    Ttool_Free_Result(grown);
    for (int i = 0; i < 16; ++i) EXPECT_STREQ(Ttool_Left("abcdef", 3), "abc");

    // A reused buffer stays with the ring: reading it after the call is
    // fine (the address sanitizer would report a freed one).
    for (int i = 0; i < 8; ++i) Ttool_Left("0123456789", 10);
    char* reused = Ttool_Left("0123", 4);
    Ttool_Free_Result(reused);
    EXPECT_STREQ(reused, "0123");

    char foreign[] = "fremd";
    Ttool_Free_Result(foreign);  // not a ring buffer: ignored
    Ttool_Free_Result(nullptr);
    EXPECT_STREQ(foreign, "fremd");
}

TEST(TtoolWords, CountAndSplitIgnoreRepeatedWhiteSpace) {
    struct Case { const char* line; std::vector<std::string> words; } cases[] = {
        {"   12   ab\tc ", {"12", "ab", "c"}},
        {"a", {"a"}},
        {"\t\n x\r\n\vy  ", {"x", "y"}},
        {"C24 \xFE GL28h", {"C24", "\xFE", "GL28h"}},  // coded blank is no white space
        {"", {}},
        {"  \t  ", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ttool_Count_Words(c.line), static_cast<int>(c.words.size())) << c.line;
        int count = -1;
        char* sentinel[1] = {nullptr};
        char** words = sentinel;  // must be overwritten
        int ok = Ttool_Split_Words(c.line, &count, &words);
        if (c.words.empty()) {
            EXPECT_EQ(ok, 0) << c.line;
            EXPECT_EQ(count, 0);
            EXPECT_EQ(words, nullptr);
            continue;
        }
        ASSERT_EQ(ok, 1) << c.line;
        ASSERT_EQ(count, static_cast<int>(c.words.size()));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(words[i], c.words[i]);
            Mem_Free("test", 0, "word", words[i]);
        }
        Mem_Free("test", 0, "words", words);
    }
    EXPECT_EQ(Ttool_Count_Words(nullptr), 0);
    int count = 5;
    char** words = nullptr;
    EXPECT_EQ(Ttool_Split_Words(nullptr, &count, &words), 0);
    EXPECT_EQ(Ttool_Split_Words("a b", nullptr, &words), 0);
    EXPECT_EQ(Ttool_Split_Words("a b", &count, nullptr), 0);
}

}  // namespace

// A one-line text: every byte but the blank's code comes back from its
// coded word as it was; white space of any kind becomes a coded blank.
TEST(TtoolStrings, LineBlankCodingKeepsEveryOtherByte) {
    for (int b = 1; b <= 0xFF; ++b) {
        char buf[4] = {'x', static_cast<char>(b), 'y', '\0'};
        EXPECT_EQ(Ttool_Encode_Line_Blanks(buf), 3);
        const bool white = b == ' ' || b == '\t' || b == '\n' || b == '\v' || b == '\f' || b == '\r';
        EXPECT_EQ(static_cast<unsigned char>(buf[1]), white ? 0xFE : b) << b;
        EXPECT_EQ(std::strpbrk(buf, " \t\n\v\f\r"), nullptr) << b;
        EXPECT_EQ(Ttool_Decode_Line_Blanks(buf), 3);
        EXPECT_EQ(static_cast<unsigned char>(buf[1]), white || b == 0xFE ? ' ' : b) << b;
    }
    char unit[] = "kN/m\xFD";
    Ttool_Decode_Line_Blanks(unit);
    EXPECT_STREQ(unit, "kN/m\xFD");
    EXPECT_EQ(Ttool_Encode_Line_Blanks(nullptr), 0);
    EXPECT_EQ(Ttool_Decode_Line_Blanks(nullptr), 0);
}
