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
// copy as every other file is. It is made writable by whoever may write the
// file it locks: a project file (or, while there is none, a project
// directory) that its group may write gives a lock file of its group that
// the group may read and write, whatever the umask says (the umask still
// takes the other bits away); otherwise it is 0644 less the umask.
//
// A lock that cannot be taken is never passed over: a lock file that is a
// symbolic link, a directory or no ordinary file, one that may not be
// written, or a directory where none can be made is LOCK_FAILED with the
// reason in Lock_Last_Failure. Only the lock file this process holds is
// ever removed (the one at the path whose device and inode are those of the
// descriptor it locked); a holder whose lock file was moved aside or
// removed finds out with Lock_Verify before it writes.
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
inline constexpr int LOCK_FAILED = 3;       // no lock can be taken here (Lock_Last_Failure says why)
inline constexpr int LOCK_RETAKEN = 4;      // (Lock_Verify) ours again: the lock file held had gone
// (Lock_Take) the system's lock is ours, but the lock file names a holder on
// another host, whatever its process line holds (its pid 0 when that cannot
// be read), or holds a record without a host that can be read (in *holder,
// its host empty): that holder may still run where the file system keeps no
// locks across hosts. The file is left as found until Lock_Confirm. Only an
// empty lock file is taken without a word (LOCK_TAKEN), and a record naming
// this host as LOCK_TAKEN_STALE whatever its process line.
inline constexpr int LOCK_TAKEN_FOREIGN = 5;

// Why a lock could not be taken.
inline constexpr int LOCK_WHY_SYSTEM = 0;     // a system error (error)
inline constexpr int LOCK_WHY_LINK = 1;       // the lock file is a symbolic link
inline constexpr int LOCK_WHY_DIRECTORY = 2;  // a directory stands in its place
inline constexpr int LOCK_WHY_NOT_FILE = 3;   // it is no ordinary file (a device, a pipe)
inline constexpr int LOCK_WHY_PERMISSION = 4; // it may not be made or written (EACCES, EPERM, EROFS in error)
struct Lock_Failure {
    int why = LOCK_WHY_SYSTEM;
    int error = 0;  // the system's error number at the call that failed (0 none)
};

// Why the last Lock_Take or Lock_Verify gave LOCK_FAILED.
const Lock_Failure& Lock_Last_Failure();

// The lock file of a file: file + LOCK_FILE_SUFFIX.
std::string Lock_File_Path(const std::string& file);

// Takes the lock of the file for this process, first giving up one this
// process holds. holder (may be NULL) gets the other holder for
// LOCK_HELD and the dead one for LOCK_TAKEN_STALE and LOCK_TAKEN_FOREIGN.
// After LOCK_TAKEN_FOREIGN the lock file is byte for byte as found: the
// caller asks whether to take it over, then Lock_Confirm writes this
// process's record, or Lock_Release gives the lock up and leaves the file.
int Lock_Take(const std::string& file, Lock_Holder* holder);

// After LOCK_TAKEN_FOREIGN: writes this process's record into the lock
// file, which from then on is this process's (removed by Lock_Release).
// LOCK_TAKEN_STALE when written, LOCK_FAILED when it could not be (the lock
// is given up; Lock_Last_Failure says why); LOCK_TAKEN when there was
// nothing to confirm.
int Lock_Confirm();

// Before a write of the locked file: whether the lock held is still the
// one at the lock file's path. LOCK_TAKEN when it is (or when no lock is
// held); when the lock file was moved aside or removed, the lock is taken
// anew at the path: LOCK_RETAKEN when that succeeded (the file may have
// been written by another program meanwhile), LOCK_HELD when another
// process holds it now or a record not of this host stands there now (in
// *holder; that file is left as found), LOCK_FAILED when it cannot be taken.
int Lock_Verify(Lock_Holder* holder);

// True when Lock_Verify has found the lock file of the lock held moved
// aside or removed since Lock_Take took it.
bool Lock_Lost_Since_Taken();

// Gives up the lock this process holds: its lock file is removed when the
// file at its path is the one locked (same device and inode as the locked
// descriptor), never another, and the system's lock dropped; a lock taken
// as LOCK_TAKEN_FOREIGN and not confirmed leaves its file as found.
// Nothing without one.
void Lock_Release();

// The file whose lock this process holds, or "" without one.
const std::string& Lock_Held_File();

// Reads a lock file's text ("pid N", "user NAME", "host NAME", one a line);
// lines that cannot be read are skipped, a last line without its line end
// as well (it was cut off). True when a process id was read.
bool Lock_Parse(const std::string& text, Lock_Holder* holder);
