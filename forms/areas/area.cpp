// Scrollable view areas: the slot table, building pages from typed items,
// the content extent and the scroll position that survives a rebuild.
#include "forms/areas/area.h"
#include "forms/areas/area_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "forms/areas/area_draw.h"
#include "forms/areas/area_ranges.h"
#include "platform/curob.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/gui.h"
#include "support/urto.h"

namespace {

constexpr int kSliderReduction = 17;
constexpr int kStyleFlags = AREA_FONT_BOLD | AREA_FONT_SHADED | AREA_FONT_SHADED_LIGHT;

Area areas[AREA_COUNT] = {};
bool table_ready = false;
bool background_ready = false;
int default_background = 0;
bool settings_read = false;
int short_keys[4] = {0, 0, 0, 0};

const char* const kSettingNames[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey",
                                      "UseSheetHelpShortKey", "UseSheetJumpShortKey"};

void Ensure_Table() {
    if (table_ready) return;
    for (Area& a : areas) {
        a = Area{};
        a.handle = AREA_HANDLE_FREE;
    }
    table_ready = true;
}

void Ensure_Background() {
    if (background_ready) return;
    default_background = Nearest_Color_Index(255, 251, 240);
    background_ready = true;
}

void Read_Settings() {
    if (settings_read) return;
    settings_read = true;
    for (int i = 0; i < 4; ++i) {
        char buffer[22] = {};
        if (RWBGetUserString(kSettingNames[i], buffer, 21) == 0) continue;
        buffer[21] = '\0';
        int v = 0;
        if (std::sscanf(buffer, "%d", &v) == 1) short_keys[i] = v;
    }
}

// Own copy of a text; the program ends when memory runs out.
char* Copy_Text(const char* text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text);
    char* copy = static_cast<char*>(Alloc_Or_Exit(nullptr, n + 1, 0));
    std::memcpy(copy, text, n + 1);
    return copy;
}

void Free_Text(char** text) {
    if (*text) Alloc_Free(text);
}

void Free_Item(Area_Item* item) {
    switch (item->kind) {
        case AREA_TEXT: case AREA_BITMAP: case AREA_BOXED_TEXT: case AREA_CHECK_BOX:
        case AREA_RADIO_BUTTON: case AREA_LIST_ENTRY: case AREA_CLICK_AREA:
        case AREA_PICTURE_CHOICE:
            Free_Text(&item->text);
            break;
        case AREA_NUMBER_FIELD: case AREA_BITMAP_BUTTON:
            Free_Text(&item->text);
            Free_Text(&item->text2);
            break;
        case AREA_TEXT_FIELD:
            Free_Text(&item->text2);  // the text is the caller's buffer
            break;
        case AREA_TEXT_EDITOR: {
            Area_Editor* editor = static_cast<Area_Editor*>(item->data2);
            if (editor) {
                if (editor->line_starts) Alloc_Free(&editor->line_starts);
                Alloc_Free(&editor);
            }
            break;
        }
        default:
            break;
    }
    Alloc_Free(&item);
}

void Free_Items(Area* a) {
    Area_Item* item = a->first;
    while (item) {
        Area_Item* next = item->next;
        Free_Item(item);
        item = next;
    }
    a->first = a->last = nullptr;
}

void Grow(Area* a, int width, int height) {
    a->content_width = std::max(a->content_width, width);
    a->content_height = std::max(a->content_height, height);
}

void Publish_Slider_Activity(Area* a) {
    if (a->vslider) Change_Activity_PS(a->vslider, a->content_height > a->y2 - a->y1 ? 1 : -1);
    if (a->hslider) Change_Activity_PS(a->hslider, a->content_width > a->x2 - a->x1 ? 1 : -1);
}

