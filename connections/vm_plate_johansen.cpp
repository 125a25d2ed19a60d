// Johansen equations of steel-to-timber joints: plate as member 1 (thin,
// thick or in between, single or double shear) and plate as central member
// 2, characteristic and design values.
#include "connections/vm_plate_johansen.h"

#include <algorithm>
#include <cmath>

#include "catalogues/kind_codes.h"
#include "catalogues/zorvextr/stguete.h"
#include "connections/vm_gamma.h"
#include "connections/vm_johansen.h"
#include "connections/vm_penetration.h"
#include "connections/vm_plates.h"
#include "connections/vm_predicates.h"
#include "support/numtool.h"

namespace {

constexpr double kDegToRad = 0.017453292519944444;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSqrt2Minus1 = 0.41421356237309515;

double Root_Or_Zero(double x) { return x > 0.0 && std::isfinite(x) ? std::sqrt(x) : 0.0; }

// One failure mode: its value before the partial factor (with 1.15 under
// EN 1995) and the partial factor it is compared by.
struct Mode {
    int equation;
    double value;
    double factor;
};

bool Embedding_Mode(int equation) {
    return equation == 11 || equation == 13 || equation == 16 || equation == 19 ||
           equation == 21;
}

bool Hinge_Factor_Mode(int equation) {
    return equation == 12 || equation == 15 || equation == 18 || equation == 20 ||
           equation == 22;
}

// Partial factor of a mode in the characteristic form: 1 for the
// design-value method, the annex's connection factor, else the DIN 1052
// factor of the equation.
double Mode_Factor(int method, int equation) {
    double g = 1.0;
    if (method == 2)
        g = 1.0;
    else if (Vm_Annex_EC5)
        g = Vm_Annex_EC5->gamma_m_connections;
    else
        g = Vm_Get_Gamma_M_Of_Equation(equation);
    return g > 0.0 && std::isfinite(g) ? g : 1.0;
}

// Fills value-independent parts of the modes of the characteristic form:
// factor 1.15 under EN 1995, R off the embedding modes, partial factors.
void Characteristic(Mode* modes, int n, int method, double R) {
    for (int i = 0; i < n; ++i) {
        if (Vm_Annex_EC5 && Hinge_Factor_Mode(modes[i].equation)) modes[i].value *= 1.15;
        if (Embedding_Mode(modes[i].equation)) modes[i].value -= R;
        modes[i].value = Num_Finite_Or_Zero(modes[i].value);
        modes[i].factor = Mode_Factor(method, modes[i].equation);
    }
}

// Index of the governing mode: the smallest value / factor, the earlier
// entry on a tie (the entries come in the order of precedence).
int Governing(const Mode* modes, int n) {
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (modes[i].value / modes[i].factor < modes[best].value / modes[best].factor) best = i;
    return best;
}

// f_h t d [√(2 + 4 M_y / (f_h d t²)) - 1].
double One_Hinge(double f_h, double t, double d, double m_y) {
    const double base = f_h * t * d;
    if (!(base > 0.0)) return 0.0;
    return Num_Finite_Or_Zero(base * (Root_Or_Zero(2.0 + 4.0 * m_y / (base * t)) - 1.0));
}

// Tensile strength of the pin of a plate joint.
double Plate_Pin_Strength(int kind, int steel_grade, double f_uk) {
    const bool graded =
        kind == VMKAT_DOWEL ||
        ((kind == VMKAT_BOLT || kind == VMKAT_RING_A1 || kind == VMKAT_SHEAR_PLATE_B1) && steel_grade >= 0);
    if (graded) {
        if (const Stahl_Grade_Row* row = Stahl_Get_Grade(steel_grade)) return row->f_u;
    }
    return f_uk;
}

// What the plate-as-member-1 modes are formed from.
struct Plate_Joint {
    int kind;
    double d;
    double f_u;
    double E;
    int plate_case;
    int code;        // of the embedding strength
    double f_h;      // characteristic or design embedding strength
    double m_y;      // the stored yield moment (thread value of a screw)
    Mode thin[2];    // in the order of precedence
    Mode thick[3];
    int n_thin;
    int n_thick;
    bool double_shear;
    bool formed;     // false: a shear-plane count other than 1 or 2
};

Plate_Joint Form_Plate_Joint(const Vm_Connection& c, const Vm_Result& r, bool design) {
    Plate_Joint j{};
    j.kind = c.kind;
    j.d = c.d;
    if (Vm_Is_Toothed_Plate(c.kind)) {
        j.kind = VMKAT_BOLT;
        j.d = c.bolt_d;
    }
    const int kind = j.kind;
    const double d = j.d;
    const double d_class = c.d_ef > 0.0 ? c.d_ef : d;
    const int plate = c.material_1 == MAT_ALUBLECH ? 16 : 12;
    j.plate_case = Vm_Is_Toothed_Plate(c.kind)
                       ? Vm_Classify_Plate_Thickness(30, plate, d_class, c.t1, &j.E)
                       : Vm_Classify_Plate_Thickness(kind, plate, d_class, c.t1, &j.E);
    j.f_u = Plate_Pin_Strength(kind, c.steel_grade, c.f_uk);

    const bool screw = Vm_Is_Wood_Screw(kind) != 0;
    double m_y_t = Vm_Get_Yield_Moment(kind, c.steel_kind, c.use_thread_diameter, d, j.f_u);
    double m_y_s = screw ? Vm_Calc_Yield_Moment_Nail(j.f_u, d) : m_y_t;
    if (design && screw) {
        m_y_t = 60.0 * std::pow(d, 2.6);
        m_y_s = 120.0 * std::pow(d, 2.6);
    }

    const Vm_Embedding_Params user = Vm_Get_Embedding_Params(&c.material_record);
    const double d_embed = kind == VMKAT_BOLT && !c.fitted_hole ? d + 1.0 : d;
    double f_h = 0.0;
    j.code = Vm_Calc_Embedding_Strength(nullptr, &f_h, kind, d_embed, c.predrilled, 0.0,
                                        c.load_grain_angle_2 * kDegToRad, 0.0, c.t2, 0.0,
                                        r.rho_k_2, 12, c.material_2, -1, c.grade_2, &user, &user);
    if (design) {
        const double gamma_c = c.gamma_m_connection;
        f_h = c.gamma_m_2 > 0.0 ? Num_Finite_Or_Zero(r.k_mod_2 * f_h / c.gamma_m_2) : 0.0;
        m_y_t = gamma_c > 0.0 ? Num_Finite_Or_Zero(m_y_t / gamma_c) : 0.0;
        m_y_s = gamma_c > 0.0 ? Num_Finite_Or_Zero(m_y_s / gamma_c) : 0.0;
    }
    j.f_h = f_h;
    j.m_y = m_y_t;

    // The thin-plate embedding mode: (8.9) a) of EN 1995 with 0.4, DIN 1052
    // with √2 - 1.
    const double k_thin = Vm_Annex_EC5 ? 0.4 : kSqrt2Minus1;
    const double hinge = Root_Or_Zero(2.0 * m_y_t * f_h * d);
    if (c.shear_planes == 1) {
        const bool whole = (kind >= VMKAT_RING_A1 && kind <= VMKAT_TOOTHED_C11) || kind < VMKAT_NAIL;
        const double t = whole ? c.t2 : std::min(c.t2, r.penetration_eff);
        const double thin_hinge = design && screw ? Root_Or_Zero(m_y_t * f_h * d) : hinge;
        double two_hinges = kSqrt2 * hinge;
        if (screw) {
            // A screw whose smooth shank reaches into the timber.
            const double l_s = std::max(c.length - c.t1 - c.l_ef, 0.0);
            const double both = Root_Or_Zero((m_y_s + m_y_t) * f_h * d);
            const double fhd = f_h * d;
            const double x = fhd > 0.0 && l_s > kSqrt2 * both / fhd
                                 ? kSqrt2 * Root_Or_Zero(2.0 * m_y_s * f_h * d)
                                 : kSqrt2 * both;
            const double thread = design ? kSqrt2 * Root_Or_Zero(m_y_t * f_h * d) : kSqrt2 * hinge;
            two_hinges = std::min(l_s * fhd + thread, x);
        }
        j.thin[0] = {12, thin_hinge, 1.0};
        j.thin[1] = {11, k_thin * f_h * t * d, 1.0};
        j.thick[0] = {14, One_Hinge(f_h, t, d, m_y_s), 1.0};
        j.thick[1] = {13, f_h * t * d, 1.0};
        j.thick[2] = {15, two_hinges, 1.0};
        j.n_thin = 2;
        j.n_thick = 3;
        j.formed = true;
    } else if (c.shear_planes == 2) {
        j.double_shear = true;
        j.thin[0] = {20, hinge, 1.0};
        j.thin[1] = {19, 0.5 * f_h * c.t2 * d, 1.0};
        j.thick[0] = {22, kSqrt2 * hinge, 1.0};
        j.thick[1] = {21, 0.5 * f_h * c.t2 * d, 1.0};
        j.n_thin = 2;
        j.n_thick = 2;
        j.formed = true;
    }
    for (Mode& m : j.thin) m.value = Num_Finite_Or_Zero(m.value);
    for (Mode& m : j.thick) m.value = Num_Finite_Or_Zero(m.value);
    return j;
}

// Equation of a plate in between after its governing thick mode.
int Between_Equation(int thick_equation) {
    switch (thick_equation) {
        case 13: return 27;
        case 14: return 28;
        case 15: return 29;
        case 21: return 23;
        default: return 24;
    }
}

// The governing capacity of the joint: rk multiplied back, rd divided.
struct Choice {
    int equation;
    double rk;
    double rd;
};

Choice Choose(const Plate_Joint& j, const Mode* thin, const Mode* thick) {
    const Mode& T = thin[Governing(thin, j.n_thin)];
    const Mode& K = thick[Governing(thick, j.n_thick)];
    if (j.plate_case == VM_PLATE_THIN) return {T.equation, T.value, T.value / T.factor};
    if (j.plate_case == VM_PLATE_THICK) return {K.equation, K.value, K.value / K.factor};
    const double E = j.E;
    return {Between_Equation(K.equation), (1.0 - E) * T.value + E * K.value,
            (1.0 - E) * T.value / T.factor + E * K.value / K.factor};
}

// The modes a choice with the rope effect needs: the thin or the thick set,
// or, for a plate in between, both (each side gets its own rope share before
// they are interpolated, EN 1995-1-1 8.2.3(3)), the thick modes under their
// interpolated equation numbers.
void Fill_Mode_Set(const Plate_Joint& j, const Mode* thin, const Mode* thick, Vm_Mode_Set* modes) {
    if (!modes) return;
    *modes = Vm_Mode_Set{};
    if (j.plate_case == VM_PLATE_BETWEEN) {
        for (int i = 0; i < j.n_thin; ++i)
            Vm_Mode_Set_Add(modes, thin[i].equation, thin[i].value, thin[i].factor);
        for (int i = 0; i < j.n_thick; ++i)
            Vm_Mode_Set_Add(modes, Between_Equation(thick[i].equation), thick[i].value,
                            thick[i].factor);
        modes->thin_count = j.n_thin;
        modes->thick_weight = j.E;
        return;
    }
    const Mode* set = j.plate_case == VM_PLATE_THIN ? thin : thick;
    const int n = j.plate_case == VM_PLATE_THIN ? j.n_thin : j.n_thick;
    for (int i = 0; i < n; ++i) Vm_Mode_Set_Add(modes, set[i].equation, set[i].value, set[i].factor);
}

// The modes of member 2 as central plate: 16, 17, 18.
void Form_Central(double f_h1, double t1, double d, double m_y, Mode modes[3]) {
    modes[0] = {16, Num_Finite_Or_Zero(f_h1 * t1 * d), 1.0};
    modes[1] = {17, One_Hinge(f_h1, t1, d, m_y), 1.0};
    modes[2] = {18, Num_Finite_Or_Zero(kSqrt2 * Root_Or_Zero(2.0 * m_y * f_h1 * d)), 1.0};
}

double Gamma_Pin(int method, int equation) {
    if (method == 2) return 1.0;
    if (Vm_Annex_EC5) return Vm_Annex_EC5->gamma_m_connections;
    return Vm_Get_Gamma_M_Of_Equation(equation);
}

}  // namespace

