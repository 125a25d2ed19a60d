// Result tables of the panel's output list: the combination tables with
// their columns and the eccentricity test, the characteristic load cases,
// the anchor forces of the three tables, the sheathing description and the
// fastener capacities; every text parsed back by the list reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogues/vm_annex.h"
#include "output/olireader.h"
#include "output/oliwrite.h"
#include "panel/analysis.h"
#include "panel/paneldata.h"
#include "panel/result_tables.h"
#include "panel/run_reset.h"
#include "platform/cp437.h"
#include "tests/output/oli_fixture.h"
#include "tests/panel/test_run.h"

namespace {

// UTF-8 text of a CP437 list, for readable expectations.
std::string U(const std::string& cp437) { return cp437::To_Utf8(cp437); }

// The tables of a parsed list, in order.
std::vector<Oli_Table_Block> Tables(const Oli_Document& document) {
    std::vector<Oli_Table_Block> tables;
    for (const Oli_Block& block : document.blocks)
        if (block.type == OLI_BLOCK_SHOWTABLE) tables.push_back(*block.table);
    return tables;
}

// All paragraph lines of a parsed list as UTF-8, in order.
std::vector<std::string> Lines(const Oli_Document& document) {
    std::vector<std::string> lines;
    for (const Oli_Block& block : document.blocks)
        for (const Oli_Paragraph& p : block.paragraphs)
            for (const std::string& line : p.lines) lines.push_back(U(line));
    return lines;
}

// The numbers of a table body line (markup pairs dropped; words skipped).
std::vector<double> Numbers(const std::string& line) {
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (static_cast<unsigned char>(line[i]) == 0xCE) {
            ++i;
            plain += ' ';
            continue;
        }
        plain += line[i];
    }
    std::vector<double> numbers;
    const char* p = plain.c_str();
    while (*p) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end != p) {
            numbers.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// Record `record` of group `group` of the table, both in use.
Combination_Record& Used(Combination_Table& table, int group, int record) {
    Combination_Group& g = table.groups[group];
    g.used = 1;
    Combination_Record& r = g.records[record];
    r.used = 1;
    return r;
}
Combination_Record& Design(int group, int record) { return Used(Panel_Data.design_table, group, record); }
Combination_Record& Service(int group, int record) { return Used(Panel_Data.service_table, group, record); }

class Result_Tables : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Panel_Defaults(Panel_Data);
        Vm_Annex_EC5 = nullptr;
        Clear_Eccentricity_Flag(Test_Run());
    }
    // A fresh run after the test: no EN 1995 part in force, nothing of it left.
    void TearDown() override { Reset_Panel_Run(Test_Run()); }
    NAD_EC5_Params annex_{};
};

TEST_F(Result_Tables, DesignTableHasTheSecondSheathingsKmodOnlyWithTwoSheathings) {
    Design(0, 0).f_v = 5.0;
    Design(1, 3).e_left = 2.0;
    Design(1, 4).seismic = 1;
    Design(1, 4).values_a[1] = 1.5;
    for (int two = 0; two <= 1; ++two) {
        Panel_Data.header.sheathing2_on = two;
        Oli_Capture list;
        ASSERT_EQ(Write_ULS_Combination_Table(Test_Run(), list.File()), 0);
        const Oli_Document document = Parse_Back(list.Text());
        const std::vector<Oli_Table_Block> tables = Tables(document);
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].rule_count + 1, two ? 10 : 9);
        ASSERT_EQ(tables[0].body.size(), 3u);
        EXPECT_EQ(U(list.Text()).find("mod,b2") != std::string::npos, two == 1);
        // The seismic mark stands in the last column of the seismic row only.
        EXPECT_EQ(tables[0].body[2].back() == '*' ||
                      tables[0].body[2].find('*') != std::string::npos,
                  true);
        EXPECT_EQ(tables[0].body[0].find('*'), std::string::npos);
        EXPECT_NE(U(list.Text()).find("Schnittgrößenkombinationen für Tragfähigkeitsnachweise"),
                  std::string::npos);
    }
}

TEST_F(Result_Tables, EmptyTablesAndCombinationsLoadedOnlyAtTheRightEdge) {
    // Used records without any load: the design table writes its heading
    // and no rows, the other tables nothing.
    Design(0, 0);
    Service(0, 0);
    {
        Oli_Capture list;
        ASSERT_EQ(Write_ULS_Combination_Table(Test_Run(), list.File()), 0);
        const Oli_Document document = Parse_Back(list.Text());
        EXPECT_NE(U(list.Text()).find("Tragfähigkeitsnachweise"), std::string::npos);
        EXPECT_TRUE(Tables(document).empty());
    }
    // The combination tables mark the run (eccentricity); the test's run.
    const auto sls = [](const Panel_Record&, FILE* f) { return Write_SLS_Combination_Table(Test_Run(), f); };
    for (int (*writer)(const Panel_Record&, FILE*) : {+sls, Write_Anchor_Forces_SLS,
                                 Write_Anchor_Forces_ULS, Write_Anchor_Forces_EQU}) {
        Oli_Capture list;
        EXPECT_EQ(writer(Panel_Data, list.File()), 0);
        EXPECT_EQ(list.Text(), "");
    }
    // A load only at the right end (E_r = 4 kN/m) is a load: the row is
    // listed in the design and the serviceability table with its 4.000.
    Design(0, 0).e_right = 4.0;
    Service(0, 0).e_right = 4.0;
    for (int design = 0; design <= 1; ++design) {
        Oli_Capture list;
        ASSERT_EQ(design ? Write_ULS_Combination_Table(Test_Run(), list.File())
                         : Write_SLS_Combination_Table(Test_Run(), list.File()), 0);
        const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
        ASSERT_EQ(tables.size(), 1u) << design;
        ASSERT_EQ(tables[0].body.size(), 1u) << design;
        // Nr, F_v, E_l, E_r, F_1, F_2 (then the k_mod of the group).
        const std::vector<double> row = Numbers(tables[0].body[0]);
        ASSERT_GE(row.size(), 6u);
        EXPECT_EQ(std::vector<double>(row.begin(), row.begin() + 6), (std::vector<double>{1, 0, 0, 4, 0, 0})) << design;
    }
    // A tiny value is still empty, one just above the limit is not, for
    // each of the five loads.
    Design(0, 1);
    Combination_Record& r = Panel_Data.design_table.groups[0].records[1];
    double* const values[5] = {&r.e_left, &r.e_right, &r.values_a[0], &r.values_a[1], &r.f_v};
    for (double* v : values) {
        *v = 0.0000099;
        EXPECT_TRUE(Combination_Is_Empty(r));
        *v = -0.00002;
        EXPECT_FALSE(Combination_Is_Empty(r));
        *v = 0.0;
    }
}

TEST_F(Result_Tables, ServiceTableHasSixColumnsAndRowsInTableOrder) {
    Service(2, 5).f_v = 3.0;
    Service(0, 7).e_left = 1.25;
    Service(0, 7).values_a[0] = 2.0;
    Panel_Data.service_table.groups[1].records[0].used = 1;  // group not in use
    Panel_Data.service_table.groups[1].records[0].f_v = 9.0;
    Oli_Capture list;
    ASSERT_EQ(Write_SLS_Combination_Table(Test_Run(), list.File()), 0);
    const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].rule_count + 1, 6);
    ASSERT_EQ(tables[0].body.size(), 2u);
    EXPECT_EQ(Numbers(tables[0].body[0]), (std::vector<double>{1, 0, 1.25, 0, 2, 0}));
    EXPECT_EQ(Numbers(tables[0].body[1]), (std::vector<double>{2, 3, 0, 0, 0, 0}));
    EXPECT_NE(U(list.Text()).find("Gebrauchstauglichkeitsnachweise"), std::string::npos);
}

