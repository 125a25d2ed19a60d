// Pictures: BMP decoding, strip cells with a transparent key, placement,
// case-insensitive lookup and damaged files.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "screen_fixture.h"

namespace {

std::uint32_t Rgb_At(int x, int y) { return Wt_Palette_Rgb(Wt_Pixel(x, y)); }

constexpr std::uint32_t KEY = 0xFF00FF, RED = 0xFF0000, BLUE = 0x0000FF, GREEN = 0x00C000;

// A strip of three 4 x 4 cells; cell 1 has the key colour on its diagonal.
std::vector<std::uint32_t> Strip_Pixels() {
    std::vector<std::uint32_t> p(12 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x) {
            const int cell = x / 4, cx = x % 4;
            std::uint32_t c = cell == 0 ? 0x111111 : cell == 2 ? 0x222222 : (y < 2 ? RED : BLUE);
            if (cell == 1 && cx == y) c = KEY;
            p[static_cast<std::size_t>(y * 12 + x)] = c;
        }
    return p;
}

using PictureTest = Screen;

TEST_F(PictureTest, StripCellWithTransparentKeyLeavesKeyPixelsUntouched) {
    const std::string path = Write_File("strip.bmp", Kit_Bmp(12, 4, 24, Strip_Pixels()));
    pxFgc(Nearest_RGB_Color(0, 0xC0, 0));
    pxRect(40, 40, 70, 70);
    ASSERT_EQ(pxDrawPartialTransparentDIB(path.c_str(), 4, 0, 7, 3, 50, 50, 53, 53, 201, -1, 255, 0, 255), WT_BMP_OK);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint32_t want = x == y ? GREEN : (y < 2 ? RED : BLUE);
            EXPECT_EQ(Rgb_At(50 + x, 50 + y), want) << x << "," << y;
        }
    // Nothing of the neighbouring cells, nothing outside the rectangle.
    for (int y = 40; y <= 70; ++y)
        for (int x = 40; x <= 70; ++x)
            if (x < 50 || x > 53 || y < 50 || y > 53) {
                ASSERT_EQ(Rgb_At(x, y), GREEN) << x << "," << y;
            }
    // A source rectangle one wider than the destination (x2 given exclusive)
    // still draws the cell 1:1 from its corner.
    ASSERT_EQ(pxDrawPartialTransparentDIB(path.c_str(), 4, 0, 8, 4, 60, 60, 63, 63, 201, -1, 255, 0, 255), WT_BMP_OK);
    EXPECT_EQ(Rgb_At(61, 60), RED);
    EXPECT_EQ(Rgb_At(64, 60), GREEN);
}

TEST_F(PictureTest, WholePicturesOfBothDepthsKeepTheirRowsAndColours) {
    // 8 bits, bottom-up, 3 x 2: top row red green blue, bottom row white black red.
    const std::vector<std::uint32_t> palette = {RED, 0x00FF00, BLUE, 0xFFFFFF, 0x000000};
    const std::string p8 = Write_File("acht.bmp", Kit_Bmp(3, 2, 8, {0, 1, 2, 3, 4, 0}, palette));
    ASSERT_EQ(pxDrawTransparentDIB(p8.c_str(), 10, 10, 100, 100, 201, -1, -1, -1, -1), WT_BMP_OK);
    EXPECT_EQ(Rgb_At(10, 10), RED);
    EXPECT_EQ(Rgb_At(11, 10), 0x00FF00u);
    EXPECT_EQ(Rgb_At(12, 10), BLUE);
    EXPECT_EQ(Rgb_At(10, 11), 0xFFFFFFu);
    EXPECT_EQ(Rgb_At(12, 11), RED);
    EXPECT_EQ(Wt_Pixel(13, 10), BLACK_CI);
    // 24 bits stored top-down.
    const std::string p24 = Write_File("oben.bmp", Kit_Bmp(2, 2, 24, {RED, BLUE, GREEN, KEY}, {}, true));
    ASSERT_EQ(pxDrawTransparentDIB(p24.c_str(), 30, 30, 31, 31, 201, -1, -1, -1, -1), WT_BMP_OK);
    EXPECT_EQ(Rgb_At(30, 30), RED);
    EXPECT_EQ(Rgb_At(31, 30), BLUE);
    EXPECT_EQ(Rgb_At(30, 31), GREEN);
    EXPECT_EQ(Rgb_At(31, 31), KEY);
    // The key may also be given as a palette index.
    Wt_Screen_Reset(320, 240);
    const int key_index = Nearest_RGB_Color(255, 0, 255);
    ASSERT_EQ(pxDrawTransparentDIB(p24.c_str(), 30, 30, 31, 31, 201, key_index, -1, -1, -1), WT_BMP_OK);
    EXPECT_EQ(Wt_Pixel(31, 31), BLACK_CI);
}

