// The layout check sees what a page draws itself into a sheet's scrollable
// area: a unit over its field, drop-downs that overlap, a text cut at the
// area's right edge, a text editor over the picture above it; a sound page
// gives no fault.
#include <functional>
#include <string>
#include <vector>

#include "area_screen.h"
#include "forms/areas/area.h"
#include "platform/cp437.h"
#include "platform/layoutcheck.h"
#include "platform/propsheet.h"

namespace {

using AreaLayout = AreaScreen;

double Width_Value = 12.5;
int Selected = 0, On = 1;
const Area_Choice_Entry Entries[] = {{BLACK_CI, "A"}, {BLACK_CI, "B"}};
char Editor_Text[64] = "Anmerkung\n";

TEST_F(AreaLayout, PagesDrawnIntoAnAreaAreChecked) {
    struct Case {
        const char* name;
        std::function<void(int)> build;
        const char* fault;  // part of the one fault line (UTF-8), nullptr: none
    };
    const std::string long_text(80, 'W');
    const Case cases[] = {
        {"sound page",
         [](int a) {
             Area_Add_Text(a, 10, 30, "Breite", FONT_STANDARD, BLACK_CI, 0);
             Area_Add_Number_Field(a, 80, 30, &Width_Value, "%5.1f", FONT_STANDARD, BLACK_CI, &On);
             Area_Add_Text(a, 160, 30, "cm", FONT_STANDARD, BLACK_CI, 0);
             Area_Add_Choice_Field(a, 20, 70, Entries, FONT_STANDARD, 2, 2, &Selected, &On);
             Area_Add_Choice_Field(a, 120, 70, Entries, FONT_STANDARD, 2, 2, &Selected, &On);
             Area_Add_Bitmap(a, "UComment.bmp", 14, 100, 75, 165, WHITE_CI);
             Area_Add_Text_Editor(a, 5, 175, 300, 240, Editor_Text, 63, BLACK_CI, WHITE_CI, 0, &On);
         },
         nullptr},
        // The unit's first letter lies on the field's value.
        {"unit over its field",
         [](int a) {
             Area_Add_Number_Field(a, 80, 30, &Width_Value, "%5.1f", FONT_STANDARD, BLACK_CI, &On);
             Area_Add_Text(a, 90, 30, "mm", FONT_STANDARD, BLACK_CI, 0);
         },
         "Text \"mm\""},
        // The second drop-down starts 10 pixels after the first: on its arrow.
        {"drop-downs overlap",
         [](int a) {
             Area_Add_Choice_Field(a, 20, 70, Entries, FONT_STANDARD, 2, 2, &Selected, &On);
             Area_Add_Choice_Field(a, 30, 70, Entries, FONT_STANDARD, 2, 2, &Selected, &On);
         },
         "Auswahlfeld \"A\""},
        // 80 capital letters are far wider than the area of 380 pixels.
        {"text past the right edge",
         [long_text](int a) { Area_Add_Text(a, 10, 30, long_text.c_str(), FONT_STANDARD, BLACK_CI, 0); },
         "am rechten Rand des Bereichs"},
        // The editor starts 10 pixels above the picture's foot.
        {"editor over the picture",
         [](int a) {
             Area_Add_Bitmap(a, "UComment.bmp", 14, 5, 75, 70, WHITE_CI);
             Area_Add_Text_Editor(a, 5, 60, 300, 240, Editor_Text, 63, BLACK_CI, WHITE_CI, 0, &On);
         },
         "Texteditor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Seite", 5, 1);
        const int area = Area_Create(110, 140, 490, 390, 0, 0);
        ASSERT_GE(area, 0);
        c.build(area);
        Area_Update(area);
        Activate_Prop_Sheet();
        std::string all;
        for (const std::string& f : Sheet_Layout_Faults()) all += cp437::To_Utf8(f) + "\n";
        if (c.fault) {
            EXPECT_NE(all.find(c.fault), std::string::npos) << all;
        } else {
            EXPECT_EQ(all, "");
        }
        Area_Delete(area);
        Undefine_Prop_Sheet();
    }
}

}  // namespace
