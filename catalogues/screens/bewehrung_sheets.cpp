// The bar-area sheet, and the concrete and steel grade selectors with the
// dialogs of a freely defined grade.
#include "catalogues/screens/bewehrung_sheets.h"

#include <cmath>
#include <cstdio>

#include "catalogues/beton.h"
#include "catalogues/bewehrung.h"
#include "catalogues/screens/gradelists.h"
#include "forms/fields.h"
#include "forms/picpopup.h"
#include "forms/regdlg.h"
#include "forms/widget.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/numtool.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int AREA_ROWS = 9;
double Area_Counts[AREA_ROWS] = {0};
int Area_Centre_X = 0, Area_Centre_Y = 0;
bool Area_Centre_Set = false;

constexpr int CODE_CANCEL = 1;
constexpr int CODE_CONFIRM = 2;
constexpr int CODE_FIELD = 3;

// Row labels "î  6 =" .. "î 28 =", formed from the diameters the rows
// compute with, so that label and area cannot name different bars.
char Row_Labels[AREA_ROWS][16];

void Fill_Row_Labels() {
    for (int k = 0; k < AREA_ROWS; ++k)
        std::snprintf(Row_Labels[k], sizeof Row_Labels[k], "%s %2.0f =", "î"_cp, Bst_Diameters[k] * 1000.0);
}

void Draw_Area_Text(int x, int y, double area) {
    char text[40];
    std::snprintf(text, sizeof text, "%6.2f cm²"_cp, area * 10000.0);
    Screen_Draw_Bar(x, y, 11);
    Screen_Draw_State_Text(x, y, text, FONT_STANDARD, 1);
}

}  // namespace

double* Bst_Area_Sheet_Counts() { return Area_Counts; }

