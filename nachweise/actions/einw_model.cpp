// The actions library's lists, settings, constructors, freeing, alternative
// groups, remembered selection and load-duration rule.
#include "nachweise/actions/einw_model.h"

#include <cstdlib>
#include <cstring>

#include "nachweise/actions/einw_hooks.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/message.h"
#include "platform/treeview.h"
#include "support/strtool.h"

static Einw_Structure_State Einw_Structure;
static Einw_Host_State Einw_Host;
static Einw_Selection_State Einw_Selection;

Einw_List<Einw_Action>& Einw_Action_List = Einw_Structure.actions;
Einw_List<Einw_Folder>& Einw_Folder_List = Einw_Structure.folders;
Einw_List<Einw_Loadcase>& Einw_Loadcase_List = Einw_Structure.loadcases;
Einw_List<Einw_Imperfection>& Einw_Imperfection_List = Einw_Structure.imperfections;

Einw_Settings_Record& Einw_Settings = Einw_Host.settings;

int& Einw_Last_Action_Id = Einw_Structure.last_action_id;
int& Einw_Last_Loadcase_Id = Einw_Structure.last_loadcase_id;
int& Einw_Last_Imperfection_Id = Einw_Structure.last_imperfection_id;

Einw_Action*& Einw_Current_Action = Einw_Structure.current_action;
Einw_Folder*& Einw_Current_Folder = Einw_Structure.current_folder;
Einw_Loadcase*& Einw_Current_Loadcase = Einw_Structure.current_loadcase;
Einw_Imperfection*& Einw_Current_Imperfection = Einw_Structure.current_imperfection;

int& Einw_Protected_Action_Id = Einw_Selection.protected_action_id;
int& Einw_Protected_Loadcase_Id = Einw_Selection.protected_loadcase_id;
int& Einw_Protected_Imperfection_Id = Einw_Selection.protected_imperfection_id;

char (&Einw_Group_Names)[EINW_GROUP_COUNT][EINW_GROUP_SLOT] = Einw_Host.group_names;
int& Einw_Imperfection_Types = Einw_Host.imperfection_types;
char (&Einw_Help_Key)[EINW_HELP_KEY_WIDTH + 1] = Einw_Host.help_key;
int (&Einw_Comment_Flags)[4] = Einw_Host.comment_flags;
int& Einw_Fatigue_Switch = Einw_Host.fatigue_switch;
int& Einw_Kled_Switch = Einw_Host.kled_switch;
Einw_Import_Fct& Einw_Import_Callback = Einw_Host.import_callback;
int& Einw_Loadcase_Limit = Einw_Host.loadcase_limit;
char (&Einw_Host_Program_Name)[EINW_PROGRAM_NAME_WIDTH + 1] = Einw_Host.host_program_name;

namespace {

void Show_Alloc_Error(const char* line) {
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message("Sorry");
    Fill_Message(line);
    Draw_Message();
}

template <class T>
T* Alloc_Record(const char* what) {
    auto* record = static_cast<T*>(Nchw_Alloc_Block(1, sizeof(T)));
    if (!record) Show_Alloc_Error(what);
    return record;
}

template <class T>
void Link_Tail(Einw_List<T>& list, T* record) {
    record->prev = list.tail;
    record->next = nullptr;
    if (list.tail) list.tail->next = record;
    else list.head = record;
    list.tail = record;
    ++list.count;
}

template <class T>
int Next_Number(const Einw_List<T>& list) {
    int highest = 0;
    bool any = false;
    for (const T* r = list.head; r; r = r->next) {
        if (!any || r->number > highest) highest = r->number;
        any = true;
    }
    return any ? highest + 1 : 1;
}

}  // namespace

// ---- Constructors ----------------------------------------------------------------

Einw_Action* Einw_New_Action() {
    auto* action = Alloc_Record<Einw_Action>("Einwirkung kann nicht erzeugt werden");
    if (!action) return nullptr;
    action->fatigue = 1;
    action->kled_auto = 1;
    action->kled_class = Einw_Action_List.head ? 2 : 0;
    action->open_state = EINW_OPEN;
    Einw_Store_Name(action->name, EINW_NAME_WIDTH, "");
    Link_Tail(Einw_Action_List, action);
    return action;
}

Einw_Folder* Einw_New_Folder() {
    auto* folder = Alloc_Record<Einw_Folder>("Ordner kann nicht erzeugt werden");
    if (!folder) return nullptr;
    folder->type = EINW_FOLDER_ADDITIVE;
    folder->open_state = EINW_OPEN;
    Einw_Store_Name(folder->name, EINW_FOLDER_NAME_WIDTH, "");
    Link_Tail(Einw_Folder_List, folder);
    return folder;
}

