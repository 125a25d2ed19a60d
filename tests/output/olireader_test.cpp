// The output-list reader: a list of every block kind parsed and written back
// byte for byte, inline markup spans, faults with their line numbers, and
// truncated and garbled lists.
#include "output/olireader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "oli_fixture.h"
#include "output/olimarkup.h"
#include "output/oliwrite.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"

namespace {

// A list of every block kind: blocks as the program's table, graphic and
// contents writers put them, and paragraphs and layout records written by
// the writers themselves.
std::string Every_Block_Kind() {
    std::string text =
        "#CONTENTS\n"
        " Wandtafel W1\n"
        " \n"
        "#NEWPAGE\n"
        "#SETFLAGS\n"
        "80\n"
        "\n"
        "#SHOWTABLE\n"
        " 0 0 1\n"
        " Eine Zeile\n"
        " 0 0 0 0\n"
        "#SHOWTABLE\n"
        " 1 0 0\n"
        " Titel\n"
        " 0 0 0 0 0\n"
        "#SHOWTABLE\n"
        " 0 0 0\n"
        " 0 0 -1 -1\n"
        " freier Text\n"
        "  [1] DIN EN 1995-1-1\n"
        "#END_OF_TEXT\n"
        "\n#SHOWTABLE\n"
        " 1 1 0\n"
        " ╬HErgebnisse╬r\n"_cp
        " Tabelle 1\n"
        " 2 1 -1 -1 2 0 0 0 0 0 0 0 2\n"
        " 5.000000 12.000000\n"
        "      ╬r  Schnitt   \n"_cp
        " ╬rNr ╬r  F     ╬r  M  \n"_cp
        "      ╬r  kN    ╬r  kNm\n"_cp
        "  1    12.50   3.20 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"_cp
        " ▓     12.50   3.20 ╬{╬L 0 -1 -1 0.000000 0.000000 }\n"_cp
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n"
        " 0 0 0\n"
        " 1 1 -1 -1 0\n"
        "\n"
        " Nr  Name\n"
        "         \n"
        "  1  A\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n"
        " 0 0 0\n"
        " 1 0 -1 -1\n"
        " Nr\n"
        "  1\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n"
        " 0 0 0\n"
        " 1 1 -1 -1 2\n"
        "6.0 18.5\n"
        " a b c\n"
        " - - -\n"
        "#END_OF_TEXT\n"
        "#SHOWTEXT\n"
        " Lastkollektiv 1\n"
        "\n"
        "#END_OF_TEXT\n";
    Oli_Capture out;
    FILE* f = out.File();
    static const double tabs[] = {0.0, 8.5};
    OLI_setBookmark(f, 16, "╬@1. Einleitung"_cp);
    OLI_setYPositionCM(f, 1, 0.254f);
    OliText_Set_Kind(5);
    OliText_Add_Indent(0.1);
    OliText_Printf(f, "%s\n", "╬@1.╬tEinleitung"_cp);
    OliText_Add_Indent(0.1);
    OliText_Set_Kind(7);
    OliText_Set_Tabs(2, nullptr, tabs, 2);
    OliText_Printf(f, "%s", "a╬tb"_cp);
    OliText_Printf(f, "\n");
    OliText_Set_Tab_Distance(2, 1.5);
    OliText_Printf(f, "x\n");
    OliText_End(f);
    OLI_setBookmark(f, 17, nullptr);
    OLI_reserveSpaceCM(f, 3.0f);
    OLI_setMarginsCM(f, 1, 1.4f, 0.0f);
    OLI_storeYPosition(f, 1);
    OLI_restoreYPosition(f, 1);
    OLI_pushMargins(f);
    OLI_popMargins(f, 0x100000);
    OLI_resetMaxMargin(f);
    OLI_setConvertionFlags(f, 1);
    OLI_setFlags(f, 0x2000000);
    OLI_setLayout(f, 0x1013);
    Oli_Grafic_Header header;
    header.options = 0x10000;
    header.kind = 3;
    OliText_Write_Grafic_Header(f, &header);
    std::fprintf(f, " 2 1 1 \xAE" "Bild\xAF\n");
    OliText_Write_Zero(f);
    text += out.Text();
    text +=
        "#SHOWGRAFIC\n"
        " 1 0 0\n"
        " ╬bBild 1╬r\n"_cp
        " 0 1 0\n"
        " Ansicht\n"
        "-1\n"
        "0.000000 15.000000 26.000000 0.000000\n"
        " 6 0.040000\n"
        " 1  0.000000 0.000000 1.000000 1.000000\n"
        " 2 1.0 2.0 «h = 2.5 m»\n"
        " 9 1 2 1 2 202 «a»\n"
        " 27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n"
        " -1\n"
        "#STRIPEGRAFIC\n"
        "1 0 4\n"
        "Lastaufbau\n"
        "a\n"
        "b\n"
        "c\n"
        "d\n"
        "0 0 0\n"
        "-2\n"
        "0 2200 0 85\n"
        " 2 10 16 «Legende»\n"
        "0\n"
        "58 58\n"
        " 1 0 0 100 58\n"
        "0\n"
        "\n"
        "65 260\n"
        " 1 0 0 10 10\n"
        "0\n"
        "\n";
    return text;
}

TEST(Reader, EveryBlockKindParsesAndWritesBackByteForByte) {
    std::string text = Every_Block_Kind();
    Oli_Document doc = Parse_Back(text);
    std::vector<int> types;
    for (const Oli_Block& b : doc.blocks) types.push_back(b.type);
    const int L = OLI_BLOCK_LAYOUT;
    EXPECT_EQ(types, (std::vector<int>{
                         OLI_BLOCK_CONTENTS, OLI_BLOCK_NEWPAGE, OLI_BLOCK_SETFLAGS,
                         OLI_BLOCK_SHOWTABLE, OLI_BLOCK_SHOWTABLE, OLI_BLOCK_SHOWTABLE,
                         OLI_BLOCK_SHOWTABLE, OLI_BLOCK_SHOWTABLE, OLI_BLOCK_SHOWTABLE,
                         OLI_BLOCK_SHOWTABLE, OLI_BLOCK_SHOWTEXT, L, L, OLI_BLOCK_SHOWPARA, L, L,
                         L, L, L, L, L, L, L, L, L, OLI_BLOCK_SHOWGRAFIC, OLI_BLOCK_SHOWGRAFIC,
                         OLI_BLOCK_STRIPEGRAFIC}));
    ASSERT_EQ(doc.blocks.size(), 28u);
    const std::vector<Oli_Block>& b = doc.blocks;

    EXPECT_EQ(b[0].entry, "Wandtafel W1");
    EXPECT_EQ(b[1].gap, std::vector<std::string>{" "});
    EXPECT_EQ(b[2].flags, 80);

    // Caption-only forms.
    EXPECT_TRUE(b[3].table->captions_only);
    EXPECT_EQ(b[3].table->captions[2], std::vector<std::string>{"Eine Zeile"});
    EXPECT_TRUE(b[4].table->captions_only);
    EXPECT_EQ(b[4].table->control.size(), 5u);
    // Free text.
    EXPECT_FALSE(b[5].table->captions_only);
    EXPECT_FALSE(b[5].table->has_positions_line);
    EXPECT_EQ(b[5].table->body, (std::vector<std::string>{"freier Text", " [1] DIN EN 1995-1-1"}));
    // A table with rule positions, group line, unit line and extension.
    const Oli_Table_Block& t = *b[6].table;
    EXPECT_EQ(b[6].gap, std::vector<std::string>{""});
    EXPECT_EQ(t.captions[0], std::vector<std::string>{"╬HErgebnisse╬r"_cp});
    EXPECT_EQ(t.captions[1], std::vector<std::string>{"Tabelle 1"});
    EXPECT_EQ(t.head_count, 2);
    EXPECT_TRUE(t.has_unit_line);
    EXPECT_EQ(t.rule_count, 2);
    EXPECT_EQ(t.extension, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(t.positions, (std::vector<double>{5.0, 12.0}));
    EXPECT_EQ(t.head_lines.size(), 2u);
    EXPECT_EQ(t.unit_line, "     ╬r  kN    ╬r  kNm"_cp);
    EXPECT_EQ(t.body.size(), 2u);
    // Two columns without rules: the empty positions line.
    EXPECT_TRUE(b[7].table->has_positions_line);
    EXPECT_TRUE(b[7].table->positions.empty());
    EXPECT_EQ(b[7].table->head_lines, std::vector<std::string>{"Nr  Name"});
    EXPECT_EQ(b[7].table->body, std::vector<std::string>{" 1  A"});
    // One column: no positions line.
    EXPECT_FALSE(b[8].table->has_positions_line);
    EXPECT_EQ(b[8].table->head_lines, std::vector<std::string>{"Nr"});
    EXPECT_FALSE(b[8].table->has_unit_line);
    // Positions as plain numbers.
    EXPECT_EQ(b[9].table->positions, (std::vector<double>{6.0, 18.5}));
    EXPECT_EQ(b[10].table->body, (std::vector<std::string>{"Lastkollektiv 1", ""}));

    EXPECT_EQ(b[11].layout.word, OLI_WORD_SETBOOKMARK);
    EXPECT_EQ(b[11].layout.number, 16);
    EXPECT_EQ(b[11].layout.text, "╬@1. Einleitung"_cp);
    EXPECT_EQ(b[12].layout.word, OLI_WORD_SETYPOSITIONCM);
    EXPECT_DOUBLE_EQ(b[12].layout.cm[0], 0.254);

    const std::vector<Oli_Paragraph>& p = b[13].paragraphs;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].header_flags, 0x10);
    EXPECT_EQ(p[0].kind, 5);
    EXPECT_DOUBLE_EQ(p[0].space_before, 0.1);
    EXPECT_EQ(p[0].lines, std::vector<std::string>{"╬@1.╬tEinleitung"_cp});
    EXPECT_EQ(p[0].trailer_flags, 0x1004);
    EXPECT_DOUBLE_EQ(p[0].trailer_space, 0.1);
    EXPECT_EQ(p[1].kind, 7);
    EXPECT_EQ(p[1].tab_mode, 0);
    EXPECT_EQ(p[1].tabs.size(), 2u);
    EXPECT_EQ(p[1].lines, std::vector<std::string>{"a╬tb"_cp});
    EXPECT_EQ(p[1].trailer_flags, 0x4);
    EXPECT_EQ(p[2].tab_mode, 2);
    EXPECT_DOUBLE_EQ(p[2].tab_distance.position, 1.5);
    EXPECT_EQ(p[2].trailer_flags, 0);

