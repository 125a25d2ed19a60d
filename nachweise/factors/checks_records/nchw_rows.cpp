// Whole rows of the actions' and checks' file sections.
#include "nachweise/factors/checks_records/nchw_rows.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"
#include "support/clocale.h"
#include "support/fileplace.h"
#include "support/textread.h"
#include "support/txtkey.h"

namespace {

constexpr unsigned char OPEN = 0xAE;
constexpr unsigned char CLOSE = 0xAF;
// No row of these formats comes near it; a longer line is no row.
constexpr std::size_t LINE_MAX_BYTES = 64 * 1024;
constexpr std::size_t TEXT_KEEP = 255;
// Longest text block taken (as the text-block reader of the support library).
constexpr long TEXT_BLOCK_MAX = 100000L * TXB_PIECE_BYTES;

bool Blank(unsigned char c) { return c == ' ' || c == '\t'; }

}  // namespace

void Nchw_Rows_Start(Nchw_Row_Reader& r, FILE* file) {
    r.file = file;
    r.next_line = file ? File_Line_At(file) : 0;
    r.damage = Nchw_Read_Damage{};
}

bool Nchw_Rows_Next(Nchw_Row_Reader& r, Nchw_Row* row, bool* malformed) {
    *row = Nchw_Row{};
    *malformed = false;
    if (!r.file) return false;
    std::string line;
    int c = std::getc(r.file);
    if (c == EOF) return false;
    bool too_long = false;
    while (c != EOF && c != '\n') {
        if (line.size() < LINE_MAX_BYTES)
            line.push_back(static_cast<char>(c));
        else
            too_long = true;
        c = std::getc(r.file);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    row->line = r.next_line;
    if (r.next_line > 0) ++r.next_line;
    *malformed = !Nchw_Row_From_Text(line, row->line, row) || too_long;
    return true;
}

bool Nchw_Row_From_Text(const std::string& line, int line_no, Nchw_Row* row) {
    *row = Nchw_Row{};
    row->line = line_no;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (Blank(b)) {
            ++i;
            continue;
        }
        if (b == OPEN) {
            if (row->has_text) return false;  // a second text
            const std::size_t close = line.find(static_cast<char>(CLOSE), i + 1);
            if (close == std::string::npos) return false;  // the text does not end in its line
            row->has_text = true;
            row->text = line.substr(i + 1, std::min(close - i - 1, TEXT_KEEP));
            i = close + 1;
            continue;
        }
        if (row->has_text) return false;  // a word after the text
        const std::size_t start = i;
        while (i < n && !Blank(static_cast<unsigned char>(line[i])) && static_cast<unsigned char>(line[i]) != OPEN)
            ++i;
        row->values.push_back(line.substr(start, i - start));
    }
    return true;
}

bool Nchw_Rows_Fault(Nchw_Row_Reader& r, int line, const std::string& reason) {
    if (r.damage.reason.empty()) {
        r.damage.line = line;
        r.damage.reason = reason;
    }
    return false;
}

bool Nchw_Rows_Take(Nchw_Row_Reader& r, Nchw_Row* row, int count, int text) {
    bool malformed = false;
    if (!Nchw_Rows_Next(r, row, &malformed)) return Nchw_Rows_Fault(r, r.next_line, "Datei endet vorzeitig");
    if (malformed) return Nchw_Rows_Fault(r, row->line, "Zeile nicht lesbar (Text oder Zeichen)");
    const int have = static_cast<int>(row->values.size());
    if (have != count)
        return Nchw_Rows_Fault(r, row->line, std::to_string(have) + " Werte statt " + std::to_string(count));
    if (text == 1 && !row->has_text) return Nchw_Rows_Fault(r, row->line, "Text in «» fehlt"_cp);
    if (text == 0 && row->has_text) return Nchw_Rows_Fault(r, row->line, "Text in «» überzählig"_cp);
    return true;
}

bool Nchw_Word_Int(const std::string& word, long* value) {
    if (word.empty() || word.size() > 20) return false;
    const char* p = word.c_str();
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(p, &end, 10);
    if (errno != 0 || end != p + word.size() || v < INT_MIN || v > INT_MAX) return false;
    // Only [sign] digits: strtoll took a leading blank or "+" as well.
    const char first = word[0];
    if (!(first == '-' || first == '+' || (first >= '0' && first <= '9'))) return false;
    *value = static_cast<long>(v);
    return true;
}

bool Nchw_Word_Double(const std::string& word, double* value) {
    if (word.empty() || word.size() > 63) return false;
    // Decimal notation alone: no hexadecimal, "inf" or "nan".
    for (char c : word)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) return false;
    C_Numeric_Scope c_numbers;
    const char* p = word.c_str();
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end != p + word.size() || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

