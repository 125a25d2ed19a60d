// Renderer of output lists to PDF and PNG pages with cairo (see olipdf.h).
#include "output/olipdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "output/olimarkup.h"
#include "output/olipicture.h"
#include "output/plotread.h"
#include "platform/cp437.h"
#include "platform/heap.h"
#include "platform/regfile.h"
#include "platform/rwbenv.h"
#include "support/atomfile.h"
#include "support/textread.h"

namespace {

constexpr double CM = OLI_PT_PER_CM;
constexpr double MONO_ADVANCE = 0.6021;  // advance of DejaVu Sans Mono per point of size
constexpr double SANS_AVERAGE = 0.50;    // mean advance of running DejaVu Sans text
constexpr const char* SANS = "DejaVu Sans";
constexpr const char* MONO = "DejaVu Sans Mono";

// ---- The fonts' faces -----------------------------------------------------
// The faces are made from the DejaVu files with FreeType, from the directory
// the screen's fonts come from (WT_FONT_DIR, else the system's DejaVu
// directory): no font configuration is read for them. A slanted or bold
// face without its file is made from the upright or regular one; a face
// that has neither is the system's font of the family (through cairo's own
// choice) and is reported in the rendering's report.

constexpr const char* DEFAULT_FONT_DIR = "/usr/share/fonts/truetype/dejavu";

struct Face_File {
    const char* family;
    bool italic, bold;
    const char* file;
};
constexpr Face_File FACE_FILES[] = {
    {SANS, false, false, "DejaVuSans.ttf"},
    {SANS, false, true, "DejaVuSans-Bold.ttf"},
    {SANS, true, false, "DejaVuSans-Oblique.ttf"},
    {SANS, true, true, "DejaVuSans-BoldOblique.ttf"},
    {MONO, false, false, "DejaVuSansMono.ttf"},
    {MONO, false, true, "DejaVuSansMono-Bold.ttf"},
    {MONO, true, false, "DejaVuSansMono-Oblique.ttf"},
    {MONO, true, true, "DejaVuSansMono-BoldOblique.ttf"},
};
constexpr int FACE_COUNT = static_cast<int>(sizeof FACE_FILES / sizeof FACE_FILES[0]);

std::mutex Faces_Mutex;
bool Faces_Opened = false;
FT_Library Faces_Library = nullptr;
cairo_font_face_t* Faces[FACE_COUNT] = {};
std::vector<std::string> Faces_Missing;  // the files not opened (UTF-8 paths)

// A face's file mapped as FreeType reads it, and the face.
struct Mapped_Face {
    FT_Face face = nullptr;
    void* data = nullptr;
    std::size_t size = 0;
};
const cairo_user_data_key_t FT_FACE_KEY = {};
constexpr std::uint64_t MAX_FACE_FILE = 64u << 20;

void Done_Mapped_Face(void* mapped) {
    Mapped_Face* m = static_cast<Mapped_Face*>(mapped);
    if (m->face) FT_Done_Face(m->face);
    if (m->data) munmap(m->data, m->size);
    delete m;
}

// The face of the file, when it is a regular file FreeType reads (a FIFO or
// a device under the name is refused at once, never waited on).
Mapped_Face* Map_Face(const std::string& path) {
    Wt_Regular why;
    const int fd = Wt_Open_Regular(path, MAX_FACE_FILE, &why);
    if (fd < 0) return nullptr;
    struct stat st;
    void* data = MAP_FAILED;
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (data == MAP_FAILED) return nullptr;
    Mapped_Face* m = new Mapped_Face{nullptr, data, static_cast<std::size_t>(st.st_size)};
    if (FT_New_Memory_Face(Faces_Library, static_cast<const FT_Byte*>(data), static_cast<FT_Long>(m->size), 0,
                           &m->face) != 0) {
        m->face = nullptr;
        Done_Mapped_Face(m);
        return nullptr;
    }
    return m;
}

// The index of the face of the family in the style (-1: none).
int Face_Index(const char* family, bool italic, bool bold) {
    for (int i = 0; i < FACE_COUNT; ++i)
        if (std::strcmp(FACE_FILES[i].family, family) == 0 && FACE_FILES[i].italic == italic &&
            FACE_FILES[i].bold == bold)
            return i;
    return -1;
}

// cairo's face of the file's face, slanted or emboldened by cairo as
// synthesize asks; nullptr when the file cannot be read.
cairo_font_face_t* Make_Face(const std::string& path, int synthesize) {
    Mapped_Face* mapped = Map_Face(path);
    if (!mapped) return nullptr;
    cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(mapped->face, 0);
    // The FreeType face and its file live as long as cairo's face does.
    if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(made, &FT_FACE_KEY, mapped, Done_Mapped_Face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(made);
        Done_Mapped_Face(mapped);
        return nullptr;
    }
    if (synthesize) cairo_ft_font_face_set_synthesize(made, static_cast<unsigned>(synthesize));
    return made;
}

// Opens every face once (under Faces_Mutex). A slanted or bold face whose
// file is not installed (the oblique ones come in a package of their own)
// is the upright or regular face of its family slanted or emboldened, as
// the system's font configuration would give it; only a face that has
// neither is missing.
void Open_Faces_Locked() {
    if (Faces_Opened) return;
    Faces_Opened = true;
    const char* env = RWBGetEnv("WT_FONT_DIR");
    const std::string dir = env && *env ? env : DEFAULT_FONT_DIR;
    if (!Faces_Library && FT_Init_FreeType(&Faces_Library) != 0) {
        for (const Face_File& f : FACE_FILES) Faces_Missing.push_back(dir + "/" + f.file);
        return;
    }
    for (int i = 0; i < FACE_COUNT; ++i) {
        const Face_File& f = FACE_FILES[i];
        cairo_font_face_t* made = Make_Face(dir + "/" + f.file, 0);
        if (!made && f.italic)
            made = Make_Face(dir + "/" + FACE_FILES[Face_Index(f.family, false, f.bold)].file,
                             CAIRO_FT_SYNTHESIZE_OBLIQUE);
        if (!made && f.bold)
            made = Make_Face(dir + "/" + FACE_FILES[Face_Index(f.family, false, false)].file,
                             CAIRO_FT_SYNTHESIZE_BOLD | (f.italic ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0));
        if (!made) {
            Faces_Missing.push_back(dir + "/" + f.file);
            continue;
        }
        Faces[i] = made;
    }
}

// The face of the family (SANS or MONO) in the style, opened on first use;
// nullptr when its file could not be opened.
cairo_font_face_t* Face_Of(const char* family, bool italic, bool bold) {
    std::lock_guard<std::mutex> lock(Faces_Mutex);
    Open_Faces_Locked();
    const int i = Face_Index(family, italic, bold);
    return i >= 0 ? Faces[i] : nullptr;
}

// Makes the face of the family in the style the context's font.
void Use_Face(cairo_t* cr, const char* family, bool italic, bool bold) {
    if (cairo_font_face_t* face = Face_Of(family, italic, bold)) {
        cairo_set_font_face(cr, face);
        return;
    }
    cairo_select_font_face(cr, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// Says in the report which font files are missing (once per rendering).
void Report_Missing_Faces(Oli_Render_Report* report) {
    if (!report) return;
    std::vector<std::string> missing;
    {
        std::lock_guard<std::mutex> lock(Faces_Mutex);
        Open_Faces_Locked();
        missing = Faces_Missing;
    }
    for (const std::string& path : missing) {
        const std::string w = OLI_FONT_UNREAD_WARNING + cp437::From_Utf8(path) +
                              " - an ihrer Stelle steht eine Schrift des Systems."_cp;
        if (std::find(report->warnings.begin(), report->warnings.end(), w) != report->warnings.end()) continue;
        report->warnings.push_back(w);
        if (report->code == OLI_RENDER_OK) {
            report->code = OLI_RENDER_WARNING;
            report->message = w;
        }
    }
}

// Page positions and lengths are held to a range cairo draws safely (a
// stray value of a damaged file must not stop the rest of the document).
constexpr double MAX_PT = 2000.0;
// Largest magnitude of a whole-number operand (style, pattern, count).
constexpr int OLI_MAX_STYLE = 1000000;
double Page_Pt(double v) {
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, -100000.0, 100000.0);
}

// Characters per line of the text kinds 0..10; any other kind 96.
constexpr int CHARS_PER_LINE[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

int Chars_Per_Line(int kind) {
    return kind >= 0 && kind <= 10 ? CHARS_PER_LINE[kind] : 96;
}
// Font size of running text of a kind: its characters fill the text width.
double Sans_Size(int kind) { return OLI_TEXT_W / (Chars_Per_Line(kind) * SANS_AVERAGE); }

// ---- Fill patterns -------------------------------------------------------
// Typical values: eight grey tones, then eight spacings (3.0 .. 0.6 mm) of
// each of hatching 45°, hatching 135°, cross-hatching, horizontal lines,
// vertical lines, square grid and dots.
enum Fill_Kind { FILL_SOLID, FILL_HATCH, FILL_CROSS, FILL_DOTS };
struct Fill_Def {
    int kind;
    double angle;     // degrees, counter-clockwise on paper
    double spacing;   // mm between lines (dots)
    double grey;      // solid: 0 the full colour .. 1 white
    double width_mm;  // lines and dots
};
constexpr double FILL_SPACINGS[8] = {3.0, 2.5, 2.0, 1.6, 1.3, 1.0, 0.8, 0.6};
constexpr double FILL_GREYS[8] = {0.92, 0.84, 0.75, 0.65, 0.55, 0.42, 0.28, 0.0};
constexpr double FILL_LINE_MM = 0.35 / CM * 10.0;  // 0.35 pt

Fill_Def Fill_Definition(int n) {
    if (n < 1 || n > OLI_FILL_PATTERNS) return {FILL_SOLID, 0, 0, 1.0, 0};
    int group = (n - 1) / 8, step = (n - 1) % 8;
    double s = FILL_SPACINGS[step];
    switch (group) {
    case 0: return {FILL_SOLID, 0, 0, FILL_GREYS[step], 0};
    case 1: return {FILL_HATCH, 45, s, 0, FILL_LINE_MM};
    case 2: return {FILL_HATCH, 135, s, 0, FILL_LINE_MM};
    case 3: return {FILL_CROSS, 45, s, 0, FILL_LINE_MM};
    case 4: return {FILL_HATCH, 0, s, 0, FILL_LINE_MM};
    case 5: return {FILL_HATCH, 90, s, 0, FILL_LINE_MM};
    case 6: return {FILL_CROSS, 0, s, 0, FILL_LINE_MM};
    default: return {FILL_DOTS, 0, s, 0, FILL_LINE_MM};
    }
}

// Lines (or dots) of a filling in the colour over the current clip, their
// spacing and width in mm times scale (1 at true size). Drawn as strokes,
// not as a tiled pattern, so that every viewer and printer shows them whole.
void Hatch(cairo_t* cr, const Fill_Def& def, double r, double g, double b, double scale) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    if (!(x2 > x1) || !(y2 > y1)) return;
    double s = std::max(0.5, def.spacing * scale * CM / 10.0);
    double w = std::clamp(def.width_mm * scale * CM / 10.0, 0.25, MAX_PT);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, w);
    if (def.kind == FILL_DOTS) {
        for (double y = std::floor(y1 / s) * s + s / 2; y < y2 + s; y += s)
            for (double x = std::floor(x1 / s) * s + s / 2; x < x2 + s; x += s) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, w + 0.1 * s, 0, 2 * M_PI);
            }
        cairo_fill(cr);
        return;
    }
    std::vector<double> angles = {def.angle};
    if (def.kind == FILL_CROSS) angles.push_back(def.angle + 90.0);
    for (double angle : angles) {
        // Direction of the lines on the page (y runs down) and their normal.
        double a = angle * M_PI / 180.0;
        double dx = std::cos(a), dy = -std::sin(a), nx = -dy, ny = dx;
        double p_lo = HUGE_VAL, p_hi = -HUGE_VAL, q_lo = HUGE_VAL, q_hi = -HUGE_VAL;
        for (double cx : {x1, x2})
            for (double cy : {y1, y2}) {
                p_lo = std::min(p_lo, cx * nx + cy * ny);
                p_hi = std::max(p_hi, cx * nx + cy * ny);
                q_lo = std::min(q_lo, cx * dx + cy * dy);
                q_hi = std::max(q_hi, cx * dx + cy * dy);
            }
        for (double p = std::floor(p_lo / s) * s + s / 2; p <= p_hi + s; p += s) {
            cairo_move_to(cr, nx * p + dx * q_lo, ny * p + dy * q_lo);
            cairo_line_to(cr, nx * p + dx * q_hi, ny * p + dy * q_hi);
        }
        cairo_stroke(cr);
    }
}

// ---- Renderer state -------------------------------------------------------

struct Margins {
    double left = 0.0, right = 0.0;  // points inside the text area
};

// Where the layout stands: everything the pages after it depend on.
struct Flow_State {
    int page = 1;               // current page (from 1)
    double y = OLI_TOP;         // next free position on the page
    bool page_used = false;     // something was drawn on the page
    Margins margins;
    std::vector<Margins> margin_stack;
    double slots[10] = {};
    int slot_pages[10] = {};
    // Columns: after a return to a stored position, blocks stand beside what
    // was written below that position; the lowest of the columns so far.
    bool columns = false;
    double column_bottom = 0.0;
    // Bottom of the last line of text drawn on the page: a move up ends there.
    double ink_bottom = 0.0;
    // The last line of a paragraph drawn (its page, baseline, bottom and the
    // right end of its ink), and a move up that asked to go into it: the
    // next line stands beside it, on its baseline, when it begins right of
    // that ink and nothing else came between (a mark in the right margin).
    int line_page = 0;
    double line_baseline = 0.0, line_bottom = 0.0, line_right = 0.0, line_height = 0.0;
    bool beside = false;
    double beside_y = 0.0;
    std::string entry;          // contents entry in effect (CP437, plain)
    std::string page_entry;     // the one the page's header shows
};

// A place where the layout can start again: a block (the plots count on
// after the blocks), inside it a paragraph and its line, a body row of a
// table or a band of a stripe graphic, with the state there.
struct Page_Start {
    std::size_t block = 0;
    std::size_t part = 0;       // paragraph, body row or band (0: the block's start)
    std::size_t line = 0;       // line of the paragraph
    double local = 0.0;         // the table's top on its page; the graphic's scale
    bool break_pending = false; // a page break waits for the block
    Flow_State state;
};

// What the layout of a table needs of all its rows, found once per table:
// its longest row (characters) and, per character column, whether some row
// shows a glyph there.
struct Table_Facts {
    int longest = 1;  // at least 1
    int widest = 0;   // 0 for a table without text
    std::vector<char> written;
};
using Table_Facts_Memo = std::map<const Oli_Table_Block*, Table_Facts>;

struct Renderer : Flow_State {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    bool pdf = true;
    int target_page = 0;        // PNG: the page written (from 1)
    double dpi = 72.0;
    std::string png_path;       // PNG: the file written ("" none)
    std::vector<std::uint32_t>* picture = nullptr;  // or the page's pixels (0xRRGGBB)
    int picture_w = 0, picture_h = 0;
    bool picture_copy = true;   // the pixels copied into picture, else only pointed at
    const std::uint32_t* picture_data = nullptr;
    int picture_stride = 0;     // pixels
    int picture_rows = 0;       // only the rows [0, picture_rows) of the page drawn (0: all)
    bool stop_after_target = false;  // a picture whose page count is not wanted
    int layout_until = 0;       // a layout pass that stops once this page is done (0: none)
    // A list read only in part: the blocks from this one on are not to be
    // laid out yet (those before it have all they look ahead to); reaching
    // it stops the pass (starved).
    std::size_t block_limit = SIZE_MAX;
    bool starved = false;
    bool png_written = false;
    bool png_failed = false;
    std::vector<int> outline;   // open bookmark levels (outline ids)
    // The outline entry of the current contents entry: the bookmarks and
    // plots after it stand below it (the root before the first entry).
    int outline_base = CAIRO_PDF_OUTLINE_ROOT;
    int total_pages = 0;        // pages of the whole document (0: not known)
    Oli_Render_Report* report = nullptr;
    // Laying out: the last place to start again from, and for each page
    // the place its layout starts from (starts[p - 1] for page p).
    std::vector<Page_Start>* starts = nullptr;
    Page_Start last;
    // Drawing from a kept page start (NULL: from the beginning); inside the
    // first block, the part to begin with until that block has taken it.
    const Page_Start* from = nullptr;
    const Page_Start* at = nullptr;
    // The tables' facts: the printout's, kept from picture to picture, or
    // the renderer's own.
    Table_Facts_Memo own_facts;
    Table_Facts_Memo* facts = &own_facts;
    // Heights of short paragraph blocks measured in this pass (the headings
    // ahead of a drawing or a table are measured from each block before
    // them): the width they were measured at and their height.
    std::map<const Oli_Block*, std::pair<double, double>> heading_heights;
    // Set by another thread: the drawing stops where it stands.
    const std::atomic<bool>* cancel = nullptr;
};

// Notes the place as the last one to start again from (only while the
// page starts are being kept).
void Mark(Renderer& r, std::size_t block, std::size_t part, std::size_t line, double local,
          bool break_pending = false) {
    if (!r.starts) return;
    r.last.block = block;
    r.last.part = part;
    r.last.line = line;
    r.last.local = local;
    r.last.break_pending = break_pending;
    r.last.state = static_cast<const Flow_State&>(r);
}

// The part of the block to start with (0, 0 for the whole block); the
// kept start is taken.
void Take_Start(Renderer& r, std::size_t* part, std::size_t* line, double* local) {
    *part = 0;
    *line = 0;
    if (!r.at) return;
    *part = r.at->part;
    *line = r.at->line;
    if (local) *local = r.at->local;
    r.at = nullptr;
}

