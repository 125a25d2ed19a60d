// Picture pop-ups with their zoom animation, the visual-check button, texts
// in a colour or a state colour, bars and the shading of colours.
#include "forms/picpopup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"

// An eye: the lens outline with iris and pupil.
const unsigned char Screen_Check_Picture[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x07, 0xFC, 0x00, 0x00,
    0x00, 0x3C, 0x07, 0x80, 0x00,
    0x00, 0xE0, 0x00, 0xE0, 0x00,
    0x03, 0x01, 0xF0, 0x18, 0x00,
    0x06, 0x02, 0x08, 0x0C, 0x00,
    0x08, 0x04, 0x04, 0x02, 0x00,
    0x30, 0x04, 0xE4, 0x01, 0x80,
    0x60, 0x09, 0xF2, 0x00, 0xC0,
    0x60, 0x09, 0xF2, 0x00, 0xC0,
    0x30, 0x04, 0xE4, 0x01, 0x80,
    0x08, 0x04, 0x04, 0x02, 0x00,
    0x06, 0x02, 0x08, 0x0C, 0x00,
    0x03, 0x01, 0xF0, 0x18, 0x00,
    0x00, 0xE0, 0x00, 0xE0, 0x00,
    0x00, 0x3C, 0x07, 0x80, 0x00,
    0x00, 0x07, 0xFC, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00,
};

namespace {

// The picture picked when a pop-up of the kind was last closed (1..count);
// 0 counts as not yet known.
struct Pick_Memory {
    int picked = 0;
};
Pick_Memory Choice_Pick;
Pick_Memory List_Pick;

constexpr int kNoneCode = SCREEN_PICTURE_NONE;

int Text_Width(const char* text) {
    int x1, y1, x2, y2;
    pxQTxX(text ? text : "", -1, &x1, &y1, &x2, &y2);
    return x2;
}

// Steps 8 to 10 of both pop-ups: the free area, the keyboard focus on the
// picture picked last (else the first), the edit and the memory of the
// pick; returns the code. The pointer stays where the user put it.
int Run_Picture_Sheet(int x1, int y1, int x2, int y2, int count, const std::vector<int>& buttons,
                      Pick_Memory& memory) {
    Add_Escape_Area_to_PS(x1, y1, x2, y2, 0, kNoneCode);
    Set_ClickOutsideEvent_to_PS(kNoneCode);
    const int last = memory.picked >= 1 && memory.picked <= count ? memory.picked : 1;
    if (!buttons.empty()) Set_Focus_to_Item_of_PS(buttons[static_cast<std::size_t>(last - 1)]);
    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    int code = Edit_Prop_Sheet();
    GetRWBMessage(RWB_EV_LEFT_UP, nullptr);
    if (code >= 1 && code <= count) memory.picked = code;
    Undefine_Prop_Sheet();
    return code == count + 1 ? SCREEN_PICTURE_CLOSED : code;
}

// One picture button with a snapped face (added before the strip is drawn).
int Add_Picture_Button(int x, int y, int code, const RWB_Image* image, const char* comment) {
    int button = Add_Single_Button_to_PS(x, y, 1, code, nullptr, image, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    if (comment) Set_Comment_to_Button_PS(button, comment);
    return button;
}

const char* Comment(const Screen_Picture_Request& r, int i) {
    return r.comments ? r.comments[i] : nullptr;
}

// HLS helpers (components 0..1, hue in degrees).
double Hls_Value(double n1, double n2, double hue) {
    if (hue > 360.0) hue -= 360.0;
    else if (hue < 0.0) hue += 360.0;
    if (hue < 60.0) return n1 + (n2 - n1) * hue / 60.0;
    if (hue < 180.0) return n2;
    if (hue < 240.0) return n1 + (n2 - n1) * (240.0 - hue) / 60.0;
    return n1;
}

int Component(double v) {
    double r = v * 255.0;
    r = r >= 0.0 ? r + 0.5 : r - 0.5;
    if (!(r > 0.0)) return 0;  // also NaN
    if (r >= 255.0) return 255;
    return static_cast<int>(r);
}

}  // namespace

// ---- Zoom animation --------------------------------------------------------------------

void Screen_Flash_Line(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2, int pixels) {
    (void)pixels;
    const int keep = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    for (int i = 0; i <= 6; ++i) {
        const int a = x1 + static_cast<int>(static_cast<long long>(i) * (static_cast<long long>(X1) - x1) / 6);
        const int b = y1 + static_cast<int>(static_cast<long long>(i) * (static_cast<long long>(Y1) - y1) / 6);
        const int c = x2 + static_cast<int>(static_cast<long long>(i) * (static_cast<long long>(X2) - x2) / 6);
        const int d = y2 + static_cast<int>(static_cast<long long>(i) * (static_cast<long long>(Y2) - y2) / 6);
        pxFrame(a, b, c, d);
        pxFlsh();
        RWBSleep(10);
        pxFrame(a, b, c, d);
    }
    pxFgc(keep);
    pxSBop(0);
}

// ---- Picture pop-ups ---------------------------------------------------------------------

int Screen_Picture_Choice(Screen_Picture_Request r) {
    const int n = r.count, w = r.width, h = r.height;
    if (n < 1) return kNoneCode;
    Pop_RFont(0);
    const int tw = Text_Width(r.title);
    const int rh = RFONT_HEIGHT;
    const int buttons = n * w + 5 * (n - 1);
    int sheet_w, start, title_x, first_x;
    if (tw <= buttons + 16) {
        sheet_w = buttons + 16;
        start = 7;
        title_x = (sheet_w - tw) / 2;
        first_x = 8;
    } else {
        sheet_w = tw + 16;
        title_x = 8;
        first_x = (sheet_w - buttons) / 2;
        start = first_x - 1;
    }
    const int sheet_h = rh + 12 + h + 8;
    int x1 = r.x1, y1 = r.y1, x2 = r.x1 + sheet_w, y2 = r.y1 + sheet_h;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Screen_Flash_Line(r.origin_x, r.origin_y, r.origin_x + sheet_w / 2, r.origin_y + sheet_h / 2, x1, y1,
                      x2, y2, 0);

    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);
    pxFgc(BLACK_CI);
    pxText(x1 + title_x, y1 + rh + 6, r.title ? r.title : "", -1);
    pxText(x1 + title_x - 1, y1 + rh + 6, r.title ? r.title : "", -1);
    Push_RFont();

