// Output-list tables of timber extremisation rules against their exact
// text: kmod groups, the two DIN 1052 deflection tables, creep and the EN
// 1995 partial combinations with their ordinals.
#include <gtest/gtest.h>

#include <string>

#include "nachweise/checks/nchw_ext_oli.h"
#include "tests/nachweise/checks/nchw_timber_fixture.h"
#include "platform/cp437.h"

using namespace nchw_timber_test;

namespace {

Nchw_Factor_Record Row(int number, double psi_dom, double psi_sub, double gamma_sup, double gamma_inf) {
    return {number, psi_dom, psi_sub, gamma_sup, gamma_inf};
}

const std::string C4 = "  ψ╬Tdom╬r  ψ╬Tsub╬r   γ╬Tsup╬r  γ╬Tinf╬r\n"_cp;
const std::string C5A = "  ψ╬Tdom╬r  ψ╬Tsub╬r   γ╬Tsup╬r  γ╬Tinf╬r    ψ╬T2╬r\n"_cp;
const std::string C5B = "  ψ╬Tdom╬r  ψ╬Tsub╬r   γ╬Tsup╬r  γ╬Tinf╬r   (ψ╬T2╬r)\n"_cp;

}  // namespace

class NchwExtOli : public NchwTimber {
protected:
    // Load case 10 of the permanent action 1, load case 20 of the imposed
    // action 2 (category A: psi0 0.7, psi2 0.3, class short).
    Nchw_Extr* Loadcase_Rule() {
        Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 2, CATEGORY_A, SHORT, 0}});
        return Rule(4, "Durchbiegung", 1, {Row(10, 1.0, 1.0, 1.35, 1.0), Row(20, 1.0, 0.7, 1.5, 0.0)});
    }
};

TEST_F(NchwExtOli, KmodGroupsListEveryRowUpToTheirGroup) {
    Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 2, CATEGORY_A, SHORT, 0}, {3, 2, WIND, SHORT, 1}});
    Nchw_Extr* rule = Rule(1, "K", 0, {Row(2, 1.0, 0.7, 1.5, 0.0), Row(1, 1.0, 1.0, 1.35, 1.0), Row(3, 1.0, 0.6, 1.5, 0.0)});
    const std::string group_1 =
        " ╬{╬R0xf00} ╬bGruppe 1: kmod = 0.60╬r\n"_cp
        "   1    1.00  1.00   1.35  1.00\n";
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Print_Kmod_Groups(f, rule), 0); }),
              group_1 + " ╬{╬R0xf00} ╬bGruppe 2: kmod = 0.90╬r\n"_cp
                            "   2    1.00  0.70   1.50  0.00\n"
                            "   1    1.00  1.00   1.35  1.00\n"
                            "   3    1.00  0.60   1.50  0.00\n"
                            "#END_OF_TEXT\n\n");
    // Under EN 1995 the wind action averages to 1.00: a third group.
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Print_Kmod_Groups_EC(f, rule), 0); }),
              group_1 + " ╬{╬R0xf00} ╬bGruppe 2: kmod = 0.90╬r\n"_cp
                            "   2    1.00  0.70   1.50  0.00\n"
                            "   1    1.00  1.00   1.35  1.00\n" +
                  " ╬{╬R0xf00} ╬bGruppe 3: kmod = 1.00╬r\n"_cp
                  "   2    1.00  0.70   1.50  0.00\n"
                  "   1    1.00  1.00   1.35  1.00\n"
                  "   3    1.00  0.60   1.50  0.00\n"
                  "#END_OF_TEXT\n\n");
    Nchw_Fail_Next_Allocations(1);
    EXPECT_EQ(Written([&](FILE* f) { Nchw_Print_Kmod_Groups(f, rule); }), "#END_OF_TEXT\n\n");
}

TEST_F(NchwExtOli, DeflectionInTwoPartsShowsPermanentRowsAsZerosAndWithKdef) {
    Nchw_Extr* rule = Loadcase_Rule();
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Print_Deflection_Rule_Two_Parts(f, rule, 12), 0); }),
              std::string("#SHOWTABLE\n"
                          "0 1 3\n") +
                  " ╬H4: Durchbiegung╬r\n"_cp + " \n" +
                  " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis 12, ╬HTeilnachweis A:╬r  w╬TQ,inst╬r ≤ "
                  "w╬TA,zul╬r\n"_cp +
                  " mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r "
                  "Kriecheinfluss\n"_cp +
                  "1 0 -1 -1 2\n"
                  "6.0 18.5\n"
                  "  LF  " +
                  C4 +
                  "  10    0.00  0.00   0.00  0.00\n"
                  "  20    1.00  0.70   1.50  0.00\n"
                  "#END_OF_TEXT\n\n"
                  "#SHOWTABLE\n"
                  "0 0 4\n" +
                  " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis 12, ╬HTeilnachweis B:╬r  w╬Tfin╬r - "
                  "w╬TG,inst╬r ≤ w╬TB,zul╬r\n"_cp +
                  " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden mit dem "
                  "Verformungsbeiwert k╬Tdef╬r = 0.60 berücksichtigt.\n"_cp +
                  " Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich "
                  "hierdurch modifizierte Kombinationsbeiwerte:\n" +
                  " für ständige Einwirkungen: ψ╬Tdom╬r = ψ╬Tsub╬r = k╬Tdef╬r;   für veränderliche Einwirkungen: "
                  "ψ╬Tdom╬r = 1 + ψ╬T2╬r k╬Tdef╬r  und  ψ╬Tsub╬r = ψ╬T0╬r + ψ╬T2╬r k╬Tdef╬r\n"_cp +
                  "1 0 -1 -1 3\n"
                  "6.0 18.5 31.5\n"
                  "  LF  " +
                  C5A +
                  "  10    0.60  0.60   1.35  1.00    -\n"
                  "  20    1.18  0.88   1.50  0.00   0.30\n"
                  "#END_OF_TEXT\n\n");
}

