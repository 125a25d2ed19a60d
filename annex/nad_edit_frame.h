// The frame shared by the editor pages of the annex parts: colours, fonts
// and the editable flag of a page, the band with the check box that opens a
// section, the column heading "Kapitel" / "Parameter" / "Erläuterung", the
// rows of the three columns in their four variants, symbols with an index,
// and the number fields that refuse values a design could not use.
#pragma once
#include "annex/nad_limits.h"
#include "platform/fontcodes.h"

// Fonts of the pages.
inline constexpr int NAD_FONT_STANDARD = FONT_STANDARD;
inline constexpr int NAD_FONT_SMALL = FONT_SMALL;      // indices and explanations
inline constexpr int NAD_FONT_BOLD = FONT_FLAG_BOLD | FONT_STANDARD;      // section titles, column heading

// Columns of the three-column table (x of the texts and of the cells).
inline constexpr int NAD_COLUMN_CLAUSE = 10;
inline constexpr int NAD_COLUMN_PARAMETER = 67;
inline constexpr int NAD_COLUMN_EXPLANATION = 206;

// Statics of one editor page, set at the first build and kept for the run.
struct NAD_Edit_Frame {
    int set;           // 1 once the colours are taken
    int cell_colour;   // (234, 255, 251)
    int band_colour;   // (205, 254, 244)
    int line_colour;   // (130, 130, 130)
    int editable;      // enabled flag of every item that edits the part
    int box_enabled;   // enabled flag of the section check boxes; always 1
};

// Takes the colours when not yet taken.
void NAD_Frame_Set_Statics(NAD_Edit_Frame* frame);

// Start of a page: the statics, the editable flag (editable nonzero) and the
// cleared area. 1 when the area can take the page, else 0.
int NAD_Frame_Begin(int area, NAD_Edit_Frame* frame, int editable);

// How the rows of an editor draw their cells.
enum NAD_Frame_Row_Style {
    NAD_ROW_EC2 = 0,  // cells y - 5 .. y + h when h is not 0; next row y + h (EN 1992, EN 1996)
    NAD_ROW_EC3_1,    // cells from y - 8 (small font) or y - 10; height 1 counts 2; h 0: next row y
    NAD_ROW_EC3_8,    // cells from y - 10; otherwise as EN 1993-1-1
    NAD_ROW_EC5,      // as EN 1993-1-8 for h > 0; h <= 0 draws no cells and moves to y + h
};

// One row: the clause and explanation cells in the cell colour (see the
// style), then each text that is given and not empty at the clause,
// parameter and explanation columns in the font, black. Returns the y of
// the next row.
int NAD_Frame_Row(int area, const NAD_Edit_Frame* frame, int style, int y, int h, const char* clause,
                  const char* parameter, const char* explanation, int font);

// Row function of an editor module (the module's own statics inside).
typedef int (*NAD_Row_Function)(int area, int y, int h, const char* clause, const char* parameter,
                                const char* explanation, int font);

// Section band from (4, top) to (382, top + 19) with the check box of the
// title at (26, top + 13), bound to *open; returns *open.
int NAD_Frame_Header(int area, NAD_Edit_Frame* frame, int top, const char* title, int* open);

// Column heading: a spacer row of spacer_h at y, the row "Kapitel" /
// "Parameter" / "Erläuterung" of height 30 in bold and a black line across
// the page 6 pixels below it. Returns the y of the next row.
int NAD_Frame_Column_Heading(int area, NAD_Row_Function row, int y, int spacer_h);

// A symbol with an index: the letter in the standard font at (x, y), the
// index in the small font at (x + 8, y + 2).
void NAD_Frame_Symbol(int area, int x, int y, const char* letter, const char* index);

// Texts and pictures that lie in the cells of rows appended later: they are
// kept back and appended by NAD_Frame_Flush after the rows, so that no cell
// covers them. The text and the file name are copied.
void NAD_Frame_Later_Text(int area, int x, int y, const char* text, int font);
// NAD_Frame_Later_Text in the small font.
void NAD_Frame_Later_Small(int area, int x, int y, const char* text);
void NAD_Frame_Later_Bitmap(int area, const char* file, int x1, int y1, int x2, int y2, int transparent);
// Appends what was kept back for the area.
void NAD_Frame_Flush(int area);

// What a number field accepts is a kind of annex/nad_limits.h; anything
// else is refused with a message and the field keeps its value.

// A number field bound to *value, enabled by *enabled, in the standard font,
// black; a value typed outside the kind is put back to the value the field
// had, and the message "Ungültige Eingabe" says what is allowed.
// The field's name in the message is the one given by NAD_Frame_Name_Next
// just before, else the title of the last section header.
int NAD_Frame_Number(int area, int x, int y, double* value, const char* format, int* enabled, int kind);
// The name of the next number field (CP437, copied).
void NAD_Frame_Name_Next(const char* name);

