// Code page 437 literals and conversions.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <cstring>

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
