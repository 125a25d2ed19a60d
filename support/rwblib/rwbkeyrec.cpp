// Keyed records with their key lines and pattern search; export-param
// objects with their component tables and the search of a list by type and
// ID.
#include "support/rwblib/rwbkeyrec.h"

#include <climits>
#include <cstdio>

#include "platform/cp437.h"
#include "support/urto.h"

namespace {

constexpr const char* TAG = "rwbkeyrec";
constexpr const char* MARKER = "<RBQ";
constexpr int KMOD_DOUBLE = 12;

// Kinds 0 and 2: displacements, rotations and internal forces of the start.
const Export_Component_Row Rows_Start[] = {
    {"ul", "mm", 0},       {"um", "mm", 1},        {"un", "mm", 2},       {"vl", "‰"_cp, 3},
    {"vm", "‰"_cp, 4},     {"vn", "‰"_cp, 5},      {"N", "kN", 6},        {"V┴"_cp, "kN", 7},
    {"V╙"_cp, "kN", 8},    {"T", "kN/m", 9},       {"M┴"_cp, "kN/m", 10}, {"M╙"_cp, "kN/m", 11},
    {"kmod", "-", 24},
};
// Kinds 1 and 3: the same of the end.
const Export_Component_Row Rows_End[] = {
    {"ur", "mm", 12},   {"us", "mm", 13},   {"ut", "mm", 14},   {"vr", "‰"_cp, 15}, {"vs", "‰"_cp, 16},
    {"vt", "‰"_cp, 17}, {"APr", "kN", 18},  {"APs", "kN", 19},  {"APt", "kN", 20},  {"AMr", "kN/m", 21},
    {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23}, {"kmod", "-", 24},
};
const Export_Components Table_Start = {13, Rows_Start};
const Export_Components Table_End = {13, Rows_End};

// An optionally signed decimal after blanks and tabs (never across a line
// end); false when there is none or it does not fit.
bool Read_Key(FILE* file, int* value) {
    int c;
    do {
        c = std::getc(file);
    } while (c == ' ' || c == '\t');
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::getc(file);
    }
    if (c < '0' || c > '9') {
        if (c != EOF) std::ungetc(c, file);
        return false;
    }
    long long v = 0;
    bool fits = true;
    for (; c >= '0' && c <= '9'; c = std::getc(file)) {
        v = v * 10 + (c - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) {
            fits = false;
            v = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (c != EOF) std::ungetc(c, file);
    if (negative) v = -v;
    if (!fits || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

int Kind_Of(const Export_Param_Object* object) { return object->record.keys[6]; }

bool Has_Factor_Values(const Export_Param_Object* object) {
    return object && (Kind_Of(object) == 2 || Kind_Of(object) == 3);
}

}  // namespace

// ---- Keys ------------------------------------------------------------------------

int Export_Read_Keys(FILE* file, int* keys) {
    if (!keys) return 0;
    for (int k = 0; k < EXPORT_KEY_COUNT; ++k) keys[k] = -1;
    if (!file) return 0;
    for (int k = 0; k < EXPORT_KEY_COUNT; ++k) {
        if (!Read_Key(file, &keys[k])) return 0;
        int c = std::getc(file);
        if (c == '\r') {
            c = std::getc(file);
            if (c != '\n') return 0;
        }
        if (c == '\n' || c == EOF) return 1;
        if (c != '|') return 0;
    }
    int c;
    do {
        c = std::getc(file);
    } while (c != EOF && c != '\n');
    return 1;
}

int Export_Write_Keys(FILE* file, const int* keys) {
    if (!file || !keys) return 0;
    return std::fprintf(file, "%d|%d|%d|%d|%d|%d|%d\n", keys[0], keys[1], keys[2], keys[3], keys[4], keys[5],
                        keys[6]) < 0
               ? 0
               : 1;
}

int Export_Get_Key(const int* keys, int index) {
    if (!keys || index < 0 || index >= EXPORT_KEY_COUNT) return 0;
    return keys[index];
}

int Export_Keys_Match(const Export_Keyed_Record* record, const int* pattern) {
    if (!record) return 0;
    if (!pattern) return 1;
    for (int k = 0; k < EXPORT_KEY_COUNT; ++k)
        if (pattern[k] != -1 && pattern[k] != record->keys[k]) return 0;
    return 1;
}

// ---- Keyed records ----------------------------------------------------------------

int Export_Find_Keyed_Record(FILE* file, int rewind) { return Param_Find_Line(file, MARKER, rewind); }

int Export_Read_Keyed_Record(FILE* file, const int* pattern, Export_Keyed_Record* record) {
    if (!file || !record) return 0;
    for (;;) {
        if (!Export_Find_Keyed_Record(file, 0)) return 0;
        if (!Export_Read_Keys(file, record->keys)) return 0;
        if (Export_Keys_Match(record, pattern)) break;
    }
    return Param_Read_Set(file, 0, 0, 0, &record->set, 1);
}

int Export_Write_Keyed_Record(FILE* file, const Export_Keyed_Record* record) {
    if (!file || !record) return 0;
    if (!Export_Write_Keyed_Heading(file)) return 0;
    if (!Export_Write_Keys(file, record->keys)) return 0;
    return Param_Write_Set(file, &record->set);
}

int Export_Write_Keyed_Heading(FILE* file) {
    if (!file) return 0;
    return std::fprintf(file, "\n%s\n", MARKER) < 0 ? 0 : 1;
}

int Export_Init_Keyed_Record(Export_Keyed_Record* record) {
    if (!record) return 0;
    for (int& key : record->keys) key = -1;
    Param_Init_Set(&record->set);
    return 1;
}

int Export_Resize_Keyed_Record(Export_Keyed_Record* record, int n_ints, int n_doubles, int n_strings) {
    return record ? Param_Resize_Set(&record->set, n_ints, n_doubles, n_strings) : 0;
}

void Export_Clear_Keyed_Record(Export_Keyed_Record* record) {
    if (record) Param_Free_Set(&record->set);
}

int Export_Keyed_Get_Int(const Export_Keyed_Record* record, int index) {
    return record ? Param_Get_Int(&record->set, index) : 0;
}

double Export_Keyed_Get_Double(const Export_Keyed_Record* record, int index) {
    return record ? Param_Get_Double(&record->set, index) : 0.0;
}

const char* Export_Keyed_Get_String(const Export_Keyed_Record* record, int index) {
    return record ? Param_Get_String(&record->set, index) : Param_Empty_String;
}

// ---- Export-param objects ------------------------------------------------------------

Export_Param_Object* Export_New_Param_Object() {
    auto* object = static_cast<Export_Param_Object*>(
        Mem_Malloc(TAG, __LINE__, "param object", sizeof(Export_Param_Object)));
    if (object) Export_Init_Param_Object(object);
    return object;
}

int Export_Init_Param_Object(Export_Param_Object* object) {
    if (!object) return 0;
    Export_Init_Keyed_Record(&object->record);
    for (int& word : object->spare) word = 0;
    object->components = nullptr;
    return 1;
}

int Export_Resize_Param_Object(Export_Param_Object* object, int n_ints, int n_doubles, int n_strings) {
    return object ? Param_Resize_Set(&object->record.set, n_ints, n_doubles, n_strings) : 0;
}

void Export_Clear_Param_Object(Export_Param_Object* object) {
    if (object) Param_Free_Set(&object->record.set);
}

void Export_Free_Param_Object(Export_Param_Object* object) {
    if (!object) return;
    Param_Free_Set(&object->record.set);
    Mem_Free(TAG, __LINE__, "param object", object);
}

const Export_Components* Export_Component_Table(int kind) {
    if (kind == 0 || kind == 2) return &Table_Start;
    if (kind == 1 || kind == 3) return &Table_End;
    return nullptr;
}

const Export_Components* Export_Component_Table_Of(const Export_Param_Object* object) {
    return object ? Export_Component_Table(Kind_Of(object)) : nullptr;
}

int Export_Find_Component(const Export_Components* table, int number) {
    if (!table || !table->rows) return -1;
    for (int i = 0; i < table->count; ++i)
        if (table->rows[i].number == number) return i;
    return -1;
}

const Export_Component_Row* Export_Find_Component_Row(const Export_Components* table, int number) {
    int row = Export_Find_Component(table, number);
    return row < 0 ? nullptr : &table->rows[row];
}

int Export_Get_Components(const Export_Param_Object* object, const int* list, int n, double* out) {
    if (!out) return 0;
    if (!object) {
        for (int i = 0; i < n; ++i) out[i] = 0.0;
        return 0;
    }
    const Export_Components* table = object->components ? object->components : Export_Component_Table_Of(object);
    if (!table && list) {
        for (int i = 0; i < n; ++i) out[i] = 0.0;
        return 0;
    }
    const Param_Set* set = &object->record.set;
    for (int i = 0; i < n; ++i) {
        if (list) {
            int row = Export_Find_Component(table, list[i]);
            out[i] = row < 0 ? 0.0 : Param_Get_Double(set, row);
        } else {
            out[i] = Param_Get_Double(set, i);
        }
    }
    return 1;
}

double Export_Get_Kmod(const Export_Param_Object* object) {
    return Has_Factor_Values(object) ? Param_Get_Double(&object->record.set, KMOD_DOUBLE) : 0.0;
}

int Export_Get_Param_Flag(const Export_Param_Object* object) {
    return Has_Factor_Values(object) ? Param_Get_Int(&object->record.set, 0) : 0;
}

int Export_Match_Type_Id(const void* object, const void* key) {
    const auto* o = static_cast<const Export_Param_Object*>(object);
    const auto* k = static_cast<const Export_Type_Id_Key*>(key);
    if (!o || !k) return 0;
    return k->type == o->record.keys[0] && k->id == o->record.keys[2] ? 1 : 0;
}

Export_Param_Object* Find_RWBExportParam_Obj(const Export_Type_Id_Key* key, const Export_Param_List* list) {
    Export_Param_Object* found =
        key ? Export_Find_Param_Obj_Silent(key->type, key->id, list) : nullptr;
    if (!found) {
        std::printf("Find_RWBExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key ? key->type : 0,
                    key ? key->id : 0);
        std::fflush(stdout);
    }
    return found;
}

Export_Param_Object* Export_Find_Param_Obj_Silent(int type, int id, const Export_Param_List* list) {
    if (!list) return nullptr;
    const Export_Type_Id_Key key = {id, type};
    int position = 0;
    return static_cast<Export_Param_Object*>(Ptrarr_Find_Item(&list->objects, &key, Export_Match_Type_Id, &position));
}
