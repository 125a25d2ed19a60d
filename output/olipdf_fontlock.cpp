// The one lock on cairo's text machinery (see olipdf_fontlock.h).
//
// cairo keeps one map of scaled fonts per process: the font most recently
// made and the fonts held over after their last release are shared by every
// thread, whatever face each one draws with, and cairo's FreeType faces
// are opened and closed by whichever thread drops a font's last reference.
// A thread that makes a font can so drop the last reference of a font the
// other thread is working in (the PDF worker and the screen's thread abort
// inside cairo that way). So no two threads use cairo's text at once: the
// screen's thread (pictures, layout passes), the PDF worker and the fonts'
// set-up each hold this lock while they draw, measure or let a context, a
// face or a surface with text go. The PDF worker lets the screen's thread
// in between two pages, so that a key waits at most for one PDF page.
#include "output/olipdf_fontlock.h"

#include <condition_variable>
#include <mutex>

namespace olipdf {

namespace {

// Tickets in the order the threads asked; the one served holds the lock.
std::mutex Turn_Mutex;
std::condition_variable Turn_Signal;
unsigned long Next_Ticket = 0;  // under Turn_Mutex
unsigned long Serving = 0;      // under Turn_Mutex
// How often the calling thread holds the lock.
thread_local int Held = 0;

}  // namespace

void Font_Lock() {
    if (Held++ > 0) return;
    std::unique_lock<std::mutex> lock(Turn_Mutex);
    const unsigned long ticket = Next_Ticket++;
    Turn_Signal.wait(lock, [ticket] { return Serving == ticket; });
}

void Font_Unlock() {
    if (Held <= 0 || --Held > 0) return;
    {
        std::lock_guard<std::mutex> lock(Turn_Mutex);
        ++Serving;
    }
    Turn_Signal.notify_all();
}

void Font_Lock_Yield() {
    if (Held != 1) return;
    {
        std::lock_guard<std::mutex> lock(Turn_Mutex);
        if (Next_Ticket == Serving + 1) return;  // nobody waits
    }
    Font_Unlock();
    Font_Lock();
}

}  // namespace olipdf
