// Combination formulas and tables, transposed tables and the cell marks of
// table lines.
#include "oli_events.h"
#include "output/olicombi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "oli_fixture.h"
#include "output/olicells.h"
#include "output/olitable.h"
#include "output/oliwrite.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"
#include "support/urto.h"

namespace {

const std::string Dot = "╬/.╬r"_cp;  // the raised multiplication dot

// A set of n cases and one combination with the given factors.
struct One_Combination {
    One_Combination(const std::vector<double>& a, const std::vector<double>& b) {
        Oli_Combination_Set_Init(static_cast<int>(a.size()), 1, &set);
        for (std::size_t k = 0; k < a.size(); ++k) {
            set.combinations[0].factors_a[k] = a[k];
            set.combinations[0].factors_b[k] = b[k];
        }
    }
    ~One_Combination() { Oli_Combination_Set_Free(&set); }
    std::string Formula() {
        EXPECT_EQ(Oli_Write_Combination_Table(nullptr, &set), 0);
        return Oli_Combination_Formula(0);
    }
    Oli_Combination_Set set;
};

const char* Case_Names(int k) {
    static const char* names[] = {"G", "Q╬\\N╬r"_cp, "S"};
    return k < 3 ? names[k] : nullptr;
}

const char* Situations(int s) { return s == 0 ? "P/T" : "A"; }

// No markup byte without its code and no attribute left open.
void Expect_Sound_Markup(const std::string& text) {
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) != 0xCE) continue;
        ASSERT_LT(i + 1, text.size()) << "markup byte at the end";
        char code = text[++i];
        if (code == 'r') open = false;
        else if (std::strchr("\\/bu", code)) open = true;
    }
    EXPECT_FALSE(open);
}

// ---- Formulas -------------------------------------------------------------------

struct Formula_Case {
    const char* name;
    std::vector<double> a, b;
    std::vector<int> numbers;  // empty: 1 .. n
    bool names;
    std::string formula;
};

TEST(CombinationFormula, GroupsEqualFactorPairs) {
    const Formula_Case cases[] = {
        {"factors with marks and a group", {1.35, 1.35, 1.5}, {1.0, 1.0, 0.7}, {}, false,
         "1.35" + Dot + "(Lf1+Lf2)+1.5" + Dot + "0.7" + Dot + "Lf3"},
        {"(1, 1) pairs without parentheses", {1, 1}, {1, 1}, {}, false, "Lf1+Lf2"},
        {"a factor 0 is left out", {1.35, 0, 1.5}, {1, 1, 1}, {}, false, "1.35" + Dot + "Lf1+1.5" + Dot + "Lf3"},
        {"a second factor 0 is left out", {1, 1, 1}, {1, 0, 1}, {}, false, "Lf1+Lf3"},
        {"number -1 is left out", {1, 1, 1}, {1, 1, 1}, {1, -1, 3}, false, "Lf1+Lf3"},
        {"groups need not be neighbours", {1.35, 1.5, 1.35}, {1, 1, 1}, {}, false,
         "1.35" + Dot + "(Lf1+Lf3)+1.5" + Dot + "Lf2"},
        {"second factor alone", {1, 1}, {0.7, 0.7}, {}, false, "0.7" + Dot + "(Lf1+Lf2)"},
        {"case numbers", {1, 1}, {1, 1}, {5, 7}, false, "Lf5+Lf7"},
        {"no case taken", {0, 0}, {1, 1}, {}, false, ""},
        {"case names", {1.35, 1.35, 1.5}, {1, 1, 1}, {}, true,
         "1.35" + Dot + "(G+Q╬\\N╬r)+1.5"_cp + Dot + "S"},
        {"factors rounded half away from zero", {1.125}, {1}, {}, false, "1.13" + Dot + "Lf1"},
    };
    for (const Formula_Case& c : cases) {
        SCOPED_TRACE(c.name);
        One_Combination one(c.a, c.b);
        for (std::size_t k = 0; k < c.numbers.size(); ++k) one.set.case_numbers[k] = c.numbers[k];
        if (c.names) one.set.case_name = Case_Names;
        EXPECT_EQ(one.Formula(), c.formula);
    }
    EXPECT_STREQ(Oli_Combination_Formula(1), "???");
    EXPECT_STREQ(Oli_Combination_Formula(-1), "???");
}

