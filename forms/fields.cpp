// Input fields of the widget layer and the three registration tables of
// the open register dialogs (scaled doubles, int shadows, clamped doubles).
#include "forms/fields.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/msglog.h"
#include "forms/picpopup.h"
#include "forms/widget.h"
#include "forms/widgetdraw.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "support/numtool.h"
#include "support/strtool.h"

namespace {

// ---- Registration tables ------------------------------------------------------------

struct Scale_Entry {
    double* value;
    double factor;
};
struct Int_Entry {
    int* value;
    double shadow;  // what the field edits
};
struct Clamp_Entry {
    double* value;
    double minimum;
    double maximum;
};

int Dialog_Level = 0;

// Entries of all open levels in order, the innermost level's last. Slots
// are kept when entries are dropped (a field item may still point at a
// shadow until its page is rebuilt) and reused by the next registrations;
// a deque keeps them in place while it grows.
template <class Entry>
struct Table {
    std::deque<Entry> slots;
    int total = 0;
    std::vector<int> counts;  // entries per level, index = level

    int& Count(int level) {
        if (static_cast<std::size_t>(level) >= counts.size()) counts.resize(static_cast<std::size_t>(level) + 1, 0);
        return counts[static_cast<std::size_t>(level)];
    }
    // First index of the innermost level's entries.
    int First() { return total - Count(Dialog_Level); }
    template <class Pointer>
    Entry* Find_Innermost(Pointer value) {
        for (int i = First(); i < total; ++i)
            if (slots[static_cast<std::size_t>(i)].value == value) return &slots[static_cast<std::size_t>(i)];
        return nullptr;
    }
    Entry& Append() {
        if (static_cast<std::size_t>(total) == slots.size()) slots.emplace_back();
        Entry& e = slots[static_cast<std::size_t>(total)];
        ++total;
        ++Count(Dialog_Level);
        return e;
    }
    void Drop_Innermost() {
        total -= Count(Dialog_Level);
        Count(Dialog_Level) = 0;
    }
};

Table<Scale_Entry> Scales;
Table<Int_Entry> Ints;
Table<Clamp_Entry> Clamps;

// Nearest int, halves away from zero; false for NaN (the int stays).
bool Round_To_Int(double v, int* out) {
    if (std::isnan(v)) return false;
    double r = v >= 0.0 ? v + 0.5 : v - 0.5;
    if (r >= static_cast<double>(INT_MAX)) *out = INT_MAX;
    else if (r <= static_cast<double>(INT_MIN)) *out = INT_MIN;
    else *out = static_cast<int>(r);
    return true;
}

bool Converting_Factor(double factor) {
    return factor != 1.0 && factor != 0.0 && std::isfinite(factor);
}

// The value is shown times factor from now on (once per level).
void Register_Scaled(double* value, double factor) {
    if (!value || !Converting_Factor(factor)) return;
    if (Scales.Find_Innermost(value)) return;
    Scale_Entry& e = Scales.Append();
    e.value = value;
    e.factor = factor;
    *value *= factor;
}

// The shadow the field edits; a known int first receives its shadow.
double* Register_Int(int* value) {
    if (Int_Entry* e = Ints.Find_Innermost(value)) {
        Round_To_Int(e->shadow, value);
        return &e->shadow;
    }
    Int_Entry& e = Ints.Append();
    e.value = value;
    e.shadow = static_cast<double>(*value);
    return &e.shadow;
}

void Register_Clamp(double* value, double minimum, double maximum) {
    if (Clamps.Find_Innermost(value)) return;
    Clamp_Entry& e = Clamps.Append();
    e.value = value;
    e.minimum = minimum;
    e.maximum = maximum;
}

// ---- Field looks ----------------------------------------------------------------------

bool Has_Area() { return Widget_Area >= 0 && Area_Get(Widget_Area) != nullptr; }

int Grey() { return Nearest_RGB_Color(198, 195, 198); }

struct Look {
    int colour;
    int* enabled;
    bool read_only;
};

// Colour and enabled pointer of a state over a base colour.
Look State_Look(const int* state, int base) {
    const int s = state ? *state : 1;
    if (s == -1) return {Shade_Color(base, 40), &Widget_Always_Off, true};
    if (s == 1) return {base, &Widget_Always_On, false};
    return {Grey(), &Widget_Always_Off, false};
}

int State_Value(const int* state) { return state ? *state : 1; }

// The grey box behind a read-only field; the background stays grey.
void Read_Only_Fill(int x1, int y1, int x2, int y2) {
    Widget_Background = Nearest_RGB_Color(220, 220, 220);
    Widget_Fill_Rect(x1, y1, x2, y2);
}

int Clamp_Decimals(int d) { return std::clamp(d, 0, 13); }

std::string Number_Format(int n, int d) {
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", n, Clamp_Decimals(d));
    return format;
}

// A number field of n characters over value at x + 7; the caller has made
// sure of the area and of n > 0.
int Add_Field(int x, int y, double* value, const std::string& format, int n, int base_colour,
              const int* state, bool store_box) {
    const Look look = State_Look(state, base_colour);
    const int w = 8 * n + 15;
    if (look.read_only) Read_Only_Fill(x, y - 13, x + w, y + 5);
    Area_Add_Number_Field(Widget_Area, x + 7, y, value, format.c_str(), Widget_Font & WIDGET_FONT_STYLES,
                          look.colour, look.enabled);
    if (store_box) Widget_Last_Box = {x, y - 13, x + w, y + 5, State_Value(state)};
    return w;
}

int Add_Number(int x, int y, double* value, int n, int d, int colour, int* state) {
    if (!Has_Area() || n <= 0 || !value) return 0;
    return Add_Field(x, y, value, Number_Format(n, d), n, colour, state, true);
}

// Label or symbol, field and unit in a row; the field is added by the
// callback at the x it is given.
template <class Lead, class Field>
int Labelled_Row(int x, int y, bool has_lead, Lead lead, const char* unit, const int* state, Field field) {
    const bool area = Has_Area();
    int grey_flag = state && *state == 0 ? 0 : 1;
    int field_x = x, end = x;
    if (has_lead) {
        const int lw = area ? lead(&grey_flag) : 0;
        end = x + lw;
        field_x = x + lw + 3;
    }
    const int fw = field(field_x);
    if (fw > 0) end = field_x + fw;
    if (!Str_Empty(unit) && area) {
        const int ux = end + 3;
        end = ux + Widget_Add_Text(ux, y, unit, &grey_flag);
    }
    return end - x;
}

// ---- Choice entry arrays ------------------------------------------------------------------
// Each choice field gets its own entry array, kept while an item of its
// area refers to it and freed at the next choice field added after that.

struct Choice_Block {
    int area;
    std::unique_ptr<Area_Choice_Entry[]> entries;
};
std::vector<Choice_Block> Choice_Blocks;

bool In_Use(const Choice_Block& b) {
    const Area* a = Area_Get(b.area);
    for (const Area_Item* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == AREA_CHOICE_FIELD && it->entries == b.entries.get()) return true;
    return false;
}

Area_Choice_Entry* New_Choice_Block(int area, int count) {
    Choice_Blocks.erase(std::remove_if(Choice_Blocks.begin(), Choice_Blocks.end(),
                                       [](const Choice_Block& b) { return !In_Use(b); }),
                        Choice_Blocks.end());
    Choice_Blocks.push_back({area, std::make_unique<Area_Choice_Entry[]>(static_cast<std::size_t>(count))});
    return Choice_Blocks.back().entries.get();
}

// Picture of four by on and enabled.
const char* Pick_Picture(bool on, bool enabled, const char* on_enabled, const char* off_enabled,
                         const char* on_disabled, const char* off_disabled) {
    if (enabled) return on ? on_enabled : off_enabled;
    return on ? on_disabled : off_disabled;
}

int Round_Pixel(double v) {
    if (std::isnan(v)) return 0;
    double r = v >= 0.0 ? v + 0.5 : v - 0.5;
    return static_cast<int>(std::clamp(r, -1e9, 1e9));
}

}  // namespace