void Warn(Renderer& r, int line, const std::string& text) {
    std::string w = "Zeile " + std::to_string(line) + ": " + text;
    if (r.report) {
        r.report->warnings.push_back(w);
        if (r.report->code == OLI_RENDER_OK) {
            r.report->code = OLI_RENDER_WARNING;
            r.report->line = line;
            r.report->message = w;
        }
    }
}

double Left(const Renderer& r) { return OLI_LEFT + r.margins.left; }
double Width(const Renderer& r) {
    return std::max(2.0 * CM, OLI_TEXT_W - r.margins.left - r.margins.right);
}

std::string Plain_Text(const std::string& cp437_text);

// Header and footer stand in the top and bottom margins, clear of the text
// area (OLI_TOP .. OLI_BOTTOM): the header's baseline and rule above its
// top, the footer's rule and baseline below its bottom line.
constexpr double HEAD_BASELINE = OLI_TOP - 0.75 * CM;
constexpr double HEAD_RULE = OLI_TOP - 0.5 * CM;
constexpr double FOOT_RULE = OLI_BOTTOM + 0.5 * CM;
constexpr double FOOT_BASELINE = OLI_BOTTOM + 0.95 * CM;
constexpr double HEAD_FOOT_SIZE = 8.0;

// The UTF-8 text as it fits into width points in the current font: whole,
// or cut after a character with "…" appended.
std::string Fitted(cairo_t* cr, const std::string& utf8, double width) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    if (e.x_advance <= width) return utf8;
    std::string cut = utf8;
    while (!cut.empty()) {
        std::size_t n = cut.size() - 1;  // the last character with its continuation bytes
        while (n > 0 && (static_cast<unsigned char>(cut[n]) & 0xC0) == 0x80) --n;
        cut.erase(n);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        std::string shown = cut + "\u2026";
        cairo_text_extents(cr, shown.c_str(), &e);
        if (e.x_advance <= width) return shown;
    }
    return "\u2026";
}

// The header line: the page's contents entry (the position and its title)
// over the text width, cut when longer, with a rule below; nothing on a
// page without an entry.
void Header(Renderer& r) {
    if (r.page_entry.empty()) return;
    cairo_t* cr = r.cr;
    cairo_save(cr);
    Use_Face(cr, SANS, false, false);
    cairo_set_font_size(cr, HEAD_FOOT_SIZE);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    std::string text = Fitted(cr, cp437::To_Utf8(r.page_entry), OLI_TEXT_W);
    cairo_move_to(cr, OLI_LEFT, HEAD_BASELINE);
    cairo_show_text(cr, text.c_str());
    cairo_set_line_width(cr, 0.4);
    cairo_move_to(cr, OLI_LEFT, HEAD_RULE);
    cairo_line_to(cr, OLI_LEFT + OLI_TEXT_W, HEAD_RULE);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The footer: a rule and "Seite n von m" at the right (m the pages of the
// whole document; "Seite n" while it is not known).
void Footer(Renderer& r) {
    cairo_t* cr = r.cr;
    cairo_save(cr);
    Use_Face(cr, SANS, false, false);
    cairo_set_font_size(cr, HEAD_FOOT_SIZE);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr, 0.4);
    cairo_move_to(cr, OLI_LEFT, FOOT_RULE);
    cairo_line_to(cr, OLI_LEFT + OLI_TEXT_W, FOOT_RULE);
    cairo_stroke(cr);
    std::string text = "Seite " + std::to_string(r.page);
    if (r.total_pages > 0) text += " von " + std::to_string(r.total_pages);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, OLI_LEFT + OLI_TEXT_W - e.x_advance, FOOT_BASELINE);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// Beyond the page wanted, a picture's rendering can stop.
bool Past_Target(const Renderer& r) {
    return (r.stop_after_target && r.page > r.target_page) || (r.layout_until > 0 && r.page > r.layout_until) ||
           (r.cancel && r.cancel->load(std::memory_order_relaxed));
}

// The rows of the picture's surface that the page is drawn into (all, or
// those of the clip above and one more) set white, straight in its memory:
// a paint through the clip costs several times as much on a new surface.
void White_Rows(Renderer& r) {
    cairo_surface_t* surface = r.surface;
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) {
        cairo_save(r.cr);
        cairo_set_source_rgb(r.cr, 1, 1, 1);
        cairo_paint(r.cr);
        cairo_restore(r.cr);
        return;
    }
    cairo_surface_flush(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int rows = r.picture_rows > 0 ? std::min(height, r.picture_rows + 2) : height;
    const int stride = cairo_image_surface_get_stride(surface);
    std::memset(cairo_image_surface_get_data(surface), 0xFF,
                static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows));
    cairo_surface_mark_dirty(surface);
}

// Pictures: only the page wanted is drawn; the others are laid out under
// an empty clip, which costs no drawing.
void Page_Clip(Renderer& r) {
    if (r.pdf) return;
    cairo_reset_clip(r.cr);
    if (r.page == r.target_page) {
        // Only the rows wanted: painted white and drawn into, the rest cut off.
        if (r.picture_rows > 0) {
            cairo_rectangle(r.cr, 0, 0, OLI_PAGE_W, (r.picture_rows + 1) * 72.0 / r.dpi);
            cairo_clip(r.cr);
        }
        White_Rows(r);
    } else {
        cairo_rectangle(r.cr, 0, 0, 0, 0);
        cairo_clip(r.cr);
    }
}

void Begin_Page(Renderer& r) {
    Page_Clip(r);
    r.y = OLI_TOP;
    r.page_used = false;
    r.columns = false;
    r.ink_bottom = OLI_TOP;
    r.page_entry = r.entry;
}

void End_Page(Renderer& r) {
    Header(r);
    Footer(r);
    if (r.pdf) {
        cairo_show_page(r.cr);
    } else if (r.page == r.target_page && !r.png_written) {
        cairo_surface_flush(r.surface);
        if (r.picture) {
            int w = cairo_image_surface_get_width(r.surface), h = cairo_image_surface_get_height(r.surface);
            int stride = cairo_image_surface_get_stride(r.surface);
            const unsigned char* data = cairo_image_surface_get_data(r.surface);
            r.picture_data = reinterpret_cast<const std::uint32_t*>(data);
            r.picture_stride = stride / 4;
            if (r.picture_copy) {
                r.picture->resize(static_cast<std::size_t>(w) * h);  // every pixel is written below
                for (int y = 0; y < h; ++y) {
                    const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
                    for (int x = 0; x < w; ++x) (*r.picture)[static_cast<std::size_t>(y) * w + x] = row[x] & 0xFFFFFF;
                }
            }
            r.picture_w = w;
            r.picture_h = h;
            r.png_written = true;
        } else if (cairo_surface_write_to_png(r.surface, r.png_path.c_str()) == CAIRO_STATUS_SUCCESS) {
            r.png_written = true;
        } else {
            r.png_failed = true;
        }
    }
}

void New_Page(Renderer& r) {
    End_Page(r);
    ++r.page;
    if (r.starts) r.starts->push_back(r.last);
    Begin_Page(r);
}

// Room for height points below y; a new page when it does not fit (unless
// the page is still empty).
void Need(Renderer& r, double height) {
    if (r.y + height > OLI_BOTTOM && r.page_used) New_Page(r);
}

// A move up (a negative relative position or a negative space between
// paragraphs) goes into the spacing below the last text, never over it;
// one that asked to go into the last line of a paragraph lets the next line
// stand beside that line when it stands clear of its ink.
void Move_Up(Renderer& r, double d) {
    const double wanted = r.y + d;
    r.y = std::max({OLI_TOP, wanted, std::min(r.y, r.ink_bottom)});
    r.beside = wanted < r.y && r.line_page == r.page && r.line_bottom == r.ink_bottom;
    r.beside_y = r.y;
}

// ---- Text ------------------------------------------------------------------

struct Text_Style {
    const char* face = SANS;
    double size = 10.0;
    bool italic = false;
};

void Select(cairo_t* cr, const Text_Style& style, unsigned attributes, double* size_out) {
    bool bold = attributes & (OLI_ATTR_BOLD | OLI_ATTR_HEADING | OLI_ATTR_HEAD_UNDERLINE);
    Use_Face(cr, style.face, style.italic, bold);
    double size = style.size;
    if (attributes & (OLI_ATTR_INDEX | OLI_ATTR_EXPONENT | OLI_ATTR_SYMBOL_INDEX)) size *= 0.7;
    cairo_set_font_size(cr, size);
    if (size_out) *size_out = size;
}

double Rise(const Text_Style& style, unsigned attributes) {
    if (attributes & OLI_ATTR_EXPONENT) return -0.38 * style.size;
    if (attributes & (OLI_ATTR_INDEX | OLI_ATTR_SYMBOL_INDEX)) return 0.2 * style.size;
    return 0.0;
}

// A piece of a laid-out line.
struct Piece {
    int kind = OLI_SPAN_TEXT;  // OLI_SPAN_TEXT, OLI_SPAN_LINE, OLI_SPAN_RECT
    unsigned attributes = 0;
    std::string utf8;
    double x = 0.0, width = 0.0;
    bool space = false;        // a blank between words
    Oli_Span object;
};

// The advances a drawing context has measured, kept with the context (a
// pass measures the same words again and again: the layout looks ahead,
// every line of a table). Keyed by the font, its size, the context's
// transformation and the text.
struct Advance_Memo {
    std::unordered_map<std::string, double> widths;
    std::string key;  // the key being built
};
const cairo_user_data_key_t ADVANCE_MEMO_KEY = {};
void Free_Advance_Memo(void* memo) { delete static_cast<Advance_Memo*>(memo); }

Advance_Memo* Memo_Of(cairo_t* cr) {
    void* memo = cairo_get_user_data(cr, &ADVANCE_MEMO_KEY);
    if (memo) return static_cast<Advance_Memo*>(memo);
    Advance_Memo* made = new Advance_Memo;
    if (cairo_set_user_data(cr, &ADVANCE_MEMO_KEY, made, Free_Advance_Memo) != CAIRO_STATUS_SUCCESS) {
        delete made;
        return nullptr;
    }
    return made;
}

// The advance of the text in the style; the font is not left selected
// (whoever draws selects it).
double Advance(cairo_t* cr, const Text_Style& style, unsigned attributes, const std::string& utf8) {
    Advance_Memo* memo = Memo_Of(cr);
    if (memo) {
        const bool bold = attributes & (OLI_ATTR_BOLD | OLI_ATTR_HEADING | OLI_ATTR_HEAD_UNDERLINE);
        const bool small = attributes & (OLI_ATTR_INDEX | OLI_ATTR_EXPONENT | OLI_ATTR_SYMBOL_INDEX);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        const double numbers[] = {style.size, m.xx, m.yx, m.xy, m.yy};
        std::string& key = memo->key;
        key.assign(style.face);
        key.push_back(static_cast<char>((style.italic ? 1 : 0) | (bold ? 2 : 0) | (small ? 4 : 0)));
        key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
        key.append(utf8);
        auto found = memo->widths.find(key);
        if (found != memo->widths.end()) return found->second;
    }
    Select(cr, style, attributes, nullptr);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    if (memo) memo->widths.emplace(memo->key, e.x_advance);
    return e.x_advance;
}

// Splits spans into words and blanks (text) and keeps objects and tabs.
std::vector<Piece> Pieces(cairo_t* cr, const Text_Style& style, const std::vector<Oli_Span>& spans) {
    std::vector<Piece> out;
    for (const Oli_Span& s : spans) {
        if (s.kind == OLI_SPAN_TEXT) {
            std::string text = cp437::To_Utf8(s.text);
            unsigned attributes = s.attributes;
            if ((attributes & OLI_ATTR_EXPONENT) && (s.text == "2" || s.text == "3")) {
                text = s.text == "2" ? "\u00B2" : "\u00B3";  // squared and cubed units as their signs
                attributes &= ~OLI_ATTR_EXPONENT;
            }
            std::size_t i = 0;
            while (i < text.size()) {
                bool blank = text[i] == ' ';
                std::size_t j = i;
                while (j < text.size() && (text[j] == ' ') == blank) ++j;
                Piece p;
                p.attributes = attributes;
                p.utf8 = text.substr(i, j - i);
                p.space = blank;
                p.width = Advance(cr, style, attributes, p.utf8);
                out.push_back(p);
                i = j;
            }
        } else if (s.kind == OLI_SPAN_TAB || s.kind == OLI_SPAN_BREAK || s.kind == OLI_SPAN_LINE ||
                   s.kind == OLI_SPAN_RECT) {
            Piece p;
            p.kind = s.kind;
            p.object = s;
            out.push_back(p);
        }
    }
    return out;
}

void Set_Rgb_Code(cairo_t* cr, int colour) {
    unsigned c = static_cast<unsigned>(colour);
    if (c <= 0xFFF)
        cairo_set_source_rgb(cr, ((c >> 8) & 15) / 15.0, ((c >> 4) & 15) / 15.0, (c & 15) / 15.0);
    else
        cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
}

// Draws one laid-out line whose top is at top; left and width give the
// line's extent for the embedded objects.
void Draw_Line(cairo_t* cr, const Text_Style& style, const std::vector<Piece>& line, double left,
               double width, double top, double height) {
    double baseline = top + 0.78 * height;
    for (const Piece& p : line) {  // backgrounds first
        if (p.kind != OLI_SPAN_RECT) continue;
        Set_Rgb_Code(cr, p.object.colour);
        if (p.object.whole_line)
            cairo_rectangle(cr, left, top, width, height);
        else
            cairo_rectangle(cr, left + p.object.x1 * width, top + p.object.y1 * height,
                            (p.object.x2 - p.object.x1) * width, (p.object.y2 - p.object.y1) * height);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Piece& p : line) {
        if (p.kind == OLI_SPAN_LINE) {
            cairo_set_line_width(cr, 0.5);
            double x1 = p.object.open_start ? left : left + p.object.x1 * width;
            double y1 = p.object.open_start ? top : top + p.object.y1 * height;
            double x2 = p.object.x2 > 0 ? left + p.object.x2 * width : left + width;
            double y2 = top + p.object.y2 * height;
            cairo_move_to(cr, x1, y1);
            cairo_line_to(cr, x2, y2);
            cairo_stroke(cr);
            continue;
        }
        if (p.kind != OLI_SPAN_TEXT || p.utf8.empty()) continue;
        double size = 0;
        Select(cr, style, p.attributes, &size);
        double rise = Rise(style, p.attributes);
        if (!p.space) {
            cairo_move_to(cr, p.x, baseline + rise);
            cairo_show_text(cr, p.utf8.c_str());
        }
        if (p.attributes & (OLI_ATTR_UNDERLINE | OLI_ATTR_HEAD_UNDERLINE)) {
            cairo_set_line_width(cr, std::max(0.4, size * 0.06));
            cairo_move_to(cr, p.x, baseline + rise + 0.15 * size);
            cairo_line_to(cr, p.x + p.width, baseline + rise + 0.15 * size);
            cairo_stroke(cr);
        }
    }
}

// Converts a length of a paragraph's unit code to points: 1 cm, 2 the text's
// own unit (characters across, lines down), 4 mm.
double Unit_Pt(int unit, double value, double text_unit) {
    if (unit == 1) return value * CM;
    if (unit == 4) return value * CM / 10.0;
    return value * text_unit;
}

// A word after which no line may break: an equals sign (a value follows) or
// the arrow of a conclusion.
bool Binds_Next(const Piece& p) {
    if (p.kind != OLI_SPAN_TEXT || p.space || p.utf8.empty()) return false;
    return p.utf8.back() == '=' || p.utf8 == "\u21D2";
}

// Where the run of pieces that must stay with the next word begins in the
// line: the pieces joined to it without a blank, across a blank after a
// word that binds what follows, and across a blank before an equals sign
// (so "⇒ kmod = 0,90" stays whole). The line's length when the whole line
// is such a run (it then breaks before the word after all).
std::size_t Unbreakable_Tail(const std::vector<Piece>& line, const Piece& next) {
    std::size_t k = line.size();
    while (k > 0) {
        const Piece& q = line[k - 1];
        if (q.kind != OLI_SPAN_TEXT) break;
        if (!q.space) {
            --k;
            continue;
        }
        const Piece& after = k < line.size() ? line[k] : next;
        if ((k >= 2 && Binds_Next(line[k - 2])) || (!after.space && after.utf8.rfind("=", 0) == 0)) {
            --k;
            continue;
        }
        break;
    }
    return k == 0 ? line.size() : k;
}

