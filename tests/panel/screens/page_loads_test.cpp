// The combination and load pages run with event scripts: combinations and
// groups added, deleted, shown and hidden by clicks, the packing of the
// tables, k_mod per design group, the duration classes offered, the
// eccentricity remark, and the characteristic load cases with the automatic
// self weight, the duration class of imposed loads and the snow altitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "catalogues/vm_annex.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "page_screen.h"
#include "panel/analysis.h"
#include "panel/screens/page_loads.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "tests/panel/test_run.h"

namespace {

using panel_test::Item_Bound_To;
using panel_test::Page_At;
using panel_test::Run_Page;
using panel_test::Shows_Text;

void Design(int area) { Draw_ULS_Combinations_Page(area); }
void Service(int area) { Draw_SLS_Combinations_Page(area); }
void Loads(int area) { Draw_Characteristic_Loads_Page(area); }

// Content points of the combination pages: a group band starts at y; its
// first row at y + 51, rows 21 apart; "mehr ..." under the rows.
std::string Click(int x, int y) { return Page_At("click", x, y); }
std::string Delete_Row(int band_y, int row) { return Click(643, band_y + 51 + 21 * row + 16); }
std::string More_Rows(int band_y, int rows) { return Click(45, band_y + 51 + 21 * rows + 13); }
std::string Delete_Group(int band_y) { return Click(533, band_y + 13); }
std::string Toggle_Group(int band_y) { return Click(16, band_y + 13); }

class Load_Pages : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        NAD_Set_EC5_Variant(NAD_Get_EC5(), 0);
        NAD_Get_EC5()->use_table_na1 = 0;
        Vm_Annex_EC5 = NAD_Get_EC5();
    }
    void TearDown() override {
        NAD_Set_EC5_Variant(NAD_Get_EC5(), 0);
        NAD_Get_EC5()->use_table_na1 = 0;
        Main_Screen::TearDown();
    }
    void Again() {
        TearDown();
        SetUp();
    }
    Combination_Table& D() { return Panel_Data.design_table; }
    Combination_Table& S() { return Panel_Data.service_table; }
    // Group g used with its class, shown or not, and rows whose f_v are
    // 1, 2, ...
    static void Fill_Group(Combination_Table& t, int g, int duration, int shown, int rows) {
        Combination_Group& group = t.groups[g];
        group.used = 1;
        group.duration_class = duration;
        group.flag = shown;
        for (int k = 0; k < rows; ++k) {
            group.records[k].used = 1;
            group.records[k].f_v = k + 1;
            group.records[k].e_left = 10 * (k + 1);
            group.records[k].values_a[1] = 0.5 * (k + 1);
        }
    }
};

int Count_Text(int area, const std::string& text) {
    int n = 0;
    for (const Area_Item* it : panel_test::Items_Of(area, AREA_TEXT)) n += it->text && text == it->text;
    return n;
}

bool All_Zero(const Combination_Record& r) {
    bool zero = !r.used && !r.seismic && r.e_left == 0 && r.e_right == 0 && r.f_v == 0;
    for (int v = 0; v < PANEL_VALUE_PAIRS; ++v) zero = zero && r.values_a[v] == 0 && r.values_b[v] == 0;
    return zero;
}