// Stores the corners and creates the sheet area with its sliders.
void Open_Sheet_Area(Area* a, int x1, int y1, int x2, int y2, int hslider, int vslider) {
    a->x1 = x1;
    a->y1 = y1;
    a->x2 = vslider ? x2 - kSliderReduction : x2;
    a->y2 = hslider ? y2 - kSliderReduction : y2;
    a->active = 1;
    a->handle = Add_Scrollable_Area_to_PS(a->x1, a->y1, a->x2, a->y2, 1, 0, 10, 10,
                                          Area_Redraw_Callback, a, 1);
    a->vslider = 0;
    a->hslider = 0;
    if (vslider) {
        a->vslider = Add_VSlider_to_Scrollable_Area(a->handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a->vslider, 0.1, 0.0);
    }
    if (hslider) {
        a->hslider = Add_HSlider_to_Scrollable_Area(a->handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a->hslider, 0.1, 0.0);
    }
}

int Take_Slot() {
    Ensure_Table();
    for (int i = 0; i < AREA_COUNT; ++i)
        if (areas[i].handle < 0) return i;
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    std::fflush(stdout);
    return -1;
}

void Reset_Slot(Area* a) {
    *a = Area{};
    a->handle = AREA_HANDLE_FREE;
    a->background = default_background;
    a->frame_flag = 1;
}

Area_Item* Last_Of_Kind(int area, int kind) {
    Area* a = Area_Get(area);
    if (!a || !a->last || a->last->kind != kind) return nullptr;
    return a->last;
}

int Bold_Flag(int font) { return (font & AREA_FONT_BOLD) ? 1 : 0; }

