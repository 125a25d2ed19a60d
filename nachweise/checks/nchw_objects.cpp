// Host object tables of the checks library and the explicit object lists
// collected from them or filtered against them.
#include "nachweise/checks/nchw_objects.h"

#include <cstdio>

#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/fontcodes.h"
#include "support/gui.h"
#include "support/txtkey.h"

static Nchw_Host_Objects Nchw_Host_Objects_Data;
Nchw_Host_Object_Table (&Nchw_Host_Object_Tables)[NCHW_HOST_OBJECT_KINDS] = Nchw_Host_Objects_Data.host_object_tables;
int& Nchw_Object_Kind = Nchw_Host_Objects_Data.object_kind;

namespace {

// Font code of the standard font in which labels are measured.

Nchw_Host_Object_Table* Table_Of(int kind) {
    if (kind < 0 || kind >= NCHW_HOST_OBJECT_KINDS) return nullptr;
    return &Nchw_Host_Object_Tables[kind];
}

bool In_List(const int* list, int number) {
    if (!list) return false;
    const int n = list[0];
    for (int i = 1; i <= n; ++i)
        if (list[i] == number) return true;
    return false;
}

}  // namespace

void Nchw_Reset_Host_Objects(int kind, int capacity) {
    Nchw_Host_Object_Table* table = Table_Of(kind);
    if (!table) return;
    Nchw_Free_Block(table->rows);
    *table = Nchw_Host_Object_Table{};
    if (capacity > 0) {
        table->rows = static_cast<Nchw_Host_Object_Item*>(
            Nchw_Alloc_Block(static_cast<std::size_t>(capacity), sizeof(Nchw_Host_Object_Item)));
        if (!table->rows) return;
        table->capacity = capacity;
    }
    table->handed_over = 1;
}

void Nchw_Forget_Host_Objects() {
    for (Nchw_Host_Object_Table& table : Nchw_Host_Object_Tables) {
        Nchw_Free_Block(table.rows);
    }
    Nchw_Host_Objects_Data = Nchw_Host_Objects{};
}

void Nchw_Add_Host_Object(int kind, int number, const char* name) {
    Nchw_Host_Object_Table* table = Table_Of(kind);
    if (!table || !table->rows || table->count >= table->capacity) return;
    Nchw_Host_Object_Item& row = table->rows[table->count++];
    row = Nchw_Host_Object_Item{};
    row.number = number;
    std::snprintf(row.label, sizeof row.label, "%d: %s", number, Txt_Trim_Static(name ? name : ""));
    const int width = Gui_Text_Width_In_Font(row.label, FONT_STANDARD);
    if (width > table->widest_label) table->widest_label = width;
}

int Nchw_Object_Exists(int number, int kind) {
    const Nchw_Host_Object_Table* table = Table_Of(kind);
    if (!table || !table->rows) return 0;
    for (int i = 0; i < table->count; ++i)
        if (table->rows[i].number == number) return 1;
    return 0;
}

int* Nchw_Collect_Selected_Objects() {
    const Nchw_Host_Object_Table* table = Table_Of(Nchw_Object_Kind);
    if (!table || !table->rows) return nullptr;
    int ticked = 0;
    for (int i = 0; i < table->count; ++i) ticked += table->rows[i].selected ? 1 : 0;
    if (ticked == 0) return nullptr;
    auto* list = static_cast<int*>(Nchw_Alloc_Block(static_cast<std::size_t>(ticked) + 1, sizeof(int)));
    if (!list) return nullptr;
    list[0] = ticked;
    int n = 0;
    for (int i = 0; i < table->count; ++i)
        if (table->rows[i].selected) list[++n] = table->rows[i].number;
    return list;
}

int* Nchw_Filter_Object_List(int* list, int kind) {
    Nchw_Host_Object_Table* table = Table_Of(kind);
    // Nothing to judge the list by: it stays as it is.
    if (!table || !table->handed_over) return list;
    Nchw_Object_Kind = kind;
    int kept = 0;
    for (int i = 0; i < table->count; ++i) {
        table->rows[i].selected = In_List(list, table->rows[i].number) ? 1 : 0;
        kept += table->rows[i].selected;
    }
    if (kept == 0) {
        Nchw_Free_Block(list);
        return nullptr;
    }
    // The numbers that still exist, each once, in the list's own order.
    auto* filtered = static_cast<int*>(Nchw_Alloc_Block(static_cast<std::size_t>(kept) + 1, sizeof(int)));
    // A list that cannot be made anew is not lost.
    if (!filtered) return list;
    int n = 0;
    for (int i = 1; i <= list[0] && n < kept; ++i) {
        const int number = list[i];
        bool taken = false;
        for (int j = 1; j <= n && !taken; ++j) taken = filtered[j] == number;
        if (!taken && Nchw_Object_Exists(number, kind)) filtered[++n] = number;
    }
    filtered[0] = n;
    Nchw_Free_Block(list);
    return filtered;
}
