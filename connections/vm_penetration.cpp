// Penetration, required thicknesses, thickness reduction and the yield-moment
// tables of dowel-type fasteners.
#include "connections/vm_penetration.h"

#include <algorithm>
#include <cmath>

#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "connections/vm_predicates.h"
#include "connections/vm_records.h"

namespace {

constexpr double Deg_To_Rad = 0.017453292519944444;
constexpr double Right_Angle = 1.570796326795;

struct Table_Row {
    double bound;
    double value;
};

template <int N>
double Look_Up(const Table_Row (&rows)[N], double d) {
    for (const Table_Row& row : rows)
        if (d >= row.bound) return row.value;
    return 0.0;
}

constexpr Table_Row Spax_Table[] = {{12, 48000}, {10, 30000}, {8, 20000}, {7, 11800},
                                    {6, 7900},   {5, 4900},   {4.5, 3700}, {4, 2800},
                                    {3.5, 1900}, {3, 1300},   {2.5, 800}};
constexpr Table_Row Assy_Table[] = {{13.9, 86000}, {11.9, 58000}, {9.9, 36000}, {7.9, 23000},
                                    {5.9, 10000},  {4.9, 5900},   {4.4, 3700},  {3.9, 3300},
                                    {3.4, 1700},   {2.9, 1600}};
constexpr Table_Row Assy_Stainless_Table[] = {{9.9, 20000}, {7.9, 11000}, {6.4, 6800},
                                              {5.9, 5500},  {5.4, 4400},  {4.9, 2800},
                                              {4.4, 2300},  {3.9, 1900},  {3.4, 1400},
                                              {2.9, 900}};
constexpr Table_Row Screw_Table[] = {{11.99, 28000}, {9.99, 20000}, {7.99, 13000}, {6.99, 10000},
                                     {5.99, 7100},   {5.59, 6200},  {4.99, 4900},  {4.49, 4200},
                                     {3.99, 3800},   {3.49, 2900},  {2.99, 2100}};

// Minimum penetration m that counts a member as anchoring.
double Anchor_Depth(double d) {
    return Vm_Annex_EC5 && Vm_Annex_EC5->variant == 0 ? d : 4.0 * d;
}

// Pushes each code at most once per penetration check.
class Code_Pusher {
public:
    void Error(int code) {
        if (Seen(code)) return;
        Vm_Push_Error(code);
    }
    void Hint(int code) {
        if (Seen(code)) return;
        Vm_Push_Hint(code);
    }

private:
    int seen_[8] = {};
    int count_ = 0;
    bool Seen(int code) {
        for (int i = 0; i < count_; ++i)
            if (seen_[i] == code) return true;
        if (count_ < 8) seen_[count_++] = code;
        return false;
    }
};

// √(M_y / (f_h · d)), or -1 when it cannot be formed.
double Root_Term(double m_y, double f_h, double d) {
    if (!(f_h > 0.0) || !(d > 0.0) || !(m_y >= 0.0)) return -1.0;
    const double value = std::sqrt(m_y / (f_h * d));
    return std::isfinite(value) ? value : -1.0;
}

double Embedding_Diameter(int kind, double d, int no_clearance) {
    return kind == VMKAT_BOLT && !no_clearance ? d + 1.0 : d;
}

// a / b where b > a has been checked; b must be positive, else 0.
double Ratio(double a, double b) { return b > 0.0 ? std::max(a / b, 0.0) : 0.0; }

// Member-1 requirement shared by the variants; root_from_member_2 selects
// f_h,2 under the root, panel_2 the 1.2 d minimum also for member 2.
double Required_1(double d, int kind, int predrilled, int steel_kind, int no_clearance,
                  int core_diameter, double alpha_1, double alpha_2, double g, double f_u,
                  double t1, double t2, double rho_1, double rho_2, int material_1, int material_2,
                  int grade_1, int grade_2, const Vm_Embedding_Params* user_1,
                  const Vm_Embedding_Params* user_2, bool root_from_member_2, bool panel_2) {
    if (Vm_Is_Ring_Or_Toothed_Connector(kind)) return std::max(3.0 * g, 24.0);
    const double m_y = Vm_Get_Required_Thickness_Yield_Moment(kind, steel_kind, core_diameter, d, f_u);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, kind, Embedding_Diameter(kind, d, no_clearance),
                               predrilled, alpha_1, alpha_2, t1, t2, rho_1, rho_2, material_1,
                               material_2, grade_1, grade_2, user_1, user_2);
    if (!(f_h1 > 0.0)) return -1.0;
    const double beta = f_h2 / f_h1;
    const double root = Root_Term(m_y, root_from_member_2 ? f_h2 : f_h1, d);
    if (root < 0.0) return -1.0;
    double t_req = 1.15 * (2.0 * std::sqrt(beta / (1.0 + beta)) + 2.0) * root;
    if (Vm_Is_Approval_Screw(kind) &&
        (Vm_Is_Panel_Or_Product_Material(material_1) || (panel_2 && Vm_Is_Panel_Or_Product_Material(material_2))))
        t_req = std::max(t_req, 1.2 * d);
    return t_req;
}

