// Sorting the action and load-case lists, numbering folder subtrees and the
// renumbering dialog.
#include "nachweise/actions/einw_sort.h"

#include <vector>

#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"

namespace {

// Exchanges the places of a and b (a before b) in the list.
template <class T>
void Exchange(Einw_List<T>& list, T* a, T* b) {
    T* a_prev = a->prev;
    T* b_next = b->next;
    if (a->next == b) {
        b->prev = a_prev;
        b->next = a;
        a->prev = b;
        a->next = b_next;
    } else {
        T* a_next = a->next;
        T* b_prev = b->prev;
        b->prev = a_prev;
        b->next = a_next;
        a_next->prev = b;
        a->prev = b_prev;
        a->next = b_next;
        b_prev->next = a;
    }
    if (a_prev) a_prev->next = b;
    else list.head = b;
    if (b_next) b_next->prev = a;
    else list.tail = a;
}

// Exchange sort by ascending number. Restarting from the head after every
// exchange would give the same order: the positions before the current one
// already hold the smallest numbers, and after an exchange no element
// between the current position and the exchanged one is smaller than the
// new occupant, so the scan goes on behind it. Quadratic; no allocation.
template <class T>
void Sort_List(Einw_List<T>& list) {
    for (T* here = list.head; here; here = here->next) {
        T* scan = here->next;
        while (scan) {
            T* after = scan->next;
            if (scan->number < here->number) {
                T* moved = here;
                Exchange(list, here, scan);
                here = scan;           // the smaller element holds the position now
                after = moved->next;   // go on behind the place it came from
            }
            scan = after;
        }
    }
}

// Folders whose numbering is in progress, outermost first.
void Number_Subtree(Einw_Folder* folder, int* counter, std::vector<Einw_Folder*>& path) {
    for (Einw_Folder* in_progress : path)
        if (in_progress == folder) return;
    path.push_back(folder);
    for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
        if (f->parent == folder && f != folder) Number_Subtree(f, counter, path);
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        if (l->folder == folder) l->number = (*counter)++;
    path.pop_back();
}

// The dialog's place for the run: its centre, set at first use.
// Where the sheet stood last (its centre; unset: the screen's).
struct Place_State {
    bool set = false;
    int x = 0;
    int y = 0;
};
Place_State Place;

constexpr int HALF_LEFT = 157;
constexpr int HALF_RIGHT = 156;
constexpr int HALF_HEIGHT = 116;

constexpr int CODE_OK = 1;
constexpr int CODE_BREAK = 2;
constexpr int CODE_BOX = 3;

}  // namespace

void Einw_Sort_Actions() { Sort_List(Einw_Action_List); }

void Einw_Sort_Loadcases() { Sort_List(Einw_Loadcase_List); }

void Einw_Sort_Imperfections() { Sort_List(Einw_Imperfection_List); }

void Einw_Number_Folder_Loadcases(Einw_Folder* folder, int* counter) {
    if (!folder || !counter) return;
    std::vector<Einw_Folder*> path;
    Number_Subtree(folder, counter, path);
}

void Einw_Renumber_Kinds(int actions, int loadcases, int imperfections) {
    if (actions) {
        int n = 0;
        for (Einw_Action* a = Einw_Action_List.head; a; a = a->next) a->number = ++n;
    }
    if (loadcases) {
        int counter = 1;
        for (Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
            for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
                if (f->action == a && !f->parent) Einw_Number_Folder_Loadcases(f, &counter);
            for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
                if (l->action == a && !l->folder) l->number = counter++;
        }
        for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
            if (!l->action) l->number = counter++;
    }
    if (imperfections) {
        int n = 0;
        for (Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) m->number = ++n;
    }
    Einw_Sort_Loadcases();
}

int Einw_Renumber_Objects() {
    if (!Place.set) {
        Place.x = NPIXEL_X / 2;
        Place.y = NPIXEL_Y / 2;
        Place.set = true;
    }
    const int buffering = pxBuff(-1);
    int x1 = Place.x - HALF_LEFT, y1 = Place.y - HALF_HEIGHT;
    int x2 = Place.x + HALF_RIGHT, y2 = Place.y + HALF_HEIGHT;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Place.x = x1 + HALF_LEFT;
    Place.y = y1 + HALF_HEIGHT;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Objekte neu durchnumerieren", 6, 1);
    Set_Windows_Break_Button(CODE_BREAK);
    Set_Windows_OK_Button(CODE_OK);  // Enter confirms from the boxes

    static const char* const lines[4] = {
        "Bei Bestätigung des Eigenschaftsblattes werden"_cp,
        "die unten ausgewählten Objekttypen in der"_cp,
        "Reihenfolge ihres Auftretens im Baumfenster"_cp,
        "mit '1' beginnend neu durchnumeriert."_cp,
    };
    for (int i = 0; i < 4; ++i) Draw_Funny_Text_to_PS(x1 + 16, y1 + 48 + 17 * i, lines[i], FONT_STANDARD, 0);

    const int counts[3] = {Einw_Action_List.count, Einw_Loadcase_List.count, Einw_Imperfection_List.count};
    static const char* const labels[3] = {"Einwirkungen", "Lastfälle"_cp, "Imperfektionen"};
    int ticked[3];
    int first_box = 0;  // the first usable one
    for (int k = 0; k < 3; ++k) {
        ticked[k] = counts[k] > 0 ? 1 : 0;
        int box = Add_Toggle_to_PS(x1 + 40, y1 + 124 + 22 * k, CODE_BOX, labels[k], &ticked[k]);
        Change_Activity_PS(box, ticked[k] ? 1 : -1);
        if (ticked[k] && !first_box) first_box = box;
    }

    Add_Single_Button_to_PS(x1 + 19, y1 + 194, 1, CODE_BREAK, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 138, y1 + 194, 1, 0, 0, "XEINW_RENUMBER");
    int ok = Add_Single_Button_to_PS(x1 + 258, y1 + 194, 1, CODE_OK, "", SYMBOLIC_OK_RASTER, 0);
    // The first usable box has the keyboard focus, the buttons are the last
    // stops; with nothing to number, OK has it. The pointer stays.
    Set_Focus_to_Item_of_PS(first_box ? first_box : ok);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int code = CODE_BREAK;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed()) code = CODE_BREAK;
        if (code == CODE_OK || code == CODE_BREAK) break;
    }
    Undefine_Prop_Sheet();
    Place.x += dx;
    Place.y += dy;
    if (code != CODE_OK) return 0;

    Einw_Renumber_Kinds(ticked[0], ticked[1], ticked[2]);
    return 1;
}

void Einw_Forget_Sort_Place() { Place = Place_State{}; }
