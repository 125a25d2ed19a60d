// Timber records of the combination tables against their exact text: kmod
// cases of codes 121 and 221, accidental and seismic rules, the deflection
// parts of codes 122 and 222, creep (123), fire (224) and the collectives.
#include <gtest/gtest.h>

#include <string>

#include "nachweise/checks/nchw_timber.h"
#include "nachweise/checks/nchw_timber_records.h"
#include "tests/nachweise/checks/nchw_timber_fixture.h"

using namespace nchw_timber_test;

namespace {

Nchw_Factor_Record Row(int number, double psi_dom, double psi_sub, double gamma_sup, double gamma_inf) {
    return {number, psi_dom, psi_sub, gamma_sup, gamma_inf};
}

using Rule_Writer = int (*)(FILE*, const Nchw_Check*, const Nchw_Extr*, int);
using Lkom_Writer = int (*)(FILE*, const Nchw_Check*, const Nchw_Lkom*, int);

}  // namespace

class NchwTimberRecords : public NchwTimber {
protected:
    std::string Write(Rule_Writer writer, const Nchw_Extr* rule, int flags = 1) {
        return Written([&](FILE* f) { EXPECT_EQ(writer(f, check_, rule, flags), 0); });
    }
    std::string Write(Lkom_Writer writer, const Nchw_Lkom* lkom, int flags = 0) {
        return Written([&](FILE* f) { EXPECT_EQ(writer(f, check_, lkom, flags), 0); });
    }
    // Permanent action 1 (class permanent) and imposed action 2 (category
    // A, class short): kmod 0.60 and 0.90 at service class 1.
    Nchw_Extr* Permanent_And_Short() {
        Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 2, CATEGORY_A, SHORT, 0}});
        return Rule(5, "Extremierung 5", 0, {Row(1, 1.0, 1.0, 1.35, 1.0), Row(2, 1.0, 0.7, 1.5, 0.0)});
    }
};