// Many load cases once overflowed the formula buffer; a formula longer than
// its slot is cut at a character boundary and says so.
TEST(CombinationFormula, LongFormulasAreCutAtACharacterBoundary) {
    for (int cases = 8; cases <= 40; cases += 4) {
        SCOPED_TRACE(cases);
        std::vector<double> a, b;
        for (int k = 0; k < cases; ++k) {
            a.push_back(1.05 + 0.01 * k);
            b.push_back(0.65 + 0.01 * k);
        }
        One_Combination one(a, b);
        std::string formula = one.Formula();
        EXPECT_LE(formula.size(), 74u);
        EXPECT_EQ(formula.compare(formula.size() - 3, 3, "..."), 0);
        Expect_Sound_Markup(formula.substr(0, formula.size() - 3));
        std::string first = "1.05" + Dot + "0.65" + Dot + "Lf1+";
        EXPECT_EQ(formula.compare(0, first.size(), first), 0);
    }
}

// ---- The table --------------------------------------------------------------------

class CombinationTable : public ::testing::Test {
protected:
    void SetUp() override {
        Oli_Reset_Table_Writer();
        OliText_Reset();
        Oli_Combination_Set_Init(3, 2, &set);
        double a0[] = {1.35, 1.35, 1.5}, b0[] = {1, 1, 0.7};
        for (int k = 0; k < 3; ++k) {
            set.combinations[0].factors_a[k] = a0[k];
            set.combinations[0].factors_b[k] = b0[k];
            set.combinations[1].factors_a[k] = 1.0;
            set.combinations[1].factors_b[k] = k == 2 ? 0.0 : 1.0;
        }
        set.combinations[1].situation = 1;
        set.situation_name = Situations;
    }
    void TearDown() override { Oli_Combination_Set_Free(&set); }

    Oli_Table_Block Table() {
        for (const Oli_Block& b : Parse_Back(out.Text()).blocks)
            if (b.type == OLI_BLOCK_SHOWTABLE) return *b.table;
        ADD_FAILURE() << "no table";
        return Oli_Table_Block();
    }

    std::vector<int> Flag_Words() {
        std::vector<int> words;
        for (const Oli_Block& b : Parse_Back(out.Text()).blocks)
            if (b.type == OLI_BLOCK_LAYOUT && b.layout.word == OLI_WORD_SETFLAGS) words.push_back(b.layout.number);
        return words;
    }

    Oli_Combination_Set set;
    Oli_Capture out;
};

TEST_F(CombinationTable, WritesNumberSituationAndFormula) {
    ASSERT_EQ(Oli_Write_Combination_Table(out.File(), &set), 0);
    Oli_Table_Block t = Table();
    EXPECT_EQ(t.control, (std::vector<int>{1, 0, -1, -1, 2}));
    EXPECT_FALSE(t.has_unit_line);
    ASSERT_EQ(t.head_lines.size(), 1u);
    for (const char* heading : {"LK", "Bemessungssit.", "Faktorisierung"})
        EXPECT_NE(t.head_lines[0].find(heading), std::string::npos) << heading;
    EXPECT_EQ(t.head_lines[0].find("Bezeichnung"), std::string::npos);
    std::string formula = "1.35" + Dot + "(Lf1+Lf2)+1.5" + Dot + "0.7" + Dot + "Lf3";
    ASSERT_EQ(t.body.size(), 2u);
    // row number (3 wide), situation (widened to its heading: 15), formula
    EXPECT_EQ(t.body[0], "   1" + std::string("  P/T") + std::string(11, ' ') + "  " + formula);
    EXPECT_EQ(t.body[1], "   2" + std::string("  A") + std::string(13, ' ') + "  Lf1+Lf2" + std::string(19, ' '));
    EXPECT_EQ(Flag_Words(), (std::vector<int>{0x380}));
    EXPECT_EQ(Oli_Combination_Formula(0), formula);
    EXPECT_STREQ(Oli_Combination_Formula(1), "Lf1+Lf2");
    EXPECT_STREQ(Oli_Combination_Formula(2), "???");
}

