// Renderer of output lists to PDF and PNG pages with cairo (see olipdf.h).
#include "output/olipdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "output/olimarkup.h"
#include "platform/cp437.h"

namespace {

constexpr double CM = OLI_PT_PER_CM;
constexpr double MONO_ADVANCE = 0.6021;  // advance of DejaVu Sans Mono per point of size
constexpr double SANS_AVERAGE = 0.50;    // mean advance of running DejaVu Sans text
constexpr const char* SANS = "DejaVu Sans";
constexpr const char* MONO = "DejaVu Sans Mono";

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
    double angle;   // degrees
    double spacing; // mm
    double grey;    // solid: 0 black .. 1 white
};
constexpr double FILL_SPACINGS[8] = {3.0, 2.5, 2.0, 1.6, 1.3, 1.0, 0.8, 0.6};
constexpr double FILL_GREYS[8] = {0.92, 0.84, 0.75, 0.65, 0.55, 0.42, 0.28, 0.0};

Fill_Def Fill_Definition(int n) {
    if (n < 1 || n > OLI_FILL_PATTERNS) return {FILL_SOLID, 0, 0, 1.0};
    int group = (n - 1) / 8, step = (n - 1) % 8;
    double s = FILL_SPACINGS[step];
    switch (group) {
    case 0: return {FILL_SOLID, 0, 0, FILL_GREYS[step]};
    case 1: return {FILL_HATCH, 45, s, 0};
    case 2: return {FILL_HATCH, 135, s, 0};
    case 3: return {FILL_CROSS, 45, s, 0};
    case 4: return {FILL_HATCH, 0, s, 0};
    case 5: return {FILL_HATCH, 90, s, 0};
    case 6: return {FILL_CROSS, 0, s, 0};
    default: return {FILL_DOTS, 0, s, 0};
    }
}

// ---- Renderer state -------------------------------------------------------

struct Margins {
    double left = 0.0, right = 0.0;  // points inside the text area
};

struct Renderer {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    bool pdf = true;
    int target_page = 0;        // PNG: the page written (from 1)
    double dpi = 72.0;
    std::string png_path;
    bool png_written = false;
    bool png_failed = false;
    int page = 1;               // current page (from 1)
    double y = OLI_TOP;         // next free position on the page
    bool page_used = false;     // something was drawn on the page
    Margins margins;
    std::vector<Margins> margin_stack;
    double slots[10] = {};
    int slot_pages[10] = {};
    std::vector<int> outline;   // open bookmark levels (outline ids)
    Oli_Render_Report* report = nullptr;
};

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

void Footer(Renderer& r) {
    cairo_t* cr = r.cr;
    cairo_save(cr);
    cairo_select_font_face(cr, SANS, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 8.0);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr, 0.4);
    cairo_move_to(cr, OLI_LEFT, OLI_BOTTOM + 0.5 * CM);
    cairo_line_to(cr, OLI_LEFT + OLI_TEXT_W, OLI_BOTTOM + 0.5 * CM);
    cairo_stroke(cr);
    std::string text = "Seite " + std::to_string(r.page);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, OLI_LEFT + OLI_TEXT_W - e.x_advance, OLI_BOTTOM + 0.95 * CM);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void Begin_Page(Renderer& r) {
    if (!r.pdf) {
        cairo_save(r.cr);
        cairo_set_source_rgb(r.cr, 1, 1, 1);
        cairo_paint(r.cr);
        cairo_restore(r.cr);
    }
    r.y = OLI_TOP;
    r.page_used = false;
}

void End_Page(Renderer& r) {
    Footer(r);
    if (r.pdf) {
        cairo_show_page(r.cr);
    } else if (r.page == r.target_page && !r.png_written) {
        cairo_surface_flush(r.surface);
        if (cairo_surface_write_to_png(r.surface, r.png_path.c_str()) == CAIRO_STATUS_SUCCESS)
            r.png_written = true;
        else
            r.png_failed = true;
    }
}

void New_Page(Renderer& r) {
    End_Page(r);
    ++r.page;
    Begin_Page(r);
}

// Room for height points below y; a new page when it does not fit (unless
// the page is still empty).
void Need(Renderer& r, double height) {
    if (r.y + height > OLI_BOTTOM && r.page_used) New_Page(r);
}

