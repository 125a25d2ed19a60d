// Tree views: the items of each tree in linked records, the rows of the open
// branches, selection and scrolling, drawing into the frame buffer, and the
// input that reaches the view through its escape area on a property sheet.
#include "platform/treeview.h"

#include <algorithm>
#include <new>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/sheetcore.h"

namespace {

// Largest plane a picture may have; larger ones are taken as broken.
constexpr int MAX_PLANE_SIDE = 1024;
constexpr int WHEEL_ROWS = 3;
constexpr int MIN_THUMB = 8;

struct Element : TreeView_Element {
    Element* parent = nullptr;
    Element* first = nullptr;  // children
    Element* last = nullptr;
    Element* prev = nullptr;  // siblings
    Element* next = nullptr;
    int level = 0;
    int row = -1;  // -1 while a closed branch hides it
    std::string label;
};

}  // namespace

struct TreeView {
    Element* first = nullptr;  // top-level items
    Element* last = nullptr;
    std::unordered_set<Element*> elements;
    std::vector<Element*> rows;  // items shown, top to bottom
    bool rows_dirty = false;
    Element* selected = nullptr;
    Element* show_target = nullptr;  // to be scrolled into view once placed
    int top = 0;                     // first row in the view
    // From the descriptor.
    bool placed = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int event_code = 0;
    TreeView_Event_Fct event_fct = nullptr;
    int image_rows = 0;
    const int* image_map = nullptr;
    int image_count = 0;
    const TreeView_Image* const* images = nullptr;
    int activity = 0;
    int escape = 0;  // escape area on the sheet, 0 when none
};

namespace {

std::unordered_set<TreeView*> live_trees;

TreeView_Colours colours = {
    -10,       // background: window ground
    -9,        // text: window text
    -10,       // text background
    WHITE_CI,  // selected text
    -8,        // selected background: selection colour
    -4,        // lines: shadow
    -9,        // marker
    -4,        // frame
};

bool Live(TreeView* t) { return t && live_trees.count(t) != 0; }

Element* Find(TreeView* t, TreeView_Element* e) {
    if (!Live(t) || !e) return nullptr;
    Element* el = static_cast<Element*>(e);
    return t->elements.count(el) ? el : nullptr;
}

// Switches the view's escape area on or off without drawing anything (a
// hidden escape area takes no input).
void Set_Escape(int handle, bool on) {
    if (Sheet_Item* it = Find_Item(handle)) it->activity = on ? 1 : 0;
}

bool Has_Marker(const Element* e) { return !(e->item.flags & TREEVIEW_LEAF) && e->first; }

// ---- Rows ------------------------------------------------------------------------------

void Refresh_Rows(TreeView* t) {
    if (!t->rows_dirty) return;
    for (Element* e : t->rows) e->row = -1;
    t->rows.clear();
    t->rows_dirty = false;
    try {
        t->rows.reserve(t->elements.size());  // no row can be added beyond it
    } catch (const std::bad_alloc&) {
        return;  // no memory: the view shows no rows
    }
    Element* e = t->first;
    while (e) {
        e->row = static_cast<int>(t->rows.size());
        t->rows.push_back(e);
        if ((e->item.flags & TREEVIEW_OPEN) && e->first) {
            e = e->first;
            continue;
        }
        while (e && !e->next) e = e->parent;
        if (e) e = e->next;
    }
}

struct Geometry {
    int ix1, iy1, ix2, iy2;  // inside the frame
    int visible;             // whole rows that fit
    bool bar;                // scroll bar shown
    int cx2;                 // right edge of the rows
};

Geometry Geometry_Of(const TreeView* t) {
    Geometry g{};
    g.ix1 = std::min(t->x1, t->x2) + 1;
    g.iy1 = std::min(t->y1, t->y2) + 1;
    g.ix2 = std::max(t->x1, t->x2) - 1;
    g.iy2 = std::max(t->y1, t->y2) - 1;
    g.visible = std::max(1, (g.iy2 - g.iy1 + 1) / TREEVIEW_ROW_HEIGHT);
    g.bar = static_cast<int>(t->rows.size()) > g.visible;
    g.cx2 = g.bar ? g.ix2 - TREEVIEW_BAR_WIDTH : g.ix2;
    return g;
}

int Visible_Rows(const TreeView* t) {
    return t->placed ? Geometry_Of(t).visible : std::max(1, static_cast<int>(t->rows.size()));
}

void Clamp_Top(TreeView* t) {
    int n = static_cast<int>(t->rows.size());
    t->top = std::clamp(t->top, 0, std::max(0, n - Visible_Rows(t)));
}

// Rows up to date, scroll position within range, a pending item shown.
void Settle(TreeView* t) {
    Refresh_Rows(t);
    if (t->placed && t->show_target) {
        int r = t->show_target->row;
        int vis = Visible_Rows(t);
        if (r >= 0) {
            if (r < t->top) t->top = r;
            else if (r >= t->top + vis) t->top = r - vis + 1;
        }
        t->show_target = nullptr;
    }
    Clamp_Top(t);
}

// True when e is a or lies below it.
bool Below(const Element* e, const Element* a) {
    for (; e; e = e->parent)
        if (e == a) return true;
    return false;
}

// ---- Drawing ---------------------------------------------------------------------------

// Outline: top, bottom, left side, right side.
void Outline(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y2, x2, y2);
    pxLine(x1, y1, x1, y2);
    pxLine(x2, y1, x2, y2);
}