TEST_F(Result_Tables, EccentricityFlagOnlyUnderDinAndStrictlyBeyondASixth) {
    struct Case {
        double width, height, e_left, e_right;
        bool flagged;
    } cases[] = {
        {250.0, 2000.0, 1.0, 0.0, false},   // triangle: exactly W/6 from the middle
        {120.0, 2000.0, 0.0, 3.7, false},   // the same mirrored
        {187.5, 2000.0, 2.2, 0.0, false},
        {300.0, 2000.0, 1.0, 0.5, false},
        {250.0, 2000.0, 1.0, -0.05, true},  // beyond the sixth
        {250.0, 240.0, 1.0, 0.0, true},     // W/6 is more than a sixth of the height
        {250.0, 240.0, 1.0, 1.0, false},    // uniform load: no eccentricity
        {250.0, 240.0, 1.0, -1.0, false},   // no resultant
    };
    for (const Case& c : cases) {
        for (int eurocode = 0; eurocode <= 1; ++eurocode) {
            Set_Panel_Defaults(Panel_Data);
            Vm_Annex_EC5 = eurocode ? &annex_ : nullptr;
            Panel_Data.header.panel_width = c.width;
            Panel_Data.header.panel_height = c.height;
            Design(0, 0).e_left = c.e_left;
            Design(0, 0).e_right = c.e_right;
            Clear_Eccentricity_Flag(Test_Run());
            Oli_Capture list;
            ASSERT_EQ(Write_ULS_Combination_Table(Test_Run(), list.File()), 0);
            EXPECT_EQ(Get_Eccentricity_Flag(Test_Run()) != 0, c.flagged && !eurocode)
                << c.width << " " << c.e_left << " " << c.e_right << " annex " << eurocode;
            // The serviceability table tests the same way.
            Set_Panel_Defaults(Panel_Data);
            Panel_Data.header.panel_width = c.width;
            Panel_Data.header.panel_height = c.height;
            Service(0, 0).e_left = c.e_left;
            Service(0, 0).e_right = c.e_right;
            Clear_Eccentricity_Flag(Test_Run());
            ASSERT_EQ(Write_SLS_Combination_Table(Test_Run(), list.File()), 0);
            EXPECT_EQ(Get_Eccentricity_Flag(Test_Run()) != 0, c.flagged && !eurocode);
        }
    }
}

TEST_F(Result_Tables, CharacteristicForcesWithSnowNameAndImposedLoadDuration) {
    for (Load_Case_Record& lc : Panel_Data.load_cases) lc.active = 0;
    Panel_Data.load_cases[0].active = 1;
    Panel_Data.load_cases[0].e_left = 1.5;
    Panel_Data.load_cases[3].active = 1;
    Panel_Data.load_cases[3].f_v = 2.25;
    std::snprintf(Panel_Data.load_cases[3].remark, PANEL_REMARK_SIZE, "%s", "Dach 50%");
    Panel_Data.fastener_codes.snow_above_1000m = 1;
    {
        Oli_Capture list;
        ASSERT_EQ(Write_Characteristic_Force_Table(Panel_Data, list.File()), 0);
        const Oli_Document document = Parse_Back(list.Text());
        const std::vector<Oli_Table_Block> tables = Tables(document);
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].rule_count + 1, 8);
        ASSERT_EQ(tables[0].body.size(), 2u);
        EXPECT_NE(tables[0].body[0].find("Eigengewicht"), std::string::npos);
        EXPECT_NE(tables[0].body[1].find("Schnee NN>1000m"), std::string::npos);
        EXPECT_NE(tables[0].body[1].find("Dach 50%"), std::string::npos);
        EXPECT_EQ(Numbers(tables[0].body[1])[0], 4);
        EXPECT_EQ(Numbers(tables[0].body[1])[2], 2.25);  // after the 1000 of the name
        EXPECT_EQ(U(list.Text()).find("Lasteinwirkungsdauer"), std::string::npos);
    }
    Panel_Data.load_cases[2].active = 1;
    Panel_Data.load_cases[2].duration_class = 2;
    Oli_Capture list;
    ASSERT_EQ(Write_Characteristic_Force_Table(Panel_Data, list.File()), 0);
    const std::vector<std::string> lines = Lines(Parse_Back(list.Text()));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "LF 3, Nutzlasten Lasteinwirkungsdauer mittel");
}

// Anchor forces of one combination: E_l 2, E_r 1 kN/m, F_r 3, F_i 4, F_v 5 kN
// on a panel 2.5 m wide and 2.4 m high. With a_r = 62.5 cm the five ribs
// stand evenly (0, 0.625, 1.25, 1.875, 2.5 m), so the three inner point
// loads split half and half by their lever arms; a_r = 250 cm gives two
// ribs. Every table takes the trapezoidal line load as the reactions of a
// beam on the two anchors, (2 E_l + E_r) W / 6 and (2 E_r + E_l) W / 6, and
// the horizontal load from both sides: -+ F_v H / W.
struct Anchor_Case {
    const char* name;
    int (*writer)(const Panel_Record&, FILE*);
    double spacing;
    int edge_field;
    double left, right;  // horizontal load from the left
};

