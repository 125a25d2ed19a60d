// The spacing and edge-distance rules of the sheathing fasteners, which the
// analysis and the fastener dialog share: the verdict of one sheathing on
// one member from the minimum values of EN 1995-1-1 (Tables 8.2 and 8.3,
// times 0.85 in a panel, 8.3.1.3) worked out by hand, the 20 d of DIN
// 1052, and the analysis failing the racking check on each of them. Also
// the one rib layout of the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis_fixture.h"
#include "annex/nad_current.h"
#include "connections/vm_codes.h"
#include "panel/fastener_spacing.h"
#include "panel/input_rules.h"
#include "panel/main.h"
#include "panel/member_checks.h"
#include "panel/panel_ribs.h"
#include "panel/projfile.h"
#include "panel/racking.h"
#include "panel/rib_layout.h"
#include "platform/cp437.h"
#include "tests/panel/panel_fixture.h"
#include "tests/panel/test_run.h"

namespace analysis_test {
namespace {

// Minimum values a1, a2, a3,t, a3,c, a4,t, a4,c (mm), hand-worked at a load
// parallel to the grain (alpha = 0, the shear flow along the member).
struct Minimums {
    double v[6];
};

// Staples of d with a crown angle of 30° or more under the annex
// (Table 8.3): a1 = (10 + 5 cos 0) d = 15 d, a2 = 15 d, a3,t = 20 d,
// a3,c = 15 d, a4,t = (15 + 5 sin 0) d = 15 d, a4,c = 10 d; in the panel
// a1 and a2 times 0.85.
Minimums Staple_Timber(double d) { return {{15 * d, 15 * d, 20 * d, 15 * d, 15 * d, 10 * d}}; }
Minimums Staple_Panel(double d) { return {{0.85 * 15 * d, 0.85 * 15 * d, 20 * d, 15 * d, 15 * d, 10 * d}}; }
// Nails below 5 mm, not predrilled (Table 8.2): rho_k <= 420 (C24) a1 =
// (5 + 5) d, a2 = 5 d, a3,t = 15 d, a3,c = 10 d, a4,t = 5 d, a4,c = 5 d;
// rho_k > 420 (OSB) a1 = (7 + 8) d, a2 = 7 d, a3,t = 20 d, a3,c = 15 d,
// a4,t = 7 d, a4,c = 7 d, in the panel a1 and a2 times 0.85.
Minimums Nail_Timber(double d) { return {{10 * d, 5 * d, 15 * d, 10 * d, 5 * d, 5 * d}}; }
Minimums Nail_Panel(double d) { return {{0.85 * 15 * d, 0.85 * 7 * d, 20 * d, 15 * d, 7 * d, 7 * d}}; }

Spacing_Case Case_Of(int annex, int kind, double d, double spacing, int rows, double width, int horizontal,
                     const Minimums& panel, const Minimums& timber, int material = 4) {
    Spacing_Case c{};
    c.annex = annex;
    c.kind = kind;
    c.d = d;
    c.spacing = spacing;
    c.rows = rows;
    c.sheathing_material = material;
    c.member_width = width;
    c.member_depth = 16.0;
    c.horizontal = horizontal;
    for (int i = 0; i < 6; ++i) c.a_sheathing[i] = panel.v[i], c.a_member[i] = timber.v[i];
    return c;
}

TEST(Fastener_Spacings, VerdictsOfTheRulesWorkedByHand) {
    const double s = 1.83, n = 2.8, g = 2.5;
    struct Row {
        const char* what;
        Spacing_Case c;
        int code;
        double a1_required;  // mm
        double row_space;    // mm, 999999 with one row
    } rows[] = {
        // Two rows of 1.83 mm staples on a 6 cm rib: the edges take
        // 15 d + 15 d = 54.9 mm, 5.1 mm are left for a2 = 15 d = 27.45 mm.
        {"two rows of staples, 6 cm rib", Case_Of(1, 1, s, 75, 2, 6, 0, Staple_Panel(s), Staple_Timber(s)), 23,
         15 * s, 60 - 30 * s},
        {"one row of staples, 6 cm rib", Case_Of(1, 1, s, 75, 1, 6, 0, Staple_Panel(s), Staple_Timber(s)), 0,
         15 * s, 999999},
        // 8 cm: 80 - 54.9 = 25.1 mm between the rows, still below 27.45.
        {"two rows of staples, 8 cm rib", Case_Of(1, 1, s, 75, 2, 8, 0, Staple_Panel(s), Staple_Timber(s)), 23,
         15 * s, 80 - 30 * s},
        // 9 cm: 35.1 mm, enough.
        {"two rows of staples, 9 cm rib", Case_Of(1, 1, s, 75, 2, 9, 0, Staple_Panel(s), Staple_Timber(s)), 0,
         15 * s, 90 - 30 * s},
        {"one row of staples, 5 cm chord", Case_Of(1, 1, s, 75, 1, 5, 1, Staple_Panel(s), Staple_Timber(s)),
         VM_ERROR_HORIZONTAL_RIB_NARROW, 15 * s, 999999},
        {"one row of staples, 5 cm rib", Case_Of(1, 1, s, 75, 1, 5, 0, Staple_Panel(s), Staple_Timber(s)),
         VM_ERROR_VERTICAL_RIB_NARROW, 15 * s, 999999},
        // 2.8 mm nails under the annex: a1 = 35.7 mm in OSB, 28 mm in C24;
        // 50 mm is enough, 35 mm is not. 20 d = 56 mm is no rule here.
        {"nails 2.8 at 50, annex", Case_Of(1, 0, n, 50, 1, 6, 0, Nail_Panel(n), Nail_Timber(n)), 0, 0.85 * 15 * n,
         999999},
        {"nails 2.8 at 35, annex", Case_Of(1, 0, n, 35, 1, 6, 0, Nail_Panel(n), Nail_Timber(n)),
         VM_ERROR_SPACING_A1, 0.85 * 15 * n, 999999},
        // DIN 1052: 20 d = 56 mm; equal is enough.
        {"nails 2.8 at 50, DIN", Case_Of(0, 0, n, 50, 1, 6, 0, Nail_Panel(n), Nail_Timber(n)), VM_ERROR_SPACING_A1,
         20 * n, 999999},
        {"nails 2.8 at 56, DIN", Case_Of(0, 0, n, 56, 1, 6, 0, Nail_Panel(n), Nail_Timber(n)), 0, 20 * n, 999999},
        {"staple of 2.2 mm", Case_Of(1, 1, 2.2, 75, 1, 8, 0, Staple_Panel(2.2), Staple_Timber(2.2)),
         VM_ERROR_STAPLE_D_1_TO_2, 15 * 2.2, 999999},
        {"staples 160 mm apart", Case_Of(1, 1, s, 160, 1, 6, 0, Staple_Panel(s), Staple_Timber(s)),
         VM_ERROR_AV_STAPLES, 15 * s, 999999},
        {"nails 160 mm apart", Case_Of(1, 0, n, 160, 1, 6, 0, Nail_Panel(n), Nail_Timber(n)), VM_ERROR_AV_NAILS,
         0.85 * 15 * n, 999999},
        // Gypsum board: 20 d = 50 mm > 45 mm.
        {"gypsum board", Case_Of(1, 0, g, 45, 1, 6, 0, Nail_Timber(g), Nail_Timber(g), 5),
         VM_ERROR_NAIL_SPACING_20D, 10 * g, 999999},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Spacing_Verdict v;
        Judge_Fastener_Spacings(r.c, &v);
        EXPECT_EQ(v.code, r.code);
        EXPECT_NEAR(v.a1_required, r.a1_required, 1e-9);
        EXPECT_NEAR(v.row_space, r.row_space, 1e-9);
        EXPECT_EQ(v.cells_shown, 1);
    }
}

// The cells the dialog colours: a1 above a_v, a2 above the room between the
// rows, a4 above half the member's width.
TEST(Fastener_Spacings, WarningCellsFollowTheSameRules) {
    const double s = 1.83;
    Spacing_Verdict v;
    Judge_Fastener_Spacings(Case_Of(1, 1, s, 25, 2, 5, 0, Staple_Panel(s), Staple_Timber(s)), &v);
    // a1: 23.3 in the panel (below 25), 27.45 in the rib (above).
    EXPECT_EQ(v.warn_sheathing[0], 0);
    EXPECT_EQ(v.warn_member[0], 1);
    // a2 against 50 - 54.9 < 0 mm.
    EXPECT_EQ(v.warn_sheathing[1], 1);
    EXPECT_EQ(v.warn_member[1], 1);
    // a4,t = 27.45 > 25 mm, a4,c = 18.3 mm below.
    EXPECT_EQ(v.warn_member[4], 1);
    EXPECT_EQ(v.warn_member[5], 0);
    // Under DIN 1052 the sheathing's a1 is shown as 20 d.
    Judge_Fastener_Spacings(Case_Of(0, 1, s, 25, 1, 6, 0, Staple_Panel(s), Staple_Timber(s)), &v);
    EXPECT_NEAR(v.a_sheathing[0], 20 * s, 1e-12);
}

// The analysis with the real connection design and the German annex: the
// sample's 1.83 mm staples in two rows on its 6 cm ribs fail the racking
// check with the a2 verdict the dialog shows; 2.8 mm nails in OSB 15 mm
// on C24 need 35.7 mm (0.85 x 15 d in the panel) and 28 mm (10 d in the
// rib), not 20 d = 56 mm.
class Spacing_Analysis : public ::testing::Test {
protected:
    void SetUp() override {
        Kit_Write_File("W1_03.inp", Kit_Read_File(std::string(WT_SOURCE_DIR) + "/data/sample/W1_01.inp"));
        std::snprintf(Test_Run().identity.component_id, sizeof Test_Run().identity.component_id, "%s", "W1");
        Read_Data_File(Test_Run());
        ASSERT_NE(Vm_Annex_EC5, nullptr);
    }
    int Run() {
        double total = 0, u[7] = {};
        const int code =
            Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
        total_ = total;
        return code;
    }
    double total_ = 0;
    panel_test::Project_Directory directory_;
};

TEST_F(Spacing_Analysis, SampleAsShippedPassesAndTwoRowsFailOnA2) {
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Panel_Data.results.spacing_fault.code, 0);
    EXPECT_LE(total_, 1.0);

