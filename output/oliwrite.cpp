// The paragraph writer of the output list with its state machine, the header,
// trailer, tab, graphic-header and picture writers, the picture-information
// record and the small text tools.
#include "output/oliwrite.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"
#include "platform/picfind.h"
#include "support/comment_wrap.h"
#include "support/textread.h"

namespace {

// ---- C numeric form ---------------------------------------------------------

// The whole formatted text, or false when the format fails.
bool Format_Text(std::string* out, const char* format, va_list args) {
    C_Numeric_Scope c_numbers;
    va_list copy;
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < sizeof small) {
        out->assign(small, static_cast<std::size_t>(n));
        return true;
    }
    out->assign(static_cast<std::size_t>(n) + 1, '\0');
    if (std::vsnprintf(out->data(), out->size(), format, args) < 0) return false;
    out->resize(static_cast<std::size_t>(n));
    return true;
}

// "%.6g" of a value.
std::string G6(double value) {
    char buffer[40];
    return OLI_Format_Number(buffer, sizeof buffer, value, -1);
}

// ---- Writes through the stdio table ----------------------------------------

// Whether the stdio table in force writes with the runtime's own fprintf:
// then a text goes to the stream as it is, without a format to read.
bool Runtime_Writes() { return RWB_STDIO_FCT->Fprintf == RWB_Default_Stdio_Table()->Fprintf; }

// The bytes up to the first NUL (a text of "%.*s"); with another table in
// force through its fprintf. The count written, or negative on a failure.
int Put_Bytes(FILE* file, const char* data, std::size_t size) {
    if (!Runtime_Writes() || !file) return RWB_STDIO_FCT->Fprintf(file, "%.*s", static_cast<int>(size), data);
    size = strnlen(data, size);
    if (size == 0) return 0;
    // A stream is written by one thread at a time (support/atomfile.h).
    return fwrite_unlocked(data, 1, size, file) == size ? static_cast<int>(size) : -1;
}

// An integer and a line end ("%d\n", or "0x%x\n" with hex).
int Put_Integer_Line(FILE* file, long value, bool hex) {
    if (!Runtime_Writes()) {
        return hex ? RWB_STDIO_FCT->Fprintf(file, "0x%x\n", static_cast<unsigned>(value))
                   : RWB_STDIO_FCT->Fprintf(file, "%d\n", static_cast<int>(value));
    }
    char buffer[32] = "0x";
    char* at = hex ? buffer + 2 : buffer;
    const std::to_chars_result r =
        hex ? std::to_chars(at, buffer + sizeof buffer - 1, static_cast<unsigned>(value), 16)
            : std::to_chars(at, buffer + sizeof buffer - 1, static_cast<int>(value));
    *r.ptr = '\n';
    return Put_Bytes(file, buffer, static_cast<std::size_t>(r.ptr + 1 - buffer));
}

int Put_Flags(FILE* file, int flags) { return Put_Integer_Line(file, flags, true); }

// Unit code of a value: 2 when bit 1 of its unit flags is set, else 1 when
// bit 0 is set, else 4.
int Unit_Code(int unit_flags) {
    if (unit_flags & 2) return 2;
    if (unit_flags & 1) return 1;
    return 4;
}

// "%d %.6g\n" with the unit code and the value.
int Put_Unit_Value(FILE* file, int unit_flags, double value) {
    if (!Runtime_Writes()) return RWB_STDIO_FCT->Fprintf(file, "%d %s\n", Unit_Code(unit_flags), G6(value).c_str());
    char line[64];
    line[0] = static_cast<char>('0' + Unit_Code(unit_flags));
    line[1] = ' ';
    OLI_Format_Number(line + 2, sizeof line - 3, value, -1);
    std::size_t n = std::strlen(line);
    line[n++] = '\n';
    return Put_Bytes(file, line, n);
}

// Header bits of the paragraph format.
constexpr int HDR_FIRST = 0x1, HDR_SECOND = 0x2, HDR_ANOTHER = 0x4, HDR_SPACE = 0x10,
              HDR_MARGINS = 0x20, HDR_TABS = 0x40, HDR_INTEGERS = 0x200, HDR_LINE = 0x400,
              HDR_EXTRA = 0x800, HDR_VALUE = 0x1000, HDR_MARK = 0x2000;
constexpr int OPTION_PASS = 0x8 | 0x80 | 0x100;
constexpr int OPTION_JOIN = 0x80;
constexpr int TRAILER_JOIN = 0x100;
constexpr int MAX_TABS = 100;

// ---- Writer state -------------------------------------------------------------

