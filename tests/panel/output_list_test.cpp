// The output list of the panel: the chapters in their order in both load
// modes, the governing lines, the remarks, the design-code heading, the
// summary at the limit of 1.001, the failures that leave no list behind,
// and the whole list of an analysed panel read back and rendered to a PDF
// whose text names every check with its utilisation.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "annex/nad_ec5.h"
#include "catalogues/kind_codes.h"
#include "catalogues/vm_annex.h"
#include "kit/environment.h"
#include "kit/files.h"
#include "kit/list_check.h"
#include "output/oliheads.h"
#include "output/olipdf.h"
#include "output/olireader.h"
#include "panel/analysis.h"
#include "panel/combinations.h"
#include "panel/main.h"
#include "panel/main_job.h"
#include "panel/output_list.h"
#include "panel/paneldata.h"
#include "panel/position_title.h"
#include "panel/projfile.h"
#include "platform/cp437.h"
#include "platform/tempfile.h"
#include "support/urto.h"
#include "tests/output/oli_fixture.h"
#include "tests/panel/full_design_table.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

namespace {

std::string U(const std::string& cp437) { return cp437::To_Utf8(cp437); }

// The texts of the headings of a list, in order, without their numbers.
std::vector<std::string> Headings(const std::string& list) {
    Oli_Document document;
    Oli_Read_Error error;
    EXPECT_EQ(Oli_Read_Document_Text(list.data(), list.size(), &document, &error), OLI_READ_OK)
        << error.message;
    std::vector<std::string> headings;
    for (const Oli_Block& block : document.blocks)
        for (const Oli_Paragraph& p : block.paragraphs)
            for (const std::string& line : p.lines) {
                std::string title = U(line);
                if (title.rfind("╬H", 0) == 0) title.erase(0, std::strlen("╬H"));
                if (title.rfind("╬@", 0) != 0) continue;
                const std::size_t blank = title.find(' ');
                title = blank == std::string::npos ? "" : title.substr(blank + 1);
                if (title.size() >= 4 && title.compare(title.size() - 4, 4, "╬r") == 0)
                    title.resize(title.size() - 4);
                while (!title.empty() && title[0] == ' ') title.erase(0, 1);
                headings.push_back(title);
            }
    return headings;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

int Index_Of(const std::vector<std::string>& list, const std::string& what) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == what) return static_cast<int>(i);
    return -1;
}

const char* const Check_Titles[7] = {
    "Nachweis der Scheibenbeanspruchung",
    "Nachweis der Schwellenpressung",
    "Nachweis des Druckgurtes",
    "Nachweis der vertikalen Randrippen (außen)",
    "Nachweis der vertikalen Rippen (innen)",
    "Nachweis der Verformung im Grenzzustand der Tragfähigkeit",
    "Nachweis der Verformung im Grenzzustand der Gebrauchstauglichkeit",
};

// A panel with three design combinations (one of them loaded only at the
// right edge) and two serviceability combinations, with results set by hand.
class Output_Document : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        Vm_Annex_EC5 = nullptr;
        Panel_Data.print_settings.print_options = 0;
        Panel_Data.header.rib_count = 5;
        Combination_Table& d = Panel_Data.design_table;
        d.groups[0].used = 1;
        d.groups[2].used = 1;
        Fill(d.groups[0].records[0], 1, 4.0, 0.0);
        Fill(d.groups[0].records[1], 2, 0.0, 0.0);  // e_right only
        d.groups[0].records[1].e_right = 3.0;
        Fill(d.groups[2].records[4], 7, 2.0, 6.0);
        Combination_Table& s = Panel_Data.service_table;
        s.groups[1].used = 1;
        Fill(s.groups[1].records[0], 1, 1.0, 2.0);
        Fill(s.groups[1].records[1], 2, 1.5, 0.0);
        Analysis_Results& a = Panel_Data.results;
        for (Governing_Pair& p : a.governing) p = {2, 4};
        a.fastener_pair = {2, 4};
        a.governing[6] = {1, 1};
        a.sls_deformation_done = 1;
        Set_Utilisations(0.5);
    }
    void TearDown() override { Vm_Annex_EC5 = nullptr; }

    static void Fill(Combination_Record& r, int position, double e, double f_v) {
        r.used = 1;
        r.position = position;
        r.e_left = r.e_right = e;
        r.f_v = f_v;
    }
    static void Set_Utilisations(double u) {
        Analysis_Results& a = Panel_Data.results;
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                a.racking[g][r].utilisation = u;
                a.sill[g][r].utilisation = u;
                a.chord[g][r].utilisation = u;
                a.outer_studs[g][r].utilisation = u;
                a.inner_studs[g][r].utilisation = u;
                a.uls_deformation[g][r].utilisation = u;
                a.sls_deformation[g][r].utilisation = u;
            }
    }
    std::string Write(double total = 0.5) {
        Oli_Capture list;
        EXPECT_EQ(Write_Output_Document(Test_Run(), list.File(), total), 0);
        return list.Text();
    }
};

TEST_F(Output_Document, CharacteristicModeGivesTheGoverningCombinationOnly) {
    Panel_Data.input_mode = 1;
    const std::string list = Write();
    const std::string text = U(list);
    const std::vector<std::string> headings = Headings(list);
    // The chapters in their order.
    std::vector<std::string> order = {"Eingabedaten", "Rippen (senkrecht), Gurte (waagerecht)",
                                      "Beplankung Seite 1", "Beplankung Seite 2",
                                      "Charakteristische Schnittgrößen",
                                      "Schnittgrößenkombinationen für Gebrauchstauglichkeitsnachweise",
                                      "Nachweise nach DIN 1052:2008", "Verbindungsmittel Beplankung 1",
                                      "Verbindungsmittel Beplankung 2"};
    for (const char* title : Check_Titles) order.push_back(title);
    order.push_back("Zusammenfassung");
    int last = -1;
    for (const std::string& title : order) {
        const int at = Index_Of(headings, title);
        EXPECT_GT(at, last) << title;
        last = at;
    }
    EXPECT_EQ(Index_Of(headings, "Schnittgrößenkombinationen für Tragfähigkeitsnachweise"), -1);
    // One governing line and one load line in each of the first six chapters.
    EXPECT_EQ(Count(text, "Maßgebend: "), 6);
    EXPECT_EQ(Count(text, "F╬\\v,d╬r = 6.000 kN, E╬\\d,l╬r = 2.000 kN/m"), 6);
    // k_mod beside the governing combination of the four member chapters.
    EXPECT_EQ(Count(text, "⇒ k╬\\mod╬r = "), 4);
    // The checks of vertical forces (sill, edge and inner studs, deformation
    // at the ultimate limit state) say how they took the load cases' parts.
    EXPECT_EQ(Count(text, "Vertikale Anteile veränderlicher Lastfälle jeder für sich nur, wo sie drücken (abhebende = "
                          "0); Lastfälle mit Horizontalkraft auch von rechts, an der Tafelmitte gespiegelt"),
              4);
    // No combination headings but those of the serviceability chapter; the
    // two fastener chapters name the racking check's governing combination
    // (a line saying where the lines a combination shares stand is none).
    EXPECT_EQ(Count(text, "Lastkombination") - Count(text, "wie bei Lastkombination"), 2 + 2);
    // The design table is not printed in this mode: the fastener chapters
    // name the combination by its formula, never by a number.
    EXPECT_EQ(Count(text, "maßgebenden Lastkombination " + U(Format_Combination_Formula(Panel_Data, 2, 4, 255))), 2);
    EXPECT_EQ(Count(text, "maßgebenden Lastkombination 7"), 0);
    const int sls = Index_Of(headings, Check_Titles[6]);
    ASSERT_GE(sls, 0);
    EXPECT_EQ(headings[static_cast<std::size_t>(sls) + 1], "Lastkombination 1");
    EXPECT_EQ(headings[static_cast<std::size_t>(sls) + 2], "Lastkombination 2");
    EXPECT_EQ(Count(text, "Vorbemerkungen"), 0);
}

// Design-load mode: every combination with a load is printed in the table
// and in every chapter, the one loaded only at its right end (E_r = 3 kN/m)
// among them; the chapters number the combinations as the table's rows
// (1, 2, 3 for records (0,0), (0,1), (2,4)), whatever `position` an
// earlier run left (here 1, 2, 7).
TEST_F(Output_Document, DesignModePrintsEveryLoadedCombinationWithItsPosition) {
    Panel_Data.input_mode = 0;
    const std::string list = Write();
    const std::string text = U(list);
    const std::vector<std::string> headings = Headings(list);
    EXPECT_EQ(Count(text, "Maßgebend:"), 0);
    EXPECT_EQ(Count(text, "Maßgebende"), 0);
    EXPECT_GE(Index_Of(headings, "Schnittgrößenkombinationen für Tragfähigkeitsnachweise"), 0);
    // The design table's rows: 1 (4 kN/m), 2 (E_r 3 kN/m only), 3 (2 kN/m).
    Oli_Document document;
    Oli_Read_Error error;
    ASSERT_EQ(Oli_Read_Document_Text(list.data(), list.size(), &document, &error), OLI_READ_OK);
    int design_rows = -1;
    for (const Oli_Block& block : document.blocks)
        if (block.type == OLI_BLOCK_SHOWTABLE && design_rows < 0) design_rows = static_cast<int>(block.table->body.size());
    EXPECT_EQ(design_rows, 3);
    // Six design chapters with 1, 2, 3, the serviceability one with 1 and 2.
    int combination_headings = 0;
    for (const std::string& h : headings)
        if (h.rfind("Lastkombination ", 0) == 0) ++combination_headings;
    EXPECT_EQ(combination_headings, 6 * 3 + 2);
    for (int c = 0; c < 6; ++c) {
        const int at = Index_Of(headings, Check_Titles[c]);
        ASSERT_GE(at, 0) << Check_Titles[c];
        EXPECT_EQ(headings[static_cast<std::size_t>(at) + 1], "Lastkombination 1") << Check_Titles[c];
        EXPECT_EQ(headings[static_cast<std::size_t>(at) + 2], "Lastkombination 2") << Check_Titles[c];
        EXPECT_EQ(headings[static_cast<std::size_t>(at) + 3], "Lastkombination 3") << Check_Titles[c];
    }
    EXPECT_EQ(Count(text, "Lastkombination 7"), 0);
    EXPECT_EQ(Count(text, "⇒ Ausnutzung:"), 6 * 3 + 2);
    // The fastener chapters name the governing one by its row.
    EXPECT_EQ(Count(text, "maßgebenden Lastkombination 3 (Lasteinwirkungsdauer"), 2);
    // Entered combinations with a horizontal load (row 3, F_v 6 kN; the
    // serviceability row 1, 2 kN): the chapters of vertical forces (sill,
    // outer and inner studs, both deformations) say once each that from
    // the right the vertical loads stay as entered.
    const std::string as_entered = "mit den vertikalen Lasten wie eingegeben (nicht gespiegelt)";
    EXPECT_EQ(Count(text, as_entered), 5);
    Panel_Data.input_mode = 1;
    EXPECT_EQ(Count(U(Write()), as_entered), 1) << "built combinations are mirrored: only the entered serviceability ones";
    Panel_Data.input_mode = 0;

    // Governing only: one combination per chapter, named so; the governing
    // one of the serviceability chapter is record (1, 1), its row 2.
    Panel_Data.print_settings.print_options = 1 << PRINT_GOVERNING_ONLY;
    const std::string governing = U(Write());
    EXPECT_EQ(Count(governing, "Maßgebende Lastkombination 3"), 6);
    EXPECT_EQ(Count(governing, "Maßgebende Lastkombination 2"), 1);
    EXPECT_EQ(Count(governing, "⇒ Ausnutzung:"), 7);

    // The combination loaded only at its right end governs: it is named
    // by its row 2 and printed in every chapter.
    for (int c = 0; c < 6; ++c) Panel_Data.results.governing[c] = {0, 1};
    Panel_Data.results.fastener_pair = {0, 1};
    const std::string right_end = U(Write());
    EXPECT_EQ(Count(right_end, "Maßgebende Lastkombination 2"), 6 + 1);
    EXPECT_EQ(Count(right_end, "maßgebenden Lastkombination 2 (Lasteinwirkungsdauer"), 2);
}

TEST_F(Output_Document, ChaptersLeftOutWithTwoRibsAndWithoutServiceabilityCheck) {
    Panel_Data.input_mode = 1;
    Panel_Data.header.rib_count = 2;
    Panel_Data.results.sls_deformation_done = 0;
    const std::string list = Write();
    const std::vector<std::string> headings = Headings(list);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(Index_Of(headings, Check_Titles[c]) >= 0, c != 4 && c != 6) << Check_Titles[c];
    // Without a serviceability combination the list says so.
    EXPECT_NE(U(list).find("Gebrauchstauglichkeit nicht nachgewiesen (keine Kombinationen GZG eingegeben)"),
              std::string::npos);
    // The sill lines without inner values.
    EXPECT_EQ(U(list).find("A╬\\ef innen"), std::string::npos);
    EXPECT_NE(U(list).find("A╬\\ef links╬r"), std::string::npos);
}

