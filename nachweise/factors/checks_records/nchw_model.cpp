// The checks library's object model: the list of checks, the rule, collective
// and generation-rule lists of each check, their constructors and freeing,
// the exchange sort and the counts.
#include "nachweise/factors/checks_records/nchw_model.h"

#include <cstdio>

#include "platform/message.h"
#include "support/urto.h"

Nchw_Check_List_Record Nchw_Check_List = {nullptr, nullptr};

Nchw_Check* Nchw_Current_Check = nullptr;
Nchw_Extr* Nchw_Current_Extr = nullptr;
Nchw_Lkom* Nchw_Current_Lkom = nullptr;
Nchw_Genrule* Nchw_Current_Genrule = nullptr;

namespace {

int Failing_Allocations = 0;

// Appends node at the tail of the list head..tail.
template <class T>
void Link_Tail(T** head, T** tail, T* node) {
    node->next = nullptr;
    node->prev = *tail;
    if (*tail)
        (*tail)->next = node;
    else
        *head = node;
    *tail = node;
}

// Inserts node before the head of the list.
template <class T>
void Link_Head(T** head, T** tail, T* node) {
    node->prev = nullptr;
    node->next = *head;
    if (*head)
        (*head)->prev = node;
    else
        *tail = node;
    *head = node;
}

// Takes node out of the list head..tail.
template <class T>
void Unlink(T** head, T** tail, T* node) {
    if (node->prev)
        node->prev->next = node->next;
    else if (*head == node)
        *head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else if (*tail == node)
        *tail = node->prev;
    node->prev = node->next = nullptr;
}

// Exchanges the places of a and b (a before b) in the list.
template <class T>
void Exchange(T** head, T** tail, T* a, T* b) {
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
    if (a_prev)
        a_prev->next = b;
    else
        *head = b;
    if (b_next)
        b_next->prev = a;
    else
        *tail = a;
}

// Exchange sort by ascending number: every later node with a strictly
// smaller number is exchanged into the current position. Quadratic; no
// allocation.
template <class T>
void Sort_List(T** head, T** tail) {
    if (!head || !tail) return;
    for (T* here = *head; here; here = here->next) {
        // 'here' is the node at the current position; scan behind it.
        T* scan = here->next;
        while (scan) {
            T* after = scan->next;
            if (scan->number < here->number) {
                T* moved = here;
                Exchange(head, tail, here, scan);
                here = scan;  // the smaller node now holds the position
                after = moved->next;
            }
            scan = after;
        }
    }
}

void Free_Check_Contents(Nchw_Check* check) {
    while (check->extr_head) Free_Extr(check->extr_head);
    while (check->lkom_head) Nchw_Free_Lkom(check->lkom_head);
    while (check->genrule_head) Nchw_Free_Genrule(check->genrule_head);
    for (int i = 0; i < NCHW_MAX_OBJECT_KINDS; ++i) {
        Nchw_Free_Block(check->object_list[i]);
        check->object_list[i] = nullptr;
    }
    Nchw_Free_Block(check->comment);
    check->comment = nullptr;
}

}  // namespace

// ---- Allocation ------------------------------------------------------------

void* Nchw_Alloc_Block(std::size_t count, std::size_t size) {
    if (Failing_Allocations > 0) {
        --Failing_Allocations;
        return nullptr;
    }
    if (count == 0 || size == 0) return nullptr;
    return Mem_Calloc(__FILE__, __LINE__, "block", count, size);
}

void Nchw_Free_Block(void* block) {
    if (block) Mem_Free(__FILE__, __LINE__, "block", block);
}

void Nchw_Fail_Next_Allocations(int n) { Failing_Allocations = n > 0 ? n : 0; }

void Nchw_Show_Alloc_Error(const char* line) {
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message(line);
    Draw_Message();
}

// ---- Constructors ------------------------------------------------------------

Nchw_Check* Nchw_Create_Check() {
    auto* check = static_cast<Nchw_Check*>(Nchw_Alloc_Block(1, sizeof(Nchw_Check)));
    if (!check) {
        Nchw_Show_Alloc_Error("Nachweis kann nicht erzeugt werden!");
        return nullptr;
    }
    Link_Tail(&Nchw_Check_List.head, &Nchw_Check_List.tail, check);
    return check;
}

namespace {

Nchw_Extr* New_Extr(Nchw_Check* check) {
    if (!check) return nullptr;
    auto* rule = static_cast<Nchw_Extr*>(Nchw_Alloc_Block(1, sizeof(Nchw_Extr)));
    if (!rule) {
        Nchw_Show_Alloc_Error("Extremierung kann nicht erzeugt werden!");
        return nullptr;
    }
    rule->check = check;
    return rule;
}

}  // namespace

Nchw_Extr* Nchw_Create_Extr(Nchw_Check* check) {
    Nchw_Extr* rule = New_Extr(check);
    if (rule) Link_Tail(&check->extr_head, &check->extr_tail, rule);
    return rule;
}

Nchw_Extr* Nchw_Create_Extr_First(Nchw_Check* check) {
    Nchw_Extr* rule = New_Extr(check);
    if (rule) Link_Head(&check->extr_head, &check->extr_tail, rule);
    return rule;
}

