// Cell texts of the output list's tables: the number formatting the cells
// use, the sentinel values of result tables and their words, the text of one
// cell of one column (running row number, text, single character,
// reinforcement record, or a number with its unit) with its emphasis and
// note mark, the search for the largest absolute value of a column, and the
// markup-safe cutting of cell texts.
//
// Cell texts are built in strings of any length: a cell wider than its
// column is written whole, a number is never cut; a number too wide for its
// column is shown in a shorter form (Oli_Fit_Number).
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the note register the cells read (output/olinotes.h) is static and unguarded.
#pragma once
#include <cstddef>
#include <string>

// ---- Number formatting -----------------------------------------------------------
//
// formatNumber (value, mode, width, digits, decimals, out): the text of a
// number as the output list shows it, in the C numeric form ('.' as the
// decimal point, no thousands separators), whatever the process locale is.
//
// Rounding: the value is rounded HALF AWAY FROM ZERO at the last place shown,
// working on its first fifteen significant digits (so 2.675 gives "2.68",
// 0.125 gives "0.13", 2.5 gives "3" and -2.5 gives "-3", and -7.875 formed
// as -7.8749999999999991 gives "-7.88" like -7.875 itself; printf would
// round the binary value or round exact halves to even).
// A result that reads as zero carries no minus sign ("0.00", never "-0.00").
//
// Modes:
//   OLI_NUMBER_FIXED (0)     the value with `decimals` decimals (0 .. 15;
//                            values outside are taken as the nearest limit),
//                            at least one digit before the point, right-aligned
//                            in `width` characters (blanks in front).
//   OLI_NUMBER_INTEGER (16)  the value rounded to a whole number, without a
//                            decimal point, right-aligned in `width`;
//                            `decimals` is not used.
//   OLI_NUMBER_FACTOR (882)  the short form of a combination factor: rounded
//                            to `decimals` decimals, then trailing zeros and a
//                            bare decimal point dropped (1.35 -> "1.35",
//                            1.50 -> "1.5", 0.70 -> "0.7", 2.00 -> "2"), with
//                            no blanks; `width` is not used.
//   Any other mode works as OLI_NUMBER_FIXED.
// `digits` is not used (callers pass 0, or 5 with the factor form).
// A text longer than `width` is written whole. A value that is not finite
// gives "???" (right-aligned like a number).
// out receives the text (any previous content is replaced); returns
// out->c_str(), or "" for a NULL out.
inline constexpr int OLI_NUMBER_FIXED = 0;
inline constexpr int OLI_NUMBER_INTEGER = 16;
inline constexpr int OLI_NUMBER_FACTOR = 882;
const char* formatNumber(double value, int mode, int width, int digits, int decimals,
                         std::string* out);

// Oli_Fit_Number (value, decimals, width, out): the text of a number of a
// table cell kept inside the `width` characters of its column, right-aligned:
// formatNumber's fixed form (whole numbers for decimals 0) where it fits,
// else the same value with fewer decimals, else the exponent form with as
// many digits as fit (1.2e+308); only when even one digit in exponent form
// does not fit is that text written wider. A value that is not finite gives
// "-". out receives the text; returns out->c_str(), or "" for a NULL out.
const char* Oli_Fit_Number(double value, int decimals, int width, std::string* out);

// ---- Sentinel values ----------------------------------------------------------------
// Result data use reserved doubles instead of numbers. A value counts as a
// sentinel when its distance to it, rounded to the digits given (2 for the
// cells and searches, 3 for sums; Num_Round), is 0.
inline constexpr double OLI_PLUS_INFINITY = 1e100;    // " ∞ "
inline constexpr double OLI_MINUS_INFINITY = -1e100;  // "-∞ "
inline constexpr double OLI_NOT_APPLICABLE = 2e100;   // "n.e. "
inline constexpr double OLI_AUTO = 3e100;             // "auto"
inline constexpr double OLI_NO_VALUE = -2e100;        // "---"
inline constexpr double OLI_EMPTY = -3e100;           // four blanks

// 1 when value counts as the sentinel at digits decimals, else 0.
int Oli_Is_Sentinel(double value, double sentinel, int digits);
// 1 for ±2e100 and ±3e100 (at 2 decimals): the values the searches of the
// table writer skip. ±1e100 are values.
int Oli_Is_Skipped_Sentinel(double value);
// The word a cell shows for a sentinel (CP437, see the constants above), or
// NULL when value is no sentinel (at 2 decimals).
const char* Oli_Sentinel_Word(double value);

// ---- Cells ----------------------------------------------------------------------

// A row of a reinforcement ("GEW") column: number of bars (0: empty cell,
// negative: "---"), bars per bundle, index of the bar diameter 0 .. 11
// (6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm; any other index shows
// "---").
struct Oli_Rebar_Record {
    int count;
    int bundle;
    int diameter_index;
};

// The text of one cell into *out; returns out->c_str() ("" for a NULL out).
//   kind          the column's kind text ("ZZ", "TXT..." text, "CHAR",
//                 "GEW..." reinforcement records, else a number column whose
//                 kind is its unit)
//   data          the column's values, contiguous: double[] for numbers,
//                 char slots for "TXT" (slot size: width, or decimals when
//                 that is larger; the text ends at its NUL or at the slot's
//                 end), char[] for "CHAR", Oli_Rebar_Record[] for "GEW";
//                 NULL gives an empty cell (blanks of the column's width)
//   row           the row index into data
//   display_width W, the column width the table writer computed
//   width, decimals, factor   the column's fields
//   underline, bold           the cell's emphasis (number and row-number
//                 cells; sentinel cells take only bold)
//   note_key      the row's key of the note register, or NULL for none
// Text cells are two blanks and the text, padded with blanks to W + 1
// visible characters. The text keeps at most W - 1 visible characters; where
// the slot is the width, its markup bytes count as characters too. A cut is
// never made inside a markup pair or an embedded object, and an attribute
// left open by it is closed. A sentinel word wider
// than W widens its cell; a number wider than W is written whole. A note
// mark takes the place of at most as many leading blanks as the widest
// registered mark is long (a number is never cut for it).
// Line ends in texts are written as blanks, so a cell never breaks its line.
const char* Oli_Format_Cell(const char* kind, const void* data, int row, int display_width,
                            int width, int decimals, double factor, int underline, int bold,
                            std::string* out, const int* note_key);

// The index i < count with flags[i] set (all rows for NULL flags), values[i]
// not ±2e100 or ±3e100, and the largest |values[i]| (the first on ties);
// -1 when there is none.
int Find_Max_Abs_Entry(int count, const double* values, const int* flags);

// ---- Markup-safe cutting -----------------------------------------------------------

// Cuts text to at most max_bytes bytes and at most max_chars visible
// characters (a negative limit: none). A markup pair or an embedded object is
// kept whole or dropped whole; when something was dropped and an attribute
// (index, exponent, bold, underline, ...) is still open, "╬r" closes it
// within the byte limit. Returns 1 when something was dropped, else 0.
int Oli_Cut_Markup(std::string* text, int max_bytes, int max_chars);
