// The annex tables of the output list: the exact text of the EN 1995 block for
// the recommended values and the German annex, the tables chosen by the
// application rules, the layout calls in their places, the printed values
// taken from the record in force, and the tables of the parts whose checks
// are in use. The annex library prepares itself once per process, so every
// test that prints the EN 1995 block runs in a fresh one.
#include "output/nad_tables.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "annex/nad_apprules.h"
#include "annex/nad_current.h"
#include "annex/nad_ec5_rows.h"
#include "kit/files.h"
#include "oli_fixture.h"
#include "output/olipdf.h"
#include "output/olireader.h"
#include "platform/cp437.h"
#include "platform/curob.h"
#include "platform/olilayout.h"
#include "tests/annex/annex_current_fixture.h"

namespace {

using annex_test::In_Fresh_Process;

// What one layout call writes.
std::string Rec(const std::function<int(FILE*)>& call) {
    Oli_Capture capture;
    call(capture.File());
    return capture.Text();
}

std::string Opening_Calls() {
    return Rec([](FILE* f) { return OLI_setFlags(f, 0x380); }) +
           Rec([](FILE* f) { return OLI_setMarginsCM(f, 1, 0.0f, 0.0f); }) +
           Rec([](FILE* f) { return OLI_reserveSpaceCM(f, 6.0f); });
}

// The header up to the position calls; with the NCI factor table the
// position is stored for the tables beside the material factors.
std::string Header(const char* name_utf8, bool store) {
    std::string text = "#SHOWTABLE\n1 3 0\n"
                       " Ausgewählte Nachweisparameter des nationalen Anhangs\n"_cp;
    text += " " + cp437::From_Utf8(name_utf8) + "\n";
    text += " \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n";
    text += Rec([](FILE* f) { return OLI_setYPositionCM(f, 1, -0.5f); });
    if (store) text += Rec([](FILE* f) { return OLI_storeYPosition(f, 4); });
    return text;
}

// Material factors, k_mod, k_def and deflection limits of the two shipped
// annexes (solid timber, glulam, accidental, fire), side by side.
std::string Side_By_Side_Tables(const char* solid, const char* glulam) {
    std::string text = std::string(R"(#SHOWTABLE
0 1 0
 Materialsicherheitsbeiwerte
1 0 -1 -1 2
 27 45
 Bemessungssituation         Holzart            Wert
 ständig und vorübergehend   Vollholz           )"_cp) +
                       solid + "\n                             Brettschichtholz   " + glulam +
                       R"(
 außergewöhnlich             alle Arten         1.00
 Brandschutz                 alle Arten         1.00
#END_OF_TEXT
)"_cp;
    text += Rec([](FILE* f) { return OLI_restoreYPosition(f, 4); });
    text += Rec([](FILE* f) { return OLI_setMarginsCM(f, 1, 11.0f, 0.0f); });
    text += R"(#SHOWTABLE
0 1 0
 Modifikationsbeiwerte
2 0 -1 -1 1
 10
            Nutzungsklasse
 KLED        1     2     3
 ständig    0.60  0.60  0.50
 lange      0.70  0.70  0.55
 mittel     0.80  0.80  0.65
 kurz       0.90  0.90  0.70
 sehr kurz  1.10  1.10  0.90
#END_OF_TEXT
#SHOWTABLE
0 1 0
 Verformungsbeiwerte
2 0 -1 -1 1
 10
            Nutzungsklasse
 KLED        1     2     3
 k╬\def╬r =     0.60  0.80  2.00
#END_OF_TEXT
#SHOWTABLE
0 1 1
 Verformungsgrenzwerte
 gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2
1 0 -1 -1 1
 10
 Nachweis     normal    Kragarm
 w╬\inst╬r         l/300    l/150
 w╬\fin╬r          l/200    l/100
 w╬\net,fin╬r      l/300    l/150
#END_OF_TEXT
)"_cp;
    text += Rec([](FILE* f) { return OLI_setMarginsCM(f, 1, 0.0f, 0.0f); });
    text += Rec([](FILE* f) { return OLI_setYPositionCM(f, 1, -6.2f); });
    return text;
}

const std::string CRACK_OPENING = R"(#SHOWTABLE
0 1 2
 Rissfaktor
 Rissfaktor k╬\cr╬r zur Festlegung der effektiven Querschnittsbreite
 bei der Ermittlung der Schubspannungen aus Querkraft
