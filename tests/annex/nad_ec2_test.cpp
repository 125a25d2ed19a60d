// The EN 1992 part of an annex: defaults, section writer and reader over the
// format versions, check, compare, copy, the national value set and the part
// of the shipped German annex.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/nad_ec2.h"
#include "annex/nad_file.h"
#include "annex/nad_util.h"
#include "annex_fixture.h"
#include "kit/files.h"
#include "platform/cp437.h"

namespace {

using annex_test::File_Of;
using annex_test::Text_Written;
using annex_test::Words;
using P = NAD_EC2_Params;

// One stored value: the first format version whose section carries it, and
// whether it is an int. The table lists the fields in the order of the
// section text, so entry i is word i of a written section (after word 73
// comes the format version).
struct Field {
    std::string name;
    int from;
    bool is_int;
    double (*get)(const P&, int);
    void (*set)(P&, int, double);
    int index;  // element of an array field
};

#define INT_FIELD(f, from) \
    Field{#f, from, true, [](const P& p, int) { return double(p.f); }, [](P& p, int, double v) { p.f = int(v); }, 0}
#define DBL_FIELD(f, from) \
    Field{#f, from, false, [](const P& p, int) { return p.f; }, [](P& p, int, double v) { p.f = v; }, 0}
#define ARRAY_FIELD(f, from, i)                                                                       \
    Field{#f "[" #i "]", from, false, [](const P& p, int k) { return p.f[k]; }, [](P& p, int k, double v) { p.f[k] = v; }, i}

constexpr int VERSION_WORD = 74;

std::vector<Field> Fields() {
    return {
        // line 1
        INT_FIELD(sel_k2, 0), INT_FIELD(sel_k4, 0), INT_FIELD(sel_as_min_beam, 0), INT_FIELD(sel_v_min, 0),
        INT_FIELD(sel_nu, 0), INT_FIELD(sel_v_l_min, 0), INT_FIELD(sel_nu_l, 0), INT_FIELD(sel_nu1, 0),
        INT_FIELD(sel_rho_w_min, 0), DBL_FIELD(delta_c_dev, 0), DBL_FIELD(delta_c_dur_st, 0),
        DBL_FIELD(delta_c_dur_add, 0), DBL_FIELD(gamma_f_fat, 0), DBL_FIELD(alpha_ct, 0),
        // line 2
        DBL_FIELD(as_min_beam, 0), DBL_FIELD(rho_w_min, 0), DBL_FIELD(cot_theta_f_tension, 0),
        DBL_FIELD(cot_theta_f_compression, 0), ARRAY_FIELD(redistribution_k, 0, 0), ARRAY_FIELD(redistribution_k, 0, 1),
        ARRAY_FIELD(redistribution_k, 0, 2), ARRAY_FIELD(redistribution_k, 0, 3),
        // line 3
        ARRAY_FIELD(redistribution_k, 0, 4), ARRAY_FIELD(redistribution_k, 0, 5), DBL_FIELD(nu_torsion, 0),
        DBL_FIELD(c_rd_c, 0), DBL_FIELD(v_min, 0), DBL_FIELD(k1_shear, 0), DBL_FIELD(nu_shear, 0),
        DBL_FIELD(c_lrd_c, 0), DBL_FIELD(v_l_min, 0), DBL_FIELD(k_l1, 0),
        // line 4
        DBL_FIELD(nu_l, 0), DBL_FIELD(cot_theta_min, 0), DBL_FIELD(cot_theta_max, 0), DBL_FIELD(d2, 0),
        DBL_FIELD(nu1, 0), DBL_FIELD(alpha_cw, 0), DBL_FIELD(k_flange, 0), DBL_FIELD(fatigue_k1, 0),
        DBL_FIELD(crack_k3, 0), DBL_FIELD(crack_k4, 0),
        // line 5
        ARRAY_FIELD(joint_c, 0, 0), ARRAY_FIELD(joint_mu, 0, 0), ARRAY_FIELD(joint_c, 0, 1), ARRAY_FIELD(joint_mu, 0, 1),
        ARRAY_FIELD(joint_c, 0, 2), ARRAY_FIELD(joint_mu, 0, 2), ARRAY_FIELD(joint_c, 0, 3), ARRAY_FIELD(joint_mu, 0, 3),
        // line 6
        ARRAY_FIELD(c_min_dur, 0, 0), ARRAY_FIELD(c_min_dur, 0, 1), ARRAY_FIELD(c_min_dur, 0, 2),
        ARRAY_FIELD(c_min_dur, 0, 3), ARRAY_FIELD(c_min_dur, 0, 4), ARRAY_FIELD(c_min_dur, 0, 5),
        ARRAY_FIELD(c_min_dur, 0, 6), ARRAY_FIELD(c_min_dur, 0, 7), ARRAY_FIELD(c_min_dur, 0, 8),
        ARRAY_FIELD(c_min_dur, 0, 9), ARRAY_FIELD(c_min_dur, 0, 10), ARRAY_FIELD(c_min_dur, 0, 11),
        ARRAY_FIELD(delta_c_dur_gamma, 0, 0), ARRAY_FIELD(delta_c_dur_gamma, 0, 1), ARRAY_FIELD(delta_c_dur_gamma, 0, 2),
        ARRAY_FIELD(delta_c_dur_gamma, 0, 3), ARRAY_FIELD(delta_c_dur_gamma, 0, 4), ARRAY_FIELD(delta_c_dur_gamma, 0, 5),
        ARRAY_FIELD(delta_c_dur_gamma, 0, 6), ARRAY_FIELD(delta_c_dur_gamma, 0, 7), ARRAY_FIELD(delta_c_dur_gamma, 0, 8),
        ARRAY_FIELD(delta_c_dur_gamma, 0, 9), ARRAY_FIELD(delta_c_dur_gamma, 0, 10),
        ARRAY_FIELD(delta_c_dur_gamma, 0, 11),
        // line 7 is the format version; line 8
        INT_FIELD(sel_nu_1l, 1), DBL_FIELD(nu_1l, 1), DBL_FIELD(d1, 1), INT_FIELD(sel_column, 2),
        DBL_FIELD(column_factor, 2), INT_FIELD(sel_as_vmin_wall, 2), DBL_FIELD(as_vmin_wall, 2),
        INT_FIELD(fire_conductivity_switch, 3), DBL_FIELD(fire_conductivity_factor, 3),
        INT_FIELD(fire_steel_class_switch, 3),
        // line 9
        ARRAY_FIELD(deflection_k, 4, 0), ARRAY_FIELD(deflection_k, 4, 1), ARRAY_FIELD(deflection_k, 4, 2),
        ARRAY_FIELD(deflection_k, 4, 3), ARRAY_FIELD(deflection_k, 4, 4), DBL_FIELD(alpha_cc, 5), DBL_FIELD(alpha_cc_pl, 5),
        DBL_FIELD(alpha_ct_pl, 5), DBL_FIELD(k_p, 6),
        // line 10
        DBL_FIELD(beta1, 7), DBL_FIELD(nu_l_second, 7), DBL_FIELD(bar_spacing_k1, 7), DBL_FIELD(beta2, 7),
        DBL_FIELD(gamma_c_sls, 7), DBL_FIELD(gamma_s_sls, 7), DBL_FIELD(column_lower_bound, 7), DBL_FIELD(factor_b, 7),
        // lines 11, 12
        ARRAY_FIELD(gamma_c, 7, 0), ARRAY_FIELD(gamma_s, 7, 0), ARRAY_FIELD(gamma_c, 7, 1), ARRAY_FIELD(gamma_s, 7, 1),
        ARRAY_FIELD(gamma_c, 7, 2), ARRAY_FIELD(gamma_s, 7, 2), ARRAY_FIELD(gamma_c, 7, 3), ARRAY_FIELD(gamma_s, 7, 3),
        INT_FIELD(w5, 7), INT_FIELD(variant, 7),
        // line 13
        ARRAY_FIELD(joint_third, 7, 0), ARRAY_FIELD(joint_third, 7, 1), ARRAY_FIELD(joint_third, 7, 2),
        ARRAY_FIELD(joint_third, 7, 3), DBL_FIELD(alpha_lcc, 7), DBL_FIELD(alpha_lct, 7), INT_FIELD(hsc_class, 8),
        DBL_FIELD(fire_k_hsc, 8), DBL_FIELD(gamma_ce, 9), DBL_FIELD(fire_km_hsc, 10), INT_FIELD(sel_lambda_lim, 11),
        DBL_FIELD(lambda_lim_factor, 11), DBL_FIELD(factor_f, 12),
        // line 14
        DBL_FIELD(bridge_alpha_cc, 15), DBL_FIELD(bridge_alpha_ct, 15), DBL_FIELD(bridge_c_rd_c, 15),
        DBL_FIELD(bridge_v_min, 15), DBL_FIELD(bridge_k1_shear, 15), DBL_FIELD(bridge_cot_theta_min, 15),
        DBL_FIELD(bridge_cot_theta_max, 15), DBL_FIELD(bridge_alpha_cw, 15), DBL_FIELD(bridge_nu1, 15),
        DBL_FIELD(bridge_fatigue_k1, 15), DBL_FIELD(bridge_min_reinforcement, 15),
        DBL_FIELD(bridge_min_reinforcement_lower, 15), INT_FIELD(bridge_sel_min_reinforcement, 15),
        INT_FIELD(bridge_sel_v_min, 15), INT_FIELD(bridge_sel_nu1, 15), ARRAY_FIELD(bridge_stress_k, 16, 0),
        ARRAY_FIELD(bridge_stress_k, 16, 1), ARRAY_FIELD(bridge_stress_k, 16, 2), ARRAY_FIELD(bridge_stress_k, 16, 3),
        ARRAY_FIELD(bridge_stress_k, 16, 4),
        // line 15
        ARRAY_FIELD(gamma_c_bridge, 17, 0), ARRAY_FIELD(gamma_s_bridge, 17, 0), ARRAY_FIELD(gamma_c_bridge, 17, 1),
        ARRAY_FIELD(gamma_s_bridge, 17, 1), ARRAY_FIELD(gamma_c_bridge, 17, 2), ARRAY_FIELD(gamma_s_bridge, 17, 2),
        ARRAY_FIELD(gamma_c_bridge, 17, 3), ARRAY_FIELD(gamma_s_bridge, 17, 3), DBL_FIELD(r_sup_pre, 17),
        DBL_FIELD(r_inf_pre, 17), DBL_FIELD(r_sup_post, 17), DBL_FIELD(r_inf_post, 17),
        // line 16
        DBL_FIELD(theta0_denominator, 18),
    };
}

// Word of the written section that holds field i.
int Word_Of(int i) { return i < VERSION_WORD ? i : i + 1; }

const Field& Named(const std::vector<Field>& fields, const std::string& name) {
    for (const Field& f : fields)
        if (f.name == name) return f;
    ADD_FAILURE() << "no field " << name;
    return fields.front();
}

// Equal in every field that compare looks at and in those it does not.
bool Same(const P& a, const P& b) {
    return NAD_Compare_EC2(&a, &b) == 0 && a.version == b.version && a.d1 == b.d1 && a.d2 == b.d2 &&
           std::memcmp(a.exposure_names, b.exposure_names, sizeof a.exposure_names) == 0 &&
           std::memcmp(a.surface_names, b.surface_names, sizeof a.surface_names) == 0 &&
           std::memcmp(a.situation_names, b.situation_names, sizeof a.situation_names) == 0;
}

P Defaults() {
    P p;
    NAD_Init_EC2(&p);
    return p;
}

// A record whose every stored value differs from its default and from every
// other value; the ints keep valid selectors and switches. Variant 1 comes
// with k and k_m of high-strength concrete 1.0, as the check leaves them.
P Distinct_Record() {
    P p = Defaults();
    std::vector<Field> fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].is_int) fields[i].set(p, fields[i].index, 2.000123 + 0.013 * double(i));
    p.sel_as_min_beam = p.sel_column = p.sel_as_vmin_wall = p.sel_k2 = p.sel_k4 = p.sel_v_min = p.sel_nu =
        p.sel_v_l_min = p.sel_nu_l = p.sel_nu1 = p.sel_nu_1l = p.sel_rho_w_min = p.sel_lambda_lim =
            p.bridge_sel_min_reinforcement = p.bridge_sel_v_min = p.bridge_sel_nu1 = 1;
    p.fire_conductivity_switch = 0;
    p.fire_steel_class_switch = 1;
    p.hsc_class = 3;
    p.w5 = 2;
    p.variant = 1;
    p.fire_k_hsc = 1.0;
    p.fire_km_hsc = 1.0;
    return p;
}

std::vector<std::string> Written_Words(const P& p) {
    return Words(Text_Written([&p](FILE* f) { EXPECT_EQ(NAD_Write_EC2(f, &p), 0); }));
}

// The section a record gives in format version v: the words of the fields
// that version carries, in file order, with v as the version word.
std::string Section(const P& p, int version) {
    std::vector<std::string> w = Written_Words(p);
    std::vector<Field> fields = Fields();
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (int(i) == VERSION_WORD) text += " " + std::to_string(version) + "\n";
        if (fields[i].from <= version) text += " " + w[Word_Of(int(i))];
    }
    return text + "\n";
}

P Read_Text(const std::string& text, int* result) {
    P p;
    std::memset(&p, 0x5A, sizeof p);
    FILE* file = File_Of(text);
    *result = NAD_Read_EC2(file, &p);
    std::fclose(file);
    return p;
}

TEST(Nad_Ec2, Defaults) {
    P p;
    std::memset(&p, 0x5A, sizeof p);
    ASSERT_EQ(NAD_Init_EC2(&p), &p);
    EXPECT_EQ(p.variant, 0);
    EXPECT_EQ(p.version, 1);
    EXPECT_STREQ(p.exposure_names[0], "---");
    EXPECT_STREQ(p.exposure_names[1], "X0 ");
    EXPECT_STREQ(p.exposure_names[11], "XS3");
    EXPECT_STREQ(p.surface_names[3], "sehr glatt");
    EXPECT_STREQ(p.situation_names[0], "ständig/veränderlich"_cp);
    EXPECT_STREQ(p.situation_names[3], "außergewöhnlich"_cp);
    struct Value {
        const char* name;
        double expect;
    };
    const Value values[] = {
        {"c_min_dur[0]", 0},          {"c_min_dur[1]", 1.0},        {"c_min_dur[5]", 3.0},
        {"c_min_dur[8]", 4.5},        {"c_min_dur[9]", 3.5},        {"delta_c_dur_gamma[6]", 0},
        {"gamma_c[0]", 1.5},          {"gamma_c[3]", 1.2},          {"gamma_s[0]", 1.15},
        {"gamma_s[3]", 1.0},          {"gamma_c_bridge[3]", 1.2},   {"gamma_s_bridge[1]", 1.15},
        {"gamma_c_sls", 1.0},         {"delta_c_dev", 1.0},         {"alpha_cc", 1.0},
        {"alpha_cc_pl", 0.8},         {"alpha_lct", 0.85},          {"gamma_ce", 1.2},
        {"as_min_beam", 0.26},        {"column_factor", 0.1},       {"as_vmin_wall", 0.002},
        {"factor_b", 0.0013},         {"column_lower_bound", 0.002}, {"redistribution_k[0]", 0.44},
        {"redistribution_k[3]", 1.25}, {"redistribution_k[5]", 0.8}, {"factor_f", 0.7},
        {"c_rd_c", 0.18},             {"v_min", 0.0525},            {"k1_shear", 0.15},
        {"nu_shear", 0.6},            {"nu_torsion", 0.6},          {"c_lrd_c", 0.15},
        {"v_l_min", 0.042},           {"nu_l", 0.5},                {"nu_l_second", 0.5},
        {"cot_theta_min", 1.0},       {"cot_theta_max", 2.5},       {"nu1", 0.6},
        {"nu_1l", 0.5},               {"k_flange", 0.4},            {"joint_c[0]", 0.5},
        {"joint_c[3]", 0.05},         {"joint_mu[1]", 0.7},         {"joint_third[2]", 0.6},
        {"rho_w_min", 0.08},          {"cot_theta_f_compression", 1.2}, {"k_p", 1.5},
        {"crack_k3", 3.4},            {"crack_k4", 0.425},          {"fatigue_k1", 0.85},
        {"deflection_k[1]", 1.3},     {"deflection_k[4]", 0.4},     {"beta1", 0.15},
        {"beta2", 0.25},              {"theta0_denominator", 200},  {"fire_conductivity_factor", 0.5},
        {"fire_k_hsc", 1.1},          {"fire_km_hsc", 0.95},        {"lambda_lim_factor", 10.78},
        {"bridge_alpha_cc", 0.85},    {"bridge_alpha_ct", 1.0},     {"bridge_nu1", 0.6},
        {"bridge_stress_k[0]", 0.6},  {"bridge_stress_k[4]", 0.65}, {"bridge_min_reinforcement", 0.1},
        {"bridge_min_reinforcement_lower", 0.002},
        {"r_sup_pre", 1.05},          {"r_sup_post", 1.10},         {"r_inf_pre", 0.95},
        {"r_inf_post", 0.90},         {"sel_k2", 2},                {"sel_rho_w_min", 2},
        {"fire_conductivity_switch", 1}, {"fire_steel_class_switch", 0}, {"hsc_class", 1},
        {"sel_lambda_lim", 2},        {"bridge_sel_nu1", 2},        {"d1", 0},
        {"d2", 0},                    {"w5", 0},
    };
    std::vector<Field> fields = Fields();
    for (const Value& v : values) {
        const Field& f = Named(fields, v.name);
        EXPECT_DOUBLE_EQ(f.get(p, f.index), v.expect) << v.name;
    }
    EXPECT_EQ(NAD_Init_EC2(nullptr), nullptr);
}

TEST(Nad_Ec2, WriterLayoutAndRoundTrip) {
    // Every stored field is one word of the section, at its place.
    P source = Distinct_Record();
    std::vector<std::string> w = Written_Words(source);
    std::vector<Field> fields = Fields();
    ASSERT_EQ(w.size(), fields.size() + 1);
    EXPECT_EQ(w[VERSION_WORD], "18");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        double v = f.get(source, f.index);
        char expect[64];
        if (f.is_int) std::snprintf(expect, sizeof expect, "%d", int(v));
        else std::snprintf(expect, sizeof expect, "%f", v);
        EXPECT_EQ(w[Word_Of(int(i))], expect) << f.name;
    }
    std::string text = Text_Written([&source](FILE* f) { NAD_Write_EC2(f, &source); });
    EXPECT_NE(text.find("\n 18\n"), std::string::npos);
    EXPECT_NE(text.find("  "), std::string::npos);  // the stress-limit line keeps its double blanks

