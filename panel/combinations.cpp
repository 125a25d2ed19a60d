// Design situations and load combinations of the panel (see combinations.h).
#include "panel/combinations.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "nachweise/factors/fakt_lookup.h"
#include "nachweise/factors/nad_transfer.h"
#include "panel/matfactors.h"

namespace {

constexpr double FACTOR_EPS = 0.0001;
constexpr int CLASS_ACCIDENTAL = 6;
constexpr int CLASS_EQU_SEISMIC = 7;
constexpr int LF_EARTHQUAKE = 5;

struct Load_Case_Kind {
    int action_kind;
    int psi_index;
};
constexpr Load_Case_Kind LOAD_CASE_KINDS[PANEL_LOAD_CASES] = {
    {1, 1}, {1, 1}, {2, 1}, {2, 7}, {2, 8}, {6, 11},
};

char Formula_Buffer[512];

Load_Case_Record& Lf(Panel_Record& panel, int k) { return panel.load_cases[k]; }

bool Is_Active_Of_Kind(Panel_Record& panel, int k, int kind) {
    return Lf(panel, k).active && LOAD_CASE_KINDS[k].action_kind == kind;
}

Combination_Record Empty_Candidate(int duration_class) {
    Combination_Record c{};
    c.used = 1;
    c.duration_class = duration_class;
    for (int& slot : c.slots) slot = -1;
    return c;
}

void Append_Slot(Combination_Record& c, int k) {
    for (int& slot : c.slots) {
        if (slot == -1) {
            slot = k;
            return;
        }
    }
}

// Adds factor x the five values of load case k.
void Add_Values(Panel_Record& panel, Combination_Record& c, int k, double factor) {
    const Load_Case_Record& lc = Lf(panel, k);
    c.e_left += factor * lc.e_left;
    c.e_right += factor * lc.e_right;
    c.values_a[0] += factor * lc.f_c_right;
    c.values_a[1] += factor * lc.f_c_inner;
    c.f_v += factor * lc.f_v;
}

// Adds load case k with partial factor a and coefficient b.
void Add_Case(Panel_Record& panel, Combination_Record& c, int k, double a, double b) {
    Add_Values(panel, c, k, a * b);
    c.factor_a[k] = a;
    c.factor_b[k] = b;
    Append_Slot(c, k);
    if (Lf(panel, k).duration_class > c.duration_class) c.duration_class = Lf(panel, k).duration_class;
}

// G x the permanent part; LF1 and LF2 always carry G and 1.0.
Combination_Record Permanent_Base(Panel_Record& panel, double g, int duration_class) {
    Combination_Record c = Empty_Candidate(duration_class);
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        if (!Is_Active_Of_Kind(panel, k, 1)) continue;
        Add_Values(panel, c, k, g);
        Append_Slot(c, k);
    }
    c.factor_a[0] = c.factor_a[1] = g;
    c.factor_b[0] = c.factor_b[1] = 1.0;
    return c;
}

int Store(Panel_Record& panel, bool equilibrium, const Combination_Record& c) {
    return equilibrium ? Store_Equilibrium_Combination(panel, &c) : Store_Design_Combination(panel, &c);
}

// Partial factor and coefficient of load case j as accompanying action, or
// false when it does not accompany.
bool Accompanying(Panel_Record& panel, bool equilibrium, int j, int leading, double& a, double& b) {
    if (j == leading || !Is_Active_Of_Kind(panel, j, 2)) return false;
    const Load_Case_Record& lc = Lf(panel, j);
    a = lc.gamma_sup;
    b = equilibrium ? 1.0 : lc.psi_acc;
    return a * b > FACTOR_EPS;
}

