// Figures for the PNG snapshot of a full 1280 x 1024 screen, headless: a
// screen like the program's sheets (a face colour, framed boxes, lines of
// text, a coloured bar chart), written as the event scripts write it.
// Prints the median time and the size of the file, and beside them the
// same frame written as full RGB at libpng's default compression (how
// snapshots were written before they went out indexed).
#include "bench/bench_report.h"
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"
#include "platform/snapshot.h"

namespace {

using Clock = std::chrono::steady_clock;

// The shown frame as 8-bit RGB rows at the default compression level;
// false on any libpng error.
bool Write_Rgb_Default(const char* path) {
    const int w = NPIXEL_X, h = NPIXEL_Y;
    const std::uint8_t* frame = Wt_Presented_Frame();
    std::vector<png_byte> rgb(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i) {
        const std::uint32_t c = Wt_Palette_Rgb(frame[i]);
        rgb[3 * i] = static_cast<png_byte>(c >> 16);
        rgb[3 * i + 1] = static_cast<png_byte>((c >> 8) & 0xFF);
        rgb[3 * i + 2] = static_cast<png_byte>(c & 0xFF);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

// Median and largest time of 30 writes, and the size of the file.
void Report(const char* what, const std::string& path, int (*write)(const char*)) {
    std::vector<double> times;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = Clock::now();
        if (write(path.c_str()) != 0) {
            std::printf("%-34s nicht geschrieben\n", what);
            return;
        }
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    struct stat st{};
    stat(path.c_str(), &st);
    std::printf("%s: Datei %lld Bytes\n", what, static_cast<long long>(st.st_size));
    Bench_Figure(what, times[times.size() / 2], "ms", 0, BENCH_NO_GOAL);
    unlink(path.c_str());
}

void Draw_Sheet() {
    pxBgc(Nearest_RGB_Color(236, 233, 216));
    pxCls();
    const int frame = Nearest_RGB_Color(128, 128, 128);
    const int field = WHITE_CI;
    const int bar_colours[3] = {Nearest_RGB_Color(40, 160, 60), Nearest_RGB_Color(230, 170, 20),
                                Nearest_RGB_Color(200, 40, 40)};
    pxFgc(Nearest_RGB_Color(10, 36, 106));
    pxRect(0, 0, NPIXEL_X - 1, 22);
    for (int row = 0; row < 30; ++row) {
        const int y = 40 + row * 30;
        pxFgc(frame);
        pxRect(300, y, 560, y + 22);
        pxFgc(field);
        pxRect(301, y + 1, 559, y + 21);
        pxFgc(BLACK_CI);
        char text[64];
        std::snprintf(text, sizeof text, "Kombination %d: Ausnutzung %.3f", row + 1, 0.03 * row);
        pxText(20, y + 16, text, -1);
        pxText(310, y + 16, "12.500", -1);
        pxFgc(bar_colours[row % 3]);
        pxRect(600, y + 4, 600 + 20 * row, y + 18);
    }
    pxFlsh();
}

}  // namespace

int Run(int, char**) {
    setenv("WT_PRESENTER", "headless", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("WT_SCREEN", "1280x1024", 1);
    unsetenv("WT_EVENT_SCRIPT");
    Wt_Set_Close_Ends_Process(0);
    if (Init_Grafik_Mode() != 0 || Init_RFont() != 0) {
        std::fprintf(stderr, "Kein Bildschirm\n");
        return 1;
    }
    Draw_Sheet();
    char dir[] = "/tmp/wt_snapshot_bench_XXXXXX";
    if (!mkdtemp(dir)) return 1;
    const std::string path = std::string(dir) + "/frame.png";
    Report("Bildschirmfoto 1280 x 1024", path, Wt_Snapshot_Png);
    Report("  dasselbe als RGB, Standardstufe", path,
           [](const char* p) { return Write_Rgb_Default(p) ? 0 : 1; });
    rmdir(dir);
    Exit_Grafik_Mode();
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
