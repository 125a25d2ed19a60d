// The tests' file helpers: whole files read and written as bytes, and a
// scratch directory that lives as long as the test that made it.
#pragma once
#include <functional>
#include <string>

// The bytes of a file; empty when it cannot be read (a missing file reads
// as empty, so a test can compare without checking first).
std::string Kit_Read_File(const std::string& path);
// Writes the bytes as the whole file; a test failure when it cannot.
void Kit_Write_File(const std::string& path, const std::string& bytes);
// Whether the path names an existing file or directory.
bool Kit_Exists(const std::string& path);
// Removes a directory with everything below it (no shell).
void Kit_Remove_Tree(const std::string& dir);

// Every LF as CR LF.
std::string Kit_With_Crlf(const std::string& text);
// What the calls write to standard error (message boxes echo there).
std::string Kit_Stderr_Of(const std::function<void()>& calls);

// A fresh directory under /tmp named after the tag, removed with the object.
class Kit_Scratch {
public:
    explicit Kit_Scratch(const char* tag = "wt_test");
    ~Kit_Scratch();
    Kit_Scratch(const Kit_Scratch&) = delete;
    Kit_Scratch& operator=(const Kit_Scratch&) = delete;
    const std::string& path() const { return dir_; }
    // The path of a file in the directory.
    std::string File(const std::string& name) const { return dir_ + "/" + name; }
    // Writes a file in the directory and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string dir_;
};
