// The multi-line text editor of an area: layout and drawing of the wrapped
// lines, cursor, selection, keys, clipboard, special characters, gauges
// and the modal loop.
#include "forms/areas/multiedit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/menue.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "platform/rwbclip.h"
#include "platform/shortedit.h"
#include "support/urto.h"

namespace {

constexpr int kLineHeight = 14;
constexpr int kClipboardSize = 5000;

Area_Editor* current = nullptr;
// The note that the text is full was shown while the editor runs.
bool told_full = false;

void Insert_Special_Entry() { Editor_Insert_Special_Character(); }

MENUE_ENTRY context_entries[1] = {{"Sonderzeichen", 1, nullptr, "_SPEC", 0, Insert_Special_Entry}};
MENUE context_menu = {1, 13, 1, 0, 1, context_entries};

// Index of the text's last character (0 for an empty text).
int Last_Index(const Area_Editor* e) { return e->length > 0 ? e->length - 1 : 0; }

int Index(const Area_Editor* e, const char* p) { return static_cast<int>(p - e->text); }

bool Has_Selection(const Area_Editor* e) {
    return e->selection_start && e->selection_end && e->selection_start != e->selection_end;
}

int Start(const Area_Editor* e, int line) { return Index(e, e->line_starts[line]); }

// Index of the first character after the line (the next line's start).
int Next_Start(const Area_Editor* e, int line) {
    return line + 1 < e->line_count ? Start(e, line + 1) : Start(e, line);
}

// Position of the boundary after i characters of the line starting at s.
int Boundary(const Area_Editor* e, int s, int i) {
    return i == 0 ? 2 : Editor_Text_Extent(e->text + s, i, e) + 2;
}

void Add_Line_Start(Area_Editor* e, char* p) {
    if (e->line_count >= e->line_capacity) {
        const int capacity = e->line_capacity * 4;
        e->line_starts = static_cast<char**>(
            Alloc_Or_Exit(e->line_starts, static_cast<std::size_t>(capacity) * sizeof(char*), 0));
        e->line_capacity = capacity;
    }
    e->line_starts[e->line_count++] = p;
}

// Length of the line at p for the available width (its line feed included).
int Line_Length(const Area_Editor* e, const char* p, int width) {
    int n = 0;
    while (p[n] && p[n] != '\n') ++n;
    if (Editor_Text_Extent(p, n, e) <= width) return p[n] == '\n' ? n + 1 : n;
    int fit = 1;  // at least one character per line
    while (fit < n && Editor_Text_Extent(p, fit + 1, e) <= width) ++fit;
    for (int j = fit - 1; j > 0; --j)
        if (p[j] == ' ') return j + 1;
    return fit;
}

// Lays out the line table only.
void Break_Lines(Area_Editor* e, int width) {
    e->line_count = 0;
    char* p = e->text;
    for (;;) {
        Add_Line_Start(e, p);
        if (!*p) break;
        p += Line_Length(e, p, width);
    }
}

// Redraws the text in the editor's box.
void Relayout(Area_Editor* e) {
    if (e->owner) Editor_Layout(e->owner, e->box_x1, e->box_y1, e->box_x2, e->box_y2);
}

void Redraw(Area_Editor* e) {
    Editor_Erase_Cursor(e);
    Relayout(e);
    Editor_Keep_Cursor_Visible(e);
    Editor_Draw_Cursor(e);
}

void Select(Area_Editor* e, char* a, char* b) {
    e->selection_start = std::min(a, b);
    e->selection_end = std::max(a, b);
}

// Says once while the editor runs that the text is full: the editor's
// note under its box, as the one-line editors say it.
void Tell_Full(const Area_Editor* e) {
    if (e != current || told_full) return;
    told_full = true;
    const std::string note = "Der Text kann höchstens "_cp + std::to_string(e->capacity) +
                             " Zeichen lang sein (Zeilenenden mitgezählt); weitere Zeichen werden nicht "_cp
                             "übernommen."_cp;
    Wt_Show_Edit_Note(e->box_x1, e->box_y1, e->box_x2, e->box_y2, note.c_str());
}

// Says that characters the code page lacks were kept out, naming them:
// the editor's note under its box.
void Tell_Refused(const Area_Editor* e, const std::u32string& refused) {
    if (e != current || refused.empty()) return;
    Wt_Hide_Edit_Note();
    Wt_Show_Edit_Note(e->box_x1, e->box_y1, e->box_x2, e->box_y2, cp437::Refused_Note(refused).c_str());
}

// Inserts one character at the cursor when there is room; when there is
// none the note says so, as it does for a character the file that keeps
// the text cannot hold (the editor item's unkept bytes).
void Insert(Area_Editor* e, int c) {
    const char* unkept = e->owner ? static_cast<const char*>(e->owner->data) : nullptr;
    if (unkept && c > 0 && c < 256 && std::strchr(unkept, c)) {
        if (e == current) {
            Wt_Hide_Edit_Note();
            Wt_Show_Edit_Note(e->box_x1, e->box_y1, e->box_x2, e->box_y2,
                              Wt_Unkept_Char_Note(static_cast<unsigned char>(c)).c_str());
        }
        return;
    }
    if (e->length >= e->capacity) {
        Tell_Full(e);
        return;
    }
    if (c == 13) c = 10;
    char* at = e->cursor;
    std::memmove(at + 1, at, std::strlen(at) + 1);
    *at = static_cast<char>(c);
    ++e->cursor;
    ++e->length;
}

// Removes the character at index i.
void Remove_At(Area_Editor* e, int i) {
    char* at = e->text + i;
    std::memmove(at, at + 1, std::strlen(at + 1) + 1);
    e->length = static_cast<int>(std::strlen(e->text));
}

void Copy_Selection(const Area_Editor* e) {
    if (!Has_Selection(e)) return;
    const std::string copy(e->selection_start, e->selection_end);
    RWBSetClipboardText(copy.c_str());
}

void Paste(Area_Editor* e) {
    Editor_Delete_Selection(e);
    char* buffer = new (std::nothrow) char[kClipboardSize];
    if (!buffer) return;
    const int n = RWBGetClipboardText(buffer, kClipboardSize);
    Tell_Refused(e, Wt_Clipboard_Refused());
    for (int i = 0; i < n; ++i) {
        // A CR LF pair is one line end.
        if (buffer[i] == '\r' && i + 1 < n && buffer[i + 1] == '\n') continue;
        if (e->length >= e->capacity) {
            // The rest does not fit: said once, not once a character.
            Tell_Full(e);
            break;
        }
        Insert(e, static_cast<unsigned char>(buffer[i]));
    }
    delete[] buffer;
}

// Viewports saved by the loop.
struct View {
    int x1, y1, x2, y2;
};
View Query_View() {
    View v{};
    pxQVwp(&v.x1, &v.y1, &v.x2, &v.y2);
    return v;
}
void Set_View(const View& v) { pxView(v.x1, v.y1, v.x2, v.y2); }

}  // namespace

