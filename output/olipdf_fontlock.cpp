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
// face or a surface with text go. The PDF worker lets a waiting thread in
// between two blocks, paragraphs, lines or table rows and every few
// elements of a drawing, so that a key waits for a
// piece of a page, not for a page; before cairo's output of a page and the
// end of the PDF, pieces that cannot be split, it lets waiting threads in,
// and it begins the end only once the other threads have left the lock
// alone for a while. The longest holds and waits are counted for the
// benchmarks.
#include "output/olipdf_fontlock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include <time.h>

namespace olipdf {

namespace {

// Tickets in the order the threads asked; the one served holds the lock.
std::mutex Turn_Mutex;
std::condition_variable Turn_Signal;
unsigned long Next_Ticket = 0;  // under Turn_Mutex
unsigned long Serving = 0;      // under Turn_Mutex
// Threads that wait for the lock (read without Turn_Mutex by a yield).
std::atomic<int> Waiting{0};
// How often the calling thread holds the lock; whether it is the PDF
// worker; since when it holds the lock (steady clock, nanoseconds).
thread_local int Held = 0;
thread_local bool Worker = false;
thread_local std::int64_t Held_Since = 0;
thread_local std::int64_t Held_Since_Cpu = 0;  // the worker's own processor time then

// The threads other than the PDF worker that hold or wait for the lock,
// when the last of them let it go (steady clock) and which thread that was
// (the address of its Me).
std::atomic<int> Others_In{0};
std::atomic<std::int64_t> Others_Left{0};
std::atomic<const void*> Last_Leaver{nullptr};
thread_local char Me;

// The longest hold of the worker (from one point where it could let a
// waiting thread in to the next) and of the other threads, the longest
// wait of the other threads, the longest end of a PDF (nanoseconds).
std::atomic<std::int64_t> Worker_Hold{0};
std::atomic<std::int64_t> Worker_Hold_Cpu{0};  // in the worker's processor time
std::atomic<std::int64_t> Other_Hold{0};
std::atomic<std::int64_t> Other_Wait{0};
std::atomic<std::int64_t> Finish_Hold{0};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The calling thread's processor time (nanoseconds).
std::int64_t Thread_Cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void Keep_Longest(std::atomic<std::int64_t>& longest, std::int64_t ns) {
    std::int64_t was = longest.load(std::memory_order_relaxed);
    while (ns > was && !longest.compare_exchange_weak(was, ns, std::memory_order_relaxed)) {
    }
}

}  // namespace

void Font_Lock() {
    if (Held++ > 0) return;
    if (!Worker) Others_In.fetch_add(1);
    const std::int64_t asked = Now();
    {
        std::unique_lock<std::mutex> lock(Turn_Mutex);
        const unsigned long ticket = Next_Ticket++;
        if (Serving != ticket) {
            Waiting.fetch_add(1, std::memory_order_relaxed);
            Turn_Signal.wait(lock, [ticket] { return Serving == ticket; });
            Waiting.fetch_sub(1, std::memory_order_relaxed);
        }
    }
    Held_Since = Now();
    if (Worker) Held_Since_Cpu = Thread_Cpu();
    if (!Worker) Keep_Longest(Other_Wait, Held_Since - asked);
}

void Font_Unlock() {
    if (Held <= 0 || --Held > 0) return;
    Keep_Longest(Worker ? Worker_Hold : Other_Hold, Now() - Held_Since);
    if (Worker) Keep_Longest(Worker_Hold_Cpu, Thread_Cpu() - Held_Since_Cpu);
    if (!Worker) {
        Others_Left.store(Now());
        Last_Leaver.store(&Me);
        Others_In.fetch_sub(1);
    }
    {
        std::lock_guard<std::mutex> lock(Turn_Mutex);
        ++Serving;
    }
    Turn_Signal.notify_all();
}

void Font_Lock_Yield() {
    if (Held != 1) return;
    if (Worker) {
        // The worker's hold counts from one point where it could let a
        // thread in to the next.
        const std::int64_t now = Now(), cpu = Thread_Cpu();
        Keep_Longest(Worker_Hold, now - Held_Since);
        Keep_Longest(Worker_Hold_Cpu, cpu - Held_Since_Cpu);
        Held_Since = now;
        Held_Since_Cpu = cpu;
    }
    if (Waiting.load(std::memory_order_relaxed) == 0) return;
    Font_Unlock();
    Font_Lock();
}

void Font_Lock_Await_Rest(std::int64_t rest_ns, std::int64_t most_ns) {
    if (Held != 1) return;
    const std::int64_t begun = Now();
    bool let_go = false;
    for (;;) {
        const std::int64_t now = Now();
        // The calling thread's own use of the lock before it drew as the
        // worker (a PDF drawn where it was laid out) is no other thread's.
        const bool others_rest = Others_In.load() == 0 &&
                                 (Last_Leaver.load() == &Me || now - Others_Left.load() >= rest_ns);
        if (others_rest || now - begun >= most_ns) break;
        if (!let_go) {
            Font_Unlock();
            let_go = true;
        }
        const std::int64_t left = std::max<std::int64_t>(Others_Left.load() + rest_ns - now, 0);
        std::this_thread::sleep_for(std::chrono::nanoseconds(std::clamp<std::int64_t>(left, 100'000, 2'000'000)));
    }
    if (let_go) Font_Lock();
    else Font_Lock_Yield();
}

void Font_Lock_As_Worker(bool worker) { Worker = worker; }

void Font_Lock_Count_Finish(std::int64_t ns) { Keep_Longest(Finish_Hold, ns); }

Font_Lock_Figures Font_Lock_Read_Figures() {
    Font_Lock_Figures f;
    f.worker_hold_ns = Worker_Hold.load();
    f.worker_hold_cpu_ns = Worker_Hold_Cpu.load();
    f.other_hold_ns = Other_Hold.load();
    f.other_wait_ns = Other_Wait.load();
    f.finish_ns = Finish_Hold.load();
    return f;
}

void Font_Lock_Reset_Figures() {
    Worker_Hold = 0;
    Worker_Hold_Cpu = 0;
    Other_Hold = 0;
    Other_Wait = 0;
    Finish_Hold = 0;
}

}  // namespace olipdf
