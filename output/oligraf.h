// Graphic blocks of the output list: the start of a "#SHOWGRAFIC" block by
// the graphics core (header with its two caption groups, the kind line -1
// and the scaled frame), which also sets the scales, the rotation and the
// axis orientation that every drawing primitive uses until the next block;
// and the text angle of the block.
//
// The block's lines go to the graphic stream of the drawing state
// (output/uoliplot.h); the caller draws, then writes the end line " -1"
// itself. Numbers are written in the C numeric form, never as -0.
#pragma once
#include <cstdio>

// Size of one caption, terminator included.
inline constexpr int BLOCK_CAPTION_SIZE = 80;

// Six captions: group 1 captions 1..3, then group 2 captions 1..3. A caption
// is present when its first byte is not the terminator; a caption fills at
// most its 80 bytes and ends at its first line end.
struct Block_Captions {
    char captions[6][BLOCK_CAPTION_SIZE];
};

// Starts a block on file (an output-list document; NULL: the block state is
// set, nothing is written) for the model frame (x1, y1)-(x2, y2) with the
// paper centimetres per model unit in x and y and the block's rotation
// (radians; below 0.0005 in size it counts as none); captions may be NULL.
// The frame's direction gives the axis directions: y2 <= y1 makes the y axis
// run down, and an open plot file then mirrors its y about y1 + y2.
// PLOT_OK, or PLOT_ERR_VALUE for a non-finite frame, scale or rotation: then
// nothing is written and the graphic stream is off until the next block.
int Plot_Begin_Oli_Graphic_XY(FILE* file, double x1, double y1, double x2, double y2,
                              double scale_x, double scale_y, double rotation,
                              const Block_Captions* captions);
// The same with one scale for x and y.
int Plot_Begin_Oli_Graphic(FILE* file, double x1, double y1, double x2, double y2, double scale,
                           double rotation, const Block_Captions* captions);

// text_angle = a times the block's axis sign, reduced by whole turns while
// above 2 pi (exactly 2 pi and negative angles stay). A non-finite angle
// gives 0.
void Plot_Set_Text_Angle(double a);
double Plot_Get_Text_Angle();
