// Connections and results of the axial-capacity tests: two C24 members
// (rho_k 350), fastener axis across the grain, no washer, gamma_M 1.3 and
// k_mod 0.9 on both sides. Fields a routine must not touch when it ends on a
// finding carry a sentinel.
#pragma once
#include "connections/vm_records.h"

constexpr double kSentinel = -12345.0;

inline Vm_Connection Axial_Connection(int kind, double d, double dk) {
    Vm_Connection c;
    Vm_Clear_Connection(&c);
    c.kind = kind;
    c.d = d;
    c.dk = dk;
    c.material_1 = 0;
    c.grade_1 = 5;
    c.material_2 = 0;
    c.grade_2 = 5;
    c.t1 = 30;
    c.t2 = 300;
    c.axis_grain_angle = 90;
    c.washer_diameter = -1;
    c.gamma_m_1 = 1.3;
    c.gamma_m_2 = 1.3;
    c.fastener_count = 1;
    c.shear_planes = 1;
    c.steel_grade = -1;
    c.moisture_content = 12;
    c.crown_angle_1 = 90;
    c.crown_angle_2 = 90;
    return c;
}

// Member 1 of material type with its own density (user-defined record; the
// record serves member 2 too when that is user-defined).
inline void Set_Member_1(Vm_Connection* c, int type, double rho_k, double t) {
    c->material_1 = type;
    c->grade_1 = -999;
    c->material_record.density = rho_k;
    c->t1 = t;
}

inline Vm_Result Axial_Result(double rho_1 = 350, double rho_2 = 350) {
    Vm_Result r;
    Vm_Reset_Result(&r);
    r.rho_k_1 = rho_1;
    r.rho_k_2 = rho_2;
    r.k_mod_1 = 0.9;
    r.k_mod_2 = 0.9;
    r.hint_code = 0;
    r.ax_withdrawal = kSentinel;
    r.withdrawal_parameter = kSentinel;
    r.f_ax_rd = kSentinel;
    r.comp_c_h = kSentinel;
    return r;
}