    EXPECT_EQ(b[14].layout.word, OLI_WORD_SETBOOKMARK);
    EXPECT_EQ(b[14].layout.number, 17);
    EXPECT_EQ(b[14].layout.text, "");
    EXPECT_DOUBLE_EQ(b[15].layout.cm[0], 3.0);
    EXPECT_EQ(b[16].layout.number, 1);
    EXPECT_DOUBLE_EQ(b[16].layout.cm[0], 1.4);
    EXPECT_EQ(b[17].layout.word, OLI_WORD_STOREYPOSITION);
    EXPECT_EQ(b[18].layout.word, OLI_WORD_RESTOREYPOSITION);
    EXPECT_EQ(b[19].layout.word, OLI_WORD_PUSHMARGINS);
    EXPECT_EQ(b[20].layout.number, 0x100000);
    EXPECT_EQ(b[21].layout.word, OLI_WORD_RESETMAXMARGIN);
    EXPECT_EQ(b[22].layout.word, OLI_WORD_SETCONVERTIONFLAGS);
    EXPECT_EQ(b[23].layout.number, 0x2000000);
    EXPECT_EQ(b[24].layout.number, 0x1013);

    const Oli_Graphic_Block& g = *b[25].graphic;
    EXPECT_EQ(b[25].gap, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(g.has_flags);
    EXPECT_EQ(g.kind, 3);
    EXPECT_TRUE(g.has_further);
    EXPECT_TRUE(g.has_kind3_value);
    EXPECT_EQ(g.end_code, 0);
    ASSERT_EQ(g.opcodes.size(), 1u);
    EXPECT_EQ(g.opcodes[0].text, "Bild");

    const Oli_Graphic_Block& h = *b[26].graphic;
    EXPECT_EQ(b[26].gap, std::vector<std::string>{""});
    EXPECT_EQ(h.captions[0], std::vector<std::string>{"╬bBild 1╬r"_cp});
    EXPECT_EQ(h.captions[1], std::vector<std::string>{"Ansicht"});
    EXPECT_EQ(h.kind, -1);
    EXPECT_DOUBLE_EQ(h.frame[2], 26.0);
    ASSERT_EQ(h.opcodes.size(), 5u);
    EXPECT_EQ(h.opcodes[1].code, 1);
    EXPECT_EQ(h.opcodes[1].words.size(), 4u);
    EXPECT_EQ(h.opcodes[2].text, "h = 2.5 m");
    EXPECT_EQ(h.opcodes[3].code, 9);
    EXPECT_EQ(h.opcodes[3].words, (std::vector<std::string>{"1", "2", "1", "2", "202"}));
    EXPECT_EQ(h.opcodes[4].words,
              (std::vector<std::string>{"0.0", "0.0", "%FONT%\\UserCommentLogo.ocm"}));

    const Oli_Graphic_Block& s = *b[27].graphic;
    EXPECT_EQ(s.caption_counts[0][2], 4);
    EXPECT_EQ(s.captions[0].size(), 5u);
    EXPECT_EQ(s.kind, -2);
    EXPECT_DOUBLE_EQ(s.frame[1], 2200.0);
    EXPECT_EQ(s.opcodes.size(), 1u);
    ASSERT_EQ(s.stripes.size(), 2u);
    EXPECT_EQ(s.stripes[0].numbers[0], 58);
    EXPECT_EQ(s.stripes[1].numbers[1], 260);
    EXPECT_EQ(s.stripes[1].opcodes.size(), 1u);
    EXPECT_EQ(doc.tail, std::vector<std::string>{""});
}

// The parsed content of two tables, or of two graphics, is the same.
void Expect_Same_Table(const Oli_Table_Block& a, const Oli_Table_Block& b) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.captions[i], b.captions[i]);
    EXPECT_EQ(a.control, b.control);
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.head_lines, b.head_lines);
    EXPECT_EQ(a.unit_line, b.unit_line);
    EXPECT_EQ(a.body, b.body);
}

