// Steel-construction template of the load-structuring assistant: its
// answers, its question page and its generator.
#include "nachweise/lasi_steel.h"

#include <cstdio>

#include "forms/areas/area.h"
#include "nachweise/einw_model.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

Assist_Steel_Answers_Record Assist_Steel_Answers;

namespace {

constexpr int FONT = AREA_FONT_STANDARD;
constexpr int BOLD = AREA_FONT_STANDARD | AREA_FONT_BOLD;
constexpr int RIGHT = 276;  // the content's right edge beside the slider
int Editable = 1;

struct Reset_At_Start {
    Reset_At_Start() { Assist_Reset_Steel_Answers(); }
} Reset_Now;

void Row(int area, int y, const char* label, int colour, double* field, int limit = RIGHT) {
    Assist_Page_Label(area, 60, y, label, BOLD, colour, limit);
    Area_Add_Number_Field(area, 16, y, field, "%3.0f", FONT, BLACK_CI, &Editable);
}

void Build_Page(int area) {
    Assist_Steel_Answers_Record& a = Assist_Steel_Answers;
    const int blue = Nearest_Color_Index(0, 0, 220);
    const int red = Nearest_Color_Index(220, 0, 0);
    Assist_Page_Header(area);
    Row(area, 66, "ständige Lasten"_cp, BLACK_CI, &a.permanent);
    Row(area, 89, "allgemeine additive Verkehrslasten", blue, &a.general_traffic);
    Assist_Page_Label(area, 16, 112, "Anzahl unabhängiger Kranbahnen"_cp, FONT, blue, 224);
    Area_Add_Number_Field(area, 230, 112, &a.runways, "%1.0f", FONT, BLACK_CI, &Editable);
    int last = 115;
    const int n = Assist_Lane_Count(a.runways);
    for (int k = 1; k <= n; ++k) {
        last = 133 + 18 * (k - 1);
        char text[48];
        std::snprintf(text, sizeof text, "alternative Stellungen Kranbahn %d", k);
        Row(area, last, text, blue, &a.positions[k - 1]);
    }
    const int L = last;
    Row(area, L + 21, "Dachlasten", blue, &a.roof, 153);
    Area_Add_Check_Box(area, 155, L + 21, "alternativ", FONT, blue, &a.roof_alternative, &Editable);
    Row(area, L + 39, "Schneelasten", blue, &a.snow, 168);
    Area_Add_Check_Box(area, 170, L + 39, "alternativ", FONT, blue, &a.snow_alternative, &Editable);
    Row(area, L + 57, "Windlasten", blue, &a.wind, 153);
    Area_Add_Check_Box(area, 155, L + 57, "alternativ", FONT, blue, &a.wind_alternative, &Editable);
    Row(area, L + 75, "Temperaturlasten", blue, &a.temperature);
    Row(area, L + 93, "Baugrundsetzungen", blue, &a.settlement);
    Row(area, L + 111, "Sonderlasten", red, &a.accidental);
    if (Assist_Imperfections_Offered()) {
        Area_Add_Line(area, 10, L + 123, 270, L + 123, BLACK_CI);
        Row(area, L + 141, "Imperfektionen", BLACK_CI, &a.imperfections);
    }
}

}  // namespace

void Assist_Reset_Steel_Answers() {
    Assist_Steel_Answers = Assist_Steel_Answers_Record{};
    for (double& p : Assist_Steel_Answers.positions) p = 10.0;
    Assist_Steel_Answers.roof_alternative = 1;
    Assist_Steel_Answers.snow_alternative = 1;
    Assist_Steel_Answers.wind_alternative = 1;
}

void Assist_Page_Steel_DIN18800(int area, int build) {
    Assist_Steel_Answers_Record& a = Assist_Steel_Answers;
    const int rows = Assist_Lane_Count(a.runways);
    if (!build && rows == a.runways_shown) return;
    if (!build) Area_Clear(area);
    a.runways_shown = rows;
    Build_Page(area);
    if (!build) Area_Update(area);
}

void Assist_Generate_Steel_DIN18800() {
    const Assist_Steel_Answers_Record& a = Assist_Steel_Answers;
    Assist_Begin_Run();
    Assist_Add_Block(a.permanent, "ständige Lasten"_cp, 1, 1, "Eigengewicht (%d)", nullptr);
    Assist_Add_Block(a.general_traffic, "allg. Verkehrslasten    ", 2, 3, "Verkehr (%d)", nullptr);
    const int runways = Assist_Lane_Count(a.runways);
    for (int k = 1; k <= runways; ++k) {
        const int count = Assist_Count(a.positions[k - 1]);
        if (count <= 0) continue;
        char name[48];
        std::snprintf(name, sizeof name, "Kranbahn %d", k);
        Einw_Action* action = Assist_Add_Action(name, 2, 11);
        if (!action) break;
        std::snprintf(name, sizeof name, "alt. Stellungen Kranbahn %d", k);
        Einw_Folder* folder = Assist_Add_Folder(name, action, EINW_FOLDER_ALTERNATIVE);
        if (!folder) break;
        Assist_Add_Loadcases(action, folder, count, "Kranbahn (%d/%d)", k, true, 0);
    }
    Assist_Add_Block(a.roof, "Dachlasten", 2, 6, "Dachlast (%d)",
                     a.roof_alternative ? "unterschiedliche Dachlast-Stellungen" : nullptr);
    Assist_Add_Block(a.snow, "Schneelasten", 2, 7, "Schneelast (%d)",
                     a.snow_alternative ? "unterschiedliche Schneefelder" : nullptr);
    Assist_Add_Block(a.wind, "Windlasten", 2, 8, "Windlast (%d)",
                     a.wind_alternative ? "unterschiedliche Windrichtungen" : nullptr);
    Assist_Add_Block(a.temperature, "Temperatur", 2, 9, "Temperatur (%d)", nullptr);
    Assist_Add_Block(a.settlement, "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)", nullptr);
    Assist_Add_Block(a.accidental, "Sonderlasten", 6, 11, "Sonderlast (%d)", "unterschiedliche Sonderlasten");
    Assist_Add_Imperfections(a.imperfections);
    Assist_End_Run(2);
}
