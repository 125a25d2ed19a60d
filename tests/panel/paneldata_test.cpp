// The panel record's defaults and the values that follow from other inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "catalogues/products.h"
#include "panel/paneldata.h"
#include "support/urto.h"

namespace {

// Material codes of the two product tables in the rib fields.
constexpr int WALL_STUDS = -12;
constexpr int JOISTS = -13;

TEST(Panel_Defaults, EveryDefaultOfTheRecord) {
    Set_Panel_Defaults(Panel_Data);
    const Panel_Record& p = Panel_Data;
    const Panel_Header& h = p.header;
    struct Value {
        const char* field;
        double actual;
        double expected;
    };
    const Value values[] = {
        {"sheathing2_on", double(h.sheathing2_on), 1},
        {"sheathing2_like_1", double(h.sheathing2_like_1), 1},
        {"annex_mode", double(h.annex_mode), 1},
        {"inner_ribs_like_outer", double(h.inner_ribs_like_outer), 1},
        {"edges_shear_stiff", double(h.edges_shear_stiff), 1},
        {"rib_count", h.rib_count, 8},
        {"rib_material", double(h.rib_material), 0},
        {"rib_grade", double(h.rib_grade), 5},
        {"chord_grade", double(h.chord_grade), 5},
        {"vertical_loads_via_ribs", double(h.vertical_loads_via_ribs), 0},
        {"chords_braced", double(h.chords_braced), 0},
        {"panel_width", h.panel_width, 200},
        {"panel_height", h.panel_height, 240},
        {"rib_width", h.rib_width, 6},
        {"member_depth", h.member_depth, 14},
        {"chord_width", h.chord_width, 6},
        {"bottom_chord_width", h.bottom_chord_width, 14},
        {"rib_spacing", h.rib_spacing, 75},
        {"standard_spacing", double(h.standard_spacing), 1},
        {"chords_alike", double(h.chords_alike), 1},
        {"rib_orientation", double(h.rib_orientation), 1},
        {"bottom_chord_orientation", double(h.bottom_chord_orientation), 1},
        {"inner_rib_grade", double(h.inner_rib_grade), 5},
        {"bottom_chord_grade", double(h.bottom_chord_grade), 5},
        {"inner_rib_width", h.inner_rib_width, 10},
        {"sheathing_material[1]", double(p.sheathing_ints.sheathing_material[1]), 4},
        {"sheathing_grade[0]", double(p.sheathing_ints.sheathing_grade[0]), 1},
        {"verification_method[1]", double(p.sheathing_ints.verification_method[1]), 1},
        {"raise_capacity_a[0]", double(p.sheathing_ints.raise_capacity_a[0]), 0},
        {"raise_capacity_b[1]", double(p.sheathing_ints.raise_capacity_b[1]), 1},
        {"sheathing_thickness[1]", p.sheathing_values.sheathing_thickness[1], 12},
        {"fastener_spacing[0]", p.sheathing_values.fastener_spacing[0], 50},
        {"fastener_diameter[1]", p.sheathing_values.fastener_diameter[1], 1.83},
        {"fastener_d1[0]", p.sheathing_values.fastener_d1[0], 1.3},
        {"fastener_head_diameter[0]", p.sheathing_values.fastener_head_diameter[0], 11.2},
        {"fastener_length[1]", p.sheathing_values.fastener_length[1], 45},
        {"fastener_effective_length[0]", p.sheathing_values.fastener_effective_length[0], 45},
        {"fastener_tensile_strength[1]", p.sheathing_values.fastener_tensile_strength[1], 600},
        {"fastener_kind[1]", double(p.fastener_codes.fastener_kind[1]), 1},
        // One row of staples: two rows of 1.83 mm staples do not fit a 6 cm
        // rib (a2 + 2 a4 > 60 mm).
        {"fastener_rows[0]", double(p.fastener_codes.fastener_rows[0]), 0},
        {"legacy_length_class[1]", double(p.fastener_codes.legacy_length_class[1]), 1},
        {"resin_coated[0]", double(p.fastener_codes.resin_coated[0]), 1},
        {"stainless_steel[1]", double(p.fastener_codes.stainless_steel[1]), 0},
        {"rib_service_class", double(p.fastener_codes.rib_service_class), 1},
        {"sheathing_service_class[1]", double(p.fastener_codes.sheathing_service_class[1]), 1},
        {"kept_flags[1]", double(p.fastener_codes.kept_flags[1]), 1},
        {"imposed_duration_auto", double(p.fastener_codes.imposed_duration_auto), 0},
        {"gamma_m[0]", p.gamma_m[0], 1.3},
        {"gamma_m[1]", p.gamma_m[1], 1.3},
        {"gamma_m[2]", p.gamma_m[2], 1.3},
        {"gamma_m[3]", p.gamma_m[3], 1.3},
        {"gamma_m[4]", p.gamma_m[4], 1.0},
        {"gamma_m[5]", p.gamma_m[5], 1.1},
        {"kept_print_flags[0]", double(p.print_settings.kept_print_flags[0]), 1},
        {"print_options", double(p.print_settings.print_options), 1},
        {"cross_height", p.print_settings.cross_height, 12},
        {"elevation_width", p.print_settings.elevation_width, 12},
        {"input_mode", double(p.input_mode), 0},
    };
    for (const Value& v : values) EXPECT_DOUBLE_EQ(v.actual, v.expected) << v.field;
    EXPECT_EQ(p.remarks, nullptr);

    for (int g = 0; g < PANEL_GROUPS; ++g) {
        const Combination_Group& group = p.design_table.groups[g];
        EXPECT_DOUBLE_EQ(group.kmod_ribs, 0.8);
        EXPECT_DOUBLE_EQ(group.kmod_sheathing1, 0.8);
        EXPECT_DOUBLE_EQ(group.kmod_sheathing2, 0.8);
        EXPECT_EQ(group.used, 0);
        for (int r = 0; r < PANEL_GROUP_RECORDS; ++r) EXPECT_EQ(group.records[r].position, r);
    }
    // The serviceability and equilibrium tables stay all zero.
    const Combination_Table zero{};
    EXPECT_EQ(std::memcmp(&p.service_table, &zero, sizeof zero), 0);
    EXPECT_EQ(std::memcmp(&p.equilibrium_table, &zero, sizeof zero), 0);

    for (int k = 0; k < PANEL_LOAD_CASES; ++k) {
        const Load_Case_Record& lc = p.load_cases[k];
        EXPECT_EQ(std::string(lc.remark), std::string(30, ' ')) << k;
        EXPECT_EQ(lc.active, 1);
        EXPECT_EQ(lc.type_index, k);
        EXPECT_EQ(lc.number, k + 1);
        EXPECT_EQ(lc.e_left + lc.e_right + lc.f_c_right + lc.f_c_inner + lc.f_v + lc.reserve_1 + lc.reserve_2, 0);
        EXPECT_EQ(lc.factor_request.check_kind, 1);
        EXPECT_EQ(lc.factor_request.rule, 1);
        EXPECT_EQ(lc.factor_request.variant, 2);
        EXPECT_EQ(lc.factor_request.action_kind, 2);
        EXPECT_EQ(lc.factor_request.category, -1);
    }
}

TEST(Panel_Defaults, ClearThePanelAndItsRemarks) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Data.header.panel_width = 999;
    Panel_Data.check_list.count = 7;
    Panel_Data.service_table.groups[3].records[5].used = 1;
    Panel_Data.remarks = static_cast<char*>(Mem_Calloc(__FILE__, __LINE__, "remarks", 8, 1));
    std::strcpy(Panel_Data.remarks, "alt");
    Set_Panel_Defaults(Panel_Data);
    EXPECT_EQ(Panel_Data.remarks, nullptr);
    EXPECT_EQ(Panel_Data.header.panel_width, 200);
    EXPECT_EQ(Panel_Data.check_list.count, 0);
    EXPECT_EQ(Panel_Data.service_table.groups[3].records[5].used, 0);
}

