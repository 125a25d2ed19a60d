// Generation dialog of load collectives: the generation run from the sheet
// with its progress line, the adoption modes and the adoption of the result.
#include "nachweise/lkom_dialog.h"

#include "nachweise/lkom_generate.h"
#include "nachweise/lkom_genrule.h"
#include "platform/cp437.h"
#include "platform/message.h"

int Lkom_Keep_Existing = 1;

namespace {

void Say(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

void Free_Check_Lkoms(Nchw_Check* check) {
    while (check->lkom_head) Nchw_Free_Lkom(check->lkom_head);
}

}  // namespace

int Lkom_Dialog_Generate(int left, int top) {
    Lkom_Progress_X = left + 20;
    Lkom_Progress_Y = top + 385;
    Lkom_Set_Generation_Observer(Lkom_Screen_Observer(1));
    Lkom_Generate_Keeping_Leading_Flags();
    Lkom_Set_Generation_Observer(nullptr);
    Lkom_Progress_X = -1;
    return N_GENERATED_LKOMS_EXIST;
}

int Lkom_Initial_Adoption_Mode(int n, int editing_rule, int rules_allowed) {
    const bool rule_fits = Lkom_Rule_Limit > 0 && rules_allowed && n <= Lkom_Rule_Limit;
    int mode = (editing_rule || rule_fits) ? LKOM_ADOPT_STORE_RULE : LKOM_ADOPT_NOW;
    if (n > Lkom_Immediate_Limit) {
        mode = LKOM_ADOPT_STORE_RULE;
        if (!rule_fits) mode = LKOM_ADOPT_NEITHER;
    }
    return mode;
}

int Lkom_Choose_Adoption_Mode(int mode, int n, int editing_rule) {
    if (mode != LKOM_ADOPT_NOW) return mode;
    if (n > Lkom_Immediate_Limit) {
        const char* lines[] = {"Es ergeben sich zu viele"_cp, "Lastkollektive für die"_cp,
                               "ausgewählte Methode!"_cp};
        Say(lines, 3);
        return LKOM_ADOPT_STORE_RULE;
    }
    if (editing_rule) {
        const char* lines[] = {"Die Lastkollektive ergeben sich aus einer bereits"_cp,
                               "definierten Lastkollektiv-Generierungsvorschrift."_cp,
                               "Wenn Sie \"Generierung jetzt durchführen\" wählen,"_cp,
                               "werden die Lastkollektive erzeugt und die"_cp,
                               "Generierungsvorschrift aufgegeben."_cp};
        Say(lines, 5);
    }
    return LKOM_ADOPT_NOW;
}

Nchw_Genrule* Lkom_Adopt_Generated(Nchw_Check* check, int mode, Nchw_Genrule* edited) {
    if (!check || (mode != LKOM_ADOPT_NOW && mode != LKOM_ADOPT_STORE_RULE)) {
        Lkom_Reset_Generated_Holder();
        return nullptr;
    }
    if (!Lkom_Keep_Existing) Free_Check_Lkoms(check);
    if (mode == LKOM_ADOPT_STORE_RULE) {
        Lkom_Reset_Generated_Holder();
        return Lkom_Store_Genrule_Settings(check, edited);
    }
    Nchw_Check& holder = Lkom_Generated_Holder;
    if (!holder.lkom_head) {
        Lkom_Reset_Generated_Holder();
        return nullptr;
    }
    if (edited) Nchw_Free_Genrule(edited);
    int moved = 0;
    for (Nchw_Lkom* l = holder.lkom_head; l; l = l->next) {
        l->check = check;
        ++moved;
    }
    holder.lkom_head->prev = check->lkom_tail;
    if (check->lkom_tail)
        check->lkom_tail->next = holder.lkom_head;
    else
        check->lkom_head = holder.lkom_head;
    check->lkom_tail = holder.lkom_tail;
    check->lkom_count += moved;
    holder.lkom_head = holder.lkom_tail = nullptr;
    holder.lkom_count = 0;
    int number = 0;
    for (Nchw_Lkom* l = check->lkom_head; l; l = l->next) l->number = ++number;
    return nullptr;
}
