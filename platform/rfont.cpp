// Raster fonts and graphic text from the DejaVu fonts through FreeType.
#include "platform/rfont.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/regfile.h"
#include "platform/rwbenv.h"

int RFONT_HEIGHT = 14;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 1;

namespace {

constexpr const char* DEFAULT_FONT_DIR = "/usr/share/fonts/truetype/dejavu";
constexpr const char* FACE_FILES[3] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"};
enum { SANS = 0, SANS_BOLD = 1, SANS_MONO = 2 };

struct Font_Spec {
    int code;
    int face;
    int pixels;
};
constexpr Font_Spec FONTS[] = {
    {FONT_STANDARD, SANS, 12}, {FONT_TITLE, SANS_BOLD, 14}, {FONT_SMALL, SANS, 10}, {FONT_LIST, SANS, 13},
    {FONT_HEADING, SANS_BOLD, 12}, {FONT_MONO, SANS_MONO, 12}, {FONT_NOTE, SANS, 11},
};
constexpr int NFONTS = sizeof(FONTS) / sizeof(FONTS[0]);
constexpr std::size_t MAX_FONT_STACK = 256;

struct Glyph {
    bool ready = false;
    int w = 0, h = 0, left = 0, top = 0, advance = 0;
    std::vector<std::uint8_t> bits;  // one byte per pixel, row after row
};

struct Raster_Font {
    bool ready = false;
    int ascent = 11, descent = 3;
    Glyph glyphs[256];
};

FT_Library library = nullptr;
FT_Face faces[3] = {nullptr, nullptr, nullptr};
// The bytes of each face's file, mapped read-only once it proved a regular
// file of bounded size (a FIFO or a device under the font's name is
// refused, never waited on); FreeType reads the face from them while it is
// loaded. Mapped, not read: only the pages of the glyphs drawn are ever
// touched, and they are the system's cached pages, not copies.
struct Face_File {
    void* data = nullptr;
    std::size_t size = 0;
};
Face_File face_files[3];
constexpr std::size_t MAX_FONT_FILE = 64u << 20;

// Maps the font file at path into *file; false (nothing mapped) when it is
// no regular file of 1 byte to MAX_FONT_FILE bytes or cannot be mapped.
bool Map_Face_File(const std::string& path, Face_File* file) {
    Wt_Regular why;
    const int fd = Wt_Open_Regular(path, MAX_FONT_FILE, &why);
    if (fd < 0) return false;
    struct stat st;
    void* data = MAP_FAILED;
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (data == MAP_FAILED) return false;
    file->data = data;
    file->size = static_cast<std::size_t>(st.st_size);
    return true;
}

void Unmap_Face_File(Face_File* file) {
    if (file->data) munmap(file->data, file->size);
    *file = Face_File();
}
int load_state = 0;  // 0 not tried, 1 loaded, -1 failed
Raster_Font fonts[NFONTS];
int current_code = FONT_STANDARD;
int current_spec = 0;
std::vector<int> font_stack;

double g_angle = M_PI;
double g_height = 12.0;
double g_expansion = 1.0;
double g_spacing = 0.0;

int Spec_Index(int code) {
    int base = code & 0xFFFF;
    for (int i = 0; i < NFONTS; ++i)
        if (FONTS[i].code == base) return i;
    return 0;
}

bool Fonts_Loaded() {
    if (load_state == 0) Init_RFont();
    return load_state == 1;
}

bool Draws_Nothing(unsigned char b) { return b < 0x20 && b != 0x14 && b != 0x15; }

FT_UInt Glyph_Index(FT_Face face, unsigned char b) {
    FT_UInt idx = FT_Get_Char_Index(face, cp437::Display(b));
    return idx;
}

void Prepare_Font(int font_no) {
    Raster_Font& f = fonts[font_no];
    if (f.ready || !Fonts_Loaded()) return;
    FT_Face face = faces[FONTS[font_no].face];
    FT_Set_Transform(face, nullptr, nullptr);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(FONTS[font_no].pixels));
    f.ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    f.descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    f.ready = true;
}

