// One-line editors of the window library: the short editors that the
// scrollable areas run over their fields, and the line editor behind the
// number and text fields of the sheets.
#pragma once
#include <string>

// The key that ended the last editor (13 Enter, 9 Tab, 271 Shift+Tab,
// 27 Esc, 328 Up, 336 Down), 0 when a click ended it. Callers read and
// clear it.
extern int LAST_SHEET_EDIT_KEY;

// Edits the double in a box whose top left is (x, y), showing it through
// the printf format. Enter, Up, Down or a click elsewhere take the typed
// value and return 0; Tab takes it and returns 1 (go on to the next field);
// Esc leaves the value and returns 0. A text that is not a number (blanks
// allowed, a comma counts as the decimal point) or is ambiguous ("1.000",
// Wt_Number_Text_Ambiguous) leaves the value; the text is then kept for
// Short_Edit_Refused_Text.
int Short_Edit_Float(int x, int y, const char* format, double* value);
// The text the last Short_Edit_Float was left with when it was taken but is
// no number (the value was kept); NULL when that edit gave a number, was
// cancelled or left the text unchanged.
const char* Short_Edit_Refused_Text();
// The text the last Short_Edit_Float took as a number, as it was typed (a
// message about the value quotes what the user typed, not the double);
// NULL when that edit took no number, was cancelled or left the text
// unchanged.
const char* Short_Edit_Taken_Text();
// Edits the text of the buffer in a box of width characters at (x, y); the
// buffer holds width characters and its NUL, or the capacity set just
// before with Set_Short_Edit_Text_Scrollmode. Results as above.
int Short_Edit_Text(int x, int y, char* buffer, int width, int flags);
// The next Short_Edit_Text holds up to capacity characters and scrolls.
void Set_Short_Edit_Text_Scrollmode(int capacity);
// The next Short_Edit_Text refuses the bytes of the text (a NUL-ended set;
// NULL: none) with the note Wt_Unkept_Char_Note: characters the file that
// keeps the field's text cannot hold. The text must outlive the edit.
void Set_Short_Edit_Text_Unkept(const char* bytes);

// ---- The line editor of the sheet files ----------------------------------------------
// How an edit ended.
enum Line_Edit_End { EDIT_ENTER, EDIT_TAB, EDIT_BACKTAB, EDIT_ESC, EDIT_UP, EDIT_DOWN, EDIT_CLICK, EDIT_CLOSED };
// Edits the text in the box (x1, y1)-(x2, y2), at most capacity characters;
// numeric marks a number's text, which takes every character as well (the
// caller refuses a text that is no number). The text starts marked
// (the first typed character replaces it); first_key, when above 0, is typed
// at once. A press outside the box ends the edit and is handed back to the
// event queue. On EDIT_ESC the text is the one given.
// Nothing is cut without a word: a character typed when the text holds
// capacity characters is not taken and the editor's note says so
// (Wt_Text_Full_Note); a text given longer than capacity is edited as its
// first capacity characters and the note says so from the start
// (Wt_Text_Too_Long_Note; Esc gives it back whole). Each note is shown
// once an edit (the second in place of the first) and goes with the edit;
// a press on it takes it away and the edit goes on.
// A typed byte of unkept (a NUL-ended set; NULL: none) is not taken, and
// the note says so (Wt_Unkept_Char_Note).
Line_Edit_End Wt_Edit_Line(int x1, int y1, int x2, int y2, std::string* text, int capacity, bool numeric,
                           int first_key, const char* unkept = nullptr);
// What an editor says when the text's file cannot hold a typed character
// (CP437): "Das Zeichen <c> kann hier nicht gespeichert werden; es wird
// nicht übernommen."
std::string Wt_Unkept_Char_Note(unsigned char byte);
// What an editor says when it cannot keep a typed character (CP437): "Der
// Text kann höchstens <capacity> Zeichen lang sein; weitere Zeichen werden
// nicht übernommen."
std::string Wt_Text_Full_Note(int capacity);
// What it says when it is handed a text of length characters and keeps
// capacity of them (CP437).
std::string Wt_Text_Too_Long_Note(int length, int capacity);
// Shows the note in a box of its own under the editor's box (x1, y1)-(x2,
// y2) (left edges aligned; the right ones when the screen ends), above it
// when the screen has no room below, inside its foot when neither has;
// broken into lines of at most 440 pixels, over what lies there (that
// comes back with Wt_Hide_Edit_Note). A headless run also writes it to
// standard error as "Hinweis: <text>". While a note is shown a second one
// is not: an edit says it once.
void Wt_Show_Edit_Note(int x1, int y1, int x2, int y2, const char* text);
// Whether a note is shown, and where (any pointer may be NULL).
bool Wt_Edit_Note_Shown(int* x1, int* y1, int* x2, int* y2);
// Takes the note away: the screen under it comes back. Nothing when none
// is shown.
void Wt_Hide_Edit_Note();
// Draws a field box with the text (not editing).
void Wt_Draw_Field(int x1, int y1, int x2, int y2, const std::string& text, bool greyed);
// The double of a typed text (C locale; a comma counts as a point; blanks
// around it are allowed); false when the text is no finite number. The
// editors refuse a typed text that is ambiguous (below) before they parse.
bool Wt_Parse_Number(const std::string& text, double* value);
// 1 for a text that reads as a German thousands form as well as a decimal:
// one to three digits (not starting with 0), a point and exactly three
// digits, no comma ("1.000": 1000 or 1,000?). The editors refuse such a
// typed text; a text the program wrote itself is not typed.
bool Wt_Number_Text_Ambiguous(const std::string& text);
// 1 for a text in German writing with thousands points that the program
// does not read as a number: one to three digits (not starting with 0),
// groups of a point and three digits, and a comma with the fraction's
// digits or a second group ("1.250,5", "1.000.000"); reading then gets the
// number as the program writes it ("1250.5", "1000000"). A text of one
// group without a comma is ambiguous instead (above).
bool Wt_Number_Text_Thousands_Form(const std::string& text, std::string* reading);
// Tells the user that a typed text is no number (or is ambiguous, with its
// two readings, or in the thousands form, with its reading) and the value stays: a message box "Ungültige Eingabe"
// naming the field (none: "Eingabe") with the text, the allowed range when one is given (range may be NULL) and the
// value kept.
void Wt_Refuse_Number_Text(const char* name, const char* text, const char* range, const char* kept);
// The value through a printf format with one double conversion (a format
// that is none or unusable gives "%g").
std::string Wt_Format_Number(const char* format, double value);
