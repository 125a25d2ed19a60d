// The panel analysis: combinations, fastener designs, the seven checks and
// the check list; the self weight of the panel.
#include "panel/analysis.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmkat.h"
#include "connections/vm_predicates.h"
#include "connections/vm_texts.h"
#include "panel/combinations.h"
#include "panel/deformation.h"
#include "panel/fastener_spacing.h"
#include "panel/input_check.h"
#include "panel/input_rules.h"
#include "panel/matfactors.h"
#include "panel/member_checks.h"
#include "panel/racking.h"
#include "panel/run_state.h"
#include "panel/sheathing_capacity.h"
#include "platform/colours.h"
#include "platform/cp437.h"

namespace {

char Error_Buffer[240];

// The checks in the order of the check list.
const char* Check_Name(int check) {
    static const char* const names[PANEL_CHECK_KINDS] = {
        "Scheibenbeanspruchung"_cp,  "Schwellenpressung"_cp,        "Druckgurt"_cp,
        "Vertikale Rippen außen"_cp, "Vertikale Rippen innen"_cp,   "Verformung Tragfähigkeit"_cp,
        "Verformung Gebrauchstauglichkeit"_cp,
    };
    return names[check];
}

// Input tests before any check: 67, 71 or 0.
int Input_Code(Panel_Record& panel) {
    const Panel_Header& h = panel.header;
    if (!h.sheathing2_on) {
        if (h.rib_width / h.member_depth < 0.25 && !Vm_Is_I_Joist_Product(h.rib_material))
            return PANEL_ERROR_RIB_RATIO;
        if (h.inner_rib_width / h.member_depth < 0.25 && !Vm_Is_I_Joist_Product(h.inner_rib_material))
            return PANEL_ERROR_RIB_RATIO;
    }
    for (int s = 0; s < 2; ++s)
        if (Vm_Is_Wood_Screw(static_cast<int>(panel.fastener_codes.fastener_kind[s])) &&
            panel.sheathing_values.fastener_diameter[s] < 4.0)
            return PANEL_ERROR_SCREW_DIAMETER;
    return 0;
}

void Copy_Alike_Members(Panel_Record& panel) {
    Panel_Header& h = panel.header;
    if (h.inner_ribs_like_outer) {
        h.inner_rib_orientation = h.rib_orientation;
        h.inner_rib_width = h.rib_width;
        h.inner_rib_material = h.rib_material;
        h.inner_rib_grade = h.rib_grade;
    }
    if (h.chords_alike) {
        h.bottom_chord_orientation = h.chord_orientation;
        h.bottom_chord_width = h.chord_width;
        h.bottom_chord_material = h.chord_material;
        h.bottom_chord_grade = h.chord_grade;
    }
}

// LVL members ("liegend"/"hochkant") are offered for service classes 1
// and 2 only; LVL ribs have no grade of their own.
void Apply_Member_Rules(Panel_Run_State& run) {
    Panel_Header& h = run.panel().header;
    bool lvl = false;
    if (Vm_Is_Steico_LVL(h.rib_material)) h.rib_grade = 0, lvl = true;
    if (!h.inner_ribs_like_outer && Vm_Is_Steico_LVL(h.inner_rib_material)) h.inner_rib_grade = 0, lvl = true;
    if (Vm_Is_Steico_LVL(h.chord_material)) h.chord_grade = 0, lvl = true;
    if (!h.chords_alike && Vm_Is_Steico_LVL(h.bottom_chord_material)) h.bottom_chord_grade = 0, lvl = true;
    if (lvl && run.panel().fastener_codes.rib_service_class == 3) {
        run.panel().fastener_codes.rib_service_class = 2;
        Input_Note(run, "Nutzungsklasse der Rippen und Gurte: 3 wurde zu 2 (Furnierschichtholz ist für "
                   "Nutzungsklasse 3 nicht vorgesehen)."_cp);
    }
}

// The rules of one sheathing: service class 3 not for boards 4, 5, 7, 8,
// 9; the grade within its list; the gypsum-fibre thickness by grade; the
// thickness and joint limits; one horizontal joint at most with
// shear-stiff edges unless the recommended values of the annex are in
// force.
void Apply_Sheathing_Rules(Panel_Run_State& run, int s) {
    Sheathing_Ints& si = run.panel().sheathing_ints;
    Sheathing_Values& sv = run.panel().sheathing_values;
    unsigned int& service_class = run.panel().fastener_codes.sheathing_service_class[s];
    const int material = si.sheathing_material[s];
    if (Vm_Is_Board_Material(material) && service_class > 2) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "Nutzungsklasse der Beplankung %d: %u wurde zu 1 (%s ist für Nutzungsklasse 3 nicht "
                      "vorgesehen)."_cp,
                      s + 1, service_class, Mat_Get_Grade_Name(material, -1));
        run.analysis.sheathing_class_entered[s] = service_class;
        service_class = 1;
        Input_Note(run, text);
    } else if (service_class != 1) {
        run.analysis.sheathing_class_entered[s] = 0;
    }

    int width = 0, count = 0;
    if (Mat_Get_Grade_List(material, &width, &count, BLACK_CI) &&
        (si.sheathing_grade[s] < 0 || si.sheathing_grade[s] >= count))
        si.sheathing_grade[s] = 0;
    if (material == MAT_FERMACELL) sv.sheathing_thickness[s] = Mat_Get_Fermacell_Thickness(si.sheathing_grade[s]);
    Input_Clamp_Sheathing_Thickness(material, si.sheathing_grade[s], &sv.sheathing_thickness[s]);

    Input_Clamp_To_Rule(IN_HORIZONTAL_JOINTS, &sv.horizontal_joints[s]);
    Input_Clamp_To_Rule(IN_VERTICAL_JOINTS, &sv.vertical_joints[s]);
    if (Horizontal_Joints_Limited(run.panel()) && sv.horizontal_joints[s] > 1) {
        Input_Note_Joint_Limit(run, s, sv.horizontal_joints[s]);
        sv.horizontal_joints[s] = 1;
    }
}

