// The EN 1991 wind and snow tables of a national annex: definitions, value
// blocks, mode, writer, compare, copy and release.
#include "annex/nad_ec1.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "annex/nad_limits.h"
#include "annex/nad_util.h"
#include "platform/cp437.h"
#include "support/atomfile.h"
#include "support/strtool.h"
#include "support/textread.h"
#include "support/txtkey.h"
#include "support/urto.h"
#include "support/util.h"

namespace {

constexpr int DEFINITION_LINE = 199;  // 198 bytes and the terminator
constexpr int BLOCK_LINE = 299;       // 298 bytes and the terminator
constexpr int NAME_WORD = 256;
constexpr int SELECTIONS_TABLE = 99;
constexpr double COMPARE_TOLERANCE = 0.0001;
constexpr const char* STANDARD_BLOCK = "EC-Standardparameter";
constexpr const char* COPIED_TITLE = "benutzerdefiniert, editierbar";

char* Copy_Text(const char* text) { return Mem_Strdup(__FILE__, __LINE__, "ec1 text", text ? text : ""); }

void Free_Text(char** text) {
    Mem_Free(__FILE__, __LINE__, "ec1 text", *text);
    *text = nullptr;
}

void Free_Table(NAD_EC1_Table* table) {
    if (!table) return;
    Free_Text(&table->title);
    Free_Text(&table->description);
    Free_Text(&table->values_title);
    Free_Text(&table->name);
    Mem_Free(__FILE__, __LINE__, "ec1 values", table->values);
    Mem_Free(__FILE__, __LINE__, "ec1 table", table);
}

std::string Shipped_Values_Path() { return NAD_Env_Path("DATA", "NAD", "WUSL-Tabs.val"); }
std::string User_Values_Path() { return NAD_Env_Path("ZOZU", nullptr, "WUSL-NADs.def"); }

// The first fault of the last reads of a value file (since it was last
// forgotten) and of the definition file.
struct Read_Fault {
    std::string file;
    int line = 0;
    std::string reason;
};
Read_Fault Values_Fault;
Read_Fault Definitions_Fault;

void Note_Fault(Read_Fault& fault, const std::string& file, int line, const std::string& reason) {
    if (!fault.reason.empty()) return;
    fault.file = file;
    fault.line = line;
    fault.reason = reason;
}

// Runs of bytes other than white space.
std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        if (j > i) tokens.emplace_back(line, i, j - i);
        i = j;
    }
    return tokens;
}

bool Whole_Int(const std::string& token, int* value) {
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+') ++first;
    int v = 0;
    auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc() || r.ptr != last) return false;
    *value = v;
    return true;
}