// A printf format for one double: text, %% and exactly one conversion of
// the kinds f, e, g, a (either case) with flags, width and precision.
bool Is_Number_Format(const char* format) {
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == 'l') ++p;
        if (!*p || !std::strchr("fFeEgGaA", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

void Refuse(const char* operation) {
    std::printf("%s: Bereich oder gebundene Variable fehlt\n", operation);
    std::fflush(stdout);
}

}  // namespace

bool Area_Attached(const Area* a) { return a->handle >= 0 && a->handle != AREA_HANDLE_RESERVED; }

Area* Area_Get(int area) {
    Ensure_Table();
    if (static_cast<unsigned>(area) >= static_cast<unsigned>(AREA_COUNT)) return nullptr;
    Area* a = &areas[area];
    return a->handle < 0 ? nullptr : a;
}

int Area_Short_Key_Setting(int which) {
    if (which < 0 || which > 3) return 0;
    return short_keys[which];
}

int Area_Any_Short_Key() {
    return short_keys[0] || short_keys[1] || short_keys[2] || short_keys[3];
}

// ---- Life cycle --------------------------------------------------------

int Area_Create(int x1, int y1, int x2, int y2, int with_horizontal_slider,
                int with_vertical_slider) {
    Ensure_Background();
    Read_Settings();
    // The sheets' layout check also looks at what the pages draw.
    Area_Install_Layout_Check();
    int slot = Take_Slot();
    if (slot < 0) return -1;
    Area* a = &areas[slot];
    Reset_Slot(a);
    Open_Sheet_Area(a, x1, y1, x2, y2, with_horizontal_slider, with_vertical_slider);
    return slot;
}

int Area_Reserve() {
    Ensure_Background();
    int slot = Take_Slot();
    if (slot < 0) return -1;
    Area* a = &areas[slot];
    Reset_Slot(a);
    a->active = 0;
    a->handle = AREA_HANDLE_RESERVED;
    return slot;
}

void Area_Attach(int area, int x1, int y1, int x2, int y2, int with_horizontal_slider,
                 int with_vertical_slider) {
    Area* a = Area_Get(area);
    if (!a || a->handle != AREA_HANDLE_RESERVED) return;
    Open_Sheet_Area(a, x1, y1, x2, y2, with_horizontal_slider, with_vertical_slider);
}

void Area_Update(int area) {
    Area* a = Area_Get(area);
    if (!a || !Area_Attached(a)) return;
    Resize_Origin_of_Scrollable_Area_PS(a->handle, a->content_width, a->content_height);
    Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    Publish_Slider_Activity(a);
    Change_Activity_PS(a->handle, 1);
}

void Area_Clear(int area) {
    Area* a = Area_Get(area);
    if (!a) return;
    if (a->active == 1 && Area_Attached(a)) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    Free_Items(a);
    a->content_width = a->content_height = 0;
}

void Area_Delete(int area) {
    Area* a = Area_Get(area);
    if (!a) return;
    Free_Items(a);
    Reset_Slot(a);
}

void Area_Delete_All() {
    Ensure_Table();
    for (int i = 0; i < AREA_COUNT; ++i) Area_Delete(i);
}

void Area_Reshape(int area, int x1, int y1, int x2, int y2) {
    Area* a = Area_Get(area);
    if (!a) return;
    if (Area_Attached(a)) Reshape_Scrollable_Area_PS(a->handle, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
    a->x2 = x2 - dx;
    a->y2 = y2 - dy;
}

void Area_Set_Activity(int area, int state) {
    Area* a = Area_Get(area);
    if (!a || a->active == state) return;
    a->active = state;
    if (!Area_Attached(a)) return;
    if (a->vslider) Change_Activity_PS(a->vslider, state);
    if (a->hslider) Change_Activity_PS(a->hslider, state);
    Change_Activity_PS(a->handle, state);
}

void Area_Set_Background(int area, int colour) {
    if (Area* a = Area_Get(area)) a->background = colour;
}

int Area_Get_Background(int area) {
    Area* a = Area_Get(area);
    return a ? a->background : -1;
}

void Area_Set_Frameflag(int area, int flag) {
    Area* a = Area_Get(area);
    if (!a) return;
    a->frame_flag = flag;
    if (Area_Attached(a)) Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Area_Set_Break_Key(int area, int value, int* target) {
    if (Area* a = Area_Get(area)) {
        a->esc_value = value;
        a->esc_target = target;
    }
}

void Area_Set_Ok_Key(int area, int value, int* target) {
    if (Area* a = Area_Get(area)) {
        a->enter_value = value;
        a->enter_target = target;
    }
}

void Area_Set_Help_Key(int area, int value, int* target) {
    if (Area* a = Area_Get(area)) {
        a->f1_value = value;
        a->f1_target = target;
    }
}

// ---- Scrolling and geometry --------------------------------------------

void Area_Set_Scroll_Fraction(int area, double fx, double fy) {
    Area* a = Area_Get(area);
    if (!a) return;
    if (fx >= 0 && a->hslider) {
        int range = std::max(0, a->content_width - (a->x2 - a->x1));
        a->scroll_x = static_cast<int>(range * std::min(fx, 1.0));
    }
    if (fy >= 0 && a->vslider) {
        int range = std::max(0, a->content_height - (a->y2 - a->y1));
        a->scroll_y = static_cast<int>(range * std::min(fy, 1.0));
    }
}

void Area_Get_Scroll_Fraction(int area, double* fx, double* fy) {
    double x = 0, y = 0;
    if (Area* a = Area_Get(area)) {
        int rx = a->content_width - (a->x2 - a->x1);
        int ry = a->content_height - (a->y2 - a->y1);
        if (a->hslider && rx > 0) x = static_cast<double>(a->scroll_x) / rx;
        if (a->vslider && ry > 0) y = static_cast<double>(a->scroll_y) / ry;
    }
    if (fx) *fx = x;
    if (fy) *fy = y;
}

void Area_Scroll_By(int area, int* dx, int* dy) {
    Area* a = Area_Get(area);
    if (!a) {
        if (dx) *dx = 0;
        if (dy) *dy = 0;
        return;
    }
    if (Area_Attached(a)) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    auto move = [](int* offset, int* delta, int range, bool slider) {
        if (!delta) return;
        if (!slider) {
            *delta = 0;
            return;
        }
        int old = *offset;
        *offset = std::clamp(old + *delta, 0, std::max(0, range));
        *delta = *offset - old;
    };
    move(&a->scroll_x, dx, a->content_width - (a->x2 - a->x1), a->hslider != 0);
    move(&a->scroll_y, dy, a->content_height - (a->y2 - a->y1), a->vslider != 0);
}

void Area_Inquire_Scroll(int area, int* x, int* y) {
    int sx = 0, sy = 0;
    if (Area* a = Area_Get(area)) {
        sx = a->scroll_x;
        sy = a->scroll_y;
        if (Area_Attached(a)) Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
    }
    if (x) *x = sx;
    if (y) *y = sy;
}

void Area_Save_Scroll(int area) {
    Area* a = Area_Get(area);
    if (a && Area_Attached(a)) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
}

void Area_Get_Screen_Origin(int area, int* x, int* y) {
    int sx = 0, sy = 0;
    if (Area* a = Area_Get(area)) {
        Inquire_Prop_Sheet_Displacement(&sx, &sy);
        sx += a->x1;
        sy += a->y1;
    }
    if (x) *x = sx;
    if (y) *y = sy;
}

void Area_Get_Visible_Size(int area, int* w, int* h) {
    Area* a = Area_Get(area);
    if (w) *w = a ? a->x2 - a->x1 : 0;
    if (h) *h = a ? a->y2 - a->y1 : 0;
}

void Area_Get_Extent(int area, int* w, int* h) {
    Area* a = Area_Get(area);
    if (w) *w = a ? a->content_width : 0;
    if (h) *h = a ? a->content_height : 0;
}

int Area_Text_Width(const char* text, int n) {
    if (!text || n <= 0) return 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQTxX(text, n, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

int Area_Text_Width_In_Font(const char* text, int font) {
    return Gui_Text_Width_In_Font(text, font & ~kStyleFlags);
}

int Area_Cell_Width() {
    Pop_RFont(0);
    int w = RFONT_SPACE + RFONT_WIDTH;
    Push_RFont();
    return w;
}

// ---- Appending ---------------------------------------------------------

Area_Item* Area_Append_Item(int area, int kind) {
    Area* a = Area_Get(area);
    if (!a) return nullptr;
    Area_Item* item = static_cast<Area_Item*>(Alloc_Or_Exit(nullptr, sizeof(Area_Item), 1));
    *item = Area_Item{};
    item->kind = kind;
    if (a->last)
        a->last->next = item;
    else
        a->first = item;
    a->last = item;
    return item;
}

namespace {

// Text and list entry share their placement and extent.
Area_Item* Append_Text_Like(int area, int kind, int x, int y, const char* text, int font,
                            int colour, int alignment) {
    Area* a = Area_Get(area);
    if (!a || !text) return nullptr;
    Area_Item* item = Area_Append_Item(area, kind);
    item->value = colour;
    item->font = font & ~kStyleFlags;
    item->text = Copy_Text(text);
    int w = Area_Text_Width_In_Font(item->text, item->font);
    item->x = alignment == 1 ? x - w : x;
    item->y = y;
    Grow(a, item->x + w + 10, y + 10);
    return item;
}

Area_Item* Append_Check(int area, int kind, int x, int y, const char* text, int font,
                        int colour, int* state, int* enabled) {
    Area* a = Area_Get(area);
    if (!a || !state || !enabled) return nullptr;
    Area_Item* item = Area_Append_Item(area, kind);
    item->value = colour;
    item->font = font & ~kStyleFlags;
    item->x = x;
    item->y = y;
    item->x2 = Bold_Flag(font);
    item->text = Copy_Text(text);
    item->state = state;
    item->enabled = enabled;
    Grow(a, x + Area_Text_Width_In_Font(item->text, item->font) + 10, y + 10);
    return item;
}

void Grow_Box(Area* a, int x1, int y1, int x2, int y2, int margin) {
    Grow(a, std::max(x1, x2) + margin, std::max(y1, y2) + margin);
}

}  // namespace

int Area_Add_Text(int area, int x, int y, const char* text, int font, int colour, int alignment) {
    Area_Item* item = Append_Text_Like(area, AREA_TEXT, x, y, text, font, colour, alignment);
    if (!item) return 0;
    if (font & AREA_FONT_SHADED)
        item->x2 = 2;
    else if (font & AREA_FONT_SHADED_LIGHT)
        item->x2 = 3;
    else if (font & AREA_FONT_BOLD)
        item->x2 = 1;
    return 1;
}

int Area_Add_Line(int area, int x1, int y1, int x2, int y2, int colour) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    Area_Item* item = Area_Append_Item(area, AREA_LINE);
    item->x = x1;
    item->y = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->value = colour;
    Grow_Box(a, x1, y1, x2, y2, 10);
    return 1;
}

int Area_Add_Bitmap(int area, const char* file, int x1, int y1, int x2, int y2, int transparent) {
    Area* a = Area_Get(area);
    if (!a || !file) return 0;
    Area_Item* item = Area_Append_Item(area, AREA_BITMAP);
    item->text = Copy_Text(file);
    item->x = x1;
    item->y = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->value = transparent;
    Grow_Box(a, x1, y1, x2, y2, 10);
    return 1;
}

int Area_Add_User_Drawing(int area, int x1, int y1, int x2, int y2, void* data,
                          Area_Draw_Function draw) {
    Area* a = Area_Get(area);
    if (!a || !draw) return 0;
    Area_Item* item = Area_Append_Item(area, AREA_USER_DRAWING);
    item->x = x1;
    item->y = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->draw = draw;
    item->data = data;
    Grow_Box(a, x1, y1, x2, y2, 10);
    return 1;
}

int Area_Add_Mask(int area, int x, int y, const Area_Mask* mask, int colour) {
    Area* a = Area_Get(area);
    if (!a || !mask || !mask->bits || mask->width <= 0 || mask->height <= 0 ||
        mask->bytes_per_row * 8 < mask->width)
        return 0;
    Area_Item* item = Area_Append_Item(area, AREA_MASK);
    item->x = x;
    item->y = y;
    item->x2 = x + mask->width - 1;
    item->y2 = y + mask->height - 1;
    item->value = colour;
    item->data = const_cast<Area_Mask*>(mask);
    Grow_Box(a, x, y, item->x2, item->y2, 10);
    return 1;
}

int Area_Add_Boxed_Text(int area, int x, int y, const char* text, int font, int colour, int angle) {
    Area* a = Area_Get(area);
    if (!a || !text) return 0;
    Area_Item* item = Area_Append_Item(area, AREA_BOXED_TEXT);
    item->value = colour;
    item->font = font & ~kStyleFlags;
    item->x = x;
    item->y = y;
    item->x2 = Bold_Flag(font);
    item->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    item->text = Copy_Text(text);
    int w = Area_Text_Width_In_Font(item->text, item->font);
    if (item->y2 == 0)
        Grow(a, x + w + 10, y + 10);
    else if (item->y2 == 1024)
        Grow(a, x + 10, y + w + 10);
    else
        Grow(a, x + 10, y + 10);
    return 1;
}

int Area_Add_Check_Box(int area, int x, int y, const char* text, int font, int colour, int* state,
                       int* enabled) {
    if (!Append_Check(area, AREA_CHECK_BOX, x, y, text, font, colour, state, enabled)) {
        if (Area_Get(area)) Refuse("Area_Add_Check_Box");
        return 0;
    }
    return 1;
}

int Area_Add_Radio_Button(int area, int x, int y, const char* text, int font, int colour,
                          int own_value, int* state, int* enabled) {
    Area_Item* item = Append_Check(area, AREA_RADIO_BUTTON, x, y, text, font, colour, state, enabled);
    if (!item) {
        if (Area_Get(area)) Refuse("Area_Add_Radio_Button");
        return 0;
    }
    item->extra = own_value;
    return 1;
}

int Area_Add_List_Entry(int area, int x, int y, const char* text, int font, int colour,
                        int alignment, int highlight, int value, int* selection) {
    if (!selection) {
        if (Area_Get(area)) Refuse("Area_Add_List_Entry");
        return 0;
    }
    Area_Item* item = Append_Text_Like(area, AREA_LIST_ENTRY, x, y, text, font, colour, alignment);
    if (!item) return 0;
    item->x2 = Bold_Flag(font);
    item->flags = highlight;
    item->value2 = value;
    item->target = selection;
    return 1;
}

// The value of a number field as it is shown, cut to the buffer.
static void Format_Number(const Area_Item* item, char* buffer, std::size_t size) {
    std::snprintf(buffer, size, item->text, *item->number);
}

int Area_Add_Number_Field(int area, int x, int y, double* number, const char* format, int font,
                          int colour, int* enabled) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    if (!number || !enabled || !format || !Is_Number_Format(format)) {
        Refuse("Area_Add_Number_Field");
        return 0;
    }
    Area_Item* item = Area_Append_Item(area, AREA_NUMBER_FIELD);
    item->value = colour;
    item->font = font & ~(kStyleFlags | AREA_FONT_FIELD);
    item->x = x;
    item->y = y;
    item->x2 = Bold_Flag(font);
    item->number = number;
    item->text = Copy_Text(format);
    item->enabled = enabled;
    char buffer[256];
    item->extra = std::min(std::snprintf(buffer, sizeof buffer, format, 0.0),
                           static_cast<int>(sizeof buffer) - 1);
    Format_Number(item, buffer, sizeof buffer);
    Grow(a, x + Area_Text_Width_In_Font(buffer, item->font) + 10, y + 10);
    return 1;
}

int Area_Add_Rectangle(int area, int x1, int y1, int x2, int y2, int colour) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    Area_Item* item = Area_Append_Item(area, AREA_RECTANGLE);
    item->x = x1;
    item->y = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->value = colour;
    Grow_Box(a, x1, y1, x2, y2, 0);
    return 1;
}

int Area_Add_Click_Area(int area, int x1, int y1, int x2, int y2, int value, int* target) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    if (!target) {
        Refuse("Area_Add_Click_Area");
        return 0;
    }
    Area_Item* item = Area_Append_Item(area, AREA_CLICK_AREA);
    item->x = x1;
    item->y = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->value2 = value;
    item->target = target;
    Grow(a, x2 + 10, y1 + 10);
    return 1;
}

int Area_Add_Marker(int area, int key) {
    Area_Item* item = Area_Append_Item(area, AREA_MARKER);
    if (!item) return 0;
    item->extra = key;
    return 1;
}

int Area_Add_Image(int area, const void* image, int x1, int y1, int x2, int y2, int colour) {
    Area* a = Area_Get(area);
    if (!a || !image) return 0;
    Area_Item* item = Area_Append_Item(area, AREA_IMAGE);
    item->x = x1;
    item->y = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->value = colour;
    item->data2 = const_cast<void*>(image);
    Grow_Box(a, x1, y1, x2, y2, 10);
    return 1;
}

int Area_Add_Text_Field(int area, int x, int y, char* text, int font, int colour, int* enabled) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    if (!text || !enabled) {
        Refuse("Area_Add_Text_Field");
        return 0;
    }
    Area_Item* item = Area_Append_Item(area, AREA_TEXT_FIELD);
    item->value = colour;
    item->font = font & ~(kStyleFlags | AREA_FONT_FIELD);
    item->x = x;
    item->y = y;
    item->x2 = Bold_Flag(font);
    int capacity = static_cast<int>(std::min<std::size_t>(std::strlen(text), AREA_TEXT_FIELD_MAX));
    item->extra = capacity;
    item->y2 = capacity;
    item->text = text;
    item->enabled = enabled;
    Grow(a, x + Area_Text_Width_In_Font(text, item->font) + 10, y + 10);
    return 1;
}

