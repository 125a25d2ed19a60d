// Reading the position file and writing the contents entry.
#include "support/poshead.h"

#include <cstring>
#include <string>

#include "platform/olilayout.h"
#include "support/projpath.h"
#include "support/textread.h"

char Pos_Number[POS_NUMBER_MAX + 1];
char Pos_Title[POS_TITLE_MAX + 1];

namespace {

// Reads the next line, or of a longer line its next max bytes (the rest
// stays for the next read), as a C text; false at the end.
bool Line(Text_Reader& r, std::size_t max, std::string* text) {
    r.line_max = max;
    if (Text_Read_Line(r) != 1) return false;
    text->assign(r.line.c_str());
    return true;
}

void Keep(char* out, int max, const char* from, std::size_t n) {
    const std::size_t keep = n < static_cast<std::size_t>(max) ? n : static_cast<std::size_t>(max);
    std::memcpy(out, from, keep);
    out[keep] = '\0';
}

// Length up to a CR (of a line end or alone) or the end.
std::size_t Text_Length(const char* s) { return std::strcspn(s, "\r\n"); }

}  // namespace

int Pos_Read_File(const char* path) {
    Pos_Number[0] = '\0';
    Pos_Title[0] = '\0';
    Text_Reader r;
    r.long_line = TEXT_LONG_SPLIT;
    if (!path || !Text_Open(r, path)) return 1;
    // The lines are read in pieces of 100, 10 and 100 bytes.
    std::string first, second, third;
    int result = 1;
    if (Line(r, 100, &first)) {
        if (!Line(r, 10, &second)) {
            const std::size_t colon = first.find(':');
            const std::size_t end = Text_Length(first.c_str());
            if (colon != std::string::npos && colon < end) {
                Keep(Pos_Number, POS_NUMBER_MAX, first.c_str(), colon);
                Keep(Pos_Title, POS_TITLE_MAX, first.c_str() + colon + 1, Text_Length(first.c_str() + colon + 1));
            } else {
                Keep(Pos_Number, POS_NUMBER_MAX, first.c_str(), end);
            }
            result = 0;
        } else {
            Keep(Pos_Number, POS_NUMBER_MAX, second.c_str(), Text_Length(second.c_str()));
            if (Line(r, 100, &third)) {
                Keep(Pos_Title, POS_TITLE_MAX, third.c_str(), Text_Length(third.c_str()));
                result = 0;
            }
        }
    }
    Text_Close(r);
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
