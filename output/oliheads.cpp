// The output-list writer's document state: headings with their numbering and
// bookmarks, margins and vertical moves, position slots, and the formatting
// of the writers' one-line texts.
#include "output/oliheads.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include <string>
#include <utility>

#include "output/olicells.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"
#include "support/util.h"

namespace {

constexpr double NARROW_WIDTH = 0.28;       // cm, number width of style 1
constexpr double WIDE_WIDTH = 0.48;         // cm, of every other style
constexpr double LINE_CM = 0.38;
constexpr double SMALL_LINE_CM = 0.286;

// Characters per full line of the text kinds 0 .. 10; others 96.
constexpr int Chars_Of_Kind[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
constexpr int CHARS_OTHER_KIND = 96;

struct Writer_State {
    double text_width = 17.0;
    float last_left = 0.0f;
    float last_right = 0.0f;
    int levels_in_use = 3;
    int counters[OLI_HEADING_LEVELS] = {0, 0, 0, 0, 0, 0};
    int styles[OLI_HEADING_LEVELS] = {1, 1, 1, 1, 1, 1};
    double widths[OLI_HEADING_LEVELS] = {0, 0, 0, 0, 0, 0};
    int numbering_off = 0;
    int no_number_column = 0;
    int open_bookmark_level = -1;
    int bookmark_depth = 2;
    int open_level_limit = 3;
    char last_number[100] = "???";
    int heading_text_switch = 1;
    double base_indent_table = 0.0;
    double base_indent_para = 0.0;
    int slots[OLI_POSITION_SLOTS] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int paragraph_kind = 7;
    int trim_zeros = 0;
};

Writer_State W;

double Width_Of_Style(int style) { return style == 1 ? NARROW_WIDTH : WIDE_WIDTH; }

int Clamp_Level(int level) { return std::clamp(level, 1, OLI_HEADING_LEVELS); }

// Collects the results of a sequence of writes: -1 once any failed.
struct Write_Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

int Set_Margins(FILE* file, double left) {
    W.last_left = static_cast<float>(left);
    return OLI_setMarginsCM(file, 1, W.last_left, W.last_right);
}

// The number text "1.2." of the counters of levels 1 .. L.
std::string Number_Text(int L) {
    std::string number;
    char part[24];
    for (int i = 0; i < L; ++i) {
        std::snprintf(part, sizeof part, "%d.", W.counters[i]);
        number += part;
    }
    return number;
}

// Common start of both heading forms: counting, levels in use, the number
// text and the x of the text column. Returns L.
int Count_Heading(int level, std::string* number, double* text_x) {
    int L = std::min(level, OLI_HEADING_LEVELS);
    W.levels_in_use = std::max(std::max(W.levels_in_use, 1), L);
    W.counters[L - 1] += 1;
    for (int i = L; i < OLI_HEADING_LEVELS; ++i) W.counters[i] = 0;
    number->clear();
    if (!W.numbering_off) {
        *number = Number_Text(L);
        std::snprintf(W.last_number, sizeof W.last_number, "%s", number->c_str());
    }
    double x = 0.0;
    for (int i = 0; i < W.levels_in_use; ++i) x += W.widths[i];
    x += W.levels_in_use == 3 ? 0.3 : W.levels_in_use == 4 ? 0.2 : 0.35;
    *text_x = x;
    return L;
}

// An opcode-2 text line of a heading graphic; an overprinted text is written
// four times, offset by 0.01 cm. Line ends would break the opcode line and
// become blanks.
int Put_Text_Line(FILE* file, double x, double y, const std::string& text, bool overprint) {
    std::string clean = text;
    std::replace(clean.begin(), clean.end(), '\n', ' ');
    std::replace(clean.begin(), clean.end(), '\r', ' ');
    static const double Offsets[4][2] = {{0, 0}, {0.01, 0}, {0, 0.01}, {0.01, 0.01}};
    Write_Status status;
    for (int k = 0; k < (overprint ? 4 : 1); ++k) {
        std::string line = " 2 " + Oli_F6(x + Offsets[k][0]) + " " + Oli_F6(y + Offsets[k][1]) + " «"_cp +
                           clean + "»\n"_cp;
        status += Oli_Put(file, line);
    }
    return status.result;
}

int Heading_Va(FILE* file, int level, int mode, int given_kind, int write_text, const char* format,
               va_list args) {
    if (!file || level < 0 || !format) return -1;
    Write_Status status;
    bool bookmark_on = mode != 1;
    int kind = given_kind;
    if (mode == 0) {
        int limit = std::min(W.bookmark_depth - 1, W.open_level_limit);
        if (level > 0 && level <= limit) {
            if (W.open_bookmark_level >= level)
                for (int k = 0; k < W.open_bookmark_level - level + 1; ++k)
                    status += OLI_setBookmark(file, 17, nullptr);
            W.open_bookmark_level = level;
            kind = 16;
        } else {
            kind = 0;
        }
    }
    std::string text;
    Oli_Format_Cut(&text, format, args);
    if (level == 0) {
        status += OLI_setYPositionCM(file, 1, 0.114f);
        OliText_Set_Kind(4);
        status += OliText_Printf(file, "%s", ("╬H"_cp + text + "╬r\n"_cp).c_str());
        status += OliText_End(file);
        return status.result;
    }
    int saved_switch = W.heading_text_switch;
    if (!write_text) W.heading_text_switch = 0;
    if (Oli_Paragraph_Generation())
        status += Oli_Heading_Text(file, level, text.c_str(), bookmark_on, kind);
    else
        status += Oli_Heading_Grafic(file, level, text.c_str(), bookmark_on, kind);
    W.heading_text_switch = write_text ? saved_switch : 1;
    if (level == 1) status += OLI_setYPositionCM(file, 1, -0.19f);
    return status.result;
}

}  // namespace

// ---- Formatting -----------------------------------------------------------------

namespace {

// One conversion of a printf format written with its argument into text.
// Fixed-point conversions (%f, %lf, %F) round as the tables do (formatNumber:
// half away from zero on fifteen significant digits), so that a value reads
// the same in a paragraph and in a table; every other conversion goes to
// snprintf as written. false on a format that cannot be read.
bool Append_Conversion(std::string* text, const std::string& directive, char conversion, va_list* args) {
    char buffer[512];
    int n = 0;
    // The plain integer, the most frequent conversion, as snprintf writes it.
    if (conversion == 'd' && directive.size() == 2) {
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, va_arg(*args, int));
        text->append(buffer, r.ptr);
        return true;
    }
    const bool wide = directive.find('l') != std::string::npos;
    const bool long_long = directive.find("ll") != std::string::npos;
    const bool size = directive.find('z') != std::string::npos;
    const bool star = directive.find('*') != std::string::npos;
    // Not used by the list writers: refused rather than misread (the
    // caller then formats the whole text with the library).
    if (star || directive.find_first_of("jtL") != std::string::npos) return false;
    switch (conversion) {
    case 'd':
    case 'i':
        if (long_long) n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, long long));
        else if (size) n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, std::ptrdiff_t));
        else if (wide) n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, long));
        else n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, int));
        break;
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (long_long) n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, unsigned long long));
        else if (size) n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, std::size_t));
        else if (wide) n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, unsigned long));
        else n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, unsigned int));
        break;
    case 'c': n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, int)); break;
    case 'p': n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, void*)); break;
    case 's': {
        const char* s = va_arg(*args, const char*);
        if (directive == "%s") {
            text->append(s ? s : "(null)");
            return true;
        }
        n = std::snprintf(nullptr, 0, directive.c_str(), s);
        if (n < 0) return false;
        std::string whole(static_cast<std::size_t>(n) + 1, '\0');
        std::snprintf(whole.data(), whole.size(), directive.c_str(), s);
        whole.resize(static_cast<std::size_t>(n));
        text->append(whole);
        return true;
    }
    case 'f':
    case 'F': {
        const double value = va_arg(*args, double);
        // Flags, width and precision of "%[flags][width][.precision][l]f".
        std::size_t i = 1;
        bool left = false, zero = false, plus = false, blank = false;
        for (; i < directive.size() && std::strchr("-0+ #", directive[i]); ++i) {
            left = left || directive[i] == '-';
            zero = zero || directive[i] == '0';
            plus = plus || directive[i] == '+';
            blank = blank || directive[i] == ' ';
        }
        int width = 0, precision = 6;
        for (; i < directive.size() && directive[i] >= '0' && directive[i] <= '9'; ++i) width = width * 10 + (directive[i] - '0');
        if (i < directive.size() && directive[i] == '.') {
            precision = 0;
            for (++i; i < directive.size() && directive[i] >= '0' && directive[i] <= '9'; ++i) precision = precision * 10 + (directive[i] - '0');
        }
        if (!std::isfinite(value) || precision > 15) {
            n = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
            break;
        }
        std::string number;
        formatNumber(value, OLI_NUMBER_FIXED, 0, 0, precision, &number);
        if (number[0] != '-' && (plus || blank)) number.insert(number.begin(), plus ? '+' : ' ');
        if (static_cast<int>(number.size()) < width) {
            const std::size_t pad = static_cast<std::size_t>(width) - number.size();
            if (left)
                number.append(pad, ' ');
            else if (zero)
                number.insert(number[0] == '-' || number[0] == '+' || number[0] == ' ' ? 1 : 0, pad, '0');
            else
                number.insert(0, pad, ' ');
        }
        text->append(number);
        return true;
    }
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A': n = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(*args, double)); break;
    default: return false;
    }
    if (n < 0) return false;
    text->append(buffer, std::min(static_cast<std::size_t>(n), sizeof buffer - 1));
    return true;
}