struct Text_State {
    int state = 0;  // 0 not initialised, 1 rest, 2 line start, 3 inside a line
    Oli_Paragraph_Format current;
    Oli_Paragraph_Format last;
    int change_count = 0;
    int written_count = 0;
    int tab_count = 0;  // 0 none, -1 equal distance, 1..100 stops
    int tab_kinds[MAX_TABS] = {};
    double tab_positions[MAX_TABS] = {};
    int distance_kind = 0;
    double distance = 0.0;
};
Text_State S;

void Initialise(int change_count) {
    S.state = 1;
    S.current = Oli_Paragraph_Format();
    S.last = Oli_Paragraph_Format();
    S.change_count = change_count;
    S.written_count = 0;
    S.tab_count = 0;
}

void Ensure_Initialised() {
    if (S.state == 0) Initialise(0);
}

bool Same_Format(const Oli_Paragraph_Format& a, const Oli_Paragraph_Format& b) {
    return a.options == b.options && a.first_writer == b.first_writer &&
           a.second_writer == b.second_writer && a.kind == b.kind &&
           a.space_before == b.space_before && a.extra_length == b.extra_length &&
           a.space_unit == b.space_unit && a.extra_unit == b.extra_unit &&
           a.left_margin == b.left_margin && a.right_margin == b.right_margin &&
           a.left_unit == b.left_unit && a.right_unit == b.right_unit &&
           a.line_factor == b.line_factor && a.integers[0] == b.integers[0] &&
           a.integers[1] == b.integers[1] && a.tab_writer == b.tab_writer &&
           a.user_data == b.user_data;
}

int Tab_Callback(FILE* file, void*) { return OliText_Tab_Writer(file); }

void Tabs_Changed() {
    S.change_count++;
    S.current.tab_writer = Tab_Callback;
}

// The trailer between two paragraphs of the open block (another set) or the
// final one: the space before of the current format, bit 0x2000 carried from
// the last header, bit 0x100 when both formats join.
int Write_State_Trailer(FILE* file, bool another) {
    int bits = another ? HDR_ANOTHER : 0;
    double space = S.current.space_before;
    if (space != 0.0) bits |= HDR_VALUE;
    bits |= S.last.options & HDR_MARK;
    if ((S.current.options & OPTION_JOIN) && (S.last.options & OPTION_JOIN)) bits |= TRAILER_JOIN;
    if (Put_Flags(file, bits) < 0) return -1;
    if ((bits & HDR_VALUE) && Put_Unit_Value(file, 2, space) < 0) return -1;
    if (!another && Put_Integer_Line(file, -1, false) < 0) return -1;
    return 0;
}

// The text line by line into the open block.
int Write_Pieces(FILE* file, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t newline = text.find('\n', pos);
        std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        if (S.state != 3) {
            if (Oli_Put(file, " ") < 0) return -1;
            S.state = 3;
        }
        if (end > pos && Put_Bytes(file, text.data() + pos, end - pos) < 0) return -1;
        if (newline == std::string_view::npos) break;
        if (Oli_Put(file, "\n") < 0) return -1;
        S.state = 2;
        pos = newline + 1;
    }
    return 0;
}

int Write_Text(FILE* file, std::string_view text) {
    C_Numeric_Scope c_numbers;
    Ensure_Initialised();
    if (S.state == 1) {
        if (OliText_Write_Para(file, &S.current, 1) < 0) return -1;
        if (OliText_Write_Minus_One(file) < 0) return -1;
        S.current.space_before = 0.0;
        S.last = S.current;
        S.state = 2;
        S.change_count = 0;
        S.written_count = 0;
    } else if (!Same_Format(S.last, S.current) || S.change_count != S.written_count) {
        if (S.state == 3) {
            if (Oli_Put(file, "\n") < 0) return -1;
            S.state = 2;
        }
        if (OliText_Write_End_Of_Text(file) < 0) return -1;
        if (Write_State_Trailer(file, true) < 0) return -1;
        S.current.space_before = 0.0;
        if (OliText_Write_Para(file, &S.current, 0) < 0) return -1;
        if (OliText_Write_Minus_One(file) < 0) return -1;
        S.last = S.current;
        S.written_count = S.change_count;
    }
    return Write_Pieces(file, text);
}

// ---- Code page 850 to Windows-1252 -------------------------------------------

// Unicode of the bytes 0x80..0xFF of code page 850.
constexpr char16_t CP850_High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