TEST_F(Result_Tables, AnchorForcesOfTheThreeTables) {
    const double W = 2.5, H = 2.4, a = 0.625, El = 2, Er = 1, Fr = 3, Fi = 4, Fv = 5;
    const double d = -Fv * H / W;
    const double El2 = El - (El - Er) * a / W, Er2 = Er - (Er - El) * a / W;
    auto full_left = [&](int k) { return (2 * El + Er) * W / 6 + d + Fr + k * Fi / 2; };
    auto full_right = [&](int k) { return (2 * Er + El) * W / 6 - d + Fr + k * Fi / 2; };
    // With the edge-field option the inner bays' line loads and the inner
    // ribs' point loads go down the inner ribs: only the edge bays' line
    // load reaches the anchors.
    auto edge_left = [&]() { return (2 * El + El2) * a / 6 + d + Fr; };
    auto edge_right = [&]() { return (2 * Er + Er2) * a / 6 - d + Fr; };
    const Anchor_Case cases[] = {
        {"ULS", Write_Anchor_Forces_ULS, 62.5, 0, full_left(3), full_right(3)},
        {"ULS two ribs", Write_Anchor_Forces_ULS, 250.0, 0, full_left(0), full_right(0)},
        {"ULS edge field", Write_Anchor_Forces_ULS, 62.5, 1, edge_left(), edge_right()},
        {"ULS edge field two ribs", Write_Anchor_Forces_ULS, 250.0, 1, full_left(0), full_right(0)},
        {"EQU", Write_Anchor_Forces_EQU, 62.5, 0, full_left(3), full_right(3)},
        {"EQU edge field", Write_Anchor_Forces_EQU, 62.5, 1, edge_left(), edge_right()},
        {"SLS", Write_Anchor_Forces_SLS, 62.5, 0, full_left(3), full_right(3)},
        {"SLS two ribs", Write_Anchor_Forces_SLS, 250.0, 0, full_left(0), full_right(0)},
        {"SLS edge field", Write_Anchor_Forces_SLS, 62.5, 1, edge_left(), edge_right()},
    };
    for (const Anchor_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.header.panel_width = 250.0;
        Panel_Data.header.panel_height = 240.0;
        Panel_Data.header.rib_spacing = c.spacing;
        Panel_Data.print_settings.edge_field_line_load_only = c.edge_field;
        Combination_Table* table = c.writer == Write_Anchor_Forces_SLS   ? &Panel_Data.service_table
                                   : c.writer == Write_Anchor_Forces_ULS ? &Panel_Data.design_table
                                                                         : &Panel_Data.equilibrium_table;
        table->groups[2].used = 1;
        Combination_Record& r = table->groups[2].records[6];
        r.used = 1;
        r.e_left = El;
        r.e_right = Er;
        r.values_a[0] = Fr;
        r.values_a[1] = Fi;
        r.f_v = Fv;
        for (int& slot : r.slots) slot = -1;
        r.slots[0] = 0;
        r.slots[1] = 4;
        r.factor_a[0] = 0.9;
        r.factor_a[4] = 1.5;
        r.factor_b[0] = r.factor_b[4] = 1.0;
        Oli_Capture list;
        ASSERT_EQ(c.writer(Panel_Data, list.File()), 0);
        const Oli_Document document = Parse_Back(list.Text());
        const std::vector<Oli_Table_Block> tables = Tables(document);
        ASSERT_EQ(tables.size(), 1u);
        // One row per direction: from the left as entered, from the right
        // with the racking term turned round.
        ASSERT_EQ(tables[0].body.size(), 2u);
        const std::vector<double> from_left = Numbers(tables[0].body[0]);
        const std::vector<double> from_right = Numbers(tables[0].body[1]);
        ASSERT_GE(from_left.size(), 3u);
        ASSERT_GE(from_right.size(), 3u);
        EXPECT_NE(tables[0].body[0].find("links"), std::string::npos);
        EXPECT_NE(tables[0].body[1].find("rechts"), std::string::npos);
        EXPECT_EQ(from_left[0], 1);
        EXPECT_EQ(from_right[0], 1);
        EXPECT_NEAR(from_left[1], c.left, 0.006);
        EXPECT_NEAR(from_left[2], c.right, 0.006);
        EXPECT_NEAR(from_right[1], c.left - 2 * d, 0.006);
        EXPECT_NEAR(from_right[2], c.right + 2 * d, 0.006);
        const std::string text = U(list.Text());
        EXPECT_EQ(text.find("nur der Anteil des Randfeldes") != std::string::npos, c.edge_field == 1);
        EXPECT_EQ(text.find("Punktlasten der Innenrippen gehen über die Innenrippen ab") != std::string::npos,
                  c.edge_field == 1);
        EXPECT_EQ(text.find("Punktlasten der Innenrippen nach ihren Hebelarmen") != std::string::npos,
                  c.edge_field == 0);
        const bool sls = c.writer == Write_Anchor_Forces_SLS;
        EXPECT_NE(text.find(sls ? "Ankerkräfte in den Randrippen für Gebrauchstauglichkeitsnachweise"
                                : "Ankerkräfte in den Randrippen für Tragfähigkeitsnachweise"),
                  std::string::npos);
        // The design-load table says where its forces come from.
        EXPECT_EQ(text.find("eingegebenen Bemessungskombinationen") != std::string::npos,
                  c.writer == Write_Anchor_Forces_ULS);
        if (c.writer == Write_Anchor_Forces_EQU) {
            EXPECT_EQ(tables[0].rule_count + 1, 5);
            EXPECT_NE(tables[0].body[0].find("0.90*LF1 + 1.50*LF5"), std::string::npos);
            EXPECT_NE(tables[0].body[1].find("0.90*LF1 + 1.50*LF5"), std::string::npos);
        } else {
            EXPECT_EQ(tables[0].rule_count + 1, 4);
        }
    }
}

// The two paragraphs of one anchor's governing forces (tension, then
// compression), UTF-8, joined as "<tension>; <compression>" with the second
// paragraph's "Anker <side>: " dropped; "" when missing.
std::string Governing_Line(const std::string& text, const std::string& side) {
    const std::string head = "Anker " + side + ": ";
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return "";
    const std::string tension = text.substr(at, text.find('\n', at) - at);
    const std::size_t next = text.find(head, at + head.size());
    if (next == std::string::npos) return tension;
    return tension + " " + text.substr(next + head.size(), text.find('\n', next) - next - head.size());
}

// A heavier line load on the left, wind of 12 kN on a panel W = 212.5 cm,
// H = 260 cm, EQU combination 0.9 LF2 + 1.5 LF5 with LF2 E_l = 6,
// E_r = 2 kN/m: E_d,l = 5.4, E_d,r = 1.8 kN/m, F_v,d = 18 kN.
//   line load on the anchors: (2 * 5.4 + 1.8) * 2.125 / 6 = 4.4625 kN left,
//                             (2 * 1.8 + 5.4) * 2.125 / 6 = 3.1875 kN right
//   racking: 18 * 2.6 / 2.125 = 22.0235 kN
//   wind from the left:  left 4.4625 - 22.0235 = -17.561, right 25.211
//   wind from the right: left 26.486, right 3.1875 - 22.0235 = -18.836
// The right anchor's tension under the reversed wind (-18.84) is the
// larger; a table in one direction only never prints it.
// Inner point loads F_i = 3 kN: a_r = 62.5 cm gives ribs at 0, 62.5, 125
// and 212.5 cm (last bay 87.5 cm); by lever arms the left anchor takes
// 3 (150 + 87.5) / 212.5 = 3.353 kN, the right 3 (62.5 + 125) / 212.5 =
// 2.647 kN, not 3.00 each.
TEST_F(Result_Tables, AnchorForcesTakeTheWindFromBothSidesAndThePointLoadsByLeverArm) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.header.panel_width = 212.5;
    Panel_Data.header.panel_height = 260.0;
    Panel_Data.header.rib_spacing = 62.5;
    Combination_Record& wind = Used(Panel_Data.equilibrium_table, 0, 0);
    wind.e_left = 5.4;
    wind.e_right = 1.8;
    wind.f_v = 18.0;
    for (int& slot : wind.slots) slot = -1;
    Combination_Record& point = Used(Panel_Data.equilibrium_table, 0, 1);
    point.values_a[1] = 3.0;
    for (int& slot : point.slots) slot = -1;
    Oli_Capture list;
    ASSERT_EQ(Write_Anchor_Forces_EQU(Panel_Data, list.File()), 0);
    const Oli_Document document = Parse_Back(list.Text());
    const std::vector<Oli_Table_Block> tables = Tables(document);
    ASSERT_EQ(tables.size(), 1u);
    // Two rows for the wind, one for the combination without horizontal load.
    ASSERT_EQ(tables[0].body.size(), 3u);
    const std::vector<double> from_left = Numbers(tables[0].body[0]);
    const std::vector<double> from_right = Numbers(tables[0].body[1]);
    const std::vector<double> points = Numbers(tables[0].body[2]);
    ASSERT_GE(from_left.size(), 3u);
    ASSERT_GE(from_right.size(), 3u);
    ASSERT_GE(points.size(), 3u);
    EXPECT_NEAR(from_left[1], -17.56, 0.006);
    EXPECT_NEAR(from_left[2], 25.21, 0.006);
    EXPECT_NEAR(from_right[1], 26.49, 0.006);
    EXPECT_NEAR(from_right[2], -18.84, 0.006);
    EXPECT_EQ(points[0], 2);
    EXPECT_NEAR(points[1], 3.35, 0.006);
    EXPECT_NEAR(points[2], 2.65, 0.006);
    const std::string text = U(list.Text());
    // Without strength combinations there is no compression to give.
    EXPECT_EQ(Governing_Line(text, "links"),
              "Anker links: größter Zug F = -17.56 kN (Tabelle EQU, Nr 1, Horizontalkraft von links); "
              "kein Druck aus Kombinationen der Tragfähigkeit");
    EXPECT_EQ(Governing_Line(text, "rechts"),
              "Anker rechts: größter Zug F = -18.84 kN (Tabelle EQU, Nr 1, Horizontalkraft von rechts); "
              "kein Druck aus Kombinationen der Tragfähigkeit");
}