double Required_2_Single(double d, int kind, int predrilled, int steel_kind, int no_clearance,
                         int core_diameter, double alpha, double g, double f_u, double t,
                         double rho, int material, int grade, double factor) {
    if (Vm_Is_Ring_Or_Toothed_Connector(kind)) return std::max(5.0 * g, 24.0);
    const double m_y = Vm_Get_Required_Thickness_Yield_Moment(kind, steel_kind, core_diameter, d, f_u);
    double f_h = 0.0;
    Vm_Calc_Embedding_Strength(&f_h, nullptr, kind, Embedding_Diameter(kind, d, no_clearance),
                               predrilled, alpha, alpha, t, t, rho, rho, material, material, grade,
                               grade, nullptr, nullptr);
    const double root = Root_Term(m_y, f_h, d);
    return root < 0.0 ? -1.0 : factor * root;
}

}  // namespace

double Vm_Get_Required_Thickness_Yield_Moment(int kind, int steel_kind, int core_diameter,
                                              double d, double f_u, int* rule) {
    int dummy = 0;
    int& used = rule ? *rule : dummy;
    if ((kind >= VMKAT_SPAX_COUNTERSUNK && kind <= VMKAT_SPAX_FULL_THREAD) || kind == VMKAT_USER_SPAX) {
        used = VM_MY_RULE_TABLE;
        return steel_kind ? Vm_Get_SPAX_Stainless_Yield_Moment(d) : Vm_Get_SPAX_Yield_Moment(d);
    }
    if (kind == VMKAT_ASSY_CYLINDER_HEAD || kind == VMKAT_ASSY_COUNTERSUNK || kind == VMKAT_USER_ASSY) {
        used = VM_MY_RULE_TABLE;
        return steel_kind ? Vm_Get_ASSY_Stainless_Yield_Moment(d) : Vm_Get_ASSY_Yield_Moment(d);
    }
    if (kind == VMKAT_SIMPSON_CSA) {
        used = VM_MY_RULE_FIXED;
        return d < 4.1 ? 3500.0 : 5000.0;
    }
    if (kind == VMKAT_BOLT && core_diameter) {
        used = VM_MY_RULE_CORE;
        return Vm_Calc_Yield_Moment_Nail(f_u, Vm_Get_Bolt_Core_Diameter(d));
    }
    if (Vm_Is_Wood_Screw(kind)) {
        used = VM_MY_RULE_SCREW;
        return Vm_Calc_Yield_Moment_Screw(f_u, d);
    }
    used = VM_MY_RULE_NAIL;
    return Vm_Calc_Yield_Moment_Nail(f_u, d);
}

