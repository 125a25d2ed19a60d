// The editing loop of a scrollable view area and its smooth scrolling.
#include "forms/areas/area_edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "forms/areas/area.h"
#include "forms/areas/area_draw.h"
#include "forms/areas/area_hover.h"
#include "forms/areas/area_popup.h"
#include "forms/areas/area_ranges.h"
#include "forms/areas/multiedit.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/shortedit.h"

namespace {

constexpr int kScrollSteps = 10;
constexpr int kScrollPauseMs = 30;

Area_Pause_Function scroll_pause = nullptr;
Area_Editor_Loop editor_loop = Editor_Run;  // the multi-line editor (multiedit.h)

void Tab_Through(int area, Area* a, int step);
int Place_Of(Area* a, const Area_Item* item);

// A text field's copy while it is edited.
char working[AREA_TEXT_FIELD_MAX + 1];

// The area on the screen and its current scroll offsets.
struct Screen {
    int x1, y1, x2, y2;
    int ox, oy;
};

Screen Screen_Of(const Area* a) {
    Screen s{};
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    s.x1 = dx + a->x1;
    s.y1 = dy + a->y1;
    s.x2 = dx + a->x2;
    s.y2 = dy + a->y2;
    Inquire_Scrollable_Area_PS(a->handle, &s.ox, &s.oy);
    return s;
}

void Redraw(int area) {
    Area_Redraw(area);
    pxFlsh();
}

bool Enabled(const Area_Item* it) { return it->enabled && *it->enabled != 0; }

bool Inside(int x, int y, int x1, int y1, int x2, int y2) {
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

// The number field's value as its format shows it.
int Number_Width(const Area_Item* it) {
    char shown[256];
    std::snprintf(shown, sizeof shown, it->text, *it->number);
    return std::max(Area_Text_Width_In_Font(shown, it->font), Area_Number_Box_Width(it));
}

// Width of a text field's visible characters.
int Text_Field_Width(const Area_Item* it) {
    return it->y2 * (Area_Text_Width_In_Font("X", it->font) + 1);
}

bool Is_Field(int kind) {
    return kind == AREA_NUMBER_FIELD || kind == AREA_TEXT_FIELD || kind == AREA_CHOICE_FIELD ||
           kind == AREA_PICTURE_CHOICE;
}

// Whether the press at mx, my falls on the item (X, Y = its content
// position on the screen).
bool Hit(const Area_Item* it, const Screen& s, int mx, int my) {
    int X = s.x1 + it->x - s.ox, Y = s.y1 + it->y - s.oy;
    int X2 = s.x1 + it->x2 - s.ox, Y2 = s.y1 + it->y2 - s.oy;
    switch (it->kind) {
        case AREA_CHECK_BOX:
        case AREA_RADIO_BUTTON: {
            if (!Enabled(it)) return false;
            int w = it->text ? Area_Text_Width_In_Font(it->text, it->font) : 0;
            if (w == 0) w = -9;
            return Inside(mx, my, X - 20, Y - 10, X + w, Y + 2);
        }
        case AREA_BITMAP_BUTTON:
            return Enabled(it) && Inside(mx, my, X, Y, X2, Y2);
        case AREA_LIST_ENTRY: {
            int w = Area_Text_Width_In_Font(it->text, it->font);
            return Inside(mx, my, X - 2, Y - 9, X + w + 2, Y + 2);
        }
        case AREA_CLICK_AREA:
        case AREA_TEXT_EDITOR:
            return Inside(mx, my, X, Y, X2, Y2);
        case AREA_NUMBER_FIELD:
        case AREA_TEXT_FIELD:
        case AREA_CHOICE_FIELD: {
            if (!Enabled(it)) return false;
            int w = it->kind == AREA_CHOICE_FIELD ? it->extra + 18
                    : it->kind == AREA_TEXT_FIELD ? Text_Field_Width(it)
                                                  : Number_Width(it);
            // A field cut by the area's top or bottom edge is scrolled first.
            if (it->y - s.oy < 12 || Y + 2 >= s.y2) return false;
            return Inside(mx, my, X - 6, Y - 13, X + w + 6, Y + 5);
        }
        case AREA_PICTURE_CHOICE:
            return Enabled(it) && Inside(mx, my, X, Y, X + it->x2 + 20, Y + it->y2 + 5);
        default:
            return false;
    }
}

// One frame of a bitmap button's strip row: 1 normal, 3 pressed.
void Draw_Button_Frame(const Area_Item* it, int frame, int X, int Y, int X2, int Y2) {
    int width = it->x2 - it->x;
    int height = it->y2 - it->y;
    int r, g, b;
    pxQCR(it->flags, &r, &g, &b);
    pxDrawPartialTransparentDIB(it->text, frame * width, it->extra, (frame + 1) * width - 1,
                                it->extra + height - 1, X, Y, X2 - 1, Y2 - 1, 201, -1, r, g, b);
    pxFlsh();
}

// Presses a bitmap button until the button goes up; stores its value.
void Press_Button(const Area_Item* it, const Screen& s) {
    int X = s.x1 + it->x - s.ox, Y = s.y1 + it->y - s.oy;
    int X2 = s.x1 + it->x2 - s.ox, Y2 = s.y1 + it->y2 - s.oy;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(s.x1, s.y1, s.x2, s.y2);
    Draw_Button_Frame(it, 3, X, Y, X2, Y2);
    Wait_Left_Release();
    Draw_Button_Frame(it, 1, X, Y, X2, Y2);
    pxView(vx1, vy1, vx2, vy2);
    *it->state = it->font;
}

// How an edit ended: the editor's result (not 0: go on to the next field),
// the key that ended it (0: a click or the frame's end) and whether a typed
// value was refused (its field keeps the focus).
struct Edit_End {
    int result = 0;
    int key = 0;
    bool refused = false;
};

// Runs the editor of a field; how it ended.
Edit_End Edit_Field(Area_Item* it, const Screen& s, bool from_press) {
    int X = s.x1 + it->x - s.ox, Y = s.y1 + it->y - s.oy;
    int capacity = std::clamp(it->extra, 0, AREA_TEXT_FIELD_MAX);
    if (it->kind == AREA_TEXT_FIELD) {
        // The whole text: the editor says when it is longer than the field
        // keeps, and a cancelled edit leaves it as it is. Blanks that pad
        // it at its end (a default of blanks, texts of old files) are not
        // edited: what is typed behind the text follows it.
        std::size_t n = std::min(std::strlen(it->text), static_cast<std::size_t>(AREA_TEXT_FIELD_MAX));
        while (n > 0 && it->text[n - 1] == ' ') --n;
        std::memcpy(working, it->text, n);
        working[n] = '\0';
    }
    // Keys typed while the button was still down, or right after it went
    // up, are the field's: the editor takes them in order.
    if (from_press) Wait_Left_Release();
    LAST_SHEET_EDIT_KEY = 0;
    Edit_End end;
    int result = 0;
    switch (it->kind) {
        // A close asked for while a list is open waits until the list has
        // taken its highlighted entry, as for a typed value.
        case AREA_PICTURE_CHOICE:
            Wt_Defer_Close(1);
            result = Popup_Picture_List(s.y1, s.y2, X, Y, it);
            Wt_Defer_Close(-1);
            break;
        case AREA_CHOICE_FIELD:
            Wt_Defer_Close(1);
            result = Popup_Choice_List(X, Y, it);
            Wt_Defer_Close(-1);
            break;
        case AREA_NUMBER_FIELD: {
            const double before = *it->number;
            // A close asked for while the value was typed waits until it is
            // checked: a refused value stops the close (the user reads why
            // and corrects it), a value taken lets it go on.
            Wt_Defer_Close(1);
            result = Short_Edit_Float(X - 8, Y - 14, it->text, it->number);
            // The key before a message box of the check runs a loop of its own.
            end.key = LAST_SHEET_EDIT_KEY;
            const bool closing = Wt_Close_Pending() != 0;
            Wt_Give_Up_Pending_Close();
            // A refused value ends the chain of fields: the user reads why.
            if (!Area_Check_Taken_Value(it->number, before, Short_Edit_Refused_Text())) {
                result = 0;
                end.refused = true;
            } else if (closing) {
                Wt_Close_Frame();  // noted again, to come once the edit is over
            }
            Wt_Defer_Close(-1);
            break;
        }
        case AREA_TEXT_FIELD: {
            int visible = std::clamp(it->y2, 0, capacity);
            if (visible < capacity) Set_Short_Edit_Text_Scrollmode(capacity);
            Set_Short_Edit_Text_Unkept(static_cast<const char*>(it->data));
            result = Short_Edit_Text(X - 8, Y - 14, working, visible, 0);
            // A text taken is kept to the capacity (the editor's note said
            // so); Esc or the frame's end leave the field's text.
            if (LAST_SHEET_EDIT_KEY != RWB_KEY_ESC && !Wt_Frame_Closed()) {
                working[capacity] = '\0';
                std::strcpy(it->text, working);
            }
            break;
        }
        default:
            break;
    }
    if (it->kind != AREA_NUMBER_FIELD) end.key = LAST_SHEET_EDIT_KEY;
    if (it->kind == AREA_NUMBER_FIELD) {
        const double taken = *it->number;
        if (it->on_number_change) it->on_number_change(it->number);
        Area_Note_Changed_Value(it->number, taken);
    } else if (it->kind == AREA_CHOICE_FIELD || it->kind == AREA_PICTURE_CHOICE) {
        if (it->on_change) it->on_change(*it->state);
    }
    end.result = result;
    // The caller (a table's cursor keys) reads the key that ended the
    // editor; a refused value goes nowhere.
    LAST_SHEET_EDIT_KEY = end.refused ? 0 : end.key;
    return end;
}

// Width of a field for scrolling it into view, in its font.
int Field_Width(const Area_Item* it) {
    switch (it->kind) {
        case AREA_CHOICE_FIELD: return it->extra + 18;
        case AREA_PICTURE_CHOICE: return it->x2 + 20;
        case AREA_TEXT_FIELD: return Text_Field_Width(it);
        case AREA_NUMBER_FIELD: {
            int w = Number_Width(it) + 2;
            return w % 2 ? w + 1 : w;
        }
        default: return 0;
    }
}

void Publish_Slider_Activity(const Area* a) {
    if (a->vslider) Change_Activity_PS(a->vslider, a->content_height > a->y2 - a->y1 ? 1 : -1);
    if (a->hslider) Change_Activity_PS(a->hslider, a->content_width > a->x2 - a->x1 ? 1 : -1);
}

// Scrolls at once so that the field lies inside the area with a margin.
void Show_Field(Area* a, const Area_Item* it) {
    Screen s = Screen_Of(a);
    int w = Field_Width(it);
    int ox = s.ox, oy = s.oy;
    if (it->x - ox <= 8) ox = it->x - 9;
    if (it->y - oy <= 12) oy = it->y - 13;
    if (s.x1 + it->x - ox + w + 5 >= s.x2) ox = it->x + s.x1 + w + 6 - s.x2;
    if (s.y1 + it->y - oy + 4 >= s.y2) oy = it->y + s.y1 + 5 - s.y2;
    ox = std::max(ox, 0);
    oy = std::max(oy, 0);
    if (ox == s.ox && oy == s.oy) return;
    a->scroll_x = ox;
    a->scroll_y = oy;
    Set_Scrollable_Area_PS(a->handle, ox, oy);
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    Publish_Slider_Activity(a);
}

// The control takes the keyboard focus, and the page's escape area the
// sheet's (a click on it, or its edit): the next Tab goes on from there.
void Give_Focus(int area, Area* a, const Area_Item* it) {
    const int place = Place_Of(a, it);
    if (place > 0) a->focus = place;
    const Screen s = Screen_Of(a);
    Sheet_Focus_Take(s.x1 + 1, s.y1 + 1);
    (void)area;
}

// The edit of a field, started by a press on it or by a key on the focused
// one. The field has the keyboard focus while it is edited and keeps it
// after Enter, Esc, a click or a refused value. Whatever started the edit,
// there is one Tab order: Tab moves the focus on to the next control,
// Shift+Tab back, and the next key goes there; no editor or list opens by
// Tab (a list opens by Space, Alt+Down or a click). Never is a key left to
// the caller that the user meant for a field.
int Edit_Fields(int area, Area* a, Area_Item* it, const Screen& at, bool from_press) {
    Give_Focus(area, a, it);
    const Edit_End end = Edit_Field(it, at, from_press);
    a = Area_Get(area);
    if (!a) return 1;
    Redraw(area);
    if (Wt_Frame_Closed() || end.refused) return 1;
    if (end.key == RWB_KEY_TAB || end.key == RWB_KEY_SHIFT_TAB) {
        Tab_Through(area, a, end.key == RWB_KEY_TAB ? 1 : -1);
        Redraw(area);
    }
    return 1;
}

// The sheet short keys while the button is up.
int Short_Key(const Area* a) {
    if (!Area_Any_Short_Key()) return 0;
    int key = hitkey();
    if (key == -1) return 0;
    struct Pair {
        int setting, key, value;
        int* target;
    } pairs[] = {
        {AREA_KEY_ESC, RWB_KEY_ESC, a->esc_value, a->esc_target},
        {AREA_KEY_ENTER, RWB_KEY_ENTER, a->enter_value, a->enter_target},
        {AREA_KEY_F1, RWB_KEY_F1, a->f1_value, a->f1_target},
    };
    for (const Pair& p : pairs) {
        if (!Area_Short_Key_Setting(p.setting) || key != p.key) continue;
        if (!p.target) return 0;
        *p.target = p.value;
        getkey();
        return 1;
    }
    return 0;
}

// A radio group (the radio buttons of one variable) is one stop: the
// button chosen, or the group's first usable one while none is.
bool Radio_Stop(const Area* a, const Area_Item* it) {
    if (*it->state == it->extra) return true;
    const Area_Item* first = nullptr;
    for (const Area_Item* o = a->first; o; o = o->next) {
        if (o->kind != AREA_RADIO_BUTTON || o->state != it->state || !Enabled(o)) continue;
        if (*o->state == o->extra) return false;
        if (!first) first = o;
    }
    return first == it;
}

bool Focusable(const Area* a, const Area_Item* it) {
    if (it->kind == AREA_RADIO_BUTTON && (!Enabled(it) || !it->state || !Radio_Stop(a, it))) return false;
    switch (it->kind) {
        case AREA_CHECK_BOX:
        case AREA_RADIO_BUTTON:
        case AREA_NUMBER_FIELD:
        case AREA_TEXT_FIELD:
        case AREA_CHOICE_FIELD:
        case AREA_PICTURE_CHOICE:
        case AREA_BITMAP_BUTTON: return Enabled(it) && (it->kind != AREA_CHECK_BOX || it->state) &&
                                        (it->kind != AREA_RADIO_BUTTON || it->state);
        case AREA_CLICK_AREA: return Enabled(it) && it->target;  // made a stop
        case AREA_TEXT_EDITOR: return Enabled(it) && it->data2 != nullptr;
        default: return false;
    }
}

// The focusable item at place k (from 1), or none.
Area_Item* Focusable_At(Area* a, int k) {
    int n = 0;
    for (Area_Item* it = a->first; it; it = it->next)
        if (Focusable(a, it) && ++n == k) return it;
    return nullptr;
}

int Place_Of(Area* a, const Area_Item* item) {
    int n = 0;
    for (Area_Item* it = a->first; it; it = it->next)
        if (Focusable(a, it)) {
            ++n;
            if (it == item) return n;
        }
    return 0;
}

// Moves the focus by step (1 on, -1 back) and shows the control.
void Move_Focus(int area, Area* a, int step) {
    const int n = Area_Focusable_Count(area);
    if (n == 0) {
        a->focus = 0;
        return;
    }
    int k = a->focus;
    if (k < 1 || k > n) k = step > 0 ? 0 : 1;
    k = (k - 1 + step + n) % n + 1;
    a->focus = k;
    if (Area_Item* it = Focusable_At(a, k)) Show_Field(a, it);
}

}  // namespace

int Area_Focusable_Count(int area) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    int n = 0;
    for (Area_Item* it = a->first; it; it = it->next) n += Focusable(a, it);
    return n;
}

