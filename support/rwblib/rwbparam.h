// Parameter sets of the data-exchange library: a named header (kind, ID,
// value, name, comment) and a set of ints, doubles and texts, each with its
// text form, and the small text-file routines those forms are read and
// written with (guillemet and delimited texts, trimming, line search).
//
// Results: 1 for success and 0 for failure unless a function says otherwise.
// Every function accepts NULL for the file, the header and the set (then 0,
// 0.0 or the shared empty text). Numbers are written and read in the C
// numeric locale; line ends may be LF or CR LF. Records must be initialised
// (Param_Init_Header / Param_Init_Set, or zeroed) before any other call.
#pragma once
#include <cstdio>

struct Param_Header {
    int kind;       // written in hexadecimal
    int id;
    int value;
    char* name;     // owned, or NULL
    char* comment;  // owned text block (Txb_*), or NULL
};

struct Param_Set {
    int n_ints;
    int n_doubles;
    int n_strings;
    int* ints;        // n_ints entries, NULL for 0
    double* doubles;  // n_doubles entries, NULL for 0
    char** strings;   // n_strings owned texts (an entry may be NULL), NULL for 0
};

// Largest count of one kind a set read from a file may announce.
inline constexpr int PARAM_MAX_COUNT = 100000;
// Buffer of Param_Read_Guillemets: at most 99 characters and the terminator.
inline constexpr int PARAM_GUILLEMET_BUFFER = 100;

// The process-wide empty text the readers of values return for an entry
// that does not exist. Callers must not change it.
extern const char* const Param_Empty_String;

// ---- Headers -----------------------------------------------------------------

// All fields zero or NULL (nothing is released); 0 for NULL.
int Param_Init_Header(Param_Header* header);
// Sets kind, ID and value and replaces the name by a copy (NULL: no name);
// 0 when the copy fails (the old name is gone then).
int Param_Set_Header(int kind, int id, int value, const char* name, Param_Header* header);
// Releases name and comment and zeroes the header.
void Param_Free_Header(Param_Header* header);
// Takes the text block over as the comment, releasing the old one; with a
// NULL header the text is released.
void Param_Set_Comment(char* text, Param_Header* header);
// "0x%x %d «name» %d %d\n" (kind, ID, name, value, comment flag), then the
// comment as a text block and "#EOC" when there is one.
int Param_Write_Header(FILE* file, const Param_Header* header);
// Reads a header written by Param_Write_Header (the kind may also be
// decimal). What the header held before is released. 0 when the kind or the
// ID is missing or the name cannot be copied.
int Param_Read_Header(FILE* file, Param_Header* header);

// ---- Sets ----------------------------------------------------------------------

// All counts 0, no arrays (nothing is released).
void Param_Init_Set(Param_Set* set);
// New sizes of the three arrays (negative as 0): new entries 0 or NULL,
// texts beyond the new size released, size 0 releases the array; arrays whose
// size stays are not touched. 0 when memory runs out (arrays resized before
// keep their new size).
int Param_Resize_Set(Param_Set* set, int n_ints, int n_doubles, int n_strings);
// Releases arrays and texts; all counts 0.
void Param_Free_Set(Param_Set* set);
// Zeroes all ints and doubles and releases all texts; the sizes stay.
void Param_Clear_Set(Param_Set* set);
// Deep copy; a NULL source empties the destination. 0 when a copy fails.
int Param_Copy_Set(Param_Set* destination, const Param_Set* source);
// 1 when an int or double is not zero or a text entry is present.
int Param_Has_Values(const Param_Set* set);
// The entry at the index; 0, 0.0 or Param_Empty_String when the set or the
// entry does not exist (a NULL text entry too).
int Param_Get_Int(const Param_Set* set, int index);
double Param_Get_Double(const Param_Set* set, int index);
const char* Param_Get_String(const Param_Set* set, int index);
// For each kind with an output and n > 0: the first min(n, count) entries of
// the set (texts as the set's own pointers, Param_Empty_String for NULL), the
// others from the defaults at the same positions, or 0, 0.0 and
// Param_Empty_String without defaults. 1; 0 for a NULL set (outputs then
// hold the defaults).
int Param_Get_Arrays(const Param_Set* set, int* int_out, const int* int_defaults, int n_ints,
                     double* double_out, const double* double_defaults, int n_doubles,
                     const char** string_out, const char* const* string_defaults, int n_strings);
