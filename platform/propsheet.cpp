// Property sheets: defining, showing, editing and removing nested sheets.
//
// Edit_Prop_Sheet waits on the event queue of the innermost sheet:
//   - a left press on a usable item: buttons end the edit with their code
//     when the button goes up over them; fields start editing and end it
//     with their code once a value was taken; toggles, radio buttons, list
//     rows, register tabs and step buttons set their variable and end it;
//     sliders scroll their area and go on waiting;
//   - a press (left or right), a wheel step or a key inside a usable escape
//     area ends it with the area's code; mouse moves too when switched on; a
//     wheel step over a page taller than its area scrolls it instead;
//   - a left press outside the sheet ends it with the click-outside code;
//   - a press on the title bar drags the sheet (ending it with the move code
//     when one is set), the close box ends it with the break code;
//   - keys, wherever the pointer is: first the control with the keyboard
//     focus (Space or Enter press a button, Space toggles or chooses, the
//     arrows move in a radio group, along the tabs and in a list, a typed
//     character edits a field); then F1 opens the help of the sheet's first
//     help button, Enter gives the OK code, Esc the break code; Tab and
//     Shift+Tab move the focus through the sheet's stops (a focused escape
//     area that is a stop is handed every other key with its code); then a
//     key inside a usable escape area gives the area's code; on a sheet
//     without stops Tab starts the first field; a digit starts a number
//     field in auto mode; any other key gives the keyboard code when one is
//     set and is dropped otherwise. A key handed to the caller that it
//     leaves waiting is dropped by the next edit (it must not act later in
//     another sheet). The program never moves the pointer.
#include "platform/propsheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/focusmark.h"
#include "platform/fontcodes.h"
#include "platform/helpview.h"
#include "platform/layoutcheck.h"
#include "platform/pixel.h"
#include "platform/rfont.h"
#include "platform/sheetcore.h"
#include "platform/sheetitems.h"
#include "platform/shortedit.h"

namespace {

bool No_Frame_Next = false;
bool Base_Set = false;
int Base_X1 = 0, Base_Y1 = 0, Base_X2 = 0, Base_Y2 = 0;
int Min_Max_Size[4] = {0, 0, 0, 0};
void (*Always_Function)() = nullptr;
bool Always_On = false;
void (*Sometimes_Function)() = nullptr;

constexpr int NO_RESULT = SHEET_NO_CODE;
constexpr std::size_t MAX_DECORATIONS = 4000;

void Screen_Base(int* x1, int* y1, int* x2, int* y2) {
    if (Base_Set) {
        *x1 = Base_X1;
        *y1 = Base_Y1;
        *x2 = Base_X2;
        *y2 = Base_Y2;
    } else {
        *x1 = 0;
        *y1 = 0;
        *x2 = NPIXEL_X - 1;
        *y2 = NPIXEL_Y - 1;
    }
}

void Call_Always() {
    if (Always_On && Always_Function) Always_Function();
}

int Closed_Code() {
    Sheet* s = Top_Sheet();
    return s && s->break_code != SHEET_NO_CODE ? s->break_code : -1;
}

// Items of the innermost sheet, newest first.
std::vector<Sheet_Item*> Top_Items() {
    std::vector<Sheet_Item*> list;
    int index = Top_Sheet_Index();
    for (auto& [handle, it] : Items())
        if (it.sheet == index) list.push_back(&it);
    std::reverse(list.begin(), list.end());
    return list;
}

Sheet_Item* Escape_At(int x, int y, bool moves_only) {
    for (Sheet_Item* it : Top_Items()) {
        if (it->kind != SI_ESCAPE || it->activity != 1) continue;
        if (moves_only && !it->move_events) continue;
        int x1, y1, x2, y2;
        Item_Rect(*it, &x1, &y1, &x2, &y2);
        if (Inside(x, y, x1, y1, x2, y2)) return it;
    }
    return nullptr;
}

bool Is_Field(const Sheet_Item* it) {
    return it && (it->kind == SI_FLOAT || it->kind == SI_TEXT) && it->activity == 1;
}

// The usable field after (step 1) or before (step -1) the given one, in the
// order they were added; none when there is no other.
int Neighbour_Field(int handle, int step) {
    std::vector<Sheet_Item*> fields;
    int index = Top_Sheet_Index();
    for (auto& [h, it] : Items())
        if (it.sheet == index && Is_Field(&it)) fields.push_back(&it);
    if (fields.size() < 2) return 0;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i]->handle == handle)
            return fields[(i + fields.size() + static_cast<std::size_t>(step)) % fields.size()]->handle;
    return 0;
}

// The stops of the innermost sheet's Tab order, in the order added.
std::vector<Sheet_Item*> Stops() {
    std::vector<Sheet_Item*> stops;
    int index = Top_Sheet_Index();
    for (auto& [h, it] : Items())
        if (it.sheet == index && Item_Focusable(it)) stops.push_back(&it);
    return stops;
}

