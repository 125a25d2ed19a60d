// Tree views run headless: items and rows, selection, showing and scrolling,
// scripted input through a sheet's escape area reaching the event function,
// and the pixels of items, markers, pictures and colours.
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/propsheet.h"
#include "platform/treeview.h"
#include "screen_fixture.h"

namespace {

class TreeViews : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        Init_Prop_Sheets();
        Set_MouseWheel_Activity(1);
        getTreeViewColours(&saved_colours);
    }
    void TearDown() override {
        for (TreeView* t : trees) deleteTreeView(t);
        setTreeViewColours(&saved_colours);
        Set_MouseWheel_Activity(0);
        Exit_Prop_Sheets();
        Screen::TearDown();
    }
    TreeView* New_Tree() {
        TreeView* t = newTreeView();
        EXPECT_NE(t, nullptr);
        trees.push_back(t);
        return t;
    }
    static TreeView_Element* Add(TreeView* t, TreeView_Element* parent, const char* text, int flags,
                                 void* object = nullptr, int picture = 0) {
        TreeView_Item item{text, flags, object, picture, picture, object};
        return addTreeViewItem(t, parent, &item);
    }
    void Script(const std::string& text) { ASSERT_EQ(Wt_Load_Event_Script_Text(text, "test"), 0); }
    static std::string Xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

    std::vector<TreeView*> trees;
    TreeView_Colours saved_colours{};
};

// A descriptor whose rectangle holds `rows` whole rows at (left, top).
TreeView_Descriptor Place(int left, int top, int width, int rows) {
    TreeView_Descriptor d;
    d.left = left;
    d.top = top;
    d.right = left + width - 1;
    d.bottom = top + rows * TREEVIEW_ROW_HEIGHT + 1;
    return d;
}

// Geometry of a placed view: the first row starts one pixel inside the top,
// each level is indented, the marker is centred 6 pixels into its level,
// the picture 24 and the text starts 38.
struct Layout {
    int left, top;
    int Row_Y(int visible_row) const { return top + 1 + visible_row * TREEVIEW_ROW_HEIGHT; }
    int Centre_Y(int visible_row) const { return Row_Y(visible_row) + TREEVIEW_ROW_HEIGHT / 2; }
    int Level_X(int level) const { return left + 3 + level * TREEVIEW_INDENT; }
    int Marker_X(int level) const { return Level_X(level) + 6; }
    int Picture_X(int level) const { return Level_X(level) + 24; }
    int Text_X(int level) const { return Level_X(level) + 38; }
};

