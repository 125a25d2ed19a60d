// Lateral capacity of one connection: the pin checks and geometry
// adjustments, the routine by fastener kind, materials and method, the
// partial factor of the pin part and the aluminium bearing check.
#include "connections/vm_dispatch.h"

#include <algorithm>
#include <cmath>

#include "catalogues/alguete.h"
#include "catalogues/kind_codes.h"
#include "catalogues/zorvextr/stguete.h"
#include "connections/vm_embed.h"
#include "connections/vm_johansen.h"
#include "catalogues/vmdat.h"
#include "connections/vm_connectors.h"
#include "connections/vm_kser.h"
#include "connections/vm_penetration.h"
#include "connections/vm_plate_johansen.h"
#include "connections/vm_plates.h"
#include "connections/vm_predicates.h"
#include "connections/vm_simplified.h"

namespace {

constexpr double kDegToRad = 0.017453292519944444;

bool Exact(int method) { return method == 1 || method == 2; }

// f_u of the pin for the plate and bolt routines: the steel grade's when one
// is chosen, else the wire strength.
double Pin_Steel_Strength(const Vm_Connection& c) {
    if (c.steel_grade >= 0) {
        const Stahl_Grade_Row* row = Stahl_Get_Grade(c.steel_grade);
        if (row) return row->f_u;
    }
    return c.f_uk;
}

// The exact pair between two non-metal members: the characteristic form
// with the rope share per failure mode, then the design-value form. legs 2
// for a staple, whose two legs each carry the per-leg modes.
int Exact_Timber(const Vm_Connection& c, double f_u, double legs, double rope_factor,
                 double f_ax, Vm_Result* r, Vm_Lateral_State* state) {
    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c.material_record);
    const double alpha_1 = c.load_grain_angle_1 * kDegToRad;
    const double alpha_2 = c.load_grain_angle_2 * kDegToRad;
    Vm_Calc_Johansen_Timber_Rope(c.method, c.shear_planes, c.d, c.length, c.axis_grain_angle,
                                 c.predrilled, c.steel_kind, c.fitted_hole, c.use_thread_diameter,
                                 c.kind, alpha_1, alpha_2, c.t1, c.t2, r->rho_k_1, r->rho_k_2,
                                 c.material_1, c.material_2, c.grade_1, c.grade_2, f_u, &user,
                                 rope_factor, f_ax / legs, r, &state->modes);
    r->f_v_rk_pin *= legs;
    r->rope_effect *= legs;
    state->legs = legs;
    const int code = Vm_Calc_Johansen_Timber_2_Modes(
        c.gamma_m_1, c.gamma_m_2, c.gamma_m_connection, r->k_mod_1, r->k_mod_2, c.shear_planes,
        c.d, c.length, c.axis_grain_angle, c.predrilled, c.steel_kind, c.fitted_hole,
        c.use_thread_diameter, c.kind, alpha_1, alpha_2, c.t1, c.t2, r->rho_k_1, r->rho_k_2,
        c.material_1, c.material_2, c.grade_1, c.grade_2, f_u, &user, r, &state->design_modes);
    r->f_v_rd_pin *= legs;
    if (code > 0) return code;
    state->return_code = code;
    return 0;
}

// The exact pair with the plate as member 1 on the whole working record; the
// failure modes go to the driver for its choice with the final F_ax,Rk.
int Exact_Plate_Member_1(const Vm_Connection& c, Vm_Result* r, Vm_Lateral_State* state) {
    Vm_Calc_Johansen_Plate_Timber_Modes(c, r, &state->modes);
    const int code = Vm_Calc_Johansen_Plate_Timber_2_Modes(c, r, &state->design_modes);
    if (code > 0) return code;
    state->return_code = code;
    return 0;
}