// The stop after (step 1) or before (-1) the focus, round; from no focus
// the first or the last.
Sheet_Item* Next_Stop(const Sheet& s, int step) {
    std::vector<Sheet_Item*> stops = Stops();
    if (stops.empty()) return nullptr;
    const int n = static_cast<int>(stops.size());
    for (int k = 0; k < n; ++k)
        if (stops[static_cast<std::size_t>(k)]->handle == s.focus)
            return stops[static_cast<std::size_t>((k + step % n + n) % n)];
    return step > 0 ? stops.front() : stops.back();
}

// The item that has the focus of the innermost sheet, while it can have it.
Sheet_Item* Focused() {
    Sheet* s = Top_Sheet();
    Sheet_Item* it = s && s->focus ? Find_Item(s->focus) : nullptr;
    return it && it->sheet == Top_Sheet_Index() && Item_Focusable(*it) ? it : nullptr;
}

// The focus moves on to the stop by a Tab (key) that a control of the sheet
// or of an escape area has taken: a field is edited next, an escape area is
// handed the key.
void Focus_Moves_To(Sheet& s, Sheet_Item* stop, int key) {
    if (!stop) return;
    const bool other = stop->handle != s.focus;
    s.focus = stop->handle;
    s.focus_entered = false;
    if (stop->kind == SI_ESCAPE) {
        s.focus_entered = true;
        Wt_Unget_Key(key);
    } else if (Is_Field(stop) && other) {
        s.forced_item = stop->handle;
    }
    Show_Sheet_Focus();
}

// Edits a field, which takes the focus, and notes where Tab leads next.
int Edit_Field(Sheet_Item* field, int first_key) {
    int code = NO_RESULT;
    int handle = field->handle;
    if (Sheet* s = Top_Sheet()) {
        s->focus = handle;
        Show_Sheet_Focus();
    }
    LAST_SHEET_EDIT_KEY = 0;
    bool taken = Item_Edit(*field, first_key, &code);
    if (Sheet* s = Top_Sheet()) {
        const int key = LAST_SHEET_EDIT_KEY;
        // The field the sheet is for: Enter confirms the sheet, Esc
        // cancels it.
        if (s->text_field == handle && key == RWB_KEY_ENTER && taken && s->ok_code != SHEET_NO_CODE)
            return s->ok_code;
        if (s->text_field == handle && key == RWB_KEY_ESC && s->break_code != SHEET_NO_CODE)
            return s->break_code;
        if (key == RWB_KEY_TAB || key == RWB_KEY_SHIFT_TAB) {
            if (Find_Item(handle)) Focus_Moves_To(*s, Next_Stop(*s, key == RWB_KEY_TAB ? 1 : -1), key);
            else s->forced_item = Neighbour_Field(handle, key == RWB_KEY_TAB ? 1 : -1);
        }
    }
    return taken ? code : NO_RESULT;
}

void Bind_Displacement(Sheet& s) {
    if (s.bind_dx) *s.bind_dx = s.dx;
    if (s.bind_dy) *s.bind_dy = s.dy;
}

// Moves the innermost sheet by (mx, my): the screen under its old place comes
// back, the new place is saved and the sheet is drawn there.
void Move_Sheet(int mx, int my) {
    Sheet* s = Top_Sheet();
    if (!s || (mx == 0 && my == 0)) return;
    int index = Top_Sheet_Index();
    if (s->saved) Restore_Screen_Rectangle(s->save_x1, s->save_y1, s->save_x2, s->save_y2);
    Forget_Sheet_Focus(*s);
    s->dx += mx;
    s->dy += my;
    Sheet_Rect(*s, &s->save_x1, &s->save_y1, &s->save_x2, &s->save_y2);
    s->saved = Save_Screen_Rectangle(s->save_x1, s->save_y1, s->save_x2, s->save_y2) == 0;
    Bind_Displacement(*s);
    Redraw_Sheet(index);
    Show_Sheet_Focus();
    pxFlsh();
}

void Xor_Outline(int x1, int y1, int x2, int y2) {
    int keep = pxQFgc();
    pxSBop(3);
    pxFgc(WHITE_CI);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1 + 1, x2, y2);
    pxLine(x1, y2, x2 - 1, y2);
    pxLine(x1, y1 + 1, x1, y2 - 1);
    pxSBop(0);
    pxFgc(keep);
}