struct Plain_Table {
    unsigned char map[256];
    constexpr Plain_Table() : map() {
        for (int i = 0; i < 256; ++i) map[i] = static_cast<unsigned char>(i);
        for (int i = 0; i < 128; ++i) {
            char16_t c = CP850_High[i];
            map[0x80 + i] = c == 0x0192 ? 0x83 : c < 0x100 ? static_cast<unsigned char>(c) : '_';
        }
        map[0x0F] = 0xA4;
        map[0x14] = 0xB6;
        map[0x15] = 0xA7;
        for (int b : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xF2, 0xFE}) map[b] = '_';
        for (int b : {0xB3, 0xB4, 0xB9, 0xBA, 0xCC}) map[b] = 0xA6;
        for (int b : {0xBB, 0xBC, 0xBF, 0xC0, 0xC3, 0xC5, 0xC8, 0xC9, 0xCE, 0xD9, 0xDA}) map[b] = '+';
        for (int b : {0xC1, 0xC2, 0xC4, 0xCA, 0xCB, 0xCD}) map[b] = '-';
        map[0xD5] = 'i';
        map[0xDF] = 0xB7;
        map[0xFF] = ' ';
    }
};
constexpr Plain_Table Plain_Map;

constexpr unsigned char MARKUP = 0xCE;
constexpr unsigned char GUILLEMET_OPEN = 0xAE;
constexpr unsigned char GUILLEMET_CLOSE = 0xAF;

// ---- Reading the picture-information record --------------------------------

// The next word after white space as a whole: false at the end of the file
// and for a word longer than size - 1 bytes (consumed all the same), which
// would be a different number when cut.
bool Read_Word(FILE* file, char* word, int size) {
    std::string text;
    bool cut = false;
    if (!Text_Scan_Word(file, &text, static_cast<std::size_t>(size - 1), TEXT_SPACE_LINE, false, &cut) || cut)
        return false;
    std::memcpy(word, text.data(), text.size());
    word[text.size()] = '\0';
    return true;
}

bool Read_Int(FILE* file, int* value) {
    char word[40];
    if (!Read_Word(file, word, sizeof word)) return false;
    const char* end = word + std::strlen(word);
    const char* first = word[0] == '+' ? word + 1 : word;
    auto r = std::from_chars(first, end, *value);
    return r.ec == std::errc() && r.ptr == end;
}

bool Read_Double(FILE* file, double* value) {
    char word[80];
    if (!Read_Word(file, word, sizeof word)) return false;
    const char* end = word + std::strlen(word);
    const char* first = word[0] == '+' ? word + 1 : word;
    auto r = std::from_chars(first, end, *value);
    return r.ec == std::errc() && r.ptr == end && *value - *value == 0.0;
}

// The text between the guillemets (or up to the end of the file) after white
// space; at most size - 1 bytes are kept. The length read, or -1 without the
// opening guillemet.
int Read_Delimited(FILE* file, char* buffer, int size) {
    std::string text;
    const long length = Text_Scan_Delimited(file, GUILLEMET_OPEN, GUILLEMET_CLOSE, &text,
                                            static_cast<std::size_t>(size - 1), TEXT_LONG_CUT, TEXT_SPACE_LINE,
                                            false, nullptr);
    if (length < 0) return -1;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<int>(length);
}

}  // namespace

// ---- Documents ----------------------------------------------------------------

int Oli_Begin_Document(FILE* file) {
    OliText_Reset();
    if (!file) return -1;
    int flags = OLI_setFlags(file, 0x380);
    int layout = OLI_setLayout(file, 0x1013);
    return flags < 0 || layout < 0 ? -1 : 0;
}

int Oli_End_Document(FILE* file) {
    int result = 0;
    if (S.state == 2 || S.state == 3) result = OliText_End(file);
    OliText_Reset();
    // The graphics core must not keep drawing into a list about to be closed.
    Plot_Release_Graphic_File(file);
    return result;
}

// ---- Format setters -----------------------------------------------------------

void OliText_New_Paragraph() {
    if (S.state == 0) Initialise(1);
    else S.change_count++;
    S.tab_count = 0;
    S.current = Oli_Paragraph_Format();
}

void OliText_Set_Kind(int kind) {
    Ensure_Initialised();
    S.current.kind = kind;
}

int OliText_Get_Kind() {
    Ensure_Initialised();
    return S.current.kind;
}

void OliText_Add_Indent(double dy) {
    Ensure_Initialised();
    S.current.space_before += dy;
}

void OliText_Set_Left_Margin(double x) {
    Ensure_Initialised();
    S.current.left_margin = x;
}

double OliText_Get_Left_Margin() {
    Ensure_Initialised();
    return S.current.left_margin;
}