// Lays out and draws a text with wrapping; tab stops (points from left).
void Flow_Text(Renderer& r, const Text_Style& style, const std::string& cp437_text, double left,
               double width, double line_height, const std::vector<double>& tabs, double tab_every) {
    cairo_t* cr = r.cr;
    std::vector<Piece> pieces = Pieces(cr, style, Oli_Parse_Markup(cp437_text.c_str()));
    std::vector<Piece> line;
    double x = 0.0;
    double hang = 0.0;  // continuation lines start at the last tab reached
    auto flush = [&](bool) {
        // Beside the last line after a move up into it: from its baseline,
        // when the line begins right of its ink; y stays below it.
        const bool beside = r.beside && r.y == r.beside_y && r.line_page == r.page && r.line_bottom == r.ink_bottom;
        r.beside = false;
        double begin = 1e300, end = left;
        for (Piece& p : line) {
            p.x += left;
            if (p.kind != OLI_SPAN_TEXT || p.utf8.empty()) continue;
            begin = std::min(begin, p.x);
            end = std::max(end, p.x + p.width);
        }
        // Not higher than that line either (a larger font would reach into
        // the line above it).
        const double top = r.line_baseline - 0.78 * line_height;
        if (beside && begin < 1e300 && begin >= r.line_right + 2.0 && top >= r.line_bottom - r.line_height - 0.01) {
            Draw_Line(cr, style, line, left, width, top, line_height);
            r.line_right = end;
            line.clear();
            x = hang;
            return;
        }
        Need(r, line_height);
        Draw_Line(cr, style, line, left, width, r.y, line_height);
        r.line_baseline = r.y + 0.78 * line_height;
        r.line_height = line_height;
        r.y += line_height;
        r.ink_bottom = r.line_bottom = r.y;
        r.line_page = r.page;
        r.line_right = end;
        r.page_used = true;
        line.clear();
        x = hang;
    };
    bool any = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece p = pieces[i];
        any = true;
        if (p.kind == OLI_SPAN_BREAK) {
            flush(true);
            continue;
        }
        if (p.kind == OLI_SPAN_TAB) {
            double next = -1.0;
            for (double t : tabs)
                if (t > x + 0.5) {
                    next = t;
                    break;
                }
            if (next < 0.0 && tab_every > 0.0) next = (std::floor(x / tab_every) + 1.0) * tab_every;
            if (next < 0.0) next = x + Advance(cr, style, 0, "    ");
            if (next > width) {
                flush(false);
                next = 0.0;
            }
            x = next;
            hang = next;
            continue;
        }
        if (p.kind != OLI_SPAN_TEXT) {
            line.push_back(p);
            continue;
        }
        if (!p.space && x + p.width > width && !line.empty()) {
            // What belongs to the word goes along to the next line: pieces
            // written without a blank before it ("N/mm" and its "²") and a
            // value after "=" or "⇒" with that sign.
            const std::size_t k = Unbreakable_Tail(line, p);
            std::vector<Piece> carried(line.begin() + static_cast<std::ptrdiff_t>(k), line.end());
            line.resize(k);
            while (!line.empty() && line.back().space) line.pop_back();
            flush(false);
            for (Piece& c : carried) {
                if (c.space && line.empty()) continue;
                c.x = x;
                x += c.width;
                line.push_back(c);
            }
        }
        if (p.space && line.empty() && x == hang && hang > 0.0) continue;
        p.x = x;
        x += p.width;
        line.push_back(p);
    }
    if (!line.empty() || !any) flush(true);
}

// ---- Blocks ------------------------------------------------------------------

std::string Plain_Text(const std::string& cp437_text) {
    std::string out;
    for (const Oli_Span& s : Oli_Parse_Markup(cp437_text.c_str())) {
        if (s.kind == OLI_SPAN_TEXT) out += s.text;
        else if (s.kind == OLI_SPAN_TAB) out += ' ';
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    std::size_t i = out.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : out.substr(i);
}

// Font and line height of a paragraph's text kind.
void Paragraph_Style(const Oli_Paragraph& p, Text_Style* style, double* line_h) {
    style->size = Sans_Size(p.kind);
    if (p.kind == 5) style->size = std::min(style->size, 13.0);
    *line_h = style->size * 1.3 * (p.line_factor > 0.2 && p.line_factor < 5 ? p.line_factor : 1.0);
}

void Paragraphs(Renderer& r, const Oli_Block& block, std::size_t index) {
    std::size_t first = 0, first_line = 0;
    Take_Start(r, &first, &first_line, nullptr);
    for (std::size_t j = first; j < block.paragraphs.size() && !Past_Target(r); ++j) {
        const Oli_Paragraph& p = block.paragraphs[j];
        std::size_t from_line = j == first ? first_line : 0;
        if (j > 0 && from_line == 0) Mark(r, index, j, 0, 0.0);
        Text_Style style;
        double line_h = 0.0;
        Paragraph_Style(p, &style, &line_h);
        double char_w = style.size * SANS_AVERAGE;
        if ((p.header_flags & 0x10) && from_line == 0) {
            const double space = Unit_Pt(p.space_unit, p.space_before, line_h);
            if (space < 0) Move_Up(r, space);
            else r.y += space;
        }
        double left = Left(r), width = Width(r);
        if (p.header_flags & 0x20) {
            // The writers give a paragraph's margins in cm (unit code 2):
            // a margin mark's left margin is the text width.
            double l = Unit_Pt(p.left_unit == 2 ? 1 : p.left_unit, p.left_margin, char_w);
            double rr = Unit_Pt(p.right_unit == 2 ? 1 : p.right_unit, p.right_margin, char_w);
            // No text begins right of the text area's right edge.
            left = std::min(left + l, OLI_LEFT + OLI_TEXT_W);
            width = std::max(2.0 * CM, width - l - rr);
        }
        std::vector<double> tabs;
        double every = 0.0;
        if (p.tab_mode == 0)
            for (const Oli_Tab_Stop& t : p.tabs) tabs.push_back(Unit_Pt(t.unit, t.position, char_w));
        if (p.tab_mode == 2) every = Unit_Pt(p.tab_distance.unit, p.tab_distance.position, char_w);
        std::sort(tabs.begin(), tabs.end());
        if ((p.kind == 5 || p.kind == 4) && from_line == 0) Need(r, 3 * line_h);  // a heading stays with what follows
        for (std::size_t k = from_line; k < p.lines.size() && !Past_Target(r); ++k) {
            if (k > 0) Mark(r, index, j, k, 0.0);
            const std::string& text = p.lines[k];
            Flow_Text(r, style, p.kind == 5 ? "\xCE" "b" + text : text, left, width, line_h, tabs, every);
        }
        const double after = p.trailer_flags & 0x1000 ? Unit_Pt(p.trailer_unit, p.trailer_space, line_h) : 0.35 * line_h;
        if (after < 0) Move_Up(r, after);
        else r.y += after;
    }
}

void Caption(Renderer& r, const std::string& text, int group) {
    Text_Style style;
    style.size = Sans_Size(group == 0 ? 5 : group == 1 ? 4 : 3);
    if (group == 0) style.size = std::min(style.size, 13.0);
    std::string marked = group < 2 ? "\xCE" "b" + text : text;
    Flow_Text(r, style, marked, Left(r), Width(r), style.size * 1.3, {}, 0.0);
}

// The facts of a table, found on its first layout.
const Table_Facts& Facts(Renderer& r, const Oli_Table_Block& t) {
    auto found = r.facts->find(&t);
    if (found != r.facts->end()) return found->second;
    Table_Facts& f = (*r.facts)[&t];
    auto row = [&](const std::string& text) {
        const std::vector<Oli_Span> spans = Oli_Parse_Markup(text.c_str());
        f.widest = std::max(f.widest, Oli_Span_Length(spans));
        f.longest = std::max(f.longest, f.widest);
        std::size_t x = 0;
        for (const Oli_Span& s : spans) {
            if (s.kind == OLI_SPAN_TAB) {
                ++x;
            } else if (s.kind == OLI_SPAN_TEXT) {
                for (char c : s.text) {
                    if (c != ' ') {
                        if (f.written.size() <= x) f.written.resize(x + 1, 0);
                        f.written[x] = 1;
                    }
                    ++x;
                }
            }
        }
    };
    for (const std::string& h : t.head_lines) row(h);
    if (t.has_unit_line) row(t.unit_line);
    for (const std::string& b : t.body) row(b);
    return f;
}

// The head lines of a table (the unit line among them), and the font and
// line height of its rows: the font of the text width (96 characters a
// line, more for a wider table); a table in a narrower column keeps it
// while it fits there.
void Table_Style(Renderer& r, const Oli_Table_Block& t, std::vector<const std::string*>* head,
                 Text_Style* style, double* line_h) {
    head->clear();
    for (const std::string& h : t.head_lines) head->push_back(&h);
    if (t.has_unit_line) head->push_back(&t.unit_line);
    const int longest = Facts(r, t).longest;
    style->face = MONO;
    style->size = std::min(9.0, OLI_TEXT_W / (std::max(96, longest) * MONO_ADVANCE));
    style->size = std::min(style->size, Width(r) / (longest * MONO_ADVANCE));
    *line_h = style->size * 1.35;
}

// Room a table needs below its captions on the page where it starts: its
// head and its first three rows (all when fewer), with the rules.
double Table_Head_Height(const Oli_Table_Block& t, std::size_t head_lines, double line_h) {
    return line_h * (static_cast<double>(head_lines) + std::min<std::size_t>(t.body.size(), 3)) + 6.0;
}

// Where the column rules of a table run, in characters from its left edge.
// A position counts the characters left of the rule; the character at it
// is the blank that opens the next column, and the rule runs through its
// middle. When a second blank beside it is free in every row (head lines
// too), the rule moves half a character to stand between the two: a whole
// character clear of the text on either side, and never nearer than half
// a character to it.
std::vector<double> Rule_Columns(Renderer& r, const Oli_Table_Block& t) {
    const std::vector<char>& written = Facts(r, t).written;
    auto blank = [&](long c) { return c >= 0 && (static_cast<std::size_t>(c) >= written.size() || !written[c]); };
    std::vector<double> columns;
    for (double pos : t.positions) {
        if (!std::isfinite(pos) || pos <= 0.0) continue;
        double at = pos + 0.5;
        const long k = static_cast<long>(pos);
        if (static_cast<double>(k) == pos && pos < 1e6 && blank(k)) {
            if (blank(k - 1) && !blank(k + 1)) at = pos;
            else if (blank(k + 1) && !blank(k - 1)) at = pos + 1.0;
        }
        columns.push_back(at);
    }
    return columns;
}

// A table or free text in the fixed-width font.
void Table(Renderer& r, const Oli_Block& block, std::size_t index) {
    const Oli_Table_Block& t = block.table;
    std::size_t first_row = 0, unused = 0;
    double kept_top = 0.0;
    Take_Start(r, &first_row, &unused, &kept_top);
    if (first_row == 0)
        for (int g = 0; g < 3; ++g)
            for (const std::string& c : t.captions[g]) Caption(r, c, g);
    if (t.captions_only) {
        r.y += 4.0;
        return;
    }
    cairo_t* cr = r.cr;
    std::vector<const std::string*> head;
    Text_Style style;
    double line_h = 0.0;
    Table_Style(r, t, &head, &style, &line_h);
    double adv = style.size * MONO_ADVANCE;
    double left = Left(r);
    bool ruled = t.head_count > 0;
    const double table_w = Facts(r, t).widest * adv;
    auto draw_row = [&](const std::string& text) {
        std::vector<Piece> pieces;
        double x = 0.0;
        for (const Oli_Span& s : Oli_Parse_Markup(text.c_str())) {
            Piece p;
            p.kind = s.kind;
            p.object = s;
            p.attributes = s.attributes;
            if (s.kind == OLI_SPAN_TEXT) {
                p.utf8 = cp437::To_Utf8(s.text);
                p.x = left + x;
                p.width = static_cast<double>(s.text.size()) * adv;
                x += p.width;
            } else if (s.kind == OLI_SPAN_TAB) {
                x += adv;
                continue;
            }
            pieces.push_back(p);
        }
        Draw_Line(cr, style, pieces, left, table_w, r.y, line_h);
        r.y += line_h;
        r.ink_bottom = r.y;
        r.page_used = true;
    };
    cairo_set_source_rgb(cr, 0, 0, 0);
    auto hrule = [&](double y, double w) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, w);
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, left + table_w, y);
        cairo_stroke(cr);
    };
    const std::vector<double> rule_at = ruled ? Rule_Columns(r, t) : std::vector<double>();
    auto vrules = [&](double y1, double y2) {
        cairo_set_line_width(cr, 0.4);
        for (double at : rule_at) {
            double x = left + at * adv;
            cairo_move_to(cr, x, y1);
            cairo_line_to(cr, x, y2);
            cairo_stroke(cr);
        }
    };
    auto draw_head = [&]() {
        if (!ruled) return r.y;
        double top = r.y;
        hrule(top, 0.8);
        r.y += 1.5;
        for (const std::string* h : head) draw_row(*h);
        r.y += 1.5;
        hrule(r.y, 0.5);
        return top;
    };
    double top = kept_top;
    if (first_row == 0) {
        Need(r, Table_Head_Height(t, head.size(), line_h));
        top = draw_head();
        r.y += 1.0;
    }
    for (std::size_t k = first_row; k < t.body.size(); ++k) {
        const std::string& b = t.body[k];
        if (k > 0) {
            if (Past_Target(r)) return;
            Mark(r, index, k, 0, top);
        }
        if (r.y + line_h > OLI_BOTTOM) {
            if (ruled) {
                hrule(r.y + 1.0, 0.8);
                vrules(top, r.y + 1.0);
            }
            New_Page(r);
            top = draw_head();
            r.y += 1.0;
        }
        draw_row(b);
    }
    if (ruled) {
        r.y += 1.0;
        hrule(r.y, 0.8);
        vrules(top, r.y);
    }
    r.y += 0.6 * line_h;
}

// ---- Graphics ----------------------------------------------------------------

// Drawing state of a graphic block (and of a plot page). Meanings the
// renderer gives to the opcodes that only set a style: line kind (4) 1 draws
// the following lines at half width (dimension and auxiliary lines), 3 at
// double width (member lines), others at the set width; text attribute (8)
// other than 0 puts a white ground under the following texts so that they
// stay legible over lines and fillings; the text box (23 a b) puts the
// current filling under the texts (a = 1) and frames them (b = 1). The value
// of opcode 16 is a spacing in the writers' own units and draws nothing.
struct Graphic_State {
    double line_width = 0.02 * CM;
    double width_factor = 1.0;  // line kind
    std::vector<double> dashes;
    double line_rgb[3] = {0, 0, 0};
    double fill_rgb[3] = {0, 0, 0};
    Fill_Def fill = Fill_Definition(0);
    double fill_scale = 1.0;    // pattern lengths times this (plot pages drawn smaller)
    double text_height = 0.3;   // cap height in frame units
    double text_angle = 0.0;    // degrees
    int text_style = 4;
    bool italic = false;
    int text_attribute = 0;
    bool text_ground = false, text_frame = false;
};

// Mapping of frame coordinates (paper cm of the block) to the page.
struct Frame_Map {
    double x1, x2, y1, y2;  // the frame as written
    double left, top;       // page position of the frame's upper left corner
    double scale;           // points per frame unit
    double X(double x) const { return Page_Pt(x2 > x1 ? left + (x - x1) * scale : left + (x1 - x) * scale); }
    double Y(double y) const { return Page_Pt(y2 > y1 ? top + (y2 - y) * scale : top + (y - y2) * scale); }
    // Points from the page y down to the frame's lower edge (at least 1).
    double Below(double y) const { return std::max(1.0, top + std::fabs(y2 - y1) * scale - y); }
    // Angles turn counter-clockwise on paper when both axes keep their sense.
    double Angle_Sign() const { return ((x2 > x1) == (y2 > y1)) ? 1.0 : -1.0; }
};