int Area_Add_Choice_Field(int area, int x, int y, const Area_Choice_Entry* entries, int font,
                          int width_chars, int count, int* selected, int* enabled) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    if (!entries || count < 1 || !selected || !enabled) {
        Refuse("Area_Add_Choice_Field");
        return 0;
    }
    Area_Item* item = Area_Append_Item(area, AREA_CHOICE_FIELD);
    item->value = width_chars;
    item->extra = width_chars * Area_Cell_Width();
    item->font = font & ~kStyleFlags;
    item->x = x;
    item->y = y;
    item->x2 = Bold_Flag(font);
    item->flags = count;
    item->state = selected;
    item->enabled = enabled;
    item->entries = entries;
    if (*selected < 0 || *selected >= count) *selected = 0;
    Grow(a, x + item->extra + 10, y + 10);
    return 1;
}

int Area_Add_Picture_Choice(int area, int x, int y, const char* strip, int picture_width,
                            int picture_height, int count, int caller_value, int* selected,
                            int* enabled) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    if (!strip || count < 1 || !selected || !enabled) {
        Refuse("Area_Add_Picture_Choice");
        return 0;
    }
    Area_Item* item = Area_Append_Item(area, AREA_PICTURE_CHOICE);
    item->x = x;
    item->y = y;
    item->text = Copy_Text(strip);
    item->x2 = picture_width;
    item->y2 = picture_height;
    item->flags = count;
    item->extra = caller_value;
    item->state = selected;
    item->enabled = enabled;
    if (*selected < 0 || *selected >= count) *selected = 0;
    Grow(a, x + picture_width + 31, y + picture_height + 16);
    return 1;
}

