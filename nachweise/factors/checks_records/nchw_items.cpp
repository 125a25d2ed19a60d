// The item tables of actions, folders, load cases and imperfections that the
// actions library hands over, their labels and label widths, the finds by
// number and the numbering of the alternative groups.
#include "nachweise/factors/checks_records/nchw_items.h"

#include <cstdio>
#include <cstring>

#include "nachweise/factors/fakt_category.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/host.h"
#include "support/strtool.h"
#include "support/txtkey.h"

Nchw_Item_Table<Nchw_Action_Item> Nchw_Action_Table = {nullptr, 0, 0};
Nchw_Item_Table<Nchw_Folder_Item> Nchw_Folder_Table = {nullptr, 0, 0};
Nchw_Item_Table<Nchw_Loadcase_Item> Nchw_Loadcase_Table = {nullptr, 0, 0};
Nchw_Item_Table<Nchw_Imperfection_Item> Nchw_Imperfection_Table = {nullptr, 0, 0};

int Nchw_Action_Label_Width = 0;
int Nchw_Folder_Label_Width = 0;
int Nchw_Loadcase_Label_Width = 0;

int Nchw_Variable_Action_Count = 0;
int Nchw_Highest_Group = 10;

namespace {

// First group number of the alternative folders; 1..10 are the groups A..J.
constexpr int FIRST_FOLDER_GROUP = 11;

template <class Row>
void Reset_Table(Nchw_Item_Table<Row>& table, int capacity) {
    Nchw_Free_Block(table.rows);
    table.rows = nullptr;
    table.count = 0;
    table.capacity = 0;
    if (capacity <= 0) return;
    table.rows = static_cast<Row*>(Nchw_Alloc_Block(static_cast<std::size_t>(capacity), sizeof(Row)));
    if (table.rows) table.capacity = capacity;
}

// The next free row, cleared, or none when the table has no room.
template <class Row>
Row* Next_Row(Nchw_Item_Table<Row>& table) {
    if (!table.rows || table.count >= table.capacity) return nullptr;
    Row* row = &table.rows[table.count];
    std::memset(row, 0, sizeof(Row));
    return row;
}

// The action row of an index, or none when the index is no row.
Nchw_Action_Item* Action_Row(int index) {
    if (index < 0 || index >= Nchw_Action_Table.count || !Nchw_Action_Table.rows) return nullptr;
    return &Nchw_Action_Table.rows[index];
}

// "%d: %s" of the number and the trimmed name, cut to 30 characters.
void Make_Label(char (&label)[31], int number, const char* name) {
    std::snprintf(label, sizeof label, "%d: %s", number, Str_Trim(name).c_str());
}

// Raises width to the text's width in the standard font.
void Raise_Width(int& width, const char* text) {
    const int w = Host().label_width_standard ? Host().label_width_standard(text) : 0;
    if (w > width) width = w;
}

template <class Row>
Row* Find_By_Number(Nchw_Item_Table<Row>& table, int number) {
    if (!table.rows) return nullptr;
    for (int i = 0; i < table.count; ++i)
        if (table.rows[i].number == number) return &table.rows[i];
    return nullptr;
}

}  // namespace

// ---- Resets --------------------------------------------------------------------

void Nchw_Reset_Action_Table(int capacity) {
    Reset_Table(Nchw_Action_Table, capacity);
    Nchw_Action_Label_Width = 0;
    Nchw_Variable_Action_Count = 0;
}

void Nchw_Reset_Folder_Table(int capacity) {
    Reset_Table(Nchw_Folder_Table, capacity);
    Nchw_Folder_Label_Width = 0;
}

void Nchw_Reset_Loadcase_Table(int capacity) {
    Reset_Table(Nchw_Loadcase_Table, capacity);
    Nchw_Loadcase_Label_Width = 0;
}

void Nchw_Reset_Imperfection_Table(int capacity) {
    if (capacity > 0) {
        // The heading of the imperfection block of the selection lists.
        const int w = Host().label_width_current ? Host().label_width_current("Imperfektionen") : 0;
        if (w > Nchw_Loadcase_Label_Width) Nchw_Loadcase_Label_Width = w;
    }
    Reset_Table(Nchw_Imperfection_Table, capacity);
}

// ---- Adding rows ---------------------------------------------------------------

void Nchw_Add_Action_Item(int number, const char* name, int kind, int psi_index, int fatigue,
                          int duration_class, int duration_auto) {
    Nchw_Action_Item* row = Next_Row(Nchw_Action_Table);
    if (!row) return;
    row->index = Nchw_Action_Table.count;
    row->number = number;
    row->selected = 0;
    Make_Label(row->label, number, name);
    row->kind = kind;
    row->psi_index = psi_index;
    row->fatigue = fatigue;
    row->duration_class = duration_class;
    row->duration_auto = duration_auto;
    if (kind > 1) ++Nchw_Variable_Action_Count;
    Raise_Width(Nchw_Action_Label_Width, row->label);
    ++Nchw_Action_Table.count;
}