// Stores n values of each kind with a source into the set. Entry i goes from
// source position source_map[i] (or i) to set position destination_map[i]
// (or i); a negative position skips the entry, except that a negative source
// position of a text stores NULL. The set grows to n, or to the largest
// destination index + 1, and never shrinks. 0 when a copy or the growth fails.
int Param_Put_Arrays(Param_Set* set,
                     const int* ints, const int* int_source_map, int n_ints, const int* int_destination_map,
                     const double* doubles, const int* double_source_map, int n_doubles,
                     const int* double_destination_map,
                     const char* const* strings, const int* string_source_map, int n_strings,
                     const int* string_destination_map);
// "%d %d %d\n" (the counts), the ints " %d" and "\n", the doubles " %.6e"
// (three-digit exponent, -0 as 0) and "\n", each text as «text» on a line of
// its own (NULL as «»).
int Param_Write_Set(FILE* file, const Param_Set* set);
// Reads a set written by Param_Write_Set into the set (what it held before
// is released). For each given count of 0 or more the file holds a count of
// that kind (in the order ints, doubles, texts); a negative given count
// means the file has neither count nor values of that kind. With flag bit 0
// the counts of the file size the set, otherwise the given counts do; values
// beyond the set's size are read and dropped. Texts that are empty or lack
// their opening guillemet are stored as NULL. 0 when a count is missing,
// negative or above PARAM_MAX_COUNT, a number is missing, or memory runs
// out; what was read so far stays in the set.
int Param_Read_Set(FILE* file, int n_ints, int n_doubles, int n_strings, Param_Set* set, int flags);

// ---- Text-file routines -------------------------------------------------------

// Reads past tabs, blanks and line ends; returns the next byte (consumed) or
// EOF.
int Param_Skip_Blanks(FILE* file);
// Skips tabs, blanks and line ends; when the next byte is « reads the text up
// to » (or the end of the file) and keeps at most 99 bytes of it (the rest
// of a longer text is read and dropped, so that the file stands behind its
// »); returns the length kept. Otherwise that byte is consumed, the buffer
// emptied and 0 returned. 0 for a NULL file or buffer.
int Param_Read_Guillemets(FILE* file, char* buffer);
// Writes «text» (NULL as «»; a » inside the text is written as '"', so that
// the text reads back whole). 0 on success, 1 on failure.
int Param_Write_Guillemets(FILE* file, const char* text);
// Skips white space and reads one byte; when it is the opening byte reads up
// to the closing byte or the end of the file, keeping at most size - 1 bytes
// and dropping the rest; returns the number kept (0 with an empty buffer
// when the opening byte is missing). -1 for a NULL buffer or file, or a size
// below 1.
int Param_Read_Delimited(FILE* file, char* buffer, int size, int open, int close);
// Writes the opening byte, the text (NULL as empty; a closing byte inside it
// as '"', or as '\'' when '"' is the closing byte) and the closing byte.
// 0 on success, 1 on failure.
int Param_Write_Delimited(FILE* file, const char* text, int open, int close);
// In place: flag 2 removes white space at the end, flag 1 at the start.
// Returns the new length (0 for NULL).
int Param_Trim(char* text, int flags);
// Copies at most size - 1 bytes, trims by the flags 1 and 2, and with flag 4
// pads with blanks to size - 1 bytes. Returns the length (0 and nothing
// written for a NULL destination or a size below 1; a NULL source is empty).
int Param_Copy_Trimmed(const char* source, char* destination, int size, int flags);
// From the start of the file (rewind set) or from here, reads on until a line
// begins with the text (its first 100 bytes at most). 1 when found: the file
// stands at the start of the next line. 0 at the end of the file or for an
// empty text.
int Param_Find_Line(FILE* file, const char* text, int rewind);
// Reads past the rest of the current line and its line feed; returns the
// last byte read (EOF at the end of the file or for NULL).
int Param_Skip_Line(FILE* file);
// One line without its line end into the buffer, at most size - 1 bytes (the
// rest of the line is skipped). Returns the number kept + 1 (1 for an empty
// line, at the end of the file or for a NULL file); -1 for a NULL buffer or
// a size below 1.
int Param_Read_Line(FILE* file, char* buffer, int size);
