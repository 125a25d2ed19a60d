// Road-bridge templates of the load-structuring assistant: their answers,
// pages and traffic folders.
#include "nachweise/assistant/assist_road.h"

#include <cstdio>

#include "platform/cp437.h"

Assist_Bridge_Answers_Record Assist_Road_Bridge_EC1_Answers;
Assist_Bridge_Answers_Record Assist_Road_Bridge_DIN1072_Answers;

namespace {

struct Reset_At_Start {
    Reset_At_Start() { Assist_Reset_Road_Bridge_Answers(); }
} Reset_Now;

enum { TANDEM = 0, LM3 = 1, SLW = 0 };

const Assist_Bridge_Layout EC1_Layout = {
    "Anzahl Spuren",
    2,
    {"Anzahl Tandem-Stellungen in Spur %d", "Anzahl LM3-Stellungen in Spur %d", nullptr},
    142,
    true,
    true,
    28,
};

const Assist_Bridge_Layout DIN1072_Layout = {
    "Anzahl Spuren", 1, {"Anzahl SLW-Stellungen in Spur %d", nullptr, nullptr}, 132, false, false, 18,
};

// Folder "alternative Spuren" and per lane l its main lane with the
// overloads per field and one folder per kind of position.
void Lanes(const Assist_Bridge_Answers_Record* a, Einw_Action* traffic, bool ec1) {
    Einw_Folder* alternative = Assist_Bridge_Folder("alternative Spuren", traffic, 14, nullptr);
    if (!alternative) return;
    const int lanes = Assist_Lane_Count(a->lanes);
    for (int l = 1; l <= lanes && !Assist_Run_Stopped(); ++l) {
        char name[40];
        std::snprintf(name, sizeof name, "Hauptspur %d", l);
        Einw_Folder* lane = Assist_Bridge_Folder(name, traffic, 15, alternative);
        if (!lane) return;
        std::snprintf(name, sizeof name, "Flächenüberlasten HS%d"_cp, l);
        Einw_Folder* f = Assist_Bridge_Folder(name, traffic, 16, lane);
        int girders = 0, fields = 0;
        Assist_Bridge_Girders_Fields(a, &girders, &fields);
        Assist_Add_Loadcases(traffic, f, fields, "Überlast HS%d (Feld %d)"_cp, l, true, 0);
        if (ec1) {
            std::snprintf(name, sizeof name, "Tandem-Laststellungen HS%d", l);
            f = Assist_Bridge_Folder(name, traffic, 17, lane);
            Assist_Add_Loadcases(traffic, f, Assist_Count(a->positions[TANDEM][l - 1]), "HS%d (Tandem %d)", l, true, 0);
            std::snprintf(name, sizeof name, "LM3-Laststellungen HS%d", l);
            f = Assist_Bridge_Folder(name, traffic, 20, lane);
            Assist_Add_Loadcases(traffic, f, Assist_Count(a->positions[LM3][l - 1]), "HS%d (LM3 %d)", l, true, 0);
        } else {
            std::snprintf(name, sizeof name, "SLW-Laststellungen HS%d", l);
            f = Assist_Bridge_Folder(name, traffic, 17, lane);
            Assist_Add_Loadcases(traffic, f, Assist_Count(a->positions[SLW][l - 1]), "HS%d (SLW %d)", l, true, 0);
        }
    }
}

void Traffic_EC1(const Assist_Bridge_Answers_Record* a, Einw_Action* traffic) {
    Einw_Folder* rest = Assist_Bridge_Folder("Restflächenlasten (2.5 kN/m2)"_cp, traffic, 12, nullptr);
    Assist_Bridge_Left_Right(traffic, rest, "p=2.5 HT%d, Feld%d, links", "p=2.5 HT%d, Feld%d, rechts", true, a);
    if (a->switches[ASSIST_FOOTWAY]) {
        Einw_Folder* footway = Assist_Bridge_Folder("Gehwegflächenlasten (5.0 kN/m2)"_cp, traffic, 13, nullptr);
        Assist_Bridge_Left_Right(traffic, footway, "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)", false, a);
    }
    Lanes(a, traffic, true);
}

void Traffic_DIN1072(const Assist_Bridge_Answers_Record* a, Einw_Action* traffic) {
    Einw_Folder* rest = Assist_Bridge_Folder("Restflächenlasten (3.0 kN/m2)"_cp, traffic, 12, nullptr);
    Assist_Bridge_Left_Right(traffic, rest, "p=3.0 HT%d, Feld%d, links", "p=3.0 HT%d, Feld%d, rechts", true, a);
    Lanes(a, traffic, false);
}

}  // namespace

void Assist_Reset_Road_Bridge_Answers() {
    Assist_Reset_Bridge_Answers(&Assist_Road_Bridge_EC1_Answers, 1, 0);
    Assist_Reset_Bridge_Answers(&Assist_Road_Bridge_DIN1072_Answers, 0, 0);
}

void Assist_Page_Road_Bridge_EC1(int area, int build) {
    Assist_Bridge_Page(&EC1_Layout, &Assist_Road_Bridge_EC1_Answers, area, build);
}

void Assist_Page_Road_Bridge_DIN1072(int area, int build) {
    Assist_Bridge_Page(&DIN1072_Layout, &Assist_Road_Bridge_DIN1072_Answers, area, build);
}

void Assist_Generate_Road_Bridge_EC1() {
    Assist_Bridge_Generate(&Assist_Road_Bridge_EC1_Answers, true, ASSIST_G1_MAIN_GIRDER, Traffic_EC1);
}

void Assist_Generate_Road_Bridge_DIN1072() {
    Assist_Bridge_Generate(&Assist_Road_Bridge_DIN1072_Answers, false, ASSIST_G1_PER_GIRDER, Traffic_DIN1072);
}