TEST_F(TreeViews, ItemsCarryTheirRecordsAndRowsFollowTheOpenBranches) {
    TreeView* t = New_Tree();
    int objects[8] = {};
    char name[32] = "1: Eigengewicht";
    TreeView_Element* root = Add(t, nullptr, "Gesamte Belastung"_cp, 0x8002, nullptr, 3);
    TreeView_Element* a = Add(t, root, name, 0x8002, &objects[1], 0);
    TreeView_Element* a1 = Add(t, a, "1: Dach", 0x8010, &objects[2], 9);
    TreeView_Element* a2 = Add(t, a, "2: Decke", 0x8010, &objects[3], 1);
    TreeView_Element* b = Add(t, root, "2: Schnee", 0x8000, &objects[4], 0);
    TreeView_Element* b1 = Add(t, b, "3: Schnee voll", 0x8010, &objects[5], 1);
    TreeView_Element* c = Add(t, nullptr, "Imperfektionen", 0x8002, nullptr, 7);
    for (TreeView_Element* e : {root, a, a1, a2, b, b1, c}) ASSERT_NE(e, nullptr);

    // The record is a copy: the caller's text buffer may change afterwards.
    std::strcpy(name, "geändert");
    EXPECT_STREQ(a->item.text, "1: Eigengewicht");
    EXPECT_EQ(a->item.object, &objects[1]);
    EXPECT_EQ(a->item.data, &objects[1]);
    EXPECT_EQ(a1->item.picture, 9);
    EXPECT_EQ(a1->item.flags, 0x8010);

    // Rows count the items whose ancestors are all open; b is closed.
    struct RowCase {
        int row;
        TreeView_Element* item;
    } rows[] = {{-1, nullptr}, {0, root}, {1, a}, {2, a1}, {3, a2}, {4, b}, {5, c}, {6, nullptr}};
    for (const RowCase& rc : rows) EXPECT_EQ(getTreeViewElementAtPosition(t, rc.row), rc.item) << rc.row;

    // Refused: unknown tree, a parent of another tree, no record.
    TreeView* other = New_Tree();
    TreeView_Element* foreign = Add(other, nullptr, "fremd", 0);
    TreeView_Item item{"x", 0, nullptr, 0, 0, nullptr};
    EXPECT_EQ(addTreeViewItem(nullptr, nullptr, &item), nullptr);
    EXPECT_EQ(addTreeViewItem(t, foreign, &item), nullptr);
    EXPECT_EQ(addTreeViewItem(t, root, nullptr), nullptr);
    // A NULL text is an empty one.
    TreeView_Item no_text{nullptr, 0x10, nullptr, 0, 0, nullptr};
    TreeView_Element* empty = addTreeViewItem(other, nullptr, &no_text);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty->item.text, "");

    // Selection: none at first, then the item with its row.
    TreeView_Selection sel{};
    EXPECT_EQ(getTreeViewSelection(t, &sel), 0);
    EXPECT_EQ(sel.item, nullptr);
    EXPECT_EQ(sel.row, -1);
    TreeView_Selection want{a2, nullptr, 0};
    EXPECT_EQ(setTreeViewSelection(t, &want), 1);
    ASSERT_EQ(getTreeViewSelection(t, &sel), 1);
    EXPECT_EQ(sel.item, a2);
    EXPECT_EQ(sel.row, 3);
    TreeView_Selection wrong{foreign, nullptr, 0};
    EXPECT_EQ(setTreeViewSelection(t, &wrong), 0);
    getTreeViewSelection(t, &sel);
    EXPECT_EQ(sel.item, a2);

    // Showing an item in a closed branch opens it (in the item's record too).
    EXPECT_EQ(showTreeViewElement(t, b1, 1), 1);
    EXPECT_EQ(b->item.flags, 0x8002);
    ASSERT_EQ(getTreeViewSelection(t, &sel), 1);
    EXPECT_EQ(sel.item, b1);
    EXPECT_EQ(sel.row, 5);
    EXPECT_EQ(getTreeViewElementAtPosition(t, 6), c);
    EXPECT_EQ(showTreeViewElement(t, foreign, 1), 0);

    clearTreeViewSelection(t);
    EXPECT_EQ(getTreeViewSelection(t, &sel), 0);

    // Removing a branch takes its items and the selection among them.
    showTreeViewElement(t, b1, 1);
    EXPECT_EQ(removeTreeViewElement(t, b), 1);
    EXPECT_EQ(getTreeViewSelection(t, &sel), 0);
    TreeView_Element* after[] = {root, a, a1, a2, c, nullptr};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(getTreeViewElementAtPosition(t, r), after[r]) << r;
    // Handles of removed items and of other trees are refused, not used.
    EXPECT_EQ(removeTreeViewElement(t, b1), 0);
    EXPECT_EQ(removeTreeViewElement(t, b), 0);
    EXPECT_EQ(removeTreeViewElement(t, foreign), 0);
    EXPECT_EQ(showTreeViewElement(t, b1, 1), 0);
    // The last child and the first top-level item can go as well.
    EXPECT_EQ(removeTreeViewElement(t, a2), 1);
    EXPECT_EQ(removeTreeViewElement(t, root), 1);
    EXPECT_EQ(getTreeViewElementAtPosition(t, 0), c);
    EXPECT_EQ(getTreeViewElementAtPosition(t, 1), nullptr);
    TreeView_Element* again = Add(t, nullptr, "neu", 0x10);
    EXPECT_EQ(getTreeViewElementAtPosition(t, 1), again);

    // A deleted tree is no tree any more.
    deleteTreeView(other);
    trees.pop_back();
    EXPECT_EQ(addTreeViewItem(other, nullptr, &item), nullptr);
    EXPECT_EQ(getTreeViewElementAtPosition(other, 0), nullptr);
    deleteTreeView(other);
}