    Panel_Data.fastener_codes.fastener_rows[0] = 1;  // two rows
    EXPECT_EQ(Run(), PANEL_ERROR_SPACING);
    const Spacing_Fault& f = Panel_Data.results.spacing_fault;
    EXPECT_EQ(f.code, VM_ERROR_SPACING_A2);
    EXPECT_EQ(f.member, 0);
    EXPECT_NEAR(f.a2, 15 * 1.83, 1e-9);
    EXPECT_NEAR(f.row_space, 60 - 30 * 1.83, 1e-9);
    // The racking check fails by the rule; its utilisation is still the
    // computed one (the panel's load against its capacity).
    EXPECT_GT(total_, 0.0);
    EXPECT_LT(total_, PANEL_UTILISATION_UNDEFINED);
    const std::string text = cp437::To_Utf8(Panel_Get_Error_Text(Test_Run(), PANEL_ERROR_SPACING));
    EXPECT_NE(text.find("Beplankung 1, Rippen außen: Mindestabstand a2"), std::string::npos) << text;
    // The governing combination stays the most loaded one: the wind.
    const Governing_Pair gov = Panel_Data.results.governing[0];
    const Combination_Record& c = Panel_Data.design_table.groups[gov.group].records[gov.record];
    EXPECT_GT(std::fabs(c.f_v), 1.0);
}

TEST_F(Spacing_Analysis, NailsFollowTheAnnexRuleNotTwentyDiameters) {
    Sheathing_Values& sv = Panel_Data.sheathing_values;
    Panel_Data.fastener_codes.fastener_kind[0] = 0;
    Panel_Data.header.free_fastener_params[0] = 1;
    sv.fastener_diameter[0] = 2.8;
    sv.fastener_length[0] = sv.fastener_effective_length[0] = 60.0;
    sv.fastener_head_diameter[0] = 6.0;
    sv.fastener_spacing[0] = 50.0;
    EXPECT_EQ(Run(), 0);
    const Vm_Result& outer = Panel_Data.results.connection_results[0][0];
    EXPECT_NEAR(outer.spacing_1[0], 0.85 * 15 * 2.8, 1e-9);  // 35.7 mm
    EXPECT_NEAR(outer.spacing_2[0], 10 * 2.8, 1e-9);         // 28 mm
    EXPECT_NEAR(outer.required_spacing, 0.85 * 15 * 2.8, 1e-9);
    sv.fastener_spacing[0] = 35.0;
    EXPECT_EQ(Run(), PANEL_ERROR_SPACING);
    EXPECT_EQ(Panel_Data.results.spacing_fault.code, VM_ERROR_SPACING_A1);
}

// The default panel (no project file, no loads) is a design the program
// accepts; with the two rows of staples it had before it is not under the
// annex (a2 = 15 d), though it is under DIN 1052 (a2 = 10 d = 18.3 mm fits
// the 60 - 2 x 18.3 = 23.4 mm between the rows). The spacing rules hold
// without any load combination.
TEST(Default_Panel, OneRowOfStaplesFitsTheDefaultMembers) {
    for (int rows : {0, 1}) {
        SCOPED_TRACE(rows + 1);
        Set_Panel_Defaults(Panel_Data);
        Panel_Data.fastener_codes.fastener_rows[0] = Panel_Data.fastener_codes.fastener_rows[1] =
            static_cast<unsigned>(rows);
        for (NAD_EC5_Params* annex : {static_cast<NAD_EC5_Params*>(nullptr), NAD_Get_EC5()}) {
            Vm_Annex_EC5 = annex;
            double total = 0, u[7] = {};
            const int code =
                Compute_Panel_Checks(Test_Run(), -1, -1, -1, -1, &total, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5], &u[6]);
            if (rows == 0 || !annex) {
                EXPECT_EQ(code, 0) << (annex ? "annex" : "DIN");
                EXPECT_LE(total, 1.0);
            } else {
                EXPECT_EQ(code, PANEL_ERROR_SPACING);
            }
        }
    }
    Vm_Annex_EC5 = nullptr;
}