bool Whole_Double(const std::string& token, double* value) {
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+') ++first;
    double v = 0;
    auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

// A row of numbers only: in the free text before the first block or table
// it is data that lost its keyword line.
bool Numbers_Only(const std::vector<std::string>& tokens) {
    for (const std::string& t : tokens) {
        double v = 0;
        if (!Whole_Double(t, &v)) return false;
    }
    return !tokens.empty();
}

// A keyword line: the keyword alone, or followed by its number alone.
bool Is_Keyword_Line(const std::vector<std::string>& tokens, const char* keyword) {
    return tokens.size() == 1 && Str_Starts_With(tokens[0].c_str(), keyword);
}

// The lines of a value file as the block reader takes them: one line may be
// given back (the keyword that ended a skipped table).
struct Block_Lines {
    Text_Reader* r = nullptr;
    bool held = false;
    std::string reason;  // the first fault of the block ("" none)
    int fault_line = 0;

    // 1 a line, 0 the end of the file, -1 a fault of the reader.
    int Next() {
        if (held) {
            held = false;
            return 1;
        }
        const int got = Text_Read_Line(*r);
        if (got < 0) Fail(r->fault_line, r->fault);
        return got;
    }
    // The next line that holds a token; its tokens.
    int Next_Row(std::vector<std::string>* tokens) {
        for (;;) {
            const int got = Next();
            if (got != 1) return got;
            *tokens = Tokens(r->line);
            if (!tokens->empty()) return 1;
        }
    }
    bool Fail(int line, const std::string& why) {
        if (reason.empty()) {
            reason = why;
            fault_line = line;
        }
        return false;
    }
};

// What one block sets, kept apart until the block was read whole.
struct Block_Values {
    bool has_mode = false;  // the mode after the block's name (read by the file's search)
    int mode = 0;
    bool data = false;
    int selector_a = 0, selector_b = 0;
    bool selections = false;
    int selected_count = 0;
    int selected[NAD_EC1_TABLE_COUNT] = {};
    bool table_read[NAD_EC1_TABLE_COUNT] = {};
    std::string titles[NAD_EC1_TABLE_COUNT];
    std::vector<double> values[NAD_EC1_TABLE_COUNT];
};

std::string Table_Text(int number) { return "Tabelle ~TAB" + std::to_string(number); }

// "~TAB<n>" of a defined table: the values title, then rows lines of
// columns values each, every one a finite number a factor may be.
bool Read_Table_Rows(Block_Lines& in, const NAD_EC1_Table& table, int number, Block_Values& out) {
    const int got = in.Next();
    if (got != 1) return got < 0 ? false : in.Fail(in.r->line_no, Table_Text(number) + ": Titelzeile fehlt");
    std::string title = in.r->line;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(table.columns) * table.rows);
    std::vector<std::string> tokens;
    for (int row = 0; row < table.rows; ++row) {
        const int g = in.Next_Row(&tokens);
        if (g < 0) return false;
        if (g == 0 || tokens[0][0] == '~' || tokens[0][0] == '#')
            return in.Fail(in.r->line_no, Table_Text(number) + ": " + std::to_string(table.rows) +
                                              " Zeilen erwartet, " + std::to_string(row) + " gefunden");
        if (static_cast<int>(tokens.size()) != table.columns)
            return in.Fail(in.r->line_no, Table_Text(number) + ": " + std::to_string(table.columns) +
                                              " Werte je Zeile erwartet, " + std::to_string(tokens.size()) +
                                              " gefunden");
        for (const std::string& t : tokens) {
            double v = 0;
            if (!Whole_Double(t, &v)) return in.Fail(in.r->line_no, Table_Text(number) + ": \"" + Str_Message_Word(t) + "\" ist keine Zahl");
            if (!NAD_Value_Allowed(v, NAD_VALUE_FACTOR))
                return in.Fail(in.r->line_no,
                               Table_Text(number) + ": Wert " + Str_Message_Word(t) + " außerhalb des zulässigen Bereichs"_cp);
            values.push_back(v);
        }
    }
    out.table_read[number - 1] = true;
    out.titles[number - 1] = std::move(title);
    out.values[number - 1] = std::move(values);
    return true;
}

// "~TAB99": the count, a 0, then exactly that many selected entries.
bool Read_Selection_Row(Block_Lines& in, Block_Values& out) {
    std::vector<std::string> tokens;
    const int got = in.Next_Row(&tokens);
    if (got < 0) return false;
    int count = -1, second = 0;
    if (got == 0 || tokens.size() < 2 || !Whole_Int(tokens[0], &count) || count < 0 ||
        !Whole_Int(tokens[1], &second))
        return in.Fail(in.r->line_no, "Auswahl ~TAB99: Anzahl und zweite Zahl erwartet");
    if (static_cast<long>(tokens.size()) != 2L + count)
        return in.Fail(in.r->line_no, "Auswahl ~TAB99: " + std::to_string(count) + " Einträge erwartet, "_cp +
                                          std::to_string(tokens.size() - 2) + " gefunden");
    int selected[NAD_EC1_TABLE_COUNT] = {};
    for (int i = 0; i < count; ++i) {
        int v = 0;
        if (!Whole_Int(tokens[2 + i], &v))
            return in.Fail(in.r->line_no, "Auswahl ~TAB99: \"" + Str_Message_Word(tokens[2 + i]) + "\" ist keine ganze Zahl");
        if (i < NAD_EC1_TABLE_COUNT) selected[i] = v;
    }
    out.selections = true;
    out.selected_count = count < NAD_EC1_TABLE_COUNT ? count : NAD_EC1_TABLE_COUNT;
    std::memcpy(out.selected, selected, sizeof selected);
    return true;
}

