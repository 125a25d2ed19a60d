// Deformation checks of the panel. Lengths mm, forces N, stresses N/mm²;
// the moduli of the grade services come in kN/m².
#include "panel/deformation.h"

#include <cmath>

#include "catalogues/holzgueten.h"
#include "catalogues/products.h"
#include "connections/vm_kser.h"
#include "connections/vm_panel.h"
#include "panel/analysis.h"
#include "panel/matfactors.h"
#include "panel/paneldata.h"
#include "panel/sheathing_capacity.h"
#include "panel/rib_layout.h"

namespace {

constexpr int MAT_LVL = 19;

// Values of the panel common to both checks.
struct Panel_Stiffness {
    double W, H;       // mm
    double n;          // rib count
    double L;          // length of all fastener lines, mm
    double K;          // mean fastener stiffness of all sheathings, N/mm
    double G;          // mean in-plane shear modulus, kN/m²
    double t;          // total sheathing thickness, mm
    double a_v;        // mean fastener spacing, mm
    double n_h, n_v;   // joints
    double E;          // mean modulus of studs and chords, kN/m²
    double A;          // mean section of studs and chords, mm²
    double kc90;
    double fc90_k;     // kN/m²
    double clear_distance;
};

// Mean stiffness of one fastener position of sheathing s along all lines.
double Mean_Fastener_Stiffness(int s, double n) {
    const Panel_Header& h = Panel_Data.header;
    const Vm_Result* k = Panel_Data.results.connection_results[s];
    const double W = h.panel_width, H = h.panel_height;
    double sum = W * k[MEMBER_BOTTOM_CHORD].k_ser + k[MEMBER_TOP_CHORD].k_ser * W + 2.0 * k[MEMBER_OUTER_RIBS].k_ser * H;
    if (n > 2) sum += (n - 2.0) * k[MEMBER_INNER_RIBS].k_ser * H;
    const double length = 2.0 * W + n * H;
    return length > 0 ? sum / length : 0.0;
}

// The catalogue's questions, each with the last answer of its run: the
// shear modulus of each sheathing (material, grade, thickness), E_mean of
// the ribs and of the top chord (material, grade), and the bearing values
// of the top chord.
struct Sheathing_Key {
    int material, grade;
    double t;
    bool operator==(const Sheathing_Key&) const = default;
};
Run_Answer<Sheathing_Key, double> Shear_Modulus_Asked[2];
struct Grade_Key {
    int material, grade;
    bool operator==(const Grade_Key&) const = default;
};
Run_Answer<Grade_Key, double> Rib_E_Asked, Chord_E_Asked;
struct Bearing_Key {
    int material, grade, service_class, orientation;
    double clear_distance, width;
    bool operator==(const Bearing_Key&) const = default;
};
struct Bearing_Values {
    double kc90, fc90k;
};
Run_Answer<Bearing_Key, Bearing_Values> Chord_Bearing_Asked;

double Shear_Modulus(int s) {
    if (Panel_Data.sheathing_ints.sheathing_material[s] == PANEL_FREE_MATERIAL)
        return Panel_Data.free_materials[s].g_mean[3] * 1000.0;
    const Sheathing_Key key{Panel_Data.sheathing_ints.sheathing_material[s], Panel_Data.sheathing_ints.sheathing_grade[s],
                            Panel_Data.sheathing_values.sheathing_thickness[s]};
    if (const double* kept = Shear_Modulus_Asked[s].Find(key)) return *kept;
    double g = 0;
    Mat_Get_Stiffness(key.material, key.grade, 5, key.t, nullptr, &g, nullptr, nullptr);
    Shear_Modulus_Asked[s].Keep(key, g);
    return g;
}

double E_Mean(int material, int grade, Run_Answer<Grade_Key, double>& asked) {
    const Grade_Key key{material, grade};
    if (const double* kept = asked.Find(key)) return *kept;
    double e = 0;
    Mat_Get_Stiffness(material, grade, 6, 0, &e, nullptr, nullptr, nullptr);
    asked.Keep(key, e);
    return e;
}

Panel_Stiffness Common_Values() {
    const Panel_Header& h = Panel_Data.header;
    const Sheathing_Values& sv = Panel_Data.sheathing_values;
    Panel_Stiffness p{};
    p.W = h.panel_width * 10.0;
    p.H = h.panel_height * 10.0;
    p.n = Panel_Rib_Count();
    p.L = p.n * p.H + 2.0 * p.W;
    p.K = Mean_Fastener_Stiffness(0, p.n);
    p.G = Shear_Modulus(0);
    p.t = sv.sheathing_thickness[0];
    p.a_v = sv.fastener_spacing[0];
    p.n_h = std::trunc(sv.horizontal_joints[0]);
    p.n_v = std::trunc(sv.vertical_joints[0]);
    if (h.sheathing2_on) {
        p.K += Mean_Fastener_Stiffness(1, p.n);
        p.G = (p.G + Shear_Modulus(1)) / 2.0;
        p.t += sv.sheathing_thickness[1];
        p.a_v = (p.a_v + sv.fastener_spacing[1]) / 2.0;
        p.n_h = std::trunc(p.n_h + sv.horizontal_joints[1]);
        p.n_v = std::trunc(p.n_v + sv.vertical_joints[1]);
    }
    const Stud_Product* product = rib_product_table ? Panel_Product(h.rib_material, h.rib_grade) : nullptr;
    const double e_rib = product ? product->e_mean : E_Mean(h.rib_material, h.rib_grade, Rib_E_Asked);
    const double e_top = E_Mean(h.chord_material, h.chord_grade, Chord_E_Asked);
    const double rib_area = h.rib_width * h.member_depth * 100.0;
    // Each chord with its own width and the common member depth.
    const double chord_areas = (h.chord_width + h.bottom_chord_width) * h.member_depth * 100.0;
    if (p.L > 0) {
        p.E = (p.n * e_rib * p.H + 2.0 * e_top * p.W) / p.L;
        p.A = (p.n * rib_area * p.H + chord_areas * p.W) / p.L;
    }
    const int sc = static_cast<int>(Panel_Data.fastener_codes.rib_service_class);
    // The closest ribs of the layout (k_c,90 grows with the clear distance).
    p.clear_distance = (Panel_Smallest_Bay() - h.rib_width) * 10.0;
    const Bearing_Key bearing_key{h.chord_material, h.chord_grade, sc, h.chord_orientation, p.clear_distance,
                                  h.chord_width * 10.0};
    const Bearing_Values* kept = Chord_Bearing_Asked.Find(bearing_key);
    const Bearing_Values bearing =
        kept ? *kept
             : Bearing_Values{Vm_Get_Kc90(h.chord_material, p.clear_distance, bearing_key.width, h.chord_orientation == 1),
                              Mat_Get_Fc90(h.chord_material, h.chord_grade, sc, h.chord_orientation)};
    if (!kept) Chord_Bearing_Asked.Keep(bearing_key, bearing);
    p.kc90 = bearing.kc90;
    if (h.chord_material == MAT_LVL && sc == 1) p.kc90 *= 1.2;
    p.fc90_k = bearing.fc90k;
    return p;
}

// The four terms with the design or mean values E, G, K (N/mm², N/mm) and
// the bearing strength f; the utilisation against the limit.
double Terms(const Panel_Stiffness& p, double F, double E, double G, double K, double f, double sigma, double limit,
             Deformation_Result* out) {
    const double u1 = Vm_Calc_Deflection_Slip_Term(p.W, p.H, p.n_h, p.n_v, p.a_v, K, F);
    const double u2 = Vm_Calc_Deflection_Shear_Term(p.W, p.H, G, p.t, F);
    const double u3 = Vm_Calc_Deflection_Stud_Term(p.W, p.H, E, p.A, F);
    // Indentation of the sill, taken as millimetres like the others.
    const double u4 = Vm_Calc_Deflection_Support_Term(p.W, p.H, 1.0, sigma, p.kc90, f, 1.0);
    const double u = u1 + u2 + u3 + u4;
    double utilisation = u / limit;
    const bool formed = K > 0 && G > 0 && E > 0 && p.A > 0 && p.t > 0 && p.a_v > 0 && f > 0 && p.kc90 > 0 &&
                        p.W > 0 && p.H > 0 && std::isfinite(utilisation);
    if (!formed) {
        Panel_Mark_Zero_Capacity();
        utilisation = PANEL_UTILISATION_UNDEFINED;
    }
    const double stiffness = formed && u != 0 ? F / u : 0.0;
    *out = Deformation_Result{formed ? u1 : 0.0, formed ? u2 : 0.0, formed ? u3 : 0.0, formed ? u4 : 0.0,
                              utilisation,       F,                 formed ? u : 0.0,  E,
                              G,                 limit,             K,                 p.A,
                              1.0,               sigma,             p.clear_distance,  p.kc90,
                              f,                 std::isfinite(stiffness) ? stiffness : 0.0};
    return utilisation;
}

}  // namespace

