// Fastener and material predicates and the small screw operations.
#include "connections/vm_predicates.h"

#include <cmath>

namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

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

int Vm_Is_SPAX_Screw(int kind) { return (In(kind, 11, 13) || kind == 44) ? 1 : 0; }

int Vm_Is_ASSY_Screw(int kind) { return (kind == 14 || kind == 15 || kind == 43) ? 1 : 0; }

int Vm_Is_Nail(int kind) { return (kind == 0 || Vm_Is_Special_Nail_Kind(kind)) ? 1 : 0; }

int Vm_Is_Nail_Or_Screw(int kind) {
    return (kind == 0 || In(kind, 2, 24) || In(kind, 34, 46)) ? 1 : 0;
}

int Vm_Is_Nail_Staple_Or_Screw(int kind) { return (In(kind, 0, 24) || In(kind, 34, 46)) ? 1 : 0; }

int Vm_Is_Nail_Staple_Or_Screw_Copy(int kind) { return Vm_Is_Nail_Staple_Or_Screw(kind); }

int Vm_Is_Connector(int kind) { return (In(kind, 25, 28) || In(kind, 31, 33)) ? 1 : 0; }

int Vm_Is_Fully_Threaded_Screw(int kind, int assy_code, int spax_code) {
    if (In(kind, 13, 15)) return 1;
    if (kind == 43) return In(assy_code, 1, 3) ? 1 : 0;
    if (kind == 44) return (spax_code == 1 || spax_code == 2) ? 1 : 0;
    return 0;
}

int Vm_Is_Countersunk_Screw(int kind, int head_code) {
    if (kind == 11 || kind == 13 || kind == 15) return 1;
    if (kind == 43) return In(head_code, 0, 3) ? 1 : 0;
    if (kind == 44) return (head_code == 2 || head_code == 4) ? 1 : 0;
    return 0;
}

int Vm_Is_Metal_Plate(int type) { return (type == 12 || type == 16) ? 1 : 0; }

int Vm_Is_Board_Material(int type) { return (In(type, 4, 5) || In(type, 7, 9)) ? 1 : 0; }

int Vm_Is_Panel_Or_Product_Material(int type) {
    return (In(type, 4, 11) || type == 18 || type == 19 || In(type, -13, -10)) ? 1 : 0;
}

int Vm_Is_LVL_Material(int type) {
    return (type == -11 || type == 10 || type == 11 || In(type, 17, 19)) ? 1 : 0;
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
    if (!(In(kind, 2, 15) || kind == 43 || kind == 44)) return 0;
    return d > 6.001 ? 30 : 0;
}

Vm_Connection* Vm_Apply_User_Screw_Assy(Vm_Connection* connection) {
    if (connection && connection->kind == 43) Apply_User_Screw(connection, connection->user_screw_assy);
    return connection;
}

Vm_Connection* Vm_Apply_User_Screw_Spax(Vm_Connection* connection) {
    if (connection && connection->kind == 44) Apply_User_Screw(connection, connection->user_screw_spax);
    return connection;
}
