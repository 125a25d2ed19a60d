// The paragraph writer of the output list: printf-style texts in a current
// paragraph format become "#SHOWPARA" blocks, with a new paragraph header
// only where the format changed; beside it the writers of single header
// parts (paragraph header, trailer, tab block, graphic header, picture line),
// the picture-information record and a few small text tools. The document
// syntax itself is described in output/olireader.h.
//
// Every write goes through the fprintf slot of the stdio table in force
// (RWB_STDIO_FCT, platform/envstdio.h); a negative result is a write error.
// Numbers are written in the C numeric form whatever the process locale is
// (also those of the caller's formats), and -0 is written as 0.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the writer's state is static and unguarded.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "support/clocale.h"

// Writer callback of a paragraph format or graphic header: writes its lines
// to the file; non-zero on success.
typedef int (*Oli_Writer_Callback)(FILE* file, void* user_data);

// A paragraph format, copied by value. Two formats are the same when every
// field is equal; fields that are never set keep their defaults.
struct Oli_Paragraph_Format {
    int options = 0;                           // bits 0x8, 0x80, 0x100 pass through
    Oli_Writer_Callback first_writer = nullptr;   // header bit 0x1
    Oli_Writer_Callback second_writer = nullptr;  // header bit 0x2
    int kind = 4;                              // text kind
    double space_before = 0.0;                 // cm
    double extra_length = 0.0;                 // header bit 0x800
    int space_unit = 2;                        // unit flags of the space before
    int extra_unit = 2;                        // unit flags of the further length
    double left_margin = 0.0;                  // cm
    double right_margin = 0.0;                 // cm
    int left_unit = 2;
    int right_unit = 2;
    double line_factor = 1.0;                  // header bit 0x400 when not 1
    int integers[2] = {0, 0};                  // header bit 0x200 when either is not 0
    Oli_Writer_Callback tab_writer = nullptr;  // header bit 0x40
    void* user_data = nullptr;                 // passed to the callbacks
};

// Trailer of a paragraph: option bits, space before the next text (cm), unit flags.
struct Oli_Paragraph_Trailer {
    int options = 0;
    double value = 0.0;
    int unit = 2;
};

// Header of a graphic block written by OliText_Write_Grafic_Header.
struct Oli_Grafic_Header {
    int options = 0;                                  // 0x10000: four further values
    Oli_Writer_Callback caption_writers[2] = {nullptr, nullptr};
    int kind = 1;
    double frame[4] = {0.0, 10.0, 0.0, 5.0};          // x1, x2, y1, y2
    double kind3_value = 50.0;                        // written for kind 3
    double further[4] = {0.0, 0.0, 0.0, 0.0};
    void* user_data = nullptr;
};

// Options of a picture line (opcode 75).
struct Oli_Picture_Options {
    int options = 0;
    int value = 300;                 // written with bits 0x10 or 0x20
    double first[2] = {1.0, 1.0};    // written with bit 0x1
    double second[2] = {10.0, 10.0}; // written with bits 0x2, 0x4 or 0x8
};

// Picture information of a picture file.
inline constexpr int OLI_PICTURE_NAME_SIZE = 20;  // 19 characters and the terminator
struct Oli_Picture_Info {
    char name[OLI_PICTURE_NAME_SIZE];
    int width;       // pixels
    int height;      // pixels
    int resolution;  // default 300
    double real_width;
    double real_height;
};
// Keyword line of the record.
inline constexpr const char* OLI_PICTURE_INFO_KEYWORD = "OLI_GRAPHIC_Picture_Info";

// ---- Documents ----------------------------------------------------------

// Starts a document on a freshly opened output list: the paragraph writer
// starts clean (a block left open on an earlier document is forgotten, never
// continued), then the flag word 0x380 and the layout 0x1013 are written.
// 0, or -1 for a NULL file or a write error.
int Oli_Begin_Document(FILE* file);
// Ends a document before the caller closes its file: an open paragraph block
// is ended (OliText_End), then the writer is put back to its initial state.
// 0, or -1 when ending the block failed.
int Oli_End_Document(FILE* file);

// ---- Paragraph format of the next text ----------------------------------

// The next text opens a new paragraph, even with an unchanged format: the
// current format becomes the default and the tabs are cleared.
void OliText_New_Paragraph();
void OliText_Set_Kind(int kind);
int OliText_Get_Kind();
// Adds dy cm to the space before the next text; the space is used once.
void OliText_Add_Indent(double dy);
void OliText_Set_Left_Margin(double x);
double OliText_Get_Left_Margin();
void OliText_Set_Right_Margin(double x);
double OliText_Get_Right_Margin();
void OliText_Set_Line_Factor(double factor);
double OliText_Get_Line_Factor();
void OliText_Set_Extra_Length(double x);
double OliText_Get_Extra_Length();
// Replaces only the option bits 0x8, 0x80 and 0x100.
void OliText_Set_Options(int bits);
// The next text or end writes a trailer carrying bit 0x2000.
void OliText_Force_Header_Flags();
// Tab stops: with n > 0 and positions, at most 100 stops with kinds[i] (or
// kind for all when kinds is NULL); otherwise the stops are cleared. A tab
// kind is the unit flags of its position (17: code 1, 2 and 50: code 2).
void OliText_Set_Tabs(int kind, const int* kinds, const double* positions, int n);
void OliText_Clear_Tabs();
// Equally spaced stops (distance > 0), else as OliText_Clear_Tabs.
void OliText_Set_Tab_Distance(int kind, double distance);

// ---- Text output ------------------------------------------------------------

