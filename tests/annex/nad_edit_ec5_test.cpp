// The EN 1995 editor page: sections by the row flags with their heights,
// the heading line, the crack-factor fields greyed in mode 2, the box of
// clause 6.1.7 switching the mode at once, the clause table of both
// variants, an edit that changes the record, and the picture strip.
#include "annex/nad_edit_ec5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/nad_ec5_rows.h"
#include "annex_current_fixture.h"
#include "nad_edit_fixture.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

using namespace annex_edit_test;
using annex_test::In_Fresh_Process;

const char* const kTitles[NAD_EC5_ROW_COUNT] = {
    "",
    "Tragfähigkeit: Nachweis der Torsionsspannungen",
    "EN 1995-1-1 (Eurocode 5, Grundnorm)",
    "Gebrauchstauglichkeit: 3. Teilnachweis",
    "Tragfähigkeit: Rissfaktor",
    "Verformungsgrenzwerte",
    "Verformungsbeiwerte",
    "Modifikationsbeiwerte",
    "Materialsicherheitsbeiwerte",
    "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
};

// The band top of a section, -1 when it is missing.
int Section_Top(int area, int flag) {
    for (Area_Item* box : Items(area, AREA_CHECK_BOX))
        if (box->text && cp437::From_Utf8(kTitles[flag]) == box->text) return box->y - 13;
    return -1;
}

// Each case puts a program in force; the sections shown follow the row
// flags, in their order, closed ones 25 high, open ones their height.
TEST(Nad_Edit_EC5, SectionsByRowFlags) {
    struct Case {
        const char* rules;  // rule strings of parts 0 .. 9, or none
        int mask_only;      // application number without rule strings
        int first_top;
    } cases[] = {
        {nullptr, 0, 32},
        {"1 1 1 1 1 011111111 1 1 1 1", 0, 7},   // row 0 of part 5 hides flag 9
        {"1 1 1 1 1 000000010 1 1 1 1", 0, 7},   // the clause table alone
        {nullptr, 73, 7},
        {nullptr, 242, 32},
    };
    const int order[] = {8, 7, 6, 5, 4, 1, 3, 9, 2};
    const int height[NAD_EC5_ROW_COUNT] = {0, 140, 0, 160, 185, 165, 120, 310, 263, 80};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules ? c.rules : std::to_string(c.mask_only));
        In_Fresh_Process([&] {
            Editor_Setup setup;
            if (c.rules) setup.Rules(42, c.rules);
            if (c.mask_only) setup.Mask_Only(c.mask_only);
            setup.Start();
            NAD_EC5_Params part{};
            NAD_Init_EC5(&part);
            Page_Sheet sheet([&](int area) { EXPECT_EQ(NAD_Edit_EC5(area, &part, 1), 1); });
            const int area = sheet.Area_Number();
            const bool heading = !Items_With_Text(area, AREA_TEXT,
                                                  cp437::From_Utf8("Parameter für alle zorv-Stabwerksprogramme"))
                                      .empty();
            EXPECT_EQ(heading, NAD_EC5_Row_Flags[9] == 1);
            int y = c.first_top;
            for (int flag : order) {
                SCOPED_TRACE(flag);
                if (!NAD_EC5_Row_Flags[flag]) {
                    EXPECT_EQ(Section_Top(area, flag), -1);
                    continue;
                }
                EXPECT_EQ(Section_Top(area, flag), y);
                y += height[flag];
            }
            if (c.mask_only == 73) {
                for (int flag = 1; flag < NAD_EC5_ROW_COUNT; ++flag)
                    EXPECT_EQ(NAD_EC5_Row_Flags[flag], flag == 2 ? 1 : 0) << flag;
            }
        });
    }
}

// Mode 2 greys the k_cr fields of the crack-factor section on an editable
// page; the radio buttons change the mode; a closed section takes 25.
TEST(Nad_Edit_EC5, CrackFactorFieldsByModeAndClosedSections) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC5_Params part{};
        NAD_Init_EC5(&part);
        part.k_cr_mode = 2;
        Page_Sheet sheet([&](int area) { NAD_Edit_EC5(area, &part, 1); });
        const int area = sheet.Area_Number();
        const Area_Item* k_cr = Field_Of(area, &part.k_cr_solid_glulam);
        ASSERT_NE(k_cr, nullptr);
        EXPECT_EQ(*k_cr->enabled, 0);
        EXPECT_EQ(*Field_Of(area, &part.k_mod[0][0])->enabled, 1);
        // Close the sections above the crack factor so that it is in view.
        for (int flag : {8, 7, 6, 5}) {
            const int top = Section_Top(area, flag);
            ASSERT_GE(top, 0) << flag;
            Script("wait 60\n" + Click(kLeft + 26 - 10, kTop + top + 13 - 4));
            sheet.Run();
        }
        EXPECT_EQ(Section_Top(area, 4), 32 + 4 * 25);
        const Area_Item* mode_1 = Toggle_Of(area, AREA_RADIO_BUTTON, &part.k_cr_mode, 1);
        ASSERT_NE(mode_1, nullptr);
        Script("wait 60\n" + Page_Sheet::Click_On(mode_1));
        sheet.Run();
        EXPECT_EQ(part.k_cr_mode, 1);
        k_cr = Field_Of(area, &part.k_cr_solid_glulam);
        EXPECT_EQ(*k_cr->enabled, 1);
        Script("wait 60\n" + Page_Sheet::Click_On(k_cr) + "type 0.5\nkey Enter\nwait 60\n");
        sheet.Run();
        EXPECT_DOUBLE_EQ(part.k_cr_solid_glulam, 0.5);
        // A read-only page greys them whatever the mode.
        NAD_Edit_EC5(area, &part, 0);
        EXPECT_EQ(*Field_Of(area, &part.k_cr_solid_glulam)->enabled, 0);
    });
}