// The sill lines name the rule they follow: under DIN 1052 its 8.7.5 with
// the overturning factor x_1; under the annex EN 1995-1-1, 6.1.5 for
// k_c,90, and the factor 1.2 on f_c,90,d with its reason: the annex's
// switch for the sill, or (switch off) a sill of LVL in service class 1.
// f_c,90,d = 2.40 N/mm² is printed as 1.2 x 2.00.
// f_c,90,d with the factors it was formed with: k_mod 0.9, f_c,90,k 2.5,
// gamma_M 1.3 give 0.9 · 2.5 / 1.3 = 1.73, raised by 1.2: 2.08 N/mm².
TEST_F(Output_Document, SillLinesCiteTheirCodeAndNameTheFactor) {
    struct Case {
        const char* what;
        bool annex;
        int switch_on;
        int bottom_chord;
        double raise;
        const char* cited;
        const char* factor;  // nullptr: no factor named
    };
    const Case cases[] = {
        {"DIN 1052", false, 0, 0, 1.2, "x╬\\1╬r = 1.00 DIN 1052, 8.7.5, k╬\\c90╬r = 1.25",
         "f╬\\c90d╬r = 1.2 k╬\\mod╬r f╬\\c90k╬r / γ╬\\M╬r = 1.2 ∙ 0.900 ∙ 2.50 / 1.30 = 2.08 N/mm╬/2╬r (Faktor 1.2 für Schwellenpressung)"},
        {"annex with the sill switch", true, 1, 0, 1.2, "k╬\\c90╬r = 1.25 n. DIN EN 1995-1-1, 6.1.5",
         "f╬\\c90d╬r = 1.2 k╬\\mod╬r f╬\\c90k╬r / γ╬\\M╬r = 1.2 ∙ 0.900 ∙ 2.50 / 1.30 = 2.08 N/mm╬/2╬r (Faktor 1.2 des NA zu 9.2.4.2 für Schwellenpressung)"},
        {"annex, switch off, LVL sill", true, 0, 19, 1.2, "k╬\\c90╬r = 1.25 n. DIN EN 1995-1-1, 6.1.5",
         "f╬\\c90d╬r = 1.2 k╬\\mod╬r f╬\\c90k╬r / γ╬\\M╬r = 1.2 ∙ 0.900 ∙ 2.50 / 1.30 = 2.08 N/mm╬/2╬r (Faktor 1.2 für Furnierschichtholz in Nutzungsklasse 1)"},
        {"annex, switch off", true, 0, 0, 1.0, "k╬\\c90╬r = 1.25 n. DIN EN 1995-1-1, 6.1.5", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NAD_EC5_Params annex{};
        NAD_Init_EC5(&annex);
        annex.use_na21_sill_increase = k.switch_on;
        Vm_Annex_EC5 = k.annex ? &annex : nullptr;
        Panel_Data.input_mode = 1;
        Panel_Data.header.chords_alike = 0;
        Panel_Data.header.bottom_chord_material = k.bottom_chord;
        Panel_Data.fastener_codes.rib_service_class = 1;
        Sill_Result& r = Panel_Data.results.sill[2][4];
        r.kc90 = 1.25;
        r.overturning_factor = 1.0;
        r.kmod = 0.9;
        r.fc90_k = 2.5;
        r.gamma_m = 1.3;
        r.raise = k.raise;
        r.fc90_d = k.raise * 0.9 * 2.5 / 1.3;
        const std::string text = U(Write());
        EXPECT_NE(text.find(k.cited), std::string::npos);
        EXPECT_EQ(text.find("DIN 1052, 8.7.5") != std::string::npos, !k.annex);
        if (k.factor)
            EXPECT_NE(text.find(k.factor), std::string::npos);
        else
            EXPECT_NE(text.find("f╬\\c90d╬r = k╬\\mod╬r f╬\\c90k╬r / γ╬\\M╬r = 0.900 ∙ 2.50 / 1.30 = 1.73 N/mm╬/2╬r"),
                      std::string::npos);
        // The racking check's f_v,90,d takes no part in this check, and the
        // factor of 1 on the rib forces says nothing.
        EXPECT_EQ(text.find("f╬\\v90d╬r = 0.00 N/mm, f╬\\c90d"), std::string::npos);
        EXPECT_EQ(text.find("f╬\\Rippe╬r"), std::string::npos);
        Vm_Annex_EC5 = nullptr;
    }
}

TEST_F(Output_Document, RemarksDesignCodeAndRackingModes) {
    Panel_Data.input_mode = 1;
    Panel_Data.remarks = Alloc_Strdup("Wand Achse B");
    NAD_EC5_Params annex{};
    Vm_Annex_EC5 = &annex;
    Racking_Result& r = Panel_Data.results.racking[2][4];
    r.mode_h[0] = 1;
    r.mode_v[0] = 2;
    r.racking_ratio = 0.4;
    r.vertical_ratio = 0.2;
    r.utilisation = 0.4 / 0.7;
    const std::string text = U(Write());
    Alloc_Free(&Panel_Data.remarks);
    EXPECT_EQ(Count(text, "Vorbemerkungen"), 1);
    EXPECT_NE(text.find("Wand Achse B"), std::string::npos);
    EXPECT_EQ(text.find("Nachweise nach DIN 1052"), std::string::npos);
    EXPECT_NE(text.find("Nachweise nach DIN EN 1995-1-1, "), std::string::npos);
    EXPECT_NE(text.find("N/mm (Schubbeanspruchung)\n"), std::string::npos);
    EXPECT_NE(text.find("(Beulen)"), std::string::npos);
    EXPECT_NE(text.find("╬bU = 0.40/0.7 = 0.57  Nachweis erfüllt"), std::string::npos);
    EXPECT_NE(text.find("vertikaler und horizontaler Scheibenbeanspruchung"), std::string::npos);
}

// The racking lines: U90 is printed as not applying where it is not formed
// (never as -1.00); a spacing or edge-distance problem of the fasteners
// fails the check with its reason whatever the ratios say, the utilisation
// still printed.
TEST_F(Output_Document, RackingLinesForU90AndTheSpacing) {
    struct Case {
        const char* what;
        double vertical;
        Spacing_Fault fault;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {"U90 not formed", -1.0, {}, {"U╬\\90╬r entfällt ⇒ ╬bU = 0.40  Nachweis erfüllt"}, {"-1.00", "=>"}},
        {"U90 formed", 0.0, {}, {"U╬\\90╬r = 0.00 ⇒ ╬bU = 0.40  Nachweis erfüllt"}, {"entfällt", "=>"}},
        {"spacing below a1,min", -1.0, {22, 0, 0, 1, 2.5, 50.0, 62.0, 0, 0, 0, 0},
         {"Beplankung 1, Rippen außen: Mindestabstand a1 unterschritten (a = 50.0 mm < a1,min = 62.0 mm)",
          "⇒ ╬bU = 0.40  Nachweis nicht erfüllt!!!"},
         {"0.40  Nachweis erfüllt", "9.99", "nicht bestimmbar"}},
        // Two rows of 1.83 mm staples on a 6 cm chord: 60 - 2 x 27.45 = 5.1 mm
        // between the rows for a2 = 27.45 mm (the document has no annex: the
        // DIN 1052 wording of the text).
        {"two rows on a chord", -1.0, {23, 0, 2, 2, 1.83, 75.0, 15 * 1.83, 15 * 1.83, 60.0, 30 * 1.83, 60.0 - 30 * 1.83},
         {"Beplankung 1, Gurt oben: Mindestabstand senkrecht zur Faserrichtung a2 unterschritten (2 Reihen: "
          "a2 = 27.5 mm > 5.1 mm Platz zwischen den Reihen)",
          "⇒ ╬bU = 0.40  Nachweis nicht erfüllt!!!"},
         {"0.40  Nachweis erfüllt", "nicht bestimmbar"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Racking_Result& r = Panel_Data.results.racking[2][4];
        r.racking_ratio = 0.4;
        r.vertical_ratio = k.vertical;
        r.utilisation = 0.4;
        r.spacing = k.fault;
        const std::string text = U(Write());
        for (const std::string& p : k.present) EXPECT_NE(text.find(p), std::string::npos) << p;
        for (const std::string& a : k.absent) EXPECT_EQ(text.find(a), std::string::npos) << a;
    }
}

// A seismic combination names the gamma_M its fastener value was taken
// with and the rule (F_v,Rd x gamma_M / gamma_M,A), for each sheathing; a
// persistent one says nothing of it.
TEST_F(Output_Document, SeismicCombinationNamesItsGammaM) {
    Panel_Data.header.sheathing2_on = 1;
    Racking_Result& r = Panel_Data.results.racking[2][4];
    r.racking_ratio = r.utilisation = 0.4;
    r.vertical_ratio = -1.0;
    r.seismic = 1;
    r.gamma_m_accidental = 1.0;
    r.gamma_m_design[0] = 1.3;
    r.gamma_m_design[1] = 1.2;
    r.seismic_factor[0] = 1.3;
    r.seismic_factor[1] = 1.2;
    std::string text = U(Write());
    // The document has no annex: the DIN 1052 symbol R_d, formed with
    // gamma_M,A in place of gamma_M,V (one value of R_d in the chapter).
    EXPECT_NE(text.find("Erdbeben: R╬\\d╬r mit γ╬\\M,A╬r = 1.00 der Erdbebensituation statt γ╬\\M,V╬r = 1.30 der Bemessung"),
              std::string::npos);
    EXPECT_NE(text.find("Erdbeben: R╬\\d╬r mit γ╬\\M,A╬r = 1.00 der Erdbebensituation statt γ╬\\M,V╬r = 1.20 der Bemessung"),
              std::string::npos);
    EXPECT_EQ(Count(text, "R╬\\d╬r = k╬\\mod╬r R╬\\k╬r / γ╬\\M,A╬r = "), 2);
    r.seismic = 0;
    text = U(Write());
    EXPECT_EQ(text.find("Erdbeben:"), std::string::npos);
}

// The capacity line of a nail "je Scherfläche" in code page 437, and no
// line of the characteristic mode ends in a dangling "⇒".
TEST_F(Output_Document, ListTextsAreCodePage437AndNoArrowDangles) {
    Panel_Data.input_mode = 1;
    Panel_Data.fastener_codes.fastener_kind[0] = 0;
    Panel_Data.sheathing_ints.verification_method[0] = 1;
    Vm_Result& c = Panel_Data.results.connection_results[0][0];
    c.f_v_rk = 900;
    c.f_v_rd = 600;
    c.gamma_m_pin = 1.3;
    c.equation = 3;
    const std::string list = Write();
    EXPECT_EQ(panel_test::First_Utf8_Sequence(list), "");
    EXPECT_NE(list.find("je Scherfläche"_cp), std::string::npos);
    const std::string text = U(list);
    std::size_t start = 0;
    int lines = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (line.size() >= 4 && line.compare(line.size() - 4, 4, "╬r") == 0) line.resize(line.size() - 4);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        const std::string arrow = "⇒";
        EXPECT_FALSE(line.size() >= arrow.size() && line.compare(line.size() - arrow.size(), arrow.size(), arrow) == 0)
            << line;
        if (line.find("Maßgebend:") != std::string::npos) ++lines;
        start = end + 1;
    }
    EXPECT_GT(lines, 0);
}

// Under DIN 1052 (no annex) the racking chapter names the code with its
// edition and gives the fastener value by the same root rule: k_mod,1 0.8
// (sheathing), k_mod,2 0.9 (timber), R_k = 1000 N, gamma_M 1.3:
//   k_mod = sqrt(0.8 * 0.9) = 0.849, R_d = 0.849 * 1000 / 1.3 = 652.7 N
// No Eurocode clause, no c_i (a rule of the annex).
TEST_F(Output_Document, DinRackingNamesItsCodeAndTheRootRule) {
    Racking_Result& r = Panel_Data.results.racking[2][4];
    Panel_Data.sheathing_ints.verification_method[0] = 1;
    r.sheathing[0].k_mod = 0.8;
    r.sheathing[0].gamma_m = 1.3;
    r.sheathing[0].fastener_method = 1;
    r.sheathing[0].fastener_kmod[0] = 0.8;
    r.sheathing[0].fastener_kmod[1] = 0.9;
    r.sheathing[0].fastener_rk = 1000.0;
    r.sheathing[0].fastener_gamma = 1.3;
    r.racking_ratio = 0.4;
    r.utilisation = 0.4;
    const std::string text = U(Write());
    EXPECT_NE(text.find("Bemessung nach DIN 1052:2008-12"), std::string::npos);
    EXPECT_NE(text.find("Nachweise nach DIN 1052:2008"), std::string::npos);
    EXPECT_NE(text.find("k╬\\mod╬r = 0.800 ("), std::string::npos);
    EXPECT_NE(text.find("√(0.800 ∙ 0.900) = 0.849"), std::string::npos);
    EXPECT_NE(text.find("R╬\\d╬r = k╬\\mod╬r R╬\\k╬r / γ╬\\M,V╬r = 0.849 ∙ 1000.0 N / 1.30 = 652.7 N"), std::string::npos)
        << text.substr(text.find("Beplankung 1"), 600);
    EXPECT_NE(text.find("DIN 1052:2008, 8.7"), std::string::npos);
    for (const char* clause : {"DIN EN 1995-1-1, 9.2.4", "2.3.2.1", "NCI", "DIN EN 1995-1-1, 2.4.1"})
        EXPECT_EQ(text.find(clause), std::string::npos) << clause << ": " << text.substr(text.rfind('\n', text.find(clause)), 200);
    EXPECT_EQ(text.find("c╬\\i╬r"), std::string::npos);
    EXPECT_EQ(text.find("γ = "), std::string::npos);
}

TEST_F(Output_Document, SummaryAndChecksShareTheLimit) {
    Panel_Data.input_mode = 1;
    struct Case {
        double u;
        bool met;
    } cases[] = {{0.999, true}, {1.001, true}, {1.0011, false}, {1.004, false}, {1.2, false}};
    for (const Case& c : cases) {
        Set_Utilisations(c.u);
        const std::string text = U(Write(c.u));
        EXPECT_EQ(text.find("Alle Nachweise erfüllt") != std::string::npos, c.met) << c.u;
        EXPECT_EQ(text.find("╬bNachweis nicht erfüllt╬r") != std::string::npos, !c.met) << c.u;
        // Every check says the same as the summary.
        EXPECT_EQ(text.find("Nachweis nicht erfüllt !!!") == std::string::npos, c.met) << c.u;
    }
}

TEST_F(Output_Document, EccentricLoadIsReportedUnderDin) {
    Panel_Data.input_mode = 0;
    Panel_Data.header.panel_width = 250.0;
    Panel_Data.header.panel_height = 2000.0;
    Panel_Data.design_table.groups[0].records[0].e_right = -1.0;
    const std::string text = U(Write());
    EXPECT_NE(text.find("Fehlerhafte Berechnung! Zu große Ausmitte der Lasten!"), std::string::npos);
    Panel_Data.design_table.groups[0].records[0].e_right = 0.0;  // triangle: exactly a sixth
    EXPECT_EQ(U(Write()).find("Ausmitte"), std::string::npos);
}

// ---- The whole list -----------------------------------------------------------------

class Output_List : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s", "W1_03.oli");
        std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "W1");
        Panel_Data.print_settings.print_options = 0;
        Panel_Data.input_mode = 0;
        Combination_Table& d = Panel_Data.design_table;
        d.groups[0].used = 1;
        d.groups[0].duration_class = 3;
        Combination_Record& r = d.groups[0].records[0];
        r.used = 1;
        r.e_left = r.e_right = 6.0;
        r.values_a[0] = 2.0;
        r.f_v = 8.0;
    }
    void TearDown() override { RWBSetStdioFctPtr(RWB_Default_Stdio_Table()); }
    panel_test::Project_Directory directory_;
};

TEST_F(Output_List, AnUnopenableFileIsReportedAndWritesNothing) {
    std::snprintf(Test_Run().identity.output_list_path, sizeof Test_Run().identity.output_list_path, "%s", "fehlt/W1_03.oli");
    int result = 0;
    const std::string said = Kit_Stderr_Of([&] { result = Write_Output_List(Test_Run()); });
    EXPECT_EQ(result, OUTPUT_LIST_WRITE_ERROR);
    EXPECT_NE(said.find("Die Druckliste kann nicht erzeugt werden!"), std::string::npos);
    EXPECT_EQ(directory_.File_Count(), 0);
}

TEST_F(Output_List, AWriteErrorLeavesTheOldListAndNoTemporaryFile) {
    Kit_Write_File("W1_03.oli", "alt\n");
    for (int calls : {0, 5, 60}) {
        int result = 0;
        const std::string said = Kit_Stderr_Of([&] {
            Failing_Stdio failing(calls);
            result = Write_Output_List(Test_Run());
        });
        EXPECT_EQ(result, OUTPUT_LIST_WRITE_ERROR) << calls;
        EXPECT_NE(said.find("Die Druckliste kann nicht erzeugt werden!"), std::string::npos);
        EXPECT_EQ(Kit_Read_File("W1_03.oli"), "alt\n");
        EXPECT_EQ(directory_.File_Count(), 1);
    }
}

// The preview's set: staged under names of its own while the last list
// stays; the call it is handed puts it in place once the PDF is written, or
// removes every staged file and says why.
TEST_F(Output_List, APreviewIsStagedAndPutInPlaceOnlyByItsFinish) {
    Kit_Write_File("W1_03.oli", "alt\n");
    EXPECT_EQ(Stage_Output_Preview(Test_Run(), nullptr), OUTPUT_LIST_WRITE_ERROR);
    EXPECT_EQ(Kit_Read_File("W1_03.oli"), "alt\n");

    // Abandoned: the PDF could not be written (a full disk).
    Oli_Preview abandoned;
    ASSERT_EQ(Stage_Output_Preview(Test_Run(), &abandoned), 0);
    EXPECT_EQ(abandoned.pdf_final, "W1_03.pdf");
    EXPECT_NE(abandoned.list, "W1_03.oli");
    EXPECT_NE(abandoned.pdf, abandoned.pdf_final);
    EXPECT_TRUE(abandoned.plots.empty());  // no drawing chosen
    EXPECT_TRUE(Kit_Exists(abandoned.list));
    EXPECT_EQ(Kit_Read_File("W1_03.oli"), "alt\n");
    ASSERT_TRUE(abandoned.finish);
    Oli_Render_Report full;
    full.code = OLI_RENDER_NO_OUTPUT;
    full.error = ENOSPC;
    bool in_place = true;
    const std::string said = Kit_Stderr_Of([&] { in_place = abandoned.finish(false, full); });
    EXPECT_FALSE(in_place);
    EXPECT_NE(said.find("Die Druckliste kann nicht erzeugt werden!"), std::string::npos) << said;
    EXPECT_NE(said.find("W1_03.pdf"), std::string::npos) << said;
    EXPECT_FALSE(Kit_Exists(abandoned.list));
    EXPECT_EQ(Kit_Read_File("W1_03.oli"), "alt\n");
    EXPECT_EQ(directory_.File_Count(), 1);

    // Finished: the PDF drawn from the staged list, then the set in place.
    Oli_Preview preview;
    ASSERT_EQ(Stage_Output_Preview(Test_Run(), &preview), 0);
    Oli_Render_Report report;
    ASSERT_NE(Oli_Render_With_Plots_Pdf(preview.list.c_str(), preview.plots, preview.pdf.c_str(), &report),
              OLI_RENDER_NO_OUTPUT);
    EXPECT_EQ(Kit_Stderr_Of([&] { in_place = preview.finish(true, report); }), "");
    EXPECT_TRUE(in_place);
    EXPECT_NE(Kit_Read_File("W1_03.oli"), "alt\n");
    EXPECT_TRUE(Kit_Exists("W1_03.pdf"));
    EXPECT_FALSE(Kit_Exists(preview.list));
    EXPECT_FALSE(Kit_Exists(preview.pdf));
    EXPECT_EQ(directory_.File_Count(), 2);  // the list and its PDF
}

