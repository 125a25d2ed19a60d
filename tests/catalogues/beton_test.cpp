// Concrete and reinforcing-steel grades: tables, formulas, annex factors and
// the versioned grade records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "annex/nad_current.h"
#include "annex/nad_ec2.h"
#include "catalogues/beton.h"
#include "kit/files.h"
#include "support/datver.h"

namespace {

TEST(BetonGrade, C25_30_TakesTheSecantModulusOfItsStrength) {
    Beton_Grade g{};
    Beton_Init_Grade(&g, 3, 0, 1234.0);
    EXPECT_STREQ(g.name, "C25/30");
    EXPECT_EQ(g.f_ck, 25000.0);
    EXPECT_EQ(g.alpha, 0.85);
    EXPECT_EQ(g.density, 2200.0);
    EXPECT_EQ(g.eps_c1, -0.0022);
    EXPECT_EQ(g.eps_c1u, -0.0035);
    EXPECT_EQ(g.auto_E, 1);
    EXPECT_NEAR(g.E_cm, 0.875 * 9500000.0 * std::cbrt(33.0), 1e-6);
    EXPECT_NEAR(g.E_cm, 26662629.0, 1.0);
}

TEST(BetonGrade, LightweightGradeScalesTheModulusByTheDensity) {
    Beton_Grade normal{}, light{};
    Beton_Init_Grade(&normal, 0, 0, 0.0);
    Beton_Init_Grade(&light, 0, 1, 1600.0);
    EXPECT_STREQ(light.name, "LC12/13");
    EXPECT_EQ(light.alpha, 0.8);
    EXPECT_EQ(light.density, 1600.0);
    EXPECT_NEAR(light.E_cm, normal.E_cm * (1600.0 / 2200.0) * (1600.0 / 2200.0), 1e-6);
    double strain = -1.2 * 20000.0 / (9500000.0 * std::cbrt(20.0));
    EXPECT_NEAR(light.eps_c1, strain, 1e-12);
    EXPECT_EQ(light.eps_c1u, light.eps_c1);
    // Rows without a lightweight name.
    Beton_Init_Grade(&light, 12, 1, 1800.0);
    EXPECT_STREQ(light.name, "");
    EXPECT_EQ(light.f_ck, 80000.0);
}

TEST(BetonGrade, IndexBeyondTheTableSetsOnlyTheKindAndDensity) {
    Beton_Grade g{};
    Beton_Init_Grade(&g, 3, 0, 0.0);
    Beton_Grade before = g;
    Beton_Init_Grade(&g, 15, 1, 1700.0);
    EXPECT_EQ(g.lightweight, 1);
    EXPECT_EQ(g.density, 1700.0);
    EXPECT_STREQ(g.name, before.name);
    EXPECT_EQ(g.E_cm, before.E_cm);
}

TEST(BetonFormulas, AlphaIReachesOneAtAMeanStrengthOf88) {
    EXPECT_DOUBLE_EQ(Beton_Calc_Ecm(80000.0), Beton_Calc_Ec0m(80000.0));
    EXPECT_DOUBLE_EQ(Beton_Calc_Ecm(50000.0), (0.8 + 58.0 / 440.0) * Beton_Calc_Ec0m(50000.0));
    EXPECT_DOUBLE_EQ(Beton_Calc_Ecm(100000.0), Beton_Calc_Ec0m(100000.0));
    EXPECT_NEAR(Beton_Calc_Ec0m(25000.0), 9500000.0 * std::cbrt(33.0), 1e-6);
}

TEST(BetonFormulas, EpsC1InterpolatedBetweenRows) {
    struct Case { double x, eps_c1, eps_c1u; };
    const Case cases[] = {
        {22500, -0.00215, -0.0035}, {100000, -0.003, -0.003}, {12000, -0.0018, -0.0035},
        {5000, -0.0018, -0.0035},   {150000, -0.003, -0.003}, {57500, -0.002675, -0.00335},
    };
    for (const Case& c : cases) {
        double a = 0, b = 0;
        Beton_Interpolate_Eps_c1(&a, &b, c.x);
        EXPECT_NEAR(a, c.eps_c1, 1e-12) << c.x;
        EXPECT_NEAR(b, c.eps_c1u, 1e-12) << c.x;
    }
    Beton_Interpolate_Eps_c1(nullptr, nullptr, 30000.0);  // outputs may be none
}

TEST(BetonFormulas, PartialFactorsAndTimeFactor) {
    EXPECT_DOUBLE_EQ(Beton_Get_Gamma_c(70000.0, 0), 1.5625);
    EXPECT_DOUBLE_EQ(Beton_Get_Gamma_c(25000.0, 0), 1.5);
    EXPECT_DOUBLE_EQ(Beton_Get_Gamma_c(25000.0, 1), 1.3);
    EXPECT_DOUBLE_EQ(Beton_Get_Gamma_c(25000.0, 4), 1.0);
    EXPECT_TRUE(std::isfinite(Beton_Get_Gamma_c(550000.0, 0)));
    EXPECT_TRUE(std::isfinite(Beton_Get_Gamma_c(600000.0, 0)));
    EXPECT_EQ(Bst_Get_Gamma_s(1), 1.0);
    EXPECT_EQ(Bst_Get_Gamma_s(0), 1.15);
    for (int cls = 0; cls <= 4; ++cls) {
        EXPECT_DOUBLE_EQ(Beton_Calc_Beta_cc(28.0, cls), 1.0);
        EXPECT_EQ(Beton_Calc_Beta_cc(1.0, cls), 1.0);
        EXPECT_EQ(Beton_Calc_Beta_cc(0.0, cls), 1.0);
    }
    EXPECT_NEAR(Beton_Calc_Beta_cc(7.0, 1), std::exp(0.38 * (1.0 - 2.0)), 1e-12);
    EXPECT_NEAR(Beton_Calc_Beta_cc(7.0, 9), std::exp(0.21 * (1.0 - 2.0)), 1e-12);
    EXPECT_EQ(Beton_Calc_Strain(1.2, 1000.0, 0.000009), 0.0);
    EXPECT_DOUBLE_EQ(Beton_Calc_Strain(2.0, 3.0, 4.0), -1.5);
}

TEST(BetonFormulas, TensileStrengthsRoundedToOneDecimal) {
    EXPECT_DOUBLE_EQ(Beton_Calc_Fctm(25000.0, 2200.0), 2600.0);     // 0.3 25^(2/3) = 2.56
    EXPECT_DOUBLE_EQ(Beton_Calc_Fctk005(25000.0, 2200.0), 1820.0);
    EXPECT_DOUBLE_EQ(Beton_Calc_Fctm(60000.0, 2200.0), 4400.0);     // 2.12 ln(7.8) = 4.35
    EXPECT_NEAR(Beton_Calc_Fctm(25000.0, 1600.0), 2600.0 * (0.4 + 1600.0 * 0.6 / 2200.0), 1e-9);
    EXPECT_DOUBLE_EQ(Beton_Calc_Eta1(2200.0), 1.0);
}

TEST(BetonOldGrades, B25AsCurrentGrade) {
    Beton_Grade g{};
    Beton_Init_Din88_As_Grade(&g, 1);
    EXPECT_STREQ(g.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(g.f_ck, 19531.25);
    EXPECT_EQ(g.E_cm, 30000000.0);
    double a = 0, b = 0;
    Beton_Interpolate_Eps_c1(&a, &b, 19531.25);
    EXPECT_EQ(g.eps_c1, a);
    EXPECT_EQ(g.eps_c1u, b);
    Beton_Init_Din88_As_Grade(&g, 9);
    EXPECT_STREQ(g.name, "B55 (nicht mehr genormt!)");

    Beton_Din88_Grade old{};
    Beton_Init_Din88_Grade(&old, 7);
    EXPECT_STREQ(old.name, "B55");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Beton_Din88_Free_Definition(&old), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(old.name, "B25");
    EXPECT_EQ(old.modulus, 30000000.0);
    EXPECT_NE(out.find("DIN 1045 (7.88)"), std::string::npos);
    EXPECT_NE(out.find("Initialisierung mit B25."), std::string::npos);

    Bst_Din88_Grade steel{};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Bst_Din88_Free_Definition(&steel), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(steel.name, "BSt 500 S");
    EXPECT_EQ(steel.grade_factor, 1.4);
    EXPECT_EQ(Beton_Din88_Stub(), 1);
    EXPECT_EQ(Bst_Din88_Stub(), 1);
}

TEST(BstGrade, CurrentEuropeanAndOldGrades) {
    Bst_Grade s{};
    Bst_Init_Grade(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_EQ(s.f_yk, 500000.0);
    EXPECT_DOUBLE_EQ(s.f_tk, 525000.0);
    EXPECT_EQ(s.eps_su, 0.025);
    EXPECT_EQ(s.E_s, 200000000.0);
    Bst_Grade before = s;
    Bst_Init_Grade(&s, 2);
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
    Bst_Init_Grade_EN(&s, 0);
    EXPECT_STREQ(s.name, "B500A");
    Bst_Init_Din88_As_Grade(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_EQ(s.f_yk, 220000.0);
    EXPECT_EQ(s.f_tk, 340000.0);
    EXPECT_EQ(s.eps_su, 0.005);
    EXPECT_EQ(s.E_s, 210000000.0);
}

TEST(BetonGrade, CopyKeepsFiftyCharactersOfTheName) {
    Beton_Grade a{}, b{};
    Beton_Init_Grade(&a, 5, 0, 0.0);
    std::memset(a.name, 'x', sizeof a.name - 1);
    a.name[sizeof a.name - 1] = '\0';
    Beton_Copy_Grade(&b, &a);
    EXPECT_EQ(std::strlen(b.name), 50u);
    EXPECT_EQ(b.f_ck, a.f_ck);
    EXPECT_EQ(b.E_cm, a.E_cm);
}

TEST(BetonFactors, TakenFromTheAnnexInForceByMeaning) {
    NAD_EC2_Params* p = Beton_Load_EC2_Factors();
    ASSERT_EQ(p, NAD_Get_EC2());
    EXPECT_EQ(Beton_Get_Concrete_Factor(0), p->gamma_c[NAD_EC2_PERSISTENT]);
    EXPECT_EQ(Beton_Get_Concrete_Factor(1), p->gamma_c[NAD_EC2_ACCIDENTAL]);
    EXPECT_EQ(Beton_Get_Concrete_Factor(2), p->gamma_c[NAD_EC2_SEISMIC]);
    EXPECT_EQ(Beton_Get_Concrete_Factor(3), p->gamma_c[NAD_EC2_FATIGUE]);
    EXPECT_EQ(Beton_Get_Concrete_Factor(4), p->gamma_c[NAD_EC2_ACCIDENTAL]);
    EXPECT_EQ(Beton_Get_Steel_Factor(1), p->gamma_s[NAD_EC2_ACCIDENTAL]);
    EXPECT_EQ(Beton_Get_Steel_Factor(7), p->alpha_cc);
    EXPECT_EQ(Beton_Get_Concrete_Factor(5), 0.0);
    EXPECT_EQ(Beton_Get_Steel_Factor(-1), 0.0);

    // The reloading accessors follow a change of the annex.
    NAD_EC2_Params saved = *p;
    p->gamma_c[NAD_EC2_PERSISTENT] = 2.0;
    p->alpha_cc = 0.8;
    p->variant = 7;
    EXPECT_DOUBLE_EQ(Beton_Calc_Design_Strength(30000.0, 0), 30000.0 * 0.8 / 2.0);
    EXPECT_EQ(Beton_Get_EC2_Variant(), 7);
    EXPECT_EQ(Beton_Get_EC2_Factor_Record()->concrete[0], 2.0);
    p->gamma_c[NAD_EC2_PERSISTENT] = 0.0;
    EXPECT_EQ(Beton_Calc_Design_Strength(30000.0, 0), 0.0);
    EXPECT_EQ(Beton_Calc_Design_Strength(30000.0, 9), 0.0);
    *p = saved;
    Beton_Load_EC2_Factors();
}

// ---- Records -------------------------------------------------------------------

std::string Written_Records() {
    FILE* f = std::tmpfile();
    Vdat_Begin_Write(f, 1.0);
    Beton_Grade normal{}, light{};
    Beton_Init_Grade(&normal, 3, 0, 0.0);
    normal.auto_E = 0;
    normal.E_cm = 31000000.0;
    Beton_Init_Grade(&light, 4, 1, 1600.0);
    Bst_Grade steel{};
    Bst_Init_Grade_EN(&steel, 1);
    std::strcpy(steel.name, "B500B mit Namen");
    EXPECT_EQ(Beton_Write_Grade(&normal), 0);
    EXPECT_EQ(Beton_Write_Grade(&light), 0);
    EXPECT_EQ(Bst_Write_Grade(&steel), 0);
    std::string s = Kit_Stream_Bytes(f);
    std::fclose(f);
    return s;
}

TEST(BetonRecords, RoundTripOfNormalLightweightAndSteel) {
    FILE* f = Kit_Stream_Of(Written_Records());
    ASSERT_EQ(Vdat_Begin_Read(f, 1.0), 0);
    Beton_Grade normal{}, light{};
    Bst_Grade steel{};
    ASSERT_EQ(Beton_Read_Grade(&normal), 0);
    ASSERT_EQ(Beton_Read_Grade(&light), 0);
    ASSERT_EQ(Bst_Read_Grade(&steel), 0);
    EXPECT_EQ(Vdat_Get_Depth(), 0);
    std::fclose(f);
    EXPECT_STREQ(normal.name, "C25/30");
    EXPECT_EQ(normal.auto_E, 0);
    EXPECT_EQ(normal.E_cm, 31000000.0);
    EXPECT_EQ(normal.density, 2200.0);
    EXPECT_EQ(normal.eps_c2u, -0.0035);
    EXPECT_STREQ(light.name, "LC30/33");
    EXPECT_EQ(light.lightweight, 1);
    EXPECT_EQ(light.density, 1600.0);
    EXPECT_EQ(light.auto_E, 1);
    Beton_Grade expected{};
    Beton_Init_Grade(&expected, 4, 1, 1600.0);
    EXPECT_NEAR(light.E_cm, expected.E_cm, expected.E_cm * 1e-6);
    EXPECT_STREQ(steel.name, "B500B mit Namen");
    EXPECT_DOUBLE_EQ(steel.f_tk, 525000.0);
    EXPECT_EQ(steel.E_s, 200000000.0);
}

TEST(BetonRecords, OlderRecordsTakeDefaults) {
    const double light_factor = (1600.0 / 2200.0) * (1600.0 / 2200.0);
    struct Case {
        const char* text;
        double density, E_cm;
        int auto_E;
    };
    const double e_25 = Beton_Calc_Ecm(25000.0);
    const Case cases[] = {
        // Unversioned: a normal-weight record gets density 2200 whatever it stored.
        {" C25/30 25000 0.85 -0.002 -0.0035 2 0 1800 0\n", 2200.0, e_25, 1},
        {" LC25/28 25000 0.8 -0.002 -0.0035 2 1 1600 0\n", 1600.0, e_25 * light_factor, 1},
        // Version 1.0: no modulus, no flag.
        {" 1.0 # Strukturversionsnummer\n C25/30 25000 0.85 -0.002 -0.0035 2 0 2200 0\n", 2200.0, e_25, 1},
        // Version 1.1: modulus stored, flag defaults to 1.
        {" 1.1 # Strukturversionsnummer\n C25/30 25000 0.85 -0.002 -0.0035 2 0 2200 0 12345\n", 2200.0, 12345.0, 1},
    };
    for (const Case& c : cases) {
        FILE* f = Kit_Stream_Of(std::string(" 1.0 # Datenversionsnummer\n") + c.text);
        ASSERT_EQ(Vdat_Begin_Read(f, 1.0), 0);
        Beton_Grade g{};
        EXPECT_EQ(Beton_Read_Grade(&g), 0) << c.text;
        EXPECT_EQ(Vdat_Get_Depth(), 0);
        EXPECT_EQ(g.density, c.density) << c.text;
        EXPECT_NEAR(g.E_cm, c.E_cm, 1e-6) << c.text;
        EXPECT_EQ(g.auto_E, c.auto_E) << c.text;
        std::fclose(f);
    }
    FILE* f = Kit_Stream_Of(" 1.0 # Datenversionsnummer\n B500A 500000 525000 0.025 200000000 0\n");
    ASSERT_EQ(Vdat_Begin_Read(f, 1.0), 0);
    Bst_Grade s{};
    EXPECT_EQ(Bst_Read_Grade(&s), 0);
    EXPECT_STREQ(s.name, "B500A");
    EXPECT_EQ(s.E_s, 200000000.0);
    std::fclose(f);
}

TEST(BetonRecords, LongNameCutAndNewerRecordsRefused) {
    std::string name(70, 'N');
    FILE* f = Kit_Stream_Of(" 1.0 # Datenversionsnummer\n 1.2 # x\n " + name +
                      " 25000 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n 1.3 # x\n C25/30 25000\n"
                      " 1.1 # x\n BSt 1 2 3 4 0\n");
    ASSERT_EQ(Vdat_Begin_Read(f, 1.0), 0);
    Beton_Grade g{};
    ASSERT_EQ(Beton_Read_Grade(&g), 0);
    EXPECT_EQ(std::string(g.name), std::string(55, 'N'));
    EXPECT_EQ(g.E_cm, 3e7);
    // The record newer than the program is refused, and the user told why.
    Beton_Grade newer{};
    const std::string told = Kit_Stderr_Of([&] { EXPECT_EQ(Beton_Read_Grade(&newer), 1); });
    EXPECT_EQ(told, "Alte Programmversion -> kann Daten nicht lesen!\n");
    EXPECT_EQ(Vdat_Get_Depth(), 0);
    std::fclose(f);
}

// Every prefix of a valid file and randomly garbled copies: the readers
// return 0 or 1, leave no structure open and keep the name terminated.
TEST(BetonRecords, TruncatedAndGarbledInput) {
    const std::string good = Written_Records();
    auto read_all = [](const std::string& text) {
        FILE* f = Kit_Stream_Of(text);
        if (Vdat_Begin_Read(f, 1.0) == 0) {
            Beton_Grade a{}, b{};
            Bst_Grade s{};
            int r1 = Beton_Read_Grade(&a);
            int r2 = Beton_Read_Grade(&b);
            int r3 = Bst_Read_Grade(&s);
            EXPECT_TRUE((r1 | r2 | r3) == 0 || (r1 | r2 | r3) == 1);
            EXPECT_LT(std::strlen(a.name), sizeof a.name);
            EXPECT_LT(std::strlen(s.name), sizeof s.name);
            EXPECT_EQ(Vdat_Get_Depth(), 0);
        }
        std::fclose(f);
    };
    // (What the readers tell the user goes to standard error, kept here.)
    Kit_Stderr_Of([&] {
        for (std::size_t n = 0; n < good.size(); ++n) read_all(good.substr(0, n));
        std::mt19937 rng(4711);
        for (int round = 0; round < 300; ++round) {
            std::string text = good;
            int changes = 1 + static_cast<int>(rng() % 6);
            for (int k = 0; k < changes; ++k) {
                std::size_t at = rng() % text.size();
                switch (rng() % 3) {
                case 0: text[at] = static_cast<char>(rng() % 256); break;
                case 1: text.erase(at, 1 + rng() % 8); break;
                default: text.insert(at, std::string(1 + rng() % 300, static_cast<char>('0' + rng() % 75))); break;
                }
                if (text.empty()) break;
            }
            read_all(text);
        }
    });
}

}  // namespace

namespace {

// Every value of a concrete and of a steel record deleted in turn, and
// doubled in turn (the values after it shifted one field on): the read
// fails, whether the record is the file's last row or another row follows.
// The sound rows read, and a comment after a row is no value.
TEST(BetonRecords, AMissingOrDoubledValueOfARowIsNoticed) {
    struct Row {
        const char* head;  // structure version line
        std::vector<std::string> values;
        bool steel;
    };
    const Row rows[] = {
        {" 1.2 # Strukturversionsnummer\n",
         {"C25/30", "25000", "0.85", "-0.002", "-0.0035", "2", "0", "2200", "0", "1", "31000000"}, false},
        {" 1.2 # Strukturversionsnummer\n",
         {"LC25/28", "25000", "0.8", "-0.0022", "-0.0035", "2", "1", "1600", "0", "0", "18000000"}, false},
        {" 1.0 # Strukturversionsnummer\n", {"B500A", "500000", "525000", "0.025", "200000000", "0"}, true},
    };
    auto read = [](const Row& row, const std::string& text) {
        FILE* f = Kit_Stream_Of(" 1.2 # Datenversionsnummer\n" + std::string(row.head) + text);
        EXPECT_EQ(Vdat_Begin_Read(f, 1.2), 0);
        int result = 0;
        if (row.steel) {
            Bst_Grade s{};
            result = Bst_Read_Grade(&s);
        } else {
            Beton_Grade g{};
            result = Beton_Read_Grade(&g);
        }
        EXPECT_EQ(Vdat_Get_Depth(), 0);
        std::fclose(f);
        return result;
    };
    auto line = [](const std::vector<std::string>& values) {
        std::string text;
        for (const std::string& v : values) text += " " + v;
        return text + "\n";
    };
    int edits = 0;
    for (const Row& row : rows) {
        const std::string sound = line(row.values);
        SCOPED_TRACE(sound);
        EXPECT_EQ(read(row, sound), 0);
        EXPECT_EQ(read(row, sound.substr(0, sound.size() - 1) + " # Kommentar\n"), 0);
        // The next record's row after it.
        const std::string next = std::string(row.head) + sound;
        for (std::size_t k = 0; k < row.values.size(); ++k) {
            for (const bool doubled : {false, true}) {
                std::vector<std::string> v = row.values;
                if (doubled)
                    v.insert(v.begin() + static_cast<long>(k), v[k]);
                else
                    v.erase(v.begin() + static_cast<long>(k));
                const std::string edited = line(v);
                EXPECT_EQ(read(row, edited), 1) << edited;
                EXPECT_EQ(read(row, edited + next), 1) << edited << "(und eine Zeile danach)";
                ++edits;
            }
        }
    }
    EXPECT_EQ(edits, 2 * (11 + 11 + 6));
}

}  // namespace
