// Every page of the main sheet by keyboard alone: Tab walks through each
// control of the page once and round, Shift+Tab walks back, Space and the
// arrows act on the control that has the focus, and the focus is drawn.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "main_screen_fixture.h"
#include "panel/screens/page_loads.h"
#include "panel/screens/page_members.h"
#include "panel/screens/utilisation_page.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"

namespace {

class Keyboard : public panel_test::Main_Screen {
protected:
    int area = -1;
    // The page built into an area of a sheet as the main sheet lays it out.
    void Build(const std::function<void(int)>& build) {
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 220, 1);
        area = Area_Create(9, 55, NPIXEL_X - 14, NPIXEL_Y - 13, 0, 0);
        Activate_Prop_Sheet();
        Area_Set_Activity(area, 1);
        Area_Clear(area);
        build(area);
    }
    void TearDown() override {
        if (area >= 0) Area_Delete(area);
        Exit_Prop_Sheets();
        Main_Screen::TearDown();
    }
    // Presses the key n times, each handled by the page; the controls that
    // had the focus after each press.
    std::vector<const Area_Item*> Press(const char* key, int n) {
        std::string script;
        for (int i = 0; i < n; ++i) script += std::string("key ") + key + "\n";
        EXPECT_EQ(Wt_Load_Event_Script_Text(script, "keys"), 0);
        std::vector<const Area_Item*> seen;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Area_Handle_Key(area), 0) << key;
            seen.push_back(Area_Focused_Item(area));
        }
        return seen;
    }
};

using Place = std::tuple<int, int, int>;  // kind, x, y
Place Of(const Area_Item* it) { return it ? Place{it->kind, it->x, it->y} : Place{0, 0, 0}; }

TEST_F(Keyboard, TabReachesEveryControlOfEveryPageOnceAndRound) {
    struct Case {
        const char* name;
        int input_mode;
        std::function<void(int)> build;
    } cases[] = {
        {"Rippen", 1, [](int a) { Draw_Ribs_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }},
        {"Beplankung", 1, [](int a) { Draw_Sheathing_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }},
        {"Lasten GZG", 0, [](int a) { Draw_SLS_Combinations_Page(a); }},
        {"Lasten GZT", 0, [](int a) { Draw_ULS_Combinations_Page(a); }},
        {"Lasten charakt.", 1, [](int a) { Draw_Characteristic_Loads_Page(a); }},
        {"Ausnutzung", 1, [](int a) { Draw_Utilisation_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Panel_Data.input_mode = c.input_mode;
        // One combination in each table, its group opened.
        for (Combination_Table* t : {&Panel_Data.design_table, &Panel_Data.service_table}) {
            t->groups[0].used = 1;
            t->groups[0].flag = 1;
            t->groups[0].records[0].used = 1;
        }
        Build(c.build);
        const int n = Area_Focusable_Count(area);
        // Every control the page's user can work with; the utilisation page
        // has none of its own.
        if (std::string(c.name) != "Ausnutzung") {
            EXPECT_GT(n, 3);
        }
        std::set<const Area_Item*> all;
        for (const Area_Item* it = Area_Get(area)->first; it; it = it->next) {
            const bool control = it->kind == AREA_CHECK_BOX || it->kind == AREA_RADIO_BUTTON ||
                                 it->kind == AREA_NUMBER_FIELD || it->kind == AREA_TEXT_FIELD ||
                                 it->kind == AREA_CHOICE_FIELD || it->kind == AREA_PICTURE_CHOICE ||
                                 it->kind == AREA_BITMAP_BUTTON;
            if (control && (!it->enabled || *it->enabled)) all.insert(it);
        }
        EXPECT_EQ(static_cast<int>(all.size()), n);
        if (n == 0) continue;
        const std::vector<const Area_Item*> forward = Press("tab", n + 1);
        std::set<const Area_Item*> reached(forward.begin(), forward.end() - 1);
        EXPECT_EQ(reached, all);
        // Round: the Tab after the last control reaches the first again.
        EXPECT_EQ(forward.back(), forward.front());
        // Shift+Tab walks back the same way.
        const std::vector<const Area_Item*> back = Press("shift+tab", 2);
        EXPECT_EQ(Of(back[0]), Of(forward[n - 1]));
        EXPECT_EQ(Of(back[1]), Of(forward[n - 2 >= 0 ? n - 2 : 0]));
    }
}

TEST_F(Keyboard, SpaceAndArrowsActOnTheFocusedControlAndTheFocusIsDrawn) {
    Panel_Data.input_mode = 1;
    Build([](int a) { Draw_Ribs_Page(a, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); });
    // Tab to the first check box, Space toggles it.
    const Area_Item* box = nullptr;
    for (int i = 0; i < Area_Focusable_Count(area) && !box; ++i) {
        Press("tab", 1);
        if (Area_Focused_Item(area)->kind == AREA_CHECK_BOX) box = Area_Focused_Item(area);
    }
    ASSERT_NE(box, nullptr);
    const int before = *box->state;
    ASSERT_EQ(Wt_Load_Event_Script_Text("key space\n", "keys"), 0);
    EXPECT_EQ(Area_Handle_Key(area), 1);
    EXPECT_NE(*box->state, before);
    // The focus frame: dotted black pixels on the frame's top edge.
    int sx = 0, sy = 0, ox = 0, oy = 0;
    Area_Get_Screen_Origin(area, &sx, &sy);
    Area_Inquire_Scroll(area, &ox, &oy);
    int x1, y1, x2, y2;
    Area_Focus_Box(box, sx + box->x - ox, sy + box->y - oy, &x1, &y1, &x2, &y2);
    int black = 0;
    for (int x = x1; x <= x2; ++x) black += Wt_Pixel(x, y1) == BLACK_CI;
    EXPECT_GE(black, (x2 - x1) / 3);
    // Tab on to a radio button; the down arrow chooses its neighbour.
    const Area_Item* radio = nullptr;
    for (int i = 0; i < Area_Focusable_Count(area) && !radio; ++i) {
        Press("tab", 1);
        if (Area_Focused_Item(area)->kind == AREA_RADIO_BUTTON) radio = Area_Focused_Item(area);
    }
    ASSERT_NE(radio, nullptr);
    ASSERT_EQ(Wt_Load_Event_Script_Text("key down\n", "keys"), 0);
    EXPECT_EQ(Area_Handle_Key(area), 1);
    const Area_Item* next = Area_Focused_Item(area);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->kind, AREA_RADIO_BUTTON);
    EXPECT_EQ(next->state, radio->state);
    EXPECT_EQ(*next->state, next->extra);
}

}  // namespace
