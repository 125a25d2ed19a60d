// Texts on the screen: the window library's raster fonts (selected by font
// code) and its graphic text (any height, expansion, spacing and angle).
// Glyphs come from the DejaVu fonts through FreeType as 1-bit images, in the
// drawing colour, raster operation and viewport of pixel.h. Texts are CP437
// bytes; every byte is drawn as the glyph cp437::Display gives, except the
// control bytes below 0x20 other than 0x14 and 0x15, which draw nothing.
//
// Font codes (flag bits from 0x10000 up are the callers' and are ignored
// here: bold and shading are drawn by the caller):
//   code         face                 pixel size  use
//   0, 4096      DejaVu Sans          12          standard
//   4097         DejaVu Sans Bold     14          titles
//   4098         DejaVu Sans          10          small, subscripts
//   4099         DejaVu Sans          13          list names
//   4100         DejaVu Sans Bold     12          headings
//   4101         DejaVu Sans Mono     12          fixed character cell
//   4102         DejaVu Sans          11          notes
//   any other    as 4096
// The font files are read from the directory named by WT_FONT_DIR, else
// /usr/share/fonts/truetype/dejavu.
#pragma once

// Metrics of the selected raster font in pixels: line height (ascent plus
// descent), character width and the space between characters; the width of
// a character cell is RFONT_WIDTH + RFONT_SPACE.
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

// Loads the font files. Returns 0, or 1 after a message on standard error
// naming a missing or unreadable file (texts then draw nothing). The text
// calls load the fonts themselves on first use when this was not called.
int Init_RFont();
// Selects a font without remembering the previous one.
void Set_RFont(int font);
void pxSFnt(int font);
// Selects a font and remembers the previous one; returns the previous code.
int Pop_RFont(int font);
// Returns to the font that was selected before the matching Pop_RFont;
// returns the code now selected. Without a remembered font nothing changes.
int Push_RFont();
// Code of the selected font.
int Wt_Current_Font();

// Raster text with its baseline starting at (x, y). A length below 0 means
// the whole text; the text also ends at a NUL byte.
void pxText(int x, int y, const char* text, int length);
// Extent of the text in the selected font relative to the start of its
// baseline: x1 = 0, x2 = the advance width, y1 = -ascent, y2 = descent.
void pxQTxX(const char* text, int length, int* x1, int* y1, int* x2, int* y2);
// The rows of the text's topmost and lowest set pixel in the selected font,
// relative to its baseline (above it negative), as pxText draws it; false
// for a text that sets no pixel (empty, blanks, no fonts).
bool Wt_Text_Ink(const char* text, int length, int* top, int* bottom);
// Raster text placed by flags: orientation 0 (left to right), 256 (upwards),
// 512 (upside down), 1024 (downwards), plus a placement in the low byte:
// 0 the baseline starts at (x1, y1); 200 + h + v places the text's box in the
// rectangle (a point when both corners are equal), h: 1 left, 2 centred,
// 3 right; v: 0 top, 4 bottom, 8 centred. A rectangle with an area clips
// the text.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int flags);

// Graphic text settings: orientation, character height in pixels (the em
// size, initially 12), horizontal expansion factor (initially 1) and the
// space added between characters as a fraction of the height (initially 0).
// The baseline runs at pi - angle, counter-clockwise on the screen, so
// pxOrnt (pi, 0) gives ordinary text (the initial setting) and pxOrnt
// (pi - t, 0) text along a line of direction t; the second value is kept
// but changes nothing.
void pxOrnt(double angle, double path);
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
// Graphic text placed by the placement part of the flags as for pxBTxt,
// turned by the orientation.
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int flags);
// Unturned extent of a graphic text as for pxQTxX.
void pxQGTX(const char* text, int length, int* x1, int* y1, int* x2, int* y2);

// Forgets the remembered fonts, selects 4096 and the initial graphic text
// settings (Init_Grafik_Mode calls it).
void Wt_Fonts_Reset();

// Closes the font files; the next text call or Init_RFont loads them again.
void Wt_Fonts_Unload();

// Number of set pixels that the glyph of a CP437 byte has in the selected
// font (for tests of the code page table).
int Wt_Glyph_Pixels(unsigned char byte);
