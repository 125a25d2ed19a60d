// The compression-chord check's chapter of the output list: E_0,05, the
// buckling values, the stress and the utilisation.
#pragma once

#include <cstdio>

#include "panel/paneldata.h"

struct List_Status;
struct Panel_Run_State;

// The head of the chapter from the result at (group, record).
void Chord_Chapter_Head(const Panel_Record& panel, FILE* file, List_Status& st, int group, int record);
// The chapter's lines of the design combination (group, record), ending in
// its utilisation line.
void Chord_Chapter_Lines(Panel_Run_State& run, FILE* file, List_Status& st, int group, int record);