0 0 -1 -1 0
)"_cp;

const std::string GERMAN_CRACK_RULE = R"( k╬\cr╬r = 2.0/fv,k   für Nadelholz
 k╬\cr╬r = 0.67       für Laubholz
 k╬\cr╬r = 2.5/fv,k   für Brettschichtholz
 k╬\cr╬r = 1.0        sonst
)"_cp;

std::string Torsion(const char* slope, const char* max) {
    return "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
           " k╬\\shape╬r = 1 + "_cp +
           std::string(slope) + " h/b, jedoch maximal " + max + "\n0 0 0 0 0\n";
}

const std::string NET_DEFLECTION_CHARACTERISTIC = R"(#SHOWTABLE
0 3 1
 Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): 
 w╬\net,fin╬r = w╬\inst╬r + w╬\creep╬r - w╬\c╬r   mit w╬\inst╬r aus
 charakteristischer Kombination
 gemäß EC5 (7.2) (2.2)...(2.5)
0 0 0 0 0
)"_cp;

const std::string LTB_FACTOR = R"(#SHOWTABLE
0 2 0
 Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):
 Faktor gemäß NCI Zu 6.3.3(2) = 1.00
0 0 0 0 0
)"_cp;

// The clause table up to the last partial factor (γ is the byte 0xC0).
std::string Clauses_To_Punched_Plates(const char* na1_text, const char* glulam, const char* lvl) {
    return std::string(R"(#SHOWTABLE
0 0 0
1 0 -1 -1 2
 12 42
 Kapitel      Wert                          Bedeutung
 2.3.1.2(2)P  )"_cp) +
           na1_text + R"( Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer

 2.4.1                                      Teilsicherheitsbeiwerte
 Tab. 2.3     γ╬\M╬r = 1.30                     Vollholz
              γ╬\M╬r = )"_cp +
           glulam + R"(                     Brettschichtholz
              γ╬\M╬r = 1.30                     Brettsperrholz
              γ╬\M╬r = )"_cp +
           lvl + R"(                     LVL, Sperrholz, OSB
              γ╬\M╬r = 1.30                     Spanplatten
              γ╬\M╬r = 1.30                     Harte Faserplatten
              γ╬\M╬r = 1.30                     Mittelharte Faserplatten
              γ╬\M╬r = 1.30                     MDF-Faserplatten
              γ╬\M╬r = 1.30                     Weiche Faserplatten
              γ╬\M╬r = 1.30                     Verbindungen
              γ╬\M╬r = 1.25                     Nagelplatten
)"_cp;
}

// The rest of the clause table of the German annex (its shipped switches:
// every NA rule on but the lateral torsional buckling check).
const std::string GERMAN_CLAUSES_REST = R"(              γ╬\M╬r = 1.30                     Stahl in Verbindungen
              γ╬\M╬r = 1.30                     Gipskarton, etc.

 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte

 8.3.2        Tabelle NA.15 anwenden        f╬\ax╬r, f╬\head╬r für profilierte Nägel

 8.3.1.2      NA.11 anwenden                Einschlagtiefen > 4 d

 8.5.3 (2)    Gewindestangen nach NAD       Gewindestangen zulassen

 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis

 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel

 9.2.4.2      Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln
 (NA.20)  
 9.2.4.2      Erhöhung der char. Tragf.     bei Schwellenpressung um 20%
 (NA.21)  
 6.1          Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.
 (NA.8.1.6)  
 8.6          Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen
 (NA.7)  

#END_OF_TEXT
)"_cp;

// The whole block of the recommended values, every table switched on. The
// clause table is followed by its own crack-factor table. Both blocks end with
// blank lines: nothing stands after them outside a block.
std::string Standard_Block() {
    return Opening_Calls() + Header("EC-Standardparameter", true) + Side_By_Side_Tables("1.30", "1.25") +
           CRACK_OPENING +
           "k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"
           "k╬\\cr╬r = 1.00   sonst                         \n"
           "#END_OF_TEXT\n"_cp +
           Torsion("0.15", "2.00") + NET_DEFLECTION_CHARACTERISTIC + LTB_FACTOR +
           Clauses_To_Punched_Plates("Tabelle NA.1 nicht anwenden  ", "1.25", "1.20") + "\n\n#END_OF_TEXT\n" +
           CRACK_OPENING +
           " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"
           " k╬\\cr╬r = 1.00   sonst                         \n"
           "#END_OF_TEXT\n\n"_cp;
}