// Leading variable actions with one accompanying action at most, then the
// combinations with several accompanying actions. The latter are needed
// because every other variable action accompanies the leading one at
// once when unfavourable (imposed load, snow and wind together govern the
// vertical checks); they come after the single ones so that those keep
// their places in the table.
int Build_Persistent(Panel_Record& panel, bool equilibrium) {
    Set_Design_Situations(panel, FAKT_SITUATION_PERSISTENT, equilibrium ? 2 : 1,
                          static_cast<int>(panel.fastener_codes.imposed_duration_auto),
                          static_cast<int>(panel.fastener_codes.imposed_duration_class));
    const double g_levels[2] = {Lf(panel, 1).gamma_sup, Lf(panel, 1).gamma_inf};
    int stored = 0;
    for (double g : g_levels) stored += Store(panel, equilibrium, Permanent_Base(panel, g, 0));

    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < PANEL_LOAD_CASES; ++i) {
            if (!Is_Active_Of_Kind(panel, i, 2)) continue;
            for (double g : g_levels) {
                const Combination_Record base = Permanent_Base(panel, g, 0);
                const double s_levels[2] = {Lf(panel, i).gamma_sup, Lf(panel, i).gamma_inf};
                for (double s : s_levels) {
                    if (!(s > FACTOR_EPS)) continue;
                    Combination_Record lead = base;
                    Add_Case(panel, lead, i, s, 1.0);
                    if (pass == 0) {
                        stored += Store(panel, equilibrium, lead);
                        for (int j = 0; j < PANEL_LOAD_CASES; ++j) {
                            Combination_Record with = lead;
                            double a = 0, b = 0;
                            if (Accompanying(panel, equilibrium, j, i, a, b)) Add_Case(panel, with, j, a, b);
                            stored += Store(panel, equilibrium, with);
                        }
                        continue;
                    }
                    int candidates[PANEL_LOAD_CASES];
                    int count = 0;
                    for (int j = 0; j < PANEL_LOAD_CASES; ++j) {
                        double a = 0, b = 0;
                        if (Accompanying(panel, equilibrium, j, i, a, b)) candidates[count++] = j;
                    }
                    for (unsigned mask = 1; mask < (1u << count); ++mask) {
                        if (__builtin_popcount(mask) < 2) continue;
                        Combination_Record with = lead;
                        for (int n = 0; n < count; ++n) {
                            if (!(mask & (1u << n))) continue;
                            double a = 0, b = 0;
                            Accompanying(panel, equilibrium, candidates[n], i, a, b);
                            Add_Case(panel, with, candidates[n], a, b);
                        }
                        stored += Store(panel, equilibrium, with);
                    }
                }
            }
        }
    }
    return stored;
}

// Every active permanent load case with factor 1 (or g), at class cls.
Combination_Record Seismic_Base(Panel_Record& panel, int cls) {
    Combination_Record c = Empty_Candidate(cls);
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        if (!Is_Active_Of_Kind(panel, k, 1)) continue;
        Add_Values(panel, c, k, 1.0);
        c.factor_a[k] = c.factor_b[k] = 1.0;
        Append_Slot(c, k);
    }
    return c;
}

void Add_Earthquake(Panel_Record& panel, Combination_Record& c) {
    Add_Values(panel, c, LF_EARTHQUAKE, 1.0);
    c.factor_a[LF_EARTHQUAKE] = c.factor_b[LF_EARTHQUAKE] = 1.0;
    Append_Slot(c, LF_EARTHQUAKE);
}

// Every active variable action with its accompanying coefficient: psi[k]
// when given, else the load case's psi_acc.
void Add_All_Accompanying(Panel_Record& panel, Combination_Record& c, const double* psi = nullptr) {
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        const double coefficient = psi ? psi[k] : Lf(panel, k).psi_acc;
        if (!Is_Active_Of_Kind(panel, k, 2) || !(coefficient > FACTOR_EPS)) continue;
        Add_Values(panel, c, k, coefficient);
        c.factor_a[k] = 1.0;
        c.factor_b[k] = coefficient;
        Append_Slot(c, k);
    }
}

// The same load cases with the same factors, in whatever order of summands.
// c_slots: the candidate's slots, sorted. The factors are compared first:
// they tell most records apart without sorting their slots.
bool Same_Combination(const Combination_Record& r, const Combination_Record& c, const int* c_slots) {
    for (int k = 0; k < 6; ++k)
        if (r.factor_a[k] != c.factor_a[k] || r.factor_b[k] != c.factor_b[k]) return false;
    int a[6];
    std::copy(r.slots, r.slots + 6, a);
    std::sort(a, a + 6);
    return std::equal(a, a + 6, c_slots);
}

