// Layout records of the output-list library, the display length of marked-up
// text and the number form of the output-list files.
#include "platform/olilayout.h"

#include <charconv>
#include <cstring>
#include <string>

#include "platform/envstdio.h"

namespace {

struct Word_Entry {
    const char* text;
    int args;
};

const Word_Entry Words[OLI_WORD_COUNT] = {
    {"#OLI_SETFLAGS", OLI_ARGS_FLAGS},
    {"#OLI_SETLAYOUT", OLI_ARGS_FLAGS},
    {"#OLI_SETBOOKMARK", OLI_ARGS_INT_TEXT},
    {"#OLI_SETYPOSITIONCM", OLI_ARGS_INT_CM},
    {"#OLI_RESERVESPACECM", OLI_ARGS_CM},
    {"#OLI_SETMARGINSCM", OLI_ARGS_FLAGS_CM_CM},
    {"#OLI_STOREYPOSITION", OLI_ARGS_INT},
    {"#OLI_RESTOREYPOSITION", OLI_ARGS_INT},
    {"#OLI_PUSHMARGINS", OLI_ARGS_NONE},
    {"#OLI_POPMARGINS", OLI_ARGS_FLAGS},
    {"#OLI_RESETMAXMARGIN", OLI_ARGS_NONE},
    {"#OLI_SETCONVERTIONFLAGS", OLI_ARGS_FLAGS},
};

constexpr unsigned char MARKUP = 0xCE;

// Writes the control word and, when given, the argument line.
int Write_Record(FILE* file, int word, const char* args) {
    if (!file) return -1;
    if (RWB_STDIO_FCT->Fprintf(file, "%s\n", Words[word].text) < 0) return -1;
    if (args && RWB_STDIO_FCT->Fprintf(file, "%s\n", args) < 0) return -1;
    return 0;
}

std::string Flags_Text(int flags) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%x", static_cast<unsigned>(flags));
    return buffer;
}

std::string Cm_Text(float cm) {
    char buffer[40];
    return OLI_Format_Number(buffer, sizeof buffer, static_cast<double>(cm), -1);
}

}  // namespace

const char* OLI_Layout_Word_Text(int word) {
    return word >= 0 && word < OLI_WORD_COUNT ? Words[word].text : nullptr;
}

int OLI_Layout_Word_Args(int word) {
    return word >= 0 && word < OLI_WORD_COUNT ? Words[word].args : OLI_ARGS_NONE;
}

int OLI_Find_Layout_Word(const char* word) {
    if (!word) return -1;
    for (int i = 0; i < OLI_WORD_COUNT; ++i)
        if (std::strcmp(word, Words[i].text) == 0) return i;
    return -1;
}

int OLI_setFlags(FILE* file, int flags) {
    return Write_Record(file, OLI_WORD_SETFLAGS, Flags_Text(flags).c_str());
}

int OLI_setLayout(FILE* file, int layout) {
    return Write_Record(file, OLI_WORD_SETLAYOUT, Flags_Text(layout).c_str());
}

int OLI_setBookmark(FILE* file, int kind, const char* text) {
    std::string line = std::to_string(kind) + " ";
    if (text) line += text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return Write_Record(file, OLI_WORD_SETBOOKMARK, line.c_str());
}

int OLI_setYPositionCM(FILE* file, int mode, float cm) {
    std::string line = std::to_string(mode) + " " + Cm_Text(cm);
    return Write_Record(file, OLI_WORD_SETYPOSITIONCM, line.c_str());
}

int OLI_reserveSpaceCM(FILE* file, float cm) {
    return Write_Record(file, OLI_WORD_RESERVESPACECM, Cm_Text(cm).c_str());
}

int OLI_setMarginsCM(FILE* file, int mode, float left, float right) {
    std::string line = Flags_Text(mode) + " " + Cm_Text(left) + " " + Cm_Text(right);
    return Write_Record(file, OLI_WORD_SETMARGINSCM, line.c_str());
}

int OLI_storeYPosition(FILE* file, int slot) {
    return Write_Record(file, OLI_WORD_STOREYPOSITION, std::to_string(slot).c_str());
}

int OLI_restoreYPosition(FILE* file, int slot) {
    return Write_Record(file, OLI_WORD_RESTOREYPOSITION, std::to_string(slot).c_str());
}

int OLI_pushMargins(FILE* file) { return Write_Record(file, OLI_WORD_PUSHMARGINS, nullptr); }

int OLI_popMargins(FILE* file, int flags) {
    return Write_Record(file, OLI_WORD_POPMARGINS, Flags_Text(flags).c_str());
}

int OLI_resetMaxMargin(FILE* file) { return Write_Record(file, OLI_WORD_RESETMAXMARGIN, nullptr); }

int OLI_setConvertionFlags(FILE* file, int flags) {
    return Write_Record(file, OLI_WORD_SETCONVERTIONFLAGS, Flags_Text(flags).c_str());
}

int MT_String_Length(const char* text) {
    if (!text) return 0;
    int length = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (*p == MARKUP) {
            if (!p[1]) break;  // a dangling markup byte at the end
            if (p[1] == '{') {
                p += 2;
                while (*p && *p != '}' && *p != '\n') ++p;
                if (*p == '}') ++p;
                continue;
            }
            p += 2;
            continue;
        }
        if (*p != '\n' && *p != '\r') ++length;
        ++p;
    }
    return length;
}

char* OLI_Format_Number(char* out, int size, double value, int decimals) {
    if (!out || size < 1) return out;
    if (value == 0.0) value = 0.0;  // drops the sign of minus zero
    char buffer[400];
    std::to_chars_result r =
        decimals < 0 ? std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                     std::chars_format::general, 6)
                     : std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                     std::chars_format::fixed, decimals > 60 ? 60 : decimals);
    if (r.ec != std::errc()) {
        out[0] = '\0';
        return out;
    }
    *r.ptr = '\0';
    const char* text = buffer;
    if (buffer[0] == '-' && std::strspn(buffer + 1, "0.") == std::strlen(buffer + 1))
        ++text;  // a small negative value printed as minus zero
    std::snprintf(out, static_cast<std::size_t>(size), "%s", text);
    return out;
}
