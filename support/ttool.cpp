// General tools: angles, bit masks, arrays of doubles and character strings,
// with the ring of eight result buffers of the substring operations.
#include "support/ttool.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/numtool.h"
#include "support/urto.h"

namespace {

constexpr int Ring_Size = 8;

// Result buffers of Ttool_Left, Ttool_Right and Ttool_Mid. A flag is -1 when
// the call that last used the slot (re)allocated its buffer, 0 when it
// reused it.
struct Ring {
    char* strings[Ring_Size];
    int allocated[Ring_Size];
    int next;
};
Ring Ttool_Ring = {};

bool Is_White(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Copies k characters of text into the next slot of the ring.
char* Ring_Store(const char* text, std::size_t k) {
    int i = Ttool_Ring.next;
    Ttool_Ring.next = (Ttool_Ring.next + 1) % Ring_Size;
    char*& strings_i = Ttool_Ring.strings[i];
    if (!strings_i || std::strlen(strings_i) < k + 1) {
        char* grown = static_cast<char*>(std::realloc(strings_i, k + 1));
        if (!grown) {
            std::fputs("ttool: Assertion `NULL != strings[i]' failed.\n", stderr);
            Alloc_Exit_If_Null(nullptr);
        }
        strings_i = grown;
        Ttool_Ring.allocated[i] = -1;
    } else {
        Ttool_Ring.allocated[i] = 0;
    }
    if (k > 0) std::memcpy(strings_i, text, k);
    strings_i[k] = '\0';
    return strings_i;
}

// New block for a text of n characters; exhausted memory ends the program.
char* New_Text(std::size_t n) {
    char* p = static_cast<char*>(std::malloc(n + 1));
    if (!p) Alloc_Exit_If_Null(nullptr);
    return p;
}

}  // namespace

// ---- Angles ----

double Ttool_Norm_Angle_360(double angle) {
    double r = std::fmod(angle, 360.0);
    if (r < 0.0) r += 360.0;
    // A tiny negative remainder plus 360 can round up to 360 itself.
    if (r >= 360.0) r = 0.0;
    return r + 0.0;  // no -0
}

double Ttool_Norm_Angle_180(double angle) {
    double r = std::fmod(angle + 180.0, 360.0);
    double result = r < 0.0 ? r + 360.0 - 180.0 : r - 180.0;
    if (result >= 180.0) result = -180.0;
    return result;
}

// ---- Bit masks ----

int Ttool_Test_Bit(int mask, int bit) {
    return static_cast<int>((static_cast<unsigned>(mask) >> (bit & 31)) & 1u);
}

int Ttool_Set_Bit(int* mask, int bit) {
    if (!mask) return 0;
    *mask = static_cast<int>(static_cast<unsigned>(*mask) | (1u << (bit & 31)));
    return 1;
}

int Ttool_Clear_Bit(int* mask, int bit) {
    if (!mask) return 0;
    *mask = static_cast<int>(static_cast<unsigned>(*mask) & ~(1u << (bit & 31)));
    return 1;
}

void Ttool_Set_Bit_To(int on, int* mask, int bit) {
    if (on)
        Ttool_Set_Bit(mask, bit);
    else
        Ttool_Clear_Bit(mask, bit);
}

// ---- Arrays of doubles ----

void Ttool_Swap(double* a, double* b) { Num_Swap_Doubles(a, b); }

void Ttool_Min_Max_Index(int n, const double* values, int* index_min, int* index_max) {
    if (n <= 0 || !values) return;
    if (index_min) {
        double low = 1e200;
        for (int i = 0; i < n; ++i)
            if (values[i] < low) {
                low = values[i];
                *index_min = i;
            }
    }
    if (index_max) {
        double high = -1e200;
        for (int i = 0; i < n; ++i)
            if (values[i] > high) {
                high = values[i];
                *index_max = i;
            }
    }
}

double Ttool_Min_Value(const double* values, int n, int* index) {
    double low = 1e31;
    if (index) *index = 0;
    if (!values) return low;
    for (int i = 0; i < n; ++i)
        if (values[i] < low) {
            low = values[i];
            if (index) *index = i;
        }
    return low;
}

double Ttool_Max_Value(const double* values, int n, int* index) {
    double high = -1e31;
    if (index) *index = 0;
    if (!values) return high;
    for (int i = 0; i < n; ++i)
        if (values[i] > high) {
            high = values[i];
            if (index) *index = i;
        }
    return high;
}

void Ttool_Trapezoid_From_Resultant(double* start, double* end, double force, double e,
                                    double length) {
    double s = 0.0, t = 0.0;
    if (!(length > -1e-5 && length < 1e-5)) {
        t = (2.0 * force / length) * (3.0 * e / length - 1.0);
        s = 2.0 * force / length - t;
    }
    if (start) *start = s;
    if (end) *end = t;
}

// ---- Strings ----

int Ttool_Trim_Right(char* text) {
    if (!text) return 0;
    std::size_t n = std::strlen(text);
    std::size_t k = n;
    while (k > 0 && text[k - 1] == ' ') --k;
    text[k] = '\0';
    return static_cast<int>(n - k);
}

int Ttool_Decode_Blanks(char* text) {
    if (!text) return 0;
    int n = 0;
    for (char* p = text; *p; ++p, ++n) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == 0xFE) *p = ' ';
        else if (c == 0xFD) *p = '\n';
        else if (c == 0xFC) *p = '\r';
    }
    return n;
}

