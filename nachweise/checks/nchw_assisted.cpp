// Assisted rows of load collectives: table choice by rule, check kind,
// combination kind and gamma set, the rows from the tables, the bridge rows
// from the factor kernel, and the warnings of the design situation.
#include "nachweise/checks/nchw_assisted.h"

#include "annex/nad_current.h"
#include "nachweise/factors/fakt_kernel.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "platform/cp437.h"

Nchw_Check* Nchw_Assist_Check = nullptr;

namespace {

const Nchw_Factor_Table_Set& T = Nchw_Factor_Tables;

void Report(int* count, int value) {
    if (count) *count = value;
}

Nchw_Lkom_Entry* Alloc_Rows(int n, int* count) {
    auto* rows = static_cast<Nchw_Lkom_Entry*>(Nchw_Alloc_Block(static_cast<std::size_t>(n), sizeof(Nchw_Lkom_Entry)));
    if (!rows) {
        Nchw_Show_Alloc_Error("Lastkollektiv-Tabelle kann nicht erzeugt werden!");
        Report(count, 0);
    }
    return rows;
}

int Ticked_Loadcases() {
    int n = 0;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i)
        if (Nchw_Loadcase_Table.rows[i].selected) ++n;
    return n;
}

int Ticked_Imperfections() {
    int n = 0;
    for (int i = 0; i < Nchw_Imperfection_Table.count; ++i)
        if (Nchw_Imperfection_Table.rows[i].selected) ++n;
    return n;
}

bool Psi_From_Table(int kind) { return kind == 2 || kind == 4; }

// The four tables of a combination.
struct Choice {
    const double* gamma_sup = nullptr;
    const double* gamma_inf = nullptr;
    const double* psi_lead = nullptr;
    const double* psi_acc = nullptr;
    double factor = 1.0;
};

// DIN 1055-100 gamma pair of a set 0..2: the special columns, or the normal
// ones (with the non-linear gamma_sup while Lkom_Calc_Mode is 2).
bool Din1045_Gamma(int set, bool special, Choice* c) {
    Nchw_Table_Choice pair{};
    if (!Nchw_Din1045_Gamma_Pair(set, special ? 1 : 0, &pair)) return false;
    c->gamma_sup = pair.gamma_sup;
    c->gamma_inf = pair.gamma_inf;
    if (!special && Lkom_Calc_Mode == 2) {
        if (set == 0) c->gamma_sup = T.DIN1045_gamma_sup1_nonlin_norm;
        if (set == 1) c->gamma_sup = T.DIN1045_gamma_sup1_nonlin_nor1;
        if (set == 2) c->gamma_sup = T.DIN1045_gamma_sup1_nonlin_nor2;
    }
    return true;
}

void Set_Psi(Choice* c, const double* lead, const double* acc) {
    c->psi_lead = lead;
    c->psi_acc = acc;
}

void Set_Gamma(Choice* c, const double* sup, const double* inf) {
    c->gamma_sup = sup;
    c->gamma_inf = inf;
}

// Situation of the ticked load cases: 1 after the first accidental
// (seismic) load case, 2 at the second; the scan stops at a 2.
void Scan_Situation(int* accidental, int* seismic) {
    *accidental = 0;
    *seismic = 0;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        const Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
        if (!lc.selected || !lc.action_row) continue;
        if (lc.action_row->kind == 99) ++*accidental;
        if (lc.action_row->kind == 100) ++*seismic;
        if (*accidental >= 2 || *seismic >= 2) break;
    }
}

void Warn_Accidental(int rule, int accidental) {
    const char* lines[8];
    int n = 0;
    lines[n++] = "Einwirkungen vom Typ \"Sonderlast\" bewirken";
    lines[n++] = rule == 4 ? "eine \"außergewöhnliche Kombination\"!"_cp : "eine \"außergewöhnliche Bemessungssituation\"!"_cp;
    if (accidental >= 2) {
        lines[n++] = " ";
        lines[n++] = "------- WARNUNG: -------";
        lines[n++] = "Es sind mehr als eine";
        lines[n++] = "Sonderlasteinwirkung";
        lines[n++] = "ausgewählt !?!";
        lines[n++] = "-----------------------------";
    }
    Nchw_Factor_Warning(nullptr, lines, n);
}

void Warn_Seismic() {
    const char* lines[] = {"Einwirkungen vom Typ \"Erdbeben\" bewirken", "eine \"Erdbeben-Bemessungssituation\"!"};
    Nchw_Factor_Warning(nullptr, lines, 2);
}

