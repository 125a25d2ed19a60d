// The remark collector: opening, blank and continuation remarks, the frame
// heights of the list and column layouts, the frame block drawn at a stored
// and restored position, and categories outside the collector.
#include "oli_events.h"
#include "output/oliremark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "oli_fixture.h"
#include "output/oliheads.h"
#include "output/olipara.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"

namespace {

using Events = std::vector<std::string>;

class Remarks : public ::testing::Test {
protected:
    void SetUp() override {
        Oli_Reset_Remarks();
        Oli_Reset_Writer_State();
        Oli_Reset_Paragraph_State();
        OliText_Reset();
        Oli_Set_Format_Version(338);
    }
    void TearDown() override {
        Plot_Release_Graphic_File(out.File());
        Oli_Reset_Remarks();
        Oli_Reset_Writer_State();
    }
    Events Written() { return Oli_Events(Parse_Back(out.Text())); }
    // The reserve record's height and the frame of the graphic block.
    static double Reserved(const Events& events) {
        for (const std::string& e : events)
            if (e.rfind("reserve ", 0) == 0) return std::stod(e.substr(8));
        return -1;
    }
    Oli_Capture out;
};

TEST_F(Remarks, CollectorOpensCountsAndIgnoresWhatItCannotHold) {
    Oli_Add_Remark(4, "vor dem Einrichten");
    EXPECT_EQ(Oli_Remarks_Open(4), 0);
    EXPECT_STREQ(Oli_Remark_Text(4, 0), "?????");

    Oli_Open_Remarks(4);
    EXPECT_EQ(Oli_Remarks_Open(4), 1);
    EXPECT_EQ(Oli_Remarks_Open(3), 0);
    Oli_Add_Remark(4, "%s", "╬bFehler 100% ausgenutzt"_cp);
    Oli_Add_Remark(4, "   ");
    Oli_Add_Remark(4, "e = %.1f cm", 2.5);
    EXPECT_EQ(Oli_Remark_Slots(4), 3);
    EXPECT_STREQ(Oli_Remark_Text(4, 0), "╬bFehler 100% ausgenutzt"_cp);
    EXPECT_STREQ(Oli_Remark_Text(4, 2), "e = 2.5 cm");
    EXPECT_STREQ(Oli_Remark_Text(4, 3), "?????");

    // Outside the collector: ignored, answered with 0 or "?????".
    for (int c : {-1, 11, 1000}) {
        Oli_Open_Remarks(c);
        Oli_Add_Remark(c, "x");
        EXPECT_EQ(Oli_Remarks_Open(c), 0) << c;
        EXPECT_EQ(Oli_Remark_Slots(c), 0) << c;
        EXPECT_STREQ(Oli_Remark_Text(c, 0), "?????") << c;
        EXPECT_EQ(Oli_Write_Remarks(out.File(), c, 5.0), 0) << c;
    }
    EXPECT_EQ(out.Text(), "");

    // At most 100 slots; the text keeps 299 characters.
    Oli_Open_Remarks(0);
    for (int i = 0; i < 120; ++i) Oli_Add_Remark(0, "Zeile %d", i);
    EXPECT_EQ(Oli_Remark_Slots(0), OLI_REMARK_SLOTS);
    EXPECT_STREQ(Oli_Remark_Text(0, 99), "Zeile 99");
    Oli_Drop_Remarks(0, 30);
    EXPECT_EQ(Oli_Remark_Slots(0), 70);
    Oli_Drop_Remarks(0, 500);
    EXPECT_EQ(Oli_Remark_Slots(0), 0);
    Oli_Add_Remark(0, "%s", std::string(400, 'r').c_str());
    EXPECT_EQ(std::string(Oli_Remark_Text(0, 0)).size(), 299u);

    // Opening again empties the category.
    Oli_Open_Remarks(4);
    EXPECT_EQ(Oli_Remark_Slots(4), 0);
}

TEST_F(Remarks, ListInItsFrameWithContinuationsAndBlanks) {
    Oli_Open_Remarks(4);
    Oli_Add_Remark(4, "Erste Zeile 100%%");
    Oli_Add_Remark(4, "+ weiter");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-zero-length"
    Oli_Add_Remark(4, "");  // an empty format is a blank remark
#pragma GCC diagnostic pop
    Oli_Add_Remark(4, "%s", "+");
    Oli_Add_Remark(4, "%s", "mit\nZeilenende");
    ASSERT_EQ(Oli_Write_Remarks(out.File(), 4, 8.0), 0);
    EXPECT_EQ(Oli_Remarks_Open(4), 0) << "writing closes the category";
    EXPECT_EQ(Oli_Remark_Slots(4), 5) << "counts stay until the next opening";

    std::string text = out.Text();
    // Four texts in one column and one blank: (4 + 0.8) x 0.38 + 0.38.
    const double h = (4 + 0.8) * 0.38 + 0.38;
    Events events = Written();
    EXPECT_NEAR(Reserved(events), h + 0.5, 1e-5);
    EXPECT_NE(text.find("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
                        " Erste Zeile 100%\n  weiter\n \n \n mit Zeilenende\n#END_OF_TEXT\n"),
              std::string::npos)
        << text;
    // Frame block between a stored and a restored position, then the step
    // and the raised margin around the list.
    std::size_t store = text.find("#OLI_STOREYPOSITION\n0\n");
    std::size_t block = text.find("#SHOWGRAFIC");
    std::size_t end = text.find(" -1\n#OLI_RESTOREYPOSITION\n0\n");
    std::size_t step = text.find("#OLI_SETYPOSITIONCM\n1 0.19\n");
    std::size_t margin = text.find("#OLI_SETMARGINSCM\n");
    ASSERT_NE(store, std::string::npos) << text;
    EXPECT_LT(store, block);
    EXPECT_LT(block, end);
    EXPECT_LT(end, step);
    EXPECT_LT(step, margin);
    EXPECT_EQ(Count_Of(text, "#OLI_SETMARGINSCM\n"), 2);
    EXPECT_EQ(Oli_Get_Left_Margin(), 0.0) << "the margin is set back";
    // The outline is drawn around the whole frame.
    Oli_Document doc = Parse_Back(text);
    for (const Oli_Block& b : doc.blocks)
        if (b.type == OLI_BLOCK_SHOWGRAFIC) {
            EXPECT_NEAR(b.graphic->frame[1], 8.0, 1e-6);
            EXPECT_NEAR(b.graphic->frame[3], h, 1e-6);
        }
    // The slot is free again.
    Oli_Capture other;
    EXPECT_EQ(Oli_Store_Position(other.File()), 0);
}

TEST_F(Remarks, TwoColumnHeightsAndRowsRoundedUp) {
    struct Case {
        const char* name;
        int texts, blanks;
        double height;
    };
    const Case cases[] = {
        {"four remarks", 4, 0, 1.064},
        {"one blank more", 4, 1, 1.254},
        {"five remarks fill three rows", 5, 0, (3 + 0.8) * 0.38},
    };
    for (const Case& c : cases) {
        Oli_Capture file;
        Oli_Open_Remarks_2(2, 0.0, 20.0);
        for (int i = 0; i < c.texts; ++i) Oli_Add_Remark(2, "Text %d", i);
        for (int i = 0; i < c.blanks; ++i) Oli_Add_Remark(2, " ");
        ASSERT_EQ(Oli_Write_Remarks(file.File(), 2, 10.0), 0) << c.name;
        Events events = Oli_Events(Parse_Back(file.Text()));
        EXPECT_NEAR(Reserved(events), c.height + 0.5, 1e-5) << c.name;
        Plot_Release_Graphic_File(file.File());
    }
    // The lines variant counts 0.286 per row.
    Oli_Open_Remarks_3(5, 0.0, 10.0, 20.0);
    for (int i = 0; i < 7; ++i) Oli_Add_Remark(5, "T%d", i);
    ASSERT_EQ(Oli_Write_Remarks_Lines(out.File(), 5, 10.0), 0);
    EXPECT_NEAR(Reserved(Written()), (3 + 0.8) * 0.286 + 0.5, 1e-5);
}

TEST_F(Remarks, ColumnsTakeTheTextsAsTheyAreAndComputeTheWidth) {
    Oli_Open_Remarks_2(3, 0.0, 20.0);
    Oli_Add_Remark(3, "links %s", "50%");
    Oli_Add_Remark(3, "rechts 12345");  // 12 characters at column 20
    Oli_Add_Remark(3, " ");
    Oli_Add_Remark(3, "unten");
    ASSERT_EQ(Oli_Write_Remarks(out.File(), 3, -1.0), 0);
    std::string text = out.Text();
    Events events = Written();
    // Widest: the right-hand text's length plus its column, 0.18 cm each.
    Oli_Document doc = Parse_Back(text);
    bool found = false;
    for (const Oli_Block& b : doc.blocks)
        if (b.type == OLI_BLOCK_SHOWGRAFIC) {
            EXPECT_NEAR(b.graphic->frame[1], 32 * 0.18, 1e-6);
            found = true;
        }
    EXPECT_TRUE(found);
    std::string joined;
    for (const std::string& e : events) joined += e + "\n";
    EXPECT_NE(joined.find("links 50%"), std::string::npos) << joined;
    EXPECT_NE(joined.find("rechts 12345"), std::string::npos) << joined;
    EXPECT_NE(joined.find("unten"), std::string::npos) << joined;
    EXPECT_NE(joined.find("then 0.19"), std::string::npos) << "the blank gives a gap\n" << joined;
    EXPECT_EQ(Oli_Get_Left_Margin(), 0.0);
    // Writing puts the layout back to a list.
    Oli_Open_Remarks(3);
    Oli_Add_Remark(3, "einzeln");
    Oli_Capture again;
    ASSERT_EQ(Oli_Write_Remarks(again.File(), 3, 5.0), 0);
    EXPECT_NE(again.Text().find(" einzeln\n#END_OF_TEXT"), std::string::npos);
    Plot_Release_Graphic_File(again.File());
}

TEST_F(Remarks, LinesVariantWritesTextsUnformattedWithTheSwitchForced) {
    Oli_Set_Line_Switch(0);
    Oli_Open_Remarks(6);
    Oli_Add_Remark(6, "%s", "Nachweis %d%s erfüllt"_cp);
    Oli_Add_Remark(6, "+ Fortsetzung fällt weg"_cp);
    Oli_Add_Remark(6, " ");
    Oli_Add_Remark(6, "Ende");
    ASSERT_EQ(Oli_Write_Remarks_Lines(out.File(), 6, 9.0), 0);
    EXPECT_EQ(Oli_Get_Line_Switch(), 0) << "the line switch is set back";
    std::string text = out.Text();
    EXPECT_NE(text.find("Nachweis %d%s erfüllt"_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("Fortsetzung"), std::string::npos);
    EXPECT_NE(text.find("Ende"), std::string::npos);
    Written();
}

TEST_F(Remarks, NullFileClosesAndNoFreeSlotStillDrawsTheFrame) {
    Oli_Open_Remarks(1);
    Oli_Add_Remark(1, "x");
    EXPECT_EQ(Oli_Write_Remarks(nullptr, 1, 5.0), 0);
    EXPECT_EQ(Oli_Remarks_Open(1), 0);

    Oli_Capture slots;
    for (int i = 0; i < OLI_POSITION_SLOTS; ++i) ASSERT_EQ(Oli_Store_Position(slots.File()), i);
    Oli_Open_Remarks(1);
    Oli_Add_Remark(1, "ohne Platz");
    testing::internal::CaptureStdout();
    ASSERT_EQ(Oli_Write_Remarks(out.File(), 1, 5.0), 0);
    std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Kein Positionierungsindex mehr frei"), std::string::npos) << console;
    std::string text = out.Text();
    EXPECT_EQ(text.find("#OLI_STOREYPOSITION"), std::string::npos);
    EXPECT_EQ(text.find("#OLI_RESTOREYPOSITION"), std::string::npos);
    EXPECT_NE(text.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(text.find(" ohne Platz\n"), std::string::npos);
    Written();
    Oli_Free_All_Positions();
}

TEST_F(Remarks, WriteErrorsAreReported) {
    for (int calls = 0; calls < 10; ++calls) {
        Oli_Open_Remarks(7);
        Oli_Add_Remark(7, "a");
        Oli_Capture file;
        {
            Failing_Stdio failing(calls);
            EXPECT_EQ(Oli_Write_Remarks(file.File(), 7, 5.0), -1) << calls;
        }
        Plot_Release_Graphic_File(file.File());
        Oli_Free_All_Positions();
    }
}

}  // namespace
