// The EN 1992 part of a national annex: defaults, the national value set,
// the part of the shipped German annex, section writer and reader, check,
// compare and copy.
#include "annex/nad_ec2.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "annex/nad_file.h"
#include "annex/nad_util.h"
#include "platform/cp437.h"
#include "support/clocale.h"
#include "support/textread.h"

namespace {

constexpr int DIGITS = 6;  // " %lf"
constexpr int WORD_BYTES = 64;

// Reads the numbers and words of one section in order; after the first one
// that cannot be read every further read does nothing.
struct Section_Reader {
    FILE* file;
    bool ok = true;

    void Int(int* target) {
        int v;
        if (ok && NAD_Scan_Int(file, &v)) *target = v;
        else ok = false;
    }
    void Dbl(double* target) {
        double v;
        if (ok && NAD_Scan_Double(file, &v)) *target = v;
        else ok = false;
    }
    void Dbls(double* target, int n) {
        for (int i = 0; i < n; ++i) Dbl(&target[i]);
    }
    // The next whitespace-separated word; a word longer than WORD_BYTES - 1
    // bytes is consumed whole and given as "", which is no number.
    void Word(char (&word)[WORD_BYTES]) {
        word[0] = '\0';
        if (!ok) return;
        std::string text;
        bool cut = false;
        if (!Text_Scan_Word(file, &text, WORD_BYTES - 1, TEXT_SPACE_C, true, &cut)) {
            ok = false;
            return;
        }
        if (cut) return;
        std::memcpy(word, text.data(), text.size());
        word[text.size()] = '\0';
    }
    void Skip_Word() {
        char word[WORD_BYTES];
        Word(word);
    }
};

// The whole word as a finite number in the C locale.
bool Word_To_Double(const char* word, double* value) {
    if (!*word) return false;
    C_Numeric_Scope c_numbers;
    char* end = nullptr;
    double v = std::strtod(word, &end);
    if (end == word || *end != '\0' || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

template <std::size_t N>
void Set_Name(char (&target)[N], const char* text) {
    std::strncpy(target, text, N - 1);
    target[N - 1] = '\0';
}

void Set(double* target, std::initializer_list<double> values) {
    for (double v : values) *target++ = v;
}

void Set_Names(NAD_EC2_Params& p) {
    static const char* const exposure[NAD_EC2_EXPOSURE_CLASSES] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                                                   "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char* const surface[NAD_EC2_SURFACES] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    static const char* const situation[NAD_EC2_SITUATIONS] = {"ständig/veränderlich"_cp, "Ermüdung"_cp, "Erdbeben",
                                                              "außergewöhnlich"_cp};
    for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; ++i) Set_Name(p.exposure_names[i], exposure[i]);
    for (int i = 0; i < NAD_EC2_SURFACES; ++i) Set_Name(p.surface_names[i], surface[i]);
    for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) Set_Name(p.situation_names[i], situation[i]);
}