void OliText_Set_Right_Margin(double x) {
    Ensure_Initialised();
    S.current.right_margin = x;
}

double OliText_Get_Right_Margin() {
    Ensure_Initialised();
    return S.current.right_margin;
}

void OliText_Set_Line_Factor(double factor) {
    Ensure_Initialised();
    S.current.line_factor = factor;
}

double OliText_Get_Line_Factor() {
    Ensure_Initialised();
    return S.current.line_factor;
}

void OliText_Set_Extra_Length(double x) {
    Ensure_Initialised();
    S.current.extra_length = x;
}

double OliText_Get_Extra_Length() {
    Ensure_Initialised();
    return S.current.extra_length;
}

void OliText_Set_Options(int bits) {
    Ensure_Initialised();
    S.current.options = (S.current.options & ~OPTION_PASS) | (bits & OPTION_PASS);
}

void OliText_Force_Header_Flags() {
    Ensure_Initialised();
    S.last.options |= HDR_MARK;
}

// The tab setters initialise too: stops set before the very first text of
// the run would otherwise be dropped by that text's initialisation.
void OliText_Set_Tabs(int kind, const int* kinds, const double* positions, int n) {
    Ensure_Initialised();
    if (n > 0 && positions) {
        if (n > MAX_TABS) n = MAX_TABS;
        bool same = S.tab_count == n && S.current.tab_writer == Tab_Callback;
        for (int i = 0; i < n; ++i) {
            int k = kinds ? kinds[i] : kind;
            if (same && (S.tab_kinds[i] != k || S.tab_positions[i] != positions[i])) same = false;
            S.tab_kinds[i] = k;
            S.tab_positions[i] = positions[i];
        }
        S.tab_count = n;
        if (!same) Tabs_Changed();
        return;
    }
    OliText_Clear_Tabs();
}

void OliText_Clear_Tabs() {
    Ensure_Initialised();
    if (S.tab_count == 0) return;
    S.tab_count = 0;
    Tabs_Changed();
}

void OliText_Set_Tab_Distance(int kind, double distance) {
    Ensure_Initialised();
    if (distance > 0.0) {
        S.tab_count = -1;
        S.distance = distance;
        S.distance_kind = kind;
        Tabs_Changed();
        return;
    }
    OliText_Clear_Tabs();
}

// ---- Text output --------------------------------------------------------------

int OliText_Printf(FILE* file, const char* format, ...) {
    if (!file || !format) return -1;
    va_list args;
    va_start(args, format);
    // A text as it is (the paragraph writers' "%s") is written without a
    // copy; NULL is written as the library writes it.
    if (std::strcmp(format, "%s") == 0) {
        const char* given = va_arg(args, const char*);
        va_end(args);
        return Write_Text(file, given ? given : "(null)");
    }
    std::string text;
    bool ok = Format_Text(&text, format, args);
    va_end(args);
    if (!ok) return -1;
    return Write_Text(file, text);
}

int OliText_End(FILE* file) {
    if (S.state == 0) {
        Initialise(1);
        return -1;
    }
    int result = -1;
    if (file && (S.state == 2 || S.state == 3)) {
        bool ok = S.state != 3 || Oli_Put(file, "\n") >= 0;
        if (ok && OliText_Write_End_Of_Text(file) >= 0) result = Write_State_Trailer(file, false);
    }
    S.change_count++;
    S.current = Oli_Paragraph_Format();
    S.state = 1;
    S.tab_count = 0;
    return result;
}

namespace {

int Comment_Text(FILE* file, const char* text) { return OliText_Printf(file, "%s", text); }

}  // namespace

void OliText_Set_Comment_Calls() {
    static const Comment_Oli_Calls calls = {Comment_Text, OliText_New_Paragraph, OliText_Force_Header_Flags,
                                            OliText_End};
    Comment_Set_Oli_Calls(&calls);
}

int OliText_Get_State() { return S.state; }

void OliText_Reset() { S = Text_State(); }

// ---- Single header parts --------------------------------------------------------