// One block's body from the line after its mode up to a "#NAD" line
// (consumed) or the end of the file, into out. 1 at "#NAD", 0 at the end,
// -1 at the first fault (in.reason says which).
int Read_Body(Block_Lines& in, const NAD_EC1_Tables& part, Block_Values& out) {
    std::vector<std::string> tokens;
    for (;;) {
        const int got = in.Next_Row(&tokens);
        if (got < 0) return -1;
        if (got == 0) return 0;
        const int line = in.r->line_no;
        if (Str_Starts_With(tokens[0].c_str(), "#NAD")) {
            if (tokens.size() != 1 || tokens[0] != "#NAD") return in.Fail(line, "Zeile \"#NAD\" erwartet"), -1;
            return 1;
        }
        if (Is_Keyword_Line(tokens, "~DATA") && tokens[0] == "~DATA") {
            std::vector<std::string> row;
            const int g = in.Next_Row(&row);
            if (g < 0) return -1;
            int first = 0, a = 0, b = 0;
            if (g == 0 || row.size() != 3 || !Whole_Int(row[0], &first) || !Whole_Int(row[1], &a) ||
                !Whole_Int(row[2], &b))
                return in.Fail(in.r->line_no, "~DATA: drei ganze Zahlen erwartet"), -1;
            out.data = true;
            out.selector_a = a;
            out.selector_b = b;
            continue;
        }
        int number = 0;
        if (Is_Keyword_Line(tokens, "~TAB") && Whole_Int(tokens[0].substr(4), &number)) {
            if (number == SELECTIONS_TABLE) {
                if (!Read_Selection_Row(in, out)) return -1;
            } else if (number >= 1 && number <= NAD_EC1_TABLE_COUNT && part.tables[number - 1]) {
                if (!Read_Table_Rows(in, *part.tables[number - 1], number, out)) return -1;
            } else {
                // A table this program does not define: its lines up to the
                // next keyword are passed over.
                for (;;) {
                    const int g = in.Next_Row(&tokens);
                    if (g < 0) return -1;
                    if (g == 0) return 0;
                    const char c = tokens[0][0];
                    if (c == '~' || c == '#') {
                        in.held = true;
                        break;
                    }
                }
            }
            continue;
        }
        return in.Fail(line, "Zeile gehört zu keinem Schlüsselwort: \""_cp + Str_Message_Word(in.r->line) + "\""), -1;
    }
}

// Puts a block read whole in force: what it carries replaces what the part
// held; tables it does not carry keep their values.
void Apply(const Block_Values& v, NAD_EC1_Tables* part) {
    if (v.has_mode) part->mode = v.mode;
    if (v.data) {
        part->selector_a = v.selector_a;
        part->selector_b = v.selector_b;
    }
    if (v.selections)
        for (int i = 0; i < v.selected_count; ++i) part->selected[i] = v.selected[i];
    for (int n = 1; n <= NAD_EC1_TABLE_COUNT; ++n) {
        NAD_EC1_Table* table = part->tables[n - 1];
        if (!v.table_read[n - 1] || !table) continue;
        char* copy = Copy_Text(v.titles[n - 1].c_str());
        if (!copy) continue;
        Free_Text(&table->values_title);
        table->values_title = copy;
        std::memcpy(table->values, v.values[n - 1].data(), v.values[n - 1].size() * sizeof(double));
        table->loaded = 1;
        NAD_Trace("%d.", n);
    }
    if (v.selections) NAD_Trace("99");
}

