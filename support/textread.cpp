// The line reader of the text file formats: line ends, the length limit and
// the first fault with its line; and the token scans of numbers and words.
#include "support/textread.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "support/clocale.h"
#include "support/strtool.h"

std::string Text_Too_Large_Fault(const std::string& path) { return "Die Datei " + path + " ist zu groß"_cp; }

FILE* Text_Open_Regular(const std::string& path, std::string* fault, bool* missing) {
    std::string why;
    if (missing) *missing = false;
    FILE* file = nullptr;
    // Opened without waiting, so that a FIFO without a writer does not hold
    // the program; what it is is asked of the open file itself.
    const int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0) {
        if (missing) *missing = path.empty() || errno == ENOENT;
        why = "Die Datei " + path + " fehlt oder ist nicht lesbar";
    } else if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "Die Datei " + path + " ist keine gewöhnliche Datei"_cp;
    } else if (st.st_size > static_cast<off_t>(TEXT_FILE_MAX_BYTES)) {
        why = Text_Too_Large_Fault(path);
    } else {
        const int flags = fcntl(fd, F_GETFL);
        if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        file = fdopen(fd, "rb");
        if (!file) why = "Die Datei " + path + " fehlt oder ist nicht lesbar";
    }
    if (!file && fd >= 0) close(fd);
    if (fault) *fault = why;
    return file;
}

bool Text_Open(Text_Reader& r, const std::string& path) {
    r.path = path;
    std::string fault;
    r.file = Text_Open_Regular(path, &fault);
    if (!r.file) Text_Fault(r, 0, fault);
    return r.file != nullptr;
}

bool Text_Open_Bytes(Text_Reader& r, const char* data, std::size_t size, const std::string& name) {
    static char none = '\0';
    r.path = name;
    // A stream opened for reading never writes to its buffer.
    r.file = fmemopen(data && size ? const_cast<char*>(data) : &none, data ? size : 0, "rb");
    if (!r.file) Text_Fault(r, 0, "Kein Speicher, um " + name + " zu lesen");
    return r.file != nullptr;
}

bool Text_Read_All(FILE* file, std::string* bytes, std::size_t max) {
    bytes->clear();
    if (!file) return false;
    char chunk[8192];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (max > 0 && bytes->size() + n > max) return false;
        bytes->append(chunk, n);
    }
    return !std::ferror(file);
}

std::string Text_Lf_Ends(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') out.push_back(text[i]);
    return out;
}

void Text_Close(Text_Reader& r) {
    if (r.file) std::fclose(r.file);
    r.file = nullptr;
}

void Text_Fault(Text_Reader& r, int line, std::string reason) {
    if (r.failed) return;
    r.failed = true;
    r.fault_line = line;
    r.fault = std::move(reason);
}

namespace {

int Too_Long(Text_Reader& r) {
    char text[80];
    std::snprintf(text, sizeof text, "Zeile länger als %zu Zeichen"_cp, r.line_max);
    Text_Fault(r, r.line_no, text);
    return -1;
}

// The stream locked for one line: its bytes are then taken without a lock
// each (the stream's lock costs more than the byte once a second thread
// runs).
struct Line_Lock {
    FILE* file;
    explicit Line_Lock(FILE* f) : file(f) { flockfile(file); }
    ~Line_Lock() { funlockfile(file); }
    Line_Lock(const Line_Lock&) = delete;
    Line_Lock& operator=(const Line_Lock&) = delete;
};

}  // namespace

int Text_Read_Line(Text_Reader& r) {
    r.line.clear();
    r.line_ended = false;
    r.line_cr = false;
    if (r.failed || !r.file) return -1;
    const Line_Lock lock(r.file);
    int c = getc_unlocked(r.file);
    if (c == EOF) {
        if (!std::ferror(r.file)) return 0;
        Text_Fault(r, r.line_no + 1, "Lesefehler");
        return -1;
    }
    ++r.line_no;
    const bool limited = r.line_max > 0;
    while (c != EOF && c != '\n') {
        if (limited && r.line.size() >= r.line_max) {
            // One byte of room for the CR of a CR LF end.
            if (r.long_line == TEXT_LONG_FAULT && r.line.size() > r.line_max) return Too_Long(r);
            if (r.long_line == TEXT_LONG_CUT) {
                c = getc_unlocked(r.file);
                continue;
            }
        }
        r.line.push_back(static_cast<char>(c));
        // A full piece ends here; the next byte stays for the next piece.
        if (limited && r.long_line == TEXT_LONG_SPLIT && r.line.size() == r.line_max) return 1;
        c = getc_unlocked(r.file);
    }
    if (c == EOF && std::ferror(r.file)) {
        Text_Fault(r, r.line_no, "Lesefehler");
        return -1;
    }
    r.line_ended = c == '\n';
    if (!r.line.empty() && r.line.back() == '\r') {
        r.line.pop_back();
        r.line_cr = true;
    }
    if (limited && r.long_line == TEXT_LONG_FAULT && r.line.size() > r.line_max) return Too_Long(r);
    return 1;
}

