// The table writer: header lines with their alignment and group spans, rule
// positions, control line and flags, row selection, extreme and emphasised
// cells, sums, note legends, footnotes, refused tables and tables beyond the
// old fixed buffers. Everything written is parsed back by the reader.
#include "oli_events.h"
#include "output/olitable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "oli_fixture.h"
#include "output/olicells.h"
#include "output/oliheads.h"
#include "output/olinotes.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"
#include "support/urto.h"

namespace {

// The sum sign of the output list (drawn as a capital sigma).
const std::string Sum_Sign = "▓"_cp;
// The rule that closes the sum row.
const std::string Rule_At_Zero = " ╬{╬L 0 -1 -1 0.000000 0.000000 }"_cp;

void Set(char* field, std::size_t size, const char* text) {
    std::memset(field, 0, size);
    std::strncpy(field, text, size - 1);
}

// A number column.
void Number(Oli_Column* c, const char* heading, const char* unit, int width, int decimals,
            const double* data) {
    Set(c->heading, sizeof c->heading, heading);
    Set(c->kind, sizeof c->kind, unit);
    c->width = width;
    c->decimals = decimals;
    c->data = data;
}

void Text(Oli_Column* c, const char* heading, int width, const void* data) {
    Set(c->heading, sizeof c->heading, heading);
    Set(c->kind, sizeof c->kind, "TXT");
    c->width = width;
    c->data = data;
}

class Tables : public ::testing::Test {
protected:
    void SetUp() override {
        Oli_Reset_Table_Writer();
        Oli_Note_Clear();
        Oli_Reset_Writer_State();
        Oli_Reset_Paragraph_State();
        OliText_Reset();
        Oli_Set_Format_Version(338);
    }
    void TearDown() override {
        Alloc_Free(&cols);
        Oli_Note_Clear();
        Oli_Reset_Table_Writer();
    }

    // n columns with their defaults; column 0 stays the row number "Nr".
    Oli_Column* Columns(int n) { return Oli_Alloc_Table_Columns(n, &cols); }

    int Write(int ncols, int rows, int flags = 0, const int* shown = nullptr, const int* rules = nullptr,
              int extreme = 0) {
        return OliTabelle(out->File(), ncols, rows, cols, shown, rules, extreme, flags, nullptr, nullptr, 0,
                          nullptr);
    }

    Oli_Document Document() { return Parse_Back(out->Text()); }

    // The first table block.
    Oli_Table_Block Table() {
        for (const Oli_Block& b : Document().blocks)
            if (b.type == OLI_BLOCK_SHOWTABLE) return *b.table;
        ADD_FAILURE() << "no table";
        return Oli_Table_Block();
    }

    // Data rows written, read from the row-number column 0 (numbers from 1).
    std::vector<int> Rows() {
        std::vector<int> rows;
        for (const std::string& line : Table().body) rows.push_back(std::atoi(line.c_str()) - 1);
        return rows;
    }

    // Flag words of the layout records, in order.
    std::vector<int> Flag_Words() {
        std::vector<int> words;
        for (const Oli_Block& b : Document().blocks)
            if (b.type == OLI_BLOCK_LAYOUT && b.layout.word == OLI_WORD_SETFLAGS) words.push_back(b.layout.number);
        return words;
    }

    // A new, empty output list.
    void Fresh() { out = std::make_unique<Oli_Capture>(); }

