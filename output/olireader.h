// The output-list document read back into a model: the viewer renders from
// it, and the writers' tests parse what they wrote.
//
// ---- The output-list format ---------------------------------------------------
// A text file of CP437 bytes; writers end lines with LF, the reader also
// takes CR LF. Numbers are in the C numeric form. A control word stands alone
// at the start of its line. Between blocks only lines of blanks may stand
// (they are kept as they are). Text lines inside blocks begin with one blank.
//
//   #CONTENTS       next line: " " and the contents entry.
//   #NEWPAGE        page break; nothing follows.
//   #SETFLAGS       next line: a flag word (decimal, or 0x hexadecimal).
//   #SHOWTABLE      " c1 c2 c3" caption counts, then c1+c2+c3 caption lines;
//                   the control line "h u a b [n [extension...]]"; all zeros:
//                   captions only, the block ends. Otherwise: the positions
//                   line of the n vertical rules when n > 0, or the empty line
//                   standing for it when n is 0 in a table (h > 0); h head
//                   lines, the unit line when u is 1, body lines, #END_OF_TEXT.
//   #SHOWTEXT       text lines, #END_OF_TEXT.
//   #SHOWPARA       paragraphs: header, "-1", text lines, #END_OF_TEXT,
//                   trailer. Header: flag word "0x%x"; the text kind; bit
//                   0x10 "unit space"; 0x20 "unit left unit right"; 0x40 a tab
//                   block ("0x0 n" and n lines "unit position", or "0x2" and
//                   one line "unit distance"); 0x400 the line factor; 0x800
//                   "unit length"; 0x200 "i1 i2". (Bits 0x1 and 0x2 announce
//                   the output of writer callbacks, whose lines have no
//                   grammar: such a header is not read.) Trailer: flag word;
//                   bit 0x1000 "unit space"; bit 0x4: the next header follows
//                   at once, else the line "-1" ends the block. Unit codes:
//                   1, 2 or 4.
//   #SHOWGRAFIC     caption counts and lines twice (three numbers each, their
//                   sum the line count); the kind line "kind" or "-999 flags
//                   kind"; with flag 0x10000 a line of four numbers; the frame
//                   "x1 x2 y1 y2"; for kind 3 one more number; opcode lines
//                   (opcode number first, texts between « and », a picture
//                   line 75 may be followed by its bytes as hexadecimal lines
//                   from "{" to "}"); the end line "-1" or "0" (blanks around
//                   allowed).
//   #STRIPEGRAFIC   caption counts and lines twice, the kind (-2), the frame,
//                   legend opcode lines up to a line "0", then stripes: a line
//                   of two integers, opcode lines, "0". The block ends at the
//                   next line that begins with "#", or at the end of the file.
//   #END_OF_TEXT    ends bodies (above); never alone.
//
// Layout records of the output-list library (platform/olilayout.h), one per
// layout call, standing only between blocks: the control word on its line,
// then its argument line ("|" below separates the two lines; flag words
// "0x%x", lengths in cm as "%.6g"):
//   #OLI_SETFLAGS | 0x<flags>            #OLI_SETLAYOUT | 0x<layout>
//   #OLI_SETBOOKMARK | <kind> <text>     (the text is the rest of the line)
//   #OLI_SETYPOSITIONCM | <mode> <cm>    #OLI_RESERVESPACECM | <cm>
//   #OLI_SETMARGINSCM | 0x<mode> <left> <right>
//   #OLI_STOREYPOSITION | <slot>         #OLI_RESTOREYPOSITION | <slot>
//   #OLI_POPMARGINS | 0x<flags>          #OLI_SETCONVERTIONFLAGS | 0x<flags>
//   #OLI_PUSHMARGINS and #OLI_RESETMAXMARGIN have no argument line.
//
// Inline markup in any text: the byte 0xCE (╬) and a code byte. "r" ends all
// attributes; "\" index, "/" exponent, "b" bold, "u" underlined, "_" underlined
// heading, "H" heading, "T" index of a symbol letter, "s" (re-opened by the
// exponent rewriting) switch attributes on; "t" jumps to the next tab stop,
// "@" stands before a heading number. "{" opens an embedded object up to
// "}": "╬L kind x1 y1 x2 y2" a line (x1 y1 "-1 -1": from the line's start),
// "╬R colour x1 y1 x2 y2" a filled rectangle ("-1 -1 -1 -1", or no corners
// as in "╬R0xf00", for the whole line); coordinates are fractions of the
// text line. Symbol bytes of the upper half stand for Greek letters and signs
// (0xC0 γ, 0xB8 ψ, 0xB2 Σ, 0x88 ⇒, 0xF2 ≥, 0xF3 ≤, ...); 0xFD and 0xFA are
// the squared and cubed units.
//
// Picture-information record (the picture-information tool's file):
// "OLI_GRAPHIC_Picture_Info", «name», "w h" pixels, the resolution, two reals.
// ---------------------------------------------------------------------------------
//
// The model keeps every line as read (without its line end) beside what was
// parsed from it, so writing the model gives the file back byte for byte (CR
// LF line ends come back as LF).
#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

