// Headless input: event scripts, mouse state, keys, masks, waits, timers,
// answers, snapshots and the close handler.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/cp437.h"
#include "platform/message.h"
#include "screen_fixture.h"

namespace {

int closes = 0;
int Count_Close() {
    ++closes;
    return 0x8000;
}

class EventTest : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        closes = 0;
        RWBSetCloseFct(Count_Close);
    }
    void Script(const std::string& text) { ASSERT_EQ(Wt_Load_Event_Script_Text(text, "test"), 0); }
};

using Clock = std::chrono::steady_clock;
long Ms_Since(Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

TEST_F(EventTest, ClickSetsThePointerAndButtonAsTheCallerSeesThem) {
    Script("click 100 200\n");
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 100);
    EXPECT_EQ(M_YPOS, 200);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_RIGHT, 0);
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(closes, 0);
    Get_Mouse_Event();  // the script is used up
    EXPECT_EQ(closes, 1);

    Script("click 7 8 right\npress 9 9\nrelease\n");
    RWB_Message m;
    InitRWBMessage(&m);
    const int all = RWB_EV_LEFT_DOWN | RWB_EV_LEFT_UP | RWB_EV_RIGHT_DOWN | RWB_EV_RIGHT_UP;
    Wt_Events_Reset();
    EXPECT_EQ(GetRWBMessage(all, &m), RWB_EV_RIGHT_DOWN);
    EXPECT_EQ(m.X, 7);
    EXPECT_EQ(m.Y, 8);
    EXPECT_EQ(m.Buttons, 2);
    EXPECT_EQ(M_RIGHT, 1);
    EXPECT_EQ(GetRWBMessage(all, &m), RWB_EV_RIGHT_UP);
    EXPECT_EQ(GetRWBMessage(all, &m), RWB_EV_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 9);
    EXPECT_EQ(GetRWBMessage(all, &m), RWB_EV_LEFT_UP);
    EXPECT_EQ(m.X, 9);  // a release without position stays where the pointer is
}

TEST_F(EventTest, KeyLinesGiveTheCodesTheProgramNumbers) {
    struct Case {
        const char* line;
        std::vector<int> codes;
    } cases[] = {
        {"key Enter", {13}},      {"key esc", {27}},        {"key F1", {315}},       {"key F10", {324}},
        {"key Home", {327}},      {"key Up", {328}},        {"key PgUp", {329}},     {"key Left", {331}},
        {"key Right", {333}},     {"key End", {335}},       {"key Down", {336}},     {"key PgDn", {337}},
        {"key Del", {339}},       {"key Ctrl+End", {373}},  {"key Ctrl+Home", {375}}, {"key Ctrl+A", {1}},
        {"key Ctrl+C", {3}},      {"key ctrl+v", {22}},     {"key Ctrl+X", {24}},    {"key Backspace", {8}},
        {"key 339", {339}},       {"key ß", {0xE1}},        {"key Space", {32}},
        {"type Maß γ=2", {'M', 'a', 0xE1, ' ', 0xC0, '=', '2'}},
    };
    std::string text;
    for (const Case& c : cases) text += std::string(c.line) + "\n";
    Script(text);
    for (const Case& c : cases)
        for (int code : c.codes) EXPECT_EQ(getkey(), code) << c.line;
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(closes, 0);  // polling does not end the run
}