const TreeView_Image* Image_Of(const TreeView* t, const Element* e) {
    bool selected = e == t->selected;
    int number = selected ? e->item.picture2 : e->item.picture;
    int state = ((e->item.flags & TREEVIEW_OPEN) ? 1 : 0) + (selected ? 2 : 0);
    int index = number;
    if (t->image_map && number >= 0 && number < t->image_rows) index = t->image_map[number * 4 + state];
    if (!t->images || index < 0 || index >= t->image_count) return nullptr;
    return t->images[index];
}

int Level_X(const Geometry& g, int level) { return g.ix1 + 2 + level * TREEVIEW_INDENT; }

void Draw_Row(const TreeView* t, const Geometry& g, const Element* e, int y) {
    int lx = Level_X(g, e->level);
    int cy = y + TREEVIEW_ROW_HEIGHT / 2;
    int cx = lx + 6;
    int bottom = y + TREEVIEW_ROW_HEIGHT - 1;

    // Dotted lines: to the picture, up to the item above, down to the next
    // sibling, and through the row for every ancestor with a later sibling.
    pxFgc(colours.lines);
    pxSULn(0xAAAAAAAAu);
    pxLine(cx, cy, lx + 12, cy);
    if (e->prev || e->parent) pxLine(cx, y, cx, cy);
    if (e->next) pxLine(cx, cy, cx, bottom);
    for (const Element* a = e->parent; a; a = a->parent)
        if (a->next) {
            int ax = Level_X(g, a->level) + 6;
            pxLine(ax, y, ax, bottom);
        }
    pxSLn(0);

    if (Has_Marker(e)) {
        pxFgc(colours.background);
        pxRect(cx - 4, cy - 4, cx + 4, cy + 4);
        pxFgc(colours.marker);
        Outline(cx - 4, cy - 4, cx + 4, cy + 4);
        pxLine(cx - 2, cy, cx + 2, cy);
        if (!(e->item.flags & TREEVIEW_OPEN)) pxLine(cx, cy - 2, cx, cy + 2);
    }

    if (const TreeView_Image* image = Image_Of(t, e)) Draw_TreeViewImage(image, lx + 24, cy, -1);

    bool selected = e == t->selected;
    int tx = lx + 38;
    int ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
    pxQTxX(e->label.c_str(), -1, &ex1, &ey1, &ex2, &ey2);
    pxFgc(selected ? colours.selected_background : colours.text_background);
    pxRect(tx - 2, y + 2, tx + ex2 + 1, bottom - 2);
    pxFgc(selected ? colours.selected_text : colours.text);
    pxText(tx, y + 14, e->label.c_str(), -1);
}

