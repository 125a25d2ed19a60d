// The window presenter's window and its surface: opening it on the display
// the environment names (sized and placed for the desktop), closing it, and
// bringing it up to the frame buffer (only the rectangles that changed, at
// most once per refresh of the display), the pointer's shape and place.
// Its input is wininput.h; the window manager's part x11frame.h.
#pragma once

#include <string>

// What the window is opened for: quiet = no message when there is no
// display; size_given = the screen's size is given (WT_SCREEN or a box
// alone), else it comes from the display; a given size is less_when_titled
// rows lower when the frame shows the title; the smallest layout usable.
struct Window_Wish {
    bool quiet = false;
    bool size_given = false;
    int less_when_titled = 0;
    int minimum_width = 1;
    int minimum_height = 1;
};

// Results of Window_Open.
enum Window_Opened { WINDOW_OPEN, WINDOW_NO_SCREEN, WINDOW_TOO_SMALL };
// Opens the window. The screen's size comes in w, h when the wish gives it,
// and the size chosen goes out in w, h. The display's size goes out in
// display_width, display_height once SDL reached the display (else they
// are left). WINDOW_TOO_SMALL: the display cannot hold the minimum layout
// (nothing is opened then); WINDOW_NO_SCREEN: no window to be had (said on
// standard error unless quiet).
Window_Opened Window_Open(const Window_Wish& wish, int* w, int* h, int* display_width, int* display_height);
// Closes the window and SDL's video (after Window_Open gave 0).
void Window_Close();
// Brings the window up to the frame shown: only the rectangles the flushes
// changed (and the pixels of palette entries that changed) are converted
// and sent to the display; nothing is presented when nothing changed,
// unless again (the window was uncovered or resized) asks for the whole
// window to be sent again.
void Window_Render(bool again = false);
// The frame was flushed: shown now, or at the next refresh when the last
// present was sooner than one refresh ago (Window_Present_Due). The first
// frame flushed after the user's input (Window_Input_Came) answers it and
// is shown at once, however soon after the last present.
void Window_Show();
// Input came from the user (a key, a button, a wheel step): the frame that
// answers it is not held back to the next refresh.
void Window_Input_Came();
// Milliseconds until a change waiting for the next refresh is presented
// (presented now when it is due); -1 when none waits.
int Window_Present_Due();
// The pointer's shape (events.h numbers them) and its place in the frame.
void Window_Set_Cursor(int shape);
void Window_Warp(int x, int y);
// The title of the window's frame (UTF-8; empty: the program's name).
void Window_Set_Title(const char* utf8);
// The desktop's clipboard (UTF-8):
// Presenter_Set_Clipboard and Presenter_Clipboard (backend.h) for the
// window. Nothing / false while SDL's video is not up.
void Window_Set_Clipboard(const char* utf8);
bool Window_Clipboard(std::string* utf8);
// True while the window's frame shows its title (a window manager framed it,
// and it does not fill the display).
bool Window_Title_Shown();
// Presenter_Counts (presenter.h).
void Window_Counts(long* presented, long long* uploaded, long long* sent);