TEST_F(TreeViews, ShowingScrollsAsLittleAsNeededAndTheSelectionReportsTheScrollItem) {
    TreeView* t = New_Tree();
    TreeView_Element* root = Add(t, nullptr, "Nachweise", 0x8002);
    std::vector<TreeView_Element*> child;
    for (int i = 0; i < 30; ++i) child.push_back(Add(t, root, ("Nachweis " + std::to_string(i)).c_str(), 0x8000));
    // Rows: root 0, child i at i + 1; the view holds five rows.
    TreeView_Descriptor d = Place(10, 10, 200, 5);

    // Shown before the view has its place (as a build does): the scrolling
    // follows once it is placed.
    showTreeViewElement(t, child[20], 1);
    TreeView_Selection sel{};
    ASSERT_EQ(getTreeViewSelection(t, &sel), 1);
    EXPECT_EQ(sel.row, 21);
    EXPECT_EQ(sel.scroll_item, nullptr);
    ASSERT_EQ(activateTreeView(t, &d), 1);
    getTreeViewSelection(t, &sel);
    EXPECT_EQ(sel.item, child[20]);
    EXPECT_EQ(sel.row, 21);
    EXPECT_EQ(sel.scroll_item, child[16]);  // rows 17..21 in view

    struct Case {
        const char* what;
        TreeView_Element* show;  // shown without mark, or scroll by `rows`
        int rows;
        TreeView_Element* scroll_item;
    } cases[] = {
        {"above the view: it becomes the top row", child[2], 0, child[2]},
        {"already in view: nothing moves", child[5], 0, child[2]},
        {"below the view: it becomes the bottom row", child[9], 0, child[5]},
        {"the first row: not scrolled", root, 0, nullptr},
        {"scrolled past the end: the last page", nullptr, 100, child[25]},
        {"scrolled back one row", nullptr, -1, child[24]},
        {"scrolled before the start", nullptr, -1000, nullptr},
    };
    for (const Case& c : cases) {
        if (c.show) EXPECT_EQ(showTreeViewElement(t, c.show, 0), 1);
        else Default_TreeView_Check_Event_Fct(t, nullptr, TREEVIEW_EV_SCROLL, c.rows);
        getTreeViewSelection(t, &sel);
        EXPECT_EQ(sel.scroll_item, c.scroll_item) << c.what;
        EXPECT_EQ(sel.item, child[20]) << c.what;
        EXPECT_EQ(sel.row, 21) << c.what;
    }
    // Handing the scroll item back restores the view after a rebuild.
    showTreeViewElement(t, child[29], 0);
    getTreeViewSelection(t, &sel);
    TreeView_Element* top_item = sel.scroll_item;
    showTreeViewElement(t, root, 0);
    TreeView_Selection back{child[20], top_item, 0};
    EXPECT_EQ(setTreeViewSelection(t, &back), 1);
    getTreeViewSelection(t, &sel);
    EXPECT_EQ(sel.item, child[20]);
    EXPECT_NE(sel.scroll_item, nullptr);

    // Closing a branch that holds the selection moves it to the branch.
    EXPECT_EQ(Default_TreeView_Check_Event_Fct(t, root, TREEVIEW_EV_TOGGLE, 0), 1);
    getTreeViewSelection(t, &sel);
    EXPECT_EQ(sel.item, root);
    EXPECT_EQ(sel.row, 0);
    EXPECT_EQ(sel.scroll_item, nullptr);
    EXPECT_EQ(root->item.flags, 0x8000);
    EXPECT_EQ(getTreeViewElementAtPosition(t, 1), nullptr);
    // A leaf is never toggled.
    TreeView_Element* leaf = Add(t, nullptr, "Blatt", 0x8010);
    EXPECT_EQ(Default_TreeView_Check_Event_Fct(t, leaf, TREEVIEW_EV_TOGGLE, 0), 0);
    EXPECT_EQ(leaf->item.flags, 0x8010);
}

// What the event function saw.
struct Seen {
    TreeView_Element* item;
    int mask;
    int extra;
};
std::vector<Seen> seen;

// Acts as the callers' event functions do: a chosen item becomes the
// selection; toggles and everything else go on to the view's own handling.
int Record_Event(TreeView* tree, TreeView_Element* element, int mask, int extra) {
    seen.push_back({element, mask, extra});
    if (!(mask & (TREEVIEW_EV_SELECT | TREEVIEW_EV_TOGGLE)) || !element)
        return Default_TreeView_Check_Event_Fct(tree, element, mask, extra);
    TreeView_Selection sel{element, element, 0};
    setTreeViewSelection(tree, &sel);
    if (mask & TREEVIEW_EV_TOGGLE) return Default_TreeView_Check_Event_Fct(tree, element, mask, extra);
    return 0;
}

