// Progress bars, the deadline timer on wall time, highlighted and zooming
// rectangles, the sand clock, the busy animation stepped on the main thread,
// and the busy callbacks reaching the property sheet's edit loop.
#include "support/busy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

#include "kit/screen.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/host.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/util.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Colour indices of a rectangle, row after row.
std::vector<int> Region(int x1, int y1, int x2, int y2, bool presented = false) {
    std::vector<int> out;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) out.push_back(presented ? Wt_Presented_Pixel(x, y) : Wt_Pixel(x, y));
    return out;
}

class BusyScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Kit_Start_Screen("320x240", KIT_RESTART | KIT_NO_FONTS | KIT_SHEETS | KIT_PICTURES));
        for (int s = 0; s < PROGRESS_SLOTS; ++s) Progress_Close(s);
        Anim_Stop_Thread();
        Anim_Restore_Rect();
        Anim_Set_Zoom_Speed(-1, 0);
        Pattern();
    }
    void TearDown() override {
        for (int s = 0; s < PROGRESS_SLOTS; ++s) Progress_Close(s);
        Anim_Stop_Thread();
        Anim_Restore_Rect();
        Exit_Grafik_Mode();
    }
    // A screen where every pixel differs from its neighbours, shown.
    static void Pattern() {
        pxSBop(0);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) Wt_Put_Pixel(x, y, 30 + (x * 7 + y * 13) % 50);
        pxFlsh();
    }
    static std::vector<int> Screen() { return Region(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }
};

// ---- Progress bars -------------------------------------------------------------

class ProgressBars : public BusyScreen {
protected:
    static constexpr int X = 40, Y = 60, W = 100;
    static int Ground() { return Nearest_RGB_Color(235, 245, 225); }
    static int Shade4() { return Nearest_RGB_Color(166, 202, 240); }
    static int Deep() { return Nearest_RGB_Color(32, 64, 128); }
    // Filled columns of the bar at its middle row (shade 4), and whether the
    // column after them carries the black end mark.
    static int Filled_Columns() {
        int n = 0;
        while (n <= W && Wt_Pixel(X + n, Y + 3) == Shade4()) ++n;
        return n;
    }
};

TEST_F(ProgressBars, FractionsFillEmptyAndClampTheBar) {
    const int slot = Progress_Open(X, Y, W, 0);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(Wt_Pixel(X + 50, Y + 3), Ground());
    EXPECT_EQ(Wt_Pixel(X - 1, Y - 1), Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(Wt_Pixel(X + 50, Y + 8), Nearest_RGB_Color(255, 251, 240));
    EXPECT_EQ(Wt_Pixel(X + W + 1, Y + 3), Nearest_RGB_Color(255, 251, 240));

    struct Case {
        double fraction;
        int filled;  // columns in shade from x
    };
    const Case cases[] = {
        {0.5, 50}, {1.5, W}, {0.25, 25}, {-0.2, 0}, {0.999, 99}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), W}, {0.0, 0},
    };
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        Progress_Set(slot, c.fraction);
        EXPECT_EQ(Filled_Columns(), c.filled);
        for (int x = X + c.filled + 1; x <= X + W; ++x) {
            ASSERT_EQ(Wt_Pixel(x, Y + 3), Ground()) << "stray pixel at column " << x - X;
        }
        if (c.filled > 0) {
            for (int y = Y; y <= Y + 7; ++y) EXPECT_EQ(Wt_Pixel(X + c.filled, y), black);
            EXPECT_EQ(Wt_Pixel(X, Y + 7), Deep());
        } else {
            EXPECT_EQ(Wt_Pixel(X, Y + 3), Ground());
        }
        // Every change is shown at once.
        EXPECT_EQ(Region(X, Y, X + W, Y + 7, true), Region(X, Y, X + W, Y + 7));
    }
}

