// The program's own pictures that output lists name by "%FONT%\<name>"
// (the comment logo, the load-case and diameter symbols, the actions
// library's symbols): small vector pictures in the folder "pictures" of the
// private data directory, read and drawn by the renderer.
//
// A picture file is text (CP437), one command a line, ';' starts a comment:
//   size W H              extent in cm (the picture's upper left corner is
//                         its place; x to the right, y down, in cm)
//   pen R G B WIDTH       line colour (0..255) and width in mm
//   brush R G B           fill colour; "brush none" fills nothing
//   line X1 Y1 X2 Y2
//   rect X1 Y1 X2 Y2      filled with the brush and outlined with the pen
//   poly N X1 Y1 ... XN YN  closed polygon, filled and outlined
//   circle CX CY R        filled and outlined
//   text X Y SIZE «TEXT»  text of SIZE mm, its baseline starting at (X, Y)
// "size" comes first; lengths are finite and at most 100 (cm, mm).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct Oli_Picture_Item {
    int kind = 0;                  // OLI_PICTURE_LINE ...
    std::vector<double> values;    // coordinates in cm (text: x, y, size in mm)
    double pen[4] = {0, 0, 0, 0.2};  // r, g, b (0..1), width in mm
    double brush[3] = {1, 1, 1};
    bool fill = true;
    std::string text;              // CP437
};
inline constexpr int OLI_PICTURE_LINE = 1, OLI_PICTURE_RECT = 2, OLI_PICTURE_POLY = 3, OLI_PICTURE_CIRCLE = 4,
                     OLI_PICTURE_TEXT = 5;

struct Oli_Vector_Picture {
    double width = 0.0, height = 0.0;  // cm
    std::vector<Oli_Picture_Item> items;
};

// Parses a picture file's text. 0, or the number (from 1) of the first line
// that cannot be taken (the picture then holds nothing).
int Oli_Read_Vector_Picture(const char* data, std::size_t size, Oli_Vector_Picture* picture);
// Reads the picture of the name (without folder; looked up without regard
// to case) from the picture folder. False when there is none or it is
// faulty.
bool Oli_Load_Vector_Picture(const std::string& name, Oli_Vector_Picture* picture);
// The picture folder: set by the caller (a host, a test), else "pictures" in
// the private data directory. NULL or "" returns to that.
void Oli_Set_Picture_Directory(const char* directory);
std::string Oli_Picture_Directory();
