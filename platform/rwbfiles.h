// File services of the environment: copying and removing files, and the
// search of a directory for names that match a wildcard pattern.
#pragma once
#include <string>

// Copies a file. With fail_if_exists set an existing target is kept and the
// copy fails. The copy is written under a temporary name beside the target
// and renamed over it only when complete. Non-zero on success, 0 on failure.
// Backslashes in the paths are taken as separators.
int RWBCopyFile(const char* from, const char* to, int fail_if_exists);
// Removes a file (the flag is accepted and has no effect here). 0 when it
// was removed, -1 otherwise.
int RWBRemoveFile(const char* path, int flag);
// A path as the file system takes it: every backslash turned into "/"
// (NULL gives "").
std::string RWB_Native_Path(const char* path);

// Record of a directory search. Name (its first word) points to the name of
// the entry found, without directory; it stays valid until the next call on
// the record. The other fields are the layer's.
struct DOS_Find_Record {
    const char* Name = nullptr;
    int Is_Directory = 0;
    long long Size = 0;
    int Slot = -1;
};

// Starts a search for files (DOSFindFirstFile) or directories
// (DOSFindFirstDirectory) whose names match the pattern's last part: a
// directory (backslash or slash separated; without one the current
// directory) and a name with the wildcards * and ? compared without regard
// to ASCII case; "*.*" and a trailing ".*" also match names without a dot.
// "." and ".." are never found. Hits come in the order of their names.
// 0 when a first entry was found (the record names it), non-zero when there
// is none; the record need not be closed then. Both argument orders are
// accepted.
int DOSFindFirstFile(DOS_Find_Record* record, const char* pattern);
int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record);
int DOSFindFirstDirectory(DOS_Find_Record* record, const char* pattern);
int DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record);
// Next entry of the search: 0 when one was found, non-zero when none is left.
int DOSFindNext(DOS_Find_Record* record);
// Ends the search and releases what it held; a closed record may be closed
// again.
void DOSFindClose(DOS_Find_Record* record);

// True when the name matches the wildcard pattern as DOSFindFirstFile
// compares them.
bool DOS_Wildcard_Match(const char* pattern, const char* name);
