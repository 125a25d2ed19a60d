// The load-structuring assistant's sheet: step 1 chooses a load scheme from
// the templates the host enabled, step 2 shows the template's question page,
// step 3 generates the objects and rebuilds the actions tree.
#pragma once

// Geometry the sheet's buttons and list keep relative to its top left corner.
inline constexpr int ASSIST_HALF_WIDTH = 166;
// Content x of the template description's lines.
inline constexpr int ASSIST_DESCRIPTION_X = 30;
inline constexpr int ASSIST_HALF_HEIGHT = 210;

// Runs the assistant. Without a shown template it returns at once and draws
// nothing. Cancelling or closing the sheet creates nothing.
void Assist_Load_Structuring_Sheet();

// Connects the assistant to the actions library: the manager runs this sheet
// when it starts without any action, and the template flags travel in the
// actions library's state record. A host that offers the assistant calls it
// once at start-up.
void Assist_Install();

// Where the next sheet opens (x -1: at the screen centre).
void Assist_Sheet_Centre(int* x, int* y);
void Assist_Reset_Sheet_Centre();

// The description lines of the template in list slot 'slot' (nullptr and
// count 0 for a template without one).
const char* const* Assist_Description_Lines(int slot, int* count);
// The one face all lines of a description are drawn in: the standard one,
// or the narrower one when any line would cross the sheet's right edge.
int Assist_Description_Font(const char* const* lines, int count);