// The exact pair with the plate as central member 2.
int Exact_Plate_Member_2(const Vm_Connection& c, double f_u, Vm_Result* r,
                         Vm_Lateral_State* state) {
    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c.material_record);
    const double alpha_1 = c.load_grain_angle_1 * kDegToRad;
    Vm_Calc_Johansen_Timber_Plate_Modes(c.method, c.d, c.kind, c.predrilled, c.steel_kind,
                                        c.use_thread_diameter, c.fitted_hole, alpha_1, c.t1,
                                        r->rho_k_1, c.material_1, c.grade_1, f_u, &user, r,
                                        &state->modes);
    const int code = Vm_Calc_Johansen_Timber_Plate_2_Modes(
        c.gamma_m_1, c.gamma_m_2, c.gamma_m_connection, r->k_mod_1, c.d, c.kind, c.predrilled,
        c.steel_kind, c.use_thread_diameter, c.fitted_hole, alpha_1, c.t1, r->rho_k_1,
        c.material_1, c.grade_1, f_u, r, &user, &state->design_modes);
    if (code > 0) return code;
    state->return_code = code;
    return 0;
}

// The simplified thick-plate capacity beside a plate as member 2.
double Simplified_Plate_Member_2(const Vm_Connection& c, double f_u, Vm_Result* r) {
    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c.material_record);
    return Vm_Calc_Thick_Plate_Capacity(c.kind, c.d, c.t1, c.predrilled, c.steel_kind,
                                        c.fitted_hole, c.use_thread_diameter,
                                        c.load_grain_angle_1 * kDegToRad, f_u, c.material_1,
                                        c.grade_1, r->rho_k_1, &user, nullptr, r);
}

// Aluminium bearing of the pin (diameter d) in member m. When it governs, the
// pin part is the bearing capacity whatever the axial capacity: the driver's
// second choice then sees only that value, which carries no rope share, and
// the design value of the bearing.
void Alu_Bearing(const Vm_Connection& c, double d, int member, Vm_Result* r,
                 Vm_Lateral_State* state) {
    Vm_Connection pin = c;
    pin.d = d;
    Vm_Check_Alu_Bearing(&pin, member, r);
    if (r->equation_d == 30) state->design_modes = Vm_Mode_Set{};
    if (r->equation != 30) return;
    state->modes = Vm_Mode_Set{};
    Vm_Mode_Set_Add(&state->modes, 30, r->f_v_rk_pin, r->gamma_m_pin);
    if (c.method != 2) r->f_v_rd_pin = r->alu_f_b_rd;
}

// The simplified routine of a pin fastener by the table of rows (the metal
// plate rows are handled before).
double Simplified_Pin(const Vm_Connection& c, Vm_Result* r) {
    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c.material_record);
    const double a1 = c.load_grain_angle_1 * kDegToRad;
    const double a2 = c.load_grain_angle_2 * kDegToRad;
    const double rho_1 = r->rho_k_1, rho_2 = r->rho_k_2;
    const int m1 = c.material_1, m2 = c.material_2, g1 = c.grade_1, g2 = c.grade_2;
    const int n = c.shear_planes;
    if (m1 == 9 && c.kind == VMKAT_STAPLE)
        return Vm_Calc_Fermacell_Staple_Capacity(c.d, c.length, c.f_uk, 0, c.t1, c.t2, rho_1,
                                                 rho_2, m1, m2, g1, g2, r);
    if (m1 == 9)
        return Vm_Calc_Fermacell_Nail_Capacity(c.d, c.length, c.f_uk, c.predrilled, 0, c.t1, c.t2,
                                               rho_1, rho_2, m1, m2, g1, g2, r);
    if (c.kind == VMKAT_STAPLE)
        return Vm_Calc_Staple_Capacity_Simplified(n, c.d, c.length, c.f_uk, 0, c.t1, c.t2, rho_1,
                                                  rho_2, m1, m2, g1, g2, &user, &user, r);
    if (Vm_Is_Wood_Screw(c.kind))
        return Vm_Calc_Screw_Capacity_Simplified(n, c.d, c.length, c.f_uk, c.predrilled,
                                                 c.steel_kind, 0, c.t1, c.t2, rho_1, rho_2, a1,
                                                 a2, m1, m2, g1, g2, &user, &user, r);
    if ((c.kind >= VMKAT_SPAX_COUNTERSUNK && c.kind <= VMKAT_ASSY_COUNTERSUNK) || c.kind == VMKAT_USER_ASSY ||
        c.kind == VMKAT_USER_SPAX)
        return Vm_Calc_Approval_Screw_Capacity_Simplified(
            n, c.kind, c.d, c.length, c.axis_grain_angle, c.predrilled, c.steel_kind, 0, c.t1,
            c.t2, rho_1, rho_2, a1, a2, m1, m2, g1, g2, &user, &user, r);
    if (Vm_Is_Panel_Or_Product_Material(m1) != Vm_Is_Panel_Or_Product_Material(m2))
        return Vm_Calc_Panel_Nail_Capacity_Simplified(n, c.d, c.length, c.f_uk, c.predrilled,
                                                      c.steel_kind, 0, c.t1, c.t2, rho_1, rho_2,
                                                      a1, a2, m1, m2, g1, g2, &user, &user, r);
    return Vm_Calc_Nail_Capacity_Simplified(n, c.d, c.length, c.f_uk, c.predrilled, 0, c.t1, c.t2,
                                            rho_1, rho_2, a1, a2, m1, m2, g1, g2, &user, &user, r);
}