void Area_Focus_Last(int area) {
    Area* a = Area_Get(area);
    if (!a || !a->last || !Focusable(a, a->last) || !Area_Attached(a)) return;
    Give_Focus(area, a, a->last);
}

const Area_Item* Area_Focus_Of(Area* a) { return a && a->focus > 0 ? Focusable_At(a, a->focus) : nullptr; }

const Area_Item* Area_Focused_Item(int area) { return Area_Focus_Of(Area_Get(area)); }

void Area_Focus_Box(const Area_Item* it, int X, int Y, int* x1, int* y1, int* x2, int* y2) {
    if (!Area_Control_Box(it, X, Y, x1, y1, x2, y2)) {
        *x1 = *x2 = X;
        *y1 = *y2 = Y;
        return;
    }
    // On a field or choice the mark takes the place of its dotted frame and
    // the pixel outside it: fields stand as close as two pixels.
    if (Is_Field(it->kind)) {
        ++*x1;
        ++*y1;
        --*x2;
        --*y2;
    }
    // Round a check box or radio button the mark keeps a blank column clear
    // of its label's last letter, whose ink may reach its advance.
    if ((it->kind == AREA_CHECK_BOX || it->kind == AREA_RADIO_BUTTON) && it->text && *it->text) ++*x2;
}

