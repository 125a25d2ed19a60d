// Sill, chord and stud checks of the panel frame. Stresses N/mm², forces N,
// lengths mm; characteristic values of the grade services in kN/m².
#include "panel/member_checks.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "catalogues/holzgueten.h"
#include "catalogues/products.h"
#include "connections/vm_kser.h"
#include "connections/vm_panel.h"
#include "panel/check_codes.h"
#include "panel/matfactors.h"
#include "panel/paneldata.h"
#include "panel/run_state.h"
#include "panel/panel_ribs.h"
#include "panel/rib_layout.h"
#include "panel/vertical_parts.h"

namespace {

constexpr int MAT_LVL = 19;
constexpr int MAT_LVL_PRODUCT = -11;

// The stud forces can be formed: a panel width and a rib spacing.
bool Frame_Geometry(const Panel_Record& panel) {
    return panel.header.panel_width > 0 && panel.header.rib_spacing > 0;
}


int Service_Class(const Panel_Record& panel) { return static_cast<int>(panel.fastener_codes.rib_service_class); }

// effect / capacity, or PANEL_UTILISATION_UNDEFINED (run marked) when the
// capacity is not positive or the ratio not finite.
double Ratio(Panel_Run_State& run, double effect, double capacity) {
    const double u = effect / capacity;
    if (!(capacity > 0) || !std::isfinite(u)) {
        Panel_Mark_Zero_Capacity(run);
        return PANEL_UTILISATION_UNDEFINED;
    }
    return u;
}

// The members whose timber values are asked, each with the last answer of
// its run kept in the run's record (the question: material and grade); the
// sill's bearing values and the last chord solved are kept there too.
enum Timber_Member { TIMBER_OUTER_RIBS, TIMBER_INNER_RIBS, TIMBER_CHORD };

// f_c,0,k, E_0,05 and the E_0,mean it is formed from (kN/m²) of a timber
// member along the grain.
void Timber_Values(Panel_Run_State& run, int material, int grade, double* fc0k, double* e005, double* e0mean,
                   Timber_Member member) {
    const Grade_Key key{material, grade};
    if (const Timber_Pair* kept = run.answers.timber[member].Find(run.kmod_memo.run_number, key)) {
        *fc0k = kept->fc0k;
        *e005 = kept->e005;
        *e0mean = kept->e0mean;
        return;
    }
    *fc0k = 0;
    *e005 = 0;
    *e0mean = 0;
    Mat_Get_Strengths(material, grade, 1, 6, 1.0, 1.0, nullptr, nullptr, fc0k, nullptr, nullptr, nullptr);
    Mat_Get_Stiffness(material, grade, 6, 0, e0mean, nullptr, e005, nullptr);
    run.answers.timber[member].Keep(run.kmod_memo.run_number, key, Timber_Pair{*fc0k, *e005, *e0mean});
}

// The axes of the ribs (mm from the left end rib) as the chord solver
// takes them: those of the panel's layout, spread evenly when there are
// more than it takes. The count, or 0 without a frame geometry.
int Layout_Axes(const Panel_Record& panel, double* x) {
    if (!Frame_Geometry(panel)) return 0;
    const int n = std::min(Panel_Rib_Count(panel), VM_CHORD_SUPPORTS);
    const double L = panel.header.panel_width * 10.0;
    const bool fits = n == Panel_Rib_Count(panel);
    x[0] = 0.0;
    x[n - 1] = L;
    for (int i = 1; i < n - 1; ++i) x[i] = fits ? Panel_Rib_Position(panel, i) * 10.0 : i * L / (n - 1);
    return n;
}

// The axes of Layout_Axes into x and their count; within an analysis the
// run keeps them with the width and rib spacing they were laid out from
// (every combination asks for the same).
int Rib_Axes(Panel_Run_State& run, double* x) {
    const Panel_Header& h = run.panel().header;
    const unsigned int now = run.kmod_memo.run_number;
    const Rib_Axes_Key key{h.panel_width, h.rib_spacing};
    Run_Answer<Rib_Axes_Key, Rib_Axes_Values>& memo = run.answers.rib_axes;
    if (now == 0) return Layout_Axes(run.panel(), x);
    if (!memo.Find(now, key)) {
        memo.value.n = Layout_Axes(run.panel(), memo.value.x);
        memo.run = now;
        memo.key = key;
    }
    std::copy(memo.value.x, memo.value.x + memo.value.n, x);
    return memo.value.n;
}

// Whether the combination's vertical loads from the right differ for the
// studs: a load case acting from both sides whose line load is uneven (its
// point loads stand on every edge or inner stud alike).
bool Mirror_Matters(const Panel_Record& panel, const Combination_Record& c) {
    for (int k : c.slots) {
        if (!Load_Case_Acts_From_Both_Sides(panel, k)) continue;
        const Load_Case_Record& lc = panel.load_cases[k];
        if (std::fabs(lc.e_left - lc.e_right) >= 0.00001) return true;
    }
    return false;
}

// The loads of one side counted on each rib, as Counted_Rib_Load holds them
// (without the racking term).
struct Side_Account {
    double point_edge = 0.0, point_inner = 0.0, dropped_edge = 0.0, dropped_inner = 0.0;
    double q0[VM_CHORD_SUPPORTS], q1[VM_CHORD_SUPPORTS], q0_dropped[VM_CHORD_SUPPORTS], q1_dropped[VM_CHORD_SUPPORTS];
    double line[VM_CHORD_SUPPORTS], stretch[VM_CHORD_SUPPORTS];
    // The stretches counted on each rib, as Counted_Rib_Load lists them.
    int stretches[VM_CHORD_SUPPORTS];
    double stretch_x0[VM_CHORD_SUPPORTS][PANEL_RIB_STRETCHES], stretch_x1[VM_CHORD_SUPPORTS][PANEL_RIB_STRETCHES];
    double stretch_q0[VM_CHORD_SUPPORTS][PANEL_RIB_STRETCHES], stretch_q1[VM_CHORD_SUPPORTS][PANEL_RIB_STRETCHES];
    double stretch_part[VM_CHORD_SUPPORTS][PANEL_RIB_STRETCHES];
};

// Nothing counted yet on ribs 0 .. n - 1 of a side (the rows beyond are
// never read).
void Clear_Account(Side_Account& a, int n) {
    a.point_edge = a.point_inner = a.dropped_edge = a.dropped_inner = 0.0;
    for (double* row : {a.q0, a.q1, a.q0_dropped, a.q1_dropped, a.line, a.stretch}) std::fill_n(row, n, 0.0);
    std::fill_n(a.stretches, n, 0);
}

// The force rib i of one side takes (kN): what Rib_Account records as
// its force.
double Rib_Force(const Side_Account& a, int i, bool edge) {
    return (edge ? a.point_edge : a.point_inner) + a.line[i] + a.stretch[i];
}

// Writes the account of rib i of one side into *r, every member of it (the
// stretches beyond those counted zero, no racking term): made in place, as
// the record is large and the stud forces are formed for every combination.
// *r is a counted load itself (Copy_Counted): its stretch slots beyond those
// it counts are zero already, and only those it counted are emptied anew.
void Rib_Account(const Side_Account& a, int i, int n, bool edge, bool mirrored, int sides, const double* unit_left,
                 const double* unit_right, double span, Counted_Rib_Load* r) {
    r->formed = 1;
    r->sides = sides;
    r->mirrored = mirrored ? 1 : 0;
    r->rib = i;
    r->ribs = n;
    r->point_load = edge ? a.point_edge : a.point_inner;
    r->point_dropped = edge ? a.dropped_edge : a.dropped_inner;
    r->q_left = a.q0[i];
    r->q_right = a.q1[i];
    r->q_left_dropped = a.q0_dropped[i];
    r->q_right_dropped = a.q1_dropped[i];
    r->span = span;
    r->c_left = span > 0 ? unit_left[i] * 1000.0 / span : 0.0;
    r->c_right = span > 0 ? unit_right[i] * 1000.0 / span : 0.0;
    r->line_force = a.line[i];
    r->stretch_force = a.stretch[i];
    r->racking_factor = 0.0;
    r->racking = 0.0;
    r->force = Rib_Force(a, i, edge);
    const int before = std::clamp(r->stretches, 0, PANEL_RIB_STRETCHES);
    r->stretches = a.stretches[i];
    const int listed = std::min(r->stretches, PANEL_RIB_STRETCHES);
    for (int k = 0; k < std::max(before, listed); ++k) {
        const bool counted = k < listed;
        r->stretch_x0[k] = counted ? a.stretch_x0[i][k] : 0.0;
        r->stretch_x1[k] = counted ? a.stretch_x1[i][k] : 0.0;
        r->stretch_q0[k] = counted ? a.stretch_q0[i][k] : 0.0;
        r->stretch_q1[k] = counted ? a.stretch_q1[i][k] : 0.0;
        r->stretch_part[k] = counted ? a.stretch_part[i][k] : 0.0;
    }
}

// The support forces of unit line loads at the left and the right end of
// a chord of width L on the n supports x (mm), solved once for every
// combination alike: the run keeps the last solution with the width and
// the supports it was solved for (the same bits give the same forces).
// false when they cannot be formed.
bool Unit_Chord_Forces(Panel_Run_State& run, double L, const double* x, int n, const double** left,
                       const double** right) {
    Unit_Chord_Memo& memo = run.answers.unit_chord;
    if (memo.n != n || std::memcmp(&memo.width, &L, sizeof L) != 0 ||
        std::memcmp(memo.x, x, sizeof *x * static_cast<std::size_t>(n)) != 0) {
        memo.n = 0;
        if (Vm_Calc_Chord_Support_Forces(L, x, n, 1.0, 0.0, memo.left) != 0 ||
            Vm_Calc_Chord_Support_Forces(L, x, n, 0.0, 1.0, memo.right) != 0)
            return false;
        memo.width = L;
        std::copy(x, x + n, memo.x);
        memo.n = n;
    }
    *left = memo.left;
    *right = memo.right;
    return true;
}

// The vertical forces (kN) of combination c on the edge studs (the larger
// end, without the racking term) and on the inner studs (the largest),
// from the support forces of the chord under the line load at the real rib
// positions and the point loads of the studs, each with what it counted.
// In characteristic mode the combination is taken part by part
// (vertical_parts.h): a part of a variable load case counts on a stud only
// where it presses, and a load case with a horizontal force also from the
// other side, as its mirror image; the larger force of the two sides
// holds. false when they cannot be formed (edge and inner then hold
// nothing of use).
bool Vertical_Stud_Forces(Panel_Run_State& run, const Combination_Record& c, Counted_Rib_Load* edge,
                          Counted_Rib_Load* inner) {
    const Panel_Header& h = run.panel().header;
    double x[VM_CHORD_SUPPORTS];
    const int n = Rib_Axes(run, x);
    if (n < 2) return false;
    // The coefficients c of the list refer to the widest field between two
    // rib axes of the model (on a panel narrower than the rib spacing its
    // width, not the spacing).
    const double L = h.panel_width * 10.0;
    double span = 0.0;
    for (int i = 0; i + 1 < n; ++i) span = std::max(span, x[i + 1] - x[i]);
    // The support forces of unit line loads at either end: the model's
    // coefficients of every rib.
    const double* unit_left = nullptr;
    const double* unit_right = nullptr;
    if (!Unit_Chord_Forces(run, L, x, n, &unit_left, &unit_right)) return false;
    // A panel of two ribs has no inner stud: nothing counted on one.
    if (n == 2) *inner = Counted_Rib_Load{};
    const bool by_load_cases = run.panel().input_mode == 1;
    const int sides = by_load_cases && Mirror_Matters(run.panel(), c) ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        Vertical_Parts parts;
        Combination_Vertical_Parts(run.panel(), c, by_load_cases, side == 1, &parts);
        Side_Account a;
        Clear_Account(a, n);
        // The line loads over the whole width that always count, summed
        // and solved once (the run keeps the last answer).
        double fixed_q0 = 0.0, fixed_q1 = 0.0, shown_q0 = 0.0, shown_q1 = 0.0;
        for (int p = 0; p < parts.count; ++p) {
            const Vertical_Part& part = parts.part[p];
            if (part.kind == VERTICAL_EDGE_RIBS || part.kind == VERTICAL_INNER_RIBS) {
                const bool counts = Vertical_Part_Counts(part, part.force, VERTICAL_FOR_COMPRESSION);
                double& taken = part.kind == VERTICAL_EDGE_RIBS ? a.point_edge : a.point_inner;
                double& left_out = part.kind == VERTICAL_EDGE_RIBS ? a.dropped_edge : a.dropped_inner;
                (counts ? taken : left_out) += part.force;
                continue;
            }
            const bool whole = part.x0 <= 0.0 && part.x1 >= h.panel_width;
            // A part that always counts adds its ends to the linear load
            // shown (the two stretches of a load changing sign make it
            // whole again); over the whole width it is solved with the others.
            if (!part.variable) {
                if (part.x0 <= 0.0) shown_q0 += part.q0;
                if (part.x1 >= h.panel_width) shown_q1 += part.q1;
                if (whole) {
                    fixed_q0 += part.q0;
                    fixed_q1 += part.q1;
                    continue;
                }
            }
            double f[VM_CHORD_SUPPORTS];
            const int solved = whole ? Vm_Calc_Chord_Support_Forces(L, x, n, part.q0, part.q1, f)
                                     : Vm_Calc_Chord_Stretch_Support_Forces(L, x, n, part.x0 * 10.0,
                                                                            part.x1 * 10.0, part.q0, part.q1, f);
            if (solved != 0) return false;
            for (int i = 0; i < n; ++i) {
                if (!part.variable) {
                    a.line[i] += f[i];
                    continue;
                }
                const bool counts = Vertical_Part_Counts(part, f[i], VERTICAL_FOR_COMPRESSION);
                if (!whole) {
                    if (counts) {
                        a.stretch[i] += f[i];
                        const int k = a.stretches[i];
                        if (k < PANEL_RIB_STRETCHES) {
                            a.stretch_x0[i][k] = part.x0;
                            a.stretch_x1[i][k] = part.x1;
                            a.stretch_q0[i][k] = part.q0;
                            a.stretch_q1[i][k] = part.q1;
                            a.stretch_part[i][k] = f[i];
                        }
                        a.stretches[i] = k + 1;
                    }
                } else if (counts) {
                    a.q0[i] += part.q0;
                    a.q1[i] += part.q1;
                    a.line[i] += f[i];
                } else {
                    a.q0_dropped[i] += part.q0;
                    a.q1_dropped[i] += part.q1;
                }
            }
        }
        double fixed[VM_CHORD_SUPPORTS];
        if (Panel_Rib_Forces(run, fixed_q0, fixed_q1, fixed, VM_CHORD_SUPPORTS) != n) return false;
        for (int i = 0; i < n; ++i) {
            a.q0[i] += shown_q0;
            a.q1[i] += shown_q1;
            a.line[i] += fixed[i];
        }
        // The right end rib only when its force is larger beyond rounding,
        // the side whose force is larger holds (the first of equal ones).
        const bool right = Panel_Larger_Beyond_Rounding(a.line[n - 1] + a.stretch[n - 1], a.line[0] + a.stretch[0]);
        const int end = right ? n - 1 : 0;
        if (side == 0 || Panel_Larger_Beyond_Rounding(Rib_Force(a, end, true), edge->force))
            Rib_Account(a, end, n, true, side == 1, sides, unit_left, unit_right, span, edge);
        if (n > 2) {
            int most = 1;
            for (int i = 2; i < n - 1; ++i)
                if (Panel_Larger_Beyond_Rounding(a.line[i] + a.stretch[i], a.line[most] + a.stretch[most])) most = i;
            if (side == 0 || Panel_Larger_Beyond_Rounding(Rib_Force(a, most, false), inner->force))
                Rib_Account(a, most, n, false, side == 1, sides, unit_left, unit_right, span, inner);
        }
    }
    return std::isfinite(edge->force) && std::isfinite(inner->force);
}