// ---- Text ------------------------------------------------------------------

struct Text_Style {
    const char* face = SANS;
    double size = 10.0;
};

void Select(cairo_t* cr, const Text_Style& style, unsigned attributes, double* size_out) {
    bool bold = attributes & (OLI_ATTR_BOLD | OLI_ATTR_HEADING | OLI_ATTR_HEAD_UNDERLINE);
    cairo_select_font_face(cr, style.face, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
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

double Advance(cairo_t* cr, const Text_Style& style, unsigned attributes, const std::string& utf8) {
    Select(cr, style, attributes, nullptr);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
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

// Lays out and draws a text with wrapping; tab stops (points from left).
void Flow_Text(Renderer& r, const Text_Style& style, const std::string& cp437_text, double left,
               double width, double line_height, const std::vector<double>& tabs, double tab_every) {
    cairo_t* cr = r.cr;
    std::vector<Piece> pieces = Pieces(cr, style, Oli_Parse_Markup(cp437_text.c_str()));
    std::vector<Piece> line;
    double x = 0.0;
    double hang = 0.0;  // continuation lines start at the last tab reached
    auto flush = [&](bool) {
        Need(r, line_height);
        for (Piece& p : line) p.x += left;
        Draw_Line(cr, style, line, left, width, r.y, line_height);
        r.y += line_height;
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
            while (!line.empty() && line.back().space) line.pop_back();
            flush(false);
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

void Paragraphs(Renderer& r, const Oli_Block& block) {
    for (const Oli_Paragraph& p : block.paragraphs) {
        Text_Style style;
        style.size = Sans_Size(p.kind);
        if (p.kind == 5) style.size = std::min(style.size, 13.0);
        double char_w = style.size * SANS_AVERAGE;
        double line_h = style.size * 1.3 * (p.line_factor > 0.2 && p.line_factor < 5 ? p.line_factor : 1.0);
        if (p.header_flags & 0x10) r.y += Unit_Pt(p.space_unit, p.space_before, line_h);
        double left = Left(r), width = Width(r);
        if (p.header_flags & 0x20) {
            double l = Unit_Pt(p.left_unit, p.left_margin, char_w);
            double rr = Unit_Pt(p.right_unit, p.right_margin, char_w);
            left += l;
            width = std::max(2.0 * CM, width - l - rr);
        }
        std::vector<double> tabs;
        double every = 0.0;
        if (p.tab_mode == 0)
            for (const Oli_Tab_Stop& t : p.tabs) tabs.push_back(Unit_Pt(t.unit, t.position, char_w));
        if (p.tab_mode == 2) every = Unit_Pt(p.tab_distance.unit, p.tab_distance.position, char_w);
        std::sort(tabs.begin(), tabs.end());
        if (p.kind == 5 || p.kind == 4) Need(r, 3 * line_h);  // a heading stays with what follows
        for (const std::string& text : p.lines)
            Flow_Text(r, style, p.kind == 5 ? "\xCE" "b" + text : text, left, width, line_h, tabs, every);
        if (p.trailer_flags & 0x1000) r.y += Unit_Pt(p.trailer_unit, p.trailer_space, line_h);
        else r.y += 0.35 * line_h;
    }
}

void Caption(Renderer& r, const std::string& text, int group) {
    Text_Style style;
    style.size = Sans_Size(group == 0 ? 5 : group == 1 ? 4 : 3);
    if (group == 0) style.size = std::min(style.size, 13.0);
    std::string marked = group < 2 ? "\xCE" "b" + text : text;
    Flow_Text(r, style, marked, Left(r), Width(r), style.size * 1.3, {}, 0.0);
}

// A table or free text in the fixed-width font.
void Table(Renderer& r, const Oli_Block& block) {
    const Oli_Table_Block& t = block.table;
    for (int g = 0; g < 3; ++g)
        for (const std::string& c : t.captions[g]) Caption(r, c, g);
    if (t.captions_only) {
        r.y += 4.0;
        return;
    }
    cairo_t* cr = r.cr;
    std::vector<const std::string*> head;
    for (const std::string& h : t.head_lines) head.push_back(&h);
    if (t.has_unit_line) head.push_back(&t.unit_line);
    int chars = 96;
    for (const std::string* h : head) chars = std::max(chars, Oli_Span_Length(Oli_Parse_Markup(h->c_str())));
    for (const std::string& b : t.body) chars = std::max(chars, Oli_Span_Length(Oli_Parse_Markup(b.c_str())));
    Text_Style style;
    style.face = MONO;
    double width = Width(r);
    style.size = std::min(9.0, width / (chars * MONO_ADVANCE));
    double adv = style.size * MONO_ADVANCE;
    double line_h = style.size * 1.35;
    double left = Left(r);
    bool ruled = t.head_count > 0;
    double table_w = 0.0;
    for (const std::string* h : head)
        table_w = std::max(table_w, Oli_Span_Length(Oli_Parse_Markup(h->c_str())) * adv);
    for (const std::string& b : t.body)
        table_w = std::max(table_w, Oli_Span_Length(Oli_Parse_Markup(b.c_str())) * adv);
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
    auto vrules = [&](double y1, double y2) {
        cairo_set_line_width(cr, 0.4);
        for (double pos : t.positions) {
            if (!std::isfinite(pos) || pos <= 0.0) continue;
            double x = left + (pos - 0.5) * adv;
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
    Need(r, line_h * (static_cast<double>(head.size()) + std::min<std::size_t>(t.body.size(), 3)) + 6.0);
    double top = draw_head();
    double body_top = r.y;
    r.y += 1.0;
    for (const std::string& b : t.body) {
        if (r.y + line_h > OLI_BOTTOM) {
            if (ruled) {
                hrule(r.y + 1.0, 0.8);
                vrules(top, r.y + 1.0);
            }
            New_Page(r);
            top = draw_head();
            body_top = r.y;
            r.y += 1.0;
        }
        draw_row(b);
    }
    (void)body_top;
    if (ruled) {
        r.y += 1.0;
        hrule(r.y, 0.8);
        vrules(top, r.y);
    }
    r.y += 0.6 * line_h;
}

// ---- Graphics ----------------------------------------------------------------

struct Graphic_State {
    double line_width = 0.02 * CM;
    std::vector<double> dashes;
    double line_rgb[3] = {0, 0, 0};
    double fill_rgb[3] = {0, 0, 0};
    int filling = 0;
    double text_height = 0.3;  // cm
    double text_angle = 0.0;   // degrees
    int text_style = 4;
};

// Mapping of frame coordinates (paper cm of the block) to the page.
struct Frame_Map {
    double x1, x2, y1, y2;  // the frame as written
    double left, top;       // page position of the frame's upper left corner
    double scale;           // points per frame unit
    double X(double x) const {
        return x2 > x1 ? left + (x - x1) * scale : left + (x1 - x) * scale;
    }
    double Y(double y) const {
        return y2 > y1 ? top + (y2 - y) * scale : top + (y - y2) * scale;
    }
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

void Stroke_Style(cairo_t* cr, const Graphic_State& g, const Frame_Map&) {
    cairo_set_source_rgb(cr, g.line_rgb[0], g.line_rgb[1], g.line_rgb[2]);
    cairo_set_line_width(cr, std::max(0.25, g.line_width));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (g.dashes.empty()) cairo_set_dash(cr, nullptr, 0, 0);
    else cairo_set_dash(cr, g.dashes.data(), static_cast<int>(g.dashes.size()), 0);
}

void Fill_Path(cairo_t* cr, const Graphic_State& g) {
    cairo_pattern_t* pattern = Oli_Fill_Pattern(g.filling, g.fill_rgb[0], g.fill_rgb[1], g.fill_rgb[2]);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// Text of opcodes 2, 3, 9, 10 at the page point; align bits of 9/10.
void Graphic_Text(cairo_t* cr, const Graphic_State& g, const Frame_Map& m, double px, double py,
                  int align, double angle_deg, const std::string& text) {
    Text_Style style;
    style.size = std::max(2.0, g.text_height * m.scale / 0.73);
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
    cairo_set_source_rgb(cr, g.line_rgb[0], g.line_rgb[1], g.line_rgb[2]);
    for (const Piece& p : pieces) {
        if (p.kind != OLI_SPAN_TEXT || p.space) continue;
        Select(cr, style, p.attributes, nullptr);
        cairo_move_to(cr, dx + p.x, dy + Rise(style, p.attributes));
        cairo_show_text(cr, p.utf8.c_str());
    }
    cairo_restore(cr);
}

void Placeholder(cairo_t* cr, double x, double y, double w, double h, const std::string& name) {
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
    cairo_select_font_face(cr, SANS, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 7.0);
    std::string text = "Bild fehlt: " + cp437::To_Utf8(name);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x + w / 2 - e.x_advance / 2 - 2, y + h / 2 - 7, e.x_advance + 4, 10);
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

void Picture(cairo_t* cr, double x, double y, const Oli_Opcode& op, const std::string& name, double max_w) {
    cairo_surface_t* image = nullptr;
    if (op.has_data && op.data.size() > 8 && op.data[0] == 0x89 && op.data[1] == 'P') {
        Png_Reader reader{&op.data, 0};
        image = cairo_image_surface_create_from_png_stream(Read_Png, &reader);
    } else if (!op.has_data && name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".png") == 0) {
        image = cairo_image_surface_create_from_png(name.c_str());
    }
    if (image && cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        double w = cairo_image_surface_get_width(image) * 72.0 / 150.0;
        double s = w > max_w && w > 0 ? max_w / w : 1.0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s * 72.0 / 150.0, s * 72.0 / 150.0);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        Placeholder(cr, x, y, std::min(max_w, 4.0 * CM), 2.0 * CM, name);
    }
    if (image) cairo_surface_destroy(image);
}

void Opcodes(Renderer& r, const Oli_Block& block, const std::vector<Oli_Opcode>& ops,
             Graphic_State& g, const Frame_Map& m, std::size_t* raw_cursor) {
    cairo_t* cr = r.cr;
    for (const Oli_Opcode& op : ops) {
        // Line of this opcode in the file: the next raw line starting with its code.
        int line = block.line;
        for (std::size_t i = *raw_cursor; i < block.raw.size(); ++i) {
            const char* s = block.raw[i].c_str();
            char* end = nullptr;
            long v = std::strtol(s, &end, 10);
            if (end != s && v == op.code) {
                line = block.line + static_cast<int>(i);
                *raw_cursor = i + 1;
                break;
            }
        }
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
        switch (op.code) {
        case -1: case 0: case 4: case 8: case 16: case 23: case 30: case 31: case 52: case 53:
        case 58: case 59: case 60: case 61: case 62: case 65:
            break;
        case 1:
            if (!need(4)) break;
            Stroke_Style(cr, g, m);
            cairo_move_to(cr, m.X(a[0]), m.Y(a[1]));
            cairo_line_to(cr, m.X(a[2]), m.Y(a[3]));
            cairo_stroke(cr);
            break;
        case 2: case 3:
            if (!need(2)) break;
            Graphic_Text(cr, g, m, m.X(a[0]), m.Y(a[1]), 0x09, op.code == 3 ? g.text_angle * m.Angle_Sign() : 0.0,
                         op.text);
            break;
        case 9: case 10: {
            if (!need(5)) break;
            int align = static_cast<int>(a[4]);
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
            if (need(1)) g.line_width = std::fabs(a[0]) * m.scale;
            break;
        case 7:
            if (need(1)) g.text_style = static_cast<int>(a[0]);
            break;
        case 13:
            if (need(1) && a[0] > 0) g.text_height = a[0];
            break;
        case 14:
            if (need(1)) g.text_angle = a[0];
            break;
        case 20:
            if (need(1)) g.filling = static_cast<int>(a[0]);
            break;
        case 18: {
            if (!need(1)) break;
            int n = static_cast<int>(a[0]);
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
            Picture(cr, m.X(a[0]), m.Y(a[1]), op, name, OLI_TEXT_W);
            break;
        }
        case 75: {
            if (!need(3)) break;
            Picture(cr, m.X(a[1]), m.Y(a[2]), op, op.text, OLI_TEXT_W);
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
            if (!need(1)) break;
            int n = static_cast<int>(a[0]);
            g.dashes.clear();
            bool ok = n >= 0 && n <= 16;
            for (int k = 0; ok && k < n; ++k) {
                double d;
                ok = Operand(op, 1 + k, &d) && d >= 0;
                if (ok) g.dashes.push_back(std::max(0.3, d * m.scale));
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

void Graphic(Renderer& r, const Oli_Block& block) {
    const Oli_Graphic_Block& gb = block.graphic;
    for (const std::string& c : gb.captions[0]) Caption(r, c, 1);
    double x1 = gb.frame[0], x2 = gb.frame[1], y1 = gb.frame[2], y2 = gb.frame[3];
    double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    bool stripes = block.type == OLI_BLOCK_STRIPEGRAFIC;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
        Warn(r, block.line, "Grafik ohne gültigen Rahmen übergangen"_cp);
        return;
    }
    double avail = Width(r);
    double scale = CM;  // frame units are paper centimetres
    if (stripes || w * scale > avail) scale = avail / w;
    if (h * scale > OLI_BOTTOM - OLI_TOP) scale = (OLI_BOTTOM - OLI_TOP) / h;
    int bands = stripes ? 1 + static_cast<int>(gb.stripes.size()) : 1;
    std::size_t cursor = 1;
    for (int band = 0; band < bands; ++band) {
        const std::vector<Oli_Opcode>& ops = band == 0 ? gb.opcodes : gb.stripes[band - 1].opcodes;
        if (stripes && band == 0 && ops.empty()) continue;
        Need(r, h * scale + 2.0);
        Frame_Map m{x1, x2, y1, y2, Left(r), r.y, scale};
        cairo_t* cr = r.cr;
        cairo_save(r.cr);
        cairo_rectangle(cr, m.left, m.top, w * scale, h * scale);
        cairo_clip(cr);
        Graphic_State g;
        Opcodes(r, block, ops, g, m, &cursor);
        cairo_restore(r.cr);
        r.y += h * scale;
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
        int parent = r.outline.empty() ? CAIRO_PDF_OUTLINE_ROOT : r.outline.back();
        int id = cairo_pdf_surface_add_outline(r.surface, parent, text.c_str(), link,
                                               CAIRO_PDF_OUTLINE_FLAG_OPEN);
        if (l.number == 16) r.outline.push_back(id);
    } else if (word == "#OLI_SETYPOSITIONCM") {
        double d = std::isfinite(l.cm[0]) ? l.cm[0] * CM : 0.0;
        if (l.number == 1) r.y = std::max(OLI_TOP, r.y + d);
        else if (l.number == 0) r.y = std::clamp(OLI_TOP + d, OLI_TOP, OLI_BOTTOM);
    } else if (word == "#OLI_RESERVESPACECM") {
        if (std::isfinite(l.cm[0]) && l.cm[0] > 0) Need(r, std::min(l.cm[0] * CM, OLI_BOTTOM - OLI_TOP));
    } else if (word == "#OLI_SETMARGINSCM") {
        double left = std::isfinite(l.cm[0]) ? std::clamp(l.cm[0] * CM, 0.0, 12.0 * CM) : 0.0;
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
        if (l.number >= 0 && l.number < 10 && r.slot_pages[l.number] == r.page) r.y = r.slots[l.number];
    }
}

void Render_Blocks(Renderer& r, const Oli_Document& document) {
    Begin_Page(r);
    bool break_pending = false;  // a page break takes effect with the next block (none at the end)
    for (const Oli_Block& block : document.blocks) {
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
            Table(r, block);
            break;
        case OLI_BLOCK_SHOWPARA:
            Paragraphs(r, block);
            break;
        case OLI_BLOCK_SHOWGRAFIC:
        case OLI_BLOCK_STRIPEGRAFIC:
            Graphic(r, block);
            break;
        case OLI_BLOCK_LAYOUT:
            Layout(r, block);
            break;
        default:
            break;
        }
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
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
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

cairo_pattern_t* Oli_Fill_Pattern(int n, double r, double g, double b) {
    Fill_Def def = Fill_Definition(n);
    if (def.kind == FILL_SOLID) {
        if (n >= 1 && (r > 0 || g > 0 || b > 0)) {
            double k = 1.0 - def.grey;  // the tone as a share of the colour
            return cairo_pattern_create_rgb(1 - k * (1 - r), 1 - k * (1 - g), 1 - k * (1 - b));
        }
        return cairo_pattern_create_rgb(def.grey, def.grey, def.grey);
    }
    double s = def.spacing * CM / 10.0;
    bool diagonal = def.angle == 45 || def.angle == 135;
    double t = diagonal ? s * std::sqrt(2.0) : s;  // tile side
    cairo_rectangle_t extents = {0, 0, t, t};
    cairo_surface_t* tile = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &extents);
    cairo_t* cr = cairo_create(tile);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_set_line_width(cr, 0.35);
    if (def.kind == FILL_DOTS) {
        cairo_arc(cr, t / 2, t / 2, 0.35 + 0.1 * t, 0, 2 * M_PI);
        cairo_fill(cr);
    } else {
        bool rising = def.angle == 45 || (def.kind == FILL_CROSS && diagonal);
        bool falling = def.angle == 135 || (def.kind == FILL_CROSS && diagonal);
        bool across = def.angle == 0 || (def.kind == FILL_CROSS && !diagonal);
        bool down = def.angle == 90 || (def.kind == FILL_CROSS && !diagonal);
        for (double c : {0.0, t, 2 * t}) {
            if (rising) {  // x + y = c
                cairo_move_to(cr, -1, c + 1);
                cairo_line_to(cr, t + 1, c - t - 1);
            }
            if (falling) {  // y = x + c - t
                cairo_move_to(cr, -1, c - t - 1);
                cairo_line_to(cr, t + 1, c + 1);
            }
        }
        if (across) {
            cairo_move_to(cr, 0, t / 2);
            cairo_line_to(cr, t, t / 2);
        }
        if (down) {
            cairo_move_to(cr, t / 2, 0);
            cairo_line_to(cr, t / 2, t);
        }
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    return pattern;
}

int Oli_Render_Document_Pdf(const Oli_Document& document, const char* pdf_path, Oli_Render_Report* report) {
    if (!pdf_path || !*pdf_path) return OLI_RENDER_NO_OUTPUT;
    std::string temp = std::string(pdf_path) + ".tmp";
    Renderer r;
    r.report = report;
    r.surface = cairo_pdf_surface_create(temp.c_str(), OLI_PAGE_W, OLI_PAGE_H);
    if (cairo_surface_status(r.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(r.surface);
        std::remove(temp.c_str());
        return OLI_RENDER_NO_OUTPUT;
    }
    cairo_pdf_surface_set_metadata(r.surface, CAIRO_PDF_METADATA_TITLE, "Ausgabeliste");
    r.cr = cairo_create(r.surface);
    Render_Blocks(r, document);
    cairo_destroy(r.cr);
    cairo_surface_finish(r.surface);
    bool ok = cairo_surface_status(r.surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(r.surface);
    if (!ok || std::rename(temp.c_str(), pdf_path) != 0) {
        std::remove(temp.c_str());
        return OLI_RENDER_NO_OUTPUT;
    }
    if (report) report->pages = r.page;
    return Finish_Code(report);
}

int Oli_Render_Pdf(const char* list_path, const char* pdf_path, Oli_Render_Report* report) {
    Oli_Document document;
    if (!Read_List(list_path, &document, report)) return OLI_RENDER_NO_OUTPUT;
    return Oli_Render_Document_Pdf(document, pdf_path, report);
}

int Oli_Render_Document_Png(const Oli_Document& document, int page, double dpi, const char* png_path,
                            Oli_Render_Report* report) {
    if (!png_path || page < 1 || !(dpi >= 10 && dpi <= 1200)) return OLI_RENDER_NO_OUTPUT;
    Renderer r;
    r.report = report;
    r.pdf = false;
    r.target_page = page;
    r.dpi = dpi;
    r.png_path = png_path;
    int w = static_cast<int>(std::lround(OLI_PAGE_W * dpi / 72.0));
    int h = static_cast<int>(std::lround(OLI_PAGE_H * dpi / 72.0));
    r.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    r.cr = cairo_create(r.surface);
    cairo_scale(r.cr, dpi / 72.0, dpi / 72.0);
    Render_Blocks(r, document);
    cairo_destroy(r.cr);
    cairo_surface_destroy(r.surface);
    if (report) report->pages = r.page;
    if (!r.png_written) return OLI_RENDER_NO_OUTPUT;
    return Finish_Code(report);
}

int Oli_Render_Png(const char* list_path, int page, double dpi, const char* png_path, Oli_Render_Report* report) {
    Oli_Document document;
    if (!Read_List(list_path, &document, report)) return OLI_RENDER_NO_OUTPUT;
    return Oli_Render_Document_Png(document, page, dpi, png_path, report);
}
