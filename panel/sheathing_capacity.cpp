// Sheathing-to-frame fastener designs of the panel analysis.
#include "panel/sheathing_capacity.h"

#include <algorithm>
#include <cstring>

#include "catalogues/products.h"
#include "connections/vm_design.h"
#include "connections/vm_gamma.h"
#include "connections/vm_records.h"
#include "panel/check_codes.h"
#include "panel/fastener_spacing.h"
#include "panel/paneldata.h"
#include "panel/run_state.h"


namespace {

struct Member_Material {
    int material;
    int grade;
};

Member_Material Frame_Member(const Panel_Record& panel, int member) {
    const Panel_Header& h = panel.header;
    switch (member) {
    case MEMBER_OUTER_RIBS: return {h.rib_material, h.rib_grade};
    case MEMBER_INNER_RIBS: return {h.inner_rib_material, h.inner_rib_grade};
    case MEMBER_TOP_CHORD: return {h.chord_material, h.chord_grade};
    default: return {h.bottom_chord_material, h.bottom_chord_grade};
    }
}

// Thickness of the frame member under the fastener: the member depth, or
// the flange of a catalogue product of the ribs.
double Member_Thickness(const Panel_Record& panel, int member, const Member_Material& m) {
    const double depth = panel.header.member_depth * 10.0;
    if (member != MEMBER_OUTER_RIBS && member != MEMBER_INNER_RIBS) return depth;
    const Stud_Catalogue* table = Panel_Product_Table(m.material);
    if (!table || m.grade < 0 || m.grade >= table->count) return depth;
    return table->rows[m.grade].flange_thickness;
}

// Counts every writing of connection_results (Fastener_Results_Generation)
// over the whole process, not per run: a number taken before a reset of
// the run is never met again after it, so a cache keyed on it cannot take
// old results for new ones.
unsigned int Results_Generation = 0;

void Forget_Outcomes(Panel_Fastener_Memo& m) {
    m.outcome_count = 0;
    m.outcome_in_results = -1;
}

bool Same_Inputs(const Panel_Record& panel, const Panel_Fastener_Memo& m) {
    const Panel_Record& p = panel;
    const Fastener_Outcome_Inputs& k = m.outcome_key;
    return k.design == m.design && k.annex == Vm_Annex_EC5 && k.gamma_m[0] == p.gamma_m[0] &&
           k.gamma_m[1] == p.gamma_m[1] && k.gamma_m[2] == p.gamma_m[5] &&
           std::memcmp(&k.header, &p.header, sizeof k.header) == 0 &&
           std::memcmp(&k.sheathing_ints, &p.sheathing_ints, sizeof k.sheathing_ints) == 0 &&
           std::memcmp(&k.sheathing_values, &p.sheathing_values, sizeof k.sheathing_values) == 0 &&
           std::memcmp(&k.fastener_codes, &p.fastener_codes, sizeof k.fastener_codes) == 0 &&
           std::memcmp(&k.free_materials, &p.free_materials, sizeof k.free_materials) == 0;
}

void Take_Inputs(const Panel_Record& panel, Panel_Fastener_Memo& m) {
    const Panel_Record& p = panel;
    Fastener_Outcome_Inputs& k = m.outcome_key;
    std::memcpy(&k.header, &p.header, sizeof k.header);
    std::memcpy(&k.sheathing_ints, &p.sheathing_ints, sizeof k.sheathing_ints);
    std::memcpy(&k.sheathing_values, &p.sheathing_values, sizeof k.sheathing_values);
    std::memcpy(&k.fastener_codes, &p.fastener_codes, sizeof k.fastener_codes);
    std::memcpy(static_cast<void*>(&k.free_materials), &p.free_materials, sizeof k.free_materials);
    k.gamma_m[0] = p.gamma_m[0];
    k.gamma_m[1] = p.gamma_m[1];
    k.gamma_m[2] = p.gamma_m[5];
    k.design = m.design;
    k.annex = Vm_Annex_EC5;
}

// Whether outcomes may be served or kept now: the memo is open and on and
// the code lists are empty (as the analysis leaves them before each
// combination), so that an outcome's lists are those of its designs alone.
bool Outcomes_Usable(const Panel_Fastener_Memo& m) {
    return m.open && m.enabled && Vm_Error_Count == 0 && Vm_Hint_Count == 0;
}

const Fastener_Outcome* Find_Outcome(const Panel_Record& panel, Panel_Fastener_Memo& m, int duration_class, int seismic) {
    if (m.outcome_count == 0) return nullptr;
    if (!Same_Inputs(panel, m)) {
        Forget_Outcomes(m);
        return nullptr;
    }
    for (int i = 0; i < m.outcome_count; ++i)
        if (m.outcomes[i].duration_class == duration_class && m.outcomes[i].seismic == seismic) return &m.outcomes[i];
    return nullptr;
}

// Serves the outcome: everything the designs and the spacing rules would
// write, and the designs it stands for counted as served.
int Serve_Outcome(Panel_Record& panel, Panel_Fastener_Memo& m, const Fastener_Outcome& e, int sheathings) {
    Analysis_Results& a = panel.results;
    const int index = static_cast<int>(&e - m.outcomes);
    if (index != m.outcome_in_results) {
        std::memcpy(static_cast<void*>(a.connection_results), e.results,
                    sizeof a.connection_results[0] * static_cast<std::size_t>(sheathings));
        m.outcome_in_results = index;
        ++Results_Generation;
    }
    a.spacing_fault = e.fault;
    panel.gamma_m[2] = e.gamma_bottom_chord;
    // The lists are empty here (Outcomes_Usable).
    for (int i = 0; i < e.errors_count; ++i) Vm_Push_Error(m.codes[e.errors_first + i]);
    for (int i = 0; i < e.hints_count; ++i) Vm_Push_Hint(m.codes[e.hints_first + i]);
    m.designs_served += 4 * sheathings;
    return e.code;
}

// Keeps the outcome just made (from empty code lists); nothing when the
// outcomes or the code store are full.
void Keep_Outcome(const Panel_Record& panel, Panel_Fastener_Memo& m, int duration_class, int seismic, int sheathings, int code) {
    if (m.outcome_count == FASTENER_OUTCOMES || Vm_Error_Count < 0 || Vm_Hint_Count < 0) return;
    if (Vm_Error_Count + Vm_Hint_Count > FASTENER_MEMO_CODES - m.codes_used) return;
    if (m.outcome_count == 0) Take_Inputs(panel, m);
    m.outcome_in_results = m.outcome_count;
    Fastener_Outcome& e = m.outcomes[m.outcome_count++];
    e.duration_class = duration_class;
    e.seismic = seismic;
    std::memcpy(static_cast<void*>(e.results), panel.results.connection_results,
                sizeof e.results[0] * static_cast<std::size_t>(sheathings));
    e.fault = panel.results.spacing_fault;
    e.code = code;
    e.gamma_bottom_chord = panel.gamma_m[2];
    e.errors_first = m.codes_used;
    e.errors_count = Vm_Error_Count;
    std::memcpy(m.codes + m.codes_used, Vm_Error_List, sizeof(int) * static_cast<std::size_t>(Vm_Error_Count));
    m.codes_used += Vm_Error_Count;
    e.hints_first = m.codes_used;
    e.hints_count = Vm_Hint_Count;
    std::memcpy(m.codes + m.codes_used, Vm_Hint_List, sizeof(int) * static_cast<std::size_t>(Vm_Hint_Count));
    m.codes_used += Vm_Hint_Count;
}

int Sheathing_Fastener_Capacity(Panel_Record& panel, Panel_Fastener_Memo& m, int duration_class, int seismic);

void Clear_Memo(Panel_Fastener_Memo& m) {
    m.count = 0;
    m.codes_used = 0;
    Forget_Outcomes(m);
}

bool Holds(const Panel_Fastener_Memo& m, const Fastener_Memo_Entry& e, const Vm_Connection& connection) {
    return e.design == m.design && e.annex == Vm_Annex_EC5 &&
           std::memcmp(&e.connection, &connection, sizeof connection) == 0;
}

// The entry of the connection, or NULL. The entry that served the same slot
// (sheathing and member) last is tried first: combinations of one group ask
// for the same designs one after another.
const Fastener_Memo_Entry* Find(const Panel_Fastener_Memo& m, const Vm_Connection& connection, int* hint) {
    if (*hint >= 0 && *hint < m.count && Holds(m, m.entries[*hint], connection)) return &m.entries[*hint];
    for (int i = 0; i < m.count; ++i) {
        if (!Holds(m, m.entries[i], connection)) continue;
        *hint = i;
        return &m.entries[i];
    }
    return nullptr;
}

// Runs the design; the counts of the code lists start out of range (a push
// onto them would be dropped) so that afterwards a count in range shows the
// design emptied it, and the list then holds exactly what it pushed.
int Design_Watching_Codes(const Panel_Fastener_Memo& m, const Vm_Connection& connection, Vm_Result* result, bool* errors_emptied,
                          bool* hints_emptied) {
    const int errors = Vm_Error_Count, hints = Vm_Hint_Count;
    Vm_Error_Count = Vm_Hint_Count = -1;
    const int code = m.design(connection, result);
    *errors_emptied = Vm_Error_Count != -1;
    *hints_emptied = Vm_Hint_Count != -1;
    if (!*errors_emptied) Vm_Error_Count = errors;
    if (!*hints_emptied) Vm_Hint_Count = hints;
    return code;
}

bool Keep_Codes(Panel_Fastener_Memo& m, bool emptied, const int* list, int count, Fastener_Code_Effect* effect) {
    effect->emptied = emptied;
    effect->first = m.codes_used;
    effect->count = emptied ? count : 0;
    if (effect->count > FASTENER_MEMO_CODES - m.codes_used) return false;
    std::memcpy(m.codes + m.codes_used, list, sizeof(int) * static_cast<std::size_t>(effect->count));
    m.codes_used += effect->count;
    return true;
}

void Replay_Codes(const Panel_Fastener_Memo& m, const Fastener_Code_Effect& effect, void (*push)(int), int* count) {
    if (!effect.emptied) return;
    *count = 0;
    for (int i = 0; i < effect.count; ++i) push(m.codes[effect.first + i]);
}

// The design of one connection into result: served from the memo when it is
// open and holds it, else made on a reset result and, while the memo is
// open, kept. A design that stops early must not leave the values of an
// earlier run (they would be scaled by the rows once more); a served one
// overwrites the whole result.
int Design(Panel_Fastener_Memo& m, const Vm_Connection& connection, int s, int member, Vm_Result* result) {
    if (!m.open || !m.enabled) {
        Vm_Reset_Result(result);
        return m.design(connection, result);
    }
    if (const Fastener_Memo_Entry* e = Find(m, connection, &m.slot_hints[s][member])) {
        ++m.designs_served;
        *result = e->result;
        Replay_Codes(m, e->errors, Vm_Push_Error, &Vm_Error_Count);
        Replay_Codes(m, e->hints, Vm_Push_Hint, &Vm_Hint_Count);
        return e->code;
    }
    ++m.designs_made;
    Vm_Reset_Result(result);
    bool errors_emptied = false, hints_emptied = false;
    const int code = Design_Watching_Codes(m, connection, result, &errors_emptied, &hints_emptied);
    if (m.count == FASTENER_MEMO_SIZE) return code;
    Fastener_Memo_Entry& e = m.entries[m.count];
    const int codes_before = m.codes_used;
    if (!Keep_Codes(m, errors_emptied, Vm_Error_List, Vm_Error_Count, &e.errors) ||
        !Keep_Codes(m, hints_emptied, Vm_Hint_List, Vm_Hint_Count, &e.hints)) {
        m.codes_used = codes_before;
        return code;
    }
    e.design = m.design;
    e.annex = Vm_Annex_EC5;
    e.connection = connection;
    e.result = *result;
    e.code = code;
    ++m.count;
    return code;
}

}  // namespace

