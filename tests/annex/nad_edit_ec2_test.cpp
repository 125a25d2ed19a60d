// The EN 1992 editor page: blocks by the row flags of the program in force,
// radio pairs of a fixed value or the factor of a function with their field
// positions and formats, a national annex's "s. NA-DE" rows with k and k_m
// at 1.0, torsion rows showing their shear pair greyed, section flags kept
// between builds and the corrected texts.
#include "annex/nad_edit_ec2.h"

#include <gtest/gtest.h>

#include <string>

#include "annex/nad_ec2_rows.h"
#include "annex_current_fixture.h"
#include "nad_edit_fixture.h"
#include "platform/cp437.h"

namespace {

using namespace annex_edit_test;
using annex_test::In_Fresh_Process;

bool Has_Text(int area, const char* utf8) {
    return !Items_With_Text(area, AREA_TEXT, cp437::From_Utf8(utf8)).empty();
}

bool Has_Box(int area, const char* utf8) {
    return !Items_With_Text(area, AREA_CHECK_BOX, cp437::From_Utf8(utf8)).empty();
}

// A program with a rule entry of a part mask only: its number picks the rows.
TEST(Nad_Edit_EC2, BlocksOfAProgramWithoutItsOwnList) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Mask_Only(999);
        setup.Start();
        NAD_EC2_Params part{};
        NAD_Init_EC2(&part);
        Page_Sheet sheet([&](int area) { EXPECT_EQ(NAD_Edit_EC2(area, &part, 1), 1); });
        const int area = sheet.Area_Number();
        std::vector<const double*> bound;
        for (const Area_Item* field : Items(area, AREA_NUMBER_FIELD)) bound.push_back(field->number);
        const std::vector<const double*> expected = {&part.gamma_c[0], &part.gamma_s[0], &part.gamma_c_sls,
                                                     &part.gamma_s_sls, &part.alpha_cc};
        EXPECT_EQ(bound, expected);
        EXPECT_TRUE(Has_Box(area, "EN 1992-1-1 (Eurocode 2, Hochbau)"));
        EXPECT_FALSE(Has_Box(area, "EN 1992-1-2 (Eurocode 2, Brandfall)"));
        EXPECT_FALSE(Has_Box(area, "EN 1992-2 (Eurocode 2, Betonbrücken)"));
        EXPECT_TRUE(Has_Text(area, "Kapitel"));
    });
}

// Application 114: no building blocks that need R30, the bridge section
// shown; with every rule shown R30 stays cleared.
TEST(Nad_Edit_EC2, BridgeProgramAndShowAll) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Mask_Only(114);
        setup.Start();
        NAD_EC2_Params part{};
        NAD_Init_EC2(&part);
        Page_Sheet sheet([&](int area) { NAD_Edit_EC2(area, &part, 1); });
        const int area = sheet.Area_Number();
        EXPECT_TRUE(Has_Box(area, "EN 1992-2 (Eurocode 2, Betonbrücken)"));
        EXPECT_EQ(Field_Of(area, &part.alpha_cc), nullptr);
        EXPECT_EQ(Field_Of(area, &part.c_rd_c), nullptr);
        EXPECT_NE(Field_Of(area, &part.bridge_c_rd_c), nullptr);
        EXPECT_NE(Field_Of(area, &part.gamma_c_bridge[3]), nullptr);
        EXPECT_NE(Field_Of(area, &part.bridge_stress_k[4]), nullptr);
        NAD_Get_Rule_Selection()->show_all = 1;
        sheet.Rebuild();
        EXPECT_EQ(NAD_EC2_Row_Flags[30], 0);
        EXPECT_EQ(Field_Of(area, &part.alpha_cc), nullptr);
        EXPECT_NE(Field_Of(area, &part.alpha_lcc), nullptr);
        EXPECT_TRUE(Has_Box(area, "EN 1992-1-2 (Eurocode 2, Brandfall)"));
    });
}

