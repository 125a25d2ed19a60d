// Cell texts of the output list's tables: number formatting with rounding
// half away from zero, sentinel words, the cell of each column kind with its
// emphasis and note mark, and markup-safe cutting.
#include "output/olicells.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "output/olinotes.h"
#include "output/oliwrite.h"
#include "platform/cp437.h"
#include "platform/olilayout.h"
#include "support/numtool.h"
#include "support/strtool.h"

namespace {

constexpr unsigned char MARKUP = 0xCE;
constexpr int MAX_DECIMALS = 15;
constexpr char DIAMETER_SIGN = static_cast<char>(0x8C);  // drawn as Ø

// Bar diameters of the reinforcement cells in mm, by index.
constexpr int BAR_DIAMETERS[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};
constexpr int BAR_DIAMETER_COUNT = static_cast<int>(sizeof BAR_DIAMETERS / sizeof BAR_DIAMETERS[0]);

// The digits (at most 17) and the decimal exponent of the first one of a
// text "d.ddde+x" (or "de-x") written by to_chars; false without an
// exponent (a value not finite).
bool Scientific_Digits(const char* text, const char* end, char* digits, std::size_t* count, int* exponent) {
    *count = 0;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && *count < 17) digits[(*count)++] = *p;
    if (p == end) return false;
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int x = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p) x = x * 10 + (*p - '0');
    *exponent = negative ? -x : x;
    return true;
}

// The value's fifteen significant digits, correctly rounded, and the
// exponent of the first. From the shortest digits that read back as the
// value when they settle it: with fifteen digits or fewer they are the
// fifteen (the value lies within half a unit of its last bit of them, less
// than half a unit of the fifteenth digit); with more, when the sixteenth
// digit is 0..2 or 7..9 the value lies on the same side of the half of the
// fifteenth digit as they do. Otherwise (and for a value not finite) as
// to_chars rounds the value itself to fifteen digits.
void Fifteen_Digits(double magnitude, char* digits, std::size_t* count, int* exponent) {
    char buffer[64];
    std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    if (Scientific_Digits(buffer, r.ptr, digits, count, exponent)) {
        if (*count <= 15) return;
        const char sixteenth = digits[15];
        if (sixteenth <= '2' || sixteenth >= '7') {
            *count = 15;
            if (sixteenth >= '7') {
                int i = 14;
                while (i >= 0 && digits[i] == '9') digits[i--] = '0';
                if (i >= 0) {
                    ++digits[i];
                } else {
                    // 9.99..9 became 10.00..0: one digit more to the left.
                    digits[0] = '1';
                    ++*exponent;
                }
            }
            return;
        }
    }
    r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    *exponent = 0;
    Scientific_Digits(buffer, r.ptr, digits, count, exponent);
}

// |value| rounded half away from zero to decimals places (0 .. 15), as
// digits in units of 10^-decimals (no leading zeros except "0"), written
// into out (at least ROUNDED_DIGITS_SIZE bytes); their count.
constexpr std::size_t ROUNDED_DIGITS_SIZE = 400;
std::size_t Rounded_Digits(double magnitude, int decimals, char* out) {
    // Fifteen significant digits: a value formed two ways (-7.875 and
    // -7.8749999999999991) rounds one way; the noise of the last bits of a
    // double never decides the last place shown. A value without an
    // exponent (not finite) has no digits: "0".
    char digits[32];
    std::size_t count = 0;
    int exponent = 0;
    Fifteen_Digits(magnitude, digits, &count, &exponent);
    // digits[0] stands for 10^exponent; keep the digits down to 10^-decimals.
    const long keep = static_cast<long>(exponent) + 1 + decimals;
    std::size_t kept = 0;
    bool round_up = false;
    if (keep == 0) {
        round_up = count > 0 && digits[0] >= '5';
    } else if (keep > 0) {
        const std::size_t k = std::min(static_cast<std::size_t>(keep), ROUNDED_DIGITS_SIZE - 2);
        for (; kept < k; ++kept) out[kept] = kept < count ? digits[kept] : '0';
        round_up = k < count && digits[k] >= '5';
    }
    if (round_up) {
        long i = static_cast<long>(kept) - 1;
        while (i >= 0 && out[i] == '9') out[i--] = '0';
        if (i >= 0) {
            ++out[i];
        } else {
            std::memmove(out + 1, out, kept);
            out[0] = '1';
            ++kept;
        }
    }
    std::size_t first = 0;
    while (first < kept && out[first] == '0') ++first;
    if (first == kept) {
        out[0] = '0';
        return 1;
    }
    if (first > 0) std::memmove(out, out + first, kept - first);
    return kept - first;
}

