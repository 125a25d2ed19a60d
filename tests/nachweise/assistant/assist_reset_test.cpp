// The reset of the whole load-structuring assistant: after a session that
// registered, enabled and chose templates and changed every template's
// answers, Assist_Reset_Library leaves the assistant as a fresh process
// starts, each value as the assistant documents its start.
#include <gtest/gtest.h>

#include <string>

#include "nachweise/assistant/assist_building.h"
#include "nachweise/assistant/assist_foot.h"
#include "nachweise/assistant/assist_rail.h"
#include "nachweise/assistant/assist_registry.h"
#include "nachweise/assistant/assist_reset.h"
#include "nachweise/assistant/assist_road.h"
#include "nachweise/assistant/assist_steel.h"

namespace {

// A bridge template's initial answers as documented: footway as given, 1 main
// girder, 3 bearing axes, 2 fields, 2 lanes, 20 positions, 1 prestress case,
// G1, G2, subsequent bond, probable settlement and temperature set.
void Expect_Bridge_Start(const Assist_Bridge_Answers_Record& a, int footway, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_DOUBLE_EQ(a.main_girders, 1.0);
    EXPECT_DOUBLE_EQ(a.bearing_axes, 3.0);
    EXPECT_DOUBLE_EQ(a.fields, 2.0);
    EXPECT_DOUBLE_EQ(a.lanes, 2.0);
    EXPECT_DOUBLE_EQ(a.positions[0][0], 20.0);
    EXPECT_DOUBLE_EQ(a.prestress_cases, 1.0);
    EXPECT_DOUBLE_EQ(a.seismic_cases, 0.0);
    EXPECT_EQ(a.switches[ASSIST_G1], 1);
    EXPECT_EQ(a.switches[ASSIST_WIND], 0);
    EXPECT_EQ(a.switches[ASSIST_FOOTWAY], footway);
}

}  // namespace

TEST(AssistReset, PutsEveryPartBackAsAtTheStart) {
    Assist_Register_All();
    int flags[ASSIST_SLOTS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    Assist_Load_Template_Flags(flags, 3, ASSIST_SLOTS);
    Assist_Chosen_Template = &Assist_Templates[3];
    ASSERT_EQ(Assist_List_Position, 3);
    Assist_Bridge_Answers_Record* bridges[] = {&Assist_Road_Bridge_EC1_Answers, &Assist_Road_Bridge_DIN1072_Answers,
                                               &Assist_Rail_Bridge_EC1_Answers, &Assist_Rail_Bridge_DIN1072_Answers,
                                               &Assist_Footbridge_DIN1072_Answers, &Assist_Footbridge_EC1_Answers};
    for (Assist_Bridge_Answers_Record* a : bridges) {
        a->main_girders = 7;
        a->lanes = 5;
        a->switches[ASSIST_WIND] = 1;
        a->switches[ASSIST_G1] = 0;
    }
    Assist_Steel_Answers.runways = 4;
    Assist_Steel_Answers.positions[0] = 3;

    Assist_Reset_Library();

    // The registry: every slot disabled, named " ", without operations, no
    // choice, list row 0.
    for (int slot = 0; slot < ASSIST_SLOTS; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Assist_Templates[slot].enabled, 0);
        EXPECT_STREQ(Assist_Templates[slot].name, " ");
        EXPECT_EQ(Assist_Templates[slot].page, nullptr);
        EXPECT_EQ(Assist_Templates[slot].generate, nullptr);
        EXPECT_FALSE(Assist_Slot_Shown(slot));
    }
    EXPECT_EQ(Assist_List_Position, 0);
    EXPECT_EQ(Assist_Chosen_Template, nullptr);
    // A registration after the reset fills the slot again.
    Assist_Register_Building();
    EXPECT_STREQ(Assist_Templates[0].name, "DIN 1055-100 / Eurocode");
    EXPECT_NE(Assist_Templates[0].page, nullptr);

    // The answers. The footway is set on every page but the DIN 1072 road
    // and railway pages, which offer none.
    Expect_Bridge_Start(Assist_Road_Bridge_EC1_Answers, 1, "Straße EC1");
    Expect_Bridge_Start(Assist_Road_Bridge_DIN1072_Answers, 0, "Straße DIN 1072");
    Expect_Bridge_Start(Assist_Rail_Bridge_EC1_Answers, 1, "Eisenbahn EC1");
    Expect_Bridge_Start(Assist_Rail_Bridge_DIN1072_Answers, 0, "Eisenbahn DIN 1072");
    Expect_Bridge_Start(Assist_Footbridge_DIN1072_Answers, 1, "Gehweg DIN 1072");
    Expect_Bridge_Start(Assist_Footbridge_EC1_Answers, 1, "Gehweg EC1");
    EXPECT_DOUBLE_EQ(Assist_Steel_Answers.runways, 0.0);
    EXPECT_DOUBLE_EQ(Assist_Steel_Answers.positions[0], 10.0);
    Assist_Reset_Library();
}
