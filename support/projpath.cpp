// Project base name, project file paths by suffix and temporary files.
#include "support/projpath.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/rwbenv.h"
#include "support/atomfile.h"
#include "support/textread.h"

namespace {

Proj_Base_Name Base_Name = {0, ""};
char Directory[PROJ_MAX_PATH + 1] = "";
char Path_Buffer[PROJ_MAX_PATH + 1] = "";

constexpr int TEMP_SLOTS = 5;
struct Temp_Slot {
    FILE* file;
    char path[PROJ_MAX_PATH + 1];
};
Temp_Slot Temp_Slots[TEMP_SLOTS] = {};

// Base name + suffix; false when it exceeds the length limit.
bool Full_Path(const char* suffix, std::string* path) {
    *path = Base_Name.name;
    if (suffix) *path += suffix;
    return path->size() <= static_cast<std::size_t>(PROJ_MAX_PATH);
}

void Copy_Limited(char* destination, const std::string& text) {
    std::size_t n = text.size() > static_cast<std::size_t>(PROJ_MAX_PATH) ? PROJ_MAX_PATH : text.size();
    std::memcpy(destination, text.data(), n);
    destination[n] = '\0';
}

// Copies a file through a temporary name beside the target, which replaces
// the target only when the copy is complete; with fail_if_exists an existing
// target is kept and the copy fails. Non-zero on success.
// The environment's copy service belongs in the platform layer; until it
// offers one, the copy is made here.
int Copy_File(const char* from, const char* to, int fail_if_exists) {
    struct stat st;
    if (fail_if_exists && lstat(to, &st) == 0) return 0;
    // Opened without waiting (a FIFO without a writer would hold the
    // copy); only a regular file is copied.
    int in = open(from, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return 0;
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return 0;
    }
    const int flags = fcntl(in, F_GETFL);
    if (flags != -1) fcntl(in, F_SETFL, flags & ~O_NONBLOCK);
    const std::string temp = Atomic_Temp_Path(to);
    int out = Atomic_Create_Temp(temp);
    if (out < 0) {
        close(in);
        return 0;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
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
        if (!ok) break;
    }
    close(in);
    if (ok && fchmod(out, st.st_mode & 07777) != 0) {
        // The copy keeps the temporary file's own permissions.
    }
    if (ok && fail_if_exists && lstat(to, &st) == 0) ok = false;
    return Wt_Commit_Temp(out, to, ok) == 0 ? 1 : 0;
}

// The directory for temporary files: TEMP, else /tmp.
std::string Temp_Directory() {
    const char* temp = RWBGetEnv("TEMP");
    std::string dir = (temp && *temp) ? temp : "/tmp";
    while (dir.size() > 1 && Is_Path_Sep(dir.back())) dir.pop_back();
    return dir;
}

// Creates a new empty file with a unique name in the directory; its open
// descriptor, or -1. The path goes into path.
int Create_Unique(const std::string& dir, const char* prefix, std::string* path) {
    *path = dir;
    if (path->empty() || !Is_Path_Sep(path->back())) *path += RWB_PATH_SEP;
    *path += prefix;
    *path += "XXXXXX";
    if (path->size() > static_cast<std::size_t>(PROJ_MAX_PATH)) return -1;
    return mkstemp(path->data());
}

int Create_Temp(std::string* path) {
    int fd = Create_Unique(Temp_Directory(), "RWB", path);
    if (fd < 0) fd = Create_Unique("/tmp", "RWB_", path);
    return fd;
}

}  // namespace

const Proj_Base_Name* Proj_Set_Base_Name(const char* path) {
    std::size_t len = path ? strnlen(path, PROJ_MAX_PATH) : 0;
    std::memcpy(Base_Name.name, path ? path : "", len);
    Base_Name.name[len] = '\0';
    Base_Name.length = static_cast<unsigned int>(len);

    const char* name = Base_Name.name;
    const char* sep = nullptr;
    for (const char* p = name; *p; ++p)
        if (Is_Path_Sep(*p)) sep = p;
    if (sep) {
        std::size_t n = static_cast<std::size_t>(sep - name);
        if (n == 0 && *sep == '/') n = 1;  // a name directly under the root
        std::memcpy(Directory, name, n);
        Directory[n] = '\0';
    } else if (const char* colon = std::strrchr(name, ':')) {
        std::size_t n = static_cast<std::size_t>(colon - name) + 1;
        std::memcpy(Directory, name, n);
        Directory[n] = '\0';
    } else if (!getcwd(Directory, sizeof Directory)) {
        Directory[0] = '\0';
    }
    return &Base_Name;
}

const Proj_Base_Name* Proj_Get_Base_Name() { return &Base_Name; }

