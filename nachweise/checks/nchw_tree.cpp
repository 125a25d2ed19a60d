// The checks tree: its pictures and colours, building it from the checks
// list with the remembered selection, removing its items and its events.
#include "nachweise/checks/nchw_tree.h"

#include <array>
#include <string>
#include <vector>

#include "platform/message.h"
#include "platform/pixel.h"
#include "support/txtkey.h"

static Nchw_Tree_View Nchw_Tree_View_Data;
TreeView*& Nchw_Tree = Nchw_Tree_View_Data.tree;
TreeView_Element*& Nchw_Tree_Root = Nchw_Tree_View_Data.tree_root;
int& Nchw_Manager_Open = Nchw_Tree_View_Data.manager_open;
Nchw_Selected_Numbers_Record& Nchw_Selected_Numbers = Nchw_Tree_View_Data.selected_numbers;
Nchw_Check_Type_Filter_Function& Nchw_Check_Type_Filter = Nchw_Tree_View_Data.check_type_filter;

static Nchw_Tree_Colours Nchw_Tree_Colours_Data;

namespace {

constexpr int W = 22, H = 19, ROW_BYTES = 3;
constexpr int MAX_PLANES = 7;

// The pictures, one character a pixel: '.' none, a digit the plane (the
// palette entry below).
constexpr const char* ART[NCHW_KIND_COUNT][H] = {
    {   // check: a sheet with a tick
        "......................",
        "...00000000000000.....",
        "...04444444444440.....",
        "...04222222222240.....",
        "...04222222222040.....",
        "...04222222220040.....",
        "...04222222200040.....",
        "...04202222000240.....",
        "...04200220002240.....",
        "...04200000022240.....",
        "...04220000222240.....",
        "...04222002222240.....",
        "...04222222222240.....",
        "...04222222222240.....",
        "...04222222222240.....",
        "...04444444444440.....",
        "...000000000000001....",
        "....11111111111111....",
        "......................",
    },
    {   // extremisation rule: a factor table with a blue heading
        "......................",
        "..0000000000000000....",
        "..0333333333333330....",
        "..0333333333333330....",
        "..0000000000000000....",
        "..0510515105151050....",
        "..0000000000000000....",
        "..0110111101111010....",
        "..0000000000000000....",
        "..0510515105151050....",
        "..0000000000000000....",
        "..0110111101111010....",
        "..0000000000000000....",
        "..0510515105151050....",
        "..0000000000000000....",
        "...2222222222222222...",
        "......................",
        "......................",
        "......................",
    },
    {   // load collective: stacked load arrows on a beam
        "......................",
        "...3.....3.....3......",
        "...3.....3.....3......",
        "...3.....3.....3......",
        ".33333.33333.33333....",
        "..333...333...333.....",
        "...3.....3.....3......",
        "......................",
        ".000000000000000000...",
        ".0555555555555555510..",
        ".0111111111111111120..",
        ".0222222222222222220..",
        ".00000000000000000002.",
        "..222222222222222222..",
        "......................",
        "...0.....0.....0......",
        "..000...000...000.....",
        ".00000.00000.00000....",
        "......................",
    },
    {   // generation rule: a gear wheel over collectives
        "......................",
        "........0000..........",
        "....00..0550..00......",
        "...0550005500550......",
        "....055555555550......",
        "...00551111115500.....",
        "..05555100001555550...",
        "..05551000000155550...",
        "...0051000000150......",
        "...0051000000150......",
        "..05551000000155550...",
        "..05555100001555550...",
        "...00551111115500.....",
        "....055555555550......",
        "...0550005500550......",
        "....00..0550..00......",
        "........0000...3.3.3..",
        "...2222222222.33333...",
        "...............333....",
    },
};

// Palettes in RGB: -1 marks the plane that is not drawn (the whole shape).
constexpr int PLANES_OF[NCHW_KIND_COUNT] = {5, 6, 6, 7};
constexpr int NONE_PLANE[NCHW_KIND_COUNT] = {3, 4, 4, 4};
constexpr int RGB[NCHW_KIND_COUNT][MAX_PLANES][3] = {
    {{0, 0, 0}, {128, 128, 128}, {128, 224, 128}, {-1, -1, -1}, {255, 255, 255}},
    {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, {-1, -1, -1}, {255, 255, 255}},
    {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {-1, -1, -1}, {255, 255, 255}},
    {{0, 0, 0}, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, {-1, -1, -1}, {255, 255, 0}, {255, 255, 255}},
};

constexpr bool Art_Fits() {
    for (int n = 0; n < NCHW_KIND_COUNT; ++n)
        for (int y = 0; y < H; ++y) {
            int len = 0;
            while (ART[n][y][len]) ++len;
            if (len != W) return false;
            for (int x = 0; x < W; ++x) {
                const char c = ART[n][y][x];
                if (c == '.') continue;
                if (c < '0' || c - '0' >= PLANES_OF[n] || c - '0' == NONE_PLANE[n]) return false;
            }
        }
    return true;
}
static_assert(Art_Fits(), "every picture row is 22 pixels of drawn planes");

struct Picture_Bits {
    unsigned char rows[MAX_PLANES][H * ROW_BYTES];
};

constexpr Picture_Bits Bits_Of(int n) {
    Picture_Bits b{};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const char c = ART[n][y][x];
            if (c == '.') continue;
            const unsigned char bit = static_cast<unsigned char>(0x80 >> (x % 8));
            b.rows[c - '0'][y * ROW_BYTES + x / 8] |= bit;
            b.rows[NONE_PLANE[n]][y * ROW_BYTES + x / 8] |= bit;
        }
    return b;
}

