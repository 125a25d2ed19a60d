// The actions tree: build order with pictures and flags, the groups, the
// selection restored by remembered ids, clearing and rebuilding, and the
// item pictures.
#include <string>
#include <vector>

#include "tests/nachweise/actions/einw_fixture.h"
#include "nachweise/actions/einw_tree.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "platform/treeview.h"

namespace {

class EinwTree : public EinwLibrary {
protected:
    void TearDown() override {
        Drop_View();
        EinwLibrary::TearDown();
    }
    static void Drop_View() {
        if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
        Einw_Settings.tree = nullptr;
    }

    struct Row {
        std::string text;
        int picture;
        int flags;
        void* object;
        bool operator==(const Row&) const = default;
    };
    // The visible rows of the tree in order (every branch open unless its
    // open state says otherwise).
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        TreeView* tree = Einw_Settings.tree;
        for (int r = 0; tree; ++r) {
            TreeView_Element* e = getTreeViewElementAtPosition(tree, r);
            if (!e) break;
            EXPECT_EQ(e->item.picture, e->item.picture2);
            EXPECT_EQ(e->item.object, e->item.data);
            rows.push_back({e->item.text ? e->item.text : "", e->item.picture, e->item.flags, e->item.object});
        }
        return rows;
    }
    static TreeView_Element* Selected() {
        TreeView_Selection s{};
        return Einw_Settings.tree && getTreeViewSelection(Einw_Settings.tree, &s) ? s.item : nullptr;
    }
};

TEST_F(EinwTree, EmptyStructureGivesTheRootAlone) {
    EXPECT_EQ(Einw_Build_Tree(1), 0);
    ASSERT_NE(Einw_Settings.tree, nullptr);
    EXPECT_EQ(Rows(), (std::vector<Row>{{"Gesamte Belastung", EINW_PIC_ROOT, 0x8002, nullptr}}));
    EXPECT_EQ(Einw_Imperfection_Group_Item(), nullptr);
    EXPECT_EQ(Einw_Unassigned_Group_Item(), nullptr);
    EXPECT_EQ(Einw_Get_Selected_Action(), -1);
}

TEST_F(EinwTree, BuildOrderWithPicturesAndFlags) {
    Einw_Action* a = Action(1, "Eigengewicht");
    Einw_Action* b = Action(2, "Wind");
    b->open_state = EINW_CLOSED;
    Einw_Loadcase* direct = Loadcase(1, "direkt", a);  // first in the list, shown after the folders
    direct->has_load_pictures = 1;
    Einw_Folder* top = Folder("Ordner oben", a, nullptr, EINW_FOLDER_ALTERNATIVE);
    Einw_Loadcase* in_top = Loadcase(2, "im Ordner", a, top);
    Einw_Folder* sub = Folder("Unterordner", a, top);
    Einw_Loadcase* in_sub = Loadcase(3, "im Unterordner", a, sub);
    Einw_Loadcase* wind = Loadcase(4, "Wind links", b);
    Einw_Imperfection* m = Imperfection(1, "Schiefstellung");
    Einw_Loadcase* loose = Loadcase(5, "ohne Einwirkung");
    // A load case without action keeps no place in a folder.
    Einw_Loadcase* stray = Loadcase(6, "verirrt", nullptr, top);

    EXPECT_EQ(Einw_Build_Tree(1), 0);
    const std::vector<Row> expected = {
        {"Gesamte Belastung", EINW_PIC_ROOT, 0x8002, nullptr},
        {"1: Eigengewicht", EINW_PIC_ACTION, 0x8002, a},
        {"Ordner oben", EINW_PIC_FOLDER, 0x8002, top},
        {"Unterordner", EINW_PIC_FOLDER, 0x8002, sub},
        {"3: im Unterordner", EINW_PIC_LOADCASE, 0x8010, in_sub},
        {"2: im Ordner", EINW_PIC_LOADCASE, 0x8010, in_top},
        {"1: direkt", EINW_PIC_LOADED_CASE, 0x8010, direct},
        {"2: Wind", EINW_PIC_ACTION, 0x8000, b},  // closed: its load case does not show
        {"Imperfektionen", EINW_PIC_IMPERFECTION_GROUP, 0x8002, nullptr},
        {"1: Schiefstellung", EINW_PIC_IMPERFECTION, 0x8010, m},
        {"Lastfälle ohne Nachweis"_cp, EINW_PIC_UNASSIGNED_GROUP, 0x8002, nullptr},
        {"5: ohne Einwirkung", EINW_PIC_UNASSIGNED_CASE, 0x8010, loose},
        {"6: verirrt", EINW_PIC_UNASSIGNED_CASE, 0x8010, stray},
    };
    EXPECT_EQ(Rows(), expected);
    ASSERT_NE(wind->tree_item, nullptr);
    EXPECT_EQ(wind->tree_item->item.object, wind);
    EXPECT_EQ(top->tree_item->item.object, top);
    EXPECT_EQ(stray->tree_item->item.picture, EINW_PIC_UNASSIGNED_CASE);
    EXPECT_EQ(Einw_Unassigned_Group_Item()->item.picture, EINW_PIC_UNASSIGNED_GROUP);

    // Clearing leaves the root; building again into the same view gives the
    // same rows.
    TreeView* view = Einw_Settings.tree;
    Einw_Clear_Tree();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(a->tree_item, nullptr);
    EXPECT_EQ(top->tree_item, nullptr);
    EXPECT_EQ(loose->tree_item, nullptr);
    EXPECT_EQ(Einw_Imperfection_Group_Item(), nullptr);
    Einw_Build_Tree(0);
    EXPECT_EQ(Einw_Settings.tree, view);
    EXPECT_EQ(Rows(), expected);
    // A new view: the old one goes.
    Einw_Build_Tree(1);
    EXPECT_EQ(Rows(), expected);
}

