// The colour table the main sheet's pages share.
#include "panel/screens/ribs_pages.h"

#include "forms/areas/area.h"
#include "platform/pixel.h"

Page_Colour_Table Page_Colours = {};

void Init_Page_Colours(int area) {
    const int background = Area_Get_Background(area);
    Page_Colours.disabled = Nearest_RGB_Color(190, 190, 190);
    Page_Colours.head_1 = Nearest_RGB_Color(237, 230, 201);
    Page_Colours.head_2 = Nearest_RGB_Color(230, 213, 183);
    Page_Colours.body_1 = Nearest_RGB_Color(245, 243, 226);
    Page_Colours.body_2 = Nearest_RGB_Color(240, 230, 213);
    Page_Colours.options = Nearest_RGB_Color(255, 240, 206);
    Page_Colours.warning = Nearest_RGB_Color(200, 43, 43);
    // The background marks the table as made: an area without one (-1)
    // gives the sheet background.
    Page_Colours.background = background > 0 ? background : GetRWBColor(-1);
}

void Forget_Page_Colours() { Page_Colours = {}; }
