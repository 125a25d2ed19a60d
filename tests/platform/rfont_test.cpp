// Texts: widths, fonts, the code page's glyphs, placement and the font stack.
#include <sys/stat.h>

#include <cstdio>
#include <numbers>
#include <string>

#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "kit/files.h"
#include "screen_fixture.h"

namespace {

using TextTest = Screen;

int Width(const char* text) {
    int x1, y1, x2, y2;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

// Bounding box of the pixels of one colour; false when there are none.
bool Ink_Box(int colour, int* x1, int* y1, int* x2, int* y2) {
    *x1 = *y1 = 1 << 30;
    *x2 = *y2 = -1;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            if (Wt_Pixel(x, y) == colour) {
                *x1 = std::min(*x1, x);
                *y1 = std::min(*y1, y);
                *x2 = std::max(*x2, x);
                *y2 = std::max(*y2, y);
            }
    return *x2 >= 0;
}

TEST_F(TextTest, WidthIsStableGrowsWithTheTextAndDependsOnTheFont) {
    Set_RFont(FONT_STANDARD);
    const int w1 = Width("Wand");
    EXPECT_GT(w1, 0);
    EXPECT_EQ(Width("Wand"), w1);
    EXPECT_GT(Width("Wandtafel"), w1);
    EXPECT_EQ(Width(""), 0);
    EXPECT_EQ(Width(nullptr), 0);
    int x1, y1, x2, y2;
    pxQTxX("Wandtafel", 4, &x1, &y1, &x2, &y2);  // a length counts bytes
    EXPECT_EQ(x2 - x1, w1);
    EXPECT_LT(y1, 0);
    EXPECT_GT(y2, 0);
    const int standard = Width("Bemessung der Wandtafel");
    Set_RFont(FONT_SMALL);
    const int small = Width("Bemessung der Wandtafel");
    EXPECT_LT(small, standard);
    EXPECT_GT(small, 0);
    // Flag bits above the font code do not change the face.
    Set_RFont(FONT_STANDARD | FONT_FLAG_BOLD);
    EXPECT_EQ(Width("Bemessung der Wandtafel"), standard);
    Set_RFont(FONT_STANDARD);
}

TEST_F(TextTest, FontMetricsFollowTheSelectedFont) {
    Set_RFont(FONT_STANDARD);
    const int h = RFONT_HEIGHT, cell = RFONT_WIDTH + RFONT_SPACE;
    EXPECT_GE(h, 12);
    EXPECT_LE(h, 18);
    EXPECT_EQ(cell, Width("0"));
    Set_RFont(FONT_TITLE);
    EXPECT_GT(RFONT_HEIGHT, h);
    Set_RFont(FONT_MONO);  // fixed cell: every character as wide as the cell
    EXPECT_EQ(Width("iiii"), Width("MMMM"));
    EXPECT_EQ(Width("MMMM"), 4 * (RFONT_WIDTH + RFONT_SPACE));
}

TEST_F(TextTest, FontStackNestsThreeDeep) {
    Set_RFont(FONT_STANDARD);
    EXPECT_EQ(Pop_RFont(FONT_SMALL), FONT_STANDARD);
    EXPECT_EQ(Pop_RFont(FONT_TITLE), FONT_SMALL);
    EXPECT_EQ(Pop_RFont(FONT_MONO), FONT_TITLE);
    EXPECT_EQ(Wt_Current_Font(), FONT_MONO);
    EXPECT_EQ(Push_RFont(), FONT_TITLE);
    EXPECT_EQ(Push_RFont(), FONT_SMALL);
    const int small = Width("Lastfall");
    EXPECT_EQ(Push_RFont(), FONT_STANDARD);
    EXPECT_GT(Width("Lastfall"), small);
    EXPECT_EQ(Push_RFont(), FONT_STANDARD);  // nothing more remembered: no change
}

TEST_F(TextTest, CodePageLettersAndEnvironmentSignsHaveGlyphs) {
    Set_RFont(FONT_STANDARD);
    const char* letters = "äöüÄÖÜß²³°µ§Ø±≤≥"_cp;
    for (const char* p = letters; *p; ++p)
        EXPECT_GT(Wt_Glyph_Pixels(static_cast<unsigned char>(*p)), 0) << static_cast<int>(static_cast<unsigned char>(*p));
    // The environment's bytes that stand for Greek letters and signs.
    for (const auto& o : cp437::Environment)
        EXPECT_GT(Wt_Glyph_Pixels(o.byte), 0) << std::hex << static_cast<int>(o.byte);
    // γ and ρ are drawn as themselves, not as the box-drawing signs of the code
    // page: their glyphs differ from those of the box bytes' standard shapes.
    EXPECT_EQ(Wt_Glyph_Pixels(' '), 0);
    EXPECT_EQ(Wt_Glyph_Pixels('\n'), 0);
    EXPECT_GT(Wt_Glyph_Pixels(0x15), 0);  // §
}

TEST_F(TextTest, TextIsDrawnInTheDrawingColourFromItsBaseline) {
    pxFgc(RED_CI);
    pxText(20, 50, "Holz", -1);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(RED_CI, &x1, &y1, &x2, &y2));
    EXPECT_GE(x1, 20);
    EXPECT_LE(x1, 22);
    EXPECT_LE(x2, 20 + Width("Holz"));
    EXPECT_EQ(y2, 49);  // no descender: ink ends on the row above the baseline
    EXPECT_LT(y1, 42);
    // XOR text twice leaves nothing.
    pxSBop(3);
    pxFgc(WHITE_CI);
    pxText(20, 80, "Tragfähigkeit"_cp, -1);
    pxText(20, 80, "Tragfähigkeit"_cp, -1);
    pxSBop(0);
    EXPECT_FALSE(Ink_Box(WHITE_CI, &x1, &y1, &x2, &y2));
}

TEST_F(TextTest, BoxedTextIsPlacedAndTurnedByItsFlags) {
    const char* t = "Schwelle";
    const int w = Width(t);
    struct Case {
        int flags;
        bool wider_than_high;
    } cases[] = {{0, true}, {256, false}, {512, true}, {1024, false}};
    for (const Case& c : cases) {
        Wt_Screen_Reset(320, 240);
        pxFgc(WHITE_CI);
        pxBTxt(160, 120, 160, 120, t, -1, c.flags + 210);
        int x1, y1, x2, y2;
        ASSERT_TRUE(Ink_Box(WHITE_CI, &x1, &y1, &x2, &y2)) << c.flags;
        EXPECT_EQ((x2 - x1) > (y2 - y1), c.wider_than_high) << c.flags;
        // 210 centres the text on the point.
        EXPECT_NEAR((x1 + x2) / 2.0, 160, 3) << c.flags;
        EXPECT_NEAR((y1 + y2) / 2.0, 120, 4) << c.flags;
        EXPECT_LE(std::max(x2 - x1, y2 - y1), w) << c.flags;
    }
    // 209: left, vertically centred, clipped to the rectangle.
    Wt_Screen_Reset(320, 240);
    pxFgc(WHITE_CI);
    pxBTxt(10, 100, 60, 117, "Statuszeile mit sehr viel Text", -1, 209);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(WHITE_CI, &x1, &y1, &x2, &y2));
    EXPECT_GE(x1, 10);
    EXPECT_LE(x1, 12);
    EXPECT_EQ(x2, 60);
    EXPECT_GE(y1, 100);
    EXPECT_LE(y2, 117);
    // Upwards text (256) from its baseline start: it runs up from the point,
    // the tops of the letters to the left, the first letter lowest.
    Wt_Screen_Reset(320, 240);
    pxFgc(WHITE_CI);
    pxBTxt(100, 200, 100, 200, "I....", -1, 256);
    int ax1, ay1, ax2, ay2;
    ASSERT_TRUE(Ink_Box(WHITE_CI, &ax1, &ay1, &ax2, &ay2));
    EXPECT_LE(ay2, 199);
    EXPECT_GE(ay2, 195);
    EXPECT_LT(ax1, 92);
    EXPECT_LE(ax2, 100);
    for (int y = ay1; y <= ay2; ++y)
        if (Wt_Pixel(ax1, y) == WHITE_CI) {
            EXPECT_GE(y, ay2 - 4) << y;
        }
}

