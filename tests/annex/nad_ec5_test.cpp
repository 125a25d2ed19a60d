// The EN 1995 part of an annex: defaults, section writer and reader over the
// format versions, compare and copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_ec5.h"
#include "annex/nad_util.h"
#include "annex_fixture.h"

namespace {

using annex_test::File_Of;
using annex_test::Text_Written;
using P = NAD_EC5_Params;

TEST(Nad_Ec5, DefaultsOverwriteEveryField) {
    NAD_EC5_Params p;
    std::memset(&p, 0x5A, sizeof p);
    ASSERT_EQ(NAD_Init_EC5(&p), &p);
    EXPECT_EQ(p.variant, 0);
    EXPECT_EQ(p.version, 17);
    EXPECT_DOUBLE_EQ(p.gamma_m_lvl_plywood_osb, 1.2);
    EXPECT_DOUBLE_EQ(p.gamma_m_punched_plates, 1.25);
    EXPECT_DOUBLE_EQ(p.gamma_m_gypsum, 1.3);
    EXPECT_EQ(p.kmod_short_mean_na1b, 0);
    EXPECT_EQ(p.reserve_switch, 1);
    EXPECT_DOUBLE_EQ(p.gamma_m_accidental, 1.0);
    const double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s) EXPECT_DOUBLE_EQ(p.k_mod[d][s], kmod[d][s]) << d << " " << s;
    EXPECT_DOUBLE_EQ(p.k_def[2], 2.0);
    EXPECT_DOUBLE_EQ(p.deflection_limits[1][0], 200);
    EXPECT_DOUBLE_EQ(p.deflection_limits[2][1], 150);
    EXPECT_EQ(p.k_cr_mode, 1);
    EXPECT_EQ(p.net_deflection_mode, 1);
    EXPECT_DOUBLE_EQ(p.k_cr_solid_glulam, 0.67);
    EXPECT_DOUBLE_EQ(p.k_cr_other, 1.0);
    EXPECT_EQ(p.use_na20_reduction, 1);
    EXPECT_EQ(p.use_na7_hole_plus_1mm, 1);
    EXPECT_DOUBLE_EQ(p.k_shape_slope, 0.15);
    EXPECT_DOUBLE_EQ(p.k_shape_max, 2.0);
    EXPECT_DOUBLE_EQ(p.gamma_m_clt, 1.3);
    EXPECT_EQ(p.use_table_na1, 0);
    EXPECT_EQ(p.simplified_fastener_method_na, 0);
    EXPECT_EQ(NAD_Init_EC5(nullptr), nullptr);
}

// One stored value of the record: the first format version that carries it,
// the decimals the file keeps (-1: an int), its plain default, and whether
// a section too old to carry it gives it a default that follows the variant
// (1 the NA switches, 2 the k_shape slope, 3 the k_shape maximum).
struct Field {
    std::string name;
    int from;
    int digits;
    double plain_default;
    int variant_rule;
    double (*get)(const P&, int);
    void (*set)(P&, int, double);
    int index;  // element of an array field
};