// An event function that rebuilds its tree from scratch, as the callers do
// after a change of the structure.
TreeView_Element* rebuilt_item = nullptr;
int Rebuild_Event(TreeView* tree, TreeView_Element*, int, int) {
    while (TreeView_Element* e = getTreeViewElementAtPosition(tree, 0)) removeTreeViewElement(tree, e);
    TreeView_Item item{"neu", 0x8010, nullptr, 0, 0, nullptr};
    rebuilt_item = addTreeViewItem(tree, nullptr, &item);
    showTreeViewElement(tree, rebuilt_item, 1);
    return 7;
}

int Delete_Event(TreeView* tree, TreeView_Element*, int, int) {
    deleteTreeView(tree);
    return 5;
}

TEST_F(TreeViews, ScriptedInputOnTheSheetReachesTheEventFunction) {
    Define_Prop_Sheet(0, 0, 319, 239, 1, 0, "Bäume"_cp, 5, 1);
    int button = Add_Single_Button_to_PS(250, 200, 1, 7, "Ende", nullptr, 0);
    (void)button;
    TreeView_Colours col{};
    getTreeViewColours(&col);
    col.background = Nearest_RGB_Color(255, 251, 240);
    col.text_background = col.background;
    col.selected_background = Nearest_RGB_Color(0, 0, 160);
    setTreeViewColours(&col);

    TreeView* t = New_Tree();
    TreeView_Element* root = Add(t, nullptr, "Gesamte Belastung"_cp, 0x8002);
    TreeView_Element* a = Add(t, root, "1: Eigengewicht", 0x8002);
    for (const char* n : {"1: Dach", "2: Decke", "3: Wand"}) Add(t, a, n, 0x8010);
    TreeView_Element* b = Add(t, root, "2: Schnee", 0x8000);
    TreeView_Element* b1 = Add(t, b, "4: Schnee voll", 0x8010);
    Add(t, b, "5: Schnee halb", 0x8010);
    for (int i = 0; i < 6; ++i) Add(t, root, ("Lastfall " + std::to_string(i)).c_str(), 0x8010);
    // Rows: root, a, 3 load cases, b, 6 load cases = 12 rows in a view of 5.
    TreeView_Descriptor d = Place(10, 40, 190, 5);
    d.event_code = 48;
    d.event_fct = Record_Event;
    ASSERT_EQ(activateTreeView(t, &d), 1);
    setTreeViewActivity(t, 1);
    Activate_Prop_Sheet();
    Layout L{10, 40};
    int bar_x = 200 - 1 - 1 - TREEVIEW_BAR_WIDTH / 2;

    struct Case {
        const char* what;
        std::string script;
        Seen want;
        int top_row;  // row of the scroll item, 0 when none
    } cases[] = {
        {"a click on a text chooses the item", "click " + Xy(L.Text_X(1) + 5, L.Centre_Y(1)), {a, 1, 1}, 0},
        {"a click on the marker toggles the branch", "click " + Xy(L.Marker_X(1), L.Centre_Y(1)), {a, 2, 1}, 0},
        {"Down chooses the next row (b now follows a)", "move " + Xy(60, 60) + "\nkey Down", {b, 1, 2}, 0},
        {"Right opens the chosen closed branch", "move " + Xy(60, 60) + "\nkey Right", {b, 2, 2}, 0},
        {"Down again into the opened branch", "move " + Xy(60, 60) + "\nkey Down", {b1, 1, 3}, 0},
        {"the wheel towards the user scrolls down", "move " + Xy(60, 60) + "\nwheel -1", {nullptr, 4, 3}, 3},
        {"the upper arrow scrolls a row up", "click " + Xy(bar_x, L.Row_Y(0) + 4), {nullptr, 4, -1}, 2},
        {"the lower arrow a row down", "click " + Xy(bar_x, L.Row_Y(5) - 4), {nullptr, 4, 1}, 3},
        {"the track below the thumb a page down", "click " + Xy(bar_x, L.Row_Y(5) - 20), {nullptr, 4, 5}, 6},
        // Thumb now at the bottom of its track (y 95..124 of 57..124, six
        // rows to scroll over 38 pixels): 19 pixels up are three rows.
        {"dragging the thumb follows the pointer",
         "press " + Xy(bar_x, 100) + "\nmove " + Xy(bar_x, 81) + "\nrelease " + Xy(bar_x, 81),
         {nullptr, 4, -3},
         3},
    };
    for (const Case& c : cases) {
        seen.clear();
        Script(c.script + "\nwait 10\n");
        ASSERT_EQ(Edit_Prop_Sheet(), 48) << c.what;
        updateTreeView(t, 0, 0, 48);
        M_LEFT = 0;
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(seen[0].item, c.want.item) << c.what;
        EXPECT_EQ(seen[0].mask, c.want.mask) << c.what;
        EXPECT_EQ(seen[0].extra, c.want.extra) << c.what;
        TreeView_Selection sel{};
        getTreeViewSelection(t, &sel);
        EXPECT_EQ(sel.scroll_item, c.top_row ? getTreeViewElementAtPosition(t, c.top_row) : nullptr) << c.what;
    }
    // The toggles went to the view's own handling: a closed, b open.
    EXPECT_EQ(a->item.flags, 0x8000);
    EXPECT_EQ(b->item.flags, 0x8002);
    TreeView_Selection sel{};
    ASSERT_EQ(getTreeViewSelection(t, &sel), 1);
    EXPECT_EQ(sel.item, b1);

    // Other codes and right presses are not the view's business.
    seen.clear();
    EXPECT_EQ(updateTreeView(t, 0, 0, 47), 0);
    Script("click " + Xy(L.Text_X(1), L.Centre_Y(1)) + " right\nwait 10\n");
    ASSERT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(updateTreeView(t, 0, 0, 48), 0);
    M_RIGHT = 0;
    EXPECT_TRUE(seen.empty());

    // The chosen item shows in the selection colours on the next snapshot.
    showTreeViewElement(t, a, 1);
    redrawTreeView(t);
    pxFlsh();
    std::string png = dir + "/tree.png";
    Script("snapshot " + png + "\nclick " + Xy(L.Text_X(1), L.Centre_Y(0)) + " right\nwait 10\n");
    ASSERT_EQ(Edit_Prop_Sheet(), 48);
    M_RIGHT = 0;
    int w = 0, h = 0;
    std::vector<std::uint32_t> shot = Read_Png(png, &w, &h);
    ASSERT_EQ(w, 320);
    getTreeViewSelection(t, &sel);
    ASSERT_EQ(sel.item, a);
    int top_row = 0;
    while (sel.scroll_item && getTreeViewElementAtPosition(t, top_row) != sel.scroll_item) ++top_row;
    int vrow = sel.row - top_row;
    auto at = [&](int x, int y) { return shot[static_cast<std::size_t>(y) * w + x]; };
    EXPECT_EQ(at(L.Text_X(1) - 1, L.Row_Y(vrow) + 3), 0x0000A0u);
    EXPECT_EQ(at(L.Text_X(1) - 1, L.Row_Y(vrow == 0 ? 1 : 0) + 3), 0xFFFBF0u);

    // Switched off, the view takes no input: the click reaches the button.
    setTreeViewActivity(t, 0);
    seen.clear();
    Script("click " + Xy(L.Text_X(1), L.Centre_Y(1)) + "\nclick 270 210\nwait 10\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    M_LEFT = 0;
    M_XPOS = L.Text_X(1);
    M_YPOS = L.Centre_Y(1);
    M_LEFT = 1;
    EXPECT_EQ(updateTreeView(t, 0, 0, 48), 0);
    M_LEFT = 0;
    EXPECT_TRUE(seen.empty());
    setTreeViewActivity(t, 1);

    // An event function may rebuild or delete the tree under the view.
    d.event_fct = Rebuild_Event;
    redrawTreeViewEx(t, &d);
    Script("click " + Xy(L.Text_X(0), L.Centre_Y(0)) + "\nwait 10\n");
    ASSERT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(updateTreeView(t, 0, 0, 48), 7);
    M_LEFT = 0;
    EXPECT_EQ(getTreeViewElementAtPosition(t, 0), rebuilt_item);
    EXPECT_EQ(getTreeViewElementAtPosition(t, 1), nullptr);
    d.event_fct = Delete_Event;
    redrawTreeViewEx(t, &d);
    Script("click " + Xy(L.Text_X(0), L.Centre_Y(0)) + "\nwait 10\n");
    ASSERT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(updateTreeView(t, 0, 0, 48), 5);
    M_LEFT = 0;
    trees.clear();
    // Its escape area went with it.
    Script("click " + Xy(L.Text_X(0), L.Centre_Y(0)) + "\nclick 270 210\nwait 10\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    M_LEFT = 0;
    Undefine_Prop_Sheet();
}

TEST_F(TreeViews, WithoutAnEventFunctionTheViewHandlesClicksItself) {
    Define_Prop_Sheet(0, 0, 319, 239, 1, 0, "Bäume"_cp, 5, 1);
    TreeView* t = New_Tree();
    TreeView_Element* root = Add(t, nullptr, "Nachweise", 0x8002);
    TreeView_Element* check = Add(t, root, "1: Biegung", 0x8000);
    Add(t, check, "1: Extremierung", 0x8010);
    TreeView_Descriptor d = Place(10, 40, 190, 5);
    d.event_code = 51;
    activateTreeView(t, &d);
    setTreeViewActivity(t, 1);
    Activate_Prop_Sheet();
    Layout L{10, 40};
    Script("click " + Xy(L.Marker_X(1), L.Centre_Y(1)) + "\nwait 10\n");
    ASSERT_EQ(Edit_Prop_Sheet(), 51);
    EXPECT_EQ(updateTreeView(t, 0, 0, 51), 1);
    M_LEFT = 0;
    EXPECT_EQ(check->item.flags, 0x8002);
    ASSERT_NE(getTreeViewElementAtPosition(t, 2), nullptr);
    Script("click " + Xy(L.Text_X(2), L.Centre_Y(2)) + "\nwait 10\n");
    ASSERT_EQ(Edit_Prop_Sheet(), 51);
    EXPECT_EQ(updateTreeView(t, 0, 0, 51), 1);
    M_LEFT = 0;
    TreeView_Selection sel{};
    ASSERT_EQ(getTreeViewSelection(t, &sel), 1);
    EXPECT_EQ(sel.item, getTreeViewElementAtPosition(t, 2));
    // A click left of the marker, or below the last row, does nothing.
    for (std::string where : {Xy(L.Level_X(0), L.Centre_Y(2)), Xy(L.Text_X(0), L.Centre_Y(4))}) {
        Script("click " + where + "\nwait 10\n");
        ASSERT_EQ(Edit_Prop_Sheet(), 51);
        EXPECT_EQ(updateTreeView(t, 0, 0, 51), 0) << where;
        M_LEFT = 0;
    }
    Undefine_Prop_Sheet();
}

// ---- Pictures and colours ---------------------------------------------------------------

// A 22 x 19 picture: an outline, a filled inside, and a plane that is not
// drawn (palette -1) over the centre.
struct Picture {
    unsigned char outline[19 * 3] = {};
    unsigned char inside[19 * 3] = {};
    unsigned char centre[19 * 3] = {};
    TreeView_Plane planes[3];
    const TreeView_Plane* list[3];
    int palette[3];
    TreeView_Image image;
    static void Set(unsigned char* rows, int x, int y) { rows[y * 3 + x / 8] |= 0x80 >> (x % 8); }
    Picture(int outline_colour, int inside_colour) {
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 22; ++x) {
                if (x == 0 || y == 0 || x == 21 || y == 18) Set(outline, x, y);
                else if (x >= 3 && x <= 18 && y >= 3 && y <= 15) Set(inside, x, y);
                if (x >= 9 && x <= 12 && y >= 8 && y <= 10) Set(centre, x, y);
            }
        planes[0] = {22, 19, 3, outline};
        planes[1] = {22, 19, 3, inside};
        planes[2] = {22, 19, 3, centre};
        for (int i = 0; i < 3; ++i) list[i] = &planes[i];
        palette[0] = outline_colour;
        palette[1] = inside_colour;
        palette[2] = -1;
        image = {3, palette, 0, list};
    }
};

TEST_F(TreeViews, PicturesDrawCentredInTheirPaletteOrInTheCallersColour) {
    int dark = Nearest_RGB_Color(10, 10, 10), cyan = Nearest_RGB_Color(0, 200, 200);
    int grey = Nearest_RGB_Color(160, 160, 160);
    Picture p(dark, cyan);
    // Centred on (100, 100): left 100 - 11, top 100 - 9.
    Draw_TreeViewImage(&p.image, 100, 100, -1);
    EXPECT_EQ(Wt_Pixel(89, 91), dark);
    EXPECT_EQ(Wt_Pixel(110, 109), dark);
    EXPECT_EQ(Wt_Pixel(88, 91), BLACK_CI);  // screen ground left of it
    EXPECT_EQ(Wt_Pixel(89 + 5, 91 + 5), cyan);
    EXPECT_EQ(Wt_Pixel(89 + 10, 91 + 9), cyan);  // the -1 plane is not drawn
    EXPECT_EQ(Wt_Pixel(89 + 1, 91 + 1), BLACK_CI);
    // Another colour takes the outline's place only.
    Draw_TreeViewImage(&p.image, 200, 100, grey);
    EXPECT_EQ(Wt_Pixel(189, 91), grey);
    EXPECT_EQ(Wt_Pixel(189 + 5, 91 + 5), cyan);

    // Broken pictures draw nothing and do not read outside their rows.
    TreeView_Plane huge{5000, 19, 625, p.outline};
    TreeView_Plane narrow{22, 19, 2, p.outline};
    TreeView_Plane zero{0, 19, 3, p.outline};
    TreeView_Plane no_rows{22, 19, 3, nullptr};
    struct Broken {
        const char* what;
        const TreeView_Plane* plane;
        int count;
        const int* palette;
    } broken[] = {
        {"too large", &huge, 1, p.palette},  {"rows too short", &narrow, 1, p.palette},
        {"no width", &zero, 1, p.palette},   {"no rows", &no_rows, 1, p.palette},
        {"no palette", &p.planes[0], 1, nullptr}, {"no planes", &p.planes[0], 0, p.palette},
    };
    for (const Broken& b : broken) {
        const TreeView_Plane* list[1] = {b.plane};
        TreeView_Image image{b.count, b.palette, 0, list};
        Draw_TreeViewImage(&image, 50, 200, -1);
        EXPECT_EQ(Wt_Pixel(39, 191), BLACK_CI) << b.what;
    }
    TreeView_Image no_list{1, p.palette, 0, nullptr};
    Draw_TreeViewImage(&no_list, 50, 200, -1);
    Draw_TreeViewImage(nullptr, 50, 200, -1);
    EXPECT_EQ(Wt_Pixel(39, 191), BLACK_CI);
}

TEST_F(TreeViews, ItemsDrawWithPicturesMarkersAndColoursAfterARedraw) {
    TreeView_Colours col{};
    EXPECT_EQ(getTreeViewColours(&col), 1);
    EXPECT_EQ(getTreeViewColours(nullptr), 0);
    col.background = Nearest_RGB_Color(255, 251, 240);
    col.text = BLACK_CI;
    col.text_background = Nearest_RGB_Color(230, 230, 250);
    col.selected_text = WHITE_CI;
    col.selected_background = Nearest_RGB_Color(0, 0, 160);
    col.lines = Nearest_RGB_Color(100, 100, 100);
    col.marker = Nearest_RGB_Color(200, 0, 0);
    col.frame = -4;
    setTreeViewColours(&col);
    TreeView_Colours back{};
    getTreeViewColours(&back);
    EXPECT_EQ(std::memcmp(&back, &col, sizeof col), 0);

    int dark = Nearest_RGB_Color(10, 10, 10), cyan = Nearest_RGB_Color(0, 200, 200);
    int yellow = Nearest_RGB_Color(220, 220, 0);
    Picture normal(dark, cyan), chosen(dark, yellow);
    const TreeView_Image* images[2] = {&normal.image, &chosen.image};
    // Picture 0: the normal picture unless selected; picture 1 maps nowhere.
    const int map[8] = {0, 0, 1, 1, 99, 99, 99, 99};
    TreeView_Descriptor d = Place(20, 20, 200, 5);
    d.flags = 0x4AC60;
    setTreeViewImages(&d, 2, map, 2, images);
    EXPECT_EQ(d.flags, 0x4AC60);  // no remembered point yet
    d.point_x = 120;
    setTreeViewImages(&d, 2, map, 2, images);
    EXPECT_EQ(d.flags, 0x4AC60 | TREEVIEW_DESC_POINT);

    TreeView* t = New_Tree();
    TreeView_Element* root = Add(t, nullptr, "Gesamte Belastung"_cp, 0x8002, nullptr, 0);
    TreeView_Element* leaf = Add(t, root, "1: Dach", 0x8010, nullptr, 1);
    TreeView_Element* closed = Add(t, root, "2: Schnee", 0x8000, nullptr, 0);
    Add(t, closed, "3: Schnee voll", 0x8010, nullptr, 0);
    activateTreeView(t, &d);
    // Not drawn before it is switched on.
    EXPECT_EQ(Wt_Pixel(20, 20), BLACK_CI);
    setTreeViewActivity(t, 1);
    Layout L{20, 20};
    int frame = GetRWBColor(-4);
    struct Fact {
        const char* what;
        int x, y, colour;
    } facts[] = {
        {"frame, top left", 20, 20, frame},
        {"frame, bottom right", 219, L.Row_Y(5), frame},
        {"ground below the rows", 200, L.Row_Y(4) + 5, col.background},
        {"picture outline", L.Picture_X(0) - 11, L.Centre_Y(0) - 9, dark},
        {"picture inside", L.Picture_X(0) - 6, L.Centre_Y(0) - 4, cyan},
        {"picture: plane not drawn", L.Picture_X(0) - 1, L.Centre_Y(0), cyan},
        {"open marker: box", L.Marker_X(0) - 4, L.Centre_Y(0) - 4, col.marker},
        {"open marker: minus", L.Marker_X(0) + 2, L.Centre_Y(0), col.marker},
        {"open marker: no plus", L.Marker_X(0), L.Centre_Y(0) - 2, col.background},
        {"closed marker: plus", L.Marker_X(1), L.Centre_Y(2) - 2, col.marker},
        {"leaf: no marker", L.Marker_X(1) - 4, L.Centre_Y(1) - 4, col.background},
        {"leaf: picture 1 maps to none", L.Picture_X(1), L.Centre_Y(1), col.background},
        {"line from the leaf to its picture", L.Marker_X(1) + 2, L.Centre_Y(1), col.lines},
        {"text ground", L.Text_X(0) - 1, L.Row_Y(0) + 3, col.text_background},
        {"the closed branch hides its child", L.Text_X(2) - 1, L.Row_Y(3) + 3, col.background},
    };
    for (const Fact& f : facts) EXPECT_EQ(Wt_Pixel(f.x, f.y), f.colour) << f.what;

    // Changes show only after a redraw: selection (with its picture through
    // the map), removal, colours.
    TreeView_Selection sel{root, nullptr, 0};
    setTreeViewSelection(t, &sel);
    removeTreeViewElement(t, leaf);
    TreeView_Colours other = col;
    other.background = Nearest_RGB_Color(240, 255, 240);
    setTreeViewColours(&other);
    EXPECT_EQ(Wt_Pixel(L.Picture_X(0) - 6, L.Centre_Y(0) - 4), cyan);
    EXPECT_EQ(Wt_Pixel(L.Text_X(0) - 1, L.Row_Y(0) + 3), col.text_background);
    EXPECT_EQ(Wt_Pixel(L.Marker_X(1), L.Centre_Y(1) - 2), col.lines);  // the leaf's line, no marker
    EXPECT_EQ(Wt_Pixel(200, L.Row_Y(4) + 5), col.background);
    redrawTreeView(t);
    EXPECT_EQ(Wt_Pixel(L.Picture_X(0) - 6, L.Centre_Y(0) - 4), yellow);
    EXPECT_EQ(Wt_Pixel(L.Text_X(0) - 1, L.Row_Y(0) + 3), col.selected_background);
    EXPECT_EQ(Wt_Pixel(L.Marker_X(1), L.Centre_Y(1) - 2), col.marker);  // the closed branch moved up
    EXPECT_EQ(Wt_Pixel(200, L.Row_Y(4) + 5), other.background);

    // Moved with its sheet: drawn at the descriptor's new place.
    d.left += 40;
    d.right += 40;
    redrawTreeViewEx(t, &d);
    EXPECT_EQ(Wt_Pixel(60, 20), frame);
    EXPECT_EQ(Wt_Pixel(L.Picture_X(0) + 40 - 6, L.Centre_Y(0) - 4), yellow);

    // Switched off, a redraw leaves the screen alone.
    setTreeViewActivity(t, 0);
    pxFgc(BLACK_CI);
    pxRect(0, 0, 319, 239);
    redrawTreeView(t);
    EXPECT_EQ(Wt_Pixel(60, 20), BLACK_CI);
    EXPECT_EQ(Wt_Pixel(200, L.Row_Y(4) + 5), BLACK_CI);
}

}  // namespace