TEST(Panel_Derived, RibSpacingAndCountFromTheClearWidth) {
    struct Case {
        double width, left, right, spacing;
        int standard;
        double expected_spacing, expected_count;
    };
    const Case cases[] = {
        {200, 0, 0, 75, 1, 62.5, 4},       // 3.2 + 1.5 truncated
        {312.5, 0, 0, 75, 1, 62.5, 6},     // 5 + 1.5
        {200, 0, 0, 75, 0, 75, 4},         // 2.67 + 1.5
        {250, 10, 15, 62.5, 0, 62.5, 5},   // 225 / 62.5 = 3.6
        {125, 0, 0, 62.5, 0, 62.5, 3},
        {200, 0, 0, 0, 0, 0, 8},           // no spacing: the count stays
        {200, 0, 0, -5, 0, -5, 8},
    };
    for (const Case& c : cases) {
        Set_Panel_Defaults(Panel_Data);
        Panel_Header& h = Panel_Data.header;
        h.panel_width = c.width;
        h.overhang_left = c.left;
        h.overhang_right = c.right;
        h.rib_spacing = c.spacing;
        h.standard_spacing = c.standard;
        Apply_Derived_Values(Panel_Data);
        EXPECT_DOUBLE_EQ(h.rib_spacing, c.expected_spacing) << c.width;
        EXPECT_DOUBLE_EQ(h.rib_count, c.expected_count) << c.width << " / " << c.spacing;
    }
}