TEST_F(Load_Pages, CompactingMovesGroupsAndRowsWhole) {
    // Row 2 of 3 deleted: row 3 moves up with all its values; the freed
    // slot is all zero.
    Fill_Group(D(), 0, 2, 1, 3);
    D().groups[0].records[2].seismic = 1;
    D().groups[0].records[2].values_b[0] = 7;
    D().groups[0].records[2].position = 2;
    D().groups[0].records[1].used = 0;
    Compact_Combination_Table();
    const Combination_Group& g = D().groups[0];
    EXPECT_EQ(g.records[1].used, 1);
    EXPECT_EQ(g.records[1].f_v, 3);
    EXPECT_EQ(g.records[1].e_left, 30);
    EXPECT_EQ(g.records[1].values_a[1], 1.5);
    EXPECT_EQ(g.records[1].values_b[0], 7);
    EXPECT_EQ(g.records[1].seismic, 1);
    EXPECT_TRUE(All_Zero(g.records[2]));
    EXPECT_EQ(g.records[2].position, 2);  // stays in its slot

    // Group 1 of 0..2 deleted: group 2 moves to slot 1 with its class and
    // rows; slot 2 is reset to class 1, shown, row 0 marked.
    Again();
    Fill_Group(D(), 0, 0, 0, 1);
    Fill_Group(D(), 1, 1, 0, 2);
    Fill_Group(D(), 2, 3, 0, 4);
    D().groups[2].kmod_ribs = 0.9;
    D().groups[1].used = 0;
    Compact_Combination_Table();
    EXPECT_EQ(D().groups[1].used, 1);
    EXPECT_EQ(D().groups[1].duration_class, 3);
    EXPECT_EQ(D().groups[1].kmod_ribs, 0.9);
    EXPECT_EQ(D().groups[1].records[3].f_v, 4);
    EXPECT_EQ(D().groups[2].used, 0);
    EXPECT_EQ(D().groups[2].duration_class, 1);
    EXPECT_EQ(D().groups[2].flag, 1);
    EXPECT_EQ(D().groups[2].kmod_sheathing1, 0.6);
    EXPECT_EQ(D().groups[2].records[0].used, 1);
    EXPECT_EQ(D().groups[2].records[0].f_v, 0);
    EXPECT_TRUE(All_Zero(D().groups[2].records[3]));
    Compact_Table(nullptr);
}

TEST_F(Load_Pages, DesignRowsDeletedAndAddedByClicks) {
    Fill_Group(D(), 0, 2, 1, 3);
    // Delete row 2, then one more row: it comes back empty.
    Run_Page(Design, Delete_Row(39, 1) + More_Rows(39, 2));
    const Combination_Group& g = D().groups[0];
    EXPECT_EQ(g.records[0].f_v, 1);
    EXPECT_EQ(g.records[1].f_v, 3);
    EXPECT_EQ(g.records[2].used, 1);
    EXPECT_EQ(g.records[2].f_v, 0);
    EXPECT_EQ(g.records[2].e_left, 0);
    EXPECT_EQ(g.records[3].used, 0);

    // A single row offers no delete; a full group no "mehr ...".
    Again();
    Fill_Group(D(), 0, 2, 1, 1);
    Run_Page(Design, Delete_Row(39, 0));
    EXPECT_EQ(D().groups[0].records[0].used, 1);
    for (int rows : {PANEL_GROUP_RECORDS - 1, PANEL_GROUP_RECORDS}) {
        Again();
        Fill_Group(D(), 0, 2, 1, rows);
        // The link of the new-group band, and one of the group below 40 rows.
        const int links = rows < PANEL_GROUP_RECORDS ? 2 : 1;
        Run_Page(Design, "", [&](int area) { EXPECT_EQ(Count_Text(area, "mehr ..."), links) << rows; });
    }
}