bool Number(const std::string& word, double* out) {
    if (word.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Operand k of the opcode (words before the text, then the tail).
bool Operand(const Oli_Opcode& op, std::size_t k, double* out) {
    if (k < op.words.size()) return Number(op.words[k], out);
    k -= op.words.size();
    if (k < op.tail.size()) return Number(op.tail[k], out);
    return false;
}

void Stroke_Style(cairo_t* cr, const Graphic_State& g) {
    cairo_set_source_rgb(cr, g.line_rgb[0], g.line_rgb[1], g.line_rgb[2]);
    cairo_set_line_width(cr, std::max(0.25, g.line_width * g.width_factor));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (g.dashes.empty()) cairo_set_dash(cr, nullptr, 0, 0);
    else cairo_set_dash(cr, g.dashes.data(), static_cast<int>(g.dashes.size()), 0);
}

// A straight line between two page points.
void Stroke_Segment(cairo_t* cr, const Graphic_State& g, double x1, double y1, double x2, double y2) {
    Stroke_Style(cr, g);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

// Fills the current path with the current filling (opaque: hatches and dots
// lie on white).
void Fill_Path(cairo_t* cr, const Graphic_State& g) {
    const Fill_Def& def = g.fill;
    if (def.kind == FILL_SOLID) {
        double k = 1.0 - def.grey;  // the tone as a share of the colour
        cairo_set_source_rgb(cr, 1 - k * (1 - g.fill_rgb[0]), 1 - k * (1 - g.fill_rgb[1]), 1 - k * (1 - g.fill_rgb[2]));
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    Hatch(cr, def, g.fill_rgb[0], g.fill_rgb[1], g.fill_rgb[2], g.fill_scale);
    cairo_restore(cr);
}

// Text of opcodes 2, 3, 9, 10 at the page point; align bits of 9/10.
void Graphic_Text(cairo_t* cr, const Graphic_State& g, const Frame_Map& m, double px, double py,
                  int align, double angle_deg, const std::string& text) {
    Text_Style style;
    style.size = std::clamp(g.text_height * m.scale / 0.73, 2.0, MAX_PT);
    style.italic = g.italic;
    std::vector<Piece> pieces = Pieces(cr, style, Oli_Parse_Markup(text.c_str()));
    unsigned extra = g.text_style == 5 ? OLI_ATTR_BOLD : 0;
    double w = 0.0;
    for (Piece& p : pieces) {
        if (p.kind != OLI_SPAN_TEXT) continue;
        p.attributes |= extra;
        p.width = Advance(cr, style, p.attributes, p.utf8);
        p.x = w;
        w += p.width;
    }
    double dx = 0.0, dy = 0.0;  // offsets of the text's start from the point
    if (align & 0x02) dx = -w / 2;
    else if (align & 0x04) dx = -w;
    double cap = 0.73 * style.size;
    if (align & 0x10) dy = cap / 2;
    else if (align & 0x20) dy = cap;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -angle_deg * M_PI / 180.0);
    bool visible = false;
    for (const Piece& p : pieces) visible = visible || (p.kind == OLI_SPAN_TEXT && !p.space && !p.utf8.empty());
    if (visible && (g.text_attribute != 0 || g.text_ground || g.text_frame)) {
        double pad = 0.08 * cap;
        cairo_rectangle(cr, dx - pad, dy - cap - pad, w + 2 * pad, cap + 0.25 * style.size + 2 * pad);
        if (g.text_ground) {
            Fill_Path(cr, g);
        } else if (g.text_attribute != 0) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
        }
        if (g.text_frame) {
            cairo_rectangle(cr, dx - pad, dy - cap - pad, w + 2 * pad, cap + 0.25 * style.size + 2 * pad);
            Stroke_Style(cr, g);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
    cairo_set_source_rgb(cr, g.line_rgb[0], g.line_rgb[1], g.line_rgb[2]);
    for (const Piece& p : pieces) {
        if (p.kind != OLI_SPAN_TEXT || p.space) continue;
        Select(cr, style, p.attributes, nullptr);
        cairo_move_to(cr, dx + p.x, dy + Rise(style, p.attributes));
        cairo_show_text(cr, p.utf8.c_str());
    }
    cairo_restore(cr);
}

// A framed box with a cross and the picture's name; below 1 cm of height
// (pictures in the bands of stripe graphics) a square without the name.
void Placeholder(cairo_t* cr, double x, double y, double w, double h, const std::string& name) {
    bool compact = h < 1.0 * CM;
    if (compact) w = std::min(w, h);
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    cairo_set_line_width(cr, 0.6);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_move_to(cr, x + w, y);
    cairo_line_to(cr, x, y + h);
    cairo_set_line_width(cr, 0.3);
    cairo_stroke(cr);
    if (compact) {
        cairo_restore(cr);
        return;
    }
    Use_Face(cr, SANS, false, false);
    double size = std::clamp(0.35 * h, 2.0, 7.0);
    cairo_set_font_size(cr, size);
    std::string text = "Bild fehlt: " + cp437::To_Utf8(name);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x + w / 2 - e.x_advance / 2 - 0.3 * size, y + h / 2 - size, e.x_advance + 0.6 * size,
                    1.4 * size);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x + w / 2 - e.x_advance / 2, y + h / 2);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

struct Png_Reader {
    const std::vector<unsigned char>* data;
    std::size_t at;
};
cairo_status_t Read_Png(void* closure, unsigned char* out, unsigned int length) {
    Png_Reader* reader = static_cast<Png_Reader*>(closure);
    if (reader->at + length > reader->data->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data->data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// One of the program's vector pictures with its upper left corner at the
// page point, at its size or reduced to max_w x max_h points.
void Vector_Picture(cairo_t* cr, double x, double y, const Oli_Vector_Picture& p, double max_w, double max_h) {
    double s = std::min({1.0, max_w / (p.width * CM), max_h / (p.height * CM)});
    if (!(s > 0)) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s * CM, s * CM);  // picture centimetres
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Oli_Picture_Item& item : p.items) {
        const std::vector<double>& v = item.values;
        auto finish = [&](bool filled) {
            if (filled && item.fill) {
                cairo_set_source_rgb(cr, item.brush[0], item.brush[1], item.brush[2]);
                cairo_fill_preserve(cr);
            }
            if (item.pen[3] > 0) {
                cairo_set_source_rgb(cr, item.pen[0], item.pen[1], item.pen[2]);
                cairo_set_line_width(cr, item.pen[3] / 10.0);
                cairo_stroke(cr);
            }
            cairo_new_path(cr);
        };
        switch (item.kind) {
        case OLI_PICTURE_LINE:
            cairo_move_to(cr, v[0], v[1]);
            cairo_line_to(cr, v[2], v[3]);
            finish(false);
            break;
        case OLI_PICTURE_RECT:
            cairo_rectangle(cr, std::min(v[0], v[2]), std::min(v[1], v[3]), std::fabs(v[2] - v[0]),
                            std::fabs(v[3] - v[1]));
            finish(true);
            break;
        case OLI_PICTURE_POLY:
            for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
                if (k == 0) cairo_move_to(cr, v[k], v[k + 1]);
                else cairo_line_to(cr, v[k], v[k + 1]);
            }
            cairo_close_path(cr);
            finish(true);
            break;
        case OLI_PICTURE_CIRCLE:
            cairo_new_sub_path(cr);
            cairo_arc(cr, v[0], v[1], v[2], 0, 2 * M_PI);
            finish(true);
            break;
        case OLI_PICTURE_TEXT: {
            std::string utf8 = cp437::To_Utf8(item.text);
            Use_Face(cr, SANS, false, true);
            cairo_set_font_size(cr, v[2] / 10.0 / 0.73);
            cairo_set_source_rgb(cr, item.pen[0], item.pen[1], item.pen[2]);
            cairo_move_to(cr, v[0], v[1]);
            cairo_show_text(cr, utf8.c_str());
            cairo_new_path(cr);
            break;
        }
        default:
            break;
        }
    }
    cairo_restore(cr);
}

// A picture with its upper left corner at the page point, at most max_w x
// max_h points: an embedded or named PNG, one of the program's vector
// pictures, else a framed placeholder with its name.
void Picture(cairo_t* cr, double x, double y, const Oli_Opcode& op, const std::string& name, double max_w,
             double max_h) {
    Oli_Vector_Picture vector;
    if (!op.has_data && Oli_Load_Vector_Picture(name, &vector)) {
        Vector_Picture(cr, x, y, vector, max_w, max_h);
        return;
    }
    cairo_surface_t* image = nullptr;
    if (op.has_data && op.data.size() > 8 && op.data[0] == 0x89 && op.data[1] == 'P') {
        Png_Reader reader{&op.data, 0};
        image = cairo_image_surface_create_from_png_stream(Read_Png, &reader);
    } else if (!op.has_data && name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".png") == 0) {
        image = cairo_image_surface_create_from_png(name.c_str());
    }
    if (image && cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        double w = cairo_image_surface_get_width(image) * 72.0 / 150.0;
        double h = cairo_image_surface_get_height(image) * 72.0 / 150.0;
        double s = w > max_w && w > 0 ? max_w / w : 1.0;
        if (h * s > max_h && h > 0) s = max_h / h;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s * 72.0 / 150.0, s * 72.0 / 150.0);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        Placeholder(cr, x, y, std::min(max_w, 4.0 * CM), std::min(max_h, 2.0 * CM), name);
    }
    if (image) cairo_surface_destroy(image);
}

void Opcodes(Renderer& r, const Oli_Block& block, const std::vector<Oli_Opcode>& ops,
             Graphic_State& g, const Frame_Map& m) {
    cairo_t* cr = r.cr;
    for (const Oli_Opcode& op : ops) {
        int line = op.line > 0 ? op.line : block.line;
        if (!op.has_code) {
            Warn(r, line, "Grafikzeile ohne Befehlsnummer übergangen"_cp);
            continue;
        }
        double a[8] = {};
        auto need = [&](std::size_t n) {
            for (std::size_t k = 0; k < n; ++k)
                if (!Operand(op, k, &a[k])) {
                    Warn(r, line, "Grafikbefehl "_cp + std::to_string(op.code) + " mit fehlerhaften Werten übergangen"_cp);
                    return false;
                }
            return true;
        };
        // A whole-number operand (a style, a pattern, a count) within lo..hi;
        // anything else (1e308 among them) is refused and named.
        auto whole = [&](std::size_t k, int lo, int hi, int* out) {
            if (!need(k + 1)) return false;
            if (!(a[k] >= lo && a[k] <= hi)) {
                Warn(r, line, "Grafikbefehl "_cp + std::to_string(op.code) + " mit Wert außerhalb des Bereichs übergangen"_cp);
                return false;
            }
            *out = static_cast<int>(a[k]);
            return true;
        };
        int n = 0;
        switch (op.code) {
        case -1: case 0: case 16: case 30: case 31: case 52: case 53:
        case 58: case 59: case 60: case 61: case 62: case 65:
            break;
        case 1:
            if (!need(4)) break;
            Stroke_Segment(cr, g, m.X(a[0]), m.Y(a[1]), m.X(a[2]), m.Y(a[3]));
            break;
        case 4:
            if (!need(1)) break;
            g.width_factor = a[0] == 1 ? 0.5 : (a[0] == 3 ? 2.0 : 1.0);
            break;
        case 8:
            if (whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) g.text_attribute = n;
            break;
        case 23:
            if (!need(2)) break;
            g.text_ground = a[0] == 1;
            g.text_frame = a[1] == 1;
            break;
        case 2: case 3:
            if (!need(2)) break;
            Graphic_Text(cr, g, m, m.X(a[0]), m.Y(a[1]), 0x09, op.code == 3 ? g.text_angle * m.Angle_Sign() : 0.0,
                         op.text);
            break;
        case 9: case 10: {
            int align = 0;
            if (!need(5) || !whole(4, 0, 0xFFFF, &align)) break;
            double x = (m.X(a[0]) + m.X(a[2])) / 2, y = (m.Y(a[1]) + m.Y(a[3])) / 2;
            if (align & 0x01) x = std::min(m.X(a[0]), m.X(a[2]));
            if (align & 0x04) x = std::max(m.X(a[0]), m.X(a[2]));
            if (align & 0x08) y = std::max(m.Y(a[1]), m.Y(a[3]));
            if (align & 0x20) y = std::min(m.Y(a[1]), m.Y(a[3]));
            double angle = op.code == 10 ? g.text_angle * m.Angle_Sign() : 0.0;
            if (align & 0x100) angle += 90.0;
            Graphic_Text(cr, g, m, x, y, align, angle, op.text);
            break;
        }
        case 6:
            if (need(1)) g.line_width = std::min(std::fabs(a[0]) * m.scale, MAX_PT);
            break;
        case 7:
            if (whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) g.text_style = n;
            break;
        case 13:
            if (need(1) && a[0] > 0) g.text_height = a[0];
            break;
        case 14:
            if (need(1)) g.text_angle = a[0];
            break;
        case 20:
            if (whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) g.fill = Fill_Definition(n);
            break;
        case 18: {
            if (!whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) break;
            std::size_t have = op.words.size() + op.tail.size();
            if (n < 2 || static_cast<std::size_t>(2 * n + 1) > have) {
                Warn(r, line, "Fläche mit fehlenden Punkten übergangen"_cp);
                break;
            }
            bool ok = true;
            for (int k = 0; k < n && ok; ++k) {
                double x, y;
                ok = Operand(op, 1 + 2 * k, &x) && Operand(op, 2 + 2 * k, &y);
                if (!ok) break;
                if (k == 0) cairo_move_to(cr, m.X(x), m.Y(y));
                else cairo_line_to(cr, m.X(x), m.Y(y));
            }
            if (!ok) {
                cairo_new_path(cr);
                Warn(r, line, "Fläche mit fehlerhaften Punkten übergangen"_cp);
                break;
            }
            cairo_close_path(cr);
            Fill_Path(cr, g);
            break;
        }
        case 24:
            if (!need(4)) break;
            cairo_rectangle(cr, std::min(m.X(a[0]), m.X(a[2])), std::min(m.Y(a[1]), m.Y(a[3])),
                            std::fabs(m.X(a[2]) - m.X(a[0])), std::fabs(m.Y(a[3]) - m.Y(a[1])));
            Fill_Path(cr, g);
            break;
        case 27: {
            if (!need(2)) break;
            std::string name = op.words.size() > 2 ? op.words[2] : op.text;
            std::size_t cut = name.find_last_of("\\/");
            if (cut != std::string::npos) name = name.substr(cut + 1);
            Picture(cr, m.X(a[0]), m.Y(a[1]), op, name, OLI_TEXT_W, m.Below(m.Y(a[1])));
            break;
        }
        case 75: {
            if (!need(3)) break;
            Picture(cr, m.X(a[1]), m.Y(a[2]), op, op.text, OLI_TEXT_W, m.Below(m.Y(a[2])));
            break;
        }
        case 34: {
            if (!need(2)) break;
            double s = 0.3 * CM, x = m.X(a[0]), y = m.Y(a[1]) - s;
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 0.6);
            cairo_rectangle(cr, x, y, s, s);
            cairo_stroke(cr);
            if (op.words.size() > 2 && op.words[2] == "Okay_Box") {
                cairo_move_to(cr, x + 0.2 * s, y + 0.55 * s);
                cairo_line_to(cr, x + 0.42 * s, y + 0.8 * s);
                cairo_line_to(cr, x + 0.85 * s, y + 0.2 * s);
                cairo_set_line_width(cr, 1.0);
                cairo_stroke(cr);
            }
            break;
        }
        case 38: {
            if (!whole(0, -OLI_MAX_STYLE, OLI_MAX_STYLE, &n)) break;
            g.dashes.clear();
            bool ok = n >= 0 && n <= 16;
            for (int k = 0; ok && k < n; ++k) {
                double d;
                ok = Operand(op, 1 + k, &d) && d >= 0;
                if (ok) g.dashes.push_back(std::clamp(d * m.scale, 0.3, MAX_PT));
            }
            if (!ok) {
                g.dashes.clear();
                Warn(r, line, "Strichmuster mit fehlerhaften Werten übergangen"_cp);
            }
            if (g.dashes.size() % 2 == 1) g.dashes.push_back(g.dashes.back());
            break;
        }
        case 50: case 51: {
            if (!need(3)) break;
            double* rgb = op.code == 50 ? g.line_rgb : g.fill_rgb;
            for (int k = 0; k < 3; ++k) rgb[k] = std::clamp(a[k], 0.0, 255.0) / 255.0;
            break;
        }
        default:
            Warn(r, line, "unbekannter Grafikbefehl "_cp + std::to_string(op.code) + " übergangen"_cp);
            break;
        }
    }
}

// Points per frame unit of a graphic block (0 for a frame without size):
// paper centimetres at true size, reduced to the text width (stripe
// graphics always fill it) and to a page. A drawing already reduced (so
// without a true scale to keep) that nearly fits the room left on a used
// page is reduced a little more rather than moving to the next page.
double Graphic_Scale(const Renderer& r, const Oli_Block& block, double room) {
    const Oli_Graphic_Block& gb = block.graphic;
    bool stripes = block.type == OLI_BLOCK_STRIPEGRAFIC;
    double w = std::fabs(gb.frame[1] - gb.frame[0]), h = std::fabs(gb.frame[3] - gb.frame[2]);
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return 0.0;
    double scale = CM;
    if (stripes || w * scale > Width(r)) scale = Width(r) / w;
    if (h * scale > OLI_BOTTOM - OLI_TOP) scale = (OLI_BOTTOM - OLI_TOP) / h;
    if (!stripes && r.page_used && scale < CM && h * scale > room && room >= 0.75 * h * scale) scale = room / h;
    return scale;
}

// Height of a block of at most three short paragraphs (a heading or a
// caption line before a drawing) as it will be drawn; -1 for others.
double Measure_Heading_Height(Renderer& r, const Oli_Block& block);

double Heading_Height(Renderer& r, const Oli_Block& block) {
    if (block.type != OLI_BLOCK_SHOWPARA || block.paragraphs.empty() || block.paragraphs.size() > 3) return -1.0;
    const double width = Width(r);
    auto [at, added] = r.heading_heights.try_emplace(&block, width, 0.0);
    if (added || at->second.first != width) at->second = {width, Measure_Heading_Height(r, block)};
    return at->second.second;
}

double Measure_Heading_Height(Renderer& r, const Oli_Block& block) {
    double height = 0.0;
    for (const Oli_Paragraph& p : block.paragraphs) {
        if (p.lines.size() > 2) return -1.0;
        Text_Style style;
        double line_h = 0.0;
        Paragraph_Style(p, &style, &line_h);
        if (p.header_flags & 0x10) height += Unit_Pt(p.space_unit, p.space_before, line_h);
        for (const std::string& text : p.lines) {
            double advance = Advance(r.cr, style, OLI_ATTR_BOLD, cp437::To_Utf8(Plain_Text(text)));
            double lines = std::max(1.0, std::ceil(advance / Width(r)));
            if (lines > 2) return -1.0;
            height += lines * line_h;
        }
        height += p.trailer_flags & 0x1000 ? Unit_Pt(p.trailer_unit, p.trailer_space, line_h) : 0.35 * line_h;
    }
    return height;
}

// Headings and short paragraphs directly before a drawing (bookmarks and
// margin records may stand between them) go to the next page with it when the drawing will not
// fit below them; block i is the first of them.
bool Heading_Needs_Next_Page(Renderer& r, const Oli_Document& document, std::size_t i) {
    if (!r.page_used) return false;
    double he = 0.0;
    for (std::size_t j = i; j < document.blocks.size() && j < i + 8; ++j) {
        const Oli_Block& b = document.blocks[j];
        if (b.type == OLI_BLOCK_SETFLAGS || b.type == OLI_BLOCK_CONTENTS) continue;
        if (b.type == OLI_BLOCK_LAYOUT) {
            std::string word = b.raw.empty() ? std::string() : b.raw[0];
            if (word == "#OLI_SETYPOSITIONCM" || word == "#OLI_RESERVESPACECM" || word == "#OLI_RESTOREYPOSITION")
                return false;  // the writer placed it itself
            continue;
        }
        if (b.type == OLI_BLOCK_SHOWPARA) {
            double h = Heading_Height(r, b);
            if (h < 0) return false;
            he += h;
            continue;
        }
        if (b.type != OLI_BLOCK_SHOWGRAFIC) return false;
        double room = OLI_BOTTOM - (r.y + he) - 2.0;
        double scale = Graphic_Scale(r, b, room);
        double hg = std::fabs(b.graphic.frame[3] - b.graphic.frame[2]) * scale;
        // On a new page below the headings it fits, or is reduced to fit.
        double fresh = OLI_BOTTOM - OLI_TOP - he - 2.0;
        return scale > 0 && hg > room && (hg <= fresh || (scale < CM && fresh >= 0.75 * hg));
    }
    return false;
}

