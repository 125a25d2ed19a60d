// Fields of the project file W1_01.inp as the tests read them back: a value
// is named by its line (from 1) and its place in the line (from 1, fields
// split at blanks).
#pragma once
#include <sstream>
#include <string>

struct Project_Place {
    int line, field;
};

// Line 4 holds the members and the panel: rib b, rib h, chord b, chord h,
// rib spacing, overhang left, overhang right, width, height.
constexpr Project_Place RIB_B_FIELD{4, 1};
constexpr Project_Place WIDTH_FIELD{4, 8};
constexpr Project_Place HEIGHT_FIELD{4, 9};

// The field as written (empty when the file has no such line or field).
inline std::string Project_Field(const std::string& text, Project_Place place) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < place.line; ++i)
        if (!std::getline(in, line)) return "";
    std::istringstream fields(line);
    std::string field;
    for (int i = 0; i < place.field; ++i)
        if (!(fields >> field)) return "";
    return field;
}

// Line 989 of the sample holds the remarks ("Vorbemerkungen"), after the
// tables of fixed size: their length, one blank and exactly that many
// characters, blanks written as '~' (line ends stay line ends). The remarks
// as the program keeps them (code page 437); "-" when the line holds no
// length.
constexpr int REMARKS_LINE = 989;
inline std::string Project_Remarks(const std::string& text) {
    std::size_t at = 0;
    for (int line = 1; line < REMARKS_LINE; ++line) {
        at = text.find('\n', at);
        if (at == std::string::npos) return "-";
        ++at;
    }
    std::size_t end = at;
    while (end < text.size() && text[end] == ' ') ++end;
    std::size_t digits = end;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == end) return "-";
    const std::size_t length = std::stoul(text.substr(end, digits - end));
    if (length == 0) return "";
    std::string remarks = text.substr(digits + 1, length);
    for (char& c : remarks)
        if (c == '~') c = ' ';
    return remarks;
}