    Oli_Column* cols = nullptr;
    std::unique_ptr<Oli_Capture> out = std::make_unique<Oli_Capture>();
};

// ---- The whole block --------------------------------------------------------------

TEST_F(Tables, GoldenTable) {
    Columns(4);
    const double F[] = {12.3455, -0.5, 7};
    const double M[] = {1.005, -3e100, 10};
    const char names[3][14] = {"Wand links", "Sturz", "Wand rechts"};
    cols[0].width = 3;
    Number(&cols[1], "F", "kN", 8, 3, F);
    Set(cols[1].group_text, sizeof cols[1].group_text, "Kräfte"_cp);
    cols[1].sum_row = 1;
    cols[1].rule_after = 0;
    Number(&cols[2], "+M", "kNm", 6, 2, M);
    Set(cols[2].group_text, sizeof cols[2].group_text, "=");
    Text(&cols[3], "-Bezeichnung", 14, names);
    ASSERT_EQ(Write(4, 3, OLI_TABLE_EXTENSION), 0);
    const char* golden[] = {
        "#OLI_SETYPOSITIONCM",
        "1 0.1",
        "#SHOWTABLE",
        " 0 0 0",
        " 2 1 -1 -1 2 0 0 0 0 0 0 0 2",
        " 4.000000 20.000000",
        "          ╬rKräfte                    ",
        "  ╬rNr     ╬rF         ╬rM  ╬rBezeichnung   ",
        "        ╬rkN      ╬rkNm                 ",
        "    1   12.346   1.01  Wand links   ",
        "    2   -0.500         Sturz        ",
        "    3    7.000  10.00  Wand rechts  ",
        "    ▓   18.846                       ╬{╬L 0 -1 -1 0.000000 0.000000 }",
        "#END_OF_TEXT",
        "#OLI_SETYPOSITIONCM",
        "1 -0.4",
    };
    std::string expected;
    for (const char* line : golden) expected += cp437::From_Utf8(line) + "\n";
    EXPECT_EQ(out->Text(), expected);
    Parse_Back(out->Text());
}

// ---- Header lines -------------------------------------------------------------------

struct Heading_Case {
    const char* name;
    const char* heading;
    const char* kind;
    int width;
    int decimals;
    std::string heading_piece;  // what column 1 adds to the heading line
    std::string unit_piece;     // and to the unit line
};

TEST_F(Tables, HeadingsAlignLeftRightCentredAndAtTheDecimalPoint) {
    const Heading_Case cases[] = {
        {"'-' left-aligns", "-Wort", "TXT", 10, 0, " ╬rWort      "_cp, std::string(11, ' ')},
        {"'+' right-aligns", "+Wort", "TXT", 10, 0, "      ╬rWort "_cp, std::string(11, ' ')},
        // (10 - 1) / 2 = 4.5 rounds to 5, raised to 10 - 3 - 1 = 6
        {"decimal rule", "F", "kN", 10, 3, "      ╬rF    "_cp, "     ╬rkN    "_cp},
        {"centred half away from zero", "Kraft", "kN", 10, 0, "   ╬rKraft   "_cp, "    ╬rkN     "_cp},
        // five index characters count one less: (10 - 5) / 2 = 2.5 -> 3
        {"index characters narrower", "x╬\\abcde╬r"_cp, "m", 10, 0, "   ╬rx╬\\abcde╬r  "_cp,
         "     ╬rm     "_cp},
        {"unit of a text column", "Text", "TXT kN", 10, 0, "   ╬rText    "_cp, "    ╬rkN     "_cp},
        {"decimal rule only for numbers", "Text", "TXT", 10, 3, "   ╬rText    "_cp, std::string(11, ' ')},
    };
    for (const Heading_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Columns(2);
        cols[0].width = 3;
        const double values[] = {1.0};
        const char text[16] = "x";
        Set(cols[1].heading, sizeof cols[1].heading, c.heading);
        Set(cols[1].kind, sizeof cols[1].kind, c.kind);
        cols[1].width = c.width;
        cols[1].decimals = c.decimals;
        cols[1].data = std::strncmp(c.kind, "TXT", 3) == 0 ? static_cast<const void*>(text) : values;
        ASSERT_EQ(Write(2, 1), 0);
        Oli_Table_Block t = Table();
        ASSERT_EQ(t.head_lines.size(), 1u);
        EXPECT_EQ(t.head_lines[0], " ╬rNr "_cp + c.heading_piece);
        EXPECT_EQ(t.unit_line, std::string(4, ' ') + c.unit_piece);
    }
}

TEST_F(Tables, GroupTextsStandCentredOverTheirColumns) {
    Columns(5);
    const double v[] = {1.0};
    cols[0].width = 3;                          // W 3, no group: 4 positions
    Number(&cols[1], "A", "m", 8, 0, v);        // W 8
    Set(cols[1].group_text, 100, "Kräfte"_cp);  // spans 8 + 7 = 15: (15 - 6) / 2 = 4.5 -> 5
    Number(&cols[2], "B", "m", 6, 0, v);        // W 6
    Set(cols[2].group_text, 100, "=");
    Number(&cols[3], "C", "m", 5, 0, v);        // W 5, no group
    Number(&cols[4], "D", "m", 5, 0, v);        // W 5: (5 - 1) / 2 = 2
    Set(cols[4].group_text, 100, "X");
    ASSERT_EQ(Write(5, 1), 0);
    Oli_Table_Block t = Table();
    ASSERT_EQ(t.head_lines.size(), 2u);
    EXPECT_EQ(t.control[0], 2);
    const std::string& group = t.head_lines[0];
    auto position_of = [&](const std::string& text) {
        std::size_t at = group.find(text);
        EXPECT_NE(at, std::string::npos) << text;
        return MT_String_Length(group.substr(0, at).c_str());
    };
    // column starts: 0, 4, 13, 20, 26 (the line's leading blank is not counted)
    EXPECT_EQ(position_of("Kräfte"_cp), 4 + 5);
    EXPECT_EQ(position_of("X"), 26 + 2);
    // every line is as long as the columns
    EXPECT_EQ(MT_String_Length(group.c_str()), 4 + 9 + 7 + 6 + 6);
    EXPECT_EQ(MT_String_Length(t.head_lines[1].c_str()), 32);
    EXPECT_EQ(MT_String_Length(t.unit_line.c_str()), 32);

    // without any group text there is no group line
    Fresh();
    cols[1].group_text[0] = cols[2].group_text[0] = cols[4].group_text[0] = '\0';
    ASSERT_EQ(Write(5, 1), 0);
    EXPECT_EQ(Table().control[0], 1);
    EXPECT_EQ(Table().head_lines.size(), 1u);
}

// ---- Control line, rule positions and flags --------------------------------------------

TEST_F(Tables, RulePositionsFollowTheColumnWidths) {
    Columns(4);
    const double v[] = {1.0, 2.0};
    Number(&cols[1], "A", "m", 6, 1, v);
    Number(&cols[2], "B", "m", 5, 1, v);
    Number(&cols[3], "C", "m", 5, 1, v);
    cols[1].rule_after = 0;
    cols[3].rule_after = 1;  // never after the last column
    ASSERT_EQ(Write(4, 2), 0);
    Oli_Table_Block t = Table();
    EXPECT_EQ(t.control, (std::vector<int>{1, 1, -1, -1, 2}));
    EXPECT_EQ(t.positions, (std::vector<double>{5, 5 + 7 + 6}));

    // two columns without rules: an empty positions line
    Fresh();
    cols[0].rule_after = 0;
    ASSERT_EQ(Write(2, 2), 0);
    EXPECT_NE(out->Text().find(" 1 1 -1 -1 0\n\n"), std::string::npos);
    EXPECT_TRUE(Table().has_positions_line);

    // one column: no positions line at all, rule count 0
    Fresh();
    cols[0].rule_after = 1;
    ASSERT_EQ(Write(1, 2), 0);
    EXPECT_NE(out->Text().find(" 1 1 -1 -1 0\n  ╬r"_cp), std::string::npos);
    EXPECT_FALSE(Table().has_positions_line);
    EXPECT_EQ(Table().body.size(), 2u);
}

struct Flag_Case {
    const char* name;
    int flags;
    std::vector<int> control;
    bool unit_line;
    bool steps;
    std::vector<int> rows;
};

TEST_F(Tables, FlagsShapeTheBlock) {
    const Flag_Case cases[] = {
        {"none", 0, {1, 1, -1, -1, 1}, true, true, {0, 1, 2}},
        {"no unit line", OLI_TABLE_NO_UNITS, {1, 0, -1, -1, 1}, false, true, {0, 1, 2}},
        {"extension", OLI_TABLE_EXTENSION, {1, 1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 2}, true, true, {0, 1, 2}},
        {"no steps", OLI_TABLE_NO_STEPS, {1, 1, -1, -1, 1}, true, false, {0, 1, 2}},
        {"reverse", OLI_TABLE_REVERSE, {1, 1, -1, -1, 1}, true, true, {2, 1, 0}},
        {"all of them", 0x1 | 0x4 | 0x8 | 0x200, {1, 0, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 2}, false, false, {2, 1, 0}},
    };
    for (const Flag_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Columns(2);
        const double v[] = {1.5, 2.5, 3.5};
        Number(&cols[1], "L", "m", 5, 1, v);
        ASSERT_EQ(Write(2, 3, c.flags), 0);
        Oli_Table_Block t = Table();
        EXPECT_EQ(t.control, c.control);
        EXPECT_EQ(t.has_unit_line, c.unit_line);
        EXPECT_EQ(Rows(), c.rows);
        std::vector<std::string> steps = Oli_Filter(Oli_Events(Document()), "y ");
        EXPECT_EQ(steps, c.steps ? (std::vector<std::string>{"y 1 0.1", "y 1 -0.4"}) : std::vector<std::string>{});
    }
}

TEST_F(Tables, FlagsWordAroundBreakableAndLongTables) {
    Columns(1);
    // 0x40: 0x280 during the table, 0x380 after it
    ASSERT_EQ(Write(1, 3, OLI_TABLE_BREAKS), 0);
    EXPECT_EQ(Flag_Words(), (std::vector<int>{0x280, 0x380}));
    // 0x400: 0x380 for the table, also when it is long
    Fresh();
    ASSERT_EQ(Write(1, 150, OLI_TABLE_NO_BREAKS), 0);
    EXPECT_EQ(Flag_Words(), (std::vector<int>{0x380}));
    // from 100 rows on the table may break and the word stays 0x280
    Fresh();
    ASSERT_EQ(Write(1, 100), 0);
    EXPECT_EQ(Flag_Words(), (std::vector<int>{0x280}));
    Fresh();
    ASSERT_EQ(Write(1, 99), 0);
    EXPECT_EQ(Flag_Words(), (std::vector<int>{}));
    Oli_Set_Break_Rows(10);
    Fresh();
    ASSERT_EQ(Write(1, 10), 0);
    EXPECT_EQ(Flag_Words(), (std::vector<int>{0x280}));
    // no rows: nothing but the closing word of a breakable table
    Fresh();
    ASSERT_EQ(Write(1, 0, OLI_TABLE_BREAKS), 0);
    EXPECT_EQ(out->Text(), "#OLI_SETFLAGS\n0x380\n");
    Fresh();
    ASSERT_EQ(Write(0, 5), 0);
    EXPECT_EQ(out->Text(), "");
    EXPECT_EQ(OliTabelle(nullptr, 1, 1, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), -1);
}

TEST_F(Tables, CaptionsAndFootnotes) {
    Columns(1);
    const int counts[3] = {1, 0, 2};
    const char* captions[] = {"Titel", "erste Zeile", "zweite\nZeile"};
    const char* footnotes[] = {"Fußnote 100%"_cp, "zweite"};
    ASSERT_EQ(OliTabelle(out->File(), 1, 2, cols, nullptr, nullptr, 0, 0, counts, captions, 2, footnotes), 0);
    Oli_Document d = Document();
    Oli_Table_Block t = Table();
    EXPECT_EQ(t.captions[0], (std::vector<std::string>{"Titel"}));
    EXPECT_EQ(t.captions[2], (std::vector<std::string>{"erste Zeile", "zweite Zeile"}));
    std::vector<std::string> events = Oli_Events(d);
    std::vector<std::string> tail(events.end() - 8, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"y 1 -0.4", "reserve 0.572", "y 1 -0.19", "para 3",
                                              "| Fußnote 100%"_cp, "para 3", "| zweite", "y 1 0.19"}));
}

