// Factor rows of chosen combination settings with the design situation of
// the selected accidental and seismic actions.
#include "nachweise/checks/nchw_combsel.h"

#include "nachweise/factors/fakt_tables.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "platform/cp437.h"

int Nchw_NdT_Mode = 0;

namespace {

Nchw_Factor_Table_Set& T = Nchw_Factor_Tables;

// The selected accidental (kind 99) and seismic (kind 100) actions; on the
// load-case basis the actions of the selected load cases.
void Count_Special_Actions(int basis, int* accidental, int* seismic) {
    *accidental = 0;
    *seismic = 0;
    auto count = [&](const Nchw_Action_Item* action) {
        if (!action) return;
        if (action->kind == 99) ++*accidental;
        if (action->kind == 100) ++*seismic;
    };
    if (basis == NCHW_BASIS_ACTIONS) {
        for (int i = 0; i < Nchw_Action_Table.count; ++i)
            if (Nchw_Action_Table.rows[i].selected) count(&Nchw_Action_Table.rows[i]);
    } else {
        for (int i = 0; i < Nchw_Loadcase_Table.count; ++i)
            if (Nchw_Loadcase_Table.rows[i].selected) count(Nchw_Loadcase_Table.rows[i].action_row);
    }
}

// A message of the table: none, one of the situation messages M1 .. M3
// (without title, optionally with the block naming several selected
// entries) or one of the warnings W1 .. W3 (title "Warnung").
enum class Message { None, M1, M2, M3, W1, W2, W3 };

struct Block {
    const char* first;
    const char* second;
};

void Show(Message message, const Block* block) {
    const char* lines[8];
    int n = 0;
    const char* title = nullptr;
    switch (message) {
        case Message::None:
            return;
        case Message::M1:
            lines[n++] = "Einwirkungen vom Typ \"Sonderlast\" bewirken";
            lines[n++] = "eine \"außergewöhnliche Bemessungssituation\"!"_cp;
            break;
        case Message::M2:
            lines[n++] = "Einwirkungen vom Typ \"Erdbeben\" bewirken";
            lines[n++] = "eine \"Erdbeben-Bemessungssituation\"!";
            break;
        case Message::M3:
            lines[n++] = "Einwirkungen vom Typ \"Sonderlast\" bewirken";
            lines[n++] = "eine \"außergewöhnliche Kombination\"!"_cp;
            break;
        case Message::W1:
            title = "Warnung";
            lines[n++] = "Sonderlasten werden beim";
            lines[n++] = "Gebrauchstauglichkeitsnachweis";
            lines[n++] = "i.d.R. nicht angesetzt!";
            break;
        case Message::W2:
            title = "Warnung";
            lines[n++] = "Sonder- und Erdbebenlasten werden";
            lines[n++] = "beim Gebrauchstauglichkeitsnachweis";
            lines[n++] = "i.d.R. nicht angesetzt!";
            break;
        case Message::W3:
            title = "Warnung";
            lines[n++] = "Sonder- und Erdbebenlasten werden";
            lines[n++] = "beim Ermüdungsnachweis"_cp;
            lines[n++] = "i.d.R. nicht angesetzt!";
            break;
    }
    if (block) {
        lines[n++] = " ";
        lines[n++] = "------- WARNUNG: -------";
        lines[n++] = block->first;
        lines[n++] = block->second;
        lines[n++] = "ausgewählt !?!"_cp;
        lines[n++] = "-----------------------------";
    }
    Nchw_Factor_Warning(title, lines, n);
}

constexpr Block SEVERAL_ACCIDENTAL_CASES = {"Es sind mehrere", "Sonderlastfälle"_cp};
constexpr Block SEVERAL_SEISMIC_CASES = {"Es sind mehrere", "Erdbebenlastfälle"_cp};
constexpr Block SEVERAL_ACCIDENTAL_ACTIONS = {"Es sind mehr als eine", "Sonderlasteinwirkung"};

// What the table chose: the four tables, the message and its block, and
// whether the fatigue case of Eurocode check type 43 applies.
struct Choice {
    Nchw_Table_Choice tables{};
    Message message = Message::None;
    const Block* block = nullptr;
    bool fatigue = false;
};

bool Din1055_Serviceability(int combination_kind, Nchw_Table_Choice* t) {
    t->gamma_sup = T.gamma_sup_gebrauch_allways;
    t->gamma_inf = T.gamma_inf_gebrauch_allways;
    switch (combination_kind) {
        case 1:
            t->psi_dom = T.DIN1045_psi_X;
            t->psi_sub = Nchw_Din1045_Psi(0);
            return true;
        case 2:
            t->psi_dom = Nchw_Din1045_Psi(1);
            t->psi_sub = Nchw_Din1045_Psi(2);
            return true;
        case 4:
            t->psi_dom = Nchw_Din1045_Psi(2);
            t->psi_sub = Nchw_Din1045_Psi(2);
            return true;
        default:
            return false;
    }
}

bool Eurocode_Serviceability(int combination_kind, Nchw_Table_Choice* t) {
    t->gamma_sup = T.Eurocode_gamma_sup1_serv;
    t->gamma_inf = T.Eurocode_gamma_inf1_serv;
    switch (combination_kind) {
        case 1:
            t->psi_dom = T.Eurocode_psi_X;
            t->psi_sub = T.Eurocode_psi_0;
            return true;
        case 2:
            t->psi_dom = T.Eurocode_psi_1;
            t->psi_sub = T.Eurocode_psi_2;
            return true;
        case 4:
            t->psi_dom = T.Eurocode_psi_2;
            t->psi_sub = T.Eurocode_psi_2;
            return true;
        default:
            return false;
    }
}

const Nchw_Table_Choice Eurocode_Fatigue() {
    return {T.Eurocode_psi_1, T.Eurocode_psi_2, T.Eurocode_gamma_sup1_serv, T.Eurocode_gamma_inf1_serv};
}

const Nchw_Table_Choice Eurocode_Accidental() {
    return {T.Eurocode_psi_1, T.Eurocode_psi_2, T.Eurocode_gamma_sup1_spec, T.Eurocode_gamma_inf1_spec};
}

const Nchw_Table_Choice Din18800_Special() {
    return {T.DIN18800_psi_H, T.DIN18800_psi_H, T.DIN18800_gamma_sup1_spec, T.DIN18800_gamma_inf1_spec};
}

const Nchw_Table_Choice Characteristic(int code) {
    return {T.DIN1045_psi_X, T.DIN1045_psi_X,
            code == 1 ? T.gamma_altenorm_NCHW001_sup
                      : (code == 2 ? T.gamma_altenorm_NCHW002_sup : T.gamma_altenorm_allways_sup),
            T.gamma_altenorm_allways_inf};
}

// The choice while Nchw_NdT_Mode is 0; false for unsupported arguments.
bool Choose_By_Selection(const Nchw_Check_Type& type, int rule, int kind, int combination, int set, int a, int s,
                         Choice* c) {
    const int code = type.code;
    if (rule == 1 && kind == 1) {
        if (a >= 1 || s >= 1) {
            if (a >= 1) {
                c->message = Message::M1;
                c->block = a > 1 ? &SEVERAL_ACCIDENTAL_CASES : nullptr;
                c->tables.psi_dom = Nchw_Din1045_Psi(1);
                c->tables.psi_sub = Nchw_Din1045_Psi(2);
            } else {
                c->message = Message::M2;
                c->block = s > 1 ? &SEVERAL_SEISMIC_CASES : nullptr;
                c->tables.psi_dom = Nchw_Din1045_Psi(2);
                c->tables.psi_sub = Nchw_Din1045_Psi(2);
            }
            return Nchw_Din1045_Gamma_Pair(set, 1, &c->tables) != 0;
        }
        if (type.default_combination_kind == 1) {
            c->tables = {T.DIN1045_psi_mued, T.DIN1045_psi_mued, T.DIN1045_gamma_sup1_linear_mued,
                         T.DIN1045_gamma_inf1_linear_mued};
        } else if (code == 71 || code == 72 || code == 124) {
            c->tables = {Nchw_Din1045_Psi(1), Nchw_Din1045_Psi(2), T.DIN1045_gamma_sup1_linear_spec,
                         T.DIN1045_gamma_inf1_linear_spec};
        } else if (code == 81 || code == 82) {
            c->tables = {Nchw_Din1045_Psi(2), Nchw_Din1045_Psi(2), T.DIN1045_gamma_sup1_linear_spec,
                         T.DIN1045_gamma_inf1_linear_spec};
        } else {
            c->tables.psi_dom = T.DIN1045_psi_X;
            c->tables.psi_sub = Nchw_Din1045_Psi(0);
            return Nchw_Din1045_Gamma_Pair(set, 0, &c->tables) != 0;
        }
        return true;
    }
    if (rule == 1 && kind == 2) {
        if (a >= 1) c->message = Message::W1;
        return Din1055_Serviceability(combination, &c->tables);
    }
    if (rule == 2 && kind == 1) {
        if (code == 43) {
            if (a + s >= 1) c->message = Message::W3;
            c->tables = Eurocode_Fatigue();
            c->fatigue = true;
        } else if (a >= 1) {
            c->message = Message::M1;
            c->block = a > 1 ? &SEVERAL_ACCIDENTAL_ACTIONS : nullptr;
            c->tables = Eurocode_Accidental();
        } else if (s >= 1) {
            c->message = Message::M2;
            c->block = s > 1 ? &SEVERAL_SEISMIC_CASES : nullptr;
            c->tables = {T.Eurocode_psi_2E, T.Eurocode_psi_2E, T.Eurocode_gamma_sup1_seis,
                         T.Eurocode_gamma_inf1_seis};
        } else if (code == 71 || code == 72 || code == 124 || code == 214 || code == 224 || code == 81 ||
                   code == 82) {
            c->tables = Eurocode_Accidental();
        } else {
            c->tables = {T.Eurocode_psi_X, T.Eurocode_psi_0, T.Eurocode_gamma_sup1_norm, T.Eurocode_gamma_inf1_norm};
        }
        return true;
    }
    if (rule == 2 && kind == 2) {
        if (a + s >= 1) c->message = Message::W2;
        return Eurocode_Serviceability(combination, &c->tables);
    }
    if (rule == 4) {
        if (a >= 1) {
            c->message = Message::M3;
            c->block = a > 1 ? &SEVERAL_ACCIDENTAL_CASES : nullptr;
            c->tables = Din18800_Special();
        } else {
            c->tables = {T.DIN18800_psi_N, T.DIN18800_psi_H, T.DIN18800_gamma_sup1_norm, T.DIN18800_gamma_inf1_norm};
        }
        return true;
    }
    if (rule == 8) {
        c->tables = Characteristic(code);
        return true;
    }
    return false;
}

// The choice while Nchw_NdT_Mode is 1: the accidental tables throughout.
bool Choose_Accidental(const Nchw_Check_Type& type, int rule, int kind, int combination, int set, Choice* c) {
    if (rule == 1 && kind == 1) {
        c->message = Message::M1;
        c->tables.psi_dom = Nchw_Din1045_Psi(1);
        c->tables.psi_sub = Nchw_Din1045_Psi(2);
        return Nchw_Din1045_Gamma_Pair(set, 1, &c->tables) != 0;
    }
    if (rule == 1 && kind == 2) {
        c->message = Message::W1;
        return Din1055_Serviceability(combination, &c->tables);
    }
    if (rule == 2 && kind == 1) {
        c->message = type.code == 43 ? Message::W3 : Message::M1;
        c->fatigue = type.code == 43;
        c->tables = c->fatigue ? Eurocode_Fatigue() : Eurocode_Accidental();
        return true;
    }
    if (rule == 2 && kind == 2) {
        c->message = Message::W2;
        return Eurocode_Serviceability(combination, &c->tables);
    }
    if (rule == 4) {
        c->message = Message::M3;
        c->tables = Din18800_Special();
        return true;
    }
    if (rule == 8) {
        c->tables = Characteristic(type.code);
        return true;
    }
    return false;
}

}  // namespace

