// Tree views of the tree-view library: a tree of items, each carrying the
// caller's record, with open and closed branches, one selected item,
// vertical scrolling, item pictures and a colour record shared by all trees.
// A view is drawn into the frame buffer inside the rectangle of its
// descriptor; it takes its input on a property sheet through an escape area
// and hands every event to the caller's event function.
//
// Changes made through these calls (items added or removed, selection,
// scrolling, colours) show at the next redrawTreeView / redrawTreeViewEx;
// only the input handled by updateTreeView redraws the view at once.
//
// Layout of a view: rows of TREEVIEW_ROW_HEIGHT pixels from the top of the
// rectangle (inside a one-pixel frame), one row per item whose ancestors are
// all open; each level is indented by TREEVIEW_INDENT pixels; a row shows the
// expand marker (a box with + or -) of an item that has children and is no
// leaf, then its picture centred in a 22 x 19 cell, then its text. A scroll
// bar of TREEVIEW_BAR_WIDTH pixels stands at the right while the rows do not
// fit.
#pragma once

// ---- Pictures ------------------------------------------------------------------------
// One plane of a picture: a one-bit raster of width x height pixels,
// bytes_per_row bytes a row, most significant bit of a row's first byte
// leftmost.
struct TreeView_Plane {
    int width;
    int height;
    int bytes_per_row;
    const unsigned char* rows;
};
// A picture: its planes drawn one over the other in plane order, plane i in
// the colour palette[i] (a colour of pixel.h; -1: the plane is not drawn).
// The palette holds one entry per plane.
struct TreeView_Image {
    int plane_count;
    const int* palette;
    int reserved;  // 0
    const TreeView_Plane* const* planes;
};

// Draws the picture centred on (x, y): its left edge at x - width / 2, its top
// at y - height / 2 (width and height of its largest plane). Colour -1 draws
// it in its palette; any other colour replaces the colour of its first plane
// (its outline), so that a picture can follow a text colour or look greyed.
// A picture or plane with impossible sizes draws nothing.
void Draw_TreeViewImage(const TreeView_Image* image, int x, int y, int colour);

// ---- Items -----------------------------------------------------------------------------
// Flag bits of an item.
inline constexpr int TREEVIEW_OPEN = 0x0002;  // the branch is open (its children show)
inline constexpr int TREEVIEW_LEAF = 0x0010;  // a leaf: no marker, never toggled

// The caller's record of an item. addTreeViewItem copies it (the text too);
// the copy lives in the tree until its item is removed or the tree deleted,
// and the view keeps its flags up to date (TREEVIEW_OPEN).
struct TreeView_Item {
    const char* text;  // CP437; NULL is an empty text
    int flags;
    void* object;  // the caller's object
    int picture;   // picture number while the item is not selected
    int picture2;  // picture number while it is selected
    void* data;    // the caller's data, read back by event functions
};

// An item in a tree (the handle addTreeViewItem returns); only the record is
// the caller's to read.
struct TreeView_Element {
    TreeView_Item item;
};

// A tree view (the handle newTreeView returns).
struct TreeView;

// ---- Events ----------------------------------------------------------------------------
// Bits of the event mask handed to the event function.
inline constexpr int TREEVIEW_EV_SELECT = 0x1;  // the item was chosen (click, arrow key)
inline constexpr int TREEVIEW_EV_TOGGLE = 0x2;  // its branch is to open or close
inline constexpr int TREEVIEW_EV_SCROLL = 0x4;  // scroll by extra rows (no item)

// The caller's event function: (tree, item or NULL, mask, extra). extra is
// the item's row for TREEVIEW_EV_SELECT and TREEVIEW_EV_TOGGLE, the number of
// rows to scroll (negative: upwards) for TREEVIEW_EV_SCROLL. It returns
// Default_TreeView_Check_Event_Fct of the event when it wants the view's own
// handling. It may rebuild or delete the tree.
typedef int (*TreeView_Event_Fct)(TreeView* tree, TreeView_Element* element, int mask, int extra);

// ---- Descriptor ------------------------------------------------------------------------
// The caller's description of a view on a sheet: flags, rectangle, event
// code and event function; setTreeViewImages adds the pictures.
// activateTreeView and redrawTreeViewEx take what it holds at that moment.
inline constexpr int TREEVIEW_DESC_POINT = 0x1;  // the descriptor holds a remembered point

struct TreeView_Descriptor {
    int flags = 0;  // the caller's flags; setTreeViewImages may set TREEVIEW_DESC_POINT
    int left = 0, top = 0, right = 0, bottom = 0;  // the view's rectangle (both corners in it)
    int centre_x = 0, centre_y = 0;
    int point_x = 0, point_y = 0;  // a point the caller remembers across openings
    int event_code = 0;            // code Edit_Prop_Sheet returns for the view's input
    int spare[10] = {};            // kept for the caller, unused by the view
    TreeView_Event_Fct event_fct = nullptr;  // NULL: the view's own handling
    // Set by setTreeViewImages.
    int image_rows = 0;            // rows of four entries in image_map
    const int* image_map = nullptr;
    int image_count = 0;
    const TreeView_Image* const* images = nullptr;
};