// Whether c may stand between the '%' and the conversion of a directive
// (flags, width, precision, length).
bool Directive_Char(char c) {
    static constexpr struct Table {
        bool in[256] = {};
        constexpr Table() {
            for (const char* p = "-0+ #123456789.lhzjtL*"; *p; ++p) in[static_cast<unsigned char>(*p)] = true;
        }
    } table;
    return table.in[static_cast<unsigned char>(c)];
}

// The text of a printf format with its arguments, the fixed-point numbers
// rounded as Append_Conversion says; -1 on a format it cannot read.
int Format_Rounded(std::string* text, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    bool ok = true;
    for (const char* p = format; *p && ok; ++p) {
        if (*p != '%') {
            // The text up to the next conversion at once.
            const char* percent = std::strchr(p, '%');
            const std::size_t run = percent ? static_cast<std::size_t>(percent - p) : std::strlen(p);
            text->append(p, run);
            p += run - 1;
            continue;
        }
        if (p[1] == '%') {
            text->push_back('%');
            ++p;
            continue;
        }
        const char* q = p + 1;
        while (Directive_Char(*q)) ++q;
        if (!*q) {
            ok = false;
            break;
        }
        ok = Append_Conversion(text, std::string(p, static_cast<std::size_t>(q - p + 1)), *q, &copy);
        p = q;
    }
    va_end(copy);
    return ok ? static_cast<int>(text->size()) : -1;
}

}  // namespace