int OliText_Write_Para(FILE* file, const Oli_Paragraph_Format* format, int open) {
    if (!file) return -1;
    const Oli_Paragraph_Format def;
    const Oli_Paragraph_Format& f = format ? *format : def;
    if (open && Oli_Put(file, "\n#SHOWPARA\n") < 0) return -1;
    int bits = f.options & (OPTION_PASS | HDR_ANOTHER | HDR_VALUE | HDR_MARK);
    if (f.first_writer) bits |= HDR_FIRST;
    if (f.second_writer) bits |= HDR_SECOND;
    if (f.space_before != 0.0) bits |= HDR_SPACE;
    if (f.left_margin != 0.0 || f.right_margin != 0.0) bits |= HDR_MARGINS;
    if (f.tab_writer) bits |= HDR_TABS;
    if (f.line_factor != 1.0) bits |= HDR_LINE;
    if (f.extra_length != 0.0) bits |= HDR_EXTRA;
    if (f.integers[0] != 0 || f.integers[1] != 0) bits |= HDR_INTEGERS;
    C_Numeric_Scope c_numbers;
    if (Put_Flags(file, bits) < 0) return -1;
    if ((bits & HDR_FIRST) && !f.first_writer(file, f.user_data)) return -1;
    if ((bits & HDR_SECOND) && !f.second_writer(file, f.user_data)) return -1;
    if (Put_Integer_Line(file, f.kind, false) < 0) return -1;
    if ((bits & HDR_SPACE) && Put_Unit_Value(file, f.space_unit, f.space_before) < 0) return -1;
    if ((bits & HDR_MARGINS) &&
        RWB_STDIO_FCT->Fprintf(file, "%d %s %d %s\n", Unit_Code(f.left_unit),
                               G6(f.left_margin).c_str(), Unit_Code(f.right_unit),
                               G6(f.right_margin).c_str()) < 0)
        return -1;
    if ((bits & HDR_TABS) && !f.tab_writer(file, f.user_data)) return -1;
    if ((bits & HDR_LINE) && Oli_Put(file, G6(f.line_factor) + "\n") < 0) return -1;
    if ((bits & HDR_EXTRA) && Put_Unit_Value(file, f.extra_unit, f.extra_length) < 0) return -1;
    if ((bits & HDR_INTEGERS) &&
        RWB_STDIO_FCT->Fprintf(file, "%d %d\n", f.integers[0], f.integers[1]) < 0)
        return -1;
    return 0;
}

int OliText_Write_Para_Block(FILE* file, const Oli_Paragraph_Format* format) {
    return OliText_Write_Para(file, format, 1);
}

int OliText_Write_Trailer(FILE* file, const Oli_Paragraph_Trailer* trailer, int last) {
    if (!file) return -1;
    const Oli_Paragraph_Trailer def;
    const Oli_Paragraph_Trailer& t = trailer ? *trailer : def;
    int bits = t.options & ~(HDR_VALUE | HDR_ANOTHER);
    if (t.value != 0.0) bits |= HDR_VALUE;
    if (!last) bits |= HDR_ANOTHER;
    if (Put_Flags(file, bits) < 0) return -1;
    if ((bits & HDR_VALUE) && Put_Unit_Value(file, t.unit, t.value) < 0) return -1;
    if (last && OliText_Write_Minus_One(file) < 0) return -1;
    return 0;
}

int OliText_Write_Trailer_And_Header(FILE* file, const Oli_Paragraph_Trailer* trailer,
                                     const Oli_Paragraph_Format* format) {
    if (!file) return -1;
    if (OliText_Write_Trailer(file, trailer, 0) < 0) return -1;
    return OliText_Write_Para(file, format, 0);
}

int OliText_Write_Final_Trailer(FILE* file, const Oli_Paragraph_Trailer* trailer) {
    return OliText_Write_Trailer(file, trailer, 1);
}

int OliText_Write_Minus_One(FILE* file) {
    if (!file) return -1;
    return Oli_Put(file, "-1\n") < 0 ? -1 : 0;
}