Area_Editor* Editor_Current() { return current; }

int Editor_Text_Extent(const char* text, int n, const Area_Editor* editor) {
    if (!text || n <= 0) return 0;
    const int font = editor ? editor->font : FONT_LIST;
    if (font == 0) return 8 * n - 3;
    Pop_RFont(font);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQTxX(text, n, &x1, &y1, &x2, &y2);
    Push_RFont();
    return x2 - x1;
}

int Editor_Cursor_Line(const Area_Editor* e) {
    if (!e || e->line_count == 0) return 0;
    const int c = Index(e, e->cursor);
    int line = 0;
    while (line + 1 < e->line_count && Start(e, line + 1) <= c) ++line;
    return line;
}

void Editor_Layout(const Area_Item* item, int x1, int y1, int x2, int y2) {
    if (!item || item->kind != AREA_TEXT_EDITOR || !item->data2) return;
    Area_Editor* e = static_cast<Area_Editor*>(item->data2);
    const View saved = Query_View();
    const int saved_colour = pxQFgc();
    const View inner{std::max(x1 + 1, saved.x1), std::max(y1 + 1, saved.y1),
                     std::min(x2 - 1, saved.x2), std::min(y2 - 1, saved.y2)};
    const bool visible = inner.x1 <= inner.x2 && inner.y1 <= inner.y2;
    if (visible) {
        Set_View(inner);
        pxFgc(e->background);
        pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    }
    e->last_visible_line = (y2 - y1 - 22) / kLineHeight;
    const int width = x2 - x1 - 20;
    Pop_RFont(e->font == 0 ? FONT_MONO : e->font);
    Break_Lines(e, width);
    if (visible) {
        const int selection_colour = Nearest_RGB_Color(153, 180, 209);
        for (int i = e->first_visible_line;
             i < e->line_count && i <= e->first_visible_line + e->last_visible_line; ++i) {
            const int s = Start(e, i), next = Next_Start(e, i);
            int shown = next - s;
            if (shown > 0 && e->text[next - 1] == '\n') --shown;
            if (shown <= 0 && !Has_Selection(e)) continue;
            const int base = y1 + 16 + kLineHeight * (i - e->first_visible_line);
            if (Has_Selection(e)) {
                const int a = std::max(Index(e, e->selection_start), s);
                const int b = std::min(Index(e, e->selection_end), s + shown);
                if (a < b) {
                    pxFgc(selection_colour);
                    pxRect(x1 + 7 + Editor_Text_Extent(e->text + s, a - s, e) + 1, base - 10,
                           x1 + 7 + Editor_Text_Extent(e->text + s, b - s, e) + 1, base + 2);
                }
            }
            pxFgc(e->text_colour);
            if (e->font == 0) {
                for (int k = 0; k < shown; ++k) pxText(x1 + 7 + 8 * k, base, e->text + s + k, 1);
            } else if (shown > 0) {
                pxText(x1 + 7, base, e->text + s, shown);
            }
        }
    }
    e->cursor_mark_x = 0;
    Push_RFont();
    pxFgc(saved_colour);
    Set_View(saved);
}

