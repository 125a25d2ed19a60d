// Parameter headers and sets of the data-exchange library with their text
// forms, and the text-file routines they are read and written with.
#include "support/rwblib/rwbparam.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

#include "support/clocale.h"
#include "support/strtool.h"
#include "support/textread.h"
#include "support/txtkey.h"
#include "support/urto.h"

const char* const Param_Empty_String = "";

namespace {

constexpr const char* TAG = "rwbparam";
constexpr unsigned char OPEN_GUILLEMET = 0xAE;
constexpr unsigned char CLOSE_GUILLEMET = 0xAF;
// Longest prefix Param_Find_Line compares.
constexpr int FIND_LINE_MAX = 100;
// Buffers of the header reader: name and rest of the line, 199 bytes each.
constexpr int HEADER_TEXT = 200;

// One int from the file after white space: decimal, or with hex set also
// "0x" hexadecimal (then any 32-bit pattern is accepted). False when no
// number follows or it does not fit.
bool Scan_Int(FILE* file, int* value, bool hex) {
    long long v = 0;
    if (!Text_Scan_Long_Long(file, &v, hex)) return false;
    if (hex && v > INT_MAX && v <= static_cast<long long>(UINT32_MAX)) {
        *value = static_cast<int>(static_cast<std::uint32_t>(v));
        return true;
    }
    if (v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

// The same from a text; *used gets the bytes consumed.
bool Parse_Int(const char* text, int* value, int* used) {
    long long v = 0;
    int n = 0;
    if (std::sscanf(text, "%lli%n", &v, &n) != 1) return false;
    if (v > INT_MAX && v <= static_cast<long long>(UINT32_MAX))
        v = static_cast<int>(static_cast<std::uint32_t>(v));
    if (v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    *used = n;
    return true;
}

// "%.6e" with at least three exponent digits; -0 as 0.
std::string Format_Double(double v) {
    if (v == 0.0) v = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6e", v);
    std::string s = buffer;
    std::size_t e = s.find('e');
    if (e != std::string::npos && e + 2 < s.size()) {
        std::size_t digits = s.size() - (e + 2);
        if (digits < 3) s.insert(e + 2, 3 - digits, '0');
    }
    return s;
}

// Writes the text with every byte equal to the closing one replaced.
bool Put_Delimited_Text(FILE* file, const char* text, int close) {
    if (!text) return true;
    const char stand_in = close == '"' ? '\'' : '"';
    for (const char* p = text; *p; ++p) {
        char c = static_cast<unsigned char>(*p) == static_cast<unsigned char>(close) ? stand_in : *p;
        if (std::fputc(c, file) == EOF) return false;
    }
    return true;
}

// Resizes one array of ints or doubles; new entries 0.
template <typename T>
bool Resize_Values(T** array, int* count, int size) {
    if (size < 0) size = 0;
    if (size == *count) return true;
    if (size == 0) {
        Mem_Free(TAG, __LINE__, "values", *array);
        *array = nullptr;
        *count = 0;
        return true;
    }
    T* grown = static_cast<T*>(Mem_Realloc(TAG, __LINE__, "values", *array, sizeof(T) * static_cast<std::size_t>(size)));
    if (!grown) return false;
    for (int i = *count; i < size; ++i) grown[i] = 0;
    *array = grown;
    *count = size;
    return true;
}

bool Resize_Strings(Param_Set* set, int size) {
    if (size < 0) size = 0;
    if (size == set->n_strings) return true;
    for (int i = size; i < set->n_strings; ++i) {
        Mem_Free(TAG, __LINE__, "string", set->strings[i]);
        set->strings[i] = nullptr;
    }
    if (size == 0) {
        Mem_Free(TAG, __LINE__, "strings", set->strings);
        set->strings = nullptr;
        set->n_strings = 0;
        return true;
    }
    if (size < set->n_strings) {
        // A shrinking block that cannot move keeps its spare slots.
        if (char** shrunk = static_cast<char**>(
                Mem_Realloc(TAG, __LINE__, "strings", set->strings, sizeof(char*) * static_cast<std::size_t>(size))))
            set->strings = shrunk;
        set->n_strings = size;
        return true;
    }
    char** grown = static_cast<char**>(
        Mem_Realloc(TAG, __LINE__, "strings", set->strings, sizeof(char*) * static_cast<std::size_t>(size)));
    if (!grown) return false;
    for (int i = set->n_strings; i < size; ++i) grown[i] = nullptr;
    set->strings = grown;
    set->n_strings = size;
    return true;
}

// Size needed for n entries through an optional destination map.
int Needed_Size(int n, const int* destination_map) {
    if (!destination_map) return n;
    int needed = 0;
    for (int i = 0; i < n; ++i)
        if (destination_map[i] >= 0 && destination_map[i] + 1 > needed)
            needed = destination_map[i] == INT_MAX ? INT_MAX : destination_map[i] + 1;
    return needed;
}

template <typename T>
void Put_Values(T* array, const T* source, const int* source_map, int n, const int* destination_map) {
    for (int i = 0; i < n; ++i) {
        int to = destination_map ? destination_map[i] : i;
        int from = source_map ? source_map[i] : i;
        if (to < 0 || from < 0) continue;
        array[to] = source[from];
    }
}

}  // namespace

// ---- Headers -----------------------------------------------------------------

int Param_Init_Header(Param_Header* header) {
    if (!header) return 0;
    header->kind = 0;
    header->id = 0;
    header->value = 0;
    header->name = nullptr;
    header->comment = nullptr;
    return 1;
}

int Param_Set_Header(int kind, int id, int value, const char* name, Param_Header* header) {
    if (!header) return 0;
    header->kind = kind;
    header->id = id;
    header->value = value;
    Mem_Free(TAG, __LINE__, "name", header->name);
    header->name = nullptr;
    if (!name) return 1;
    header->name = Mem_Strdup(TAG, __LINE__, "name", name);
    return header->name ? 1 : 0;
}

void Param_Free_Header(Param_Header* header) {
    if (!header) return;
    Mem_Free(TAG, __LINE__, "name", header->name);
    Txb_Free(header->comment);
    Param_Init_Header(header);
}

void Param_Set_Comment(char* text, Param_Header* header) {
    if (!header) {
        Txb_Free(text);
        return;
    }
    if (header->comment != text) Txb_Free(header->comment);
    header->comment = text;
}

int Param_Write_Header(FILE* file, const Param_Header* header) {
    if (!file || !header) return 0;
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "0x%x %d ", static_cast<unsigned>(header->kind), header->id);
    if (!Txt_Put(file, numbers)) return 0;
    if (Param_Write_Guillemets(file, header->name) != 0) return 0;
    std::snprintf(numbers, sizeof numbers, " %d %d\n", header->value, header->comment ? 1 : 0);
    if (!Txt_Put(file, numbers)) return 0;
    if (header->comment) {
        if (Txb_Write(file, header->comment) < 0) return 0;
        if (!Txt_Put(file, "#EOC\n")) return 0;
    }
    return std::ferror(file) ? 0 : 1;
}

int Param_Read_Header(FILE* file, Param_Header* header) {
    if (!header) return 0;
    Param_Free_Header(header);
    if (!file) return 0;
    int kind = 0, id = 0;
    {
        C_Numeric_Scope c_numbers;
        if (!Scan_Int(file, &kind, true)) return 0;
        if (!Scan_Int(file, &id, false)) return 0;
    }
    char name[HEADER_TEXT];
    Param_Read_Delimited(file, name, HEADER_TEXT, OPEN_GUILLEMET, CLOSE_GUILLEMET);
    char rest[HEADER_TEXT];
    Param_Read_Line(file, rest, HEADER_TEXT);
    int value = 0, flag = 0;
    {
        C_Numeric_Scope c_numbers;
        int used = 0, used2 = 0;
        if (!Parse_Int(rest, &value, &used) || !Parse_Int(rest + used, &flag, &used2)) value = flag = 0;
    }
    if (!Param_Set_Header(kind, id, value, name, header)) return 0;
    if (flag & 1) {
        Param_Set_Comment(Txb_Read(file), header);
        Param_Find_Line(file, "#EOC", 0);
    }
    return 1;
}

// ---- Sets ----------------------------------------------------------------------

void Param_Init_Set(Param_Set* set) {
    if (!set) return;
    set->n_ints = set->n_doubles = set->n_strings = 0;
    set->ints = nullptr;
    set->doubles = nullptr;
    set->strings = nullptr;
}

int Param_Resize_Set(Param_Set* set, int n_ints, int n_doubles, int n_strings) {
    if (!set) return 0;
    if (!Resize_Values(&set->ints, &set->n_ints, n_ints)) return 0;
    if (!Resize_Values(&set->doubles, &set->n_doubles, n_doubles)) return 0;
    if (!Resize_Strings(set, n_strings)) return 0;
    return 1;
}

void Param_Free_Set(Param_Set* set) {
    if (!set) return;
    Param_Resize_Set(set, 0, 0, 0);
    Param_Init_Set(set);
}

void Param_Clear_Set(Param_Set* set) {
    if (!set) return;
    for (int i = 0; i < set->n_ints; ++i) set->ints[i] = 0;
    for (int i = 0; i < set->n_doubles; ++i) set->doubles[i] = 0.0;
    for (int i = 0; i < set->n_strings; ++i) {
        Mem_Free(TAG, __LINE__, "string", set->strings[i]);
        set->strings[i] = nullptr;
    }
}

int Param_Copy_Set(Param_Set* destination, const Param_Set* source) {
    if (!destination) return 0;
    if (destination == source) return 1;
    Param_Free_Set(destination);
    if (!source) return 1;
    if (!Param_Resize_Set(destination, source->n_ints, source->n_doubles, source->n_strings)) return 0;
    for (int i = 0; i < source->n_ints; ++i) destination->ints[i] = source->ints[i];
    for (int i = 0; i < source->n_doubles; ++i) destination->doubles[i] = source->doubles[i];
    for (int i = 0; i < source->n_strings; ++i) {
        if (!source->strings[i]) continue;
        destination->strings[i] = Mem_Strdup(TAG, __LINE__, "string", source->strings[i]);
        if (!destination->strings[i]) return 0;
    }
    return 1;
}

int Param_Has_Values(const Param_Set* set) {
    if (!set) return 0;
    for (int i = 0; i < set->n_ints; ++i)
        if (set->ints[i] != 0) return 1;
    for (int i = 0; i < set->n_doubles; ++i)
        if (set->doubles[i] != 0.0) return 1;
    for (int i = 0; i < set->n_strings; ++i)
        if (set->strings[i]) return 1;
    return 0;
}

int Param_Get_Int(const Param_Set* set, int index) {
    if (!set || index < 0 || index >= set->n_ints) return 0;
    return set->ints[index];
}

double Param_Get_Double(const Param_Set* set, int index) {
    if (!set || index < 0 || index >= set->n_doubles) return 0.0;
    return set->doubles[index];
}

const char* Param_Get_String(const Param_Set* set, int index) {
    if (!set || index < 0 || index >= set->n_strings || !set->strings[index]) return Param_Empty_String;
    return set->strings[index];
}

int Param_Get_Arrays(const Param_Set* set, int* int_out, const int* int_defaults, int n_ints,
                     double* double_out, const double* double_defaults, int n_doubles,
                     const char** string_out, const char* const* string_defaults, int n_strings) {
    if (int_out)
        for (int i = 0; i < n_ints; ++i)
            int_out[i] = set && i < set->n_ints ? set->ints[i] : (int_defaults ? int_defaults[i] : 0);
    if (double_out)
        for (int i = 0; i < n_doubles; ++i)
            double_out[i] = set && i < set->n_doubles ? set->doubles[i] : (double_defaults ? double_defaults[i] : 0.0);
    if (string_out)
        for (int i = 0; i < n_strings; ++i) {
            const char* s = set && i < set->n_strings ? Param_Get_String(set, i)
                                                      : (string_defaults ? string_defaults[i] : Param_Empty_String);
            string_out[i] = s ? s : Param_Empty_String;
        }
    return set ? 1 : 0;
}

int Param_Put_Arrays(Param_Set* set,
                     const int* ints, const int* int_source_map, int n_ints, const int* int_destination_map,
                     const double* doubles, const int* double_source_map, int n_doubles,
                     const int* double_destination_map,
                     const char* const* strings, const int* string_source_map, int n_strings,
                     const int* string_destination_map) {
    if (!set) return 0;
    if (ints && n_ints > 0) {
        int needed = Needed_Size(n_ints, int_destination_map);
        if (needed > set->n_ints && !Resize_Values(&set->ints, &set->n_ints, needed)) return 0;
        Put_Values(set->ints, ints, int_source_map, n_ints, int_destination_map);
    }
    if (doubles && n_doubles > 0) {
        int needed = Needed_Size(n_doubles, double_destination_map);
        if (needed > set->n_doubles && !Resize_Values(&set->doubles, &set->n_doubles, needed)) return 0;
        Put_Values(set->doubles, doubles, double_source_map, n_doubles, double_destination_map);
    }
    if (strings && n_strings > 0) {
        int needed = Needed_Size(n_strings, string_destination_map);
        if (needed > set->n_strings && !Resize_Strings(set, needed)) return 0;
        for (int i = 0; i < n_strings; ++i) {
            int to = string_destination_map ? string_destination_map[i] : i;
            int from = string_source_map ? string_source_map[i] : i;
            if (to < 0) continue;
            Mem_Free(TAG, __LINE__, "string", set->strings[to]);
            set->strings[to] = nullptr;
            if (from < 0 || !strings[from]) continue;
            set->strings[to] = Mem_Strdup(TAG, __LINE__, "string", strings[from]);
            if (!set->strings[to]) return 0;
        }
    }
    return 1;
}

int Param_Write_Set(FILE* file, const Param_Set* set) {
    if (!file || !set) return 0;
    C_Numeric_Scope c_numbers;
    char line[64];
    std::snprintf(line, sizeof line, "%d %d %d\n", set->n_ints, set->n_doubles, set->n_strings);
    if (!Txt_Put(file, line)) return 0;
    if (set->n_ints > 0) {
        for (int i = 0; i < set->n_ints; ++i) {
            std::snprintf(line, sizeof line, " %d", set->ints[i]);
            if (!Txt_Put(file, line)) return 0;
        }
        if (!Txt_Put(file, "\n")) return 0;
    }
    if (set->n_doubles > 0) {
        for (int i = 0; i < set->n_doubles; ++i)
            if (!Txt_Put(file, " " + Format_Double(set->doubles[i]))) return 0;
        if (!Txt_Put(file, "\n")) return 0;
    }
    for (int i = 0; i < set->n_strings; ++i) {
        if (Param_Write_Guillemets(file, set->strings[i]) != 0) return 0;
        if (!Txt_Put(file, "\n")) return 0;
    }
    return std::ferror(file) ? 0 : 1;
}

int Param_Read_Set(FILE* file, int n_ints, int n_doubles, int n_strings, Param_Set* set, int flags) {
    if (!set) return 0;
    Param_Free_Set(set);
    if (!file) return 0;
    const int given[3] = {n_ints, n_doubles, n_strings};
    int counts[3] = {0, 0, 0};
    {
        C_Numeric_Scope c_numbers;
        for (int k = 0; k < 3; ++k) {
            if (given[k] < 0) continue;
            if (!Scan_Int(file, &counts[k], false)) return 0;
            if (counts[k] < 0 || counts[k] > PARAM_MAX_COUNT) return 0;
        }
    }
    const int* sizes = (flags & 1) ? counts : given;
    if (!Param_Resize_Set(set, sizes[0], sizes[1], sizes[2])) return 0;

    C_Numeric_Scope c_numbers;
    for (int i = 0; i < counts[0]; ++i) {
        int v = 0;
        if (!Scan_Int(file, &v, false)) return 0;
        if (i < set->n_ints) set->ints[i] = v;
    }
    for (int i = 0; i < counts[1]; ++i) {
        double v = 0.0;
        if (!Text_Scan_Double(file, &v, false)) return 0;
        if (i < set->n_doubles) set->doubles[i] = v;
    }
    for (int i = 0; i < counts[2]; ++i) {
        char text[PARAM_GUILLEMET_BUFFER];
        int n = Param_Read_Guillemets(file, text);
        if (n <= 0 || i >= set->n_strings) continue;
        set->strings[i] = Mem_Strdup(TAG, __LINE__, "string", text);
        if (!set->strings[i]) return 0;
    }
    return 1;
}

// ---- Text-file routines -------------------------------------------------------

int Param_Skip_Blanks(FILE* file) { return file ? Text_Skip_Space(file, TEXT_SPACE_LINE) : EOF; }

int Param_Read_Guillemets(FILE* file, char* buffer) {
    if (!buffer) return 0;
    buffer[0] = '\0';
    if (!file) return 0;
    int n = Param_Read_Delimited(file, buffer, PARAM_GUILLEMET_BUFFER, OPEN_GUILLEMET, CLOSE_GUILLEMET);
    return n < 0 ? 0 : n;
}

int Param_Write_Guillemets(FILE* file, const char* text) {
    return Param_Write_Delimited(file, text, OPEN_GUILLEMET, CLOSE_GUILLEMET);
}

int Param_Read_Delimited(FILE* file, char* buffer, int size, int open, int close) {
    if (!file || !buffer || size < 1) return -1;
    buffer[0] = '\0';
    std::string text;
    if (Text_Scan_Delimited(file, static_cast<unsigned char>(open), static_cast<unsigned char>(close), &text,
                            static_cast<std::size_t>(size - 1), TEXT_LONG_CUT, TEXT_SPACE_LINE, false, nullptr) < 0)
        return 0;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

int Param_Write_Delimited(FILE* file, const char* text, int open, int close) {
    if (!file) return 1;
    if (std::fputc(static_cast<unsigned char>(open), file) == EOF) return 1;
    if (!Put_Delimited_Text(file, text, close)) return 1;
    if (std::fputc(static_cast<unsigned char>(close), file) == EOF) return 1;
    return 0;
}

int Param_Trim(char* text, int flags) {
    if (!text) return 0;
    int len = static_cast<int>(std::strlen(text));
    if (flags & 2)
        while (len > 0 && Str_Is_Space(static_cast<unsigned char>(text[len - 1]))) text[--len] = '\0';
    if (flags & 1) {
        int start = 0;
        while (start < len && Str_Is_Space(static_cast<unsigned char>(text[start]))) ++start;
        if (start > 0) {
            std::memmove(text, text + start, static_cast<std::size_t>(len - start) + 1);
            len -= start;
        }
    }
    return len;
}

int Param_Copy_Trimmed(const char* source, char* destination, int size, int flags) {
    if (!destination || size < 1) return 0;
    std::size_t n = source ? strnlen(source, static_cast<std::size_t>(size - 1)) : 0;
    if (n > 0) std::memcpy(destination, source, n);
    destination[n] = '\0';
    int len = Param_Trim(destination, flags & 3);
    if (flags & 4) {
        while (len < size - 1) destination[len++] = ' ';
        destination[len] = '\0';
    }
    return len;
}

int Param_Find_Line(FILE* file, const char* text, int rewind) {
    if (!file || !text) return 0;
    const std::size_t n = strnlen(text, FIND_LINE_MAX);
    if (n == 0) return 0;
    if (rewind) std::rewind(file);
    // Of each line its first n bytes are compared; the line is read whole.
    Text_Reader r;
    r.file = file;
    r.line_max = n;
    r.long_line = TEXT_LONG_CUT;
    while (Text_Read_Line(r) == 1)
        if (r.line.size() == n && std::memcmp(r.line.data(), text, n) == 0) return 1;
    return 0;
}

int Param_Skip_Line(FILE* file) { return file ? Text_Skip_Line(file, EOF) : EOF; }

int Param_Read_Line(FILE* file, char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!file) return 1;
    // At most size - 1 bytes kept, the rest of the line skipped; a CR last
    // among the bytes kept is dropped.
    Text_Reader r;
    r.file = file;
    r.line_max = static_cast<std::size_t>(size - 1);
    r.long_line = TEXT_LONG_CUT;
    Text_Read_Line(r);
    std::memcpy(buffer, r.line.data(), r.line.size());
    buffer[r.line.size()] = '\0';
    return static_cast<int>(r.line.size()) + 1;
}