void Expect_Same_Graphic(const Oli_Graphic_Block& a, const Oli_Graphic_Block& b) {
    for (int i = 0; i < 2; ++i) EXPECT_EQ(a.captions[i], b.captions[i]);
    EXPECT_EQ(a.kind, b.kind);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.frame[i], b.frame[i]);
    ASSERT_EQ(a.opcodes.size(), b.opcodes.size());
    for (std::size_t i = 0; i < a.opcodes.size(); ++i) EXPECT_EQ(a.opcodes[i].text, b.opcodes[i].text);
    ASSERT_EQ(a.stripes.size(), b.stripes.size());
    for (std::size_t i = 0; i < a.stripes.size(); ++i) {
        EXPECT_EQ(a.stripes[i].numbers[1], b.stripes[i].numbers[1]);
        EXPECT_EQ(a.stripes[i].opcodes.size(), b.stripes[i].opcodes.size());
    }
}

// Only table and text blocks hold a table, only graphic blocks a graphic;
// any other block reads an empty one. A copied block has its own equal
// table and graphic, a moved one takes them along, and a copied list
// writes back as read.
TEST(Reader, TablesAndGraphicsGoWithTheirBlocksOnly) {
    const std::string text = Every_Block_Kind();
    const Oli_Document doc = Parse_Back(text);
    ASSERT_EQ(doc.blocks.size(), 28u);
    for (const Oli_Block& b : doc.blocks) {
        const bool table = b.type == OLI_BLOCK_SHOWTABLE || b.type == OLI_BLOCK_SHOWTEXT;
        const bool graphic = b.type == OLI_BLOCK_SHOWGRAFIC || b.type == OLI_BLOCK_STRIPEGRAFIC;
        EXPECT_EQ(b.table.Present(), table) << "Zeile " << b.line;
        EXPECT_EQ(b.graphic.Present(), graphic) << "Zeile " << b.line;
        if (!table) {
            EXPECT_TRUE(b.table->body.empty() && b.table->control.empty() && !b.table->captions_only);
        }
        if (!graphic) {
            EXPECT_TRUE(b.graphic->opcodes.empty() && b.graphic->kind == -1);
        }
    }
    const Oli_Block& table = doc.blocks[6];     // captions, rules, head, unit line, body
    const Oli_Block& stripes = doc.blocks[27];  // legend and stripes
    ASSERT_FALSE(table.table->body.empty());
    ASSERT_FALSE(stripes.graphic->stripes.empty());

    Oli_Block copy = table;
    Expect_Same_Table(*copy.table, *table.table);
    copy.table->body[0] = "anders";
    EXPECT_NE(table.table->body[0], "anders");
    Oli_Block moved = std::move(copy);
    EXPECT_EQ(moved.table->body[0], "anders");
    EXPECT_FALSE(copy.table.Present());

    Oli_Block target = table;
    target = stripes;
    EXPECT_FALSE(target.table.Present());
    Expect_Same_Graphic(*target.graphic, *stripes.graphic);
    Oli_Block taken;
    taken = std::move(target);
    Expect_Same_Graphic(*taken.graphic, *stripes.graphic);
    EXPECT_FALSE(target.graphic.Present());

    Oli_Document copied = doc;
    for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
        const Oli_Block& b = copied.blocks[i];
        EXPECT_EQ(b.table.Present(), doc.blocks[i].table.Present());
        EXPECT_EQ(b.graphic.Present(), doc.blocks[i].graphic.Present());
        Expect_Same_Table(*b.table, *doc.blocks[i].table);
        Expect_Same_Graphic(*b.graphic, *doc.blocks[i].graphic);
    }
    Oli_Document moved_doc = std::move(copied);
    EXPECT_EQ(Written_Back(moved_doc), text);
}

