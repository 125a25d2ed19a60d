// The named data-set store file: listing, reading a record, rewriting the
// file with a new record appended, and the check of a new record's name.
#include "support/psc_store.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/message.h"
#include "platform/rwbenv.h"
#include "support/atomfile.h"
#include "support/strtool.h"
#include "support/textread.h"
#include "support/txtkey.h"

namespace {

constexpr const char* kKindMark = "##### ";
constexpr const char* kNameMark = "~~~~~ ";
constexpr int kMarkLength = 6;
// Lines of the store are read in pieces of at most 499 bytes, each piece a
// line of its own.
constexpr std::size_t kLinePiece = 499;

std::vector<Psc_Record> entries;
int selected = -1;
int unsaved = 0;
long store_size = 0;  // size of the store when it was listed
void* caller_record = nullptr;
Psc_Body_Reader caller_reader = nullptr;
Psc_Body_Writer caller_writer = nullptr;
std::string store_path;
// The first fault the body reader noted while reading a record.
int body_fault_line = -1;  // -1: none
std::string body_fault;

// The line reader over the open store, which it reads from where the file
// stands; the caller closes the file.
Text_Reader Store_Reader(FILE* file) {
    Text_Reader r;
    r.file = file;
    r.line_max = kLinePiece;
    r.long_line = TEXT_LONG_SPLIT;
    return r;
}

// One line as a C text: without its line end and the CRs before it, up to
// a zero byte. false at the end of the file.
bool Read_Line(Text_Reader& r, std::string* line) {
    if (Text_Read_Line(r) != 1) return false;
    std::size_t n = std::strlen(r.line.c_str());
    while (n > 0 && r.line[n - 1] == '\r') --n;
    line->assign(r.line, 0, n);
    return true;
}

bool Marked(const char* line, const char* mark) {
    return std::strncmp(line, mark, kMarkLength) == 0;
}

void Tell(const char* first, const char* second, const char* third) {
    Init_Message();
    Set_Message_Title("Gespeicherte Datensätze"_cp);
    Set_Message_Symbol(MESSAGE_SYMBOL_ERROR, 0, 0, 0);
    Fill_Message(first);
    if (second) Fill_Message(second);
    if (third) Fill_Message(third);
    Draw_Message();
}

// End of entry i in the listed file.
long Entry_End(int i) {
    return i + 1 < static_cast<int>(entries.size()) ? entries[i + 1].offset : store_size;
}

// Whether the bytes before end close with an empty line.
bool Ends_With_Empty_Line(FILE* file, long start, long end) {
    if (end - start < 2) return false;
    const long back = end - start >= 4 ? 4 : end - start;
    char tail[4] = {};
    if (std::fseek(file, end - back, SEEK_SET) != 0) return false;
    if (std::fread(tail, 1, static_cast<std::size_t>(back), file) != static_cast<std::size_t>(back))
        return false;
    const std::string t(tail, static_cast<std::size_t>(back));
    return t.size() >= 2 && (t.compare(t.size() - 2, 2, "\n\n") == 0 ||
                             (t.size() >= 4 && t.compare(t.size() - 4, 4, "\n\r\n") == 0) ||
                             (t.size() >= 3 && t.compare(t.size() - 3, 3, "\n\r\n") == 0));
}

// Copies count bytes from the file's position; false on a short read or a
// write error.
bool Copy_Bytes(FILE* from, FILE* to, long count, char* last) {
    char buffer[4096];
    while (count > 0) {
        const std::size_t want =
            static_cast<std::size_t>(count < static_cast<long>(sizeof buffer) ? count : sizeof buffer);
        const std::size_t got = std::fread(buffer, 1, want, from);
        if (got != want) return false;
        if (std::fwrite(buffer, 1, got, to) != got) return false;
        *last = buffer[got - 1];
        count -= static_cast<long>(got);
    }
    return true;
}

// Copies a body written with LF line ends, writing CR LF (a CR LF stays).
bool Copy_Crlf(FILE* from, FILE* to) {
    int c, previous = 0;
    while ((c = std::fgetc(from)) != EOF) {
        if (c == '\n' && previous != '\r' && std::fputc('\r', to) == EOF) return false;
        if (std::fputc(c, to) == EOF) return false;
        previous = c;
    }
    if (previous != 0 && previous != '\n' && std::fputs("\r\n", to) == EOF) return false;
    return !std::ferror(from);
}

std::string Temp_Path(const std::string& path) {
    std::string t = path;
    t.back() = '~';
    return t;
}

}  // namespace

