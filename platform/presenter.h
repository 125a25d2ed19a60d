// Presenters of the frame buffer: an SDL2 window, or a headless run driven
// by an event script. Start-up and end of graphics mode live here.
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
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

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

// The layout a display allows: refused (refused = 1) when the display is
// smaller than the minimum on either side; else the room a window has on
// it (the display's usable bounds less the window's frame) when that holds
// the minimum, capped at the display; else the whole display, full screen
// (full_screen = 1: the desktop's panels leave too little room).
struct Wt_Layout_Choice {
    int width;
    int height;
    int full_screen;
    int refused;
};
Wt_Layout_Choice Wt_Choose_Layout(int display_width, int display_height, int room_width, int room_height,
                                  int minimum_width, int minimum_height);
// Where a window's frame of frame_width x frame_height stands in the work
// area (the room the desktop's panels leave, from its corner at area_x,
// area_y): in its middle, never left of or above its corner.
struct Wt_Frame_Place {
    int x;
    int y;
};
Wt_Frame_Place Wt_Place_Frame(int area_x, int area_y, int area_width, int area_height, int frame_width,
                              int frame_height);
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
// The window's icon: the program's mark (SniQ7.bmp, x 0..19 of its 15
// rows) centred on a square of 20 x 20, as ARGB pixels (0xAARRGGBB) row
// after row; its white and the square's margin are transparent. False (and
// nothing set) when the picture cannot be read.
bool Wt_Window_Icon(std::vector<std::uint32_t>* argb, int* size);

// The keys of a typed text (UTF-8), as getkey gives them: each character
// of the code page its byte (Wt_Typed_Byte), a typographic sign its
// nearest characters (cp437::Typed_Bytes), a character the code page lacks
// RWB_KEY_REFUSED plus its value; control characters give no key.
std::vector<int> Wt_Typed_Keys(const std::string& text);

// Raw input as a presenter delivers it, in the order it happened.
enum Wt_Input_Kind { WT_IN_MOVE, WT_IN_PRESS, WT_IN_RELEASE, WT_IN_KEY, WT_IN_WHEEL, WT_IN_SNAPSHOT };
struct Wt_Input {
    Wt_Input_Kind kind = WT_IN_MOVE;
    bool has_position = false;
    int x = 0, y = 0;
    int button = 1;  // 1 left, 2 right
    int clicks = 1;  // a press's place in a series: 2 double click, 3 triple
    int key = 0;
    int wheel = 0;
    std::string path;  // snapshot
};

// Input taken from the presenter and not yet handed to the program.
std::deque<Wt_Input>& Wt_Input_Queue();

// Results of Presenter_Pump.
inline constexpr int WT_PUMP_NONE = 0;
inline constexpr int WT_PUMP_INPUT = 1;
inline constexpr int WT_PUMP_CLOSED = -1;
// Fills the input queue: returns WT_PUMP_INPUT when it holds input, else
// waits up to timeout_ms for some (-1 as long as it takes, 0 not at all).
// WT_PUMP_CLOSED: the window was closed, or the script is used up (the
// latter only when the call may wait).
int Presenter_Pump(int timeout_ms);
// 1 when the close Presenter_Pump reported last cannot be refused: a
// headless run whose script is used up (nobody is left to answer); 0 for a
// close the user asked for (the window's close box, the script's "close").
int Presenter_Close_Is_Final();
// Shows the frame last flushed (pixel.h): in the window only what changed
// since it was last shown, and at most once per refresh of the display (a
// change flushed sooner is shown by the next look for input or pause, or
// when the pointer's shape changes).
void Presenter_Show();
// How often the window was presented, how many pixels were converted for
// it and how many were sent to the display (the window's surface) since the
// process began (each may be NULL).
void Presenter_Counts(long* presented, long long* uploaded, long long* sent = nullptr);
// Pointer shape and position, modifier keys (events.h), pause.
void Presenter_Set_Cursor(int shape);
void Presenter_Warp(int x, int y);
int Presenter_Modifiers();
void Presenter_Idle(int ms);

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
