// The property sheet's services of the scrollable view areas, stood in for
// here until the platform's property sheets provide them: a table of sheet
// areas that keeps and clamps their scroll offsets, no displacement, a
// two-tone sunken frame; tree images are not drawn.
#include "forms/areas/area_env.h"

#include "platform/pixel.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

struct Sheet_Area {
    int x1, y1, x2, y2;
    int content_width, content_height;
    int scroll_x, scroll_y;
    int active;
    int frame;
};

std::map<int, Sheet_Area> sheet_areas;
int next_handle = 1;

}  // namespace

int Area_Env_Add_Sheet_Area(int x1, int y1, int x2, int y2, Area*) {
    int h = next_handle++;
    sheet_areas[h] = Sheet_Area{x1, y1, x2, y2, 0, 0, 0, 0, 1, 1};
    return h;
}

int Area_Env_Add_Slider(int, int vertical) { return vertical ? 2 : 1; }

void Area_Env_Resize_Origin(int handle, int w, int h) {
    auto it = sheet_areas.find(handle);
    if (it == sheet_areas.end()) return;
    it->second.content_width = w;
    it->second.content_height = h;
}

void Area_Env_Set_Scroll(int handle, int x, int y) {
    auto it = sheet_areas.find(handle);
    if (it == sheet_areas.end()) return;
    Sheet_Area& s = it->second;
    s.scroll_x = std::clamp(x, 0, std::max(0, s.content_width - (s.x2 - s.x1)));
    s.scroll_y = std::clamp(y, 0, std::max(0, s.content_height - (s.y2 - s.y1)));
}

void Area_Env_Inquire_Scroll(int handle, int* x, int* y) {
    auto it = sheet_areas.find(handle);
    int sx = 0, sy = 0;
    if (it != sheet_areas.end()) {
        sx = it->second.scroll_x;
        sy = it->second.scroll_y;
    }
    if (x) *x = sx;
    if (y) *y = sy;
}

void Area_Env_Change_Activity(int handle, int state) {
    auto it = sheet_areas.find(handle);
    if (it != sheet_areas.end()) it->second.active = state;
}

void Area_Env_Change_Slider_Activity(int, int) {}

void Area_Env_Set_Frameflag(int handle, int flag) {
    auto it = sheet_areas.find(handle);
    if (it != sheet_areas.end()) it->second.frame = flag;
}

void Area_Env_Reshape(int handle, int x1, int y1, int x2, int y2) {
    auto it = sheet_areas.find(handle);
    if (it == sheet_areas.end()) return;
    it->second.x1 = x1;
    it->second.y1 = y1;
    it->second.x2 = x2;
    it->second.y2 = y2;
}

void Area_Env_Sheet_Displacement(int* dx, int* dy) {
    if (dx) *dx = 0;
    if (dy) *dy = 0;
}

void Area_Env_Draw_Sunken_Frame(int x1, int y1, int x2, int y2) {
    int dark = Nearest_Color_Index(128, 128, 128);
    int light = Nearest_Color_Index(255, 255, 255);
    pxFgc(dark);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(light);
    pxLine(x2, y1, x2, y2);
    pxLine(x1, y2, x2, y2);
}

void Area_Env_Draw_Tree_Image(const void*, int, int, int) {}