int Area_Add_Bitmap_Button(int area, int x, int y, int width, int height, const char* strip,
                           int row_y, int transparent, int cursor, const char* hover_text,
                           int value, int* target, int* enabled) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    if (!strip || !target || !enabled) {
        Refuse("Area_Add_Bitmap_Button");
        return 0;
    }
    Area_Item* item = Area_Append_Item(area, AREA_BITMAP_BUTTON);
    item->x = x;
    item->y = y;
    item->x2 = x + width;
    item->y2 = y + height;
    item->text = Copy_Text(strip);
    item->extra = row_y;
    item->flags = transparent;
    item->value = cursor;
    item->text2 = Copy_Text(hover_text);
    item->font = value;
    item->state = target;
    item->enabled = enabled;
    Grow_Box(a, x, y, item->x2, item->y2, 0);
    return 1;
}

int Area_Add_Text_Editor(int area, int x1, int y1, int x2, int y2, char* text, int capacity,
                         int text_colour, int background, int frame_flag, int* enabled) {
    Area* a = Area_Get(area);
    if (!a) return 0;
    if (!text || !enabled || capacity < 0) {
        Refuse("Area_Add_Text_Editor");
        return 0;
    }
    Area_Item* item = Area_Append_Item(area, AREA_TEXT_EDITOR);
    item->x = x1;
    item->y = y1;
    item->x2 = x2;
    item->y2 = y2;
    item->text = text;
    item->value = text_colour;
    item->flags = background;
    item->extra = frame_flag;
    item->enabled = enabled;
    std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(capacity)) {
        text[capacity] = '\0';  // the buffer holds capacity + 1 bytes
        length = static_cast<std::size_t>(capacity);
    }
    Area_Editor* editor = static_cast<Area_Editor*>(Alloc_Or_Exit(nullptr, sizeof(Area_Editor), 1));
    *editor = Area_Editor{};
    editor->line_capacity = 50;
    editor->line_starts = static_cast<char**>(Alloc_Or_Exit(nullptr, 50 * sizeof(char*), 1));
    editor->font = FONT_LIST;
    editor->capacity = capacity;
    editor->length = static_cast<int>(length);
    editor->text = text;
    editor->cursor = text;
    editor->text_colour = text_colour;
    editor->background = background;
    editor->owner = item;
    item->data2 = editor;
    Grow(a, x2 + 4, y2 + 4);
    return 1;
}

