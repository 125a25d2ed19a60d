// Templates 3, "Eisenbahnbrücken (EC1/FB101)", and 7, "Eisenbahnbrücken
// (DIN 1072)", of the load-structuring assistant: railway bridges with their
// residual-area and footway loads and, per track, the positions of the load
// models UIC71, SW/0 and SW/2.
#pragma once

#include "nachweise/assistant/assist_road_blocks.h"

// The answers of the two templates, kept for the run; the lane answers are
// the tracks.
extern Assist_Bridge_Answers_Record Assist_Rail_Bridge_EC1_Answers;
extern Assist_Bridge_Answers_Record Assist_Rail_Bridge_DIN1072_Answers;
// Initial answers (the DIN 1072 page offers no footway: it is clear there).
void Assist_Reset_Rail_Bridge_Answers();


void Assist_Page_Rail_Bridge_EC1(int area, int build);
void Assist_Page_Rail_Bridge_DIN1072(int area, int build);
void Assist_Generate_Rail_Bridge_EC1();
void Assist_Generate_Rail_Bridge_DIN1072();