int Text_Read_Data_Line(Text_Reader& r, char comment) {
    for (;;) {
        const int got = Text_Read_Line(r);
        if (got != 1) return got;
        if (r.line.empty() || r.line[0] != comment) return 1;
    }
}

// The token scans: each one fscanf call in the C numeric locale.

namespace {

// Longest literal of a token scan.
constexpr std::size_t LITERAL_MAX = 31;

// The format literal + conversion (or conversion + literal) in out; false
// when the literal is missing, too long or holds a '%'.
bool Literal_Format(char* out, std::size_t size, const char* before, const char* literal, const char* after) {
    if (!literal || std::strchr(literal, '%') || std::strlen(literal) > LITERAL_MAX) return false;
    const int n = std::snprintf(out, size, "%s%s%s", before, literal, after);
    return n > 0 && static_cast<std::size_t>(n) < size;
}

}  // namespace

bool Text_Scan_Int(FILE* file, int* value) {
    static_assert(sizeof(long long) >= 8, "the int range check needs a wider type");
    C_Numeric_Scope c_numbers;
    long long v = 0;
    if (std::fscanf(file, " %lld", &v) != 1 || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

bool Text_Scan_C_Int(FILE* file, int* value) {
    C_Numeric_Scope c_numbers;
    int v = 0;
    if (std::fscanf(file, " %i", &v) != 1) return false;
    *value = v;
    return true;
}

bool Text_Scan_Long_Long(FILE* file, long long* value, bool c_prefixes) {
    C_Numeric_Scope c_numbers;
    long long v = 0;
    if (std::fscanf(file, c_prefixes ? " %lli" : " %lld", &v) != 1) return false;
    *value = v;
    return true;
}

bool Text_Scan_Double(FILE* file, double* value, bool finite_only) {
    C_Numeric_Scope c_numbers;
    double v = 0.0;
    if (std::fscanf(file, " %lf", &v) != 1 || (finite_only && !std::isfinite(v))) return false;
    *value = v;
    return true;
}

bool Text_Scan_Float(FILE* file, float* value, bool finite_only) {
    C_Numeric_Scope c_numbers;
    float v = 0.0f;
    if (std::fscanf(file, " %f", &v) != 1 || (finite_only && !std::isfinite(v))) return false;
    *value = v;
    return true;
}

bool Text_Scan_Long_After(FILE* file, const char* literal, long* value) {
    char format[LITERAL_MAX + 8];
    if (!Literal_Format(format, sizeof format, "", literal, "%ld")) return false;
    C_Numeric_Scope c_numbers;
    long v = 0;
    if (std::fscanf(file, format, &v) != 1) return false;
    *value = v;
    return true;
}

bool Text_Scan_Int_After(FILE* file, const char* literal, int* value) {
    char format[LITERAL_MAX + 8];
    if (!Literal_Format(format, sizeof format, "", literal, "%d")) return false;
    C_Numeric_Scope c_numbers;
    int v = 0;
    if (std::fscanf(file, format, &v) != 1) return false;
    *value = v;
    return true;
}

bool Text_Scan_Int_Before(FILE* file, int* value, const char* literal) {
    char format[LITERAL_MAX + 8];
    if (!Literal_Format(format, sizeof format, " %d ", literal, "%n")) return false;
    C_Numeric_Scope c_numbers;
    int v = 0, used = -1;
    if (std::fscanf(file, format, &v, &used) != 1 || used < 0) return false;
    *value = v;
    return true;
}

namespace {

// Next byte that is not white space, consumed (EOF at the end).
int Next_Nonblank(FILE* file) {
    int c;
    do {
        c = std::getc(file);
    } while (Str_Is_Space(c));
    return c;
}

}  // namespace

bool Text_Scan_Decimal_Int(FILE* file, int* value) {
    char text[24];
    int n = 0;
    int c = Next_Nonblank(file);
    if (c == '-' || c == '+') {
        text[n++] = static_cast<char>(c);
        c = std::getc(file);
    }
    bool digits = false;
    while (Str_Is_Digit(c)) {
        if (n >= static_cast<int>(sizeof text) - 1) return false;  // far beyond the int range
        text[n++] = static_cast<char>(c);
        digits = true;
        c = std::getc(file);
    }
    if (c != EOF) std::ungetc(c, file);
    if (!digits) return false;
    text[n] = '\0';
    errno = 0;
    long v = std::strtol(text, nullptr, 10);
    if (errno || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

bool Text_Scan_Decimal_Double(FILE* file, double* value) {
    char text[64];
    int n = 0;
    auto take = [&](int ch) {
        if (n >= static_cast<int>(sizeof text) - 1) return false;
        text[n++] = static_cast<char>(ch);
        return true;
    };
    int c = Next_Nonblank(file);
    if (c == '-' || c == '+') {
        take(c);
        c = std::getc(file);
    }
    bool digits = false;
    while (Str_Is_Digit(c)) {
        if (!take(c)) return false;
        digits = true;
        c = std::getc(file);
    }
    if (c == '.') {
        take(c);
        c = std::getc(file);
        while (Str_Is_Digit(c)) {
            if (!take(c)) return false;
            digits = true;
            c = std::getc(file);
        }
    }
    if (digits && (c == 'e' || c == 'E')) {
        take(c);
        c = std::getc(file);
        if (c == '-' || c == '+') {
            take(c);
            c = std::getc(file);
        }
        bool exponent = false;
        while (Str_Is_Digit(c)) {
            if (!take(c)) return false;
            exponent = true;
            c = std::getc(file);
        }
        if (!exponent) digits = false;
    }
    if (c != EOF) std::ungetc(c, file);
    if (!digits) return false;
    text[n] = '\0';
    double v;
    {
        C_Numeric_Scope c_numbers;
        v = std::strtod(text, nullptr);
    }
    if (!std::isfinite(v)) return false;
    *value = v;
    return true;
}

// The token readers of the keyword formats.

bool Text_Is_Space(int c, Text_Space space) {
    if (space == TEXT_SPACE_CONTROL) return c != EOF && c >= 0 && c <= 0x20;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return true;
    return space == TEXT_SPACE_C && (c == '\v' || c == '\f');
}

int Text_Skip_Space(FILE* file, Text_Space space) {
    int c;
    do {
        c = std::getc(file);
    } while (Text_Is_Space(c, space));
    return c;
}

int Text_Peek_After_Space(FILE* file, Text_Space space) {
    const int c = Text_Skip_Space(file, space);
    if (c != EOF) std::ungetc(c, file);
    return c;
}

int Text_Skip_Line(FILE* file, int stop) {
    int c;
    do {
        c = std::getc(file);
    } while (c != EOF && c != '\n' && c != stop);
    if (c != EOF && c == stop && c != '\n') std::ungetc(c, file);
    return c;
}

bool Text_Scan_Word(FILE* file, std::string* word, std::size_t keep, Text_Space space, bool end_stays,
                    bool* cut) {
    word->clear();
    if (cut) *cut = false;
    int c = Text_Skip_Space(file, space);
    if (c == EOF) return false;
    while (c != EOF && !Text_Is_Space(c, space)) {
        if (word->size() < keep) word->push_back(static_cast<char>(c));
        else if (cut) *cut = true;
        c = std::getc(file);
    }
    if (c != EOF && end_stays) std::ungetc(c, file);
    return true;
}

long Text_Scan_Delimited(FILE* file, unsigned char open, unsigned char close, std::string* text,
                         std::size_t keep, Text_Long_Line long_text, Text_Space space, bool other_stays,
                         bool* closed) {
    text->clear();
    if (closed) *closed = false;
    int c = Text_Skip_Space(file, space);
    if (c != open) {
        if (c != EOF && other_stays) std::ungetc(c, file);
        return -1;
    }
    long length = 0;
    while ((c = std::getc(file)) != EOF) {
        if (c == close) {
            if (closed) *closed = true;
            return length;
        }
        if (text->size() < keep) {
            text->push_back(static_cast<char>(c));
        } else if (long_text != TEXT_LONG_CUT) {
            // The text stops after its kept bytes; the rest stays.
            std::ungetc(c, file);
            return length;
        }
        ++length;
    }
    return length;
}
