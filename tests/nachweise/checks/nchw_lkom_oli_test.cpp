// Output-list tables of load collectives against their exact text: the
// compact table of a timber check with situation, kmod and gamma_M, the
// switch to the long list by check code and column count, imperfection
// columns, and the row-wise table of generated collectives.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "nachweise/checks/nchw_lkom_oli.h"
#include "nachweise/checks/nchw_timber.h"
#include "tests/nachweise/checks/nchw_timber_fixture.h"
#include "platform/cp437.h"

using namespace nchw_timber_test;

namespace {

const std::string EXPLANATION =
    " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"_cp;
const std::string SITUATIONS = " BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n"_cp;

// n load cases 1 .. n of one variable action and m imperfections 1 .. m.
void Columns(int n, int m) {
    Nchw_Reset_Action_Table(1);
    Nchw_Add_Action_Item(1, "Q", 2, 0, 0, 2, 0);
    Nchw_Reset_Loadcase_Table(n);
    for (int i = 1; i <= n; ++i) Nchw_Add_Loadcase_Item(i, "L", 0, 0);
    Nchw_Reset_Imperfection_Table(m);
    for (int i = 1; i <= m; ++i) Nchw_Add_Imperfection_Item(i, "I");
}

}  // namespace

class NchwLkomOli : public NchwTimber {
protected:
    void SetUp() override {
        NchwTimber::SetUp();
        type_.code = 221;
        type_.calculation_mode = 1;
        check_->type = &type_;
    }

    // Permanent action 1 (load case 10), imposed action 2 of medium
    // duration (20), accidental action 3 of very short duration (30); the
    // collective 1 is persistent, 2 accidental.
    void Timber_Structure() {
        Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 2, CATEGORY_A, MEDIUM, 0}, {3, 99, 0, VERY_SHORT, 0}});
        Lkom(1, "LK 1", {{10, 1.0, 1.35}, {20, 1.0, 1.5}});
        Lkom(2, "LK 2", {{10, 1.0, 1.0}, {30, 1.0, 1.0}, {20, 0.35, 1.0}});
    }

    std::string Table(const Nchw_Genrule* rule = nullptr) {
        return Written([&](FILE* f) { EXPECT_EQ(Nchw_Print_Genrule_Lkoms(check_, rule, f), 1); });
    }

    Nchw_Check_Type type_{};
};

TEST_F(NchwLkomOli, CompactTimberTableWithSituationKmodAndGammaM) {
    Timber_Structure();
    const std::string head = "#SHOWTABLE\n0 1 2\n ╬HLastkollektive zum Nachweis 3╬r\n"_cp + EXPLANATION + SITUATIONS;
    const std::string body = "1 0 -1 -1 2\n"
                             "6.0 21.7\n"
                             "  LK    10   20   30    BS  k╬\\mod╬r  └╬\\M╬r\n"_cp
                             "    1   1.35 1.50  -    SV  0.80 1.30\n"
                             "    2   1.00 0.35 1.00  A   1.10 1.00\n"
                             "#END_OF_TEXT\n\n";
    EXPECT_EQ(Table(), head + body);

    // Under DIN 1052 (code 125) kmod and gamma_M come from the general
    // settings: medium 0.8 and very short 1.1 of the DIN table; gamma_M
    // 1.3 persistent, 1.0 accidental.
    type_.code = 125;
    Nchw_Gamma_M_Accidental = 1.05;
    Nchw_Kmod_Table[VERY_SHORT] = 1.2;
    const std::string text = Table();
    EXPECT_NE(text.find("    1   1.35 1.50  -    SV  0.80 1.30\n    2   1.00 0.35 1.00  A   1.20 1.05\n"),
              std::string::npos)
        << text;

    // A generation rule names itself and the check in the caption.
    Nchw_Genrule rule{};
    rule.number = 7;
    EXPECT_NE(Table(&rule).find(" ╬HLastkollektive der Generierungsvorschrift 7 zum Nachweis 3╬r\n"_cp),
              std::string::npos);
}