#define INT_FIELD(f, from, def, rule) \
    Field{#f, from, -1, def, rule, [](const P& p, int) { return double(p.f); }, [](P& p, int, double v) { p.f = int(v); }, 0}
#define DBL_FIELD(f, from, digits, def, rule) \
    Field{#f, from, digits, def, rule, [](const P& p, int) { return p.f; }, [](P& p, int, double v) { p.f = v; }, 0}

std::vector<Field> Fields() {
    std::vector<Field> f = {
        INT_FIELD(use_table_na1, 1, 0, 0),
        INT_FIELD(use_na11_penetration, 2, 0, 0),
        DBL_FIELD(gamma_m_lvl_plywood_osb, 3, 6, 1.2, 0),
        DBL_FIELD(gamma_m_particleboard, 3, 6, 1.3, 0),
        DBL_FIELD(gamma_m_hard_fibreboard, 3, 6, 1.3, 0),
        DBL_FIELD(gamma_m_medium_fibreboard, 3, 6, 1.3, 0),
        DBL_FIELD(gamma_m_mdf, 3, 6, 1.3, 0),
        DBL_FIELD(gamma_m_soft_fibreboard, 3, 6, 1.3, 0),
        DBL_FIELD(gamma_m_connections, 3, 6, 1.3, 0),
        DBL_FIELD(gamma_m_punched_plates, 3, 6, 1.25, 0),
        DBL_FIELD(gamma_m_steel_in_connections, 3, 6, 1.3, 0),
        DBL_FIELD(gamma_m_gypsum, 3, 6, 1.3, 0),
        INT_FIELD(use_table_na4, 3, 0, 0),
        INT_FIELD(use_table_na15, 4, 0, 0),
        INT_FIELD(threaded_rods_na, 5, 0, 0),
        INT_FIELD(ltb_na, 6, 0, 0),
        INT_FIELD(simplified_fastener_method_na, 6, 0, 0),
        INT_FIELD(kmod_short_mean_na1b, 7, 0, 0),
        INT_FIELD(reserve_switch, 10, 1, 0),
        DBL_FIELD(gamma_m_solid_timber, 7, 2, 1.3, 0),
        DBL_FIELD(gamma_m_glulam, 7, 2, 1.3, 0),
        DBL_FIELD(gamma_m_accidental, 7, 2, 1.0, 0),
        DBL_FIELD(gamma_m_fire, 10, 2, 1.0, 0),
        INT_FIELD(k_cr_mode, 8, 1, 0),
        INT_FIELD(net_deflection_mode, 9, 1, 0),
        DBL_FIELD(k_cr_solid_glulam, 8, 2, 0.67, 0),
        DBL_FIELD(k_cr_other, 8, 2, 1.0, 0),
        INT_FIELD(use_na20_reduction, 12, 1, 1),
        INT_FIELD(use_na21_sill_increase, 11, 1, 1),
        INT_FIELD(use_na816_tension_reduction, 13, 1, 1),
        INT_FIELD(use_na7_hole_plus_1mm, 14, 1, 1),
        DBL_FIELD(k_shape_slope, 15, 6, 0.15, 2),
        DBL_FIELD(k_shape_max, 15, 6, 2.0, 3),
        DBL_FIELD(ltb_slenderness_factor, 16, 6, 1.0, 0),
        DBL_FIELD(gamma_m_clt, 17, 6, 1.3, 0),
    };
    const double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int i = 0; i < 15; ++i)
        f.push_back({"k_mod[" + std::to_string(i / 3) + "][" + std::to_string(i % 3) + "]", 7, 2, kmod[i / 3][i % 3], 0,
                     [](const P& p, int k) { return p.k_mod[k / 3][k % 3]; },
                     [](P& p, int k, double v) { p.k_mod[k / 3][k % 3] = v; }, i});
    const double kdef[3] = {0.6, 0.8, 2.0};
    for (int i = 0; i < 3; ++i)
        f.push_back({"k_def[" + std::to_string(i) + "]", 7, 2, kdef[i], 0, [](const P& p, int k) { return p.k_def[k]; },
                     [](P& p, int k, double v) { p.k_def[k] = v; }, i});
    const double limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    for (int i = 0; i < 6; ++i)
        f.push_back({"deflection_limits[" + std::to_string(i / 2) + "][" + std::to_string(i % 2) + "]", 7, 0,
                     limits[i / 2][i % 2], 0, [](const P& p, int k) { return p.deflection_limits[k / 2][k % 2]; },
                     [](P& p, int k, double v) { p.deflection_limits[k / 2][k % 2] = v; }, i});
    return f;
}

// A record whose every field differs from its default and is kept exactly
// by the file (values at the decimals the file keeps).
P Distinct_Record(int variant) {
    P p;
    NAD_Init_EC5(&p);
    p.variant = variant;
    std::vector<Field> fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        double v = f.digits < 0 ? 2.0 + double(i) : f.digits == 0 ? 400.0 + double(i) : f.digits == 2 ? 1.01 + 0.01 * double(i) : 1.000123 + 0.001 * double(i);
        if (f.digits >= 0) {  // exactly the value the file text gives back
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", f.digits, v);
            v = std::strtod(text, nullptr);
        }
        f.set(p, f.index, v);
    }
    return p;
}

// The section of a record with the version word replaced and cut after
// the given number of words.
std::string Section(const P& p, int version, std::size_t words) {
    std::vector<std::string> w = annex_test::Words(Text_Written([&p](FILE* f) { NAD_Write_EC5(f, &p); }));
    w[0] = std::to_string(version);
    std::string text;
    for (std::size_t i = 0; i < words && i < w.size(); ++i) text += " " + w[i] + "\n";
    return text;
}

