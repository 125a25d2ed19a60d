// Set-up of the main-screen tests: one headless screen of 1280 x 1024 for
// the test program (a fixture may ask for another size before its set-up), a close handler that does not end it, the
// program's pictures and help file, the default panel in a scratch project
// directory, PNG pictures read back, and the program itself run headless.
#pragma once
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "output/screens/oliview.h"
#include "kit/screen.h"
#include "kit/state.h"
#include "panel/main.h"
#include "panel/paneldata.h"
#include "panel/screens/ribs_pages.h"
#include "panel/screens/startup.h"
#include "tests/panel/panel_fixture.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/helpview.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "tests/panel/test_run.h"

extern char** environ;

namespace panel_test {

// Closing the frame takes the sheets down as the program's handler does,
// but graphics mode stays: the colour indices the pages keep for the run
// stay valid from test to test.
inline int Close_Sheets() {
    Exit_Prop_Sheets();
    return 0x8000;
}

class Main_Screen : public ::testing::Test {
protected:
    void SetUp() override {
        // Graphics mode starts once, unless another test left another
        // screen (its palette is then new: every colour looked up before is
        // forgotten with the rest of the module state, see module_state.cpp).
        static bool pictures_added = false;
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(screen_size_.c_str(), "%dx%d", &width, &height), 2) << screen_size_;
        if (Wt_Presenter_Kind() == WT_PRESENTER_NONE || NPIXEL_X != width || NPIXEL_Y != height) {
            ASSERT_TRUE(Kit_Start_Screen(screen_size_.c_str(), KIT_RESTART));
            Kit_Forget_Module_State();
        }
        if (!pictures_added) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
        pictures_added = true;
        ASSERT_EQ(NPIXEL_X, width);
        ASSERT_EQ(NPIXEL_Y, height);
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        Init_Prop_Sheets();
        RWBSetCloseFct(Close_Sheets);
        Init_Helpview(WT_SOURCE_DIR "/data", "Q7_VANDRL.HLP");
        Area_Delete_All();
        Set_Panel_Defaults(Panel_Data);
        Apply_Derived_Values(Panel_Data);
        std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "W1");
        std::snprintf(Test_Run().identity.component_name, sizeof Test_Run().identity.component_name, "%s", "W1");
        std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s", "W1_03.oli");
        // Again after a restart of the screen, which starts a fresh run.
        std::snprintf(Test_Run().identity.project_file_path, sizeof Test_Run().identity.project_file_path, "%s", "W1_03.inp");
        Panel_Data.header.annex_mode = 1;
    }
    // The main sheet of a page test: a sheet over the whole screen with
    // the page area where the main screen has it, activated; the area's
    // number (negative when it could not be made).
    static int Open_Page_Sheet() {
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, 1);
        const int area = Area_Create(9, 55, NPIXEL_X - 14, NPIXEL_Y - 13, 0, 0);
        Activate_Prop_Sheet();
        return area;
    }
    void TearDown() override {
        // A viewer closed before its PDF was done leaves the PDF drawn on in
        // the background; it is finished here, as the program finishes it
        // before it ends, and not left to write into a project directory
        // the test removes (or to be said in the next test).
        Oli_View_Finish_Pending();
        Area_Delete_All();
        Exit_Prop_Sheets();
        Wt_Events_Reset();
        RWBSetCloseFct(nullptr);
    }
    // A path in the project directory.
    std::string In_Project(const std::string& name) const { return project_.Path() + "/" + name; }

    Project_Directory project_;
    // The screen the test runs on, "WxH".
    std::string screen_size_ = "1280x1024";
};

// Centres of the tabs and of the icons (the icon bar stands at the screen's
// right edge, 346 pixels wide).
inline int Tab_X(int tab) { return 31 + 56 * (tab - 1); }
inline int Icon_X(int id) { return NPIXEL_X - 346 + 43 * (id - 1) + 19; }

// The pointer comes to rest on a tab or an icon before the click, as a hand
// does: the page follows the pointer while it is over it.
inline std::string Click_Tab(int tab) {
    const std::string at = std::to_string(Tab_X(tab)) + " 30";
    return "move " + at + "\nwait 100\nclick " + at + "\nwait 100\n";
}
inline std::string Click_Icon(int id) {
    const std::string at = std::to_string(Icon_X(id)) + " 27";
    return "move " + at + "\nwait 300\nclick " + at + "\nwait 100\n";
}

// Pixels of a PNG file as 0xRRGGBB, row after row; empty when unreadable.
inline std::vector<std::uint32_t> Read_Png(const std::string& path, int* w, int* h) {
    return Kit_Read_Png(path, w, h);
}

// A picture read back, with its pixels by position (-1 outside).
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    explicit Picture(const std::string& path) { pixels = Read_Png(path, &w, &h); }
    std::int64_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return -1;
        return pixels[static_cast<std::size_t>(y) * w + x];
    }
};

inline std::uint32_t Rgb(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// The program as built beside this test program (build/panel/wandtafel).
inline std::string Program_Path() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "panel" / "wandtafel").string();
}

// Runs the program headless with the arguments in the directory, with the
// extra environment entries (in place of inherited ones of the same name:
// a screen size an earlier test left in WT_SCREEN does not reach it); its
// standard error goes to the file. Returns its exit status, or -1 when it
// could not be run.
inline int Run_Program(const std::vector<std::string>& args, const std::string& directory,
                       const std::vector<std::string>& extra_environment, const std::string& error_file) {
    const auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        for (const std::string& x : extra_environment) replaced = replaced || name_of(x) == name_of(*e);
        if (!replaced) environment.emplace_back(*e);
    }
    for (const std::string& e : extra_environment) environment.push_back(e);
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string old = std::filesystem::current_path().string();
    std::filesystem::current_path(directory);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    std::filesystem::current_path(old);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace panel_test
