// The chapters of the stud checks in the output list, outer (end) ribs and
// inner ribs alike: E_0,05, the buckling values, the loads counted on the
// rib, the stress and the utilisation.
#pragma once

#include <cstdio>

#include "panel/paneldata.h"

struct List_Status;
struct Panel_Run_State;

// The heads of the chapters from the result at (group, record).
void Outer_Stud_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
void Inner_Stud_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
// The chapters' lines of the design combination (group, record), ending in
// the utilisation line.
void Outer_Stud_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
void Inner_Stud_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