// The sync of the file whose name holds Full_Disk_Name (its temporary, or
// the staged name of a plot file, "W1_03.W101.SPF.wt~") fails as on a
// full disk; every other file is synced.
const char* Full_Disk_Name = "";
int Full_Disk_Sync(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n > 0) {
        target[n] = '\0';
        const char* slash = std::strrchr(target, '/');
        const char* name = slash ? slash + 1 : target;
        if (std::strstr(name, Full_Disk_Name) != nullptr) {
            errno = ENOSPC;
            return -1;
        }
    }
    return fsync(fd);
}

// The disk is full while a preview writes its set (list, three plot files,
// PDF): whichever file fails, none of the set takes its place, the files of
// the last preview stay whole, no temporary stays behind, and one message
// names the file and the full disk.
TEST_F(Output_List, AFullDiskLeavesTheLastPreviewWhole) {
    Panel_Data.print_settings.print_options =
        (1 << PRINT_PLOT_ELEVATION) | (1 << PRINT_PLOT_LONGITUDINAL) | (1 << PRINT_PLOT_CROSS);
    const char* const set[] = {"W1_03.oli", "W101.SPF", "W102.SPF", "W103.SPF", "W1_03.pdf"};
    ASSERT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); }), "");
    std::vector<std::string> last;
    for (const char* name : set) {
        last.push_back(Kit_Read_File(name));
        EXPECT_FALSE(last.back().empty()) << name;
    }
    ASSERT_EQ(directory_.File_Count(), 5);

    // Another panel: every file of its set differs from the last one's.
    Panel_Data.header.panel_width = 312.5;
    Panel_Data.header.member_depth += 2.0;
    Panel_Data.design_table.groups[0].records[0].f_v = 9.0;
    for (const char* failing : set) {
        SCOPED_TRACE(failing);
        Full_Disk_Name = failing;
        Wt_Set_Sync_Hook(Full_Disk_Sync);
        int result = 0;
        const std::string said = Kit_Stderr_Of([&result] { result = Write_Output_List(Test_Run()); });
        Wt_Set_Sync_Hook(nullptr);
        EXPECT_EQ(result, OUTPUT_LIST_WRITE_ERROR);
        EXPECT_EQ(Count(said, "Die Druckliste kann nicht erzeugt werden!"), 1) << said;
        EXPECT_EQ(Count(said, std::string(failing) + ": Der Datenträger ist voll"), 1) << said;
        for (std::size_t i = 0; i < std::size(set); ++i) EXPECT_TRUE(Kit_Read_File(set[i]) == last[i]) << set[i];
        EXPECT_EQ(directory_.File_Count(), 5);
    }
    // With room again the whole new set takes its place.
    ASSERT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); }), "");
    for (std::size_t i = 0; i < std::size(set); ++i) EXPECT_TRUE(Kit_Read_File(set[i]) != last[i]) << set[i];
    EXPECT_EQ(directory_.File_Count(), 5);
}

// A disk that fills while the set is written, at every amount of free
// space from none to just too little: each time one message names the
// file of the set whose write failed and the full disk (never a reason of
// a later call, "Das Verzeichnis gibt es nicht"), the last set stays whole
// and nothing is left behind.
// A disk about to fill: the set of the last panel (with its three
// drawings) in place, the panel changed so that every file of its new set
// differs; the bytes the new set needs (its files and the marker naming
// them).
struct Filling_Disk {
    const std::vector<std::string> set = {"W1_03.oli", "W101.SPF", "W102.SPF", "W103.SPF", "W1_03.pdf"};
    std::vector<std::string> last;
    long long needed = 200;
};
Filling_Disk Prepare_Filling_Disk() {
    Filling_Disk disk;
    Panel_Data.print_settings.print_options =
        (1 << PRINT_PLOT_ELEVATION) | (1 << PRINT_PLOT_LONGITUDINAL) | (1 << PRINT_PLOT_CROSS);
    const Panel_Record before = Panel_Data;
    Panel_Data.header.panel_width = 312.5;
    Panel_Data.design_table.groups[0].records[0].f_v = 9.0;
    const Panel_Record after = Panel_Data;
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); }), "");
    for (const std::string& name : disk.set) disk.needed += static_cast<long long>(Kit_Read_File(name).size());
    // The last set, of the panel before.
    Panel_Data = before;
    EXPECT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); }), "");
    for (const std::string& name : disk.set) disk.last.push_back(Kit_Read_File(name));
    Panel_Data = after;
    return disk;
}

// One set that failed on the full disk: one message that names the file
// of the set (or its marker) with the full disk, the last set whole and
// nothing left behind; the file named goes into *failing.
void Expect_Failed_On_Full_Disk(const std::string& said, const Filling_Disk& disk, std::size_t files,
                                std::set<std::string>* failing) {
    EXPECT_EQ(Count(said, "Die Druckliste kann nicht erzeugt werden!"), 1) << said;
    std::string named;
    for (const std::string& name : disk.set)
        if (Count(said, name + ": Der Datenträger ist voll") == 1) named = name;
    if (Count(said, "W1_03.oli.satz: Der Datenträger ist voll") == 1) named = "W1_03.oli.satz";
    EXPECT_FALSE(named.empty()) << said;
    failing->insert(named);
    for (std::size_t i = 0; i < disk.set.size(); ++i)
        EXPECT_TRUE(Kit_Read_File(disk.set[i]) == disk.last[i]) << disk.set[i];
    EXPECT_EQ(files, disk.set.size());
}

// Over the whole range of free space the disk filled in the list, in the
// plots and in the PDF.
void Expect_Filled_In_List_Plots_And_Pdf(const std::set<std::string>& failing) {
    std::string named;
    for (const std::string& f : failing) named += f + " ";
    EXPECT_TRUE(failing.count("W1_03.oli")) << named;
    EXPECT_TRUE(failing.count("W101.SPF")) << named;
    EXPECT_TRUE(failing.count("W1_03.pdf")) << named;
}

TEST_F(Output_List, AtEveryFreeSpaceTheFullDiskIsNamedWithTheFileThatFailed) {
    const Filling_Disk disk = Prepare_Filling_Disk();
    const std::vector<std::string>& last = disk.last;
    const long long needed = disk.needed;
    std::set<std::string> failing;
    int runs = 0;
    for (long long free = 0; free < needed - 2000; free += free < 20000 ? 997 : 4999) {
        SCOPED_TRACE("frei " + std::to_string(free));
        Wt_Set_Free_Space(free);
        int result = 0;
        const std::string said = Kit_Stderr_Of([&result] { result = Write_Output_List(Test_Run()); });
        Wt_Set_Free_Space(-1);
        ++runs;
        ASSERT_EQ(result, OUTPUT_LIST_WRITE_ERROR) << said;
        Expect_Failed_On_Full_Disk(said, disk, directory_.File_Count(), &failing);
    }
    EXPECT_GE(runs, 40);
    Expect_Filled_In_List_Plots_And_Pdf(failing);
    // With room the new set takes its place.
    Wt_Set_Free_Space(needed + 100000);
    ASSERT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); }), "");
    Wt_Set_Free_Space(-1);
    EXPECT_NE(Kit_Read_File("W1_03.oli"), last[0]);
}

// A disk that refuses the list's bytes for real (the file size limit of
// the process): the message gives the reason of the write that failed,
// never one of the calls after it ("Das Verzeichnis gibt es nicht",
// "unbekannter Fehler").
TEST_F(Output_List, TheReasonIsTheOneOfTheWriteThatFailed) {
    struct rlimit old_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    struct sigaction ignore {}, old_action {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old_action);
    struct rlimit small = old_limit;
    small.rlim_cur = 2000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int result = 0;
    const std::string said = Kit_Stderr_Of([&result] { result = Write_Output_List(Test_Run()); });
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &old_action, nullptr);
    EXPECT_EQ(result, OUTPUT_LIST_WRITE_ERROR);
    EXPECT_EQ(Count(said, "W1_03.oli: Die Datei wird zu groß"), 1) << said;
    EXPECT_EQ(directory_.File_Count(), 0);
}

TEST_F(Output_List, AnAnalysisErrorReturnsItsCodeAndWritesNothing) {
    // One sheathing and ribs 3 x 14 cm of solid timber: the analysis refuses.
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.header.rib_width = 3.0;
    Panel_Data.header.inner_rib_width = 3.0;
    Panel_Data.header.member_depth = 14.0;
    Panel_Data.header.rib_material = 0;
    EXPECT_EQ(Write_Output_List(Test_Run()), PANEL_ERROR_RIB_RATIO);
    EXPECT_EQ(directory_.File_Count(), 0);
}

// The main job analyses the panel once, however far it goes past the
// reading, and writes the list of that one analysis: the same bytes as a
// list that analyses anew. A refused input is analysed once and leaves no
// list.
TEST_F(Output_List, TheMainJobAnalysesThePanelOnceAndListsThatAnalysis) {
    Panel_Data.header.sheathing2_on = 1;
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    std::string main_job_list;
    struct Case {
        Main_Job_Stage upto;
        unsigned long analyses;
        bool list;
    };
    const Case cases[] = {{MAIN_JOB_READ, 0, false}, {MAIN_JOB_ANALYSE, 1, false}, {MAIN_JOB_OUTPUT, 1, true}};
    for (const Case& c : cases) {
        std::remove("W1_03.oli");
        const unsigned long before = Test_Run().checks.analyses;
        Main_Job_Result result;
        EXPECT_EQ(Run_Main_Job(Test_Run(), c.upto, &result), 0) << c.upto;
        EXPECT_EQ(Test_Run().checks.analyses - before, c.analyses) << c.upto;
        const std::string list = Kit_Read_File("W1_03.oli");
        EXPECT_EQ(!list.empty(), c.list) << c.upto;
        if (c.list) main_job_list = list;
        if (c.upto == MAIN_JOB_READ) continue;
        // The result reads the analysis: its total is the largest line of
        // the check list (six design checks with one loaded design
        // combination and no serviceability one).
        const Check_List& checks = Panel_Data.check_list;
        ASSERT_EQ(checks.count, 6);
        EXPECT_EQ(result.checks.total, *std::max_element(checks.utilisations, checks.utilisations + 6));
        EXPECT_GT(result.checks.total, 0.0);
    }
    ASSERT_FALSE(main_job_list.empty());
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    EXPECT_EQ(Kit_Read_File("W1_03.oli"), main_job_list);

    // One sheathing with ribs 3 x 14 cm of solid timber: refused, once.
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.header.rib_width = Panel_Data.header.inner_rib_width = 3.0;
    Panel_Data.header.member_depth = 14.0;
    Panel_Data.header.rib_material = 0;
    ASSERT_EQ(Write_Data_File(Test_Run(), 0), 0);
    std::remove("W1_03.oli");
    const unsigned long before = Test_Run().checks.analyses;
    Main_Job_Result result;
    EXPECT_EQ(Run_Main_Job(Test_Run(), MAIN_JOB_OUTPUT, &result), PANEL_ERROR_RIB_RATIO);
    EXPECT_EQ(result.analysis, PANEL_ERROR_RIB_RATIO);
    EXPECT_EQ(Test_Run().checks.analyses - before, 1u);
    EXPECT_TRUE(Kit_Read_File("W1_03.oli").empty());
}

// A sheathing fastener spacing below the minimum (the fastener dialog's
// "Mindestabstand a1 unterschritten"): the analysis reports it, the racking
// check fails with that message, and the list is written but does not say
// "Alle Nachweise erfüllt". Without an annex (20 d) and with the sample's
// German annex.
TEST_F(Output_List, FastenerSpacingBelowTheMinimumFailsTheRackingCheck) {
    for (int sample : {0, 1}) {
        SCOPED_TRACE(sample ? "sample with annex" : "no annex");
        if (sample) {
            Kit_Write_File("W1_03.inp", Kit_Read_File(std::string(WT_SOURCE_DIR) +
                                                                        "/data/sample/W1_01.inp"));
            Read_Data_File(Test_Run());
            ASSERT_NE(Vm_Annex_EC5, nullptr);
        } else {
            Vm_Annex_EC5 = nullptr;
        }
        Sheathing_Values& sv = Panel_Data.sheathing_values;
        for (int s = 0; s < 2; ++s) sv.fastener_spacing[s] = 15.0 * sv.fastener_diameter[s];
        double total = 0, u[7] = {};
        EXPECT_EQ(Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]),
                  PANEL_ERROR_SPACING);
        // The utilisation stays the computed one; the rule fails the check.
        EXPECT_GT(u[0], 0.0);
        EXPECT_LT(u[0], PANEL_UTILISATION_UNDEFINED);
        EXPECT_EQ(total, *std::max_element(u, u + 7));
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        const std::string text = U(Kit_Read_File("W1_03.oli"));
        EXPECT_NE(text.find("Mindestabstand a1 unterschritten"), std::string::npos);
        EXPECT_NE(text.find("Nachweis nicht erfüllt"), std::string::npos);
        EXPECT_EQ(text.find("Nachweise erfüllt"), std::string::npos);
        // At the minimum the check is back to its ratios.
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 4; ++k)
                sv.fastener_spacing[s] = std::max(sv.fastener_spacing[s],
                                                  Panel_Data.results.connection_results[s][k].required_spacing);
        EXPECT_NE(Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]),
                  PANEL_ERROR_SPACING);
        EXPECT_LT(u[0], PANEL_UTILISATION_UNDEFINED);
    }
}