int Vm_Calc_Penetration_Depth(int shear_planes, double d, double l, double theta, double t1,
                              double t2, double* depth, int* anchoring_count) {
    Code_Pusher push;
    const double s = l * std::sin(theta * Deg_To_Rad);
    const double p = s - t1;
    const double m = Anchor_Depth(d);
    int result = VM_PEN_IN_MEMBER_1;
    double depth_value = 0.0;
    int count = 0;
    if (t1 >= s) {
        push.Hint(VM_HINT_PEN_IN_MEMBER_1);
        depth_value = s;
    } else if (p <= t2) {
        depth_value = p;
        if (t2 - p >= s) {
            push.Error(VM_ERROR_PEN_IN_MEMBER_2);
            result = VM_PEN_IN_MEMBER_2;
            if (m <= p && p < 4.0 * d) push.Error(VM_ERROR_DEPTH_BELOW_4D);
        } else {
            push.Error(VM_ERROR_PEN_SHORT_IN_MEMBER_2);
            result = shear_planes == 1 ? VM_PEN_SHORT_IN_MEMBER_2 : VM_PEN_IN_MEMBER_2;
            if (p < 4.0 * d) push.Error(VM_ERROR_DEPTH_BELOW_4D);
        }
        count = p >= m ? 1 : 0;
    } else {
        const double q = p - t2;
        if (shear_planes == 1) {
            result = VM_PEN_THROUGH;
            depth_value = t2;
            count = t2 >= m ? 1 : 0;
            if (m <= t2 && t2 < 4.0 * d) push.Error(VM_ERROR_DEPTH_BELOW_4D);
        } else if (shear_planes == 2 && q <= t1) {
            push.Error(VM_ERROR_PEN_IN_SIDE_MEMBER_3);
            if (q < 4.0 * d) push.Error(VM_ERROR_DEPTH_BELOW_4D);
            result = VM_PEN_IN_SIDE_MEMBER_3;
            depth_value = q;
            count = q >= m ? 2 : 1;
        } else if (shear_planes == 2) {
            push.Hint(VM_HINT_PEN_THROUGH);
            result = VM_PEN_THROUGH;
            depth_value = t1;
            count = t1 >= m ? 2 : 1;
            if (m <= t1 && t1 < 4.0 * d) push.Error(VM_ERROR_DEPTH_BELOW_4D);
        } else {
            depth_value = q;
        }
    }
    if (Vm_Annex_EC5 && depth_value < 8.0 * d) push.Error(VM_ERROR_PENETRATION_BELOW_8D);
    if (depth) *depth = depth_value;
    if (anchoring_count) *anchoring_count = count;
    return result;
}

double Vm_Calc_Required_Thickness_Member1(int kind, int predrilled, int steel_kind, double d,
                                          int no_clearance, int core_diameter, double alpha_1,
                                          double alpha_2, double g, double f_u, double t1,
                                          double t2, double rho_1, double rho_2, int material_1,
                                          int material_2, int grade_1, int grade_2,
                                          const Vm_Embedding_Params* user_1,
                                          const Vm_Embedding_Params* user_2) {
    return Required_1(d, kind, predrilled, steel_kind, no_clearance, core_diameter, alpha_1,
                      alpha_2, g, f_u, t1, t2, rho_1, rho_2, material_1, material_2, grade_1,
                      grade_2, user_1, user_2, false, false);
}

