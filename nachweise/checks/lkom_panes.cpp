// List panes of the generation dialog: the thirteen lists, moving entries
// between panes, taking the columns into the settings, drawing the panes
// with their icons and big digits, the grouping slider and dragging an
// entry with the pointer.
#include "nachweise/checks/lkom_panes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/bitmap.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/gui.h"
#include "support/txtkey.h"

int Lkom_First_Visible_Pane = 0;

namespace {

constexpr int PANE_CODES[6] = {LKOM_PANE_BOTH,      LKOM_PANE_UNFAVOURABLE, LKOM_PANE_FAVOURABLE,
                               LKOM_PANE_UNGROUPED, LKOM_PANE_GROUP_FIRST,  LKOM_PANE_GROUP_SECOND};
constexpr int BIG_DIGIT_WIDTH = 48;
constexpr const char* BIG_DIGIT_FILE = "bigdigit.bmp";

// ---- Lists ----------------------------------------------------------------------

// Entries of a list of the grouping, up to its end entry.
int Length(const Lkom_Grouping& grouping, const Lkom_List_Entry* list) {
    if (!list) return 0;
    const int room = grouping.list_capacity;
    int n = 0;
    while (n < room && list[n].kind != LKOM_ENTRY_END) ++n;
    return n;
}

// Appends before the end entry; false when the list is none or full.
bool Append(const Lkom_Grouping& grouping, Lkom_List_Entry* list, int kind, void* item) {
    if (!list) return false;
    const int n = Length(grouping, list);
    if (n + 1 >= grouping.list_capacity) return false;
    list[n] = {kind, item};
    list[n + 1] = {LKOM_ENTRY_END, nullptr};
    return true;
}

void Clear(Lkom_List_Entry* list) {
    if (list) list[0] = {LKOM_ENTRY_END, nullptr};
}

int Valid_Setting(int setting) { return setting >= 1 && setting <= 3 ? setting : 3; }

int& Setting_Of(const Lkom_List_Entry& entry) {
    if (entry.kind == LKOM_ENTRY_PANE) return static_cast<Lkom_Pane*>(entry.item)->state_setting;
    if (entry.kind == LKOM_ENTRY_LOADCASE) return static_cast<Nchw_Loadcase_Item*>(entry.item)->state_setting;
    return static_cast<Nchw_Imperfection_Item*>(entry.item)->state_setting;
}

const char* Label_Of(const Lkom_List_Entry& entry) {
    if (!entry.item) return "";
    if (entry.kind == LKOM_ENTRY_PANE) return static_cast<Lkom_Pane*>(entry.item)->label;
    if (entry.kind == LKOM_ENTRY_LOADCASE) return static_cast<Nchw_Loadcase_Item*>(entry.item)->label;
    return static_cast<Nchw_Imperfection_Item*>(entry.item)->label;
}

// Position in its table (pane index for a pane); for sorting.
long Table_Position(const Lkom_List_Entry& entry) {
    if (entry.kind == LKOM_ENTRY_PANE) return static_cast<Lkom_Pane*>(entry.item)->index;
    if (entry.kind == LKOM_ENTRY_LOADCASE)
        return static_cast<Nchw_Loadcase_Item*>(entry.item) - Nchw_Loadcase_Table.rows;
    return static_cast<Nchw_Imperfection_Item*>(entry.item) - Nchw_Imperfection_Table.rows;
}

void Sort(const Lkom_Grouping& grouping, Lkom_List_Entry* list) {
    if (!list) return;
    std::stable_sort(list, list + Length(grouping, list), [](const Lkom_List_Entry& a, const Lkom_List_Entry& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        return Table_Position(a) < Table_Position(b);
    });
}

int Column_Of_Code(int pane_code) {
    switch (pane_code) {
        case LKOM_PANE_BOTH: return LKOM_COLUMN_BOTH;
        case LKOM_PANE_UNFAVOURABLE: return LKOM_COLUMN_UNFAVOURABLE;
        case LKOM_PANE_FAVOURABLE: return LKOM_COLUMN_FAVOURABLE;
        default: return -1;
    }
}

// Grouping pane (0..8) shown by a pane code, -1 for the others.
int Group_Of_Code(int pane_code) {
    const int first = std::clamp(Lkom_First_Visible_Pane, 0, LKOM_PANE_COUNT - 2);
    if (pane_code == LKOM_PANE_GROUP_FIRST) return first;
    if (pane_code == LKOM_PANE_GROUP_SECOND) return first + 1;
    return -1;
}

int Tab_Of(int pane_code) { return pane_code / 10; }

// The grouping's list shown in the pane, or none for an unknown code.
Lkom_List_Entry* List_Of(Lkom_Grouping& grouping, int pane_code) {
    const int column = Column_Of_Code(pane_code);
    if (column >= 0) return grouping.column_lists[column];
    if (pane_code == LKOM_PANE_UNGROUPED) return grouping.ungrouped_list;
    const int group = Group_Of_Code(pane_code);
    return group >= 0 ? grouping.pane_lists[group] : nullptr;
}

bool Known_Code(int pane_code) { return std::find(std::begin(PANE_CODES), std::end(PANE_CODES), pane_code) != std::end(PANE_CODES); }

// ---- Registered areas --------------------------------------------------------------

struct Pane_Area {
    int area;
    int x1, y1, x2, y2;
    bool known;
    int slider;
};
Pane_Area Areas[6] = {};
int Slider_Area = 0;

Pane_Area* Area_Of(int pane_code) {
    for (int i = 0; i < 6; ++i)
        if (PANE_CODES[i] == pane_code) return &Areas[i];
    return nullptr;
}

// ---- Icons --------------------------------------------------------------------------

// Compiled-in icons: one character per pixel, '.' transparent, a digit the
// icon's colour of that number.
struct Icon {
    int width, height;
    const char* const* rows;
    int colours;
    const int (*rgb)[3];
    int palette[4];
    bool resolved;
};

const char* const LOADCASE_ROWS[11] = {
    "22222222222", "21111111112", "21333333312", "21111111112", "21333333312", "21111111112",
    "21333331112", "21111111112", "21333333312", "21111111112", "22222222222"};
const int LOADCASE_RGB[3][3] = {{255, 255, 255}, {0, 0, 255}, {128, 128, 128}};

const char* const IMPERFECTION_ROWS[11] = {
    ".....1.....", "....121....", "....121....", "...12221...", "...12221...", "..1222221..",
    "..1222221..", ".122222221.", ".122222221.", "12222222221", "11111111111"};
const int IMPERFECTION_RGB[2][3] = {{0, 128, 0}, {200, 200, 170}};

const char* const PANE_ROWS[11] = {
    "111111111111", "1..........1", "1.22....22.1", "1.22....22.1", "1..........1", "1.22....22.1",
    "1.22....22.1", "1..........1", "1.22....22.1", "1..........1", "111111111111"};
const int PANE_RGB[2][3] = {{0, 0, 255}, {255, 0, 0}};

Icon Loadcase_Icon = {11, 11, LOADCASE_ROWS, 3, LOADCASE_RGB, {}, false};
Icon Imperfection_Icon = {11, 11, IMPERFECTION_ROWS, 2, IMPERFECTION_RGB, {}, false};
Icon Pane_Icon = {12, 11, PANE_ROWS, 2, PANE_RGB, {}, false};

void Resolve(Icon& icon) {
    if (icon.resolved) return;
    for (int i = 0; i < icon.colours; ++i)
        icon.palette[i] = Nearest_Color_Index(icon.rgb[i][0], icon.rgb[i][1], icon.rgb[i][2]);
    icon.resolved = true;
}

void Draw_Icon(Icon& icon, int x, int y) {
    Resolve(icon);
    for (int r = 0; r < icon.height; ++r)
        for (int c = 0; c < icon.width; ++c) {
            const char ch = icon.rows[r][c];
            if (ch < '1' || ch > '0' + icon.colours) continue;
            pxFgc(icon.palette[ch - '1']);
            pxDot(x + c, y + r);
        }
}

Icon& Icon_Of(int kind) {
    if (kind == LKOM_ENTRY_PANE) return Pane_Icon;
    if (kind == LKOM_ENTRY_IMPERFECTION) return Imperfection_Icon;
    return Loadcase_Icon;
}

int Background() {
    static const int colour = Nearest_Color_Index(255, 251, 240);
    return colour;
}

// Width in pixels of an entry's icon and label.
int Entry_Width(const Lkom_List_Entry& entry) {
    const char* label = Txt_Trim_Static(Label_Of(entry));
    Pop_RFont(FONT_STANDARD);
    const int width = Gui_Text_Width(label ? label : "");
    Push_RFont();
    return 18 + width;
}

// One entry: icon left at x, text base at base.
void Draw_Entry(const Lkom_List_Entry& entry, int x, int base) {
    Draw_Icon(Icon_Of(entry.kind), x + 2, base - 9);
    const char* label = Txt_Trim_Static(Label_Of(entry));
    Pop_RFont(FONT_STANDARD);
    pxFgc(BLACK_CI);
    pxText(x + 18, base, label ? label : "", -1);
    Push_RFont();
}

}  // namespace

