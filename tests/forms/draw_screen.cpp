// Shared set-up of the drawing, pop-up and field tests.
#include "draw_screen.h"

#include "forms/msglog.h"
#include "forms/widget.h"
#include "kit/screen.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"


void DrawScreen::SetUp() {
    Kit_Start_Screen("1024x768", KIT_SHEETS);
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
    scratch = std::make_unique<Kit_Scratch>("wt_draw");
    dir = scratch->path();
}

void DrawScreen::TearDown() {
    Widget_Select_Area(-1);
    Area_Delete_All();
    if (sheet_open) Undefine_Prop_Sheet();
    Wt_Events_Reset();
    scratch.reset();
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

void DrawScreen::Script(const std::string& text) { Kit_Script(text); }

std::vector<Area_Item*> DrawScreen::Items(int area, int kind) {
    std::vector<Area_Item*> out;
    Area* a = Area_Get(area);
    for (Area_Item* i = a ? a->first : nullptr; i; i = i->next)
        if (kind == 0 || i->kind == kind) out.push_back(i);
    return out;
}

std::string DrawScreen::Write_Bmp(const std::string& name, int w, int h, std::uint32_t (*pixel)(int, int)) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y * w + x)] = pixel(x, y);
    return scratch->Write(name, Kit_Bmp(w, h, 24, px));
}

std::vector<std::uint32_t> DrawScreen::Read_Png(const std::string& path, int* w, int* h) {
    return Kit_Read_Png(path, w, h);
}
