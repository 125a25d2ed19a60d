// The store of open sheets and their items; drawing of sheet bodies, 3-D
// edges and the symbolic pictures of buttons.
#include "platform/sheetcore.h"

#include <cstdio>

#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/rfont.h"

namespace {

std::vector<Sheet> Sheet_Stack;
std::map<int, Sheet_Item> Item_Store;
int Next_Handle = 1;

// Symbolic pictures; the numbers are Symbol of RWB_Image.
enum { SYM_OK = 1, SYM_BREAK, SYM_MORE, SYM_COPY, SYM_REMOVE, SYM_HELP, SYM_RADIO };

const RWB_Image Ok_Image{32, 21, nullptr, SYM_OK};
const RWB_Image Break_Image{32, 21, nullptr, SYM_BREAK};
const RWB_Image More_Image{32, 21, nullptr, SYM_MORE};
const RWB_Image Copy_Image{32, 21, nullptr, SYM_COPY};
const RWB_Image Radio_Image{12, 12, nullptr, SYM_RADIO};

}  // namespace

const RWB_Image* const SYMBOLIC_OK_RASTER = &Ok_Image;
const RWB_Image* const SYMBOLIC_BREAK_RASTER = &Break_Image;
const RWB_Image* const SYMBOLIC_MORE_RASTER = &More_Image;
const RWB_Image* const SYMBOLIC_COPY_RASTER = &Copy_Image;
const RWB_Image* const RADIO_BUTTON_LAYOUT = &Radio_Image;

// Declared in sheetextra.h; defined here beside the other pictures.
extern const RWB_Image Remove_Image;
const RWB_Image Remove_Image{32, 21, nullptr, SYM_REMOVE};
extern const RWB_Image Help_Image;
const RWB_Image Help_Image{32, 21, nullptr, SYM_HELP};

std::vector<Sheet>& Sheets() { return Sheet_Stack; }
std::map<int, Sheet_Item>& Items() { return Item_Store; }

void Drop_Items(int sheet_index) {
    for (auto i = Item_Store.begin(); i != Item_Store.end();) {
        if (i->second.sheet == sheet_index) i = Item_Store.erase(i);
        else ++i;
    }
}

Sheet* Top_Sheet() { return Sheet_Stack.empty() ? nullptr : &Sheet_Stack.back(); }
int Top_Sheet_Index() { return static_cast<int>(Sheet_Stack.size()) - 1; }

Sheet_Item* Find_Item(int handle) {
    auto i = Item_Store.find(handle);
    return i == Item_Store.end() || i->second.sheet < 0 ? nullptr : &i->second;
}

Sheet_Item* New_Item(Sheet_Item_Kind kind, bool counted, const char* caller) {
    Sheet* s = Top_Sheet();
    if (!s) {
        std::fprintf(stderr, "%s: kein Eigenschaftsblatt definiert, das Element wird nicht angelegt\n", caller);
        return nullptr;
    }
    if (counted) {
        if (s->counted >= s->capacity) {
            std::fprintf(stderr,
                         "%s: das Eigenschaftsblatt \"%s\" ist mit %d Elementen voll, das Element wird nicht "
                         "angelegt\n",
                         caller, s->title.c_str(), s->capacity);
            return nullptr;
        }
        ++s->counted;
    }
    int handle = Next_Handle++;
    Sheet_Item& it = Item_Store[handle];
    it.handle = handle;
    it.sheet = Top_Sheet_Index();
    it.kind = kind;
    it.base_dx = s->dx;
    it.base_dy = s->dy;
    return &it;
}

void Sheet_Rect(const Sheet& s, int* x1, int* y1, int* x2, int* y2) {
    *x1 = s.x1 + s.dx;
    *y1 = s.y1 + s.dy;
    *x2 = s.x2 + s.dx;
    *y2 = s.y2 + s.dy;
}

void Item_Rect(const Sheet_Item& it, int* x1, int* y1, int* x2, int* y2) {
    int dx = 0, dy = 0;
    if (it.sheet >= 0 && static_cast<std::size_t>(it.sheet) < Sheet_Stack.size()) {
        dx = Sheet_Stack[static_cast<std::size_t>(it.sheet)].dx - it.base_dx;
        dy = Sheet_Stack[static_cast<std::size_t>(it.sheet)].dy - it.base_dy;
    }
    *x1 = it.x1 + dx;
    *y1 = it.y1 + dy;
    *x2 = it.x2 + dx;
    *y2 = it.y2 + dy;
}

