// Temporary files of atomic writes: named after their target, synced before
// the rename, the directory synced after it; links followed.
#include "platform/tempfile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {

int (*Sync_Hook)(int fd) = nullptr;
int (*Fault_Hook)(const char* call) = nullptr;
// The reason is the calling thread's own, as errno is: a file put in place
// by the PDF's worker notes its reasons beside the screen's saves.
thread_local int Last_Error = 0;
std::atomic<long long> Free_Space{-1};  // the test hook's free bytes; -1 no limit

// Longest chain of links followed.
constexpr int MAX_LINKS = 40;

std::string Directory_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Fails with the hook's error number; true when the call may go on.
bool Allowed(const char* call) {
    const int error = Wt_Fault(call);
    if (error == 0) return true;
    errno = error;
    Wt_Note_Error(error);
    return false;
}

}  // namespace

std::string Wt_Resolve_Target(const std::string& target) {
    std::string path = target;
    for (int k = 0; k < MAX_LINKS; ++k) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char buffer[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), buffer, sizeof buffer - 1);
        if (n <= 0) return target;
        buffer[n] = '\0';
        std::string next(buffer, static_cast<std::size_t>(n));
        // A relative link counts from the directory the link is in.
        if (next[0] != '/' && path.find('/') != std::string::npos) next = Directory_Of(path) + "/" + next;
        path = next;
    }
    return target;
}

std::string Wt_Temp_Path(const std::string& target) {
    if (target.empty()) return WT_TEMP_SUFFIX;
    return Wt_Resolve_Target(target) + WT_TEMP_SUFFIX;
}

int Wt_Create_Temp(const std::string& temp, int mode) {
    Last_Error = 0;
    if (temp.empty()) return -1;
    // A directory of its name cannot be removed: that is the reason, not
    // the "exists" of the open that would follow.
    if (unlink(temp.c_str()) != 0 && errno == EISDIR) {
        Wt_Note_Error(EISDIR);
        return -1;
    }
    if (!Allowed("open")) return -1;
    const int fd =
        open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, static_cast<mode_t>(mode & 0777));
    if (fd < 0) Wt_Note_Error(errno);
    return fd;
}

int Wt_Sync(int fd) {
    if (fd < 0) return 1;
    if (!Allowed("fsync")) return 1;
    if (Sync_Hook) {
        // The hook's reason where it gives one, as the system would.
        errno = 0;
        if (Sync_Hook(fd) == 0) return 0;
        Wt_Note_Error(errno ? errno : EIO);
        return 1;
    }
    if (fsync(fd) == 0) return 0;
    Wt_Note_Error(errno);
    return 1;
}

int Wt_Replace(const std::string& temp, const std::string& target) {
    if (temp.empty() || target.empty()) return 1;
    if (!Allowed("rename")) return 1;
    if (std::rename(temp.c_str(), Wt_Resolve_Target(target).c_str()) == 0) return 0;
    Wt_Note_Error(errno);
    return 1;
}

int Wt_Sync_Directory(const std::string& target) {
    if (target.empty()) return 1;
    const std::string directory = Directory_Of(Wt_Resolve_Target(target));
    if (!Allowed("open-dir")) return 1;
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Wt_Note_Error(errno);
        return 1;
    }
    int result = 0;
    if (!Allowed("fsync-dir")) {
        result = 1;
    } else if (fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        // A file system that cannot sync a directory keeps no rename apart.
        Wt_Note_Error(errno);
        result = 1;
    }
    close(fd);
    return result;
}

int Wt_Commit_Temp(int fd, const std::string& target, bool ok) {
    if (fd < 0) return 1;
    const std::string temp = Wt_Temp_Path(target);
    if (ok && Wt_Sync(fd) != 0) ok = false;
    // The descriptor is closed whatever the hook says; only the result fails.
    const bool close_allowed = Allowed("close");
    if (close(fd) != 0) {
        Wt_Note_Error(errno);
        ok = false;
    }
    if (!close_allowed) ok = false;
    if (ok && Wt_Replace(temp, target) != 0) ok = false;
    if (!ok) {
        unlink(temp.c_str());
        return 1;
    }
    return Wt_Sync_Directory(target) == 0 ? 0 : 2;
}

long Wt_Write(int fd, const void* data, unsigned long size) {
    const long long free_space = Free_Space.load();
    if (free_space >= 0) {
        if (size > 0 && free_space == 0) {
            errno = ENOSPC;
            return -1;
        }
        if (static_cast<long long>(size) > free_space) size = static_cast<unsigned long>(free_space);
    }
    const ssize_t put = write(fd, data, size);
    if (put > 0 && free_space >= 0) Free_Space -= put;
    return put;
}

void Wt_Set_Free_Space(long long bytes) { Free_Space = bytes < 0 ? -1 : bytes; }

int Wt_Last_Error() { return Last_Error; }

void Wt_Clear_Error() { Last_Error = 0; }

void Wt_Note_Error(int error) {
    if (error != 0 && Last_Error == 0) Last_Error = error;
}

void Wt_Set_Sync_Hook(int (*hook)(int fd)) { Sync_Hook = hook; }

void Wt_Set_Fault_Hook(int (*hook)(const char* call)) { Fault_Hook = hook; }

int Wt_Fault(const char* call) { return Fault_Hook && call ? Fault_Hook(call) : 0; }