double Variant_Default(const Field& f, int variant) {
    switch (f.variant_rule) {
    case 1: return variant ? 1 : 0;
    case 2: return variant ? 0.05 : 0.15;
    case 3: return variant ? 1.3 : 2.0;
    default: return f.plain_default;
    }
}

P Read_Text(const std::string& text, int titled, int* result) {
    P p;
    std::memset(&p, 0x33, sizeof p);
    FILE* file = File_Of(text);
    *result = NAD_Read_EC5(file, &p, titled);
    std::fclose(file);
    return p;
}

TEST(Nad_Ec5, WrittenDefaultsReadBackEqual) {
    P p;
    NAD_Init_EC5(&p);
    std::string text = Text_Written([&p](FILE* f) { EXPECT_EQ(NAD_Write_EC5(f, &p), 0); });
    int result = 0;
    P back = Read_Text(text, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(NAD_Compare_EC5(&p, &back), 0);
    EXPECT_EQ(std::memcmp(&p, &back, sizeof p), 0);
    EXPECT_EQ(annex_test::Words(text).size(), 68u);
    EXPECT_EQ(text.substr(0, 10), " 17\n 0\n 0\n");
    EXPECT_NE(text.find(" 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1  \n 1  \n 1  \n 1  \n 0.150000 2.000000 1.000000\n 1.300000 \n"), std::string::npos) << text;
}

TEST(Nad_Ec5, RoundTripKeepsTheDecimalsOfTheFile) {
    P p;
    NAD_Init_EC5(&p);
    std::vector<Field> fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].digits >= 0) fields[i].set(p, fields[i].index, 1.123456 + double(i) * 1.1);
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC5(f, &p); });
    int result = 0;
    P back = Read_Text(text, 1, &result);
    ASSERT_EQ(result, 1);
    for (const Field& f : fields) {
        if (f.digits < 0) continue;
        double scale = std::pow(10.0, f.digits);
        double expect = std::round(f.get(p, f.index) * scale) / scale;
        EXPECT_NEAR(f.get(back, f.index), expect, 1e-9) << f.name;
    }
}

TEST(Nad_Ec5, ReaderByFormatVersion) {
    struct Case {
        int version;
        int variant;
        std::size_t words;  // the numbers a section of that version holds
    };
    const Case cases[] = {{0, 0, 3},   {0, 1, 3},   {2, 1, 8},   {7, 0, 54},  {10, 0, 60},
                          {10, 1, 60}, {16, 1, 67}, {17, 0, 68}, {17, 1, 68}, {25, 1, 68}};
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + " variant " + std::to_string(c.variant));
        P source = Distinct_Record(c.variant);
        int result = 0;
        P back = Read_Text(Section(source, c.version, c.words), 1, &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(back.version, c.version);
        EXPECT_EQ(back.variant, c.variant);
        for (const Field& f : Fields()) {
            if (f.from <= c.version) EXPECT_NEAR(f.get(back, f.index), f.get(source, f.index), 1e-9) << f.name << " read";
            else EXPECT_DOUBLE_EQ(f.get(back, f.index), Variant_Default(f, c.variant)) << f.name << " default";
        }
    }
}

TEST(Nad_Ec5, ANonNumberStopsAndKeepsWhatWasRead) {
    struct Case {
        const char* bad;
        std::size_t at;  // word replaced: 54 is k_cr_mode, the first number of version 8
    };
    for (const Case& c : {Case{"x", 54}, Case{"nan", 54}, Case{"", 54}}) {
        SCOPED_TRACE(std::string("bad word '") + c.bad + "'");
        P source = Distinct_Record(0);
        std::vector<std::string> w = annex_test::Words(Text_Written([&source](FILE* f) { NAD_Write_EC5(f, &source); }));
        std::string text;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (i == c.at && !*c.bad) break;  // "" cuts the section here
            text += " " + (i == c.at ? std::string(c.bad) : w[i]) + "\n";
        }
        int result = 1;
        P back = Read_Text(text, 1, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(back.version, 17);
        for (const Field& f : Fields()) {
            // The fields after the failure keep their plain defaults, not the
            // variant's (variant 0 would have cleared the NA switches).
            if (f.from <= 7) EXPECT_NEAR(f.get(back, f.index), f.get(source, f.index), 1e-9) << f.name;
            else EXPECT_DOUBLE_EQ(f.get(back, f.index), f.plain_default) << f.name;
        }
    }
}

