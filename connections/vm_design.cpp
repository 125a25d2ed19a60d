// The connection design driver: feasibility, densities, spacings, slip
// modulus, k_mod, axial capacity and rope effect, lateral capacity, the
// increase of panel-edge fasteners, the second pass with the final geometry
// and the design values.
#include "connections/vm_design.h"

#include <algorithm>
#include <cmath>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/vmdat.h"
#include "connections/vm_axial_din.h"
#include "connections/vm_axial_en.h"
#include "connections/vm_axparam.h"
#include "connections/vm_dispatch.h"
#include "connections/vm_embed.h"
#include "connections/vm_geometry.h"
#include "connections/vm_kser.h"
#include "connections/vm_penetration.h"
#include "connections/vm_predicates.h"
#include "connections/vm_rope.h"
#include "connections/vm_simplified.h"
#include "connections/vm_spacing.h"
#include "support/numtool.h"

namespace {

constexpr double kDegToRad = 0.017453292519944444;

// Diameter D of the hole a fastener or connector needs in a metal plate.
double Plate_Hole_Base(const Vm_Connection& c) {
    const int kind = c.kind;
    if ((kind >= VMKAT_RING_A1 && kind <= VMKAT_TOOTHED_C10) || kind == VMKAT_TOOTHED_C2 ||
        kind == VMKAT_TOOTHED_C11)
        return c.bolt_d;
    if (kind == VMKAT_SHEAR_PLATE_B1) return VmKat_Get_Connector_Value(31, c.catalogue_row, "d3");
    return c.d;
}

// Spacings of member 1 or 2 into the result.
void Member_Spacings(const Vm_Connection& c, int member, Vm_Result* r) {
    const int type = member == 1 ? c.material_1 : c.material_2;
    double* s = member == 1 ? r->spacing_1 : r->spacing_2;
    const bool connector = Vm_Is_Connector(c.kind) != 0;
    const bool last_rule_only = connector && member == 2;
    if (!last_rule_only && Vm_Is_Metal_Plate(type)) {
        const double D = Plate_Hole_Base(c);
        double d0 = c.fitted_hole ? D : D + 1.0;
        if (c.kind == VMKAT_BOLT && c.bolt_clearance) d0 = D + 1.0;
        s[0] = s[1] = 2.4 * d0;
        s[2] = s[3] = s[4] = s[5] = 1.2 * d0;
        return;
    }
    const double angle = (member == 1 ? c.load_grain_angle_1 : c.load_grain_angle_2) * kDegToRad;
    if (!last_rule_only && c.kind == VMKAT_USER_SPAX && !c.predrilled && Vm_Is_Timber_Or_Glulam(type) &&
        (c.user_screw_spax.spacing_rule == 1 || c.user_screw_spax.spacing_rule == 2)) {
        Vm_Calc_User_Screw_Spacings(c.user_screw_spax, 0, type, angle, &s[0], &s[1], &s[2], &s[3],
                                    &s[4], &s[5]);
        return;
    }
    int spacing_type = type;
    if (member == 2) spacing_type = Vm_Is_Metal_Plate(c.material_1) ? 12 : c.material_2;
    const double rho = member == 1 ? r->rho_k_1 : r->rho_k_2;
    const double theta = member == 1 ? c.crown_angle_1 : c.crown_angle_2;
    const double d_b = connector ? c.bolt_d : c.d;
    const int code = Vm_Calc_Min_Spacings(c.kind, c.predrilled, c.fitted_hole, c.species_douglas,
                                          c.min_thickness_rule, spacing_type, rho, c.d, d_b, angle,
                                          theta, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5]);
    (member == 1 ? r->spacing_code_1 : r->spacing_code_2) = code;
}

// f_c,90,k [N/mm²] of the member that bears the fastener's head side.
double Bearing_Fc90(const Vm_Connection& c) {
    double fc_1 = 0.0;
    if (Vm_Is_Metal_Plate(c.material_1))
        fc_1 = 0.0;
    else if (c.grade_1 == -999 || c.grade_1 == 14)
        fc_1 = Vm_Get_Free_Material_Fc90(&c.material_record);
    else
        fc_1 = Mat_Get_Fc90(c.material_1, c.grade_1, c.service_class_1, 1) / 1000.0;
    const double fc_2 = Mat_Get_Fc90(c.material_2, c.grade_2, c.service_class_2, 1) / 1000.0;
    if (Vm_Is_Metal_Plate(c.material_1)) return fc_2;
    if (c.kind == VMKAT_BOLT && c.shear_planes == 1 && !Vm_Is_Metal_Plate(c.material_2))
        return std::min(fc_1, fc_2);
    return fc_1;
}