Nchw_Factor_Record* Nchw_Build_User_Factor_Records(const Nchw_Check* check, int* count, int rule, int basis,
                                                   int check_kind, int combination_kind, int gamma_g_set) {
    if (count) *count = 0;
    if (!check || !check->type) return nullptr;
    const Nchw_Check_Type& type = *check->type;
    if (type.default_rule == 16 || type.default_rule == 32) return Nchw_Collect_Bridge_Factor_Records(check, count, 1);

    const int b = basis == NCHW_BASIS_ACTIONS ? NCHW_BASIS_ACTIONS : NCHW_BASIS_LOADCASES;
    Choice choice;
    bool supported;
    if (Nchw_NdT_Mode == 1) {
        supported = Choose_Accidental(type, rule, check_kind, combination_kind, gamma_g_set, &choice);
    } else {
        int accidental;
        int seismic;
        Count_Special_Actions(b, &accidental, &seismic);
        supported = Choose_By_Selection(type, rule, check_kind, combination_kind, gamma_g_set, accidental, seismic,
                                        &choice);
    }
    if (!supported) return nullptr;
    Show(choice.message, choice.block);

    int n = 0;
    Nchw_Factor_Record* rows = Nchw_Collect_Chosen_Records(b, choice.tables, &n, 1);
    if (choice.fatigue)
        Nchw_Apply_Fatigue_Psi(b, rows, n);
    else if (Nchw_Is_Annex_Psi_Code(type.code))
        Nchw_Apply_Annex_Psi_Choice(b, rows, n);
    if (!rows) n = 0;
    if (count) *count = n;
    return rows;
}