// ---- The rib layout ---------------------------------------------------------

TEST(Rib_Layout, CountsPositionsAndBaysByHand) {
    const double a = 62.5;
    struct Case {
        double W, a;
        std::vector<double> axes;
        double largest, smallest;
    } cases[] = {
        {200, a, {0, 62.5, 125, 200}, 75, 62.5},                  // 3.2 a: the last bay 1.2 a
        {3.4 * a, a, {0, 62.5, 125, 212.5}, 1.4 * a, a},          // the last bay 1.4 a
        {3.6 * a, a, {0, 62.5, 125, 187.5, 225}, a, 0.6 * a},     // 3.6 a + 1.5 = 5.1: five ribs
        {250, a, {0, 62.5, 125, 187.5, 250}, a, a},
        {110, a, {0, 62.5, 110}, 62.5, 47.5},
        {20, a, {0, 20}, 20, 20},                                 // narrower than half a bay
        {200, 0, {0, 200}, 0, 0},                                 // no spacing: the outer ribs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "W " << c.W << " a " << c.a);
        const int n = Rib_Layout_Count(c.W, c.a);
        ASSERT_EQ(n, static_cast<int>(c.axes.size()));
        for (int k = 0; k < n; ++k) EXPECT_NEAR(Rib_Layout_Position(c.W, c.a, k), c.axes[k], 1e-9) << k;
        if (c.a > 0) {
            EXPECT_NEAR(Rib_Layout_Largest_Bay(c.W, c.a), c.largest, 1e-9);
            EXPECT_NEAR(Rib_Layout_Smallest_Bay(c.W, c.a), c.smallest, 1e-9);
        }
    }
}