int Vm_Calc_Johansen_Plate_Timber_Modes(const Vm_Connection& c, Vm_Result* result,
                                        Vm_Mode_Set* modes) {
    if (modes) *modes = Vm_Mode_Set{};
    if (!result) return 0;
    Vm_Result& r = *result;
    const Plate_Joint j = Form_Plate_Joint(c, r, false);
    r.hint_code = j.code;
    r.plate_case = j.plate_case;
    r.plate_ratio = j.E;
    r.m_y_rk = j.m_y;
    r.f_u = j.f_u;
    r.f_h2_k = j.f_h;
    const int code = j.f_h > 0.0 ? 0 : VM_ERROR_EMBED_MEMBER_2_UNKNOWN;
    if (!j.formed || code) {
        r.f_v_rk_pin = r.f_v_rd_pin = 0.0;
        r.equation = j.formed ? (j.double_shear ? 19 : 11) : 19;
        r.gamma_m_pin = Gamma_Pin(c.method, r.equation);
        return code;
    }
    Mode thin[2], thick[3];
    std::copy(j.thin, j.thin + 2, thin);
    std::copy(j.thick, j.thick + 3, thick);
    Characteristic(thin, j.n_thin, c.method, r.rope_effect);
    Characteristic(thick, j.n_thick, c.method, r.rope_effect);
    const Choice choice = Choose(j, thin, thick);
    r.f_v_rk_pin = Num_Finite_Or_Zero(choice.rk);
    r.f_v_rd_pin = Num_Finite_Or_Zero(choice.rd);
    r.equation = choice.equation;
    r.gamma_m_pin = Gamma_Pin(c.method, choice.equation);

    if (modes) {
        // The modes without R, for the choice with the rope share.
        Mode raw_thin[2], raw_thick[3];
        std::copy(j.thin, j.thin + 2, raw_thin);
        std::copy(j.thick, j.thick + 3, raw_thick);
        Characteristic(raw_thin, j.n_thin, c.method, 0.0);
        Characteristic(raw_thick, j.n_thick, c.method, 0.0);
        Fill_Mode_Set(j, raw_thin, raw_thick, modes);
    }
    return 0;
}

