// Frame buffer, palette, drawing state and the px drawing calls.
#include "platform/pixel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/backend.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

namespace {

struct Rgb {
    int r, g, b;
};

struct Saved_Rect {
    int x1, y1, x2, y2;
    std::unique_ptr<std::uint8_t[]> pixels;  // (x2-x1+1) * (y2-y1+1), row by row
};

// Entries 0..31 are fixed; 32..255 are handed out by the colour searches.
constexpr int FIRST_FREE = 32;
constexpr Rgb FIXED[FIRST_FREE] = {
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    {212, 208, 200},  // 16 sheet background, MENUE_CI
    {64, 64, 64},     // 17 dark shadow
    {228, 226, 220},  // 18 button face, BUTTON_CI
    {0, 84, 166},     // 19 selection
    {255, 255, 225},  // 20 hint ground
    {160, 160, 160},  // 21 soft shadow
    {0, 110, 255},    // 22 the focus mark, FOCUS_CI
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
};
constexpr int FIXED_USED = 23;
// Entries that pictures leave free for the colours the program asks for.
constexpr int RESERVED_FOR_CALLS = 64;

// The environment's negative colour codes -1 .. -15.
constexpr int ENV_COLOURS[16] = {
    16,  // (unused 0)
    16,  // -1 sheet background
    15,  // -2 light edge
    17,  // -3 dark shadow
    8,   // -4 shadow
    18,  // -5 button face
    8,   // -6 disabled text
    1,   // -7 button text
    19,  // -8 selection
    0,   // -9 window text
    15,  // -10 window ground
    20,  // -11 hint ground
    16,  // -12
    16,  // -13
    16,  // -14
    21,  // -15 soft shadow
};

std::vector<std::uint8_t> back;
std::vector<std::uint8_t> front;
Rgb palette[256];
bool used[256];

int fg = BLACK_CI;      // as set by pxFgc
int fg_index = BLACK_CI;  // resolved
int bg = BLACK_CI;
int raster_op = 0;
unsigned int line_pattern = 0xFFFFFFFFu;
int fill_style = 0;
int fill_rows[16];
int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
int buffered = 0;
// The rows drawn since the frame was last shown (none when top > bottom):
// only those differ between the frame drawn and the frame shown.
int dirty_top = 0, dirty_bottom = -1;
// What the flushes changed in the frame shown since the presenter last took
// it (Wt_Take_Frame_Changes): rectangles of differing pixels, and whether
// the whole frame is new (a new screen).
std::vector<Wt_Frame_Rect> changes;
bool whole_frame_changed = true;
// Counts the palette's changes: the presenter converts anew what they touch.
unsigned long palette_serial = 0;
std::vector<Saved_Rect> saved;

constexpr unsigned int LINE_STYLES[4] = {0xFFFFFFFFu, 0xFF00FF00u, 0xCCCCCCCCu, 0xFF18FF18u};
constexpr long long MAX_SAVED_PIXELS = 64LL * 1024 * 1024;

// Rows y1..y2 were drawn (y1 <= y2, on the screen).
inline void Touch(int y1, int y2) {
    if (dirty_top > dirty_bottom) {
        dirty_top = y1;
        dirty_bottom = y2;
        return;
    }
    dirty_top = std::min(dirty_top, y1);
    dirty_bottom = std::max(dirty_bottom, y2);
}

bool Dirty() { return dirty_top <= dirty_bottom; }

void Ensure_Screen() {
    if (back.empty()) Wt_Screen_Reset(NPIXEL_X, NPIXEL_Y);
}

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

long Distance2(const Rgb& a, int r, int g, int b) {
    long dr = a.r - r, dg = a.g - g, db = a.b - b;
    return dr * dr + dg * dg + db * db;
}

// The focus mark's entry is never found: its colour stays the mark's own.
int Nearest_Used(int r, int g, int b, long* dist) {
    int best = 0;
    long bestd = -1;
    for (int i = 0; i < 256; ++i) {
        if (!used[i] || i == FOCUS_CI) continue;
        long d = Distance2(palette[i], r, g, b);
        if (bestd < 0 || d < bestd) {
            bestd = d;
            best = i;
            if (d == 0) break;
        }
    }
    if (dist) *dist = bestd;
    return best;
}

int Free_Entries() {
    int n = 0;
    for (int i = FIRST_FREE; i < 256; ++i) n += !used[i];
    return n;
}

int Allocate(int r, int g, int b) {
    for (int i = FIRST_FREE; i < 256; ++i) {
        if (!used[i]) {
            used[i] = true;
            palette[i] = {r, g, b};
            ++palette_serial;
            return i;
        }
    }
    return -1;
}

inline void Plot(int x, int y, int index) {
    if (x < vx1 || x > vx2 || y < vy1 || y > vy2) return;
    std::uint8_t& p = back[static_cast<std::size_t>(y) * NPIXEL_X + x];
    std::uint8_t c = static_cast<std::uint8_t>(index);
    switch (raster_op) {
        case 1: p &= c; break;
        case 2: p |= c; break;
        case 3: p ^= c; break;
        default: p = c; break;
    }
    Touch(y, y);
}

// Draws n pixels of one row from p on with the raster operation; the span
// lies inside the viewport. The plain copy is one fill.
void Span(std::uint8_t* p, int n, int index) {
    const std::uint8_t c = static_cast<std::uint8_t>(index);
    switch (raster_op) {
        case 1: for (int i = 0; i < n; ++i) p[i] &= c; break;
        case 2: for (int i = 0; i < n; ++i) p[i] |= c; break;
        case 3: for (int i = 0; i < n; ++i) p[i] ^= c; break;
        default: std::fill(p, p + n, c); break;
    }
}

// The same for the pixels of the span whose cover byte is set and, when
// patterned, whose bit of the fill pattern is set (the pattern's row for
// screen row y, its columns from screen column x on). True when it drew.
bool Covered_Span(std::uint8_t* p, const std::uint8_t* cover, int n, int x, int y, bool patterned, int index) {
    const std::uint8_t c = static_cast<std::uint8_t>(index);
    const unsigned row = patterned && fill_style != 0 ? static_cast<unsigned>(fill_rows[((y % 16) + 16) % 16]) : 0xFFFFu;
    int col = ((x % 16) + 16) % 16;
    bool drew = false;
    for (int i = 0; i < n; ++i, col = (col + 1) & 15) {
        if (!cover[i] || !((row >> (15 - col)) & 1u)) continue;
        drew = true;
        switch (raster_op) {
            case 1: p[i] &= c; break;
            case 2: p[i] |= c; break;
            case 3: p[i] ^= c; break;
            default: p[i] = c; break;
        }
    }
    return drew;
}

void Order(int& a, int& b) {
    if (a > b) std::swap(a, b);
}

// Clips a rectangle to the viewport; false when nothing is left.
bool Clip_To_View(int& x1, int& y1, int& x2, int& y2) {
    Order(x1, x2);
    Order(y1, y2);
    x1 = std::max(x1, vx1);
    y1 = std::max(y1, vy1);
    x2 = std::min(x2, vx2);
    y2 = std::min(y2, vy2);
    return x1 <= x2 && y1 <= y2;
}

void Styled_Line(int ax, int ay, int bx, int by) {
    long long x1 = ax, y1 = ay, x2 = bx, y2 = by;
    unsigned k = 0;
    long long steps = std::max(std::llabs(x2 - x1), std::llabs(y2 - y1));
    if (steps > 8192) {
        // Cut a very long line to the viewport (one pixel of margin) and keep
        // the style's phase, so that the loop below stays short.
        double t0 = 0.0, t1 = 1.0;
        double dxf = static_cast<double>(x2 - x1), dyf = static_cast<double>(y2 - y1);
        const double p[4] = {-dxf, dxf, -dyf, dyf};
        const double q[4] = {static_cast<double>(x1 - (vx1 - 1)), static_cast<double>((vx2 + 1) - x1),
                             static_cast<double>(y1 - (vy1 - 1)), static_cast<double>((vy2 + 1) - y1)};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0.0) {
                if (q[i] < 0.0) return;
                continue;
            }
            double t = q[i] / p[i];
            if (p[i] < 0.0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
        if (t0 > t1) return;
        long long nx1 = std::llround(static_cast<double>(x1) + t0 * dxf);
        long long ny1 = std::llround(static_cast<double>(y1) + t0 * dyf);
        long long nx2 = std::llround(static_cast<double>(x1) + t1 * dxf);
        long long ny2 = std::llround(static_cast<double>(y1) + t1 * dyf);
        k = static_cast<unsigned>(std::llround(t0 * static_cast<double>(steps)) & 31);
        x1 = nx1;
        y1 = ny1;
        x2 = nx2;
        y2 = ny2;
    }
    long long dx = std::llabs(x2 - x1);
    long long dy = -std::llabs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    long long x = x1, y = y1;
    for (;;) {
        if ((line_pattern >> (31 - (k & 31))) & 1u) {
            if (x >= vx1 && x <= vx2 && y >= vy1 && y <= vy2)
                Plot(static_cast<int>(x), static_cast<int>(y), fg_index);
        }
        ++k;
        if (x == x2 && y == y2) break;
        long long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

// Coverage mask of a clipped rectangle, then drawn row by row.
struct Mask {
    int x0, y0, w, h;
    std::vector<std::uint8_t> bits;
    void Set(long long x, long long y) {
        if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) return;
        bits[static_cast<std::size_t>(y - y0) * w + (x - x0)] = 1;
    }
    void Line(long long x1, long long y1, long long x2, long long y2) {
        long long dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
        int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        long long err = dx + dy;
        // Segments far outside are cut to the mask's box first.
        if (std::max(x1, x2) < x0 - 1 || std::min(x1, x2) > x0 + w ||
            std::max(y1, y2) < y0 - 1 || std::min(y1, y2) > y0 + h)
            return;
        if (dx > 4LL * (w + h) + 8 || -dy > 4LL * (w + h) + 8) {
            // Very long edge: sample per row/column inside the box instead.
            if (dx >= -dy) {
                for (long long x = std::max<long long>(std::min(x1, x2), x0);
                     x <= std::min<long long>(std::max(x1, x2), x0 + w - 1); ++x) {
                    double t = dx ? static_cast<double>(x - x1) / static_cast<double>(x2 - x1) : 0.0;
                    Set(x, std::llround(y1 + t * static_cast<double>(y2 - y1)));
                }
            } else {
                for (long long y = std::max<long long>(std::min(y1, y2), y0);
                     y <= std::min<long long>(std::max(y1, y2), y0 + h - 1); ++y) {
                    double t = static_cast<double>(y - y1) / static_cast<double>(y2 - y1);
                    Set(std::llround(x1 + t * static_cast<double>(x2 - x1)), y);
                }
            }
            return;
        }
        for (;;) {
            Set(x1, y1);
            if (x1 == x2 && y1 == y2) break;
            long long e2 = 2 * err;
            if (e2 >= dy) { err += dy; x1 += sx; }
            if (e2 <= dx) { err += dx; y1 += sy; }
        }
    }
    // The covered pixels in the drawing colour, the fill pattern's set bits
    // only when patterned; the mask lies inside the viewport.
    void Draw(bool patterned) {
        for (int j = 0; j < h; ++j)
            if (Covered_Span(&back[static_cast<std::size_t>(y0 + j) * NPIXEL_X + x0],
                             &bits[static_cast<std::size_t>(j) * w], w, x0, y0 + j, patterned, fg_index))
                Touch(y0 + j, y0 + j);
    }
};

bool Make_Mask(long long x1, long long y1, long long x2, long long y2, Mask& m) {
    long long cx1 = std::max<long long>(x1, vx1), cy1 = std::max<long long>(y1, vy1);
    long long cx2 = std::min<long long>(x2, vx2), cy2 = std::min<long long>(y2, vy2);
    if (cx1 > cx2 || cy1 > cy2) return false;
    m.x0 = static_cast<int>(cx1);
    m.y0 = static_cast<int>(cy1);
    m.w = static_cast<int>(cx2 - cx1 + 1);
    m.h = static_cast<int>(cy2 - cy1 + 1);
    m.bits.assign(static_cast<std::size_t>(m.w) * m.h, 0);
    return true;
}

}  // namespace

// ---- Screen ------------------------------------------------------------------

void Wt_Screen_Reset(int width, int height) {
    NPIXEL_X = std::max(1, width);
    NPIXEL_Y = std::max(1, height);
    std::size_t n = static_cast<std::size_t>(NPIXEL_X) * NPIXEL_Y;
    back.assign(n, BLACK_CI);
    front.assign(n, BLACK_CI);
    for (int i = 0; i < 256; ++i) {
        palette[i] = i < FIRST_FREE ? FIXED[i] : Rgb{0, 0, 0};
        used[i] = i < FIXED_USED;
    }
    fg = fg_index = BLACK_CI;
    bg = BLACK_CI;
    raster_op = 0;
    line_pattern = LINE_STYLES[0];
    fill_style = 0;
    std::fill(std::begin(fill_rows), std::end(fill_rows), 0xFFFF);
    vx1 = vy1 = 0;
    vx2 = NPIXEL_X - 1;
    vy2 = NPIXEL_Y - 1;
    buffered = 0;
    dirty_top = 0;
    dirty_bottom = -1;
    changes.clear();
    whole_frame_changed = true;
    ++palette_serial;
    saved.clear();
}

int Wt_Pixel(int x, int y) {
    Ensure_Screen();
    if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return -1;
    return back[static_cast<std::size_t>(y) * NPIXEL_X + x];
}

int Wt_Presented_Pixel(int x, int y) {
    Ensure_Screen();
    if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return -1;
    return front[static_cast<std::size_t>(y) * NPIXEL_X + x];
}

void Wt_Put_Pixel(int x, int y, int index) {
    Ensure_Screen();
    Plot(x, y, index & 0xFF);
}

void Wt_Set_Pixel(int x, int y, int index) {
    Ensure_Screen();
    if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return;
    back[static_cast<std::size_t>(y) * NPIXEL_X + x] = static_cast<std::uint8_t>(index & 0xFF);
    Touch(y, y);
}

std::uint32_t Wt_Palette_Rgb(int index) {
    const Rgb& c = palette[index & 0xFF];
    return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) |
           static_cast<std::uint32_t>(c.b);
}