// The sample with its staples in two rows (as it was shipped before): the
// racking chapter shows the most loaded combination (the wind, not one
// without a horizontal force) with the a2 verdict of the fastener dialog,
// the summary says why no utilisation can be stated, and no sentinel
// number or "Alle Nachweise erfüllt" appears. As shipped (one row) the list
// states the rib layout and every check is met.
TEST_F(Output_List, SpacingVerdictNamedInTheRackingChapterAndTheSummary) {
    Kit_Write_File("W1_03.inp", Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    Read_Data_File(Test_Run());
    ASSERT_NE(Vm_Annex_EC5, nullptr);
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    std::string text = U(Kit_Read_File("W1_03.oli"));
    // 250 cm at 62.5 cm: 250 / 62.5 + 1.5 = 5.5, five ribs, four equal bays.
    EXPECT_NE(text.find("Rippenachsen: 5 Rippen, Achsabstände 4 x 62.5 cm"), std::string::npos);
    // The sample enters no serviceability combination.
    EXPECT_NE(text.find("Alle geführten Nachweise erfüllt"), std::string::npos);
    EXPECT_NE(text.find("Gebrauchstauglichkeit nicht nachgewiesen (keine Kombinationen GZG eingegeben)"),
              std::string::npos);

    Panel_Data.fastener_codes.fastener_rows[0] = 1;
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    text = U(Kit_Read_File("W1_03.oli"));
    const std::size_t chapter = text.find("Nachweis der Scheibenbeanspruchung");
    const std::size_t next = text.find("Nachweis der Schwellenpressung", chapter);
    ASSERT_NE(chapter, std::string::npos);
    const std::string racking = text.substr(chapter, next - chapter);
    EXPECT_NE(racking.find("Beplankung 1, Rippen außen: Mindestabstand a2 senkrecht zur Faserrichtung "
                           "unterschritten (2 Reihen: a2 = 27.5 mm > 5.1 mm Platz zwischen den Reihen)"),
              std::string::npos)
        << racking;
    EXPECT_NE(racking.find("Nachweis nicht erfüllt!!!"), std::string::npos) << racking;
    EXPECT_EQ(racking.find("nicht bestimmbar"), std::string::npos) << racking;
    // The wind combination governs: 1.5 x 9.5 kN.
    EXPECT_NE(racking.find("F╬\\v,d╬r = 14.250 kN"), std::string::npos) << racking;
    const std::size_t summary = text.find("Maximale Ausnutzung aller Nachweise");
    ASSERT_NE(summary, std::string::npos);
    // The largest utilisation, then the rule that fails the panel.
    char head[96];
    std::snprintf(head, sizeof head, "Maximale Ausnutzung aller Nachweise U╬\\max╬r = %.2f; ",
                  *std::max_element(Panel_Data.check_list.utilisations,
                                    Panel_Data.check_list.utilisations + Panel_Data.check_list.count));
    EXPECT_EQ(text.find(std::string(head) + "Beplankung 1, Rippen außen: Mindestabstand a2"), summary)
        << text.substr(summary);
    EXPECT_EQ(text.find("9.99"), std::string::npos);
    EXPECT_EQ(text.find("Nachweise erfüllt"), std::string::npos);
}

// pdftotext of a PDF, or "" when the tool is missing.
std::string Pdf_Text(const std::string& pdf) {
    const std::string out = pdf + ".txt";
    pid_t pid = fork();
    if (pid == 0) {
        execlp("pdftotext", "pdftotext", "-layout", pdf.c_str(), out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return Kit_Read_File(out);
}

TEST_F(Output_List, TheListReadsBackAndItsPdfNamesEveryCheckWithItsUtilisation) {
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string list = Kit_Read_File("W1_03.oli");
    ASSERT_FALSE(list.empty());
    // The list and its PDF; no temporary file, no plot files without their bits.
    EXPECT_EQ(directory_.File_Count(), 2);
    Parse_Back(list);

    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf("W1_03.oli", "W1_03.pdf", &report), OLI_RENDER_OK) << report.message;
    const std::string pdf = Pdf_Text("W1_03.pdf");
    if (pdf.empty()) GTEST_SKIP() << "pdftotext is not installed";
    const Check_List& checks = Panel_Data.check_list;
    ASSERT_GE(checks.count, 6);
    // The chapters in the order of the check list, each with its utilisation.
    std::size_t at = 0;
    const Analysis_Results& a = Panel_Data.results;
    const double u[7] = {a.racking[0][0].utilisation,     a.sill[0][0].utilisation,
                         a.chord[0][0].utilisation,       a.outer_studs[0][0].utilisation,
                         a.inner_studs[0][0].utilisation, a.uls_deformation[0][0].utilisation, 0};
    for (int c = 0; c < 6; ++c) {
        at = pdf.find(Check_Titles[c], at);
        ASSERT_NE(at, std::string::npos) << Check_Titles[c];
        char value[32];
        std::snprintf(value, sizeof value, "%.2f Nachweis erfüllt", u[c]);
        const std::size_t next = c < 5 ? pdf.find(Check_Titles[c + 1], at) : pdf.find("Zusammenfassung");
        const std::size_t found = pdf.find(value, at);
        EXPECT_TRUE(found != std::string::npos && found < next) << Check_Titles[c] << " " << value;
        EXPECT_NEAR(checks.utilisations[c], u[c], 1e-12);
    }
    // The summary gives the largest utilisation of the check list.
    double largest = 0.0;
    for (int c = 0; c < checks.count; ++c)
        if (checks.utilisations[c] > largest) largest = checks.utilisations[c];
    char summary[64];
    std::snprintf(summary, sizeof summary, "max = %.2f", largest);
    EXPECT_NE(pdf.find(summary, pdf.find("Zusammenfassung")), std::string::npos) << summary;
    EXPECT_NE(pdf.find(Panel_Data.results.sls_deformation_done ? "Alle Nachweise erfüllt"
                                                               : "Alle geführten Nachweise erfüllt"),
              std::string::npos);
}


// A position nobody gave a title (no W3_02.txt) is named by its component
// W3 and file number 2 and its directory: "Position W3 2 - <directory>"
// heads every page, and the head of
// the list names its project file W3_02.inp and the directory it lies in,
// as the environment's PWD names it. A title file's first line wins, and
// then the list names no directory.
TEST_F(Output_List, APositionWithoutTitleIsNamedWithItsFileAndDirectory) {
    struct Case {
        const char* what;
        const char* title_file;  // nullptr: none
        std::string entry;       // the contents entry, the pages' head
        bool named_below;        // the file and directory lines under the version
    };
    const Case cases[] = {
        {"no title file", nullptr, "Position W3 2 - " + directory_.Path(), true},
        {"title file", "EG Achse 4\n", "Position EG Achse 4", false},
    };
    const Kit_Env pwd("PWD", directory_.Path());
    ASSERT_EQ(Set_Run_Identity(Test_Run(), "W3", 2), 1);
    const std::string file_line = "Position W3 2, Projektdatei W3_02.inp (ohne Titeldatei W3_02.txt)";
    const std::string directory_line = "Projektverzeichnis " + directory_.Path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("W3_02.txt");
        if (c.title_file) Kit_Write_File("W3_02.txt", c.title_file);
        Read_Position_Title(Test_Run());
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        const std::string list = U(Kit_Read_File("W3_02.oli"));
        EXPECT_NE(list.find("#CONTENTS\n " + c.entry + " \n"), std::string::npos);
        EXPECT_EQ(list.find(file_line) != std::string::npos, c.named_below);
        EXPECT_EQ(list.find(directory_line) != std::string::npos, c.named_below);
        Oli_Render_Report report;
        ASSERT_EQ(Oli_Render_Pdf("W3_02.oli", "W3_02.pdf", &report), OLI_RENDER_OK) << report.message;
        const std::string pdf = Pdf_Text("W3_02.pdf");
        if (pdf.empty()) GTEST_SKIP() << "pdftotext is not installed: the PDF's head is not read";
        // The page's head line first, then the version, then the names.
        EXPECT_EQ(pdf.rfind(c.entry + "\n", 0), 0u) << pdf.substr(0, 200);
        // Page 2 is headed by the same line, the directory included.
        const std::size_t page2 = pdf.find('\f');
        ASSERT_NE(page2, std::string::npos);
        EXPECT_EQ(pdf.compare(page2 + 1, c.entry.size() + 1, c.entry + "\n"), 0) << pdf.substr(page2, 200);
        const std::size_t version = pdf.find("Wandtafel Version");
        ASSERT_NE(version, std::string::npos);
        const std::size_t file_at = pdf.find(file_line), directory_at = pdf.find(directory_line);
        if (c.named_below) {
            EXPECT_GT(file_at, version);
            EXPECT_NE(directory_at, std::string::npos);
            EXPECT_GT(directory_at, file_at);
        } else {
            EXPECT_EQ(file_at, std::string::npos);
            EXPECT_EQ(pdf.find("Projektverzeichnis"), std::string::npos);
        }
    }
}

// The sample project (characteristic loads, German annex) with its drawings
// and anchor forces: each check chapter shows the governing combination
// with the utilisation the check list holds.
TEST_F(Output_List, SampleProjectListNamesEveryCheckOfTheCheckList) {
    Kit_Write_File("W1_03.inp",
                            Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "W1");
    Read_Data_File(Test_Run());
    ASSERT_EQ(Panel_Data.input_mode, 1);
    Panel_Data.print_settings.print_options |= 0x7F;  // drawings, anchors, annex table
    Panel_Data.print_settings.elevation_width = Panel_Data.print_settings.elevation_height = 10;
    Panel_Data.print_settings.section_width = Panel_Data.print_settings.section_height = 10;
    Panel_Data.print_settings.cross_width = Panel_Data.print_settings.cross_height = 10;
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    Parse_Back(Kit_Read_File("W1_03.oli"));
    Oli_Render_Report report;
    ASSERT_EQ(Oli_Render_Pdf("W1_03.oli", "W1_03.pdf", &report), OLI_RENDER_OK) << report.message;
    const std::string pdf = Pdf_Text("W1_03.pdf");
    if (pdf.empty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(pdf.find("Nachweise nach DIN EN 1995"), std::string::npos);
    EXPECT_NE(pdf.find("Kombination EQU"), std::string::npos);
    const Check_List& checks = Panel_Data.check_list;
    ASSERT_GE(checks.count, 5);
    std::size_t at = 0;
    int chapters = 0;
    for (int c = 0; c < 6; ++c) {
        const std::size_t title = pdf.find(Check_Titles[c], at);
        if (title == std::string::npos) continue;  // the inner ribs with two ribs
        at = title;
        ++chapters;
        const std::size_t governing = pdf.find("Maßgebend:", at);
        const std::size_t line = pdf.find("⇒ Ausnutzung:", at);
        ASSERT_NE(line, std::string::npos);
        EXPECT_LT(governing, line);
        char value[32];
        std::snprintf(value, sizeof value, "%.2f", checks.utilisations[chapters - 1]);
        const std::size_t found = pdf.find(value, line);
        EXPECT_TRUE(found != std::string::npos && found < pdf.find('\n', line + 20))
            << Check_Titles[c] << " " << value;
    }
    EXPECT_EQ(chapters, checks.count > 6 ? 6 : checks.count);
}

}  // namespace

namespace {

// The sample as the user finds it, under the fixture's file names.
void Read_Sample() {
    Kit_Write_File("W1_03.inp", Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
    Read_Data_File(Test_Run());
}

// Gypsum board GKF 12.5 mm as the second sheathing, nails 2.5 x 50 mm at
// 75 mm in one row, exact method.
void Gypsum_Second_Sheathing() {
    Panel_Record& p = Panel_Data;
    p.header.sheathing2_on = 1;
    p.sheathing_ints.sheathing_material[1] = MAT_GIPSKARTON;
    p.sheathing_ints.sheathing_grade[1] = 1;  // GKF
    p.sheathing_values.sheathing_thickness[1] = 12.5;
    p.fastener_codes.fastener_kind[1] = 0;
    p.header.free_fastener_params[1] = 1;
    p.sheathing_values.fastener_diameter[1] = 2.5;
    p.sheathing_values.fastener_length[1] = 50;
    p.sheathing_values.fastener_effective_length[1] = 50;
    p.sheathing_values.fastener_head_diameter[1] = 6;
    p.sheathing_values.fastener_spacing[1] = 75;
    p.sheathing_ints.verification_method[1] = 1;
}

// One serviceability combination of the sample's wind (9.5 kN).
void Add_Serviceability_Wind() {
    Combination_Group& g = Panel_Data.service_table.groups[0];
    g.used = 1;
    g.duration_class = 3;
    Combination_Record& r = g.records[0];
    r.used = 1;
    r.f_v = 9.5;
}

// The paragraph of the list (UTF-8) that holds `part`, from `from` on; "".
std::string Line_With(const std::string& text, const std::string& part, std::size_t from = 0) {
    const std::size_t at = text.find(part, from);
    if (at == std::string::npos) return "";
    const std::size_t begin = text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

}  // namespace

// Staples in two rows: the chapter gives the capacity of one staple (the
// design holds the pair, two staples per position) and the racking line
// the row count, f = n F_v,Rd / a_v = 2 F_v,Rd / 75 mm (the sample's
// spacing). One staple carries what it carries in one row.
TEST_F(Output_List, FastenerChapterGivesOneFastenerAndTheRackingLineTheRows) {
    Read_Sample();
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string one_row = U(Kit_Read_File("W1_03.oli"));
    const std::string single = Line_With(one_row, "Maßgebend ist");
    ASSERT_FALSE(single.empty());
    const std::size_t rk_at = single.find("F╬\\v,Rk╬r╬b = ");
    const std::size_t rd_at = single.find("F╬\\v,Rd╬r╬b = ");
    ASSERT_NE(rk_at, std::string::npos);
    ASSERT_NE(rd_at, std::string::npos);
    const double rk = std::strtod(single.c_str() + rk_at + std::strlen("F╬\\v,Rk╬r╬b = "), nullptr);
    const double rd = std::strtod(single.c_str() + rd_at + std::strlen("F╬\\v,Rd╬r╬b = "), nullptr);
    ASSERT_GT(rk, 100.0);
    ASSERT_GT(rd, 100.0);

    Panel_Data.fastener_codes.fastener_rows[0] = 1;  // two rows
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string two_rows = U(Kit_Read_File("W1_03.oli"));
    char expected[160];
    std::snprintf(expected, sizeof expected, "F╬\\v,Rk╬r╬b = %.1f N, ╬bF╬\\v,Rd╬r╬b = %.1f N je Klammer", rk, rd);
    EXPECT_NE(two_rows.find(expected), std::string::npos) << Line_With(two_rows, "je Klammer");
    std::snprintf(expected, sizeof expected, "F╬\\v,Rk╬r╬b = %.1f N", 2 * rk);
    EXPECT_EQ(two_rows.find(expected), std::string::npos) << expected;
    EXPECT_NE(two_rows.find("2 Reihen: die Scheibe rechnet mit n = 2 Verbindungsmitteln je Abstand"),
              std::string::npos);
    // The racking line of sheathing 1.
    std::snprintf(expected, sizeof expected, "2 Reihen: f = n F╬\\v,Rd╬r / a╬\\v╬r = 2 ∙ %.1f N / 75 mm = %.2f N/mm", rd,
                  2 * rd / 75.0);
    EXPECT_NE(two_rows.find(expected), std::string::npos) << Line_With(two_rows, "Reihen: f = ");
}

// Gypsum board GKF 12.5 mm as the second sheathing with nails 2.5 x 50 mm
// (f_u,k 600 N/mm²) into C24 ribs (rho_k 350), exact method (EN 1995-1-1,
// 8.2.2). By hand:
//   f_h,1,k = 3.9 d^-0.6 t^0.7 = 3.9 * 2.5^-0.6 * 12.5^0.7 = 13.19 N/mm² (NA, plasterboard)
//   f_h,2,k = 0.082 rho_k d^-0.3 = 0.082 * 350 * 2.5^-0.3   = 21.80 N/mm²
//   beta    = 21.80 / 13.19 = 1.653
//   M_y,Rk  = 0.3 f_u d^2.6 = 0.3 * 600 * 2.5^2.6 = 1949 Nmm
//   (8.6 d): 1.05 f_h1 t1 d / (2 + beta) [sqrt(2 beta (1 + beta)
//            + 4 beta (2 + beta) M_y / (f_h1 d t1²)) - beta]
//          = 1.05 * 412.1 / 3.653 * (sqrt(8.771 + 9.139) - 1.653) = 305.5 N
//   shear-stiff edges (9.2.4.2 (5)): 1.2 * 305.5 = 366.6 N
// The design values' ratio (k_mod 0.9 / 0.8 of timber and board) would give
// 1.86, with which 366.6 N does not follow.
TEST_F(Output_List, FastenerChapterPrintsTheBetaTheCapacityWasFormedWith) {
    Read_Sample();
    Panel_Record& p = Panel_Data;
    ASSERT_TRUE(p.header.edges_shear_stiff);
    Gypsum_Second_Sheathing();
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string text = U(Kit_Read_File("W1_03.oli"));
    const std::size_t chapter = text.find("Verbindungsmittel Beplankung 2");
    ASSERT_NE(chapter, std::string::npos);
    const std::string moment = Line_With(text, "M╬\\yk╬r = ", chapter);
    EXPECT_NE(moment.find("M╬\\yk╬r = 0.3 f╬\\uk╬r d╬/2.6╬r = 0.3 ∙ 600 ∙ 2.5╬/2.6╬r = 1949 Nmm"), std::string::npos) << moment;
    // The board's embedding rule with its figures (the plasterboard's of the annex).
    const std::string rule = Line_With(text, "f╬\\h,1,k╬r = 3.9 d", chapter);
    EXPECT_NE(rule.find("= 3.9 ∙ 2.5╬/-0.6╬r ∙ 12.5╬/0.7╬r = 13.19 N/mm╬/2╬r (Gipskartonplatte)"), std::string::npos) << rule;
    const std::string values = Line_With(text, "β = ", chapter);
    EXPECT_NE(values.find("f╬\\h,1,k╬r = 13.19 N/mm╬/2╬r, f╬\\h,2,k╬r = 21.80 N/mm╬/2╬r, β = f╬\\h,2,k╬r / f╬\\h,1,k╬r = 1.653"),
              std::string::npos)
        << values;
    EXPECT_NE(Line_With(text, "Maßgebend ist", chapter).find("Gl. (8.6 d), γ╬\\M╬r = 1.30, ╬bF╬\\v,Rk╬r╬b = 366.6 N"),
              std::string::npos)
        << Line_With(text, "Maßgebend ist", chapter);
}

// The text at a horizontal joint says what the racking check computed: the
// sample (H = 260 cm, the German annex with its switch for (NA.20) set)
// with one horizontal joint. At W <= H/2 = 130 cm the capacity is divided
// by 1.2 and the list says so beside the capacity and under the sheathing;
// wider panels are not reduced, and the list says why. Never "keine
// Abminderung" beside a reduced capacity.
TEST_F(Output_List, JointTextSaysWhatTheRackingCheckComputed) {
    struct Case {
        double width;
        bool reduced;
        const char* line;
    };
    const Case cases[] = {
        {100.0, true, "Horizontaler Stoß und B = 100.0 cm ≤ H/2 = 130.0 cm: Tragfähigkeit der Scheibe f╬\\v0d╬r durch 1.2 geteilt (NA.20)"},
        {130.0, true, "Horizontaler Stoß und B = 130.0 cm ≤ H/2 = 130.0 cm: Tragfähigkeit der Scheibe f╬\\v0d╬r durch 1.2 geteilt (NA.20)"},
        {250.0, false, "Keine Abminderung bei horizontalem Stoß: B = 250.0 cm > H/2 = 130.0 cm"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        Read_Sample();
        ASSERT_NE(Vm_Annex_EC5, nullptr);
        ASSERT_TRUE(Vm_Annex_EC5->use_na20_reduction);
        Panel_Data.header.panel_width = k.width;
        Panel_Data.sheathing_values.horizontal_joints[0] = 1;
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        const std::string text = U(Kit_Read_File("W1_03.oli"));
        EXPECT_NE(text.find(k.line), std::string::npos) << Line_With(text, "horizontale");
        EXPECT_EQ(text.find("findet keine Abminderung"), std::string::npos);
        const Governing_Pair g = Panel_Data.results.governing[CHECK_RACKING];
        const Racking_Result& r = Panel_Data.results.racking[g.group][g.record];
        EXPECT_EQ(r.joint_reduction[0], k.reduced ? 1 : 0);
        EXPECT_EQ(text.find(" / 1.2 = ") != std::string::npos, k.reduced);
        EXPECT_EQ(text.find("N/mm (horizontaler Stoß, B ≤ H/2, NA.20)") != std::string::npos, k.reduced);
    }
}

// Two different sheathings in the list: the combined capacity names its
// rule and the factor beta it took (0.5: the sheathings' K_ser / a_v
// differ by more than 10 %), the deformation gives each sheathing's own
// slip modulus, spacing, shear modulus and thickness and the rule of two
// springs side by side. The sample's staples in two rows: the slip modulus
// is that of one position of two staples, and the line says so.
TEST_F(Output_List, TwoSheathingsNameTheirCombinationRules) {
    Read_Sample();
    Panel_Record& p = Panel_Data;
    Gypsum_Second_Sheathing();
    p.fastener_codes.fastener_rows[0] = 1;
    // Two rows of staples need the room: chords and ribs 10 cm wide.
    p.header.rib_width = p.header.inner_rib_width = p.header.chord_width = p.header.bottom_chord_width = 10;
    Add_Serviceability_Wind();
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string text = U(Kit_Read_File("W1_03.oli"));
    const Governing_Pair g = Panel_Data.results.governing[CHECK_RACKING];
    const Racking_Result& r = Panel_Data.results.racking[g.group][g.record];
    ASSERT_EQ(r.combination_factor, 0.5);
    char expected[200];
    // Each sheathing's gamma_M under its own label.
    std::snprintf(expected, sizeof expected, "γ╬\\M,1╬r = %.2f, γ╬\\M,2╬r = %.2f, f╬\\tk1╬r", p.gamma_m[0], p.gamma_m[1]);
    EXPECT_NE(text.find(expected), std::string::npos) << Line_With(text, "vk1");
    std::snprintf(expected, sizeof expected, "max(f╬\\1╬r, f╬\\2╬r) + β min(f╬\\1╬r, f╬\\2╬r) mit β = 0.50 (ρ = ");
    EXPECT_NE(text.find(expected), std::string::npos) << Line_With(text, "Gesamtbeanspruchbarkeit");
    std::snprintf(expected, sizeof expected, ": f╬\\v0d╬r = %.2f N/mm", r.capacity_h_total);
    EXPECT_NE(Line_With(text, "Gesamtbeanspruchbarkeit").find(expected), std::string::npos);

    const std::size_t chapter = text.find("Nachweis der Verformung im Grenzzustand der Gebrauchstauglichkeit");
    ASSERT_NE(chapter, std::string::npos);
    const Governing_Pair s = Panel_Data.results.governing[CHECK_SLS_DEFORMATION];
    const Deformation_Result& d = Panel_Data.results.sls_deformation[s.group][s.record];
    ASSERT_EQ(d.sheathings, 2);
    std::snprintf(expected, sizeof expected,
                  "Beplankung 1: K╬\\ser╬r = %.1f N/mm je Position aus 2 Verbindungsmitteln, a╬\\v╬r = 75 mm, G╬\\mean╬r = %.1f N/mm╬/2╬r, t = 15.0 mm",
                  d.sheathing_stiffness[0], d.sheathing_g_modulus[0]);
    EXPECT_NE(text.find(expected, chapter), std::string::npos) << Line_With(text, "Beplankung 1: K", chapter);
    std::snprintf(expected, sizeof expected,
                  "Beplankung 2: K╬\\ser╬r = %.1f N/mm, a╬\\v╬r = 75 mm, G╬\\mean╬r = %.1f N/mm╬/2╬r, t = 12.5 mm",
                  d.sheathing_stiffness[1], d.sheathing_g_modulus[1]);
    EXPECT_NE(text.find(expected, chapter), std::string::npos) << Line_With(text, "Beplankung 2: K", chapter);
    EXPECT_NE(text.find("Zwei Beplankungen als Federn nebeneinander", chapter), std::string::npos);
    EXPECT_NE(text.find("K╬\\u,d╬r = 2/3 K╬\\ser╬r / γ╬\\M╬r = ", text.find("Grenzzustand der Tragfähigkeit")),
              std::string::npos);
}

// A run over all combinations after one over a bigger table: whatever the
// bigger run left in its results never reaches what the smaller run's
// readers see. The reference is the same small table analysed from a record
// whose results are all zero, as a fresh process holds them. Compared: the
// return code, the largest utilisation and that of every check, the check
// list the utilisation page draws, the governing combinations, every entry
// of the seven per-combination arrays over all 6 x 40 rows (zero where the
// small table examines nothing) and the whole output list, every
// combination printed.
TEST_F(Output_List, ASmallTableAfterAFullOneSeesOnlyItsOwnResults) {
    struct Seen {
        int code = -1;
        double total = 0, u[PANEL_CHECK_KINDS] = {};
        Check_List checks{};
        Governing_Pair governing[PANEL_CHECK_KINDS] = {};
        double utilisation[PANEL_CHECK_KINDS][PANEL_GROUPS][PANEL_GROUP_RECORDS] = {};
        bool zero[PANEL_CHECK_KINDS][PANEL_GROUPS][PANEL_GROUP_RECORDS] = {};
        std::string list;
    };
    auto fill = [](Combination_Table& t, int g, int r, double f_v) {
        t.groups[g].used = 1;
        t.groups[g].duration_class = 3;
        Combination_Record& c = t.groups[g].records[r];
        c.used = 1;
        c.duration_class = 3;
        c.f_v = f_v;
        c.e_left = c.e_right = 4.0 + 0.05 * r;
        c.values_a[0] = 1.0 + 0.1 * g;
    };
    // Ten design combinations in group 1 (records 3 to 12) and two service
    // combinations in group 2 (records 30 and 39, the last row): combination
    // [0][0], which the list's chapter heads fall back on, stays unused.
    auto small = [&] {
        Empty_Combination_Table(&Panel_Data.design_table);
        Empty_Combination_Table(&Panel_Data.service_table);
        for (int r = 3; r <= 12; ++r) fill(Panel_Data.design_table, 1, r, 2.0 + 0.5 * r);
        fill(Panel_Data.service_table, 2, 30, 3.0);
        fill(Panel_Data.service_table, 2, 39, 5.0);
    };
    auto big = [&] {
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                fill(Panel_Data.design_table, g, r, 1.0 + 0.3 * r + g);
                fill(Panel_Data.service_table, g, r, 1.0 + 0.2 * r + g);
            }
    };
    // CHECK-KIND: the result arrays of the seven kinds, the last one by default.
    static_assert(PANEL_CHECK_KINDS == 7, "CHECK-KIND: give the new kind's result array its case here");
    auto element = [](int check, int g, int r) -> std::pair<const void*, std::size_t> {
        const Analysis_Results& a = Panel_Data.results;
        switch (check) {
            case CHECK_RACKING: return {&a.racking[g][r], sizeof a.racking[g][r]};
            case CHECK_SILL: return {&a.sill[g][r], sizeof a.sill[g][r]};
            case CHECK_CHORD: return {&a.chord[g][r], sizeof a.chord[g][r]};
            case CHECK_OUTER_STUDS: return {&a.outer_studs[g][r], sizeof a.outer_studs[g][r]};
            case CHECK_INNER_STUDS: return {&a.inner_studs[g][r], sizeof a.inner_studs[g][r]};
            case CHECK_ULS_DEFORMATION: return {&a.uls_deformation[g][r], sizeof a.uls_deformation[g][r]};
            default: return {&a.sls_deformation[g][r], sizeof a.sls_deformation[g][r]};
        }
    };
    auto utilisation = [](int check, int g, int r) {
        const Analysis_Results& a = Panel_Data.results;
        switch (check) {
            case CHECK_RACKING: return a.racking[g][r].utilisation;
            case CHECK_SILL: return a.sill[g][r].utilisation;
            case CHECK_CHORD: return a.chord[g][r].utilisation;
            case CHECK_OUTER_STUDS: return a.outer_studs[g][r].utilisation;
            case CHECK_INNER_STUDS: return a.inner_studs[g][r].utilisation;
            case CHECK_ULS_DEFORMATION: return a.uls_deformation[g][r].utilisation;
            default: return a.sls_deformation[g][r].utilisation;
        }
    };
    auto run = [&] {
        Seen seen;
        double* u = seen.u;
        seen.code = Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &seen.total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5],
                                         &u[6]);
        seen.checks = Panel_Data.check_list;
        std::copy(std::begin(Panel_Data.results.governing), std::end(Panel_Data.results.governing),
                  seen.governing);
        for (int k = 0; k < PANEL_CHECK_KINDS; ++k)
            for (int g = 0; g < PANEL_GROUPS; ++g)
                for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                    seen.utilisation[k][g][r] = utilisation(k, g, r);
                    const auto [bytes, size] = element(k, g, r);
                    const auto* b = static_cast<const unsigned char*>(bytes);
                    seen.zero[k][g][r] = std::all_of(b, b + size, [](unsigned char c) { return c == 0; });
                }
        FILE* file = std::tmpfile();
        EXPECT_NE(file, nullptr);
        if (file) {
            EXPECT_EQ(Write_Output_Document(Test_Run(), file, seen.total), 0);
            std::rewind(file);
            char buffer[4096];
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) seen.list.append(buffer, got);
            std::fclose(file);
        }
        return seen;
    };

    // The reference: the small table from results as a fresh process has them.
    std::memset(static_cast<void*>(&Panel_Data.results), 0, sizeof Panel_Data.results);
    small();
    const Seen fresh = run();
    ASSERT_EQ(fresh.code, 0);
    ASSERT_GT(fresh.checks.count, 0);
    ASSERT_NE(fresh.list.find("Lastkombination 10"), std::string::npos) << "every combination is printed";

    big();
    const Seen full = run();
    // The full table wrote where the small one examines nothing, so stale
    // entries would show below.
    ASSERT_FALSE(full.zero[CHECK_RACKING][0][0]);
    ASSERT_FALSE(full.zero[CHECK_SLS_DEFORMATION][5][0]);
    ASSERT_NE(full.total, fresh.total);

    small();
    const Seen after = run();
    EXPECT_EQ(after.code, fresh.code);
    EXPECT_EQ(after.total, fresh.total);
    for (int k = 0; k < PANEL_CHECK_KINDS; ++k) {
        EXPECT_EQ(after.u[k], fresh.u[k]) << "check " << k;
        EXPECT_EQ(after.governing[k].group, fresh.governing[k].group) << "check " << k;
        EXPECT_EQ(after.governing[k].record, fresh.governing[k].record) << "check " << k;
    }
    ASSERT_EQ(after.checks.count, fresh.checks.count);
    for (int i = 0; i < fresh.checks.count; ++i) {
        EXPECT_STREQ(after.checks.names[i], fresh.checks.names[i]);
        EXPECT_EQ(after.checks.utilisations[i], fresh.checks.utilisations[i]) << fresh.checks.names[i];
    }
    int examined = 0;
    for (int k = 0; k < PANEL_CHECK_KINDS; ++k)
        for (int g = 0; g < PANEL_GROUPS; ++g)
            for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) {
                const bool design_row = k != CHECK_SLS_DEFORMATION && g == 1 && r >= 3 && r <= 12;
                const bool service_row = k == CHECK_SLS_DEFORMATION && g == 2 && (r == 30 || r == 39);
                examined += design_row || service_row;
                // Rows the small table does not examine hold nothing at all.
                EXPECT_EQ(after.zero[k][g][r], !(design_row || service_row))
                    << "check " << k << ", group " << g << ", row " << r;
                EXPECT_EQ(after.utilisation[k][g][r], fresh.utilisation[k][g][r])
                    << "check " << k << ", group " << g << ", row " << r;
            }
    EXPECT_EQ(examined, 6 * 10 + 2);
    EXPECT_EQ(after.list, fresh.list);
}