// Formatted texts that reached OLI_TEXT_MAX (a list may be written on a
// thread of its own).
namespace {
std::atomic<int> Texts_At_Limit{0};
std::mutex Last_At_Limit_Guard;
std::string Last_At_Limit;
}  // namespace

int Oli_Format_Cut(std::string* out, const char* format, va_list args) {
    out->clear();
    if (!format) return -1;
    C_Numeric_Scope c_numbers;
    std::string whole;
    int n = Format_Rounded(&whole, format, args);
    if (n < 0) {
        // A conversion this reader does not know: the library's own.
        whole.clear();
        va_list copy;
        va_copy(copy, args);
        n = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (n < 0) return -1;
        whole.assign(static_cast<std::size_t>(n) + 1, '\0');
        if (std::vsnprintf(whole.data(), whole.size(), format, args) < 0) return -1;
        whole.resize(static_cast<std::size_t>(n));
    }
    if (whole.size() >= OLI_TEXT_MAX) {
        Texts_At_Limit.fetch_add(1, std::memory_order_relaxed);
        const std::lock_guard<std::mutex> lock(Last_At_Limit_Guard);
        Last_At_Limit = whole;
    }
    Oli_Cut_Text(&whole, OLI_TEXT_MAX);
    *out = std::move(whole);
    return n;
}