Area_Item* K_Cr_Box(int area) {
    for (Area_Item* box : Items(area, AREA_CHECK_BOX))
        if (box->on_change == NAD_EC5_K_Cr_Changed) return box;
    return nullptr;
}

// The clause table alone: the recommended values end with k_cr; a national
// annex goes on with its switches, and the box of 6.1.7 sets the mode at
// once.
TEST(Nad_Edit_EC5, ClauseTableOfBothVariantsAndTheBoxOf617) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Rules(42, "1 1 1 1 1 000000010 1 1 1 1");
        setup.Start();
        NAD_EC5_Params part{};
        NAD_Init_EC5(&part);
        part.variant = 0;
        Page_Sheet sheet([&](int area) { NAD_Edit_EC5(area, &part, 1); });
        const int area = sheet.Area_Number();
        EXPECT_NE(Field_Of(area, &part.k_cr_other), nullptr);
        EXPECT_EQ(Field_Of(area, &part.gamma_m_gypsum), nullptr);
        EXPECT_EQ(K_Cr_Box(area), nullptr);
        EXPECT_EQ(Items(area, AREA_NUMBER_FIELD).size(), 12u + 2u);
        EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "Kapitel").size(), 1u);

        part.variant = 1;
        part.k_cr_mode = 1;
        sheet.Rebuild();
        EXPECT_EQ(Field_Of(area, &part.k_cr_other), nullptr);
        EXPECT_NE(Field_Of(area, &part.gamma_m_gypsum), nullptr);
        EXPECT_EQ(Items(area, AREA_NUMBER_FIELD).size(), 14u);
        for (int* sw : {&part.use_table_na1, &part.use_table_na4, &part.use_table_na15, &part.use_na11_penetration,
                        &part.threaded_rods_na, &part.ltb_na, &part.simplified_fastener_method_na,
                        &part.use_na20_reduction, &part.use_na21_sill_increase, &part.use_na816_tension_reduction,
                        &part.use_na7_hole_plus_1mm})
            EXPECT_NE(Toggle_Of(area, AREA_CHECK_BOX, sw), nullptr);
        Area_Item* box = K_Cr_Box(area);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(*box->state, 0);
        Script("wait 60\n" + Page_Sheet::Click_On(box));
        sheet.Run();
        EXPECT_EQ(part.k_cr_mode, 2);
        box = K_Cr_Box(area);
        EXPECT_EQ(*box->state, 1);
        Script("wait 60\n" + Page_Sheet::Click_On(box));
        sheet.Run();
        EXPECT_EQ(part.k_cr_mode, 1);
        // A switch of the table.
        const int before = part.ltb_na;
        Script("wait 60\n" + Page_Sheet::Click_On(Toggle_Of(area, AREA_CHECK_BOX, &part.ltb_na)));
        sheet.Run();
        EXPECT_EQ(part.ltb_na, before ? 0 : 1);
        // Texts as the user reads them.
        EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "   cr nach NA-DE anwenden").size(), 1u);
        EXPECT_EQ(Items_With_Text(area, AREA_TEXT, cp437::From_Utf8("Außergewöhnliche Kombinationen")).size(), 1u);
    });
}

TEST(Nad_Edit_EC5, PicturesOfTheStrip) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        pxBuff(0);
        auto drawn = [](int x, int y, int w, int h) {
            int n = 0;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) n += Wt_Palette_Rgb(Wt_Pixel(x + i, y + j)) != 0u;
            return n;
        };
        for (int number : {0, 10, -1}) {
            pxBgc(BLACK_CI);
            pxCls();
            NAD_Draw_EC5_Picture(10, 10, 400, 200, &number);
            EXPECT_EQ(drawn(10, 10, 380, 160), 0) << number;
        }
        NAD_Draw_EC5_Picture(10, 10, 400, 200, nullptr);
        EXPECT_EQ(drawn(10, 10, 380, 160), 0);
        // Pictures 1 to 9 show their own part of the strip.
        std::vector<int> counts;
        for (int number = 1; number <= 9; ++number) {
            pxCls();
            NAD_Draw_EC5_Picture(10, 10, 400, 200, &number);
            counts.push_back(drawn(10, 10, 376, 180));
            EXPECT_GT(counts.back(), 0) << number;
        }
        for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_NE(counts[i], counts[i - 1]) << i;
    });
}

}  // namespace