// Follows a drag of the title bar; returns the move code when the sheet was
// moved and one is set.
int Drag_Sheet(int x, int y) {
    Sheet* s = Top_Sheet();
    int x1, y1, x2, y2;
    Sheet_Rect(*s, &x1, &y1, &x2, &y2);
    int bx1, by1, bx2, by2;
    Screen_Base(&bx1, &by1, &bx2, &by2);
    auto limit = [&](int* mx, int* my) {
        *mx = std::clamp(*mx, bx1 - x1, std::max(bx1 - x1, bx2 - x2));
        *my = std::clamp(*my, by1 - y1, std::max(by1 - y1, by2 - y2));
    };
    int mx = 0, my = 0;
    Xor_Outline(x1, y1, x2, y2);
    pxFlsh();
    while (M_LEFT && !Wt_Frame_Closed()) {
        RWB_Message m;
        InitRWBMessage(&m);
        GetRWBMessage(RWB_EV_LEFT_UP | RWB_EV_MOVE, &m);
        int nx = M_XPOS - x, ny = M_YPOS - y;
        limit(&nx, &ny);
        if (nx != mx || ny != my) {
            Xor_Outline(x1 + mx, y1 + my, x2 + mx, y2 + my);
            mx = nx;
            my = ny;
            Xor_Outline(x1 + mx, y1 + my, x2 + mx, y2 + my);
            pxFlsh();
        }
    }
    Xor_Outline(x1 + mx, y1 + my, x2 + mx, y2 + my);
    pxFlsh();
    if (mx == 0 && my == 0) return NO_RESULT;
    Move_Sheet(mx, my);
    s = Top_Sheet();
    return s->move_code;
}

// Waits with GetRWBMessage for the left button's release (or the frame's
// closing); Wait_Left_Release takes plain mouse events instead.
void Wait_Left_Up_Message() {
    while (M_LEFT && !Wt_Frame_Closed()) {
        RWB_Message m;
        InitRWBMessage(&m);
        GetRWBMessage(RWB_EV_LEFT_UP, &m);
    }
}

int Left_Press(int x, int y) {
    Sheet* s = Top_Sheet();
    int x1, y1, x2, y2;
    Sheet_Rect(*s, &x1, &y1, &x2, &y2);
    if (!Inside(x, y, x1, y1, x2, y2)) return s->outside_code;
    if (s->framed && s->mode != -2) {
        if (s->break_code != SHEET_NO_CODE) {
            int bx1, by1, bx2, by2;
            Close_Box_Rect(*s, &bx1, &by1, &bx2, &by2);
            if (Inside(x, y, bx1, by1, bx2, by2)) {
                int code = s->break_code;
                Wait_Left_Up_Message();
                return Inside(M_XPOS, M_YPOS, bx1, by1, bx2, by2) ? code : NO_RESULT;
            }
        }
        if (y <= y1 + SHEET_TITLE_HEIGHT) return Drag_Sheet(x, y);
    }
    for (Sheet_Item* it : Top_Items()) {
        if (!Item_Takes_Press(*it) || it->activity == 0 || !Item_Hit(*it, x, y)) continue;
        if (it->activity != 1) {
            Wait_Left_Up_Message();
            return NO_RESULT;
        }
        if (Is_Field(it) && !Item_On_Step(*it, x, y)) {
            Wait_Left_Up_Message();
            return Edit_Field(it, 0);
        }
        // A click on a control gives it the keyboard focus.
        if (Item_Focusable(*it) && it->handle != s->focus) {
            s->focus = it->handle;
            s->focus_entered = false;
            Show_Sheet_Focus();
        }
        int code = NO_RESULT;
        if (Item_Press(*it, x, y, &code)) return code;
        return NO_RESULT;
    }
    if (Sheet_Item* e = Escape_At(x, y, false)) return e->code;
    return NO_RESULT;
}

// The key a call of Edit_Prop_Sheet handed to its caller (through an escape
// area or the keyboard code): while it still waits at the next call, the
// caller did not use it.
struct Handed_Key {
    bool set = false;
    int key = 0;
    long taken = 0;  // Wt_Keys_Taken when it was handed
};
Handed_Key Handed;

int Hand_Key(int key, int code) {
    Handed = Handed_Key{true, key, Wt_Keys_Taken()};
    return code;
}

bool Handed_Key_Left(int key) {
    return Handed.set && Handed.key == key && Handed.taken == Wt_Keys_Taken();
}

// The usable help button of the innermost sheet, or none.
Sheet_Item* Help_Item() {
    for (Sheet_Item* it : Top_Items())
        if (it->kind == SI_HELP && it->activity == 1) return it;
    return nullptr;
}

