// Programs started by the layer, their ends and their windows; the frame's
// title.
#include "platform/rwbproc.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>


#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/filefind.h"

extern char** environ;

namespace {

// A program started by the layer.
struct Child {
    pid_t pid = -1;
    int handle = 0;
    bool ended = false;
    int status = 0;
    std::string title;
};

std::vector<Child> Children;
int Next_Handle = 1;
std::string Frame_Title;

// Window titles of the environment's tools (Windows-1252 bytes), by the
// program's file name without extension.
struct Tool_Title {
    const char* program;
    const char* title;
};
constexpr Tool_Title Tool_Titles[] = {
    {"Grafvell", "RWB - Planbearbeitung"},
    {"Forcepik", "RWB - Schnittgr\xF6\xDF" "enauswahl"},  // ö, ß in Windows-1252
    {"Selvoran", "RWB - Bauteilauswahl"},
};

std::string Base_Name(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

std::string Window_Title(const std::string& path) {
    std::string name = Base_Name(path);
    for (const Tool_Title& t : Tool_Titles)
        if (strcasecmp(name.c_str(), t.program) == 0) return t.title;
    return name;
}

// Exit status of a waited-for process as RWBSpawnv reports it.
int Exit_Code(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Notes the end of children that have ended, without waiting.
void Reap() {
    for (Child& c : Children) {
        if (c.ended) continue;
        int status = 0;
        pid_t r = waitpid(c.pid, &status, WNOHANG);
        if (r == c.pid) {
            c.ended = true;
            c.status = Exit_Code(status);
        } else if (r < 0 && errno == ECHILD) {
            c.ended = true;
            c.status = -1;
        }
    }
}

Child* Find(int handle) {
    for (Child& c : Children)
        if (c.handle == handle && handle > 0) return &c;
    return nullptr;
}

}  // namespace

namespace {

// Starts the program (as RWBSpawnv describes), its standard error into the
// descriptor when that is 0 or more; detached: in a session of its own, its
// standard streams on /dev/null and no other descriptor of ours open. The
// pid, or -1.
pid_t Start(const char* program, const char* const* argv, int error_fd, std::string* path_out,
            bool detached = false) {
    if (!program || !*program) return -1;
    std::string path = program;
    for (char& ch : path)
        if (ch == '\\') ch = '/';
    bool has_dir = path.find('/') != std::string::npos;
    if (has_dir && access(path.c_str(), F_OK) != 0) {
        // The environment's program names are matched without regard to case.
        std::string found = Find_File_Nocase(path.c_str());
        if (!found.empty()) path = found;
    }
    if (has_dir && access(path.c_str(), X_OK) != 0) return -1;

    std::vector<std::string> words;
    if (argv) {
        for (int i = 0; argv[i]; ++i) words.emplace_back(argv[i]);
    }
    if (words.empty()) words.push_back(path);
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (error_fd >= 0) posix_spawn_file_actions_adddup2(&actions, error_fd, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (detached) {
        // Nothing of ours stays open in it: a pipe a caller reads to its
        // end, the project's lock.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    }
    pid_t pid = -1;
    int err = has_dir ? posix_spawn(&pid, path.c_str(), &actions, &attributes, args.data(), environ)
                      : posix_spawnp(&pid, path.c_str(), &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) return -1;
    if (path_out) *path_out = path;
    return pid;
}

// Keeps a started program as a child of the layer; its handle.
int Keep_Child(pid_t pid, const std::string& path) {
    Reap();
    Child c;
    c.pid = pid;
    c.handle = Next_Handle++;
    c.title = Window_Title(path);
    Children.push_back(c);
    return c.handle;
}

// The text of a file written by a child (at most 2000 bytes), without
// trailing line ends.
std::string Read_Error_File(int fd) {
    std::string text;
    char buffer[512];
    if (lseek(fd, 0, SEEK_SET) < 0) return text;
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() >= 2000) {
            text.resize(2000);
            break;
        }
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

int RWBSpawnv(int mode, const char* program, const char* const* argv) {
    std::string path;
    pid_t pid = Start(program, argv, -1, &path);
    if (pid < 0) return -1;

    if (mode == RWB_SPAWN_WAIT) {
        int status = 0;
        for (;;) {
            pid_t r = waitpid(pid, &status, 0);
            if (r == pid) break;
            if (r < 0 && errno != EINTR) return -1;
        }
        return Exit_Code(status);
    }
    const int handle = Keep_Child(pid, path);
    return mode == RWB_SPAWN_HANDLE ? handle : 0;
}

int RWBSpawn_Reporting(const char* program, const char* const* argv, int wait_ms, std::string* error_text) {
    if (error_text) error_text->clear();
    char name[] = "/tmp/wt-stderr-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) unlink(name);
    std::string path;
    const pid_t pid = Start(program, argv, fd, &path);
    if (pid < 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    int result = RWB_SPAWN_STILL_RUNNING;
    const double end = Wt_Monotonic_Seconds() + wait_ms / 1000.0;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            result = Exit_Code(status);
            break;
        }
        if (r < 0 && errno != EINTR) {
            result = -1;
            break;
        }
        if (wait_ms >= 0 && Wt_Monotonic_Seconds() >= end) break;
        // The window stays responsive while the program runs.
        RWBSleep(20);
    }
    if (result == RWB_SPAWN_STILL_RUNNING) Keep_Child(pid, path);
    if (fd >= 0) {
        if (error_text) *error_text = Read_Error_File(fd);
        close(fd);
    }
    return result;
}

int CheckRWBProcess(int handle) {
    Reap();
    Child* c = Find(handle);
    return !c || c->ended ? 1 : 0;
}

int ShowRWBProcessWindow(int handle, int show) {
    (void)show;
    return CheckRWBProcess(handle) ? 0 : 1;
}

int FindRWBWindow(const char* title, int n) {
    if (!title) return 0;
    auto matches = [&](const std::string& window) {
        if (n <= 0) return window == title;
        return std::strncmp(window.c_str(), title, static_cast<std::size_t>(n)) == 0;
    };
    if (!Frame_Title.empty() && matches(Frame_Title)) return 1;
    Reap();
    for (const Child& c : Children)
        if (!c.ended && matches(c.title)) return 1;
    return 0;
}

int RWBSpawn_Detached(const char* program, const char* const* argv) {
    const pid_t pid = Start(program, argv, -1, nullptr, true);
    return pid > 0 ? static_cast<int>(pid) : -1;
}

void RWBSetFrameTitle(const char* title) {
    Frame_Title = title ? title : "";
    // The frame a user sees bears it (nothing else shows a title).
    if (!Presenter_States(WT_USER_ANSWERS_ON_SCREEN)) return;
    Presenter_Set_Title(cp437::To_Utf8(Frame_Title).c_str());
}

const char* RWB_Frame_Title() { return Frame_Title.c_str(); }
