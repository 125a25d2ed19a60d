// Opening and reading files that are regular files of bounded size: a FIFO,
// a device (such as a link to /dev/zero), a directory or a file beyond the
// bound is refused at once, never waited on or read without end. The
// platform's readers use it; the layers above read through
// Text_Open_Regular (support/textread.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// How an open or read of a regular file ended.
enum Wt_Regular {
    WT_REGULAR_OK,
    WT_REGULAR_MISSING,      // no file of the name (or no name)
    WT_REGULAR_UNREADABLE,   // there, but it cannot be opened or read
    WT_REGULAR_NOT_REGULAR,  // a directory, device, FIFO or socket
    WT_REGULAR_TOO_LARGE,    // more bytes than the bound
};

// Opens the file read-only (close-on-exec) as a blocking descriptor when it
// is a regular file of at most max_bytes bytes (0: any size); -1 otherwise.
// The open does not wait on a FIFO. *result (when given) tells how it ended.
int Wt_Open_Regular(const std::string& path, std::uint64_t max_bytes, Wt_Regular* result);

// The bytes of the regular file into *bytes. A file of more than max_bytes
// bytes gives WT_REGULAR_TOO_LARGE, or with cut its first max_bytes bytes
// and WT_REGULAR_OK. *bytes is empty on every result but WT_REGULAR_OK.
Wt_Regular Wt_Read_Regular(const std::string& path, std::size_t max_bytes, std::string* bytes, bool cut);