// ---- The last item -----------------------------------------------------

void Area_Pin_Last_Bitmap(int area) {
    if (Area_Item* item = Last_Of_Kind(area, AREA_BITMAP)) item->extra = 1;
}

void Area_Set_Check_Images(int area, const void* on_image, const void* off_image) {
    Area* a = Area_Get(area);
    if (!a || !a->last) return;
    if (a->last->kind != AREA_CHECK_BOX && a->last->kind != AREA_RADIO_BUTTON) return;
    a->last->data = const_cast<void*>(on_image);
    a->last->data2 = const_cast<void*>(off_image);
}

void Area_Set_Click_Cursor(int area, int shape) {
    if (Area_Item* item = Last_Of_Kind(area, AREA_CLICK_AREA)) item->extra = shape;
}

void Area_Set_Click_Tab_Stop(int area) {
    static int on = 1;
    if (Area_Item* item = Last_Of_Kind(area, AREA_CLICK_AREA)) item->enabled = &on;
}

void Area_Set_Click_Hint(int area, const char* text, int font, int colour, int flag) {
    Area_Item* item = Last_Of_Kind(area, AREA_CLICK_AREA);
    if (!item) return;
    Free_Text(&item->text);
    item->text = Copy_Text(text);
    item->font = font;
    item->value = colour;
    item->flags = flag == 1 ? 16 : flag;
}