bool Staple_Across(const Vm_Connection& c) {
    return c.kind == VMKAT_STAPLE && std::min(c.crown_angle_1, c.crown_angle_2) < 30.0;
}

// Penetration X of the axial capacity, with the staple crown factor on the
// lateral values; then F_ax,Rk of the rule set in force.
double Axial_Pass(const Vm_Connection& c, Vm_Result* r, double* t_pen, double* fc90) {
    *fc90 = Bearing_Fc90(c);
    *t_pen = c.t2;
    if (Vm_Is_Nail_Staple_Or_Screw(c.kind)) {
        const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c.material_record);
        double depth = 0.0;
        Vm_Calc_Thickness_Reduction(c.kind, c.f_uk, c.shear_planes, c.d, c.length,
                                    c.axis_grain_angle, 0, c.steel_kind, c.use_thread_diameter, 0,
                                    c.t1, c.t2, r->rho_k_1, r->rho_k_2, c.material_1, c.material_2,
                                    c.grade_1, c.grade_2, &user, &user, &depth, nullptr, nullptr,
                                    nullptr, nullptr);
        *t_pen = depth;
        if (Staple_Across(c)) {
            r->f_v_rk_pin *= 0.7;
            r->f_v_rd_pin *= 0.7;
        }
    }
    r->f_ax_rk = Vm_Annex_EC5 ? Vm_Calc_Axial_Capacity_EC5(c, *t_pen, *fc90, r)
                              : Vm_Calc_Axial_Capacity_DIN(c, *t_pen, *fc90, r);
    return r->f_ax_rk;
}

// Share factor of the rope effect when the joint gets one, else 0.
double Rope_Factor(const Vm_Connection& c) {
    if (c.rope_effect != 1) return 0.0;
    if (!Vm_Is_Rope_Effect_Applicable(c.kind, c.resin_coated, c.predrilled, c.fitted_hole,
                                      c.material_1, c.material_2))
        return 0.0;
    return Vm_Get_Rope_Share_Factor(&c);
}

void To_Kilonewton(Vm_Result* r) {
    for (double* f : {&r->f_v_rk_connector, &r->f_v_rd_connector, &r->f_v_rk_pin, &r->f_v_rd_pin,
                      &r->f_v_rk, &r->f_v_rd, &r->f_ax_rk, &r->f_ax_rd, &r->rope_effect, &r->f_v_rk_leg})
        *f /= 1000.0;
}

// Kinds whose wire strength f_uk enters the design (the approval nails 45
// and 46 always take 600 N/mm², a bolt with a steel grade the grade's).
bool Uses_Wire_Strength(const Vm_Connection& c) {
    if (c.kind == VMKAT_SIMPSON_CNA || c.kind == VMKAT_SIMPSON_CSA) return false;
    return Vm_Is_Nail_Staple_Or_Screw(c.kind) || (c.kind == VMKAT_BOLT && c.steel_grade < 0);
}

// The inputs the design cannot work with, in the order reported: no finite
// number, the annex's partial factor, diameter, length, tensile strength,
// OSB in service class 3. 0 when all can be used.
int Input_Code(const Vm_Connection& c) {
    for (double v : {c.d, c.d1, c.d_ef, c.dk, c.length, c.l_ef, c.bolt_d, c.t1, c.t2, c.load_grain_angle_1,
                     c.load_grain_angle_2, c.crown_angle_1, c.crown_angle_2, c.axis_grain_angle,
                     c.moisture_content, c.gamma_m_1, c.gamma_m_2, c.gamma_m_connection, c.f_uk, c.kmod_given})
        if (!std::isfinite(v)) return VM_ERROR_NOT_A_NUMBER;
    if (!std::isfinite(c.washer_diameter)) return VM_ERROR_WASHER;
    if (Vm_Annex_EC5 && !(Vm_Annex_EC5->gamma_m_connections > 0.0 && std::isfinite(Vm_Annex_EC5->gamma_m_connections)))
        return VM_ERROR_ANNEX_GAMMA;
    if (c.kind < VMKAT_NAIL) return 0;  // user-defined capacities
    const bool pin = !Vm_Is_Connector(c.kind);
    if (pin && !(c.d > 0.0)) return VM_ERROR_DIAMETER;
    if (Vm_Is_Nail_Staple_Or_Screw(c.kind) && !(c.length > 0.0)) return VM_ERROR_LENGTH;
    if (Uses_Wire_Strength(c) && !(c.f_uk > 0.0)) return VM_ERROR_TENSILE_STRENGTH;
    if ((c.material_1 == MAT_OSB && c.service_class_1 == 3) || (c.material_2 == MAT_OSB && c.service_class_2 == 3))
        return VM_ERROR_OSB_CLASS_3;
    return 0;
}

}  // namespace

