// Vector pictures (".RPC" files) of the window library.
//
// The file is text, one command a line, coordinates in pixels relative to
// the point the picture is drawn at; numbers are integers; unknown or broken
// lines are skipped:
//   C r g b              drawing colour (0..255 each)
//   L x1 y1 x2 y2        line
//   R x1 y1 x2 y2        filled rectangle
//   T x y text           text (CP437) in the standard font, baseline at y
//   ; ...                comment
#pragma once

// Draws the picture file at (x, y); the file name is looked up without
// regard to case. 0 when drawn, 1 when the file cannot be read.
int Draw_RPC_File(const char* file, int x, int y);
// Draws the commands of a picture held in memory; returns the number of
// commands drawn.
int Draw_RPC_Text(const char* bytes, int length, int x, int y);
