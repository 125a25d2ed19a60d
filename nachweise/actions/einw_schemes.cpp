// Stored load schemes in "Einwirk.def": index, save, load, rename, delete.
// The old file is only ever replaced by renaming a completely written and
// closed "Einwirk.de#" over it.
#include "nachweise/actions/einw_schemes.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "nachweise/actions/einw_delete.h"
#include "nachweise/actions/einw_file.h"
#include "nachweise/actions/einw_model.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "platform/rwbenv.h"
#include "support/atomfile.h"
#include "support/textread.h"

namespace {

// The index read last, the text of the last failure and the first damage of
// the last reading of the index (reason empty: none).
struct Schemes_State {
    Einw_Scheme_Entry index[EINW_SCHEME_MAX];
    std::string error_text;
    Nchw_Read_Damage index_damage;
};
Schemes_State Schemes;

const unsigned char OPEN_QUOTE = 0xAE;   // « in CP437
const unsigned char CLOSE_QUOTE = 0xAF;  // »

bool Desk_Path(const char* file_name, std::string* path) {
    const char* desk = RWBGetEnv("ZOZU");
    if (!desk || !*desk) return false;
    *path = desk;
    if (!Is_Path_Sep(path->back())) path->push_back(RWB_PATH_SEP);
    *path += file_name;
    return true;
}

// Whole file in binary mode, a regular file of bounded size only (a FIFO or
// a device under the name is refused, never waited on); false when it cannot
// be opened or read, *missing (when given) telling that it is not there.
bool Read_All(const std::string& path, std::string* bytes, bool* missing = nullptr) {
    bytes->clear();
    std::string fault;
    bool absent = false;
    FILE* f = Text_Open_Regular(path, &fault, &absent);
    if (missing) *missing = absent;
    if (!f) return false;
    const bool ok = Text_Read_All(f, bytes, 0);
    std::fclose(f);
    return ok;
}

bool Fail(const char* text) {
    Schemes.error_text = text;
    return false;
}

// Writes the new contents: head bytes, then what write_more adds, through the
// temporary file, which replaces the scheme file only when all went well.
template <class F>
bool Replace_File(const std::string& head, F write_more) {
    std::string path, temp;
    if (!Desk_Path("Einwirk.def", &path) || !Desk_Path("Einwirk.de#", &temp)) return Fail("");
    FILE* f = Atomic_Open_Temp(path, temp, "wb");
    if (!f) return Fail("Die Datei \"Einwirk.de#\" kann nicht angelegt werden; die gespeicherten Schemata bleiben unverändert."_cp);
    bool ok = head.empty() || std::fwrite(head.data(), 1, head.size(), f) == head.size();
    ok = ok && write_more(f);
    if (Atomic_Commit_Temp(f, temp, path, ok) != ATOMIC_DONE) {
        return Fail("Die gespeicherten Belastungsschemata konnten nicht geschrieben werden (Datenträger voll oder schreibgeschützt?); die alte Datei \"Einwirk.def\" bleibt unverändert."_cp);
    }
    return true;
}

// Position just past the end of the line holding at (or the file's end).
size_t Line_End(const std::string& s, size_t at) {
    size_t nl = s.find('\n', at);
    return nl == std::string::npos ? s.size() : nl + 1;
}

// Start of the next entry's header ('#' at a line start) after the header
// whose '#' is at hash, or the file's end. Found in the file itself so that
// entries beyond the index are never dropped.
size_t Next_Entry(const std::string& s, size_t hash) {
    for (size_t i = Line_End(s, hash); i < s.size(); i = Line_End(s, i))
        if (s[i] == '#') return i;
    return s.size();
}

bool Entry_Ok(int position) {
    if (position < 0 || position >= Einw_Settings.scheme_count) return Fail("Dieses Belastungsschema gibt es nicht."_cp);
    return true;
}

// Clean name: at most the field's width, control characters and the closing
// quote replaced by blanks, trailing blanks removed.
std::string Clean_Name(const char* name) {
    std::string n = name ? name : "";
    if (n.size() > EINW_SCHEME_NAME_INPUT) n.resize(EINW_SCHEME_NAME_INPUT);
    for (char& c : n)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) == CLOSE_QUOTE) c = ' ';
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}

