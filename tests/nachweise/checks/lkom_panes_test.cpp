// List panes of the generation dialog: the lists all items start in, moving
// entries between panes by drag and drop (a drop outside changes nothing),
// taking the columns into the settings, grouping and ungrouping, the
// slider's choice of the visible grouping panes, and the pane drawing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/nachweise/factors/headless_screen.h"
#include "nachweise/checks/lkom_panes.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/propsheet.h"

namespace {

using P = std::pair<int, int>;
constexpr int LC = LKOM_ENTRY_LOADCASE;
constexpr int IM = LKOM_ENTRY_IMPERFECTION;
constexpr int PN = LKOM_ENTRY_PANE;

// Pane rectangles on the screen: the columns side by side, the grouping
// panes below them.
struct Rect {
    int code, x1, y1, x2, y2;
};
constexpr Rect RECTS[] = {
    {LKOM_PANE_BOTH, 10, 10, 159, 209},       {LKOM_PANE_UNFAVOURABLE, 170, 10, 319, 209},
    {LKOM_PANE_FAVOURABLE, 330, 10, 479, 209}, {LKOM_PANE_UNGROUPED, 10, 250, 159, 449},
    {LKOM_PANE_GROUP_FIRST, 170, 250, 319, 449}, {LKOM_PANE_GROUP_SECOND, 330, 250, 479, 449},
};

class LkomPanes : public ::testing::Test {
protected:
    void SetUp() override {
        Start_Headless_Screen();
        static bool pictures = false;
        if (!pictures) Wt_Add_Picture_Dir(WT_SOURCE_DIR "/data/bitmaps");
        pictures = true;
        Wt_Input_Queue().clear();
        M_LEFT = 0;
        Lkom_First_Visible_Pane = 0;
        Nchw_Reset_Action_Table(2);
        Nchw_Add_Action_Item(1, "Eigengewicht", 1, 0, 0, 0, 0);
        Nchw_Add_Action_Item(2, "Schnee", 2, 6, 0, 0, 0);
        Nchw_Reset_Folder_Table(0);
        Nchw_Reset_Loadcase_Table(4);
        Nchw_Add_Loadcase_Item(11, "g1", 0, 0);
        Nchw_Add_Loadcase_Item(12, "g2", 0, 0);
        Nchw_Add_Loadcase_Item(21, "s links", 1, 0);
        Nchw_Add_Loadcase_Item(22, "s rechts", 1, 0);
        Nchw_Reset_Imperfection_Table(1);
        Nchw_Add_Imperfection_Item(1, "Schiefstellung x");
        Lkom_Alloc_Lists();
        for (const Rect& r : RECTS) Lkom_Set_Pane_Area(r.code, 0, r.x1, r.y1, r.x2, r.y2);
    }
    void TearDown() override {
        Lkom_Free_Lists();
        Lkom_Forget_Pane_Areas();
        Wt_Input_Queue().clear();
        M_LEFT = 0;
    }

