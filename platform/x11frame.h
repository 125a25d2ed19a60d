// What the window manager of an X display says about the presenter's
// window: whether one runs, the frame it gives the window, and where the
// window is to stand as a place the program chose. libX11 is loaded with
// SDL's own (never linked); on another window system nothing is known.
#pragma once

#include <SDL.h>

// The frame's widths round the window's inside, in pixels.
struct Wt_Frame_Extents {
    int left, right, top, bottom;
};

// True when the window lies on an X display whose window manager runs
// (it frames the window and keeps the desktop's panels free).
bool X11_Window_Manager_Runs(SDL_Window* window);

// The frame the window manager gives the window, into *extents; before the
// window is shown the manager is asked for it first (when it takes that
// request; else nothing is known before it shows). Waits up to timeout_ms
// for the answer. False (extents untouched) when no manager runs, the
// window is not on X, or no answer came.
bool X11_Frame_Extents(SDL_Window* window, bool shown, int timeout_ms, Wt_Frame_Extents* extents);

// The window's frame is to stand with its top left corner at (x, y) of the
// display: the window's position as one the program chose, not the user
// (the window manager may still keep it off a panel), and the window moved
// there. False (nothing done) when the window is not on X.
bool X11_Place_Frame(SDL_Window* window, int x, int y);
