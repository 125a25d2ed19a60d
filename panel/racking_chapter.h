// The racking check's chapter of the output list: per sheathing the design
// strengths, the fastener value and how it was formed, the capacities and
// their candidates, the combined capacity of two sheathings, the rule that
// fails the check and the utilisation.
#pragma once

#include <cstdio>

#include "panel/paneldata.h"

struct List_Status;
struct Panel_Run_State;

// The head of the chapter from the result at (group, record): the
// characteristic strengths and the factors k_v1, k_v2.
void Racking_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
// The chapter's lines of the design combination (group, record), ending in
// its utilisation line.
void Racking_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
