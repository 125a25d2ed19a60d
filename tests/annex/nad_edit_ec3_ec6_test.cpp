// The EN 1993 and EN 1996 editor pages: sections and rows by the row flags
// of the program in force, field positions and bindings, read-only pages;
// and the row functions of every editor module.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "annex/nad_edit_ec2.h"
#include "annex/nad_edit_ec3.h"
#include "annex/nad_edit_ec5.h"
#include "annex/nad_edit_ec6.h"
#include "annex/nad_edit_frame.h"
#include "annex_current_fixture.h"
#include "kit/files.h"
#include "nad_edit_fixture.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"

namespace {

using namespace annex_edit_test;
using annex_test::In_Fresh_Process;

bool Has_Box(int area, const char* utf8) {
    return !Items_With_Text(area, AREA_CHECK_BOX, cp437::From_Utf8(utf8)).empty();
}

// Heights 0, 1 and negative of the five row functions.
TEST(Nad_Edit_Rows, RowFunctionsOfTheModules) {
    In_Fresh_Process([] {
        Start_Screen();
        Page_Sheet sheet([](int) {});
        const int area = sheet.Area_Number();
        struct Case {
            const char* name;
            NAD_Row_Function row;
            int h, font, next, cells, top, bottom;
        } cases[] = {
            {"EC2", NAD_Draw_EC2_Editor_Row, 0, FONT_STANDARD, 100, 0, 0, 0},
            {"EC2", NAD_Draw_EC2_Editor_Row, 1, FONT_STANDARD, 101, 2, 95, 101},
            {"EC2", NAD_Draw_EC2_Editor_Row, -3, FONT_STANDARD, 97, 2, 95, 97},
            {"EC6", NAD_Draw_EC6_Editor_Row, 23, FONT_STANDARD, 123, 2, 95, 123},
            {"EC6", NAD_Draw_EC6_Editor_Row, 0, FONT_STANDARD, 100, 0, 0, 0},
            {"EC3-1", NAD_Draw_EC3_1_Editor_Row, 0, FONT_STANDARD, 100, 0, 0, 0},
            {"EC3-1", NAD_Draw_EC3_1_Editor_Row, 1, FONT_STANDARD, 102, 2, 90, 102},
            {"EC3-1", NAD_Draw_EC3_1_Editor_Row, 18, FONT_SMALL, 118, 2, 92, 118},
            {"EC3-8", NAD_Draw_EC3_8_Editor_Row, 1, FONT_SMALL, 102, 2, 90, 102},
            {"EC3-8", NAD_Draw_EC3_8_Editor_Row, 0, FONT_STANDARD, 100, 0, 0, 0},
            {"EC5", NAD_Draw_EC5_Editor_Row, 0, FONT_STANDARD, 100, 0, 0, 0},
            {"EC5", NAD_Draw_EC5_Editor_Row, 1, FONT_STANDARD, 102, 2, 90, 102},
            {"EC5", NAD_Draw_EC5_Editor_Row, -6, FONT_STANDARD, 94, 0, 0, 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " h " << c.h);
            Area_Clear(area);
            EXPECT_EQ(c.row(area, 100, c.h, "2.4", "", "Text", c.font), c.next);
            const auto cells = Items(area, AREA_RECTANGLE);
            ASSERT_EQ(static_cast<int>(cells.size()), c.cells);
            for (const Area_Item* cell : cells) {
                EXPECT_EQ(cell->y, c.top);
                EXPECT_EQ(cell->y2, c.bottom);
                EXPECT_EQ(cell->value, Nearest_RGB_Color(234, 255, 251));
            }
            EXPECT_EQ(Items(area, AREA_TEXT).size(), 2u);
        }
    });
}

// Each case puts a program in force and names what its page shows.
TEST(Nad_Edit_EC3, SectionsAndRowsByProgram) {
    struct Case {
        int number;  // 0: no rule entry
        bool connections, third_factor, accidental, ltb, plates, fatigue, cranes, fire;
    } cases[] = {
        {0, true, true, true, true, true, true, true, true},
        {34, false, false, true, false, false, false, false, false},
        {150, true, true, false, false, false, false, false, false},
        {151, false, true, true, true, false, false, false, false},
        {154, false, true, false, false, true, false, false, false},
        {999, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        In_Fresh_Process([&] {
            Editor_Setup setup;
            if (c.number) setup.Mask_Only(c.number);
            setup.Start();
            NAD_EC3_Params part{};
            NAD_Init_EC3(&part);
            Page_Sheet sheet([&](int area) { EXPECT_EQ(NAD_Edit_EC3(area, &part, 1), 1); });
            const int area = sheet.Area_Number();
            EXPECT_TRUE(Has_Box(area, "EN 1993-1-1 (Eurocode 3, Grundnorm)"));
            EXPECT_EQ(Has_Box(area, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"), c.connections);
            EXPECT_EQ(Has_Box(area, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)"), c.plates);
            EXPECT_EQ(Has_Box(area, "EN 1993-1-9 (Eurocode 3, Ermüdung)"), c.fatigue);
            EXPECT_EQ(Has_Box(area, "EN 1993-6 (Eurocode 3, Kranbahnen)"), c.cranes);
            EXPECT_EQ(Has_Box(area, "EN 1993-1-2 (Eurocode 3, Brandfall)"), c.fire);
            const bool block = c.number != 999;
            EXPECT_EQ(Field_Of(area, &part.part1.gamma_m[0]) != nullptr, block);
            EXPECT_EQ(Field_Of(area, &part.part1.gamma_m[2]) != nullptr, block && c.third_factor);
            EXPECT_EQ(Field_Of(area, &part.part1.gamma_m_accidental[1]) != nullptr, c.accidental);
            EXPECT_EQ(Field_Of(area, &part.part1.gamma_m_accidental[2]) != nullptr, c.accidental && c.third_factor);
            EXPECT_EQ(Toggle_Of(area, AREA_CHECK_BOX, &part.part1.chi_lt_modification) != nullptr, c.ltb);
            EXPECT_EQ(Field_Of(area, &part.part8.connection_factors[5]) != nullptr, c.connections);
        });
    }
}

// Every section open: positions of the first block, the bindings of the
// second sub-record, greyed fields on a read-only page.
TEST(Nad_Edit_EC3, FieldsOfBothSubRecords) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC3_Params part{};
        NAD_Init_EC3(&part);
        Page_Sheet sheet([&](int area) { NAD_Edit_EC3(area, &part, 1); });
        const int area = sheet.Area_Number();
        const Area_Item* m0 = Field_Of(area, &part.part1.gamma_m[0]);
        ASSERT_NE(m0, nullptr);
        EXPECT_EQ(m0->y, 20 + 112);
        EXPECT_EQ(m0->x, 136);
        const auto band = Items(area, AREA_RECTANGLE)[0];
        EXPECT_EQ(band->y, 20 - 13);
        EXPECT_EQ(band->y2, 20 + 6);
        // Open the closed sections as their boxes would.
        for (Area_Item* box : Items(area, AREA_CHECK_BOX))
            if (box->state != &part.part1.chi_lt_modification) *box->state = 1;
        sheet.Rebuild();
        for (const double* value : {&part.part1.gamma_m_fi, &part.part8.connection_factors[0],
                                    &part.part8.connection_factors[1], &part.part8.connection_factors[3],
                                    &part.part8.eta, &part.part8.gamma_mf[0], &part.part8.gamma_mf[3],
                                    &part.part8.gamma_m_ser})
            EXPECT_NE(Field_Of(area, value), nullptr);
        EXPECT_EQ(Field_Of(area, &part.part8.connection_factors[2]), nullptr);
        EXPECT_EQ(Field_Of(area, &part.part8.connection_factors[4]), nullptr);
        // Low consequence at x 67, high at 136, damage tolerance first.
        EXPECT_EQ(Field_Of(area, &part.part8.gamma_mf[1])->x, 136);
        EXPECT_EQ(Field_Of(area, &part.part8.gamma_mf[2])->x, 67);
        EXPECT_GT(Field_Of(area, &part.part8.gamma_mf[2])->y, Field_Of(area, &part.part8.gamma_mf[1])->y);
        EXPECT_NE(Toggle_Of(area, AREA_RADIO_BUTTON, &part.part8.shear_lag_note, 2), nullptr);
        EXPECT_NE(Toggle_Of(area, AREA_RADIO_BUTTON, &part.part8.shear_lag_note, 3), nullptr);
        // Sections follow each other downwards.
        int last = -1;
        for (const Area_Item* box : Items(area, AREA_CHECK_BOX)) {
            if (box->state == &part.part1.chi_lt_modification) continue;
            EXPECT_GT(box->y, last);
            last = box->y;
        }
        NAD_Edit_EC3(area, &part, 0);
        for (const Area_Item* field : Items(area, AREA_NUMBER_FIELD)) EXPECT_EQ(*field->enabled, 0);
        EXPECT_EQ(*Toggle_Of(area, AREA_RADIO_BUTTON, &part.part8.shear_lag_note, 2)->enabled, 0);
        // The sub-editors append at *y and hand on the y that follows.
        Area_Clear(area);
        int y = 500;
        NAD_Edit_EC3_8(area, &y, &part.part8, 1);
        EXPECT_GT(y, 500);
        EXPECT_EQ(Items(area, AREA_RECTANGLE)[0]->y, 500 - 13);
    });
}

// A typed γ_M lands in the sub-record; 0 is refused.
TEST(Nad_Edit_EC3, EditOfAFactor) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC3_Params part{};
        NAD_Init_EC3(&part);
        Page_Sheet sheet([&](int area) { NAD_Edit_EC3(area, &part, 1); });
        const int area = sheet.Area_Number();
        const std::string on_m1 = Page_Sheet::Click_On(Field_Of(area, &part.part1.gamma_m[1]));
        Script("wait 60\n" + on_m1 + "type 1.1\nkey Enter\nwait 60\n");
        sheet.Run();
        EXPECT_DOUBLE_EQ(part.part1.gamma_m[1], 1.1);
        Script("wait 60\n" + on_m1 + "type 0\nkey Enter\nwait 60\n");
        const std::string said = Kit_Stderr_Of([&] { sheet.Run(); });
        EXPECT_DOUBLE_EQ(part.part1.gamma_m[1], 1.1);
        EXPECT_NE(said.find("Zulässig sind Werte von 1 bis 2."), std::string::npos) << said;
    });
}