const Glyph& Raster_Glyph(int font_no, unsigned char b) {
    Raster_Font& f = fonts[font_no];
    Glyph& g = f.glyphs[b];
    if (g.ready) return g;
    g.ready = true;
    if (Draws_Nothing(b) || !Fonts_Loaded()) return g;
    FT_Face face = faces[FONTS[font_no].face];
    FT_Set_Transform(face, nullptr, nullptr);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(FONTS[font_no].pixels));
    if (FT_Load_Glyph(face, Glyph_Index(face, b), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return g;
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        g.w = static_cast<int>(slot->bitmap.width);
        g.h = static_cast<int>(slot->bitmap.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.bits.assign(static_cast<std::size_t>(g.w) * g.h, 0);
        for (int j = 0; j < g.h; ++j) {
            const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(j) * slot->bitmap.pitch;
            for (int i = 0; i < g.w; ++i)
                g.bits[static_cast<std::size_t>(j) * g.w + i] = (row[i / 8] >> (7 - i % 8)) & 1;
        }
    }
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    return g;
}

void Update_Metrics() {
    Prepare_Font(current_spec);
    const Raster_Font& f = fonts[current_spec];
    RFONT_HEIGHT = f.ascent + f.descent;
    int zero = Raster_Glyph(current_spec, '0').advance;
    RFONT_SPACE = 1;
    RFONT_WIDTH = zero > 1 ? zero - 1 : 6;
}

int Text_Length(const char* text, int length) {
    if (!text) return 0;
    int n = 0;
    while ((length < 0 || n < length) && text[n] != '\0') ++n;
    return n;
}

int Raster_Width(int font_no, const unsigned char* s, int n) {
    int w = 0;
    for (int i = 0; i < n; ++i) w += Raster_Glyph(font_no, s[i]).advance;
    return w;
}

// Screen offset of a point (du along the text, dv down from the baseline)
// for orientation 0 (0), 1 (256), 2 (512), 3 (1024).
void Turn(int orient, long du, long dv, long* dx, long* dy) {
    switch (orient) {
        case 1: *dx = dv; *dy = -du; break;
        case 2: *dx = -du; *dy = -dv; break;
        case 3: *dx = -dv; *dy = du; break;
        default: *dx = du; *dy = dv; break;
    }
}

int Orientation_Of(int flags) {
    if (flags & 1024) return 3;
    if (flags & 512) return 2;
    if (flags & 256) return 1;
    return 0;
}

// Origin of a text whose box (relative to the origin) is bx1..bx2, by1..by2,
// placed in the rectangle by the low byte of the flags.
void Place(int flags, int x1, int y1, int x2, int y2, double bx1, double by1, double bx2, double by2,
           double* ox, double* oy) {
    int p = flags & 0xFF;
    if (p < 200) {
        *ox = x1;
        *oy = y1;
        return;
    }
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int h = (p - 200) & 3, v = (p - 200) & 12;
    if (h == 2) *ox = (x1 + x2) / 2.0 - (bx1 + bx2) / 2.0;
    else if (h == 3) *ox = x2 - bx2;
    else *ox = x1 - bx1;
    if (v == 8) *oy = (y1 + y2) / 2.0 - (by1 + by2) / 2.0;
    else if (v == 4) *oy = y2 - by2;
    else *oy = y1 - by1;
}

// Runs a drawing with the viewport narrowed to the rectangle when it has an
// area and the flags place the text in it.
template <typename F>
void With_Box_Clip(int flags, int x1, int y1, int x2, int y2, F draw) {
    if ((flags & 0xFF) < 200 || x1 == x2 || y1 == y2) {
        draw();
        return;
    }
    int a, b, c, d;
    pxQVwp(&a, &b, &c, &d);
    int nx1 = std::max(std::min(x1, x2), a), ny1 = std::max(std::min(y1, y2), b);
    int nx2 = std::min(std::max(x1, x2), c), ny2 = std::min(std::max(y1, y2), d);
    if (nx1 <= nx2 && ny1 <= ny2) {
        pxView(nx1, ny1, nx2, ny2);
        draw();
    }
    pxView(a, b, c, d);
}

void Draw_Raster(int ox, int oy, int orient, const unsigned char* s, int n) {
    int colour = GetRWBColor(pxQFgc());
    long pen = 0;
    for (int k = 0; k < n; ++k) {
        const Glyph& g = Raster_Glyph(current_spec, s[k]);
        for (int j = 0; j < g.h; ++j)
            for (int i = 0; i < g.w; ++i) {
                if (!g.bits[static_cast<std::size_t>(j) * g.w + i]) continue;
                long dx, dy;
                Turn(orient, pen + g.left + i, j - g.top, &dx, &dy);
                long x = ox + dx, y = oy + dy;
                if (x < -1 || y < -1 || x > 1L << 30 || y > 1L << 30) continue;
                Wt_Put_Pixel(static_cast<int>(x), static_cast<int>(y), colour);
            }
        pen += g.advance;
    }
}

// ---- Graphic text ----

FT_Face Graphic_Face() {
    if (!Fonts_Loaded()) return nullptr;
    FT_Face face = faces[SANS];
    FT_Set_Transform(face, nullptr, nullptr);
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(g_height * 64.0)), 72, 72);
    return face;
}