int Store_Into(Combination_Table& table, const Combination_Record& c, int key, int seismic) {
    int c_slots[6];
    std::copy(c.slots, c.slots + 6, c_slots);
    std::sort(c_slots, c_slots + 6);
    for (const Combination_Group& group : table.groups) {
        if (!group.used || group.duration_class != c.duration_class) continue;
        for (const Combination_Record& r : group.records) {
            if (r.used && Same_Combination(r, c, c_slots)) return 0;
        }
    }
    Combination_Group* target = nullptr;
    for (Combination_Group& group : table.groups) {
        if (group.duration_class == key) {
            target = &group;
            break;
        }
    }
    if (!target) {
        for (Combination_Group& group : table.groups) {
            if (group.used != 1) {
                target = &group;
                target->duration_class = key;
                break;
            }
        }
    }
    if (!target) return 0;
    for (Combination_Record& r : target->records) {
        if (r.used == 1) continue;
        r.used = 1;
        r.duration_class = key;
        r.e_left = c.e_left;
        r.e_right = c.e_right;
        r.values_a[0] = c.values_a[0];
        r.values_a[1] = c.values_a[1];
        r.f_v = c.f_v;
        r.seismic = seismic;
        std::memcpy(r.slots, c.slots, sizeof r.slots);
        std::memcpy(r.factor_a, c.factor_a, sizeof r.factor_a);
        std::memcpy(r.factor_b, c.factor_b, sizeof r.factor_b);
        target->used = 1;
        target->flag = 0;
        return 1;
    }
    return 0;
}

const Combination_Record* Record_At(const Combination_Table& table, int group, int index) {
    if (group < 0 || group >= PANEL_GROUPS || index < 0 || index >= PANEL_GROUP_RECORDS) return nullptr;
    return &table.groups[group].records[index];
}

void Append_Text(const char* text) {
    const size_t have = std::strlen(Formula_Buffer);
    std::snprintf(Formula_Buffer + have, sizeof Formula_Buffer - have, "%s", text);
}

void Cut_To(int size) {
    if (size <= 0) {
        Formula_Buffer[0] = '\0';
        return;
    }
    if (static_cast<size_t>(size) <= std::strlen(Formula_Buffer)) Formula_Buffer[size - 1] = '\0';
}

}  // namespace

int Wind_Duration_Class() { return NAD_EC5_Wind_Duration_Class(Vm_Annex_EC5); }

int Set_Design_Situations(Panel_Record& panel, int situation, int variant, int imposed_auto, int imposed_class) {
    NAD_Set_Snow_Above_1000m(panel.fastener_codes.snow_above_1000m != 0);
    NAD_Transfer_EC0_Factors();
    const bool snow_high = panel.fastener_codes.snow_above_1000m != 0;
    const int classes[PANEL_LOAD_CASES] = {0, 0, imposed_auto ? 2 : imposed_class, snow_high ? 2 : 3,
                                                Wind_Duration_Class(), 4};
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        Load_Case_Record& lc = Lf(panel, k);
        Fakt_Factor_Request request = Fakt_Default_Request;
        request.check_type = 221;
        request.check_kind = 1;
        request.rule = FAKT_RULE_EUROCODE;
        request.variant = variant;
        request.situation = situation;
        request.action_kind = LOAD_CASE_KINDS[k].action_kind;
        request.psi_index = LOAD_CASE_KINDS[k].psi_index;
        lc.factor_request = request;
        lc.duration_class = classes[k];
        if (variant == 2) {
            const bool seismic = situation == FAKT_SITUATION_SEISMIC;
            lc.psi_lead = lc.psi_acc = 1.0;
            if (LOAD_CASE_KINDS[k].action_kind == 1) {
                lc.gamma_sup = seismic ? 1.0 : 1.1;
                lc.gamma_inf = seismic ? 0.95 : 0.9;
            } else {
                lc.gamma_sup = seismic ? 1.0 : 1.5;
                lc.gamma_inf = 0.0;
            }
            continue;
        }
        Fakt_Get_Request_Factors(&lc.factor_request, &lc.psi_lead, &lc.psi_acc, &lc.gamma_sup, &lc.gamma_inf);
    }
    return 0;
}

