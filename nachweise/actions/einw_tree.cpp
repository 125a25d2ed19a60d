// The actions tree: its pictures, building it from the load structure with
// the remembered selection, and removing its items.
#include "nachweise/actions/einw_tree.h"

#include <array>
#include <string>

#include "platform/cp437.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "support/strtool.h"
#include "support/txtkey.h"

namespace {

constexpr int W = 22, H = 19, ROW_BYTES = 3;
constexpr int MAX_PLANES = 11;

// The pictures, one character a pixel: '.' none, a digit the palette entry
// (0 black, 1 white, then the colours below).
constexpr const char* ART[EINW_PIC_COUNT][H] = {
    {   // 0
        "......................",
        "...2.....2.....2......",
        "...2.....2.....2......",
        "...2.....2.....2......",
        "...2.....2.....2......",
        "...2.....2.....2......",
        ".22222.22222.22222....",
        "..222...222...222.....",
        "...2.....2.....2......",
        "......................",
        ".000000000000000000...",
        ".0555555555555555540..",
        ".0544444444444444430..",
        ".0444444444444444430..",
        ".0444444444444444430..",
        ".0333333333333333330..",
        ".00000000000000000006.",
        "..666666666666666666..",
        "......................",
    },
    {   // 1
        "......................",
        "...00000000000000.....",
        "...01111111111110.....",
        "...01222222222210.....",
        "...01111111111110.....",
        "...01333333333310.....",
        "...01111111111110.....",
        "...01333333311110.....",
        "...01111111111110.....",
        "...01333333333310.....",
        "...01111111111110.....",
        "...01333333331110.....",
        "...01111111111110.....",
        "...01333333333310.....",
        "...01111111111110.....",
        "...01111111111110.....",
        "...000000000000003....",
        "....33333333333333....",
        "......................",
    },
    {   // 2
        "......................",
        "..22222222222222222...",
        "..........0...........",
        "..........00..........",
        "...........0..........",
        "...........00.........",
        "............0.........",
        "............0.........",
        "............00........",
        "............00........",
        "............0.........",
        "...........00.........",
        "...........0..........",
        "..........00..........",
        "..........0...........",
        "..........0...........",
        "..22222222222222222...",
        "......................",
        "......................",
    },
    {   // 3
        "......................",
        "..........00..........",
        ".........0440.........",
        "........044440........",
        ".......04444440.......",
        "......0444444440......",
        ".....044444444440.....",
        "....00000000000000....",
        ".....0411111111140....",
        ".....0410040040140....",
        ".....0410040040140....",
        ".....0411111111140....",
        ".....0410040040140....",
        ".....0410040040140....",
        ".....0411100111140....",
        ".....0411100111140....",
        "...000000000000000000.",
        "...022222222222222220.",
        "...000000000000000000.",
    },
    {   // 4
        "......................",
        "...00000000000000.....",
        "...01111111111110.....",
        "...01222222222210.....",
        "...01111111111110.....",
        "...01333333333310.....",
        "...01111111111110.....",
        "...01333333311110.....",
        "...01111111111110.....",
        "...01333333333310.....",
        "...0111111111114444...",
        "...011333333314444444.",
        "...011111111114444444.",
        "...011333333314411444.",
        "...011111111114411444.",
        "...011111111114444444.",
        "...000000000000444444.",
        "....33333333333.4444..",
        "......................",
    },
    {   // 5
        "......................",
        "......................",
        "..000000..............",
        ".05555550.............",
        ".055555550000000000...",
        ".0555555555555555530..",
        ".0500000000000000000..",
        ".0501111111111110530..",
        ".0501222222222210430..",
        ".0501111111111110430..",
        ".0501111111111110430..",
        ".0554444444444444430..",
        ".0544444444444444430..",
        ".0444444444444444430..",
        ".0444444444444444430..",
        ".0333333333333333330..",
        ".0000000000000000000..",
        "......................",
        "......................",
    },
    {   // 6
        "......................",
        "......................",
        "..000000..............",
        ".04444440.............",
        ".044444440000000000...",
        ".0444444444444444420..",
        ".0455555555555555420..",
        ".0451111111111115420..",
        ".0451666666666615420..",
        ".0451111111111115420..",
        ".0451666666661115420..",
        ".0451111111111115420..",
        ".0433333333333333320..",
        ".0333333333333333320..",
        ".0333333333333333320..",
        ".0222222222222222220..",
        ".0000000000000000000..",
        "......................",
        "......................",
    },
    {   // 7
        "......................",
        "......................",
        "..000000..............",
        ".04444440.............",
        ".044444440000000000...",
        ".0444444444444444420..",
        ".0400000000000000000..",
        ".0401111111111110420..",
        ".0401555555555510320..",
        ".0401111011111110320..",
        ".0401111100111110320..",
        ".0433333333033333320..",
        ".0433333333033333320..",
        ".0333333330333333320..",
        ".0333333303333333320..",
        ".0222222222222222220..",
        ".0000000000000000000..",
        "......................",
        "......................",
    },
    {   // 8
        "......................",
        "......................",
        "..000000.......00.....",
        ".05555550.....0220....",
        ".055555550000022220...",
        ".0555555555550222200..",
        ".0500000000002200220..",
        ".0501111111102200220..",
        ".050111111110222222200",
        ".050111111102220022220",
        ".055444444022222222222",
        ".054444444400000000000",
        ".0444444444444444440..",
        ".0444444444444444440..",
        ".0444444444444444440..",
        ".0333333333333333330..",
        ".0000000000000000000..",
        "..66666666666666666...",
        "......................",
    },
    {   // 9
        "......................",
        "...00000000000000.....",
        "...09999999999990.....",
        "...09222222222290.....",
        "...09999999999990.....",
        "...09222222222290.....",
        "...09232323232390.....",
        "...09999999999990.....",
        "...09444444444490.....",
        "...09453535353590.....",
        "...09444444444490.....",
        "...09999999999990.....",
        "...09666666666690.....",
        "...09888888888890.....",
        "...09555555555590.....",
        "...09999999999990.....",
        "...000000000000007....",
        "....77777777777777....",
        "......................",
    },
};

// Palettes in RGB: black and white, then each picture's own colours.
constexpr int COLOURS[EINW_PIC_COUNT] = {7, 4, 3, 5, 5, 6, 7, 6, 7, 10};
constexpr int RGB[EINW_PIC_COUNT][10][3] = {
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {176, 176, 176}, {255, 0, 0}},
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {255, 251, 240}, {128, 128, 128}},
    {{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}, {176, 176, 176}},
    {{0, 0, 0}, {255, 255, 255}, {0, 128, 0}, {160, 192, 128}, {200, 200, 170}, {208, 208, 208}, {240, 240, 240},
     {176, 176, 176}, {224, 224, 224}, {235, 245, 225}},
};