double Graphic_Advance(FT_Face face, unsigned char b) {
    if (Draws_Nothing(b)) return 0.0;
    if (FT_Load_Glyph(face, Glyph_Index(face, b), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return 0.0;
    return face->glyph->advance.x / 64.0 * g_expansion;
}

struct Graphic_Layout {
    std::vector<double> pen;  // start of every character along the baseline
    double width = 0, ascent = 0, descent = 0;
};

Graphic_Layout Lay_Out(FT_Face face, const unsigned char* s, int n) {
    Graphic_Layout l;
    l.ascent = face->size->metrics.ascender / 64.0;
    l.descent = -face->size->metrics.descender / 64.0;
    double u = 0;
    for (int k = 0; k < n; ++k) {
        l.pen.push_back(u);
        u += Graphic_Advance(face, s[k]);
        if (k + 1 < n) u += g_spacing * g_height;
    }
    l.width = u;
    return l;
}

}  // namespace

// ---- Fonts --------------------------------------------------------------------

int Init_RFont() {
    if (load_state == 1) return 0;
    const char* env = RWBGetEnv("WT_FONT_DIR");
    std::string dir = (env && *env) ? env : DEFAULT_FONT_DIR;
    if (!library && FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "FEHLER: Die Schriftbibliothek FreeType lässt sich nicht starten; "
                             "Texte werden nicht gezeigt.\n");
        load_state = -1;
        return 1;
    }
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        if (faces[i]) continue;
        std::string path = dir + "/" + FACE_FILES[i];
        Unmap_Face_File(&face_files[i]);
        const bool read = Map_Face_File(path, &face_files[i]);
        if (!read || FT_New_Memory_Face(library, static_cast<const FT_Byte*>(face_files[i].data),
                                        static_cast<FT_Long>(face_files[i].size), 0, &faces[i]) != 0) {
            faces[i] = nullptr;
            Unmap_Face_File(&face_files[i]);
            std::fprintf(stderr, "FEHLER: Die Schriftdatei \"%s\" fehlt oder ist unlesbar; "
                                 "Texte werden nicht gezeigt.\n", path.c_str());
            ok = false;
        }
    }
    load_state = ok ? 1 : -1;
    if (ok) {
        for (Raster_Font& f : fonts) f = Raster_Font();
        Update_Metrics();
    }
    return ok ? 0 : 1;
}

void Set_RFont(int font) {
    current_code = font;
    current_spec = Spec_Index(font);
    Update_Metrics();
}

void pxSFnt(int font) { Set_RFont(font); }

int Pop_RFont(int font) {
    int previous = current_code;
    if (font_stack.size() < MAX_FONT_STACK) font_stack.push_back(previous);
    Set_RFont(font);
    return previous;
}

int Push_RFont() {
    if (!font_stack.empty()) {
        int code = font_stack.back();
        font_stack.pop_back();
        Set_RFont(code);
    }
    return current_code;
}

int Wt_Current_Font() { return current_code; }