TEST(Nad_Ec5, LegacyBlockAndNullFile) {
    P source = Distinct_Record(1);
    std::string body = Section(source, 17, 68);
    int result = 0;
    P back = Read_Text(" 19 x\n other\n EC5 Parameter\n" + body + "#NAD 20\n", 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(NAD_Compare_EC5(&back, &source), 0);

    P defaults;
    NAD_Init_EC5(&defaults);
    back = Read_Text(" other\n#NAD 20\n EC5 Parameter\n" + body, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::memcmp(&back, &defaults, sizeof back), 0);
    EXPECT_EQ(back.version, 17);

    P p = source;
    EXPECT_EQ(NAD_Read_EC5(nullptr, &p, 1), 0);
    EXPECT_EQ(p.version, 0);
    p.version = source.version;
    EXPECT_EQ(std::memcmp(&p, &source, sizeof p), 0);
}

TEST(Nad_Ec5, CompareIgnoresVersionReserveAndFire) {
    P base;
    NAD_Init_EC5(&base);
    for (const Field& f : Fields()) {
        P other = base;
        f.set(other, f.index, f.get(base, f.index) + 1);
        bool ignored = f.name == "reserve_switch" || f.name == "gamma_m_fire";
        EXPECT_EQ(NAD_Compare_EC5(&base, &other), ignored ? 0 : 1) << f.name;
        EXPECT_EQ(NAD_Compare_EC5(&other, &base), ignored ? 0 : 1) << f.name;
        // Parts of version 9 or below are equal to everything.
        other.version = 9;
        EXPECT_EQ(NAD_Compare_EC5(&base, &other), 0) << f.name;
    }
    P other = base;
    other.variant = 1;
    EXPECT_EQ(NAD_Compare_EC5(&base, &other), 1);
    other = base;
    other.version = 12;
    EXPECT_EQ(NAD_Compare_EC5(&base, &other), 0);
    other.gamma_m_clt = 1.3000000001;  // no tolerance
    EXPECT_EQ(NAD_Compare_EC5(&base, &other), 1);
    EXPECT_EQ(NAD_Compare_EC5(&base, nullptr), 1);
}

TEST(Nad_Ec5, CopyKeepsTheDestinationVersionAndVariantSetter) {
    P source = Distinct_Record(1);
    P destination;
    NAD_Init_EC5(&destination);
    destination.version = 12;
    NAD_Copy_EC5(&destination, &source);
    EXPECT_EQ(destination.version, 12);
    destination.version = source.version;
    EXPECT_EQ(std::memcmp(&destination, &source, sizeof source), 0);
    NAD_Copy_EC5(&destination, nullptr);
    NAD_Copy_EC5(nullptr, &source);
    NAD_Set_EC5_Variant(&destination, 0);
    EXPECT_EQ(destination.variant, 0);
    NAD_Set_EC5_Variant(nullptr, 1);
}

TEST(Nad_Ec5, WriterFailureAndNegativeZero) {
    P p;
    NAD_Init_EC5(&p);
    p.gamma_m_fire = -0.0;
    p.k_shape_slope = -0.0000001;
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC5(f, &p); });
    EXPECT_EQ(text.find("-0"), std::string::npos) << text;
    EXPECT_EQ(NAD_Write_EC5(nullptr, &p), 1);
    FILE* closed_for_writing = std::fopen("/dev/null", "r");
    ASSERT_NE(closed_for_writing, nullptr);
    EXPECT_EQ(NAD_Write_EC5(closed_for_writing, &p), 1);
    std::fclose(closed_for_writing);
}

TEST(Nad_Ec5, GermanLocaleWritesAndReadsPoints) {
    annex_test::German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no German locale on this system";
    P p = Distinct_Record(1);
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC5(f, &p); });
    EXPECT_EQ(text.find(','), std::string::npos);
    int result = 0;
    P back = Read_Text(text, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(NAD_Compare_EC5(&p, &back), 0);
}

TEST(Nad_Ec5, SurvivesTruncatedAndGarbledSections) {
    P p = Distinct_Record(1);
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC5(f, &p); });
    for (int titled = 0; titled <= 1; ++titled) {
        std::string full = titled ? text : "x\n EC5 Parameter\n" + text + "#NAD 2\n";
        for (const std::string& m : annex_test::Mutations(full)) {
            int result = 0;
            P back = Read_Text(m, titled, &result);
            (void)result;
            for (const Field& f : Fields()) ASSERT_TRUE(std::isfinite(f.get(back, f.index))) << f.name;
        }
    }
}

}  // namespace