TEST_F(EventTest, MaskSelectsEventsAndKeysStayInTheBuffer) {
    Set_MouseWheel_Activity(1);
    Script("move 5 6\nwheel -2\nkey Esc\nclick 10 20\n");
    RWB_Message m;
    InitRWBMessage(&m);
    const int list_mask = 0x14022;  // keys, wheel, moves, left button down
    EXPECT_EQ(GetRWBMessage(list_mask, &m), RWB_EV_MOVE);
    EXPECT_EQ(M_XPOS, 5);
    EXPECT_EQ(M_YPOS, 6);
    EXPECT_EQ(GetRWBMessage(list_mask, &m), RWB_EV_WHEEL);
    EXPECT_EQ(M_SCROLL, -2);
    EXPECT_EQ(m.Wheel, -2);
    EXPECT_EQ(GetRWBMessage(list_mask, &m), RWB_EV_KEY);
    EXPECT_EQ(m.Key, 27);
    EXPECT_EQ(hitkey(), 27);
    EXPECT_EQ(getkey(), 27);
    EXPECT_EQ(GetRWBMessage(list_mask, &m), RWB_EV_LEFT_DOWN);
    EXPECT_EQ(M_LEFT, 1);
    // Mask 1 waits for the release; once the button is up it returns at once.
    EXPECT_EQ(GetRWBMessage(RWB_EV_LEFT_UP, nullptr), RWB_EV_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(GetRWBMessage(RWB_EV_LEFT_UP, nullptr), 0);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(GetRWBMessage(list_mask, &m), 0);  // script used up
    EXPECT_EQ(closes, 1);
}

TEST_F(EventTest, WheelIsIgnoredWhileWheelEventsAreOff) {
    Script("wheel 3\nkey Enter\n");
    EXPECT_EQ(GetRWBMessage(RWB_EV_WHEEL | RWB_EV_KEY, nullptr), RWB_EV_KEY);
    EXPECT_EQ(M_SCROLL, 0);
}

// The start-up switches the wheel on before graphics mode starts: starting
// graphics mode keeps the switch (either way).
TEST_F(EventTest, GraphicsModeKeepsTheWheelSwitch) {
    for (int on : {1, 0}) {
        Set_MouseWheel_Activity(on);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        EXPECT_EQ(Wt_MouseWheel_Activity(), on);
    }
}

TEST_F(EventTest, StopFlagAndWaitLetTheCallerRunWhileTheUserRests) {
    Script("wait 150\nkey Esc\n");
    RWB_Message m;
    InitRWBMessage(&m);
    m.Wait_Ms = 20;
    const auto start = Clock::now();
    EXPECT_EQ(hitkey(), -1);  // does not wait
    EXPECT_LT(Ms_Since(start), 50);
    int empty_returns = 0, got = 0;
    while ((got = GetRWBMessage(RWB_EV_STOP | RWB_EV_KEY, &m)) == 0 && empty_returns < 100) ++empty_returns;
    EXPECT_EQ(got, RWB_EV_KEY);
    EXPECT_GE(empty_returns, 3);
    EXPECT_GE(Ms_Since(start), 140);
    EXPECT_EQ(m.Wait_Ms, 20);  // the record keeps its wait
}

TEST_F(EventTest, TimerEventsArriveWhileTheTimerIsOn) {
    EXPECT_EQ(RWBSetTimer(1), 0);
    Script("wait 350\nkey Enter\n");
    int ticks = 0, got;
    while ((got = GetRWBMessage(RWB_EV_KEY, nullptr)) == RWB_EV_TIMER) ++ticks;
    EXPECT_EQ(got, RWB_EV_KEY);
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 4);
    EXPECT_EQ(RWBSetTimer(0), 1);
}

TEST_F(EventTest, SnapshotShowsTheFrameAtItsPlaceInTheScript) {
    const std::string pressed = dir + "/gedrueckt.png", released = dir + "/los.png";
    Script("press 50 60\nsnapshot " + pressed + "\nrelease\nsnapshot " + released + "\n");
    const int up = Nearest_RGB_Color(200, 200, 200), down = Nearest_RGB_Color(90, 90, 140);
    pxFgc(up);
    pxRect(40, 50, 80, 70);
    // A button as a program draws it: pressed while the left button is down.
    while (GetRWBMessage(RWB_EV_LEFT_DOWN | RWB_EV_LEFT_UP, nullptr) != 0) {
        pxFgc(M_LEFT ? down : up);
        pxRect(40, 50, 80, 70);
    }
    EXPECT_EQ(closes, 1);
    int w = 0, h = 0;
    std::vector<std::uint32_t> a = Read_Png(pressed, &w, &h);
    ASSERT_EQ(a.size(), 320u * 240u);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(a[60 * 320 + 50], 0x5A5A8Cu);
    EXPECT_EQ(a[10 * 320 + 10], 0x000000u);
    std::vector<std::uint32_t> b = Read_Png(released, &w, &h);
    ASSERT_EQ(b.size(), 320u * 240u);
    EXPECT_EQ(b[60 * 320 + 50], 0xC8C8C8u);
}

