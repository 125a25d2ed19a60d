// Atomic replacement of a file, the one way every file format saves: the new
// content goes to a temporary file beside it, named after it (its name and
// ".wt~"), which gets the file's permissions, is synced to disk and is
// renamed over the file only after a complete, error-free write; on an error
// the temporary is removed and the old file stays. A temporary left by a
// killed run is found by its name: the next save of the same file removes
// it, and a start removes those of the project (a start keeps a whole new
// version of the project file under a name of its own first). After the rename the
// directory is synced, so the new file survives a power loss. A target
// that is a symbolic link is followed: the file it names is replaced in its
// own directory and the link stays. Saves may run on several threads at
// once, each stream used by one thread at a time (it may be opened on one
// and committed on another); the reason of a failure is the thread's own.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/tempfile.h"

// Ending of every temporary file of an atomic save.
inline constexpr const char* ATOMIC_TEMP_SUFFIX = WT_TEMP_SUFFIX;

// The temporary file of a target: target + ATOMIC_TEMP_SUFFIX.
std::string Atomic_Temp_Path(const std::string& target);

// Whether the name is that of a temporary file (it ends in
// ATOMIC_TEMP_SUFFIX): a file staged under such a name, which its caller
// puts in place later, is written under that name alone.
bool Atomic_Is_Temp_Name(const std::string& path);
// The file an atomic write of the target writes into until its commit: the
// target's temporary, or the target itself when its name is a temporary's
// (never a temporary of a temporary).
std::string Atomic_Write_Path(const std::string& target);

// Creates the temporary file of the target (Atomic_Write_Path) for writing
// in the given fopen mode ("w" or "wb"), first removing a leftover of an
// earlier run. It gets
// the target's permissions, or those of a new file. NULL when it cannot be
// created (nothing is left behind). The stream writes through Wt_Write and
// keeps the system's reason of its first write that failed, which its
// commit reports whatever other calls did meanwhile; it has no fileno.
FILE* Atomic_Open(const std::string& target, const char* mode);

// Results of Atomic_Commit: the target holds the new content; the write
// failed (or was abandoned); everything was written but the rename failed.
// In both failures the target was left as it was and the temporary removed.
// ATOMIC_NOT_SYNCED: the target holds the new content, but its directory
// could not be synced (a power loss may bring the old file back).
inline constexpr int ATOMIC_DONE = 0;
inline constexpr int ATOMIC_FAILED = 1;
inline constexpr int ATOMIC_NOT_RENAMED = 2;
inline constexpr int ATOMIC_NOT_SYNCED = 3;

// Ends an atomic write begun by Atomic_Open: with ok, flushes, checks the
// stream, syncs the file to disk, closes it, renames it over the target and
// syncs the directory; else, or when a step before the rename fails, closes
// and removes it. ATOMIC_DONE when the target now holds the new content for
// good, else ATOMIC_FAILED, ATOMIC_NOT_RENAMED or ATOMIC_NOT_SYNCED; the
// system's reason is then Atomic_Last_Error (called at once after a write
// of the stream failed, with ok false, it takes that reason from errno).
int Atomic_Commit(FILE* file, const std::string& target, bool ok);

// Copies of what atomic saves wrote, for a caller that uses the content at
// once (and so need not read the files back): from Atomic_Keep_Copies on,
// every stream the calling thread opens by Atomic_Open keeps the bytes
// written through it (the streams of other threads are saved as always),
// and each one committed in place (ATOMIC_DONE or ATOMIC_NOT_SYNCED) hands
// them over under its target's name. With sync_later these streams are
// committed (checked, flushed, closed and renamed) without syncing the file
// and its directory: the caller syncs each target with Atomic_Sync_Path
// before it relies on it (a set of files put in place later, the syncs
// made once then). Atomic_Take_Copies ends the keeping and returns the
// copies in the order of their commits (a stream still open then hands
// over nothing).
struct Atomic_Copy {
    std::string target;
    std::string bytes;
};
void Atomic_Keep_Copies(bool sync_later);
std::vector<Atomic_Copy> Atomic_Take_Copies();
// The copies handed over since Atomic_Keep_Copies (or the last call); the
// keeping goes on.
std::vector<Atomic_Copy> Atomic_Take_Copies_So_Far();
// Hands the bytes written through the stream (one of Atomic_Open's) to tap
// as they go to the file, from its next write on, in the order written;
// a stream tapped keeps no copy. Bytes that could not be written are not
// handed. False when the stream is none of Atomic_Open's.
bool Atomic_Tap(FILE* file, std::function<void(const char* data, std::size_t size)> tap);
// Syncs the file (not followed when it is a symbolic link) and its
// directory to disk, through the hooks of an atomic write; 0, or the
// system's error number (also in Atomic_Last_Error).
int Atomic_Sync_Path(const std::string& path);

// Notes the system's reason of a write of the stream that failed, taken
// at the failing call (0 is ignored; the first reason noted since
// Atomic_Open stays).
void Atomic_Note_Error(int error);

// The system's error number of the step that made the calling thread's
// last atomic save fail (0 when it succeeded or no number is known).
int Atomic_Last_Error();

// When the write of the stream that the last commit reported failed: its
// place among the failed writes of the process (1 the first, 2 the next
// ...), so that of several files written at once the one that failed
// first is named; 0 when its failure was no write of its stream.
unsigned long Atomic_Last_Failure_Order();

// The reason of an error number as the program's messages give it (code
// page 437): Error_Text of support/errtext.h, the one table of reasons.
const char* Atomic_Error_Text(int error);

// Atomic_Open and Atomic_Commit with a temporary file of a name of its own
// (a file in the target's directory whose name a format fixes); the same
// name as the target only for a target named as a temporary.
FILE* Atomic_Open_Temp(const std::string& target, const std::string& temp, const char* mode);
int Atomic_Commit_Temp(FILE* file, const std::string& temp, const std::string& target, bool ok);

// Creates the temporary file of the given name (a name ending in
// ATOMIC_TEMP_SUFFIX) for writing, first removing a leftover of that name;
// its descriptor with the permissions 0600, or -1.
int Atomic_Create_Temp(const std::string& temp);

// Flushes and syncs an open stream to disk; 0 on success. (The sync goes
// through Wt_Sync, whose test hook sees it.)
int Atomic_Sync(FILE* file);

// Removes the temporaries of atomic saves in the directory whose names
// begin with the prefix (every one for an empty prefix). Returns the number
// removed.
int Atomic_Remove_Leftovers(const char* directory, const char* prefix);
// The same, keeping the temporaries of the names given (names in the
// directory, e.g. staged files that a marker names).
int Atomic_Remove_Leftovers(const char* directory, const char* prefix, const std::vector<std::string>& keep);
