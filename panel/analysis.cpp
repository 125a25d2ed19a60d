// The panel analysis: combinations, fastener designs, the checks of every
// kind and the check list; the self weight of the panel.
#include "panel/analysis.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/matlisten.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmkat.h"
#include "connections/vm_predicates.h"
#include "connections/vm_texts.h"
#include "panel/check_kinds.h"
#include "panel/combinations.h"
#include "panel/deformation.h"
#include "panel/fastener_spacing.h"
#include "panel/input_check.h"
#include "panel/input_rules.h"
#include "panel/matfactors.h"
#include "panel/member_checks.h"
#include "panel/projfile.h"
#include "panel/racking.h"
#include "panel/run_state.h"
#include "panel/sheathing_capacity.h"
#include "platform/colours.h"
#include "platform/cp437.h"

namespace {

char Error_Buffer[240];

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

// The entries of the per-combination arrays an earlier run wrote and this
// run over all combinations has not yet cleared: bit r of [check][g] for
// the entry [g][r] of the check's array, as results.written marks them.
using Stale_Entries = std::uint64_t[PANEL_CHECK_KINDS][PANEL_GROUPS];

// Empties the entries of check kind `check` marked in bits of group g, each
// run of neighbouring entries at once.
void Clear_Entries(Analysis_Results& a, int check, int g, std::uint64_t bits) {
    while (bits != 0) {
        const int first = std::countr_zero(bits);
        const int count = std::countr_one(bits >> first);
        bits &= count >= 64 ? 0 : ~(((std::uint64_t{1} << count) - 1) << first);
        Panel_Check_Kinds[check].clear(a, g, first, count);
    }
}

// A run over all combinations starts from empty results, so that nothing
// an earlier run left reaches the output list. The entries written since
// the last such run (results.written) become stale and written is emptied;
// those of the checks not asked are emptied at once (a check reads another
// one's entry of the same combination), the others as the run comes to
// them (Track) or at its end (Clear_Stale_Entries): each is emptied just
// before it is written again rather than in a pass of its own over every
// entry, which would take as long as writing them.
void Take_Written_Entries(Analysis_Results& a, const bool asked[PANEL_CHECK_KINDS], Stale_Entries& stale) {
    for (int check = 0; check < PANEL_CHECK_KINDS; ++check)
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            stale[check][g] = asked[check] ? a.written[check][g] : 0;
            if (!asked[check]) Clear_Entries(a, check, g, a.written[check][g]);
            a.written[check][g] = 0;
        }
}

// Empties every entry still stale: the arrays are then as zero as in a
// fresh record but for the entries this run wrote.
void Clear_Stale_Entries(Analysis_Results& a, Stale_Entries& stale) {
    for (int check = 0; check < PANEL_CHECK_KINDS; ++check)
        for (int g = 0; g < PANEL_GROUPS; ++g) {
            Clear_Entries(a, check, g, stale[check][g]);
            stale[check][g] = 0;
        }
}

// The stale entries of a run and, per check, whether a stale entry of it is
// emptied before the check writes it: unless its kind writes its whole
// entry for this panel (Panel_Check_Kind::writes_whole_entry); a check that
// does not apply writes nothing.
struct Entry_Marks {
    Stale_Entries stale = {};
    bool empty_first[PANEL_CHECK_KINDS] = {};
};

void Set_Empty_First(const Panel_Record& panel, Entry_Marks& marks) {
    for (int k = 0; k < PANEL_CHECK_KINDS; ++k) {
        const Panel_Check_Kind& kind = Panel_Check_Kinds[k];
        marks.empty_first[k] = !kind.writes_whole_entry || !kind.writes_whole_entry(panel) || !kind.applies(panel);
    }
}

