// The selection list of the checks library's sheets: drawing with the hit
// test of a click or rubber band, the area's drawing callback, following a
// press, the three menu handlers with their menu and the hint about forbidden choices.
#include "nachweise/checks/nchw_selection.h"

#include <algorithm>
#include <cstdlib>

#include "nachweise/checks/lkom_enumerator.h"
#include "nachweise/factors/checks_records/nchw_items.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/fontcodes.h"
#include "platform/menue.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/gui.h"
#include "support/txtkey.h"

static Nchw_Selection_List Nchw_Selection_List_Data;
int& Nchw_List_Basis = Nchw_Selection_List_Data.basis;
int& Nchw_List_Variable_Only = Nchw_Selection_List_Data.variable_only;
int& Nchw_List_Table_Kind = Nchw_Selection_List_Data.table_kind;
int& Nchw_List_Rows_Per_Column = Nchw_Selection_List_Data.rows_per_column;
int& Nchw_List_Column_Width = Nchw_Selection_List_Data.column_width;
int& Nchw_List_Scroll_Offset = Nchw_Selection_List_Data.scroll_offset;

void Nchw_Reset_Selection_List() { Nchw_Selection_List_Data = Nchw_Selection_List{}; }

Nchw_Selection_List& Nchw_Get_Selection_List() { return Nchw_Selection_List_Data; }

namespace {


struct Colours {
    int background, ticked_box, unticked_text, legend;
};
Colours List_Colours() {
    static const Colours c = {Nearest_Color_Index(255, 251, 240), Nearest_Color_Index(160, 224, 128),
                              Nearest_Color_Index(144, 144, 144), Nearest_Color_Index(90, 130, 170)};
    return c;
}

// Symbols are shown for permanent load cases in a calculation mode, but not
// in the assisted tables of kind 3 or 4.
bool Symbols_Shown() {
    return Nchw_List_Basis == 1 && (Lkom_Calc_Mode == 1 || Lkom_Calc_Mode == 2) && Nchw_List_Table_Kind != 3 &&
           Nchw_List_Table_Kind != 4;
}

bool Action_Shown(const Nchw_Action_Item& a) {
    return !Nchw_List_Variable_Only || (a.kind >= 2 && a.kind <= 4);
}

int Rows_Per_Column() { return std::max(1, Nchw_List_Rows_Per_Column); }

// The mark in front of an entry: a framed box, filled when ticked.
void Draw_Mark(int x, int y, bool ticked) {
    const Colours c = List_Colours();
    pxFgc(BLACK_CI);
    pxRect(x - 1, y - 5, x + 8, y + 4);
    pxFgc(ticked ? c.ticked_box : c.background);
    pxRect(x, y - 4, x + 7, y + 3);
    if (ticked) {
        pxFgc(BLACK_CI);
        pxLine(x + 1, y, x + 3, y + 2);
        pxLine(x + 3, y + 2, x + 6, y - 3);
    }
}

// The symbol behind a permanent load case: red down arrow unfavourable,
// blue up arrow favourable.
void Draw_Symbol(int x, int y, bool unfavourable) {
    pxFgc(unfavourable ? Nearest_Color_Index(200, 0, 0) : Nearest_Color_Index(0, 0, 200));
    pxLine(x + 3, y - 4, x + 3, y + 4);
    if (unfavourable) {
        pxLine(x, y + 1, x + 3, y + 4);
        pxLine(x + 6, y + 1, x + 3, y + 4);
    } else {
        pxLine(x, y - 1, x + 3, y - 4);
        pxLine(x + 6, y - 1, x + 3, y - 4);
    }
}

struct Hit {
    int left, top, right, bottom;
    bool none() const { return left == -1 && top == -1 && right == -1 && bottom == -1; }
};

// Position of the next entry (n counted from 1 after the one just drawn).
struct Cursor {
    int first_y, x, y, n;
    void advance() {
        ++n;
        if (n % Rows_Per_Column() == 0) {
            x += Nchw_List_Column_Width;
            y = first_y;
        } else {
            y += NCHW_LIST_ROW_HEIGHT;
        }
    }
    int free_rows() const { return Rows_Per_Column() - n % Rows_Per_Column(); }
};

// One entry: hit test, then drawing. symbol: the unfavourable flag, or
// none. strict: an action or imperfection (no extra pixel right of the label).
void Entry(int ex, int ey, const char* label, int* selected, int* symbol, bool strict, const Hit& hit,
           bool* symbol_drawn) {
    const int w = Gui_Text_Width(label);
    if (!hit.none() && ey - 10 <= hit.bottom && hit.top <= ey && ex - 18 <= hit.right) {
        if (ex + w + (strict ? 0 : 1) >= hit.left)
            *selected = !*selected;
        else if (symbol && hit.left >= ex + w + 5 && hit.left <= ex + w + 16)
            *symbol = !*symbol;
    }
    const Colours c = List_Colours();
    const bool ticked = *selected != 0;
    pxFgc(ticked ? c.ticked_box : c.background);
    pxRect(ex - 19, ey - 11, ex + w + (symbol ? 20 : 7), ey + 3);
    Draw_Mark(ex - 12, ey - 4, ticked);
    pxFgc(ticked ? BLACK_CI : c.unticked_text);
    pxText(ex, ey, label, -1);
    if (symbol) {
        Draw_Symbol(ex + w + 11, ey - 4, *symbol != 0);
        *symbol_drawn = true;
    }
}

void Draw_Legend(int lx, int ly) {
    const Colours c = List_Colours();
    pxFgc(BLACK_CI);
    pxText(lx, ly, "Das Symbol hinter den", -1);
    pxText(lx, ly + 14, "Eigengewichtslastfällen"_cp, -1);
    pxText(lx, ly + 28, "bedeutet:", -1);
    Draw_Symbol(lx + 6, ly + 44, true);
    pxFgc(BLACK_CI);
    pxText(lx + 18, ly + 48, "ungünstig wirkend"_cp, -1);
    Draw_Symbol(lx + 6, ly + 58, false);
    pxFgc(BLACK_CI);
    pxText(lx + 18, ly + 62, "günstig wirkend"_cp, -1);
    pxText(lx, ly + 82, "Sie können den aktuellen"_cp, -1);
    pxText(lx, ly + 96, "Zustand des Symbols durch", -1);
    pxText(lx, ly + 110, "Anklicken verändern."_cp, -1);
    pxFgc(c.legend);
    pxLine(lx - 10, ly - 8, lx - 10, ly + 110);
    pxLine(lx - 11, ly - 8, lx - 11, ly + 110);
}

}  // namespace