void Nchw_Add_Folder_Item(const char* name, int action_index, int parent_index, int category,
                          int own_index) {
    Nchw_Action_Item* action = Action_Row(action_index);
    if (!action) return;
    Nchw_Folder_Item* row = Next_Row(Nchw_Folder_Table);
    if (!row) return;
    row->category = category;
    row->group = 0;
    row->own_index = own_index;
    row->parent = parent_index;
    std::snprintf(row->name, sizeof row->name, "%s", Str_Trim(name).c_str());
    row->parent_row = nullptr;
    row->action_row = action;
    Raise_Width(Nchw_Folder_Label_Width, row->name);
    ++Nchw_Folder_Table.count;
}

void Nchw_Add_Loadcase_Item(int number, const char* name, int action_index, int group_code) {
    Nchw_Action_Item* action = Action_Row(action_index);
    if (!action) return;
    Nchw_Loadcase_Item* row = Next_Row(Nchw_Loadcase_Table);
    if (!row) return;
    row->number = number;
    row->selected = 0;
    row->unfavourable = 1;
    Make_Label(row->label, number, name);
    row->action_row = action;
    row->folder_row = nullptr;
    row->group = 0;
    if (group_code < 0) {
        // -1 - code, computed without overflow for the smallest int.
        int own_index = -(group_code + 1);
        for (int i = 0; i < Nchw_Folder_Table.count && Nchw_Folder_Table.rows; ++i) {
            if (Nchw_Folder_Table.rows[i].own_index == own_index) {
                row->folder_row = &Nchw_Folder_Table.rows[i];
                break;
            }
        }
    } else {
        row->group = group_code;
    }
    Raise_Width(Nchw_Loadcase_Label_Width, row->label);
    ++Nchw_Loadcase_Table.count;
}

void Nchw_Add_Imperfection_Item(int number, const char* name) {
    Nchw_Imperfection_Item* row = Next_Row(Nchw_Imperfection_Table);
    if (!row) return;
    row->number = number;
    row->selected = 0;
    // Load collectives hold imperfections as negative numbers.
    long long shown = -static_cast<long long>(number);
    std::snprintf(row->label, sizeof row->label, "%lld: %s", shown, Str_Trim(name).c_str());
    Raise_Width(Nchw_Loadcase_Label_Width, row->label);
    ++Nchw_Imperfection_Table.count;
}

// ---- Finds -------------------------------------------------------------------------

Nchw_Action_Item* Nchw_Find_Action_Item(int number) {
    return Find_By_Number(Nchw_Action_Table, number);
}

Nchw_Loadcase_Item* Nchw_Find_Loadcase_Item(int number) {
    return Find_By_Number(Nchw_Loadcase_Table, number);
}

Nchw_Imperfection_Item* Nchw_Find_Imperfection_Item(int number) {
    return Find_By_Number(Nchw_Imperfection_Table, number);
}

// ---- Alternative groups ----------------------------------------------------------------

void Nchw_Number_Alternative_Groups() {
    Nchw_Folder_Item* folders = Nchw_Folder_Table.rows;
    const int n = folders ? Nchw_Folder_Table.count : 0;

    // Parent links: the first other folder whose own index is the parent's.
    for (int i = 0; i < n; ++i) {
        Nchw_Folder_Item& f = folders[i];
        if (f.parent < 0) continue;
        f.parent_row = nullptr;
        for (int j = 0; j < n; ++j) {
            if (j != i && folders[j].own_index == f.parent) {
                f.parent_row = &folders[j];
                break;
            }
        }
    }

    // Own group numbers, held in the group field until the last pass.
    int next = FIRST_FOLDER_GROUP;
    for (int i = 0; i < n; ++i) {
        Nchw_Folder_Item& f = folders[i];
        bool alternative =
            f.category == 1 || (f.category > 100 && Fakt_Is_Alternative_Category(f.category));
        f.group = alternative ? next++ : 0;
    }
    Nchw_Highest_Group = next - 1;  // 10 when none was given out

    // A load case in a folder belongs to that folder's group.
    if (Nchw_Loadcase_Table.rows) {
        for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
            Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
            if (lc.folder_row) lc.group = lc.folder_row->group;
        }
    }

    // A folder is a member of its parent's group: read every parent's own
    // number before any group field is overwritten.
    for (int i = 0; i < n; ++i)
        folders[i].parent = folders[i].parent_row ? folders[i].parent_row->group : 0;
    for (int i = 0; i < n; ++i) folders[i].group = folders[i].parent;
}

int Nchw_Loadcase_Count() { return Nchw_Loadcase_Table.rows ? Nchw_Loadcase_Table.count : 0; }

int Nchw_Imperfection_Count() { return Nchw_Imperfection_Table.rows ? Nchw_Imperfection_Table.count : 0; }