constexpr std::array<Picture_Bits, NCHW_KIND_COUNT> BITS = {Bits_Of(0), Bits_Of(1), Bits_Of(2), Bits_Of(3)};

constexpr std::array<std::array<TreeView_Plane, MAX_PLANES>, NCHW_KIND_COUNT> Make_Planes() {
    std::array<std::array<TreeView_Plane, MAX_PLANES>, NCHW_KIND_COUNT> all{};
    for (int n = 0; n < NCHW_KIND_COUNT; ++n)
        for (int i = 0; i < MAX_PLANES; ++i) all[n][i] = {W, H, ROW_BYTES, BITS[n].rows[i]};
    return all;
}
constexpr std::array<std::array<TreeView_Plane, MAX_PLANES>, NCHW_KIND_COUNT> PLANES = Make_Planes();

constexpr std::array<std::array<const TreeView_Plane*, MAX_PLANES>, NCHW_KIND_COUNT> Make_Plane_Lists() {
    std::array<std::array<const TreeView_Plane*, MAX_PLANES>, NCHW_KIND_COUNT> all{};
    for (int n = 0; n < NCHW_KIND_COUNT; ++n)
        for (int i = 0; i < MAX_PLANES; ++i) all[n][i] = &PLANES[n][i];
    return all;
}
constexpr std::array<std::array<const TreeView_Plane*, MAX_PLANES>, NCHW_KIND_COUNT> PLANE_LISTS =
    Make_Plane_Lists();

// Colour indices, nothing drawn until a table is computed (the record's).
static_assert(NCHW_TREE_PLANES == MAX_PLANES);
int (&Palettes)[NCHW_KIND_COUNT][MAX_PLANES] = Nchw_Tree_Colours_Data.palettes;
bool (&Resolved)[NCHW_KIND_COUNT] = Nchw_Tree_Colours_Data.resolved;

const TreeView_Image IMAGES[NCHW_KIND_COUNT] = {
    {PLANES_OF[0], Palettes[0], 0, PLANE_LISTS[0].data()},
    {PLANES_OF[1], Palettes[1], 0, PLANE_LISTS[1].data()},
    {PLANES_OF[2], Palettes[2], 0, PLANE_LISTS[2].data()},
    {PLANES_OF[3], Palettes[3], 0, PLANE_LISTS[3].data()},
};

void Resolve(int kind) {
    if (Resolved[kind]) return;
    for (int i = 0; i < PLANES_OF[kind]; ++i) {
        const int* c = RGB[kind][i];
        Palettes[kind][i] = c[0] < 0 ? -1 : Nearest_Color_Index(c[0], c[1], c[2]);
    }
    Resolved[kind] = true;
}

// ---- Items -----------------------------------------------------------------------------

// The elements behind the int handles of the records (handle = index + 1)
// and the check items (whose removal takes everything below them).
std::vector<TreeView_Element*>& Elements = Nchw_Tree_View_Data.elements;
std::vector<TreeView_Element*>& Check_Elements = Nchw_Tree_View_Data.check_elements;

int Handle_Of(TreeView_Element* element) {
    if (!element) return 0;
    Elements.push_back(element);
    return static_cast<int>(Elements.size());
}

