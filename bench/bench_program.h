// The panel program as a fresh process for the benchmarks: started as the
// user starts it (component W1, file 1, in a project directory of its own),
// without a copy of the bench (no fork: its time is the program's own, not
// that of copying and tearing down the bench's memory), and timed by its own
// processor time.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

// The program of this build: panel/wandtafel in the build tree the bench
// was built in.
inline std::string Bench_Program() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "panel" / "wandtafel").string();
}

// Starts the program (a path) for component W1, file 1 in the directory,
// standard output and error to /dev/null. Its environment is this
// process's with the settings ("NAME=value") in place of those of their
// names, and without the variables named in drop ("NAME"). The process id,
// -1 when it could not be started.
inline pid_t Bench_Start_Program(const std::string& program, const std::string& dir,
                                 const std::vector<std::string>& settings,
                                 std::initializer_list<const char*> drop = {}) {
    std::vector<std::string> names(drop.begin(), drop.end());
    for (const std::string& s : settings) names.push_back(s.substr(0, s.find('=')));
    std::vector<std::string> env = settings;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        const std::string name = s.substr(0, s.find('='));
        if (std::find(names.begin(), names.end(), name) == names.end()) env.push_back(s);
    }
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    char a0[] = "wandtafel", a1[] = "W1", a2[] = "0", a3[] = "1", a4[] = "0";
    char* args[] = {a0, a1, a2, a3, a4, nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Waits until the started program ends: its processor time (user and
// system, all its threads) in seconds, -1 when it did not end normally
// (the status 1 of the end without saving). With peak_mb, its largest
// resident memory in MB as well, as the system counts it for the process
// (VmHWM, read every 5 ms while it runs: a child's ru_maxrss counts the
// spawning process's memory too); left alone when the program failed.
inline double Bench_Program_Seconds(pid_t pid, double* peak_mb = nullptr) {
    if (pid < 0) return -1;
    int status = 0;
    rusage usage{};
    double peak_kb = -1.0;
    if (!peak_mb) {
        if (wait4(pid, &status, 0, &usage) != pid) return -1;
    } else {
        const std::string status_file = "/proc/" + std::to_string(pid) + "/status";
        for (;;) {
            const pid_t done = wait4(pid, &status, WNOHANG, &usage);
            if (done == pid) break;
            if (done < 0) return -1;
            std::ifstream in(status_file);
            for (std::string line; std::getline(in, line);)
                if (line.rfind("VmHWM:", 0) == 0) peak_kb = std::max(peak_kb, std::atof(line.c_str() + 6));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return -1;
    if (peak_mb) *peak_mb = peak_kb / 1024.0;
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}