TEST(Panel_Derived, MembersAlikeAndSheathingTwoAsOne) {
    Set_Panel_Defaults(Panel_Data);
    Panel_Header& h = Panel_Data.header;
    h.rib_width = 8;
    h.inner_rib_width = 12;
    h.chord_width = 6;
    h.bottom_chord_width = 16;
    Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
    Panel_Data.sheathing_values.fastener_spacing[0] = 35;
    Panel_Data.fastener_codes.fastener_kind[0] = 16;
    h.fastener_product[0] = 3;
    h.washer_kind[0] = 2;
    std::strcpy(Panel_Data.free_materials[0].name, "Platte X");
    Panel_Data.free_materials[0].gamma_m = 1.4;
    Panel_Data.fastener_codes.sheathing_service_class[1] = 2;  // sheathing 2 keeps these
    Panel_Data.fastener_codes.resin_coated[1] = 0;
    Panel_Data.fastener_codes.stainless_steel[0] = 1;
    Panel_Data.sheathing_values.fastener_tensile_strength[1] = 800;
    Apply_Derived_Values(Panel_Data);

    EXPECT_EQ(h.inner_rib_width, 8);
    EXPECT_EQ(h.bottom_chord_width, 6);
    EXPECT_EQ(Panel_Data.sheathing_ints.sheathing_material[1], PANEL_FREE_MATERIAL);
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_spacing[1], 35);
    EXPECT_EQ(Panel_Data.fastener_codes.fastener_kind[1], 16u);
    EXPECT_EQ(h.fastener_product[1], 3);
    EXPECT_EQ(h.washer_kind[1], 2);
    EXPECT_STREQ(Panel_Data.free_materials[1].name, "Platte X");
    EXPECT_EQ(Panel_Data.free_materials[1].gamma_m, 1.4);
    EXPECT_EQ(Panel_Data.fastener_codes.sheathing_service_class[1], 2u);
    EXPECT_EQ(Panel_Data.fastener_codes.resin_coated[1], 0u);
    EXPECT_EQ(Panel_Data.fastener_codes.stainless_steel[1], 0u);
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_tensile_strength[1], 800);

    // Differing members and a single sheathing are left alone.
    Set_Panel_Defaults(Panel_Data);
    h.inner_ribs_like_outer = 0;
    h.chords_alike = 0;
    h.inner_rib_width = 12;
    h.bottom_chord_width = 16;
    h.sheathing2_on = 0;
    Panel_Data.sheathing_values.fastener_spacing[0] = 35;
    Apply_Derived_Values(Panel_Data);
    EXPECT_EQ(h.inner_rib_width, 12);
    EXPECT_EQ(h.bottom_chord_width, 16);
    EXPECT_EQ(Panel_Data.sheathing_values.fastener_spacing[1], 50);
}

