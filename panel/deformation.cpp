// Deformation checks of the panel. Lengths mm, forces N, stresses N/mm²;
// the moduli of the grade services come in kN/m².
#include "panel/deformation.h"

#include <cmath>
#include <cstring>

#include "catalogues/holzgueten.h"
#include "catalogues/products.h"
#include "connections/vm_kser.h"
#include "connections/vm_panel.h"
#include "panel/check_codes.h"
#include "panel/matfactors.h"
#include "panel/paneldata.h"
#include "panel/run_state.h"
#include "panel/sheathing_capacity.h"
#include "panel/panel_ribs.h"
#include "panel/rib_layout.h"

namespace {

constexpr int MAT_LVL = 19;

// Mean stiffness of one fastener position of sheathing s along all lines.
double Mean_Fastener_Stiffness(const Panel_Record& panel, int s, double n) {
    const Panel_Header& h = panel.header;
    const Vm_Result* k = panel.results.connection_results[s];
    const double W = h.panel_width, H = h.panel_height;
    double sum = W * k[MEMBER_BOTTOM_CHORD].k_ser + k[MEMBER_TOP_CHORD].k_ser * W + 2.0 * k[MEMBER_OUTER_RIBS].k_ser * H;
    if (n > 2) sum += (n - 2.0) * k[MEMBER_INNER_RIBS].k_ser * H;
    const double length = 2.0 * W + n * H;
    return length > 0 ? sum / length : 0.0;
}

// The catalogue's questions, each with the last answer of its run, are
// kept in the run's record (Panel_Check_Answers): the shear modulus of each
// sheathing, E_mean of the ribs and of the top chord, the bearing values of
// the top chord.

double Shear_Modulus(Panel_Run_State& run, int s) {
    if (run.panel().sheathing_ints.sheathing_material[s] == PANEL_FREE_MATERIAL)
        return run.panel().free_materials[s].g_mean[3] * 1000.0;
    const Sheathing_Key key{run.panel().sheathing_ints.sheathing_material[s], run.panel().sheathing_ints.sheathing_grade[s],
                            run.panel().sheathing_values.sheathing_thickness[s]};
    if (const double* kept = run.answers.shear_modulus[s].Find(run.kmod_memo.run_number, key)) return *kept;
    double g = 0;
    Mat_Get_Stiffness(key.material, key.grade, 5, key.t, nullptr, &g, nullptr, nullptr);
    run.answers.shear_modulus[s].Keep(run.kmod_memo.run_number, key, g);
    return g;
}

double E_Mean(Panel_Run_State& run, int material, int grade, Run_Answer<Grade_Key, double>& asked) {
    const Grade_Key key{material, grade};
    if (const double* kept = asked.Find(run.kmod_memo.run_number, key)) return *kept;
    double e = 0;
    Mat_Get_Stiffness(material, grade, 6, 0, &e, nullptr, nullptr, nullptr);
    asked.Keep(run.kmod_memo.run_number, key, e);
    return e;
}

Panel_Stiffness Form_Common_Values(Panel_Run_State& run) {
    const Panel_Header& h = run.panel().header;
    const Sheathing_Values& sv = run.panel().sheathing_values;
    Panel_Stiffness p{};
    p.W = h.panel_width * 10.0;
    p.H = h.panel_height * 10.0;
    p.n = Panel_Rib_Count(run.panel());
    p.L = p.n * p.H + 2.0 * p.W;
    p.sheets = h.sheathing2_on ? 2 : 1;
    for (int s = 0; s < p.sheets; ++s) {
        p.K[s] = Mean_Fastener_Stiffness(run.panel(), s, p.n);
        p.G[s] = Shear_Modulus(run, s);
        p.t[s] = sv.sheathing_thickness[s];
        p.a_v[s] = sv.fastener_spacing[s];
        p.n_h[s] = std::trunc(sv.horizontal_joints[s]);
        p.n_v[s] = std::trunc(sv.vertical_joints[s]);
    }
    const Stud_Product* product = run.analysis.rib_product_table ? Panel_Product(h.rib_material, h.rib_grade) : nullptr;
    const double e_rib = product ? product->e_mean : E_Mean(run, h.rib_material, h.rib_grade, run.answers.rib_e);
    const double e_top = E_Mean(run, h.chord_material, h.chord_grade, run.answers.chord_e);
    const double rib_area = h.rib_width * h.member_depth * 100.0;
    // Each chord with its own width and the common member depth.
    const double chord_areas = (h.chord_width + h.bottom_chord_width) * h.member_depth * 100.0;
    p.e_rib = e_rib;
    p.e_top = e_top;
    p.rib_area = rib_area;
    p.chord_area_top = h.chord_width * h.member_depth * 100.0;
    p.chord_area_bottom = h.bottom_chord_width * h.member_depth * 100.0;
    if (p.L > 0) {
        p.E = (p.n * e_rib * p.H + 2.0 * e_top * p.W) / p.L;
        p.A = (p.n * rib_area * p.H + chord_areas * p.W) / p.L;
    }
    const int sc = static_cast<int>(run.panel().fastener_codes.rib_service_class);
    // The closest ribs of the layout (k_c,90 grows with the clear distance).
    p.clear_distance = (Panel_Smallest_Bay(run.panel()) - h.rib_width) * 10.0;
    const Bearing_Key bearing_key{h.chord_material, h.chord_grade, sc, h.chord_orientation, p.clear_distance,
                                  h.chord_width * 10.0};
    const Bearing_Values* kept = run.answers.chord_bearing.Find(run.kmod_memo.run_number, bearing_key);
    const Bearing_Values bearing =
        kept ? *kept
             : Bearing_Values{Vm_Get_Kc90(h.chord_material, p.clear_distance, bearing_key.width, h.chord_orientation == 1),
                              Mat_Get_Fc90(h.chord_material, h.chord_grade, sc, h.chord_orientation)};
    if (!kept) run.answers.chord_bearing.Keep(run.kmod_memo.run_number, bearing_key, bearing);
    p.kc90 = bearing.kc90;
    if (h.chord_material == MAT_LVL && sc == 1) p.kc90 *= 1.2;
    p.fc90_k = bearing.fc90k;
    return p;
}

// The values common to both checks; within an analysis the run keeps the
// last ones with every input they were formed from (the same bytes give the
// same values): every combination of a design group asks for the same.
const Panel_Stiffness& Common_Values(Panel_Run_State& run) {
    const Panel_Record& panel = run.panel();
    const unsigned int now = run.kmod_memo.run_number;
    Stiffness_Memo& m = run.answers.stiffness;
    double k_ser[2][4];
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k) k_ser[s][k] = panel.results.connection_results[s][k].k_ser;
    const double free_g_mean[2] = {panel.free_materials[0].g_mean[3], panel.free_materials[1].g_mean[3]};
    const bool same = now != 0 && m.run == now && m.rib_table == run.analysis.rib_product_table &&
                      m.rib_service_class == panel.fastener_codes.rib_service_class &&
                      std::memcmp(m.k_ser, k_ser, sizeof k_ser) == 0 &&
                      std::memcmp(&m.header, &panel.header, sizeof m.header) == 0 &&
                      std::memcmp(&m.sheathing_ints, &panel.sheathing_ints, sizeof m.sheathing_ints) == 0 &&
                      std::memcmp(&m.sheathing_values, &panel.sheathing_values, sizeof m.sheathing_values) == 0 &&
                      std::memcmp(m.free_g_mean, free_g_mean, sizeof free_g_mean) == 0;
    if (same) return m.value;
    m.run = 0;
    m.value = Form_Common_Values(run);
    if (now == 0) return m.value;
    std::memcpy(&m.header, &panel.header, sizeof m.header);
    std::memcpy(&m.sheathing_ints, &panel.sheathing_ints, sizeof m.sheathing_ints);
    std::memcpy(&m.sheathing_values, &panel.sheathing_values, sizeof m.sheathing_values);
    std::memcpy(m.free_g_mean, free_g_mean, sizeof free_g_mean);
    m.rib_service_class = panel.fastener_codes.rib_service_class;
    std::memcpy(m.k_ser, k_ser, sizeof k_ser);
    m.rib_table = run.analysis.rib_product_table;
    m.run = now;
    return m.value;
}

