// The tests' file helpers.
#include "kit/files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

std::string Kit_With_Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string Kit_Stderr_Of(const std::function<void()>& calls) {
    ::testing::internal::CaptureStderr();
    calls();
    return ::testing::internal::GetCapturedStderr();
}

Kit_Scratch::Kit_Scratch(const char* tag) {
    std::string tmpl = std::string("/tmp/") + tag + "_XXXXXX";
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