// The red x of a design group whose rows hold values asks first; only
// "Ja" deletes (the default and the close box keep the group). A group of
// empty rows goes without a question.
TEST_F(Load_Pages, DeletingADesignGroupWithValuesAsksFirst) {
    struct Case {
        const char* name;
        int rows;  // rows of group 1; 0: one empty row
        const char* answer;
        bool asked;
        bool deleted;
    };
    const Case cases[] = {
        {"values, answered yes", 3, "answer yes\n", true, true},
        {"values, answered no", 3, "answer no\n", true, false},
        {"values, close box of the question", 3, "answer back\n", true, false},
        {"values, no answer: the default keeps it", 1, "", true, false},
        {"empty row: no question", 0, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        Fill_Group(D(), 0, 0, 0, 1);
        Fill_Group(D(), 1, 2, 0, c.rows);
        if (c.rows == 0) D().groups[1].records[0].used = 1;
        const std::string said =
            Kit_Stderr_Of([&] { Run_Page(Design, std::string(c.answer) + Delete_Group(70)); });
        // The second group, with the number of its combinations.
        const std::string question = c.rows == 1 ? "Die 2. Lastgruppe mit 1 Kombination löschen?"
                                                 : "Die 2. Lastgruppe mit 3 Kombinationen löschen?";
        EXPECT_EQ(said.find(question) != std::string::npos, c.asked) << said;
        EXPECT_EQ(D().groups[1].used == 0, c.deleted);
        if (!c.deleted) {
            EXPECT_EQ(D().groups[1].duration_class, 2);
            EXPECT_EQ(D().groups[1].records[c.rows - 1].f_v, c.rows);
        }
        EXPECT_EQ(D().groups[0].records[0].f_v, 1);
    }
}

TEST_F(Load_Pages, DesignGroupsAddedDeletedShownAndHidden) {
    Fill_Group(D(), 0, 0, 0, 1);
    Fill_Group(D(), 1, 1, 0, 2);
    Fill_Group(D(), 2, 2, 0, 1);
    // Collapsed groups at 39, 70, 101; the new-group band at 132. Delete
    // group 1 (its rows hold values: the question is answered yes); then
    // the band is at 101: a new group; then show group 0.
    Run_Page(Design, "answer yes\n" + Delete_Group(70) + Click(24, 101 + 10) + Toggle_Group(39));
    EXPECT_EQ(D().groups[0].flag, 1);
    EXPECT_EQ(D().groups[1].duration_class, 2);
    EXPECT_EQ(D().groups[2].used, 1);
    EXPECT_EQ(D().groups[2].flag, 1);
    EXPECT_EQ(D().groups[2].duration_class, 1);
    EXPECT_EQ(D().groups[2].records[0].used, 1);
    EXPECT_EQ(D().groups[2].records[0].f_v, 0);
    EXPECT_EQ(D().groups[3].used, 0);

    // Six groups: no new-group band; one group: no delete.
    Again();
    for (int g = 0; g < PANEL_GROUPS; ++g) Fill_Group(D(), g, g % 5, 0, 1);
    Run_Page(Design, "", [&](int area) { EXPECT_EQ(Count_Text(area, "mehr ..."), 0); });
    Again();
    Fill_Group(D(), 0, 0, 0, 1);
    Run_Page(Design, Delete_Group(39));
    EXPECT_EQ(D().groups[0].used, 1);
    // No group at all: the band offers the first.
    Again();
    Run_Page(Design, Click(24, 39 + 10));
    EXPECT_EQ(D().groups[0].used, 1);
    EXPECT_EQ(D().groups[0].records[0].used, 1);
}

TEST_F(Load_Pages, KmodPerGroupAndTheDurationClassesOffered) {
    // C24 ribs and OSB/3 boards in service class 1.
    struct Case {
        int duration;
        double ribs, board;
    };
    const Case cases[] = {{0, 0.6, 0.4}, {1, 0.7, 0.5}, {2, 0.8, 0.7}, {3, 0.9, 0.9}, {4, 1.1, 1.1}};
    for (int g = 0; g < 5; ++g) Fill_Group(D(), g, cases[g].duration, 0, 1);
    Run_Page(Design, "", [&](int area) {
        const Area_Item* choice = Item_Bound_To(area, AREA_CHOICE_FIELD, &D().groups[0].duration_class);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->flags, 5);
    });
    for (int g = 0; g < 5; ++g) {
        SCOPED_TRACE("duration class " + std::to_string(cases[g].duration));
        EXPECT_NEAR(D().groups[g].kmod_ribs, cases[g].ribs, 1e-9);
        EXPECT_NEAR(D().groups[g].kmod_sheathing1, cases[g].board, 1e-9);
        EXPECT_NEAR(D().groups[g].kmod_sheathing2, cases[g].board, 1e-9);
    }

    // Inner ribs of another material: the geometric mean; a free board
    // material: its own table.
    Again();
    Fill_Group(D(), 0, 2, 0, 1);
    Panel_Data.header.inner_ribs_like_outer = 0;
    Panel_Data.header.inner_rib_material = 2;  // glulam: 0.8 as well
    Panel_Data.sheathing_ints.sheathing_material[0] = -999;
    Panel_Data.free_materials[0].k_mod[0][2] = 0.77;
    Panel_Data.header.sheathing2_like_1 = 0;
    Panel_Data.header.sheathing2_on = 0;
    D().groups[0].kmod_sheathing2 = 0.33;
    Run_Page(Design, "");
    EXPECT_NEAR(D().groups[0].kmod_ribs, 0.8, 1e-9);
    EXPECT_NEAR(D().groups[0].kmod_sheathing1, 0.77, 1e-9);
    EXPECT_EQ(D().groups[0].kmod_sheathing2, 0.33);  // sheathing 2 off: left alone

    // "kurz/sehr kurz" only with the annex switch.
    struct Offer {
        bool annex;
        int use_table_na1;
        int count;
    };
    for (const Offer& o : {Offer{true, 1, 6}, Offer{true, 0, 5}, Offer{false, 1, 5}}) {
        Again();
        NAD_Get_EC5()->use_table_na1 = o.use_table_na1;
        Vm_Annex_EC5 = o.annex ? NAD_Get_EC5() : nullptr;
        Fill_Group(D(), 0, 5, 1, 1);
        Run_Page(Design, "", [&](int area) {
            const Area_Item* choice = Item_Bound_To(area, AREA_CHOICE_FIELD, &D().groups[0].duration_class);
            ASSERT_NE(choice, nullptr);
            EXPECT_EQ(choice->flags, o.count);
        });
    }
}