// k_mod of every used design group as the racking check sets it, and 1.0
// for the ribs of every used serviceability group.
void Set_Table_Kmods(Panel_Run_State& run) {
    for (int g = 0; g < PANEL_GROUPS; ++g)
        if (run.panel().design_table.groups[g].used) Set_Group_Kmod(run, g);
    for (Combination_Group& group : run.panel().service_table.groups)
        if (group.used) group.kmod_ribs = 1.0;
}

struct Range {
    int first, last;
};

Range Selection(int selector, int count) {
    if (selector < 0) return {0, count - 1};
    return {selector, std::min(selector, count - 1)};
}

// The fastener designs of the combination (group, record) just designed,
// for the output list's fastener chapter.
// *kept: the generation of the fastener designs copied last in this run
// (a copy of the same generation would copy the same bytes).
void Keep_Fastener_Results(Panel_Record& panel, int group, int record, bool* copied, unsigned int* kept) {
    Analysis_Results& a = panel.results;
    const unsigned int now = Fastener_Results_Generation();
    if (!*copied || now != *kept)
        std::memcpy(static_cast<void*>(a.fastener_results), a.connection_results, sizeof a.fastener_results);
    *copied = true;
    *kept = now;
    a.fastener_pair = {group, record};
}

// Empties every entry of the per-combination arrays that a run wrote since
// the last clearing (results.written), and only those: the arrays are as
// zero as in a fresh record afterwards, at the cost of what was written.
void Clear_Written_Entries(Analysis_Results& a) {
    // Each run of neighbouring entries of a group is cleared at once.
    auto clear = [](auto& row, int first, int count) {
        std::memset(static_cast<void*>(&row[first]), 0, sizeof row[0] * static_cast<std::size_t>(count));
    };
    for (int check = 0; check < PANEL_CHECK_KINDS; ++check)
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            std::uint64_t bits = a.written[check][g];
            while (bits != 0) {
                const int first = std::countr_zero(bits);
                const int count = std::countr_one(bits >> first);
                bits &= count >= 64 ? 0 : ~(((std::uint64_t{1} << count) - 1) << first);
                switch (check) {
                    case CHECK_RACKING: clear(a.racking[g], first, count); break;
                    case CHECK_SILL: clear(a.sill[g], first, count); break;
                    case CHECK_CHORD: clear(a.chord[g], first, count); break;
                    case CHECK_OUTER_STUDS: clear(a.outer_studs[g], first, count); break;
                    case CHECK_INNER_STUDS: clear(a.inner_studs[g], first, count); break;
                    case CHECK_ULS_DEFORMATION: clear(a.uls_deformation[g], first, count); break;
                    default: clear(a.sls_deformation[g], first, count); break;
                }
            }
            a.written[check][g] = 0;
        }
}

