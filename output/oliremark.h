// The remark collector of the output-list writer: eleven categories (0 to
// 10) of remark lines, collected while a category is open and written later
// as a list, or in two or three columns, inside a drawn frame. Writing
// closes the category.
//
// A remark whose text begins with '+' continues the remark before it; the
// '+' is never written. A remark whose format is empty or made of blanks is
// a blank remark (a small gap). A category outside 0 .. 10 is ignored, and
// answered with 0 or "?????" where a result is expected.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the collector is static and unguarded.
#pragma once
#include <cstdio>

inline constexpr int OLI_REMARK_CATEGORIES = 11;
inline constexpr int OLI_REMARK_SLOTS = 100;
inline constexpr int OLI_REMARK_TEXT_MAX = 299;

// Opens the category and empties it; the layout stays what it was. The
// column variants set layout 2 or 3 and the column positions (characters),
// shared by all categories.
void Oli_Open_Remarks(int category);
void Oli_Open_Remarks_2(int category, double p1, double p2);
void Oli_Open_Remarks_3(int category, double p1, double p2, double p3);
// 1 while the category is open, else 0.
int Oli_Remarks_Open(int category);
// A printf-style remark (at most 299 characters, numbers in the C numeric
// form) in the next slot; nothing unless the category is open and fewer than
// 100 slots are used.
void Oli_Add_Remark(int category, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The text of slot i (of the used ones), or "?????" when the category is not
// open or the slot not used.
const char* Oli_Remark_Text(int category, int i);
// Used slots: remarks with text and blank remarks (kept after writing until
// the next opening).
int Oli_Remark_Slots(int category);
// The count of remarks with text goes down by n, not below 0.
void Oli_Drop_Remarks(int category, int n);
// Writes an open category in its frame at the current position, kept on one
// page, and closes it (also for a NULL file, which writes nothing). A
// negative width is taken from the widest remark. The lines variant writes
// each remark as one line with the line switch on. 0, or -1 on a write
// error or a frame that cannot be drawn; 0 and nothing for a closed category.
int Oli_Write_Remarks(FILE* file, int category, double width);
int Oli_Write_Remarks_Lines(FILE* file, int category, double width);

// Puts the collector back to its state at program start (not set up).
void Oli_Reset_Remarks();