// A path with blanks (a directory "Meine Projekte") is one path, also
// with tabs and blanks around it; the picture lands exactly there.
TEST_F(EventTest, SnapshotPathMayHoldBlanks) {
    ASSERT_EQ(mkdir((dir + "/Meine  Projekte").c_str(), 0700), 0);
    const std::string one = dir + "/Meine  Projekte/Bild 1.png", two = dir + "/Meine  Projekte/ zwei .png";
    Script("snapshot " + one + "\n\tSnapshot \t" + two + " \t\r\n");
    while (GetRWBMessage(RWB_EV_KEY, nullptr) != 0) {
    }
    EXPECT_EQ(closes, 1);
    int w = 0, h = 0;
    EXPECT_EQ(Read_Png(one, &w, &h).size(), 320u * 240u) << one;
    // The blanks inside the name are kept; those after the path are not.
    EXPECT_EQ(Read_Png(two, &w, &h).size(), 320u * 240u) << two;
    EXPECT_EQ(Read_Png(two + " \t", &w, &h).size(), 0u);
}

TEST_F(EventTest, ScriptFromTheEnvironmentEndsWithTheCloseHandler) {
    const std::string path = Write_File("ablauf.txt", "# Kommentar\r\n\r\nkey F1\r\nend\r\nkey Esc\r\n");
    setenv("WT_EVENT_SCRIPT", path.c_str(), 1);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    unsetenv("WT_EVENT_SCRIPT");
    EXPECT_EQ(Wt_Presenter_Kind(), WT_PRESENTER_HEADLESS);
    EXPECT_EQ(getkey(), 315);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(getkey(), 27);  // after "end" the frame closes; keys then read as Esc
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Wt_Frame_Closed(), 1);
    GetRWBMessage(RWB_EV_KEY, nullptr);
    Get_Mouse_Event();
    EXPECT_EQ(closes, 1);  // the handler runs once
}

TEST(EventEnd, ClosingTheFrameEndsTheProcessWithStatusOne) {
    EXPECT_EXIT(
        {
            setenv("WT_PRESENTER", "headless", 1);
            setenv("WT_SCREEN", "320x240", 1);
            unsetenv("WT_EVENT_SCRIPT");
            Wt_Set_Close_Ends_Process(1);
            RWBSetCloseFct([] {
                fprintf(stderr, "Ende-Handler\n");
                return 0x8000;
            });
            Init_Grafik_Mode();
            getkey();
            fprintf(stderr, "nicht erreicht\n");
            exit(3);
        },
        ::testing::ExitedWithCode(1), "Ende-Handler");
}

TEST_F(EventTest, UnclearLineIsReportedWithItsNumberAndNothingRuns) {
    const char* bad[] = {"klick 1 2", "move 1", "click 5", "key NoSuchKey", "wait -5", "wait 99999999",
                         "answer vielleicht", "wheel x", "snapshot", "end now", "press 1 2 middle", "move 1 2 3"};
    for (const char* line : bad) {
        ::testing::internal::CaptureStderr();
        const int r = Wt_Load_Event_Script_Text(std::string("move 30 40\n\n") + line + "\nkey Enter\n", "skript.txt");
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, 3) << line;
        EXPECT_NE(err.find("skript.txt"), std::string::npos) << err;
        EXPECT_NE(err.find("Zeile 3"), std::string::npos) << err;
        EXPECT_NE(err.find(line), std::string::npos) << err;
    }
    closes = 0;
    Wt_Events_Reset();
    EXPECT_EQ(GetRWBMessage(RWB_EV_MOVE | RWB_EV_KEY, nullptr), 0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(M_XPOS, 0);  // not even the lines before ran
    EXPECT_EQ(hitkey(), -1);
}

TEST_F(EventTest, TruncatedAndGarbledScriptsNeverCrash) {
    const std::string good =
        "move 10 20\nclick 30 40 right\npress\nrelease 5 5 left\nkey Ctrl+End\ntype Größe 12,5\n"
        "wheel -3\nwait 0\nanswer ja\nsnapshot " + dir + "/f.png\nend\n";
    ASSERT_EQ(Wt_Load_Event_Script_Text(good, "gut"), 0);
    ::testing::internal::CaptureStderr();
    for (std::size_t n = 0; n <= good.size(); ++n) {
        const int r = Wt_Load_Event_Script_Text(good.substr(0, n), "kurz");
        EXPECT_GE(r, 0);
    }
    std::uint32_t seed = 99;
    for (int round = 0; round < 2000; ++round) {
        std::string g = good;
        for (int k = 0; k < 1 + round % 5; ++k) {
            seed = seed * 1103515245u + 12345u;
            g[(seed >> 8) % g.size()] = static_cast<char>(seed >> 20);
        }
        const int r = Wt_Load_Event_Script_Text(g, "wirr");
        EXPECT_GE(r, 0);
        EXPECT_LE(r, static_cast<int>(std::count(g.begin(), g.end(), '\n')) + 1);
    }
    ::testing::internal::GetCapturedStderr();
}