// ---- Row selection ----------------------------------------------------------------------

struct Selection_Case {
    const char* name;
    std::vector<double> values;
    int decimals;
    int flags;
    std::vector<int> shown;  // row_shown, empty for none
    std::vector<int> rows;
};

TEST_F(Tables, RowSelection) {
    const Selection_Case cases[] = {
        {"all rows", {0, 1, 3, 2, -1, -1, 0}, 0, 0, {}, {0, 1, 2, 3, 4, 5, 6}},
        // first and last, 2 (slope changes), 3 and 4 (sign changes)
        {"changes", {0, 1, 3, 2, -1, -1, 0}, 0, OLI_TABLE_CHANGES, {}, {0, 2, 3, 4, 6}},
        {"changes with a veto", {0, 1, 3, 2, -1, -1, 0}, 0, OLI_TABLE_CHANGES, {1, 1, 1, 0, 1, 1, 1}, {0, 2, 4, 6}},
        {"veto of the first row", {0, 1, 3, 2, -1, -1, 0}, 0, OLI_TABLE_CHANGES, {0, 1, 1, 1, 1, 1, 1}, {2, 3, 4, 6}},
        // differences that round to 0 are no slope
        {"changes below the decimals", {1.0, 1.004, 1.0, 1.004}, 2, OLI_TABLE_CHANGES, {}, {0, 3}},
        {"changes at the decimals", {1.0, 1.01, 1.0, 1.01}, 2, OLI_TABLE_CHANGES, {}, {0, 1, 2, 3}},
        // first largest and first smallest; skipped sentinels are no extremes
        {"extremes", {5, 1, 9, 9, 0.5, 7, -3e100, 2e100}, 1, OLI_TABLE_EXTREMES, {}, {2, 4}},
        {"extremes and changes", {5, 1, 9, 9, 0.5, 7}, 1, OLI_TABLE_EXTREMES | OLI_TABLE_CHANGES, {}, {0, 1, 2, 4, 5}},
        {"veto over extremes", {5, 1, 9, 9, 0.5, 7}, 1, OLI_TABLE_EXTREMES, {1, 1, 0, 1, 1, 1}, {4}},
        // rows whose number cells all show 0 at their decimals go
        {"zero rows", {0, 0.004, 1, -0.006, 0}, 2, OLI_TABLE_DROP_ZERO_ROWS, {}, {2, 3}},
        {"zero rows reversed", {0, 0.004, 1, -0.006, 0}, 2, OLI_TABLE_DROP_ZERO_ROWS | OLI_TABLE_REVERSE, {}, {3, 2}},
        {"sentinels are not zero", {0, -3e100, 0}, 2, OLI_TABLE_DROP_ZERO_ROWS, {}, {1}},
    };
    for (const Selection_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Columns(2);
        Number(&cols[1], "V", "kN", 8, c.decimals, c.values.data());
        ASSERT_EQ(Write(2, static_cast<int>(c.values.size()), c.flags, c.shown.empty() ? nullptr : c.shown.data()),
                  0);
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(Tables, ZeroRowsOfATextOnlyTableAllGo) {
    Columns(2);
    const char names[2][8] = {"a", "b"};
    Text(&cols[1], "Name", 8, names);
    ASSERT_EQ(Write(2, 2, OLI_TABLE_DROP_ZERO_ROWS), 0);
    EXPECT_TRUE(Table().body.empty());
}

// A key column whose value stays while another changes shows both rows; the
// key column holds only for the call with options.
TEST_F(Tables, KeyColumnOfTheOptions) {
    Columns(3);
    const double key[] = {1, 1, 1, 2, 2};
    const double value[] = {1, 2, 3, 3, 3};
    Number(&cols[1], "K", "-", 5, 0, key);
    Number(&cols[2], "V", "kN", 5, 0, value);
    Oli_Table_Options options;
    Oli_Table_Options_Init(&options, 5);
    options.flags = OLI_TABLE_CHANGES;
    options.key_column = 1;
    ASSERT_EQ(Oli_Table_With_Options(out->File(), 5, 3, cols, &options), 0);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 4}));
    Fresh();
    ASSERT_EQ(Write(3, 5, OLI_TABLE_CHANGES), 0);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 4}));
    Oli_Table_Options_Free(&options);
    EXPECT_EQ(options.row_shown, nullptr);
}

