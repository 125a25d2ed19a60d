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
    std::string shown = cp437::From_Utf8(path);
    // The list's escape byte of its markup and the control bytes (a line
    // end would end the list's line) are no characters of a path.
    for (char& c : shown) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b == 0xCE || b < 0x20 || b == 0x7F) c = '?';
    }
    int lost = 0;
    for (char c : shown) lost += c == '?';
    for (char c : path) lost -= c == '?';
    if (lost > 0) shown += " (? steht für ein Zeichen, das der Zeichensatz des Programms nicht hat)"_cp;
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
