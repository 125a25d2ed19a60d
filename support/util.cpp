// General utilities: guarded printing, console messages, German number words,
// version stamps, busy callbacks, computing time, text replacement in a file,
// table interpolation and integer lists as text.
#include "support/util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/olilayout.h"
#include "platform/rwbenv.h"
#include "support/atomfile.h"
#include "support/clocale.h"
#include "support/numtool.h"
#include "support/textread.h"
#include "support/urto.h"

namespace {

std::string Format_V(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

int Console_On = 1;

// ---- Number words ----------------------------------------------------------

constexpr const char* ERROR_WORD = "-Fehler-";
constexpr int WORD_BUFFER = 256;

const char* Store(char* buffer, const std::string& text) {
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(WORD_BUFFER - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return buffer;
}

// ---- Busy callbacks --------------------------------------------------------

Util_Busy_Callback* Busy_Stack = nullptr;
int Busy_Count = 0;
int Busy_Capacity = 0;

// Hands the callback to the host's busy display, which calls it now and
// then while a sheet is being edited (NULL: none); without one it is only
// kept.
void Install_Busy_Callback(Util_Busy_Callback callback) {
    if (Host().busy) Host().busy(callback);
}

// ---- Timing ----------------------------------------------------------------

constexpr int TIMING_SLOTS = 100;
int Timing_On = 0;
int Timing_Clear_Pending = 1;
long long Timing_Start_Ms[TIMING_SLOTS];
long long Timing_Stop_Ms[TIMING_SLOTS];

long long Now_Ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// ---- Sibling program -------------------------------------------------------

// The program file of a sibling program of the family, below EXEC.
constexpr const char* SIBLING_DIRECTORY = "Q7-Balken";
constexpr const char* SIBLING_PROGRAM = "q7balken";

}  // namespace

int Util_Fprintf(FILE* file, const char* format, ...) {
    if (!file || !format) return 0;
    C_Numeric_Scope c_numbers;
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(file, format, args);
    va_end(args);
    return n;
}

int Util_Write_Failed(FILE* file) { return file && std::ferror(file) ? 1 : 0; }

void Util_Set_Console(const void* value) { Console_On = value ? 1 : 0; }

int Util_Console_Printf(const char* format, ...) {
    if (!Console_On || !format) return 0;
    va_list args;
    va_start(args, format);
    std::string text = Format_V(format, args);
    va_end(args);
    std::fputs(cp437::To_Utf8(text).c_str(), stdout);
    std::fflush(stdout);
    return static_cast<int>(text.size());
}

void* Util_Copy_Bytes(void* destination, const void* source, int n) {
    if (destination && source && n > 0) std::memmove(destination, source, static_cast<std::size_t>(n));
    return destination;
}

int Util_Trim_Right(char* text) {
    if (!text) return -1;
    int i = static_cast<int>(std::strlen(text)) - 1;
    for (; i >= 0; --i) {
        if (text[i] == ' ')
            text[i] = '\0';
        else if (text[i] != '\n')
            break;
    }
    return i;
}

int Util_Sign(double x) { return x >= 0 ? 1 : -1; }

// The answer of the first call; -1 before it.
static int Sibling_Answer = -1;

int Util_Sibling_Installed() {
    int& answer = Sibling_Answer;
    if (answer < 0) {
        answer = 0;
        const char* exec = RWBGetEnv("EXEC");
        if (exec && *exec) {
            std::string path = exec;
            if (!Is_Path_Sep(path.back())) path += RWB_PATH_SEP;
            path += SIBLING_DIRECTORY;
            path += RWB_PATH_SEP;
            path += SIBLING_PROGRAM;
            answer = access(path.c_str(), F_OK) == 0 ? 1 : 0;
        }
    }
    return answer;
}

void Util_Forget_Sibling() { Sibling_Answer = -1; }

// ---- Number words ----------------------------------------------------------

const char* Util_Number_Word_Small(int n, int final) {
    static const char* const words[20] = {
        nullptr,         "ein",            "zwei",           "drei",     "vier",
        "fünf"_cp,       "sechs",          "sieben",         "acht",     "neun",
        "zehn",          "elf",            "zwölf"_cp,       "dreizehn", "vierzehn",
        "fünfzehn"_cp,   "sechzehn",       "siebzehn",       "achtzehn", "neunzehn",
    };
    if (n == 1 && final) return "eins";
    if (n < 1 || n > 19) return ERROR_WORD;
    return words[n];
}

const char* Util_Tens_Word(int n) {
    static const char* const words[10] = {
        nullptr, nullptr, "zwanzig", "dreissig", "vierzig", "fünfzig"_cp, "sechzig", "siebzig", "achtzig", "neunzig",
    };
    int tens = n / 10;
    if (tens < 2 || tens > 9) return ERROR_WORD;
    return words[tens];
}

const char* Util_Number_Word_100(int n, int final) {
    static char buffer[WORD_BUFFER];
    if (n < 20) return Store(buffer, Util_Number_Word_Small(n, final));
    if (n % 10 == 0) return Store(buffer, Util_Tens_Word(n));
    std::string word = Util_Number_Word_Small(n % 10, 0);
    word += "und";
    word += Util_Tens_Word(n);
    return Store(buffer, word);
}

const char* Util_Number_Word_1000(int n, int final) {
    static char buffer[WORD_BUFFER];
    if (n < 100) return Store(buffer, Util_Number_Word_100(n, final));
    std::string word = Util_Number_Word_Small(n / 100, 0);
    word += "hundert";
    if (n % 100 != 0) word += Util_Number_Word_100(n % 100, final);
    return Store(buffer, word);
}

const char* Util_Thousands_Word(unsigned int n) {
    static char buffer[WORD_BUFFER];
    std::string word;
    if (n > 999) {
        word = Util_Number_Word_1000(static_cast<int>(n / 1000), 0);
        word += "tausend";
    }
    if (n % 1000 != 0) word += Util_Number_Word_1000(static_cast<int>(n % 1000), 1);
    return Store(buffer, word);
}

const char* Util_Millions_Word(unsigned int n) {
    static char buffer[WORD_BUFFER];
    std::string word;
    if (n > 999999) {
        unsigned int millions = n / 1000000;
        if (millions == 1) {
            word = "einemillion";
        } else {
            word = Util_Number_Word_1000(static_cast<int>(millions), 0);
            word += "millionen";
        }
    }
    word += Util_Thousands_Word(n % 1000000);
    return Store(buffer, word);
}

const char* Util_Number_Word(unsigned int n) {
    static char buffer[WORD_BUFFER];
    std::string word;
    if (n > 999999999) {
        unsigned int milliards = n / 1000000000;
        if (milliards == 1) {
            word = "einemilliarde";
        } else {
            word = Util_Number_Word_1000(static_cast<int>(milliards), 0);
            word += "milliarden";
        }
    }
    word += Util_Millions_Word(n % 1000000000);
    return Store(buffer, word);
}

const char* Util_Number_Word_Capital(unsigned int n) {
    static char buffer[WORD_BUFFER];
    if (n == 0) return Store(buffer, "Null");
    Store(buffer, Util_Number_Word(n));
    if (buffer[0] >= 'a' && buffer[0] <= 'z') buffer[0] = static_cast<char>(buffer[0] - 'a' + 'A');
    return buffer;
}

const char* Util_Count_Word(int n) {
    static char buffer[16];
    if (n == 0) return "keiner";
    if (n == 1) return "einer";
    if (n >= 2 && n <= 9) return Util_Number_Word_Small(n, 0);
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

// ---- Version stamps --------------------------------------------------------

void Util_Parse_Version_Stamp(const char* text, int* first, int* second, int* suffix) {
    int a = 0, b = 0;
    char sep1 = 0, sep2 = 0;
    char tail[5] = {'?', '?', '?', '\0', '\0'};
    int len = text ? static_cast<int>(std::strlen(text)) : 0;
    if (len >= 3) {
        for (int i = len - 2; i >= 1; --i) {
            if (text[i] != ' ') continue;
            std::sscanf(text + i + 1, "%d%c%d%c%4s", &a, &sep1, &b, &sep2, tail);
            break;
        }
    }
    if (first) *first = a;
    if (second) *second = b;
    if (suffix) std::memcpy(suffix, tail, sizeof(int));
}

int Util_Compare_Version_Stamps(const char* text1, const char* text2) {
    int first1, second1, suffix1, first2, second2, suffix2;
    Util_Parse_Version_Stamp(text1, &first1, &second1, &suffix1);
    Util_Parse_Version_Stamp(text2, &first2, &second2, &suffix2);
    if (second1 != second2) return second1 > second2 ? 1 : -1;
    if (first1 != first2) return first1 > first2 ? 1 : -1;
    return std::memcmp(&suffix1, &suffix2, sizeof(int));
}

// ---- Busy callbacks --------------------------------------------------------

void Util_Push_Busy_Callback(Util_Busy_Callback callback) {
    if (Busy_Count >= Busy_Capacity) {
        int capacity = Busy_Capacity + 10;
        Busy_Stack = static_cast<Util_Busy_Callback*>(
            Alloc_Or_Exit(Busy_Stack, static_cast<std::size_t>(capacity) * sizeof(Util_Busy_Callback), 0));
        Busy_Capacity = capacity;
    }
    Busy_Stack[Busy_Count++] = callback;
    Install_Busy_Callback(callback);
}

void Util_Pop_Busy_Callback() {
    int before = Busy_Count;
    if (Busy_Count > 0) --Busy_Count;
    Install_Busy_Callback(before >= 2 ? Busy_Stack[Busy_Count - 1] : nullptr);
}

void Util_Suspend_Busy_Callback() { Install_Busy_Callback(nullptr); }

void Util_Resume_Busy_Callback() { Install_Busy_Callback(Busy_Count > 0 ? Busy_Stack[Busy_Count - 1] : nullptr); }

void Util_Clear_Busy_Callbacks() {
    Busy_Count = 0;
    Install_Busy_Callback(nullptr);
}

// ---- Timing ----------------------------------------------------------------

void Util_Timing_Switch(const void* value) {
    if (value) {
        Timing_On = 1;
        Util_Console_Printf("\n>> Rechenzeitmessung aktiviert\n");
    } else {
        if (Timing_On) Util_Console_Printf("\n>> Rechenzeitmessung deaktiviert\n");
        Timing_On = 0;
    }
}

void Util_Timing_Start(int slot) {
    if (!Timing_On || slot < 0 || slot >= TIMING_SLOTS) return;
    if (Timing_Clear_Pending) {
        for (long long& t : Timing_Start_Ms) t = 0;
        Timing_Clear_Pending = 0;
    }
    Timing_Start_Ms[slot] = Now_Ms();
}

void Util_Timing_Stop(int slot, const char* label) {
    if (!Timing_On || slot < 0 || slot >= TIMING_SLOTS) return;
    Timing_Stop_Ms[slot] = Now_Ms();
    double seconds = static_cast<double>(Timing_Stop_Ms[slot] - Timing_Start_Ms[slot]) * 0.001;
    if (label)
        Util_Console_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
    else
        Util_Console_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
}

// ---- Text replacement in a file ----------------------------------------------

int Util_Replace_In_File(const char* path, const char* pattern, const char* replacement) {
    if (!path || !pattern || !*pattern || !replacement) return 0;
    FILE* in = Text_Open_Regular(path, nullptr);
    if (!in) return 0;
    // The copy stands beside the file: "_" before its name and the ending
    // of temporary files, so that a leftover of a killed run is replaced.
    std::string copy = path;
    std::size_t name_start = copy.find_last_of("/\\");
    name_start = name_start == std::string::npos ? 0 : name_start + 1;
    copy.insert(name_start, "_");
    copy += ATOMIC_TEMP_SUFFIX;
    FILE* out = Atomic_Open_Temp(path, copy, "wb");
    if (!out) {
        std::fclose(in);
        return -1;
    }
    const std::size_t pattern_len = std::strlen(pattern);
    const std::size_t replacement_len = std::strlen(replacement);
    int count = 0;
    bool ok = true;
    std::string line;
    for (;;) {
        line.clear();
        int c;
        while ((c = std::getc(in)) != EOF) {
            line += static_cast<char>(c);
            if (c == '\n') break;
        }
        if (line.empty()) break;
        for (std::size_t at = line.find(pattern); at != std::string::npos;
             at = line.find(pattern, at + replacement_len)) {
            line.replace(at, pattern_len, replacement);
            ++count;
        }
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) {
            ok = false;
            break;
        }
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    // Without a replacement the file stays as it is.
    if (Atomic_Commit_Temp(out, copy, path, ok && count > 0) != ATOMIC_DONE) return ok && count == 0 ? 0 : -1;
    return count;
}

// ---- Interpolation ---------------------------------------------------------

double Util_Interpolate_Table(int n, const double* xs, const double* ys, double x) {
    if (n < 1 || !xs || !ys) return 0;
    if (n == 1) return ys[0];
    int* index = static_cast<int*>(Alloc_Or_Exit(nullptr, static_cast<std::size_t>(n) * sizeof(int), 0));
    Num_Sort_Index(xs, index, n);
    // Neighbours at the same x (4 decimals) keep the order of the table.
    for (int start = 0; start < n;) {
        int end = start + 1;
        while (end < n && Num_Round(std::fabs(xs[index[end]] - xs[index[end - 1]]), 4) == 0) ++end;
        std::sort(index + start, index + end);
        start = end;
    }
    int lower = n - 2;
    if (x <= xs[index[0]]) {
        lower = 0;
    } else {
        for (int k = 0; k + 1 < n; ++k)
            if (xs[index[k]] <= x && x <= xs[index[k + 1]]) {
                lower = k;
                break;
            }
    }
    double x1 = xs[index[lower]], y1 = ys[index[lower]];
    double x2 = xs[index[lower + 1]], y2 = ys[index[lower + 1]];
    Alloc_Free(&index);
    if (x1 != x2) return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    if (y1 == y2) return y2;
    return x >= 0 ? 1e100 : -1e100;
}

// ---- Integer lists ---------------------------------------------------------

const char* Util_List_To_Text(int n, const int* values) {
    static char* text = nullptr;
    if (!values || n < 1) n = 0;
    long long largest = 0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, std::llabs(static_cast<long long>(values[i])));
    int digits = Num_Digit_Count(static_cast<int>(std::min<long long>(largest, 2147483647LL)));
    // Room for a sign, the digits and the longest separator (" bis ") per
    // value, so that the whole list always fits.
    std::size_t capacity = 25 + static_cast<std::size_t>(n) * static_cast<std::size_t>(digits + 6);
    text = static_cast<char*>(Alloc_Or_Exit(text, capacity, 0));
    std::size_t len = 0;
    text[0] = '\0';
    auto append = [&](const char* part) {
        std::size_t k = std::strlen(part);
        if (len + k >= capacity) k = capacity - 1 - len;
        std::memcpy(text + len, part, k);
        len += k;
        text[len] = '\0';
    };
    auto append_number = [&](int v) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", v);
        append(number);
    };
    for (int i = 0; i < n; ++i) {
        if (len + 20 >= capacity) break;
        if (i == n - 1) {
            if (i > 0) append(" und ");
            append_number(values[i]);
            break;
        }
        if (i > 0) append(", ");
        int start = i;
        while (i + 1 < n - 1 && static_cast<long long>(values[i + 1]) == static_cast<long long>(values[i]) + 1) ++i;
        append_number(values[start]);
        if (i > start) {
            append(" bis ");
            append_number(values[i]);
        }
    }
    return text;
}

int Util_Markup_Length(const char* text) { return MT_String_Length(text); }
