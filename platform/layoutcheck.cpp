// The layout check of the property sheets: collects the drawn extents of a
// sheet's items and texts and reports texts that do not fit, overlaps,
// items across the sheet's border, labels off their field's row and blank
// buttons. The lines are CP437 like every text of the program.
#include "platform/layoutcheck.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/sheetcore.h"
#include "platform/sheetitems.h"
#include "platform/shortedit.h"

namespace {

struct Box {
    std::string what;  // readable name with its text
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const Sheet_Item* item = nullptr;  // none for drawn texts
    std::string text;                  // drawn texts: the text
};

bool Watching = false;
std::vector<std::string> Watched;
std::set<std::string> Watched_Set;
std::vector<std::string> Watched_Titles;
std::set<std::string> Watched_Title_Set;

std::string Rect_Text(int x1, int y1, int x2, int y2) {
    return "(" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" + std::to_string(x2) + "," +
           std::to_string(y2) + ")";
}

std::string Rect_Text(const Box& b) { return Rect_Text(b.x1, b.y1, b.x2, b.y2); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Item_Name(const Sheet_Item& it) {
    std::string first;
    if (!it.entries.empty()) first = it.entries.front();
    switch (it.kind) {
        case SI_BUTTON:
            if (!it.text.empty()) return std::string("Schaltfläche "_cp) + Quoted(it.text);
            return it.picture ? "Bildschaltfläche"_cp : "Schaltfläche"_cp;
        case SI_HELP: return "Hilfeschaltfläche"_cp;
        case SI_ESCAPE: return "Klickbereich";
        case SI_FLOAT: return "Zahlenfeld " + Quoted(Item_Field_Text(it));
        case SI_TEXT: return "Textfeld " + Quoted(Item_Field_Text(it));
        case SI_TOGGLE: return std::string("Kontrollkästchen "_cp) + Quoted(it.label);
        case SI_RADIO: return it.label.empty() ? std::string("Optionsfeld") : "Optionsfeld " + Quoted(it.label);
        case SI_LIST: return "Liste " + Quoted(first);
        case SI_REGISTER: return "Register";
        case SI_MEMBER: return "Reiter";
        case SI_AREA: return "Rollbereich";
        case SI_VSLIDER:
        case SI_HSLIDER: return "Bildlaufleiste";
        case SI_TABLE: return "Tabelle";
    }
    return "Element";
}

// A text without its trailing blanks (they draw nothing).
std::string Shown_Part(const std::string& text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

bool Overlap(const Box& a, const Box& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }

bool Within(const Box& a, int x1, int y1, int x2, int y2) {
    return a.x1 >= x1 && a.y1 >= y1 && a.x2 <= x2 && a.y2 <= y2;
}

// The box of a drawn text with its baseline starting at (x, y).
Box Text_Box(const std::string& text, int font, int x, int y) {
    Pop_RFont(font >= 0 ? font : FONT_STANDARD);
    int tx1, ty1, tx2, ty2;
    pxQTxX(Shown_Part(text).c_str(), -1, &tx1, &ty1, &tx2, &ty2);
    Push_RFont();
    Box b;
    b.what = "Text " + Quoted(text);
    b.text = text;
    b.x1 = x + tx1;
    b.x2 = x + std::max(tx1, tx2 - 1);
    // The glyphs' cell without the font's line gap above: lines set as
    // close as the font's size do not overlap.
    b.y1 = y + ty1 + 3;
    b.y2 = y + ty2 - 1;
    return b;
}

bool Is_Label(const std::string& text) {
    std::size_t end = text.find_last_not_of(' ');
    return end != std::string::npos && text[end] == ':';
}

// Kinds that may stand right of a label as its field.
bool Field_Like(const Box& b) {
    if (!b.item) return true;
    switch (b.item->kind) {
        case SI_FLOAT:
        case SI_TEXT:
        case SI_LIST:
        case SI_TOGGLE:
        case SI_RADIO:
        case SI_BUTTON:
        case SI_TABLE: return true;
        default: return false;
    }
}

// Items whose inside other items and texts may lie in.
bool Container(const Sheet_Item* it) {
    return it && (it->kind == SI_REGISTER || it->kind == SI_ESCAPE);
}

void Check_Texts_Fit(const std::string& head, const Sheet_Item& it, std::vector<std::string>* out) {
    int x1, y1, x2, y2;
    Item_Rect(it, &x1, &y1, &x2, &y2);
    int left, right;
    if (Item_Text_Band(it, &left, &right)) {
        std::vector<std::string> texts;
        if (it.kind == SI_LIST) texts = it.entries;
        else if (it.kind == SI_FLOAT || it.capacity <= it.width) texts.push_back(Item_Field_Text(it));
        for (const std::string& t : texts) {
            int w = Item_Text_Width(Shown_Part(t).c_str());
            if (left + w - 1 > right)
                out->push_back(head + "Text " + Quoted(t) + " (" + std::to_string(w) + " px) ist breiter als " +
                               Item_Name(it) + " " + Rect_Text(x1, y1, x2, y2));
        }
    }
    if (it.kind == SI_TABLE) {
        int cx = x1 + 1;
        for (const Table_Column& c : it.columns) {
            int w = Table_Column_Pixels(c);
            int rows = static_cast<int>(c.is_text ? c.texts.size() : c.values.size());
            for (int r = -1; r < rows; ++r) {
                std::string t = r < 0 ? c.header : Table_Cell_Text(c, r);
                int tw = Item_Text_Width(Shown_Part(t).c_str());
                if (cx + 4 + tw - 1 > cx + w - 3)
                    out->push_back(head + "Text " + Quoted(t) + " (" + std::to_string(tw) +
                                   " px) ist breiter als die Spalte " + Quoted(c.header) + " der Tabelle " +
                                   Rect_Text(cx, y1, cx + w - 1, y2));
            }
            cx += w;
        }
    }
}

}  // namespace

namespace {
std::vector<std::string> (*Extension)(int index, const std::string& head) = nullptr;
}  // namespace

void Set_Sheet_Layout_Extension(std::vector<std::string> (*check)(int index, const std::string& head)) {
    Extension = check;
}

bool Sheet_Item_Place(int handle, int* sheet_index, int* x1, int* y1, int* x2, int* y2) {
    const Sheet_Item* it = Find_Item(handle);
    if (!it || it->sheet < 0) return false;
    int a = 0, b = 0, c = 0, d = 0;
    Item_Rect(*it, &a, &b, &c, &d);
    if (sheet_index) *sheet_index = it->sheet;
    if (x1) *x1 = a;
    if (y1) *y1 = b;
    if (x2) *x2 = c;
    if (y2) *y2 = d;
    return true;
}

std::vector<std::string> Sheet_Layout_Faults(int index) {
    std::vector<std::string> out;
    std::vector<Sheet>& sheets = Sheets();
    if (index < 0) index = Top_Sheet_Index();
    if (index < 0 || static_cast<std::size_t>(index) >= sheets.size()) return out;
    const Sheet& s = sheets[static_cast<std::size_t>(index)];
    if (s.mode == -2) return out;
    const std::string head = "Blatt " + Quoted(s.title) + ": ";
    int sx1, sy1, sx2, sy2;
    Sheet_Rect(s, &sx1, &sy1, &sx2, &sy2);
    int ix1 = sx1, iy1 = sy1, ix2 = sx2, iy2 = sy2;
    if (s.framed) {
        ix1 += 2;
        iy1 += SHEET_TITLE_HEIGHT;
        ix2 -= 2;
        iy2 -= 2;
    }
    bool close_box = s.framed && s.break_code != SHEET_NO_CODE;
    int cx1 = 0, cy1 = 0, cx2 = -1, cy2 = -1;
    if (close_box) Close_Box_Rect(s, &cx1, &cy1, &cx2, &cy2);

    // The sheet on the screen: a sheet larger than the screen has to
    // scroll its content instead.
    if (sx1 < 0 || sy1 < 0 || sx2 >= NPIXEL_X || sy2 >= NPIXEL_Y)
        out.push_back(head + "das Blatt " + Rect_Text(sx1, sy1, sx2, sy2) + " ragt über den Bildschirm "_cp +
                      Rect_Text(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1));

    // The title: clipped before the close box's column.
    if (s.framed && !s.title.empty()) {
        Box t = Text_Box(s.title, FONT_TITLE, sx1 + 8, sy1 + 18);
        int limit = close_box ? cx1 - 3 : sx2 - 24;
        if (t.x2 > limit)
            out.push_back(head + "der Titel " + Rect_Text(t) + (close_box ? " läuft unter das Schließfeld "_cp +
                                                                                  Rect_Text(cx1, cy1, cx2, cy2)
                                                                            : " wird am Rand abgeschnitten"));
    }

    std::vector<Box> boxes;
    for (const auto& [handle, it] : Items()) {
        if (it.sheet != index) continue;
        Box b;
        if (!Item_Extent(it, &b.x1, &b.y1, &b.x2, &b.y2)) continue;
        b.item = &it;
        b.what = Item_Name(it);
        boxes.push_back(b);
        if ((it.kind == SI_BUTTON) && it.text.empty() && !it.picture && it.face.empty())
            out.push_back(head + b.what + " " + Rect_Text(b) + " hat weder Text noch Bild");
        Check_Texts_Fit(head, it, &out);
    }
    for (const Sheet_Decoration& d : s.decorations) {
        if (d.kind != 1 || d.text.find_first_not_of(' ') == std::string::npos) continue;
        int mx = s.dx - d.base_dx, my = s.dy - d.base_dy;
        boxes.push_back(Text_Box(d.text, d.font, d.x1 + mx, d.y1 + my));
    }

    // Inside the sheet, off the close box.
    for (const Box& b : boxes) {
        Box close;
        close.x1 = cx1;
        close.y1 = cy1;
        close.x2 = cx2;
        close.y2 = cy2;
        if (close_box && Overlap(b, close))
            out.push_back(head + b.what + " " + Rect_Text(b) + " liegt unter dem Schließfeld "_cp +
                          Rect_Text(cx1, cy1, cx2, cy2));
        else if (!Within(b, ix1, iy1, ix2, iy2))
            out.push_back(head + b.what + " " + Rect_Text(b) + " ragt über den Rand des Blatts "_cp +
                          Rect_Text(ix1, iy1, ix2, iy2));
    }

    // Overlaps. A text that starts on a register tab or a button is that
    // item's own text and must stay inside it.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (Container(a.item)) continue;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            if (Container(b.item) || !Overlap(a, b)) continue;
            // A text drawn twice a pixel apart is one bold text.
            if (!a.item && !b.item && a.text == b.text && std::abs(a.x1 - b.x1) <= 1 && std::abs(a.y1 - b.y1) <= 1)
                continue;
            // A scrollable area under whole items is their ground.
            if ((a.item && a.item->kind == SI_AREA && Within(b, a.x1, a.y1, a.x2, a.y2)) ||
                (b.item && b.item->kind == SI_AREA && Within(a, b.x1, b.y1, b.x2, b.y2)))
                continue;
            const Box* text = !a.item ? &a : (!b.item ? &b : nullptr);
            const Box* item = text == &a ? &b : (text == &b ? &a : nullptr);
            if (text && item && item->item &&
                (item->item->kind == SI_MEMBER || item->item->kind == SI_BUTTON) &&
                Inside(text->x1, (text->y1 + text->y2) / 2, item->x1, item->y1, item->x2, item->y2)) {
                if (text->x2 > item->x2)
                    out.push_back(head + text->what + " " + Rect_Text(*text) + " ist breiter als " + item->what +
                                  " " + Rect_Text(*item));
                continue;
            }
            out.push_back(head + a.what + " " + Rect_Text(a) + " überdeckt "_cp + b.what + " " + Rect_Text(b));
        }
    }