TEST(Reader, CarriageReturnsAreReadAndWrittenAsLineFeeds) {
    std::string text = Every_Block_Kind();
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Oli_Document doc;
    Oli_Read_Error error;
    ASSERT_EQ(Oli_Read_Document_Text(crlf.data(), crlf.size(), &doc, &error), OLI_READ_OK)
        << error.message;
    EXPECT_EQ(doc.blocks.size(), 28u);
    EXPECT_EQ(doc.blocks[0].entry, "Wandtafel W1");
    FILE* file = std::tmpfile();
    ASSERT_EQ(Oli_Write_Document(file, doc), 0);
    std::rewind(file);
    Oli_Document again;
    ASSERT_EQ(Oli_Read_Document(file, &again, &error), OLI_READ_OK);
    std::fclose(file);
    ASSERT_EQ(again.blocks.size(), doc.blocks.size());
    for (std::size_t k = 0; k < doc.blocks.size(); ++k) EXPECT_EQ(again.blocks[k].raw, doc.blocks[k].raw);
    EXPECT_EQ(Oli_Write_Document(nullptr, doc), -1);
}

TEST(Reader, ALastLineWithoutLineEndStaysSo) {
    std::string text = "#NEWPAGE\n#SETFLAGS\n0";
    Oli_Document doc = Parse_Back(text);
    ASSERT_EQ(doc.blocks.size(), 2u);
    EXPECT_FALSE(doc.final_newline);
    EXPECT_EQ(doc.blocks[1].flags, 0);
    Parse_Back("");
}

