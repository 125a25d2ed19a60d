// The window's layout on a desktop, the frame's place and the icon.
#include "platform/winlayout.h"

#include <algorithm>

#include "platform/bitmap.h"

bool Wt_Window_Icon(std::vector<std::uint32_t>* argb, int* size) {
    constexpr int MARK_WIDTH = 20;
    Wt_Bitmap mark;
    if (Wt_Read_Bmp("SniQ7.bmp", &mark) != WT_BMP_OK || mark.width < MARK_WIDTH || mark.height < 1 ||
        mark.height > MARK_WIDTH)
        return false;
    const int top = (MARK_WIDTH - mark.height) / 2;
    argb->assign(static_cast<std::size_t>(MARK_WIDTH) * MARK_WIDTH, 0);
    for (int y = 0; y < mark.height; ++y)
        for (int x = 0; x < MARK_WIDTH; ++x) {
            const std::uint32_t rgb = mark.rgb[static_cast<std::size_t>(y) * mark.width + x] & 0xFFFFFFu;
            if (rgb != 0xFFFFFFu) (*argb)[static_cast<std::size_t>(top + y) * MARK_WIDTH + x] = 0xFF000000u | rgb;
        }
    *size = MARK_WIDTH;
    return true;
}

Wt_Layout_Choice Wt_Choose_Layout(int display_width, int display_height, int room_width, int room_height,
                                  int minimum_width, int minimum_height) {
    Wt_Layout_Choice choice{0, 0, 0, 0};
    if (display_width < minimum_width || display_height < minimum_height) {
        choice.refused = 1;
        return choice;
    }
    if (room_width >= minimum_width && room_height >= minimum_height) {
        // The room a window has, never more than the display.
        choice.width = std::min(room_width, display_width);
        choice.height = std::min(room_height, display_height);
        return choice;
    }
    // The desktop's panels leave too little: the whole display.
    choice.width = display_width;
    choice.height = display_height;
    choice.full_screen = 1;
    return choice;
}

Wt_Frame_Place Wt_Place_Frame(int area_x, int area_y, int area_width, int area_height, int frame_width,
                              int frame_height) {
    return Wt_Frame_Place{area_x + std::max(0, (area_width - frame_width) / 2),
                          area_y + std::max(0, (area_height - frame_height) / 2)};
}