namespace {

// The list without its version line (which names the time of writing).
std::string Without_Version_Line(const std::string& list) {
    const std::size_t at = list.find(" Wandtafel Version ");
    if (at == std::string::npos) return list;
    const std::size_t end = list.find('\n', at);
    return list.substr(0, at) + list.substr(end == std::string::npos ? list.size() : end);
}

// The files of the directory whose names end in the staging mark.
int Staged_Files(const panel_test::Project_Directory& directory) {
    int staged = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(directory.Path(), ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() >= 4 && n.compare(n.size() - 4, 4, ".wt~") == 0) ++staged;
    }
    return staged;
}

// The names in the working directory at each step of an atomic write (a
// fault hook that lets every call through).
std::set<std::string> Names_Seen;
int Note_Names(const char*) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(".", ec)) Names_Seen.insert(e.path().filename().string());
    return 0;
}

// A set is staged under one name a file, ending in the staging mark once:
// the list, each plot file and the PDF are written under their staged names
// alone (none as "....wt~.wt~", at no step of any write), then put in place.
TEST_F(Output_List, EachFileOfASetIsStagedUnderOneNameAlone) {
    Panel_Data.print_settings.print_options =
        (1 << PRINT_PLOT_ELEVATION) | (1 << PRINT_PLOT_LONGITUDINAL) | (1 << PRINT_PLOT_CROSS);
    Names_Seen.clear();
    Wt_Set_Fault_Hook(Note_Names);
    const std::string said = Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); });
    Wt_Set_Fault_Hook(nullptr);
    EXPECT_EQ(said, "");
    std::set<std::string> staged;
    for (const std::string& n : Names_Seen)
        if (n.find(".wt~") != std::string::npos) staged.insert(n);
    // The set's marker is saved as any file is, through a temporary.
    EXPECT_EQ(staged, (std::set<std::string>{"W1_03.oli.wt~", "W1_03.pdf.wt~", "W1_03.W101.SPF.wt~",
                                             "W1_03.W102.SPF.wt~", "W1_03.W103.SPF.wt~", "W1_03.oli.satz.wt~"}));
    EXPECT_EQ(Staged_Files(directory_), 0);
    for (const char* name : {"W1_03.oli", "W1_03.pdf", "W101.SPF", "W102.SPF", "W103.SPF"})
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