// "%d: %s" of number and name, the name without leading and trailing blanks.
std::string Label(int number, const char* name) {
    const char* trimmed = Txt_Trim_Static(name ? name : "");
    return std::to_string(number) + ": " + (trimmed ? trimmed : "");
}

TreeView_Element* Add_Item(TreeView_Element* parent, const std::string& text, int flags, void* object, int kind) {
    const Tree_Item item = {text.c_str(), flags, object, kind, kind, object};
    return addTreeViewItem(Nchw_Tree, parent, &item);
}

void Forget_Handles() {
    for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
        c->tree_item = 0;
        for (Nchw_Extr* e = c->extr_head; e; e = e->next) e->tree_item = 0;
        for (Nchw_Lkom* l = c->lkom_head; l; l = l->next) l->tree_item = 0;
        for (Nchw_Genrule* g = c->genrule_head; g; g = g->next) g->tree_item = 0;
    }
    Elements.clear();
    Check_Elements.clear();
}

void Drop_View() {
    if (Nchw_Tree) deleteTreeView(Nchw_Tree);
    Nchw_Tree = nullptr;
    Nchw_Tree_Root = nullptr;
    Forget_Handles();
}

bool Make_View_And_Root() {
    Nchw_Tree = newTreeView();
    if (Nchw_Tree) Nchw_Tree_Root = Add_Item(nullptr, "Nachweise", NCHW_ITEM_ROOT, nullptr, NCHW_KIND_CHECK);
    if (Nchw_Tree && Nchw_Tree_Root) return true;
    PrintMessage("Can't create NCHWTREEROOT");
    Drop_View();
    return false;
}

// Removes every check item still in the view (also of checks freed since).
void Remove_Items() {
    if (Nchw_Tree) {
        clearTreeViewSelection(Nchw_Tree);
        for (TreeView_Element* e : Check_Elements) removeTreeViewElement(Nchw_Tree, e);
    }
    Forget_Handles();
}

// The object shown by the rebuild, with the numbers taken at its start.
struct Restore {
    Nchw_Selected_Numbers_Record numbers;
    TreeView_Element* item;
};

template <class T>
void Add_Children(T* head, TreeView_Element* parent, int kind, bool own_check, int wanted, int& selected,
                  Restore& restore) {
    for (T* o = head; o; o = o->next) {
        TreeView_Element* e = Add_Item(parent, Label(o->number, o->name), NCHW_ITEM_OBJECT, o, kind);
        o->tree_item = Handle_Of(e);
        if (e && own_check && o->number == wanted) {
            selected = wanted;
            restore.item = e;
        }
    }
}

}  // namespace

const Tree_Image* const Nchw_Tree_Images[NCHW_KIND_COUNT] = {&IMAGES[0], &IMAGES[1], &IMAGES[2], &IMAGES[3]};
const int Nchw_Tree_Image_Map[NCHW_KIND_COUNT * 4] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};

void Nchw_Init_Check_Tree_Colours() { Resolve(NCHW_KIND_CHECK); }
void Nchw_Init_Extr_Tree_Colours() { Resolve(NCHW_KIND_EXTR); }
void Nchw_Init_Lkom_Tree_Colours() { Resolve(NCHW_KIND_LKOM); }
void Nchw_Init_Genrule_Tree_Colours() { Resolve(NCHW_KIND_GENRULE); }
void Nchw_Ensure_Extr_Tree_Colours() { Resolve(NCHW_KIND_EXTR); }
void Nchw_Ensure_Lkom_Tree_Colours() { Resolve(NCHW_KIND_LKOM); }
void Nchw_Ensure_Genrule_Tree_Colours() { Resolve(NCHW_KIND_GENRULE); }

const Tree_Image* Nchw_Tree_Picture(int kind) {
    if (kind < 0 || kind >= NCHW_KIND_COUNT) return nullptr;
    Resolve(kind);
    return Nchw_Tree_Images[kind];
}

namespace {
bool& Yellow_Done = Nchw_Tree_Colours_Data.yellow_done;
bool& Grey_Done = Nchw_Tree_Colours_Data.grey_done;
bool& Blue_Done = Nchw_Tree_Colours_Data.blue_done;
bool& Red_Done = Nchw_Tree_Colours_Data.red_done;
}  // namespace

void Nchw_Reset_Tree_View() {
    Drop_View();
    Nchw_Tree_View_Data = Nchw_Tree_View{};
}

void Nchw_Reset_Tree_Colours() { Nchw_Tree_Colours_Data = Nchw_Tree_Colours{}; }

