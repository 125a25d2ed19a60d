// Temporary files of atomic saves: named after their target, synced before
// the rename, found again after a killed run.
#include "support/atomfile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

mode_t Mode_For(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 0777;
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::string Atomic_Temp_Path(const std::string& target) { return Wt_Temp_Path(target); }

int Atomic_Create_Temp(const std::string& temp) { return Wt_Create_Temp(temp); }

FILE* Atomic_Open(const std::string& target, const char* mode) {
    return Atomic_Open_Temp(target, Atomic_Temp_Path(target), mode);
}

FILE* Atomic_Open_Temp(const std::string& target, const std::string& temp, const char* mode) {
    if (target.empty() || temp.empty() || temp == target) return nullptr;
    const int fd = Atomic_Create_Temp(temp);
    if (fd < 0) return nullptr;
    fchmod(fd, Mode_For(target));
    FILE* file = fdopen(fd, mode && *mode ? mode : "w");
    if (!file) {
        close(fd);
        unlink(temp.c_str());
    }
    return file;
}

int Atomic_Sync(FILE* file) {
    if (!file) return 1;
    if (std::fflush(file) != 0 || std::ferror(file)) return 1;
    return Wt_Sync(fileno(file));
}

int Atomic_Commit(FILE* file, const std::string& target, bool ok) {
    return Atomic_Commit_Temp(file, Atomic_Temp_Path(target), target, ok);
}

int Atomic_Commit_Temp(FILE* file, const std::string& temp, const std::string& target, bool ok) {
    if (!file) return ATOMIC_FAILED;
    ok = ok && Atomic_Sync(file) == 0;
    if (std::fclose(file) != 0) ok = false;
    int result = ok ? ATOMIC_DONE : ATOMIC_FAILED;
    if (ok && Wt_Replace(temp, target) != 0) result = ATOMIC_NOT_RENAMED;
    if (result != ATOMIC_DONE) unlink(temp.c_str());
    return result;
}

int Atomic_Remove_Leftovers(const char* directory, const char* prefix) {
    DIR* dir = opendir(directory && *directory ? directory : ".");
    if (!dir) return 0;
    const std::size_t suffix_length = std::strlen(ATOMIC_TEMP_SUFFIX);
    const std::size_t prefix_length = prefix ? std::strlen(prefix) : 0;
    std::string base = directory && *directory ? directory : ".";
    if (base.back() != '/') base += '/';
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::size_t n = std::strlen(entry->d_name);
        if (n <= suffix_length || n < prefix_length) continue;
        if (std::strcmp(entry->d_name + n - suffix_length, ATOMIC_TEMP_SUFFIX) != 0) continue;
        if (prefix_length && std::strncmp(entry->d_name, prefix, prefix_length) != 0) continue;
        const std::string path = base + entry->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (unlink(path.c_str()) == 0) ++removed;
    }
    closedir(dir);
    return removed;
}
