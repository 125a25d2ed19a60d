// Items of the property sheets: their drawing and what a press or a key does
// to them. The public calls that add and change items are declared in
// propsheet.h and defined in sheetitems.cpp; the calls below serve the edit
// loop of propsheet.cpp.
#pragma once
#include "platform/sheetcore.h"

// Draws the item as its activity and state say (hidden items: nothing,
// scrollable areas: through their callback while usable).
void Draw_Item(Sheet_Item& it);
// True when the point lies on the item's part that takes presses.
bool Item_Hit(const Sheet_Item& it, int x, int y);
// A left press on the item; returns true with the code when the edit of the
// sheet ends.
bool Item_Press(Sheet_Item& it, int x, int y, int* code);
// Starts editing a number or text field, with a first key typed (0: none);
// returns true with the code when a value was taken.
bool Item_Edit(Sheet_Item& it, int first_key, int* code);
// Wheel steps over a list, table or scrollable area; true when it scrolled.
bool Item_Wheel(Sheet_Item& it, int steps);
// True when the point lies on a step button of a number field.
bool Item_On_Step(const Sheet_Item& it, int x, int y);
// True for the kinds that take presses (all but escape areas, registers).
bool Item_Takes_Press(const Sheet_Item& it);
// The text a number or text field shows (the number in its format, the
// text of its buffer); "" for other kinds and for a field without value.
std::string Item_Field_Text(const Sheet_Item& it);

// ---- Keyboard focus -------------------------------------------------------------------
// True when the item can take the keyboard focus: usable buttons, help
// buttons, fields, check boxes, radio buttons, lists, register tabs and the
// escape areas made stops of the Tab order. Of a radio group only the button
// chosen is (the first usable one while none is): the group is one stop.
bool Item_Focusable(const Sheet_Item& it);
// A key on the item that has the focus (not an escape area): Space or Enter
// press a button, Space chooses a register tab, toggles a check box or
// chooses a radio button, the arrows choose the neighbour in a radio group
// or among the tabs (the focus goes along) and move through a list, a
// printable key starts editing a field with it. True when the key was taken
// (then gone from the buffer); *code is the code that ends the edit, or
// SHEET_NO_CODE.
bool Item_Key(Sheet_Item& it, int key, int* code);
// Shows the focus mark (platform/focusmark.h) of the innermost sheet round
// the item that has its focus, where the item lies now (none for an escape
// area: its controls show their own), puts back the pixels under a mark
// shown before elsewhere, and flushes.
void Show_Sheet_Focus();
// Forgets the mark of the sheet without touching the screen (the screen
// under it was put back as a whole).
void Forget_Sheet_Focus(Sheet& s);

// ---- Geometry for the layout check ---------------------------------------------------
// The rectangle the item covers when drawn (a number field with its step
// buttons, a check box or radio button with its label, a button with its
// connected text, a slider's strip, a register tab); false for hidden items.
bool Item_Extent(const Sheet_Item& it, int* x1, int* y1, int* x2, int* y2);
// Left end and last pixel column of the band in which the item's own texts
// are drawn (field texts, list rows); false for kinds without one.
bool Item_Text_Band(const Sheet_Item& it, int* left, int* right);
// Width in pixels of a text in the font of the items.
int Item_Text_Width(const char* text);
// Width in pixels of a table column, and the text a cell shows.
int Table_Column_Pixels(const Table_Column& c);
std::string Table_Cell_Text(const Table_Column& c, int row);
