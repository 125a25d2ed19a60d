// The EN 1990 editor page: its sections by the rule rows of part 0, the
// header positions, the fields bound to the slots of the record (rows that
// are never shown have none), a read-only page, and an edit that changes
// the record.
#include "annex/nad_edit_ec0.h"
#include "annex/nad_edit_ec2.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "annex/nad_apprules.h"
#include "annex/nad_current.h"
#include "annex_current_fixture.h"
#include "kit/files.h"
#include "nad_edit_fixture.h"
#include "platform/bitmap.h"
#include "platform/cp437.h"
#include "platform/curob.h"

namespace {

using namespace annex_edit_test;
using annex_test::In_Fresh_Process;

// A page with the rule strings of part 0 (none: no rule entry).
void Start(Editor_Setup& setup, const char* part0_rules) {
    if (part0_rules) setup.Rules(42, std::string(part0_rules) + " 1 1 1 1 1 1 1 1 1");
    setup.Start();
}

int Text_Y(int area, const std::string& utf8) {
    const auto found = Items_With_Text(area, AREA_TEXT, cp437::From_Utf8(utf8));
    return found.empty() ? -1 : found[0]->y;
}

TEST(Nad_Edit_EC0, SectionsByRuleRows) {
    struct Case {
        const char* rules;
        int building_y, bridge_y;
    } cases[] = {{nullptr, 29, 1570}, {"11", 29, 1570}, {"10", 29, -1}, {"01", -1, 29}, {"00", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules ? c.rules : "no rules");
        In_Fresh_Process([&] {
            Editor_Setup setup;
            Start(setup, c.rules);
            NAD_EC0_Params part{};
            NAD_Init_EC0(&part);
            Page_Sheet sheet([&](int area) { EXPECT_EQ(NAD_Edit_EC0(area, &part, 1), 1); });
            const int area = sheet.Area_Number();
            EXPECT_EQ(Text_Y(area, "Faktoren für den Hochbau"), c.building_y);
            EXPECT_EQ(Text_Y(area, "Faktoren für den Brückenbau"), c.bridge_y);
            if (c.building_y < 0 && c.bridge_y < 0) {
                EXPECT_EQ(Area_Get(area)->first, nullptr);
            }
        });
    }
}

// Every field lies on a slot of its group; building earthquake row 5 and the
// bridge rows 11, 13 (but accidental) and 14 (but earthquake) have none.
TEST(Nad_Edit_EC0, FieldsBoundToTheSlots) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        Start(setup, nullptr);
        NAD_EC0_Params part{};
        NAD_Init_EC0(&part);
        Page_Sheet sheet([&](int area) { NAD_Edit_EC0(area, &part, 1); });
        const int area = sheet.Area_Number();
        std::set<int> bound;
        for (const Area_Item* field : Items(area, AREA_NUMBER_FIELD)) {
            const int slot = static_cast<int>(field->number - part.values) + 1;
            EXPECT_TRUE(bound.insert(slot).second) << "slot " << slot << " twice";
        }
        EXPECT_EQ(bound.size(), 92u + 256u);
        auto has = [&](int slot) { return bound.count(slot) == 1; };
        EXPECT_FALSE(has(NAD_EC0_Building_Gamma(2, 5, 0)));
        EXPECT_TRUE(has(NAD_EC0_Building_Gamma(1, 5, 0)));
        EXPECT_TRUE(has(NAD_EC0_Building_Gamma(2, 6, 1)));
        EXPECT_FALSE(has(NAD_EC0_Building_Gamma(0, 5, 0)));
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(s);
            EXPECT_FALSE(has(NAD_EC0_Bridge_Gamma(s, 11, 0)));
            EXPECT_EQ(has(NAD_EC0_Bridge_Gamma(s, 13, 0)), s == 1);
            EXPECT_EQ(has(NAD_EC0_Bridge_Gamma(s, 14, 1)), s == 2);
            EXPECT_TRUE(has(NAD_EC0_Bridge_Gamma(s, 12, 1)));
        }
        for (int r : {0, 1, 8}) EXPECT_FALSE(has(NAD_EC0_Rail_Psi(r, 1))) << r;
        EXPECT_TRUE(has(NAD_EC0_Rail_Psi(2, 1)));
        EXPECT_TRUE(has(NAD_EC0_Track_Factor(3)));
        // Positions: the categories skip a row after the third and the sixth.
        const Area_Item* psi3 = Field_Of(area, &part.values[NAD_EC0_Building_Psi(3, 0) - 1]);
        const Area_Item* psi6 = Field_Of(area, &part.values[NAD_EC0_Building_Psi(6, 3) - 1]);
        ASSERT_TRUE(psi3 && psi6);
        EXPECT_EQ(psi3->y, 1201);
        EXPECT_EQ(psi6->y, 1289);
        EXPECT_EQ(psi6->x, 381);
        const Area_Item* rail9 = Field_Of(area, &part.values[NAD_EC0_Rail_Psi(9, 2) - 1]);
        ASSERT_NE(rail9, nullptr);
        EXPECT_EQ(rail9->y, 1555 + 2516);
        const Area_Item* quake6 = Field_Of(area, &part.values[NAD_EC0_Building_Gamma(2, 6, 0) - 1]);
        ASSERT_NE(quake6, nullptr);
        EXPECT_EQ(quake6->y, 745);
        EXPECT_EQ(quake6->x, 262);
    });
}

