// Templates 5, "Gehwegbrücken (DIN 1072)", and 6, "Gehwegbrücken (EC1/FB101)",
// of the load-structuring assistant: footbridges, whose only traffic is the
// footway area load per main girder and field.
#pragma once

#include "nachweise/assistant/assist_road_blocks.h"

// The answers of the two templates, kept for the run (no lanes).
extern Assist_Bridge_Answers_Record Assist_Footbridge_DIN1072_Answers;
extern Assist_Bridge_Answers_Record Assist_Footbridge_EC1_Answers;
// Initial answers; the EC1 page is rebuilt at its first event.
void Assist_Reset_Footbridge_Answers();


void Assist_Page_Footbridge_DIN1072(int area, int build);
void Assist_Page_Footbridge_EC1(int area, int build);
void Assist_Generate_Footbridge_DIN1072();
void Assist_Generate_Footbridge_EC1();
