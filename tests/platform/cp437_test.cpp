// Code page 437 literals and conversions.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/events.h"
#include "platform/presenter.h"

namespace {

TEST(Cp437, LiteralsBecomeCodePageBytes) {
    struct Case { const char* got; const char* want; } cases[] = {
        {"äöüÄÖÜß"_cp, "\x84\x94\x81\x8E\x99\x9A\xE1"},
        {"§°²³µ«»"_cp, "\x15\xF8\xFD\xFA\xE6\xAE\xAF"},
        {"γρΔØψ≥≤"_cp, "\xC0\xCB\xA3\x8C\xB8\xF2\xF3"},
        {"ε σ Σ α ▓ ╬ ╠"_cp, "\xBE \xCC \xE4 \xE0 \xB2 \xCE \xCC"},
        {"Speicher nicht ausreichend!"_cp, "Speicher nicht ausreichend!"},
        {""_cp, ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.got, c.want);
    static_assert(cp437::Length<"Größe">() == 5);
}

TEST(Cp437, DisplayRoundTripKeepsGermanAndEnvironmentSigns) {
    const char* text = "Tragfähigkeit γM = 1,3 Ø 8 mm² ≥ 5 ‰"_cp;
    std::string utf8 = cp437::To_Utf8(text);
    EXPECT_EQ(utf8, "Tragfähigkeit γM = 1,3 Ø 8 mm² ≥ 5 ‰");
    EXPECT_STREQ(cp437::From_Utf8(utf8).c_str(), text);
}

// Every byte converts the same alone and inside a long text of signs of
// one, two and three UTF-8 bytes; the control bytes but § and ¶ pass as
// they are, every other byte gives one character. By hand, from the code
// page and the fonts' table: ü, ß, the house, ¶, §, ⇒, ³ and the full block.
TEST(Cp437, EveryByteConvertsAloneAsInsideALongText) {
    std::string all, joined;
    for (int round = 0; round < 3; ++round)
        for (int b = 1; b <= 0xFF; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::string alone = cp437::To_Utf8(byte);
            if (b < 0x20 && b != 0x14 && b != 0x15) {
                EXPECT_EQ(alone, byte) << b;
            } else {
                EXPECT_EQ(cp437::Code_Points(alone).size(), 1u) << b;
                EXPECT_NE(cp437::Code_Points(alone)[0], cp437::INVALID) << b;
            }
            all += byte;
            joined += alone;
        }
    EXPECT_EQ(cp437::To_Utf8(all), joined);
    EXPECT_EQ(cp437::To_Utf8(all.c_str()), joined);
    EXPECT_EQ(cp437::To_Utf8("\x81\xE1\x7F\x14\x15\x88\xFA\xDB"), "üß⌂¶§⇒³█");
    // A text's bytes up to its first NUL, as its C string reads.
    EXPECT_EQ(cp437::To_Utf8(std::string("\x84\0b", 3)), "ä");
}

TEST(Cp437, BadUtf8AndNullNeverCrash) {
    EXPECT_EQ(cp437::To_Utf8(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(cp437::From_Utf8(std::string("a\xC3")), "a?");
    EXPECT_EQ(cp437::From_Utf8(std::string("\xFF\xE2\x82")), "??");
    EXPECT_EQ(cp437::From_Utf8("€"), "?");
    EXPECT_EQ(cp437::To_Utf8("Zeile\n\tA"), "Zeile\n\tA");
}

}  // namespace

// Typed and pasted text: typographic signs become their nearest character
// of the code page, never '?' without a word; file names keep the plain
// conversion, where a sign without a byte stays '?'.
TEST(Cp437, TypedTypographicSignsBecomeTheirNearestCharacter) {
    struct Case {
        const char* utf8;
        const char* nearest;
    } cases[] = {
        {"„Wand“", "\"Wand\""},
        {"‚Süd‘", "'S\x81" "d'"},
        {"1 – 2 — 3 − 4", "1 - 2 - 3 - 4"},
        {"Achse 3…", "Achse 3..."},
        // Signs the code page holds keep their own byte.
        {"12\u00a0cm", "12\xff" "cm"},
        {"«Dach»", "\xae" "Dach\xaf"},
        {"12\u2009cm", "12 cm"},
        {"Größe €", "Gr\x94\xe1" "e ?"},  // the euro sign has no byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp437::From_Utf8_Nearest(c.utf8), c.nearest) << c.utf8;
    }
    EXPECT_EQ(cp437::From_Utf8("„Wand“"), "?Wand?");
}

// Every character the program has (the code page's printable bytes as the
// environment's fonts draw them, and § and ¶ of its control range) is kept
// as typed: one key that types its byte, and that byte shows as the
// character typed. Characters it lacks (the euro sign, the code page's
// other control pictures, letters of other alphabets, and the code page's
// letters whose byte the fonts draw as another sign: ê would show and
// print as ⇒) give one key that refuses them, never another character.
TEST(Cp437, EveryTypedCharacterIsKeptOrRefusedNeverChanged) {
    auto utf8 = [](char32_t c) {
        std::string text;
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
        return text;
    };
    std::u32string kept, drawn_otherwise;
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x7F) continue;
        const char32_t shown = cp437::Display(static_cast<unsigned char>(b));
        kept += shown;
        if (cp437::Standard[b] != shown) drawn_otherwise += cp437::Standard[b];
    }
    // By hand, from the fonts' table: the letters and signs whose byte is
    // drawn as another sign.
    EXPECT_EQ(drawn_otherwise, U"êëîú░▓┤╕║╗╝╛└┴┼╞╟╦╠·");
    kept += U'\u00B6';  // ¶ 0x14
    kept += U'\u00A7';  // § 0x15
    for (char32_t c : kept) {
        const int byte = cp437::From_Unicode(c);
        ASSERT_GE(byte, 0) << static_cast<unsigned>(c);
        const std::string text = utf8(c);
        const std::vector<int> keys = Wt_Typed_Keys(text);
        ASSERT_EQ(keys.size(), 1u) << static_cast<unsigned>(c);
        EXPECT_EQ(Wt_Typed_Byte(keys[0]), byte) << static_cast<unsigned>(c);
        EXPECT_EQ(Wt_Refused_Char(keys[0]), 0u);
        std::u32string refused;
        EXPECT_EQ(cp437::From_Utf8_Typed(text, &refused), std::string(1, static_cast<char>(byte)));
        EXPECT_TRUE(refused.empty());
        // What is kept shows as what was typed.
        const std::u32string back = cp437::Code_Points(cp437::To_Utf8(std::string(1, static_cast<char>(byte))));
        if (byte >= 0x20) {
            EXPECT_EQ(back, std::u32string(1, c)) << static_cast<unsigned>(c);
        }
    }
    // § and ¶ are not Ctrl+U and Ctrl+T.
    EXPECT_NE(Wt_Typed_Keys("§")[0], 0x15);
    EXPECT_NE(Wt_Typed_Keys("¶")[0], 0x14);
    EXPECT_EQ(Wt_Typed_Byte(0x15), -1);
    // Lacking: the euro sign, the smiley and the house of the code page's
    // control pictures (their bytes are control codes), ő, an emoji, and
    // the letters and signs the fonts draw otherwise.
    std::u32string lacking = U"\u20AC\u263A\u2302\u0151\U0001F600";
    lacking += drawn_otherwise;
    for (char32_t c : lacking) {
        const std::string text = utf8(c);
        const std::vector<int> keys = Wt_Typed_Keys("a" + text + "b");
        ASSERT_EQ(keys.size(), 3u) << static_cast<unsigned>(c);
        EXPECT_EQ(keys[0], 'a');
        EXPECT_EQ(Wt_Refused_Char(keys[1]), c);
        EXPECT_EQ(Wt_Typed_Byte(keys[1]), -1);
        EXPECT_EQ(keys[2], 'b');
        std::u32string refused;
        EXPECT_EQ(cp437::From_Utf8_Typed("a" + text + "b", &refused), "ab");
        EXPECT_EQ(refused, std::u32string(1, c));
    }
    // The note names what was refused.
    EXPECT_EQ(cp437::To_Utf8(cp437::Refused_Note(U"\u20AC")),
              "Das Euro-Zeichen gibt es im Zeichensatz des Programms nicht; es wird nicht übernommen "
              "(dafür \"EUR\" schreiben).");
    EXPECT_EQ(cp437::To_Utf8(cp437::Refused_Note(U"\u0151\u20AC\u0151")),
              "Das Zeichen U+0151 (und Euro-Zeichen) gibt es im Zeichensatz des Programms nicht; es wird nicht "
              "übernommen.");
    EXPECT_EQ(cp437::Refused_Note(U""), "");
}