// A preview whose PDF was begun and stopped, not written: its finish
// removes every staged file (the PDF begun too), says which file failed,
// and the last set stays byte for byte. A preview whose PDF is drawn on
// another thread, as the viewer
// draws it, then put in place: the set the main job writes (the list byte
// for byte but for its version line, the PDF's text, the plot files).
TEST_F(Output_List, APreviewStoppedEarlyLeavesTheLastSetAndAFinishedOneIsTheMainJobsSet) {
    Panel_Data.print_settings.print_options =
        (1 << PRINT_PLOT_ELEVATION) | (1 << PRINT_PLOT_LONGITUDINAL) | (1 << PRINT_PLOT_CROSS);
    const char* const set[] = {"W1_03.oli", "W101.SPF", "W102.SPF", "W103.SPF", "W1_03.pdf"};
    ASSERT_EQ(Kit_Stderr_Of([] { EXPECT_EQ(Write_Output_List(Test_Run()), 0); }), "");
    std::vector<std::string> main_job;
    for (const char* name : set) main_job.push_back(Kit_Read_File(name));
    ASSERT_EQ(directory_.File_Count(), 5);

    // Stopped halfway: its PDF begun on a thread and stopped.
    Oli_Preview closed;
    ASSERT_EQ(Stage_Output_Preview(Test_Run(), &closed), 0);
    ASSERT_TRUE(closed.finish);
    EXPECT_EQ(closed.plots.size(), 3u);
    EXPECT_GT(Staged_Files(directory_), 0);
    Oli_Printout* printout = Oli_Printout_Open(closed.list.c_str(), closed.plots, nullptr);
    ASSERT_NE(printout, nullptr);
    Oli_Pdf_Job* job = Oli_Printout_Pdf_Begin(printout, closed.pdf.c_str(), nullptr);
    ASSERT_NE(job, nullptr);
    std::atomic<bool> cancel{true};
    std::thread([&] { Oli_Pdf_Job_Draw(job, &cancel); }).join();
    Oli_Render_Report stopped;
    EXPECT_EQ(Oli_Pdf_Job_End(job, false, &stopped), OLI_RENDER_NO_OUTPUT);
    Oli_Printout_Free(printout);
    bool stopped_in_place = true;
    const std::string said = Kit_Stderr_Of([&] { stopped_in_place = closed.finish(false, stopped); });
    EXPECT_FALSE(stopped_in_place);
    EXPECT_NE(said.find("W1_03.pdf"), std::string::npos) << said;
    EXPECT_NE(said.find("Die Druckliste kann nicht erzeugt werden!"), std::string::npos) << said;
    EXPECT_EQ(Staged_Files(directory_), 0);
    EXPECT_EQ(directory_.File_Count(), 5);
    for (std::size_t i = 0; i < std::size(set); ++i) EXPECT_EQ(Kit_Read_File(set[i]), main_job[i]) << set[i];

    // Finished: the PDF drawn on a thread of its own, then put in place.
    Oli_Preview preview;
    ASSERT_EQ(Stage_Output_Preview(Test_Run(), &preview), 0);
    // The preview is handed the list and the plots as they were written,
    // byte for byte the staged files; page 1 comes from them while the
    // files are away.
    std::vector<std::string> staged = {preview.list};
    staged.insert(staged.end(), preview.plots.begin(), preview.plots.end());
    ASSERT_EQ(preview.written.size(), staged.size());
    for (const std::string& file : staged) {
        const auto w = std::find_if(preview.written.begin(), preview.written.end(),
                                    [&](const Oli_Written& x) { return x.path == file; });
        ASSERT_NE(w, preview.written.end()) << file;
        ASSERT_TRUE(w->bytes);
        EXPECT_EQ(*w->bytes, Kit_Read_File(file)) << file;
        // Held by the preview alone: its file work needs the names only, so
        // the bytes go once the preview's reader has read them.
        EXPECT_EQ(w->bytes.use_count(), 1) << file;
        ASSERT_EQ(std::rename(file.c_str(), (file + ".weg").c_str()), 0) << file;
    }
    printout = Oli_Printout_Open_Written(preview.list.c_str(), preview.plots, preview.written, nullptr);
    ASSERT_NE(printout, nullptr);
    Oli_Page_Picture page_one;
    EXPECT_EQ(Oli_Printout_Picture(printout, 1, 30.0, &page_one), OLI_RENDER_OK);
    for (const std::string& file : staged) ASSERT_EQ(std::rename((file + ".weg").c_str(), file.c_str()), 0) << file;
    Oli_Render_Report report;
    job = Oli_Printout_Pdf_Begin(printout, preview.pdf.c_str(), &report);
    ASSERT_NE(job, nullptr);
    std::thread([&] { Oli_Pdf_Job_Draw(job, nullptr); }).join();
    const bool written = Oli_Pdf_Job_End(job, true, &report) != OLI_RENDER_NO_OUTPUT;
    Oli_Printout_Free(printout);
    EXPECT_TRUE(written) << report.message;
    bool in_place = false;
    EXPECT_EQ(Kit_Stderr_Of([&] { in_place = preview.finish(written, report); }), "");
    EXPECT_TRUE(in_place);
    EXPECT_EQ(Staged_Files(directory_), 0);
    EXPECT_EQ(directory_.File_Count(), 5);
    EXPECT_EQ(Without_Version_Line(Kit_Read_File("W1_03.oli")), Without_Version_Line(main_job[0]));
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(Kit_Read_File(set[i]), main_job[i]) << set[i];
    const std::string finished_text = Pdf_Text("W1_03.pdf");
    Kit_Write_File("main_job.pdf", main_job[4]);
    const std::string main_job_text = Pdf_Text("main_job.pdf");
    std::remove("main_job.pdf");
    std::remove("main_job.pdf.txt");
    std::remove("W1_03.pdf.txt");
    if (main_job_text.empty()) GTEST_SKIP() << "pdftotext is not installed: the PDFs' texts are not compared";
    EXPECT_EQ(Without_Version_Line(finished_text), Without_Version_Line(main_job_text));
}

// A preview shown as the viewer shows it without a screen: the list read
// and laid out from the preview's bytes (as they grow, when streamed), the
// PDF written, then its finish. true when the set is in place; *said gets
// what was said meanwhile, *pages the pages laid out, *page_one (optional)
// page 1 drawn first, before the rest is laid out, as the viewer draws it.
bool Show_Preview(Oli_Preview& preview, std::string* said, int* pages, Oli_Page_Picture* page_one = nullptr) {
    bool in_place = false;
    *said = Kit_Stderr_Of([&] {
        Oli_Render_Report report;
        Oli_Printout* printout =
            Oli_Printout_Open_Written(preview.list.c_str(), preview.plots, preview.written, &report);
        preview.written.clear();
        bool written = false;
        if (printout) {
            if (page_one) {
                EXPECT_GE(Oli_Printout_Lay_Out(printout, 1), 1);
                EXPECT_EQ(Oli_Printout_Picture(printout, 1, 30.0, page_one), OLI_RENDER_OK);
            }
            *pages = Oli_Printout_Lay_Out(printout, 0);
            written = Oli_Printout_Pdf(printout, preview.pdf.c_str(), &report) != OLI_RENDER_NO_OUTPUT;
        }
        Oli_Printout_Free(printout);
        in_place = preview.finish(written, report);
    });
    Output_Preview_Written();
    return in_place;
}

// A preview whose list is read while it is written gives the set a preview
// staged whole gives (the list but for its version line, the plot files),
// and page 1 of it laid out at once is the page laid out from the whole
// list: with and without drawings, the design and the characteristic
// table, and with the panel whose checks are cut short (a spacing below
// the minimum). The list's reader is handed the growing list, never bytes.
TEST_F(Output_List, AStreamedPreviewGivesTheSetOfAPreviewStagedWhole) {
    const char* const set[] = {"W1_03.oli", "W101.SPF", "W102.SPF", "W103.SPF", "W1_03.pdf"};
    struct Case {
        const char* name;
        int plots;
        bool characteristic;
        bool short_spacing;
    };
    const Case cases[] = {{"ohne Zeichnungen", 0, false, false},
                          {"drei Zeichnungen", 3, false, false},
                          {"charakteristisch", 1, true, false},
                          {"Abstand zu klein", 3, false, true}};
    const Panel_Record sample = Panel_Data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel_Data = sample;
        if (c.plots > 0) Panel_Data.print_settings.print_options |= 1 << PRINT_PLOT_ELEVATION;
        if (c.plots > 1)
            Panel_Data.print_settings.print_options |= (1 << PRINT_PLOT_LONGITUDINAL) | (1 << PRINT_PLOT_CROSS);
        if (c.characteristic) Panel_Data.input_mode = 1;
        if (c.short_spacing) Panel_Data.sheathing_values.fastener_spacing[0] = 20.0;
        // Staged whole.
        Oli_Preview whole;
        ASSERT_EQ(Stage_Output_Preview(Test_Run(), &whole), 0);
        std::string said;
        int whole_pages = 0;
        ASSERT_TRUE(Show_Preview(whole, &said, &whole_pages)) << said;
        std::vector<std::string> staged_whole;
        for (const char* name : set) staged_whole.push_back(Kit_Exists(name) ? Kit_Read_File(name) : "");
        // Streamed.
        Oli_Preview streamed;
        ASSERT_EQ(Stream_Output_Preview(Test_Run(), &streamed), 0);
        EXPECT_EQ(streamed.plots.size(), static_cast<std::size_t>(c.plots));
        const auto list = std::find_if(streamed.written.begin(), streamed.written.end(),
                                       [&](const Oli_Written& w) { return w.path == streamed.list; });
        ASSERT_NE(list, streamed.written.end());
        EXPECT_FALSE(list->bytes);
        EXPECT_TRUE(list->growing);
        // Page 1 first, as the viewer asks for it.
        Oli_Page_Picture streamed_page;
        int streamed_pages = 0;
        ASSERT_TRUE(Show_Preview(streamed, &said, &streamed_pages, &streamed_page)) << said;
        EXPECT_EQ(said, "");
        EXPECT_EQ(streamed_pages, whole_pages);
        EXPECT_EQ(Staged_Files(directory_), 0);
        EXPECT_EQ(Without_Version_Line(Kit_Read_File(set[0])), Without_Version_Line(staged_whole[0]));
        for (std::size_t i = 1; i < 4; ++i)
            EXPECT_EQ(Kit_Exists(set[i]) ? Kit_Read_File(set[i]) : "", staged_whole[i]) << set[i];
        EXPECT_TRUE(Kit_Exists(set[4]));
        // Page 1 from the list read whole.
        std::vector<std::string> plots;
        for (std::size_t i = 1; i <= static_cast<std::size_t>(c.plots); ++i) plots.push_back(set[i]);
        Oli_Printout* read = Oli_Printout_Open("W1_03.oli", plots, nullptr);
        ASSERT_NE(read, nullptr);
        Oli_Page_Picture whole_page;
        EXPECT_EQ(Oli_Printout_Picture(read, 1, 30.0, &whole_page), OLI_RENDER_OK);
        Oli_Printout_Free(read);
        EXPECT_EQ(streamed_page.width, whole_page.width);
        EXPECT_EQ(streamed_page.height, whole_page.height);
        EXPECT_TRUE(streamed_page.pixels == whole_page.pixels);
    }
}

// A disk that fills while a streamed preview writes its set, at every
// amount of free space from none to just too little: a file that fails
// before the preview can begin is said at once (nothing shown); one that
// fails while the list is read is named by the finish, with the full disk,
// once, though the preview read and drew what it could. The last set stays
// whole and nothing is left behind.
TEST_F(Output_List, AStreamedPreviewOnAFillingDiskNamesTheFileThatFailed) {
    const Filling_Disk disk = Prepare_Filling_Disk();
    const std::vector<std::string>& last = disk.last;
    const long long needed = disk.needed;
    std::set<std::string> failing;
    int at_once = 0, at_finish = 0;
    for (long long free = 0; free < needed - 2000; free += free < 20000 ? 997 : 4999) {
        SCOPED_TRACE("frei " + std::to_string(free));
        Wt_Set_Free_Space(free);
        int result = 0;
        Oli_Preview preview;
        std::string said = Kit_Stderr_Of([&] { result = Stream_Output_Preview(Test_Run(), &preview); });
        if (result == 0) {
            ++at_finish;
            std::string shown;
            int pages = 0;
            EXPECT_FALSE(Show_Preview(preview, &shown, &pages));
            said += shown;
        } else {
            ++at_once;
            EXPECT_EQ(result, OUTPUT_LIST_WRITE_ERROR);
            Output_Preview_Written();
        }
        Wt_Set_Free_Space(-1);
        Expect_Failed_On_Full_Disk(said, disk, directory_.File_Count(), &failing);
    }
    // Both ways were taken: the disk filled before the preview began and
    // while its list was read.
    EXPECT_GT(at_once, 0);
    EXPECT_GT(at_finish, 0);
    Expect_Filled_In_List_Plots_And_Pdf(failing);
    // With room the new set takes its place.
    Wt_Set_Free_Space(needed + 100000);
    Oli_Preview preview;
    ASSERT_EQ(Stream_Output_Preview(Test_Run(), &preview), 0);
    std::string said;
    int pages = 0;
    EXPECT_TRUE(Show_Preview(preview, &said, &pages)) << said;
    Wt_Set_Free_Space(-1);
    EXPECT_NE(Kit_Read_File("W1_03.oli"), last[0]);
    EXPECT_EQ(directory_.File_Count(), 5);
}

}  // namespace

namespace {

// The number printed after `label` in `line`; NAN when the label is missing.
double Number_After(const std::string& line, const std::string& label, std::size_t from = 0) {
    const std::size_t at = line.find(label, from);
    if (at == std::string::npos) return NAN;
    return std::strtod(line.c_str() + at + label.size(), nullptr);
}

// The three candidates and the minimum of "min(a; b; c) = m" after `label`.
bool Candidates(const std::string& line, const std::string& label, double out[4]) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) return false;
    const std::size_t values = line.find("= min(", line.find(") = ", at));
    if (values == std::string::npos) return false;
    return std::sscanf(line.c_str() + values, "= min(%lf; %lf; %lf) = %lf", &out[0], &out[1], &out[2], &out[3]) == 4;
}

}  // namespace