TEST(Nad_Edit_EC6, RowsWithAndWithoutTheAccidentalOnes) {
    struct Case {
        const char* rules;
        int number;
        bool block, accidental;
    } cases[] = {
        {nullptr, 0, true, true},
        {nullptr, 100, true, true},
        {nullptr, 94, true, true},
        {nullptr, 56, true, false},
        {"1 1 1 1 1 1 01 1 1 1", 42, false, false},
        {"1 1 1 1 1 1 11 1 1 1", 42, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules ? c.rules : std::to_string(c.number));
        In_Fresh_Process([&] {
            Editor_Setup setup;
            if (c.rules) setup.Rules(c.number, c.rules);
            else if (c.number) setup.Mask_Only(c.number);
            setup.Start();
            NAD_EC6_Params part{};
            NAD_Init_EC6(&part);
            Page_Sheet sheet([&](int area) { EXPECT_EQ(NAD_Edit_EC6(area, &part, 1), 1); });
            const int area = sheet.Area_Number();
            EXPECT_TRUE(Has_Box(area, "EN 1996-1-1 (Eurocode 6)"));
            const Area_Item* persistent = Field_Of(area, &part.gamma_m_persistent);
            const Area_Item* sls = Field_Of(area, &part.gamma_m_sls);
            EXPECT_EQ(persistent != nullptr, c.block);
            EXPECT_EQ(sls != nullptr, c.block);
            EXPECT_EQ(Field_Of(area, &part.gamma_m_accidental) != nullptr, c.accidental);
            EXPECT_EQ(Field_Of(area, &part.gamma_m_seismic) != nullptr, c.accidental);
            if (!c.block) return;
            EXPECT_EQ(persistent->x, 106);
            EXPECT_EQ(persistent->y, 127);
            EXPECT_EQ(sls->y, c.accidental ? 127 + 3 * 18 + 7 : 127 + 18 + 7);
            EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "2.4.3")[0]->y, 80);
            EXPECT_EQ(Items_With_Text(area, AREA_TEXT, "Kapitel")[0]->y, 50);
        });
    }
}