TEST_F(ProgressBars, TheSameFillAgainDrawsShowsAndWaitsNothing) {
    const int slot = Progress_Open(X, Y, W, 0);
    Progress_Set(slot, 0.5);
    Progress_Set_Delay(slot, 2.0);
    // Marks inside the bar and elsewhere that were never shown.
    Wt_Put_Pixel(X + 10, Y + 3, 7);
    Wt_Put_Pixel(5, 5, 7);
    const auto shown = Region(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, true);
    const auto start = Clock::now();
    Progress_Set(slot, 0.5);
    Progress_Set(slot, 0.504);  // the same 50 columns
    EXPECT_LT(Seconds_Since(start), 1.0);
    EXPECT_EQ(Wt_Pixel(X + 10, Y + 3), 7);
    EXPECT_EQ(Region(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, true), shown);
}

TEST_F(ProgressBars, DelayAfterAChangeIsWallTime) {
    const int slot = Progress_Open(X, Y, W, 0);
    Progress_Set_Delay(slot, 0.3);
    const auto start = Clock::now();
    Progress_Set(slot, 0.7);
    EXPECT_GE(Seconds_Since(start), 0.29);
    Progress_Set_Delay(slot, -1.0);
    const auto again = Clock::now();
    Progress_Set(slot, 0.2);
    EXPECT_LT(Seconds_Since(again), 0.25);
}

TEST_F(ProgressBars, SixSlotsThenMinusOneAndAFreedSlotIsReused) {
    for (int i = 0; i < PROGRESS_SLOTS; ++i) EXPECT_EQ(Progress_Open(10, 10 + 12 * i, 50, 0), i);
    EXPECT_EQ(Progress_Open(10, 100, 50, 0), -1);
    Progress_Close(2);
    EXPECT_EQ(Progress_Open(10, 100, 50, 0), 2);
    // Unknown and closed slots are ignored.
    Progress_Close(3);
    const auto before = Screen();
    for (int slot : {-1, 3, 6, 1000}) {
        Progress_Set(slot, 1.0);
        Progress_Set_Delay(slot, 5.0);
        Progress_Close(slot);
    }
    EXPECT_EQ(Screen(), before);
}

TEST_F(ProgressBars, ClosingPutsBackTheScreen) {
    const auto before = Screen();
    const int framed = Progress_Open(X, Y, W, 1);
    Progress_Set(framed, 0.6);
    EXPECT_NE(Screen(), before);
    Progress_Close(framed);
    EXPECT_EQ(Screen(), before);

    const int plain = Progress_Open(X, Y, W, 0);
    Progress_Set(plain, 0.6);
    Progress_Close(plain);
    const int ground = GetRWBColor(-1);
    for (int x = X - 1; x <= X + W + 1; ++x)
        for (int y = Y - 1; y <= Y + 8; ++y) ASSERT_EQ(Wt_Pixel(x, y), ground);
    EXPECT_EQ(Wt_Pixel(X - 2, Y), before[static_cast<std::size_t>(Y * NPIXEL_X + X - 2)]);
}

TEST_F(ProgressBars, HighlightAndFramedBarEachPutBackTheirOwnScreen) {
    const auto before = Screen();
    Anim_Highlight_Rect(200, 20, 260, 50);
    const int bar = Progress_Open(X, Y, W, 1);
    Progress_Set(bar, 1.0);
    Anim_Restore_Rect();
    for (int y = 20; y <= 50; ++y)
        for (int x = 200; x <= 260; ++x) ASSERT_EQ(Wt_Pixel(x, y), before[static_cast<std::size_t>(y * NPIXEL_X + x)]);
    EXPECT_EQ(Wt_Pixel(X + 5, Y + 3), Nearest_RGB_Color(166, 202, 240));  // the bar still stands
    Progress_Close(bar);
    EXPECT_EQ(Screen(), before);
}

// ---- Highlighted and zooming rectangles ---------------------------------------------