void Editor_Draw_Cursor(Area_Editor* e) {
    if (!e || e->line_count == 0) return;
    const int line = Editor_Cursor_Line(e);
    if (line < e->first_visible_line || line > e->first_visible_line + e->last_visible_line) return;
    const int s = Start(e, line), c = Index(e, e->cursor);
    const int x = e->box_x1 + 7 + (c == s ? 0 : Editor_Text_Extent(e->text + s, c - s, e) + 2);
    const int base = e->box_y1 + 16 + kLineHeight * (line - e->first_visible_line);
    const int saved = pxQFgc();
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxLine(x, base - 10, x, base + 4);
    pxFgc(saved);
    e->cursor_mark_x = x;
    e->cursor_mark_y = base;
}

void Editor_Erase_Cursor(Area_Editor* e) {
    if (!e || e->cursor_mark_x == 0) return;
    const int saved = pxQFgc();
    pxFgc(e->background);
    pxLine(e->cursor_mark_x, e->cursor_mark_y - 10, e->cursor_mark_x, e->cursor_mark_y + 4);
    pxFgc(saved);
    e->cursor_mark_x = 0;
}

void Editor_Cursor_From_Mouse(Area_Editor* e) {
    if (!e || e->line_count == 0) return;
    const int line = std::max(0, (M_YPOS - e->box_y1 - 7) / kLineHeight + e->first_visible_line);
    if (line >= e->line_count - 1) {
        e->cursor = e->text + Last_Index(e);
        return;
    }
    const int s = Start(e, line);
    if (e->text[s] == '\n' || e->text[s] == '\0') {
        e->cursor = e->text + s;
        return;
    }
    const int last = Next_Start(e, line) - 1 - s;  // the line's last character
    const int mx = M_XPOS - e->box_x1 - 7;
    int i = 0;
    while (i < last && Boundary(e, s, i + 1) <= mx) ++i;
    if (i < last && Boundary(e, s, i + 1) - mx < mx - Boundary(e, s, i)) ++i;
    e->cursor = e->text + s + i;
}

void Editor_Keep_Cursor_Visible(Area_Editor* e) {
    if (!e) return;
    const int line = Editor_Cursor_Line(e);
    int first = e->first_visible_line;
    if (line < first) first = line;
    else if (line - first > e->last_visible_line) first = line - e->last_visible_line;
    if (first == e->first_visible_line) return;
    e->first_visible_line = first;
    Relayout(e);
}