// Reads the definition after a "#TAB<number>" line in whole rows: the
// title line, the description line, the two groups of four integers (two
// rows of four or one of eight), then one row of the column count, the row
// count and the name. The new table, or NULL at a fault (in.reason says
// which) or when no memory is left.
NAD_EC1_Table* Read_Definition(Block_Lines& in, int number) {
    const std::string where = "#TAB" + std::to_string(number);
    std::string texts[2];
    for (std::string& text : texts) {
        const int got = in.Next();
        if (got < 0) return nullptr;
        if (got == 0) return in.Fail(in.r->line_no, where + ": Titel oder Beschreibung fehlt"), nullptr;
        text = in.r->line;
    }
    std::vector<int> groups;
    std::vector<std::string> row;
    while (groups.size() < 8) {
        const int got = in.Next_Row(&row);
        if (got < 0) return nullptr;
        if (got == 0 || row[0][0] == '#')
            return in.Fail(in.r->line_no, where + ": zwei Gruppen von je vier ganzen Zahlen erwartet"), nullptr;
        if ((row.size() != 4 && row.size() != 8) || groups.size() + row.size() > 8)
            return in.Fail(in.r->line_no, where + ": vier ganze Zahlen je Gruppe erwartet, " +
                                              std::to_string(row.size()) + " gefunden"),
                   nullptr;
        for (const std::string& t : row) {
            int v = 0;
            if (!Whole_Int(t, &v)) return in.Fail(in.r->line_no, where + ": \"" + Str_Message_Word(t) + "\" ist keine ganze Zahl"), nullptr;
            groups.push_back(v);
        }
    }
    const int got = in.Next_Row(&row);
    if (got < 0) return nullptr;
    int columns = 0, rows = 0;
    if (got == 0 || row.size() != 3 || !Whole_Int(row[0], &columns) || !Whole_Int(row[1], &rows))
        return in.Fail(in.r->line_no, where + ": Spalten, Zeilen und Name erwartet"), nullptr;
    if (columns < 1 || rows < 1 || columns > NAD_EC1_MAX_SIZE || rows > NAD_EC1_MAX_SIZE ||
        static_cast<long>(columns) * rows > NAD_EC1_MAX_VALUES)
        return in.Fail(in.r->line_no, where + ": Tabellengröße "_cp + std::to_string(columns) + " x " +
                                          std::to_string(rows) + " unzulässig"_cp),
               nullptr;
    int first[4], second[4];
    for (int i = 0; i < 4; ++i) {
        first[i] = groups[i];
        second[i] = groups[4 + i];
    }
    for (int i = 0; i < 2; ++i) {
        const long long d = static_cast<long long>(second[i]) - first[i];
        if (d < INT_MIN || d > INT_MAX) return in.Fail(in.r->line_no, where + ": Zahlen unzulässig"_cp), nullptr;
        second[i] = static_cast<int>(d);
    }
    auto* table = static_cast<NAD_EC1_Table*>(Mem_Calloc(__FILE__, __LINE__, "ec1 table", 1, sizeof(NAD_EC1_Table)));
    if (!table) return in.Fail(0, "Kein Speicher"), nullptr;
    table->title = Copy_Text(texts[0].c_str());
    table->description = Copy_Text(texts[1].c_str());
    table->name = Copy_Text(row[2].substr(0, NAME_WORD - 1).c_str());
    table->values = static_cast<double*>(Mem_Calloc(__FILE__, __LINE__, "ec1 values",
                                                    static_cast<std::size_t>(columns) * rows, sizeof(double)));
    if (!table->title || !table->description || !table->name || !table->values) {
        Free_Table(table);
        return in.Fail(0, "Kein Speicher"), nullptr;
    }
    table->columns = columns;
    table->rows = rows;
    std::memcpy(table->first_group, first, sizeof first);
    std::memcpy(table->second_group, second, sizeof second);
    return table;
}

}  // namespace