// The sheet keys act wherever the pointer is: F1 opens the sheet's help,
// Enter gives the OK code, Esc the break code (those set). NO_RESULT when the
// sheet has no use for the key (it then stays waiting).
int Sheet_Key(const Sheet* s, int key, bool* acted) {
    *acted = false;
    if (key == RWB_KEY_F1) {
        if (Sheet_Item* it = Help_Item()) {
            *acted = true;
            getkey();
            if (it->key.empty()) return 0;
            Helpview(it->key.c_str());
            return NO_RESULT;
        }
    }
    if (key == RWB_KEY_ENTER && (s->ok_code != SHEET_NO_CODE || s->shortkey_ok_code != SHEET_NO_CODE)) {
        *acted = true;
        getkey();
        return s->ok_code != SHEET_NO_CODE ? s->ok_code : s->shortkey_ok_code;
    }
    if (key == RWB_KEY_ESC && s->break_code != SHEET_NO_CODE) {
        *acted = true;
        getkey();
        return s->break_code;
    }
    return NO_RESULT;
}

// Tab or Shift+Tab on a sheet with stops: the focused escape area is
// handed the key (its controls move the focus); else the focus moves to
// the next stop, a field there is edited, an escape area there is handed
// the key.
int Tab_Key(Sheet& s, int key) {
    Sheet_Item* focused = Focused();
    if (focused && focused->kind == SI_ESCAPE) return Hand_Key(key, focused->code);
    Sheet_Item* next = Next_Stop(s, key == RWB_KEY_TAB ? 1 : -1);
    s.focus = next->handle;
    s.focus_entered = false;
    if (next->kind == SI_ESCAPE) {
        s.focus_entered = true;
        Show_Sheet_Focus();
        return Hand_Key(key, next->code);
    }
    getkey();
    Show_Sheet_Focus();
    if (Is_Field(next)) return Edit_Field(next, 0);
    return NO_RESULT;
}

int Key_Event(int key) {
    Sheet* s = Top_Sheet();
    // The control with the focus first (Enter presses a focused button
    // rather than the sheet's OK).
    Sheet_Item* focused = Focused();
    if (focused && focused->kind != SI_ESCAPE) {
        int code = NO_RESULT;
        if (Is_Field(focused)) {
            if (Wt_Typed_Byte(key) >= 0 || Wt_Refused_Char(key)) {
                getkey();
                return Edit_Field(focused, key);
            }
        } else if (Item_Key(*focused, key, &code)) {
            return code;
        }
    }
    bool acted = false;
    int code = Sheet_Key(s, key, &acted);
    if (acted) return code;
    if ((key == RWB_KEY_TAB || key == RWB_KEY_SHIFT_TAB) && !Stops().empty()) return Tab_Key(*s, key);
    if (focused && focused->kind == SI_ESCAPE) return Hand_Key(key, focused->code);
    if (Sheet_Item* e = Escape_At(M_XPOS, M_YPOS, false)) return Hand_Key(key, e->code);
    if (key == RWB_KEY_TAB || key == RWB_KEY_SHIFT_TAB) {
        for (Sheet_Item* it : key == RWB_KEY_TAB ? [] {
                 std::vector<Sheet_Item*> v = Top_Items();
                 std::reverse(v.begin(), v.end());
                 return v;
             }()
                                                 : Top_Items()) {
            if (!Is_Field(it)) continue;
            getkey();
            return Edit_Field(it, 0);
        }
    }
    bool number_key = (key >= '0' && key <= '9') || key == '-' || key == '+' || key == '.' || key == ',';
    if (s->float_auto && number_key) {
        Sheet_Item* target = nullptr;
        for (Sheet_Item* it : Top_Items())
            if (it->kind == SI_FLOAT && Is_Field(it) && Item_Hit(*it, M_XPOS, M_YPOS)) target = it;
        if (!target) {
            std::vector<Sheet_Item*> v = Top_Items();
            for (auto i = v.rbegin(); i != v.rend(); ++i)
                if ((*i)->kind == SI_FLOAT && Is_Field(*i)) {
                    target = *i;
                    break;
                }
        }
        if (target) {
            getkey();
            return Edit_Field(target, key);
        }
    }
    if (s->key_code != SHEET_NO_CODE) return Hand_Key(key, s->key_code);
    getkey();
    return NO_RESULT;
}

// A key waiting in the buffer: a new one is handled as typed now; one the
// caller was handed and left is taken away, so that it cannot act later in
// another sheet.
int Waiting_Key() {
    const int key = Wt_Buffered_Key() >= 0 ? Wt_Buffered_Key() : hitkey();
    if (key < 0) return NO_RESULT;
    if (Handed_Key_Left(key)) {
        Handed.set = false;
        getkey();
        return NO_RESULT;
    }
    return Key_Event(key);
}