void Psc_Set_Caller(void* record, Psc_Body_Reader reader, Psc_Body_Writer writer) {
    caller_record = record;
    caller_reader = reader;
    caller_writer = writer;
}

const char* Psc_Store_Path() {
    const char* zozu = RWBGetEnv("ZOZU");
    const char* program = CurOb_Programstring();
    if (!zozu || !*zozu || !program || !*program) return nullptr;
    store_path = zozu;
    if (!Is_Path_Sep(store_path.back())) store_path += RWB_PATH_SEP;
    store_path += program;
    store_path += ".PSC";
    return store_path.c_str();
}

void Psc_Format_Time(unsigned long saved, char* out, int size) {
    static const char* const kDays[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
    if (!out || size < 1) return;
    const std::time_t t = static_cast<std::time_t>(saved);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) {
        out[0] = '\0';
        return;
    }
    std::snprintf(out, static_cast<std::size_t>(size), "gespeichert am %s, %d. %d. %d %d:%02d Uhr",
                  kDays[tm.tm_wday % 7], tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour,
                  tm.tm_min);
}

int Psc_List(const char* kind) {
    entries.clear();
    selected = -1;
    unsaved = 0;
    store_size = 0;
    const char* path = Psc_Store_Path();
    if (!path) return 0;
    // A regular file of bounded size only; one there but refused is told.
    std::string why;
    bool missing = true;
    FILE* file = Text_Open_Regular(path, &why, &missing);
    if (!file) {
        if (!missing) Tell("Die Datensatzdatei kann nicht gelesen werden:", why.c_str(), nullptr);
        return 0;
    }
    bool damaged = false;
    Text_Reader reader = Store_Reader(file);
    std::string line, name, time_line;
    for (;;) {
        const long at = std::ftell(file);
        if (!Read_Line(reader, &line)) break;
        if (!Marked(line.c_str(), kKindMark)) continue;
        // A head needs its name and time lines; else the scan goes on after
        // the line that failed.
        if (!Read_Line(reader, &name)) {
            damaged = true;
            break;
        }
        if (!Marked(name.c_str(), kNameMark)) {
            damaged = true;
            continue;
        }
        if (!Read_Line(reader, &time_line)) {
            damaged = true;
            break;
        }
        // Marked: the text has its mark's six bytes.
        const char* digits = Marked(time_line.c_str(), kNameMark) ? time_line.c_str() + kMarkLength : nullptr;
        char* end = nullptr;
        errno = 0;
        const unsigned long saved = digits ? std::strtoul(digits, &end, 10) : 0;
        if (!digits || end == digits || errno != 0) {
            damaged = true;
            continue;
        }
        Psc_Record r{};
        Str_Copy_Cut(r.kind, PSC_TEXT_MAX + 1, line.c_str() + kMarkLength);
        Str_Copy_Cut(r.name, PSC_TEXT_MAX + 1, name.c_str() + kMarkLength);
        r.saved = saved;
        Psc_Format_Time(saved, r.display, sizeof r.display);
        r.state = kind && std::strcmp(r.kind, kind) == 0 ? PSC_LIVE : PSC_OTHER;
        r.offset = at;
        try {
            entries.push_back(r);
        } catch (const std::bad_alloc&) {
            break;  // the listing stops with what it has
        }
    }
    if (std::fseek(file, 0, SEEK_END) == 0) store_size = std::ftell(file);
    // A record not closed by its empty line is incomplete: kept, not offered.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (Ends_With_Empty_Line(file, entries[i].offset, Entry_End(i))) continue;
        entries[i].state = PSC_OTHER;
        damaged = true;
    }
    std::fclose(file);
    if (damaged)
        Tell("Die Datensatzdatei ist beschädigt:"_cp, path,
             "Gelesen wurde, was vollständig ist; gespeichert wird erst auf Ihren Auftrag."_cp);
    return static_cast<int>(entries.size());
}

int Psc_Count() { return static_cast<int>(entries.size()); }