// "Nur Linienlastanteil des Randfeldes": each anchor takes the line load of
// its own edge bay of the layout. W = 212.5 cm, a_r = 62.5 cm: first bay
// 62.5 cm, last bay 212.5 - 125 = 87.5 cm. A uniform 4 kN/m gives
// 4 * 0.625 / 2 = 1.25 kN on the left and 4 * 0.875 / 2 = 1.75 kN on the
// right anchor (the nominal spacing would give 1.25 on both).
TEST_F(Result_Tables, EdgeFieldShareTakesTheLastBayOfTheLayout) {
    for (int (*writer)(const Panel_Record&, FILE*) : {Write_Anchor_Forces_SLS, Write_Anchor_Forces_ULS, Write_Anchor_Forces_EQU}) {
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.header.panel_width = 212.5;
        Panel_Data.header.panel_height = 260.0;
        Panel_Data.header.rib_spacing = 62.5;
        Panel_Data.print_settings.edge_field_line_load_only = 1;
        Combination_Table& table = writer == Write_Anchor_Forces_SLS   ? Panel_Data.service_table
                                   : writer == Write_Anchor_Forces_ULS ? Panel_Data.design_table
                                                                       : Panel_Data.equilibrium_table;
        Combination_Record& r = Used(table, 1, 3);
        r.e_left = r.e_right = 4.0;
        for (int& slot : r.slots) slot = -1;
        Oli_Capture list;
        ASSERT_EQ(writer(Panel_Data, list.File()), 0);
        const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
        ASSERT_EQ(tables.size(), 1u);
        ASSERT_EQ(tables[0].body.size(), 1u);
        const std::vector<double> numbers = Numbers(tables[0].body[0]);
        ASSERT_GE(numbers.size(), 3u);
        EXPECT_NEAR(numbers[1], 1.25, 0.006);
        EXPECT_NEAR(numbers[2], 1.75, 0.006);
        const std::string text = U(list.Text());
        // Entered design combinations prove no freedom from tension; the
        // equilibrium table names itself.
        const char* expected = writer == Write_Anchor_Forces_ULS
                                   ? "kleinste Kraft F = 1.25 kN (Nr 1) aus den eingegebenen Kombinationen"
                               : writer == Write_Anchor_Forces_EQU ? "kein Zug, kleinste Kraft F = 1.25 kN (Tabelle EQU, Nr 1)"
                                                                   : "kein Zug, kleinste Kraft F = 1.25 kN (Nr 1)";
        EXPECT_NE(Governing_Line(text, "links").find(expected), std::string::npos) << Governing_Line(text, "links");
    }
}

