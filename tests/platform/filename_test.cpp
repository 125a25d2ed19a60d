// File-system names in the program's text: as the user named them, and
// what the code page lacks named.
#include "platform/filename.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace {

// A file-system name (UTF-8 bytes) reads in the program's text as the user
// named it (ü, ó, ß are in the code page); what the code page lacks stands
// as "?" and a note names it: Ł is U+0141, ź U+017A, Ā Ă Ą Ć Ĉ U+0100 to
// U+0108 in steps of 2; a lone 0xFC (Latin-1 ü) starts no UTF-8 character.
TEST(FileNameText, NamesReadAsTheUserNamedThem) {
    const std::string note = " (? steht für ein Zeichen, das der Zeichensatz des Programms nicht hat:"_cp;
    struct Case {
        const char* what;
        std::string name;
        std::string shown;
    } cases[] = {
        {"umlaut", "/home/a/Projekte/Haus-Müller/W1_01.pdf", "/home/a/Projekte/Haus-Müller/W1_01.pdf"_cp},
        {"component", "WSüd_01.inp", "WSüd_01.inp"_cp},
        {"sharp s", "Straße", "Straße"_cp},
        {"plain", "W1_01.oli", "W1_01.oli"},
        {"empty", "", ""},
        {"euro", "Haus-Müller €/W1_01.pdf", "Haus-Müller ?/W1_01.pdf"_cp + note + " Euro-Zeichen)"},
        {"twice the same", "€€", "??" + note + " Euro-Zeichen)"},
        {"Polish", "/p/Łódź", "/p/?ód?"_cp + note + " U+0141, U+017A)"},
        {"line end", "Achse\n4", "Achse?4" + note + " Steuerzeichen 10)"},
        {"delete", "a\x7F", "a?" + note + " U+007F)"},
        {"Latin-1 byte", "M\xFCller", "M?ller" + note + " kein UTF-8)"},
        {"five others", "ĀĂĄĆĈ", "?????" + note + " U+0100, U+0102, U+0104, U+0106, ...)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(File_Name_Text(c.name), c.shown);
    }
    // Every character the program shows (bytes 0x20 to 0xFF but 0x7F)
    // comes back from a name as that same character, never as "?".
    for (int b = 0x20; b < 0x100; ++b) {
        if (b == 0x7F) continue;
        const char byte[2] = {static_cast<char>(b), 0};
        const std::string utf8 = cp437::To_Utf8(byte);
        const std::string shown = File_Name_Text(utf8);
        EXPECT_EQ(shown.size(), 1u) << b;
        EXPECT_EQ(cp437::To_Utf8(shown), utf8) << b;
    }
}

}  // namespace