TEST(Nad_Edit_EC6, EditAndReadOnly) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC6_Params part{};
        NAD_Init_EC6(&part);
        int editable = 1;
        Page_Sheet sheet([&](int area) { NAD_Edit_EC6(area, &part, editable); });
        const int area = sheet.Area_Number();
        const std::string on_sls = Page_Sheet::Click_On(Field_Of(area, &part.gamma_m_sls));
        Script("wait 60\n" + on_sls + "type 1.3\nkey Enter\nwait 60\n");
        sheet.Run();
        EXPECT_DOUBLE_EQ(part.gamma_m_sls, 1.3);
        editable = 0;
        sheet.Rebuild();
        Script("wait 60\n" + on_sls + "type 1.7\nkey Enter\nwait 60\n");
        sheet.Run();
        EXPECT_DOUBLE_EQ(part.gamma_m_sls, 1.3);
        // The section box closes the page even when read-only.
        Script("wait 60\n" + Page_Sheet::Click_On(Items(area, AREA_CHECK_BOX)[0]));
        sheet.Run();
        EXPECT_EQ(Items(area, AREA_NUMBER_FIELD).size(), 0u);
    });
}

// No cell covers a text, a box or a picture: every item whose anchor lies
// in a cell comes after that cell, on every page with all sections open.
TEST(Nad_Edit_Rows, NoCellCoversAnItem) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        static NAD_EC2_Params ec2{};
        static NAD_EC3_Params ec3{};
        static NAD_EC5_Params ec5{};
        static NAD_EC6_Params ec6{};
        NAD_Init_EC2(&ec2);
        NAD_Init_EC3(&ec3);
        NAD_Init_EC5(&ec5);
        NAD_Init_EC6(&ec6);
        const std::function<void(int)> pages[] = {
            [](int area) { NAD_Edit_EC2(area, &ec2, 0); },
            [](int area) { NAD_Edit_EC3(area, &ec3, 1); },
            [](int area) { NAD_Edit_EC5(area, &ec5, 1); },
            [](int area) { NAD_Edit_EC6(area, &ec6, 1); },
        };
        for (int variant : {0, 1}) {
            ec2.variant = ec5.variant = variant;
            for (std::size_t page = 0; page < std::size(pages); ++page) {
                SCOPED_TRACE(testing::Message() << "page " << page << " variant " << variant);
                Page_Sheet sheet(pages[page]);
                const int area = sheet.Area_Number();
                for (Area_Item* box : Items(area, AREA_CHECK_BOX))
                    if (box->text && box->text[0] == 'E') *box->state = 1;  // the section boxes
                sheet.Rebuild();
                std::vector<const Area_Item*> cells;
                int checked = 0;
                for (const Area_Item* it = Area_Get(area)->first; it; it = it->next) {
                    if (it->kind == AREA_RECTANGLE) {
                        cells.push_back(it);
                        continue;
                    }
                    if (it->kind != AREA_TEXT && it->kind != AREA_CHECK_BOX && it->kind != AREA_RADIO_BUTTON &&
                        it->kind != AREA_BITMAP)
                        continue;
                    ++checked;
                    for (const Area_Item* later = it->next; later; later = later->next) {
                        if (later->kind != AREA_RECTANGLE) continue;
                        const bool inside = it->x >= later->x && it->x < later->x2 && it->y > later->y &&
                                            it->y < later->y2;
                        EXPECT_FALSE(inside) << "item at " << it->x << ", " << it->y << " covered by the cell "
                                             << later->x << ", " << later->y << " .. " << later->x2 << ", "
                                             << later->y2 << (it->text ? std::string(" ") + it->text : "");
                    }
                }
                EXPECT_GT(checked, 10);
                EXPECT_FALSE(cells.empty());
            }
        }
    });
}

}  // namespace