// The vertical forces on the edge and the inner studs of design
// combination (group, record), each with what it counted, as
// Vertical_Stud_Forces forms them (without the racking term). Within an
// analysis the run keeps the forces of the last combination asked
// (run.answers): the sill and both stud checks read them there, uncopied.
const Stud_Forces_Memo& Kept_Stud_Forces(Panel_Run_State& run, int group, int record) {
    const unsigned int now = Panel_Run(run);
    const Combination_Key key{group, record};
    Run_Answer<Combination_Key, Stud_Forces_Memo>& memo = run.answers.stud_forces;
    if (!memo.Find(now, key)) {
        // Formed in the run's own record, kept for this analysis only.
        const Combination_Record& c = run.panel().design_table.groups[group].records[record];
        memo.value.formed = Vertical_Stud_Forces(run, c, &memo.value.edge, &memo.value.inner);
        memo.run = now;
        memo.key = key;
    }
    return memo.value;
}

// Copies a counted rib load into a result record: the members before the
// stretches and the stretches counted. Every counted load, in the run and in
// the results, holds zeros in the stretch slots beyond those it counts (a
// zero record, Rib_Account's, or one copied here): the slots *to counted
// before and `from` does not are emptied, the others are zero on both
// sides already. The record is large and mostly empty stretches; the sill
// and both stud checks copy one per combination.
void Copy_Counted(const Counted_Rib_Load& from, Counted_Rib_Load* to) {
    const int before = std::clamp(to->stretches, 0, PANEL_RIB_STRETCHES);
    const int listed = std::clamp(from.stretches, 0, PANEL_RIB_STRETCHES);
    std::memcpy(static_cast<void*>(to), &from, offsetof(Counted_Rib_Load, stretch_x0));
    for (int k = 0; k < std::max(before, listed); ++k) {
        const bool counted = k < listed;
        to->stretch_x0[k] = counted ? from.stretch_x0[k] : 0.0;
        to->stretch_x1[k] = counted ? from.stretch_x1[k] : 0.0;
        to->stretch_q0[k] = counted ? from.stretch_q0[k] : 0.0;
        to->stretch_q1[k] = counted ? from.stretch_q1[k] : 0.0;
        to->stretch_part[k] = counted ? from.stretch_part[k] : 0.0;
    }
}

