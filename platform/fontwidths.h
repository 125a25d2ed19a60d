// Widths of texts in the screen's standard font (FONT_STANDARD) without the
// screen: the advance of every code page 437 byte as the screen draws it,
// kept as a table so that a core program measures a text exactly as the
// program with its screen does.
#pragma once

// Advance in pixels of one byte in the standard font; 0 for the control
// bytes the screen does not draw (below 0x20, except 0x14 and 0x15).
int Standard_Font_Advance(unsigned char byte);

// Width in pixels of the text in the standard font: the sum of its bytes'
// advances (the screen does not kern), up to `length` bytes or the
// terminator, whichever comes first (a negative length: to the terminator).
// 0 for NULL.
int Standard_Font_Width(const char* text, int length);