double Vm_Calc_Required_Thickness_Member2(int shear_planes, double d, double l, double theta,
                                          int kind, int predrilled, int steel_kind,
                                          int no_clearance, int core_diameter, double alpha_1,
                                          double alpha_2, double g, double f_u, double t1,
                                          double t2, double rho_1, double rho_2, int material_1,
                                          int material_2, int grade_1, int grade_2,
                                          const Vm_Embedding_Params* user_1,
                                          const Vm_Embedding_Params* user_2) {
    if (Vm_Is_Ring_Or_Toothed_Connector(kind)) return std::max(5.0 * g, 24.0);
    const double m_y = Vm_Get_Required_Thickness_Yield_Moment(kind, steel_kind, core_diameter, d, f_u);
    double f_h1 = 0.0, f_h2 = 0.0;
    Vm_Calc_Embedding_Strength(&f_h1, &f_h2, kind, Embedding_Diameter(kind, d, no_clearance),
                               predrilled, alpha_1, alpha_2, t1, t2, rho_1, rho_2, material_1,
                               material_2, grade_1, grade_2, user_1, user_2);
    // A point-side member in single shear needs the single-shear thickness;
    // a nail whose point ends in member 2 acts in single shear too.
    bool single = shear_planes == 1;
    if (kind == VMKAT_NAIL) {
        const int pen = Vm_Calc_Penetration_Depth(shear_planes, d, l, theta, t1, t2, nullptr, nullptr);
        if (pen == VM_PEN_SHORT_IN_MEMBER_2 || pen == VM_PEN_IN_MEMBER_2) single = true;
    }
    if (!(f_h1 > 0.0)) return -1.0;
    const double beta = f_h2 / f_h1;
    const double root = Root_Term(m_y, f_h2, d);
    if (root < 0.0) return -1.0;
    if (single) return 1.15 * (2.0 / std::sqrt(1.0 + beta) + 2.0) * root;
    return 1.15 * (4.0 / std::sqrt(1.0 + beta)) * root;
}

double Vm_Calc_Required_Thickness_Steel_Plate(int kind, int predrilled, int steel_kind, double d,
                                              int no_clearance, int core_diameter, double alpha,
                                              double f_u, double t, double rho, int material,
                                              int grade_1, int grade_2,
                                              const Vm_Embedding_Params* user_1,
                                              const Vm_Embedding_Params* user_2) {
    const double m_y = Vm_Get_Required_Thickness_Yield_Moment(kind, steel_kind, core_diameter, d, f_u);
    double f_h = 0.0;
    Vm_Calc_Embedding_Strength(&f_h, nullptr, kind, Embedding_Diameter(kind, d, no_clearance),
                               predrilled, alpha, alpha, t, t, rho, rho, material, material,
                               grade_1, grade_2, user_1, user_2);
    const double root = Root_Term(m_y, f_h, d);
    return root < 0.0 ? -1.0 : 4.6 * root;
}

