// The screen's socket for its presenter: the frame buffer and the events
// reach whatever presenter is installed through its record alone, and the
// presenters stand at the edge of the platform's includes, on no circle;
// what a presenter states it can do decides the message boxes' path.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/message.h"
#include "platform/rwbclip.h"
#include "screen_fixture.h"

namespace {

// What the presenter below was asked, and what it answers.
struct Fake {
    int pumps = 0;
    int shows = 0;
    bool whole = false;
    std::vector<Wt_Frame_Rect> rects;
    int shape = -1;
    int warp_x = -1, warp_y = -1;
    int idled = -1;
    std::vector<int> keys;  // delivered one per pump
    std::string title;
    std::string clipboard;        // what the program put there (UTF-8)
    const char* desktop = nullptr;  // what another program put there
} fake;

int Fake_Pump(int) {
    ++fake.pumps;
    if (!Wt_Input_Queue().empty()) return WT_PUMP_INPUT;
    if (fake.keys.empty()) return WT_PUMP_NONE;
    Wt_Input in;
    in.kind = WT_IN_KEY;
    in.key = fake.keys.front();
    fake.keys.erase(fake.keys.begin());
    Wt_Input_Queue().push_back(in);
    return WT_PUMP_INPUT;
}
int Fake_Close_Is_Final() { return 0; }
void Fake_Show() {
    ++fake.shows;
    std::vector<Wt_Frame_Rect> r;
    fake.whole = Wt_Take_Frame_Changes(&r);
    fake.rects.insert(fake.rects.end(), r.begin(), r.end());
}
void Fake_Set_Cursor(int shape) { fake.shape = shape; }
void Fake_Warp(int x, int y) {
    fake.warp_x = x;
    fake.warp_y = y;
}
int Fake_Modifiers() { return 2 | 4; }
void Fake_Idle(int ms) { fake.idled = ms; }
int Fake_Answer() { return 2; }
void Fake_Set_Title(const char* utf8) { fake.title = utf8; }
void Fake_Set_Clipboard(const char* utf8) { fake.clipboard = utf8; }
bool Fake_Clipboard(std::string* utf8) {
    if (!fake.desktop) return false;
    *utf8 = fake.desktop;
    return true;
}

const Wt_Backend FAKE = {Fake_Pump,   Fake_Close_Is_Final, Fake_Show,      Fake_Set_Cursor,    Fake_Warp,
                         Fake_Modifiers, Fake_Idle,        Fake_Answer,    Fake_Set_Title,     Fake_Set_Clipboard,
                         Fake_Clipboard, WT_SCREEN_IS_UP | WT_USER_ANSWERS_ON_SCREEN};

class BackendTest : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        fake = Fake{};
        before = Wt_Installed_Backend();
    }
    void TearDown() override {
        Wt_Install_Backend(before);
        Screen::TearDown();
    }
    const Wt_Backend* before = nullptr;
};

TEST_F(BackendTest, TheScreenCallsThePresenterInstalledForEverythingItShowsAndTakes) {
    // A black screen shown and taken: from here on only new changes count.
    pxBuff(1);
    pxBgc(BLACK_CI);
    pxCls();
    pxFlsh();
    std::vector<Wt_Frame_Rect> ignored;
    Wt_Take_Frame_Changes(&ignored);
    Wt_Install_Backend(&FAKE);

    // One white dot at (10, 20) of the black screen: the flush hands the
    // presenter one changed rectangle, and it holds that pixel alone (the
    // one row drawn, the one pixel that differs).
    pxFgc(WHITE_CI);
    pxDot(10, 20);
    pxFlsh();
    EXPECT_EQ(fake.shows, 1);
    EXPECT_FALSE(fake.whole);
    ASSERT_EQ(fake.rects.size(), 1u);
    EXPECT_EQ(fake.rects[0].x1, 10);
    EXPECT_EQ(fake.rects[0].x2, 10);
    EXPECT_EQ(fake.rects[0].y1, 20);
    EXPECT_EQ(fake.rects[0].y2, 20);

    // The keys come from the presenter's pump, in its order.
    fake.keys = {'Q', RWB_KEY_F1};
    EXPECT_EQ(getkey(), 'Q');
    EXPECT_EQ(getkey(), RWB_KEY_F1);
    EXPECT_GE(fake.pumps, 2);

    // Pointer, modifiers, pauses and answers: each the presenter's.
    setMouseCursor(18);
    EXPECT_EQ(fake.shape, 18);
    msStCu(30, 40);
    EXPECT_EQ(fake.warp_x, 30);
    EXPECT_EQ(fake.warp_y, 40);
    EXPECT_EQ(getkeymask(), 2 | 4);
    RWBSleep(7);
    EXPECT_EQ(fake.idled, 7);
    EXPECT_EQ(Wt_Pop_Scripted_Answer(), 2);
    Presenter_Set_Title("Haus Müller");
    EXPECT_EQ(fake.title, "Haus Müller");

    // The clipboard is the presenter's desktop's: the program's text goes
    // there in UTF-8, and another program's comes back in the code page
    // (its CR LF as LF, a character the code page lacks left out and named).
    RWBSetClipboardText("Lastfall ä"_cp);
    EXPECT_EQ(fake.clipboard, "Lastfall ä");
    fake.desktop = "Maß 5 €\r\nx";
    char buffer[32];
    EXPECT_EQ(RWBGetClipboardText(buffer, sizeof buffer), 8);
    EXPECT_EQ(std::string(buffer), "Maß 5 \nx"_cp);
    EXPECT_EQ(Wt_Clipboard_Refused(), U"€");
    // Nothing on the desktop: the layer's own clipboard, as last taken.
    fake.desktop = nullptr;
    EXPECT_EQ(RWBGetClipboardText(buffer, sizeof buffer), 8);
}

