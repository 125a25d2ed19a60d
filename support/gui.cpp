// Drawing utilities: text measuring, framed text areas, rubber band, button
// reset, line hit test and picture pop-ups.
#include "support/gui.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/bitmap.h"
#include "platform/curob.h"
#include "platform/events.h"
#include "platform/filefind.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/rpcfile.h"
#include "platform/rwbenv.h"

static int Gui_Hit_Tolerance = 3;

namespace {

// The program's own OK picture: 32 x 21 pixels, "OK" in a frame.
constexpr const char* Ok_Rows[21] = {
    "................................",
    "................................",
    "..XXXXXXXXXXXXXXXXXXXXXXXXXXXX..",
    "..X..........................X..",
    "..X..........................X..",
    "..X......XXXXX....XX....XX...X..",
    "..X.....XX...XX...XX...XX....X..",
    "..X....XX.....XX..XX..XX.....X..",
    "..X....XX.....XX..XX.XX......X..",
    "..X....XX.....XX..XXXX.......X..",
    "..X....XX.....XX..XXX........X..",
    "..X....XX.....XX..XXXX.......X..",
    "..X....XX.....XX..XX.XX......X..",
    "..X....XX.....XX..XX..XX.....X..",
    "..X.....XX...XX...XX...XX....X..",
    "..X......XXXXX....XX....XX...X..",
    "..X..........................X..",
    "..X..........................X..",
    "..XXXXXXXXXXXXXXXXXXXXXXXXXXXX..",
    "................................",
    "................................",
};

struct Ok_Bits {
    unsigned char bytes[21 * 4];
};

constexpr Ok_Bits Make_Ok_Bits() {
    Ok_Bits b{};
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 32; ++c)
            if (Ok_Rows[r][c] == 'X') b.bytes[r * 4 + c / 8] |= static_cast<unsigned char>(0x80 >> (c % 8));
    return b;
}

constexpr Ok_Bits Ok_Picture_Bits = Make_Ok_Bits();
const RWB_Image Ok_Picture{32, 21, Ok_Picture_Bits.bytes, 0};

}  // namespace

// ---- Text measuring ----------------------------------------------------------------

void Gui_Line(int colour, int x1, int y1, int x2, int y2) {
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
}

int Gui_Text_Width(const char* text) {
    if (!text) return 0;
    int x1, y1, x2, y2;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

int Gui_Text_Width_In_Font(const char* text, int font) {
    if (!text) return 0;
    Pop_RFont(font);
    int w = Gui_Text_Width(text);
    Push_RFont();
    return w;
}

int Gui_Text_Width_Standard(const char* text) { return Gui_Text_Width_In_Font(text, FONT_STANDARD); }

int Gui_Item_Text_Width(const char* text, int font) {
    return Gui_Text_Width_In_Font(text ? text : "", font & 0xEFFFF) + 3;
}

// ---- Direct drawing ------------------------------------------------------------------

void Gui_Draw_Text_Area(int x1, int y1, int x2, int y2, const char* text, int flags, int frame, int font,
                        int text_colour, int fill_colour) {
    int keep_colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    int ix1 = x1, iy1 = y1, ix2 = x2, iy2 = y2;
    if (frame > 0) {
        Draw_Funny_Area_to_PS(frame, x1, y1, x2, y2, 0);
        int inset = frame <= 2 ? 1 : 2;
        ix1 += inset;
        iy1 += inset;
        ix2 -= inset;
        iy2 -= inset;
    }
    if (fill_colour != GUI_NO_COLOUR) {
        pxFgc(fill_colour);
        pxRect(ix1, iy1, ix2, iy2);
    }
    if (text && text_colour != GUI_NO_COLOUR) {
        if (font >= 0) Pop_RFont(font);
        pxFgc(text_colour);
        if (frame > 0) pxBTxt(ix1 + 3, iy1, ix2 - 1, iy2, text, -1, flags);
        else pxBTxt(x1, y1, x2, y2, text, -1, flags);
        if (font >= 0) Push_RFont();
    }
    pxFgc(keep_colour);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}

void Gui_Rubber_Band(int x, int y, int* end_x, int* end_y) {
    Get_Mouse_Event();
    int keep = pxQFgc();
    auto outline = [&](int ex, int ey) {
        pxLine(x, y, ex, y);
        pxLine(ex, y, ex, ey);
        pxLine(ex, ey, x, ey);
        pxLine(x, ey, x, y);
    };
    pxFgc(2);
    pxSBop(3);
    int ex = M_XPOS, ey = M_YPOS;
    outline(ex, ey);
    pxFlsh();
    while (M_LEFT && !Wt_Frame_Closed()) {
        Get_Mouse_Event();
        if (M_XPOS != ex || M_YPOS != ey) {
            outline(ex, ey);
            ex = M_XPOS;
            ey = M_YPOS;
            outline(ex, ey);
            pxFlsh();
        }
    }
    outline(ex, ey);
    pxSBop(0);
    pxFgc(keep);
    pxFlsh();
    if (end_x) *end_x = ex;
    if (end_y) *end_y = ey;
}

void Gui_Reset_Button(int button, int snap, const char* comment) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    if (comment) Set_Comment_to_Button_PS(button, comment);
}

// ---- Hit tests -------------------------------------------------------------------------

void Gui_Set_Hit_Tolerance(int pixels) { Gui_Hit_Tolerance = pixels; }
int Gui_Get_Hit_Tolerance() { return Gui_Hit_Tolerance; }

int Gui_Hit_Line(int x1, int y1, int x2, int y2, int px, int py) {
    double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return 0;
    int t = Gui_Hit_Tolerance;
    if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t || py < std::min(y1, y2) - t ||
        py > std::max(y1, y2) + t)
        return 0;
    double distance = std::fabs(dx * (py - y1) - dy * (px - x1)) / length;
    return distance <= t ? 1 : 0;
}

// ---- Pictures ----------------------------------------------------------------------------

int Gui_Picture_Popup(const char* title, const char* picture, int width, int height) {
    int left = NPIXEL_X / 2 - (width + 4) / 2;
    int top = NPIXEL_Y / 2 - (height + 66) / 2;
    int right = left + width + 2;
    int bottom = top + height + 64;
    int keep_buffer = pxBuff(0);
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, title, 1, 1);
    if (picture) pxDrawTransparentDIB(picture, left + 2, top + 32, left + width + 1, top + height + 31, 201, -1, -1, -1, -1);
    int ok = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, nullptr, &Ok_Picture, 0);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(keep_buffer);
    int code = Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
    return code;
}

void Gui_Draw_Picture_File(const char* name, int x, int y) {
    if (!name) return;
    int keep = pxQFgc();
    pxFgc(Nearest_RGB_Color(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    std::string dir = CurOb_Privat_Datapath() ? CurOb_Privat_Datapath() : "";
    if (!dir.empty() && !Is_Path_Sep(dir.back())) dir += RWB_PATH_SEP;
    std::string bmp = Find_File_Nocase((dir + name + ".BMP").c_str());
    if (!bmp.empty()) pxDrawTransparentDIB(bmp.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    else Draw_RPC_File((dir + name + ".RPC").c_str(), x, y);
    pxFgc(Nearest_RGB_Color(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
    pxFgc(keep);
    pxFlsh();
}
