// Advisory lock of the project file: a lock file with the holder's process
// id, user and host, locked with fcntl while the holder runs.
#include "support/projlock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Held_Lock {
    int fd = -1;
    std::string file;
    std::string path;
    dev_t dev = 0;
    ino_t ino = 0;
};
Held_Lock Held;

// Largest lock file read (a real one has three short lines).
constexpr std::size_t LOCK_TEXT_MAX = 1024;

std::string Host_Name() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

std::string User_Name() {
    if (const passwd* pw = getpwuid(geteuid())) {
        if (pw->pw_name) return pw->pw_name;
    }
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::string Read_All(int fd) {
    std::string text;
    char buffer[256];
    if (lseek(fd, 0, SEEK_SET) != 0) return text;
    while (text.size() < LOCK_TEXT_MAX) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (text.size() > LOCK_TEXT_MAX) text.resize(LOCK_TEXT_MAX);
    return text;
}

bool Write_All(int fd, const std::string& text) {
    if (lseek(fd, 0, SEEK_SET) != 0 || ftruncate(fd, 0) != 0) return false;
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return fsync(fd) == 0 || errno == EINVAL;
}

// 1 locked, 0 held by another process, -1 the file system keeps no locks.
int Try_Lock(int fd) {
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) == 0) return 1;
    if (errno == EACCES || errno == EAGAIN) return 0;
    return -1;
}

// Without the system's locks: the recorded holder counts while its process
// lives on this host, or when it is on another host (which cannot be asked).
bool Recorded_Holder_Alive(const Lock_Holder& h) {
    if (h.pid <= 0) return false;
    if (!h.host.empty() && h.host != Host_Name()) return true;
    if (h.pid == static_cast<long>(getpid())) return false;
    return kill(static_cast<pid_t>(h.pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::string Lock_File_Path(const std::string& file) { return file + LOCK_FILE_SUFFIX; }

bool Lock_Parse(const std::string& text, Lock_Holder* holder) {
    Lock_Holder h;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        // A line without its end was cut off while being written.
        if (end == std::string::npos) break;
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos) continue;
        const std::string key = line.substr(0, blank), value = line.substr(blank + 1);
        if (value.empty() || value.find('\0') != std::string::npos) continue;
        if (key == "pid") {
            char* stop = nullptr;
            errno = 0;
            const long pid = std::strtol(value.c_str(), &stop, 10);
            if (*stop == '\0' && errno == 0 && pid > 0 && pid <= INT_MAX) h.pid = pid;
        } else if (key == "user" && value.size() < 256) {
            h.user = value;
        } else if (key == "host" && value.size() < 256) {
            h.host = value;
        }
    }
    if (holder) *holder = h;
    return h.pid > 0;
}

int Lock_Take(const std::string& file, Lock_Holder* holder) {
    // One lock at a time; the system's lock of this process on the same file
    // would go with any descriptor of it that is closed.
    Lock_Release();
    if (holder) *holder = Lock_Holder{};
    const std::string path = Lock_File_Path(file);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return LOCK_FAILED;
        const int locked = Try_Lock(fd);
        Lock_Holder recorded;
        Lock_Parse(Read_All(fd), &recorded);
        if (locked == 0 || (locked < 0 && Recorded_Holder_Alive(recorded))) {
            close(fd);
            if (holder) *holder = recorded;
            errno = 0;
            return LOCK_HELD;
        }
        // The file may have been removed by its holder between our open and
        // our lock: then the lock is on a file nobody else sees. Again.
        struct stat mine, named;
        if (fstat(fd, &mine) != 0 || stat(path.c_str(), &named) != 0 || mine.st_dev != named.st_dev ||
            mine.st_ino != named.st_ino) {
            close(fd);
            continue;
        }
        const std::string text = "pid " + std::to_string(static_cast<long>(getpid())) + "\nuser " + User_Name() +
                                 "\nhost " + Host_Name() + "\n";
        if (!Write_All(fd, text)) {
            const int error = errno;
            close(fd);
            unlink(path.c_str());
            errno = error;
            return LOCK_FAILED;
        }
        Held.fd = fd;
        Held.file = file;
        Held.path = path;
        Held.dev = mine.st_dev;
        Held.ino = mine.st_ino;
        if (recorded.pid > 0) {
            if (holder) *holder = recorded;
            return LOCK_TAKEN_STALE;
        }
        return LOCK_TAKEN;
    }
    errno = EAGAIN;
    return LOCK_FAILED;
}

void Lock_Release() {
    if (Held.fd < 0) return;
    // Only the file still locked is removed, never a newer one of that name.
    struct stat named;
    if (stat(Held.path.c_str(), &named) == 0 && named.st_dev == Held.dev && named.st_ino == Held.ino)
        unlink(Held.path.c_str());
    close(Held.fd);
    Held = Held_Lock{};
}

const std::string& Lock_Held_File() { return Held.file; }
