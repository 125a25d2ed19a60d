// Reading a text file line by line, the way every file format reads: LF and
// CR LF end a line, the last line may lack its end, a line longer than the
// reader's limit is a fault (or, for the formats that always read so, cut or
// split), and the first fault stops the reading and keeps its line number
// for the message.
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

// Opens the file for reading in binary mode and names the reader after it;
// false with the fault set (line 0) when it cannot be opened.
bool Text_Open(Text_Reader& r, const std::string& path);

// Opens size bytes from data, which stay unchanged while they are read, as
// the reader's file, named name; false with the fault set (line 0) when no
// memory is left for it.
bool Text_Open_Bytes(Text_Reader& r, const char* data, std::size_t size, const std::string& name);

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