void Open_Fastener_Memo(Panel_Run_State& run) {
    Panel_Fastener_Memo& m = run.fastener_memo;
    Clear_Memo(m);
    m.designs_made = m.designs_served = 0;
    m.open = true;
}

void Close_Fastener_Memo(Panel_Run_State& run) {
    Clear_Memo(run.fastener_memo);
    run.fastener_memo.open = false;
}

int Fastener_Memo_Designs(const Panel_Run_State& run) { return run.fastener_memo.designs_made; }
int Fastener_Memo_Hits(const Panel_Run_State& run) { return run.fastener_memo.designs_served; }

void Fill_Panel_Connection(Panel_Record& panel, Vm_Connection* c, int s, int duration_class, int member, int seismic) {
    if (!c || s < 0 || s > 1) return;
    const Panel_Header& h = panel.header;
    const Sheathing_Ints& si = panel.sheathing_ints;
    const Sheathing_Values& sv = panel.sheathing_values;
    const Fastener_Codes& fc = panel.fastener_codes;

    Vm_Clear_Connection(c);
    Vm_Set_Panel_Connection_Defaults(c);
    c->kind = static_cast<int>(fc.fastener_kind[s]);
    c->catalogue_row = h.fastener_product[s];
    c->predrilled = static_cast<int>(fc.predrilled[s]);
    c->species_spruce = h.spruce_fir_pine;
    c->species_douglas = h.douglas_fir;
    c->min_thickness_rule = si.min_thickness_rule[s];
    c->service_class_1 = static_cast<int>(fc.sheathing_service_class[s]);
    c->service_class_2 = static_cast<int>(fc.rib_service_class);
    c->load_duration = duration_class;
    c->predrilled_narrow = si.predrilled_small[s];
    c->d = sv.fastener_diameter[s];
    c->d1 = sv.fastener_d1[s];
    c->dk = sv.fastener_head_diameter[s];
    c->length = sv.fastener_length[s];
    c->l_ef = sv.fastener_effective_length[s];
    c->shear_planes = 1;
    c->method = si.verification_method[s];
    c->increase_9_2_4_2 = h.edges_shear_stiff ? si.raise_capacity_b[s] : 0;
    c->rope_effect = si.raise_capacity_a[s];
    if (si.sheathing_material[s] == PANEL_FREE_MATERIAL) {
        c->material_1 = panel.free_materials[s].material_kind;
        c->grade_1 = PANEL_FREE_MATERIAL;
    } else {
        c->material_1 = si.sheathing_material[s];
        c->grade_1 = si.sheathing_grade[s];
    }
    const Member_Material m = Frame_Member(panel, member);
    c->material_2 = m.material;
    c->grade_2 = m.grade;
    c->resin_coated = static_cast<int>(fc.resin_coated[s]);
    c->wet_timber = si.saturated_timber[s];
    c->steel_kind = static_cast<int>(fc.stainless_steel[s]);
    c->t1 = sv.sheathing_thickness[s];
    c->t2 = Member_Thickness(panel, member, m);
    c->crown_angle_1 = c->crown_angle_2 = sv.staple_crown_angle[s];
    c->gamma_m_1 = panel.gamma_m[s];
    c->gamma_m_2 = Vm_Get_Gamma_M(m.material, m.grade, seismic);
    c->gamma_m_connection = panel.gamma_m[5];
    c->washer_diameter = sv.washer_diameter[s];
    c->f_uk = Vm_Default_Wire_Strength(c->kind, sv.fastener_tensile_strength[s]);
    std::memcpy(&c->material_record, &panel.free_materials[s], sizeof c->material_record);
    panel.gamma_m[2] = c->gamma_m_2;
}

