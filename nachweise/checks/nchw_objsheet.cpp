// The object selection sheet of a check: the list of host objects of one
// kind with their tick boxes, the buttons that tick all, none or invert,
// and the click that toggles one object.
#include "nachweise/checks/nchw_objsheet.h"

#include <cstdio>
#include <string>

#include "nachweise/checks/nchw_objects.h"
#include "nachweise/checks/nchw_pages.h"
#include "nachweise/checks/nchw_places.h"
#include "nachweise/factors/checks_records/nchw_model.h"
#include "platform/cp437.h"
#include "platform/events.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/rfont.h"
#include "support/strtool.h"
#include "support/txtkey.h"

namespace {

bool& Centre_Set = Nchw_Sheet_Places_Data.objects.known;
int& Centre_X = Nchw_Sheet_Places_Data.objects.x;
int& Centre_Y = Nchw_Sheet_Places_Data.objects.y;
int Column_Width = 0;

Nchw_Host_Object_Table* Table() {
    if (Nchw_Object_Kind < 0 || Nchw_Object_Kind >= NCHW_HOST_OBJECT_KINDS) return nullptr;
    Nchw_Host_Object_Table* t = &Nchw_Host_Object_Tables[Nchw_Object_Kind];
    return t->rows ? t : nullptr;
}

// Colours of the list: background and open box, ticked box, unticked text.
struct Colours {
    int background, ticked_box, unticked_text;
};
Colours List_Colours() {
    static const Colours c = {Nearest_Color_Index(255, 251, 240), Nearest_Color_Index(160, 224, 128),
                              Nearest_Color_Index(144, 144, 144)};
    return c;
}

// Draws the visible part of the list; the content's top left is at the
// screen point (x1 - scroll_x, y1 - scroll_y).
void Draw_List(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, void*) {
    const Colours c = List_Colours();
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    pxFgc(c.background);
    pxRect(x1, y1, x2, y2);
    if (const Nchw_Host_Object_Table* t = Table()) {
        for (int i = 0; i < t->count; ++i) {
            const int x = x1 - scroll_x + NCHW_OBJECT_FIRST_X + (i / NCHW_OBJECT_ROWS_PER_COLUMN) * Column_Width;
            const int y = y1 - scroll_y + NCHW_OBJECT_FIRST_Y + (i % NCHW_OBJECT_ROWS_PER_COLUMN) * NCHW_OBJECT_ROW_HEIGHT;
            if (x > x2 || x + Column_Width < x1 || y > y2 + NCHW_OBJECT_ROW_HEIGHT || y < y1 - NCHW_OBJECT_ROW_HEIGHT)
                continue;
            const bool ticked = t->rows[i].selected != 0;
            pxFgc(BLACK_CI);
            pxRect(x - 16, y - 10, x - 6, y);
            pxFgc(ticked ? c.ticked_box : c.background);
            pxRect(x - 15, y - 9, x - 7, y - 1);
            pxFgc(ticked ? BLACK_CI : c.unticked_text);
            pxText(x, y, t->rows[i].label, -1);
        }
    }
    pxView(vx1, vy1, vx2, vy2);
}

// The sheet; outcome 0 not shown, 1 cancelled, 2 confirmed. Returns the
// ticked numbers after OK, the list unchanged otherwise.
int* Run_Sheet(int kind, const char* kind_name, int* list, int* outcome) {
    *outcome = 0;
    if (kind < 0 || kind >= NCHW_HOST_OBJECT_KINDS) return list;
    const std::string name = Str_Trim(kind_name);
    const Nchw_Host_Object_Table& table = Nchw_Host_Object_Tables[kind];
    if (!table.rows || table.count <= 0) {
        Init_Message();
        Fill_Message("Es existieren aktuell keine");
        Fill_Message("Nachweisobjekte vom Typ");
        Fill_Message(name.c_str());
        Draw_Message();
        return list;
    }
    if (!Centre_Set) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Set = true;
    }
    Nchw_Object_Kind = kind;
    Column_Width = table.widest_label + 30;
    const int columns = Nchw_Object_Columns(table.count);
    // Tick exactly the rows in the list (without taking it over).
    Nchw_Set_All_Objects(0);
    if (list && list[0] > 0)
        for (int i = 0; i < table.count; ++i)
            for (int k = 1; k <= list[0]; ++k)
                if (list[k] == table.rows[i].number) table.rows[i].selected = 1;

