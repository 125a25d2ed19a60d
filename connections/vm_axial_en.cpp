// Axial capacity of one dowel-type fastener by DIN EN 1995-1-1 (8.3.2,
// 8.4, 8.5.2, 8.7.2) with the annex in force, dispatched by fastener kind;
// the approval screws take their terms from vm_approval.
#include "connections/vm_axial_en.h"

#include <algorithm>
#include <cmath>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/zorvextr/stguete.h"
#include "connections/vm_approval.h"
#include "connections/vm_axparam.h"
#include "connections/vm_predicates.h"
#include "connections/vm_records.h"
#include "support/numtool.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kPi4 = 0.7853981633975;
constexpr double kDegToRad = 3.14159265359 / 180.0;
constexpr double kTwoThirds = 0.6666666666666666;
// Steel failure of a screw: f_tens,k / gamma_M2.
constexpr double kGammaSteel = 1.25;

// Panels whose head pull-through follows the annex's panel rule (8 N/mm²
// from 12 to 20 mm, 400 N per head below 12 mm, rho_k 380 above 20 mm).
bool Is_Head_Rule_Panel(int type) {
    return type == MAT_OSB || type == MAT_SPERRHOLZ || type == MAT_SPANPLATTE || type == MAT_KERTO_S ||
           type == MAT_KERTO_Q;
}

// Thin-panel head capacity of 400 N per head, as a parameter of dk².
double Thin_Panel_Parameter(double dk) { return dk > 0.0 ? 400.0 / (dk * dk) : 0.0; }

struct Working {
    Vm_Axial_Terms t{};
    double k_d = 0.0;
    bool head_always = false;  // bolts, connectors: bearing counts with a plate too
    bool approval = false;
    bool staple_rule_a = false;
    bool write_withdrawal_parameter = true;
    double wood_screw_tensile = 0.0;  // > 0: F_ax,Rd at most this / 1.25
    int code = 0;                     // finding that does not end the computation
};

}  // namespace