struct Bar {
    int x1, x2;
    int up2;              // bottom of the upper arrow
    int down1;            // top of the lower arrow
    int thumb1, thumb2;   // the thumb
    int track1, track2;   // between the arrows
};

Bar Bar_Of(const TreeView* t, const Geometry& g) {
    Bar b{};
    b.x1 = g.ix2 - TREEVIEW_BAR_WIDTH + 1;
    b.x2 = g.ix2;
    b.up2 = g.iy1 + TREEVIEW_BAR_WIDTH - 1;
    b.down1 = g.iy2 - TREEVIEW_BAR_WIDTH + 1;
    b.track1 = b.up2 + 1;
    b.track2 = b.down1 - 1;
    int length = std::max(1, b.track2 - b.track1 + 1);
    int n = static_cast<int>(t->rows.size());
    int size = std::clamp(static_cast<int>(static_cast<long long>(length) * g.visible / std::max(1, n)), MIN_THUMB,
                          length);
    int range = n - g.visible;
    int pos = range > 0 ? static_cast<int>(static_cast<long long>(length - size) * t->top / range) : 0;
    b.thumb1 = b.track1 + pos;
    b.thumb2 = b.thumb1 + size - 1;
    return b;
}

void Arrow(int x1, int y1, int x2, int y2, bool up) {
    pxFgc(-5);
    pxRect(x1, y1, x2, y2);
    pxFgc(-4);
    Outline(x1, y1, x2, y2);
    int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    int xs[3] = {cx - 4, cx + 4, cx};
    int ys[3] = {up ? cy + 2 : cy - 2, up ? cy + 2 : cy - 2, up ? cy - 2 : cy + 2};
    pxFgc(-9);
    pxFill(3, xs, ys);
}

void Draw_Bar(const TreeView* t, const Geometry& g) {
    Bar b = Bar_Of(t, g);
    pxFgc(-2);
    pxRect(b.x1, g.iy1, b.x2, g.iy2);
    Arrow(b.x1, g.iy1, b.x2, b.up2, true);
    Arrow(b.x1, b.down1, b.x2, g.iy2, false);
    pxFgc(-5);
    pxRect(b.x1, b.thumb1, b.x2, b.thumb2);
    pxFgc(-4);
    Outline(b.x1, b.thumb1, b.x2, b.thumb2);
}

void Draw(TreeView* t) {
    if (!t->placed || t->activity != 1) return;
    Settle(t);
    Geometry g = Geometry_Of(t);
    int keep_colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    Pop_RFont(FONT_STANDARD);

    pxFgc(colours.frame);
    Outline(std::min(t->x1, t->x2), std::min(t->y1, t->y2), std::max(t->x1, t->x2), std::max(t->y1, t->y2));
    if (g.ix1 > g.ix2 || g.iy1 > g.iy2) {  // no room inside the frame
        Push_RFont();
        pxFgc(keep_colour);
        return;
    }
    pxFgc(colours.background);
    pxRect(g.ix1, g.iy1, g.ix2, g.iy2);

    int clip_x1 = std::max(vx1, g.ix1), clip_y1 = std::max(vy1, g.iy1);
    int clip_x2 = std::min(vx2, g.cx2), clip_y2 = std::min(vy2, g.iy2);
    if (clip_x1 <= clip_x2 && clip_y1 <= clip_y2) {
        pxView(clip_x1, clip_y1, clip_x2, clip_y2);
        int n = static_cast<int>(t->rows.size());
        for (int row = t->top, y = g.iy1; row < n && y <= g.iy2; ++row, y += TREEVIEW_ROW_HEIGHT)
            Draw_Row(t, g, t->rows[static_cast<std::size_t>(row)], y);
        pxView(vx1, vy1, vx2, vy2);
    }
    if (g.bar) Draw_Bar(t, g);

    Push_RFont();
    pxFgc(keep_colour);
}

