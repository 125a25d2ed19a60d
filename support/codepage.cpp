// Conversions of the German letters between code pages and to HTML.
#include "support/codepage.h"

#include <cstring>

namespace {

constexpr int kBufferSize = 512;

struct Pair {
    unsigned char ansi, dos;
    const char* html;
};
constexpr Pair kPairs[] = {
    {196, 142, "&Auml;"}, {214, 153, "&Ouml;"}, {220, 154, "&Uuml;"}, {223, 225, "&szlig;"},
    {228, 132, "&auml;"}, {246, 148, "&ouml;"}, {252, 129, "&uuml;"},
};

const char* Replace(const char* text, char* out, bool to_dos) {
    int n = 0;
    for (const char* p = text ? text : ""; *p && n < kBufferSize - 1; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        for (const Pair& pair : kPairs) {
            if (c == (to_dos ? pair.ansi : pair.dos)) {
                c = to_dos ? pair.dos : pair.ansi;
                break;
            }
        }
        out[n++] = static_cast<char>(c);
    }
    out[n] = '\0';
    return out;
}

}  // namespace

const char* Cp_Ansi_To_Dos(const char* text) {
    static char out[kBufferSize];
    return Replace(text, out, true);
}

const char* Cp_Dos_To_Ansi(const char* text) {
    static char out[kBufferSize];
    return Replace(text, out, false);
}

const char* Cp_Dos_To_Html(const char* text) {
    static char out[kBufferSize];
    int n = 0;
    for (const char* p = text ? text : ""; *p && n <= 503; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const char* entity = nullptr;
        for (const Pair& pair : kPairs)
            if (c == pair.dos) entity = pair.html;
        if (entity) {
            const int len = static_cast<int>(std::strlen(entity));
            std::memcpy(out + n, entity, static_cast<std::size_t>(len));
            n += len;
        } else {
            out[n++] = static_cast<char>(c);
        }
    }
    out[n] = '\0';
    return out;
}
