// General utilities of the support library: a guarded printf to a file,
// console messages that can be switched off, German number words, version
// stamps, the stack of busy callbacks of the property sheets, measurement of
// computing time, a text replacement in a file, interpolation over an
// unsorted table and an integer list as German text.
#pragma once
#include <cstdio>

// printf to the file in the C numeric locale; 0 and nothing written for a
// NULL file, else the result of the write (negative on an error).
int Util_Fprintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// 1 when the file's error indicator is set (a write failed), else 0 (also
// for a NULL file).
int Util_Write_Failed(FILE* file);
// Any non-NULL value switches console messages on, NULL off (on at start).
void Util_Set_Console(const void* value);
// The formatted text on standard output (as UTF-8), flushed, when console
// messages are on; returns its length in bytes, 0 when they are off.
int Util_Console_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Copies n bytes (none for n <= 0; the areas may overlap); returns destination.
void* Util_Copy_Bytes(void* destination, const void* source, int n);
// Clears trailing blanks in place, looking past newlines at the end: the
// newlines stay unless blanks before them are cleared, which ends the text
// there. Returns the index of the last byte that is neither blank nor
// newline, -1 when there is none.
int Util_Trim_Right(char* text);
// 1 for x >= 0, else -1.
int Util_Sign(double x);
// 1 when the sibling program of the family is installed below EXEC; tested
// on the first call only.
int Util_Sibling_Installed();
// Forgets that answer: the next call tests again. For tests, which start
// from a fresh answer whatever ran before them.
void Util_Forget_Sibling();

// German number words, lower case, written together, in static buffers
// that the next call of the same function overwrites. Words with final set
// end "eins" rather than "ein". Numbers out of a function's range give
// "-Fehler-".
const char* Util_Number_Word_Small(int n, int final);  // 1 .. 19
const char* Util_Tens_Word(int n);                     // by n / 10, 2 .. 9
const char* Util_Number_Word_100(int n, int final);    // 1 .. 99
const char* Util_Number_Word_1000(int n, int final);   // 1 .. 999
const char* Util_Thousands_Word(unsigned int n);       // 0 gives ""
const char* Util_Millions_Word(unsigned int n);
const char* Util_Number_Word(unsigned int n);
// "Null" for 0, else Util_Number_Word with a capital first letter.
const char* Util_Number_Word_Capital(unsigned int n);
// "keiner", "einer", "zwei" .. "neun", else the decimal digits.
const char* Util_Count_Word(int n);

// Visible characters of a text with inline output-list markup.
int Util_Markup_Length(const char* text);

// The stamp is the last blank-separated word of the text, read as
// "%d%c%d%c%4s"; defaults 0, 0 and "???". Only the outputs given are
// written; the suffix comes back as its first four bytes in one int.
void Util_Parse_Version_Stamp(const char* text, int* first, int* second, int* suffix);
// 1 when text 1's stamp is newer (second number more significant, then the
// first), -1 when older, else the byte-wise comparison of the suffixes.
int Util_Compare_Version_Stamps(const char* text1, const char* text2);

// Busy callbacks that the window library calls now and then while a sheet
// is being edited; the top of the stack is the one in use.
typedef void (*Util_Busy_Callback)(void);
void Util_Push_Busy_Callback(Util_Busy_Callback callback);
void Util_Pop_Busy_Callback();
void Util_Suspend_Busy_Callback();
void Util_Resume_Busy_Callback();
void Util_Clear_Busy_Callbacks();
// Each change of the top is handed to the host's busy display
// (Host().busy, platform/host.h; the program's screens put the property
// sheets' Set_CallSometimesFunc_to_PS there); without one the callbacks are
// only kept.

// Computing time in 100 slots (0 .. 99; others are ignored), printed through
// Util_Console_Printf. Any non-NULL value switches measuring on.
void Util_Timing_Switch(const void* value);
void Util_Timing_Start(int slot);
void Util_Timing_Stop(int slot, const char* label);

// Replaces every occurrence of the pattern by the replacement, line by line,
// searching on behind each inserted replacement (so a replacement that holds
// the pattern is inserted once); lines of any length. The file is rewritten
// through a copy beside it that replaces it only when complete. Returns the
// number of replacements; 0 when the file cannot be read, the pattern is
// empty or nothing matched (the file is left alone); -1 when the copy could
// not be written (the original stays as it was).
int Util_Replace_In_File(const char* path, const char* pattern, const char* replacement);

// Piecewise-linear interpolation over points in any order, extrapolating
// with the first or last two points; n < 1 gives 0, n = 1 gives ys[0]. Two
// points at the same x give y2 when their y are equal, else +-1e100 by the
// sign of x.
double Util_Interpolate_Table(int n, const double* xs, const double* ys, double x);

// The values as German text: runs of consecutive integers as "a bis b", the
// last value joined with " und " ("1 bis 4 und 7"). One text reused by every
// call; "" for n < 1.
const char* Util_List_To_Text(int n, const int* values);
