// Property sheets of the window library: modal sheets that nest (the
// innermost is the one edited and the first removed), their items bound to
// the caller's variables, and the edit loop that returns the code of the
// item that ended it.
//
// Coordinates are screen pixels of the sheet as it was defined; when the
// user drags a sheet, the library moves its items along and keeps the ints
// bound with Prop_Sheet_Displacement set to the distance moved.
//
// Item handles are ints above 0; 0 means none (an item that was refused).
// Every call accepts 0 or an unknown handle and then does nothing.
#pragma once

// ---- Pictures of buttons --------------------------------------------------------
// A button picture: a symbolic picture of the library, a monochrome raster
// (Bits: Width x Height pixels, rows padded to whole bytes, most significant
// bit leftmost; set bits drawn in the button text colour), or, with neither,
// a face of Width x Height pixels snapped from the screen by
// Snap_Colored_Layout_of_Single_Button.
struct RWB_Image {
    int Width;
    int Height;
    const void* Bits;
    int Symbol;  // 0: none; the symbolic pictures below use 1..
};
extern const RWB_Image* const SYMBOLIC_OK_RASTER;     // confirm (green tick)
extern const RWB_Image* const SYMBOLIC_BREAK_RASTER;  // cancel (red cross)
extern const RWB_Image* const SYMBOLIC_MORE_RASTER;   // more (three dots)
extern const RWB_Image* const SYMBOLIC_COPY_RASTER;   // copy (two sheets)
// Picture of radio buttons.
extern const RWB_Image* const RADIO_BUTTON_LAYOUT;

// Drawing callback of a scrollable area: (handle, scroll x, scroll y, screen
// x1, y1, x2, y2 of the visible part, the caller's record).
typedef void (*RWB_Area_Callback)(int handle, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                                  void* record);

// ---- Start and end ----------------------------------------------------------------
// Makes sheets usable on the screen as it now is: removes any sheet still
// open and keeps sheets into the whole screen until a base is set again.
void Init_Prop_Sheets();
// Removes every open sheet, innermost first, restoring the screen.
void Exit_Prop_Sheets();

// ---- Sheets -----------------------------------------------------------------------
// Opens a sheet over the rectangle (both corners included) and draws its
// body: framed (frame not 0) with a title bar, or bare. The screen under it
// is saved and comes back when it is removed. Style and mode are accepted as
// the environment passes them (mode -2: an invisible sheet). Capacity is the
// number of items the caller will add (buttons, fields, toggles, radio
// buttons, lists, registers, tables); escape areas, scrollable areas and
// their sliders, register members and drawings do not count. Returns the
// sheet's number (1 = outermost).
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int style, const char* title, int capacity,
                      int mode);
// The next sheet defined is bare whatever its frame argument says.
void Set_NoFrameFlag_to_Next_PropSheet();
// Shows the innermost sheet with its items (and flushes).
void Activate_Prop_Sheet();
// Waits for the user and returns the code of the item that ended the wait.
// See the file comment of propsheet.cpp for the events. Without a sheet,
// and once the frame is closed, it returns the break code set for the sheet
// (Set_Windows_Break_Button), else -1.
int Edit_Prop_Sheet();
// 1 when the innermost sheet acts on the key wherever the pointer is: F1
// with a usable help button, Enter with an OK code, Esc with a break code.
// A key the edit hands to the caller (through an escape area or the
// keyboard code) and the caller leaves waiting is dropped by the next edit.
int Sheet_Takes_Key(int key);
// Removes the innermost sheet and its items and restores the screen under
// it; nothing without a sheet.
void Undefine_Prop_Sheet();

// Moves the rectangle onto the screen (the screen base, see below), keeping
// its size where it fits; returns 1 when a corner changed.
int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
// Lifts every confinement of the pointer and confines it to the rectangle
// (the form of Init_Mouse_Move_Restriction that takes a rectangle).
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// The part of the screen into which sheets are kept (default, and after
// Init_Prop_Sheets: all of it).
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// Minimum and maximum size of the frame window; kept, a window of this
// layer is not resized by the user.
void RWBSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
// Binds two ints that the library keeps set to how far the user has moved
// the innermost sheet (both 0 at once).
void Prop_Sheet_Displacement(int* dx, int* dy);
// Reads that distance (0, 0 without a sheet).
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);