// Checks of step 4 of the pin kinds: VM_ERROR_DEPTH_BELOW_4D,
// VM_ERROR_TOO_SHORT_DOUBLE_SHEAR, VM_ERROR_TOO_SHORT or 0.
int Penetration_Check(const Vm_Connection& c, const Vm_Result& r, int pen_case) {
    const double four_d = 4.0 * c.d;
    if (c.shear_planes == 1) {
        if (r.penetration_case == 0 && r.penetration_eff < four_d) return VM_ERROR_DEPTH_BELOW_4D;
    } else if (c.shear_planes == 2) {
        if (r.penetration_case == 1)
            return r.penetration_eff < four_d ? VM_ERROR_DEPTH_BELOW_4D
                                              : VM_ERROR_TOO_SHORT_DOUBLE_SHEAR;
        if (r.penetration_case < 1) return VM_ERROR_TOO_SHORT_DOUBLE_SHEAR;
    }
    if (pen_case == 0) return VM_ERROR_TOO_SHORT;
    return 0;
}

int Pin_Lateral(Vm_Connection* c, double rope_factor, double f_ax, Vm_Result* r,
                Vm_Lateral_State* state) {
    if (c->kind == VMKAT_STAPLE) c->f_uk = std::max(c->f_uk, 800.0);
    if (c->d <= 0.0 || c->length <= 0.0) return 0;

    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c->material_record);
    const int pen_case = Vm_Calc_Thickness_Reduction(
        c->kind, c->f_uk, c->shear_planes, c->d, c->length, c->axis_grain_angle, c->predrilled,
        c->steel_kind, 0, 0, c->t1, c->t2, r->rho_k_1, r->rho_k_2, c->material_1, c->material_2,
        c->grade_1, c->grade_2, &user, &user, &r->penetration_eff, &r->penetration_case, nullptr,
        &r->t_req_1, &r->t_req_2);
    c->d_ef = c->d;
    if (const int code = Penetration_Check(*c, *r, pen_case)) return code;
    Vm_Adjust_Pin_Geometry(c, r);

    // The rows of the table, the first that fits.
    const bool plate_1 = Vm_Is_Metal_Plate(c->material_1) != 0;
    const bool plate_2 = Vm_Is_Metal_Plate(c->material_2) != 0;
    if (Exact(c->method)) {
        int code = 0;
        if (c->kind == VMKAT_STAPLE) {
            code = Exact_Timber(*c, c->f_uk, 2.0, rope_factor, f_ax, r, state);
        } else if (plate_2) {
            code = Exact_Plate_Member_2(*c, Pin_Steel_Strength(*c), r, state);
            if (!code) Alu_Bearing(*c, c->d, 2, r, state);
        } else if (!plate_1) {
            code = Exact_Timber(*c, c->f_uk, 1.0, rope_factor, f_ax, r, state);
        } else {
            code = Exact_Plate_Member_1(*c, r, state);
            if (!code) Alu_Bearing(*c, c->d, 1, r, state);
        }
        if (code) return code;
    } else if (c->material_1 != MAT_FERMACELL && plate_1) {
        r->f_v_rk_pin = Vm_Calc_Plate_Fastener_Capacity_Simplified(
            c->kind, c->shear_planes, c->d, c->length, c->axis_grain_angle, c->t2, c->predrilled,
            c->steel_kind, c->t1, c->load_grain_angle_2 * kDegToRad, c->f_uk, c->material_1,
            c->material_2, c->grade_1, c->grade_2, r->rho_k_2, r);
        Alu_Bearing(*c, c->d, 1, r, state);
        r->gamma_m_pin = Vm_Get_Simplified_Gamma_M(c->method, r->equation);
    } else if (c->material_1 != MAT_FERMACELL && plate_2) {
        r->f_v_rk_pin = Simplified_Plate_Member_2(*c, Pin_Steel_Strength(*c), r);
        r->gamma_m_pin = Vm_Get_Simplified_Gamma_M(c->method, r->equation);
        Alu_Bearing(*c, c->d, 2, r, state);
    } else {
        r->f_v_rk_pin = Simplified_Pin(*c, r);
        r->gamma_m_pin = Vm_Get_Simplified_Gamma_M(c->method, r->equation);
    }
    r->f_v_rk = r->f_v_rk_pin;
    return 0;
}

