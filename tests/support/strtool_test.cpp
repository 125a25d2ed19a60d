// The shared text helpers: NULL texts, blanks at either end, cutting at the
// field size, line ends inside a line.
#include "support/strtool.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(StrTool, EmptyAndPrefix) {
    EXPECT_TRUE(Str_Empty(nullptr));
    EXPECT_TRUE(Str_Empty(""));
    EXPECT_FALSE(Str_Empty(" "));
    struct Case { const char* text; const char* prefix; bool want; } cases[] = {
        {"#SHOWPARA 1", "#SHOWPARA", true}, {"#SHOW", "#SHOWPARA", false}, {"abc", "", true},
        {"", "", true},  {"Abc", "abc", false},  {nullptr, "a", false}, {"a", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str_Starts_With(c.text, c.prefix), c.want)
            << (c.text ? c.text : "NULL") << " / " << (c.prefix ? c.prefix : "NULL");
}

TEST(StrTool, TrimTakesBlanksOnlyAndKeepsInnerOnes) {
    struct Case { const char* text; const char* right; const char* both; } cases[] = {
        {nullptr, "", ""},          {"", "", ""},          {"   ", "", ""},
        {"  a b  ", "  a b", "a b"}, {"name", "name", "name"}, {"\tx\t ", "\tx\t", "\tx\t"},
        {"Holz \x94l  ", "Holz \x94l", "Holz \x94l"},  // code page 437 bytes stay
    };
    for (const auto& c : cases) {
        const char* shown = c.text ? c.text : "NULL";
        EXPECT_EQ(Str_Trim_Right(c.text), c.right) << shown;
        EXPECT_EQ(Str_Trim(c.text), c.both) << shown;
    }
}

TEST(StrTool, CopyCutStaysInsideTheField) {
    struct Case { const char* text; std::size_t size; const char* want; } cases[] = {
        {"abcdef", 4, "abc"}, {"abc", 4, "abc"}, {"abc", 1, ""}, {nullptr, 4, ""}, {"", 4, ""},
    };
    for (const auto& c : cases) {
        char field[8];
        std::memset(field, 'x', sizeof field);
        Str_Copy_Cut(field, c.size, c.text);
        EXPECT_STREQ(field, c.want) << c.size;
        EXPECT_EQ(field[c.size], 'x') << "wrote past the field, size " << c.size;
    }
    char untouched[2] = {'x', 'y'};
    Str_Copy_Cut(untouched, 0, "abc");
    EXPECT_EQ(untouched[0], 'x');
    Str_Copy_Cut(nullptr, 4, "abc");  // no crash
}

TEST(StrTool, FieldTextEndsAtItsNulOrTheFieldEnd) {
    const char full[4] = {'a', 'b', 'c', 'd'};  // no terminator
    const char cut[6] = {'a', 'b', '\0', 'x', 'y', '\0'};
    const char blank[3] = {};
    EXPECT_EQ(Str_Of_Field(full), "abcd");
    EXPECT_EQ(Str_Of_Field(cut), "ab");
    EXPECT_EQ(Str_Of_Field(blank), "");
}

TEST(StrTool, BlanksAndLineEnds) {
    EXPECT_EQ(Str_Blanks(3), "   ");
    EXPECT_EQ(Str_Blanks(0), "");
    EXPECT_EQ(Str_Blanks(-2), "");
    EXPECT_EQ(Str_One_Line("a\r\nb\n"), "a  b ");
    EXPECT_EQ(Str_One_Line(nullptr), "");
    std::string text("x\ny");
    Str_Line_Ends_To_Blanks(&text);
    EXPECT_EQ(text, "x y");
    Str_Line_Ends_To_Blanks(nullptr);  // no crash
}

TEST(StrTool, SpacesBlanksAndDigitsOfTheCLocale) {
    for (int c = -1; c < 256; ++c) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        EXPECT_EQ(Str_Is_Space(c), space) << c;
        EXPECT_EQ(Str_Is_Blank(c), c == ' ' || c == '\t') << c;
        EXPECT_EQ(Str_Is_Digit(c), c >= '0' && c <= '9') << c;
    }
    EXPECT_FALSE(Str_Is_Space(static_cast<unsigned char>('\xFF')));  // a CP437 letter, not a space
}

TEST(StrTool, WholeWordsAsFiniteNumbers) {
    struct Case { const char* word; bool ok; double value; } cases[] = {
        {"12.5", true, 12.5}, {"+3", true, 3.0}, {"-0.25", true, -0.25}, {"1e3", true, 1000.0},
        {"", false, 0}, {"+", false, 0}, {"12.5x", false, 0}, {" 1", false, 0}, {"1 ", false, 0},
        {"1,5", false, 0}, {"++1", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        double v = 0.0;
        EXPECT_EQ(Str_To_Double(c.word, &v), c.ok) << c.word;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.word;
        }
    }
}

TEST(StrTool, WordsOfAFileAsAMessageQuotesThem) {
    // Numbers in six significant digits (as "%g" in the C locale writes
    // them), everything else (also a number out of range) cut after 21
    // bytes and "...".
    const std::string long_digits(400, '9');
    struct Case { std::string word, shown; } cases[] = {
        {"1e308", "1e+308"}, {"-1e308", "-1e+308"}, {"1.7976931348623157e308", "1.79769e+308"},
        {"1e-308", "1e-308"}, {"4.9e-324", "4.94066e-324"}, {"2.5e-310", "2.5e-310"},
        {"99999999999999999999", "1e+20"}, {"18446744073709551616", "1.84467e+19"}, {"1.35", "1.35"},
        {"-0.5", "-0.5"}, {"+3", "3"}, {"0." + std::string(340, '0') + "1", "0." + std::string(19, '0') + "..."},  // below every double
        {long_digits, std::string(21, '9') + "..."}, {"1e999", "1e999"}, {"nan", "nan"},
        {std::string(24, 'x'), std::string(24, 'x')}, {std::string(25, 'x'), std::string(21, 'x') + "..."},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str_Message_Word(c.word), c.shown) << c.word.substr(0, 40);
        EXPECT_LE(Str_Message_Word(c.word).size(), STR_MESSAGE_WORD_MAX);
    }
}

}  // namespace