Nchw_Lkom* Nchw_Create_Lkom(Nchw_Check* check) {
    if (!check) return nullptr;
    auto* lkom = static_cast<Nchw_Lkom*>(Nchw_Alloc_Block(1, sizeof(Nchw_Lkom)));
    if (!lkom) {
        Nchw_Show_Alloc_Error("Lastkollektiv kann nicht erzeugt werden!");
        return nullptr;
    }
    lkom->check = check;
    Link_Tail(&check->lkom_head, &check->lkom_tail, lkom);
    return lkom;
}

Nchw_Genrule* Nchw_Create_Genrule(Nchw_Check* check) {
    if (!check) return nullptr;
    auto* rule = static_cast<Nchw_Genrule*>(Nchw_Alloc_Block(1, sizeof(Nchw_Genrule)));
    if (!rule) {
        Nchw_Show_Alloc_Error("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
        return nullptr;
    }
    rule->factorisation_mode = 1;
    rule->factorisation_detail = 1;
    rule->check = check;
    Link_Tail(&check->genrule_head, &check->genrule_tail, rule);
    return rule;
}

// ---- Freeing -------------------------------------------------------------------

void Free_Extr(Nchw_Extr* rule) {
    if (!rule) return;
    Nchw_Free_Block(rule->rows);
    rule->rows = nullptr;
    if (Nchw_Check* check = rule->check) {
        Unlink(&check->extr_head, &check->extr_tail, rule);
        --check->extr_count;
    } else {
        std::printf("Free_Extr: keine Nachweiszuordnung\n");
        std::fflush(stdout);
    }
    if (Nchw_Current_Extr == rule) Nchw_Current_Extr = nullptr;
    Nchw_Free_Block(rule);
}

void Nchw_Free_Lkom(Nchw_Lkom* lkom) {
    if (!lkom) return;
    Nchw_Free_Block(lkom->entries);
    lkom->entries = nullptr;
    if (Nchw_Check* check = lkom->check) {
        Unlink(&check->lkom_head, &check->lkom_tail, lkom);
        --check->lkom_count;
    }
    if (Nchw_Current_Lkom == lkom) Nchw_Current_Lkom = nullptr;
    Nchw_Free_Block(lkom);
}

void Nchw_Free_Genrule(Nchw_Genrule* rule) {
    if (!rule) return;
    Nchw_Free_Block(rule->entries);
    rule->entries = nullptr;
    for (int i = 0; i < 3; ++i) {
        Nchw_Free_Block(rule->user_rows[i]);
        rule->user_rows[i] = nullptr;
    }
    if (Nchw_Check* check = rule->check) {
        Unlink(&check->genrule_head, &check->genrule_tail, rule);
        --check->genrule_count;
    }
    if (Nchw_Current_Genrule == rule) Nchw_Current_Genrule = nullptr;
    Nchw_Free_Block(rule);
}

void Nchw_Free_All_Checks() {
    Nchw_Check* check = Nchw_Check_List.head;
    while (check) {
        Nchw_Check* next = check->next;
        Free_Check_Contents(check);
        Nchw_Free_Block(check);
        check = next;
    }
    Nchw_Check_List.head = Nchw_Check_List.tail = nullptr;
    Nchw_Current_Check = nullptr;
    Nchw_Current_Extr = nullptr;
    Nchw_Current_Lkom = nullptr;
    Nchw_Current_Genrule = nullptr;
}

// ---- Sorting ---------------------------------------------------------------------

void Nchw_Sort_Checks() { Sort_List(&Nchw_Check_List.head, &Nchw_Check_List.tail); }

void Nchw_Sort_Extr_List(Nchw_Extr** head, Nchw_Extr** tail) { Sort_List(head, tail); }

void Nchw_Sort_Lkom_List(Nchw_Lkom** head, Nchw_Lkom** tail) { Sort_List(head, tail); }

// ---- Counting and lookup -----------------------------------------------------------

int Nchw_Count_Checks() {
    int n = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) ++n;
    return n;
}

int Nchw_Count_Active_Checks() {
    int n = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        if (c->flags & 1) ++n;
    return n;
}

int Nchw_Index_Of_Check(const Nchw_Check* check) {
    int i = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next, ++i)
        if (c == check) return i;
    return 0;
}

int Nchw_Max_Genrule_Number(const Nchw_Check* check) {
    if (!check || !check->genrule_head) return 0;
    int highest = check->genrule_head->number;
    for (const Nchw_Genrule* r = check->genrule_head; r; r = r->next)
        if (r->number > highest) highest = r->number;
    return highest;
}

int Nchw_Count_Checks_Of_Type(int code) {
    int n = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        if (c->type && c->type->code == code && c->flags != 0) ++n;
    return n;
}

void Nchw_Count_Checks_By_Mode(int* linear, int* nonlinear) {
    int lin = 0, nonlin = 0;
    for (const Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
        if (!c->type) continue;
        int mode = c->type->calculation_mode;
        if (mode == 1 || mode == 3) ++lin;
        if (mode == 2 || mode == 3) ++nonlin;
    }
    if (linear) *linear = lin;
    if (nonlinear) *nonlinear = nonlin;
}