    int x1 = Centre_X - NCHW_OBJSHEET_HALF_WIDTH, y1 = Centre_Y - NCHW_OBJSHEET_HALF_UP;
    int x2 = Centre_X + NCHW_OBJSHEET_HALF_WIDTH, y2 = Centre_Y + NCHW_OBJSHEET_HALF_DOWN;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    char title[96];
    std::snprintf(title, sizeof title, "Auswahl der %s", name.c_str());
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 130, title, 200, 1);
    Draw_Funny_Line_to_PS(4, x1 + 9, y1 + 69, x1 + 597, y1 + 69);
    Add_Escape_Area_to_PS(x1 + 11, y1 + 71, x1 + 595, y1 + 399, 1, NCHW_OBJSHEET_LIST);
    const int area = Add_Scrollable_Area_to_PS(x1 + 11, y1 + 71, x1 + 595, y1 + 399, 1, 0, 0, 0, Draw_List, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, columns * Column_Width + 15, 399 - 71);
    Add_Single_Button_to_PS(x1 + 9, y1 + 39, 1, NCHW_OBJSHEET_ALL, "alle auswählen"_cp, nullptr, 0);
    Add_Single_Button_to_PS(x1 + 143, y1 + 39, 1, NCHW_OBJSHEET_NONE, "alle abwählen"_cp, nullptr, 0);
    const int invert = Add_Single_Button_to_PS(x1 + 269, y1 + 39, 1, NCHW_OBJSHEET_INVERT, "invertieren", nullptr, 0);
    // Cancel, help and OK stand 36 pixels wide each, 3 pixels apart.
    Add_Single_Button_to_PS(x1 + 383, y1 + 39, 1, NCHW_OBJSHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 422, y1 + 39, 1, 0, 0, "XNCHW_OBJSELECT");
    Add_Single_Button_to_PS(x1 + 461, y1 + 39, 1, NCHW_OBJSHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    Change_Activity_PS(area, 1);
    // "invertieren", the default, has the keyboard focus; the pointer stays.
    Set_Focus_to_Item_of_PS(invert);

    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == NCHW_OBJSHEET_OK || code == NCHW_OBJSHEET_CANCEL || code < 0) break;
        if (code == NCHW_OBJSHEET_ALL || code == NCHW_OBJSHEET_NONE || code == NCHW_OBJSHEET_INVERT) {
            Nchw_Set_All_Objects(code == NCHW_OBJSHEET_ALL ? 1 : code == NCHW_OBJSHEET_NONE ? 0 : 2);
        } else if (code == NCHW_OBJSHEET_LIST) {
            int sx = 0, sy = 0;
            Inquire_Scrollable_Area_PS(area, &sx, &sy);
            const int row = Nchw_Object_Row_At(M_XPOS - (x1 + 11) + sx, M_YPOS - (y1 + 71) + sy, Column_Width);
            M_LEFT = M_RIGHT = 0;
            if (row < 0) continue;
            table.rows[row].selected = !table.rows[row].selected;
        } else {
            continue;
        }
        Change_Activity_PS(area, 1);  // redrawn through the callback
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Undefine_Prop_Sheet();
    Centre_X += dx;
    Centre_Y += dy;
    *outcome = code == NCHW_OBJSHEET_OK ? 2 : 1;
    if (code != NCHW_OBJSHEET_OK) return list;
    return Nchw_Collect_Selected_Objects();
}

// The check page's hook: the page frees the old list when it gets another
// one, and keeps it when the sheet could not be shown.
int* Page_Selection(int kind, const char* plural, int* current) {
    int outcome = 0;
    return Run_Sheet(kind, plural, current, &outcome);
}

}  // namespace

int Nchw_Object_Columns(int count) {
    return count > 0 ? (count + NCHW_OBJECT_ROWS_PER_COLUMN - 1) / NCHW_OBJECT_ROWS_PER_COLUMN : 0;
}

void Nchw_Set_All_Objects(int how) {
    Nchw_Host_Object_Table* t = Table();
    if (!t) return;
    for (int i = 0; i < t->count; ++i)
        t->rows[i].selected = how == 2 ? !t->rows[i].selected : (how ? 1 : 0);
}

int Nchw_Object_Row_At(int x, int y, int column_width) {
    const Nchw_Host_Object_Table* t = Table();
    if (!t || column_width <= 0) return -1;
    const int cx = x - (NCHW_OBJECT_FIRST_X - 16);  // the box starts 16 pixels left of the label
    const int cy = y - (NCHW_OBJECT_FIRST_Y - 11);  // a row reaches 11 pixels above its base line
    if (cx < 0 || cy < 0) return -1;
    const int column = cx / column_width, row = cy / NCHW_OBJECT_ROW_HEIGHT;
    if (row >= NCHW_OBJECT_ROWS_PER_COLUMN) return -1;
    const int index = column * NCHW_OBJECT_ROWS_PER_COLUMN + row;
    return index < t->count ? index : -1;
}

int* Nchw_Select_Objects_Dialog(int kind, const char* kind_name, int* list) {
    int outcome = 0;
    int* result = Run_Sheet(kind, kind_name, list, &outcome);
    if (outcome == 0) return nullptr;  // the list is left alone
    if (outcome == 2) Nchw_Free_Block(list);
    return result;
}

void Nchw_Install_Object_Selection_Sheet() { Nchw_Get_Page_Config().object_selection_dialog = Page_Selection; }
