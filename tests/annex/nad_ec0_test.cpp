// The EN 1990 part of an annex: value numbering and defaults, section writer
// and reader (annex files and legacy blocks, older formats), compare and copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "annex/nad_ec0.h"
#include "annex_fixture.h"

namespace {

using annex_test::File_Of;
using annex_test::Text_Written;
using P = NAD_EC0_Params;

std::vector<double> Numbers(const char* text) {
    std::vector<double> v;
    std::istringstream in(text);
    double x;
    while (in >> x) v.push_back(x);
    return v;
}

// The defaults, group by group, with the value number of each group's first
// value; within a group the values follow in number order.
struct Default_Span {
    const char* group;
    int first;
    const char* values;
};
const Default_Span DEFAULTS[] = {
    {"A persistent/transient", 1, "1.35 1.0  1.5 0  1.35 0  1.0 0  1.0 1.0  0 0  0 0"},
    {"A accidental", 15, "1.0 1.0  1.0 0  1.0 0  1.0 0  1.0 1.0  1.0 1.0  0 0"},
    {"A seismic", 29, "1.0 1.0  1.0 0  1.0 0  1.0 0  1.0 1.0  0 0  1.0 1.0"},
    {"A serviceability", 43, "1.0 1.0  1.0 0  1.0 0  1.0 0  1.0 1.0  0 0  0 0"},
    {"B psi0 psi1 psi2 psi2E", 57,
     "0.7 0.5 0.3 0.3  0.7 0.7 0.6 0.6  1.0 0.9 0.8 0.8  0.7 0.7 0.6 0.6  0.7 0.5 0.3 0.3  0 0 0 0 "
     "0.5 0.2 0 0.5  0.7 0.5 0.2 0.5  0.6 0.2 0 0  0.6 0.5 0 0  1.0 1.0 1.0 1.0  0.8 0.7 0.5 0.5"},
    {"C persistent/transient", 105,
     "1.35 1.0  1.0 1.0  1.0 1.0  1.2 1.0  1.2 0  1.35 0  1.5 0  1.5 0  1.45 0  1.2 0  1.5 0  1.5 0  1.5 0  0 0  0 0"},
    // The accidental action acts with 1.0 in the accidental situation and the
    // seismic action in the seismic one, as on buildings.
    {"C accidental", 135, "1 1  1 1  1 1  1 1  1 0  1 0  1 0  1 0  1 0  1 0  1 0  1 0  1 0  1 1  0 0"},
    {"C seismic", 165, "1 1  1 1  1 1  1 1  1 0  1 0  1 0  1 0  1 0  1 0  1 0  1 0  1 0  0 0  1 1"},
    {"C serviceability", 195, "1 1  1 1  1 1  1 1  1 0  1 0  1 0  1 0  1 0  1 0  1 0  1 0  1 0  0 0  0 0"},
    {"D road bridges", 225,
     "0.75 0.75 0  0.4 0.4 0  0.4 0.4 0  0 0.75 0  0 0 0  0 0.4 0  0 0 0  0 0 0  0.6 0.2 0  0.8 0 0  1.0 0 0 "
     "0.6 0.6 0.5  0.8 0 0  1.0 0 1.0"},
    {"E footbridges", 267, "0.4 0.4 0  0 0 0  0 0 0  0.3 0.2 0  0.6 0.6 0.5  0.8 0 0  1.0 0 1.0"},
    {"F railway bridges", 288,
     "0.8 -0.1 0  0.8 -0.1 0  0 1.0 0  1.0 0 0  1.0 1.0 0  1.0 0.8 0  0.8 0.5 0  1.0 1.0 0  0.8 -0.2 0  0.8 0.5 0 "
     "0.8 0.8 0  0.8 0.8 0  0.8 0.8 0  0.8 0.8 0  0.8 0.8 0  0.8 0.8 0  0.8 0.8 0 "
     "0.8 0.7 0  0.8 0.7 0  0.8 0.7 0  0.8 0.7 0  0.8 0.7 0  0.8 0.7 0  0.8 0.6 0 "
     "0.8 0.5 0  0.8 0.5 0  0.75 0.5 0  1.0 0 0  0.6 0.6 0.5  0.8 0 0  1.0 0 1.0"},
    {"factor a by tracks", 381, "0.8 0.7 0.6"},
};

P Defaults() {
    P p;
    std::memset(&p, 0x7F, sizeof p);
    NAD_Init_EC0(&p);
    return p;
}

// Value n at its number.
double& V(P& p, int n) { return p.values[n - 1]; }
double V(const P& p, int n) { return p.values[n - 1]; }

// A part whose every value is distinct and has two decimals.
P Distinct() {
    P p = Defaults();
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n) V(p, n) = 2.0 + 0.01 * n;
    return p;
}