// ---- Lists ------------------------------------------------------------------------------

void Lkom_Alloc_Lists() {
    // The working state's load without a rule; the leading flags stay.
    const int actions = Nchw_Action_Table.rows ? Nchw_Action_Table.count : 0;
    std::vector<int> flags(static_cast<std::size_t>(std::max(actions, 0)));
    for (int i = 0; i < actions; ++i) flags[i] = Nchw_Action_Table.rows[i].selected;
    Lkom_Load_Genrule_Settings(nullptr);
    for (int i = 0; i < actions; ++i) Nchw_Action_Table.rows[i].selected = flags[i];
}

void Lkom_Apply_Columns() {
    Lkom_Grouping& grouping = Lkom_Get_Grouping();
    static constexpr int SETTING_OF_COLUMN[3] = {1, 2, 3};  // favourable, unfavourable, both
    for (int c = 0; c < 3; ++c) {
        Lkom_List_Entry* column = grouping.column_lists[c];
        for (int n = 0; n < Length(grouping, column); ++n)
            if (column[n].item) Setting_Of(column[n]) = SETTING_OF_COLUMN[c];
    }
    for (auto* column : grouping.column_lists) Clear(column);
    for (int p = 0; p < LKOM_PANE_COUNT; ++p) {
        if (Length(grouping, grouping.pane_lists[p]) == 0) continue;
        Append(grouping, grouping.column_lists[Valid_Setting(grouping.panes[p].state_setting) - 1], LKOM_ENTRY_PANE,
               &grouping.panes[p]);
    }
    for (int n = 0; n < Length(grouping, grouping.ungrouped_list); ++n) {
        const Lkom_List_Entry& entry = grouping.ungrouped_list[n];
        if (!entry.item) continue;
        Append(grouping, grouping.column_lists[Valid_Setting(Setting_Of(entry)) - 1], entry.kind, entry.item);
    }
    for (int p = 0; p < LKOM_PANE_COUNT; ++p) {
        Lkom_List_Entry* list = grouping.pane_lists[p];
        for (int n = 0; n < Length(grouping, list); ++n)
            if (list[n].item) Setting_Of(list[n]) = Valid_Setting(grouping.panes[p].state_setting);
    }
}