    static std::vector<P> List(int pane_code) {
        std::vector<P> out;
        const Lkom_List_Entry* list = Lkom_Pane_List(pane_code);
        for (int i = 0; i < Lkom_List_Length(list); ++i) {
            const Lkom_List_Entry& e = list[i];
            int id = 0;
            if (e.kind == PN) id = static_cast<Lkom_Pane*>(e.item)->index + 1;
            if (e.kind == LC) id = static_cast<Nchw_Loadcase_Item*>(e.item)->number;
            if (e.kind == IM) id = static_cast<Nchw_Imperfection_Item*>(e.item)->number;
            out.emplace_back(e.kind, id);
        }
        return out;
    }
    static const Rect& Of(int code) {
        for (const Rect& r : RECTS)
            if (r.code == code) return r;
        return RECTS[0];
    }
    // Presses on line n of the pane, moves to (x, y) and releases there.
    static int Drag(int code, int line, int x, int y) {
        const Rect& r = Of(code);
        M_XPOS = r.x1 + 8;
        M_YPOS = r.y1 + LKOM_PANE_FIRST_BASE + line * LKOM_PANE_LINE_HEIGHT - 4;
        M_LEFT = 1;
        Wt_Input move;
        move.kind = WT_IN_MOVE;
        move.has_position = true;
        move.x = (M_XPOS + x) / 2;
        move.y = (M_YPOS + y) / 2;
        Wt_Input_Queue().push_back(move);
        move.x = x;
        move.y = y;
        Wt_Input_Queue().push_back(move);
        Wt_Input release = move;
        release.kind = WT_IN_RELEASE;
        Wt_Input_Queue().push_back(release);
        const int moved = Lkom_Drag_List_Entry(code);
        M_LEFT = 0;
        return moved;
    }
    static int Centre_X(int code) { return (Of(code).x1 + Of(code).x2) / 2; }
    static int Centre_Y(int code) { return (Of(code).y1 + Of(code).y2) / 2; }
};

const std::vector<P> ALL_ITEMS = {{LC, 11}, {LC, 12}, {LC, 21}, {LC, 22}, {IM, 1}};

TEST_F(LkomPanes, AllocatedListsHoldEveryItemBothWaysAndUngrouped) {
    Nchw_Action_Table.rows[0].selected = 1;  // the leading flags and the pair shown stay
    Nchw_Action_Table.rows[1].selected = 0;
    Nchw_Loadcase_Table.rows[1].state_setting = 1;
    Nchw_Loadcase_Table.rows[1].pane = 4;
    Lkom_Panes[3].state_setting = 2;
    Lkom_First_Visible_Pane = 5;
    Lkom_Alloc_Lists();
    EXPECT_EQ(List(LKOM_PANE_BOTH), ALL_ITEMS);
    EXPECT_EQ(List(LKOM_PANE_UNGROUPED), ALL_ITEMS);
    EXPECT_TRUE(List(LKOM_PANE_FAVOURABLE).empty());
    EXPECT_TRUE(List(LKOM_PANE_UNFAVOURABLE).empty());
    for (int p = 0; p < LKOM_PANE_COUNT; ++p) {
        EXPECT_EQ(Lkom_List_Length(Lkom_Pane_Lists[p]), 0);
        EXPECT_EQ(Lkom_Panes[p].state_setting, 3);
    }
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].state_setting, 3);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].pane, 0);
    EXPECT_EQ(Nchw_Action_Table.rows[0].selected, 1);
    EXPECT_EQ(Nchw_Action_Table.rows[1].selected, 0);
    EXPECT_EQ(Lkom_First_Visible_Pane, 5);

    // Freed twice without harm; the panes then show nothing.
    Lkom_Free_Lists();
    Lkom_Free_Lists();
    EXPECT_EQ(Lkom_Pane_List(LKOM_PANE_BOTH), nullptr);
    EXPECT_EQ(Lkom_Pane_List(LKOM_PANE_GROUP_FIRST), nullptr);
    EXPECT_EQ(Lkom_Move_List_Entry(LKOM_PANE_BOTH, 0, LKOM_PANE_FAVOURABLE), 0);
}

TEST_F(LkomPanes, ListsThatCouldNotBeAllocatedTakeNothing) {
    // Panes 1 and 2 get no list; the rest work on.
    Nchw_Fail_Next_Allocations(2);
    Lkom_Alloc_Lists();
    Nchw_Fail_Next_Allocations(0);
    EXPECT_EQ(Lkom_Pane_List(LKOM_PANE_GROUP_FIRST), nullptr);
    EXPECT_EQ(List(LKOM_PANE_UNGROUPED), ALL_ITEMS);
    EXPECT_EQ(Drag(LKOM_PANE_UNGROUPED, 0, Centre_X(LKOM_PANE_GROUP_FIRST), 300), 0);
    EXPECT_EQ(Drag(LKOM_PANE_UNGROUPED, 0, Centre_X(LKOM_PANE_GROUP_SECOND), 300), 0);
    EXPECT_EQ(List(LKOM_PANE_UNGROUPED), ALL_ITEMS);
    EXPECT_EQ(Drag(LKOM_PANE_BOTH, 4, Centre_X(LKOM_PANE_UNFAVOURABLE), 100), 1);
    Lkom_Apply_Columns();
    EXPECT_EQ(Nchw_Imperfection_Table.rows[0].state_setting, 2);
    const Rect& r = Of(LKOM_PANE_GROUP_FIRST);
    Lkom_Draw_List_Pane(LKOM_PANE_GROUP_FIRST, r.x1, r.y1, r.x2, r.y2, 0);
    EXPECT_EQ(Wt_Pixel(r.x1 + 2, r.y1 + LKOM_PANE_FIRST_BASE - 9), Nearest_Color_Index(255, 251, 240));
}

