// Atomic replacement of a file: the new content goes to a temporary file
// beside it, named after it (its name and ".wt~"), which is synced to disk
// and renamed over the file only after a complete, error-free write. A
// temporary left by a killed run is found by its name: the next save of the
// same file removes it, and a start removes those of the project.
#pragma once

#include <cstdio>
#include <string>

#include "platform/tempfile.h"

// Ending of every temporary file of an atomic save.
inline constexpr const char* ATOMIC_TEMP_SUFFIX = WT_TEMP_SUFFIX;

// The temporary file of a target: target + ATOMIC_TEMP_SUFFIX.
std::string Atomic_Temp_Path(const std::string& target);

// Creates the temporary file of the target for writing in the given fopen
// mode ("w" or "wb"), first removing a leftover of an earlier run. It gets
// the target's permissions, or those of a new file. NULL when it cannot be
// created (nothing is left behind).
FILE* Atomic_Open(const std::string& target, const char* mode);

// Ends an atomic write begun by Atomic_Open: with ok, flushes, checks the
// stream, syncs the file to disk, closes it and renames it over the target;
// else, or when a step fails, closes and removes it. 0 when the target now
// holds the new content, 1 when it was left as it was.
int Atomic_Commit(FILE* file, const std::string& target, bool ok);

// Creates the temporary file of the given name (a name ending in
// ATOMIC_TEMP_SUFFIX) for writing, first removing a leftover of that name;
// its descriptor with the permissions 0600, or -1.
int Atomic_Create_Temp(const std::string& temp);

// Flushes and syncs an open stream to disk; 0 on success.
int Atomic_Sync(FILE* file);

// Removes the temporaries of atomic saves in the directory whose names
// begin with the prefix (every one for an empty prefix). Returns the number
// removed.
int Atomic_Remove_Leftovers(const char* directory, const char* prefix);