namespace {

// Tab (step 1) or Shift+Tab (-1) on the area's controls: past its last or
// first control (or with none) the focus goes on to the sheet's next stop
// when the area is one of them, else round.
void Tab_Through(int area, Area* a, int step) {
    const bool entered = Sheet_Focus_Entered() != 0;
    if (entered) a->focus = 0;
    const int n = Area_Focusable_Count(area);
    // An area without controls of its own is a stop itself only where it
    // shows the focus (a list its sheet works with the arrows): the Tab that
    // led in stays there. Any other goes on to the next stop: no stop
    // without the focus mark.
    if (n == 0 && entered && Sheet_Focus_Framed()) return;
    const int k = a->focus;
    const bool leaving = n == 0 || (k >= 1 && k <= n && ((step > 0 && k == n) || (step < 0 && k == 1)));
    if (leaving && Sheet_Focus_Pass(step)) {
        a->focus = 0;
        return;
    }
    Move_Focus(area, a, step);
}

// Runs the text editor item from the keyboard (the caret at the text's
// end): it takes the focus and shows the focus mark while it is edited.
void Run_Editor(int area, Area* a, Area_Item* it) {
    Give_Focus(area, a, it);
    Redraw(area);
    const Screen s = Screen_Of(a);
    editor_loop(area, it, s.x1 + it->x - s.ox, s.y1 + it->y - s.oy, s.x1 + it->x2 - s.ox, s.y1 + it->y2 - s.oy);
}

// The area's first usable text editor, or none.
Area_Item* First_Editor(Area* a) {
    for (Area_Item* it = a->first; it; it = it->next)
        if (it->kind == AREA_TEXT_EDITOR && Enabled(it) && it->data2) return it;
    return nullptr;
}

// A key typed while no control has the focus, on an area with a text
// editor (a sheet for writing text): the editor takes it, and the keys after
// it, as if the user had clicked at the text's end. -1 when the area has no
// usable editor or the key is one of the sheet's (Esc, F1).
int Type_Into_Editor(int area, Area* a, int key) {
    if (key == RWB_KEY_ESC || key == RWB_KEY_F1 || !editor_loop) return -1;
    Area_Item* it = First_Editor(a);
    if (!it) return -1;
    Run_Editor(area, a, it);
    return 0;
}

}  // namespace

