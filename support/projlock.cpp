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
    bool lost = false;  // its lock file was found moved aside or removed
    pid_t owner = 0;    // the process that took it (a forked child holds none)
    bool unconfirmed = false;  // LOCK_TAKEN_FOREIGN: the file is another host's record still
};
Held_Lock Held;
Lock_Failure Failure;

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
        if (n == 0) errno = EIO;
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


bool Same_File(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int Fail(int why, int error) {
    Failure.why = why;
    Failure.error = error;
    errno = error;
    return LOCK_FAILED;
}

int Why_Of(int error) {
    if (error == ELOOP) return LOCK_WHY_LINK;
    if (error == EISDIR) return LOCK_WHY_DIRECTORY;
    if (error == EACCES || error == EPERM || error == EROFS) return LOCK_WHY_PERMISSION;
    return LOCK_WHY_SYSTEM;
}

std::string Directory_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The permissions and the group a lock file of the file gets: 0644 less the
// umask, and read and write for the group (and others) that may write the
// file or, the saves being renames, its directory; group -1 keeps the
// creator's group.
mode_t Lock_Mode(const std::string& file, gid_t* group) {
    const mode_t mask = umask(0);
    umask(mask);
    mode_t mode = 0644 & ~mask;
    *group = static_cast<gid_t>(-1);
    struct stat st;
    mode_t writers = 0;
    if (stat(file.c_str(), &st) == 0) {
        writers = st.st_mode & (S_IWGRP | S_IWOTH);
        if (st.st_mode & S_IWGRP) *group = st.st_gid;
    }
    if (stat(Directory_Of(file).c_str(), &st) == 0) {
        if ((st.st_mode & S_IWGRP) && *group == static_cast<gid_t>(-1)) *group = st.st_gid;
        writers |= st.st_mode & (S_IWGRP | S_IWOTH);
    }
    // Who may write it must read it as well.
    return mode | writers | static_cast<mode_t>(writers << 1);
}

// Gives a lock file this process owns the group and permissions of a lock
// file of the file (what the system refuses stays as it is).
void Share_Like(int fd, const std::string& file) {
    gid_t group;
    const mode_t mode = Lock_Mode(file, &group);
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid()) return;
    if (group != static_cast<gid_t>(-1) && st.st_gid != group && fchown(fd, static_cast<uid_t>(-1), group) != 0) {
        // Not a group of this user: the permissions below still say who may.
    }
    if ((st.st_mode & 07777) != mode) fchmod(fd, mode);
}

// Who holds the lock file that this process may not open for writing:
// LOCK_HELD with the holder when a live process locks it, else 0.
int Held_By_Other(const std::string& path, Lock_Holder* holder) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return 0;
    struct flock query = {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    const bool held = fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
    Lock_Parse(Read_All(fd), holder);
    close(fd);
    return held ? LOCK_HELD : 0;
}

// Writes this process's record into the lock file taken (its group and
// permissions those of a lock file of the file): LOCK_TAKEN, or
// LOCK_FAILED with the lock file removed and the descriptor closed.
int Write_Record(Held_Lock* taken) {
    Share_Like(taken->fd, taken->file);
    const std::string text = "pid " + std::to_string(static_cast<long>(getpid())) + "\nuser " + User_Name() +
                             "\nhost " + Host_Name() + "\n";
    taken->unconfirmed = false;
    if (Write_All(taken->fd, text)) return LOCK_TAKEN;
    const int error = errno;
    unlink(taken->path.c_str());
    close(taken->fd);
    *taken = Held_Lock{};
    return Fail(Why_Of(error), error);
}

