// Shared constructs of the family's text data files: keyword lines that open
// a section, texts between guillemets (byte 0xAE « and byte 0xAF »), text
// blocks ("TXB<n>" and pieces of at most 100 bytes), rows of numbers, and the
// small text helpers the readers and sheets share (trim, pad, file names).
// Every reader reports by its result and writes no message; numbers are read
// in the C numeric locale; line ends may be LF or CR LF.
#pragma once
#include <cstdio>
#include <string>

#include "support/textread.h"

// Guillemet bytes of code page 437 and the stand-in for a newline inside a
// text-block piece.
inline constexpr unsigned char TXT_GUILLEMET_OPEN = 0xAE;
inline constexpr unsigned char TXT_GUILLEMET_CLOSE = 0xAF;
inline constexpr unsigned char TXB_NEWLINE_BYTE = 0x01;
// Bytes of a text block piece as written; buffer size of a guillemet reader.
inline constexpr int TXB_PIECE_BYTES = 100;
inline constexpr int TXT_GUILLEMET_BUFFER = 256;

// ---- Text blocks -----------------------------------------------------------

// Writes "TXB<n>\n" and the text in pieces «…»\n of at most 100 bytes, each
// newline as byte 0x01. NULL and "" give "TXB0\n". A byte » inside the text
// would end its piece early and is written as '"'. Returns the result of the
// last write (negative on a write error, or for a NULL file).
int Txb_Write(FILE* file, const char* text);

// Reads a block written by Txb_Write: the text (release it with Txb_Free), or
// NULL when the next non-blank byte is not 'T', the length cannot be read,
// is 0 or less or implausibly large, a piece holds more bytes than the
// announced length leaves room for (format error), or memory runs out.
// A missing piece ends the text early and returns what was read.
char* Txb_Read(FILE* file);

// A zeroed new block of n + 1 bytes with at most n bytes of the text; a NULL
// text gives "\n". NULL when memory runs out.
char* Txb_Copy_N(const char* text, int n);
// Length + 1; 0 for NULL.
int Txb_Size(const char* text);
// Releases a text of Txb_Read/Txb_Copy_N; returns NULL.
char* Txb_Free(char* text);

// ---- Plain writes ----------------------------------------------------------

// Writes the text as it is (never as a format) with fputs; true when written.
bool Txt_Put(FILE* file, const char* text);
bool Txt_Put(FILE* file, const std::string& text);

// Writes the text and a line end "\n" (the text with fputs, never as a
// format); true when both were written.
bool Txt_Put_Line(FILE* file, const char* text);

// Writes �text� without a line end: at most width bytes of the text (a
// negative width counts as 0, NULL as ""); a byte � inside would end the text
// early in the file and is written as '"'. True when every byte was written.
bool Txt_Write_Guillemets(FILE* file, const char* text, int width);

// ---- Readers ---------------------------------------------------------------

// Rewinds the file and looks for the first line that begins with the keyword.
// 1 when found (the file then stands at the start of the next line; an
// integer right after the keyword, within the line's first 510 bytes, is
// stored in *number when asked for), 0 when the file ends first. LF and
// CR LF end lines; a zero byte ends the text of its line, not the line.
int Txt_Find_Keyword_Line(const char* keyword, FILE* file, int* number);

// Skips tabs, blanks and line ends; -1 when the next byte is not « (that
// byte is consumed); else stores the bytes up to » or the end of the file,
// at most 255, terminates the buffer (256 bytes) and returns the count.
int Txt_Read_Guillemets(FILE* file, char* buffer);

// As Txt_Read_Guillemets after the white space of the kind; but a byte other
// than the opening guillemet stays in the file (then -1, buffer empty).
int Txt_Next_Guillemets(FILE* file, char* buffer, Text_Space space);

// Reads one text « at most 100 bytes » into a buffer of 101 bytes; 0 when a
// text was read, 1 otherwise (also «» and NULL arguments).
int Txt_Scan_Guillemets_100(FILE* file, char* buffer);
// Writes «text»\n; 0 on success, 1 on a write error or NULL arguments.
int Txt_Print_Guillemets(FILE* file, const char* text);

// Consumes tabs, blanks and line ends; returns the next byte (consumed too)
// or EOF.
int Txt_Skip_Blanks(FILE* file);

// One line without its line end (LF or CR LF) into the buffer; the rest of
// a line longer than size - 1 bytes is skipped, and a zero byte ends the
// text but not the line. NULL for NULL arguments, size < 1 or the end of
// the file.
char* Txt_Read_Line(char* buffer, int size, FILE* file);

// Read one line and scan up to n numbers separated by white space ("%lf",
// resp. "%i" with 0x hexadecimal and leading-zero octal); values not found
// become 0; a word that is no number (or is not finite) ends the scan.
// 1 when a line was read, 0 at the end of the file or for a NULL
// file (then all n values are 0).
int Txt_Read_Double_Row(FILE* file, double* values, int n);
int Txt_Read_Int_Row(FILE* file, int* values, int n);

// Scan up to n numbers across line ends until one fails (a value that is not
// finite counts as failed); values not read become 0; returns the number read.
int Txt_Scan_Doubles(FILE* file, double* values, int n);
int Txt_Scan_Ints(FILE* file, int* values, int n);
// One int after white space (as Text_Scan_Int, " %lld"); false, value
// unchanged, when none follows or it lies outside the int range.
bool Txt_Scan_Int(FILE* file, int* value);

// ---- Texts in memory -------------------------------------------------------

// Copy of at most 511 bytes without leading and trailing blanks (static
// buffer, overwritten by the next call).
char* Txt_Trim_Static(const char* text);
// Copy of at most min(width, 511) bytes padded with blanks to exactly that
// length (static buffer).
char* Txt_Pad_Static(const char* text, int width);
// Length without trailing blanks.
int Txt_Trimmed_Length(const char* text);
// Every blank to '?', resp. every '?' to a blank, in place; return the length.
int Txt_Blanks_To_Marks(char* text);
int Txt_Marks_To_Blanks(char* text);
// Copy of at most 511 bytes with every apostrophe as byte 0xB4 (static buffer).
char* Txt_Apostrophes_To_Acute(const char* text);
// 1 when the name may be used as a file name; 0 for "." and ".." and for
// names holding \ / : * ? " < > |. With verbose set a refusal is shown.
int Txt_Check_File_Name(const char* name, int verbose);
