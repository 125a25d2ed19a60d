// Hand-over of the load structure to the checks library, counts by
// category and the host's load-case interface with its limit warning.
#include "nachweise/actions/einw_handover.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "nachweise/actions/einw_delete.h"
#include "nachweise/actions/einw_lookup.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/factors/fakt_lcfactors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "platform/cp437.h"
#include "platform/message.h"

namespace {

// Kinds 1..5 as they are, accidental 99, seismic (and beyond) 100.
int Kind_Code(int kind) {
    if (kind <= 5) return kind;
    return kind == 6 ? 99 : 100;
}

// 0-based positions of the actions, kept between hand-overs to spare the
// allocation.
std::unordered_map<const Einw_Action*, int> Action_Positions;

int Action_Position(const Einw_Action* action) {
    if (!action) return -1;
    auto it = Action_Positions.find(action);
    return it == Action_Positions.end() ? -1 : it->second;
}

Einw_Loadcase* Find_Loadcase(int id) {
    return static_cast<Einw_Loadcase*>(Einw_Find_Object(EINW_KIND_LOADCASE, id));
}

}  // namespace

void Einw_Hand_Over_To_Checks(int only_loaded) {
    Einw_Refresh_Has_Loads();

    Action_Positions.clear();
    Nchw_Reset_Action_Table(Einw_Action_List.count);
    int position = 0;
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
        Action_Positions.emplace(a, position++);
        // The name field leads the record.
        Nchw_Add_Action_Item(a->number, a->name, Kind_Code(a->kind), a->category - 1, a->fatigue, a->kled_class,
                             a->kled_auto);
    }

    Einw_Renumber_Folders();
    Nchw_Reset_Folder_Table(Einw_Folder_List.count);
    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
        Nchw_Add_Folder_Item(f->name, Action_Position(f->action), f->parent ? f->parent->running_index - 1 : -1,
                             Einw_Category_Code(f), f->running_index - 1);

    Nchw_Reset_Loadcase_Table(Einw_Loadcase_List.count);
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (!l->action) continue;
        if (only_loaded && l->has_loads == 0) continue;
        Nchw_Add_Loadcase_Item(l->number, l->name, Action_Position(l->action), Einw_Group_Code(l));
    }

    Nchw_Reset_Imperfection_Table(Einw_Imperfection_List.count);
    for (const Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next)
        Nchw_Add_Imperfection_Item(m->number, m->name);

    Nchw_Number_Alternative_Groups();
}

int Einw_Count_Folders_Of_Category(int code) {
    int n = 0;
    for (const Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
        if (Einw_Category_Code(f) == code) ++n;
    return n;
}

int Einw_Count_Loadcases_Of_Category(int code) {
    int n = 0;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        if (l->folder && Einw_Category_Code(l->folder) == code) ++n;
    return n;
}

void Einw_Register_With_Factors() {
    Fakt_Set_Load_Structure(Einw_Hand_Over_To_Checks, Einw_Count_Folders_Of_Category, Einw_Count_Loadcases_Of_Category);
}

int Einw_Add_Host_Loadcase(int action_position, const char* name, int has_loads) {
    // Highest number before the new record joins the list; a list that
    // already reaches the largest int keeps it (numbers may repeat).
    long long highest = 0;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        if (l->number > highest) highest = l->number;
    const int number = highest >= INT_MAX ? INT_MAX : static_cast<int>(highest + 1);

    Einw_Loadcase* loadcase = Einw_New_Loadcase();
    if (!loadcase) return 0;
    loadcase->id = Einw_Issue_Loadcase_Id();
    loadcase->number = number;
    loadcase->has_load_pictures = 1;
    loadcase->has_loads = has_loads;
    Einw_Store_Name(loadcase->name, EINW_NAME_WIDTH, name);
    loadcase->action = Einw_Get_Action_At(action_position < 0 ? 0 : action_position);
    loadcase->group_mode = EINW_GROUP_ADDITIVE;
    loadcase->group_letter = 1;
    loadcase->folder = nullptr;
    loadcase->tree_item = nullptr;
    loadcase->comment = nullptr;
    return loadcase->id;
}

void Einw_Remove_Host_Loadcase(int id, int mode) {
    Einw_Loadcase* loadcase = Find_Loadcase(id);
    if (!loadcase) return;
    if (mode == 1) {
        loadcase->has_load_pictures = 0;
        return;
    }
    const bool was_current = Einw_Current_Loadcase == loadcase;
    Einw_Delete_Loadcase(loadcase);
    if (was_current) Einw_Current_Loadcase = nullptr;
}

void Einw_Mark_Loadcase_Loaded(int id) {
    if (Einw_Loadcase* loadcase = Find_Loadcase(id)) loadcase->has_load_pictures = 1;
}

void Einw_Set_Loadcase_Limit(int limit, const char* program_name) {
    Einw_Loadcase_Limit = limit;
    std::size_t n = program_name ? strnlen(program_name, EINW_PROGRAM_NAME_WIDTH) : 0;
    if (n) std::memcpy(Einw_Host_Program_Name, program_name, n);
    Einw_Host_Program_Name[n] = '\0';
}

void Einw_Warn_Loadcase_Limit() {
    if (Einw_Loadcase_Limit < 0) return;
    int count = 0;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) ++count;
    if (count <= Einw_Loadcase_Limit) return;

    char line[128];
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(MESSAGE_SYMBOL_WARNING, 0, 0, 0);
    std::snprintf(line, sizeof line, "Das Programm %s beschränkt die mögliche Anzahl der"_cp, Einw_Host_Program_Name);
    Fill_Message(line);
    std::snprintf(line, sizeof line, "Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert."_cp,
                  Einw_Loadcase_Limit, count);
    Fill_Message(line);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen"_cp);
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_cp);
    Draw_Message();
}