TEST_F(NchwExtOli, CreepShowsTheMultipliedGammas) {
    Add_Structure({{1, 1, 0, PERMANENT, 0}});
    Nchw_Extr* rule = Rule(2, "Kriechen", 0, {Row(1, 1.0, 1.0, 1.35, 1.0)});
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Print_Creep_Rule(f, rule, 7), 0); }),
              std::string("#SHOWTABLE\n0 1 4\n") + " ╬H2: Kriechen╬r\n"_cp + " \n" +
                  " Extremalbildungsvorschrift zum Nachweis 7: w╬Tfin╬r ≤ w╬Tzul╬r mit w╬Tfin╬r = Durchbiegung "
                  "unter Berücksichtigung des Kriecheinflusses.\n"_cp +
                  " Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
                  "Teilsicherheitsfaktoren mit (1 + k╬Tdef╬r)\n"_cp +
                  " berücksichtigt. (k╬Tdef╬r = 0.60)\n"_cp +
                  "1 0 -1 -1 2\n"
                  "6.0 18.5\n"
                  " Einw." +
                  C4 +
                  "   1    1.00  1.00   2.16  1.60\n"
                  "#END_OF_TEXT\n\n");
}

TEST_F(NchwExtOli, ThreePartsCountOnlyTheTablesWritten) {
    Nchw_Extr* rule = Loadcase_Rule();
    const std::string head = "#SHOWTABLE\n0 1 2\n";
    const std::string final_rows =
        "  10    1.60  1.60   1.35  1.00   1.00\n"
        "  20    1.18  0.88   1.50  0.00   0.30\n"
        "#END_OF_TEXT\n\n";
    const int options_2_3[3] = {0, 1, 1};
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Print_Deflection_Rule_Three_Parts(f, rule, 9, options_2_3), 0); }),
              head + " ╬H4: Durchbiegung╬r (erste Teilkombination)\n"_cp + " \n" +
                  " Extremalbildungsvorschrift zum Nachweis 9, ╬HTeilnachweis: w╬Tfin╬r (= w╬Tinst╬r + w╬Tcreep╬r = "
                  "w╬Tinst╬r mit Kriecheinfluss); k╬Tdef╬r = 0.60\n"_cp +
                  "1 0 -1 -1 3\n6.0 18.5 31.0\n  LF  " + C5B + final_rows + head +
                  " ╬H4: Durchbiegung╬r (zweite Teilkombination)\n"_cp + " \n" +
                  " Extremalbildungsvorschrift zum Nachweis 9, ╬HTeilnachweis: w╬Tnet,fin╬r (charakteristische "
                  "Netto-Enddurchbiegung); k╬Tdef╬r = 0.60\n"_cp +
                  "1 0 -1 -1 3\n6.0 18.5 31.0\n  LF  " + C5B + final_rows);

    // Only option 3, quasi-permanent net deflection: one table, the first.
    NAD_Get_EC5()->net_deflection_mode = 2;
    const int option_3[3] = {0, 0, 1};
    EXPECT_EQ(Written([&](FILE* f) { Nchw_Print_Deflection_Rule_Three_Parts(f, rule, 9, option_3); }),
              head + " ╬H4: Durchbiegung╬r (erste Teilkombination)\n"_cp + " \n" +
                  " Extremalbildungsvorschrift zum Nachweis 9, ╬HTeilnachweis: w╬Tnet,fin╬r (quasiständige "
                  "Netto-Enddurchbiegung); k╬Tdef╬r = 0.60\n"_cp +
                  "1 0 -1 -1 2\n6.0 18.5\n  LF  " + C4 +
                  "  10    1.00  1.00   2.16  1.60\n"
                  "  20    0.30  0.30   2.40  0.00\n"
                  "#END_OF_TEXT\n\n");

    // Option 1 alone: the rows as they are.
    const int option_1[3] = {1, 0, 0};
    EXPECT_EQ(Written([&](FILE* f) { Nchw_Print_Deflection_Rule_Three_Parts(f, rule, 9, option_1); }),
              head + " ╬H4: Durchbiegung╬r (erste Teilkombination)\n"_cp + " \n" +
                  " Extremalbildungsvorschrift zum Nachweis 9, ╬HTeilnachweis: w╬Tinst╬r (Durchbiegungen auf "
                  "charakteristischem Niveau ohne Kriecheinfluss)\n"_cp +
                  "1 0 -1 -1 2\n6.0 18.5\n  LF  " + C4 +
                  "  10    1.00  1.00   1.35  1.00\n"
                  "  20    1.00  0.70   1.50  0.00\n"
                  "#END_OF_TEXT\n\n");
    const int none[3] = {0, 0, 0};
    EXPECT_EQ(Written([&](FILE* f) { Nchw_Print_Deflection_Rule_Three_Parts(f, rule, 9, none); }), "");
    EXPECT_EQ(Nchw_Print_Deflection_Rule_Three_Parts(nullptr, rule, 9, option_1), 1);
}
