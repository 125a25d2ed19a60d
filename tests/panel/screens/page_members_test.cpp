// The ribs and sheathing pages run with event scripts: the values that
// follow from others, products chosen by a click, the clamps of the fields
// with typed values, the board rules, "wie Bpl. 1", the dialog requests and
// the panel picture on a snapshot of the main sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "annex/nad_current.h"
#include "annex/nad_ec5.h"
#include "catalogues/products.h"
#include "catalogues/vm_annex.h"
#include "kit/files.h"
#include "main_screen_fixture.h"
#include "page_screen.h"
#include "panel/screens/main_sheet.h"
#include "panel/screens/page_members.h"

namespace {

using panel_test::Page_At;
using panel_test::Picture;
using panel_test::Rgb;
using panel_test::Run_Page;

void Ribs(int area) { Draw_Ribs_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }
void Sheathings(int area) { Draw_Sheathing_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }

// Content points of the pages with the default panel (inner ribs and chords
// alike): the rib material radios, and in the sheathing columns (x 0 and
// 140) the service class radios, the grade field, the thickness field, the
// fastener button and the joint fields.
int Rib_Radio_Y(int k) { return 52 + 16 * (k + 1); }
constexpr int CLASS_3_Y = 100;
constexpr int GRADE_Y = 288;
constexpr int THICKNESS_Y = 318;
constexpr int BUTTON_Y = 370;
constexpr int JOINTS_HOR_Y = 426;
constexpr int JOINTS_VERT_Y = 450;

// Types a value into the number field whose text starts at (x, y).
std::string Type_Into(int x, int y, const std::string& value) {
    return Page_At("click", x + 10, y - 4) + "wait 50\ntype " + value + "\nkey Enter\nwait 50\n";
}

class Member_Pages : public panel_test::Main_Screen {
protected:
    void SetUp() override {
        Main_Screen::SetUp();
        Vm_Annex_EC5 = NAD_Get_EC5();
        NAD_Set_EC5_Variant(NAD_Get_EC5(), 0);
    }
    void TearDown() override {
        NAD_Set_EC5_Variant(NAD_Get_EC5(), 0);
        Main_Screen::TearDown();
    }
    Panel_Header& H() { return Panel_Data.header; }
    Sheathing_Ints& Si() { return Panel_Data.sheathing_ints; }
    Sheathing_Values& Sv() { return Panel_Data.sheathing_values; }
    Fastener_Codes& Fc() { return Panel_Data.fastener_codes; }
};

TEST_F(Member_Pages, RibsPageEstablishesTheDerivedValues) {
    // Standard spacing: 200 cm and no overhangs give 4 ribs at 62.5 cm.
    H().standard_spacing = 1;
    H().rib_spacing = 40;
    H().panel_width = 200;
    // Chords alike: the bottom chord takes the top chord's width.
    H().chord_width = 7.5;
    H().bottom_chord_width = 14;
    // LVL ribs: no grade, and service class 3 falls back to 2.
    H().rib_material = 19;
    H().rib_grade = 2;
    Fc().rib_service_class = 3;
    Run_Page(Ribs, "");
    EXPECT_DOUBLE_EQ(H().rib_spacing, 62.5);
    EXPECT_DOUBLE_EQ(H().rib_count, 4.0);
    EXPECT_DOUBLE_EQ(H().bottom_chord_width, 7.5);
    EXPECT_EQ(H().rib_grade, 0);
    EXPECT_EQ(Fc().rib_service_class, 2u);

    // LVL chords with solid ribs: the same service-class rule.
    TearDown();
    SetUp();
    H().chord_material = -11;
    Fc().rib_service_class = 3;
    Run_Page(Ribs, "");
    EXPECT_EQ(Fc().rib_service_class, 2u);

    // Solid timber throughout keeps class 3.
    TearDown();
    SetUp();
    Fc().rib_service_class = 3;
    Run_Page(Ribs, "");
    EXPECT_EQ(Fc().rib_service_class, 3u);
}

TEST_F(Member_Pages, ProductChoiceSetsTheSizesAndTheInnerProductFollowsTheHeight) {
    const Stud_Catalogue* studs = Get_Wall_Stud_Catalogue(1000);
    const Stud_Catalogue* joists = Get_Joist_Catalogue(1000);
    ASSERT_GT(studs->count, 2);
    ASSERT_GT(joists->count, 2);

    // A click on "Steico Wall" (the seventh material): width and depth of
    // the wall stud of the grade index, both fields greyed.
    H().rib_grade = 1;
    H().rib_width = 3;
    H().member_depth = 3;
    Run_Page(Ribs, Page_At("click", 14, Rib_Radio_Y(6) - 4), [&](int area) {
        const Area_Item* width = panel_test::Item_Bound_To(area, AREA_NUMBER_FIELD, &H().rib_width);
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(*width->enabled, 0);
    });
    EXPECT_EQ(H().rib_material, -12);
    EXPECT_EQ(H().rib_grade, 1);
    EXPECT_DOUBLE_EQ(H().rib_width, studs->rows[1].width / 10);
    EXPECT_DOUBLE_EQ(H().member_depth, studs->rows[1].height / 10);

    // Inner joists of another height than the outer studs: re-chosen by the
    // outer height when the joist table has it, else the outer product.
    for (int outer = 0; outer < studs->count; ++outer) {
        SCOPED_TRACE("wall stud " + std::to_string(outer));
        TearDown();
        SetUp();
        H().rib_material = -12;
        H().rib_grade = outer;
        H().inner_ribs_like_outer = 0;
        H().inner_rib_material = -13;
        H().inner_rib_grade = 0;
        for (int j = 0; j < joists->count; ++j)
            if (std::fabs(joists->rows[j].height - studs->rows[outer].height) > 1) H().inner_rib_grade = j;
        const Stud_Product inner_before = joists->rows[H().inner_rib_grade];
        Run_Page(Ribs, "");
        const double outer_height = studs->rows[outer].height;
        if (H().inner_rib_material == -13) {
            const Stud_Product& chosen = joists->rows[H().inner_rib_grade];
            EXPECT_LE(std::fabs(chosen.height - outer_height), 1.0);
            EXPECT_EQ(H().inner_rib_grade, Find_Catalogue_Product(joists, outer_height, inner_before.width));
            EXPECT_DOUBLE_EQ(H().inner_rib_width, chosen.width / 10);
        } else {
            EXPECT_EQ(Find_Catalogue_Product(joists, outer_height, inner_before.width), -1);
            EXPECT_EQ(H().inner_rib_material, -12);
            EXPECT_EQ(H().inner_rib_grade, outer);
        }
        EXPECT_NEAR(H().member_depth, outer_height / 10, 0.1);
    }
}

TEST_F(Member_Pages, ClampsHoldTheFieldLimits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        void (*clamp)(double*);
        double in, out;
    };
    const Case cases[] = {
        {Clamp_OSB_Thickness, 5, 6},           {Clamp_OSB_Thickness, 18, 18},
        {Clamp_OSB_Thickness, 30, 25},         {Clamp_Kerto_S_Thickness, 20, 21},
        {Clamp_Kerto_S_Thickness, 25, 25},     {Clamp_Kerto_S_Thickness, 80, 75},
        {Clamp_Kerto_Q_Thin_Thickness, 25, 24}, {Clamp_Kerto_Q_Thick_Thickness, 25, 27},
        {Clamp_Kerto_Q_Thick_Thickness, 70, 69}, {Clamp_Joint_Count, -1, 0},
        {Clamp_Joint_Count, 12, 9},            {Clamp_Joint_Count, nan, 0},
    };
    for (const Case& c : cases) {
        double v = c.in;
        c.clamp(&v);
        EXPECT_EQ(v, c.out) << c.in;
    }
    Clamp_Joint_Count(nullptr);

