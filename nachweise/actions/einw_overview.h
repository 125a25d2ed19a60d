// The load-case overview: one row per load case with its number, name,
// alternative group and action, in a sheet of its own.
#pragma once

// Shows the sheet "Übersicht über alle definierten Lastfälle" until it is closed.
void Einw_Show_Loadcase_Overview();
// Writes the overview's rows into a view area; returns the group column's
// x, the larger of 85 and the widest trimmed name + 50.
int Einw_Fill_Loadcase_Overview(int area);

// Forgets where the overview sheet stood: the next one opens in the
// screen's centre, as at the program's start.
void Einw_Forget_Overview_Place();