TEST_F(LkomPanes, DraggingBothWaysIntoFavourableSetsStateOne) {
    // s links (third line) from both ways into always favourable.
    EXPECT_EQ(Drag(LKOM_PANE_BOTH, 2, Centre_X(LKOM_PANE_FAVOURABLE), Centre_Y(LKOM_PANE_FAVOURABLE)), 1);
    EXPECT_EQ(List(LKOM_PANE_FAVOURABLE), (std::vector<P>{{LC, 21}}));
    EXPECT_EQ(List(LKOM_PANE_BOTH), (std::vector<P>{{LC, 11}, {LC, 12}, {LC, 22}, {IM, 1}}));
    // g1 into always unfavourable, then the imperfection into favourable:
    // the target stays sorted by kind and table position.
    EXPECT_EQ(Drag(LKOM_PANE_BOTH, 0, Centre_X(LKOM_PANE_UNFAVOURABLE), Centre_Y(LKOM_PANE_UNFAVOURABLE)), 1);
    EXPECT_EQ(Drag(LKOM_PANE_BOTH, 2, Centre_X(LKOM_PANE_FAVOURABLE), 200), 1);
    EXPECT_EQ(List(LKOM_PANE_FAVOURABLE), (std::vector<P>{{LC, 21}, {IM, 1}}));
    EXPECT_EQ(Drag(LKOM_PANE_UNFAVOURABLE, 0, Centre_X(LKOM_PANE_FAVOURABLE), 20), 1);
    EXPECT_EQ(List(LKOM_PANE_FAVOURABLE), (std::vector<P>{{LC, 11}, {LC, 21}, {IM, 1}}));

    Lkom_Apply_Columns();
    EXPECT_EQ(Nchw_Loadcase_Table.rows[0].state_setting, 1);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].state_setting, 3);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[2].state_setting, 1);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[3].state_setting, 3);
    EXPECT_EQ(Nchw_Imperfection_Table.rows[0].state_setting, 1);
    // The columns are rebuilt as they stood.
    EXPECT_EQ(List(LKOM_PANE_FAVOURABLE), (std::vector<P>{{LC, 11}, {LC, 21}, {IM, 1}}));
    EXPECT_EQ(List(LKOM_PANE_BOTH), (std::vector<P>{{LC, 12}, {LC, 22}}));
}

TEST_F(LkomPanes, DropOutsideOrOnItsOwnPaneOrBesideTheEntriesChangesNothing) {
    struct Case {
        const char* what;
        int code, line, x, y;
    } cases[] = {
        {"outside every pane", LKOM_PANE_BOTH, 1, 600, 100},
        {"between two panes", LKOM_PANE_BOTH, 1, 165, 100},
        {"on its own pane", LKOM_PANE_BOTH, 1, 50, 150},
        {"on a pane of the other tab", LKOM_PANE_BOTH, 1, Centre_X(LKOM_PANE_GROUP_FIRST), Centre_Y(LKOM_PANE_GROUP_FIRST)},
        {"press below the last entry", LKOM_PANE_BOTH, 7, Centre_X(LKOM_PANE_FAVOURABLE), 50},
        {"not-grouped entry outside", LKOM_PANE_UNGROUPED, 0, 600, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drag(c.code, c.line, c.x, c.y), 0) << c.what;
        EXPECT_EQ(List(LKOM_PANE_BOTH), ALL_ITEMS) << c.what;
        EXPECT_EQ(List(LKOM_PANE_UNGROUPED), ALL_ITEMS) << c.what;
        EXPECT_TRUE(List(LKOM_PANE_FAVOURABLE).empty()) << c.what;
        EXPECT_TRUE(List(LKOM_PANE_UNFAVOURABLE).empty()) << c.what;
        EXPECT_TRUE(List(LKOM_PANE_GROUP_FIRST).empty()) << c.what;
    }
}

