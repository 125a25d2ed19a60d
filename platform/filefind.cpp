// Case-insensitive file lookup, component by component.
#include "platform/filefind.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <vector>

#include "platform/cp437.h"
#include "platform/rwbenv.h"

static bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

static bool Same_Nocase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

static bool Has_High_Bytes(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

std::string Find_File_Nocase(const char* path) {
    if (!path || !*path) return "";
    std::string norm(path);
    for (char& c : norm)
        if (Is_Path_Sep(c)) c = '/';
    if (Exists(norm)) return norm;
    if (Has_High_Bytes(norm)) {
        std::string utf8 = cp437::To_Utf8(norm);
        if (Exists(utf8)) return utf8;
    }

    std::vector<std::string> parts;
    std::string cur;
    for (char c : norm) {
        if (c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    if (parts.empty()) return "";

    const bool absolute = norm[0] == '/';
    std::string result = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string dir = result.empty() ? "." : result;
        std::string joined = result + (result.empty() || result.back() == '/' ? "" : "/");
        if (part == "." || part == ".." || Exists(joined + part)) {
            result = joined + part;
            continue;
        }
        std::string want = Has_High_Bytes(part) ? cp437::To_Utf8(part) : part;
        if (Exists(joined + want)) {
            result = joined + want;
            continue;
        }
        DIR* d = ::opendir(dir.c_str());
        if (!d) return "";
        std::string found;
        while (struct dirent* e = ::readdir(d)) {
            std::string name(e->d_name);
            if (Same_Nocase(name, part) || Same_Nocase(name, want)) {
                found = name;
                break;
            }
        }
        ::closedir(d);
        if (found.empty()) return "";
        result = joined + found;
    }
    return Exists(result) ? result : "";
}