TEST_F(BackendTest, WithoutAPresenterThereIsNoInputAndAWaitEndsAsAClose) {
    Wt_Install_Backend(nullptr);
    // Nothing queued: a look finds nothing, a wait ends as the close box
    // would, and nobody is left to refuse that close.
    EXPECT_EQ(Presenter_Pump(0), WT_PUMP_NONE);
    EXPECT_EQ(Presenter_Pump(5), WT_PUMP_CLOSED);
    EXPECT_EQ(Presenter_Close_Is_Final(), 1);
    // Input already queued is handed out first.
    Wt_Input in;
    in.kind = WT_IN_KEY;
    in.key = 'x';
    Wt_Input_Queue().push_back(in);
    EXPECT_EQ(Presenter_Pump(-1), WT_PUMP_INPUT);
    Wt_Input_Queue().clear();
    EXPECT_EQ(Presenter_Modifiers(), 0);
    EXPECT_EQ(Presenter_Scripted_Answer(), -1);
    Presenter_Show();  // nothing to show it on, and nothing fails
}

// ---- What a presenter states it can do -----------------------------------------

// A question of the message boxes, and what went to standard error.
std::string Ask(int default_yes, int* answer) {
    Init_Message();
    Set_Message_Title("Frage");
    Fill_Message("Lastfall löschen?"_cp);
    return Kit_Stderr_Of([&] { *answer = Answer_is_Yes(default_yes); });
}