// Values are read through the stride, for the selection and for the cells.
TEST_F(Tables, StridedColumns) {
    struct Record {
        double force;
        char name[12];
        double moment;
    };
    Record records[] = {{0, "erste", 1.25}, {1, "zweite", 0}, {3, "dritte", 0}, {2, "vierte", 0},
                        {-1, "", 0},        {-1, "sechste", 0}, {0, "siebte", 0}};
    std::strcpy(records[4].name, "fünfte"_cp);
    Columns(4);
    Number(&cols[1], "F", "kN", 6, 1, &records[0].force);
    cols[1].stride = sizeof(Record);
    Text(&cols[2], "Name", 12, records[0].name);
    cols[2].stride = sizeof(Record);
    Number(&cols[3], "M", "kNm", 6, 2, &records[0].moment);
    cols[3].stride = sizeof(Record);
    ASSERT_EQ(Write(4, 7, OLI_TABLE_CHANGES), 0);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 2, 3, 4, 6}));
    std::vector<std::string> body = Table().body;
    ASSERT_EQ(body.size(), 5u);
    EXPECT_EQ(body[0], "    1    0.0  erste         1.25");
    EXPECT_EQ(body[3], "    5   -1.0  fünfte        0.00"_cp);
}

// ---- Emphasis -------------------------------------------------------------------------

struct Mode_Case {
    int mode;
    std::vector<int> rows;  // rows marked
};