// Gypsum board GKF 12.5 mm as the only sheathing in service class 2, nails
// 2.5 x 50 mm at 75 mm into C24, the sample's wind. The page has to carry
// every figure the racking capacity comes from. By hand (German annex):
//   k_mod of GKF in service class 2, class short/very short: the mean
//     (0.60 + 0.80) / 2 = 0.70 (Table NA.4); of C24: (0.9 + 1.1) / 2 = 1.00
//   f_t,k = 0.70, f_v,k = 1.00 N/mm² (GKF in the plane), gamma_M = 1.3
//   f_v,d = 0.70 * 1.00 / 1.3 = 0.538, f_t,d = 0.70 * 0.70 / 1.3 = 0.377 N/mm²
//   nail: F_v,Rk = 1.2 * 305.5 = 366.6 N (eq. (8.6 d), see the test of the
//     beta above), k_mod = sqrt(0.70 * 1.00) = 0.837 (2.3.2.1 (2)),
//     F_v,Rd = 0.837 * 366.6 / 1.3 = 235.9 N
//   f_v,0,d = min(k_v1 c_i F_v,Rd / a_v; k_v1 k_v2 t min(f_v,d, f_t,d);
//                 k_v1 k_v2 35 t² f_v,d / a_r)
//           = min(1 * 1 * 235.9 / 75; 0.33 * 12.5 * 0.377; 0.33 * 35 * 156.25 * 0.538 / 625)
//           = min(3.15; 1.55; 1.55) = 1.55 N/mm, sheathing shear (the tie
//             goes to shear: buckling only when strictly smaller)
//   U = 14.25 kN / (2.5 m * 1.555 kN/m) = 3.67
// The frame's k_mod 1.0 with f_v,k would give f_v,d = 0.77 and t f_v,d
// k_v2 = 3.17: without the board's k_mod and f_t,k nothing follows.
TEST_F(Output_List, GypsumRackingIsRebuiltFromThePrintedFactors) {
    Read_Sample();
    Panel_Record& p = Panel_Data;
    p.sheathing_ints.sheathing_material[0] = MAT_GIPSKARTON;
    p.sheathing_ints.sheathing_grade[0] = 1;  // GKF
    p.sheathing_values.sheathing_thickness[0] = 12.5;
    p.fastener_codes.fastener_kind[0] = 0;
    p.header.free_fastener_params[0] = 1;
    p.sheathing_values.fastener_diameter[0] = 2.5;
    p.sheathing_values.fastener_length[0] = 50;
    p.sheathing_values.fastener_effective_length[0] = 50;
    p.sheathing_values.fastener_head_diameter[0] = 6;
    p.sheathing_values.fastener_spacing[0] = 75;
    p.sheathing_ints.verification_method[0] = 1;
    p.fastener_codes.sheathing_service_class[0] = 2;
    p.fastener_codes.rib_service_class = 2;
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string text = U(Kit_Read_File("W1_03.oli"));
    const std::size_t chapter = text.find("Nachweis der Scheibenbeanspruchung");
    ASSERT_NE(chapter, std::string::npos);
    const std::string head = Line_With(text, "f╬\\tk╬r = ", chapter);
    const double f_t_k = Number_After(head, "f╬\\tk╬r = "), f_v_k = Number_After(head, "f╬\\vk╬r = ");
    const double gamma = Number_After(head, "γ╬\\M╬r = ");
    EXPECT_NEAR(f_t_k, 0.70, 1e-9) << head;
    EXPECT_NEAR(f_v_k, 1.00, 1e-9) << head;
    EXPECT_NEAR(gamma, 1.30, 1e-9) << head;
    EXPECT_NE(Line_With(text, "k╬\\v1╬r = ", chapter).find("NCI zu 9.2.4.2"), std::string::npos);
    // The board's own k_mod and the design strengths from it.
    const std::string kmod = Line_With(text, "(Nutzungsklasse 2, KLED kurz/sehr kurz)", chapter);
    const double k_board = Number_After(kmod, "k╬\\mod╬r = ");
    EXPECT_NEAR(k_board, 0.70, 1e-9) << kmod;
    const std::string design = Line_With(text, "f╬\\td╬r = ", chapter);
    const double f_t_d = Number_After(design, "f╬\\td╬r = "), f_v_d = Number_After(design, "f╬\\vd╬r = ");
    EXPECT_NEAR(f_t_d, k_board * f_t_k / gamma, 0.0005) << design;
    EXPECT_NEAR(f_v_d, k_board * f_v_k / gamma, 0.0005) << design;
    // The connection's k_mod by the root rule and F_v,Rd from it.
    const std::string root = Line_With(text, "Verbindungsmittel (Anschluss an", chapter);
    EXPECT_NE(root.find("√(0.700 ∙ 1.000) = 0.837"), std::string::npos) << root;
    EXPECT_NE(root.find("2.3.2.1 (2)"), std::string::npos) << root;
    const std::string rd_line = Line_With(text, "F╬\\v,Rd╬r = k╬\\mod╬r F╬\\v,Rk╬r / γ╬\\M,V╬r = ", chapter);
    double k = 0, rk = 0, g = 0, rd = 0;
    ASSERT_EQ(std::sscanf(rd_line.c_str() + rd_line.find("= 0."), "= %lf ∙ %lf N / %lf = %lf N", &k, &rk, &g, &rd), 4)
        << rd_line;
    EXPECT_NEAR(rk, 366.6, 0.05);
    EXPECT_NEAR(rd, std::sqrt(0.70 * 1.00) * 366.6 / 1.3, 0.1);
    EXPECT_NEAR(rd, k * rk / g, 0.1);
    // Every candidate of the minimum, the one that governs, and each from
    // the printed figures: k_v1 = 1, c_i = 1, k_v2 = 0.33, t = 12.5 mm,
    // a_v = 75 mm, a_r = 625 mm.
    EXPECT_NE(Line_With(text, "t = 12.5 mm, a╬\\r╬r = 625 mm", chapter).find("c╬\\i╬r = 1.00"), std::string::npos);
    const std::string h_line = Line_With(text, "f╬\\v0d╬r = min(", chapter);
    double c[4];
    ASSERT_TRUE(Candidates(h_line, "f╬\\v0d╬r", c)) << h_line;
    EXPECT_NEAR(c[0], 1.0 * 1.0 * rd / 75.0, 0.01);
    EXPECT_NEAR(c[1], 1.0 * 0.33 * 12.5 * std::min(f_v_k, f_t_k) * k_board / gamma, 0.005);
    EXPECT_NEAR(c[2], 1.0 * 0.33 * 35.0 * 12.5 * 12.5 * f_v_k * k_board / gamma / 625.0, 0.005);
    EXPECT_NEAR(c[3], 1.55, 0.005);
    EXPECT_NE(h_line.find("= 1.55 N/mm (Schubbeanspruchung)"), std::string::npos) << h_line;
    EXPECT_NE(Line_With(text, "U╬\\0d╬r = |F╬\\v,d╬r|", chapter).find("= 14.250 kN / (2.500 m ∙ 1.55 kN/m) = 3.67"),
              std::string::npos)
        << Line_With(text, "U╬\\0d╬r = |F╬\\v,d╬r|", chapter);
}

// The sample's staple (characteristic loads): every factor between the
// failure mode of one leg and F_v,Rd is on the page. By hand:
//   f_h,1,k = 65 d^-0.7 t^0.1 = 55.82, f_h,2,k = 0.082 * 350 * d^-0.3 = 23.95 N/mm²
//   M_y,Rk = 150 d³ = 150 * 1.83³ = 919 Nmm (f_u,k does not enter; 240 d^2.6
//     with f_u,k 800 would give 1154 Nmm)
//   one leg, eq. (8.6 f): 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) = 386.1 N
//   F_v,Rk = 2 legs * 0.7 (crown at 0° < 30° to the grain) * 1.2 (shear-stiff
//     edges) * 386.1 = 648.7 N
//   k_mod = sqrt(1.0 * 1.0) = 1.0, F_v,Rd = 1.0 * 648.7 / 1.3 = 499.0 N
TEST_F(Output_List, StapleCapacityIsRebuiltFromThePrintedFactors) {
    Read_Sample();
    ASSERT_EQ(Panel_Data.input_mode, 1);
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string text = U(Kit_Read_File("W1_03.oli"));
    const std::size_t chapter = text.find("Verbindungsmittel Beplankung 1");
    ASSERT_NE(chapter, std::string::npos);
    const double d = 1.83;
    const double f_h1 = 65.0 * std::pow(d, -0.7) * std::pow(15.0, 0.1), f_h2 = 0.082 * 350.0 * std::pow(d, -0.3);
    const double m_y = 150.0 * d * d * d, beta = f_h2 / f_h1;
    const double leg = 1.15 * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * m_y * f_h1 * d);
    EXPECT_NE(Line_With(text, "M╬\\yk╬r = ", chapter).find("M╬\\yk╬r = 150 d╬/3╬r = 150 ∙ 1.83╬/3╬r = 919 Nmm"), std::string::npos)
        << Line_With(text, "M╬\\yk╬r = ", chapter);
    const std::string leg_line = Line_With(text, "Je Schenkel", chapter);
    EXPECT_NE(leg_line.find("Gl. (8.6 f)"), std::string::npos) << leg_line;
    const double printed_leg = Number_After(leg_line, "F╬\\v,Rk,1╬r = ");
    EXPECT_NEAR(printed_leg, leg, 0.1) << leg_line;
    const std::string factors = Line_With(text, "F╬\\v,Rk╬r = 2 ∙ 0.7 ∙ 1.2 ∙ ", chapter);
    ASSERT_FALSE(factors.empty()) << Line_With(text, "je Klammer", chapter);
    const double rk = Number_After(factors, " N = ");
    EXPECT_NEAR(rk, 2.0 * 0.7 * 1.2 * printed_leg, 0.1) << factors;
    EXPECT_NEAR(rk, 2.0 * 0.7 * 1.2 * leg, 0.1) << factors;
    // The rules of the factors stand in the paragraph below the equation.
    const std::string rules = Line_With(text, "2 Schenkel", text.find(factors));
    for (const char* why : {"2 Schenkel", "0.7 für Klammerrücken-Faserwinkel 0° < 30°", "8.4 (5)", "1.2 für allseitig",
                            "9.2.4.2 (5)"})
        EXPECT_NE(rules.find(why), std::string::npos) << why << "\n" << rules;
    // k_mod printed in characteristic mode too, and F_v,Rd from it.
    const std::string kmod = Line_With(text, "k╬\\mod╬r = √", chapter);
    EXPECT_NE(kmod.find("√(1.000 ∙ 1.000) = 1.000"), std::string::npos) << kmod;
    const std::string result = Line_With(text, "Maßgebend ist", chapter);
    const double gamma = Number_After(result, "γ╬\\M╬r = ");
    const double rd = Number_After(result, "F╬\\v,Rd╬r╬b = ");
    EXPECT_NEAR(Number_After(result, "F╬\\v,Rk╬r╬b = "), rk, 1e-9);
    EXPECT_NEAR(rd, 1.0 * rk / gamma, 0.05) << result;
    EXPECT_NEAR(rd, 2.0 * 0.7 * 1.2 * leg / 1.3, 0.1) << result;
}

// The codes with their editions, the equations with their numbers and
// gamma_M under its name: the sample (German annex) cites DIN EN 1995-1-1
// and DIN EN 1990 with their annexes, never "DIN EN 1995" alone, "Gl.(f)"
// or a bare "γ ="; the frame's gamma_M stands in the list whether or not
// the annex table is printed.
TEST_F(Output_List, CodesAreCitedWithTheirEditionsAndClauses) {
    Read_Sample();
    Panel_Data.print_settings.print_options &= ~(1 << PRINT_ANNEX_PARAMETERS);
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string text = U(Kit_Read_File("W1_03.oli"));
    EXPECT_NE(text.find("Bemessung nach DIN EN 1995-1-1:2010-12 mit DIN EN 1995-1-1/NA:2013-08"), std::string::npos);
    EXPECT_NE(text.find("ψ der Einwirkungen nach DIN EN 1990:2010-12 mit DIN EN 1990/NA:2010-12"), std::string::npos);
    EXPECT_EQ(text.find("DIN EN 1995,"), std::string::npos) << Line_With(text, "DIN EN 1995,");
    EXPECT_EQ(text.find("Gl.("), std::string::npos) << Line_With(text, "Gl.(");
    EXPECT_EQ(text.find("γ = "), std::string::npos) << Line_With(text, "γ = ");
    EXPECT_NE(text.find("Teilsicherheitsbeiwerte γ╬\\M╬r (DIN EN 1995-1-1, 2.4.1, Tab. 2.3 mit NA): Rippen und Gurte 1.30, "
                        "Beplankung 1.30, Verbindungen 1.30"),
              std::string::npos);
}

