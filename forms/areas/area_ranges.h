// Allowed ranges of number fields and the status line of the editing loop.
//
// A range belongs to the double a field is bound to (whatever page shows
// it): its name, lowest and highest value, unit and decimals. When the user
// takes a value outside it, or a text that is no number, the editing loop
// refuses it with a message that names the field and its range, and the old
// value stays. When a field's change callback moves a value that was taken
// (a limit of the material, say), the status line says what was set and why.
// Ranges are for variables that live as long as the registration (globals,
// statics); Area_Forget_Range drops one. Main thread only.
#pragma once
#include <cstddef>

// Text of the reason a callback moved the value to (NULL or empty: none).
typedef const char* (*Area_Reason_Function)(const double* value);

struct Area_Range {
    const char* name;  // CP437, shown as the field's name
    double minimum;
    double maximum;
    const char* unit;  // may be empty
    int decimals;      // of the limits in the message
    Area_Reason_Function reason;
    const char* range_text;  // says the range in the caller's words; NULL: built from the limits
    int whole;               // 1: whole numbers only
};

// The last text field of the area holds up to characters characters (and
// shows that many): the caller's buffer must take them and the NUL. The
// text itself is not touched, so a short text needs no filling up to be
// typed on. (Defined with the area's items.)
void Area_Set_Text_Field_Capacity(int area, int characters);

// A maximum that stands for "no upper limit".
inline constexpr double AREA_RANGE_UNLIMITED = 1e300;

// Sets (or replaces) the range of the double; name and unit must stay valid.
void Area_Set_Range(const double* value, const char* name, double minimum, double maximum, const char* unit,
                    int decimals);
// The sentence that says the range, in place of the one built from the
// limits (it must stay valid); nothing when no range is set.
void Area_Set_Range_Text(const double* value, const char* text);
// Marks a range set before as one of whole numbers: a fraction is refused
// ("ist keine ganze Zahl").
void Area_Set_Range_Whole(const double* value, int whole);
// The reason function of a range set before (nothing when none is set).
void Area_Set_Range_Reason(const double* value, Area_Reason_Function reason);
void Area_Forget_Range(const double* value);
// Drops every range (a program section or test that starts afresh).
void Area_Forget_All_Ranges();
// The range of the double, or NULL.
const Area_Range* Area_Find_Range(const double* value);
// "Zulässig sind Werte von <min> bis <max> <unit>." of a range ("... ab
// <min> <unit>." without an upper limit; "Zulässig ist eine ganze Zahl von
// <min> bis <max>." for whole numbers). Limits as Area_Format_Limit writes
// them.
const char* Area_Range_Text(const Area_Range* range);

// A number as the messages of the fields echo it, into out (size bytes,
// always terminated when size > 0): the decimal point, as the fields show
// numbers, decimals digits after it (0 to 6), no sign on a zero; from 1e12
// on three digits and the exponent; "keine Zahl", "unendlich" or
// "-unendlich" for a value that is not finite.
void Area_Format_Number(double value, int decimals, char* out, std::size_t size);
// A limit of a range: as Area_Format_Number without the zeros that end its
// fraction ("10", "0.5").
void Area_Format_Limit(double value, int decimals, char* out, std::size_t size);

// Checks a value just taken by a number field: a text that was no number
// (refused, may be NULL), a value outside the range or a fraction where
// whole numbers belong is refused with a message box that echoes numbers
// as Area_Format_Number writes them; the value then becomes before. Returns 1 when the value
// stands, 0 when it was refused.
int Area_Check_Taken_Value(double* value, double before, const char* refused);
// After the field's change callback: when the value differs from the one
// taken, the status line says so (with the range's reason).
void Area_Note_Changed_Value(const double* value, double taken);

// The status line: the last notice of the editing loop, empty when none.
// A new notice replaces the old one; a headless run also writes it to
// standard error as "Status: <text>".
void Area_Set_Status(const char* text);
// The same for a confirmation (something done as asked, such as a save): it
// is drawn in dark green, a notice of the editing loop in dark red.
void Area_Set_Confirmation(const char* text);
const char* Area_Status();
void Area_Clear_Status();
// Draws the status line into the screen box: the box filled with the
// sheet's colour, the notice in the standard font, broken into lines.
void Area_Draw_Status_Line(int x1, int y1, int x2, int y2);