TEST_F(Tables, UnderlineAndBoldModesPickExtremeRows) {
    const double v[] = {3, -8, 2e100, 1, -3e100, 5, -8};
    const Mode_Case cases[] = {
        {0, {}}, {1, {5}}, {-1, {1}}, {-2, {3}}, {2, {1}}, {3, {1, 3}}, {7, {5}}, {-5, {5}},
    };
    for (bool bold : {false, true})
        for (const Mode_Case& c : cases) {
            SCOPED_TRACE(c.mode);
            Fresh();
            Columns(2);
            Number(&cols[1], "V", "kN", 6, 0, v);
            (bold ? cols[1].bold_mode : cols[1].underline_mode) = c.mode;
            ASSERT_EQ(Write(2, 7), 0);
            std::vector<std::string> body = Table().body;
            ASSERT_EQ(body.size(), 7u);
            std::string code = bold ? "╬b"_cp : "╬u"_cp;
            for (int r = 0; r < 7; ++r) {
                bool marked = body[static_cast<std::size_t>(r)].find(code) != std::string::npos;
                bool expected = std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end();
                EXPECT_EQ(marked, expected) << "row " << r;
            }
        }
}

TEST_F(Tables, ModesSearchOnlyTheShownRowsAndBoldRowsMarkAnyColumn) {
    Columns(3);
    const double v[] = {3, -8, 1, -8};
    const char names[4][8] = {"a", "b", "c", "d"};
    const int bold_rows[] = {0, 0, 1, 0};
    const int shown[] = {1, 0, 1, 1};
    Number(&cols[1], "V", "kN", 6, 0, v);
    cols[1].underline_mode = -1;
    cols[0].bold_rows = bold_rows;
    Text(&cols[2], "T", 8, names);
    ASSERT_EQ(Write(3, 4, 0, shown), 0);
    std::vector<std::string> body = Table().body;
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[2].find("╬u"_cp) != std::string::npos, true);  // row 3: the -8 shown
    EXPECT_EQ(body[0].find("╬u"_cp), std::string::npos);
    EXPECT_EQ(body[1], " ╬b   3╬r      1  c      "_cp);
}

struct Extreme_Case {
    int extreme;
    std::vector<std::string> cells;  // marked cells in row order
};

TEST_F(Tables, TableWideExtremeCells) {
    // the largest 9 twice (column 1 row 1 wins the tie), the smallest -4;
    // the sentinels are never chosen
    const double a[] = {2, 9, -4, 2e100};
    const double b[] = {9, -4, -3e100, 3e100};
    const Extreme_Case cases[] = {
        {999, {" ╬b     9╬r"_cp}},
        {-999, {" ╬b    -4╬r"_cp}},
        {9999, {" ╬u     9╬r"_cp, " ╬u    -4╬r"_cp}},
        {999999, {" ╬b     9╬r"_cp, " ╬b    -4╬r"_cp}},
        {5, {" ╬u     9╬r"_cp}},
        {2, {" ╬u     9╬r"_cp}},   // the largest cell of column 2 ("A", counted from 1)
        {-3, {" ╬u    -4╬r"_cp}},  // the smallest of column 3 ("B"): row 1
        {0, {}},
    };
    for (const Extreme_Case& c : cases) {
        SCOPED_TRACE(c.extreme);
        Fresh();
        Columns(3);
        Number(&cols[1], "A", "m", 6, 0, a);
        Number(&cols[2], "B", "m", 6, 0, b);
        ASSERT_EQ(Write(3, 4, 0, nullptr, nullptr, c.extreme), 0);
        std::vector<std::string> marked;
        std::vector<std::string> body = Table().body;
        for (std::size_t r = 0; r < body.size(); ++r) {
            std::size_t at = 0;
            while ((at = body[r].find(" \xCE", at)) != std::string::npos) {
                std::size_t end = body[r].find("\xCEr", at + 2);
                marked.push_back(body[r].substr(at, end + 2 - at));
                at = end + 2;
            }
        }
        EXPECT_EQ(marked, c.cells);
        if (c.extreme == 2) {
            EXPECT_EQ(body[1].find(" \xCEu"), 5u);
        }
        if (c.extreme == 999) {
            EXPECT_NE(body[1].find(" \xCE" "b     9"), std::string::npos);
        }
    }
}

// ---- Sums -------------------------------------------------------------------------------

struct Sum_Case {
    const char* name;
    std::vector<double> values;
    double factor;
    std::string field;  // the sum's field of width 8
};

TEST_F(Tables, SumRow) {
    const Sum_Case cases[] = {
        {"plain", {1.25, 2.5}, 1.0, "    3.75"},
        {"with the factor", {1.25, 2.5}, 10.0, "   37.50"},
        {"not applicable", {1, 2, 2e100, 5}, 1.0, "   n.e. "},
        {"no value, auto and empty skipped", {1, -2e100, 3e100, -3e100, 2.5}, 1.0, "    3.50"},
        {"infinite", {1, 1e100}, 1.0, "      ∞ "_cp},
        {"minus infinite", {1, -1e100}, 1.0, "     -∞ "_cp},
        {"both infinities", {1e100, -1e100}, 1.0, "   n.e. "},
    };
    for (const Sum_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Columns(3);
        const double other[] = {1, 1, 1, 1, 1};
        Number(&cols[1], "S", "kN", 8, 2, c.values.data());
        cols[1].factor = c.factor;
        cols[1].sum_row = 1;
        Number(&cols[2], "O", "kN", 5, 0, other);
        ASSERT_EQ(Write(3, static_cast<int>(c.values.size())), 0);
        std::vector<std::string> body = Table().body;
        ASSERT_FALSE(body.empty());
        // " " and the field of each column: the row number carries the sign
        // at its field's end, the other column has no sum
        EXPECT_EQ(body.back(), " " + ("   " + Sum_Sign) + " " + c.field + " " + "     " + Rule_At_Zero);
    }
}

