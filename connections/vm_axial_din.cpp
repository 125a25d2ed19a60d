// Axial capacity of one dowel-type fastener by DIN 1052:2008, 12.8, and by
// the approvals of the SPAX and ASSY screws under DIN 1052.
#include "connections/vm_axial_din.h"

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

constexpr double kPi4 = 0.7853981633975;
constexpr double kDegToRad = 3.14159265359 / 180.0;
// Steel failure of a screw or bolt: characteristic tensile capacity / 1.25.
constexpr double kGammaSteel = 1.25;

struct Head {
    double f = 0.0;         // f_head used [N/mm²]
    double capacity = 0.0;  // head pull-through [N]
    bool capped = false;    // rho_k of member 1 counted at most 380
};

// Head pull-through of nails, special nails (area dk²) and staples (area
// d dk over the crown): wood-based panels by their thickness (8 N/mm² from
// 12 to 20 mm, 400 N below 12 mm, rho_k up to 380 from 20 mm), gypsum
// fibreboard 15 N/mm², other members by their density.
Head Nail_Head(const Vm_Connection& c, double rho_1, double area_width) {
    Head head;
    const int m1 = c.material_1;
    const double t1 = c.t1;
    const double area = c.dk * area_width;
    if (m1 == 4 || m1 == 6 || m1 == 7) {
        if (t1 >= 20.0) {
            head.f = Vm_Get_Head_Pull_Through_Parameter(c.kind, c.wet_timber,
                                                        std::min(rho_1, 380.0));
            head.capped = true;
        } else if (t1 >= 12.0) {
            head.f = 8.0;
        } else {
            head.f = area > 0.0 ? 400.0 / area : 0.0;
            head.capacity = area > 0.0 ? 400.0 : 0.0;
            return head;
        }
    } else if (m1 == 9) {
        head.f = 15.0;
    } else {
        head.f = Vm_Get_Head_Pull_Through_Parameter(c.kind, c.wet_timber, rho_1);
    }
    head.capacity = head.f * area;
    return head;
}

}  // namespace