Lkom_List_Entry* Lkom_Pane_List(int pane_code) { return List_Of(Lkom_Get_Grouping(), pane_code); }

int Lkom_List_Length(const Lkom_List_Entry* list) { return Length(Lkom_Get_Grouping(), list); }

int Lkom_Move_List_Entry(int source_code, int index, int target_code) {
    Lkom_Grouping& grouping = Lkom_Get_Grouping();
    if (source_code == target_code || Tab_Of(source_code) != Tab_Of(target_code)) return 0;
    Lkom_List_Entry* source = List_Of(grouping, source_code);
    Lkom_List_Entry* target = List_Of(grouping, target_code);
    if (!source || !target || source == target) return 0;
    const int length = Length(grouping, source);
    if (index < 0 || index >= length) return 0;
    const Lkom_List_Entry entry = source[index];
    if (!Append(grouping, target, entry.kind, entry.item)) return 0;
    for (int n = index; n < length; ++n) source[n] = source[n + 1];
    Sort(grouping, target);
    return 1;
}

// ---- Panes on the screen -------------------------------------------------------------------

void Lkom_Set_Pane_Area(int pane_code, int area, int x1, int y1, int x2, int y2) {
    Pane_Area* a = Area_Of(pane_code);
    if (!a) return;
    *a = {area, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), true, a->slider};
}