void Editor_Move_Cursor(int characters, int lines, Area_Editor* e) {
    if (!e) return;
    Editor_Clear_Selection(e);
    Editor_Erase_Cursor(e);
    Relayout(e);
    int c = Index(e, e->cursor) + characters;
    c = std::clamp(c, 0, Last_Index(e));
    e->cursor = e->text + c;
    if (lines != 0 && e->line_count > 0) {
        const int line = Editor_Cursor_Line(e);
        const bool blocked = (lines < 0 && line == 0) || (lines > 0 && line >= e->line_count - 2);
        if (!blocked) {
            const int s = Start(e, line);
            const int column = Boundary(e, s, c - s);
            const int target = std::clamp(line + lines, 0, e->line_count - 1);
            const int ts = Start(e, target);
            const int last = std::max(ts, Next_Start(e, target) - 1);
            int to = last;
            for (int i = 0; ts + i <= last; ++i)
                if (Boundary(e, ts, i) >= column) {
                    to = ts + i;
                    break;
                }
            c = to;
        }
    }
    e->cursor = e->text + std::clamp(c, 0, Last_Index(e));
    Editor_Keep_Cursor_Visible(e);
    Editor_Draw_Cursor(e);
}

void Editor_Clear_Selection(Area_Editor* e) {
    if (!e) return;
    e->selection_start = e->selection_end = nullptr;
}

void Editor_Delete_Selection(Area_Editor* e) {
    if (!e) return;
    if (Has_Selection(e)) {
        char* start = e->selection_start;
        char* end = e->selection_end;
        const std::size_t removed = static_cast<std::size_t>(end - start);
        const std::size_t old_length = std::strlen(e->text);
        std::memmove(start, end, std::strlen(end) + 1);
        std::memset(e->text + old_length - removed, 0, removed);
        e->cursor = start;
        e->length = static_cast<int>(std::strlen(e->text));
    }
    Editor_Clear_Selection(e);
    Editor_Erase_Cursor(e);
    Relayout(e);
    Editor_Keep_Cursor_Visible(e);
    Editor_Draw_Cursor(e);
}

void Editor_Draw_Gauges(Area_Editor* e) {
    if (!e) return;
    const int x1 = e->box_x1, y1 = e->box_y1, x2 = e->box_x2, y2 = e->box_y2;
    const int saved = pxQFgc();
    if (e->capacity > 0) {
        // The fill gauge is a meter: its light track spans the box's width,
        // so that a short text's bar reads as its start, not as a stray mark.
        pxFgc(Nearest_RGB_Color(224, 224, 224));
        pxRect(x1 + 2, y2 - 3, x2 - 5, y2 - 2);
        pxFgc(Nearest_RGB_Color(255, 140, 140));
        const long fill = static_cast<long>(x2 - x1 - 7) * e->length / e->capacity;
        pxRect(x1 + 2, y2 - 3, x1 + 2 + static_cast<int>(fill), y2 - 2);
    }
    if (e->line_count - 1 > e->last_visible_line && e->line_count > 1) {
        const long h = y2 - y1 - 4, n = e->line_count - 1;
        pxFgc(Nearest_RGB_Color(88, 199, 143));
        pxRect(x2 - 3, y1 + 2 + static_cast<int>(e->first_visible_line * h / n), x2 - 2,
               y1 + 2 + static_cast<int>((e->last_visible_line + 1 + e->first_visible_line) * h / n));
    }
    pxFgc(saved);
}

void Editor_Insert_Special_Character() {
    const int c = Get_UserSelected_SpecialCharacter();
    if (c < 0 || !current) return;
    Editor_Delete_Selection(current);
    Insert(current, c);
}

