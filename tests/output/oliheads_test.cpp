// Headings with their numbers and bookmarks in both format generations, the
// layout state, characters per line and the position slots.
#include "output/oliheads.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "oli_events.h"
#include "oli_fixture.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"

namespace {

using Events = std::vector<std::string>;

std::string S(const char* text) { return text; }

class Headings : public ::testing::Test {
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

// Three headings A (1), B (2), C (1) after Oli_Init_Headings (3, 2, 1): the
// whole sequence of layout records and paragraphs of the paragraph generation.
TEST_F(Headings, ParagraphGenerationNumbersShowsAndBookmarks) {
    Oli_Init_Headings(3, 2, 1);
    FILE* f = out.File();
    EXPECT_EQ(Oli_Heading(f, 1, "A"), 0);
    EXPECT_EQ(Oli_Last_Heading_Number(), S("1."));
    EXPECT_EQ(Oli_Heading(f, 2, "%s", "B"), 0);
    EXPECT_EQ(Oli_Last_Heading_Number(), S("1.1."));
    EXPECT_EQ(Oli_Heading(f, 1, "C"), 0);
    EXPECT_EQ(Oli_Last_Heading_Number(), S("2."));
    EXPECT_EQ(Oli_Close_Bookmarks(f), 0);
    const Events expected = {
        "y 1 0.254", "reserve 3",
        S("bookmark 16 ") + "╬@1. A"_cp,
        "para 5 then 0.1", S("| ") + "╬@1. A"_cp,
        "y 1 0.1", "y 1 -0.19",
        "y 1 0.254", "reserve 3",
        S("bookmark 0 ") + "╬@1.1. B"_cp,
        "para 4", S("| ") + "╬H╬@1.1. B╬r"_cp,
        "bookmark 17 ",
        "y 1 0.254", "reserve 3",
        S("bookmark 16 ") + "╬@2. C"_cp,
        "para 5 then 0.1", S("| ") + "╬@2. C"_cp,
        "y 1 0.1", "y 1 -0.19",
        "bookmark 17 ",
    };
    EXPECT_EQ(Written(), expected);
}

// With the number in its own column the shown text jumps to a tab stop at
// the text column (kind 17, unit code 1), the bookmark keeps a blank, and
// the margin moves to the text column afterwards.
TEST_F(Headings, ParagraphGenerationWithNumberColumn) {
    Oli_Init_Headings(3, 2, 0);  // widths 0.48: column at 3 x 0.48 + 0.3
    Oli_Heading(out.File(), 2, "Lasten");
    const Events expected = {
        "margins 0 0", "y 1 0.254", "reserve 3",
        S("bookmark 0 ") + "╬@0.1. Lasten"_cp,
        "para 4 tabs 1:1.74", S("| ") + "╬H╬@0.1.╬tLasten╬r"_cp,
        "margins 1.74 0",
    };
    EXPECT_EQ(Written(), expected);
    EXPECT_DOUBLE_EQ(Oli_Get_Left_Margin(), static_cast<float>(1.74));
}

struct Bookmark_Case {
    const char* name;
    std::function<void(FILE*)> run;
    Events bookmarks;
    int counter_level;
    int counter;
};

TEST_F(Headings, BookmarkKindsByLevelAndLimits) {
    const Bookmark_Case cases[] = {
        {"level 3 gets no bookmark with the default limits",
         [](FILE* f) { Oli_Heading(f, 3, "Tief"); }, {}, 3, 1},
        {"level 8 counts as level 6 and is too deep for a bookmark",
         [](FILE* f) { Oli_Heading(f, 8, "Acht"); }, {}, 6, 1},
        {"a deeper bookmark depth and limit let level 2 open a level",
         [](FILE* f) {
             Oli_Set_Bookmark_Depth(3);
             Oli_Heading(f, 1, "A");
             Oli_Heading(f, 2, "B");
             Oli_Heading(f, 3, "C");
             Oli_Heading(f, 2, "D");
             Oli_Close_Bookmarks(f);
         },
         {S("bookmark 16 ") + "╬@1. A"_cp, S("bookmark 16 ") + "╬@1.1. B"_cp,
          S("bookmark 0 ") + "╬@1.1.1. C"_cp, "bookmark 17 ", S("bookmark 16 ") + "╬@1.2. D"_cp,
          "bookmark 17 ", "bookmark 17 "},
         2, 2},
        {"the open level limit caps the levels that open",
         [](FILE* f) {
             Oli_Set_Bookmark_Depth(4);
             Oli_Set_Open_Level_Limit(1);
             Oli_Heading(f, 2, "B");
         },
         {S("bookmark 0 ") + "╬@0.1. B"_cp}, 2, 1},
        {"no bookmark at all",
         [](FILE* f) {
             Oli_Heading(f, 1, "A");
             Oli_Heading_No_Bookmark(f, 1, "B");
         },
         {S("bookmark 16 ") + "╬@1. A"_cp}, 1, 2},
        {"a given kind closes no level",
         [](FILE* f) {
             Oli_Heading(f, 1, "A");
             Oli_Heading_With_Bookmark_Kind(f, 1, 0, "B");
             Oli_Close_Bookmarks(f);
         },
         {S("bookmark 16 ") + "╬@1. A"_cp, S("bookmark 0 ") + "╬@2. B"_cp, "bookmark 17 "}, 1, 2},
        {"the document title is not counted and has no bookmark",
         [](FILE* f) { Oli_Heading(f, 0, "Titel"); }, {}, 1, 0},
    };
    for (const Bookmark_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Oli_Reset_Writer_State();
        OliText_Reset();
        Oli_Capture capture;
        Oli_Init_Headings(3, 2, 1);
        c.run(capture.File());
        Events events = Oli_Filter(Oli_Events(Parse_Back(capture.Text())), "bookmark");
        EXPECT_EQ(events, c.bookmarks);
        EXPECT_EQ(Oli_Get_Heading_Counter(c.counter_level), c.counter);
    }
}

TEST_F(Headings, LevelEightCountsAsSixAndRaisesTheLevelsInUse) {
    Oli_Init_Headings(3, 1, 1);
    Oli_Heading(out.File(), 8, "Acht");
    EXPECT_EQ(Oli_Last_Heading_Number(), S("0.0.0.0.0.1."));
    EXPECT_EQ(Oli_Get_Heading_Counter(8), 1);
    EXPECT_EQ(Oli_Get_Heading_Counter(6), 1);
    // Six levels in use: the text column is 6 x 0.28 + 0.35.
    Oli_Init_Headings(1, 1, 0);
    Oli_Heading(out.File(), 6, "x");
    Events events = Written();
    EXPECT_EQ(events.back(), "margins 2.03 0");
    // A new level 1 clears the deeper counters.
    Oli_Heading(out.File(), 1, "y");
    EXPECT_EQ(Oli_Last_Heading_Number(), S("1."));
    EXPECT_EQ(Oli_Get_Heading_Counter(6), 0);
}

TEST_F(Headings, DocumentTitleInBothGenerations) {
    for (int version : {338, 334}) {
        SCOPED_TRACE(version);
        Oli_Capture capture;
        Oli_Set_Format_Version(version);
        Oli_Heading(capture.File(), 0, "Wand %d", 3);
        const Events expected = {"y 1 0.114", "para 4", S("| ") + "╬HWand 3╬r"_cp};
        EXPECT_EQ(Oli_Events(Parse_Back(capture.Text())), expected);
    }
}

// The table generation writes a heading graphic: levels 2 and 3 overprint
// every text four times, each number part stands in its level's column.
TEST_F(Headings, TableGenerationWritesOverprintedGraphic) {
    Oli_Set_Format_Version(334);
    Oli_Init_Headings(3, 2, 0);
    Oli_Heading(out.File(), 1, "A");
    Oli_Heading(out.File(), 2, "B");
    const Events expected = {
        "margins 0 0", "reserve 3", "grafic 0.8",
        "op 7 5", "op 2 0 0.2 [1.]", "op 2 1.74 0.2 [A]",
        "bookmark 16 A", "bookmark 15 ", "y 1 -0.6", "margins 1.74 0", "y 1 -0.19",
        "margins 0 0", "reserve 3", "grafic 0.7",
        "op 7 4",
        "op 2 0 0.1 [1.]", "op 2 0.01 0.1 [1.]", "op 2 0 0.11 [1.]", "op 2 0.01 0.11 [1.]",
        "op 2 0.48 0.1 [1.]", "op 2 0.49 0.1 [1.]", "op 2 0.48 0.11 [1.]", "op 2 0.49 0.11 [1.]",
        "op 2 1.74 0.1 [B]", "op 2 1.75 0.1 [B]", "op 2 1.74 0.11 [B]", "op 2 1.75 0.11 [B]",
        "bookmark 0 B", "bookmark 15 ", "y 1 -0.6", "margins 1.74 0",
    };
    EXPECT_EQ(Written(), expected);
    // The frame line of the block: 0 17 0 y2 with six decimals.
    EXPECT_NE(out.Text().find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.800000\n"
                              " 7 5\n 2 0.000000 0.200000 "),
              std::string::npos);
}

TEST_F(Headings, TableGenerationNumberBeforeTextAndNumberingOff) {
    Oli_Set_Format_Version(334);
    Oli_Init_Headings(3, 2, 1);
    Oli_Heading(out.File(), 4, "Vier");
    Oli_Init_Headings(3, 2, 2);  // numbering off
    Oli_Heading(out.File(), 1, "Ohne");
    EXPECT_EQ(Oli_Last_Heading_Number(), nullptr);
    const Events expected = {
        "margins 0 0", "reserve 3", "grafic 0.7", "op 7 4", "op 2 0 0.1 [0.0.0.1. Vier]",
        "y 1 -0.6", "margins 0 0",
        "margins 0 0", "reserve 3", "grafic 0.8", "op 7 5", "op 2 0 0.2 [Ohne]",
        "bookmark 16 Ohne", "bookmark 15 ", "y 1 -0.6", "margins 0 0", "y 1 -0.19",
    };
    EXPECT_EQ(Written(), expected);
}

// Levels of different styles: each number part starts where the previous
// level's column ends, the text column is the sum of the widths.
TEST_F(Headings, StylesSetTheColumnWidths) {
    Oli_Set_Format_Version(334);
    Oli_Init_Headings(3, 1, 0);
    const int styles[3] = {2, 1, 1};
    Oli_Set_Heading_Styles(styles);
    Oli_Heading(out.File(), 3, "C");
    Events ops = Oli_Filter(Written(), "op 2");
    ASSERT_EQ(ops.size(), 16u);
    EXPECT_EQ(ops[0], "op 2 0 0.1 [0.]");
    EXPECT_EQ(ops[4], "op 2 0.48 0.1 [0.]");
    EXPECT_EQ(ops[8], "op 2 0.76 0.1 [1.]");
    EXPECT_EQ(ops[12], "op 2 1.34 0.1 [C]");  // 0.48 + 0.28 + 0.28 + 0.3
}

TEST_F(Headings, RegisterHeadingCountsAndBookmarksWithoutText) {
    Oli_Init_Headings(3, 2, 0);
    Oli_Heading_Register(out.File(), 1, "Versteckt");
    Oli_Heading(out.File(), 2, "Sichtbar");
    const Events expected = {
        S("bookmark 16 ") + "╬@1. Versteckt"_cp,
        "y 1 -0.19",
        "margins 0 0", "y 1 0.254", "reserve 3",
        S("bookmark 0 ") + "╬@1.1. Sichtbar"_cp,
        "para 4 tabs 1:1.74", S("| ") + "╬H╬@1.1.╬tSichtbar╬r"_cp,
        "margins 1.74 0",
    };
    EXPECT_EQ(Written(), expected);
}

TEST_F(Headings, NullFileAndBadArguments) {
    Oli_Init_Headings(3, 2, 1);
    EXPECT_EQ(Oli_Heading(nullptr, 1, "A"), -1);
    EXPECT_EQ(Oli_Get_Heading_Counter(1), 0);
    EXPECT_EQ(Oli_Heading(out.File(), -1, "A"), -1);
    EXPECT_EQ(Oli_Heading(out.File(), 1, nullptr), -1);
    // The generation writers count also without a file.
    EXPECT_EQ(Oli_Heading_Text(nullptr, 2, "B", 1, 0), -1);
    EXPECT_EQ(Oli_Heading_Grafic(nullptr, 2, "B", 1, 0), -1);
    EXPECT_EQ(Oli_Get_Heading_Counter(2), 2);
    EXPECT_EQ(Oli_Close_Bookmarks(nullptr), -1);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(Headings, LongHeadingIsCutWithoutSplittingMarkup) {
    Oli_Init_Headings(3, 2, 2);  // numbering off: the shown text is the text
    std::string text(254, 'x');
    text += "╬bfett"_cp;
    Oli_Heading(out.File(), 2, "%s", text.c_str());
    Events events = Written();
    EXPECT_EQ(Oli_Filter(events, "bookmark"), Events{"bookmark 0 " + std::string(254, 'x')});
    EXPECT_EQ(Oli_Filter(events, "| ")[0], S("| ") + "╬H"_cp + std::string(254, 'x') + "╬r"_cp);
}

TEST_F(Headings, CountersAreClampedToTheLevels) {
    Oli_Set_Heading_Counter(0, 5);
    EXPECT_EQ(Oli_Get_Heading_Counter(1), 5);
    Oli_Increment_Heading_Counter(9);
    EXPECT_EQ(Oli_Get_Heading_Counter(6), 1);
    Oli_Set_Heading_Counter(2, 7);
    Oli_Heading(out.File(), 2, "x");
    EXPECT_EQ(Oli_Last_Heading_Number(), S("5.8."));
    Oli_Numbering_Off();
    EXPECT_EQ(Oli_Last_Heading_Number(), nullptr);
    Oli_Numbering_On();
    EXPECT_EQ(Oli_Last_Heading_Number(), S("5.8."));
}

struct Chars_Case {
    int kind;
    double width;
    double left;
    int expected;
};

TEST_F(Headings, CharactersPerLineFollowTheFreeWidth) {
    const Chars_Case cases[] = {
        {7, 17.0, 0.0, 106}, {7, 17.0, 8.5, 53},  {5, 17.0, 0.0, 73},  {2, 17.0, 4.25, 124},
        {3, 10.0, 9.0, 13},  {-1, 17.0, 0.0, 96}, {11, 17.0, 0.0, 96}, {10, 17.0, 17.0, 0},
        {4, 0.0, 0.0, 96},
    };
    for (const Chars_Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Oli_Set_Text_Width(c.width);
        Oli_Set_Left_Margin(out.File(), c.left);
        EXPECT_EQ(Oli_Chars_Per_Line(c.kind), c.expected);
    }
    Oli_Set_Text_Width(17.0);
    Oli_Set_Left_Margin(out.File(), 8.5);
    Oli_Set_Paragraph_Kind(5);
    EXPECT_EQ(Oli_Paragraph_Chars_Per_Line(), 37);  // 73 / 2 = 36.5, half away from zero
}

TEST_F(Headings, LayoutCallsWriteTheirRecords) {
    FILE* f = out.File();
    Oli_Set_Right_Margin(f, 2.0);
    Oli_Set_Left_Margin(f, 1.5);
    Oli_Move_Lines(f, 2);
    Oli_Reserve_Lines(f, 2);
    Oli_Reserve_Small_Lines(f, 2);
    Oli_Move_Y(f, -0.5);
    Oli_Y_Position_Mode_4(f);
    EXPECT_EQ(Oli_Set_Left_Margin(nullptr, 9.0), -1);
    EXPECT_EQ(Oli_Move_Lines(nullptr, 1), -1);
    const Events expected = {"margins 0 2", "margins 1.5 2", "y 1 0.76", "reserve 0.76",
                             "reserve 0.572", "y 1 -0.5", "y 4 0"};
    EXPECT_EQ(Written(), expected);
    EXPECT_DOUBLE_EQ(Oli_Get_Left_Margin(), 1.5);
    EXPECT_DOUBLE_EQ(Oli_Get_Right_Margin(), 2.0);
}

TEST_F(Headings, PositionSlotsRunOutAfterTen) {
    FILE* f = out.File();
    for (int i = 0; i < OLI_POSITION_SLOTS; ++i) EXPECT_EQ(Oli_Store_Position(f), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Oli_Store_Position(f), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in 'uoliwrt': Kein Positionierungsindex mehr frei!\n");
    Oli_Restore_Position_Keep(f, 4);  // a kept slot stays used
    testing::internal::CaptureStdout();
    EXPECT_EQ(Oli_Store_Position(f), -1);
    testing::internal::GetCapturedStdout();
    Oli_Restore_Position(f, 4);
    EXPECT_EQ(Oli_Store_Position(f), 4);
}

TEST_F(Headings, PositionSlotsRestoreAndFree) {
    FILE* f = out.File();
    EXPECT_EQ(Oli_Store_Position(nullptr), -1);
    EXPECT_EQ(Oli_Store_Position(f), 0);
    EXPECT_EQ(Oli_Store_Position(f), 1);
    EXPECT_EQ(Oli_Store_Position(f), 2);
    Oli_Restore_Position(f, 1);      // frees slot 1
    Oli_Restore_Position(f, 1);      // not used any more: nothing written
    Oli_Restore_Position_Keep(f, 2); // stays used
    Oli_Restore_Position(f, 12);     // outside: nothing
    EXPECT_EQ(Oli_Store_Position(f), 1);
    Oli_Free_Position(0);
    EXPECT_EQ(Oli_Store_Position(f), 0);
    Oli_Free_All_Positions();
    EXPECT_EQ(Oli_Store_Position(f), 0);
    const Events expected = {"store 0", "store 1", "store 2", "restore 1", "restore 2",
                             "store 1", "store 0", "store 0"};
    EXPECT_EQ(Written(), expected);
}

}  // namespace