// Height of the first lines of a block as they will be drawn below a
// heading: a table's captions, head and first three rows; the first two
// lines of a paragraph block; -1 for a block after which a heading need
// not be kept (a drawing has its own rule, Heading_Needs_Next_Page).
double First_Lines_Height(Renderer& r, const Oli_Block& block) {
    if (block.type == OLI_BLOCK_SHOWTABLE || block.type == OLI_BLOCK_SHOWTEXT) {
        const Oli_Table_Block& t = block.table;
        double height = 0.0;
        for (int g = 0; g < 3; ++g)
            for (const std::string& c : t.captions[g]) {
                Text_Style style;
                style.size = Sans_Size(g == 0 ? 5 : g == 1 ? 4 : 3);
                if (g == 0) style.size = std::min(style.size, 13.0);
                double advance = Advance(r.cr, style, g < 2 ? OLI_ATTR_BOLD : 0, cp437::To_Utf8(Plain_Text(c)));
                height += std::max(1.0, std::ceil(advance / Width(r))) * style.size * 1.3;
            }
        if (t.captions_only) return height;
        std::vector<const std::string*> head;
        Text_Style style;
        double line_h = 0.0;
        Table_Style(r, t, &head, &style, &line_h);
        return height + Table_Head_Height(t, head.size(), line_h);
    }
    if (block.type == OLI_BLOCK_SHOWPARA && !block.paragraphs.empty()) {
        const Oli_Paragraph& p = block.paragraphs[0];
        Text_Style style;
        double line_h = 0.0;
        Paragraph_Style(p, &style, &line_h);
        double height = p.header_flags & 0x10 ? Unit_Pt(p.space_unit, p.space_before, line_h) : 0.0;
        double lines = 0.0;
        for (const std::string& text : p.lines) {
            double advance = Advance(r.cr, style, 0, cp437::To_Utf8(Plain_Text(text)));
            lines += std::max(1.0, std::ceil(advance / Width(r)));
            if (lines >= 2.0) break;
        }
        return height + std::min(2.0, std::max(1.0, lines)) * line_h;
    }
    return -1.0;
}

// A paragraph block of headings only (text kinds 4 and 5).
bool Is_Heading(const Oli_Block& block) {
    if (block.type != OLI_BLOCK_SHOWPARA || block.paragraphs.empty()) return false;
    for (const Oli_Paragraph& p : block.paragraphs)
        if (p.kind != 4 && p.kind != 5) return false;
    return true;
}

// A heading (paragraphs of the heading kinds; block i or the first one
// after the bookmarks and layout records at i) goes to the next page when
// the first lines of what it heads (a table or text) would not stand below
// it on this page: a heading is never left at a page foot alone.
bool Heading_Keeps_With_Next(Renderer& r, const Oli_Document& document, std::size_t i) {
    if (!r.page_used) return false;
    double height = 0.0;
    bool heading = false;
    for (std::size_t j = i; j < document.blocks.size() && j < i + 12; ++j) {
        const Oli_Block& b = document.blocks[j];
        if (b.type == OLI_BLOCK_SETFLAGS || b.type == OLI_BLOCK_CONTENTS || b.type == OLI_BLOCK_NEWPAGE) {
            if (b.type == OLI_BLOCK_NEWPAGE) return false;
            continue;
        }
        if (b.type == OLI_BLOCK_LAYOUT) {
            std::string word = b.raw.empty() ? std::string() : b.raw[0];
            if (word == "#OLI_SETYPOSITIONCM") {
                // A move down between heading and text counts; any other
                // placing is the writer's own.
                if (b.layout.number != 1 || !std::isfinite(b.layout.cm[0])) return false;
                height += std::max(0.0, b.layout.cm[0] * CM);
            } else if (word == "#OLI_STOREYPOSITION" || word == "#OLI_RESTOREYPOSITION") {
                return false;  // columns: the writer places them itself
            }
            continue;
        }
        if (Is_Heading(b)) {
            double h = Heading_Height(r, b);
            if (h < 0) return false;
            height += h;
            heading = true;
            continue;
        }
        if (!heading) return false;
        double first = First_Lines_Height(r, b);
        if (first < 0) return false;
        height += first;
        // On a fresh page it stands whole; here it does not.
        return r.y + height > OLI_BOTTOM && height <= OLI_BOTTOM - OLI_TOP;
    }
    return false;
}

// A graphic block in its frame. A stripe graphic is drawn as bands across
// the text width: its legend in the frame's height, then each stripe in a
// band of its own (the first number of its opening line is its height in
// frame units; the frame's height when that is not usable), each band kept
// whole on a page. Texts of stripes without a text height are 2 mm high.
void Graphic(Renderer& r, const Oli_Block& block, std::size_t index) {
    const Oli_Graphic_Block& gb = block.graphic;
    bool stripes = block.type == OLI_BLOCK_STRIPEGRAFIC;
    std::size_t first_band = 0, unused = 0;
    double kept_scale = 0.0;
    Take_Start(r, &first_band, &unused, &kept_scale);
    int titles = stripes ? gb.caption_counts[0][0] : static_cast<int>(gb.captions[0].size());
    for (std::size_t i = 0; i < gb.captions[0].size() && first_band == 0; ++i)
        Caption(r, gb.captions[0][i], static_cast<int>(i) < titles ? 1 : 2);
    double x1 = gb.frame[0], x2 = gb.frame[1], y1 = gb.frame[2], y2 = gb.frame[3];
    double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
        Warn(r, block.line, "Grafik ohne gültigen Rahmen übergangen"_cp);
        return;
    }
    double scale = first_band == 0 ? Graphic_Scale(r, block, OLI_BOTTOM - r.y - 2.0) : kept_scale;
    int bands = stripes ? 1 + static_cast<int>(gb.stripes.size()) : 1;
    for (int band = static_cast<int>(first_band); band < bands; ++band) {
        if (band > 0) {
            if (Past_Target(r)) return;
            Mark(r, index, static_cast<std::size_t>(band), 0, scale);
        }
        const std::vector<Oli_Opcode>& ops = band == 0 ? gb.opcodes : gb.stripes[band - 1].opcodes;
        if (stripes && band == 0 && ops.empty()) continue;
        double band_h = h;
        double b1 = y1, b2 = y2;
        if (band > 0) {
            int n = gb.stripes[band - 1].numbers[0];
            if (n > 0 && n * scale <= OLI_BOTTOM - OLI_TOP) band_h = n;
            b1 = y2 > y1 ? 0.0 : band_h;
            b2 = y2 > y1 ? band_h : 0.0;
        }
        Need(r, band_h * scale + (stripes ? 0.0 : 2.0));
        Frame_Map m{x1, x2, b1, b2, Left(r), r.y, scale};
        cairo_t* cr = r.cr;
        cairo_save(r.cr);
        cairo_rectangle(cr, m.left, m.top, w * scale, band_h * scale);
        cairo_clip(cr);
        Graphic_State g;
        if (stripes) g.text_height = 0.2 * CM / scale;
        Opcodes(r, block, ops, g, m);
        cairo_restore(r.cr);
        r.y += band_h * scale;
        r.page_used = true;
    }
    for (const std::string& c : gb.captions[1]) Caption(r, c, 2);
    r.y += 4.0;
}

void Layout(Renderer& r, const Oli_Block& block) {
    const Oli_Layout_Record& l = block.layout;
    std::string word = block.raw.empty() ? std::string() : block.raw[0];
    if (word == "#OLI_SETBOOKMARK") {
        if (!r.pdf) return;
        if (l.number == 17) {
            if (!r.outline.empty()) r.outline.pop_back();
            return;
        }
        if (l.number != 16 && l.number != 0) return;
        std::string text = cp437::To_Utf8(Plain_Text(l.text));
        if (text.empty()) text = "-";
        char link[96];
        std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", r.page, OLI_LEFT, std::max(0.0, r.y - 4.0));
        int parent = r.outline.empty() ? r.outline_base : r.outline.back();
        int id = cairo_pdf_surface_add_outline(r.surface, parent, text.c_str(), link,
                                               CAIRO_PDF_OUTLINE_FLAG_OPEN);
        if (l.number == 16) r.outline.push_back(id);
    } else if (word == "#OLI_SETYPOSITIONCM") {
        double d = std::isfinite(l.cm[0]) ? l.cm[0] * CM : 0.0;
        if (l.number == 1 && d < 0 && r.columns) {
            // The move up that ends the columns goes no higher than the
            // lowest of them: what follows never overwrites a column.
            r.y = std::max({OLI_TOP, r.y + d, r.column_bottom});
            r.columns = false;
        } else if (l.number == 1) {
            if (d < 0) Move_Up(r, d);
            else r.y += d;
        }
        else if (l.number == 0) r.y = std::clamp(OLI_TOP + d, OLI_TOP, OLI_BOTTOM);
    } else if (word == "#OLI_RESERVESPACECM") {
        if (std::isfinite(l.cm[0]) && l.cm[0] > 0) Need(r, std::min(l.cm[0] * CM, OLI_BOTTOM - OLI_TOP));
    } else if (word == "#OLI_SETMARGINSCM") {
        // Up to the text width: a margin mark stands at the right margin.
        double left = std::isfinite(l.cm[0]) ? std::clamp(l.cm[0] * CM, 0.0, OLI_TEXT_W) : 0.0;
        double right = std::isfinite(l.cm[1]) ? std::clamp(l.cm[1] * CM, 0.0, 12.0 * CM) : 0.0;
        r.margins.left = left;
        r.margins.right = right;
    } else if (word == "#OLI_PUSHMARGINS") {
        if (r.margin_stack.size() < 64) r.margin_stack.push_back(r.margins);
    } else if (word == "#OLI_POPMARGINS") {
        if (!r.margin_stack.empty()) {
            r.margins = r.margin_stack.back();
            r.margin_stack.pop_back();
        }
    } else if (word == "#OLI_STOREYPOSITION") {
        if (l.number >= 0 && l.number < 10) {
            r.slots[l.number] = r.y;
            r.slot_pages[l.number] = r.page;
        }
    } else if (word == "#OLI_RESTOREYPOSITION") {
        if (l.number >= 0 && l.number < 10 && r.slot_pages[l.number] == r.page) {
            r.column_bottom = r.columns ? std::max(r.column_bottom, r.y) : r.y;
            r.columns = true;
            r.y = r.slots[l.number];
        }
    }
}

// A contents entry: the header of this page (when nothing stands on it
// yet) and of the pages after it, and an outline entry at the top level,
// pointing here, that holds the bookmarks after it.
void Contents(Renderer& r, const Oli_Block& block) {
    r.entry = Plain_Text(block.entry);
    if (!r.page_used) r.page_entry = r.entry;
    if (!r.pdf || r.entry.empty()) return;
    char link[96];
    std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", r.page, OLI_LEFT, std::max(0.0, r.y - 4.0));
    r.outline.clear();
    r.outline_base = cairo_pdf_surface_add_outline(r.surface, CAIRO_PDF_OUTLINE_ROOT, cp437::To_Utf8(r.entry).c_str(),
                                                   link, CAIRO_PDF_OUTLINE_FLAG_OPEN);
}

void Render_Blocks(Renderer& r, const Oli_Document& document) {
    bool break_pending = false;  // a page break takes effect with the next block (none at the end)
    std::size_t first = 0;
    if (r.from) {
        first = r.from->block;
        break_pending = r.from->break_pending;
        if (r.from->part != 0 || r.from->line != 0) r.at = r.from;
    }
    for (std::size_t i = first; i < document.blocks.size() && !Past_Target(r); ++i) {
        if (i >= r.block_limit) {
            r.starved = true;
            return;
        }
        const Oli_Block& block = document.blocks[i];
        const bool resumed = r.at != nullptr;  // inside the block, where a page starts
        Mark(r, i, 0, 0, 0.0, break_pending);
        if (block.type == OLI_BLOCK_NEWPAGE) {
            break_pending = r.page_used;
            continue;
        }
        if (break_pending) {
            New_Page(r);
            break_pending = false;
        }
        switch (block.type) {
        case OLI_BLOCK_SHOWTABLE:
        case OLI_BLOCK_SHOWTEXT:
            Table(r, block, i);
            break;
        case OLI_BLOCK_SHOWPARA:
            if (!resumed && (Heading_Needs_Next_Page(r, document, i) || Heading_Keeps_With_Next(r, document, i)))
                New_Page(r);
            Paragraphs(r, block, i);
            break;
        case OLI_BLOCK_SHOWGRAFIC:
        case OLI_BLOCK_STRIPEGRAFIC:
            Graphic(r, block, i);
            break;
        case OLI_BLOCK_CONTENTS:
            Contents(r, block);
            break;
        case OLI_BLOCK_LAYOUT:
            // The bookmark of a heading that moves on with its drawing points there.
            if (!block.raw.empty() && block.raw[0] == "#OLI_SETBOOKMARK" &&
                (Heading_Needs_Next_Page(r, document, i) || Heading_Keeps_With_Next(r, document, i)))
                New_Page(r);
            Layout(r, block);
            break;
        default:
            break;
        }
        if (r.columns) r.column_bottom = std::max(r.column_bottom, r.y);
    }
}

// ---- Plot files --------------------------------------------------------------

struct Plot_Item {
    std::string name;  // file name without its folder
    Plot_Drawing drawing;
};

// The first fault of the rendering (a plot's faults name its file).
void Take_Fault(Oli_Render_Report* report, int code, int line, const std::string& message) {
    if (!report || report->code != OLI_RENDER_OK) return;
    report->code = code;
    report->line = line;
    report->message = message;
}

// The filling of the plot's table as a fill of the renderer, with its colour:
// lines that touch fill solid, lines wider apart than a sheet draw nothing
// (white); one family hatches, two at right angles cross-hatch.
Fill_Def Plot_Fill(const Plot_Drawing& d, int filling, double rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 0.0;
    auto it = d.fillings.find(filling);
    if (it == d.fillings.end() || it->second.families.empty()) return Fill_Definition(0);
    const Plot_Read_Filling& f = it->second;
    const Plot_Read_Hatch& first = f.families[0];
    int c = Plot_Pen_Rgb(d, first.pen);
    rgb[0] = ((c >> 16) & 255) / 255.0;
    rgb[1] = ((c >> 8) & 255) / 255.0;
    rgb[2] = (c & 255) / 255.0;
    auto pen = d.pens.find(first.pen);
    double width = pen != d.pens.end() ? pen->second.width_mm : 0.25;
    if (first.spacing_mm <= width) return {FILL_SOLID, 0, 0, 0.0, 0};
    if (first.spacing_mm > 1000.0) return Fill_Definition(0);
    bool cross = false;
    for (const Plot_Read_Hatch& h : f.families)
        if (h.kind != first.kind) cross = true;
    double angle = f.angle_deg + (first.kind == 1 ? 90.0 : 0.0);
    return {cross ? FILL_CROSS : FILL_HATCH, angle, first.spacing_mm, 0.0, std::max(width, 0.05)};
}

// Largest arc radius taken, in model units; a larger one (1e308 among them)
// is refused and its edge drawn straight.
constexpr double MAX_BULGE = 1e9;

