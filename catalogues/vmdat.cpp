// Fastener catalogue files: one reader per file into its fixed table, the
// built-in dowel and bolt diameters, the queries by kind and key, and the
// length and diameter choice lists.
//
// File format: text, one item per line; lines beginning with '#' are
// comments wherever they stand. The first other line gives the edition, the
// next the record count (an integer word each, text after it ignored), then
// one line per record (two for staples) of numbers separated by white space;
// after the last record only comments and blank lines may follow. Numbers
// are read in the C locale; a value must be a whole number word.
//
// A row is read whole: a row of fixed length (the connectors, a staple's
// second line) must hold exactly its values, a row of pairs (or of lengths
// and their effective lengths) an even number, and every value must lie in
// the range of a fastener of its kind, the lengths ascending. So a deleted
// or doubled value cannot pass unseen into the next field.
#include "catalogues/vmdat.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/matlisten.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/filefind.h"
#include "platform/filename.h"
#include "platform/message.h"
#include "platform/rwbenv.h"
#include "support/choice_entry.h"
#include "support/clocale.h"
#include "support/textread.h"

namespace {

// ---- Files and their tables ------------------------------------------------------

// Record layouts of the pin files.
enum class Pin_Layout {
    Nail,      // d dk, lengths
    Staple,    // d dk, lengths; second line: l_ef per length
    Screw,     // d d1 dk fak_lef k, lengths; l_ef = fak_lef * l
    Assy,      // d d1 dk k fak_lef; edition 1 lengths, 2 lengths then l_ef
    Spax_Vg,   // d d1 dk k xLE100 xLE200 xGT200, lengths; l_ef by band
    Spax_Tg,   // d d1 ds dk k, pairs of length and l_ef
    Pair_Nail, // d dk, pairs
    Csa,       // d d1 ds dk, pairs
};

struct Pin_File {
    const char* name;
    Pin_Layout layout;
    VmKat_Pin_Table table;
    int loaded;
    std::string reported;  // last message logged for this file
    std::string damaged;   // full name when the last read found its content damaged
    int damaged_line = 0;  // the line of that fault
    std::string damage;    // its reason
};

Pin_File Nagel{"ec5_nagel.dat", Pin_Layout::Nail, {}, 0, {}, {}, 0, {}};
Pin_File Klammer{"ec5_klammer.dat", Pin_Layout::Staple, {}, 0, {}, {}, 0, {}};
Pin_File Schraube{"ec5_schraube.dat", Pin_Layout::Screw, {}, 0, {}, {}, 0, {}};
Pin_File Assy_Vg_Z{"ec5_assy_plus_vg_z.dat", Pin_Layout::Assy, {}, 0, {}, {}, 0, {}};
Pin_File Assy_Vg_S{"ec5_assy_plus_vg_s.dat", Pin_Layout::Assy, {}, 0, {}, {}, 0, {}};
Pin_File Spax_S_Vg{"ec5_spax_s_vg.dat", Pin_Layout::Spax_Vg, {}, 0, {}, {}, 0, {}};
Pin_File Spax_S_Tg{"ec5_spax_s_tg.dat", Pin_Layout::Spax_Tg, {}, 0, {}, {}, 0, {}};
Pin_File Spax_T_Tg{"ec5_spax_t_tg.dat", Pin_Layout::Spax_Tg, {}, 0, {}, {}, 0, {}};
Pin_File Sondernagel{"ec5_sondernagel.dat", Pin_Layout::Pair_Nail, {}, 0, {}, {}, 0, {}};
Pin_File Simpson_Cna{"ec5_simpson_cna.dat", Pin_Layout::Pair_Nail, {}, 0, {}, {}, 0, {}};
Pin_File Simpson_Csa{"ec5_simpson_csa.dat", Pin_Layout::Csa, {}, 0, {}, {}, 0, {}};

Pin_File* const All_Pin_Files[] = {&Nagel,     &Klammer,   &Schraube,    &Assy_Vg_Z,
                                   &Assy_Vg_S, &Spax_S_Vg, &Spax_S_Tg,   &Spax_T_Tg,
                                   &Sondernagel, &Simpson_Cna, &Simpson_Csa};

// A connector value: a double member or one of the two integer codes.
struct Connector_Field {
    double VmKat_Connector_Record::*real;
    int VmKat_Connector_Record::*integer;
};
using R = VmKat_Connector_Record;
constexpr Connector_Field D(double R::*m) { return {m, nullptr}; }
constexpr Connector_Field I(int R::*m) { return {nullptr, m}; }

struct Connector_Layout {
    int count;
    Connector_Field fields[16];
};

const Connector_Layout Layout_A1{
    8, {D(&R::dc), D(&R::hc), D(&R::he), D(&R::t), D(&R::r), D(&R::db_min), D(&R::db_max), D(&R::F)}};
const Connector_Layout Layout_C1_C5{
    11, {D(&R::dc), D(&R::hc), D(&R::he), D(&R::t), D(&R::d1), I(&R::code2), I(&R::code1), D(&R::h2),
         D(&R::db_min), D(&R::db_max), D(&R::F)}};
const Connector_Layout Layout_C10{
    12, {D(&R::dc), D(&R::hc), D(&R::he), D(&R::t), D(&R::d1), D(&R::d2), D(&R::d3), D(&R::d4),
         I(&R::code2), D(&R::db_min), D(&R::db_max), D(&R::F)}};
// In the B1 file he precedes hc.
const Connector_Layout Layout_B1_Old{
    10, {D(&R::dc), D(&R::he), D(&R::hc), D(&R::t), D(&R::t1), D(&R::d1), D(&R::d2), D(&R::db_min),
         D(&R::db_max), D(&R::F)}};
const Connector_Layout Layout_B1{
    16, {D(&R::dc), D(&R::he), D(&R::hc), D(&R::t), D(&R::t1), D(&R::d1), D(&R::d2), D(&R::d3),
         D(&R::d4), D(&R::r), D(&R::h1), D(&R::a1), D(&R::a2), D(&R::db_min), D(&R::db_max), D(&R::F)}};
const Connector_Layout Layout_C2{
    11, {D(&R::dc), D(&R::hc), D(&R::he), D(&R::t), D(&R::d2), D(&R::h3), I(&R::code2), I(&R::code1),
         D(&R::db_min), D(&R::db_max), D(&R::F)}};
const Connector_Layout Layout_C11{
    15, {D(&R::dc), D(&R::hc), D(&R::he), D(&R::t), D(&R::d1), D(&R::d2), D(&R::d3), D(&R::d4),
         D(&R::d5), D(&R::r), D(&R::h1), I(&R::code2), D(&R::db_min), D(&R::db_max), D(&R::F)}};

struct Connector_File {
    const char* name;
    const Connector_Layout* layout;      // edition 2 or higher (all but B1: any)
    const Connector_Layout* old_layout;  // edition 1 or lower, when different
    VmKat_Connector_Table table;
    int loaded;
    std::string reported;
    std::string damaged;   // as with Pin_File
    int damaged_line = 0;
    std::string damage;
};

Connector_File Ringduebel_A1{"ec5_ringduebel_a1.dat", &Layout_A1, nullptr, {}, 0, {}, {}, 0, {}};
Connector_File Schduebel_C1{"ec5_schduebel_c1.dat", &Layout_C1_C5, nullptr, {}, 0, {}, {}, 0, {}};
Connector_File Schduebel_C5{"ec5_schduebel_c5.dat", &Layout_C1_C5, nullptr, {}, 0, {}, {}, 0, {}};
Connector_File Schduebel_C10{"ec5_schduebel_c10.dat", &Layout_C10, nullptr, {}, 0, {}, {}, 0, {}};
Connector_File Schduebel_B1{"ec5_schduebel_B1.dat", &Layout_B1, &Layout_B1_Old, {}, 0, {}, {}, 0, {}};
Connector_File Schduebel_C2{"ec5_schduebel_c2.dat", &Layout_C2, nullptr, {}, 0, {}, {}, 0, {}};
Connector_File Schduebel_C11{"ec5_schduebel_c11.dat", &Layout_C11, nullptr, {}, 0, {}, {}, 0, {}};

Connector_File* const All_Connector_Files[] = {&Ringduebel_A1, &Schduebel_C1, &Schduebel_C5,
                                               &Schduebel_C10, &Schduebel_B1, &Schduebel_C2,
                                               &Schduebel_C11};

VmKat_Diameter_List Dowels{};
VmKat_Diameter_List Bolts{};

// ---- Reading lines and numbers ---------------------------------------------------

// The catalogue reader: the file's lines, the first fault and its line.
using Reader = Text_Reader;

void Fail(Reader& r, int line, std::string reason) { Text_Fault(r, line, std::move(reason)); }

std::string Format(const char* format, int a, int b = 0, int c = 0) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// The next line that is no comment; 1 a line was read, 0 the file has ended,
// -1 on a fault (a line longer than VMKAT_LINE_MAX).
int Read_Data_Line(Reader& r) { return Text_Read_Data_Line(r, '#'); }

bool Is_Space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string_view> Split_Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Is_Space(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !Is_Space(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word as a finite number; a sign may lead, '+' as well.
bool Word_To_Double(std::string_view word, double* value) {
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    double v = 0;
    const auto res = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || res.ec != std::errc() || res.ptr != word.data() + word.size() ||
        !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool Word_To_Int(std::string_view word, int* value) {
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    int v = 0;
    const auto res = std::from_chars(word.data(), word.data() + word.size(), v);
    if (word.empty() || res.ec != std::errc() || res.ptr != word.data() + word.size()) return false;
    *value = v;
    return true;
}

// The first word of the line as a whole integer; the words after it are
// ignored. "2.5" or "3x" is no integer: a record line that slid into the
// place of the edition or the count is noticed.
bool Leading_Int(const std::string& line, int* value) {
    const std::vector<std::string_view> words = Split_Words(line);
    return !words.empty() && Word_To_Int(words[0], value);
}

// Opens the file of the private data directory, its name matched without
// regard to case. Fills r.path (the full name) and r.file; false when the
// file cannot be opened (fault set, line 0).
// Set when the last file opened was there but refused (no regular file, or
// too large): that counts as damaged, a missing file does not.
bool Open_Refused = false;

bool Open_Catalogue(Reader& r, const char* name) {
    const char* dir = CurOb_Privat_Datapath();
    if (!dir || !*dir) {
        r.path = name;
        Fail(r, 0, "Die Katalogdatei " + File_Name_Text(r.path) + " ist nicht lesbar: kein Datenverzeichnis gesetzt");
        return false;
    }
    r.path = std::string(dir) + RWB_PATH_SEP + name;
    const std::string found = Find_File_Nocase(r.path.c_str());
    // A regular file of bounded size only: a FIFO or a device under the
    // name would hold the start or never end.
    std::string why;
    bool missing = true;
    Open_Refused = false;
    if (!found.empty()) r.file = Text_Open_Regular(found, &why, &missing);
    if (!r.file) {
        if (!missing) {
            // There, but no file to read: damaged as a whole.
            r.path = found;
            Open_Refused = true;
            Fail(r, 0, "Die Katalogdatei " + File_Name_Text(r.path) + " ist nicht lesbar: " + why);
        } else {
            Fail(r, 0, "Die Katalogdatei " + File_Name_Text(r.path) + " fehlt oder ist nicht lesbar");
        }
        return false;
    }
    r.path = found;
    r.line_max = VMKAT_LINE_MAX;
    return true;
}

// Tells the fault of a failed read as the line "FEHLER: <text>!" through the
// message printer (platform/message.h), unless this file's last message was
// the same; a format fault names the file and the line.
void Report(const Reader& r, std::string& reported) {
    std::string text = r.fault;
    if (r.fault_line > 0)
        text = "Katalogdatei " + File_Name_Text(r.path) + ", Zeile " + std::to_string(r.fault_line) + ": " + r.fault;
    if (reported == text) return;
    reported = text;
    PrintMessage("FEHLER: %s!", text.c_str());
}

// Edition and record count. False on a fault: a file that ends before
// either (an empty catalogue among them), an edition that is no whole
// number of at least 1, a count outside 1..30.
bool Read_Head(Reader& r, int* edition, int* count) {
    int got = Read_Data_Line(r);
    if (got < 0) return false;
    if (got == 0) {
        Fail(r, r.line_no + 1, "die Datei ist leer: die Ausgabe fehlt");
        return false;
    }
    if (!Leading_Int(r.line, edition) || *edition < 1) {
        *edition = 0;
        Fail(r, r.line_no, "die Ausgabe ist keine ganze Zahl ab 1");
        return false;
    }
    got = Read_Data_Line(r);
    if (got < 0) return false;
    if (got == 0) {
        Fail(r, r.line_no + 1, "die Datei endet vor der Anzahl der Datensätze"_cp);
        return false;
    }
    int n = 0;
    if (!Leading_Int(r.line, &n)) {
        Fail(r, r.line_no, "die Anzahl der Datensätze ist keine ganze Zahl"_cp);
        return false;
    }
    if (n < 1 || n > VMKAT_TABLE_SLOTS) {
        Fail(r, r.line_no,
             Format("die Anzahl der Datensätze %d liegt nicht zwischen 1 und %d"_cp, n, VMKAT_TABLE_SLOTS));
        return false;
    }
    *count = n;
    return true;
}

// After the last record: only comments and blank lines. A further record
// means the count is wrong or a record line was split; false on a fault.
bool Read_Tail(Reader& r, int count) {
    for (;;) {
        const int got = Read_Data_Line(r);
        if (got < 0) return false;
        if (got == 0) return true;
        if (Split_Words(r.line).empty()) continue;
        Fail(r, r.line_no, Format("mehr Datensätze als die angegebene Anzahl %d"_cp, count));
        return false;
    }
}

// The next record line, split into words; false on a fault.
bool Record_Words(Reader& r, int record, int count, std::vector<std::string_view>* words) {
    const int got = Read_Data_Line(r);
    if (got < 0) return false;
    if (got == 0) {
        Fail(r, r.line_no + 1, Format("die Datei endet vor Datensatz %d von %d", record + 1, count));
        return false;
    }
    *words = Split_Words(r.line);
    if (words->empty()) {
        Fail(r, r.line_no, Format("leere Zeile statt Datensatz %d", record + 1));
        return false;
    }
    return true;
}

// Word w of the current line as a number; false with the fault set.
bool Word_Value(Reader& r, const std::vector<std::string_view>& words, int w, int record,
                double* value) {
    if (Word_To_Double(words[w], value)) return true;
    Fail(r, r.line_no, Format("Datensatz %d: der %d. Wert ist keine Zahl"_cp, record + 1, w + 1));
    return false;
}

int Head_Count(Pin_Layout layout) {
    switch (layout) {
        case Pin_Layout::Nail:
        case Pin_Layout::Staple:
        case Pin_Layout::Pair_Nail: return 2;
        case Pin_Layout::Csa: return 4;
        case Pin_Layout::Screw:
        case Pin_Layout::Assy:
        case Pin_Layout::Spax_Tg: return 5;
        case Pin_Layout::Spax_Vg: return 7;
    }
    return 2;
}

// Limits of the values of a pin record: no fastener of these families lies
// outside them, and a value that slid into its neighbour's field does (a
// length read as the head diameter, a head diameter as the core diameter, a
// length as the factor of the effective length).
constexpr double MAX_DIAMETER = 30.0;      // d, mm
constexpr double MAX_HEAD = 40.0;          // dk (a staple's crown), mm
constexpr double MAX_LENGTH = 2000.0;      // mm
constexpr double MAX_K = 5.0;              // the further value k
constexpr double DEDUCTION_PER_D = 5.0;    // xLE100..xGT200 at most 5 d
constexpr double LENGTH_PER_D = 4.0;       // a length at least 4 d

// Whether the record's values are those of a fastener: 0 < d <= 30, the
// core and shank diameter (where given) above 0 and not above d (the core
// below it), d <= dk <= 40, 0 < fak_lef <= 1, 0 < k <= 5, the deductions
// 0..5 d and not falling, the lengths ascending in 4 d <= l <= 2000 and each
// effective length 0 <= l_ef <= l (given ones above 0).
bool Pin_Record_Sound(Pin_Layout layout, bool lef_given, const VmKat_Pin_Record& rec) {
    const bool has_d1 = layout != Pin_Layout::Nail && layout != Pin_Layout::Staple &&
                        layout != Pin_Layout::Pair_Nail;
    const bool has_ds = layout == Pin_Layout::Spax_Tg || layout == Pin_Layout::Csa;
    const bool has_fak = layout == Pin_Layout::Screw || layout == Pin_Layout::Assy;
    const bool has_k = layout == Pin_Layout::Screw || layout == Pin_Layout::Assy ||
                       layout == Pin_Layout::Spax_Vg || layout == Pin_Layout::Spax_Tg;
    if (!(rec.d > 0 && rec.d <= MAX_DIAMETER)) return false;
    if (has_d1 && !(rec.d1 > 0 && rec.d1 < rec.d)) return false;
    if (has_ds && !(rec.ds > 0 && rec.ds <= rec.d)) return false;
    if (!(rec.dk >= rec.d && rec.dk <= MAX_HEAD)) return false;
    if (has_fak && !(rec.fak_lef > 0 && rec.fak_lef <= 1)) return false;
    if (has_k && !(rec.k > 0 && rec.k <= MAX_K)) return false;
    if (layout == Pin_Layout::Spax_Vg) {
        const double most = DEDUCTION_PER_D * rec.d;
        if (!(rec.xLE100 >= 0 && rec.xLE100 <= rec.xLE200 && rec.xLE200 <= rec.xGT200 && rec.xGT200 <= most))
            return false;
    }
    for (int j = 0; j < rec.n_l; ++j) {
        const double l = rec.lengths[j];
        if (!(l >= LENGTH_PER_D * rec.d && l <= MAX_LENGTH)) return false;
        if (j > 0 && !(l > rec.lengths[j - 1])) return false;
        if (!(rec.l_ef[j] >= 0 && rec.l_ef[j] <= l)) return false;
        if (lef_given && !(rec.l_ef[j] > 0)) return false;
    }
    return true;
}

// One pin record (and a staple's second line) into rec; false on a fault.
bool Read_Pin_Record(Reader& r, Pin_Layout layout, int edition, int record, int count,
                     VmKat_Pin_Record* rec) {
    std::vector<std::string_view> words;
    if (!Record_Words(r, record, count, &words)) return false;
    const int head = Head_Count(layout);
    if (static_cast<int>(words.size()) < head) {
        Fail(r, r.line_no, Format("Datensatz %d: weniger als %d Werte"_cp, record + 1, head));
        return false;
    }
    // The head values, then the lengths as the layout says.
    double v[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int w = 0; w < head; ++w)
        if (!Word_Value(r, words, w, record, &v[w])) return false;
    *rec = VmKat_Pin_Record{};
    switch (layout) {
        case Pin_Layout::Nail:
        case Pin_Layout::Staple:
        case Pin_Layout::Pair_Nail: rec->d = v[0]; rec->dk = v[1]; break;
        case Pin_Layout::Screw:
            rec->d = v[0]; rec->d1 = v[1]; rec->dk = v[2]; rec->fak_lef = v[3]; rec->k = v[4];
            break;
        case Pin_Layout::Assy:
            rec->d = v[0]; rec->d1 = v[1]; rec->dk = v[2]; rec->k = v[3]; rec->fak_lef = v[4];
            break;
        case Pin_Layout::Spax_Vg:
            rec->d = v[0]; rec->d1 = v[1]; rec->dk = v[2]; rec->k = v[3];
            rec->xLE100 = v[4]; rec->xLE200 = v[5]; rec->xGT200 = v[6];
            break;
        case Pin_Layout::Spax_Tg:
            rec->d = v[0]; rec->d1 = v[1]; rec->ds = v[2]; rec->dk = v[3]; rec->k = v[4];
            break;
        case Pin_Layout::Csa:
            rec->d = v[0]; rec->d1 = v[1]; rec->ds = v[2]; rec->dk = v[3];
            break;
    }
    const int rest_count = static_cast<int>(words.size()) - head;

    // Lengths and effective lengths: a list of lengths, lengths then
    // effective lengths (edition 2 of the full-thread files), or pairs.
    enum { Lengths, Halves, Pairs } form = Lengths;
    if (layout == Pin_Layout::Assy) {
        if (edition != 1 && edition != 2) {
            Fail(r, r.line_no, Format("Ausgabe %d ist keine bekannte Ausgabe (1 oder 2)", edition));
            return false;
        }
        if (edition == 2) form = Halves;
    }
    if (layout == Pin_Layout::Spax_Tg || layout == Pin_Layout::Pair_Nail || layout == Pin_Layout::Csa)
        form = Pairs;
    // A value missing or left over in a row of pairs would pair every
    // length after it with the wrong effective length.
    if (form != Lengths && rest_count % 2 != 0) {
        Fail(r, r.line_no,
             Format(form == Pairs ? "Datensatz %d: %d Werte nach dem Kopf, keine Paare aus Länge und wirksamer Länge"_cp
                                  : "Datensatz %d: %d Werte nach dem Kopf, nicht je Länge eine wirksame Länge"_cp,
                    record + 1, rest_count));
        return false;
    }
    const int n = form == Lengths ? rest_count : rest_count / 2;
    if (n < 1) {
        Fail(r, r.line_no, Format("Datensatz %d: keine Länge"_cp, record + 1));
        return false;
    }
    if (n > VMKAT_TABLE_SLOTS) {
        Fail(r, r.line_no, Format("Datensatz %d: mehr als %d Längen"_cp, record + 1, VMKAT_TABLE_SLOTS));
        return false;
    }
    rec->n_l = n;
    for (int j = 0; j < n; ++j) {
        const int lw = head + (form == Pairs ? 2 * j : j);
        double l = 0;
        if (!Word_Value(r, words, lw, record, &l)) return false;
        rec->lengths[j] = l;
        switch (layout) {
            case Pin_Layout::Nail:
            case Pin_Layout::Staple: break;
            case Pin_Layout::Screw: rec->l_ef[j] = rec->fak_lef * l; break;
            case Pin_Layout::Assy:
                if (form == Halves) {
                    if (!Word_Value(r, words, head + n + j, record, &rec->l_ef[j])) return false;
                } else {
                    rec->l_ef[j] = rec->fak_lef * l;
                }
                break;
            case Pin_Layout::Spax_Vg:
                rec->l_ef[j] = l - (l < 100 ? rec->xLE100 : l < 200 ? rec->xLE200 : rec->xGT200);
                break;
            case Pin_Layout::Spax_Tg:
            case Pin_Layout::Pair_Nail:
            case Pin_Layout::Csa:
                if (!Word_Value(r, words, lw + 1, record, &rec->l_ef[j])) return false;
                break;
        }
    }
    const int data_line = r.line_no;

    if (layout == Pin_Layout::Staple) {
        const int got = Read_Data_Line(r);
        if (got < 0) return false;
        if (got == 0) {
            Fail(r, r.line_no + 1, Format("Datensatz %d: die zweite Zeile fehlt", record + 1));
            return false;
        }
        const std::vector<std::string_view> second = Split_Words(r.line);
        // Exactly one effective length per length: one more or one fewer
        // means a value of either line is missing or doubled.
        if (static_cast<int>(second.size()) != n) {
            Fail(r, r.line_no,
                 Format("Datensatz %d: die zweite Zeile hat nicht genau %d wirksame Längen"_cp, record + 1, n));
            return false;
        }
        for (int j = 0; j < n; ++j)
            if (!Word_Value(r, second, j, record, &rec->l_ef[j])) return false;
    }

    if (!Pin_Record_Sound(layout, form != Lengths || layout == Pin_Layout::Staple, *rec)) {
        Fail(r, data_line,
             Format("Datensatz %d: ein Wert liegt außerhalb der Maße eines Verbindungsmittels (Wert fehlt oder verschoben?)"_cp,
                    record + 1));
        return false;
    }
    return true;
}

bool Read_Connector_Record(Reader& r, const Connector_Layout& layout, int record, int count,
                           VmKat_Connector_Record* rec) {
    std::vector<std::string_view> words;
    if (!Record_Words(r, record, count, &words)) return false;
    // Exactly the layout's values: one missing or one more would move every
    // value after it into the next field.
    if (static_cast<int>(words.size()) != layout.count) {
        Fail(r, r.line_no,
             Format("Datensatz %d: %d Werte statt genau %d"_cp, record + 1, static_cast<int>(words.size()),
                    layout.count));
        return false;
    }
    *rec = VmKat_Connector_Record{};
    for (int w = 0; w < layout.count; ++w) {
        const Connector_Field& f = layout.fields[w];
        bool ok = false;
        if (f.real) {
            double v = 0;
            ok = Word_To_Double(words[w], &v) && v >= 0;
            rec->*f.real = v;
        } else {
            int v = 0;
            ok = Word_To_Int(words[w], &v);
            rec->*f.integer = v;
        }
        if (!ok) {
            Fail(r, r.line_no,
                 Format("Datensatz %d: der %d. Wert ist keine passende Zahl"_cp, record + 1, w + 1));
            return false;
        }
    }
    // A connector has an outer diameter, and its bolts a range.
    if (!(rec->dc > 0 && rec->db_min > 0 && rec->db_min <= rec->db_max && rec->db_max < rec->dc)) {
        Fail(r, r.line_no,
             Format("Datensatz %d: Durchmesser dc oder Bolzenbereich db_min..db_max nicht stimmig"_cp, record + 1));
        return false;
    }
    return true;
}

// Remembers whether the read found the content damaged (a fault with its
// line, or a file there but refused as a whole), for the query of the
// verdict; a missing file is not.
template <typename File>
void Note_Damage(File& f, const Reader& r, bool ok) {
    f.damaged.clear();
    f.damaged_line = 0;
    f.damage.clear();
    if (ok || (r.fault_line <= 0 && !Open_Refused)) return;
    f.damaged = r.path;
    f.damaged_line = r.fault_line;
    f.damage = r.fault;
}

// The read of one file: the table is emptied, then filled record by record.
// On a fault the complete records stay with the count cut to them.
int Read_Pin_File(Pin_File& pf) {
    if (pf.loaded) return 1;
    pf.table = VmKat_Pin_Table{};
    Reader r;
    bool ok = Open_Catalogue(r, pf.name);
    if (ok) {
        int count = 0;
        ok = Read_Head(r, &pf.table.edition, &count);
        for (int i = 0; ok && i < count; ++i) {
            VmKat_Pin_Record rec;
            ok = Read_Pin_Record(r, pf.layout, pf.table.edition, i, count, &rec);
            if (ok) {
                pf.table.records[i] = rec;
                pf.table.count = i + 1;
            }
        }
        if (ok) ok = Read_Tail(r, count);
        std::fclose(r.file);
    }
    Note_Damage(pf, r, ok);
    if (!ok) {
        Report(r, pf.reported);
        return 0;
    }
    pf.reported.clear();
    pf.loaded = 1;
    return 1;
}

int Read_Connector_File(Connector_File& cf) {
    if (cf.loaded) return 1;
    cf.table = VmKat_Connector_Table{};
    Reader r;
    bool ok = Open_Catalogue(r, cf.name);
    if (ok) {
        int count = 0;
        ok = Read_Head(r, &cf.table.edition, &count);
        const Connector_Layout& layout =
            cf.old_layout && cf.table.edition <= 1 ? *cf.old_layout : *cf.layout;
        for (int i = 0; ok && i < count; ++i) {
            VmKat_Connector_Record rec;
            ok = Read_Connector_Record(r, layout, i, count, &rec);
            if (ok) {
                cf.table.records[i] = rec;
                cf.table.count = i + 1;
            }
        }
        if (ok) ok = Read_Tail(r, count);
        std::fclose(r.file);
    }
    Note_Damage(cf, r, ok);
    if (!ok) {
        Report(r, cf.reported);
        return 0;
    }
    cf.reported.clear();
    cf.loaded = 1;
    return 1;
}

// ---- Kinds -------------------------------------------------------------------------

Pin_File* Pin_File_Of(int kind) {
    if (kind == 0) return &Nagel;
    if (kind == 1) return &Klammer;
    if (kind >= 2 && kind <= 10) return &Schraube;
    if (kind == 11) return &Spax_S_Tg;
    if (kind == 12) return &Spax_T_Tg;
    if (kind == 13) return &Spax_S_Vg;
    if (kind == 14) return &Assy_Vg_Z;
    if (kind == 15) return &Assy_Vg_S;
    if ((kind >= 16 && kind <= 24) || (kind >= 34 && kind <= 42)) return &Sondernagel;
    return nullptr;
}

Connector_File* Connector_File_Of(int kind) {
    switch (kind) {
        case 25: return &Ringduebel_A1;
        case 26: return &Schduebel_C1;
        case 27: return &Schduebel_C5;
        case 28: return &Schduebel_C10;
        case 31: return &Schduebel_B1;
        case 32: return &Schduebel_C2;
        case 33: return &Schduebel_C11;
        default: return nullptr;
    }
}

const VmKat_Diameter_List* List_Of(int kind) {
    return kind == 29 ? &Dowels : kind == 30 ? &Bolts : nullptr;
}

const VmKat_Pin_Record* Pin_Record(int kind, int i) {
    const Pin_File* pf = Pin_File_Of(kind);
    if (!pf || i < 0 || i >= pf->table.count) return nullptr;
    return &pf->table.records[i];
}

const VmKat_Connector_Record* Connector_Record(int kind, int i) {
    const Connector_File* cf = Connector_File_Of(kind);
    if (!cf || i < 0 || i >= cf->table.count) return nullptr;
    return &cf->table.records[i];
}

Area_Choice_Entry* Build_Diameter_List(int which, int kind, int colour, int* count) {
    Mat_Ensure_Lists();
    Area_Choice_Entry* list = Mat_Get_Fastener_Choice_List(which);
    const int n = VmKat_Get_Record_Count(kind);
    if (count) *count = n;
    if (n <= 0) return list;
    C_Numeric_Scope c_numeric;
    for (int i = 0; i < n && i < MAT_FASTENER_LIST_ENTRIES; ++i) {
        char* text = Mat_Get_Fastener_Choice_Text(which, i);
        std::snprintf(text, MAT_LIST_TEXT_SIZE, "%6.2lf mm", VmKat_Get_Diameter(kind, i));
        list[i].colour = colour;
        list[i].text = text;
    }
    return list;
}

}  // namespace

// ---- Readers -------------------------------------------------------------------------

int VmKat_Read_Nagel_File() { return Read_Pin_File(Nagel); }
int VmKat_Read_Klammer_File() { return Read_Pin_File(Klammer); }
int VmKat_Read_Schraube_File() { return Read_Pin_File(Schraube); }
int VmKat_Read_Assy_Vg_Z_File() { return Read_Pin_File(Assy_Vg_Z); }
int VmKat_Read_Assy_Vg_S_File() { return Read_Pin_File(Assy_Vg_S); }
int VmKat_Read_Spax_S_Vg_File() { return Read_Pin_File(Spax_S_Vg); }
int VmKat_Read_Spax_S_Tg_File() { return Read_Pin_File(Spax_S_Tg); }
int VmKat_Read_Spax_T_Tg_File() { return Read_Pin_File(Spax_T_Tg); }
int VmKat_Read_Sondernagel_File() { return Read_Pin_File(Sondernagel); }
int VmKat_Read_Simpson_Cna_File() { return Read_Pin_File(Simpson_Cna); }
int VmKat_Read_Simpson_Csa_File() { return Read_Pin_File(Simpson_Csa); }
int VmKat_Read_Ringduebel_A1_File() { return Read_Connector_File(Ringduebel_A1); }
int VmKat_Read_Schduebel_C1_File() { return Read_Connector_File(Schduebel_C1); }
int VmKat_Read_Schduebel_C5_File() { return Read_Connector_File(Schduebel_C5); }
int VmKat_Read_Schduebel_C10_File() { return Read_Connector_File(Schduebel_C10); }
int VmKat_Read_Schduebel_B1_File() { return Read_Connector_File(Schduebel_B1); }
int VmKat_Read_Schduebel_C2_File() { return Read_Connector_File(Schduebel_C2); }
int VmKat_Read_Schduebel_C11_File() { return Read_Connector_File(Schduebel_C11); }

int VmKat_Init_Dowel_Bolt_Lists() {
    static const double dowels[] = {6, 8, 10, 12, 16, 20, 24};
    static const double bolts[] = {6, 8, 10, 12, 16, 20, 24, 30};
    Dowels = VmKat_Diameter_List{};
    Bolts = VmKat_Diameter_List{};
    for (double d : dowels) Dowels.diameters[Dowels.count++] = d;
    for (double d : bolts) Bolts.diameters[Bolts.count++] = d;
    return 1;
}

// ---- Tables ----------------------------------------------------------------------------

const VmKat_Pin_Table* VmKat_Get_Pin_Table(int kind) {
    if (kind == 45) return &Simpson_Cna.table;
    if (kind == 46) return &Simpson_Csa.table;
    const Pin_File* pf = Pin_File_Of(kind);
    return pf ? &pf->table : nullptr;
}

const VmKat_Connector_Table* VmKat_Get_Connector_Table(int kind) {
    const Connector_File* cf = Connector_File_Of(kind);
    return cf ? &cf->table : nullptr;
}

// ---- Queries -----------------------------------------------------------------------------

int VmKat_Get_Record_Count(int kind) {
    if (const Pin_File* pf = Pin_File_Of(kind)) return pf->table.count;
    if (const Connector_File* cf = Connector_File_Of(kind)) return cf->table.count;
    if (const VmKat_Diameter_List* list = List_Of(kind)) return list->count;
    return 0;
}

int VmKat_Get_Length_Count(int kind, int i) {
    const VmKat_Pin_Record* rec = Pin_Record(kind, i);
    return rec ? rec->n_l : 0;
}

double VmKat_Get_Pin_Value(int kind, int i, const char* key) {
    const VmKat_Pin_Record* rec = Pin_Record(kind, i);
    if (!rec || !key) return 0;
    struct Key {
        const char* name;
        double VmKat_Pin_Record::*field;
    };
    static const Key keys[] = {
        {"d", &VmKat_Pin_Record::d},           {"d1", &VmKat_Pin_Record::d1},
        {"dk", &VmKat_Pin_Record::dk},         {"ds", &VmKat_Pin_Record::ds},
        {"fak_lef", &VmKat_Pin_Record::fak_lef}, {"k", &VmKat_Pin_Record::k},
        {"xLE100", &VmKat_Pin_Record::xLE100}, {"xLE200", &VmKat_Pin_Record::xLE200},
        {"xGT200", &VmKat_Pin_Record::xGT200},
    };
    for (const Key& k : keys)
        if (std::strcmp(key, k.name) == 0) return rec->*k.field;
    if (std::strcmp(key, "n_l") == 0) return rec->n_l;
    return 0;
}

double VmKat_Get_Connector_Value(int kind, int i, const char* key) {
    const VmKat_Connector_Record* rec = Connector_Record(kind, i);
    if (!rec || !key) return 0;
    struct Key {
        const char* name;
        double VmKat_Connector_Record::*field;
    };
    using C = VmKat_Connector_Record;
    static const Key keys[] = {
        {"dc", &C::dc}, {"hc", &C::hc}, {"he", &C::he}, {"t", &C::t},   {"r", &C::r},
        {"t1", &C::t1}, {"a1", &C::a1}, {"a2", &C::a2}, {"d1", &C::d1}, {"d2", &C::d2},
        {"d3", &C::d3}, {"d4", &C::d4}, {"d5", &C::d5}, {"h1", &C::h1}, {"h2", &C::h2},
        {"h3", &C::h3}, {"db_min", &C::db_min}, {"db_max", &C::db_max}, {"F", &C::F},
    };
    for (const Key& k : keys)
        if (std::strcmp(key, k.name) == 0) return rec->*k.field;
    return 0;
}

double VmKat_Get_Diameter(int kind, int i) {
    if (const VmKat_Pin_Record* rec = Pin_Record(kind, i)) return rec->d;
    if (const VmKat_Connector_Record* rec = Connector_Record(kind, i)) return rec->dc;
    if (const VmKat_Diameter_List* list = List_Of(kind))
        return i >= 0 && i < list->count ? list->diameters[i] : 0;
    return 0;
}

double VmKat_Get_Length(int kind, int i, int j) {
    const VmKat_Pin_Record* rec = Pin_Record(kind, i);
    return rec && j >= 0 && j < rec->n_l ? rec->lengths[j] : 0;
}

double VmKat_Get_Lef(int kind, int i, int j) {
    const VmKat_Pin_Record* rec = Pin_Record(kind, i);
    return rec && j >= 0 && j < rec->n_l ? rec->l_ef[j] : 0;
}

int VmKat_Find_Record_By_Diameter(int kind, double x, int* found) {
    int index = 0;
    int hit = 0;
    if (Pin_File_Of(kind) || List_Of(kind)) {
        const int n = VmKat_Get_Record_Count(kind);
        for (int i = 0; i < n; ++i) {
            if (std::fabs(VmKat_Get_Diameter(kind, i) - x) < 0.001) {
                index = i;
                hit = 1;
            }
        }
    }
    if (found) *found = hit;
    return index;
}

int VmKat_Find_Length_Index(int kind, int i, double x, int* found) {
    int index = 0;
    int hit = 0;
    if (const VmKat_Pin_Record* rec = Pin_Record(kind, i)) {
        for (int j = 0; j < rec->n_l; ++j) {
            if (std::fabs(rec->lengths[j] - x) < 0.01) {
                index = j;
                hit = 1;
            }
        }
    }
    if (found) *found = hit;
    return index;
}

// ---- Choice lists ------------------------------------------------------------------------

Area_Choice_Entry* VmKat_Build_Length_List(int kind, int i, int colour, int* count) {
    Mat_Ensure_Lists();
    Area_Choice_Entry* list = Mat_Get_Fastener_Choice_List(0);
    const VmKat_Pin_Record* rec = Pin_Record(kind, i);
    const int n = rec ? rec->n_l : 0;
    if (count) *count = n;
    if (n <= 0) return list;
    C_Numeric_Scope c_numeric;
    for (int j = 0; j < n && j < MAT_FASTENER_LIST_ENTRIES; ++j) {
        char* text = Mat_Get_Fastener_Choice_Text(0, j);
        std::snprintf(text, MAT_LIST_TEXT_SIZE, "%3.0lf mm", rec->lengths[j]);
        list[j].colour = colour;
        list[j].text = text;
    }
    return list;
}

Area_Choice_Entry* VmKat_Build_Diameter_List_1(int kind, int colour, int* count) {
    return Build_Diameter_List(1, kind, colour, count);
}

Area_Choice_Entry* VmKat_Build_Diameter_List_2(int kind, int colour, int* count) {
    return Build_Diameter_List(2, kind, colour, count);
}

// ---- For tests -----------------------------------------------------------------------------


int VmKat_Damaged_Catalogue(std::string* path, int* line, std::string* reason) {
    auto tell = [&](const std::string& name, int at, const std::string& why) {
        if (path) *path = name;
        if (line) *line = at;
        if (reason) *reason = why;
        return name.empty() ? 0 : 1;
    };
    for (const Pin_File* pf : All_Pin_Files)
        if (!pf->damaged.empty()) return tell(pf->damaged, pf->damaged_line, pf->damage);
    for (const Connector_File* cf : All_Connector_Files)
        if (!cf->damaged.empty()) return tell(cf->damaged, cf->damaged_line, cf->damage);
    return tell({}, 0, {});
}

void VmKat_Forget_Catalogues() {
    for (Pin_File* pf : All_Pin_Files) {
        pf->table = VmKat_Pin_Table{};
        pf->loaded = 0;
        pf->reported.clear();
        pf->damaged.clear();
        pf->damaged_line = 0;
        pf->damage.clear();
    }
    for (Connector_File* cf : All_Connector_Files) {
        cf->table = VmKat_Connector_Table{};
        cf->loaded = 0;
        cf->reported.clear();
        cf->damaged.clear();
        cf->damaged_line = 0;
        cf->damage.clear();
    }
    Dowels = VmKat_Diameter_List{};
    Bolts = VmKat_Diameter_List{};
}