// Writes the formatted text (any length) into the open paragraph block,
// opening a block or writing a trailer and a new header as needed. A text
// without a final newline leaves its line open for the next text.
// 0, or -1 for a NULL file, a NULL format or a write error.
int OliText_Printf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Ends the open block ("#END_OF_TEXT" and the final trailer); the format
// becomes the default. 0, or -1 without an open block, for a NULL file or on
// a write error.
int OliText_End(FILE* file);
// Hands the comment writer (support/comment_wrap) the calls through which it
// writes into the open paragraph: the text as it is (OliText_Printf "%s"),
// OliText_New_Paragraph, OliText_Force_Header_Flags and OliText_End.
void OliText_Set_Comment_Calls();

// State of the paragraph writer: 0 not initialised, 1 no block open, 2 block
// open at the start of a line, 3 block open inside a line.
int OliText_Get_State();
// Puts the paragraph writer back to its state at program start (nothing is
// written).
void OliText_Reset();

// ---- Single header parts (0, or -1 for a NULL file or a write error) -------

// A paragraph header, preceded by "\n#SHOWPARA\n" when open is set; the
// default format for NULL. A callback returning 0 is a write error.
int OliText_Write_Para(FILE* file, const Oli_Paragraph_Format* format, int open);
int OliText_Write_Para_Block(FILE* file, const Oli_Paragraph_Format* format);
// A trailer; with last set it is the final one (bit 0x4 clear, then "-1").
int OliText_Write_Trailer(FILE* file, const Oli_Paragraph_Trailer* trailer, int last);
// A trailer announcing another header, then the header of the format.
int OliText_Write_Trailer_And_Header(FILE* file, const Oli_Paragraph_Trailer* trailer,
                                     const Oli_Paragraph_Format* format);
int OliText_Write_Final_Trailer(FILE* file, const Oli_Paragraph_Trailer* trailer);
int OliText_Write_Minus_One(FILE* file);    // "-1"
int OliText_Write_End_Of_Text(FILE* file);  // "#END_OF_TEXT"
int OliText_Write_Zero(FILE* file);         // "0" and an empty line
// Tab blocks; these return 1, or 0 on a write error (writer-callback rule).
int OliText_Write_Tab_List(FILE* file, int kind, const int* kinds, const double* positions,
                           int n);
// The tab block of the current tab stops.
int OliText_Tab_Writer(FILE* file);
int OliText_Write_Tab_Distance(FILE* file, int kind, double distance);
// The start of a "#SHOWGRAFIC" block up to its frame (and kind-3 value); the
// default header for NULL.
int OliText_Write_Grafic_Header(FILE* file, const Oli_Grafic_Header* header);
// The picture line (opcode 75) at (a, b); with option bit 0x1000 the
// picture's bytes follow in hexadecimal. -1 also for a NULL path or a picture
// file that cannot be read (then nothing is written).
int OliText_Write_Picture(FILE* file, double a, double b, const char* path,
                          const Oli_Picture_Options* options);

// ---- Picture information ----------------------------------------------------

void Oli_Picture_Info_Defaults(Oli_Picture_Info* info);
// 1 when every write succeeded, else 0 (also for a NULL file); the defaults
// for a NULL record.
int Oli_Write_Picture_Info(FILE* file, const Oli_Picture_Info* info);
// Reads one record; 1 when all of it was read. Otherwise 0 and the record
// holds the defaults. The name keeps at most 19 characters.
int Oli_Read_Picture_Info(FILE* file, Oli_Picture_Info* info);
// Fills the record from the picture file's own header (BMP, PNG or JPEG,
// looked up as platform/bitmap.h looks up pictures): the file's base name
// (19 characters), width and height in pixels, the resolution in dots per
// inch from the file's density (300 when it gives none) and the size in cm
// at that resolution. 1 when the header was read, else 0 with the defaults.
int Oli_Get_Picture_Info(const char* picture, Oli_Picture_Info* info);
// The same from the first bytes of a picture held in memory; the name of the
// record stays. 1 when the header was read, else 0 (sizes, resolution and
// lengths then hold the defaults).
int Oli_Parse_Picture_Header(const unsigned char* data, std::size_t size, Oli_Picture_Info* info);

// ---- Plain writes -----------------------------------------------------------

// Writes the text as it is (never as a format) through the stdio table in
// force; a negative result is a write error.
int Oli_Put(FILE* file, const char* text);
int Oli_Put(FILE* file, const std::string& text);

// ---- Small text tools -------------------------------------------------------

// A number as the output list writes lengths: six decimals, C numeric form,
// no minus zero (OLI_Format_Number with 6 decimals).
std::string Oli_F6(double value);
// A figure as a check used it: the fewest decimals (up to three) that give
// the value itself ("312.5", "75", "29.6"), so that a length or an angle a
// rule compares is never printed rounded; three decimals where none does.
std::string Oli_Used_Figure(double value);
// Display length of a text with inline markup (MT_String_Length).
int Oli_Length(const std::string& text);
// Cuts text to at most max bytes; a markup pair (0xCE and its code byte) is
// never split: a 0xCE that would end the text is dropped with its code.
void Oli_Cut_Text(std::string* text, std::size_t max);
// "<" when a < b, "≤" when equal, ">" otherwise.
const char* Oli_Sign_Not_Above(float a, float b);
// ">" when a > b, "≥" when equal, "<" otherwise.
const char* Oli_Sign_Not_Below(float a, float b);
// Formats into a static buffer of 100 bytes; "" when the text does not fit.
const char* Oli_Format_Short(const char* format, ...) __attribute__((format(printf, 1, 2)));
// In place: with strip, removes markup pairs and embedded objects (a line
// end inside an object ends it and stays); with convert, maps code page 850
// to Windows-1252 with the output list's replacements. Returns text.
char* Oli_Plain_Text(char* text, int strip, int convert);
