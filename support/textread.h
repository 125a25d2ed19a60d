// Reading a text file line by line, the way every file format reads: LF and
// CR LF end a line, the last line may lack its end, a line longer than the
// reader's limit is a fault (or, for the formats that always read so, cut or
// split), and the first fault stops the reading and keeps its line number
// for the message. Beside it the token scans that read numbers and words
// separated by white space in the C numeric locale.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// What a line longer than the reader's limit gives.
enum Text_Long_Line {
    TEXT_LONG_FAULT,  // the fault of its line
    TEXT_LONG_CUT,    // its first line_max bytes; the rest up to its end is skipped
    TEXT_LONG_SPLIT,  // pieces of line_max bytes, each read as a line of its own
};

struct Text_Reader {
    FILE* file = nullptr;      // open for reading ("rb"), owned by the caller; the reader
                               // reads no byte beyond the line it returns, so the caller
                               // may tell and seek between lines
    std::string path;          // its name for messages
    std::size_t line_max = 0;  // longest line accepted (bytes without the end); 0: any
    Text_Long_Line long_line = TEXT_LONG_FAULT;
    int line_no = 0;           // number of the line last read, comments counted
    std::string line;          // its text without the line end
    bool line_ended = false;   // that line was ended by its LF (not by the end of the
                               // file or a split)
    bool line_cr = false;      // a CR last in that line was dropped: its bytes were
                               // line, CR and, when ended, LF (under TEXT_LONG_CUT
                               // the CR was last of the bytes kept)
    std::string fault;         // reason of the first fault
    int fault_line = 0;        // its line (0: the file as a whole)
    bool failed = false;       // a fault was recorded; nothing more is read
};

// Largest text file any reader takes: no file of the program comes near it.
inline constexpr std::size_t TEXT_FILE_MAX_BYTES = 64u * 1024u * 1024u;

// The reason given for a file larger than a reader takes (code page 437):
// "Die Datei PATH ist zu groß", the same whichever limit it passed.
std::string Text_Too_Large_Fault(const std::string& path);

// Opens a regular file of at most TEXT_FILE_MAX_BYTES bytes for reading in
// binary mode. NULL, with the reason in *fault (code page 437, when given),
// when it is missing or unreadable, is no regular file (a directory, a
// device such as /dev/zero, a FIFO: none of them is waited on) or is larger.
// *fault is "" on success. *missing (when given) tells that no file of the
// name is there at all (a reader that takes a missing file as empty or new
// tells it from one that is there and refused).
FILE* Text_Open_Regular(const std::string& path, std::string* fault, bool* missing = nullptr);

// Opens the file for reading in binary mode through Text_Open_Regular and
// names the reader after it; false with the fault set (line 0) when it
// cannot be opened or is refused.
bool Text_Open(Text_Reader& r, const std::string& path);

// Opens size bytes from data, which stay unchanged while they are read, as
// the reader's file, named name; false with the fault set (line 0) when no
// memory is left for it.
bool Text_Open_Bytes(Text_Reader& r, const char* data, std::size_t size, const std::string& name);

// The bytes of the file from where it stands to its end, as they are, into
// *bytes. False on a read error and when there are more than max bytes
// (0: any number); *bytes then holds what was read up to there.
bool Text_Read_All(FILE* file, std::string* bytes, std::size_t max);

// The text with every CR LF made LF; a CR not followed by LF stays.
std::string Text_Lf_Ends(const std::string& text);

// Closes the reader's file (when open); the fault stays.
void Text_Close(Text_Reader& r);

// Records a fault at the line unless one was recorded before: only the
// first fault counts, and the reader reads no further.
void Text_Fault(Text_Reader& r, int line, std::string reason);

// Reads the next line into r.line. 1 a line was read, 0 the file has ended,
// -1 after a fault: a line longer than r.line_max under TEXT_LONG_FAULT
// (fault "Zeile länger als N Zeichen" at that line), a read error, or a
// fault recorded before.
// The limit counts the bytes of the line as they stand in the file, a CR
// before its LF included; under TEXT_LONG_FAULT one byte more passes for
// that CR. A line ends at its LF (or at the end of the file), and then one
// CR before it is dropped. Under TEXT_LONG_CUT the line keeps its first
// line_max bytes (a CR last among them dropped). Under TEXT_LONG_SPLIT a
// piece of line_max bytes is returned as it stands and the next piece
// (empty when only the LF is left) follows as the next line, as fgets reads
// with a buffer of line_max + 1 bytes.
int Text_Read_Line(Text_Reader& r);

// The next line that does not begin with the comment byte; results as
// Text_Read_Line.
int Text_Read_Data_Line(Text_Reader& r, char comment);

// Token scans of the formats that read numbers and words separated by white
// space straight from a FILE* (no Text_Reader). Each reads as the fscanf
// format named with it and consumes the same bytes: white space before the
// number, the longest text that begins a number, and on a failed conversion
// what fscanf had taken up to the byte that did not fit (a lone sign stays
// consumed, the byte after it remains). Numbers are read in the C numeric
// locale whatever the process locale is. On false the value is unchanged.

