// A page of the main sheet run on its own, as the main sheet runs it: a
// full-screen sheet with the page area at (9, 55) and an escape area over
// it, the page built before every event and the area's editing loop after
// it, until the event script ends. What the page asked for (the dialog
// requests) is collected, and the last built page can be looked at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/areas/area_edit.h"
#include "main_screen_fixture.h"
#include "panel/analysis.h"
#include "panel/screens/main_sheet.h"
#include "platform/propsheet.h"
#include "tests/panel/test_run.h"

namespace panel_test {

// A content point of the page area as a script line ("click 120 300").
inline std::string Page_At(const char* command, int x, int y) {
    return std::string(command) + " " + std::to_string(x + 9) + " " + std::to_string(y + 55) + "\n";
}

// Requests raised by the events of one run, in order (0 entries are not
// kept).
struct Page_Requests {
    std::vector<int> fastener;
    std::vector<int> free_material;
};

// Runs the page builder on the script, normalising the panel before every
// building as the main sheet does after every event. inspect, when given,
// sees the area after the last building of the page. Returns the requests
// raised.
inline Page_Requests Run_Page(const std::function<void(int area)>& build, const std::string& script,
                              const std::function<void(int area)>& inspect = nullptr) {
    constexpr int PAGE_EVENT = 100;
    Page_Requests seen;
    Fastener_Request[0] = Fastener_Request[1] = 0;
    Free_Material_Request = 0;
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 220, 1);
    Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 13, 0, PAGE_EVENT);
    const int area = Area_Create(9, 55, NPIXEL_X - 14, NPIXEL_Y - 13, 0, 0);
    Activate_Prop_Sheet();
    Area_Set_Activity(area, 1);
    EXPECT_EQ(Wt_Load_Event_Script_Text("wait 50\n" + script, "page"), 0);
    for (;;) {
        Area_Clear(area);
        Normalise_Panel_Data(Test_Run());
        build(area);
        if (Edit_Prop_Sheet() != PAGE_EVENT || Wt_Frame_Closed()) break;
        if (!Area_Handle_Event(area)) continue;
        for (int s = 0; s < 2; ++s) {
            if (Fastener_Request[s]) seen.fastener.push_back(Fastener_Request[s]);
            Fastener_Request[s] = 0;
        }
        if (Free_Material_Request) seen.free_material.push_back(Free_Material_Request);
        Free_Material_Request = 0;
    }
    if (inspect) {
        Area_Clear(area);
        Normalise_Panel_Data(Test_Run());
        build(area);
        inspect(area);
    }
    Area_Delete(area);
    if (!Wt_Frame_Closed()) Undefine_Prop_Sheet();
    return seen;
}

// The items of the area of a kind, in order.
inline std::vector<const Area_Item*> Items_Of(int area, int kind) {
    std::vector<const Area_Item*> out;
    const Area* a = Area_Get(area);
    for (const Area_Item* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == kind) out.push_back(it);
    return out;
}

// The first item of the kind bound to the variable (state, number or text),
// or NULL.
inline const Area_Item* Item_Bound_To(int area, int kind, const void* variable) {
    for (const Area_Item* it : Items_Of(area, kind))
        if (it->state == variable || it->number == variable || it->text == variable) return it;
    return nullptr;
}

// 1 when a text item shows exactly the text.
inline bool Shows_Text(int area, const std::string& text) {
    for (const Area_Item* it : Items_Of(area, AREA_TEXT))
        if (it->text && text == it->text) return true;
    for (const Area_Item* it : Items_Of(area, AREA_CHECK_BOX))
        if (it->text && text == it->text) return true;
    return false;
}

}  // namespace panel_test
