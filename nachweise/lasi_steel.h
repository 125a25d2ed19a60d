// Template 2 of the load-structuring assistant, "Stahlbau nach DIN 18800":
// the question page for steel, timber and mixed structures combined by the
// rules of DIN 18800 (load cases per kind of load, crane runways with their
// alternative positions) and its generator.
#pragma once

#include "nachweise/lasi_scheme.h"

// The answers, kept for the run; room for nine crane runways.
struct Assist_Steel_Answers_Record {
    double permanent;
    double general_traffic;
    double runways;
    double positions[ASSIST_LANE_ROOM];
    double roof;
    int roof_alternative;
    double snow;
    int snow_alternative;
    double wind;
    int wind_alternative;
    double temperature;
    double settlement;
    double accidental;
    double imperfections;
    int runways_shown;  // runway rows when the page was last built
};
extern Assist_Steel_Answers_Record Assist_Steel_Answers;
// Initial values: counts 0, positions of every runway 10, switches 1.
void Assist_Reset_Steel_Answers();

// Question page; build 0 rebuilds only when the runway rows change.
void Assist_Page_Steel_DIN18800(int area, int build);
// Creates the objects from the answers and sets view norm 2 (DIN 18800).
void Assist_Generate_Steel_DIN18800();