TEST_F(EinwTree, SelectionIsRestoredByTheRememberedIds) {
    Einw_Action* a = Action(1, "Nutzlast");
    Einw_Folder* f = Folder("Felder", a);
    Einw_Loadcase* in_folder = Loadcase(1, "Feld 1", a, f);
    Einw_Loadcase* loose = Loadcase(2, "lose");
    Einw_Imperfection* m = Imperfection(1, "Vorkruemmung");
    ASSERT_EQ(in_folder->id, m->id);  // equal ids of different kinds

    struct Case {
        const char* what;
        int action, loadcase, imperfection;
        TreeView_Element** shown;
        int action_after, loadcase_after, imperfection_after;
    } cases[] = {
        {"load case in a folder takes its action", -1, in_folder->id, -1, &in_folder->tree_item, a->id,
         in_folder->id, -1},
        {"action", a->id, -1, -1, &a->tree_item, a->id, -1, -1},
        {"imperfection with the id of a load case", a->id, -1, m->id, &m->tree_item, -1, -1, m->id},
        {"load case without action", a->id, loose->id, -1, &loose->tree_item, -1, loose->id, -1},
        {"unknown ids", 77, 78, 79, nullptr, -1, -1, -1},
    };
    for (const Case& c : cases) {
        Einw_Clear_Tree();
        Einw_Set_Selected_Action(c.action);
        Einw_Set_Selected_Loadcase(c.loadcase);
        Einw_Set_Selected_Imperfection(c.imperfection);
        const int shown = Einw_Build_Tree(0);
        EXPECT_EQ(shown, c.shown ? 1 : 0) << c.what;
        EXPECT_EQ(Selected(), c.shown ? *c.shown : nullptr) << c.what;
        EXPECT_EQ(Einw_Get_Selected_Action(), c.action_after) << c.what;
        EXPECT_EQ(Einw_Get_Selected_Loadcase(), c.loadcase_after) << c.what;
        EXPECT_EQ(Einw_Get_Selected_Imperfection(), c.imperfection_after) << c.what;
    }
}

TEST_F(EinwTree, ItemTextsAreTrimmedAndFreeingTheStructureKeepsTheViewUsable) {
    Einw_Action* a = Action(12, "  Schnee  ");
    Loadcase(3, "", a);
    Einw_Build_Tree(1);
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].text, "12:   Schnee");
    EXPECT_EQ(rows[2].text, "3:");

    // The whole structure freed (as a load of a stored scheme does), then
    // cleared and built again: no stale group or item remains.
    Imperfection(1, "x");
    Loadcase(9, "ohne");
    Einw_Clear_Tree();
    Einw_Build_Tree(0);
    EXPECT_EQ(Rows().size(), 7u);
    Einw_Free_All();
    Einw_Clear_Tree();
    Einw_Build_Tree(0);
    EXPECT_EQ(Rows().size(), 1u);
    // Even without the clearing, no group is left twice.
    Imperfection(1, "y");
    Einw_Build_Tree(0);
    Einw_Free_All();
    Imperfection(1, "z");
    Einw_Build_Tree(0);
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(EinwTree, PicturesHaveOnePlanePerColourAndResolvedPalettes) {
    const int colours[EINW_PIC_COUNT] = {7, 4, 3, 5, 5, 6, 7, 6, 7, 10};
    Einw_Build_Tree(1);  // the first build resolves every palette
    for (int n = 0; n < EINW_PIC_COUNT; ++n) {
        const Tree_Image* image = Einw_Tree_Images[n];
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(Einw_Tree_Picture(n), image);
        EXPECT_EQ(image->plane_count, colours[n] + 1) << n;
        EXPECT_EQ(image->palette[colours[n]], -1) << n;
        EXPECT_EQ(image->palette[0], Nearest_Color_Index(0, 0, 0)) << n;
        EXPECT_EQ(image->palette[1], Nearest_Color_Index(255, 255, 255)) << n;
        // The other colours are resolved once for the run: valid indices.
        for (int c = 2; c < colours[n]; ++c) EXPECT_GE(image->palette[c], 0) << n;
        bool drawn = false;
        for (int p = 0; p < image->plane_count; ++p) {
            const TreeView_Plane* plane = image->planes[p];
            EXPECT_EQ(plane->width, 22);
            EXPECT_EQ(plane->height, 19);
            EXPECT_EQ(plane->bytes_per_row, 3);
            for (int i = 0; i < 19 * 3 && p == 0; ++i) drawn = drawn || plane->rows[i];
        }
        EXPECT_TRUE(drawn) << "picture " << n << " has no outline";
        for (int s = 0; s < 4; ++s) EXPECT_EQ(Einw_Tree_Image_Map[n][s], n);
    }
    EXPECT_EQ(Einw_Tree_Picture(-1), nullptr);
    EXPECT_EQ(Einw_Tree_Picture(10), nullptr);
    EXPECT_EQ(Einw_Get_Action_Icon(), Einw_Tree_Images[EINW_PIC_ACTION]);
    EXPECT_EQ(Einw_Get_Loaded_Case_Icon(), Einw_Tree_Images[EINW_PIC_LOADED_CASE]);
}

}  // namespace