    // Labels: the nearest field right of a text ending in ':' must stand on
    // the label's row, unless a text or item there is the label's value.
    for (const Box& l : boxes) {
        if (l.item || !Is_Label(l.text)) continue;
        int lmid = (l.y1 + l.y2) / 2;
        bool value_on_row = false;
        for (const Box& f : boxes)
            if (&f != &l && f.x1 >= l.x2 - 2 && f.x1 <= l.x2 + 150 && f.y1 <= lmid && lmid <= f.y2 &&
                (!f.item || Field_Like(f)))
                value_on_row = true;
        if (value_on_row) continue;
        const Box* best = nullptr;
        int best_gap = 0, best_dy = 0;
        for (const Box& f : boxes) {
            if (&f == &l || !f.item || !Field_Like(f)) continue;
            int gap = f.x1 - l.x2;
            int dy = std::abs((f.y1 + f.y2) / 2 - lmid);
            if (gap < -2 || gap > 150 || dy > 40) continue;
            if (!best || gap < best_gap - 3 || (std::abs(gap - best_gap) <= 3 && dy < best_dy)) {
                best = &f;
                best_gap = gap;
                best_dy = dy;
            }
        }
        if (best && !(best->y1 <= lmid && lmid <= best->y2) && !(l.y1 <= (best->y1 + best->y2) / 2 &&
                                                                   (best->y1 + best->y2) / 2 <= l.y2))
            out.push_back(head + "Beschriftung " + Quoted(l.text) + " " + Rect_Text(l) +
                          " steht nicht auf der Zeile von " + best->what + " " + Rect_Text(*best));
    }
    // What the sheet's pages draw themselves into scrollable areas.
    if (Extension)
        for (std::string& line : Extension(index, head)) out.push_back(std::move(line));
    return out;
}

void Watch_Sheet_Layouts(int on) {
    Watching = on != 0;
    if (Watching) {
        Watched.clear();
        Watched_Set.clear();
        Watched_Titles.clear();
        Watched_Title_Set.clear();
    }
}

void Note_Sheet_Layout() {
    if (!Watching) return;
    const Sheet* s = Top_Sheet();
    if (!s || s->mode == -2) return;
    if (Watched_Title_Set.insert(s->title).second) Watched_Titles.push_back(s->title);
    for (std::string& line : Sheet_Layout_Faults(-1))
        if (Watched_Set.insert(line).second) Watched.push_back(line);
}

std::vector<std::string> Take_Watched_Layout_Faults() {
    std::vector<std::string> lines;
    lines.swap(Watched);
    Watched_Set.clear();
    return lines;
}

std::vector<std::string> Take_Watched_Sheet_Titles() {
    std::vector<std::string> titles;
    titles.swap(Watched_Titles);
    Watched_Title_Set.clear();
    return titles;
}
