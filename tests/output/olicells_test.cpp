// Cell texts of the output list's tables: number formatting with rounding
// half away from zero, sentinel words, the cells of every column kind, note
// marks, the largest-value search and markup-safe cutting.
#include "output/olicells.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "output/olinotes.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"

namespace {

std::string S(const char* text) { return text; }

std::string Number(double value, int mode, int width, int decimals) {
    std::string out = "old content";
    formatNumber(value, mode, width, 0, decimals, &out);
    return out;
}

std::string Cell(const char* kind, const void* data, int row, int W, int width, int decimals,
                 double factor = 1.0, int underline = 0, int bold = 0, const int* note = nullptr) {
    std::string out;
    const char* r = Oli_Format_Cell(kind, data, row, W, width, decimals, factor, underline, bold, &out, note);
    EXPECT_EQ(r, out.c_str());
    return out;
}

int Width(const std::string& text) { return MT_String_Length(text.c_str()); }

// No markup byte may be left without its code, and every attribute opened
// must be closed again before the text ends.
void Expect_Sound_Markup(const std::string& text) {
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) != 0xCE) continue;
        ASSERT_LT(i + 1, text.size()) << "markup byte at the end";
        char code = text[++i];
        if (code == 'r') open = false;
        else if (std::strchr("\\/bu", code)) open = true;
    }
    EXPECT_FALSE(open) << cp437::To_Utf8(text);
}

// ---- formatNumber --------------------------------------------------------------

struct Number_Case {
    const char* name;
    double value;
    int mode;
    int width;
    int decimals;
    const char* expected;
};

TEST(FormatNumber, RoundsHalfAwayFromZeroAndAlignsRight) {
    const Number_Case cases[] = {
        // exact halves in the decimal form round away from zero; printf would
        // give 2.67, 0.12, 1.00, 2 and -2 here
        {"2.675 at two decimals", 2.675, 0, 0, 2, "2.68"},
        {"0.125 at two decimals", 0.125, 0, 0, 2, "0.13"},
        {"1.005 at two decimals", 1.005, 0, 0, 2, "1.01"},
        {"integer mode 2.5", 2.5, 16, 0, 0, "3"},
        {"integer mode -2.5", -2.5, 16, 0, 0, "-3"},
        {"integer mode ignores decimals", 7.49, 16, 0, 3, "7"},
        {"below the half stays", 0.12499, 0, 0, 2, "0.12"},
        {"carry into a new digit", 999.995, 0, 0, 2, "1000.00"},
        {"negative half", -0.125, 0, 0, 2, "-0.13"},
        {"minus zero loses its sign", -0.004, 0, 0, 2, "0.00"},
        {"integer minus zero", -0.4, 16, 0, 0, "0"},
        {"zero decimals in the fixed mode", 12.5, 0, 0, 0, "13"},
        {"right-aligned in the width", -3.14159, 0, 9, 3, "   -3.142"},
        {"wider than the width, written whole", 123456.789, 0, 4, 2, "123456.79"},
        {"small value", 0.000049, 0, 0, 4, "0.0000"},
        {"small value rounding up", 0.00005, 0, 0, 4, "0.0001"},
        {"large value", 1e20, 16, 0, 0, "100000000000000000000"},
        {"decimals above the limit", 1.0, 0, 0, 40, "1.000000000000000"},
        {"negative decimals", 1.6, 0, 0, -3, "2"},
        {"factor form trims zeros", 1.50, 882, 20, 2, "1.5"},
        {"factor form keeps two decimals", 1.35, 882, 20, 2, "1.35"},
        {"factor form below one", 0.7, 882, 20, 2, "0.7"},
        {"factor form whole number", 2.0, 882, 20, 2, "2"},
        {"factor form rounds half away", 0.925, 882, 20, 2, "0.93"},
        {"factor form negative", -1.5, 882, 20, 2, "-1.5"},
        {"factor form zero", 0.0, 882, 20, 2, "0"},
        // One value formed two ways (a sum in two orders) is one figure:
        // the last bits of a double never decide the last place shown.
        {"-7.875 exactly", -7.875, 0, 0, 2, "-7.88"},
        {"-7.875 one bit short", std::nextafter(-7.875, 0.0), 0, 0, 2, "-7.88"},
        {"-7.875 formed as a product", -(0.7 * 11.25), 0, 0, 2, "-7.88"},
        {"2.675 one bit above", std::nextafter(2.675, 3.0), 0, 0, 2, "2.68"},
        {"truly below the half", -7.87499999, 0, 0, 2, "-7.87"},
        // The first digit kept is the half, or lies below what is shown.
        {"the half as the only digit kept", 0.0005, 0, 0, 3, "0.001"},
        {"below the last place shown", 0.00004, 0, 0, 3, "0.000"},
        {"nines carried into a new first digit", -9.9996, 0, 0, 3, "-10.000"},
        // Fifteen significant digits, the noise beyond them dropped or
        // carried: 9.99999999999999|8 and 0.300000000000000|04.
        {"sixteenth digit carried through every nine", 9.999999999999998, 0, 0, 15, "10.000000000000000"},
        {"a sum's noise beyond the fifteenth digit", 0.1 + 0.2, 0, 0, 15, "0.300000000000000"},
        {"sixteenth digit 5 of a value above it", 1.0000000000000051, 0, 0, 14, "1.00000000000001"},
        {"not a number", std::nan(""), 0, 5, 2, "  ???"},
        {"infinity", std::numeric_limits<double>::infinity(), 16, 0, 0, "???"},
    };
    for (const Number_Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Number(c.value, c.mode, c.width, c.decimals), c.expected);
    }
    // Fifteen digits of the value, the rest of its places zeros.
    EXPECT_EQ(Number(1.2345678901234567e300, 16, 0, 0), "123456789012346" + std::string(286, '0'));
    EXPECT_EQ(Number(-1e300, 0, 0, 2), "-1" + std::string(300, '0') + ".00");
}