// One plane per palette colour, and a last plane of the whole shape that
// the palette's closing -1 leaves undrawn.
struct Picture_Bits {
    unsigned char rows[MAX_PLANES][H * ROW_BYTES];
};

constexpr Picture_Bits Bits_Of(const char* const* art, int colours) {
    Picture_Bits b{};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const char c = art[y][x];
            if (c < '0' || c > '9') continue;
            const unsigned char bit = static_cast<unsigned char>(0x80 >> (x % 8));
            b.rows[c - '0'][y * ROW_BYTES + x / 8] |= bit;
            b.rows[colours][y * ROW_BYTES + x / 8] |= bit;
        }
    return b;
}

constexpr std::array<Picture_Bits, EINW_PIC_COUNT> Make_Bits() {
    std::array<Picture_Bits, EINW_PIC_COUNT> all{};
    for (int n = 0; n < EINW_PIC_COUNT; ++n) all[n] = Bits_Of(ART[n], COLOURS[n]);
    return all;
}
constexpr std::array<Picture_Bits, EINW_PIC_COUNT> BITS = Make_Bits();

constexpr std::array<std::array<TreeView_Plane, MAX_PLANES>, EINW_PIC_COUNT> Make_Planes() {
    std::array<std::array<TreeView_Plane, MAX_PLANES>, EINW_PIC_COUNT> all{};
    for (int n = 0; n < EINW_PIC_COUNT; ++n)
        for (int i = 0; i < MAX_PLANES; ++i) all[n][i] = {W, H, ROW_BYTES, BITS[n].rows[i]};
    return all;
}
constexpr std::array<std::array<TreeView_Plane, MAX_PLANES>, EINW_PIC_COUNT> PLANES = Make_Planes();