// Pictures of the views that use the descriptor: the item's picture number
// (picture, or picture2 while selected) selects a row of four entries of map
// (rows rows), the item's state a column (1 while open, plus 2 while
// selected), and that entry the picture in images (count pictures). A number
// outside the map, or a NULL map, selects images[number] directly. Sets
// TREEVIEW_DESC_POINT in the flags when the descriptor's point is not (0, 0).
void setTreeViewImages(TreeView_Descriptor* descriptor, int rows, const int* map, int count,
                       const TreeView_Image* const* images);

// ---- Colours ---------------------------------------------------------------------------
// The colours of all tree views (colours of pixel.h, codes resolved when
// drawn).
struct TreeView_Colours {
    int background;           // ground of the view
    int text;                 // item texts
    int text_background;      // ground under the text of an item
    int selected_text;        // text of the selected item
    int selected_background;  // ground under the selected item's text
    int lines;                // dotted lines joining the items
    int marker;               // expand markers
    int frame;                // frame of the view
};
// Copies the colours into the record; 1, or 0 for a NULL record.
int getTreeViewColours(TreeView_Colours* colours);
// Replaces the colours (NULL: nothing changes).
void setTreeViewColours(const TreeView_Colours* colours);

// ---- Layout ----------------------------------------------------------------------------
inline constexpr int TREEVIEW_ROW_HEIGHT = 20;
inline constexpr int TREEVIEW_INDENT = 19;
inline constexpr int TREEVIEW_BAR_WIDTH = 16;

// ---- Trees -----------------------------------------------------------------------------
// A new empty tree, not active (drawn and taking input only after
// activateTreeView and setTreeViewActivity (tree, 1)); NULL when no memory.
TreeView* newTreeView();
// Frees the tree and all its items; its escape area stops taking input. A
// handle that is no (longer a) tree is ignored.
void deleteTreeView(TreeView* tree);

// Adds an item as the last child of parent (NULL: at the top level) carrying
// a copy of the record. Returns the new item, NULL for an unknown tree or
// parent, a NULL record or no memory.
TreeView_Element* addTreeViewItem(TreeView* tree, TreeView_Element* parent, const TreeView_Item* item);
// Removes the item with everything below it; the selection goes when it was
// among them. Returns 1, or 0 for an item that is not in the tree.
int removeTreeViewElement(TreeView* tree, TreeView_Element* element);
// The item of a row (0 = the first row of the tree, counting the items whose
// ancestors are all open), NULL when there is none.
TreeView_Element* getTreeViewElementAtPosition(TreeView* tree, int row);

// Opens the closed branches above the item and scrolls the view as little
// as needed to show it (once the view has its rectangle); mark not 0 also
// makes it the selection. Returns 1, or 0 for an item that is not in the
// tree.
int showTreeViewElement(TreeView* tree, TreeView_Element* element, int mark);

// The record of the selection.
struct TreeView_Selection {
    TreeView_Element* item;         // the selected item
    TreeView_Element* scroll_item;  // the item in the view's top row while it is scrolled, else NULL
    int row;                        // the selected item's row
};
// Makes selection->item (when it is an item of the tree, else nothing) the
// selection and, when scroll_item is set, shows that item without marking
// it. Returns 1 when the selection was set.
int setTreeViewSelection(TreeView* tree, const TreeView_Selection* selection);
// Fills the record; returns 1 when an item is selected, 0 when none is (item
// NULL, row -1).
int getTreeViewSelection(TreeView* tree, TreeView_Selection* selection);
void clearTreeViewSelection(TreeView* tree);

// ---- On the screen ---------------------------------------------------------------------
// Places the tree into the descriptor's rectangle with its event code,
// event function and pictures; on an open property sheet an escape area
// over the rectangle ends the sheet's edit with the event code whenever the
// pointer presses, wheels or types there. Returns 1, or 0 for an unknown
// tree or a NULL descriptor.
int activateTreeView(TreeView* tree, const TreeView_Descriptor* descriptor);
// 1: the view is drawn and takes input (and is drawn now); 0: neither.
void setTreeViewActivity(TreeView* tree, int activity);
// Draws the active view into the frame buffer (nothing for an inactive one).
void redrawTreeView(TreeView* tree);
// Takes the descriptor's rectangle, event function and pictures anew (after
// the caller moved it with its sheet) and draws the view.
void redrawTreeViewEx(TreeView* tree, const TreeView_Descriptor* descriptor);

// Handles the input behind the view's event code (the other arguments are
// reserved, pass 0): a left press on a row chooses the item (on its marker:
// toggles its branch), on the scroll bar scrolls (dragging the thumb follows
// the pointer); the wheel scrolls three rows a step; the keys Up, Down,
// Home, End, PgUp and PgDn choose the item above, below, first, last or a
// page away, Left closes an open branch or chooses the parent, Right opens a
// closed branch or chooses the first child, Enter toggles the branch; other
// keys are dropped. Every event goes to the event function, then the view is
// drawn and shown. Returns the event function's result, 0 when the event was
// not the view's or nothing happened.
int updateTreeView(TreeView* tree, int x, int y, int event);
// The view's own handling of an event: TREEVIEW_EV_TOGGLE opens or closes the
// item's branch (not of a leaf; a selection that closing hides moves to the
// item), TREEVIEW_EV_SELECT makes the item the selection, TREEVIEW_EV_SCROLL
// scrolls by extra rows. Returns 1 when something changed, else 0.
int Default_TreeView_Check_Event_Fct(TreeView* tree, TreeView_Element* element, int mask, int extra);
