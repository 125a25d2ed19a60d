// The wait of the PDF worker for the other threads to leave cairo's text
// alone before a piece of its work that cannot let anyone in: how long it
// waits, that it waits without the lock, that it waits no longer than its
// most, and that the wait counts as no hold of the lock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "output/olipdf_fontlock.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr std::int64_t MS = 1'000'000;
// The rest the worker waits for in the tests: far above the few
// milliseconds a thread is kept from the processor on a loaded machine.
constexpr std::int64_t REST_MS = 400;

// The worker's side: marked as the worker, holding the lock once.
struct As_Worker {
    As_Worker() {
        olipdf::Font_Lock_As_Worker(true);
        olipdf::Font_Lock();
    }
    ~As_Worker() {
        olipdf::Font_Unlock();
        olipdf::Font_Lock_As_Worker(false);
    }
};

TEST(OliPdf_FontLock, TheWorkerWaitsForTheOtherThreadsRestWithoutTheLock) {
    // Another thread has just drawn: the worker begins no sooner than the
    // rest after it, and the other thread takes the lock meanwhile at once.
    olipdf::Font_Lock_Reset_Figures();
    std::thread([] { olipdf::Font_Lock_Held screen; }).join();
    const auto left = Clock::now();
    std::atomic<double> other_waited{-1.0};
    {
        As_Worker worker;
        std::thread other([&] {
            std::this_thread::sleep_for(10ms);
            const auto asked = Clock::now();
            olipdf::Font_Lock_Held screen;
            other_waited = Ms(Clock::now() - asked);
        });
        // A rest long beside what a loaded machine may keep a thread
        // waiting: the bounds below tell a wait from none, not speed.
        olipdf::Font_Lock_Await_Rest(REST_MS * MS, 5000 * MS);
        const double waited = Ms(Clock::now() - left);
        other.join();
        // The other thread's second hold began 10 ms after the first and
        // the rest counts from its end.
        EXPECT_GE(waited, REST_MS + 10.0);
        EXPECT_GE(other_waited.load(), 0.0);
        EXPECT_LT(other_waited.load(), REST_MS) << "the other thread waited for the worker's wait";
    }
    // The worker held the lock only before and after its wait.
    EXPECT_LT(olipdf::Font_Lock_Read_Figures().worker_hold_ns, REST_MS * MS);
}

TEST(OliPdf_FontLock, TheWorkerWaitsNoLongerThanItsMost) {
    // A thread that takes the lock every few milliseconds never rests: the
    // worker goes on after its most.
    std::atomic<bool> stop{false};
    std::atomic<int> holds{0};
    std::thread busy([&] {
        while (!stop) {
            { olipdf::Font_Lock_Held screen; }
            ++holds;
            std::this_thread::sleep_for(3ms);
        }
    });
    while (holds == 0) std::this_thread::sleep_for(1ms);
    const auto begun = Clock::now();
    {
        As_Worker worker;
        olipdf::Font_Lock_Await_Rest(50 * MS, 150 * MS);
    }
    const double waited = Ms(Clock::now() - begun);
    stop = true;
    busy.join();
    EXPECT_GE(waited, 150.0);
    EXPECT_LT(waited, 150.0 + 2000.0);
}

TEST(OliPdf_FontLock, TheWorkerDoesNotWaitForItsOwnUseOrForQuietThreads) {
    // Its own use of the lock before it drew as the worker (a PDF drawn on
    // the thread that laid it out) and a use by another thread long ago
    // are no reason to wait.
    struct Case {
        const char* what;
        bool other_thread;
        std::chrono::milliseconds since;
    };
    const Case cases[] = {
        {"eigene Nutzung eben", false, 0ms},
        {"anderer Faden vor 450 ms", true, 450ms},
    };
    for (const Case& c : cases) {
        if (c.other_thread) std::thread([] { olipdf::Font_Lock_Held screen; }).join();
        else olipdf::Font_Lock_Held own;
        std::this_thread::sleep_for(c.since);
        const auto begun = Clock::now();
        {
            As_Worker worker;
            olipdf::Font_Lock_Await_Rest(REST_MS * MS, 5000 * MS);
        }
        EXPECT_LT(Ms(Clock::now() - begun), REST_MS) << c.what;
    }
}

}  // namespace