// The pin of a joint with a metal plate as member 1: a dowel or bolt, or the
// bolt (bolt_d) of a toothed-plate connector. The plate is classified with
// the working d_ef.
int Plate_Member_1_Pin(Vm_Connection* c, double pin_d, Vm_Result* r, Vm_Lateral_State* state) {
    if (Exact(c->method)) {
        if (const int code = Exact_Plate_Member_1(*c, r, state)) return code;
    } else {
        const double d_class = c->d_ef > 0.0 ? c->d_ef : pin_d;
        r->f_v_rk_pin = Vm_Calc_Plate_Joint_Capacity(
            c->kind, c->shear_planes, pin_d, d_class, c->t2, c->predrilled, c->steel_kind,
            c->fitted_hole, c->use_thread_diameter, c->t1, c->load_grain_angle_2 * kDegToRad,
            Pin_Steel_Strength(*c), c->material_1, c->material_2, c->grade_1, c->grade_2,
            r->rho_k_2, r);
        r->gamma_m_pin = Vm_Get_Simplified_Gamma_M(c->method, r->equation);
    }
    Alu_Bearing(*c, pin_d, 1, r, state);
    return 0;
}

// Dowels and bolts.
int Dowel_Lateral(Vm_Connection* c, double rope_factor, double f_ax, Vm_Result* r,
                  Vm_Lateral_State* state) {
    c->d_ef = c->d;
    const double G = Pin_Steel_Strength(*c);
    if (Vm_Is_Metal_Plate(c->material_1)) {
        if (const int code = Plate_Member_1_Pin(c, c->d, r, state)) return code;
    } else if (Vm_Is_Metal_Plate(c->material_2)) {
        if (Exact(c->method)) {
            if (const int code = Exact_Plate_Member_2(*c, G, r, state)) return code;
        } else {
            r->f_v_rk_pin = Simplified_Plate_Member_2(*c, G, r);
            r->gamma_m_pin = Vm_Get_Simplified_Gamma_M(c->method, r->equation);
        }
        Alu_Bearing(*c, c->d, 2, r, state);
    } else if (Exact(c->method)) {
        const int code = Exact_Timber(*c, G, 1.0, rope_factor, f_ax, r, state);
        if (code) return code;
    } else {
        const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c->material_record);
        // Only a bolt sits in a hole of d + 1 mm; a dowel is embedded at d,
        // as in the exact method and in the thickness it needs.
        const int no_clearance = c->kind == VMKAT_BOLT ? c->fitted_hole : 1;
        r->f_v_rk_pin = Vm_Calc_Dowel_Capacity_Simplified(
            c->shear_planes, c->d, c->steel_kind, no_clearance, c->use_thread_diameter, c->t1,
            c->t2, r->rho_k_2, r->rho_k_1, c->material_1, c->material_2, c->grade_1, c->grade_2, G,
            c->load_grain_angle_1 * kDegToRad, c->load_grain_angle_2 * kDegToRad, &user, &user,
            r);
        r->gamma_m_pin = Vm_Get_Simplified_Gamma_M(c->method, r->equation);
    }
    r->f_v_rk = r->f_v_rk_pin;
    r->penetration_case = c->shear_planes == 2 ? 2 : 1;
    return 0;
}

