// Temporary files of atomic writes at the platform level: named after their
// target (its name and ".wt~") in the target's directory, so a leftover of a
// killed run is found and replaced by the next write of the same file.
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

// Ends an atomic write on the descriptor of the target's temporary file:
// with ok, syncs it to disk, closes it and renames it over the target; else,
// or when a step fails, closes and removes it. 0 when the target now holds
// the new content, 1 when it was left as it was.
int Wt_Commit_Temp(int fd, const std::string& target, bool ok);
