// The vertical loads of a combination part by part (see vertical_parts.h).
#include "panel/vertical_parts.h"

namespace {

constexpr double ZERO_LOAD = 0.00001;
constexpr int PERMANENT_LOAD_CASES = 2;  // LF1, LF2

bool Zero(double v) { return v > -ZERO_LOAD && v < ZERO_LOAD; }

void Add(Vertical_Parts* out, const Vertical_Part& part) {
    if (out->count < VERTICAL_PARTS_MAX) out->part[out->count++] = part;
}

// The line load q0 (left end) .. q1 (right end) over the width w (cm),
// split where it changes sign.
void Add_Line(Vertical_Parts* out, double w, double q0, double q1, bool variable) {
    if (Zero(q0) && Zero(q1)) return;
    Vertical_Part p{};
    p.kind = VERTICAL_LINE;
    p.variable = variable;
    if ((q0 < 0.0 && q1 > 0.0) || (q0 > 0.0 && q1 < 0.0)) {
        const double x = w * q0 / (q0 - q1);
        p.x0 = 0.0, p.x1 = x, p.q0 = q0, p.q1 = 0.0;
        Add(out, p);
        p.x0 = x, p.x1 = w, p.q0 = 0.0, p.q1 = q1;
        Add(out, p);
        return;
    }
    p.x0 = 0.0, p.x1 = w, p.q0 = q0, p.q1 = q1;
    Add(out, p);
}

void Add_Point(Vertical_Parts* out, Vertical_Part_Kind kind, double force, bool variable, bool mirrored) {
    if (Zero(force)) return;
    Vertical_Part p{};
    p.kind = kind;
    p.variable = variable;
    p.force = force;
    p.mirrored = mirrored;
    Add(out, p);
}

}  // namespace

bool Load_Case_Acts_From_Both_Sides(const Panel_Record& panel, int k) {
    return k >= PERMANENT_LOAD_CASES && k < PANEL_LOAD_CASES && !Zero(panel.load_cases[k].f_v);
}

void Combination_Vertical_Parts(const Panel_Record& panel, const Combination_Record& r, bool by_load_cases,
                                bool mirrored, Vertical_Parts* out) {
    out->count = 0;
    const double w = panel.header.panel_width;
    // A record that names no load case (entered, or an old table) is
    // taken as entered.
    bool named = false;
    for (int k : r.slots) named = named || (k >= 0 && k < PANEL_LOAD_CASES);
    if (!by_load_cases || !named) {
        Add_Line(out, w, r.e_left, r.e_right, false);
        Add_Point(out, VERTICAL_EDGE_RIBS, r.values_a[0], false, false);
        Add_Point(out, VERTICAL_INNER_RIBS, r.values_a[1], false, false);
        return;
    }
    // The variable load cases part by part; what the record holds beyond
    // them (the permanent load cases) is one block that always counts.
    double el = r.e_left, er = r.e_right, fr = r.values_a[0], fi = r.values_a[1];
    Vertical_Parts variable;
    variable.count = 0;
    for (int k : r.slots) {
        if (k < PERMANENT_LOAD_CASES || k >= PANEL_LOAD_CASES) continue;
        const Load_Case_Record& lc = panel.load_cases[k];
        const double f = r.factor_a[k] * r.factor_b[k];
        el -= f * lc.e_left;
        er -= f * lc.e_right;
        fr -= f * lc.f_c_right;
        fi -= f * lc.f_c_inner;
        const bool image = mirrored && Load_Case_Acts_From_Both_Sides(panel, k);
        Add_Line(&variable, w, f * (image ? lc.e_right : lc.e_left), f * (image ? lc.e_left : lc.e_right), true);
        Add_Point(&variable, VERTICAL_EDGE_RIBS, f * lc.f_c_right, true, false);
        Add_Point(&variable, VERTICAL_INNER_RIBS, f * lc.f_c_inner, true, image);
    }
    Add_Line(out, w, el, er, false);
    Add_Point(out, VERTICAL_EDGE_RIBS, fr, false, false);
    Add_Point(out, VERTICAL_INNER_RIBS, fi, false, false);
    for (int i = 0; i < variable.count; ++i) Add(out, variable.part[i]);
}

bool Vertical_Part_Counts(const Vertical_Part& part, double force, Vertical_Rule rule) {
    if (!part.variable || rule == VERTICAL_ALL) return true;
    return rule == VERTICAL_FOR_TENSION ? force < 0.0 : force > 0.0;
}
