// Racking check of the panel.
#include "panel/racking.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "catalogues/holzgueten.h"
#include "connections/vm_panel.h"
#include "connections/vm_texts.h"
#include "panel/check_codes.h"
#include "panel/run_state.h"
#include "panel/matfactors.h"
#include "panel/panel_ribs.h"
#include "panel/rib_layout.h"

namespace {

char Mode_Buffer[32];

// The catalogue's answers of a run (in-plane strengths of each sheathing,
// the bearing strength of both chords) are kept in the run's record.

// In-plane strengths of sheathing s under diaphragm action.
Sheathing_Strengths In_Plane_Strengths(Panel_Run_State& run, int s) {
    Sheathing_Strengths k;
    const int material = run.panel().sheathing_ints.sheathing_material[s];
    if (material == PANEL_FREE_MATERIAL) {
        const Free_Material_Record& f = run.panel().free_materials[s];
        k.f_t_k = f.f_t_k[3] * 1000.0;
        k.f_c_k = f.f_c_k[3] * 1000.0;
        k.f_v_k = f.f_v_k[3] * 1000.0;
        return k;
    }
    const double t = run.panel().sheathing_values.sheathing_thickness[s];
    const Sheathing_Key key{material, run.panel().sheathing_ints.sheathing_grade[s], t};
    if (const Sheathing_Strengths* kept = run.answers.strengths[s].Find(run.kmod_memo.run_number, key)) return *kept;
    Mat_Get_Strengths(material, key.grade, 1, 5, t, t, nullptr, &k.f_t_k, &k.f_c_k, &k.f_v_k, nullptr, nullptr);
    run.answers.strengths[s].Keep(run.kmod_memo.run_number, key, k);
    return k;
}

// Design value in N/mm² of a characteristic strength in kN/m²; 0 when the
// factors cannot form one.
double Design_Strength(double f_k, double k_mod, double gamma) {
    if (!(gamma > 0)) return 0.0;
    const double f = f_k * k_mod / gamma / 1000.0;
    return std::isfinite(f) ? f : 0.0;
}

// The values of two free materials that the checks read (not the name).
bool Same_Free_Material(const Free_Material_Record& a, const Free_Material_Record& b) {
    const auto same = [](const double* x, const double* y, int n) { return std::equal(x, x + n, y); };
    return a.material_kind == b.material_kind && same(a.e_mean, b.e_mean, 4) && same(a.g_mean, b.g_mean, 4) &&
           a.density == b.density && same(a.f_m_k, b.f_m_k, 4) && same(a.f_t_k, b.f_t_k, 4) &&
           same(a.f_c_k, b.f_c_k, 4) && same(a.f_v_k, b.f_v_k, 4) && same(&a.k_mod[0][0], &b.k_mod[0][0], 15) &&
           same(a.k_def, b.k_def, 3) && a.gamma_m == b.gamma_m && same(a.embedding_coeffs, b.embedding_coeffs, 4) &&
           a.embedding_formula == b.embedding_formula;
}

// Two sheathings add up fully only when they are of the same kind and
// dimensions and fastened alike: material and grade (a free material with
// the same values), thickness, fastener kind, diameter, length and
// spacing. Any difference takes the rule of different sheathings.
bool Sheathings_Alike(const Panel_Record& panel) {
    const Sheathing_Ints& si = panel.sheathing_ints;
    const Sheathing_Values& sv = panel.sheathing_values;
    const Fastener_Codes& fc = panel.fastener_codes;
    const bool free = si.sheathing_material[0] == PANEL_FREE_MATERIAL;
    return si.sheathing_material[0] == si.sheathing_material[1] &&
           si.sheathing_grade[0] == si.sheathing_grade[1] &&
           (!free || Same_Free_Material(panel.free_materials[0], panel.free_materials[1])) &&
           sv.sheathing_thickness[0] == sv.sheathing_thickness[1] &&
           fc.fastener_kind[0] == fc.fastener_kind[1] &&
           sv.fastener_diameter[0] == sv.fastener_diameter[1] &&
           sv.fastener_length[0] == sv.fastener_length[1] &&
           sv.fastener_spacing[0] == sv.fastener_spacing[1] &&
           fc.fastener_rows[0] == fc.fastener_rows[1];
}

// Share β of the weaker sheathing of two different ones; *rho the ratio of
// their K_ser / a_v under the annex (0 when it cannot be formed or without
// an annex).
double Second_Sheathing_Share(const Panel_Record& panel, double* rho) {
    *rho = 0.0;
    if (!Vm_Annex_EC5) return 0.8;
    const Analysis_Results& a = panel.results;
    const double* spacing = panel.sheathing_values.fastener_spacing;
    const double k0 = a.connection_results[0][1].k_ser, k1 = a.connection_results[1][1].k_ser;
    if (!(spacing[0] > 0) || !(spacing[1] > 0) || !(k1 > 0)) return 0.5;
    *rho = (k0 / spacing[0]) / (k1 / spacing[1]);
    return *rho > 0.9 && *rho < 1.1 ? 0.75 : 0.5;
}

// The member design of sheathing s with the smallest F_v,Rd (the first of
// equal ones).
int Least_Member(const Panel_Record& panel, int s) {
    const Vm_Result* r = panel.results.connection_results[s];
    int least = 0;
    for (int k = 1; k < 4; ++k)
        if (r[k].f_v_rd < r[least].f_v_rd) least = k;
    return least;
}

// The racking and the vertical capacity of sheathing s (kN/m) with their
// modes and candidates, from the fastener value, the design strengths and
// the geometry in `key` (and whether an annex is in force, which sets the
// width factor). Within an analysis the run keeps the last ones of each
// sheathing with their key: every combination of a design group asks for
// the same.
const Racking_Capacities& Capacities(Panel_Run_State& run, int s, const Racking_Capacity_Key& key) {
    Run_Answer<Racking_Capacity_Key, Racking_Capacities>& memo = run.answers.racking_capacities[s];
    const unsigned int now = run.kmod_memo.run_number;
    if (memo.Find(now, key)) return memo.value;
    Racking_Capacities& rc = memo.value;
    rc.h = Vm_Calc_Racking_Capacity(key.fastener, key.f_v_d, key.f_t_d, key.t, key.kv1, key.kv2, key.spacing,
                                    key.rib_bay, key.width, key.height, &rc.mode_h, &rc.h_fastener, &rc.h_shear,
                                    &rc.h_buckling);
    rc.v = Vm_Calc_Racking_Capacity_K20(key.fastener, key.f_c_d, key.t, key.kv2, key.spacing, key.rib_bay,
                                        &rc.mode_v, &rc.v_fastener, &rc.v_shear, &rc.v_buckling);
    memo.run = now;
    memo.key = key;
    return rc;
}

double Combined(double r0, double r1, bool alike, double beta) {
    if (alike) return r0 + r1;
    return std::max(r0, r1) + beta * std::min(r0, r1);
}

}  // namespace