// Everything but the bridges' stress-limit factors and the prestress
// scatter factors, as the values of the German national annex (DIN EN
// 1992-1-1/NA, DIN EN 1992-2/NA, DIN EN 1992-1-2/NA) stand.
void Set_National(NAD_EC2_Params& p) {
    double stress_k[5];
    std::memcpy(stress_k, p.bridge_stress_k, sizeof stress_k);
    const double r[4] = {p.r_sup_pre, p.r_sup_post, p.r_inf_pre, p.r_inf_post};
    NAD_Init_EC2(&p);
    std::memcpy(p.bridge_stress_k, stress_k, sizeof stress_k);
    p.r_sup_pre = r[0];
    p.r_sup_post = r[1];
    p.r_inf_pre = r[2];
    p.r_inf_post = r[3];

    p.variant = 1;
    Set(p.c_min_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    Set(p.gamma_c, {1.5, 1.5, 1.5, 1.3});
    Set(p.gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
    p.delta_c_dev = 1.5;
    p.alpha_cc = 0.85;
    p.alpha_ct = 0.85;
    p.alpha_cc_pl = 0.7;
    p.alpha_ct_pl = 0.7;
    p.alpha_lcc = 0.75;
    p.alpha_lct = 0.75;
    p.gamma_ce = 1.5;
    p.column_factor = 0.15;
    p.as_vmin_wall = 0.0015;
    p.column_lower_bound = 0;  // no lower bound A_s,min of columns
    Set(p.redistribution_k, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85});
    p.sel_k2 = NAD_EC2_FIXED_VALUE;
    p.sel_k4 = NAD_EC2_FIXED_VALUE;
    p.c_rd_c = 0.15;
    p.k1_shear = 0.12;
    p.nu_shear = 0.675;
    p.nu_torsion = 0.525;
    p.sel_nu = NAD_EC2_FIXED_VALUE;
    p.cot_theta_min = 0.57735;
    p.cot_theta_max = 3.0;
    p.nu1 = 0.75;
    p.sel_nu1 = NAD_EC2_FIXED_VALUE;
    p.nu_1l = 0.75;
    p.sel_nu_1l = NAD_EC2_FIXED_VALUE;
    if (NAD_Get_Edition_Flag()) Set(p.joint_c, {2.4, 2.0, 1.4, 0});  // older editions: beta_ct
    else Set(p.joint_c, {0.5, 0.4, 0.2, 0});
    if (NAD_Get_Edition_Flag()) Set(p.joint_mu, {1.0, 0.7, 0.6, 0.5});
    else Set(p.joint_mu, {0.9, 0.7, 0.6, 0.5});
    Set(p.joint_third, {0.7, 0.5, 0.2, 0});
    p.crack_k3 = 0;
    p.crack_k4 = 1.0 / 3.6;
    p.fatigue_k1 = 1.0;
    p.beta1 = 0.25;
    p.fire_k_hsc = 1.0;
    p.fire_km_hsc = 1.0;
    p.lambda_lim_factor = 16.0;
    p.bridge_c_rd_c = 0.15;
    p.bridge_k1_shear = 0.12;
    p.bridge_cot_theta_max = 1.75;
    p.bridge_nu1 = 0.75;
    p.bridge_sel_nu1 = NAD_EC2_FIXED_VALUE;
    p.bridge_fatigue_k1 = 1.0;
    p.bridge_min_reinforcement = 0.15;
    p.bridge_min_reinforcement_lower = 0.003;
}

// Conversions of a section older than the fields' present meaning.
void Convert_Old_Version(NAD_EC2_Params& p, int v) {
    if (v < 7) {
        p.v_min *= 1.5;  // stored without the division by gamma_c
        p.nu_torsion = p.nu_shear;
        p.nu_l_second = p.nu_l;
        p.r_sup_pre = 1.0;
        p.r_sup_post = 1.0;
        p.r_inf_pre = 1.0;
    }
    if (v >= 7 && v <= 14) {
        p.bridge_sel_nu1 = NAD_EC2_FIXED_VALUE;
        p.bridge_c_rd_c = 0.15;
        p.bridge_k1_shear = 0.12;
        p.bridge_cot_theta_max = 1.75;
        p.bridge_nu1 = 0.75;
        p.bridge_fatigue_k1 = 1.0;
        p.bridge_min_reinforcement = 0.15;
        p.bridge_min_reinforcement_lower = 0.003;
    }
    if (v >= 7 && v <= 16) {
        p.gamma_c_bridge[NAD_EC2_ACCIDENTAL] = 1.3;
        p.r_inf_pre = 0.95;
        p.r_inf_post = 0.90;
    }
}

// Reads the body; *version gets the format version once it was read.
bool Read_Body(FILE* file, NAD_EC2_Params& p, int* version, bool* version_read) {
    Section_Reader r{file};
    // Line 1
    r.Int(&p.sel_k2);
    r.Int(&p.sel_k4);
    r.Int(&p.sel_as_min_beam);
    r.Int(&p.sel_v_min);
    r.Int(&p.sel_nu);
    r.Int(&p.sel_v_l_min);
    r.Int(&p.sel_nu_l);
    r.Int(&p.sel_nu1);
    r.Int(&p.sel_rho_w_min);
    r.Dbl(&p.delta_c_dev);
    r.Dbl(&p.delta_c_dur_st);
    r.Dbl(&p.delta_c_dur_add);
    r.Dbl(&p.gamma_f_fat);
    r.Dbl(&p.alpha_ct);
    // Line 2
    r.Dbl(&p.as_min_beam);
    r.Dbl(&p.rho_w_min);
    r.Dbl(&p.cot_theta_f_tension);
    r.Dbl(&p.cot_theta_f_compression);
    r.Dbls(p.redistribution_k, 4);
    // Line 3
    r.Dbl(&p.redistribution_k[4]);
    r.Dbl(&p.redistribution_k[5]);
    r.Dbl(&p.nu_torsion);
    r.Dbl(&p.c_rd_c);
    r.Dbl(&p.v_min);
    r.Dbl(&p.k1_shear);
    r.Dbl(&p.nu_shear);
    r.Dbl(&p.c_lrd_c);
    r.Dbl(&p.v_l_min);
    r.Dbl(&p.k_l1);
    // Line 4, with a word at D2's place
    r.Dbl(&p.nu_l);
    r.Dbl(&p.cot_theta_min);
    r.Dbl(&p.cot_theta_max);
    char d2_word[WORD_BYTES];
    r.Word(d2_word);
    r.Dbl(&p.nu1);
    r.Dbl(&p.alpha_cw);
    r.Dbl(&p.k_flange);
    r.Dbl(&p.fatigue_k1);
    r.Dbl(&p.crack_k3);
    r.Dbl(&p.crack_k4);
    // Lines 5 and 6
    for (int i = 0; i < NAD_EC2_SURFACES; ++i) {
        r.Dbl(&p.joint_c[i]);
        r.Dbl(&p.joint_mu[i]);
    }
    r.Dbls(p.c_min_dur, NAD_EC2_EXPOSURE_CLASSES);
    r.Dbls(p.delta_c_dur_gamma, NAD_EC2_EXPOSURE_CLASSES);
    // Line 7
    int v = 0;
    r.Int(&v);
    if (!r.ok) return false;
    *version = v;
    *version_read = true;
    if (v != 12 && !Word_To_Double(d2_word, &p.d2)) return false;

    if (v >= 1) {
        r.Int(&p.sel_nu_1l);
        r.Dbl(&p.nu_1l);
        if (v == 12) r.Skip_Word();
        else r.Dbl(&p.d1);
    }
    if (v >= 2) {
        r.Int(&p.sel_column);
        r.Dbl(&p.column_factor);
        r.Int(&p.sel_as_vmin_wall);
        r.Dbl(&p.as_vmin_wall);
    }
    if (v >= 3) {
        r.Int(&p.fire_conductivity_switch);
        r.Dbl(&p.fire_conductivity_factor);
        r.Int(&p.fire_steel_class_switch);
    }
    if (v >= 4) r.Dbls(p.deflection_k, NAD_EC2_STATIC_SYSTEMS);
    if (v >= 5) {
        r.Dbl(&p.alpha_cc);
        r.Dbl(&p.alpha_cc_pl);
        r.Dbl(&p.alpha_ct_pl);
    }
    if (v >= 6) r.Dbl(&p.k_p);
    if (v >= 7) {
        r.Dbl(&p.beta1);
        r.Dbl(&p.nu_l_second);
        r.Dbl(&p.bar_spacing_k1);
        r.Dbl(&p.beta2);
        if (v == 12) {
            r.Skip_Word();
            r.Skip_Word();
        } else {
            r.Dbl(&p.gamma_c_sls);
            r.Dbl(&p.gamma_s_sls);
        }
        r.Dbl(&p.column_lower_bound);
        r.Dbl(&p.factor_b);
        for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) {
            r.Dbl(&p.gamma_c[i]);
            r.Dbl(&p.gamma_s[i]);
        }
        r.Int(&p.w5);
        r.Int(&p.variant);
        r.Dbls(p.joint_third, NAD_EC2_SURFACES);
        r.Dbl(&p.alpha_lcc);
        r.Dbl(&p.alpha_lct);
    }
    if (v >= 8) {
        r.Int(&p.hsc_class);
        r.Dbl(&p.fire_k_hsc);
    }
    if (v >= 9) r.Dbl(&p.gamma_ce);
    if (v >= 10) r.Dbl(&p.fire_km_hsc);
    if (v >= 11) {
        r.Int(&p.sel_lambda_lim);
        r.Dbl(&p.lambda_lim_factor);
    }
    if (v >= 12) r.Dbl(&p.factor_f);
    if (v >= 15) {
        r.Dbl(&p.bridge_alpha_cc);
        r.Dbl(&p.bridge_alpha_ct);
        r.Dbl(&p.bridge_c_rd_c);
        r.Dbl(&p.bridge_v_min);
        r.Dbl(&p.bridge_k1_shear);
        r.Dbl(&p.bridge_cot_theta_min);
        r.Dbl(&p.bridge_cot_theta_max);
        r.Dbl(&p.bridge_alpha_cw);
        r.Dbl(&p.bridge_nu1);
        r.Dbl(&p.bridge_fatigue_k1);
        r.Dbl(&p.bridge_min_reinforcement);
        r.Dbl(&p.bridge_min_reinforcement_lower);
        r.Int(&p.bridge_sel_min_reinforcement);
        r.Int(&p.bridge_sel_v_min);
        r.Int(&p.bridge_sel_nu1);
    }
    if (v >= 16) r.Dbls(p.bridge_stress_k, 5);
    if (v >= 17) {
        for (int i = 0; i < NAD_EC2_SITUATIONS; ++i) {
            r.Dbl(&p.gamma_c_bridge[i]);
            r.Dbl(&p.gamma_s_bridge[i]);
        }
        r.Dbl(&p.r_sup_pre);
        r.Dbl(&p.r_inf_pre);
        r.Dbl(&p.r_sup_post);
        r.Dbl(&p.r_inf_post);
    }
    if (v >= 18) r.Dbl(&p.theta0_denominator);
    return r.ok;
}

