// The user's comment in the output list: wrapped into lines of the current
// paragraph, with or without the logo picture; the line-breaking rule the
// comment sheet's page shares. The list measures in the standard font's
// table (platform/fontwidths.h), so it is the same with and without a
// screen; only Comment_Line_Length measures in the caller's current font by
// the host's label width (platform/host.h; without it every text measures 0
// and lines break only at their newlines).
#pragma once
#include <cstdio>

// Characters a comment sheet refuses at the key for a comment kept in a
// text block (support/txtkey.h) and printed by the writers below: the block
// writes » (0xAF) as '"', and in the list ╬ (0xCE) starts markup, which
// would hide the next character and change the print of the rest.
inline constexpr const char* COMMENT_UNKEPT = "\xAF\xCE";

// Pixel width at which comment lines are wrapped: 600 at start, set to 600
// or 675 by Comment_Write_With_Logo and Comment_Write.
extern int Comment_Line_Width;

// The paragraph calls of the output-list writer. That writer lives above
// this library, so it is handed over once before the first comment is
// written (output/ or the program's start-up calls Comment_Set_Oli_Calls
// with OliText_Printf "%s", OliText_New_Paragraph, OliText_Force_Header_Flags
// and OliText_End). Until then the writers below write nothing and say so on
// the console once.
struct Comment_Oli_Calls {
    int (*write_text)(FILE* file, const char* text);  // text into the open paragraph
    void (*new_paragraph)();
    void (*force_header_flags)();
    int (*end_text)(FILE* file);
};
// NULL (or a record with a missing call) takes the hand-over back.
void Comment_Set_Oli_Calls(const Comment_Oli_Calls* calls);

// Length in bytes of the next line of the text at p, wrapped at the width
// measured in the caller's current font (the host's label_width_current);
// the line's own newline is not counted. 0 for a line that is empty (p at a newline) or the end.
int Comment_Line_Length(const char* p, int width);
// The same in the standard font, measured by its table whatever the host
// is: the breaks of the output list's comment lines.
int Comment_Line_Length_Standard(const char* p, int width);
// Start of the line after a line of the given length (a newline right after
// it is skipped).
const char* Comment_Next_Line(const char* p, int length);

// Writes the text as lines of the current paragraph, wrapped at
// Comment_Line_Width in the standard font (Comment_Line_Length_Standard);
// a blank line is written as " \n".
// Nothing for a NULL file or a NULL or empty text.
void Comment_Write_Wrapped(FILE* file, const char* text);
// A complete comment paragraph with the logo picture left of it, wrapped
// at 600 pixels in the standard font.
// Nothing for a NULL text, an empty one, or one of one blank or one newline.
void Comment_Write_With_Logo(FILE* file, const char* text);
// A complete comment paragraph without the picture, wrapped at 675 pixels
// in the standard font.
void Comment_Write(FILE* file, const char* text);