int Wheel_Event(int steps) {
    // A scrollable page under the pointer moves first, also inside an
    // escape area: the caller's editing loop does not scroll.
    for (Sheet_Item* it : Top_Items()) {
        if (it->kind != SI_AREA || it->activity != 1 || !Item_Hit(*it, M_XPOS, M_YPOS)) continue;
        if (Item_Wheel(*it, steps)) {
            M_SCROLL = 0;
            return NO_RESULT;
        }
    }
    if (Sheet_Item* e = Escape_At(M_XPOS, M_YPOS, false)) return e->code;
    for (Sheet_Item* it : Top_Items()) {
        if (it->activity != 1 || !Item_Hit(*it, M_XPOS, M_YPOS)) continue;
        if (Item_Wheel(*it, steps)) {
            M_SCROLL = 0;
            break;
        }
    }
    return NO_RESULT;
}

// ---- Hover texts of buttons ------------------------------------------------------

struct Tip {
    bool shown = false;
    int item = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Tip Hover_Tip;

void Hide_Tip() {
    if (!Hover_Tip.shown) return;
    Hover_Tip.shown = false;
    Restore_Screen_Rectangle(Hover_Tip.x1, Hover_Tip.y1, Hover_Tip.x2, Hover_Tip.y2);
    pxFlsh();
}

// The button with a hover text under the pointer, or none.
Sheet_Item* Commented_At(int x, int y) {
    for (Sheet_Item* it : Top_Items())
        if ((it->kind == SI_BUTTON || it->kind == SI_HELP) && it->activity == 1 && !it->comment.empty() &&
            Item_Hit(*it, x, y))
            return it;
    return nullptr;
}

// Shows the hover text of the button under the resting pointer.
void Show_Tip() {
    Sheet_Item* it = Commented_At(M_XPOS, M_YPOS);
    if (!it) {
        Hide_Tip();
        return;
    }
    if (Hover_Tip.shown && Hover_Tip.item == it->handle) return;
    Hide_Tip();
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        std::size_t nl = it->comment.find('\n', start);
        lines.push_back(it->comment.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    Pop_RFont(FONT_STANDARD);
    int w = 0;
    for (const std::string& l : lines) {
        int a, b, c, d;
        pxQTxX(l.c_str(), -1, &a, &b, &c, &d);
        w = std::max(w, c - a);
    }
    int h = 14 * static_cast<int>(lines.size()) + 6;
    int x1 = std::min(M_XPOS + 12, NPIXEL_X - w - 9), y1 = M_YPOS + 20;
    if (y1 + h > NPIXEL_Y - 1) y1 = M_YPOS - h - 4;
    x1 = std::max(0, x1);
    y1 = std::max(0, y1);
    int x2 = x1 + w + 8, y2 = y1 + h;
    if (Save_Screen_Rectangle(x1, y1, x2, y2) == 0) {
        Hover_Tip = Tip{true, it->handle, x1, y1, x2, y2};
        int keep = pxQFgc();
        pxFgc(-11);
        pxRect(x1, y1, x2, y2);
        pxFgc(BLACK_CI);
        pxLine(x1, y1, x2, y1);
        pxLine(x1, y2, x2, y2);
        pxLine(x1, y1, x1, y2);
        pxLine(x2, y1, x2, y2);
        pxFgc(-9);
        for (std::size_t i = 0; i < lines.size(); ++i)
            pxText(x1 + 4, y1 + 14 + 14 * static_cast<int>(i), lines[i].c_str(), -1);
        pxFgc(keep);
        pxFlsh();
    }
    Push_RFont();
}

}  // namespace

// ---- Start and end ----------------------------------------------------------------

void Init_Prop_Sheets() {
    Exit_Prop_Sheets();
    // A base was given in the coordinates of the screen of its time.
    Base_Set = false;
    No_Frame_Next = false;
    Always_Function = nullptr;
    Always_On = false;
    Sometimes_Function = nullptr;
}

void Exit_Prop_Sheets() {
    while (Top_Sheet()) Undefine_Prop_Sheet();
}

// ---- Sheets -----------------------------------------------------------------------

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int style, const char* title, int capacity,
                      int mode) {
    Sheet s;
    s.x1 = std::min(x1, x2);
    s.y1 = std::min(y1, y2);
    s.x2 = std::max(x1, x2);
    s.y2 = std::max(y1, y2);
    s.framed = frame && !No_Frame_Next ? 1 : 0;
    No_Frame_Next = false;
    s.style = style;
    s.title = title ? title : "";
    s.capacity = capacity > 0 ? capacity : 0;
    s.mode = mode;
    s.save_x1 = s.x1;
    s.save_y1 = s.y1;
    s.save_x2 = s.x2;
    s.save_y2 = s.y2;
    // The new sheet takes the keys: the marks of the sheets under it go,
    // before the screen under it is saved (its closing then puts back no
    // stale mark).
    s.marks_under = Focus_Marks_Take_All();
    s.saved = Save_Screen_Rectangle(s.x1, s.y1, s.x2, s.y2) == 0;
    Sheets().push_back(s);
    Draw_Sheet_Body(Sheets().back());
    return static_cast<int>(Sheets().size());
}