void Lkom_Set_Pane_Slider(int pane_code, int slider) {
    if (Pane_Area* a = Area_Of(pane_code)) a->slider = slider;
}

void Lkom_Set_Slider_Area(int area) { Slider_Area = area; }

void Lkom_Forget_Pane_Areas() {
    for (Pane_Area& a : Areas) a = {};
    Slider_Area = 0;
}

int Lkom_Pane_At(int tab_code, int x, int y) {
    for (int i = 0; i < 6; ++i) {
        const Pane_Area& a = Areas[i];
        if (!a.known || Tab_Of(PANE_CODES[i]) != Tab_Of(tab_code)) continue;
        if (x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2) return PANE_CODES[i];
    }
    return 0;
}

int Lkom_Pane_Content_Height(int pane_code) {
    Lkom_Grouping& grouping = Lkom_Get_Grouping();
    return Length(grouping, List_Of(grouping, pane_code)) * LKOM_PANE_LINE_HEIGHT + 4;
}

void Lkom_Draw_List_Pane(int pane_code, int x1, int y1, int x2, int y2, int scroll_y) {
    if (!Known_Code(pane_code) || x2 < x1 || y2 < y1) return;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    pxFgc(Background());
    pxRect(x1, y1, x2, y2);
    const int group = Group_Of_Code(pane_code);
    if (group >= 0) {
        // The pane's number, bottom right, behind the entries.
        const int cell = group * BIG_DIGIT_WIDTH;
        pxDrawPartialTransparentDIB(BIG_DIGIT_FILE, cell, 0, cell + BIG_DIGIT_WIDTH - 1, 9999, x2 - BIG_DIGIT_WIDTH - 4,
                                    y2 - 70, x2 - 4, y2 - 4, 201, -1, 255, 255, 255);
    }
    Lkom_Grouping& grouping = Lkom_Get_Grouping();
    const Lkom_List_Entry* list = List_Of(grouping, pane_code);
    const int length = Length(grouping, list);
    for (int n = 0; n < length; ++n) {
        const int base = y1 + LKOM_PANE_FIRST_BASE + n * LKOM_PANE_LINE_HEIGHT - scroll_y;
        if (base + 2 < y1 || base - 10 > y2) continue;
        Draw_Entry(list[n], x1, base);
    }
    pxView(vx1, vy1, vx2, vy2);
}

void Lkom_Pane_Draw_Callback(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* record) {
    (void)scroll_x;
    int code = 0;
    for (int i = 0; i < 6 && !code; ++i) {
        Pane_Area& a = Areas[i];
        if (!a.known || a.area != area || area == 0) continue;
        code = PANE_CODES[i];
        // The sheet may have moved: the drop test follows the area.
        a.x1 = x1;
        a.y1 = y1;
        a.x2 = x2;
        a.y2 = y2;
        Resize_Origin_of_Scrollable_Area_PS(area, x2 - x1 + 1, Lkom_Pane_Content_Height(code));
        int sx = 0;
        Inquire_Scrollable_Area_PS(area, &sx, &scroll_y);
    }
    if (!code && record) code = *static_cast<const int*>(record);
    if (!Known_Code(code)) return;
    Lkom_Draw_List_Pane(code, x1, y1, x2, y2, scroll_y);
}

int Lkom_Slider_Position(int pair) { return std::clamp(pair, 0, LKOM_PANE_COUNT - 2) * 500; }

int Lkom_Visible_Pair(int slider_position) {
    if (slider_position >= 3850) return 7;
    if (slider_position < 0) return 0;
    return (slider_position + 150) / 500;
}

void Lkom_Redraw_Pane(int pane_code) {
    const Pane_Area* a = Area_Of(pane_code);
    if (!a || !a->known) return;
    if (!a->area) {
        Lkom_Draw_List_Pane(pane_code, a->x1, a->y1, a->x2, a->y2, 0);
        return;
    }
    // Only a pane of the tab shown; the area draws through the callback.
    if (ActivState_of_Button_PS(a->area) != 1) return;
    Resize_Origin_of_Scrollable_Area_PS(a->area, a->x2 - a->x1 + 1, Lkom_Pane_Content_Height(pane_code));
    Change_Activity_PS(a->area, 1);
    if (a->slider && ActivState_of_Button_PS(a->slider) == 1) Change_Activity_PS(a->slider, 1);
}

