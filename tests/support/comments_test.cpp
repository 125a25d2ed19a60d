// The user's comment in the output list: line breaking at the comment
// width, blank lines, hard cuts, lines of any length, the order of the
// layout records around a comment paragraph with and without the logo, and
// the widths the host hands over (the screen's fonts, or none).
#include "platform/fontcodes.h"
#include "support/comment_wrap.h"
#include "support/gui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/files.h"
#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/olilayout.h"
#include "platform/rfont.h"

namespace {

// The paragraph calls as markers in the file.
int Write_Text(FILE* file, const char* text) { return std::fputs(text, file) < 0 ? -1 : 0; }
FILE* marker_file = nullptr;
void New_Paragraph() { std::fputs("[P]\n", marker_file); }
void Force_Header() { std::fputs("[F]\n", marker_file); }
int End_Text(FILE* file) { return std::fputs("[E]\n", file) < 0 ? -1 : 0; }
const Comment_Oli_Calls kCalls = {Write_Text, New_Paragraph, Force_Header, End_Text};

int Width(const std::string& text) {
    int x1, y1, x2, y2;
    pxQTxX(text.c_str(), static_cast<int>(text.size()), &x1, &y1, &x2, &y2);
    return x2 - x1;
}

class Comments : public testing::Test {
protected:
    void SetUp() override {
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        marker_file = file;
        Comment_Set_Oli_Calls(&kCalls);
        // The widths in the screen's fonts, as the program hands them over.
        Host_Services services;
        services.label_width_standard = Gui_Text_Width_Standard;
        services.label_width_current = Gui_Text_Width;
        Host_Set_Services(services);
        Pop_RFont(FONT_STANDARD);
    }
    void TearDown() override {
        Host_Reset_Services();
        Push_RFont();
        Comment_Line_Width = 600;
        std::fclose(file);
    }
    std::string Wrapped(const std::string& text, int width) {
        std::rewind(file);
        EXPECT_EQ(ftruncate(fileno(file), 0), 0);
        Comment_Line_Width = width;
        Comment_Write_Wrapped(file, text.c_str());
        return Kit_Stream_Bytes(file);
    }
    FILE* file = nullptr;
};

TEST_F(Comments, LinesBreakAtTheWidth) {
    const int wide = 100000;
    // The longest prefix of the word that fits a narrow width.
    const std::string word = "Brettschichtholzbinder";
    const int narrow = Width("Brettschicht");
    std::size_t fit = 0;
    while (fit < word.size() && Width(word.substr(0, fit + 1)) <= narrow) ++fit;
    ASSERT_GT(fit, 3u);
    struct Case {
        const char* name;
        std::string text;
        int width;
        std::string expected;
    };
    const Case cases[] = {
        {"two lines", "Zeile eins\nZeile zwei", wide, "Zeile eins\nZeile zwei\n"},
        {"blank line", "oben\n\nunten\n", wide, "oben\n \nunten\n"},
        {"one byte", "x", wide, "x\n"},
        {"leading blank line", "\nText", wide, " \nText\n"},
        {"after the last blank", "Holz Stahl Beton", Width("Holz Stahl ") + 1, "Holz Stahl \nBeton\n"},
        {"hard cut", word, narrow,
         word.substr(0, fit) + "\n" + word.substr(fit, std::string::npos) + "\n"},
        {"empty", "", wide, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = Wrapped(c.text, c.width);
        if (std::string(c.name) == "hard cut") {
            // The rest of the word may wrap again; the first line is the cut.
            EXPECT_EQ(got.substr(0, fit + 1), word.substr(0, fit) + "\n");
        } else {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST_F(Comments, LinesLongerThanAnyBufferAreWrittenWhole) {
    // Control bytes draw nothing, so a line of them never wraps.
    const std::string line = "Anfang" + std::string(2000, '\x01') + "Ende";
    EXPECT_EQ(Wrapped(line, 600), line + "\n");
    const std::string words = std::string(400, 'i') + "\n" + std::string(400, '.');
    EXPECT_EQ(Wrapped(words, 100000), words + "\n");
}

TEST_F(Comments, LogoParagraphKeepsItsOrder) {
    Comment_Write_With_Logo(file, "Vorbemerkung\nzweite Zeile");
    const std::string got = Kit_Stream_Bytes(file);
    const std::vector<std::string> order = {
        "#OLI_SETFLAGS",         "#OLI_SETFLAGS",  "#OLI_SETFLAGS",
        "#OLI_STOREYPOSITION",   "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                                 "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n",
        "#OLI_PUSHMARGINS",      "#OLI_SETMARGINSCM", "#OLI_RESTOREYPOSITION",
        "[P]\nVorbemerkung\nzweite Zeile\n[F]\n[E]\n",
        "#OLI_POPMARGINS",       "#OLI_SETYPOSITIONCM", "#OLI_SETFLAGS",
    };
    std::size_t at = 0;
    for (const std::string& piece : order) {
        const std::size_t found = got.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << "\n" << got;
        at = found + piece.size();
    }
    EXPECT_EQ(Comment_Line_Width, 600);
    // The flag words in order.
    FILE* reference = std::tmpfile();
    for (int flags : {0x1000000, 0x8000000, 0x200}) OLI_setFlags(reference, flags);
    const std::string head = Kit_Stream_Bytes(reference);
    std::fclose(reference);
    EXPECT_EQ(got.rfind(head, 0), 0u) << got;
}

TEST_F(Comments, PlainParagraphAndBlankComments) {
    Comment_Write(file, "Hinweis");
    const std::string got = Kit_Stream_Bytes(file);
    EXPECT_EQ(got.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(got.find("[P]\nHinweis\n[F]\n[E]\n#OLI_SETFLAGS"), std::string::npos) << got;
    EXPECT_EQ(Comment_Line_Width, 675);
    for (const char* blank : {"", " ", "\n"}) {
        FILE* f = std::tmpfile();
        marker_file = f;
        Comment_Write_With_Logo(f, blank);
        Comment_Write(f, blank);
        Comment_Write(f, nullptr);
        EXPECT_EQ(Kit_Stream_Bytes(f), "") << '"' << blank << '"';
        std::fclose(f);
    }
}

// Widths of a made-up host: 10 pixels a byte in the standard font, 1000 in
// the font the caller has selected.
int Ten_A_Byte(const char* text) { return 10 * static_cast<int>(std::strlen(text)); }
int Thousand_A_Byte(const char* text) { return 1000 * static_cast<int>(std::strlen(text)); }

TEST_F(Comments, ListLinesMeasureInTheFontTableLineLengthsInTheCurrentFont) {
    const std::string text(100, 'a');
    struct Case {
        const char* name;
        bool host;
        bool paragraph;  // Comment_Write (width 675), else Comment_Write_Wrapped at 675
        std::string expected;
    };
    // The list measures "a" as the standard font draws it, 8 pixels,
    // whatever the host says: 84 bytes are 672 <= 675 pixels, 85 are 680;
    // no blank, so the word is cut hard after 84 bytes.
    const std::string lines = std::string(84, 'a') + "\n" + std::string(16, 'a') + "\n";
    const Case cases[] = {
        {"paragraph, made-up host", true, true, "[P]\n" + lines + "[F]\n[E]\n"},
        {"wrapped, made-up host", true, false, lines},
        {"paragraph without host", false, true, "[P]\n" + lines + "[F]\n[E]\n"},
        {"wrapped without host", false, false, lines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host_Services services;
        if (c.host) {
            services.label_width_standard = Ten_A_Byte;
            services.label_width_current = Thousand_A_Byte;
        }
        Host_Set_Services(services);
        std::rewind(file);
        ASSERT_EQ(ftruncate(fileno(file), 0), 0);
        Comment_Line_Width = 675;
        if (c.paragraph) Comment_Write(file, text.c_str());
        else Comment_Write_Wrapped(file, text.c_str());
        std::string got = Kit_Stream_Bytes(file);
        if (c.paragraph) {
            // The paragraph between its layout records.
            const std::size_t from = got.find("[P]");
            ASSERT_NE(from, std::string::npos) << got;
            got = got.substr(from, got.find("[E]\n") + 4 - from);
        }
        EXPECT_EQ(got, c.expected);
        // A line measured in the current font asks the host: at 1000 pixels
        // a byte not even two bytes fit, so the hard cut leaves one; without
        // the host every text measures 0 and the line runs to its end.
        EXPECT_EQ(Comment_Line_Length(text.c_str(), 675), c.host ? 1 : 100);
        EXPECT_EQ(Comment_Line_Length_Standard(text.c_str(), 675), 84);
    }
}

// The lines Comment_Write gives the text: the paragraph between its layout
// records.
std::string Paragraph_Lines(FILE* file, const std::string& text) {
    std::rewind(file);
    if (ftruncate(fileno(file), 0) != 0) return "ftruncate failed";
    Comment_Write(file, text.c_str());
    const std::string got = Kit_Stream_Bytes(file);
    const std::size_t from = got.find("[P]\n"), to = got.find("[F]\n");
    if (from == std::string::npos || to == std::string::npos) return "no paragraph: " + got;
    return got.substr(from + 4, to - from - 4);
}

TEST_F(Comments, LongRemarkBreaksTheSameWithAndWithoutTheScreen) {
    // Two sentences of over 200 bytes with umlauts, digits, a double blank
    // and a word longer than a line (about 1000 pixels against 675).
    const std::string remark =
        "Die Wandtafel W1 im Erdgeschoss trägt die Decke über dem Wohnzimmer; ihre Schwelle liegt auf "
        "der Bodenplatte aus Beton C25/30, Anker nach Angaben des Herstellers.  Für die Beplankung "
        "gilt: Holzrahmenbauwandtafelbeplankungsbefestigungsmittelabstandsnachweisberechnungsausgabe"
        "verzeichnisseitenübersicht, Klammern 1,53 x 55 mm im Abstand 75 mm, Größe 1250/2500."_cp;
    ASSERT_GT(remark.size(), 200u);
    // Without a host: the list's own measure.
    Host_Reset_Services();
    const std::string alone = Paragraph_Lines(file, remark);
    // With the screen's widths installed, as the program hands them over.
    Host_Services services;
    services.label_width_standard = Gui_Text_Width_Standard;
    services.label_width_current = Gui_Text_Width;
    Host_Set_Services(services);
    EXPECT_EQ(Paragraph_Lines(file, remark), alone);
    // The same text broken by the screen's own measure of the standard font
    // (the fixture selected it), line by line at the paragraph's width.
    std::string on_screen;
    for (const char* p = remark.c_str(); *p;) {
        const int n = Comment_Line_Length(p, 675);
        on_screen.append(p, static_cast<std::size_t>(n)).append("\n");
        p = Comment_Next_Line(p, n);
    }
    EXPECT_EQ(alone, on_screen);
    // Several lines, one of them the long word cut hard (no blank in it).
    int count = 0, longest = 0;
    for (std::size_t at = 0, nl; (nl = alone.find('\n', at)) != std::string::npos; at = nl + 1) {
        ++count;
        const std::string line = alone.substr(at, nl - at);
        if (line.find(' ') == std::string::npos) longest = static_cast<int>(line.size());
    }
    EXPECT_GE(count, 4) << alone;
    EXPECT_GT(longest, 60) << alone;
}

TEST_F(Comments, ShortLineBreaksWhereTheHandCountPutsThem) {
    // DejaVu Sans at 12 pixels: W 11, a 8, n 8, d 8, blank 4, f 4, ü 8,
    // r 5, H 9, o 8, l 3, z 6.
    // "Wand für Holz" at 60 pixels: W 11, Wa 19, Wan 27, Wand 35, "Wand " 39,
    // +f 43, +ü 51, +r 56, "Wand für " 60 (fits: not wider than 60),
    // +H 69 > 60. Byte 9 (H) overflows and is no blank, so the line ends
    // after the nearest blank before it: "Wand für ". Then "Holz" is
    // 9 + 8 + 3 + 6 = 26 and ends the text.
    // At 59 pixels "Wand für " (60) already overflows at byte 8, a blank,
    // which stays at the line's end: the same break.
    // At 38 pixels "Wand " (39) overflows at byte 4, a blank: "Wand ". Then
    // "für Holz": f 4, fü 12, für 17, "für " 21, +H 30, +o 38 (fits), +l 41
    // overflows at byte 6 (l): back to the blank, "für ", then "Holz" (26).
    struct Case {
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {60, "Wand für \nHolz\n"},
        {59, "Wand für \nHolz\n"},
        {38, "Wand \nfür \nHolz\n"},
    };
    Host_Reset_Services();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        std::rewind(file);
        ASSERT_EQ(ftruncate(fileno(file), 0), 0);
        Comment_Line_Width = c.width;
        Comment_Write_Wrapped(file, "Wand für Holz"_cp);
        EXPECT_EQ(Kit_Stream_Bytes(file), cp437::From_Utf8(c.expected));
    }
}

TEST_F(Comments, ScreenWidthsAreTheAdvanceOfTheFonts) {
    // The standard font's width holds whatever font is selected, and the
    // selection is kept; the current one follows the selection.
    const char* text = "Brettschichtholz";
    const int standard = Gui_Text_Width_Standard(text);
    EXPECT_GT(standard, 0);
    EXPECT_EQ(Gui_Text_Width(text), standard);  // the fixture selected the standard font
    Pop_RFont(FONT_SMALL);  // 10 px against 12 px
    EXPECT_EQ(Gui_Text_Width_Standard(text), standard);
    EXPECT_NE(Gui_Text_Width(text), standard);
    Push_RFont();
    EXPECT_EQ(Gui_Text_Width(nullptr), 0);
    EXPECT_EQ(Gui_Text_Width_Standard(nullptr), 0);
}

TEST_F(Comments, WithoutTheOutputListWriterNothingIsWritten) {
    Comment_Set_Oli_Calls(nullptr);
    testing::internal::CaptureStderr();
    Comment_Write_With_Logo(file, "Text");
    Comment_Write_Wrapped(file, "Text");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Kit_Stream_Bytes(file), "");
    EXPECT_NE(said.find("nicht angeschlossen"), std::string::npos);
}

}  // namespace