void Set_NoFrameFlag_to_Next_PropSheet() { No_Frame_Next = true; }

void Activate_Prop_Sheet() {
    Sheet* s = Top_Sheet();
    if (!s) return;
    s->active = true;
    int index = Top_Sheet_Index();
    for (auto& [handle, it] : Items())
        if (it.sheet == index) Draw_Item(it);
    Show_Sheet_Focus();
    pxFlsh();
}

int Edit_Prop_Sheet() {
    if (!Top_Sheet()) return -1;
    if (!Top_Sheet()->active) Activate_Prop_Sheet();
    // The focus mark where its control is now (the caller may have drawn
    // over it).
    Show_Sheet_Focus();
    pxFlsh();
    Note_Sheet_Layout();
    for (;;) {
        if (Wt_Frame_Closed()) return Closed_Code();
        // The frame is to close while a sheet holds typed text: the sheet
        // that holds it takes it, the ones above it end as on a close.
        if (Wt_Close_Pending()) {
            Hide_Tip();
            const Sheet* s = Top_Sheet();
            return s->close_code != SHEET_NO_CODE ? s->close_code : Closed_Code();
        }
        // The field the sheet is for opens first: it takes the keys typed
        // since the sheet was asked for.
        if (Top_Sheet()->text_field_opens) {
            Sheet* s = Top_Sheet();
            s->text_field_opens = false;
            Sheet_Item* it = Find_Item(s->text_field);
            if (it && Is_Field(it)) {
                const int code = Edit_Field(it, 0);
                if (code != NO_RESULT) return code;
                if (Wt_Frame_Closed()) return Closed_Code();
                continue;
            }
        }
        // Keys typed while the caller worked (its hover tracking, its own
        // loops) and keys it left come first.
        if (Wt_Buffered_Key() >= 0) {
            const int code = Waiting_Key();
            if (code != NO_RESULT) {
                Hide_Tip();
                return code;
            }
            if (Wt_Frame_Closed()) return Closed_Code();
            continue;
        }
        // What the look taken while waiting has to say (events.h) is said
        // here, where the sheet waits with nothing held; then the sheet
        // waits on as before.
        if (Wt_Wait_Watch_Tell()) continue;
        Sheet* s = Top_Sheet();
        if (s->forced_item) {
            Sheet_Item* it = Find_Item(s->forced_item);
            s->forced_item = 0;
            if (it && it->activity == 1) {
                int code = NO_RESULT;
                if (Is_Field(it)) code = Edit_Field(it, 0);
                else if (it->kind == SI_BUTTON || it->kind == SI_MEMBER || it->kind == SI_ESCAPE) code = it->code;
                if (code != NO_RESULT) return code;
            }
        }
        // The caller works between events: the events there are taken
        // without a wait, and back to it when none is left.
        const bool idle = s->idle_code != SHEET_NO_CODE;
        RWB_Message m;
        InitRWBMessage(&m);
        m.Wait_Ms = idle ? -1 : 100;
        int ev = GetRWBMessage(RWB_EV_LEFT_DOWN | RWB_EV_RIGHT_DOWN | RWB_EV_MOVE | RWB_EV_WHEEL | RWB_EV_KEY |
                                   RWB_EV_STOP,
                               &m);
        if (idle && ev == 0 && !Wt_Frame_Closed()) return s->idle_code;
        if (ev != 0 && (ev != RWB_EV_MOVE || Commented_At(m.X, m.Y) == nullptr ||
                        Commented_At(m.X, m.Y)->handle != Hover_Tip.item))
            Hide_Tip();
        if (Wt_Frame_Closed()) {
            Hide_Tip();
            return Closed_Code();
        }
        int code = NO_RESULT;
        switch (ev) {
            case 0:
                if (Sometimes_Function) Sometimes_Function();
                Show_Tip();
                break;
            case RWB_EV_LEFT_DOWN: code = Left_Press(m.X, m.Y); break;
            case RWB_EV_RIGHT_DOWN:
                if (Sheet_Item* e = Escape_At(m.X, m.Y, false)) code = e->code;
                break;
            case RWB_EV_MOVE:
                if (Sheet_Item* e = Escape_At(m.X, m.Y, true)) code = e->code;
                break;
            case RWB_EV_WHEEL: code = Wheel_Event(m.Wheel); break;
            case RWB_EV_KEY: code = Waiting_Key(); break;
            default: break;
        }
        if (code != NO_RESULT) {
            Hide_Tip();
            return code;
        }
        Call_Always();
    }
}

