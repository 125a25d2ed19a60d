// The EN 1991 wind and snow tables of a national annex: definitions, value
// blocks, mode, writer, compare, copy and release.
#include "annex/nad_ec1.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The integer right after the keyword, in the int range.
bool Number_After(const char* text, int* value) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

// One blank-separated word of at most NAME_WORD - 1 bytes (the rest of a
// longer word is dropped); the byte after it stays in the file. False when
// the file ends before a word.
bool Read_Word(FILE* file, char* word) {
    std::string text;
    if (!Text_Scan_Word(file, &text, NAME_WORD - 1, TEXT_SPACE_C, true, nullptr)) return false;
    std::memcpy(word, text.data(), text.size());
    word[text.size()] = '\0';
    return true;
}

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

void Report_Definition_Error(const char* path, int number, const char* what) {
    Util_Console_Printf("Formatfehler in %s bei #TAB%d: %s\n", path, number, what);
}

// Reads the definition after a "#TAB<number>" line. The new table, or NULL
// when the definition is broken (after a message).
NAD_EC1_Table* Read_Definition(FILE* file, const char* path, int number) {
    char title[DEFINITION_LINE];
    char description[DEFINITION_LINE];
    if (!Txt_Read_Line(title, sizeof title, file) || !Txt_Read_Line(description, sizeof description, file)) {
        Report_Definition_Error(path, number, "Titel oder Beschreibung fehlt");
        return nullptr;
    }
    int first[4], second[4], columns = 0, rows = 0;
    bool ok = true;
    for (int i = 0; i < 4 && ok; ++i) ok = NAD_Scan_Int(file, &first[i]);
    for (int i = 0; i < 4 && ok; ++i) ok = NAD_Scan_Int(file, &second[i]);
    ok = ok && NAD_Scan_Int(file, &columns) && NAD_Scan_Int(file, &rows);
    char name[NAME_WORD];
    if (!ok || !Read_Word(file, name)) {
        Report_Definition_Error(path, number, "Zahlen oder Name unlesbar");
        return nullptr;
    }
    if (columns < 1 || rows < 1 || columns > NAD_EC1_MAX_SIZE || rows > NAD_EC1_MAX_SIZE ||
        static_cast<long>(columns) * rows > NAD_EC1_MAX_VALUES) {
        Util_Console_Printf("Formatfehler in %s bei #TAB%d: %s (%d x %d)\n", path, number,
                            "Tabellengröße unzulässig"_cp, columns, rows);
        return nullptr;
    }
    for (int i = 0; i < 2; ++i) {
        long long d = static_cast<long long>(second[i]) - first[i];
        if (d < INT_MIN || d > INT_MAX) {
            Report_Definition_Error(path, number, "Zahlen unlesbar");
            return nullptr;
        }
        second[i] = static_cast<int>(d);
    }
    auto* table = static_cast<NAD_EC1_Table*>(Mem_Calloc(__FILE__, __LINE__, "ec1 table", 1, sizeof(NAD_EC1_Table)));
    if (!table) return nullptr;
    table->title = Copy_Text(title);
    table->description = Copy_Text(description);
    table->name = Copy_Text(name);
    table->values = static_cast<double*>(Mem_Calloc(__FILE__, __LINE__, "ec1 values",
                                                    static_cast<std::size_t>(columns) * rows, sizeof(double)));
    if (!table->title || !table->description || !table->name || !table->values) {
        Free_Table(table);
        return nullptr;
    }
    table->columns = columns;
    table->rows = rows;
    std::memcpy(table->first_group, first, sizeof first);
    std::memcpy(table->second_group, second, sizeof second);
    return table;
}

std::string Shipped_Values_Path() { return NAD_Env_Path("DATA", "NAD", "WUSL-Tabs.val"); }
std::string User_Values_Path() { return NAD_Env_Path("ZOZU", nullptr, "WUSL-NADs.def"); }

