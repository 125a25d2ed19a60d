// Railway-bridge templates of the load-structuring assistant: their answers,
// pages and traffic folders.
#include "nachweise/assistant/assist_rail.h"

#include <cstdio>

#include "platform/cp437.h"

Assist_Bridge_Answers_Record Assist_Rail_Bridge_EC1_Answers;
Assist_Bridge_Answers_Record Assist_Rail_Bridge_DIN1072_Answers;

namespace {

struct Reset_At_Start {
    Reset_At_Start() { Assist_Reset_Rail_Bridge_Answers(); }
} Reset_Now;

// The texts say "Spur" for a track.
constexpr const char* POSITION_TEXTS[ASSIST_POSITION_KINDS] = {
    "Anzahl UIC71-Stellungen in Spur %d", "Anzahl SW/0-Stellungen in Spur %d", "Anzahl SW/2-Stellungen in Spur %d"};

const Assist_Bridge_Layout EC1_Layout = {
    "Anzahl Gleise", 3, {POSITION_TEXTS[0], POSITION_TEXTS[1], POSITION_TEXTS[2]}, 152, true, true, 28,
};

const Assist_Bridge_Layout DIN1072_Layout = {
    "Anzahl Gleise", 3, {POSITION_TEXTS[0], POSITION_TEXTS[1], POSITION_TEXTS[2]}, 152, false, false, 18,
};

// Per track t its folder with one folder of positions per load model.
void Tracks(const Assist_Bridge_Answers_Record* a, Einw_Action* traffic) {
    struct Model {
        const char* folder;
        int category;
        const char* format;
    };
    const Model models[ASSIST_POSITION_KINDS] = {{"UIC71-Laststellungen Gleis %d", 22, "Gleis %d: UIC71 (%d)"},
                                                 {"SW/0-Laststellungen Gleis %d", 23, "Gleis %d: SW/0 (%d)"},
                                                 {"SW/2-Laststellungen Gleis %d", 24, "Gleis %d: SW/2 (%d)"}};
    const int tracks = Assist_Lane_Count(a->lanes);
    for (int t = 1; t <= tracks && !Assist_Run_Stopped(); ++t) {
        char name[40];
        std::snprintf(name, sizeof name, "Gleis %d", t);
        Einw_Folder* track = Assist_Bridge_Folder(name, traffic, 21, nullptr);
        if (!track) return;
        for (int m = 0; m < ASSIST_POSITION_KINDS; ++m) {
            std::snprintf(name, sizeof name, models[m].folder, t);
            Einw_Folder* f = Assist_Bridge_Folder(name, traffic, models[m].category, track);
            Assist_Add_Loadcases(traffic, f, Assist_Count(a->positions[m][t - 1]), models[m].format, t, true, 0);
        }
    }
}

void Traffic_EC1(const Assist_Bridge_Answers_Record* a, Einw_Action* traffic) {
    Einw_Folder* rest = Assist_Bridge_Folder("Restflächenlasten (3.0 kN/m2)"_cp, traffic, 12, nullptr);
    Assist_Bridge_Left_Right(traffic, rest, "p=2.5 HT%d, Feld%d, links", "p=2.5 HT%d, Feld%d, rechts", true, a);
    if (a->switches[ASSIST_FOOTWAY]) {
        Einw_Folder* footway = Assist_Bridge_Folder("Gehwegflächenlasten (5.0 kN/m2)"_cp, traffic, 13, nullptr);
        Assist_Bridge_Left_Right(traffic, footway, "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)", false, a);
    }
    Tracks(a, traffic);
}

void Traffic_DIN1072(const Assist_Bridge_Answers_Record* a, Einw_Action* traffic) {
    Einw_Folder* rest = Assist_Bridge_Folder("Restflächenlasten (3.0 kN/m2)"_cp, traffic, 12, nullptr);
    Assist_Bridge_Left_Right(traffic, rest, "p=3.0 (Feld %d, links)", "p=3.0 (Feld %d, rechts)", false, a);
    Tracks(a, traffic);
}

}  // namespace

void Assist_Reset_Rail_Bridge_Answers() {
    Assist_Reset_Bridge_Answers(&Assist_Rail_Bridge_EC1_Answers, 1, 0);
    Assist_Reset_Bridge_Answers(&Assist_Rail_Bridge_DIN1072_Answers, 0, 0);
}

void Assist_Page_Rail_Bridge_EC1(int area, int build) {
    Assist_Bridge_Page(&EC1_Layout, &Assist_Rail_Bridge_EC1_Answers, area, build);
}

void Assist_Page_Rail_Bridge_DIN1072(int area, int build) {
    Assist_Bridge_Page(&DIN1072_Layout, &Assist_Rail_Bridge_DIN1072_Answers, area, build);
}

void Assist_Generate_Rail_Bridge_EC1() {
    Assist_Bridge_Generate(&Assist_Rail_Bridge_EC1_Answers, true, ASSIST_G1_MAIN_GIRDER, Traffic_EC1);
}

void Assist_Generate_Rail_Bridge_DIN1072() {
    Assist_Bridge_Generate(&Assist_Rail_Bridge_DIN1072_Answers, false, ASSIST_G1_HT, Traffic_DIN1072);
}