int Sheet_Takes_Key(int key) {
    const Sheet* s = Top_Sheet();
    if (!s) return 0;
    if (key == RWB_KEY_F1) return Help_Item() ? 1 : 0;
    if (key == RWB_KEY_ENTER) return s->ok_code != SHEET_NO_CODE || s->shortkey_ok_code != SHEET_NO_CODE;
    if (key == RWB_KEY_ESC) return s->break_code != SHEET_NO_CODE;
    return 0;
}

void Undefine_Prop_Sheet() {
    Sheet* s = Top_Sheet();
    if (!s) return;
    Hide_Tip();
    int index = Top_Sheet_Index();
    // Its own mark goes with it; the marks of the sheets under it come back.
    Focus_Mark_Hide(s->focus_mark);
    if (s->saved) Restore_Screen_Rectangle(s->save_x1, s->save_y1, s->save_x2, s->save_y2);
    Focus_Marks_Put_Back(s->marks_under);
    Drop_Items(index);
    // What the sheet held is taken: a close that waited for it may come.
    if (s->close_code != SHEET_NO_CODE) Wt_Defer_Close(-1);
    Sheets().pop_back();
    pxFlsh();
}

int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
    if (!x1 || !y1 || !x2 || !y2) return 0;
    int bx1, by1, bx2, by2;
    Screen_Base(&bx1, &by1, &bx2, &by2);
    int before[4] = {*x1, *y1, *x2, *y2};
    auto fit = [](int* a, int* b, int lo, int hi) {
        if (*a > *b) std::swap(*a, *b);
        if (*b - *a > hi - lo) {
            *a = lo;
            *b = hi;
            return;
        }
        if (*b > hi) {
            *a -= *b - hi;
            *b = hi;
        }
        if (*a < lo) {
            *b += lo - *a;
            *a = lo;
        }
    };
    fit(x1, x2, bx1, bx2);
    fit(y1, y2, by1, by2);
    return before[0] != *x1 || before[1] != *y1 || before[2] != *x2 || before[3] != *y2 ? 1 : 0;
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Init_Mouse_Move_Restriction();
    Pop_Mouse_Move_Restriction(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    Base_Set = true;
    Base_X1 = std::min(x1, x2);
    Base_Y1 = std::min(y1, y2);
    Base_X2 = std::max(x1, x2);
    Base_Y2 = std::max(y1, y2);
}

void RWBSetMinMaxSize(int min_w, int min_h, int max_w, int max_h) {
    Min_Max_Size[0] = min_w;
    Min_Max_Size[1] = min_h;
    Min_Max_Size[2] = max_w;
    Min_Max_Size[3] = max_h;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
    Sheet* s = Top_Sheet();
    if (!s) {
        if (dx) *dx = 0;
        if (dy) *dy = 0;
        return;
    }
    s->bind_dx = dx;
    s->bind_dy = dy;
    Bind_Displacement(*s);
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
    Sheet* s = Top_Sheet();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
}

void Set_Windows_Break_Button(int code) {
    Sheet* s = Top_Sheet();
    if (!s) return;
    bool first = s->break_code == SHEET_NO_CODE;
    s->break_code = code;
    // The close box appears in the title bar; nothing else is drawn anew.
    if (first) Draw_Close_Box(*s);
}

int Sheet_Focus_Pass(int step) {
    Sheet* s = Top_Sheet();
    Sheet_Item* focused = Focused();
    if (!s || !focused || focused->kind != SI_ESCAPE) return 0;
    Sheet_Item* next = Next_Stop(*s, step > 0 ? 1 : -1);
    if (!next || next == focused) return 0;
    Focus_Moves_To(*s, next, step > 0 ? RWB_KEY_TAB : RWB_KEY_SHIFT_TAB);
    return 1;
}

int Sheet_Focus_Take(int x, int y) {
    Sheet* s = Top_Sheet();
    if (!s) return 0;
    for (Sheet_Item* it : Top_Items()) {
        if (it->kind != SI_ESCAPE || it->activity != 1 || !it->tab_stop) continue;
        int x1, y1, x2, y2;
        Item_Rect(*it, &x1, &y1, &x2, &y2);
        if (!Inside(x, y, x1, y1, x2, y2)) continue;
        if (s->focus != it->handle || s->focus_entered) {
            s->focus = it->handle;
            s->focus_entered = false;
            Show_Sheet_Focus();
        }
        return 1;
    }
    return 0;
}

int Sheet_Focus_Entered() {
    Sheet* s = Top_Sheet();
    if (!s || !s->focus_entered) return 0;
    s->focus_entered = false;
    return 1;
}

int Sheet_Focus_Holds(int x, int y) {
    const Sheet* s = Top_Sheet();
    if (!s || !s->focus) return 1;
    const Sheet_Item* it = Focused();
    if (!it) return 1;
    if (it->kind != SI_ESCAPE) return 0;
    int x1, y1, x2, y2;
    Item_Rect(*it, &x1, &y1, &x2, &y2);
    return Inside(x, y, x1, y1, x2, y2) ? 1 : 0;
}

