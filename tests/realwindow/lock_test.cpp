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
    const fs::path script = root / "zweites_programm.txt";
    const fs::path errors = root / "zweites_programm_fehler.txt";
    std::ofstream(script) << "wait 50\n";
    std::vector<std::string> env = {"WT_PRESENTER=headless", "SDL_VIDEODRIVER=dummy", "WT_SCREEN=1280x1024",
                                    "WT_EVENT_SCRIPT=" + script.string(), "EXEC=" + (root / "exec").string(),
                                    "DATA=" + (root / "data").string(), "TEMP=" + (root / "temp").string(),
                                    "ZOZU=" + (root / "zozu").string()};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool own = false;
        for (const char* name : {"WT_", "SDL_", "DISPLAY=", "EXEC=", "DATA=", "TEMP=", "ZOZU=", "WAYLAND_DISPLAY="})
            own = own || v.rfind(name, 0) == 0;
        if (!own) env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = Xs_Program_Path(), a1 = "W1", a2 = "0", a3 = "1", a4 = "0";
    char* argv[] = {program.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const fs::path before = fs::current_path();
    fs::current_path(project);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    fs::current_path(before);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    int result = -1;
    for (int i = 0; i < 600; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (result < 0 && waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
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