// ---- Input -----------------------------------------------------------------------------

// Hands an event to the caller's function (or the view's own handling), then
// shows the item when asked and draws the view, unless the event deleted it.
int Dispatch(TreeView* t, Element* e, int mask, int extra, bool show_after) {
    TreeView_Event_Fct fct = t->event_fct;
    int result = fct ? fct(t, e, mask, extra) : Default_TreeView_Check_Event_Fct(t, e, mask, extra);
    if (!Live(t)) return result;
    if (show_after && e && Find(t, e)) t->show_target = e;
    Draw(t);
    pxFlsh();
    return result;
}

int Choose_Row(TreeView* t, int row) {
    Element* e = static_cast<Element*>(getTreeViewElementAtPosition(t, row));
    if (!e || e == t->selected) return 0;
    return Dispatch(t, e, TREEVIEW_EV_SELECT, e->row, true);
}

int Key(TreeView* t, int key) {
    Settle(t);
    int n = static_cast<int>(t->rows.size());
    if (n == 0) return 0;
    Element* s = t->selected;
    int row = s ? s->row : -1;
    int page = Visible_Rows(t);
    switch (key) {
        case RWB_KEY_UP: return Choose_Row(t, row < 0 ? 0 : row - 1);
        case RWB_KEY_DOWN: return Choose_Row(t, row < 0 ? 0 : row + 1);
        case RWB_KEY_HOME: return Choose_Row(t, 0);
        case RWB_KEY_END: return Choose_Row(t, n - 1);
        case RWB_KEY_PGUP: return Choose_Row(t, std::max(0, row - page));
        case RWB_KEY_PGDN: return Choose_Row(t, std::min(n - 1, std::max(0, row + page)));
        case RWB_KEY_LEFT:
            if (!s) return 0;
            if (Has_Marker(s) && (s->item.flags & TREEVIEW_OPEN))
                return Dispatch(t, s, TREEVIEW_EV_TOGGLE, s->row, true);
            if (s->parent) return Dispatch(t, s->parent, TREEVIEW_EV_SELECT, s->parent->row, true);
            return 0;
        case RWB_KEY_RIGHT:
            if (!s || !Has_Marker(s)) return 0;
            if (!(s->item.flags & TREEVIEW_OPEN)) return Dispatch(t, s, TREEVIEW_EV_TOGGLE, s->row, true);
            return Dispatch(t, s->first, TREEVIEW_EV_SELECT, s->first->row, true);
        default: return 0;
    }
}

// Follows the thumb while the left button is down.
int Drag_Thumb(TreeView* t, int press_y) {
    int result = 0;
    int start_top = t->top;
    while (M_LEFT && !Wt_Frame_Closed()) {
        RWB_Message m;
        InitRWBMessage(&m);
        GetRWBMessage(RWB_EV_LEFT_UP | RWB_EV_MOVE, &m);
        if (!Live(t)) break;
        Settle(t);
        Geometry g = Geometry_Of(t);
        if (!g.bar) break;
        Bar b = Bar_Of(t, g);
        int free = (b.track2 - b.track1 + 1) - (b.thumb2 - b.thumb1 + 1);
        int range = static_cast<int>(t->rows.size()) - g.visible;
        if (free <= 0 || range <= 0) break;
        long long wanted = start_top + static_cast<long long>(M_YPOS - press_y) * range / free;
        int target = static_cast<int>(std::clamp<long long>(wanted, 0, range));
        if (target != t->top) result = Dispatch(t, nullptr, TREEVIEW_EV_SCROLL, target - t->top, false);
    }
    return result;
}

