// Paragraphs, lines, titles, tab texts, check comparisons and column lists of
// the output list, with the markup tests and the markup-keeping replacement.
#include "output/olipara.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "annex/nad_version.h"
#include "output/oliheads.h"
#include "output/oliwrite.h"
#include "output/uoliplot.h"
#include "platform/cp437.h"
#include "platform/envstdio.h"
#include "platform/olilayout.h"
#include "support/numtool.h"
#include "support/strtool.h"
#include "support/urto.h"

namespace {

constexpr unsigned char MARKUP = 0xCE;
constexpr unsigned char APPROXIMATELY = 0xF7;

struct Paragraph_State {
    int line_switch = 1;
    char* buffer = nullptr;        // prepared text of the last paragraph
    std::size_t buffer_size = 0;
    std::string comparison;        // result of Oli_Comparison_Text
    int column_kind = 7;
    int columns = 0;
    int current_column = -1;
    int list_open = 0;
    int end_pending = 0;
    int first_at_margin = 0;
    double two_positions[2] = {0.0, 0.0};
    double three_positions[3] = {0.0, 0.0, 0.0};
    std::vector<double> layout;    // positions of the list's layout
};

Paragraph_State P;

struct Write_Status {
    int result = 0;
    void operator+=(int r) {
        if (r < 0) result = -1;
    }
};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    std::string text;
    va_list args;
    va_start(args, format);
    Oli_Format_Cut(&text, format, args);
    va_end(args);
    return text;
}

int Clamp_Decimals(int decimals) { return std::clamp(decimals, 0, 13); }

// "%.<decimals>f" of a value in the C numeric form, without minus zero.
std::string Number(double value, int decimals) {
    char buffer[400];
    return OLI_Format_Number(buffer, sizeof buffer, value, Clamp_Decimals(decimals));
}

double Rounded(double x, int decimals) { return Num_Round(x, Clamp_Decimals(decimals)); }

std::string With_Newline(const std::string& text) {
    return text.empty() || text.back() != '\n' ? text + "\n" : text;
}

// The text's lines each behind the blank of a text line of a block.
std::string Block_Lines(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        out += " " + text.substr(pos, end - pos) + "\n";
        pos = end + 1;
    }
    return out;
}

