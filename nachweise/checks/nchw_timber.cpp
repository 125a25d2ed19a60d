// kmod of actions, kmod groups of rules, accidental and seismic tests and
// the factor rows of the partial deflection checks for timber check types.
#include "nachweise/checks/nchw_timber.h"

#include <cmath>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "nachweise/checks/nchw_factors.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_settings.h"

static Nchw_Special_Action_Test Nchw_Special_Action_Test_Data;
double& Nchw_Extr_Accidental_Kmod = Nchw_Special_Action_Test_Data.accidental_kmod;
double& Nchw_Extr_Seismic_Kmod = Nchw_Special_Action_Test_Data.seismic_kmod;
const Nchw_Action_Item*& Nchw_Extr_Special_Action = Nchw_Special_Action_Test_Data.special_action;

void Nchw_Reset_Special_Action_Test() { Nchw_Special_Action_Test_Data = Nchw_Special_Action_Test{}; }

namespace {

constexpr int ACCIDENTAL_KIND = 99;
constexpr int SEISMIC_KIND = 100;
constexpr int WIND_KIND = 2;
constexpr int WIND_PSI_INDEX = 7;
constexpr int SHORT_CLASS = 3;
constexpr int VERY_SHORT_CLASS = 4;
// kmod of a row whose action is unknown.
constexpr double UNKNOWN_KMOD = 0.01;
// kmod values closer than this form one group.
constexpr double KMOD_TOLERANCE = 0.0001;

const Nchw_Action_Item* Loadcase_Action(int number) {
    const Nchw_Loadcase_Item* l = Nchw_Find_Loadcase_Item(number);
    return l ? l->action_row : nullptr;
}

// 1 when a row's action has the kind; notes the first one found.
int Extr_Has_Kind(const Nchw_Extr* rule, int kind, double* kmod) {
    if (!rule || !rule->rows) return 0;
    for (int i = 0; i < rule->row_count; ++i) {
        const Nchw_Action_Item* a = Nchw_Extr_Row_Action(rule, i);
        if (a && a->kind == kind) {
            Nchw_Extr_Special_Action = a;
            *kmod = Nchw_Get_Kmod(a->duration_class);
            return 1;
        }
    }
    return 0;
}

int Lkom_Has_Kind(const Nchw_Lkom* lkom, int kind) {
    if (!lkom || !lkom->entries) return 0;
    for (int i = 0; i < lkom->entry_count; ++i) {
        const Nchw_Action_Item* a = Loadcase_Action(lkom->entries[i].loadcase);
        if (a && a->kind == kind) return 1;
    }
    return 0;
}

template <class Kmod>
double Max_Kmod_Of(int count, const Nchw_Lkom_Entry* entries, Kmod kmod) {
    double best = 0.0;
    if (!entries) return best;
    for (int i = 0; i < count; ++i) {
        const Nchw_Action_Item* a = Loadcase_Action(entries[i].loadcase);
        if (!a) continue;
        const double k = kmod(a);
        if (k > best) best = k;
    }
    return best;
}

}  // namespace

// ---- Values of the EN 1995 part --------------------------------------------

Nchw_Timber_Annex_Values Nchw_Timber_Annex_Values_Of(const NAD_EC5_Params* part) {
    Nchw_Timber_Annex_Values v{};
    if (!part) {
        for (int c = 0; c < 5; ++c)
            for (int s = 0; s < 3; ++s) v.k_mod[c][s] = NCHW_STANDARD_KMOD[s][c];
        for (int s = 0; s < 3; ++s) v.k_def[s] = NCHW_STANDARD_KDEF[s];
        v.gamma_1 = 1.3;
        v.gamma_2 = 1.3;
        v.gamma_a = 1.0;
        v.gamma_fi = 1.0;
        v.net_deflection_mode = 1;
        v.wind_mean = 0;
        return v;
    }
    for (int c = 0; c < 5; ++c)
        for (int s = 0; s < 3; ++s) v.k_mod[c][s] = part->k_mod[c][s];
    for (int s = 0; s < 3; ++s) v.k_def[s] = part->k_def[s];
    v.gamma_1 = part->gamma_m_solid_timber;
    v.gamma_2 = part->gamma_m_glulam;
    v.gamma_a = part->gamma_m_accidental;
    v.gamma_fi = part->gamma_m_fire;
    v.net_deflection_mode = part->net_deflection_mode;
    v.wind_mean = NAD_EC5_Wind_Duration_Class(part) == NAD_WIND_SHORT_VERY_SHORT ? 1 : 0;
    return v;
}

Nchw_Timber_Annex_Values Nchw_Get_Timber_Annex_Values() { return Nchw_Timber_Annex_Values_Of(NAD_Get_EC5()); }

int Nchw_Service_Class_Index() {
    if (Nchw_Service_Class < 0) return 0;
    if (Nchw_Service_Class > 2) return 2;
    return Nchw_Service_Class;
}

// ---- kmod ----------------------------------------------------------------------

