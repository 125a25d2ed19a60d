// Fastener and material predicates and the small screw operations.
#include "connections/vm_predicates.h"

#include <cmath>

#include "catalogues/kind_codes.h"
#include "support/numtool.h"

namespace {

void Apply_User_Screw(Vm_Connection* c, const Vm_User_Screw& s) {
    c->steel_kind = s.steel_kind;
    c->washer_diameter = s.washer != 0 ? s.washer_diameter : -1.0;
    c->d = s.d;
    c->d1 = s.d1;
    c->dk = s.dk;
    c->length = s.length;
    c->axis_grain_angle = s.axis_grain_angle;
    c->l_ef = s.l_ef;
}

}  // namespace

int Vm_Is_SPAX_Screw(int kind) {
    return (Num_In_Range(kind, VMKAT_SPAX_COUNTERSUNK, VMKAT_SPAX_FULL_THREAD) || kind == VMKAT_USER_SPAX)
               ? 1
               : 0;
}

int Vm_Is_Approval_Screw(int kind) { return (Vm_Is_SPAX_Screw(kind) || Vm_Is_ASSY_Screw(kind)) ? 1 : 0; }

int Vm_Is_ASSY_Screw(int kind) {
    return (kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK || kind == VMKAT_USER_ASSY)
               ? 1
               : 0;
}

int Vm_Is_Nail(int kind) { return (kind == VMKAT_NAIL || Vm_Is_Special_Nail_Kind(kind)) ? 1 : 0; }

int Vm_Is_Nail_Or_Screw(int kind) {
    return (kind == VMKAT_NAIL || Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_SPECIAL_NAIL_3C) ||
            Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SIMPSON_CSA))
               ? 1
               : 0;
}

int Vm_Is_Nail_Staple_Or_Screw(int kind) {
    return (Num_In_Range(kind, VMKAT_NAIL, VMKAT_SPECIAL_NAIL_3C) ||
            Num_In_Range(kind, VMKAT_SPECIAL_NAIL_1D, VMKAT_SIMPSON_CSA))
               ? 1
               : 0;
}

int Vm_Is_Nail_Staple_Or_Screw_Copy(int kind) { return Vm_Is_Nail_Staple_Or_Screw(kind); }

int Vm_Is_Connector(int kind) {
    return (Num_In_Range(kind, VMKAT_RING_A1, VMKAT_TOOTHED_C10) ||
            Num_In_Range(kind, VMKAT_SHEAR_PLATE_B1, VMKAT_TOOTHED_C11))
               ? 1
               : 0;
}

int Vm_Is_Screw_Kind(int kind) {
    return (Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_ASSY_COUNTERSUNK) || kind == VMKAT_USER_ASSY ||
            kind == VMKAT_USER_SPAX)
               ? 1
               : 0;
}

int Vm_Is_Ring_Or_Toothed_Connector(int kind) { return kind >= VMKAT_RING_A1 && kind <= VMKAT_TOOTHED_C10 ? 1 : 0; }

int Vm_Is_Toothed_Plate(int kind) {
    return ((kind >= VMKAT_TOOTHED_C1 && kind <= VMKAT_TOOTHED_C10) || kind == VMKAT_TOOTHED_C2 ||
            kind == VMKAT_TOOTHED_C11)
               ? 1
               : 0;
}

int Vm_Is_Fully_Threaded_Screw(int kind, int assy_code, int spax_code) {
    if (Num_In_Range(kind, VMKAT_SPAX_FULL_THREAD, VMKAT_ASSY_COUNTERSUNK)) return 1;
    if (kind == VMKAT_USER_ASSY) return Num_In_Range(assy_code, 1, 3) ? 1 : 0;
    if (kind == VMKAT_USER_SPAX) return (spax_code == 1 || spax_code == 2) ? 1 : 0;
    return 0;
}

int Vm_Is_Countersunk_Screw(int kind, int head_code) {
    if (kind == VMKAT_SPAX_COUNTERSUNK || kind == VMKAT_SPAX_FULL_THREAD || kind == VMKAT_ASSY_COUNTERSUNK)
        return 1;
    if (kind == VMKAT_USER_ASSY) return Num_In_Range(head_code, 0, 3) ? 1 : 0;
    if (kind == VMKAT_USER_SPAX) return (head_code == 2 || head_code == 4) ? 1 : 0;
    return 0;
}

int Vm_Is_Metal_Plate(int type) { return (type == MAT_STAHLBLECH || type == MAT_ALUBLECH) ? 1 : 0; }

int Vm_Is_Board_Material(int type) {
    return (Num_In_Range(type, MAT_OSB, MAT_GIPSKARTON) || Num_In_Range(type, MAT_SPANPLATTE, MAT_FERMACELL))
               ? 1
               : 0;
}

int Vm_Is_Panel_Or_Product_Material(int type) {
    return (Num_In_Range(type, MAT_OSB, MAT_KERTO_Q) || type == MAT_BAUBUCHE_PLATTE ||
            type == MAT_STEICO_LVL || Num_In_Range(type, MAT_STEICO_JOIST, MAT_NADELHOLZ_OHNE_KLASSE))
               ? 1
               : 0;
}

int Vm_Is_LVL_Material(int type) {
    return (type == MAT_STEICO_GLVL || type == MAT_KERTO_S || type == MAT_KERTO_Q ||
            Num_In_Range(type, MAT_GL75, MAT_STEICO_LVL))
               ? 1
               : 0;
}

double Vm_Get_Screw_Table_Diameter(int variant, double d) {
    struct Row {
        double d, variant_1, other;
    };
    static const Row rows[] = {{4.0, 3.0, 2.5}, {4.5, 3.5, 2.5}, {5.0, 3.5, 3.0},
                               {6.0, 4.0, 4.0}, {7.0, 5.0, 4.0}, {8.0, 6.0, 5.0},
                               {10.0, 7.0, 6.0}, {12.0, 8.0, 7.0}, {14.0, 9.0, 8.0}};
    for (const Row& r : rows)
        if (std::fabs(d - r.d) <= 0.1) return variant == 1 ? r.variant_1 : r.other;
    return -1.0;
}

int Vm_Get_Screw_Limit_By_Diameter(int kind, double d) {
    if (!(Num_In_Range(kind, VMKAT_SCREW_1A, VMKAT_ASSY_COUNTERSUNK) || kind == VMKAT_USER_ASSY ||
          kind == VMKAT_USER_SPAX))
        return 0;
    return d > 6.001 ? 30 : 0;
}

Vm_Connection* Vm_Apply_User_Screw_Assy(Vm_Connection* connection) {
    if (connection && connection->kind == VMKAT_USER_ASSY)
        Apply_User_Screw(connection, connection->user_screw_assy);
    return connection;
}

Vm_Connection* Vm_Apply_User_Screw_Spax(Vm_Connection* connection) {
    if (connection && connection->kind == VMKAT_USER_SPAX)
        Apply_User_Screw(connection, connection->user_screw_spax);
    return connection;
}

int Vm_Is_Steico_LVL(int type) { return (type == MAT_STEICO_LVL || type == MAT_STEICO_GLVL) ? 1 : 0; }
