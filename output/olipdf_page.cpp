// Page drawing of the renderer: the flow of the blocks over the pages, text,
// paragraphs, tables and headings (see olipdf_internal.h).
#include "output/olipdf_internal.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "output/olimarkup.h"
#include "output/olipdf_fontlock.h"
#include "platform/cp437.h"
#include "platform/filename.h"
#include "support/textread.h"

namespace olipdf {
double Page_Pt(double v) {
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, -100000.0, 100000.0);
}

int Chars_Per_Line(int kind) {
    return kind >= 0 && kind <= 10 ? CHARS_PER_LINE[kind] : 96;
}
// Font size of running text of a kind: its characters fill the text width.
double Sans_Size(int kind) { return OLI_TEXT_W / (Chars_Per_Line(kind) * SANS_AVERAGE); }

}  // namespace olipdf

namespace olipdf {

// Notes the place as the last one to start again from (only while the
// page starts are being kept).
void Mark(Renderer& r, std::size_t block, std::size_t part, std::size_t line, double local,
          bool break_pending) {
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
static std::string Fitted(cairo_t* cr, const std::string& utf8, double width) {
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
static void Header(Renderer& r) {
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
static void Footer(Renderer& r) {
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
static void Page_Clip(Renderer& r) {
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

// Lets a thread that waits for cairo's text in while the PDF is drawn,
// between two pieces of a page (nothing is half drawn there).
static void Let_In(Renderer& r) {
    if (r.pdf) Font_Lock_Yield();
}

// The PDF page's paper, painted white before anything is drawn on it.
// cairo weighs every drawing of a page at its end against the area drawn
// so far (one rectangle more per drawing); under one rectangle of the whole
// page that stays a single rectangle, where the pieces of a page full of
// formulas would make that weighing grow with the square of their number.
static void Paper(Renderer& r) {
    cairo_save(r.cr);
    cairo_set_source_rgb(r.cr, 1.0, 1.0, 1.0);
    cairo_rectangle(r.cr, 0, 0, OLI_PAGE_W, OLI_PAGE_H);
    cairo_fill(r.cr);
    cairo_restore(r.cr);
}

static void Begin_Page(Renderer& r) {
    if (r.pdf) Paper(r);
    Page_Clip(r);
    r.y = OLI_TOP;
    r.page_used = false;
    r.columns = false;
    r.ink_bottom = OLI_TOP;
    r.page_entry = r.entry;
}

// A PDF page with this many drawing elements waits for the other threads'
// rest before cairo writes it out (no longer than the most).
constexpr std::size_t MANY_PAGE_ELEMENTS = 128;
constexpr std::int64_t BUSY_PAGE_REST_NS = 20'000'000, BUSY_PAGE_REST_MOST_NS = 250'000'000;

static void End_Page(Renderer& r) {
    Header(r);
    Footer(r);
    if (r.pdf) {
        // cairo writes the whole page out here, in one piece that cannot
        // let anyone in: a thread that waits gets in before it, not only
        // after it and the page's last piece and its head and foot. A page
        // of many drawing elements (a plot: some 30 ms for 600 of them) is
        // written once the other threads have left cairo's text alone for
        // a while, so that it does not stand in the way of the screen's.
        if (r.page_elements >= MANY_PAGE_ELEMENTS) Font_Lock_Await_Rest(BUSY_PAGE_REST_NS, BUSY_PAGE_REST_MOST_NS);
        else Font_Lock_Yield();
        cairo_show_page(r.cr);
        r.page_elements = 0;
        Font_Lock_Yield();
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
    // The start of page n is starts[n - 1]. A layout resumed at a kept
    // start takes it up as it was noted, before its page began, and begins
    // that page again: the start it has is kept in its place, not twice.
    if (r.starts) {
        const std::size_t at = static_cast<std::size_t>(r.page) - 1;
        if (at < r.starts->size()) (*r.starts)[at] = r.last;
        else r.starts->push_back(r.last);
    }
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
static void Move_Up(Renderer& r, double d) {
    const double wanted = r.y + d;
    r.y = std::max({OLI_TOP, wanted, std::min(r.y, r.ink_bottom)});
    r.beside = wanted < r.y && r.line_page == r.page && r.line_bottom == r.ink_bottom;
    r.beside_y = r.y;
}

// ---- Text ------------------------------------------------------------------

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

// The advances a drawing context has measured, kept with the context (a
// pass measures the same words again and again: the layout looks ahead,
// every line of a table). Keyed by the font, its size, the context's
// transformation and the text.
struct Advance_Memo {
    std::unordered_map<std::string, double> widths;
    std::string key;  // the key being built
};
const cairo_user_data_key_t ADVANCE_MEMO_KEY = {};
static void Free_Advance_Memo(void* memo) { delete static_cast<Advance_Memo*>(memo); }

static Advance_Memo* Memo_Of(cairo_t* cr) {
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

static void Set_Rgb_Code(cairo_t* cr, int colour) {
    unsigned c = static_cast<unsigned>(colour);
    if (c <= 0xFFF)
        cairo_set_source_rgb(cr, ((c >> 8) & 15) / 15.0, ((c >> 4) & 15) / 15.0, (c & 15) / 15.0);
    else
        cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
}

// Draws one laid-out line whose top is at top; left and width give the
// line's extent for the embedded objects.
static void Draw_Line(cairo_t* cr, const Text_Style& style, const std::vector<Piece>& line, double left,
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
static double Unit_Pt(int unit, double value, double text_unit) {
    if (unit == 1) return value * CM;
    if (unit == 4) return value * CM / 10.0;
    return value * text_unit;
}

// A word after which no line may break: an equals sign (a value follows) or
// the arrow of a conclusion.
static bool Binds_Next(const Piece& p) {
    if (p.kind != OLI_SPAN_TEXT || p.space || p.utf8.empty()) return false;
    return p.utf8.back() == '=' || p.utf8 == "\u21D2";
}

// Where the run of pieces that must stay with the next word begins in the
// line: the pieces joined to it without a blank, across a blank after a
// word that binds what follows, and across a blank before an equals sign
// (so "⇒ kmod = 0,90" stays whole). The line's length when the whole line
// is such a run (it then breaks before the word after all).
static std::size_t Unbreakable_Tail(const std::vector<Piece>& line, const Piece& next) {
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
static void Flow_Text(Renderer& r, const Text_Style& style, const std::string& cp437_text, double left,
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
static void Paragraph_Style(const Oli_Paragraph& p, Text_Style* style, double* line_h) {
    style->size = Sans_Size(p.kind);
    if (p.kind == 5) style->size = std::min(style->size, 13.0);
    *line_h = style->size * 1.3 * (p.line_factor > 0.2 && p.line_factor < 5 ? p.line_factor : 1.0);
}

static void Paragraphs(Renderer& r, const Oli_Block& block, std::size_t index) {
    std::size_t first = 0, first_line = 0;
    Take_Start(r, &first, &first_line, nullptr);
    for (std::size_t j = first; j < block.paragraphs.size() && !Past_Target(r); ++j) {
        Let_In(r);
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
            if (k > 0) {
                Let_In(r);  // a long paragraph, line by line
                Mark(r, index, j, k, 0.0);
            }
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
static const Table_Facts& Facts(Renderer& r, const Oli_Table_Block& t) {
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
static void Table_Style(Renderer& r, const Oli_Table_Block& t, std::vector<const std::string*>* head,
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
static double Table_Head_Height(const Oli_Table_Block& t, std::size_t head_lines, double line_h) {
    return line_h * (static_cast<double>(head_lines) + std::min<std::size_t>(t.body.size(), 3)) + 6.0;
}

// Where the column rules of a table run, in characters from its left edge.
// A position counts the characters left of the rule; the character at it
// is the blank that opens the next column, and the rule runs through its
// middle. When a second blank beside it is free in every row (head lines
// too), the rule moves half a character to stand between the two: a whole
// character clear of the text on either side, and never nearer than half
// a character to it.
static std::vector<double> Rule_Columns(Renderer& r, const Oli_Table_Block& t) {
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
static void Table(Renderer& r, const Oli_Block& block, std::size_t index) {
    const Oli_Table_Block& t = *block.table;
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
        Let_In(r);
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

}  // namespace olipdf

namespace olipdf {
static double Measure_Heading_Height(Renderer& r, const Oli_Block& block);

static double Heading_Height(Renderer& r, const Oli_Block& block) {
    if (block.type != OLI_BLOCK_SHOWPARA || block.paragraphs.empty() || block.paragraphs.size() > 3) return -1.0;
    const double width = Width(r);
    auto [at, added] = r.heading_heights.try_emplace(&block, width, 0.0);
    if (added || at->second.first != width) at->second = {width, Measure_Heading_Height(r, block)};
    return at->second.second;
}

static double Measure_Heading_Height(Renderer& r, const Oli_Block& block) {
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
// The drawing is looked for first: the paragraphs are measured (their
// text set in its font) only before one.
static bool Heading_Needs_Next_Page(Renderer& r, const Oli_Document& document, std::size_t i) {
    if (!r.page_used) return false;
    std::size_t drawing = i;
    for (;; ++drawing) {
        if (drawing >= document.blocks.size() || drawing >= i + 8) return false;
        const Oli_Block& b = document.blocks[drawing];
        if (b.type == OLI_BLOCK_SETFLAGS || b.type == OLI_BLOCK_CONTENTS || b.type == OLI_BLOCK_SHOWPARA) continue;
        if (b.type == OLI_BLOCK_LAYOUT) {
            std::string word = b.raw.empty() ? std::string() : b.raw[0];
            if (word == "#OLI_SETYPOSITIONCM" || word == "#OLI_RESERVESPACECM" || word == "#OLI_RESTOREYPOSITION")
                return false;  // the writer placed it itself
            continue;
        }
        if (b.type != OLI_BLOCK_SHOWGRAFIC) return false;
        break;
    }
    double he = 0.0;
    for (std::size_t j = i; j <= drawing; ++j) {
        const Oli_Block& b = document.blocks[j];
        if (b.type == OLI_BLOCK_SHOWPARA) {
            double h = Heading_Height(r, b);
            if (h < 0) return false;
            he += h;
            continue;
        }
        if (b.type != OLI_BLOCK_SHOWGRAFIC) continue;
        double room = OLI_BOTTOM - (r.y + he) - 2.0;
        double scale = Graphic_Scale(r, b, room);
        double hg = std::fabs(b.graphic->frame[3] - b.graphic->frame[2]) * scale;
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
static double First_Lines_Height(Renderer& r, const Oli_Block& block) {
    if (block.type == OLI_BLOCK_SHOWTABLE || block.type == OLI_BLOCK_SHOWTEXT) {
        const Oli_Table_Block& t = *block.table;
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
static bool Is_Heading(const Oli_Block& block) {
    if (block.type != OLI_BLOCK_SHOWPARA || block.paragraphs.empty()) return false;
    for (const Oli_Paragraph& p : block.paragraphs)
        if (p.kind != 4 && p.kind != 5) return false;
    return true;
}

// A heading (paragraphs of the heading kinds; block i or the first one
// after the bookmarks and layout records at i) goes to the next page when
// the first lines of what it heads (a table or text) would not stand below
// it on this page: a heading is never left at a page foot alone.
static bool Heading_Keeps_With_Next(Renderer& r, const Oli_Document& document, std::size_t i) {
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

}  // namespace olipdf

namespace olipdf {
static void Layout(Renderer& r, const Oli_Block& block) {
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
static void Contents(Renderer& r, const Oli_Block& block) {
    r.entry = Plain_Text(block.entry);
    if (!r.page_used) r.page_entry = r.entry;
    if (!r.pdf || r.entry.empty()) return;
    char link[96];
    std::snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", r.page, OLI_LEFT, std::max(0.0, r.y - 4.0));
    r.outline.clear();
    r.outline_base = cairo_pdf_surface_add_outline(r.surface, CAIRO_PDF_OUTLINE_ROOT, cp437::To_Utf8(r.entry).c_str(),
                                                   link, CAIRO_PDF_OUTLINE_FLAG_OPEN);
}

static void Render_Blocks(Renderer& r, const Oli_Document& document) {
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
        Let_In(r);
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

}  // namespace olipdf

namespace olipdf {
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
            report->message = "Die Ausgabeliste kann nicht gelesen werden: "_cp + File_Name_Text(path ? path : "");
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

}  // namespace olipdf
