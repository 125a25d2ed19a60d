// Progress displays of long computations: the status panel, a small sheet
// with up to five progress lines (caption, counter, status text and a
// shaded bar), and the busy message "Bitte etwas Geduld" with a status text
// under it and the busy animation.
//
// The busy message obeys the message log's output switch; the status
// panel has a switch of its own. Main thread only.
#pragma once

#include "forms/msglog.h"  // MSG_PRINTF

constexpr int STATUS_LINES_MAX = 5;
constexpr int STATUS_TEXT_MAX = 99;  // characters of a line's status text
constexpr int BUSY_TEXT_MAX = 255;   // characters of the busy message's text

struct Status_Line {
    char caption[200];
    int maximum;  // the count the line runs up to; 0 or less: no progress
    int style;    // 1: "%d von maximal %d", else "%d von %d"
};

// Owned by the caller; the open panel keeps a pointer to it.
struct Status_Panel {
    char title[100];
    char second_text[100];  // cleared, not shown
    int width;              // pixels; -1 after Status_Init_Record
    int line_count;         // 0 to 5
    Status_Line lines[STATUS_LINES_MAX];
};

// Title and second text empty, width -1, the line count (held within 0..5)
// and the first lines with an empty caption, maximum 0 and style 0.
void Status_Init_Record(Status_Panel* panel, int line_count);
// Switch of the panel (on initially): while off Status_Open does nothing
// and nothing redraws.
void Status_Enable();
void Status_Disable();
// Opens the panel's sheet centred on where the last panel stood (the screen
// centre at first): width held within 200 and the screen width - 44,
// 48 pixels per line. The line values start at 0 with the record's maxima.
// A panel still open is closed first. The sheet shows nothing until a
// setter or Status_Draw draws it.
void Status_Open(Status_Panel* panel);
// 1 while a panel is open and the panel is enabled.
int Status_Is_Open();

// Line setters: lines outside 0..4 are ignored. A setter that changed
// something redraws the open, enabled panel.
// Status text of the line (cut to 99 characters); a null text is ignored.
void Status_Set_Text(int line, const char* text);
// Maximum set and the value back to 0.
void Status_Set_Max(int line, int maximum);
// Value + 1 when the maximum is above 0.
void Status_Step(int line);
// Status text set when given, value + 1 when the maximum is above 0;
// redraws only when the value changed.
void Status_Step_Text(int line, const char* text);
// Value set when the maximum is above 0.
void Status_Set_Value(int line, int value);
// The value; -1 for a line outside 0..4.
int Status_Get_Value(int line);
// Value 0 and maximum -1: the line shows an empty bar.
void Status_Disable_Line(int line);
// Removes the open panel's area and sheet; the panel is closed.
void Status_Close();
// Draws the open, enabled panel.
void Status_Draw();

// Busy message. Show: while the message log's output is on, formats at
// most 255 characters and draws them under "Bitte etwas Geduld" (opening
// the message and starting the animation first when it is not shown).
// Update: the same, but only while the message is shown. Both step the
// animation.
void Busy_Show(const char* format, ...) MSG_PRINTF(1, 2);
void Busy_Update(const char* format, ...) MSG_PRINTF(1, 2);
// Stops the animation and removes the message when it is shown.
void Busy_Close();
// Draws the status text of the message, opening it when not shown.
void Busy_Draw(const char* text);
