// The comment sheet: the user's comment edited in a multi-line editor, and
// wrapped comment texts added to a scrollable area.
#pragma once

// Edits a comment under the title. Confirmed: returns a new copy of the
// edited text (Mem_ heap) and releases the old one (Mem_Free). Cancelled:
// returns the old pointer. A NULL text starts as a single line feed.
char* Comment_Edit_Sheet(char* text, const char* title);
// The next Comment_Edit_Sheet refuses typed and pasted bytes of the set
// (NUL-ended, kept by pointer; NULL: none) with a note: the characters the
// file that keeps the text cannot hold.
void Comment_Sheet_Refuse_Next(const char* bytes);
// Forgets where the user moved the sheet and its ground colour: it opens
// centred again with its colour looked up anew, as after start-up (for a
// caller that changed the screen, such as a test).
void Comment_Sheet_Forget_Place();

// Adds the text to the area as one text item per wrapped line (wrapped at
// width in the font by the output list's rule; in the standard font the
// lines are exactly the list's, Comment_Line_Length_Standard) at x, starting at
// *y; *y grows by line_height for every line, empty or not.
void Comment_Add_Wrapped_Text(int area, int x, int width, int* y, const char* text, int font,
                              int colour, int line_height);
