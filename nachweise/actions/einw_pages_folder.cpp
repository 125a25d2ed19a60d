// The property page of a load-case folder and the folder choice list.
#include "nachweise/actions/einw_pages_folder.h"

#include <cstdio>

#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_lookup.h"
#include "nachweise/actions/einw_pages.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/txtkey.h"

namespace {

constexpr int BRIDGE_COUNT = 27;
const char* const Bridge_Categories[BRIDGE_COUNT] = {
    "Eigengewicht G1",
    "Eigengewicht G2",
    "Eigengewicht G3",
    "horizontaler Erddruck",
    "Vorspannung mit sofortigem Verbund",
    "Vorspannung mit nachträgl. Verbund"_cp,
    "wahrscheinliche Stützensenkung"_cp,
    "mögliche Stützensenkung"_cp,
    "Lagerwechsel",
    "alt. gleichmäßige Temperatur"_cp,
    "alt. ungleichmäßige Temperatur"_cp,
    "alternative Windlast",
    "Restflächenlast (p=3.0 kN/m2)"_cp,
    "Gehwegflächenlast (p=5.0 kN/m2)"_cp,
    "alternative Spur",
    "Hauptspur",
    "Flächenüberlast einer Hauptspur"_cp,
    "Tandem-Stellung einer Hauptspur",
    "alternative Erdbebenlast",
    "alternative Sonderlast",
    "Fahrzeug LM3",
    "alternative Eisenbahnlasttypen",
    "alternative UIC71-Stellungen",
    "alternative SW/0-Stellungen",
    "alternative SW/2-Stellungen",
    "verbundlose Vorspannung",
    "externe Vorspannung",
};

// The page's variables, bound to its widgets, and the widgets' handles;
// Page = Page_State{} puts them back as at the program's start.
struct Page_State {
    // Page variables.
    char name[32] = "";
    int action_pos = 0;
    int parent_pos = 0;
    int type_pos = 0;
    int shown_type = 0;
    int bridge = 0;

    int h_name = 0;
    int h_action = 0;
    int h_parent = 0;
    int h_type = 0;
    int h_bridge = 0;
};
Page_State Page;

void Hide_All() {
    for (int h : {Page.h_name, Page.h_action, Page.h_parent, Page.h_type, Page.h_bridge}) Change_Activity_PS(h, 0);
}

// True when the folder is the excluded one or lies in its subtree. A
// damaged parent chain (a cycle) ends after as many steps as there are
// folders.
bool Under(const Einw_Folder* folder, const Einw_Folder* excluded) {
    int steps = Einw_Folder_List.count + 1;
    for (const Einw_Folder* f = folder; f && steps-- > 0; f = f->parent)
        if (f == excluded) return true;
    return false;
}

}  // namespace

const char* Einw_Bridge_Category_Text(int category) {
    return category >= 0 && category < BRIDGE_COUNT ? Bridge_Categories[category] : nullptr;
}

int Einw_Fill_Folder_List(int list, const Einw_Folder* excluded, const Einw_Action* action) {
    Einw_Choice_Clear(list);
    Einw_Choice_Add(list, "kein Lastfallordner", Nearest_Color_Index(0, 170, 0));
    int next = 1;
    for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) {
        f->running_index = 0;
        if (f->action != action) continue;
        if (excluded && Under(f, excluded)) continue;
        Einw_Choice_Add(list, Txt_Trim_Static(f->name), BLACK_CI);
        f->running_index = next++;
    }
    return next;
}

void Einw_Add_Folder_Widgets(int page_x, int page_y) {
    Einw_Set_Page_Origin(page_x, page_y);
    Page.h_name = Add_Text_to_PS(page_x + 272, page_y + 101, EINW_FOLDER_NAME_WIDTH, EINW_EV_FOLDER_NAME, Page.name);
    Page.h_action = Einw_Add_Choice_List(page_x + 272, page_y + 164, EINW_EV_FOLDER_ACTION, 29, 10, &Page.action_pos);
    Page.h_parent = Einw_Add_Choice_List(page_x + 272, page_y + 210, EINW_EV_FOLDER_PARENT, 29, 10, &Page.parent_pos);
    Page.h_type = Einw_Add_Choice_List(page_x + 272, page_y + 300, EINW_EV_FOLDER_TYPE, 29, 10, &Page.type_pos);
    Page.h_bridge = Einw_Add_Choice_List(page_x + 272, page_y + 350, EINW_EV_BRIDGE_CATEGORY, 29, 13, &Page.bridge);
    Einw_Fill_Offered_Choice(Page.h_type, Einw_Pages.folder_types, Einw_Pages.folder_type_count, Einw_Folder_Type_Text);
    Page.type_pos = Einw_Offered_Row(Einw_Pages.folder_types, Einw_Pages.folder_type_count, Einw_Default_Folder_Type(),
                                &Page.shown_type);
    for (const char* c : Bridge_Categories) Einw_Choice_Add(Page.h_bridge, c, BLACK_CI);
    Hide_All();
    Einw_Clear_Page_Area(478);
    Einw_Current_Folder = nullptr;
}