const std::uint8_t* Wt_Presented_Frame() {
    Ensure_Screen();
    return front.data();
}

void Wt_Show_If_Unbuffered() {
    if (!buffered && Dirty()) pxFlsh();
}

// ---- Colours -----------------------------------------------------------------

int Nearest_RGB_Color(int r, int g, int b) {
    Ensure_Screen();
    r = Clamp255(r);
    g = Clamp255(g);
    b = Clamp255(b);
    long d = 0;
    int best = Nearest_Used(r, g, b, &d);
    if (d == 0) return best;
    int fresh = Allocate(r, g, b);
    return fresh >= 0 ? fresh : best;
}

int Nearest_Color_Index(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

int Wt_Close_Color_Index(int r, int g, int b, int tolerance) {
    Ensure_Screen();
    r = Clamp255(r);
    g = Clamp255(g);
    b = Clamp255(b);
    long d = 0;
    int best = Nearest_Used(r, g, b, &d);
    if (d <= 3L * tolerance * tolerance || Free_Entries() <= RESERVED_FOR_CALLS) return best;
    int fresh = Allocate(r, g, b);
    return fresh >= 0 ? fresh : best;
}

int GetRWBColor(int code) {
    if (code >= 0) return code & 0xFF;
    if (code >= -15) return ENV_COLOURS[-code];
    return ENV_COLOURS[1];
}

void pxQCR(int colour, int* r, int* g, int* b) {
    Ensure_Screen();
    const Rgb& c = palette[GetRWBColor(colour)];
    if (r) *r = c.r;
    if (g) *g = c.g;
    if (b) *b = c.b;
}

// ---- Drawing state -------------------------------------------------------------

void pxFgc(int colour) {
    fg = colour;
    fg_index = GetRWBColor(colour);
}

int pxQFgc() { return fg; }

void pxBgc(int colour) { bg = colour; }

void pxCls() {
    Ensure_Screen();
    std::fill(back.begin(), back.end(), static_cast<std::uint8_t>(GetRWBColor(bg)));
    Touch(0, NPIXEL_Y - 1);
}

void pxSBop(int op) { raster_op = (op >= 0 && op <= 3) ? op : 0; }

void pxSLn(int style) {
    line_pattern = (style >= 0 && style <= 3) ? LINE_STYLES[style] : LINE_STYLES[1];
}

void pxSULn(unsigned int pattern) { line_pattern = pattern ? pattern : LINE_STYLES[0]; }

void pxSFA(int style) { fill_style = style == 1 ? 1 : 0; }

void pxSUFA(const int* rows) {
    if (!rows) {
        fill_style = 0;
        return;
    }
    for (int i = 0; i < 16; ++i) fill_rows[i] = rows[i] & 0xFFFF;
    fill_style = 1;
}

void pxView(int x1, int y1, int x2, int y2) {
    Ensure_Screen();
    Order(x1, x2);
    Order(y1, y2);
    vx1 = std::clamp(x1, 0, NPIXEL_X);
    vy1 = std::clamp(y1, 0, NPIXEL_Y);
    vx2 = std::clamp(x2, -1, NPIXEL_X - 1);
    vy2 = std::clamp(y2, -1, NPIXEL_Y - 1);
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
    Ensure_Screen();
    if (x1) *x1 = vx1;
    if (y1) *y1 = vy1;
    if (x2) *x2 = vx2;
    if (y2) *y2 = vy2;
}

// ---- Drawing -------------------------------------------------------------------

void pxDot(int x, int y) {
    Ensure_Screen();
    Plot(x, y, fg_index);
}

void pxLine(int x1, int y1, int x2, int y2) {
    Ensure_Screen();
    Styled_Line(x1, y1, x2, y2);
}

void pxRect(int x1, int y1, int x2, int y2) {
    Ensure_Screen();
    if (!Clip_To_View(x1, y1, x2, y2)) return;
    for (int y = y1; y <= y2; ++y) Span(&back[static_cast<std::size_t>(y) * NPIXEL_X + x1], x2 - x1 + 1, fg_index);
    Touch(y1, y2);
}

void pxFrame(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
    Ensure_Screen();
    if (width <= 1) {
        Styled_Line(x1, y1, x2, y2);
        return;
    }
    double r = width / 2.0;
    int pad = static_cast<int>(std::ceil(r));
    Mask m;
    if (!Make_Mask(static_cast<long long>(std::min(x1, x2)) - pad,
                   static_cast<long long>(std::min(y1, y2)) - pad,
                   static_cast<long long>(std::max(x1, x2)) + pad,
                   static_cast<long long>(std::max(y1, y2)) + pad, m))
        return;
    double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    double len2 = dx * dx + dy * dy;
    for (int j = 0; j < m.h; ++j) {
        for (int i = 0; i < m.w; ++i) {
            double px = m.x0 + i - static_cast<double>(x1), py = m.y0 + j - static_cast<double>(y1);
            double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= r * r) m.bits[static_cast<std::size_t>(j) * m.w + i] = 1;
        }
    }
    m.Draw(false);
}