// The bolt of a toothed-plate connector between two non-metal members: a
// bolt of diameter bolt_d.
int Toothed_Bolt_In_Timber(const Vm_Connection& c, double rope_factor, double f_ax,
                           Vm_Result* r, Vm_Lateral_State* state) {
    Vm_Connection bolt = c;
    bolt.kind = VMKAT_BOLT;
    bolt.d = c.bolt_d;
    const double G = Pin_Steel_Strength(c);
    if (Exact(c.method)) return Exact_Timber(bolt, G, 1.0, rope_factor, f_ax, r, state);
    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c.material_record);
    r->f_v_rk_pin = Vm_Calc_Dowel_Capacity_Simplified(
        c.shear_planes, c.bolt_d, c.steel_kind, c.fitted_hole, c.use_thread_diameter, c.t1, c.t2,
        r->rho_k_2, r->rho_k_1, c.material_1, c.material_2, c.grade_1, c.grade_2, G,
        c.load_grain_angle_1 * kDegToRad, c.load_grain_angle_2 * kDegToRad, &user, &user, r);
    r->gamma_m_pin = Vm_Get_Simplified_Gamma_M(c.method, r->equation);
    return 0;
}

// Split ring, shear plate and toothed plates: the connector part, and for
// the toothed plates the bolt as pin part.
int Connector_Lateral(Vm_Connection* c, double rope_factor, double f_ax, Vm_Result* r,
                      Vm_Lateral_State* state) {
    const int kind = c->kind;
    const double he = VmKat_Get_Connector_Value(kind, c->catalogue_row, "he");
    if (kind == VMKAT_RING_A1) {
        // The grain angle whose factor is smaller; member 2's on a tie.
        const double k_1 = Vm_Calc_Connector_Angle_Factor(c->d, c->load_grain_angle_1);
        const double k_2 = Vm_Calc_Connector_Angle_Factor(c->d, c->load_grain_angle_2);
        const double alpha = k_1 < k_2 ? c->load_grain_angle_1 : c->load_grain_angle_2;
        r->f_v_rk_connector = Vm_Calc_Ring_Connector_Capacity(
            c->d, he, alpha, c->t1, c->t2, std::min(r->rho_k_1, r->rho_k_2), r);
        r->gamma_m_connector = c->gamma_m_1;
    } else if (kind == VMKAT_SHEAR_PLATE_B1) {
        r->f_v_rk_connector = Vm_Calc_Connector_B1_Capacity(c->d, he, c->load_grain_angle_2, c->t1,
                                                            c->t2, r->rho_k_2, r);
        r->gamma_m_connector = c->gamma_m_1;
    } else if (Vm_Is_Toothed_Plate(kind)) {
        const bool plate_1 = Vm_Is_Metal_Plate(c->material_1) != 0;
        const int code = plate_1 ? Plate_Member_1_Pin(c, c->bolt_d, r, state)
                                 : Toothed_Bolt_In_Timber(*c, rope_factor, f_ax, r, state);
        if (code) return code;
        const double dc = VmKat_Get_Diameter(kind, c->catalogue_row);
        r->f_v_rk_connector =
            plate_1 ? Vm_Calc_Toothed_Plate_Capacity_Steel(kind, dc, c->bolt_d, he, c->t2,
                                                           r->rho_k_2, r)
                    : Vm_Calc_Toothed_Plate_Capacity(kind, dc, c->bolt_d, he, c->t1, c->t2,
                                                     std::min(r->rho_k_1, r->rho_k_2), r);
        r->gamma_m_connector = std::max(c->gamma_m_1, c->gamma_m_2);
    } else {
        return 0;
    }
    r->penetration_case = c->shear_planes == 2 ? 2 : 1;
    return 0;
}

}  // namespace