double Compute_Racking_Utilisation(Panel_Run_State& run, int g, int r, Racking_Result* out) {
    if (g < 0 || g >= PANEL_GROUPS || r < 0 || r >= PANEL_GROUP_RECORDS || !out) return 0.0;
    Combination_Group& group = run.panel().design_table.groups[g];
    Combination_Record& c = group.records[r];
    const Panel_Header& h = run.panel().header;
    const Sheathing_Values& sv = run.panel().sheathing_values;
    const Analysis_Results& a = run.panel().results;
    const double W = h.panel_width, H = h.panel_height;
    // The sheathing buckles in the widest bay of the rib layout.
    const double a_r = Panel_Largest_Bay(run.panel()) * 10.0;

    Set_Group_Kmod(run, g);
    const int last = h.sheathing2_on ? 1 : 0;
    out->seismic = c.seismic ? 1 : 0;
    out->rib_bay = a_r;
    out->gamma_m_accidental = Vm_Annex_EC5 ? Vm_Annex_EC5->gamma_m_accidental : 0.0;
    const double c_i = Vm_Racking_Width_Factor(W, H);
    for (int s = 0; s <= last; ++s) {
        double v = 9.99e52;
        for (int k = 0; k < 4; ++k) v = std::min(v, a.connection_results[s][k].f_v_rd);
        // gamma_M the fastener design took: that of the member design with
        // the smallest F_v,Rd.
        const int least = Least_Member(run.panel(), s);
        const Vm_Result& least_design = a.connection_results[s][least];
        out->gamma_m_design[s] = least_design.gamma_m_pin;
        // A seismic combination under the annex: each sheathing's fastener
        // value with gamma_M,A of the accidental situation in place of the
        // gamma_M its design took (the design-value method takes 1 there).
        out->seismic_factor[s] = 1.0;
        if (Vm_Annex_EC5 && c.seismic && out->gamma_m_design[s] > 0 && out->gamma_m_accidental > 0)
            out->seismic_factor[s] = out->gamma_m_design[s] / out->gamma_m_accidental;
        v *= out->seismic_factor[s];
        const Sheathing_Strengths k = In_Plane_Strengths(run, s);
        const double k_s = s == 0 ? group.kmod_sheathing1 : group.kmod_sheathing2;
        const double gamma = run.panel().gamma_m[s];
        const double f_v_d = Design_Strength(k.f_v_k, k_s, gamma);
        const double f_t_d = Design_Strength(k.f_t_k, k_s, gamma);
        const double f_c_d = Design_Strength(k.f_c_k, k_s, gamma);
        const double t = sv.sheathing_thickness[s];

        const Racking_Capacity_Key key{v,   f_v_d, f_t_d, f_c_d, t, a.kv1, a.kv2, sv.fastener_spacing[s],
                                       a_r, W,     H,     Vm_Annex_EC5 != nullptr};
        const Racking_Capacities& rc = Capacities(run, s, key);
        out->mode_h[s] = rc.mode_h;
        out->h_fastener[s] = rc.h_fastener;
        out->h_shear[s] = rc.h_shear;
        out->h_buckling[s] = rc.h_buckling;
        double r_h = rc.h;
        out->joint_reduction[s] = Racking_Joint_Reduction(run.panel(), s) && r_h > 0;
        if (out->joint_reduction[s]) r_h *= 0.8333333333333334;
        out->mode_v[s] = rc.mode_v;
        out->v_fastener[s] = rc.v_fastener;
        out->v_shear[s] = rc.v_shear;
        out->v_buckling[s] = rc.v_buckling;
        const double r_v = rc.v;
        Racking_Sheathing& rs = out->sheathing[s];
        rs.fastener_member = least;
        rs.fastener_method = run.panel().sheathing_ints.verification_method[s];
        rs.fastener_rk = least_design.f_v_rk;
        rs.fastener_kmod[0] = least_design.k_mod_1;
        rs.fastener_kmod[1] = least_design.k_mod_2;
        rs.fastener_gamma = least_design.gamma_m_pin;
        rs.f_t_k = k.f_t_k;
        rs.f_t_d = f_t_d;
        rs.k_mod = k_s;
        rs.gamma_m = gamma;
        rs.c_i = c_i;
        rs.fastener_rd = v;
        rs.f_v_d = f_v_d;
        rs.f_c_d = f_c_d;
        rs.f_v_k = k.f_v_k;
        rs.f_c_k = k.f_c_k;
        rs.capacity_h = r_h;
        rs.capacity_v = r_v;
    }

    double r_h = out->sheathing[0].capacity_h, r_v = out->sheathing[0].capacity_v;
    out->combination_factor = 0.0;
    out->stiffness_ratio = 0.0;
    if (h.sheathing2_on) {
        const bool alike = Sheathings_Alike(run.panel());
        double rho = 0.0;
        const double beta = alike ? 1.0 : Second_Sheathing_Share(run.panel(), &rho);
        out->combination_factor = beta;
        out->stiffness_ratio = rho;
        r_h = Combined(out->sheathing[0].capacity_h, out->sheathing[1].capacity_h, alike, beta);
        r_v = Combined(out->sheathing[0].capacity_v, out->sheathing[1].capacity_v, alike, beta);
    }
    c.marker = r_v;

    bool undefined = !(r_h > 0);
    double u_h = undefined ? -1.0 : Vm_Calc_Utilisation_Ratio(c.f_v, W, r_h, nullptr);
    if (!(u_h >= 0)) undefined = true;
    double u;
    double u_v = -1.0;
    if (Vm_Annex_EC5 || h.vertical_loads_via_ribs) {
        // The vertical load is not checked here: its ratio is not formed.
        u = u_h > 0.001 ? u_h : std::max(u_h, -1.0);
    } else {
        double n_v = W * c.e_left / 100.0;
        for (double p : c.values_a) n_v += p;
        n_v *= 1000.0;

        const int sc = static_cast<int>(run.panel().fastener_codes.rib_service_class);
        const Fc90_Key fc90_key{{h.chord_material, h.chord_grade, h.chord_orientation},
                                {h.bottom_chord_material, h.bottom_chord_grade, h.bottom_chord_orientation},
                                sc};
        const double* fc90_kept = run.answers.fc90.Find(run.kmod_memo.run_number, fc90_key);
        const double fc90_k =
            fc90_kept ? *fc90_kept
                      : std::min(Mat_Get_Fc90(h.chord_material, h.chord_grade, sc, h.chord_orientation),
                                 Mat_Get_Fc90(h.bottom_chord_material, h.bottom_chord_grade, sc, h.bottom_chord_orientation));
        if (!fc90_kept) run.answers.fc90.Keep(run.kmod_memo.run_number, fc90_key, fc90_k);
        const double fc90_d = Design_Strength(fc90_k, group.kmod_ribs, run.panel().gamma_m[2]);
        // k_c,90 of the bearing with the closest ribs of the layout (it
        // grows with the clear distance).
        u_v = Vm_Calc_Vertical_Load_Ratio(h.chord_material, (Panel_Smallest_Bay(run.panel()) - h.rib_width) * 10.0,
                                          h.chord_width * 10.0, h.overhang_left * 10.0, h.overhang_right * 10.0,
                                          h.rib_width * 10.0, h.member_depth * 10.0, Panel_Rib_Count(run.panel()),
                                          n_v, W * 10.0, r_v, fc90_d, nullptr);
        if (u_v < 0 || !std::isfinite(u_v)) undefined = true;
        u = u_h > 0.001 && u_v > 0.001 ? std::max(u_h, u_v) / 0.7 : std::max(u_h, u_v);
    }
    if (undefined || !std::isfinite(u)) {
        u = PANEL_UTILISATION_UNDEFINED;
        if (!std::isfinite(u_h) || u_h < 0) u_h = PANEL_UTILISATION_UNDEFINED;
        if (!std::isfinite(u_v)) u_v = PANEL_UTILISATION_UNDEFINED;
        Panel_Mark_Zero_Capacity(run);
    }
    // A spacing or edge-distance problem of the fasteners fails the check
    // whatever the capacities say; the ratios stay as computed, so that the
    // governing combination is still the most loaded one.
    out->spacing = a.spacing_fault;
    out->width_fault = Panel_Below_Minimum_Width(run.panel()) ? 1 : 0;
    out->capacity_h_total = r_h;
    out->capacity_v_total = r_v;
    out->racking_ratio = u_h;
    out->vertical_ratio = u_v;
    out->utilisation = u;
    assert(std::isfinite(u) && std::isfinite(u_h) && std::isfinite(u_v));
    return u;
}

