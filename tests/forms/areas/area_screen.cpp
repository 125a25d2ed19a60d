// Shared set-up of the area tests.
#include "area_screen.h"

#include <dirent.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/bitmap.h"
#include "platform/propsheet.h"

namespace {
bool started = false;

void Remove_Tree(const std::string& d) {
    std::vector<std::string> names;
    if (DIR* h = opendir(d.c_str())) {
        while (dirent* e = readdir(h)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(d + "/" + n);
        }
        closedir(h);
    }
    for (const auto& n : names) unlink(n.c_str());
    rmdir(d.c_str());
}
}  // namespace

void Area_Test_Start_Screen() {
    if (started) return;
    setenv("WT_PRESENTER", "headless", 1);
    setenv("WT_SCREEN", "1024x768", 1);
    unsetenv("WT_EVENT_SCRIPT");
    Wt_Set_Close_Ends_Process(0);
    RWBSetCloseFct(nullptr);
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
    started = true;
}

void Area_Test_Open_Sheet() {
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, -2);
}

void AreaScreen::SetUp() {
    Area_Test_Start_Screen();
    Area_Delete_All();
    Wt_Events_Reset();
    Wt_Set_Close_Ends_Process(0);
    M_XPOS = M_YPOS = 0;
    M_SCROLL = 0;
    pxBuff(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSBop(0);
    pxSLn(0);
    pxBgc(BLACK_CI);
    pxCls();
    Area_Test_Open_Sheet();
    char tmpl[] = "/tmp/wt_areas_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
}

void AreaScreen::TearDown() {
    Area_Delete_All();
    Undefine_Prop_Sheet();
    Wt_Events_Reset();
    Remove_Tree(dir);
}

std::int64_t AreaScreen::Rgb(int x, int y) {
    int i = Wt_Pixel(x, y);
    return i < 0 ? -1 : static_cast<std::int64_t>(Wt_Palette_Rgb(i));
}

void AreaScreen::Script(const std::string& text) {
    Wt_Events_Reset();
    Set_MouseWheel_Activity(1);  // as the program's start-up does
    ASSERT_EQ(Wt_Load_Event_Script_Text(text, "test"), 0);
}

bool AreaScreen::Near(std::int64_t got, std::uint32_t want, int tolerance) {
    if (got < 0) return false;
    for (int shift : {0, 8, 16}) {
        int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
        if (a - b > tolerance || b - a > tolerance) return false;
    }
    return true;
}

int AreaScreen::Count(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (Rgb(x, y) == rgb) ++n;
    return n;
}

std::string AreaScreen::Write_Bmp(const std::string& name, int w, int h,
                                  std::uint32_t (*pixel)(int, int, void*), void* ctx) {
    int row = (w * 3 + 3) & ~3;
    std::string data;
    for (int y = h - 1; y >= 0; --y) {
        std::string r;
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = pixel(x, y, ctx);
            r += static_cast<char>(c & 0xFF);
            r += static_cast<char>((c >> 8) & 0xFF);
            r += static_cast<char>((c >> 16) & 0xFF);
        }
        r.append(static_cast<std::size_t>(row) - r.size(), '\0');
        data += r;
    }
    auto u32 = [](std::uint32_t v) {
        std::string s(4, '\0');
        for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    auto u16 = [](std::uint32_t v) {
        std::string s(2, '\0');
        s[0] = static_cast<char>(v & 0xFF);
        s[1] = static_cast<char>((v >> 8) & 0xFF);
        return s;
    };
    std::string bytes = "BM" + u32(54 + data.size()) + u32(0) + u32(54) + u32(40) + u32(w) + u32(h) +
                        u16(1) + u16(24) + u32(0) + u32(data.size()) + u32(2835) + u32(2835) + u32(0) +
                        u32(0) + data;
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::uint32_t> AreaScreen::Read_Png(const std::string& path, int* w, int* h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) return {};
    *w = static_cast<int>(image.width);
    *h = static_cast<int>(image.height);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(*w) * *h);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (static_cast<std::uint32_t>(buf[3 * i]) << 16) |
                 (static_cast<std::uint32_t>(buf[3 * i + 1]) << 8) | buf[3 * i + 2];
    return out;
}