// A load case with a horizontal force (wind) may act without its vertical
// parts: for an anchor's tension they count only where they lift, for its
// compression only where they press; the compression comes from the
// strength combinations, the tension from the equilibrium table.
// Panel W = 250 cm, H = 260 cm, ribs at 62.5 cm (no inner point loads);
// LF1 (permanent) E = 8 kN/m, LF5 (wind) F_v = 10 kN with E_w on the chord.
// Uniform line loads give W/2 = 1.25 m to each anchor; the racking term
// of 1.5 x 10 kN is 15 x 2.6 / 2.5 = 15.6 kN.
//   EQU 0.9 LF1 + 1.5 LF5, wind from the left, left anchor:
//     0.9 x 8 x 1.25 - 15.6 = -6.60 kN; with E_w = +0.8 (pressing) the
//     1.5 x 0.8 x 1.25 = 1.5 kN do not count (not -5.10); with
//     E_w = -0.8 (suction) they lift: -6.60 - 1.5 = -8.10 kN.
//   EQU 1.1 LF1 + 1.5 LF5: 1.1 x 8 x 1.25 - 15.6 = -4.60 (less tension).
//   Strength 1.35 LF1 + 1.5 LF5, wind from the right, left anchor:
//     1.35 x 8 x 1.25 + 15.6 = 29.10 kN, with E_w = +0.8 plus 1.5 = 30.60
//     kN; with E_w = -0.8 the suction does not count (29.10, not 27.60).
//     The equilibrium table's 1.1 would give only 26.60 kN.
TEST_F(Result_Tables, AnchorTensionAndCompressionTakeTheWindsVerticalPartsWhereTheyAct) {
    struct Case {
        const char* what;
        double wind_e;
        double tension;      // left anchor, EQU row 0.9 LF1 + 1.5 LF5 from the left
        double compression;  // largest of the strength combination
    };
    const Case cases[] = {
        {"wind pressing on the chord", 0.8, -6.60, 30.60},
        {"wind suction", -0.8, -8.10, 29.10},
        {"wind without vertical part", 0.0, -6.60, 29.10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.input_mode = 1;
        Panel_Data.header.panel_width = 250.0;
        Panel_Data.header.panel_height = 260.0;
        Panel_Data.header.rib_spacing = 62.5;
        Load_Case_Record& g = Panel_Data.load_cases[0];
        g.active = 1;
        g.e_left = g.e_right = 8.0;
        Load_Case_Record& w = Panel_Data.load_cases[4];
        w.active = 1;
        w.f_v = 10.0;
        w.e_left = w.e_right = k.wind_e;
        // A combination of LF1 with factor gf and of LF5 with 1.5, its
        // values the sums the builders form.
        auto fill = [&](Combination_Record& r, double gf) {
            for (int& slot : r.slots) slot = -1;
            r.slots[0] = 0;
            r.slots[1] = 4;
            r.factor_a[0] = gf;
            r.factor_b[0] = 1.0;
            r.factor_a[4] = 1.5;
            r.factor_b[4] = 1.0;
            r.e_left = r.e_right = gf * 8.0 + 1.5 * k.wind_e;
            r.f_v = 15.0;
            r.duration_class = 3;
        };
        fill(Used(Panel_Data.equilibrium_table, 0, 0), 1.1);
        fill(Used(Panel_Data.equilibrium_table, 0, 1), 0.9);
        fill(Design(0, 0), 1.35);
        Panel_Data.design_table.groups[0].duration_class = 3;
        Oli_Capture list;
        ASSERT_EQ(Write_Anchor_Forces_EQU(Panel_Data, list.File()), 0);
        const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
        ASSERT_EQ(tables.size(), 1u);
        ASSERT_EQ(tables[0].body.size(), 4u);
        const std::vector<double> row = Numbers(tables[0].body[2]);  // 0.9 LF1 + 1.5 LF5 from the left
        ASSERT_GE(row.size(), 3u);
        EXPECT_NEAR(row[1], k.tension, 0.006);
        const std::string text = U(list.Text());
        char expected[240];
        std::snprintf(expected, sizeof expected,
                      "Anker links: größter Zug F = %.2f kN (Tabelle EQU, Nr 2, Horizontalkraft von links); "
                      "größter Druck F = %.2f kN (Kombination der Tragfähigkeit 1.35*LF1 + 1.00*1.50*LF5 / kurz, "
                      "Horizontalkraft von rechts)",
                      k.tension, k.compression);
        EXPECT_EQ(Governing_Line(text, "links"), expected);
        EXPECT_NE(text.find("ihre vertikalen Anteile zählen jeder für sich für den Zug nur abhebend, für den Druck nur "
                            "drückend"),
                  std::string::npos);
    }
}

// The anchors of a wind load case taken part by part, and from the right as
// its mirror image. Panel W = 250 cm, H = 250 cm, ribs at 62.5 cm; LF1 G
// 3 kN/m; LF5 wind F_v 10 kN with its own vertical parts. Rows: EQU
// 0.9 LF1 + 1.5 LF5 (tension) and the strength combination 1.35 LF1 +
// 1.5 LF5 (compression). Racking 1.5 x 10 x 2.5 / 2.5 = 15 kN; G on each
// anchor 0.9 x 3 x 1.25 = 3.375 kN (EQU), 1.35 x 3 x 1.25 = 5.0625 kN.
// The wind's line load 1.5 E on a stretch x0 .. x1 goes to the anchors by
// the lever arms (W - x) / W and x / W.
//  a) E = -2 kN/m, F_c,r = +2 kN: the line load lifts, -3 x 1.25 = -3.75
//     kN on each anchor; the edge-rib load presses, +3 kN on each.
//     Tension from the left, left anchor: 3.375 - 15 - 3.75 = -15.375
//     (the parts summed first, -0.75, would give -12.375). Compression
//     from the right, left anchor: 5.0625 + 15 + 3 = 23.0625 (not 20.06).
//     The mirror: from the right the right anchor alike.
//  b) E from -3 to +3 kN/m, 1.5 E = -4.5 .. +4.5, zero at 1.25 m. Lifting
//     stretch 0 .. 1.25 m, q = -4.5 (1 - u), u = x / 1.25:
//       on the left anchor  -4.5 x 1.25 x int (1 - u)(1 - u/2) du
//                           = -5.625 x 5/12 = -2.34375 kN,
//       on the right anchor -5.625 x int (1 - u) u/2 du = -0.46875 kN;
//     the pressing stretch the mirror of it (+0.46875 left, +2.34375
//     right). Tension from the left, left anchor: 3.375 - 15 - 2.34375 =
//     -13.96875 (summed first: -1.875, giving -13.50). From the right the
//     wind's mirror (E +3 .. -3) lifts the right end: the right anchor
//     3.375 - 15 - 2.34375 = -13.96875 (without the mirror -0.46875 only:
//     -12.09). Compression from the right, left anchor: the mirror presses
//     the left end, 5.0625 + 15 + 2.34375 = 22.40625 (without the mirror
//     +0.46875: 20.53); from the left, right anchor, the same.
//  c) E from +3 to -3 kN/m entered: from the left its lifting stretch lies
//     at the right end, the left anchor takes -0.46875: 3.375 - 15 -
//     0.46875 = -12.09375; from the right (mirrored, E -3 .. +3) the right
//     anchor alike. Compression from the right, left anchor: the mirror
//     presses the right end, 5.0625 + 15 + 0.46875 = 20.53125.
TEST_F(Result_Tables, AnchorsTakeEachVerticalPartOnItsOwnAndTheWindFromTheRightMirrored) {
    struct Case {
        const char* what;
        double e_left, e_right, f_c_right;
        double tension_left_from_left, tension_right_from_right;
        double compression_left, compression_right;
    };
    const Case cases[] = {
        {"suction with a pressing edge-rib load", -2.0, -2.0, 2.0, -15.375, -15.375, 23.0625, 23.0625},
        {"line load changing its sign", -3.0, 3.0, 0.0, -13.96875, -13.96875, 22.40625, 22.40625},
        {"the same line load entered the other way round", 3.0, -3.0, 0.0, -12.09375, -12.09375, 20.53125, 20.53125},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.input_mode = 1;
        Panel_Data.header.panel_width = 250.0;
        Panel_Data.header.panel_height = 250.0;
        Panel_Data.header.rib_spacing = 62.5;
        Load_Case_Record& g = Panel_Data.load_cases[0];
        g.active = 1;
        g.e_left = g.e_right = 3.0;
        Load_Case_Record& w = Panel_Data.load_cases[4];
        w.active = 1;
        w.f_v = 10.0;
        w.e_left = k.e_left;
        w.e_right = k.e_right;
        w.f_c_right = k.f_c_right;
        auto fill = [&](Combination_Record& r, double gf) {
            for (int& slot : r.slots) slot = -1;
            r.slots[0] = 0;
            r.slots[1] = 4;
            r.factor_a[0] = gf;
            r.factor_b[0] = 1.0;
            r.factor_a[4] = 1.5;
            r.factor_b[4] = 1.0;
            r.e_left = gf * 3.0 + 1.5 * k.e_left;
            r.e_right = gf * 3.0 + 1.5 * k.e_right;
            r.values_a[0] = 1.5 * k.f_c_right;
            r.f_v = 15.0;
            r.duration_class = 3;
        };
        fill(Used(Panel_Data.equilibrium_table, 0, 0), 0.9);
        fill(Design(0, 0), 1.35);
        Panel_Data.design_table.groups[0].duration_class = 3;
        Oli_Capture list;
        ASSERT_EQ(Write_Anchor_Forces_EQU(Panel_Data, list.File()), 0);
        const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
        ASSERT_EQ(tables.size(), 1u);
        ASSERT_EQ(tables[0].body.size(), 2u);
        const std::vector<double> from_left = Numbers(tables[0].body[0]);
        const std::vector<double> from_right = Numbers(tables[0].body[1]);
        ASSERT_GE(from_left.size(), 3u);
        ASSERT_GE(from_right.size(), 3u);
        EXPECT_NEAR(from_left[1], k.tension_left_from_left, 0.006);
        EXPECT_NEAR(from_right[2], k.tension_right_from_right, 0.006);
        const std::string text = U(list.Text());
        char expected[400];
        std::snprintf(expected, sizeof expected,
                      "Anker links: größter Zug F = %.2f kN (Tabelle EQU, Nr 1, Horizontalkraft von links); "
                      "größter Druck F = %.2f kN (Kombination der Tragfähigkeit 1.35*LF1 + 1.00*1.50*LF5 / kurz, "
                      "Horizontalkraft von rechts)",
                      k.tension_left_from_left, k.compression_left);
        EXPECT_EQ(Governing_Line(text, "links"), expected);
        std::snprintf(expected, sizeof expected,
                      "Anker rechts: größter Zug F = %.2f kN (Tabelle EQU, Nr 1, Horizontalkraft von rechts); "
                      "größter Druck F = %.2f kN (Kombination der Tragfähigkeit 1.35*LF1 + 1.00*1.50*LF5 / kurz, "
                      "Horizontalkraft von links)",
                      k.tension_right_from_right, k.compression_right);
        EXPECT_EQ(Governing_Line(text, "rechts"), expected);
        // The list says how the parts and the other side were taken.
        EXPECT_NE(text.find("Vertikale Anteile: die Linienlast (bei Vorzeichenwechsel ihr abhebender und ihr "
                            "drückender Abschnitt), die Lasten der Randrippen, die Lasten der Innenrippen"),
                  std::string::npos);
        EXPECT_NE(text.find("Horizontalkraft in Gegenrichtung: Lastfälle mit Horizontalkraft an der Tafelmitte gespiegelt"),
                  std::string::npos);
    }
}

// From the right, the inner ribs' loads of a wind load case stand at the
// mirror images of the inner ribs' axes. W = 212.5 cm, ribs at 0, 62.5,
// 125 and 212.5 cm; EQU 1.5 LF5 with F_c,i = -2 kN (lifting, -3 kN per
// inner rib) and F_v 4 kN (H 212.5: racking 6 kN). From the left the
// right anchor takes -3 (62.5 + 125) / 212.5 = -2.647 kN and is pressed
// by 6 kN: 3.353 stays a compression, for which the lifting loads are
// favourable and count 0 (EN 1990, gamma_Q,inf = 0): 6.000; the left anchor
// -3 (150 + 87.5) / 212.5 - 6 = -9.353. From the right, mirrored, the ribs'
// loads stand at 150 and 87.5 cm: the right anchor takes -3 (150 + 87.5) /
// 212.5 - 6 = -9.353 (as entered only -8.647), the left one 6.000.
TEST_F(Result_Tables, InnerRibLoadsOfTheWindFromTheRightStandMirrored) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.input_mode = 1;
    Panel_Data.header.panel_width = 212.5;
    Panel_Data.header.panel_height = 212.5;
    Panel_Data.header.rib_spacing = 62.5;
    Load_Case_Record& w = Panel_Data.load_cases[4];
    w.active = 1;
    w.f_v = 4.0;
    w.f_c_inner = -2.0;
    Combination_Record& r = Used(Panel_Data.equilibrium_table, 0, 0);
    for (int& slot : r.slots) slot = -1;
    r.slots[0] = 4;
    r.factor_a[4] = 1.5;
    r.factor_b[4] = 1.0;
    r.values_a[1] = -3.0;
    r.f_v = 6.0;
    Oli_Capture list;
    ASSERT_EQ(Write_Anchor_Forces_EQU(Panel_Data, list.File()), 0);
    const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].body.size(), 2u);
    const std::vector<double> from_left = Numbers(tables[0].body[0]);
    const std::vector<double> from_right = Numbers(tables[0].body[1]);
    ASSERT_GE(from_left.size(), 3u);
    ASSERT_GE(from_right.size(), 3u);
    EXPECT_NEAR(from_left[1], -9.353, 0.006);
    EXPECT_NEAR(from_left[2], 6.0, 0.006);
    EXPECT_NEAR(from_right[1], 6.0, 0.006);
    EXPECT_NEAR(from_right[2], -9.353, 0.006);
}