double Vm_Calc_Axial_Capacity_DIN(Vm_Connection c, double X, double fc90, Vm_Result* result) {
    Vm_Result local;
    if (!result) {
        // Without a result record the members' own densities serve.
        Vm_Reset_Result(&local);
        Mat_Get_Density(c.material_1, c.grade_1, c.t1, &local.rho_k_1, &c.material_record);
        Mat_Get_Density(c.material_2, c.grade_2, c.t2, &local.rho_k_2, &c.material_record);
        result = &local;
    }
    const int kind = c.kind;
    const int m1 = c.material_1;
    const double d = c.d, dk = c.dk, t1 = c.t1;
    const bool plate_1 = Vm_Is_Metal_Plate(m1) != 0;
    const double rho_1 = result->rho_k_1, rho_2 = result->rho_k_2;

    const double alpha = c.axis_grain_angle * kDegToRad;
    const double s = std::sin(alpha), co = std::cos(alpha);
    const double s_div = std::max(s, 1e-9);
    const double divisor = s * s + 1.3333333333333333 * co * co;

    double F = 0.0;
    double f_head = 0.0;
    double rho_1_override = -1.0;  // >= 0: written to rho_k_1
    double screw_tensile = 0.0;    // > 0: F_ax,Rd at most this / 1.25
    bool tension = false;
    double timber = 0.0;           // with tension: the timber's value it undercuts
    int code = 0;

    auto withdrawal_parameter = [&]() {
        return Vm_Get_Withdrawal_Parameter(kind, c.moisture_content, c.predrilled,
                                           c.predrilled_narrow, rho_2);
    };

    if (kind == VMKAT_NAIL || Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1A, VMKAT_SPECIAL_NAIL_3C) ||
        Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SPECIAL_NAIL_3F)) {
        if (c.predrilled) return Vm_End_With_Hint(result, VM_HINT_PREDRILLED_NAIL);
        double L;
        if (kind == VMKAT_NAIL) {
            if (X < 12.0 * d) return Vm_End_With_Hint(result, VM_HINT_NAIL_DEPTH_12D);
            L = X;
            if (X > 20.0 * d) {
                L = 20.0 * d;
                code = VM_HINT_DEPTH_CAPPED_20D;
            }
        } else {
            // Minimum penetration by withdrawal class: 12 d for class 1, 8 d for
            // classes 2 and 3, whatever the head class.
            const int first = Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1A, VMKAT_SPECIAL_NAIL_3C)
                                  ? VMKAT_SPECIAL_NAIL_1A
                                  : VMKAT_SPECIAL_NAIL_1D;
            const int withdrawal_class = 1 + (kind - first) / 3;
            if (withdrawal_class == 1 && X < 12.0 * d) return Vm_End_With_Hint(result, VM_HINT_NAIL_DEPTH_12D);
            if (withdrawal_class > 1 && X < 8.0 * d)
                return Vm_End_With_Hint(result, VM_HINT_SPECIAL_NAIL_DEPTH_8D);
            L = std::min(c.l_ef, X);
        }
        const double r_w = withdrawal_parameter() * d * L;
        const Head head = Nail_Head(c, rho_1, dk);
        f_head = head.f;
        if (head.capped && rho_1 > 380.0) rho_1_override = 380.0;
        F = plate_1 ? r_w : std::min(r_w, head.capacity);
    } else if (kind == VMKAT_STAPLE) {
        if (!c.resin_coated) return Vm_End_With_Hint(result, VM_HINT_STAPLE_RESIN_LENGTH);
        if (X < 12.0 * d) return Vm_End_With_Hint(result, VM_HINT_NAIL_DEPTH_12D);
        double L = X;
        if (X > 20.0 * d) {
            L = 20.0 * d;
            code = VM_HINT_DEPTH_CAPPED_20D;
        }
        const double r_w = 2.0 * withdrawal_parameter() * d * std::min(c.l_ef, L);
        const Head head = Nail_Head(c, rho_1, d);
        f_head = head.f;
        if (head.capped && rho_1 > 380.0) rho_1_override = 380.0;
        F = plate_1 ? r_w : std::min(r_w, head.capacity);
        if (c.moisture_content > 20.0) code = VM_HINT_F1K_THIRD;
        if (std::min(c.crown_angle_1, c.crown_angle_2) < 30.0) {
            F *= 0.7;
            code = VM_HINT_RAX_70_PERCENT;
        }
    } else if (Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_SCREW_3C)) {
        const double L = std::min(c.l_ef, X);
        const double f_ax = Vm_Get_Screw_Withdrawal_Parameter(kind, c.predrilled, 0, rho_2, d);
        const double r_w = f_ax * d * L / divisor;
        if (plate_1) {
            F = r_w;
        } else {
            f_head = Vm_Get_Screw_Head_Parameter(kind, m1, rho_1, t1, dk,
                                                 d < c.washer_diameter ? 1 : 0);
            F = std::min(r_w, f_head * dk * dk);
        }
        // The steel must carry what the thread and the head pass on.
        screw_tensile = Vm_Get_Screw_Tensile_Capacity(d);
        F = std::min(F, screw_tensile);
    } else if (Num_In_Range(kind, VMKAT_SPAX_COUNTERSUNK, VMKAT_SPAX_FULL_THREAD)) {
        const double r_t = c.steel_kind == 0 ? Vm_Get_Screw_Tensile_Capacity(d)
                                             : Vm_Get_SPAX_Stainless_Tensile_Capacity(d);
        const double dkp = std::min(dk, 35.0);
        const double L1 = std::min(c.l_ef, X / s_div);
        const double f_ax = Vm_Get_Screw_Withdrawal_Parameter(kind, c.predrilled, 0, rho_2, d);
        const double head_value = Vm_Is_Panel_Or_Product_Material(m1) && t1 >= 12.0 && t1 <= 20.0 ? 8.0 : 10.0;
        if (kind != VMKAT_SPAX_FULL_THREAD) {
            const double r_w = f_ax * d * L1 / divisor;
            if (plate_1) {
                F = std::min(r_w, r_t);
                tension = r_t < r_w;
                timber = r_w;
            } else {
                f_head = head_value;
                const double r_head = f_head * dkp * dkp;
                F = std::min(std::min(r_w, r_head), r_t);
                tension = r_t < std::min(r_w, r_head);
                timber = std::min(r_w, r_head);
                if (t1 < 1.2 * d) F = 0.0;
            }
        } else {
            const double r_w2 = f_ax * d * (X / s_div) / divisor;
            if (plate_1) {
                F = std::min(r_w2, r_t);
            } else {
                f_head = head_value;
                const double r_head = f_head * dkp * dkp;
                const double r_w1 = f_ax * d * (std::min(L1, t1) / s_div) / divisor;
                F = std::min(std::min(std::max(r_head, r_w1), r_w2), r_t);
                if (t1 < 1.2 * d) F = 0.0;
            }
        }
    } else if (kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK) {
        const double r_t = Vm_Get_ASSY_Tensile_Capacity(d, c.steel_kind != 0, 0);
        double dkpp =
            kind == VMKAT_ASSY_CYLINDER_HEAD ? (c.washer_diameter > 0.0 ? c.washer_diameter : 0.0) : dk;
        dkpp = std::min(dkpp, 35.0);
        const double f_2 = Vm_Get_Screw_Withdrawal_Parameter(kind, c.predrilled, 0, rho_2, d);
        const double r_w2 = f_2 * d * (X / s_div) / divisor;
        if (plate_1) {
            F = std::min(r_w2, r_t);
        } else {
            // A wood-based member 1 counts with rho_k up to 380.
            double rho_h = rho_1;
            if (Vm_Is_Panel_Or_Product_Material(m1)) {
                rho_h = std::min(rho_1, 380.0);
                rho_1_override = rho_h;
            }
            const double h = 80e-6 * rho_h * rho_h;
            const double f_1 = Vm_Get_Screw_Withdrawal_Parameter(kind, c.predrilled, 0, rho_h, d);
            const double r_w1 = f_1 * d * (std::min(c.l_ef, t1) / s_div) / divisor;
            double head_side = std::max(h * dkpp * dkpp, r_w1);
            if (Vm_Is_Panel_Or_Product_Material(m1) && t1 >= 12.0 && t1 <= 20.0)
                head_side = std::min(head_side, 8.0 * dkpp * dkpp);
            F = std::min(std::min(head_side, r_w2), r_t);
            if (t1 < 1.2 * d) F = 0.0;
        }
    } else if (kind == VMKAT_BOLT) {
        // Bolts: steel tension and the bearing of the washer, both always.
        const double D = c.washer_diameter;
        double area = Vm_Calc_Washer_Area(d, D);
        if (area <= 0.0) area = D * std::min(D + 60.0 - d, 4.0 * d);
        const double r_c = area * fc90;
        const double f = c.steel_grade < 0 ? c.f_uk : Stahl_Get_Grade(c.steel_grade)->f_u / 1.25;
        const double r_t = f * kPi4 * d * d;
        F = std::min(r_t, r_c);
    } else if (kind == VMKAT_TOOTHED_C1 || kind == VMKAT_TOOTHED_C5 || kind == VMKAT_TOOTHED_C10 ||
               kind == VMKAT_TOOTHED_C2 || kind == VMKAT_TOOTHED_C11) {
        const double D = c.washer_diameter, db = c.bolt_d;
        double area = Vm_Calc_Washer_Area(db, D);
        if (area <= 0.0) area = D * std::min(D + 60.0 - db, 4.0 * db);
        F = area * fc90;
    } else if (kind == VMKAT_SIMPSON_CNA || kind == VMKAT_SIMPSON_CSA) {
        // No withdrawal value for these approval nails under DIN 1052.
        if (c.predrilled) return Vm_End_With_Hint(result, VM_HINT_PREDRILLED_NAIL);
    }

    if (c.axis_grain_angle < 30.0) {
        if (Num_In_Range(kind, VMKAT_SPAX_COUNTERSUNK, VMKAT_SPAX_FULL_THREAD) || kind == VMKAT_USER_SPAX) {
            F = 0.0;
            code = VM_HINT_SPAX_ANGLE_30;
        } else if (kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK ||
                   kind == VMKAT_USER_ASSY) {
            F = 0.0;
            code = VM_HINT_ASSY_ANGLE_30;
        }
    }
    F = std::max(F, 0.0);
    if (!std::isfinite(F)) F = 0.0;

    result->f_ax_rk = F;
    result->withdrawal_parameter = withdrawal_parameter();
    result->head_parameter = f_head;
    if (code) result->hint_code = code;
    if (rho_1_override >= 0.0) result->rho_k_1 = rho_1_override;

    const double gamma = std::max(c.gamma_m_1, c.gamma_m_2);
    const double k = result->k_mod_1 * result->k_mod_2;
    const auto timber_design = [&](double f) { return gamma > 0.0 && k > 0.0 ? f * std::sqrt(k) / gamma : 0.0; };
    double F_d;
    if (tension) {
        // The steel governs the characteristic value; the design value is
        // the smaller of the steel's and the timber's.
        F_d = F > 0.0 ? std::min(F / kGammaSteel, timber_design(timber)) : 0.0;
    } else {
        F_d = timber_design(F);
        if (screw_tensile > 0.0) F_d = std::min(F_d, screw_tensile / kGammaSteel);
    }
    result->f_ax_rd = F_d;
    return F;
}