// The numbers of an output list are in the C form whatever the locale is.
TEST(FormatNumber, IgnoresTheProcessLocale) {
    std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    EXPECT_EQ(Number(1234.5, 0, 0, 2), "1234.50");
    EXPECT_EQ(Number(0.75, 882, 20, 2), "0.75");
    std::setlocale(LC_ALL, saved.c_str());
}

// ---- Sentinels and number cells -------------------------------------------------

struct Sentinel_Case {
    double value;
    int W;
    int bold;
    std::string expected;
};

TEST(NumberCells, SentinelsShowTheirWordsRightAligned) {
    const Sentinel_Case cases[] = {
        {2e100, 8, 0, "    n.e. "},
        {1e100, 6, 0, S("     ∞ "_cp)},
        {-1e100, 6, 0, S("    -∞ "_cp)},
        {3e100, 6, 0, "   auto"},
        {-2e100, 6, 0, "    ---"},
        {-3e100, 6, 0, "       "},
        // underline does not apply to a word, bold does
        {-2e100, 5, 1, S(" ╬b  ---╬r"_cp)},
        // a word wider than its cell widens the cell, it is never cut
        {2e100, 2, 0, " n.e. "},
        {3e100, 1, 0, " auto"},
    };
    for (const Sentinel_Case& c : cases) {
        SCOPED_TRACE(c.value);
        double v[] = {0.0, c.value};
        EXPECT_EQ(Cell("kN", v, 1, c.W, c.W, 2, 1.0, 1, c.bold), c.expected);
    }
    EXPECT_STREQ(Oli_Sentinel_Word(2e100), "n.e. ");
    EXPECT_EQ(Oli_Sentinel_Word(1.9e100), nullptr);
    EXPECT_EQ(Oli_Is_Skipped_Sentinel(1e100), 0);
    EXPECT_EQ(Oli_Is_Skipped_Sentinel(-3e100), 1);
}