double Vm_Calc_Axial_Capacity_EC5(Vm_Connection c, double X, double fc90, Vm_Result* result) {
    Vm_Result local;
    if (!result) {
        // Without a result record the members' own densities serve.
        Vm_Reset_Result(&local);
        Mat_Get_Density(c.material_1, c.grade_1, c.t1, &local.rho_k_1, &c.material_record);
        Mat_Get_Density(c.material_2, c.grade_2, c.t2, &local.rho_k_2, &c.material_record);
        result = &local;
    }
    const int variant = Vm_Annex_EC5 ? Vm_Annex_EC5->variant : 1;
    const int kind = c.kind;
    const int m1 = c.material_1, m2 = c.material_2;
    const double d = c.d, dk = c.dk, t1 = c.t1;
    const bool plate_1 = Vm_Is_Metal_Plate(m1) != 0;

    double rho_1 = 0.0, rho_2 = 0.0;
    Mat_Get_Density(m1, c.grade_1, c.t1, &rho_1, &c.material_record);
    Mat_Get_Density(m2, c.grade_2, c.t2, &rho_2, &c.material_record);
    const double rho_2c = result->rho_k_2;

    const double alpha = c.axis_grain_angle * kDegToRad;
    const double s = std::sin(alpha), co = std::cos(alpha);
    const double x_axis = X / std::max(s, 1e-9);

    Working w;
    Vm_Axial_Terms& t = w.t;

    if (kind == VMKAT_NAIL) {
        // Smooth nails.
        if (c.predrilled && variant != 0) return Vm_End_With_Hint(result, VM_HINT_PREDRILLED_SMOOTH_NAIL);
        if (X < 8.0 * d) return Vm_End_With_Hint(result, VM_HINT_SMOOTH_NAIL_DEPTH_8D);
        const double rho = std::min(rho_2c, 500.0);
        t.f_ax = 20e-6 * rho * rho;
        if (c.wet_timber) t.f_ax *= kTwoThirds;
        bool thin_panel = false;
        if (variant != 0 && Is_Head_Rule_Panel(m1)) {
            if (t1 <= 19.99) {
                thin_panel = t1 <= 11.99;
                t.f_head = thin_panel ? Thin_Panel_Parameter(dk) : 8.0;
            } else {
                t.f_head = Vm_Get_Head_Pull_Through_Parameter(0, c.wet_timber, 380.0);
            }
        } else {
            t.f_head = rho_1 > 500.0 ? 17.499999999999996 : 70e-6 * rho_1 * rho_1;
            if (c.wet_timber) t.f_head *= kTwoThirds;
        }
        t.f_w = t.f_ax * d * X;
        t.f_h = thin_panel && dk > 0.0 ? 400.0 : t.f_head * dk * dk;
        if (X < 12.0 * d) {
            const double factor = X / (4.0 * d) - 2.0;
            t.f_w *= factor;
            t.f_h *= factor;
        }
        t.length = X;
    } else if (kind == VMKAT_STAPLE) {
        // Staples: rule A for resin-coated staples with both crowns across the
        // grain, rule B otherwise.
        w.staple_rule_a = c.resin_coated && c.crown_angle_1 > 29.9 && c.crown_angle_2 > 29.9;
        if (variant != 0) {
            if (X < 12.0 * d) return Vm_End_With_Hint(result, VM_HINT_STAPLE_DEPTH_12D);
            if (((m1 == 6 || m1 == 8 || m1 == 10 || m1 == 11) && t1 < 6.0) || (m1 == 4 && t1 < 8.0))
                return 0.0;
            if (w.staple_rule_a) {
                t.length = std::min(std::min(c.l_ef, X), 20.0 * d);
                t.f_ax = rho_2c > 500.0 ? 10.0 : 40e-6 * rho_2c * rho_2c;
                if (c.wet_timber) t.f_ax *= kTwoThirds;
                const double rho = std::min(rho_1, 500.0);
                t.f_head = 70e-6 * rho * rho;
                if (c.wet_timber) t.f_head *= kTwoThirds;
                t.f_w = t.f_ax * d * t.length;
                if (t.length < 8.0 * d) t.f_w *= std::max(0.0, t.length / (2.0 * d) - 3.0);
                t.f_w *= 2.0;
            } else {
                t.length = std::min(X, 20.0 * d);
                t.f_ax = rho_2c > 500.0 ? 5.0 : 20e-6 * rho_2c * rho_2c;
                if (c.moisture_content > 20.0 || c.wet_timber) t.f_ax *= kTwoThirds;
                t.f_head = rho_1 > 500.0 ? 17.499999999999996 : 70e-6 * rho_1 * rho_1;
                if (c.wet_timber) t.f_head *= kTwoThirds;
                t.f_w = 2.0 * t.f_ax * d * t.length;
            }
            t.f_h = 2.0 * t.f_head * dk * d;
            if (c.crown_angle_1 < 30.0 || c.crown_angle_2 < 30.0) {
                t.f_w *= 0.7;
                t.f_h *= 0.7;
            }
        }
    } else if (Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_SCREW_3C)) {
        // Wood screws.
        t.length = std::min(c.l_ef, x_axis);
        if (X < 6.0 * d) return Vm_End_With_Hint(result, VM_HINT_SCREW_DEPTH_6D);
        const double divisor = s * s + 1.2 * co * co;
        const double ratio = d > 0.0 ? c.d1 / d : 0.0;
        if (ratio >= 0.6 && ratio <= 0.751 && d > 5.9 && d < 12.1) {
            t.f_ax = t.length > 0.0 && rho_2 > 0.0
                         ? 0.52 * std::pow(d, -0.5) * std::pow(t.length, -0.1) * std::pow(rho_2, 0.8)
                         : 0.0;
            w.k_d = std::min(d / 8.0, 1.0);
            t.f_w = t.f_ax * d * t.length * w.k_d / divisor;
        } else {
            // Outside the range of the withdrawal formula: the declared
            // parameter of the screw's withdrawal class.
            t.f_ax = Vm_Get_Screw_Withdrawal_Parameter(kind, c.predrilled, 0, rho_2, d);
            t.f_w = t.f_ax * d * t.length / divisor;
        }
        // The steel must carry what the thread and the head pass on: it
        // caps F_ax,Rk, but the design value compares the timber's design
        // value with the steel's own (f_tens,k / gamma_M2), not the capped
        // characteristic value times k_mod / gamma_M.
        t.tensile = Vm_Get_Screw_Tensile_Capacity(d);
        t.f_w_timber = t.f_w;
        t.f_w = std::min(t.f_w, t.tensile);
        w.wood_screw_tensile = t.tensile;
        if (c.washer_diameter <= dk) {
            t.f_head = Vm_Get_Screw_Head_Parameter(kind, m1, rho_1, t1, dk,
                                                   d < c.washer_diameter ? 1 : 0);
            t.f_h = t.f_head * dk * dk;
        } else {
            const double D = c.washer_diameter;
            t.f_h = 3.0 * fc90 * kPi4 * (D * D - (d + 1.0) * (d + 1.0));
            t.f_head = 0.0;
        }
    } else if (Vm_Is_SPAX_Screw(kind) || Vm_Is_ASSY_Screw(kind)) {
        const int code = Vm_Calc_Approval_Screw_Terms(&c, X, rho_1, rho_2, result, &t);
        if (code) return Vm_End_With_Hint(result, code);
        w.approval = true;
    } else if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1A, VMKAT_SPECIAL_NAIL_3C) ||
               Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SPECIAL_NAIL_3F)) {
        // Special (profiled) nails.
        t.length = std::min(c.l_ef, X);
        if (X < 6.0 * d) w.code = VM_HINT_PROFILED_NAIL_DEPTH_6D;
        t.f_ax = Vm_Get_Withdrawal_Parameter(kind, c.moisture_content, c.predrilled,
                                             c.predrilled_narrow, rho_2c);
        if (c.wet_timber) t.f_ax *= kTwoThirds;
        bool thin_panel = false;
        if (Is_Head_Rule_Panel(m1)) {
            if (t1 <= 19.99) {
                thin_panel = t1 <= 11.99;
                t.f_head = thin_panel ? Thin_Panel_Parameter(dk) : 8.0;
            } else if (Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SPECIAL_NAIL_3F)) {
                t.f_head = variant == 0 ? 0.0 : c.wet_timber ? 9.626666666666665 : 14.44;
            } else {
                t.f_head = Vm_Get_Head_Pull_Through_Parameter(kind, c.wet_timber, 380.0);
            }
        } else {
            t.f_head = Vm_Get_Head_Pull_Through_Parameter(kind, c.wet_timber, rho_1);
        }
        t.f_w = t.f_ax * d * t.length;
        if (t.length < 8.0 * d) t.f_w *= std::max(0.0, t.length / (2.0 * d) - 3.0);
        t.f_h = thin_panel && dk > 0.0 ? 400.0 : t.f_head * dk * dk;
    } else if (kind == VMKAT_TOOTHED_C1 || kind == VMKAT_TOOTHED_C5 || kind == VMKAT_TOOTHED_C10 ||
               kind == VMKAT_TOOTHED_C2 || kind == VMKAT_TOOTHED_C11) {
        // Connectors: bearing of the bolt's washer.
        const double D = c.washer_diameter;
        const double bearing = 3.0 * fc90 * kPi4 * (D * D - (1.0 + c.bolt_d) * (1.0 + c.bolt_d));
        t.f_w = bearing;
        t.f_h = bearing;
        w.head_always = true;
    } else if (kind == VMKAT_BOLT) {
        // Bolts: steel tension against the bearing of the washer; an outer
        // steel plate (member 1) under the head or nut serves as washer up
        // to min(12 t, 4 d) with its own thickness. A central plate (member
        // 2) lies between the timbers, under neither: the washer given, or
        // none, bears.
        const double D = c.washer_diameter;
        const double hole = (d + 1.0) * (d + 1.0);
        const double area_washer = kPi4 * (D * D - hole);
        double area = area_washer;
        if (plate_1) {
            const double t_plate = c.t1;
            const double Dp = std::min(12.0 * t_plate, 4.0 * d);
            const double area_plate = kPi4 * (Dp * Dp - hole);
            area = c.shear_planes == 1 ? std::min(area_plate, area_washer) : area_plate;
        }
        const double f = c.steel_grade < 0 ? c.f_uk : Stahl_Get_Grade(c.steel_grade)->f_u / 1.25;
        t.f_w = d * d * 0.25 * kPi * f;
        t.f_h = 3.0 * fc90 * area;
        w.head_always = true;
    } else if (kind == VMKAT_SIMPSON_CNA || kind == VMKAT_SIMPSON_CSA) {
        // Approval nails and screws of kinds 45 (CNA) and 46 (CSA): withdrawal
        // counts only with a metal plate under the head.
        const double l = std::min(c.l_ef, X);
        c.l_ef = l;
        if (kind == VMKAT_SIMPSON_CNA) {
            if (l > 0.0) {
                const double a = (1.5 * d / l + 1.0) * 6.125 * rho_2c / 350.0;
                const double b = ((10.92 - 0.0158 * d - 0.0968 * l) * rho_2c / 320.0) * rho_2c / 320.0;
                t.f_ax = std::min(a, b);
            }
        } else {
            t.f_ax = d < 4.1 ? 13.8 : 15.0;
        }
        t.f_w = d * t.f_ax * l;
        t.f_h = 0.0;
        t.length = l;
        w.write_withdrawal_parameter = false;
    }
    // Kinds 25, 29, 31 and unknown kinds: no axial capacity.

    // Final steps.
    double g = 1.0;
    if (c.ec5_axial_option && Vm_Is_Screw_Kind(kind) && c.fastener_count >= 1) {
        const double n = c.fastener_count;
        g = std::pow(n, 0.9) / n;
    }
    const double head_side = w.approval ? std::max(t.f_t1, t.f_h) : t.f_h;
    double F;
    if (plate_1 && !w.head_always) {
        F = g * t.f_w;
        t.f_h = t.f_w;
    } else {
        F = g * std::min(t.f_w, head_side);
    }
    F = std::max(F, 0.0);
    if (!std::isfinite(F)) F = 0.0;

    if (kind == VMKAT_STAPLE && c.moisture_content > 20.0) w.code = VM_HINT_F1K_THIRD;
    if (w.code) result->hint_code = w.code;

    if (kind == VMKAT_STAPLE && w.staple_rule_a) {
        const double rho = std::min(rho_2, 500.0);
        double value = 40e-6 * rho * rho;
        if (c.predrilled_narrow) value *= 0.7;
        if (c.predrilled) value = 0.0;
        result->withdrawal_parameter = value;
    } else if (w.write_withdrawal_parameter) {
        result->withdrawal_parameter = Vm_Get_Withdrawal_Parameter(
            kind, c.moisture_content, c.predrilled, c.predrilled_narrow, rho_2);
    }

    const double gamma = std::max(c.gamma_m_1, c.gamma_m_2);
    const double k = result->k_mod_1 * result->k_mod_2;
    const auto timber_design = [&](double f) { return gamma > 0.0 && k > 0.0 ? f * std::sqrt(k) / gamma : 0.0; };
    double F_d;
    if (t.tension_governs) {
        // The steel governs F_ax,Rk; the design value is still the smaller
        // of the steel's (T / 1.25) and the timber's, which k_mod / gamma_M
        // may bring below it.
        const double timber = plate_1 && !w.head_always ? t.f_w_timber : std::min(t.f_w_timber, head_side);
        F_d = std::min(F / kGammaSteel, timber_design(g * timber));
    } else if (w.wood_screw_tensile > 0.0) {
        // Wood screws: min(k_mod F_ax,timber / gamma_M; f_tens,k / gamma_M2).
        const double timber = plate_1 ? t.f_w_timber : std::min(t.f_w_timber, head_side);
        F_d = F > 0.0 ? std::min(timber_design(g * timber), g * w.wood_screw_tensile / kGammaSteel) : 0.0;
    } else {
        F_d = timber_design(F);
    }

    result->ax_head_parameter = t.f_head;
    result->head_parameter = t.f_head;
    result->ax_thread_1 = w.approval ? t.f_t1 : 0.0;
    result->ax_withdrawal = t.f_w;
    result->ax_head_side = t.f_h;
    result->ax_thread_length_1 = w.approval ? t.length_1 : 0.0;
    result->ax_length = t.length;
    result->ax_f_ax_rk = F;
    result->f_ax_rk = F;
    result->f_ax_rd = F_d;
    result->ax_withdrawal_parameter = t.f_ax;
    result->ax_k_d = w.k_d;
    result->ax_unit_factor = 1.0;
    result->ax_group_factor = g;
    result->ax_tension_governs = t.tension_governs;
    result->rho_k_1 = rho_1;
    result->rho_k_2 = rho_2;
    return F;
}