int Vm_Calc_Thickness_Reduction(int kind, double f_u, int shear_planes, double d, double l,
                                double theta, int predrilled, int steel_kind,
                                int use_thread_diameter, int /*ignored*/, double t1, double t2,
                                double rho_1, double rho_2, int material_1, int material_2,
                                int grade_1, int grade_2, const Vm_Embedding_Params* user_1,
                                const Vm_Embedding_Params* user_2, double* depth,
                                int* anchoring_count, double* reduction, double* t1_req,
                                double* t2_req) {
    const bool nail_like = Vm_Is_Special_Nail_Kind(kind) != 0;
    if (kind < VMKAT_NAIL || kind > VMKAT_SIMPSON_CSA ||
        (kind >= VMKAT_RING_A1 && kind <= VMKAT_SPECIAL_NAIL_3F && !nail_like))
        return 0;

    double depth_value = 0.0;
    int count = 0;
    const int pen = Vm_Calc_Penetration_Depth(shear_planes, d, l, theta, t1, t2, &depth_value, &count);
    double req_1 = 0.1, req_2 = 0.0, k_t = 1.0;
    bool cannot_form = false;

    if (!Vm_Is_Metal_Plate(material_1)) {
        req_1 = Vm_Calc_Required_Thickness_Member1(kind, predrilled, steel_kind, d,
                                                   use_thread_diameter, 1, Right_Angle,
                                                   Right_Angle, 0.0, f_u, t1, t2, rho_1, rho_2,
                                                   material_1, material_2, grade_1, grade_2,
                                                   user_1, user_2);
        req_2 = Vm_Calc_Required_Thickness_Member2(shear_planes, d, l, theta, kind, predrilled,
                                                   steel_kind, use_thread_diameter, 1,
                                                   Right_Angle, Right_Angle, 0.0, f_u, t1, t2,
                                                   rho_1, rho_2, material_1, material_2, grade_1,
                                                   grade_2, user_1, user_2);
        cannot_form = req_1 < 0.0 || req_2 < 0.0;
        // Minimum thickness of a panel as member 1.
        if (!cannot_form) {
            double t_min = 0.0;
            if (Vm_Is_Approval_Screw(kind)) {
                t_min = 1.2 * d;
            } else {
                switch (material_1) {
                    case MAT_OSB:
                    case MAT_SPANPLATTE: t_min = 7.0 * d; break;
                    case MAT_GIPSKARTON: t_min = 10.0 * d; break;
                    case MAT_FASERPLATTE: t_min = 6.0 * d; break;
                    case MAT_SPERRHOLZ:
                        t_min = (grade_1 >= 0 && grade_1 <= 2) || grade_1 == 14 || grade_1 == -999
                                    ? 7.0 * d
                                    : 6.0 * d;
                        break;
                    default: break;
                }
            }
            req_1 = std::max(req_1, t_min);
            if (!Vm_Is_Approval_Screw(kind) && material_1 == MAT_FERMACELL) req_1 = 7.0 * d;
            k_t = req_1 > t1 ? Ratio(t1, req_1) : 1.0;
        }
    } else if (kind == VMKAT_NAIL || nail_like) {
        const double a = material_1 == MAT_ALUBLECH ? 1.4422495703074083 : 1.0;
        double w;
        if (t1 + 0.0005 >= a * d) w = 1.0;
        else if (a * d / 2.0 >= t1 - 0.0005) w = 0.0;
        else w = 2.0 * t1 / (a * d) - 1.0;
        if (kind >= VMKAT_SPECIAL_NAIL_3A && kind <= VMKAT_SPECIAL_NAIL_3C && t1 >= 2.0 * a) w = 1.0;
        if (kind == VMKAT_SIMPSON_CNA || kind == VMKAT_SIMPSON_CSA) w = -1.0;
        req_2 = w * 10.0 * d + (1.0 - w) * 9.0 * d;
    } else {
        req_2 = Vm_Calc_Required_Thickness_Steel_Plate(kind, predrilled, steel_kind, d, 1,
                                                       use_thread_diameter, Right_Angle, f_u, t2,
                                                       rho_2, material_2, grade_2, grade_2,
                                                       user_1, user_2);
        cannot_form = req_2 < 0.0;
    }

    // Ratio of a thickness to its requirement, 1 when it is met.
    const auto share = [](double t, double t_req) { return t_req <= t ? 1.0 : Ratio(t, t_req); };
    double k = 0.0;
    if (cannot_form) {
        k = 0.0;
    } else if (pen == VM_PEN_SHORT_IN_MEMBER_2 || pen == VM_PEN_IN_MEMBER_2) {
        k = depth_value < 4.0 * d ? 0.0 : std::min(k_t, share(depth_value, req_2));
    } else if (pen == VM_PEN_IN_SIDE_MEMBER_3) {
        const double r = share(t2, req_2);
        if (depth_value >= 4.0 * d) {
            k = req_1 > depth_value ? std::min(r, Ratio(depth_value, req_1)) : std::min(r, k_t);
        } else {
            k = std::min(r, k_t);
            depth_value = t2;
        }
    } else if (pen == VM_PEN_THROUGH) {
        // The fastener passes every member: each must still be as thick as
        // required (single shear: members 1 and 2; double shear: the side
        // members, both t1, and the middle member).
        k = std::min(k_t, share(t2, req_2));
    }

    if (depth) *depth = depth_value;
    if (anchoring_count) *anchoring_count = count;
    if (reduction) *reduction = k;
    if (t1_req) *t1_req = req_1;
    if (t2_req) *t2_req = req_2;
    return pen;
}

double Vm_Calc_Required_Thickness_Member1_A(double d, int kind, int predrilled, int steel_kind,
                                            int no_clearance, int core_diameter, double alpha_1,
                                            double alpha_2, double g, double f_u, double t1,
                                            double t2, double rho_1, double rho_2,
                                            int material_1, int material_2, int grade_1,
                                            int grade_2, const Vm_Embedding_Params* user_1,
                                            const Vm_Embedding_Params* user_2) {
    if (Vm_Is_Metal_Plate(material_1)) return 0.1;
    return Required_1(d, kind, predrilled, steel_kind, no_clearance, core_diameter, alpha_1,
                      alpha_2, g, f_u, t1, t2, rho_1, rho_2, material_1, material_2, grade_1,
                      grade_2, user_1, user_2, false, false);
}