int Sheet_Item_On_Top(int handle) {
    const Sheet_Item* it = Find_Item(handle);
    return it && it->sheet == Top_Sheet_Index() ? 1 : 0;
}

void Set_Windows_OK_Button(int code) {
    if (Sheet* s = Top_Sheet()) s->ok_code = code;
}
void Set_ShortKeyOK_Returnvalue(int code) {
    if (Sheet* s = Top_Sheet()) s->shortkey_ok_code = code;
}
void Set_MoveButton_ReturnCode(int code) {
    if (Sheet* s = Top_Sheet()) s->move_code = code;
}
void Set_KeyboardBreakEvent_to_PS(int code) {
    if (Sheet* s = Top_Sheet()) s->key_code = code;
}
void Set_ClickOutsideEvent_to_PS(int code) {
    if (Sheet* s = Top_Sheet()) s->outside_code = code;
}
void Set_Forced_Next_Event_to_Prop_Sheet(int handle) {
    if (Sheet* s = Top_Sheet()) s->forced_item = handle;
}
void Quick_Mark_Next_WinTextBuffer(int handle) {
    if (Sheet* s = Top_Sheet()) s->marked_item = handle;
}
void Set_Prop_Sheet_Edit_Float_Auto_Mode() {
    if (Sheet* s = Top_Sheet()) s->float_auto = true;
}

void Define_Call_Allways_Function(void (*function)()) { Always_Function = function; }
void Activate_Call_Allways_Function(int on) { Always_On = on != 0; }
void Set_CallSometimesFunc_to_PS(void (*function)()) { Sometimes_Function = function; }
void Set_Text_Field_Purpose_of_PS(int handle) {
    Sheet* s = Top_Sheet();
    Sheet_Item* it = Find_Item(handle);
    if (!s || !it || it->sheet != Top_Sheet_Index() || !Is_Field(it)) return;
    s->text_field = handle;
    s->text_field_opens = true;
    s->focus = handle;
    s->focus_entered = false;
}
void Set_Close_Takes_Code_to_PS(int code) {
    Sheet* s = Top_Sheet();
    if (!s || code == SHEET_NO_CODE) return;
    if (s->close_code == SHEET_NO_CODE) Wt_Defer_Close(1);
    s->close_code = code;
}
void Set_Idle_Code_to_PS(int code) {
    if (Sheet* s = Top_Sheet()) s->idle_code = code < 0 ? SHEET_NO_CODE : code;
}

// ---- Drawing on a sheet --------------------------------------------------------------

namespace {
void Decorate(Sheet_Decoration d) {
    Sheet* s = Top_Sheet();
    if (!s) {
        Sheet bare;
        Draw_Decoration(bare, d);
        return;
    }
    d.base_dx = s->dx;
    d.base_dy = s->dy;
    // A drawing repeated at every pass of a loop is kept once; a text drawn
    // anew at the same place replaces the old one.
    auto same = [&](const Sheet_Decoration& o) {
        return o.kind == d.kind && o.style == d.style && o.x1 - o.base_dx == d.x1 - d.base_dx &&
               o.y1 - o.base_dy == d.y1 - d.base_dy && o.x2 - o.base_dx == d.x2 - d.base_dx &&
               o.y2 - o.base_dy == d.y2 - d.base_dy && o.font == d.font && (d.kind == 1 || o.text == d.text);
    };
    auto old = std::find_if(s->decorations.begin(), s->decorations.end(), same);
    if (old != s->decorations.end()) *old = d;
    else if (s->decorations.size() < MAX_DECORATIONS) s->decorations.push_back(d);
    Draw_Decoration(*s, d);
}
}  // namespace

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
    Sheet_Decoration d;
    d.kind = 3;
    d.style = 3;
    d.x1 = std::min(x1, x2);
    d.y1 = std::min(y1, y2);
    d.x2 = std::max(x1, x2);
    d.y2 = std::max(y1, y2);
    d.text = "fill";
    Decorate(d);
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill) {
    Sheet_Decoration d;
    d.kind = 3;
    d.style = style;
    d.x1 = std::min(x1, x2);
    d.y1 = std::min(y1, y2);
    d.x2 = std::max(x1, x2);
    d.y2 = std::max(y1, y2);
    if (fill) d.text = "fill";
    Decorate(d);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode) {
    if (!text) return;
    Sheet_Decoration d;
    d.kind = 1;
    d.style = mode;
    d.x1 = d.x2 = x;
    d.y1 = d.y2 = y;
    d.font = font;
    d.text = text;
    Decorate(d);
}

void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2) {
    Sheet_Decoration d;
    d.kind = 2;
    d.style = style;
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    Decorate(d);
}
