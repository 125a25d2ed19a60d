// The standard font's width table against the screen's own measure of the
// standard font (DejaVu Sans at 12 pixels through FreeType): every byte, and
// mixed texts summed as the screen sums them.
#include "platform/fontwidths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/rfont.h"
#include "platform/rwbenv.h"

namespace {

// The screen's width of the first n bytes in the standard font (the font
// selected before is selected again).
int Screen_Width(const char* text, int n) {
    Pop_RFont(FONT_STANDARD);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQTxX(text, n, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1;
}

// True when the screen's standard face is installed where the screen looks
// for it; else the test says so and skips.
bool Screen_Font_Present(std::string* path) {
    const char* env = RWBGetEnv("WT_FONT_DIR");
    *path = std::string(env && *env ? env : "/usr/share/fonts/truetype/dejavu") + "/DejaVuSans.ttf";
    return access(path->c_str(), R_OK) == 0;
}

TEST(FontWidths, EveryByteMeasuresAsOnTheScreen) {
    std::string face;
    if (!Screen_Font_Present(&face))
        GTEST_SKIP() << face << " fehlt (Paket fonts-dejavu-core, scripts/deps.sh): der Vergleich mit dem Bildschirm entfällt";
    ASSERT_EQ(Init_RFont(), 0);
    // Byte 0 ends a text: it measures nothing on either side.
    EXPECT_EQ(Standard_Font_Advance(0), 0);
    EXPECT_EQ(Screen_Width("", -1), 0);
    for (int b = 1; b < 256; ++b) {
        const char text[2] = {static_cast<char>(b), '\0'};
        EXPECT_EQ(Standard_Font_Advance(static_cast<unsigned char>(b)), Screen_Width(text, 1)) << "Byte " << b;
        EXPECT_EQ(Standard_Font_Width(text, -1), Screen_Width(text, 1)) << "Byte " << b;
    }
}

TEST(FontWidths, TextsMeasureAsOnTheScreen) {
    std::string face;
    if (!Screen_Font_Present(&face))
        GTEST_SKIP() << face << " fehlt (Paket fonts-dejavu-core, scripts/deps.sh): der Vergleich mit dem Bildschirm entfällt";
    ASSERT_EQ(Init_RFont(), 0);
    const std::string texts[] = {
        "Die Wandtafel überträgt Schubkräfte über die Beplankung in die Schwelle."_cp,
        "Größe der Öffnung: 1250 x 2010 mm, Rähm 60/160, Fußpunkt ÄÖÜ äöü ß"_cp,
        "0123456789  ,.;:  -+*/=  (a)  [b]  {c}  %&$#@!?"_cp,
        "   drei Blanks vorn, zwei hinten  "_cp,
        "σ = 1,25 N/mm², γM = 1,3, ρk = 350 kg/m³, ε ≤ 0,5 ‰"_cp,
        std::string("Tab\tund Steuerzeichen\x01\x02 bleiben\x14\x15 so"),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(cp437::To_Utf8(text));
        const int n = static_cast<int>(text.size());
        EXPECT_EQ(Standard_Font_Width(text.c_str(), -1), Screen_Width(text.c_str(), n));
        // A length counts bytes, as on the screen.
        EXPECT_EQ(Standard_Font_Width(text.c_str(), n / 2), Screen_Width(text.c_str(), n / 2));
    }
    EXPECT_EQ(Standard_Font_Width(nullptr, -1), 0);
    EXPECT_EQ(Standard_Font_Width("Wand", 0), 0);
    // A length past the terminator stops at the terminator.
    EXPECT_EQ(Standard_Font_Width("Wand", 100), Standard_Font_Width("Wand", -1));
}

}  // namespace
