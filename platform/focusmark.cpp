// The mark of the keyboard focus: drawing it round a box, taking it away.
#include "platform/focusmark.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "platform/pixel.h"

namespace {

// The pixels of the marks on the screen, by place: what lay under each. A
// place is dropped when its mark is taken away; one drawn over since (a
// page painted anew without taking its mark away) no longer shows FOCUS_CI
// and is passed over.
std::map<std::pair<int, int>, std::uint8_t> On_Screen;

void Forget_Pixels(const std::vector<Focus_Mark::Pixel>& pixels) {
    for (const Focus_Mark::Pixel& p : pixels) On_Screen.erase({p.x, p.y});
}

// Places of marks drawn over since (a page scrolled and painted anew many
// times) are dropped once there are many: the record stays about the size
// of the marks on the screen.
constexpr std::size_t PRUNE_AT = 20000;

void Prune() {
    if (On_Screen.size() < PRUNE_AT) return;
    for (auto it = On_Screen.begin(); it != On_Screen.end();) {
        const auto [x, y] = it->first;
        const bool shown = x >= 0 && y >= 0 && x < NPIXEL_X && y < NPIXEL_Y && Wt_Pixel(x, y) == FOCUS_CI;
        it = shown ? std::next(it) : On_Screen.erase(it);
    }
}

// The pixels of the mark round the box that lie on the screen and inside
// the viewport, ring by ring from the inner one, each ring clockwise from
// its top left corner.
std::vector<Focus_Mark::Pixel> Ring_Pixels(int x1, int y1, int x2, int y2) {
    std::vector<Focus_Mark::Pixel> pixels;
    if (x2 < x1 || y2 < y1) return pixels;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    vx1 = std::max(vx1, 0);
    vy1 = std::max(vy1, 0);
    vx2 = std::min(vx2, NPIXEL_X - 1);
    vy2 = std::min(vy2, NPIXEL_Y - 1);
    auto add = [&](int x, int y) {
        if (x >= vx1 && x <= vx2 && y >= vy1 && y <= vy2) pixels.push_back({x, y, 0});
    };
    for (int k = 1; k <= FOCUS_MARK_WIDTH; ++k) {
        const int l = x1 - k, t = y1 - k, r = x2 + k, b = y2 + k;
        for (int x = l; x <= r; ++x) add(x, t);
        for (int y = t + 1; y <= b; ++y) add(r, y);
        for (int x = r - 1; x >= l; --x) add(x, b);
        for (int y = b - 1; y > t; --y) add(l, y);
    }
    return pixels;
}

bool Same_Place(const std::vector<Focus_Mark::Pixel>& a, const std::vector<Focus_Mark::Pixel>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const Focus_Mark::Pixel& p, const Focus_Mark::Pixel& q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

void Focus_Mark_Show(Focus_Mark& m, int x1, int y1, int x2, int y2) {
    Prune();
    std::vector<Focus_Mark::Pixel> pixels = Ring_Pixels(x1, y1, x2, y2);
    const bool same = !pixels.empty() && Same_Place(pixels, m.pixels);
    if (same) pixels = m.pixels;
    else Focus_Mark_Hide(m);
    for (Focus_Mark::Pixel& p : pixels) {
        const int now = Wt_Pixel(p.x, p.y);
        if (same && now == FOCUS_CI) continue;
        p.under = static_cast<std::uint8_t>(now < 0 ? 0 : now);
        Wt_Set_Pixel(p.x, p.y, FOCUS_CI);
        On_Screen[{p.x, p.y}] = p.under;
    }
    m.pixels = std::move(pixels);
}

void Focus_Mark_Hide(Focus_Mark& m) {
    for (auto p = m.pixels.rbegin(); p != m.pixels.rend(); ++p)
        if (Wt_Pixel(p->x, p->y) == FOCUS_CI) Wt_Set_Pixel(p->x, p->y, p->under);
    Forget_Pixels(m.pixels);
    m.pixels.clear();
}

void Focus_Mark_Forget(Focus_Mark& m) {
    for (const Focus_Mark::Pixel& p : m.pixels)
        if (Wt_Pixel(p.x, p.y) != FOCUS_CI) On_Screen.erase({p.x, p.y});
    m.pixels.clear();
}

std::vector<Focus_Mark::Pixel> Focus_Marks_Take_All() {
    std::vector<Focus_Mark::Pixel> taken;
    for (const auto& [place, under] : On_Screen) {
        const auto [x, y] = place;
        if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y || Wt_Pixel(x, y) != FOCUS_CI) continue;
        Wt_Set_Pixel(x, y, under);
        taken.push_back({x, y, under});
    }
    On_Screen.clear();
    return taken;
}

void Focus_Marks_Put_Back(const std::vector<Focus_Mark::Pixel>& pixels) {
    for (const Focus_Mark::Pixel& p : pixels) {
        if (p.x < 0 || p.y < 0 || p.x >= NPIXEL_X || p.y >= NPIXEL_Y || Wt_Pixel(p.x, p.y) != p.under) continue;
        Wt_Set_Pixel(p.x, p.y, FOCUS_CI);
        On_Screen[{p.x, p.y}] = p.under;
    }
}
