// The note register of the output list's tables: notes kept by key, whose
// marks the table cells carry (output/olicells.h) and whose legend the table
// writer lists after each table (output/olitable.h).
//
// A cell whose row carries a registered key shows the note's mark as an
// exponent and counts a use. After each table the notes used so far are
// listed; use counters are never reset, so a used note stays in the legends
// of later tables until the register is cleared.
//
// One thread at a time writes a list (the screen's, or the preview's list
// writer, joined before another list is written; docs/source-tour.md, Threads):
// the register is static and unguarded.
#pragma once
#include <string>

// One note as the register keeps it.
struct Oli_Note {
    int key;
    std::string mark;         // at most 9 bytes
    std::string explanation;  // at most 199 bytes
    int uses;
};

// Adds a note (mark cut to 9 bytes, explanation to 199, never inside a markup
// pair). A note with the same mark exists: nothing is added, result 0. A note
// with the same key but another mark exists: nothing is added, result the
// non-zero comparison value (strcmp) of the new and the stored mark.
// Otherwise the note is appended with use count 0; result the new count.
int Oli_Note_Add(int key, const char* mark, const char* explanation);
int Oli_Note_Count();
// Empties the register and frees its storage.
void Oli_Note_Clear();
// For the cell texts: the mark of the note with the key (its use counter is
// raised by 1), or NULL when the key is not registered.
const char* Oli_Note_Use(int key);
// Largest display length of the registered marks (0 when there are none).
int Oli_Note_Mark_Width();
// Note i of 0 .. count - 1 in the order added, else NULL (for the legend).
const Oli_Note* Oli_Note_At(int i);
