// Pictures of the program: BMP files (8 bit with palette, 24 bit), drawn
// whole or one cell of a strip, with a transparent RGB key. Names are looked
// up as picfind.h describes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picfind.h"  // the lookup of the pictures (Wt_Find_Picture)

// A decoded picture, row after row from the top, each pixel 0xRRGGBB.
struct Wt_Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
};

// Results of the picture calls.
inline constexpr int WT_BMP_OK = 0;
inline constexpr int WT_BMP_MISSING = 1;  // no such file
inline constexpr int WT_BMP_BROKEN = 2;   // not a BMP of 8 or 24 bits, or damaged

// Decodes a BMP held in memory; every size is checked against the data
// before anything is allocated.
int Wt_Parse_Bmp(const unsigned char* data, std::size_t size, Wt_Bitmap* out);
// Reads a picture file (looked up as described above).
int Wt_Read_Bmp(const char* name, Wt_Bitmap* out);

// Draws the whole picture into the rectangle x1..y2. The mode places it
// without scaling: 200 + h + v as for pxBTxt (201 top left, 210 centred),
// any other mode top left; what exceeds the rectangle is cut off. The
// transparent colour is the RGB of the palette index key_index when that is
// 0 or more, else r, g, b; a negative component means no transparent colour.
// Returns WT_BMP_OK, or an error after which nothing was drawn.
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int key_index,
                         int r, int g, int b);
// The same for the part sx1..sx2, sy1..sy2 of the picture (one cell of a
// strip; both corners included, cut to the picture).
int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1,
                                int x2, int y2, int mode, int key_index, int r, int g, int b);