bool Panel_Below_Minimum_Width(const Panel_Record& panel) {
    const Panel_Header& h = panel.header;
    return h.panel_width > 0 && h.panel_height > 0 && h.panel_width < h.panel_height / 4.0;
}

void Minimum_Width_Text(const Panel_Record& panel, char* out, int size) {
    if (!out || size <= 0) return;
    const Panel_Header& h = panel.header;
    const char* rule = Vm_Get_Error_Text(PANEL_ERROR_MIN_WIDTH);
    std::snprintf(out, static_cast<std::size_t>(size), "%s: B = %.1f cm < H/4 = %.1f cm", rule ? rule : "",
                  h.panel_width, h.panel_height / 4.0);
}

bool Racking_Joint_Reduction(const Panel_Record& panel, int s) {
    if (s < 0 || s > 1) return false;
    const Panel_Header& h = panel.header;
    const bool reduce = !Vm_Annex_EC5 || Vm_Annex_EC5->use_na20_reduction;
    return reduce && panel.sheathing_values.horizontal_joints[s] > 0 && h.panel_width <= h.panel_height / 2;
}

const char* Racking_Mode_Name(int code) {
    static const char* const names[] = {"Verbindungsmittel", "Schubbeanspruchung", "Beulen"};
    if (code < 0 || code > 2) return "unbekannt";
    std::snprintf(Mode_Buffer, sizeof Mode_Buffer, "%s", names[code]);
    return Mode_Buffer;
}