// Over every width from 10 to 1000 cm in steps of 0.5 cm and the usual
// spacings: the axes rise strictly from 0 to W, every inner bay is a, the
// last one lies in [0.5 a, 1.5 a) once there are three ribs, the largest
// bay is the largest of them, and the stud forces of the analysis stand on
// exactly these ribs.
TEST(Rib_Layout, NeverABayOutsideHalfToOneAndAHalfSpacings) {
    Set_Panel_Defaults(Panel_Data);
    for (double a : {20.0, 41.7, 62.5, 75.0, 83.3}) {
        for (double W = 10.0; W <= 1000.0; W += 0.5) {
            const int n = Rib_Layout_Count(W, a);
            ASSERT_GE(n, 2);
            double largest = 0;
            for (int k = 1; k < n; ++k) {
                const double bay = Rib_Layout_Position(W, a, k) - Rib_Layout_Position(W, a, k - 1);
                ASSERT_GT(bay, 0) << W << " " << a << " " << k;
                if (k < n - 1) {
                    ASSERT_NEAR(bay, a, 1e-9);
                }
                largest = std::max(largest, bay);
            }
            ASSERT_EQ(Rib_Layout_Position(W, a, n - 1), W);
            if (n > 2) {
                const double last = W - Rib_Layout_Position(W, a, n - 2);
                ASSERT_GE(last, 0.5 * a - 1e-9) << W << " " << a;
                ASSERT_LT(last, 1.5 * a + 1e-9) << W << " " << a;
            }
            ASSERT_NEAR(Rib_Layout_Largest_Bay(W, a), largest, 1e-9);
            if (n <= 8) {
                Panel_Data.header.panel_width = W;
                Panel_Data.header.rib_spacing = a;
                double f[8];
                ASSERT_EQ(Panel_Rib_Forces(Test_Run(), 4.0, 4.0, f, 8), n) << W << " " << a;
            }
        }
    }
}