TEST_F(BusyScreen, HighlightFillsAndRestoreTouchesNoOtherSave) {
    const auto before = Screen();
    Anim_Highlight_Rect(10, 10, 60, 40);
    EXPECT_EQ(Wt_Pixel(10, 10), GetRWBColor(-1));
    EXPECT_EQ(Wt_Pixel(60, 40), GetRWBColor(-1));
    EXPECT_EQ(Wt_Pixel(61, 40), before[static_cast<std::size_t>(40 * NPIXEL_X + 61)]);
    // A second highlight first puts back the first one.
    Anim_Highlight_Rect(30, 30, 90, 90);
    Anim_Restore_Rect();
    EXPECT_EQ(Screen(), before);

    // Without a highlight, restoring leaves someone else's save alone.
    ASSERT_EQ(Save_Screen_Rectangle(100, 100, 140, 140), 0);
    pxFgc(3);
    pxRect(100, 100, 140, 140);
    Anim_Restore_Rect();
    EXPECT_EQ(Wt_Pixel(120, 120), 3);
    EXPECT_EQ(Restore_Screen_Rectangle(100, 100, 140, 140), 0);
    EXPECT_EQ(Screen(), before);
}

TEST_F(BusyScreen, ZoomLeavesTheScreenAsItWasAndShowsItErased) {
    const auto before = Screen();
    struct Case {
        int steps, pause;
        int from[4], to[4];
    };
    const Case cases[] = {
        {3, 0, {10, 10, 20, 20}, {100, 80, 300, 230}},
        {0, 0, {50, 50, 60, 60}, {0, 0, 319, 239}},
        {5, 1, {300, 200, 310, 230}, {20, 30, 40, 35}},  // shrinking and crossing
    };
    for (const Case& c : cases) {
        Anim_Set_Zoom_Speed(c.steps, c.pause);
        Anim_Zoom_Rect(c.from[0], c.from[1], c.from[2], c.from[3], c.to[0], c.to[1], c.to[2], c.to[3]);
        EXPECT_EQ(Screen(), before);
        EXPECT_EQ(Region(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, true), before);
    }
}

TEST_F(BusyScreen, ZoomSpeedNegativeStepsRestoreTheDefaults) {
    Anim_Set_Zoom_Speed(2, 150);  // 3 frames of 150 ms
    auto start = Clock::now();
    Anim_Zoom_Rect(10, 10, 20, 20, 100, 100, 200, 200);
    EXPECT_GE(Seconds_Since(start), 0.44);
    Anim_Set_Zoom_Speed(-1, 500);  // 10 steps of 15 ms, not 500 ms
    start = Clock::now();
    Anim_Zoom_Rect(10, 10, 20, 20, 100, 100, 200, 200);
    const double took = Seconds_Since(start);
    EXPECT_GE(took, 0.16);
    EXPECT_LT(took, 2.0);
}

// ---- Deadline timer ------------------------------------------------------------------

TEST(Timer, DeadlineIsReachedByWaitingNotByComputing) {
    Timer_Start(1.0);
    EXPECT_EQ(Timer_Expired(), 0);
    // Sleeping uses no processor time: a processor-time clock would stand still.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(Timer_Expired(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    EXPECT_EQ(Timer_Expired(), 1);

    for (double s : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        Timer_Start(s);
        EXPECT_EQ(Timer_Expired(), 1) << s;
    }
    Timer_Start(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Timer_Expired(), 0);
}

// ---- Sand clock ---------------------------------------------------------------------