// The value with the decimals (0 .. 15), rounded half away from zero,
// without the sign of a zero result.
std::string Fixed_Text(double value, int decimals) {
    char digits[ROUNDED_DIGITS_SIZE + 32];
    std::size_t n = Rounded_Digits(std::fabs(value), decimals, digits);
    const std::size_t d = static_cast<std::size_t>(decimals);
    if (n < d + 1) {
        std::memmove(digits + (d + 1 - n), digits, n);
        std::memset(digits, '0', d + 1 - n);
        n = d + 1;
    }
    bool zero = true;
    for (std::size_t i = 0; i < n && zero; ++i) zero = digits[i] == '0';
    std::string text;
    text.reserve(n + 2);
    if (value < 0 && !zero) text += '-';
    text.append(digits, n - d);
    if (d > 0) {
        text += '.';
        text.append(digits + (n - d), d);
    }
    return text;
}

struct Sentinel {
    double value;
    const char* word;
};

const Sentinel* Sentinels() {
    static const Sentinel table[] = {
        {OLI_MINUS_INFINITY, "-∞ "_cp}, {OLI_PLUS_INFINITY, " ∞ "_cp},
        {OLI_NOT_APPLICABLE, "n.e. "},  {OLI_AUTO, "auto"},
        {OLI_NO_VALUE, "---"},          {OLI_EMPTY, "    "},
        {0.0, nullptr},
    };
    return table;
}

// One token of a marked-up text: a markup pair, an embedded object, or one
// character. width: display characters (0 or 1).
struct Token {
    std::size_t begin, end;
    int width;
    char code;  // the markup code, 0 for characters and objects
};

std::vector<Token> Tokens(const std::string& text) {
    std::vector<Token> tokens;
    std::size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == MARKUP) {
            if (i + 1 >= n) {
                tokens.push_back({i, n, 0, 0});
                break;
            }
            if (text[i + 1] == '{') {
                std::size_t j = i + 2;
                while (j < n && text[j] != '}' && text[j] != '\n') ++j;
                if (j < n && text[j] == '}') ++j;
                tokens.push_back({i, j, 0, 0});
                i = j;
                continue;
            }
            tokens.push_back({i, i + 2, 0, text[i + 1]});
            i += 2;
            continue;
        }
        tokens.push_back({i, i + 1, (c == '\n' || c == '\r') ? 0 : 1, 0});
        ++i;
    }
    return tokens;
}

// Codes that switch an attribute on (those "╬r" ends).
bool Opens_Attribute(char code) { return code != 0 && std::strchr("\\/bu_HTs", code) != nullptr; }

// Removes up to n leading blanks, keeping the markup codes before them.
void Remove_Leading_Blanks(std::string* text, int n) {
    if (n <= 0) return;
    std::string kept;
    std::size_t i = 0;
    while (i < text->size()) {
        unsigned char c = static_cast<unsigned char>((*text)[i]);
        if (c == MARKUP && i + 1 < text->size() && (*text)[i + 1] != '{') {
            kept.append(*text, i, 2);
            i += 2;
            continue;
        }
        if (c == ' ' && n > 0) {
            --n;
            ++i;
            continue;
        }
        break;
    }
    kept.append(*text, i, std::string::npos);
    *text = kept;
}

// " ╬u%s╬r", " ╬b%s╬r" or " %s".
std::string Emphasised(const std::string& text, int underline, int bold) {
    if (underline) return " ╬u"_cp + text + "╬r"_cp;
    if (bold) return " ╬b"_cp + text + "╬r"_cp;
    return " " + text;
}

std::string Text_Cell(const void* data, int row, int W, int width, int decimals) {
    int slot = width;
    int working = W;
    int cut = 0;
    if (decimals > width) {
        slot = decimals;
        working = decimals;
        cut = decimals - W;
    }
    int n = std::max(working - 1, 0);
    std::string text;
    if (data && slot > 0 && row >= 0) {
        const char* at = static_cast<const char*>(data) + static_cast<std::size_t>(row) * static_cast<std::size_t>(slot);
        text.assign(at, strnlen(at, static_cast<std::size_t>(slot)));
    }
    Str_Line_Ends_To_Blanks(&text);
    Oli_Cut_Markup(&text, n, -1);
    std::string out = "  " + text;
    out += Str_Blanks(n + 2 - Oli_Length(out));
    if (cut > 0) Oli_Cut_Markup(&out, -1, std::max(Oli_Length(out) - cut, 0));
    // A slot narrower than the column (a wide heading) still fills the column.
    out += Str_Blanks(W + 1 - Oli_Length(out));
    return out;
}