// A check's utilisation through its pointer and into its running maximum;
// marks the entry [group][record] of the check's array written.
void Track(Panel_Record& panel, int check, double u, double* out, double* maximum, int group, int record) {
    panel.results.written[check][group] |= std::uint64_t{1} << record;
    // A NaN would never be the maximum: the check would pass unseen.
    assert(std::isfinite(u));
    if (out) *out = u;
    if (u > maximum[check]) {
        maximum[check] = u;
        panel.results.governing[check] = {group, record};
    }
}

}  // namespace

bool Combination_Is_Empty(const Combination_Record& c) {
    auto zero = [](double v) { return v > -0.00001 && v < 0.00001; };
    return zero(c.e_left) && zero(c.e_right) && zero(c.values_a[0]) && zero(c.values_a[1]) && zero(c.f_v);
}

bool Horizontal_Joints_Limited(const Panel_Record& panel) {
    return panel.header.edges_shear_stiff && (!Vm_Annex_EC5 || Vm_Annex_EC5->variant != 0);
}

bool Sheathing_Class_Below_Frame(const Panel_Record& panel, int s) {
    if (s < 0 || s > 1 || (s == 1 && !panel.header.sheathing2_on)) return false;
    const Fastener_Codes& fc = panel.fastener_codes;
    return fc.sheathing_service_class[s] < fc.rib_service_class;
}

void Clamp_Staple_Tensile_Strength(double* strength) {
    if (strength && !(*strength >= STAPLE_MIN_TENSILE_STRENGTH)) *strength = STAPLE_MIN_TENSILE_STRENGTH;
}

void Normalise_Panel_Data(Panel_Run_State& run) {
    Panel_Record& p = run.panel();
    // The wind load case's class follows the annex in force.
    p.load_cases[4].duration_class = Wind_Duration_Class();
    if (Vm_Annex_EC5 && Vm_Annex_EC5->variant == 0) p.fastener_codes.snow_above_1000m = 0;
    if (Vm_Annex_EC5 && Vm_Annex_EC5->variant != 0 && p.fastener_codes.imposed_duration_auto)
        p.fastener_codes.imposed_duration_class = 2;

    Apply_Derived_Values(run.panel());
    Apply_Member_Rules(run);
    // Sheathing 1 first, so that "wie Bpl. 1" copies it as it then stands.
    Apply_Sheathing_Rules(run, 0);
    Apply_Derived_Values(run.panel());
    Apply_Sheathing_Rules(run, 1);
    Copy_Alike_Members(run.panel());
    for (int s = 0; s < 2; ++s)
        if (p.fastener_codes.fastener_kind[s] == VMKAT_STAPLE)
            Clamp_Staple_Tensile_Strength(&p.sheathing_values.fastener_tensile_strength[s]);
    Get_Panel_Material_Factors(run.panel(), 0);

    if (p.self_weight_auto) Compute_Self_Weight(run.panel(), &p.load_cases[0]);
    if (p.input_mode == 1) {
        Empty_Combination_Table(&p.design_table);
        Build_ULS_Combinations(run.panel());
        if (p.load_cases[5].active) Build_Seismic_Combinations(run.panel());
    }
    Set_Table_Kmods(run);
}