int Oli_Texts_At_Limit() { return Texts_At_Limit.load(std::memory_order_relaxed); }

std::string Oli_Last_Text_At_Limit() {
    const std::lock_guard<std::mutex> lock(Last_At_Limit_Guard);
    return Last_At_Limit;
}

// ---- Headings ---------------------------------------------------------------------

void Oli_Init_Headings(int levels, int style, int options) {
    for (int i = 0; i < OLI_HEADING_LEVELS; ++i) {
        W.counters[i] = 0;
        W.styles[i] = style;
        W.widths[i] = Width_Of_Style(style);
    }
    W.levels_in_use = std::min(levels, OLI_HEADING_LEVELS);
    W.no_number_column = options & 1;
    W.numbering_off = (options >> 1) & 1;
    W.open_bookmark_level = -1;
}

int Oli_Heading(FILE* file, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Heading_Va(file, level, 0, 0, 1, format, args);
    va_end(args);
    return r;
}

int Oli_Heading_No_Bookmark(FILE* file, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Heading_Va(file, level, 1, 0, 1, format, args);
    va_end(args);
    return r;
}

int Oli_Heading_With_Bookmark_Kind(FILE* file, int level, int kind, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Heading_Va(file, level, 2, kind, 1, format, args);
    va_end(args);
    return r;
}

int Oli_Heading_Register(FILE* file, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Heading_Va(file, level, 0, 0, 0, format, args);
    va_end(args);
    return r;
}