// Adds an area's ring to the path: straight edges and circular arcs of the
// given radius (counter-clockwise for a positive one), in model units.
// *refused is set when an edge's radius was refused.
template <typename To_Page>
void Ring_Path(cairo_t* cr, const Plot_Read_Ring& ring, const To_Page& page, bool* refused) {
    std::size_t n = ring.xs.size();
    for (std::size_t i = 0; i < n; ++i) {
        double px = ring.xs[i], py = ring.ys[i];
        double qx = ring.xs[(i + 1) % n], qy = ring.ys[(i + 1) % n];
        double x, y;
        page(px, py, &x, &y);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        double bulge = i < ring.bulges.size() ? ring.bulges[i] : 0.0;
        double c = std::hypot(qx - px, qy - py);
        if (bulge == 0.0 || !(c > 0.0)) continue;
        if (!(std::fabs(bulge) <= MAX_BULGE)) {
            *refused = true;
            continue;
        }
        double radius = std::max(std::fabs(bulge), c / 2);
        double off = std::sqrt(std::max(0.0, radius * radius - c * c / 4));
        double sign = bulge > 0 ? 1.0 : -1.0;  // the centre lies left of the edge for a positive one
        double cx = (px + qx) / 2 - sign * off * (qy - py) / c;
        double cy = (py + qy) / 2 + sign * off * (qx - px) / c;
        double a0 = std::atan2(py - cy, px - cx), a1 = std::atan2(qy - cy, qx - cx);
        double sweep = a1 - a0;
        if (sign > 0) while (sweep <= 0) sweep += 2 * M_PI;
        else while (sweep >= 0) sweep -= 2 * M_PI;
        int steps = std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 32))));
        for (int k = 1; k < steps; ++k) {
            double a = a0 + sweep * k / steps;
            page(cx + radius * std::cos(a), cy + radius * std::sin(a), &x, &y);
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Box of the model points of all entities; false when there are none.
bool Plot_Bounds(const Plot_Drawing& d, double box[4]) {
    box[0] = box[1] = HUGE_VAL;
    box[2] = box[3] = -HUGE_VAL;
    auto add = [&](double x, double y) {
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
    };
    for (const Plot_Read_Entity& e : d.entities) {
        add(e.x1, e.y1);
        if (e.kind == PLOT_ENTITY_LINE) add(e.x2, e.y2);
        for (const Plot_Read_Ring& ring : e.rings)
            for (std::size_t i = 0; i < ring.xs.size(); ++i) {
                double b = i < ring.bulges.size() ? std::fabs(ring.bulges[i]) : 0.0;
                if (!(b <= MAX_BULGE)) b = 0.0;
                add(ring.xs[i] - b, ring.ys[i] - b);
                add(ring.xs[i] + b, ring.ys[i] + b);
            }
    }
    return box[0] <= box[2] && box[1] <= box[3];
}

// One plot on the current page: its title as heading (and outline entry),
// the plot's sheet below at true size when it fits, else reduced with a
// note saying so, centred in the text width.
void Plot_Page(Renderer& r, const Plot_Item& item) {
    const Plot_Drawing& d = item.drawing;
    std::string title = Plain_Text(d.title).empty() ? item.name : d.title;
    if (r.pdf) {
        std::string text = cp437::To_Utf8(Plain_Text(title));
        char link[96];
        std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", r.page, OLI_LEFT, std::max(0.0, r.y - 4.0));
        cairo_pdf_surface_add_outline(r.surface, r.outline_base, text.c_str(), link,
                                      static_cast<cairo_pdf_outline_flags_t>(0));
    }
    Caption(r, title, 0);
    r.y += 4.0;
    r.page_used = true;
    // Model units to the plot's sheet (cm): x s + origin.
    double s = 0.0, ox = d.origin_x, oy = d.origin_y, pw = d.paper_w, ph = d.paper_h;
    double avail_w = Width(r), avail_h = OLI_BOTTOM - r.y - 16.0;
    bool fitted = false;
    if (d.has_coordinates && d.ratio > 0 && pw > 0 && ph > 0 && std::isfinite(100.0 / d.ratio)) {
        s = 100.0 / d.ratio;
    } else {
        double box[4];
        if (!Plot_Bounds(d, box)) return;
        double bw = std::max(box[2] - box[0], 1e-9), bh = std::max(box[3] - box[1], 1e-9);
        s = std::min(avail_w / CM / bw, avail_h / CM / bh);
        ox = -box[0] * s;
        oy = -box[1] * s;
        pw = bw * s;
        ph = bh * s;
        fitted = true;
        Take_Fault(r.report, OLI_RENDER_WARNING, 0, item.name + ": ohne gültigen Maßstab, auf die Seite eingepasst"_cp);
        if (r.report) r.report->warnings.push_back(item.name + ": ohne gültigen Maßstab, auf die Seite eingepasst"_cp);
    }
    double k = std::min({1.0, avail_w / (pw * CM), avail_h / (ph * CM)});
    if (!(k > 0) || !std::isfinite(k)) return;
    double left = Left(r) + (avail_w - pw * CM * k) / 2;
    Frame_Map m{0.0, pw, 0.0, ph, left, r.y, k * CM};
    auto page = [&](double x, double y, double* px, double* py) {
        *px = m.X(x * s + ox);
        *py = m.Y(y * s + oy);
    };
    cairo_t* cr = r.cr;
    cairo_save(cr);
    cairo_rectangle(cr, m.left, m.top, pw * m.scale, ph * m.scale);
    cairo_clip(cr);
    double mm = m.scale / 10.0;  // points per millimetre of the sheet
    for (const Plot_Read_Entity& e : d.entities) {
        Graphic_State g;
        g.fill_scale = k;
        if (e.kind == PLOT_ENTITY_LINE) {
            auto pen = d.pens.find(e.pen);
            g.line_width = std::min((pen != d.pens.end() ? pen->second.width_mm : 0.25) * mm, MAX_PT);
            int c = Plot_Pen_Rgb(d, e.pen);
            g.line_rgb[0] = ((c >> 16) & 255) / 255.0;
            g.line_rgb[1] = ((c >> 8) & 255) / 255.0;
            g.line_rgb[2] = (c & 255) / 255.0;
            auto type = d.line_types.find(e.line_type);
            if (type != d.line_types.end())
                for (double v : type->second) g.dashes.push_back(std::clamp(v * mm, 0.3, MAX_PT));
            double x1, y1, x2, y2;
            page(e.x1, e.y1, &x1, &y1);
            page(e.x2, e.y2, &x2, &y2);
            Stroke_Segment(cr, g, x1, y1, x2, y2);
        } else if (e.kind == PLOT_ENTITY_AREA) {
            g.fill = Plot_Fill(d, e.filling, g.fill_rgb);
            bool refused = false;
            for (const Plot_Read_Ring& ring : e.rings)
                if (!ring.xs.empty()) Ring_Path(cr, ring, page, &refused);
            if (refused) {
                std::string w = item.name + ", Zeile " + std::to_string(e.line) +
                                ": Bogen mit ungültigem Radius gerade gezeichnet"_cp;
                Take_Fault(r.report, OLI_RENDER_WARNING, e.line, w);
                if (r.report) r.report->warnings.push_back(w);
            }
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Fill_Path(cr, g);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        } else {
            auto font = d.fonts.find(e.font);
            g.text_height = (font != d.fonts.end() ? font->second.height_mm : 2.5) / 10.0;
            g.italic = font != d.fonts.end() && font->second.slant_deg != 0.0;
            int column = (e.alignment - 1) % 3, row = (e.alignment - 1) / 3;
            int align = (column == 0 ? 0x01 : column == 1 ? 0x02 : 0x04) | (row == 0 ? 0x08 : row == 1 ? 0x10 : 0x20);
            double x, y;
            page(e.x1, e.y1, &x, &y);
            Graphic_Text(cr, g, m, x, y, align, e.angle_deg, e.text);
        }
    }
    cairo_restore(cr);
    r.y += ph * m.scale + 4.0;
    if (k < 1.0 && !fitted) {
        char note[96];
        std::snprintf(note, sizeof note, "Verkleinert auf %.0f %% der Plotgröße"_cp, k * 100.0);
        Caption(r, note, 2);
    }
}

bool Read_Plot(const std::string& path, bool missing_ok, std::vector<Plot_Item>* plots,
               Oli_Render_Report* report) {
    std::size_t cut = path.find_last_of("/\\");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    bool missing = false;
    FILE* file = Text_Open_Regular(path, nullptr, &missing);
    if (!file) {
        if (missing_ok && missing) return true;
        Take_Fault(report, OLI_READ_FILE, 0, "Die Plotdatei kann nicht gelesen werden: "_cp + path);
        return false;
    }
    Plot_Item item;
    item.name = name;
    Oli_Read_Error error;
    Plot_Read_Drawing(file, &item.drawing, &error);
    std::fclose(file);
    if (error.code != OLI_READ_OK) Take_Fault(report, error.code, error.line, name + ": " + error.message);
    if (report)
        for (const std::string& w : item.drawing.warnings) report->warnings.push_back(name + ", " + w);
    plots->push_back(std::move(item));
    return true;
}

// The list (none: NULL) and the plots after it, each plot on a page of its own.
// From the beginning, or from the kept page start r.from.
void Render_All(Renderer& r, const Oli_Document* document, const std::vector<Plot_Item>& plots) {
    const std::size_t blocks = document ? document->blocks.size() : 0;
    std::size_t first_plot = 0;
    if (r.from) {
        static_cast<Flow_State&>(r) = r.from->state;
        Page_Clip(r);
        if (r.from->block >= blocks) first_plot = r.from->block - blocks;
    } else {
        Begin_Page(r);
    }
    if (document && (!r.from || r.from->block < blocks)) Render_Blocks(r, *document);
    if (r.starved) return;  // the rest of the list is not read yet
    for (std::size_t q = first_plot; q < plots.size(); ++q) {
        if (Past_Target(r)) break;
        Mark(r, blocks + q, 0, 0, 0.0);
        if (r.page_used) New_Page(r);
        Plot_Page(r, plots[q]);
    }
    End_Page(r);
}

void Take_Read_Error(const Oli_Read_Error& error, Oli_Render_Report* report) {
    if (!report || error.code == OLI_READ_OK) return;
    report->code = error.code;
    report->line = error.line;
    report->message = error.message;
}

bool Read_List(const char* path, Oli_Document* document, Oli_Render_Report* report) {
    FILE* file = path ? Text_Open_Regular(path, nullptr) : nullptr;
    if (!file) {
        if (report) {
            report->code = OLI_READ_FILE;
            report->line = 0;
            report->message = "Die Ausgabeliste kann nicht gelesen werden: "_cp + std::string(path ? path : "");
        }
        return false;
    }
    Oli_Read_Error error;
    Oli_Read_Document(file, document, &error);
    std::fclose(file);
    Take_Read_Error(error, report);
    return true;
}

int Finish_Code(const Oli_Render_Report* report) { return report ? report->code : OLI_RENDER_OK; }

}  // namespace

void Oli_Fill_Area(cairo_t* cr, int n, double r, double g, double b) {
    if (!cr) return;
    Graphic_State state;
    state.fill = Fill_Definition(n);
    state.fill_rgb[0] = r;
    state.fill_rgb[1] = g;
    state.fill_rgb[2] = b;
    Fill_Path(cr, state);
}

namespace {

// Cairo's stream output into an open file; a short write fails the surface
// and keeps the system's reason.
struct Pdf_Sink {
    FILE* file = nullptr;
    int error = 0;
};
cairo_status_t Write_To_File(void* closure, const unsigned char* data, unsigned int length) {
    Pdf_Sink* sink = static_cast<Pdf_Sink*>(closure);
    errno = 0;
    if (std::fwrite(data, 1, length, sink->file) == length) return CAIRO_STATUS_SUCCESS;
    if (sink->error == 0) sink->error = errno ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
}

// A PDF that could not be written: the file and the system's reason.
void Pdf_Failed(Oli_Render_Report* report, const char* pdf_path, int error) {
    if (!report) return;
    report->error = error;
    report->message = std::string(pdf_path ? pdf_path : "") + ": " + Atomic_Error_Text(error);
}

// Pages of the document as the PDF lays it out (defined below the pictures'
// rendering, whose layout pass it is).
int Count_Pdf_Pages(const Oli_Document* document, const std::vector<Plot_Item>& plots);

}  // namespace

// A PDF being written: its file under the temporary name, the document it
// draws and what the drawing found. Opened and closed by the caller's
// thread; drawn by any one thread, which then touches nothing but the job,
// the document and plots it reads, and cairo.
struct Oli_Pdf_Job {
    std::string path;
    std::string title;  // of the PDF's metadata
    const Oli_Document* document = nullptr;
    const std::vector<Plot_Item>* plots = nullptr;
    int total = 0;
    Pdf_Sink sink;
    Oli_Render_Report report;  // the drawing's own faults
    bool drawn = false;        // drawn to the end and finished
    bool cancelled = false;
    int pages = 0;
};

namespace {

// Opens the PDF under its temporary name; NULL when it cannot be (the
// report says why).
Oli_Pdf_Job* Pdf_Begin(const Oli_Document* document, const std::vector<Plot_Item>& plots, const char* pdf_path,
                       const char* title, Oli_Render_Report* report, int total) {
    if (!pdf_path || !*pdf_path) return nullptr;
    if (total <= 0) total = Count_Pdf_Pages(document, plots);
    // Written beside the old file under its temporary name; it replaces the
    // old one only when complete and synced to disk.
    Oli_Pdf_Job* job = new Oli_Pdf_Job;
    job->sink.file = Atomic_Open(pdf_path, "wb");
    if (!job->sink.file) {
        Pdf_Failed(report, pdf_path, Atomic_Last_Error());
        delete job;
        return nullptr;
    }
    job->path = pdf_path;
    job->title = title;
    job->document = document;
    job->plots = &plots;
    job->total = total;
    return job;
}

// Draws every page into the job's file (stops early when cancel is set).
void Pdf_Draw(Oli_Pdf_Job* job, const std::atomic<bool>* cancel) {
    Renderer r;
    r.report = &job->report;
    r.total_pages = job->total;
    r.cancel = cancel;
    r.surface = cairo_pdf_surface_create_for_stream(Write_To_File, &job->sink, OLI_PAGE_W, OLI_PAGE_H);
    if (cairo_surface_status(r.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(r.surface);
        job->sink.error = ENOMEM;
        return;
    }
    cairo_pdf_surface_set_metadata(r.surface, CAIRO_PDF_METADATA_TITLE, job->title.c_str());
    Report_Missing_Faces(r.report);
    r.cr = cairo_create(r.surface);
    Render_All(r, job->document, *job->plots);
    cairo_destroy(r.cr);
    job->cancelled = cancel && cancel->load();
    // A cancelled PDF is not finished: its file goes.
    if (!job->cancelled) cairo_surface_finish(r.surface);
    job->drawn = !job->cancelled && cairo_surface_status(r.surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(r.surface);
    job->pages = r.page;
}

// Puts the PDF in place when it was drawn whole (keep), else removes its
// temporary file; the job is freed. The faults of the drawing go into the
// report.
int Pdf_End(Oli_Pdf_Job* job, bool keep, Oli_Render_Report* report) {
    if (!job) return OLI_RENDER_NO_OUTPUT;
    const std::string path = job->path;
    if (report) {
        if (report->code == OLI_RENDER_OK && job->report.code != OLI_RENDER_OK) {
            report->code = job->report.code;
            report->line = job->report.line;
            report->message = job->report.message;
        }
        for (const std::string& w : job->report.warnings)
            if (std::find(report->warnings.begin(), report->warnings.end(), w) == report->warnings.end())
                report->warnings.push_back(w);
    }
    const bool drawn = job->drawn, cancelled = job->cancelled;
    const int sink_error = job->sink.error, pages = job->pages;
    FILE* file = job->sink.file;
    delete job;
    if (!drawn || !keep) {
        Atomic_Commit(file, path, false);
        if (cancelled || !keep) {
            if (report) report->message = path + ": nicht fertiggestellt (abgebrochen)";
            return OLI_RENDER_NO_OUTPUT;
        }
        // The reason of the write that failed, kept by the stream.
        Pdf_Failed(report, path.c_str(), Atomic_Last_Error() ? Atomic_Last_Error() : (sink_error ? sink_error : EIO));
        return OLI_RENDER_NO_OUTPUT;
    }
    // The PDF is in place also when only the directory's sync failed.
    const int committed = Atomic_Commit(file, path, true);
    if (committed == ATOMIC_FAILED || committed == ATOMIC_NOT_RENAMED) {
        Pdf_Failed(report, path.c_str(), Atomic_Last_Error());
        return OLI_RENDER_NO_OUTPUT;
    }
    if (report) report->pages = pages;
    return Finish_Code(report);
}

// total: the pages of the document as laid out already (0: counted here).
int Render_Pdf(const Oli_Document* document, const std::vector<Plot_Item>& plots, const char* pdf_path,
               const char* title, Oli_Render_Report* report, int total = 0) {
    Oli_Pdf_Job* job = Pdf_Begin(document, plots, pdf_path, title, report, total);
    if (!job) return OLI_RENDER_NO_OUTPUT;
    Pdf_Draw(job, nullptr);
    return Pdf_End(job, true, report);
}

// Beyond the page, what an image rendering may be given: the page starts
// to keep while laying out (page 0), the kept start to draw the page from,
// and a surface of an earlier picture to draw on again (kept there for the
// next one).
struct Image_Job {
    std::vector<Page_Start>* keep_starts = nullptr;
    const Page_Start* from = nullptr;
    cairo_surface_t** surface = nullptr;
    Table_Facts_Memo* facts = nullptr;  // the tables' facts to use and keep
    Oli_Page_Picture* view = nullptr;   // the picture told where the pixels are (copied or not)
    std::size_t block_limit = SIZE_MAX;  // the first block not read far enough (Renderer)
};

// The memory of a page surface, mapped with its pages at once: a page at
// the screen's resolution is some 8 MB, and touching it page by page on its
// first drawing costs more than the drawing of the page.
struct Mapped_Pixels {
    void* data;
    std::size_t size;
};
const cairo_user_data_key_t MAPPED_KEY = {};

void Unmap_Pixels(void* mapped) {
    Mapped_Pixels* m = static_cast<Mapped_Pixels*>(mapped);
    munmap(m->data, m->size);
    delete m;
}

// The surface of the last printout freed, kept for the next one: opening a
// list again draws its first page without new memory.
cairo_surface_t* Spare_Surface = nullptr;

// Memory of a page surface made ready on a thread of its own
// (Oli_Prepare_Page_Memory): mapped and touched there, so that the first
// picture of a process does not wait for the system to give it its pages.
// Only Page_Surface takes it, after the thread has ended.
struct Prepared_Pixels {
    void* data = nullptr;
    std::size_t size = 0;
    int w = 0, h = 0;
};
Prepared_Pixels Prepared;
std::thread Prepare_Thread;

void Join_Prepare_Thread() {
    if (Prepare_Thread.joinable()) Prepare_Thread.join();
}

std::size_t Surface_Bytes(int w, int h, int* stride_out) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
    if (stride_out) *stride_out = stride;
    return stride > 0 && h > 0 ? static_cast<std::size_t>(stride) * static_cast<std::size_t>(h) : 0;
}


// An RGB24 image surface of w x h pixels: the spare one when it has that
// size, else one on the memory prepared for it, else a new one (cairo's
// own when the mapping fails).
cairo_surface_t* Page_Surface(int w, int h) {
    if (Spare_Surface && cairo_image_surface_get_width(Spare_Surface) == w &&
        cairo_image_surface_get_height(Spare_Surface) == h) {
        cairo_surface_t* spare = Spare_Surface;
        Spare_Surface = nullptr;
        return spare;
    }
    int stride = 0;
    const std::size_t size = Surface_Bytes(w, h, &stride);
    if (size < (1u << 20)) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    Join_Prepare_Thread();
    void* data = nullptr;
    if (Prepared.data && Prepared.w == w && Prepared.h == h) {
        data = Prepared.data;
        Prepared = Prepared_Pixels();
    } else {
        data = Wt_Map_Pages(size);
        if (!data) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    }
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_RGB24, w, h, stride);
    Mapped_Pixels* mapped = new Mapped_Pixels{data, size};
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &MAPPED_KEY, mapped, Unmap_Pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        Unmap_Pixels(mapped);
        return cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    }
    return surface;
}

}  // namespace