TEST(NumberCells, ModesEmphasisFactorAndTheAreaDash) {
    double v[] = {3.5, 12.345, 0.0, 5e-9, 5.0};
    // decimals 0 take the integer mode, otherwise the fixed mode
    EXPECT_EQ(Cell("kN", v, 0, 6, 6, 0), "      4");
    EXPECT_EQ(Cell("kN", v, 0, 6, 6, 2), "   3.50");
    // the factor scales what is shown, rounding half away from zero
    EXPECT_EQ(Cell("kN", v, 4, 4, 4, 0, 0.5), "    3");
    EXPECT_EQ(Cell("kN", v, 1, 6, 6, 1, 1.0, 1, 0), S(" ╬u  12.3╬r"_cp));
    EXPECT_EQ(Cell("kN", v, 1, 6, 6, 1, 1.0, 0, 1), S(" ╬b  12.3╬r"_cp));
    EXPECT_EQ(Cell("kN", v, 1, 6, 6, 1, 1.0, 1, 1), S(" ╬u  12.3╬r"_cp));
    // an area of (almost) zero shows a dash in the middle
    EXPECT_EQ(Cell("cm╬/2╬r"_cp, v, 2, 6, 6, 2), "    -  ");
    EXPECT_EQ(Cell("cm╬/2╬r"_cp, v, 3, 5, 5, 1), "   -  ");
    EXPECT_EQ(Cell("cm", v, 2, 6, 6, 2), "   0.00");
    // no data: an empty cell of the column's width
    EXPECT_EQ(Cell("kN", nullptr, 0, 4, 4, 1), "     ");
}

TEST(RowNumberCells, CountFromTheDecimalsAtLeastOne) {
    EXPECT_EQ(Cell("ZZ", nullptr, 0, 3, 3, 0), "   1");
    EXPECT_EQ(Cell("ZZ", nullptr, 4, 3, 3, 0), "   5");
    EXPECT_EQ(Cell("ZZ", nullptr, 0, 3, 3, 5), "   5");
    EXPECT_EQ(Cell("ZZ", nullptr, 2, 3, 3, -4), "   3");
    EXPECT_EQ(Cell("ZZ", nullptr, 0, 3, 3, 0, 1.0, 1, 1), S(" ╬u  1╬r"_cp));
    EXPECT_EQ(Cell("ZZ", nullptr, 0, 3, 3, 0, 1.0, 0, 1), S(" ╬b  1╬r"_cp));
}

// ---- Text, character and reinforcement cells ------------------------------------

