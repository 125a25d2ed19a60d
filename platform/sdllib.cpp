// Loading SDL2 for the window presenter and finding its calls.
#include "platform/sdllib.h"

#include <dlfcn.h>

Sdl_Calls Sdl = {};

namespace {

// 0 not tried, 1 loaded, -1 failed (the reason kept).
int State = 0;
const char* Failure = "";

}  // namespace

bool Sdl_Load(const char** why) {
    if (State == 0) {
        // Kept open for the rest of the process: SDL's threads and its
        // handlers at exit stay valid.
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* error = dlerror();
            Failure = error ? error : "libSDL2-2.0.so.0 fehlt";
            State = -1;
        } else {
            Sdl_Calls found = {};
            bool all = true;
#define WT_SDL_CALL(name)                                                                       \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(library, "SDL_" #name));          \
    if (!found.name && all) {                                                                   \
        all = false;                                                                            \
        Failure = "SDL_" #name " fehlt in libSDL2-2.0.so.0";                                    \
    }
#include "platform/sdlcalls.inc"
#undef WT_SDL_CALL
            if (all) Sdl = found;
            State = all ? 1 : -1;
        }
    }
    if (why) *why = State == 1 ? "" : Failure;
    return State == 1;
}
