// Catalogue entries on the screen: fastener pictures and coded choice fields
// in areas, grade names in the string lists of sheets.
#include "catalogues/screens/catalogue_fields.h"

#include "catalogues/alguete.h"
#include "catalogues/vmkat.h"
#include "catalogues/zorvextr/stguete.h"
#include "forms/areas/area.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "support/numtool.h"

int VmKat_Add_Fastener_Picture(int kind, int area, int x, int y, int transparent) {
    const char* file = VmKat_Fastener_Picture_File(kind);
    if (!file) return -1;
    return Area_Add_Bitmap(area, file, x, y, x + VMKAT_PICTURE_WIDTH, y + VMKAT_PICTURE_HEIGHT,
                           transparent);
}

int VmKat_Add_Coded_Choice(int area, int x, int y, const VmKat_Coded_Entry* coded,
                           Area_Choice_Entry* choices, int font, int width_chars, int count,
                           int* selected, int* enabled) {
    if (!coded || !choices || !selected || count >= 100 || !Num_In_Range(*selected, 0, count - 1)) return -1;
    for (int i = 0; i < count; ++i) choices[i].colour = coded[i].colour;
    const int code = coded[*selected].code;
    Area_Add_Choice_Field(area, x, y, choices, font, width_chars, count, selected, enabled);
    return code;
}

int Alu_Fill_List(int list, const int* ids, int count, int selected) {
    if (!ids) return 0;
    int position = 0;
    for (int i = 0; i < count; ++i) {
        Fill_Stringlist_of_PS(list, Alu_Get_Alloy_Text(ids[i]), BLACK_CI);
        if (ids[i] == selected) position = i;
    }
    return position;
}

int Stahl_Fill_List(int list, const int* ids, int count, int selected) {
    if (!ids) return 0;
    int position = 0;
    for (int i = 0; i < count; ++i) {
        Fill_Stringlist_of_PS(list, Stahl_Get_Grade_Name(ids[i]), BLACK_CI);
        if (ids[i] == selected) position = i;
    }
    return position;
}