bool Nchw_Rows_Int(Nchw_Row_Reader& r, const Nchw_Row& row, int i, long lo, long hi, int* value) {
    long v = 0;
    if (i < 0 || i >= static_cast<int>(row.values.size()) || !Nchw_Word_Int(row.values[static_cast<std::size_t>(i)], &v))
        return Nchw_Rows_Fault(r, row.line, "Wert " + std::to_string(i + 1) + " ist keine ganze Zahl");
    if (v < lo || v > hi)
        return Nchw_Rows_Fault(r, row.line,
                               "Wert " + std::to_string(i + 1) + " (" + std::to_string(v) + ") außerhalb "_cp +
                                   std::to_string(lo) + " bis " + std::to_string(hi));
    *value = static_cast<int>(v);
    return true;
}

bool Nchw_Rows_Double(Nchw_Row_Reader& r, const Nchw_Row& row, int i, double lo, double hi, double* value) {
    double v = 0.0;
    if (i < 0 || i >= static_cast<int>(row.values.size()) ||
        !Nchw_Word_Double(row.values[static_cast<std::size_t>(i)], &v))
        return Nchw_Rows_Fault(r, row.line, "Wert " + std::to_string(i + 1) + " ist keine endliche Zahl");
    if (v < lo || v > hi) {
        char range[96];
        std::snprintf(range, sizeof range, "%g bis %g", lo, hi);
        return Nchw_Rows_Fault(r, row.line,
                               "Wert " + std::to_string(i + 1) + " (" + row.values[static_cast<std::size_t>(i)] +
                                   ") außerhalb "_cp + range);
    }
    *value = v;
    return true;
}

std::string Nchw_Damage_Text(const Nchw_Read_Damage& damage) {
    std::string text = damage.where;
    if (damage.line > 0) text += ", Zeile " + std::to_string(damage.line);
    if (!damage.reason.empty()) text += ": " + damage.reason;
    return text;
}

bool Nchw_Rows_Text_Block(Nchw_Row_Reader& r, const Nchw_Row& head_row, const std::string& head, char** text) {
    *text = nullptr;
    long length = -1;
    if (head.size() < 4 || head.compare(0, 3, "TXB") != 0 || !Nchw_Word_Int(head.substr(3), &length) ||
        length < 0 || length > TEXT_BLOCK_MAX)
        return Nchw_Rows_Fault(r, head_row.line, "Textblock nicht lesbar");
    if (length == 0) return true;
    std::string bytes;
    while (static_cast<long>(bytes.size()) < length) {
        Nchw_Row piece;
        if (!Nchw_Rows_Take(r, &piece, 0, 1)) return false;
        if (piece.text.size() > static_cast<std::size_t>(TXB_PIECE_BYTES) ||
            static_cast<long>(bytes.size() + piece.text.size()) > length ||
            (piece.text.size() < static_cast<std::size_t>(TXB_PIECE_BYTES) &&
             static_cast<long>(bytes.size() + piece.text.size()) != length))
            return Nchw_Rows_Fault(r, piece.line, "Textblock mit anderer Länge als angegeben"_cp);
        for (char c : piece.text) bytes.push_back(c == static_cast<char>(TXB_NEWLINE_BYTE) ? '\n' : c);
    }
    char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    if (!copy) return Nchw_Rows_Fault(r, head_row.line, "Speicher nicht ausreichend");
    std::memcpy(copy, bytes.data(), bytes.size());
    copy[bytes.size()] = '\0';
    *text = copy;
    return true;
}

int Nchw_Find_Keyword_Row(FILE* file, const char* keyword, Nchw_Row* row) {
    *row = Nchw_Row{};
    if (!file || !keyword) return 0;
    std::rewind(file);
    const std::size_t klen = std::strlen(keyword);
    Text_Reader r;
    r.file = file;
    r.line_max = LINE_MAX_BYTES;
    r.long_line = TEXT_LONG_CUT;
    while (Text_Read_Line(r) == 1) {
        if (r.line.compare(0, klen, keyword) != 0) continue;
        return Nchw_Row_From_Text(r.line.substr(klen), r.line_no, row) ? 1 : -1;
    }
    return 0;
}

namespace {
Nchw_Read_Damage Damages[NCHW_DAMAGE_SLOTS];
}  // namespace

void Nchw_Note_Read_Damage(int slot, const Nchw_Read_Damage* damage) {
    if (slot < 0 || slot >= NCHW_DAMAGE_SLOTS) return;
    Damages[slot] = damage && !damage->reason.empty() ? *damage : Nchw_Read_Damage{};
}

int Nchw_Read_Damage_Of(int slot, Nchw_Read_Damage* damage) {
    const bool valid = slot >= 0 && slot < NCHW_DAMAGE_SLOTS;
    if (damage) *damage = valid ? Damages[slot] : Nchw_Read_Damage{};
    return valid && !Damages[slot].reason.empty() ? 1 : 0;
}