void Wt_Fonts_Unload() {
    for (FT_Face& f : faces) {
        if (f) FT_Done_Face(f);
        f = nullptr;
    }
    for (Face_File& file : face_files) Unmap_Face_File(&file);
    for (Raster_Font& f : fonts) f = Raster_Font();
    load_state = 0;
}

void Wt_Fonts_Reset() {
    font_stack.clear();
    g_angle = M_PI;
    g_height = 12.0;
    g_expansion = 1.0;
    g_spacing = 0.0;
    current_code = FONT_STANDARD;
    current_spec = Spec_Index(FONT_STANDARD);
    if (load_state == 1) Update_Metrics();
}

// ---- Raster text ----------------------------------------------------------------

void pxText(int x, int y, const char* text, int length) {
    int n = Text_Length(text, length);
    if (n == 0 || !Fonts_Loaded()) return;
    Draw_Raster(x, y, 0, reinterpret_cast<const unsigned char*>(text), n);
}

void pxQTxX(const char* text, int length, int* x1, int* y1, int* x2, int* y2) {
    int n = Text_Length(text, length);
    Prepare_Font(current_spec);
    const Raster_Font& f = fonts[current_spec];
    int w = (n > 0 && Fonts_Loaded()) ? Raster_Width(current_spec, reinterpret_cast<const unsigned char*>(text), n) : 0;
    if (x1) *x1 = 0;
    if (y1) *y1 = -f.ascent;
    if (x2) *x2 = w;
    if (y2) *y2 = f.descent;
}

bool Wt_Text_Ink(const char* text, int length, int* top, int* bottom) {
    int n = Text_Length(text, length);
    if (n == 0 || !Fonts_Loaded()) return false;
    Prepare_Font(current_spec);
    bool any = false;
    int t = 0, b = 0;
    for (int k = 0; k < n; ++k) {
        const Glyph& g = Raster_Glyph(current_spec, static_cast<unsigned char>(text[k]));
        for (int j = 0; j < g.h; ++j)
            for (int i = 0; i < g.w; ++i) {
                if (!g.bits[static_cast<std::size_t>(j) * g.w + i]) continue;
                const int row = j - g.top;
                t = any ? std::min(t, row) : row;
                b = any ? std::max(b, row) : row;
                any = true;
            }
    }
    if (!any) return false;
    if (top) *top = t;
    if (bottom) *bottom = b;
    return true;
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int flags) {
    int n = Text_Length(text, length);
    if (n == 0 || !Fonts_Loaded()) return;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    Prepare_Font(current_spec);
    const Raster_Font& f = fonts[current_spec];
    int orient = Orientation_Of(flags);
    long w = Raster_Width(current_spec, s, n);
    long cx[4], cy[4];
    Turn(orient, 0, -f.ascent, &cx[0], &cy[0]);
    Turn(orient, w - 1, -f.ascent, &cx[1], &cy[1]);
    Turn(orient, 0, f.descent - 1, &cx[2], &cy[2]);
    Turn(orient, w - 1, f.descent - 1, &cx[3], &cy[3]);
    double bx1 = *std::min_element(cx, cx + 4), bx2 = *std::max_element(cx, cx + 4);
    double by1 = *std::min_element(cy, cy + 4), by2 = *std::max_element(cy, cy + 4);
    double ox, oy;
    Place(flags, x1, y1, x2, y2, bx1, by1, bx2, by2, &ox, &oy);
    int ix = static_cast<int>(std::floor(ox + 0.5)), iy = static_cast<int>(std::floor(oy + 0.5));
    With_Box_Clip(flags, x1, y1, x2, y2, [&] { Draw_Raster(ix, iy, orient, s, n); });
}

int Wt_Glyph_Pixels(unsigned char byte) {
    if (!Fonts_Loaded()) return 0;
    const Glyph& g = Raster_Glyph(current_spec, byte);
    return static_cast<int>(std::count(g.bits.begin(), g.bits.end(), 1));
}

// ---- Graphic text ----------------------------------------------------------------

void pxOrnt(double angle, double /*path*/) {
    if (std::isfinite(angle)) g_angle = angle;
}

