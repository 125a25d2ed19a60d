// Grade lists of concrete and reinforcing steel, the grade choice widgets
// and the parameter blocks of user-defined grades.
#include "catalogues/screens/gradelists.h"

#include <cstdio>
#include <cstring>

#include "catalogues/beton.h"
#include "forms/areas/area.h"
#include "forms/fields.h"
#include "forms/widget.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/rwbenv.h"
#include "support/urto.h"

Beton_Grade* Concrete_Parameters_Record = nullptr;
Bst_Grade* Steel_Parameters_Record = nullptr;
int* Grade_Parameter_Link_Mode = nullptr;

namespace {

constexpr int CONCRETE_STRIDE = 9;
constexpr int STEEL_STRIDE = 13;
constexpr int CONCRETE_ROOM = 35;
constexpr int CONCRETE_ROOM_OLD_ONLY = 5;
constexpr int STEEL_ROOM = 8;
const char Separator_Text[] = "-------";

// Enabled constant of the blocks and choices; state of the modulus field
// (read-only while the modulus follows the strength). Items keep pointers.
int Block_Enabled = 1;
int Modulus_State = 1;

// Bytes of the environment's symbol font, passed unchanged.
constexpr char SYMBOL_ALPHA[] = {static_cast<char>(0xBA), 0};
constexpr char SYMBOL_EPSILON[] = {static_cast<char>(0xBE), 0};
constexpr char UNIT_PER_MILLE[] = {static_cast<char>(0x89), 0};

Grade_List* New_List(int variant, int room, int stride) {
    auto* list = static_cast<Grade_List*>(Alloc_Or_Exit(nullptr, sizeof(Grade_List), 1));
    list->variant = variant;
    list->stride = stride;
    list->names = static_cast<char*>(Alloc_Or_Exit(nullptr, static_cast<std::size_t>(room * stride), 1));
    list->colours = static_cast<int*>(Alloc_Or_Exit(nullptr, room * sizeof(int), 1));
    list->flags = static_cast<int*>(Alloc_Or_Exit(nullptr, room * sizeof(int), 1));
    list->ids = static_cast<int*>(Alloc_Or_Exit(nullptr, room * sizeof(int), 1));
    return list;
}

void Add(Grade_List* list, const char* name, int colour, int flags, int id) {
    char* slot = list->names + list->count * list->stride;
    std::snprintf(slot, static_cast<std::size_t>(list->stride), "%s", name);
    list->colours[list->count] = colour;
    list->flags[list->count] = flags;
    list->ids[list->count] = id;
    ++list->count;
}

void Add_Separator(Grade_List* list) {
    Add(list, Separator_Text, Nearest_Color_Index(234, 164, 0), GRADE_SEPARATOR, -1);
}

int Old_Colour() { return Nearest_Color_Index(0, 164, 0); }
int Free_Colour() { return Nearest_Color_Index(0, 0, 255); }

// "tools" and the picture name joined with the platform's separator.
const char* Tools_Picture(const char* name) {
    static char path[64];
    std::snprintf(path, sizeof path, "tools%c%s", RWB_PATH_SEP, name);
    return path;
}

// Symbol with index at x, the scaled field at x + 75 and the unit 3 px
// after it; returns the x after the unit (or after the field).
int Parameter_Row(int x, int y, const char* symbol, const char* index, double* value, double factor, int d,
                  const char* unit, int* state) {
    Widget_Add_Symbol(x, y, symbol, index, &Block_Enabled);
    int end = x + 75 + Widget_Add_Scaled_Number(x + 75, y, value, factor, d, state);
    if (unit) end += 3 + Widget_Add_Sheet_Text(end + 3, y, unit, &Block_Enabled);
    return end;
}

}  // namespace