void Nchw_Update_List_Column_Width() {
    const int widest = Nchw_List_Basis == 0 ? Nchw_Action_Label_Width : Nchw_Loadcase_Label_Width;
    Nchw_List_Column_Width = widest + (Symbols_Shown() ? 40 : 30);
}

void Nchw_Draw_Selection_List(int x, int y, int hit_left, int hit_top, int hit_right, int hit_bottom) {
    const Hit hit{hit_left, hit_top, hit_right, hit_bottom};
    Pop_RFont(FONT_STANDARD);
    Cursor cur{y + 21, x + 30, y + 21, 0};
    bool symbol_drawn = false;
    if (Nchw_List_Basis == 0) {
        if (Nchw_Action_Table.rows)
            for (int i = 0; i < Nchw_Action_Table.count; ++i) {
                Nchw_Action_Item& a = Nchw_Action_Table.rows[i];
                if (!Action_Shown(a)) continue;
                Entry(cur.x, cur.y, a.label, &a.selected, nullptr, true, hit, &symbol_drawn);
                cur.advance();
            }
    } else {
        const bool symbols = Symbols_Shown();
        if (Nchw_Loadcase_Table.rows)
            for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) {
                Nchw_Loadcase_Item& l = Nchw_Loadcase_Table.rows[i];
                const bool permanent = symbols && l.action_row && l.action_row->kind == 1;
                Entry(cur.x, cur.y, l.label, &l.selected, permanent ? &l.unfavourable : nullptr, false, hit,
                      &symbol_drawn);
                cur.advance();
            }
        if (Lkom_Calc_Mode == 2 && Nchw_Imperfection_Table.rows && Nchw_Imperfection_Table.count > 0) {
            // The heading one row further down, or atop a new column.
            if (cur.n % Rows_Per_Column() != 0) {
                if (cur.free_rows() < 10) {
                    cur.n += cur.free_rows() - 1;
                    cur.advance();
                } else {
                    cur.advance();
                }
            }
            pxFgc(BLACK_CI);
            pxText(cur.x - 19, cur.y, "Imperfektionen:", -1);
            pxText(cur.x - 18, cur.y, "Imperfektionen:", -1);
            cur.advance();
            for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) {
                Nchw_Imperfection_Item& m = Nchw_Imperfection_Table.rows[i];
                Entry(cur.x, cur.y, m.label, &m.selected, nullptr, true, hit, &symbol_drawn);
                cur.advance();
            }
        }
    }
    if (symbol_drawn) {
        int lx = cur.x, ly = cur.y;
        if (cur.n % Rows_Per_Column() != 0 && cur.free_rows() >= 10) {
            ly = cur.y + NCHW_LIST_ROW_HEIGHT;
        } else if (cur.n % Rows_Per_Column() != 0) {
            lx = cur.x + Nchw_List_Column_Width;
            ly = cur.first_y;
        }
        Draw_Legend(lx, ly);
    }
    Push_RFont();
}

void Nchw_Selection_List_Callback(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void*) {
    static bool prepared = false;
    if (!prepared) {
        List_Colours();
        prepared = true;
    }
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    pxFgc(List_Colours().background);
    pxRect(x1, y1, x2, y2);
    Nchw_Draw_Selection_List(x1 - scroll_x, y1 - scroll_y, -1, -1, -1, -1);
    pxView(vx1, vy1, vx2, vy2);
    Nchw_Selection_List_Data.scroll_offset = scroll_x;
    Nchw_Selection_List_Data.scroll_offset_y = scroll_y;
}