void Warn_Serviceability() {
    const char* lines[] = {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"};
    Nchw_Factor_Warning("Warnung", lines, 3);
}

void Warn_Fatigue() {
    const char* lines[] = {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis"_cp, "i.d.R. nicht angesetzt!"};
    Nchw_Factor_Warning("Warnung", lines, 3);
}

bool Valid_Combination_Kind(int kind) { return kind == 1 || kind == 2 || kind == 4; }

// Serviceability psi pairs of rules 1 and 2 by combination kind.
bool Serviceability_Psi(int rule, int combination_kind, Choice* c) {
    if (rule == 1) {
        if (combination_kind == 1) Set_Psi(c, T.DIN1045_psi_X, Nchw_Din1045_Psi(0));
        else if (combination_kind == 2) Set_Psi(c, Nchw_Din1045_Psi(1), Nchw_Din1045_Psi(2));
        else if (combination_kind == 4) Set_Psi(c, Nchw_Din1045_Psi(2), Nchw_Din1045_Psi(2));
        else return false;
        return true;
    }
    if (combination_kind == 1) Set_Psi(c, T.Eurocode_psi_X, T.Eurocode_psi_0);
    else if (combination_kind == 2) Set_Psi(c, T.Eurocode_psi_1, T.Eurocode_psi_2);
    else if (combination_kind == 4) Set_Psi(c, T.Eurocode_psi_2, T.Eurocode_psi_2);
    else return false;
    return true;
}

// Chooses the tables and shows the situation warnings of the chosen case;
// false when the combination has no tables.
bool Choose_Tables(const Nchw_Check_Type& type, int rule, int check_kind, int combination_kind, int gamma_set,
                   int accidental, int seismic, Choice* c) {
    const int code = type.code;
    if (rule == 1 && check_kind == 1) {
        if (accidental >= 1 || seismic >= 1) {
            if (!Din1045_Gamma(gamma_set, true, c)) return false;
            if (accidental >= 1) {
                Set_Psi(c, Nchw_Din1045_Psi(1), Nchw_Din1045_Psi(2));
                Warn_Accidental(rule, accidental);
            } else {
                Set_Psi(c, Nchw_Din1045_Psi(2), Nchw_Din1045_Psi(2));
                Warn_Seismic();
            }
        } else if (type.default_combination_kind == 1) {
            Set_Gamma(c, T.DIN1045_gamma_sup1_linear_mued, T.DIN1045_gamma_inf1_linear_mued);
            Set_Psi(c, T.DIN1045_psi_mued, T.DIN1045_psi_mued);
        } else if (code == 71 || code == 72 || code == 124) {
            Set_Gamma(c, T.DIN1045_gamma_sup1_linear_spec, T.DIN1045_gamma_inf1_linear_spec);
            Set_Psi(c, Nchw_Din1045_Psi(1), Nchw_Din1045_Psi(2));
        } else if (code == 81 || code == 82) {
            Set_Gamma(c, T.DIN1045_gamma_sup1_linear_spec, T.DIN1045_gamma_inf1_linear_spec);
            Set_Psi(c, Nchw_Din1045_Psi(2), Nchw_Din1045_Psi(2));
        } else {
            if (!Din1045_Gamma(gamma_set, false, c)) return false;
            Set_Psi(c, T.DIN1045_psi_X, Nchw_Din1045_Psi(0));
        }
        return true;
    }
    if ((rule == 1 || rule == 2) && check_kind == 2) {
        if (!Valid_Combination_Kind(combination_kind)) return false;
        if (accidental >= 1) Warn_Serviceability();
        if (rule == 1) Set_Gamma(c, T.gamma_sup_gebrauch_allways, T.gamma_inf_gebrauch_allways);
        else Set_Gamma(c, T.Eurocode_gamma_sup1_serv, T.Eurocode_gamma_inf1_serv);
        return Serviceability_Psi(rule, combination_kind, c);
    }
    if (rule == 2 && check_kind == 1) {
        if (code == 43) {
            if (accidental >= 1 || seismic >= 1) Warn_Fatigue();
            Set_Gamma(c, T.Eurocode_gamma_sup1_serv, T.Eurocode_gamma_inf1_serv);
            Set_Psi(c, T.Eurocode_psi_1, T.Eurocode_psi_2);
        } else if (code == 214 || code == 224 || code == 81 || code == 82) {
            Set_Gamma(c, T.Eurocode_gamma_sup1_spec, T.Eurocode_gamma_inf1_spec);
            Set_Psi(c, T.Eurocode_psi_1, T.Eurocode_psi_2);
        } else if (accidental >= 1) {
            Warn_Accidental(rule, accidental);
            Set_Gamma(c, T.Eurocode_gamma_sup1_spec, T.Eurocode_gamma_inf1_spec);
            Set_Psi(c, T.Eurocode_psi_1, T.Eurocode_psi_2);
        } else if (seismic >= 1) {
            Warn_Seismic();
            Set_Gamma(c, T.Eurocode_gamma_sup1_seis, T.Eurocode_gamma_inf1_seis);
            Set_Psi(c, T.Eurocode_psi_2E, T.Eurocode_psi_2E);
        } else {
            Set_Gamma(c, T.Eurocode_gamma_sup1_norm, T.Eurocode_gamma_inf1_norm);
            Set_Psi(c, T.Eurocode_psi_X, T.Eurocode_psi_0);
        }
        return true;
    }
    if (rule == 4) {
        if (accidental >= 1) {
            Warn_Accidental(rule, accidental);
            Set_Gamma(c, T.DIN18800_gamma_sup1_spec, T.DIN18800_gamma_inf1_spec);
            Set_Psi(c, T.DIN18800_psi_H, T.DIN18800_psi_H);
        } else {
            Set_Gamma(c, T.DIN18800_gamma_sup1_norm, T.DIN18800_gamma_inf1_norm);
            Set_Psi(c, T.DIN18800_psi_N, T.DIN18800_psi_H);
        }
        return true;
    }
    if (rule == 8) {
        if (code == 1 || code == 9) c->gamma_sup = T.gamma_altenorm_NCHW001_sup;
        else if (code == 2) c->gamma_sup = T.gamma_altenorm_NCHW002_sup;
        else c->gamma_sup = T.gamma_altenorm_allways_sup;
        c->gamma_inf = T.gamma_altenorm_allways_inf;
        Set_Psi(c, T.DIN1045_psi_X, T.DIN1045_psi_X);
        c->factor = type.characteristic_factor;
        return true;
    }
    return false;
}

const Nchw_Action_Item* Action_Of(const Nchw_Lkom_Entry& row) {
    if (row.loadcase <= 0) return nullptr;
    const Nchw_Loadcase_Item* lc = Nchw_Find_Loadcase_Item(row.loadcase);
    return lc ? lc->action_row : nullptr;
}

// The annex psi choice on the rows of the leading action.
void Apply_Annex_Psi(Nchw_Lkom_Entry* rows, int count, int leading, const double* psi_acc) {
    const NAD_EC1_Tables* ec1 = NAD_Get_EC1();
    if (!ec1 || !rows || !psi_acc) return;
    for (int i = 0; i < count; ++i) {
        const Nchw_Action_Item* a = Action_Of(rows[i]);
        if (!a || a->index != leading || !Psi_From_Table(a->kind) || a->psi_index < 0 || a->psi_index > 10)
            continue;
        if (a->psi_index == 7 && ec1->selector_b == 2) rows[i].factor_1 = psi_acc[7];
        else if (a->psi_index != 7 && ec1->selector_a == 2) rows[i].factor_1 = psi_acc[a->psi_index];
        rows[i].total = rows[i].factor_1 * rows[i].factor_2;
    }
}

}  // namespace

Nchw_Lkom_Entry* Nchw_Build_Lkom_Rows_From_Tables(int rule, int leading, const double* gamma_inf,
                                                  const double* gamma_sup, const double* psi_lead,
                                                  const double* psi_acc, int* count, double factor) {
    const bool imperfections = Lkom_Calc_Mode == 2;
    const int ticked = Ticked_Loadcases() + (imperfections ? Ticked_Imperfections() : 0);
    if (ticked == 0) return nullptr;
    if (!gamma_inf || !gamma_sup || !psi_lead || !psi_acc) {
        Report(count, 0);
        return nullptr;
    }
    Nchw_Lkom_Entry* rows = Alloc_Rows(ticked, count);
    if (!rows) return nullptr;
    int n = 0;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        const Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
        if (!lc.selected || !lc.action_row) continue;
        const Nchw_Action_Item& a = *lc.action_row;
        if (a.psi_index < 0 || a.psi_index > 10) continue;
        int flag = 1;
        double gamma = 0.0;
        double psi = 1.0;
        if (a.kind == 1) {
            flag = lc.unfavourable ? 1 : 0;
            gamma = flag ? gamma_sup[0] : gamma_inf[0];
        } else if (a.kind >= 2 && a.kind <= 6) {
            gamma = gamma_sup[a.kind - 1];
        } else if (a.kind == 99 || a.kind == 100) {
            gamma = gamma_sup[5];
        } else {
            continue;
        }
        if (a.kind != 1) {
            if (rule == 1 || rule == 2) {
                if (Psi_From_Table(a.kind)) psi = a.index == leading ? psi_lead[a.psi_index] : psi_acc[a.psi_index];
            } else if (rule == 4) {
                if (a.kind != 99) psi = leading == 1 ? psi_lead[a.psi_index] : psi_acc[a.psi_index];
            }
        }
        Nchw_Lkom_Entry& row = rows[n++];
        row.loadcase = lc.number;
        row.unfavourable = flag;
        row.factor_1 = psi;
        row.factor_2 = factor * gamma;
        row.total = psi * factor * gamma;
    }
    if (imperfections) {
        for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
            const Nchw_Imperfection_Item& imp = Nchw_Imperfection_Table.rows[i];
            if (!imp.selected) continue;
            rows[n++] = Nchw_Lkom_Entry{-imp.number, 1, 1.0, 1.0, 1.0};
        }
    }
    Report(count, n);
    return rows;
}