P Read_Into(P p, const std::string& text, int from_annex_file, int* result) {
    FILE* file = File_Of(text);
    *result = NAD_Read_EC0(file, &p, from_annex_file);
    std::fclose(file);
    return p;
}

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to && i < words.size(); ++i) text += " " + words[i] + "\n";
    return text;
}

TEST(Nad_Ec0, NumberingAndDefaults) {
    P p = Defaults();
    EXPECT_EQ(p.version, 0);
    int covered = 0;
    for (const Default_Span& span : DEFAULTS) {
        std::vector<double> v = Numbers(span.values);
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_DOUBLE_EQ(V(p, span.first + int(i)), v[i]) << span.group << ", value " << span.first + int(i);
        covered += int(v.size());
    }
    EXPECT_EQ(covered, NAD_EC0_VALUE_COUNT);
    // The index formulas name the same values.
    EXPECT_EQ(NAD_EC0_Building_Gamma(3, 6, 1), 56);
    EXPECT_EQ(NAD_EC0_Building_Psi(11, 3), 104);
    EXPECT_EQ(NAD_EC0_Bridge_Gamma(3, 14, 1), 224);
    EXPECT_EQ(NAD_EC0_Road_Psi(13, 2), 266);
    EXPECT_EQ(NAD_EC0_Foot_Psi(6, 2), 287);
    EXPECT_EQ(NAD_EC0_Rail_Psi(30, 2), 380);
    EXPECT_EQ(NAD_EC0_Track_Factor(3), 383);
    EXPECT_DOUBLE_EQ(V(p, NAD_EC0_Bridge_Gamma(0, 8, 0)), 1.45);
    EXPECT_DOUBLE_EQ(V(p, NAD_EC0_Building_Psi(6, 3)), 0.5);
}

TEST(Nad_Ec0, WriterLayoutAndRoundTrip) {
    P p = Distinct();
    std::string text = Text_Written([&p](FILE* f) { EXPECT_EQ(NAD_Write_EC0(f, &p), 0); });
    std::vector<std::string> words = annex_test::Words(text);
    ASSERT_EQ(words.size(), 56u + 36u + 1u + 120u + 159u + 12u);
    EXPECT_EQ(text.substr(0, 12), " 2.01 2.02\n ");
    EXPECT_EQ(words[92], "5");  // the version after groups A and B without psi2E
    EXPECT_EQ(words[93], "3.05");  // value 105
    // The 12 psi2E values (60, 64 .. 104) end the section without a line break.
    EXPECT_EQ(text.substr(text.rfind('\n')), "\n 2.60 2.64 2.68 2.72 2.76 2.80 2.84 2.88 2.92 2.96 3.00 3.04");
    int result = 0;
    P back = Read_Into(Defaults(), text, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(back.version, 5);
    EXPECT_EQ(NAD_Compare_EC0(&p, &back), 0);
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n) EXPECT_NEAR(V(back, n), V(p, n), 1e-12) << n;

    P defaults = Defaults();
    back = Read_Into(Distinct(), Text_Written([&defaults](FILE* f) { NAD_Write_EC0(f, &defaults); }), 1, &result);
    EXPECT_EQ(NAD_Compare_EC0(&defaults, &back), 0);
}