bool Inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// ---- Drawing -------------------------------------------------------------------

void Draw_Edge(int x1, int y1, int x2, int y2, bool raised, int width) {
    int keep = pxQFgc();
    for (int i = 0; i < width; ++i) {
        int a = x1 + i, b = y1 + i, c = x2 - i, d = y2 - i;
        if (a > c || b > d) break;
        pxFgc(raised ? -2 : (i == 0 ? -4 : -3));
        pxLine(a, b, c, b);
        pxLine(a, b, a, d);
        pxFgc(raised ? (i == 0 ? -3 : -4) : -2);
        pxLine(a, d, c, d);
        pxLine(c, b, c, d);
    }
    pxFgc(keep);
}

void Close_Box_Rect(const Sheet& s, int* x1, int* y1, int* x2, int* y2) {
    int sx1, sy1, sx2, sy2;
    Sheet_Rect(s, &sx1, &sy1, &sx2, &sy2);
    (void)sx1;
    (void)sy2;
    *x2 = sx2 - 5;
    *x1 = *x2 - 16;
    *y1 = sy1 + 5;
    *y2 = *y1 + 14;
}

void Draw_Sheet_Body(const Sheet& s) {
    if (s.mode == -2) return;
    int x1, y1, x2, y2;
    Sheet_Rect(s, &x1, &y1, &x2, &y2);
    int keep = pxQFgc();
    pxFgc(-1);
    pxRect(x1, y1, x2, y2);
    if (s.framed) {
        Draw_Edge(x1, y1, x2, y2, true, 2);
        int title_colour = Nearest_RGB_Color(0, 64, 128);
        pxFgc(title_colour);
        pxRect(x1 + 3, y1 + 3, x2 - 3, y1 + SHEET_TITLE_HEIGHT - 1);
        if (!s.title.empty()) {
            int keep_font = Pop_RFont(FONT_TITLE);
            pxFgc(WHITE_CI);
            int vx1, vy1, vx2, vy2;
            pxQVwp(&vx1, &vy1, &vx2, &vy2);
            pxView(x1 + 3, y1 + 3, x2 - 24, y1 + SHEET_TITLE_HEIGHT - 1);
            pxText(x1 + 8, y1 + 18, s.title.c_str(), -1);
            pxView(vx1, vy1, vx2, vy2);
            Push_RFont();
            (void)keep_font;
        }
        if (s.break_code != SHEET_NO_CODE) Draw_Close_Box(s);
    }
    pxFgc(keep);
}

void Draw_Close_Box(const Sheet& s) {
    if (!s.framed || s.mode == -2) return;
    int keep = pxQFgc();
    int bx1, by1, bx2, by2;
    Close_Box_Rect(s, &bx1, &by1, &bx2, &by2);
    pxFgc(-5);
    pxRect(bx1, by1, bx2, by2);
    Draw_Edge(bx1, by1, bx2, by2, true, 1);
    pxFgc(BLACK_CI);
    int cx = (bx1 + bx2) / 2, cy = (by1 + by2) / 2;
    pxTkLn(cx - 4, cy - 4, cx + 4, cy + 4, 2);
    pxTkLn(cx - 4, cy + 4, cx + 4, cy - 4, 2);
    pxFgc(keep);
}

