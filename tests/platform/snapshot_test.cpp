// Snapshots of the shown frame: an indexed PNG whose pixels read back in the
// palette colours of the frame's indices, whatever entries were drawn, and
// refused paths that leave no file behind.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/files.h"
#include "platform/pixel.h"
#include "platform/snapshot.h"
#include "tests/platform/screen_fixture.h"

namespace {

// Colour type, bit depth and palette size of a PNG through libpng's own
// reader; false when the file does not read.
struct Png_Header {
    int colour_type = -1;
    int bit_depth = 0;
    int palette_entries = 0;
};

bool Read_Header(const std::string& path, Png_Header* out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (png && info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_read_info(png, info);
        out->colour_type = png_get_color_type(png, info);
        out->bit_depth = png_get_bit_depth(png, info);
        png_colorp palette = nullptr;
        int n = 0;
        if (png_get_PLTE(png, info, &palette, &n) == PNG_INFO_PLTE) out->palette_entries = n;
        ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return ok;
}

using Snapshot = Screen;

TEST_F(Snapshot, PixelsReadBackInThePaletteColoursOfTheFrame) {
    // Colours of our own beside the fixed ones, then every index of the
    // palette somewhere on the screen: stripes of all 256 indices and a
    // few filled boxes in the allocated colours.
    const int own[3] = {Nearest_RGB_Color(12, 200, 77), Nearest_RGB_Color(250, 128, 3),
                        Nearest_RGB_Color(90, 10, 160)};
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) Wt_Put_Pixel(x, y, (x + 7 * y) & 0xFF);
    for (int i = 0; i < 3; ++i) {
        pxFgc(own[i]);
        pxRect(20 + 60 * i, 30, 70 + 60 * i, 90);
    }
    pxFlsh();
    const std::string path = dir + "/frame.png";
    ASSERT_EQ(Wt_Snapshot_Png(path.c_str()), 0);

    Png_Header header;
    ASSERT_TRUE(Read_Header(path, &header));
    EXPECT_EQ(header.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(header.bit_depth, 8);
    EXPECT_EQ(header.palette_entries, 256);

    int w = 0, h = 0;
    const std::vector<std::uint32_t> shot = Read_Png(path, &w, &h);
    ASSERT_EQ(w, NPIXEL_X);
    ASSERT_EQ(h, NPIXEL_Y);
    const std::uint8_t* frame = Wt_Presented_Frame();
    int wrong = 0;
    for (std::size_t i = 0; i < shot.size(); ++i)
        if (shot[i] != Wt_Palette_Rgb(frame[i]) && ++wrong < 5)
            ADD_FAILURE() << "pixel " << i % NPIXEL_X << "," << i / NPIXEL_X << ": " << std::hex << shot[i]
                          << " instead of " << Wt_Palette_Rgb(frame[i]);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(shot[static_cast<std::size_t>(60 * NPIXEL_X + 40)], 0x0CC84Du);
    EXPECT_EQ(shot[static_cast<std::size_t>(60 * NPIXEL_X + 100)], 0xFA8003u);
    EXPECT_EQ(shot[static_cast<std::size_t>(60 * NPIXEL_X + 160)], 0x5A0AA0u);
}

TEST_F(Snapshot, OnlyTheShownFrameIsWritten) {
    pxBgc(BLACK_CI);
    pxCls();
    pxFlsh();
    pxBuff(1);
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);  // drawn, not yet shown
    const std::string path = dir + "/shown.png";
    ASSERT_EQ(Wt_Snapshot_Png(path.c_str()), 0);
    pxBuff(0);
    int w = 0, h = 0;
    const std::vector<std::uint32_t> shot = Read_Png(path, &w, &h);
    ASSERT_EQ(shot.size(), static_cast<std::size_t>(NPIXEL_X) * NPIXEL_Y);
    EXPECT_EQ(shot[0], Wt_Palette_Rgb(BLACK_CI));
    EXPECT_EQ(shot[shot.size() / 2], Wt_Palette_Rgb(BLACK_CI));
}

TEST_F(Snapshot, RefusedPathsReportAndLeaveNoFile) {
    pxFlsh();
    const struct {
        std::string path;
        const char* said;
    } cases[] = {
        {"", "fehlt der Dateiname"},
        {dir + "/fehlt/frame.png", "lässt sich nicht schreiben"},
        {dir, "lässt sich nicht schreiben"},  // a directory is in the way
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Wt_Snapshot_Png(c.path.c_str()), 1) << c.path;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << c.path << ": " << said;
    }
    EXPECT_EQ(Wt_Snapshot_Png(nullptr), 1);
    struct stat st{};
    EXPECT_NE(stat((dir + "/fehlt").c_str(), &st), 0);
    // Nothing but what the cases named was left in the directory.
    int entries = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++entries;
        closedir(d);
    }
    EXPECT_EQ(entries, 0);
}

// Names in the directory, sorted.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Snapshot, ANewShotReplacesTheOldOneThroughItsOwnTemporary) {
    pxFlsh();
    const std::string path = dir + "/bild.png";
    {
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs("altes Bild", f);
        std::fclose(f);
        f = std::fopen((path + ".wt~").c_str(), "w");  // left by a killed run
        std::fputs("Rest", f);
        std::fclose(f);
    }
    ASSERT_EQ(Wt_Snapshot_Png(path.c_str()), 0);
    Png_Header header;
    EXPECT_TRUE(Read_Header(path, &header));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"bild.png"}));

    // The temporary's name taken by a directory: the shot is refused and
    // the old picture stays as it was.
    const std::string before = Kit_Read_File(path);
    ASSERT_EQ(mkdir((path + ".wt~").c_str(), 0755), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Wt_Snapshot_Png(path.c_str()), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("lässt sich nicht schreiben"), std::string::npos);
    EXPECT_EQ(Kit_Read_File(path), before);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"bild.png", "bild.png.wt~"}));
}

}  // namespace