// ---- Dialog level -------------------------------------------------------------------------

void Field_Set_Dialog_Level(int level) {
    if (level < 0) level = 0;
    while (Dialog_Level > level) {
        // What a closed level left registered is released as at its end.
        Field_Release_Scaled();
        Field_Release_Ints(1);
        Field_Release_Clamps();
        --Dialog_Level;
    }
    while (Dialog_Level < level) {
        ++Dialog_Level;
        Scales.Count(Dialog_Level) = 0;
        Ints.Count(Dialog_Level) = 0;
        Clamps.Count(Dialog_Level) = 0;
    }
}

int Field_Get_Dialog_Level() { return Dialog_Level; }

// ---- Number fields ----------------------------------------------------------------------------

int Widget_Add_Number(int x, int y, double* value, int n, int d, int* state) {
    return Add_Number(x, y, value, n, d, Widget_Text_Color, state);
}

int Widget_Add_Colored_Number(int x, int y, double* value, int n, int d, int colour, int* state) {
    return Add_Number(x, y, value, n, d, colour, state);
}

int Widget_Add_Labelled_Number(int x, int y, const char* label, double* value, int n, int d,
                               const char* unit, int* state) {
    return Labelled_Row(
        x, y, !Str_Empty(label), [&](int* enabled) { return Widget_Add_Text(x, y, label, enabled); }, unit, state,
        [&](int fx) { return Widget_Add_Number(fx, y, value, n, d, state); });
}

