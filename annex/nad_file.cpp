// The annex record and its file: reset, writer, reader, loading a shipped or
// user annex, saving and deleting a user annex.
#include "annex/nad_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "annex/nad_limits.h"
#include "annex/nad_util.h"
#include "support/clocale.h"
#include "support/textread.h"
#include "platform/cp437.h"
#include "platform/rwbenv.h"
#include "support/rwblib/rwbparam.h"
#include "support/strtool.h"
#include "support/txtkey.h"

namespace {

constexpr int FIRST_LINE = 200;  // 199 bytes and the terminator
constexpr const char* FILE_TAG = "NAD/Version";
constexpr const char* RESET_NAME = "EC-Standard";
constexpr int RESET_FLAG_INDEX = 19;
constexpr unsigned char GUILLEMET_OPEN = 0xAE;
constexpr unsigned char GUILLEMET_CLOSE = 0xAF;

// The name field's text, at most 27 bytes even when the field lacks its
// terminator.
std::string Name_Of(const NAD_Record& record) {
    return std::string(record.name, strnlen(record.name, NAD_NAME_SIZE - 1));
}

// The first line is "NAD/Version" followed by a number.
bool Is_Annex_Header(const char* line) {
    std::size_t n = std::strlen(FILE_TAG);
    if (std::strncmp(line, FILE_TAG, n) != 0) return false;
    const char* rest = line + n;
    char* end = nullptr;
    errno = 0;
    long version = std::strtol(rest, &end, 10);
    if (end == rest || errno == ERANGE || version != 1) return false;
    for (; *end; ++end)
        if (*end != ' ' && *end != '\t' && *end != '\r') return false;
    return true;
}

void Store_Name(NAD_Record& record, const char* text) {
    std::size_t n = strnlen(text, NAD_NAME_SIZE - 1);
    std::memcpy(record.name, text, n);
    record.name[n] = '\0';
}

}  // namespace

void NAD_Reset_Record(NAD_Record* record) {
    if (!record) return;
    record->flag_index = RESET_FLAG_INDEX;
    record->user_flag = 0;
    record->variant = 0;
    Store_Name(*record, RESET_NAME);
    NAD_Init_EC0(&record->ec0);
    NAD_Init_EC1(&record->ec1);
    NAD_Init_EC2(&record->ec2);
    NAD_Init_EC3(&record->ec3);
    NAD_Init_EC5(&record->ec5);
    NAD_Init_EC6(&record->ec6);
    NAD_Init_EC9(&record->ec9);
}

int NAD_Write_File(FILE* file, const NAD_Record* record) {
    if (!file || !record) return 1;
    const NAD_Record& r = *record;
    // A » inside the name would end it early when read back.
    std::string name = Name_Of(r);
    for (char& c : name)
        if (static_cast<unsigned char>(c) == GUILLEMET_CLOSE) c = '"';
    if (NAD_Fprintf(file, "%s 1\n\n", FILE_TAG)) return 1;
    if (NAD_Fprintf(file, " %d %c%s%c %d\n", r.flag_index, GUILLEMET_OPEN, name.c_str(), GUILLEMET_CLOSE,
                    r.variant))
        return 1;
    if (NAD_Fprintf(file, "\n\n#EC0\n") || NAD_Write_EC0(file, &r.ec0)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC2\n") || NAD_Write_EC2(file, &r.ec2)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC3\n") || NAD_Write_EC3(file, &r.ec3)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC5\n") || NAD_Write_EC5(file, &r.ec5)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC6\n") || NAD_Write_EC6(file, &r.ec6)) return 1;
    if (NAD_Fprintf(file, "\n\n#EC9\n") || NAD_Write_EC9(file, &r.ec9)) return 1;
    return 0;
}

