// The look the program takes while it waits: it runs in every kind of wait
// (one that blocks until a key comes, a pause, a loop that asks for input,
// the mouse polled), at most once per period and again each period while
// the wait lasts; what it has to say is told once where a sheet waits
// between events, never inside another wait.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/propsheet.h"
#include "screen_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

long Ms_Since(Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

std::vector<Clock::time_point> Look_Times;
int News_To_Give = 0;
int Tells = 0;
int Looks_While_Telling = 0;
bool Telling = false;

int Look() {
    Look_Times.push_back(Clock::now());
    if (Telling) ++Looks_While_Telling;
    if (News_To_Give <= 0) return 0;
    --News_To_Give;
    return 1;
}

void Tell() {
    ++Tells;
    // The tell may wait itself (a message): the look goes on meanwhile.
    Telling = true;
    RWBSleep(150);
    Telling = false;
}

constexpr int PERIOD_MS = 50;

class Wait_Watch : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        Look_Times.clear();
        News_To_Give = 0;
        Tells = 0;
        Looks_While_Telling = 0;
        Wt_Set_Close_Ends_Process(0);
    }
    void TearDown() override {
        Wt_Set_Wait_Watch(nullptr, nullptr, 0);
        Wt_Set_Close_Ends_Process(1);
        Screen::TearDown();
    }
    void Script(const std::string& text) { ASSERT_EQ(Wt_Load_Event_Script_Text(text, "test"), 0); }
};

TEST_F(Wait_Watch, LooksInEveryKindOfWaitAtMostOncePerPeriod) {
    struct Case {
        const char* name;
        const char* script;
        std::function<void()> wait;
    } cases[] = {
        {"a key waited for", "wait 400\nkey Esc\n", [] { EXPECT_EQ(getkey(), RWB_KEY_ESC); }},
        {"an event without the stop flag", "wait 400\nkey Esc\n",
         [] { EXPECT_EQ(GetRWBMessage(RWB_EV_KEY | RWB_EV_LEFT_DOWN, nullptr), RWB_EV_KEY); }},
        {"the timer's events", "wait 400\nkey Esc\n",
         [] {
             RWBSetTimer(1);
             while (GetRWBMessage(RWB_EV_KEY, nullptr) == RWB_EV_TIMER) {
             }
             RWBSetTimer(0);
         }},
        {"a pause", "wait 1\n", [] { RWBSleep(400); }},
        {"a loop asking for input", "wait 400\nkey Esc\n",
         [] {
             const auto start = Clock::now();
             while (hitkey() < 0 && Ms_Since(start) < 5000) {
             }
         }},
        {"the mouse polled", "wait 400\nkey Esc\n",
         [] {
             const auto start = Clock::now();
             while (Ms_Since(start) < 400) Get_Mouse_Event();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wt_Events_Reset();
        Look_Times.clear();
        Script(c.script);
        Wt_Set_Wait_Watch(Look, Tell, PERIOD_MS);
        const auto start = Clock::now();
        c.wait();
        const long waited = Ms_Since(start);
        Wt_Set_Wait_Watch(nullptr, nullptr, 0);
        ASSERT_GE(waited, 390);
        // Every 50 ms of some 400: eight looks on an idle machine; a busy
        // one wakes later, but a wait that takes none is the fault.
        EXPECT_GE(Look_Times.size(), 4u) << waited << " ms";
        EXPECT_LE(static_cast<long>(Look_Times.size()), waited / PERIOD_MS + 1) << waited << " ms";
        if (!Look_Times.empty()) {
            // The first look a period after the watch was set, never sooner.
            EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(Look_Times.front() - start).count(),
                      PERIOD_MS - 1);
        }
        for (std::size_t i = 1; i < Look_Times.size(); ++i)
            EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(Look_Times[i] - Look_Times[i - 1]).count(),
                      PERIOD_MS - 1)
                << "look " << i;
    }
    EXPECT_EQ(Tells, 0);
}

TEST_F(Wait_Watch, WhatTheLookHasToSayIsToldOnceWhereASheetWaits) {
    Script("wait 300\nkey Esc\nwait 400\nkey Esc\nwait 300\nkey Esc\nwait 1500\n");
    Wt_Set_Wait_Watch(Look, Tell, PERIOD_MS);
    News_To_Give = 1;
    // Inside a wait of its own the news is kept, not told.
    EXPECT_EQ(getkey(), RWB_KEY_ESC);
    EXPECT_EQ(Tells, 0);
    EXPECT_GE(Look_Times.size(), 1u);
    // A sheet waiting between events tells it, once, and goes on waiting
    // for its own event; the looks go on while the tell waits.
    Define_Prop_Sheet(20, 20, 219, 179, 1, 0, "Probe", 4, 1);
    Set_Windows_Break_Button(7);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Tells, 1);
    EXPECT_GE(Looks_While_Telling, 1);
    // Nothing new to say: nothing told.
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Tells, 1);
    Undefine_Prop_Sheet();
    // A wait with the stop flag ends as soon as a look brings news, once;
    // the next one waits its whole time.
    News_To_Give = 1;
    RWB_Message m;
    InitRWBMessage(&m);
    m.Wait_Ms = 600;
    auto start = Clock::now();
    EXPECT_EQ(GetRWBMessage(RWB_EV_STOP | RWB_EV_KEY, &m), 0);
    EXPECT_LT(Ms_Since(start), 400);
    start = Clock::now();
    EXPECT_EQ(GetRWBMessage(RWB_EV_STOP | RWB_EV_KEY, &m), 0);
    EXPECT_GE(Ms_Since(start), 590);
    EXPECT_TRUE(Wt_Wait_Watch_Tell());
    EXPECT_EQ(Tells, 2);
    // Removed, the watch neither looks nor tells.
    Wt_Set_Wait_Watch(nullptr, nullptr, 0);
    const std::size_t looks = Look_Times.size();
    RWBSleep(200);
    EXPECT_EQ(Look_Times.size(), looks);
    EXPECT_FALSE(Wt_Wait_Watch_Tell());
}

}  // namespace