constexpr std::array<std::array<const TreeView_Plane*, MAX_PLANES>, EINW_PIC_COUNT> Make_Plane_Lists() {
    std::array<std::array<const TreeView_Plane*, MAX_PLANES>, EINW_PIC_COUNT> all{};
    for (int n = 0; n < EINW_PIC_COUNT; ++n)
        for (int i = 0; i < MAX_PLANES; ++i) all[n][i] = &PLANES[n][i];
    return all;
}
constexpr std::array<std::array<const TreeView_Plane*, MAX_PLANES>, EINW_PIC_COUNT> PLANE_LISTS = Make_Plane_Lists();

// Colour indices of each palette, closed by -1 (nothing drawn until the
// palette is resolved).
int Palettes[EINW_PIC_COUNT][MAX_PLANES] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
};
bool Resolved[EINW_PIC_COUNT] = {};

const TreeView_Image IMAGES[EINW_PIC_COUNT] = {
    {COLOURS[0] + 1, Palettes[0], 0, PLANE_LISTS[0].data()}, {COLOURS[1] + 1, Palettes[1], 0, PLANE_LISTS[1].data()},
    {COLOURS[2] + 1, Palettes[2], 0, PLANE_LISTS[2].data()}, {COLOURS[3] + 1, Palettes[3], 0, PLANE_LISTS[3].data()},
    {COLOURS[4] + 1, Palettes[4], 0, PLANE_LISTS[4].data()}, {COLOURS[5] + 1, Palettes[5], 0, PLANE_LISTS[5].data()},
    {COLOURS[6] + 1, Palettes[6], 0, PLANE_LISTS[6].data()}, {COLOURS[7] + 1, Palettes[7], 0, PLANE_LISTS[7].data()},
    {COLOURS[8] + 1, Palettes[8], 0, PLANE_LISTS[8].data()}, {COLOURS[9] + 1, Palettes[9], 0, PLANE_LISTS[9].data()},
};

// ---- Tree state ---------------------------------------------------------------------


TreeView_Element* Add_Item(TreeView* tree, TreeView_Element* parent, const std::string& text, int flags,
                           void* object, int picture) {
    const Tree_Item item = {text.c_str(), flags, object, picture, picture, object};
    return addTreeViewItem(tree, parent, &item);
}

// "%d: %s" of number and name, trimmed at both ends.
std::string Label(int number, const char* name) {
    std::string text = std::to_string(number) + ": " + (name ? name : "");
    const char* trimmed = Txt_Trim_Static(text.c_str());
    return trimmed ? trimmed : "";
}

int Loadcase_Picture(const Einw_Loadcase* l) {
    return l->has_load_pictures ? EINW_PIC_LOADED_CASE : EINW_PIC_LOADCASE;
}

// Selection being restored during one build: the ids taken at its start and
// the item chosen last.
struct Restore {
    int action = -1, loadcase = -1, imperfection = -1;
    TreeView_Element* item = nullptr;
};

