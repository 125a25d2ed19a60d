// Figures for the tree view on a large load structure: a tree of 5000 items
// (a root, actions, and load cases under them, all branches open) is built,
// placed, scrolled to its last item and drawn headless into a 1280 x 1024
// frame buffer. The goal is under 100 ms for build and redraw together; the
// clearing and rebuilding of the items in an existing view (what a change
// of the structure does) and a redraw alone are timed as well.
#include "bench/bench_report.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pixel.h"
#include "platform/presenter.h"
#include "platform/rfont.h"
#include "platform/treeview.h"

namespace {

constexpr int ITEMS = 5000;
constexpr int CASES_PER_ACTION = 49;
constexpr int RUNS = 15;

using Clock = std::chrono::steady_clock;

double Ms_Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The pictures of an action and of a load case: an outline and a filling.
struct Picture {
    unsigned char outline[19 * 3] = {};
    unsigned char inside[19 * 3] = {};
    TreeView_Plane planes[2];
    const TreeView_Plane* list[2];
    int palette[2];
    TreeView_Image image;
    Picture(int fill) {
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 22; ++x) {
                unsigned char bit = static_cast<unsigned char>(0x80 >> (x % 8));
                if (x == 1 || x == 20 || y == 1 || y == 17) outline[y * 3 + x / 8] |= bit;
                else if (x > 1 && x < 20 && y > 1 && y < 17) inside[y * 3 + x / 8] |= bit;
            }
        planes[0] = {22, 19, 3, outline};
        planes[1] = {22, 19, 3, inside};
        list[0] = &planes[0];
        list[1] = &planes[1];
        palette[0] = BLACK_CI;
        palette[1] = fill;
        image = {2, palette, 0, list};
    }
};

// Adds the items of the structure to the tree; returns the last one.
TreeView_Element* Build(TreeView* tree) {
    TreeView_Item item{"Gesamte Belastung", 0x8002, nullptr, 0, 0, nullptr};
    TreeView_Element* root = addTreeViewItem(tree, nullptr, &item);
    TreeView_Element* last = root;
    int count = 1, action = 0;
    char text[64];
    while (count < ITEMS) {
        ++action;
        std::snprintf(text, sizeof text, "%d: Einwirkung %d", action, action);
        item = {text, 0x8002, nullptr, 0, 0, nullptr};
        TreeView_Element* parent = addTreeViewItem(tree, root, &item);
        ++count;
        for (int k = 1; k <= CASES_PER_ACTION && count < ITEMS; ++k, ++count) {
            std::snprintf(text, sizeof text, "%d: Lastfall %d.%d", count, action, k);
            item = {text, 0x8010, nullptr, 1, 1, nullptr};
            last = addTreeViewItem(tree, parent, &item);
        }
    }
    return last;
}

void Clear(TreeView* tree) {
    clearTreeViewSelection(tree);
    while (TreeView_Element* e = getTreeViewElementAtPosition(tree, 0)) removeTreeViewElement(tree, e);
}

void Report(const char* what, std::vector<double>& ms, double goal_ms) {
    std::sort(ms.begin(), ms.end());
    Bench_Figure(what, ms[ms.size() / 2], "ms", goal_ms, goal_ms > 0 ? BENCH_AT_MOST : BENCH_NO_GOAL);
}

}  // namespace

int Run(int, char**) {
    setenv("WT_PRESENTER", "headless", 1);
    setenv("WT_SCREEN", "1280x1024", 1);
    unsetenv("WT_EVENT_SCRIPT");
    Init_Grafik_Mode();
    Init_RFont();

    Picture action(Nearest_RGB_Color(224, 192, 64)), loadcase(Nearest_RGB_Color(176, 176, 176));
    const TreeView_Image* images[2] = {&action.image, &loadcase.image};
    TreeView_Descriptor d;
    d.left = 11;
    d.top = 71;
    d.right = 324;
    d.bottom = 1013;
    d.event_code = 48;
    setTreeViewImages(&d, 0, nullptr, 2, images);

    std::vector<double> build_and_draw, rebuild_and_draw, draw_only;
    for (int run = 0; run < RUNS; ++run) {
        Clock::time_point t0 = Clock::now();
        TreeView* tree = newTreeView();
        TreeView_Element* last = Build(tree);
        showTreeViewElement(tree, last, 1);
        activateTreeView(tree, &d);
        setTreeViewActivity(tree, 1);
        pxFlsh();
        build_and_draw.push_back(Ms_Since(t0));

        t0 = Clock::now();
        Clear(tree);
        last = Build(tree);
        redrawTreeView(tree);
        showTreeViewElement(tree, last, 1);
        redrawTreeView(tree);
        pxFlsh();
        rebuild_and_draw.push_back(Ms_Since(t0));

        t0 = Clock::now();
        redrawTreeView(tree);
        pxFlsh();
        draw_only.push_back(Ms_Since(t0));

        if (run == 0) {
            TreeView_Selection sel{};
            getTreeViewSelection(tree, &sel);
            std::printf("tree of %d items: last item at row %d\n", ITEMS, sel.row);
        }
        deleteTreeView(tree);
    }
    Report("new tree: build, show last, place, draw", build_and_draw, 100);
    Report("same view: clear, build, redraw, show", rebuild_and_draw, 100);
    Report("redraw alone", draw_only, 0);
    Exit_Grafik_Mode();
    return 0;
}

int main(int argc, char** argv) { return Bench_Main(argc, argv, Run); }