void Draw_Symbol(const RWB_Image* image, int x1, int y1, int x2, int y2, bool greyed) {
    if (!image) return;
    int keep = pxQFgc();
    int w = image->Width, h = image->Height;
    int ox = x1 + ((x2 - x1 + 1) - w) / 2;
    int oy = y1 + ((y2 - y1 + 1) - h) / 2;
    int cx = ox + w / 2, cy = oy + h / 2;
    if (image->Bits) {
        pxFgc(greyed ? -6 : -7);
        pxMask(ox, oy, ox + w - 1, oy + h - 1, image->Bits, (w + 7) / 8);
        pxFgc(keep);
        return;
    }
    int grey = -6;
    switch (image->Symbol) {
        case SYM_OK:
            pxFgc(greyed ? grey : Nearest_RGB_Color(0, 150, 0));
            pxTkLn(cx - 8, cy, cx - 3, cy + 6, 4);
            pxTkLn(cx - 3, cy + 6, cx + 9, cy - 7, 4);
            break;
        case SYM_BREAK:
            pxFgc(greyed ? grey : Nearest_RGB_Color(200, 0, 0));
            pxTkLn(cx - 7, cy - 7, cx + 7, cy + 7, 4);
            pxTkLn(cx - 7, cy + 7, cx + 7, cy - 7, 4);
            break;
        case SYM_MORE:
            pxFgc(greyed ? grey : BLACK_CI);
            for (int i = -1; i <= 1; ++i) pxRect(cx + 7 * i - 1, cy + 3, cx + 7 * i + 1, cy + 5);
            break;
        case SYM_COPY:
            pxFgc(greyed ? grey : BLACK_CI);
            for (int k = 0; k < 2; ++k) {
                int ax = cx - 8 + 6 * k, ay = cy - 8 + 4 * k;
                pxFgc(WHITE_CI);
                pxRect(ax, ay, ax + 10, ay + 12);
                pxFgc(greyed ? grey : BLACK_CI);
                pxLine(ax, ay, ax + 10, ay);
                pxLine(ax, ay + 12, ax + 10, ay + 12);
                pxLine(ax, ay, ax, ay + 12);
                pxLine(ax + 10, ay, ax + 10, ay + 12);
            }
            break;
        case SYM_REMOVE:
            pxFgc(greyed ? grey : Nearest_RGB_Color(200, 0, 0));
            pxRect(cx - 6, cy - 4, cx + 6, cy + 8);
            pxRect(cx - 9, cy - 8, cx + 9, cy - 6);
            pxRect(cx - 3, cy - 10, cx + 3, cy - 8);
            break;
        case SYM_HELP: {
            pxFgc(greyed ? grey : Nearest_RGB_Color(0, 0, 160));
            int keep_font = Pop_RFont(FONT_TITLE);
            pxBTxt(x1, y1, x2, y2, "?", 1, 210);
            Push_RFont();
            (void)keep_font;
            break;
        }
        case SYM_RADIO:
            break;
        default:
            break;
    }
    pxFgc(keep);
}

void Draw_Decoration(const Sheet& s, const Sheet_Decoration& d) {
    int keep = pxQFgc();
    int mx = s.dx - d.base_dx, my = s.dy - d.base_dy;
    int x1 = d.x1 + mx, y1 = d.y1 + my, x2 = d.x2 + mx, y2 = d.y2 + my;
    switch (d.kind) {
        case 1: {
            int previous = d.font >= 0 ? Pop_RFont(d.font) : -1;
            pxFgc(-9);
            pxText(x1, y1, d.text.c_str(), -1);
            if (d.style == 1) pxText(x1 + 1, y1, d.text.c_str(), -1);
            if (d.font >= 0) Push_RFont();
            (void)previous;
            break;
        }
        case 2:
            pxFgc(-3);
            pxLine(x1, y1, x2, y2);
            if (d.style >= 4) {
                pxFgc(-2);
                if (y1 == y2) pxLine(x1, y1 + 1, x2, y2 + 1);
                else pxLine(x1 + 1, y1, x2 + 1, y2);
            }
            break;
        case 3:
            if (d.x1 > d.x2 || d.y1 > d.y2) break;
            if (d.text == "fill") {
                pxFgc(-1);
                pxRect(x1, y1, x2, y2);
            }
            switch (d.style) {
                case 1: Draw_Edge(x1, y1, x2, y2, true, 1); break;
                case 2: Draw_Edge(x1, y1, x2, y2, false, 1); break;
                case 3: Draw_Edge(x1, y1, x2, y2, true, 2); break;
                case 5:
                    Draw_Edge(x1, y1, x2, y2, false, 1);
                    Draw_Edge(x1 + 1, y1 + 1, x2 - 1, y2 - 1, true, 1);
                    break;
                default: Draw_Edge(x1, y1, x2, y2, false, 2); break;
            }
            break;
        default:
            break;
    }
    pxFgc(keep);
}