const char* Panel_Get_Error_Text(const Panel_Run_State& run, int code) {
    if (code == PANEL_ERROR_INPUT) return Panel_Input_Fault_Text(run);
    if (code == PANEL_NO_COMBINATIONS) {
        std::snprintf(Error_Buffer, sizeof Error_Buffer, "%s", "Keine Lastkombinationen");
        return Error_Buffer;
    }
    if (code == PANEL_ERROR_SPACING && run.panel().results.spacing_fault.code != 0) {
        Spacing_Fault_Text(run.panel().results.spacing_fault, Error_Buffer, sizeof Error_Buffer);
        return Error_Buffer;
    }
    if (code == PANEL_ERROR_MIN_WIDTH) {
        Minimum_Width_Text(run.panel(), Error_Buffer, sizeof Error_Buffer);
        return Error_Buffer;
    }
    if (code == PANEL_ERROR_ZERO_CAPACITY) {
        std::snprintf(Error_Buffer, sizeof Error_Buffer, "%s", "Tragfähigkeit ist 0 - Eingaben prüfen"_cp);
        return Error_Buffer;
    }
    return Vm_Get_Error_Text(code);
}

const char* Panel_Get_Error_Input(const Panel_Record& panel, int code) {
    switch (code) {
        case 0: return nullptr;
        case PANEL_NO_COMBINATIONS:
            return panel.input_mode != 0
                       ? "Bitte auf der Karte \"Lasten charakt.\" Lastfälle mit ihren Lasten ankreuzen."_cp
                       : "Bitte auf der Karte \"Lasten GZT\" Lastkombinationen eingeben."_cp;
        case PANEL_ERROR_RIB_RATIO: return "Bitte prüfen: Karte Rippen, Breite b und Höhe h der Rippen."_cp;
        case 75: return "Bitte prüfen: Karte Rippen, Breite und Höhe der Tafel."_cp;
        case 76: return "Bitte prüfen: die Lasten der Kombinationen."_cp;
        case 78:
        case 79: return "Bitte prüfen: Karte Rippen, Breite b der Rippen und Gurte."_cp;
        case PANEL_ERROR_SPACING: {
            const int fault = panel.results.spacing_fault.code;
            if (fault == 78 || fault == 79 || fault == 23)
                return "Bitte prüfen: Karte Rippen, Breite b der Rippen und Gurte, oder die Reihen der Verbindungsmittel."_cp;
            return "Bitte prüfen: Karte Beplankung, Verbindungsmittel (Art, Abmessung, Abstand, Reihen)."_cp;
        }
        case PANEL_ERROR_ZERO_CAPACITY:
            return "Bitte prüfen: Abmessungen und Sorten auf den Karten Rippen und Beplankung, die Verbindungsmittel."_cp;
        case PANEL_ERROR_INPUT:
            // The fault's text names the value refused (a load, a free
            // material, a dimension): that value is what to mend.
            return "Bitte den genannten Wert auf seiner Karte oder in seinem Dialog berichtigen."_cp;
        default:
            // The codes of the connection design concern the sheathing's
            // fasteners, its thickness and the members they go into.
            return "Bitte prüfen: Karte Beplankung, Dicke und Verbindungsmittel (Art, Abmessung, Abstand)."_cp;
    }
}

