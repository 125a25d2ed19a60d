// Versioned text data files: the process-wide input and output file and
// version stack, field reading with since-versions and defaults, and field
// writing.
#include "support/datver.h"

#include <clocale>
#include <cmath>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

#include "platform/cp437.h"
#include "platform/message.h"
#include "support/clocale.h"
#include "support/numtool.h"
#include "support/strtool.h"
#include "support/textread.h"
#include "support/urto.h"

namespace {

struct Vdat_State {
    FILE* input = nullptr;
    FILE* output = nullptr;
    double versions[VDAT_MAX_NESTING + 1] = {};
    int depth = 0;
};
Vdat_State State;

// The ten bytes that stand for an empty t field.
const char* const Empty_Marker = "!º$%&/()=?"_cp;
constexpr std::size_t Empty_Marker_Length = 10;

// A counted string of unknown extent (a stream that cannot seek) may not
// announce more than this.
constexpr long Counted_Unseekable_Max = 16L * 1024 * 1024;

// Longest token taken for a number; longer ones are no number of this format.
constexpr std::size_t Number_Token_Max = 80;

const char* const Newer_Data_Message = "Alte Programmversion -> kann Daten nicht lesen!";

// Message to the user through the message printer (platform/message.h): a
// line on standard error.
void Vdat_Log_Message(const char* text) { PrintMessage("%s", text); }

bool Is_White(int c) { return Text_Is_Space(c, TEXT_SPACE_CONTROL); }

// Skips white space and comments on the file, then reads the next token (the
// bytes up to the next white space, which stays unread). At most limit bytes
// are kept; a longer token is consumed whole and gives false, as does the
// end of the file before a token.
bool Read_Token(FILE* file, std::string* token, std::size_t limit) {
    token->clear();
    if (!file) return false;
    Vdat_Skip_Comments(file);
    bool cut = false;
    return Text_Scan_Word(file, token, limit, TEXT_SPACE_CONTROL, true, &cut) && !cut;
}

// Skips comments and the next token whatever its length; false when the
// file ends before one.
bool Skip_Token(FILE* file) {
    if (!file) return false;
    Vdat_Skip_Comments(file);
    std::string none;
    return Text_Scan_Word(file, &none, 0, TEXT_SPACE_CONTROL, true, nullptr);
}

bool Parse_Double(const std::string& token, double* value) {
    if (token.empty()) return false;
    C_Numeric_Scope c_numbers;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

bool Parse_Int(const std::string& token, int* value) {
    if (token.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(token.c_str(), &end, 10);
    if (end != token.c_str() + token.size() || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    *value = static_cast<int>(v);
    return true;
}

bool Read_Double(double* value) {
    std::string token;
    return Read_Token(State.input, &token, Number_Token_Max) && Parse_Double(token, value);
}

bool Read_Int(int* value) {
    std::string token;
    return Read_Token(State.input, &token, Number_Token_Max) && Parse_Int(token, value);
}

// A default as an int: rounded half away from zero, kept within int range.
int Round_Default(double value) {
    if (std::isnan(value)) return 0;
    double r = std::round(value);
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

double Innermost() { return State.versions[State.depth]; }

// Exact presence rule of the single fields.
bool Present(double since) { return !(since > Innermost()); }

// Looser presence rule of texts and counted strings: the innermost version
// reaches since - 0.005.
bool Present_Loosely(double since) { return Num_Round(Innermost() - since, 2) >= 0.0; }

// Reads a t field into the buffer: the decoded text must fit in size bytes.
bool Read_Text_Field(char* buffer, std::size_t size) {
    if (!buffer || size == 0) return false;
    std::string token;
    std::size_t limit = size - 1 < Empty_Marker_Length ? Empty_Marker_Length : size - 1;
    if (!Read_Token(State.input, &token, limit)) return false;
    if (token == Empty_Marker) token.clear();
    for (char& ch : token)
        if (static_cast<unsigned char>(ch) == VDAT_BLANK_CODE) ch = ' ';
    if (token == " ") token.clear();
    if (token.size() >= size) return false;
    std::memcpy(buffer, token.data(), token.size());
    buffer[token.size()] = '\0';
    return true;
}

char* Allocated_Copy(const char* text, std::size_t n) {
    char* copy = static_cast<char*>(Alloc_Or_Exit(nullptr, n + 1, 1));
    if (n) std::memcpy(copy, text, n);
    copy[n] = '\0';
    return copy;
}

// Bytes left behind the current position, or -1 when the stream cannot say.
long Bytes_Left(FILE* file) {
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
    return end - here;
}

int Write_Output(const std::string& text) {
    if (!State.output) return 1;
    if (text.empty()) return 0;
    return std::fwrite(text.data(), 1, text.size(), State.output) == text.size() ? 0 : 1;
}

// printf of one number in the C numeric locale.
std::string Format_Number(const char* format, double value) {
    C_Numeric_Scope c_numbers;
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, format, value);
    if (n < 0) return std::string();
    std::size_t length = static_cast<std::size_t>(n);
    return std::string(buffer, length < sizeof buffer ? length : sizeof buffer - 1);
}

double No_Negative_Zero(double value) { return value == 0.0 ? 0.0 : value; }

// "%e" with seven significant digits and an exponent of at least three
// digits: 0.1 gives "1.000000e-001".
std::string Format_Exponent(double value) {
    std::string text = Format_Number("%.6e", No_Negative_Zero(value));
    std::size_t e = text.find('e');
    if (e == std::string::npos || e + 2 > text.size()) return text;
    std::size_t digits = text.size() - (e + 2);
    if (digits < 3) text.insert(e + 2, 3 - digits, '0');
    return text;
}

bool Word_Is_Writable(const char* word) {
    if (!word || !*word || *word == '#') return false;
    for (const char* p = word; *p; ++p)
        if (Is_White(static_cast<unsigned char>(*p))) return false;
    return true;
}

// The coded form of a t field; false when the text cannot be read back.
bool Code_Text(const char* text, std::string* coded) {
    coded->clear();
    if (!text || !*text) {
        *coded = Empty_Marker;
        return true;
    }
    std::size_t n = std::strlen(text);
    if (n > static_cast<std::size_t>(VDAT_TEXT_MAX)) n = VDAT_TEXT_MAX;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        coded->push_back(b <= 0x20 ? static_cast<char>(VDAT_BLANK_CODE) : static_cast<char>(b));
    }
    return (*coded)[0] != '#';
}

}  // namespace


// ---- Reading -----------------------------------------------------------------

void Vdat_Skip_Comments(FILE* file) {
    if (!file) return;
    while (Text_Peek_After_Space(file, TEXT_SPACE_CONTROL) == '#') Text_Skip_Line(file, EOF);
}

int Vdat_Begin_Read(FILE* file, double program_version) {
    State.input = file;
    State.depth = 0;
    double version = 0.0;
    if (!file || !Read_Double(&version)) return 1;
    State.versions[0] = version;
    if (version == -1.0) return -1;
    if (version > program_version) {
        Vdat_Log_Message(Newer_Data_Message);
        return 2;
    }
    return 0;
}

int Vdat_Begin_Structure(double program_version) {
    if (State.depth >= VDAT_MAX_NESTING) return 1;
    double version = 0.0;
    if (!Read_Double(&version)) return 1;
    if (version > program_version) {
        Vdat_Log_Message(Newer_Data_Message);
        return 2;
    }
    State.versions[++State.depth] = version;
    return 0;
}

void Vdat_End_Structure() {
    if (State.depth > 0) --State.depth;
}

int Vdat_Push_Version(double version) {
    if (State.depth >= VDAT_MAX_NESTING) return 1;
    State.versions[++State.depth] = version;
    return 0;
}

double Vdat_Get_Version() { return Innermost(); }

int Vdat_Set_Version(double version) {
    State.versions[State.depth] = version;
    return State.depth;
}

int Vdat_Get_Depth() { return State.depth; }

int Vdat_Read_Field(void* destination, char type, double since, double default_value,
                    std::size_t size) {
    if (!destination) return 1;
    Vdat_Skip_Comments(State.input);
    if (!Present(since)) {
        switch (type) {
            case 'd':
                if (size < sizeof(double)) return 1;
                *static_cast<double*>(destination) = default_value;
                return 0;
            case 'i':
                if (size < sizeof(int)) return 1;
                *static_cast<int*>(destination) = Round_Default(default_value);
                return 0;
            case 'c':
            case 's':
            case 't':
                if (size < 1) return 1;
                *static_cast<char*>(destination) = '\0';
                return 0;
            default:
                return 1;
        }
    }
    if (!State.input) return 1;
    switch (type) {
        case 'c': {
            if (size < 1) return 1;
            int c = std::getc(State.input);
            if (c == EOF) return 1;
            *static_cast<char*>(destination) = static_cast<char>(c);
            return 0;
        }
        case 'd': {
            double v;
            if (size < sizeof(double) || !Read_Double(&v)) return 1;
            *static_cast<double*>(destination) = v;
            return 0;
        }
        case 'i': {
            int v;
            if (size < sizeof(int) || !Read_Int(&v)) return 1;
            *static_cast<int*>(destination) = v;
            return 0;
        }
        case 's': {
            if (size < 1) return 1;
            std::string token;
            if (!Read_Token(State.input, &token, size - 1)) return 1;
            std::memcpy(destination, token.data(), token.size());
            static_cast<char*>(destination)[token.size()] = '\0';
            return 0;
        }
        case 't':
            return Read_Text_Field(static_cast<char*>(destination), size) ? 0 : 1;
        default:
            return 1;
    }
}

int Vdat_Skip_Field(char type, double since) {
    if (type != 'c' && type != 'd' && type != 'i' && type != 's' && type != 't') return 1;
    Vdat_Skip_Comments(State.input);
    if (!Present(since)) return 0;
    if (!State.input) return 1;
    switch (type) {
        case 'c':
            return std::getc(State.input) == EOF ? 1 : 0;
        case 'd': {
            double v;
            return Read_Double(&v) ? 0 : 1;
        }
        case 'i': {
            int v;
            return Read_Int(&v) ? 0 : 1;
        }
        default:
            // Words of any length are skipped: nothing is kept of them.
            return Skip_Token(State.input) ? 0 : 1;
    }
}

int Vdat_Skip_Field_Current(char type) { return Vdat_Skip_Field(type, Innermost()); }

int Vdat_End_Row(long row) {
    FILE* file = State.input;
    if (!file || row < 0) return 1;
    const long now = std::ftell(file);
    if (now < row || std::fseek(file, row, SEEK_SET) != 0) return 1;
    // From the row's first field to here: after a line end only white
    // space and comments (which an absent field skipped).
    bool ended = false;
    bool comment = false;
    int taken = 0;
    for (long at = row; at < now; ++at) {
        const int c = std::getc(file);
        if (c == EOF) break;
        if (c == '\n') {
            ended = true;
            comment = false;
        } else if (ended && !comment) {
            if (c == '#')
                comment = true;
            else if (!Is_White(c))
                taken = 1;
        }
    }
    if (std::fseek(file, now, SEEK_SET) != 0 || taken) return 1;
    if (ended) return 0;
    // Still on the row: the rest of it blank or a comment.
    for (;;) {
        const int c = std::getc(file);
        if (c == EOF || c == '\n') return 0;
        if (c == '#') {
            Text_Skip_Line(file, EOF);
            return 0;
        }
        if (Is_White(c)) continue;
        std::ungetc(c, file);
        return 1;
    }
}

int Vdat_Read_Text(char* buffer, std::size_t size, double since, const char* default_text) {
    if (!buffer || size == 0) return 1;
    if (!Present_Loosely(since)) {
        Str_Copy_Cut(buffer, size, default_text);
        return 0;
    }
    return Read_Text_Field(buffer, size) ? 0 : 1;
}

int Vdat_Read_Counted_String(char** owned, double since, const char* default_text) {
    if (!owned) return 1;
    Alloc_Free(owned);
    if (!Present_Loosely(since)) {
        if (default_text) *owned = Allocated_Copy(default_text, std::strlen(default_text));
        return 0;
    }
    FILE* file = State.input;
    int length = 0;
    if (!file || !Read_Int(&length)) return 1;
    if (length < 1) return 0;
    if (std::getc(file) == EOF) return 1;
    long left = Bytes_Left(file);
    long limit = left >= 0 ? left : Counted_Unseekable_Max;
    if (length > limit) return 1;
    std::size_t n = static_cast<std::size_t>(length);
    char* text = static_cast<char*>(Alloc_Or_Exit(nullptr, n + 1, 1));
    if (std::fread(text, 1, n, file) != n) {
        Alloc_Free(&text);
        return 1;
    }
    text[n] = '\0';
    *owned = text;
    return 0;
}

int Vdat_Read_Int(int* status) {
    int value = 0;
    bool ok = Read_Int(&value);
    if (status) *status = ok ? 0 : 1;
    return ok ? value : 1;
}

int Vdat_Read_Int_Since(double since, double default_value, int* status) {
    Vdat_Skip_Comments(State.input);
    if (!Present(since)) {
        if (status) *status = 0;
        return Round_Default(default_value);
    }
    return Vdat_Read_Int(status);
}

long Vdat_Tell() { return State.input ? std::ftell(State.input) : -1L; }

int Vdat_Seek(long offset) {
    if (!State.input || offset < 0) return 1;
    return std::fseek(State.input, offset, SEEK_SET) == 0 ? 0 : 1;
}

FILE* Vdat_Get_Input_File() { return State.input; }
FILE* Vdat_Get_Output_File() { return State.output; }

int Vdat_Decode_Spaces(char* text) {
    if (!text) return 0;
    int length = 0;
    for (char* p = text; *p; ++p, ++length)
        if (static_cast<unsigned char>(*p) == VDAT_BLANK_CODE) *p = ' ';
    if (length == 1 && text[0] == ' ') text[0] = '\0';
    return length;
}

// ---- Writing -------------------------------------------------------------------

int Vdat_Begin_Write(FILE* file, double data_version) {
    State.output = file;
    return Write_Output(" " + Format_Number("%f", No_Negative_Zero(data_version)) +
               "  # Datenversionsnummer\n");
}

int Vdat_Begin_Structure_Write(double structure_version) {
    return Write_Output(" " + Format_Number("%f", No_Negative_Zero(structure_version)) +
               " # Strukturversionsnummer\n");
}

int Vdat_End_Structure_Write() { return 0; }

int Vdat_Write_Comment(const char* text) {
    std::string line = "# ";
    for (const char* p = text ? text : ""; *p; ++p) line.push_back(*p == '\n' || *p == '\r' ? ' ' : *p);
    line.push_back('\n');
    return Write_Output(line);
}

int Vdat_Write_Field(const void* value, char type) {
    if (!value) return 1;
    switch (type) {
        case 'c': {
            char c = *static_cast<const char*>(value);
            unsigned char b = static_cast<unsigned char>(c);
            if (b <= 0x20 || c == '#') {
                Vdat_Write_Placeholder('c');
                return 1;
            }
            return Write_Output(std::string(" ") + c + " ");
        }
        case 'd': {
            double d = *static_cast<const double*>(value);
            int result = Write_Output(" " + Format_Exponent(d) + " ");
            return std::isfinite(d) ? result : 1;
        }
        case 'i':
            return Write_Output(" " + std::to_string(*static_cast<const int*>(value)) + " ");
        case 's': {
            const char* word = static_cast<const char*>(value);
            if (!Word_Is_Writable(word)) {
                Vdat_Write_Placeholder('s');
                return 1;
            }
            return Write_Output(std::string(" ") + word + " ");
        }
        case 't': {
            std::string coded;
            if (!Code_Text(static_cast<const char*>(value), &coded)) {
                Vdat_Write_Placeholder('t');
                return 1;
            }
            return Write_Output(" " + coded + " ");
        }
        default:
            return 1;
    }
}

int Vdat_Write_Placeholder(char type) {
    switch (type) {
        case 'c':
            return Write_Output(" * ");
        case 'd':
            return Write_Output(" " + Format_Exponent(-1.0) + " ");
        case 'i':
            return Write_Output(" 0 ");
        case 's':
        case 't':
            return Write_Output(" *** ");
        default:
            return 1;
    }
}

int Vdat_End_Line() { return Write_Output("\n"); }

int Vdat_Write_Counted_String(const char* text) {
    if (!State.output) return 1;
    std::size_t n = text ? std::strlen(text) : 0;
    if (n > static_cast<std::size_t>(INT_MAX)) return 1;
    std::string out = " " + std::to_string(n) + " ";
    if (n) out.append(text, n);
    out.push_back('\n');
    return Write_Output(out);
}

int Vdat_Encode_Spaces(char* text, std::size_t size) {
    if (!text || size == 0) return 0;
    if (!*text && size >= 2) {
        text[0] = ' ';
        text[1] = '\0';
    }
    int length = 0;
    for (char* p = text; *p; ++p, ++length)
        if (*p == ' ') *p = static_cast<char>(VDAT_BLANK_CODE);
    return length;
}