TEST_F(NchwLkomOli, LongListWhenTheColumnsDoNotFit) {
    Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 2, CATEGORY_A, MEDIUM, 0}, {3, 99, 0, VERY_SHORT, 0}});
    Nchw_Reset_Loadcase_Table(23);
    for (int a = 0; a < 3; ++a) Nchw_Add_Loadcase_Item(10 * (a + 1), "L", a, 0);
    for (int i = 4; i <= 23; ++i) Nchw_Add_Loadcase_Item(100 + i, "L", 0, 0);
    Lkom(1, "LK 1", {{10, 1.0, 1.35}, {20, 1.0, 1.5}});
    Lkom(2, "LK 2", {{10, 1.0, 1.0}, {30, 1.0, 1.0}, {20, 0.35, 1.0}});
    EXPECT_EQ(Table(), "#SHOWTABLE\n0 1 2\n ╬HLastkollektive zum Nachweis 3╬r\n"_cp + EXPLANATION + SITUATIONS +
                           "1 0 -1 -1 3\n"
                           "0.0 4.0 10.0\n"
                           "  LF  Fakt.\n"
                           " ╬{╬R0xf00} ╬bLK 1: (SV)╬r\n"_cp
                           " ╬{╬R0xf00} kmod=0.80╬r\n"_cp
                           "  10  1.35\n"
                           "  20  1.50\n"
                           " ╬{╬R0xf00} ╬bLK 2: (A )╬r\n"_cp
                           " ╬{╬R0xf00} kmod=1.10╬r\n"_cp
                           "  10  1.00\n"
                           "  30  1.00\n"
                           "  20  0.35\n"
                           "#END_OF_TEXT\n\n");

    // Without a situation column: no label, no kmod line, one caption line.
    type_.code = 17;
    Nchw_Reset_Loadcase_Table(26);
    for (int i = 1; i <= 26; ++i) Nchw_Add_Loadcase_Item(10 * i, "L", 0, 0);
    const std::string text = Table();
    EXPECT_EQ(text.substr(0, 18), "#SHOWTABLE\n0 1 1\n ");
    EXPECT_EQ(text.find(SITUATIONS), std::string::npos);
    EXPECT_NE(text.find("  LF  Fakt.\n ╬{╬R0xf00} ╬bLK 1:╬r\n  10  1.35\n"_cp), std::string::npos) << text;
}

TEST_F(NchwLkomOli, CompactOrLongByCodeAndColumns) {
    struct Case {
        int code;
        int mode;  // calculation mode: 2 shows imperfections
        int loadcases;
        int imperfections;
        bool compact;
    };
    const Case cases[] = {
        {31, 1, 24, 0, true},  {31, 1, 25, 0, false}, {39, 1, 24, 0, true},  {39, 1, 25, 0, false},
        {221, 1, 22, 0, true}, {221, 1, 23, 0, false}, {121, 1, 22, 0, true}, {125, 1, 23, 0, false},
        {225, 1, 22, 0, true}, {17, 1, 25, 0, true},  {17, 1, 26, 0, false}, {17, 2, 20, 6, false},
        {17, 1, 20, 6, true},  {31, 2, 20, 4, true},  {31, 2, 20, 5, false}, {221, 2, 20, 2, true},
        {221, 2, 20, 3, false},
    };
    for (const Case& c : cases) {
        Columns(c.loadcases, c.imperfections);
        type_.code = c.code;
        type_.calculation_mode = c.mode;
        const std::string text = Table();
        EXPECT_EQ(text.find("\n  LK  ") != std::string::npos, c.compact) << c.code << " " << c.loadcases;
        EXPECT_EQ(text.find("\n  LF  Fakt.\n") != std::string::npos, !c.compact) << c.code << " " << c.loadcases;
    }
}

TEST_F(NchwLkomOli, ImperfectionColumnsAndWideTables) {
    type_.code = 31;
    type_.calculation_mode = 2;
    Columns(2, 1);
    Nchw_Loadcase_Table.rows[0].number = 10;
    Nchw_Loadcase_Table.rows[1].number = 20;
    Lkom(5, "LK 5", {{10, 1.0, 1.35}, {-1, 1.0, 1.0}});
    const std::string head = "#SHOWTABLE\n0 1 2\n ╬HLastkollektive zum Nachweis 3╬r\n"_cp + EXPLANATION + SITUATIONS;
    EXPECT_EQ(Table(), head +
                           "1 0 -1 -1 3\n"
                           "6.0 16.7 23.0\n"
                           "  LK    10   20    -1    BS\n"
                           "    5   1.35  -    1.00  SV\n"
                           "#END_OF_TEXT\n\n");

    // In calculation mode 1 the imperfections are no columns: 2 positions.
    type_.calculation_mode = 1;
    EXPECT_NE(Table().find("1 0 -1 -1 2\n6.0 16.7\n  LK    10   20    BS\n    5   1.35  -    SV\n"),
              std::string::npos);

    // Above 17 columns the control line is widened.
    type_.calculation_mode = 2;
    Columns(20, 4);
    EXPECT_NE(Table().find("1 0 -1 -1 3 0 0 0 0 0 0 0 2\n6.0 106.7 128.0\n"), std::string::npos);
    type_.code = 17;
    Columns(17, 0);
    EXPECT_NE(Table().find("1 0 -1 -1 2\n6.0 91.7\n"), std::string::npos);
    Columns(18, 0);
    EXPECT_NE(Table().find("1 0 -1 -1 2 0 0 0 0 0 0 0 2\n6.0 96.7\n"), std::string::npos);
}