TEST_F(PictureTest, ModePlacesThePictureInTheRectangleWithoutScaling) {
    std::vector<std::uint32_t> px(4 * 2, RED);
    const std::string path = Write_File("klein.bmp", Kit_Bmp(4, 2, 24, px));
    ASSERT_EQ(pxDrawTransparentDIB(path.c_str(), 100, 100, 109, 109, 210, -1, -1, -1, -1), WT_BMP_OK);
    int n = 0;
    for (int y = 90; y < 120; ++y)
        for (int x = 90; x < 120; ++x)
            if (Rgb_At(x, y) == RED) {
                ++n;
                EXPECT_TRUE(x >= 103 && x <= 106 && y >= 104 && y <= 105) << x << "," << y;
            }
    EXPECT_EQ(n, 8);
    // A rectangle smaller than the picture cuts it.
    Wt_Screen_Reset(320, 240);
    ASSERT_EQ(pxDrawTransparentDIB(path.c_str(), 10, 10, 11, 10, 201, -1, -1, -1, -1), WT_BMP_OK);
    EXPECT_EQ(Rgb_At(11, 10), RED);
    EXPECT_EQ(Wt_Pixel(12, 10), BLACK_CI);
    EXPECT_EQ(Wt_Pixel(10, 11), BLACK_CI);
}

TEST_F(PictureTest, NamesAreFoundWithoutRegardToCaseAndInTheDataDirectory) {
    ASSERT_EQ(mkdir((dir + "/NAD").c_str(), 0755), 0);
    std::vector<std::uint32_t> px(4, BLUE);
    Write_File("NAD/EuroFlags.BMP", Kit_Bmp(2, 2, 24, px));
    const std::string mixed = dir + "\\nad\\euroflags.bmp";
    EXPECT_FALSE(Wt_Find_Picture(mixed.c_str()).empty());
    setenv("DATA", dir.c_str(), 1);
    EXPECT_EQ(Wt_Find_Picture("nad\\EUROFLAGS.bmp"), dir + "/NAD/EuroFlags.BMP");
    ASSERT_EQ(pxDrawTransparentDIB("Nad/euroflags.bmp", 5, 5, 6, 6, 201, -1, -1, -1, -1), WT_BMP_OK);
    EXPECT_EQ(Rgb_At(6, 6), BLUE);
    unsetenv("DATA");
    EXPECT_TRUE(Wt_Find_Picture("nad\\EUROFLAGS.bmp").empty());
}