void Empty_Combination_Table(Combination_Table* table) {
    if (!table) return;
    for (Combination_Group& group : table->groups) {
        group.used = group.duration_class = group.flag = 0;
        group.kmod_ribs = group.kmod_sheathing1 = group.kmod_sheathing2 = 0.0;
        for (Combination_Record& r : group.records) {
            r.used = r.seismic = r.duration_class = 0;
            r.e_left = r.e_right = r.values_a[0] = r.values_a[1] = r.f_v = 0.0;
            for (int k = 0; k < 6; ++k) {
                r.slots[k] = -1;
                r.factor_a[k] = r.factor_b[k] = 0.0;
            }
        }
    }
}

int Store_Design_Combination(Panel_Record& panel, const Combination_Record* candidate) {
    if (!candidate) return 0;
    const int cls = candidate->duration_class;
    const int key = cls == CLASS_ACCIDENTAL ? 4 : cls;
    return Store_Into(panel.design_table, *candidate, key, cls == CLASS_ACCIDENTAL ? 1 : 0);
}

int Store_Equilibrium_Combination(Panel_Record& panel, const Combination_Record* candidate) {
    if (!candidate) return 0;
    return Store_Into(panel.equilibrium_table, *candidate, candidate->duration_class, 1);
}

int Build_ULS_Combinations(Panel_Record& panel) { return Build_Persistent(panel, false); }

int Build_Equilibrium_Combinations(Panel_Record& panel) { return Build_Persistent(panel, true); }

int Build_Seismic_Combinations(Panel_Record& panel) {
    Set_Design_Situations(panel, FAKT_SITUATION_SEISMIC, 1, static_cast<int>(panel.fastener_codes.imposed_duration_auto),
                          static_cast<int>(panel.fastener_codes.imposed_duration_class));
    Combination_Record row = Seismic_Base(panel, CLASS_ACCIDENTAL);
    Add_Earthquake(panel, row);
    int stored = Store_Design_Combination(panel, &row);
    Add_All_Accompanying(panel, row);
    stored += Store_Design_Combination(panel, &row);
    return stored;
}

int Build_Equilibrium_Seismic_Combinations(Panel_Record& panel) {
    // The variable actions accompany the earthquake with their psi_2 of
    // the seismic situation (EN 1990, 6.4.3.4), as in the strength
    // combinations; only the permanent factors are the fixed ones.
    const int imposed_auto = static_cast<int>(panel.fastener_codes.imposed_duration_auto);
    const int imposed_class = static_cast<int>(panel.fastener_codes.imposed_duration_class);
    Set_Design_Situations(panel, FAKT_SITUATION_SEISMIC, 1, imposed_auto, imposed_class);
    double psi_2[PANEL_LOAD_CASES];
    for (int k = 0; k < PANEL_LOAD_CASES; ++k) psi_2[k] = Lf(panel, k).psi_acc;
    Set_Design_Situations(panel, FAKT_SITUATION_SEISMIC, 2, imposed_auto, imposed_class);
    int stored = 0;
    const double g_levels[2] = {Lf(panel, 1).gamma_sup, Lf(panel, 1).gamma_inf};
    for (double g : g_levels) {
        Combination_Record row = Permanent_Base(panel, g, CLASS_EQU_SEISMIC);
        Add_Earthquake(panel, row);
        stored += Store_Equilibrium_Combination(panel, &row);
        Add_All_Accompanying(panel, row, psi_2);
        stored += Store_Equilibrium_Combination(panel, &row);
    }
    return stored;
}