int Oli_Heading_Grafic(FILE* file, int level, const char* text, int bookmark_on, int kind) {
    if (level < 1) return -1;
    std::string number;
    double text_x = 0.0;
    int L = Count_Heading(level, &number, &text_x);
    if (L == 1) W.base_indent_table = 0.0;
    if (!file) return -1;
    std::string heading = text ? text : "";
    Oli_Cut_Text(&heading, OLI_TEXT_MAX);
    bool overprint = L == 2 || L == 3;
    int style = L == 1 ? 5 : 4;
    double y1 = L == 1 ? 0.2 : 0.1;
    double y2 = L == 1 ? 0.8 : 0.7;

    Write_Status status;
    status += Set_Margins(file, W.base_indent_table);
    status += OLI_reserveSpaceCM(file, 3.0f);
    status += Oli_Put(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    status += RWB_STDIO_FCT->Fprintf(file, "%d\n", -1);
    status += Oli_Put(file, " " + Oli_F6(0) + " " + Oli_F6(17) + " " + Oli_F6(0) + " " + Oli_F6(y2) + "\n");
    status += RWB_STDIO_FCT->Fprintf(file, " 7 %d\n", style);

    double x_text = 0.0;
    std::string bookmark_text;
    if (W.numbering_off) {
        status += Put_Text_Line(file, 0.0, y1, heading, overprint);
        bookmark_text = heading;
    } else if (W.no_number_column) {
        bookmark_text = number + " " + heading;
        status += Put_Text_Line(file, 0.0, y1, bookmark_text, overprint);
    } else {
        // Each "n." in its level's column; the columns follow one another.
        double x = 0.0;
        char part[24];
        for (int i = 0; i < L; ++i) {
            std::snprintf(part, sizeof part, "%d.", W.counters[i]);
            status += Put_Text_Line(file, x, y1, std::string(part), overprint);
            x += W.widths[i];
        }
        status += Put_Text_Line(file, text_x, y1, heading, overprint);
        x_text = text_x;
        bookmark_text = heading;
    }
    status += Oli_Put(file, " -1\n");
    if (bookmark_on && L <= W.bookmark_depth) {
        status += OLI_setBookmark(file, kind, bookmark_text.c_str());
        status += OLI_setBookmark(file, 15, "");
    }
    status += OLI_setYPositionCM(file, 1, -0.6f);
    double left = (W.no_number_column || W.base_indent_table != 0.0) ? 0.0 : x_text;
    status += Set_Margins(file, left);
    return status.result;
}

int Oli_Heading_Text(FILE* file, int level, const char* text, int bookmark_on, int kind) {
    if (level < 1) return -1;
    std::string number;
    double text_x = 0.0;
    int L = Count_Heading(level, &number, &text_x);
    if (L == 1) W.base_indent_para = 0.0;
    if (!file) return -1;
    std::string heading = text ? text : "";
    bool column = !W.no_number_column;

    Write_Status status;
    if (W.heading_text_switch) {
        if (column) status += Set_Margins(file, W.base_indent_para);
        status += OLI_setYPositionCM(file, 1, 0.254f);
        status += OLI_reserveSpaceCM(file, 3.0f);
    }
    std::string shown, bookmark;
    bool tab = false;
    if (W.numbering_off) {
        shown = bookmark = heading;
    } else if (!column) {
        shown = bookmark = "╬@"_cp + number + " " + heading;
    } else {
        shown = "╬@"_cp + number + "╬t"_cp + heading;
        bookmark = "╬@"_cp + number + " " + heading;
        tab = true;
    }
    Oli_Cut_Text(&shown, OLI_TEXT_MAX);
    Oli_Cut_Text(&bookmark, OLI_TEXT_MAX);
    if (bookmark_on && L <= W.bookmark_depth) status += OLI_setBookmark(file, kind, bookmark.c_str());
    if (!W.heading_text_switch) return status.result;

    OliText_Set_Kind(L == 1 ? 5 : 4);
    if (tab) {
        const double positions[1] = {text_x};
        OliText_Set_Tabs(17, nullptr, positions, 1);
    }
    if (L == 1) {
        status += OliText_Printf(file, "%s\n", shown.c_str());
        OliText_Add_Indent(0.1);
        status += OliText_End(file);
        status += OLI_setYPositionCM(file, 1, 0.1f);
    } else {
        status += OliText_Printf(file, "%s", ("╬H"_cp + shown + "╬r\n"_cp).c_str());
        status += OliText_End(file);
    }
    if (column) status += Set_Margins(file, (W.numbering_off ? 0.0 : text_x) + W.base_indent_para);
    return status.result;
}

int Oli_Close_Bookmarks(FILE* file) {
    if (!file) return -1;
    Write_Status status;
    for (int i = 1; i <= W.open_bookmark_level; ++i) status += OLI_setBookmark(file, 17, nullptr);
    return status.result;
}

void Oli_Set_Bookmark_Depth(int n) { W.bookmark_depth = n; }
void Oli_Set_Open_Level_Limit(int n) { W.open_level_limit = n; }
void Oli_Numbering_Off() { W.numbering_off = 1; }
void Oli_Numbering_On() { W.numbering_off = 0; }

int Oli_Get_Heading_Counter(int level) { return W.counters[Clamp_Level(level) - 1]; }
void Oli_Set_Heading_Counter(int level, int value) { W.counters[Clamp_Level(level) - 1] = value; }
void Oli_Increment_Heading_Counter(int level) { W.counters[Clamp_Level(level) - 1] += 1; }

void Oli_Set_Heading_Styles(const int* styles) {
    if (!styles) return;
    int n = std::clamp(W.levels_in_use, 0, OLI_HEADING_LEVELS);
    for (int i = 0; i < n; ++i) W.styles[i] = styles[i];
    for (int i = 0; i < OLI_HEADING_LEVELS; ++i) W.widths[i] = Width_Of_Style(W.styles[i]);
}

const char* Oli_Last_Heading_Number() { return W.numbering_off ? nullptr : W.last_number; }

// ---- Layout state -------------------------------------------------------------------

double Oli_Get_Text_Width() { return W.text_width; }
void Oli_Set_Text_Width(double width) { W.text_width = width; }

int Oli_Set_Left_Margin(FILE* file, double left) {
    if (!file) return -1;
    return Set_Margins(file, left);
}

int Oli_Set_Right_Margin(FILE* file, double right) {
    if (!file) return -1;
    W.last_right = static_cast<float>(right);
    return OLI_setMarginsCM(file, 1, W.last_left, W.last_right);
}

double Oli_Get_Left_Margin() { return W.last_left; }
double Oli_Get_Right_Margin() { return W.last_right; }

int Oli_Move_Lines(FILE* file, double n) {
    return file ? OLI_setYPositionCM(file, 1, static_cast<float>(n * LINE_CM)) : -1;
}

int Oli_Reserve_Lines(FILE* file, double n) {
    return file ? OLI_reserveSpaceCM(file, static_cast<float>(n * LINE_CM)) : -1;
}

int Oli_Reserve_Small_Lines(FILE* file, double n) {
    return file ? OLI_reserveSpaceCM(file, static_cast<float>(n * SMALL_LINE_CM)) : -1;
}

int Oli_Move_Y(FILE* file, double dy) {
    return file ? OLI_setYPositionCM(file, 1, static_cast<float>(dy)) : -1;
}

int Oli_Y_Position_Mode_4(FILE* file) { return file ? OLI_setYPositionCM(file, 4, 0.0f) : -1; }

int Oli_Chars_Per_Line(int kind) {
    int full = kind >= 0 && kind <= 10 ? Chars_Of_Kind[kind] : CHARS_OTHER_KIND;
    if (!(W.text_width > 0.0)) return full;
    return static_cast<int>(std::lround(full * (W.text_width - W.last_left) / W.text_width));
}

int Oli_Paragraph_Chars_Per_Line() { return Oli_Chars_Per_Line(W.paragraph_kind); }

void Oli_Set_Paragraph_Kind(int kind) { W.paragraph_kind = kind; }
int Oli_Get_Paragraph_Kind() { return W.paragraph_kind; }
void Oli_Set_Trim_Zeros(int on) { W.trim_zeros = on; }
int Oli_Get_Trim_Zeros() { return W.trim_zeros; }

// ---- Position slots -------------------------------------------------------------------

int Oli_Store_Position(FILE* file) {
    if (!file) return -1;
    for (int slot = 0; slot < OLI_POSITION_SLOTS; ++slot) {
        if (W.slots[slot]) continue;
        W.slots[slot] = 1;
        OLI_storeYPosition(file, slot);
        return slot;
    }
    Util_Console_Printf("Fehler in 'uoliwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

int Oli_Restore_Position(FILE* file, int slot) {
    if (!file || slot < 0 || slot >= OLI_POSITION_SLOTS) return -1;
    int r = W.slots[slot] ? OLI_restoreYPosition(file, slot) : 0;
    W.slots[slot] = 0;
    return r;
}

int Oli_Restore_Position_Keep(FILE* file, int slot) {
    if (!file || slot < 0 || slot >= OLI_POSITION_SLOTS) return -1;
    return W.slots[slot] ? OLI_restoreYPosition(file, slot) : 0;
}

void Oli_Free_Position(int slot) {
    if (slot >= 0 && slot < OLI_POSITION_SLOTS) W.slots[slot] = 0;
}

void Oli_Free_All_Positions() {
    for (int& slot : W.slots) slot = 0;
}

void Oli_Reset_Writer_State() { W = Writer_State(); }