int Press(TreeView* t, int x, int y) {
    Settle(t);
    Geometry g = Geometry_Of(t);
    if (x < g.ix1 || x > g.ix2 || y < g.iy1 || y > g.iy2) return 0;
    if (g.bar && x > g.cx2) {
        Bar b = Bar_Of(t, g);
        if (y <= b.up2) return Dispatch(t, nullptr, TREEVIEW_EV_SCROLL, -1, false);
        if (y >= b.down1) return Dispatch(t, nullptr, TREEVIEW_EV_SCROLL, 1, false);
        if (y < b.thumb1) return Dispatch(t, nullptr, TREEVIEW_EV_SCROLL, -g.visible, false);
        if (y > b.thumb2) return Dispatch(t, nullptr, TREEVIEW_EV_SCROLL, g.visible, false);
        return Drag_Thumb(t, y);
    }
    Element* e = static_cast<Element*>(getTreeViewElementAtPosition(t, t->top + (y - g.iy1) / TREEVIEW_ROW_HEIGHT));
    if (!e) return 0;
    int cx = Level_X(g, e->level) + 6;
    if (Has_Marker(e) && x >= cx - 5 && x <= cx + 5) return Dispatch(t, e, TREEVIEW_EV_TOGGLE, e->row, false);
    if (x >= cx + 7) return Dispatch(t, e, TREEVIEW_EV_SELECT, e->row, false);
    return 0;
}

void Free_Subtree(TreeView* t, Element* root) {
    std::vector<Element*> stack{root};
    while (!stack.empty()) {
        Element* e = stack.back();
        stack.pop_back();
        for (Element* c = e->first; c; c = c->next) stack.push_back(c);
        t->elements.erase(e);
        delete e;
    }
}

}  // namespace

// ---- Pictures ------------------------------------------------------------------------

void Draw_TreeViewImage(const TreeView_Image* image, int x, int y, int colour) {
    if (!image || !image->planes || !image->palette || image->plane_count <= 0 || image->plane_count > 64) return;
    int w = 0, h = 0;
    for (int i = 0; i < image->plane_count; ++i) {
        const TreeView_Plane* p = image->planes[i];
        if (!p) continue;
        if (p->width <= 0 || p->height <= 0 || p->width > MAX_PLANE_SIDE || p->height > MAX_PLANE_SIDE) return;
        w = std::max(w, p->width);
        h = std::max(h, p->height);
    }
    int left = x - w / 2, top = y - h / 2;
    int keep = pxQFgc();
    for (int i = 0; i < image->plane_count; ++i) {
        const TreeView_Plane* p = image->planes[i];
        int c = (i == 0 && colour != -1) ? colour : image->palette[i];
        if (!p || !p->rows || c == -1 || p->bytes_per_row < (p->width + 7) / 8) continue;
        pxFgc(c);
        pxMask(left, top, left + p->width - 1, top + p->height - 1, p->rows, p->bytes_per_row);
    }
    pxFgc(keep);
}

void setTreeViewImages(TreeView_Descriptor* descriptor, int rows, const int* map, int count,
                       const TreeView_Image* const* images) {
    if (!descriptor) return;
    descriptor->image_rows = map ? std::max(0, rows) : 0;
    descriptor->image_map = map;
    descriptor->image_count = images ? std::max(0, count) : 0;
    descriptor->images = images;
    if (descriptor->point_x != 0 || descriptor->point_y != 0) descriptor->flags |= TREEVIEW_DESC_POINT;
}

// ---- Colours ---------------------------------------------------------------------------

int getTreeViewColours(TreeView_Colours* out) {
    if (!out) return 0;
    *out = colours;
    return 1;
}

void setTreeViewColours(const TreeView_Colours* in) {
    if (in) colours = *in;
}

// ---- Trees -----------------------------------------------------------------------------