int Ttool_Encode_Blanks(char* text) {
    if (!text) return 0;
    int n = 0;
    for (char* p = text; *p; ++p, ++n) {
        if (*p == ' ') *p = static_cast<char>(0xFE);
        else if (*p == '\n') *p = static_cast<char>(0xFD);
        else if (*p == '\r') *p = static_cast<char>(0xFC);
    }
    return n;
}

int Ttool_Decode_Line_Blanks(char* text) {
    if (!text) return 0;
    int n = 0;
    for (char* p = text; *p; ++p, ++n)
        if (static_cast<unsigned char>(*p) == 0xFE) *p = ' ';
    return n;
}

int Ttool_Encode_Line_Blanks(char* text) {
    if (!text) return 0;
    int n = 0;
    for (char* p = text; *p; ++p, ++n)
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
            *p = static_cast<char>(0xFE);
    return n;
}

char* Ttool_Collapse_Blanks(char* text) {
    if (!text) return nullptr;
    char* out = text;
    for (const char* p = text; *p;) {
        if (Is_White(*p)) {
            *out++ = ' ';
            while (*p && Is_White(*p)) ++p;
        } else {
            *out++ = *p++;
        }
    }
    *out = '\0';
    return text;
}

char* Ttool_Collapse_Blanks_Copy(const char* text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text);
    char* copy = New_Text(n);
    std::memcpy(copy, text, n + 1);
    return Ttool_Collapse_Blanks(copy);
}

char* Ttool_Replace_Char(char* text, const char* ch, const char* replacement, int* count) {
    if (count) *count = 0;
    if (!text) return nullptr;
    char c = ch ? *ch : '\0';
    int found = 0;
    if (c != '\0')
        for (const char* p = text; *p; ++p)
            if (*p == c) ++found;
    if (count) *count = found;
    if (found == 0) return text;
    const char* with = replacement ? replacement : "";
    std::size_t wl = std::strlen(with);
    std::size_t n = std::strlen(text) - static_cast<std::size_t>(found) +
                    static_cast<std::size_t>(found) * wl;
    char* result = New_Text(n);
    char* out = result;
    for (const char* p = text; *p; ++p) {
        if (*p == c) {
            std::memcpy(out, with, wl);
            out += wl;
        } else {
            *out++ = *p;
        }
    }
    *out = '\0';
    return result;
}

char* Ttool_Pad_Right(char* text, int width) {
    if (!text || width < 0) return text;
    std::size_t w = static_cast<std::size_t>(width);
    std::size_t n = std::strlen(text);
    for (std::size_t i = n; i < w; ++i) text[i] = ' ';
    text[w] = '\0';
    return text;
}

int Ttool_Find_From(int start, const char* text, const char* pattern) {
    if (!text || !pattern) return -1;
    std::size_t n = std::strlen(text);
    std::size_t from = start > 0 ? static_cast<std::size_t>(start) : 0;
    if (from > n) return 0;
    const char* hit = std::strstr(text + from, pattern);
    return hit ? static_cast<int>(hit - text) : -1;
}

char* Ttool_Left(const char* text, int n) {
    if (!text) text = "";
    std::size_t len = std::strlen(text);
    std::size_t k = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (k > len) k = len;
    return Ring_Store(text, k);
}

char* Ttool_Right(const char* text, int n) {
    if (!text) text = "";
    std::size_t len = std::strlen(text);
    std::size_t k = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (k > len) k = len;
    return Ring_Store(text + len - k, k);
}

char* Ttool_Mid(const char* text, int position, int n) {
    if (!text || position < 0) return nullptr;
    std::size_t len = std::strlen(text);
    std::size_t pos = static_cast<std::size_t>(position);
    if (pos >= len) return nullptr;
    std::size_t k = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (k > len - pos) k = len - pos;
    return Ring_Store(text + pos, k);
}

void Ttool_Free_Result(char* result) {
    if (!result) return;
    for (int i = 0; i < Ring_Size; ++i) {
        if (Ttool_Ring.strings[i] != result) continue;
        if (Ttool_Ring.allocated[i] != 0) {
            std::free(Ttool_Ring.strings[i]);
            Ttool_Ring.strings[i] = nullptr;
            Ttool_Ring.allocated[i] = 0;
        }
        return;
    }
}

int Ttool_Count_Words(const char* text) {
    if (!text) return 0;
    int words = 0;
    bool in_word = false;
    for (const char* p = text; *p; ++p) {
        if (Is_White(*p)) {
            in_word = false;
        } else if (!in_word) {
            in_word = true;
            ++words;
        }
    }
    return words;
}

int Ttool_Split_Words(const char* line, int* count, char*** words) {
    if (count) *count = 0;
    if (words) *words = nullptr;
    if (!line || !count || !words) return 0;
    int n = Ttool_Count_Words(line);
    if (n <= 0) return 0;
    char** array = static_cast<char**>(std::malloc(static_cast<std::size_t>(n) * sizeof(char*)));
    if (!array) return 0;
    int made = 0;
    const char* p = line;
    while (made < n) {
        while (*p && Is_White(*p)) ++p;
        const char* begin = p;
        while (*p && !Is_White(*p)) ++p;
        std::size_t len = static_cast<std::size_t>(p - begin);
        char* word = static_cast<char*>(std::malloc(len + 1));
        if (!word) {
            for (int i = 0; i < made; ++i) std::free(array[i]);
            std::free(array);
            return 0;
        }
        std::memcpy(word, begin, len);
        word[len] = '\0';
        array[made++] = word;
    }
    *count = n;
    *words = array;
    return 1;
}