// Every double of the part but D1 and D2, in field order.
void Compared_Doubles(const NAD_EC2_Params& p, std::vector<double>& out) {
    auto add = [&out](const double* v, int n) { out.insert(out.end(), v, v + n); };
    add(p.c_min_dur, NAD_EC2_EXPOSURE_CLASSES);
    add(p.delta_c_dur_gamma, NAD_EC2_EXPOSURE_CLASSES);
    add(p.gamma_c, NAD_EC2_SITUATIONS);
    add(p.gamma_s, NAD_EC2_SITUATIONS);
    add(p.gamma_c_bridge, NAD_EC2_SITUATIONS);
    add(p.gamma_s_bridge, NAD_EC2_SITUATIONS);
    out.insert(out.end(), {p.gamma_c_sls, p.gamma_s_sls, p.delta_c_dev, p.delta_c_dur_st, p.delta_c_dur_add,
                           p.alpha_cc, p.alpha_ct, p.alpha_cc_pl, p.alpha_ct_pl, p.alpha_lcc, p.alpha_lct, p.gamma_ce,
                           p.as_min_beam, p.column_factor, p.as_vmin_wall, p.factor_b, p.column_lower_bound});
    add(p.redistribution_k, 6);
    out.insert(out.end(), {p.factor_f, p.c_rd_c, p.v_min, p.k1_shear, p.nu_shear, p.nu_torsion, p.c_lrd_c,
                           p.v_l_min, p.k_l1, p.nu_l, p.nu_l_second, p.cot_theta_min, p.cot_theta_max, p.nu1,
                           p.nu_1l, p.alpha_cw, p.k_flange});
    add(p.joint_c, NAD_EC2_SURFACES);
    add(p.joint_mu, NAD_EC2_SURFACES);
    add(p.joint_third, NAD_EC2_SURFACES);
    out.insert(out.end(), {p.rho_w_min, p.cot_theta_f_tension, p.cot_theta_f_compression, p.k_p, p.crack_k3,
                           p.crack_k4, p.fatigue_k1, p.gamma_f_fat});
    add(p.deflection_k, NAD_EC2_STATIC_SYSTEMS);
    out.insert(out.end(), {p.bar_spacing_k1, p.beta1, p.beta2, p.theta0_denominator, p.fire_conductivity_factor,
                           p.fire_k_hsc, p.fire_km_hsc, p.lambda_lim_factor, p.bridge_alpha_cc, p.bridge_alpha_ct,
                           p.bridge_c_rd_c, p.bridge_v_min, p.bridge_k1_shear, p.bridge_cot_theta_min,
                           p.bridge_cot_theta_max, p.bridge_alpha_cw, p.bridge_nu1, p.bridge_fatigue_k1});
    add(p.bridge_stress_k, 5);
    out.insert(out.end(), {p.bridge_min_reinforcement, p.bridge_min_reinforcement_lower, p.r_sup_pre, p.r_sup_post,
                           p.r_inf_pre, p.r_inf_post});
}

}  // namespace

