// Geometry check of a connection: the rules of each fastener group in the
// order in which they are reported.
#include "connections/vm_geometry.h"

#include <cmath>

#include "catalogues/holzgueten.h"
#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "catalogues/vmdat.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

bool Solid(int type) { return Vm_Is_Solid_Timber(type) != 0; }
bool Timber(int type) { return Vm_Is_Timber_Or_Glulam(type) != 0; }
bool Din_Timber(int type) {
    return type == MAT_NADELHOLZ || type == MAT_LAUBHOLZ || type == MAT_BSH_DIN ||
           type == MAT_NADELHOLZ_OHNE_KLASSE;
}
bool Product(int type) { return Num_In_Range(type, MAT_STEICO_JOIST, MAT_NADELHOLZ_OHNE_KLASSE); }

struct Members {
    const Vm_Connection& c;
    double rho_1;
    double rho_2;
    bool en;
    int variant;  // of the annex part; 0 without one
};

// ---- Nails, staples and special nails: the splitting rule -----------------
int Nail_Rules(const Members& m) {
    const Vm_Connection& c = m.c;
    if (Vm_Is_Special_Nail_Kind(c.kind) && m.en && m.variant == 0)
        return VM_ERROR_SPECIAL_NAIL_ANNEX;
    if (c.predrilled) return 0;
    const bool seven = c.min_thickness_rule != 0;
    const double d = c.d;
    const auto required = [&](double rho) {
        return seven ? std::fmax(7.0 * d, (13.0 * d - 30.0) * rho / 400.0)
                     : std::fmax(14.0 * d, (13.0 * d - 30.0) * rho / 200.0);
    };
    if (Solid(c.material_2) && c.t2 < required(m.rho_2)) {
        if (c.shear_planes == 1) return seven ? VM_ERROR_SIDE_2_SPLIT_7D : VM_ERROR_SIDE_2_SPLIT_14D;
        return seven ? VM_ERROR_MIDDLE_SPLIT_7D : VM_ERROR_MIDDLE_SPLIT_14D;
    }
    if (Solid(c.material_1) && c.t1 < required(m.rho_1))
        return seven ? VM_ERROR_SIDE_SPLIT_7D : VM_ERROR_SIDE_SPLIT_14D;
    return 0;
}

// ---- Connectors ---------------------------------------------------------------
int Connector_Depth(const Vm_Connection& c) {
    const double he = VmKat_Get_Connector_Value(c.kind, c.catalogue_row, "he");
    const int planes = c.shear_planes;
    if (Vm_Is_Metal_Plate(c.material_1)) {
        if (planes == 1 && c.t2 < 2.25 * he) return VM_ERROR_SIDE_MEMBER_MIN_HE;
        if (planes == 2 && c.t2 < 3.75 * he) return VM_ERROR_MIDDLE_MEMBER_MIN_HE;
        return 0;
    }
    if (Vm_Is_Metal_Plate(c.material_2)) {
        if (planes == 1 && c.t1 < 2.25 * he) return VM_ERROR_SIDE_MEMBER_MIN_HE;
        if (planes == 2 && c.t1 < 3.75 * he) return VM_ERROR_MIDDLE_MEMBER_MIN_HE;
        return 0;
    }
    if (planes == 1) return c.t1 < 3.0 * he || c.t2 < 2.25 * he ? VM_ERROR_SIDE_MEMBER_MIN_HE : 0;
    if (c.t1 < 3.0 * he) return VM_ERROR_SIDE_MEMBER_MIN_HE;
    if (planes == 2 && c.t2 < 3.75 * he) return VM_ERROR_MIDDLE_MEMBER_MIN_HE;
    return 0;
}

