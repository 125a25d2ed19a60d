// Template 0 of the load-structuring assistant, "DIN 1055-100 / Eurocode":
// the question page for buildings (load cases per kind of action, traffic
// lanes of two vehicle classes, alternative switches) and its generator.
#pragma once

#include "nachweise/assistant/assist_scheme.h"

// The answers, kept for the run. Counts are edited as numbers; a switch is
// 0/1. Lane answers have room for nine lanes per vehicle class.
// The member initialisers are the answers' initial values: every count 0,
// every switch 1.
struct Assist_Building_Answers_Record {
    double permanent = 0;
    double imposed[3] = {};  // residential and office, assembly and shops, storage
    double lanes_30 = 0;
    double cases_30[ASSIST_LANE_ROOM] = {};
    int alternative_30[ASSIST_LANE_ROOM] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    double lanes_160 = 0;
    double cases_160[ASSIST_LANE_ROOM] = {};
    int alternative_160[ASSIST_LANE_ROOM] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    Assist_Roof_Snow_Wind weather;
    double temperature = 0;
    double settlement = 0;
    double other_variable = 0;
    double liquid_machine = 0;
    double restraint_temperature = 0;
    double restraint_settlement = 0;
    double restraint_other = 0;
    double prestress = 0;
    double accidental = 0;
    double seismic = 0;
    double imperfections = 0;
    int lanes_shown[2] = {0, 0};  // lane rows of the two classes when the page was last built
};
extern Assist_Building_Answers_Record Assist_Building_Answers;
// Back to the initial values.
void Assist_Reset_Building_Answers();

// Question page. Build 1 builds into a new area; build 0 (after an event of
// the area) rebuilds and publishes the page only when a lane count now asks
// for other lane rows.
void Assist_Page_Building(int area, int build);
// Creates actions, folders, load cases, groups and imperfections from the
// answers and sets view norm 0.
void Assist_Generate_Building();