NAD_EC2_Params* NAD_Init_EC2(NAD_EC2_Params* part) {
    if (!part) return part;
    std::memset(part, 0, sizeof *part);
    NAD_EC2_Params& p = *part;
    p.variant = 0;
    p.version = 1;
    Set_Names(p);
    Set(p.c_min_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    Set(p.gamma_c, {1.5, 1.5, 1.5, 1.2});
    Set(p.gamma_s, {1.15, 1.15, 1.15, 1.0});
    Set(p.gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
    Set(p.gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    p.gamma_c_sls = 1.0;
    p.gamma_s_sls = 1.0;
    p.delta_c_dev = 1.0;
    p.delta_c_dur_st = 0;
    p.delta_c_dur_add = 0;
    p.alpha_cc = 1.0;
    p.alpha_ct = 1.0;
    p.alpha_cc_pl = 0.8;
    p.alpha_ct_pl = 0.8;
    p.alpha_lcc = 0.85;
    p.alpha_lct = 0.85;
    p.gamma_ce = 1.2;
    p.as_min_beam = 0.26;
    p.column_factor = 0.1;
    p.as_vmin_wall = 0.002;
    p.factor_b = 0.0013;
    p.column_lower_bound = 0.002;
    Set(p.redistribution_k, {0.44, 1.25, 0.54, 1.25, 0.7, 0.8});
    p.factor_f = 0.7;
    p.c_rd_c = 0.18;
    p.v_min = 0.0525;
    p.k1_shear = 0.15;
    p.nu_shear = 0.6;
    p.nu_torsion = 0.6;
    p.c_lrd_c = 0.15;
    p.v_l_min = 0.042;
    p.k_l1 = 0.15;
    p.nu_l = 0.5;
    p.nu_l_second = 0.5;
    p.cot_theta_min = 1.0;
    p.cot_theta_max = 2.5;
    p.nu1 = 0.6;
    p.nu_1l = 0.5;
    p.alpha_cw = 1.0;
    p.k_flange = 0.4;
    Set(p.joint_c, {0.5, 0.4, 0.2, 0.05});
    Set(p.joint_mu, {0.9, 0.7, 0.6, 0.5});
    Set(p.joint_third, {0.6, 0.6, 0.6, 0.6});
    p.rho_w_min = 0.08;
    p.cot_theta_f_tension = 1.0;
    p.cot_theta_f_compression = 1.2;
    p.k_p = 1.5;
    p.crack_k3 = 3.4;
    p.crack_k4 = 0.425;
    p.fatigue_k1 = 0.85;
    p.gamma_f_fat = 1.0;
    Set(p.deflection_k, {1.0, 1.3, 1.5, 1.2, 0.4});
    p.bar_spacing_k1 = 1.0;
    p.beta1 = 0.15;
    p.beta2 = 0.25;
    p.theta0_denominator = 200;
    p.fire_conductivity_factor = 0.5;
    p.fire_k_hsc = 1.1;
    p.fire_km_hsc = 0.95;
    p.lambda_lim_factor = 10.78;
    p.bridge_alpha_cc = 0.85;
    p.bridge_alpha_ct = 1.0;
    p.bridge_c_rd_c = 0.18;
    p.bridge_v_min = 0.0525;
    p.bridge_k1_shear = 0.15;
    p.bridge_cot_theta_min = 1.0;
    p.bridge_cot_theta_max = 2.5;
    p.bridge_alpha_cw = 1.0;
    p.bridge_nu1 = 0.6;
    p.bridge_fatigue_k1 = 0.85;
    Set(p.bridge_stress_k, {0.6, 0.45, 0.8, 1.0, 0.65});
    p.bridge_min_reinforcement = 0.1;
    p.bridge_min_reinforcement_lower = 0.002;
    p.r_sup_pre = 1.05;
    p.r_sup_post = 1.10;
    p.r_inf_pre = 0.95;
    p.r_inf_post = 0.90;
    p.sel_as_min_beam = p.sel_column = p.sel_as_vmin_wall = p.sel_k2 = p.sel_k4 = p.sel_v_min = p.sel_nu =
        p.sel_v_l_min = p.sel_nu_l = p.sel_nu1 = p.sel_nu_1l = p.sel_rho_w_min = NAD_EC2_FORMULA_FACTOR;
    p.fire_conductivity_switch = 1;
    p.fire_steel_class_switch = 0;
    p.hsc_class = 1;
    p.sel_lambda_lim = NAD_EC2_FORMULA_FACTOR;
    p.bridge_sel_min_reinforcement = p.bridge_sel_v_min = p.bridge_sel_nu1 = NAD_EC2_FORMULA_FACTOR;
    p.d1 = 0;
    p.d2 = 0;
    p.w5 = 0;
    return part;
}

NAD_EC2_Params* NAD_Init_EC2_By_Type(int component_type, NAD_EC2_Params* part) {
    if (!part) return part;
    if (component_type == 4 || component_type == 21) return NAD_Init_EC2(part);
    Set_National(*part);
    return part;
}

NAD_EC2_Params* NAD_Init_EC2_From_German(NAD_EC2_Params* part) {
    // The whole German annex; its defaults stay when the file is missing or
    // is no annex file.
    static NAD_Record german;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        NAD_Reset_Record(&german);
        NAD_Load_File(0, "Deutschland", &german);
    }
    if (part) std::memcpy(part, &german.ec2, sizeof german.ec2);
    return part;
}

void NAD_Set_EC2_Variant(NAD_EC2_Params* part, int variant) {
    if (part) part->variant = variant;
}

int NAD_Write_EC2(FILE* file, const NAD_EC2_Params* part) {
    if (!file || !part) return 1;
    const NAD_EC2_Params& p = *part;
    auto z = [](double v) { return NAD_No_Negative_Zero(v, DIGITS); };
    auto doubles = [&](const double* v, int n, const char* end) {
        for (int i = 0; i < n; ++i)
            if (NAD_Fprintf(file, " %lf", z(v[i]))) return 1;
        return NAD_Fprintf(file, "%s", end);
    };
    // 1
    if (NAD_Fprintf(file, " %d %d", p.sel_k2, p.sel_k4) || NAD_Fprintf(file, " %d %d", p.sel_as_min_beam, p.sel_v_min) ||
        NAD_Fprintf(file, " %d %d", p.sel_nu, p.sel_v_l_min) || NAD_Fprintf(file, " %d %d", p.sel_nu_l, p.sel_nu1) ||
        NAD_Fprintf(file, " %d %lf", p.sel_rho_w_min, z(p.delta_c_dev)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.delta_c_dur_st), z(p.delta_c_dur_add)) ||
        NAD_Fprintf(file, " %lf %lf\n", z(p.gamma_f_fat), z(p.alpha_ct)))
        return 1;
    // 2
    if (NAD_Fprintf(file, " %lf %lf", z(p.as_min_beam), z(p.rho_w_min)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.cot_theta_f_tension), z(p.cot_theta_f_compression)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.redistribution_k[0]), z(p.redistribution_k[1])) ||
        NAD_Fprintf(file, " %lf %lf\n", z(p.redistribution_k[2]), z(p.redistribution_k[3])))
        return 1;
    // 3
    if (NAD_Fprintf(file, " %lf %lf", z(p.redistribution_k[4]), z(p.redistribution_k[5])) ||
        NAD_Fprintf(file, " %lf %lf", z(p.nu_torsion), z(p.c_rd_c)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.v_min), z(p.k1_shear)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.nu_shear), z(p.c_lrd_c)) ||
        NAD_Fprintf(file, " %lf %lf\n", z(p.v_l_min), z(p.k_l1)))
        return 1;
    // 4
    if (NAD_Fprintf(file, " %lf %lf", z(p.nu_l), z(p.cot_theta_min)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.cot_theta_max), z(p.d2)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.nu1), z(p.alpha_cw)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.k_flange), z(p.fatigue_k1)) ||
        NAD_Fprintf(file, " %lf %lf\n", z(p.crack_k3), z(p.crack_k4)))
        return 1;
    // 5
    for (int i = 0; i < NAD_EC2_SURFACES; ++i)
        if (NAD_Fprintf(file, " %lf %lf", z(p.joint_c[i]), z(p.joint_mu[i]))) return 1;
    if (NAD_Fprintf(file, "\n")) return 1;
    // 6, 7
    if (doubles(p.c_min_dur, NAD_EC2_EXPOSURE_CLASSES, "\n") ||
        doubles(p.delta_c_dur_gamma, NAD_EC2_EXPOSURE_CLASSES, "\n") || NAD_Fprintf(file, " %d\n", NAD_EC2_VERSION))
        return 1;
    // 8
    if (NAD_Fprintf(file, " %d %lf %lf\n", p.sel_nu_1l, z(p.nu_1l), z(p.d1)) ||
        NAD_Fprintf(file, " %d %lf %d %lf\n", p.sel_column, z(p.column_factor), p.sel_as_vmin_wall, z(p.as_vmin_wall)) ||
        NAD_Fprintf(file, " %d %lf %d\n", p.fire_conductivity_switch, z(p.fire_conductivity_factor),
                    p.fire_steel_class_switch))
        return 1;
    // 9
    if (doubles(p.deflection_k, NAD_EC2_STATIC_SYSTEMS, "\n") ||
        NAD_Fprintf(file, " %lf %lf %lf\n", z(p.alpha_cc), z(p.alpha_cc_pl), z(p.alpha_ct_pl)) ||
        NAD_Fprintf(file, " %lf\n", z(p.k_p)))
        return 1;
    // 10
    if (NAD_Fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", z(p.beta1), z(p.nu_l_second), z(p.bar_spacing_k1),
                    z(p.beta2), z(p.gamma_c_sls), z(p.gamma_s_sls), z(p.column_lower_bound), z(p.factor_b)))
        return 1;
    // 11, 12
    for (int i = 0; i < NAD_EC2_SITUATIONS; ++i)
        if (NAD_Fprintf(file, " %lf %lf", z(p.gamma_c[i]), z(p.gamma_s[i]))) return 1;
    if (NAD_Fprintf(file, "\n") || NAD_Fprintf(file, " %d %d\n", p.w5, p.variant)) return 1;
    // 13
    if (doubles(p.joint_third, NAD_EC2_SURFACES, "\n") ||
        NAD_Fprintf(file, " %lf %lf\n", z(p.alpha_lcc), z(p.alpha_lct)) ||
        NAD_Fprintf(file, " %d %lf\n", p.hsc_class, z(p.fire_k_hsc)) || NAD_Fprintf(file, " %lf\n", z(p.gamma_ce)) ||
        NAD_Fprintf(file, " %lf\n", z(p.fire_km_hsc)) ||
        NAD_Fprintf(file, " %d %lf\n", p.sel_lambda_lim, z(p.lambda_lim_factor)) ||
        NAD_Fprintf(file, " %lf\n", z(p.factor_f)))
        return 1;
    // 14
    if (NAD_Fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", z(p.bridge_alpha_cc),
                    z(p.bridge_alpha_ct), z(p.bridge_c_rd_c), z(p.bridge_v_min), z(p.bridge_k1_shear),
                    z(p.bridge_cot_theta_min), z(p.bridge_cot_theta_max), z(p.bridge_alpha_cw), z(p.bridge_nu1),
                    z(p.bridge_fatigue_k1), z(p.bridge_min_reinforcement), z(p.bridge_min_reinforcement_lower)) ||
        NAD_Fprintf(file, " %d %d %d\n", p.bridge_sel_min_reinforcement, p.bridge_sel_v_min, p.bridge_sel_nu1) ||
        NAD_Fprintf(file, " %lf  %lf  %lf  %lf %lf\n", z(p.bridge_stress_k[0]), z(p.bridge_stress_k[1]),
                    z(p.bridge_stress_k[2]), z(p.bridge_stress_k[3]), z(p.bridge_stress_k[4])))
        return 1;
    // 15
    for (int i = 0; i < NAD_EC2_SITUATIONS; ++i)
        if (NAD_Fprintf(file, " %lf %lf", z(p.gamma_c_bridge[i]), z(p.gamma_s_bridge[i]))) return 1;
    if (NAD_Fprintf(file, "\n") || NAD_Fprintf(file, " %lf %lf", z(p.r_sup_pre), z(p.r_inf_pre)) ||
        NAD_Fprintf(file, " %lf %lf", z(p.r_sup_post), z(p.r_inf_post)) || NAD_Fprintf(file, "\n"))
        return 1;
    // 16
    return NAD_Fprintf(file, " %lf\n", z(p.theta0_denominator));
}