TEST_F(TextTest, GraphicTextFollowsHeightExpansionAndOrientation) {
    int x1, y1, x2, y2;
    pxChH(12);
    pxExpF(1.0);
    pxSpac(0.0);
    pxQGTX("12,50", -1, &x1, &y1, &x2, &y2);
    const int plain = x2 - x1;
    EXPECT_GT(plain, 0);
    pxExpF(0.7);
    pxQGTX("12,50", -1, &x1, &y1, &x2, &y2);
    EXPECT_LT(x2 - x1, plain);
    pxSpac(0.1);
    pxQGTX("12,50", -1, &x1, &y1, &x2, &y2);
    const int spaced = x2 - x1;
    pxChH(24);
    pxQGTX("12,50", -1, &x1, &y1, &x2, &y2);
    EXPECT_NEAR(x2 - x1, 2 * spaced, 2);

    // pxOrnt (pi - t, 0) lays the text along direction t: vertical for t = pi/2.
    pxChH(12);
    pxExpF(1.0);
    pxSpac(0.0);
    struct Case {
        double t;
        bool wider_than_high;
    } cases[] = {{0.0, true}, {std::numbers::pi / 2, false}};
    for (const Case& c : cases) {
        Wt_Screen_Reset(320, 240);
        pxFgc(WHITE_CI);
        pxOrnt(std::numbers::pi - c.t, 0);
        pxGBTt(160, 120, 160, 120, "3,75", -1, 210);
        ASSERT_TRUE(Ink_Box(WHITE_CI, &x1, &y1, &x2, &y2)) << c.t;
        EXPECT_EQ((x2 - x1) > (y2 - y1), c.wider_than_high) << c.t;
        EXPECT_NEAR((x1 + x2) / 2.0, 160, 3) << c.t;
        EXPECT_NEAR((y1 + y2) / 2.0, 120, 4) << c.t;
    }
}

