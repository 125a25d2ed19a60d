// Building template of the load-structuring assistant: its answers, its
// question page and its generator.
#include "nachweise/assistant/assist_building.h"

#include <cstdio>

#include "forms/areas/area.h"
#include "nachweise/actions/einw_model.h"
#include "platform/cp437.h"
#include "platform/pixel.h"

Assist_Building_Answers_Record Assist_Building_Answers;

namespace {

constexpr int FONT = ASSIST_FONT;
constexpr int BOLD = ASSIST_BOLD;

void Row(int area, int y, const char* label, int font, int colour, double* field, int limit = ASSIST_PAGE_RIGHT) {
    Assist_Page_Row(area, y, label, font, colour, field, limit);
}

// The header row of a vehicle class at y and its lane rows below it;
// returns the y of the row after them.
int Lane_Block(int area, int y, const char* label, double* lanes, double* cases, int* alternative, int colour) {
    Assist_Page_Label(area, 60, y, label, FONT, colour, 194);
    Area_Add_Text(area, 223, y, "Spuren", FONT, colour, 0);
    Assist_Page_Field(area, 200, y, lanes, "%1.0f");
    y += 18;
    const int n = Assist_Lane_Count(*lanes);
    for (int k = 1; k <= n; ++k, y += 18) {
        char text[24];
        std::snprintf(text, sizeof text, "- Spur %d", k);
        Assist_Page_Field(area, 16, y, &cases[k - 1], "%3.0f");
        Assist_Page_Label(area, 60, y, text, FONT, colour, 138);
        Assist_Page_Switch(area, 140, y, colour, &alternative[k - 1]);
    }
    return y;
}

void Build_Page(int area) {
    Assist_Building_Answers_Record& a = Assist_Building_Answers;
    const Assist_Page_Colours c = Assist_Colours();
    Assist_Page_Header(area);
    Row(area, 66, "ständige Lasten"_cp, BOLD, c.black, &a.permanent);
    Row(area, 89, "veränderliche Nutzlasten"_cp, BOLD, c.blue, nullptr);
    Row(area, 107, "Wohn-, Büroräume"_cp, FONT, c.blue, &a.imposed[0]);
    Row(area, 125, "Versammlungs-, Verkaufsräume"_cp, FONT, c.blue, &a.imposed[1]);
    Row(area, 143, "Lagerräume"_cp, FONT, c.blue, &a.imposed[2]);
    Row(area, 166, "veränderliche Verkehrslasten"_cp, BOLD, c.blue, nullptr);
    const int y = Lane_Block(area, 184, "Fahrzeuge bis 30 kN", &a.lanes_30, a.cases_30, a.alternative_30, c.blue);
    const int b = Lane_Block(area, y, "Fahrzeuge bis 160 kN", &a.lanes_160, a.cases_160, a.alternative_160, c.blue);

    Row(area, b + 3, "Dachlasten", FONT, c.blue, &a.weather.roof, 153);
    Assist_Page_Switch(area, 155, b + 3, c.blue, &a.weather.roof_alternative);
    Row(area, b + 26, "Schneelasten", BOLD, c.blue, &a.weather.snow, 168);
    Assist_Page_Switch(area, 170, b + 26, c.blue, &a.weather.snow_alternative);
    Row(area, b + 44, "Windlasten", BOLD, c.blue, &a.weather.wind, 153);
    Assist_Page_Switch(area, 155, b + 44, c.blue, &a.weather.wind_alternative);
    Row(area, b + 62, "Temperaturlasten", BOLD, c.blue, &a.temperature);
    Row(area, b + 80, "Baugrundsetzungen", BOLD, c.blue, &a.settlement);
    Row(area, b + 98, "sonstige veränderliche Lasten"_cp, BOLD, c.blue, &a.other_variable);
    Row(area, b + 121, "Flüssigkeitsdruck / Maschinenlasten"_cp, BOLD, c.black, &a.liquid_machine);
    Row(area, b + 144, "Zwangslasten", BOLD, c.green, nullptr);
    Row(area, b + 162, "Temperaturlasten", FONT, c.green, &a.restraint_temperature);
    Row(area, b + 180, "Baugrundsetzungen", FONT, c.green, &a.restraint_settlement);
    Row(area, b + 198, "sonstige Zwangslasten", FONT, c.green, &a.restraint_other);
    Row(area, b + 221, "Vorspannungslastfälle"_cp, BOLD, c.black, &a.prestress);
    Row(area, b + 244, "Sonderlasten", BOLD, c.red, &a.accidental);
    Row(area, b + 267, "Erdbeben", BOLD, c.red, &a.seismic);
    if (Assist_Imperfections_Offered()) {
        Area_Add_Line(area, 10, b + 279, 270, b + 279, c.black);
        Row(area, b + 297, "Imperfektionen", BOLD, c.black, &a.imperfections);
    }
}

// Lanes of one vehicle class: the action, then per lane its folder and load
// cases.
void Lanes(double lanes, const double* cases, const int* alternative, const char* action_name, int category,
           const char* loadcase_format) {
    const int n = Assist_Lane_Count(lanes);
    if (n <= 0) return;
    Einw_Action* action = Assist_Add_Action(action_name, 2, category);
    if (!action) return;
    for (int j = 1; j <= n; ++j) {
        char name[24];
        std::snprintf(name, sizeof name, "Spur %d", j);
        Einw_Folder* folder = Assist_Add_Folder(
            name, action, alternative[j - 1] ? EINW_FOLDER_ALTERNATIVE : EINW_FOLDER_ADDITIVE);
        if (!folder) return;
        Assist_Add_Loadcases(action, folder, Assist_Count(cases[j - 1]), loadcase_format, j, true, 0);
    }
}

}  // namespace