Grade_List* Grade_List_Make_Concrete(int variant, int flags) {
    Grade_List* list = New_List(variant, variant ? CONCRETE_ROOM : CONCRETE_ROOM_OLD_ONLY, CONCRETE_STRIDE);
    list->old_grades = (flags & GRADE_LIST_OLD_MARK) ? 1 : 0;
    if (flags & GRADE_LIST_OLD) {
        for (int i = 0; i < BETON_DIN88_COUNT; ++i)
            Add(list, Beton_Din88_Grade_Name(i), Old_Colour(), GRADE_CONCRETE_OLD, i);
        if (variant) Add_Separator(list);
    }
    if (!variant) return list;
    for (int i = 0; i < BETON_GRADE_COUNT; ++i) Add(list, Beton_Grade_Name(i), BLACK_CI, 0, 5 + i);
    if (flags & GRADE_LIST_LIGHTWEIGHT) {
        Add_Separator(list);
        for (int i = 0; i < BETON_LC_GRADE_COUNT; ++i)
            Add(list, Beton_LC_Grade_Name(i), Nearest_Color_Index(155, 126, 66), GRADE_CONCRETE_LIGHTWEIGHT, 5 + i);
    }
    if (flags & GRADE_LIST_FREE) {
        Add_Separator(list);
        Add(list, "frei", Free_Colour(), GRADE_CONCRETE_FREE, GRADE_CONCRETE_FREE_ID);
    }
    return list;
}

Grade_List* Grade_List_Make_Steel(int variant) {
    Grade_List* list = New_List(variant, STEEL_ROOM, STEEL_STRIDE);
    for (int i = 0; i < BST_DIN88_COUNT; ++i) Add(list, Bst_Din88_Grade_Name(i), Old_Colour(), GRADE_STEEL_OLD, i);
    if (!variant) return list;
    Add_Separator(list);
    for (int i = 0; i < BST_GRADE_COUNT; ++i) Add(list, Bst_Grade_Name(i, variant == 2), BLACK_CI, 0, 3 + i);
    Add_Separator(list);
    Add(list, "frei", Free_Colour(), GRADE_STEEL_FREE, GRADE_STEEL_FREE_ID);
    return list;
}

int Grade_List_Find(const Grade_List* list, int id, int mask) {
    if (!list) return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->ids[i] == id && (mask == 0 || (list->flags[i] & mask))) return i;
    return 0;
}

void Grade_List_Skip_Separators(const Grade_List* list, int* selected) {
    if (!list || !selected) return;
    while (*selected > 0 && *selected < list->count && (list->flags[*selected] & GRADE_SEPARATOR)) --*selected;
}

void Grade_List_Get(const Grade_List* list, int index, int* id, int* flags) {
    if (id) *id = -1;
    if (flags) *flags = 0;
    if (!list || index < 0 || index >= list->count) return;
    Grade_List_Skip_Separators(list, &index);
    if (id) *id = list->ids[index];
    if (flags) *flags = list->flags[index];
}

void Grade_List_Free(Grade_List* list) {
    if (!list) return;
    Alloc_Free(reinterpret_cast<void**>(&list->names));
    Alloc_Free(reinterpret_cast<void**>(&list->colours));
    Alloc_Free(reinterpret_cast<void**>(&list->flags));
    Alloc_Free(reinterpret_cast<void**>(&list->ids));
    void* block = list;
    Alloc_Free(&block);
}

int Widget_Add_Grade_Choice(int x, int y, const Grade_List* list, int* selected, int* state) {
    if (!list) return 0;
    Grade_List_Skip_Separators(list, selected);
    return Widget_Add_Choice(x, y, list->names, list->colours, list->stride, list->count, selected, state);
}

namespace {
int Captioned_Choice(int x, int y, const Grade_List* list, int* selected, const char* caption) {
    Widget_Text_Color = BLACK_CI;
    if (Widget_Area < 0) return 0;
    Widget_Add_Shaded_Text(x, y, caption, &Block_Enabled);
    Widget_Add_Grade_Choice(x + 75, y, list, selected, &Block_Enabled);
    return 0;
}
}  // namespace

int Widget_Add_Concrete_Grade_Choice(int x, int y, const Grade_List* list, int* selected) {
    return Captioned_Choice(x, y, list, selected, "Betongüte"_cp);
}

int Widget_Add_Steel_Grade_Choice(int x, int y, const Grade_List* list, int* selected) {
    return Captioned_Choice(x, y, list, selected, "Stahlgüte"_cp);
}