    // Typed into the real fields of sheathing 1.
    struct Typed {
        const char* name;
        int material, grade;
        int y;  // field line
        const char* value;
        double* field;
        double expected;
    };
    const Typed typed[] = {
        {"OSB 30", 4, 1, THICKNESS_Y, "30", &Sv().sheathing_thickness[0], 25},
        {"OSB 4", 4, 1, THICKNESS_Y, "4", &Sv().sheathing_thickness[0], 6},
        {"Kerto-S 25", 10, 0, THICKNESS_Y, "25", &Sv().sheathing_thickness[0], 25},
        {"Kerto-Q 21-24 25", 11, 0, THICKNESS_Y, "25", &Sv().sheathing_thickness[0], 24},
        {"Kerto-Q 27-69 25", 11, 1, THICKNESS_Y, "25", &Sv().sheathing_thickness[0], 27},
        {"plywood 40", 6, 0, THICKNESS_Y, "40", &Sv().sheathing_thickness[0], 40},
        {"joints hor. 12", 4, 1, JOINTS_HOR_Y, "12", &Sv().horizontal_joints[0], 9},
        {"joints vert. -2", 4, 1, JOINTS_VERT_Y, "-2", &Sv().vertical_joints[0], 0},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.name);
        TearDown();
        SetUp();
        H().edges_shear_stiff = 0;
        H().sheathing2_like_1 = 0;
        Si().sheathing_material[0] = t.material;
        Si().sheathing_grade[0] = t.grade;
        Sv().sheathing_thickness[0] = t.material == 4 ? 12 : 30;
        const int x = t.y == THICKNESS_Y ? 30 : 95;
        Run_Page(Sheathings, Type_Into(x, t.y, t.value));
        EXPECT_DOUBLE_EQ(*t.field, t.expected);
    }
}