// An empty counted load into a result record (as Copy_Counted keeps it).
void Clear_Counted(Counted_Rib_Load* to) {
    static const Counted_Rib_Load empty{};
    Copy_Counted(empty, to);
}

// The racking term k_H · H · |F_v| / W of an edge stud of combination c.
double Racking_Term(const Panel_Header& h, const Combination_Record& c, double k_H) {
    return k_H * h.panel_height * std::fabs(c.f_v) / h.panel_width;
}

// The counted load of an edge stud of combination c into *out: the kept
// one plus k_H · H · |F_v| / W from the racking force; an empty record
// when the forces could not be formed.
void Edge_Stud_Load(const Panel_Header& h, const Combination_Record& c, const Stud_Forces_Memo& kept, double k_H,
                    Counted_Rib_Load* out) {
    if (!kept.formed) {
        Clear_Counted(out);
        return;
    }
    Copy_Counted(kept.edge, out);
    out->racking_factor = k_H;
    out->racking = Racking_Term(h, c, k_H);
    out->force += out->racking;
}

// The counted load of an inner stud into *out: the kept one, or an empty
// record when the forces could not be formed.
void Inner_Stud_Load(const Stud_Forces_Memo& kept, Counted_Rib_Load* out) {
    if (!kept.formed)
        Clear_Counted(out);
    else
        Copy_Counted(kept.inner, out);
}