int Connector_Rules(const Members& m) {
    const Vm_Connection& c = m.c;
    const bool ring = c.kind == VMKAT_RING_A1 || c.kind == VMKAT_SHEAR_PLATE_B1;
    const bool class_3 = c.service_class_1 == 3 || c.service_class_2 == 3;
    if (!m.en) {
        if (Num_In_Range(c.kind, VMKAT_TOOTHED_C1, VMKAT_TOOTHED_C10) &&
            (c.material_1 == MAT_LAUBHOLZ || c.material_2 == MAT_LAUBHOLZ))
            return VM_ERROR_PRESSED_DOWEL_HARDWOOD;
        if (m.rho_2 >= 500.0) return VM_ERROR_SPECIAL_DOWEL_DENSITY;
        if (m.rho_1 >= 500.0) {
            if (!Vm_Is_Metal_Plate(c.material_1)) return VM_ERROR_SPECIAL_DOWEL_DENSITY;
            if (!Timber(c.material_2)) return VM_ERROR_SPECIAL_DOWEL_MATERIAL;
        } else if (!Timber(c.material_1) && !Timber(c.material_2)) {
            return VM_ERROR_SPECIAL_DOWEL_MATERIAL;
        }
    }
    if (m.en && m.variant == 0) return ring ? 0 : Connector_Depth(c);
    if (ring) return class_3 ? VM_ERROR_ALU_RING_SERVICE_CLASS : 0;
    return Connector_Depth(c);
}

// ---- SPAX screws ----------------------------------------------------------------
int Spax_Member_1(const Vm_Connection& c) {
    const int t = c.material_1;
    const double d = c.d, t1 = c.t1;
    const bool washer_short = d > 11.9 && c.washer_diameter < c.dk;
    if (Num_In_Range(t, MAT_NADELHOLZ, MAT_BSH_DIN) || t == MAT_FURNIERSCHICHTHOLZ || t == MAT_FREI ||
        t == MAT_OHNE || t == MAT_GL75 || t >= 20 || t < MAT_STEICO_JOIST)
        return t1 < 12.0 ? VM_ERROR_MIN_THICKNESS_ETA : 0;
    switch (t) {
        case MAT_OSB:
        case MAT_SPANPLATTE:
            if (t1 < 1.2 * d || t1 < 8.0) return VM_ERROR_MIN_THICKNESS_ETA;
            return washer_short ? VM_ERROR_WASHER_REQUIRED : 0;
        case MAT_GIPSKARTON:
            return t1 < 1.2 * d ? VM_ERROR_MIN_THICKNESS_ETA : VM_ERROR_SPAX_PLASTERBOARD;
        case MAT_SPERRHOLZ:
            if (t1 < 6.0) return VM_ERROR_MIN_THICKNESS_ETA;
            if (washer_short) return VM_ERROR_WASHER_REQUIRED;
            return t1 < 1.2 * d ? VM_ERROR_SPAX_TIMBER_MIN_1_2D : 0;
        case MAT_FASERPLATTE:
            if (t1 < 1.2 * d || t1 < 6.0) return VM_ERROR_MIN_THICKNESS_ETA;
            return washer_short ? VM_ERROR_WASHER_REQUIRED : 0;
        case MAT_FERMACELL:
            return t1 < 1.2 * d || t1 < 6.0 ? VM_ERROR_MIN_THICKNESS_ETA : VM_ERROR_SPAX_FERMACELL;
        case MAT_KERTO_S:
        case MAT_KERTO_Q:
        case MAT_BAUBUCHE_PLATTE:
        case MAT_STEICO_LVL:
        case MAT_STEICO_JOIST:
        case MAT_STEICO_WALL:
        case MAT_STEICO_GLVL:
        case MAT_NADELHOLZ_OHNE_KLASSE:
            if (washer_short) return VM_ERROR_WASHER_REQUIRED;
            return t1 < 1.2 * d ? VM_ERROR_SPAX_TIMBER_MIN_1_2D : 0;
        default:  // metal plates and the remaining internal codes
            return 0;
    }
}

// Member-1 types without the panel minima of a fully threaded screw.
bool Full_Thread_Group_A(int type) {
    return !Vm_Is_Metal_Plate(type) &&
           !(Num_In_Range(type, MAT_OSB, MAT_KERTO_Q) || type == MAT_BAUBUCHE_PLATTE ||
             type == MAT_STEICO_LVL || Product(type));
}

