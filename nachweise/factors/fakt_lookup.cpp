// The factor lookup: the choice of the four tables by the decision table,
// the reading of one action's factors and the result rule.
#include "nachweise/factors/fakt_lookup.h"

#include <initializer_list>

#include "annex/nad_current.h"
#include "nachweise/factors/fakt_tables.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"

const Fakt_Factor_Request Fakt_Default_Request = {
    0, 1, FAKT_RULE_DIN1055, 2, FAKT_SITUATION_PERSISTENT, 2, 1, -1, 0, nullptr,
};

Fakt_Override_Function Fakt_Override_Hook = nullptr;

namespace {

constexpr int KIND_PERMANENT = 1;
constexpr int KIND_VARIABLE = 2;
constexpr int KIND_RESTRAINT = 4;
constexpr int KIND_ACCIDENTAL = 6;
constexpr int KIND_SEISMIC = 7;
constexpr int KIND_LAST_OWN = 98;  // kinds above share the entries of kind 6
constexpr int PSI_INDEX_WIND = 8;
constexpr int BRIDGE_CATEGORY_LIMIT = 100;

// The four tables of a request: psi leading, psi accompanying, gamma
// unfavourable, gamma favourable.
struct Table_Choice {
    const double* psi_dom;
    const double* psi_sub;
    const double* gamma_sup;
    const double* gamma_inf;
};

struct Factors {
    double psi_dom = 0, psi_sub = 0, gamma_sup = 0, gamma_inf = 0;
};

void Put_Factors(const Factors& f, double* psi_dom, double* psi_sub, double* gamma_sup, double* gamma_inf) {
    if (psi_dom) *psi_dom = f.psi_dom;
    if (psi_sub) *psi_sub = f.psi_sub;
    if (gamma_sup) *gamma_sup = f.gamma_sup;
    if (gamma_inf) *gamma_inf = f.gamma_inf;
}

// Both psi zero: the gammas go; both gamma zero: the psis go. 1 when the
// action is combined.
int Apply_Result_Rule(Factors& f) {
    if (f.psi_dom == 0.0 && f.psi_sub == 0.0) {
        f.gamma_sup = f.gamma_inf = 0.0;
        return 0;
    }
    if (f.gamma_sup == 0.0 && f.gamma_inf == 0.0) {
        f.psi_dom = f.psi_sub = 0.0;
        return 0;
    }
    return 1;
}

bool Is_One_Of(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// DIN 1055-100.
bool Choose_Din1055(const Fakt_Factor_Request& r, Table_Choice* c) {
    const Nchw_Factor_Table_Set& t = Nchw_Factor_Tables;
    const bool snow = (r.flags & FAKT_FLAG_SNOW) != 0;
    const double* psi_0 = snow ? t.DIN1045_psi_0snow : t.DIN1045_psi_0;
    const double* psi_1 = snow ? t.DIN1045_psi_1snow : t.DIN1045_psi_1;
    const double* psi_2 = snow ? t.DIN1045_psi_2snow : t.DIN1045_psi_2;
    const int variant = r.variant & 7;
    const int s = r.situation;

    if (r.check_kind == 1) {
        if (s == FAKT_SITUATION_PERSISTENT || s == FAKT_SITUATION_SPECIAL) {
            if (r.check_type == 33) {
                *c = {t.DIN1045_psi_mued, t.DIN1045_psi_mued, t.DIN1045_gamma_sup1_linear_mued,
                      t.DIN1045_gamma_inf1_linear_mued};
            } else if (Is_One_Of(r.check_type, {71, 72, 124})) {
                *c = {psi_1, psi_2, t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_inf1_linear_spec};
            } else if (variant == 2) {
                *c = {t.DIN1045_psi_X, psi_0, t.DIN1045_gamma_sup1_linear_nor1, t.DIN1045_gamma_inf1_linear_nor1};
            } else if (variant == 4) {
                *c = {t.DIN1045_psi_X, psi_0, t.DIN1045_gamma_sup1_linear_nor2, t.DIN1045_gamma_inf1_linear_nor2};
            } else {
                *c = {t.DIN1045_psi_X, psi_0, t.DIN1045_gamma_sup1_linear_norm, t.DIN1045_gamma_inf1_linear_norm};
            }
            return true;
        }
        if (s == FAKT_SITUATION_ACCIDENTAL || s == FAKT_SITUATION_SEISMIC) {
            const double* lead = s == FAKT_SITUATION_ACCIDENTAL ? psi_1 : psi_2;
            if (variant == 2)
                *c = {lead, psi_2, t.DIN1045_gamma_sup1_linear_spe1, t.DIN1045_gamma_inf1_linear_spe1};
            else if (variant == 4)
                *c = {lead, psi_2, t.DIN1045_gamma_sup1_linear_spe2, t.DIN1045_gamma_inf1_linear_spe2};
            else
                *c = {lead, psi_2, t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_inf1_linear_spec};
            return true;
        }
        if (s == FAKT_SITUATION_NONE) {
            *c = {Fakt_Zero_Table, Fakt_Zero_Table, Fakt_Zero_Table, Fakt_Zero_Table};
            return true;
        }
        return false;
    }
    if (r.check_kind == 2 && s == FAKT_SITUATION_PERSISTENT) {
        *c = {Fakt_Zero_Table, Fakt_Zero_Table, t.gamma_sup_gebrauch_allways, t.gamma_inf_gebrauch_allways};
        if (variant == 1) {
            c->psi_dom = t.DIN1045_psi_X;
            c->psi_sub = psi_0;
        } else if (variant == 2) {
            c->psi_dom = psi_1;
            c->psi_sub = psi_2;
        } else if (variant == 4) {
            c->psi_dom = c->psi_sub = psi_2;
        }
        return true;
    }
    return false;
}

// Eurocode.
bool Choose_Eurocode(const Fakt_Factor_Request& r, Table_Choice* c) {
    const Nchw_Factor_Table_Set& t = Nchw_Factor_Tables;
    const int variant = r.variant & 7;
    const int s = r.situation;

    if (r.check_kind == 1) {
        if (s == FAKT_SITUATION_PERSISTENT) {
            if (Is_One_Of(r.check_type, {81, 82, 224})) {
                *c = {t.Eurocode_psi_1, t.Eurocode_psi_2, t.Eurocode_gamma_sup1_spec, t.Eurocode_gamma_inf1_spec};
            } else if (r.check_type == 43) {
                const bool fatigue_psi = (r.flags & FAKT_FLAG_FATIGUE_PSI) != 0;
                *c = {fatigue_psi ? t.Eurocode_psi_1 : t.Eurocode_psi_X, fatigue_psi ? t.Eurocode_psi_2 : t.Eurocode_psi_X,
                      t.Eurocode_gamma_sup1_serv, t.Eurocode_gamma_inf1_serv};
            } else {
                *c = {t.Eurocode_psi_X, t.Eurocode_psi_0, t.Eurocode_gamma_sup1_norm, t.Eurocode_gamma_inf1_norm};
            }
            return true;
        }
        if (s == FAKT_SITUATION_ACCIDENTAL || s == FAKT_SITUATION_SPECIAL) {
            *c = {t.Eurocode_psi_1, t.Eurocode_psi_2, t.Eurocode_gamma_sup1_spec, t.Eurocode_gamma_inf1_spec};
            return true;
        }
        if (s == FAKT_SITUATION_SEISMIC) {
            *c = {t.Eurocode_psi_2E, t.Eurocode_psi_2E, t.Eurocode_gamma_sup1_seis, t.Eurocode_gamma_inf1_seis};
            return true;
        }
        if (s == FAKT_SITUATION_NONE) {
            *c = {Fakt_Zero_Table, Fakt_Zero_Table, Fakt_Zero_Table, Fakt_Zero_Table};
            return true;
        }
        return false;
    }
    if (r.check_kind == 2 && s == FAKT_SITUATION_PERSISTENT) {
        *c = {Fakt_Zero_Table, Fakt_Zero_Table, t.Eurocode_gamma_sup1_serv, t.Eurocode_gamma_inf1_serv};
        if (variant == 1) {
            c->psi_dom = t.Eurocode_psi_X;
            c->psi_sub = t.Eurocode_psi_0;
        } else if (variant == 2) {
            c->psi_dom = t.Eurocode_psi_1;
            c->psi_sub = t.Eurocode_psi_2;
        } else if (variant == 4) {
            c->psi_dom = c->psi_sub = t.Eurocode_psi_2;
        }
        return true;
    }
    return false;
}

// DIN 18800.
bool Choose_Din18800(const Fakt_Factor_Request& r, Table_Choice* c) {
    const Nchw_Factor_Table_Set& t = Nchw_Factor_Tables;
    const int s = r.situation;
    if (s == FAKT_SITUATION_PERSISTENT) {
        *c = {t.DIN18800_psi_N, t.DIN18800_psi_H, t.DIN18800_gamma_sup1_norm, t.DIN18800_gamma_inf1_norm};
        return true;
    }
    if (s == FAKT_SITUATION_ACCIDENTAL && r.check_kind == 1) {
        *c = {t.DIN18800_psi_H, t.DIN18800_psi_H, t.DIN18800_gamma_sup1_spec, t.DIN18800_gamma_inf1_spec};
        return true;
    }
    if (s == FAKT_SITUATION_SEISMIC || s == FAKT_SITUATION_NONE) {
        *c = {Fakt_Zero_Table, Fakt_Zero_Table, Fakt_Zero_Table, Fakt_Zero_Table};
        return true;
    }
    return false;
}

// Characteristic values.
void Choose_Characteristic(const Fakt_Factor_Request& r, Table_Choice* c) {
    const Nchw_Factor_Table_Set& t = Nchw_Factor_Tables;
    const double* sup = r.check_type == 1   ? t.gamma_altenorm_NCHW001_sup
                        : r.check_type == 2 ? t.gamma_altenorm_NCHW002_sup
                                            : t.gamma_altenorm_allways_sup;
    *c = {t.DIN1045_psi_X, t.DIN1045_psi_X, sup, t.gamma_altenorm_allways_inf};
}

bool Choose_Tables(const Fakt_Factor_Request& r, Table_Choice* c) {
    switch (r.rule) {
        case FAKT_RULE_DIN1055: return Choose_Din1055(r, c);
        case FAKT_RULE_EUROCODE: return Choose_Eurocode(r, c);
        case FAKT_RULE_DIN18800: return Choose_Din18800(r, c);
        case FAKT_RULE_CHARACTERISTIC: Choose_Characteristic(r, c); return true;
        default: return false;
    }
}

// Check types 81, 82 and 224: the annex's EN 1991 part may let a leading
// variable action count like an accompanying one (selector B for wind,
// selector A for every other psi index).
void Apply_Annex_Leading_Psi(const Fakt_Factor_Request& r, Factors& f) {
    if (!Is_One_Of(r.check_type, {81, 82, 224})) return;
    const NAD_EC1_Tables* ec1 = NAD_Get_EC1();
    if (!ec1) return;
    const int selector = r.psi_index == PSI_INDEX_WIND ? ec1->selector_b : ec1->selector_a;
    if (selector == 2) f.psi_dom = f.psi_sub;
}

int Lookup(const Fakt_Factor_Request& r, Factors& f) {
    if (r.rule == FAKT_RULE_BRIDGE_A || r.rule == FAKT_RULE_BRIDGE_B) {
        if (r.category <= BRIDGE_CATEGORY_LIMIT) return 0;
        Fakt_Get_Action_Factors(r.check_type, r.category, r.settings ? r.settings : &Fakt_Default_Check_Settings,
                                &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
        return Apply_Result_Rule(f);
    }
    int kind = r.action_kind;
    if ((r.situation == FAKT_SITUATION_ACCIDENTAL && kind == KIND_SEISMIC) ||
        (r.situation == FAKT_SITUATION_SEISMIC && kind == KIND_ACCIDENTAL))
        return 0;
    if (kind == KIND_SEISMIC || kind > KIND_LAST_OWN) kind = KIND_ACCIDENTAL;

    Table_Choice c;
    if (!Choose_Tables(r, &c)) return 0;

    if (kind == KIND_VARIABLE || kind == KIND_RESTRAINT) {
        if (r.psi_index < 1 || r.psi_index > FAKT_PSI_COUNT) return 0;
        f.psi_dom = c.psi_dom[r.psi_index - 1];
        f.psi_sub = c.psi_sub[r.psi_index - 1];
        Apply_Annex_Leading_Psi(r, f);
    } else if (kind >= KIND_PERMANENT && kind <= KIND_ACCIDENTAL) {
        // Kinds 1, 3, 5 and 6 have no combination factor.
        f.psi_dom = f.psi_sub = 1.0;
    } else {
        return 0;
    }
    f.gamma_sup = c.gamma_sup[kind - 1];
    f.gamma_inf = c.gamma_inf[kind - 1];
    return Apply_Result_Rule(f);
}

}  // namespace

int Fakt_Lookup_Request_Factors(const Fakt_Factor_Request* request, double* psi_dom, double* psi_sub,
                                double* gamma_sup, double* gamma_inf) {
    Factors f;
    const int result = Lookup(request ? *request : Fakt_Default_Request, f);
    if (!result) f = Factors{};
    Put_Factors(f, psi_dom, psi_sub, gamma_sup, gamma_inf);
    return result;
}

int Fakt_Get_Request_Factors(const Fakt_Factor_Request* request, double* psi_dom, double* psi_sub,
                             double* gamma_sup, double* gamma_inf) {
    const Fakt_Factor_Request* r = request ? request : &Fakt_Default_Request;
    Factors f;
    int result = Fakt_Override_Hook
                     ? Fakt_Override_Hook(r, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf)
                     : Fakt_Lookup_Request_Factors(r, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
    if (result) result = Apply_Result_Rule(f);
    Put_Factors(f, psi_dom, psi_sub, gamma_sup, gamma_inf);
    return result;
}

int Fakt_Set_Request_Variant(Fakt_Factor_Request* request, const Nchw_Check* check) {
    if (!request) return 0;
    const int snow = check ? check->options[0] : Nchw_Snow_Switch;
    const int selector = check ? check->options[2] : Nchw_Din1055_Gamma_G_Set;
    if (request->check_kind == 1) {
        const int bits = selector == 2 ? 2 : selector == 3 ? 4 : 1;
        request->variant = (request->variant & ~7) | bits;
    }
    if (snow)
        request->flags |= FAKT_FLAG_SNOW;
    else
        request->flags &= ~FAKT_FLAG_SNOW;
    return 1;
}
