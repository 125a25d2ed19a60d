// The one lock on cairo's text machinery that every thread of the renderer
// holds while it draws or measures (see olipdf_fontlock.cpp).
#pragma once

#include <cstdint>

namespace olipdf {

// Takes the lock for the calling thread; a thread that holds it already
// takes it once more (released by as many Unlocks). Waiting threads get it
// in the order they asked for it.
void Font_Lock();
void Font_Unlock();
// Lets the threads that wait for the lock have it, then takes it back:
// from a long drawing between two of its blocks, paragraphs or rows (only
// where the caller holds it once, so that nothing of an outer drawing is
// left half done). Costs a clock and an atomic read when nobody waits.
void Font_Lock_Yield();
// Lets the threads that wait for the lock have it, then waits without it
// until no other thread has held or asked for it for rest_ns (it drew
// what it had to draw), at most most_ns in all, and takes it back: from
// the PDF worker (holding it once) before a long piece that cannot let
// anyone in. The wait counts as no hold.
void Font_Lock_Await_Rest(std::int64_t rest_ns, std::int64_t most_ns);
// Marks the calling thread as the PDF worker (true) or not, for the figures.
void Font_Lock_As_Worker(bool worker);
// Counts an end of a PDF (its fonts' subsets written) that took ns.
void Font_Lock_Count_Finish(std::int64_t ns);

// The longest hold of the lock by the PDF worker (from one point where it
// could let a waiting thread in to the next; in time, and in the worker's
// own processor time) and by the other threads (the screen's), the longest
// wait of the other threads for it and the longest end of a PDF, in
// nanoseconds, since the start or the last reset.
struct Font_Lock_Figures {
    std::int64_t worker_hold_ns = 0;
    std::int64_t worker_hold_cpu_ns = 0;
    std::int64_t other_hold_ns = 0;
    std::int64_t other_wait_ns = 0;
    std::int64_t finish_ns = 0;
};
Font_Lock_Figures Font_Lock_Read_Figures();
void Font_Lock_Reset_Figures();

// The lock held for a scope.
struct Font_Lock_Held {
    Font_Lock_Held() { Font_Lock(); }
    ~Font_Lock_Held() { Font_Unlock(); }
    Font_Lock_Held(const Font_Lock_Held&) = delete;
    Font_Lock_Held& operator=(const Font_Lock_Held&) = delete;
};

}  // namespace olipdf