int Compute_Sheathing_Fastener_Capacity(Panel_Run_State& run, int duration_class, int seismic) {
    Panel_Fastener_Memo& m = run.fastener_memo;
    const int sheathings = run.panel().header.sheathing2_on ? 2 : 1;
    const bool usable = Outcomes_Usable(m);
    if (usable)
        if (const Fastener_Outcome* e = Find_Outcome(run.panel(), m, duration_class, seismic)) return Serve_Outcome(run.panel(), m, *e, sheathings);
    m.outcome_in_results = -1;
    ++Results_Generation;
    const int code = Sheathing_Fastener_Capacity(run.panel(), m, duration_class, seismic);
    if (usable) Keep_Outcome(run.panel(), m, duration_class, seismic, sheathings, code);
    return code;
}

unsigned int Fastener_Results_Generation() { return Results_Generation; }

namespace {

// The designs and the spacing rules themselves.
int Sheathing_Fastener_Capacity(Panel_Record& panel, Panel_Fastener_Memo& m, int duration_class, int seismic) {
    int code = 0;
    Spacing_Fault& fault = panel.results.spacing_fault;
    std::memset(static_cast<void*>(&fault), 0, sizeof fault);
    const int last = panel.header.sheathing2_on ? 1 : 0;
    for (int s = 0; s <= last; ++s) {
        const double rows = static_cast<double>(panel.fastener_codes.fastener_rows[s]) + 1.0;
        Vm_Result* results = panel.results.connection_results[s];
        int codes[4];
        for (int k = 0; k < 4; ++k) {
            Vm_Connection connection;
            Fill_Panel_Connection(panel, &connection, s, duration_class, k, seismic);
            Vm_Result& result = results[k];
            codes[k] = Design(m, connection, s, k, &result);
            result.f_v_rd *= rows;
            result.f_v_rk *= rows;
            result.k_ser *= rows;
        }
        // The spacing and edge-distance rules the fastener dialog shows,
        // on all four members; each result keeps its required a1.
        // The last member that reports anything wins.
        Spacing_Fault found;
        int problems[4];
        Judge_Sheathing_Spacings(panel, s, results, &found, problems);
        if (found.code != 0 && fault.code == 0) fault = found;
        for (int k = 0; k < 4; ++k) {
            if (problems[k] != 0)
                code = PANEL_ERROR_SPACING;
            else if (codes[k] != 0)
                code = codes[k];
        }
    }
    return code;
}

}  // namespace