TEST_F(BusyScreen, SandClockDrawsItsNextPictureEvery50Ms) {
    const int ground = Nearest_RGB_Color(212, 208, 200);
    Anim_Sand_Clock_Start(100, 50, ground);
    const auto before_step = std::chrono::steady_clock::now();
    Anim_Sand_Clock_Step();
    const auto first = Region(100, 50, 131, 111);
    // The picture stands on the background colour, with its sand and glass.
    EXPECT_EQ(Wt_Pixel(100, 50), ground);
    int drawn = 0;
    for (int v : first) drawn += v != ground;
    EXPECT_GT(drawn, 800);
    EXPECT_EQ(Region(100, 50, 131, 111, true), first);

    // Too early: nothing. Checked only when both steps surely fell within
    // 40 ms (the time is taken before the first and after the second), so
    // a machine that stalls between them cannot make the test fail.
    Anim_Sand_Clock_Step();
    const bool early = std::chrono::steady_clock::now() - before_step < std::chrono::milliseconds(40);
    if (early) {
        EXPECT_EQ(Region(100, 50, 131, 111), first);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Anim_Sand_Clock_Step();
    EXPECT_NE(Region(100, 50, 131, 111), first);
    // The deadline timer is not the sand clock's.
    Timer_Start(30.0);
    Anim_Sand_Clock_Start(100, 50, ground);
    EXPECT_EQ(Timer_Expired(), 0);
}

// ---- Busy animation ---------------------------------------------------------------------

TEST_F(BusyScreen, AnimationStepsEvery100MsAndStopPutsBackTheScreen) {
    const auto before = Screen();
    const auto start = Clock::now();
    Anim_Stop_Thread();  // not running: returns at once, draws nothing
    EXPECT_LT(Seconds_Since(start), 0.1);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(Anim_Is_Running(), 0);

    Anim_Start_Thread(20, 30);
    EXPECT_EQ(Anim_Is_Running(), 1);
    const auto picture0 = Region(20, 30, 103, 113);
    int changed = 0;
    for (int y = 30; y <= 113; ++y)
        for (int x = 20; x <= 103; ++x) changed += Wt_Pixel(x, y) != before[static_cast<std::size_t>(y * NPIXEL_X + x)];
    EXPECT_GT(changed, 1000);
    EXPECT_EQ(Region(20, 30, 103, 113, true), picture0);
    // Nothing outside its 84 x 84 pixels.
    EXPECT_EQ(Wt_Pixel(104, 50), before[static_cast<std::size_t>(50 * NPIXEL_X + 104)]);
    EXPECT_EQ(Wt_Pixel(50, 114), before[static_cast<std::size_t>(114 * NPIXEL_X + 50)]);

    Anim_Busy_Step();  // too early
    EXPECT_EQ(Region(20, 30, 103, 113), picture0);
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
    Anim_Busy_Step();
    const auto picture1 = Region(20, 30, 103, 113);
    EXPECT_NE(picture1, picture0);

    Anim_Stop_Thread();
    EXPECT_EQ(Anim_Is_Running(), 0);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(Region(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, true), before);
    Anim_Busy_Step();  // stopped: nothing
    EXPECT_EQ(Screen(), before);
}

TEST_F(BusyScreen, AnimationRestartedElsewhereAndCentredLeavesNoTrace) {
    const auto before = Screen();
    Anim_Start_Thread(0, 0);
    Anim_Start_Thread(-1, 5);  // stops the first, centred
    const int cx = NPIXEL_X / 2 - 41, cy = NPIXEL_Y / 2 - 41;
    for (int y = 0; y <= 83; ++y)
        for (int x = 0; x <= 83; ++x) ASSERT_EQ(Wt_Pixel(x, y), before[static_cast<std::size_t>(y * NPIXEL_X + x)]);
    int changed = 0;
    for (int y = cy; y <= cy + 83; ++y)
        for (int x = cx; x <= cx + 83; ++x) changed += Wt_Pixel(x, y) != before[static_cast<std::size_t>(y * NPIXEL_X + x)];
    EXPECT_GT(changed, 1000);
    Anim_Stop_Thread();
    EXPECT_EQ(Screen(), before);
}

// ---- Busy callbacks of the property sheets ---------------------------------------------

int Busy_Calls = 0;
void Count_Busy() { ++Busy_Calls; }

TEST_F(BusyScreen, BusyCallbackRunsWhileASheetWaitsAndStopsWhenPopped) {
    Util_Clear_Busy_Callbacks();
    // The property sheets take the callbacks: the kit fills the record as
    // the program's start-up does.
    ASSERT_EQ(Host().busy, &Set_CallSometimesFunc_to_PS);
    Define_Prop_Sheet(10, 10, 200, 150, 1, 0, "Test", 10, 1);
    Util_Push_Busy_Callback(Count_Busy);
    Busy_Calls = 0;
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 450\n", "busy"), 0);
    Edit_Prop_Sheet();  // returns when the script is used up
    EXPECT_GE(Busy_Calls, 2);

    Util_Pop_Busy_Callback();
    Wt_Events_Reset();
    Busy_Calls = 0;
    ASSERT_EQ(Wt_Load_Event_Script_Text("wait 350\n", "busy"), 0);
    Edit_Prop_Sheet();
    EXPECT_EQ(Busy_Calls, 0);
    Undefine_Prop_Sheet();
    Wt_Events_Reset();
}

}  // namespace