TEST_F(NchwTimberRecords, KmodCasesOfPermanentAndShortActions) {
    Nchw_Extr* rule = Permanent_And_Short();
    const std::string tail =
        "   1    1.00  1.00   1.35  1.00\n"
        "    2 1 2 'Fall 2 (kmod=0.90)' 1 /\n";
    const std::string rows =
        "   1    1.00  1.00   1.35  1.00\n"
        "   2    1.00  0.70   1.50  0.00\n"
        " / #EOF\n"
        "        1 1.000000 1.000000 1.350000 1.000000 /\n"
        "        2 1.000000 0.700000 1.500000 0.000000 /\n";
    EXPECT_EQ(Write(Nchw_Write_Extr_Kmod_Groups, rule),
              "    5 1 2 'Extremierung 5                ' 2 /\n"
              "    2 / \n"
              "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
              "    0 2 0 1.300000 0.600000 \n" +
                  tail + "    0 2 0 1.300000 0.900000 \n" + rows);
    NAD_Get_EC5()->gamma_m_glulam = 1.25;  // the second gamma_M is glulam's
    EXPECT_EQ(Write(Nchw_Write_Extr_Kmod_Groups_EC, rule),
              "    5 1 2 'Extremierung 5                ' 2 /\n"
              "    2 / \n"
              "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
              "    0 3 0 1.300000 0.600000 1.250000 \n" +
                  tail + "    0 3 0 1.300000 0.900000 1.250000 \n" + rows);
    // An automatic rule of the North German Plain takes gamma_M,A.
    rule->auto_kind = 4;
    const std::string plain = Write(Nchw_Write_Extr_Kmod_Groups_EC, rule);
    EXPECT_NE(plain.find("    0 3 0 1.000000 0.600000 1.000000 \n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("    0 3 0 1.000000 0.900000 1.000000 \n"), std::string::npos) << plain;
}

TEST_F(NchwTimberRecords, EmptyRuleHasNoCases) {
    Nchw_Extr* rule = Rule(7, "leer", 0, {});
    const std::string expected =
        "    7 16 0 'leer                          ' 2 /\n"
        "    0 / \n"
        " / #EOF\n";
    EXPECT_EQ(Write(Nchw_Write_Extr_Kmod_Groups, rule, 16), expected);
    EXPECT_EQ(Write(Nchw_Write_Extr_Kmod_Groups_EC, rule, 16), expected);
}

TEST_F(NchwTimberRecords, SixthKmodValueGetsItsOwnCase) {
    // Classes permanent to very short and a wind action averaged to 1.00.
    Add_Structure({{1, 1, 0, PERMANENT, 0},
                   {2, 2, CATEGORY_A, LONG, 0},
                   {3, 2, CATEGORY_A, MEDIUM, 0},
                   {4, 2, SNOW, SHORT, 0},
                   {5, 2, WIND, SHORT, 1},
                   {6, 2, CATEGORY_A, VERY_SHORT, 0}});
    Nchw_Extr* rule = Rule(1, "Wind", 0,
                           {Row(6, 1, 1, 1.5, 0), Row(5, 1, 0.6, 1.5, 0), Row(4, 1, 0.5, 1.5, 0),
                            Row(3, 1, 0.7, 1.5, 0), Row(2, 1, 0.7, 1.5, 0), Row(1, 1, 1, 1.35, 1)});
    const std::string text = Write(Nchw_Write_Extr_Kmod_Groups_EC, rule);
    EXPECT_NE(text.find("    6 / \n"), std::string::npos) << text;
    EXPECT_NE(text.find("    5 1 5 'Fall 5 (kmod=1.00)' 1 /\n"), std::string::npos) << text;
    const std::size_t last = text.find("    6 1 6 'Fall 6 (kmod=1.10)' 1 /\n");
    ASSERT_NE(last, std::string::npos) << text;
    // The last case holds every row, in row order.
    EXPECT_EQ(text.substr(last, text.find(" / #EOF") - last),
              "    6 1 6 'Fall 6 (kmod=1.10)' 1 /\n"
              "    0 3 0 1.300000 1.100000 1.300000 \n"
              "   6    1.00  1.00   1.50  0.00\n"
              "   5    1.00  0.60   1.50  0.00\n"
              "   4    1.00  0.50   1.50  0.00\n"
              "   3    1.00  0.70   1.50  0.00\n"
              "   2    1.00  0.70   1.50  0.00\n"
              "   1    1.00  1.00   1.35  1.00\n");
}

TEST_F(NchwTimberRecords, AccidentalAndSeismicRulesTakeTheirSituationsFactors) {
    Nchw_Gamma_M_Seismic = 1.2;  // apart from the persistent 1.3
    NAD_Get_EC5()->gamma_m_glulam = 1.25;
    NAD_Get_EC5()->gamma_m_accidental = 1.05;
    Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 100, 0, VERY_SHORT, 0}, {3, 99, 0, SHORT, 0}});
    struct Case {
        const char* what;
        std::vector<int> loadcases;
        const char* din;
        const char* en;
    };
    const Case cases[] = {
        {"accidental and seismic: accidental", {10, 20, 30}, "    0 2 0 1.000000 0.900000 \n",
         "    0 3 0 1.050000 0.900000 1.050000\n"},
        {"accidental only", {10, 30}, "    0 2 0 1.000000 0.900000 \n", "    0 3 0 1.050000 0.900000 1.050000\n"},
        {"seismic only", {10, 20}, "    0 2 0 1.200000 1.100000 \n", "    0 3 0 1.300000 1.100000 1.250000\n"},
    };
    int number = 1;
    for (const Case& c : cases) {
        std::vector<Nchw_Factor_Record> r;
        std::string rows = " / #EOF\n";
        for (int l : c.loadcases) {
            r.push_back(Row(l, 1.0, 1.0, 1.35, 1.0));
            rows += "        " + std::to_string(l) + " 1.000000 1.000000 1.350000 1.000000 /\n";
        }
        Nchw_Extr* rule = Rule(number, "A", 1, r);
        const std::string header = "    " + std::to_string(number++) + " 256 " + std::to_string(r.size()) +
                                   " 'A                             ' 1 /\n";
        EXPECT_EQ(Write(Nchw_Write_Extr_Kmod_Groups, rule, 256), header + c.din + rows) << c.what;
        EXPECT_EQ(Write(Nchw_Write_Extr_Kmod_Groups_EC, rule, 256), header + c.en + rows) << c.what;
    }
}