// Whether the stud forces of a combination were formed: the kept forces
// and the edge stud's with its racking term (edge_force) finite.
bool Stud_Forces_Formed(const Stud_Forces_Memo& kept, double edge_force) {
    return kept.formed && std::isfinite(edge_force) && std::isfinite(kept.inner.force);
}

using Buckling = Buckling_Values;

// k_c chain of a member of slenderness λ; k_c <= 0 when it cannot be formed.
// Within an analysis the run keeps the last chain of each member with what
// it was formed from: every combination asks for the same.
Buckling Buckling_Factor(Panel_Run_State& run, Timber_Member member, int material, double lambda, double fc0k,
                         double e005) {
    const Buckling_Key key{material, lambda, fc0k, e005};
    if (const Buckling* kept = run.answers.buckling[member].Find(run.kmod_memo.run_number, key)) return *kept;
    Buckling b;
    b.lambda = lambda;
    b.beta_c = Vm_Get_Beta_C(material);
    b.lambda_rel = Vm_Calc_Relative_Slenderness(lambda, fc0k, e005);
    b.k_inst = b.lambda_rel < 0 ? -1.0 : Vm_Calc_Instability_K(b.beta_c, b.lambda_rel);
    b.k_c = b.k_inst < 0 ? -1.0 : Vm_Calc_Kc(b.k_inst, b.lambda_rel);
    run.answers.buckling[member].Keep(run.kmod_memo.run_number, key, b);
    return b;
}

