// The project's lock file removed while the program rests in its real
// window and nobody touches it, the pointer left over a field of the page,
// or over the controls of a dialog left open: the program makes the lock
// file again within a moment, and a second program started on the same
// project is refused, naming the first, instead of opening it beside it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "kit/xsession.h"

#include <gtest/gtest.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A second program on the session's project, without a screen, its
// installation beside the project as the session has it; its exit status
// (-1 when it could not be run or did not end) and what it said.
int Run_Second_Program(const fs::path& project, std::string* said) {
    const fs::path root = project.parent_path();
    const fs::path errors = root / "zweites_programm_fehler.txt";
    const int result = Xs_Run_Without_Screen(project.string(), (root / "zweites_programm.txt").string(), "wait 50\n",
                                             errors.string(), 30);
    *said = Read(errors);
    return result;
}

struct Point {
    int x, y;
};
struct Rest {
    const char* name;
    std::vector<Point> clicks;  // first, at 1024 x 768
    Point rest;                 // where the pointer rests then
};

class Lock_In_Window : public testing::TestWithParam<Rest> {
  protected:
    void TearDown() override { Xs_Stop_After_Test(); }
};

TEST_P(Lock_In_Window, AnIdleWindowMakesItsRemovedLockFileAgainAndASecondProgramIsRefused) {
    ASSERT_TRUE(Xs_Start_Server(1024, 768)) << Xs_Error();
    ASSERT_TRUE(Xs_Start_Program()) << Xs_Error();
    const fs::path project = Xs_Project_Dir();
    const fs::path lock = project / "W1_01.inp.lock";
    Xs_Set_Delay(30);
    for (const Point& p : GetParam().clicks) {
        ASSERT_TRUE(Xs_Move(p.x, p.y)) << Xs_Error();
        ASSERT_TRUE(Xs_Click(p.x, p.y)) << Xs_Error();
        ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    }
    ASSERT_TRUE(Xs_Move(GetParam().rest.x, GetParam().rest.y)) << Xs_Error();
    ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    // Nobody at the keys for a while.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(fs::exists(lock));
    ASSERT_TRUE(fs::remove(lock));
    const auto removed = std::chrono::steady_clock::now();
    while (!fs::exists(lock) && std::chrono::steady_clock::now() - removed < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto back_after =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - removed).count();
    // Looked at five times a second: back within 200 ms on an idle machine.
    EXPECT_TRUE(fs::exists(lock)) << "no lock file 3 s after its removal";
    EXPECT_LT(back_after, 1500);
    std::string said;
    EXPECT_EQ(Run_Second_Program(project, &said), 4) << said;
    EXPECT_NE(said.find("Die Projektdatei W1_01.inp wird schon bearbeitet"), std::string::npos) << said;
    // A dialog left as it was, nothing changed: the close box ends the
    // first program without a question, and its lock file goes with it.
    if (!GetParam().clicks.empty()) {
        ASSERT_TRUE(Xs_Key("Escape")) << Xs_Error();
        ASSERT_TRUE(Xs_Settle()) << Xs_Error();
    }
    ASSERT_TRUE(Xs_Close_Box()) << Xs_Error();
    EXPECT_EQ(Xs_Wait_Program_End(), 1) << Xs_Program_Stderr();
    EXPECT_FALSE(fs::exists(lock));
}

INSTANTIATE_TEST_SUITE_P(Pointer, Lock_In_Window,
                         // Tab 2 at 88 28, on it the fastener button at
                         // 75 430; the dialog stands in the screen's middle.
                         testing::Values(Rest{"OverAFieldOfThePage", {}, {372, 71}},
                                         Rest{"InTheFastenerDialog", {{88, 28}, {75, 430}}, {512, 384}}),
                         [](const testing::TestParamInfo<Rest>& i) { return std::string(i.param.name); });

}  // namespace