TEST_F(LkomPanes, GroupingAndUngroupingByDrag) {
    // s links and s rechts into grouping pane 1, g2 into pane 2.
    ASSERT_EQ(Drag(LKOM_PANE_UNGROUPED, 3, Centre_X(LKOM_PANE_GROUP_FIRST), 300), 1);
    ASSERT_EQ(Drag(LKOM_PANE_UNGROUPED, 2, Centre_X(LKOM_PANE_GROUP_FIRST), 300), 1);
    ASSERT_EQ(Drag(LKOM_PANE_UNGROUPED, 1, Centre_X(LKOM_PANE_GROUP_SECOND), 300), 1);
    EXPECT_EQ(List(LKOM_PANE_GROUP_FIRST), (std::vector<P>{{LC, 21}, {LC, 22}}));
    EXPECT_EQ(List(LKOM_PANE_GROUP_SECOND), (std::vector<P>{{LC, 12}}));
    EXPECT_EQ(List(LKOM_PANE_UNGROUPED), (std::vector<P>{{LC, 11}, {IM, 1}}));

    // The column tab shows pane 1 in place of its members; moved to always
    // unfavourable, its members take that setting.
    Lkom_Apply_Columns();
    EXPECT_EQ(List(LKOM_PANE_BOTH), (std::vector<P>{{PN, 1}, {PN, 2}, {LC, 11}, {IM, 1}}));
    ASSERT_EQ(Drag(LKOM_PANE_BOTH, 0, Centre_X(LKOM_PANE_UNFAVOURABLE), 50), 1);
    Lkom_Apply_Columns();
    EXPECT_EQ(Lkom_Panes[0].state_setting, 2);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[2].state_setting, 2);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[3].state_setting, 2);
    EXPECT_EQ(Nchw_Loadcase_Table.rows[1].state_setting, 3);
    EXPECT_EQ(List(LKOM_PANE_UNFAVOURABLE), (std::vector<P>{{PN, 1}}));

    // Ungrouping s links: it keeps the pane's setting and stands alone in
    // the unfavourable column; a pane emptied leaves the columns.
    ASSERT_EQ(Drag(LKOM_PANE_GROUP_FIRST, 0, Centre_X(LKOM_PANE_UNGROUPED), 300), 1);
    ASSERT_EQ(Drag(LKOM_PANE_GROUP_SECOND, 0, Centre_X(LKOM_PANE_UNGROUPED), 300), 1);
    EXPECT_EQ(List(LKOM_PANE_UNGROUPED), (std::vector<P>{{LC, 11}, {LC, 12}, {LC, 21}, {IM, 1}}));
    Lkom_Apply_Columns();
    EXPECT_EQ(List(LKOM_PANE_UNFAVOURABLE), (std::vector<P>{{PN, 1}, {LC, 21}}));
    EXPECT_EQ(List(LKOM_PANE_BOTH), (std::vector<P>{{LC, 11}, {LC, 12}, {IM, 1}}));
    EXPECT_EQ(Nchw_Loadcase_Table.rows[2].state_setting, 2);

    // The grouping panes shown follow the slider: pane 1 leaves the view.
    Lkom_Pane_Slider_Callback(0, 400, 0, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(Lkom_First_Visible_Pane, 1);
    EXPECT_TRUE(List(LKOM_PANE_GROUP_FIRST).empty());
    ASSERT_EQ(Drag(LKOM_PANE_UNGROUPED, 0, Centre_X(LKOM_PANE_GROUP_SECOND), 300), 1);
    EXPECT_EQ(Lkom_List_Length(Lkom_Pane_Lists[2]), 1);
    EXPECT_EQ(Lkom_List_Length(Lkom_Pane_Lists[0]), 1);
}