int Build_Accidental_Combinations(Panel_Record& panel) {
    if (!Lf(panel, LF_EARTHQUAKE).active) return 0;
    Set_Design_Situations(panel, FAKT_SITUATION_ACCIDENTAL, 1,
                          static_cast<int>(panel.fastener_codes.imposed_duration_auto),
                          static_cast<int>(panel.fastener_codes.imposed_duration_class));
    Combination_Record base = Seismic_Base(panel, CLASS_ACCIDENTAL);
    Add_Earthquake(panel, base);
    int stored = Store_Design_Combination(panel, &base);
    for (int i = 0; i < PANEL_LOAD_CASES; ++i) {
        if (!Is_Active_Of_Kind(panel, i, 2)) continue;
        Combination_Record row = base;
        Add_Values(panel, row, i, Lf(panel, i).psi_lead);
        row.factor_a[i] = 1.0;
        row.factor_b[i] = Lf(panel, i).psi_lead;
        Append_Slot(row, i);
        stored += Store_Design_Combination(panel, &row);
        for (int j = 0; j < PANEL_LOAD_CASES; ++j) {
            if (j == i || !Is_Active_Of_Kind(panel, j, 2) || !(Lf(panel, j).psi_acc > FACTOR_EPS)) continue;
            Add_Values(panel, row, j, Lf(panel, j).psi_acc);
            row.factor_a[j] = 1.0;
            row.factor_b[j] = Lf(panel, j).psi_acc;
            Append_Slot(row, j);
        }
        stored += Store_Design_Combination(panel, &row);
    }
    return stored;
}

int Build_Seismic_If_Earthquake(Panel_Record& panel) { return Lf(panel, LF_EARTHQUAKE).active ? Build_Seismic_Combinations(panel) : 0; }

int Build_Equilibrium_Seismic_If_Earthquake(Panel_Record& panel) {
    return Lf(panel, LF_EARTHQUAKE).active ? Build_Equilibrium_Seismic_Combinations(panel) : 0;
}

const char* Format_Combination_Formula(const Panel_Record& panel, int group, int index, int size) {
    Formula_Buffer[0] = '\0';
    const Combination_Record* r = Record_At(panel.design_table, group, index);
    if (!r) return Formula_Buffer;
    for (int n = 0; n < 6 && r->slots[n] != -1; ++n) {
        const int k = r->slots[n];
        if (k < 0 || k >= PANEL_LOAD_CASES) break;
        if (std::strlen(Formula_Buffer) >= 2) Append_Text(" + ");
        char term[20];
        if (k <= 1 && r->seismic)
            std::snprintf(term, sizeof term, "LF%d", k + 1);
        else if (r->seismic)
            std::snprintf(term, sizeof term, "%.2lf*LF%d", r->factor_b[k], k + 1);
        else if (k <= 1)
            std::snprintf(term, sizeof term, "%.2lf*LF%d", r->factor_a[k], k + 1);
        else
            std::snprintf(term, sizeof term, "%.2lf*%.2lf*LF%d", r->factor_b[k], r->factor_a[k], k + 1);
        Append_Text(term);
    }
    Append_Text(" / ");
    Append_Text(r->seismic ? "Erdbeben" : Duration_Class_Name(static_cast<unsigned int>(r->duration_class)));
    Cut_To(size);
    return Formula_Buffer;
}

const char* Format_Equilibrium_Formula(const Panel_Record& panel, int group, int index, int size) {
    Formula_Buffer[0] = '\0';
    const Combination_Record* r = Record_At(panel.equilibrium_table, group, index);
    if (!r) return Formula_Buffer;
    for (int n = 0; n < 6 && r->slots[n] != -1; ++n) {
        const int k = r->slots[n];
        if (k < 0 || k >= PANEL_LOAD_CASES) break;
        if (std::strlen(Formula_Buffer) >= 2) Append_Text(" + ");
        // The factor the load case's values were taken with: the partial
        // factor times the combination coefficient (psi_2 of a seismic row).
        char term[20];
        std::snprintf(term, sizeof term, "%.2lf*LF%d", r->factor_a[k] * r->factor_b[k], k + 1);
        Append_Text(term);
    }
    Cut_To(size);
    return Formula_Buffer;
}