    std::vector<RWB_Image> images(static_cast<std::size_t>(n), RWB_Image{w, h, nullptr, 0});
    std::vector<int> handles(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        handles[static_cast<std::size_t>(i)] =
            Add_Picture_Button(x1 + start + i * (w + 5), y1 + rh + 12, i + 1,
                               &images[static_cast<std::size_t>(i)], Comment(r, i));
    if (r.bitmap)
        pxDrawTransparentDIB(r.bitmap, x1 + start + 1, y1 + rh + 13, x1 + start + n * (w + 5) + 1,
                             y1 + rh + 12 + h + 1, 201, -1, 192, 192, 192);
    for (int handle : handles) Snap_Colored_Layout_of_Single_Button(handle);

    (void)first_x;
    return Run_Picture_Sheet(x1, y1, x2, y2, n, handles, Choice_Pick);
}

int Screen_Picture_List(Screen_Picture_Request r) {
    const int n = r.count, w = r.width, h = r.height;
    if (n < 1) return kNoneCode;
    Pop_RFont(0);
    const int tw = Text_Width(r.title);
    const int rh = RFONT_HEIGHT;
    int sheet_w = std::max(w + 16, tw + 16);
    for (int i = 0; i < n; ++i)
        if (const char* c = Comment(r, i)) sheet_w = std::max(sheet_w, w + Text_Width(c) + 21);
    const int sheet_h = rh + n * (h + 5) + 15;
    int x1 = r.x1, y1 = r.y1, x2 = r.x1 + sheet_w, y2 = r.y1 + sheet_h;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Screen_Flash_Line(r.origin_x, r.origin_y, r.origin_x + sheet_w / 2, r.origin_y + sheet_h / 2, x1, y1,
                      x2, y2, 0);

    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);
    pxFgc(BLACK_CI);
    pxText(x1 + 8, y1 + rh + 6, r.title ? r.title : "", -1);
    pxText(x1 + 9, y1 + rh + 6, r.title ? r.title : "", -1);