TEST_F(LkomPanes, SliderPositionChoosesTheVisiblePair) {
    struct Case {
        int position, pair;
    } cases[] = {{0, 0}, {349, 0}, {350, 1}, {849, 1}, {850, 2}, {3349, 6}, {3350, 7},
                 {3849, 7}, {3850, 7}, {4000, 7}, {-20, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Lkom_Visible_Pair(c.position), c.pair) << c.position;
        if (c.position >= 0) {
            EXPECT_EQ(Lkom_Visible_Pair(Lkom_Slider_Position(c.pair)), c.pair) << c.position;
        }
        Lkom_Pane_Slider_Callback(0, c.position, 0, 0, 0, 0, 0, nullptr);
        EXPECT_EQ(Lkom_First_Visible_Pane, c.pair) << c.position;
    }
    Lkom_Pane_Slider_Callback(0, 0, 0, 0, 0, 0, 0, nullptr);
    Lkom_Pane_Lists[0][0] = {LC, &Nchw_Loadcase_Table.rows[0]};
    Lkom_Pane_Lists[0][1] = {LKOM_ENTRY_END, nullptr};
    EXPECT_EQ(Lkom_Pane_List(LKOM_PANE_GROUP_FIRST), Lkom_Pane_Lists[0]);
    EXPECT_EQ(Lkom_Pane_List(LKOM_PANE_GROUP_SECOND), Lkom_Pane_Lists[1]);
    Lkom_Pane_Slider_Callback(0, 4000, 0, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(Lkom_Pane_List(LKOM_PANE_GROUP_FIRST), Lkom_Pane_Lists[7]);
    EXPECT_EQ(Lkom_Pane_List(LKOM_PANE_GROUP_SECOND), Lkom_Pane_Lists[8]);
}

TEST_F(LkomPanes, PanesDrawTheirBackgroundIconsAndBigDigitWithinTheirRectangle) {
    pxFgc(BLACK_CI);
    pxRect(0, 0, 600, 500);
    const Rect& r = Of(LKOM_PANE_GROUP_SECOND);
    Lkom_Pane_Lists[1][0] = {LC, &Nchw_Loadcase_Table.rows[0]};
    Lkom_Pane_Lists[1][1] = {LKOM_ENTRY_END, nullptr};
    Lkom_Draw_List_Pane(LKOM_PANE_GROUP_SECOND, r.x1, r.y1, r.x2, r.y2, 0);
    const int background = Nearest_Color_Index(255, 251, 240);
    EXPECT_EQ(Wt_Pixel(r.x1, r.y1), background);
    EXPECT_EQ(Wt_Pixel(r.x2, r.y2), background);
    EXPECT_EQ(Wt_Pixel(r.x1 - 1, r.y1), BLACK_CI);  // clipped to the rectangle
    EXPECT_EQ(Wt_Pixel(r.x2 + 1, r.y2 + 1), BLACK_CI);
    // The load-case icon's blue frame at the start of the first line.
    const int base = r.y1 + LKOM_PANE_FIRST_BASE;
    EXPECT_EQ(Wt_Pixel(r.x1 + 2, base - 9), Nearest_Color_Index(0, 0, 255));
    // The pane's number 2 somewhere in the lower right corner, drawn in a
    // colour of its own.
    int digit = 0;
    for (int y = r.y2 - 70; y <= r.y2; ++y)
        for (int x = r.x2 - 52; x <= r.x2; ++x)
            if (Wt_Pixel(x, y) != background) ++digit;
    EXPECT_GT(digit, 50);
    // The callback finds the pane by the record when no area is registered.
    Lkom_Forget_Pane_Areas();
    pxFgc(BLACK_CI);
    pxRect(0, 0, 600, 500);
    int code = LKOM_PANE_BOTH;
    Lkom_Pane_Draw_Callback(7, 0, 0, 10, 10, 100, 100, &code);
    EXPECT_EQ(Wt_Pixel(10, 10), background);
    // An unknown pane code draws nothing.
    code = 99;
    Lkom_Pane_Draw_Callback(7, 0, 0, 200, 200, 300, 300, &code);
    EXPECT_EQ(Wt_Pixel(200, 200), BLACK_CI);
}

// The panes as the dialog sets them up: escape areas and scrollable areas
// with vertical sliders on a sheet, the press ending the sheet's edit with
// the pane's event, then the drag; the areas draw through the callback.
TEST_F(LkomPanes, DragOnASheetRedrawsBothPanesThroughTheirAreas) {
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Panes", 10, 0);
    int areas[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Rect& r = RECTS[i];
        Add_Escape_Area_to_PS(r.x1, r.y1 + 20, r.x2, r.y2, 0, 201 + i);
        areas[i] = Add_Scrollable_Area_to_PS(r.x1, r.y1 + 20, r.x2, r.y2, 0, 0, 0, 0, Lkom_Pane_Draw_Callback,
                                             nullptr, 0);
        const int slider = Add_VSlider_to_Scrollable_Area(areas[i], 0, 0, 0, 0);
        Lkom_Set_Pane_Area(r.code, areas[i], r.x1, r.y1 + 20, r.x2, r.y2);
        Lkom_Set_Pane_Slider(r.code, slider);
    }
    Activate_Prop_Sheet();
    for (int area : areas) Change_Activity_PS(area, 1);
    const int background = Nearest_Color_Index(255, 251, 240);
    const int blue = Nearest_Color_Index(0, 0, 255);
    const Rect& fav = Of(LKOM_PANE_FAVOURABLE);
    const int top = fav.y1 + 20;
    EXPECT_EQ(Wt_Pixel(fav.x1 + 2, top + LKOM_PANE_FIRST_BASE - 9), background);

    // Press on the second line of both ways, move into favourable, release.
    const Rect& both = Of(LKOM_PANE_BOTH);
    Wt_Input in;
    in.has_position = true;
    in.kind = WT_IN_MOVE;
    in.x = both.x1 + 10;
    in.y = top + LKOM_PANE_FIRST_BASE + LKOM_PANE_LINE_HEIGHT - 4;
    Wt_Input_Queue().push_back(in);
    in.kind = WT_IN_PRESS;
    Wt_Input_Queue().push_back(in);
    ASSERT_EQ(Edit_Prop_Sheet(), 201);
    ASSERT_EQ(M_LEFT, 1);
    in.kind = WT_IN_MOVE;
    in.x = fav.x1 + 40;
    in.y = top + 60;
    Wt_Input_Queue().push_back(in);
    in.kind = WT_IN_RELEASE;
    Wt_Input_Queue().push_back(in);
    EXPECT_EQ(Lkom_Drag_List_Entry(LKOM_PANE_BOTH), 1);
    EXPECT_EQ(List(LKOM_PANE_FAVOURABLE), (std::vector<P>{{LC, 12}}));
    // The favourable pane shows g2's icon on its first line, both ways shows
    // four lines now: its fifth line is background again.
    EXPECT_EQ(Wt_Pixel(fav.x1 + 2, top + LKOM_PANE_FIRST_BASE - 9), blue);
    EXPECT_EQ(Wt_Pixel(both.x1 + 2, top + LKOM_PANE_FIRST_BASE + 2 * LKOM_PANE_LINE_HEIGHT - 9), blue);
    EXPECT_EQ(Wt_Pixel(both.x1 + 7, top + LKOM_PANE_FIRST_BASE + 3 * LKOM_PANE_LINE_HEIGHT - 9),
              Nearest_Color_Index(0, 128, 0));
    EXPECT_EQ(Wt_Pixel(both.x1 + 6, top + LKOM_PANE_FIRST_BASE + 4 * LKOM_PANE_LINE_HEIGHT - 9), background);
    // Where the entry was drawn under the pointer the screen came back.
    EXPECT_EQ(Wt_Pixel(fav.x1 + 40, top + 60), background);
    Exit_Prop_Sheets();
}

}  // namespace