Einw_Loadcase* Einw_New_Loadcase() {
    auto* loadcase = Alloc_Record<Einw_Loadcase>("Lastfall kann nicht erzeugt werden");
    if (!loadcase) return nullptr;
    loadcase->host_data = Assist_New_Loadcase_Data();
    loadcase->group_mode = EINW_GROUP_ADDITIVE;
    loadcase->group_letter = 1;
    Einw_Store_Name(loadcase->name, EINW_NAME_WIDTH, "");
    Link_Tail(Einw_Loadcase_List, loadcase);
    return loadcase;
}

Einw_Imperfection* Einw_New_Imperfection() {
    auto* imperfection = Alloc_Record<Einw_Imperfection>("Imperfektion kann nicht erzeugt werden");
    if (!imperfection) return nullptr;
    imperfection->host_data = Assist_New_Imperfection_Data();
    imperfection->type = 1;
    imperfection->reserved = 1;
    imperfection->eigenmode = 1;
    imperfection->eccentricity = 0.0;
    imperfection->creep = 2.5;
    Einw_Store_Name(imperfection->name, EINW_NAME_WIDTH, "");
    Link_Tail(Einw_Imperfection_List, imperfection);
    return imperfection;
}

int Einw_Issue_Action_Id() { return ++Einw_Last_Action_Id; }
int Einw_Issue_Loadcase_Id() { return ++Einw_Last_Loadcase_Id; }
int Einw_Issue_Imperfection_Id() { return ++Einw_Last_Imperfection_Id; }

int Einw_Next_Action_Number() { return Next_Number(Einw_Action_List); }
int Einw_Next_Loadcase_Number() { return Next_Number(Einw_Loadcase_List); }
int Einw_Next_Imperfection_Number() { return Next_Number(Einw_Imperfection_List); }

void Einw_Store_Name(char* field, int width, const char* name) {
    if (!field || width <= 0) return;
    std::size_t n = name ? strnlen(name, static_cast<std::size_t>(width)) : 0;
    if (n) std::memcpy(field, name, n);
    std::memset(field + n, ' ', static_cast<std::size_t>(width) - n);
    field[width] = '\0';
}

// ---- Freeing ---------------------------------------------------------------------

void Einw_Free_Loadcase_Record(Einw_Loadcase* loadcase) {
    if (!loadcase) return;
    std::free(loadcase->comment);
    Assist_Free_Loadcase_Data(loadcase->host_data);
    Nchw_Free_Block(loadcase);
}

void Einw_Free_Imperfection_Record(Einw_Imperfection* imperfection) {
    if (!imperfection) return;
    std::free(imperfection->comment);
    Nchw_Free_Block(imperfection->entries);
    Assist_Free_Imperfection_Data(imperfection->host_data);
    Nchw_Free_Block(imperfection);
}

void Einw_Free_All() {
    // Tree items first: load cases (leaves), then actions with their folder
    // subtrees, then imperfections; each stored item becomes 0.
    TreeView* tree = Einw_Settings.tree;
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (tree && l->tree_item) removeTreeViewElement(tree, l->tree_item);
        l->tree_item = nullptr;
    }
    for (Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
        if (tree && a->tree_item) removeTreeViewElement(tree, a->tree_item);
        a->tree_item = nullptr;
    }
    for (Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) {
        if (tree && m->tree_item) removeTreeViewElement(tree, m->tree_item);
        m->tree_item = nullptr;
    }

    for (Einw_Action* a = Einw_Action_List.head; a;) {
        Einw_Action* next = a->next;
        std::free(a->comment);
        Nchw_Free_Block(a);
        a = next;
    }
    for (Einw_Folder* f = Einw_Folder_List.head; f;) {
        Einw_Folder* next = f->next;
        std::free(f->comment);
        Nchw_Free_Block(f);
        f = next;
    }
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l;) {
        Einw_Loadcase* next = l->next;
        Einw_Free_Loadcase_Record(l);
        l = next;
    }
    for (Einw_Imperfection* m = Einw_Imperfection_List.head; m;) {
        Einw_Imperfection* next = m->next;
        Einw_Free_Imperfection_Record(m);
        m = next;
    }
    Einw_Structure = Einw_Structure_State{};
}

void Einw_Forget_Library() {
    // The host's record first: without a tree the freeing leaves the tree
    // items alone. The tree view a sheet left built goes with it.
    TreeView* const tree = Einw_Settings.tree;
    Einw_Host = Einw_Host_State{};
    if (tree) deleteTreeView(tree);
    Einw_Free_All();
    Einw_Selection = Einw_Selection_State{};
}

// ---- Settings --------------------------------------------------------------------