double Nchw_Get_Kmod(int duration_class) {
    return duration_class >= 0 && duration_class <= 4 ? Nchw_Kmod_Table[duration_class] : 0.0;
}

double Nchw_Get_Action_Kmod(const Nchw_Action_Item* action) {
    return action ? Nchw_Get_Kmod(action->duration_class) : 0.0;
}

double Nchw_Annex_Kmod_Of(const Nchw_Action_Item* action, const Nchw_Timber_Annex_Values& values) {
    if (!action) return 0.0;
    const int s = Nchw_Service_Class_Index();
    if (action->duration_auto && values.wind_mean && action->kind == WIND_KIND &&
        action->psi_index == WIND_PSI_INDEX)
        return 0.5 * (values.k_mod[SHORT_CLASS][s] + values.k_mod[VERY_SHORT_CLASS][s]);
    const int c = action->duration_class;
    return c >= 0 && c <= 4 ? values.k_mod[c][s] : 0.0;
}

double Nchw_Get_Annex_Kmod(const Nchw_Action_Item* action) {
    return Nchw_Annex_Kmod_Of(action, Nchw_Get_Timber_Annex_Values());
}

double Nchw_Max_Kmod(int count, const Nchw_Lkom_Entry* entries) {
    return Max_Kmod_Of(count, entries, Nchw_Get_Action_Kmod);
}

double Nchw_Max_Annex_Kmod(int count, const Nchw_Lkom_Entry* entries) {
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    return Max_Kmod_Of(count, entries, [&](const Nchw_Action_Item* a) { return Nchw_Annex_Kmod_Of(a, values); });
}

void Nchw_Get_Timber_Settings(int** service_class, int** standard_gamma_m, int** standard_kmod,
                              int** standard_deflection_limits, double** gamma_m_persistent,
                              double** gamma_m_seismic, double** gamma_m_accidental, double** kmod_table,
                              double** kdef, double** limit_1, double** limit_2, double** limit_3,
                              double** limit_4, double** limit_5, double** limit_6) {
    if (service_class) *service_class = &Nchw_Service_Class;
    if (standard_gamma_m) *standard_gamma_m = &Nchw_Standard_Gamma_M;
    if (standard_kmod) *standard_kmod = &Nchw_Standard_Kmod;
    if (standard_deflection_limits) *standard_deflection_limits = &Nchw_Standard_Deflection_Limits;
    if (gamma_m_persistent) *gamma_m_persistent = &Nchw_Gamma_M_Persistent;
    if (gamma_m_seismic) *gamma_m_seismic = &Nchw_Gamma_M_Seismic;
    if (gamma_m_accidental) *gamma_m_accidental = &Nchw_Gamma_M_Accidental;
    if (kmod_table) *kmod_table = Nchw_Kmod_Table;
    if (kdef) *kdef = &Nchw_Kdef;
    double** limits[6] = {limit_1, limit_2, limit_3, limit_4, limit_5, limit_6};
    for (int i = 0; i < 6; ++i)
        if (limits[i]) *limits[i] = &Nchw_Deflection_Limits[i];
}

// ---- Accidental and seismic actions ------------------------------------------

const Nchw_Action_Item* Nchw_Extr_Row_Action(const Nchw_Extr* rule, int row) {
    if (!rule || !rule->rows || row < 0 || row >= rule->row_count) return nullptr;
    const int number = rule->rows[row].number;
    return rule->basis[0] == NCHW_BASIS_LOADCASES ? Loadcase_Action(number) : Nchw_Find_Action_Item(number);
}

int Nchw_Extr_Has_Accidental_Action(const Nchw_Extr* rule) {
    return Extr_Has_Kind(rule, ACCIDENTAL_KIND, &Nchw_Extr_Accidental_Kmod);
}

int Nchw_Extr_Has_Seismic_Action(const Nchw_Extr* rule) {
    return Extr_Has_Kind(rule, SEISMIC_KIND, &Nchw_Extr_Seismic_Kmod);
}

int Nchw_Lkom_Has_Accidental_Action(const Nchw_Lkom* lkom) { return Lkom_Has_Kind(lkom, ACCIDENTAL_KIND); }

int Nchw_Lkom_Has_Seismic_Action(const Nchw_Lkom* lkom) { return Lkom_Has_Kind(lkom, SEISMIC_KIND); }

// ---- kmod groups -------------------------------------------------------------------

