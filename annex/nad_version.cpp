// The VERSION file of a program directory.
#include "annex/nad_version.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/filefind.h"
#include "platform/rwbenv.h"
#include "support/textread.h"

namespace {

constexpr std::size_t VERSION_TEXT_MAX = 255;

char Version_Text[VERSION_TEXT_MAX + 1];

}  // namespace

const char* Read_Version_File(const char* directory) {
    const char* exec = RWBGetEnv("EXEC");
    if (!exec || !*exec || !directory) return nullptr;
    std::string path = exec;
    if (path.empty() || !Is_Path_Sep(path.back())) path += RWB_PATH_SEP;
    path += directory;
    path += RWB_PATH_SEP;
    path += "VERSION";
    std::string found = Find_File_Nocase(path.c_str());
    // Lines end at LF or CR LF; each keeps its first 255 bytes.
    Text_Reader r;
    r.line_max = VERSION_TEXT_MAX;
    r.long_line = TEXT_LONG_CUT;
    if (!Text_Open(r, found.empty() ? path : found)) return nullptr;
    std::string text;
    if (Text_Read_Line(r) == 1) text = r.line;
    while (Text_Read_Line(r) == 1) {
        const std::string& line = r.line;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '<' || i + 2 >= line.size()) continue;
            if (text.size() < 2) continue;
            text[text.size() - 2] = line[i + 1];
            text[text.size() - 1] = line[i + 2];
        }
    }
    Text_Close(r);
    std::memcpy(Version_Text, text.data(), text.size());
    Version_Text[text.size()] = '\0';
    return Version_Text;
}