int Einw_Show_Folder_Page(Einw_Folder* folder) {
    if (!folder) return 0;
    Einw_Hide_Current_Page();

    std::snprintf(Page.name, sizeof Page.name, "%s", Txt_Trim_Static(folder->name));
    Page.action_pos = Einw_Action_Row(folder->action);
    // The type shown: the folder's own when offered, else the first offered.
    Page.type_pos =
        Einw_Offered_Row(Einw_Pages.folder_types, Einw_Pages.folder_type_count, folder->type, &Page.shown_type);
    Page.bridge = folder->bridge_category;

    Einw_Clear_And_Frame_Page();
    Einw_Fill_Action_Choice(Page.h_action);
    Einw_Fill_Folder_List(Page.h_parent, folder, folder->action);
    Page.parent_pos = Einw_Get_Folder_Index(folder->parent);
    Einw_Fill_Offered_Choice(Page.h_type, Einw_Pages.folder_types, Einw_Pages.folder_type_count, Einw_Folder_Type_Text);

    Change_Activity_PS(Page.h_name, 1);
    Change_Activity_PS(Page.h_action, 1);
    Change_Activity_PS(Page.h_parent, 1);
    if (Einw_Settings.view_norm == 5) {
        // Bridges: the folders are always bridge-specific; the type is
        // shown as a text where the list stands.
        Change_Activity_PS(Page.h_type, 0);
        Page.shown_type = EINW_FOLDER_BRIDGE;
        Einw_Page_Text(280, 317, "brückenbauspezifisch"_cp, FONT_STANDARD, BLACK_CI, 0);
    } else {
        Change_Activity_PS(Page.h_type, 1);
    }
    Change_Activity_PS(Page.h_bridge, Page.shown_type == EINW_FOLDER_BRIDGE ? 1 : -1);
    for (int h : {Page.h_action, Page.h_parent, Page.h_type, Page.h_bridge}) Einw_Choice_Refresh(h);

    Einw_Page_Text(270, 92, "Lastfallordnerbezeichnung", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Line(270, 132, 538, 132, BLACK_CI);
    Einw_Page_Text(270, 156, "gehört zur Einwirkung"_cp, FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(270, 202, "in Lastfallordner", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Line(270, 241, 538, 241, BLACK_CI);
    Einw_Page_Text(270, 274, "alle Elemente der nächsten Ebene in diesem"_cp, FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(270, 290, "Ordner verhalten sich überlagerungstechnisch"_cp, FONT_STANDARD, BLACK_CI, 0);
    if (Page.shown_type == EINW_FOLDER_BRIDGE) Einw_Page_Text(270, 340, "und sind vom Typ", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Line(270, 400, 538, 400, BLACK_CI);
    Einw_Page_Text(270, 420, "Dieser Ordner entspricht einer Extremierung", FONT_STANDARD, BLACK_CI, 0);
    Einw_Page_Text(270, 435, "seiner Elemente und ist vom Typ", FONT_STANDARD, BLACK_CI, 0);
    if (folder->parent) {
        Einw_Page_Text(270, 456, "siehe", FONT_STANDARD, BLACK_CI, 0);
        Einw_Page_Picture(EINW_PIC_FOLDER, 310, 442);
        Einw_Page_Text(336, 456, Txt_Trim_Static(folder->parent->name), FONT_STANDARD, BLACK_CI, 0);
    } else {
        Einw_Page_Text(468, 435, "additiv", FONT_STANDARD, BLACK_CI, 1);
    }

    Einw_Current_Folder = folder;
    Einw_Set_Selected_Action(folder->action ? folder->action->id : -1);
    Einw_Set_Selected_Loadcase(-1);
    Einw_Set_Selected_Imperfection(-1);
    return (Einw_Pages.flags & EINW_OPT_NO_FOLDERS) ? 1 : 0;
}

void Einw_Hide_Folder_Page() {
    Hide_All();
    Einw_Clear_Page_Area(518);
    Einw_Current_Folder = nullptr;
}

int Einw_Folder_Page_Event(int event) {
    Einw_Folder* f = Einw_Current_Folder;
    if (!f) return 0;
    switch (event) {
        case EINW_EV_FOLDER_NAME:
            Einw_Take_Name(Page.name, f->name, EINW_FOLDER_NAME_WIDTH, &f->tree_item);
            return 1;
        case EINW_EV_FOLDER_ACTION: {
            const int old = Page.action_pos;
            if (!Einw_Choice_Pick(Page.h_action) || Page.action_pos == old) return 1;
            f->action = Einw_Get_Action_At(Page.action_pos);
            Einw_Propagate_Folder_Action(f);
            f->parent = nullptr;
            Page.parent_pos = 0;
            Einw_Refresh_Tree(&f->tree_item);
            Einw_Show_Folder_Page(f);
            return 1;
        }
        case EINW_EV_FOLDER_TYPE: {
            if (!Einw_Choice_Pick(Page.h_type)) return 1;
            const bool offered = Page.type_pos >= 0 && Page.type_pos < Einw_Pages.folder_type_count;
            f->type = offered ? Einw_Pages.folder_types[Page.type_pos] : 0;
            Einw_Pages_Set_Default_Folder_Type(f->type);
            Einw_Show_Folder_Page(f);
            return 1;
        }
        case EINW_EV_FOLDER_PARENT: {
            if (!Einw_Choice_Pick(Page.h_parent)) return 1;
            Einw_Folder* parent = Page.parent_pos > 0 ? Einw_Find_Folder_By_Index(Page.parent_pos) : nullptr;
            if (parent == f->parent) return 1;
            f->parent = parent;
            Einw_Refresh_Tree(&f->tree_item);
            Einw_Show_Folder_Page(f);
            return 1;
        }
        case EINW_EV_BRIDGE_CATEGORY:
            if (Einw_Choice_Pick(Page.h_bridge) && Page.bridge >= 0 && Page.bridge < BRIDGE_COUNT)
                f->bridge_category = Page.bridge;
            return 1;
        default: return 0;
    }
}

void Einw_Forget_Folder_Page() { Page = Page_State{}; }
