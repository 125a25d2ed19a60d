// Temporary files of atomic writes at the platform level: named after their
// target (its name and ".wt~") in the target's directory, so a leftover of a
// killed run is found and replaced by the next write of the same file. The
// sync to disk and the rename over the target happen here and nowhere else.
#pragma once

#include <string>

// Ending of every temporary file of an atomic write.
inline constexpr const char* WT_TEMP_SUFFIX = ".wt~";

// The temporary file of a target: target + WT_TEMP_SUFFIX.
std::string Wt_Temp_Path(const std::string& target);

// Creates the temporary file of the given name for writing, first removing a
// leftover of that name (never writing through it: it may be a link); its
// descriptor with the given permissions (less the umask), or -1.
int Wt_Create_Temp(const std::string& temp, int mode = 0600);

// Syncs the descriptor's file to disk; 0 on success.
int Wt_Sync(int fd);

// Renames the finished temporary file over the target; 0 on success. On
// failure both files stay as they were.
int Wt_Replace(const std::string& temp, const std::string& target);

// Ends an atomic write on the descriptor of the target's temporary file:
// with ok, syncs it to disk, closes it and renames it over the target; else,
// or when a step fails, closes and removes it. 0 when the target now holds
// the new content, 1 when it was left as it was.
int Wt_Commit_Temp(int fd, const std::string& target, bool ok);

// Test hook: every sync of an atomic write calls the hook instead of the
// system's fsync (NULL restores fsync). A hook that returns non-zero makes
// the sync fail.
void Wt_Set_Sync_Hook(int (*hook)(int fd));