// Line ends on edge input read from a file and written back: CR LF becomes
// LF, every other byte stays, a CR closing a last line without its end too.
TEST(Reader, LineEndsOnEdgeInputAreWrittenBackByteForByte) {
    const std::string cases[] = {
        "#NEWPAGE\r\n#SETFLAGS\r\n0\r",
        "#NEWPAGE\n\n\r\n#SETFLAGS\n0\n\n",
        "#NEWPAGE\n#SETFLAGS\n0\r\r\n",
        "#NEWPAGE\r#x\n",
        std::string("#NEWPAGE\n#SETFLAGS\n0\n\0\n", 23),
        "#NEWPAGE\n" + std::string(100000, ' ') + "\n",
        "\r",
    };
    for (const std::string& input : cases) {
        SCOPED_TRACE(input.substr(0, 40));
        FILE* in = std::tmpfile();
        ASSERT_NE(in, nullptr);
        std::fwrite(input.data(), 1, input.size(), in);
        std::rewind(in);
        Oli_Document doc;
        Oli_Read_Error error;
        const int code = Oli_Read_Document(in, &doc, &error);
        std::fclose(in);
        Oli_Document from_text;
        Oli_Read_Error text_error;
        EXPECT_EQ(Oli_Read_Document_Text(input.data(), input.size(), &from_text, &text_error), code);
        EXPECT_EQ(text_error.line, error.line);
        if (code != OLI_READ_OK) {
            EXPECT_GE(error.line, 1) << error.message;
            continue;
        }
        FILE* out = std::tmpfile();
        ASSERT_EQ(Oli_Write_Document(out, doc), 0);
        std::rewind(out);
        std::string again;
        int c;
        while ((c = std::fgetc(out)) != EOF) again += static_cast<char>(c);
        std::fclose(out);
        std::string expected;
        for (std::size_t k = 0; k < input.size(); ++k)
            if (!(input[k] == '\r' && k + 1 < input.size() && input[k + 1] == '\n')) expected += input[k];
        EXPECT_EQ(again, expected);
    }
}