// The equilibrium table counts each variable part for what its anchor is:
// the lifting parts for a pulled anchor, the pressing ones for a pressed
// one. W = 250 cm, H = 260 cm; LF2 4 kN/m, LF3 3.2 kN/m (pressing), LF4
// active without loads, LF5 F_v 10 kN. Shares on each anchor: G 1.1 x 4 x
// 2.5 / 2 = 5.50 (0.9: 4.50), Q 1.5 x 3.2 x 1.25 = 6.00, racking 1.5 x 10 x
// 2.6 / 2.5 = 15.60.
//  Nr 1, 1.10*LF2 + 1.50*LF3 + 1.50*LF5 from the left: left anchor 5.50 -
//     15.60 = -10.10 (Q favourable, 0); right anchor 5.50 + 15.60 + 6.00 =
//     27.10 (Q unfavourable; the lifting rule would give 21.10).
//  Nr 2, the same with 1.50*LF4: LF4 has no load, the figures are those of
//     Nr 1, and the row says so.
//  Nr 3, 0.90*LF2 + 1.50*LF3: both anchors 4.50 + 6.00 = 10.50.
TEST_F(Result_Tables, EquilibriumAnchorsCountEachVariablePartForTheirOwnSign) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.input_mode = 1;
    Panel_Data.header.panel_width = 250.0;
    Panel_Data.header.panel_height = 260.0;
    Panel_Data.header.rib_spacing = 62.5;
    const double e[PANEL_LOAD_CASES] = {0.0, 4.0, 3.2, 0.0, 0.0, 0.0};
    for (int k : {1, 2, 3, 4}) {
        Load_Case_Record& lc = Panel_Data.load_cases[k];
        lc.active = 1;
        lc.e_left = lc.e_right = e[k];
    }
    Panel_Data.load_cases[4].f_v = 10.0;
    struct Row {
        double g;
        std::vector<int> variable;  // load cases with 1.5
    } const rows[] = {{1.1, {2, 4}}, {1.1, {2, 3, 4}}, {0.9, {2}}};
    for (int i = 0; i < 3; ++i) {
        Combination_Record& r = Used(Panel_Data.equilibrium_table, 0, i);
        for (int& slot : r.slots) slot = -1;
        r.slots[0] = 1;
        r.factor_a[1] = rows[i].g;
        r.factor_b[1] = 1.0;
        r.e_left = rows[i].g * 4.0;
        int n = 1;
        for (int k : rows[i].variable) {
            r.slots[n++] = k;
            r.factor_a[k] = 1.5;
            r.factor_b[k] = 1.0;
            r.e_left += 1.5 * e[k];
            r.f_v += 1.5 * Panel_Data.load_cases[k].f_v;
        }
        r.e_right = r.e_left;
    }
    Oli_Capture list;
    ASSERT_EQ(Write_Anchor_Forces_EQU(Panel_Data, list.File()), 0);
    const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].body.size(), 5u);
    struct Expected {
        double number, left, right;
        const char* formula;
    } const expected[] = {
        {1, -10.10, 27.10, "1.10*LF2 + 1.50*LF3 + 1.50*LF5"},
        {1, 27.10, -10.10, "1.10*LF2 + 1.50*LF3 + 1.50*LF5"},
        {2, -10.10, 27.10, "1.10*LF2 + 1.50*LF3 + 1.50*LF4 + 1.50*LF5 (wie Nr 1)"},
        {2, 27.10, -10.10, "1.10*LF2 + 1.50*LF3 + 1.50*LF4 + 1.50*LF5 (wie Nr 1)"},
        {3, 10.50, 10.50, "0.90*LF2 + 1.50*LF3"},
    };
    for (int i = 0; i < 5; ++i) {
        const std::vector<double> row = Numbers(tables[0].body[i]);
        ASSERT_GE(row.size(), 3u) << i;
        EXPECT_EQ(row[0], expected[i].number) << i;
        EXPECT_NEAR(row[1], expected[i].left, 0.004) << i;
        EXPECT_NEAR(row[2], expected[i].right, 0.004) << i;
        EXPECT_NE(tables[0].body[i].find(expected[i].formula), std::string::npos) << tables[0].body[i];
    }
    EXPECT_EQ(tables[0].body[0].find("wie Nr"), std::string::npos);
    EXPECT_EQ(tables[0].body[4].find("wie Nr"), std::string::npos);
    const std::string text = U(list.Text());
    EXPECT_NE(text.find("für den Zug nur abhebend, für den Druck nur drückend"), std::string::npos);
    EXPECT_NE(text.find("Anker links: größter Zug F = -10.10 kN (Tabelle EQU, Nr 1, Horizontalkraft von links);"),
              std::string::npos);
}

