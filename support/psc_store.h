// The named data-set store: every data set of every kind that belongs to the
// current program lives in one text file "<ZOZU>/<program string>.PSC";
// each record carries its kind, the user's name for it and the time it was
// saved, and a body that the caller writes and reads through two callbacks.
// The store file is written with CR LF line ends and read in binary mode,
// so its offsets hold on every system; it is replaced by one rename after a
// complete write. The sheet that drives the store is forms/psc_sheet.h.
#pragma once
#include <cstdio>

// Body callbacks: write or read the body of the caller's record into / from
// the open file handed over (reading: positioned at the first body line).
// Both leave the file open; the store closes it. Non-zero on success.
typedef int (*Psc_Body_Writer)(FILE* file, void* record);
typedef int (*Psc_Body_Reader)(FILE* file, void* record);

inline constexpr int PSC_TEXT_MAX = 48;

// Entry states.
enum {
    PSC_DELETED = -1,  // deleted in the sheet
    PSC_OTHER = 0,     // another kind, or an incomplete record: kept, never shown
    PSC_LIVE = 1,      // a record of the kind being edited
    PSC_RENAMED = 2,   // renamed in the sheet
};

// One entry of the store's list (in file order).
struct Psc_Record {
    char kind[PSC_TEXT_MAX + 1];
    char name[PSC_TEXT_MAX + 1];
    char display[80];    // "gespeichert am Montag, 3. 2. 2025 14:05 Uhr"
    unsigned long saved; // seconds since 1970-01-01 00:00 UTC
    int state;
    long offset;         // byte position of the record's first line
};

// The caller's record and callbacks for the next reads and writes.
void Psc_Set_Caller(void* record, Psc_Body_Reader reader, Psc_Body_Writer writer);

// Path of the store file: ZOZU, the separator, the program string and
// ".PSC"; NULL when ZOZU is not set or the program string is empty.
const char* Psc_Store_Path();

// Lists the store file for the kind (the previous list is dropped, nothing
// is selected, no unsaved changes). A missing store gives an empty list. A
// damaged file (a record head without its name or time line, an incomplete
// last record) is listed up to what is whole, and the user is told once;
// the file is not touched. Returns the number of entries.
int Psc_List(const char* kind);

// The list.
int Psc_Count();
Psc_Record* Psc_Entry(int index);  // NULL outside
int Psc_Selected();                // -1 when none
void Psc_Select(int index);        // outside the list: none
int Psc_Unsaved();                 // 1 after a delete or rename in the sheet

// Marks the entry deleted and selects the next live one (the previous one
// when it was the last). Rename gives it the trimmed name and state 2; 0 for
// an empty name. Both set the unsaved-changes flag.
void Psc_Delete_Entry(int index);
int Psc_Rename_Entry(int index, const char* name);

// Reads the selected entry into the caller's record through the reader: 1,
// or 0 when there is none, the file cannot be opened or positioned, or the
// reader fails. A body the reader found damaged (Psc_Body_Fault) is told,
// naming the store file, the line in it and the reason.
int Psc_Read_Record();

// For a body reader: notes the first fault of the body being read, at its
// line (1 the body's first line; 0 the body as a whole), the reason in code
// page 437.
void Psc_Body_Fault(int line, const char* reason);

// Checks the name typed for a new record of the kind and stores it: a blank
// name is refused with a message; an existing live record of the kind with
// that name is replaced after the user agreed. 1 when stored, 0 otherwise
// (a failed write has been reported, and nothing was lost).
int Psc_Ask_Name(const char* kind, const char* name);

// Rewrites the store file from the list (deleted entries dropped, renamed
// ones with their new head, every other byte copied), appending a new record
// of the kind with the (trimmed) name when one is given. The new file is
// written under the store's name with its last character replaced by '~'
// and renamed over the store only after a complete write. 0 on success;
// 1 on any failure, after a message (the old store is left as it was). On
// success the list is read anew.
int Psc_Rewrite_File(const char* kind, const char* name);

// The display line of a saving time in local time.
void Psc_Format_Time(unsigned long saved, char* out, int size);