namespace {

// The part of a list (UTF-8) from the heading `title` to the next check
// chapter's heading (or the end).
std::string Chapter(const std::string& text, const std::string& title) {
    // The heading ("2.3. <title>╬r"), not the bookmark or an entry of the
    // contents that names it.
    const std::size_t at = text.find(". " + title + "╬r");
    if (at == std::string::npos) return "";
    std::size_t end = std::string::npos;
    for (const char* next : Check_Titles) {
        if (title == next) continue;
        const std::size_t n = text.find(". " + std::string(next) + "╬r", at + title.size());
        if (n != std::string::npos && n < end) end = n;
    }
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

}  // namespace

// Design loads entered with the first row of both tables empty: every
// chapter head comes from the combination it heads, never from the empty
// slot before it. The default panel (C24 frame 6/14 cm, H = 240 cm) at
// B = 312.5 cm, where the chord's buckling length is the width as used:
//   E_0,05 = 2/3 E_0,mean = 2/3 * 11000 = 7333 N/mm² (the catalogue's ratio)
//   l = B = 312.5 cm (never "312 cm"), h = H = 240 cm
//   u_zul = H/100 = 24.0 mm, at serviceability H/150 = 16.0 mm
//   A_ef at an end rib = 140 * (60 + 0 + 30) = 12600 mm² (no overhang),
//   at an inner rib (as the outer ones) 140 * (60 + 60) = 16800 mm²
TEST_F(Output_List, HeadsComeFromTheCombinationTheyHead) {
    Panel_Record& p = Panel_Data;
    p.header.panel_width = 312.5;
    Combination_Table& d = p.design_table;
    d.groups[0].records[1] = d.groups[0].records[0];
    d.groups[0].records[0] = Combination_Record{};
    d.groups[0].records[0].used = 1;  // an empty row first
    Combination_Group& s = p.service_table.groups[0];
    s.used = 1;
    s.duration_class = 3;
    s.records[0].used = 1;  // empty
    s.records[1].used = 1;
    s.records[1].f_v = 6.0;
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string text = U(Kit_Read_File("W1_03.oli"));
    const struct {
        const char* chapter;
        const char* line;
    } cases[] = {
        {Check_Titles[0], "γ╬\\M,1╬r = 1.30"},
        {Check_Titles[1], "A╬\\ef li╬r = 12600 mm╬/2╬r, A╬\\ef innen╬r = 16800 mm╬/2╬r, A╬\\ef re╬r = 12600 mm╬/2╬r"},
        {Check_Titles[2], "E╬\\0,05╬r = 2/3 E╬\\0,mean╬r = 2/3 ∙ 11000 = 7333 N/mm╬/2╬r"},
        {Check_Titles[2], "l = B = 312.5 cm"},
        {Check_Titles[3], "h = H = 240 cm"},
        {Check_Titles[3], "E╬\\0,05╬r = 2/3 E╬\\0,mean╬r = 2/3 ∙ 11000 = 7333 N/mm╬/2╬r"},
        {Check_Titles[4], "h = H = 240 cm"},
        {Check_Titles[5], "u╬\\zul╬r = H/100 = 24.0 mm"},
        {Check_Titles[5], "K╬\\u,d╬r = 2/3 K╬\\ser╬r"},
        {Check_Titles[6], "u╬\\zul╬r = H/150 = 16.0 mm"},
        {Check_Titles[6], "K╬\\ser╬r = "},
    };
    for (const auto& k : cases) {
        const std::string chapter = Chapter(text, k.chapter);
        ASSERT_FALSE(chapter.empty()) << k.chapter;
        EXPECT_NE(chapter.find(k.line), std::string::npos) << k.line << "\n" << chapter;
    }
    // A second combination printed: the head once, from the first one
    // printed; what differs for a combination (gamma_M of a seismic one)
    // stands in its own lines.
    d.groups[0].records[2] = d.groups[0].records[1];
    d.groups[0].records[2].f_v = 4.0;
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string two = U(Kit_Read_File("W1_03.oli"));
    EXPECT_EQ(Count(Chapter(two, Check_Titles[2]), "l = B = 312.5 cm"), 1);
    EXPECT_EQ(Count(Chapter(two, Check_Titles[5]), "u╬\\zul╬r = H/100 = 24.0 mm"), 1);
    EXPECT_EQ(Count(Chapter(two, Check_Titles[6]), "u╬\\zul╬r = H/150 = 16.0 mm"), 1);
    for (const char* zero : {"A╬\\ef li╬r = 0 mm", "k╬\\c90╬r = 0.00", "= 0 N/mm╬/2╬r", "h = H = 0 cm", "H/100 = 0.0 mm",
                             "H/150 = 0.0 mm", "l = B = 312 cm", "l = B = 0 cm"}) {
        EXPECT_EQ(text.find(zero), std::string::npos) << zero << "\n" << Line_With(text, zero);
        EXPECT_EQ(two.find(zero), std::string::npos) << zero << "\n" << Line_With(two, zero);
    }
}

// The yield moment is named by the rule that formed it, with its figures:
// the exact method takes 150 d³ for the sample's staple (150 * 1.83³ =
// 919 Nmm), the simplified method 0.3 f_u,k d^2.6 (0.3 * 800 * 1.83^2.6 =
// 1155 Nmm). The simplified capacity of one staple into the sample's OSB
// (15 mm, f_h,1,k = 65 d^-0.7 t^0.1 = 55.82 N/mm²) with every factor:
//   F_v,Rk = c n k sqrt(2 M_y f_h d) * 1.2 * 0.7
//          = 0.8 * 2 * 1.000 * sqrt(2 * 1155 * 55.82 * 1.83) * 1.2 * 0.7
//          = 0.8 * 2 * 485.8 * 1.2 * 0.7 = 652.9 N
// (c = 0.8 of OSB, two legs, k = 1 (no reduction), 1.2 of shear-stiff
// edges, 0.7 of the crown at 0° to the grain), and its gamma_M 1.10 named
// beside the connections' 1.30.
TEST_F(Output_List, EveryPrintedRuleIsTheOneTheCapacityWasFormedBy) {
    Read_Sample();
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    std::string text = U(Kit_Read_File("W1_03.oli"));
    std::string chapter = Chapter(text, "Verbindungsmittel Beplankung 1");
    EXPECT_NE(chapter.find("M╬\\yk╬r = 150 d╬/3╬r = 150 ∙ 1.83╬/3╬r = 919 Nmm"), std::string::npos)
        << Line_With(chapter, "M╬\\yk╬r");
    Panel_Data.sheathing_ints.verification_method[0] = 0;
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    text = U(Kit_Read_File("W1_03.oli"));
    chapter = Chapter(text, "Verbindungsmittel Beplankung 1");
    EXPECT_NE(chapter.find("M╬\\yk╬r = 0.3 f╬\\uk╬r d╬/2.6╬r = 0.3 ∙ 800 ∙ 1.83╬/2.6╬r = 1155 Nmm"), std::string::npos)
        << Line_With(chapter, "M╬\\yk╬r");
    EXPECT_EQ(chapter.find("150 d╬/3╬r"), std::string::npos) << Line_With(chapter, "150 d");
    const std::string rule = Line_With(chapter, "F╬\\v,Rk╬r = c n k √(2 M╬\\yk╬r f╬\\h,k╬r d) ∙ 1.2 ∙ 0.7 = ");
    double c = 0, n = 0, k = 0, m = 0, f_h = 0, d = 0, raise = 0, crown = 0, value = 0;
    ASSERT_EQ(std::sscanf(rule.c_str() + rule.find(") ∙ 1.2 ∙ 0.7 = ") + std::strlen(") ∙ 1.2 ∙ 0.7 = "),
                          "%lf ∙ %lf ∙ %lf ∙ √(2 ∙ %lf ∙ %lf ∙ %lf) ∙ %lf ∙ %lf = %lf N je Klammer", &c, &n, &k, &m, &f_h, &d,
                          &raise, &crown, &value),
              9)
        << rule;
    EXPECT_EQ(k, 1.0);
    EXPECT_EQ(crown, 0.7);
    EXPECT_EQ(c, 0.8);
    EXPECT_EQ(n, 2.0);
    EXPECT_EQ(m, 1155.0);
    EXPECT_NEAR(f_h, 65.0 * std::pow(1.83, -0.7) * std::pow(15.0, 0.1), 0.005);
    EXPECT_EQ(d, 1.83);
    EXPECT_EQ(raise, 1.2);
    EXPECT_NEAR(value, c * n * k * std::sqrt(2.0 * m * f_h * d) * raise * crown, 0.3) << rule;
    EXPECT_NEAR(value, 652.9, 0.05) << rule;
    const std::string why = Line_With(chapter, "c = 0.8 Beiwert der Platte");
    for (const char* part : {"n = 2 Schenkel", "k = 1.000", "1.2 für allseitig", "0.7 für Klammerrücken-Faserwinkel 0° < 30°"})
        EXPECT_NE(why.find(part), std::string::npos) << part << "\n" << why;
    EXPECT_NE(text.find("γ╬\\M╬r der Verbindungsmittel im vereinfachten Nachweis = 1.10"), std::string::npos)
        << Line_With(text, "Teilsicherheitsbeiwerte");
}

// A staple's crown angle stands on the list whatever it is: below 30° with
// the 0.7 it brings, at 30° and above saying that the 0.7 is left out.
TEST_F(Output_List, TheCrownAngleIsNamedOnEitherSideOfThirtyDegrees) {
    Read_Sample();
    const struct {
        double angle;
        const char* rule;
        const char* absent;
    } cases[] = {
        {0.0, "0.7 für Klammerrücken-Faserwinkel 0° < 30°", "ohne Faktor 0.7"},
        {29.5, "0.7 für Klammerrücken-Faserwinkel 29.5° < 30°", "ohne Faktor 0.7"},
        {30.0, "Klammerrücken-Faserwinkel 30° ≥ 30°: ohne Faktor 0.7", "0.7 ∙"},
        {45.0, "Klammerrücken-Faserwinkel 45° ≥ 30°: ohne Faktor 0.7", "0.7 ∙"},
        {90.0, "Klammerrücken-Faserwinkel 90° ≥ 30°: ohne Faktor 0.7", "0.7 ∙"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.angle);
        Panel_Data.sheathing_values.staple_crown_angle[0] = k.angle;
        Panel_Data.sheathing_values.staple_crown_angle[1] = k.angle;
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        const std::string chapter = Chapter(U(Kit_Read_File("W1_03.oli")), "Verbindungsmittel Beplankung 1");
        // The equation and the paragraph of its factors' rules below it.
        const std::size_t at = chapter.find("F╬\\v,Rk╬r = 2 ∙ ");
        ASSERT_NE(at, std::string::npos) << chapter;
        const std::string factors = chapter.substr(at, chapter.find("Maßgebend ist", at) - at);
        EXPECT_NE(factors.find(k.rule), std::string::npos) << factors;
        EXPECT_EQ(factors.find(k.absent), std::string::npos) << factors;
    }
}

// A board's service class where the checks do not take the one entered or
// where it lies below the frame's: said under the board. Gypsum GKF entered
// in class 3 is computed in class 1; a board in class 1 in a frame of class
// 2 keeps its own class; a board in its frame's class says nothing.
TEST_F(Output_List, ABoardsOwnServiceClassIsNamedUnderIt) {
    const struct {
        int material, board_class, frame_class;
        const char* line;
    } cases[] = {
        {MAT_GIPSKARTON, 3, 3, "Eingegeben Nutzungsklasse 3: "},
        {MAT_GIPSKARTON, 3, 3, "Beplankung in Nutzungsklasse 1, Rippen und Gurte in Nutzungsklasse 3"},
        {MAT_OSB, 1, 2, "Beplankung in Nutzungsklasse 1, Rippen und Gurte in Nutzungsklasse 2: die Beplankung wird mit ihrer eigenen Nutzungsklasse gerechnet"},
        {MAT_OSB, 2, 2, nullptr},
        {MAT_OSB, 2, 1, nullptr},
    };
    for (const auto& k : cases) {
        SetUp();
        Read_Sample();
        Panel_Record& p = Panel_Data;
        p.header.sheathing2_on = 0;
        p.sheathing_ints.sheathing_material[0] = k.material;
        p.sheathing_ints.sheathing_grade[0] = 1;
        if (k.material == MAT_GIPSKARTON) p.sheathing_values.sheathing_thickness[0] = 12.5;
        p.fastener_codes.sheathing_service_class[0] = static_cast<unsigned>(k.board_class);
        p.fastener_codes.rib_service_class = static_cast<unsigned>(k.frame_class);
        ASSERT_EQ(Write_Output_List(Test_Run()), 0);
        const std::string text = U(Kit_Read_File("W1_03.oli"));
        const std::size_t board = text.find("Einseitige Beplankung");
        ASSERT_NE(board, std::string::npos);
        const std::size_t next = text.find("Verbindungsmittel Beplankung 1", board);
        if (!k.line) {
            EXPECT_EQ(text.find("Nutzungsklasse gerechnet", board), std::string::npos) << k.board_class << k.frame_class;
            EXPECT_EQ(text.find("Eingegeben Nutzungsklasse", board), std::string::npos);
            continue;
        }
        const std::size_t at = text.find(k.line, board);
        EXPECT_LT(at, next) << k.line << "\n" << text.substr(board, 800);
    }
}

namespace {

// The pages of the run's list as the viewer lays them out (the list
// written into memory, not onto the disk); the list's text in *text.
int Laid_Out_Pages(std::string* text) {
    double total = 0, u[7];
    EXPECT_EQ(Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]),
              0);
    FILE* f = std::tmpfile();
    if (!f) return -1;
    EXPECT_EQ(Write_Output_Document(Test_Run(), f, total), 0);
    auto bytes = std::make_shared<const std::string>(Kit_Stream_Bytes(f));
    std::fclose(f);
    *text = *bytes;
    Oli_Render_Report report;
    Oli_Printout* printout = Oli_Printout_Open_Written("W1_03.oli", {}, {{"W1_03.oli", bytes}}, &report);
    if (!printout) return -1;
    const int pages = Oli_Printout_Lay_Out(printout, 0);
    Oli_Printout_Free(printout);
    return pages;
}

}  // namespace

// The sample with a full design table of 6 x 40 combinations, every one
// printed in every check chapter: each chapter says its head once (what is
// the same for every combination), and each combination its own values
// under its heading, without the lines it shares with the combination
// before it (k_mod, the design strengths, the rules of each step, once per
// group of a duration class: six here); a combination's own figures stand
// in short lines below the rules they fill in. Release 637b7f1 laid the
// same project out in 175 pages, one head per chapter and no derivations;
// with every derivation printed the list stays within 1.15 times that
// (201 pages).
TEST_F(Output_List, AFullDesignTableSaysEachChaptersHeadOnce) {
    Read_Sample();
    Fill_Full_Design_Table(Panel_Data, {0, 1, 2, 3, 4, 0});
    Panel_Data.print_settings.print_options = 0;
    std::string text;
    const int at_limit = Oli_Texts_At_Limit();
    const int pages = Laid_Out_Pages(&text);
    // No line joined of several short equations reached the writer's limit.
    EXPECT_EQ(Oli_Texts_At_Limit(), at_limit) << cp437::To_Utf8(Oli_Last_Text_At_Limit());
    // Every equation a combination prints in short is rebuilt from the
    // figures beside it and the rules and values said above it.
    const List_Check_Report checked = List_Check_Text(text);
    EXPECT_TRUE(checked.faults.empty()) << List_Check_Describe(checked);
    EXPECT_GT(checked.equations, 240 * 10);
    text = U(text);
    std::printf("6 x 40 design table, every combination: %d pages, %d equations rebuilt\n", pages, checked.equations);
    EXPECT_GT(pages, 0);
    EXPECT_LE(pages, 201);
    EXPECT_EQ(Count(Chapter(text, Check_Titles[0]), "(DIN EN 1995-1-1, 2.4.1, Gl. (2.14))"), 6);
    // One line of each chapter's head, and the combinations under it.
    const struct {
        int chapter;
        const char* head;
    } heads[] = {
        {0, "╬_Beplankung╬r"},
        {0, "k╬\\v1╬r = "},
        {1, "A╬\\ef╬r = h (b + 30 mm + 30 mm)"},
        {2, "l = B = "},
        {3, "h = H = "},
        {4, "h = H = "},
        {5, "u╬\\zul╬r = H/100 = "},
        {5, "A╬\\r╬r = (n A╬\\Rippe╬r H"},
    };
    for (const auto& h : heads) {
        const std::string chapter = Chapter(text, Check_Titles[h.chapter]);
        ASSERT_FALSE(chapter.empty()) << Check_Titles[h.chapter];
        EXPECT_EQ(Count(chapter, h.head), 1) << Check_Titles[h.chapter] << ": " << h.head;
        EXPECT_EQ(Count(chapter, ". Lastkombination "), 240) << Check_Titles[h.chapter];
        EXPECT_EQ(Count(chapter, "⇒ Ausnutzung: "), 240) << Check_Titles[h.chapter];
    }
    // Only the governing combination: the same heads, once.
    Panel_Data.print_settings.print_options = 1 << PRINT_GOVERNING_ONLY;
    std::string governing;
    const int governing_pages = Laid_Out_Pages(&governing);
    governing = U(governing);
    std::printf("6 x 40 design table, governing combination only: %d pages\n", governing_pages);
    EXPECT_GT(governing_pages, 0);
    EXPECT_LT(governing_pages, pages);
    for (const auto& h : heads) {
        const std::string chapter = Chapter(governing, Check_Titles[h.chapter]);
        EXPECT_EQ(Count(chapter, h.head), 1) << Check_Titles[h.chapter] << ": " << h.head;
        EXPECT_EQ(Count(chapter, "Maßgebende Lastkombination "), 1) << Check_Titles[h.chapter];
    }
}

// Only the governing combination printed, and rows without a horizontal
// force (the first row of the table empty): the racking (no shear, the
// vertical loads not through the sheathing) and the chord (F_c,d =
// |F_v,d| = 0) have no governing combination, U = 0 in every one. Their
// chapters
// print no head of zeros but say that the check does not apply and why;
// the other checks print the head and lines of the combination that
// governs them (the deformation by the sill's indentation alone), none
// from the empty first row.
TEST_F(Output_List, AVoidCheckOfTheGoverningOnlyListSaysWhyAndPrintsNoZeros) {
    Read_Sample();
    Combination_Table& d = Panel_Data.design_table;
    Panel_Data.input_mode = 0;
    for (Combination_Group& g : d.groups) g.used = 0;
    d.groups[0].used = 1;
    d.groups[0].duration_class = 3;
    std::memset(d.groups[0].records, 0, sizeof d.groups[0].records);
    for (int r = 1; r < 3; ++r) {
        Combination_Record& c = d.groups[0].records[r];
        c.used = 1;
        c.e_left = c.e_right = 5.0 + r;
        c.values_a[0] = 1.0;
        for (int& s : c.slots) s = -1;
    }
    Panel_Data.print_settings.print_options = 1 << PRINT_GOVERNING_ONLY;
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string text = U(Kit_Read_File("W1_03.oli"));
    const std::string why = "Nachweis entfällt: keine Lastkombination mit Horizontalkraft";
    for (int c : {0, 2}) {
        const std::string chapter = Chapter(text, Check_Titles[c]);
        ASSERT_FALSE(chapter.empty());
        EXPECT_EQ(Count(chapter, why), 1) << chapter;
        EXPECT_EQ(Count(chapter, "Maßgebende Lastkombination"), 0) << chapter;
        EXPECT_EQ(Count(chapter, "N/mm"), 0) << chapter;
    }
    for (int c : {1, 3, 4, 5}) {
        const std::string chapter = Chapter(text, Check_Titles[c]);
        EXPECT_EQ(Count(chapter, why), 0) << chapter;
        EXPECT_EQ(Count(chapter, "Maßgebende Lastkombination 2"), 1) << Check_Titles[c];
    }
    for (const char* zero : {"f╬\\tk╬r = 0.00", "E╬\\0,05╬r = 0 N/mm", "= 0.0 mm, A", "k╬\\c╬r = 0.000", "A╬\\ef li╬r = 0 mm",
                             "H/100 = 0.0 mm"})
        EXPECT_EQ(text.find(zero), std::string::npos) << zero << "\n" << Line_With(text, zero);
}

// A serviceability table entered without any design combination: nothing
// is proved, and the list says what to enter with the utilisation page's
// words (the one text of the analysis), not only that nothing was checked.
TEST_F(Output_List, AServiceabilityTableAloneAsksForTheDesignCombinationsAsTheScreenDoes) {
    Read_Sample();
    Panel_Data.input_mode = 0;
    for (Combination_Group& g : Panel_Data.design_table.groups) g.used = 0;
    Combination_Table& s = Panel_Data.service_table;
    s.groups[0].used = 1;
    Combination_Record& r = s.groups[0].records[0];
    r.used = 1;
    r.e_left = r.e_right = 4.0;
    r.f_v = 5.0;
    ASSERT_EQ(Write_Output_List(Test_Run()), 0);
    const std::string text = U(Kit_Read_File("W1_03.oli"));
    EXPECT_NE(text.find("Keine Lastkombinationen - kein Nachweis geführt"), std::string::npos);
    const std::string asked = "Bitte auf der Karte \"Lasten GZT\" Lastkombinationen eingeben.";
    EXPECT_EQ(U(Panel_Get_Error_Input(Panel_Data, PANEL_NO_COMBINATIONS)), asked);
    EXPECT_NE(text.find(asked), std::string::npos) << text.substr(text.find("Keine Lastkombinationen"), 400);
    EXPECT_EQ(text.find("Nachweis der Verformung"), std::string::npos);
}