// The record's rib count is the layout's, whatever the overhangs (they lie
// outside the axis width), and the list states the layout.
TEST(Rib_Layout, RecordCountAndTextOfTheLayout) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Header& h = Panel_Data.header;
    h.panel_width = 200;
    h.standard_spacing = 1;
    h.overhang_left = 10;
    h.overhang_right = 20;
    Apply_Derived_Values(Panel_Data);
    EXPECT_EQ(h.rib_spacing, 62.5);
    EXPECT_EQ(h.rib_count, 4);
    char text[160];
    Panel_Rib_Layout_Text(Panel_Data, text, sizeof text);
    EXPECT_EQ(cp437::To_Utf8(text), "4 Rippen, Achsabstände 2 x 62.5 cm + 75.0 cm");
    h.panel_width = 250;
    Panel_Rib_Layout_Text(Panel_Data, text, sizeof text);
    EXPECT_EQ(cp437::To_Utf8(text), "5 Rippen, Achsabstände 4 x 62.5 cm");
}

// The rules that move a service class say so in a note (the status line
// when the screen shows them).
TEST(Service_Class, TheStatusLineSaysWhatTheRulesChanged) {
    Set_Panel_Defaults(Panel_Data);
    Vm_Annex_EC5 = nullptr;
    Input_Forget_Notes(Test_Run());
    Panel_Data.fastener_codes.sheathing_service_class[0] = 3;  // OSB
    Normalise_Panel_Data(Test_Run());
    EXPECT_EQ(Panel_Data.fastener_codes.sheathing_service_class[0], 1u);
    std::string said = cp437::To_Utf8(Input_Last_Note(Test_Run()));
    EXPECT_NE(said.find("Nutzungsklasse der Beplankung 1: 3 wurde zu 1"), std::string::npos) << said;

    Input_Forget_Notes(Test_Run());
    Panel_Data.header.rib_material = 19;  // LVL ribs
    Panel_Data.fastener_codes.rib_service_class = 3;
    Normalise_Panel_Data(Test_Run());
    EXPECT_EQ(Panel_Data.fastener_codes.rib_service_class, 2u);
    said = cp437::To_Utf8(Input_Last_Note(Test_Run()));
    EXPECT_NE(said.find("Nutzungsklasse der Rippen und Gurte: 3 wurde zu 2"), std::string::npos) << said;

    // Nothing moved: nothing said.
    Input_Forget_Notes(Test_Run());
    Normalise_Panel_Data(Test_Run());
    EXPECT_STREQ(Input_Last_Note(Test_Run()), "");
}

}  // namespace
}  // namespace analysis_test