int Spax_Rules(const Members& m) {
    const Vm_Connection& c = m.c;
    const int t1_type = c.material_1, t2_type = c.material_2;
    const double d = c.d;
    if (t2_type == MAT_OSB || t2_type == MAT_GIPSKARTON ||
        Num_In_Range(t2_type, MAT_SPANPLATTE, MAT_FERMACELL))
        return VM_ERROR_PLATE_HEAD_SIDE;
    if (const int code = Spax_Member_1(c)) return code;
    if ((Num_In_Range(t2_type, MAT_SPERRHOLZ, MAT_KERTO_Q) || t2_type == MAT_BAUBUCHE_PLATTE ||
         t2_type == MAT_STEICO_LVL || Product(t2_type)) &&
        c.t2 < 1.2 * d)
        return VM_ERROR_SPAX_TIMBER_MIN_1_2D;
    if (c.kind == VMKAT_SPAX_FULL_THREAD && !c.predrilled) {
        const bool a = Full_Thread_Group_A(t1_type);
        const bool b = a || Vm_Is_Metal_Plate(t1_type);
        const bool metal_2 = Vm_Is_Metal_Plate(t2_type);
        if (a && c.t1 < 30.0) return VM_ERROR_SPAX_SIDE_MIN_30;
        if (b && !metal_2 && c.t2 < 30.0) return VM_ERROR_SPAX_MIDDLE_MIN_30;
        if (d >= 12.0 && !Vm_Is_Metal_Plate(t1_type) && c.t1 < 80.0)
            return VM_ERROR_SPAX_SIDE_MIN_80;
        if (d >= 10.0 && a && c.t1 < 40.0) return VM_ERROR_SPAX_SIDE_MIN_40;
        if (!metal_2 && d >= 12.0 && c.t2 < 80.0) return VM_ERROR_SPAX_MIDDLE_MIN_80;
        if (!metal_2 && b && d >= 10.0 && d < 12.0 && c.t2 < 40.0)
            return VM_ERROR_SPAX_MIDDLE_MIN_40;
    }
    if (!c.predrilled) {
        if (t1_type == MAT_LAUBHOLZ || t2_type == MAT_LAUBHOLZ) return VM_ERROR_SPAX_HARDWOOD;
        if (d >= 8.0 && (Timber(t1_type) || Timber(t2_type)) && !c.species_spruce)
            return VM_ERROR_SPAX_SPECIES_8MM;
    }
    if (c.shear_planes == 2 && Vm_Is_Metal_Plate(t1_type)) return VM_ERROR_PLATE_SINGLE_SHEAR_ONLY;
    if (d < 3.0) return VM_ERROR_DIAMETER_TOO_SMALL;
    if (c.length < 10.0) return VM_ERROR_LENGTH_BELOW_MIN;
    return 0;
}

// ---- ASSY screws -------------------------------------------------------------------
int Assy_Rules(const Members& m) {
    const Vm_Connection& c = m.c;
    const int t1_type = c.material_1, t2_type = c.material_2;
    const double d = c.d;
    if (t1_type == MAT_GIPSKARTON || t2_type == MAT_GIPSKARTON) return VM_ERROR_ASSY_PLASTERBOARD;
    if (t1_type == MAT_FERMACELL || t2_type == MAT_FERMACELL) return VM_ERROR_ASSY_FERMACELL;
    if (c.kind == VMKAT_ASSY_CYLINDER_HEAD && Vm_Is_Metal_Plate(t1_type))
        return VM_ERROR_CYLINDER_HEAD_PLATE;
    if ((t1_type == MAT_OSB || Num_In_Range(t1_type, MAT_SPERRHOLZ, MAT_FASERPLATTE) ||
         t1_type == MAT_KERTO_S || t1_type == MAT_KERTO_Q || t1_type == MAT_BAUBUCHE_PLATTE ||
         t1_type == MAT_STEICO_LVL || Product(t1_type)) &&
        c.t1 < 1.2 * d)
        return VM_ERROR_ASSY_TIMBER_MIN_1_2D;
    if (!(t1_type == MAT_OSB || t1_type == MAT_SPANPLATTE || t1_type == MAT_FASERPLATTE ||
          Vm_Is_Metal_Plate(t1_type))) {
        if (d >= 12.0) {
            if (c.t1 < 80.0) return VM_ERROR_ASSY_SIDE_MIN_80;
        } else if (d >= 10.0) {
            if (c.t1 < 40.0) return VM_ERROR_ASSY_SIDE_MIN_40;
        } else if (d > 7.99) {
            if (c.t1 < 30.0) return VM_ERROR_ASSY_SIDE_MIN_30;
        } else if (c.t1 < 24.0) {
            return VM_ERROR_ASSY_SIDE_MIN_24;
        }
    }
    if (!(t2_type == MAT_OSB || Num_In_Range(t2_type, MAT_SPANPLATTE, MAT_FERMACELL) ||
          Vm_Is_Metal_Plate(t2_type))) {
        if (d >= 12.0) {
            if (c.t2 < 80.0) return VM_ERROR_ASSY_MIDDLE_MIN_80;
        } else if (d >= 10.0) {
            if (c.t2 < 40.0) return VM_ERROR_ASSY_MIDDLE_MIN_40;
        } else if (d > 7.9) {
            if (c.t2 < 30.0) return VM_ERROR_ASSY_MIDDLE_MIN_30;
        } else if (c.t2 < 24.0) {
            return VM_ERROR_ASSY_MIDDLE_MIN_24;
        }
    }
    if (d >= 8.0 && !c.predrilled && !c.species_spruce) {
        const bool timber = m.en ? Timber(t1_type) || Timber(t2_type)
                                 : Din_Timber(t1_type) || Din_Timber(t2_type);
        if (timber) return VM_ERROR_ASSY_SPECIES_8MM;
    }
    if (m.en && t2_type == MAT_FASERPLATTE) return VM_ERROR_ASSY_PANEL_HEAD_SIDE;
    if (c.steel_kind == 0) {
        if (d > 4.0 && (c.service_class_1 == 3 || c.service_class_2 == 3))
            return VM_ERROR_ASSY_SERVICE_CLASS_D_OVER_4;
        if (d < 4.001 && !(c.service_class_1 == 1 && c.service_class_2 == 1))
            return VM_ERROR_ASSY_SERVICE_CLASS_D_UP_TO_4;
    }
    if (c.shear_planes == 2 && Vm_Is_Metal_Plate(t1_type)) return VM_ERROR_PLATE_SINGLE_SHEAR_ONLY;
    if (d < 3.0) return VM_ERROR_DIAMETER_TOO_SMALL;
    if (c.length < 20.0) return VM_ERROR_LENGTH_BELOW_MIN;
    return 0;
}

}  // namespace