double Vm_Calc_Required_Thickness_Member1_B(double d, int kind, int predrilled, int steel_kind,
                                            int no_clearance, int core_diameter, double alpha_1,
                                            double alpha_2, double g, double f_u, double t1,
                                            double t2, double rho_1, double rho_2,
                                            int material_1, int material_2, int grade_1,
                                            int grade_2, const Vm_Embedding_Params* user_1,
                                            const Vm_Embedding_Params* user_2) {
    if (Vm_Is_Metal_Plate(material_1)) return 0.1;
    return Required_1(d, kind, predrilled, steel_kind, no_clearance, core_diameter, alpha_1,
                      alpha_2, g, f_u, t1, t2, rho_1, rho_2, material_1, material_2, grade_1,
                      grade_2, user_1, user_2, true, true);
}

double Vm_Calc_Required_Thickness_Member2_A(double d, int kind, int predrilled, int steel_kind,
                                            int no_clearance, int core_diameter, double alpha,
                                            double g, double f_u, double t, double rho,
                                            int material, int grade) {
    return Required_2_Single(d, kind, predrilled, steel_kind, no_clearance, core_diameter, alpha,
                             g, f_u, t, rho, material, grade, 3.2526911934581184);
}

double Vm_Calc_Required_Thickness_Member2_B(double d, int kind, int predrilled, int steel_kind,
                                            int no_clearance, int core_diameter, double alpha,
                                            double g, double f_u, double t, double rho,
                                            int material, int grade) {
    return Required_2_Single(d, kind, predrilled, steel_kind, no_clearance, core_diameter, alpha,
                             g, f_u, t, rho, material, grade, 3.926345596729059);
}

int Vm_Check_Nail_Overlap(double t1, double t2, double t3, int overlap, double l, double d) {
    const double m = Anchor_Depth(d);
    double r = l - t1;
    int c1 = r >= m ? 1 : 0;
    if (r > 0.0) {
        if (r - t2 >= m) ++c1;
        if (r - t2 > 0.0) r -= t2;
    }
    if (l <= t3) return 0;
    double v = l - t3;
    int c2 = v >= m ? 1 : 0;
    if (v > 0.0) {
        if (v - t2 >= m) ++c2;
        if (v - t2 > 0.0) v -= t2;
    }
    if (c1 != 1 || c2 != 1) return 0;
    if (overlap) return r + v < t2 + 1.0 ? 1 : 0;
    return t2 - r + 1.0 > m && t2 - v + 1.0 > m ? 1 : 0;
}

int Vm_Check_Nail_Overlap_Long(double t1, double t2, double t3, int overlap, double l1,
                               double d1, double theta_1, double* depth_1, int* count_1,
                               int* state, double l2, double d2, double theta_2, double* depth_2,
                               int* count_2, int* joint) {
    // Depth and count of one nail from a side member of thickness t_side.
    const auto classify = [t2](double l, double theta, double t_side, double m, double* depth,
                               int* count) {
        const double s = l * std::sin(theta * Deg_To_Rad);
        *depth = 0.0;
        *count = 0;
        if (s <= t_side) return;
        double r = s - t_side;
        *count = r >= m ? 1 : 0;
        if (r - t2 >= m) ++*count;
        if (r - t2 > 0.0) r -= t2;
        *depth = r;
    };
    const double m1 = Anchor_Depth(d1);
    const double m2 = Anchor_Depth(d2);
    double r = 0.0, v = 0.0;
    int c1 = 0, c2 = 0;
    classify(l1, theta_1, t1, m1, &r, &c1);
    classify(l2, theta_2, t3, m2, &v, &c2);
    int state_value, joint_value;
    if (c1 >= 2 || c2 >= 2) {
        state_value = joint_value = 4;
    } else if (c1 == 1 && c2 == 1) {
        const bool together = overlap ? r + v < t2 + 1.0 : t2 - r + 1.0 > m1 && t2 - v + 1.0 > m2;
        state_value = together ? 2 : 4;
        joint_value = together ? 2 : 1;
    } else {
        state_value = joint_value = std::max(c1, c2);
    }
    if (depth_1) *depth_1 = r;
    if (count_1) *count_1 = c1;
    if (depth_2) *depth_2 = v;
    if (count_2) *count_2 = c2;
    if (state) *state = state_value;
    if (joint) *joint = joint_value;
    return state_value == 2 ? 1 : 0;
}

