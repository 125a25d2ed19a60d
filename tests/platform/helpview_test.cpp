// The help viewer: sections of the help file, topics found with and without
// regard to case, missing topics and files, garbled files; the program's own
// help file holds every topic the program asks for.
#include <cctype>
#include <string>

#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/rfont.h"
#include "screen_fixture.h"

namespace {

using Help = Screen;

std::string Shown(const char* topic) {
    testing::internal::CaptureStderr();
    Helpview(topic);
    return testing::internal::GetCapturedStderr();
}

TEST_F(Help, TopicsAreShownFromTheirSections) {
    Write_File("Q7_VANDRL.HLP", std::string("; Kommentar\r\nvor dem ersten Abschnitt\r\n[Haupt] ") +
                                    "Übersicht"_cp + "\r\nZeile 1\r\n\r\nZeile 3\r\n\r\n[Rippen]\nText der Rippen\n");
    EXPECT_EQ(Init_Helpview(dir.c_str(), "q7_vandrl.hlp"), 0);
    EXPECT_EQ(Shown("Haupt"), "== Hilfe: Übersicht ==\nZeile 1\n\nZeile 3\n");
    EXPECT_EQ(Shown("rippen"), "== Hilfe: Rippen ==\nText der Rippen\n");
    EXPECT_EQ(Shown("Beplankung"), "== Hilfe ==\nZu dem Thema\n\"Beplankung\"\ngibt es keinen Hilfetext.\n");
    EXPECT_EQ(Shown(nullptr), "== Hilfe ==\nZu dem Thema\n\"\"\ngibt es keinen Hilfetext.\n");

    // A further file is searched after the first.
    Write_File("nachweis.hlp", "[XNCHW_GLOBAL] Nachweise\nallgemein\n[Haupt] anders\nx\n");
    EXPECT_EQ(Append_Helpfile((dir + "/NACHWEIS.HLP").c_str()), 0);
    EXPECT_EQ(Append_Helpfile((dir + "/fehlt.hlp").c_str()), 1);
    EXPECT_EQ(Shown("XNCHW_GLOBAL"), "== Hilfe: Nachweise ==\nallgemein\n");
    EXPECT_EQ(Shown("Haupt"), "== Hilfe: Übersicht ==\nZeile 1\n\nZeile 3\n");

    EXPECT_EQ(Init_Helpview(dir.c_str(), "fehlt.hlp"), 1);
    std::string missing = Shown("Haupt");
    EXPECT_NE(missing.find("Die Hilfedatei ist nicht vorhanden:"), std::string::npos) << missing;
}

TEST(HelpFile, GarbledAndCutFilesGiveWhatCanBeRead) {
    std::string good = "[A] Titel\nx\n[B]\ny\n[] leer\n[C\nz\n";
    std::vector<Help_Section> s = Help_Parse(good);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].key, "B");
    EXPECT_EQ(s[1].lines, (std::vector<std::string>{"y", "[] leer", "[C", "z"}));
    for (std::size_t n = 0; n <= good.size(); ++n) Help_Parse(good.substr(0, n));
    std::string noise;
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>("[]\n\r; aZ\0\xff"[(state >> 16) % 10]);
    }
    std::vector<Help_Section> garbled = Help_Parse(noise);
    for (const Help_Section& h : garbled) {
        EXPECT_LE(h.key.size(), 64u);
        for (const std::string& l : h.lines) EXPECT_LE(l.size(), 500u);
    }
    std::string long_key = "[" + std::string(1000, 'k') + "]\n" + std::string(3000, 'l') + "\n";
    std::vector<Help_Section> cut = Help_Parse(long_key);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].key.size(), 64u);
    EXPECT_EQ(cut[0].lines[0].size(), 500u);
}

TEST_F(Help, ProgramHelpFileHoldsEveryTopicTheProgramAsksFor) {
    ASSERT_EQ(Init_Helpview(WT_SOURCE_DIR "/data", "Q7_VANDRL.HLP"), 0);
    for (const char* topic : {"Haupt", "Allgemeines", "Rippen", "Beplankung", "Schnittgr_Gebr", "Schnittgr_Trag",
                              "Schnittgr_Ch", "Ausnutzungen", "Druckeinstellungen", "Verbindungsmittel", "matfrei",
                              "FINISH_BTN_000", "USER_COMMENT"}) {
        Help_Section s;
        EXPECT_TRUE(Help_Find(topic, &s)) << topic;
        EXPECT_FALSE(s.lines.empty()) << topic;
    }
}

// The general section (numbers, Tab, Enter, Esc) is named on every other
// page, not on its own.
TEST_F(Help, EveryPageLeadsToTheGeneralSection) {
    ASSERT_EQ(Init_Helpview(WT_SOURCE_DIR "/data", "Q7_VANDRL.HLP"), 0);
    for (const char* topic : {"Haupt", "Rippen", "Verbindungsmittel", "matfrei", "FINISH_BTN_000"}) {
        const std::string said = Shown(topic);
        EXPECT_NE(said.find("Knopf \"Allgemeines\""), std::string::npos) << topic << "\n" << said;
    }
    const std::string general = Shown("Allgemeines");
    EXPECT_NE(general.find("Komma"), std::string::npos) << general;
    EXPECT_EQ(general.find("Knopf \"Allgemeines\""), std::string::npos) << general;
}