TEST_F(PictureTest, MissingOrDamagedPicturesDrawNothingAndSaySo) {
    std::string good = Kit_Bmp(4, 4, 24, std::vector<std::uint32_t>(16, RED));
    std::string wrong_depth = good;
    Kit_Put16(wrong_depth, 28, 16);
    std::string compressed = good;
    Kit_Put32(compressed, 30, 1);
    std::string huge = good;
    Kit_Put32(huge, 18, 30000);
    Kit_Put32(huge, 22, 30000);
    struct Case {
        const char* name;
        std::string bytes;
        int want;
    } cases[] = {
        {"kurz.bmp", good.substr(0, good.size() - 5), WT_BMP_BROKEN},
        {"kopf.bmp", good.substr(0, 20), WT_BMP_BROKEN},
        {"tiefe.bmp", wrong_depth, WT_BMP_BROKEN},
        {"rle.bmp", compressed, WT_BMP_BROKEN},
        {"riesig.bmp", huge, WT_BMP_BROKEN},
        {"text.bmp", "kein Bild", WT_BMP_BROKEN},
    };
    for (const Case& c : cases) {
        const std::string path = Write_File(c.name, c.bytes);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(pxDrawTransparentDIB(path.c_str(), 0, 0, 50, 50, 201, -1, -1, -1, -1), c.want) << c.name;
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.name), std::string::npos) << c.name << ": " << err;
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(pxDrawPartialTransparentDIB((dir + "/fehlt.bmp").c_str(), 0, 0, 3, 3, 0, 0, 3, 3, 201, -1, 0, 0, 0),
              WT_BMP_MISSING);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("nicht gefunden"), std::string::npos);
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) ASSERT_EQ(Wt_Pixel(x, y), BLACK_CI);
}

TEST_F(PictureTest, ColourfulPicturesLeavePaletteEntriesForTheProgram) {
    std::vector<std::uint32_t> px(64 * 64);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<std::uint32_t>((i * 2654435761u) & 0xFFFFFF);  // thousands of colours
    const std::string path = Write_File("foto.bmp", Kit_Bmp(64, 64, 24, px));
    ASSERT_EQ(pxDrawTransparentDIB(path.c_str(), 0, 0, 63, 63, 201, -1, -1, -1, -1), WT_BMP_OK);
    // The program's own colours still get exact entries afterwards.
    for (int i = 0; i < 60; ++i) {
        const int c = Nearest_RGB_Color(3 * i, 100, 255 - i);
        int r, g, b;
        pxQCR(c, &r, &g, &b);
        ASSERT_EQ(r, 3 * i) << i;
        ASSERT_EQ(b, 255 - i) << i;
    }
}

TEST(PictureFuzz, TruncatedAndGarbledFilesNeverCrash) {
    std::vector<std::uint32_t> px(7 * 5);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint32_t>(i % 3);
    const std::string files[] = {
        Kit_Bmp(7, 5, 8, px, {RED, GREEN, BLUE}),
        Kit_Bmp(7, 5, 24, std::vector<std::uint32_t>(35, 0x123456)),
    };
    for (const std::string& f : files) {
        const auto* d = reinterpret_cast<const unsigned char*>(f.data());
        for (std::size_t n = 0; n <= f.size(); ++n) {
            Wt_Bitmap bm;
            int r = Wt_Parse_Bmp(d, n, &bm);
            EXPECT_EQ(r == WT_BMP_OK, n == f.size()) << n;
        }
        std::uint32_t seed = 12345;
        for (int round = 0; round < 3000; ++round) {
            std::string g = f;
            for (int k = 0; k < 1 + round % 4; ++k) {
                seed = seed * 1103515245u + 12345u;
                const std::size_t at = (seed >> 8) % g.size();
                seed = seed * 1103515245u + 12345u;
                g[at] = static_cast<char>(seed >> 16);
            }
            Wt_Bitmap bm;
            if (Wt_Parse_Bmp(reinterpret_cast<const unsigned char*>(g.data()), g.size(), &bm) == WT_BMP_OK) {
                ASSERT_GT(bm.width, 0);
                ASSERT_GT(bm.height, 0);
                ASSERT_EQ(bm.rgb.size(), static_cast<std::size_t>(bm.width) * bm.height);
            }
        }
    }
    Wt_Bitmap bm;
    EXPECT_EQ(Wt_Parse_Bmp(nullptr, 100, &bm), WT_BMP_BROKEN);
}

}  // namespace
