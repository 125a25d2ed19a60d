// Name and current line of an open file for the readers' messages.
#include "support/fileplace.h"

#include <unistd.h>

#include <climits>
#include <cstring>

std::string File_Name_Of(FILE* file) {
    if (!file) return "";
    const int fd = fileno(file);
    if (fd < 0) return "";
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return "";
    target[n] = '\0';
    std::string path(target);
    const char* deleted = " (deleted)";
    const std::size_t d = std::strlen(deleted);
    if (path[0] != '/' || (path.size() > d && path.compare(path.size() - d, d, deleted) == 0)) return "";
    return path;
}

int File_Line_At(FILE* file) {
    if (!file) return 0;
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_SET) != 0) return 0;
    long newlines = 0;
    long read = 0;
    char buffer[4096];
    bool complete = true;
    while (read < at) {
        const long want = at - read < static_cast<long>(sizeof buffer) ? at - read : static_cast<long>(sizeof buffer);
        const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(want), file);
        for (std::size_t i = 0; i < got; ++i) newlines += buffer[i] == '\n';
        read += static_cast<long>(got);
        if (got < static_cast<std::size_t>(want)) {
            complete = false;
            break;
        }
    }
    std::clearerr(file);
    std::fseek(file, at, SEEK_SET);
    if (!complete || newlines >= INT_MAX) return 0;
    return static_cast<int>(newlines) + 1;
}
