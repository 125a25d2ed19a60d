// Splitting output-list texts with inline markup into spans.
#include "output/olimarkup.h"
#include "support/strtool.h"

#include <charconv>
#include <cstring>

namespace {

constexpr unsigned char MARKUP = 0xCE;

unsigned Attribute_Of(unsigned char code) {
    switch (code) {
        case '\\': return OLI_ATTR_INDEX;
        case '/': return OLI_ATTR_EXPONENT;
        case 'b': return OLI_ATTR_BOLD;
        case 'u': return OLI_ATTR_UNDERLINE;
        case '_': return OLI_ATTR_HEAD_UNDERLINE;
        case 'H': return OLI_ATTR_HEADING;
        case 'T': return OLI_ATTR_SYMBOL_INDEX;
        case 's': return OLI_ATTR_S;
        default: return 0;
    }
}

// Blank-separated words of an object's content.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Decimal, or hexadecimal behind "0x"; an optional minus sign.
bool To_Int(const std::string& word, int* value) {
    const char* first = word.data();
    const char* last = first + word.size();
    bool negative = first < last && *first == '-';
    if (negative) ++first;
    int base = 10;
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        first += 2;
        base = 16;
    }
    long long v = 0;
    auto r = std::from_chars(first, last, v, base);
    if (r.ec != std::errc() || r.ptr != last || v > 0x7FFFFFFFLL) return false;
    *value = static_cast<int>(negative ? -v : v);
    return true;
}

// The object between "0xCE {" and its end; false when it cannot be read.
bool Parse_Object(const std::string& content, Oli_Span* span) {
    std::size_t i = 0;
    while (i < content.size() && (content[i] == ' ' || content[i] == '\t')) ++i;
    if (i + 1 >= content.size() || static_cast<unsigned char>(content[i]) != MARKUP) return false;
    char code = content[i + 1];
    std::vector<std::string> words = Words(content.substr(i + 2));
    double v[4];
    if (code == 'L') {
        if (words.size() != 5 || !To_Int(words[0], &span->line_kind)) return false;
        for (int k = 0; k < 4; ++k)
            if (!Str_To_Double(words[k + 1], &v[k])) return false;
        span->kind = OLI_SPAN_LINE;
        span->x1 = v[0];
        span->y1 = v[1];
        span->x2 = v[2];
        span->y2 = v[3];
        span->open_start = v[0] == -1.0 && v[1] == -1.0;
        return true;
    }
    if (code == 'R') {
        if ((words.size() != 1 && words.size() != 5) || !To_Int(words[0], &span->colour))
            return false;
        span->kind = OLI_SPAN_RECT;
        if (words.size() == 1) {
            span->whole_line = true;
            return true;
        }
        for (int k = 0; k < 4; ++k)
            if (!Str_To_Double(words[k + 1], &v[k])) return false;
        span->x1 = v[0];
        span->y1 = v[1];
        span->x2 = v[2];
        span->y2 = v[3];
        span->whole_line = v[0] == -1.0 && v[1] == -1.0 && v[2] == -1.0 && v[3] == -1.0;
        return true;
    }
    return false;
}

}  // namespace

std::vector<Oli_Span> Oli_Parse_Markup(const char* text) {
    std::vector<Oli_Span> spans;
    if (!text) return spans;
    unsigned attributes = 0;
    auto add_byte = [&](char c) {
        if (spans.empty() || spans.back().kind != OLI_SPAN_TEXT ||
            spans.back().attributes != attributes) {
            Oli_Span span;
            span.attributes = attributes;
            spans.push_back(span);
        }
        spans.back().text += c;
    };
    auto add_mark = [&](int kind) {
        Oli_Span span;
        span.kind = kind;
        span.attributes = attributes;
        spans.push_back(span);
    };
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (*p == MARKUP) {
            unsigned char code = p[1];
            if (!code) break;
            p += 2;
            if (code == '{') {
                const unsigned char* start = p;
                while (*p && *p != '}' && *p != '\n') ++p;
                std::string content(reinterpret_cast<const char*>(start),
                                    static_cast<std::size_t>(p - start));
                if (*p == '}') ++p;
                Oli_Span span;
                span.attributes = attributes;
                if (Parse_Object(content, &span)) spans.push_back(span);
            } else if (code == 'r') {
                attributes = 0;
            } else if (code == 't') {
                add_mark(OLI_SPAN_TAB);
            } else if (code == '@') {
                add_mark(OLI_SPAN_NUMBER_MARK);
            } else {
                attributes |= Attribute_Of(code);  // unknown codes change nothing
            }
            continue;
        }
        if (*p == '\n') add_mark(OLI_SPAN_BREAK);
        else if (*p != '\r') add_byte(static_cast<char>(*p));
        ++p;
    }
    return spans;
}

int Oli_Span_Length(const std::vector<Oli_Span>& spans) {
    int length = 0;
    for (const Oli_Span& s : spans)
        if (s.kind == OLI_SPAN_TEXT) length += static_cast<int>(s.text.size());
    return length;
}
