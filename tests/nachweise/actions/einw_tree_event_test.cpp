// The actions tree's event function on the pages' sheet: a chosen item
// shows its page, a toggle stores the open state and goes on to the view's
// own handling, and the descriptor for the management sheet.
#include <string>

#include "tests/nachweise/actions/einw_pages_fixture.h"
#include "nachweise/actions/einw_tree_event.h"

namespace {

class EinwTreeEvent : public EinwPages {
protected:
    static int Choose(TreeView_Element* item, int mask = TREEVIEW_EV_SELECT) {
        return Einw_Tree_Event(Einw_Settings.tree, item, mask, 0);
    }
    static TreeView_Element* Selected() {
        TreeView_Selection s{};
        return getTreeViewSelection(Einw_Settings.tree, &s) ? s.item : nullptr;
    }
    static int Shown() {  // which kind of page is shown: 1..4, 0 none
        return Einw_Current_Action ? 1 : Einw_Current_Folder ? 2 : Einw_Current_Loadcase ? 3
                                                                                    : Einw_Current_Imperfection ? 4 : 0;
    }
};

TEST_F(EinwTreeEvent, AChosenItemShowsThePageOfItsObject) {
    Einw_Action* a = Action(1, "Eigengewicht");
    Einw_Folder* f = Folder("Ordner", a);
    Einw_Loadcase* in_folder = Loadcase(1, "im Ordner", a, f);
    Einw_Loadcase* loaded = Loadcase(2, "belastet", a);
    loaded->has_load_pictures = 1;
    Einw_Loadcase* loose = Loadcase(3, "lose");
    Einw_Imperfection* m = Imperfection(1, "Schiefstellung");
    Open();
    Einw_Build_Tree(1);

    struct Case {
        TreeView_Element* item;
        int page;
        void* object;
    } cases[] = {
        {a->tree_item, 1, a},           {f->tree_item, 2, f},    {in_folder->tree_item, 3, in_folder},
        {loaded->tree_item, 3, loaded}, {loose->tree_item, 3, loose}, {m->tree_item, 4, m},
        {Einw_Tree_Root_Item(), 0, nullptr}, {Einw_Imperfection_Group_Item(), 0, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr);
        EXPECT_EQ(Choose(c.item), 0) << c.item->item.text;  // a choice alone: no default handling
        EXPECT_EQ(Selected(), c.item) << c.item->item.text;
        EXPECT_EQ(Shown(), c.page) << c.item->item.text;
        void* current = Einw_Current_Action ? static_cast<void*>(Einw_Current_Action)
                        : Einw_Current_Folder ? static_cast<void*>(Einw_Current_Folder)
                        : Einw_Current_Loadcase ? static_cast<void*>(Einw_Current_Loadcase)
                                                : static_cast<void*>(Einw_Current_Imperfection);
        EXPECT_EQ(current, c.object) << c.item->item.text;
        EXPECT_EQ(Einw_Unassigned_Group_Selected(), 0);
    }

    // The group of load cases without action: its page and the flag, which
    // the next event clears.
    Choose(Einw_Unassigned_Group_Item());
    EXPECT_EQ(Einw_Unassigned_Group_Selected(), 1);
    EXPECT_EQ(Shown(), 0);
    Choose(a->tree_item);
    EXPECT_EQ(Einw_Unassigned_Group_Selected(), 0);

    // Neither bit: the view's own handling only (a scroll), nothing shown.
    Choose(Einw_Unassigned_Group_Item());
    Einw_Tree_Event(Einw_Settings.tree, nullptr, TREEVIEW_EV_SCROLL, 1);
    EXPECT_EQ(Einw_Unassigned_Group_Selected(), 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Choose(nullptr), 0);
}

TEST_F(EinwTreeEvent, AToggleStoresTheOpenStateForTheNextBuild) {
    Einw_Action* a = Action(1, "Wind");
    Einw_Folder* f = Folder("Richtungen", a);
    Loadcase(1, "links", a, f);
    Open();
    Einw_Build_Tree(1);
    ASSERT_EQ(a->open_state, EINW_OPEN);

    // The toggle shows the page and goes on to the view, which closes it.
    EXPECT_EQ(Choose(a->tree_item, TREEVIEW_EV_TOGGLE), 1);
    EXPECT_EQ(a->open_state, EINW_CLOSED);
    EXPECT_EQ(Einw_Current_Action, a);
    Einw_Clear_Tree();
    Einw_Build_Tree(0);
    EXPECT_EQ(a->tree_item->item.flags, 0x8000);
    EXPECT_EQ(getTreeViewElementAtPosition(Einw_Settings.tree, 2), nullptr);  // root and the closed action

    Choose(a->tree_item, TREEVIEW_EV_TOGGLE);
    EXPECT_EQ(a->open_state, EINW_OPEN);
    Choose(f->tree_item, TREEVIEW_EV_TOGGLE | TREEVIEW_EV_SELECT);
    EXPECT_EQ(f->open_state, EINW_CLOSED);
    EXPECT_EQ(Einw_Current_Folder, f);
    Einw_Clear_Tree();
    Einw_Build_Tree(0);
    EXPECT_EQ(a->tree_item->item.flags, 0x8002);
    EXPECT_EQ(f->tree_item->item.flags, 0x8000);
}

TEST_F(EinwTreeEvent, TheDescriptorFollowsTheSheet) {
    Tree_View_Descriptor& d = Einw_Tree_Descriptor;
    d = Tree_View_Descriptor{};
    Einw_Prepare_Tree_Descriptor(100, 60, 560);
    EXPECT_EQ(d.left, 111);
    EXPECT_EQ(d.top, 131);
    EXPECT_EQ(d.right, 424);
    EXPECT_EQ(d.bottom, 550);
    EXPECT_EQ(d.centre_x, 267);
    EXPECT_EQ(d.centre_y, 340);
    EXPECT_EQ(d.point_x, 267);  // no point remembered yet: the centre
    EXPECT_EQ(d.event_code, EINW_TREE_EVENT_CODE);
    EXPECT_EQ(d.event_fct, &Einw_Tree_Event);
    EXPECT_EQ(d.images, Einw_Tree_Images);
    EXPECT_EQ(d.image_rows, EINW_PIC_COUNT);
    EXPECT_EQ(d.flags & 0x4AC60, 0x4AC60);
    EXPECT_NE(d.flags & 0x8000, 0);

    // A remembered point stays, clamped into the moved area.
    d.point_x = 1000;
    d.point_y = 200;
    Einw_Prepare_Tree_Descriptor(10, 20, 400);
    EXPECT_EQ(d.point_x, 334);
    EXPECT_EQ(d.point_y, 200);
}

}  // namespace