TEST(TextCells, CutPadAndStayInTheirSlot) {
    char slots[3][8] = {"Wand", "", "x"};
    std::strcpy(slots[1], "Stütze"_cp);
    EXPECT_EQ(Cell("TXT", slots, 0, 8, 8, 0), "  Wand   ");
    EXPECT_EQ(Cell("TXT", slots, 1, 8, 8, 0), S("  Stütze "_cp));

    // a text of 12 characters in a column of 8 shows its first 7
    char twelve[13] = "Abcdefghijkl";
    EXPECT_EQ(Cell("TXT", twelve, 0, 8, 13, 0), "  Abcdefg");

    // a text that fills its slot without a terminator ends at the slot
    char packed[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    EXPECT_EQ(Cell("TXT", packed, 0, 6, 4, 0), "  ABCD ");
    EXPECT_EQ(Cell("TXT", packed, 1, 6, 4, 0), "  EFGH ");

    // slots larger than the width: the decimals give the slot size
    char wide[2][20] = {"Lastfall Wind", "Schnee"};
    EXPECT_EQ(Cell("TXT", wide, 1, 8, 5, 20), "  Schnee ");
    EXPECT_EQ(Cell("TXT", wide, 0, 8, 5, 20), "  Lastfal");

    // a heading wider than the slot: the cell still fills the column
    EXPECT_EQ(Cell("TXT", wide, 1, 25, 5, 20), "  Schnee" + std::string(18, ' '));

    // line ends never break the table line
    char broken[12] = "a\nb\rc";
    EXPECT_EQ(Cell("TXT", broken, 0, 8, 12, 0), "  a b c  ");
}

TEST(TextCells, MarkupIsPaddedAndNeverSplit) {
    // markup bytes take no room: the visible width stays W + 1
    std::string text = "M╬\\y,d╬r"_cp;
    std::string slot(20, '\0');
    slot.replace(0, text.size(), text);
    std::string cell = Cell("TXT", slot.data(), 0, 10, 20, 0);
    EXPECT_EQ(cell, "  " + text + std::string(5, ' '));
    EXPECT_EQ(Width(cell), 11);

    // a cut inside the bold text keeps the pair whole and closes the bold
    for (int W = 2; W <= 14; ++W) {
        SCOPED_TRACE(W);
        std::string bold = "╬bABCDEFGHIJ╬r"_cp;
        std::string s2(30, '\0');
        s2.replace(0, bold.size(), bold);
        std::string c = Cell("TXT", s2.data(), 0, W, 30, 0);
        Expect_Sound_Markup(c);
        EXPECT_EQ(Width(c), W + 1);
        EXPECT_EQ(c.compare(0, 2, "  "), 0);
    }
}

TEST(CharAndRebarCells, PlaceTheirContent) {
    const char letters[] = {'A', 'B', '\0', '\n'};
    EXPECT_EQ(Cell("CHAR", letters, 1, 5, 5, 0), "   B  ");
    EXPECT_EQ(Cell("CHAR", letters, 0, 4, 4, 0), "   A ");
    EXPECT_EQ(Cell("CHAR", letters, 0, 0, 0, 0), " A");
    EXPECT_EQ(Cell("CHAR", letters, 2, 3, 3, 0), "    ");
    EXPECT_EQ(Cell("CHAR", letters, 3, 3, 3, 0), "    ");

    const Oli_Rebar_Record bars[] = {{0, 1, 3}, {-1, 1, 3}, {3, 1, 3}, {2, 3, 6}, {4, 1, 12}};
    const std::string diameter = "Ø"_cp;
    EXPECT_EQ(Cell("GEW", bars, 0, 6, 6, 0), "       ");
    EXPECT_EQ(Cell("GEW", bars, 1, 6, 6, 0), "  ---  ");
    std::string three = " ╬b╬u3 "_cp + diameter + " 12╬r"_cp;
    EXPECT_EQ(Cell("GEW", bars, 2, 10, 10, 0), "    " + three);
    EXPECT_EQ(Cell("GEW", bars, 3, 10, 10, 0), " ╬b╬u2 "_cp + diameter + " 20 3er Bnd.╬r"_cp);
    EXPECT_EQ(Cell("GEW", bars, 4, 6, 6, 0), "  ---  ");
}

// ---- Note marks ---------------------------------------------------------------------

class NoteMarks : public ::testing::Test {
protected:
    void SetUp() override { Oli_Note_Clear(); }
    void TearDown() override { Oli_Note_Clear(); }
};

TEST_F(NoteMarks, TakeTheRoomOfLeadingBlanksOnly) {
    ASSERT_EQ(Oli_Note_Add(7, "a)", "Erläuterung"_cp), 1);
    ASSERT_EQ(Oli_Note_Add(8, "b", "zweite"), 2);
    const int seven = 7, unknown = 99;
    double v[] = {12.5, 123456.0};
    // the column grew by the widest mark (2): the mark replaces two blanks
    EXPECT_EQ(Cell("kN", v, 0, 8, 6, 1, 1.0, 0, 0, &seven), S("   12.5╬/a)╬r"_cp));
    EXPECT_EQ(Width(Cell("kN", v, 0, 8, 6, 1, 1.0, 0, 0, &seven)), 9);
    // an unknown key gets an empty mark and blanks for the room
    EXPECT_EQ(Cell("kN", v, 0, 8, 6, 1, 1.0, 0, 0, &unknown), S("   12.5╬/╬r  "_cp));
    // bold markup at the front stays whole
    EXPECT_EQ(Cell("kN", v, 0, 8, 6, 1, 1.0, 0, 1, &seven), S("╬b   12.5╬r╬/a)╬r"_cp));
    // a number that fills its field is never cut for the mark
    EXPECT_EQ(Cell("kN", v, 1, 6, 6, 0, 1.0, 0, 0, &seven), S("123456╬/a)╬r"_cp));
    // text cells keep their text and get the mark behind it
    char text[8] = "Wand";
    EXPECT_EQ(Cell("TXT", text, 0, 6, 8, 0, 1.0, 0, 0, &seven), S("  Wand ╬/a)╬r"_cp));
}

// ---- Largest absolute value --------------------------------------------------------------

TEST(FindMaxAbsEntry, SkipsNotApplicableAutoAndEmptyButNotInfinity) {
    const double v[] = {3, -2e100, -7, 1e100};
    const int all[] = {1, 1, 1, 1};
    const int first_three[] = {1, 1, 1, 0};
    const int none[] = {0, 0, 0, 0};
    EXPECT_EQ(Find_Max_Abs_Entry(4, v, all), 3);
    EXPECT_EQ(Find_Max_Abs_Entry(4, v, first_three), 2);
    EXPECT_EQ(Find_Max_Abs_Entry(4, v, none), -1);
    EXPECT_EQ(Find_Max_Abs_Entry(4, v, nullptr), 3);
    const double ties[] = {-5, 5, 3e100, -3e100};
    EXPECT_EQ(Find_Max_Abs_Entry(4, ties, nullptr), 0);
    EXPECT_EQ(Find_Max_Abs_Entry(2, ties + 2, nullptr), -1);
    EXPECT_EQ(Find_Max_Abs_Entry(0, v, all), -1);
}

// ---- Cutting ------------------------------------------------------------------------------

struct Cut_Case {
    const char* name;
    std::string text;
    int max_bytes;
    int max_chars;
    std::string expected;
    int dropped;
};

TEST(CutMarkup, KeepsPairsAndObjectsWholeAndClosesAttributes) {
    const Cut_Case cases[] = {
        {"fits", "abc", 3, -1, "abc", 0},
        {"plain bytes", "abcdef", 4, -1, "abcd", 1},
        {"pair at the byte limit", "ab╬bcd"_cp, 3, -1, "ab", 1},
        {"open bold closed", "╬bABCDEF╬r"_cp, 6, -1, "╬bAB╬r"_cp, 1},
        {"closed attribute needs nothing", "╬bA╬rBCDE"_cp, 6, -1, "╬bA╬rB"_cp, 1},
        {"visible characters", "x╬\\abcde╬r"_cp, -1, 3, "x╬\\ab╬r"_cp, 1},
        {"markup after the last character kept", "abc╬rdef"_cp, -1, 3, "abc╬r"_cp, 1},
        {"object kept whole", "a ╬{╬L 0 -1 -1 1 1 }b"_cp, -1, 2, "a ╬{╬L 0 -1 -1 1 1 }"_cp, 1},
        {"object dropped whole", "a ╬{╬L 0 -1 -1 1 1 }b"_cp, 6, -1, "a ", 1},
        {"dangling markup byte", std::string("ab\xCE"), 2, -1, "ab", 1},
        {"nothing left", "╬babc"_cp, 1, -1, "", 1},
    };
    for (const Cut_Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        EXPECT_EQ(Oli_Cut_Markup(&text, c.max_bytes, c.max_chars), c.dropped);
        EXPECT_EQ(text, c.expected);
        if (c.max_bytes >= 0) {
            EXPECT_LE(static_cast<int>(text.size()), c.max_bytes);
        }
    }
}

}  // namespace