// The whole block of the German annex, every table switched on.
std::string German_Block() {
    return Opening_Calls() + Header("Deutschland", true) + Side_By_Side_Tables("1.30", "1.30") + CRACK_OPENING +
           GERMAN_CRACK_RULE + "#END_OF_TEXT\n" + Torsion("0.05", "1.30") + NET_DEFLECTION_CHARACTERISTIC +
           LTB_FACTOR + Clauses_To_Punched_Plates("Tabelle NA.1 anwenden        ", "1.30", "1.30") +
           GERMAN_CLAUSES_REST + "\n\n";
}

// Annex directories with the shipped annexes and an EXEC of rule files.
struct Annex_Setup {
    annex_test::Annex_Directories dirs;
    void Add_Rule(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dirs.exec.File(path)).parent_path());
        Kit_Write_File(dirs.exec.File(path), text);
    }
};

void Activate(const char* name) {
    Kit_Stderr_Of([] { NAD_Get_EC5(); });  // the library prepares its registry first
    NAD_Set_Current_Name(name);
    Kit_Stderr_Of([] { ASSERT_EQ(NAD_Activate(), 1); });
    ASSERT_STREQ(NAD_Get_Name(), name);
}

// Re-selects the running program's entry, as a new program number would.
void Select_Program(int number) {
    Set_CurOb_Application_Number(number);
    NAD_Get_Rule_Selection()->application_number = -1;
    NAD_Get_Application_Number();
}

std::string Printed() {
    Oli_Capture capture;
    EXPECT_EQ(NAD_Print_EC5_Table(capture.File()), 0);
    return capture.Text();
}

// The blocks of a printed text in order: tables by their first caption (or
// their first head line), layout records by their control word.
std::vector<std::string> Outline(const std::string& text) {
    Oli_Document document = Parse_Back(text);
    std::vector<std::string> outline;
    for (const Oli_Block& b : document.blocks) {
        if (b.type == OLI_BLOCK_LAYOUT) {
            outline.push_back(OLI_Layout_Word_Text(b.layout.word));
        } else if (b.type == OLI_BLOCK_SHOWTABLE) {
            const Oli_Table_Block& t = *b.table;
            for (const auto& group : t.captions)
                if (!group.empty()) {
                    outline.push_back(group[0]);
                    break;
                }
            if (t.caption_counts[0] + t.caption_counts[1] + t.caption_counts[2] == 0)
                outline.push_back(t.head_lines.empty() ? "?" : t.head_lines[0]);
        } else {
            outline.push_back("?");
        }
    }
    return outline;
}

const std::string T_HEADER = "Ausgewählte Nachweisparameter des nationalen Anhangs"_cp;
const std::string T_MATERIAL = "Materialsicherheitsbeiwerte";
const std::string T_KMOD = "Modifikationsbeiwerte";
const std::string T_KDEF = "Verformungsbeiwerte";
const std::string T_LIMITS = "Verformungsgrenzwerte";
const std::string T_KCR = "Rissfaktor";
const std::string T_KSHAPE = "Abminderungsfaktor zum Nachweis der Torsionsspannungen:";
const std::string T_NET = "Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): ";
const std::string T_LTB =
    "Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):"_cp;
const std::string T_CLAUSES = "Kapitel      Wert                          Bedeutung";
const std::string FLAGS = "#OLI_SETFLAGS", MARGINS = "#OLI_SETMARGINSCM", RESERVE = "#OLI_RESERVESPACECM",
                  YPOS = "#OLI_SETYPOSITIONCM", STORE = "#OLI_STOREYPOSITION", RESTORE = "#OLI_RESTOREYPOSITION";

TEST(Nad_Ec5_Table, ExactTextOfTheRecommendedValuesAndOfTheGermanAnnex) {
    In_Fresh_Process([] {
        Annex_Setup setup;
        struct Case {
            const char* name;
            std::string expected;
        };
        for (const Case& c : {Case{"EC-Standardparameter", Standard_Block()}, Case{"Deutschland", German_Block()}}) {
            SCOPED_TRACE(c.name);
            Activate(c.name);
            const std::string text = Printed();
            EXPECT_EQ(text, c.expected);
            // The block is a well-formed part of the output list: every
            // table ends, and nothing stands outside a block.
            Parse_Back(text);
        }
    });
}