double Compute_ULS_Deformation(int group, int record, Deformation_Result* out) {
    if (!Panel_Valid_Combination(group, record) || !out) return 0.0;
    const Combination_Record& c = Panel_Data.design_table.groups[group].records[record];
    const Panel_Stiffness p = Common_Values();
    const double* gm = Panel_Data.gamma_m;
    const double gamma = Panel_Data.header.sheathing2_on ? (gm[0] + gm[1] + gm[2]) / 3.0 : (gm[0] + gm[2]) / 2.0;
    const double E = gm[2] > 0 ? p.E / (gm[2] * 1000.0) : 0.0;
    const double G = gamma > 0 ? p.G / (gamma * 1000.0) : 0.0;
    const double K = gamma > 0 ? 2.0 / 3.0 / gamma * p.K : 0.0;
    const double f = gm[2] > 0 ? p.fc90_k / gm[2] / 1000.0 : 0.0;
    return Terms(p, std::fabs(c.f_v) * 1000.0, E, G, K, f, c.mean_sill_stress, p.H / 100.0, out);
}

double Compute_SLS_Deformation(int group, int record, Deformation_Result* out) {
    if (!Panel_Valid_Combination(group, record) || !out) return 0.0;
    const Panel_Header& h = Panel_Data.header;
    const Combination_Record& c = Panel_Data.service_table.groups[group].records[record];
    const Panel_Stiffness p = Common_Values();
    const double F = std::fabs(c.f_v) * 1000.0;  // the deflection either way
    double a_l = 0, a_r = 0;
    Vm_Calc_Sill_Contact_Areas(h.overhang_left * 10.0, h.overhang_right * 10.0, h.rib_width * 10.0,
                               h.inner_rib_width * 10.0, h.member_depth * 10.0, &a_l, &a_r, nullptr);
    const double sigma = p.W > 0 && a_l + a_r > 0 ? (p.H * F / p.W) / ((a_l + a_r) / 2.0) : 0.0;
    return Terms(p, F, p.E / 1000.0, p.G / 1000.0, p.K, p.fc90_k / 1000.0, sigma, p.H / 150.0, out);
}