TreeView* newTreeView() {
    TreeView* t = new (std::nothrow) TreeView;
    if (!t) return nullptr;
    try {
        live_trees.insert(t);
    } catch (const std::bad_alloc&) {
        delete t;
        return nullptr;
    }
    return t;
}

void deleteTreeView(TreeView* tree) {
    if (!Live(tree)) return;
    Set_Escape(tree->escape, false);
    for (Element* e : tree->elements) delete e;
    live_trees.erase(tree);
    delete tree;
}

TreeView_Element* addTreeViewItem(TreeView* tree, TreeView_Element* parent, const TreeView_Item* item) {
    if (!Live(tree) || !item) return nullptr;
    Element* p = nullptr;
    if (parent && !(p = Find(tree, parent))) return nullptr;
    Element* e = new (std::nothrow) Element;
    if (!e) return nullptr;
    try {
        e->label = item->text ? item->text : "";
        tree->elements.insert(e);
    } catch (const std::bad_alloc&) {
        tree->elements.erase(e);
        delete e;
        return nullptr;
    }
    e->item = *item;
    e->item.text = e->label.c_str();
    e->parent = p;
    e->level = p ? p->level + 1 : 0;
    Element*& first = p ? p->first : tree->first;
    Element*& last = p ? p->last : tree->last;
    e->prev = last;
    if (last) last->next = e;
    else first = e;
    last = e;
    tree->rows_dirty = true;
    return e;
}

int removeTreeViewElement(TreeView* tree, TreeView_Element* element) {
    Element* e = Find(tree, element);
    if (!e) return 0;
    if (Below(tree->selected, e)) tree->selected = nullptr;
    if (Below(tree->show_target, e)) tree->show_target = nullptr;
    // The rows name items about to go: forget them before the items.
    for (Element* r : tree->rows) r->row = -1;
    tree->rows.clear();
    tree->rows_dirty = true;
    Element*& first = e->parent ? e->parent->first : tree->first;
    Element*& last = e->parent ? e->parent->last : tree->last;
    if (e->prev) e->prev->next = e->next;
    else first = e->next;
    if (e->next) e->next->prev = e->prev;
    else last = e->prev;
    Free_Subtree(tree, e);
    return 1;
}

TreeView_Element* getTreeViewElementAtPosition(TreeView* tree, int row) {
    if (!Live(tree)) return nullptr;
    Refresh_Rows(tree);
    if (row < 0 || row >= static_cast<int>(tree->rows.size())) return nullptr;
    return tree->rows[static_cast<std::size_t>(row)];
}

int showTreeViewElement(TreeView* tree, TreeView_Element* element, int mark) {
    Element* e = Find(tree, element);
    if (!e) return 0;
    for (Element* a = e->parent; a; a = a->parent)
        if (!(a->item.flags & TREEVIEW_OPEN)) {
            a->item.flags |= TREEVIEW_OPEN;
            tree->rows_dirty = true;
        }
    if (mark) tree->selected = e;
    tree->show_target = e;
    Settle(tree);
    return 1;
}

int setTreeViewSelection(TreeView* tree, const TreeView_Selection* selection) {
    if (!selection) return 0;
    Element* e = Find(tree, selection->item);
    if (!e) return 0;
    tree->selected = e;
    if (selection->scroll_item) showTreeViewElement(tree, selection->scroll_item, 0);
    return 1;
}

int getTreeViewSelection(TreeView* tree, TreeView_Selection* selection) {
    if (!selection) return 0;
    *selection = TreeView_Selection{nullptr, nullptr, -1};
    if (!Live(tree)) return 0;
    Settle(tree);
    if (tree->top > 0) selection->scroll_item = tree->rows[static_cast<std::size_t>(tree->top)];
    if (!tree->selected) return 0;
    selection->item = tree->selected;
    selection->row = tree->selected->row;
    return 1;
}