namespace {
// The key on the focused control: 1 a value changed, 0 acted, -1 the
// control has no use for it (left waiting).
int Control_Key(int area, Area* a, Area_Item* it, int key);
}  // namespace

int Area_Handle_Key(int area) {
    Area* a = Area_Get(area);
    if (!a || !Area_Attached(a)) return -1;
    const int key = hitkey();
    if (key < 0) return -1;
    if (key == RWB_KEY_TAB || key == RWB_KEY_SHIFT_TAB) {
        getkey();
        Tab_Through(area, a, key == RWB_KEY_TAB ? 1 : -1);
        Redraw(area);
        // A text reached by Tab is edited at once: the caret shows where
        // the next key goes.
        Area_Item* reached = a->focus > 0 ? Focusable_At(a, a->focus) : nullptr;
        if (reached && reached->kind == AREA_TEXT_EDITOR && editor_loop) Run_Editor(area, a, reached);
        return 0;
    }
    // Another key after Tab led in: the controls were not entered.
    if (Sheet_Focus_Entered()) a->focus = 0;
    Area_Item* it = a->focus > 0 ? Focusable_At(a, a->focus) : nullptr;
    if (!it) return Type_Into_Editor(area, a, key);
    const int used = Control_Key(area, a, it, key);
    // A character the focused control has no use for (a letter on a radio
    // group, a check box, a list or a button) is dropped here: left waiting
    // it would end the sheet's every wait at once and nothing would be
    // drawn any more.
    if (used < 0 && key != RWB_KEY_ESC && key != RWB_KEY_ENTER && (Wt_Typed_Byte(key) >= 0 || Wt_Refused_Char(key))) {
        getkey();
        return 0;
    }
    return used;
}