// Runs check kind k on combination (group, record) of its table, on an
// entry emptied first when it is stale (and its compute does not write it
// whole): its utilisation as the last one it examined and into its running
// maximum (the first of the largest governs); marks the entry
// [group][record] of its results written.
void Track(Panel_Run_State& run, const Panel_Check_Kind& k, int group, int record, Entry_Marks& marks) {
    Panel_Check_Outcome& o = run.checks;
    const std::uint64_t bit = std::uint64_t{1} << record;
    if (marks.stale[k.code][group] & bit) {
        if (marks.empty_first[k.code]) k.clear(run.panel().results, group, record, 1);
        marks.stale[k.code][group] &= ~bit;
    }
    const double u = k.compute(run, group, record);
    run.panel().results.written[k.code][group] |= bit;
    // A NaN would never be the maximum: the check would pass unseen.
    assert(std::isfinite(u));
    o.examined[k.code] = true;
    o.last[k.code] = u;
    // Of utilisations equal but for rounding the first combination governs.
    if (Panel_Larger_Beyond_Rounding(u, o.maximum[k.code])) {
        o.maximum[k.code] = u;
        run.panel().results.governing[k.code] = {group, record};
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
    // The values as the project file holds them: typed or formed with more
    // digits, they would give other figures (and, where two forces tie,
    // another rib) than the same panel once saved and opened again.
    Round_As_Saved(p);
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

namespace {

// The analysis proper: the input tests, the normalisation, the design and
// the serviceability loop with the checks asked, the check list; the
// outcome's per-check figures and total.
int Checks_Of(Panel_Run_State& run, int group, int record, int service_group, int service_record,
              const bool asked[PANEL_CHECK_KINDS]) {
    Panel_Record& p = run.panel();
    Panel_Header& h = p.header;
    Analysis_Results& a = p.results;
    Panel_Check_Outcome& outcome = run.checks;
    run.analysis.zero_capacity_seen = false;
    if (const int refused = Panel_Input_Check(run)) return refused;

    // Every value that follows from others is made here from the record
    // itself, whichever screens were shown before.
    Normalise_Panel_Data(run);
    // A run over all combinations starts from empty results: nothing an
    // earlier run left (with other combinations) reaches the output list.
    Entry_Marks marks;
    Stale_Entries& stale = marks.stale;
    if (group < 0 && record < 0 && service_group < 0 && service_record < 0) {
        std::memset(static_cast<void*>(a.connection_results), 0, sizeof a.connection_results);
        std::memset(static_cast<void*>(a.governing), 0, sizeof a.governing);
        Take_Written_Entries(a, asked, stale);
    }
    p.check_list.count = 0;
    std::memset(static_cast<void*>(&a.spacing_fault), 0, sizeof a.spacing_fault);
    a.width_fault = 0;
    std::memset(static_cast<void*>(&a.connection_results[0][0]), 0, sizeof a.connection_results[0][0]);
    std::memset(static_cast<void*>(&a.connection_results[0][1]), 0, sizeof a.connection_results[0][1]);
    if (const int code = Input_Code(run.panel())) {
        Clear_Stale_Entries(a, stale);
        return code;
    }
    outcome.checked = true;
    // The tables follow the members as they are checked, after the copies.
    run.analysis.rib_product_table = Panel_Product_Table(h.rib_material);
    run.analysis.inner_rib_product_table = Panel_Product_Table(h.inner_rib_material);
    Set_Empty_First(p, marks);

    const Range groups = Selection(group, PANEL_GROUPS);
    const Range records = Selection(record, PANEL_GROUP_RECORDS);
    const bool numbering = group < 0 && record < 0;
    a.kv1 = h.edges_shear_stiff ? 1.0 : 0.66;
    a.kv2 = h.sheathing2_on ? 0.5 : 0.33;

    int code = 0;
    int counter = 0;
    bool examined = false;
    bool fastener_kept = false;
    bool fastener_copied = false;
    unsigned int fastener_generation = 0;
    a.fastener_pair = {-1, -1};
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
            for (const Panel_Check_Kind& k : Panel_Check_Kinds) {
                if (k.table != CHECK_TABLE_DESIGN || !asked[k.code]) continue;
                const Governing_Pair before = a.governing[k.code];
                Track(run, k, g, r, marks);
                if (!k.keeps_fasteners) continue;
                const Governing_Pair now = a.governing[k.code];
                if (!fastener_kept || now.group != before.group || now.record != before.record)
                    Keep_Fastener_Results(run.panel(), g, r, &fastener_copied, &fastener_generation);
                fastener_kept = true;
            }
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
    } else if (!fastener_copied) {
        // No racking check asked: no designs are kept for the list. (A kept
        // copy overwrites every design, so the record is emptied only here.)
        std::memset(static_cast<void*>(a.fastener_results), 0, sizeof a.fastener_results);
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
            for (const Panel_Check_Kind& k : Panel_Check_Kinds) {
                if (k.table != CHECK_TABLE_SERVICE || !asked[k.code]) continue;
                a.sls_deformation_done = 1;
                Track(run, k, g, r, marks);
            }
        }
    }

    Clear_Stale_Entries(a, stale);

    double largest = 0.0;
    for (const Panel_Check_Kind& k : Panel_Check_Kinds) {
        if (!asked[k.code]) continue;
        // A check of the serviceability table is listed when one of its
        // combinations was examined.
        if (k.table == CHECK_TABLE_SERVICE && !a.sls_deformation_done) continue;
        Check_List& list = p.check_list;
        // The name cut to the line's bytes, as "%s" would print it there.
        const std::size_t length = std::min(std::strlen(k.name), static_cast<std::size_t>(PANEL_CHECK_NAME - 1));
        std::memcpy(list.names[list.count], k.name, length);
        list.names[list.count][length] = '\0';
        list.codes[list.count] = k.code;
        assert(std::isfinite(outcome.maximum[k.code]));
        list.utilisations[list.count] = outcome.maximum[k.code];
        ++list.count;
        largest = std::max(largest, outcome.maximum[k.code]);
    }
    outcome.total = largest;
    if (code == 0 && run.analysis.zero_capacity_seen) code = PANEL_ERROR_ZERO_CAPACITY;
    // A panel narrower than H/4 is no bracing panel: the racking check
    // fails by that rule, every utilisation stays as computed.
    a.width_fault = Panel_Below_Minimum_Width(run.panel()) ? 1 : 0;
    if (code == 0 && a.width_fault) code = PANEL_ERROR_MIN_WIDTH;
    return code;
}

// The analysis with the checks asked (CHECK_* order); fills run.checks.
int Analyse(Panel_Run_State& run, int group, int record, int service_group, int service_record,
            const bool asked[PANEL_CHECK_KINDS]) {
    Panel_Run_Check_Writer(run, "die Analyse");
    Panel_Check_Outcome& o = run.checks;
    const unsigned long analyses = o.analyses;
    o = Panel_Check_Outcome();
    o.analyses = analyses + 1;
    bool all_checks = true;
    for (int k = 0; k < PANEL_CHECK_KINDS; ++k) all_checks = all_checks && asked[k];
    o.all_asked = all_checks && group < 0 && record < 0 && service_group < 0 && service_record < 0;
    o.code = Checks_Of(run, group, record, service_group, service_record, asked);
    return o.code;
}

}  // namespace