void Editor_Key(Area_Editor* e, int key) {
    if (!e) return;
    switch (key) {
        case 3:  // Ctrl+C
            Copy_Selection(e);
            break;
        case 22:  // Ctrl+V
            Paste(e);
            break;
        case 24:  // Ctrl+X
            Copy_Selection(e);
            Editor_Delete_Selection(e);
            break;
        case 1:  // Ctrl+A
            if (e->length > 0) {
                Select(e, e->text, e->text + e->length - 1);
                e->cursor = e->selection_end;
            }
            break;
        case RWB_KEY_LEFT: Editor_Move_Cursor(-1, 0, e); break;
        case RWB_KEY_RIGHT: Editor_Move_Cursor(1, 0, e); break;
        case RWB_KEY_UP: Editor_Move_Cursor(0, -1, e); break;
        case RWB_KEY_DOWN: Editor_Move_Cursor(0, 1, e); break;
        case RWB_KEY_PGUP: Editor_Move_Cursor(0, -e->last_visible_line, e); break;
        case RWB_KEY_PGDN: Editor_Move_Cursor(0, e->last_visible_line, e); break;
        case RWB_KEY_HOME:
        case RWB_KEY_END: {
            Editor_Clear_Selection(e);
            const int line = Editor_Cursor_Line(e);
            if (e->line_count == 0) break;
            const int s = Start(e, line);
            if (line == e->line_count - 1) e->cursor = e->text + s;
            else e->cursor = e->text + (key == RWB_KEY_HOME ? s : Next_Start(e, line) - 1);
            break;
        }
        case RWB_KEY_CTRL_HOME:
            Editor_Clear_Selection(e);
            e->cursor = e->text;
            break;
        case RWB_KEY_CTRL_END:
            Editor_Clear_Selection(e);
            e->cursor = e->text + Last_Index(e);
            break;
        case RWB_KEY_BACKSPACE:
            if (Has_Selection(e)) Editor_Delete_Selection(e);
            else if (e->cursor > e->text) {
                --e->cursor;
                Remove_At(e, Index(e, e->cursor));
            }
            break;
        case RWB_KEY_DEL:
            if (Has_Selection(e)) Editor_Delete_Selection(e);
            else if (Index(e, e->cursor) < e->length - 1) Remove_At(e, Index(e, e->cursor));
            break;
        default:
            if (const char32_t refused = Wt_Refused_Char(key)) {
                Tell_Refused(e, std::u32string(1, refused));
            } else if (Wt_Typed_Byte(key) >= 0 || key == RWB_KEY_ENTER) {
                Editor_Delete_Selection(e);
                Insert(e, key == RWB_KEY_ENTER ? key : Wt_Typed_Byte(key));
            }
            break;
    }
    Redraw(e);
}

void Editor_Wheel(Area_Editor* e, int steps) {
    if (!e) return;
    if (steps < 0) {
        if (e->first_visible_line + e->last_visible_line < e->line_count - 2) {
            ++e->first_visible_line;
            Editor_Move_Cursor(0, 1, e);
        }
    } else if (steps > 0 && e->first_visible_line > 0) {
        --e->first_visible_line;
        Editor_Move_Cursor(0, -1, e);
    }
}