void Oli_Prepare_Page_Memory(int w, int h, int rows) {
    int stride = 0;
    const std::size_t size = Surface_Bytes(w, h, &stride);
    // The rows shown first and the two below them that White_Rows paints.
    const std::size_t present = rows > 0 && rows + 2 < h ? static_cast<std::size_t>(stride) * (rows + 2) : size;
    if (size < (1u << 20)) return;
    Join_Prepare_Thread();
    if (Spare_Surface && cairo_image_surface_get_width(Spare_Surface) == w &&
        cairo_image_surface_get_height(Spare_Surface) == h)
        return;
    if (Prepared.data && Prepared.w == w && Prepared.h == h) return;
    if (Prepared.data) munmap(Prepared.data, Prepared.size);
    Prepared = Prepared_Pixels();
    static bool joined_at_exit = false;
    if (!joined_at_exit) {
        joined_at_exit = true;
        // A program that ends at once waits for the thread, which ends soon.
        std::atexit(Join_Prepare_Thread);
    }
    Prepare_Thread = std::thread([size, present, w, h] {
        // Mapped with its first rows present: page 1 is drawn without waiting
        // for the system to give it those pages. The rows drawn are made
        // white as they are drawn (White_Rows).
        if (void* data = Wt_Map_Pages(size, present)) Prepared = {data, size, w, h};
    });
}

namespace {

// Page (from 1) as a PNG file or into the picture; page 0 draws nothing and
// only counts the pages (report->pages). total is the document's page count
// for the footer (0: counted here first; below 0: not known yet, the footer
// names the page alone).
int Render_Image(const Oli_Document* document, const std::vector<Plot_Item>& plots, int page, double dpi,
                 const char* png_path, std::vector<std::uint32_t>* picture, int* picture_w, int* picture_h,
                 int total, Oli_Render_Report* report, const Image_Job& job = Image_Job()) {
    if ((!png_path && !picture && page != 0) || page < 0 || !(dpi >= 10 && dpi <= 1200)) return OLI_RENDER_NO_OUTPUT;
    if (page != 0 && total == 0) {
        Oli_Render_Report count;
        Render_Image(document, plots, 0, 72.0, nullptr, nullptr, nullptr, nullptr, 0, &count);
        total = count.pages;
    }
    Renderer r;
    r.total_pages = std::max(0, total);
    r.report = report;
    r.pdf = false;
    r.target_page = page;
    r.dpi = dpi;
    r.png_path = png_path ? png_path : "";
    r.picture = picture;
    r.stop_after_target = picture != nullptr;
    if (job.view) r.picture_copy = job.view->copy;
    if (job.view && !job.view->copy && job.view->rows > 0) r.picture_rows = job.view->rows;
    if (page == 0 && job.keep_starts) {
        r.starts = job.keep_starts;
        r.starts->assign(1, Page_Start());  // page 1 starts at the beginning
    }
    r.from = page > 1 ? job.from : nullptr;
    if (job.facts) r.facts = job.facts;
    r.block_limit = job.block_limit;
    int w = page == 0 ? 1 : static_cast<int>(std::lround(OLI_PAGE_W * dpi / 72.0));
    int h = page == 0 ? 1 : static_cast<int>(std::lround(OLI_PAGE_H * dpi / 72.0));
    cairo_surface_t* kept = job.surface ? *job.surface : nullptr;
    if (kept && (cairo_image_surface_get_width(kept) != w || cairo_image_surface_get_height(kept) != h)) {
        cairo_surface_destroy(kept);
        kept = nullptr;
    }
    r.surface = kept ? kept : Page_Surface(w, h);
    if (job.surface) *job.surface = r.surface;
    r.cr = cairo_create(r.surface);
    cairo_scale(r.cr, dpi / 72.0, dpi / 72.0);
    // Text measured without hinting, as in the PDF: the same line and page
    // breaks at every resolution, and table columns that keep to their rules.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(r.cr, options);
    cairo_font_options_destroy(options);
    Render_All(r, document, plots);
    cairo_destroy(r.cr);
    if (!job.surface) cairo_surface_destroy(r.surface);
    if (report && !r.stop_after_target) report->pages = r.page;
    if (page == 0) return Finish_Code(report);
    if (!r.png_written) return OLI_RENDER_NO_OUTPUT;
    if (picture_w) *picture_w = r.picture_w;
    if (picture_h) *picture_h = r.picture_h;
    if (job.view) {
        job.view->data = r.picture_data;
        job.view->stride = r.picture_stride;
    }
    return Finish_Code(report);
}

// Pages of the document as the PDF lays it out, so that every footer can
// name the total: a layout pass that draws nothing (the picture's page
// count, text measured as in the PDF). A PDF thrown away would cost its
// compressed pages and its fonts for nothing.
int Count_Pdf_Pages(const Oli_Document* document, const std::vector<Plot_Item>& plots) {
    Oli_Render_Report count;
    Render_Image(document, plots, 0, 72.0, nullptr, nullptr, nullptr, nullptr, 0, &count);
    return count.pages;
}

int Render_Png(const Oli_Document* document, const std::vector<Plot_Item>& plots, int page, double dpi,
               const char* png_path, Oli_Render_Report* report) {
    if (!png_path || page < 1) return OLI_RENDER_NO_OUTPUT;
    return Render_Image(document, plots, page, dpi, png_path, nullptr, nullptr, nullptr, 0, report);
}

// The words of a title without markup: its first and its last word name a
// drawing ("Ansicht" ... "1:25").
std::vector<std::string> Title_Words(const std::string& cp437_text) {
    std::vector<std::string> words;
    std::string plain = Plain_Text(cp437_text);
    std::size_t i = 0;
    while (i < plain.size()) {
        std::size_t j = plain.find(' ', i);
        if (j == std::string::npos) j = plain.size();
        if (j > i) words.push_back(plain.substr(i, j - i));
        i = j + 1;
    }
    return words;
}

bool Same_Drawing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a.size() >= 2 && b.size() >= 2 && a.front() == b.front() && a.back() == b.back();
}

// Takes out of the list each drawing that a plot shows on a page of its
// own: the graphic block and the heading paragraph before it (with the
// records that keep room for them), matched by the heading's and the plot
// title's first and last words. Plots not found in the list stay as they are.
void Drop_Plotted_Drawings(Oli_Document* document, const std::vector<Plot_Item>& plots) {
    std::vector<bool> drop(document->blocks.size(), false);
    for (const Plot_Item& item : plots) {
        std::vector<std::string> title = Title_Words(item.drawing.title);
        for (std::size_t i = 0; i < document->blocks.size(); ++i) {
            const Oli_Block& b = document->blocks[i];
            if (drop[i] || b.type != OLI_BLOCK_SHOWPARA || b.paragraphs.size() != 1 ||
                b.paragraphs[0].lines.size() != 1 || !Same_Drawing(Title_Words(b.paragraphs[0].lines[0]), title))
                continue;
            std::size_t g = i + 1;
            while (g < document->blocks.size() && (document->blocks[g].type == OLI_BLOCK_LAYOUT ||
                                                   document->blocks[g].type == OLI_BLOCK_SETFLAGS))
                ++g;
            if (g >= document->blocks.size() || document->blocks[g].type != OLI_BLOCK_SHOWGRAFIC) continue;
            drop[i] = drop[g] = true;
            for (std::size_t k = i; k > 0; --k) {  // the room kept for the heading and the drawing
                const Oli_Block& before = document->blocks[k - 1];
                if (before.type != OLI_BLOCK_LAYOUT || before.raw.empty() || before.raw[0] != "#OLI_RESERVESPACECM") break;
                drop[k - 1] = true;
            }
            break;
        }
    }
    std::vector<Oli_Block> kept;
    for (std::size_t i = 0; i < document->blocks.size(); ++i)
        if (!drop[i]) kept.push_back(std::move(document->blocks[i]));
    document->blocks = std::move(kept);
}

// The list (none: NULL or "") and its plots read for one printout.
bool Read_Printout(const char* list_path, const std::vector<std::string>& plot_paths, Oli_Document* document,
                   bool* have_list, std::vector<Plot_Item>* plots, Oli_Render_Report* report) {
    *have_list = list_path && *list_path;
    if (*have_list && !Read_List(list_path, document, report)) return false;
    for (const std::string& path : plot_paths)
        if (!path.empty()) Read_Plot(path, true, plots, report);
    if (!*have_list && plots->empty()) return false;
    Drop_Plotted_Drawings(document, *plots);
    return true;
}

}  // namespace

int Oli_Render_Document_Pdf(const Oli_Document& document, const char* pdf_path, Oli_Render_Report* report) {
    return Render_Pdf(&document, {}, pdf_path, "Ausgabeliste", report);
}

int Oli_Render_Pdf(const char* list_path, const char* pdf_path, Oli_Render_Report* report) {
    Oli_Document document;
    if (!Read_List(list_path, &document, report)) return OLI_RENDER_NO_OUTPUT;
    return Oli_Render_Document_Pdf(document, pdf_path, report);
}

int Oli_Render_Document_Png(const Oli_Document& document, int page, double dpi, const char* png_path,
                            Oli_Render_Report* report) {
    return Render_Png(&document, {}, page, dpi, png_path, report);
}

int Oli_Render_Png(const char* list_path, int page, double dpi, const char* png_path, Oli_Render_Report* report) {
    Oli_Document document;
    if (!Read_List(list_path, &document, report)) return OLI_RENDER_NO_OUTPUT;
    return Oli_Render_Document_Png(document, page, dpi, png_path, report);
}

int Plot_Render_Pdf(const char* plot_path, const char* pdf_path, Oli_Render_Report* report) {
    std::vector<Plot_Item> plots;
    if (!plot_path || !Read_Plot(plot_path, false, &plots, report)) return OLI_RENDER_NO_OUTPUT;
    return Render_Pdf(nullptr, plots, pdf_path, "Zeichnung", report);
}

int Plot_Render_Png(const char* plot_path, double dpi, const char* png_path, Oli_Render_Report* report) {
    std::vector<Plot_Item> plots;
    if (!plot_path || !Read_Plot(plot_path, false, &plots, report)) return OLI_RENDER_NO_OUTPUT;
    return Render_Png(nullptr, plots, 1, dpi, png_path, report);
}

int Plot_Render_Drawing_Png(const Plot_Drawing& drawing, double dpi, const char* png_path,
                            Oli_Render_Report* report) {
    std::vector<Plot_Item> plots(1);
    plots[0].name = "Zeichnung";
    plots[0].drawing = drawing;
    return Render_Png(nullptr, plots, 1, dpi, png_path, report);
}

int Oli_Render_With_Plots_Pdf(const char* list_path, const std::vector<std::string>& plot_paths,
                              const char* pdf_path, Oli_Render_Report* report) {
    Oli_Document document;
    bool have_list = false;
    std::vector<Plot_Item> plots;
    if (!Read_Printout(list_path, plot_paths, &document, &have_list, &plots, report)) return OLI_RENDER_NO_OUTPUT;
    return Render_Pdf(have_list ? &document : nullptr, plots, pdf_path, "Ausgabeliste", report);
}

// ---- The fonts, set up ahead --------------------------------------------------------
// The first text cairo measures opens the faces and loads their glyphs: a
// part of the first preview's time. A thread started with the program does
// it ahead; it touches nothing but the faces (opened under Faces_Mutex) and
// cairo (whose font caches are shared under cairo's locks). Whoever renders
// first waits for it instead of doing the same work twice.