// A question takes the path the presenter states it can serve, not the one
// of the presenter that runs (the headless one underneath, here): a user
// who answers on screen gets the box and answers with a key (Enter on the
// default "Ja"), nothing goes to the console; answers from a script echo
// the box and take the script's (the close box, a plain question's no);
// a presenter that only lets the console take notices echoes the box and
// answers with the default, whatever its record's script would say.
TEST_F(BackendTest, AQuestionTakesThePathThePresenterStatesItCanServe) {
    struct Case {
        const char* label;
        unsigned states;
        int answer;
        bool echoed;
        bool key_taken;
    };
    const Case cases[] = {
        {"a user answers on screen", WT_SCREEN_IS_UP | WT_USER_ANSWERS_ON_SCREEN, 1, false, true},
        {"answers come from a script", WT_SCREEN_IS_UP | WT_CONSOLE_TAKES_NOTICES | WT_ANSWERS_FROM_SCRIPT, 0, true,
         false},
        {"the console takes notices", WT_SCREEN_IS_UP | WT_CONSOLE_TAKES_NOTICES, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fake = Fake{};
        fake.keys = {13};
        Wt_Backend presenter = FAKE;
        presenter.states = c.states;
        Wt_Install_Backend(&presenter);
        int answer = -1;
        const std::string said = Ask(1, &answer);
        Wt_Install_Backend(before);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(said, c.echoed ? "== Frage ==\nLastfall löschen?\n" : "");
        EXPECT_EQ(fake.keys.empty(), c.key_taken);
        // The box on screen was shown; an echoed one never.
        EXPECT_EQ(fake.shows > 0, !c.echoed);
    }
}

// The headless presenter states its screen only while graphics mode runs:
// before and after it the script still answers and the console takes
// notices, but no frame runs a sheet. Nobody watches its frame unless a
// test says so, and then only while the screen is up. Without any
// presenter only the console is left.
TEST_F(BackendTest, TheHeadlessPresenterStatesItsScreenOnlyWhileGraphicsModeRuns) {
    const auto states = [] {
        unsigned s = 0;
        for (Wt_Capability c : {WT_SCREEN_IS_UP, WT_USER_ANSWERS_ON_SCREEN, WT_CONSOLE_TAKES_NOTICES,
                                WT_ANSWERS_FROM_SCRIPT, WT_FRAME_IS_WATCHED})
            if (Presenter_States(c)) s |= c;
        return s;
    };
    const unsigned scripted = WT_CONSOLE_TAKES_NOTICES | WT_ANSWERS_FROM_SCRIPT;
    EXPECT_EQ(states(), WT_SCREEN_IS_UP | scripted);
    Headless_Set_Watched(1);
    EXPECT_EQ(states(), WT_SCREEN_IS_UP | scripted | WT_FRAME_IS_WATCHED);
    Exit_Grafik_Mode();
    EXPECT_EQ(states(), scripted);
    ASSERT_TRUE(Kit_Start_Screen("320x240", KIT_RESTART));
    EXPECT_EQ(states(), WT_SCREEN_IS_UP | scripted | WT_FRAME_IS_WATCHED);
    Headless_Set_Watched(0);
    EXPECT_EQ(states(), WT_SCREEN_IS_UP | scripted);
    Exit_Grafik_Mode();
    EXPECT_EQ(states(), scripted);
    // A script loaded then answers, and brings up no screen.
    ASSERT_EQ(Wt_Load_Event_Script_Text("answer yes\n", "test"), 0);
    EXPECT_EQ(states(), scripted);
    int answer = -1;
    EXPECT_EQ(Ask(0, &answer), "== Frage ==\nLastfall löschen?\n");
    EXPECT_EQ(answer, 1);
    Wt_Install_Backend(nullptr);
    EXPECT_EQ(states(), unsigned{WT_CONSOLE_TAKES_NOTICES});
    ASSERT_TRUE(Kit_Start_Screen("320x240", KIT_RESTART));
    EXPECT_EQ(states(), WT_SCREEN_IS_UP | scripted);
}

// ---- Where the presenters stand among the platform's includes ----------------

// The rooms of platform/: a source with its header, by its stem; each with
// the stems of the platform headers it (or its header) includes.
std::map<std::string, std::set<std::string>> Platform_Includes(const std::string& dir) {
    std::map<std::string, std::set<std::string>> rooms;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos) continue;
        const std::string ext = name.substr(dot);
        if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
        const std::string stem = name.substr(0, dot);
        std::set<std::string>& to = rooms[stem];
        std::ifstream in(dir + "/" + name);
        std::string line;
        const std::string mark = "#include \"platform/";
        while (std::getline(in, line)) {
            const std::size_t at = line.find(mark);
            if (at == std::string::npos || line.find_first_not_of(" \t") != at) continue;
            const std::size_t begin = at + mark.size();
            const std::size_t end = line.find('"', begin);
            if (end == std::string::npos) continue;
            std::string target = line.substr(begin, end - begin);
            target = target.substr(0, target.rfind('.'));
            if (target != stem) to.insert(target);
        }
    }
    return rooms;
}

// Every room reached from start by includes (start itself only when a
// circle leads back to it).
std::set<std::string> Reached(const std::map<std::string, std::set<std::string>>& rooms, const std::string& start) {
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        const std::string at = todo.back();
        todo.pop_back();
        const auto it = rooms.find(at);
        if (it == rooms.end()) continue;
        for (const std::string& next : it->second)
            if (seen.insert(next).second) todo.push_back(next);
    }
    return seen;
}

TEST(PresenterEdge, TheScreensCoreIncludesNoPresenterAndNoPresenterLiesOnACircle) {
    const std::string dir = std::string(WT_SOURCE_DIR) + "/platform";
    const auto rooms = Platform_Includes(dir);
    ASSERT_TRUE(rooms.count("presenter") && rooms.count("pixel") && rooms.count("events"))
        << "platform/ is not where WT_SOURCE_DIR says: " << dir;
    // The presenters and what only they use (SDL, the window manager).
    const std::set<std::string> edge = {"presenter", "window", "wininput", "winlayout", "headless", "sdllib",
                                        "sdlcalls", "x11frame"};
    // The screen's core: it calls its presenter through backend.h alone.
    const std::set<std::string> core = {"backend", "bitmap",  "events",  "pixel",
                                        "rfont",   "rwbclip", "script", "snapshot"};
    for (const std::string& c : core) {
        ASSERT_TRUE(rooms.count(c)) << c;
        for (const std::string& r : Reached(rooms, c))
            EXPECT_FALSE(edge.count(r)) << "platform/" << c << " reaches the presenter's platform/" << r;
    }
    // No presenter's room (nor the socket) leads back to itself.
    std::set<std::string> watched = edge;
    watched.insert("backend");
    for (const std::string& e : watched) {
        if (!rooms.count(e)) continue;
        EXPECT_FALSE(Reached(rooms, e).count(e)) << "platform/" << e << " lies on an include circle";
    }
}

}  // namespace
