// Input fields of the widget layer and their registrations: number fields
// over doubles and ints, fields that show a stored value times a factor,
// fields with limits that report a violation, the density field, text
// fields, check boxes, radio buttons and choice fields. Each call adds items
// to the area selected with Widget_Select_Area, bound to the caller's
// variables; the area does the editing.
//
// x and y are area pixels, y the text baseline; a field's box runs from
// y - 13 to y + 5. A state int (given by address, null counts as 1):
//   -1 read-only: lighter text on a grey box, not editable;
//    1 editable;
//   any other value: greyed, not editable.
//
// Registrations belong to the innermost open register dialog (its nesting
// level, set with Field_Set_Dialog_Level): a scaled double holds its shown
// value (stored value times factor) while the dialog is open, an int field
// edits a double shadow of the int, a clamped double is kept inside its
// range while the user types. They are made at the first drawing of a field
// and kept across rebuilds, so conversions happen once; the release
// procedures convert them back at the dialog's confirm and end. The tables
// and the number of levels grow as needed.
#pragma once

// ---- Dialog level ---------------------------------------------------------------
// The register dialogs report their nesting level (the number open, 0 none)
// after opening and after closing one. Registrations made at level 0 belong
// to level 0 and are released by the release procedures called while no
// dialog is open. Lowering the level releases what the closed levels left
// registered as their end would (scaled values converted back, ints
// rounded back, clamps dropped).
void Field_Set_Dialog_Level(int level);
int Field_Get_Dialog_Level();

// ---- Number fields -----------------------------------------------------------------
// n = width in characters (format "%n.df"), d = decimals. Each returns the
// width 8n + 15 it used, or 0 (nothing added, nothing registered) without a
// selected area or for n <= 0.
int Widget_Add_Number(int x, int y, double* value, int n, int d, int* state);
// With colour in place of Widget_Text_Color for this field.
int Widget_Add_Colored_Number(int x, int y, double* value, int n, int d, int colour, int* state);
// A label (greyed for state 0) before the field and a unit 3 pixels after
// it (either may be empty or null); returns the width from x to the end of
// the unit, the field or the label.
int Widget_Add_Labelled_Number(int x, int y, const char* label, double* value, int n, int d,
                               const char* unit, int* state);
// As the labelled field with a symbol and index in place of the label, the
// value shown times factor.
int Widget_Add_Symbol_Number(int x, int y, const char* symbol, const char* index, double* value,
                             double factor, int n, int d, const char* unit, int* state);
// The value shown times factor (a factor of 1, 0 or one that is not finite
// shows the value as it is).
int Widget_Add_Scaled_Number_Width(int x, int y, double* value, double factor, int n, int d,
                                   int* state);
// Eight characters wide; returns 79.
int Widget_Add_Scaled_Number(int x, int y, double* value, double factor, int d, int* state);
// As Widget_Add_Scaled_Number_Width, then the shown value is checked against
// minimum and maximum: when a name is given and the value lies beyond a
// limit by more than half the last decimal, the hint "<name> darf den Wert
// <limit> nicht überschreiten" (or "unterschreiten") is logged; in every
// case (also without an area) the value is then held inside the limits.
int Widget_Add_Limited_Number(int x, int y, double* value, double factor, int n, int d,
                              double minimum, double maximum, const char* name, int* state);
// Number field over an int (format "%n.0f"): the field edits a shadow
// double; the int receives it rounded (halves away from zero) at the next
// rebuild and at the release.
int Widget_Add_Int_Number(int x, int y, int* value, int n, int* state);
// The same, then the shadow is held inside minimum..maximum.
int Widget_Add_Int_Number_Range(int x, int y, int* value, int n, int minimum, int maximum,
                                int* state);
// The density field: "%8.1f" at x + 7, greyed when *enabled is 0, kept in
// 500.0 .. 2200.0 while the user types. Returns 79 (0 without an area).
int Widget_Add_Density_Field(int x, int y, double* value, int* enabled);
constexpr double FIELD_DENSITY_MIN = 500.0;
constexpr double FIELD_DENSITY_MAX = 2200.0;

// ---- Field access and clamping --------------------------------------------------------
// Change callback of clamped fields: a value of the innermost level's clamp
// entries below its minimum becomes the minimum, above its maximum the
// maximum.
void Widget_Clamp_Field(double* value);
// Sets a registered int (any level) and its shadow; nothing otherwise.
void Widget_Set_Int_Field(int* value, int v);
// The registered int's value, else FIELD_NOT_REGISTERED.
int Widget_Get_Int_Field(int* value);
constexpr int FIELD_NOT_REGISTERED = -99999999;

// ---- Release procedures (for the innermost level) ----------------------------------------
// Scaled values: stored value = shown value / factor; entries dropped.
void Field_Release_Scaled();
// Ints: int = shadow rounded (halves away from zero); dropped when drop is set.
void Field_Release_Ints(int drop);
// Clamp entries dropped.
void Field_Release_Clamps();

// ---- Text fields -----------------------------------------------------------------------------
// Text field at x + 7 in font 0 over the buffer (its length now is the
// capacity). Returns W = text width + 16 (13 for an empty text), 0 without
// an area; the last box becomes (x, y - 13, x + W, y + 5).
int Widget_Add_Text_Field(int x, int y, char* buffer, int* state);
// The buffer first made exactly n characters: blanks added on the right or
// the text cut (it must hold n + 1 bytes).
int Widget_Add_Padded_Text_Field(int x, int y, char* buffer, int n, int* state);
// Padded to the larger of length and n, n characters visible; returns 8n + 19.
int Widget_Add_Text_Field_Width(int x, int y, char* buffer, int length, int n, int* state);

// ---- Check boxes and radio buttons ----------------------------------------------------------
// Returns 20 + the label width of the text (13 for an empty text), 0 without
// an area.
int Widget_Add_Check_Box(int x, int y, const char* text, int* on, int* state);
// A check box drawn as one of four pictures (on/off, enabled/disabled) into
// (x, y - 10)..(x + 12, y + 2), white transparent, in the given area.
void Widget_Add_Picture_Check_Box(int area, double x, double y, int* on, const char* picture_on,
                                  const char* picture_off, const char* picture_on_disabled,
                                  const char* picture_off_disabled, int* enabled);
int Widget_Add_Radio_Button(int x, int y, const char* text, int value, int* selected, int* enabled);
void Widget_Add_Picture_Radio_Button(int area, int x, int y, int value, int* selected,
                                     const char* picture_selected, const char* picture_not_selected,
                                     const char* picture_selected_disabled,
                                     const char* picture_not_selected_disabled, int* enabled);

// ---- Choice field ------------------------------------------------------------------------------
// count texts at texts + i * stride (bytes), each in colours[i] or, without
// colours, the state colour; returns Measure_Choice_Width of the texts, 0
// (nothing added) without an area, for count < 1 or stride < 2.
int Widget_Add_Choice(int x, int y, const char* texts, const int* colours, int stride, int count,
                      int* selected, int* state);
