// Presenters of the frame buffer: an SDL2 window, or a headless run driven
// by an event script. Start-up and end of graphics mode live here, and the
// choice of the presenter the screen's socket (backend.h) hands its calls
// to; the window's layout on the desktop is winlayout.h.
//
// Environment variables:
//   WT_PRESENTER     "headless" or "window"; unset: the window when a display
//                    can be opened, else headless.
//   WT_EVENT_SCRIPT  event script of a headless run (none: no input, so the
//                    close handler runs at the first wait).
//   WT_SCREEN        screen size "WxH", e.g. "1024x768" (each side
//                    200..8192), in place of the size a window takes from
//                    its display (Wt_Choose_Layout); headless the default
//                    is 1280x1024.
//   WT_FONT_DIR      directory of the DejaVu font files (see rfont.h).
//
// Event script: one command a line; empty lines and lines starting with '#'
// are skipped, words are separated by blanks, names are matched without
// regard to case.
//   move X Y                    pointer to (X, Y)
//   click X Y [left|right]      pointer to (X, Y), button down and up again
//   press [X Y] [left|right]    button down (at X, Y)
//   release [X Y] [left|right]  button up (at X, Y)
//   key CODE | key NAME | key C a key: its code, a name (Enter, Esc,
//                               Backspace, Tab, Shift+Tab, Space, F1..F12,
//                               Home, Up, PgUp, Left, Right, End, Down,
//                               PgDn, Ins, Del, Ctrl+Left, Ctrl+Right,
//                               Ctrl+Home, Ctrl+End, Ctrl+PgUp, Ctrl+PgDn,
//                               Ctrl+A..Ctrl+Z) or one character
//   type TEXT                   the keys of a text (UTF-8, typed as CP437)
//   wheel N                     wheel steps, positive away from the user
//   wait MS                     the user rests MS milliseconds (0..3600000)
//                               once the program has taken all input before
//   answer yes|no|back          answer of the next question of a message
//                               (back: its close box, as Esc; a question
//                               without that choice takes it as no)
//   close                       the window's close box: the close handler
//                               runs (it may keep the frame open)
//   snapshot PATH.png           PNG of the frame shown at that point
//   end                         the script ends here
// Input up to the next wait is available at once. A line that cannot be
// understood is reported with its number on standard error, and nothing of
// the script is run: the close handler runs at the first wait. When the
// script is used up the close handler runs.
#pragma once
#include <string>

// The presenter's calls and input (Presenter_Pump, Wt_Input_Queue, ...),
// the keys of a typed text (Wt_Typed_Keys) and the window's layout
// (Wt_Choose_Layout, Wt_Place_Frame, Wt_Window_Icon), for the callers of
// this header.
#include "platform/backend.h"
#include "platform/events.h"
#include "platform/winlayout.h"

// The result of Init_Grafik_Mode when a window was asked for and none opens.
inline constexpr int WT_NO_SCREEN = -1;
// The result of Init_Grafik_Mode when the display cannot hold the smallest
// layout (Wt_Set_Minimum_Layout).
inline constexpr int WT_SCREEN_TOO_SMALL = -2;
// Starts graphics mode: screen size, frame buffer, palette, presenter and,
// headless, the event script. (The message boxes of msgbox.h answer from
// the script once the host has put them in its record, platform/host.h.)
// The screen's size: the one asked for by Wt_Request_Screen_Size, else
// WT_SCREEN, else with a window the size its display allows
// (Wt_Choose_Layout), headless 1280 x 1024. The window shows the frame
// pixel for pixel, never scaled. Returns 0; a window that cannot be opened
// falls back to headless unless WT_PRESENTER=window asked for it: then a
// message on standard error says so, no presenter runs and the result is
// WT_NO_SCREEN. A display smaller than the smallest layout opens nothing
// and gives WT_SCREEN_TOO_SMALL (the caller says so; Wt_Display_Size
// names the display's size).
int Init_Grafik_Mode();

// 1 when the window's frame shows the program's title (a window manager
// frames the window and it does not fill the display); 0 when the user
// cannot see the title: a window without a window manager, or one that
// fills the display. A headless run keeps its title as if shown (1) unless
// Wt_Set_Headless_Title_Shown(0) says it stands for a frame without one.
int Wt_Frame_Shows_Title();
void Wt_Set_Headless_Title_Shown(int shown);
// The smallest layout the program can be used at (default 200 x 200);
// the program sets it before graphics mode starts.
void Wt_Set_Minimum_Layout(int width, int height);
// The size of the display the last Init_Grafik_Mode found (0 x 0 when it
// opened no window).
void Wt_Display_Size(int* width, int* height);
// The next Init_Grafik_Mode (that one only) makes a screen of exactly
// width x height, whatever WT_SCREEN and the display say: a message box
// alone in a window of its own size. A window whose frame shows the title
// (Wt_Frame_Shows_Title) is less_when_titled rows lower: the title bar the
// box would draw itself is the frame's.
void Wt_Request_Screen_Size(int width, int height, int less_when_titled = 0);
// Ends graphics mode: closes the window.
void Exit_Grafik_Mode();

// Presenter in use.
inline constexpr int WT_PRESENTER_NONE = 0;
inline constexpr int WT_PRESENTER_HEADLESS = 1;
inline constexpr int WT_PRESENTER_WINDOW = 2;
int Wt_Presenter_Kind();

// How often the window was presented, how many pixels were converted for
// it and how many were sent to the display (the window's surface) since the
// process began (each may be NULL).
void Presenter_Counts(long* presented, long long* uploaded, long long* sent = nullptr);

// Loads an event script for the headless presenter, replacing the one in
// use; the message boxes of msgbox.h take its answers (when the host's
// record holds them).
// Returns 0, the number of the first line that cannot be understood
// (reported on standard error), or -1 for a file that cannot be read or
// one larger than 1 MiB (also reported; nothing of it is run).
int Wt_Load_Event_Script(const char* path);
// The same for a script given as text (name for the messages).
int Wt_Load_Event_Script_Text(const std::string& text, const char* name);
// The next scripted answer of a message question: 1 yes, 0 no, 2 back (the
// box's close box), -1 none (no script, or no answer before the script ends
// or before its next "close").
int Wt_Pop_Scripted_Answer();