// Special codes of the innermost sheet: its close box and the Esc key; the
// Enter key; Enter as a short key; a drag of the sheet; any key the sheet
// does not take itself; a left click outside the sheet.
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);
void Set_ShortKeyOK_Returnvalue(int code);
void Set_MoveButton_ReturnCode(int code);
void Set_KeyboardBreakEvent_to_PS(int code);
void Set_ClickOutsideEvent_to_PS(int code);
// Work between events: while set (code not negative), Edit_Prop_Sheet of
// the innermost sheet returns the code instead of waiting when no input is
// waiting (input that waits is handled first, as always); the caller does a
// short piece of its work and edits again. A negative code switches it off.
void Set_Idle_Code_to_PS(int code);
// The sheet holds what the user typed (a text, copies it takes on OK): a
// close of the frame asked for while it stands waits until it is removed.
// Its edit then returns the code (its confirming code: the caller takes
// what was typed as on OK and removes the sheet), and the close comes after
// it and asks about the changes. Sheets above it that hold nothing end
// meanwhile with their break code, as on a close.
void Set_Close_Takes_Code_to_PS(int code);
// The sheet is for the text of this field (a box that asks for a name): it
// opens with the caret in the field, its text marked, and the field takes
// every key typed since the sheet was asked for; Ctrl+A marks the whole
// text again; Enter in the field takes the text and confirms the sheet (the
// OK code, Set_Windows_OK_Button), Esc cancels the sheet at once (the break
// code), not only the edit.
void Set_Text_Field_Purpose_of_PS(int handle);
// The next Edit_Prop_Sheet acts at once as if the item had been clicked.
void Set_Forced_Next_Event_to_Prop_Sheet(int handle);
// The text of the field is marked when its editing starts next, so that
// typing replaces it.
void Quick_Mark_Next_WinTextBuffer(int handle);
// Number fields of the innermost sheet take typing at once: a typed digit,
// sign or point starts editing the field under the pointer, else the first
// usable one.
void Set_Prop_Sheet_Edit_Float_Auto_Mode();

// Functions the library calls while a sheet is edited: the call-always
// function after every event and about ten times a second (while switched
// on), the call-sometimes function about ten times a second while no event
// comes (NULL: none).
void Define_Call_Allways_Function(void (*function)());
void Activate_Call_Allways_Function(int on);
void Set_CallSometimesFunc_to_PS(void (*function)());

// ---- Drawing on a sheet -------------------------------------------------------------
// Drawings belong to the innermost sheet (they move with it); without a
// sheet they are drawn where given.
// A sheet-like box: background and raised frame.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);
// A frame: 1 raised, 2 sunken, 3 raised twice as wide, 4 sunken twice as
// wide, 5 an etched line around; fill not 0 also fills the inside with the
// sheet background.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill);
// A text in the window text colour, its baseline starting at (x, y); font
// below 0 keeps the current font; mode 1 draws it once more one pixel to
// the right (bold), any other mode once.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode);
// A line: style 4 (and above) etched (dark and light), else dark.
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);

// ---- Buttons ------------------------------------------------------------------------
// A button at (x, y) (its top left) ending the edit with the code: with a
// picture (36 x 25 pixels for a 32 x 21 picture) or a text (lines split at
// '\n'); frame 0 draws it without a raised edge. Returns its handle.
int Add_Single_Button_to_PS(int x, int y, int frame, int code, const char* text, const RWB_Image* picture,
                            int flags);
// A flat text button of a menu bar (no edge until pressed).
int Add_HTMLStyle_Button_to_PS(int x, int y, int code, const char* text);
// Hover text of a button ('\n' separates lines), shown while the pointer
// rests on it during an edit.
void Set_Comment_to_Button_PS(int handle, const char* text);
// Text and face colours of a text button (colour codes of pixel.h).
void Set_TextStyle_of_Button_PS(int handle, int frame, int bold, int text_colour, int face_colour);
// A text drawn right of the button from the caller's buffer, redrawn with it.
void Add_Connected_Text_to_Button_of_PS(int handle, const char* buffer, int font, int colour, int ground);
// The item becomes the sheet's default control: it takes the keyboard focus
// (shown). The pointer is never moved by the program: it stays where the
// user put it (dx, dy are accepted and unused).
void Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy);
// Action state 1: pressing shows the button pressed; 0: the button shows no
// edge and no pressed state (it still returns its code).
void Change_Action_State_PS(int handle, int state);
// Draws the button's edge anew in its released state (the whole button
// when it has a snapped face); what lies under the button stays.
void Reset_Button_Frame(int handle);
// The screen inside the button becomes its face (a picture strip drawn
// under a row of buttons).
void Snap_Colored_Layout_of_Single_Button(int handle);
// 1 when the item exists, is usable and belongs to the sheet being edited.
int ActivState_of_Button_PS(int handle);
// 1 usable, -1 greyed (shown, does nothing), 0 hidden; items are redrawn,
// a scrollable area that becomes usable is redrawn through its callback.
void Change_Activity_PS(int handle, int state);

