// Keyword lines, guillemet texts, text blocks, rows of numbers and the small
// text helpers of the data-file readers.
#include "support/txtkey.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "platform/cp437.h"
#include "support/clocale.h"
#include "support/textread.h"

namespace {

// Largest length a text block may announce: 100000 pieces of 100 bytes.
constexpr long TXB_MAX_LENGTH = 100000L * TXB_PIECE_BYTES;
constexpr int TXB_MAX_PIECES = 100000;
constexpr int STATIC_TEXT = 512;

// Shows a refused file name to the user.
// TODO(message box): show it with the window library's message box once the
// platform layer offers one; until then the line goes to standard error.
void Show_Refusal(const char* line) {
    std::fprintf(stderr, "%s\n", cp437::To_Utf8(line).c_str());
}

// Reads one guillemet text after tabs, blanks and line ends: at most 255
// bytes, the rest of a longer text left in the file. *closed tells whether
// the closing guillemet was read. -1 (buffer empty) when another byte comes
// (consumed).
int Read_Guillemets(FILE* file, char* buffer, bool* closed) {
    std::string text;
    const long got = Text_Scan_Delimited(file, TXT_GUILLEMET_OPEN, TXT_GUILLEMET_CLOSE, &text,
                                         TXT_GUILLEMET_BUFFER - 1, TEXT_LONG_SPLIT, TEXT_SPACE_LINE, false, closed);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return got < 0 ? -1 : static_cast<int>(text.size());
}

// One line of at most size - 1 bytes (size at least 1) with its line end
// removed, as a C text; the rest of a longer line is skipped. False at the
// end of the file.
bool Get_Line(char* buffer, int size, FILE* file) {
    Text_Reader r;
    r.file = file;
    r.line_max = static_cast<std::size_t>(size - 1);
    r.long_line = TEXT_LONG_CUT;
    if (Text_Read_Line(r) != 1) return false;
    const std::size_t n = strnlen(r.line.c_str(), r.line_max);
    std::memcpy(buffer, r.line.data(), n);
    buffer[n] = '\0';
    return true;
}

}  // namespace

// ---- Text blocks -----------------------------------------------------------

int Txb_Write(FILE* file, const char* text) {
    if (!file) return -1;
    int len = text ? static_cast<int>(std::strlen(text)) : 0;
    int result = std::fprintf(file, "TXB%d\n", len);
    char piece[TXB_PIECE_BYTES + 3];
    for (int pos = 0; pos < len && result >= 0; pos += TXB_PIECE_BYTES) {
        int k = 0;
        piece[k++] = static_cast<char>(TXT_GUILLEMET_OPEN);
        for (int i = pos; i < len && i < pos + TXB_PIECE_BYTES; ++i) {
            unsigned char b = static_cast<unsigned char>(text[i]);
            if (b == '\n') b = TXB_NEWLINE_BYTE;
            else if (b == TXT_GUILLEMET_CLOSE) b = '"';
            piece[k++] = static_cast<char>(b);
        }
        piece[k++] = static_cast<char>(TXT_GUILLEMET_CLOSE);
        piece[k++] = '\n';
        result = std::fwrite(piece, 1, k, file) == static_cast<std::size_t>(k) ? k : -1;
    }
    return result;
}

char* Txb_Read(FILE* file) {
    if (!file) return nullptr;
    int c;
    do {
        c = std::getc(file);
    } while (c == ' ' || c == '\n' || c == '\r');
    if (c != 'T') return nullptr;
    long length = 0;
    if (!Text_Scan_Long_After(file, "XB", &length)) return nullptr;
    if (length <= 0 || length > TXB_MAX_LENGTH) return nullptr;
    char* text = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
    if (!text) return nullptr;
    long used = 0;
    char piece[TXT_GUILLEMET_BUFFER];
    for (int pieces = 0; used < length && pieces < TXB_MAX_PIECES; ++pieces) {
        bool closed = false;
        int n = Read_Guillemets(file, piece, &closed);
        if (n < 0) break;  // missing piece: the text ends early
        if (n > length - used || (!closed && n == TXT_GUILLEMET_BUFFER - 1)) {
            std::free(text);  // more bytes than announced: format error
            return nullptr;
        }
        for (int i = 0; i < n; ++i)
            text[used++] = piece[i] == static_cast<char>(TXB_NEWLINE_BYTE) ? '\n' : piece[i];
        if (!closed) break;  // file ends inside the piece
    }
    text[used] = '\0';
    return text;
}

