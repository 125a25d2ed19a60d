// The sill-pressure check's chapter of the output list: the contact areas
// with k_c,90, the loads counted on the end ribs and the inner rib, the
// stresses and the utilisation.
#pragma once

#include <cstdio>

#include "panel/paneldata.h"

struct List_Status;
struct Panel_Run_State;

// The head of the chapter from the result at (group, record): contact
// areas, k_c,90 and its rule.
void Sill_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
// The chapter's lines of the design combination (group, record), ending in
// its utilisation line.
void Sill_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
