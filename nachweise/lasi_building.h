// Template 0 of the load-structuring assistant, "DIN 1055-100 / Eurocode":
// the question page for buildings (load cases per kind of action, traffic
// lanes of two vehicle classes, alternative switches) and its generator.
#pragma once

#include "nachweise/lasi_scheme.h"

// The answers, kept for the run. Counts are edited as numbers; a switch is
// 0/1. Lane answers have room for nine lanes per vehicle class.
struct Assist_Building_Answers_Record {
    double permanent;
    double imposed[3];  // residential and office, assembly and shops, storage
    double lanes_30;
    double cases_30[ASSIST_LANE_ROOM];
    int alternative_30[ASSIST_LANE_ROOM];
    double lanes_160;
    double cases_160[ASSIST_LANE_ROOM];
    int alternative_160[ASSIST_LANE_ROOM];
    double roof;
    int roof_alternative;
    double snow;
    int snow_alternative;
    double wind;
    int wind_alternative;
    double temperature;
    double settlement;
    double other_variable;
    double liquid_machine;
    double restraint_temperature;
    double restraint_settlement;
    double restraint_other;
    double prestress;
    double accidental;
    double seismic;
    double imperfections;
    int lanes_shown[2];  // lane rows of the two classes when the page was last built
};
extern Assist_Building_Answers_Record Assist_Building_Answers;
// The answers' initial values: every count 0, every switch 1.
void Assist_Reset_Building_Answers();

// Question page. Build 1 builds into a new area; build 0 (after an event of
// the area) rebuilds and publishes the page only when a lane count now asks
// for other lane rows.
void Assist_Page_Building(int area, int build);
// Creates actions, folders, load cases, groups and imperfections from the
// answers and sets view norm 0.
void Assist_Generate_Building();