// The root and the two group items of the tree built last (none while they
// do not exist), whether a tree was built before and the selection being
// restored.
struct Tree_State {
    TreeView_Element* root_item = nullptr;
    TreeView_Element* imperfection_group = nullptr;
    TreeView_Element* unassigned_group = nullptr;
    bool built_once = false;
    Restore pending;
};
Tree_State Tree;

// Remembers the load case again when it was the selection; its action too
// (none for a load case without action).
void Restore_Loadcase(const Einw_Loadcase* l, int action_id) {
    if (l->id != Tree.pending.loadcase || !l->tree_item) return;
    Einw_Set_Selected_Loadcase(l->id);
    Einw_Set_Selected_Action(action_id);
    Tree.pending.item = l->tree_item;
}

void Add_Subtree(TreeView* tree, TreeView_Element* parent, Einw_Folder* folder, int depth) {
    const std::string text = Str_Trim(folder->name);
    folder->tree_item = Add_Item(tree, parent, text, EINW_ITEM_BRANCH | folder->open_state, folder, EINW_PIC_FOLDER);
    if (!folder->tree_item) return;  // left out with its subtree
    // A damaged parent chain (a cycle) is not followed further than the
    // number of folders.
    if (depth <= Einw_Folder_List.count)
        for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
            if (f->parent == folder && f != folder) Add_Subtree(tree, folder->tree_item, f, depth + 1);
    // A load case without action stands only in the group of load cases
    // without action.
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (l->folder != folder || !l->action) continue;
        l->tree_item = Add_Item(tree, folder->tree_item, Label(l->number, l->name), EINW_ITEM_LEAF, l,
                                Loadcase_Picture(l));
    }
}

void Forget_Items() {
    for (Einw_Action* a = Einw_Action_List.head; a; a = a->next) a->tree_item = nullptr;
    for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) f->tree_item = nullptr;
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) l->tree_item = nullptr;
    for (Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) m->tree_item = nullptr;
    Tree.root_item = Tree.imperfection_group = Tree.unassigned_group = nullptr;
}

bool Make_View_And_Root() {
    TreeView* tree = newTreeView();
    Einw_Settings.tree = tree;
    if (tree) Tree.root_item = Add_Item(tree, nullptr, "Gesamte Belastung", EINW_ITEM_GROUP, nullptr, EINW_PIC_ROOT);
    if (tree && Tree.root_item) return true;
    PrintMessage("Can't create EINWTREEROOT");
    if (tree) deleteTreeView(tree);
    Einw_Settings.tree = nullptr;
    Tree.root_item = nullptr;
    return false;
}

// The build failed part-way: the view goes, as when its root could not be
// made.
int Give_Up() {
    PrintMessage("Can't create EINWTREEROOT");
    deleteTreeView(Einw_Settings.tree);
    Einw_Settings.tree = nullptr;
    Forget_Items();
    return 0;
}

}  // namespace

const Tree_Image* const Einw_Tree_Images[EINW_PIC_COUNT] = {&IMAGES[0], &IMAGES[1], &IMAGES[2], &IMAGES[3], &IMAGES[4],
                                                            &IMAGES[5], &IMAGES[6], &IMAGES[7], &IMAGES[8], &IMAGES[9]};
const int Einw_Tree_Image_Map[EINW_PIC_COUNT][4] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3},
                                                    {4, 4, 4, 4}, {5, 5, 5, 5}, {6, 6, 6, 6}, {7, 7, 7, 7},
                                                    {8, 8, 8, 8}, {9, 9, 9, 9}};

void Einw_Ensure_Picture_Colours(int number) {
    if (number < 0 || number >= EINW_PIC_COUNT || Resolved[number]) return;
    for (int i = 0; i < COLOURS[number]; ++i)
        Palettes[number][i] = Nearest_Color_Index(RGB[number][i][0], RGB[number][i][1], RGB[number][i][2]);
    Palettes[number][COLOURS[number]] = -1;
    Resolved[number] = true;
}