void Vm_Adjust_Pin_Geometry(Vm_Connection* c, const Vm_Result* result) {
    if (!c || !result) return;
    const Vm_Result& r = *result;
    const double sin_a = std::sin(c->axis_grain_angle * kDegToRad);
    const bool special = Vm_Is_Special_Nail_Kind(c->kind) != 0;
    if (c->d > c->dk) c->dk = c->d;
    if (c->shear_planes == 1) {
        const double t_pen = std::min(c->t2, r.penetration_eff);
        if (!(special && t_pen > c->length) && c->t1 + t_pen < c->length * sin_a && sin_a > 0.0)
            c->length = (c->t1 + t_pen) / sin_a;
    } else if (c->shear_planes == 2) {
        if (!(special && c->length < c->t2) && sin_a > 0.0 &&
            r.penetration_eff < c->t1 / sin_a)
            c->length = c->length - (c->t1 / sin_a - r.penetration_eff);
    }
    c->l_ef = std::min(c->l_ef, c->length);
}

double Vm_Get_Simplified_Gamma_M(int method, int equation) {
    if (equation == 30 && Vm_Alu_Factors) return Vm_Alu_Factors->gamma_m_bearing;
    if (method == 0) return 1.1;
    return Vm_Get_Gamma_M_Connection();
}

void Vm_Check_Alu_Bearing(const Vm_Connection* c, int member, Vm_Result* r) {
    if (!c || !r || !Vm_Alu_Factors) return;
    const int type = member == 1 ? c->material_1 : c->material_2;
    if (type != MAT_ALUBLECH) return;
    const int grade = member == 1 ? c->grade_1 : c->grade_2;
    const double t = member == 1 ? c->t1 : c->t2;
    r->alu_gamma = Vm_Alu_Factors->gamma_m_bearing;
    r->alu_f_u = Alu_Get_Fu(grade);
    r->alu_f_b_rk = Vm_Calc_Steel_Plate_Bearing(c->d, c->fitted_hole, r->alu_f_u * c->d * t,
                                                &r->alu_k1, &r->alu_alpha_b);
    r->alu_f_b_rd = r->alu_gamma > 0.0 ? r->alu_f_b_rk / r->alu_gamma : 0.0;
    if (r->alu_f_b_rk < r->f_v_rk_pin) {
        r->f_v_rk_pin = r->alu_f_b_rk;
        r->equation = 30;
        r->gamma_m_pin = r->alu_gamma;
    }
    if (r->alu_f_b_rd < r->f_v_rd_pin) {
        r->f_v_rd_pin = r->alu_f_b_rd;
        r->equation_d = 30;
    }
}

int Vm_Calc_Lateral_Capacity(Vm_Connection* working, double rope_factor, double f_ax,
                             Vm_Result* result, Vm_Lateral_State* state) {
    if (!working || !result || !state) return VM_ERROR_LATERAL_NOT_DETERMINABLE;
    *state = Vm_Lateral_State{};
    state->legs = 1.0;
    const int kind = working->kind;
    int code = 0;
    if (Vm_Is_Nail_Staple_Or_Screw(kind))
        code = Pin_Lateral(working, rope_factor, f_ax, result, state);
    else if (kind == VMKAT_DOWEL || kind == VMKAT_BOLT)
        code = Dowel_Lateral(working, rope_factor, f_ax, result, state);
    else if (Vm_Is_Connector(kind))
        code = Connector_Lateral(working, rope_factor, f_ax, result, state);
    state->f_v_lateral = result->f_v_rk_pin;
    return code;
}
