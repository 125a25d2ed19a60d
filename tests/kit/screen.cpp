// The tests' headless screen.
#include "kit/screen.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>

#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

void Kit_Put16(std::string& s, std::size_t at, unsigned v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Kit_Put32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string Kit_Bmp(int w, int h, int bpp, const std::vector<std::uint32_t>& pixels,
                    const std::vector<std::uint32_t>& palette, bool top_down) {
    const int row = ((bpp * w + 31) / 32) * 4;
    const int pal = bpp == 8 ? static_cast<int>(palette.size()) * 4 : 0;
    const int offset = 14 + 40 + pal;
    std::string s(static_cast<std::size_t>(offset + row * h), '\0');
    s[0] = 'B';
    s[1] = 'M';
    Kit_Put32(s, 2, static_cast<std::uint32_t>(s.size()));
    Kit_Put32(s, 10, static_cast<std::uint32_t>(offset));
    Kit_Put32(s, 14, 40);
    Kit_Put32(s, 18, static_cast<std::uint32_t>(w));
    Kit_Put32(s, 22, static_cast<std::uint32_t>(top_down ? -h : h));
    Kit_Put16(s, 26, 1);
    Kit_Put16(s, 28, static_cast<unsigned>(bpp));
    Kit_Put32(s, 46, bpp == 8 ? static_cast<std::uint32_t>(palette.size()) : 0);
    for (std::size_t i = 0; bpp == 8 && i < palette.size(); ++i) {
        s[54 + 4 * i] = static_cast<char>(palette[i] & 0xFF);
        s[54 + 4 * i + 1] = static_cast<char>((palette[i] >> 8) & 0xFF);
        s[54 + 4 * i + 2] = static_cast<char>((palette[i] >> 16) & 0xFF);
    }
    for (int y = 0; y < h; ++y) {
        const int stored = top_down ? y : h - 1 - y;
        std::size_t at = static_cast<std::size_t>(offset + stored * row);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = pixels[static_cast<std::size_t>(y * w + x)];
            if (bpp == 8) {
                s[at + x] = static_cast<char>(p);
            } else {
                s[at + 3 * x] = static_cast<char>(p & 0xFF);
                s[at + 3 * x + 1] = static_cast<char>((p >> 8) & 0xFF);
                s[at + 3 * x + 2] = static_cast<char>((p >> 16) & 0xFF);
            }
        }
    }
    return s;
}

bool Kit_Start_Screen(const char* size, int flags) {
    bool running = Wt_Presenter_Kind() != WT_PRESENTER_NONE;
    if (running && size) {
        int w = 0, h = 0;
        if (std::sscanf(size, "%dx%d", &w, &h) != 2 || w != NPIXEL_X || h != NPIXEL_Y) running = false;
    }
    setenv("WT_PRESENTER", "headless", 1);
    if (size) setenv("WT_SCREEN", size, 1);
    unsetenv("WT_EVENT_SCRIPT");
    Wt_Set_Close_Ends_Process(0);
    RWBSetCloseFct(nullptr);
    if (!running || (flags & KIT_RESTART)) {
        if (Init_Grafik_Mode() != 0) {
            ADD_FAILURE() << "headless graphics mode does not start";
            return false;
        }
        if (!(flags & KIT_NO_FONTS) && Init_RFont() != 0) {
            ADD_FAILURE() << "fonts do not load";
            return false;
        }
    }
    if (flags & KIT_SHEETS) Init_Prop_Sheets();
    static bool pictures = false;
    if ((flags & KIT_PICTURES) && !pictures) {
        Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
        pictures = true;
    }
    return true;
}

bool Kit_Script(const std::string& text, bool wheel) {
    Wt_Events_Reset();
    if (wheel) Set_MouseWheel_Activity(1);
    int rc = Wt_Load_Event_Script_Text(text, "test");
    EXPECT_EQ(rc, 0) << "event script does not parse:\n" << text;
    return rc == 0;
}

bool Kit_Script_As_Started(const std::string& text) {
    const int wheel = Wt_MouseWheel_Activity();
    Wt_Events_Reset();
    Set_MouseWheel_Activity(wheel);
    int rc = Wt_Load_Event_Script_Text(text, "test");
    EXPECT_EQ(rc, 0) << "event script does not parse:\n" << text;
    return rc == 0;
}

std::vector<std::uint32_t> Kit_Read_Png(const std::string& path, int* w, int* h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) return {};
    *w = static_cast<int>(image.width);
    *h = static_cast<int>(image.height);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(*w) * static_cast<std::size_t>(*h));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (static_cast<std::uint32_t>(buf[3 * i]) << 16) | (static_cast<std::uint32_t>(buf[3 * i + 1]) << 8) |
                 buf[3 * i + 2];
    return out;
}