// A help button at (x, y): shows the topic through Helpview; with an empty
// topic it ends the edit with code 0 instead. The F1 key acts on the first
// help button of the sheet.
int Add_Help_to_PS(int x, int y, int frame, int a, int b, const char* topic);

// ---- Keyboard focus -----------------------------------------------------------------
// Tab and Shift+Tab move the keyboard focus of the innermost sheet through
// its usable buttons, help buttons, fields, check boxes, radio buttons,
// lists, register tabs and the escape areas made stops, in the order they
// were added and round, wherever the pointer is; the focus is shown by the
// focus mark (focusmark.h) round the control. Space or Enter press a focused button (a help button
// shows its topic), Space chooses a focused tab, toggles a check box or
// chooses a radio button, the arrows choose the neighbour in a radio group
// or among the tabs and move through a list; a field that takes the focus
// is edited at once, and Tab in it goes on to the next stop. A click on a
// control gives it the focus.
//
// The item takes the focus (a control that cannot take it: nothing).
void Set_Focus_to_Item_of_PS(int handle);
// The item of the innermost sheet that has the focus; 0 none.
int Inquire_Focus_of_PS();
// An escape area as a stop of the Tab order (on 1, off 0): while it has
// the focus, every key the sheet does not take itself ends the edit with
// the area's code and waits for the caller, whose own controls inside take
// the focus in turn and hand it on with Sheet_Focus_Pass.
void Set_Escape_Area_to_TabStop(int handle, int on);
// An escape area that is a stop of its own, without controls that take the
// focus in turn (a list its caller works with the arrows): while it has the
// focus, the focus mark goes round the box x1..x2, y1..y2 (screen
// coordinates as the area's own, moved with the sheet). Makes it a stop.
void Set_Escape_Area_Focus_Frame(int handle, int x1, int y1, int x2, int y2);
// 1 while the sheet's focus is on an escape area that is a stop of its own
// (Set_Escape_Area_Focus_Frame), else 0: Tab that led into it stays there.
int Sheet_Focus_Framed();
// The controls of the focused escape area were left by Tab (step 1) or
// Shift+Tab (-1): the focus goes to the sheet's next stop that way (a
// field there is edited at the next edit; into another escape area the key
// is handed on). 0 when there is no other stop (the caller goes round its
// own controls), else 1.
int Sheet_Focus_Pass(int step);
// A control inside the escape area at the point (x, y) took the focus
// (the user clicked it): that escape area, when it is a stop, becomes the
// sheet's focus, so that the next Tab goes on from the control and not
// from where the sheet's focus was. 1 when an escape area took it, else 0.
int Sheet_Focus_Take(int x, int y);
// 1 once after Tab or Shift+Tab led the focus into the focused escape area
// from outside (its controls start again from their first or last), else
// 0; the call clears it.
int Sheet_Focus_Entered();
// 1 when the controls of an escape area at the point may show a focus: the
// innermost sheet has none of its own, or its focus is the escape area
// there.
int Sheet_Focus_Holds(int x, int y);
// 1 when the item belongs to the innermost sheet, the one that takes the
// next key (a sheet opened over it takes them otherwise), else 0.
int Sheet_Item_On_Top(int handle);

// ---- Escape areas -------------------------------------------------------------------
// A rectangle drawn by the program: a button press (left or right), a wheel
// step or a key while the pointer is inside ends the edit with the code; the
// press stays in the mouse state and the key in the keyboard buffer for the
// caller. Frame not 0 draws a sunken frame around it.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int frame, int code);
// Mouse moves inside the area end the edit too (on 1, off 0).
void Set_Escape_Area_to_MouseMoveEvent(int handle, int on);

