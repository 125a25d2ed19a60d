// The multi-line text editor: its keys and clipboard on a laid-out editor,
// the line breaking of its layout, and its modal loop run from a page with
// event scripts on the headless screen.
#include "forms/areas/multiedit.h"

#include <cstring>
#include <string>
#include <vector>

#include "area_screen.h"
#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "platform/propsheet.h"
#include "platform/rwbclip.h"

namespace {

constexpr int kCode = 100;

class MultiEdit : public AreaScreen {
protected:
    // The area's screen rectangle is 50, 50 .. 633, 450.
    void SetUp() override {
        AreaScreen::SetUp();
        area = Area_Create(50, 50, 650, 450, 0, 1);
        Add_Escape_Area_to_PS(50, 50, 633, 450, 0, kCode);
        Area_Set_Editor_Loop(Editor_Run);
        std::memset(buffer, 0, sizeof buffer);
    }
    void TearDown() override {
        Area_Set_Editor_Loop(Editor_Run);
        AreaScreen::TearDown();
    }
    // An editor at content (x1, y1)-(x2, y2) over the buffer, laid out on
    // the screen as the loop does it.
    Area_Editor* Make(const char* text, int capacity, int x1 = 20, int y1 = 20, int x2 = 420,
                      int y2 = 200, int font = -1) {
        std::snprintf(buffer, sizeof buffer, "%s", text);
        Area_Add_Text_Editor(area, x1, y1, x2, y2, buffer, capacity, 0, WHITE_CI, 1, &on);
        if (font >= 0) Area_Set_Editor_Font(area, font);
        Area_Update(area);
        Area_Item* item = Area_Get(area)->last;
        Area_Editor* e = static_cast<Area_Editor*>(item->data2);
        e->box_x1 = 50 + x1, e->box_y1 = 50 + y1, e->box_x2 = 50 + x2, e->box_y2 = 50 + y2;
        Editor_Layout(item, e->box_x1, e->box_y1, e->box_x2, e->box_y2);
        return e;
    }
    // The lines as laid out (line feeds included).
    static std::vector<std::string> Lines(const Area_Editor* e) {
        std::vector<std::string> lines;
        for (int i = 0; i + 1 < e->line_count; ++i)
            lines.emplace_back(e->line_starts[i], e->line_starts[i + 1]);
        return lines;
    }
    std::vector<int> Run(const std::string& script) {
        Area_Update(area);
        Script(script);
        std::vector<int> results;
        while (Edit_Prop_Sheet() == kCode) results.push_back(Area_Handle_Event(area));
        return results;
    }
    int area = -1;
    int on = 1;
    char buffer[1024];
};

TEST_F(MultiEdit, EmptyTextTakesTypingBeforeItsLineFeed) {
    Area_Editor* e = Make("\n", 100);
    EXPECT_EQ(e->line_count, 2);  // one empty line and the final start
    EXPECT_EQ(e->cursor, e->text);
    // Delete on the final line feed and Backspace at the start do nothing.
    Editor_Key(e, RWB_KEY_DEL);
    Editor_Key(e, RWB_KEY_BACKSPACE);
    EXPECT_STREQ(buffer, "\n");
    Editor_Key(e, 'a');
    Editor_Key(e, RWB_KEY_ENTER);
    Editor_Key(e, 'b');
    EXPECT_STREQ(buffer, "a\nb\n");
    EXPECT_EQ(e->length, 4);
    // Ctrl+End goes to the final line feed; Delete there does nothing.
    Editor_Key(e, RWB_KEY_CTRL_END);
    Editor_Key(e, RWB_KEY_DEL);
    EXPECT_STREQ(buffer, "a\nb\n");
    Editor_Key(e, RWB_KEY_BACKSPACE);
    EXPECT_STREQ(buffer, "a\n\n");
    Editor_Key(e, RWB_KEY_CTRL_HOME);
    Editor_Key(e, RWB_KEY_DEL);
    EXPECT_STREQ(buffer, "\n\n");
}

TEST_F(MultiEdit, SelectAllThenALetterLeavesTheLetterAndTheLineFeed) {
    Area_Editor* e = Make("Dachneigung 30 Grad\nSchnee\n", 200);
    Editor_Key(e, 1);  // Ctrl+A
    EXPECT_EQ(e->selection_start, e->text);
    EXPECT_EQ(e->selection_end, e->text + e->length - 1);
    Editor_Key(e, 'x');
    EXPECT_STREQ(buffer, "x\n");
    EXPECT_EQ(e->length, 2);
    // The freed bytes are zero.
    for (int i = 2; i < 30; ++i) EXPECT_EQ(buffer[i], 0) << i;
}

TEST_F(MultiEdit, PasteStopsAtTheCapacity) {
    Area_Editor* e = Make((std::string(89, 'a') + "\n").c_str(), 100);
    ASSERT_EQ(e->length, 90);
    RWBSetClipboardText(std::string(300, 'z').c_str());
    Editor_Key(e, 22);  // Ctrl+V at the start
    EXPECT_EQ(e->length, 100);
    EXPECT_EQ(std::string(buffer), std::string(10, 'z') + std::string(89, 'a') + "\n");
    // Full: typing is dropped.
    Editor_Key(e, 'q');
    EXPECT_EQ(std::strlen(buffer), 100u);
    // A CR LF pair on the clipboard is one line end.
    Make("\n", 20);
    Area_Editor* f = static_cast<Area_Editor*>(Area_Get(area)->last->data2);
    RWBSetClipboardText("a\r\nb");
    Editor_Key(f, 22);
    EXPECT_STREQ(buffer, "a\nb\n");
}

TEST_F(MultiEdit, CopyAndCutTakeTheSelection) {
    Area_Editor* e = Make("Wand 1\n", 50);
    e->selection_start = e->text;
    e->selection_end = e->text + 4;
    Editor_Key(e, 3);  // Ctrl+C
    char clip[64] = {};
    EXPECT_EQ(RWBGetClipboardText(clip, sizeof clip), 4);
    EXPECT_STREQ(clip, "Wand");
    EXPECT_STREQ(buffer, "Wand 1\n");
    Editor_Key(e, 24);  // Ctrl+X
    EXPECT_STREQ(buffer, " 1\n");
    EXPECT_EQ(e->cursor, e->text);
}

TEST_F(MultiEdit, LinesBreakAfterTheLastBlankAndLongWordsAreCut) {
    // Font 0: n characters are 8 n - 3 wide; the box leaves 120 - 20 = 100
    // pixels: 12 characters (93 px) fit, 13 (101 px) do not.
    Area_Editor* e = Make("abcdefghijklmnopqrstuvwxyz\nab cd efgh ijkl\n", 200, 20, 20, 140, 200, 0);
    EXPECT_EQ(Lines(e), (std::vector<std::string>{"abcdefghijkl", "mnopqrstuvwx", "yz\n",
                                                   "ab cd efgh ", "ijkl\n"}));
    EXPECT_EQ(e->line_starts[e->line_count - 1], e->text + std::strlen(buffer));
    EXPECT_EQ(Editor_Text_Extent("abc", 3, e), 21);
    EXPECT_EQ(Editor_Text_Extent("abc", 0, e), 0);
}

TEST_F(MultiEdit, EndOnAWrappedLineStopsBeforeTheNextLine) {
    Area_Editor* e = Make("ab cd efgh ijkl\nx\n", 200, 20, 20, 140, 200, 0);
    ASSERT_EQ(Lines(e)[0], "ab cd efgh ");
    e->cursor = e->text + 1;
    Editor_Key(e, RWB_KEY_END);
    EXPECT_EQ(e->cursor, e->text + 10);  // the blank ending the wrapped line
    EXPECT_EQ(Editor_Cursor_Line(e), 0);
    Editor_Key(e, RWB_KEY_HOME);
    EXPECT_EQ(e->cursor, e->text);
    // On the second line End stops on its line feed.
    e->cursor = e->text + 12;
    Editor_Key(e, RWB_KEY_END);
    EXPECT_EQ(e->cursor, e->text + 15);
}

TEST_F(MultiEdit, UpAndDownKeepTheColumnAndStayInTheText) {
    Area_Editor* e = Make("abcdef\nab\nabcdef\n", 200, 20, 20, 140, 200, 0);
    e->cursor = e->text + 4;
    Editor_Key(e, RWB_KEY_DOWN);
    EXPECT_EQ(e->cursor, e->text + 9);  // the short line's line feed
    Editor_Key(e, RWB_KEY_DOWN);  // the column is now the short line's end
    EXPECT_EQ(e->cursor, e->text + 12);
    Editor_Key(e, RWB_KEY_DOWN);  // the last line of text: no move
    EXPECT_EQ(e->cursor, e->text + 12);
    Editor_Key(e, RWB_KEY_UP);
    Editor_Key(e, RWB_KEY_UP);
    EXPECT_EQ(e->cursor, e->text + 2);
    Editor_Key(e, RWB_KEY_UP);  // the first line: no move
    EXPECT_EQ(e->cursor, e->text + 2);
    Editor_Key(e, RWB_KEY_LEFT);
    EXPECT_EQ(e->cursor, e->text + 1);
    for (int i = 0; i < 30; ++i) Editor_Key(e, RWB_KEY_RIGHT);
    EXPECT_EQ(e->cursor, e->text + e->length - 1);
}

TEST_F(MultiEdit, CursorAndSelectionAreDrawn) {
    Area_Editor* e = Make("Holz\nStahl\n", 100);
    e->cursor = e->text + 5;  // start of the second line
    Editor_Draw_Cursor(e);
    EXPECT_EQ(e->cursor_mark_x, e->box_x1 + 7);
    EXPECT_EQ(e->cursor_mark_y, e->box_y1 + 16 + 14);
    EXPECT_EQ(Rgb(e->cursor_mark_x, e->cursor_mark_y - 5), 0x0000FF);
    Editor_Erase_Cursor(e);
    EXPECT_EQ(e->cursor_mark_x, 0);
    EXPECT_EQ(Rgb(e->box_x1 + 7, e->box_y1 + 16 + 9), 0xFFFFFF);
    // A selection over "Stahl" shows its bar below the text's ink.
    e->selection_start = e->text + 5;
    e->selection_end = e->text + 10;
    Editor_Layout(e->owner, e->box_x1, e->box_y1, e->box_x2, e->box_y2);
    const int base = e->box_y1 + 30;
    EXPECT_GT(Count(e->box_x1 + 8, base - 10, e->box_x1 + 30, base + 2, 0x99B4D1), 20);
    EXPECT_EQ(Count(e->box_x1 + 8, base - 24, e->box_x1 + 30, base - 12, 0x99B4D1), 0);
    // The fill gauge: 11 of 100 characters of the box's width less 7.
    Editor_Draw_Gauges(e);
    const int fill = (e->box_x2 - e->box_x1 - 7) * 11 / 100;
    EXPECT_EQ(Rgb(e->box_x1 + 2, e->box_y2 - 3), 0xFF8C8C);
    EXPECT_EQ(Rgb(e->box_x1 + 2 + fill, e->box_y2 - 2), 0xFF8C8C);
    EXPECT_NE(Rgb(e->box_x1 + 3 + fill, e->box_y2 - 2), 0xFF8C8C);
    // All lines are shown: no position gauge.
    EXPECT_EQ(Count(e->box_x2 - 3, e->box_y1 + 2, e->box_x2 - 2, e->box_y2 - 4, 0x58C78F), 0);
}

// The fill gauge below a short text is a meter, not a stray red dash: its
// track runs along the box's bottom from x1 + 2 to x2 - 5 (where a full
// bar, capacity reached, would end: x1 + 2 + (x2 - x1 - 7)), lighter than
// the bar and unlike the ground; the bar (5 of 1000 characters: 1 pixel
// past its start) stands at its left end.
TEST_F(MultiEdit, FillGaugeIsAMeterAcrossTheBox) {
    Area_Editor* e = Make("Holz\n", 1000);
    Editor_Draw_Gauges(e);
    const int y = e->box_y2 - 2, end = e->box_x2 - 5;
    EXPECT_EQ(Rgb(e->box_x1 + 2, y), 0xFF8C8C);
    int track = 0;
    for (int x = e->box_x1 + 2; x <= end; ++x) {
        const int c = Rgb(x, y);
        EXPECT_TRUE(c == 0xFF8C8C || (c != 0xFFFFFF && c != e->background)) << x;
        track += c != 0xFF8C8C;
    }
    EXPECT_GE(track, end - e->box_x1 - 2 - 2);
    EXPECT_EQ(Rgb(end + 1, y - 40), 0xFFFFFF);  // the ground above the gauge's end
}

TEST_F(MultiEdit, LoopTakesTypingAndEndsOnAPressOutside) {
    Make("\n", 100);
    // The editor's box is 70, 70 .. 470, 250 on the screen.
    const auto results = Run("click 100 80\ntype Kopf\nkey Enter\ntype Fuss\nclick 600 400\n");
    EXPECT_STREQ(buffer, "Kopf\nFuss\n");
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(Editor_Current(), nullptr);
}

TEST_F(MultiEdit, MouseSetsTheCursorAndDragSelects) {
    // Font 0 in the box 70, 70 .. 470, 250: the boundary after i characters
    // of the first line lies at x 76 + 8 i, the line at y 77 .. 90.
    Area_Editor* e = Make("abcdef\nzweite\n", 100, 20, 20, 420, 200, 0);
    struct Case {
        const char* name;
        std::string script;
        const char* text;
    };
    const Case cases[] = {
        {"click between b and c, type", "click 92 80\ntype X\n", "abXcdef\nzweite\n"},
        {"nearer boundary", "click 95 80\ntype X\n", "abXcdef\nzweite\n"},
        {"left of the text", "click 72 80\ntype X\n", "Xabcdef\nzweite\n"},
        {"below the text", "click 100 240\ntype X\n", "abcdef\nzweiteX\n"},
        {"drag selects, typing replaces",
         "click 84 80\npress 84 80\nmove 100 80\nmove 108 80\nrelease 108 80\ntype X\n",
         "aXef\nzweite\n"},
        {"a short press drops the selection",
         "click 84 80\npress 84 80\nmove 86 80\nrelease 86 80\ntype X\n", "aXbcdef\nzweite\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::snprintf(buffer, sizeof buffer, "%s", "abcdef\nzweite\n");
        e->length = static_cast<int>(std::strlen(buffer));
        Run(c.script + "click 600 400\n");
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST_F(MultiEdit, WheelStopsAtTheLastLines) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "Zeile " + std::to_string(i) + "\n";
    Area_Editor* e = Make(text.c_str(), 900, 20, 20, 420, 120);
    ASSERT_EQ(e->line_count, 31);
    ASSERT_EQ(e->last_visible_line, (100 - 22) / 14);
    for (int i = 0; i < 40; ++i) Editor_Wheel(e, -1);
    EXPECT_EQ(e->first_visible_line + e->last_visible_line, e->line_count - 2);
    // The cursor went down with the text and is shown.
    const int line = Editor_Cursor_Line(e);
    EXPECT_GE(line, e->first_visible_line);
    EXPECT_LE(line, e->first_visible_line + e->last_visible_line);
    for (int i = 0; i < 40; ++i) Editor_Wheel(e, 1);
    EXPECT_EQ(e->first_visible_line, 0);
    // Leaving the loop shows the text from its first line again.
    e->first_visible_line = 5;
    Run("click 100 80\nwheel -3\nwait 10\nclick 600 400\n");
    EXPECT_EQ(e->first_visible_line, 0);
}

// Full, the editor says so once while it runs, in the note under its box
// (the text's capacity named, line ends counted), whether the characters
// were typed one by one or pasted; what fits is kept. The note is gone when
// the editor ends, the screen under it as before.
TEST_F(MultiEdit, AFullEditorSaysOnceThatItTakesNoMore) {
    struct Case {
        const char* what;
        std::string keys;
        const char* kept;  // capacity 20: 19 characters before the final line feed
        bool shown = true;  // the note at the end of the keys
    } cases[] = {
        {"getippt", "type A\ntype B\ntype C\ntype D\ntype E\ntype F\ntype G\ntype H\ntype I\ntype J\n"
                    "type K\ntype L\ntype M\ntype N\ntype O\ntype P\ntype Q\ntype R\ntype S\ntype T\n"
                    "type U\ntype V\n",
         "ABCDEFGHIJKLMNOPQRS\n"},
        {"eingefuegt", "key ctrl+v\ntype x\n", "Schwelle-links-Achs\n"},
        // A press on the note (under the box) takes it away; the editing
        // goes on and the note is not shown again.
        {"Hinweis weggeklickt", "key ctrl+v\nclick 100 262\nwait 5\nkey backspace\ntype Z\ntype Y\n",
         "Schwelle-links-AchZ\n", false},
    };
    const std::string note = "Hinweis: Der Text kann höchstens 20 Zeichen lang sein (Zeilenenden mitgezählt); "
                             "weitere Zeichen werden nicht übernommen.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Area_Delete(area);
        area = Area_Create(50, 50, 650, 450, 0, 1);
        Make("\n", 20);
        RWBSetClipboardText("Schwelle-links-Achse-B");
        // The page as the sheet shows it; the editor's box is 70, 70 ..
        // 470, 250 on the screen.
        Run("wait 5\n");
        // Below the box and the focus mark round it (rows 251 and 252: the
        // text keeps the focus after the click beside it).
        const std::vector<int> below = [] {
            std::vector<int> p;
            for (int y = 253; y < 330; ++y)
                for (int x = 60; x < 560; ++x) p.push_back(Wt_Pixel(x, y));
            return p;
        }();
        const std::string shot = dir + "/voll.png";
        std::string said = Kit_Stderr_Of(
            [&] { Run("click 100 80\nwait 5\n" + c.keys + "snapshot " + shot + "\nclick 600 400\n"); });
        EXPECT_STREQ(buffer, c.kept);
        std::size_t n = 0;
        for (std::size_t at = said.find("Hinweis:"); at != std::string::npos; at = said.find("Hinweis:", at + 1)) ++n;
        EXPECT_EQ(n, 1u) << said;
        EXPECT_NE(said.find(note), std::string::npos) << said;
        // While it was full: the note's words below the box, on the screen.
        int w = 0, h = 0;
        const std::vector<std::uint32_t> png = Read_Png(shot, &w, &h);
        ASSERT_EQ(w, NPIXEL_X);
        int words = 0, above = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (png[static_cast<std::size_t>(y) * w + x] == 0xA00000) (y > 252 ? words : above)++;
        if (c.shown) {
            EXPECT_GT(words, 100);
        } else {
            EXPECT_EQ(words, 0);
        }
        EXPECT_EQ(above, 0);
        std::vector<int> after;
        for (int y = 253; y < 330; ++y)
            for (int x = 60; x < 560; ++x) after.push_back(Wt_Pixel(x, y));
        EXPECT_EQ(after, below);
    }
}

}  // namespace
