// Versioned text data files: a data version at the top of the file, an
// optional structure version before each record, and fields that are
// declared on reading with the version since which they exist, so that a
// newer program reads older files (missing fields take defaults) and an
// older program refuses newer files.
//
// One file is read and one written at a time: the current input file, the
// current output file and the version stack are process-wide. Every
// operation returns 0 for success and 1 for failure unless it says
// otherwise. Numbers are read and written in the C numeric locale.
//
// Field types (one letter): 'c' one character, 'd' double, 'i' int, 's' a
// word without blanks, 't' a text of at most 255 characters whose blanks are
// stored as byte 0x8C (an empty text as the marker "!º$%&/()=?").
//
// White space is every byte up to 0x20; a comment runs from '#' to the end
// of its line and is skipped before every token.
#pragma once
#include <cstddef>
#include <cstdio>

// Byte that stands for a blank inside a t field.
inline constexpr unsigned char VDAT_BLANK_CODE = 0x8C;
// Longest text a t field holds; longer texts are written cut.
inline constexpr int VDAT_TEXT_MAX = 255;
// Nested structures the version stack holds beside the data version.
inline constexpr int VDAT_MAX_NESTING = 32;

// ---- Reading -----------------------------------------------------------------

// Makes the file current, forgets open structures, skips comments and reads
// the data version. 1 when no number can be read (or no file is given), -1
// when the data version is exactly -1 (the file holds no data), 2 when it is
// greater than the program version (after the message "Alte Programmversion
// -> kann Daten nicht lesen!"), else 0.
int Vdat_Begin_Read(FILE* file, double program_version);
// Skips comments and reads the version of the next nested structure: 1 when
// no number can be read or the stack is full, 2 when the structure is newer
// than the program version (same message), else 0. The structure is open
// (the depth raised) only on 0.
int Vdat_Begin_Structure(double program_version);
// Closes the innermost structure (nothing at depth 0).
void Vdat_End_Structure();
// Opens a structure of the given version without reading it from the file:
// for records written before they carried a structure version, which are
// read as version 0. 1 when the stack is full.
int Vdat_Push_Version(double version);
// Version of the innermost structure (the data version at depth 0).
double Vdat_Get_Version();
// Overwrites the innermost version; returns the depth.
int Vdat_Set_Version(double version);
// Index of the innermost entry in use (0 while no structure is open).
int Vdat_Get_Depth();

// Reads one field into the destination of size bytes. The field is absent
// when since is greater than the innermost version: d stores the default, i
// the default rounded half away from zero, c, s and t store an empty string;
// nothing is read from the file. A present field is read: c the next byte
// that is not white space, d a double, i an int, s a word, t a word that is
// then decoded (0x8C to blank, a single blank and the empty marker to empty).
// 1 when the field cannot be read (end of file, not a number of the type, a
// number out of range or not finite) or when the value does not fit the
// destination (a word of size bytes or more, size below sizeof(double) for
// d or sizeof(int) for i, 0 for c); the destination is then unchanged. An
// unknown letter gives 1.
int Vdat_Read_Field(void* destination, char type, double since, double default_value,
                    std::size_t size);
// Reads a field of the type when present (as above) and discards it; any
// length of word is skipped. 0 or 1.
int Vdat_Skip_Field(char type, double since);
// Vdat_Skip_Field with the innermost version as since version.
int Vdat_Skip_Field_Current(char type);

// The end of a record written as one row, whose first field was read from
// the file position row (Vdat_Tell after it): 0 when the fields read since
// stood on that row and nothing but blanks or a comment follows them there
// (the line end is then consumed); 1 when a field was taken from a later
// row (a value of this row missing), another value stands after the last
// field (a value too many, left unread), or no position can be told. Blank
// lines and comments that absent fields skipped count as after the row.
int Vdat_End_Row(long row);
// Reads a t field into the buffer of size bytes when the innermost version
// reaches since - 0.005 (Num_Round(version - since, 2) not negative); else
// copies the default text (cut to fit) or empties the buffer for none. 1
// when a present field cannot be read or does not fit (the buffer is then
// unchanged).
int Vdat_Read_Text(char* buffer, std::size_t size, double since, const char* default_text);
// Releases the string held by *owned (allocation layer), then, under the
// presence rule of Vdat_Read_Text, reads a counted string: the length, one
// separating byte and exactly that many bytes, taken unchanged into a newly
// allocated string (none for a length below 1). An absent field takes a
// newly allocated copy of the default (none without one). 1, with *owned
// none, when there is no input file, the length cannot be read or the file
// holds fewer bytes than it announces.
int Vdat_Read_Counted_String(char** owned, double since, const char* default_text);
// Reads an i field (always present): its value, or 1 when none can be read.
// The status (when given) is set to 0 or 1 so that a failure can be told
// from a stored 1.
int Vdat_Read_Int(int* status = nullptr);
// The value of an i field when present (exact rule of Vdat_Read_Field), else
// the default rounded half away from zero; 1 when a present field cannot be
// read. Status as with Vdat_Read_Int.
int Vdat_Read_Int_Since(double since, double default_value, int* status = nullptr);
// Position of the input file (-1 without one); Vdat_Seek sets it from the
// start of the file (0, or 1 on failure).
long Vdat_Tell();
int Vdat_Seek(long offset);
FILE* Vdat_Get_Input_File();
FILE* Vdat_Get_Output_File();
// Skips white space and comments; the next byte stays unread.
void Vdat_Skip_Comments(FILE* file);
// In place: byte 0x8C to blank; a result that is a single blank becomes
// empty. Returns the length measured before that.
int Vdat_Decode_Spaces(char* text);

// ---- Writing -------------------------------------------------------------------
// Every writer returns 0, or 1 when there is no output file or the output
// fails.

// Makes the file current and writes " %lf  # Datenversionsnummer".
int Vdat_Begin_Write(FILE* file, double data_version);
// Writes " %lf # Strukturversionsnummer".
int Vdat_Begin_Structure_Write(double structure_version);
// Closes a structure on the writing side; writes nothing.
int Vdat_End_Structure_Write();
// Writes "# text" and a line feed; a line break inside the text is written
// as a blank so that the comment stays one line.
int Vdat_Write_Comment(const char* text);
// Writes one field between blanks: c " %c ", d " %e " with seven significant
// digits and a three-digit exponent (-0 as 0), i " %d ", s " %s ", t the
// coded text (at most 255 characters, blanks and other bytes up to 0x20 as
// 0x8C, an empty text as the marker). An unknown letter writes nothing and
// gives 1. A value that could not be read back - a d that is not finite, a
// c or an s word with white space, an empty s word, or a c, s or t beginning
// with '#' - gives 1: a d is written as the C library prints it, the others
// as their placeholder, so that the following fields keep their places.
int Vdat_Write_Field(const void* value, char type);
// Writes the placeholder of the type: c '*', d -1.0, i 0, s and t "***".
int Vdat_Write_Placeholder(char type);
// Writes a line feed.
int Vdat_End_Line();
// Writes " %d " with the length, the bytes unchanged and a line feed; none
// or an empty text gives " 0 " and a line feed.
int Vdat_Write_Counted_String(const char* text);
// In place: blank to byte 0x8C; an empty text first becomes one blank when
// the buffer (size bytes) holds two bytes. Returns the length.
int Vdat_Encode_Spaces(char* text, std::size_t size);