void pxFill(int n, const int* xs, const int* ys) {
    Ensure_Screen();
    if (n <= 0 || !xs || !ys) return;
    long long minx = xs[0], maxx = xs[0], miny = ys[0], maxy = ys[0];
    for (int i = 1; i < n; ++i) {
        minx = std::min<long long>(minx, xs[i]);
        maxx = std::max<long long>(maxx, xs[i]);
        miny = std::min<long long>(miny, ys[i]);
        maxy = std::max<long long>(maxy, ys[i]);
    }
    Mask m;
    if (!Make_Mask(minx, miny, maxx, maxy, m)) return;
    std::vector<double> cross;
    for (int j = 0; j < m.h; ++j) {
        double y = m.y0 + j;
        cross.clear();
        for (int i = 0; i < n; ++i) {
            double ax = xs[i], ay = ys[i];
            double bx = xs[(i + 1) % n], by = ys[(i + 1) % n];
            if ((ay <= y && y < by) || (by <= y && y < ay))
                cross.push_back(ax + (y - ay) * (bx - ax) / (by - ay));
        }
        std::sort(cross.begin(), cross.end());
        for (std::size_t k = 0; k + 1 < cross.size(); k += 2) {
            long long from = static_cast<long long>(std::ceil(cross[k]));
            long long to = static_cast<long long>(std::floor(cross[k + 1]));
            from = std::max<long long>(from, m.x0);
            to = std::min<long long>(to, static_cast<long long>(m.x0) + m.w - 1);
            for (long long x = from; x <= to; ++x)
                m.bits[static_cast<std::size_t>(j) * m.w + (x - m.x0)] = 1;
        }
    }
    for (int i = 0; i < n; ++i) m.Line(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
    m.Draw(true);
}

void pxMask(int x1, int y1, int x2, int y2, const void* bits, int bytes_per_row) {
    Ensure_Screen();
    if (!bits || bytes_per_row <= 0) return;
    Order(x1, x2);
    Order(y1, y2);
    const auto* p = static_cast<const unsigned char*>(bits);
    long long w = std::min<long long>(static_cast<long long>(x2) - x1 + 1, 8LL * bytes_per_row);
    long long h = static_cast<long long>(y2) - y1 + 1;
    for (long long j = 0; j < h; ++j) {
        long long y = y1 + j;
        if (y < vy1 || y > vy2) continue;
        const unsigned char* row = p + j * bytes_per_row;
        for (long long i = 0; i < w; ++i)
            if ((row[i / 8] >> (7 - i % 8)) & 1) Plot(static_cast<int>(x1 + i), static_cast<int>(y), fg_index);
    }
}

// ---- Buffering -----------------------------------------------------------------

int pxBuff(int state) {
    Ensure_Screen();
    int previous = buffered;
    buffered = (state == -1 || state == 1) ? 1 : 0;
    if (!buffered) Wt_Show_If_Unbuffered();
    return previous;
}

void pxFlsh() {
    Ensure_Screen();
    // Only the rows drawn since the last time can differ; of those only the
    // pixels that do differ are taken over and given to the presenter.
    if (front.size() != back.size()) {
        front = back;
        whole_frame_changed = true;
        changes.clear();
    } else if (Dirty()) {
        for (int y = dirty_top; y <= dirty_bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * NPIXEL_X;
            const std::uint8_t* b = back.data() + row;
            std::uint8_t* f = front.data() + row;
            if (std::memcmp(b, f, static_cast<std::size_t>(NPIXEL_X)) == 0) continue;
            int first = 0, last = NPIXEL_X - 1;
            while (b[first] == f[first]) ++first;
            while (b[last] == f[last]) --last;
            std::memcpy(f + first, b + first, static_cast<std::size_t>(last - first + 1));
            // Rows that touch grow one rectangle; places apart stay apart.
            if (!whole_frame_changed) Wt_Add_Frame_Rect(&changes, Wt_Frame_Rect{first, y, last, y});
        }
    }
    dirty_top = 0;
    dirty_bottom = -1;
    Presenter_Show();
}

void Wt_Add_Frame_Rect(std::vector<Wt_Frame_Rect>* rects, Wt_Frame_Rect r) {
    constexpr std::size_t MOST_RECTS = 16;
    // One that overlaps or touches a rectangle kept grows it (and is added
    // again, so that what it now reaches is merged as well).
    for (std::size_t i = 0; i < rects->size(); ++i) {
        const Wt_Frame_Rect& k = (*rects)[i];
        if (r.x1 <= k.x2 + 1 && k.x1 <= r.x2 + 1 && r.y1 <= k.y2 + 1 && k.y1 <= r.y2 + 1) {
            const Wt_Frame_Rect both{std::min(r.x1, k.x1), std::min(r.y1, k.y1), std::max(r.x2, k.x2),
                                     std::max(r.y2, k.y2)};
            rects->erase(rects->begin() + static_cast<std::ptrdiff_t>(i));
            Wt_Add_Frame_Rect(rects, both);
            return;
        }
    }
    if (rects->size() < MOST_RECTS) {
        rects->push_back(r);
        return;
    }
    // Too many apart: one rectangle round all of them.
    for (const Wt_Frame_Rect& k : *rects) {
        r.x1 = std::min(r.x1, k.x1);
        r.y1 = std::min(r.y1, k.y1);
        r.x2 = std::max(r.x2, k.x2);
        r.y2 = std::max(r.y2, k.y2);
    }
    rects->assign(1, r);
}

bool Wt_Take_Frame_Changes(std::vector<Wt_Frame_Rect>* rects) {
    const bool whole = whole_frame_changed;
    rects->clear();
    if (!whole) rects->swap(changes);
    changes.clear();
    whole_frame_changed = false;
    return whole;
}

bool Wt_Frame_Changes_Pending() { return whole_frame_changed || !changes.empty(); }

unsigned long Wt_Palette_Serial() { return palette_serial; }

// ---- Saved rectangles ------------------------------------------------------------

int pxQSvR(int x1, int y1, int x2, int y2) {
    Order(x1, x2);
    Order(y1, y2);
    long long n = (static_cast<long long>(x2) - x1 + 1) * (static_cast<long long>(y2) - y1 + 1);
    return n > MAX_SAVED_PIXELS ? 0 : static_cast<int>(n);
}

// The part of the columns x1..x2 on the screen, as offsets from x1:
// first..last, empty when first > last.
static void Screen_Columns(long long x1, long long x2, long long* first, long long* last) {
    *first = std::max<long long>(x1, 0) - x1;
    *last = std::min<long long>(x2, NPIXEL_X - 1) - x1;
}

void pxSvRc(int x1, int y1, int x2, int y2, void* buffer) {
    Ensure_Screen();
    if (!buffer || pxQSvR(x1, y1, x2, y2) == 0) return;
    Order(x1, x2);
    Order(y1, y2);
    const long long w = static_cast<long long>(x2) - x1 + 1;
    long long first = 0, last = 0;
    Screen_Columns(x1, x2, &first, &last);
    auto* out = static_cast<std::uint8_t*>(buffer);
    for (long long y = y1; y <= y2; ++y, out += w) {
        if (y < 0 || y >= NPIXEL_Y || first > last) {
            std::memset(out, 0, static_cast<std::size_t>(w));
            continue;
        }
        std::memset(out, 0, static_cast<std::size_t>(first));
        std::memcpy(out + first, &back[static_cast<std::size_t>(y) * NPIXEL_X + (x1 + first)],
                    static_cast<std::size_t>(last - first + 1));
        std::memset(out + last + 1, 0, static_cast<std::size_t>(w - last - 1));
    }
}

void pxStRc(int x1, int y1, int x2, int y2, const void* buffer) {
    Ensure_Screen();
    if (!buffer || pxQSvR(x1, y1, x2, y2) == 0) return;
    Order(x1, x2);
    Order(y1, y2);
    const long long w = static_cast<long long>(x2) - x1 + 1;
    long long first = 0, last = 0;
    Screen_Columns(x1, x2, &first, &last);
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    const long long top = std::max<long long>(y1, 0), bottom = std::min<long long>(y2, NPIXEL_Y - 1);
    if (first > last || top > bottom) return;
    for (long long y = top; y <= bottom; ++y)
        std::memcpy(&back[static_cast<std::size_t>(y) * NPIXEL_X + (x1 + first)], in + (y - y1) * w + first,
                    static_cast<std::size_t>(last - first + 1));
    Touch(static_cast<int>(top), static_cast<int>(bottom));
}

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    Ensure_Screen();
    int n = pxQSvR(x1, y1, x2, y2);
    if (n == 0) return 1;
    // Every byte is written by pxSvRc (zero off the screen).
    Saved_Rect s{x1, y1, x2, y2, std::unique_ptr<std::uint8_t[]>(new std::uint8_t[static_cast<std::size_t>(n)])};
    pxSvRc(x1, y1, x2, y2, s.pixels.get());
    saved.push_back(std::move(s));
    return 0;
}

static int Restore_At(std::size_t i) {
    const Saved_Rect& s = saved[i];
    pxStRc(s.x1, s.y1, s.x2, s.y2, s.pixels.get());
    saved.erase(saved.begin() + static_cast<std::ptrdiff_t>(i));
    return 0;
}

int Restore_Screen_Rectangle() {
    if (saved.empty()) return 1;
    return Restore_At(saved.size() - 1);
}

int Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    if (saved.empty()) return 1;
    for (std::size_t i = saved.size(); i-- > 0;) {
        const Saved_Rect& s = saved[i];
        if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) return Restore_At(i);
    }
    return Restore_At(saved.size() - 1);
}