int Widget_Add_Symbol_Number(int x, int y, const char* symbol, const char* index, double* value,
                             double factor, int n, int d, const char* unit, int* state) {
    return Labelled_Row(
        x, y, !Str_Empty(symbol), [&](int* enabled) { return Widget_Add_Symbol(x, y, symbol, index, enabled); },
        unit, state, [&](int fx) {
            if (Has_Area()) Register_Scaled(value, factor);
            return Widget_Add_Number(fx, y, value, n, d, state);
        });
}

int Widget_Add_Scaled_Number_Width(int x, int y, double* value, double factor, int n, int d,
                                   int* state) {
    if (!Has_Area()) return 0;
    Register_Scaled(value, factor);
    return Widget_Add_Number(x, y, value, n, d, state);
}

int Widget_Add_Scaled_Number(int x, int y, double* value, double factor, int d, int* state) {
    return Widget_Add_Scaled_Number_Width(x, y, value, factor, 8, d, state);
}

int Widget_Add_Limited_Number(int x, int y, double* value, double factor, int n, int d,
                              double minimum, double maximum, const char* name, int* state) {
    const int w = Widget_Add_Scaled_Number_Width(x, y, value, factor, n, d, state);
    if (!value) return w;
    if (name) {
        const int decimals = Clamp_Decimals(d);
        const char* verb = nullptr;
        double limit = 0.0;
        if (Num_Round(*value - maximum, decimals) > 0.0) {
            verb = "überschreiten"_cp;
            limit = maximum;
        } else if (Num_Round(*value - minimum, decimals) < 0.0) {
            verb = "unterschreiten";
            limit = minimum;
        }
        if (verb) {
            // The name is a text, never a format.
            char number[64];
            std::snprintf(number, sizeof number, "%.*f", decimals, limit);
            std::string text = std::string(name) + " darf den Wert " + number + " nicht " + verb;
            Msg_Hint_In_Mode(MSG_MODE_PRINT, "%s", text.c_str());
        }
    }
    *value = std::max(*value, minimum);
    *value = std::min(*value, maximum);
    return w;
}

int Widget_Add_Int_Number(int x, int y, int* value, int n, int* state) {
    if (!Has_Area() || !value || n <= 0) return 0;
    double* shadow = Register_Int(value);
    return Add_Field(x, y, shadow, Number_Format(n, 0), n, Widget_Text_Color, state, true);
}

int Widget_Add_Int_Number_Range(int x, int y, int* value, int n, int minimum, int maximum,
                                int* state) {
    if (!Has_Area() || !value || n <= 0) return 0;
    double* shadow = Register_Int(value);
    if (*shadow < minimum) *shadow = minimum;
    else if (*shadow > maximum) *shadow = maximum;
    return Add_Field(x, y, shadow, Number_Format(n, 0), n, Widget_Text_Color, state, true);
}