TEST(Nad_Ec5_Table, TablesChosenByTheApplicationNumber) {
    In_Fresh_Process([] {
        Annex_Setup setup;
        for (int number : {74, 220, 242, 77})
            setup.Add_Rule("P" + std::to_string(number) + "/APP0" + std::to_string(number) + ".DEF", "#NADS 32\n");
        const std::vector<std::string> opening = {FLAGS, MARGINS, RESERVE};
        const std::vector<std::string> everything_but_clauses = {
            FLAGS,  MARGINS, RESERVE, T_HEADER, YPOS,  STORE,   T_MATERIAL, RESTORE, MARGINS, T_KMOD,
            T_KDEF, T_LIMITS, MARGINS, YPOS,    T_KCR, T_KSHAPE, T_NET,     T_LTB};
        struct Case {
            const char* annex;
            int number;
            std::vector<std::string> outline;
        };
        std::vector<std::string> without_k_shape = everything_but_clauses;
        without_k_shape.erase(without_k_shape.begin() + 15);
        const Case cases[] = {
            // Header and clause table only; the crack factor follows the
            // clauses, for the German annex by its rule.
            {"Deutschland", 74, {FLAGS, MARGINS, RESERVE, T_HEADER, YPOS, T_CLAUSES, T_KCR}},
            {"EC-Standardparameter", 74, {FLAGS, MARGINS, RESERVE, T_HEADER, YPOS, T_CLAUSES, T_KCR}},
            {"Deutschland", 220, without_k_shape},
            {"Deutschland", 242, everything_but_clauses},
            {"EC-Standardparameter", 242, everything_but_clauses},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.annex) + " " + std::to_string(c.number));
            Activate(c.annex);
            Select_Program(c.number);
            ASSERT_EQ(NAD_Rules_Apply(), 0);
            const std::string text = Printed();
            EXPECT_EQ(Outline(text), c.outline);
            if (c.number == 74 && c.annex[0] == 'D') {
                const std::string tail =
                    "#END_OF_TEXT\n" + CRACK_OPENING + GERMAN_CRACK_RULE + "#END_OF_TEXT\n\n\n";
                EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
            }
            // Without the clause table the block ends after the NCI factor.
            if (c.number != 74) {
                EXPECT_EQ(text.substr(text.size() - LTB_FACTOR.size()), LTB_FACTOR);
            }
        }
        // A program of another number, and every rule shown: everything.
        Activate("Deutschland");
        Select_Program(77);
        EXPECT_EQ(Printed(), German_Block());
        Select_Program(74);
        NAD_Get_Rule_Selection()->show_all = 1;
        EXPECT_EQ(Printed(), German_Block());
    });
}

TEST(Nad_Ec5_Table, RuleStringsSwitchTablesAndTheirLayoutCalls) {
    In_Fresh_Process([] {
        Annex_Setup setup;
        // Row i of part 5 switches the table of entry 9 - i.
        setup.Add_Rule("A/APP0501.DEF", "#NADS -1\n0 0 0 0 0 000000001 0 0 0 0\n");
        setup.Add_Rule("B/APP0502.DEF", "#NADS -1\n0 0 0 0 0 011111111 0 0 0 0\n");
        setup.Add_Rule("D/APP0504.DEF", "#NADS -1\n0 0 0 0 0 111110111 0 0 0 0\n");
        Activate("Deutschland");
        struct Case {
            int number;
            std::vector<std::string> outline;
        };
        const Case cases[] = {
            // Only k_shape: no header and no position call.
            {501, {FLAGS, MARGINS, RESERVE, T_KSHAPE}},
            // Without the NCI factor the tables stand one below the other.
            {502,
             {FLAGS, MARGINS, RESERVE, T_HEADER, YPOS, T_MATERIAL, T_KMOD, T_KDEF, T_LIMITS, T_KCR, T_KSHAPE, T_NET,
              T_CLAUSES}},
            // Without the crack-factor table it follows the clauses.
            {504,
             {FLAGS, MARGINS, RESERVE, T_HEADER, YPOS, STORE, T_MATERIAL, RESTORE, MARGINS, T_KMOD, T_KDEF, T_LIMITS,
              MARGINS, YPOS, T_KSHAPE, T_NET, T_LTB, T_CLAUSES, T_KCR}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.number);
            Select_Program(c.number);
            ASSERT_EQ(NAD_Rules_Apply(), 1);
            EXPECT_EQ(Outline(Printed()), c.outline);
        }
        // The layout calls carry their arguments.
        Select_Program(504);
        Oli_Document document = Parse_Back(Printed());
        std::vector<std::string> calls;
        for (const Oli_Block& b : document.blocks)
            if (b.type == OLI_BLOCK_LAYOUT) {
                char line[96];
                std::snprintf(line, sizeof line, "%s %d %g %g", OLI_Layout_Word_Text(b.layout.word), b.layout.number,
                              b.layout.cm[0], b.layout.cm[1]);
                calls.push_back(line);
            }
        const std::vector<std::string> expected = {
            "#OLI_SETFLAGS 896 0 0",          "#OLI_SETMARGINSCM 1 0 0",   "#OLI_RESERVESPACECM 0 6 0",
            "#OLI_SETYPOSITIONCM 1 -0.5 0",   "#OLI_STOREYPOSITION 4 0 0", "#OLI_RESTOREYPOSITION 4 0 0",
            "#OLI_SETMARGINSCM 1 11 0",       "#OLI_SETMARGINSCM 1 0 0",   "#OLI_SETYPOSITIONCM 1 -6.2 0"};
        EXPECT_EQ(calls, expected);
    });
}