int Vm_Calc_Johansen_Plate_Timber_1(Vm_Connection connection, Vm_Result* result) {
    return Vm_Calc_Johansen_Plate_Timber_Modes(connection, result, nullptr);
}

int Vm_Calc_Johansen_Plate_Timber_2(Vm_Connection connection, Vm_Result* result) {
    return Vm_Calc_Johansen_Plate_Timber_2_Modes(connection, result, nullptr);
}

int Vm_Calc_Johansen_Plate_Timber_2_Modes(const Vm_Connection& connection, Vm_Result* result,
                                          Vm_Mode_Set* modes) {
    if (modes) *modes = Vm_Mode_Set{};
    if (!result) return 0;
    Vm_Result& r = *result;
    const Plate_Joint j = Form_Plate_Joint(connection, r, true);
    r.plate_case = j.plate_case;
    r.plate_ratio = j.E;
    r.m_y_d = j.m_y;
    r.f_u = j.f_u;
    r.f_h2_d = j.f_h;
    const int code = j.f_h > 0.0 ? 0 : VM_ERROR_EMBED_MEMBER_2_UNKNOWN;
    if (!j.formed || code) {
        r.f_v_rd_pin = 0.0;
        r.equation_d = j.formed ? (j.double_shear ? 19 : 11) : 19;
        return code;
    }
    const Choice choice = Choose(j, j.thin, j.thick);
    r.f_v_rd_pin = Num_Finite_Or_Zero(choice.rd);
    r.equation_d = choice.equation;
    Fill_Mode_Set(j, j.thin, j.thick, modes);
    return 0;
}