void Area_Set_Text_Field_Width(int area, int characters) {
    if (Area_Item* item = Last_Of_Kind(area, AREA_TEXT_FIELD))
        item->y2 = std::max(0, std::min(characters, item->extra));
}

void Area_Set_Text_Field_Capacity(int area, int characters) {
    if (Area_Item* item = Last_Of_Kind(area, AREA_TEXT_FIELD)) {
        item->extra = std::clamp(characters, 0, AREA_TEXT_FIELD_MAX);
        item->y2 = item->extra;
    }
}

void Area_Set_Unkept_Bytes(int area, const char* bytes) {
    Area* a = Area_Get(area);
    if (!a || !a->last) return;
    Area_Item* item = a->last;
    if (item->kind != AREA_TEXT_FIELD && item->kind != AREA_TEXT_EDITOR) return;
    item->data = const_cast<char*>(bytes);
}

void Area_Set_Inactive_Text(int area, const char* text) {
    Area* a = Area_Get(area);
    if (!a || !a->last) return;
    Area_Item* item = a->last;
    if (item->kind != AREA_NUMBER_FIELD && item->kind != AREA_TEXT_FIELD) return;
    Free_Text(&item->text2);
    item->text2 = Copy_Text(text);
}

void Area_Set_Change_Callback(int area, Area_Number_Callback function) {
    if (Area_Item* item = Last_Of_Kind(area, AREA_NUMBER_FIELD)) item->on_number_change = function;
}

