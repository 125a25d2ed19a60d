// The layout check of the form toolkit's pages: boxes of texts, check
// boxes, radio buttons and fields as they are drawn, compared with each
// other and with the area's visible extent.
#include "forms/areas/area_layout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "forms/areas/area.h"
#include "forms/areas/area_draw.h"
#include "platform/cp437.h"
#include "platform/layoutcheck.h"
#include "platform/rfont.h"

namespace {

// What a box is, for the comparisons: fields (with check boxes and radio
// buttons) overlap nothing but the ground; texts may touch texts; pictures
// may carry texts and fields (labelled drawings) but not a text editor.
enum Box_Kind { BOX_TEXT, BOX_FIELD, BOX_PICTURE, BOX_EDITOR };

struct Box {
    int x1, y1, x2, y2;  // content pixels
    Box_Kind kind;
    std::string what;
};

bool Clash(Box_Kind a, Box_Kind b) {
    if (a == BOX_EDITOR || b == BOX_EDITOR) return true;
    if (a == BOX_PICTURE || b == BOX_PICTURE) return false;
    return a == BOX_FIELD || b == BOX_FIELD;
}

int Width(const char* text, int font) { return text && *text ? Area_Text_Width_In_Font(text, font) : 0; }

// Ascent and descent of the item's font.
void Font_Height(int font, int* ascent, int* descent) {
    Pop_RFont(font);
    int a = 0, b = 0, c = 0, d = 0;
    pxQTxX("Xg", 2, &a, &b, &c, &d);
    Push_RFont();
    *ascent = -b;
    *descent = d;
}

std::string Quoted(const char* text) { return std::string("\"") + (text ? text : "") + "\""; }

// The drawn box of an item, false for kinds the check does not look at.
bool Item_Box(const Area_Item* it, Box* b) {
    int ascent = 0, descent = 0;
    switch (it->kind) {
        case AREA_TEXT: {
            if (!it->text || !*it->text) return false;
            Font_Height(it->font, &ascent, &descent);
            *b = Box{it->x, it->y - ascent, it->x + Width(it->text, it->font), it->y + descent, BOX_TEXT,
                     "Text " + Quoted(it->text)};
            return true;
        }
        case AREA_CHECK_BOX:
        case AREA_RADIO_BUTTON: {
            const int w = it->text ? Width(it->text, it->font) : 0;
            *b = Box{it->x - 20, it->y - 10, it->x + std::max(w, 0), it->y + 2, BOX_FIELD,
                     (it->kind == AREA_CHECK_BOX ? "Kontrollkästchen "_cp : "Optionsfeld ") + Quoted(it->text)};
            return true;
        }
        case AREA_NUMBER_FIELD: {
            char shown[128];
            std::snprintf(shown, sizeof shown, it->text ? it->text : "%g", *it->number);
            int w = std::max(Width(shown, it->font), Area_Number_Box_Width(it));
            if (w % 2) ++w;
            *b = Box{it->x - 7, it->y - 13, it->x + w + 7, it->y + 5, BOX_FIELD, "Zahlenfeld " + Quoted(shown)};
            return true;
        }
        case AREA_CHOICE_FIELD: {
            const int o = it->extra + (it->extra % 2 ? 1 : 0);
            const int selected = std::clamp(*it->state, 0, std::max(0, it->flags - 1));
            const char* text = it->entries && it->flags > 0 ? it->entries[selected].text : "";
            *b = Box{it->x - 7, it->y - 13, it->x + o + 25, it->y + 5, BOX_FIELD, "Auswahlfeld " + Quoted(text)};
            return true;
        }
        case AREA_BITMAP:
            // A picture pinned to the area's corner does not scroll: left out.
            if (it->extra) return false;
            *b = Box{it->x, it->y, it->x2, it->y2, BOX_PICTURE, "Bild " + Quoted(it->text)};
            return true;
        case AREA_TEXT_EDITOR:
            *b = Box{it->x, it->y, it->x2, it->y2, BOX_EDITOR, "Texteditor"};
            return true;
        default: return false;
    }
}

// Boxes that share more than a pixel's edge both ways (a line of a
// two-line label touching the one above is no overlap).
bool Overlap(const Box& a, const Box& b) {
    return a.x1 + 1 < b.x2 && b.x1 + 1 < a.x2 && a.y1 + 1 < b.y2 && b.y1 + 1 < a.y2;
}

std::string On_Screen(const Box& b, int ox, int oy) {
    char text[80];
    std::snprintf(text, sizeof text, "(%d,%d)-(%d,%d)", b.x1 + ox, b.y1 + oy, b.x2 + ox, b.y2 + oy);
    return text;
}

}  // namespace

