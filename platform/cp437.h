// Code page 437 as the program uses it: the code page's glyphs, the letters
// and signs the environment's fonts draw for some of its bytes, the
// compile-time conversion of readable UTF-8 literals to CP437 bytes
// ("Größe"_cp) and the run-time conversions for screen, console and PDF.
#pragma once
#include <cstddef>
#include <string>

namespace cp437 {

// Unicode of every byte as code page 437 itself shows it.
inline constexpr char32_t Standard[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Bytes that the environment's fonts draw as other signs than the code page:
// Greek letters of the engineering formulas, the diameter and sum signs, the
// per-mille unit, the cubed unit and the arrow before a conclusion.
struct Override {
    unsigned char byte;
    char32_t code;
};
inline constexpr Override Environment[] = {
    {0x88, 0x21D2},  // ⇒
    {0x89, 0x2030},  // ‰
    {0x8C, 0x00D8},  // Ø
    {0xA3, 0x0394},  // Δ
    {0xB0, 0x03B8},  // θ
    {0xB2, 0x03A3},  // Σ (sum sign)
    {0xB4, 0x00B4},  // ´
    {0xB8, 0x03C8},  // ψ
    {0xBA, 0x03B1},  // α (second form)
    {0xBB, 0x03B2},  // β
    {0xBC, 0x03C7},  // χ
    {0xBE, 0x03B5},  // ε
    {0xC0, 0x03B3},  // γ
    {0xC1, 0x03B7},  // η
    {0xC5, 0x03BB},  // λ
    {0xC6, 0x03BC},  // μ
    {0xC7, 0x03BD},  // ν
    {0xCB, 0x03C1},  // ρ
    {0xCC, 0x03C3},  // σ
    {0xFA, 0x00B3},  // ³
};

// Unicode of a byte as the environment's fonts draw it (screen, PDF, console).
constexpr char32_t Display(unsigned char b) {
    for (const Override& o : Environment)
        if (o.byte == b) return o.code;
    return Standard[b];
}

// CP437 byte for a Unicode character, or -1. The environment's letters win
// over the code page (ε is 0xBE, not 0xEE; σ is 0xCC, not 0xE5); the sum sign Σ stays 0xE4, the
// environment's sum byte is written as "▓"; the second α is not chosen.
constexpr int From_Unicode(char32_t c) {
    if (c < 0x80 && c != 0x7F) return static_cast<int>(c);
    if (c == 0x2211) return 0xB2;  // ∑ n-ary summation
    for (const Override& o : Environment)
        if (o.code == c && o.byte != 0xB2 && o.byte != 0xBA) return o.byte;
    for (int i = 0; i < 256; ++i)
        if (Standard[i] == c) return i;
    return -1;
}

namespace detail {
template <std::size_t N>
struct Utf8Literal {
    char text[N]{};
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <std::size_t N>
struct Bytes {
    char text[N]{};
    std::size_t length = 0;
};

template <std::size_t N>
consteval Bytes<N> Convert(const char (&s)[N]) {
    Bytes<N> out;
    std::size_t i = 0;
    while (i + 1 < N) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c = 0;
        int more = 0;
        if (b < 0x80) { c = b; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; more = 1; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; more = 2; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; more = 3; }
        else throw "kein gueltiges UTF-8";
        ++i;
        for (int k = 0; k < more; ++k, ++i) {
            if (i + 1 >= N) throw "abgeschnittenes UTF-8";
            c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        int code = From_Unicode(c);
        if (code < 0) throw "Zeichen fehlt in Codepage 437";
        out.text[out.length++] = static_cast<char>(code);
    }
    out.text[out.length] = '\0';
    return out;
}

template <Utf8Literal L>
inline constexpr Bytes<sizeof(L.text)> Holder = Convert(L.text);
}  // namespace detail

// Size of a converted literal without its terminating NUL.
template <detail::Utf8Literal L>
constexpr std::size_t Length() { return detail::Holder<L>.length; }

// UTF-8 text of CP437 bytes as the environment's fonts draw them; control
// bytes below 0x20 other than § and ¶ pass through unchanged.
std::string To_Utf8(const char* text);
std::string To_Utf8(const std::string& text);
// The characters of a UTF-8 text; a byte that starts no valid character
// gives INVALID.
inline constexpr char32_t INVALID = 0xFFFD;
std::u32string Code_Points(const std::string& text);
// Appends the UTF-8 bytes of one character.
void Append_Utf8(std::string& out, char32_t c);
// CP437 bytes of a UTF-8 text; characters without a byte become '?'.
std::string From_Utf8(const std::string& text);
// The same for text a user types or pastes: typographic quotes, dashes,
// the ellipsis and special spaces („Wand“ – 1…) become their nearest
// characters of the code page ("Wand" - 1...); only other characters
// without a byte become '?'.
std::string From_Utf8_Nearest(const std::string& text);
// What a user types or pastes is kept whole or refused with a word, never
// changed: Typed_Bytes gives the bytes of one character (its byte, also
// the code page's § 0x15 and ¶ 0x14; the nearest characters as above; a
// control character as itself), "" for a character the code page lacks
// (and for its other pictures of control codes, which the program does
// not draw, and ⌂ 0x7F) and for one whose byte the environment's fonts
// draw as another sign (ê, ë, î, ú, ·, some box-drawing signs).
// From_Utf8_Typed converts a text so, leaving such characters out and
// appending them to *refused (when given), in their order.
std::string Typed_Bytes(char32_t c);
std::string From_Utf8_Typed(const std::string& text, std::u32string* refused);
// The note that names refused characters (CP437): "Das Euro-Zeichen gibt
// es im Zeichensatz des Programms nicht; es wird nicht übernommen (dafür
// "EUR" schreiben)." Others by their code ("Das Zeichen U+0151 ..."),
// a second to fourth one in brackets. "" for none.
std::string Refused_Note(const std::u32string& refused);

}  // namespace cp437

// "Größe"_cp: the literal's CP437 bytes, NUL-terminated, in static storage.
// A character that code page 437 cannot hold is a compile error.
template <cp437::detail::Utf8Literal L>
constexpr const char* operator""_cp() {
    return cp437::detail::Holder<L>.text;
}