void Vm_Get_Connection_Kmod(const Vm_Connection* connection, Vm_Result* r) {
    if (!connection || !r) return;
    const Vm_Connection& c = *connection;
    if (!c.kmod_from_materials && c.kmod_given >= 0.0000001) {
        r->k_mod_1 = r->k_mod_2 = c.kmod_given;
        return;
    }
    if (!Vm_Is_Metal_Plate(c.material_2))
        Mat_Get_Kmod(c.material_2, c.grade_2, c.service_class_2, c.load_duration, &r->k_mod_2,
                     &c.material_record);
    if (Vm_Is_Metal_Plate(c.material_1))
        r->k_mod_1 = r->k_mod_2;
    else
        Mat_Get_Kmod(c.material_1, c.grade_1, c.service_class_1, c.load_duration, &r->k_mod_1,
                     &c.material_record);
    if (Vm_Is_Metal_Plate(c.material_2)) r->k_mod_2 = r->k_mod_1;
}

double Vm_Get_Free_Material_Fc90(const Free_Material_Record* record) {
    if (!record) return 0.0;
    const double a = record->f_c_k[0], b = record->f_c_k[1];
    double value = 0.0;
    if (a > 0.0 && b > 0.0)
        value = std::min(a, b);
    else
        value = std::max(std::max(a, b), 0.0);
    return std::isfinite(value) ? value : 0.0;
}