int Nchw_Form_Kmod_Groups(const Nchw_Extr* rule, int kind, Nchw_Kmod_Groups* groups) {
    if (!groups) return 1;
    *groups = Nchw_Kmod_Groups{};
    if (!rule || !rule->rows || rule->row_count <= 0) return 0;
    const int n = rule->row_count;
    const std::size_t count = static_cast<std::size_t>(n);
    groups->row_kmod = static_cast<double*>(Nchw_Alloc_Block(count, sizeof(double)));
    groups->row_group = static_cast<int*>(Nchw_Alloc_Block(count, sizeof(int)));
    groups->group_kmod = static_cast<double*>(Nchw_Alloc_Block(count, sizeof(double)));
    if (!groups->row_kmod || !groups->row_group || !groups->group_kmod) {
        Nchw_Free_Kmod_Groups(groups);
        return 1;
    }
    groups->row_count = n;
    const Nchw_Timber_Annex_Values values = Nchw_Get_Timber_Annex_Values();
    for (int i = 0; i < n; ++i) {
        const Nchw_Action_Item* a = Nchw_Extr_Row_Action(rule, i);
        double k = UNKNOWN_KMOD;
        if (a) k = kind == NCHW_KMOD_ANNEX ? Nchw_Annex_Kmod_Of(a, values) : Nchw_Get_Action_Kmod(a);
        groups->row_kmod[i] = k;
        groups->row_group[i] = 0;
    }
    // Smallest value above the threshold, then every ungrouped row within
    // the tolerance of it; every pass groups at least one row.
    double threshold = 0.0;
    for (int pass = 0; pass < n; ++pass) {
        int smallest = -1;
        for (int i = 0; i < n; ++i) {
            const double k = groups->row_kmod[i];
            if (groups->row_group[i] == 0 && k > threshold && (smallest < 0 || k < groups->row_kmod[smallest]))
                smallest = i;
        }
        if (smallest < 0) break;
        const double value = groups->row_kmod[smallest];
        const int g = ++groups->count;
        groups->group_kmod[g - 1] = value;
        for (int i = 0; i < n; ++i)
            if (groups->row_group[i] == 0 && groups->row_kmod[i] > 0.0 &&
                std::fabs(groups->row_kmod[i] - value) <= KMOD_TOLERANCE)
                groups->row_group[i] = g;
        threshold = value + KMOD_TOLERANCE;
    }
    return 0;
}

void Nchw_Free_Kmod_Groups(Nchw_Kmod_Groups* groups) {
    if (!groups) return;
    Nchw_Free_Block(groups->row_kmod);
    Nchw_Free_Block(groups->row_group);
    Nchw_Free_Block(groups->group_kmod);
    *groups = Nchw_Kmod_Groups{};
}

int Nchw_Kmod_Case_Rows(const Nchw_Kmod_Groups& groups, int n) {
    int rows = 0;
    for (int i = 0; i < groups.row_count; ++i)
        if (groups.row_group[i] > 0 && groups.row_group[i] <= n) ++rows;
    return rows;
}

// ---- Partial deflection checks -------------------------------------------------

int Nchw_Partial_Check_Row(const Nchw_Extr* rule, int row, int part, const Nchw_Timber_Annex_Values& values,
                           Nchw_Factor_Record* out, double* psi2) {
    if (!rule || !rule->rows || row < 0 || row >= rule->row_count || !out) return 0;
    const Nchw_Factor_Record& r = rule->rows[row];
    const Nchw_Action_Item* a = Nchw_Extr_Row_Action(rule, row);
    const int row_kind = a && a->kind == 1 ? NCHW_ROW_PERMANENT : NCHW_ROW_OTHER;
    const bool permanent = row_kind == NCHW_ROW_PERMANENT;
    const bool din = part == NCHW_PART_DIN_A || part == NCHW_PART_DIN_B || part == NCHW_PART_DIN_CREEP;
    const double p2 = din ? Nchw_Get_Din1045_Psi2(a) : Nchw_Get_Eurocode_Psi2(a);
    const double k_ec = values.k_def[Nchw_Service_Class_Index()];
    Nchw_Factor_Record f = r;
    switch (part) {
    case NCHW_PART_DIN_A:
        if (permanent) f.psi_dom = f.psi_sub = f.gamma_sup = f.gamma_inf = 0.0;
        break;
    case NCHW_PART_DIN_B: {
        const double c = p2 * Nchw_Kdef;
        if (permanent) {
            f.psi_dom = f.psi_sub = c;
        } else {
            f.psi_dom = r.psi_dom + c;
            f.psi_sub = r.psi_sub + c;
        }
        break;
    }
    case NCHW_PART_DIN_CREEP:
        f.gamma_sup = r.gamma_sup * (1.0 + Nchw_Kdef);
        f.gamma_inf = r.gamma_inf * (1.0 + Nchw_Kdef);
        break;
    case NCHW_PART_EC_A:
        break;
    case NCHW_PART_EC_C:
        if (values.net_deflection_mode != 1) {
            f.psi_dom = f.psi_sub = p2;
            f.gamma_sup = r.gamma_sup * (1.0 + k_ec);
            f.gamma_inf = r.gamma_inf * (1.0 + k_ec);
            break;
        }
        [[fallthrough]];
    case NCHW_PART_EC_B:
        if (permanent) {
            f.psi_dom = f.psi_sub = 1.0 + k_ec;
        } else {
            f.psi_dom = 1.0 + p2 * k_ec;
            f.psi_sub = r.psi_sub + p2 * k_ec;
        }
        break;
    default:
        return 0;
    }
    *out = f;
    if (psi2) *psi2 = p2;
    return row_kind;
}