namespace {

std::mutex Fonts_Mutex;
std::thread Fonts_Thread;

// Opens the faces and measures a text in each face and style the renderer
// uses, on a pixel surface, without hinting, as the renderer measures.
void Set_Up_Fonts() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (const Face_File& f : FACE_FILES) {
        if (f.italic && (f.bold || f.family == MONO)) continue;  // seldom used: opened, not measured
        Use_Face(cr, f.family, f.italic, f.bold);
        cairo_set_font_size(cr, 10.0);
        cairo_text_extents_t e;
        cairo_text_extents(cr, "Seite 1 von 2: Nachweis", &e);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The set-up's thread is done (joined); from the thread that started it.
void Join_Fonts() {
    std::lock_guard<std::mutex> lock(Fonts_Mutex);
    if (Fonts_Thread.joinable()) Fonts_Thread.join();
}

// Whoever renders first: the set-up is done before its text is measured.
void Fonts_Ready() { Join_Fonts(); }

}  // namespace

void Oli_Fonts_Reset() {
    Join_Fonts();
    std::lock_guard<std::mutex> lock(Faces_Mutex);
    for (cairo_font_face_t*& face : Faces) {
        // cairo's caches may hold the face a while longer; its file goes
        // with the last reference.
        if (face) cairo_font_face_destroy(face);
        face = nullptr;
    }
    Faces_Missing.clear();
    Faces_Opened = false;
}

void Oli_Prepare_Fonts_In_Background() {
    std::lock_guard<std::mutex> lock(Fonts_Mutex);
    static bool started = false;
    if (started) return;
    started = true;
    Fonts_Thread = std::thread(Set_Up_Fonts);
    // A program that ends at once waits for the thread, which ends soon.
    std::atexit(Join_Fonts);
}

struct Oli_Printout {
    mutable Oli_Document document;  // the blocks read and settled so far
    mutable int block_moves = 0;    // times those blocks moved to a larger room
    bool have_list = false;
    std::vector<Plot_Item> plots;
    // Reading the list step by step (Oli_Printout_Open): its file and
    // reader, the blocks read but not yet settled (a plot may still claim
    // a heading and its drawing among them), which plots have claimed
    // theirs, and the faults of the reading.
    mutable std::FILE* file = nullptr;
    std::shared_ptr<const std::string> bytes;  // or the list's bytes as written
    mutable Oli_Reader* reader = nullptr;
    mutable Oli_Document incoming;
    mutable bool read_complete = true;
    mutable std::size_t read_step = 0;  // blocks the next step reads
    std::vector<std::vector<std::string>> plot_titles;
    mutable std::vector<bool> plot_claimed;
    mutable Oli_Read_Error list_error;
    Oli_Render_Report plot_faults;
    // Plots given as they were written are read on a thread of their own
    // (their titles at once): plots and plot_faults are the thread's until
    // Join_Plots.
    mutable std::thread plot_reader;
    // The layout as far as it has been made: where the layout of each page
    // starts (starts[p - 1] for page p; the last one is where it goes on),
    // the pages complete, and the page count once it reached the end.
    mutable std::vector<Page_Start> starts;
    mutable int laid_out = 0;
    mutable bool complete = false;
    mutable int pages = 0;
    mutable Oli_Render_Report layout_report;  // what the layout skipped
    // The surface of the last picture, drawn on again by the next one of
    // the same size.
    mutable cairo_surface_t* surface = nullptr;
    // The facts of its tables, found by the first layout that needs them.
    mutable Table_Facts_Memo facts;
    // The context the layout passes measure with, kept from pass to pass
    // with the advances it measured (a pass of a few pages would measure
    // every word anew).
    mutable cairo_surface_t* layout_surface = nullptr;
    mutable cairo_t* layout_cr = nullptr;
    ~Oli_Printout();
};

namespace {

// The layout looks this many blocks ahead of the block it lays out (a
// heading kept with what it heads or with its drawing).
constexpr std::size_t LOOK_AHEAD_BLOCKS = 12;
// Blocks of the first step of reading; each further step reads twice as
// many, up to the last. A step is read between two looks of the viewer
// for the user's keys; every step costs a layout pass of its own, so
// smaller steps make the whole longer: 1024 blocks keep a step within the
// time a key may wait on long lists and the whole list to few passes.
constexpr std::size_t FIRST_READ_BLOCKS = 16;
constexpr std::size_t LAST_READ_BLOCKS = 1024;

const Oli_Document* Printout_Document(const Oli_Printout* p) { return p->have_list ? &p->document : nullptr; }

// The plots read (the thread reading them ended).
void Join_Plots(const Oli_Printout* p) {
    if (p->plot_reader.joinable()) p->plot_reader.join();
}

// The plots as a layout pass or a picture may see them: it reaches them
// only after the whole list, so until the list is read whole they are left
// to their thread and the pass sees none; then their thread is waited for.
const std::vector<Plot_Item>& Plots_For_Layout(const Oli_Printout* p) {
    static const std::vector<Plot_Item> none;
    if (p->read_complete) Join_Plots(p);
    return p->plot_reader.joinable() ? none : p->plots;
}

bool Is_Reserve_Space(const Oli_Block& b) {
    return b.type == OLI_BLOCK_LAYOUT && !b.raw.empty() && b.raw[0] == "#OLI_RESERVESPACECM";
}

// The plot (its index) that claims the heading as the title of its
// drawing: the first one not yet claimed whose title has the heading's
// first and last words (as Drop_Plotted_Drawings matches them); -1 none.
int Claiming_Plot(const Oli_Printout* p, const Oli_Block& heading) {
    if (heading.type != OLI_BLOCK_SHOWPARA || heading.paragraphs.size() != 1 ||
        heading.paragraphs[0].lines.size() != 1)
        return -1;
    const std::vector<std::string> words = Title_Words(heading.paragraphs[0].lines[0]);
    for (std::size_t q = 0; q < p->plot_titles.size(); ++q)
        if (!p->plot_claimed[q] && Same_Drawing(words, p->plot_titles[q])) return static_cast<int>(q);
    return -1;
}

// Moves the blocks read into the document as far as it is settled which of
// them a plot takes out (a drawing shown on its plot's page: its heading,
// its graphic block and the space records before the heading; see
// Drop_Plotted_Drawings, whose choice this makes block by block). at_end:
// nothing more will be read.
void Settle_Blocks(const Oli_Printout* p, bool at_end) {
    std::vector<Oli_Block>& in = p->incoming.blocks;
    std::vector<Oli_Block>& out = p->document.blocks;
    const Oli_Block* before = out.data();
    std::size_t k = 0;
    auto take = [&](std::size_t from, std::size_t to) {  // [from, to)
        for (std::size_t i = from; i < to; ++i) out.push_back(std::move(in[i]));
    };
    while (k < in.size()) {
        std::size_t h = k;  // the first block after the space records
        while (h < in.size() && Is_Reserve_Space(in[h])) ++h;
        if (h >= in.size()) {
            if (at_end) take(k, h), k = h;
            break;
        }
        const int plot = Claiming_Plot(p, in[h]);
        if (plot < 0) {
            take(k, h + 1);
            k = h + 1;
            continue;
        }
        std::size_t g = h + 1;
        while (g < in.size() && (in[g].type == OLI_BLOCK_LAYOUT || in[g].type == OLI_BLOCK_SETFLAGS)) ++g;
        if (g >= in.size() && !at_end) break;  // its drawing not read yet
        if (g >= in.size() || in[g].type != OLI_BLOCK_SHOWGRAFIC) {
            take(k, h + 1);
            k = h + 1;
            continue;
        }
        p->plot_claimed[static_cast<std::size_t>(plot)] = true;
        take(h + 1, g);  // the records between heading and drawing stay
        k = g + 1;
    }
    in.erase(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(k));
    // The tables' facts are kept by their blocks' addresses.
    if (out.data() != before) p->facts.clear();
    if (before && out.data() != before) ++p->block_moves;
    if (at_end) {
        p->document.tail = std::move(p->incoming.tail);
        p->document.final_newline = p->incoming.final_newline;
    }
}

// Lines of the text that begin with a control word: no list has more
// blocks than that.
std::size_t Control_Lines(const char* data, std::size_t size) {
    std::size_t n = size > 0 && data[0] == '#' ? 1 : 0;
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', size - (at - data))));) {
        ++at;
        if (at < data + size && *at == '#') ++n;
    }
    return n;
}

// Room for all blocks of the list before its reading begins: the document
// grows step by step between the viewer's looks for keys, and a vector
// that moved its blocks to a larger room (all of them, in fresh memory)
// would keep the viewer from the keys for that step. Bounded, so that a
// list of mostly control words does not take more than is sound at once.
void Reserve_Blocks(const Oli_Printout* p, std::size_t control_lines) {
    constexpr std::size_t MOST_RESERVED_BLOCKS = std::size_t{1} << 17;
    p->document.blocks.reserve(std::min(control_lines + 1, MOST_RESERVED_BLOCKS));
}

// The same count for a list read from its file, without moving the
// stream: the file read in large pieces beside it.
std::size_t Control_Lines_Of_File(std::FILE* file) {
    const int fd = fileno(file);
    if (fd < 0) return 0;
    std::vector<char> piece(std::size_t{1} << 20);
    std::size_t n = 0;
    off_t at = 0;
    char last = '\n';
    for (;;) {
        const ssize_t got = pread(fd, piece.data(), piece.size(), at);
        if (got <= 0) break;
        const std::size_t size = static_cast<std::size_t>(got);
        if (last == '\n' && piece[0] == '#') ++n;
        n += Control_Lines(piece.data(), size) - (piece[0] == '#' ? 1 : 0);
        last = piece[size - 1];
        at += got;
    }
    return n;
}

// Reads the next step of the list and settles it.
void Read_More(const Oli_Printout* p) {
    if (p->read_complete) return;
    const std::size_t step = p->read_step;
    p->read_step = std::min(LAST_READ_BLOCKS, 2 * p->read_step);
    const bool done = Oli_Reader_Step(p->reader, step, &p->list_error);
    Settle_Blocks(p, done);
    if (!done) return;
    p->read_complete = true;
    Oli_Reader_Free(p->reader);
    p->reader = nullptr;
    if (p->file) std::fclose(p->file);
    p->file = nullptr;
}

// The first block the layout may not reach yet: one it would look ahead
// from into blocks not read.
std::size_t Block_Limit(const Oli_Printout* p) {
    if (p->read_complete) return SIZE_MAX;
    const std::size_t n = p->document.blocks.size();
    return n > LOOK_AHEAD_BLOCKS ? n - LOOK_AHEAD_BLOCKS : 0;
}

// One layout pass from where the layout stands until the page is complete
// (0: to the end) or the blocks read run out. Nothing is drawn: every page
// lies under an empty clip.
void Lay_Out_Pass(const Oli_Printout* p, int page) {
    Renderer r;
    r.pdf = false;
    r.report = &p->layout_report;
    r.facts = &p->facts;
    r.layout_until = page;
    r.block_limit = Block_Limit(p);
    Page_Start from;
    if (p->starts.empty()) {
        p->starts.assign(1, Page_Start());  // page 1 starts at the beginning
    } else {
        from = p->starts.back();  // the kept starts grow below
        r.from = &from;
    }
    r.starts = &p->starts;
    if (!p->layout_cr) {
        p->layout_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        p->layout_cr = cairo_create(p->layout_surface);
        // Measured as the pictures and the PDF measure (see Render_Image).
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(p->layout_cr, options);
        cairo_font_options_destroy(options);
    }
    r.surface = p->layout_surface;
    r.cr = p->layout_cr;
    // Each pass begins with the context as made (clip, font, matrix).
    cairo_save(r.cr);
    Render_All(r, Printout_Document(p), Plots_For_Layout(p));
    cairo_restore(r.cr);
    if (page > 0 && r.page > page) {
        p->laid_out = page;  // the start of the next page is kept
    } else if (r.starved) {
        // The pages before the one it stopped in are complete; that one
        // is laid out again from its start once more is read.
        p->laid_out = r.page - 1;
        p->starts.resize(static_cast<std::size_t>(r.page));
    } else {
        p->complete = true;
        p->pages = std::max(1, r.page);
        p->laid_out = p->pages;
        p->starts.resize(static_cast<std::size_t>(p->pages));
    }
}

// Lays the printout out until the page is complete (0: to the end),
// reading the list as far as the layout needs it.
void Lay_Out_Until(const Oli_Printout* p, int page) {
    for (;;) {
        if (p->complete || (page > 0 && p->laid_out >= page)) return;
        // A pass only when it can get beyond where the last one stopped.
        const std::size_t at = p->starts.empty() ? 0 : p->starts.back().block;
        if (p->read_complete || Block_Limit(p) > at) {
            Lay_Out_Pass(p, page);
            if (p->complete || (page > 0 && p->laid_out >= page)) return;
        }
        Read_More(p);
    }
}

// The layout's faults into the report (after those of the reading).
void Take_Layout_Report(const Oli_Printout* p, Oli_Render_Report* report) {
    if (!report) return;
    const Oli_Render_Report& l = p->layout_report;
    if (report->code == OLI_RENDER_OK && l.code != OLI_RENDER_OK) {
        report->code = l.code;
        report->line = l.line;
        report->message = l.message;
    }
    for (const std::string& w : l.warnings)
        if (std::find(report->warnings.begin(), report->warnings.end(), w) == report->warnings.end())
            report->warnings.push_back(w);
}

// The faults of the reading (as Read_Printout reports them: the list's
// first, else the first of a plot) into the report.
void Take_Read_Faults(const Oli_Printout* p, Oli_Render_Report* report) {
    if (!report) return;
    Join_Plots(p);
    if (p->list_error.code != OLI_READ_OK) {
        report->code = p->list_error.code;
        report->line = p->list_error.line;
        report->message = p->list_error.message;
    } else if (report->code == OLI_RENDER_OK && p->plot_faults.code != OLI_RENDER_OK) {
        report->code = p->plot_faults.code;
        report->line = p->plot_faults.line;
        report->message = p->plot_faults.message;
    }
    for (const std::string& w : p->plot_faults.warnings)
        if (std::find(report->warnings.begin(), report->warnings.end(), w) == report->warnings.end())
            report->warnings.push_back(w);
}

}  // namespace

namespace {

// The bytes written under the path (NULL: none given, it is read from its file).
const Oli_Written* Written_Of(const std::vector<Oli_Written>* written, const std::string& path) {
    if (!written) return nullptr;
    for (const Oli_Written& w : *written)
        if (w.path == path && w.bytes) return &w;
    return nullptr;
}

// A plot as it was written: read from its bytes as Read_Plot reads its file.
void Take_Written_Plot(const Oli_Written& w, std::vector<Plot_Item>* plots, Oli_Render_Report* report) {
    std::size_t cut = w.path.find_last_of("/\\");
    Plot_Item item;
    item.name = cut == std::string::npos ? w.path : w.path.substr(cut + 1);
    Oli_Read_Error error;
    Plot_Read_Drawing_Text(w.bytes->data(), w.bytes->size(), &item.drawing, &error);
    if (error.code != OLI_READ_OK) Take_Fault(report, error.code, error.line, item.name + ": " + error.message);
    if (report)
        for (const std::string& warning : item.drawing.warnings) report->warnings.push_back(item.name + ", " + warning);
    plots->push_back(std::move(item));
}

Oli_Printout* Open_Printout(const char* list_path, const std::vector<std::string>& plot_paths,
                            const std::vector<Oli_Written>* written, Oli_Render_Report* report) {
    Fonts_Ready();
    Oli_Printout* p = new Oli_Printout;
    p->have_list = list_path && *list_path;
    const Oli_Written* list_bytes = p->have_list ? Written_Of(written, list_path) : nullptr;
    if (list_bytes) {
        // Read from its bytes as written: the file is not opened.
        p->bytes = list_bytes->bytes;
        p->reader = Oli_Reader_Open_Text(p->bytes->data(), p->bytes->size(), &p->incoming);
        p->read_complete = false;
        p->read_step = FIRST_READ_BLOCKS;
        Reserve_Blocks(p, Control_Lines(p->bytes->data(), p->bytes->size()));
    } else if (p->have_list) {
        // A regular file of bounded size only: a FIFO or a device under
        // the list's name is refused (and said) instead of waited on.
        std::string fault;
        p->file = Text_Open_Regular(list_path, &fault);
        if (!p->file) {
            Oli_Document none;
            Read_List(list_path, &none, report);  // says that it cannot be read
            delete p;
            return nullptr;
        }
        p->reader = Oli_Reader_Open(p->file, &p->incoming);
        p->read_complete = false;
        p->read_step = FIRST_READ_BLOCKS;
        Reserve_Blocks(p, Control_Lines_Of_File(p->file));
    }
    // With the list, plots all given as written are read meanwhile on a
    // thread of their own: page 1 needs only their titles.
    std::vector<const Oli_Written*> later;
    for (const std::string& path : plot_paths) {
        if (path.empty()) continue;
        const Oli_Written* w = Written_Of(written, path);
        if (!w) {
            later.clear();
            break;
        }
        later.push_back(w);
    }
    if (list_bytes && !later.empty()) {
        for (const Oli_Written* w : later)
            p->plot_titles.push_back(Title_Words(Plot_Read_Title_Text(w->bytes->data(), w->bytes->size())));
        p->plot_claimed.assign(later.size(), false);
        p->plot_reader = std::thread([p, later] {
            for (const Oli_Written* w : later) Take_Written_Plot(*w, &p->plots, &p->plot_faults);
        });
        // Nothing is read yet: the faults follow with Oli_Printout_Faults.
        return p;
    }
    for (const std::string& path : plot_paths) {
        if (path.empty()) continue;
        if (const Oli_Written* w = Written_Of(written, path)) Take_Written_Plot(*w, &p->plots, &p->plot_faults);
        else Read_Plot(path, true, &p->plots, &p->plot_faults);
    }
    if (!p->have_list && p->plots.empty()) {
        if (report && report->code == OLI_RENDER_OK) *report = p->plot_faults;
        delete p;
        return nullptr;
    }
    for (const Plot_Item& item : p->plots) p->plot_titles.push_back(Title_Words(item.drawing.title));
    p->plot_claimed.assign(p->plots.size(), false);
    Take_Read_Faults(p, report);
    return p;
}

}  // namespace

Oli_Printout* Oli_Printout_Open(const char* list_path, const std::vector<std::string>& plot_paths,
                                Oli_Render_Report* report) {
    return Open_Printout(list_path, plot_paths, nullptr, report);
}

Oli_Printout* Oli_Printout_Open_Written(const char* list_path, const std::vector<std::string>& plot_paths,
                                        const std::vector<Oli_Written>& written, Oli_Render_Report* report) {
    return Open_Printout(list_path, plot_paths, &written, report);
}

Oli_Printout* Oli_Printout_Read(const char* list_path, const std::vector<std::string>& plot_paths,
                                Oli_Render_Report* report) {
    Fonts_Ready();
    Oli_Printout* p = new Oli_Printout;
    if (!Read_Printout(list_path, plot_paths, &p->document, &p->have_list, &p->plots, report)) {
        delete p;
        return nullptr;
    }
    Lay_Out_Until(p, 0);
    if (report) {
        report->pages = p->pages;
        Take_Layout_Report(p, report);
    }
    return p;
}

int Oli_Printout_Lay_Out(const Oli_Printout* printout, int page) {
    if (!printout) return 0;
    Lay_Out_Until(printout, std::max(0, page));
    return printout->laid_out;
}

bool Oli_Printout_Complete(const Oli_Printout* printout) { return printout && printout->complete; }

int Oli_Printout_Pages(const Oli_Printout* printout) { return printout ? printout->laid_out : 0; }

int Oli_Printout_Block_Moves(const Oli_Printout* printout) { return printout ? printout->block_moves : 0; }

void Oli_Printout_Faults(const Oli_Printout* printout, Oli_Render_Report* report) {
    if (!printout || !report) return;
    Take_Read_Faults(printout, report);
}

int Oli_Printout_Pdf(const Oli_Printout* printout, const char* pdf_path, Oli_Render_Report* report) {
    Oli_Pdf_Job* job = Oli_Printout_Pdf_Begin(printout, pdf_path, report);
    if (!job) return OLI_RENDER_NO_OUTPUT;
    Oli_Pdf_Job_Draw(job, nullptr);
    return Oli_Pdf_Job_End(job, true, report);
}

Oli_Pdf_Job* Oli_Printout_Pdf_Begin(const Oli_Printout* printout, const char* pdf_path, Oli_Render_Report* report) {
    if (!printout) return nullptr;
    Lay_Out_Until(printout, 0);
    Join_Plots(printout);
    Take_Read_Faults(printout, report);
    return Pdf_Begin(Printout_Document(printout), printout->plots, pdf_path, "Ausgabeliste", report, printout->pages);
}

void Oli_Pdf_Job_Draw(Oli_Pdf_Job* job, const std::atomic<bool>* cancel) {
    if (job) Pdf_Draw(job, cancel);
}

int Oli_Pdf_Job_End(Oli_Pdf_Job* job, bool keep, Oli_Render_Report* report) { return Pdf_End(job, keep, report); }

namespace {

int Printout_Picture(const Oli_Printout* printout, int page, double dpi, Oli_Page_Picture* picture,
                     bool from_kept_start) {
    if (!printout || !picture || page < 1) return OLI_RENDER_NO_OUTPUT;
    Lay_Out_Until(printout, page);
    if (page > printout->laid_out) return OLI_RENDER_NO_OUTPUT;
    const std::vector<Plot_Item>& plots = Plots_For_Layout(printout);
    Oli_Render_Report report;
    Image_Job job;
    job.surface = &printout->surface;
    job.facts = &printout->facts;
    job.view = picture;
    job.block_limit = Block_Limit(printout);
    if (from_kept_start && static_cast<std::size_t>(page) <= printout->starts.size())
        job.from = &printout->starts[static_cast<std::size_t>(page) - 1];
    // The footer names the page count once it is known (-1: not yet).
    const int total = printout->complete ? printout->pages : -1;
    int rc = Render_Image(Printout_Document(printout), plots, page, dpi, nullptr,
                          &picture->pixels, &picture->width, &picture->height, total, &report, job);
    if (rc == OLI_RENDER_NO_OUTPUT) return rc;
    return OLI_RENDER_OK;
}

}  // namespace

int Oli_Printout_Picture(const Oli_Printout* printout, int page, double dpi, Oli_Page_Picture* picture) {
    return Printout_Picture(printout, page, dpi, picture, true);
}

int Oli_Printout_Picture_From_Start(const Oli_Printout* printout, int page, double dpi, Oli_Page_Picture* picture) {
    return Printout_Picture(printout, page, dpi, picture, false);
}

Oli_Printout::~Oli_Printout() {
    Join_Plots(this);
    Oli_Reader_Free(reader);
    if (file) std::fclose(file);
    if (layout_cr) cairo_destroy(layout_cr);
    if (layout_surface) cairo_surface_destroy(layout_surface);
    if (!surface) return;
    // Kept for the next printout; the one kept before goes.
    if (Spare_Surface) cairo_surface_destroy(Spare_Surface);
    Spare_Surface = surface;
}

void Oli_Printout_Free(Oli_Printout* printout) { delete printout; }

std::string Oli_Pdf_Path(const char* list_path) {
    if (!list_path || !*list_path) return std::string();
    std::string path = list_path;
    std::size_t sep = path.find_last_of("/\\");
    std::size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) path.resize(dot);
    return path + ".pdf";
}