int Vm_Design_Connection(Vm_Connection connection, Vm_Result* result) {
    if (!result) return VM_ERROR_NO_RESULT;
    Vm_Connection& c = connection;  // the working record

    if (c.kind == VMKAT_USER_ASSY) Vm_Apply_User_Screw_Assy(&c);
    if (c.kind == VMKAT_USER_SPAX) Vm_Apply_User_Screw_Spax(&c);
    if (const int code = Input_Code(c)) {
        Vm_Reset_Result(result);
        return code;
    }

    if (const int code = Vm_Check_Connection_Geometry(c)) return code;
    if (const int code = Vm_Check_Alu_Factors(&c)) return code;

    Vm_Result& r = *result;
    Vm_Reset_Result(&r);
    Vm_Reset_Code_Counts();

    Mat_Get_Density(c.material_1, c.grade_1, c.t1, &r.rho_k_1, &c.material_record);
    Mat_Get_Density(c.material_2, c.grade_2, c.t2, &r.rho_k_2, &c.material_record);

    if (c.kind == VMKAT_SIMPSON_CNA || c.kind == VMKAT_SIMPSON_CSA) {
        c.method = 1;
        c.f_uk = 600.0;
    }

    Member_Spacings(c, 1, &r);
    Member_Spacings(c, 2, &r);

    r.k_ser = Vm_Calc_Slip_Modulus(c.kind, c.predrilled, c.d, c.material_1, c.grade_1, c.t1,
                                   c.material_2, c.grade_2, c.t2, &c.material_record);
    r.gamma_m_pin = 1.0;
    r.gamma_m_connector = 1.0;
    Vm_Get_Connection_Kmod(&c, &r);

    if (!((c.kind >= VMKAT_SCREW_1A && c.kind <= VMKAT_ASSY_COUNTERSUNK) || c.kind == VMKAT_USER_ASSY ||
          c.kind == VMKAT_USER_SPAX))
        c.axis_grain_angle = 90.0;

    // First pass: F_ax,Rk with the fastener as given. The rope share needs
    // the lateral capacity, which the lateral step forms with it.
    double t_pen = 0.0, fc90 = 0.0;
    const double f_ax_first = Axial_Pass(c, &r, &t_pen, &fc90);
    const double p = Rope_Factor(c);

    Vm_Lateral_State lateral{};
    if (const int code = Vm_Calc_Lateral_Capacity(&c, p, f_ax_first, &r, &lateral)) return code;

    double increase = 1.0;
    if ((c.increase_9_2_4_2 || c.increase_2) && c.material_1 != MAT_FERMACELL &&
        Vm_Is_Nail_Staple_Or_Screw(c.kind)) {
        increase = 1.2;
        r.f_v_rk_pin *= increase;
        r.f_v_rd_pin *= increase;
    }

    // Second pass with the geometry the lateral step left: the final F_ax,Rk
    // and rope share.
    const double f_ax = Axial_Pass(c, &r, &t_pen, &fc90);
    const double crown = Staple_Across(c) ? 0.7 : 1.0;
    const double legs = lateral.legs;
    r.legs = legs;
    r.crown_factor = crown;
    r.edge_increase = increase;
    r.f_v_rk_leg = legs > 0.0 ? Num_Finite_Or_Zero(lateral.f_v_lateral / legs) : 0.0;
    double share = 0.0;
    // The pin part divided by the partial factor(s) of its modes, when the
    // modes decide it (-1: f_v_rk_pin / gamma_m_pin): a plate in between
    // under DIN 1052 interpolates the design values of a thin and a thick
    // mode whose factors differ.
    double divided = -1.0;
    if (lateral.modes.count > 0 && (p != 0.0 || lateral.modes.thick_weight > 0.0)) {
        const Vm_Mode_Pick pick = Vm_Pick_Mode_With_Rope(&lateral.modes, p, f_ax / legs);
        if (pick.index >= 0) {
            if (p != 0.0) {
                const int equation = lateral.modes.equation[pick.index];
                r.f_v_rk_pin = pick.johansen * legs * increase * crown;
                r.f_v_rk_leg = pick.johansen;
                r.equation = equation;
                r.gamma_m_pin = Vm_Get_Gamma_M_Of_Equation_Method(equation, c.method);
                share = pick.share * legs * crown;
            }
            if (lateral.modes.thick_weight > 0.0)
                divided = (pick.johansen_divided * increase + pick.share_divided) * legs * crown;
        }
    } else if (p != 0.0 && lateral.modes.count == 0) {
        share = Vm_Calc_Rope_Effect(c, lateral.f_v_lateral, t_pen, fc90, &r) * crown;
    }
    r.rope_effect = Num_Finite_Or_Zero(share);

    r.f_v_rk_pin += r.rope_effect;
    // The bearing of an aluminium member bounds the pin with its rope share.
    const bool alu_bound = r.alu_f_b_rk > 0.0 && r.f_v_rk_pin > r.alu_f_b_rk;
    if (alu_bound) {
        r.rope_effect = std::max(0.0, r.rope_effect - (r.f_v_rk_pin - r.alu_f_b_rk));
        r.f_v_rk_pin = r.alu_f_b_rk;
        r.equation = 30;
        r.gamma_m_pin = r.alu_gamma;
        divided = -1.0;
    }
    r.f_v_rk = r.f_v_rk_pin + r.f_v_rk_connector;
    const double root_k = std::sqrt(std::max(r.k_mod_1 * r.k_mod_2, 0.0));
    if (c.method == 0 || c.method == 1) {
        const double effective = divided > 0.0 ? r.f_v_rk_pin / divided : 0.0;
        if (c.method == 1 && std::isfinite(effective) && effective > 0.0 &&
            std::fabs(effective - r.gamma_m_pin) > 1e-9 * effective) {
            // The two sides' factors differ: the factor shown is the one that
            // leads from F_v,Rk to F_v,Rd (between the two).
            r.f_v_rd_pin = root_k * divided;
            r.gamma_m_pin = effective;
        } else {
            r.f_v_rd_pin = r.gamma_m_pin > 0.0 ? root_k * r.f_v_rk_pin / r.gamma_m_pin
                                               : root_k * r.f_v_rd_pin;
        }
    } else if (c.method == 2) {
        if (lateral.design_modes.count > 0) {
            // The failure modes with design values, each with its design rope
            // share min(F_ax,Rd / 4, p F_mode,d) (EN 1995-1-1 8.2.2(2) with
            // design values): the same choice as the characteristic one.
            const double f_ax_d = r.f_ax_rk > 0.0 ? std::max(r.f_ax_rd, 0.0) : 0.0;
            const Vm_Mode_Pick pick =
                Vm_Pick_Mode_With_Rope(&lateral.design_modes, p, f_ax_d / legs);
            if (pick.index >= 0) {
                r.f_v_rd_pin = (pick.johansen * increase + pick.share) * legs * crown;
                r.equation_d = lateral.design_modes.equation[pick.index];
            }
        } else {
            // The design-value routine gives the pin part with design values;
            // the rope share is a characteristic value and takes the
            // connection factor (the pin part's factor is 1 in this method).
            const double gamma = std::max(r.gamma_m_pin, Vm_Get_Gamma_M_Connection());
            r.f_v_rd_pin += gamma > 0.0 ? root_k * r.rope_effect / gamma : 0.0;
        }
    }
    if (r.alu_f_b_rd > 0.0 && r.f_v_rd_pin > r.alu_f_b_rd) {
        r.f_v_rd_pin = r.alu_f_b_rd;
        if (c.method == 2) r.equation_d = 30;
    }
    r.f_v_rd_connector =
        r.gamma_m_connector > 0.0 ? root_k * r.f_v_rk_connector / r.gamma_m_connector : 0.0;
    r.f_v_rd = r.f_v_rd_pin + r.f_v_rd_connector;

    if (c.result_in_kn) To_Kilonewton(&r);
    return lateral.return_code;
}