int NAD_Read_EC2(FILE* file, NAD_EC2_Params* part) {
    if (!file || !part) return 0;
    NAD_Init_EC2(part);
    int v = 0;
    bool version_read = false;
    bool complete = Read_Body(file, *part, &v, &version_read);
    if (version_read) {
        Convert_Old_Version(*part, v);
        if (v != 0) part->version = v;
        NAD_Check_EC2(part, 0);
    }
    if (!complete) {
        NAD_Trace(" EC2:              (failed)");
        return 0;
    }
    NAD_Trace(" EC2: version=%2d  (ok)\n", v);
    return 1;
}

int NAD_Check_EC2(NAD_EC2_Params* part, int fix) {
    if (!part) return 0;
    NAD_EC2_Params& p = *part;
    if (p.variant != 0) {
        p.fire_k_hsc = 1.0;
        p.fire_km_hsc = 1.0;
    }
    int count = 0;
    int* selectors[] = {&p.sel_as_min_beam, &p.sel_column,  &p.sel_as_vmin_wall, &p.sel_k2,
                        &p.sel_k4,          &p.sel_v_min,   &p.sel_nu,           &p.sel_v_l_min,
                        &p.sel_nu_l,        &p.sel_nu1,     &p.sel_nu_1l,        &p.sel_rho_w_min,
                        &p.sel_lambda_lim,  &p.bridge_sel_min_reinforcement,     &p.bridge_sel_v_min,
                        &p.bridge_sel_nu1};
    for (int* s : selectors)
        if (*s != NAD_EC2_FIXED_VALUE && *s != NAD_EC2_FORMULA_FACTOR) {
            ++count;
            if (fix) *s = NAD_EC2_FORMULA_FACTOR;
        }
    if (p.fire_steel_class_switch > 1) {
        ++count;
        if (fix) p.fire_steel_class_switch = 0;
    }
    if (p.w5 > 2) {
        ++count;
        if (fix) p.w5 = 1;
    }
    if (p.hsc_class < 1 || p.hsc_class > 3) {
        ++count;
        if (fix) p.hsc_class = 1;
    }
    return count;
}