namespace {

int Control_Key(int area, Area* a, Area_Item* it, int key) {
    const bool list = it->kind == AREA_CHOICE_FIELD || it->kind == AREA_PICTURE_CHOICE;
    // Space or Alt+Down opens a list.
    const bool space = key == ' ' || (list && key == RWB_KEY_ALT_DOWN);
    const bool enter = key == RWB_KEY_ENTER;
    const bool arrow = key == RWB_KEY_UP || key == RWB_KEY_DOWN || key == RWB_KEY_LEFT || key == RWB_KEY_RIGHT;
    switch (it->kind) {
        case AREA_CHECK_BOX:
            if (!space) return -1;
            getkey();
            *it->state = *it->state == 0 ? 1 : 0;
            if (it->on_change) it->on_change(*it->state);
            Redraw(area);
            return 1;
        case AREA_RADIO_BUTTON: {
            if (space) {
                getkey();
                *it->state = it->extra;
                if (it->on_change) it->on_change(*it->state);
                Redraw(area);
                return 1;
            }
            if (!arrow) return -1;
            getkey();
            // The neighbour in the group (the radio buttons of one variable).
            const bool back = key == RWB_KEY_UP || key == RWB_KEY_LEFT;
            Area_Item* chosen = nullptr;
            Area_Item* previous = nullptr;
            bool passed = false;
            for (Area_Item* o = a->first; o; o = o->next) {
                if (o == it) {
                    passed = true;
                    if (back) chosen = previous;
                    continue;
                }
                if (o->kind != AREA_RADIO_BUTTON || o->state != it->state || !Enabled(o)) continue;
                if (!passed) previous = o;
                else if (!back && !chosen) chosen = o;
            }
            if (!chosen) return 0;
            *chosen->state = chosen->extra;
            a->focus = Place_Of(a, chosen);
            if (chosen->on_change) chosen->on_change(*chosen->state);
            Redraw(area);
            return 1;
        }
        case AREA_BITMAP_BUTTON:
            if (!space && !enter) return -1;
            getkey();
            *it->state = it->font;
            return 1;
        case AREA_CLICK_AREA:
            if (!space && !enter) return -1;
            getkey();
            *it->target = it->value2;
            return 1;
        case AREA_TEXT_EDITOR:
            // The focused text takes every key but the sheet's.
            if (key == RWB_KEY_ESC || key == RWB_KEY_F1 || !editor_loop) return -1;
            Run_Editor(area, a, it);
            return 0;
        default: {
            // A text or number field takes every character typed as the
            // first key of its edit, whatever the keyboard took to type it
            // (Shift, AltGr, the blank): it replaces the marked text, and a
            // number field refuses a text that is no number when it is
            // taken, as the sheets' fields do.
            const bool field = it->kind == AREA_TEXT_FIELD || it->kind == AREA_NUMBER_FIELD;
            const bool typed = field && (Wt_Typed_Byte(key) >= 0 || Wt_Refused_Char(key));
            if (!space && !enter && !typed) return -1;
            if (!typed) getkey();
            Show_Field(a, it);
            Redraw(area);
            // The editor takes the character as its first key; Tab at its end
            // (also in an open list: it takes the highlighted entry) goes on
            // to the next control, Shift+Tab back; Enter stays.
            return Edit_Fields(area, a, it, Screen_Of(a), false);
        }
    }
}

}  // namespace