Psc_Record* Psc_Entry(int index) {
    return index >= 0 && index < Psc_Count() ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

int Psc_Selected() { return selected; }
void Psc_Select(int index) { selected = Psc_Entry(index) ? index : -1; }
int Psc_Unsaved() { return unsaved; }

void Psc_Delete_Entry(int index) {
    Psc_Record* r = Psc_Entry(index);
    if (!r || r->state <= 0) return;
    r->state = PSC_DELETED;
    unsaved = 1;
    selected = -1;
    for (int i = index + 1; i < Psc_Count() && selected < 0; ++i)
        if (entries[i].state > 0) selected = i;
    for (int i = index - 1; i >= 0 && selected < 0; --i)
        if (entries[i].state > 0) selected = i;
}

int Psc_Rename_Entry(int index, const char* name) {
    Psc_Record* r = Psc_Entry(index);
    if (!r || r->state <= 0) return 0;
    const char* trimmed = Txt_Trim_Static(name ? name : "");
    if (!*trimmed) return 0;
    Str_Copy_Cut(r->name, PSC_TEXT_MAX + 1, trimmed);
    r->state = PSC_RENAMED;
    unsaved = 1;
    return 1;
}

void Psc_Body_Fault(int line, const char* reason) {
    if (body_fault_line >= 0) return;
    body_fault_line = line < 0 ? 0 : line;
    body_fault = reason ? reason : "";
}

int Psc_Read_Record() {
    Psc_Record* r = Psc_Entry(selected);
    const char* path = Psc_Store_Path();
    if (!r || !path || !caller_reader) return 0;
    FILE* file = Text_Open_Regular(path, nullptr);
    if (!file) return 0;
    Text_Reader reader = Store_Reader(file);
    std::string line;
    bool ok = std::fseek(file, r->offset, SEEK_SET) == 0;
    for (int i = 0; ok && i < 3; ++i) ok = Read_Line(reader, &line);
    // The reader gets the body alone, its line ends as LF.
    FILE* body = ok ? std::tmpfile() : nullptr;
    int result = 0;
    if (body) {
        long left = Entry_End(selected) - std::ftell(file);
        int c, held = 0;
        for (; left > 0 && (c = std::fgetc(file)) != EOF; --left) {
            if (held == '\r' && c != '\n') std::fputc('\r', body);
            if (c != '\r') std::fputc(c, body);
            held = c;
        }
        if (held == '\r') std::fputc('\r', body);
        std::rewind(body);
        body_fault_line = -1;
        body_fault.clear();
        result = caller_reader(body, caller_record) ? 1 : 0;
        std::fclose(body);
        if (!result && body_fault_line >= 0) {
            // The body's line in the store: the lines before the record, its
            // three head lines, then the body's own.
            std::string where = std::string(path);
            if (body_fault_line > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
                long before = 0;
                int c;
                for (long k = 0; k < r->offset && (c = std::fgetc(file)) != EOF; ++k) before += c == '\n';
                where += ", Zeile " + std::to_string(before + 3 + body_fault_line);
            }
            where += ": " + body_fault;
            std::string first = "Der Datensatz »"_cp + std::string(r->name) + "« ist beschädigt gelesen:"_cp;
            Tell(first.c_str(), where.c_str(), "Er wurde nicht übernommen."_cp);
        }
    }
    std::fclose(file);
    return result;
}

int Psc_Rewrite_File(const char* kind, const char* name) {
    const char* path = Psc_Store_Path();
    if (!path) {
        const char* zozu = RWBGetEnv("ZOZU");
        Tell("Der Datensatz kann nicht gespeichert werden:",
             !zozu || !*zozu ? "die Umgebungsvariable ZOZU (Verzeichnis der gespeicherten Datensätze) ist nicht gesetzt."_cp
                             : "das Programm hat keinen Namen, nach dem die Datei der Datensätze benannt wird."_cp,
             nullptr);
        return 1;
    }
    const std::string store = path;
    const std::string temp = Temp_Path(store);
    // The old store is copied; one there but refused (no regular file, or
    // too large) is not replaced, so that nothing in it is lost.
    std::string why;
    bool missing = true;
    FILE* old = Text_Open_Regular(store, &why, &missing);
    if (!old && !missing) {
        Tell("Die Datensatzdatei kann nicht gelesen werden:", why.c_str(), "Die Datensätze bleiben unverändert."_cp);
        return 1;
    }
    FILE* out = Atomic_Open_Temp(store, temp, "wb");
    if (!out) {
        if (old) std::fclose(old);
        const std::string where = temp + ": " + Atomic_Error_Text(Atomic_Last_Error());
        Tell("Die Hilfsdatei zum Speichern kann nicht angelegt werden:", where.c_str(),
             "Die Datensätze bleiben unverändert."_cp);
        return 1;
    }
    bool ok = true;
    char last = '\n';
    // Bytes before the first record are kept as they are.
    if (old && !entries.empty() && entries[0].offset > 0) {
        ok = std::fseek(old, 0, SEEK_SET) == 0 && Copy_Bytes(old, out, entries[0].offset, &last);
    }
    std::string line;
    for (int i = 0; ok && i < Psc_Count(); ++i) {
        const Psc_Record& r = entries[i];
        if (r.state == PSC_DELETED) continue;
        if (!old || std::fseek(old, r.offset, SEEK_SET) != 0) {
            ok = false;
            break;
        }
        if (r.state == PSC_RENAMED) {
            ok = std::fprintf(out, "%s%s\r\n%s%s\r\n%s%lu\r\n", kKindMark, r.kind, kNameMark, r.name,
                              kNameMark, r.saved) > 0;
            Text_Reader reader = Store_Reader(old);
            for (int k = 0; ok && k < 3; ++k) ok = Read_Line(reader, &line);
            last = '\n';
        }
        if (!ok) break;
        const long count = Entry_End(i) - std::ftell(old);
        ok = count >= 0 && Copy_Bytes(old, out, count, &last);
    }
    // A record begins on a line of its own.
    if (ok && last != '\n') ok = std::fputs("\r\n", out) != EOF;
    if (ok && name) {
        char kind_text[PSC_TEXT_MAX + 1], name_text[PSC_TEXT_MAX + 1];
        Str_Copy_Cut(kind_text, PSC_TEXT_MAX + 1, kind);
        Str_Copy_Cut(name_text, PSC_TEXT_MAX + 1, Txt_Trim_Static(name));
        ok = std::fprintf(out, "%s%s\r\n%s%s\r\n%s%lu\r\n", kKindMark, kind_text, kNameMark,
                          name_text, kNameMark,
                          static_cast<unsigned long>(std::time(nullptr))) > 0;
        FILE* body = ok ? std::tmpfile() : nullptr;
        ok = body != nullptr;
        if (ok && caller_writer) ok = caller_writer(body, caller_record) != 0;
        if (ok) {
            std::rewind(body);
            ok = Copy_Crlf(body, out) && std::fputs("\r\n", out) != EOF;
        }
        if (body) std::fclose(body);
    }
    if (old) std::fclose(old);
    if (Atomic_Commit_Temp(out, temp, store, ok) != ATOMIC_DONE) {
        // The reason of the step that failed, as the save noted it there.
        std::string where = store;
        if (Atomic_Last_Error()) where += std::string(": ") + Atomic_Error_Text(Atomic_Last_Error());
        Tell("Die Datensätze konnten nicht gespeichert werden:"_cp, where.c_str(),
             "Die bisherige Datei bleibt unverändert."_cp);
        return 1;
    }
    unsaved = 0;
    Psc_List(kind);
    return 0;
}

int Psc_Ask_Name(const char* kind, const char* name) {
    char trimmed[512];
    std::snprintf(trimmed, sizeof trimmed, "%s", Txt_Trim_Static(name ? name : ""));
    if (!*trimmed) {
        Init_Message();
        Set_Message_Symbol(MESSAGE_SYMBOL_INFO, 0, 0, 0);
        Fill_Message("Bitte geben Sie einen lesbaren Namen");
        Fill_Message("für das zu speichernde Lastschema ein."_cp);
        Draw_Message();
        return 0;
    }
    char key[PSC_TEXT_MAX + 1];
    Str_Copy_Cut(key, PSC_TEXT_MAX + 1, trimmed);
    int same = -1;
    for (int i = 0; i < Psc_Count() && same < 0; ++i)
        if (entries[i].state > 0 && kind && std::strcmp(entries[i].kind, kind) == 0 &&
            std::strcmp(entries[i].name, key) == 0)
            same = i;
    if (same >= 0) {
        Init_Message();
        Set_Message_Symbol(MESSAGE_SYMBOL_QUESTION, 0, 0, 0);
        Fill_Message("Der Datensatz mit der Bezeichnung");
        Fill_Message(key);
        Fill_Message("existiert bereits!");
        Fill_Message("Soll der Datensatz überschrieben werden?"_cp);
        if (!Answer_is_Yes(1)) return 0;
        entries[same].state = PSC_DELETED;
    }
    if (Psc_Rewrite_File(kind, trimmed) != 0) {
        if (same >= 0) entries[same].state = PSC_LIVE;
        return 0;
    }
    return 1;
}