// A line longer than the viewer's text width wraps between words at that
// width; its continuation lines keep its indentation; no word is lost or
// moved; a line that fits and a single overlong word stay as they are.
TEST_F(Help, LongLinesWrapAtTheViewersEdge) {
    auto width_of = [](const std::string& t) {
        Pop_RFont(FONT_MONO);
        int a, b, c, d;
        pxQTxX(t.c_str(), static_cast<int>(t.size()), &a, &b, &c, &d);
        Push_RFont();
        return c - a;
    };
    const std::string indented = "  Rippen und Gurte aus Nadelholz, Laubholz oder Brettschichtholz mit "
                                 "Festigkeitsklasse, dazu die Produkte aus dem Katalog";
    const std::string word(60, 'W');
    const int width = 200;
    ASSERT_GT(width_of(indented), 2 * width);
    ASSERT_GT(width_of(word), width);
    const std::vector<std::string> out = Help_Wrap_Lines({"kurz", indented, word}, width);
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out.front(), "kurz");
    EXPECT_EQ(out.back(), word);
    std::string joined;
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
        EXPECT_LE(width_of(out[i]), width) << out[i];
        EXPECT_TRUE(out[i].size() > 2 && out[i].compare(0, 2, "  ") == 0 && out[i][2] != ' ') << out[i];
        joined += (joined.empty() ? "" : " ") + out[i].substr(2);
    }
    EXPECT_EQ("  " + joined, indented);
}

// A line of a two-column list that is too wide wraps under its second
// column: the list keeps its shape.
TEST_F(Help, TwoColumnLinesWrapUnderTheirSecondColumn) {
    const std::string line = "  Verformung Tragfähigkeit           Verformung mit Bemessungswerten, Grenze h/100"_cp;
    const std::size_t column = line.find("Verformung mit");
    const std::vector<std::string> out = Help_Wrap_Lines({line}, 400);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0].compare(0, column + 10, line.substr(0, column + 10)), 0) << out[0];
    for (std::size_t i = 1; i < out.size(); ++i) {
        EXPECT_EQ(out[i].find_first_not_of(' '), column) << out[i];
    }
}

// What the user reads in the help files: every line fits the viewer's text
// width (the 600 pixel sheet of every supported screen less its frame, slider
// and margins: 550 pixels), so that nothing wraps and the lists keep their
// columns; numbers have the decimal point the fields show (a comma between
// digits is a subscript only behind a letter: "ψ1,1"); one name for one
// thing.
TEST_F(Help, HelpFilesFitTheViewerAndSayNumbersAndNamesOneWay) {
    for (const char* name : {"/data/Q7_VANDRL.HLP", "/data/NACHWEIS.HLP"}) {
        SCOPED_TRACE(name);
        const std::string bytes = Kit_Read_File(std::string(WT_SOURCE_DIR) + name);
        ASSERT_FALSE(bytes.empty());
        const std::vector<Help_Section> sections = Help_Parse(bytes);
        ASSERT_GT(sections.size(), 3u);
        for (const Help_Section& s : sections) {
            const std::vector<std::string> shown = Help_Wrap_Lines(s.lines, 550);
            EXPECT_EQ(shown, s.lines) << "[" << s.key << "] bricht um";
            for (const std::string& line : s.lines) {
                const std::string text = cp437::To_Utf8(line);
                for (std::size_t i = 1; i + 1 < line.size(); ++i) {
                    if (line[i] != ',' || !std::isdigit(static_cast<unsigned char>(line[i - 1])) ||
                        !std::isdigit(static_cast<unsigned char>(line[i + 1])))
                        continue;
                    std::size_t first = i - 1;
                    while (first > 0 && std::isdigit(static_cast<unsigned char>(line[first - 1]))) --first;
                    const unsigned char before = first > 0 ? static_cast<unsigned char>(line[first - 1]) : ' ';
                    // A subscript: behind a letter, an environment letter (γ, ψ ...) or "_".
                    const bool subscript = std::isalpha(before) || before >= 0x80 || before == '_';
                    EXPECT_TRUE(subscript) << "[" << s.key << "] Dezimalkomma: " << text;
                }
                for (const char* other : {"Gebrauchsfähigkeit", "Stösse", "Stoesse"})
                    EXPECT_EQ(text.find(other), std::string::npos) << "[" << s.key << "] " << text;
            }
        }
    }
}

// The byte 0xFA is the cubed unit in the environment's fonts: in the help
// files it stands only in units (m³, cm³, mm³); a multiplication dot is
// the bullet operator 0xF9 (the free material's formula).
TEST(HelpFile, CubedUnitByteStandsOnlyInUnits) {
    for (const char* name : {"/data/Q7_VANDRL.HLP", "/data/NACHWEIS.HLP"}) {
        const std::string bytes = Kit_Read_File(std::string(WT_SOURCE_DIR) + name);
        ASSERT_FALSE(bytes.empty()) << name;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (static_cast<unsigned char>(bytes[i]) == 0xFA) {
                EXPECT_TRUE(i > 0 && bytes[i - 1] == 'm') << name << " at byte " << i;
            }
    }
    EXPECT_EQ(cp437::To_Utf8("a \xF9 d"), "a ∙ d");
    EXPECT_EQ(cp437::To_Utf8("m\xFA"), "m³");
}

}  // namespace