TEST_F(Tables, SumSignStandsInTheFirstColumnWithoutASum) {
    Columns(3);
    const double v[] = {1, 2};
    const char names[2][8] = {"a", "b"};
    Text(&cols[0], "Name", 8, names);
    Number(&cols[1], "S", "kN", 5, 0, v);
    cols[1].sum_row = 1;
    Number(&cols[2], "T", "kN", 5, 0, v);
    ASSERT_EQ(Write(3, 2), 0);
    // a column other than the row number carries it at its second position
    EXPECT_EQ(Table().body.back(), " " + (" " + Sum_Sign + "      ") + " " + "    3" + " " + "     " + Rule_At_Zero);
}

// ---- Notes ------------------------------------------------------------------------------

TEST_F(Tables, NoteRegisterKeepsKeysAndMarksUnique) {
    EXPECT_EQ(Oli_Note_Add(1, "a)", "erste"), 1);
    EXPECT_EQ(Oli_Note_Add(2, "b)", "zweite"), 2);
    EXPECT_EQ(Oli_Note_Add(3, "a)", "gleiche Marke"), 0);
    EXPECT_GT(Oli_Note_Add(1, "c)", "gleicher Schlüssel"_cp), 0);
    EXPECT_LT(Oli_Note_Add(2, "0", "gleicher Schlüssel"_cp), 0);
    EXPECT_EQ(Oli_Note_Count(), 2);
    EXPECT_EQ(Oli_Note_Add(4, "abcdefghijkl", std::string(300, 'x').c_str()), 3);
    EXPECT_EQ(Oli_Note_Mark_Width(), 9);
    EXPECT_STREQ(Oli_Note_Use(4), "abcdefghi");
    EXPECT_EQ(Oli_Note_Use(5), nullptr);
    Oli_Note_Clear();
    EXPECT_EQ(Oli_Note_Count(), 0);
    EXPECT_EQ(Oli_Note_Mark_Width(), 0);
}

TEST_F(Tables, NoteMarksAndTheirLegend) {
    ASSERT_EQ(Oli_Note_Add(1, "a)", "nach Zulassung"), 1);
    ASSERT_EQ(Oli_Note_Add(2, "b)", "nie verwendet"), 2);
    Columns(2);
    const double v[] = {1.5, 2.5};
    const int keys[] = {0, 1};
    Number(&cols[1], "V", "kN", 6, 1, v);
    cols[1].note_keys = keys;
    ASSERT_EQ(Write(2, 2), 0);
    Oli_Document d = Document();
    Oli_Table_Block t = Table();
    // the column grew by the widest mark; marks stand behind the number
    EXPECT_EQ(t.body[0], "    1    1.5╬/╬r  "_cp);
    EXPECT_EQ(t.body[1], "    2    2.5╬/a)╬r"_cp);
    std::vector<std::string> events = Oli_Events(d);
    std::vector<std::string> tail(events.end() - 6, events.end());
    // room for both notes, a line only for the one used
    EXPECT_EQ(tail, (std::vector<std::string>{"reserve 0.572", "y 1 -0.114", "para 3", "| ╬/a)╬r nach Zulassung"_cp,
                                              "y 1 0.228", "margins 0 0"}));

    // uses are not reset: the next table lists the note again
    Fresh();
    cols[1].note_keys = nullptr;
    ASSERT_EQ(Write(2, 2), 0);
    EXPECT_EQ(Oli_Filter(Oli_Events(Document()), "| ╬/"_cp).size(), 1u);
}

// ---- Faults of fixed buffers and column counts ----------------------------------------------

TEST_F(Tables, TooManyColumnsIsRefusedAndTheProgramGoesOn) {
    Columns(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Write(3, 2, OLI_TABLE_BREAKS), -1);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("OliTabelle"), std::string::npos);
    EXPECT_NE(message.find("zu wenig Spalten"), std::string::npos);
    EXPECT_EQ(out->Text(), "");
    // the writer keeps working
    EXPECT_EQ(Write(2, 2), 0);
    EXPECT_EQ(Table().body.size(), 2u);
    EXPECT_EQ(OliTabelle(out->File(), 1, 1, nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), -1);
}

TEST_F(Tables, LongHeaderLinesAndCellsAreWrittenWhole) {
    const int n = 9;
    Columns(n);
    const double v[] = {1.0};
    std::vector<std::string> headings;
    for (int k = 1; k < n; ++k) {
        std::string h = "Spalte " + std::to_string(k) + " " + std::string(60, static_cast<char>('a' + k));
        headings.push_back(h);
        Number(&cols[k], h.c_str(), "kN", 4, 0, v);
    }
    // a text of 1400 characters in a column 1500 wide, a number 1200 wide
    std::string long_text(1400, 'x');
    long_text += "ENDE";
    std::vector<char> slot(1600, '\0');
    std::memcpy(slot.data(), long_text.data(), long_text.size());
    Text(&cols[n - 1], "Langer Text", 1500, slot.data());
    headings.back() = "Langer Text";
    cols[1].width = 1200;
    ASSERT_EQ(Write(n, 1), 0);
    Oli_Table_Block t = Table();
    ASSERT_EQ(t.head_lines.size(), 1u);
    EXPECT_GT(t.head_lines[0].size(), 511u);
    for (const std::string& h : headings) EXPECT_NE(t.head_lines[0].find(h), std::string::npos) << h;
    ASSERT_EQ(t.body.size(), 1u);
    EXPECT_GT(t.body[0].size(), 2600u);
    EXPECT_NE(t.body[0].find(long_text), std::string::npos);
    int expected_width = 0;
    for (int k = 0; k < n; ++k) expected_width += (k == 0 ? 4 : k == 1 ? 1200 : k == n - 1 ? 1500 : 70) + 1;
    EXPECT_EQ(MT_String_Length(t.body[0].c_str()), expected_width);
    EXPECT_EQ(MT_String_Length(t.head_lines[0].c_str()), expected_width);
}

