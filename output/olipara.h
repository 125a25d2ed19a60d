// The text writers of the output list between the callers and the two
// generations of the format: printf-style paragraphs (squared and cubed unit
// bytes rewritten as exponents, optional trimming of trailing zeros), one-line
// texts and titles, the version line, a paragraph with a warning mark in the
// right margin, texts at a tab stop, check comparisons of two values, column
// lists laid out with tab stops and the legend of an abbreviation register;
// beside them the markup tests and the markup-keeping text replacement.
//
// With a format version above 334 (Oli_Get_Format_Version) texts go to the
// paragraph writer (output/oliwrite.h); otherwise paragraphs, lines and
// titles are "#SHOWTABLE" blocks. Tab texts and column lists always use the
// paragraph writer.
//
// Formatted texts hold at most 255 characters (longer ones are cut, never
// inside a markup pair) and are formatted in the C numeric form. A text
// handed over as a text (not as a format) is written as it is: a "%" in it
// stays a "%". Operations that return an int give 0 (or the length stated),
// or -1 for a NULL file or a write error.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the state is static and unguarded.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// ---- Paragraphs and lines ------------------------------------------------------

// A paragraph (paragraph text kind of output/oliheads.h). The prepared text
// (trimmed when trimming is on, exponents rewritten) stays available through
// Oli_Paragraph_Buffer, also for a NULL file (which writes nothing, result 0).
// -1 for a NULL format or a write error.
int Oli_Paragraph(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The prepared text of the last paragraph ("" before the first).
const char* Oli_Paragraph_Buffer();
// While into is set, the prepared text of every paragraph (also of one
// for a NULL file) is appended to it; NULL ends the capture.
void Oli_Capture_Paragraphs(std::vector<std::string>* into);
// A paragraph of a text prepared as a paragraph (a captured one), written
// as it is (kept and captured as Oli_Paragraph keeps it; a NULL file
// writes nothing, result 0). -1 for a write error.
int Oli_Paragraph_Prepared(FILE* file, const std::string& text);
// The text as a paragraph kept on one page; unless no_mark is set a bold
// "!!" stands in the right margin beside it.
int Oli_Paragraph_Keep(FILE* file, const char* text, int no_mark);
// One line of text (text kind 3). Returns the text's length.
int Oli_Line(FILE* file, const char* text);
// printf-style Oli_Line while the line switch is on. Returns the formatted
// length for a NULL file, 0 while the switch is off, else Oli_Line's result.
int Oli_Line_If_Enabled(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same with the line switch on for this call.
int Oli_Line_Forced(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The line switch (1 at start); returns the previous value.
int Oli_Set_Line_Switch(int on);
int Oli_Get_Line_Switch();
// A large one-line title (text kind 5). Returns the formatted length.
int Oli_Title_Line(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The version text of a program directory (annex/nad_version.h), or the name
// in capitals and " Version: ???", right-aligned beyond the text width.
int Oli_Version_Line(FILE* file, const char* name);
// A paragraph whose text starts at a tab stop at position (characters).
int Oli_Tab_Text(FILE* file, double position, const char* text);
int Oli_Tab_Printf(FILE* file, double position, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The space of n lines (0.38 cm each) before the next paragraph text; the
// file is not used.
void Oli_Skip_Lines(FILE* ignored, double n);

// ---- Check comparisons ------------------------------------------------------------
// Values are rounded with Num_Round to the decimals, which are taken in
// 0 .. 13. The relation characters are '=', '>', '<' and the byte 0xF7
// (approximately equal); they come back as byte values.

// '=' when |a - b| rounds to 0, '>' when a - b rounds above 0, else '<'.
int Oli_Compare_Char(double a, double b, int decimals);
// '=' and '>' as above; 0xF7 when |a - b| - tolerance rounds to 0 or below,
// else '<'.
int Oli_Compare_Char_Tol(double a, double b, int decimals, double tolerance);
// "a [unit] c b [unit]" with the relation character of Oli_Compare_Char_Tol;
// with a name a conclusion "  ⇒ name = value [unit]" follows: type 3 and
// a < b (value b), type 4 and a > b (value b), type 2 and a > b (value a),
// any other type and a < b (value a). A unit or name that is NULL or empty
// is left out. Static text, overwritten by the next call.
const char* Oli_Comparison_Text(double a, double b, int decimals, double tolerance, int type,
                                const char* name, const char* unit);
// Room a buffer of Oli_Relation_Text must have.
inline constexpr int OLI_RELATION_TEXT_SIZE = 256;
// "a c b" into buffer (OLI_RELATION_TEXT_SIZE bytes, the text cut to fit);
// when the relation does not hold "  ⇒  name = b" follows. Returns buffer.
char* Oli_Relation_Text(const char* name, double a, const char* relation, double b, int decimals,
                        char* buffer);
// 1 when the relation ("<=", "=<", ">=", "=>", "<", ">"; any other never
// holds) holds between a and b rounded, else 0. Writes the line
// "prefix [╬b]a c b╬r suffix [╬b]tail" kept on one page; a relation that
// does not hold is bold, with text_if_not_met as tail and, when that text is
// given, the "!!" mark. Any text may be NULL.
int Oli_Check_Line(FILE* file, const char* prefix, double a, const char* relation, double b,
                   int decimals, const char* suffix, const char* text_if_met,
                   const char* text_if_not_met);
// A three-column row whose third text is format_a with a, " c ", format_b
// with b (the formats take one double each).
int Oli_Column_Comparison(FILE* file, const char* text1, const char* text2, const char* format_a,
                          double a, int relation_char, const char* format_b, double b);
// The same when met; otherwise the third text is bold with the failure text
// behind it, and a bold "!!" stands in the right margin.
int Oli_Column_Check(FILE* file, const char* text1, const char* text2, const char* format_a,
                     double a, int relation_char, const char* format_b, double b, int met,
                     const char* failure_text);

// ---- Column lists ------------------------------------------------------------------
// Positions count in characters (tab stops of kind 2). A first position that
// rounds to 0 puts the first column at the margin (no tab before it).

void Oli_Set_Column_Kind(int kind);  // 7 at start
int Oli_Get_Column_Kind();
// Opens a list of n columns (n <= 0 or no positions: closes the list). A
// list still open is ended by the next column text, which then starts the
// new layout.
void Oli_Columns(int n, const double* positions);
void Oli_Columns2(double x0, double x1);
void Oli_Columns3(double x0, double x1, double x2);
// The next column text; the last column ends the row. Nothing while no list
// is open.
int Oli_Column_Text(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Three column texts: the two texts as they are, then the formatted third.
int Oli_Column_Row3(FILE* file, const char* text1, const char* text2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Ends the list (the column state is reset also for a NULL file).
int Oli_End_Columns(FILE* file);

// One entry of an abbreviation register as the list writer reads it.
struct Oli_Column_List_Entry {
    const char* legend;        // "abbreviation╬r - explanation╬r", filled
    const char* abbreviation;
    const char* explanation;   // as stored (its placeholders stay unfilled)
};
// The entries as a legend: mode 1 abbreviation and explanation in two
// columns (the column kind becomes 3); any other mode the legend lines joined
// into rows that fit the line (Oli_Line_If_Enabled), then 0.4 cm down.
// Nothing for a NULL file or no entries. (Oli_Write_Column_List,
// output/olimisc.h, writes the abbreviation register so.)
int Oli_Write_Column_List_Entries(FILE* file, int mode, const Oli_Column_List_Entry* entries,
                                  int count);

// ---- Markup tests and rewriting ------------------------------------------------------

// 1 when the two-byte markup code ("╬b") occurs before position and its last
// occurrence there comes after the last "╬r" before position, else 0.
int Oli_Markup_Open_At(const char* text, const char* code, int position);
int Oli_In_Index(const char* text, int position);             // "╬\"
int Oli_In_Exponent(const char* text, int position);          // "╬/"
int Oli_In_Heading_Underline(const char* text, int position); // "╬_"
int Oli_In_Bold(const char* text, int position);              // "╬b"
int Oli_In_S(const char* text, int position);                 // "╬s"
// Replaces every occurrence of pattern (never the code byte of a markup
// pair) by replacement, re-opening behind it each of "╬\", "╬/", "╬_", "╬u",
// "╬b", "╬s" that is open there; the result replaces text, cut to size - 1
// bytes (never inside a markup pair). Returns text.
char* Oli_Replace_Keep_Markup(char* text, const char* pattern, const char* replacement, int size);
// Length of the text without its trailing blanks (0 for NULL).
int Oli_Trimmed_Length(const char* text);

// Puts the state of this file back to its values at program start.
void Oli_Reset_Paragraph_State();
