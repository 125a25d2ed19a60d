// The actions library's sheets that show one view area.
#include "nachweise/actions/einw_sheet.h"

#include "forms/areas/area.h"
#include "platform/events.h"
#include "platform/pixel.h"
#include "platform/propsheet.h"
#include "platform/sheetextra.h"

void Einw_Run_Area_Sheet(Einw_Sheet_Centre* centre, int width, int height, const char* title,
                         void (*fill)(int area)) {
    constexpr int CODE_BREAK = 500;
    if (!centre->set) {
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
        centre->set = true;
    }
    const int buffering = pxBuff(-1);
    int x1 = centre->x - width / 2, y1 = centre->y - height / 2;
    int x2 = x1 + width, y2 = y1 + height;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre->x = (x1 + x2) / 2;
    centre->y = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 6, 1);
    Set_Windows_Break_Button(CODE_BREAK);
    const int area = Area_Create(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
    if (area >= 0 && fill) fill(area);
    Activate_Prop_Sheet();
    if (area >= 0) Area_Update(area);
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (Wt_Frame_Closed() || code == CODE_BREAK || code == -1) break;
    }
    if (area >= 0) Area_Delete(area);
    Undefine_Prop_Sheet();
    centre->x += dx;
    centre->y += dy;
}
