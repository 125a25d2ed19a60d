// Shared set-up of the area tests.
#include "area_screen.h"

#include "kit/screen.h"
#include "platform/bitmap.h"
#include "platform/propsheet.h"

void Area_Test_Start_Screen() { Kit_Start_Screen("1024x768", KIT_SHEETS | KIT_PICTURES); }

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
    scratch = std::make_unique<Kit_Scratch>("wt_areas");
    dir = scratch->path();
}

void AreaScreen::TearDown() {
    Area_Delete_All();
    Undefine_Prop_Sheet();
    Wt_Events_Reset();
    scratch.reset();
}

std::int64_t AreaScreen::Rgb(int x, int y) {
    int i = Wt_Pixel(x, y);
    return i < 0 ? -1 : static_cast<std::int64_t>(Wt_Palette_Rgb(i));
}

void AreaScreen::Script(const std::string& text) {
    Kit_Script(text, true);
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
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y * w + x)] = pixel(x, y, ctx);
    return scratch->Write(name, Kit_Bmp(w, h, 24, px));
}

std::vector<std::uint32_t> AreaScreen::Read_Png(const std::string& path, int* w, int* h) {
    return Kit_Read_Png(path, w, h);
}
