// Layout calls of the output-list library and the display length of marked-up
// text. Each layout call writes one record of our own into the output list at
// its current writing position: a control word on its own line and, for the
// calls that take arguments, one argument line. The records stand between the
// blocks of the list, never inside one; the reader (output/olireader.h, where
// the whole document syntax is described) and the viewer understand them.
//
// Records (numbers in the C numeric form, -0 written as 0; centimetres with
// at most six significant digits; flag words in lower-case hexadecimal):
//   #OLI_SETFLAGS           0x<flags>
//   #OLI_SETLAYOUT          0x<layout>
//   #OLI_SETBOOKMARK        <kind> <text>       (text: rest of the line, may be empty)
//   #OLI_SETYPOSITIONCM     <mode> <cm>
//   #OLI_RESERVESPACECM     <cm>
//   #OLI_SETMARGINSCM       0x<mode> <left cm> <right cm>
//   #OLI_STOREYPOSITION     <slot>
//   #OLI_RESTOREYPOSITION   <slot>
//   #OLI_PUSHMARGINS        (no argument line)
//   #OLI_POPMARGINS         0x<flags>
//   #OLI_RESETMAXMARGIN     (no argument line)
//   #OLI_SETCONVERTIONFLAGS 0x<flags>
// Every write goes through the fprintf slot of the stdio table in force
// (RWB_STDIO_FCT). The calls return 0, or -1 for a NULL file or a write error.
#pragma once
#include <cstdio>

// The layout records, in the order of OLI_Layout_Word_Text.
enum OLI_Layout_Word {
    OLI_WORD_SETFLAGS,
    OLI_WORD_SETLAYOUT,
    OLI_WORD_SETBOOKMARK,
    OLI_WORD_SETYPOSITIONCM,
    OLI_WORD_RESERVESPACECM,
    OLI_WORD_SETMARGINSCM,
    OLI_WORD_STOREYPOSITION,
    OLI_WORD_RESTOREYPOSITION,
    OLI_WORD_PUSHMARGINS,
    OLI_WORD_POPMARGINS,
    OLI_WORD_RESETMAXMARGIN,
    OLI_WORD_SETCONVERTIONFLAGS,
    OLI_WORD_COUNT
};

// Shape of a record's argument line.
enum OLI_Layout_Args {
    OLI_ARGS_NONE,         // no argument line
    OLI_ARGS_FLAGS,        // one flag word
    OLI_ARGS_INT,          // one integer
    OLI_ARGS_CM,           // one length
    OLI_ARGS_INT_CM,       // an integer and a length
    OLI_ARGS_FLAGS_CM_CM,  // a flag word and two lengths
    OLI_ARGS_INT_TEXT      // an integer and the rest of the line as text
};

// The control word of a record ("#OLI_SETFLAGS"), NULL outside the range.
const char* OLI_Layout_Word_Text(int word);
// The argument shape of a record.
int OLI_Layout_Word_Args(int word);
// The record whose control word the text is (exactly), or -1.
int OLI_Find_Layout_Word(const char* word);

int OLI_setFlags(FILE* file, int flags);
int OLI_setLayout(FILE* file, int layout);
// kind 16 opens a level and names it, 17 closes the innermost level (text
// NULL), 0 adds an entry, 15 follows an entry. Line ends in the text are
// written as blanks.
int OLI_setBookmark(FILE* file, int kind, const char* text);
// mode 1 moves the vertical position by cm (negative: up); mode 4 with 0.
int OLI_setYPositionCM(FILE* file, int mode, float cm);
// Keeps the following height together on one page.
int OLI_reserveSpaceCM(FILE* file, float cm);
int OLI_setMarginsCM(FILE* file, int mode, float left, float right);
int OLI_storeYPosition(FILE* file, int slot);
int OLI_restoreYPosition(FILE* file, int slot);
int OLI_pushMargins(FILE* file);
int OLI_popMargins(FILE* file, int flags);
int OLI_resetMaxMargin(FILE* file);
int OLI_setConvertionFlags(FILE* file, int flags);

// Display length, in characters, of a text with inline markup: every byte
// counts one, except a markup pair (byte 0xCE and the byte after it; a 0xCE
// at the very end alone), an embedded object from 0xCE '{' up to and
// including the next '}' (or up to a line end, or the end of the text), and
// the line-end bytes CR and LF. 0 for NULL.
int MT_String_Length(const char* text);

// A number as the output-list files write it, in the C numeric form whatever
// the process locale is: decimals < 0 gives printf's "%.6g", otherwise "%.*f"
// with that many decimals; a result that reads as minus zero loses its sign.
// Returns out (always terminated; size must be at least 1).
char* OLI_Format_Number(char* out, int size, double value, int decimals);