TEST_F(NchwTimberRecords, DeflectionInTwoPartsOfDin1052) {
    Nchw_Extr* rule = Permanent_And_Short();
    // psi2 of category A 0.3, k_def 0.6: c = 0.18.
    EXPECT_EQ(Write(Nchw_Write_Extr_Deflection_Two_Parts, rule, 1),
              "    5 1 2 'Extremierung 5                ' 2 /\n"
              "    2 / \n"
              "    1 1 2 'Teil A: wQ,inst < wA,req' 1 /\n"
              "    1 0 0   1 \n"
              "   1    0.00  0.00   0.00  0.00\n"
              "   2    1.00  0.70   1.50  0.00\n"
              "    2 1 2 'Teil B: wfin - wG,inst < wB,req' 1 /\n"
              "    1 0 0   2 \n"
              "   1    0.60  0.60   1.35  1.00\n"
              "   2    1.18  0.88   1.50  0.00\n"
              " / #EOF\n"
              "        1 1.000000 1.000000 1.350000 1.000000 /\n"
              "        2 1.000000 0.700000 1.500000 0.000000 /\n");
}

TEST_F(NchwTimberRecords, CreepMultipliesTheGammas) {
    Nchw_Extr* rule = Permanent_And_Short();
    EXPECT_EQ(Write(Nchw_Write_Extr_Creep, rule, 0),
              "    5 0 2 'Extremierung 5                ' /\n"
              "        1 1.000000 1.000000 2.160000 1.600000 /\n"
              "        2 1.000000 0.700000 2.400000 0.000000 /\n");
}

TEST_F(NchwTimberRecords, DeflectionInThreePartsNumbersTheEnabledParts) {
    Nchw_Extr* rule = Permanent_And_Short();
    check_->options[0] = 0;
    check_->options[1] = 1;
    check_->options[2] = 1;
    const std::string part_b =
        "    1 0 0   2 \n"
        "   1    1.60  1.60   1.35  1.00\n"
        "   2    1.18  0.88   1.50  0.00\n";
    const std::string end =
        " / #EOF\n"
        "        1 1.000000 1.000000 1.350000 1.000000 /\n"
        "        2 1.000000 0.700000 1.500000 0.000000 /\n";
    EXPECT_EQ(Write(Nchw_Write_Extr_Deflection_Three_Parts, rule, 1),
              "    5 1 2 'Extremierung 5                ' 2 /\n"
              "    2 / \n"
              "    1 1 2 'Teil B: wfin' 1 /\n" +
                  part_b +
                  "    2 1 2 'Teil C: wnet,fin' 1 /\n"
                  "    1 0 0   3 \n"
                  "   1    1.60  1.60   1.35  1.00\n"
                  "   2    1.18  0.88   1.50  0.00\n" +
                  end);
    // Quasi-permanent net deflection, only part C, service class 2 (k_def 0.8).
    NAD_Get_EC5()->net_deflection_mode = 2;
    Nchw_Service_Class = 1;
    check_->options[1] = 0;
    EXPECT_EQ(Write(Nchw_Write_Extr_Deflection_Three_Parts, rule, 1),
              "    5 1 2 'Extremierung 5                ' 2 /\n"
              "    1 / \n"
              "    1 1 2 'Teil C: wnet,fin' 1 /\n"
              "    1 0 0   3 \n"
              "   1    1.00  1.00   2.43  1.80\n"
              "   2    0.30  0.30   2.70  0.00\n" +
                  end);
    // All three on; part A keeps the rows.
    check_->options[0] = check_->options[1] = 1;
    const std::string all = Write(Nchw_Write_Extr_Deflection_Three_Parts, rule, 1);
    EXPECT_NE(all.find("    3 / \n    1 1 2 'Teil A: winst' 1 /\n    1 0 0   1 \n"
                       "   1    1.00  1.00   1.35  1.00\n   2    1.00  0.70   1.50  0.00\n"
                       "    2 1 2 'Teil B: wfin' 1 /\n"),
              std::string::npos)
        << all;
}