const char* Proj_Get_Directory() { return Directory; }

char* Proj_Make_Path(char* destination, const char* suffix, int size) {
    if (!destination || size < 1) return nullptr;
    std::string path = Base_Name.name;
    if (suffix) path += suffix;
    std::size_t room = static_cast<std::size_t>(size) - 1;
    std::size_t n = path.size() < room ? path.size() : room;
    std::memcpy(destination, path.data(), n);
    destination[n] = '\0';
    return n == path.size() ? destination : nullptr;
}

const char* Proj_Path(const char* suffix) {
    std::string path;
    if (!Full_Path(suffix, &path)) return nullptr;
    Copy_Limited(Path_Buffer, path);
    return Path_Buffer;
}

FILE* Proj_Open_File(const char* suffix, const char* mode) {
    std::string path;
    if (!mode || !Full_Path(suffix, &path)) return nullptr;
    // Reading takes a regular file of bounded size only (no wait on a FIFO).
    if (mode[0] == 'r' && !std::strchr(mode, '+')) return Text_Open_Regular(path, nullptr);
    return std::fopen(path.c_str(), mode);
}

int Proj_File_Exists(const char* suffix) {
    const char* path = Proj_Path(suffix);
    return path && access(path, F_OK) == 0 ? 1 : 0;
}

int Proj_Remove_File(const char* suffix) {
    const char* path = Proj_Path(suffix);
    return path && std::remove(path) == 0 ? 0 : 1;
}

int Proj_Copy_File(const char* suffix_from, const char* suffix_to, int flag) {
    std::string from, to;
    if (!Full_Path(suffix_from, &from) || !Full_Path(suffix_to, &to)) return 0;
    return Copy_File(from.c_str(), to.c_str(), flag) != 0 ? 1 : 0;
}

int Proj_Rename_File(const char* suffix_from, const char* suffix_to) {
    std::string from, to;
    if (!Full_Path(suffix_from, &from) || !Full_Path(suffix_to, &to)) return 0;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int Proj_Remove_Matching(const char* suffix_pattern) {
    std::string pattern;
    if (!Full_Path(suffix_pattern, &pattern)) return -1;
    std::size_t name_start = 0;
    std::size_t sep = pattern.find_last_of("/\\");
    if (sep != std::string::npos) {
        name_start = sep + 1;
    } else {
        std::size_t colon = pattern.find(':');
        if (colon != std::string::npos) name_start = colon + 1;
    }
    std::string dir_part = pattern.substr(0, name_start);
    // Only * and ? are wildcards; every other byte of the name stands for itself.
    std::string name_pattern;
    for (char c : pattern.substr(name_start)) {
        if (c == '[' || c == ']') name_pattern += '\\';
        name_pattern += c;
    }
    std::string dir_name = dir_part;
    if (dir_name.size() > 1 && Is_Path_Sep(dir_name.back())) dir_name.pop_back();
    if (dir_name.empty()) dir_name = ".";
    DIR* dir = opendir(dir_name.c_str());
    if (!dir) return 0;
    int count = 0;
    while (struct dirent* entry = readdir(dir)) {
        const char* found = entry->d_name;
        if (std::strcmp(found, ".") == 0 || std::strcmp(found, "..") == 0) continue;
        if (fnmatch(name_pattern.c_str(), found, 0) != 0) continue;
        std::string path = dir_part + found;
        if (path.size() > static_cast<std::size_t>(PROJ_MAX_PATH)) continue;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        ++count;
        unlink(path.c_str());
    }
    closedir(dir);
    return count;
}

char* Temp_Make_Name(char* destination) {
    if (!destination) return nullptr;
    std::string path;
    int fd = Create_Temp(&path);
    if (fd < 0) return nullptr;
    close(fd);
    unlink(path.c_str());
    Copy_Limited(destination, path);
    return destination;
}

FILE* Temp_Open_File(const char* mode) {
    Temp_Slot* slot = nullptr;
    for (Temp_Slot& s : Temp_Slots)
        if (!s.file) {
            slot = &s;
            break;
        }
    if (!slot) return nullptr;
    std::string path;
    int fd = Create_Temp(&path);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, mode ? mode : "w+b");
    if (!file) {
        close(fd);
        unlink(path.c_str());
        return nullptr;
    }
    slot->file = file;
    Copy_Limited(slot->path, path);
    return file;
}

int Temp_Close_File(FILE* file) {
    if (!file) return 0;
    for (Temp_Slot& s : Temp_Slots) {
        if (s.file != file) continue;
        int closed = std::fclose(file);
        std::remove(s.path);
        s.file = nullptr;
        s.path[0] = '\0';
        return closed == 0 ? 1 : 0;
    }
    return 0;
}
