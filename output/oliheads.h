// The output-list writer's document state: the usable text width and the
// margins last set, the numbered headings of six levels with the bookmark
// tree handed to the viewer, the small layout operations, the ten slots of
// remembered vertical positions and the two paragraph settings read by the
// paragraph writers (output/olipara.h). Also the formatting of the writers'
// one-line texts (at most 255 characters, numbers in the C numeric form).
//
// Headings come in the two generations of the output-list format, chosen by
// the format version (Oli_Get_Format_Version, output/uoliplot.h): above 334
// a "#SHOWPARA" paragraph with the number before a tab stop, otherwise a
// "#SHOWGRAFIC" block whose texts are opcode-2 lines.
//
// Bookmarks (OLI_setBookmark): kind 16 opens a level under the current one
// and names it, 17 closes the innermost open level, 0 adds an entry at the
// current level, 15 follows every entry of the table generation.
//
// All writes go through the stdio table in force (RWB_STDIO_FCT). Operations
// that return an int give 0, or -1 for a NULL file or a write error.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the state is static and unguarded.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

// Longest formatted text of a heading, paragraph, line, title, tab or
// column text.
inline constexpr std::size_t OLI_TEXT_MAX = 255;
// Number of heading levels and of position slots.
inline constexpr int OLI_HEADING_LEVELS = 6;
inline constexpr int OLI_POSITION_SLOTS = 10;

// ---- Formatting of the writers' texts ------------------------------------

// The formatted text in the C numeric form, cut as Oli_Cut_Text
// (output/oliwrite.h) does to
// OLI_TEXT_MAX. Returns the length of the whole formatted text before the
// cut, or -1 (and an empty text) for a NULL format or a failed format.
int Oli_Format_Cut(std::string* out, const char* format, va_list args);
// How many formatted texts reached OLI_TEXT_MAX since the program started
// (those longer were cut there): a writer of lists counts it before and
// after to learn whether a text of its lost its end.
int Oli_Texts_At_Limit();
// The last of them, as far as it was kept ("" before the first).
std::string Oli_Last_Text_At_Limit();

// ---- Headings ------------------------------------------------------------

// Starts the numbering of a document: counters 0, levels in use := levels
// (at most 6), all styles := style, all number widths 0.28 cm for style 1
// else 0.48 cm; options bit 0: the number stands before the text instead
// of in its own column; bit 1: headings are not numbered. No bookmark level
// is open afterwards.
void Oli_Init_Headings(int levels, int style, int options);
// A numbered heading (text formatted with printf rules, at most 255
// characters); level 0 is the document title. Levels down to
// min(bookmark depth - 1, open level limit) open a bookmark level (closing
// open levels of the same depth or deeper first); deeper levels down to the
// bookmark depth get an entry. Nothing for a NULL file, a NULL format or a
// negative level. A level above 6 counts as 6.
int Oli_Heading(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The same without any bookmark.
int Oli_Heading_No_Bookmark(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The same with the given bookmark kind, closing no level.
int Oli_Heading_With_Bookmark_Kind(FILE* file, int level, int kind, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Oli_Heading that, in the paragraph generation, counts and bookmarks a
// heading of level 1 or deeper without writing its text, margins or space
// reservation (the title and the step after a level-1 heading are written).
int Oli_Heading_Register(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The two generations of a heading of level >= 1 with a finished text (cut
// to 255 characters); bookmark on: the heading gets a bookmark of the kind
// when its level is not deeper than the bookmark depth. With a NULL file the
// counters still advance and nothing is written (result -1).
int Oli_Heading_Grafic(FILE* file, int level, const char* text, int bookmark_on, int kind);
int Oli_Heading_Text(FILE* file, int level, const char* text, int bookmark_on, int kind);
// Closes every open bookmark level (kind 17 for each of 1 .. open level).
int Oli_Close_Bookmarks(FILE* file);
void Oli_Set_Bookmark_Depth(int n);    // default 2
void Oli_Set_Open_Level_Limit(int n);  // default 3
void Oli_Numbering_Off();
void Oli_Numbering_On();
// The level is clamped to 1 .. 6 first.
int Oli_Get_Heading_Counter(int level);
void Oli_Set_Heading_Counter(int level, int value);
void Oli_Increment_Heading_Counter(int level);
// One style per level in use (1: narrow number width); all six widths are
// set from the styles. Nothing for NULL.
void Oli_Set_Heading_Styles(const int* styles);
// The number text of the last numbered heading ("2.1."; "???" before the
// first), or NULL while numbering is off.
const char* Oli_Last_Heading_Number();

// ---- Layout state ----------------------------------------------------------

double Oli_Get_Text_Width();             // cm, 17 at start
void Oli_Set_Text_Width(double width);
// Remember the margin and set both margins (the other one as remembered).
// Nothing for a NULL file.
int Oli_Set_Left_Margin(FILE* file, double left);
int Oli_Set_Right_Margin(FILE* file, double right);
double Oli_Get_Left_Margin();
double Oli_Get_Right_Margin();
int Oli_Move_Lines(FILE* file, double n);          // n lines of 0.38 cm down
int Oli_Reserve_Lines(FILE* file, double n);       // keeps n lines of 0.38 cm on a page
int Oli_Reserve_Small_Lines(FILE* file, double n); // n lines of 0.286 cm
int Oli_Move_Y(FILE* file, double dy);             // cm, negative moves up
int Oli_Y_Position_Mode_4(FILE* file);
// Characters per line of a text kind for the line left of the last left
// margin, rounded half away from zero (kinds outside 0 .. 10 count as 96
// per full line). With a text width of 0 or below the full line's count.
int Oli_Chars_Per_Line(int kind);
int Oli_Paragraph_Chars_Per_Line();
void Oli_Set_Paragraph_Kind(int kind);  // 7 at start
int Oli_Get_Paragraph_Kind();
void Oli_Set_Trim_Zeros(int on);        // 0 at start
int Oli_Get_Trim_Zeros();

// ---- Position slots ----------------------------------------------------------

// Stores the vertical position in the lowest free slot and returns it; -1
// for a NULL file, and -1 with a console message when all ten are used.
int Oli_Store_Position(FILE* file);
// Returns to a used slot's position; the slot becomes free (stays used with
// _Keep). Nothing for a NULL file or a slot outside 0 .. 9.
int Oli_Restore_Position(FILE* file, int slot);
int Oli_Restore_Position_Keep(FILE* file, int slot);
void Oli_Free_Position(int slot);
void Oli_Free_All_Positions();

// Puts the state of this file back to its values at program start.
void Oli_Reset_Writer_State();
