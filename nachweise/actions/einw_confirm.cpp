// Deleting the object of the shown page: questions, the load-case warning
// sheet, and the tree and page after the deletion.
#include "nachweise/actions/einw_confirm.h"

#include <cstdio>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_delete.h"
#include "nachweise/actions/einw_imperf_page.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_pages_action.h"
#include "nachweise/actions/einw_pages_folder.h"
#include "nachweise/actions/einw_pages_info.h"
#include "nachweise/actions/einw_pages_loadcase.h"
#include "nachweise/actions/einw_tree.h"
#include "nachweise/actions/einw_tree_event.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"
#include "platform/treeview.h"

namespace {

// Where the warning box stood last (its centre; unset: the screen's).
struct Warning_Place {
    bool set = false;
    int x = 0;
    int y = 0;
};
Warning_Place Warning;

// A question with Yes as the default answer; 1 yes.
int Ask(const char* title, int symbol, std::initializer_list<const char*> lines) {
    Init_Message();
    Set_Message_Title(title);
    Set_Message_Symbol(symbol, 0, 0, 0);
    for (const char* line : lines) Fill_Message(line);
    return Answer_is_Yes(1) == 1 ? 1 : 0;
}

// Marks the item (when it has one) and reports whether it had one.
bool Mark(TreeView_Element* item) {
    if (!item || !Einw_Settings.tree) return false;
    showTreeViewElement(Einw_Settings.tree, item, 1);
    return true;
}

void Rebuild_Tree() {
    Einw_Build_Tree(0);
    if (Einw_Settings.tree) redrawTreeView(Einw_Settings.tree);
}

// The warning sheet of a load case with n load pictures; 1 remove, 0 break.
int Warning_Sheet(int n) {
    if (!Warning.set) {
        Warning.x = NPIXEL_X / 2;
        Warning.y = NPIXEL_Y / 2;
        Warning.set = true;
    }
    const int buffering = pxBuff(-1);
    int x1 = Warning.x - EINW_CONFIRM_HALF_LEFT, y1 = Warning.y - EINW_CONFIRM_HALF_TOP;
    int x2 = Warning.x + 119, y2 = Warning.y + 138;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Warnung", 3, 1);
    Set_Windows_Break_Button(EINW_CONFIRM_BREAK);

    const int area = Area_Create(x1 + 8, y1 + 34, x2 - 8, y1 + 228, 0, 0);
    if (area >= 0) {
        Area_Set_Frameflag(area, 0);
        const int red = Nearest_Color_Index(255, 0, 0);
        Area_Add_Bitmap(area, "del_lpic.bmp", 76, 6, 147, 69, red);
        char count[64];
        if (n == 1) std::snprintf(count, sizeof count, "ist noch ein Lastbild");
        else std::snprintf(count, sizeof count, "sind %d Lastbilder", n);
        const char* lines[3] = {"Dem Lastfall", count, "zugeordnet!"};
        for (int i = 0; i < 3; ++i)
            for (int dx = 0; dx < 2; ++dx)  // drawn twice, one pixel apart
                Area_Add_Text(area, 20 + dx, 98 + 16 * i, lines[i], AREA_FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, 20, 160, "Beim Löschen eines Lastfalles"_cp, AREA_FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, 20, 175, "werden die Lastbilder auto-", AREA_FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Text(area, 20, 190, "matisch mit gelöscht!"_cp, AREA_FONT_STANDARD, BLACK_CI, 0);
    }
    const int break_button =
        Add_Single_Button_to_PS(x1 + 16, y2 - 40, 1, EINW_CONFIRM_BREAK, "", SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x2 - 52, y2 - 40, 1, EINW_CONFIRM_REMOVE, "", SYMBOLIC_REMOVE_RASTER, 0);
    Activate_Prop_Sheet();
    if (area >= 0) Area_Update(area);
    Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int code = 0;
    do code = Edit_Prop_Sheet();
    while (code != EINW_CONFIRM_BREAK && code != EINW_CONFIRM_REMOVE && code != -1 && !Wt_Frame_Closed());

    const int restore = pxBuff(-1);
    if (area >= 0) Area_Delete(area);
    Undefine_Prop_Sheet();
    pxBuff(restore);
    Warning.x = x1 + EINW_CONFIRM_HALF_LEFT + dx;
    Warning.y = y1 + EINW_CONFIRM_HALF_TOP + dy;
    return code == EINW_CONFIRM_REMOVE ? 1 : 0;
}

void Delete_Action(Einw_Action* action) {
    if (!Ask("Nachfrage", MESSAGE_SYMBOL_QUESTION, {"aktuelle Einwirkung löschen?"_cp})) return;
    const int buffering = pxBuff(-1);
    Einw_Clear_Tree();
    Einw_Hide_Action_Page();
    Einw_Action* next = Einw_Delete_Action(action);
    Rebuild_Tree();
    if (next && Mark(next->tree_item)) Einw_Show_Action_Page(next);
    else Einw_Show_Start_Page();
    pxBuff(buffering);
}

void Delete_Folder(Einw_Folder* folder) {
    if (!Ask("Warnung", MESSAGE_SYMBOL_WARNING,
             {"aktuellen Lastfallordner inklusive", "aller hierzu gehörenden Unterordner"_cp,
              "und Lastfälle löschen?"_cp}))
        return;
    const int buffering = pxBuff(-1);
    Einw_Clear_Tree();
    Einw_Action* action = folder->action;
    Einw_Hide_Folder_Page();
    Einw_Folder* next = Einw_Delete_Folder(folder);
    Rebuild_Tree();
    if (next && Mark(next->tree_item)) Einw_Show_Folder_Page(next);
    else if (action && Mark(action->tree_item)) Einw_Show_Action_Page(action);
    else Einw_Show_Start_Page();
    pxBuff(buffering);
}

void Delete_Loadcase(Einw_Loadcase* loadcase) {
    if (!Einw_Confirm_Loadcase_Deletion()) return;
    const int buffering = pxBuff(-1);
    Einw_Clear_Tree();
    Einw_Action* action = loadcase->action;
    Einw_Hide_Loadcase_Page();
    Einw_Loadcase* next = Einw_Delete_Loadcase(loadcase);
    Rebuild_Tree();
    if (next && Mark(next->tree_item)) Einw_Show_Loadcase_Page(next);
    else if (action && Mark(action->tree_item)) Einw_Show_Action_Page(action);
    else Einw_Show_Start_Page();
    pxBuff(buffering);
}

void Delete_Imperfection(Einw_Imperfection* imperfection) {
    if (!Ask("Nachfrage", MESSAGE_SYMBOL_QUESTION, {"aktuelle Imperfektion löschen?"_cp})) return;
    const int buffering = pxBuff(-1);
    Einw_Clear_Tree();
    Einw_Hide_Imperfection_Page();
    Einw_Imperfection* next = Einw_Delete_Imperfection(imperfection);
    Rebuild_Tree();
    if (next && Mark(next->tree_item)) Einw_Show_Imperfection_Page(next);
    else Einw_Show_Start_Page();
    pxBuff(buffering);
}

}  // namespace

int Einw_Confirm_Loadcase_Deletion() {
    Einw_Loadcase* l = Einw_Current_Loadcase;
    if (!l) return 0;
    if (!Einw_Settings.has_loads)
        return Ask("Warnung", MESSAGE_SYMBOL_WARNING,
                   {"aktuellen Lastfall löschen?"_cp, " ", "Wenn diesem Lastfall bereits", "Lastbilder zugeordnet sind,",
                    "werden diese automatisch", "mitgelöscht!"_cp});
    l->has_loads = Einw_Settings.has_loads(l->id);
    if (l->has_loads == 0) return Ask("Nachfrage", MESSAGE_SYMBOL_QUESTION, {"aktuellen Lastfall löschen?"_cp});
    return Warning_Sheet(l->has_loads);
}

void Einw_Delete_Current_Object() {
    if (Einw_Current_Action) {
        Delete_Action(Einw_Current_Action);
    } else if (Einw_Current_Folder) {
        Delete_Folder(Einw_Current_Folder);
    } else if (Einw_Current_Loadcase) {
        Delete_Loadcase(Einw_Current_Loadcase);
    } else if (Einw_Current_Imperfection) {
        Delete_Imperfection(Einw_Current_Imperfection);
    } else if (Einw_Unassigned_Group_Selected()) {
        // The group's page has warned beforehand.
        const int buffering = pxBuff(-1);
        Einw_Clear_Tree();
        Einw_Delete_Unassigned_Loadcases();
        Rebuild_Tree();
        Einw_Show_Start_Page();
        Einw_Clear_Unassigned_Group_Selection();
        pxBuff(buffering);
    }
}

void Einw_Forget_Confirm_Place() { Warning = Warning_Place{}; }
