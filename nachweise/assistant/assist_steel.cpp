// Steel-construction template of the load-structuring assistant: its
// answers, its question page and its generator.
#include "nachweise/assistant/assist_steel.h"

#include <cstdio>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_model.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

Assist_Steel_Answers_Record Assist_Steel_Answers;

namespace {

// The rows of this page are bold.
void Row(int area, int y, const char* label, int colour, double* field, int limit = ASSIST_PAGE_RIGHT) {
    Assist_Page_Row(area, y, label, ASSIST_BOLD, colour, field, limit);
}

void Build_Page(int area) {
    Assist_Steel_Answers_Record& a = Assist_Steel_Answers;
    const Assist_Page_Colours c = Assist_Colours();
    const int blue = c.blue, red = c.red;
    Assist_Page_Header(area);
    Row(area, 66, "ständige Lasten"_cp, BLACK_CI, &a.permanent);
    Row(area, 89, "allgemeine additive Verkehrslasten", blue, &a.general_traffic);
    Assist_Page_Label(area, 16, 112, "Anzahl unabhängiger Kranbahnen"_cp, ASSIST_FONT, blue, 224);
    Assist_Page_Field(area, 230, 112, &a.runways, "%1.0f");
    int last = 115;
    const int n = Assist_Lane_Count(a.runways);
    for (int k = 1; k <= n; ++k) {
        last = 133 + 18 * (k - 1);
        char text[48];
        std::snprintf(text, sizeof text, "alternative Stellungen Kranbahn %d", k);
        Row(area, last, text, blue, &a.positions[k - 1]);
    }
    const int L = last;
    Row(area, L + 21, "Dachlasten", blue, &a.weather.roof, 153);
    Assist_Page_Switch(area, 155, L + 21, blue, &a.weather.roof_alternative);
    Row(area, L + 39, "Schneelasten", blue, &a.weather.snow, 168);
    Assist_Page_Switch(area, 170, L + 39, blue, &a.weather.snow_alternative);
    Row(area, L + 57, "Windlasten", blue, &a.weather.wind, 153);
    Assist_Page_Switch(area, 155, L + 57, blue, &a.weather.wind_alternative);
    Row(area, L + 75, "Temperaturlasten", blue, &a.temperature);
    Row(area, L + 93, "Baugrundsetzungen", blue, &a.settlement);
    Row(area, L + 111, "Sonderlasten", red, &a.accidental);
    if (Assist_Imperfections_Offered()) {
        Area_Add_Line(area, 10, L + 123, 270, L + 123, BLACK_CI);
        Row(area, L + 141, "Imperfektionen", BLACK_CI, &a.imperfections);
    }
}

}  // namespace

void Assist_Reset_Steel_Answers() { Assist_Steel_Answers = Assist_Steel_Answers_Record{}; }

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
    Assist_Add_Roof_Snow_Wind(a.weather, "unterschiedliche Dachlast-Stellungen");
    Assist_Add_Block(a.temperature, "Temperatur", 2, 9, "Temperatur (%d)", nullptr);
    Assist_Add_Block(a.settlement, "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)", nullptr);
    Assist_Add_Block(a.accidental, "Sonderlasten", 6, 11, "Sonderlast (%d)", "unterschiedliche Sonderlasten");
    Assist_Add_Imperfections(a.imperfections);
    Assist_End_Run(2);
}
