// Temporary files of atomic saves: named after their target, synced before
// the rename, found again after a killed run.
#include "support/atomfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "support/errtext.h"

namespace {

// The stream of an atomic write: its descriptor and the system's reason of
// the first write that failed, kept at that write (errno is overwritten by
// every call after it, and the writes of other files note theirs too).
struct Atomic_Stream {
    int fd = -1;
    int error = 0;
    unsigned long order = 0;  // which failed write of the process it was
    bool copied = false;      // opened while copies are kept: its bytes in copy
    bool sync_later = false;  // committed without its syncs (Atomic_Keep_Copies)
    std::string copy;
    std::function<void(const char*, std::size_t)> tap;  // Atomic_Tap
};
// Saves run on more than one thread (the PDF's worker puts its file and
// the output set in place while the screen's thread may save the
// project): what they share is guarded by State_Mutex; the reason of the
// last failure and its order are each thread's own (as errno is).
std::mutex State_Mutex;
// The copies being kept (Atomic_Keep_Copies) and those of the streams
// committed complete meanwhile, by target (under State_Mutex). Only the
// streams the keeping thread opens are kept: a file another thread saves
// meanwhile is none of the caller's and keeps its syncs.
bool Keeping_Copies = false;
std::thread::id Keeper;
bool Syncing_Later = false;
std::vector<Atomic_Copy> Kept_Copies;
std::atomic<unsigned long> Failed_Writes{0};  // writes of streams that failed so far
thread_local unsigned long Last_Order = 0;    // that of the calling thread's last commit
// The open streams, so that a commit finds its own (under State_Mutex; a
// stream itself is used by one thread at a time).
std::vector<std::pair<FILE*, Atomic_Stream*>> Open_Streams;

Atomic_Stream* Stream_Of(FILE* file) {
    std::lock_guard<std::mutex> lock(State_Mutex);
    for (const auto& [f, s] : Open_Streams)
        if (f == file) return s;
    return nullptr;
}

ssize_t Stream_Write(void* cookie, const char* data, size_t size) {
    Atomic_Stream* s = static_cast<Atomic_Stream*>(cookie);
    size_t done = 0;
    while (done < size && s->error == 0) {
        const long put = Wt_Write(s->fd, data + done, size - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            s->error = put < 0 && errno ? errno : EIO;
            s->order = ++Failed_Writes;
        }
        else {
            if (s->tap) s->tap(data + done, static_cast<size_t>(put));
            else if (s->copied) s->copy.append(data + done, static_cast<size_t>(put));
            done += static_cast<size_t>(put);
        }
    }
    if (done == size) return static_cast<ssize_t>(size);
    errno = s->error;
    return static_cast<ssize_t>(done);
}

int Stream_Seek(void* cookie, off64_t* offset, int whence) {
    const off_t at = lseek(static_cast<Atomic_Stream*>(cookie)->fd, *offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

int Stream_Close(void* cookie) {
    Atomic_Stream* s = static_cast<Atomic_Stream*>(cookie);
    {
        std::lock_guard<std::mutex> lock(State_Mutex);
        for (auto it = Open_Streams.begin(); it != Open_Streams.end(); ++it)
            if (it->second == s) {
                Open_Streams.erase(it);
                break;
            }
    }
    const int result = close(s->fd);
    delete s;
    return result;
}

mode_t Mode_For(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 0777;
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::string Atomic_Temp_Path(const std::string& target) { return Wt_Temp_Path(target); }

bool Atomic_Is_Temp_Name(const std::string& path) {
    const std::size_t n = std::strlen(ATOMIC_TEMP_SUFFIX);
    return path.size() > n && path.compare(path.size() - n, n, ATOMIC_TEMP_SUFFIX) == 0;
}

std::string Atomic_Write_Path(const std::string& target) {
    return Atomic_Is_Temp_Name(target) ? target : Atomic_Temp_Path(target);
}

int Atomic_Create_Temp(const std::string& temp) { return Wt_Create_Temp(temp); }

FILE* Atomic_Open(const std::string& target, const char* mode) {
    return Atomic_Open_Temp(target, Atomic_Write_Path(target), mode);
}

FILE* Atomic_Open_Temp(const std::string& target, const std::string& temp, const char* mode) {
    if (target.empty() || temp.empty() || (temp == target && !Atomic_Is_Temp_Name(target))) return nullptr;
    // Taken before the temporary is made: a target that is its own
    // temporary keeps the permissions of the file it replaces.
    const mode_t mode_of_target = Mode_For(target);
    const int fd = Atomic_Create_Temp(temp);
    if (fd < 0) return nullptr;
    // Permissions that cannot be given leave those of a new file: the
    // content matters more than its mode.
    if (Wt_Fault("fchmod") == 0) fchmod(fd, mode_of_target);
    Atomic_Stream* stream = new Atomic_Stream;
    stream->fd = fd;
    const cookie_io_functions_t io = {nullptr, Stream_Write, Stream_Seek, Stream_Close};
    FILE* file = fopencookie(stream, mode && *mode ? mode : "w", io);
    if (file) {
        std::lock_guard<std::mutex> lock(State_Mutex);
        stream->copied = Keeping_Copies && Keeper == std::this_thread::get_id();
        stream->sync_later = stream->copied && Syncing_Later;
        Open_Streams.emplace_back(file, stream);
    }
    if (!file) {
        delete stream;
        Wt_Note_Error(errno);
        close(fd);
        unlink(temp.c_str());
    }
    return file;
}

namespace {

// Flushes the stream and checks it (Atomic_Sync without the sync): the
// content goes to the system here at the latest.
int Flush_Checked(FILE* file, const Atomic_Stream* stream) {
    if (const int error = Wt_Fault("write")) {
        Wt_Note_Error(error);
        errno = error;
        return 1;
    }
    if (std::fflush(file) != 0 || std::ferror(file)) {
        const int error = stream && stream->error ? stream->error : errno ? errno : EIO;
        Wt_Note_Error(error);
        errno = error;
        return 1;
    }
    return 0;
}

}  // namespace

int Atomic_Sync(FILE* file) {
    if (!file) return 1;
    const Atomic_Stream* stream = Stream_Of(file);
    if (Flush_Checked(file, stream) != 0) return 1;
    return Wt_Sync(stream ? stream->fd : fileno(file));
}

int Atomic_Commit(FILE* file, const std::string& target, bool ok) {
    return Atomic_Commit_Temp(file, Atomic_Write_Path(target), target, ok);
}

int Atomic_Commit_Temp(FILE* file, const std::string& temp, const std::string& target, bool ok) {
    if (!file) return ATOMIC_FAILED;
    // The reason of this file's own write that failed comes first, taken
    // where it failed; the writes of other files meanwhile noted theirs.
    const int caller_error = errno;
    const int noted_before = Wt_Last_Error();
    Last_Order = 0;
    if (const Atomic_Stream* stream = Stream_Of(file)) {
        Last_Order = stream->order;
        Wt_Clear_Error();
        Wt_Note_Error(stream->error);
        // Abandoned by its writer without a write that failed: what the
        // writer noted, else what it left in errno.
        if (!ok && stream->error == 0) Wt_Note_Error(noted_before ? noted_before : caller_error);
    } else if (!ok && std::ferror(file)) {
        // A stream of another kind: the caller came here at once, so the
        // system's reason is still in errno.
        const int at_failure = errno;
        errno = 0;
        std::clearerr(file);
        if (std::fflush(file) != 0 && errno != 0) Wt_Note_Error(errno);
        Wt_Note_Error(at_failure);
    }
    Atomic_Stream* stream = Stream_Of(file);
    const bool sync_later = stream && stream->sync_later;
    ok = ok && (sync_later ? Flush_Checked(file, stream) : Atomic_Sync(file)) == 0;
    // The copy of what was written (all of it flushed now), taken before
    // the close frees the stream.
    std::string copy;
    const bool copied = stream && stream->copied;
    if (copied) copy.swap(stream->copy);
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
    // Written under its own name (a staged file), it is there already.
    if (ok && temp != target && Wt_Replace(temp, target) != 0) result = ATOMIC_NOT_RENAMED;
    if (result != ATOMIC_DONE) {
        unlink(temp.c_str());
        return result;
    }
    if (copied) {
        std::lock_guard<std::mutex> lock(State_Mutex);
        if (Keeping_Copies) Kept_Copies.push_back({target, std::move(copy)});
    }
    if (sync_later) return ATOMIC_DONE;  // the caller syncs it (Atomic_Sync_Path)
    return Wt_Sync_Directory(target) == 0 ? ATOMIC_DONE : ATOMIC_NOT_SYNCED;
}

void Atomic_Keep_Copies(bool sync_later) {
    std::lock_guard<std::mutex> lock(State_Mutex);
    Keeping_Copies = true;
    Keeper = std::this_thread::get_id();
    Syncing_Later = sync_later;
    Kept_Copies.clear();
}

int Atomic_Sync_Path(const std::string& path) {
    Wt_Clear_Error();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno ? errno : EIO;
        Wt_Note_Error(error);
        return error;
    }
    const int synced = Wt_Sync(fd);
    const int error = synced != 0 ? (Wt_Last_Error() ? Wt_Last_Error() : EIO) : 0;
    close(fd);
    if (error != 0) return error;
    if (Wt_Sync_Directory(path) != 0) return Wt_Last_Error() ? Wt_Last_Error() : EIO;
    return 0;
}

std::vector<Atomic_Copy> Atomic_Take_Copies_So_Far() {
    std::lock_guard<std::mutex> lock(State_Mutex);
    std::vector<Atomic_Copy> copies;
    copies.swap(Kept_Copies);
    return copies;
}

bool Atomic_Tap(FILE* file, std::function<void(const char* data, std::size_t size)> tap) {
    Atomic_Stream* s = Stream_Of(file);
    if (!s) return false;
    s->tap = std::move(tap);
    s->copied = false;
    s->copy.clear();
    return true;
}

std::vector<Atomic_Copy> Atomic_Take_Copies() {
    std::lock_guard<std::mutex> lock(State_Mutex);
    Keeping_Copies = false;
    Keeper = std::thread::id();
    Syncing_Later = false;
    std::vector<Atomic_Copy> copies;
    copies.swap(Kept_Copies);
    return copies;
}

int Atomic_Last_Error() { return Wt_Last_Error(); }

unsigned long Atomic_Last_Failure_Order() { return Last_Order; }

void Atomic_Note_Error(int error) { Wt_Note_Error(error); }

const char* Atomic_Error_Text(int error) { return Error_Text(error); }

int Atomic_Remove_Leftovers(const char* directory, const char* prefix) {
    return Atomic_Remove_Leftovers(directory, prefix, {});
}

int Atomic_Remove_Leftovers(const char* directory, const char* prefix, const std::vector<std::string>& keep) {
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
        bool kept = false;
        for (const std::string& k : keep) kept = kept || k == entry->d_name;
        if (kept) continue;
        const std::string path = base + entry->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (unlink(path.c_str()) == 0) ++removed;
    }
    closedir(dir);
    return removed;
}
