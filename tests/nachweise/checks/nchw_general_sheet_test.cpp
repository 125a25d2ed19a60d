// The general check settings sheet run headless: nothing without flags, the
// defaults the opening fixes even on cancel, OK storing the working values
// with the standard kmod/kdef of the service class, refused values, and the
// layout of the DIN 1052 section.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "tests/nachweise/factors/headless_screen.h"
#include "tests/nachweise/checks/nchw_settings_saver.h"
#include "forms/areas/area.h"
#include "nachweise/checks/nchw_general_sheet.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "nachweise/factors/checks_records/nchw_settings.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

class NchwGeneralSheet : public ::testing::Test {
protected:
    Nchw_Saved_Settings saved{};
    void SetUp() override {
        Start_Headless_Screen();
        Init_Prop_Sheets();
        static bool pictures = false;
        if (!pictures) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
        pictures = true;
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        Nchw_General_Settings_Forget();
        saved.Save();
    }
    void TearDown() override {
        saved.Restore();
        Wt_Load_Event_Script_Text("", "leer");
        Wt_Events_Reset();
    }
    static std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static int X1() { return NPIXEL_X / 2 - 180; }
    static int Y2() { return NPIXEL_Y / 2 + 249; }
    static std::string Ok() { return Click(X1() + 359 - 52 + 18, Y2() - 38 + 12); }
    static std::string Cancel() { return Click(X1() + 16 + 18, Y2() - 38 + 12); }
    static void Script(const std::string& script, const char* name) {
        Wt_Events_Reset();
        Wt_Set_Close_Ends_Process(0);
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, name), 0);
    }
};

TEST_F(NchwGeneralSheet, NoFlagsShowsNothingAndChangesNothing) {
    Nchw_Settings_Flags = 0;
    Nchw_Snow_Switch = -1;
    Nchw_Auto_Extr_Situations = 3;
    Script(Cancel(), "ohne");
    Nchw_General_Settings_Sheet();
    EXPECT_EQ(Nchw_Snow_Switch, -1);
    EXPECT_EQ(Nchw_Auto_Extr_Situations, 3);
}

TEST_F(NchwGeneralSheet, OkStoresCancelKeeps) {
    ASSERT_EQ(Nchw_Check_List.head, nullptr);
    struct Case {
        const char* name;
        int flags, snow, din18800;
        bool ok;
        int auto_after, snow_after, din18800_after;
    } cases[] = {
        // Eurocode shown, no checks: 11 even on cancel; snow -1 stored as 0.
        {"abbruch", 32 | 1, -1, 4, false, 11, 0, 4},
        {"ok", 32 | 1 | 2, -1, 7, true, 11, 0, 1},
        // Eurocode hidden: OK stores 0 situations; a snow switch of 5 selects
        // neither button and OK stores 1.
        {"ohne_eurocode", 1 | 2, 5, 4, true, 0, 1, 4},
    };
    for (const Case& c : cases) {
        Nchw_Settings_Flags = c.flags;
        Nchw_Auto_Extr_Situations = 5;
        Nchw_Snow_Switch = c.snow;
        Nchw_Din18800_Rule = c.din18800;
        Script(c.ok ? Ok() : Cancel(), c.name);
        Nchw_General_Settings_Sheet();
        EXPECT_EQ(Nchw_Auto_Extr_Situations, c.auto_after) << c.name;
        EXPECT_EQ(Nchw_Snow_Switch, c.snow_after) << c.name;
        EXPECT_EQ(Nchw_Din18800_Rule, c.din18800_after) << c.name;
    }
}

