// Temporary files of atomic saves: named after their target, synced before
// the rename, found again after a killed run.
#include "support/atomfile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/errtext.h"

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
    // Permissions that cannot be given leave those of a new file: the
    // content matters more than its mode.
    if (Wt_Fault("fchmod") == 0) fchmod(fd, Mode_For(target));
    FILE* file = fdopen(fd, mode && *mode ? mode : "w");
    if (!file) {
        Wt_Note_Error(errno);
        close(fd);
        unlink(temp.c_str());
    }
    return file;
}

int Atomic_Sync(FILE* file) {
    if (!file) return 1;
    // The content goes to the system here at the latest.
    if (const int error = Wt_Fault("write")) {
        Wt_Note_Error(error);
        errno = error;
        return 1;
    }
    if (std::fflush(file) != 0 || std::ferror(file)) {
        const int error = errno ? errno : EIO;
        Wt_Note_Error(error);
        errno = error;
        return 1;
    }
    return Wt_Sync(fileno(file));
}

int Atomic_Commit(FILE* file, const std::string& target, bool ok) {
    return Atomic_Commit_Temp(file, Atomic_Temp_Path(target), target, ok);
}

int Atomic_Commit_Temp(FILE* file, const std::string& temp, const std::string& target, bool ok) {
    if (!file) return ATOMIC_FAILED;
    // A write that failed on the way: the caller came here at once, so the
    // system's reason is still in errno; flushing what is left again gives
    // it once more where the stream kept its buffer (a full disk).
    if (!ok && std::ferror(file)) {
        const int at_failure = errno;
        errno = 0;
        std::clearerr(file);
        if (std::fflush(file) != 0 && errno != 0) Wt_Note_Error(errno);
        Wt_Note_Error(at_failure);
    }
    ok = ok && Atomic_Sync(file) == 0;
    const int close_error = Wt_Fault("close");
    if (std::fclose(file) != 0) {
        Wt_Note_Error(errno);
        ok = false;
    }
    if (close_error != 0) {
        Wt_Note_Error(close_error);
        ok = false;
    }
    int result = ok ? ATOMIC_DONE : ATOMIC_FAILED;
    if (ok && Wt_Replace(temp, target) != 0) result = ATOMIC_NOT_RENAMED;
    if (result != ATOMIC_DONE) {
        unlink(temp.c_str());
        return result;
    }
    return Wt_Sync_Directory(target) == 0 ? ATOMIC_DONE : ATOMIC_NOT_SYNCED;
}

int Atomic_Last_Error() { return Wt_Last_Error(); }

void Atomic_Note_Error(int error) { Wt_Note_Error(error); }

const char* Atomic_Error_Text(int error) { return Error_Text(error); }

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