TEST(Reader, FaultsAreReportedWithTheirLineAndKeepEarlierBlocks) {
    const std::string good = "#NEWPAGE\n#SETFLAGS\n80\n";
    struct Case {
        const char* name;
        std::string text;
        int code;
        int line;
    } cases[] = {
        {"missing end of a table", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n text\n", OLI_READ_MISSING_END, 8},
        {"next block instead of the end", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n text\n#NEWPAGE\n",
         OLI_READ_MISSING_END, 8},
        {"missing end of a text block", "#SHOWTEXT\n a\n", OLI_READ_MISSING_END, 6},
        {"missing end of a paragraph", "\n#SHOWPARA\n0x0\n4\n-1\n a\n", OLI_READ_MISSING_END, 10},
        {"missing end of a graphic", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n#NEWPAGE\n",
         OLI_READ_MISSING_END, 10},
        {"truncated caption counts", "#SHOWTABLE\n", OLI_READ_TRUNCATED, 5},
        {"truncated captions", "#SHOWTABLE\n 0 0 2\n one\n#NEWPAGE\n", OLI_READ_TRUNCATED, 7},
        {"truncated paragraph header", "\n#SHOWPARA\n0x10\n4\n", OLI_READ_TRUNCATED, 8},
        {"truncated trailer", "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1000\n", OLI_READ_TRUNCATED, 12},
        {"missing final -1", "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x0\n", OLI_READ_TRUNCATED, 12},
        {"truncated contents", "#CONTENTS\n", OLI_READ_TRUNCATED, 5},
        {"truncated layout record", "#OLI_SETMARGINSCM\n", OLI_READ_TRUNCATED, 5},
        {"truncated graphic frame", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n", OLI_READ_TRUNCATED, 8},
        {"unknown control word", "#SHOWBILD\n", OLI_READ_UNKNOWN_WORD, 4},
        {"word with trailing text", "#NEWPAGE now\n", OLI_READ_UNKNOWN_WORD, 4},
        {"end of text alone", "#END_OF_TEXT\n", OLI_READ_STRAY_LINE, 4},
        {"text outside a block", "Text\n", OLI_READ_STRAY_LINE, 4},
        {"bad flag word", "#SETFLAGS\n8O\n", OLI_READ_BAD_VALUE, 5},
        {"negative caption count", "#SHOWTABLE\n 0 -1 0\n", OLI_READ_BAD_VALUE, 5},
        {"short control line", "#SHOWTABLE\n 0 0 0\n 1 1 -1\n", OLI_READ_BAD_VALUE, 6},
        {"positions count", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.0\n", OLI_READ_BAD_VALUE, 7},
        {"decimal comma", "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5,0\n", OLI_READ_BAD_VALUE, 7},
        {"too many tabs", "\n#SHOWPARA\n0x40\n4\n0x0 101\n", OLI_READ_BAD_VALUE, 8},
        {"callback header", "\n#SHOWPARA\n0x1\n", OLI_READ_BAD_VALUE, 6},
        {"no -1 after the header", "\n#SHOWPARA\n0x0\n4\n 1\n", OLI_READ_BAD_VALUE, 8},
        {"bad kind line", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1 2\n", OLI_READ_BAD_VALUE, 7},
        {"bad picture bytes", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 1 0 1\n75 0 0 0 \xAE\xAF\n{0g}\n0\n",
         OLI_READ_BAD_VALUE, 10},
        {"odd picture bytes", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 1 0 1\n75 0 0 0 \xAE\xAF\n{012}\n0\n",
         OLI_READ_BAD_VALUE, 10},
        {"unclosed picture bytes", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 1 0 1\n75 0 0 0 \xAE\xAF\n{01\n",
         OLI_READ_MISSING_END, 11},
        {"bad stripe", "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n0 1 0 1\n0\nStreifen\n", OLI_READ_BAD_VALUE, 10},
    };
    for (const Case& c : cases) {
        std::string text = good + c.text + "#NEWPAGE\n";
        Oli_Document doc;
        Oli_Read_Error error;
        EXPECT_EQ(Oli_Read_Document_Text(text.data(), text.size(), &doc, &error), c.code) << c.name;
        EXPECT_EQ(error.code, c.code) << c.name;
        EXPECT_EQ(error.line, c.line) << c.name << ": " << error.message;
        EXPECT_NE(error.message.find("Zeile " + std::to_string(c.line)), std::string::npos)
            << c.name << ": " << error.message;
        ASSERT_GE(doc.blocks.size(), 2u) << c.name;
        EXPECT_EQ(doc.blocks[0].type, OLI_BLOCK_NEWPAGE) << c.name;
        EXPECT_EQ(doc.blocks[1].flags, 80) << c.name;
        EXPECT_EQ(doc.blocks.size(), 2u) << c.name;
    }
    Oli_Document doc;
    Oli_Read_Error error;
    EXPECT_EQ(Oli_Read_Document(nullptr, &doc, &error), OLI_READ_FILE);
    EXPECT_FALSE(error.message.empty());
}

// Strings for the markup cases: spans as "kind:attributes:text".
std::vector<std::string> Span_Codes(const std::string& text) {
    std::vector<std::string> codes;
    for (const Oli_Span& s : Oli_Parse_Markup(text.c_str())) {
        std::string code = std::to_string(s.kind) + ":" + std::to_string(s.attributes);
        if (s.kind == OLI_SPAN_TEXT) code += ":" + s.text;
        codes.push_back(code);
    }
    return codes;
}

TEST(Markup, SpansOfEveryCodeAndOfBrokenTexts) {
    const std::string T = std::to_string(OLI_SPAN_TEXT);
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> spans;
    } cases[] = {
        {"plain", "abc", {T + ":0:abc"}},
        {"index", "f╬\\m,k╬r = 3"_cp, {T + ":0:f", T + ":1:m,k", T + ":0: = 3"}},
        {"exponent", "N/mm╬/2╬r"_cp, {T + ":0:N/mm", T + ":2:2"}},
        {"attributes add up", "╬b╬ua╬rb"_cp, {T + ":12:a", T + ":0:b"}},
        {"heading, head underline, symbol index, s", "╬Ha╬_b╬r╕╬Tdom╬r╬sx"_cp,
         {T + ":32:a", T + ":48:b", T + ":0:" + "╕"_cp, T + ":64:dom", T + ":128:x"}},
        {"tab and number mark", "╬@1.╬tA"_cp,
         {std::to_string(OLI_SPAN_NUMBER_MARK) + ":0", T + ":0:1.", std::to_string(OLI_SPAN_TAB) + ":0",
          T + ":0:A"}},
        {"dangling markup byte at the end", "ab╬"_cp, {T + ":0:ab"}},
        {"markup byte alone", "╬"_cp, {}},
        {"unknown codes are dropped", "╬Qa╬9b"_cp, {T + ":0:ab"}},
        {"unclosed object", "a╬{╬L 0 1 2 3"_cp, {T + ":0:a"}},
        {"unclosed object ends at the line end", "a╬{╬R 1\nb"_cp,
         {T + ":0:a", std::to_string(OLI_SPAN_RECT) + ":0", std::to_string(OLI_SPAN_BREAK) + ":0",
          T + ":0:b"}},
        {"unreadable object", "a╬{╬X 1 2}b╬{}c╬{╬L 0 a b c d}"_cp, {T + ":0:abc"}},
        {"line end and carriage return", "a\r\nb", {T + ":0:a", std::to_string(OLI_SPAN_BREAK) + ":0", T + ":0:b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Span_Codes(c.text), c.spans) << c.name;
        EXPECT_EQ(Oli_Span_Length(Oli_Parse_Markup(c.text.c_str())), MT_String_Length(c.text.c_str()))
            << c.name;
    }
    EXPECT_TRUE(Oli_Parse_Markup(nullptr).empty());
}

TEST(Markup, EmbeddedLinesAndRectangles) {
    struct Case {
        const char* name;
        std::string text;
        int kind;
        int number;  // line kind or colour
        double x1, y1, x2, y2;
        bool open_start, whole_line;
    } cases[] = {
        {"line", " ╬{╬L 0 0.000000 0.5 1.000000 0.5 } "_cp, OLI_SPAN_LINE, 0, 0, 0.5, 1, 0.5, false, false},
        {"line from the start", " ╬{╬L 0 -1 -1 1.000000 1.000000 } "_cp, OLI_SPAN_LINE, 0, -1, -1, 1, 1, true, false},
        {"rectangle", " ╬{╬R 4 0.1 0 0.9 1 } "_cp, OLI_SPAN_RECT, 4, 0.1, 0, 0.9, 1, false, false},
        {"rectangle over the line", " ╬{╬R 2 -1 -1 -1 -1} "_cp, OLI_SPAN_RECT, 2, -1, -1, -1, -1, false, true},
        {"hexadecimal colour", " ╬{╬R0xf00} "_cp, OLI_SPAN_RECT, 0xf00, 0, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        std::vector<Oli_Span> spans = Oli_Parse_Markup(c.text.c_str());
        ASSERT_EQ(spans.size(), 3u) << c.name;
        const Oli_Span& s = spans[1];
        EXPECT_EQ(s.kind, c.kind) << c.name;
        EXPECT_EQ(c.kind == OLI_SPAN_LINE ? s.line_kind : s.colour, c.number) << c.name;
        EXPECT_DOUBLE_EQ(s.x1, c.x1) << c.name;
        EXPECT_DOUBLE_EQ(s.y1, c.y1) << c.name;
        EXPECT_DOUBLE_EQ(s.x2, c.x2) << c.name;
        EXPECT_DOUBLE_EQ(s.y2, c.y2) << c.name;
        EXPECT_EQ(s.open_start, c.open_start) << c.name;
        EXPECT_EQ(s.whole_line, c.whole_line) << c.name;
        EXPECT_EQ(MT_String_Length(c.text.c_str()), 2) << c.name;
    }
}

TEST(Markup, RandomBytesNeverBreakTheSpans) {
    std::mt19937 random(20240519u);
    const unsigned char alphabet[] = {0xCE, '{', '}', 'L', 'R', ' ', '-', '1', '0', 'x', 'r', 'b',
                                      '\n', '\r', 't', '@', '.', 'a', 0xAE, 0xAF};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        int n = static_cast<int>(random() % 40);
        for (int k = 0; k < n; ++k) text += static_cast<char>(alphabet[random() % sizeof alphabet]);
        std::vector<Oli_Span> spans = Oli_Parse_Markup(text.c_str());
        ASSERT_EQ(Oli_Span_Length(spans), MT_String_Length(text.c_str())) << cp437::To_Utf8(text);
    }
}

// Every prefix, and garbled copies, of a list with every block kind: the
// reader never crashes, reports a line inside the text, and whatever it
// accepts it writes back unchanged.
TEST(Reader, TruncatedAndGarbledListsAreHandled) {
    const std::string text = Every_Block_Kind();
    auto check = [](const std::string& input) {
        Oli_Document doc;
        Oli_Read_Error error;
        int code = Oli_Read_Document_Text(input.data(), input.size(), &doc, &error);
        if (code != OLI_READ_OK) {
            EXPECT_FALSE(error.message.empty());
            EXPECT_GE(error.line, 1);
            return;
        }
        FILE* file = std::tmpfile();
        ASSERT_EQ(Oli_Write_Document(file, doc), 0);
        std::rewind(file);
        std::string again;
        int c;
        while ((c = std::fgetc(file)) != EOF) again += static_cast<char>(c);
        std::fclose(file);
        std::string expected;
        for (std::size_t k = 0; k < input.size(); ++k)
            if (!(input[k] == '\r' && k + 1 < input.size() && input[k + 1] == '\n')) expected += input[k];
        EXPECT_EQ(again, expected);
    };
    for (std::size_t n = 0; n <= text.size(); ++n) check(text.substr(0, n));

    std::mt19937 random(4711u);
    const char noise[] = {'#', '\n', '\r', ' ', '0', '-', '1', 'x', '{', '}', '\xAE', '\xAF', '\xCE',
                          '\0', '9'};
    for (int round = 0; round < 2000; ++round) {
        std::string garbled = text;
        int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            std::size_t at = random() % (garbled.size() + 1);
            switch (random() % 4) {
                case 0:
                    if (at < garbled.size()) garbled[at] = noise[random() % sizeof noise];
                    break;
                case 1: garbled.insert(at, 1, noise[random() % sizeof noise]); break;
                case 2:
                    if (at < garbled.size()) garbled.erase(at, 1 + random() % 20);
                    break;
                default: {
                    std::size_t from = random() % garbled.size();
                    garbled.insert(at, garbled.substr(from, random() % 60));
                    break;
                }
            }
        }
        check(garbled);
        if (HasFailure()) {
            ADD_FAILURE() << "round " << round;
            return;
        }
    }
}

}  // namespace
