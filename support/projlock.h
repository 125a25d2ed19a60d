// Advisory lock of a file that one program at a time may edit (the project
// file): a lock file beside it (its name and ".lock") holds the process id,
// the user and the host of the holder and carries a write lock of the
// system (fcntl) for as long as the holder runs. The system drops that lock
// when the holder ends, however it ends; a lock file left by a process that
// died is therefore found free ("stale") and taken over. Where the file
// system keeps no such locks, the recorded process is looked for on this
// host instead.
//
// The lock file is written in place by its holder, under the lock: the lock
// belongs to the file's one inode, so it cannot be replaced by a renamed
// copy as every other file is.
#pragma once

#include <string>

// Ending of the lock file of a file.
inline constexpr const char* LOCK_FILE_SUFFIX = ".lock";

// Who holds (or held) a lock: process id (0 unknown), user and host names
// (empty when unknown).
struct Lock_Holder {
    long pid = 0;
    std::string user;
    std::string host;
};

// Results of Lock_Take.
inline constexpr int LOCK_TAKEN = 0;        // the lock is ours
inline constexpr int LOCK_TAKEN_STALE = 1;  // ours; the holder recorded had died (in *holder)
inline constexpr int LOCK_HELD = 2;         // another process holds it (in *holder)
inline constexpr int LOCK_FAILED = 3;       // no lock file can be made here (system error in errno)

// The lock file of a file: file + LOCK_FILE_SUFFIX.
std::string Lock_File_Path(const std::string& file);

// Takes the lock of the file for this process, first giving up one this
// process holds. holder (may be NULL) gets the other holder for
// LOCK_HELD and the dead one for LOCK_TAKEN_STALE.
int Lock_Take(const std::string& file, Lock_Holder* holder);

// Gives up the lock this process holds: its lock file is removed (when it is
// still the one locked) and the system's lock dropped. Nothing without one.
void Lock_Release();

// The file whose lock this process holds, or "" without one.
const std::string& Lock_Held_File();

// Reads a lock file's text ("pid N", "user NAME", "host NAME", one a line);
// lines that cannot be read are skipped, a last line without its line end
// as well (it was cut off). True when a process id was read.
bool Lock_Parse(const std::string& text, Lock_Holder* holder);