// ---- Registers ----------------------------------------------------------------------
// A register (tabbed panel) over the rectangle, its tab row from y1 to
// tab_bottom; the program draws the tab texts.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom);
// A tab from x1 to x2; a click on it selects it and ends the edit with the
// code. Activity 0: a tab that cannot be chosen.
int Add_Member_to_Register(int register_handle, int x1, int x2, int activity, int code);
void Set_Selected_Register_Member(int member);

// ---- Number and text fields -----------------------------------------------------------
// A number field at (x, y) (top left), width characters wide, showing the
// double through the printf format; editing ends with Enter or Tab (or a
// click elsewhere) and writes the typed value back, then ends the edit with
// the code; Esc leaves the value. A value that cannot be read leaves it too.
int Add_Float_to_PS(int x, int y, int width, int code, const char* format, double* value);
// Step buttons beside a number field: each click changes the value by the
// step, kept within min..max (typed values are kept within them as well).
int Add_SingleStep_to_Float(int field, double min, double step, double max);
// A text field at (x, y), width characters shown and held (a scroll mode
// lets it hold more); the buffer holds the text and its terminating NUL.
int Add_Text_to_PS(int x, int y, int width, int code, char* buffer);
// The field holds up to capacity characters and scrolls within its width.
void Set_Text_Button_to_ScrollMode(int handle, int capacity);

// A radio button at (x, y) bound to the int: a click sets it to value and
// ends the edit with the code; it shows set while the int equals value.
int Add_Alternativ_Button_to_PS(int x, int y, int* variable, const RWB_Image* layout, int frame, int active,
                                int value, int code);

// ---- String lists ----------------------------------------------------------------------
// A list of rows (width characters, rows visible, room for capacity rows)
// bound to the int holding the chosen row (0 = the first); a click on a row
// chooses it and ends the edit with the code. Frame not 0 draws a sunken
// frame.
int Add_Stringlist_to_PS(int x, int y, int frame, int code, int width, int rows, int capacity, int* position);
// Appends a row in the colour; returns its position, or -1 when the list is
// full.
int Fill_Stringlist_of_PS(int list, const char* text, int colour);
// Keeps the first count rows.
void Truncate_Stringlist_of_PS(int list, int count, int reserve);
// Room for capacity rows (rows beyond are dropped).
void Resize_Stringlist_of_PS(int list, int capacity);

// ---- Tables -----------------------------------------------------------------------------
// A table at (x, y) with rows visible and columns added next; a click on a
// cell edits it, then ends the edit with the column's code (else the
// table's).
int Add_Tabel_to_PS(int x, int y, int rows, int code);
// Columns: number columns with a printf format, text columns; width in
// characters; returns the column's index (0 = first) or -1.
int Add_Doub_Column_to_Tabel(int table, const char* header, int width, const char* format);
int Add_Text_Column_to_Tabel(int table, const char* header, int width);
void Set_Tabel_Column_ReturnCode(int table, int column, int code);
// Sets the first count cells of a column (the table has as many rows as its
// longest column).
void Fill_Doub_Column_of_Tabel(int table, int column, int count, const double* values);
void Fill_Text_Column_of_Tabel(int table, int column, int count, const char* const* texts);
// Copies the column's cells out; returns the number of rows. Text cells are
// written into rows of size bytes each (at most size - 1 characters).
int Get_Doub_Column_of_Tabel(int table, int column, double* values);
int Get_Text_Column_of_Tabel(int table, int column, char* texts, int size);
// Empties the table; redraws it; its number of rows.
void Destroy_Tabel_Contents(int table);
void Re_Check_Tabel(int table);
int Inquire_Tabel_Length(int table);

// ---- Scrollable areas --------------------------------------------------------------------
// A scrollable area over the rectangle whose visible part the callback draws
// with the caller's record; it starts greyed until made usable.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int frame, int a, int b, int c,
                              RWB_Area_Callback callback, void* record, int d);
// Sliders (17 pixels) right of / below the area. The speed is the part of the
// visible size one arrow click scrolls.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double speed, double reserve);
void Set_HSlider_Speed(int slider, double speed, double reserve);
// Size of the content the area scrolls over.
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height);
// Scrolls to (x, y), kept within 0 .. content size minus visible size.
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// The area takes the new rectangle (its sliders follow).
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c, int d);
