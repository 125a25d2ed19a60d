// The built-in pictures of the input pages and their conversion into
// tree-view pictures.
#include "panel/screens/page_pictures.h"

#include <algorithm>
#include <cstring>

#include "platform/pixel.h"

namespace {

const char* const Check_On_Art[13] = {
    "0000000000000", "0...........0", "0.111111111.0", "0.1.......1.0", "0.1.....2.1.0",
    "0.1....22.1.0", "0.12..22..1.0", "0.122.22..1.0", "0.1.222...1.0", "0.1..2....1.0",
    "0.111111111.0", "0...........0", "0000000000000",
};
const char* const Check_Off_Art[13] = {
    "0000000000000", "0...........0", "0.111111111.0", "0.1.......1.0", "0.1.......1.0",
    "0.1.......1.0", "0.1.......1.0", "0.1.......1.0", "0.1.......1.0", "0.1.......1.0",
    "0.111111111.0", "0...........0", "0000000000000",
};
const char* const Expanded_Art[11] = {
    "00000000000", "01111111110", "01111111110", "01111111110", "01111111110", "01222222210",
    "01111111110", "01111111110", "01111111110", "01111111110", "00000000000",
};
const char* const Collapsed_Art[11] = {
    "00000000000", "01111111110", "01111211110", "01111211110", "01111211110", "01222222210",
    "01111211110", "01111211110", "01111211110", "01111111110", "00000000000",
};
const char* const Delete_Art[10] = {
    "00.......00", "000.....000", ".000...000.", "..000.000..", "...00000...",
    "...00000...", "..000.000..", ".000...000.", "000.....000", "00.......00",
};

void Build(Page_Picture& p) {
    const int width = std::clamp(p.width, 0, Page_Picture::ROW_BYTES * 8);
    const int height = std::clamp(p.height, 0, Page_Picture::MAX_ROWS);
    const int planes = std::clamp(p.planes, 1, Page_Picture::MAX_PLANES);
    std::memset(p.bits, 0, sizeof p.bits);
    for (int row = 0; row < height; ++row) {
        const char* line = p.art[row];
        for (int col = 0; col < width && line[col]; ++col) {
            const int plane = line[col] - '0';
            if (plane < 0 || plane >= planes) continue;
            p.bits[plane][row * Page_Picture::ROW_BYTES + col / 8] |= static_cast<unsigned char>(0x80 >> (col % 8));
        }
    }
    for (int k = 0; k < planes; ++k) {
        p.palette[k] = Nearest_RGB_Color(p.rgb[k][0], p.rgb[k][1], p.rgb[k][2]);
        p.plane[k] = TreeView_Plane{width, height, Page_Picture::ROW_BYTES, p.bits[k]};
        p.plane_list[k] = &p.plane[k];
    }
    p.image = TreeView_Image{planes, p.palette, 0, p.plane_list};
    p.built = true;
}

}  // namespace

Page_Picture Page_Picture_Check_On = {13, 13, 3, Check_On_Art, {{0, 0, 0}, {128, 128, 128}, {0, 128, 0}}, false, {}, {}, {}, {}, {}};
Page_Picture Page_Picture_Check_Off = {13, 13, 2, Check_Off_Art, {{0, 0, 0}, {128, 128, 128}}, false, {}, {}, {}, {}, {}};
Page_Picture Page_Picture_Expanded = {11, 11, 3, Expanded_Art, {{96, 96, 96}, {255, 255, 255}, {0, 0, 0}}, false, {}, {}, {}, {}, {}};
Page_Picture Page_Picture_Collapsed = {11, 11, 3, Collapsed_Art, {{96, 96, 96}, {255, 255, 255}, {0, 0, 0}}, false, {}, {}, {}, {}, {}};
Page_Picture Page_Picture_Delete = {11, 10, 1, Delete_Art, {{200, 30, 30}}, false, {}, {}, {}, {}, {}};

const void* Page_Picture_Image(Page_Picture& picture) {
    if (!picture.built) Build(picture);
    return &picture.image;
}

void Page_Pictures_Forget() {
    for (Page_Picture* p : {&Page_Picture_Check_On, &Page_Picture_Check_Off, &Page_Picture_Expanded,
                            &Page_Picture_Collapsed, &Page_Picture_Delete})
        p->built = false;
}
