// The editing loop of a scrollable view area: the mouse and keyboard event
// that ended the sheet's wait is handed here; it sets the bound variables of
// check boxes, radio buttons, list entries, click areas and bitmap buttons,
// runs the inline editors of number and text fields and the pop-up lists of
// choices (going on from field to field), and serves the sheet short keys.
#pragma once

struct Area_Item;

// Handles the pending event of the area. 1 when something happened (a short
// key stored its value, a bound value was set, an inline edit ran, a list
// selection was reset): the caller acts on its variables and rebuilds the
// page. 0 when nothing was handled or the multi-line editor was left.
// Every press handled here ends with the button up.
int Area_Handle_Event(int area);

// Scrolls the area smoothly (10 steps, 30 ms apart) until the rectangle of
// its content is visible; nothing when it already is.
void Area_Scroll_Into_View(int area, int x1, int y1, int x2, int y2);

// The pause between two scroll steps; null restores the default (RWBSleep).
typedef void (*Area_Pause_Function)(int ms);
void Area_Set_Scroll_Pause(Area_Pause_Function pause);

// The multi-line editor's modal loop, run when a press falls into the box of
// an editor item (X1, Y1, X2, Y2 = the box on the screen). It returns when
// the user presses outside the box, leaving that press pending. The loop is
// Editor_Run (multiedit.h) unless another is set; with none set such a press
// is only waited out.
typedef void (*Area_Editor_Loop)(int area, Area_Item* item, int X1, int Y1, int X2, int Y2);
void Area_Set_Editor_Loop(Area_Editor_Loop loop);