TEST(Nad_Ec5_Table, PrintsTheValuesHeldInTheRecord) {
    In_Fresh_Process([] {
        Annex_Setup setup;
        setup.Add_Rule("E/APP0601.DEF", "#NADS -1\n0 0 0 0 0 111110111 0 0 0 0\n");  // no crack table of its own
        struct Case {
            const char* annex;
            int program;  // 0: every table
            std::function<void(NAD_EC5_Params&)> change;
            std::vector<std::string> present;
            std::vector<std::string> absent;
        };
        const std::string solid_line = "k╬\\cr╬r = 0.60   für Voll- und Brettschichtholz\n"_cp;
        const std::string other_line = "k╬\\cr╬r = 0.90   sonst                         \n"_cp;
        const Case cases[] = {
            // Changed crack factors of the two-value rule: printed in the
            // table of their own and in the one after the clauses.
            {"EC-Standardparameter",
             0,
             [](NAD_EC5_Params& p) {
                 p.k_cr_solid_glulam = 0.6;
                 p.k_cr_other = 0.9;
             },
             {"\n" + solid_line, "\n" + other_line, "\n " + solid_line, "\n " + other_line},
             {"0.67   f"_cp, "1.00   sonst"}},
            // A German annex set to the two values: its table after the
            // clauses shows them, not the German rule.
            {"Deutschland",
             601,
             [](NAD_EC5_Params& p) {
                 p.k_cr_mode = 1;
                 p.k_cr_solid_glulam = 0.6;
                 p.k_cr_other = 0.9;
             },
             {"\n " + solid_line, "\n " + other_line},
             {"2.0/fv,k"}},
            // The German rule does not print the stored values.
            {"EC-Standardparameter",
             0,
             [](NAD_EC5_Params& p) { p.k_cr_mode = 2; },
             {"\n" + GERMAN_CRACK_RULE + "#END_OF_TEXT\n", "\n" + GERMAN_CRACK_RULE + "#END_OF_TEXT\n\n"},
             {"0.67   f"_cp}},
            // Every other value of the tables comes from the record.
            {"Deutschland",
             0,
             [](NAD_EC5_Params& p) {
                 p.gamma_m_accidental = 1.05;
                 p.gamma_m_fire = 1.1;
                 p.k_mod[2][1] = 0.85;
                 p.k_def[2] = 2.5;
                 p.deflection_limits[2][1] = 250;
                 p.deflection_limits[0][0] = 1500;
                 p.k_shape_slope = 0.08;
                 p.k_shape_max = 1.5;
                 p.ltb_slenderness_factor = 1.2;
                 p.net_deflection_mode = 2;
                 p.gamma_m_gypsum = 1.4;
                 p.use_table_na15 = 0;
                 p.use_na7_hole_plus_1mm = 0;
             },
             {"alle Arten         1.05\n", "alle Arten         1.10\n", " mittel     0.80  0.85  0.65\n",
              "0.60  0.80  2.50\n", "l/1500    l/150\n", "l/300    l/250\n", "1 + 0.08 h/b, jedoch maximal 1.50\n",
              "(2) = 1.20\n",
              " quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n0 0 0 0 0\n"_cp,
              "= 1.40                     Gipskarton, etc.\n",
              " 8.3.2        Tabelle NA.15 nicht anwenden  f╬\\ax╬r"_cp,
              " 8.6          keine Erhöhung des            Bohrlochdurchmessers bei Stahlteilen\n (NA.7)  \n"_cp},
             {"charakteristischer"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.annex) + " " + std::to_string(c.program));
            Activate(c.annex);
            Select_Program(c.program);
            c.change(*NAD_Get_EC5());
            const std::string text = Printed();
            Parse_Back(text);
            for (const std::string& part : c.present) EXPECT_NE(text.find(part), std::string::npos) << part;
            for (const std::string& part : c.absent) EXPECT_EQ(text.find(part), std::string::npos) << part;
        }
    });
}