Nchw_Lkom_Entry* Nchw_Build_Lkom_Rows(const Nchw_Check_Type* type, int* count, int leading) {
    Report(count, 0);
    const int ticked = Ticked_Loadcases();
    if (!type || ticked == 0) return nullptr;
    Nchw_Lkom_Entry* rows = Alloc_Rows(ticked, count);
    if (!rows) return nullptr;
    const Fakt_Check_Settings settings = Nchw_Check_Kernel_Settings(Nchw_Assist_Check);
    int n = 0;
    for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
        const Nchw_Loadcase_Item& lc = Nchw_Loadcase_Table.rows[i];
        if (!lc.selected) continue;
        Nchw_Lkom_Entry& row = rows[n++];
        row = Nchw_Lkom_Entry{lc.number, 1, 0.0, 0.0, 0.0};
        if (!lc.folder_row || lc.folder_row->category <= 100) continue;
        double psi_dom = 0.0, psi_sub = 0.0, gamma_sup = 0.0, gamma_inf = 0.0;
        Fakt_Get_Action_Factors(type->code, lc.folder_row->category, &settings, &psi_dom, &psi_sub, &gamma_sup,
                                &gamma_inf);
        const Nchw_Action_Item* a = lc.action_row;
        double gamma = gamma_sup;
        if (a && a->kind == 1 && !lc.unfavourable) {
            row.unfavourable = 0;
            gamma = gamma_inf;
        }
        row.factor_1 = a && a->index == leading ? psi_dom : psi_sub;
        row.factor_2 = gamma;
        row.total = row.factor_1 * gamma;
    }
    Report(count, n);
    return rows;
}