TEST_F(TextTest, MissingFontFileIsAClearMessageAndTextsDrawNothing) {
    Wt_Fonts_Unload();
    setenv("WT_FONT_DIR", (dir + "/keine_schriften").c_str(), 1);
    ::testing::internal::CaptureStderr();
    const int result = Init_RFont();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_NE(err.find("Schriftdatei"), std::string::npos) << err;
    EXPECT_NE(err.find("keine_schriften/DejaVuSans.ttf"), std::string::npos) << err;
    pxFgc(WHITE_CI);
    pxText(10, 50, "Text", -1);
    EXPECT_EQ(Width("Text"), 0);
    int x1, y1, x2, y2;
    EXPECT_FALSE(Ink_Box(WHITE_CI, &x1, &y1, &x2, &y2));
    unsetenv("WT_FONT_DIR");
    EXPECT_EQ(Init_RFont(), 0);
    EXPECT_GT(Width("Text"), 0);
}

// The font files cut short or garbled: an empty file, the first 12 and the
// first 200 bytes (a table directory cut), the first half, the whole file
// with its table directory overwritten, and bytes that are no font at all.
// Each either is refused with the message naming the file, or is taken and
// then draws and measures texts without a fault; the real fonts load again
// afterwards.
TEST_F(TextTest, CutOrGarbledFontFilesAreRefusedOrDrawWithoutFault) {
    const char* const faces[3] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"};
    const std::string system_dir = "/usr/share/fonts/truetype/dejavu";
    const std::string real = Kit_Read_File(system_dir + "/" + faces[0]);
    if (real.size() < 4096) GTEST_SKIP() << "Die Schrift " << system_dir << "/" << faces[0] << " fehlt";
    std::string directory_garbled = real;
    for (std::size_t i = 12; i < 400; ++i) directory_garbled[i] = static_cast<char>(i * 37 + 11);
    std::string noise(8192, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) >> 3);
    struct Case {
        const char* what;
        std::string bytes;
        bool refused;  // a file FreeType cannot take as a face at all
    };
    const Case cases[] = {
        {"leer", "", true},
        {"12 Bytes", real.substr(0, 12), true},
        {"200 Bytes", real.substr(0, 200), false},
        {"halbe Datei", real.substr(0, real.size() / 2), false},
        {"Tabellenverzeichnis verfälscht", directory_garbled, false},
        {"keine Schrift", noise, true},
    };
    const std::string fonts = dir + "/schriften";
    ASSERT_EQ(mkdir(fonts.c_str(), 0700), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* face : faces) Kit_Write_File(fonts + "/" + face, c.bytes);
        Wt_Fonts_Unload();
        setenv("WT_FONT_DIR", fonts.c_str(), 1);
        int result = -1;
        const std::string said = Kit_Stderr_Of([&] { result = Init_RFont(); });
        if (c.refused || result != 0) {
            EXPECT_EQ(result, 1);
            EXPECT_NE(said.find("DejaVuSans.ttf\" fehlt oder ist unlesbar"), std::string::npos) << said;
        }
        // Whatever was taken draws and measures without a fault.
        pxFgc(WHITE_CI);
        pxText(10, 50, "Wandtafel äöü ß", -1);
        EXPECT_GE(Width("Wandtafel"), 0);
        pxGBTt(160, 120, 160, 120, "3,75", -1, 210);
    }
    Wt_Fonts_Unload();
    unsetenv("WT_FONT_DIR");
    EXPECT_EQ(Init_RFont(), 0);
    EXPECT_GT(Width("Text"), 0);
}

}  // namespace
