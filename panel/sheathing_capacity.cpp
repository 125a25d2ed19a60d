// Sheathing-to-frame fastener designs of the panel analysis.
#include "panel/sheathing_capacity.h"

#include <algorithm>
#include <cstring>

#include "catalogues/products.h"
#include "connections/vm_design.h"
#include "connections/vm_gamma.h"
#include "connections/vm_records.h"
#include "panel/analysis.h"
#include "panel/fastener_spacing.h"
#include "panel/paneldata.h"

Panel_Connection_Design_Function Panel_Connection_Design = Vm_Design_Connection;

namespace {

struct Member_Material {
    int material;
    int grade;
};

Member_Material Frame_Member(int member) {
    const Panel_Header& h = Panel_Data.header;
    switch (member) {
    case MEMBER_OUTER_RIBS: return {h.rib_material, h.rib_grade};
    case MEMBER_INNER_RIBS: return {h.inner_rib_material, h.inner_rib_grade};
    case MEMBER_TOP_CHORD: return {h.chord_material, h.chord_grade};
    default: return {h.bottom_chord_material, h.bottom_chord_grade};
    }
}

// Thickness of the frame member under the fastener: the member depth, or
// the flange of a catalogue product of the ribs.
double Member_Thickness(int member, const Member_Material& m) {
    const double depth = Panel_Data.header.member_depth * 10.0;
    if (member != MEMBER_OUTER_RIBS && member != MEMBER_INNER_RIBS) return depth;
    const Stud_Catalogue* table = Panel_Product_Table(m.material);
    if (!table || m.grade < 0 || m.grade >= table->count) return depth;
    return table->rows[m.grade].flange_thickness;
}

// ---- The memo of one analysis -----------------------------------------------

// The effect of one design on a code list: whether it emptied the count,
// and the codes in the list after it (Memo_Codes[first .. first + count)).
struct Code_Effect {
    bool emptied;
    int first;
    int count;
};

struct Memo_Entry {
    Panel_Connection_Design_Function design;
    const NAD_EC5_Params* annex;
    Vm_Connection connection;
    Vm_Result result;
    int code;
    Code_Effect errors;
    Code_Effect hints;
};

// Two sheathings, four members, six duration classes, with and without
// seismic factors: the most distinct designs one analysis can ask for.
constexpr int MEMO_SIZE = 2 * 4 * 6 * 2;
constexpr int MEMO_CODES = 4096;

Memo_Entry Memo[MEMO_SIZE];
int Memo_Count = 0;
int Memo_Codes[MEMO_CODES];
int Memo_Codes_Used = 0;
bool Memo_Open = false;
int Designs_Made = 0;
int Designs_Served = 0;

// ---- Whole outcomes of one analysis -----------------------------------------

// The outcome of Compute_Sheathing_Fastener_Capacity for one duration class
// and seismic flag: the designs of each sheathing in use scaled by the rows,
// with their required spacings, the spacing fault, the code, the γ_M of the
// bottom chord it leaves in Panel_Data.gamma_m[2] and the code lists it
// leaves when it starts from empty ones.
struct Outcome_Entry {
    int duration_class;
    int seismic;
    Vm_Result results[2][4];
    Spacing_Fault fault;
    int code;
    double gamma_bottom_chord;
    int errors_first, errors_count;
    int hints_first, hints_count;
};

// What an outcome depends on besides its duration class and seismic flag:
// the inputs that Fill_Panel_Connection and the spacing rules read (the
// header, the sheathing ints and values, the fastener codes, the free
// materials, γ_M of both sheathings and of steel), the design function and
// the annex. The catalogues do not change while the memo is open. Compared
// byte for byte with Panel_Data; any change empties the outcomes.
struct Outcome_Inputs {
    Panel_Header header;
    Sheathing_Ints sheathing_ints;
    Sheathing_Values sheathing_values;
    Fastener_Codes fastener_codes;
    Free_Material_Record free_materials[2];
    double gamma_m[3];  // sheathing 1, sheathing 2, steel
    Panel_Connection_Design_Function design;
    const NAD_EC5_Params* annex;
};

// Eight duration classes and the seismic flag with room to spare.
constexpr int OUTCOMES = 24;
Outcome_Entry Outcomes[OUTCOMES];
int Outcome_Count = 0;
Outcome_Inputs Outcome_Key;
// The outcome whose designs Panel_Data.results.connection_results holds
// now, or -1. While the memo is open only this file writes those results
// (the analysis clears them before it opens the memo), so a repeat of the
// same outcome need not copy them again.
int Outcome_In_Results = -1;
// Counts every writing of connection_results (Fastener_Results_Generation).
unsigned int Results_Generation = 0;

void Forget_Outcomes() {
    Outcome_Count = 0;
    Outcome_In_Results = -1;
}

bool Same_Inputs() {
    const Panel_Record& p = Panel_Data;
    const Outcome_Inputs& k = Outcome_Key;
    return k.design == Panel_Connection_Design && k.annex == Vm_Annex_EC5 && k.gamma_m[0] == p.gamma_m[0] &&
           k.gamma_m[1] == p.gamma_m[1] && k.gamma_m[2] == p.gamma_m[5] &&
           std::memcmp(&k.header, &p.header, sizeof k.header) == 0 &&
           std::memcmp(&k.sheathing_ints, &p.sheathing_ints, sizeof k.sheathing_ints) == 0 &&
           std::memcmp(&k.sheathing_values, &p.sheathing_values, sizeof k.sheathing_values) == 0 &&
           std::memcmp(&k.fastener_codes, &p.fastener_codes, sizeof k.fastener_codes) == 0 &&
           std::memcmp(&k.free_materials, &p.free_materials, sizeof k.free_materials) == 0;
}

void Take_Inputs() {
    const Panel_Record& p = Panel_Data;
    Outcome_Inputs& k = Outcome_Key;
    std::memcpy(&k.header, &p.header, sizeof k.header);
    std::memcpy(&k.sheathing_ints, &p.sheathing_ints, sizeof k.sheathing_ints);
    std::memcpy(&k.sheathing_values, &p.sheathing_values, sizeof k.sheathing_values);
    std::memcpy(&k.fastener_codes, &p.fastener_codes, sizeof k.fastener_codes);
    std::memcpy(static_cast<void*>(&k.free_materials), &p.free_materials, sizeof k.free_materials);
    k.gamma_m[0] = p.gamma_m[0];
    k.gamma_m[1] = p.gamma_m[1];
    k.gamma_m[2] = p.gamma_m[5];
    k.design = Panel_Connection_Design;
    k.annex = Vm_Annex_EC5;
}

// Whether outcomes may be served or kept now: the memo is open and on and
// the code lists are empty (as the analysis leaves them before each
// combination), so that an outcome's lists are those of its designs alone.
bool Outcomes_Usable() {
    return Memo_Open && Fastener_Memo_Enabled && Vm_Error_Count == 0 && Vm_Hint_Count == 0;
}

const Outcome_Entry* Find_Outcome(int duration_class, int seismic) {
    if (Outcome_Count == 0) return nullptr;
    if (!Same_Inputs()) {
        Forget_Outcomes();
        return nullptr;
    }
    for (int i = 0; i < Outcome_Count; ++i)
        if (Outcomes[i].duration_class == duration_class && Outcomes[i].seismic == seismic) return &Outcomes[i];
    return nullptr;
}

// Serves the outcome: everything the designs and the spacing rules would
// write, and the designs it stands for counted as served.
int Serve_Outcome(const Outcome_Entry& e, int sheathings) {
    Analysis_Results& a = Panel_Data.results;
    const int index = static_cast<int>(&e - Outcomes);
    if (index != Outcome_In_Results) {
        std::memcpy(static_cast<void*>(a.connection_results), e.results,
                    sizeof a.connection_results[0] * static_cast<std::size_t>(sheathings));
        Outcome_In_Results = index;
        ++Results_Generation;
    }
    a.spacing_fault = e.fault;
    Panel_Data.gamma_m[2] = e.gamma_bottom_chord;
    // The lists are empty here (Outcomes_Usable).
    for (int i = 0; i < e.errors_count; ++i) Vm_Push_Error(Memo_Codes[e.errors_first + i]);
    for (int i = 0; i < e.hints_count; ++i) Vm_Push_Hint(Memo_Codes[e.hints_first + i]);
    Designs_Served += 4 * sheathings;
    return e.code;
}

// Keeps the outcome just made (from empty code lists); nothing when the
// outcomes or the code store are full.
void Keep_Outcome(int duration_class, int seismic, int sheathings, int code) {
    if (Outcome_Count == OUTCOMES || Vm_Error_Count < 0 || Vm_Hint_Count < 0) return;
    if (Vm_Error_Count + Vm_Hint_Count > MEMO_CODES - Memo_Codes_Used) return;
    if (Outcome_Count == 0) Take_Inputs();
    Outcome_In_Results = Outcome_Count;
    Outcome_Entry& e = Outcomes[Outcome_Count++];
    e.duration_class = duration_class;
    e.seismic = seismic;
    std::memcpy(static_cast<void*>(e.results), Panel_Data.results.connection_results,
                sizeof e.results[0] * static_cast<std::size_t>(sheathings));
    e.fault = Panel_Data.results.spacing_fault;
    e.code = code;
    e.gamma_bottom_chord = Panel_Data.gamma_m[2];
    e.errors_first = Memo_Codes_Used;
    e.errors_count = Vm_Error_Count;
    std::memcpy(Memo_Codes + Memo_Codes_Used, Vm_Error_List, sizeof(int) * static_cast<std::size_t>(Vm_Error_Count));
    Memo_Codes_Used += Vm_Error_Count;
    e.hints_first = Memo_Codes_Used;
    e.hints_count = Vm_Hint_Count;
    std::memcpy(Memo_Codes + Memo_Codes_Used, Vm_Hint_List, sizeof(int) * static_cast<std::size_t>(Vm_Hint_Count));
    Memo_Codes_Used += Vm_Hint_Count;
}

int Sheathing_Fastener_Capacity(int duration_class, int seismic);

void Clear_Memo() {
    Memo_Count = 0;
    Memo_Codes_Used = 0;
    Forget_Outcomes();
}

bool Holds(const Memo_Entry& e, const Vm_Connection& connection) {
    return e.design == Panel_Connection_Design && e.annex == Vm_Annex_EC5 &&
           std::memcmp(&e.connection, &connection, sizeof connection) == 0;
}

// The entry of the connection, or NULL. The entry that served the same slot
// (sheathing and member) last is tried first: combinations of one group ask
// for the same designs one after another.
const Memo_Entry* Find(const Vm_Connection& connection, int* hint) {
    if (*hint >= 0 && *hint < Memo_Count && Holds(Memo[*hint], connection)) return &Memo[*hint];
    for (int i = 0; i < Memo_Count; ++i) {
        if (!Holds(Memo[i], connection)) continue;
        *hint = i;
        return &Memo[i];
    }
    return nullptr;
}

// Runs the design; the counts of the code lists start out of range (a push
// onto them would be dropped) so that afterwards a count in range shows the
// design emptied it, and the list then holds exactly what it pushed.
int Design_Watching_Codes(const Vm_Connection& connection, Vm_Result* result, bool* errors_emptied,
                          bool* hints_emptied) {
    const int errors = Vm_Error_Count, hints = Vm_Hint_Count;
    Vm_Error_Count = Vm_Hint_Count = -1;
    const int code = Panel_Connection_Design(connection, result);
    *errors_emptied = Vm_Error_Count != -1;
    *hints_emptied = Vm_Hint_Count != -1;
    if (!*errors_emptied) Vm_Error_Count = errors;
    if (!*hints_emptied) Vm_Hint_Count = hints;
    return code;
}

bool Keep_Codes(bool emptied, const int* list, int count, Code_Effect* effect) {
    effect->emptied = emptied;
    effect->first = Memo_Codes_Used;
    effect->count = emptied ? count : 0;
    if (effect->count > MEMO_CODES - Memo_Codes_Used) return false;
    std::memcpy(Memo_Codes + Memo_Codes_Used, list, sizeof(int) * static_cast<std::size_t>(effect->count));
    Memo_Codes_Used += effect->count;
    return true;
}

void Replay_Codes(const Code_Effect& effect, void (*push)(int), int* count) {
    if (!effect.emptied) return;
    *count = 0;
    for (int i = 0; i < effect.count; ++i) push(Memo_Codes[effect.first + i]);
}

// The memo entry that last served each sheathing and member; only a place
// to look first, every entry found is compared in full.
int Slot_Hints[2][4];

// The design of one connection into result: served from the memo when it is
// open and holds it, else made on a reset result and, while the memo is
// open, kept. A design that stops early must not leave the values of an
// earlier run (they would be scaled by the rows once more); a served one
// overwrites the whole result.
int Design(const Vm_Connection& connection, int s, int member, Vm_Result* result) {
    if (!Memo_Open || !Fastener_Memo_Enabled) {
        Vm_Reset_Result(result);
        return Panel_Connection_Design(connection, result);
    }
    if (const Memo_Entry* e = Find(connection, &Slot_Hints[s][member])) {
        ++Designs_Served;
        *result = e->result;
        Replay_Codes(e->errors, Vm_Push_Error, &Vm_Error_Count);
        Replay_Codes(e->hints, Vm_Push_Hint, &Vm_Hint_Count);
        return e->code;
    }
    ++Designs_Made;
    Vm_Reset_Result(result);
    bool errors_emptied = false, hints_emptied = false;
    const int code = Design_Watching_Codes(connection, result, &errors_emptied, &hints_emptied);
    if (Memo_Count == MEMO_SIZE) return code;
    Memo_Entry& e = Memo[Memo_Count];
    const int codes_before = Memo_Codes_Used;
    if (!Keep_Codes(errors_emptied, Vm_Error_List, Vm_Error_Count, &e.errors) ||
        !Keep_Codes(hints_emptied, Vm_Hint_List, Vm_Hint_Count, &e.hints)) {
        Memo_Codes_Used = codes_before;
        return code;
    }
    e.design = Panel_Connection_Design;
    e.annex = Vm_Annex_EC5;
    e.connection = connection;
    e.result = *result;
    e.code = code;
    ++Memo_Count;
    return code;
}

}  // namespace

