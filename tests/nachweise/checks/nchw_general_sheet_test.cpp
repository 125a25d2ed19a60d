// The general check settings sheet run headless: nothing without flags, the
// defaults the opening fixes even on cancel, OK storing the working values
// with the standard kmod/kdef of the service class, and refused values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "tests/nachweise/factors/headless_screen.h"
#include "tests/nachweise/checks/nchw_settings_saver.h"
#include "nachweise/checks/nchw_general_sheet.h"
#include "nachweise/factors/nchw_model.h"
#include "nachweise/factors/nchw_settings.h"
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
    const std::string kmod_box = Click(ax + 20 - 10, ay + 232 - 4);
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
    // The kmod box on line 232, the heading 20 below, then 18 per row.
    const int medium = 232 + 20 + 18 * 3;
    Script(toggle + Click(ax + 215, ay + medium - 4) + "wait 50\ntype 0.77\nkey enter\n" + toggle + Ok(), "zeile");
    Nchw_General_Settings_Sheet();
    EXPECT_EQ(Nchw_Standard_Kmod, 0);
    const double want[5] = {0.1, 0.2, 0.77, 0.4, 0.5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(Nchw_Kmod_Table[i], want[i]) << i;
}

}  // namespace
