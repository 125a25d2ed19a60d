// Small registers of the output-list writer beside the paragraph and table
// writers: pictures of the font directory placed in a graphic block, the
// abbreviation register listed as a legend, and the numbered literature list.
//
// The abbreviation register holds at most 75 entries and the literature list
// at most 20; an entry beyond them is refused with a result that says so.
// Every text handed over as a text (an abbreviation, a literature text, the
// result of a first formatting) is kept as it is: a "%" in it stays a "%".
// Numbers are formatted in the C numeric form.
//
// Operations that write return 0, or -1 for a NULL file, a refused argument
// or a write error. One thread at a time writes a list (the screen's, or the
// preview's list writer, joined before another list is written;
// docs/source-tour.md, Threads): the registers are static and unguarded.
#pragma once
#include <cstdio>

// ---- Pictures ---------------------------------------------------------------------

// Size of the picture folder, terminator included.
inline constexpr int OLI_PICTURE_FOLDER_SIZE = 100;

// The sub-folder (with its trailing separator, as the caller gives it) put
// between the font directory and the picture name by Oli_Picture; at most 99
// characters are kept, NULL empties it.
void Oli_Set_Picture_Folder(const char* folder);
const char* Oli_Get_Picture_Folder();
// A picture of w x h cm in a graphic block of its own, then 0.3 cm up. The
// framed variant draws the outline of the block and ignores the folder.
// -1 (nothing written) also for a NULL name, a name or folder with a line
// end, or a size that is not finite.
int Oli_Picture(FILE* file, double width, double height, const char* name);
int Oli_Picture_Framed(FILE* file, double width, double height, const char* name);

// ---- Abbreviations ----------------------------------------------------------------

inline constexpr int OLI_ABBREV_MAX = 75;
inline constexpr int OLI_ABBREV_TEXT_MAX = 25;    // characters of an abbreviation
inline constexpr int OLI_ABBREV_EXPL_MAX = 200;   // characters of an explanation
inline constexpr int OLI_ABBREV_LEGEND_MAX = 235; // characters of a legend line
// Result of an abbreviation that found the register full (or had no text).
inline constexpr int OLI_ABBREV_REFUSED = -1;

// One entry as the register keeps it.
struct Oli_Abbrev_Entry {
    char abbreviation[OLI_ABBREV_TEXT_MAX + 1];
    char explanation[OLI_ABBREV_EXPL_MAX + 1];  // as handed over, placeholders unfilled
    char legend[OLI_ABBREV_LEGEND_MAX + 1];     // "abbreviation╬r - explanation╬r", filled
};

// Registers an abbreviation (taken as it is) with its explanation, a printf
// format that the further arguments fill. 0 when the abbreviation is
// registered already (nothing changes); OLI_ABBREV_REFUSED for a NULL text
// or a full register; otherwise the length of the new legend line.
int Oli_Abbrev_Add(const char* abbreviation, const char* explanation_format, ...)
    __attribute__((format(printf, 2, 3)));
// The abbreviation is the format filled with n; the explanation format gets n too.
int Oli_Abbrev_Add_Numbered(const char* abbreviation_format, const char* explanation_format,
                            int n);
// The literature text gets its number i in the literature list; the
// explanation is the reference format filled with i. The abbreviation keeps
// at most 19 characters. OLI_ABBREV_REFUSED also when the literature list
// refuses the text.
int Oli_Abbrev_Add_Reference(const char* abbreviation, const char* reference_format,
                             const char* literature);
// The abbreviation is the format filled with n (at most 23 characters), the
// explanation the reference format filled with the literature number.
int Oli_Abbrev_Add_Numbered_Reference(const char* abbreviation_format,
                                      const char* reference_format, int n,
                                      const char* literature);
int Oli_Abbrev_Count();
void Oli_Abbrev_Clear();
// Remembers the count; going back to the mark drops what was added since
// (never raises the count above what it is).
void Oli_Abbrev_Mark();
void Oli_Abbrev_Back_To_Mark();
// The count goes down by n, not below 0.
void Oli_Abbrev_Drop(int n);
// Entry i of 0 .. count - 1, else NULL.
const Oli_Abbrev_Entry* Oli_Abbrev_Entry_At(int i);
// The register as a legend (Oli_Write_Column_List_Entries, output/olipara.h):
// mode 1 abbreviation and explanation in two columns, any other mode the
// legend lines joined into rows.
int Oli_Write_Column_List(FILE* file, int mode);
// The legend: lines joined into rows / abbreviation and explanation in two
// columns (Oli_Write_Column_List with mode 0 / 1).
int Oli_Write_Abbrevs(FILE* file);
int Oli_Write_Abbrevs_Tabbed(FILE* file);

// ---- Literature -------------------------------------------------------------------

inline constexpr int OLI_LITERATURE_MAX = 20;
inline constexpr int OLI_LITERATURE_TEXT_MAX = 200;
// Result of a literature text that found the list full (or was NULL).
inline constexpr int OLI_LITERATURE_REFUSED = -1;

// The number (from 1) of the entry equal to the text (kept to 200
// characters, line ends as blanks); a new text is appended and gets the new
// count. OLI_LITERATURE_REFUSED for a NULL text or a new text on a full list.
int Oli_Literature_Number(const char* text);
int Oli_Literature_Count();
// Entry number i (from 1), else NULL.
const char* Oli_Literature_Text(int i);
void Oli_Literature_Clear();
// The list under its title "Literatur und Normen:", kept on one page.
// Nothing (0) for an empty list; -1 for a NULL file.
int Oli_Write_Literature(FILE* file);

// Puts the picture folder, the abbreviation register and the literature list
// back to their state at program start.
void Oli_Reset_Misc_State();