std::string Char_Cell(const void* data, int row, int W) {
    int w = std::max(W, 1);
    std::string text = Str_Blanks(w);
    if (data && row >= 0) {
        char c = static_cast<const char*>(data)[row];
        if (c == '\0' || c == '\n' || c == '\r' || static_cast<unsigned char>(c) == MARKUP) c = ' ';
        text[static_cast<std::size_t>(w / 2)] = c;
    }
    return " " + text;
}

std::string Rebar_Cell(const void* data, int row, int W) {
    std::string text;
    if (data && row >= 0) {
        const Oli_Rebar_Record& r = static_cast<const Oli_Rebar_Record*>(data)[row];
        if (r.count < 0 || (r.count > 0 && (r.diameter_index < 0 || r.diameter_index >= BAR_DIAMETER_COUNT))) {
            text = "---  ";
        } else if (r.count > 0) {
            text = " ╬b╬u"_cp + std::to_string(r.count) + " " + DIAMETER_SIGN + " " +
                   std::to_string(BAR_DIAMETERS[r.diameter_index]);
            if (r.bundle > 1) text += " " + std::to_string(r.bundle) + "er Bnd.";
            text += "╬r"_cp;
        }
    }
    return Str_Blanks(W + 1 - Oli_Length(text)) + text;
}

}  // namespace

// ---- Number formatting ---------------------------------------------------------------

const char* formatNumber(double value, int mode, int width, int, int decimals, std::string* out) {
    if (!out) return "";
    std::string text;
    if (!std::isfinite(value)) {
        text = "???";
    } else if (mode == OLI_NUMBER_INTEGER) {
        text = Fixed_Text(value, 0);
    } else {
        int d = std::clamp(decimals, 0, MAX_DECIMALS);
        text = Fixed_Text(value, d);
        if (mode == OLI_NUMBER_FACTOR) {
            if (text.find('.') != std::string::npos) {
                while (text.back() == '0') text.pop_back();
                if (text.back() == '.') text.pop_back();
            }
            *out = text;
            return out->c_str();
        }
    }
    if (width > static_cast<int>(text.size()))
        *out = Str_Blanks(width - static_cast<int>(text.size())) + text;
    else
        *out = std::move(text);
    return out->c_str();
}

const char* Oli_Fit_Number(double value, int decimals, int width, std::string* out) {
    if (!out) return "";
    std::string text;
    if (!std::isfinite(value)) {
        text = "-";
    } else {
        int d = std::clamp(decimals, 0, MAX_DECIMALS);
        formatNumber(value, d == 0 ? OLI_NUMBER_INTEGER : OLI_NUMBER_FIXED, 0, 0, d, &text);
        while (static_cast<int>(text.size()) > width && d > 0) {
            --d;
            formatNumber(value, d == 0 ? OLI_NUMBER_INTEGER : OLI_NUMBER_FIXED, 0, 0, d, &text);
        }
        for (int digits = 15; static_cast<int>(text.size()) > width && digits >= 0; --digits) {
            char buffer[40];
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits);
            text.assign(buffer, r.ptr);
        }
    }
    *out = Str_Blanks(width - static_cast<int>(text.size())) + text;
    return out->c_str();
}

// ---- Sentinels -------------------------------------------------------------------------

int Oli_Is_Sentinel(double value, double sentinel, int digits) {
    return Num_Round(std::fabs(value - sentinel), digits) == 0.0 ? 1 : 0;
}

int Oli_Is_Skipped_Sentinel(double value) {
    return Oli_Is_Sentinel(value, OLI_NOT_APPLICABLE, 2) || Oli_Is_Sentinel(value, OLI_NO_VALUE, 2) ||
                   Oli_Is_Sentinel(value, OLI_AUTO, 2) || Oli_Is_Sentinel(value, OLI_EMPTY, 2)
               ? 1
               : 0;
}

const char* Oli_Sentinel_Word(double value) {
    for (const Sentinel* s = Sentinels(); s->word; ++s)
        if (Oli_Is_Sentinel(value, s->value, 2)) return s->word;
    return nullptr;
}

// ---- Cells -------------------------------------------------------------------------------