// A typed factor lands in the record; a read-only page refuses input but
// its section boxes still close and open; a closed building section moves
// the bridge header to 44.
TEST(Nad_Edit_EC0, EditReadOnlyAndClosedSection) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        Start(setup, nullptr);
        NAD_EC0_Params part{};
        NAD_Init_EC0(&part);
        int editable = 1;
        Page_Sheet sheet([&](int area) { NAD_Edit_EC0(area, &part, editable); });
        const int area = sheet.Area_Number();
        double* gamma_g = &part.values[NAD_EC0_Building_Gamma(0, 0, 0) - 1];
        const std::string on_gamma = Page_Sheet::Click_On(Field_Of(area, gamma_g));
        Script("wait 60\n" + on_gamma + "type 1.40\nkey Enter\nwait 60\n");
        sheet.Run();
        EXPECT_DOUBLE_EQ(*gamma_g, 1.40);
        // A negative factor is refused.
        Script("wait 60\n" + on_gamma + "type -1.35\nkey Enter\nwait 60\n");
        const std::string said = Kit_Stderr_Of([&] { sheet.Run(); });
        EXPECT_DOUBLE_EQ(*gamma_g, 1.40);
        EXPECT_NE(said.find("Ungültige Eingabe"), std::string::npos) << said;
        // gamma_G,sup: the unfavourable factor of the permanent actions.
        EXPECT_NE(said.find("Zulässig sind Werte von 1 bis 2."), std::string::npos) << said;

        editable = 0;
        sheet.Rebuild();
        for (const Area_Item* field : Items(area, AREA_NUMBER_FIELD)) ASSERT_EQ(*field->enabled, 0);
        Script("wait 60\n" + on_gamma + "type 1.10\nkey Enter\nwait 60\n");
        sheet.Run();
        EXPECT_DOUBLE_EQ(*gamma_g, 1.40);

        // The building section's box (its blank text spans the band).
        const auto boxes = Items(area, AREA_CHECK_BOX);
        ASSERT_EQ(boxes.size(), 2u);
        Script("wait 60\n" + Click(kLeft + 35 + 40, kTop + 14 + 14 - 4));
        sheet.Run();
        EXPECT_EQ(Text_Y(area, "Faktoren für den Brückenbau"), 44 + 15);
        EXPECT_EQ(Field_Of(area, gamma_g), nullptr);
        Script("wait 60\n" + Click(kLeft + 35 + 40, kTop + 14 + 14 - 4));
        sheet.Run();
        EXPECT_EQ(Text_Y(area, "Faktoren für den Brückenbau"), 1555 + 15);
    });
}

// Every picture that the EN 1990 and EN 1992 pages lay under their fields
// is installed and readable.
TEST(Nad_Edit_Pictures, EveryPictureOfThePagesIsInstalled) {
    In_Fresh_Process([] {
        Editor_Setup setup;
        setup.Start();
        NAD_EC0_Params ec0{};
        NAD_Init_EC0(&ec0);
        NAD_EC2_Params ec2{};
        NAD_Init_EC2(&ec2);
        Page_Sheet sheet([&](int area) { NAD_Edit_EC0(area, &ec0, 1); });
        const int area = sheet.Area_Number();
        std::set<std::string> files;
        for (const Area_Item* picture : Items(area, AREA_BITMAP)) files.insert(picture->text);
        EXPECT_EQ(files.size(), 8u);
        NAD_Edit_EC2(area, &ec2, 1);
        const auto fire = Items_With_Text(area, AREA_CHECK_BOX, "EN 1992-1-2 (Eurocode 2, Brandfall)");
        ASSERT_EQ(fire.size(), 1u);
        *fire[0]->state = 1;
        for (int mode : {1, 2}) {
            ec2.sel_k2 = ec2.sel_v_min = ec2.sel_nu = ec2.sel_v_l_min = ec2.sel_nu_l = ec2.sel_nu1 = mode;
            NAD_Edit_EC2(area, &ec2, 1);
            for (const Area_Item* picture : Items(area, AREA_BITMAP)) files.insert(picture->text);
        }
        EXPECT_EQ(files.size(), 8u + 13u);
        for (const std::string& file : files) {
            Wt_Bitmap bitmap{};
            EXPECT_EQ(Wt_Read_Bmp(file.c_str(), &bitmap), WT_BMP_OK) << file;
        }
    });
}

}  // namespace