int Widget_Add_Density_Field(int x, int y, double* value, int* enabled) {
    if (!Has_Area() || !value) return 0;
    int* on = enabled ? enabled : &Widget_Always_On;
    const int colour = *on == 0 ? Grey() : Widget_Text_Color;
    Register_Clamp(value, FIELD_DENSITY_MIN, FIELD_DENSITY_MAX);
    if (Area_Add_Number_Field(Widget_Area, x + 7, y, value, Number_Format(8, 1).c_str(),
                              Widget_Font & WIDGET_FONT_STYLES, colour, on))
        Area_Set_Change_Callback(Widget_Area, static_cast<Area_Number_Callback>(Widget_Clamp_Field));
    return 79;
}

// ---- Field access and clamping --------------------------------------------------------------

void Widget_Clamp_Field(double* value) {
    Clamp_Entry* e = Clamps.Find_Innermost(value);
    if (!e) return;
    if (*value < e->minimum) *value = e->minimum;
    else if (*value > e->maximum) *value = e->maximum;
}

void Widget_Set_Int_Field(int* value, int v) {
    if (!value) return;
    for (int i = 0; i < Ints.total; ++i) {
        Int_Entry& e = Ints.slots[static_cast<std::size_t>(i)];
        if (e.value != value) continue;
        *value = v;
        e.shadow = v;
    }
}

int Widget_Get_Int_Field(int* value) {
    if (!value) return FIELD_NOT_REGISTERED;
    for (int i = 0; i < Ints.total; ++i)
        if (Ints.slots[static_cast<std::size_t>(i)].value == value) return *value;
    return FIELD_NOT_REGISTERED;
}

// ---- Release procedures ------------------------------------------------------------------------

void Field_Release_Scaled() {
    for (int i = Scales.First(); i < Scales.total; ++i) {
        Scale_Entry& e = Scales.slots[static_cast<std::size_t>(i)];
        *e.value /= e.factor;
    }
    Scales.Drop_Innermost();
}

void Field_Release_Ints(int drop) {
    for (int i = Ints.First(); i < Ints.total; ++i) {
        Int_Entry& e = Ints.slots[static_cast<std::size_t>(i)];
        Round_To_Int(e.shadow, e.value);
    }
    if (drop) Ints.Drop_Innermost();
}

void Field_Release_Clamps() { Clamps.Drop_Innermost(); }

// ---- Text fields ----------------------------------------------------------------------------------

int Widget_Add_Text_Field(int x, int y, char* buffer, int* state) {
    if (!Has_Area() || !buffer) return 0;
    const Look look = State_Look(state, Widget_Text_Color);
    Area_Add_Text_Field(Widget_Area, x + 7, y, buffer, 0, look.colour, look.enabled);
    const int w = buffer[0] ? Area_Text_Width_In_Font(buffer, 0) + 16 : 13;
    Widget_Last_Box.x1 = x;
    Widget_Last_Box.y1 = y - 13;
    Widget_Last_Box.x2 = x + w;
    Widget_Last_Box.y2 = y + 5;
    return w;
}

int Widget_Add_Padded_Text_Field(int x, int y, char* buffer, int n, int* state) {
    if (buffer) {
        if (n < 0) n = 0;
        const std::size_t length = strnlen(buffer, static_cast<std::size_t>(n));
        std::memset(buffer + length, ' ', static_cast<std::size_t>(n) - length);
        buffer[n] = '\0';
    }
    return Widget_Add_Text_Field(x, y, buffer, state);
}

int Widget_Add_Text_Field_Width(int x, int y, char* buffer, int length, int n, int* state) {
    if (!Has_Area() || !buffer) return 0;
    Widget_Add_Padded_Text_Field(x, y, buffer, std::max(length, n), state);
    Area_Set_Text_Field_Width(Widget_Area, n);
    return 8 * n + 19;
}

// ---- Check boxes and radio buttons -------------------------------------------------------------------