int NAD_Read_EC1_Definitions(NAD_EC1_Tables* part) {
    if (!part) return 0;
    std::string path = NAD_Env_Path("DATA", "NAD", "WUSL-Tabs.def");
    Definitions_Fault = Read_Fault{};
    std::string refused;
    FILE* file = NAD_Open_For_Reading(path, &refused);
    if (!file) {
        if (!refused.empty()) Note_Fault(Definitions_Fault, path, 0, refused);
        return 0;
    }
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i) {
        part->selected[i] = 0;
        part->tables[i] = nullptr;
    }
    Text_Reader r;
    r.file = file;
    r.path = path;
    r.line_max = DEFINITION_LINE - 1;
    Block_Lines in;
    in.r = &r;
    // Text before the first "#TAB" line is free; after it every row belongs
    // to a definition, or to a table this program does not define (passed
    // over up to the next "#TAB" line).
    bool in_tables = false;
    bool failed = false;
    std::vector<std::string> tokens;
    for (;;) {
        const int got = in.Next_Row(&tokens);
        if (got < 0) failed = true;
        if (got != 1) break;
        int number = 0;
        const bool tab = Str_Starts_With(tokens[0].c_str(), "#TAB");
        if (!tab) {
            if (!in_tables && !Numbers_Only(tokens)) continue;
            failed = !in.Fail(r.line_no, "Zeile gehört zu keiner Tabelle: \""_cp + Str_Message_Word(r.line) + "\"");
            break;
        }
        in_tables = true;
        if (tokens.size() != 1 || !Whole_Int(tokens[0].substr(4), &number)) {
            failed = !in.Fail(r.line_no, "Zeile \"#TAB<Nummer>\" erwartet");
            break;
        }
        if (number < 1 || number > NAD_EC1_TABLE_COUNT) {
            // Not defined here: its lines up to the next "#TAB" line.
            for (;;) {
                const int g = in.Next_Row(&tokens);
                if (g < 0) failed = true;
                if (g != 1) break;
                if (Str_Starts_With(tokens[0].c_str(), "#TAB")) {
                    in.held = true;
                    break;
                }
            }
            if (failed || !in.held) break;
            continue;
        }
        NAD_EC1_Table* table = Read_Definition(in, number);
        if (!table) {
            failed = true;
            break;
        }
        Free_Table(part->tables[number - 1]);  // a table defined twice: the later one holds
        part->tables[number - 1] = table;
    }
    std::fclose(file);
    if (failed) {
        // No table of a damaged file: none stands half read.
        for (NAD_EC1_Table*& table : part->tables) {
            Free_Table(table);
            table = nullptr;
        }
        Note_Fault(Definitions_Fault, path, in.fault_line, in.reason);
        Util_Console_Printf("Formatfehler in %s, Zeile %d: %s\n", path.c_str(), in.fault_line, in.reason.c_str());
        return 0;
    }
    int count = 0;
    for (NAD_EC1_Table* table : part->tables)
        if (table) ++count;
    return count;
}

void NAD_Init_EC1(NAD_EC1_Tables* part) {
    if (!part) return;
    part->selector_a = 2;
    part->selector_b = 2;
    NAD_Find_EC1_Block(Shipped_Values_Path().c_str(), STANDARD_BLOCK, part);
}

int NAD_Load_EC1_Values(int number, const char* name, NAD_EC1_Tables* part) {
    std::string path = number ? User_Values_Path() : Shipped_Values_Path();
    return NAD_Find_EC1_Block(path.c_str(), name, part);
}

