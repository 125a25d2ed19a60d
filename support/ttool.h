// General tools: angles in degrees, bit masks, small operations on arrays of
// doubles and on 8-bit character strings (code page 437). Left, right and mid
// substrings live in a ring of eight result buffers: eight results can be
// used at once, the ninth call overwrites the first. Not thread-safe.
#pragma once

// ---- Angles (degrees) ----
// Angle reduced to [0, 360).
double Ttool_Norm_Angle_360(double angle);
// Angle reduced to [-180, 180).
double Ttool_Norm_Angle_180(double angle);

// ---- Bit masks (bit numbers are taken modulo 32) ----
int Ttool_Test_Bit(int mask, int bit);
// Sets / clears the bit; 1, or 0 when no mask is given.
int Ttool_Set_Bit(int* mask, int bit);
int Ttool_Clear_Bit(int* mask, int bit);
// Sets the bit when on is not 0, else clears it.
void Ttool_Set_Bit_To(int on, int* mask, int bit);

// ---- Arrays of doubles ----
void Ttool_Swap(double* a, double* b);
// Index of the smallest and of the largest value (first of equals); a NULL
// index pointer skips that search; nothing is written for n <= 0 or when no
// value lies inside (-1e200, 1e200).
void Ttool_Min_Max_Index(int n, const double* values, int* index_min, int* index_max);
// Smallest (largest) value, starting from 1e31 (-1e31); *index is set to 0
// and then to the position of each strictly smaller (larger) value.
double Ttool_Min_Value(const double* values, int n, int* index);
double Ttool_Max_Value(const double* values, int n, int* index);
// Ordinates at start and end of the linear distribution over length L whose
// resultant F acts at distance e from the start; both 0 for |L| < 1e-5.
void Ttool_Trapezoid_From_Resultant(double* start, double* end, double force, double e,
                                    double length);

// ---- Strings ----
// Removes trailing blanks in place; returns how many were removed.
int Ttool_Trim_Right(char* text);
// Blank coding of one-word texts in data files: 0xFE blank, 0xFD line feed,
// 0xFC carriage return. Both work in place and return the length.
int Ttool_Decode_Blanks(char* text);
int Ttool_Encode_Blanks(char* text);
// The same coding for a text of one line (a name, a one-line remark): it
// holds no line end, so every white space becomes 0xFE on writing and only
// 0xFE is a blank on reading; 0xFD and 0xFC come back as the signs they
// are (² and ⁿ). The byte 0xFE itself (■) cannot be kept in such a text.
// Both work in place and return the length.
int Ttool_Decode_Line_Blanks(char* text);
int Ttool_Encode_Line_Blanks(char* text);
// The byte a coded one-line text cannot keep (it reads back as a blank).
inline constexpr const char* TTOOL_LINE_UNKEPT = "\xFE";
// Every run of white space becomes one blank, in place; returns the text.
char* Ttool_Collapse_Blanks(char* text);
// The same on a new copy, which the caller frees with Mem_Free.
char* Ttool_Collapse_Blanks_Copy(const char* text);
// *count = occurrences of the character *ch. Returns NULL for a NULL text,
// the text itself when nothing is replaced, else a new text (the caller
// frees it with Mem_Free) with each occurrence replaced by replacement.
char* Ttool_Replace_Char(char* text, const char* ch, const char* replacement, int* count);
// Pads with blanks to width characters and ends the text at width (cuts a
// longer one); the buffer must hold width + 1 characters. Returns the text.
char* Ttool_Pad_Right(char* text, int width);
// Offset of the first occurrence of pattern at or after start; -1 when
// there is none; 0 when start lies beyond the end of the text.
int Ttool_Find_From(int start, const char* text, const char* pattern);
// First / last min(n, length) characters, in the ring of result buffers.
char* Ttool_Left(const char* text, int n);
char* Ttool_Right(const char* text, int n);
// At most n characters from the 0-based position on, in the ring; NULL when
// the position is not inside the text.
char* Ttool_Mid(const char* text, int position, int n);
// Releases a result of Ttool_Left/Right/Mid when its slot made the buffer
// for it; other texts are ignored.
void Ttool_Free_Result(char* result);
// Number of maximal runs of non-white-space characters.
int Ttool_Count_Words(const char* text);
// Splits the line at white space into a new array of new words (the caller
// frees each word and the array with Mem_Free). 1 with *count and *words
// set; 0 when the line holds no word or memory runs out.
int Ttool_Split_Words(const char* line, int* count, char*** words);