TEST_F(Tables, WriteErrorsAreReported) {
    Columns(2);
    const double v[] = {1.0, 2.0};
    Number(&cols[1], "V", "kN", 5, 1, v);
    for (int calls = 0; calls < 6; ++calls) {
        Failing_Stdio failing(calls);
        EXPECT_EQ(Write(2, 2), -1) << calls;
    }
}

// A paragraph block left open would swallow the table: it is ended first.
TEST_F(Tables, AnOpenParagraphEndsBeforeTheTable) {
    Columns(1);
    ASSERT_EQ(OliText_Printf(out->File(), "offener Absatz"), 0);
    ASSERT_EQ(Write(1, 1), 0);
    Oli_Document d = Document();
    ASSERT_GE(d.blocks.size(), 2u);
    EXPECT_EQ(d.blocks[0].type, OLI_BLOCK_SHOWPARA);
}

// ---- Options --------------------------------------------------------------------------------

TEST_F(Tables, OptionsCarryGapRulesRowRulesAndFootnotes) {
    Columns(2);
    const double v[] = {1, 2, 3, 4};
    const int rules[] = {1, 0, 0, 1};
    const int gaps[] = {0, 1, 0, 0};
    const char* notes[] = {"Hinweis"};
    Number(&cols[1], "V", "kN", 4, 0, v);
    Oli_Table_Options options;
    Oli_Table_Options_Init(&options, 4);
    options.row_shown[2] = 0;
    options.row_rule = rules;
    options.row_gap_rule = gaps;
    options.footnote_count = 1;
    options.footnotes = notes;
    ASSERT_EQ(Oli_Table_With_Options(out->File(), 4, 2, cols, &options), 0);
    std::vector<std::string> body = Table().body;
    // the rule under the last row written is left out
    EXPECT_EQ(body, (std::vector<std::string>{"    1    1 ╬{╬L 0 -1 -1 1.000000 1.000000 }"_cp, "    2    2",
                                              "╬{╬L 0 -1 -1 0.500000 0.500000 }"_cp, "    4    4"}));
    EXPECT_EQ(Oli_Filter(Oli_Events(Document()), "| Hinweis").size(), 1u);
    Oli_Table_Options_Free(&options);

    // without options: every row, no rules
    Fresh();
    ASSERT_EQ(Oli_Table_With_Options(out->File(), 4, 2, cols, nullptr), 0);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 3}));
}

// Numbers, rule positions and steps stay in the C form under a German locale.
TEST_F(Tables, NumbersInTheCFormUnderAGermanLocale) {
    std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    Columns(2);
    const double v[] = {1.25, 2.5};
    Number(&cols[1], "V", "kN", 6, 2, v);
    cols[1].sum_row = 1;
    int result = Write(2, 2);
    std::string text = out->Text();
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(result, 0);
    EXPECT_NE(text.find(" 5.000000\n"), std::string::npos);
    EXPECT_NE(text.find("   1.25"), std::string::npos);
    EXPECT_NE(text.find("   3.75 ╬{╬L 0 -1 -1 0.000000 0.000000 }"_cp), std::string::npos);
    EXPECT_EQ(text.find(','), std::string::npos);
}

// ---- Small functions --------------------------------------------------------------------------

TEST(TableHelpers, KindTestsAndDisplayWidth) {
    struct Kind_Case {
        const char* kind;
        int number;
    } kinds[] = {{"ZZ", 0}, {"ZZZ", 1}, {"TXT", 0}, {"TXT kN", 0}, {"CHAR", 0}, {"CHARS", 1},
                 {"GEW", 0}, {"GEWx", 0}, {"kN", 1}, {"", 1}, {"TX", 1}};
    Oli_Column c;
    std::memset(&c, 0, sizeof c);
    for (const Kind_Case& k : kinds) {
        Set(c.kind, sizeof c.kind, k.kind);
        EXPECT_EQ(Oli_Column_Is_Number(&c), k.number) << k.kind;
    }
    EXPECT_EQ(Oli_Column_Is_Number(nullptr), 0);

    EXPECT_EQ(Oli_Text_Display_Width(nullptr), 0);
    EXPECT_EQ(Oli_Text_Display_Width("Kraft"), 5);
    EXPECT_EQ(Oli_Text_Display_Width("F╬\\c,d╬r"_cp), 4);        // 3 index characters: 0.6 -> 0
    EXPECT_EQ(Oli_Text_Display_Width("x╬\\abcde╬r"_cp), 5);      // 5: 1.0 -> 1
    EXPECT_EQ(Oli_Text_Display_Width("N/mm╬/2╬r ╬\\abcd"_cp), 9); // 5 raised or lowered, to the end
    EXPECT_EQ(Oli_Text_Display_Width("╬bfett╬r"_cp), 4);
}