TEST_F(CombinationTable, NamesExtraControlAndLongSets) {
    set.without_names = 0;
    set.without_situations = 1;
    set.extra_control = 1;
    set.combinations[0].name = Alloc_Strdup(std::string(40, 'N').c_str());
    ASSERT_EQ(Oli_Write_Combination_Table(out.File(), &set), 0);
    Oli_Table_Block t = Table();
    EXPECT_EQ(t.control, (std::vector<int>{1, 0, -1, -1, 2, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_NE(t.head_lines[0].find("Bezeichnung"), std::string::npos);
    EXPECT_EQ(t.head_lines[0].find("Bemessungssit."), std::string::npos);
    // a name is kept to 29 characters, a missing one is "???"
    EXPECT_NE(t.body[0].find(std::string(26, 'N') + "..."), std::string::npos);
    EXPECT_EQ(t.body[0].find(std::string(27, 'N')), std::string::npos);
    EXPECT_NE(t.body[1].find("???"), std::string::npos);

    // more than ten combinations may break across pages
    Oli_Combination_Set big;
    Oli_Combination_Set_Init(2, 11, &big);
    Oli_Capture second;
    ASSERT_EQ(Oli_Write_Combination_Table(second.File(), &big), 0);
    std::vector<int> words;
    for (const Oli_Block& b : Parse_Back(second.Text()).blocks)
        if (b.type == OLI_BLOCK_LAYOUT && b.layout.word == OLI_WORD_SETFLAGS) words.push_back(b.layout.number);
    EXPECT_EQ(words, (std::vector<int>{0x280, 0x380}));
    Oli_Combination_Set_Free(&big);
    EXPECT_EQ(big.combination_count, 0);
    EXPECT_EQ(big.combinations, nullptr);
}

TEST_F(CombinationTable, SetDefaults) {
    EXPECT_EQ(set.extra_control, 0);
    EXPECT_EQ(set.without_names, 1);
    EXPECT_EQ(set.without_situations, 0);
    EXPECT_EQ(set.case_count, 3);
    EXPECT_EQ(set.combination_count, 2);
    EXPECT_EQ(set.case_numbers[2], 3);
    Oli_Combination_Set fresh;
    Oli_Combination_Set_Init(2, 1, &fresh);
    EXPECT_EQ(fresh.combinations[0].factors_a[1], 1.0);
    EXPECT_EQ(fresh.combinations[0].factors_b[0], 1.0);
    EXPECT_EQ(fresh.combinations[0].name, nullptr);
    EXPECT_EQ(fresh.case_name, nullptr);
    Oli_Combination_Set_Free(&fresh);
    EXPECT_EQ(Oli_Write_Combination_Table(out.File(), nullptr), -1);
}

// ---- Transposed table -----------------------------------------------------------------

TEST(TransposedTable, RowsWithNameUnitAndValues) {
    Oli_Capture out;
    const double forces[] = {1.5, -2.25, 3};
    const double moments[] = {10, 20.25, -3e100};
    const Oli_Rebar_Record bars[] = {{3, 1, 3}, {0, 1, 0}, {-1, 1, 0}};
    Oli_Transposed_Row rows[3];
    std::memset(rows, 0, sizeof rows);
    std::strcpy(rows[0].name, "Kraft");
    std::strcpy(rows[0].kind, "kN");
    rows[0].width = 6, rows[0].decimals = 2, rows[0].data = forces, rows[0].factor = 1.0;
    std::strcpy(rows[1].name, "Moment");
    std::strcpy(rows[1].kind, "kNm");
    rows[1].width = 6, rows[1].decimals = 1, rows[1].data = moments, rows[1].factor = 1.0;
    std::strcpy(rows[2].name, "Stäbe"_cp);
    std::strcpy(rows[2].kind, "GEW");
    rows[2].width = 6, rows[2].data = bars, rows[2].factor = 1.0;
    ASSERT_EQ(Oli_Transposed_Table(out.File(), 3, 3, rows), 0);
    Oli_Document d = Parse_Back(out.Text());
    std::vector<std::string> events = Oli_Events(d);
    EXPECT_EQ(events.front(), "y 1 0.1");
    EXPECT_EQ(events.back(), "y 1 -0.4");
    const Oli_Table_Block* t = nullptr;
    for (const Oli_Block& b : d.blocks)
        if (b.type == OLI_BLOCK_SHOWTABLE) t = &*b.table;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->control, (std::vector<int>{0, 0, -1, -1, 4}));
    // name 6 + 1; unit 3 + 2; cells 7 + 1 each
    EXPECT_EQ(t->positions, (std::vector<double>{7, 12, 20, 28}));
    ASSERT_EQ(t->body.size(), 3u);
    EXPECT_EQ(t->body[0], "╬bKraft╬r   kN╬r     1.50   -2.25    3.00 ╬{╬L 0 -1 -1 1.000000 1.000000 }"_cp);
    EXPECT_EQ(t->body[1], "╬bMoment╬r  kNm╬r    10.0    20.3         ╬{╬L 0 -1 -1 1.000000 1.000000 }"_cp);
    std::string rebar = "╬u╬bStäbe╬r╬u   ╬r"_cp;
    EXPECT_EQ(t->body[2].compare(0, rebar.size(), rebar), 0);
    EXPECT_EQ(t->body[2].find("╬{"_cp), std::string::npos);
    EXPECT_NE(t->body[2].find("---"), std::string::npos);

    Oli_Capture empty;
    EXPECT_EQ(Oli_Transposed_Table(empty.File(), 0, 3, rows), 0);
    EXPECT_EQ(Oli_Transposed_Table(empty.File(), 3, 0, rows), 0);
    EXPECT_EQ(empty.Text(), "");
    EXPECT_EQ(Oli_Transposed_Table(nullptr, 3, 3, rows), -1);
}

// ---- Cell marks ---------------------------------------------------------------------------

struct Mark_Case {
    const char* name;
    int (*write)(FILE*);
    std::string text;
};

TEST(CellMarks, ClampAndOrderTheirValues) {
    const Mark_Case cases[] = {
        {"rule clamped", [](FILE* f) { return Oli_Cell_Rule(f, 1.7); },
         " ╬{╬L 0 -1 -1 1.000000 1.000000 }"_cp},
        {"rule below 0", [](FILE* f) { return Oli_Cell_Rule(f, -0.5); },
         " ╬{╬L 0 -1 -1 0.000000 0.000000 }"_cp},
        {"line", [](FILE* f) { return Oli_Cell_Line(f, 0.1, 0.2, 1.5, -1); },
         " ╬{╬L 0 0.100000 0.200000 1.000000 0.000000 } "_cp},
        {"double rule", [](FILE* f) { return Oli_Cell_Double_Rule(f, 0.5); },
         " ╬{╬L 0 -1 -1 0.400000 0.400000 }  ╬{╬L 0 -1 -1 0.600000 0.600000 } "_cp},
        {"double rule clamped first", [](FILE* f) { return Oli_Cell_Double_Rule(f, 1.2); },
         " ╬{╬L 0 -1 -1 0.900000 0.900000 }  ╬{╬L 0 -1 -1 1.100000 1.100000 } "_cp},
        {"box with flag, colour beyond 64", [](FILE* f) { return Oli_Cell_Box(f, 1, 70, 0.1, 0.2, 0.9, 0.3); },
         " ╬{╬R 3840 0.100000 0.200000 0.300000 0.900000 } "_cp},
        {"box", [](FILE* f) { return Oli_Cell_Box(f, 0, 5, 0, 0, 2, 0.5); },
         " ╬{╬R 5 0.000000 0.000000 0.500000 1.000000 } "_cp},
        {"full box", [](FILE* f) { return Oli_Cell_Box_Full(f, 1, 12); }, " ╬{╬R 3852 -1 -1 -1 -1} "_cp},
    };
    for (const Mark_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Oli_Capture out;
        EXPECT_GT(c.write(out.File()), 0);
        EXPECT_EQ(out.Text(), c.text);
    }
    EXPECT_EQ(Oli_Cell_Rule(nullptr, 0.5), 0);
    EXPECT_EQ(Oli_Cell_Box_Full(nullptr, 0, 1), 0);
}

}  // namespace