TEST_F(NchwTimberRecords, FireTakesGammaMFiAndUnitKmod) {
    Nchw_Extr* rule = Permanent_And_Short();
    const std::string rows =
        " / #EOF\n"
        "        1 1.000000 1.000000 1.350000 1.000000 /\n"
        "        2 1.000000 0.700000 1.500000 0.000000 /\n";
    EXPECT_EQ(Write(Nchw_Write_Extr_Unit_Kmod, rule, 1),
              "    5 1 2 'Extremierung 5                ' 1 /\n"
              "    0 3 0 1.00 1.00 1.00 \n" +
                  rows);
    NAD_Get_EC5()->gamma_m_fire = 1.1;
    EXPECT_EQ(Write(Nchw_Write_Extr_Unit_Kmod, rule, 1),
              "    5 1 2 'Extremierung 5                ' 1 /\n"
              "    0 3 0 1.10 1.00 1.10 \n" +
                  rows);
    Nchw_Lkom* lkom = Lkom(4, "LK 4", {{10, 1.0, 1.35}, {20, 0.7, 1.5}});
    EXPECT_EQ(Write(Nchw_Write_Lkom_Unit_Kmod, lkom, 0),
              "    4 0 2 'LK 4                          ' 1 /\n"
              "    0 3 0 1.10 1.00 1.10 \n"
              " / #EOF\n"
              "        10 1.000000 1.350000 /\n"
              "        20 0.700000 1.500000 /\n");
}

TEST_F(NchwTimberRecords, CollectivesTakeTheSituationsGammaMAndTheLargestKmod) {
    Nchw_Gamma_M_Seismic = 1.2;
    NAD_Get_EC5()->gamma_m_glulam = 1.25;
    NAD_Get_EC5()->gamma_m_accidental = 1.05;
    Add_Structure({{1, 1, 0, PERMANENT, 0},
                   {2, 2, CATEGORY_A, MEDIUM, 0},
                   {3, 2, WIND, SHORT, 1},
                   {4, 99, 0, VERY_SHORT, 0},
                   {5, 100, 0, SHORT, 0}});
    struct Case {
        const char* what;
        std::vector<int> loadcases;
        const char* din;
        const char* en;
    };
    const Case cases[] = {
        {"persistent", {10, 20}, "    0 2 0 1.300000 0.800000 \n", "    0 3 0 1.300000 0.800000 1.250000 \n"},
        {"wind averaged under EN only", {10, 30}, "    0 2 0 1.300000 0.900000 \n",
         "    0 3 0 1.300000 1.000000 1.250000 \n"},
        {"accidental", {10, 40}, "    0 2 0 1.000000 1.100000 \n", "    0 3 0 1.050000 1.100000 1.050000 \n"},
        {"seismic", {10, 50}, "    0 2 0 1.200000 0.900000 \n", "    0 3 0 1.300000 0.900000 1.250000 \n"},
        {"seismic and accidental", {50, 40}, "    0 2 0 1.000000 1.100000 \n",
         "    0 3 0 1.050000 1.100000 1.050000 \n"},
        {"no entries", {}, "    0 2 0 1.300000 0.000000 \n", "    0 3 0 1.300000 0.000000 1.250000 \n"},
    };
    for (const Case& c : cases) {
        std::vector<Entry> entries;
        for (int l : c.loadcases) entries.push_back({l, 1.0, 1.5});
        Nchw_Lkom* lkom = Lkom(2, "LK 2", entries);
        std::string tail = " / #EOF\n";
        for (int l : c.loadcases) tail += "        " + std::to_string(l) + " 1.000000 1.500000 /\n";
        const std::string header =
            "    2 0 " + std::to_string(c.loadcases.size()) + " 'LK 2                          ' 1 /\n";
        EXPECT_EQ(Write(Nchw_Write_Lkom_Kmod, lkom), header + c.din + tail) << c.what;
        EXPECT_EQ(Write(Nchw_Write_Lkom_Kmod_EC, lkom), header + c.en + tail) << c.what;
    }
}

TEST_F(NchwTimberRecords, NoWorkingArraysNoRecordAndBadArguments) {
    Nchw_Extr* rule = Permanent_And_Short();
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Write_Extr_Kmod_Groups(f, check_, rule, 1), 1); }), "");
    Nchw_Fail_Next_Allocations(0);
    EXPECT_EQ(Nchw_Write_Extr_Kmod_Groups(nullptr, check_, rule, 1), 1);
    EXPECT_EQ(Written([&](FILE* f) {
                  EXPECT_EQ(Nchw_Write_Extr_Deflection_Three_Parts(f, nullptr, rule, 1), 1);
                  EXPECT_EQ(Nchw_Write_Lkom_Kmod(f, check_, nullptr, 1), 1);
              }),
              "");
}