int Widget_Add_Concrete_Parameters(int area, int x, int y, Beton_Grade* r) {
    if (!r || Widget_Area < 0) return 183;
    if (area >= 0)
        Area_Add_Bitmap(area, Tools_Picture("bemop_fcd.bmp"), x + 200, y, x + 420, y + 192,
                        Nearest_RGB_Color(239, 253, 238));
    Widget_Add_Text(x, y + 57, "Rohdichte", &Block_Enabled);
    int end = x + 75 + Widget_Add_Density_Field(x + 75, y + 57, &r->density, &Block_Enabled);
    Widget_Add_Sheet_Text(end + 3, y + 57, "kg/m³"_cp, &Block_Enabled);
    Parameter_Row(x, y + 80, SYMBOL_ALPHA, "c", &r->alpha, 1.0, 3, nullptr, &Block_Enabled);
    Parameter_Row(x, y + 103, "f", "ck", &r->f_ck, 0.001, 2, "MN/m²"_cp, &Block_Enabled);
    const int strain_y[2] = {y + 126, y + 149};
    double* strains[2] = {&r->eps_c2, &r->eps_c2u};
    const char* strain_index[2] = {"c2", "c2u"};
    for (int k = 0; k < 2; ++k) {
        // The stored strains are negative: shown per mille without sign.
        Widget_Add_Text(x + 65, strain_y[k], "-", &Block_Enabled);
        Widget_Add_Text(x + 68, strain_y[k], "-", &Block_Enabled);
        Parameter_Row(x, strain_y[k], SYMBOL_EPSILON, strain_index[k], strains[k], -1000.0, 3, UNIT_PER_MILLE,
                      &Block_Enabled);
    }
    Parameter_Row(x, y + 172, "n", "c", &r->n, 1.0, 2, nullptr, &Block_Enabled);
    Modulus_State = r->auto_E ? -1 : 1;
    Widget_Add_Symbol(x, y + 207, "E", "cm", &Block_Enabled);
    end = x + 75 + Widget_Add_Scaled_Number(x + 75, y + 207, &r->E_cm, 0.001, 1, &Modulus_State);
    // While the fields are registered f_ck holds its shown value (MN/m²).
    if (r->auto_E) r->E_cm = Beton_Calc_Ecm(r->f_ck * 1000.0) * 0.001;
    int unit = Widget_Add_Sheet_Text(end + 3, y + 207, "MN/m²"_cp, &Block_Enabled);
    Widget_Add_Check_Box(end + 3 + unit + 14, y + 207, "E-Modul automatisch ermitteln", &r->auto_E,
                         &Block_Enabled);
    return 183;
}

int Widget_Add_Steel_Parameters(int area, int x, int y, Bst_Grade* r) {
    if (!r || Widget_Area < 0) return 107;
    if (area >= 0)
        Area_Add_Bitmap(area, Tools_Picture("bemop_fyk.bmp"), x + 220, y, x + 436, y + 141,
                        Nearest_RGB_Color(239, 253, 238));
    Parameter_Row(x, y + 23, "f", "yk", &r->f_yk, 0.001, 2, "MN/m²"_cp, &Block_Enabled);
    Parameter_Row(x, y + 46, "f", "tk", &r->f_tk, 0.001, 2, "MN/m²"_cp, &Block_Enabled);
    Parameter_Row(x, y + 69, SYMBOL_EPSILON, "su", &r->eps_su, 1000.0, 3, UNIT_PER_MILLE, &Block_Enabled);
    Parameter_Row(x, y + 92, "E", "s", &r->E_s, 0.001, 1, "MN/m²"_cp, &Block_Enabled);
    return 107;
}

void Concrete_Parameters_Page(int area, int) {
    if (Concrete_Parameters_Record) Widget_Add_Concrete_Parameters(area, 20, 0, Concrete_Parameters_Record);
}

void Steel_Parameters_Page(int area, int) {
    if (Steel_Parameters_Record) Widget_Add_Steel_Parameters(area, 20, 15, Steel_Parameters_Record);
}

void Widget_Set_Parameter_Link_Mode(int* mode) { Grade_Parameter_Link_Mode = mode; }