void Lkom_Pane_Slider_Callback(int area, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void* record) {
    (void)area;
    (void)scroll_y;
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
    (void)record;
    const int pair = Lkom_Visible_Pair(scroll_x);
    if (pair == Lkom_First_Visible_Pane) return;
    Lkom_First_Visible_Pane = pair;
    for (int code : {LKOM_PANE_GROUP_FIRST, LKOM_PANE_GROUP_SECOND}) {
        const Pane_Area* a = Area_Of(code);
        if (a && a->known && a->area) Set_Scrollable_Area_PS(a->area, 0, 0);
        Lkom_Redraw_Pane(code);
    }
}

int Lkom_Drag_List_Entry(int pane_code) {
    Lkom_Grouping& grouping = Lkom_Get_Grouping();
    const Pane_Area* a = Area_Of(pane_code);
    Lkom_List_Entry* list = List_Of(grouping, pane_code);
    if (!a || !a->known || !list || !M_LEFT) return 0;
    int sx = 0, sy = 0;
    if (a->area) Inquire_Scrollable_Area_PS(a->area, &sx, &sy);
    // The line under the pointer: from 10 above to 2 below its text base,
    // over icon and label.
    const int length = Length(grouping, list);
    int index = -1;
    for (int n = 0; n < length && index < 0; ++n) {
        const int base = a->y1 + LKOM_PANE_FIRST_BASE + n * LKOM_PANE_LINE_HEIGHT - sy;
        if (M_YPOS >= base - 10 && M_YPOS <= base + 2 && M_XPOS >= a->x1 && M_XPOS <= a->x1 + Entry_Width(list[n]))
            index = n;
    }
    if (index < 0) {
        // Wait for the release of a press beside the entries.
        RWB_Message message;
        InitRWBMessage(&message);
        while (M_LEFT)
            if (GetRWBMessage(RWB_EV_LEFT_UP | RWB_EV_MOVE, &message) == 0 && !M_LEFT) break;
        return 0;
    }
    const Lkom_List_Entry entry = list[index];
    const int width = Entry_Width(entry), height = LKOM_PANE_LINE_HEIGHT;

    // Follow the pointer: the entry is drawn at it over the saved screen.
    RWB_Message message;
    InitRWBMessage(&message);
    const int previous = pxBuff(-1);
    bool shown = false;
    int bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    auto show_at = [&](int x, int y) {
        if (shown) Restore_Screen_Rectangle(bx1, by1, bx2, by2);
        bx1 = x - 4;
        by1 = y - 12;
        bx2 = bx1 + width + 4;
        by2 = by1 + height;
        shown = Save_Screen_Rectangle(bx1, by1, bx2, by2) == 0;
        if (shown) Draw_Entry(entry, bx1 + 2, by1 + 12);
        pxFlsh();
    };
    show_at(M_XPOS, M_YPOS);
    while (M_LEFT) {
        const int event = GetRWBMessage(RWB_EV_LEFT_UP | RWB_EV_MOVE, &message);
        if (event == 0 && !M_LEFT) break;
        if (!M_LEFT) break;
        show_at(M_XPOS, M_YPOS);
    }
    if (shown) Restore_Screen_Rectangle(bx1, by1, bx2, by2);
    pxFlsh();
    pxBuff(previous);

    const int target = Lkom_Pane_At(pane_code, M_XPOS, M_YPOS);
    if (!target || target == pane_code || !Lkom_Move_List_Entry(pane_code, index, target)) return 0;
    const int buffered = pxBuff(-1);
    Lkom_Redraw_Pane(pane_code);
    Lkom_Redraw_Pane(target);
    pxFlsh();
    pxBuff(buffered);
    return 1;
}

// ---- Icons ------------------------------------------------------------------------------------

void Lkom_Init_Loadcase_Icon_Colours() { Resolve(Loadcase_Icon); }
void Lkom_Init_Imperfection_Icon_Colours() { Resolve(Imperfection_Icon); }
void Lkom_Init_Pane_Icon_Colours() { Resolve(Pane_Icon); }
