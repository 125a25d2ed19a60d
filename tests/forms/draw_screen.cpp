// Shared set-up of the drawing, pop-up and field tests.
#include "draw_screen.h"

#include <dirent.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "forms/msglog.h"
#include "forms/widget.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

namespace {

void Start_Screen_Once() {
    if (Wt_Presenter_Kind() != WT_PRESENTER_NONE) return;
    setenv("WT_PRESENTER", "headless", 1);
    setenv("WT_SCREEN", "1024x768", 1);
    unsetenv("WT_EVENT_SCRIPT");
    Wt_Set_Close_Ends_Process(0);
    RWBSetCloseFct(nullptr);
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
}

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

std::string U32(std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

}  // namespace

void DrawScreen::SetUp() {
    Start_Screen_Once();
    Area_Delete_All();
    Wt_Events_Reset();
    Wt_Set_Close_Ends_Process(0);
    M_XPOS = M_YPOS = 0;
    pxBuff(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSBop(0);
    pxSLn(0);
    pxSFA(0);
    pxBgc(BLACK_CI);
    pxCls();
    pxFgc(WHITE_CI);
    Msg_Output_On();
    Msg_Set_Console_Fallback(0);
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, -2);
    sheet_open = true;
    char tmpl[] = "/tmp/wt_draw_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
}

void DrawScreen::TearDown() {
    Widget_Select_Area(-1);
    Area_Delete_All();
    if (sheet_open) Undefine_Prop_Sheet();
    Wt_Events_Reset();
    Remove_Tree(dir);
}

int DrawScreen::Px(int x, int y) { return Wt_Pixel(x, y); }

std::int64_t DrawScreen::Rgb(int x, int y) {
    int i = Wt_Pixel(x, y);
    return i < 0 ? -1 : static_cast<std::int64_t>(Wt_Palette_Rgb(i));
}

int DrawScreen::Inked(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (Rgb(x, y) != 0) ++n;
    return n;
}

void DrawScreen::Script(const std::string& text) {
    Wt_Events_Reset();
    ASSERT_EQ(Wt_Load_Event_Script_Text(text, "test"), 0);
}

std::vector<Area_Item*> DrawScreen::Items(int area, int kind) {
    std::vector<Area_Item*> out;
    Area* a = Area_Get(area);
    for (Area_Item* i = a ? a->first : nullptr; i; i = i->next)
        if (kind == 0 || i->kind == kind) out.push_back(i);
    return out;
}

std::string DrawScreen::Write_Bmp(const std::string& name, int w, int h, std::uint32_t (*pixel)(int, int)) {
    const int row = (w * 3 + 3) & ~3;
    std::string data;
    for (int y = h - 1; y >= 0; --y) {
        std::string r;
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = pixel(x, y);
            r += static_cast<char>(c & 0xFF);
            r += static_cast<char>((c >> 8) & 0xFF);
            r += static_cast<char>((c >> 16) & 0xFF);
        }
        r.append(static_cast<std::size_t>(row) - r.size(), '\0');
        data += r;
    }
    std::string header = "BM" + U32(static_cast<std::uint32_t>(54 + data.size())) + U32(0) + U32(54) + U32(40) +
                         U32(static_cast<std::uint32_t>(w)) + U32(static_cast<std::uint32_t>(h));
    header += std::string("\x01\x00\x18\x00", 4);
    header += U32(0) + U32(static_cast<std::uint32_t>(data.size())) + U32(2835) + U32(2835) + U32(0) + U32(0);
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << header << data;
    return path;
}

std::vector<std::uint32_t> DrawScreen::Read_Png(const std::string& path, int* w, int* h) {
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