int Compute_Panel_Checks(Panel_Run_State& run, int group, int record, int service_group, int service_record, double* total,
                         double* racking, double* sill, double* chord, double* outer_studs,
                         double* inner_studs, double* uls_deformation, double* sls_deformation) {
    Panel_Record& p = run.panel();
    Panel_Header& h = p.header;
    Analysis_Results& a = p.results;
    run.analysis.zero_capacity_seen = false;
    if (const int refused = Panel_Input_Check(run)) return refused;

    // Every value that follows from others is made here from the record
    // itself, whichever screens were shown before.
    Normalise_Panel_Data(run);
    // A run over all combinations starts from empty results: nothing an
    // earlier run left (with other combinations) reaches the output list.
    if (group < 0 && record < 0 && service_group < 0 && service_record < 0) {
        std::memset(static_cast<void*>(a.connection_results), 0, sizeof a.connection_results);
        std::memset(static_cast<void*>(a.governing), 0, sizeof a.governing);
        Clear_Written_Entries(a);
    }
    p.check_list.count = 0;
    std::memset(static_cast<void*>(&a.spacing_fault), 0, sizeof a.spacing_fault);
    a.width_fault = 0;
    std::memset(static_cast<void*>(&a.connection_results[0][0]), 0, sizeof a.connection_results[0][0]);
    std::memset(static_cast<void*>(&a.connection_results[0][1]), 0, sizeof a.connection_results[0][1]);
    if (const int code = Input_Code(run.panel())) return code;
    // The tables follow the members as they are checked, after the copies.
    run.analysis.rib_product_table = Panel_Product_Table(h.rib_material);
    run.analysis.inner_rib_product_table = Panel_Product_Table(h.inner_rib_material);

    const Range groups = Selection(group, PANEL_GROUPS);
    const Range records = Selection(record, PANEL_GROUP_RECORDS);
    const bool numbering = group < 0 && record < 0;
    a.kv1 = h.edges_shear_stiff ? 1.0 : 0.66;
    a.kv2 = h.sheathing2_on ? 0.5 : 0.33;

    double maximum[PANEL_CHECK_KINDS] = {};
    int code = 0;
    int counter = 0;
    bool examined = false;
    bool fastener_kept = false;
    bool fastener_copied = false;
    unsigned int fastener_generation = 0;
    a.fastener_pair = {-1, -1};
    std::memset(static_cast<void*>(a.fastener_results), 0, sizeof a.fastener_results);
    Open_Fastener_Memo(run);
    Open_Run_Memos(run);
    for (int g = groups.first; g <= groups.last; ++g) {
        Combination_Group& cg = p.design_table.groups[g];
        if (!cg.used) continue;
        for (int r = records.first; r <= records.last; ++r) {
            Combination_Record& c = cg.records[r];
            if (!c.used) continue;
            // A combination without any load is neither checked nor listed;
            // the others are numbered as the list's tables number them.
            if (Combination_Is_Empty(c)) {
                if (numbering) c.position = 0;
                continue;
            }
            if (numbering) c.position = ++counter;
            examined = true;
            Get_Panel_Material_Factors(run.panel(), c.seismic);
            code = Compute_Sheathing_Fastener_Capacity(run, cg.duration_class, c.seismic);
            if (racking) {
                const Governing_Pair before = a.governing[CHECK_RACKING];
                Track(run.panel(), CHECK_RACKING, Compute_Racking_Utilisation(run, g, r, &a.racking[g][r]), racking, maximum, g, r);
                const Governing_Pair now = a.governing[CHECK_RACKING];
                if (!fastener_kept || now.group != before.group || now.record != before.record)
                    Keep_Fastener_Results(run.panel(), g, r, &fastener_copied, &fastener_generation);
                fastener_kept = true;
            }
            if (sill) Track(run.panel(), CHECK_SILL, Compute_Sill_Utilisation(run, g, r, &a.sill[g][r]), sill, maximum, g, r);
            if (chord) Track(run.panel(), CHECK_CHORD, Compute_Chord_Utilisation(run, g, r, &a.chord[g][r]), chord, maximum, g, r);
            if (outer_studs)
                Track(run.panel(), CHECK_OUTER_STUDS, Compute_Outer_Stud_Utilisation(run, g, r, &a.outer_studs[g][r]), outer_studs,
                      maximum, g, r);
            if (inner_studs)
                Track(run.panel(), CHECK_INNER_STUDS, Compute_Inner_Stud_Utilisation(run, g, r, &a.inner_studs[g][r]), inner_studs,
                      maximum, g, r);
            if (uls_deformation)
                Track(run.panel(), CHECK_ULS_DEFORMATION, Compute_ULS_Deformation(run, g, r, &a.uls_deformation[g][r]),
                      uls_deformation, maximum, g, r);
        }
    }

    // Without a design combination the fasteners are still designed once
    // (medium-term, no seismic factors): their spacing and edge-distance
    // rules do not depend on the loads.
    // The list shows the material values of that design (the duration
    // class enters only the design value, which is not shown then).
    if (!examined) {
        Get_Panel_Material_Factors(run.panel(), 0);
        code = Compute_Sheathing_Fastener_Capacity(run, 2, 0);
        std::memcpy(static_cast<void*>(a.fastener_results), a.connection_results, sizeof a.fastener_results);
    }
    Close_Fastener_Memo(run);
    Close_Run_Memos(run);
    // A spacing or edge-distance problem fails the racking check by its
    // rule (results.spacing_fault, the code returned); the utilisation
    // stays the computed one, so that the engineer sees whether the panel
    // carries its load once the spacing is mended.
    a.sls_deformation_done = 0;
    Get_Panel_Material_Factors(run.panel(), 0);
    const Range service_groups = Selection(service_group, PANEL_GROUPS);
    const Range service_records = Selection(service_record, PANEL_GROUP_RECORDS);
    const bool service_numbering = service_group < 0 && service_record < 0;
    counter = 0;
    for (int g = service_groups.first; g <= service_groups.last; ++g) {
        Combination_Group& cg = p.service_table.groups[g];
        if (!cg.used) continue;
        for (int r = service_records.first; r <= service_records.last; ++r) {
            Combination_Record& c = cg.records[r];
            if (!c.used) continue;
            // A combination without loads has nothing to check (the output
            // list leaves it out): it is not numbered, not run, not listed.
            if (Combination_Is_Empty(c)) {
                if (service_numbering) c.position = 0;
                continue;
            }
            if (service_numbering) c.position = ++counter;
            if (!sls_deformation) continue;
            a.sls_deformation_done = 1;
            Track(run.panel(), CHECK_SLS_DEFORMATION, Compute_SLS_Deformation(run, g, r, &a.sls_deformation[g][r]), sls_deformation,
                  maximum, g, r);
        }
    }

    const double* asked[PANEL_CHECK_KINDS] = {racking,     sill,           chord,          outer_studs,
                                              inner_studs, uls_deformation, sls_deformation};
    double largest = 0.0;
    for (int check = 0; check < PANEL_CHECK_KINDS; ++check) {
        if (!asked[check]) continue;
        if (check == CHECK_SLS_DEFORMATION && !a.sls_deformation_done) continue;
        Check_List& list = p.check_list;
        std::snprintf(list.names[list.count], PANEL_CHECK_NAME, "%s", Check_Name(check));
        assert(std::isfinite(maximum[check]));
        list.utilisations[list.count] = maximum[check];
        ++list.count;
        largest = std::max(largest, maximum[check]);
    }
    if (total) *total = largest;
    if (code == 0 && run.analysis.zero_capacity_seen) code = PANEL_ERROR_ZERO_CAPACITY;
    // A panel narrower than H/4 is no bracing panel: the racking check
    // fails by that rule, every utilisation stays as computed.
    a.width_fault = Panel_Below_Minimum_Width(run.panel()) ? 1 : 0;
    if (code == 0 && a.width_fault) code = PANEL_ERROR_MIN_WIDTH;
    return code;
}