// "~TAB<n>" with a defined table: the values title and columns x rows
// values. The table changes only when every value could be read.
void Read_Table_Values(FILE* file, NAD_EC1_Table* table, int number) {
    char title[BLOCK_LINE];
    if (!Txt_Read_Line(title, sizeof title, file)) return;
    std::size_t count = static_cast<std::size_t>(table->columns) * table->rows;
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i)
        if (!NAD_Scan_Double(file, &values[i])) return;
    char* copy = Copy_Text(title);
    if (!copy) return;
    Free_Text(&table->values_title);
    table->values_title = copy;
    std::memcpy(table->values, values.data(), count * sizeof(double));
    table->loaded = 1;
    NAD_Trace("%d.", number);
}

// "~TAB99": the count (at most ten are used), a second number, then the
// selected entries into slots 0 .. count - 1.
void Read_Selections(FILE* file, NAD_EC1_Tables* part) {
    int count, second;
    if (!NAD_Scan_Int(file, &count) || !NAD_Scan_Int(file, &second)) return;
    if (count > NAD_EC1_TABLE_COUNT) count = NAD_EC1_TABLE_COUNT;
    for (int i = 0; i < count; ++i)
        if (!NAD_Scan_Int(file, &part->selected[i])) break;
    NAD_Trace("99");
}

}  // namespace

int NAD_Read_EC1_Definitions(NAD_EC1_Tables* part) {
    if (!part) return 0;
    std::string path = NAD_Env_Path("DATA", "NAD", "WUSL-Tabs.def");
    FILE* file = NAD_Open_For_Reading(path);
    if (!file) return 0;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; ++i) {
        part->selected[i] = 0;
        part->tables[i] = nullptr;
    }
    char line[DEFINITION_LINE];
    while (Txt_Read_Line(line, sizeof line, file)) {
        int number;
        if (!Str_Starts_With(line, "#TAB") || !Number_After(line + 4, &number)) continue;
        if (number < 1 || number > NAD_EC1_TABLE_COUNT) continue;
        NAD_EC1_Table* table = Read_Definition(file, path.c_str(), number);
        if (!table) break;
        Free_Table(part->tables[number - 1]);  // a table defined twice: the later one holds
        part->tables[number - 1] = table;
    }
    std::fclose(file);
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
    FILE* file = NAD_Open_For_Reading(path);
    if (!file) return 0;
    NAD_Trace(" EC1: searching %s\n", name);
    std::size_t name_length = std::strlen(name);
    char line[BLOCK_LINE];
    int blocks = 0;
    bool at_block = false;  // a "#NAD" line has just been read
    for (;;) {
        if (!at_block) {
            if (!Txt_Read_Line(line, sizeof line, file)) break;
            if (!Str_Starts_With(line, "#NAD")) continue;
        }
        at_block = false;
        if (!Txt_Read_Line(line, sizeof line, file)) break;
        if (std::strncmp(line, name, name_length) != 0) {
            at_block = Str_Starts_With(line, "#NAD");
            continue;
        }
        ++blocks;
        NAD_Scan_Int(file, &part->mode);
        at_block = NAD_Read_EC1_Block(file, part) == 1;
    }
    std::fclose(file);
    return blocks;
}

int NAD_Read_EC1_Block(FILE* file, NAD_EC1_Tables* part) {
    if (!file || !part) return 0;
    NAD_Trace(" EC1: reading ... ");
    char line[BLOCK_LINE];
    int result = 0;
    while (Txt_Read_Line(line, sizeof line, file)) {
        if (Str_Starts_With(line, "#NAD")) {
            result = 1;
            break;
        }
        if (Str_Starts_With(line, "~DATA")) {
            int first, a, b;
            if (NAD_Scan_Int(file, &first) && NAD_Scan_Int(file, &a) && NAD_Scan_Int(file, &b)) {
                part->selector_a = a;
                part->selector_b = b;
            }
            continue;
        }
        int number;
        if (!Str_Starts_With(line, "~TAB") || !Number_After(line + 4, &number)) continue;
        if (number == SELECTIONS_TABLE) {
            Read_Selections(file, part);
        } else if (number >= 1 && number <= NAD_EC1_TABLE_COUNT && part->tables[number - 1]) {
            Read_Table_Values(file, part->tables[number - 1], number);
        }
    }
    NAD_Trace("\n");
    return result;
}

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