TEST(Nad_Ec5_Table, OddValuesAndWriteErrorsLeaveAReadableListOrAnErrorReturn) {
    In_Fresh_Process([] {
        Annex_Setup setup;
        // A user annex whose name holds a line end.
        Kit_Write_File(setup.dirs.User_File(1), annex_test::Annex_Header(3, "Zwei\nZeilen", 1));
        NAD_Build_List();
        ASSERT_EQ(NAD_List_Count(), 3);
        NAD_Set_Current_Name(NAD_List_Name(2));
        Kit_Stderr_Of([] { NAD_Activate(); });
        NAD_EC5_Params& p = *NAD_Get_EC5();
        p.gamma_m_glulam = -0.001;
        p.k_def[0] = std::numeric_limits<double>::quiet_NaN();
        p.k_mod[4][2] = std::numeric_limits<double>::infinity();
        p.deflection_limits[1][1] = 1e200;
        p.deflection_limits[0][1] = -0.2;
        const std::string text = Printed();
        Oli_Document document = Parse_Back(text);
        ASSERT_FALSE(document.blocks.empty());
        EXPECT_EQ(text.find("-0.00"), std::string::npos);
        EXPECT_EQ(text.find("l/ -0"), std::string::npos);
        EXPECT_NE(text.find("Brettschichtholz   0.00\n"), std::string::npos);

        // A write that fails at any point ends the block with an error.
        std::size_t writes = 0;
        for (int n = 0;; ++n) {
            Oli_Capture capture;
            int result;
            {
                Failing_Stdio failing(n);
                result = NAD_Print_EC5_Table(capture.File());
            }
            if (result == 0) {
                EXPECT_EQ(capture.Text(), text);
                writes = static_cast<std::size_t>(n);
                break;
            }
            ASSERT_EQ(result, -1) << n;
            ASSERT_LT(n, 500);
        }
        EXPECT_GT(writes, 50u);
        EXPECT_EQ(NAD_Print_EC5_Table(nullptr), -1);
    });
}

// ---- Checks in use and the tables of the parts ---------------------------------

std::map<int, int> Fake_Counts;
int Fake_Count(int code) {
    auto it = Fake_Counts.find(code);
    return it == Fake_Counts.end() ? 0 : it->second;
}

std::vector<std::string> Printer_Calls;
template <char Part>
int Fake_Printer(FILE* file) {
    Printer_Calls.push_back(std::string(1, Part));
    RWB_STDIO_FCT->Fprintf(file, "#SHOWTEXT\n Teil %c\n#END_OF_TEXT\n", Part);
    return Part;
}