TEST_F(NchwGeneralSheet, StandardKmodFollowsTheServiceClassOnOkOnly) {
    Nchw_Settings_Flags = 16;
    Nchw_Standard_Kmod = 1;
    Nchw_Service_Class = 2;
    for (double& k : Nchw_Kmod_Table) k = 0.1;
    Nchw_Kdef = 0.1;
    Script(Cancel(), "abbruch");
    Nchw_General_Settings_Sheet();
    EXPECT_DOUBLE_EQ(Nchw_Kmod_Table[0], 0.1);
    Script(Ok(), "klasse3");
    Nchw_General_Settings_Sheet();
    const double want[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(Nchw_Kmod_Table[i], want[i]) << i;
    EXPECT_DOUBLE_EQ(Nchw_Kdef, 2.0);
    Nchw_Service_Class = 1;
    Script(Ok(), "klasse2");
    Nchw_General_Settings_Sheet();
    EXPECT_DOUBLE_EQ(Nchw_Kmod_Table[4], 1.1);
    EXPECT_DOUBLE_EQ(Nchw_Kdef, 0.8);
}

TEST_F(NchwGeneralSheet, UnusableValuesAreRefusedAndNothingIsStored) {
    // Without the standard box a gamma_M of 0 stays as typed: OK is refused
    // with the message, the following cancel keeps the old settings.
    Nchw_Settings_Flags = 16;
    Nchw_Standard_Gamma_M = 0;
    Nchw_Gamma_M_Persistent = 0.0;
    Nchw_Service_Class = 0;
    Script(Ok() + Cancel(), "verweigert");
    Nchw_General_Settings_Sheet();
    EXPECT_EQ(Nchw_Service_Class, 0);
    EXPECT_DOUBLE_EQ(Nchw_Gamma_M_Persistent, 0.0);

    const double gm[3] = {1.3, 1.3, 1.0}, kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    const double lim[6] = {300, 150, 200, 100, 200, 100};
    const double conc[4][2] = {{1.5, 1.15}, {1.5, 1.15}, {1.5, 1.15}, {1.3, 1.0}};
    EXPECT_EQ(Nchw_General_Settings_Invalid(gm, kmod, 0.6, lim, conc), nullptr);
    EXPECT_EQ(Nchw_General_Settings_Invalid(gm, kmod, 0.0, lim, conc), nullptr);
    EXPECT_NE(Nchw_General_Settings_Invalid(gm, kmod, -1.0, lim, conc), nullptr);
    const double bad_lim[6] = {300, 0, 200, 100, 200, 100};
    EXPECT_NE(Nchw_General_Settings_Invalid(gm, kmod, 0.6, bad_lim, conc), nullptr);
    const double bad_kmod[5] = {0.6, 0.7, NAN, 0.9, 1.1};
    EXPECT_NE(Nchw_General_Settings_Invalid(gm, bad_kmod, 0.6, lim, conc), nullptr);
}

TEST_F(NchwGeneralSheet, UntickedStandardKmodKeepsTheValuesForEditing) {
    // Only the timber groups: the DIN 1052 bar below the service class
    // opens with its triangle; its kmod "standard" box is then unticked.
    Nchw_Settings_Flags = 16;
    Nchw_Standard_Kmod = 1;
    Nchw_Service_Class = 2;
    for (double& k : Nchw_Kmod_Table) k = 0.1;
    const int ax = X1() + 10, ay = NPIXEL_Y / 2 - 250 + 30;
    const std::string toggle = Click(ax + 20, ay + 70);
    // The kmod "standard" box stands on the row of "Modifikationsbeiwerte:".
    const std::string kmod_box = Click(ax + 235 - 14, ay + 198 - 4);
    Script(toggle + kmod_box + Ok(), "abwahl");
    Nchw_General_Settings_Sheet();
    EXPECT_EQ(Nchw_Standard_Kmod, 0);
    EXPECT_DOUBLE_EQ(Nchw_Kmod_Table[0], 0.5);
    EXPECT_DOUBLE_EQ(Nchw_Kdef, 2.0);
    // The section stays open for the next opening: tick again, close it.
    Nchw_Kmod_Table[0] = 0.3;
    Script(kmod_box + toggle + Ok(), "wieder");
    Nchw_General_Settings_Sheet();
    EXPECT_EQ(Nchw_Standard_Kmod, 1);
    EXPECT_DOUBLE_EQ(Nchw_Kmod_Table[0], 0.5);
}

// A number field stands on the line of its label: a click on the row of
// "mittel" edits the kmod of medium duration and no other.
TEST_F(NchwGeneralSheet, NumberFieldsStandOnTheLinesOfTheirLabels) {
    Nchw_Settings_Flags = 16;
    Nchw_Standard_Kmod = 0;
    const double before[5] = {0.1, 0.2, 0.3, 0.4, 0.5};
    std::memcpy(Nchw_Kmod_Table, before, sizeof before);
    const int ax = X1() + 10, ay = NPIXEL_Y / 2 - 250 + 30;
    const std::string toggle = Click(ax + 20, ay + 70);
    // The kmod heading and its box on line 198, the column heads 22 below,
    // then 18 per row.
    const int medium = 198 + 22 + 18 * 3;
    Script(toggle + Click(ax + 215, ay + medium - 4) + "wait 50\ntype 0.77\nkey enter\n" + toggle + Ok(), "zeile");
    Nchw_General_Settings_Sheet();
    EXPECT_EQ(Nchw_Standard_Kmod, 0);
    const double want[5] = {0.1, 0.2, 0.77, 0.4, 0.5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(Nchw_Kmod_Table[i], want[i]) << i;
}

// The DIN 1052 section as the sheet lays it out: every text and box ends
// before the scroll bar, each "standard" box stands on the row of its
// table's heading and clear of it, and the nearest text above the kdef
// field in its column is the heading "kdef", not "kmod".
TEST_F(NchwGeneralSheet, TimberSectionStaysInsideWithBoxesOnTheirHeadingRows) {
    Nchw_Settings_Flags = 16;
    const int x1 = X1(), y1 = NPIXEL_Y / 2 - 250, x2 = x1 + 359, y2 = Y2();
    // Lays the content out into an area of the sheet's; calls the check
    // with the area, then removes both.
    auto laid_out = [&](auto&& check) {
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Allgemeine Nachweiseinstellungen", 10, 1);
        const int area = Area_Create(x1 + 10, y1 + 30, x2 - 10, y2 - 48, 0, 1);
        Nchw_General_Settings_Fill_Area(area);
        check(area);
        Area_Delete(area);
        Undefine_Prop_Sheet();
    };
    auto find = [](int area, const char* text) -> const Area_Item* {
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->kind == AREA_TEXT && i->text && std::string(i->text) == text) return i;
        return nullptr;
    };
    // The section keeps its open state for the run: open it when closed.
    bool open = false;
    laid_out([&](int area) { open = find(area, "kmod") != nullptr; });
    if (!open) {
        Script(Click(X1() + 10 + 20, NPIXEL_Y / 2 - 250 + 30 + 70) + Cancel(), "oeffnen");
        Nchw_General_Settings_Sheet();
    }
    laid_out([&](int area) {
        int visible_w = 0, visible_h = 0;
        Area_Get_Visible_Size(area, &visible_w, &visible_h);
        std::vector<const Area_Item*> boxes;
        const Area_Item* kdef_label = nullptr;
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next) {
            if ((i->kind != AREA_TEXT && i->kind != AREA_CHECK_BOX) || !i->text) continue;
            EXPECT_LE(i->x + Area_Text_Width_In_Font(i->text, i->font & 0xFFFF), visible_w - 2) << i->text;
            if (i->kind == AREA_CHECK_BOX && std::string(i->text) == "standard") boxes.push_back(i);
            if (std::string(i->text) == "Verform.-beiwert:") kdef_label = i;
        }
        const Area_Item* gamma_head = find(area, "Materialsicherheitsbeiwerte:");
        const Area_Item* kmod_head = find(area, "Modifikationsbeiwerte:");
        ASSERT_NE(gamma_head, nullptr);
        ASSERT_NE(kmod_head, nullptr);
        ASSERT_EQ(boxes.size(), 2u);
        for (auto [box, head] : {std::pair{boxes[0], gamma_head}, std::pair{boxes[1], kmod_head}}) {
            EXPECT_EQ(box->y, head->y) << head->text;
            // The box itself is drawn 20 pixels left of its text.
            EXPECT_GT(box->x - 20, head->x + Area_Text_Width_In_Font(head->text, head->font & 0xFFFF) + 4)
                << head->text;
        }
        ASSERT_NE(kdef_label, nullptr);
        const Area_Item* field = nullptr;
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->kind == AREA_NUMBER_FIELD && i->y == kdef_label->y) field = i;
        ASSERT_NE(field, nullptr);
        const Area_Item* above = nullptr;
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if (i->kind == AREA_TEXT && i->y < field->y && i->x >= field->x - 10 && i->x <= field->x + 40 &&
                (!above || i->y > above->y))
                above = i;
        ASSERT_NE(above, nullptr);
        EXPECT_STREQ(above->text, "kdef");
    });
    // Every group shown, each section as the run left it (the Eurocode
    // section with its long lines starts open): nothing runs under the bar.
    Nchw_Settings_Flags = 63;
    laid_out([&](int area) {
        int visible_w = 0, visible_h = 0;
        Area_Get_Visible_Size(area, &visible_w, &visible_h);
        for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
            if ((i->kind == AREA_TEXT || i->kind == AREA_CHECK_BOX || i->kind == AREA_RADIO_BUTTON) && i->text) {
                EXPECT_LE(i->x + Area_Text_Width_In_Font(i->text, i->font & 0xFFFF), visible_w - 2) << i->text;
            }
    });
}

}  // namespace
