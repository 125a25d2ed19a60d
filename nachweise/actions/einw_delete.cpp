// Deleting actions, folders, load cases and imperfections, and the load cases
// without action.
#include "nachweise/actions/einw_delete.h"

#include <cstdlib>
#include <vector>

#include "nachweise/factors/checks_records/nchw_model.h"

namespace {

// Takes the record out of its list and lowers the count.
template <class T>
void Unlink(Einw_List<T>& list, T* record) {
    if (record->prev) record->prev->next = record->next;
    else if (list.head == record) list.head = record->next;
    if (record->next) record->next->prev = record->prev;
    else if (list.tail == record) list.tail = record->prev;
    record->prev = record->next = nullptr;
    if (list.count > 0) --list.count;
}

template <class T>
T* Neighbour(T* record) {
    return record->next ? record->next : record->prev;
}

void Drop_Loadcase(Einw_Loadcase* loadcase) {
    Unlink(Einw_Loadcase_List, loadcase);
    if (Einw_Current_Loadcase == loadcase) Einw_Current_Loadcase = nullptr;
    Einw_Free_Loadcase_Record(loadcase);
}

void Drop_Folder(Einw_Folder* folder) {
    Unlink(Einw_Folder_List, folder);
    if (Einw_Current_Folder == folder) Einw_Current_Folder = nullptr;
    std::free(folder->comment);
    Nchw_Free_Block(folder);
}

// Folders whose contents are being deleted, outermost first.
void Delete_Contents(Einw_Folder* folder, std::vector<Einw_Folder*>& path) {
    path.push_back(folder);
    for (Einw_Folder* f = Einw_Folder_List.head; f;) {
        if (f->parent != folder) {
            f = f->next;
            continue;
        }
        bool in_progress = false;
        for (Einw_Folder* p : path) in_progress = in_progress || p == f;
        if (in_progress) {
            // A cycle in the parent chain: the folder is deleted by whoever
            // started on it; here it only loses its parent.
            f->parent = nullptr;
            f = f->next;
            continue;
        }
        Delete_Contents(f, path);
        // Only now is f's successor certain to be alive: the recursion may
        // have freed the folders that followed f.
        Einw_Folder* next = f->next;
        Drop_Folder(f);
        f = next;
    }
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l;) {
        Einw_Loadcase* next = l->next;
        if (l->folder == folder) Drop_Loadcase(l);
        l = next;
    }
    path.pop_back();
}

}  // namespace

void Einw_Delete_Folder_Contents(Einw_Folder* folder) {
    if (!folder) return;
    std::vector<Einw_Folder*> path;
    Delete_Contents(folder, path);
}

Einw_Action* Einw_Delete_Action(Einw_Action* action) {
    if (!action) return nullptr;
    const bool was_current = Einw_Current_Action == action;
    Einw_Action* neighbour = Neighbour(action);
    Unlink(Einw_Action_List, action);
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (l->action != action) continue;
        l->action = nullptr;
        l->folder = nullptr;
    }
    for (Einw_Folder* f = Einw_Folder_List.head; f;) {
        if (f->action != action) {
            f = f->next;
            continue;
        }
        Einw_Delete_Folder_Contents(f);
        Einw_Folder* next = f->next;  // after the subtree is gone (see above)
        Drop_Folder(f);
        f = next;
    }
    if (was_current) Einw_Current_Action = neighbour;
    std::free(action->comment);
    Nchw_Free_Block(action);
    return neighbour;
}

Einw_Folder* Einw_Delete_Folder(Einw_Folder* folder) {
    if (!folder) return nullptr;
    const bool was_current = Einw_Current_Folder == folder;
    Einw_Delete_Folder_Contents(folder);
    Einw_Folder* neighbour = Neighbour(folder);
    Drop_Folder(folder);
    if (was_current) Einw_Current_Folder = neighbour;
    return neighbour;
}

Einw_Loadcase* Einw_Delete_Loadcase(Einw_Loadcase* loadcase) {
    if (!loadcase) return nullptr;
    const bool was_current = Einw_Current_Loadcase == loadcase;
    Einw_Loadcase* neighbour = Neighbour(loadcase);
    Drop_Loadcase(loadcase);
    if (was_current) Einw_Current_Loadcase = neighbour;
    return neighbour;
}

Einw_Imperfection* Einw_Delete_Imperfection(Einw_Imperfection* imperfection) {
    if (!imperfection) return nullptr;
    const bool was_current = Einw_Current_Imperfection == imperfection;
    Einw_Imperfection* neighbour = Neighbour(imperfection);
    Unlink(Einw_Imperfection_List, imperfection);
    if (was_current) Einw_Current_Imperfection = neighbour;
    Einw_Free_Imperfection_Record(imperfection);
    return neighbour;
}

int Einw_Delete_Unassigned_Loadcases() {
    int deleted = 0;
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l;) {
        Einw_Loadcase* next = l->next;
        if (!l->action) {
            Drop_Loadcase(l);
            ++deleted;
        }
        l = next;
    }
    return deleted;
}
