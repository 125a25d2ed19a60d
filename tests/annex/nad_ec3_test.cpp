// The EN 1993 part of an annex: the two sub-records, the section in annex
// files and its legacy forms, compare and copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad_ec3.h"
#include "annex_fixture.h"
#include "kit/files.h"

namespace {

using annex_test::File_Of;
using annex_test::Text_Written;
using P = NAD_EC3_Params;

// Every field equal, exactly.
bool Same(const P& a, const P& b) {
    const NAD_EC3_1_Params &a1 = a.part1, &b1 = b.part1;
    const NAD_EC3_8_Params &a8 = a.part8, &b8 = b.part8;
    bool same = a.variant == b.variant && a1.version == b1.version && a1.chi_lt_modification == b1.chi_lt_modification &&
                a1.gamma_m_fi == b1.gamma_m_fi && a8.version == b8.version && a8.shear_lag_note == b8.shear_lag_note &&
                a8.eta == b8.eta && a8.gamma_m_ser == b8.gamma_m_ser;
    for (int i = 0; i < 3; ++i)
        same = same && a1.gamma_m[i] == b1.gamma_m[i] && a1.gamma_m_accidental[i] == b1.gamma_m_accidental[i];
    for (int i = 0; i < 6; ++i) same = same && a8.connection_factors[i] == b8.connection_factors[i];
    for (int i = 0; i < 4; ++i) same = same && a8.gamma_mf[i] == b8.gamma_mf[i];
    return same;
}

P Defaults() {
    P p;
    NAD_Init_EC3(&p);
    return p;
}

// Every value differs from its default and keeps six decimals.
P Distinct() {
    P p = Defaults();
    const double m[3] = {1.05, 1.15, 1.3}, a[3] = {1.01, 1.02, 1.03};
    for (int i = 0; i < 3; ++i) {
        p.part1.gamma_m[i] = m[i];
        p.part1.gamma_m_accidental[i] = a[i];
    }
    p.part1.chi_lt_modification = 1;
    p.part1.gamma_m_fi = 1.1;
    for (int i = 0; i < 6; ++i) p.part8.connection_factors[i] = 1.301 + 0.01 * i;
    p.part8.shear_lag_note = 2;
    p.part8.eta = 1.0;
    for (int i = 0; i < 4; ++i) p.part8.gamma_mf[i] = 1.401 + 0.01 * i;
    p.part8.gamma_m_ser = 1.1;
    return p;
}

std::string Written(const P& p) {
    return Text_Written([&p](FILE* f) { EXPECT_EQ(NAD_Write_EC3(f, &p), 0); });
}

P Read_Text(const std::string& text, int from_annex_file, int* result) {
    P p;
    std::memset(&p, 0x5A, sizeof p);
    FILE* file = File_Of(text);
    *result = NAD_Read_EC3(file, &p, from_annex_file);
    std::fclose(file);
    return p;
}

TEST(Nad_Ec3, DefaultsAndVariantValues) {
    P p;
    std::memset(&p, 0x5A, sizeof p);
    NAD_Init_EC3(&p);
    EXPECT_EQ(p.variant, 0);
    EXPECT_EQ(p.part1.version, 3);
    EXPECT_DOUBLE_EQ(p.part1.gamma_m[1], 1.0);
    EXPECT_DOUBLE_EQ(p.part1.gamma_m[2], 1.25);
    EXPECT_DOUBLE_EQ(p.part1.gamma_m_accidental[2], 1.25);
    EXPECT_EQ(p.part1.chi_lt_modification, 0);
    EXPECT_DOUBLE_EQ(p.part1.gamma_m_fi, 1.0);
    EXPECT_EQ(p.part8.version, 4);
    const double connections[6] = {1.25, 1.0, 1.0, 1.0, 1.1, 1.1};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(p.part8.connection_factors[i], connections[i]) << i;
    EXPECT_EQ(p.part8.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(p.part8.eta, 1.2);
    const double fatigue[4] = {1.0, 1.15, 1.15, 1.35};
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(p.part8.gamma_mf[i], fatigue[i]) << i;
    EXPECT_DOUBLE_EQ(p.part8.gamma_m_ser, 1.0);

    P v;
    std::memset(&v, 0x5A, sizeof v);
    NAD_Init_EC3_Variant(&v);
    EXPECT_EQ(v.variant, 1);
    EXPECT_DOUBLE_EQ(v.part1.gamma_m[1], 1.1);
    EXPECT_DOUBLE_EQ(v.part1.gamma_m_accidental[2], 1.15);
    EXPECT_EQ(v.part1.chi_lt_modification, 1);
    EXPECT_EQ(NAD_Compare_EC3_8(&v.part8, &p.part8), 0);
    NAD_Init_EC3(nullptr);
    NAD_Init_EC3_Variant(nullptr);
}

TEST(Nad_Ec3, WrittenSectionReadsBackEqual) {
    P source = Distinct();
    std::string text = Written(source);
    EXPECT_EQ(text,
              " EC3-1 Parameter\n"
              " 3 1.050000 1.150000 1.300000 1.010000 1.020000 1.030000 1 1.100000\n"
              " EC3-8 Parameter\n"
              " 4 1.301000 1.311000 1.321000 1.331000 1.341000 1.351000\n"
              " 2 1.000000\n"
              " 1.401000 1.411000 1.421000 1.431000\n"
              " 1.100000\n");
    source.variant = 1;  // not stored in the section
    int result = 0;
    P back = Read_Text(text, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(back.variant, 0);
    back.variant = 1;
    EXPECT_EQ(NAD_Compare_EC3(&source, &back), 0);
    EXPECT_TRUE(Same(source, back));
    // After the "#EC3" line of an annex file, with CR LF line ends and
    // sections behind it.
    back = Read_Text(Kit_With_Crlf(text + "\n\n#EC5\n 17\n"), 1, &result);
    EXPECT_EQ(result, 1);
    back.variant = 1;
    EXPECT_TRUE(Same(source, back));
}

TEST(Nad_Ec3, OlderSubRecords) {
    struct Case {
        const char* name;
        const char* text;
        int result;
        int version;
        double gamma_m1;
        double accidental_m2;
        int chi_lt;
        double fire;
    };
    // Defaults of a sub-record read: accidental M2 1.25, switch 0, fire 1.0.
    const Case cases[] = {
        {"version 0", " 0 1.1 1.2 1.3", 0, 0, 1.2, 1.25, 0, 1.0},
        {"version 1", " 1 1.1 1.2 1.3 1.4 1.5 1.6", 0, 1, 1.2, 1.6, 0, 1.0},
        {"version 2", " 2 1.1 1.2 1.3 1.4 1.5 1.6 1", 0, 2, 1.2, 1.6, 1, 1.0},
        {"version 3", " 3 1.1 1.2 1.3 1.4 1.5 1.6 1 1.2", 0, 3, 1.2, 1.6, 1, 1.2},
        {"short", " 3 1.1 1.2 1.3 1.4", 1, 0, 1.2, 1.25, 0, 1.0},
        {"no version", " x", 1, 0, 1.0, 1.25, 0, 1.0},
        {"switch not a number", " 2 1.1 1.2 1.3 1.4 1.5 1.6 ja", 1, 0, 1.2, 1.6, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_EC3_1_Params s;
        std::memset(&s, 0x5A, sizeof s);
        FILE* file = File_Of(c.text);
        EXPECT_EQ(NAD_Read_EC3_1(file, &s), c.result);
        std::fclose(file);
        EXPECT_EQ(s.version, c.version);
        EXPECT_DOUBLE_EQ(s.gamma_m[1], c.gamma_m1);
        EXPECT_DOUBLE_EQ(s.gamma_m_accidental[2], c.accidental_m2);
        EXPECT_EQ(s.chi_lt_modification, c.chi_lt);
        EXPECT_DOUBLE_EQ(s.gamma_m_fi, c.fire);
    }

    struct Case8 {
        const char* name;
        const char* text;
        int result;
        int version;
        double sixth;
        int note;
        double fatigue_last;
        double ser;
    };
    const Case8 cases8[] = {
        {"version 1", " 1 1 2 3 4 5 6", 0, 1, 6, 3, 1.35, 1.0},
        {"version 2", " 2 1 2 3 4 5 6 2 1.0", 0, 2, 6, 2, 1.35, 1.0},
        {"version 3", " 3 1 2 3 4 5 6 2 1.0 1 1 1 1.5", 0, 3, 6, 2, 1.5, 1.0},
        {"version 4", " 4 1 2 3 4 5 6 2 1.0 1 1 1 1.5 1.1", 0, 4, 6, 2, 1.5, 1.1},
        {"note missing its eta", " 4 1 2 3 4 5 6 2", 1, 0, 6, 2, 1.35, 1.0},
    };
    for (const Case8& c : cases8) {
        SCOPED_TRACE(c.name);
        NAD_EC3_8_Params s;
        std::memset(&s, 0x5A, sizeof s);
        FILE* file = File_Of(c.text);
        EXPECT_EQ(NAD_Read_EC3_8(file, &s), c.result);
        std::fclose(file);
        EXPECT_EQ(s.version, c.version);
        EXPECT_DOUBLE_EQ(s.connection_factors[5], c.sixth);
        EXPECT_EQ(s.shear_lag_note, c.note);
        EXPECT_DOUBLE_EQ(s.gamma_mf[3], c.fatigue_last);
        EXPECT_DOUBLE_EQ(s.gamma_m_ser, c.ser);
    }
    EXPECT_EQ(NAD_Read_EC3_1(nullptr, nullptr), 1);
    EXPECT_EQ(NAD_Read_EC3_8(nullptr, nullptr), 1);
}

TEST(Nad_Ec3, TitlesAndLegacyForms) {
    const P defaults = Defaults();
    const char* part1 = " 3 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n";
    const char* part8 = " 4 1.2 1.1 1.1 1.1 1.1 1.2\n 2 1.0\n 1.0 1.15 1.15 1.35\n 1.0\n";
    int result = 0;

    // The oldest legacy form: variant, sub-record and four connection factors.
    P p = Read_Text(std::string("x\n EC3-8 Parameter\n 1\n") + part1 + " 1.3 1.2 1.1 1.05\n#NAD 3\n", 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.variant, 1);
    EXPECT_EQ(p.part1.version, 3);
    EXPECT_DOUBLE_EQ(p.part1.gamma_m[1], 1.1);
    const double connections[6] = {1.3, 1.2, 1.1, 1.05, 1.1, 1.1};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(p.part8.connection_factors[i], connections[i]) << i;
    EXPECT_EQ(p.part8.version, 0);
    EXPECT_EQ(p.part8.shear_lag_note, 3);

    // The legacy block with " EC3 Parameter" and its variant.
    p = Read_Text(std::string(" EC3 Parameter\n 1\n EC3-1 Parameter\n") + part1 + " EC3-8 Parameter\n" + part8, 0,
                  &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(p.variant, 1);
    EXPECT_EQ(p.part1.chi_lt_modification, 1);
    EXPECT_DOUBLE_EQ(p.part8.connection_factors[0], 1.2);
    EXPECT_EQ(p.part8.version, 4);

    struct Case {
        const char* name;
        std::string text;
        int from_annex_file;
        int version1;  // format versions afterwards
        int version8;
    };
    const Case cases[] = {
        {"no title", " 3 1 1 1 1 1 1 0 1\n", 1, 0, 0},
        {"title after the next block", "#NAD 2\n EC3-1 Parameter\n" + std::string(part1), 1, 0, 0},
        {"EN 1993-1-1 only", " EC3-1 Parameter\n" + std::string(part1), 1, 3, 0},
        {"broken EN 1993-1-1: no second title looked for",
         " EC3-1 Parameter\n 3 1.0\n EC3-8 Parameter\n" + std::string(part8), 1, 0, 0},
        {"annex-file titles in a legacy block without its title", " EC3-1 Parameter\n" + std::string(part1), 0, 0, 0},
        {"legacy variant not a number", " EC3 Parameter\n eins\n EC3-1 Parameter\n" + std::string(part1), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p = Read_Text(c.text, c.from_annex_file, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(p.variant, 0);
        EXPECT_EQ(p.part1.version, c.version1);
        EXPECT_EQ(p.part8.version, c.version8);
        EXPECT_DOUBLE_EQ(p.part8.gamma_m_ser, defaults.part8.gamma_m_ser);
    }
    EXPECT_EQ(NAD_Read_EC3(nullptr, &p, 1), 0);
}

TEST(Nad_Ec3, CompareAndCopy) {
    const P base = Defaults();
    P other = base;
    EXPECT_EQ(NAD_Compare_EC3(&base, &other), 0);
    other.part1.gamma_m[1] = 1.00005;
    EXPECT_EQ(NAD_Compare_EC3(&base, &other), 0);
    other.part1.gamma_m[1] = 1.001;
    EXPECT_EQ(NAD_Compare_EC3(&base, &other), 1);
    // Sub-records of version 1 are equal even when their values differ.
    other.part1.version = 1;
    EXPECT_EQ(NAD_Compare_EC3_1(&base.part1, &other.part1), 0);
    EXPECT_EQ(NAD_Compare_EC3(&base, &other), 0);
    other = base;
    other.part1.chi_lt_modification = 1;
    EXPECT_EQ(NAD_Compare_EC3(&base, &other), 1);
    other = base;
    other.variant = 1;
    EXPECT_EQ(NAD_Compare_EC3(&base, &other), 1);
    other = base;
    other.part8.shear_lag_note = 1;
    EXPECT_EQ(NAD_Compare_EC3(&base, &other), 1);
    other.part8.version = 0;
    EXPECT_EQ(NAD_Compare_EC3(&base, &other), 0);
    other = base;
    other.part8.gamma_m_ser = 1.2;
    EXPECT_EQ(NAD_Compare_EC3_8(&base.part8, &other.part8), 1);
    other.part8.version = 1;  // still compared
    EXPECT_EQ(NAD_Compare_EC3_8(&base.part8, &other.part8), 1);
    EXPECT_EQ(NAD_Compare_EC3_8(&base.part8, nullptr), 1);
    EXPECT_EQ(NAD_Compare_EC3_1(nullptr, &base.part1), 1);
    EXPECT_EQ(NAD_Compare_EC3(&base, nullptr), 1);

    P source = Distinct();
    source.variant = 1;
    P destination = Defaults();
    destination.part1.version = 1;
    destination.part8.version = 2;
    NAD_Copy_EC3(&destination, &source);
    EXPECT_EQ(destination.variant, 0);
    EXPECT_EQ(destination.part1.version, 1);
    EXPECT_EQ(destination.part8.version, 2);
    destination.variant = 1;
    destination.part1.version = 3;
    destination.part8.version = 4;
    EXPECT_TRUE(Same(destination, source));
    NAD_Copy_EC3(nullptr, &source);
    NAD_Copy_EC3_1(&destination.part1, nullptr);
    NAD_Copy_EC3_8(nullptr, &source.part8);
    NAD_Set_EC3_Variant(&destination, 0);
    EXPECT_EQ(destination.variant, 0);
    NAD_Set_EC3_Variant(nullptr, 1);
}

TEST(Nad_Ec3, WriterFailureAndNegativeZero) {
    P p = Defaults();
    p.part8.eta = -0.0;
    p.part1.gamma_m_fi = -0.0000001;
    std::string text = Written(p);
    EXPECT_EQ(text.find("-0"), std::string::npos) << text;
    EXPECT_EQ(NAD_Write_EC3(nullptr, &p), 1);
    EXPECT_EQ(Text_Written([](FILE* f) { EXPECT_EQ(NAD_Write_EC3(f, nullptr), 1); }), "");
    FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(NAD_Write_EC3(read_only, &p), 1);
    EXPECT_EQ(NAD_Write_EC3_1(read_only, &p.part1), 1);
    EXPECT_EQ(NAD_Write_EC3_8(read_only, &p.part8), 1);
    std::fclose(read_only);
}

TEST(Nad_Ec3, GermanLocaleWritesAndReadsPoints) {
    annex_test::German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no German locale on this system";
    P source = Distinct();
    std::string text = Written(source);
    EXPECT_EQ(text.find(','), std::string::npos);
    int result = 0;
    P back = Read_Text(text, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(NAD_Compare_EC3(&source, &back), 0);
}

TEST(Nad_Ec3, SurvivesTruncatedAndGarbledSections) {
    std::string text = Written(Distinct());
    for (int from_annex_file = 0; from_annex_file <= 1; ++from_annex_file) {
        std::string full = from_annex_file ? text : " EC3 Parameter\n 1\n" + text + "#NAD 2\n";
        for (const std::string& m : annex_test::Mutations(full, 400)) {
            int result = 0;
            P back = Read_Text(m, from_annex_file, &result);
            for (double v : back.part1.gamma_m) ASSERT_TRUE(std::isfinite(v));
            for (double v : back.part8.connection_factors) ASSERT_TRUE(std::isfinite(v));
            ASSERT_TRUE(std::isfinite(back.part8.gamma_m_ser) && std::isfinite(back.part1.gamma_m_fi));
        }
    }
}

}  // namespace
