// The comment's widths in the screen's fonts: the measures the program hands
// to the engineering core as the host's label widths (platform/host.h). The
// comment wrapping (comment_wrap.h) asks them only for a line in the
// caller's current font; the output list measures by the standard font's
// table (platform/fontwidths.h), which equals Comment_Width_Standard.
#pragma once

// Advance width in pixels of the text in the standard font (the font
// selected before is selected again afterwards); 0 for NULL.
int Comment_Width_Standard(const char* text);
// Advance width in pixels of the text in the font now selected; 0 for NULL.
int Comment_Width_Current(const char* text);