Nchw_Lkom_Entry* Nchw_Build_Lkom_Rows_If_Assisted(const Nchw_Check_Type* type, int* count, int leading) {
    if (!Nchw_Assist_Check) {
        Report(count, 0);
        return nullptr;
    }
    return Nchw_Build_Lkom_Rows(type, count, leading);
}

Nchw_Lkom_Entry* Nchw_Make_Assisted_Lkom_Rows(const Nchw_Check_Type* type, int* count, int rule, int leading,
                                              int check_kind, int combination_kind, int gamma_set) {
    Report(count, 0);
    if (!type) return nullptr;
    int accidental = 0, seismic = 0;
    Scan_Situation(&accidental, &seismic);
    if (rule == 16 || rule == 32) {
        if (!Nchw_Assist_Check) return nullptr;
        return Nchw_Build_Lkom_Rows(type, count, leading);
    }
    Choice c;
    if (!Choose_Tables(*type, rule, check_kind, combination_kind, gamma_set, accidental, seismic, &c)) return nullptr;
    int n = 0;
    Nchw_Lkom_Entry* rows =
        Nchw_Build_Lkom_Rows_From_Tables(rule, leading, c.gamma_inf, c.gamma_sup, c.psi_lead, c.psi_acc, &n, c.factor);
    if (!rows) {
        Report(count, 0);
        return nullptr;
    }
    if (type->code == 43) {
        for (int i = 0; i < n; ++i) {
            const Nchw_Action_Item* a = Action_Of(rows[i]);
            if (!a || !a->fatigue) continue;
            rows[i].factor_1 = 1.0;
            rows[i].total = rows[i].factor_2;
        }
        Report(count, n);
        return rows;
    }
    if (Nchw_Is_Annex_Psi_Code(type->code)) Apply_Annex_Psi(rows, n, leading, c.psi_acc);
    for (int i = 0; i < n; ++i) {
        if (rows[i].total != 0.0) continue;
        const char* lines[] = {"Gemäß Anwendung der aktuellen Norm"_cp, "ergeben sich einige Faktoren zu 0!", " ",
                               "Bitte überprüfen Sie die entsprechenden Zeilen."_cp};
        Nchw_Send_Message(NCHW_MESSAGE_BOX, nullptr, lines, 4);
        break;
    }
    Report(count, n);
    return rows;
}

Nchw_Lkom_Entry* Nchw_Get_Assisted_Lkom_Rows(const Nchw_Check_Type* type, int* count, int rule, int leading,
                                             int check_kind, int combination_kind, int gamma_set) {
    Report(count, 0);
    if (!type || Lkom_Calc_Mode < 0 || Lkom_Calc_Mode > 30 || !(type->lkom_mask & (1 << Lkom_Calc_Mode)))
        return nullptr;
    return Nchw_Make_Assisted_Lkom_Rows(type, count, rule, leading, check_kind, combination_kind, gamma_set);
}