int Widget_Add_Check_Box(int x, int y, const char* text, int* on, int* state) {
    if (!Has_Area() || !on) return 0;
    if (!text) text = "";
    const int s = State_Value(state);
    int colour;
    int* enabled;
    if (s == -1 || s == 1) {
        colour = Widget_Text_Color;
        enabled = s == 1 ? &Widget_Always_On : &Widget_Always_Off;
    } else {
        colour = Grey();
        enabled = &Widget_Always_Off;
    }
    const int font = Widget_Font | (*on != 0 && s != 0 ? WIDGET_FONT_BOLD : 0);
    if ((s == -1 || s == 1) && Widget_Background == Nearest_RGB_Color(255, 251, 240)) {
        const int keep = Widget_Background;
        Widget_Background = Nearest_RGB_Color(255, 255, 255);
        Widget_Fill_Rect(x, y, x + 10, y - 10);
        Widget_Background = keep;
    }
    Area_Add_Check_Box(Widget_Area, x + 20, y, text, font, colour, on, enabled);
    if (s == -1) Area_Add_Text(Widget_Area, x + 20, y, text, font, colour, 0);
    const int w = text[0] ? 20 + Measure_Label(text, Widget_Font) : 13;
    Widget_Last_Box = {x, y - 13, x + w, y + 5, s};
    return w;
}

void Widget_Add_Picture_Check_Box(int area, double x, double y, int* on, const char* picture_on,
                                  const char* picture_off, const char* picture_on_disabled,
                                  const char* picture_off_disabled, int* enabled) {
    if (!on) return;
    int* en = enabled ? enabled : &Widget_Always_On;
    const int ix = Round_Pixel(x), iy = Round_Pixel(y);
    Area_Add_Check_Box(area, ix + 20, iy, "", 0, WHITE_CI, on, en);
    const char* picture = Pick_Picture(*on != 0, *en != 0, picture_on, picture_off, picture_on_disabled,
                                       picture_off_disabled);
    if (picture) Area_Add_Bitmap(area, picture, ix, iy - 10, ix + 12, iy + 2, WHITE_CI);
    Widget_Last_Box = {ix, iy - 10, ix + 12, iy + 2, *en};
}

int Widget_Add_Radio_Button(int x, int y, const char* text, int value, int* selected, int* enabled) {
    if (!Has_Area() || !selected) return 0;
    if (!text) text = "";
    int* en = enabled ? enabled : &Widget_Always_On;
    const int font = Widget_Font | (*selected == value && *en != 0 ? WIDGET_FONT_BOLD : 0);
    const int colour = *en == 0 ? Grey() : Widget_Text_Color;
    Area_Add_Radio_Button(Widget_Area, x + 20, y, text, font, colour, value, selected, en);
    const int w = text[0] ? 20 + Measure_Label(text, Widget_Font) : 13;
    Widget_Last_Box = {x, y - 13, x + w, y + 5, *en};
    return w;
}

void Widget_Add_Picture_Radio_Button(int area, int x, int y, int value, int* selected,
                                     const char* picture_selected, const char* picture_not_selected,
                                     const char* picture_selected_disabled,
                                     const char* picture_not_selected_disabled, int* enabled) {
    if (!selected) return;
    int* en = enabled ? enabled : &Widget_Always_On;
    Area_Add_Radio_Button(area, x + 20, y, "", 0, WHITE_CI, value, selected, en);
    const char* picture = Pick_Picture(*selected == value, *en != 0, picture_selected, picture_not_selected,
                                       picture_selected_disabled, picture_not_selected_disabled);
    if (picture) Area_Add_Bitmap(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    Widget_Last_Box = {x, y - 10, x + 12, y + 2, *en};
}

// ---- Choice field ---------------------------------------------------------------------------------------

int Widget_Add_Choice(int x, int y, const char* texts, const int* colours, int stride, int count,
                      int* selected, int* state) {
    if (!Has_Area() || !texts || !selected || count < 1 || stride < 2) return 0;
    const Look look = State_Look(state, Widget_Text_Color);
    int widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, Measure_Label(texts + static_cast<std::size_t>(i) * stride, Widget_Font));
    const int cells = widest / 8;
    const int width = 8 * cells + 33;
    if (look.read_only) Read_Only_Fill(x, y + 5, x + 8 * cells + 32, y - 13);
    Area_Choice_Entry* entries = New_Choice_Block(Widget_Area, count);
    for (int i = 0; i < count; ++i)
        entries[i] = {colours ? colours[i] : look.colour, texts + static_cast<std::size_t>(i) * stride};
    Area_Add_Choice_Field(Widget_Area, x + 7, y, entries, Widget_Font, cells, count, selected, look.enabled);
    Widget_Last_Box = {x, y - 13, x + width, y + 5, State_Value(state)};
    return width;
}