struct Stud_Section {
    double area, radius, fc0k, e005, e0mean;
};

Stud_Section Section_Of(Panel_Run_State& run, int material, int grade, double width_cm, const Stud_Catalogue* table,
                        Timber_Member member) {
    const Panel_Header& h = run.panel().header;
    Stud_Section s{};
    if (!table) {
        s.area = width_cm * h.member_depth * 100.0;
        s.radius = h.member_depth * 0.289 * 10.0;
        Timber_Values(run, material, grade, &s.fc0k, &s.e005, &s.e0mean, member);
        return s;
    }
    if (grade < 0 || grade >= table->count) return s;
    const Stud_Product& row = table->rows[grade];
    s.fc0k = table->material_values[2] * 1000.0;
    s.e005 = table->material_values[5];
    if (h.sheathing2_on) {
        s.area = Catalogue_Flange_Area(table, grade);
        s.radius = row.gyration_radius;
    } else {
        s.area = row.width * row.flange_thickness;
        s.radius = h.half_bearing ? row.gyration_radius : row.width * 0.289;
    }
    return s;
}

double Stud_Check(Panel_Run_State& run, int group, int record, Stud_Result* out, bool inner) {
    const Panel_Header& h = run.panel().header;
    const Combination_Group& g = run.panel().design_table.groups[group];
    const Combination_Record& c = g.records[record];
    const double k = g.kmod_ribs, gamma = run.panel().gamma_m[2];
    const int material = inner ? h.inner_rib_material : h.rib_material;
    const Stud_Section s =
        inner ? Section_Of(run, material, h.inner_rib_grade, h.inner_rib_width, run.analysis.inner_rib_product_table, TIMBER_INNER_RIBS)
              : Section_Of(run, material, h.rib_grade, h.rib_width, run.analysis.rib_product_table, TIMBER_OUTER_RIBS);
    const Stud_Forces_Memo& kept = Kept_Stud_Forces(run, group, record);
    // The record made in place, the counted load straight from the kept
    // forces: it is large.
    Stud_Result& o = *out;
    if (inner)
        Inner_Stud_Load(kept, &o.counted);
    else
        Edge_Stud_Load(h, c, kept, 1.0, &o.counted);
    const bool formed =
        Stud_Forces_Formed(kept, kept.formed ? kept.edge.force + Racking_Term(h, c, 1.0) : 0.0);
    const double n = o.counted.force * 1000.0;
    const double sigma = s.area > 0 ? n / s.area : 0.0;
    const double fc0d = gamma > 0 ? k * s.fc0k / gamma / 1000.0 : 0.0;
    const double length = h.panel_height * 10.0;
    const Buckling b = Buckling_Factor(run, inner ? TIMBER_INNER_RIBS : TIMBER_OUTER_RIBS, material,
                                       s.radius > 0 ? length / s.radius : -1.0, s.fc0k, s.e005);

    double u = PANEL_UTILISATION_UNDEFINED;
    if (!formed || !(s.area > 0) || !(b.k_c > 0))
        Panel_Mark_Zero_Capacity(run);
    else
        u = Ratio(run, sigma, b.k_c * fc0d);
    o.stress = sigma;
    o.force = n;
    o.horizontal_force = c.f_v;
    o.kc = b.k_c;
    o.beta_c = b.beta_c;
    o.fc0_k = s.fc0k;
    o.fc0_d = fc0d;
    o.k_inst = b.k_inst;
    o.slenderness = b.lambda;
    o.rel_slenderness = b.lambda_rel;
    o.area = s.area;
    o.buckling_length = length;
    o.radius = s.radius;
    o.kmod = k;
    o.utilisation = u;
    o.gamma_m = gamma;
    o.e005 = s.e005;
    o.e0_mean = s.e0mean;
    return u;
}

}  // namespace