char* Txb_Copy_N(const char* text, int n) {
    if (n < 0) n = 0;
    if (!text) {
        char* copy = static_cast<char*>(std::calloc(static_cast<std::size_t>(n < 1 ? 1 : n) + 1, 1));
        if (copy) copy[0] = '\n';
        return copy;
    }
    char* copy = static_cast<char*>(std::calloc(static_cast<std::size_t>(n) + 1, 1));
    if (!copy) return nullptr;
    std::size_t len = strnlen(text, static_cast<std::size_t>(n));
    std::memcpy(copy, text, len);
    return copy;
}

int Txb_Size(const char* text) { return text ? static_cast<int>(std::strlen(text)) + 1 : 0; }

char* Txb_Free(char* text) {
    std::free(text);
    return nullptr;
}

// ---- Readers ---------------------------------------------------------------

int Txt_Find_Keyword_Line(const char* keyword, FILE* file, int* number) {
    if (!keyword || !file) return 0;
    std::rewind(file);
    const std::size_t klen = std::strlen(keyword);
    // Of each line its first 510 bytes are looked at.
    Text_Reader r;
    r.file = file;
    r.line_max = 510;
    r.long_line = TEXT_LONG_CUT;
    while (Text_Read_Line(r) == 1) {
        const char* line = r.line.c_str();
        if (std::strncmp(line, keyword, klen) != 0) continue;
        if (number) {
            C_Numeric_Scope c_numbers;
            int value;
            if (klen < std::strlen(line) && std::sscanf(line + klen, "%d", &value) == 1) *number = value;
        }
        return 1;
    }
    return 0;
}

int Txt_Read_Guillemets(FILE* file, char* buffer) {
    if (!file || !buffer) return -1;
    bool closed;
    return Read_Guillemets(file, buffer, &closed);
}

int Txt_Next_Guillemets(FILE* file, char* buffer, Text_Space space) {
    if (!file || !buffer) return -1;
    std::string text;
    const long got = Text_Scan_Delimited(file, TXT_GUILLEMET_OPEN, TXT_GUILLEMET_CLOSE, &text,
                                         TXT_GUILLEMET_BUFFER - 1, TEXT_LONG_SPLIT, space, true, nullptr);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return got < 0 ? -1 : static_cast<int>(text.size());
}

int Txt_Scan_Guillemets_100(FILE* file, char* buffer) {
    if (!file || !buffer) return 1;
    std::string text;
    if (Text_Scan_Delimited(file, TXT_GUILLEMET_OPEN, TXT_GUILLEMET_CLOSE, &text, TXB_PIECE_BYTES, TEXT_LONG_SPLIT,
                            TEXT_SPACE_C, true, nullptr) < 0)
        return 1;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return text.empty() ? 1 : 0;
}

int Txt_Print_Guillemets(FILE* file, const char* text) {
    if (!file || !text) return 1;
    if (std::fputc(TXT_GUILLEMET_OPEN, file) == EOF) return 1;
    if (std::fputs(text, file) == EOF) return 1;
    if (std::fputc(TXT_GUILLEMET_CLOSE, file) == EOF) return 1;
    if (std::fputc('\n', file) == EOF) return 1;
    return 0;
}

int Txt_Skip_Blanks(FILE* file) { return file ? Text_Skip_Space(file, TEXT_SPACE_LINE) : EOF; }

char* Txt_Read_Line(char* buffer, int size, FILE* file) {
    if (!buffer || !file || size < 1) return nullptr;
    return Get_Line(buffer, size, file) ? buffer : nullptr;
}

namespace {

// A number from a file is usable when it is finite (no "inf" or "nan").
bool Usable(double v) { return std::isfinite(v); }
bool Usable(int) { return true; }

template <typename T>
int Read_Row(FILE* file, T* values, int n, const char* format) {
    if (values)
        for (int i = 0; i < n; ++i) values[i] = 0;
    if (!file) return 0;
    char line[200];
    if (!Get_Line(line, sizeof line, file)) return 0;
    if (!values || n < 1) return 1;
    C_Numeric_Scope c_numbers;
    const char* p = line;
    for (int i = 0; i < n; ++i) {
        T value;
        int used = 0;
        if (std::sscanf(p, format, &value, &used) != 1 || !Usable(value)) break;
        values[i] = value;
        p += used;
    }
    return 1;
}

// One number of a row after white space: a double as " %lf", an int as " %i".
bool Scan_One(FILE* file, double* value) { return Text_Scan_Double(file, value, false); }
bool Scan_One(FILE* file, int* value) { return Text_Scan_C_Int(file, value); }

template <typename T>
int Scan_Values(FILE* file, T* values, int n) {
    if (!file || !values || n <= 0) return 0;
    int count = 0;
    T value{};
    while (count < n && Scan_One(file, &value) && Usable(value)) values[count++] = value;
    for (int i = count; i < n; ++i) values[i] = 0;
    return count;
}

}  // namespace

