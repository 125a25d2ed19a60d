// The VERSION file of a program directory.
#include "annex/nad_version.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/filefind.h"
#include "platform/rwbenv.h"

namespace {

constexpr std::size_t VERSION_TEXT_MAX = 255;

char Version_Text[VERSION_TEXT_MAX + 1];

// One line without its line end (LF or CR LF), at most max bytes kept; the
// rest of a longer line is skipped. false at the end of the file.
bool Read_Line(FILE* file, std::string* line, std::size_t max) {
    line->clear();
    int c = std::fgetc(file);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (line->size() < max) line->push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}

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
    FILE* file = std::fopen(found.empty() ? path.c_str() : found.c_str(), "r");
    if (!file) return nullptr;
    std::string text;
    Read_Line(file, &text, VERSION_TEXT_MAX);
    std::string line;
    while (Read_Line(file, &line, VERSION_TEXT_MAX)) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '<' || i + 2 >= line.size()) continue;
            if (text.size() < 2) continue;
            text[text.size() - 2] = line[i + 1];
            text[text.size() - 1] = line[i + 2];
        }
    }
    std::fclose(file);
    std::memcpy(Version_Text, text.data(), text.size());
    Version_Text[text.size()] = '\0';
    return Version_Text;
}