int OliText_Write_End_Of_Text(FILE* file) {
    if (!file) return -1;
    return Oli_Put(file, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

int OliText_Write_Zero(FILE* file) {
    if (!file) return -1;
    return Oli_Put(file, "0\n\n") < 0 ? -1 : 0;
}

int OliText_Write_Tab_List(FILE* file, int kind, const int* kinds, const double* positions,
                           int n) {
    if (!file) return 0;
    if (!positions || n < 0) n = 0;
    if (RWB_STDIO_FCT->Fprintf(file, "0x%x %d\n", 0u, n) < 0) return 0;
    for (int i = 0; i < n; ++i) {
        int k = kinds ? kinds[i] : kind;
        if (Put_Unit_Value(file, k, positions[i]) < 0) return 0;
    }
    return 1;
}

int OliText_Tab_Writer(FILE* file) {
    if (S.tab_count < 0) return OliText_Write_Tab_Distance(file, S.distance_kind, S.distance);
    return OliText_Write_Tab_List(file, 0, S.tab_kinds, S.tab_positions, S.tab_count);
}

int OliText_Write_Tab_Distance(FILE* file, int kind, double distance) {
    if (!file) return 0;
    if (Put_Flags(file, 2) < 0) return 0;
    return Put_Unit_Value(file, kind, distance) < 0 ? 0 : 1;
}

int OliText_Write_Grafic_Header(FILE* file, const Oli_Grafic_Header* header) {
    if (!file) return -1;
    const Oli_Grafic_Header def;
    const Oli_Grafic_Header& h = header ? *header : def;
    if (Oli_Put(file, "\n\n#SHOWGRAFIC\n") < 0) return -1;
    for (int g = 0; g < 2; ++g) {
        Oli_Writer_Callback writer = header ? h.caption_writers[g] : nullptr;
        if (writer) {
            if (!writer(file, h.user_data)) return -1;
        } else if (Oli_Put(file, "0 0 0\n") < 0) {
            return -1;
        }
    }
    int options = header ? h.options : 0;
    if (options != 0 && RWB_STDIO_FCT->Fprintf(file, "-999 %d ", options) < 0) return -1;
    if (RWB_STDIO_FCT->Fprintf(file, "%d\n", h.kind) < 0) return -1;
    if ((options & 0x10000) &&
        Oli_Put(file, G6(h.further[0]) + " " + G6(h.further[1]) + " " + G6(h.further[2]) + " " +
                      G6(h.further[3]) + "\n") < 0)
        return -1;
    if (Oli_Put(file, G6(h.frame[0]) + " " + G6(h.frame[1]) + " " + G6(h.frame[2]) + " " +
                      G6(h.frame[3]) + "\n") < 0)
        return -1;
    if (h.kind == 3 && Oli_Put(file, G6(h.kind3_value) + "\n") < 0) return -1;
    return 0;
}

int OliText_Write_Picture(FILE* file, double a, double b, const char* path,
                          const Oli_Picture_Options* options) {
    if (!file || !path) return -1;
    const Oli_Picture_Options def;
    const Oli_Picture_Options& o = options ? *options : def;
    std::string bytes;
    if (o.options & 0x1000) {
        // The picture is read first, so that a missing one writes nothing.
        FILE* picture = Text_Open_Regular(path, nullptr);
        if (!picture) return -1;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, picture)) > 0) bytes.append(buffer, n);
        bool failed = std::ferror(picture) != 0;
        std::fclose(picture);
        if (failed) return -1;
    }
    std::string line = "75 " + std::to_string(o.options) + " " + G6(a) + " " + G6(b);
    if (o.options & 0x30) line += " " + std::to_string(o.value);
    if (o.options & 0x1) line += " " + G6(o.first[0]) + " " + G6(o.first[1]);
    if (o.options & 0xE) line += " " + G6(o.second[0]) + " " + G6(o.second[1]);
    std::string name = path;
    if (o.options & 0x1000) {
        std::size_t dot = name.rfind('.');
        name = dot == std::string::npos ? std::string() : name.substr(dot);
    }
    line += ' ';
    line += static_cast<char>(GUILLEMET_OPEN);
    line += name;
    line += static_cast<char>(GUILLEMET_CLOSE);
    line += '\n';
    if (Oli_Put(file, line) < 0) return -1;
    if (o.options & 0x1000) {
        static const char Hex[] = "0123456789abcdef";
        std::string hex = "{";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(bytes[i]);
            hex += Hex[c >> 4];
            hex += Hex[c & 0xF];
            if ((i + 1) % 64 == 0) {
                hex += '\n';
                if (Oli_Put(file, hex) < 0) return -1;
                hex.clear();
            }
        }
        hex += "}\n";
        if (Oli_Put(file, hex) < 0) return -1;
    }
    return 0;
}

// ---- Picture information --------------------------------------------------------

void Oli_Picture_Info_Defaults(Oli_Picture_Info* info) {
    if (!info) return;
    std::memset(info, 0, sizeof *info);
    std::snprintf(info->name, sizeof info->name, "???");
    info->resolution = 300;
}

