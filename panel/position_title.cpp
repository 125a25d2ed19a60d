// Reading the position's title from the title file (position_title.h).
#include "panel/position_title.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "panel/main.h"
#include "panel/run_state.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "platform/rwbenv.h"
#include "support/textread.h"

namespace {

// Bytes of the title file's first line read at most.
constexpr std::size_t TITLE_LINE_LIMIT = 97;

}  // namespace

std::string Project_Directory_Text() {
    std::string path;
    struct stat here{}, named{};
    const char* pwd = RWBGetEnv("PWD");
    if (pwd && pwd[0] == '/' && stat(".", &here) == 0 && stat(pwd, &named) == 0 && here.st_dev == named.st_dev &&
        here.st_ino == named.st_ino)
        path = pwd;
    if (path.empty()) {
        std::string buffer(4096, '\0');
        if (getcwd(buffer.data(), buffer.size())) path = buffer.c_str();
    }
    if (path.empty()) path = ".";
    // The path as the user named it; the list's escape byte of its markup
    // is no character of a path either.
    std::string shown = File_Name_Text(path);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) == 0xCE) c = '?';
    return shown;
}

std::string Position_Frame_Title(const Panel_Run_State& run) {
    std::string title = run.identity.position_title;
    if (!run.identity.project_directory.empty()) title += " - " + run.identity.project_directory;
    return title;
}

void Read_Position_Title(Panel_Run_State& run) {
    run.identity.position_title[0] = '\0';
    run.identity.project_directory.clear();
    char name[PROJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, "%s_%02d.txt", run.identity.component_id, run.identity.file_id);
    Text_Reader r;
    if (!Text_Open(r, name)) {
        // No title written: the position is named by its component and
        // file number, and where it lies.
        std::snprintf(run.identity.position_title, sizeof run.identity.position_title, "Position %s %d",
                      run.identity.component_name, run.identity.file_id);
        run.identity.project_directory = Project_Directory_Text();
        return;
    }
    // The first TITLE_LINE_LIMIT bytes of the first line at the most.
    r.line_max = TITLE_LINE_LIMIT;
    r.long_line = TEXT_LONG_SPLIT;
    // A read error gives an empty line, as does an empty file.
    std::string line = Text_Read_Line(r) == 1 ? r.line : std::string();
    Text_Close(r);
    if (line.size() == TITLE_LINE_LIMIT) {
        // A line cut at the limit loses its last character as well.
        line.pop_back();
    } else if (r.line_cr && !r.line_ended) {
        // A CR that ends the file without a line end stays in the title.
        line += '\r';
    }
    // A zero byte ends the title; an empty first line gives "Position"
    // without the separating blank.
    line.resize(std::strlen(line.c_str()));
    if (!line.empty())
        std::snprintf(run.identity.position_title, sizeof run.identity.position_title, "Position %s", line.c_str());
    else
        std::snprintf(run.identity.position_title, sizeof run.identity.position_title, "%s", "Position");
}
