// Hover tracking of a scrollable view area: bitmap buttons show their hover
// frame, click areas and buttons change the pointer and show a hint box with
// their hover text while the mouse rests over them.
#pragma once

// Follows the mouse over the area until something happens that the editing
// loop or the caller must handle (the pointer leaves, a button, the wheel, a
// key that ends the tracking, the stop flag).
void Area_Hover_Loop(int area);
// The same after checking the area number and slot.
void Area_Track_Hover(int area);
// show 1: the text's box near the pointer (lines split at line feeds);
// show 0: takes the shown box away. A null text does nothing.
void Area_Hint_Box(const char* text, int show);
// The hint box's rectangle on the screen; 0 when none is shown.
int Area_Hint_Box_Shown(int* x1, int* y1, int* x2, int* y2);
// Forgets the colour indices looked up once per run: the next drawing looks
// them up anew. For a test whose screen was started anew (a new palette)
// or that starts over.
void Area_Hover_Forget_Colours();
