// The tests' file helpers.
#include "kit/files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

std::string Kit_Read_File(const std::string& path) {
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
    return bytes;
}

void Kit_Write_File(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        ADD_FAILURE() << "cannot write " << path;
        return;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) ADD_FAILURE() << "short write " << path;
}

bool Kit_Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void Kit_Remove_Tree(const std::string& dir) {
    if (dir.empty()) return;
    chmod(dir.c_str(), 0700);  // a test may have left it read-only
    std::vector<std::string> names;
    if (DIR* h = opendir(dir.c_str())) {
        while (dirent* e = readdir(h)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(dir + "/" + n);
        }
        closedir(h);
    }
    for (const auto& n : names) {
        struct stat st;
        if (lstat(n.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            chmod(n.c_str(), 0700);
            Kit_Remove_Tree(n);
        } else {
            unlink(n.c_str());
        }
    }
    rmdir(dir.c_str());
}

std::string Kit_Stream_Bytes(FILE* f) {
    if (!f) return std::string();
    std::fflush(f);
    std::rewind(f);
    return Kit_Stream_Rest(f);
}

std::string Kit_Stream_Rest(FILE* f) {
    std::string bytes;
    if (!f) return bytes;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    return bytes;
}

FILE* Kit_Stream_Of(const std::string& bytes) {
    FILE* f = std::tmpfile();
    if (!f) {
        ADD_FAILURE() << "cannot make a temporary stream";
        return nullptr;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

std::string Kit_With_Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string Kit_Stderr_Of(const std::function<void()>& calls) {
    // Standard error alone is flushed around the calls: a capture that
    // flushed every stream would reach into the streams another thread
    // writes meanwhile (the list's writer writes its own unlocked).
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = capture ? dup(2) : -1;
    if (!capture || saved < 0 || dup2(fileno(capture), 2) < 0) {
        ADD_FAILURE() << "standard error cannot be captured";
        if (saved >= 0) close(saved);
        if (capture) std::fclose(capture);
        calls();
        return std::string();
    }
    calls();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    const std::string said = Kit_Stream_Bytes(capture);
    std::fclose(capture);
    return said;
}

Kit_Scratch::Kit_Scratch(const char* tag, bool in_memory) {
    const char* under = in_memory && Kit_Exists("/dev/shm") ? "/dev/shm/" : "/tmp/";
    std::string tmpl = under + std::string(tag) + "_XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch directory " << tmpl;
        return;
    }
    dir_ = buf.data();
}

Kit_Scratch::~Kit_Scratch() { Kit_Remove_Tree(dir_); }

std::string Kit_Scratch::Write(const std::string& name, const std::string& bytes) const {
    std::string path = File(name);
    Kit_Write_File(path, bytes);
    return path;
}

std::string Kit_Scratch::Dir(const std::string& name) const {
    const std::string path = File(name);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) ADD_FAILURE() << "cannot make the directory " << path;
    return path;
}

std::set<std::string> Kit_Scratch::Names() const {
    std::set<std::string> names;
    if (DIR* h = opendir(dir_.c_str())) {
        while (dirent* e = readdir(h)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.insert(n);
        }
        closedir(h);
    }
    return names;
}

Kit_Working_Dir::Kit_Working_Dir(const std::string& dir) {
    std::error_code error;
    old_ = std::filesystem::current_path(error).string();
    std::filesystem::current_path(dir, error);
    if (error) ADD_FAILURE() << "cannot change into " << dir;
}

Kit_Working_Dir::~Kit_Working_Dir() {
    std::error_code ignored;
    if (!old_.empty()) std::filesystem::current_path(old_, ignored);
}

int Kit_Kill_Hook(const char*) {
    if (++Kit_Kill_Calls == Kit_Kill_At) _exit(9);
    return 0;
}