TEST_F(Load_Pages, EccentricityRemarkAndTitles) {
    EXPECT_EQ(Combination_Eccentricity(10, 0, 240), 0);  // an annex part is in force
    Vm_Annex_EC5 = nullptr;
    EXPECT_DOUBLE_EQ(Combination_Eccentricity(10, 0, 240), 40);
    EXPECT_DOUBLE_EQ(Combination_Eccentricity(5, 5, 240), 0);
    EXPECT_EQ(Combination_Eccentricity(0.000001, 0.000002, 240), 0);
    EXPECT_NEAR(Combination_Eccentricity(-3, 3.0001, 240), std::fabs(120 - 80 * (-3 + 6.0002) / 0.0001), 1);

    const std::string warning = "Zu große Lastausmitte"_cp;
    struct Case {
        bool annex;
        double height;
        bool warned;
    };
    for (const Case& c : {Case{false, 240, false}, Case{false, 180, true}, Case{true, 180, false}}) {
        Again();
        Vm_Annex_EC5 = c.annex ? NAD_Get_EC5() : nullptr;
        Panel_Data.header.panel_width = 240;
        Panel_Data.header.panel_height = c.height;
        Fill_Group(D(), 0, 2, 1, 1);
        D().groups[0].records[0].e_left = 10;
        D().groups[0].records[0].e_right = 0;
        Run_Page(Design, "", [&](int area) {
            EXPECT_EQ(Shows_Text(area, warning), c.warned);
            EXPECT_EQ(Shows_Text(area, "            ---"), !c.warned);
            EXPECT_TRUE(Shows_Text(area, std::string("Lastkombinationen für Tragfähigkeit ("_cp) + '\xC0' + "-fach)"));
        });
    }
    Again();
    Run_Page(Service, "", [&](int area) {
        EXPECT_TRUE(Shows_Text(area, "Lastkombinationen für Gebrauchstauglichkeit (1.0-fach)"_cp));
    });
}

// Under the sketch of the design-load page: how the sign of F_v,d is read
// and that both directions are checked, below the sketch (its bottom at
// 279) and inside the page beside the table (right of 653, left of 933).
TEST_F(Load_Pages, DesignPageSaysHowTheSignOfTheHorizontalForceIsRead) {
    Fill_Group(D(), 0, 2, 1, 2);
    Run_Page(Design, "", [&](int area) {
        for (const char* line : {"Fv,d > 0 von links, < 0 von rechts;", "beide Richtungen werden nachgewiesen"}) {
            SCOPED_TRACE(line);
            const Area_Item* found = nullptr;
            for (const Area_Item* it : panel_test::Items_Of(area, AREA_TEXT))
                if (it->text && std::string(it->text) == line) found = it;
            ASSERT_NE(found, nullptr);
            EXPECT_GT(found->y - 12, 279);
            EXPECT_GT(found->x, 653);
            EXPECT_LE(found->x + Area_Text_Width_In_Font(found->text, found->font), 933);
        }
    });
}

TEST_F(Load_Pages, ServiceabilityTable) {
    // A new panel has no serviceability group: showing the page changes
    // nothing (the serviceability check does not run on an empty row) ...
    S().groups[0].kmod_ribs = 0.5;
    Run_Page(Service, "", [&](int area) { EXPECT_EQ(Count_Text(area, "mehr ..."), 1); });
    EXPECT_EQ(S().groups[0].used, 0);
    EXPECT_EQ(S().groups[0].records[0].used, 0);
    // ... its band offers the first group with one row; k_mod of the ribs is 1.
    Again();
    S().groups[0].kmod_ribs = 0.5;
    Run_Page(Service, Click(24, 39 + 10) + More_Rows(39, 1));
    EXPECT_EQ(S().groups[0].used, 1);
    EXPECT_EQ(S().groups[0].records[0].used, 1);
    EXPECT_EQ(S().groups[0].records[1].used, 1);
    EXPECT_EQ(S().groups[0].kmod_ribs, 1.0);

    Again();
    Fill_Group(S(), 0, 0, 0, 3);
    Fill_Group(S(), 1, 0, 0, 1);
    // Rows are shown whatever the flag: delete row 1 of group 0.
    Run_Page(Service, Delete_Row(39, 0));
    EXPECT_EQ(S().groups[0].records[0].f_v, 2);
    EXPECT_EQ(S().groups[0].records[1].f_v, 3);
    EXPECT_EQ(S().groups[0].records[2].used, 0);
    EXPECT_EQ(S().groups[1].used, 1);
}