void Einw_Init_Action_Icon_Colours() { Einw_Ensure_Picture_Colours(EINW_PIC_ACTION); }
void Einw_Init_Root_Icon_Colours() { Einw_Ensure_Picture_Colours(EINW_PIC_ROOT); }
void Einw_Init_Unassigned_Case_Icon_Colours() { Einw_Ensure_Picture_Colours(EINW_PIC_UNASSIGNED_CASE); }
void Einw_Init_Folder_Icon_Colours() { Einw_Ensure_Picture_Colours(EINW_PIC_FOLDER); }
void Einw_Init_Spare_Icon_Colours() { Einw_Ensure_Picture_Colours(EINW_PIC_SPARE); }
void Einw_Init_Imperfection_Group_Icon_Colours() { Einw_Ensure_Picture_Colours(EINW_PIC_IMPERFECTION_GROUP); }
void Einw_Init_Unassigned_Group_Icon_Colours() { Einw_Ensure_Picture_Colours(EINW_PIC_UNASSIGNED_GROUP); }
void Einw_Init_Loaded_Case_Icon_Colours() { Einw_Ensure_Picture_Colours(EINW_PIC_LOADED_CASE); }

const Tree_Image* Einw_Tree_Picture(int number) {
    if (number < 0 || number >= EINW_PIC_COUNT) return nullptr;
    Einw_Ensure_Picture_Colours(number);
    return Einw_Tree_Images[number];
}

const Tree_Image* Einw_Get_Action_Icon() {
    Einw_Init_Action_Icon_Colours();
    return Einw_Tree_Images[EINW_PIC_ACTION];
}

const Tree_Image* Einw_Get_Loaded_Case_Icon() {
    Einw_Init_Loaded_Case_Icon_Colours();
    return Einw_Tree_Images[EINW_PIC_LOADED_CASE];
}

TreeView_Element* Einw_Tree_Root_Item() { return Tree.root_item; }
TreeView_Element* Einw_Imperfection_Group_Item() { return Tree.imperfection_group; }
TreeView_Element* Einw_Unassigned_Group_Item() { return Tree.unassigned_group; }

void Einw_Add_Folder_Subtree(TreeView* tree, TreeView_Element* parent_item, Einw_Folder* folder) {
    if (!tree || !folder) return;
    Add_Subtree(tree, parent_item, folder, 0);
}