int Vm_Check_Connection_Geometry(Vm_Connection connection) {
    const Vm_Connection& c = connection;
    double rho_1 = 0.0, rho_2 = 0.0;
    Mat_Get_Density(c.material_1, c.grade_1, c.t1, &rho_1, &c.material_record);
    Mat_Get_Density(c.material_2, c.grade_2, c.t2, &rho_2, &c.material_record);
    const NAD_EC5_Params* annex = Vm_Annex_EC5;
    const Members m{c, rho_1, rho_2, annex != nullptr, annex ? annex->variant : 0};
    const int kind = c.kind;

    if (kind == VMKAT_OHNE_VERBUND || kind == VMKAT_KLEBEVERBINDUNG) return 0;
    if (c.f_uk < 10.0 && (Num_In_Range(kind, VMKAT_STAPLE, VMKAT_SCREW_3C) || Vm_Is_Special_Nail_Kind(kind)))
        return VM_ERROR_FUK_ZERO;
    if (!m.en && Solid(c.material_1) && c.t1 < 24.0) return VM_ERROR_SIDE_MEMBER_MIN_24;
    if (Vm_Is_Metal_Plate(c.material_1) && Vm_Is_Metal_Plate(c.material_2))
        return VM_ERROR_STEEL_TO_STEEL;

    int pending = 0;
    if (kind == VMKAT_NAIL || kind == VMKAT_STAPLE || Vm_Is_Special_Nail_Kind(kind)) {
        pending = Nail_Rules(m);
        if (pending == VM_ERROR_SPECIAL_NAIL_ANNEX) return VM_ERROR_SPECIAL_NAIL_ANNEX;
    } else if (Num_In_Range(kind, VMKAT_RING_A1, VMKAT_TOOTHED_C10) ||
               Num_In_Range(kind, VMKAT_SHEAR_PLATE_B1, VMKAT_TOOTHED_C11)) {
        if (const int code = Connector_Rules(m)) return code;
    } else if (Num_In_Range(kind, VMKAT_SPAX_COUNTERSUNK, VMKAT_SPAX_FULL_THREAD) ||
               kind == VMKAT_USER_SPAX) {
        if (const int code = Spax_Rules(m)) return code;
    } else if (kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK ||
               kind == VMKAT_USER_ASSY) {
        if (const int code = Assy_Rules(m)) return code;
    }

    if (m.en) return pending;
    if (Solid(c.material_1) && c.t1 < 24.0) return VM_ERROR_SIDE_MEMBER_MIN_24;
    if (Solid(c.material_2) && c.t2 < 24.0) return VM_ERROR_MIDDLE_MEMBER_MIN_24;
    return pending;
}
