// The tests' file helpers: whole files and streams read and written as
// bytes, a scratch directory that lives as long as the test that made it,
// and the working directory for a scope.
#pragma once
#include <cstdio>
#include <functional>
#include <set>
#include <string>

// Every test program that uses the kit starts each test from the kit's
// module state, the host's services among it (state.h).
#include "kit/state.h"

// The bytes of a file; empty when it cannot be read (a missing file reads
// as empty, so a test can compare without checking first).
std::string Kit_Read_File(const std::string& path);
// Writes the bytes as the whole file; a test failure when it cannot.
void Kit_Write_File(const std::string& path, const std::string& bytes);
// Whether the path names an existing file or directory.
bool Kit_Exists(const std::string& path);
// Removes a directory with everything below it, read-only directories
// included (no shell).
void Kit_Remove_Tree(const std::string& dir);

// Everything in an open stream from its start (written data flushed); the
// stream is left at its end.
std::string Kit_Stream_Bytes(FILE* f);
// The rest of an open stream from where it stands.
std::string Kit_Stream_Rest(FILE* f);
// A temporary stream holding the bytes, at its start; the caller closes it.
FILE* Kit_Stream_Of(const std::string& bytes);

// Every LF as CR LF.
std::string Kit_With_Crlf(const std::string& text);
// What the calls write to standard error (message boxes echo there).
std::string Kit_Stderr_Of(const std::function<void()>& calls);

// A fresh directory under /tmp named after the tag, removed with the object;
// in memory (under /dev/shm, when there is one) for tests that write
// thousands of small files.
class Kit_Scratch {
public:
    explicit Kit_Scratch(const char* tag = "wt_test", bool in_memory = false);
    ~Kit_Scratch();
    Kit_Scratch(const Kit_Scratch&) = delete;
    Kit_Scratch& operator=(const Kit_Scratch&) = delete;
    const std::string& path() const { return dir_; }
    // The path of a file in the directory.
    std::string File(const std::string& name) const { return dir_ + "/" + name; }
    // Writes a file in the directory and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // Makes a directory below it (with its parents) and returns its path.
    std::string Dir(const std::string& name) const;
    // The names of the entries in the directory.
    std::set<std::string> Names() const;

private:
    std::string dir_;
};

// The directory as the working directory for the scope; the old one comes
// back afterwards.
class Kit_Working_Dir {
public:
    explicit Kit_Working_Dir(const std::string& dir);
    ~Kit_Working_Dir();
    Kit_Working_Dir(const Kit_Working_Dir&) = delete;
    Kit_Working_Dir& operator=(const Kit_Working_Dir&) = delete;

private:
    std::string old_;
};

// A fault hook (for Wt_Set_Fault_Hook) that ends the process as a kill -9
// would, with status 9 and nothing cleaned up, at the Kit_Kill_At-th call it
// is asked about (Kit_Kill_Calls counts them; set it to 0 first).
inline int Kit_Kill_At = 0;
inline int Kit_Kill_Calls = 0;
int Kit_Kill_Hook(const char* call);
