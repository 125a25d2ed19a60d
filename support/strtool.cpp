// Small text helpers shared by every layer (see strtool.h).
#include "support/strtool.h"

#include <charconv>
#include <cstring>

bool Str_Empty(const char* text) { return !text || !text[0]; }

bool Str_Starts_With(const char* text, const char* prefix) {
    if (!text || !prefix) return false;
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

std::string Str_Trim_Right(const char* text) {
    std::string s = text ? text : "";
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    s.resize(n);
    return s;
}

std::string Str_Trim(const char* text) {
    if (!text) return std::string();
    while (*text == ' ') ++text;
    return Str_Trim_Right(text);
}

void Str_Copy_Cut(char* field, std::size_t size, const char* text) {
    if (!field || size == 0) return;
    const std::size_t n = text ? strnlen(text, size - 1) : 0;
    if (n) std::memcpy(field, text, n);
    field[n] = '\0';
}

std::string Str_Blanks(int n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0u, ' '); }

void Str_Line_Ends_To_Blanks(std::string* text) {
    if (!text) return;
    for (char& c : *text)
        if (c == '\n' || c == '\r') c = ' ';
}

std::string Str_One_Line(const char* text) {
    std::string line = text ? text : "";
    Str_Line_Ends_To_Blanks(&line);
    return line;
}

bool Str_Is_Space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool Str_Is_Blank(int c) { return c == ' ' || c == '\t'; }

bool Str_Is_Digit(int c) { return c >= '0' && c <= '9'; }

bool Str_To_Double(const std::string& word, double* value) {
    const char* first = word.data();
    const char* last = first + word.size();
    if (first < last && *first == '+') ++first;
    auto r = std::from_chars(first, last, *value);
    return r.ec == std::errc() && r.ptr == last && *value - *value == 0.0;
}

std::string Str_Message_Word(const std::string& word) {
    double value = 0;
    if (Str_To_Double(word, &value)) {
        char text[32];
        const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
        if (r.ec == std::errc()) return std::string(text, r.ptr);
    }
    if (word.size() <= STR_MESSAGE_WORD_MAX) return word;
    return word.substr(0, STR_MESSAGE_WORD_MAX - 3) + "...";
}