std::string Header_Text(int number, int version, const std::string& name) {
    return std::to_string(number) + " " + std::to_string(version) + " " + static_cast<char>(OPEN_QUOTE) + name +
           static_cast<char>(CLOSE_QUOTE);
}

}  // namespace

int Einw_Read_Scheme_Index() {
    Einw_Settings.scheme_count = 0;
    Schemes.index_damage = Nchw_Read_Damage{};
    std::string path;
    Text_Reader r;
    if (!Desk_Path("Einwirk.def", &path) || !Text_Open(r, path)) return 0;
    Nchw_Row_Reader rows;  // notes the damage
    int count = 0;
    while (count < EINW_SCHEME_MAX) {
        const long start = std::ftell(r.file);
        if (Text_Read_Line(r) != 1) break;
        const std::string& s = r.line;
        if (s.empty() || s[0] != '#') continue;
        // "#number version «name»", or an old "#number «name»" (version 1).
        Einw_Scheme_Entry e{};
        e.offset = start + 1;
        Nchw_Row row;
        if (!Nchw_Row_From_Text(s.substr(1), r.line_no, &row)) {
            Nchw_Rows_Fault(rows, r.line_no, "Kopfzeile nicht lesbar (Text oder Zeichen)");
            break;
        }
        if (row.values.size() != 1 && row.values.size() != 2) {
            Nchw_Rows_Fault(rows, r.line_no, std::to_string(row.values.size()) + " Werte statt 2");
            break;
        }
        if (!row.has_text || row.text.empty()) {
            Nchw_Rows_Fault(rows, r.line_no, "Name in «» fehlt"_cp);
            break;
        }
        e.version = 1;
        if (!Nchw_Rows_Int(rows, row, 0, 0, INT_MAX, &e.number) ||
            (row.values.size() == 2 && !Nchw_Rows_Int(rows, row, 1, 1, EINW_SECTION_VERSION, &e.version)))
            break;
        std::snprintf(e.name, sizeof e.name, "%s", row.text.substr(0, sizeof e.name - 1).c_str());
        Schemes.index[count++] = e;
    }
    if (r.failed) Nchw_Rows_Fault(rows, r.fault_line, r.fault);
    Text_Close(r);
    // A file that cannot be read whole lists no scheme.
    if (!rows.damage.reason.empty()) {
        Schemes.index_damage = rows.damage;
        Schemes.index_damage.where = File_Name_Text(path);
        count = 0;
    }
    Einw_Settings.scheme_count = count;
    return count;
}

int Einw_Scheme_Index_Damage(Nchw_Read_Damage* damage) {
    if (damage) *damage = Schemes.index_damage;
    return Schemes.index_damage.reason.empty() ? 0 : 1;
}

const Einw_Scheme_Entry* Einw_Scheme_At(int position) {
    if (position < 0 || position >= Einw_Settings.scheme_count) return nullptr;
    return &Schemes.index[position];
}

const char* Einw_Scheme_Error() { return Schemes.error_text.c_str(); }

int Einw_Save_Scheme(const char* name) {
    Schemes.error_text.clear();
    const std::string clean = Clean_Name(name);
    if (clean.empty()) return Fail("Bitte wählen Sie eine lesbare Bezeichnung."_cp);
    std::string path, old;
    if (!Desk_Path("Einwirk.def", &path)) return Fail("");
    const int count = Einw_Read_Scheme_Index();
    bool missing = false;
    if (!Read_All(path, &old, &missing)) {
        old.clear();
        // Present but unreadable or no regular file: never replace it.
        if (!missing)
            return Fail("Die Datei \"Einwirk.def\" kann nicht gelesen werden; es wurde nichts gespeichert."_cp);
    }
    const std::string header = "\n#" + Header_Text(count, EINW_SCHEME_VERSION, clean) + "\n";
    const bool ok = Replace_File(old + header, [](FILE* f) {
        Einw_Settings.embedded = 1;
        const int written = Einw_Write_Section(f);
        Einw_Settings.embedded = 0;
        return written == 1;
    });
    Einw_Read_Scheme_Index();
    return ok ? 1 : 0;
}