namespace {

// Why the last read failed.
struct Read_Fault_State {
    int line = 0;
    std::string reason;
};
Read_Fault_State Read_Fault;
bool Load_Damaged = false;

// A line of the file: its number and its text without the line end.
struct Text_Line {
    int number;
    std::string text;
};

// A row of a section: its line and its tokens (runs of bytes other than
// blank, tab, CR and LF).
struct Row {
    int line;
    std::vector<std::string> tokens;
};

constexpr const char* SECTION_KEYS[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};
constexpr int SECTION_COUNT = 6;

bool Fail(int line, const std::string& reason) {
    if (Read_Fault.reason.empty()) {
        Read_Fault.line = line;
        Read_Fault.reason = reason;
    }
    return false;
}

bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::vector<std::string> Tokens_Of(const std::string& text) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && Is_Blank(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !Is_Blank(text[i])) ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// The lines of the bytes: LF and CR LF end a line, the last may lack its end.
std::vector<Text_Line> Lines_Of(const std::string& bytes) {
    std::vector<Text_Line> lines;
    std::size_t start = 0;
    int number = 1;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string text = bytes.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back({number++, text});
        start = end + 1;
    }
    return lines;
}

// The rows of lines that hold a token, in order.
std::vector<Row> Rows_Of(const std::vector<Text_Line>& lines) {
    std::vector<Row> rows;
    for (const Text_Line& l : lines) {
        std::vector<std::string> tokens = Tokens_Of(l.text);
        if (!tokens.empty()) rows.push_back({l.number, std::move(tokens)});
    }
    return rows;
}