void Assist_Reset_Building_Answers() { Assist_Building_Answers = Assist_Building_Answers_Record{}; }

void Assist_Page_Building(int area, int build) {
    Assist_Building_Answers_Record& a = Assist_Building_Answers;
    const int rows_30 = Assist_Lane_Count(a.lanes_30);
    const int rows_160 = Assist_Lane_Count(a.lanes_160);
    if (!build && rows_30 == a.lanes_shown[0] && rows_160 == a.lanes_shown[1]) return;
    if (!build) Area_Clear(area);
    a.lanes_shown[0] = rows_30;
    a.lanes_shown[1] = rows_160;
    Build_Page(area);
    if (!build) Area_Update(area);
}

void Assist_Generate_Building() {
    const Assist_Building_Answers_Record& a = Assist_Building_Answers;
    Assist_Begin_Run();
    Assist_Add_Block(a.permanent, "ständige Lasten"_cp, 1, 1, "Eigengewicht (%d)", nullptr);
    for (int i = 1; i <= 3; ++i) {
        const int count = Assist_Count(a.imposed[i - 1]);
        if (count <= 0) continue;
        char name[32];
        std::snprintf(name, sizeof name, "Nutzlasten (%d) ", i);
        Einw_Action* action = Assist_Add_Action(name, 2, i);
        if (!action) break;
        Assist_Add_Loadcases(action, nullptr, count, "Nutzlasten (%d/%d)", i, true, 0);
    }
    Lanes(a.lanes_30, a.cases_30, a.alternative_30, "Verkehr 30 kN Fahrzeuge ", 4, "30 kN Fahrzeug (%d/%d)");
    // The name of 25 characters keeps the 24 of its field.
    Lanes(a.lanes_160, a.cases_160, a.alternative_160, "Verkehr 160 kN Fahrzeuge ", 5, "160 kN Fahrzeug (%d/%d)");

    Assist_Add_Roof_Snow_Wind(a.weather, "Dachlast-Stellungen");
    Assist_Add_Block(a.temperature, "Temperaturlasten", 2, 9, "Temperatur (%d)", nullptr);
    Assist_Add_Block(a.settlement, "Baugrundsetzungen", 2, 10, "Setzung (%d)", nullptr);
    Assist_Add_Block(a.other_variable, "Sonst. veränderl. Lasten"_cp, 2, 11, "Sonstige (%d)", nullptr);
    Assist_Add_Block(a.liquid_machine, "Flüssigkeit, Maschinen"_cp, 3, 1, "Flüssigkeit (%d)"_cp, nullptr);
    Assist_Add_Block(a.restraint_temperature, "Temperatur (Zwang)", 4, 9, "Temperatur* (%d)", nullptr);
    Assist_Add_Block(a.restraint_settlement, "Setzungen (Zwang)", 4, 10, "Setzung* (%d)", nullptr);
    Assist_Add_Block(a.restraint_other, "Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)", nullptr);
    Assist_Add_Block(a.prestress, "Vorspannung", 5, 1, "Vorspannung (%d)", nullptr);
    Assist_Add_Block(a.accidental, "Sonderlasten", 6, 1, "Sonderlast (%d)", "unterschiedliche Sonderlasten");
    Assist_Add_Block(a.seismic, "Erdbeben", 7, 1, "Erdbebenlast (%d)", "unterschiedliche Erdbebenlasten");
    Assist_Add_Imperfections(a.imperfections);
    Assist_End_Run(0);
}
