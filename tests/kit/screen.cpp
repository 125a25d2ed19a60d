// The tests' headless screen.
#include "kit/screen.h"

#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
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

bool Kit_Focus_Mark(int* x1, int* y1, int* x2, int* y2, std::string* why) {
    int bx1 = NPIXEL_X, by1 = NPIXEL_Y, bx2 = -1, by2 = -1, count = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            if (Wt_Pixel(x, y) == FOCUS_CI) {
                bx1 = std::min(bx1, x);
                by1 = std::min(by1, y);
                bx2 = std::max(bx2, x);
                by2 = std::max(by2, y);
                ++count;
            }
    if (count == 0) {
        *why = "no pixel of the focus colour on the screen";
        return false;
    }
    // The frame two pixels wide along the bounding box of those pixels.
    const int ix1 = bx1 + 2, iy1 = by1 + 2, ix2 = bx2 - 2, iy2 = by2 - 2;
    if (ix2 < ix1 || iy2 < iy1) {
        *why = "the focus colour covers a box too small for a frame";
        return false;
    }
    int missing = 0, inside = 0;
    for (int y = by1; y <= by2; ++y)
        for (int x = bx1; x <= bx2; ++x) {
            const bool frame = x < ix1 || x > ix2 || y < iy1 || y > iy2;
            const bool mark = Wt_Pixel(x, y) == FOCUS_CI;
            if (frame && !mark) ++missing;
            if (!frame && mark) ++inside;
        }
    if (missing || inside) {
        *why = "focus colour round " + std::to_string(bx1) + "," + std::to_string(by1) + " .. " + std::to_string(bx2) +
               "," + std::to_string(by2) + ": " + std::to_string(missing) + " pixels of the frame missing, " +
               std::to_string(inside) + " inside it";
        return false;
    }
    *x1 = ix1;
    *y1 = iy1;
    *x2 = ix2;
    *y2 = iy2;
    return true;
}

std::vector<int> Kit_Screen_Pixels() {
    std::vector<int> pixels;
    pixels.reserve(static_cast<std::size_t>(NPIXEL_X) * NPIXEL_Y);
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) pixels.push_back(Wt_Pixel(x, y));
    return pixels;
}

std::vector<Kit_Box> Kit_Focus_Marks() {
    const std::vector<int> pixels = Kit_Screen_Pixels();
    std::vector<char> seen(pixels.size(), 0);
    std::vector<Kit_Box> marks;
    std::vector<std::size_t> todo;
    for (std::size_t start = 0; start < pixels.size(); ++start) {
        if (pixels[start] != FOCUS_CI || seen[start]) continue;
        Kit_Box b{NPIXEL_X, NPIXEL_Y, -1, -1};
        seen[start] = 1;
        todo.assign(1, start);
        while (!todo.empty()) {
            const std::size_t k = todo.back();
            todo.pop_back();
            const int x = static_cast<int>(k % static_cast<std::size_t>(NPIXEL_X));
            const int y = static_cast<int>(k / static_cast<std::size_t>(NPIXEL_X));
            b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= NPIXEL_X || ny >= NPIXEL_Y) continue;
                    const std::size_t n = static_cast<std::size_t>(ny) * static_cast<std::size_t>(NPIXEL_X) + static_cast<std::size_t>(nx);
                    if (seen[n] || pixels[n] != FOCUS_CI) continue;
                    seen[n] = 1;
                    todo.push_back(n);
                }
        }
        marks.push_back(b);
    }
    return marks;
}

std::vector<unsigned char> Kit_Typable_Bytes() {
    std::vector<unsigned char> bytes = {0x14, 0x15};
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F) bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

std::string Kit_Key_Line(unsigned char b) {
    if (b < 0x20) return "type " + cp437::To_Utf8(std::string(1, static_cast<char>(b))) + "\n";
    return "key " + std::to_string(b) + "\n";
}