int NAD_Find_EC1_Block(const char* path, const char* name, NAD_EC1_Tables* part) {
    if (!path || !name || !part) return 0;
    std::string refused;
    FILE* file = NAD_Open_For_Reading(path, &refused);
    if (!file) {
        // There, but no regular file of bounded size: damaged as a whole.
        if (!refused.empty()) Note_Fault(Values_Fault, path, 0, refused);
        return 0;
    }
    NAD_Trace(" EC1: searching %s\n", name);
    const std::size_t name_length = std::strlen(name);
    Text_Reader r;
    r.file = file;
    r.path = path;
    r.line_max = BLOCK_LINE - 1;
    Block_Lines in;
    in.r = &r;
    // Every block is read whole, the annex's own and the others alike; the
    // annex's blocks are put in force only when the whole file was read.
    std::vector<Block_Values> found;
    bool at_block = false;  // a "#NAD" line has just been read
    bool found_block = false;
    bool failed = false;
    for (;;) {
        if (!at_block) {
            const int got = in.Next();
            if (got < 0) failed = true;
            if (got != 1) break;
            const std::vector<std::string> tokens = Tokens(r.line);
            if (tokens.empty()) continue;
            if (!Str_Starts_With(tokens[0].c_str(), "#NAD")) {
                // Text before the first block is free, but no keyword or
                // row of numbers: those lost their "#NAD".
                if (found_block || tokens[0][0] == '~' || Numbers_Only(tokens)) {
                    failed = !in.Fail(r.line_no, "Zeile vor dem ersten Block \"#NAD\": \""_cp + Str_Message_Word(r.line) + "\"");
                    break;
                }
                continue;
            }
            if (tokens.size() != 1 || tokens[0] != "#NAD") {
                failed = !in.Fail(r.line_no, "Zeile \"#NAD\" erwartet");
                break;
            }
        }
        at_block = false;
        found_block = true;
        const int got = in.Next();
        if (got != 1 || Tokens(r.line).empty()) {
            failed = got >= 0 ? !in.Fail(r.line_no, "Name des Anhangs fehlt nach \"#NAD\"") : true;
            break;
        }
        const bool ours = std::strncmp(r.line.c_str(), name, name_length) == 0;
        std::vector<std::string> row;
        const int mode_got = in.Next_Row(&row);
        int mode = 0;
        if (mode_got < 0 || mode_got == 0 || row.size() != 1 || !Whole_Int(row[0], &mode)) {
            if (mode_got >= 0) in.Fail(r.line_no, "Modus des Anhangs: eine ganze Zahl erwartet");
            failed = true;
            break;
        }
        Block_Values values;
        const int body = Read_Body(in, *part, values);
        if (body < 0) {
            failed = true;
            break;
        }
        if (ours) {
            values.has_mode = true;
            values.mode = mode;
            found.push_back(std::move(values));
        }
        at_block = body == 1;
        if (body == 0) break;
    }
    std::fclose(file);
    if (failed) {
        Note_Fault(Values_Fault, path, in.fault_line, in.reason);
        return 0;
    }
    for (const Block_Values& values : found) Apply(values, part);
    return static_cast<int>(found.size());
}

int NAD_Read_EC1_Block(FILE* file, NAD_EC1_Tables* part) {
    if (!file || !part) return 0;
    NAD_Trace(" EC1: reading ... ");
    Text_Reader r;
    r.file = file;
    r.line_max = BLOCK_LINE - 1;
    Block_Lines in;
    in.r = &r;
    Block_Values values;
    const int result = Read_Body(in, *part, values);
    if (result >= 0) Apply(values, part);
    else Note_Fault(Values_Fault, "", in.fault_line, in.reason);
    NAD_Trace("\n");
    return result;
}

int NAD_EC1_Damaged(std::string* file, int* line, std::string* reason) {
    const Read_Fault& f = !Definitions_Fault.reason.empty() ? Definitions_Fault : Values_Fault;
    if (file) *file = f.file;
    if (line) *line = f.line;
    if (reason) *reason = f.reason;
    return f.reason.empty() ? 0 : 1;
}

void NAD_EC1_Forget_Value_Fault() { Values_Fault = Read_Fault{}; }

NAD_EC1_Table* NAD_Set_EC1_Mode(NAD_EC1_Tables* part, int variant) {
    if (!part) return nullptr;
    part->mode = variant ? 2 : 1;
    NAD_EC1_Table* table = part->tables[variant ? 8 : 7];
    if (table) {
        Free_Text(&table->values_title);
        table->loaded = 0;
    }
    return table;
}

int NAD_Write_EC1_Values(FILE* file, const NAD_EC1_Tables* part) {
    if (!file || !part) return 1;
    if (NAD_Fprintf(file, "~DATA\n")) return 1;
    if (NAD_Fprintf(file, "%d %d %d\n\n", 1, part->selector_a, part->selector_b)) return 1;
    for (int n = 1; n <= NAD_EC1_TABLE_COUNT; ++n) {
        const NAD_EC1_Table* table = part->tables[n - 1];
        if (!table || !table->loaded || !table->values) continue;
        if (NAD_Fprintf(file, "~TAB%d\n", n)) return 1;
        if (NAD_Fprintf(file, "%s\n", table->values_title ? table->values_title : "")) return 1;
        for (int j = 0; j < table->rows; ++j) {
            for (int k = 0; k < table->columns; ++k)
                if (NAD_Fprintf(file, " %6.3f", NAD_No_Negative_Zero(table->values[k + j * table->columns], 3)))
                    return 1;
            if (NAD_Fprintf(file, "\n")) return 1;
        }
        if (NAD_Fprintf(file, "\n")) return 1;
    }
    if (NAD_Fprintf(file, "~TAB99\n %d 0", NAD_EC1_TABLE_COUNT)) return 1;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i)
        if (NAD_Fprintf(file, " %d", part->selected[i])) return 1;
    return NAD_Fprintf(file, "\n\n");
}

