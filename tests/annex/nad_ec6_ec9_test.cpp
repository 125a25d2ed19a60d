// The EN 1996 and EN 1999 parts of an annex: defaults, sections over their
// format versions, equality and copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"
#include "annex_fixture.h"
#include "kit/files.h"

namespace {

using annex_test::File_Of;
using annex_test::Text_Written;

NAD_EC6_Params Read6(const std::string& text, int* result) {
    NAD_EC6_Params p;
    NAD_Init_EC6_Variant(&p);
    FILE* file = File_Of(text);
    *result = NAD_Read_EC6(file, &p);
    std::fclose(file);
    return p;
}

NAD_EC9_Params Read9(const std::string& text, int* result) {
    NAD_EC9_Params p;
    std::memset(&p, 0x5A, sizeof p);
    FILE* file = File_Of(text);
    *result = NAD_Read_EC9(file, &p);
    std::fclose(file);
    return p;
}

TEST(Nad_Ec6, DefaultsRoundTripAndVersions) {
    NAD_EC6_Params p;
    ASSERT_EQ(NAD_Init_EC6(&p), &p);
    EXPECT_EQ(p.variant, 0);
    EXPECT_DOUBLE_EQ(p.gamma_m_persistent, 1.5);
    EXPECT_DOUBLE_EQ(p.gamma_m_accidental, 1.5);
    EXPECT_DOUBLE_EQ(p.gamma_m_seismic, 1.5);
    EXPECT_DOUBLE_EQ(p.gamma_m_sls, 1.0);
    NAD_EC6_Params german;
    ASSERT_EQ(NAD_Init_EC6_Variant(&german), &german);
    EXPECT_EQ(german.variant, 1);
    EXPECT_DOUBLE_EQ(german.gamma_m_accidental, 1.3);
    EXPECT_DOUBLE_EQ(german.gamma_m_seismic, 1.2);
    EXPECT_EQ(NAD_Init_EC6(nullptr), nullptr);
    EXPECT_EQ(NAD_Init_EC6_Variant(nullptr), nullptr);

    german.gamma_m_sls = 1.05;
    std::string text = Text_Written([&german](FILE* f) { EXPECT_EQ(NAD_Write_EC6(f, &german), 0); });
    EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.050000\n");
    int result = 0;
    NAD_EC6_Params back = Read6(Kit_With_Crlf(text), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(NAD_Equal_EC6(&german, &back), 1);
    EXPECT_DOUBLE_EQ(back.gamma_m_sls, 1.05);

    struct Case {
        const char* name;
        const char* text;
        int result;
        int variant;
        double factors[4];
    };
    const Case cases[] = {
        {"version 0 reads the variant only", " 0\n 1\n 1.5 1.3 1.2 1.0\n", 1, 1, {0, 0, 0, 0}},
        {"negative version", " -2\n 1\n 1.5\n", 1, 1, {0, 0, 0, 0}},
        {"no variant", " 1\n", 0, 0, {0, 0, 0, 0}},
        {"two factors", " 1\n 1\n 1.4 1.3\n", 0, 1, {1.4, 1.3, 0, 0}},
        {"fourth missing", " 1\n 0\n 1.4 1.3 1.2 x\n", 0, 0, {1.4, 1.3, 1.2, 0}},
        {"newer version", " 2\n 1\n 1.4 1.3 1.2 1.1 9\n", 1, 1, {1.4, 1.3, 1.2, 1.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        back = Read6(c.text, &result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(back.variant, c.variant);
        EXPECT_DOUBLE_EQ(back.gamma_m_persistent, c.factors[0]);
        EXPECT_DOUBLE_EQ(back.gamma_m_accidental, c.factors[1]);
        EXPECT_DOUBLE_EQ(back.gamma_m_seismic, c.factors[2]);
        EXPECT_DOUBLE_EQ(back.gamma_m_sls, c.factors[3]);
    }
    EXPECT_EQ(NAD_Read_EC6(nullptr, &p), 0);
    EXPECT_EQ(NAD_Write_EC6(nullptr, &p), 1);
}

TEST(Nad_Ec6, EqualAndCopy) {
    NAD_EC6_Params a, b;
    NAD_Init_EC6(&a);
    NAD_Init_EC6(&b);
    EXPECT_EQ(NAD_Equal_EC6(&a, &b), 1);
    b.gamma_m_seismic += 0.0001;
    EXPECT_EQ(NAD_Equal_EC6(&a, &b), 1);
    b.gamma_m_seismic += 0.001;
    EXPECT_EQ(NAD_Equal_EC6(&a, &b), 0);
    NAD_Init_EC6(&b);
    NAD_Set_EC6_Variant(&b, 1);
    EXPECT_EQ(NAD_Equal_EC6(&a, &b), 0);
    EXPECT_EQ(NAD_Equal_EC6(&a, nullptr), 0);
    EXPECT_EQ(NAD_Equal_EC6(nullptr, nullptr), 0);

    NAD_Init_EC6_Variant(&b);
    NAD_Copy_EC6(&a, &b);
    EXPECT_EQ(NAD_Equal_EC6(&a, &b), 1);
    EXPECT_EQ(a.variant, 1);
    NAD_Copy_EC6(&a, nullptr);
    NAD_Copy_EC6(nullptr, &b);
    NAD_Set_EC6_Variant(nullptr, 1);
}

TEST(Nad_Ec9, DefaultsRoundTripAndVersions) {
    const double defaults[NAD_EC9_FACTORS] = {1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
    NAD_EC9_Params p;
    std::memset(&p, 0x5A, sizeof p);
    ASSERT_EQ(NAD_Init_EC9(&p), &p);
    EXPECT_EQ(p.variant, 0);
    EXPECT_EQ(p.version, 3);
    for (int i = 0; i < NAD_EC9_FACTORS; ++i) EXPECT_DOUBLE_EQ(p.factors[i], defaults[i]) << i;
    NAD_EC9_Params german;
    ASSERT_EQ(NAD_Init_EC9_Variant(&german), &german);
    EXPECT_EQ(german.variant, 1);
    german.version = p.version;
    EXPECT_EQ(NAD_Equal_EC9(&german, &p), 0);
    german.variant = 0;
    EXPECT_EQ(NAD_Equal_EC9(&german, &p), 1);
    EXPECT_EQ(NAD_Init_EC9(nullptr), nullptr);

    NAD_EC9_Params source;
    NAD_Init_EC9(&source);
    source.variant = 1;
    for (int i = 0; i < NAD_EC9_FACTORS; ++i) source.factors[i] = 1.01 + 0.1 * i;
    std::string text = Text_Written([&source](FILE* f) { EXPECT_EQ(NAD_Write_EC9(f, &source), 0); });
    EXPECT_EQ(text,
              " 3\n 1\n 1.010000 1.110000 1.210000 1.310000 1.410000 1.510000 1.610000 1.710000\n 1.810000\n");
    int result = 0;
    NAD_EC9_Params back = Read9(Kit_With_Crlf(text), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(back.version, 3);
    EXPECT_EQ(NAD_Equal_EC9(&source, &back), 1);

    struct Case {
        const char* name;
        const char* text;
        int result;
        int version;
        int variant;
        int read;  // factors 1 .. read come from the text (1.5 each), the rest keep their defaults
    };
    const Case cases[] = {
        {"version 0", " 0\n 1\n 1.5\n", 1, 0, 1, 0},
        {"version 1", " 1\n 1\n 1.5 1.5 1.5 1.5 1.5\n", 1, 1, 1, 3},
        {"version 2", " 2\n 1\n 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5\n", 1, 2, 1, 8},
        {"newer version", " 7\n 1\n 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5 1.5\n", 1, 7, 1, 9},
        {"short", " 3\n 1\n 1.5 1.5 1.5 1.5\n", 0, 3, 1, 4},
        {"no variant", " 2\n eins\n", 0, 3, 0, 0},
        {"no version", "", 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        back = Read9(c.text, &result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(back.version, c.version);
        EXPECT_EQ(back.variant, c.variant);
        for (int i = 0; i < NAD_EC9_FACTORS; ++i) EXPECT_DOUBLE_EQ(back.factors[i], i < c.read ? 1.5 : defaults[i]) << i;
    }
    EXPECT_EQ(NAD_Read_EC9(nullptr, &p), 0);
    EXPECT_EQ(NAD_Write_EC9(nullptr, &p), 1);
    EXPECT_EQ(NAD_Write_EC9(stdout, nullptr), 1);
}

TEST(Nad_Ec9, EqualIgnoresTheVersionAndCopyKeepsIt) {
    NAD_EC9_Params a, b;
    NAD_Init_EC9(&a);
    NAD_Init_EC9(&b);
    b.version = 1;
    EXPECT_EQ(NAD_Equal_EC9(&a, &b), 1);
    b.factors[8] += 0.0001;
    EXPECT_EQ(NAD_Equal_EC9(&a, &b), 1);
    b.factors[8] += 0.001;
    EXPECT_EQ(NAD_Equal_EC9(&a, &b), 0);
    EXPECT_EQ(NAD_Equal_EC9(nullptr, &b), 0);

    b.variant = 1;
    NAD_Copy_EC9(&a, &b);
    EXPECT_EQ(a.version, 3);
    EXPECT_EQ(a.variant, 1);
    EXPECT_EQ(NAD_Equal_EC9(&a, &b), 1);
    NAD_Copy_EC9(&a, nullptr);
    NAD_Copy_EC9(nullptr, &b);
    NAD_Set_EC9_Variant(&a, 0);
    EXPECT_EQ(a.variant, 0);
    NAD_Set_EC9_Variant(nullptr, 0);
}

TEST(Nad_Ec6_Ec9, WriterFailureAndNegativeZero) {
    NAD_EC6_Params p6;
    NAD_Init_EC6(&p6);
    p6.gamma_m_sls = -0.0;
    NAD_EC9_Params p9;
    NAD_Init_EC9(&p9);
    p9.factors[8] = -0.0000001;
    std::string text = Text_Written([&](FILE* f) {
        NAD_Write_EC6(f, &p6);
        NAD_Write_EC9(f, &p9);
    });
    EXPECT_EQ(text.find("-0"), std::string::npos) << text;
    FILE* read_only = std::fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(NAD_Write_EC6(read_only, &p6), 1);
    EXPECT_EQ(NAD_Write_EC9(read_only, &p9), 1);
    std::fclose(read_only);
}

TEST(Nad_Ec6_Ec9, GermanLocaleWritesAndReadsPoints) {
    annex_test::German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no German locale on this system";
    NAD_EC6_Params p6;
    NAD_Init_EC6_Variant(&p6);
    NAD_EC9_Params p9;
    NAD_Init_EC9(&p9);
    std::string text6 = Text_Written([&](FILE* f) { NAD_Write_EC6(f, &p6); });
    std::string text9 = Text_Written([&](FILE* f) { NAD_Write_EC9(f, &p9); });
    EXPECT_EQ((text6 + text9).find(','), std::string::npos);
    int result = 0;
    NAD_EC6_Params back6 = Read6(text6, &result);
    EXPECT_EQ(NAD_Equal_EC6(&p6, &back6), 1);
    NAD_EC9_Params back9 = Read9(text9, &result);
    EXPECT_EQ(NAD_Equal_EC9(&p9, &back9), 1);
}

TEST(Nad_Ec6_Ec9, SurvivesTruncatedAndGarbledSections) {
    NAD_EC6_Params p6;
    NAD_Init_EC6_Variant(&p6);
    NAD_EC9_Params p9;
    NAD_Init_EC9_Variant(&p9);
    std::string text6 = Text_Written([&](FILE* f) { NAD_Write_EC6(f, &p6); });
    std::string text9 = Text_Written([&](FILE* f) { NAD_Write_EC9(f, &p9); });
    for (const std::string& m : annex_test::Mutations(text6)) {
        int result = 0;
        NAD_EC6_Params back = Read6(m, &result);
        ASSERT_TRUE(std::isfinite(back.gamma_m_persistent) && std::isfinite(back.gamma_m_accidental) &&
                    std::isfinite(back.gamma_m_seismic) && std::isfinite(back.gamma_m_sls));
    }
    for (const std::string& m : annex_test::Mutations(text9)) {
        int result = 0;
        NAD_EC9_Params back = Read9(m, &result);
        for (double v : back.factors) ASSERT_TRUE(std::isfinite(v));
    }
}

}  // namespace