std::vector<std::string> Area_Layout_Faults(int sheet_index, const std::string& head) {
    std::vector<std::string> out;
    for (int slot = 0; slot < AREA_COUNT; ++slot) {
        const Area* a = Area_Get(slot);
        if (!a || !Area_Attached(a) || a->active != 1) continue;
        int index = -1, sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
        if (!Sheet_Item_Place(a->handle, &index, &sx1, &sy1, &sx2, &sy2) || index != sheet_index) continue;
        // Content pixel (x, y) lies at (ox + x, oy + y) while not scrolled.
        const int ox = sx1, oy = sy1;
        const int visible_w = sx2 - sx1, visible_h = sy2 - sy1;
        std::vector<Box> boxes;
        for (const Area_Item* it = a->first; it; it = it->next) {
            Box b;
            if (!Item_Box(it, &b)) continue;
            // Every entry of a choice field whole in its box, as the box
            // shows the one chosen (and its list the others): room up to
            // four pixels short of the arrow.
            if (it->kind == AREA_CHOICE_FIELD && it->entries) {
                const int room = it->extra + (it->extra % 2 ? 1 : 0) + 4;
                for (int k = 0; k < it->flags; ++k) {
                    const int w = Width(it->entries[k].text, it->font);
                    if (w > room)
                        out.push_back(head + b.what + " " + On_Screen(b, ox, oy) + ": der Eintrag " +
                                      Quoted(it->entries[k].text) + " ist " + std::to_string(w) +
                                      " Pixel breit, das Feld hat Platz für "_cp + std::to_string(room));
                }
            }
            if (it->kind != AREA_TEXT) {
                boxes.push_back(b);
                continue;
            }
            // A text with gaps of two or more blanks is a line of parts with
            // fields between them: each part is a box of its own.
            const std::string text = it->text;
            std::size_t start = text.find_first_not_of(' ');
            while (start != std::string::npos) {
                std::size_t end = text.find("  ", start);
                if (end == std::string::npos) end = text.size();
                const std::string part = text.substr(start, end - start);
                Box p = b;
                p.x1 = it->x + Width(text.substr(0, start).c_str(), it->font);
                p.x2 = p.x1 + Width(part.c_str(), it->font);
                p.what = "Text " + Quoted(part.c_str());
                boxes.push_back(p);
                start = text.find_first_not_of(' ', end);
            }
        }
        for (const Box& b : boxes) {
            if (a->hslider == 0 && b.x2 > visible_w)
                out.push_back(head + b.what + " " + On_Screen(b, ox, oy) + " wird am rechten Rand des Bereichs " +
                              On_Screen(Box{0, 0, visible_w, visible_h, BOX_TEXT, ""}, ox, oy) + " abgeschnitten");
            else if (a->vslider == 0 && b.y2 > visible_h + 2)
                out.push_back(head + b.what + " " + On_Screen(b, ox, oy) + " wird am unteren Rand des Bereichs " +
                              On_Screen(Box{0, 0, visible_w, visible_h, BOX_TEXT, ""}, ox, oy) + " abgeschnitten");
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& p = boxes[i];
                const Box& q = boxes[j];
                if (!Clash(p.kind, q.kind)) continue;
                if (!Overlap(p, q)) continue;
                out.push_back(head + p.what + " " + On_Screen(p, ox, oy) + " überdeckt "_cp + q.what + " " +
                              On_Screen(q, ox, oy));
            }
    }
    return out;
}

void Area_Install_Layout_Check() { Set_Sheet_Layout_Extension(&Area_Layout_Faults); }