// A decimal int after white space (" %lld"): false when none follows or it
// lies outside the int range (its digits are consumed all the same).
bool Text_Scan_Int(FILE* file, int* value);

// An int after white space as C writes it (" %i"): "0x" hexadecimal, a
// leading 0 octal; a number beyond the int range keeps its low 32 bits.
// False when none follows.
bool Text_Scan_C_Int(FILE* file, int* value);

// A long long after white space: with c_prefixes as " %lli" ("0x"
// hexadecimal, a leading 0 octal), else decimal (" %lld"). Beyond the range
// it gives the nearest limit. False when none follows.
bool Text_Scan_Long_Long(FILE* file, long long* value, bool c_prefixes);

// A double after white space (" %lf"; "inf", "nan" and hexadecimal floats
// are read as C reads them): false when none follows, and with finite_only
// also when it is infinite or not a number (consumed all the same).
bool Text_Scan_Double(FILE* file, double* value, bool finite_only);

// A float after white space (" %f"); results as Text_Scan_Double.
bool Text_Scan_Float(FILE* file, float* value, bool finite_only);

// The literal, then a long (literal "%ld"): false when the literal does not
// match (its bytes matched so far consumed) or no number follows it. The
// literal reads as a scanf format text without '%' and at most 31 bytes: a
// blank in it skips any white space, any other byte must stand in the file.
bool Text_Scan_Long_After(FILE* file, const char* literal, long* value);

// The literal, then an int (literal "%d"), as Text_Scan_Long_After; a
// number beyond the int range keeps its low 32 bits.
bool Text_Scan_Int_After(FILE* file, const char* literal, int* value);

// An int after white space, then white space and the literal (" %d "
// literal): false when no number follows or the literal does not match in
// whole (its bytes matched so far consumed); the literal as with
// Text_Scan_Long_After. A number beyond the int range keeps its low 32 bits.
bool Text_Scan_Int_Before(FILE* file, int* value, const char* literal);

// Exact-stop scans: they read only the bytes of the number and leave the one
// byte that ends it in the file (fscanf may take more on a half number such
// as "1e"), and they accept no hexadecimal, "inf" or "nan".
// One decimal integer ([sign] digits) after white space; false (value
// unchanged) when no number follows or it lies outside the int range.
bool Text_Scan_Decimal_Int(FILE* file, int* value);
// One finite decimal number ([sign] digits [. digits] [e [sign] digits])
// after white space, read in the C numeric locale; false (value unchanged)
// when none follows, it is not finite or longer than 63 bytes.
bool Text_Scan_Decimal_Double(FILE* file, double* value);

// Token readers of the keyword formats: words and delimited texts read
// byte by byte from a FILE*, with the white space each format skips.

// White space a token reader skips and that ends a word.
enum Text_Space {
    TEXT_SPACE_LINE,  // blank, tab, CR and LF
    TEXT_SPACE_C,     // also VT and FF: the white space of the C locale
    TEXT_SPACE_CONTROL,  // every byte up to 0x20: the blank, NUL and the control bytes
};

// True when the byte is white space of the kind (EOF is none).
bool Text_Is_Space(int c, Text_Space space);

// Skips white space of the kind; the next byte, consumed (EOF at the end of
// the file).
int Text_Skip_Space(FILE* file, Text_Space space);

// Skips white space of the kind; the next byte, left in the file (EOF at the
// end of the file).
int Text_Peek_After_Space(FILE* file, Text_Space space);

// Consumes the bytes up to the next LF (consumed with them) or the byte stop
// (left in the file; EOF for none); the byte that ended: LF, stop or EOF.
int Text_Skip_Line(FILE* file, int stop);

// A word: after white space of the kind the bytes up to the next white
// space or the end of the file. At most keep bytes go into *word; the rest
// of a longer word is consumed with it and *cut (when given) tells so. The
// white-space byte that ends the word is consumed, or left in the file with
// end_stays. False (word empty) when the file ends before a word.
bool Text_Scan_Word(FILE* file, std::string* word, std::size_t keep, Text_Space space, bool end_stays,
                    bool* cut);

// A delimited text: after white space of the kind the byte open, then the
// bytes up to the byte close (consumed) or the end of the file. At most
// keep bytes go into *text: under TEXT_LONG_CUT the rest up to close is
// read and dropped, under TEXT_LONG_SPLIT the reading stops there and the
// rest stays in the file (a close right after the kept bytes is still
// consumed; TEXT_LONG_FAULT reads as TEXT_LONG_SPLIT). *closed (when given) tells whether close was read. Returns the
// bytes the text has in the file as far as read (more than kept when cut),
// or -1 with the text empty when another byte follows the white space: that
// byte is consumed, or left in the file with other_stays.
long Text_Scan_Delimited(FILE* file, unsigned char open, unsigned char close, std::string* text,
                         std::size_t keep, Text_Long_Line long_text, Text_Space space, bool other_stays,
                         bool* closed);
