// Line helpers of the drawing-element tests: the opcode lines that begin
// with a prefix, their count, and the texts between « and » of such lines.
#pragma once
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "platform/cp437.h"

using Texts = std::vector<std::string>;

inline std::vector<std::string> Lines_Starting(const std::string& text,
                                               const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : Split_Lines(text))
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

inline int Lines_Count(const std::string& text, const std::string& prefix) {
    return static_cast<int>(Lines_Starting(text, prefix).size());
}

inline Texts Texts_Of(const std::string& text, const std::string& prefix) {
    Texts out;
    const std::string open = "«"_cp, close = "»"_cp;
    for (const std::string& line : Lines_Starting(text, prefix)) {
        size_t a = line.find(open), b = line.rfind(close);
        if (a != std::string::npos && b != std::string::npos && b > a)
            out.push_back(line.substr(a + 1, b - a - 1));
    }
    return out;
}
