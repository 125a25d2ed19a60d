// Footbridge templates of the load-structuring assistant: their answers,
// pages and footway folder.
#include "nachweise/assistant/assist_foot.h"

#include "platform/cp437.h"

Assist_Bridge_Answers_Record Assist_Footbridge_DIN1072_Answers;
Assist_Bridge_Answers_Record Assist_Footbridge_EC1_Answers;

namespace {

struct Reset_At_Start {
    Reset_At_Start() { Assist_Reset_Footbridge_Answers(); }
} Reset_Now;

const Assist_Bridge_Layout DIN1072_Layout = {nullptr, 0, {nullptr, nullptr, nullptr}, 110, false, true, 28};
const Assist_Bridge_Layout EC1_Layout = {nullptr, 0, {nullptr, nullptr, nullptr}, 110, true, true, 28};

void Traffic(const Assist_Bridge_Answers_Record* a, Einw_Action* traffic) {
    if (!a->switches[ASSIST_FOOTWAY]) return;
    Einw_Folder* footway = Assist_Bridge_Folder("Gehwegflächenlasten (5.0 kN/m2)"_cp, traffic, 13, nullptr);
    Assist_Bridge_Left_Right(traffic, footway, "Gehweg HT%d Feld%d links", "Gehweg HT%d Feld%d rechts", true, a);
}

}  // namespace

void Assist_Reset_Footbridge_Answers() {
    Assist_Reset_Bridge_Answers(&Assist_Footbridge_DIN1072_Answers, 1, 0);
    Assist_Reset_Bridge_Answers(&Assist_Footbridge_EC1_Answers, 1, 1);
}

void Assist_Page_Footbridge_DIN1072(int area, int build) {
    Assist_Bridge_Page(&DIN1072_Layout, &Assist_Footbridge_DIN1072_Answers, area, build);
}

void Assist_Page_Footbridge_EC1(int area, int build) {
    Assist_Bridge_Page(&EC1_Layout, &Assist_Footbridge_EC1_Answers, area, build);
}

void Assist_Generate_Footbridge_DIN1072() {
    Assist_Bridge_Generate(&Assist_Footbridge_DIN1072_Answers, false, ASSIST_G1_PER_GIRDER, Traffic);
}

void Assist_Generate_Footbridge_EC1() {
    Assist_Bridge_Generate(&Assist_Footbridge_EC1_Answers, true, ASSIST_G1_MAIN_GIRDER, Traffic);
}

