// Programs started without a shell: waiting, handles, ends, window titles.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "kit/files.h"
#include "platform/rwbfiles.h"
#include "platform/rwbproc.h"

namespace {

// Polls CheckRWBProcess until it reports the end (at most 20 s).
bool Ends(int handle) {
    for (int i = 0; i < 2000; ++i) {
        if (CheckRWBProcess(handle) == 1) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(Spawn, WaitReturnsTheExitStatusOfTheArguments) {
    struct Case {
        const char* a;
        const char* b;
        int status;
    } cases[] = {{"a", "a", 0}, {"a", "b", 1}};
    for (const Case& c : cases) {
        const char* argv[] = {"/usr/bin/test", c.a, "=", c.b, nullptr};
        EXPECT_EQ(RWBSpawnv(RWB_SPAWN_WAIT, "/usr/bin/test", argv), c.status) << c.a << " " << c.b;
    }
    // Backslashes separate like slashes; a bare name is looked up in PATH.
    EXPECT_EQ(RWBSpawnv(0, "\\bin\\true", nullptr), 0);
    const char* argv[] = {"false", nullptr};
    EXPECT_EQ(RWBSpawnv(0, "false", argv), 1);
}

TEST(Spawn, ModeZeroReturnsAfterTheProgramHasEnded) {
    const char* argv[] = {"/bin/sleep", "0.25", nullptr};
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RWBSpawnv(RWB_SPAWN_WAIT, "/bin/sleep", argv), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(240));
    // Mode 1 returns at once and leaves no handle behind.
    EXPECT_EQ(RWBSpawnv(RWB_SPAWN_NOWAIT, "/bin/true", nullptr), 0);
}

TEST(Spawn, MissingProgramFailsInEveryMode) {
    for (int mode : {0, 1, 2}) {
        EXPECT_EQ(RWBSpawnv(mode, "/nonexistent/dir/Grafvell.exe", nullptr), -1) << mode;
        EXPECT_EQ(RWBSpawnv(mode, "wt_no_such_program_here", nullptr), -1) << mode;
    }
    EXPECT_EQ(RWBSpawnv(0, nullptr, nullptr), -1);
    EXPECT_EQ(RWBSpawnv(0, "", nullptr), -1);
    // A file that is not executable cannot be started either.
    const Kit_Scratch scratch("wt_proc");
    const std::string plain = scratch.Write("plain.exe", "no program\n");
    EXPECT_EQ(RWBSpawnv(2, plain.c_str(), nullptr), -1);
}

TEST(Spawn, HandleReportsTheEndOfTheChild) {
    const char* argv[] = {"/bin/sleep", "0.3", nullptr};
    int handle = RWBSpawnv(RWB_SPAWN_HANDLE, "/bin/sleep", argv);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(CheckRWBProcess(handle), 0);
    EXPECT_EQ(ShowRWBProcessWindow(handle, 4), 1);
    EXPECT_NE(FindRWBWindow("sleep", 0), 0);
    EXPECT_TRUE(Ends(handle));
    EXPECT_EQ(ShowRWBProcessWindow(handle, 4), 0);
    EXPECT_EQ(FindRWBWindow("sleep", 0), 0);
    // Handles the layer never gave out count as ended.
    EXPECT_EQ(CheckRWBProcess(-1), 1);
    EXPECT_EQ(CheckRWBProcess(handle + 1000), 1);
}

TEST(Spawn, ToolWindowsCarryTheirTitlesWhileTheToolRuns) {
    const Kit_Scratch scratch("wt_proc");
    const std::string& dir = scratch.path();
    std::string tool = dir + "/GRAFVELL.EXE";
    ASSERT_NE(RWBCopyFile("/bin/sleep", tool.c_str(), 0), 0);
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    const char* title = "RWB - Planbearbeitung";
    EXPECT_EQ(FindRWBWindow(title, 21), 0);
    // The program is named as the environment writes it: backslash, other case.
    std::string asked = dir + "\\Grafvell.exe";
    const char* argv[] = {asked.c_str(), "0.3", nullptr};
    int handle = RWBSpawnv(RWB_SPAWN_HANDLE, asked.c_str(), argv);
    ASSERT_GT(handle, 0);
    EXPECT_NE(FindRWBWindow(title, 21), 0);
    EXPECT_NE(FindRWBWindow("RWB - Plan", 10), 0);
    EXPECT_EQ(FindRWBWindow("RWB - Bauteilauswahl", 20), 0);
    EXPECT_EQ(FindRWBWindow("RWB - Planbearbeitung!", 0), 0);
    EXPECT_TRUE(Ends(handle));
    EXPECT_EQ(FindRWBWindow(title, 21), 0);
}

TEST(Frame, TitleIsAWindowOfItsOwn) {
    RWBSetFrameTitle("Position 12 Wandtafel");
    EXPECT_STREQ(RWB_Frame_Title(), "Position 12 Wandtafel");
    EXPECT_NE(FindRWBWindow("Position 12", 11), 0);
    RWBSetFrameTitle(nullptr);
    EXPECT_STREQ(RWB_Frame_Title(), "");
    EXPECT_EQ(FindRWBWindow("Position 12", 11), 0);
}

}  // namespace