int Area_Handle_Event(int area) {
    Area* a = Area_Get(area);
    if (!a || !Area_Attached(a)) return 0;
    // A key for the area's controls acts wherever the pointer is. Shift
    // held does not keep it waiting: the key was typed with it (a capital,
    // Shift+Tab) and is the event; left waiting, the sheet would drop it.
    if (!M_LEFT) {
        const int keyed = Area_Handle_Key(area);
        if (keyed >= 0) return keyed;
    }
    if (!M_LEFT) Area_Hover_Loop(area);
    if (getkeymask() == 1) return 0;
    if (!M_LEFT) return Short_Key(a);

    // A notice of the status line lasts until the user's next press.
    Area_Clear_Status();
    Screen s = Screen_Of(a);
    bool reset = false;
    for (Area_Item* it = a->first; it; it = it->next) {
        if (it->kind == AREA_LIST_ENTRY && it->target && *it->target != 0) {
            *it->target = 0;
            reset = true;
        }
    }
    const int mx = M_XPOS, my = M_YPOS;
    for (Area_Item* it = a->first; it; it = it->next) {
        if (!Hit(it, s, mx, my)) continue;
        switch (it->kind) {
            case AREA_CHECK_BOX:
                *it->state = *it->state == 0 ? 1 : 0;
                Give_Focus(area, a, it);
                if (it->on_change) it->on_change(*it->state);
                break;
            case AREA_RADIO_BUTTON:
                *it->state = it->extra;
                Give_Focus(area, a, it);
                if (it->on_change) it->on_change(*it->state);
                break;
            case AREA_BITMAP_BUTTON:
                Give_Focus(area, a, it);
                Press_Button(it, s);
                break;
            case AREA_LIST_ENTRY:
            case AREA_CLICK_AREA:
                *it->target = it->value2;
                break;
            case AREA_TEXT_EDITOR:
                if (editor_loop) {
                    // The text takes the focus (and shows its mark) while
                    // it is edited; the caret goes to the press.
                    Give_Focus(area, a, it);
                    Redraw(area);
                    editor_loop(area, it, s.x1 + it->x - s.ox, s.y1 + it->y - s.oy,
                                s.x1 + it->x2 - s.ox, s.y1 + it->y2 - s.oy);
                } else {
                    Wait_Left_Release();
                }
                return 0;
            default:
                return Edit_Fields(area, a, it, s, true);
        }
        Redraw(area);
        Wait_Left_Release();
        return 1;
    }
    Wait_Left_Release();
    if (!reset) return 0;
    Redraw(area);
    return 1;
}

