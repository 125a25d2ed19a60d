// Spacing and edge-distance rules of the sheathing fasteners on the frame
// members, shared by the analysis and the fastener dialog.
#include "panel/fastener_spacing.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_codes.h"
#include "connections/vm_predicates.h"
#include "connections/vm_texts.h"
#include "panel/paneldata.h"
#include "platform/cp437.h"

namespace {

constexpr double ONE_ROW_SPACE = 999999.0;
constexpr double LARGEST_SPACING = 150.0;  // mm, nails and staples
constexpr double SCREW_CELLS_LIMIT = 200.0;

struct Member_Size {
    double width, depth;
};

Member_Size Size_Of(const Panel_Record& panel, int member) {
    const Panel_Header& h = panel.header;
    switch (member) {
    case 0: return {h.rib_width, h.member_depth};
    case 1: return {h.inner_ribs_like_outer ? h.rib_width : h.inner_rib_width, h.member_depth};
    case 2: return {h.chord_width, h.member_depth};
    default: return {h.chords_alike ? h.chord_width : h.bottom_chord_width, h.member_depth};
    }
}

// The error text without its trailing blanks.
std::string Code_Text(int code) {
    const char* t = Vm_Get_Error_Text(code);
    std::string s = t ? t : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

void Judge_Fastener_Spacings(const Spacing_Case& c, Spacing_Verdict* v) {
    if (!v) return;
    std::memset(static_cast<void*>(v), 0, sizeof *v);
    std::memcpy(v->a_sheathing, c.a_sheathing, sizeof v->a_sheathing);
    const double* m = c.a_member;
    // Under DIN 1052 the sheathing's fasteners keep 20 d apart; under the
    // annex the design's own minimum in the sheathing (EN 1995-1-1 Tables
    // 8.2 and 8.3, times 0.85 in a panel, 8.3.1.3) stands.
    if (!c.annex) v->a_sheathing[0] = 20.0 * c.d;
    const double* s = v->a_sheathing;
    const int n = std::max(1, c.rows);
    v->a1_required = std::max(s[0], m[0]);
    v->width = 10.0 * std::min(c.member_width, c.member_depth);
    v->edge_need = s[4] + std::max(s[4], m[4]);
    v->row_space = n == 1 ? ONE_ROW_SPACE : (v->width - v->edge_need) / (n - 1);

    const double edge_limit = 5.0 * c.member_width;  // half the member's width, mm
    const double* rows[2] = {s, m};
    int* warn[2] = {v->warn_sheathing, v->warn_member};
    for (int r = 0; r < 2; ++r) {
        warn[r][0] = rows[r][0] > c.spacing;
        warn[r][1] = n > 1 && rows[r][1] > v->row_space;
        warn[r][4] = rows[r][4] > edge_limit;
        warn[r][5] = rows[r][5] > edge_limit;
    }

    v->cells_shown = !(Vm_Is_Wood_Screw(c.kind) && c.spacing > SCREW_CELLS_LIMIT);
    if (!v->cells_shown) return;
    int q = 0;
    if (n > 1 && (s[1] > v->row_space || m[1] > v->row_space)) q = VM_ERROR_SPACING_A2;
    if (v->edge_need > v->width)
        q = c.horizontal ? VM_ERROR_HORIZONTAL_RIB_NARROW : VM_ERROR_VERTICAL_RIB_NARROW;
    else if (v->a1_required > c.spacing)
        q = VM_ERROR_SPACING_A1;
    if (c.kind == VMKAT_STAPLE) {
        if (c.d < 1.0 || c.d > 2.0) q = VM_ERROR_STAPLE_D_1_TO_2;
        if (c.spacing > LARGEST_SPACING) q = VM_ERROR_AV_STAPLES;
    } else if (Vm_Is_Nail(c.kind) && c.spacing > LARGEST_SPACING) {
        q = VM_ERROR_AV_NAILS;
    }
    if (c.sheathing_material == MAT_GIPSKARTON && 20.0 * c.d > c.spacing) q = VM_ERROR_NAIL_SPACING_20D;
    v->code = q;
}

void Panel_Spacing_Case(const Panel_Record& panel, int s, int member, const Vm_Result& r, Spacing_Case* c) {
    if (!c || s < 0 || s > 1) return;
    const Sheathing_Values& sv = panel.sheathing_values;
    *c = Spacing_Case{};
    c->annex = Vm_Annex_EC5 != nullptr;
    c->kind = static_cast<int>(panel.fastener_codes.fastener_kind[s]);
    c->d = sv.fastener_diameter[s];
    c->spacing = sv.fastener_spacing[s];
    c->rows = static_cast<int>(panel.fastener_codes.fastener_rows[s]) + 1;
    c->sheathing_material = panel.sheathing_ints.sheathing_material[s];
    const Member_Size size = Size_Of(panel, member);
    c->member_width = size.width;
    c->member_depth = size.depth;
    c->horizontal = member >= 2;
    std::memcpy(c->a_sheathing, r.spacing_1, sizeof c->a_sheathing);
    std::memcpy(c->a_member, r.spacing_2, sizeof c->a_member);
}

void Judge_Sheathing_Spacings(const Panel_Record& panel, int s, Vm_Result results[4], Spacing_Fault* fault, int codes[4]) {
    if (fault) std::memset(static_cast<void*>(fault), 0, sizeof *fault);
    if (codes) std::fill(codes, codes + 4, 0);
    if (s < 0 || s > 1 || !results) return;
    for (int k = 0; k < 4; ++k) {
        Spacing_Case c;
        Panel_Spacing_Case(panel, s, k, results[k], &c);
        Spacing_Verdict v;
        Judge_Fastener_Spacings(c, &v);
        results[k].required_spacing = v.a1_required;
        if (codes) codes[k] = v.code;
        if (!fault || fault->code != 0 || v.code == 0) continue;
        *fault = Spacing_Fault{v.code,        s,
                               k,             c.rows,
                               c.d,           c.spacing,
                               v.a1_required, std::max(v.a_sheathing[1], c.a_member[1]),
                               v.width,       v.edge_need,
                               v.row_space};
    }
}

const char* Frame_Member_Name(int member) {
    static const char* const names[4] = {"Rippen außen"_cp, "Rippen innen", "Gurt oben", "Gurt unten"};
    return member >= 0 && member < 4 ? names[member] : "";
}

void Spacing_Fault_Text(const Spacing_Fault& f, char* out, int size) {
    if (!out || size <= 0) return;
    out[0] = '\0';
    if (f.code == 0) return;
    char detail[160] = "";
    switch (f.code) {
    case VM_ERROR_SPACING_A1:
        std::snprintf(detail, sizeof detail, "a = %.1f mm < a1,min = %.1f mm", f.spacing, f.a1_required);
        break;
    case VM_ERROR_SPACING_A2:
        std::snprintf(detail, sizeof detail, "%d Reihen: a2 = %.1f mm > %.1f mm Platz zwischen den Reihen", f.rows,
                      f.a2, f.row_space);
        break;
    case VM_ERROR_VERTICAL_RIB_NARROW:
    case VM_ERROR_HORIZONTAL_RIB_NARROW:
        std::snprintf(detail, sizeof detail, "%s %.1f mm > Breite %.1f mm", "Randabstände"_cp, f.edge_need,
                      f.width);
        break;
    case VM_ERROR_STAPLE_D_1_TO_2: std::snprintf(detail, sizeof detail, "d = %.2f mm", f.d); break;
    case VM_ERROR_AV_STAPLES:
    case VM_ERROR_AV_NAILS: std::snprintf(detail, sizeof detail, "a = %.1f mm > 150 mm", f.spacing); break;
    case VM_ERROR_NAIL_SPACING_20D:
        std::snprintf(detail, sizeof detail, "a = %.1f mm < 20 d = %.1f mm", f.spacing, 20.0 * f.d);
        break;
    default: break;
    }
    std::snprintf(out, static_cast<std::size_t>(size), "Beplankung %d, %s: %s (%s)", f.sheathing + 1,
                  Frame_Member_Name(f.member), Code_Text(f.code).c_str(), detail);
}
