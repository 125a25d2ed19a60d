// The utilisation tab of the main sheet and the error box: rows of checks
// with their utilisation in per cent and a bar of 200 pixels, the overall
// utilisation, and the framed text of an analysis error.
#include "panel/screens/utilisation_page.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/areas/area.h"
#include "forms/widget.h"
#include "annex/nad_current.h"
#include "annex/nad_project.h"
#include "catalogues/vm_annex.h"
#include "panel/analysis.h"
#include "panel/check_kinds.h"
#include "panel/fastener_spacing.h"
#include "panel/paneldata.h"
#include "panel/projfile.h"
#include "panel/racking.h"
#include "panel/screens/ribs_pages.h"
#include "panel/verdict.h"
#include "platform/cp437.h"
#include "platform/fontcodes.h"
#include "platform/message.h"
#include "platform/pixel.h"
#include "panel/screens/screen_run.h"

namespace {

// Font codes of the page: standard, bold standard, the plain font 0 and its
// bold form.
constexpr int FONT_BOLD = FONT_STANDARD | FONT_FLAG_BOLD;
constexpr int FONT_PLAIN = 0;
constexpr int FONT_PLAIN_BOLD = FONT_FLAG_BOLD;
constexpr int RIGHT_ALIGNED = 1;

// Columns of the page: names, separator, per cent (right edge), bar.
constexpr int NAME_X = 147;
constexpr int SEPARATOR_X = 497;
constexpr int PERCENT_X = 538;
constexpr int BAR_X1 = 545;
constexpr int BAR_X2 = 745;
constexpr int BAR_LENGTH = 200;
constexpr int ROW_PITCH = 20;
// Lines of the notices above the table.
constexpr int NOTICE_PITCH = 20;
constexpr int NOTICE_GAP = 4;  // between two notices

// Bar colours; the background entry is 0 until the table is made.
struct Bar_Colours {
    int background;
    int frame;
    int overflow;
    int lines[10];
};
Bar_Colours Bar = {};

// Error box colours; the green entry is 0 until they are made.
int Error_Red = 0;
int Error_Green = 0;

void Make_Bar_Colours() {
    if (Bar.background) return;
    static const int greens[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
    Bar.frame = Nearest_RGB_Color(120, 120, 120);
    Bar.overflow = Nearest_RGB_Color(255, 0, 0);
    for (int k = 0; k < 10; ++k) Bar.lines[k] = Nearest_RGB_Color(0, greens[k], 0);
    Bar.background = Nearest_RGB_Color(220, 220, 220);
}

void Make_Error_Colours() {
    if (Error_Green) return;
    Error_Red = Nearest_Color_Index(250, 0, 0);
    Error_Green = Nearest_RGB_Color(196, 236, 176);
}

// "%.0f%%" of 100 u.
void Percent_Text(double u, char* out, int size) { std::snprintf(out, size, "%.0f%%", 100.0 * u); }

// The per cent of a row (in bold for the total), right-aligned at
// PERCENT_X inside its column, one pixel clear of the column's line. The
// value decides the text: its rounded per cent up to 999 %, ">999%" from
// 1000 % on (and for a value that is not a number). The text is never
// changed to fit: a font too wide for the column gives way to the smaller
// one (the bold total's "117%" in the small bold font where the bold one
// is too wide).
void Add_Percent(int area, int y, double u, bool bold) {
    char text[400];
    if (100.0 * u < 999.5) Percent_Text(u, text, sizeof text);
    else std::snprintf(text, sizeof text, "%s", ">999%");
    const int fonts[2] = {bold ? FONT_PLAIN_BOLD : FONT_PLAIN, bold ? (FONT_SMALL | FONT_FLAG_BOLD) : FONT_SMALL};
    int font = fonts[0];
    if (Measure_Label(text, font) > PERCENT_X - SEPARATOR_X - 2) font = fonts[1];
    Area_Add_Text(area, PERCENT_X, y, text, font, BLACK_CI, RIGHT_ALIGNED);
}

}  // namespace

int Utilisation_Bar_Length(double u) {
    // A value that is not a number, or one too large for the pixel count,
    // shows as overflow rather than as an undefined length.
    if (std::isnan(u) || u * BAR_LENGTH >= BAR_LENGTH + 1) return BAR_LENGTH + 1;
    if (u <= 0.0) return 0;
    return static_cast<int>(u * BAR_LENGTH);
}

void Draw_Utilisation_Bar(int area, int y, double u, bool failed) {
    Make_Bar_Colours();
    Area_Add_Rectangle(area, BAR_X1, y - 9, BAR_X2, y, Bar.background);
    Area_Add_Line(area, BAR_X1, y - 9, BAR_X2, y - 9, Bar.frame);
    Area_Add_Line(area, BAR_X1, y, BAR_X2, y, Bar.frame);
    Area_Add_Line(area, BAR_X2 + 1, y - 9, BAR_X2 + 1, y, Bar.frame);
    Area_Add_Line(area, BAR_X1 - 1, y - 9, BAR_X1 - 1, y, Bar.frame);
    const int length = Utilisation_Bar_Length(u);
    if (length > BAR_LENGTH) {
        Area_Add_Rectangle(area, BAR_X1, y - 8, BAR_X2, y - 1, Bar.overflow);
        Area_Add_Text(area, BAR_X1 + 2, y - 2, "xxxxxxxxxxxxxxxxxxxxxxxxx", FONT_PLAIN, WHITE_CI, 0);
        return;
    }
    if (failed) {
        if (length > 0) Area_Add_Rectangle(area, BAR_X1, y - 8, BAR_X1 + length, y - 1, Bar.overflow);
        return;
    }
    for (int k = 0; k < 10; ++k)
        Area_Add_Line(area, BAR_X1, y - 9 + k, BAR_X1 + length, y - 9 + k, Bar.lines[k]);
}

// The framed box of two lines centred on (x, y): the fault in bold, under
// it what to mend.
void Draw_Notice_Box(int area, int x, int y, const char* text, const char* input) {
    if (!input) input = "";
    const int w = std::max(Measure_Label(text, FONT_BOLD), Measure_Label(input, FONT_STANDARD));
    Make_Error_Colours();
    const int x0 = x - w / 2;
    Area_Add_Rectangle(area, x0 - 15, y - 19, x0 + w + 15, y + 31, Error_Red);
    Area_Add_Rectangle(area, x0 - 10, y - 14, x0 + w + 10, y + 26, Error_Green);
    Area_Add_Text(area, x0, y, text, FONT_BOLD, BLACK_CI, 0);
    Area_Add_Text(area, x0, y + 20, input, FONT_STANDARD, BLACK_CI, 0);
}

int Draw_Error_Box(int area, int x, int y, int code) {
    if (code == 0) return 0;
    // The analysis's own codes and those of the connection design, with the
    // input to mend.
    const char* text = Panel_Get_Error_Text(Panel_Screens_Run(), code);
    if (!text) text = "";
    const char* input = Panel_Get_Error_Input(Panel_Data, code);
    if (area < 0) {
        Init_Message();
        Set_Message_Title("Fehler");
        Fill_Message(text);
        if (input) Fill_Message(input);
        Draw_Message();
        return code;
    }
    Draw_Notice_Box(area, x, y, text, input);
    return code;
}

// The words of the text on lines no wider than width pixels in the font (a
// word wider than that stands alone on its line).
std::vector<std::string> Wrapped_Lines(const std::string& text, int font, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && Measure_Label(longer.c_str(), font) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The heading band with the design code and the parameter set in force,
// then the notices above the table, each wrapped to the page's width: a
// damaged read, why the chosen annex is not in force, and the annex the
// project asked for when it is not installed. Returns how far the table
// moves down to make room for them (0 when they fit above it).
static int Draw_Page_Head(int area, int x, int y, int width_limit) {
    if (!Page_Colours.background) Init_Page_Colours(area);
    Area_Clear(area);
    Area_Add_Rectangle(area, x + 1, y, width_limit, y + 49, Page_Colours.options);
    Area_Add_Text(area, NAME_X, y + 29, "Nachweise", FONT_BOLD, BLACK_CI, 0);
    const int code_x = NAME_X + Measure_Label("Nachweise", FONT_BOLD) + 8;
    if (Vm_Annex_EC5) {
        char line[160];
        std::snprintf(line, sizeof line, "nach DIN EN 1995, %s", NAD_Get_Document_Name());
        Area_Add_Text(area, code_x, y + 29, line, FONT_STANDARD, BLACK_CI, 0);
    } else {
        Area_Add_Text(area, code_x, y + 29, "nach DIN 1052", FONT_STANDARD, BLACK_CI, 0);
    }
    std::vector<std::string> notices;
    if (Panel_Screens_Run().project_file.damaged) notices.push_back(Project_File_Damage_Notice(Panel_Screens_Run()));
    if (Vm_Annex_EC5 && !NAD_Chosen_Annex_In_Force()) notices.push_back(NAD_Get_Not_In_Force_Reason());
    if (Vm_Annex_EC5 && *NAD_Project_Missing_Annex_Notice()) notices.push_back(NAD_Project_Missing_Annex_Notice());
    // The page area ends 13 pixels left of the screen's edge, 9 pixels in.
    const int width = width_limit - NAME_X - 32;
    int line_y = y + 80, last = y;
    for (const std::string& notice : notices) {
        Make_Error_Colours();
        for (const std::string& line : Wrapped_Lines(notice, FONT_BOLD, width)) {
            Area_Add_Text(area, NAME_X, line_y, line.c_str(), FONT_BOLD, Error_Red, 0);
            last = line_y;
            line_y += NOTICE_PITCH;
        }
        line_y += NOTICE_GAP;
    }
    // The table's column line starts at y + 123, 19 pixels below the
    // second notice's line: below the last one.
    return std::max(0, last + 19 - (y + 123));
}

void Draw_Utilisation_Results(int area, int x, int y, int width_limit, int height_limit, int code,
                              double total) {
    y += Draw_Page_Head(area, x, y, width_limit);
    // A spacing or edge-distance problem, or a panel narrower than H/4,
    // fails the racking check by its rule; every check was computed and is
    // shown.
    const bool given = Panel_Verdict_Reason(Panel_Screens_Run()) == PANEL_VERDICT_GIVEN;
    const bool spacing = code == PANEL_ERROR_SPACING && Panel_Data.results.spacing_fault.code != 0 && given;
    const bool narrow = (code == PANEL_ERROR_SPACING || code == PANEL_ERROR_MIN_WIDTH) &&
                        Panel_Data.results.width_fault != 0 && given;
    if (code != 0 && !spacing && !narrow) {
        Draw_Error_Box(area, (x + width_limit) / 2, (y + height_limit) / 2, code);
        Area_Update(area);
        return;
    }

    Area_Add_Text(area, NAME_X, y + 138, "Teilnachweis", FONT_BOLD, BLACK_CI, 0);
    Area_Add_Text(area, BAR_X1 - 1, y + 138, "Ausnutzung", FONT_BOLD, BLACK_CI, 0);
    Area_Add_Line(area, NAME_X, y + 148, BAR_X2, y + 148, BLACK_CI);
    Area_Add_Line(area, SEPARATOR_X, y + 123, SEPARATOR_X, y + 148, BLACK_CI);

    const Check_List& list = Panel_Data.check_list;
    // The list holds at most PANEL_CHECKS entries whatever its count says.
    const int count = list.count < 0 ? 0 : (list.count > PANEL_CHECKS ? PANEL_CHECKS : list.count);
    int r = y + 168;
    for (int i = 0; i < count; ++i) {
        char name[PANEL_CHECK_NAME + 1];
        std::snprintf(name, sizeof name, "%.*s", PANEL_CHECK_NAME, list.names[i]);
        Area_Add_Text(area, NAME_X, r, name, FONT_STANDARD, BLACK_CI, 0);
        Area_Add_Line(area, SEPARATOR_X, r - 20, SEPARATOR_X, r, BLACK_CI);
        assert(std::isfinite(list.utilisations[i]));
        // The entry's kind by its code, whatever its place in the list (a
        // code no kind has gets no kind's rules). A check the panel does
        // not have says so where its bar would stand (the word is wider than
        // the per cent column).
        const int kind = list.codes[i];
        const bool known = kind >= 0 && kind < PANEL_CHECK_KINDS;
        if (known && !Panel_Check_Applies(Panel_Data, kind)) {
            Area_Add_Text(area, BAR_X1 + 2, r, "entfällt"_cp, FONT_PLAIN, BLACK_CI, 0);
            r += ROW_PITCH;
            continue;
        }
        Add_Percent(area, r, list.utilisations[i], false);
        // The check the rule fails says so beside its bar, in red.
        const bool failed_by_rule =
            (spacing || narrow) && known && Panel_Check_Kinds[kind].failed_by_layout_rules;
        Draw_Utilisation_Bar(area, r, list.utilisations[i], failed_by_rule);
        if (failed_by_rule) {
            Make_Error_Colours();
            const char* why = spacing ? "nicht erfüllt (Abstände)"_cp : "nicht erfüllt (Tafelbreite)"_cp;
            Area_Add_Text(area, BAR_X2 + 10, r, why, FONT_BOLD, Error_Red, 0);
        }
        r += ROW_PITCH;
    }
    Area_Add_Line(area, NAME_X, r - 5, BAR_X2, r - 5, BLACK_CI);
    Area_Add_Line(area, SEPARATOR_X, r - 25, SEPARATOR_X, r + 25, BLACK_CI);
    Area_Add_Text(area, NAME_X, r + 20, "Gesamtnachweis", FONT_BOLD, BLACK_CI, 0);
    assert(std::isfinite(total));
    Add_Percent(area, r + 20, total, true);
    // A panel that fails by a rule is not shown green as a whole.
    Draw_Utilisation_Bar(area, r + 20, total, spacing || narrow);
    // Below the totals: the rule that fails the panel whatever its
    // utilisations, and a serviceability check that was not made.
    int note_y = r + 50;
    if (spacing || narrow) {
        Make_Error_Colours();
        Area_Add_Text(area, NAME_X, note_y, "Nachweis nicht erfüllt:"_cp, FONT_BOLD, Error_Red, 0);
        char reason[240];
        if (spacing) {
            Spacing_Fault_Text(Panel_Data.results.spacing_fault, reason, sizeof reason);
            note_y += ROW_PITCH;
            Area_Add_Text(area, NAME_X, note_y, reason, FONT_STANDARD, Error_Red, 0);
        }
        if (narrow) {
            Minimum_Width_Text(Panel_Data, reason, sizeof reason);
            note_y += ROW_PITCH;
            Area_Add_Text(area, NAME_X, note_y, reason, FONT_STANDARD, Error_Red, 0);
        }
        note_y += ROW_PITCH + 10;
    }
    if (!Panel_Data.results.sls_deformation_done)
        Area_Add_Text(area, NAME_X, note_y, UTILISATION_SLS_NOT_CHECKED, FONT_BOLD, BLACK_CI, 0);
    Area_Update(area);
}

void Draw_No_Verdict(int area, int x, int y, int width_limit, int height_limit, int reason) {
    Draw_Page_Head(area, x, y, width_limit);
    Draw_Notice_Box(area, (x + width_limit) / 2, (y + height_limit) / 2, Panel_No_Verdict_Text(Panel_Screens_Run(), reason),
                    Panel_No_Verdict_Input(Panel_Screens_Run(), reason));
    Area_Update(area);
}

void Draw_Utilisation_Page(int area, int x, int y, int width_limit, int height_limit) {
    // The page shows the panel as it stands: analysed at every drawing.
    const int code = Analyse_Panel(Panel_Screens_Run());
    const double total = Panel_Screens_Run().checks.total;
    // No verdict (nothing was checked, or the project was read damaged):
    // say why rather than show bars.
    // A spacing fault with data read whole still gives the verdict "nicht
    // erfüllt"; data read as damaged give none, whatever the code.
    const int reason = Panel_Verdict_Reason(Panel_Screens_Run());
    if (reason != PANEL_VERDICT_GIVEN && (code == 0 || !Panel_Verdict_Words_Allowed(Panel_Screens_Run()))) {
        Draw_No_Verdict(area, x, y, width_limit, height_limit, reason);
        return;
    }
    Draw_Utilisation_Results(area, x, y, width_limit, height_limit, code, total);
}

void Utilisation_Forget_Colours() {
    Bar = {};
    Error_Red = Error_Green = 0;
}
