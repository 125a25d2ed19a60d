// Temporary files of atomic writes at the platform level: named after their
// target (its name and ".wt~") in the target's directory, so a leftover of a
// killed run is found and replaced by the next write of the same file. The
// sync to disk, the rename over the target and the sync of the target's
// directory happen here and nowhere else. A target that is a symbolic link
// is followed: the file it names is replaced, in its own directory, and the
// link stays.
#pragma once

#include <string>

// Ending of every temporary file of an atomic write.
inline constexpr const char* WT_TEMP_SUFFIX = ".wt~";

// The file a write of the target replaces: the target itself, or, when it
// is a symbolic link (also one to a file not yet there), the file the chain
// of links names (at most 40 links; a longer chain or a loop gives the
// target itself, whose write then fails at the rename or replaces the link).
std::string Wt_Resolve_Target(const std::string& target);

// The temporary file of a target: the resolved target + WT_TEMP_SUFFIX.
std::string Wt_Temp_Path(const std::string& target);

// Creates the temporary file of the given name for writing, first removing a
// leftover of that name (never writing through it: it may be a link); its
// descriptor with the given permissions (less the umask), or -1.
int Wt_Create_Temp(const std::string& temp, int mode = 0600);

// Syncs the descriptor's file to disk; 0 on success.
int Wt_Sync(int fd);

// Renames the finished temporary file over the (resolved) target; 0 on
// success. On failure both files stay as they were.
int Wt_Replace(const std::string& temp, const std::string& target);

// Syncs the directory of the (resolved) target to disk, so that a rename
// into it survives a power loss; 0 on success (also where the file system
// cannot sync a directory).
int Wt_Sync_Directory(const std::string& target);

// Ends an atomic write on the descriptor of the target's temporary file:
// with ok, syncs it to disk, closes it, renames it over the target and
// syncs the directory; else, or when a step before the rename fails, closes
// and removes it. 0 when the target now holds the new content for good,
// 1 when it was left as it was, 2 when it holds the new content but the
// directory could not be synced (the rename may be lost on a power loss).
int Wt_Commit_Temp(int fd, const std::string& target, bool ok);

// One write of the bytes to the descriptor of an atomic write, as write(2)
// (a part written, or -1 with errno); the free space of the test hook
// below counts here. Every writer of a temporary file writes through it.
long Wt_Write(int fd, const void* data, unsigned long size);

// Test hook: from now on the atomic writes find this many bytes free on
// the disk, as a disk that fills: a write beyond them writes what fits and
// the next one fails with ENOSPC. Negative: no limit (the disk's own).
void Wt_Set_Free_Space(long long bytes);

// The system's error number of the step that made the last atomic write of
// the calling thread fail (ENOSPC, EROFS, EACCES ...), 0 after a write that
// succeeded or when no number is known. Each write clears it when it
// creates its temporary. Each thread has its own, as it has its own errno.
int Wt_Last_Error();
// Notes the error number of a failed step (0 keeps the one noted; the
// first one noted since the temporary was created stays).
void Wt_Note_Error(int error);
// Forgets the error number noted (a commit begins with the reason of its
// own file, whatever the writes of other files noted meanwhile).
void Wt_Clear_Error();

// Test hook: every sync of an atomic write calls the hook instead of the
// system's fsync (NULL restores fsync). A hook that returns non-zero makes
// the sync fail.
void Wt_Set_Sync_Hook(int (*hook)(int fd));

// Names of the system calls of an atomic write, in the order a write makes
// them, as the fault hook sees them: "open" (the temporary), "fchmod" (its
// permissions), "write" (the content handed to the system), "fsync" (the
// file), "close", "rename", "open-dir" and "fsync-dir" (the directory).
// Test hook: before each of these calls the hook is asked with the call's
// name; a non-zero result is an error number with which the call fails
// as if the system had refused it (NULL: no faults).
void Wt_Set_Fault_Hook(int (*hook)(const char* call));
// The error number the fault hook gives for the call, 0 without a hook.
int Wt_Fault(const char* call);
