// Where the window stands on a desktop and what it shows in its frame: the
// layout a display allows, the frame's place in the work area, and the
// window's icon. Plain arithmetic on sizes (and the icon's picture): no
// window system is asked here.
#pragma once
#include <cstdint>
#include <vector>

// The layout a display allows: refused (refused = 1) when the display is
// smaller than the minimum on either side; else the room a window has on
// it (the display's usable bounds less the window's frame) when that holds
// the minimum, capped at the display; else the whole display, full screen
// (full_screen = 1: the desktop's panels leave too little room).
struct Wt_Layout_Choice {
    int width;
    int height;
    int full_screen;
    int refused;
};
Wt_Layout_Choice Wt_Choose_Layout(int display_width, int display_height, int room_width, int room_height,
                                  int minimum_width, int minimum_height);
// Where a window's frame of frame_width x frame_height stands in the work
// area (the room the desktop's panels leave, from its corner at area_x,
// area_y): in its middle, never left of or above its corner.
struct Wt_Frame_Place {
    int x;
    int y;
};
Wt_Frame_Place Wt_Place_Frame(int area_x, int area_y, int area_width, int area_height, int frame_width,
                              int frame_height);
// The window's icon: the program's mark (SniQ7.bmp, x 0..19 of its 15
// rows) centred on a square of 20 x 20, as ARGB pixels (0xAARRGGBB) row
// after row; its white and the square's margin are transparent. False (and
// nothing set) when the picture cannot be read.
bool Wt_Window_Icon(std::vector<std::uint32_t>* argb, int* size);