void Compute_Self_Weight(const Panel_Record& panel, Load_Case_Record* lc) {
    if (!lc) return;
    const Panel_Header& h = panel.header;
    const double height = h.panel_height / 100.0;
    const double depth = h.member_depth / 100.0;
    const double top = Mat_Get_Unit_Weight(h.chord_material, h.chord_grade) * h.chord_width / 100.0 * depth;
    const double bottom =
        Mat_Get_Unit_Weight(h.bottom_chord_material, h.bottom_chord_grade) * h.bottom_chord_width / 100.0 * depth;

    auto rib = [&](int material, int grade, double width) {
        const double gamma = Mat_Get_Unit_Weight(material, grade);
        if (Vm_Is_I_Joist_Product(material)) return gamma * height;
        return gamma * height * width / 100.0 * depth;
    };
    lc->f_c_right = rib(h.rib_material, h.rib_grade, h.rib_width) +
                    (bottom + top) * std::max(h.overhang_left, h.overhang_right) / 100.0;
    lc->f_c_inner = rib(h.inner_rib_material, h.inner_rib_grade, h.inner_rib_width);

    const Sheathing_Ints& si = panel.sheathing_ints;
    const Sheathing_Values& sv = panel.sheathing_values;
    double e = top + bottom;
    const int last = h.sheathing2_on ? 1 : 0;
    for (int s = 0; s <= last; ++s)
        e += Mat_Get_Unit_Weight(si.sheathing_material[s], si.sheathing_grade[s]) * sv.sheathing_thickness[s] /
             1000.0 * height;
    lc->e_left = lc->e_right = e;
    lc->f_v = 0.0;
}
