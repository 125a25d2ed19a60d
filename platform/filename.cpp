// File-system names as the program's text (filename.h).
#include "platform/filename.h"

#include <cstdio>

#include "platform/cp437.h"

std::string File_Name_Text(const std::string& name) {
    std::string shown;
    std::u32string lost;
    for (char32_t c : cp437::Code_Points(name)) {
        const int code = c < 0x20 || c == 0x7F ? -1 : cp437::From_Unicode(c);
        if (code < 0) {
            shown += '?';
            if (lost.find(c) == std::u32string::npos) lost += c;
        } else {
            shown += static_cast<char>(code);
        }
    }
    if (lost.empty()) return shown;
    shown += " (? steht für ein Zeichen, das der Zeichensatz des Programms nicht hat:"_cp;
    for (std::size_t k = 0; k < lost.size() && k < 4; ++k) {
        char word[32];
        if (lost[k] == cp437::INVALID) std::snprintf(word, sizeof word, "kein UTF-8");
        else if (lost[k] == U'\u20AC') std::snprintf(word, sizeof word, "Euro-Zeichen");
        else if (lost[k] < 0x20) std::snprintf(word, sizeof word, "Steuerzeichen %u", static_cast<unsigned>(lost[k]));
        else std::snprintf(word, sizeof word, "U+%04X", static_cast<unsigned>(lost[k]));
        shown += std::string(k ? ", " : " ") + word;
    }
    if (lost.size() > 4) shown += ", ...";
    return shown + ")";
}
