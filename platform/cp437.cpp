// Run-time conversions between CP437 bytes and UTF-8 for screen, console and PDF.
#include "platform/cp437.h"

#include <cstdio>
#include <cstring>

namespace cp437 {

void Append_Utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// The UTF-8 bytes of each byte as To_Utf8 writes it (at most three: every
// sign of the code page lies below U+10000), made once at compile time.
struct Utf8_Of_Byte {
    char bytes[3];
    unsigned char length;
};

constexpr Utf8_Of_Byte Utf8_Of(unsigned char b) {
    if (b < 0x20 && b != 0x14 && b != 0x15) return {{static_cast<char>(b), 0, 0}, 1};
    const char32_t c = Display(b);
    if (c < 0x80) return {{static_cast<char>(c), 0, 0}, 1};
    if (c < 0x800)
        return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
}

struct Utf8_Table {
    Utf8_Of_Byte of[256];
};

constexpr Utf8_Table Make_Utf8_Table() {
    Utf8_Table t{};
    for (int b = 0; b < 256; ++b) t.of[b] = Utf8_Of(static_cast<unsigned char>(b));
    return t;
}

constexpr bool Below_Three_Bytes() {
    for (int b = 0; b < 256; ++b)
        if (Display(static_cast<unsigned char>(b)) >= 0x10000) return false;
    return true;
}
static_assert(Below_Three_Bytes(), "a sign of the code page needs four UTF-8 bytes");

constexpr Utf8_Table Utf8_Bytes = Make_Utf8_Table();

// Converts the n bytes at text, in one pass into a string of the right size.
std::string Convert_To_Utf8(const unsigned char* text, std::size_t n) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < n; ++i) size += Utf8_Bytes.of[text[i]].length;
    std::string out(size, '\0');
    char* at = out.data();
    for (std::size_t i = 0; i < n; ++i) {
        const Utf8_Of_Byte& u = Utf8_Bytes.of[text[i]];
        at[0] = u.bytes[0];
        if (u.length > 1) {
            at[1] = u.bytes[1];
            if (u.length > 2) at[2] = u.bytes[2];
        }
        at += u.length;
    }
    return out;
}

}  // namespace

std::string To_Utf8(const char* text) {
    if (!text) return std::string();
    return Convert_To_Utf8(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}

// Up to the first NUL, as the text's C string reads.
std::string To_Utf8(const std::string& text) { return To_Utf8(text.c_str()); }

std::u32string Code_Points(const std::string& text) {
    std::u32string out;
    std::size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c = 0;
        int more = 0;
        if (b < 0x80) { c = b; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; more = 1; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; more = 2; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; more = 3; }
        else { out += INVALID; ++i; continue; }
        ++i;
        bool ok = true;
        for (int k = 0; k < more; ++k, ++i) {
            if (i >= n || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        out += ok ? c : INVALID;
    }
    return out;
}

namespace {
// The nearest character of the code page for typographic signs that other
// programs and keyboards give: quotes, dashes, the ellipsis, the wide and
// narrow spaces (signs the code page holds keep their byte). 0 when there
// is none.
const char* Nearest(char32_t c) {
    switch (c) {
        case U'\u201E': case U'\u201C': case U'\u201D': case U'\u201F': case U'\u2033': return "\"";
        case U'\u201A': case U'\u2018': case U'\u2019': case U'\u201B': case U'\u2039': case U'\u203A':
        case U'\u2032': case U'\u00B4': case U'`': return "'";
        case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2013': case U'\u2014': case U'\u2015':
        case U'\u2212': return "-";
        case U'\u2026': return "...";
        case U'\u2002': case U'\u2003': case U'\u2009': case U'\u202F': return " ";
        default: return nullptr;
    }
}

std::string Convert(const std::string& text, bool nearest) {
    std::string out;
    for (char32_t c : Code_Points(text)) {
        int code = (c < 0x20) ? static_cast<int>(c) : From_Unicode(c);
        if (code < 0 && nearest && Nearest(c)) out += Nearest(c);
        else out += (code < 0) ? '?' : static_cast<char>(code);
    }
    return out;
}
}  // namespace

std::string From_Utf8(const std::string& text) { return Convert(text, false); }

std::string From_Utf8_Nearest(const std::string& text) { return Convert(text, true); }

std::string Typed_Bytes(char32_t c) {
    if (c < 0x20) return std::string(1, static_cast<char>(c));
    const int code = From_Unicode(c);
    // The pictures of the control range other than ¶ and § are control
    // codes to the program (it draws nothing for them), as is 0x7F. A
    // letter of the code page whose byte the environment's fonts draw as
    // another sign (ê as ⇒, ú as Δ, · as ³) is not in the program's
    // character set either: kept, it would show and print as that sign.
    // The n-ary summation ∑ is the sum sign the program draws.
    const bool shown = code >= 0x20 ? code != 0x7F : code == 0x14 || code == 0x15;
    const bool drawn = code < 0 || Display(static_cast<unsigned char>(code)) == c || c == U'\u2211';
    if (code >= 0 && shown && drawn) return std::string(1, static_cast<char>(code));
    if (code >= 0) return "";
    const char* near = Nearest(c);
    return near ? near : "";
}

std::string From_Utf8_Typed(const std::string& text, std::u32string* refused) {
    std::string out;
    for (char32_t c : Code_Points(text)) {
        const std::string bytes = Typed_Bytes(c);
        if (bytes.empty() && refused) *refused += c;
        out += bytes;
    }
    return out;
}

std::string Refused_Name(char32_t c) {
    if (c == U'\u20AC') return "Das Euro-Zeichen";
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return std::string("Das Zeichen ") + code;
}

std::string Refused_Note(const std::u32string& refused) {
    if (refused.empty()) return "";
    std::u32string distinct;
    for (char32_t c : refused)
        if (distinct.find(c) == std::u32string::npos) distinct += c;
    std::string note = Refused_Name(distinct[0]);
    if (distinct.size() > 1) {
        note += " (und ";
        for (std::size_t k = 1; k < distinct.size() && k < 4; ++k) {
            std::string name = Refused_Name(distinct[k]);
            note += (k > 1 ? ", " : "") + name.substr(name.rfind(' ') + 1);
        }
        if (distinct.size() > 4) note += ", ...";
        note += ")";
    }
    note += " gibt es im Zeichensatz des Programms nicht; es wird nicht übernommen"_cp;
    if (distinct[0] == U'\u20AC') note += " (dafür \"EUR\" schreiben)"_cp;
    return note + ".";
}

}  // namespace cp437
