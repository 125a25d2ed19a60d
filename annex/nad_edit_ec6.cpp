// The EN 1996 editor page.
#include "annex/nad_edit_ec6.h"

#include "annex/nad_ec6_tables.h"
#include "annex/nad_edit_frame.h"
#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

namespace {

NAD_Edit_Frame Frame{};
int Open = 1;

int Factor_Row(int area, int y, const char* explanation, double* value) {
    NAD_Frame_Number(area, 106, y, value, "%5.2f", &Frame.editable, NAD_VALUE_DIVISOR);
    NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y, explanation);
    return NAD_Draw_EC6_Editor_Row(area, y, 18, "", "", "", NAD_FONT_SMALL);
}

}  // namespace

int NAD_Draw_EC6_Editor_Row(int area, int y, int h, const char* clause, const char* parameter,
                            const char* explanation, int font) {
    NAD_Frame_Set_Statics(&Frame);
    return NAD_Frame_Row(area, &Frame, NAD_ROW_EC2, y, h, clause, parameter, explanation, font);
}

int NAD_Edit_EC6(int area, NAD_EC6_Params* part, int editable) {
    NAD_Set_EC6_Row_Flags();
    const int a = NAD_EC6_Row_Flags[0], b = NAD_EC6_Row_Flags[1];
    if (!NAD_Frame_Begin(area, &Frame, editable)) return 0;
    if (part && NAD_Frame_Header(area, &Frame, 7, "EN 1996-1-1 (Eurocode 6)", &Open)) {
        int y = NAD_Frame_Column_Heading(area, NAD_Draw_EC6_Editor_Row, 39, 11);
        if (a) {
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, 75, "Materialsicherheitsbeiwerte");
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, 86, "im Grenzzustand der Tragfähigkeit"_cp);
            y = NAD_Draw_EC6_Editor_Row(area, y, 23, "2.4.3", "", "", NAD_FONT_STANDARD);
            NAD_Frame_Symbol(area, 127, 103, "\xC0", "M");
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, 109, "Bemessungssituation:");
            Area_Add_Line(area, 67, 110, 186, 110, Frame.line_colour);
            y = NAD_Draw_EC6_Editor_Row(area, y, 24, "(1)", "", "", NAD_FONT_STANDARD);
            y = Factor_Row(area, y, "ständig und vorübergehend"_cp, &part->gamma_m_persistent);
            if (b) {
                y = Factor_Row(area, y, "außergewöhnlich"_cp, &part->gamma_m_accidental);
                y = Factor_Row(area, y, "Erdbeben", &part->gamma_m_seismic);
            }
            y = NAD_Draw_EC6_Editor_Row(area, y, 7, "", "", "", NAD_FONT_STANDARD);
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y - 5, "Materialsicherheitsbeiwert");
            NAD_Frame_Later_Small(area, NAD_COLUMN_EXPLANATION, y + 6, "im Grenzzustand der Gebrauchstaugl.");
            NAD_Frame_Number(area, 106, y, &part->gamma_m_sls, "%5.2f", &Frame.editable, NAD_VALUE_DIVISOR);
            y = NAD_Draw_EC6_Editor_Row(area, y, 23, "2.4.4", "", "", NAD_FONT_STANDARD);
            NAD_Draw_EC6_Editor_Row(area, y, 7, "", "", "", NAD_FONT_STANDARD);
        }
    }
    NAD_Frame_Flush(area);
    Area_Update(area);
    return 1;
}