void pxChH(double height) {
    if (std::isfinite(height)) g_height = std::clamp(height, 1.0, 1000.0);
}

void pxExpF(double factor) {
    if (std::isfinite(factor)) g_expansion = std::clamp(factor, 0.05, 20.0);
}

void pxSpac(double spacing) {
    if (std::isfinite(spacing)) g_spacing = std::clamp(spacing, -1.0, 10.0);
}

void pxQGTX(const char* text, int length, int* x1, int* y1, int* x2, int* y2) {
    int n = Text_Length(text, length);
    FT_Face face = Graphic_Face();
    Graphic_Layout l;
    if (face) l = Lay_Out(face, reinterpret_cast<const unsigned char*>(text), n);
    if (x1) *x1 = 0;
    if (y1) *y1 = -static_cast<int>(std::lround(l.ascent));
    if (x2) *x2 = static_cast<int>(std::lround(l.width));
    if (y2) *y2 = static_cast<int>(std::lround(l.descent));
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int flags) {
    int n = Text_Length(text, length);
    FT_Face face = Graphic_Face();
    if (n == 0 || !face) return;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    Graphic_Layout l = Lay_Out(face, s, n);
    const double theta = M_PI - g_angle;
    const double dx = std::cos(theta), dy = -std::sin(theta);  // along the baseline
    const double nx = std::sin(theta), ny = std::cos(theta);   // down from it
    double cu[4] = {0, l.width, 0, l.width}, cv[4] = {-l.ascent, -l.ascent, l.descent, l.descent};
    double bx1 = 1e300, by1 = 1e300, bx2 = -1e300, by2 = -1e300;
    for (int i = 0; i < 4; ++i) {
        double px = cu[i] * dx + cv[i] * nx, py = cu[i] * dy + cv[i] * ny;
        bx1 = std::min(bx1, px);
        bx2 = std::max(bx2, px);
        by1 = std::min(by1, py);
        by2 = std::max(by2, py);
    }
    double ox, oy;
    Place(flags, x1, y1, x2, y2, bx1, by1, bx2, by2, &ox, &oy);
    const int colour = GetRWBColor(pxQFgc());
    FT_Matrix m;
    m.xx = static_cast<FT_Fixed>(std::lround(g_expansion * std::cos(theta) * 65536.0));
    m.xy = static_cast<FT_Fixed>(std::lround(-std::sin(theta) * 65536.0));
    m.yx = static_cast<FT_Fixed>(std::lround(g_expansion * std::sin(theta) * 65536.0));
    m.yy = static_cast<FT_Fixed>(std::lround(std::cos(theta) * 65536.0));
    With_Box_Clip(flags, x1, y1, x2, y2, [&] {
        for (int k = 0; k < n; ++k) {
            if (Draws_Nothing(s[k])) continue;
            double px = ox + l.pen[static_cast<std::size_t>(k)] * dx;
            double py = oy + l.pen[static_cast<std::size_t>(k)] * dy;
            if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > 1e7 || std::fabs(py) > 1e7) continue;
            double fx = std::floor(px), fy = std::floor(py);
            FT_Vector delta;
            delta.x = static_cast<FT_Pos>(std::lround((px - fx) * 64.0));
            delta.y = static_cast<FT_Pos>(std::lround(-(py - fy) * 64.0));
            FT_Set_Transform(face, &m, &delta);
            FT_Error err = FT_Load_Glyph(face, Glyph_Index(face, s[k]),
                                         FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_HINTING);
            if (err != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) continue;
            const FT_Bitmap& bm = face->glyph->bitmap;
            const int left = face->glyph->bitmap_left, top = face->glyph->bitmap_top;
            for (unsigned j = 0; j < bm.rows; ++j) {
                const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(j) * bm.pitch;
                for (unsigned i = 0; i < bm.width; ++i)
                    if ((row[i / 8] >> (7 - i % 8)) & 1)
                        Wt_Put_Pixel(static_cast<int>(fx) + left + static_cast<int>(i),
                                     static_cast<int>(fy) - top + static_cast<int>(j), colour);
            }
        }
    });
    FT_Set_Transform(face, nullptr, nullptr);
}
