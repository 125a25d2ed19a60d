// The SDL2 library of the window presenter, loaded when a window is asked
// for: a run without a screen never maps SDL and the many libraries it
// brings (sound, input, X11, Wayland), which would cost every start.
#pragma once

#include <SDL.h>

// The calls of SDL the program makes, each the library's own function.
struct Sdl_Calls {
#define WT_SDL_CALL(name) decltype(&::SDL_##name) name;
#include "platform/sdlcalls.inc"
#undef WT_SDL_CALL
};

// The calls; every one NULL until Sdl_Load succeeded.
extern Sdl_Calls Sdl;

// Loads SDL2 once (the installed libSDL2-2.0.so.0) and finds every call.
// True when all are there, also on later calls; false when the library is
// missing or lacks a call (the reason then in *why, English as the system
// gives it): no window can be opened.
bool Sdl_Load(const char** why);
