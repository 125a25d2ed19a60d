// The form toolkit's module state every test of a program that links it
// starts from: no ranges or status text of number fields, the colour
// indices and settings the areas and the icon bar look up once per run
// looked up anew (a test may have started the screen anew, with a new
// palette), and the comment sheet opening centred on the screen. One file of each such test program includes this header.
#pragma once

#include "forms/areas/area.h"
#include "forms/areas/area_draw.h"
#include "forms/areas/area_hover.h"
#include "forms/areas/area_popup.h"
#include "forms/areas/area_ranges.h"
#include "forms/comment_sheet.h"
#include "forms/iconbar.h"
#include "kit/state.h"

inline const bool Kit_Forms_State_Registered =
    Kit_Forget_Before_Each_Test(Area_Forget_All_Ranges) && Kit_Forget_Before_Each_Test(Area_Clear_Status) &&
    Kit_Forget_Before_Each_Test(Area_Forget_Lookups) && Kit_Forget_Before_Each_Test(Area_Draw_Forget_Colours) &&
    Kit_Forget_Before_Each_Test(Area_Hover_Forget_Colours) && Kit_Forget_Before_Each_Test(Popup_Forget_Colours) &&
    Kit_Forget_Before_Each_Test(Iconbar_Forget_Colours) && Kit_Forget_Before_Each_Test(Comment_Sheet_Forget_Place);