// Drawn on the page, every text of the annex tables keeps clear of the
// column rules: within the rows, no ink within 1.2 mm either side of any
// rule ("2.3.1.2(2)P" and "Tabelle NA.1 anwenden" of the clause table among
// them), on every page of the German annex's block.
TEST(Nad_Ec5_Table, CellTextsKeepAGapToTheColumnRules) {
    In_Fresh_Process([] {
        Annex_Setup setup;
        Activate("Deutschland");
      // Once with the annex's switches, once with every clause switch
      // cleared: the cleared texts are the longer ones.
      for (int cleared = 0; cleared < 2; ++cleared) {
        SCOPED_TRACE(cleared ? "Schalter aus" : "Schalter des Anhangs");
        if (cleared) {
            NAD_EC5_Params& p = *NAD_Get_EC5();
            p.use_table_na4 = p.use_table_na15 = p.use_na11_penetration = p.threaded_rods_na = 0;
            p.ltb_na = p.simplified_fastener_method_na = 0;
            p.use_na20_reduction = p.use_na21_sill_increase = p.use_na816_tension_reduction = 0;
            p.use_na7_hole_plus_1mm = 0;
        }
        const std::string list = "/tmp/nad_rules_" + std::to_string(getpid()) + ".oli";
        const std::string png = "/tmp/nad_rules_" + std::to_string(getpid()) + ".png";
        Kit_Write_File(list, Printed());
        const double dpi = 300.0;
        const int margin = static_cast<int>(0.12 / 2.54 * dpi);  // 1.2 mm
        int rules_seen = 0;
        for (int page = 1;; ++page) {
            Oli_Render_Report report;
            if (Oli_Render_Png(list.c_str(), page, dpi, png.c_str(), &report) != OLI_RENDER_OK) break;
            cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
            ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
            const unsigned char* data = cairo_image_surface_get_data(s);
            const int stride = cairo_image_surface_get_stride(s), w = cairo_image_surface_get_width(s),
                      h = cairo_image_surface_get_height(s);
            auto dark = [&](int x, int y) {
                unsigned c = reinterpret_cast<const unsigned*>(data + y * stride)[x] & 0xFFFFFF;
                return (c >> 16) + ((c >> 8) & 255) + (c & 255) < 384;
            };
            // A column rule: a vertical run of ink longer than 1.5 cm.
            const int long_run = static_cast<int>(1.5 / 2.54 * dpi);
            for (int x = margin + 3; x < w - margin - 3; ++x) {
                for (int y = 0; y < h;) {
                    if (!dark(x, y)) {
                        ++y;
                        continue;
                    }
                    int end = y;
                    while (end < h && (dark(x, end) || dark(x - 1, end) || dark(x + 1, end))) ++end;
                    if (end - y >= long_run && !(dark(x - 3, (y + end) / 2) && dark(x + 3, (y + end) / 2) &&
                                                 dark(x - 3, y + 5) && dark(x + 3, y + 5))) {
                        ++rules_seen;
                        for (int row = y; row < end; ++row) {
                            // A horizontal rule crossing it is no text.
                            bool across = true;
                            for (int k = x - margin; k <= x + margin && across; ++k) across = dark(k, row);
                            if (across) continue;
                            for (int k = x - margin; k <= x + margin; ++k)
                                if (std::abs(k - x) > 3 && dark(k, row))
                                    ADD_FAILURE() << "Seite " << page << ": Schrift " << (k - x) * 25.4 / dpi
                                                  << " mm neben der Spaltenlinie bei " << x * 2.54 / dpi << " cm, "
                                                  << row * 2.54 / dpi << " cm von oben";
                        }
                        x += 3;
                        break;
                    }
                    y = end;
                }
            }
            cairo_surface_destroy(s);
        }
        EXPECT_GE(rules_seen, 2);  // the clause table's two rules at least
        std::remove(list.c_str());
        std::remove(png.c_str());
      }
    });
}

struct Fake_Checks {
    Fake_Checks() {
        NAD_Part_Table_Printers printers;
        printers.ec0 = &Fake_Printer<'0'>;
        printers.ec2 = &Fake_Printer<'2'>;
        printers.ec3 = &Fake_Printer<'3'>;
        printers.ec6 = &Fake_Printer<'6'>;
        NAD_Set_Part_Table_Printers(&printers);
        NAD_Set_Check_Count_Function(&Fake_Count);
        Fake_Counts.clear();
        Printer_Calls.clear();
    }
    ~Fake_Checks() {
        NAD_Set_Part_Table_Printers(nullptr);
        NAD_Set_Check_Count_Function(nullptr);
    }
};

