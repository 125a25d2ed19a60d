// Lookups, counts, labels and choice lists of the actions library.
#include "nachweise/actions/einw_lookup.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_texts.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/txtkey.h"

namespace {

template <class T>
T* Find_By_Id(const Einw_List<T>& list, int id) {
    for (T* r = list.head; r; r = r->next)
        if (r->id == id) return r;
    return nullptr;
}

template <class T>
T* At(const Einw_List<T>& list, int n) {
    if (n < 0) return nullptr;
    T* r = list.head;
    for (int i = 0; r && i < n; ++i) r = r->next;
    return r;
}

template <class T>
int Position_Of(const Einw_List<T>& list, int id) {
    int i = 0;
    for (T* r = list.head; r; r = r->next, ++i)
        if (r->id == id) return i;
    return -1;
}

template <class T>
int Id_By_Number(const Einw_List<T>& list, int number) {
    for (T* r = list.head; r; r = r->next)
        if (r->number == number) return r->id;
    return 0;
}

// Copies the text into the buffer of the size, cut to fit and terminated.
void Copy_To(char* buffer, int size, const char* text) {
    if (!buffer || size <= 0) return;
    std::size_t n = strnlen(text ? text : "", static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text ? text : "", n);
    buffer[n] = '\0';
}

template <class T>
void Build_Labels(T* record) {
    std::snprintf(record->number_label, sizeof record->number_label, "%3d", record->number);
    std::snprintf(record->list_label, sizeof record->list_label, "%d: %s", record->number,
                  Txt_Trim_Static(record->name));
}

template <class T>
int Fill_List(const Einw_List<T>& list, int handle, int activity, bool numbers, int add_new) {
    Truncate_Stringlist_of_PS(handle, 0, 15);
    Resize_Stringlist_of_PS(handle, numbers ? list.count + 1 : list.count);
    for (T* r = list.head; r; r = r->next) {
        Build_Labels(r);
        Fill_Stringlist_of_PS(handle, numbers ? r->number_label : r->list_label, BLACK_CI);
    }
    if (numbers && add_new) Fill_Stringlist_of_PS(handle, "neu", RED_CI);
    Change_Activity_PS(handle, activity);
    return list.count;
}

std::vector<Area_Choice_Entry> Action_Choice;

void Propagate(Einw_Folder* folder, int depth) {
    // A parent chain never runs longer than the folder list; the bound keeps
    // a damaged structure from recursing without end.
    if (depth > Einw_Folder_List.count) return;
    for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) {
        if (f->parent != folder || f == folder) continue;
        f->action = folder->action;
        Propagate(f, depth + 1);
    }
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        if (l->folder == folder) l->action = folder->action;
}

}  // namespace

Einw_Action* Einw_Get_Action_At(int n) { return At(Einw_Action_List, n); }

void Einw_Get_Counts(int* actions, int* loadcases, int* imperfections) {
    if (actions) *actions = Einw_Action_List.count;
    if (loadcases) *loadcases = Einw_Loadcase_List.count;
    if (imperfections) *imperfections = Einw_Imperfection_List.count;
}

int Einw_Count_Objects(int kind) {
    if (kind == EINW_KIND_LOADCASE) return Einw_Loadcase_List.count;
    if (kind == EINW_KIND_IMPERFECTION) return Einw_Imperfection_List.count;
    return 0;
}

int Einw_Get_Object_Position(int kind, int id) {
    if (kind == EINW_KIND_LOADCASE) return Position_Of(Einw_Loadcase_List, id);
    if (kind == EINW_KIND_IMPERFECTION) return Position_Of(Einw_Imperfection_List, id);
    return -1;
}

int Einw_Get_Object_Id_At(int kind, int n) {
    if (kind == EINW_KIND_LOADCASE) {
        const Einw_Loadcase* l = At(Einw_Loadcase_List, n);
        return l ? l->id : -1;
    }
    if (kind == EINW_KIND_IMPERFECTION) {
        const Einw_Imperfection* m = At(Einw_Imperfection_List, n);
        return m ? m->id : -1;
    }
    return -1;
}

int Einw_Get_Object_Id_By_Number(int kind, int number) {
    if (kind == EINW_KIND_LOADCASE) return Id_By_Number(Einw_Loadcase_List, number);
    if (kind == EINW_KIND_IMPERFECTION) return Id_By_Number(Einw_Imperfection_List, number);
    return 0;
}

int Einw_Get_Object_Number(int kind, int id) {
    if (kind == EINW_KIND_LOADCASE) {
        const Einw_Loadcase* l = Find_By_Id(Einw_Loadcase_List, id);
        return l ? l->number : 0;
    }
    if (kind == EINW_KIND_IMPERFECTION) {
        const Einw_Imperfection* m = Find_By_Id(Einw_Imperfection_List, id);
        return m ? m->number : 0;
    }
    return 0;
}

void* Einw_Find_Object(int kind, int id) {
    if (kind == EINW_KIND_LOADCASE) return Find_By_Id(Einw_Loadcase_List, id);
    if (kind == EINW_KIND_IMPERFECTION) return Find_By_Id(Einw_Imperfection_List, id);
    return nullptr;
}

void* Einw_Get_Loadcase_Host_Data(int id) {
    const Einw_Loadcase* l = Find_By_Id(Einw_Loadcase_List, id);
    return l ? l->host_data : nullptr;
}

void* Einw_Get_Imperfection_Host_Data(int id) {
    const Einw_Imperfection* m = Find_By_Id(Einw_Imperfection_List, id);
    return m ? m->host_data : nullptr;
}

const char* Einw_Get_Action_Comment(int id) {
    const Einw_Action* a = Find_By_Id(Einw_Action_List, id);
    return a ? a->comment : nullptr;
}