const char* Oli_Format_Cell(const char* kind, const void* data, int row, int display_width,
                            int width, int decimals, double factor, int underline, int bold,
                            std::string* out, const int* note_key) {
    if (!out) return "";
    if (!kind) kind = "";
    const int W = display_width;
    bool right_aligned = false;
    std::string cell;
    if (Str_Starts_With(kind, "TXT")) {
        cell = Text_Cell(data, row, W, width, decimals);
    } else if (std::strcmp(kind, "CHAR") == 0) {
        cell = Char_Cell(data, row, W);
    } else if (Str_Starts_With(kind, "GEW")) {
        cell = Rebar_Cell(data, row, W);
    } else if (std::strcmp(kind, "ZZ") == 0) {
        std::string number;
        formatNumber(static_cast<double>(std::max(decimals, 1)) + row, OLI_NUMBER_INTEGER, W, 0, 0,
                     &number);
        cell = Emphasised(number, underline, bold);
        right_aligned = true;
    } else {
        right_aligned = true;
        if (!data || row < 0) {
            cell = " " + Str_Blanks(W);
        } else {
            double v = static_cast<const double*>(data)[row];
            const char* word = Oli_Sentinel_Word(v);
            if (word) {
                int w = static_cast<int>(std::strlen(word));
                cell = Str_Blanks(W - w) + word;
                cell = bold ? " ╬b"_cp + cell + "╬r"_cp : " " + cell;
            } else {
                std::string number;
                Oli_Fit_Number(factor * v, decimals, W, &number);
                if (std::strstr(kind, "cm╬/2"_cp) && v > -1e-8 && v < 1e-8) {
                    std::size_t length = number.size();
                    number.assign(length, ' ');
                    if (length > 0) number[length / 2] = '-';
                }
                cell = Emphasised(number, underline, bold);
            }
        }
    }
    if (note_key) {
        const char* mark = Oli_Note_Use(*note_key);
        std::string text = "╬/"_cp + std::string(mark ? mark : "") + "╬r"_cp;
        int m = Oli_Note_Mark_Width();
        if (right_aligned) Remove_Leading_Blanks(&cell, m);
        cell += text;
        cell += Str_Blanks(m - Oli_Length(text));
    }
    *out = cell;
    return out->c_str();
}

int Find_Max_Abs_Entry(int count, const double* values, const int* flags) {
    if (!values) return -1;
    int best = -1;
    double largest = 0.0;
    for (int i = 0; i < count; ++i) {
        if (flags && !flags[i]) continue;
        if (Oli_Is_Skipped_Sentinel(values[i])) continue;
        double a = std::fabs(values[i]);
        if (best < 0 || a > largest) {
            best = i;
            largest = a;
        }
    }
    return best;
}

// ---- Cutting -------------------------------------------------------------------------------

int Oli_Cut_Markup(std::string* text, int max_bytes, int max_chars) {
    if (!text) return 0;
    std::vector<Token> tokens = Tokens(*text);
    std::size_t limit_bytes = max_bytes < 0 ? std::string::npos : static_cast<std::size_t>(max_bytes);
    int limit_chars = max_chars < 0 ? -1 : max_chars;
    std::size_t kept = 0;  // tokens kept
    std::size_t bytes = 0;
    int chars = 0;
    while (kept < tokens.size()) {
        const Token& t = tokens[kept];
        std::size_t b = t.end - t.begin;
        if (limit_bytes != std::string::npos && bytes + b > limit_bytes) break;
        if (limit_chars >= 0 && chars + t.width > limit_chars) break;
        bytes += b;
        chars += t.width;
        ++kept;
    }
    if (kept == tokens.size()) return 0;
    // An attribute open at the cut is closed; tokens are given back until
    // the closing pair fits.
    auto open_after = [&](std::size_t count) {
        bool open = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (tokens[i].code == 'r') open = false;
            else if (Opens_Attribute(tokens[i].code)) open = true;
        }
        return open;
    };
    bool open = open_after(kept);
    if (open && limit_bytes != std::string::npos) {
        while (kept > 0 && bytes + 2 > limit_bytes) {
            --kept;
            bytes -= tokens[kept].end - tokens[kept].begin;
        }
        open = open_after(kept);
    }
    std::string result = text->substr(0, kept == 0 ? 0 : tokens[kept - 1].end);
    if (open && (limit_bytes == std::string::npos || result.size() + 2 <= limit_bytes)) result += "╬r"_cp;
    *text = result;
    return 1;
}