int NAD_Compare_EC2(const NAD_EC2_Params* a, const NAD_EC2_Params* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    const int ia[] = {a->variant,
                      a->sel_as_min_beam, a->sel_column, a->sel_as_vmin_wall, a->sel_k2, a->sel_k4, a->sel_v_min,
                      a->sel_nu, a->sel_v_l_min, a->sel_nu_l, a->sel_nu1, a->sel_nu_1l, a->sel_rho_w_min,
                      a->fire_conductivity_switch, a->fire_steel_class_switch, a->hsc_class, a->sel_lambda_lim,
                      a->bridge_sel_min_reinforcement, a->bridge_sel_v_min, a->bridge_sel_nu1, a->w5};
    const int ib[] = {b->variant,
                      b->sel_as_min_beam, b->sel_column, b->sel_as_vmin_wall, b->sel_k2, b->sel_k4, b->sel_v_min,
                      b->sel_nu, b->sel_v_l_min, b->sel_nu_l, b->sel_nu1, b->sel_nu_1l, b->sel_rho_w_min,
                      b->fire_conductivity_switch, b->fire_steel_class_switch, b->hsc_class, b->sel_lambda_lim,
                      b->bridge_sel_min_reinforcement, b->bridge_sel_v_min, b->bridge_sel_nu1, b->w5};
    for (std::size_t i = 0; i < sizeof ia / sizeof ia[0]; ++i)
        if (ia[i] != ib[i]) return 1;
    std::vector<double> da, db;
    Compared_Doubles(*a, da);
    Compared_Doubles(*b, db);
    for (std::size_t i = 0; i < da.size(); ++i)
        if (NAD_Values_Differ(da[i], db[i])) return 1;
    return 0;
}

void NAD_Copy_EC2(NAD_EC2_Params* destination, const NAD_EC2_Params* source) {
    if (!destination || !source || destination == source) return;
    int version = destination->version;
    std::memcpy(destination, source, sizeof *destination);
    destination->version = version;
}