// Every row shown (no rule entry). The radio pairs: mode 1 puts the value's
// field on the first line, any other mode the same double as x on the
// second, each with its format and position.
TEST(Nad_Edit_EC2, RadioPairsAndTheirFields) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC2_Params part{};
        NAD_Init_EC2(&part);
        Page_Sheet sheet([&](int area) { NAD_Edit_EC2(area, &part, 1); });
        const int area = sheet.Area_Number();
        struct Case {
            int* mode;
            double* value;
            int x1;
            const char* f1;
            int x2;
            const char* f2;
        } cases[] = {
            {&part.sel_v_min, &part.v_min, 136, "%5.3f", 121, "%6.4f"},
            {&part.sel_v_l_min, &part.v_l_min, 136, "%5.3f", 121, "%6.4f"},
            {&part.sel_nu_l, &part.nu_l, 121, "%5.3f", 136, "%5.3f"},
            {&part.sel_nu_1l, &part.nu_1l, 121, "%5.3f", 136, "%5.3f"},
            {&part.sel_column, &part.column_factor, 136, "%5.2f", 136, "%5.3f"},
            {&part.sel_as_vmin_wall, &part.as_vmin_wall, 136, "%5.2f", 136, "%5.3f"},
            {&part.sel_k2, &part.redistribution_k[1], 136, "%5.2f", 136, "%5.2f"},
            {&part.sel_rho_w_min, &part.rho_w_min, 136, "%5.3f", 136, "%5.3f"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.f1);
            *c.mode = 1;
            sheet.Rebuild();
            const Area_Item* one = Toggle_Of(area, AREA_RADIO_BUTTON, c.mode, 1);
            const Area_Item* two = Toggle_Of(area, AREA_RADIO_BUTTON, c.mode, 2);
            ASSERT_TRUE(one && two);
            EXPECT_EQ(one->x, 55);
            EXPECT_EQ(two->y, one->y + 18);
            const Area_Item* field = Field_Of(area, c.value);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->y, one->y);
            EXPECT_EQ(field->x, c.x1);
            EXPECT_STREQ(field->text, c.f1);
            *c.mode = 2;
            sheet.Rebuild();
            field = Field_Of(area, c.value);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->y, Toggle_Of(area, AREA_RADIO_BUTTON, c.mode, 1)->y + 18);
            EXPECT_EQ(field->x, c.x2);
            EXPECT_STREQ(field->text, c.f2);
        }
        // λ_c: a limit in mode 1 without a field.
        part.fire_conductivity_switch = 1;
        Area_Item* fire_box = Items_With_Text(area, AREA_CHECK_BOX, "EN 1992-1-2 (Eurocode 2, Brandfall)")[0];
        EXPECT_EQ(*fire_box->state, 0) << "closed at first";
        EXPECT_EQ(Field_Of(area, &part.fire_conductivity_factor), nullptr);
        *fire_box->state = 1;
        sheet.Rebuild();
        EXPECT_EQ(Field_Of(area, &part.fire_conductivity_factor), nullptr);
        EXPECT_TRUE(Has_Text(area, "=  Grenzwert"));
        part.fire_conductivity_switch = 2;
        sheet.Rebuild();
        EXPECT_NE(Field_Of(area, &part.fire_conductivity_factor), nullptr);
        // The open flag outlives the build.
        NAD_Edit_EC2(area, &part, 1);
        EXPECT_NE(Field_Of(area, &part.fire_k_hsc), nullptr);
        EXPECT_NE(Toggle_Of(area, AREA_RADIO_BUTTON, &part.hsc_class, 3), nullptr);
        EXPECT_NE(Toggle_Of(area, AREA_RADIO_BUTTON, &part.fire_steel_class_switch, 0), nullptr);
    });
}

// The torsion rows show the pair of their shear row greyed; the shear row's
// pair changes both.
TEST(Nad_Edit_EC2, TorsionRowsShowTheShearPairGreyed) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC2_Params part{};
        NAD_Init_EC2(&part);
        Page_Sheet sheet([&](int area) { NAD_Edit_EC2(area, &part, 1); });
        const int area = sheet.Area_Number();
        for (int* mode : {&part.sel_nu, &part.sel_nu_l}) {
            std::vector<const Area_Item*> pairs;
            for (const Area_Item* radio : Items(area, AREA_RADIO_BUTTON))
                if (radio->state == mode) pairs.push_back(radio);
            ASSERT_EQ(pairs.size(), 4u);
            EXPECT_EQ(*pairs[0]->enabled, 1);
            EXPECT_EQ(*pairs[2]->enabled, 0);
            EXPECT_EQ(*pairs[3]->enabled, 0);
        }
        EXPECT_NE(Field_Of(area, &part.nu_torsion), nullptr);
        EXPECT_NE(Field_Of(area, &part.nu_l_second), nullptr);
        // A read-only page greys everything but the section boxes.
        NAD_Edit_EC2(area, &part, 0);
        for (const Area_Item* field : Items(area, AREA_NUMBER_FIELD)) EXPECT_EQ(*field->enabled, 0);
        for (const Area_Item* box : Items(area, AREA_CHECK_BOX)) EXPECT_EQ(*box->enabled, 1);
        EXPECT_TRUE(Has_Text(area, "für die Anforderungsklasse S4"));
        EXPECT_TRUE(Has_Text(area, "(vgl. Tabelle 7.4N)"));
    });
}