// Entered combinations keep their vertical loads from the right, and the
// list says so. W = H = 250 cm; F_v,d 15, E_d -2.0 -> +1.0, F_d,Rand -1.0:
// line load shares by lever arm, left (2 E_l + E_r) W / 6 = -3 x 2.5 / 6 =
// -1.25, right (2 E_r + E_l) W / 6 = 0; racking 15 x 2.5 / 2.5 = 15.
//  from the left:  left -15 - 1.25 - 1 = -17.25, right 15 + 0 - 1 = 14.00;
//  from the right as entered: left 15 - 1.25 - 1 = 12.75, right -15 - 1 =
//  -16.00 (the mirrored entry, E 1.0 -> -2.0, would give -17.25 there).
// The text beside the table quotes the table's figure: F_v 8.625 alone
// gives -8.625 on the pulled anchor, printed -8.63 (half away from zero)
// in the table and in the text.
TEST_F(Result_Tables, EnteredCombinationsTakeTheirVerticalLoadsAsEnteredFromTheRightAndSaySo) {
    struct Case {
        const char* what;
        double f_v, e_left, e_right, f_edge;
        double left_from_left, right_from_left, left_from_right, right_from_right;
        const char* tension_left;
        const char* tension_right;
    } const cases[] = {
        {"the row of the note", 15.0, -2.0, 1.0, -1.0, -17.25, 14.00, 12.75, -16.00, "-17.25", "-16.00"},
        {"a figure on the half", 8.625, 0.0, 0.0, 0.0, -8.625, 8.625, 8.625, -8.625, "-8.63", "-8.63"},
    };
    for (const Case& k : cases) {
        for (int service = 0; service <= 1; ++service) {
            SCOPED_TRACE(std::string(k.what) + (service ? " SLS" : " ULS"));
            Set_Panel_Defaults(Panel_Data);
            Panel_Data.input_mode = 0;
            Panel_Data.header.panel_width = 250.0;
            Panel_Data.header.panel_height = 250.0;
            Combination_Record& r = service ? Service(0, 0) : Design(0, 0);
            r.f_v = k.f_v;
            r.e_left = k.e_left;
            r.e_right = k.e_right;
            r.values_a[0] = k.f_edge;
            Oli_Capture list;
            ASSERT_EQ((service ? Write_Anchor_Forces_SLS : Write_Anchor_Forces_ULS)(Panel_Data, list.File()), 0);
            const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
            ASSERT_EQ(tables.size(), 1u);
            ASSERT_EQ(tables[0].body.size(), 2u);
            const std::vector<double> from_left = Numbers(tables[0].body[0]);
            const std::vector<double> from_right = Numbers(tables[0].body[1]);
            ASSERT_GE(from_left.size(), 3u);
            ASSERT_GE(from_right.size(), 3u);
            EXPECT_NEAR(from_left[1], k.left_from_left, 0.0051);
            EXPECT_NEAR(from_left[2], k.right_from_left, 0.0051);
            EXPECT_NEAR(from_right[1], k.left_from_right, 0.0051);
            EXPECT_NEAR(from_right[2], k.right_from_right, 0.0051);
            const std::string text = U(list.Text());
            EXPECT_NE(text.find("F╬\\v,d╬r > 0 von links, < 0 von rechts, jede auch in Gegenrichtung mit den vertikalen "
                                "Lasten wie eingegeben (nicht gespiegelt); andere vertikale Lasten der Gegenrichtung "
                                "als eigene Kombination eingeben"),
                      std::string::npos);
            EXPECT_NE(text.find("Anker links: größter Zug F = " + std::string(k.tension_left) + " kN (Nr 1, "
                                "Horizontalkraft von links)"),
                      std::string::npos);
            EXPECT_NE(text.find("Anker rechts: größter Zug F = " + std::string(k.tension_right) + " kN (Nr 1, "
                                "Horizontalkraft von rechts)"),
                      std::string::npos);
            // The table's cell holds the same text as the line beside it.
            EXPECT_NE(tables[0].body[0].find(k.tension_left), std::string::npos);
        }
    }
}

// Entered design combinations (design-load mode) are taken as one block;
// without a tension among them the line says what the table's note says,
// never "kein Zug". 0.9 x G on W = 250 cm with G = 3.2 kN/m and 2.4 kN wind
// (H 260): 0.9 x 3.2 x 1.25 - 2.4 x 2.6 / 2.5 = 3.6 - 2.496 = 1.104 kN.
TEST_F(Result_Tables, EnteredDesignCombinationsClaimNoFreedomFromTension) {
    Panel_Data.header.panel_width = 250.0;
    Panel_Data.header.panel_height = 260.0;
    Panel_Data.header.rib_spacing = 62.5;
    Combination_Record& r = Design(0, 0);
    for (int& slot : r.slots) slot = -1;
    r.e_left = r.e_right = 0.9 * 3.2;
    r.f_v = 2.4;
    Oli_Capture list;
    ASSERT_EQ(Write_Anchor_Forces_ULS(Panel_Data, list.File()), 0);
    const std::string line = Governing_Line(U(list.Text()), "links");
    EXPECT_EQ(line.find("kein Zug"), std::string::npos) << line;
    EXPECT_NE(line.find("kleinste Kraft F = 1.10 kN (Nr 1, Horizontalkraft von links) aus den eingegebenen "
                        "Kombinationen; Zugfreiheit nur mit einer Kombination mit günstig wirkender ständiger Last"),
              std::string::npos)
        << line;
}

// A tension from entered design combinations is no proof of the largest
// tension either: 1.35 G with G = 3.2 kN/m on W = 250 cm and 8 kN wind (H
// 260): 4.32 x 1.25 - 8 x 2.6 / 2.5 = 5.40 - 8.32 = -2.92 kN, where 0.9 G
// would give 3.60 - 8.32 = -4.72 kN. The line carries the reservation on
// both anchors, the right one from the right.
TEST_F(Result_Tables, EnteredDesignCombinationsClaimNoLargestTension) {
    Panel_Data.header.panel_width = 250.0;
    Panel_Data.header.panel_height = 260.0;
    Panel_Data.header.rib_spacing = 62.5;
    Combination_Record& r = Design(0, 0);
    for (int& slot : r.slots) slot = -1;
    r.e_left = r.e_right = 1.35 * 3.2;
    r.f_v = 8.0;
    Oli_Capture list;
    ASSERT_EQ(Write_Anchor_Forces_ULS(Panel_Data, list.File()), 0);
    const std::string text = U(list.Text());
    for (const char* side : {"links", "rechts"}) {
        const std::string line = Governing_Line(text, side);
        char expected[240];
        std::snprintf(expected, sizeof expected,
                      "größter Zug F = -2.92 kN (Nr 1, Horizontalkraft von %s) aus den eingegebenen Kombinationen; "
                      "der größte Zug nur mit einer Kombination mit günstig wirkender ständiger Last",
                      side);
        EXPECT_NE(line.find(expected), std::string::npos) << line;
    }
}

TEST_F(Result_Tables, JointsTakeSingularAndPluralForms) {
    struct Case {
        double horizontal, vertical;
        const char* line;
    } cases[] = {
        {3, 1, "3 horizontale, 1 vertikaler Stöße"},
        {1, 1, "1 horizontaler, 1 vertikaler Stoß"},
        {1, 2, "1 horizontaler, 2 vertikale Stöße"},
        {2, 0, "2 horizontale Stöße"},
        {1, 0, "1 horizontaler Stoß"},
        {0, 1, "1 vertikaler Stoß"},
        {0, 4, "4 vertikale Stöße"},
    };
    for (const Case& c : cases) {
        Panel_Data.sheathing_values.horizontal_joints[0] = c.horizontal;
        Panel_Data.sheathing_values.vertical_joints[0] = c.vertical;
        Oli_Capture list;
        ASSERT_EQ(Write_Sheathing_And_Fasteners(Panel_Data, list.File(), 0), 0);
        const std::vector<std::string> lines = Lines(Parse_Back(list.Text()));
        bool found = false;
        for (const std::string& line : lines) found = found || line == c.line;
        EXPECT_TRUE(found) << c.line;
    }
}