int Vm_Calc_Johansen_Timber_Plate_Modes(int method, double d, int kind, int predrilled,
                                        int steel_kind, int use_thread_diameter, int fitted_hole,
                                        double alpha_1, double t1, double rho_1, int material_1,
                                        int grade_1, double f_u, const Vm_Embedding_Params* user,
                                        Vm_Result* result, Vm_Mode_Set* modes) {
    if (modes) *modes = Vm_Mode_Set{};
    if (!result) return 0;
    Vm_Result& r = *result;
    const double d_embed = kind == VMKAT_BOLT && !fitted_hole ? d + 1.0 : d;
    double f_h1 = 0.0;
    r.hint_code = Vm_Calc_Embedding_Strength(&f_h1, nullptr, kind, d_embed, predrilled, alpha_1,
                                             0.0, t1, 0.0, rho_1, 0.0, material_1, 12, grade_1,
                                             -1, user, user);
    const double m_y = Vm_Get_Yield_Moment(kind, steel_kind, use_thread_diameter, d, f_u);
    r.m_y_rk = m_y;
    r.f_u = f_u;
    r.f_h1_k = f_h1;
    if (!(f_h1 > 0.0)) {
        r.f_v_rk_pin = r.f_v_rd_pin = 0.0;
        r.equation = 16;
        r.gamma_m_pin = Gamma_Pin(method, 16);
        return VM_ERROR_EMBED_MEMBER_1_UNKNOWN;
    }
    Mode central[3];
    Form_Central(f_h1, t1, d, m_y, central);
    Mode raw[3];
    std::copy(central, central + 3, raw);
    Characteristic(central, 3, method, r.rope_effect);
    const Mode& g = central[Governing(central, 3)];
    r.f_v_rk_pin = g.value;
    r.f_v_rd_pin = Num_Finite_Or_Zero(g.value / g.factor);
    r.equation = g.equation;
    r.gamma_m_pin = Gamma_Pin(method, g.equation);
    if (modes) {
        Characteristic(raw, 3, method, 0.0);
        for (const Mode& m : raw) Vm_Mode_Set_Add(modes, m.equation, m.value, m.factor);
    }
    return 0;
}

