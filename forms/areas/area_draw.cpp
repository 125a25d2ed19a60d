// Drawing of the items of a scrollable view area into the screen buffer.
#include "forms/areas/area_draw.h"

#include <algorithm>
#include <string>
#include <cstdio>
#include <cstring>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "forms/areas/multiedit.h"
#include "platform/bitmap.h"
#include "platform/focusmark.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/treeview.h"

const unsigned char Area_Glyph_Check_On[26] = {
    0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0, 0xD8, 0xD1, 0xD8, 0xDB,
    0x98, 0xDF, 0x18, 0xCE, 0x18, 0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char Area_Glyph_Check_Off[26] = {
    0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0,
    0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char Area_Glyph_Radio_On[24] = {
    0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC6, 0x30, 0xCF, 0x30,
    0xCF, 0x30, 0xC6, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char Area_Glyph_Radio_Off[24] = {
    0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC0, 0x30, 0xC0, 0x30,
    0xC0, 0x30, 0xC0, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char Area_Glyph_Drop_Down[26] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xBF, 0xE8, 0x9F,
    0xC8, 0x8F, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};

namespace {

bool colours_ready = false;
int grey = 0, black = 0, white = 0;

void Ensure_Colours() {
    if (colours_ready) return;
    grey = Nearest_Color_Index(190, 190, 190);
    black = Nearest_Color_Index(0, 0, 0);
    white = Nearest_Color_Index(255, 255, 255);
    colours_ready = true;
}

int Len(const char* text) { return static_cast<int>(std::strlen(text)); }

// Tree images are drawn by the tree-view library.
void Draw_Tree_Image(const void* image, int x, int y, int colour) {
    Draw_TreeViewImage(static_cast<const TreeView_Image*>(image), x, y, colour);
}

// Width and height of a tree image (those of its largest plane); false for
// one without planes.
bool Image_Size(const void* image, int* w, int* h) {
    const auto* t = static_cast<const TreeView_Image*>(image);
    *w = *h = 0;
    if (!t || !t->planes || t->plane_count <= 0 || t->plane_count > 64) return false;
    for (int i = 0; i < t->plane_count; ++i)
        if (const TreeView_Plane* p = t->planes[i]) {
            *w = std::max(*w, p->width);
            *h = std::max(*h, p->height);
        }
    return *w > 0 && *h > 0;
}

// Text in the current font at x, y; bold repeats it one pixel to the right.
void Text(int x, int y, const char* text, int length, int bold) {
    pxText(x, y, text, length);
    if (bold) pxText(x + 1, y, text, length);
}

int Current_Width(const char* text, int length) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQTxX(text, length, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

bool Overlaps(int ax1, int ay1, int ax2, int ay2, int x1, int y1, int x2, int y2) {
    return std::min(ay1, ay2) <= y2 && std::max(ay1, ay2) >= y1 && std::min(ax1, ax2) <= x2 &&
           std::max(ax1, ax2) >= x1;
}

// Channel of the shading mix, truncated toward zero.
int Mix(int background, int colour, double weight) {
    return static_cast<int>(background * (1.0 - weight) + colour * weight);
}

void Draw_Text_Item(const Area_Item* it, int X, int Y, int y1, int x2, int y2, int background) {
    if (!(y1 <= Y && Y <= y2 + 12 && X <= x2)) return;
    Pop_RFont(it->font);
    int n = Len(it->text);
    if (it->x2 == 2 || it->x2 == 3) {
        double weight = it->x2 == 2 ? 0.35 : 1.0 - 0.9;
        int br, bg, bb, cr, cg, cb;
        pxQCR(background, &br, &bg, &bb);
        pxQCR(it->value, &cr, &cg, &cb);
        pxFgc(Nearest_RGB_Color(Mix(br, cr, weight), Mix(bg, cg, weight), Mix(bb, cb, weight)));
        pxText(X + 1, Y, it->text, n);
        pxFgc(it->value);
        pxText(X, Y, it->text, n);
    } else {
        pxFgc(it->value);
        Text(X, Y, it->text, n, it->x2 == 1);
    }
    Push_RFont();
}

void Draw_Check(const Area_Item* it, int X, int Y) {
    int colour = *it->enabled ? it->value : grey;
    pxFgc(colour);
    if (it->text) {
        Pop_RFont(it->font);
        Text(X, Y, it->text, Len(it->text), it->x2);
        Push_RFont();
    }
    bool radio = it->kind == AREA_RADIO_BUTTON;
    bool on = radio ? *it->state == it->extra : *it->state != 0;
    const void* image = on ? it->data : it->data2;
    if (image) {
        Draw_Tree_Image(image, X - 13, Y - 3, colour);
    } else if (radio) {
        Area_Draw_Glyph(on ? Area_Glyph_Radio_On : Area_Glyph_Radio_Off, X - 20, Y - 10, X - 9, Y + 1);
    } else {
        Area_Draw_Glyph(on ? Area_Glyph_Check_On : Area_Glyph_Check_Off, X - 20, Y - 10, X - 8, Y + 2);
    }
    pxFgc(colour);
}

void Draw_List_Entry(const Area_Item* it, int X, int Y) {
    Pop_RFont(it->font);
    int n = Len(it->text);
    if (*it->target == it->value2) {
        pxFgc(it->flags);
        pxRect(X - 2, Y - 10, X + Current_Width(it->text, n) + 4, Y + 2);
    }
    pxFgc(it->value);
    Text(X, Y, it->text, n, it->x2);
    Push_RFont();
}

}  // namespace

int Area_Number_Box_Width(const Area_Item* it) {
    if (!it || it->kind != AREA_NUMBER_FIELD) return 0;
    // As wide as the format's text of the widest digits, whatever the value.
    const std::string widest(static_cast<std::size_t>(std::clamp(it->extra, 1, 64)), '0');
    return Area_Text_Width_In_Font(widest.c_str(), it->font);
}

namespace {

// The text a number or text field shows: a number whole, a text cut to the
// field's characters.
void Field_Text(const Area_Item* it, char (&shown)[AREA_TEXT_FIELD_MAX + 1]) {
    if (it->kind == AREA_NUMBER_FIELD) {
        // A number is never shown cut: a cut number reads as another value.
        std::snprintf(shown, sizeof shown, it->text, *it->number);
    } else {
        int width = std::clamp(it->y2, 0, AREA_TEXT_FIELD_MAX);
        std::strncpy(shown, it->text, static_cast<std::size_t>(width));
        shown[width] = '\0';
    }
}

// Width of the box of a number or text field inside its frame (even), in
// the current font.
int Field_Box_Width(const Area_Item* it, const char* shown) {
    int w = Current_Width(shown, Len(shown));
    if (it->kind == AREA_NUMBER_FIELD) w = std::max(w, Area_Number_Box_Width(it));
    // A text field's box spans its capacity, the place a click edits,
    // however short the text in it or however narrow its blanks.
    else w = std::max(w, it->y2 * (Area_Text_Width_In_Font("X", it->font) + 1));
    if (w % 2) ++w;
    return w;
}

// Number and text fields: a text field's text cut to its characters.
void Draw_Field(const Area_Item* it, int X, int Y) {
    char shown[AREA_TEXT_FIELD_MAX + 1];
    Field_Text(it, shown);
    bool enabled = *it->enabled != 0;
    Pop_RFont(it->font);
    const int w = Field_Box_Width(it, shown);
    if (enabled) {
        pxFgc(white);
        pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
    }
    const char* text = shown;
    if (!enabled && it->text2) {
        Set_RFont(AREA_FONT_STANDARD);
        text = it->text2;
    }
    pxFgc(it->value);
    Text(X, Y, text, Len(text), it->x2);
    Push_RFont();
    Area_Draw_Dotted_Frame(X - 7, Y - 13, X + w + 7, Y + 5, enabled ? black : grey);
}

void Draw_Choice(const Area_Item* it, int X, int Y, int x1, int y1, int x2, int y2) {
    bool enabled = *it->enabled != 0;
    int o = it->extra + (it->extra % 2 ? 1 : 0);
    if (enabled) {
        pxFgc(white);
        pxRect(X - 6, Y - 13, X + o + 24, Y + 5);
    }
    int selected = std::clamp(*it->state, 0, it->flags - 1);
    const Area_Choice_Entry& entry = it->entries[selected];
    if (entry.text) {
        bool narrowed = X + o + 6 < x2;
        if (narrowed) pxView(x1, y1, X + o + 6, y2);
        Pop_RFont(it->font);
        // A disabled choice is grey whatever colour its entry has.
        pxFgc(enabled ? entry.colour : grey);
        // A text wider than the field ends at a whole character, clear of
        // the arrow, rather than cut through a letter against it.
        int n = Len(entry.text);
        while (n > 1 && Current_Width(entry.text, n) > o + 4) --n;
        Text(X, Y, entry.text, n, it->x2);
        Push_RFont();
        if (narrowed) pxView(x1, y1, x2, y2);
    }
    int frame = enabled ? black : grey;
    Area_Draw_Dotted_Frame(X - 7, Y - 13, X + o + 25, Y + 5, frame);
    pxFgc(frame);
    Area_Draw_Glyph(Area_Glyph_Drop_Down, X + o + 10, Y - 10, X + o + 22, Y + 2);
}

void Draw_Picture_Choice(const Area_Item* it, int X, int Y, int x1, int y1, int x2, int y2) {
    int pw = it->x2, ph = it->y2;
    int W = pw + (pw % 2 ? 1 : 0) + 20;
    int H = ph + 5 + (ph % 2 ? 0 : 1);
    if (!Overlaps(X, Y, X + W, Y + H, x1, y1, x2, y2)) return;
    bool enabled = *it->enabled != 0;
    if (enabled) {
        pxFgc(white);
        pxRect(X, Y, X + W, Y + H);
    }
    int frame = enabled ? black : grey;
    Area_Draw_Dotted_Frame(X, Y, X + W, Y + H, frame);
    pxFgc(frame);
    Area_Draw_Glyph(Area_Glyph_Drop_Down, X + W - 15, Y + 3, X + W - 3, Y + 15);
    int selected = std::clamp(*it->state, 0, it->flags - 1);
    int sx = enabled ? 0 : pw;
    pxDrawPartialTransparentDIB(it->text, sx, selected * ph, sx + pw, selected * ph + ph, X + 3,
                                Y + 3, X + pw + 2, Y + ph + 2, 201, -1, 255, 255, 255);
}

void Draw_Bitmap_Button(const Area_Item* it, int X, int Y, int X2, int Y2) {
    int width = it->x2 - it->x;
    int height = it->y2 - it->y;
    int r, g, b;
    pxQCR(it->flags, &r, &g, &b);
    int sx = *it->enabled ? width : 0;
    pxDrawPartialTransparentDIB(it->text, sx, it->extra, sx + width - 1, it->extra + height - 1, X,
                                Y, X2 - 1, Y2 - 1, 201, -1, r, g, b);
}

}  // namespace

bool Area_Control_Box(const Area_Item* it, int X, int Y, int* x1, int* y1, int* x2, int* y2) {
    switch (it->kind) {
        case AREA_NUMBER_FIELD:
        case AREA_TEXT_FIELD: {
            char shown[AREA_TEXT_FIELD_MAX + 1];
            Field_Text(it, shown);
            Pop_RFont(it->font);
            const int w = Field_Box_Width(it, shown);
            Push_RFont();
            *x1 = X - 7;
            *y1 = Y - 13;
            *x2 = X + w + 7;
            *y2 = Y + 5;
            return true;
        }
        case AREA_CHOICE_FIELD: {
            const int o = it->extra + (it->extra % 2 ? 1 : 0);
            *x1 = X - 7;
            *y1 = Y - 13;
            *x2 = X + o + 25;
            *y2 = Y + 5;
            return true;
        }
        case AREA_PICTURE_CHOICE: {
            const int pw = it->x2, ph = it->y2;
            *x1 = X;
            *y1 = Y;
            *x2 = X + pw + (pw % 2 ? 1 : 0) + 20;
            *y2 = Y + ph + 5 + (ph % 2 ? 0 : 1);
            return true;
        }
        case AREA_CHECK_BOX:
        case AREA_RADIO_BUTTON: {
            // The glyph (or picture) left of X and the label's ink; a label
            // broken onto more lines goes on in the texts that follow the
            // control below it, starting within its first line.
            const bool radio = it->kind == AREA_RADIO_BUTTON;
            const void* image = (radio ? *it->state == it->extra : *it->state != 0) ? it->data : it->data2;
            int w = 0, h = 0;
            if (image && Image_Size(image, &w, &h)) {
                *x1 = X - 13 - w / 2;
                *y1 = Y - 3 - h / 2;
                *x2 = *x1 + w - 1;
                *y2 = *y1 + h - 1;
            } else {
                *x1 = X - 20;
                *y1 = Y - 10;
                *x2 = radio ? X - 9 : X - 8;
                *y2 = radio ? Y + 1 : Y + 2;
            }
            if (!it->text || !*it->text) return true;
            const int bold = it->x2 ? 1 : 0;
            Pop_RFont(it->font);
            const int width = Current_Width(it->text, Len(it->text));
            int top = 0, bottom = 0;
            if (Wt_Text_Ink(it->text, Len(it->text), &top, &bottom)) {
                *y1 = std::min(*y1, Y + top);
                *y2 = std::max(*y2, Y + bottom);
            }
            Push_RFont();
            *x2 = std::max(*x2, X + width - 1 + bold);
            int line_y = it->y;
            for (const Area_Item* n = it->next; n && n->kind == AREA_TEXT && n->text; n = n->next) {
                if (n->x < it->x || n->x >= it->x + width || n->y <= line_y || n->y - line_y > 16) break;
                Pop_RFont(n->font);
                const int nw = Current_Width(n->text, Len(n->text));
                if (Wt_Text_Ink(n->text, Len(n->text), &top, &bottom)) *y2 = std::max(*y2, Y + (n->y - it->y) + bottom);
                Push_RFont();
                *x2 = std::max(*x2, X + (n->x - it->x) + nw - 1 + (n->x2 == 1 ? 1 : 0));
                line_y = n->y;
            }
            return true;
        }
        case AREA_BITMAP_BUTTON:
        case AREA_CLICK_AREA:
        case AREA_TEXT_EDITOR: {
            // A bitmap button's corners are those of its picture's ends; a
            // click area's and a text's box are its last pixels.
            const int end = it->kind == AREA_BITMAP_BUTTON ? 1 : 0;
            *x1 = X;
            *y1 = Y;
            *x2 = X + it->x2 - it->x - end;
            *y2 = Y + it->y2 - it->y - end;
            return true;
        }
        default: return false;
    }
}

void Area_Draw_Glyph(const unsigned char* glyph, int x1, int y1, int x2, int y2) {
    pxMask(x1, y1, x2, y2, glyph, 2);
}

void Area_Draw_Dotted_Frame(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxSULn(0xAAAAAAAAu);
    pxLine(x1, y1, x2, y1);
    pxSULn(0xAAAAAAAAu);
    pxLine(x2, y1, x2, y2);
    pxSULn(0xAAAAAAAAu);
    pxLine(x2, y2, x1, y2);
    pxSULn(0xAAAAAAAAu);
    pxLine(x1, y2, x1, y1);
    pxSLn(0);
}

void Area_Draw(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, Area* area) {
    if (!area) return;
    Ensure_Colours();
    int saved_colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    if (area->frame_flag) Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    int previous = pxBuff(-1);
    pxFgc(area->background);
    pxRect(x1, y1, x2, y2);

    for (const Area_Item* it = area->first; it; it = it->next) {
        int X = x1 + it->x - scroll_x, Y = y1 + it->y - scroll_y;
        int X2 = x1 + it->x2 - scroll_x, Y2 = y1 + it->y2 - scroll_y;
        switch (it->kind) {
            case AREA_TEXT:
                Draw_Text_Item(it, X, Y, y1, x2, y2, area->background);
                break;
            case AREA_LINE:
                if (!Overlaps(X, Y, X2, Y2, x1, y1, x2, y2)) break;
                pxFgc(it->value);
                pxLine(X, Y, X2, Y2);
                break;
            case AREA_BITMAP: {
                int r, g, b;
                pxQCR(it->value, &r, &g, &b);
                if (it->extra)
                    pxDrawTransparentDIB(it->text, x1 + it->x, y1 + it->y, x1 + it->x2, y1 + it->y2,
                                         201, -1, r, g, b);
                else
                    pxDrawTransparentDIB(it->text, X, Y, X2, Y2, 201, -1, r, g, b);
                break;
            }
            case AREA_USER_DRAWING:
                it->draw(X, Y, X2, Y2, it->data);
                pxView(x1, y1, x2, y2);  // the caller may have narrowed it
                break;
            case AREA_MASK: {
                if (!Overlaps(X, Y, X2, Y2, x1, y1, x2, y2)) break;
                const Area_Mask* mask = static_cast<const Area_Mask*>(it->data);
                pxFgc(it->value);
                pxMask(X, Y, X2, Y2, mask->bits, mask->bytes_per_row);
                break;
            }
            case AREA_BOXED_TEXT: {
                Pop_RFont(it->font);
                pxFgc(it->value);
                int n = Len(it->text);
                pxBTxt(X, Y, X, Y, it->text, n, it->y2);
                if (it->x2) {
                    int bx = X, by = Y;
                    if (it->y2 == 512) bx = X - 1;
                    else if (it->y2 == 1024) by = Y + 1;
                    else if (it->y2 == 256) by = Y - 1;
                    else bx = X + 1;
                    pxBTxt(bx, by, bx, by, it->text, n, it->y2);
                }
                Push_RFont();
                break;
            }
            case AREA_CHECK_BOX:
            case AREA_RADIO_BUTTON:
                Draw_Check(it, X, Y);
                break;
            case AREA_LIST_ENTRY:
                Draw_List_Entry(it, X, Y);
                break;
            case AREA_NUMBER_FIELD:
            case AREA_TEXT_FIELD:
                Draw_Field(it, X, Y);
                break;
            case AREA_RECTANGLE:
                if (!Overlaps(X, Y, X2, Y2, x1, y1, x2, y2)) break;
                pxFgc(it->value);
                pxRect(X, Y, X2, Y2);
                break;
            case AREA_IMAGE:
                if (!Overlaps(X, Y, X2, Y2, x1, y1, x2, y2)) break;
                Draw_Tree_Image(it->data2, x1 - scroll_x + (it->x + it->x2) / 2,
                                         y1 - scroll_y + (it->y + it->y2) / 2, it->value);
                break;
            case AREA_CHOICE_FIELD:
                Draw_Choice(it, X, Y, x1, y1, x2, y2);
                break;
            case AREA_PICTURE_CHOICE:
                Draw_Picture_Choice(it, X, Y, x1, y1, x2, y2);
                break;
            case AREA_BITMAP_BUTTON:
                Draw_Bitmap_Button(it, X, Y, X2, Y2);
                break;
            case AREA_TEXT_EDITOR:
                if (it->extra) Area_Draw_Dotted_Frame(X, Y, X2, Y2, *it->enabled ? black : grey);
                Editor_Layout(it, X, Y, X2, Y2);
                break;
            default:
                break;
        }
    }
    // The keyboard focus: the focus mark round its control, only while the
    // area's sheet takes the keys (no sheet over it) and its own focus is
    // not elsewhere. The area's next painting, which covers it whole, takes
    // the mark away.
    const Area_Item* f = Area_Focus_Of(area);
    if (f && Sheet_Item_On_Top(area->handle) && Sheet_Focus_Holds(x1, y1)) {
        int fx1, fy1, fx2, fy2;
        Area_Focus_Box(f, x1 + f->x - scroll_x, y1 + f->y - scroll_y, &fx1, &fy1, &fx2, &fy2);
        Focus_Mark mark;
        Focus_Mark_Show(mark, fx1, fy1, fx2, fy2);
    }

    pxBuff(previous);
    pxFgc(saved_colour);
    pxView(vx1, vy1, vx2, vy2);
}

void Area_Redraw_Callback(int handle, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                          void* record) {
    Area* area = static_cast<Area*>(record);
    // A slot deleted and taken again answers only for its own sheet area.
    if (area && area->active == 1 && area->handle == handle)
        Area_Draw(scroll_x, scroll_y, x1, y1, x2, y2, area);
}

void Area_Redraw(int area) {
    Area* a = Area_Get(area);
    if (!a || a->active != 1) return;
    int sx, sy, ox, oy;
    Area_Get_Screen_Origin(area, &sx, &sy);
    Area_Inquire_Scroll(area, &ox, &oy);
    // Within the area's rectangle, as the sheet draws it: a redraw shows
    // what the sheet's own drawing showed, and nothing round it.
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int x2 = sx + a->x2 - a->x1, y2 = sy + a->y2 - a->y1;
    pxView(sx, sy, x2, y2);
    Area_Draw(ox, oy, sx, sy, x2, y2, a);
    pxView(vx1, vy1, vx2, vy2);
}

void Area_Draw_Forget_Colours() { colours_ready = false; }