void Editor_Run(int area, Area_Item* item, int X1, int Y1, int X2, int Y2) {
    Area* a = Area_Get(area);
    if (!a || !item || item->kind != AREA_TEXT_EDITOR || !item->data2 || current ||
        (item->enabled && *item->enabled == 0)) {
        while (M_LEFT && !Wt_Frame_Closed()) Get_Mouse_Event();
        return;
    }
    Area_Editor* e = static_cast<Area_Editor*>(item->data2);
    const View outer = Query_View();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const View area_view{dx + a->x1, dy + a->y1, dx + a->x2, dy + a->y2};
    Set_View(area_view);
    const View box_view{std::max(X1, area_view.x1), std::max(Y1, area_view.y1),
                        std::min(X2, area_view.x2), std::min(Y2, area_view.y2)};
    Set_View(box_view);
    e->box_x1 = X1;
    e->box_y1 = Y1;
    e->box_x2 = X2;
    e->box_y2 = Y2;
    e->background = item->flags;
    e->text_colour = item->value;
    e->text = item->text;
    e->length = static_cast<int>(std::strlen(e->text));
    current = e;
    told_full = false;
    Pop_RFont(e->font == 0 ? FONT_MONO : e->font);
    Relayout(e);
    // Started by a press: the cursor goes to the pointer; started by a key
    // (the button is up): to the end of the text, where typing goes on.
    if (M_LEFT) Editor_Cursor_From_Mouse(e);
    else e->cursor = e->text + Last_Index(e);
    Editor_Erase_Cursor(e);
    Editor_Draw_Cursor(e);
    Editor_Draw_Gauges(e);
    pxFlsh();
    GetRWBMessage(RWB_EV_LEFT_UP, nullptr);

    for (;;) {
        // Keys already in the buffer (typed while the editor opened) are
        // the next ones typed: they raise no event of their own.
        if (Wt_Buffered_Key() < 0)
            GetRWBMessage(RWB_EV_KEY | RWB_EV_WHEEL | RWB_EV_RIGHT_DOWN | RWB_EV_LEFT_DOWN, nullptr);
        // The frame is to close: the text stays as typed, and the sheet
        // that holds it takes it.
        if (Wt_Frame_Closed() || Wt_Close_Pending()) break;
        const bool inside = X1 <= M_XPOS && M_XPOS <= X2 && Y1 <= M_YPOS && M_YPOS <= Y2;
        Editor_Wheel(e, M_SCROLL);
        M_SCROLL = 0;
        const int waiting = Wt_Buffered_Key();
        if (waiting == RWB_KEY_ESC || waiting == RWB_KEY_TAB || waiting == RWB_KEY_SHIFT_TAB) {
            // Esc, Tab and Shift+Tab are the sheet's: the editor ends with
            // the text as typed and leaves the key waiting, so that one Esc
            // cancels the sheet and Tab goes on to the next control.
            break;
        }
        int nx1, ny1, nx2, ny2;
        if (M_LEFT && Wt_Edit_Note_Shown(&nx1, &ny1, &nx2, &ny2) && nx1 <= M_XPOS && M_XPOS <= nx2 &&
            ny1 <= M_YPOS && M_YPOS <= ny2) {
            // A press on the note takes it away; what lies under it is not
            // pressed, and the editing goes on.
            Wt_Hide_Edit_Note();
            while (M_LEFT && !Wt_Frame_Closed()) Get_Mouse_Event();
            Set_View(box_view);
            continue;
        }
        if (M_LEFT && !inside) {
            // The press (a button, the close box) is the caller's: it acts
            // at once, not at a second click.
            Wt_Hand_Back_Press(M_XPOS, M_YPOS, 1);
            break;
        }
        if (M_LEFT) {
            Editor_Erase_Cursor(e);
            Editor_Cursor_From_Mouse(e);
            Editor_Draw_Cursor(e);
            pxFlsh();
            const int press_x = M_XPOS, press_y = M_YPOS;
            char* const press_cursor = e->cursor;
            bool drag = false;
            RWB_Message message;
            InitRWBMessage(&message);
            while (M_LEFT && !Wt_Frame_Closed()) {
                message.Wait_Ms = 50;
                GetRWBMessage(RWB_EV_STOP | RWB_EV_MOVE | RWB_EV_LEFT_UP, &message);
                if (std::abs(M_XPOS - press_x) > 5 || std::abs(M_YPOS - press_y) > 5) drag = true;
                if (!drag) continue;
                if (M_YPOS >= Y2 &&
                    e->first_visible_line + e->last_visible_line < e->line_count - 2) {
                    ++e->first_visible_line;
                    Relayout(e);
                    RWBSleep(50);
                } else if (M_YPOS <= Y1 && e->first_visible_line > 0) {
                    --e->first_visible_line;
                    Relayout(e);
                    RWBSleep(50);
                }
                Editor_Erase_Cursor(e);
                Editor_Cursor_From_Mouse(e);
                if (e->cursor != press_cursor) {
                    Select(e, press_cursor, e->cursor);
                    Relayout(e);
                }
                Editor_Draw_Cursor(e);
                Editor_Draw_Gauges(e);
                pxFlsh();
            }
            if (!drag || !Has_Selection(e)) {
                Editor_Clear_Selection(e);
                Redraw(e);
            }
        } else if (M_RIGHT) {
            Menue_Manager(&context_menu);
            while (M_RIGHT && !Wt_Frame_Closed()) Get_Mouse_Event();
            Set_View(box_view);
            Redraw(e);
        } else if (Wt_Buffered_Key() != -1 || hitkey() != -1) {
            const int key = Wt_Buffered_Key();
            if (key == RWB_KEY_ESC || key == RWB_KEY_TAB || key == RWB_KEY_SHIFT_TAB) continue;
            Editor_Key(e, getkey());
        }
        Editor_Draw_Gauges(e);
        pxFlsh();
    }

    Wt_Hide_Edit_Note();
    Editor_Erase_Cursor(e);
    e->first_visible_line = 0;
    Editor_Clear_Selection(e);
    Relayout(e);
    pxFlsh();
    Push_RFont();
    Set_View(area_view);
    Set_View(outer);
    current = nullptr;
}