bool Panel_Larger_Beyond_Rounding(double a, double b) {
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return a > b && (std::isinf(scale) || a - b > 1e-9 * scale);
}

int Panel_Rib_Forces(Panel_Run_State& run, double q1, double q2, double* forces, int capacity) {
    const Panel_Header& h = run.panel().header;
    if (!forces) return 0;
    double x[VM_CHORD_SUPPORTS];
    const int n = Rib_Axes(run, x);
    if (n == 0 || n > capacity) return 0;
    // The ribs of the panel's layout (end ribs at the ends of the axis
    // width); a count beyond what the chord solver takes spreads them evenly.
    const double L = h.panel_width * 10.0, first = 0.0, last = L;
    const double a_r = h.rib_spacing * 10.0;
    // The support forces depend only on these; the same bits give the same
    // forces.
    const double key[7] = {L, first, last, a_r, static_cast<double>(n), q1, q2};
    // The rib forces carry the whole line load of the top chord.
    const auto carry_the_load = [&] {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += forces[i];
        return std::fabs(sum - (q1 + q2) / 2.0 * L / 1000.0) <= 1e-9 * (std::fabs(q1) + std::fabs(q2)) * L / 1000.0 + 1e-12;
    };
    if (run.answers.last_chord.n == n && std::memcmp(run.answers.last_chord.key, key, sizeof key) == 0) {
        std::copy(run.answers.last_chord.forces, run.answers.last_chord.forces + n, forces);
        assert(carry_the_load());
        return n;
    }
    run.answers.last_chord.n = 0;
    if (Vm_Calc_Chord_Support_Forces(L, x, n, q1, q2, forces) != 0) return 0;
    std::memcpy(run.answers.last_chord.key, key, sizeof key);
    std::copy(forces, forces + n, run.answers.last_chord.forces);
    run.answers.last_chord.n = n;
    assert(carry_the_load());
    (void)carry_the_load;
    return n;
}