// A whole token that is a decimal number (C locale); its value.
bool Number_Token(const std::string& token, double* value) {
    if (token.empty() || token.size() > 63) return false;
    const char c = token[0];
    if (!(c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'))) return false;
    for (char d : token)
        if (!((d >= '0' && d <= '9') || d == '.' || d == '-' || d == '+' || d == 'e' || d == 'E')) return false;
    C_Numeric_Scope c_numbers;
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(v)) return false;
    if (value) *value = v;
    return true;
}

// A token as the writer writes a value ("%f" and the like), of any length.
bool Written_Number(const std::string& token) {
    double v;
    return Str_To_Double(token, &v) && token.find_first_not_of("+-.0123456789") == std::string::npos;
}

// A whole token that is a decimal integer in the int range.
bool Int_Token(const std::string& token, int* value) {
    if (token.empty()) return false;
    std::size_t i = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (i >= token.size()) return false;
    for (std::size_t j = i; j < token.size(); ++j)
        if (token[j] < '0' || token[j] > '9') return false;
    errno = 0;
    const long long v = std::strtoll(token.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

// What a writer writes, as text; "" when it fails.
template <typename Writer>
std::string Written(Writer writer) {
    char* data = nullptr;
    std::size_t size = 0;
    FILE* memory = open_memstream(&data, &size);
    if (!memory) return std::string();
    const int failed = writer(memory);
    std::fclose(memory);
    std::string text = failed || !data ? std::string() : std::string(data, size);
    std::free(data);
    return text;
}

// The index of the first row in which two texts differ; -1 when none.
int First_Differing_Row(const std::string& a, const std::string& b) {
    const std::vector<Row> ra = Rows_Of(Lines_Of(a)), rb = Rows_Of(Lines_Of(b));
    const std::size_t n = std::max(ra.size(), rb.size());
    for (std::size_t i = 0; i < n; ++i)
        if (i >= ra.size() || i >= rb.size() || ra[i].tokens != rb[i].tokens) return static_cast<int>(i);
    return -1;
}

// One section of the file: its keyword line and its lines up to the next
// keyword or the end of the file.
struct Section {
    int key_line = 0;  // 0: not in the file
    std::vector<Text_Line> lines;
};

// The part of a section: reader, writer, whether it was read in the format
// the writer writes, and its value limits.
struct Part_Access {
    std::function<int(FILE*)> read;
    std::function<int(FILE*)> write;
    std::function<bool()> current_format;
    // The first value outside its limits: its address (for its row) and the
    // message; nullptr when all are within.
    std::function<double*(std::string*)> outside;
    // Rewrites the part with the field at address set to a mark; used to
    // find the row of a field.
    std::function<std::string(double*)> written_with_mark;
};

template <typename Params, typename Write_Function>
std::function<std::string(double*)> Mark_Writer(Params* part, Write_Function write) {
    return [part, write](double* field) {
        const double kept = *field;
        *field = 987654.25;
        std::string text = Written([&](FILE* f) { return write(f, part); });
        *field = kept;
        return text;
    };
}

// Reads one section through its part reader and checks it row by row:
// every value read, nothing left over, the rows as the writer writes them
// (values per row, the words of title rows) when the section is in the
// current format, numbers only where numbers stand, no negative number
// outside the EN 1990 tables, every value within its limits.
bool Read_Section(const char* key, const Section& section, const Part_Access& part, bool negative_allowed) {
    std::string text;
    for (const Text_Line& l : section.lines) text += l.text + "\n";
    // Line in the file of a byte offset of the section's text.
    auto line_at = [&](long offset) {
        int index = 0;
        for (long i = 0; i < offset && i < static_cast<long>(text.size()); ++i)
            if (text[static_cast<std::size_t>(i)] == '\n') ++index;
        if (section.lines.empty()) return section.key_line;
        if (index >= static_cast<int>(section.lines.size())) index = static_cast<int>(section.lines.size()) - 1;
        return section.lines[static_cast<std::size_t>(index)].number;
    };
    static char none = '\0';
    FILE* memory = fmemopen(text.empty() ? &none : text.data(), text.size(), "rb");
    if (!memory) return Fail(section.key_line, "kein Speicher zum Lesen");
    const int read = part.read(memory);
    long stop = std::ftell(memory);
    std::fclose(memory);
    if (stop < 0) stop = static_cast<long>(text.size());
    const std::vector<Row> rows = Rows_Of(section.lines);
    for (const Row& row : rows)
        for (const std::string& token : row.tokens) {
            double v;
            if (Number_Token(token, &v) && v < 0 && !negative_allowed)
                return Fail(row.line, std::string("Abschnitt ") + key + ": negativer Wert " + Str_Message_Word(token));
        }
    const std::string written = Written(part.write);
    const std::vector<Row> expected = Rows_Of(Lines_Of(written));
    const bool current = part.current_format();
    if (current) {
        const std::size_t n = std::max(rows.size(), expected.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (i >= rows.size())
                return Fail(rows.empty() ? section.key_line : rows.back().line,
                            std::string("Abschnitt ") + key + ": Zeilen fehlen");
            if (i >= expected.size())
                return Fail(rows[i].line, std::string("Abschnitt ") + key + ": überzählige Zeile"_cp);
            const std::vector<std::string>& got = rows[i].tokens;
            const std::vector<std::string>& want = expected[i].tokens;
            if (got.size() != want.size())
                return Fail(rows[i].line, std::string("Abschnitt ") + key + ": " + std::to_string(got.size()) +
                                              " statt " + std::to_string(want.size()) + " Werte");
            for (std::size_t t = 0; t < got.size(); ++t) {
                // What the writer wrote for a value is a number of any
                // length (a huge value in its full expansion).
                const bool want_number = Number_Token(want[t], nullptr) || Written_Number(want[t]);
                if (want_number != Number_Token(got[t], nullptr) || (!want_number && got[t] != want[t]))
                    return Fail(rows[i].line, std::string("Abschnitt ") + key + ": " + Str_Message_Word(got[t]) +
                                                  " statt " +
                                                  (want_number ? std::string("einer Zahl") : Str_Message_Word(want[t])));
            }
        }
    }
    if (!read) {
        // The reader stops after the byte it could not take: the line of the
        // last byte that is no blank up to there.
        long at = std::min(stop, static_cast<long>(text.size()));
        while (at > 0 && Is_Blank(text[static_cast<std::size_t>(at - 1)])) --at;
        const int line = at == 0 ? section.key_line : line_at(at - 1);
        return Fail(line, std::string("Abschnitt ") + key + ": Wert fehlt oder ist keine Zahl");
    }
    for (std::size_t i = static_cast<std::size_t>(stop); i < text.size(); ++i)
        if (!Is_Blank(text[i]))
            return Fail(line_at(static_cast<long>(i)), std::string("Abschnitt ") + key + ": überzähliger Wert"_cp);

    std::string why;
    if (double* field = part.outside(&why)) {
        int line = section.key_line;
        const std::string marked = current ? part.written_with_mark(field) : std::string();
        if (!marked.empty()) {
            const int row = First_Differing_Row(written, marked);
            if (row >= 0 && row < static_cast<int>(rows.size())) line = rows[static_cast<std::size_t>(row)].line;
        }
        return Fail(line, std::string("Abschnitt ") + key + ": " + why);
    }
    return true;
}

std::string Number_Text(double v) {
    char text[64];
    C_Numeric_Scope c_numbers;
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string Outside_Text(const char* name, double v, int kind) {
    std::string text = std::string(name) + " = " + Number_Text(v) + " unzulässig"_cp;
    double low, high;
    if (NAD_Value_Range(kind, &low, &high))
        text += " (" + Number_Text(low) + " bis " + Number_Text(high) + ")";
    else if (kind == NAD_VALUE_DIVISOR)
        text += " (größer als 0)"_cp;
    else if (kind == NAD_VALUE_FACTOR)
        text += " (nicht negativ)";
    return text;
}

// The header row: flag index, name between « and », variant.
bool Read_Header(const Text_Line& line, NAD_Record& record) {
    const std::string& t = line.text;
    const std::size_t open = t.find(static_cast<char>(GUILLEMET_OPEN));
    const std::size_t close = open == std::string::npos ? open : t.find(static_cast<char>(GUILLEMET_CLOSE), open + 1);
    if (open == std::string::npos || close == std::string::npos)
        return Fail(line.number, "Kopfzeile: Name in «» fehlt"_cp);
    const std::vector<std::string> before = Tokens_Of(t.substr(0, open));
    const std::vector<std::string> after = Tokens_Of(t.substr(close + 1));
    int flag = 0, variant = 0;
    if (before.size() != 1 || !Int_Token(before[0], &flag))
        return Fail(line.number, "Kopfzeile: Nummer der Flagge fehlt");
    if (after.size() != 1 || !Int_Token(after[0], &variant) || variant < 0)
        return Fail(line.number, "Kopfzeile: Variante fehlt oder ist ungültig"_cp);
    const std::string name = t.substr(open + 1, close - open - 1);
    if (Tokens_Of(name).empty()) return Fail(line.number, "Kopfzeile: Name leer");
    record.flag_index = flag;
    record.variant = variant;
    Store_Name(record, name.c_str());
    return true;
}

bool Read_Body(const std::vector<Text_Line>& lines, NAD_Record& r) {
    // Line 1 was the format line; the header row is the first line with
    // text after it, then the sections.
    std::size_t i = 1;
    while (i < lines.size() && Tokens_Of(lines[i].text).empty()) ++i;
    if (i >= lines.size()) return Fail(lines.back().number, "Kopfzeile fehlt, die Datei endet");
    if (!Read_Header(lines[i], r)) return false;
    Section sections[SECTION_COUNT];
    Section* open = nullptr;
    for (++i; i < lines.size(); ++i) {
        const Text_Line& l = lines[i];
        const std::vector<std::string> tokens = Tokens_Of(l.text);
        if (!tokens.empty() && tokens[0][0] == '#') {
            int found = -1;
            for (int s = 0; s < SECTION_COUNT; ++s)
                if (tokens.size() == 1 && tokens[0] == SECTION_KEYS[s]) found = s;
            if (found < 0) return Fail(l.number, "unbekannter Abschnitt " + Str_Message_Word(tokens[0]));
            if (sections[found].key_line) return Fail(l.number, std::string("Abschnitt ") + SECTION_KEYS[found] + " doppelt");
            open = &sections[found];
            open->key_line = l.number;
            continue;
        }
        if (!open) {
            if (!tokens.empty()) return Fail(l.number, "Zeile vor dem ersten Abschnitt");
            continue;
        }
        open->lines.push_back(l);
    }
    for (int s = 0; s < SECTION_COUNT; ++s)
        if (!sections[s].key_line)
            return Fail(lines.back().number, std::string("Abschnitt ") + SECTION_KEYS[s] + " fehlt");

    NAD_EC0_Params* ec0 = &r.ec0;
    Part_Access p0{
        [ec0](FILE* f) { return NAD_Read_EC0(f, ec0, 1); },
        [ec0](FILE* f) { return NAD_Write_EC0(f, ec0); },
        [ec0] { return ec0->version == NAD_EC0_VERSION; },
        [ec0](std::string* why) -> double* {
            for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n) {
                const int kind = NAD_EC0_Value_Kind(n);
                if (!NAD_Value_Allowed(ec0->values[n - 1], kind)) {
                    const char* name = kind == NAD_VALUE_PSI ? "psi" : kind == NAD_VALUE_GAMMA_G ? "gamma_G" : "gamma";
                    *why = Outside_Text(name, ec0->values[n - 1], kind);
                    return &ec0->values[n - 1];
                }
            }
            return nullptr;
        },
        Mark_Writer(ec0, NAD_Write_EC0)};
    NAD_EC2_Params* ec2 = &r.ec2;
    Part_Access p2{
        [ec2](FILE* f) { return NAD_Read_EC2(f, ec2); },
        [ec2](FILE* f) { return NAD_Write_EC2(f, ec2); },
        [ec2] { return ec2->version == NAD_EC2_VERSION; },
        [ec2](std::string* why) -> double* {
            NAD_EC2_Params copy = *ec2;
            if (NAD_Check_EC2(&copy, 0) == 0) return nullptr;
            *why = "Auswahl einer Formel oder Klasse ungültig"_cp;
            return &ec2->fire_k_hsc;
        },
        [](double*) { return std::string(); }};
    NAD_EC3_Params* ec3 = &r.ec3;
    Part_Access p3{
        [ec3](FILE* f) { return NAD_Read_EC3(f, ec3, 1); },
        [ec3](FILE* f) { return NAD_Write_EC3(f, ec3); },
        // The reader looks for its title rows and passes over the lines
        // before them: a version cut short there could hide a value. An
        // annex file carries this section only in the format written now.
        [] { return true; },
        [](std::string*) -> double* { return nullptr; },
        [](double*) { return std::string(); }};
    NAD_EC5_Params* ec5 = &r.ec5;
    Part_Access p5{
        [ec5](FILE* f) { return NAD_Read_EC5(f, ec5, 1); },
        [ec5](FILE* f) { return NAD_Write_EC5(f, ec5); },
        [ec5] { return ec5->version == NAD_EC5_VERSION; },
        [ec5](std::string* why) -> double* {
            int count = 0;
            const NAD_EC5_Limit* limits = NAD_EC5_Limits(&count);
            for (int k = 0; k < count; ++k) {
                double* field = reinterpret_cast<double*>(reinterpret_cast<char*>(ec5) + limits[k].offset);
                if (!NAD_Value_Allowed(*field, limits[k].kind)) {
                    *why = Outside_Text(limits[k].name, *field, limits[k].kind);
                    return field;
                }
            }
            return nullptr;
        },
        Mark_Writer(ec5, NAD_Write_EC5)};
    NAD_EC6_Params* ec6 = &r.ec6;
    Part_Access p6{
        [ec6](FILE* f) { return NAD_Read_EC6(f, ec6); },
        [ec6](FILE* f) { return NAD_Write_EC6(f, ec6); },
        [] { return true; },
        [](std::string*) -> double* { return nullptr; },
        [](double*) { return std::string(); }};
    NAD_EC9_Params* ec9 = &r.ec9;
    Part_Access p9{
        [ec9](FILE* f) { return NAD_Read_EC9(f, ec9); },
        [ec9](FILE* f) { return NAD_Write_EC9(f, ec9); },
        [ec9] { return ec9->version == NAD_EC9_VERSION; },
        [](std::string*) -> double* { return nullptr; },
        [](double*) { return std::string(); }};
    const Part_Access* parts[SECTION_COUNT] = {&p0, &p2, &p3, &p5, &p6, &p9};
    for (int s = 0; s < SECTION_COUNT; ++s)
        if (!Read_Section(SECTION_KEYS[s], sections[s], *parts[s], s == 0)) return false;
    return true;
}

}  // namespace

int NAD_Read_File(FILE* file, NAD_Record* record) {
    Read_Fault = Read_Fault_State{};
    if (!file || !record) return 0;
    std::string bytes;
    if (!Text_Read_All(file, &bytes, TEXT_FILE_MAX_BYTES)) {
        Fail(0, "Datei nicht lesbar oder zu groß"_cp);
        return 0;
    }
    const std::vector<Text_Line> lines = Lines_Of(bytes);
    // Every line the writer writes ends with its line end: a last line with
    // text but none is a file cut short, perhaps in the middle of a number.
    if (!bytes.empty() && bytes.back() != '\n' && !Tokens_Of(lines.back().text).empty()) {
        Fail(lines.back().number, "Datei endet mitten in der Zeile (abgeschnitten)");
        return 0;
    }
    if (lines.empty() || lines[0].text.size() >= FIRST_LINE || !Is_Annex_Header(lines[0].text.c_str())) {
        Fail(1, "keine Datei eines nationalen Anhangs (erste Zeile nicht \"NAD/Version 1\")");
        return 0;
    }
    // The part readers fill a copy; the record takes it only when the whole
    // file was read without a fault, so that no default or shifted value
    // stands under the annex's name. The EN 1991 tables are not read here
    // and are shared by the copy.
    NAD_Record copy = *record;
    if (!Read_Body(lines, copy)) return 0;
    *record = copy;
    return 1;
}

int NAD_Read_Fault_Line() { return Read_Fault.line; }
const char* NAD_Read_Fault_Reason() { return Read_Fault.reason.c_str(); }
int NAD_Load_Damaged() { return Load_Damaged ? 1 : 0; }

std::string NAD_User_File_Path(int number) {
    std::string directory = NAD_Env_Path("ZOZU", "NADS", nullptr);
    if (directory.empty()) return directory;
    std::string on_disk = NAD_Existing_Path(directory);
    if (!on_disk.empty()) directory = on_disk;
    return directory + RWB_PATH_SEP + std::to_string(number) + ".NAD";
}

std::string NAD_Shipped_File_Path(const char* shipped_name) {
    if (!shipped_name) return std::string();
    return NAD_Env_Path("DATA", "NAD", (std::string(shipped_name) + ".NAD").c_str());
}

int NAD_Load_File(int number, const char* shipped_name, NAD_Record* record) {
    if (!record) return 0;
    std::string path = number ? NAD_User_File_Path(number) : NAD_Shipped_File_Path(shipped_name);
    Load_Damaged = false;
    Read_Fault = Read_Fault_State{};
    std::string refused;
    FILE* file = NAD_Open_For_Reading(path, &refused);
    if (!file) {
        // A name under which no regular file of bounded size stands (a
        // directory, a device, a FIFO) is a damaged annex, not a missing one.
        if (!refused.empty()) {
            Load_Damaged = true;
            Fail(0, refused);
        }
        return 0;
    }
    if (!NAD_Read_File(file, record)) {
        Load_Damaged = true;
        std::fclose(file);
        return 0;
    }
    record->user_flag = number > 0 ? 1 : 0;
    NAD_Load_EC1_Values(number, Name_Of(*record).c_str(), &record->ec1);
    NAD_Set_EC1_Mode(&record->ec1, record->variant);
    NAD_Set_EC2_Variant(&record->ec2, record->variant);
    NAD_Set_EC3_Variant(&record->ec3, record->variant);
    NAD_Set_EC5_Variant(&record->ec5, record->variant);
    NAD_Set_EC6_Variant(&record->ec6, record->variant);
    NAD_Set_EC9_Variant(&record->ec9, record->variant);
    std::fclose(file);
    return 1;
}

int NAD_Save_User_File(int number, const NAD_Record* record) {
    if (number < 1) return 0;
    std::string path = NAD_User_File_Path(number);
    if (path.empty()) return 0;
    if (!record) {
        std::string on_disk = NAD_Existing_Path(path);
        return !on_disk.empty() && std::remove(on_disk.c_str()) == 0 ? 1 : 0;
    }
    return NAD_Write_Atomically(path, [record](FILE* file) { return NAD_Write_File(file, record); }) == 0 ? 1 : 0;
}
