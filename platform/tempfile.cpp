// Temporary files of atomic writes: named after their target, synced before
// the rename.
#include "platform/tempfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

std::string Wt_Temp_Path(const std::string& target) { return target + WT_TEMP_SUFFIX; }

int Wt_Create_Temp(const std::string& temp, int mode) {
    if (temp.empty()) return -1;
    unlink(temp.c_str());
    return open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, static_cast<mode_t>(mode & 0777));
}

int Wt_Commit_Temp(int fd, const std::string& target, bool ok) {
    if (fd < 0) return 1;
    const std::string temp = Wt_Temp_Path(target);
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) unlink(temp.c_str());
    return ok ? 0 : 1;
}