int Oli_Write_Picture_Info(FILE* file, const Oli_Picture_Info* info) {
    if (!file) return 0;
    Oli_Picture_Info def;
    Oli_Picture_Info_Defaults(&def);
    const Oli_Picture_Info& p = info ? *info : def;
    char name[OLI_PICTURE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%.*s", OLI_PICTURE_NAME_SIZE - 1, p.name);
    char numbers[2][40];
    int ok = RWB_STDIO_FCT->Fprintf(file, "%s\n", OLI_PICTURE_INFO_KEYWORD) >= 0 &&
             RWB_STDIO_FCT->Fprintf(file, "%c%s%c", GUILLEMET_OPEN, name, GUILLEMET_CLOSE) >= 0 &&
             Oli_Put(file, "\n") >= 0 &&
             RWB_STDIO_FCT->Fprintf(file, "%d %d\n", p.width, p.height) >= 0 &&
             RWB_STDIO_FCT->Fprintf(file, "%d\n", p.resolution) >= 0 &&
             RWB_STDIO_FCT->Fprintf(
                 file, "%s %s\n", OLI_Format_Number(numbers[0], 40, p.real_width, 4),
                 OLI_Format_Number(numbers[1], 40, p.real_height, 4)) >= 0;
    return ok ? 1 : 0;
}

int Oli_Read_Picture_Info(FILE* file, Oli_Picture_Info* info) {
    Oli_Picture_Info_Defaults(info);
    if (!file || !info) return 0;
    Oli_Picture_Info r;
    Oli_Picture_Info_Defaults(&r);
    char word[64];
    if (!Read_Word(file, word, sizeof word) || std::strcmp(word, OLI_PICTURE_INFO_KEYWORD) != 0)
        return 0;
    if (Read_Delimited(file, r.name, sizeof r.name) <= 0) return 0;
    if (!Read_Int(file, &r.width) || !Read_Int(file, &r.height) || !Read_Int(file, &r.resolution) ||
        !Read_Double(file, &r.real_width) || !Read_Double(file, &r.real_height))
        return 0;
    *info = r;
    return 1;
}

namespace {

unsigned Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
unsigned Be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
std::uint32_t Be32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Dots per inch of a density in dots per metre; 0 when there is none.
int Dpi_Of_Per_Metre(double per_metre) {
    double dpi = per_metre * 0.0254;
    return dpi >= 1.0 && dpi <= 100000.0 ? static_cast<int>(std::lround(dpi)) : 0;
}

bool Bmp_Header(const unsigned char* d, std::size_t n, long* w, long* h, int* dpi) {
    if (n < 26 || d[0] != 'B' || d[1] != 'M') return false;
    std::uint32_t header = Le32(d + 14);
    if (header == 12) {  // the old core header: 16-bit sizes, no density
        *w = Le16(d + 18);
        *h = Le16(d + 20);
        return true;
    }
    if (header < 40 || n < 42) return false;
    *w = static_cast<std::int32_t>(Le32(d + 18));
    long height = static_cast<std::int32_t>(Le32(d + 22));
    *h = height < 0 ? -height : height;  // negative: rows from the top
    *dpi = Dpi_Of_Per_Metre(static_cast<std::int32_t>(Le32(d + 38)));
    return true;
}

bool Png_Header(const unsigned char* d, std::size_t n, long* w, long* h, int* dpi) {
    static const unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n < 24 || std::memcmp(d, Signature, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0)
        return false;
    *w = static_cast<long>(Be32(d + 16));
    *h = static_cast<long>(Be32(d + 20));
    // The density chunk stands before the image data.
    std::size_t at = 8;
    while (at + 8 <= n) {
        std::uint32_t length = Be32(d + at);
        const unsigned char* type = d + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "pHYs", 4) == 0 && length >= 9 && at + 17 <= n) {
            if (d[at + 16] == 1) *dpi = Dpi_Of_Per_Metre(Be32(d + at + 8));
            break;
        }
        if (length > n - at - 8 || n - at - 8 - length < 4) break;
        at += 12 + static_cast<std::size_t>(length);
    }
    return true;
}

bool Jpeg_Header(const unsigned char* d, std::size_t n, long* w, long* h, int* dpi) {
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF) return false;
        unsigned marker = d[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // image data before a frame
        std::size_t length = Be16(d + at + 2);
        if (length < 2 || length > n - at - 2) return false;
        const unsigned char* seg = d + at + 4;
        std::size_t seg_length = length - 2;
        if (marker == 0xE0 && seg_length >= 12 && std::memcmp(seg, "JFIF", 5) == 0) {
            unsigned density = Be16(seg + 8);
            if (seg[7] == 1 && density > 0) *dpi = static_cast<int>(density);
            if (seg[7] == 2) *dpi = Dpi_Of_Per_Metre(density * 100.0);
        }
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                     marker != 0xCC;
        if (frame) {
            if (seg_length < 5) return false;
            *h = static_cast<long>(Be16(seg + 1));
            *w = static_cast<long>(Be16(seg + 3));
            return true;
        }
        at += 2 + length;
    }
    return false;
}

}  // namespace