int Vm_Calc_Johansen_Timber_Plate_1(int method, double d, int kind, int predrilled,
                                    int steel_kind, int use_thread_diameter, int fitted_hole,
                                    double alpha_1, double t1, double rho_1, int material_1,
                                    int grade_1, double f_u, Vm_Result* result) {
    return Vm_Calc_Johansen_Timber_Plate_Modes(method, d, kind, predrilled, steel_kind,
                                               use_thread_diameter, fitted_hole, alpha_1, t1,
                                               rho_1, material_1, grade_1, f_u, nullptr, result,
                                               nullptr);
}

int Vm_Calc_Johansen_Timber_Plate_2(double gamma_m_1, double gamma_m_2,
                                    double gamma_m_connection, double k_mod_1, double d, int kind,
                                    int predrilled, int steel_kind, int use_thread_diameter,
                                    int fitted_hole, double alpha_1, double t1, double rho_1,
                                    int material_1, int grade_1, double f_u, Vm_Result* result,
                                    const Vm_Embedding_Params* user) {
    return Vm_Calc_Johansen_Timber_Plate_2_Modes(gamma_m_1, gamma_m_2, gamma_m_connection, k_mod_1,
                                                 d, kind, predrilled, steel_kind,
                                                 use_thread_diameter, fitted_hole, alpha_1, t1,
                                                 rho_1, material_1, grade_1, f_u, result, user,
                                                 nullptr);
}

int Vm_Calc_Johansen_Timber_Plate_2_Modes(double gamma_m_1, double /*gamma_m_2*/,
                                          double gamma_m_connection, double k_mod_1, double d,
                                          int kind, int predrilled, int steel_kind,
                                          int use_thread_diameter, int fitted_hole, double alpha_1,
                                          double t1, double rho_1, int material_1, int grade_1,
                                          double f_u, Vm_Result* result,
                                          const Vm_Embedding_Params* user, Vm_Mode_Set* modes) {
    if (modes) *modes = Vm_Mode_Set{};
    if (!result) return 0;
    Vm_Result& r = *result;
    const double d_embed = kind == VMKAT_BOLT && !fitted_hole ? d + 1.0 : d;
    double f_h1 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, nullptr, kind, d_embed, predrilled, alpha_1, 0.0, t1, 0.0,
                               rho_1, 0.0, material_1, 12, grade_1, -1, user, user);
    // Wood screws with the design yield moment of the other plate joints.
    double m_y = Vm_Is_Wood_Screw(kind)
                     ? 60.0 * std::pow(d, 2.6)
                     : Vm_Get_Yield_Moment(kind, steel_kind, use_thread_diameter, d, f_u);
    m_y = gamma_m_connection > 0.0 ? Num_Finite_Or_Zero(m_y / gamma_m_connection) : 0.0;
    f_h1 = gamma_m_1 > 0.0 ? Num_Finite_Or_Zero(k_mod_1 * f_h1 / gamma_m_1) : 0.0;
    r.m_y_d = m_y;
    r.f_u = f_u;
    r.f_h1_d = f_h1;
    if (!(f_h1 > 0.0)) {
        r.f_v_rd_pin = 0.0;
        r.equation_d = 16;
        return VM_ERROR_EMBED_MEMBER_1_UNKNOWN;
    }
    Mode central[3];
    Form_Central(f_h1, t1, d, m_y, central);
    const Mode& g = central[Governing(central, 3)];
    r.f_v_rd_pin = g.value;
    r.equation_d = g.equation;
    if (modes)
        for (const Mode& m : central) Vm_Mode_Set_Add(modes, m.equation, m.value, 1.0);
    return 0;
}