// An endless file and one above the bound are refused whole, without
// reading them to their end; a script just below the bound runs.
TEST_F(EventTest, EndlessAndOversizedScriptsAreRefused) {
    const std::string line = "wait 0\n";
    std::string big;
    while (big.size() + line.size() <= 1024 * 1024) big += line;
    const struct {
        std::string path, text;
        int result;
    } cases[] = {
        {"/dev/zero", "", -1},
        {dir + "/gross.txt", big + line, -1},
        {dir + "/passt.txt", big, 0},
    };
    for (const auto& c : cases) {
        if (!c.text.empty()) {
            FILE* f = std::fopen(c.path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.text.data(), 1, c.text.size(), f);
            std::fclose(f);
        }
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Wt_Load_Event_Script(c.path.c_str()), c.result) << c.path;
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (c.result < 0) {
            EXPECT_NE(err.find("wird nicht ausgeführt"), std::string::npos) << err;
        }
    }
    Wt_Load_Event_Script_Text("", "leer");
}

TEST_F(EventTest, UnreadableScriptIsReportedAndTheRunEnds) {
    scratch->Dir("ablage");
    struct Case {
        std::string path;
        const char* said;  // what the message says besides the name
    } cases[] = {
        {dir + "/gibt_es_nicht.txt", "lässt sich nicht lesen"},
        // A directory opens like a file and reads as nothing: said as well.
        {dir + "/ablage", "ist ein Verzeichnis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        closes = 0;
        setenv("WT_EVENT_SCRIPT", c.path.c_str(), 1);
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        unsetenv("WT_EVENT_SCRIPT");
        EXPECT_NE(err.find(c.path), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(getkey(), 27);
        EXPECT_EQ(closes, 1);
    }
}

// Asked for a window where none can be shown (the video driver that shows
// nothing): a message, no presenter, and the caller is told.
TEST_F(EventTest, WindowAskedForWithoutAScreenIsRefusedWithAMessage) {
    setenv("WT_PRESENTER", "window", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::testing::internal::CaptureStderr();
    const int rc = Init_Grafik_Mode();
    const std::string err = ::testing::internal::GetCapturedStderr();
    setenv("WT_PRESENTER", "headless", 1);
    EXPECT_EQ(rc, WT_NO_SCREEN);
    EXPECT_EQ(Wt_Presenter_Kind(), WT_PRESENTER_NONE);
    EXPECT_NE(err.find("kein Bildschirm erreichbar"), std::string::npos) << err;
    EXPECT_NE(err.find("WT_PRESENTER=headless"), std::string::npos) << err;
    // Without the variable the same machine runs headless.
    unsetenv("WT_PRESENTER");
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_EQ(Wt_Presenter_Kind(), WT_PRESENTER_HEADLESS);
    setenv("WT_PRESENTER", "headless", 1);
}

TEST_F(EventTest, AnswersAreQueuedForTheNextQuestions) {
    Script("answer yes\nclick 1 2\nwait 30\nanswer nein\n");
    EXPECT_EQ(Wt_Pop_Scripted_Answer(), 1);
    const auto start = Clock::now();
    EXPECT_EQ(Wt_Pop_Scripted_Answer(), 0);  // after the user's pause
    EXPECT_GE(Ms_Since(start), 25);
    EXPECT_EQ(Wt_Pop_Scripted_Answer(), -1);
    // The click read on the way is still there for the program.
    EXPECT_EQ(GetRWBMessage(RWB_EV_LEFT_DOWN, nullptr), RWB_EV_LEFT_DOWN);
    EXPECT_EQ(M_YPOS, 2);
}

TEST_F(EventTest, MessageBoxesAreEchoedAsTheirLines) {
    const char* lines[] = {"Die Größe ist unzulässig."_cp, "γ = 1,3"_cp};
    ::testing::internal::CaptureStderr();
    Wt_Echo_Message_Box("Hinweis"_cp, lines, 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Hinweis"), std::string::npos);
    EXPECT_NE(err.find("Die Größe ist unzulässig.\nγ = 1,3\n"), std::string::npos) << err;
}

TEST_F(EventTest, PointerConfinementAndRememberedPositionsNest) {
    msStCu(100, 100);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(10, 20, 50, 60);
    EXPECT_EQ(M_XPOS, 50);  // moved into the rectangle at once
    EXPECT_EQ(M_YPOS, 60);
    Script("move 0 0\nmove 300 30\n");
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 10);
    EXPECT_EQ(M_YPOS, 20);
    Push_Mouse_Move_Restriction();
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 300);
    Restore_Mouse_Position();
    int x, y;
    EXPECT_EQ(msStat(&x, &y), 0);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
}

}  // namespace

// A caller that works between events asks without a wait: what is there is
// taken (events outside the mask only update the state), nothing there gives
// 0 at once, also during a pause of the script, and the end of the script
// is no close then: the work is not cut off. The next real wait closes.
TEST_F(EventTest, WithoutAWaitTheEventsThereAreTakenAndTheScriptsEndClosesNothing) {
    Script("move 10 20\nclick 30 40\nwait 300\nkey Enter\n");
    RWB_Message m;
    InitRWBMessage(&m);
    m.Wait_Ms = -1;
    const int mask = RWB_EV_LEFT_DOWN | RWB_EV_KEY | RWB_EV_STOP;
    EXPECT_EQ(GetRWBMessage(mask, &m), RWB_EV_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 30);
    EXPECT_EQ(M_YPOS, 40);
    // The release is outside the mask; the pause: nothing, at once.
    const auto start = Clock::now();
    EXPECT_EQ(GetRWBMessage(mask, &m), 0);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_LT(Ms_Since(start), 250);
    // The key comes once the pause is over, never before.
    int ev = 0;
    while ((ev = GetRWBMessage(mask, &m)) == 0 && Ms_Since(start) < 5000) {
    }
    EXPECT_EQ(ev, RWB_EV_KEY);
    EXPECT_GE(Ms_Since(start), 290);
    EXPECT_EQ(getkey(), RWB_KEY_ENTER);
    // The script is used up: no close while nobody waits.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GetRWBMessage(mask, &m), 0);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(Wt_Frame_Closed());
    m.Wait_Ms = 100;
    EXPECT_EQ(GetRWBMessage(mask, &m), 0);
    EXPECT_EQ(closes, 1);
}

// Work done between events asks whether the user's input waits, to answer
// it first: a key, a press or a wheel step waits, a move alone does not.
// Asking takes nothing (the input comes as before), never waits out the
// script's pause, and a close the script asks for reaches the close handler
// (it is not lost by being looked at).
TEST_F(EventTest, InputWaitingSeesKeysPressesAndWheelStepsButNotMovesAndTakesNothing) {
    Set_MouseWheel_Activity(1);
    Script("move 5 6\nwait 300\nkey Esc\n");
    const auto start = Clock::now();
    EXPECT_EQ(Wt_Input_Waiting(), 0);
    EXPECT_LT(Ms_Since(start), 250);
    EXPECT_EQ(GetRWBMessage(RWB_EV_MOVE, nullptr), RWB_EV_MOVE);
    EXPECT_EQ(M_XPOS, 5);
    int waiting = 0;
    while ((waiting = Wt_Input_Waiting()) == 0 && Ms_Since(start) < 5000) {
    }
    EXPECT_EQ(waiting, 1);
    EXPECT_GE(Ms_Since(start), 290);
    EXPECT_EQ(Wt_Input_Waiting(), 1);  // still there
    EXPECT_EQ(getkey(), RWB_KEY_ESC);
    EXPECT_EQ(Wt_Input_Waiting(), 0);  // used up: nothing, and no close
    EXPECT_EQ(closes, 0);

    Script("click 10 20\n");
    EXPECT_EQ(Wt_Input_Waiting(), 1);
    EXPECT_EQ(GetRWBMessage(RWB_EV_LEFT_DOWN, nullptr), RWB_EV_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 10);
    EXPECT_EQ(M_YPOS, 20);
    Script("wheel -2\n");
    EXPECT_EQ(Wt_Input_Waiting(), 1);
    EXPECT_EQ(GetRWBMessage(RWB_EV_WHEEL, nullptr), RWB_EV_WHEEL);
    EXPECT_EQ(M_SCROLL, -2);

    Script("close\n");
    EXPECT_EQ(Wt_Input_Waiting(), 1);
    EXPECT_EQ(closes, 1);
}