// A caption holds one line: trailing LFs are dropped, inner line ends
// become blanks.
std::string Caption_Line(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// Drops trailing zeros of the digit runs behind a "." between digits.
std::string Trim_Zeros(const std::string& text) {
    std::string out;
    std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        char c = text[i];
        if (c == '.' && i > 0 && Str_Is_Digit(text[i - 1]) && i + 1 < n && Str_Is_Digit(text[i + 1])) {
            std::size_t end = i + 1;
            while (end < n && Str_Is_Digit(text[end])) ++end;
            std::size_t keep = end;
            while (keep > i + 1 && text[keep - 1] == '0') --keep;
            if (keep > i + 1) out += text.substr(i, keep - i);
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// The text with every pattern outside a markup pair replaced, the
// attributes open there opened again behind the replacement. A text
// without the pattern comes back as it is (most paragraphs).
std::string Replace_Keep_Markup(std::string text, const char* pattern, const char* replacement) {
    static const char* const Reopened[] = {"╬\\"_cp, "╬/"_cp, "╬_"_cp, "╬u"_cp, "╬b"_cp, "╬s"_cp};
    std::size_t length = std::strlen(pattern);
    if (length == 0 || text.find(pattern) == std::string::npos) return text;
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == pattern[0] && text.compare(i, length, pattern) == 0) {
            out += replacement;
            for (const char* code : Reopened)
                if (Oli_Markup_Open_At(text.c_str(), code, static_cast<int>(i))) out += code;
            i += length;
        } else if (static_cast<unsigned char>(text[i]) == MARKUP && i + 1 < text.size()) {
            out.append(text, i, 2);
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Keeps the prepared paragraph in the buffer: at least its length + 20 bytes.
void Store_Paragraph(const std::string& text) {
    std::size_t need = text.size() + 20;
    if (need > P.buffer_size) {
        P.buffer = static_cast<char*>(Alloc_Or_Exit(P.buffer, need, 0));
        P.buffer_size = need;
    }
    std::memcpy(P.buffer, text.data(), text.size());
    P.buffer[text.size()] = '\0';
}

int Write_Paragraph_Text(FILE* file, const std::string& text) {
    Write_Status status;
    if (!Oli_Paragraph_Generation()) {
        bool heading_underline = Contains(text, "╬_"_cp);
        status += Oli_Put(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
        status += Oli_Put(file, Block_Lines(With_Newline(text)));
        if (heading_underline) status += Oli_Put(file, " \n");
        status += Oli_Put(file, "#END_OF_TEXT\n");
        if (heading_underline) status += OLI_setYPositionCM(file, 1, -0.38f);
        status += OLI_setYPositionCM(file, 1, -0.60113335f);
        return status.result;
    }
    OliText_Set_Kind(Oli_Get_Paragraph_Kind());
    if (!text.empty() && text.back() == '\n')
        status += OliText_Printf(file, "%s", text.c_str());
    else
        status += OliText_Printf(file, "%s", (text + "\n").c_str());
    status += OliText_End(file);
    return status.result;
}

// The paragraphs' texts being captured (Oli_Capture_Paragraphs).
std::vector<std::string>* Captured = nullptr;

int Paragraph_Va(FILE* file, const char* format, va_list args) {
    std::string text;
    if (Oli_Format_Cut(&text, format, args) < 0) return -1;
    if (Oli_Get_Trim_Zeros()) text = Trim_Zeros(text);
    text = Replace_Keep_Markup(std::move(text), "\xFD", "╬/2╬r"_cp);
    text = Replace_Keep_Markup(std::move(text), "\xFA", "╬/3╬r"_cp);
    Store_Paragraph(text);
    if (Captured) Captured->push_back(text);
    if (!file) return 0;
    return Write_Paragraph_Text(file, text);
}

int Line_Va(FILE* file, int forced, const char* format, va_list args) {
    std::string text;
    int n = Oli_Format_Cut(&text, format, args);
    if (n < 0) return -1;
    if (!file) return n;
    int saved = P.line_switch;
    if (forced) P.line_switch = 1;
    int r = P.line_switch ? Oli_Line(file, text.c_str()) : 0;
    P.line_switch = saved;
    return r;
}

int Tab_Write(FILE* file, double position, const std::string& text) {
    if (!file) return -1;
    Write_Status status;
    OliText_Set_Kind(Oli_Get_Paragraph_Kind());
    const double positions[1] = {position};
    OliText_Set_Tabs(50, nullptr, positions, 1);
    status += OliText_Printf(file, "%s", text.c_str());
    OliText_Clear_Tabs();
    status += OliText_End(file);
    return status.result;
}

bool Relation_Holds(const char* relation, double a, double b, int decimals) {
    if (!relation) return false;
    double d = Rounded(a - b, decimals);
    if (!std::strcmp(relation, "<=") || !std::strcmp(relation, "=<")) return d <= 0.0;
    if (!std::strcmp(relation, ">=") || !std::strcmp(relation, "=>")) return d >= 0.0;
    if (!std::strcmp(relation, "<")) return d < 0.0;
    if (!std::strcmp(relation, ">")) return d > 0.0;
    return false;
}

std::string Relation_Pair(double a, int c, double b, int decimals) {
    return Number(a, decimals) + " " + static_cast<char>(c) + " " + Number(b, decimals);
}

std::string Text_Or_Empty(const char* text) { return text ? text : ""; }

void Reset_Columns() {
    P.columns = 0;
    P.current_column = -1;
    P.list_open = 0;
    P.end_pending = 0;
    P.first_at_margin = 0;
}

// Kind and tab stops of the list's layout into the paragraph format.
void Apply_Layout() {
    OliText_Set_Kind(P.column_kind);
    if (P.first_at_margin)
        OliText_Set_Tabs(2, nullptr, P.layout.data() + 1, static_cast<int>(P.layout.size()) - 1);
    else
        OliText_Set_Tabs(2, nullptr, P.layout.data(), static_cast<int>(P.layout.size()));
}

int Column_Write(FILE* file, std::string text) {
    if (!file || !P.list_open) return -1;
    Write_Status status;
    if (P.end_pending) {
        // The list of the previous layout ends before the new one starts.
        status += OliText_End(file);
        P.end_pending = 0;
        Apply_Layout();
    }
    OliText_Set_Kind(P.column_kind);
    bool last = P.current_column == P.columns - 1;
    if (last) text += "\n";
    if (!(P.current_column == 0 && P.first_at_margin)) text = "╬t"_cp + text;
    status += OliText_Printf(file, "%s", text.c_str());
    P.current_column = last ? 0 : P.current_column + 1;
    return status.result;
}

int Mark_Right_Margin(FILE* file) {
    double left = OliText_Get_Left_Margin();
    OliText_Add_Indent(-1.69);
    OliText_Set_Left_Margin(Oli_Get_Text_Width());
    int r = OliText_Printf(file, "%s", "╬b!!\n"_cp);
    OliText_Set_Left_Margin(left);
    return r;
}

std::string Upper_Name(const char* name) {
    std::string text = name;
    for (char& c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        if (b >= 'a' && b <= 'z') c = static_cast<char>(b - 'a' + 'A');
        else if (b == 0x84) c = '\x8E';  // ä
        else if (b == 0x94) c = '\x99';  // ö
        else if (b == 0x81) c = '\x9A';  // ü
    }
    return text;
}

}  // namespace

// ---- Paragraphs and lines --------------------------------------------------------------

void Oli_Capture_Paragraphs(std::vector<std::string>* into) { Captured = into; }

int Oli_Paragraph_Prepared(FILE* file, const std::string& text) {
    Store_Paragraph(text);
    if (Captured) Captured->push_back(text);
    if (!file) return 0;
    return Write_Paragraph_Text(file, text);
}

int Oli_Paragraph(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Paragraph_Va(file, format, args);
    va_end(args);
    return r;
}

const char* Oli_Paragraph_Buffer() { return P.buffer ? P.buffer : ""; }

int Oli_Paragraph_Keep(FILE* file, const char* text, int no_mark) {
    if (!file) return -1;
    Write_Status status;
    status += OLI_reserveSpaceCM(file, 0.76f);
    status += Oli_Paragraph(file, "%s", text ? text : "");
    if (!no_mark) {
        double left = Oli_Get_Left_Margin();
        status += OLI_setYPositionCM(file, 1, -0.38f);
        status += Oli_Set_Left_Margin(file, Oli_Get_Text_Width());
        status += Oli_Paragraph(file, "%s", "╬b!!"_cp);
        status += Oli_Set_Left_Margin(file, left);
    }
    return status.result;
}

int Oli_Line(FILE* file, const char* text) {
    if (!file || !text) return -1;
    std::string line = text;
    Write_Status status;
    if (!Oli_Paragraph_Generation()) {
        status += Oli_Put(file, "#SHOWTABLE\n 0 0 1\n");
        status += Oli_Put(file, " " + Caption_Line(line) + "\n");
        status += Oli_Put(file, " 0 0 0 0\n");
        status += OLI_setYPositionCM(file, 1, -0.85f);
    } else {
        OliText_Set_Kind(3);
        status += OliText_Printf(file, "%s", With_Newline(line).c_str());
        status += OliText_End(file);
    }
    return status.result < 0 ? -1 : static_cast<int>(line.size());
}

int Oli_Line_If_Enabled(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Line_Va(file, 0, format, args);
    va_end(args);
    return r;
}

int Oli_Line_Forced(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Line_Va(file, 1, format, args);
    va_end(args);
    return r;
}

int Oli_Set_Line_Switch(int on) {
    int previous = P.line_switch;
    P.line_switch = on;
    return previous;
}

int Oli_Get_Line_Switch() { return P.line_switch; }

int Oli_Title_Line(FILE* file, const char* format, ...) {
    std::string text;
    va_list args;
    va_start(args, format);
    int n = Oli_Format_Cut(&text, format, args);
    va_end(args);
    if (n < 0) return -1;
    if (!file) return n;
    Write_Status status;
    if (!Oli_Paragraph_Generation()) {
        status += Oli_Put(file, "#SHOWTABLE\n 1 0 0\n");
        status += Oli_Put(file, " " + Caption_Line(text) + "\n");
        status += Oli_Put(file, " 0 0 0 0\n");
        status += OLI_setYPositionCM(file, 1, -0.9f);
    } else {
        OliText_Set_Kind(5);
        status += OliText_Printf(file, "%s", With_Newline(text).c_str());
        status += OliText_End(file);
    }
    return status.result < 0 ? -1 : n;
}

int Oli_Version_Line(FILE* file, const char* name) {
    if (!file || !name) return -1;
    const char* version = Read_Version_File(name);
    std::string text = version ? std::string(version) : Upper_Name(name) + " Version: ???";
    if (text.empty()) return 0;
    Write_Status status;
    double left = Oli_Get_Left_Margin();
    status += Oli_Set_Left_Margin(
        file, left - static_cast<double>(text.size()) * 0.13333 + Oli_Get_Text_Width() + 1.0);
    status += Oli_Line_Forced(file, "%s", text.c_str());
    status += Oli_Set_Left_Margin(file, left);
    return status.result;
}

int Oli_Tab_Text(FILE* file, double position, const char* text) {
    return Tab_Write(file, position, Text_Or_Empty(text));
}

int Oli_Tab_Printf(FILE* file, double position, const char* format, ...) {
    std::string text;
    va_list args;
    va_start(args, format);
    int n = Oli_Format_Cut(&text, format, args);
    va_end(args);
    if (n < 0) return -1;
    return Tab_Write(file, position, text);
}

void Oli_Skip_Lines(FILE*, double n) { OliText_Add_Indent(0.38 * n); }

// ---- Check comparisons -------------------------------------------------------------------

int Oli_Compare_Char(double a, double b, int decimals) {
    if (Rounded(std::fabs(a - b), decimals) == 0.0) return '=';
    if (Rounded(a - b, decimals) > 0.0) return '>';
    return '<';
}

int Oli_Compare_Char_Tol(double a, double b, int decimals, double tolerance) {
    if (Rounded(std::fabs(a - b), decimals) == 0.0) return '=';
    if (Rounded(a - b, decimals) > 0.0) return '>';
    if (Rounded(std::fabs(a - b) - tolerance, decimals) <= 0.0) return APPROXIMATELY;
    return '<';
}

const char* Oli_Comparison_Text(double a, double b, int decimals, double tolerance, int type,
                                const char* name, const char* unit) {
    int c = Oli_Compare_Char_Tol(a, b, decimals, tolerance);
    bool has_unit = unit && *unit;
    std::string unit_part = has_unit ? std::string(" ") + unit : std::string();
    std::string text = Number(a, decimals) + unit_part + " " + static_cast<char>(c) + " " +
                       Number(b, decimals) + unit_part;
    if (name && *name) {
        double d = Rounded(a - b, decimals);
        bool conclude = false;
        double value = a;
        if (type == 3) {
            conclude = d < 0.0;
            value = b;
        } else if (type == 4) {
            conclude = d > 0.0;
            value = b;
        } else if (type == 2) {
            conclude = d > 0.0;
        } else {
            conclude = d < 0.0;
        }
        if (conclude)
            text += std::string("  ⇒ "_cp) + name + " = " + Number(value, decimals) + " " +
                    (has_unit ? unit : "");
    }
    P.comparison = text;
    return P.comparison.c_str();
}

char* Oli_Relation_Text(const char* name, double a, const char* relation, double b, int decimals,
                        char* buffer) {
    if (!buffer) return buffer;
    std::string text = Relation_Pair(a, Oli_Compare_Char(a, b, decimals), b, decimals);
    if (!Relation_Holds(relation, a, b, decimals))
        text += std::string("  ⇒  "_cp) + Text_Or_Empty(name) + " = " + Number(b, decimals);
    Oli_Cut_Text(&text, OLI_RELATION_TEXT_SIZE - 1);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return buffer;
}

int Oli_Check_Line(FILE* file, const char* prefix, double a, const char* relation, double b,
                   int decimals, const char* suffix, const char* text_if_met,
                   const char* text_if_not_met) {
    std::string comparison = Relation_Pair(a, Oli_Compare_Char(a, b, decimals), b, decimals);
    bool held = Relation_Holds(relation, a, b, decimals);
    std::string emphasis = held ? "" : "╬b"_cp;
    std::string tail = Text_Or_Empty(held ? text_if_met : text_if_not_met);
    bool mark = !held && text_if_not_met;
    std::string line = Text_Or_Empty(prefix) + " " + emphasis + comparison + "╬r "_cp +
                       Text_Or_Empty(suffix) + " " + emphasis + tail;
    if (file) Oli_Paragraph_Keep(file, line.c_str(), !mark);
    return held ? 1 : 0;
}

int Oli_Column_Comparison(FILE* file, const char* text1, const char* text2, const char* format_a,
                          double a, int relation_char, const char* format_b, double b) {
    std::string third = Format(format_a ? format_a : "", a) + " " +
                        static_cast<char>(relation_char) + " " +
                        Format(format_b ? format_b : "", b);
    return Oli_Column_Row3(file, text1, text2, "%s", third.c_str());
}

int Oli_Column_Check(FILE* file, const char* text1, const char* text2, const char* format_a,
                     double a, int relation_char, const char* format_b, double b, int met,
                     const char* failure_text) {
    if (met)
        return Oli_Column_Comparison(file, text1, text2, format_a, a, relation_char, format_b, b);
    if (!file) return -1;
    std::string third = "╬b"_cp + Format(format_a ? format_a : "", a) + " " +
                        static_cast<char>(relation_char) + " " +
                        Format(format_b ? format_b : "", b) + "╬b  "_cp +
                        Text_Or_Empty(failure_text);
    Write_Status status;
    status += Oli_Column_Row3(file, text1, text2, "%s", third.c_str());
    status += Mark_Right_Margin(file);
    return status.result;
}

// ---- Column lists ---------------------------------------------------------------------------

void Oli_Set_Column_Kind(int kind) { P.column_kind = kind; }
int Oli_Get_Column_Kind() { return P.column_kind; }

void Oli_Columns(int n, const double* positions) {
    OliText_Set_Kind(P.column_kind);
    if (n <= 0 || !positions) {
        P.list_open = 0;
        return;
    }
    P.layout.assign(positions, positions + n);
    P.first_at_margin = Num_Round(positions[0], 2) == 0.0 ? 1 : 0;
    Apply_Layout();
    P.columns = n;
    if (P.list_open) P.end_pending = 1;
    P.list_open = 1;
    P.current_column = 0;
}

void Oli_Columns2(double x0, double x1) {
    P.two_positions[0] = x0;
    P.two_positions[1] = x1;
    Oli_Columns(2, P.two_positions);
}

void Oli_Columns3(double x0, double x1, double x2) {
    P.three_positions[0] = x0;
    P.three_positions[1] = x1;
    P.three_positions[2] = x2;
    Oli_Columns(3, P.three_positions);
}

int Oli_Column_Text(FILE* file, const char* format, ...) {
    if (!file || !P.list_open) return -1;
    std::string text;
    va_list args;
    va_start(args, format);
    int n = Oli_Format_Cut(&text, format, args);
    va_end(args);
    if (n < 0) return -1;
    return Column_Write(file, text);
}

int Oli_Column_Row3(FILE* file, const char* text1, const char* text2, const char* format, ...) {
    if (!file || !P.list_open) return -1;
    std::string third;
    va_list args;
    va_start(args, format);
    int n = Oli_Format_Cut(&third, format, args);
    va_end(args);
    if (n < 0) return -1;
    Write_Status status;
    status += Oli_Column_Text(file, "%s", Text_Or_Empty(text1).c_str());
    status += Oli_Column_Text(file, "%s", Text_Or_Empty(text2).c_str());
    status += Column_Write(file, third);
    return status.result;
}

int Oli_End_Columns(FILE* file) {
    int r = file ? OliText_End(file) : -1;
    Reset_Columns();
    return r;
}

int Oli_Write_Column_List_Entries(FILE* file, int mode, const Oli_Column_List_Entry* entries,
                                  int count) {
    if (!file || !entries || count <= 0) return -1;
    Write_Status status;
    if (mode == 1) {
        int widest = 0;
        for (int i = 0; i < count; ++i)
            widest = std::max(widest, MT_String_Length(entries[i].abbreviation));
        Oli_Set_Column_Kind(3);
        Oli_Columns2(0.0, 1.0 + widest);
        for (int i = 0; i < count; ++i) {
            status += Oli_Column_Text(file, "%s", Text_Or_Empty(entries[i].abbreviation).c_str());
            status += Oli_Column_Text(file, "%s", Text_Or_Empty(entries[i].explanation).c_str());
        }
        status += Oli_End_Columns(file);
        return status.result;
    }
    double width = Oli_Get_Text_Width();
    long line_length =
        width > 0.0 ? std::lround((width - Oli_Get_Left_Margin()) * 160.0 / width) : 160;
    std::string row;
    long running = 0;
    auto Flush_Row = [&]() {
        row.resize(row.size() >= 3 ? row.size() - 3 : 0);  // keeps two blanks of the separator
        status += Oli_Line_If_Enabled(file, "%s", row.c_str());
        row.clear();
        running = 0;
    };
    for (int i = 0; i < count; ++i) {
        std::string legend = Text_Or_Empty(entries[i].legend);
        long length = MT_String_Length(legend.c_str());
        if (!row.empty() && running + length + 4 > line_length) Flush_Row();
        row += legend + "     ";
        running += length + 5;
    }
    if (!row.empty()) Flush_Row();
    status += OLI_setYPositionCM(file, 1, 0.4f);
    return status.result;
}

// ---- Markup tests and rewriting -------------------------------------------------------------

int Oli_Markup_Open_At(const char* text, const char* code, int position) {
    if (!text || !code || static_cast<unsigned char>(code[0]) != MARKUP || !code[1] || code[2])
        return 0;
    long last_code = -1, last_end = -1;
    for (long i = 0; i < position && text[i];) {
        if (static_cast<unsigned char>(text[i]) == MARKUP && text[i + 1]) {
            if (text[i + 1] == code[1]) last_code = i;
            if (text[i + 1] == 'r') last_end = i;
            i += 2;
        } else {
            ++i;
        }
    }
    return last_code >= 0 && last_code > last_end ? 1 : 0;
}

int Oli_In_Index(const char* text, int position) {
    return Oli_Markup_Open_At(text, "╬\\"_cp, position);
}
int Oli_In_Exponent(const char* text, int position) {
    return Oli_Markup_Open_At(text, "╬/"_cp, position);
}
int Oli_In_Heading_Underline(const char* text, int position) {
    return Oli_Markup_Open_At(text, "╬_"_cp, position);
}
int Oli_In_Bold(const char* text, int position) {
    return Oli_Markup_Open_At(text, "╬b"_cp, position);
}
int Oli_In_S(const char* text, int position) { return Oli_Markup_Open_At(text, "╬s"_cp, position); }

char* Oli_Replace_Keep_Markup(char* text, const char* pattern, const char* replacement, int size) {
    if (!text || !pattern || !*pattern || size <= 0) return text;
    std::string result = Replace_Keep_Markup(text, pattern, replacement ? replacement : "");
    Oli_Cut_Text(&result, static_cast<std::size_t>(size - 1));
    std::memcpy(text, result.data(), result.size());
    text[result.size()] = '\0';
    return text;
}

int Oli_Trimmed_Length(const char* text) {
    if (!text) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

void Oli_Reset_Paragraph_State() {
    char* buffer = P.buffer;
    std::size_t size = P.buffer_size;
    P = Paragraph_State();
    P.buffer = buffer;
    P.buffer_size = size;
    if (P.buffer) P.buffer[0] = '\0';
}