int NAD_Save_EC1_User_Values(int append, const char* name, const NAD_EC1_Tables* part) {
    if (!part) return 0;
    std::string path = User_Values_Path();
    if (path.empty()) return 0;
    FILE* file = Atomic_Open(path, "w");
    if (!file) return 0;
    bool ok = true;
    if (append) {
        FILE* old = Text_Open_Regular(path, nullptr);
        if (old) {
            char buffer[4096];
            std::size_t n;
            int last = '\n';
            while (ok && (n = std::fread(buffer, 1, sizeof buffer, old)) > 0) {
                ok = std::fwrite(buffer, 1, n, file) == n;
                last = static_cast<unsigned char>(buffer[n - 1]);
            }
            ok = ok && !std::ferror(old);
            std::fclose(old);
            // A block must start on a line of its own.
            if (ok && last != '\n') ok = std::fputc('\n', file) != EOF;
        } else if (errno != ENOENT) {
            ok = false;
        }
    }
    ok = ok && NAD_Fprintf(file, "#NAD\n%s\n%d\n\n", name ? name : "", part->mode) == 0;
    ok = ok && NAD_Write_EC1_Values(file, part) == 0;
    return Atomic_Commit(file, path, ok) == ATOMIC_DONE ? 1 : 0;
}

int NAD_Compare_EC1(const NAD_EC1_Tables* a, const NAD_EC1_Tables* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i) {
        const NAD_EC1_Table* ta = a->tables[i];
        const NAD_EC1_Table* tb = b->tables[i];
        if (!ta || !tb) continue;
        if ((ta->loaded != 0) != (tb->loaded != 0)) return 1;
        if (!ta->loaded) continue;
        if (ta->columns != tb->columns || ta->rows != tb->rows || !ta->values || !tb->values) return 1;
        long count = static_cast<long>(ta->columns) * ta->rows;
        for (long k = 0; k < count; ++k)
            if (!(std::fabs(ta->values[k] - tb->values[k]) <= COMPARE_TOLERANCE)) return 1;
    }
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i)
        if (a->selected[i] != b->selected[i]) return 1;
    if (a->selector_a != b->selector_a || a->selector_b != b->selector_b) return 1;
    return 0;
}

void NAD_Copy_EC1(NAD_EC1_Tables* destination, const NAD_EC1_Tables* source) {
    if (!destination || !source || destination == source) return;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i) {
        NAD_EC1_Table* dst = destination->tables[i];
        const NAD_EC1_Table* src = source->tables[i];
        if (!dst) continue;
        bool usable = src && src->loaded && src->values && dst->values && src->columns == dst->columns &&
                      src->rows == dst->rows;
        char* title = usable ? Copy_Text(COPIED_TITLE) : nullptr;
        if (!title) {
            dst->loaded = 0;
            continue;
        }
        Free_Text(&dst->values_title);
        dst->values_title = title;
        std::memcpy(dst->values, src->values, static_cast<std::size_t>(dst->columns) * dst->rows * sizeof(double));
        dst->loaded = 1;
    }
    std::memcpy(destination->selected, source->selected, sizeof destination->selected);
    destination->selector_a = source->selector_a;
    destination->selector_b = source->selector_b;
}

void NAD_Free_EC1_Tables(NAD_EC1_Tables* part) {
    if (!part) return;
    for (NAD_EC1_Table*& table : part->tables) {
        Free_Table(table);
        table = nullptr;
    }
}