void Area_Scroll_Into_View(int area, int x1, int y1, int x2, int y2) {
    Area* a = Area_Get(area);
    if (!a) return;
    // Start where the user has scrolled to, not where the page was built.
    if (Area_Attached(a)) Area_Save_Scroll(area);
    const int vw = a->x2 - a->x1, vh = a->y2 - a->y1;
    const int cw = a->content_width, ch = a->content_height;
    const int ox = a->scroll_x, oy = a->scroll_y;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, ch);
    if (ox <= x1 && ox + vw >= std::min(x2, cw) && oy <= y1 && oy + vh >= y2) return;

    int tx = ox <= x1 && x2 - x1 < vw ? x2 - vw : x1;
    int ty = oy <= y1 && y2 - y1 < vh ? y2 - vh : y1;
    tx = std::max(std::min(tx, cw - vw), 0);
    ty = std::max(std::min(ty, ch - vh), 0);
    if (!Area_Attached(a)) {
        a->scroll_x = tx;
        a->scroll_y = ty;
        return;
    }
    for (int k = 1; k <= kScrollSteps; ++k) {
        a->scroll_x = ox + (tx - ox) * k / kScrollSteps;
        a->scroll_y = oy + (ty - oy) * k / kScrollSteps;
        Area_Update(area);
        if (scroll_pause)
            scroll_pause(kScrollPauseMs);
        else
            RWBSleep(kScrollPauseMs);
    }
}

void Area_Set_Scroll_Pause(Area_Pause_Function pause) { scroll_pause = pause; }

void Area_Set_Editor_Loop(Area_Editor_Loop loop) { editor_loop = loop; }

int Area_Start_Text_Editor(int area) {
    Area* a = Area_Get(area);
    if (!a || !Area_Attached(a) || !editor_loop) return 0;
    Area_Item* it = First_Editor(a);
    if (!it) return 0;
    Run_Editor(area, a, it);
    return 1;
}
