// The multi-line text editor of an area (item kind 19): word-wrapped lines
// of 14 pixels over the caller's buffer, a blue cursor line, selection by
// mouse and Ctrl+A, clipboard copy, cut and paste, a context menu that
// inserts a special character, and gauges of the buffer's filling and of
// the visible lines. The text is edited in place; typing inserts before the
// character at the cursor, so the text's last character stays last.
#pragma once

struct Area_Item;
struct Area_Editor;

// The editor being edited (its modal loop runs), else NULL.
Area_Editor* Editor_Current();

// Width in pixels of the first n characters in the editor's font (font 0:
// cells of 8 pixels, 8 n - 3; 0 for none).
int Editor_Text_Extent(const char* text, int n, const Area_Editor* editor);

// Lays out the item's text into the box (screen pixels) and draws it.
void Editor_Layout(const Area_Item* item, int x1, int y1, int x2, int y2);
// The cursor line at the cursor (remembered as the cursor mark) / erased.
void Editor_Draw_Cursor(Area_Editor* editor);
void Editor_Erase_Cursor(Area_Editor* editor);
// The cursor to the character boundary nearest to the mouse.
void Editor_Cursor_From_Mouse(Area_Editor* editor);
// Moves by characters and lines; the selection is dropped.
void Editor_Move_Cursor(int characters, int lines, Area_Editor* editor);
// Scrolls so that the cursor's line is shown.
void Editor_Keep_Cursor_Visible(Area_Editor* editor);
void Editor_Clear_Selection(Area_Editor* editor);
void Editor_Delete_Selection(Area_Editor* editor);
void Editor_Draw_Gauges(Area_Editor* editor);
// Handler of the context menu's entry "Sonderzeichen".
void Editor_Insert_Special_Character();

// One key as the modal loop handles it (key codes of platform/events.h);
// unknown keys are ignored.
void Editor_Key(Area_Editor* editor, int key);
// A wheel value as the loop takes it: below 0 one line down while lines
// remain below the view (first visible + last visible index < count - 2),
// above 0 one line up; the cursor moves one line with the text.
void Editor_Wheel(Area_Editor* editor, int steps);
// The line holding the cursor (0 = first).
int Editor_Cursor_Line(const Area_Editor* editor);

// The modal loop, run by Area_Handle_Event when the left button goes down in
// the editor's box (X1, Y1, X2, Y2 on the screen); it returns when the user
// presses outside the box, leaving that press pending, or the frame closes.
void Editor_Run(int area, Area_Item* item, int X1, int Y1, int X2, int Y2);
