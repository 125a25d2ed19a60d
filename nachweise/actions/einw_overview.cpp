// The load-case overview sheet and its rows.
#include "nachweise/actions/einw_overview.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_model.h"
#include "nachweise/actions/einw_sheet.h"
#include "nachweise/actions/einw_texts.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "support/strtool.h"

namespace {

// Where the overview sheet stood last (unset: the screen's centre).
Einw_Sheet_Centre Overview_Centre = {false, 0, 0};

}  // namespace

int Einw_Fill_Loadcase_Overview(int area) {
    const int bold = AREA_FONT_STANDARD | AREA_FONT_BOLD;
    Area_Add_Text(area, 10, 22, "Lastfall", bold, BLACK_CI, 0);
    Area_Add_Line(area, 10, 28, 600, 28, BLACK_CI);
    int widest = 0;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next)
        widest = std::max(widest, Area_Text_Width_In_Font(Str_Trim_Right(l->name).c_str(), AREA_FONT_STANDARD));
    const int gx = Einw_Loadcase_List.head ? std::max(85, widest + 50) : 85;
    int y = 42;
    for (const Einw_Loadcase* l = Einw_Loadcase_List.head; l; l = l->next, y += 17) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", l->number);
        Area_Add_Text(area, 22, y, number, bold, BLACK_CI, 1);
        Area_Add_Text(area, 35, y, Str_Trim_Right(l->name).c_str(), AREA_FONT_STANDARD, BLACK_CI, 0);
        char group[2] = {l->group_mode == 1 ? '-' : static_cast<char>('A' + l->group_letter - 1), '\0'};
        Area_Add_Text(area, gx + 8, y, group, AREA_FONT_STANDARD, BLACK_CI, 0);
        if (l->action) {
            const char* type = Einw_Get_Action_Type_Text(l->action->kind, l->action->category);
            char text[200];
            std::snprintf(text, sizeof text, "%d: %s (%s)", l->action->number, Str_Trim_Right(l->action->name).c_str(),
                          type ? type : "");
            Area_Add_Text(area, gx + 33, y, text, AREA_FONT_STANDARD, BLACK_CI, 0);
        } else {
            Area_Add_Text(area, gx + 33, y, "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)"_cp,
                          AREA_FONT_STANDARD, RED_CI, 0);
        }
    }
    const int bottom = Einw_Loadcase_List.head ? y - 13 : 46;
    Area_Add_Text(area, gx - 22, 22, "Gruppe", AREA_FONT_STANDARD, BLACK_CI, 0);
    Area_Add_Line(area, gx, 28, gx, bottom, BLACK_CI);
    Area_Add_Line(area, gx + 22, 12, gx + 22, bottom, BLACK_CI);
    Area_Add_Text(area, gx + 33, 22, "Einwirkungszuordnung", AREA_FONT_STANDARD, BLACK_CI, 0);
    static const char* const tags[5] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)", "(DIN 1045 '88)", "(DIN 1052 '88)"};
    if (Einw_Settings.view_norm >= 0 && Einw_Settings.view_norm <= 4)
        Area_Add_Text(area, gx + 343, 22, tags[Einw_Settings.view_norm], AREA_FONT_STANDARD, BLACK_CI, 0);
    return gx;
}

void Einw_Show_Loadcase_Overview() {
    const int width = NPIXEL_X <= 714 ? NPIXEL_X - 15 : 700;
    const int height = std::min(17 * Einw_Loadcase_List.count + 105, NPIXEL_Y - 15);
    Einw_Run_Area_Sheet(&Overview_Centre, width, height, "Übersicht über alle definierten Lastfälle"_cp,
                        [](int area) { Einw_Fill_Loadcase_Overview(area); });
}

void Einw_Forget_Overview_Place() { Overview_Centre = {false, 0, 0}; }