void Einw_Set_View_Norm(int view_norm, int imperfection_types) {
    Einw_Settings.view_norm = view_norm;
    Einw_Imperfection_Types = imperfection_types;
}

void Einw_Set_Help_Key(const char* key) {
    if (key) Str_Copy_Cut(Einw_Help_Key, sizeof Einw_Help_Key, key);
}

void Einw_Set_Comment_Flags(int actions, int folders, int loadcases, int imperfections) {
    Einw_Comment_Flags[0] = actions;
    Einw_Comment_Flags[1] = folders;
    Einw_Comment_Flags[2] = loadcases;
    Einw_Comment_Flags[3] = imperfections;
}

void Einw_Enable_Fatigue_Flag(int on) { Einw_Fatigue_Switch = on; }

void Einw_Enable_Kled(int on) { Einw_Kled_Switch = on; }

void Einw_Set_Import_Callback(Einw_Import_Fct callback) { Einw_Import_Callback = callback; }

Einw_Has_Loads_Fct Einw_Set_Has_Loads_Callback(Einw_Has_Loads_Fct callback) {
    Einw_Settings.has_loads = callback;
    return Einw_Settings.has_loads;
}

void Einw_Refresh_Has_Loads() {
    Einw_Has_Loads_Fct ask = Einw_Settings.has_loads;
    if (!ask) return;
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) l->has_loads = ask(l->id);
}

// ---- Alternative groups ----------------------------------------------------------

const char* Einw_Get_Group_Name(unsigned group) {
    if (group >= static_cast<unsigned>(EINW_GROUP_COUNT)) return "";
    return Einw_Group_Names[group];
}

int Einw_Set_Group_Name(unsigned group, const char* text) {
    if (group >= static_cast<unsigned>(EINW_GROUP_COUNT)) return 0;
    char* slot = Einw_Group_Names[group];
    slot[0] = static_cast<char>('A' + group);
    slot[1] = ':';
    slot[2] = ' ';
    Str_Copy_Cut(slot + 3, EINW_GROUP_TEXT_WIDTH + 1, text);
    slot[EINW_GROUP_SLOT - 1] = '\0';
    return 1;
}

// ---- Remembered selection --------------------------------------------------------

int Einw_Set_Selected_Action(int id) {
    int old = Einw_Selection.selected_action;
    Einw_Selection.selected_action = id;
    return old;
}

int Einw_Set_Selected_Loadcase(int id) {
    int old = Einw_Selection.selected_loadcase;
    Einw_Selection.selected_loadcase = id;
    return old;
}

int Einw_Set_Selected_Imperfection(int id) {
    int old = Einw_Selection.selected_imperfection;
    Einw_Selection.selected_imperfection = id;
    return old;
}

int Einw_Get_Selected_Action() { return Einw_Selection.selected_action; }
int Einw_Get_Selected_Loadcase() { return Einw_Selection.selected_loadcase; }
int Einw_Get_Selected_Imperfection() { return Einw_Selection.selected_imperfection; }

// ---- Codes handed to the checks library --------------------------------------------

int Einw_Category_Code(const Einw_Folder* folder) {
    if (!folder) return 0;
    if (folder->type <= EINW_FOLDER_ALTERNATIVE) return folder->type;
    return 101 + folder->bridge_category;
}

int Einw_Group_Code(const Einw_Loadcase* loadcase) {
    if (!loadcase) return 0;
    if (loadcase->folder) return -loadcase->folder->running_index;
    if (loadcase->group_mode == EINW_GROUP_ALTERNATIVE) return loadcase->group_letter;
    return 0;
}

void Einw_Renumber_Folders() {
    int index = 0;
    for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) f->running_index = ++index;
}

// ---- Load duration -------------------------------------------------------------

int Einw_Derived_Kled_Class(int kind, int category) {
    switch (kind) {
    case 1:
    case 3:
    case 5:
        return 0;
    case 2:
        switch (category) {
        case 3:
            return 1;
        case 4:
        case 5:
        case 9:
            return 2;
        case 6:
        case 8:
            return 3;
        case 7:
            // Only the value 1 means a site above NN + 1000 m.
            return Nchw_Snow_Switch == 1 ? 2 : 3;
        case 10:
            return 0;
        default:
            return 2;
        }
    case 4:
        return category == 10 ? 0 : 2;
    case 6:
    case 7:
        return 4;
    default:
        return 2;
    }
}

void Einw_Derive_Kled_Classes() {
    for (Einw_Action* a = Einw_Action_List.head; a; a = a->next)
        if (a->kled_auto) a->kled_class = Einw_Derived_Kled_Class(a->kind, a->category);
}