enum Oli_Block_Type {
    OLI_BLOCK_CONTENTS,
    OLI_BLOCK_NEWPAGE,
    OLI_BLOCK_SETFLAGS,
    OLI_BLOCK_SHOWTABLE,
    OLI_BLOCK_SHOWTEXT,
    OLI_BLOCK_SHOWPARA,
    OLI_BLOCK_SHOWGRAFIC,
    OLI_BLOCK_STRIPEGRAFIC,
    OLI_BLOCK_LAYOUT
};

// "#SHOWTABLE" and "#SHOWTEXT" (the latter uses only body).
struct Oli_Table_Block {
    int caption_counts[3] = {0, 0, 0};
    std::vector<std::string> captions[3];  // without the leading blank
    bool captions_only = false;            // control line all zeros
    std::vector<int> control;              // the control line's numbers
    int head_count = 0;                    // h
    bool has_unit_line = false;            // u
    int rule_count = 0;                    // n (0 when absent)
    std::vector<int> extension;            // numbers after n
    bool has_positions_line = false;
    std::vector<double> positions;         // n rule positions
    std::vector<std::string> head_lines;   // without the leading blank
    std::string unit_line;
    std::vector<std::string> body;         // without the leading blank
};

struct Oli_Tab_Stop {
    int unit = 2;
    double position = 0.0;
};

// One paragraph of a "#SHOWPARA" block.
struct Oli_Paragraph {
    int header_flags = 0;
    int kind = 4;
    int space_unit = 2;
    double space_before = 0.0;      // bit 0x10
    int left_unit = 2, right_unit = 2;
    double left_margin = 0.0, right_margin = 0.0;  // bit 0x20
    int tab_mode = -1;              // -1 no tab block, 0 list, 2 equal distance
    std::vector<Oli_Tab_Stop> tabs;
    Oli_Tab_Stop tab_distance;
    double line_factor = 1.0;       // bit 0x400
    int extra_unit = 2;
    double extra_length = 0.0;      // bit 0x800
    int integers[2] = {0, 0};       // bit 0x200
    std::vector<std::string> lines; // text lines without the leading blank
    int trailer_flags = 0;
    int trailer_unit = 2;
    double trailer_space = 0.0;     // bit 0x1000
};

// One opcode line of a graphic (with the hexadecimal lines of a picture).
struct Oli_Opcode {
    int code = 0;
    int line = 0;                     // line number in the file (from 1), 0 when made in memory
    bool has_code = false;            // false: the line does not begin with a number
    std::vector<std::string> words;   // operands before a «text»
    bool has_text = false;
    std::string text;                 // between « and »
    std::vector<std::string> tail;    // operands after the «text»
    bool has_data = false;
    std::vector<unsigned char> data;  // embedded picture bytes
};

struct Oli_Stripe {
    int numbers[2] = {0, 0};
    std::vector<Oli_Opcode> opcodes;
};

// "#SHOWGRAFIC" and "#STRIPEGRAFIC".
struct Oli_Graphic_Block {
    int caption_counts[2][3] = {{0, 0, 0}, {0, 0, 0}};
    std::vector<std::string> captions[2];  // without the leading blank
    bool has_flags = false;                // "-999 flags kind"
    int flags = 0;
    int kind = -1;
    bool has_further = false;              // flag 0x10000
    double further[4] = {0.0, 0.0, 0.0, 0.0};
    double frame[4] = {0.0, 0.0, 0.0, 0.0};  // x1 x2 y1 y2
    bool has_kind3_value = false;
    double kind3_value = 0.0;
    std::vector<Oli_Opcode> opcodes;       // the legend of a stripe graphic
    int end_code = -1;                     // -1 or 0
    std::vector<Oli_Stripe> stripes;
};

// A layout record; the meaning of the fields follows its argument shape
// (platform/olilayout.h): flag word or integer in number, lengths in cm.
struct Oli_Layout_Record {
    int word = 0;        // OLI_Layout_Word
    int number = 0;      // flags, mode, kind or slot
    double cm[2] = {0.0, 0.0};
    std::string text;    // bookmark text
};

// A part only some blocks have (a table, a graphic), held apart so that a
// block without it costs one pointer. It behaves as a value: a copy copies
// the part, a move takes it along and leaves the source without one.
// Reading through a const box that has none sees an empty default part;
// access through a non-const box makes the part (so only writers use that).
template <typename Part>
class Oli_Block_Part {
public:
    Oli_Block_Part() = default;
    Oli_Block_Part(const Oli_Block_Part& other)
        : part_(other.part_ ? std::make_unique<Part>(*other.part_) : nullptr) {}
    Oli_Block_Part(Oli_Block_Part&& other) noexcept = default;
    Oli_Block_Part& operator=(const Oli_Block_Part& other) {
        if (this != &other) part_ = other.part_ ? std::make_unique<Part>(*other.part_) : nullptr;
        return *this;
    }
    Oli_Block_Part& operator=(Oli_Block_Part&& other) noexcept = default;
    ~Oli_Block_Part() = default;