    std::vector<RWB_Image> images(static_cast<std::size_t>(n), RWB_Image{w, h, nullptr, 0});
    std::vector<int> handles(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int row = y1 + rh + 12 + i * (h + 5);
        handles[static_cast<std::size_t>(i)] = Add_Picture_Button(
            x1 + sheet_w - w - 8, row, i + 1, &images[static_cast<std::size_t>(i)], Comment(r, i));
        if (const char* c = Comment(r, i)) pxText(x1 + 8, row + (h + rh) / 2 + 1, c, -1);
    }
    if (r.bitmap)
        pxDrawTransparentDIB(r.bitmap, x1 + sheet_w - w - 7, y1 + rh + 13, x1 + sheet_w - 7,
                             y1 + rh + 12 + n * (h + 5) + 1, 201, -1, 192, 192, 192);
    for (int handle : handles) Snap_Colored_Layout_of_Single_Button(handle);

    int code = Run_Picture_Sheet(x1, y1, x2, y2, n, handles, List_Pick);
    Push_RFont();
    return code;
}

int Screen_Add_Check_Button(int x, int y, int code) {
    static const RWB_Image image = {35, 20, Screen_Check_Picture, 0};
    int button = Add_Single_Button_to_PS(x, y, 1, code, nullptr, &image, 0);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

// ---- Texts and bars -------------------------------------------------------------------------

void Screen_Draw_Text(int x, int y, const char* text, int font, int colour) {
    if (!text) return;
    const int keep = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(keep);
}

void Screen_Draw_State_Text(int x, int y, const char* text, int font, int state) {
    const int colour = state == -1 ? -6 : state == 0 ? -1 : -9;
    Screen_Draw_Text(x, y, text, font, colour);
}

namespace {
int Bar_End(int x, double value) {
    const double end = x + 8.0 * value;
    if (std::isnan(end)) return x;
    return static_cast<int>(std::clamp(end, -1e9, 1e9));
}
}  // namespace

void Screen_Fill_Bar(int x, int y, double value, int colour) {
    pxFgc(colour);
    pxRect(x - 1, y + 3, Bar_End(x, value), y - 10);
}

void Screen_Draw_Bar(int x, int y, double value) {
    const int keep = pxQFgc();
    pxFgc(GetRWBColor(-1));
    pxRect(x - 1, y + 3, Bar_End(x, value), y - 10);
    pxFgc(keep);
}

// ---- Shading ------------------------------------------------------------------------------------

void Shade_RGB(int* red, int* green, int* blue, double percent) {
    if (!red || !green || !blue) return;
    const double r = *red / 255.0, g = *green / 255.0, b = *blue / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double l = (mx + mn) / 2.0, s = 0.0, hue = 0.0;
    if (l > 0.0 && mx != mn) {
        const double delta = mx - mn;
        s = l <= 0.5 ? delta / (mx + mn) : delta / (2.0 - mx - mn);
        if (r == mx) hue = (g - b) / delta;
        else if (g == mx) hue = 2.0 + (b - r) / delta;
        else hue = 4.0 + (r - g) / delta;
        hue *= 60.0;
        if (hue < 0.0) hue += 360.0;
    }
    l *= 1.0 + percent / 100.0;
    const double m2 = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    double R, G, B;
    if (!(m2 > 0.0)) {
        R = G = B = 0.0;
    } else if (s == 0.0) {
        R = G = B = l;
    } else {
        const double m1 = 2.0 * l - m2;
        R = Hls_Value(m1, m2, hue + 120.0);
        G = Hls_Value(m1, m2, hue);
        B = Hls_Value(m1, m2, hue - 120.0);
    }
    *red = Component(R);
    *green = Component(G);
    *blue = Component(B);
}

int Shade_Color(int colour, double percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Shade_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
