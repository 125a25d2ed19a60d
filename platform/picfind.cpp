// The picture directories and the lookup of a picture's file.
#include "platform/picfind.h"

#include <vector>

#include "platform/filefind.h"
#include "platform/rwbenv.h"

namespace {

std::vector<std::string> picture_dirs;

}  // namespace

std::string Wt_Find_Picture(const char* name) {
    if (!name || !*name) return "";
    std::string found = Find_File_Nocase(name);
    if (!found.empty()) return found;
    if (Is_Path_Sep(name[0])) return "";
    std::vector<std::string> dirs = picture_dirs;
    for (const char* var : {"DATA", "EXEC"})
        if (const char* d = RWBGetEnv(var); d && *d) dirs.emplace_back(d);
    for (const std::string& dir : dirs) {
        found = Find_File_Nocase((dir + RWB_PATH_SEP + name).c_str());
        if (!found.empty()) return found;
    }
    return "";
}

void Wt_Add_Picture_Dir(const char* dir) {
    if (dir && *dir) picture_dirs.emplace_back(dir);
}