int Compute_Panel_Checks(Panel_Run_State& run, int group, int record, int service_group, int service_record, double* total,
                         double* racking, double* sill, double* chord, double* outer_studs,
                         double* inner_studs, double* uls_deformation, double* sls_deformation) {
    // CHECK-KIND: one pointer per kind, in the order of its code.
    double* const out[] = {racking, sill, chord, outer_studs, inner_studs, uls_deformation, sls_deformation};
    static_assert(std::size(out) == PANEL_CHECK_KINDS,
                  "CHECK-KIND: Compute_Panel_Checks takes one utilisation pointer per check kind; "
                  "give the new kind its pointer (analysis.h) so that it is asked");
    bool asked[PANEL_CHECK_KINDS];
    for (int k = 0; k < PANEL_CHECK_KINDS; ++k) asked[k] = out[k] != nullptr;
    const int code = Analyse(run, group, record, service_group, service_record, asked);
    // A refused input leaves every pointer as it was; a check that examined
    // no combination leaves its own.
    const Panel_Check_Outcome& o = run.checks;
    if (!o.checked) return code;
    for (int k = 0; k < PANEL_CHECK_KINDS; ++k)
        if (out[k] && o.examined[k]) *out[k] = o.last[k];
    if (total) *total = o.total;
    return code;
}

int Analyse_Panel(Panel_Run_State& run) {
    bool asked[PANEL_CHECK_KINDS];
    for (bool& a : asked) a = true;
    return Analyse(run, -1, -1, -1, -1, asked);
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