// Design or mean values of one sheathing: the stiffness of one fastener
// position K (N/mm) and the shear modulus G (N/mm²), with the partial
// factor each was divided by; that of E and f_c,90 (1 for mean values).
struct Sheathing_Stiffness {
    double K[2], G[2];
    double gamma[2];
    double gamma_own[2];  // the sheathing's own, of the mean gamma
    double gamma_frame;
};

// Where the bearing stress came from: the force (N) and the two end areas.
struct Bearing_Source {
    double force, area_left, area_right;
};

// The values behind the terms into the record: the mean values and
// factors, the slip moduli and densities of the fastener designs.
void Record_Sources(const Panel_Record& panel, const Panel_Stiffness& p, const Sheathing_Stiffness& k,
                    const Bearing_Source& b, Deformation_Result* out) {
    out->width = p.W;
    out->height = p.H;
    out->ribs = p.n;
    const double rho_factor = Vm_Slip_Density_Factor();
    for (int s = 0; s < p.sheets; ++s) {
        out->joints_h[s] = p.n_h[s];
        out->joints_v[s] = p.n_v[s];
        out->k_ser[s] = p.K[s];
        out->gamma_sheathing[s] = k.gamma[s];
        out->gamma_sheathing_own[s] = k.gamma_own[s];
        out->g_mean[s] = p.G[s] / 1000.0;
        for (int m = 0; m < 4; ++m) {
            const Vm_Result& c = panel.results.connection_results[s][m];
            out->k_ser_member[s][m] = c.k_ser;
            out->rho_m_member[s][m][0] = c.rho_k_1 * rho_factor;
            out->rho_m_member[s][m][1] = c.rho_k_2 * rho_factor;
        }
    }
    out->e_rib = p.e_rib / 1000.0;
    out->e_chord = p.e_top / 1000.0;
    out->e_mean = p.E / 1000.0;
    out->gamma_frame = k.gamma_frame;
    out->fc90_k = p.fc90_k / 1000.0;
    out->rib_area = p.rib_area;
    out->chord_area_top = p.chord_area_top;
    out->chord_area_bottom = p.chord_area_bottom;
    out->bearing_force = b.force;
    out->bearing_area_left = b.area_left;
    out->bearing_area_right = b.area_right;
}