TEST_F(Load_Pages, CharacteristicLoadCases) {
    // Self weight: filled at drawing, its values not editable, its remark is.
    Panel_Data.input_mode = 1;
    Panel_Data.self_weight_auto = 1;
    Load_Case_Record expected = Panel_Data.load_cases[0];
    Compute_Self_Weight(Panel_Data, &expected);
    Panel_Data.load_cases[0].f_c_right = 99;
    Run_Page(Loads, "", [&](int area) {
        Load_Case_Record& lc = Panel_Data.load_cases[0];
        const Area_Item* value = Item_Bound_To(area, AREA_NUMBER_FIELD, &lc.f_c_right);
        const Area_Item* remark = Item_Bound_To(area, AREA_TEXT_FIELD, lc.remark);
        ASSERT_NE(value, nullptr);
        ASSERT_NE(remark, nullptr);
        EXPECT_EQ(*value->enabled, 0);
        EXPECT_NE(*remark->enabled, 0);
        // No annex rules: neither "KLED auto" nor the snow altitude.
        EXPECT_FALSE(Shows_Text(area, "KLED auto"));
        EXPECT_FALSE(Shows_Text(area, "Höhe NN>1000m"_cp));
    });
    const Load_Case_Record& lc = Panel_Data.load_cases[0];
    EXPECT_GT(lc.f_c_right, 0);
    EXPECT_DOUBLE_EQ(lc.f_c_right, expected.f_c_right);
    EXPECT_DOUBLE_EQ(lc.f_c_inner, expected.f_c_inner);
    EXPECT_DOUBLE_EQ(lc.e_left, expected.e_left);

    // "automatisch" clicked off: the values stay and become editable.
    Again();
    Panel_Data.self_weight_auto = 1;
    Run_Page(Loads, Click(146, 92 - 4), [&](int area) {
        EXPECT_NE(*Item_Bound_To(area, AREA_NUMBER_FIELD, &Panel_Data.load_cases[0].f_v)->enabled, 0);
    });
    EXPECT_EQ(Panel_Data.self_weight_auto, 0);

    // A short remark (from a file) takes 30 characters when typed on; the
    // page does not fill it up with blanks.
    Again();
    std::snprintf(Panel_Data.load_cases[1].remark, PANEL_REMARK_SIZE, "%s", "G");
    Run_Page(Loads, Click(732, 122 - 4) + "wait 50\ntype Dach und Decke aus Holzbalken\nkey Enter\n");
    EXPECT_STREQ(Panel_Data.load_cases[1].remark, "Dach und Decke aus Holzbalken");

    // An inactive case: grey and not editable.
    Again();
    Panel_Data.load_cases[4].active = 0;
    Run_Page(Loads, "", [&](int area) {
        const Area_Item* value = Item_Bound_To(area, AREA_NUMBER_FIELD, &Panel_Data.load_cases[4].f_v);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value->enabled, 0);
        EXPECT_NE(value->value, BLACK_CI);
    });
}

