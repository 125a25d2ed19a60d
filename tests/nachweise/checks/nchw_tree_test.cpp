// The checks tree: build order with kinds and flags, the selection restored
// by remembered numbers, the host's type filter, nothing while the window is
// closed, the calls of the update, the events and the pictures.
#include <vector>

#include "tests/nachweise/checks/nchw_tree_fixture.h"
#include "nachweise/checks/nchw_host.h"
#include "nachweise/checks/nchw_pages.h"
#include "platform/pixel.h"

namespace {

TEST_F(NchwTree, BuildOrderWithKindsAndFlags) {
    Nchw_Check* a = Check(2, "  Tragfähigkeit");
    Nchw_Check* b = Check(5, "Gebrauch", nullptr, 0);  // closed branch
    Nchw_Genrule* g = Genrule(a, 1, "Standardgenerierungsvorschrift");
    Nchw_Lkom* l1 = Lkom(a, 3, "LK 3 (auto)");
    Nchw_Extr* e = Extr(a, 1, "Extremierung 1");
    Nchw_Lkom* l2 = Lkom(a, 4, "LK 4");
    Lkom(b, 1, "unsichtbar");

    Nchw_Build_Tree(1);
    ASSERT_NE(Nchw_Tree, nullptr);
    const std::vector<Row> expected = {
        {"Nachweise", 0, 0x8002, nullptr},
        {"2: Tragfähigkeit", 0, 0x8002, a},
        {"1: Extremierung 1", 1, 0x8010, e},
        {"3: LK 3 (auto)", 2, 0x8010, l1},
        {"4: LK 4", 2, 0x8010, l2},
        {"1: Standardgenerierungsvorschrift", 3, 0x8010, g},
        {"5: Gebrauch", 0, 0x8000, b},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(Nchw_Tree_Element(a->tree_item), getTreeViewElementAtPosition(Nchw_Tree, 1));
    EXPECT_EQ(Nchw_Tree_Element(l2->tree_item), getTreeViewElementAtPosition(Nchw_Tree, 4));
    EXPECT_NE(b->lkom_head->tree_item, 0);  // in the closed branch
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(NchwTree, RebuildSelectsTheRememberedObject) {
    Nchw_Check* a = Check(1, "A");
    Nchw_Check* b = Check(2, "B");
    Lkom(a, 7, "LK 7");
    Nchw_Lkom* wanted = Lkom(b, 7, "LK 7 von B");
    Extr(b, 7, "gleiche Nummer, andere Art");

    struct Case {
        Nchw_Selected_Numbers_Record before;
        void* object;
        Nchw_Selected_Numbers_Record after;
    };
    const std::vector<Case> cases = {
        {{2, -1, 7, -1}, wanted, {2, -1, 7, -1}},
        {{1, -1, -1, -1}, a, {1, -1, -1, -1}},
        {{2, -1, 9, -1}, b, {2, -1, -1, -1}},   // the collective is gone: its check stays
        {{9, -1, 7, -1}, nullptr, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        Nchw_Selected_Numbers = c.before;
        Nchw_Clear_Tree(0);
        Nchw_Build_Tree(0);
        TreeView_Element* s = Selected();
        EXPECT_EQ(s ? s->item.object : nullptr, c.object);
        EXPECT_EQ(Nchw_Selected_Numbers.check, c.after.check);
        EXPECT_EQ(Nchw_Selected_Numbers.extr, c.after.extr);
        EXPECT_EQ(Nchw_Selected_Numbers.lkom, c.after.lkom);
        EXPECT_EQ(Nchw_Selected_Numbers.genrule, c.after.genrule);
    }
}

TEST_F(NchwTree, DeletedCollectiveLeavesItsCheckSelected) {
    Nchw_Check* a = Check(1, "A");
    Nchw_Lkom* l = Lkom(a, 2, "LK 2");
    Nchw_Build_Tree(1);
    Nchw_Show_Lkom_Page(l);
    EXPECT_EQ(Nchw_Selected_Numbers.lkom, 2);
    Nchw_Hide_Lkom_Page();
    Nchw_Clear_Tree(0);
    Nchw_Free_Lkom(l);
    Nchw_Build_Tree(0);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->item.object, a);
    EXPECT_EQ(Nchw_Selected_Numbers.check, 1);
    EXPECT_EQ(Nchw_Selected_Numbers.lkom, -1);
}

TEST_F(NchwTree, FilterHidesRejectedTypesButKeepsTheChecks) {
    type_121.code = 121;
    Check(1, "Holz");
    Nchw_Check* hidden = Check(2, "Schnee", &type_121);
    Check(3, "Stahl");
    Nchw_Check_Type_Filter = [](int code) { return code == 121 ? 0 : 1; };
    Nchw_Build_Tree(1);
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].text, "1: Holz");
    EXPECT_EQ(rows[2].text, "3: Stahl");
    EXPECT_EQ(hidden->tree_item, 0);
    EXPECT_EQ(Nchw_Count_Checks(), 3);
    EXPECT_EQ(Nchw_Check_Shown(hidden), 0);
}

TEST_F(NchwTree, NothingWhileTheWindowIsClosed) {
    Check(1, "A");
    Nchw_Set_Manager_Open(0);
    Nchw_Build_Tree(1);
    EXPECT_EQ(Nchw_Tree, nullptr);
    EXPECT_EQ(Nchw_Get_Update_View_Calls().build_tree, nullptr);
    // The update's calls are those of the tree while the window is open.
    Nchw_Set_Manager_Open(1);
    ASSERT_NE(Nchw_Get_Update_View_Calls().build_tree, nullptr);
    Nchw_Get_Update_View_Calls().build_tree(1);
    ASSERT_NE(Nchw_Tree, nullptr);
    EXPECT_EQ(Rows().size(), 2u);
    // Closing removes the items and stops drawing and building.
    Nchw_Set_Manager_Open(0);
    EXPECT_EQ(Nchw_Check_List.head->tree_item, 0);
    EXPECT_EQ(Rows().size(), 1u);
    Nchw_Clear_Tree(1);
    Nchw_Build_Tree(0);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(NchwTree, ClearingKeepsTheRootAndRebuildingDoesNotDoubleItems) {
    Nchw_Check* a = Check(1, "A");
    Extr(a, 1, "E");
    Nchw_Build_Tree(1);
    TreeView* view = Nchw_Tree;
    Nchw_Clear_Tree(1);
    EXPECT_EQ(Nchw_Tree, view);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(a->tree_item, 0);
    EXPECT_EQ(a->extr_head->tree_item, 0);
    Nchw_Build_Tree(0);
    Nchw_Build_Tree(0);  // without clearing first
    EXPECT_EQ(Rows().size(), 3u);
    // A freeing of all checks leaves no stale items behind.
    Nchw_Free_All_Checks();
    Nchw_Build_Tree(0);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(NchwTree, ToggleRecordsTheBranchStateAndSelectShowsThePage) {
    Nchw_Check* a = Check(1, "A");
    Nchw_Lkom* l = Lkom(a, 1, "L");
    Nchw_Build_Tree(1);
    TreeView_Element* check_item = Nchw_Tree_Element(a->tree_item);
    Nchw_Tree_Event(Nchw_Tree, check_item, TREEVIEW_EV_TOGGLE, 1);
    EXPECT_EQ(a->tree_state, 0);
    EXPECT_EQ(Nchw_Current_Check, a);
    EXPECT_EQ(Selected(), check_item);
    Nchw_Tree_Event(Nchw_Tree, check_item, TREEVIEW_EV_TOGGLE, 1);
    EXPECT_EQ(a->tree_state, 2);

    Nchw_Tree_Event(Nchw_Tree, Nchw_Tree_Element(l->tree_item), TREEVIEW_EV_SELECT, 2);
    EXPECT_EQ(Nchw_Current_Lkom, l);
    EXPECT_EQ(Nchw_Current_Check, nullptr);
    EXPECT_EQ(a->tree_state, 2);
    Nchw_Tree_Event(Nchw_Tree, Nchw_Tree_Root, TREEVIEW_EV_SELECT, 0);
    EXPECT_EQ(Nchw_Current_Lkom, nullptr);
    EXPECT_EQ(Nchw_Selected_Numbers.check, -1);
}

TEST_F(NchwTree, PicturesAndTheirColours) {
    const int expected_map[16] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Nchw_Tree_Image_Map[i], expected_map[i]);
    Nchw_Build_Tree(1);
    struct Case {
        int kind;
        std::vector<std::vector<int>> rgb;  // empty: not drawn
    };
    const std::vector<Case> cases = {
        {0, {{0, 0, 0}, {128, 128, 128}, {128, 224, 128}, {}, {255, 255, 255}}},
        {1, {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, {}, {255, 255, 255}}},
        {2, {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {}, {255, 255, 255}}},
        {3, {{0, 0, 0}, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, {}, {255, 255, 0}, {255, 255, 255}}},
    };
    for (const Case& c : cases) {
        const Tree_Image* image = Nchw_Tree_Images[c.kind];
        ASSERT_EQ(image->plane_count, static_cast<int>(c.rgb.size()));
        for (int i = 0; i < image->plane_count; ++i) {
            const auto& rgb = c.rgb[i];
            EXPECT_EQ(image->palette[i], rgb.empty() ? -1 : Nearest_Color_Index(rgb[0], rgb[1], rgb[2]))
                << c.kind << "/" << i;
            EXPECT_EQ(image->planes[i]->width, 22);
            EXPECT_EQ(image->planes[i]->height, 19);
        }
    }
    Nchw_Init_Mark_Colours_Blue();
    EXPECT_EQ(Nchw_Get_Tree_Colours().mark_blue[1], Nearest_Color_Index(0, 0, 255));
}

// A host gets the collective's picture with its colours set up, without a
// checks tree being built.
TEST_F(NchwTree, HostGetsTheCollectivePictureWithItsColours) {
    const Tree_Image* image = Nchw_Get_Lkom_Image();
    ASSERT_EQ(image, Nchw_Tree_Images[NCHW_KIND_LKOM]);
    ASSERT_EQ(image->plane_count, 6);
    EXPECT_EQ(image->palette[3], Nearest_Color_Index(255, 0, 0));
    EXPECT_EQ(image->palette[5], Nearest_Color_Index(255, 255, 255));
}

}  // namespace