const char* Einw_Get_Loadcase_Comment(int id) {
    const Einw_Loadcase* l = Find_By_Id(Einw_Loadcase_List, id);
    return l ? l->comment : nullptr;
}

const char* Einw_Get_Imperfection_Comment(int id) {
    const Einw_Imperfection* m = Find_By_Id(Einw_Imperfection_List, id);
    return m ? m->comment : nullptr;
}

int Einw_Get_Loadcase_Action_Id(int id) {
    const Einw_Loadcase* l = Find_By_Id(Einw_Loadcase_List, id);
    return l && l->action ? l->action->id : 0;
}

int Einw_Get_Action_Info(int id, int* number, int* kind, int* category) {
    const Einw_Action* a = Find_By_Id(Einw_Action_List, id);
    if (!a) return 0;
    if (number) *number = a->number;
    if (kind) *kind = a->kind;
    if (category) *category = a->category;
    return 1;
}

int Einw_Get_Folder_Index(const Einw_Folder* folder) { return folder ? folder->running_index : 0; }

Einw_Folder* Einw_Find_Folder_By_Index(int index) {
    if (index == 0) return nullptr;
    for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
        if (f->running_index == index) return f;
    return nullptr;
}

void Einw_Build_Loadcase_Labels(Einw_Loadcase* loadcase) {
    if (loadcase) Build_Labels(loadcase);
}

void Einw_Build_Imperfection_Labels(Einw_Imperfection* imperfection) {
    if (imperfection) Build_Labels(imperfection);
}

int Einw_Get_Loadcase_Group(int id, const char** label, int* number, int* mode, int* letter) {
    Einw_Loadcase* l = Find_By_Id(Einw_Loadcase_List, id);
    if (!l) return 0;
    Build_Labels(l);
    if (label) *label = l->list_label;
    if (number) *number = l->number;
    if (l->folder) {
        if (mode) *mode = l->folder->type;
        if (letter) *letter = l->folder->type == EINW_FOLDER_BRIDGE ? l->folder->bridge_category : 0;
    } else {
        if (mode) *mode = l->group_mode;
        if (letter) *letter = l->group_letter;
    }
    return 1;
}

int Einw_Get_Imperfection_Info(int id, const char** label, int* number, int* type) {
    if (label) *label = " ??? ";
    if (number) *number = 0;
    if (type) *type = 0;
    Einw_Imperfection* m = Find_By_Id(Einw_Imperfection_List, id);
    if (!m) return 0;
    Build_Labels(m);
    if (label) *label = m->list_label;
    if (number) *number = m->number;
    if (type) *type = m->type;
    return 1;
}

int Einw_Get_Loadcase_Info(int id, int* number, char* name, int name_size, int* group_a, int* group_b,
                           int* action_number, char* action_name, int action_name_size, char* type_text,
                           int type_text_size) {
    const Einw_Loadcase* l = Find_By_Id(Einw_Loadcase_List, id);
    if (!l) {
        if (number) *number = 0;
        if (group_a) *group_a = 0;
        if (group_b) *group_b = 0;
        if (action_number) *action_number = 0;
        Copy_To(name, name_size, "");
        Copy_To(action_name, action_name_size, "");
        Copy_To(type_text, type_text_size, "");
        return 0;
    }
    if (number) *number = l->number;
    if (l->folder) {
        if (group_a) *group_a = l->folder->type + 1;
        if (group_b) *group_b = 99;
    } else {
        if (group_a) *group_a = l->group_mode;
        if (group_b) *group_b = l->group_letter;
    }
    Copy_To(name, name_size, l->name);
    if (l->action) {
        if (action_number) *action_number = l->action->number;
        Copy_To(action_name, action_name_size, l->action->name);
        Copy_To(type_text, type_text_size, Einw_Get_Action_Type_Text(l->action->kind, l->action->category));
    } else {
        if (action_number) *action_number = 0;
        Copy_To(action_name, action_name_size, "keine Zuordnung");
        Copy_To(type_text, type_text_size, "wird bei den Nachweisen nicht berücksichtigt"_cp);
    }
    return 1;
}

int Einw_Fill_Number_List(int kind, int list, int activity, int add_new) {
    if (kind == EINW_KIND_LOADCASE) return Fill_List(Einw_Loadcase_List, list, activity, true, add_new);
    if (kind == EINW_KIND_IMPERFECTION) return Fill_List(Einw_Imperfection_List, list, activity, true, add_new);
    return 0;
}

int Einw_Fill_Name_List(int kind, int list, int activity) {
    if (kind == EINW_KIND_LOADCASE) return Fill_List(Einw_Loadcase_List, list, activity, false, 0);
    if (kind == EINW_KIND_IMPERFECTION) return Fill_List(Einw_Imperfection_List, list, activity, false, 0);
    return 0;
}

const Area_Choice_Entry* Einw_Make_Action_Choice(int* count, int with_none) {
    Action_Choice.clear();
    for (const Einw_Action* a = Einw_Action_List.head; a; a = a->next)
        Action_Choice.push_back(Area_Choice_Entry{BLACK_CI, a->name});
    if (with_none) Action_Choice.push_back(Area_Choice_Entry{Nearest_Color_Index(200, 0, 0), "(keine Zuordnung)"});
    if (count) *count = static_cast<int>(Action_Choice.size());
    return Action_Choice.empty() ? nullptr : Action_Choice.data();
}

void Einw_Replace_Apostrophes(char* text) {
    if (!text) return;
    for (char* p = text; *p; ++p)
        if (*p == '\'') *p = '`';
}

void Einw_Propagate_Folder_Action(Einw_Folder* folder) {
    if (folder) Propagate(folder, 0);
}
