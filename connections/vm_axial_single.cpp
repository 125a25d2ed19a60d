// Stand-alone axial design of one connection (see vm_axial_single.h).
#include "connections/vm_axial_single.h"

#include <algorithm>
#include <cmath>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "connections/vm_axial_din.h"
#include "connections/vm_axial_en.h"
#include "connections/vm_design.h"
#include "connections/vm_embed.h"
#include "connections/vm_penetration.h"
#include "connections/vm_predicates.h"

namespace {

constexpr double kDegToRad = 0.017453292519944444;

bool Is_Screw(int kind) {
    return (kind >= VMKAT_SCREW_1A && kind <= VMKAT_ASSY_COUNTERSUNK) || kind == VMKAT_USER_ASSY ||
           kind == VMKAT_USER_SPAX;
}

bool Is_Special_Nail(int kind) { return Vm_Is_Special_Nail_Kind(kind) != 0; }

// Direction code of f_c,90 in the grade library by material group.
int Fc90_Direction(int type) {
    switch (type) {
        case MAT_OSB:
        case MAT_GIPSKARTON:
        case MAT_SPERRHOLZ:
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL:
        case MAT_STEICO_GLVL: return 1;
        case MAT_NADELHOLZ:
        case MAT_LAUBHOLZ:
        case MAT_BSH_EC:
        case MAT_BSH_DIN:
        case MAT_GL75: return 7;
        case MAT_SPANPLATTE:
        case MAT_FASERPLATTE:
        case MAT_FERMACELL: return 4;
        default: return 0;
    }
}

// f_c,90,k [N/mm²] of a member from the grade library.
double Member_Fc90(int type, int grade, int service_class, double t) {
    double fc90 = 0.0;
    Mat_Get_Strengths(type, grade, service_class, Fc90_Direction(type), t, t, nullptr, nullptr,
                      nullptr, nullptr, &fc90, nullptr);
    return fc90 / 1000.0;
}

// f_c,90 [N/mm²] under the fastener's head: member 1's; member 2's under a
// plate member 1; in single shear the smaller of two timber members.
double Bearing_Fc90(const Vm_Connection& c) {
    double fc_1 = 0.0;
    if (c.grade_1 == -999 || c.grade_1 == 14)
        fc_1 = Vm_Get_Free_Material_Fc90(&c.material_record);
    else
        fc_1 = Member_Fc90(c.material_1, c.grade_1, c.service_class_1, c.t1);
    if (c.shear_planes != 1 && !Vm_Is_Metal_Plate(c.material_1)) return fc_1;
    const double fc_2 = Member_Fc90(c.material_2, c.grade_2, c.service_class_2, c.t2);
    if (Vm_Is_Metal_Plate(c.material_1)) return fc_2;
    // A metal plate as member 2 has no f_c,90 of its own and bears no head.
    if (Vm_Is_Metal_Plate(c.material_2)) return fc_1;
    return std::min(fc_1, fc_2);
}

// Penetration depth by the thickness reduction; the other outputs as asked.
int Thickness_Reduction(const Vm_Connection& c, const Vm_Result& r, double* depth,
                        double* t1_req, double* t2_req) {
    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c.material_record);
    return Vm_Calc_Thickness_Reduction(c.kind, c.f_uk, c.shear_planes, c.d, c.length,
                                       c.axis_grain_angle, 0, c.steel_kind,
                                       c.use_thread_diameter, 0, c.t1, c.t2, r.rho_k_1,
                                       r.rho_k_2, c.material_1, c.material_2, c.grade_1,
                                       c.grade_2, &user, &user, depth, nullptr, nullptr, t1_req,
                                       t2_req);
}

// Effective length of the copy from the penetration of the fastener.
void Limit_Length(Vm_Connection& c, Vm_Result& r) {
    r.penetration_case = Thickness_Reduction(c, r, &r.penetration_eff, &r.t_req_1, &r.t_req_2);
    c.d_ef = c.d;
    c.dk = std::max(c.dk, c.d);
    const double s = std::sin(c.axis_grain_angle * kDegToRad);
    const bool special =
        Is_Special_Nail(c.kind) || c.kind == VMKAT_SIMPSON_CNA || c.kind == VMKAT_SIMPSON_CSA;
    // Along the grain (s = 0) the penetration gives no length of its own.
    if (s > 1e-9) {
        if (r.penetration_case == VM_PEN_SHORT_IN_MEMBER_2) {
            const double p = std::min(r.penetration_eff, c.t2);
            if (!(special && p > c.length) && p + c.t1 < c.length * s) c.length = (p + c.t1) / s;
        } else if (r.penetration_case == VM_PEN_IN_MEMBER_2) {
            const double excess = c.t1 / s - r.penetration_eff;
            if (excess > 0.0 && (!special || c.t2 <= c.length)) c.length -= excess;
        }
    }
    c.l_ef = std::min(c.l_ef, c.length);
    r.f_v_rk = r.f_v_rk_pin;
}

}  // namespace

int Vm_Calc_Axial_Connection(Vm_Connection connection, Vm_Result* result) {
    Vm_Reset_Code_Counts();
    if (!result) return 0;
    Vm_Connection& c = connection;  // the working copy
    Vm_Result& r = *result;
    Vm_Reset_Result(&r);

    Mat_Get_Density(c.material_1, c.grade_1, c.t1, &r.rho_k_1, &c.material_record);
    Mat_Get_Density(c.material_2, c.grade_2, c.t2, &r.rho_k_2, &c.material_record);
    r.gamma_m_pin = r.gamma_m_connector = 1.0;
    Vm_Get_Connection_Kmod(&c, &r);

    if (!Is_Screw(c.kind)) c.axis_grain_angle = 90.0;
    const bool pin = Vm_Is_Nail_Staple_Or_Screw(c.kind) != 0;
    if (pin && c.d > 0.0 && c.length > 0.0) Limit_Length(c, r);

    const double fc90 = Bearing_Fc90(c);
    double X = c.t2;
    if (pin) {
        Thickness_Reduction(c, r, &X, nullptr, nullptr);
        if (c.kind == VMKAT_STAPLE && std::min(c.crown_angle_1, c.crown_angle_2) < 30.0) {
            r.f_v_rk_pin *= 0.7;
            r.f_v_rd_pin *= 0.7;
        }
    }

    r.f_ax_rk = Vm_Annex_EC5 ? Vm_Calc_Axial_Capacity_EC5(c, X, fc90, &r)
                             : Vm_Calc_Axial_Capacity_DIN(c, X, fc90, &r);
    if (!std::isfinite(r.f_ax_rk)) r.f_ax_rk = 0.0;
    if (!std::isfinite(r.f_ax_rd)) r.f_ax_rd = 0.0;
    if (c.result_in_kn) {
        r.f_ax_rk /= 1000.0;
        r.f_ax_rd /= 1000.0;
    }
    return 0;
}
