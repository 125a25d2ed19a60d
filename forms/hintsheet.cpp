// The hint re-activation page: count of switched-off hints in words, the
// button that switches them on again, and the framed explanation.
#include "forms/hintsheet.h"

#include <cmath>
#include <cstdio>

#include "forms/areas/area.h"
#include "forms/widget.h"
#include "forms/widgetdraw.h"
#include "platform/cp437.h"
#include "platform/pixel.h"
#include "support/util.h"

int Hint_Reactivate_Request = 0;

namespace {

constexpr int kHints = 4;
constexpr int kButtonWidth = 212;
constexpr int kButtonHeight = 21;
constexpr int kFrameWidth = 365;

// Enabled flag of the button while no hint is switched off.
int Never_Enabled = 0;

// Left end that centres a block of the given width, halves away from zero.
int Centred(int width, int block) { return static_cast<int>(std::lround((width - block) / 2.0)); }

// Line centred in the page width by its label width in font 4096.
void Centred_Line(int width, int y, const char* text, bool shaded) {
    const int x = Centred(width, Measure_Label(text, WIDGET_FONT_STANDARD));
    if (shaded) Widget_Add_Shaded_Text(x, y, text, &Widget_Always_On);
    else Widget_Add_Sheet_Text(x, y, text, &Widget_Always_On);
}

}  // namespace

void Hint_Reactivation_Page(int area, Hint_Switches* switches, int width) {
    Widget_Select_Area(area);
    if (Hint_Reactivate_Request == 1 && switches)
        for (int& on : switches->on) on = 1;
    Hint_Reactivate_Request = 0;
    Widget_Font = WIDGET_FONT_STANDARD;

    int c = 0;
    if (switches)
        for (int on : switches->on) c += on == 0;
    const int dark_green = Nearest_Color_Index(0, 95, 0);

    char line[160];
    std::snprintf(line, sizeof line, "%s%s%s%s", "Von insgesamt ", Util_Count_Word(kHints),
                  " möglichen Programmhinweisen "_cp, c < 2 ? "ist" : "sind");
    Widget_Set_Color(BLACK_CI);
    Centred_Line(width, 50, line, false);
    Widget_Set_Color(dark_green);
    Centred_Line(width, 75, Util_Count_Word(c), true);
    Widget_Set_Color(BLACK_CI);
    Centred_Line(width, 100, "deaktiviert.", false);

    char label[64];
    std::snprintf(label, sizeof label, "%d %s wieder aktivieren", c, c < 2 ? "Hinweis" : "Hinweise");
    Area_Add_Bitmap_Button(area, Centred(width, kButtonWidth), 130, kButtonWidth, kButtonHeight,
                           "but_hinweise_reaktivieren.bmp", 0, Nearest_RGB_Color(255, 251, 240), 18,
                           label, 1, &Hint_Reactivate_Request,
                           c == 0 ? &Never_Enabled : &Widget_Always_On);

    const int x0 = Centred(width, kFrameWidth);
    Widget_Background = Nearest_RGB_Color(240, 240, 240);
    Widget_Fill_Rect(x0 - 3, 202, x0 + 362, 262);
    Widget_Text_Color = dark_green;
    Widget_Add_Line(x0 - 3, 202, x0 + 362, 202);
    Widget_Add_Line(x0 + 362, 202, x0 + 362, 262);
    Widget_Add_Line(x0 + 362, 262, x0 - 3, 262);
    Widget_Add_Line(x0 - 3, 262, x0 - 3, 202);
    Widget_Background = Nearest_RGB_Color(255, 251, 240);

    if (Widget_Area >= 0) {
        const char* heading = "Programmhinweise";
        Widget_Fill_Rect(x0 + 2, 210, x0 + 8 + Measure_Label(heading, Widget_Font), 193);
        Widget_Add_Shaded_Text(x0 + 5, 205, heading, &Widget_Always_On);
    }
    static const char* const kExplanation[] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_cp,
        "führen."_cp,
    };
    for (int i = 0; i < 4; ++i) Widget_Add_Small_Text(x0 + 5, 221 + 10 * i, kExplanation[i], &Widget_Always_On);
}