int Einw_Build_Tree(int create_new) {
    Tree.pending = {Einw_Get_Selected_Action(), Einw_Get_Selected_Loadcase(), Einw_Get_Selected_Imperfection(), nullptr};
    Einw_Set_Selected_Action(-1);
    Einw_Set_Selected_Loadcase(-1);
    Einw_Set_Selected_Imperfection(-1);

    if (create_new && Einw_Settings.tree) {
        deleteTreeView(Einw_Settings.tree);
        Einw_Settings.tree = nullptr;
        Forget_Items();
    }
    if (!Einw_Settings.tree || !Tree.root_item) {
        if (Einw_Settings.tree) deleteTreeView(Einw_Settings.tree);
        Forget_Items();
        if (!Make_View_And_Root()) return 0;
    }
    TreeView* tree = Einw_Settings.tree;
    // Groups left from before a freeing of the whole structure (which only
    // removes the objects' items) go before they are made anew.
    if (Tree.imperfection_group) removeTreeViewElement(tree, Tree.imperfection_group);
    if (Tree.unassigned_group) removeTreeViewElement(tree, Tree.unassigned_group);
    Tree.imperfection_group = Tree.unassigned_group = nullptr;

    for (Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
        a->tree_item = Add_Item(tree, Tree.root_item, Label(a->number, a->name), EINW_ITEM_BRANCH | a->open_state, a,
                                EINW_PIC_ACTION);
        if (!a->tree_item) return Give_Up();
        if (a->id == Tree.pending.action) {
            Einw_Set_Selected_Action(a->id);
            Tree.pending.item = a->tree_item;
        }
        for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next)
            if (f->action == a && !f->parent) Add_Subtree(tree, a->tree_item, f, 0);
        for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
            if (l->action != a) continue;
            if (!l->folder)
                l->tree_item = Add_Item(tree, a->tree_item, Label(l->number, l->name), EINW_ITEM_LEAF, l,
                                        Loadcase_Picture(l));
            Restore_Loadcase(l, a->id);
        }
    }

    for (Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) {
        if (!Tree.imperfection_group)
            Tree.imperfection_group = Add_Item(tree, Tree.root_item, "Imperfektionen", EINW_ITEM_GROUP, nullptr,
                                          EINW_PIC_IMPERFECTION_GROUP);
        m->tree_item = Tree.imperfection_group ? Add_Item(tree, Tree.imperfection_group, Label(m->number, m->name),
                                                     EINW_ITEM_LEAF, m, EINW_PIC_IMPERFECTION)
                                          : nullptr;
        if (m->id == Tree.pending.imperfection && m->tree_item) {
            Einw_Set_Selected_Imperfection(m->id);
            Einw_Set_Selected_Action(-1);
            Tree.pending.item = m->tree_item;
        }
    }

    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (l->action) continue;
        if (!Tree.unassigned_group)
            Tree.unassigned_group = Add_Item(tree, Tree.root_item, "Lastfälle ohne Nachweis"_cp, EINW_ITEM_GROUP, nullptr,
                                        EINW_PIC_UNASSIGNED_GROUP);
        l->tree_item = Tree.unassigned_group ? Add_Item(tree, Tree.unassigned_group, Label(l->number, l->name),
                                                   EINW_ITEM_LEAF, l, EINW_PIC_UNASSIGNED_CASE)
                                        : nullptr;
        Restore_Loadcase(l, -1);
    }

    if (!Tree.built_once) {
        for (int n = 0; n < EINW_PIC_COUNT; ++n) Einw_Ensure_Picture_Colours(n);
        Tree.built_once = true;
    }
    TreeView_Element* shown = Tree.pending.item;
    Tree.pending = {-1, -1, -1, nullptr};
    return shown ? showTreeViewElement(tree, shown, 1) : 0;
}

void Einw_Remove_Tree_Items(int redraw) {
    TreeView* tree = Einw_Settings.tree;
    if (tree) clearTreeViewSelection(tree);
    for (Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next) {
        if (tree && l->tree_item) removeTreeViewElement(tree, l->tree_item);
        l->tree_item = nullptr;
    }
    for (Einw_Action* a = Einw_Action_List.head; a; a = a->next) {
        if (tree && a->tree_item) removeTreeViewElement(tree, a->tree_item);
        a->tree_item = nullptr;
    }
    // Folder items went with their action's item.
    for (Einw_Folder* f = Einw_Folder_List.head; f; f = f->next) f->tree_item = nullptr;
    for (Einw_Imperfection* m = Einw_Imperfection_List.head; m; m = m->next) {
        if (tree && m->tree_item) removeTreeViewElement(tree, m->tree_item);
        m->tree_item = nullptr;
    }
    if (tree && Tree.imperfection_group) removeTreeViewElement(tree, Tree.imperfection_group);
    if (tree && Tree.unassigned_group) removeTreeViewElement(tree, Tree.unassigned_group);
    Tree.imperfection_group = Tree.unassigned_group = nullptr;
    if (tree && redraw) redrawTreeView(tree);
}

void Einw_Clear_Tree() { Einw_Remove_Tree_Items(1); }

void Einw_Forget_Tree() {
    Tree = Tree_State{};
    for (int p = 0; p < EINW_PIC_COUNT; ++p) {
        for (int& colour : Palettes[p]) colour = -1;
        Resolved[p] = false;
    }
}