bool Fastener_Memo_Enabled = true;

void Open_Fastener_Memo() {
    Clear_Memo();
    Designs_Made = Designs_Served = 0;
    Memo_Open = true;
}

void Close_Fastener_Memo() {
    Clear_Memo();
    Memo_Open = false;
}

void Forget_Fastener_Memo() {
    Close_Fastener_Memo();
    Designs_Made = Designs_Served = 0;
    Panel_Connection_Design = Vm_Design_Connection;
    Fastener_Memo_Enabled = true;
}

int Fastener_Memo_Designs() { return Designs_Made; }
int Fastener_Memo_Hits() { return Designs_Served; }

void Fill_Panel_Connection(Vm_Connection* c, int s, int duration_class, int member, int seismic) {
    if (!c || s < 0 || s > 1) return;
    const Panel_Header& h = Panel_Data.header;
    const Sheathing_Ints& si = Panel_Data.sheathing_ints;
    const Sheathing_Values& sv = Panel_Data.sheathing_values;
    const Fastener_Codes& fc = Panel_Data.fastener_codes;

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
        c->material_1 = Panel_Data.free_materials[s].material_kind;
        c->grade_1 = PANEL_FREE_MATERIAL;
    } else {
        c->material_1 = si.sheathing_material[s];
        c->grade_1 = si.sheathing_grade[s];
    }
    const Member_Material m = Frame_Member(member);
    c->material_2 = m.material;
    c->grade_2 = m.grade;
    c->resin_coated = static_cast<int>(fc.resin_coated[s]);
    c->wet_timber = si.saturated_timber[s];
    c->steel_kind = static_cast<int>(fc.stainless_steel[s]);
    c->t1 = sv.sheathing_thickness[s];
    c->t2 = Member_Thickness(member, m);
    c->crown_angle_1 = c->crown_angle_2 = sv.staple_crown_angle[s];
    c->gamma_m_1 = Panel_Data.gamma_m[s];
    c->gamma_m_2 = Vm_Get_Gamma_M(m.material, m.grade, seismic);
    c->gamma_m_connection = Panel_Data.gamma_m[5];
    c->washer_diameter = sv.washer_diameter[s];
    c->f_uk = Vm_Default_Wire_Strength(c->kind, sv.fastener_tensile_strength[s]);
    std::memcpy(&c->material_record, &Panel_Data.free_materials[s], sizeof c->material_record);
    Panel_Data.gamma_m[2] = c->gamma_m_2;
}