void clearTreeViewSelection(TreeView* tree) {
    if (Live(tree)) tree->selected = nullptr;
}

// ---- On the screen ---------------------------------------------------------------------

namespace {

void Take_Descriptor(TreeView* t, const TreeView_Descriptor* d) {
    t->placed = true;
    t->x1 = std::min(d->left, d->right);
    t->y1 = std::min(d->top, d->bottom);
    t->x2 = std::max(d->left, d->right);
    t->y2 = std::max(d->top, d->bottom);
    t->event_code = d->event_code;
    t->event_fct = d->event_fct;
    t->image_rows = d->image_map ? std::max(0, d->image_rows) : 0;
    t->image_map = d->image_map;
    t->image_count = d->images ? std::max(0, d->image_count) : 0;
    t->images = d->images;
}

}  // namespace

int activateTreeView(TreeView* tree, const TreeView_Descriptor* descriptor) {
    if (!Live(tree) || !descriptor) return 0;
    Take_Descriptor(tree, descriptor);
    Set_Escape(tree->escape, false);
    tree->escape = 0;
    if (Top_Sheet()) {
        tree->escape = Add_Escape_Area_to_PS(tree->x1, tree->y1, tree->x2, tree->y2, 0, tree->event_code);
        Set_Escape(tree->escape, tree->activity == 1);
    }
    Settle(tree);
    return 1;
}

void setTreeViewActivity(TreeView* tree, int activity) {
    if (!Live(tree)) return;
    tree->activity = activity == 1 ? 1 : 0;
    Set_Escape(tree->escape, tree->activity == 1);
    Draw(tree);
}

void redrawTreeView(TreeView* tree) {
    if (Live(tree)) Draw(tree);
}

void redrawTreeViewEx(TreeView* tree, const TreeView_Descriptor* descriptor) {
    if (!Live(tree)) return;
    if (descriptor) Take_Descriptor(tree, descriptor);
    Draw(tree);
}

int updateTreeView(TreeView* tree, int x, int y, int event) {
    (void)x;
    (void)y;
    if (!Live(tree) || !tree->placed || tree->activity != 1 || event != tree->event_code) return 0;
    // The sheet ended its edit at a press, a key or a wheel step: a button
    // held down tells a press, a key waiting a key, else the wheel steps.
    if (M_LEFT) return Press(tree, M_XPOS, M_YPOS);
    if (M_RIGHT) return 0;
    if (hitkey() >= 0) return Key(tree, getkey());
    if (M_SCROLL) {
        int rows = -M_SCROLL * WHEEL_ROWS;
        M_SCROLL = 0;
        return Dispatch(tree, nullptr, TREEVIEW_EV_SCROLL, rows, false);
    }
    return 0;
}

int Default_TreeView_Check_Event_Fct(TreeView* tree, TreeView_Element* element, int mask, int extra) {
    if (!Live(tree)) return 0;
    if (mask & TREEVIEW_EV_TOGGLE) {
        Element* e = Find(tree, element);
        if (!e || (e->item.flags & TREEVIEW_LEAF)) return 0;
        e->item.flags ^= TREEVIEW_OPEN;
        tree->rows_dirty = true;
        if (!(e->item.flags & TREEVIEW_OPEN) && tree->selected && tree->selected != e && Below(tree->selected, e))
            tree->selected = e;
        Settle(tree);
        return 1;
    }
    if (mask & TREEVIEW_EV_SELECT) {
        Element* e = Find(tree, element);
        if (!e) return 0;
        tree->selected = e;
        return 1;
    }
    if (mask & TREEVIEW_EV_SCROLL) {
        Settle(tree);
        int before = tree->top;
        long long wanted = static_cast<long long>(tree->top) + extra;
        tree->top = static_cast<int>(std::clamp<long long>(wanted, 0, tree->rows.size()));
        Clamp_Top(tree);
        return tree->top != before ? 1 : 0;
    }
    return 0;
}
