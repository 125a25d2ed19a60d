// Temporary files of atomic writes: named after their target, synced before
// the rename.
#include "platform/tempfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

int (*Sync_Hook)(int fd) = nullptr;

}  // namespace

std::string Wt_Temp_Path(const std::string& target) { return target + WT_TEMP_SUFFIX; }

int Wt_Create_Temp(const std::string& temp, int mode) {
    if (temp.empty()) return -1;
    unlink(temp.c_str());
    return open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, static_cast<mode_t>(mode & 0777));
}

int Wt_Sync(int fd) {
    if (fd < 0) return 1;
    if (Sync_Hook) return Sync_Hook(fd) == 0 ? 0 : 1;
    return fsync(fd) == 0 ? 0 : 1;
}

int Wt_Replace(const std::string& temp, const std::string& target) {
    if (temp.empty() || target.empty()) return 1;
    return std::rename(temp.c_str(), target.c_str()) == 0 ? 0 : 1;
}

int Wt_Commit_Temp(int fd, const std::string& target, bool ok) {
    if (fd < 0) return 1;
    const std::string temp = Wt_Temp_Path(target);
    if (ok && Wt_Sync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && Wt_Replace(temp, target) != 0) ok = false;
    if (!ok) unlink(temp.c_str());
    return ok ? 0 : 1;
}

void Wt_Set_Sync_Hook(int (*hook)(int fd)) { Sync_Hook = hook; }