double Bst_Area_Sheet() {
    if (!Area_Centre_Set) {
        Area_Centre_X = NPIXEL_X / 2;
        Area_Centre_Y = NPIXEL_Y / 2;
        Area_Centre_Set = true;
    }
    int buffering = pxBuff(-1);
    int x1 = Area_Centre_X - 109, y1 = Area_Centre_Y - 165;
    int x2 = Area_Centre_X + 108, y2 = Area_Centre_Y + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Area_Centre_X = x1 + 109;
    Area_Centre_Y = y1 + 165;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fläche Stabstahl"_cp, 29, 1);
    Set_Windows_OK_Button(CODE_CONFIRM);  // Enter confirms from the fields
    Fill_Row_Labels();
    int first_field = 0;
    for (int k = 0; k < AREA_ROWS; ++k) {
        Draw_Funny_Text_to_PS(x1 + 68, y1 + 54 + 25 * k, Row_Labels[k], 0, 2);
        int field = Add_Float_to_PS(x1 + 13, y1 + 42 + 25 * k, 2, CODE_FIELD, "%2.0f", &Area_Counts[k]);
        Add_SingleStep_to_Float(field, 0, 1, 99);
        if (k == 0) first_field = field;
    }
    Draw_Funny_Line_to_PS(4, x1 + 80, y1 + 264, x1 + 203, y1 + 264);
    Draw_Funny_Text_to_PS(x1 + 91, y1 + 283, "▓ ="_cp, 0, 2);
    int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 301, 1, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int confirm = Add_Single_Button_to_PS(x1 + 179, y1 + 302, 1, CODE_CONFIRM, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(confirm, "übernehmen"_cp);
    // The first count has the keyboard focus (a digit typed at once is its
    // value); the buttons are the last stops.
    Set_Focus_to_Item_of_PS(first_field);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    for (;;) {
        double total = 0.0;
        for (int k = 0; k < AREA_ROWS; ++k) {
            double count = std::isfinite(Area_Counts[k]) ? std::trunc(Area_Counts[k]) : 0.0;
            double a = Num_Round(count * PI / 4.0 * Bst_Diameters[k] * Bst_Diameters[k], 6);
            total += a;
            Draw_Area_Text(x1 + 123, y1 + 54 + 25 * k, a);
        }
        Draw_Area_Text(x1 + 123, y1 + 283, total);
        int code = Edit_Prop_Sheet();
        if (code == CODE_CANCEL || code == CODE_CONFIRM || code == -1) {
            Area_Centre_X += dx;
            Area_Centre_Y += dy;
            Undefine_Prop_Sheet();
            return code == CODE_CONFIRM ? total : -1.0;
        }
    }
}

// ---- Grade selectors and free definitions ---------------------------------------------

namespace {

constexpr int LINK_VALUE = 1;
int Enabled = 1;

struct Free_Dialog {
    int link = 0;  // holds LINK_VALUE after a click on the link
    bool defaults_pending = true;
    Reg_Dialog dialog;
    Reg_Page page;
};
Free_Dialog Concrete_Free;
Free_Dialog Steel_Free;
Beton_Grade Concrete_Backup;
Bst_Grade Steel_Backup;

bool Link_Mode_Set() { return Grade_Parameter_Link_Mode && *Grade_Parameter_Link_Mode; }

void Prepare(Free_Dialog& f, const char* title, int height, int width, const char* tab,
             Reg_Page_Draw_Function draw) {
    if (f.defaults_pending) {
        Reg_Init_Dialog(&f.dialog);
        Reg_Init_Pages(1, &f.page);
        f.defaults_pending = false;
    }
    std::snprintf(f.dialog.title, sizeof f.dialog.title, "%s", title);
    f.dialog.height = height;
    f.dialog.width = width;
    std::snprintf(f.page.tab_text, sizeof f.page.tab_text, "%s", tab);
    f.page.draw = draw;
}

void Add_Link(int x, int y, const char* text, int* target) {
    Widget_Text_Color = Nearest_Color_Index(0, 0, 255);
    Widget_Add_Text_Link(x, y, text, LINK_VALUE, target, &Enabled);
    Widget_Text_Color = BLACK_CI;
}

}  // namespace

int Beton_Free_Definition_Dialog(Beton_Grade* record) {
    if (!record) return 0;
    Prepare(Concrete_Free, "Freie Definition des Betons", 220, 440, "Betonparameter", Concrete_Parameters_Page);
    Beton_Init_Grade(record, 3, 0, 2200.0);
    Concrete_Parameters_Record = record;
    Concrete_Backup = *record;
    int result = Reg_Run_Dialog(&Concrete_Free.dialog, 1, &Concrete_Free.page);
    if (!result) *record = Concrete_Backup;
    Concrete_Parameters_Record = nullptr;
    return result;
}

int Bst_Free_Definition_Dialog(Bst_Grade* record) {
    if (!record) return 0;
    Prepare(Steel_Free, "Freie Definition des Stahls", 170, 470, "Stahlparameter", Steel_Parameters_Page);
    Bst_Init_Grade(record, 0);
    Steel_Parameters_Record = record;
    Steel_Backup = *record;
    int result = Reg_Run_Dialog(&Steel_Free.dialog, 1, &Steel_Free.page);
    if (!result) *record = Steel_Backup;
    Steel_Parameters_Record = nullptr;
    return result;
}

int Beton_Add_Grade_Choice_Block(int area, int x, int y, Beton_Grade* record, const Grade_List* list,
                                 int* selected) {
    if (Concrete_Free.link == LINK_VALUE) {
        Concrete_Free.link = 0;
        Beton_Free_Definition_Dialog(record);
    }
    Concrete_Free.link = 0;
    if (!list || !selected) return 0;
    Grade_List_Skip_Separators(list, selected);
    Widget_Add_Grade_Choice(x, y, list, selected, &Enabled);
    int height = 0;
    if (*selected < list->count) {
        int id = -1, flags = 0;
        Grade_List_Get(list, *selected, &id, &flags);
        if (id == GRADE_CONCRETE_FREE_ID) {
            if (!Link_Mode_Set()) return Widget_Add_Concrete_Parameters(area, x - 75, y - 34, record);
            Add_Link(x - 75, y + 23, "-> Betonparameter definieren", &Concrete_Free.link);
            return 23;
        }
        if ((flags & GRADE_CONCRETE_LIGHTWEIGHT) && record) {
            Widget_Add_Text(x - 75, y + 23, "Rohdichte", &Enabled);
            int end = x + Widget_Add_Density_Field(x, y + 23, &record->density, &Enabled);
            Widget_Add_Text(end + 3, y + 23, "kg/m³"_cp, &Enabled);
            height = 23;
        }
    }
    if (list->old_grades && record) {
        static const char alpha[] = {static_cast<char>(0xBA), 0};
        int row = y + height + 23;
        Widget_Add_Symbol(x - 75, row, alpha, "c", &Enabled);
        Widget_Add_Scaled_Number(x, row, &record->alpha, 1.0, 3, &Enabled);
        height = row - y;
    }
    return height;
}

int Beton_Add_Grade_Selector(int area, int x, int y, Beton_Grade* record, const Grade_List* list, int* selected) {
    Widget_Text_Color = BLACK_CI;
    Widget_Add_Shaded_Text(x, y, "Betongüte"_cp, &Enabled);
    return Beton_Add_Grade_Choice_Block(area, x + 75, y, record, list, selected);
}

int Bst_Add_Grade_Selector(int area, int x, int y, Bst_Grade* record, const Grade_List* list, int* selected) {
    if (Steel_Free.link == LINK_VALUE) {
        Steel_Free.link = 0;
        Bst_Free_Definition_Dialog(record);
    }
    Steel_Free.link = 0;
    Widget_Text_Color = BLACK_CI;
    Widget_Add_Shaded_Text(x, y, "Stahlgüte"_cp, &Enabled);
    if (!list || !selected) return 0;
    Grade_List_Skip_Separators(list, selected);
    Widget_Add_Grade_Choice(x + 75, y, list, selected, &Enabled);
    int id = -1;
    Grade_List_Get(list, *selected, &id, nullptr);
    if (id != GRADE_STEEL_FREE_ID) return 0;
    if (!Link_Mode_Set()) return Widget_Add_Steel_Parameters(area, x, y, record);
    Add_Link(x, y + 23, "-> Stahlparameter definieren", &Steel_Free.link);
    return 23;
}