// The four terms with the design or mean values E (N/mm²) and those of each
// sheathing, and the bearing strength f; the utilisation against the
// limit. The slip and shear terms of two sheathings are those of two
// springs side by side: 1/u = 1/u_0 + 1/u_1 for the same force, that is
// the stiffnesses K_s W² / (L_s a_s) and G_s t_s W / H added.
double Terms(Panel_Run_State& run, const Panel_Stiffness& p, double F, double E, const Sheathing_Stiffness& k, double f, double sigma,
             double limit, Deformation_Result* out) {
    double slip_stiffness = 0.0, shear_stiffness = 0.0;  // N/mm
    bool formed = p.sheets >= 1;
    for (int s = 0; s < p.sheets; ++s) {
        // Each term of unit force is the compliance of the sheathing.
        const double slip = Vm_Calc_Deflection_Slip_Term(p.W, p.H, p.n_h[s], p.n_v[s], p.a_v[s], k.K[s], 1.0);
        const double shear = Vm_Calc_Deflection_Shear_Term(p.W, p.H, k.G[s], p.t[s], 1.0);
        formed = formed && k.K[s] > 0 && k.G[s] > 0 && p.t[s] > 0 && p.a_v[s] > 0 && slip > 0 && shear > 0;
        if (slip > 0) slip_stiffness += 1.0 / slip;
        if (shear > 0) shear_stiffness += 1.0 / shear;
    }
    const double u1 = slip_stiffness > 0 ? F / slip_stiffness : 0.0;
    const double u2 = shear_stiffness > 0 ? F / shear_stiffness : 0.0;
    const double u3 = Vm_Calc_Deflection_Stud_Term(p.W, p.H, E, p.A, F);
    // Indentation of the sill, taken as millimetres like the others.
    const double u4 = Vm_Calc_Deflection_Support_Term(p.W, p.H, 1.0, sigma, p.kc90, f, 1.0);
    const double u = u1 + u2 + u3 + u4;
    double utilisation = u / limit;
    formed = formed && E > 0 && p.A > 0 && f > 0 && p.kc90 > 0 && p.W > 0 && p.H > 0 && std::isfinite(utilisation);
    if (!formed) {
        Panel_Mark_Zero_Capacity(run);
        utilisation = PANEL_UTILISATION_UNDEFINED;
    }
    const double stiffness = formed && u != 0 ? F / u : 0.0;
    // Made in place: the record is large, a copy of it costs as much as the terms.
    *out = Deformation_Result{};
    Deformation_Result& d = *out;
    d.u_fastener = formed ? u1 : 0.0;
    d.u_shear = formed ? u2 : 0.0;
    d.u_strain = formed ? u3 : 0.0;
    d.u_bearing = formed ? u4 : 0.0;
    d.utilisation = utilisation;
    d.force = F;
    d.u_total = formed ? u : 0.0;
    d.e_modulus = E;
    d.g_modulus = k.G[0];
    d.limit = limit;
    d.stiffness = k.K[0];
    d.area = p.A;
    d.load_factor = 1.0;
    d.bearing_stress = sigma;
    d.clear_distance = p.clear_distance;
    d.kc90 = p.kc90;
    d.bearing_strength = f;
    d.panel_stiffness = std::isfinite(stiffness) ? stiffness : 0.0;
    d.sheathings = p.sheets;
    for (int s = 0; s < 2; ++s) {
        d.sheathing_stiffness[s] = k.K[s];
        d.sheathing_g_modulus[s] = k.G[s];
        d.sheathing_spacing[s] = p.a_v[s];
        d.sheathing_thickness[s] = p.t[s];
    }
    return utilisation;
}

}  // namespace

