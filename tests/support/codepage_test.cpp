// Code-page conversions of the German letters and their HTML entities.
#include "support/codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(CodePage, GermanLettersRoundTrip) {
    // Windows-1252 bytes of "Äußere Größe: Ölfläche, Übermaß, süß"
    const std::string ansi = "\xC4u\xDF" "ere Gr\xF6\xDF" "e: \xD6lfl\xE4" "che, \xDC" "berma\xDF, s\xFC\xDF";
    const std::string dos = Cp_Ansi_To_Dos(ansi.c_str());
    EXPECT_EQ(dos, "\x8Eu\xE1" "ere Gr\x94\xE1" "e: \x99lfl\x84" "che, \x9A" "berma\xE1, s\x81\xE1");
    EXPECT_EQ(std::string(Cp_Dos_To_Ansi(dos.c_str())), ansi);
    // Every other byte passes unchanged both ways.
    std::string all;
    for (int c = 1; c < 256; ++c) {
        if (std::strchr("\x81\x84\x8E\x94\x99\x9A\xE1", c)) continue;
        all += static_cast<char>(c);
    }
    EXPECT_EQ(std::string(Cp_Dos_To_Ansi(Cp_Ansi_To_Dos(all.c_str()))), all);
    EXPECT_STREQ(Cp_Ansi_To_Dos(nullptr), "");
}

TEST(CodePage, CopiesAreHeldTo511Bytes) {
    const std::string long_text(700, 'x');
    EXPECT_EQ(std::strlen(Cp_Ansi_To_Dos(long_text.c_str())), 511u);
    EXPECT_EQ(std::strlen(Cp_Dos_To_Ansi(long_text.c_str())), 511u);
}

TEST(CodePage, HtmlEntitiesStopAfter503Bytes) {
    EXPECT_STREQ(Cp_Dos_To_Html("Gr\x94\xE1" "e \x8E\x99\x9A\x84\x81"),
                 "Gr&ouml;&szlig;e &Auml;&Ouml;&Uuml;&auml;&uuml;");
    // 600 letters ä: the 84th entity passes 503 bytes and is the last.
    const std::string a(600, '\x84');
    const std::string html = Cp_Dos_To_Html(a.c_str());
    EXPECT_EQ(html.size(), 504u);
    EXPECT_EQ(html.substr(498), "&auml;");
    // The longest entity after 503 bytes still fits the buffer.
    const std::string s = std::string(503, 'x') + "\xE1\xE1";
    EXPECT_EQ(std::string(Cp_Dos_To_Html(s.c_str())), std::string(503, 'x') + "&szlig;");
}

}  // namespace