namespace {
// Clips to the area, fills it and draws the list, scrolled as it stands,
// with the hit rectangle.
void Draw_In_Area(const Nchw_Selection_List& list, int left, int top, int right, int bottom, const Hit& hit) {
    Nchw_Update_List_Column_Width();
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(left, top, right, bottom);
    pxFgc(List_Colours().background);
    pxRect(left, top, right, bottom);
    Nchw_Draw_Selection_List(left - list.scroll_offset, top - list.scroll_offset_y, hit.left, hit.top, hit.right,
                             hit.bottom);
    pxView(vx1, vy1, vx2, vy2);
}
}  // namespace

void Nchw_Redraw_Selection_List(int left, int top, int right, int bottom) {
    Draw_In_Area(Nchw_Selection_List_Data, left, top, right, bottom, Hit{-1, -1, -1, -1});
}

void Nchw_Track_Selection_Click(int left, int top, int right, int bottom) {
    RWB_Message message;
    InitRWBMessage(&message);
    const int start_x = M_XPOS, start_y = M_YPOS;
    int end_x = start_x, end_y = start_y;
    bool band = false;
    while (M_LEFT) {
        if (GetRWBMessage(RWB_EV_LEFT_UP | RWB_EV_MOVE, &message) == 0 && !M_LEFT) break;
        if (!M_LEFT) break;
        if (std::abs(M_XPOS - start_x) > 8 || std::abs(M_YPOS - start_y) >= 9) {
            Pop_Mouse_Move_Restriction(left, top, right, bottom);
            Gui_Rubber_Band(start_x, start_y, &end_x, &end_y);
            Push_Mouse_Move_Restriction();
            band = true;
            break;
        }
    }
    Hit hit{start_x, start_y, start_x, start_y};
    if (band) hit = Hit{std::min(start_x, end_x), std::min(start_y, end_y), std::max(start_x, end_x),
                        std::max(start_y, end_y)};
    Draw_In_Area(Nchw_Selection_List_Data, left, top, right, bottom, hit);
}

namespace {
// Sets (1), clears (0) or inverts (2) the flags of the list's items and
// redraws it in its sheet.
void Set_All(const Nchw_Selection_List& list, int how) {
    auto set = [how](int& flag) { flag = how == 2 ? !flag : how; };
    if (list.basis == 1) {
        if (Nchw_Loadcase_Table.rows)
            for (int i = 0; i < Nchw_Loadcase_Table.count; ++i) set(Nchw_Loadcase_Table.rows[i].selected);
        if (Nchw_Imperfection_Table.rows)
            for (int i = 0; i < Nchw_Imperfection_Table.count; ++i) set(Nchw_Imperfection_Table.rows[i].selected);
    } else if (Nchw_Action_Table.rows) {
        for (int i = 0; i < Nchw_Action_Table.count; ++i) set(Nchw_Action_Table.rows[i].selected);
    }
    Nchw_Redraw_Selection_List(list.sheet_x + NCHW_LIST_AREA_X1, list.sheet_y + NCHW_LIST_AREA_Y1,
                               list.sheet_x + NCHW_LIST_AREA_X2, list.sheet_y + NCHW_LIST_AREA_Y2);
}
}  // namespace

void Nchw_Select_All_Handler() { Set_All(Nchw_Selection_List_Data, 1); }
void Nchw_Select_None_Handler() { Set_All(Nchw_Selection_List_Data, 0); }
void Nchw_Invert_Selection_Handler() { Set_All(Nchw_Selection_List_Data, 2); }

namespace {
MENUE_ENTRY Selection_Entries[] = {
    {"alle auswählen"_cp, 1, nullptr, " ", 0, Nchw_Select_All_Handler},
    {"alle abwählen"_cp, 1, nullptr, " ", 1, Nchw_Select_None_Handler},
    {"invertieren", 1, nullptr, " ", 2, Nchw_Invert_Selection_Handler},
};
}  // namespace
MENUE Nchw_Selection_Menu{3, 14, 1, 0, 1, Selection_Entries};

void Nchw_Show_Not_Allowed_Hint(const Nchw_Check* check) {
    Init_Message();
    Fill_Message("Rot dargestellte Listenelemente");
    Fill_Message("sind im aktuellen Nachweis");
    Fill_Message(Txt_Trim_Static(check ? check->name : ""));
    Fill_Message("nicht erlaubt!");
    Draw_Message();
}

int Nchw_Add_Selection_List_Area(int x, int y, int code, int virtual_width) {
    const int x1 = x + NCHW_LIST_AREA_X1, y1 = y + NCHW_LIST_AREA_Y1;
    const int x2 = x + NCHW_LIST_AREA_X2, y2 = y + NCHW_LIST_AREA_Y2;
    Nchw_List_Scroll_Offset = 0;
    Nchw_Selection_List_Data.scroll_offset_y = 0;
    Draw_Funny_Area_to_PS(2, x1 - 2, y1 - 2, x2 + 2, y2 + 2, -1);
    Add_Escape_Area_to_PS(x1, y1, x2, y2, 0, code);
    const int area = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 0, 0, 0, 0, Nchw_Selection_List_Callback, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, virtual_width, y2 - y1);
    return area;
}