TEST_F(Result_Tables, SheathingDescriptionIsSpelledCorrectly) {
    Panel_Data.header.sheathing2_on = 0;
    Panel_Data.fastener_codes.fastener_kind[0] = 0;  // nail
    Panel_Data.sheathing_ints.saturated_timber[0] = 1;
    Panel_Data.sheathing_values.horizontal_joints[0] = 2;
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    Panel_Data.free_materials[0].material_kind = 3;  // a kind without a name
    std::snprintf(Panel_Data.free_materials[0].name, sizeof Panel_Data.free_materials[0].name, "%s",
                  "Platte X");
    Oli_Capture list;
    ASSERT_EQ(Write_Sheathing_And_Fasteners(Panel_Data, list.File(), 0), 0);
    const std::string text = U(list.Text());
    Parse_Back(list.Text());
    for (const char* wrong : {"ensprech", "Stösse", "Fasersätigung", "Nutzunks", "Scheibeanspruchung",
                              "sind entsprechend sind"})
        EXPECT_EQ(text.find(wrong), std::string::npos) << wrong;
    for (const char* right :
         {"Einseitige Beplankung", "Die Berechnung erfolgt entsprechend DIN 1052:2008, 8.7",
          "Stöße sind entsprechend DIN EN 1995-1-1, 10.8.1 und 10.8.2 auszuführen",
          ", Bauholz mit Fasersättigung", "Benutzerdefinierte Parameter  Platte X",
          "Nutzungsklasse", "Scheibenbeanspruchung", "Zug f╬\\t,k╬r"})
        EXPECT_NE(text.find(right), std::string::npos) << right;
    // Six small tables of the free material, without unit lines.
    const std::vector<Oli_Table_Block> tables = Tables(Parse_Back(list.Text()));
    ASSERT_EQ(tables.size(), 6u);
    for (const Oli_Table_Block& t : tables) EXPECT_FALSE(t.has_unit_line);
    EXPECT_EQ(tables[4].body.size(), 5u);  // k_mod by load-duration class
}

TEST_F(Result_Tables, FastenerLineByKindAndMethodLine) {
    struct Case {
        int kind;
        int method, annex_mode;
        const char* expected;    // a line of the description
        const char* absent;      // a text that must not be there, or ""
    } cases[] = {
        {16, 0, 1, "Vorgebohrt mit Bohrlochdurchmesser ≤ Kerndurchmesser", ""},
        {16, 0, 1, "Vereinfachter Nachweis nach NA.8.2.4", ""},
        {0, 0, 0, "Vereinfachter Nachweis nach DIN 1052:2008, 12.2(2), Abstand a╬\\v╬r = 50 mm, 2-reihig", "l╬\\ef"},
        {11, 1, 1, "aus rostfreiem Stahl, vorgebohrt", ""},
        {11, 1, 0, "Genauer Nachweis nach DIN 1052:2008, Anhang G.2", ""},
        {13, 1, 1, "Unterlegscheibe d = 12 mm", "l╬\\ef"},
        {15, 2, 1, "gepresste Unterlegscheibe d = 12 mm", ""},
        {14, 2, 1, "Unterlegscheibe d = 12 mm", "gepresste"},
        {1, 1, 1, "br = 4.5 mm", "Unterlegscheibe"},
        {2, 1, 1, "M╬\\yk╬r im Gewindeteil auf 50% abgem.", ""},
        {29, 2, 1, "Bemessungswerte-Verfahren", "x 45"},
    };
    for (const Case& c : cases) {
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.header.sheathing2_on = 0;
        Panel_Data.header.annex_mode = c.annex_mode;
        Panel_Data.header.with_washer[0] = 1;
        Panel_Data.header.washer_kind[0] = 1;
        Panel_Data.sheathing_values.washer_diameter[0] = 12.0;
        Panel_Data.sheathing_values.fastener_head_diameter[0] = 4.5;
        Panel_Data.fastener_codes.fastener_kind[0] = static_cast<unsigned int>(c.kind);
        Panel_Data.fastener_codes.stainless_steel[0] = 1;
        Panel_Data.fastener_codes.predrilled[0] = 1;
        Panel_Data.sheathing_ints.predrilled_small[0] = 1;
        Panel_Data.sheathing_ints.verification_method[0] = c.method;
        Panel_Data.fastener_codes.fastener_rows[0] = 1;  // two rows
        Oli_Capture list;
        ASSERT_EQ(Write_Sheathing_And_Fasteners(Panel_Data, list.File(), 0), 0);
        const std::string text = U(list.Text());
        Parse_Back(list.Text());
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.kind << ": " << c.expected;
        if (c.absent[0]) {
            EXPECT_EQ(text.find(c.absent), std::string::npos) << c.kind << ": " << c.absent;
        }
    }
}

TEST_F(Result_Tables, FastenerCapacitiesStopWhenTheFastenerEndsInTheSheathing) {
    Panel_Data.sheathing_values.fastener_length[0] = 10.0;  // shorter than the 12 mm board
    Oli_Capture list;
    ASSERT_EQ(Write_Fastener_Capacities(Panel_Data, list.File(), 0), 0);
    const std::vector<std::string> lines = Lines(Parse_Back(list.Text()));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Verbindungsmittel endet in der Beplankung"), std::string::npos);
    EXPECT_EQ(U(list.Text()).find("Maßgebend"), std::string::npos);
}

TEST_F(Result_Tables, FastenerCapacityLineNamesTheEquationOnce) {
    Panel_Data.sheathing_ints.verification_method[0] = 1;
    // The chapter prints the design of the racking check's governing
    // combination (group 0, record 0 here), whatever was designed last.
    Panel_Data.design_table.groups[0].used = 1;
    Panel_Data.design_table.groups[0].duration_class = 3;
    Panel_Data.design_table.groups[0].records[0].used = 1;
    Panel_Data.design_table.groups[0].records[0].position = 1;
    Panel_Data.design_table.groups[0].records[0].f_v = 5.0;  // a combination with a load
    Panel_Data.results.fastener_pair = {0, 0};
    Panel_Data.results.connection_results[0][0].f_v_rd = 111.1;
    Vm_Result& r = Panel_Data.results.fastener_results[0][0];
    r.f_v_rk = 1234.5;
    r.f_v_rd = 987.6;
    r.gamma_m_pin = 1.3;
    r.equation = 3;
    Oli_Capture list;
    ASSERT_EQ(Write_Fastener_Capacities(Panel_Data, list.File(), 0), 0);
    const std::string text = U(list.Text());
    Parse_Back(list.Text());
    EXPECT_NE(text.find("Maßgebend ist Gl.("), std::string::npos);
    EXPECT_EQ(text.find("Gl. (Gl."), std::string::npos);
    EXPECT_NE(text.find("= 1234.5 N"), std::string::npos);
    EXPECT_NE(text.find("= 987.6 N je Klammer"), std::string::npos);
    EXPECT_EQ(text.find("111.1"), std::string::npos);
    EXPECT_NE(text.find("maßgebenden Lastkombination 1 (Lasteinwirkungsdauer kurz)"), std::string::npos);
}

TEST_F(Result_Tables, WriteErrorsAreReported) {
    Design(0, 0).f_v = 1.0;
    Service(0, 0).f_v = 1.0;
    const auto sls = [](const Panel_Record&, FILE* f) { return Write_SLS_Combination_Table(Test_Run(), f); };
    const auto uls = [](const Panel_Record&, FILE* f) { return Write_ULS_Combination_Table(Test_Run(), f); };
    for (int (*writer)(const Panel_Record&, FILE*) : {+uls, +sls,
                                 Write_Characteristic_Force_Table, Write_Anchor_Forces_SLS,
                                 Write_Anchor_Forces_ULS}) {
        Oli_Capture list;
        Failing_Stdio failing(3);
        EXPECT_EQ(writer(Panel_Data, list.File()), -1);
    }
    Oli_Capture list;
    Failing_Stdio failing(0);
    EXPECT_EQ(Write_Sheathing_And_Fasteners(Panel_Data, list.File(), 0), -1);
    EXPECT_EQ(Write_Fastener_Capacities(Panel_Data, list.File(), 0), -1);
    EXPECT_EQ(Write_Sheathing_And_Fasteners(Panel_Data, list.File(), 2), -1);
}

}  // namespace
