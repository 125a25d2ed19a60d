// The program on a desktop as users have it: a window manager with a panel
// at the top or the bottom, a dock at the left (the panel's settings are
// written here), or no panel at all. The window with its frame lies inside the work area
// the panel leaves, its title bar reachable; where the frame would leave
// too little room for the layout, the window fills the display, and the
// unsaved changes the title's "*" cannot show then stand in the status
// line instead.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

#include "kit/xsession.h"
#include "realwindow/project_fields.h"

namespace {

struct Desk {
    const char* name;
    int width, height;
    const char* position;  // the panel's place in its settings
    int size;              // its thickness
    bool fills;            // the frame leaves too little: the display is filled
    // Where the status line's mark of unsaved changes stands in the window:
    // the status line ends 354 pixels before the window's right edge (the
    // icon bar's 346 and 8) when at least 200 pixels remain right of x 636,
    // on its first row (y 4 to 20); else it is the strip below the page,
    // ending 14 pixels before the right edge, its first row 34 pixels
    // above the bottom. The mark takes the row's last 120 pixels.
    int mark_x1, mark_y1;
};

void PrintTo(const Desk& d, std::ostream* os) { *os << d.name; }

// 1920 x 1080 with a panel of 30: the work area is 1050 rows high; the
// window is that less the frame, 1918 wide (frame 1 + 1): the mark from
// 1918 - 354 - 120 = 1444. 1366 x 768 with a dock of 48 leaves 1318 x 768,
// whose frame leaves less than the 768 rows the layout needs: the display
// is filled (1366 - 354 - 120 = 892). 1024 x 768 with a panel of 30 leaves
// 738 rows: filled; 1024 - 354 - 636 < 200, so the strip below the page:
// 1024 - 14 - 120 = 890, 768 - 34 = 734.
const Desk Desks[] = {
    {"1920x1080_top", 1920, 1080, "top center horizontal", 30, false, 1444, 4},
    {"1920x1080_bottom", 1920, 1080, "bottom center horizontal", 30, false, 1444, 4},
    {"1366x768_left_dock", 1366, 768, "center left vertical", 48, true, 892, 4},
    {"1024x768_bottom", 1024, 768, "bottom center horizontal", 30, true, 890, 734},
    // No panel: the work area is the display, and the frame's title bar
    // leaves less than the layout's 768 rows.
    {"1366x768_no_panel", 1366, 768, nullptr, 0, true, 892, 4},
    {"1024x768_no_panel", 1024, 768, nullptr, 0, true, 890, 734},
};

// The panel's settings: only a task bar, across the side it stands on,
// keeping its room free of windows.
std::string Panel_Settings(const Desk& d, const std::string& directory) {
    const std::string path = directory + "/tint2rc";
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return "";
    std::fprintf(f,
                 "panel_items = T\npanel_size = 100%% %d\npanel_margin = 0 0\npanel_padding = 2 0 2\n"
                 "panel_position = %s\npanel_layer = top\npanel_dock = 0\nwm_menu = 0\n"
                 "strut_policy = follow_size\nautohide = 0\ntask_text = 1\n",
                 d.size, d.position);
    std::fclose(f);
    return path;
}

// Black pixels in the mark's place (the notices are red or green, the
// line grey).
long Mark_Pixels(const Desk& d) { return Xs_Count_Colour(d.mark_x1, d.mark_y1, 120, 17, 0x000000); }

class Desktop : public testing::TestWithParam<Desk> {
protected:
    void TearDown() override {
        Xs_Stop_After_Test();
        if (!settings_dir_.empty()) std::filesystem::remove_all(settings_dir_);
    }
    std::string settings_dir_;
};

TEST_P(Desktop, TheFramedWindowLiesInTheWorkAreaAndUnsavedChangesStaySeen) {
    const Desk& d = GetParam();
    ASSERT_TRUE(Xs_Start_Server(d.width, d.height)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Desktop_Program({"openbox"})) << Xs_Error();
    char directory[] = "/tmp/wt-desktop-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    settings_dir_ = directory;
    if (d.position) {
        const std::string settings = Panel_Settings(d, settings_dir_);
        ASSERT_FALSE(settings.empty());
        ASSERT_TRUE(Xs_Start_Desktop_Program({"tint2", "-c", settings})) << Xs_Error();
    }
    // The panel keeps its room once the window manager has taken it.
    int ax = 0, ay = 0, aw = 0, ah = 0;
    for (int i = 0; i < 100; ++i) {
        if (Xs_Work_Area(&ax, &ay, &aw, &ah) && (!d.position || aw * ah < d.width * d.height)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const bool left = d.position && d.position[7] == 'l';
    const bool top = d.position && d.position[0] == 't';
    ASSERT_EQ(aw, left ? d.width - d.size : d.width);
    ASSERT_EQ(ah, left ? d.height : d.height - d.size);
    ASSERT_EQ(ax, left ? d.size : 0);
    ASSERT_EQ(ay, top ? d.size : 0);

    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    // A user's pace: the window manager gives the focus on the click
    // before the keys come.
    Xs_Set_Delay(50);
    int fx = 0, fy = 0, fw = 0, fh = 0, title_bar = 0;
    ASSERT_TRUE(Xs_Window_Frame(&fx, &fy, &fw, &fh, &title_bar)) << Xs_Error();
    if (d.fills) {
        EXPECT_EQ(fx, 0);
        EXPECT_EQ(fy, 0);
        EXPECT_EQ(fw, d.width);
        EXPECT_EQ(fh, d.height);
    } else {
        // Inside the work area, all of it: the title bar (with its close
        // and minimise boxes) right under a top panel, the window's foot
        // above a bottom one.
        EXPECT_GT(title_bar, 0);
        EXPECT_EQ(fx, ax);
        EXPECT_EQ(fy, ay);
        EXPECT_LE(fx + fw, ax + aw);
        EXPECT_LE(fy + fh, ay + ah);
        EXPECT_GE(fh, ah - 2) << "the work area's height is used";
    }
    EXPECT_EQ(Mark_Pixels(d), 0) << "nothing unsaved yet";
    EXPECT_EQ(Xs_Window_Title().rfind('*', 0), std::string::npos) << Xs_Window_Title();

    // A change: the panel's width.
    ASSERT_TRUE(Xs_Click(372, 71));
    ASSERT_TRUE(Xs_Settle());
    ASSERT_TRUE(Xs_Type("275"));
    ASSERT_TRUE(Xs_Key("Return"));
    ASSERT_TRUE(Xs_Settle());
    EXPECT_EQ(Xs_Window_Title().rfind('*', 0), 0u) << Xs_Window_Title();
    if (d.fills)
        EXPECT_GT(Mark_Pixels(d), 20) << "the status line shows the unsaved change";
    else
        EXPECT_EQ(Mark_Pixels(d), 0) << "the title shows it";
    // Saved: neither shows it.
    ASSERT_TRUE(Xs_Move(700, 400));
    ASSERT_TRUE(Xs_Key("ctrl+s"));
    ASSERT_TRUE(Xs_Settle());
    EXPECT_EQ(Mark_Pixels(d), 0);
    EXPECT_EQ(Xs_Window_Title().rfind('*', 0), std::string::npos) << Xs_Window_Title();
}

// Alt+F4 of the window manager while the remarks editor holds typed text:
// the program does not end at once. The editor and the print settings take
// the text as confirmed, the close asks whether to save, and "Ja" (the
// default, Return) stores the remarks with what was typed behind the
// sample's last line "... W2.". 1024 x 768 without a panel: the window
// fills the display, at the places the table of sequences uses (print
// settings icon 740 28, the "Vorbemerkungen" line 440 186).
class DesktopClose : public testing::Test {
protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_F(DesktopClose, AltF4WithRemarksTypedAsksAndStoresThem) {
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Desktop_Program({"openbox"})) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    const std::string sample = Project_Remarks(Xs_Read_Project());
    ASSERT_EQ(sample.substr(sample.size() - 3), "W2.");
    Xs_Set_Delay(50);
    ASSERT_TRUE(Xs_Click(740, 28)) << Xs_Error();
    ASSERT_TRUE(Xs_Click(440, 186)) << Xs_Error();
    ASSERT_TRUE(Xs_Type("Hallo")) << Xs_Error();
    ASSERT_TRUE(Xs_Key("alt+F4")) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    ASSERT_TRUE(Xs_Program_Running()) << "ended without asking\n" << Xs_Program_Stderr();
    ASSERT_TRUE(Xs_Key("Return")) << Xs_Error();
    EXPECT_EQ(Xs_Wait_Program_End(), 1) << Xs_Program_Stderr();
    EXPECT_EQ(Project_Remarks(Xs_Read_Project()), sample + "Hallo");
}

INSTANTIATE_TEST_SUITE_P(Panels, Desktop, testing::ValuesIn(Desks),
                         [](const testing::TestParamInfo<Desk>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A box the program shows alone, before its main window: the display too
// small for the layout, or the project locked by another computer. Under
// a window manager the frame's title bar is the box's one title bar, so
// the box draws none of its own; without one the box draws it.
struct Alone_Box {
    const char* name;
    int width, height;     // the display
    const char* title;     // the box's title, in the frame's title bar
    const char* lock;      // a lock file of another computer, or nullptr
    bool window_manager;
};

void PrintTo(const Alone_Box& b, std::ostream* os) { *os << b.name; }

const char* const Foreign_Lock = "pid 4242\nuser jemand\nhost zeichenbuero-7\n";

const Alone_Box Alone_Boxes[] = {
    {"too_small_framed", 800, 600, "Bildschirm zu klein", nullptr, true},
    {"too_small_bare", 800, 600, "Bildschirm zu klein", nullptr, false},
    {"locked_framed", 1024, 768, "Projekt gesperrt", Foreign_Lock, true},
    {"locked_bare", 1024, 768, "Projekt gesperrt", Foreign_Lock, false},
};

class Box_Alone : public testing::TestWithParam<Alone_Box> {
protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

// The sheets' own title bar is dark blue (0, 64, 128) across the box's
// top rows below a 3-pixel edge.
constexpr long Sheet_Title_Blue = 0x004080;

TEST_P(Box_Alone, ShowsOneTitleBar) {
    const Alone_Box& b = GetParam();
    ASSERT_TRUE(Xs_Start_Server(b.width, b.height)) << Xs_Error();
    if (b.window_manager) {
        ASSERT_TRUE(Xs_Start_Window_Manager({"openbox"})) << Xs_Error();
    }
    if (b.lock) {
        // The program asks itself, in a window of the question's size.
        Xs_Put_In_Project("W1_01.inp.lock", b.lock);
        ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    } else {
        // The program ends at once; the box stays, shown by a process of
        // its own.
        EXPECT_FALSE(Xs_Start_Program());
        EXPECT_NE(Xs_Wait_Program_End(), 0);
        ASSERT_TRUE(Xs_Follow_Window(b.title)) << Xs_Error();
    }
    int fx = 0, fy = 0, fw = 0, fh = 0, title_bar = 0;
    ASSERT_TRUE(Xs_Window_Frame(&fx, &fy, &fw, &fh, &title_bar)) << Xs_Error();
    if (const char* dir = std::getenv("WT_XSESSION_SHOTS")) Xs_Screenshot(std::string(dir) + "/" + b.name + ".png");
    EXPECT_EQ(Xs_Window_Title(), b.title);
    // The window's own top rows (the frame's title bar lies outside them).
    const long blue = Xs_Count_Colour(0, 0, fw - (b.window_manager ? 2 : 0), 24, Sheet_Title_Blue);
    if (b.window_manager) {
        EXPECT_GT(title_bar, 0) << "the window manager's title bar";
        EXPECT_EQ(blue, 0) << "no second title bar inside the frame";
    } else {
        EXPECT_EQ(title_bar, 0);
        EXPECT_GT(blue, 10L * (fw - 30)) << "without a frame the box draws its title bar";
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, Box_Alone, testing::ValuesIn(Alone_Boxes),
                         [](const testing::TestParamInfo<Alone_Box>& info) { return std::string(info.param.name); });

// A position nobody gave a title (its project directory holds W1_01.inp
// and no W1_01.txt): the window manager's title bar names it by its
// identifier W1 and file number 1 and the directory it lies in, so that a
// second position open beside it is told apart.
namespace fs = std::filesystem;

class Window_Title : public testing::Test {
protected:
    void TearDown() override {
        Xs_Set_Project_Source("");
        Xs_Stop_After_Test();
        std::error_code ec;
        if (!source_.empty()) fs::remove_all(source_, ec);
    }
    fs::path source_;  // the project without title file
};

TEST_F(Window_Title, APositionWithoutTitleFileNamesItselfAndItsDirectory) {
    char source[] = "/tmp/wt-untitled-XXXXXX";
    ASSERT_NE(mkdtemp(source), nullptr);
    source_ = source;
    std::error_code ec;
    fs::copy_file(fs::path(WT_SOURCE_DIR) / "data/sample/W1_01.inp", source_ / "W1_01.inp", ec);
    ASSERT_FALSE(ec) << ec.message();
    Xs_Set_Project_Source(source_.string());
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Window_Manager({"openbox"})) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    // The program runs in the project directory; its path as the system
    // gives it (the program's PWD is not that directory's).
    const std::string directory = fs::canonical(Xs_Project_Dir()).string();
    EXPECT_EQ(Xs_Window_Title(), "Position W1 1 - " + directory);
    if (const char* dir = std::getenv("WT_XSESSION_SHOTS")) Xs_Screenshot(std::string(dir) + "/untitled.png");
}

}  // namespace