TEST(Panel_Derived, CatalogueProductsFixTheirSizes) {
    ASSERT_EQ(Get_Wall_Stud_Catalogue(1000)->count, 8);
    ASSERT_EQ(Get_Joist_Catalogue(1000)->count, 23);

    // Outer ribs of the wall-stud table: width and depth from the product.
    Set_Panel_Defaults(Panel_Data);
    Panel_Header& h = Panel_Data.header;
    h.rib_material = WALL_STUDS;
    h.rib_grade = 3;  // 45/300
    Apply_Derived_Values(Panel_Data);
    EXPECT_DOUBLE_EQ(h.rib_width, 4.5);
    EXPECT_DOUBLE_EQ(h.member_depth, 30);
    EXPECT_DOUBLE_EQ(h.inner_rib_width, 6);  // taken before the product size, as on the page

    // Differing inner members of another height take the product of their
    // table with the outer height (and their width when there is one), else
    // the outer product itself. Rows of the tables (width/height in mm):
    // wall studs 0 45/160, 1 45/200, 2 45/240, 3 45/300, 4 60/160, 5 60/200,
    // 6 60/240, 7 60/300; joists 0 45/200, ... 5 45/400, 6 60/200, 7 60/220,
    // 8 60/240, 9 60/280, 10 60/300, ... 19 90/500, 20 45/160, 21 60/450,
    // 22 60/500.
    struct Pair {
        const char* name;
        int outer_material, outer_grade, inner_material, inner_grade;
        int want_material, want_grade;
        double want_width, want_depth;  // cm
    };
    const Pair pairs[] = {
        // Stud 45/300 with joist 60/500: joist 60/300 has both sizes.
        {"height and width", WALL_STUDS, 3, JOISTS, 22, JOISTS, 10, 6.0, 30.0},
        // Stud 45/160 with joist 90/500: no 90/160; the first of height 160
        // is 45/160, row 20.
        {"height only", WALL_STUDS, 0, JOISTS, 19, JOISTS, 20, 4.5, 16.0},
        // Joist 45/400 with stud 60/200: no stud is 400 high, so the inner
        // ribs become the outer joist.
        {"no such height", JOISTS, 5, WALL_STUDS, 5, JOISTS, 5, 4.5, 40.0},
    };
    for (const Pair& c : pairs) {
        SCOPED_TRACE(c.name);
        Set_Panel_Defaults(Panel_Data);
        h.inner_ribs_like_outer = 0;
        h.rib_material = c.outer_material;
        h.rib_grade = c.outer_grade;
        h.inner_rib_material = c.inner_material;
        h.inner_rib_grade = c.inner_grade;
        Apply_Derived_Values(Panel_Data);
        EXPECT_EQ(h.inner_rib_material, c.want_material);
        EXPECT_EQ(h.inner_rib_grade, c.want_grade);
        EXPECT_DOUBLE_EQ(h.inner_rib_width, c.want_width);
        EXPECT_DOUBLE_EQ(h.member_depth, c.want_depth);
        EXPECT_EQ(h.rib_material, c.outer_material);
        EXPECT_EQ(h.rib_grade, c.outer_grade);
    }
    // A product index outside its table changes nothing.
    Set_Panel_Defaults(Panel_Data);
    h.rib_material = -13;
    h.rib_grade = 999;
    Apply_Derived_Values(Panel_Data);
    EXPECT_EQ(h.rib_width, 6);
    EXPECT_EQ(h.member_depth, 14);
}

TEST(Panel_Derived, ApplyingTwiceChangesNothingMore) {
    struct Setup {
        const char* name;
        void (*change)();
    };
    const Setup setups[] = {
        {"defaults", [] {}},
        {"wide panel", [] { Panel_Data.header.panel_width = 312.5; }},
        {"products", [] {
             Panel_Data.header.inner_ribs_like_outer = 0;
             Panel_Data.header.rib_material = -12;
             Panel_Data.header.rib_grade = 2;
             Panel_Data.header.inner_rib_material = -13;
             Panel_Data.header.inner_rib_grade = 0;
         }},
        {"free material copied", [] {
             Panel_Data.sheathing_ints.sheathing_material[0] = PANEL_FREE_MATERIAL;
             Panel_Data.free_materials[0].k_mod[1][3] = 0.77;
         }},
    };
    for (const Setup& s : setups) {
        Set_Panel_Defaults(Panel_Data);
        s.change();
        Apply_Derived_Values(Panel_Data);
        static Panel_Record once;
        std::memcpy(static_cast<void*>(&once), &Panel_Data, sizeof once);
        Apply_Derived_Values(Panel_Data);
        EXPECT_EQ(std::memcmp(&once, &Panel_Data, sizeof once), 0) << s.name;
    }
    // The defaults become 62.5 cm and 4 ribs.
    Set_Panel_Defaults(Panel_Data);
    Apply_Derived_Values(Panel_Data);
    EXPECT_EQ(Panel_Data.header.rib_spacing, 62.5);
    EXPECT_EQ(Panel_Data.header.rib_count, 4);
}

}  // namespace