TEST_F(Load_Pages, ImposedDurationAndSnowAltitudeUnderTheNationalRules) {
    NAD_Set_EC5_Variant(NAD_Get_EC5(), 1);
    Fastener_Codes& fc = Panel_Data.fastener_codes;
    // "KLED auto" gives "mittel"; by hand the class stays and can be chosen.
    fc.imposed_duration_auto = 1;
    fc.imposed_duration_class = 4;
    Run_Page(Loads, "", [&](int area) {
        const Area_Item* choice = Item_Bound_To(area, AREA_CHOICE_FIELD, &fc.imposed_duration_class);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(*choice->enabled, 0);
        EXPECT_TRUE(Shows_Text(area, "Schnee"));
    });
    EXPECT_EQ(fc.imposed_duration_class, 2u);

    Again();
    NAD_Set_EC5_Variant(NAD_Get_EC5(), 1);
    fc.imposed_duration_auto = 0;
    fc.imposed_duration_class = 4;
    // Tick "Höhe NN>1000m" in the snow row: the load case is renamed.
    Run_Page(Loads, Click(136, 92 + 90 - 4), [&](int area) {
        const Area_Item* choice = Item_Bound_To(area, AREA_CHOICE_FIELD, &fc.imposed_duration_class);
        ASSERT_NE(choice, nullptr);
        EXPECT_NE(*choice->enabled, 0);
        EXPECT_TRUE(Shows_Text(area, "Schnee NN>1000m"));
        EXPECT_FALSE(Shows_Text(area, "Schnee"));
    });
    EXPECT_EQ(fc.imposed_duration_class, 4u);
    EXPECT_EQ(fc.snow_above_1000m, 1u);
}

// Remarks of 30 blanks (a new project's), one, six and 29 characters, and
// none: every remark box spans the field's 30 characters, so all end at the
// same pixel column, right of where 30 characters of the field's font reach.
TEST_F(Load_Pages, RemarkBoxesHaveOneWidth) {
    const char* remarks[5] = {"                              ", "G", "Schnee", "Wind aus Westen, Sogspitze 2b", ""};
    for (int k = 0; k < 5; ++k) std::snprintf(Panel_Data.load_cases[k].remark, PANEL_REMARK_SIZE, "%s", remarks[k]);
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 20, 1);
    const int area = Area_Create(9, 55, NPIXEL_X - 14, NPIXEL_Y - 13, 0, 0);
    ASSERT_GE(area, 0);
    Activate_Prop_Sheet();
    Area_Set_Activity(area, 1);
    int ox = 0, oy = 0;
    Area_Get_Screen_Origin(area, &ox, &oy);
    Normalise_Panel_Data(Test_Run());
    Draw_Characteristic_Loads_Page(area);
    int right[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        const Area_Item* field = Item_Bound_To(area, AREA_TEXT_FIELD, Panel_Data.load_cases[k].remark);
        ASSERT_NE(field, nullptr);
        const int X = ox + field->x, Y = oy + field->y - 4;
        const int fill = Wt_Pixel(X - 3, Y);
        EXPECT_EQ(Wt_Palette_Rgb(fill), 0xFFFFFFu) << remarks[k];
        for (int x = X; x < NPIXEL_X; ++x)
            if (Wt_Pixel(x, Y) == fill) right[k] = x;
        EXPECT_GE(right[k] - X, 30 * (Area_Text_Width_In_Font("X", field->font) + 1)) << remarks[k];
    }
    for (int k = 1; k < 5; ++k) EXPECT_EQ(right[k], right[0]) << remarks[k];
    Area_Delete(area);
    Undefine_Prop_Sheet();
}

}  // namespace

// In characteristic mode tab 3 tells the user that serviceability loads are
// entered there (the analysis forms only the design combinations itself):
// one line under the groups, left of the page's right edge and clear of the
// picture (x 673 .. 840, y 50 .. 274); in design-load mode no such line.
TEST_F(Load_Pages, ServiceabilityTabSaysWhereItsLoadsAreEnteredInCharacteristicMode) {
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode ? "characteristic" : "design loads");
        Again();
        Panel_Data.input_mode = mode;
        Fill_Group(S(), 0, 0, 1, 2);
        Run_Page(Service, "", [&](int area) {
            const Area_Item* hint = nullptr;
            int lowest_row = 0;
            for (const Area_Item* it : panel_test::Items_Of(area, AREA_TEXT)) {
                if (it->text && std::string(it->text) == SLS_CHARACTERISTIC_HINT) hint = it;
                else if (it->y > lowest_row && it->y < SLS_HINT_TOP) lowest_row = it->y;
            }
            ASSERT_EQ(hint != nullptr, mode == 1);
            if (!hint) return;
            EXPECT_GE(hint->y, SLS_HINT_TOP);
            EXPECT_GT(hint->y, lowest_row);
            EXPECT_GE(hint->x, 5);
            EXPECT_LT(hint->x + Area_Text_Width_In_Font(hint->text, hint->font), NPIXEL_X - 14);
        });
    }
}
