// The decimal comma test of the texts a user reads.
#include "kit/notation.h"

#include <cctype>

std::size_t Kit_Decimal_Comma_At(const std::string& text) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != ',' || !digit(text[i - 1]) || !digit(text[i + 1])) continue;
        std::size_t first = i - 1;
        while (first > 0 && digit(text[first - 1])) --first;
        const unsigned char before = first > 0 ? static_cast<unsigned char>(text[first - 1]) : ' ';
        // A subscript: behind a letter, a letter of the environment or of
        // UTF-8 (a byte above 0x7F), "_", or the subscript markup "╬\".
        const bool subscript = std::isalpha(before) || before >= 0x80 || before == '_' || before == '\\';
        if (!subscript) return i;
    }
    return std::string::npos;
}