double Compute_ULS_Deformation(Panel_Run_State& run, int group, int record, Deformation_Result* out) {
    if (!Panel_Valid_Combination(group, record) || !out) return 0.0;
    const Combination_Record& c = run.panel().design_table.groups[group].records[record];
    const Panel_Stiffness p = Common_Values(run);
    const double* gm = run.panel().gamma_m;
    // Each sheathing with the mean of its own gamma_M and that of the ribs.
    Sheathing_Stiffness k{};
    for (int s = 0; s < p.sheets; ++s) {
        const double gamma = (gm[s] + gm[2]) / 2.0;
        k.gamma[s] = gamma;
        k.gamma_own[s] = gm[s];
        k.G[s] = gamma > 0 ? p.G[s] / (gamma * 1000.0) : 0.0;
        k.K[s] = gamma > 0 ? 2.0 / 3.0 / gamma * p.K[s] : 0.0;
    }
    k.gamma_frame = gm[2];
    const double E = gm[2] > 0 ? p.E / (gm[2] * 1000.0) : 0.0;
    const double f = gm[2] > 0 ? p.fc90_k / gm[2] / 1000.0 : 0.0;
    const double u = Terms(run, p, std::fabs(c.f_v) * 1000.0, E, k, f, c.mean_sill_stress, p.H / 100.0, out);
    // The bearing stress is the mean of the sill check's under the end studs.
    const Sill_Result& sill = run.panel().results.sill[group][record];
    Record_Sources(run.panel(), p, k, Bearing_Source{sill.force_edge, sill.area_left, sill.area_right}, out);
    return u;
}

double Compute_SLS_Deformation(Panel_Run_State& run, int group, int record, Deformation_Result* out) {
    if (!Panel_Valid_Combination(group, record) || !out) return 0.0;
    const Panel_Header& h = run.panel().header;
    const Combination_Record& c = run.panel().service_table.groups[group].records[record];
    const Panel_Stiffness p = Common_Values(run);
    const double F = std::fabs(c.f_v) * 1000.0;  // the deflection either way
    double a_l = 0, a_r = 0;
    Vm_Calc_Sill_Contact_Areas(h.overhang_left * 10.0, h.overhang_right * 10.0, h.rib_width * 10.0,
                               h.inner_rib_width * 10.0, h.member_depth * 10.0, &a_l, &a_r, nullptr);
    const double sigma = p.W > 0 && a_l + a_r > 0 ? (p.H * F / p.W) / ((a_l + a_r) / 2.0) : 0.0;
    Sheathing_Stiffness k{};
    k.gamma_frame = 1.0;
    for (int s = 0; s < p.sheets; ++s) {
        k.G[s] = p.G[s] / 1000.0;
        k.K[s] = p.K[s];
        k.gamma[s] = 1.0;
        k.gamma_own[s] = 1.0;
    }
    const double u = Terms(run, p, F, p.E / 1000.0, k, p.fc90_k / 1000.0, sigma, p.H / 150.0, out);
    // The bearing stress of the racking force alone: H/W F on the end studs.
    Record_Sources(run.panel(), p, k, Bearing_Source{p.W > 0 ? p.H * F / p.W : 0.0, a_l, a_r}, out);
    return u;
}
