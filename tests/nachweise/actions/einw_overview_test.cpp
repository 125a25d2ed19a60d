// Load-case overview rows: the group column's position and the group texts.
#include <gtest/gtest.h>

#include <string>

#include "tests/nachweise/actions/einw_fixture.h"
#include "forms/areas/area.h"
#include "nachweise/actions/einw_overview.h"

namespace {

using EinwOverview = EinwLibrary;

bool Has_Text_At(int area, int x, const std::string& text) {
    for (const Area_Item* i = Area_Get(area)->first; i; i = i->next)
        if (i->text && i->x == x && text == i->text) return true;
    return false;
}

TEST_F(EinwOverview, GroupColumnFollowsTheWidestName) {
    const int area = Area_Create(0, 0, 600, 300, 1, 1);
    ASSERT_GE(area, 0);
    EXPECT_EQ(Einw_Fill_Loadcase_Overview(area), 85);  // no load cases
    Area_Delete(area);

    Einw_Action* a = Action(1, "Wind");
    Loadcase(1, "x", a);
    Einw_Loadcase* l = Loadcase(2, "Lastfall lang", a);
    l->group_mode = 999;
    l->group_letter = 3;
    const int area2 = Area_Create(0, 0, 600, 300, 1, 1);
    const int wide = Area_Text_Width_In_Font("Lastfall lang", AREA_FONT_STANDARD);
    const int gx = Einw_Fill_Loadcase_Overview(area2);
    EXPECT_EQ(gx, std::max(85, wide + 50));
    EXPECT_TRUE(Has_Text_At(area2, gx + 8, "C"));
    Area_Delete(area2);
}

}  // namespace