TEST_F(NchwLkomOli, CellsAndSituationLabels) {
    Add_Structure({{1, 1, 0, PERMANENT, 0}, {2, 100, 0, SHORT, 0}, {3, 99, 0, VERY_SHORT, 0}});
    type_.code = 39;
    // A load case listed twice shows its first entry; seismic and
    // accidental together count as accidental.
    Lkom(1, "LK 1", {{10, 1.0, 1.35}, {10, 1.0, 1.0}});
    Lkom(2, "LK 2", {{20, 1.0, 1.0}});
    Lkom(3, "LK 3", {{20, 1.0, 1.0}, {30, 1.0, 1.0}});
    Lkom(4, "LK 4", {});
    EXPECT_EQ(Table().substr(Table().find("  LK  ")), "  LK    10   20   30    BS\n"
                                                      "    1   1.35  -    -    SV\n"
                                                      "    2    -   1.00  -    E \n"
                                                      "    3    -   1.00 1.00  A \n"
                                                      "    4    -    -    -    SV\n"
                                                      "#END_OF_TEXT\n\n");
    EXPECT_EQ(Nchw_Lkom_Has_Seismic_Action(check_->lkom_tail), 0);
    EXPECT_EQ(Nchw_Lkom_Has_Seismic_Action(nullptr), 0);

    // No file, no check or a check without type: nothing.
    EXPECT_EQ(Nchw_Print_Genrule_Lkoms(check_, nullptr, nullptr), 0);
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Print_Genrule_Lkoms(nullptr, nullptr, f), 0); }), "");
    check_->type = nullptr;
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Nchw_Print_Genrule_Lkoms(check_, nullptr, f), 0); }), "");
}

TEST_F(NchwLkomOli, RowwiseTableOfGeneratedCollectives) {
    Columns(2, 1);
    Lkom(1, "LK 1 (auto)", {{1, 1.0, 1.35}, {-1, 1.0, 1.0}});
    Lkom(2, "LK 2 (auto)", {{2, 0.7, 1.5}});
    Nchw_Current_Lkom = check_->lkom_head;
    const std::string gap(14, ' ');  // up to the width 24 behind two cells
    EXPECT_EQ(Written([](FILE* f) { Nchw_Print_Generated_Lkoms_Rowwise(f); }),
              std::string("#SHOWTABLE\n"
                          "0 1 0\n"
                          " generierte Lastkollektive (zeilenweise)\n"
                          "2 0 -1 -1 2\n"
                          "6.0 30.000000\n") +
                  " Last-  Faktoren der Lastfälle  Imperfekt.\n"_cp + " koll.    1    2" + gap + "    1\n" +
                  "    1   1.35  -  " + gap + " 1.00\n" + "    2    -   1.05" + gap + "  -  \n" +
                  "#END_OF_TEXT\n\n");

    // Five or more load cases: the width follows them.
    Columns(6, 1);
    const std::string text = Written([](FILE* f) { Nchw_Print_Generated_Lkoms_Rowwise(f); });
    EXPECT_NE(text.find(std::string("6.0 37.000000\n") + " Last-  Faktoren der Lastfälle         Imperfekt.\n"_cp +
                        " koll.    1    2    3    4    5    6     1\n"
                        "    1   1.35  -    -    -    -    -    1.00\n"),
              std::string::npos)
        << text;
    Columns(2, 0);
    EXPECT_NE(Written([](FILE* f) { Nchw_Print_Generated_Lkoms_Rowwise(f); })
                  .find(" Last-  Faktoren der Lastfälle  \n koll.    1    2"_cp + gap + "\n"),
              std::string::npos);

    Nchw_Current_Lkom = nullptr;
    EXPECT_EQ(Written([](FILE* f) { Nchw_Print_Generated_Lkoms_Rowwise(f); }), "");
}

TEST_F(NchwLkomOli, NumbersKeepTheDecimalPointUnderAGermanLocale) {
    Timber_Structure();
    const std::string c_text = Table();
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    const std::string german = Table();
    std::setlocale(LC_NUMERIC, old.c_str());
    EXPECT_EQ(german, c_text);
}
