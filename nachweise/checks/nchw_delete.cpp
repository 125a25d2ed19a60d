// Deleting the object of the shown page of the checks window.
#include "nachweise/checks/nchw_delete.h"

#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_tree.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/treeview.h"

namespace {

// A question with yes as the default answer; 1 yes.
int Ask(const char* line) {
    Init_Message();
    Set_Message_Symbol(MESSAGE_SYMBOL_QUESTION, 0, 0, 0);
    Fill_Message(line);
    return Answer_is_Yes(1) == 1 ? 1 : 0;
}

// Rebuilds the tree and marks the object's item when it has one after the
// rebuild (the item is read then); 1 then.
int Rebuild_And_Mark(const int* item) {
    Nchw_Build_Tree(0);
    if (Nchw_Tree) redrawTreeView(Nchw_Tree);
    TreeView_Element* element = Nchw_Tree_Element(*item);
    if (!element || !Nchw_Tree) return 0;
    showTreeViewElement(Nchw_Tree, element, 1);
    return 1;
}

// After a rule, collective or generation rule of the check went: the
// sibling's page, else the check's page (the start page when the check has
// no item in the tree).
template <class T>
void Show_After(Nchw_Check* check, T* sibling, void (*show)(T*)) {
    if (sibling) {
        Rebuild_And_Mark(&sibling->tree_item);
        show(sibling);
        return;
    }
    if (check && Rebuild_And_Mark(&check->tree_item)) {
        Nchw_Show_Check_Page(check);
        return;
    }
    Nchw_Show_Start_Page();
}

void Delete_Check(Nchw_Check* check) {
    const int buffering = pxBuff(-1);
    Nchw_Clear_Tree(0);
    Nchw_Hide_Check_Page();
    Nchw_Check* next = Nchw_Delete_Check(check);
    if (next) {
        Rebuild_And_Mark(&next->tree_item);
        Nchw_Show_Check_Page(next);
    } else {
        Nchw_Build_Tree(0);
        if (Nchw_Tree) redrawTreeView(Nchw_Tree);
        Nchw_Show_Start_Page();
    }
    pxBuff(buffering);
}

void Delete_Extr(Nchw_Extr* rule) {
    const int buffering = pxBuff(-1);
    Nchw_Clear_Tree(0);
    Nchw_Hide_Extr_Page();
    Nchw_Check* check = rule->check;
    Nchw_Extr* sibling = rule->next ? rule->next : rule->prev;
    Free_Extr(rule);
    Show_After(check, sibling, Nchw_Show_Extr_Page);
    pxBuff(buffering);
}

void Delete_Lkom(Nchw_Lkom* lkom) {
    const int buffering = pxBuff(-1);
    Nchw_Clear_Tree(0);
    Nchw_Hide_Lkom_Page();
    Nchw_Check* check = lkom->check;
    Nchw_Lkom* sibling = lkom->next ? lkom->next : lkom->prev;
    Nchw_Free_Lkom(lkom);
    Show_After(check, sibling, Nchw_Show_Lkom_Page);
    pxBuff(buffering);
}

void Delete_Genrule(Nchw_Genrule* rule) {
    const int buffering = pxBuff(-1);
    Nchw_Clear_Tree(0);
    Nchw_Hide_Genrule_Page();
    Nchw_Check* check = rule->check;
    Nchw_Genrule* sibling = rule->next ? rule->next : rule->prev;
    Nchw_Free_Genrule(rule);
    Show_After(check, sibling, Nchw_Show_Genrule_Page);
    pxBuff(buffering);
}

}  // namespace

Nchw_Check* Nchw_Delete_Check(Nchw_Check* check) {
    if (!check) return nullptr;
    Nchw_Check* neighbour = check->next ? check->next : check->prev;
    if (check->prev) check->prev->next = check->next;
    else if (Nchw_Check_List.head == check) Nchw_Check_List.head = check->next;
    if (check->next) check->next->prev = check->prev;
    else if (Nchw_Check_List.tail == check) Nchw_Check_List.tail = check->prev;
    check->prev = check->next = nullptr;
    if (Nchw_Current_Check == check) Nchw_Current_Check = nullptr;
    if (Nchw_Current_Extr && Nchw_Current_Extr->check == check) Nchw_Current_Extr = nullptr;
    if (Nchw_Current_Lkom && Nchw_Current_Lkom->check == check) Nchw_Current_Lkom = nullptr;
    if (Nchw_Current_Genrule && Nchw_Current_Genrule->check == check) Nchw_Current_Genrule = nullptr;
    while (check->extr_head) Free_Extr(check->extr_head);
    while (check->lkom_head) Nchw_Free_Lkom(check->lkom_head);
    while (check->genrule_head) Nchw_Free_Genrule(check->genrule_head);
    for (int i = 0; i < NCHW_MAX_OBJECT_KINDS; ++i) Nchw_Free_Block(check->object_list[i]);
    Nchw_Free_Block(check->comment);
    Nchw_Free_Block(check);
    return neighbour;
}

int Nchw_Delete_Current_Object() {
    if (Nchw_Current_Check) {
        if (!Ask("aktuellen Nachweis löschen?"_cp)) return 0;
        Delete_Check(Nchw_Current_Check);
    } else if (Nchw_Current_Extr) {
        if (!Ask("aktuelle Extremalbildungsvorschrift löschen?"_cp)) return 0;
        Delete_Extr(Nchw_Current_Extr);
    } else if (Nchw_Current_Lkom) {
        if (!Ask("aktuelles Lastkollektiv löschen?"_cp)) return 0;
        Delete_Lkom(Nchw_Current_Lkom);
    } else if (Nchw_Current_Genrule) {
        if (!Ask("aktuelle Lastkollektiv-Generierungsvorschrift löschen?"_cp)) return 0;
        Delete_Genrule(Nchw_Current_Genrule);
    } else {
        return 0;
    }
    return 1;
}