int Einw_Rename_Scheme(int position, const char* name) {
    Schemes.error_text.clear();
    if (!Entry_Ok(position)) return 0;
    const std::string clean = Clean_Name(name);
    if (clean.empty()) return Fail("Bitte wählen Sie eine lesbare Bezeichnung."_cp);
    std::string path, s;
    if (!Desk_Path("Einwirk.def", &path)) return Fail("");
    if (!Read_All(path, &s)) return Fail("Die Datei \"Einwirk.def\" kann nicht gelesen werden."_cp);
    const Einw_Scheme_Entry e = Schemes.index[position];
    const size_t at = static_cast<size_t>(e.offset);
    if (at == 0 || at > s.size() || s[at - 1] != '#') return Fail("Die Datei \"Einwirk.def\" wurde inzwischen verändert."_cp);
    size_t eol = at;
    while (eol < s.size() && s[eol] != '\n' && s[eol] != '\r') ++eol;
    const std::string head = s.substr(0, at) + Header_Text(e.number, e.version, clean);
    const std::string tail = s.substr(eol);
    const bool ok = Replace_File(head, [&tail](FILE* f) {
        return tail.empty() || std::fwrite(tail.data(), 1, tail.size(), f) == tail.size();
    });
    Einw_Read_Scheme_Index();
    return ok ? 1 : 0;
}

int Einw_Delete_Scheme(int position) {
    Schemes.error_text.clear();
    if (!Entry_Ok(position)) return 0;
    std::string path, s;
    if (!Desk_Path("Einwirk.def", &path)) return Fail("");
    if (!Read_All(path, &s)) return Fail("Die Datei \"Einwirk.def\" kann nicht gelesen werden."_cp);
    const size_t at = static_cast<size_t>(Schemes.index[position].offset);
    if (at == 0 || at > s.size() || s[at - 1] != '#') return Fail("Die Datei \"Einwirk.def\" wurde inzwischen verändert."_cp);
    const std::string tail = s.substr(Next_Entry(s, at - 1));
    const bool ok = Replace_File(s.substr(0, at - 1), [&tail](FILE* f) {
        return tail.empty() || std::fwrite(tail.data(), 1, tail.size(), f) == tail.size();
    });
    Einw_Read_Scheme_Index();
    return ok ? 1 : 0;
}

int Einw_Load_Scheme(int position) {
    Schemes.error_text.clear();
    if (!Entry_Ok(position)) return 0;
    std::string path;
    if (!Desk_Path("Einwirk.def", &path)) return Fail("");
    std::string fault;
    FILE* f = Text_Open_Regular(path, &fault);
    if (!f) return Fail("Die Datei \"Einwirk.def\" kann nicht gelesen werden."_cp);
    const Einw_Scheme_Entry e = Schemes.index[position];
    if (std::fseek(f, e.offset, SEEK_SET) != 0) {
        std::fclose(f);
        return Fail("Die Datei \"Einwirk.def\" kann nicht gelesen werden."_cp);
    }
    // The section follows the rest of the header line. It is read whole
    // first, taking nothing: a damaged entry leaves the structure as it is.
    Text_Reader header;
    header.file = f;
    Text_Read_Line(header);
    const long body = std::ftell(f);
    Nchw_Read_Damage damage;
    if (body < 0 || !Einw_Check_Section(f, e.version, &damage) || std::fseek(f, body, SEEK_SET) != 0) {
        std::fclose(f);
        damage.where = File_Name_Text(path);
        Schemes.error_text = "Das Belastungsschema ist beschädigt und wurde nicht geladen: "_cp + Nchw_Damage_Text(damage) + ".";
        return 0;
    }
    Einw_Settings.embedded = 1;
    Einw_Settings.embedded_version = e.version;
    Einw_Read_Section(f);
    Einw_Settings.embedded = 0;
    std::fclose(f);
    for (Einw_Imperfection* m = Einw_Imperfection_List.head; m;) {
        Einw_Imperfection* next = m->next;
        if ((m->type == 1 && !(Einw_Imperfection_Types & 1)) || (m->type == 2 && !(Einw_Imperfection_Types & 2)))
            Einw_Delete_Imperfection(m);
        m = next;
    }
    return 1;
}

void Einw_Forget_Schemes() { Schemes = Schemes_State{}; }