int Sill_Bearing_Raise(const Panel_Record& panel) {
    const Panel_Header& h = panel.header;
    const bool lvl_sc1 = (h.bottom_chord_material == MAT_LVL || h.bottom_chord_material == MAT_LVL_PRODUCT) &&
                         Service_Class(panel) == 1;
    if (!Vm_Annex_EC5 || Vm_Annex_EC5->use_na21_sill_increase) return SILL_RAISE_RULE;
    return lvl_sc1 ? SILL_RAISE_LVL : SILL_RAISE_NONE;
}

double Compute_Sill_Utilisation(Panel_Run_State& run, int group, int record, Sill_Result* out) {
    if (!Panel_Valid_Combination(group, record) || !out) return 0.0;
    const Panel_Header& h = run.panel().header;
    const Combination_Group& g = run.panel().design_table.groups[group];
    Combination_Record& c = run.panel().design_table.groups[group].records[record];
    const double k = g.kmod_ribs, gamma = run.panel().gamma_m[2];
    const int sc = Service_Class(run.panel());

    const double phi = Vm_Get_Din1052_Panel_Factor(h.panel_width, h.panel_height, h.sheathing2_on);
    // The sill is the loaded member: its own width enters the rule.
    // The closest ribs of the layout: k_c,90 grows with the clear distance.
    const Bearing_Key bearing_key{h.bottom_chord_material, h.bottom_chord_grade, sc, h.bottom_chord_orientation,
                                  (Panel_Smallest_Bay(run.panel()) - h.inner_rib_width) * 10.0, h.bottom_chord_width * 10.0};
    const Bearing_Values* kept = run.answers.sill_bearing.Find(run.kmod_memo.run_number, bearing_key);
    const Bearing_Values bearing =
        kept ? *kept
             : Bearing_Values{.kc90 = Vm_Get_Kc90(bearing_key.material, bearing_key.clear_distance,
                                                  bearing_key.width, bearing_key.orientation == 1),
                              .fc90k = Mat_Get_Fc90(bearing_key.material, bearing_key.grade, sc,
                                                    bearing_key.orientation)};
    if (!kept) run.answers.sill_bearing.Keep(run.kmod_memo.run_number, bearing_key, bearing);
    double fc90d = gamma > 0 ? bearing.fc90k * k / gamma / 1000.0 : 0.0;
    const double raise = Sill_Bearing_Raise(run.panel()) != SILL_RAISE_NONE ? 1.2 : 1.0;
    fc90d *= raise;
    double kc90 = bearing.kc90;
    if (h.bottom_chord_material == MAT_LVL && sc == 1) kc90 *= 1.2;

    double a_l = 0, a_r_area = 0, a_i = 0;
    if (run.analysis.rib_product_table)
        Catalogue_Bearing_Areas(run.analysis.rib_product_table, h.rib_grade, h.overhang_left * 10.0, h.overhang_right * 10.0, &a_l,
                                &a_r_area, nullptr);
    else
        Vm_Calc_Sill_Contact_Areas(h.overhang_left * 10.0, h.overhang_right * 10.0, h.rib_width * 10.0,
                                   h.inner_rib_width * 10.0, h.member_depth * 10.0, &a_l, &a_r_area, nullptr);
    // The record made in place, the counted loads straight from the kept
    // forces: it is large.
    Sill_Result& o = *out;
    const Stud_Forces_Memo& forces = Kept_Stud_Forces(run, group, record);
    Edge_Stud_Load(h, c, forces, phi, &o.counted_edge);
    const bool formed = Stud_Forces_Formed(forces, o.counted_edge.force);
    const double n_e = o.counted_edge.force * 1000.0;
    bool undefined = !formed || !(a_l > 0) || !(a_r_area > 0);
    const double s_l = a_l > 0 ? n_e / a_l : 0.0, s_r = a_r_area > 0 ? n_e / a_r_area : 0.0;
    const double capacity = kc90 * fc90d;
    double u = std::max(Ratio(run, s_l, capacity), Ratio(run, s_r, capacity));

    double n_i = 0, s_i = 0;
    if (Panel_Has_Inner_Ribs(run.panel())) {
        if (run.analysis.inner_rib_product_table)
            Catalogue_Bearing_Areas(run.analysis.inner_rib_product_table, h.inner_rib_grade, h.overhang_left * 10.0,
                                    h.overhang_right * 10.0, nullptr, nullptr, &a_i);
        else
            Vm_Calc_Sill_Contact_Areas(h.overhang_left * 10.0, h.overhang_right * 10.0, h.rib_width * 10.0,
                                       h.inner_rib_width * 10.0, h.member_depth * 10.0, nullptr, nullptr, &a_i);
        n_i = forces.formed ? forces.inner.force * 1000.0 : 0.0;
        undefined = undefined || !(a_i > 0);
        s_i = a_i > 0 ? n_i / a_i : 0.0;
        u = std::max(u, Ratio(run, s_i, capacity));
    }
    if (undefined) {
        Panel_Mark_Zero_Capacity(run);
        u = PANEL_UTILISATION_UNDEFINED;
    }
    c.mean_sill_stress = a_l + a_r_area > 0 ? (s_l * a_l + s_r * a_r_area) / (a_l + a_r_area) : 0.0;
    o.stress_left = s_l;
    o.stress_right = s_r;
    o.stress_inner = s_i;
    o.force_edge = n_e;
    o.force_inner = n_i;
    o.overturning_factor = phi;
    o.load_factor = 1.0;
    o.kc90 = kc90;
    o.vertical_capacity = c.marker;
    o.fc90_d = fc90d;
    o.horizontal_force = c.f_v;
    o.point_load_edge = c.values_a[0];
    o.point_load_inner = c.values_a[1];
    o.area_left = a_l;
    o.area_right = a_r_area;
    o.area_inner = a_i;
    o.kmod = k;
    o.utilisation = u;
    o.fc90_k = bearing.fc90k / 1000.0;
    o.gamma_m = gamma;
    o.raise = raise;
    // An inner stud's load reaches the sill only where the panel has inner ribs.
    if (Panel_Has_Inner_Ribs(run.panel()))
        Inner_Stud_Load(forces, &o.counted_inner);
    else
        Clear_Counted(&o.counted_inner);
    o.clear_distance = bearing_key.clear_distance;
    return u;
}