int Oli_Parse_Picture_Header(const unsigned char* data, std::size_t size, Oli_Picture_Info* info) {
    if (!info) return 0;
    Oli_Picture_Info r = *info;
    r.width = r.height = 0;
    r.resolution = 300;
    r.real_width = r.real_height = 0.0;
    if (!data) return 0;
    long w = 0, h = 0;
    int dpi = 0;
    bool read = Bmp_Header(data, size, &w, &h, &dpi) || Png_Header(data, size, &w, &h, &dpi) ||
                Jpeg_Header(data, size, &w, &h, &dpi);
    if (!read || w <= 0 || h <= 0 || w > 1000000 || h > 1000000) return 0;
    r.width = static_cast<int>(w);
    r.height = static_cast<int>(h);
    if (dpi > 0) r.resolution = dpi;
    r.real_width = r.width * 2.54 / r.resolution;
    r.real_height = r.height * 2.54 / r.resolution;
    *info = r;
    return 1;
}

int Oli_Get_Picture_Info(const char* picture, Oli_Picture_Info* info) {
    Oli_Picture_Info_Defaults(info);
    if (!picture || !info) return 0;
    std::string path = Wt_Find_Picture(picture);
    if (path.empty()) return 0;
    FILE* file = Text_Open_Regular(path, nullptr);
    if (!file) return 0;
    // Enough for the header and the segments that usually precede a JPEG frame.
    std::vector<unsigned char> head(256 * 1024);
    std::size_t n = std::fread(head.data(), 1, head.size(), file);
    std::fclose(file);
    Oli_Picture_Info r;
    Oli_Picture_Info_Defaults(&r);
    const char* base = picture;
    for (const char* p = picture; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    std::snprintf(r.name, sizeof r.name, "%.*s", OLI_PICTURE_NAME_SIZE - 1, base);
    if (!Oli_Parse_Picture_Header(head.data(), n, &r)) return 0;
    *info = r;
    return 1;
}

// ---- Small text tools -------------------------------------------------------------

std::string Oli_F6(double value) {
    char buffer[400];
    return OLI_Format_Number(buffer, sizeof buffer, value, 6);
}

std::string Oli_Used_Figure(double value) {
    C_Numeric_Scope c_numbers;
    char text[64];
    for (int decimals = 0; decimals < 3; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::fabs(std::strtod(text, nullptr) - value) <= 1e-9 * std::max(1.0, std::fabs(value))) break;
        std::snprintf(text, sizeof text, "%.3f", value);
    }
    if (std::strcmp(text, "-0") == 0) return "0";
    return text;
}

int Oli_Length(const std::string& text) { return MT_String_Length(text.c_str()); }

void Oli_Cut_Text(std::string* text, std::size_t max) {
    if (!text || text->size() <= max) return;
    std::size_t i = 0;
    while (i < max) {
        if (static_cast<unsigned char>((*text)[i]) == MARKUP) {
            if (i + 1 >= max) break;  // the pair would be split: cut before it
            i += 2;
        } else {
            ++i;
        }
    }
    text->resize(i);
}

const char* Oli_Sign_Not_Above(float a, float b) {
    if (a < b) return "<";
    if (a == b) return "≤"_cp;
    return ">";
}

const char* Oli_Sign_Not_Below(float a, float b) {
    if (a > b) return ">";
    if (a == b) return "≥"_cp;
    return "<";
}

const char* Oli_Format_Short(const char* format, ...) {
    static char buffer[100];
    buffer[0] = '\0';
    if (!format) return buffer;
    C_Numeric_Scope c_numbers;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0 || n >= static_cast<int>(sizeof buffer)) buffer[0] = '\0';
    return buffer;
}

char* Oli_Plain_Text(char* text, int strip, int convert) {
    if (!text) return text;
    if (strip) {
        unsigned char* in = reinterpret_cast<unsigned char*>(text);
        unsigned char* out = in;
        while (*in) {
            if (*in == MARKUP) {
                if (!in[1]) break;  // a dangling markup byte at the end goes too
                if (in[1] == '{') {
                    in += 2;
                    while (*in && *in != '}' && *in != '\n') ++in;
                    if (*in == '}') ++in;
                    continue;
                }
                in += 2;
                continue;
            }
            *out++ = *in++;
        }
        *out = '\0';
    }
    if (convert)
        for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p)
            *p = Plain_Map.map[*p];
    return text;
}

int Oli_Put(FILE* file, const char* text) {
    if (!Runtime_Writes() || !file || !text) return RWB_STDIO_FCT->Fprintf(file, "%s", text);
    return Put_Bytes(file, text, std::strlen(text));
}

int Oli_Put(FILE* file, const std::string& text) { return Oli_Put(file, text.c_str()); }
