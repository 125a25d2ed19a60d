// Bounded opens and reads of regular files: the kind of file is asked of the
// open descriptor, opened without waiting.
#include "platform/regfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int Wt_Open_Regular(const std::string& path, std::uint64_t max_bytes, Wt_Regular* result) {
    Wt_Regular why = WT_REGULAR_OK;
    // Without O_NONBLOCK the open of a FIFO waits for a writer.
    int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0) {
        why = path.empty() || errno == ENOENT || errno == ENOTDIR ? WT_REGULAR_MISSING : WT_REGULAR_UNREADABLE;
    } else if (fstat(fd, &st) != 0) {
        why = WT_REGULAR_UNREADABLE;
    } else if (!S_ISREG(st.st_mode)) {
        why = WT_REGULAR_NOT_REGULAR;
    } else if (max_bytes > 0 && static_cast<std::uint64_t>(st.st_size) > max_bytes) {
        why = WT_REGULAR_TOO_LARGE;
    } else {
        const int flags = fcntl(fd, F_GETFL);
        if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) why = WT_REGULAR_UNREADABLE;
    }
    if (why != WT_REGULAR_OK && fd >= 0) {
        close(fd);
        fd = -1;
    }
    if (result) *result = why;
    return fd;
}

Wt_Regular Wt_Read_Regular(const std::string& path, std::size_t max_bytes, std::string* bytes, bool cut) {
    bytes->clear();
    Wt_Regular why;
    const int fd = Wt_Open_Regular(path, cut ? 0 : max_bytes, &why);
    if (fd < 0) return why;
    struct stat st;
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        bytes->reserve(static_cast<std::uint64_t>(st.st_size) < max_bytes ? static_cast<std::size_t>(st.st_size)
                                                                         : max_bytes);
    // A file that grows while it is read is still read only to one byte
    // beyond the bound.
    char buffer[65536];
    for (;;) {
        const std::size_t room = max_bytes + (cut ? 0 : 1) - bytes->size();
        if (room == 0) break;
        const ssize_t got = read(fd, buffer, room < sizeof buffer ? room : sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) why = WT_REGULAR_UNREADABLE;
        if (got <= 0) break;
        bytes->append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    if (why == WT_REGULAR_OK && bytes->size() > max_bytes) why = WT_REGULAR_TOO_LARGE;
    if (why != WT_REGULAR_OK) bytes->clear();
    return why;
}