    // True when the block has the part.
    bool Present() const { return part_ != nullptr; }
    // The part, or the empty default when there is none; never NULL.
    const Part* operator->() const { return part_ ? part_.get() : &Empty(); }
    const Part& operator*() const { return *operator->(); }
    // The part, made empty first when there is none; never NULL.
    Part* operator->() { return &Make(); }
    Part& operator*() { return Make(); }
    Part& Make() {
        if (!part_) part_ = std::make_unique<Part>();
        return *part_;
    }

private:
    static const Part& Empty() {
        static const Part empty{};
        return empty;
    }
    std::unique_ptr<Part> part_;
};

struct Oli_Block {
    int type = OLI_BLOCK_NEWPAGE;
    int line = 0;                        // line number of the control word (from 1)
    std::vector<std::string> gap;        // blank lines before the control word
    std::vector<std::string> raw;        // the block's lines, control word first
    std::string entry;                   // #CONTENTS
    int flags = 0;                       // #SETFLAGS
    Oli_Block_Part<Oli_Table_Block> table;      // #SHOWTABLE, #SHOWTEXT
    std::vector<Oli_Paragraph> paragraphs;  // #SHOWPARA
    Oli_Block_Part<Oli_Graphic_Block> graphic;  // #SHOWGRAFIC, #STRIPEGRAFIC
    Oli_Layout_Record layout;            // layout records
};

struct Oli_Document {
    std::vector<Oli_Block> blocks;
    std::vector<std::string> tail;       // blank lines after the last block
    bool final_newline = true;           // the last line ended with a line end
};

// Results of the reader.
inline constexpr int OLI_READ_OK = 0;
inline constexpr int OLI_READ_MISSING_END = 1;     // "#END_OF_TEXT" or the graphic's end missing
inline constexpr int OLI_READ_TRUNCATED = 2;       // a header ends early
inline constexpr int OLI_READ_UNKNOWN_WORD = 3;    // unknown control word
inline constexpr int OLI_READ_BAD_VALUE = 4;       // a number or count that cannot be taken
inline constexpr int OLI_READ_STRAY_LINE = 5;      // text outside a block
inline constexpr int OLI_READ_FILE = 6;            // the file cannot be read

struct Oli_Read_Error {
    int code = OLI_READ_OK;
    int line = 0;           // line number of the fault (from 1)
    std::string message;    // German, CP437
};

// Parses a whole output list. The blocks read before a fault stay in the
// document; the fault is described in *error (optional). Returns its code.
int Oli_Read_Document(FILE* file, Oli_Document* document, Oli_Read_Error* error);
int Oli_Read_Document_Text(const char* data, std::size_t size, Oli_Document* document,
                           Oli_Read_Error* error);

// Reading a list step by step, so that its beginning can be used before
// the rest is read: each step appends the blocks it read to the document
// (emptied at the start); the steps together read what Oli_Read_Document
// reads, with the same faults.
struct Oli_Reader;
// Starts reading the file (the caller's, left open; read from its current
// position on, in large pieces ahead of the blocks parsed) into the
// document. NULL for a NULL file or document.
Oli_Reader* Oli_Reader_Open(FILE* file, Oli_Document* document);
// The same for size bytes at data, which stay unchanged and in place until
// the reader is freed (the list as it was written, never read back from
// its file). NULL for a NULL document.
Oli_Reader* Oli_Reader_Open_Text(const char* data, std::size_t size, Oli_Document* document);
// Reads up to blocks more blocks (0: all the rest). True once the list is
// read to its end or to its first fault (in *error, optional, with the
// blocks before it kept; a read fault of the file is OLI_READ_FILE); later
// steps read nothing more.
bool Oli_Reader_Step(Oli_Reader* reader, std::size_t blocks, Oli_Read_Error* error);
void Oli_Reader_Free(Oli_Reader* reader);

// A list's text while it is being written on another thread: the writer
// adds its bytes as they come and ends it once (failed: the list could not
// be written whole); a reader opened on it reads the bytes as they grow,
// waiting for more where it needs them, and reads a failed text as a read
// fault (OLI_READ_FILE) once it comes to its end. It has one reader: the
// bytes a reader took are gone from it. Every function may be called from
// any thread.
struct Oli_Growing_Text;
std::shared_ptr<Oli_Growing_Text> Oli_Growing_Text_Make();
void Oli_Growing_Text_Add(Oli_Growing_Text* text, const char* data, std::size_t size);
void Oli_Growing_Text_End(Oli_Growing_Text* text, bool failed);
// Whether it was ended; *control_lines (optional) then counts its lines that
// begin with a control word, as many as a list of it has blocks at most.
bool Oli_Growing_Text_Ended(const Oli_Growing_Text* text, std::size_t* control_lines);
// Starts reading it into the document (the reader shares the text). NULL
// for a NULL text or document.
Oli_Reader* Oli_Reader_Open_Growing(std::shared_ptr<Oli_Growing_Text> text, Oli_Document* document);

// Writes the document's lines back (LF line ends) through the stdio table in
// force; 0, or -1 for a NULL file or a write error.
int Oli_Write_Document(FILE* file, const Oli_Document& document);
