// The chapters of the deformation checks in the output list, at the
// ultimate limit state and at serviceability: the slip modulus and its
// source, the sheathing and frame values, the limit, the four parts of the
// deformation and the utilisation.
#pragma once

#include <cstdio>

#include "panel/paneldata.h"

struct List_Status;
struct Panel_Run_State;

// The heads of the chapters from the result at (group, record) of the
// design table (ultimate) or the service table.
void ULS_Deformation_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
void SLS_Deformation_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
// The chapters' lines of the combination (group, record), ending in the
// utilisation line.
void ULS_Deformation_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
void SLS_Deformation_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