double Vm_Calc_Min_Thickness_3d(double d) { return std::max(3.0 * d, 24.0); }

double Vm_Calc_Min_Thickness_5d(double d) { return std::max(5.0 * d, 24.0); }

double Vm_Get_Bolt_Core_Diameter(double d) {
    if (d >= 33) return 0.85 * d;
    if (d >= 30) return 27.9;
    if (d >= 24) return 22.2;
    if (d >= 20) return 18.5;
    if (d >= 16) return 14.8;
    if (d >= 12) return 10.9;
    if (d >= 10) return 9.08;
    if (d >= 8) return 7.23;
    if (d >= 6) return 5.39;
    return 0.85 * d;
}

double Vm_Calc_Yield_Moment_Nail(double f_u, double d) {
    return d > 0.0 ? 0.3 * f_u * std::pow(d, 2.6) : 0.0;
}

double Vm_Calc_Yield_Moment_Screw(double f_u, double d) {
    return d > 0.0 ? 0.15 * f_u * std::pow(d, 2.6) : 0.0;
}

double Vm_Calc_Yield_Moment_Cubic(double d) { return 150.0 * d * d * d; }

double Vm_Get_Simpson_Yield_Moment(double d, int variant) {
    if (variant == 2) return 4270.0;
    return d < 4.1 ? 3500.0 : 5000.0;
}

double Vm_Get_SPAX_Yield_Moment(double d) {
    if (Vm_Annex_EC5) return d > 0.0 ? 90.0 * std::pow(d, 2.6) : 0.0;
    return Look_Up(Spax_Table, d);
}

double Vm_Get_SPAX_Stainless_Yield_Moment(double d) {
    if (Vm_Annex_EC5) return d > 0.0 ? 60.0 * std::pow(d, 2.6) : 0.0;
    return 0.0;
}

double Vm_Get_ASSY_Yield_Moment(double d) { return Look_Up(Assy_Table, d); }

double Vm_Get_ASSY_Stainless_Yield_Moment(double d) { return Look_Up(Assy_Stainless_Table, d); }

double Vm_Get_Screw_Yield_Moment_Table(double d) { return Look_Up(Screw_Table, d); }

double Vm_Get_Approval_Screw_Yield_Moment(double d, int variant_flag) {
    if (d >= 13.9) return 62000;
    if (d >= 11.9) return variant_flag ? 45000 : 41000;
    if (d >= 9.9) return variant_flag ? 33000 : 26000;
    if (d >= 7.9) return variant_flag ? 22000 : 21500;
    if (d >= 6.9) return 15000;
    if (d >= 5.9) return 12500;
    if (d >= 4.9) return 7900;
    if (d >= 4.4) return 5300;
    if (d >= 3.9) return 5000;
    if (d >= 3.4) return 3000;
    return 2800;
}

double Vm_Get_Approval_Screw_Stainless_Yield_Moment(double d) {
    if (d >= 9.9) return 19000;
    if (d >= 7.9) return 12000;
    if (d >= 6.4) return 8300;
    if (d >= 5.9) return 7100;
    if (d >= 5.4) return 5900;
    if (d >= 4.9) return 4200;
    if (d >= 4.4) return 3600;
    if (d >= 3.9) return 3100;
    if (d >= 3.4) return 2400;
    return 1800;
}