double Compute_Chord_Utilisation(Panel_Run_State& run, int group, int record, Chord_Result* out) {
    if (!Panel_Valid_Combination(group, record) || !out) return 0.0;
    const Panel_Header& h = run.panel().header;
    const Combination_Group& g = run.panel().design_table.groups[group];
    const Combination_Record& c = g.records[record];
    const double k = g.kmod_ribs, gamma = run.panel().gamma_m[2];
    // Either chord is the compressed one, whichever way the force acts.
    const double n = std::fabs(c.f_v) * 1000.0;
    const double area = h.chord_width * h.member_depth * 100.0;
    const double sigma = area > 0 ? n / area : 0.0;
    double fc0k, e005, e0mean;
    Timber_Values(run, h.chord_material, h.chord_grade, &fc0k, &e005, &e0mean, TIMBER_CHORD);
    const double fc0d = gamma > 0 ? k * fc0k / gamma / 1000.0 : 0.0;
    const double radius = 0.289 * h.chord_width * 10.0;
    const double length = h.panel_width * 10.0;
    Buckling b = Buckling_Factor(run, TIMBER_CHORD, h.chord_material, radius > 0 ? length / radius : -1.0, fc0k, e005);
    if (h.chords_braced) b.k_c = 1.0;

    double u = PANEL_UTILISATION_UNDEFINED;
    if (!(area > 0) || !(b.k_c > 0))
        Panel_Mark_Zero_Capacity(run);
    else
        u = Ratio(run, sigma, b.k_c * fc0d);
    *out = Chord_Result{sigma,    n,          c.f_v,  b.k_c,  b.beta_c, fc0k,   fc0d, b.k_inst, b.lambda,
                        b.lambda_rel, area,   h.panel_height * 10.0, length, e005, radius, k,  u, gamma, e0mean};
    return u;
}

double Compute_Outer_Stud_Utilisation(Panel_Run_State& run, int group, int record, Stud_Result* out) {
    if (!Panel_Valid_Combination(group, record) || !out) return 0.0;
    return Stud_Check(run, group, record, out, false);
}

double Compute_Inner_Stud_Utilisation(Panel_Run_State& run, int group, int record, Stud_Result* out) {
    if (!Panel_Valid_Combination(group, record) || !out) return 0.0;
    if (!Panel_Has_Inner_Ribs(run.panel())) return 0.0;
    return Stud_Check(run, group, record, out, true);
}