void Area_Set_Change_Callback(int area, Area_Int_Callback function) {
    Area* a = Area_Get(area);
    if (!a || !a->last) return;
    int kind = a->last->kind;
    if (kind == AREA_CHECK_BOX || kind == AREA_RADIO_BUTTON || kind == AREA_CHOICE_FIELD ||
        kind == AREA_PICTURE_CHOICE)
        a->last->on_change = function;
}

void Area_Set_Editor_Font(int area, int font) {
    Area_Item* item = Last_Of_Kind(area, AREA_TEXT_EDITOR);
    if (item && item->data2) static_cast<Area_Editor*>(item->data2)->font = font;
}

void Area_Remove_From_Marker(int area, int key) {
    Area* a = Area_Get(area);
    if (!a) return;
    Area_Item* before = nullptr;
    Area_Item* item = a->first;
    while (item && !(item->kind == AREA_MARKER && item->extra == key)) {
        before = item;
        item = item->next;
    }
    if (!item) return;
    if (before)
        before->next = nullptr;
    else
        a->first = nullptr;
    a->last = before;
    while (item) {
        Area_Item* next = item->next;
        Free_Item(item);
        item = next;
    }
}

// ---- Hover settings ----------------------------------------------------

void Area_Set_Hover_Key_Exit(int area, int flag) {
    if (Area* a = Area_Get(area)) a->hover_key_exit = flag;
}

void Area_Set_Hover_Right_Exit(int area, int flag) {
    if (Area* a = Area_Get(area)) a->hover_right_exit = flag;
}

void Area_Set_Hover_Stop_Flag(int area, int* stop) {
    if (Area* a = Area_Get(area)) a->hover_stop = stop;
}

void Area_Set_Hover_Region(int area, int x1, int y1, int x2, int y2) {
    if (Area* a = Area_Get(area)) {
        a->hover_region = 1;
        a->hover_x1 = x1;
        a->hover_y1 = y1;
        a->hover_x2 = x2;
        a->hover_y2 = y2;
    }
}

void Area_Forget_Lookups() {
    background_ready = false;
    settings_read = false;
    for (int& key : short_keys) key = 0;
}
