// The one lock on cairo's text machinery that every thread of the renderer
// holds while it draws or measures (see olipdf_fontlock.cpp).
#pragma once

namespace olipdf {

// Takes the lock for the calling thread; a thread that holds it already
// takes it once more (released by as many Unlocks). Waiting threads get it
// in the order they asked for it.
void Font_Lock();
void Font_Unlock();
// Lets a thread that waits for the lock have it once, then takes it back:
// from a long drawing between two of its pages (only where the caller
// holds it once, so that nothing of an outer drawing is left half done).
void Font_Lock_Yield();

// The lock held for a scope.
struct Font_Lock_Held {
    Font_Lock_Held() { Font_Lock(); }
    ~Font_Lock_Held() { Font_Unlock(); }
    Font_Lock_Held(const Font_Lock_Held&) = delete;
    Font_Lock_Held& operator=(const Font_Lock_Held&) = delete;
};

}  // namespace olipdf
