// The editing loop of a scrollable view area: the mouse and keyboard event
// that ended the sheet's wait is handed here; it sets the bound variables of
// check boxes, radio buttons, list entries, click areas and bitmap buttons,
// runs the inline editors of number and text fields and the pop-up lists of
// choices (going on from field to field), and serves the sheet short keys.
#pragma once

struct Area;
struct Area_Item;

struct Area_Item;

// Handles the pending event of the area. 1 when something happened (a short
// key stored its value, a bound value was set, an inline edit ran, a list
// selection was reset): the caller acts on its variables and rebuilds the
// page. 0 when nothing was handled or the multi-line editor was left.
// Every press handled here ends with the button up.
int Area_Handle_Event(int area);
// The keyboard on the area's controls (check boxes, radio buttons, fields,
// choices, picture buttons), whatever the pointer does: Tab and Shift+Tab
// move the focus (shown by the focus mark, platform/focusmark.h) through
// them in their order and round; Space toggles a check box, chooses a radio button, presses a
// picture button; the arrows choose the neighbour in a radio group; Enter
// or Space opens a choice list (arrows, Enter, Esc there) and edits a
// field, a digit starts editing a number field; Tab in a field goes on to
// the next. Takes the waiting key when it acts on it and returns 1 when it
// changed a value, 0 otherwise; -1 when the key is none of these (left
// waiting).
int Area_Handle_Key(int area);
// The control that has the keyboard focus, or none; the number of controls
// that can take it.
const Area_Item* Area_Focused_Item(int area);
const Area_Item* Area_Focus_Of(Area* a);
int Area_Focusable_Count(int area);
// The item appended last takes the keyboard focus, and the area's escape
// area the sheet's (a row the user just added, say): the next key goes
// there. Nothing when that item cannot take the focus.
void Area_Focus_Last(int area);
// The box the focus mark surrounds for the item drawn at X, Y (screen
// pixels): what the control covers (Area_Control_Box), a field's or
// choice's without its frame (the mark lies on that frame), a labelled
// check box's or radio button's with one blank column right of its label.
void Area_Focus_Box(const Area_Item* it, int X, int Y, int* x1, int* y1, int* x2, int* y2);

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
// A sheet whose purpose is its text opens with the caret in it: the area's
// first usable text editor takes the focus (a Tab stop with the focus mark,
// like the controls) and its loop runs from the keyboard, the caret at the
// text's end, taking every key typed since the sheet was asked for. It
// returns when the user presses outside the text (the press pending), types
// Esc, Tab or Shift+Tab (the key left waiting for the sheet) or the frame
// is to close. 1 when an editor ran, 0 when the area has none.
int Area_Start_Text_Editor(int area);
