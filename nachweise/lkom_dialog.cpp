// Generation dialog of load collectives: the generation run from the sheet
// with its progress line, the adoption modes and the adoption of the result.
#include "nachweise/lkom_dialog.h"

#include "nachweise/lkom_generate.h"
#include "nachweise/lkom_genrule.h"
#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "nachweise/lkom_enumerator.h"

#include <cstdio>

int Lkom_Keep_Existing = 1;
int Lkom_Stored_Rules_Allowed = 1;

namespace {

void Say(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

void Free_Check_Lkoms(Nchw_Check* check) {
    while (check->lkom_head) Nchw_Free_Lkom(check->lkom_head);
}

bool Takes_Lkoms(const Nchw_Check* check) {
    return check && check->type && Lkom_Calc_Mode >= 0 && Lkom_Calc_Mode < 31 &&
           (check->type->lkom_mask >> Lkom_Calc_Mode & 1);
}

Nchw_Check* Choose_Check() {
    Nchw_Check* preferred = Nchw_Current_Check;
    if (!preferred && Nchw_Current_Extr) preferred = Nchw_Current_Extr->check;
    if (!preferred && Nchw_Current_Lkom) preferred = Nchw_Current_Lkom->check;
    if (Takes_Lkoms(preferred)) return preferred;
    for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next)
        if (Takes_Lkoms(c)) return c;
    return nullptr;
}

const char* const Rule_Names[4] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch"};

// Centre of the main sheet; the screen centre at the first call.
int Centre_X = -1;
int Centre_Y = -1;

constexpr int EVENT_OK = 2;
constexpr int EVENT_BREAK = 3;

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

int Lkom_Edit_Generation_Dialog(Nchw_Genrule* rule) {
    Nchw_Check* check = rule ? rule->check : Choose_Check();
    if (!check) {
        const char* lines[] = {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                               "Lastkollektiv zugeordnet werden kann."};
        Say(lines, 3);
        return -1;
    }
    const int editing = rule ? 1 : 0;
    Lkom_Check_Index = Nchw_Index_Of_Check(check);
    Lkom_Load_Genrule_Settings(rule);
    Lkom_Prepare_Item_Arrays();
    if (rule) {
        Lkom_Load_Genrule_Factors(rule);
    } else {
        Lkom_Factorisation = 1;
        Lkom_Situation = 0;
        Lkom_Apply_Standard_Factors();
    }

    if (Centre_X < 0) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
    }
    const int x1 = Centre_X - 258, y1 = Centre_Y - 202, x2 = Centre_X + 258, y2 = Centre_Y + 201;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Generierung von Lastkollektiven", 99, 1);
    Set_Windows_Break_Button(EVENT_BREAK);
    Set_KeyboardBreakEvent_to_PS(EVENT_BREAK);
    Set_ShortKeyOK_Returnvalue(EVENT_OK);
    const char* caption = "Angaben zur Einschränkung der Anzahl der zu generierenden Lastkollektive"_cp;
    Draw_Funny_Text_to_PS(x1 + 20, y1 + 44, caption, 1, 0);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 44, caption, 1, 0);
    char line[120];
    std::snprintf(line, sizeof line, "%s %s", "für den Nachweis"_cp, check->name);
    Draw_Funny_Text_to_PS(x1 + 20, y1 + 80, line, 1, 0);
    const int r = Lkom_Rule_Index >= 0 && Lkom_Rule_Index < 4 ? Lkom_Rule_Index : 1;
    std::snprintf(line, sizeof line, "%s %s", "Überl.-Regel"_cp, Rule_Names[r]);
    Draw_Funny_Text_to_PS(x1 + 20, y1 + 100, line, 1, 0);
    if (r == 0 || r == 1) {
        std::snprintf(line, sizeof line, "%s %s", "Nachweistyp"_cp,
                      Lkom_Check_Kind ? "Gebrauchstauglichkeit" : "Tragfähigkeit"_cp);
        Draw_Funny_Text_to_PS(x1 + 20, y1 + 120, line, 1, 0);
    }
    const int ok = Add_Single_Button_to_PS(x2 - 52, y2 - 40, 1, EVENT_OK, "", SYMBOLIC_OK_RASTER, 0);
    const int stop = Add_Single_Button_to_PS(x1 + 16, y2 - 40, 1, EVENT_BREAK, "", SYMBOLIC_BREAK_RASTER, 0);
    const int help = Add_Help_to_PS((x1 + x2) / 2 - 18, y2 - 40, 1, 0, 0, "LKOM_GENERATION");
    Activate_Prop_Sheet();

    int mode = -1;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == EVENT_BREAK || code < 0) break;
        if (code != EVENT_OK) continue;
        if (Lkom_Factorisation == 1) Lkom_Apply_Standard_Factors();
        Change_Activity_PS(ok, 0);
        Change_Activity_PS(stop, 0);
        Change_Activity_PS(help, 0);
        const int n = Lkom_Dialog_Generate(x1, y1);
        Change_Activity_PS(ok, 1);
        Change_Activity_PS(stop, 1);
        Change_Activity_PS(help, 1);
        mode = Lkom_Initial_Adoption_Mode(n, editing, Lkom_Stored_Rules_Allowed);
        if (mode == LKOM_ADOPT_NEITHER) {
            const char* lines[] = {"Es existiert im aktuell bearbeiteten Modul",
                                   "keine Methode, die so viele Lastkollektive", "verwalten kann.",
                                   "Verringern Sie die Anzahl der Lastkollektive!"};
            Say(lines, 4);
            Lkom_Reset_Generated_Holder();
            mode = -1;
            continue;
        }
        break;
    }
    Undefine_Prop_Sheet();
    if (mode < 0)
        Lkom_Reset_Generated_Holder();
    else
        Lkom_Adopt_Generated(check, mode, rule);
    return mode;
}