TEST(Nad_Part_Tables, EachCheckTypeCodeCountsForItsPartOnly) {
    Fake_Checks fake;
    // Which count each check-type code feeds ('-' none).
    std::map<int, char> part_of;
    for (int code : {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99}) part_of[code] = '2';
    for (int code : {211, 212, 213}) part_of[code] = '3';
    for (int code : {221, 222, 224, 225}) part_of[code] = '5';
    for (int code : {988, 989, 998, 999}) part_of[code] = 'o';
    for (int code = -1; code <= 1000; ++code) {
        Fake_Counts = {{code, 3}};
        const char part = part_of.count(code) ? part_of[code] : '-';
        EXPECT_EQ(NAD_Count_EC2_Checks(), part == '2' ? 3 : 0) << code;
        EXPECT_EQ(NAD_Count_EC3_Checks(), part == '3' ? 3 : 0) << code;
        EXPECT_EQ(NAD_Count_EC5_Checks(), part == '5' ? 3 : 0) << code;
        EXPECT_EQ(NAD_Count_EC6_Checks(), 0) << code;
        EXPECT_EQ(NAD_Count_Other_Checks(), part == 'o' ? 3 : 0) << code;
    }
    // The counts are sums over their codes.
    Fake_Counts = {{41, 1}, {99, 2}, {211, 4}, {213, 1}, {221, 2}, {225, 5}, {988, 1}, {999, 1}};
    EXPECT_EQ(NAD_Count_EC2_Checks(), 3);
    EXPECT_EQ(NAD_Count_EC3_Checks(), 5);
    EXPECT_EQ(NAD_Count_EC5_Checks(), 7);
    EXPECT_EQ(NAD_Count_Other_Checks(), 2);
    // Without a counter no check is in use.
    NAD_Set_Check_Count_Function(nullptr);
    EXPECT_EQ(NAD_Count_EC2_Checks() + NAD_Count_EC3_Checks() + NAD_Count_EC5_Checks() + NAD_Count_Other_Checks(),
              0);
}

TEST(Nad_Part_Tables, OnlyThePartsWithChecksArePrinted) {
    In_Fresh_Process([] {
        Annex_Setup setup;
        Activate("Deutschland");
        Fake_Checks fake;
        struct Case {
            std::map<int, int> counts;
            std::vector<std::string> part_calls;  // by NAD_Print_Part_Tables
            bool ec5_block;
            bool ec0_table;
        };
        const Case cases[] = {
            {{}, {}, false, false},
            {{{988, 2}, {999, 1}}, {}, false, false},
            {{{43, 1}}, {"2"}, false, true},
            {{{212, 1}}, {"3"}, false, true},
            {{{224, 1}}, {}, true, true},
            {{{97, 1}, {224, 2}}, {"2"}, true, true},
            {{{41, 1}, {211, 1}, {221, 1}}, {"2", "3"}, true, true},
        };
        for (const Case& c : cases) {
            Fake_Counts = c.counts;
            Printer_Calls.clear();
            Oli_Capture parts;
            EXPECT_EQ(NAD_Print_Part_Tables(parts.File()), 0);
            EXPECT_EQ(Printer_Calls, c.part_calls);
            const std::string text = parts.Text();
            Parse_Back(text);
            // The EN 1995 block stands after the EN 1992 and 1993 tables.
            std::string expected;
            for (const std::string& part : c.part_calls) expected += "#SHOWTEXT\n Teil " + part + "\n#END_OF_TEXT\n";
            if (c.ec5_block) expected += German_Block();
            EXPECT_EQ(text, expected);

            Printer_Calls.clear();
            Oli_Capture ec0;
            EXPECT_EQ(NAD_Print_EC0_Table_If_Checks(ec0.File()), c.ec0_table ? '0' : 0);
            EXPECT_EQ(Printer_Calls, c.ec0_table ? std::vector<std::string>{"0"} : std::vector<std::string>{});
            EXPECT_EQ(ec0.Text().empty(), !c.ec0_table);
        }
        // Without registered printers the other parts print nothing.
        NAD_Set_Part_Table_Printers(nullptr);
        Fake_Counts = {{41, 1}, {211, 1}};
        Oli_Capture none;
        EXPECT_EQ(NAD_Print_Part_Tables(none.File()), 0);
        EXPECT_EQ(NAD_Print_EC0_Table_If_Checks(none.File()), 0);
        EXPECT_EQ(none.Text(), "");
        // A failed write of the EN 1995 block is reported.
        Fake_Counts = {{221, 1}};
        Oli_Capture failing_file;
        Failing_Stdio failing(3);
        EXPECT_EQ(NAD_Print_Part_Tables(failing_file.File()), -1);
    });
}

}  // namespace