// A national annex: "s. NA-DE" in place of the rows its rules replace, the
// stored values untouched; k and k_m of EN 1992-1-2 (fire) 1.0 after every
// build, also with the fire section closed.
TEST(Nad_Edit_EC2, NationalVariantRows) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC2_Params part{};
        NAD_Init_EC2(&part);
        part.variant = 1;
        part.fire_k_hsc = 0.8;
        part.fire_km_hsc = 0.7;
        part.lambda_lim_factor = 20.0;
        part.k_p = 0.5;
        part.sel_as_min_beam = part.sel_rho_w_min = part.sel_as_vmin_wall = 2;
        Page_Sheet sheet([&](int area) { NAD_Edit_EC2(area, &part, 1); });
        const int area = sheet.Area_Number();
        EXPECT_DOUBLE_EQ(part.fire_k_hsc, 1.0);
        EXPECT_DOUBLE_EQ(part.fire_km_hsc, 1.0);
        for (const double* value : {&part.lambda_lim_factor, &part.k_p, &part.as_min_beam, &part.rho_w_min,
                                    &part.as_vmin_wall})
            EXPECT_EQ(Field_Of(area, value), nullptr);
        EXPECT_EQ(Toggle_Of(area, AREA_RADIO_BUTTON, &part.sel_lambda_lim, 1), nullptr);
        EXPECT_NE(Toggle_Of(area, AREA_RADIO_BUTTON, &part.sel_as_min_beam, 1), nullptr);
        EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "s. NA-DE").size(), 5u);
        EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "(Fkt. wird ignoriert)").size(), 3u);
        EXPECT_DOUBLE_EQ(part.lambda_lim_factor, 20.0);
        EXPECT_DOUBLE_EQ(part.k_p, 0.5);
        // Mode 1: the fixed values are offered; 9.2.1.1 and 9.2.2 without "   x".
        part.sel_as_min_beam = part.sel_rho_w_min = part.sel_as_vmin_wall = 1;
        part.fire_k_hsc = 0.9;
        sheet.Rebuild();
        EXPECT_DOUBLE_EQ(part.fire_k_hsc, 1.0);
        for (const double* value : {&part.as_min_beam, &part.rho_w_min, &part.as_vmin_wall})
            EXPECT_NE(Field_Of(area, value), nullptr);
        EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "s. NA-DE").size(), 2u);
        // Without a national annex every "   x" note is there.
        const auto notes_national = Items_With_Text(area, AREA_TEXT, "   x").size();
        part.variant = 0;
        sheet.Rebuild();
        EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "   x").size(), notes_national + 2);
        EXPECT_TRUE(Items_With_Text(area, AREA_TEXT, "s. NA-DE").empty());
    });
}

TEST(Nad_Edit_EC2, CorrectedTexts) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC2_Params part{};
        NAD_Init_EC2(&part);
        Page_Sheet sheet([&](int area) { NAD_Edit_EC2(area, &part, 1); });
        const int area = sheet.Area_Number();
        EXPECT_TRUE(Has_Text(area, "Querkraftbemessung, Bauteile ohne"));
        EXPECT_TRUE(Has_Text(area, "Querkraftbemessung, Bauteile aus"));
        EXPECT_TRUE(Has_Text(area, "parallelen Einzelstählen od. Stahllagen"));
        EXPECT_TRUE(Has_Text(area, "Faktor für Betondruckspannung"));
        EXPECT_TRUE(Has_Text(area, "Faktor für Spannstahlspannung"));
        for (const Area_Item* text : Items(area, AREA_TEXT)) {
            const std::string t = cp437::To_Utf8(text->text);
            EXPECT_EQ(t.find("Querkraftbemesung"), std::string::npos) << t;
            EXPECT_EQ(t.find("parellelen"), std::string::npos) << t;
            EXPECT_EQ(t.find("Faktor fü "), std::string::npos) << t;
        }
    });
}

}  // namespace