const Nchw_Tree_Colours& Nchw_Get_Tree_Colours() { return Nchw_Tree_Colours_Data; }

void Nchw_Init_Mark_Colours_Yellow() {
    if (Yellow_Done) return;
    Nchw_Tree_Colours_Data.mark_yellow[0] = Nearest_Color_Index(0, 0, 0);
    Nchw_Tree_Colours_Data.mark_yellow[1] = Nearest_Color_Index(255, 255, 0);
    Yellow_Done = true;
}
void Nchw_Init_Mark_Colours_Grey() {
    if (Grey_Done) return;
    Nchw_Tree_Colours_Data.mark_grey[0] = Nearest_Color_Index(192, 192, 192);
    Grey_Done = true;
}
void Nchw_Init_Mark_Colours_Blue() {
    if (Blue_Done) return;
    Nchw_Tree_Colours_Data.mark_blue[0] = Nearest_Color_Index(0, 0, 0);
    Nchw_Tree_Colours_Data.mark_blue[1] = Nearest_Color_Index(0, 0, 255);
    Nchw_Tree_Colours_Data.mark_blue[2] = Nearest_Color_Index(255, 255, 255);
    Blue_Done = true;
}
void Nchw_Init_Mark_Colours_Red() {
    if (Red_Done) return;
    Nchw_Tree_Colours_Data.mark_red[0] = Nearest_Color_Index(255, 0, 0);
    Nchw_Tree_Colours_Data.mark_red[1] = Nearest_Color_Index(255, 255, 255);
    Red_Done = true;
}

int Nchw_Check_Shown(const Nchw_Check* check) {
    if (!check) return 0;
    if (!Nchw_Check_Type_Filter || !check->type) return 1;
    return Nchw_Check_Type_Filter(check->type->code) ? 1 : 0;
}

TreeView_Element* Nchw_Tree_Element(int handle) {
    if (handle <= 0 || handle > static_cast<int>(Elements.size())) return nullptr;
    return Elements[handle - 1];
}

void Nchw_Build_Tree(int rebuild) {
    if (!Nchw_Manager_Open) return;
    Restore restore = {Nchw_Selected_Numbers, nullptr};
    Nchw_Selected_Numbers = {-1, -1, -1, -1};

    if (rebuild && Nchw_Tree) Drop_View();
    if (!Nchw_Tree || !Nchw_Tree_Root) {
        Drop_View();
        if (!Make_View_And_Root()) return;
    } else {
        // Items left from before (an uncleared view) go before the build.
        Remove_Items();
    }

    for (Nchw_Check* c = Nchw_Check_List.head; c; c = c->next) {
        c->tree_item = 0;
        if (!Nchw_Check_Shown(c)) continue;
        TreeView_Element* e =
            Add_Item(Nchw_Tree_Root, Label(c->number, c->name), NCHW_ITEM_CHECK | c->tree_state, c, NCHW_KIND_CHECK);
        if (!e) continue;  // left out with its objects
        c->tree_item = Handle_Of(e);
        Check_Elements.push_back(e);
        const bool own = c->number == restore.numbers.check;
        if (own) {
            Nchw_Selected_Numbers.check = c->number;
            restore.item = e;
        }
        Add_Children(c->extr_head, e, NCHW_KIND_EXTR, own, restore.numbers.extr, Nchw_Selected_Numbers.extr,
                     restore);
        Add_Children(c->lkom_head, e, NCHW_KIND_LKOM, own, restore.numbers.lkom, Nchw_Selected_Numbers.lkom,
                     restore);
        Add_Children(c->genrule_head, e, NCHW_KIND_GENRULE, own, restore.numbers.genrule,
                     Nchw_Selected_Numbers.genrule, restore);
    }

    Nchw_Init_Check_Tree_Colours();
    Nchw_Init_Extr_Tree_Colours();
    Nchw_Init_Lkom_Tree_Colours();
    Nchw_Init_Genrule_Tree_Colours();
    if (restore.item) showTreeViewElement(Nchw_Tree, restore.item, 1);
}

void Nchw_Clear_Tree(int redraw) {
    if (!Nchw_Manager_Open) return;
    Remove_Items();
    if (redraw && Nchw_Tree) redrawTreeView(Nchw_Tree);
}

void Nchw_Redraw_Tree() {
    if (Nchw_Manager_Open && Nchw_Tree) redrawTreeView(Nchw_Tree);
}