// Takes the lock of the file at its lock file's path into *taken; the
// results of Lock_Take (the holder found in *holder).
int Take_At(const std::string& file, Held_Lock* taken, Lock_Holder* holder) {
    const std::string path = Lock_File_Path(file);
    Failure = Lock_Failure{};
    for (int attempt = 0; attempt < 5; ++attempt) {
        struct stat st;
        if (lstat(path.c_str(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) return Fail(LOCK_WHY_LINK, ELOOP);
            if (S_ISDIR(st.st_mode)) return Fail(LOCK_WHY_DIRECTORY, EISDIR);
            if (!S_ISREG(st.st_mode)) return Fail(LOCK_WHY_NOT_FILE, EINVAL);
        } else if (errno != ENOENT) {
            const int error = errno;
            return Fail(Why_Of(error), error);
        }
        gid_t group;
        const mode_t mode = Lock_Mode(file, &group);
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
        if (fd < 0) {
            const int error = errno;
            if (Why_Of(error) == LOCK_WHY_PERMISSION && Held_By_Other(path, holder) == LOCK_HELD) return LOCK_HELD;
            return Fail(Why_Of(error), error);
        }
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            close(fd);
            continue;
        }
        const int locked = Try_Lock(fd);
        Lock_Holder recorded;
        const std::string text = Read_All(fd);
        Lock_Parse(text, &recorded);
        if (locked == 0 || (locked < 0 && Recorded_Holder_Alive(recorded))) {
            close(fd);
            *holder = recorded;
            return LOCK_HELD;
        }
        // The file may have been removed by its holder between our open and
        // our lock: then the lock is on a file nobody else sees. Again.
        struct stat named;
        if (lstat(path.c_str(), &named) != 0 || !Same_File(st, named)) {
            close(fd);
            continue;
        }
        taken->fd = fd;
        taken->file = file;
        taken->path = path;
        taken->dev = st.st_dev;
        taken->ino = st.st_ino;
        taken->owner = getpid();
        *holder = recorded;
        // Another host's record, whatever its process line holds, or any
        // other record naming no host that can be read (which may be
        // another host's as well): nothing is written before the caller
        // has asked whether to take it over. Only an empty file holds no
        // record; one naming this host is of a holder that has ended here.
        const bool this_host = !recorded.host.empty() && recorded.host == Host_Name();
        if (!this_host && !text.empty()) {
            taken->unconfirmed = true;
            return LOCK_TAKEN_FOREIGN;
        }
        if (const int written = Write_Record(taken); written != LOCK_TAKEN) return written;
        return this_host && recorded.pid != static_cast<long>(getpid()) ? LOCK_TAKEN_STALE : LOCK_TAKEN;
    }
    return Fail(LOCK_WHY_SYSTEM, EAGAIN);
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
    Held_Lock taken;
    Lock_Holder other;
    const int result = Take_At(file, &taken, &other);
    if (result == LOCK_TAKEN || result == LOCK_TAKEN_STALE || result == LOCK_TAKEN_FOREIGN) Held = taken;
    if (holder && (result == LOCK_HELD || result == LOCK_TAKEN_STALE || result == LOCK_TAKEN_FOREIGN))
        *holder = other;
    return result;
}

int Lock_Confirm() {
    if (Held.fd < 0 || !Held.unconfirmed) return LOCK_TAKEN;
    return Write_Record(&Held) == LOCK_TAKEN ? LOCK_TAKEN_STALE : LOCK_FAILED;
}

int Lock_Verify(Lock_Holder* holder) {
    if (holder) *holder = Lock_Holder{};
    if (Held.fd < 0 || Held.owner != getpid()) return LOCK_TAKEN;
    struct stat named, mine;
    if (lstat(Held.path.c_str(), &named) == 0 && fstat(Held.fd, &mine) == 0 && Same_File(named, mine))
        return LOCK_TAKEN;
    // Moved aside or removed: the lock kept is on a file nobody looks at.
    Held_Lock taken;
    Lock_Holder other;
    Held.lost = true;
    const int result = Take_At(Held.file, &taken, &other);
    if (result == LOCK_HELD) {
        if (holder) *holder = other;
        return LOCK_HELD;
    }
    if (result == LOCK_FAILED) return LOCK_FAILED;
    // A record written there meanwhile that is not this host's may be of a
    // program on another host that edits now: it is left as found, the
    // lock taken on it given up, and this one stays without.
    if (result == LOCK_TAKEN_FOREIGN) {
        close(taken.fd);
        if (holder) *holder = other;
        return LOCK_HELD;
    }
    close(Held.fd);
    Held = taken;
    Held.lost = true;
    return LOCK_RETAKEN;
}

void Lock_Release() {
    if (Held.fd < 0) return;
    // A child forked from the holder inherits the record but not the
    // system's lock: it closes its copy and removes nothing.
    if (Held.owner != getpid()) {
        close(Held.fd);
        Held = Held_Lock{};
        return;
    }
    // Only the file still locked is removed, never a newer one of that name
    // nor one put in its place, nor another host's record not taken over.
    struct stat named, mine;
    if (!Held.unconfirmed && lstat(Held.path.c_str(), &named) == 0 && fstat(Held.fd, &mine) == 0 && Same_File(named, mine))
        unlink(Held.path.c_str());
    close(Held.fd);
    Held = Held_Lock{};
}

const std::string& Lock_Held_File() { return Held.file; }

const Lock_Failure& Lock_Last_Failure() { return Failure; }

bool Lock_Lost_Since_Taken() { return Held.fd >= 0 && Held.lost; }