int Compute_Sheathing_Fastener_Capacity(int duration_class, int seismic) {
    const int sheathings = Panel_Data.header.sheathing2_on ? 2 : 1;
    const bool usable = Outcomes_Usable();
    if (usable)
        if (const Outcome_Entry* e = Find_Outcome(duration_class, seismic)) return Serve_Outcome(*e, sheathings);
    Outcome_In_Results = -1;
    ++Results_Generation;
    const int code = Sheathing_Fastener_Capacity(duration_class, seismic);
    if (usable) Keep_Outcome(duration_class, seismic, sheathings, code);
    return code;
}

unsigned int Fastener_Results_Generation() { return Results_Generation; }

namespace {

// The designs and the spacing rules themselves.
int Sheathing_Fastener_Capacity(int duration_class, int seismic) {
    int code = 0;
    Spacing_Fault& fault = Panel_Data.results.spacing_fault;
    std::memset(static_cast<void*>(&fault), 0, sizeof fault);
    const int last = Panel_Data.header.sheathing2_on ? 1 : 0;
    for (int s = 0; s <= last; ++s) {
        const double rows = static_cast<double>(Panel_Data.fastener_codes.fastener_rows[s]) + 1.0;
        Vm_Result* results = Panel_Data.results.connection_results[s];
        int codes[4];
        for (int k = 0; k < 4; ++k) {
            Vm_Connection connection;
            Fill_Panel_Connection(&connection, s, duration_class, k, seismic);
            Vm_Result& result = results[k];
            codes[k] = Design(connection, s, k, &result);
            result.f_v_rd *= rows;
            result.f_v_rk *= rows;
            result.k_ser *= rows;
        }
        // The spacing and edge-distance rules the fastener dialog shows,
        // on all four members; each result keeps its required a1.
        // The last member that reports anything wins.
        Spacing_Fault found;
        int problems[4];
        Judge_Sheathing_Spacings(s, results, &found, problems);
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