// Numbers no column can hold: not finite as "-", too wide in a shorter form
// inside the column; ordinary values as they always were.
TEST_F(Tables, NumbersKeepInsideTheirColumn) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {12.345, "12.35"},         {-7.5, "-7.50"},          {0.0, "0.00"},
        {1e-300, "0.00"},          {-1e-300, "0.00"},        {12345.678, "12345.68"},
        {123456.789, "123456.8"},  {12345678.9, "12345679"}, {1e308, "1.0e+308"},
        {-1e308, "-1e+308"},       {std::nan(""), "-"},      {std::numeric_limits<double>::infinity(), "-"},
        {-std::numeric_limits<double>::infinity(), "-"},
    };
    const int n = static_cast<int>(std::size(cases));
    std::vector<double> values;
    for (const auto& c : cases) values.push_back(c.value);
    Columns(2);
    Number(&cols[1], "M", "kNm", 8, 2, values.data());
    ASSERT_EQ(Write(2, n), 0);
    const std::vector<std::string> body = Table().body;
    ASSERT_EQ(body.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string& line = body[static_cast<std::size_t>(i)];
        const std::string want = std::string(8 - std::strlen(cases[i].shown), ' ') + cases[i].shown;
        EXPECT_EQ(line.size(), body[0].size()) << line;
        ASSERT_GE(line.size(), want.size());
        EXPECT_EQ(line.substr(line.size() - want.size()), want) << cases[i].value;
    }
}

// ---- Robustness ---------------------------------------------------------------------------------

// Tables of every shape with odd widths, missing data and sentinels: the
// writer never fails and the reader takes every block back.
TEST_F(Tables, RandomTablesAlwaysReadBack) {
    std::mt19937 random(4711);
    const char* kinds[] = {"ZZ", "kN", "cm╬/2╬r"_cp, "TXT", "TXT m", "CHAR", "GEW", "", "TXTlang"};
    const double specials[] = {0.0, 1e100, -1e100, 2e100, -2e100, 3e100, -3e100, 1e300, -1e-300, 12.345};
    std::vector<double> numbers(40);
    std::vector<char> texts(40 * 50);
    std::vector<char> chars(40);
    std::vector<Oli_Rebar_Record> bars(40);
    std::vector<int> flags_rows(40), keys(40);
    Oli_Note_Add(1, "1)", "eins");
    for (int i = 0; i < 40; ++i) {
        numbers[static_cast<std::size_t>(i)] =
            random() % 3 == 0 ? specials[random() % 10] : (static_cast<int>(random() % 20001) - 10000) / 100.0;
        for (int j = 0; j < 49; ++j)
            texts[static_cast<std::size_t>(i * 50 + j)] = static_cast<char>(random() % 4 == 0 ? 0xCE : 'a' + random() % 26);
        chars[static_cast<std::size_t>(i)] = static_cast<char>(random() % 256);
        bars[static_cast<std::size_t>(i)] = {static_cast<int>(random() % 5) - 1, static_cast<int>(random() % 4),
                                             static_cast<int>(random() % 14) - 1};
        flags_rows[static_cast<std::size_t>(i)] = static_cast<int>(random() % 2);
        keys[static_cast<std::size_t>(i)] = static_cast<int>(random() % 3);
    }
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        Fresh();
        int n = 1 + static_cast<int>(random() % 6);
        int rows = static_cast<int>(random() % 40);
        Columns(n);
        for (int k = 0; k < n; ++k) {
            Oli_Column& c = cols[k];
            const char* kind = kinds[random() % 9];
            Set(c.kind, sizeof c.kind, kind);
            Set(c.heading, sizeof c.heading, random() % 3 ? "+Kopf╬\\xy╬r"_cp : "-H");
            if (random() % 3 == 0) Set(c.group_text, sizeof c.group_text, random() % 2 ? "=" : "Gruppe");
            c.width = static_cast<int>(random() % 12) - 2;
            c.decimals = static_cast<int>(random() % 60) - 5;
            c.factor = random() % 2 ? 1.0 : -2.5;
            c.underline_mode = static_cast<int>(random() % 7) - 3;
            c.bold_mode = static_cast<int>(random() % 7) - 3;
            c.sum_row = static_cast<int>(random() % 2);
            c.rule_after = static_cast<int>(random() % 2);
            if (random() % 4 == 0) c.bold_rows = flags_rows.data();
            if (random() % 4 == 0) c.note_keys = keys.data();
            if (std::strncmp(kind, "TXT", 3) == 0) {
                c.width = 1 + static_cast<int>(random() % 20);
                c.decimals = random() % 2 ? 50 : 0;
                if (c.decimals == 0) c.width = 50;
                c.data = texts.data();
            } else if (std::strcmp(kind, "CHAR") == 0) {
                c.data = chars.data();
            } else if (std::strcmp(kind, "GEW") == 0) {
                c.data = bars.data();
            } else if (std::strcmp(kind, "ZZ") != 0) {
                c.data = random() % 5 ? numbers.data() : nullptr;
                c.decimals = static_cast<int>(random() % 5);
            }
        }
        int flags = static_cast<int>(random() % 0x800);
        int extreme = static_cast<int>(random() % 5) == 0 ? 9999 : static_cast<int>(random() % 9) - 4;
        ASSERT_EQ(Write(n, rows, flags, random() % 2 ? flags_rows.data() : nullptr,
                        random() % 2 ? flags_rows.data() : nullptr, extreme),
                  0);
        Parse_Back(out->Text());
    }
}

}  // namespace
