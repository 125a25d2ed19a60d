// Design situation of the factor kernel: the situation that selects the
// kernel's persistent, accidental or seismic variant, and the situation a
// bridge action category brings about on its own.
#pragma once

// 0 persistent and transient, 1 accidental, 2 seismic; -1 until set.
extern int Fakt_Design_Situation;

// 2 for category 119 (alternative seismic load), 1 for 120 (alternative
// accidental load), 0 for every other category.
int Fakt_Get_Category_Situation(int category);

// Stores the situation in Fakt_Design_Situation, but only while the host's
// application number (CurOb_Application_Number) is 114 or 115; for every
// other host nothing changes.
void Fakt_Set_Design_Situation(int situation);
// Back to -1 (not set), as at the program's start.
void Fakt_Forget_Design_Situation();
