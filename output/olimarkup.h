// Inline markup of output-list texts split into spans for a viewer: runs of
// text with their attributes, tab jumps, heading-number marks, line ends and
// the embedded line and rectangle objects. The markup itself is described in
// output/olireader.h. Parsing never fails: a dangling markup byte at the end
// and unknown codes are dropped, an unclosed object runs to the line end or
// the end of the text, an object that cannot be read is dropped.
#pragma once
#include <string>
#include <vector>

// Attribute bits of a text span; 0xCE 'r' clears them all.
inline constexpr unsigned OLI_ATTR_INDEX = 0x01;          // 0xCE '\' subscript
inline constexpr unsigned OLI_ATTR_EXPONENT = 0x02;       // 0xCE '/' superscript
inline constexpr unsigned OLI_ATTR_BOLD = 0x04;           // 0xCE 'b'
inline constexpr unsigned OLI_ATTR_UNDERLINE = 0x08;      // 0xCE 'u'
inline constexpr unsigned OLI_ATTR_HEAD_UNDERLINE = 0x10; // 0xCE '_'
inline constexpr unsigned OLI_ATTR_HEADING = 0x20;        // 0xCE 'H'
inline constexpr unsigned OLI_ATTR_SYMBOL_INDEX = 0x40;   // 0xCE 'T'
inline constexpr unsigned OLI_ATTR_S = 0x80;              // 0xCE 's'

enum Oli_Span_Kind {
    OLI_SPAN_TEXT,         // text: CP437 bytes with attributes
    OLI_SPAN_TAB,          // 0xCE 't': jump to the next tab stop
    OLI_SPAN_NUMBER_MARK,  // 0xCE '@': a heading number follows
    OLI_SPAN_BREAK,        // a line end inside the text
    OLI_SPAN_LINE,         // 0xCE '{' 0xCE 'L' kind x1 y1 x2 y2 '}'
    OLI_SPAN_RECT          // 0xCE '{' 0xCE 'R' colour [x1 y1 x2 y2] '}'
};

// One span. Object coordinates are fractions of the text line (x along the
// line from its left edge, y down from its top).
struct Oli_Span {
    int kind = OLI_SPAN_TEXT;
    unsigned attributes = 0;
    std::string text;
    int line_kind = 0;         // OLI_SPAN_LINE: the number after 'L'
    int colour = 0;            // OLI_SPAN_RECT: colour number (decimal or 0x hexadecimal)
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    bool open_start = false;   // OLI_SPAN_LINE: the first point is "-1 -1"
    bool whole_line = false;   // OLI_SPAN_RECT: no corners, or all four -1
};

// The spans of a text (NULL gives none); adjacent bytes with the same
// attributes form one text span.
std::vector<Oli_Span> Oli_Parse_Markup(const char* text);
// Characters of the text spans: the same count as MT_String_Length.
int Oli_Span_Length(const std::vector<Oli_Span>& spans);