int Txt_Read_Double_Row(FILE* file, double* values, int n) { return Read_Row(file, values, n, "%lf%n"); }

int Txt_Read_Int_Row(FILE* file, int* values, int n) { return Read_Row(file, values, n, "%i%n"); }

int Txt_Scan_Doubles(FILE* file, double* values, int n) { return Scan_Values(file, values, n); }

int Txt_Scan_Ints(FILE* file, int* values, int n) { return Scan_Values(file, values, n); }

// ---- Texts in memory -------------------------------------------------------

char* Txt_Trim_Static(const char* text) {
    static char buffer[STATIC_TEXT];
    buffer[0] = '\0';
    if (!text) return buffer;
    while (*text == ' ') ++text;
    std::size_t len = strnlen(text, STATIC_TEXT - 1);
    std::memcpy(buffer, text, len);
    while (len > 0 && buffer[len - 1] == ' ') --len;
    buffer[len] = '\0';
    return buffer;
}

char* Txt_Pad_Static(const char* text, int width) {
    static char buffer[STATIC_TEXT];
    int n = width < 0 ? 0 : (width > STATIC_TEXT - 1 ? STATIC_TEXT - 1 : width);
    std::size_t len = text ? strnlen(text, static_cast<std::size_t>(n)) : 0;
    std::memcpy(buffer, text ? text : "", len);
    std::memset(buffer + len, ' ', static_cast<std::size_t>(n) - len);
    buffer[n] = '\0';
    return buffer;
}

int Txt_Trimmed_Length(const char* text) {
    if (!text) return 0;
    int len = static_cast<int>(std::strlen(text));
    while (len > 0 && text[len - 1] == ' ') --len;
    return len;
}

int Txt_Blanks_To_Marks(char* text) {
    if (!text) return 0;
    int len = 0;
    for (; text[len]; ++len)
        if (text[len] == ' ') text[len] = '?';
    return len;
}

int Txt_Marks_To_Blanks(char* text) {
    if (!text) return 0;
    int len = 0;
    for (; text[len]; ++len)
        if (text[len] == '?') text[len] = ' ';
    return len;
}

char* Txt_Apostrophes_To_Acute(const char* text) {
    static char buffer[STATIC_TEXT];
    std::size_t len = text ? strnlen(text, STATIC_TEXT - 1) : 0;
    for (std::size_t i = 0; i < len; ++i) buffer[i] = text[i] == '\'' ? static_cast<char>(0xB4) : text[i];
    buffer[len] = '\0';
    return buffer;
}

int Txt_Check_File_Name(const char* name, int verbose) {
    if (!name) return 0;
    const char* line = nullptr;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        line = "Eine Datei darf weder '.' noch '..' heißen!"_cp;
    else if (std::strpbrk(name, "\\/:*?\"<>|"))
        line = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp;
    if (!line) return 1;
    if (verbose) Show_Refusal(line);
    return 0;
}

bool Txt_Put(FILE* file, const char* text) { return std::fputs(text, file) >= 0; }

bool Txt_Put(FILE* file, const std::string& text) { return Txt_Put(file, text.c_str()); }

bool Txt_Put_Line(FILE* file, const char* text) {
    const bool written = std::fputs(text, file) >= 0;
    return std::fputc('\n', file) != EOF && written;
}

bool Txt_Write_Guillemets(FILE* file, const char* text, int width) {
    const std::size_t n = text && width > 0 ? strnlen(text, static_cast<std::size_t>(width)) : 0;
    bool written = std::fputc(TXT_GUILLEMET_OPEN, file) != EOF;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = static_cast<unsigned char>(text[i]) == TXT_GUILLEMET_CLOSE ? '"' : text[i];
        if (std::fputc(c, file) == EOF) written = false;
    }
    return std::fputc(TXT_GUILLEMET_CLOSE, file) != EOF && written;
}

bool Txt_Scan_Int(FILE* file, int* value) { return Text_Scan_Int(file, value); }
