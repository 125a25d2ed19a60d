// File services: copying and removing files, directory searches with
// wildcards.
#include "platform/rwbfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/regfile.h"
#include "platform/tempfile.h"

namespace {

// ---- Directory searches --------------------------------------------------------

struct Search {
    bool used = false;
    std::vector<std::string> names;  // CP437 names, sorted
    std::vector<int> is_dir;
    std::vector<long long> sizes;
    std::size_t next = 0;
};

std::vector<Search> Searches;

int Take_Slot() {
    for (std::size_t i = 0; i < Searches.size(); ++i)
        if (!Searches[i].used) return static_cast<int>(i);
    Searches.emplace_back();
    return static_cast<int>(Searches.size() - 1);
}

unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

bool Match(const unsigned char* p, const unsigned char* n) {
    // Iterative wildcard match with one back-track point for '*'.
    const unsigned char* star = nullptr;
    const unsigned char* resume = nullptr;
    while (*n) {
        if (*p == '*') {
            star = ++p;
            resume = n;
        } else if (*p == '?' || (*p && Lower(*p) == Lower(*n))) {
            ++p;
            ++n;
        } else if (star) {
            p = star;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == 0;
}

// A name as the program sees it: CP437 for a name stored in UTF-8, the bytes
// as they are otherwise.
std::string Program_Name(const std::string& disk) {
    bool ascii = true, valid = true;
    for (std::size_t i = 0; i < disk.size() && valid;) {
        unsigned char b = static_cast<unsigned char>(disk[i]);
        int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0) valid = false;
        if (more > 0) ascii = false;
        for (int k = 1; k <= more && valid; ++k)
            if (i + k >= disk.size() || (static_cast<unsigned char>(disk[i + k]) & 0xC0) != 0x80) valid = false;
        i += static_cast<std::size_t>(more < 0 ? 1 : more + 1);
    }
    if (ascii || !valid) return disk;
    return cp437::From_Utf8(disk);
}

int Start(DOS_Find_Record* record, const char* pattern, bool directories) {
    if (!record) return 1;
    record->Name = nullptr;
    record->Slot = -1;
    if (!pattern || !*pattern) return 1;
    std::string path = RWB_Native_Path(pattern);
    std::size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string name_pattern = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name_pattern.empty()) return 1;
    DIR* d = opendir(dir.c_str());
    if (!d) {
        std::string converted = cp437::To_Utf8(dir);
        d = opendir(converted.c_str());
        if (!d) return 1;
        dir = converted;
    }
    if (dir.back() != '/') dir += '/';
    // "*.*" and "name.*" match names without a dot as well.
    std::string without_ext;
    if (name_pattern.size() >= 2 && name_pattern.compare(name_pattern.size() - 2, 2, ".*") == 0)
        without_ext = name_pattern.substr(0, name_pattern.size() - 2);

    struct Hit {
        std::string name;
        int is_dir;
        long long size;
    };
    std::vector<Hit> hits;
    while (dirent* e = readdir(d)) {
        std::string disk = e->d_name;
        if (disk == "." || disk == "..") continue;
        std::string name = Program_Name(disk);
        const auto* n = reinterpret_cast<const unsigned char*>(name.c_str());
        bool ok = Match(reinterpret_cast<const unsigned char*>(name_pattern.c_str()), n) ||
                  (!without_ext.empty() && Match(reinterpret_cast<const unsigned char*>(without_ext.c_str()), n));
        if (!ok) continue;
        struct stat st;
        if (stat((dir + disk).c_str(), &st) != 0) continue;
        bool is_dir = S_ISDIR(st.st_mode);
        if (is_dir != directories) continue;
        hits.push_back({name, is_dir ? 1 : 0, static_cast<long long>(st.st_size)});
    }
    closedir(d);
    if (hits.empty()) return 1;
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.name < b.name; });
    int slot = Take_Slot();
    Search& s = Searches[static_cast<std::size_t>(slot)];
    s = Search();
    s.used = true;
    for (Hit& h : hits) {
        s.names.push_back(h.name);
        s.is_dir.push_back(h.is_dir);
        s.sizes.push_back(h.size);
    }
    record->Slot = slot;
    return DOSFindNext(record);
}

}  // namespace

bool DOS_Wildcard_Match(const char* pattern, const char* name) {
    if (!pattern || !name) return false;
    std::string p = pattern;
    const auto* n = reinterpret_cast<const unsigned char*>(name);
    if (Match(reinterpret_cast<const unsigned char*>(p.c_str()), n)) return true;
    if (p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0) {
        p.erase(p.size() - 2);
        return !p.empty() && Match(reinterpret_cast<const unsigned char*>(p.c_str()), n);
    }
    return false;
}

int DOSFindFirstFile(DOS_Find_Record* record, const char* pattern) { return Start(record, pattern, false); }
int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record) { return Start(record, pattern, false); }
int DOSFindFirstDirectory(DOS_Find_Record* record, const char* pattern) { return Start(record, pattern, true); }
int DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record) { return Start(record, pattern, true); }

int DOSFindNext(DOS_Find_Record* record) {
    if (!record || record->Slot < 0 || static_cast<std::size_t>(record->Slot) >= Searches.size()) return 1;
    Search& s = Searches[static_cast<std::size_t>(record->Slot)];
    if (!s.used || s.next >= s.names.size()) return 1;
    record->Name = s.names[s.next].c_str();
    record->Is_Directory = s.is_dir[s.next];
    record->Size = s.sizes[s.next];
    ++s.next;
    return 0;
}

void DOSFindClose(DOS_Find_Record* record) {
    if (!record) return;
    if (record->Slot >= 0 && static_cast<std::size_t>(record->Slot) < Searches.size())
        Searches[static_cast<std::size_t>(record->Slot)] = Search();
    record->Slot = -1;
    record->Name = nullptr;
}

// ---- Copying and removing ------------------------------------------------------

int RWBCopyFile(const char* from, const char* to, int fail_if_exists) {
    if (!from || !to || !*from || !*to) return 0;
    std::string src = RWB_Native_Path(from), dst = RWB_Native_Path(to);
    struct stat st;
    if (fail_if_exists && lstat(dst.c_str(), &st) == 0) return 0;
    int in = Wt_Open_Regular(src, 0, nullptr);
    if (in < 0) return 0;
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return 0;
    }
    int out = Wt_Create_Temp(Wt_Temp_Path(dst));
    if (out < 0) {
        close(in);
        return 0;
    }
    bool ok = true;
    char buffer[65536];
    while (ok) {
        ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; done < got && ok;) {
            const long put = Wt_Write(out, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                Wt_Note_Error(put < 0 ? errno : EIO);  // the copy's reason: a full disk ...
                ok = false;
            } else {
                done += put;
            }
        }
    }
    close(in);
    if (ok && fchmod(out, st.st_mode & 0777) != 0) ok = false;
    if (ok && fail_if_exists && lstat(dst.c_str(), &st) == 0) ok = false;
    return Wt_Commit_Temp(out, dst, ok) == 0 ? 1 : 0;
}

int RWBRemoveFile(const char* path, int flag) {
    (void)flag;
    if (!path || !*path) return -1;
    return std::remove(RWB_Native_Path(path).c_str()) == 0 ? 0 : -1;
}

std::string RWB_Native_Path(const char* path) {
    std::string p = path ? path : "";
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}
