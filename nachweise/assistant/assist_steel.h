// Template 2 of the load-structuring assistant, "Stahlbau nach DIN 18800":
// the question page for steel, timber and mixed structures combined by the
// rules of DIN 18800 (load cases per kind of load, crane runways with their
// alternative positions) and its generator.
#pragma once

#include "nachweise/assistant/assist_scheme.h"

// The answers, kept for the run; room for nine crane runways.
// The member initialisers are the initial values: counts 0, positions of
// every runway 10, switches 1.
struct Assist_Steel_Answers_Record {
    double permanent = 0;
    double general_traffic = 0;
    double runways = 0;
    double positions[ASSIST_LANE_ROOM] = {10, 10, 10, 10, 10, 10, 10, 10, 10};
    Assist_Roof_Snow_Wind weather;
    double temperature = 0;
    double settlement = 0;
    double accidental = 0;
    double imperfections = 0;
    int runways_shown = 0;  // runway rows when the page was last built
};
extern Assist_Steel_Answers_Record Assist_Steel_Answers;
// Back to the initial values.
void Assist_Reset_Steel_Answers();

// Question page; build 0 rebuilds only when the runway rows change.
void Assist_Page_Steel_DIN18800(int area, int build);
// Creates the objects from the answers and sets view norm 2 (DIN 18800).
void Assist_Generate_Steel_DIN18800();
