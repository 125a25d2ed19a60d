// Templates 1, "Straßenbrücken (EC1/FB101)", and 4, "Straßenbrücken (DIN 1072)",
// of the load-structuring assistant: road bridges with their residual-area
// and footway loads and, per main lane, the overloads and the positions of
// the tandem system and load model 3 (EC1), respectively of the SLW vehicle
// (DIN 1072).
#pragma once

#include "nachweise/assistant/assist_road_blocks.h"

// The answers of the two templates, kept for the run.
extern Assist_Bridge_Answers_Record Assist_Road_Bridge_EC1_Answers;
extern Assist_Bridge_Answers_Record Assist_Road_Bridge_DIN1072_Answers;
// Initial answers (the DIN 1072 page offers no footway: it is clear there).
void Assist_Reset_Road_Bridge_Answers();


void Assist_Page_Road_Bridge_EC1(int area, int build);
void Assist_Page_Road_Bridge_DIN1072(int area, int build);
void Assist_Generate_Road_Bridge_EC1();
void Assist_Generate_Road_Bridge_DIN1072();