TEST_F(Member_Pages, JointLimitUnderShearStiffEdges) {
    struct Case {
        const char* name;
        bool annex;
        int variant;
        int shear_stiff;
        double expected;
    };
    const Case cases[] = {
        {"German annex", true, 1, 1, 1}, {"recommended values", true, 0, 1, 3},
        {"DIN 1052", false, 0, 1, 1},    {"edges not shear stiff", true, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        NAD_Set_EC5_Variant(NAD_Get_EC5(), c.variant);
        Vm_Annex_EC5 = c.annex ? NAD_Get_EC5() : nullptr;
        H().sheathing2_like_1 = 0;
        H().edges_shear_stiff = c.shear_stiff;
        Sv().horizontal_joints[0] = Sv().horizontal_joints[1] = 3;
        Run_Page(Sheathings, "");
        EXPECT_DOUBLE_EQ(Sv().horizontal_joints[0], c.expected);
        EXPECT_DOUBLE_EQ(Sv().horizontal_joints[1], c.expected);
    }
}

TEST_F(Member_Pages, BoardsWithoutServiceClass3AndGypsumFibreThickness) {
    struct Case {
        int material;
        unsigned int drawn;    // class after drawing with class 3
        unsigned int clicked;  // after clicks on class 2, then on class 3
    };
    const Case cases[] = {{4, 1, 2}, {5, 1, 2}, {6, 3, 3}, {7, 1, 2}, {8, 1, 2}, {9, 1, 2}, {10, 3, 3}, {11, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("material " + std::to_string(c.material));
        TearDown();
        SetUp();
        H().sheathing2_like_1 = 0;
        Si().sheathing_material[0] = Si().sheathing_material[1] = c.material;
        Si().sheathing_grade[0] = Si().sheathing_grade[1] = 0;
        Fc().sheathing_service_class[0] = Fc().sheathing_service_class[1] = 3;
        Run_Page(Sheathings, "");
        EXPECT_EQ(Fc().sheathing_service_class[0], c.drawn);
        EXPECT_EQ(Fc().sheathing_service_class[1], c.drawn);
        TearDown();
        SetUp();
        H().sheathing2_like_1 = 0;
        Si().sheathing_material[0] = c.material;
        Si().sheathing_grade[0] = 0;
        Run_Page(Sheathings, Page_At("click", 14, CLASS_3_Y - 20) + Page_At("click", 14, CLASS_3_Y - 4));
        EXPECT_EQ(Fc().sheathing_service_class[0], c.clicked);
    }

    // Gypsum fibre: the thickness follows the grade, the field is grey.
    const double thickness[5] = {10, 12.5, 15, 18, 25};
    for (int grade = 0; grade < 5; ++grade) {
        TearDown();
        SetUp();
        Si().sheathing_material[0] = 9;
        Si().sheathing_grade[0] = grade;
        Sv().sheathing_thickness[0] = 40;
        Run_Page(Sheathings, "", [&](int area) {
            const Area_Item* field = panel_test::Item_Bound_To(area, AREA_NUMBER_FIELD, &Sv().sheathing_thickness[0]);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(*field->enabled, 0);
        });
        EXPECT_DOUBLE_EQ(Sv().sheathing_thickness[0], thickness[grade]);
        // "wie Bpl. 1" (the default) copies it to sheathing 2.
        EXPECT_DOUBLE_EQ(Sv().sheathing_thickness[1], thickness[grade]);
    }
}

TEST_F(Member_Pages, SheathingTwoAsSheathingOne) {
    H().sheathing2_on = 1;
    H().sheathing2_like_1 = 1;
    Si().sheathing_material[0] = 6;
    Si().sheathing_grade[0] = 1;
    Sv().sheathing_thickness[0] = 15;
    Sv().fastener_spacing[0] = 75;
    Fc().fastener_kind[0] = 3;
    Panel_Data.free_materials[0].density = 480;
    Fc().sheathing_service_class[0] = 1;
    Fc().sheathing_service_class[1] = 2;
    Fc().stainless_steel[1] = 1;
    Sv().fastener_tensile_strength[1] = 800;
    // Sheathing 1's thickness typed on the page: copied at the next drawing.
    Run_Page(Sheathings, Type_Into(30, THICKNESS_Y, "18"));
    EXPECT_EQ(Si().sheathing_material[1], 6);
    EXPECT_EQ(Si().sheathing_grade[1], 1);
    EXPECT_DOUBLE_EQ(Sv().sheathing_thickness[1], 18);
    EXPECT_DOUBLE_EQ(Sv().fastener_spacing[1], 75);
    EXPECT_EQ(Fc().fastener_kind[1], 3u);
    EXPECT_DOUBLE_EQ(Panel_Data.free_materials[1].density, 480);
    // Its own service class, steel and tensile strength stay.
    EXPECT_EQ(Fc().sheathing_service_class[1], 2u);
    EXPECT_EQ(Fc().stainless_steel[1], 1u);
    EXPECT_DOUBLE_EQ(Sv().fastener_tensile_strength[1], 800);

    // Without the tick sheathing 2 keeps its values; switched off, its
    // column is grey and its fields cannot be edited.
    TearDown();
    SetUp();
    H().sheathing2_like_1 = 0;
    H().sheathing2_on = 0;
    Sv().sheathing_thickness[1] = 22;
    Run_Page(Sheathings, Type_Into(170, THICKNESS_Y, "9"), [&](int area) {
        const Area_Item* field = panel_test::Item_Bound_To(area, AREA_NUMBER_FIELD, &Sv().sheathing_thickness[1]);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(*field->enabled, 0);
        EXPECT_EQ(field->value, Page_Colours.disabled);
    });
    EXPECT_DOUBLE_EQ(Sv().sheathing_thickness[1], 22);
}

TEST_F(Member_Pages, SheathingPageRaisesTheDialogRequests) {
    struct Case {
        const char* name;
        int material;       // of both sheathings
        int sheathing2_on;
        int x;              // column
        std::vector<int> fastener, free_material;
    };
    const Case cases[] = {
        {"fastener 1", 4, 1, 0, {96}, {}},
        {"fastener 2", 4, 1, 140, {97}, {}},
        {"fastener 2 off", 4, 0, 140, {}, {}},
        {"free material 1", -999, 1, 0, {}, {1}},
        {"free material 2", -999, 1, 140, {}, {2}},
        {"free material 2 off", -999, 0, 140, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        H().sheathing2_like_1 = 0;
        H().sheathing2_on = c.sheathing2_on;
        Si().sheathing_material[0] = Si().sheathing_material[1] = c.material;
        const std::string click = c.material == -999 ? Page_At("click", c.x + 60, GRADE_Y - 4)
                                                     : Page_At("click", c.x + 60, BUTTON_Y + 15);
        const panel_test::Page_Requests seen = Run_Page(Sheathings, click);
        EXPECT_EQ(seen.fastener, c.fastener);
        EXPECT_EQ(seen.free_material, c.free_material);
    }
}

TEST_F(Member_Pages, PanelPictureShowsMembersAndSheathing) {
    Draw_Panel_Picture(0, 0, 100, 100, nullptr);  // nothing, no fault

    // The default panel in the main sheet: 6 + 200 cm by 240 cm in the box
    // (295, 65)-(1229, 936) of the page, which starts at (9, 55).
    const int x1 = 295 + 9, y1 = 65 + 55, x2 = 1229 + 9, y2 = 936 + 55;
    const double B = 206, height = 240;
    const double s = std::min((x2 - x1) / B, (y2 - y1) / height);
    const double ox = ((x2 - x1) / s - B) / 2;
    auto X = [&](double x) { return static_cast<int>(std::lround(x1 + s * (ox + x))); };
    auto Y = [&](double y) { return static_cast<int>(std::lround(y2 - s * y)); };
    const std::uint32_t members = Rgb(244, 210, 86), ground = Rgb(255, 251, 240);

    struct Case {
        int tab;
        int sheathing2_on;
        std::uint32_t between_ribs;
    };
    const Case cases[] = {{1, 1, ground}, {2, 1, Rgb(237, 212, 120)}, {2, 0, Rgb(227, 179, 53)}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + ", sheathing 2 " + std::to_string(c.sheathing2_on));
        TearDown();
        SetUp();
        H().sheathing2_on = c.sheathing2_on;
        Main_Tab = c.tab;
        ASSERT_EQ(Wt_Load_Event_Script_Text("wait 50\nsnapshot " + In_Project("page.png") + "\n", "picture"), 0);
        Kit_Stderr_Of([] { Main_Prop_Sheet(); });
        const Picture shot(In_Project("page.png"));
        ASSERT_EQ(shot.w, 1280);
        EXPECT_EQ(shot.At(X(3), Y(120)), members);            // left rib
        EXPECT_EQ(shot.At(X(203), Y(120)), members);          // right rib
        // The rib layout by hand: 200 cm at 62.5 cm, int(200 / 62.5 + 1.5) = 4
        // ribs at 0, 62.5, 125 and 200 cm, the last bay 75 cm; the axes lie
        // 3 cm (half a rib) right of the left edge. A rib loop at k a up to
        // the width would draw one at 187.5 cm, an even spread at 66.7 and
        // 133.3 cm.
        EXPECT_EQ(shot.At(X(3 + 62.5), Y(120)), members);     // first inner rib
        EXPECT_EQ(shot.At(X(3 + 125), Y(120)), members);      // second inner rib
        EXPECT_EQ(shot.At(X(3 + 187.5), Y(120)), c.between_ribs);  // no rib at 3 a
        EXPECT_EQ(shot.At(X(3 + 133.3 + 3.5), Y(120)), c.between_ribs);
        EXPECT_EQ(shot.At(X(3 + 162.5), Y(120)), c.between_ribs);  // the last bay
        EXPECT_EQ(shot.At(X(100), Y(2)), members);            // bottom chord (14 cm)
        EXPECT_EQ(shot.At(X(100), Y(238)), members);          // top chord (5 cm)
        EXPECT_EQ(shot.At(X(3 + 31), Y(120)), c.between_ribs);
        EXPECT_EQ(shot.At(X(-1), Y(120)), ground);            // beside the panel
    }
}

}  // namespace