TEST(Nad_Ec0, OlderFormats) {
    P source = Distinct();
    std::vector<std::string> w = annex_test::Words(Text_Written([&source](FILE* f) { NAD_Write_EC0(f, &source); }));
    const std::size_t version_word = 92;

    // Format 3: bridge tables without the row "Fußgängerverkehr" (row 7).
    std::string v3 = Join(w, 0, version_word) + " 3\n";
    std::vector<int> bridge_numbers;  // the values a format-3 section carries, in order
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 15; ++r)
            if (r != 7)
                for (int i = 0; i < 2; ++i) bridge_numbers.push_back(NAD_EC0_Bridge_Gamma(s, r, i));
    for (std::size_t k = 0; k < bridge_numbers.size(); ++k) v3 += " " + std::to_string(7000 + int(k)) + "\n";
    v3 += Join(w, version_word + 1 + 120, w.size() - 12);
    int result = 0;
    P back = Read_Into(Defaults(), v3, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(back.version, 3);
    for (std::size_t k = 0; k < bridge_numbers.size(); ++k) EXPECT_DOUBLE_EQ(V(back, bridge_numbers[k]), 7000 + int(k));
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 2; ++i)
            EXPECT_DOUBLE_EQ(V(back, NAD_EC0_Bridge_Gamma(s, 7, i)), V(back, NAD_EC0_Bridge_Gamma(s, 6, i)))
                << "situation " << s;
    for (int n = NAD_EC0_Road_Psi(0, 0); n <= NAD_EC0_Track_Factor(3); ++n) EXPECT_NEAR(V(back, n), V(source, n), 1e-12) << n;
    P defaults = Defaults();
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(V(back, NAD_EC0_Building_Psi(k, 3)), V(defaults, NAD_EC0_Building_Psi(k, 3)));

    // Format 4: everything but psi2E.
    std::vector<std::string> w4 = w;
    w4[version_word] = "4";
    back = Read_Into(Defaults(), Join(w4, 0, w4.size() - 12), 1, &result);
    EXPECT_EQ(result, 1);
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n) {
        bool psi2e = n >= 57 && n <= 104 && (n - 57) % 4 == 3;
        EXPECT_NEAR(V(back, n), psi2e ? V(defaults, n) : V(source, n), 1e-12) << n;
    }
}

TEST(Nad_Ec0, LegacyBlock) {
    P source = Distinct();
    std::string pairs0, pairs_all, triples;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 7; ++r) {
            int n = NAD_EC0_Building_Gamma(s, r, 0);
            std::string line = " " + std::to_string(V(source, n)) + " " + std::to_string(V(source, n + 1)) + "\n";
            pairs_all += line;
            if (s == 0) pairs0 += line;
        }
    for (int k = 0; k < 12; ++k) {
        int n = NAD_EC0_Building_Psi(k, 0);
        triples += " " + std::to_string(V(source, n)) + " " + std::to_string(V(source, n + 1)) + " " +
                   std::to_string(V(source, n + 2)) + "\n";
    }
    const P defaults = Defaults();
    struct Case {
        const char* name;
        std::string text;
        int expect;
        int situations;  // building situations read
    };
    const Case cases[] = {
        {"title number 0", "x\n EC5 Parameter\n Lastfaktoren 0\n" + pairs0 + triples + "#NAD 2\n", 0, 1},
        {"title without number", " Lastfaktoren\n" + pairs0 + triples + "#NAD 2\n", 0, 1},
        {"title number 1", " Lastfaktoren 1\n" + pairs_all + triples, 0, 4},
        {"title after the next block", "x\n#NAD 2\n Lastfaktoren 0\n" + pairs0 + triples, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int result = 7;
        P back = Read_Into(defaults, c.text, 0, &result);
        EXPECT_EQ(result, c.expect);  // a legacy block has no version: the reading stops there
        for (int n = 1; n <= 56; ++n)
            EXPECT_NEAR(V(back, n), (n - 1) / 14 < c.situations ? V(source, n) : V(defaults, n), 1e-9) << n;
        for (int k = 0; k < 12; ++k)
            for (int i = 0; i < 4; ++i) {
                int n = NAD_EC0_Building_Psi(k, i);
                EXPECT_NEAR(V(back, n), c.situations > 0 && i < 3 ? V(source, n) : V(defaults, n), 1e-9) << n;
            }
        EXPECT_EQ(back.version, c.situations > 0 ? 2 : 0);
        for (int n = 105; n <= NAD_EC0_VALUE_COUNT; ++n) ASSERT_DOUBLE_EQ(V(back, n), V(defaults, n)) << n;
    }
}

TEST(Nad_Ec0, ShortSectionKeepsPreviousValues) {
    P source = Distinct();
    std::vector<std::string> w = annex_test::Words(Text_Written([&source](FILE* f) { NAD_Write_EC0(f, &source); }));
    P before;
    before.version = 42;
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n) V(before, n) = -1.0;
    for (std::size_t cut : {std::size_t(0), std::size_t(57), std::size_t(92), std::size_t(150), w.size() - 1}) {
        SCOPED_TRACE(cut);
        int result = 1;
        P back = Read_Into(before, Join(w, 0, cut) + " x 1 1 1\n", 1, &result);
        EXPECT_EQ(result, 0);
        int read = 0;
        for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n)
            if (V(back, n) != -1.0) ++read;
        EXPECT_EQ(read, int(cut > 92 ? cut - 1 : cut)) << "values taken";
        EXPECT_EQ(back.version, cut < 92 ? 42 : cut == 92 ? 2 : 5);
    }
}

