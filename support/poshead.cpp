// Reading the position file and writing the contents entry.
#include "support/poshead.h"

#include <cstring>
#include <string>

#include "platform/olilayout.h"
#include "support/projpath.h"

char Pos_Number[POS_NUMBER_MAX + 1];
char Pos_Title[POS_TITLE_MAX + 1];

namespace {

// Reads one line of at most size - 1 bytes (the rest of a longer line
// stays for the next read, as fgets does); false at the end.
bool Line(FILE* file, char* buffer, int size) { return std::fgets(buffer, size, file) != nullptr; }

void Keep(char* out, int max, const char* from, std::size_t n) {
    const std::size_t keep = n < static_cast<std::size_t>(max) ? n : static_cast<std::size_t>(max);
    std::memcpy(out, from, keep);
    out[keep] = '\0';
}

// Length up to the line end (LF or CR LF) or the end.
std::size_t Text_Length(const char* s) { return std::strcspn(s, "\r\n"); }

}  // namespace

int Pos_Read_File(const char* path) {
    Pos_Number[0] = '\0';
    Pos_Title[0] = '\0';
    FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file) return 1;
    char first[101], second[11], third[101];
    int result = 1;
    if (Line(file, first, sizeof first)) {
        if (!Line(file, second, sizeof second)) {
            const char* colon = std::strchr(first, ':');
            const std::size_t end = Text_Length(first);
            if (colon && static_cast<std::size_t>(colon - first) < end) {
                Keep(Pos_Number, POS_NUMBER_MAX, first, static_cast<std::size_t>(colon - first));
                Keep(Pos_Title, POS_TITLE_MAX, colon + 1, Text_Length(colon + 1));
            } else {
                Keep(Pos_Number, POS_NUMBER_MAX, first, end);
            }
            result = 0;
        } else {
            Keep(Pos_Number, POS_NUMBER_MAX, second, Text_Length(second));
            if (Line(file, third, sizeof third)) {
                Keep(Pos_Title, POS_TITLE_MAX, third, Text_Length(third));
                result = 0;
            }
        }
    }
    std::fclose(file);
    return result;
}

int Pos_Read_Header(const char* component) {
    std::string path(component ? component : "", 0,
                     component ? strnlen(component, 4) : 0);
    path += POS_FILE_NAME;
    return Pos_Read_File(path.c_str());
}

FILE* Pos_Write_Contents_Entry(const char* number, const char* title, int no_new_page) {
    FILE* file = Proj_Open_File(POS_CONTENTS_SUFFIX, "w");
    if (!file) return nullptr;
    if (!no_new_page) std::fputs("#NEWPAGE\n", file);
    OLI_setFlags(file, 0x380);
    OLI_setLayout(file, 0x1013);
    std::fputs("#CONTENTS\n", file);
    std::fprintf(file, " POS. %s: %s\n", number ? number : "", title ? title : "");
    return file;
}