    for (const P& p : {Defaults(), source}) {
        int result = 0;
        P back = Read_Text(Text_Written([&p](FILE* f) { NAD_Write_EC2(f, &p); }), &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(back.version, 18);
        EXPECT_EQ(NAD_Compare_EC2(&p, &back), 0);
        for (const Field& f : fields) EXPECT_NEAR(f.get(back, f.index), f.get(p, f.index), 1e-9) << f.name;
    }
    // CR LF line ends read the same.
    int result = 0;
    P back = Read_Text(Kit_With_Crlf(Text_Written([&source](FILE* f) { NAD_Write_EC2(f, &source); })), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(NAD_Compare_EC2(&source, &back), 0);
}

// The fields an older format converts or fills with other values than the
// defaults.
double Converted(const P& source, const P& defaults, const std::string& name, int v, bool* applies) {
    *applies = true;
    if (v < 7) {
        if (name == "v_min") return source.v_min * 1.5;
        if (name == "nu_torsion") return source.nu_shear;
        if (name == "nu_l_second") return source.nu_l;
        if (name == "r_sup_pre" || name == "r_sup_post" || name == "r_inf_pre") return 1.0;
    }
    if (v >= 7 && v <= 14) {
        if (name == "bridge_sel_nu1") return 1;
        if (name == "bridge_c_rd_c") return 0.15;
        if (name == "bridge_k1_shear") return 0.12;
        if (name == "bridge_cot_theta_max") return 1.75;
        if (name == "bridge_nu1") return 0.75;
        if (name == "bridge_fatigue_k1") return 1.0;
        if (name == "bridge_min_reinforcement") return 0.15;
        if (name == "bridge_min_reinforcement_lower") return 0.003;
    }
    if (v >= 7 && v <= 16) {
        if (name == "gamma_c_bridge[3]") return 1.3;
        if (name == "r_inf_pre") return 0.95;
        if (name == "r_inf_post") return 0.90;
    }
    if (v == 12 && (name == "d1" || name == "d2" || name == "gamma_c_sls" || name == "gamma_s_sls")) {
        return name == "d1" ? defaults.d1 : name == "d2" ? defaults.d2 : name == "gamma_c_sls" ? defaults.gamma_c_sls
                                                                                              : defaults.gamma_s_sls;
    }
    // A variant read from the section sets k and k_m of high-strength concrete.
    if (v >= 7 && source.variant != 0 && (name == "fire_k_hsc" || name == "fire_km_hsc")) return 1.0;
    *applies = false;
    return 0;
}

TEST(Nad_Ec2, ReaderByFormatVersion) {
    const P source = Distinct_Record();
    const P defaults = Defaults();
    for (int v : {0, 1, 3, 6, 7, 11, 12, 14, 15, 16, 17, 18, 25}) {
        SCOPED_TRACE("version " + std::to_string(v));
        int result = 0;
        P back = Read_Text(Section(source, v), &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(back.version, v == 0 ? 1 : v);
        for (const Field& f : Fields()) {
            bool applies = false;
            double converted = Converted(source, defaults, f.name, v, &applies);
            double expect = applies ? converted : f.from <= v ? f.get(source, f.index) : f.get(defaults, f.index);
            EXPECT_NEAR(f.get(back, f.index), expect, 1e-9) << f.name;
        }
    }
}

TEST(Nad_Ec2, OldFormatsConvert) {
    // A version-6 section: v_min stored without the division by gamma_c.
    P source = Defaults();
    source.v_min = 0.035;
    source.nu_shear = 0.55;
    source.nu_torsion = 0.3;
    source.nu_l = 0.45;
    int result = 0;
    P back = Read_Text(Section(source, 6), &result);
    EXPECT_EQ(result, 1);
    EXPECT_NEAR(back.v_min, 0.0525, 1e-12);
    EXPECT_DOUBLE_EQ(back.nu_torsion, 0.55);
    EXPECT_DOUBLE_EQ(back.nu_l_second, 0.45);
    EXPECT_DOUBLE_EQ(back.r_sup_pre, 1.0);
    EXPECT_DOUBLE_EQ(back.r_sup_post, 1.0);
    EXPECT_DOUBLE_EQ(back.r_inf_pre, 1.0);
    EXPECT_DOUBLE_EQ(back.r_inf_post, 0.90);

    // A version-14 section gets the older bridge values.
    back = Read_Text(Section(Defaults(), 14), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(back.bridge_sel_nu1, 1);
    EXPECT_DOUBLE_EQ(back.bridge_c_rd_c, 0.15);
    EXPECT_DOUBLE_EQ(back.bridge_cot_theta_max, 1.75);
    EXPECT_DOUBLE_EQ(back.bridge_min_reinforcement_lower, 0.003);
    EXPECT_DOUBLE_EQ(back.gamma_c_bridge[NAD_EC2_ACCIDENTAL], 1.3);
    EXPECT_DOUBLE_EQ(back.bridge_alpha_cc, 0.85);  // not among the older values
    // Version 16 reads the bridge values but not yet the bridge partial factors.
    P bridges = Defaults();
    bridges.bridge_c_rd_c = 0.2;
    back = Read_Text(Section(bridges, 16), &result);
    EXPECT_DOUBLE_EQ(back.bridge_c_rd_c, 0.2);
    EXPECT_DOUBLE_EQ(back.gamma_c_bridge[NAD_EC2_ACCIDENTAL], 1.3);
    back = Read_Text(Section(bridges, 17), &result);
    EXPECT_DOUBLE_EQ(back.gamma_c_bridge[NAD_EC2_ACCIDENTAL], 1.2);
}

TEST(Nad_Ec2, Version12SkipsItsThreeWords) {
    const P source = Distinct_Record();
    std::vector<std::string> w = Words(Section(source, 12));
    // D2 in line 4, D1 after nu_1l, and gamma_c, gamma_s of serviceability.
    const int d2 = 35, d1 = VERSION_WORD + 3, sls = VERSION_WORD + 1 + 3 + 4 + 3 + 5 + 3 + 1 + 4;
    ASSERT_EQ(w[VERSION_WORD], "12");
    w[d2] = "D2?";
    w[d1] = "x";
    w[sls] = "-";
    w[sls + 1] = "GZG";
    std::string text;
    for (const std::string& word : w) text += " " + word;
    int result = 0;
    P back = Read_Text(text + "\n", &result);
    EXPECT_EQ(result, 1);
    const P defaults = Defaults();
    EXPECT_DOUBLE_EQ(back.d2, defaults.d2);
    EXPECT_DOUBLE_EQ(back.d1, defaults.d1);
    EXPECT_DOUBLE_EQ(back.gamma_c_sls, defaults.gamma_c_sls);
    EXPECT_DOUBLE_EQ(back.gamma_s_sls, defaults.gamma_s_sls);
    EXPECT_DOUBLE_EQ(back.nu1, source.nu1);  // after D2
    EXPECT_DOUBLE_EQ(back.column_factor, source.column_factor);  // after D1
    EXPECT_DOUBLE_EQ(back.column_lower_bound, source.column_lower_bound);  // after the two words
    EXPECT_DOUBLE_EQ(back.factor_f, source.factor_f);
    EXPECT_EQ(back.variant, 1);

    // In any other version a word at D2's place ends the reading after the
    // version word; a non-number at D1's place ends it there.
    w = Words(Section(source, 18));
    w[d2] = "D2?";
    text.clear();
    for (const std::string& word : w) text += " " + word;
    back = Read_Text(text, &result);
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(back.nu1, source.nu1);
    EXPECT_DOUBLE_EQ(back.nu_1l, defaults.nu_1l);
    EXPECT_EQ(back.version, 18);

    // 3e100 written out in 101 digits at D2's place is longer than a number
    // word and no number either (it was once cut to 63 digits, 3e62).
    w[d2] = "3" + std::string(100, '0');
    text.clear();
    for (const std::string& word : w) text += " " + word;
    back = Read_Text(text, &result);
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(back.nu_1l, defaults.nu_1l);
}

TEST(Nad_Ec2, ANonNumberStopsAndKeepsWhatWasRead) {
    const P source = Distinct_Record();
    const P defaults = Defaults();
    std::vector<Field> fields = Fields();
    struct Case {
        const char* bad;
        int field;  // entry of the table replaced
    };
    for (const Case& c : {Case{"x", 20}, Case{"nan", 60}, Case{"1e999", 90}, Case{"", 130}, Case{"99999999999", 136}}) {
        SCOPED_TRACE(std::string("bad word '") + c.bad + "' at " + fields[c.field].name);
        std::vector<std::string> w = Written_Words(source);
        std::string text;
        for (std::size_t i = 0; i < w.size(); ++i) {
            bool at = int(i) == Word_Of(c.field);
            if (at && !*c.bad) break;  // "" cuts the section here
            text += " " + (at ? std::string(c.bad) : w[i]);
        }
        int result = 1;
        P back = Read_Text(text, &result);
        EXPECT_EQ(result, 0);
        for (int i = 0; i < int(fields.size()); ++i) {
            const Field& f = fields[i];
            double expect = i < c.field ? f.get(source, f.index) : f.get(defaults, f.index);
            // The word at D2's place becomes a number only after the version.
            if (f.name == "d2" && c.field < VERSION_WORD) expect = defaults.d2;
            if (c.field > VERSION_WORD && (f.name == "fire_k_hsc" || f.name == "fire_km_hsc") && back.variant)
                expect = 1.0;
            EXPECT_NEAR(f.get(back, f.index), expect, 1e-9) << f.name;
        }
        EXPECT_EQ(back.version, c.field > VERSION_WORD ? 18 : 1);
    }
}

TEST(Nad_Ec2, Check) {
    struct Case {
        const char* field;
        double value;
        int count;
        double fixed;
    };
    const Case cases[] = {
        {"sel_k2", 5, 1, 2},          {"sel_k2", 1, 0, 1},           {"sel_rho_w_min", 0, 1, 2},
        {"sel_nu_1l", -1, 1, 2},      {"sel_column", 3, 1, 2},       {"sel_lambda_lim", 7, 1, 2},
        {"bridge_sel_v_min", 9, 1, 2}, {"fire_steel_class_switch", 2, 1, 0}, {"fire_steel_class_switch", -1, 0, -1},
        {"w5", 3, 1, 1},              {"w5", 2, 0, 2},               {"hsc_class", 0, 1, 1},
        {"hsc_class", 4, 1, 1},       {"hsc_class", 3, 0, 3},        {"fire_conductivity_switch", 9, 0, 9},
    };
    std::vector<Field> fields = Fields();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
        const Field& f = Named(fields, c.field);
        P p = Defaults();
        f.set(p, f.index, c.value);
        EXPECT_EQ(NAD_Check_EC2(&p, 0), c.count);
        EXPECT_DOUBLE_EQ(f.get(p, f.index), c.value);
        EXPECT_EQ(NAD_Check_EC2(&p, 1), c.count);
        EXPECT_DOUBLE_EQ(f.get(p, f.index), c.fixed);
        EXPECT_EQ(NAD_Check_EC2(&p, 0), 0);
    }
    P p = Defaults();
    p.sel_k2 = p.sel_k4 = p.bridge_sel_nu1 = 0;
    p.w5 = 7;
    EXPECT_EQ(NAD_Check_EC2(&p, 1), 4);
    // The variant decides k and k_m of high-strength concrete, fix or not.
    EXPECT_DOUBLE_EQ(p.fire_k_hsc, 1.1);
    p.variant = 1;
    EXPECT_EQ(NAD_Check_EC2(&p, 0), 0);
    EXPECT_DOUBLE_EQ(p.fire_k_hsc, 1.0);
    EXPECT_DOUBLE_EQ(p.fire_km_hsc, 1.0);
    EXPECT_EQ(NAD_Check_EC2(nullptr, 1), 0);
}

TEST(Nad_Ec2, CompareAndCopy) {
    const P base = Defaults();
    for (const Field& f : Fields()) {
        P other = base;
        f.set(other, f.index, f.get(base, f.index) + 1);
        bool ignored = f.name == "d1" || f.name == "d2";
        EXPECT_EQ(NAD_Compare_EC2(&base, &other), ignored ? 0 : 1) << f.name;
        EXPECT_EQ(NAD_Compare_EC2(&other, &base), ignored ? 0 : 1) << f.name;
        if (f.is_int || ignored) continue;
        f.set(other, f.index, f.get(base, f.index) + 0.00005);
        EXPECT_EQ(NAD_Compare_EC2(&base, &other), 0) << f.name;
        f.set(other, f.index, f.get(base, f.index) + 0.001);
        EXPECT_EQ(NAD_Compare_EC2(&base, &other), 1) << f.name;
    }
    P other = base;
    other.version = 18;
    std::strcpy(other.exposure_names[2], "XY");
    std::strcpy(other.situation_names[1], "anders");
    EXPECT_EQ(NAD_Compare_EC2(&base, &other), 0);
    EXPECT_EQ(NAD_Compare_EC2(&base, nullptr), 1);
    EXPECT_EQ(NAD_Compare_EC2(nullptr, nullptr), 0);

    P source = Distinct_Record();
    std::strcpy(source.surface_names[1], "rauh");
    P destination = Defaults();
    destination.version = 12;
    NAD_Copy_EC2(&destination, &source);
    EXPECT_EQ(destination.version, 12);
    destination.version = source.version;
    EXPECT_EQ(std::memcmp(&destination, &source, sizeof source), 0);
    NAD_Copy_EC2(&destination, nullptr);
    NAD_Copy_EC2(nullptr, &source);
    NAD_Set_EC2_Variant(&destination, 0);
    EXPECT_EQ(destination.variant, 0);
    NAD_Set_EC2_Variant(nullptr, 1);
}

TEST(Nad_Ec2, ValuesByComponentType) {
    // Types 4 and 21: the defaults, whatever the part held.
    for (int type : {4, 21}) {
        P p;
        std::memset(&p, 0x77, sizeof p);
        ASSERT_EQ(NAD_Init_EC2_By_Type(type, &p), &p);
        EXPECT_TRUE(Same(p, Defaults())) << type;
    }
    const int old_edition = NAD_Get_Edition_Flag();
    for (int edition : {1, 0}) {
        SCOPED_TRACE("edition flag " + std::to_string(edition));
        NAD_Set_Edition_Flag(edition);
        P p = Defaults();
        const double stress[5] = {0.61, 0.46, 0.81, 0.99, 0.66};
        std::memcpy(p.bridge_stress_k, stress, sizeof stress);
        p.r_sup_pre = 1.07;
        p.r_sup_post = 1.12;
        p.r_inf_pre = 0.93;
        p.r_inf_post = 0.88;
        p.d1 = 5;
        NAD_Init_EC2_By_Type(0, &p);
        const double cover[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
        for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(p.c_min_dur[i], cover[i]) << i;
        EXPECT_DOUBLE_EQ(p.alpha_cc, 0.85);
        EXPECT_DOUBLE_EQ(p.cot_theta_min, 0.57735);
        EXPECT_DOUBLE_EQ(p.cot_theta_max, 3.0);
        const double k[4] = {0.64, 0.8, 0.72, 0.8};
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(p.redistribution_k[i], k[i]) << i;
        const double old_c[4] = {2.4, 2.0, 1.4, 0};
        const double new_c[4] = {0.5, 0.4, 0.2, 0};
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(p.joint_c[i], edition ? old_c[i] : new_c[i]) << i;
        EXPECT_DOUBLE_EQ(p.joint_mu[0], edition ? 1.0 : 0.9);
        // Untouched: the bridges' stress limits and the prestress scatter.
        for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(p.bridge_stress_k[i], stress[i]) << i;
        EXPECT_DOUBLE_EQ(p.r_sup_pre, 1.07);
        EXPECT_DOUBLE_EQ(p.r_sup_post, 1.12);
        EXPECT_DOUBLE_EQ(p.r_inf_pre, 0.93);
        EXPECT_DOUBLE_EQ(p.r_inf_post, 0.88);
        // Everything else is set: nothing of the old contents stays.
        EXPECT_DOUBLE_EQ(p.d1, 0);
        EXPECT_STREQ(p.exposure_names[2], "XC1");
        EXPECT_EQ(NAD_Check_EC2(&p, 0), 0);
        // A national value set survives its own section.
        int result = 0;
        P back = Read_Text(Text_Written([&p](FILE* f) { NAD_Write_EC2(f, &p); }), &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(NAD_Compare_EC2(&p, &back), 0);
    }
    NAD_Set_Edition_Flag(old_edition);
    EXPECT_EQ(NAD_Init_EC2_By_Type(0, nullptr), nullptr);
}

// An annex file with the given header and "#EC2" section, the other
// sections those of the shipped recommended values.
std::string Annex_File(const std::string& header, const std::string& ec2) {
    const std::string standard = Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/NAD/Standard.NAD");
    const std::size_t ec0 = standard.find("\n\n\n#EC0\n");
    const std::size_t ec2_at = standard.find("#EC2\n");
    const std::size_t ec3 = standard.find("\n\n\n#EC3\n");
    return "NAD/Version 1\n\n" + header + standard.substr(ec0, ec2_at + 5 - ec0) + ec2 + standard.substr(ec3);
}

// The EN 1992 part of the shipped annex file "<DATA>/NAD/<name>.NAD" loaded
// into a reset annex record.
P Load_Shipped(const std::string& name, int* result) {
    NAD_Record record{};
    NAD_Reset_Record(&record);
    *result = NAD_Load_File(0, name.c_str(), &record);
    return record.ec2;
}

TEST(Nad_Ec2, GermanAnnexIsReadOnce) {
    annex_test::Env_Directory data{"DATA"};
    std::filesystem::create_directories(data.File("NAD"));
    P german = Distinct_Record();
    german.variant = 1;
    std::string header = std::string(" 18 ") + "«Deutschland»"_cp + " 1";
    Kit_Write_File(data.File("NAD/Deutschland.NAD"),
                            Annex_File(header, Text_Written([&german](FILE* f) { NAD_Write_EC2(f, &german); })));
    P p = Defaults();
    ASSERT_EQ(NAD_Init_EC2_From_German(&p), &p);
    EXPECT_EQ(NAD_Compare_EC2(&p, &german), 0);
    EXPECT_EQ(p.version, 18);

    // Later calls give the same values without reading the file again.
    Kit_Write_File(data.File("NAD/Deutschland.NAD"), Annex_File(header, Section(Defaults(), 18)));
    P again;
    std::memset(&again, 0, sizeof again);
    NAD_Init_EC2_From_German(&again);
    EXPECT_TRUE(Same(again, p));
    EXPECT_EQ(NAD_Init_EC2_From_German(nullptr), nullptr);
}

TEST(Nad_Ec2, GermanLocaleWritesAndReadsPoints) {
    annex_test::German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no German locale on this system";
    P p = Distinct_Record();
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC2(f, &p); });
    EXPECT_EQ(text.find(','), std::string::npos);
    int result = 0;
    P back = Read_Text(text, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(NAD_Compare_EC2(&p, &back), 0);
    EXPECT_DOUBLE_EQ(back.d2, p.d2);  // the word at D2's place too
}

TEST(Nad_Ec2, WriterFailureAndNegativeZero) {
    P p = Defaults();
    p.d1 = -0.0;
    p.delta_c_dur_st = -0.0000001;
    p.bridge_stress_k[4] = -0.0;
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC2(f, &p); });
    EXPECT_EQ(text.find("-0"), std::string::npos) << text;
    EXPECT_EQ(NAD_Write_EC2(nullptr, &p), 1);
    EXPECT_EQ(Text_Written([](FILE* f) { EXPECT_EQ(NAD_Write_EC2(f, nullptr), 1); }), "");
    FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(NAD_Write_EC2(read_only, &p), 1);
    std::fclose(read_only);
    EXPECT_EQ(NAD_Read_EC2(nullptr, &p), 0);
}

TEST(Nad_Ec2, SurvivesTruncatedAndGarbledSections) {
    P p = Distinct_Record();
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC2(f, &p); });
    std::vector<Field> fields = Fields();
    for (const std::string& m : annex_test::Mutations(text, 600)) {
        int result = 0;
        P back = Read_Text(m, &result);
        for (const Field& f : fields) ASSERT_TRUE(std::isfinite(f.get(back, f.index))) << f.name;
        ASSERT_EQ(back.exposure_names[1][4], '\0');
    }
    // The whole annex file around it: its header cut anywhere, or garbled
    // anywhere (the section's own cuts are above).
    annex_test::Env_Directory data{"DATA"};
    std::filesystem::create_directories(data.File("NAD"));
    std::string file = Annex_File(std::string(" 18 ") + "«Deutschland»"_cp + " 1", text);
    const std::size_t header_end = file.find("#EC2") + 6;
    for (const std::string& m : annex_test::Mutations(file, 300)) {
        if (m.size() > header_end && m.size() < file.size()) continue;
        Kit_Write_File(data.File("NAD/Standard.NAD"), m);
        int result = 0;
        P back = Load_Shipped("Standard", &result);
        for (const Field& f : fields) ASSERT_TRUE(std::isfinite(f.get(back, f.index))) << f.name;
    }
}

}  // namespace