TEST(Nad_Ec0, CompareToleranceAndCopy) {
    const P base = Defaults();
    struct Case {
        double delta;
        int expect;
    };
    for (const Case& c : {Case{0.00005, 0}, Case{0.0001, 0}, Case{-0.0001, 0}, Case{0.001, 1}, Case{0.00011, 1}}) {
        for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n) {
            P other = base;
            V(other, n) = std::round((V(other, n) + c.delta) * 1e5) / 1e5;  // as a file would hold it
            ASSERT_EQ(NAD_Compare_EC0(&base, &other), c.expect) << "delta " << c.delta << " value " << n;
        }
    }
    P other = base;
    other.version = 5;
    EXPECT_EQ(NAD_Compare_EC0(&base, &other), 0);
    V(other, 200) = std::nan("");
    EXPECT_EQ(NAD_Compare_EC0(&base, &other), 1);
    EXPECT_EQ(NAD_Compare_EC0(&base, nullptr), 1);

    P destination = Defaults();
    destination.version = 3;
    P source = Distinct();
    source.version = 5;
    NAD_Copy_EC0(&destination, &source);
    EXPECT_EQ(destination.version, 3);
    EXPECT_EQ(std::memcmp(destination.values, source.values, sizeof source.values), 0);
    NAD_Copy_EC0(&destination, nullptr);
    NAD_Copy_EC0(nullptr, &source);
}

TEST(Nad_Ec0, GermanLocaleWritesAndReadsPoints) {
    annex_test::German_Numbers german;
    if (!german.Active()) GTEST_SKIP() << "no German locale on this system";
    P p = Distinct();
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC0(f, &p); });
    EXPECT_EQ(text.find(','), std::string::npos);
    int result = 0;
    P back = Read_Into(Defaults(), text, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(NAD_Compare_EC0(&p, &back), 0);
}

// Files saved while the bridge defaults had 0 / 0 for the accidental action
// in the accidental situation and for the seismic action in the seismic
// one: they read with the 1.0 / 1.0 of the shipped annexes. Only the exact
// pair 0 / 0 in these two cells changes; every other value stays as saved.
TEST(Nad_Ec0, SavedBridgeFactorsOfAccidentalAndSeismicActionsAreMigrated) {
    const int accidental_sup = NAD_EC0_Bridge_Gamma(1, 13, 0);
    const int seismic_sup = NAD_EC0_Bridge_Gamma(2, 14, 0);
    struct Case {
        const char* what;
        double accidental[2], seismic[2];          // as saved
        double want_accidental[2], want_seismic[2];  // as read
    };
    const Case cases[] = {
        {"old defaults", {0, 0}, {0, 0}, {1, 1}, {1, 1}},
        {"only the accidental cell old", {0, 0}, {1.1, 0.9}, {1, 1}, {1.1, 0.9}},
        {"user values stay", {1.2, 1.0}, {0.8, 0.8}, {1.2, 1.0}, {0.8, 0.8}},
        {"one factor 0 is no old default", {0, 0.5}, {0.5, 0}, {0, 0.5}, {0.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P saved = Defaults();
        for (int i = 0; i < 2; ++i) {
            V(saved, accidental_sup + i) = c.accidental[i];
            V(saved, seismic_sup + i) = c.seismic[i];
        }
        int result = 0;
        P back = Read_Into(Distinct(), Text_Written([&saved](FILE* f) { NAD_Write_EC0(f, &saved); }), 1, &result);
        EXPECT_EQ(result, 1);
        for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n) {
            double want = V(saved, n);
            if (n == accidental_sup || n == accidental_sup + 1) want = c.want_accidental[n - accidental_sup];
            if (n == seismic_sup || n == seismic_sup + 1) want = c.want_seismic[n - seismic_sup];
            EXPECT_NEAR(V(back, n), want, 1e-12) << n;
        }
    }
}

TEST(Nad_Ec0, SurvivesTruncatedAndGarbledSections) {
    P p = Distinct();
    std::string text = Text_Written([&p](FILE* f) { NAD_Write_EC0(f, &p); });
    for (int from_annex_file = 0; from_annex_file <= 1; ++from_annex_file) {
        std::string full = from_annex_file ? text : "x\n Lastfaktoren 1\n" + text + "\n#NAD 2\n";
        for (const std::string& m : annex_test::Mutations(full, 200)) {
            int result = 0;
            P back = Read_Into(Defaults(), m, from_annex_file, &result);
            for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n) ASSERT_TRUE(std::isfinite(V(back, n))) << n;
        }
    }
}

}  // namespace
